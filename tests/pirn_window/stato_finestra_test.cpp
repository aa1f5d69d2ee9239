// The state side of the main window: new calculation, invalidation, the path
// list, the element of a grid cell and the clearing of an element.

#include "pirn/engine/calcolo_percorso.h"
#include "pirn/window/stato_finestra.h"
#include "righe/pirn.h"
#include "tests/pirn_engine/fixtures.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <numeric>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::engine;
using namespace pirn::window;

// Checks the functions that prepare and read the calculation state behind the main window, without
// opening a window. A test builds a StatoCalcolo, hands it to the function under test and compares
// the fields or the returned list. States come from the engine's worked example
// (fixtures::dueAmbienti), from a default object, or from pieno, which fills the fields so that
// what was emptied stands out. Texts come from messaggi, so an expected "riga 153" shows which row
// was picked. For the path list between rooms the engine runs first, CalcolaDatiPercorsiAmbienti
// and then CalcolaRwPrimo, because CompilaListaPercorsi only words the results left in the state.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
// PrintTo stands inside Qt's namespace because GoogleTest finds it by argument-dependent lookup,
// and a Qt build may wrap QString in a namespace of its own.
QT_END_NAMESPACE

namespace {

// Makes Italian the default locale for the life of the object, so that numbers turned into text
// get a decimal comma. It has to be declared before the code that formats them.
struct LocaleItaliano {
    LocaleItaliano() { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    // Goes back to the C locale, not to the one that was set before, so two guards must not be
    // nested: the end of the inner one would take Italian away from the outer.
    ~LocaleItaliano() { QLocale::setDefault(QLocale::c()); }
};

// Builds 350 texts that all differ, so a comparison fails as soon as the wrong row is used, and
// the failure message names that row.
dao::MessageTable messaggi() {
    QStringList t;
    for (int n = 1; n <= 350; ++n)
        t << QStringLiteral("riga %1").arg(n);
    return dao::MessageTable(t, 350);
}

} // namespace

// Dirties a filled state and then checks both halves of the reset: the fields that go back to
// their defaults and the few that must survive it.
TEST(NuovoCalcoloStato, DefaultsOfANewCalculation) {
    const dao::MessageTable m = messaggi();
    StatoCalcolo s = fixtures::dueAmbienti();
    // Set by hand, since no calculation runs in this test and the reset needs a result to clear.
    s.RwPrimo = 51;
    s.NumeroAperture = 3;
    s.TestiAperture[2][0] = "Finestra";
    s.SpettriAperture[5][2] = 33; // kept: the window picker owns it
    s.TabellaAperture[2][4] = 12; // column 4 kept
    s.AdattamentoC = -1;          // kept
    s.Elementi[3].NomeBase = "Muro";
    s.Elementi[3].BaseScelta = true;
    // The opposite of what is expected afterwards, so the true found below can only come from the
    // call.
    s.ProgettoSalvato = false;
    s.NomeFileCorrente = "a.pirn";
    NuovoCalcoloStato(s, m);

    EXPECT_EQ(s.ModoCalcolo, Modo::Ambienti);
    EXPECT_TRUE(s.ProgettoSalvato);
    EXPECT_EQ(s.NomeFileCorrente, "");
    EXPECT_EQ(s.RwPrimo, 0);
    EXPECT_EQ(s.NumeroAperture, 0);
    EXPECT_EQ(s.TestiAperture[2][0], "0");
    // Row 50 lies far past the three openings counted before the call: the reset covers the rows
    // not in use too, and writes "0" there, not an empty text.
    EXPECT_EQ(s.TestiAperture[50][0], "0");
    EXPECT_EQ(s.SpettriAperture[5][2], 33);
    EXPECT_EQ(s.TabellaAperture[2][4], 12);
    EXPECT_EQ(s.AdattamentoC, -1);
    EXPECT_EQ(s.Elementi[3].NomeBase, "");
    EXPECT_EQ(s.Elementi[3].Etichetta, "F3"); // the label stays
    // The label of the separating element ends in a blank, so an exact comparison with "D" would
    // fail.
    EXPECT_EQ(s.Elementi[0].Etichetta, "D ");
    EXPECT_FALSE(s.Elementi[3].BaseScelta);
    EXPECT_EQ(s.Elementi[0].Valori.MassaBase, 0);
    // Type 1 is the default junction. Its description is a message row that depends on the mode:
    // 153 here, 177 for a facade in the next test.
    for (const auto& g : s.TabellaGiunti) {
        EXPECT_EQ(g.Tipo, 1);
        EXPECT_EQ(g.Descrizione, "riga 153");
    }
    // Placeholder shares of the path chart: 99.9 in all, not zeros.
    double somma = 0;
    for (const auto& v : s.GraficoPercorsi)
        somma += v.Quota;
    // The shares are added in binary floating point, where decimals such as 99.9 are not exact,
    // hence a tolerance in place of equality.
    EXPECT_NEAR(somma, 99.9, 1e-9);
    EXPECT_EQ(s.GraficoPercorsi[11].Nome, "Fd4");
    EXPECT_EQ(s.GraficoPercorsi[11].Quota, 4);
    EXPECT_EQ(s.CategoriaEdificio, "A");
    EXPECT_EQ(s.LIMITE, 50);
    EXPECT_EQ(s.LarghezzaDivisorio, 4);
    // 2.7 has no exact binary form, so this equality needs a field of double precision; a float
    // would read back as about 2.70000005.
    EXPECT_EQ(s.AltezzaDivisorio, 2.7);
    EXPECT_EQ(s.ProfonditaAmbiente, 5);
    EXPECT_EQ(s.ImmagineFormaFacciata, "Facciata piatta.jpg");
}

// Starts from an almost empty state for each combination: mode and arrangement must survive the
// reset, and they decide the room sizes, the limit and the junction text.
TEST(NuovoCalcoloStato, RoomsAndRequirementByArrangementAndMode) {
    const dao::MessageTable m = messaggi();
    struct Caso {
        Modo modo;
        int tipologia;
        double lunghezza, larghezza, altezza;
        float limite;
        const char* requisito;
        const char* giunto;
    };
    // Arrangement 1 swaps length and height: 5 x 4 x 2.7 becomes 2.7 x 4 x 5, so the volume stays
    // 54. The requirement is a minimum for insulation and a maximum for impact sound, hence the
    // ">=" and the "<=".
    const Caso casi[] = {
        {Modo::Ambienti, 0, 5, 4, 2.7, 50, ">= 50 dB", "riga 153"},
        {Modo::Ambienti, 1, 2.7, 4, 5, 50, ">= 50 dB", "riga 153"},
        {Modo::Calpestio, 1, 2.7, 4, 5, 63, "<= 63 dB", "riga 153"},
        {Modo::Facciata, 0, 5, 4, 2.7, 40, ">= 40 dB", "riga 177"},
    };
    for (const Caso& c : casi) {
        StatoCalcolo s;
        s.ModoCalcolo = c.modo;
        s.TipologiaAmbienti = static_cast<std::uint8_t>(c.tipologia);
        // Not zero beforehand, so that the 0 checked below is the work of the call.
        s.ScostamentoPianta = 1;
        NuovoCalcoloStato(s, m);
        EXPECT_EQ(s.ModoCalcolo, c.modo);
        EXPECT_EQ(s.TipologiaAmbienti, c.tipologia);
        // The two rooms sit at indices 1 and 2 and get the same sizes.
        for (int i : {1, 2}) {
            EXPECT_EQ(s.LunghezzaAmbiente[i], c.lunghezza) << TestoModo(c.modo) << c.tipologia;
            EXPECT_EQ(s.LarghezzaAmbiente[i], c.larghezza);
            EXPECT_EQ(s.AltezzaAmbiente[i], c.altezza);
        }
        EXPECT_EQ(s.ScostamentoPianta, 0);
        EXPECT_EQ(s.LIMITE, c.limite);
        EXPECT_EQ(RequisitoCategoriaA(c.modo).testo, QString::fromLatin1(c.requisito));
        EXPECT_EQ(s.TabellaGiunti[2].Descrizione, c.giunto);
    }
}

// Invalidation is narrower than a new calculation: it clears what the engine computed, leaves the
// input and the chart shares alone, and turns the saved mark off where NuovoCalcoloStato turns it
// on.
TEST(AzzeraRisultatiStato, ClearsResultsKeepsInputAndMarksChanged) {
    StatoCalcolo s = fixtures::dueAmbienti();
    (void)Calcolo_percorso::CalcolaDatiPercorsiAmbienti(s);
    (void)Calcolo_percorso::CalcolaRwPrimo(s, Metodo::IndiceUnico);
    // Proves that there is a result to clear; without it the zeros below would also pass on a
    // state that was never calculated.
    ASSERT_EQ(s.RwPrimo, 51.0f);
    s.AdattamentoC = -1.5f;
    s.TabellaAperture[0][0] = 40;
    s.ProgettoSalvato = true;
    // A copy taken before the call, to compare the chart with afterwards.
    const auto quote = s.GraficoPercorsi;
    AzzeraRisultatiStato(s);
    EXPECT_EQ(s.RwPrimo, 0);
    EXPECT_EQ(s.SommaTau, 0);
    for (const auto& riga : s.TabellaPercorsi)
        for (double v : riga)
            EXPECT_EQ(v, 0);
    EXPECT_FALSE(s.ProgettoSalvato);
    EXPECT_EQ(s.AdattamentoC, -1.5f);
    EXPECT_EQ(s.TabellaAperture[0][0], 40);
    EXPECT_EQ(s.GraficoPercorsi[0].Quota, quote[0].Quota);
    EXPECT_EQ(s.Elementi[ElD].Valori.MassaBase, 400);

    StatoCalcolo nuovo; // nothing calculated yet: still marks the project changed
    nuovo.ProgettoSalvato = true;
    AzzeraRisultatiStato(nuovo);
    EXPECT_FALSE(nuovo.ProgettoSalvato);
}

// The window's path list is the result sheet's, written as the reports write
// it: one decimal for every dB and share, half away from zero, the rating in
// whole decibels, "-" where a term does not apply. The old list rounded half
// to even and dropped a zero decimal ("67" beside the reports' "67,0").
TEST(CompilaListaPercorsi, BetweenRoomsFromTheEngineWorkedExample) {
    LocaleItaliano it;
    StatoCalcolo s = fixtures::dueAmbienti();
    (void)Calcolo_percorso::CalcolaDatiPercorsiAmbienti(s);
    (void)Calcolo_percorso::CalcolaRwPrimo(s, Metodo::IndiceUnico);
    const ListaPercorsi l = CompilaListaPercorsi(s, messaggi());
    // The checks below address the columns by index: 1 Kij, 2 the junction term, 3 ΔRij, 4 the
    // mean of Ri and Rj, 5 Rij, 6 the share.
    EXPECT_EQ(l.intestazioni,
              (QStringList{"Percorso", "Kij [dB]", "10 lg(S/l0 lf) [dB]", QString::fromUtf8("ΔRij [dB]"),
                           "(Ri+Rj)/2 [dB]", "Rij [dB]", "%"}));
    // One width and one alignment flag per heading, so the three lists have to grow together.
    EXPECT_EQ(l.larghezze, (QVector<int>{750, 640, 640, 640, 640, 640, 640}));
    EXPECT_EQ(l.centrate, (QVector<bool>{false, true, true, true, true, true, true}));
    // Thirteen paths and the rating. Row 0 is Dd, rows 1 to 4 are Df1 to Df4, then Fd and Ff
    // alternate by junction, from Fd1 in row 5 to Ff4 in row 12; row 13 is R'w.
    ASSERT_EQ(l.righe.size(), 14);
    // Hand values of the engine's worked example: Rij of Df1 62.754861,
    // Ff2 63.761020, Fd3 67.032807, Ff4 67.024469; Dd share 43.238292 %; R'w 51.
    EXPECT_EQ(l.righe[1][0], "Df1");
    EXPECT_EQ(l.righe[1][5], "62,8");
    EXPECT_EQ(l.righe[8][0], "Ff2");
    EXPECT_EQ(l.righe[8][5], "63,8");
    EXPECT_EQ(l.righe[9][5], "67,0");
    EXPECT_EQ(l.righe[12][5], "67,0");
    // Dd crosses no junction: no Kij nor junction term, never a 0 for them.
    EXPECT_EQ(l.righe[0][0], "Dd");
    EXPECT_EQ(l.righe[0][1], "-");
    EXPECT_EQ(l.righe[0][2], "-");
    EXPECT_EQ(l.righe[0][6], "43,2");
    // The rating borrows the Rij column. Its other cells are empty and not "-", which is kept for
    // terms that do not apply to a path.
    EXPECT_EQ(l.righe[13], (QStringList{"R'w", "", "", "", "", "51", ""}));
    // Under English the same numbers with a point.
    const dao::MessageTable en(QStringList{}, 600, QStringLiteral("English"));
    // The Italian default locale is still in force here, so the point follows from the language of
    // the message table. The table has no texts, which does not matter to a cell that holds a
    // number.
    EXPECT_EQ(CompilaListaPercorsi(s, en).righe[1][5], "62.8");
}

// F3 left out (tests/reference/pirn_missing_flank.py): the list shows Df3 as the engine
// computes it from D and f3, Kij 8.719170, Rij 67.032807, 2.86 % of the energy of R'
// 51.600713 -> 52; Fd3 and Ff3 are shown left out, with no number, where the old list
// showed rows of 0.
TEST(CompilaListaPercorsi, TheKeptPathOfAJunctionWithAnElementLeftOut) {
    LocaleItaliano it;
    const dao::MessageTable m = messaggi();
    StatoCalcolo s = fixtures::dueAmbienti();
    // A base mass of 0 marks an element as not chosen. Fd3 and Ff3 start in F3 and drop out; Df3
    // runs from D to f3 and can still be computed.
    s.Elementi[3].Valori.MassaBase = 0;
    (void)Calcolo_percorso::CalcolaDatiPercorsiAmbienti(s);
    (void)Calcolo_percorso::CalcolaRwPrimo(s, Metodo::IndiceUnico);
    const ListaPercorsi l = CompilaListaPercorsi(s, m);
    // Paths left out keep their rows, so the row indices are the same as in the full list.
    ASSERT_EQ(l.righe.size(), 14);
    EXPECT_EQ(l.righe[3][0], "Df3");
    EXPECT_EQ(l.righe[3][1], "8,7");
    EXPECT_EQ(l.righe[3][3], "0,0");
    EXPECT_EQ(l.righe[3][4], "54,0");
    // The parts add up: a mean of 54.0, ΔRij 0, Kij 8.719170 and a junction term of about 4.31
    // (column 2, not compared) give 67.032807.
    EXPECT_EQ(l.righe[3][5], "67,0");
    EXPECT_EQ(l.righe[3][6], "2,9");
    for (int r : {9, 10}) {
        // Columns 1 to 5, from Kij to Rij; the notice that the path is left out takes the place of
        // the share.
        EXPECT_EQ(l.righe[r].mid(1, 5), (QStringList{"-", "-", "-", "-", "-"})) << r;
        EXPECT_EQ(l.righe[r][6], m(pirn::riga::kPercorsoEscluso)) << r;
    }
    EXPECT_EQ(l.righe[13][5], "52");
}

TEST(CompilaListaPercorsi, FacadeLinesAndOtherModes) {
    LocaleItaliano it;
    const dao::MessageTable m = messaggi();
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Facciata;
    // Row 0 is the wall: R, area, an entry the list does not show, energy share, area share. The
    // list puts the energy share before the area. 45.25 and 38.75 are exact in binary, hence true
    // ties, but only the first tells the roundings apart: half to even would give 45,2.
    s.TabellaAperture[0] = {45.25, 10.8, 0, 38.75, 80};
    ListaPercorsi l = CompilaListaPercorsi(s, m);
    EXPECT_EQ(l.intestazioni, (QStringList{"riga 286", "R [dB]", "%", "riga 287", "riga 288"}));
    EXPECT_EQ(l.larghezze, (QVector<int>{1000, 900, 900, 900, 900}));
    ASSERT_EQ(l.righe.size(), 1);
    // Half away from zero, one decimal, the area to the hundredth as the reports print it.
    EXPECT_EQ(l.righe[0], (QStringList{"riga 289", "45,3", "38,8", "10,80", "80,0"}));

    // The largest number of openings: the wall and 50 openings make 51 rows, and an opening is
    // named by a message row followed by its number.
    s.NumeroAperture = 50;
    l = CompilaListaPercorsi(s, m);
    ASSERT_EQ(l.righe.size(), 51);
    EXPECT_EQ(l.righe[50][0], "riga 290 50");
    s.NumeroAperture = 300; // a damaged count never reads past the table
    EXPECT_EQ(CompilaListaPercorsi(s, m).righe.size(), 51);
    // A negative count is taken as no openings, and the wall keeps its row.
    s.NumeroAperture = -4;
    EXPECT_EQ(CompilaListaPercorsi(s, m).righe.size(), 1);

    s.ModoCalcolo = Modo::Calpestio;
    l = CompilaListaPercorsi(s, m);
    EXPECT_TRUE(l.intestazioni.isEmpty());
    EXPECT_TRUE(l.righe.isEmpty());
}

// Goes from a grid cell to its caption and kind, and from the caption to the element's key. Since
// ChiaveDaCaption reads the key out of the text, the captions are more than wording: one changed
// on one side only would lose its element.
TEST(CaptionCellaCancella, CaptionOfEveryCellByModeAndArrangement) {
    struct Caso {
        Modo modo;
        int tipologia, colonna, riga;
        const char* caption;
        Selezione tipo;
        const char* chiave;
    };
    // Row 1 is the separating element and rows 2 to 5 are the flanking ones. Between rooms,
    // columns 1 and 2 are the source side and 4 and 5 the receiving side; the other modes use
    // columns 1 and 2 for the receiving room. With arrangement 0 the third and fourth flanking
    // elements are floor and ceiling, with arrangement 1 they are walls. Row 6 exists under impact
    // only, and only for its layers.
    const Caso casi[] = {
        {Modo::Ambienti, 0, 1, 1, "Elemento divisorio", Selezione::MatBase, "D"},
        {Modo::Ambienti, 0, 2, 1, "Elemento divisorio", Selezione::StratiAdd, "D"},
        {Modo::Ambienti, 0, 1, 2, "Elemento laterale F1, camera emittente", Selezione::MatBase, "F1"},
        {Modo::Ambienti, 0, 2, 3, "Elemento laterale F2, camera emittente", Selezione::StratiAdd, "F2"},
        {Modo::Ambienti, 0, 1, 4, "Pavimento, camera emittente", Selezione::MatBase, "F3"},
        {Modo::Ambienti, 0, 1, 5, "Solaio, camera emittente", Selezione::MatBase, "F4"},
        {Modo::Ambienti, 1, 1, 4, "Elemento laterale F3, camera emittente", Selezione::MatBase, "F3"},
        {Modo::Ambienti, 1, 2, 5, "Elemento laterale F4, camera emittente", Selezione::StratiAdd, "F4"},
        {Modo::Ambienti, 0, 4, 2, "Elemento laterale f1, camera ricevente", Selezione::MatBase, "f1"},
        {Modo::Ambienti, 0, 4, 4, "Pavimento, camera ricevente", Selezione::MatBase, "f3"},
        {Modo::Ambienti, 0, 5, 5, "Solaio, camera ricevente", Selezione::StratiAdd, "f4"},
        {Modo::Ambienti, 1, 4, 4, "Elemento laterale f3, camera ricevente", Selezione::MatBase, "f3"},
        {Modo::Ambienti, 1, 5, 5, "Elemento laterale f4, camera ricevente", Selezione::StratiAdd, "f4"},
        {Modo::Ambienti, 0, 5, 1, "Elemento divisorio ric", Selezione::StratiAdd, "d"},
        {Modo::Facciata, 0, 1, 2, "Elemento laterale f1, camera ricevente", Selezione::MatBase, "f1"},
        {Modo::Facciata, 0, 2, 4, "Pavimento, camera ricevente", Selezione::StratiAdd, "f3"},
        {Modo::Facciata, 0, 1, 5, "Solaio, camera ricevente", Selezione::MatBase, "f4"},
        {Modo::Calpestio, 1, 1, 4, "Elemento laterale f3, camera ricevente", Selezione::MatBase, "f3"},
        {Modo::Calpestio, 1, 2, 6, "Elemento divisorio ric", Selezione::StratiAdd, "dr"},
        // No element: nothing asked, nothing done.
        {Modo::Ambienti, 0, 0, 1, "", Selezione::Nessuna, ""},
        {Modo::Ambienti, 0, 3, 2, "", Selezione::Nessuna, ""},
        {Modo::Ambienti, 0, 4, 1, "", Selezione::Nessuna, ""},
        {Modo::Ambienti, 0, 1, 6, "", Selezione::Nessuna, ""},
        {Modo::Facciata, 0, 4, 2, "", Selezione::Nessuna, ""},
        {Modo::Calpestio, 1, 5, 2, "", Selezione::Nessuna, ""},
        {Modo::Calpestio, 1, 1, 6, "", Selezione::Nessuna, ""},
    };
    for (const Caso& c : casi) {
        const CellaElemento e = CaptionCellaCancella(c.modo, c.tipologia, c.colonna, c.riga);
        EXPECT_EQ(e.caption, QString::fromLatin1(c.caption))
            << TestoModo(c.modo) << c.tipologia << c.colonna << c.riga;
        EXPECT_EQ(e.tipo, c.tipo) << TestoModo(c.modo) << c.colonna << c.riga;
        EXPECT_EQ(ChiaveDaCaption(e.caption, c.modo), QString::fromLatin1(c.chiave));
    }
}

TEST(CampiCancellazione, FieldsWrittenByModeKindAndKey) {
    using M = std::map<QString, QVariant>;
    // The case of the key picks the side: "F2" empties the source column and "f2" the receiving
    // one. Both share one database row, so the field name is what keeps them apart.
    EXPECT_EQ(CampiCancellazione(Modo::Ambienti, Selezione::MatBase, "F2"), (M{{"Camera emittente", ""}}));
    EXPECT_EQ(CampiCancellazione(Modo::Ambienti, Selezione::MatBase, "f2"), (M{{"Camera ricevente", ""}}));
    EXPECT_EQ(CampiCancellazione(Modo::Ambienti, Selezione::StratiAdd, "D"),
              (M{{"Strati addizionali emitt", ""}}));
    EXPECT_EQ(CampiCancellazione(Modo::Ambienti, Selezione::StratiAdd, "d"),
              (M{{"Strati addizionali ric", ""}}));
    // In the facade table Rwi depends on base and layers alike, so clearing either one sets it to
    // 0 as well.
    EXPECT_EQ(CampiCancellazione(Modo::Facciata, Selezione::MatBase, "f1"),
              (M{{"Camera ricevente", ""}, {"Rwi", 0}}));
    EXPECT_EQ(CampiCancellazione(Modo::Facciata, Selezione::StratiAdd, "D"),
              (M{{"Strati addizionali", ""}, {"Rwi", 0}}));
    // Lni belongs to the floor alone: clearing the base of a flanking element, as in the next
    // check, resets only its mass.
    EXPECT_EQ(CampiCancellazione(Modo::Calpestio, Selezione::MatBase, "D"),
              (M{{"Camera ricevente", ""}, {"m' (kg/m²)", 0}, {"Lni (dB)", 0}}));
    EXPECT_EQ(CampiCancellazione(Modo::Calpestio, Selezione::MatBase, "f3"),
              (M{{"Camera ricevente", ""}, {"m' (kg/m²)", 0}}));
    EXPECT_EQ(CampiCancellazione(Modo::Calpestio, Selezione::StratiAdd, "dr"),
              (M{{"Strati addizionali", ""}}));
}

namespace {

// Returns a state with a mark in each part that a clearing may touch: 7 for the quantities, "x"
// for the texts, true for the flags, and a different number for each kind of spectrum. A value
// still equal to its mark was left alone.
StatoCalcolo pieno(Modo modo) {
    StatoCalcolo s;
    s.ModoCalcolo = modo;
    for (int e = 0; e < kElementi; ++e) {
        for (int q = 0; q < kGrandezze; ++q)
            s.Elementi[e].Valori[q] = 7;
        auto& el = s.Elementi[e];
        el.NomeBase = el.NomeStrato = el.InfoBase = el.InfoStrato = "x";
        el.BaseScelta = el.BaseConSpettro = el.StratoScelto = el.StratoConSpettro = true;
    }
    for (auto& el : s.Elementi) {
        el.SpettroR.fill(30);
        el.SpettroDeltaR.fill(5);
    }
    // The floor's Ln and the covering's ΔL belong to the state itself, not to an element.
    s.SpettroLn.fill(60);
    s.SpettroDeltaL.fill(20);
    return s;
}

// True only when mass, Rw, name and choice flag are all empty. It does not look at the spectrum or
// the critical frequency, which the tests check apart, and a false result means only that at least
// one of the four is left.
bool baseVuota(const StatoCalcolo& s, int e) {
    return s.Elementi[e].Valori.MassaBase == 0 && s.Elementi[e].Valori.RwBase == 0 &&
           s.Elementi[e].NomeBase.empty() && !s.Elementi[e].BaseScelta;
}
bool stratoVuoto(const StatoCalcolo& s, int e) {
    return s.Elementi[e].Valori.DeltaRwStrato == 0 && s.Elementi[e].NomeStrato.empty() &&
           !s.Elementi[e].StratoScelto;
}

} // namespace

// Indices used below: 0 is D, 1 to 4 are F1 to F4, 5 to 8 are f1 to f4, 9 is d. How far a clearing
// spreads to the twin on the other side depends on the mode, so the blocks compare modes or call
// after call on one state.
TEST(SvuotaElementoStato, WhatEachModeEmpties) {
    {
        // The layer of the separating element: "fac" also empties d, "amb" does not.
        StatoCalcolo fac = pieno(Modo::Facciata), amb = pieno(Modo::Ambienti);
        SvuotaElementoStato(fac, "D", Selezione::StratiAdd);
        SvuotaElementoStato(amb, "D", Selezione::StratiAdd);
        EXPECT_TRUE(stratoVuoto(fac, 0));
        EXPECT_TRUE(stratoVuoto(fac, 9));
        EXPECT_EQ(fac.Elementi[ElD].SpettroDeltaR[10], 0);
        EXPECT_EQ(fac.Elementi[Eld].SpettroDeltaR[10], 0);
        EXPECT_TRUE(stratoVuoto(amb, 0));
        EXPECT_FALSE(stratoVuoto(amb, 9));
        EXPECT_EQ(amb.Elementi[Eld].SpettroDeltaR[10], 5);
        EXPECT_TRUE(baseVuota(amb, 0) == false);
    }
    {
        // Base of f2: "cal" keeps F2's critical frequency, loss factor and R(f); "fac" empties them.
        StatoCalcolo cal = pieno(Modo::Calpestio), fac = pieno(Modo::Facciata);
        SvuotaElementoStato(cal, "f2", Selezione::MatBase);
        SvuotaElementoStato(fac, "f2", Selezione::MatBase);
        EXPECT_TRUE(baseVuota(cal, 6));
        // F2 is emptied along with f2, at least in its mass, which is what makes the engine treat
        // it as not chosen.
        EXPECT_EQ(cal.Elementi[2].Valori.MassaBase, 0);
        EXPECT_EQ(cal.Elementi[2].Valori.FrequenzaCritica, 7);
        EXPECT_EQ(cal.Elementi[2].Valori.FattorePerdita, 7);
        EXPECT_EQ(cal.Elementi[2].SpettroR[4], 30);
        // Elf1 is f1, so adding 1 gives f2, index 6.
        EXPECT_EQ(cal.Elementi[Elf1 + 1].SpettroR[4], 0);
        EXPECT_TRUE(baseVuota(fac, 6));
        EXPECT_TRUE(baseVuota(fac, 2));
        EXPECT_EQ(fac.Elementi[2].Valori.FrequenzaCritica, 0);
        EXPECT_EQ(fac.Elementi[2].SpettroR[4], 0);
    }
    {
        // The source-room element of "amb" is not its receiving twin: keys keep their case.
        StatoCalcolo s = pieno(Modo::Ambienti);
        SvuotaElementoStato(s, "F3", Selezione::MatBase);
        EXPECT_TRUE(baseVuota(s, 3));
        EXPECT_FALSE(baseVuota(s, 7));
        EXPECT_EQ(s.Elementi[3].SpettroR[0], 0);
        EXPECT_EQ(s.Elementi[Elf1 + 2].SpettroR[0], 30);
        // Unlike its layer, the base of D is shared with d between rooms: the spectrum and the
        // base flags of d go too.
        SvuotaElementoStato(s, "D", Selezione::MatBase);
        EXPECT_TRUE(baseVuota(s, 0));
        EXPECT_EQ(s.Elementi[ElD].SpettroR[0], 0);
        EXPECT_EQ(s.Elementi[Eld].SpettroR[0], 0);
        EXPECT_FALSE(s.Elementi[9].BaseScelta);
        EXPECT_FALSE(s.Elementi[9].BaseConSpettro);
    }
    {
        // In this mode the base of "D" stands for the floor's Ln and its layer for the covering's
        // ΔL, while the layer under the floor has its own key, "dr", and lands in element 9.
        StatoCalcolo s = pieno(Modo::Calpestio);
        SvuotaElementoStato(s, "D", Selezione::MatBase);
        EXPECT_EQ(s.SpettroLn[3], 0);
        SvuotaElementoStato(s, "D", Selezione::StratiAdd);
        EXPECT_EQ(s.SpettroDeltaL[3], 0);
        SvuotaElementoStato(s, "dr", Selezione::StratiAdd);
        EXPECT_TRUE(stratoVuoto(s, 9));
        EXPECT_EQ(s.Elementi[Eld].SpettroDeltaR[3], 0);
        SvuotaElementoStato(s, "f4", Selezione::StratiAdd);
        EXPECT_TRUE(stratoVuoto(s, 8));
        // The layer of f4 takes that of F4, index 4, with it.
        EXPECT_TRUE(stratoVuoto(s, 4));
    }
}

// The check made before a calculation in bands: whatever is chosen must also have its spectrum.
// Changing one flag at a time shows which condition turns the answer.
TEST(InputBandeIncompleto, ChosenElementsAndOpeningsWithoutSpectrum) {
    StatoCalcolo s;
    EXPECT_FALSE(InputBandeIncompleto(s));
    s.Elementi[3].BaseScelta = s.Elementi[3].BaseConSpettro = true;
    s.Elementi[3].StratoScelto = s.Elementi[3].StratoConSpettro = false;
    EXPECT_FALSE(InputBandeIncompleto(s));
    s.Elementi[3].StratoScelto = true; // a layer without its spectrum
    EXPECT_TRUE(InputBandeIncompleto(s));
    s.Elementi[3].StratoConSpettro = true;
    s.ModoCalcolo = Modo::Facciata;
    // Openings count from 1, so this covers entries 1 and 2. The first flag of a pair means
    // chosen, the second that a spectrum is there.
    s.NumeroAperture = 2;
    s.FlagAperture[3] = {true, false}; // beyond NumeroAperture: not looked at
    EXPECT_FALSE(InputBandeIncompleto(s));
    s.FlagAperture[2] = {true, false};
    EXPECT_TRUE(InputBandeIncompleto(s));
    s.ModoCalcolo = Modo::Ambienti; // openings count only for the facade
    EXPECT_FALSE(InputBandeIncompleto(s));
}

TEST(TestoDomandaSalvataggio, RowsJoinedByCrLf) {
    // Four rows and three separators: nothing follows the last row.
    EXPECT_EQ(TestoDomandaSalvataggio(messaggi()), "riga 44\r\nriga 45\r\nriga 46\r\nriga 47");
}
