// A flanking element left out (F3, the source room's floor): the kept path Df3 is
// computed from D and f3 by both methods, and the Word report's path table, the
// path spectra and the exchange file carry the same values as the engine.
#include "lettura_docx.h"
#include "progetti.h"

#include "pirn/engine/fileprogettopirn.h"
#include "pirn/engine/filerisultaticalcolo.h"
#include "pirn/reports/esportazioni/relazione_calcolo.h"
#include "platform/runtime/numbers.h"
#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

#include <algorithm>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::esportazioni;
using namespace esporttest;

namespace {

// The fixture project with the rooms of tests/reference/pirn_missing_flank.py: a 4 x 2.7 m
// wall of 400 kg/m², Rw 55; side walls 150 kg/m², Rw 45 on T junctions of 2.7 m; floor and
// ceiling 350 kg/m², Rw 53 on cross junctions of 4 m; F3 left out. Flat band spectra.
StatoCalcolo senzaF3(Metodo metodo) {
    StatoCalcolo s = progetto(Modo::Ambienti, metodo);
    s.AreaDivisorio = 10.8;
    s.LunghezzeGiunti = {2.7, 2.7, 4, 4};
    auto& E = s.Elementi;
    for (auto& el : E)
        el.Valori = {};
    E[ElD].Valori.MassaBase = 400;
    E[ElD].Valori.RwBase = 55;
    for (int k = 1; k <= 4; ++k) {
        for (int e : {k, k + 4}) {
            E[e].Valori.MassaBase = k <= 2 ? 150 : 350;
            E[e].Valori.RwBase = k <= 2 ? 45 : 53;
        }
        s.TabellaGiunti[k - 1].Tipo = k <= 2 ? 2 : 1;
    }
    E[3].Valori.MassaBase = 0;
    for (int b = 0; b < kBande; ++b) {
        for (auto& el : s.Elementi)
            el.SpettroR[b] = el.SpettroDeltaR[b] = 0;
        s.Elementi[ElD].SpettroR[b] = s.Elementi[Eld].SpettroR[b] = 55;
        for (int k = 1; k <= 4; ++k)
            s.Elementi[k].SpettroR[b] = s.Elementi[ElementoRicevente(k)].SpettroR[b] = k <= 2 ? 45.0f : 53.0f;
        s.Elementi[3].SpettroR[b] = 0;
    }
    s.TabellaPercorsi = {};
    (void)Calcolo_percorso::CalcolaDatiPercorsiAmbienti(s);
    EXPECT_TRUE(Calcolo_percorso::CalcolaRwPrimo(s, metodo).has_value());
    return s;
}

std::string valoreDopo(const std::vector<std::string>& righe, const std::string& chiave) {
    const auto it = std::find(righe.begin(), righe.end(), chiave);
    return it == righe.end() || it + 1 == righe.end() ? std::string("<none>") : *(it + 1);
}

} // namespace

// Single number: Df3 = (55 + 53)/2 + Kij + 10 lg(10.8/4) with Kij = 8.7 + 5.7 lg²(400/350) =
// 8.719170 (m'mean 350, the mass of f3 alone), Rij 67.0328 dB; Fd3 and Ff3 left out; R'w 51.6007
// -> 52. The old rule printed Kij 0.0 and Rij 58.3 for Df3, and R'w 51.
TEST(PercorsoEscluso, TheWordReportAndTheExchangeFileShowTheKeptPathAsComputed) {
    testsupport::guiApplication("test_pirn_esportazioni"); // the report draws its pictures
    const StatoCalcolo s = senzaF3(Metodo::IndiceUnico);
    EXPECT_EQ(s.RwPrimo, 52);
    auto doc = office::WordDocument::open(modello("Template_calcolo_pirn.docx"));
    ASSERT_TRUE(doc);
    DatiEsportazione d;
    d.st = &s;
    d.frequenza = false;
    d.lingua = runtime::NumberLanguage::Italian;
    d.cartellaProgramma = qEnvironmentVariable("SUITE_BIN_DIR");
    const auto n = ScriviRelazioneCalcolo(*doc, d, messaggi());
    ASSERT_TRUE(n) << n.error().testo.toStdString();
    ASSERT_TRUE(n->TabellaPercorsiPresente);
    DocxLetto x(*doc);
    // Path p on row p + 2 (Dd, Df1..Df4, then Fd1, Ff1, ...); columns Kij, 10 lg(S/l), ΔRij, Ri, Rij, %.
    const int t = n->NumeroTabellaPercorsi;
    EXPECT_EQ(x.cella(t, 2 + 3, 2), "8,7");     // Df3 Kij
    EXPECT_EQ(x.cella(t, 2 + 3, 6), "67,0");    // Df3 Rij
    EXPECT_EQ(x.cella(t, 2 + 9, 6), "-");       // Fd3 left out: no Rij, and said so
    EXPECT_EQ(x.cella(t, 2 + 9, 7), "escluso"); // not "0,0" as if computed
    EXPECT_EQ(x.cella(t, 2 + 11, 2), "8,7");    // Fd4 of the complete junction 4
    const auto righe = RigheFileCalcolo(s, false);
    EXPECT_EQ(valoreDopo(righe, "Rw"), RigaNumero("52"));
}

// Band method, flat spectra: R'(f) = 51.6007 dB in every band, rated 52; the path spectrum of
// the Df group holds Df1, Df2 at 62.7549 and Df3, Df4 at 67.0328 dB: -10 lg Σ τ = 58.3665 dB
// (55.6335 with Df3 at 58.3136 under the old rule); the Fd group without Fd3 59.0011 dB.
TEST(PercorsoEscluso, BandRunPathSpectraAndExchangeFileAgree) {
    const StatoCalcolo s = senzaF3(Metodo::Frequenza);
    EXPECT_EQ(s.RwPrimo, 52);
    for (int b : {0, 10, 20}) {
        EXPECT_NEAR(s.SpettroRisultato[b], 51.600713, 1e-4) << b;
        EXPECT_NEAR(s.SpettroDf[b], 58.366506, 1e-4) << b;
        EXPECT_NEAR(s.SpettroFd[b], 59.001103, 1e-4) << b;
    }
    const auto righe = RigheFileCalcolo(s, true);
    EXPECT_EQ(valoreDopo(righe, "Rw"), RigaNumero("52"));
    EXPECT_EQ(valoreDopo(righe, "Rwi10"),
              RigaNumero(runtime::singleToText(s.SpettroRisultato[10], runtime::NumberLocale::file())));
}
