// The result panel of Form1: rating labels, chart, legend and area caption.

#include "vorn/window/pannelli/pannello_risultati.h"
#include "platform/runtime/numbers.h"

#include "righe/vorn.h"
#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/comuni/place.h"

#include "platform/ui/canvas.h"
#include "platform/ui/events.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace vorn::window {

using costruisci::label;

namespace {

// The closing semicolon matters: the constructor appends font rules directly to this string, and
// without it the joined style sheet would not parse.
const QString kNavy = QStringLiteral("color: rgb(22,37,75);");

// The unit of the decibel axis, written bottom to top.
class VerticalText : public QWidget {
public:
    VerticalText(QString text, QWidget* parent) : QWidget(parent), text_(std::move(text)) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(22, 37, 75));
        p.translate(0, height());
        // With the origin moved to the bottom-left corner, this turn makes the painter's x axis
        // run up the widget and its y axis run to the right. That is why the rectangle below takes
        // height() as its width and width() as its height.
        p.rotate(-90);
        p.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text_);
    }

private:
    QString text_;
};

// Legend swatch: the curve's colour, a line and, for curves with points, a dot.
class Campione : public QWidget {
public:
    // `width` is the pen width as the painter takes it, while `lineY` is in twips and is converted
    // at each paint. It moves the line only: the dot's centre stays at 107 twips.
    Campione(QColor colour, int width, bool dot, int lineY, QWidget* parent)
        : QWidget(parent), colour_(colour), width_(width), dot_(dot), lineY_(lineY) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), QColor(240, 240, 240));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(colour_, width_));
        const double y = ui::twipsToPixels(lineY_);
        p.drawLine(QPointF(ui::twipsToPixels(25), y), QPointF(ui::twipsToPixels(350), y));
        if (dot_) {
            p.setBrush(colour_);
            // Without this the line's pen would also outline the dot and make it larger than its
            // 3-unit radius.
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(ui::twipsToPixels(200), ui::twipsToPixels(107)), 3, 3);
        }
    }

private:
    QColor colour_;
    int width_;
    bool dot_;
    int lineY_;
};

// Replaces the label's whole style sheet, so both branches must set background and text colour
// together; a colour left out would not carry over from the previous state.
void coloraQuota(QLabel* label, bool rossa) {
    label->setAutoFillBackground(true);
    label->setStyleSheet(rossa ? QStringLiteral("background: rgb(255,0,0); color: rgb(255,255,255);")
                               // 15790320 and 4924694 as 0xBBGGRR
                               : QStringLiteral("background: rgb(240,240,240); color: rgb(22,37,75);"));
}

} // namespace

// Builds every control once, with positions in twips. Each widget gets `f` or one of the inner
// containers as its Qt parent, which deletes it, so the members are plain pointers. The legend,
// the two delta rows and the area caption start hidden, and the layout and drawing methods reveal
// them as needed.
PannelloRisultati::PannelloRisultati(QWidget* f, const documento::DocumentoElemento& documento)
    : documento_(documento) {
    Label4 = nomina(place(new QLabel(f), 14640, 2280, 2355, 375), "Label4");
    Label4->setStyleSheet(kNavy + QStringLiteral(" font-size: 14pt; font-weight: bold;"));
    Label48[0] = nomina(label(f, QStringLiteral("C="), 13440, 3300, 1500), "Label48", 0);
    Label48[1] = nomina(label(f, QStringLiteral("Ctr="), 13440, 3555, 1500), "Label48", 1);

    PictureGraficoSfondo = nomina(place(new QWidget(f), 9360, 4080, 5655, 3975), "PictureGraficoSfondo");
    Picture1 = nomina(place(new ui::Canvas(PictureGraficoSfondo), 720, 0, 4800, 3240), "Picture1");
    // The plot is 3240 twips high for 90 dB, so 36 twips per dB: m = 0 puts 10 dB at y = 2880 and
    // m = 7 puts 80 dB at y = 360. Multiplying before dividing keeps the integer arithmetic exact.
    // Later draws change the texts of these labels, not their places.
    for (int m = 0; m < 8; ++m) {
        // Label16(m) level with the grid line 10 + 10 m dB of a 0..90 dB plot.
        const int y = 3240 - (10 + 10 * m) * 3240 / 90;
        // Starting 120 twips above the grid line centres the 240-high label on it.
        auto* l = label(PictureGraficoSfondo, QString::number(10 + 10 * m), 240, y - 120, 360, 240);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label16[static_cast<std::size_t>(m)] = nomina(l, "Label16", m);
    }
    place(new VerticalText(QStringLiteral("[dB]"), PictureGraficoSfondo), 0, 1200, 255, 840);
    const std::array<QString, 7> freq{QStringLiteral("63"),  QStringLiteral("125"),  QStringLiteral("250"),
                                      QStringLiteral("500"), QStringLiteral("1000"), QStringLiteral("2000"),
                                      QStringLiteral("4000")};
    for (int k = 0; k < 7; ++k) {
        // Captions go on every third band, starting from the second: k = 0 asks for band 1 (63
        // Hz), k = 6 for band 19 (4000 Hz). 720 and 4800 are the left edge and width of Picture1,
        // so they must change together with it.
        const int x = 720 + static_cast<int>(std::lround(grafico::frazioneBanda(1 + 3 * k) * 4800));
        auto* l = label(PictureGraficoSfondo, freq[static_cast<std::size_t>(k)], x - 300, 3300, 600, 240);
        l->setAlignment(Qt::AlignCenter);
    }
    Label18 = nomina(label(PictureGraficoSfondo, QStringLiteral("Frequenza [Hz]"), 720, 3600, 4800, 255),
                     "Label18");
    Label18->setAlignment(Qt::AlignCenter);

    const std::array<QString, 5> legend{QStringLiteral("Curva teorica"), QStringLiteral("Curva di rif."),
                                        QStringLiteral("Dati di lab."), QStringLiteral("Dati in opera"),
                                        QStringLiteral("Rw parete base")};
    // Stacking order: result, base element, reference, laboratory, in situ.
    const std::array<int, 5> captionOfSwatch{0, 4, 1, 2, 3};
    // A name too long for one line beside the chart takes a second one: never cut.
    for (int n = 0; n < 5; ++n) {
        const int top = 4200 + n * 510;
        // Captions are stored by their number in `legend`, swatches by their row on screen, so the
        // two arrays do not share an index. Caption 0 goes with swatch 0, 4 with 1, 1 with 2, 2
        // with 3 and 3 with 4. Every method that shows or hides a legend row has to use these
        // pairs.
        const auto m = static_cast<std::size_t>(captionOfSwatch[static_cast<std::size_t>(n)]);
        QLabel* l =
            nomina(label(f, legend[m], 15540, top, 1560, 480), "LabelTestoCurva", static_cast<int>(m));
        l->setWordWrap(true);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setStyleSheet(kNavy + QStringLiteral(" font-family: 'Courier New';"));
        l->hide();
        LabelTestoCurva[m] = l;
    }
    Check3 = nomina(place(new QCheckBox(QStringLiteral("Autoscala"), f), 15120, 7800, 1500, 255), "Check3");
    // There is no curve to rescale yet; traccia() enables the box once one is drawn.
    Check3->setEnabled(false);
    Label19 = nomina(place(new QLabel(f), 9360, 8160, 5655, 285), "Label19");
    Label19->hide();

    LabelRw = nomina(place(new QLabel(QStringLiteral("Rw = "), f), 13440, 2280, 1200, 375), "LabelRw");
    LabelRw->setStyleSheet(kNavy + QStringLiteral(" font-size: 14pt; font-weight: bold;"));
    // The row's caption and value are children of this frame, placed relative to it, so hiding the
    // frame hides both at once.
    FrameDrw = nomina(place(new QWidget(f), 13440, 2700, 3555, 255), "FrameDrw");
    LabelDrw[0] = nomina(place(new QLabel(QStringLiteral("DRw ="), FrameDrw), 0, 0, 900, 255), "LabelDrw", 0);
    LabelDrw[1] = nomina(place(new QLabel(FrameDrw), 960, 0, 2500, 255), "LabelDrw", 1);
    Frame6 = nomina(place(new QWidget(f), 13440, 3000, 3555, 255), "Frame6");
    LabelDlw = nomina(place(new QLabel(QStringLiteral("DLw ="), Frame6), 0, 0, 900, 255), "LabelDlw");
    Label20 = nomina(place(new QLabel(Frame6), 960, 0, 2500, 255), "Label20");
    for (QLabel* l : {LabelDrw[0], LabelDrw[1], LabelDlw, Label20})
        l->setStyleSheet(kNavy);
    FrameDrw->hide();
    Frame6->hide();

    // Legend swatches: result, base element, reference, laboratory, in situ.
    const std::array<QColor, 5> colori{QColor(169, 3, 132), QColor(160, 160, 160), QColor(22, 37, 75),
                                       QColor(231, 116, 39), QColor(0, 192, 0)};
    const std::array<int, 5> larghezze{2, 2, 1, 1, 1};
    const std::array<bool, 5> punti{true, true, false, true, true};
    const std::array<int, 5> lineaY{107, 107, 107, 97, 97};
    for (std::size_t n = 0; n < 5; ++n) {
        auto* c = new Campione(colori[n], larghezze[n], punti[n], lineaY[n], f);
        place(c, 15120, 4200 + static_cast<int>(n) * 510, 375, 255);
        c->hide();
        PictureLegenda[n] = nomina(c, "PictureLegenda", static_cast<int>(n));
    }
    Picture1->setScale(grafico::scalaPicture1());
    Picture1->setDrawing(grafico::disegnaSfondo);
}

// Ticking the box does not change the chart by itself, because the current drawing holds its own
// copy of the scale. The callback has to ask for a new drawing, which then reads the box.
void PannelloRisultati::collega(std::function<void()> autoscalaCliccata) {
    ui::onClick(Check3, std::move(autoscalaCliccata));
}

// The numbers here are caption numbers, not legend rows. Caption 4 is overwritten too, so a text
// set through didascaliaCurvaBase() has to be set again after this call.
void PannelloRisultati::testi(const rules::MessageTable& m) {
    Label18->setText(m(riga::kFrequenzaHz));
    LabelTestoCurva[0]->setText(m(riga::kCurvaTeorica));
    LabelTestoCurva[1]->setText(m(riga::kCurvaRif));
    LabelTestoCurva[2]->setText(m(riga::kDatiLab));
    LabelTestoCurva[3]->setText(m(riga::kDatiOpera));
    LabelTestoCurva[4]->setText(m(riga::kRwPareteBase));
    Check3->setText(m(riga::kAutoscala));
}

void PannelloRisultati::didascaliaCurvaBase(const QString& testo) {
    LabelTestoCurva[4]->setText(testo);
}

// ---- the values shown ----

void PannelloRisultati::mostraIndice(const QString& testo) {
    Label4->setText(testo);
}

// The text replaces the whole label, including the "C=" or "Ci=" put there by the layouts, so it
// must bring its own prefix.
void PannelloRisultati::mostraAdattamentoC(const QString& testo) {
    Label48[0]->setText(testo);
}

void PannelloRisultati::mostraAdattamentoCtr(const QString& testo) {
    Label48[1]->setText(testo);
}

// Writes the value beside the fixed "DRw =" caption but does not reveal the row;
// mostraRigaDeltaRw() does that.
void PannelloRisultati::mostraDeltaRw(const QString& testo) {
    LabelDrw[1]->setText(testo);
}

void PannelloRisultati::mostraDeltaLw(const QString& testo) {
    Label20->setText(testo);
}

// The label itself is the store: this returns the text last written, and an empty string after
// svuotaValori().
QString PannelloRisultati::indiceMostrato() const {
    return Label4->text();
}

QString PannelloRisultati::deltaRwMostrato() const {
    return LabelDrw[1]->text();
}

QString PannelloRisultati::deltaLwMostrato() const {
    return Label20->text();
}

// Leaves the legend, the dB labels and the tick of the box as they are. The tick therefore still
// applies to the next result, while the legend needs nascondiLegenda().
void PannelloRisultati::svuotaGrafico() {
    Check3->setEnabled(false);
    Picture1->setDrawing(grafico::disegnaSfondo);
}

// Index and deltas become empty, but the two adaptation terms fall back to their bare prefixes.
// `calpestio` only selects the first prefix; the visibility of the second term is left to the
// layouts.
void PannelloRisultati::svuotaValori(bool calpestio) {
    Label4->clear();
    LabelDrw[1]->clear();
    Label20->clear();
    Label48[0]->setText(calpestio ? QStringLiteral("Ci=") : QStringLiteral("C="));
    Label48[1]->setText(QStringLiteral("Ctr="));
}

// ---- layout by the element's kind ----

void PannelloRisultati::layoutAereo() {
    Frame6->hide();
    LabelRw->setText(QStringLiteral("Rw = "));
    Label48[0]->setText(QStringLiteral("C="));
    Label48[1]->setText(QStringLiteral("Ctr="));
    Label48[1]->show();
    // Only the vertical position is given in twips; x is read back in pixels and kept, so it must
    // not be converted again.
    Label48[0]->move(Label48[0]->x(), ui::twipsToPixels(3300));
    Label48[1]->move(Label48[1]->x(), ui::twipsToPixels(3555));
    Label19->hide();
    nascondiLegenda();
}

void PannelloRisultati::layoutCalpestio() {
    Label19->hide();
    // Cleared before its frame appears, so that a DLw from an earlier element is not shown.
    Label20->clear();
    Frame6->show();
    Label20->show();
    LabelRw->setText(QStringLiteral("Ln,w = "));
    Label48[0]->setText(QStringLiteral("Ci="));
    Label48[0]->move(Label48[0]->x(), ui::twipsToPixels(3300));
    Label48[1]->hide();
    nascondiLegenda();
}

// Showing the row empties its value, so mostraDeltaRw() must come after this call. Hiding it keeps
// the text, which deltaRwMostrato() can still return.
void PannelloRisultati::mostraRigaDeltaRw(bool mostrata) {
    FrameDrw->setVisible(mostrata);
    if (mostrata)
        LabelDrw[1]->clear();
}

// ---- the area caption of the composite wall ----

void PannelloRisultati::mostraDidascaliaArea(const QString& testo) {
    Label19->setText(testo);
    Label19->show();
}

void PannelloRisultati::nascondiDidascaliaArea() {
    Label19->hide();
}

// Sets text and colours without making the caption visible; mostraDidascaliaArea() is what shows
// it, keeping the colours set last.
void PannelloRisultati::quotaArea(const QString& testo, bool rossa) {
    Label19->setText(testo);
    coloraQuota(Label19, rossa);
}

// Only the colours change: the text already in the caption stays, now white on red.
void PannelloRisultati::quotaAreaNonCalcolata() {
    coloraQuota(Label19, true);
}

QString PannelloRisultati::didascaliaArea() const {
    return Label19->text();
}

// ---- the chart ----

bool PannelloRisultati::autoscala() const {
    return Check3->checkState() != Qt::Unchecked;
}

// Copies the current result out of the document. Fields not assigned here, such as the base curve
// and its band range, keep the defaults of DatiGrafico until the caller fills them.
grafico::DatiGrafico PannelloRisultati::datiGrafico() const {
    const documento::StatoRisultati& ris = documento_.risultati();
    grafico::DatiGrafico d;
    d.SpettroRisultato = ris.SpettroRisultato;
    d.CurvaRiferimento = ris.CurvaRiferimento;
    d.TraslazioneRiferimento = ris.TraslazioneRiferimento;
    d.autoscala = Check3->isChecked();
    return d;
}

// Scale, dB labels, drawing and the legend rows both charts share.
void PannelloRisultati::traccia(const grafico::DatiGrafico& d) {
    for (int i : {2, 3})
        LabelTestoCurva[static_cast<std::size_t>(i)]->hide();
    for (int i : {3, 4})
        PictureLegenda[static_cast<std::size_t>(i)]->hide();
    // Computed once and used for both the labels and the drawing, so the numbers on the axis match
    // the curves.
    const grafico::ScalaGrafico s = grafico::CalcolaScala(d);
    for (std::size_t m = 0; m < 8; ++m)
        Label16[m]->setText(QString::number(s.etichette[m]));
    // The data and scale are captured by value because the drawing can run after this method has
    // returned. The background goes first so that the curves lie on top of it.
    Picture1->setDrawing([d, s](ui::CanvasPainter& p) {
        grafico::disegnaSfondo(p);
        grafico::disegna(p, d, s);
    });
    Check3->setEnabled(true);
    PictureLegenda[0]->show();
    LabelTestoCurva[0]->show();
    PictureLegenda[2]->show();
    LabelTestoCurva[1]->show();
}

void PannelloRisultati::disegnaRisultato() {
    traccia(datiGrafico());
}

// Both ends of the range are included, and both index the document's bands and the 21-value
// spectrum directly, so they must lie between 0 and 20. With `prima` above `ultima` no band is
// read.
void PannelloRisultati::disegnaRisultatoConBase(int prima, int ultima) {
    grafico::DatiGrafico d = datiGrafico();
    d.prima = prima;
    d.ultima = ultima;
    models::Spectrum21 base;
    for (int i = prima; i <= ultima; ++i) {
        // A box that is empty or no number has no value (no point, bridged).
        const documento::Numero& v = documento_.parteOpaca().bande[static_cast<std::size_t>(i)];
        // The presence test must come before the dereference. An empty band, a NaN or an infinity
        // all become 0, the mark for a missing point: a typed 42.5 is kept, an empty box gives 0.
        base[i] = v && std::isfinite(*v) ? *v : 0;
    }
    d.base = base;
    traccia(d);
    LabelTestoCurva[4]->show();
    PictureLegenda[1]->show();
}

// Draws the curves the caller supplies, including its own autoscale choice, without reading the
// document or the checkbox. The rows of result, reference and base keep their visibility, and the
// checkbox keeps its enabled state.
void PannelloRisultati::disegnaConfronto(const grafico::DatiGrafico& d) {
    const grafico::ScalaGrafico s = grafico::CalcolaScala(d);
    for (int i : {2, 3})
        LabelTestoCurva[static_cast<std::size_t>(i)]->hide();
    for (int i : {3, 4})
        PictureLegenda[static_cast<std::size_t>(i)]->hide();
    for (std::size_t k = 0; k < 8; ++k)
        Label16[k]->setText(QString::number(s.etichette[k]));
    Picture1->setScale(grafico::scalaPicture1());
    Picture1->setDrawing([d, s](ui::CanvasPainter& p) {
        grafico::disegnaSfondo(p);
        grafico::disegna(p, d, s);
    });
    // Both rows were hidden above, so a curve absent from this comparison does not keep the row of
    // an earlier one.
    if (d.laboratorio) {
        LabelTestoCurva[2]->show();
        PictureLegenda[3]->show();
    }
    if (d.inOpera) {
        LabelTestoCurva[3]->show();
        PictureLegenda[4]->show();
    }
}

bool PannelloRisultati::curvaConfrontoInLegenda(bool laboratorio) const {
    // isHidden() reports the swatch's own state, so the answer is right even while the window or a
    // parent is not on screen; isVisible() would then be false.
    return !PictureLegenda[laboratorio ? 3 : 4]->isHidden();
}

void PannelloRisultati::nascondiLegenda() {
    for (auto* l : LabelTestoCurva)
        l->hide();
    for (auto* p : PictureLegenda)
        p->hide();
}

// Caption 4 and swatch 1 are the same legend row, the base element's.
void PannelloRisultati::nascondiCurvaBase() {
    LabelTestoCurva[4]->hide();
    PictureLegenda[1]->hide();
}

// The size is in pixels, as laid out, not in the twips used to place the chart.
QSize PannelloRisultati::dimensioneGrafico() const {
    return Picture1->size();
}

} // namespace vorn::window
