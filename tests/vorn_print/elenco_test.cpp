// The layer list of the element report, family by family, filled from the
// result sheet of the document as the window builds it, and its cut at the
// page border.

#include "registratore.h"
#include "righe/vorn.h"

#include "vorn/reports/print/pagina.h"

#include "tests/vorn_scheda/elemento.h"

#include <QLocale>

#include <functional>

#include <gtest/gtest.h>

using namespace vorn::stampa;
using test::Operazione;
using test::Registratore;
using vorn::fixture::Elemento;
namespace documento = vorn::documento;

namespace {

const dao::MessageTable& M() {
    return test::messaggiSpediti();
}
QString m(int n) {
    return M()(n);
}
QString S() {
    return m(vorn::riga::kSpessore);
}

class Elenco : public ::testing::Test {
protected:
    static DatiPagina base(const Elemento& e) {
        DatiPagina d;
        d.Messaggi = M();
        d.TipoCalcoloElemento = e.doc.tipo().calcolo;
        d.TipoStruttura = e.doc.tipo().struttura;
        d.SottotipoCalcolo = e.doc.tipo().sottotipo;
        d.graficoTwips = {4800, 3240};
        d.disegnoTwips = {3855, 3345};
        d.Label10 = QStringLiteral("230,00 (mm)");
        d.scheda = e.scheda();
        d.scheda.massaTotale = 250;
        return d;
    }
    static Elemento tipo(const char* calcolo, const char* struttura, const char* sottotipo = "") {
        Elemento e;
        e.tipo(calcolo, sottotipo, struttura);
        return e;
    }
    static void cavita(Elemento& e, int riempimento, const char* profondita, const char* fibra = nullptr) {
        auto c = e.doc.intercapedini().intercapedine();
        c.riempimento = riempimento;
        c.profondita = documento::numeroDelTesto(QString::fromUtf8(profondita));
        c.spessoreRiempimentoInUso = fibra != nullptr;
        c.spessoreRiempimento = fibra ? documento::numeroDelTesto(QString::fromUtf8(fibra)) : std::nullopt;
        e.doc.intercapedini().imposta(c);
    }
    // The layer list: the texts after the surface-mass line.
    static QStringList elenco(const DatiPagina& d, double H = 11, Registratore* fuori = nullptr) {
        Registratore r(8, H);
        const auto e = StampaPagina(r, 1.0, d);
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
    static QStringList elenco(const Elemento& e) { return elenco(base(e)); }
    // The system's locale is the other one: the list keeps the page's language.
    test::LocaleItaliano italiano_;
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
};

TEST_F(Elenco, SingleWallsAndFloors) {
    auto e = tipo("SINGOLA", "verticale singola");
    e.strati(documento::kParete1, {{"Laterizio", "1", 80, 800}, {"Intonaco", "2", 12.7, 1400}});
    // Thicknesses to the tenth, as the run used them: 12,7 mm is not 13 mm. A row of two
    // sheets is two bands of the drawing, numbered as it numbers them.
    EXPECT_EQ(elenco(e), (QStringList{m(vorn::riga::kParete), "1: Laterizio. " + S() + " 80,0mm X 1",
                                      "2-3: Intonaco. " + S() + " 12,7mm X 2"}));

    auto solaio = e;
    solaio.tipo("SINGOLA", "Solaio in laterocemento", "orizzontale singola");
    EXPECT_EQ(elenco(solaio).front(), m(vorn::riga::kSolaio));

    // Header positions: a header moves y by its own height, a layer line by its height and m/20.
    Registratore r(8, 11);
    ASSERT_TRUE(StampaPagina(r, 1.0, base(e)).has_value());
    const Operazione* h = r.testo(m(vorn::riga::kParete));
    const Operazione* l1 = r.testo("1: Laterizio. " + S() + " 80,0mm X 1");
    const Operazione* l2 = r.testo("2-3: Intonaco. " + S() + " 12,7mm X 2");
    ASSERT_TRUE(h && l1 && l2);
    EXPECT_EQ(h->carattere, (Carattere{QStringLiteral("Arial"), false, 10}));
    EXPECT_EQ(l1->carattere, (Carattere{QStringLiteral("Arial"), false, 8}));
    EXPECT_NEAR(l1->y1 - h->y1, 1.2 * 10 / 72, 1e-5);
    EXPECT_NEAR(l2->y1 - l1->y1, 1.2 * 8 / 72 + 0.025, 1e-5);
    EXPECT_NEAR(l1->x1, h->x1, 1e-6);
}

// Leaf 1, cavity and leaf 2 in the drawing's order, every line numbered as the
// drawing numbers its bands, the cavity's too.
TEST_F(Elenco, DoubleWallsByCavityFill) {
    auto e = tipo("DOPPIA", "verticale doppia");
    e.strati(documento::kParete1, {{"Laterizio", "1", 120, 800}});
    e.strati(documento::kParete2, {{"Laterizio", "1", 80, 800}, {"Intonaco", "1", 15, 1400}});
    const QStringList inizio{m(vorn::riga::kParete) + " 1", "1: Laterizio. " + S() + " 120,0mm X 1",
                             m(vorn::riga::kIntercapedine)};
    auto fine = [&](int primo) {
        return QStringList{m(vorn::riga::kParete) + " 2",
                           QStringLiteral("%1: Laterizio. ").arg(primo) + S() + " 80,0mm X 1",
                           QStringLiteral("%1: Intonaco. ").arg(primo + 1) + S() + " 15,0mm X 1"};
    };
    cavita(e, documento::Intercapedine::Vuota, "60");
    EXPECT_EQ(elenco(e), inizio +
                             QStringList{"2: " + m(vorn::riga::kIntercapedineAria) + " " + S() + " 60,0mm"} +
                             fine(3));

    cavita(e, documento::Intercapedine::Fibroso, "50");
    EXPECT_EQ(elenco(e), inizio +
                             QStringList{"2: " + m(vorn::riga::kMaterialeFibroso2) + " " + S() + " 50,0mm"} +
                             fine(3));
    // A fill thinner than the cavity (framed walls): the fill, then the air, as drawn.
    cavita(e, documento::Intercapedine::Fibroso, "50", "40");
    const QStringList riempita{"2: " + m(vorn::riga::kMaterialeFibroso2) + " " + S() + " 40,0mm",
                               "3: " + m(vorn::riga::kIntercapedineAria) + " " + S() + " 10,0mm"};
    EXPECT_EQ(elenco(e), inizio + riempita + fine(4));
    cavita(e, documento::Intercapedine::Fibroso, "50", "50");
    EXPECT_EQ(elenco(e), inizio +
                             QStringList{"2: " + m(vorn::riga::kMaterialeFibroso2) + " " + S() + " 50,0mm"} +
                             fine(3));

    // An empty cavity of no depth: nothing to list.
    cavita(e, documento::Intercapedine::Vuota, "");
    EXPECT_EQ(elenco(e), inizio + fine(2));

    // Generic rows: the stored sheet thickness to one decimal, then the air that remains.
    struct Caso {
        const char* profondita;
        QStringList coda;
    };
    const Caso casi[] = {
        {"100", {"5: " + m(vorn::riga::kIntercapedineAria) + " " + S() + " 20,0mm"}},
        {"80", {}},
        {"79", {}},
        {"80,6", {"5: " + m(vorn::riga::kIntercapedineAria) + " " + S() + " 0,6mm"}},
    };
    e.tipo("SHARP", "", "verticale doppia");
    auto c = e.doc.intercapedini().intercapedine();
    c.riempimento = documento::Intercapedine::Generico;
    c.righe = 2;
    c.strati[0].materiale = QStringLiteral("Lana");
    c.strati[1].materiale = QStringLiteral("Gesso");
    c.lastre[0] = 2;
    c.lastre[1] = 1;
    e.sets.StratiIntercapedine.row(1).Spessore = 30;
    e.sets.StratiIntercapedine.row(2).Spessore = 20;
    for (const auto& k : casi) {
        c.profondita = documento::numeroDelTesto(QString::fromLatin1(k.profondita));
        e.doc.intercapedini().imposta(c);
        const QStringList atteso =
            inizio + QStringList{"2-3: Lana. " + S() + " 30,0mm X 2", "4: Gesso. " + S() + " 20,0mm X 1"} +
            k.coda + fine(k.coda.isEmpty() ? 5 : 6);
        EXPECT_EQ(elenco(e), atteso) << k.profondita;
    }
    e.sets.StratiIntercapedine.row(1).Spessore = 12.4;
    c.profondita = 50;
    e.doc.intercapedini().imposta(c);
    EXPECT_EQ(elenco(e).mid(3, 3),
              (QStringList{"2-3: Lana. " + S() + " 12,4mm X 2", "4: Gesso. " + S() + " 20,0mm X 1",
                           "5: " + m(vorn::riga::kIntercapedineAria) + " " + S() + " 5,2mm"}));
}

// Floors are drawn from the top down: screed, resilient layers, base floor. The
// list follows, numbered as the drawing; a resilient row of no thickness is no layer.
TEST_F(Elenco, FloorsListTheirLayersFromTheTopDown) {
    for (const char* calcolo : {"CALPESTIO", "DOPPIA"}) {
        auto e = tipo(calcolo, "orizzontale doppia", "Solaio in laterocemento con pav. galleggiante");
        e.strati(documento::kParete1, {{"Laterocemento", "1", 200, 1200}});
        e.strati(documento::kParete2, {{"Massetto", "1", 50, 2000}});
        e.strati(documento::kResilienti, {{"Polietilene", "2", 5, 30, 0, 0, 10}, {"Vuoto", "1", 0, 0}});
        cavita(e, documento::Intercapedine::Vuota, "60"); // never listed for floors
        EXPECT_EQ(elenco(e),
                  (QStringList{m(vorn::riga::kPavimentoGalleggiante), "1: Massetto. " + S() + " 50,0mm X 1",
                               m(vorn::riga::kStratiResilienti), "2-3: Polietilene. " + S() + " 5,0mm X 2",
                               m(vorn::riga::kSolaioBase), "4: Laterocemento. " + S() + " 200,0mm X 1"}))
            << calcolo;
    }
    // An impact floor without screed lists its base floor alone.
    auto e = tipo("CALPESTIO", "orizzontale singola");
    e.strati(documento::kParete1, {{"Laterocemento", "1", 200, 1200}});
    e.strati(documento::kParete2, {{"Massetto", "1", 50, 2000}});
    EXPECT_EQ(elenco(e),
              (QStringList{m(vorn::riga::kSolaioBase), "1: Laterocemento. " + S() + " 200,0mm X 1"}));
}

// Leaf 1, cavity, leaf 2, as the drawing shows them, and one numbering through
// the three, the damping layers of leaves and cavity included.
TEST_F(Elenco, SeaWallsNumberLeavesAndCavityAsTheDrawing) {
    using vorn::fixture::sea;
    auto e = tipo("SEA", "verticale doppia", "Laterizio SEA");
    e.fogliaSEA(1, {sea("Gesso A", 12.5, 900), sea("Gesso B", 15, 900)},
                {{1, sea("Visco", 3, 1000)}, {3, sea("Visco", 3, 1000)}});
    e.fogliaSEA(2, {sea("Gesso C", 15, 900)}, {{0, sea("Visco", 2, 1000)}});
    e.sets.StratiFibraIntercSEA.row(1) = vorn::fixture::fibraSEA("Lana", 40, 40);
    e.sets.StratiFibraIntercSEA.row(2) = vorn::fixture::fibraSEA("Lana 2", 20, 40);
    e.sets.StratiFibraIntercSEA.row(3) = vorn::fixture::fibraSEA("Lana 3", 0, 40);
    e.sets.StratiMassaIntercSEA.row(1) = sea("Piombo", 12, 11000);
    e.sets.StratiMassaIntercSEA.row(2) = sea("Piombo 2", 10, 11000);
    e.sets.StratiSmorzantiIntercSEA.row(1) = sea("Gomma", 3, 1000);
    e.sets.StratiSmorzantiIntercSEA.row(2) = sea("Gomma 2", 1, 1000);
    documento::IntercapedineSEA c;
    for (std::size_t k = 0; k < 3; ++k)
        c.fibre.at(k) = vorn::fixture::riga(e.sets.StratiFibraIntercSEA.row(static_cast<int>(k) + 1));
    for (std::size_t k = 0; k < 2; ++k) {
        c.masse.at(k) = vorn::fixture::riga(e.sets.StratiMassaIntercSEA.row(static_cast<int>(k) + 1));
        c.smorzanti.at(k) =
            vorn::fixture::smorzante(e.sets.StratiSmorzantiIntercSEA.row(static_cast<int>(k) + 1));
    }
    c.smorzanti[1].presente = false;
    const QStringList foglio1{m(vorn::riga::kParete) + " 1", "1: Gesso A. " + S() + " 12,5mm",
                              "2: Visco. " + S() + " 3,0mm", "3: Gesso B. " + S() + " 15,0mm",
                              "4: Visco. " + S() + " 3,0mm", m(vorn::riga::kIntercapedine)};
    // The cavity's lines (name and thickness) numbered from 5, then leaf 2.
    auto atteso = [&](const QStringList& cavita) {
        QStringList l = foglio1;
        int k = 5;
        for (const QString& riga : cavita)
            l << QStringLiteral("%1: ").arg(k++) + riga;
        l << m(vorn::riga::kParete) + " 2" << QStringLiteral("%1: Visco. ").arg(k) + S() + " 2,0mm"
          << QStringLiteral("%1: Gesso C. ").arg(k + 1) + S() + " 15,0mm";
        return l;
    };
    const QString aria = m(vorn::riga::kIntercapedineAria) + " " + S();
    auto lana = [&](const char* n, const char* mm) -> QString {
        return QString::fromUtf8(n) + ". " + S() + " " + mm + "mm";
    };
    struct Caso {
        int tipo;
        const char* profondita;
        QStringList cavita;
    };
    const Caso casi[] = {
        {2, "80", {lana("Lana", "40,0"), lana("Piombo", "12,0"), lana("Gomma", "3,0"), aria + " 25,0mm"}},
        {0, "50", {aria + " 50,0mm"}},
        {1, "40", {lana("Lana", "40,0")}},
        {1, "", {lana("Lana", "40,0")}},
        {1, "40,4", {lana("Lana", "40,0"), aria + " 0,4mm"}},
        // Kind 3, mass-fibrous-mass: its rows in the order of its sequence, then the air.
        {3,
         "100",
         {lana("Piombo", "12,0"), lana("Gomma", "3,0"), lana("Lana", "40,0"), lana("Piombo 2", "10,0"),
          aria + " 35,0mm"}},
        {6,
         "120",
         {lana("Lana", "40,0"), lana("Piombo", "12,0"), lana("Gomma", "3,0"), lana("Lana 2", "20,0"),
          lana("Piombo 2", "10,0"), lana("Lana 3", "0,0"), aria + " 35,0mm"}},
    };
    for (const auto& k : casi) {
        c.tipo = k.tipo;
        c.profondita = documento::numeroDelTesto(QString::fromLatin1(k.profondita));
        e.doc.intercapedini().imposta(c);
        EXPECT_EQ(elenco(e), atteso(k.cavita)) << k.tipo << " " << k.profondita;
    }

    // A single SEA wall ends after its only leaf.
    e.tipo("SEA SINGOLO", "Laterizio SEA singola", "verticale singola");
    EXPECT_EQ(elenco(e),
              foglio1.mid(0, 5).replaceInStrings(m(vorn::riga::kParete) + " 1", m(vorn::riga::kParete)));
}

TEST_F(Elenco, LiningsAndCeilingsListBaseCavityAndLining) {
    using vorn::fixture::sea;
    struct Caso {
        int tipo;
        const char* profondita;
        QStringList cavita;
    };
    const QString lana = "Lana. " + S() + " 50,0mm";
    // The base element is layer 1, as the drawing and the Word report number it.
    const Caso casi[] = {
        {1, "50", {"2: " + lana}},
        {1, "75", {"2: " + m(vorn::riga::kIntercapedineAria) + " " + S() + " 25,0mm", "3: " + lana}},
        {1, "", {"2: " + lana}},
        {1, "40", {"2: " + lana}},
        {0, "30", {"2: " + m(vorn::riga::kIntercapedineAria) + " " + S() + " 30,0mm"}},
    };
    for (const char* calcolo : {"CONTROPLACCAGGIO", "CONTROSOFFITTO"}) {
        const bool parete = calcolo[6] == 'P';
        auto e = tipo(calcolo, calcolo);
        e.doc.imposta(0, vorn::fixture::scelto("Muratura 25 (memorizzata)"));
        e.sets.StratiFibraIntercSEA.row(1) = vorn::fixture::fibraSEA("Lana", 50, 40);
        documento::IntercapedineSEA c;
        c.fibre[0] = vorn::fixture::riga(e.sets.StratiFibraIntercSEA.row(1));
        for (auto* nascosta : {&c.fibre[1], &c.fibre[2], &c.masse[0], &c.masse[1]})
            *nascosta = {QStringLiteral("nascosta"), 10.0, false};
        e.fogliaSEA(2, {sea("Cartongesso", 12.5, 720), sea("Gesso", 10, 900)}, {{0, sea("Visco", 2, 1000)}});
        for (const auto& k : casi) {
            c.tipo = k.tipo;
            c.profondita = documento::numeroDelTesto(QString::fromLatin1(k.profondita));
            e.doc.intercapedini().imposta(c);
            const int n = static_cast<int>(k.cavita.size()) + 1;
            const QStringList atteso =
                QStringList{m(parete ? vorn::riga::kPareteBase : vorn::riga::kSolaioBase),
                            "1: Muratura 25 (memorizzata)",
                            m(parete ? vorn::riga::kControparete4 : vorn::riga::kControsoffitto4)} +
                k.cavita +
                QStringList{QStringLiteral("%1: Visco. ").arg(n + 1) + S() + " 2,0mm",
                            QStringLiteral("%1: Cartongesso. ").arg(n + 2) + S() + " 12,5mm",
                            QStringLiteral("%1: Gesso. ").arg(n + 3) + S() + " 10,0mm"};
            EXPECT_EQ(elenco(e), atteso) << calcolo << " " << k.tipo << " " << k.profondita;
        }
        // A mass layer and its damping layer shown in the cavity: drawn after the
        // fibre, so listed and numbered after it.
        c.tipo = 2;
        c.profondita = 60;
        e.sets.StratiMassaIntercSEA.row(1) = sea("Piombo", 5, 11000);
        e.sets.StratiSmorzantiIntercSEA.row(1) = sea("Gomma", 2, 1000);
        c.masse[0] = vorn::fixture::riga(e.sets.StratiMassaIntercSEA.row(1));
        c.smorzanti[0] = vorn::fixture::smorzante(e.sets.StratiSmorzantiIntercSEA.row(1));
        e.doc.intercapedini().imposta(c);
        EXPECT_EQ(elenco(e).mid(3, 5),
                  (QStringList{"2: " + m(vorn::riga::kIntercapedineAria) + " " + S() + " 3,0mm", "3: " + lana,
                               "4: Piombo. " + S() + " 5,0mm", "5: Gomma. " + S() + " 2,0mm",
                               "6: Visco. " + S() + " 2,0mm"}))
            << calcolo;
    }
}

TEST_F(Elenco, NoTypeChosenListsNothing) {
    Registratore r(8, 11);
    ASSERT_TRUE(StampaPagina(r, 1.0, base(Elemento{})).has_value());
    EXPECT_EQ(r.testi().back()->testo, m(vorn::riga::kStratigrafia2));
}

// Texts the window holds that the run could not read: the list gives what the
// run took (the rows the page lays out, one sheet for a count that is no number,
// no air of a depth that is none) and never the typed text.
TEST_F(Elenco, TextsThatAreNoNumberGoAsTheRunTookThem) {
    struct Caso {
        const char* nome;
        std::function<void(Elemento&)> guasta;
        QStringList cavita; // the cavity's lines
        int righe;          // list lines
    };
    const Caso casi[] = {
        {"count",
         [](Elemento& e) {
             auto g = e.doc.strati(documento::kParete2);
             g.righe = documento::conteggioDelTesto(QStringLiteral("due"));
             e.doc.impostaStrati(documento::kParete2, g);
         },
         {"2: " + m(vorn::riga::kIntercapedineAria) + " " + S() + " 60,0mm"},
         7},
        {"depth", [](Elemento& e) { cavita(e, documento::Intercapedine::Vuota, "x"); }, {}, 6},
        {"sheets",
         [](Elemento& e) {
             auto c = e.doc.intercapedini().intercapedine();
             c.riempimento = documento::Intercapedine::Generico;
             c.righe = 1;
             c.strati[0].materiale = QStringLiteral("Lana");
             c.lastre[0] = vorn::documento::Conteggio::delTesto(QStringLiteral("?")); // "?" typed: no number
             e.sets.StratiIntercapedine.row(1).Spessore = 30;
             e.doc.intercapedini().imposta(c);
         },
         {"2: Lana. " + S() + " 30,0mm X 1",
          "3: " + m(vorn::riga::kIntercapedineAria) + " " + S() + " 30,0mm"},
         8},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto e = tipo("DOPPIA", "verticale doppia");
        e.strati(documento::kParete1, {{"A", "1", 100, 800}});
        e.strati(documento::kParete2, {{"B", "1", 80, 800}, {"C", "1", 15, 800}});
        cavita(e, documento::Intercapedine::Vuota, "60");
        c.guasta(e);
        const QStringList l = elenco(e);
        EXPECT_EQ(l.size(), c.righe) << l.join(u'|').toStdString();
        EXPECT_EQ(l.mid(3, c.cavita.size()), c.cavita) << l.join(u'|').toStdString();
        for (const QString& t : l)
            EXPECT_FALSE(t.contains(u"due") || t.contains(u'?') || t.contains(u" x")) << t.toStdString();
    }
}

TEST_F(Elenco, AListThatReachesThePageBorderIsCutAndMarked) {
    auto e = tipo("DOPPIA", "verticale doppia");
    documento::GruppoStrati g;
    g.inUso = 10;
    g.righe = 10;
    for (int i = 0; i < 10; ++i) {
        g.riga.at(static_cast<std::size_t>(i)) = {QStringLiteral("Strato %1").arg(i + 1), {}, 1};
        e.sets.StratiParete2.row(i + 1).Spessore = 10;
    }
    e.doc.impostaStrati(documento::kParete2, g);
    e.strati(documento::kParete1, {{"A", "1", 100, 800}});
    cavita(e, documento::Intercapedine::Vuota, "60");
    const DatiPagina d = base(e);

    // On a tall page the whole list: where its last line ends.
    Registratore alto(8, 30);
    const QStringList tutto = elenco(d, 30, &alto);
    ASSERT_EQ(tutto.size(), 15);
    const Operazione* ultima = alto.testo(tutto.last());
    const double fondo = ultima->y1 + 1.2 * 8 / 72 + 0.025;

    // A page whose border is just under the last line keeps it whole, without a mark.
    EXPECT_EQ(elenco(d, fondo + 0.3 + 1e-4), tutto);

    // A shorter page: lines stop where the mark still fits above the border.
    for (double H : {fondo + 0.3 - 1e-3, fondo + 0.3 - 0.5, fondo + 0.3 - 1.2}) {
        Registratore r(8, H);
        const QStringList l = elenco(d, H, &r);
        ASSERT_GE(l.size(), 2) << H;
        EXPECT_EQ(l.last(), m(vorn::riga::kElencoInterrotto)) << H;
        EXPECT_EQ(l.mid(0, l.size() - 1), tutto.mid(0, l.size() - 1)) << H;
        const double limite = H - 0.3;
        for (const QString& t : l) {
            const Operazione* o = r.testo(t);
            EXPECT_LE(o->y1 + 1.2 * o->carattere.punti / 72, limite + 1e-6) << t.toStdString() << " " << H;
        }
    }
}

} // namespace
