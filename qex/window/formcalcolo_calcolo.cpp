// The calculation of a window (toolbar "Esegui calcolo"), the overall of the
// source column and the result graph.
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "qex/reports/foglio.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/graficorisultati.h"
#include "qex/window/vistastanza.h"
#include "righe/qex.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

namespace qex::window {

namespace {

// A null box reads as empty text, so the input structs below are filled in the same way whether or
// not the window at hand has the box.
std::string testo(const QLineEdit* t) {
    return t ? t->text().toStdString() : std::string();
}

// The box number is the band's index in the 21 slots: box 10, the 500 Hz band, fills slot 10. A
// band with no box in the array keeps an empty string.
qex::Testi21 colonna(const ui::ControlArray<QLineEdit>& c) {
    qex::Testi21 a;
    for (const auto& [b, box] : c)
        a[static_cast<std::size_t>(b)] = box->text().toStdString();
    return a;
}

} // namespace

// The run branches on `tipo_`: 0 and 1 finish in their own blocks, the facade windows settle the
// building's geometry first and then divide into 2, 3 and the rest. Each branch copies the boxes
// as text into an input struct, lets a `qex` function compute, and goes by `stato` to `rifiuta`,
// `errore` or `riuscito`. Each way out other than success empties `foglio_`, so a report can't be
// built from an older run.
void FormCalcolo::EseguiCalcolo() {
    // Takes message numbers, not texts: two numbers give the headline, an empty line and two lines
    // that start with "- ".
    auto rifiuta = [this](const std::vector<int>& messaggi) {
        QString t = M(riga::kImpossibileEseguireCalcolo) + QStringLiteral("\r\n\r\n");
        for (int n : messaggi)
            t += QStringLiteral("- ") + M(n) + QStringLiteral("\r\n");
        ui::msgCritical(t, this);
        // No earlier result stays on screen, nor in a report, as if it were this run's.
        foglio_.reset();
        if (Facciata_() || tipo_ == 0)
            ResetRisultati();
        B_CALCOLO_VALIDO = false;
        Esportazione(false);
        if (tipo_ != 0)
            B_AGGIORNATO = false;
    };
    // Window 1 is left out of the reset because its branch has already written the bands computed
    // before the failure, and those are to stay in the grid.
    auto errore = [this] {
        foglio_.reset();
        if (Facciata_() || tipo_ == 0)
            ResetRisultati();
        ui::msgCritical(
            M(riga::kImpossibileEseguireCalcolo) + QLatin1Char(' ') + M(riga::kVerificareDatiInseriti), this);
    };
    // Call it last: it opens the export, which must find in `foglio_` the sheet that
    // `MostraFoglio` has just stored.
    auto riuscito = [this] {
        B_CALCOLO_VALIDO = true;
        Esportazione(true);
        if (tipo_ != 0)
            B_AGGIORNATO = false;
    };

    // A box refused by its rule is named with its text; nothing is computed and no earlier result stays.
    if (!caselleValide()) {
        foglio_.reset();
        // The reset has no condition here, unlike in `errore`: no calculation has started, so
        // there are no partial bands to keep for window 1.
        ResetRisultati();
        B_CALCOLO_VALIDO = false;
        Esportazione(false);
        if (tipo_ != 0)
            B_AGGIORNATO = false;
        return;
    }
    if (tipo_ == 0) {
        const qex::InputAmbientiUnico in{testo(TextAreaD), testo(TextVolumeRic),    testo(TextRw),
                                         testo(TextTdr1),  testo(TextRumoreFondo1), testo(TextLpA)};
        const auto r = qex::CalcolaAmbientiUnico(in);
        // `rifiuta` returns void, and a void function may return a void expression, so this one
        // statement shows the messages and leaves the run.
        if (r.stato == qex::Stato::Rifiutato)
            return rifiuta(r.messaggi);
        if (r.stato == qex::Stato::Errore)
            return errore();
        // The plain numbers are kept in the members, while the fields on screen are filled from
        // the sheet that `DaCalcolo` makes of the same result.
        LivelloL2 = r.LivelloL2;
        LivelloL2Fondo = r.LivelloL2Fondo;
        MostraFoglio(qex::foglio::DaCalcolo(in, r));
        return riuscito();
    }
    if (tipo_ == 1) {
        qex::InputAmbientiBande in{testo(TextAreaD), testo(TextVolumeRic),     colonna(TextRi),
                                   colonna(TextTdr), colonna(TextRumoreFondo), colonna(TextLp)};
        const auto r = qex::CalcolaAmbientiBande(in);
        if (r.stato == qex::Stato::Rifiutato)
            return rifiuta(r.messaggi);
        // Bands computed before a failure stay in the grid.
        ScriviRisultatiBande(r);
        // This test must stay below `ScriviRisultatiBande`: moved above it, a run that fails at
        // the sixth band would lose the five already computed.
        if (r.stato == qex::Stato::Errore)
            return errore();
        MostraFoglio(qex::foglio::DaCalcolo(in, r));
        AggiornaGrafico();
        return riuscito();
    }

    // Facade windows: the geometry fields are checked first.
    const bool potenza = Potenza();
    qex::TestiFacciata t;
    for (int i = 0; i < 3; ++i) {
        t.edificio[static_cast<std::size_t>(i)] = testo(TextDimensioniEdificio[i]);
        t.sorgente[static_cast<std::size_t>(i)] = testo(TextPosSorgente[i]);
    }
    for (int i = 0; i < 2; ++i)
        t.ricevitore[static_cast<std::size_t>(i)] = testo(TextPosRicevitore[i]);
    // The `qex::` is needed: the class has a member of the same name with other parameters, which
    // would hide the free function here.
    const auto geometria = qex::CheckDimensioni3d(t, potenza);
    // With no errors the typed sizes become the stored ones and the drawing follows. Otherwise the
    // fields go back to the stored values. Neither case returns: the list of errors goes on to the
    // calculation as `geometria`, next to `Facciata`, so both must be settled before the calls
    // below.
    if (geometria.empty()) {
        prendiGeometriaFacciata(potenza);
        Ridisegna3d();
    } else {
        mostraGeometriaFacciata(potenza);
    }

    if (tipo_ == 2) {
        const qex::InputFacciataIndice in{potenza,
                                          testo(TextD2mntw),
                                          testo(TextCorrezione[0]),
                                          testo(TextCorrezione[1]),
                                          testo(TextTdr1),
                                          testo(TextRumoreFondo1),
                                          testo(TextLpA)};
        const auto r = qex::CalcolaFacciataIndice(in, geometria, Facciata);
        if (r.stato == qex::Stato::Rifiutato)
            return rifiuta(r.messaggi);
        if (r.stato == qex::Stato::Errore)
            return errore();
        LivelloL1 = r.LivelloL1;
        LivelloL2FondoC = r.LivelloL2FondoC;
        LivelloL2FondoCtr = r.LivelloL2FondoCtr;
        MostraFoglio(qex::foglio::DaCalcolo(in, Facciata, r));
        return riuscito();
    }
    // Declared ahead of the branches because windows 3 and 4 share the steps at the end. The two
    // input structs have different types and live only inside their branch, so the sheet has to be
    // made there as well.
    qex::RisultatoBande r;
    std::optional<qex::foglio::Foglio> foglio;
    if (tipo_ == 3) {
        const qex::InputFacciataBande in{potenza, colonna(TextRi), colonna(TextTdr), colonna(TextRumoreFondo),
                                         colonna(TextLp)};
        r = qex::CalcolaFacciataBande(in, geometria, Facciata);
        if (r.stato == qex::Stato::Successo)
            foglio = qex::foglio::DaCalcolo(in, Facciata, r);
    } else {
        qex::InputFacciataUnico in{potenza,          colonna(TextRi),
                                   colonna(TextTdr), colonna(TextRumoreFondo),
                                   testo(TextLpA),   ponderazione_};
        r = qex::CalcolaFacciataUnico(in, geometria, Facciata);
        if (r.stato == qex::Stato::Successo)
            foglio = qex::foglio::DaCalcolo(in, Facciata, r);
    }
    if (r.stato == qex::Stato::Rifiutato)
        return rifiuta(r.messaggi);
    // Testing `foglio` too guards the dereference below. A facade run that fails leaves here
    // before anything is written, so unlike window 1 it shows no partial bands.
    if (r.stato == qex::Stato::Errore || !foglio)
        return errore();
    // The order matters: `AggiornaGrafico` draws from the spectrum members that this call fills,
    // not from the sheet.
    ScriviRisultatiBande(r);
    MostraFoglio(*foglio);
    AggiornaGrafico();
    riuscito();
}

// Index `i` counts from the window's first band and serves the grid row and the member arrays
// alike. A band not computed is skipped, which leaves its cells and its stored levels untouched.
void FormCalcolo::ScriviRisultatiBande(const qex::RisultatoBande& r) {
    for (std::size_t i = 0; i < r.calcolata.size(); ++i) {
        if (!r.calcolata[i])
            continue;
        SpettroL1[i] = r.SpettroL1[i];
        SpettroL2[i] = r.SpettroL2[i];
        SpettroL2Fondo[i] = r.SpettroL2Fondo[i];
        BandaCalcolata[i] = true;
        // A failure keeps in the grid the bands computed before it.
        const int riga = static_cast<int>(i);
        // `item()` gives null for a cell that was never filled, so the grid must have its items in
        // columns 1 and 2 before a run.
        MSFlexGridRisultati->item(riga, 1)->setText(livello(qex::foglio::DaSingolo(r.SpettroL2[i])));
        MSFlexGridRisultati->item(riga, 2)->setText(livello(qex::foglio::DaSingolo(r.SpettroL2Fondo[i])));
    }
    // The overall levels are taken from a successful run only; after a failure the members keep
    // what they held.
    if (r.stato != qex::Stato::Successo)
        return;
    LivelloL2 = r.LivelloL2;
    LivelloL2Fondo = r.LivelloL2Fondo;
}

// One formatter for the fields and the grid cells, so that all levels follow the same unit and the
// same number language. An absent level is passed on as it is, and `Testo` decides how it reads.
QString FormCalcolo::livello(const std::optional<double>& v) const {
    return QString::fromStdString(qex::foglio::Testo(v, qex::foglio::Unita::Decibel, host_.LinguaNumeri()));
}

// Stores the sheet, then fills the fields of the current window from it: two for window 0, four
// for window 2, the grid and the two overall fields for the others. The sheet must come from a
// calculation of the same `tipo_`.
void FormCalcolo::MostraFoglio(const qex::foglio::Foglio& f) {
    foglio_ = f;
    if (tipo_ == 0) {
        TextRisultato->setText(livello(f.L2));
        TextRisultatoFondo->setText(livello(f.L2Fondo));
        return;
    }
    if (tipo_ == 2) {
        TextRisulLivello[0]->setText(livello(f.L2C));
        TextRisulLivello[1]->setText(livello(f.L2Ctr));
        TextRisulLivello[2]->setText(livello(f.L2FondoC));
        TextRisulLivello[3]->setText(livello(f.L2FondoCtr));
        return;
    }
    for (int riga = 0; riga < MSFlexGridRisultati->rowCount(); ++riga) {
        // The sheet numbers its bands from the full scale, the grid from the window's first band.
        // If `PrimaBanda()` is 3, row 0 shows band 3 and row 17 band 20; a row past the sheet's
        // end stops the loop.
        const auto b = static_cast<std::size_t>(riga) + static_cast<std::size_t>(PrimaBanda());
        if (b >= f.L2Bande.size())
            break;
        MSFlexGridRisultati->item(riga, 1)->setText(livello(f.L2Bande[b]));
        MSFlexGridRisultati->item(riga, 2)->setText(livello(f.L2FondoBande[b]));
    }
    TextRisulLivello[0]->setText(livello(f.L2));
    TextRisulLivelloFondo->setText(livello(f.L2Fondo));
}

void FormCalcolo::AggiornaGrafico() {
    // Drawn from the computed values: a band left out has no point.
    qex::CurvaGrafico L1, L2, fondo;
    const int primo = PrimaBanda();
    for (std::size_t i = 0; i < BandaCalcolata.size(); ++i) {
        // The same shift as in `MostraFoglio`: the members count from the window's first band, the
        // curves from the full scale.
        const auto b = i + static_cast<std::size_t>(primo);
        if (!BandaCalcolata[i])
            continue;
        // The source level the calculation used: the outdoor level at 2 m where it comes from the sound
        // power.
        if (SpettroL1[i] != 0)
            L1.valori[b] = SpettroL1[i];
        // Zero stands for no value, so a level of exactly 0 gets no point. Each curve is tested by
        // itself and may have a gap where the others have none.
        if (SpettroL2[i] != 0)
            L2.valori[b] = SpettroL2[i];
        if (SpettroL2Fondo[i] != 0)
            fondo.valori[b] = SpettroL2Fondo[i];
    }
    Picture1->Disegna(L1, L2, fondo);
    LabelScalaMax->setText(ui::formatNumber(Picture1->scala().M, "###,#0"));
    LabelScalaMin->setText(ui::formatNumber(Picture1->scala().m, "###,#0"));
}

// `VScrollLp_Change` calls this without looking for the label, so a window that lacks it must pass
// through quietly. When the column gives no overall, the label is emptied instead of keeping the
// old number.
void FormCalcolo::CalcolaOverall() {
    if (!LabelCalcoloOverall)
        return;
    const auto v = qex::OverallColonna(colonna(TextLp));
    LabelCalcoloOverall->setText(v ? ui::formatNumber(*v, "###0.0") : QString());
}

// False covers both a window without a graph and a graph not drawn yet.
bool FormCalcolo::graficoDisegnato() const {
    return Picture1 && Picture1->disegnato();
}

} // namespace qex::window
