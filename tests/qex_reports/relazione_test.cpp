// The three fill steps on the shipped template, one case per window Tag:
// every key the Tag fills is replaced, the rest are gone with the tables,
// rows and sections the Tag removes, and each value lands in its place.
#include "report_view.h"

#include "platform/runtime/numbers.h"
#include "qex/reports/moduleesporta.h"
#include "qex/reports/relazioneqex.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace R = qex::relazione;
using qextest::cella;

std::string s(const QString& q) {
    return q.toStdString();
}
bool contiene(const std::string& testo, const std::string& parte) {
    return testo.find(parte) != std::string::npos;
}

QImage immagine(int w, int h, QColor colore) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colore);
    img.setDotsPerMeterX(3780); // 96 dpi: 9525 EMU a pixel
    img.setDotsPerMeterY(3780);
    return img;
}

// Values that say where they come from: message n is "M<n>"; each band column has its own
// decimal (R' and D2m,nT x,0 from 30 dB, T 0,5x s, source x,2 from 70 dB, background x,4 from 10 dB;
// results: source x,1 from 60 dB, L'2 x,3 and L2 x,6 from 20 dB), so a value in the wrong place shows.
double ri(int i) {
    return 30 + i;
}
double tempo(int i) {
    return 0.5 + i / 100.0;
}
double lp(int i) {
    return 70.2 + i;
}
double n(int i) {
    return 10.4 + i;
}
double S(int i) {
    return 60.1 + i;
}
double L(int i) {
    return 20.3 + i;
}
double F(int i) {
    return 20.6 + i;
}
// A value as an Italian report writes it.
std::string it(double v, int decimali = 1) {
    return runtime::formatValue(v, decimali, runtime::NumberLanguage::Italian);
}
std::string bande(int i) {
    return "\n" + it(ri(i)) + "\n" + it(tempo(i), 2) + "\n" + it(lp(i)) + "\n" + it(n(i)) + "\n";
}

R::DatiRelazione dati(int tag) {
    R::DatiRelazione d;
    d.tag = tag;
    d.messaggi = [](int n) { return QStringLiteral("M%1").arg(n); };
    d.info = {QStringLiteral("ALL-7"), QStringLiteral("Ventilatore"), QStringLiteral("Camera"),
              QStringLiteral("Soggiorno")};
    auto& f = d.foglio;
    f.tipo = std::abs(tag);
    f.potenza = tag < 0;
    f.L2 = 41.3;
    f.L2Fondo = 42;
    f.L2C = 34.3;
    f.L2Ctr = 35.1;
    f.L2FondoC = 34.4;
    f.L2FondoCtr = 35.2;
    for (int i = 0; i < 21; ++i) {
        const auto b = static_cast<std::size_t>(i);
        f.L1Bande[b] = S(i);
        f.L2Bande[b] = L(i);
        f.L2FondoBande[b] = F(i);
        f.ri[b] = ri(i);
        f.tdrBande[b] = tempo(i);
        f.fondoBande[b] = n(i);
        f.sorgenteBande[b] = lp(i);
    }
    f.rw = 52;
    f.tdr = 0.5;
    f.fondo = 30;
    f.sorgente = 90;
    f.d2mntw = 40;
    f.c = -1;
    f.ctr = -3;
    f.area = 10;
    f.volume = 40;
    f.edificio = {12.5, 20, 30};
    f.posSorgente = {2.25, 5.75, 1.35};
    f.posRicevitore = {4.15, 10.45};
    d.ponderazione = QStringLiteral("Traffico stradale");
    d.grafico = immagine(300, 200, Qt::darkBlue);
    d.vista3d = immagine(250, 170, Qt::darkGreen);
    return d;
}

office::WordDocument modello() {
    auto documento = office::WordDocument::open(qextest::percorsoModello());
    EXPECT_TRUE(documento) << (documento ? "" : documento.error().message);
    return std::move(*documento);
}

void compila(office::WordDocument& documento, const R::DatiRelazione& d) {
    auto r1 = R::CompilaDatiGenerali(documento, d);
    ASSERT_TRUE(r1) << r1.error().message;
    auto r2 = R::CompilaRisultati(documento, d);
    ASSERT_TRUE(r2) << r2.error().message;
    auto r3 = R::CompilaGeometria(documento, d);
    ASSERT_TRUE(r3) << r3.error().message;
}

TEST(QexRelazione, TheShippedTemplateHoldsTheContract) {
    office::WordDocument documento = modello();
    const auto v = qextest::leggi(documento);
    ASSERT_EQ(v.tabelle.size(), 5u);
    EXPECT_EQ(v.tabelle[2].size(), 22u); // header and 50 Hz to 5000 Hz
    EXPECT_EQ(cella(v, 3, 2, 1), "50");
    EXPECT_EQ(cella(v, 3, 22, 1), "5000");
    EXPECT_EQ(cella(v, 3, 9, 2), "[RIF7]");
    EXPECT_EQ(cella(v, 3, 9, 3), "[RI7]");
    EXPECT_EQ(cella(v, 3, 9, 4), "[RIS_FONDO7]");
    EXPECT_EQ(v.tabelle[3].size(), 2u);
    EXPECT_EQ(v.tabelle[4].size(), 6u); // header and one row per window
    EXPECT_TRUE(contiene(cella(v, 1, 2, 2), "[AMB2DESCR]"));
    for (const char* nome : {"ALLEGATO", "RISULTATO_CTR", "INDICE_UNICO", "INDICE_UNICO_BREAK",
                             "FREQUENZA_BREAK", "GEOM_DATI", "GEOM_DATI_INT", "GEOM_DATI_SORGENTE"}) {
        EXPECT_EQ(std::count(v.segnalibri.begin(), v.segnalibri.end(), std::string(nome) + "_START"), 1)
            << nome;
        EXPECT_EQ(std::count(v.segnalibri.begin(), v.segnalibri.end(), std::string(nome) + "_END"), 1)
            << nome;
    }
    EXPECT_EQ(std::count(v.segnalibri.begin(), v.segnalibri.end(), "RISULTATO_CTR_START_FONDO"), 1);
    EXPECT_EQ(std::count(v.segnalibri.begin(), v.segnalibri.end(), "RISULTATO_CTR_END_FONDO"), 1);
    EXPECT_EQ(v.interruzioni, 2);
    EXPECT_TRUE(v.immagini.empty());
}

struct Caso {
    int tag;
    std::size_t tabelle;
    std::size_t righeBande;   // rows of the band table, header included; 0 when it is gone
    const char* rigaIngresso; // the caption of the input row kept
    int interruzioni;
    const char* intestazioneGeometria;
    std::vector<std::string> presenti, assenti;
};

void PrintTo(const Caso& c, std::ostream* os) {
    *os << "Tag " << c.tag;
}

class PerTag : public testing::TestWithParam<Caso> {};

TEST_P(PerTag, EveryKeyFilledAndTheRightPartsRemoved) {
    const Caso& c = GetParam();
    const auto chiavi = qextest::chiaviModello();
    ASSERT_GT(chiavi.size(), 100u);
    office::WordDocument documento = modello();
    compila(documento, dati(c.tag));
    const auto v = qextest::leggi(documento);

    EXPECT_EQ(qextest::chiaviRimaste(v, chiavi), std::vector<std::string>{});
    ASSERT_EQ(v.tabelle.size(), c.tabelle);
    const int G = c.tabelle == 5 ? 4 : 2;
    const int D = G + 1;
    // Project information: the facade windows have no source room.
    EXPECT_EQ(cella(v, 1, 1, 2), "Camera");
    EXPECT_EQ(v.tabelle[0].size(), std::abs(c.tag) <= 1 ? 5u : 4u);
    EXPECT_EQ(contiene(v.testo, "Soggiorno"), std::abs(c.tag) <= 1);
    EXPECT_TRUE(contiene(v.testo, "ALL-7"));
    EXPECT_TRUE(contiene(v.testo, " (Ventilatore)"));
    EXPECT_EQ(contiene(v.testo, "M131"), c.tag < 0);

    if (c.righeBande) {
        ASSERT_EQ(v.tabelle[2].size(), c.righeBande);
        const int primo = c.righeBande == 22 ? 0 : 3;
        const char* frequenze[] = {"50", "63", "80", "100"};
        EXPECT_EQ(cella(v, 3, 2, 1), frequenze[primo]);
        for (int i = primo; i < 21; ++i) {
            const int r = i - primo + 2;
            EXPECT_EQ(cella(v, 3, r, 2), it(S(i))) << i;
            EXPECT_EQ(cella(v, 3, r, 3), it(L(i))) << i;
            EXPECT_EQ(cella(v, 3, r, 4), it(F(i))) << i;
        }
        // The chart at 104 % of its size, the 3D view at 80 %.
        ASSERT_EQ(v.immagini.size(), 2u);
        EXPECT_EQ(v.immagini[0], std::make_pair(300ll * 9525 * 104 / 100, 200ll * 9525 * 104 / 100));
        EXPECT_EQ(v.immagini[1], std::make_pair(250ll * 9525 * 80 / 100, 170ll * 9525 * 80 / 100));
    } else {
        ASSERT_EQ(v.immagini.size(), 1u);
        EXPECT_EQ(v.immagini[0], std::make_pair(250ll * 9525 * 80 / 100, 170ll * 9525 * 80 / 100));
    }
    // Header and the window's own input row.
    ASSERT_EQ(v.tabelle[static_cast<std::size_t>(D - 1)].size(), 2u);
    EXPECT_TRUE(contiene(cella(v, D, 2, 1), c.rigaIngresso)) << cella(v, D, 2, 1);
    EXPECT_EQ(cella(v, G, 1, 2), c.intestazioneGeometria);
    EXPECT_EQ(v.interruzioni, c.interruzioni);
    for (const auto& t : c.presenti)
        EXPECT_TRUE(contiene(v.testo, t)) << t;
    for (const auto& t : c.assenti)
        EXPECT_FALSE(contiene(v.testo, t)) << t;
}

INSTANTIATE_TEST_SUITE_P(
    QexRelazione, PerTag,
    testing::Values(
        Caso{0,
             3,
             0,
             "livello complessivo",
             1,
             "M663",
             {"M111", "M94", "M95", "41,3", "42,0", "M97: \t10,00 m²", "M98: \t40,00 m³", "52,0", "0,50",
              "90,0", "30,0"},
             {"M156", "(D2m,nT,w + Ctr)", "Analisi per bande", "M132", "M134"}},
        Caso{1,
             5,
             22,
             "per bande di frequenza",
             1,
             "M663",
             {"M93", "M94", "M95", "41,3", "42,0", "Analisi per bande", bande(7)},
             {"(D2m,nT,w + Ctr)", "M132", "52,0", "90,0"}},
        Caso{2,
             3,
             0,
             "indici di valutazione",
             1,
             "M662",
             {"M155", "M129", "M130", "M156\t34,3 dB(A)", "(D2m,nT,w + Ctr)\t35,1 dB(A)", "M156\t34,4 dB(A)",
              "(D2m,nT,w + Ctr)\t35,2 dB(A)", "M132", "12,50 x 20,00 x 30,00", "M134", "40,0", "-1,0", "-3,0",
              "sorgente L1,2m [dB(A)]\n90,0", "rumore di fondo nell'ambiente ricevente [dB(A)]"},
             {"M142", "M133", "M116", "2,25", "10,45", "Analisi per bande", "M97"}},
        Caso{-2,
             3,
             0,
             "indici di valutazione",
             1,
             "M142",
             {"M155", "M131", "M133", "M116", "M117 [m]: \t2,25", "M118 [m]: \t5,75", "M143 [m]: \t1,35",
              "M120", "M117 [m]:\t4,15", "M143 [m]:\t10,45", "sorgente Lw [dB(A)]"},
             {"M134", "M119"}},
        Caso{3,
             5,
             22,
             "Facciata – calcolo per bande di frequenza",
             2,
             "M662",
             {"M128", "M129", "L1,2m [dB]", bande(7), "M134"},
             {"M133", "2,25", "(D2m,nT,w + Ctr)", "M97"}},
        Caso{-3,
             5,
             22,
             "Facciata – calcolo per bande di frequenza",
             2,
             "M142",
             {"M128", "Lw [dB]", "M133", "M116", "M117 [m]:\t2,25", "M118 [m]:\t5,75", "M119 [m]:\t1,35",
              "M117 [m]:\t4,15", "M119 [m]:\t10,45"},
             {"M134", "M143"}},
        Caso{4,
             5,
             19,
             "dal livello complessivo",
             2,
             "M662",
             {"M141", "M129", "L1,2m [dB(A)]\n90,0", "Traffico stradale",
              "\n100\n" + it(ri(3)) + "\n" + it(tempo(3), 2) + "\n" + it(n(3)) + "\n",
              "\n5000\n" + it(ri(20)) + "\n" + it(tempo(20), 2) + "\n" + it(n(20)) + "\n"},
             {"\n" + it(ri(2)) + "\n", "\n" + it(S(2)) + "\n", "\n" + it(L(2)) + "\n", "\n80\n", "M133"}},
        Caso{-4,
             5,
             19,
             "dal livello complessivo",
             2,
             "M142",
             {"M141", "Lw [dB(A)]\n90,0", "M143 [m]: \t1,35",
              "\n100\n" + it(ri(3)) + "\n" + it(tempo(3), 2) + "\n" + it(n(3)) + "\n"},
             {"\n" + it(ri(0)) + "\n", "M134", "M119"}}),
    [](const testing::TestParamInfo<Caso>& i) {
        return (i.param.tag < 0 ? std::string("Meno") : std::string("Tag")) +
               std::to_string(std::abs(i.param.tag));
    });

// Every number is written by the report's language with its quantity's decimals, whatever the
// value's own digits: a report never mixes "56" and "55,7", nor a comma and a point.
TEST(QexRelazione, NumbersInTheReportsLanguageWithOnePrecisionEach) {
    struct Lingua {
        runtime::NumberLanguage lingua;
        const char *intero, *mezzo, *tempo, *area;
    };
    for (const Lingua& c : {Lingua{runtime::NumberLanguage::Italian, "48,0", "55,8", "0,05", "12,35 m²"},
                            Lingua{runtime::NumberLanguage::English, "48.0", "55.8", "0.05", "12.35 m²"}}) {
        SCOPED_TRACE(c.intero);
        R::DatiRelazione d = dati(1);
        d.lingua = c.lingua;
        for (std::size_t b = 0; b < 21; ++b) {
            d.foglio.L1Bande[b] = 48;
            d.foglio.L2Bande[b] = b % 2 ? 55.75 : 48.0;
            d.foglio.L2FondoBande[b] = std::nullopt; // a band not computed stays empty
            d.foglio.tdrBande[b] = 0.05;
        }
        d.foglio.area = 12.345; // half away from zero on its decimal digits
        office::WordDocument documento = modello();
        compila(documento, d);
        const auto v = qextest::leggi(documento);
        EXPECT_TRUE(contiene(v.testo, c.area)) << v.testo;
        for (int i = 0; i < 21; ++i) {
            const int r = i + 2;
            EXPECT_EQ(cella(v, 3, r, 2), c.intero) << i;
            EXPECT_EQ(cella(v, 3, r, 3), i % 2 ? c.mezzo : c.intero) << i;
            EXPECT_EQ(cella(v, 3, r, 4), "") << i;
        }
        EXPECT_TRUE(contiene(v.testo, std::string("\n") + c.tempo + "\n"));
    }
}

TEST(QexRelazione, UserTextsGoInLiterallyAndAreNotSearchedAgain) {
    office::WordDocument documento = modello();
    auto d = dati(1);
    // A code that looks like a later key, markup, and Word's special sequences.
    d.info[0] = QStringLiteral("[AMB1DESCR] <b>&amp; ^p ^& \\n");
    d.info[2] = QStringLiteral("Camera [NOME_SORGENTE_SONORA]");
    d.info[1] = QString();
    compila(documento, d);
    const auto v = qextest::leggi(documento);
    EXPECT_TRUE(contiene(v.testo, "[AMB1DESCR] <b>&amp; ^p ^& \\n"));
    EXPECT_EQ(cella(v, 1, 1, 2), "Camera [NOME_SORGENTE_SONORA]");
    // An empty kind of source leaves no parentheses.
    EXPECT_EQ(cella(v, 1, 5, 2), "M95");
}

// Fault mended: a report whose project information was left empty printed "Allegato n. / sigla:" and
// the rooms' rows with nothing after their labels. A line or row with nothing to say is left out; the
// others stay where they were.
TEST(QexRelazione, ProjectInformationLeftEmptyLeavesOutItsLineOrRow) {
    struct Informazioni {
        int tag;
        const char* codice;
        const char* ricevente;
        const char* emittente;
        std::size_t righe; // of the general table
    };
    const Informazioni casi[] = {
        {0, "ALL-7", "Camera", "Soggiorno", 5}, {0, "", "Camera", "Soggiorno", 5}, {0, "ALL-7", "", "", 3},
        {1, " ", "  ", "Soggiorno", 4},         {2, "", "", "Soggiorno", 3},       {-3, "B", "Camera", "", 4},
    };
    for (const Informazioni& c : casi) {
        SCOPED_TRACE(std::string("Tag ") + std::to_string(c.tag) + " \"" + c.codice + "\" \"" + c.ricevente +
                     "\" \"" + c.emittente + "\"");
        office::WordDocument documento = modello();
        auto d = dati(c.tag);
        d.info[0] = QString::fromUtf8(c.codice);
        d.info[2] = QString::fromUtf8(c.ricevente);
        d.info[3] = QString::fromUtf8(c.emittente);
        compila(documento, d);
        const auto v = qextest::leggi(documento);
        const bool codice = !QString::fromUtf8(c.codice).trimmed().isEmpty();
        EXPECT_EQ(contiene(v.testo, "Allegato n. / sigla:"), codice);
        if (codice) {
            EXPECT_TRUE(contiene(v.testo, std::string("Allegato n. / sigla: ") + c.codice));
        }
        ASSERT_EQ(v.tabelle[0].size(), c.righe);
        // The rooms' rows that stay hold what was typed, each beside its label.
        for (std::size_t r = 1; r <= c.righe; ++r) {
            const std::string etichetta = cella(v, 1, static_cast<int>(r), 1);
            if (etichetta == "Ambiente ricevente") {
                EXPECT_EQ(cella(v, 1, static_cast<int>(r), 2), c.ricevente);
            }
            if (etichetta == "Ambiente emittente") {
                EXPECT_EQ(cella(v, 1, static_cast<int>(r), 2), c.emittente);
                EXPECT_LE(std::abs(c.tag), 1);
            }
            EXPECT_NE(cella(v, 1, static_cast<int>(r), 2), "") << etichetta;
        }
    }
}

// Fault mended: the facade's input table called D2m,nT,w the "normalised" insulation; it is the
// standardised one (to the reverberation time), as Pirn and the English text say.
TEST(QexRelazione, TheFacadeInsulationIsCalledStandardised) {
    office::WordDocument documento = modello();
    compila(documento, dati(2));
    const auto v = qextest::leggi(documento);
    EXPECT_TRUE(contiene(v.testo, "Isolamento acustico standardizzato di facciata D2m,nT,w [dB]"));
    EXPECT_FALSE(contiene(v.testo, "normalizzat"));
}

TEST(QexRelazione, AnotherPictureAfterTheCellKeepsItsSize) {
    // The 3D view is placed first: the chart that follows it in time but
    // stands before it in the document must not rescale it.
    office::WordDocument documento = modello();
    const auto d = dati(3);
    ASSERT_TRUE(ModuleEsporta::InserisciImmagine(documento, 4, 2, 1, d.vista3d, 50));
    ASSERT_TRUE(R::CompilaRisultati(documento, d));
    const auto v = qextest::leggi(documento);
    ASSERT_EQ(v.immagini.size(), 2u);
    EXPECT_EQ(v.immagini[0], std::make_pair(300ll * 9525 * 104 / 100, 200ll * 9525 * 104 / 100));
    EXPECT_EQ(v.immagini[1], std::make_pair(250ll * 9525 / 2, 170ll * 9525 / 2));
}

TEST(QexRelazione, AStepStopsAtItsFirstFailureAndNamesIt) {
    office::WordDocument documento = modello();
    ASSERT_TRUE(documento.deleteBookmarkRange("RISULTATO_CTR_START", "RISULTATO_CTR_END"));
    auto d = dati(1);
    ASSERT_TRUE(R::CompilaDatiGenerali(documento, d));
    auto r = R::CompilaRisultati(documento, d);
    ASSERT_FALSE(r);
    EXPECT_TRUE(contiene(r.error().message, "RISULTATO_CTR_START")) << r.error().message;
    // Nothing after the failure ran: the band keys are still there.
    const auto v = qextest::leggi(documento);
    EXPECT_EQ(cella(v, 3, 2, 2), "[RIF0]");
    EXPECT_TRUE(contiene(v.testo, "[ADATTAMENTO]"));

    // A missing table: the geometry step of a band window.
    office::WordDocument senzaTabella = modello();
    ASSERT_TRUE(senzaTabella.deleteTable(5));
    auto g = R::CompilaGeometria(senzaTabella, d);
    ASSERT_FALSE(g);
    // In the language of the shared texts the run has loaded last (the Word cases load Italian).
    EXPECT_TRUE(contiene(g.error().message, "table 5") || contiene(g.error().message, "tabella 5"))
        << g.error().message;
}

TEST(QexRelazione, KeysMatchWholeAndIgnoreCase) {
    office::WordDocument documento = modello();
    // [RI1] is not inside [RI10] or [RIF1]; a lower-case search finds the key.
    ASSERT_TRUE(
        ModuleEsporta::SostituisciTesto(documento, "[ri1]", QStringLiteral("uno"), office::ReplaceMode::One));
    ASSERT_TRUE(ModuleEsporta::SostituisciTesto(documento, ModuleEsporta::ChiaveBanda("[RI", 10),
                                                QStringLiteral("dieci"), office::ReplaceMode::One));
    const auto v = qextest::leggi(documento);
    EXPECT_EQ(cella(v, 3, 3, 3), "uno");
    EXPECT_EQ(cella(v, 3, 3, 2), "[RIF1]");
    EXPECT_EQ(cella(v, 3, 12, 3), "dieci");
    EXPECT_EQ(ModuleEsporta::ChiaveBanda("[RIS_FONDO", 0), "[RIS_FONDO0]");
}

TEST(QexRelazione, SavedNameGetsItsExtensionWhateverTheCase) {
    const std::pair<QString, QString> casi[] = {
        {QStringLiteral("/tmp/relazione"), QStringLiteral("/tmp/relazione.docx")},
        {QStringLiteral("/tmp/RELAZIONE.DOCX"), QStringLiteral("/tmp/RELAZIONE.DOCX")},
        {QStringLiteral("/tmp/r.Docx"), QStringLiteral("/tmp/r.Docx")},
        {QStringLiteral("/tmp/r.doc"), QStringLiteral("/tmp/r.doc.docx")},
        {QStringLiteral("/tmp/r.docx.txt"), QStringLiteral("/tmp/r.docx.txt.docx")},
        {QStringLiteral("  /tmp/r  "), QStringLiteral("/tmp/r.docx")},
        {QStringLiteral("/tmp/r") + QChar(0) + QChar(0), QStringLiteral("/tmp/r.docx")},
        {QStringLiteral("   "), QString()},
        {QString(), QString()},
    };
    for (const auto& [scelto, atteso] : casi)
        EXPECT_EQ(s(R::NomeFileRelazione(scelto)), s(atteso)) << s(scelto);
}

} // namespace
