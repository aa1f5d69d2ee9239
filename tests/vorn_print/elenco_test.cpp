// The layer list of the element report, family by family, its conversion
// errors and its cut at the page border.

#include "registratore.h"

#include "vorn/reports/print/pagina.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorn::stampa;
using test::Operazione;
using test::Registratore;

namespace {

const dao::MessageTable& M() {
    return test::messaggiSpediti();
}
QString m(int n) {
    return M()(n);
}
QString S() {
    return m(217);
}

class Elenco : public ::testing::Test {
protected:
    static DatiPagina base(const QString& tipo, const QString& struttura, const QString& sottotipo = {}) {
        DatiPagina d;
        d.Messaggi = M();
        d.TipoCalcoloElemento = tipo;
        d.TipoStruttura = struttura;
        d.SottotipoCalcolo = sottotipo;
        d.graficoTwips = {4800, 3240};
        d.disegnoTwips = {3855, 3345};
        d.Label10 = QStringLiteral("230,00 (mm)");
        d.Text4 = QStringLiteral("250");
        return d;
    }
    static void righe(Foglia& f, std::initializer_list<RigaStrato> r) {
        f.righe = QString::number(r.size());
        std::size_t i = 0;
        for (const auto& x : r)
            f.strati[i++] = x;
    }
    static void sea(FogliaSEA& f, std::initializer_list<StratoSEA> r) {
        f.righe = QString::number(r.size());
        std::size_t i = 0;
        for (const auto& x : r)
            f.strati[i++] = x;
        for (std::size_t k = 0; k < 6; ++k)
            f.smorzanti[k].didascalia = k % 2 ? QStringLiteral("Lato dx") : QStringLiteral("Lato sx");
    }
    // The layer list: the texts after the surface-mass line.
    static QStringList elenco(const DatiPagina& d, double H = 11,
                              std::expected<void, ErroreStampa>* esito = nullptr,
                              Registratore* fuori = nullptr) {
        Registratore r(8, H);
        const auto e = StampaPagina(r, 1.0, d);
        if (esito)
            *esito = e;
        else
            EXPECT_TRUE(e.has_value()) << e.error().dettaglio.toStdString();
        QStringList out;
        bool dopo = false;
        for (const Operazione* o : r.testi()) {
            if (dopo)
                out << o->testo;
            dopo = dopo || o->testo.startsWith(u"m'= ");
        }
        if (fuori)
            *fuori = r;
        return out;
    }
    test::LocaleItaliano italiano_;
};

TEST_F(Elenco, SingleWallsAndFloors) {
    DatiPagina d = base(QStringLiteral("SINGOLA"), QStringLiteral("verticale singola"));
    righe(d.parete1, {{QStringLiteral("Laterizio"), QStringLiteral("80"), QStringLiteral("1")},
                      {QStringLiteral("Intonaco"), QStringLiteral("12,7"), QStringLiteral("2")}});
    d.parete1.strati[2] = {QStringLiteral("oltre il conteggio"), QStringLiteral(""), QStringLiteral("1")};
    // Thicknesses print as typed, to one decimal: 12,7 mm is not 13 mm. A row of two
    // sheets is two bands of the drawing, numbered as it numbers them.
    EXPECT_EQ(elenco(d), (QStringList{m(223), "1: Laterizio. " + S() + " 80mm X 1",
                                      "2-3: Intonaco. " + S() + " 12,7mm X 2"}));

    d.SottotipoCalcolo = QStringLiteral("Solaio in laterocemento");
    d.TipoStruttura = QStringLiteral("orizzontale singola");
    EXPECT_EQ(elenco(d).front(), m(226));

    // Header positions: a header moves y by its own height, a layer line by its height and m/20.
    Registratore r(8, 11);
    d.SottotipoCalcolo.clear();
    ASSERT_TRUE(StampaPagina(r, 1.0, d).has_value());
    const Operazione* h = r.testo(m(223));
    const Operazione* l1 = r.testo("1: Laterizio. " + S() + " 80mm X 1");
    const Operazione* l2 = r.testo("2-3: Intonaco. " + S() + " 12,7mm X 2");
    EXPECT_EQ(h->carattere, (Carattere{QStringLiteral("Arial"), false, 10}));
    EXPECT_EQ(l1->carattere, (Carattere{QStringLiteral("Arial"), false, 8}));
    EXPECT_NEAR(l1->y1 - h->y1, 1.2 * 10 / 72, 1e-5);
    EXPECT_NEAR(l2->y1 - l1->y1, 1.2 * 8 / 72 + 0.025, 1e-5);
    EXPECT_NEAR(l1->x1, h->x1, 1e-6);
}

// Leaf 1, cavity and leaf 2 in the drawing's order, every line numbered as the
// drawing numbers its bands, the cavity's too.
TEST_F(Elenco, DoubleWallsByCavityFill) {
    DatiPagina d = base(QStringLiteral("DOPPIA"), QStringLiteral("verticale doppia"));
    righe(d.parete1, {{QStringLiteral("Laterizio"), QStringLiteral("120"), QStringLiteral("1")}});
    righe(d.parete2, {{QStringLiteral("Laterizio"), QStringLiteral("80"), QStringLiteral("1")},
                      {QStringLiteral("Intonaco"), QStringLiteral("15"), QStringLiteral("1")}});
    d.intercapedine.profondita = QStringLiteral("60");
    d.intercapedine.Option2 = {true, false, false};
    const QStringList inizio{m(223) + " 1", "1: Laterizio. " + S() + " 120mm X 1", m(219)};
    auto fine = [&](int primo) {
        return QStringList{m(223) + " 2", QStringLiteral("%1: Laterizio. ").arg(primo) + S() + " 80mm X 1",
                           QStringLiteral("%1: Intonaco. ").arg(primo + 1) + S() + " 15mm X 1"};
    };
    EXPECT_EQ(elenco(d), inizio + QStringList{"2: " + m(218) + " " + S() + " 60mm"} + fine(3));

    d.intercapedine.Option2 = {false, true, false};
    d.intercapedine.profondita = QStringLiteral("50");
    EXPECT_EQ(elenco(d), inizio + QStringList{"2: " + m(412) + " " + S() + " 50mm"} + fine(3));
    // A fill thinner than the cavity (framed walls): the fill, then the air, as drawn.
    d.intercapedine.riempimento = QStringLiteral("40");
    const QStringList riempita{"2: " + m(412) + " " + S() + " 40mm", "3: " + m(218) + " " + S() + " 10mm"};
    EXPECT_EQ(elenco(d), inizio + riempita + fine(4));
    d.intercapedine.riempimento = QStringLiteral("50");
    EXPECT_EQ(elenco(d), inizio + QStringList{"2: " + m(412) + " " + S() + " 50mm"} + fine(3));
    d.intercapedine.riempimento.clear();

    d.intercapedine.Option2 = {false, false, false};
    EXPECT_EQ(elenco(d), inizio + fine(2));

    // Generic rows: the stored sheet thickness to one decimal, then the air that remains.
    struct Caso {
        const char* profondita;
        QStringList coda;
    };
    const Caso casi[] = {
        {"100", {"5: " + m(218) + " " + S() + " 20mm"}},
        {"80", {}},
        {"79", {}},
        {"80,6", {"5: " + m(218) + " " + S() + " 0,6mm"}},
    };
    d.TipoCalcoloElemento = QStringLiteral("SHARP");
    d.intercapedine.Option2 = {false, false, true};
    d.intercapedine.righe = QStringLiteral("2");
    d.intercapedine.materiale = {QStringLiteral("Lana"), QStringLiteral("Gesso")};
    d.intercapedine.fogli = {QStringLiteral("2"), QStringLiteral("1")};
    d.intercapedine.Spessore = {30, 20};
    for (const auto& c : casi) {
        d.intercapedine.profondita = QString::fromLatin1(c.profondita);
        const QStringList atteso =
            inizio + QStringList{"2-3: Lana. " + S() + " 30mm X 2", "4: Gesso. " + S() + " 20mm X 1"} +
            c.coda + fine(c.coda.isEmpty() ? 5 : 6);
        EXPECT_EQ(elenco(d), atteso) << c.profondita;
    }
    d.intercapedine.Spessore = {12.4, 20};
    d.intercapedine.profondita = QStringLiteral("50");
    EXPECT_EQ(elenco(d).mid(3, 3),
              (QStringList{"2-3: Lana. " + S() + " 12,4mm X 2", "4: Gesso. " + S() + " 20mm X 1",
                           "5: " + m(218) + " " + S() + " 5,2mm"}));
}

// Floors are drawn from the top down: screed, resilient layers, base floor. The
// list follows, numbered as the drawing; a resilient row of no thickness is not drawn.
TEST_F(Elenco, FloorsListTheirLayersFromTheTopDown) {
    for (const char* tipo : {"CALPESTIO", "DOPPIA"}) {
        DatiPagina d = base(QString::fromLatin1(tipo), QStringLiteral("orizzontale doppia"),
                            QStringLiteral("Solaio in laterocemento con pav. galleggiante"));
        righe(d.parete1, {{QStringLiteral("Laterocemento"), QStringLiteral("200"), QStringLiteral("1")}});
        righe(d.parete2, {{QStringLiteral("Massetto"), QStringLiteral("50"), QStringLiteral("1")}});
        righe(d.resilienti, {{QStringLiteral("Polietilene"), QStringLiteral("5"), QStringLiteral("2")},
                             {QStringLiteral("Vuoto"), QStringLiteral("0"), QStringLiteral("1")}});
        d.intercapedine.Option2 = {true, false, false}; // never listed for floors
        d.intercapedine.profondita = QStringLiteral("60");
        EXPECT_EQ(elenco(d),
                  (QStringList{m(408), "1: Massetto. " + S() + " 50mm X 1", m(411),
                               "2-3: Polietilene. " + S() + " 5mm X 2", "Vuoto. " + S() + " 0mm X 1", m(229),
                               "4: Laterocemento. " + S() + " 200mm X 1"}))
            << tipo;
    }
    // An impact floor without screed lists its base floor alone.
    DatiPagina d = base(QStringLiteral("CALPESTIO"), QStringLiteral("orizzontale singola"));
    righe(d.parete1, {{QStringLiteral("Laterocemento"), QStringLiteral("200"), QStringLiteral("1")}});
    righe(d.parete2, {{QStringLiteral("Massetto"), QStringLiteral("50"), QStringLiteral("1")}});
    EXPECT_EQ(elenco(d), (QStringList{m(229), "1: Laterocemento. " + S() + " 200mm X 1"}));
}

// Leaf 1, cavity, leaf 2, as the drawing shows them, and one numbering through
// the three, the damping layers of leaves and cavity included.
TEST_F(Elenco, SeaWallsNumberLeavesAndCavityAsTheDrawing) {
    DatiPagina d = base(QStringLiteral("SEA"), QStringLiteral("verticale doppia"));
    sea(d.sea1, {{QStringLiteral("Gesso A"), QStringLiteral("12,5")},
                 {QStringLiteral("Gesso B"), QStringLiteral("15")}});
    for (std::size_t k : {1u, 3u})
        d.sea1.smorzanti[k] = {true, QStringLiteral("Lato dx"), QStringLiteral("Visco"), QStringLiteral("3"),
                               3};
    sea(d.sea2, {{QStringLiteral("Gesso C"), QStringLiteral("15")}});
    d.sea2.smorzanti[0] = {true, QStringLiteral("Lato sx"), QStringLiteral("Visco"), QStringLiteral("2"), 2};
    auto& c = d.intercSEA;
    c.tipo = 2;
    c.profondita = QStringLiteral("80");
    c.fibra[0] = {QStringLiteral("Lana"), QStringLiteral("40"), 40, true};
    c.massa[0] = {QStringLiteral("Piombo"), QStringLiteral("12"), 12, true};
    c.smorzanti[0] = {true, m(122), QStringLiteral("Gomma"), QStringLiteral("3"), 3};
    const QString smorzante = QStringLiteral("(") + (m(122).endsWith(u':') ? m(122).chopped(1) : m(122)) +
                              QStringLiteral(") Gomma");
    const QStringList foglio1{m(223) + " 1",
                              "1: Gesso A. " + S() + " 12,5mm ",
                              "2: (Lato dx) Visco. " + S() + " 3mm ",
                              "3: Gesso B. " + S() + " 15mm ",
                              "4: (Lato dx) Visco. " + S() + " 3mm ",
                              m(219)};
    // The cavity's lines (name and thickness) numbered from 5, then leaf 2.
    auto atteso = [&](const QStringList& cavita) {
        QStringList l = foglio1;
        int k = 5;
        for (const QString& riga : cavita)
            l << QStringLiteral("%1: ").arg(k++) + riga;
        l << m(223) + " 2" << QStringLiteral("%1: (Lato sx) Visco. ").arg(k) + S() + " 2mm "
          << QStringLiteral("%1: Gesso C. ").arg(k + 1) + S() + " 15mm";
        return l;
    };
    const QString aria = m(218) + " " + S();
    EXPECT_EQ(elenco(d), atteso({"Lana " + S() + " 40mm", "Piombo " + S() + " 12mm",
                                 smorzante + " " + S() + " 3mm", aria + " 25mm"}));

    struct Caso {
        int tipo;
        const char* profondita;
        QStringList cavita;
    };
    c.fibra[1] = {QStringLiteral("Lana 2"), QStringLiteral("20"), 20, true};
    c.massa[1] = {QStringLiteral("Piombo 2"), QStringLiteral("10"), 10, true};
    c.smorzanti[1] = {false, m(122), QStringLiteral("Gomma 2"), QStringLiteral("1"), 1};
    c.fibra[2] = {QStringLiteral("Lana 3"), QStringLiteral("0"), 0, true};
    const Caso casi[] = {
        {0, "50", {aria + " 50mm"}},
        {1, "40", {"Lana " + S() + " 40mm"}},
        {1, "", {"Lana " + S() + " 40mm"}},
        {1, "40,4", {"Lana " + S() + " 40mm", aria + " 0,4mm"}},
        // Kind 3, mass-fibrous-mass: its rows in the order of its sequence, then the air.
        {3,
         "100",
         {"Piombo " + S() + " 12mm", smorzante + " " + S() + " 3mm", "Lana " + S() + " 40mm",
          "Piombo 2 " + S() + " 10mm", aria + " 35mm"}},
        {6,
         "120",
         {"Lana " + S() + " 40mm", "Piombo " + S() + " 12mm", smorzante + " " + S() + " 3mm",
          "Lana 2 " + S() + " 20mm", "Piombo 2 " + S() + " 10mm", "Lana 3 " + S() + " 0mm", aria + " 35mm"}},
        {7, "100", {}},
    };
    for (const auto& k : casi) {
        c.tipo = k.tipo;
        c.profondita = QString::fromLatin1(k.profondita);
        EXPECT_EQ(elenco(d), atteso(k.cavita)) << k.tipo << " " << k.profondita;
    }

    // A single SEA wall ends after its only leaf.
    d.TipoCalcoloElemento = QStringLiteral("SEA SINGOLO");
    EXPECT_EQ(elenco(d), foglio1.mid(0, 5).replaceInStrings(m(223) + " 1", m(223)));
}

TEST_F(Elenco, LiningsAndCeilingsListBaseCavityAndLining) {
    struct Caso {
        int tipo;
        const char* profondita;
        QStringList cavita;
    };
    const QString lana = "Lana " + S() + " 50mm";
    // The base element is layer 1, as the drawing and the Word report number it.
    const Caso casi[] = {
        {1, "50", {"2: " + lana}},
        {1, "75", {"2: " + m(218) + " " + S() + " 25mm", "3: " + lana}},
        {1, "", {"2: " + lana}},
        {1, "40", {"2: " + lana}},
        {0, "30", {"2: " + m(218) + " " + S() + " 30mm"}},
    };
    for (const char* tipo : {"CONTROPLACCAGGIO", "CONTROSOFFITTO"}) {
        const bool parete = tipo[6] == 'P';
        DatiPagina d = base(QString::fromLatin1(tipo), QString::fromLatin1(tipo));
        d.composta.parteOpaca = QStringLiteral("Muratura 25 (memorizzata)");
        auto& c = d.intercSEA;
        c.fibra[0] = {QStringLiteral("Lana"), QStringLiteral("50"), 50, true};
        c.fibra[1] = {QStringLiteral("nascosta"), QStringLiteral("10"), 10, false};
        c.fibra[2] = {QStringLiteral("nascosta"), QStringLiteral("10"), 10, false};
        for (auto& massa : c.massa)
            massa = {QStringLiteral("nascosta"), QStringLiteral("5"), 5, false};
        sea(d.sea2, {{QStringLiteral("Cartongesso"), QStringLiteral("12,5")},
                     {QStringLiteral("Gesso"), QStringLiteral("10")}});
        d.sea2.smorzanti[0] = {true, QStringLiteral("Lato sx"), QStringLiteral("Visco"), QStringLiteral("2"),
                               2};
        for (const auto& k : casi) {
            c.tipo = k.tipo;
            c.profondita = QString::fromLatin1(k.profondita);
            const int n = static_cast<int>(k.cavita.size()) + 1;
            const QStringList atteso =
                QStringList{m(parete ? 228 : 229), "1: " + d.composta.parteOpaca, m(parete ? 409 : 410)} +
                k.cavita +
                QStringList{QStringLiteral("%1: (Lato sx) Visco. ").arg(n + 1) + S() + " 2mm ",
                            QStringLiteral("%1: Cartongesso. ").arg(n + 2) + S() + " 12,5mm",
                            QStringLiteral("%1: Gesso. ").arg(n + 3) + S() + " 10mm"};
            EXPECT_EQ(elenco(d), atteso) << tipo << " " << k.tipo << " " << k.profondita;
        }
        // A mass layer and its damping layer shown in the cavity: drawn after the
        // fibre, so listed and numbered after it.
        c.tipo = 2;
        c.profondita = QStringLiteral("60");
        c.massa[0] = {QStringLiteral("Piombo"), QStringLiteral("5"), 5, true};
        c.smorzanti[0] = {true, QStringLiteral("Smorzante:"), QStringLiteral("Gomma"), QStringLiteral("2"),
                          2};
        EXPECT_EQ(
            elenco(d).mid(3, 5),
            (QStringList{"2: " + m(218) + " " + S() + " 3mm", "3: " + lana, "4: Piombo " + S() + " 5mm",
                         "5: (Smorzante) Gomma " + S() + " 2mm", "6: (Lato sx) Visco. " + S() + " 2mm "}))
            << tipo;
    }
}

TEST_F(Elenco, NoTypeChosenListsNothing) {
    Registratore r(8, 11);
    ASSERT_TRUE(StampaPagina(r, 1.0, base(QString(), QString())).has_value());
    EXPECT_EQ(r.testi().back()->testo, m(404));
}

TEST_F(Elenco, AValueThatIsNoNumberStopsThePageWhereItStands) {
    struct Caso {
        const char* nome;
        std::function<void(DatiPagina&)> guasta;
        QString testo;
        int righe; // list lines drawn before the stop
    };
    const Caso casi[] = {
        {"empty thickness", [](DatiPagina& d) { d.parete2.strati[1].spessore.clear(); }, QString(), 6},
        {"count", [](DatiPagina& d) { d.parete2.righe = QStringLiteral("due"); }, QStringLiteral("due"), 5},
        {"depth", [](DatiPagina& d) { d.intercapedine.profondita = QStringLiteral("x"); },
         QStringLiteral("x"), 3},
        {"sheets",
         [](DatiPagina& d) {
             d.intercapedine.Option2 = {false, false, true};
             d.intercapedine.righe = QStringLiteral("1");
             d.intercapedine.fogli[0] = QStringLiteral("?");
         },
         QStringLiteral("?"), 3},
    };
    for (const auto& c : casi) {
        DatiPagina d = base(QStringLiteral("DOPPIA"), QStringLiteral("verticale doppia"));
        righe(d.parete1, {{QStringLiteral("A"), QStringLiteral("100"), QStringLiteral("1")}});
        righe(d.parete2, {{QStringLiteral("B"), QStringLiteral("80"), QStringLiteral("1")},
                          {QStringLiteral("C"), QStringLiteral("15"), QStringLiteral("1")}});
        d.intercapedine.Option2 = {true, false, false};
        d.intercapedine.profondita = QStringLiteral("60");
        c.guasta(d);
        std::expected<void, ErroreStampa> esito;
        const QStringList l = elenco(d, 11, &esito);
        ASSERT_FALSE(esito.has_value()) << c.nome;
        EXPECT_EQ(esito.error().dettaglio, m(470).arg(c.testo)) << c.nome;
        EXPECT_EQ(l.size(), c.righe) << c.nome << ": " << l.join(u'|').toStdString();
    }
    // More rows than the list holds.
    DatiPagina d = base(QStringLiteral("SINGOLA"), QStringLiteral("verticale singola"));
    d.parete1.righe = QStringLiteral("11");
    std::expected<void, ErroreStampa> esito;
    EXPECT_EQ(elenco(d, 11, &esito), QStringList{m(223)});
    ASSERT_FALSE(esito.has_value());
    EXPECT_EQ(esito.error().dettaglio, m(471).arg(QStringLiteral("11")));
}

TEST_F(Elenco, AListThatReachesThePageBorderIsCutAndMarked) {
    DatiPagina d = base(QStringLiteral("DOPPIA"), QStringLiteral("verticale doppia"));
    Foglia& p2 = d.parete2;
    p2.righe = QStringLiteral("10");
    for (std::size_t i = 0; i < 10; ++i)
        p2.strati[i] = {QStringLiteral("Strato %1").arg(i + 1), QStringLiteral("10"), QStringLiteral("1")};
    righe(d.parete1, {{QStringLiteral("A"), QStringLiteral("100"), QStringLiteral("1")}});
    d.intercapedine.Option2 = {true, false, false};
    d.intercapedine.profondita = QStringLiteral("60");

    // On a tall page the whole list: where its last line ends.
    Registratore alto(8, 30);
    const QStringList tutto = elenco(d, 30, nullptr, &alto);
    ASSERT_EQ(tutto.size(), 15);
    const Operazione* ultima = alto.testo(tutto.last());
    const double fondo = ultima->y1 + 1.2 * 8 / 72 + 0.025;

    // A page whose border is just under the last line keeps it whole, without a mark.
    EXPECT_EQ(elenco(d, fondo + 0.3 + 1e-4), tutto);

    // A shorter page: lines stop where the mark still fits above the border.
    for (double H : {fondo + 0.3 - 1e-3, fondo + 0.3 - 0.5, fondo + 0.3 - 1.2}) {
        Registratore r(8, H);
        const QStringList l = elenco(d, H, nullptr, &r);
        ASSERT_GE(l.size(), 2) << H;
        EXPECT_EQ(l.last(), m(472)) << H;
        EXPECT_EQ(l.mid(0, l.size() - 1), tutto.mid(0, l.size() - 1)) << H;
        const double limite = H - 0.3;
        for (const QString& t : l) {
            const Operazione* o = r.testo(t);
            EXPECT_LE(o->y1 + 1.2 * o->carattere.punti / 72, limite + 1e-6) << t.toStdString() << " " << H;
        }
    }
}

} // namespace
