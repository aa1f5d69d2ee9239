// One set of numbers: the Word report and the workbook of one project print
// the numbers of the result sheet, and those are the hand values of the case.
#include "lettura_docx.h"
#include "progetti.h"

#include "pirn/engine/scheda_risultati.h"
#include "pirn/reports/esportazioni/foglio_pirn.h"
#include "pirn/reports/esportazioni/relazione_calcolo.h"
#include "platform/office/excel.h"
#include "platform/office/word.h"
#include "righe/pirn.h"

#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace pirn::esportazioni;
using namespace esporttest;

namespace {

DatiEsportazione datiDi(const StatoCalcolo& s, bool frequenza) {
    DatiEsportazione d;
    d.st = &s;
    d.frequenza = frequenza;
    d.lingua = runtime::NumberLanguage::Italian;
    d.cartellaProgramma = qEnvironmentVariable("SUITE_BIN_DIR");
    d.valoreRichiesto = QStringLiteral("50");
    d.verificato = true;
    return d;
}

double numeroCella(office::Workbook& wb, const std::string& c) {
    auto v = wb.value(1, c);
    EXPECT_TRUE(v) << c;
    EXPECT_EQ(v->kind, office::CellValue::Kind::Number) << c;
    return v ? v->number : -1;
}

office::Workbook foglio(const StatoCalcolo& s, bool frequenza) {
    auto wb = office::Workbook::open(modello("Formato_pirn.xlsx"));
    EXPECT_TRUE(wb);
    EXPECT_TRUE(RiempiFoglioPirn(*wb, datiDi(s, frequenza), messaggi()));
    return std::move(*wb);
}

} // namespace

// One room above the other: room 1 is the receiving room below (4 x 2.7 x 5 = 54.0 m³),
// room 2 the source above (4.6 x 2.9 x 4.87 = 64.9658 m³). The workbook wrote them the other
// way round ("V ric. = 64.97") while the drawing and the Word report had them right.
TEST(VisteUnite, StackedRoomsTheWorkbookNamesEachRoomsOwnVolume) {
    StatoCalcolo s = progetto(Modo::Ambienti, Metodo::IndiceUnico);
    s.TipologiaAmbienti = 1;
    s.LarghezzaAmbiente = {0, 4, 4.6};
    s.LunghezzaAmbiente = {0, 2.7, 2.9};
    s.AltezzaAmbiente = {0, 5, 4.87};
    EXPECT_NEAR(VolumeRicevente(s), 54.0, 1e-9);
    EXPECT_NEAR(VolumeEmittente(s), 64.9658, 1e-9);
    auto wb = foglio(s, false);
    EXPECT_DOUBLE_EQ(numeroCella(wb, "J59"), 54.0);  // V ric.
    EXPECT_DOUBLE_EQ(numeroCella(wb, "J60"), 64.97); // V emit., as printed
    // Side by side the source is room 1.
    s.TipologiaAmbienti = 0;
    auto affiancati = foglio(s, false);
    EXPECT_DOUBLE_EQ(numeroCella(affiancati, "J59"), 64.97);
    EXPECT_DOUBLE_EQ(numeroCella(affiancati, "J60"), 54.0);
}

// The direct path of the Word report is the window's: Rw 52 of D and a lining of 3.25 dB make
// RDd 55.25, printed "55,3" (half away from zero) with ΔRij 3.25 -> "3,3" and (Ri+Rj)/2 "52,0";
// Kij and the junction term do not apply ("-"). The window listed ΔRij 0, Ri 0 and Rij "55,2".
TEST(VisteUnite, TheDirectPathReadsAlikeInEveryView) {
    testsupport::guiApplication("test_pirn_esportazioni"); // the report draws its pictures
    StatoCalcolo s = progetto(Modo::Ambienti, Metodo::IndiceUnico);
    s.Elementi[ElD].Valori.RwBase = 52;
    s.Elementi[ElD].Valori.DeltaRwStrato = 3.25;
    s.Elementi[Eld].Valori.DeltaRwStrato = 0;
    (void)Calcolo_percorso::CalcolaDatiPercorsiAmbienti(s);
    ASSERT_TRUE(Calcolo_percorso::CalcolaRwPrimo(s, Metodo::IndiceUnico));
    ASSERT_DOUBLE_EQ(s.TabellaPercorsi[0][PercRij], 55.25);
    auto doc = office::WordDocument::open(modello("Template_calcolo_pirn.docx"));
    ASSERT_TRUE(doc);
    const auto n = ScriviRelazioneCalcolo(*doc, datiDi(s, false), messaggi());
    ASSERT_TRUE(n);
    DocxLetto x(*doc);
    const int t = n->NumeroTabellaPercorsi;
    const std::vector<std::string> atteso = {"Dd", "-", "-", "3,3", "52,0", "55,3"};
    for (int c = 1; c <= 6; ++c)
        EXPECT_EQ(x.cella(t, 2, c), atteso[static_cast<std::size_t>(c - 1)]) << c;
    // The window's list reads the same sheet row.
    const SchedaRisultati k = SchedaDi(s, Metodo::IndiceUnico);
    EXPECT_EQ(TestoNumero(k.percorsi[0].rij, runtime::NumberLanguage::Italian), "55,3");
    EXPECT_EQ(x.cella(t, 2, 7), TestoNumero(k.percorsi[0].quota, runtime::NumberLanguage::Italian));
}

// A facade with a balcony (ΔLfs 1.5 dB) and a window of 1.3 x 1.3 = 1.69 m²: the Word report
// prints ΔLfs "1,5" (the print wrote "2") and the area "1,69" (the window showed 1.7), and it
// can be redone: the paths add up to the wall's share, R'w of the parts, the -2 dB, the volume
// and its term are printed, and ΔLfs + R'w + 10 lg(V/(6 T0 S)) gives D2m,nT,w. Flanking
// elements never chosen are said to be left out, not printed as "0,0".
TEST(VisteUnite, TheFacadeReportCanBeRedoneFromItsPage) {
    testsupport::guiApplication("test_pirn_esportazioni"); // the report draws its pictures
    StatoCalcolo s = progetto(Modo::Facciata, Metodo::IndiceUnico);
    for (int k = 1; k <= 4; ++k)
        s.Elementi[static_cast<std::size_t>(Elf1 + k - 1)].Valori = {};
    s.DeltaLfs = 1.5f;
    s.ImmagineFormaFacciata = "Balcone_3.jpg";
    s.NumeroAperture = 1;
    s.TabellaAperture[1][ApR] = 32;
    s.TabellaAperture[1][ApArea] = 1.69;
    s.CorrezioneTenutaAria[1] = 0;
    s.TestiAperture[1][0] = "finestra";
    Calcolo_percorso::CalcolaDatiPercorsiFacciata(s);
    ASSERT_TRUE(Calcolo_percorso::CalcolaD2mnTw(s, Metodo::IndiceUnico));
    const SchedaRisultati k = SchedaDi(s, Metodo::IndiceUnico);
    ASSERT_TRUE(k.facciata);
    const TerminiFacciata& f = *k.facciata;
    // Hand rule of EN 12354-3: with no flanking element known the -2 dB applies.
    ASSERT_TRUE(f.correzioneLaterali.presente);
    const double S = s.AreaDivisorio, Sw = S - 1.69;
    const double rw = s.Elementi[ElD].Valori.RwBase + s.Elementi[ElD].Valori.DeltaRwStrato;
    const double tau = Sw / S * std::pow(10, -rw / 10) + 1.69 / S * std::pow(10, -3.2);
    const double rPrimo = -10 * std::log10(tau) - 2;
    const double termine = 10 * std::log10(s.ProfonditaAmbiente / 3);
    EXPECT_NEAR(f.rFacciata.valore, rPrimo, 1e-4);
    EXPECT_EQ(k.indice.valore, std::round(1.5 + rPrimo + termine));

    auto doc = office::WordDocument::open(modello("Template_calcolo_pirn.docx"));
    ASSERT_TRUE(doc);
    const auto n = ScriviRelazioneCalcolo(*doc, datiDi(s, false), messaggi());
    ASSERT_TRUE(n);
    DocxLetto x(*doc);
    const std::string testo = x.testo();
    EXPECT_NE(testo.find("ΔLfs = 1,5"), std::string::npos);
    // Components: the wall and the window to the hundredth of a m².
    const int ti = n->NumeroTabellaPercorsi; // the openings table follows the paths'
    EXPECT_EQ(x.cella(ti, 3, 4), "1,69");
    // The paths' shares add up to the wall's share of the facade.
    const int tp = ti - 1;
    const double parete = std::stod(x.cella(ti, 2, 3).replace(x.cella(ti, 2, 3).find(','), 1, "."));
    const std::string dd = x.cella(tp, 2, 7);
    EXPECT_NEAR(std::stod(std::string(dd).replace(dd.find(','), 1, ".")), parete, 0.051);
    for (int r = 3; r <= 6; ++r)
        EXPECT_EQ(x.cella(tp, r, 7), messaggi()(pirn::riga::kPercorsoEscluso).toStdString()) << r;
    // The terms under the components: R'w of the parts, -2, ΔLfs, V, its term, the result.
    const int righe = static_cast<int>(x.righe(ti).size());
    auto fmt = [](double v, int d) { return runtime::formatValue(v, d, runtime::NumberLanguage::Italian); };
    EXPECT_EQ(x.cella(ti, righe - 5, 2), fmt(rPrimo + 2, 1));
    EXPECT_EQ(x.cella(ti, righe - 4, 2), "-2,0");
    EXPECT_EQ(x.cella(ti, righe - 3, 2), "1,5");
    EXPECT_EQ(x.cella(ti, righe - 2, 2), fmt(VolumeRicevente(s), 2));
    EXPECT_EQ(x.cella(ti, righe - 1, 2), fmt(termine, 1));
    EXPECT_EQ(x.cella(ti, righe, 2), fmt(std::round(1.5 + rPrimo + termine), 0));
    // Flanking elements never chosen: no "0,0" masses nor a junction as if it were there.
    EXPECT_EQ(testo.find("Giunto rigido ad angolo"), std::string::npos);
    // The workbook's opening row: the same area.
    auto wb = foglio(s, false);
    EXPECT_DOUBLE_EQ(numeroCella(wb, "J25"), 1.69);
}

// Every flanking element left out: the result is the separating element's own Rw, and the
// Word report and the workbook say so beside the verdict, naming the elements missing.
TEST(VisteUnite, NoFlankingPathNoPassWithoutTheNote) {
    testsupport::guiApplication("test_pirn_esportazioni"); // the report draws its pictures
    StatoCalcolo s = progetto(Modo::Ambienti, Metodo::IndiceUnico);
    for (int e = ElF1; e < Eld; ++e)
        s.Elementi[static_cast<std::size_t>(e)].Valori.MassaBase = 0;
    (void)Calcolo_percorso::CalcolaDatiPercorsiAmbienti(s);
    ASSERT_TRUE(Calcolo_percorso::CalcolaRwPrimo(s, Metodo::IndiceUnico));
    const SchedaRisultati k = SchedaDi(s, Metodo::IndiceUnico);
    EXPECT_TRUE(k.lateraliNonModellati);
    EXPECT_EQ(k.elementiMancanti, (std::vector<std::string>{"F1", "F2", "F3", "F4", "f1", "f2", "f3", "f4"}));
    const QString nota =
        messaggi()(pirn::riga::kLateraliNonModellati).arg(QStringLiteral("F1, F2, F3, F4, f1, f2, f3, f4"));
    auto doc = office::WordDocument::open(modello("Template_calcolo_pirn.docx"));
    ASSERT_TRUE(doc);
    ASSERT_TRUE(ScriviRelazioneCalcolo(*doc, datiDi(s, false), messaggi()));
    const std::string testo = DocxLetto(*doc).testo();
    EXPECT_NE(testo.find(nota.toStdString()), std::string::npos);
    auto wb = foglio(s, false);
    auto v = wb.value(1, "A62");
    ASSERT_TRUE(v);
    EXPECT_EQ(v->text, nota.toStdString());
}
