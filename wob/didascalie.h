#pragma once
// Captions of Wob's window that wrap only where the screen is narrow, and its other wrapping labels.
#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace wob {

// A wrapping label that lays its text out once for each width a layout asks about: the
// layouts ask the same widths again as they settle, and a long text costs each time.
class EtichettaACapo : public QLabel {
public:
    using QLabel::QLabel;
    [[nodiscard]] int heightForWidth(int w) const override {
        Chiave chiave{text(),        textFormat(),  margin(),    indent(),  frameWidth(), contentsMargins(),
                      minimumSize(), maximumSize(), alignment(), wordWrap()};
        if (!(chiave == chiave_)) {
            altezze_.clear();
            chiave_ = std::move(chiave);
        }
        const auto trovata =
            std::find_if(altezze_.cbegin(), altezze_.cend(), [w](const auto& a) { return a.first == w; });
        if (trovata != altezze_.cend())
            return trovata->second;
        const int h = QLabel::heightForWidth(w);
        altezze_.emplace_back(w, h);
        return h;
    }

protected:
    void changeEvent(QEvent* e) override {
        // What the text looks like changes its lines.
        if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange)
            altezze_.clear();
        QLabel::changeEvent(e);
    }

private:
    // What a width's height depends on, besides the font and the style.
    struct Chiave {
        QString testo;
        Qt::TextFormat formato = Qt::AutoText;
        int margine = 0, rientro = 0, cornice = 0;
        QMargins bordi;
        QSize minimo, massimo;
        Qt::Alignment allineamento;
        bool aCapo = false;
        bool operator==(const Chiave&) const = default;
    };
    mutable Chiave chiave_;
    mutable std::vector<std::pair<int, int>> altezze_;
};

// A caption that asks for one line where the window has the room and wraps where it has not
// (a plain wrapping label asks for several short lines even on a wide screen).
class Didascalia : public EtichettaACapo {
public:
    using EtichettaACapo::EtichettaACapo;
    [[nodiscard]] QSize sizeHint() const override {
        const QMargins m = contentsMargins();
        const int largo = std::max(QLabel::sizeHint().width(), fontMetrics().size(0, text()).width() +
                                                                   m.left() + m.right() + 2 * margin());
        return {largo, std::max(heightForWidth(largo), minimumHeight())};
    }
};

// A check box's caption does not wrap: this one, beside its box, does; a click on it
// toggles the box as a click on the box's own caption would.
class DidascaliaCasella : public Didascalia {
public:
    DidascaliaCasella(QCheckBox* casella, QWidget* parent) : Didascalia(parent), casella_(casella) {
        setWordWrap(true);
        setBuddy(casella);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton && casella_->isEnabled() &&
            rect().contains(e->position().toPoint()))
            casella_->toggle();
        QLabel::mouseReleaseEvent(e);
    }

private:
    QCheckBox* casella_;
};

} // namespace wob
