// The engine's outcomes worded from the shipped message table of Pirn.

#include "common/errore_calcolo.h"
#include "pirn/window/testi_calcolo.h"
#include "tests/pirn_engine/fixtures.h"

#include <gtest/gtest.h>

using namespace pirn::engine;
using namespace pirn::window;
using ZumaroCommonModule::TestoErrore;

// Checks the sentences the user reads when the engine leaves paths out or refuses a run. The texts
// come from the shipped database through tabella, so the tests need SUITE_DATA_DIR and fail if a
// row is reworded. TestoPercorsiEsclusi words the outcome of CalcolaDatiPercorsiAmbienti;
// TestoErrore words an acoustics::Errore, made by rifiuto or returned by CalcolaRwPrimo.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

dao::MessageTable tabella(const char* lingua) {
    const auto t =
        dao::loadMessages(qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db"),
                          QStringLiteral("PIRN"), QString::fromLatin1(lingua));
    // EXPECT and not ASSERT, which cannot be used in a function that returns a value. If loading
    // fails, the empty table returned below lets the test go on to failed comparisons and avoids
    // reading an empty optional.
    EXPECT_TRUE(t.has_value());
    return t ? *t : dao::MessageTable();
}

// A refused run as the engine reports it: the row and what %1, %2, ... stand for.
acoustics::Errore rifiuto(int riga, std::vector<std::string> valori = {}) {
    return acoustics::Errore(riga, acoustics::Errore::Icona::Esclamazione, {}, {},
                             acoustics::Errore::Causa::DatoNonValido, std::move(valori));
}

} // namespace

// Seven paths drop out for three reasons: without f2 go Df2 and Ff2, without F3 go Fd3 and Ff3,
// and junction 4 without a type stops the three that cross it, Df4, Fd4 and Ff4.
TEST(TestoPercorsiEsclusi, NamesThePathsTheMissingElementsAndTheJunctionsWithoutType) {
    const dao::MessageTable it = tabella("Italiano");
    StatoCalcolo s = fixtures::dueAmbienti();
    s.Elementi[6].Valori.MassaBase = 0; // f2
    s.Elementi[3].Valori.MassaBase = 0; // F3
    // Junctions are stored from 0 and named from 1: index 3 is "4" in the text.
    s.TabellaGiunti[3].Tipo = 0;
    const EsitoDatiPercorsi esito = Calcolo_percorso::CalcolaDatiPercorsiAmbienti(s);
    EXPECT_EQ(TestoPercorsiEsclusi(esito, it),
              QStringLiteral("Percorsi esclusi dal calcolo: Df2, Df4, Ff2, Fd3, Ff3, Fd4, Ff4.\n"
                             "Elementi laterali non scelti: f2, F3.\n"
                             "Giunti senza tipo: 4."));
    // Only the first line is compared; section cuts the text at the line breaks.
    EXPECT_EQ(TestoPercorsiEsclusi(esito, tabella("English")).section(QLatin1Char('\n'), 0, 0),
              QStringLiteral("Paths left out of the calculation: Df2, Df4, Ff2, Fd3, Ff3, Fd4, Ff4."));
    // With nothing left out the text is empty, not a heading without names.
    EXPECT_EQ(TestoPercorsiEsclusi(EsitoDatiPercorsi{}, it), QString());
    // Impact sound takes no path through the source room's flanking elements.
    EXPECT_EQ(TestoPercorsiEsclusi(esito, it, true),
              QStringLiteral("Percorsi esclusi dal calcolo: Df2, Df4.\n"
                             "Elementi laterali non scelti: f2.\n"
                             "Giunti senza tipo: 4."));
}

TEST(TestoRifiuto, EveryKindOfRefusal) {
    const dao::MessageTable it = tabella("Italiano");
    struct Caso {
        acoustics::Errore esito;
        const char* atteso;
    };
    // The values fill the sentence in order: element or opening, then band. A missing ΔR(f) names
    // only the element, and an Errore made by default, which is no refusal, gives an empty text.
    const Caso casi[] = {
        {rifiuto(RigaSpettroR, {"f3", "125"}), "Calcolo in frequenza non eseguito: manca lo spettro R(f) di "
                                               "f3 a 125 Hz (servono i valori da 100 Hz a "
                                               "3150 Hz)."},
        {rifiuto(RigaSpettroRApertura, {"2", "800"}), "Calcolo in frequenza non eseguito: manca lo spettro "
                                                      "R(f) dell'apertura 2 a 800 Hz (servono i valori da "
                                                      "100 Hz a 3150 Hz)."},
        {rifiuto(RigaSpettroLn, {"100"}), "Calcolo in frequenza non eseguito: manca lo spettro Ln(f) del "
                                          "solaio a 100 Hz (servono i valori da 100 "
                                          "Hz a 3150 Hz)."},
        {rifiuto(RigaSpettroDeltaR, {"d"}),
         "Calcolo in frequenza non eseguito: lo strato aggiuntivo di d ha un ΔRw ma nessuno spettro ΔR(f)."},
        {rifiuto(RigaSpettroDeltaL),
         "Calcolo in frequenza non eseguito: il rivestimento del solaio ha un ΔLw ma nessuno spettro ΔL(f)."},
        {rifiuto(RigaNumeroAperture),
         "Calcolo non eseguito: il numero di aperture deve essere compreso tra 0 e 50."},
        {rifiuto(RigaProfonditaAmbiente),
         "Calcolo non eseguito: la profondità dell'ambiente ricevente deve essere maggiore di 0."},
        {acoustics::Errore{}, ""},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(TestoErrore(c.esito, it), QString::fromUtf8(c.atteso));
}

// A refusal that the engine really returns, worded in English.
TEST(TestoRifiuto, EngineRefusalInEnglish) {
    StatoCalcolo s = fixtures::dueAmbienti();
    fixtures::spettriPiatti(s);
    // A ΔRw with no ΔR(f) beside it is what the band method refuses; the flat spectra set above
    // keep a missing R(f) from being reported instead.
    s.Elementi[ElD].Valori.DeltaRwStrato = 6;
    (void)Calcolo_percorso::CalcolaDatiPercorsiAmbienti(s);
    const RisultatoCalcolo e = Calcolo_percorso::CalcolaRwPrimo(s, Metodo::Frequenza);
    // The error below can be read only if there is no value, so the test has to stop here
    // otherwise.
    ASSERT_FALSE(e.has_value());
    EXPECT_EQ(
        TestoErrore(e.error(), tabella("English")),
        QString::fromUtf8("Frequency calculation not run: the additional layer of D has a ΔRw but no ΔR(f) "
                          "spectrum."));
}
