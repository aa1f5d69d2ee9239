#pragma once
// One short text per band row of a band column (the frequencies, the background
// marks), painted by one widget over the rows of its grid as a label in each
// cell would paint it: one widget in place of 21 to make, size and paint.

#include "wob/core/calcolo.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

namespace wob {

class TestiBande : public QWidget {
public:
    // Laid out over the rows of a column of band boxes (one of its parent's), each text
    // aligned by `allineamento` in its row.
    TestiBande(Qt::Alignment allineamento, QWidget* parent);

    // Band `banda`'s row: where `casella`, a sibling, is.
    void setRiga(int banda, QWidget* casella);
    // Each text also becomes its row's box's accessible description: a screen reader
    // reads a mark with the box it belongs to, as it read the label beside it.
    void setDescriveRighe(bool descrive) { descriveRighe_ = descrive; }
    void setTesto(int banda, const QString& testo);
    [[nodiscard]] QString testo(int banda) const { return testi_.at(static_cast<std::size_t>(banda)); }
    // A band's own colour, in place of the widget's text colour; none: the widget's.
    void setColore(int banda, std::optional<QColor> colore);
    [[nodiscard]] QColor colore(int banda) const;
    // Where band `banda`'s text is painted, in the widget's coordinates (its row).
    [[nodiscard]] QRect cella(int banda) const;

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    Qt::Alignment allineamento_;
    std::array<QString, kBande> testi_{};
    std::array<QWidget*, kBande> righe_{};
    bool descriveRighe_ = false;
    std::array<std::optional<QColor>, kBande> colori_{};
    mutable std::optional<QSize> misura_;
};

} // namespace wob
