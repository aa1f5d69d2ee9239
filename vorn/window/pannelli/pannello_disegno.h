#pragma once
// "Schema struttura" of Form1: the cross-section of the element with its total
// caption. The panel owns the picture and its captions and keeps what it shows,
// for the reports; Form1 works the section out and hands it over.

#include "vorn/rules/message_table.h"
#include "vorn/window/comuni/form1_drawing_paint.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace ui {
class Canvas;
}

namespace vorn::window {

class PannelloDisegno {
public:
    // Builds the heading, the picture `larghezza` twips wide and its caption on `frame`.
    PannelloDisegno(QWidget* frame, int larghezza);

    void testi(const rules::MessageTable& m);
    // The heading, the picture and its caption, shown and hidden as one.
    void mostra(bool shown);

    // A new section in the picture.
    void disegna(const disegno::Quadro& q);
    // What the picture shows.
    [[nodiscard]] const disegno::Quadro& quadro() const { return quadro_; }
    // The total thickness written under the picture.
    void didascalia(const QString& t);
    [[nodiscard]] QString didascalia() const;
    // The picture's size on screen, pixels, and the picture at `dpi`.
    [[nodiscard]] QSize dimensioni() const;
    [[nodiscard]] QImage immagine(double dpi) const;

private:
    std::array<QLabel*, 2> Label10{};
    ui::Canvas* Disegno = nullptr;
    disegno::Quadro quadro_;
};

} // namespace vorn::window
