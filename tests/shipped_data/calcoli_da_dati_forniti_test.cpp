// Calculations a new user can run with nothing but the shipped data: an impact
// calculation with a shipped floating screed. The shipped windows are held
// against the published laboratory values they cite.

#include "pirn/engine/calcolo_percorso.h"
#include "pirn/window/database_elementi.h"
#include "pirn/window/scelta_elementi.h"
#include "platform/dao/dao.h"

#include <QtCore/QRegularExpression>

#include <cmath>
#include <gtest/gtest.h>

using namespace pirn::engine;
using namespace pirn::window;
using namespace Calcolo_percorso;

namespace {

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

QString elementi(const char* relativo) {
    return qEnvironmentVariable("SUITE_DATA_DIR") + s("/Databases/Database/") + s(relativo);
}

const QString kVetrate = elementi("Infissi/ZUMAROpro - Vetrate calcolate.db");
const QString kMassetti =
    elementi("Strati aggiuntivi orizzontali (DLw)/ZUMAROpro - Massetti galleggianti calcolati.db");

Record record(const QString& file, const QString& tabella, const QString& nome) {
    const auto r = RecordPerNome(file, tabella, nome);
    EXPECT_TRUE(r.has_value()) << nome.toStdString();
    return r.value_or(Record{});
}

// Every calculated window says so, names its model and stands within 3 dB of
// the laboratory value it cites. The glazing relations rate 4-20-4 at
// 12 lg 20 + 17 = 32.6 dB, 6-16-6 at 34.7 dB and 10-20-6 at 36.2 dB; the
// cited measurements are 30, 32 and 37 dB.
TEST(VetrateCalcolate, SayTheyAreCalculatedAndAgreeWithPublishedValues) {
    const QStringList nomi = NomiRecord(kVetrate, s("ZUMAROpro - Vetrate calcolate"));
    for (const char* atteso :
         {"Vetro float 4 mm", "Vetro float 6 mm", "Vetro float 8 mm", "Vetro float 10 mm",
          "Vetro stratificato", "Vetrocamera 4-12-4", "Vetrocamera 4-16-4", "Vetrocamera 6-16-4",
          "Vetrocamera 8-16-4", "Vetrocamera 10-12-6"})
        EXPECT_EQ(nomi.filter(s(atteso)).size(), 1) << atteso;
    int confronti = 0;
    const QRegularExpression pubblicato(s("Rw ([0-9.]+) dB \\((.+)\\)"));
    for (const QString& nome : nomi) {
        const Record r = record(kVetrate, s("ZUMAROpro - Vetrate calcolate"), nome);
        const auto campo = CampiDi(r);
        EXPECT_EQ(campo(s("Certificato")).toString(), s("calcolato")) << nome.toStdString();
        EXPECT_TRUE(campo(s("Ente di prova")).toString().startsWith(s("Calcolo ZUMAROpro Vorn: ")));
        EXPECT_TRUE(campo(s("Descrizione")).toString().contains(s("non misurati")));
        const double Rw = campo(s("Rw (dB)")).toDouble();
        // Single panes 4..10 mm and double glazing 4-12-4..10-20-6: 29-37 dB is the
        // span of glazing without acoustic interlayers.
        EXPECT_GE(Rw, 28) << nome.toStdString();
        EXPECT_LE(Rw, 38) << nome.toStdString();
        const auto m = pubblicato.match(campo(s("Informazione addizionale")).toString());
        if (m.hasMatch()) {
            ++confronti;
            EXPECT_NEAR(Rw, m.captured(1).toDouble(), 3.0) << nome.toStdString();
            EXPECT_FALSE(m.captured(2).isEmpty());
        }
        for (int b = 0; b < kBande; ++b)
            EXPECT_FALSE(campo(CampoBanda(s("R - "), b)).isNull()) << nome.toStdString() << " band " << b;
    }
    EXPECT_GE(confronti, 3);
}

// The shipped bare 200 mm concrete floor with a shipped 50 mm screed on
// elastified EPS 20 mm: by the single-number method of EN 12354-2,
// L'n,w = Ln,w,eq - ΔLw + K, with K 0..3 dB for flanking walls lighter than
// the floor. The screed's ΔLw is 18 + 15 lg(m'/s') = 18 + 15 lg(100/30) = 25.8 dB.
TEST(CalcoliDaDatiForniti, CalpestioConMassettoGalleggiante) {
    const QStringList strati = NomiRecord(kMassetti, s("ZUMAROpro - Massetti galleggianti calcolati"));
    EXPECT_GE(strati.size(), 6);
    const QStringList eps = strati.filter(s("EPS elasticizzato 20 mm"));
    ASSERT_EQ(eps.size(), 1);
    const Record massetto = record(kMassetti, s("ZUMAROpro - Massetti galleggianti calcolati"), eps[0]);
    const VistaStruttura strato = VistaStrato(CampiDi(massetto), TipoStruttura::DLw, false, false);
    EXPECT_NEAR(NumeroBox(strato.Rw), 18 + 15 * std::log10(100.0 / 30), 0.1);
    EXPECT_TRUE(CampiDi(massetto)(s("Ente di prova")).toString().contains(s("pavimento galleggiante")));

    const QString teorico = elementi("Database_teorico.db");
    const QStringList solai = NomiRecord(teorico, s("Livello_calpestio")).filter(s("senza massetto"));
    ASSERT_FALSE(solai.isEmpty());
    const VistaStruttura solaio =
        VistaBase(CampiDi(record(teorico, s("Livello_calpestio"), solai[0])), /*impatto=*/true);
    StatoCalcolo st;
    st.ModoCalcolo = "cal";
    st.AreaDivisorio = 20;
    st.LunghezzeGiunti = {5, 5, 4, 4};
    auto& E = st.TabellaElementi;
    E[ElD][MassaBase] = NumeroBox(solaio.m1);
    E[ElD][RwBase] = NumeroBox(solaio.Rw);
    E[ElD][DeltaRwStrato] = NumeroBox(strato.Rw);
    for (int k = 1; k <= 4; ++k) {
        E[k][MassaBase] = E[k + 4][MassaBase] = 150;
        E[k][RwBase] = E[k + 4][RwBase] = 45;
        st.TabellaGiunti[k - 1].Tipo = 1;
    }
    (void)CalcolaDatiPercorsiAmbienti(st);
    ASSERT_TRUE(st.CalcoloValido);
    const auto e = CalcolaLnwPrimo(st, Metodo::IndiceUnico);
    ASSERT_TRUE(e.has_value());
    const double Lnw = NumeroBox(solaio.Rw), DLw = NumeroBox(strato.Rw);
    EXPECT_GE(e->valore, Lnw - DLw - 0.5);
    EXPECT_LE(e->valore, Lnw - DLw + 3.5);
    // Plausible: a concrete floor with a floating screed lies well below the
    // bare floor and in the fifties, as the national limits of 55-63 dB expect.
    EXPECT_LT(e->valore, Lnw - 15);
    EXPECT_GT(e->valore, 40);
}

} // namespace
