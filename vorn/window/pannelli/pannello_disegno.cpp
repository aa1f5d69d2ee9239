// "Schema struttura": the picture of the cross-section and its captions.

#include "vorn/window/pannelli/pannello_disegno.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/place.h"

#include "platform/ui/canvas.h"

#include <QLabel>
#include <QLocale>

namespace vorn::window {

// Builds the heading, canvas and caption once on the given frame, then passes later calls straight
// to them. A new section goes both to the canvas, as a drawing callback, and to a stored copy that
// callers can read back. The caption has no such copy: its label's text is the only record.
PannelloDisegno::PannelloDisegno(QWidget* f, int larghezza) {
    Label10[1] = nomina(costruisci::intestazione(f, QStringLiteral("Schema struttura"), 9360, 120, 3855),
                        "Label10", 1);
    // The picture with its callout strip and dimension line, down to the total caption.
    Disegno = nomina(place(new ui::Canvas(f), 9360, 375, larghezza, 3345), "Disegno");
    Disegno->setBackColor(QColor(0xF0, 0xF0, 0xF0));
    // The decimal sign follows the default locale, so zero reads "0,00 (mm)" in Italian and "0.00
    // (mm)" in English.
    Label10[0] = nomina(
        costruisci::label(f, QLocale().toString(0.0, 'f', 2) + QStringLiteral(" (mm)"), 10680, 3720, 1455),
        "Label10", 0);
    Label10[0]->setAlignment(Qt::AlignCenter);
}

void PannelloDisegno::testi(const rules::MessageTable& m) {
    // The total caption is left alone here, since it holds a value set through didascalia.
    Label10[1]->setText(m(riga::kSchemaStruttura));
}

void PannelloDisegno::mostra(bool shown) {
    for (QWidget* w : std::initializer_list<QWidget*>{Disegno, Label10[0], Label10[1]})
        w->setVisible(shown);
}

void PannelloDisegno::disegna(const disegno::Quadro& q) {
    quadro_ = q;
    // The callback captures its own copy of the section, so a later repaint depends on neither the
    // caller's object nor quadro_.
    Disegno->setDrawing([q](ui::CanvasPainter& c) { disegno::disegnaSezione(c.painter(), c.target(), q); });
}

void PannelloDisegno::didascalia(const QString& t) {
    Label10[0]->setText(t);
}

QString PannelloDisegno::didascalia() const {
    return Label10[0]->text();
}

QSize PannelloDisegno::dimensioni() const {
    return Disegno->size();
}

QImage PannelloDisegno::immagine(double dpi) const {
    return Disegno->renderImage(dpi);
}

} // namespace vorn::window
