// Form1: result panel, publication of an accepted result, the chart and the result table.

#include "righe/vorn.h"
#include "vorn/rules/relation_checks.h"
#include "vorn/window/form1.h"
#include "vorn/window/form_tabella_risultati.h"
#include "vorn/window/place.h"
#include "vorn/window/result_chart.h"

#include "platform/ui/events.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QPainter>

#include <cmath>

namespace vorn::window {

namespace {

// Ends with a semicolon so that further rules can be appended, as LabelRw does with its font. The
// colour equals that of the reference curve's swatch in buildResultPanel.
const QString kNavy = QStringLiteral("color: rgb(22,37,75);");

// The result table's copy reads the results and the single-number box as they are then.
class RiferimentoForm1 final : public FonteRiferimento {
public:
    // Keeps a reference and copies nothing, so each query sees the form's present state; the Form1
    // handed in must still exist whenever the table asks.
    explicit RiferimentoForm1(const Form1& f) : f_(f) {}
    [[nodiscard]] const StatoRisultati& risultati() const override { return f_.st.ris; }
    // A composite wall of single numbers has no rating: no reference column.
    [[nodiscard]] bool colonnaRiferimento() const override {
        // Both conditions are needed: a composite wall calculated by spectrum keeps the column,
        // and so does another element type even if numeriUnici is still set in the document.
        return !(tipoCalcolo(f_.documentoElemento.tipo()) == kinds::TipoCalcolo::Facciata &&
                 f_.documentoElemento.composta().numeriUnici);
    }

private:
    const Form1& f_;
};

// Legend swatch: the curve's colour, a line and, for curves with points, a dot.
class Campione : public QWidget {
public:
    // lineY is in twips and is converted when painting, while width goes to the pen as it is.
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
            // Without a pen the dot has no outline, so it keeps its radius of 3 whatever the
            // curve's line width.
            p.setPen(Qt::NoPen);
            // The dot's height is fixed at 107 twips and does not follow lineY_: the swatches
            // built with 97 have their line slightly above the dot's centre.
            p.drawEllipse(QPointF(ui::twipsToPixels(200), ui::twipsToPixels(107)), 3, 3);
        }
    }

private:
    QColor colour_;
    int width_;
    bool dot_;
    int lineY_;
};

} // namespace

// Completes the right-hand panel around widgets that must already exist: Label4, LabelDrw[1],
// Label20, Label48, the legend pictures, Picture1 and Check3 are used here without being created.
// Positions are in twips.
void Form1::buildResultPanel() {
    QWidget* f = prnFrame1;
    LabelRw = place(new QLabel(QStringLiteral("Rw = "), f), 13440, 2280, 1200, 375);
    LabelRw->setStyleSheet(kNavy + QStringLiteral(" font-size: 14pt; font-weight: bold;"));
    Label4->setGeometry(ui::twipsToPixels(14640), ui::twipsToPixels(2280), ui::twipsToPixels(2355),
                        ui::twipsToPixels(375));

    FrameDrw = place(new QWidget(f), 13440, 2700, 3555, 255);
    LabelDrw[0] = place(new QLabel(QStringLiteral("DRw ="), FrameDrw), 0, 0, 900, 255);
    // Once reparented, the value label is placed relative to FrameDrw, hence x = 960 and not 13440
    // + 960. Label20 is treated the same way in Frame6.
    LabelDrw[1]->setParent(FrameDrw);
    LabelDrw[1]->setGeometry(ui::twipsToPixels(960), 0, ui::twipsToPixels(2500), ui::twipsToPixels(255));
    Frame6 = place(new QWidget(f), 13440, 3000, 3555, 255);
    LabelDlw = place(new QLabel(QStringLiteral("DLw ="), Frame6), 0, 0, 900, 255);
    Label20->setParent(Frame6);
    Label20->setGeometry(ui::twipsToPixels(960), 0, ui::twipsToPixels(2500), ui::twipsToPixels(255));
    for (QLabel* l : {LabelDrw[0], LabelDrw[1], LabelDlw, Label20})
        l->setStyleSheet(kNavy);
    // Hiding the frame hides caption and value together; showing the frame is enough to bring back
    // the whole row.
    FrameDrw->hide();
    Frame6->hide();
    Label48[0]->move(ui::twipsToPixels(13440), ui::twipsToPixels(3300));
    Label48[1]->move(ui::twipsToPixels(13440), ui::twipsToPixels(3555));

    // The totals panel and the drawing area, shown and hidden as one.
    Frame2 = {LabelIntestazioneCaratParete[0], Text3, Text4};
    // These captions have no member of their own and are found by their exact text among the
    // direct children. Changing a caption's wording where it is created means changing it here
    // too, or it no longer follows the totals panel.
    for (QLabel* l : f->findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
        if (l->text() == u"S (mm):" || l->text() == QStringLiteral("m' (Kg/m²):"))
            Frame2.push_back(l);
    // The last two entries are set to null and findChild gives null if no child is named
    // LineTicks, so code walking areaDisegno has to test each pointer.
    areaDisegno = {Disegno, Label10[0], Label10[1], f->findChild<QWidget*>(QStringLiteral("LineTicks")),
                   nullptr, nullptr};

    // Legend swatches: result, base element, reference, laboratory, in situ.
    const std::array<QColor, 5> colori{QColor(169, 3, 132), QColor(160, 160, 160), QColor(22, 37, 75),
                                       QColor(231, 116, 39), QColor(0, 192, 0)};
    // Parallel to colori, punti and lineaY: index n describes the same curve in all four arrays
    // and in PictureLegenda.
    const std::array<int, 5> larghezze{2, 2, 1, 1, 1};
    const std::array<bool, 5> punti{true, true, false, true, true};
    const std::array<int, 5> lineaY{107, 107, 107, 97, 97};
    for (std::size_t n = 0; n < 5; ++n) {
        // The placeholder gives its geometry to the swatch and is deleted only afterwards; the
        // array then points to the new widget, which belongs to the panel.
        QWidget* old = PictureLegenda[n];
        auto* c = new Campione(colori[n], larghezze[n], punti[n], lineaY[n], f);
        c->setGeometry(old->geometry());
        // Hidden explicitly, or the swatch would appear together with its parent before any curve
        // is drawn.
        c->hide();
        delete old;
        PictureLegenda[n] = c;
    }
    Picture1->setScale(grafico::scalaPicture1());
    Picture1->setDrawing(grafico::disegnaSfondo);
    ui::onClick(Check3, [this] { Check3_Click(); });
}

// Asks whether to go on with a result outside the field of validity. Only an explicit Yes returns
// true; any other answer counts as a refusal.
bool Form1::chiediRelazione(int messaggio) {
    // The empty cavity question has a text of its own; every other number is looked up in the
    // message list.
    const QString primo = messaggio == verifiche::kDomandaIntercapedineVuota
                              ? verifiche::kTestoIntercapedineVuota
                              : st.Messaggi(messaggio);
    const auto risposta =
        ui::msgBox(primo + QChar(13) + st.Messaggi(riga::kRisultatoFuoriCampoValidita), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Exclamation, ui::kProductTitle, this);
    return risposta == ui::MsgResult::Yes;
}

void Form1::erroreCalcolo(const QString& detail) {
    QString testo = st.Messaggi(riga::kErroreCalcolo);
    // Without a detail the message stands alone, with no trailing line break.
    if (!detail.isEmpty())
        testo += QChar(13) + detail;
    ui::msgCritical(testo, this);
}

// Only enables, never disables. With false, the table and comparison commands keep whatever state
// they had.
void Form1::abilitaComandiRisultato(bool tabellaEConfronto) {
    for (int b : {9, 8, 3})
        Toolbar1[b]->setEnabled(true);
    for (const char* name : {"esp_excel", "mnuFileEsportaWord", "Salva"})
        menu.at(QString::fromLatin1(name))->setEnabled(true);
    if (!tabellaEConfronto)
        return;
    for (int b : {12, 13})
        Toolbar1[b]->setEnabled(true);
    for (const char* name : {"confronta_risultati", "tab_risultati"})
        menu.at(QString::fromLatin1(name))->setEnabled(true);
}

// Publication of an accepted airborne result: labels, commands, spectrum, chart.
void Form1::pubblicaAereo(const models::RisultatoElemento& r) {
    auto& ris = st.ris;
    ris.CurvaRiferimento = r.valutazione.CurvaRiferimento;
    ris.TraslazioneRiferimento = r.valutazione.TraslazioneRiferimento;
    ris.SommaScostamenti = r.valutazione.SommaScostamenti;
    ris.IndiceRw = r.IndiceRw;
    ris.AdattamentoC = r.AdattamentoC;
    ris.AdattamentoCtr = r.AdattamentoCtr;
    Label4->setText(ui::numberText(r.IndiceRw) + QStringLiteral(" dB"));
    Label48[0]->setText(QStringLiteral("C= ") + ui::numberText(r.AdattamentoC) + QStringLiteral(" dB"));
    Label48[1]->setText(QStringLiteral("Ctr= ") + ui::numberText(r.AdattamentoCtr) + QStringLiteral(" dB"));
    abilitaComandiRisultato(true);
    // Must come before DisegnaGrafico, which takes spectrum, reference curve and shift from st.ris
    // and not from r.
    ris.SpettroRisultato = r.SpettroRisultato;
    DisegnaGrafico();
}

// The chart of the published result against its shifted reference curve.
grafico::DatiGrafico Form1::datiGrafico() const {
    grafico::DatiGrafico d;
    d.SpettroRisultato = st.ris.SpettroRisultato;
    d.CurvaRiferimento = st.ris.CurvaRiferimento;
    d.TraslazioneRiferimento = st.ris.TraslazioneRiferimento;
    d.autoscala = Check3->isChecked();
    return d;
}

// Scale, dB labels, drawing and the legend rows both charts share.
void Form1::tracciaGrafico(const grafico::DatiGrafico& d) {
    for (int i : {2, 3})
        LabelTestoCurva[static_cast<std::size_t>(i)]->hide();
    for (int i : {3, 4})
        PictureLegenda[static_cast<std::size_t>(i)]->hide();
    const grafico::ScalaGrafico s = grafico::CalcolaScala(d);
    for (std::size_t m = 0; m < 8; ++m)
        Label16[m]->setText(QString::number(s.etichette[m]));
    // Captures d and s by value, so a later repaint neither needs this call's locals nor changes
    // when st.ris does.
    Picture1->setDrawing([d, s](ui::CanvasPainter& p) {
        grafico::disegnaSfondo(p);
        grafico::disegna(p, d, s);
    });
    Check3->setEnabled(true);
    PictureLegenda[0]->show();
    LabelTestoCurva[0]->show();
    // Swatch and text indices differ: the reference curve is swatch 2 with text 1, the base
    // element swatch 1 with text 4.
    PictureLegenda[2]->show();
    LabelTestoCurva[1]->show();
}

void Form1::DisegnaGrafico() {
    tracciaGrafico(datiGrafico());
}

// first and last are band indices, both included: 3 and 18 cover 16 of the 21 bands. The base
// element's curve is added to the published result.
void Form1::DisegnaGraficoControparete(int first, int last) {
    grafico::DatiGrafico d = datiGrafico();
    d.prima = first;
    d.ultima = last;
    models::Spectrum21 base;
    for (int i = first; i <= last; ++i) {
        // A box that is empty or no number has no value (no point, bridged).
        const auto v = ui::parseNumber(documentoElemento.parteOpaca().bande[static_cast<std::size_t>(i)]);
        base[i] = v && std::isfinite(*v) ? *v : 0;
    }
    d.base = base;
    tracciaGrafico(d);
    LabelTestoCurva[4]->show();
    PictureLegenda[1]->show();
}

void Form1::Check3_Click() {
    if (Toolbar1[20]->isChecked() && documentoElemento.composta().numeriUnici)
        return;
    if (!kinds::rivestimento(tipoCalcolo(documentoElemento.tipo()))) {
        DisegnaGrafico();
        return;
    }
    // The generic linings have single numbers only, so there is no curve to redraw.
    if (!kinds::unoDi(sottotipo(documentoElemento.tipo()),
                      {kinds::Sottotipo::ControsoffittoGenerico, kinds::Sottotipo::ControplaccaggioGenerico}))
        DisegnaGraficoControparete(3, 18);
}

// Null until CompilaTabellaRisultati has built the table.
FormTabellaRisultati* Form1::Form4() const {
    return form4_.data();
}

void Form1::CompilaTabellaRisultati() {
    if (!form4_) {
        form4_ = new FormTabellaRisultati(st.Messaggi, std::make_unique<RiferimentoForm1>(*this), nullptr);
        // Closing must not delete the window: it is built once and refilled at each call.
        form4_->setAttribute(Qt::WA_DeleteOnClose, false);
        form4_->onClose = [this] {
            Toolbar1[12]->setEnabled(true);
            setEnabled(true);
        };
        form4_->Command1[1]->setEnabled(true);
        // Without an owner, but not outliving the main window.
        FormTabellaRisultati* table = form4_.data();
        // The pointer is captured by value because form4_ is already gone when destroyed is
        // emitted. With the table as context, the connection ends if the table is deleted first,
        // so it is not deleted twice.
        connect(this, &QObject::destroyed, table, [table] { delete table; });
    }
    FormTabellaRisultati& f = *form4_;
    const auto& r = st.ris;
    const auto tipo = tipoCalcolo(documentoElemento.tipo());
    auto valore = [](double v) { return ui::valueText(v); };
    // Fills rows a to b, both included; the row number is also the band index.
    auto bande = [&](int a, int b) {
        for (int i = a; i <= b; ++i) {
            const auto u = static_cast<std::size_t>(i);
            f.Text1[u]->setText(ui::numberText(st.FrequenzeBande[u]));
            f.Text2[u]->setText(valore(r.SpettroRisultato[i]));
        }
    };
    auto aerei = [&] {
        f.Text1[21]->setText(QStringLiteral("Rw [dB]"));
        f.Text2[21]->setText(valore(r.IndiceRw));
        f.Text1[22]->setText(QStringLiteral("C [dB]"));
        f.Text2[22]->setText(ui::numberText(r.AdattamentoC));
        f.Text1[23]->setText(QStringLiteral("Ctr [dB]"));
        f.Text2[23]->setText(ui::numberText(r.AdattamentoCtr));
        // The window is reused, and an impact result shown earlier has hidden this row.
        f.Text1[23]->show();
        f.Text2[23]->show();
    };
    if (kinds::pareteAerea(tipo)) {
        f.Label2->setText(QStringLiteral("Ri [dB]"));
        bande(0, 20);
        aerei();
    } else if (tipo == kinds::TipoCalcolo::Calpestio) {
        f.Label2->setText(QStringLiteral("Li [dB]"));
        bande(0, 20);
        f.Text1[21]->setText(QStringLiteral("Lnw [dB]"));
        f.Text2[21]->setText(valore(r.IndiceLnw));
        f.Text1[22]->setText(QStringLiteral("Ci [dB]"));
        f.Text2[22]->setText(valore(r.AdattamentoCi));
        f.Text1[23]->setText(QStringLiteral(" "));
        // Impact results have a single adaptation term, so the third summary row is not needed.
        f.Text1[23]->hide();
        f.Text2[23]->hide();
    } else if (tipo == kinds::TipoCalcolo::Facciata) {
        f.Label2->setText(QStringLiteral("Ri [dB]"));
        if (!documentoElemento.composta().numeriUnici)
            bande(0, 20);
        aerei();
    } else if (kinds::rivestimento(tipo)) {
        aerei();
        // Linings and ceilings are calculated from 100 to 3150 Hz, the generic ones
        // as single numbers only: the other bands say "-", as the reports do.
        for (std::size_t u = 0; u < 21; ++u) {
            f.Text1[u]->setText(ui::numberText(st.FrequenzeBande[u]));
            // Dashes go in first and bande(3, 18) then overwrites 16 rows, leaving them in rows 0
            // to 2, 19 and 20. In the opposite order the values would be lost.
            f.Text2[u]->setText(QStringLiteral("-"));
        }
        if (!kinds::unoDi(sottotipo(documentoElemento.tipo()), {kinds::Sottotipo::ControplaccaggioGenerico,
                                                                kinds::Sottotipo::ControsoffittoGenerico}))
            bande(3, 18);
    }
}

} // namespace vorn::window
