// Vorn's calculation sheet on the shipped template, filled from the result
// sheet built from the document as the window builds it: the header and
// ratings of every type, the layer rows of each family numbered as the drawing,
// rich runs, borders, the chart's cached values, the errors, and the workbook
// as LibreOffice opens it.
#include "checks.h"
#include "righe/vorn.h"

#include "common/traduzioni_qt.h"
#include "platform/office/excel.h"
#include "platform/office/fixedtexts.h"
#include "vorn/reports/excel/foglio_calcolo.h"

#include "tests/vorn_scheda/elemento.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <cmath>
#include <functional>
#include <tuple>

using namespace vorn::excel;
using Kind = office::CellValue::Kind;
using vorn::fixture::Elemento;
namespace documento = vorn::documento;

namespace {

class FoglioVorn : public ::testing::Test {
protected:
    void SetUp() override {
        // A system locale unlike the sheet's: no cell may follow it.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString dati = qEnvironmentVariable("SUITE_DATA_DIR");
        auto t = dao::loadMessages(dati + QStringLiteral("/Databases/InterfMess.db"), QStringLiteral("VORN"),
                                   QStringLiteral("Italiano"), 440);
        ASSERT_TRUE(t);
        m = *t;
        modello = QString(dati + QStringLiteral("/Templates/Formato_vorn.xlsx")).toStdString();
        auto wb = office::Workbook::open(modello);
        ASSERT_TRUE(wb) << "shipped template missing";
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    // A three-layer single wall rated Rw = 50 (shift -2), with a 0 dB band at 63 Hz.
    static Elemento pareteSingola() {
        Elemento e;
        e.tipo("SINGOLA", "Muratura generica", "verticale singola");
        e.strati(documento::kParete1, {{"Lastra di gesso", "2", 12.5, 900},
                                       {"Laterizio", "1", 100, 1800},
                                       {"=SUM(A1:A3)", "1", 12.5, 720}});
        e.risultato(50, -1, -4, 1);
        auto& r = e.doc.risultati();
        r.SpettroRisultato[1] = 0;
        r.TraslazioneRiferimento = -2;
        r.AreaElemento = 10.5;
        e.totali("137,5", "211,5");
        return e;
    }
    static DatiFoglio dati(const Elemento& e) {
        DatiFoglio d;
        d.TipoCalcoloElemento = e.doc.tipo().calcolo;
        d.SottotipoCalcolo = e.doc.tipo().sottotipo;
        d.TipoStruttura = e.doc.tipo().struttura;
        d.LabelTeoriaApplicata = {QStringLiteral("Tipo di parete:"), QStringLiteral("Muratura")};
        d.descrizione = QStringLiteral("Parete tra alloggi");
        d.note = QStringLiteral("=1+1");
        d.scheda = e.scheda();
        return d;
    }
    std::filesystem::path scrivi(const DatiFoglio& d, const std::string& nome,
                                 bool soloIntestazione = false) {
        auto wb = office::Workbook::open(modello);
        EXPECT_TRUE(wb);
        auto r = soloIntestazione ? ScriviIntestazione(*wb, d, m) : RiempiFoglio(*wb, d, m);
        EXPECT_TRUE(r) << (r ? "" : r.error().toStdString());
        const auto file = officetest::outputDir() / nome;
        EXPECT_TRUE(wb->saveAs(file));
        return file;
    }
    // The workbook of `d` as written, unsaved.
    std::optional<office::Workbook> riempi(const DatiFoglio& d) {
        auto wb = office::Workbook::open(modello);
        EXPECT_TRUE(wb);
        auto r = RiempiFoglio(*wb, d, m);
        EXPECT_TRUE(r) << (r ? "" : r.error().toStdString());
        return std::move(*wb);
    }
    static office::CellValue cella(office::Workbook& wb, const std::string& c) {
        auto v = wb.value(1, c);
        return v ? *v : office::CellValue{Kind::Text, 0, "<error>"};
    }
    static std::string testo(office::Workbook& wb, const std::string& c) { return cella(wb, c).text; }
    static double numero(office::Workbook& wb, const std::string& c) {
        const auto v = cella(wb, c);
        return v.kind == Kind::Number ? v.number : -99999;
    }
    std::string M(int n) const { return m(n).toStdString(); }
    // Column A from `da` on: the layer names as the sheet numbers them.
    static std::vector<std::string> colonnaA(office::Workbook& wb, int da, std::size_t n) {
        std::vector<std::string> out;
        out.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(testo(wb, "A" + std::to_string(da + static_cast<int>(i))));
        return out;
    }

    dao::MessageTable m;
    std::string modello;
};

// The run of the shared string or inline text of `cell` that holds `text`,
// with its font properties, from the saved sheet's XML.
std::string runProps(const std::filesystem::path& file, const std::string& cell, const std::string& text) {
    pugi::xml_document sheet, sst;
    if (!officetest::loadPart(file, "xl/worksheets/sheet1.xml", sheet))
        return "<no sheet>";
    auto c = sheet.select_node(("//*[local-name()='c'][@r='" + cell + "']").c_str()).node();
    pugi::xml_node si;
    if (std::string(c.attribute("t").value()) == "s") {
        if (!officetest::loadPart(file, "xl/sharedStrings.xml", sst))
            return "<no strings>";
        const int index = c.child("v").text().as_int();
        int i = 0;
        for (auto n : sst.document_element().children("si"))
            if (i++ == index)
                si = n;
    } else {
        si = c.child("is");
    }
    for (auto r : si.children("r"))
        if (r.child_value("t") == text) {
            std::string props;
            for (auto p : r.child("rPr").children())
                props += std::string(p.name()) + "=" + p.attribute("val").value() + ";";
            return props;
        }
    return "<no run>";
}

} // namespace

TEST_F(FoglioVorn, SingleWallHeaderRatingsAndLayers) {
    const auto file = scrivi(dati(pareteSingola()), "vorn_singola.xlsx");
    auto wb = office::Workbook::open(file);
    ASSERT_TRUE(wb);
    EXPECT_EQ(testo(*wb, "A1"), M(vorn::riga::kCalcoloPotereFonoisolante));
    EXPECT_EQ(testo(*wb, "D4"), M(vorn::riga::kPareteSingola2));
    EXPECT_EQ(testo(*wb, "D5"), "Tipo di parete: Muratura");
    EXPECT_EQ(testo(*wb, "D6"), "Parete tra alloggi");
    // A text that looks like a formula stays a text.
    EXPECT_EQ(cella(*wb, "D7").kind, Kind::Text);
    EXPECT_EQ(testo(*wb, "D7"), "=1+1");

    // Every band 50..5000 Hz on rows 37..57; the 0 dB band at 63 Hz is written too.
    for (int i = 0; i < 21; ++i)
        EXPECT_EQ(numero(*wb, "B" + std::to_string(37 + i)), i == 1 ? 0 : 30 + i) << "band " << i;
    // Shifted reference curve 100..3150 Hz on rows 40..55: 31 at 100 Hz, 50 at 500 Hz, 54 at 3150 Hz.
    EXPECT_EQ(numero(*wb, "C40"), 31);
    EXPECT_EQ(numero(*wb, "C47"), 50);
    EXPECT_EQ(numero(*wb, "C55"), 54);
    EXPECT_EQ(cella(*wb, "C39").kind, Kind::Empty);
    EXPECT_EQ(cella(*wb, "C56").kind, Kind::Empty);
    EXPECT_EQ(numero(*wb, "D59"), 50);
    EXPECT_EQ(testo(*wb, "B59"), "Rw");
    EXPECT_EQ(testo(*wb, "B36"), "Ri [dB]");
    EXPECT_EQ(testo(*wb, "A60"), "C=");
    EXPECT_EQ(numero(*wb, "B60"), -1);
    EXPECT_EQ(testo(*wb, "C60"), "Ctr=");
    EXPECT_EQ(numero(*wb, "D60"), -4);
    EXPECT_EQ(numero(*wb, "I58"), 10.5);
    // The totals are numbers in the sheet, not texts, whatever the system's locale.
    EXPECT_EQ(cella(*wb, "H25").kind, Kind::Number);
    EXPECT_EQ(numero(*wb, "H25"), 211.5);
    EXPECT_EQ(cella(*wb, "H27").kind, Kind::Number);
    EXPECT_EQ(numero(*wb, "H27"), 137.5);
    EXPECT_EQ(cella(*wb, "H12").kind, Kind::Empty);
    EXPECT_EQ(cella(*wb, "H13").kind, Kind::Empty);

    // Layers numbered as the drawing numbers its bands (the two boards 1-2):
    // F = count x thickness, G = F x density / 1000, worked by hand.
    EXPECT_EQ(testo(*wb, "A14"), "1-2: Lastra di gesso X 2");
    EXPECT_EQ(numero(*wb, "F14"), 25);
    EXPECT_EQ(numero(*wb, "G14"), 22.5);
    EXPECT_EQ(testo(*wb, "A15"), "3: Laterizio");
    EXPECT_EQ(numero(*wb, "F15"), 100);
    EXPECT_EQ(numero(*wb, "G15"), 180);
    EXPECT_EQ(cella(*wb, "A16").kind, Kind::Text);
    EXPECT_EQ(testo(*wb, "A16"), "4: =SUM(A1:A3)");
    EXPECT_EQ(numero(*wb, "F16"), 12.5);
    EXPECT_EQ(numero(*wb, "G16"), 9);
    EXPECT_EQ(cella(*wb, "A17").kind, Kind::Empty);
    EXPECT_EQ(cella(*wb, "F17").kind, Kind::Empty);

    // "w" of Rw in subscript at 14 points.
    const std::string w = runProps(file, "B59", "w");
    EXPECT_NE(w.find("vertAlign=subscript"), std::string::npos) << w;
    EXPECT_NE(w.find("sz=14"), std::string::npos) << w;

    // The chart's cached values follow the cells.
    pugi::xml_document chart;
    ASSERT_TRUE(officetest::loadPart(file, "xl/charts/chart1.xml", chart));
    auto pt = chart.select_node("(//*[local-name()='val'])[1]//*[local-name()='pt'][@idx='10']").node();
    EXPECT_DOUBLE_EQ(pt.child("c:v").text().as_double(), 40);
    auto ref = chart.select_node("(//*[local-name()='val'])[2]//*[local-name()='pt'][@idx='10']").node();
    EXPECT_DOUBLE_EQ(ref.child("c:v").text().as_double(), 50);

    EXPECT_TRUE(officetest::packageProblems(file).empty());
    officetest::expectInPdf(file, {M(vorn::riga::kCalcoloPotereFonoisolante), M(vorn::riga::kPareteSingola2),
                                   "1-2: Lastra di gesso X 2", "4: =SUM(A1:A3)", "Parete tra alloggi"});
}

// Under English the format's own headings, captions and column heads come out
// in English, the chart's series name with them, and no Italian one is left.
TEST_F(FoglioVorn, EnglishSheetHasEnglishHeadings) {
    const QString messaggi =
        qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    ASSERT_TRUE(ZumaroCommonModule::CaricaTestiPiattaforma(messaggi, QStringLiteral("English")));
    auto inglese = dao::loadMessages(messaggi, QStringLiteral("VORN"), QStringLiteral("English"), 440);
    ASSERT_TRUE(inglese);
    m = *inglese;
    const auto file = scrivi(dati(pareteSingola()), "vorn_english.xlsx");
    auto wb = office::Workbook::open(file);
    ASSERT_TRUE(wb);
    EXPECT_EQ(testo(*wb, "A1"), M(vorn::riga::kCalcoloPotereFonoisolante));
    pugi::xml_document chart;
    ASSERT_TRUE(officetest::loadPart(file, "xl/charts/chart1.xml", chart));
    EXPECT_TRUE(chart.select_node("//c:tx//c:v[.='Ref. curve [dB]']"));
    EXPECT_TRUE(chart.select_node("//c:title//a:t[.='Frequency [Hz]']"));
    officetest::expectInPdf(
        file,
        {"Estimate of the sound insulation of the element according to EN ISO 12354", "Build-up", "Layers",
         "Thickness", "Total thickness [mm]:", "Total surface mass [kg/m²]:", "Rating:",
         "Rating according to", "EN ISO 717", "Area of the element [m²]:", "Notes:"},
        {"Calcolo previsionale", "Stratigrafia", "Spessore", "Massa superficiale", "Indice di valutazione",
         "Valutazione secondo", "Curva di rif.", "Descrizione:", "Note:", "Tipo di elemento"});
    office::setFixedTexts({});
}

TEST_F(FoglioVorn, NoteOfSeveralLinesStaysInItsRow) {
    // The note row is one line high: a second line would print over the description.
    auto d = dati(pareteSingola());
    d.note = QStringLiteral("Prima riga\r\nSeconda riga\nTerza");
    const auto file = scrivi(d, "vorn_note.xlsx");
    auto wb = office::Workbook::open(file);
    ASSERT_TRUE(wb);
    EXPECT_EQ(testo(*wb, "D7"), "Prima riga / Seconda riga / Terza");
    EXPECT_EQ(testo(*wb, "D6"), "Parete tra alloggi");
}

TEST_F(FoglioVorn, KindOfElementTable) {
    struct Caso {
        const char* struttura;
        const char* sottotipo;
        bool desolidarizza;
        std::string atteso;
    };
    const std::vector<Caso> casi{
        {"verticale singola", "Vetro monolitico", false, M(vorn::riga::kVetroSingolo)},
        {"verticale singola", "Muratura generica", false, M(vorn::riga::kPareteSingola2)},
        {"verticale doppia", "Vetrocamera (2 lastre stratificate)", false, M(vorn::riga::kVetrocamera2)},
        {"verticale doppia", "Laterizio SEA", true,
         M(vorn::riga::kPareteDoppia2) + " " + M(vorn::riga::kDesolidarizzata)},
        {"verticale doppia", "Laterizio SEA", false, M(vorn::riga::kPareteDoppia2)},
        {"orizzontale doppia", "Solaio", false, M(vorn::riga::kSolaio2)},
        {"Parete composta", "", false, M(vorn::riga::kPareteComposta2)},
        {"CONTROPLACCAGGIO", "", false, M(vorn::riga::kControparete)},
        {"CONTROSOFFITTO", "", false, M(vorn::riga::kControsoffitto)},
    };
    const auto e = pareteSingola();
    for (const auto& c : casi) {
        auto d = dati(e);
        d.TipoStruttura = QString::fromUtf8(c.struttura);
        d.SottotipoCalcolo = QString::fromUtf8(c.sottotipo);
        d.CheckDesolidarizza = c.desolidarizza;
        auto wb = office::Workbook::open(modello);
        ASSERT_TRUE(wb);
        ASSERT_TRUE(RiempiFoglio(*wb, d, m));
        EXPECT_EQ(testo(*wb, "D4"), c.atteso) << c.struttura << " / " << c.sottotipo;
    }
}

TEST_F(FoglioVorn, LiningBandsAndSingleNumberRatings) {
    // A lining writes 100..3150 Hz only.
    auto e = pareteSingola();
    e.tipo("CONTROPLACCAGGIO", "Controplaccaggio ossatura", "CONTROPLACCAGGIO");
    auto wb = office::Workbook::open(modello);
    ASSERT_TRUE(wb);
    ASSERT_TRUE(ScriviIntestazione(*wb, dati(e), m));
    for (const char* vuota : {"B37", "B38", "B39", "B56", "B57"})
        EXPECT_EQ(cella(*wb, vuota).kind, Kind::Empty) << vuota;
    EXPECT_EQ(numero(*wb, "B40"), 33);
    EXPECT_EQ(numero(*wb, "B55"), 48);
    EXPECT_EQ(testo(*wb, "A1"), M(vorn::riga::kCalcoloPotereFonoisolante));
    // Bands calculated: the table and the chart that reads it stay.
    EXPECT_EQ(numero(*wb, "A57"), 5000);
    EXPECT_TRUE(wb->chartReferences(1, 1).has_value());

    // Generic lining and ceiling, and a composite wall of single numbers: D59 = Rw, no bands.
    struct Caso {
        const char *tipo, *sottotipo, *struttura;
    };
    for (const Caso& c : {Caso{"CONTROPLACCAGGIO", "Controplaccaggio generico", "CONTROPLACCAGGIO"},
                          Caso{"CONTROSOFFITTO", "Controsoffitto generico", "CONTROSOFFITTO"},
                          Caso{"FACCIATA", "Parete composta", "Parete composta"}}) {
        auto g = pareteSingola();
        g.tipo(c.tipo, c.sottotipo, c.struttura);
        g.doc.risultati().IndiceRw = 47.25;
        auto scelta = g.doc.composta();
        scelta.numeroComponenti = 0;
        scelta.numeriUnici = true;
        g.doc.impostaComposta(scelta);
        const bool composta = std::string(c.tipo) == "FACCIATA";
        // A generic lining's run has no area.
        if (!composta)
            g.doc.risultati().AreaElemento = 0;
        auto w = office::Workbook::open(modello);
        ASSERT_TRUE(w);
        ASSERT_TRUE(composta ? RiempiFoglio(*w, dati(g), m) : ScriviIntestazione(*w, dati(g), m)) << c.tipo;
        // No bands: neither the band table nor the chart stays to stand empty; one
        // line over the rating says the calculation gives a single number only.
        for (const char* vuota : {"A36", "B36", "C36", "A37", "B40", "B47", "C40", "C47", "A56", "C57"})
            EXPECT_EQ(cella(*w, vuota).kind, Kind::Empty) << c.tipo << " " << vuota;
        EXPECT_EQ(testo(*w, "A57"), M(vorn::riga::kSoloNumeroUnico));
        EXPECT_FALSE(w->chartReferences(1, 1).has_value()) << c.tipo;
        // The area where the run has one; none read as 0.
        if (composta) {
            EXPECT_EQ(numero(*w, "I58"), 10.5);
        } else {
            EXPECT_EQ(cella(*w, "H58").kind, Kind::Empty) << c.tipo;
            EXPECT_EQ(cella(*w, "I58").kind, Kind::Empty) << c.tipo;
        }
        // The rating to the tenth every view shows of it (half away from zero), in every kind.
        EXPECT_DOUBLE_EQ(numero(*w, "D59"), 47.3) << c.tipo;
        // The terms of this run only: a composite wall combines its parts' C and
        // Ctr; a generic lining gives none, so the dash stands for them, not the
        // zeros or the terms an earlier run left in the result.
        if (composta) {
            EXPECT_EQ(numero(*w, "B60"), -1);
            EXPECT_EQ(numero(*w, "D60"), -4);
        } else {
            EXPECT_EQ(testo(*w, "B60"), "-") << c.tipo;
            EXPECT_EQ(testo(*w, "D60"), "-") << c.tipo;
        }
        const auto file = officetest::outputDir() / (std::string("vorn_termini_") + c.tipo + ".xlsx");
        ASSERT_TRUE(w->saveAs(file));
        // Without its drawing the package still holds together as Office reads it.
        EXPECT_TRUE(officetest::packageProblems(file).empty()) << c.tipo;
        const std::vector<std::string> bande{"f [Hz]", "Ri [dB]", "Curva di rif", "5000", "3150"};
        if (composta) {
            officetest::expectInPdf(file, {"C=", "Ctr=", M(vorn::riga::kSoloNumeroUnico)}, bande);
        } else {
            auto assenti = bande;
            assenti.insert(assenti.end(), {"C= 0", "Ctr= 0", "-1", "-4", "Area dell"});
            officetest::expectInPdf(file, {"C=", "Ctr=", M(vorn::riga::kSoloNumeroUnico)}, assenti);
        }
    }
}

TEST_F(FoglioVorn, ImpactLabels) {
    auto e = pareteSingola();
    e.tipo("CALPESTIO", "Solaio con pavimento galleggiante", "orizzontale doppia");
    e.doc.risultati().IndiceLnw = 58;
    e.doc.risultati().AdattamentoCi = -3;
    const auto file = scrivi(dati(e), "vorn_calpestio.xlsx", true);
    auto wb = office::Workbook::open(file);
    ASSERT_TRUE(wb);
    EXPECT_EQ(testo(*wb, "A1"), M(vorn::riga::kCalcoloLivelloRumoreCalpestio));
    EXPECT_EQ(testo(*wb, "B59"), "Ln,w");
    EXPECT_EQ(numero(*wb, "D59"), 58);
    EXPECT_EQ(testo(*wb, "B36"), "Lni [dB]");
    EXPECT_EQ(testo(*wb, "A60"), "Ci=");
    EXPECT_EQ(numero(*wb, "B60"), -3);
    // No Ci,50-2500 is calculated: neither its label nor a value.
    EXPECT_EQ(cella(*wb, "C60").kind, Kind::Empty);
    EXPECT_EQ(cella(*wb, "D60").kind, Kind::Empty);
    for (const char* vuota : {"H60", "I60", "J60"})
        EXPECT_EQ(cella(*wb, vuota).kind, Kind::Empty) << vuota;
    EXPECT_FALSE(testo(*wb, "H12").empty()); // cleared only for airborne types
    EXPECT_EQ(numero(*wb, "I58"), 10.5);
    EXPECT_NE(runProps(file, "B59", "n,w").find("vertAlign=subscript"), std::string::npos);
    EXPECT_NE(runProps(file, "B36", "ni").find("vertAlign=subscript"), std::string::npos);
    EXPECT_NE(runProps(file, "A60", "i").find("vertAlign=subscript"), std::string::npos);
    officetest::expectInPdf(file, {M(vorn::riga::kCalcoloLivelloRumoreCalpestio), "Lni [dB]", "Ln,w"},
                            {"5000="});
}

namespace {
// A composite wall of a rendered brick wall and two components, one a small element.
Elemento composta(double indice) {
    Elemento e;
    e.tipo("FACCIATA", "Parete composta", "Parete composta");
    e.doc.imposta(0, vorn::fixture::scelto("Muratura intonacata", "", {}, 52));
    e.doc.imposta(1, vorn::fixture::scelto("Finestra", "", 2.5, 35));
    auto cassonetto = vorn::fixture::scelto("Cassonetto", "", {}, 40);
    cassonetto.senzaArea = true;
    e.doc.imposta(2, cassonetto);
    auto c = e.doc.composta();
    c.numeroComponenti = 2;
    c.numeriUnici = false;
    e.doc.impostaComposta(c);
    e.risultato(indice, -1, -4, 1);
    e.doc.risultati().AreaParteOpaca = 7.5;
    e.doc.risultati().PercentualeAreaComponenti = 25.04;
    e.doc.risultati().AreaElemento = 10;
    return e;
}
} // namespace

TEST_F(FoglioVorn, CompositeWallBlock) {
    auto d = dati(composta(43.25)); // one decimal, half away from zero: 43.3
    d.didascaliaArea = m(vorn::riga::kAreaComponenti3) + QStringLiteral("25,0%");
    const auto file = scrivi(d, "vorn_composta.xlsx");
    auto wb = office::Workbook::open(file);
    ASSERT_TRUE(wb);
    EXPECT_EQ(testo(*wb, "A1"), M(vorn::riga::kCalcoloPotereFonoisolanteParete));
    EXPECT_EQ(testo(*wb, "A12"), M(vorn::riga::kElemento));
    EXPECT_EQ(testo(*wb, "A13"), M(vorn::riga::kPareteBase2));
    EXPECT_EQ(testo(*wb, "A14"), "Muratura intonacata");
    EXPECT_EQ(testo(*wb, "F13"), "Rw [dB]");
    EXPECT_EQ(numero(*wb, "F14"), 52);
    EXPECT_EQ(testo(*wb, "G13"), "Area [m²]");
    // The layer headings of the template do not stand over Rw and area.
    EXPECT_EQ(cella(*wb, "F12").kind, Kind::Empty);
    EXPECT_EQ(cella(*wb, "G12").kind, Kind::Empty);
    EXPECT_EQ(numero(*wb, "G14"), 7.5);
    EXPECT_EQ(testo(*wb, "A15"), M(vorn::riga::kComponente));
    EXPECT_EQ(testo(*wb, "A16"), "1: Finestra");
    EXPECT_EQ(numero(*wb, "F16"), 35);
    EXPECT_EQ(cella(*wb, "G16").kind, Kind::Number);
    EXPECT_EQ(numero(*wb, "G16"), 2.5);
    // A component without area is a small element: its figure is its Dn,e,w.
    EXPECT_EQ(testo(*wb, "A17"), "2: Cassonetto (Dn,e,w)");
    EXPECT_EQ(testo(*wb, "G17"), "-");
    EXPECT_EQ(cella(*wb, "A18").kind, Kind::Empty);
    EXPECT_EQ(testo(*wb, "A19"), d.didascaliaArea.toStdString());
    EXPECT_DOUBLE_EQ(numero(*wb, "D59"), 43.3);
    EXPECT_EQ(testo(*wb, "H56"), M(vorn::riga::kScompon));
    // The share to the tenth in the sheet's language, as the Word report gives it.
    EXPECT_EQ(testo(*wb, "I56"), "25,0%");
    for (const char* vuota : {"H24", "H25", "H26", "H27", "L27"})
        EXPECT_EQ(cella(*wb, vuota).kind, Kind::Empty) << vuota;
    // Characters 4 to 10 of H56 in subscript.
    EXPECT_NE(runProps(file, "H56", M(vorn::riga::kScompon).substr(3, 7)).find("vertAlign=subscript"),
              std::string::npos);
    // Row 15: medium box, centred, bold.
    pugi::xml_document sheet, styles;
    ASSERT_TRUE(officetest::loadPart(file, "xl/worksheets/sheet1.xml", sheet));
    ASSERT_TRUE(officetest::loadPart(file, "xl/styles.xml", styles));
    auto xf = [&](const char* ref) {
        const int s = sheet.select_node((std::string("//*[local-name()='c'][@r='") + ref + "']").c_str())
                          .node()
                          .attribute("s")
                          .as_int();
        return styles.select_node(("(//*[local-name()='cellXfs']/*)[" + std::to_string(s + 1) + "]").c_str())
            .node();
    };
    auto border = [&](const char* ref) {
        const int b = xf(ref).attribute("borderId").as_int();
        return styles.select_node(("(//*[local-name()='borders']/*)[" + std::to_string(b + 1) + "]").c_str())
            .node();
    };
    EXPECT_STREQ(border("A15").child("left").attribute("style").value(), "medium");
    EXPECT_STREQ(border("G15").child("right").attribute("style").value(), "medium");
    EXPECT_STREQ(border("D15").child("top").attribute("style").value(), "medium");
    EXPECT_STREQ(border("D15").child("bottom").attribute("style").value(), "medium");
    EXPECT_STREQ(xf("D15").child("alignment").attribute("horizontal").value(), "center");
    // H24:L27 keeps its outer left and right edges only.
    EXPECT_STREQ(border("H24").child("top").attribute("style").value(), "");
    EXPECT_STREQ(border("I25").child("bottom").attribute("style").value(), "");
    EXPECT_STREQ(border("H25").child("left").attribute("style").value(), "thin");
    EXPECT_STREQ(border("L26").child("right").attribute("style").value(), "thin");
    officetest::expectInPdf(
        file, {M(vorn::riga::kCalcoloPotereFonoisolanteParete), "1: Finestra", "Muratura intonacata"},
        {M(vorn::riga::kPareteSingola2)});
}

// Nine components at most, as the run takes them (a count of ten is nine).
TEST_F(FoglioVorn, CompositeComponentCounts) {
    for (const auto& [typed, k] : {std::pair{0, 0}, std::pair{9, 9}, std::pair{10, 9}}) {
        auto e = composta(43);
        for (int i = 1; i <= 9; ++i) {
            auto componente = vorn::fixture::scelto("", "", 1, 30);
            componente.nome = QStringLiteral("C%1").arg(i);
            e.doc.imposta(i, componente);
        }
        auto c = e.doc.composta();
        c.numeroComponenti = typed;
        e.doc.impostaComposta(c);
        auto d = dati(e);
        d.didascaliaArea = QStringLiteral("didascalia");
        auto wb = riempi(d);
        ASSERT_TRUE(wb);
        EXPECT_EQ(testo(*wb, "A" + std::to_string(17 + k)), "didascalia") << typed;
        EXPECT_EQ(cella(*wb, "A" + std::to_string(16 + k)).kind, Kind::Empty) << typed;
        if (k == 9) {
            EXPECT_EQ(testo(*wb, "A24"), "9: C9");
        }
    }
}

// Texts the window holds that the run could not read as typed: the sheet writes
// what the run took (the rows laid out, one sheet where the count box held no
// number); an unknown type and a missing message table stop the export.
TEST_F(FoglioVorn, UnreadableInputsGoAsTheRunTookThemOrStopTheExport) {
    {
        auto e = pareteSingola();
        auto g = e.doc.strati(documento::kParete1);
        g.righe = std::nullopt;   // no whole number: the page lays out three rows
        g.riga[1].numero.reset(); // no count: one sheet
        e.doc.impostaStrati(documento::kParete1, g);
        auto wb = riempi(dati(e));
        ASSERT_TRUE(wb);
        EXPECT_EQ(colonnaA(*wb, 14, 4), (std::vector<std::string>{"1-2: Lastra di gesso X 2", "3: Laterizio",
                                                                  "4: =SUM(A1:A3)", ""}));
        EXPECT_EQ(numero(*wb, "F15"), 100);
    }
    auto ignoto = dati(pareteSingola());
    ignoto.TipoCalcoloElemento = QStringLiteral("ALTRO");
    auto wb = office::Workbook::open(modello);
    ASSERT_TRUE(wb);
    auto r = RiempiFoglio(*wb, ignoto, m);
    ASSERT_FALSE(r);
    EXPECT_FALSE(r.error().isEmpty());
    // No message table at start-up: the sheet is not written with blank titles.
    auto w2 = office::Workbook::open(modello);
    ASSERT_TRUE(w2);
    EXPECT_FALSE(RiempiFoglio(*w2, dati(pareteSingola()), dao::MessageTable(440)));
}

namespace {

using vorn::fixture::fibraSEA;
using vorn::fixture::riga;
using vorn::fixture::smorzante;
namespace rules = vorn::rules;

// The worked example: cavity kind 2, 100 mm deep, fibre 50, mass 12 with damping 10,
// two lining layers of which layer 1 has its right-side damping ticked.
Elemento controsoffitto() {
    Elemento e;
    e.tipo("CONTROSOFFITTO", "Controsoffitto SEA", "CONTROSOFFITTO");
    e.doc.imposta(0, vorn::fixture::scelto("Solaio in laterocemento", "", {}, 50));
    e.masse[0] = 300.25f;
    e.spessoreBase = 200;
    documento::IntercapedineSEA c;
    c.tipo = 2;
    c.profondita = 100;
    e.sets.StratiFibraIntercSEA.row(1) = fibraSEA("Lana di roccia", 50, 40);
    e.sets.StratiMassaIntercSEA.row(1) = vorn::fixture::sea("Lastra di gesso", 12, 900);
    e.sets.StratiSmorzantiIntercSEA.row(1) = vorn::fixture::sea("Guaina", 10, 1200);
    c.fibre[0] = riga(e.sets.StratiFibraIntercSEA.row(1));
    c.masse[0] = riga(e.sets.StratiMassaIntercSEA.row(1));
    c.smorzanti[0] = smorzante(e.sets.StratiSmorzantiIntercSEA.row(1));
    // The rows kind 2 does not show.
    e.sets.StratiFibraIntercSEA.row(2) = e.sets.StratiFibraIntercSEA.row(3) = fibraSEA("nascosta", 5, 1000);
    e.sets.StratiMassaIntercSEA.row(2) = vorn::fixture::sea("nascosta", 5, 1000);
    for (auto* nascosta : {&c.fibre[1], &c.fibre[2], &c.masse[1]})
        *nascosta = {QStringLiteral("nascosta"), 5.0, false};
    e.doc.intercapedini().imposta(c);
    e.fogliaSEA(
        2, {vorn::fixture::sea("Cartongesso A", 12.5, 720), vorn::fixture::sea("Cartongesso B", 15, 800)},
        {{1, vorn::fixture::sea("Smorzante dx", 3, 1000)}});
    e.risultato(55, -1, -4, 1);
    e.totali("349,5", "340");
    return e;
}

void cavitaSEA(Elemento& e, const std::function<void(documento::IntercapedineSEA&)>& cambia) {
    auto c = e.doc.intercapedini().intercapedineSEA();
    cambia(c);
    e.doc.intercapedini().imposta(c);
}

} // namespace

TEST_F(FoglioVorn, LiningAndCeilingBlock) {
    const auto file = scrivi(dati(controsoffitto()), "vorn_controsoffitto.xlsx");
    auto wb = office::Workbook::open(file);
    ASSERT_TRUE(wb);
    EXPECT_EQ(testo(*wb, "A12"), M(vorn::riga::kElemento));
    EXPECT_EQ(testo(*wb, "A13"), M(vorn::riga::kSolaioBase));
    // The base element is layer 1, as the drawing and the printed list number it.
    EXPECT_EQ(testo(*wb, "A14"), "1: Solaio in laterocemento");
    EXPECT_EQ(numero(*wb, "F14"), 50);
    EXPECT_EQ(testo(*wb, "G13"), "m' [kg/m²]");
    EXPECT_EQ(numero(*wb, "G14"), 300.3); // to the tenth, as every view shows it
    EXPECT_EQ(cella(*wb, "F12").kind, Kind::Empty);
    EXPECT_EQ(testo(*wb, "A15"), M(vorn::riga::kStratigrafia2));
    EXPECT_EQ(testo(*wb, "F15"), M(vorn::riga::kSpessore) + " [mm]");
    // Air gap 100 - (50 + 12 + 10) = 28 as layer 2, the cavity's rows and the lining after it,
    // every thickness a number.
    const std::vector<std::tuple<int, std::string, double, double>> righe{
        {17, "3: Lana di roccia", 50, 2}, {18, "4: Lastra di gesso", 12, 10.8},
        {19, "5: Guaina", 10, 12},        {20, "6: Cartongesso A", 12.5, 9},
        {21, "7: Smorzante dx", 3, 3},    {22, "8: Cartongesso B", 15, 12},
    };
    EXPECT_EQ(testo(*wb, "A16"), "2: " + M(vorn::riga::kIntercapedineAria));
    EXPECT_EQ(numero(*wb, "F16"), 28);
    EXPECT_EQ(cella(*wb, "G16").kind, Kind::Empty);
    for (const auto& [r, a, fv, g] : righe) {
        const std::string n = std::to_string(r);
        EXPECT_EQ(testo(*wb, "A" + n), a) << r;
        EXPECT_DOUBLE_EQ(numero(*wb, "F" + n), fv) << r;
        EXPECT_NEAR(numero(*wb, "G" + n), g, 1e-9) << r;
    }
    EXPECT_EQ(cella(*wb, "A23").kind, Kind::Empty);
    officetest::expectInPdf(file,
                            {M(vorn::riga::kSolaioBase), "1: Solaio in laterocemento", "8: Cartongesso B"});

    // The lining differs only in A13.
    auto l = controsoffitto();
    l.tipo("CONTROPLACCAGGIO", "Controplaccaggio ossatura", "CONTROPLACCAGGIO");
    auto wl = riempi(dati(l));
    ASSERT_TRUE(wl);
    EXPECT_EQ(testo(*wl, "A13"), M(vorn::riga::kPareteBase));
    EXPECT_EQ(testo(*wl, "A22"), "8: Cartongesso B");
}

TEST_F(FoglioVorn, LiningCavityKinds) {
    struct Caso {
        const char* nome;
        std::function<void(documento::IntercapedineSEA&)> prepara;
        std::vector<std::string> colonnaA; // from row 16; "air" for the air layer, numbered
        double f16;
    };
    // The base element is layer 1: the first row of the list is layer 2, as in the drawing.
    const std::vector<Caso> casi{
        {"empty cavity",
         [](documento::IntercapedineSEA& c) { c.tipo = 0; },
         {"2: air", "3: Cartongesso A", "4: Smorzante dx", "5: Cartongesso B"},
         100},
        // No kind: the page shows none of the cavity's rows; the depth is air.
        {"no kind chosen",
         [](documento::IntercapedineSEA& c) {
             c.tipo = -1;
             c.fibre[0].inUso = c.masse[0].inUso = false;
         },
         {"2: air", "3: Cartongesso A", "4: Smorzante dx", "5: Cartongesso B"},
         100},
        {"depth equal to the layers",
         [](documento::IntercapedineSEA& c) { c.profondita = 72; },
         {"2: Lana di roccia", "3: Lastra di gesso", "4: Guaina", "5: Cartongesso A"},
         50},
        {"depth text empty",
         [](documento::IntercapedineSEA& c) { c.profondita.reset(); },
         {"2: Lana di roccia", "3: Lastra di gesso"},
         50},
        {"decimal air gap",
         [](documento::IntercapedineSEA& c) { c.fibre[0].spessore = 50.5; },
         {"2: air", "3: Lana di roccia"},
         27.5},
        {"a depth that is no number: no air",
         [](documento::IntercapedineSEA& c) {
             c.profondita = documento::numeroDelTesto(QStringLiteral("cento"));
         },
         {"2: Lana di roccia", "3: Lastra di gesso"},
         50},
        // The rows shown, in the drawing's order: each fibre, then a mass with its damping.
        {"kind 3 order",
         [](documento::IntercapedineSEA& c) {
             c.tipo = 3;
             c.masse[1] = {QStringLiteral("Massa 2"), 8.0, true};
             c.smorzanti[1] = {true, QStringLiteral("Smorzante 2"), 2.0, true};
         },
         {"2: air", "3: Lana di roccia", "4: Lastra di gesso", "5: Guaina", "6: Massa 2", "7: Smorzante 2"},
         18},
        {"damping not ticked",
         [](documento::IntercapedineSEA& c) { c.smorzanti[0].presente = false; },
         {"2: air", "3: Lana di roccia", "4: Lastra di gesso", "5: Cartongesso A"},
         38},
    };
    for (const auto& c : casi) {
        auto e = controsoffitto();
        e.sets.StratiMassaIntercSEA.row(2) = vorn::fixture::sea("Massa 2", 8, 1000);
        e.sets.StratiSmorzantiIntercSEA.row(2) = vorn::fixture::sea("Smorzante 2", 2, 1000);
        cavitaSEA(e, c.prepara);
        auto wb = riempi(dati(e));
        ASSERT_TRUE(wb) << c.nome;
        for (std::size_t i = 0; i < c.colonnaA.size(); ++i) {
            QString atteso = QString::fromStdString(c.colonnaA[i]);
            atteso.replace(QStringLiteral("air"), m(vorn::riga::kIntercapedineAria));
            EXPECT_EQ(testo(*wb, "A" + std::to_string(16 + i)), atteso.toStdString())
                << c.nome << " row " << 16 + i;
        }
        EXPECT_EQ(testo(*wb, "A14"), "1: Solaio in laterocemento") << c.nome;
        // The air gap a number, never a text in the system's notation.
        EXPECT_DOUBLE_EQ(numero(*wb, "F16"), c.f16) << c.nome;
    }
    // A fourth lining layer is the third, as the run clamps it: the list ends with it.
    auto e = controsoffitto();
    auto f = e.doc.intercapedini().pareteSEA(2);
    f.righe = 4;
    e.doc.intercapedini().imposta(2, f);
    e.sets.StratiSEA2.row(3) = vorn::fixture::sea("Cartongesso C", 10, 700);
    f.strati[2] = riga(e.sets.StratiSEA2.row(3));
    e.doc.intercapedini().imposta(2, f);
    auto wb = riempi(dati(e));
    ASSERT_TRUE(wb);
    EXPECT_EQ(testo(*wb, "A23"), "9: Cartongesso C");
    EXPECT_EQ(cella(*wb, "A24").kind, Kind::Empty);
}

namespace {

Elemento doppia() {
    Elemento e;
    e.tipo("DOPPIA", "Parete doppia generica", "verticale doppia");
    e.strati(documento::kParete1, {{"Laterizio", "1", 80, 800}, {"Intonaco", "1", 15, 1400}});
    e.strati(documento::kParete2, {{"Laterizio forato", "2", 60, 700}});
    documento::Intercapedine c;
    c.profondita = 50;
    e.doc.intercapedini().imposta(c);
    e.risultato(52, -1, -4, 1);
    return e;
}

} // namespace

TEST_F(FoglioVorn, DoubleWallCavityAndFill) {
    auto e = doppia();
    auto c = e.doc.intercapedini().intercapedine();
    c.riempimento = documento::Intercapedine::Generico;
    c.righe = 3;
    const std::tuple<const char*, const char*, double, double> fill[] = {
        {"Lana di vetro", "1", 20, 30}, {"Feltro", "2", 5, 80}, {"Sughero", "1", 10, 200}};
    int i = 0;
    for (const auto& [nome, fogli, s, rho] : fill) {
        c.strati.at(static_cast<std::size_t>(i)) = {QString::fromUtf8(nome), {}, true};
        c.lastre.at(static_cast<std::size_t>(i)) =
            vorn::documento::Conteggio::delTesto(QString::fromUtf8(fogli));
        auto& r = e.sets.StratiIntercapedine.row(++i);
        r.NomeMateriale = QString::fromUtf8(nome);
        r.Spessore = s;
        r.Densita = rho;
    }
    e.doc.intercapedini().imposta(c);
    const auto file = scrivi(dati(e), "vorn_doppia.xlsx");
    auto wb = office::Workbook::open(file);
    ASSERT_TRUE(wb);
    // One list, numbered as the drawing and as the Word report: leaf 1, the fill rows,
    // the air they leave (50 - 20 - 10 - 10 = 10), leaf 2.
    EXPECT_EQ(colonnaA(*wb, 14, 8),
              (std::vector<std::string>{"1: Laterizio", "2: Intonaco", "3: Lana di vetro", "4-5: Feltro X 2",
                                        "6: Sughero", "7: " + M(vorn::riga::kIntercapedineAria),
                                        "8-9: Laterizio forato X 2", ""}));
    EXPECT_EQ(numero(*wb, "F14"), 80);
    EXPECT_EQ(numero(*wb, "G14"), 64);
    EXPECT_EQ(numero(*wb, "G15"), 21);
    EXPECT_EQ(numero(*wb, "F16"), 20);
    EXPECT_EQ(numero(*wb, "G16"), 0.6);
    EXPECT_EQ(numero(*wb, "F17"), 10);
    EXPECT_EQ(numero(*wb, "G17"), 0.8);
    EXPECT_EQ(numero(*wb, "F19"), 10);
    EXPECT_EQ(cella(*wb, "G19").kind, Kind::Empty);
    // Leaf 2: two sheets of 60 mm at 700 kg/m3: 120 mm, 84 kg/m2.
    EXPECT_EQ(numero(*wb, "F20"), 120);
    EXPECT_EQ(numero(*wb, "G20"), 84);
    // No second list beside it.
    EXPECT_EQ(cella(*wb, "H12").kind, Kind::Empty);
    EXPECT_EQ(cella(*wb, "H14").kind, Kind::Empty);
    officetest::expectInPdf(file, {"7: " + M(vorn::riga::kIntercapedineAria), "8-9: Laterizio forato X 2"});

    // Empty cavity, and a fibrous fill as thick as the cavity.
    for (auto [r, msg] : {std::pair{documento::Intercapedine::Vuota, vorn::riga::kIntercapedineAria},
                          std::pair{documento::Intercapedine::Fibroso, vorn::riga::kMaterialeFibroso2}}) {
        auto v = doppia();
        auto cv = v.doc.intercapedini().intercapedine();
        cv.riempimento = r;
        v.doc.intercapedini().imposta(cv);
        auto we = riempi(dati(v));
        ASSERT_TRUE(we);
        EXPECT_EQ(testo(*we, "A16"), "3: " + M(msg));
        EXPECT_EQ(numero(*we, "F16"), 50);
        EXPECT_EQ(testo(*we, "A17"), "4-5: Laterizio forato X 2");
        EXPECT_EQ(cella(*we, "H14").kind, Kind::Empty);
    }
}

TEST_F(FoglioVorn, FloatingFloorOfTheDoubleElement) {
    auto e = doppia();
    e.tipo("DOPPIA", "Solaio in laterocemento con pav. galleggiante", "orizzontale doppia");
    e.strati(
        documento::kResilienti,
        {{"Polietilene", "2", 5, 30, 0, 0, 10}, {"Vuoto", "1", 0, 0}, {"Sughero", "1", 7.5, 200, 0, 0, 30}});
    auto wb = riempi(dati(e));
    ASSERT_TRUE(wb);
    // From the top down: screed, resilient layers (the record of thickness 0 none), base floor.
    EXPECT_EQ(colonnaA(*wb, 14, 6),
              (std::vector<std::string>{"1-2: Laterizio forato X 2", "3-4: Polietilene X 2", "5: Sughero",
                                        "6: Laterizio", "7: Intonaco", ""}));
    EXPECT_EQ(numero(*wb, "F15"), 10);
    EXPECT_EQ(numero(*wb, "G15"), 0.3);
    EXPECT_EQ(numero(*wb, "F16"), 7.5);
    EXPECT_EQ(numero(*wb, "G16"), 1.5);
    EXPECT_EQ(cella(*wb, "H14").kind, Kind::Empty);

    // No resilient layer: the base floor follows the screed with the next number.
    auto g = e.doc.strati(documento::kResilienti);
    g.inUso = 0;
    g.righe = 0;
    e.doc.impostaStrati(documento::kResilienti, g);
    auto w0 = riempi(dati(e));
    ASSERT_TRUE(w0);
    EXPECT_EQ(testo(*w0, "A15"), "3: Laterizio");
    EXPECT_EQ(cella(*w0, "H12").kind, Kind::Empty);
}

TEST_F(FoglioVorn, ImpactFloorLayers) {
    auto e = doppia();
    e.tipo("CALPESTIO", "Solaio con pavimento galleggiante", "orizzontale doppia");
    e.strati(
        documento::kResilienti,
        {{"Polietilene", "2", 5, 30, 0, 0, 10}, {"Vuoto", "1", 0, 0}, {"Sughero", "1", 7.5, 200, 0, 0, 30}});
    e.doc.risultati().IndiceLnw = 58;
    e.doc.risultati().AdattamentoCi = -11;
    e.doc.risultati().IndiceDeltaLw = 32.74;
    const auto file = scrivi(dati(e), "vorn_calpestio_strati.xlsx");
    auto wb = office::Workbook::open(file);
    ASSERT_TRUE(wb);
    // Numbered 1 to 7 without a gap and never two layers "1".
    EXPECT_EQ(colonnaA(*wb, 14, 6),
              (std::vector<std::string>{"1-2: Laterizio forato X 2", "3-4: Polietilene X 2", "5: Sughero",
                                        "6: Laterizio", "7: Intonaco", ""}));
    // The floating floor's improvement as the Word report gives it, to the tenth.
    EXPECT_EQ(testo(*wb, "A61"), "ΔLw=");
    EXPECT_DOUBLE_EQ(numero(*wb, "B61"), 32.7);
    EXPECT_FALSE(testo(*wb, "H12").empty()); // the template's heading stays
    officetest::expectInPdf(file, {"3-4: Polietilene X 2", "5: Sughero", "ΔLw="}, {"C i="});

    auto g = e.doc.strati(documento::kResilienti);
    g.inUso = 0;
    e.doc.impostaStrati(documento::kResilienti, g);
    auto w0 = riempi(dati(e));
    ASSERT_TRUE(w0);
    EXPECT_EQ(testo(*w0, "A15"), "3: Laterizio");
    EXPECT_EQ(cella(*w0, "H14").kind, Kind::Empty);
}

namespace {

// "SEA": leaf 1 of two layers, cavity kind 1 with 50 mm of fibre in 80 mm, leaf 2 of one layer.
Elemento sea() {
    Elemento e;
    e.tipo("SEA", "Laterizio SEA", "verticale doppia");
    // Slot 4 belongs to layer 3, beyond the leaf's two.
    e.fogliaSEA(1, {vorn::fixture::sea("Laterizio A", 80, 800), vorn::fixture::sea("Laterizio B", 120, 900)},
                {{4, vorn::fixture::sea("Fuori conteggio", 5, 1000)}});
    documento::IntercapedineSEA c;
    c.tipo = 1;
    c.profondita = 80;
    e.sets.StratiFibraIntercSEA.row(1) = fibraSEA("Lana di roccia", 50, 40);
    c.fibre[0] = riga(e.sets.StratiFibraIntercSEA.row(1));
    e.sets.StratiSmorzantiIntercSEA.row(2) = vorn::fixture::sea("Smorzante 2", 3, 1000);
    c.smorzanti[1] = smorzante(e.sets.StratiSmorzantiIntercSEA.row(2)); // not part of kind 1
    e.doc.intercapedini().imposta(c);
    e.fogliaSEA(2, {vorn::fixture::sea("Laterizio C", 100, 1000)});
    e.risultato(55, -1, -4, 1);
    return e;
}

} // namespace

TEST_F(FoglioVorn, SeaWallBlock) {
    const auto file = scrivi(dati(sea()), "vorn_sea.xlsx");
    auto wb = office::Workbook::open(file);
    ASSERT_TRUE(wb);
    EXPECT_EQ(colonnaA(*wb, 14, 6),
              (std::vector<std::string>{"1: Laterizio A", "2: Laterizio B", "3: Lana di roccia",
                                        "4: " + M(vorn::riga::kIntercapedineAria), "5: Laterizio C", ""}));
    EXPECT_EQ(numero(*wb, "F14"), 80);
    EXPECT_EQ(numero(*wb, "G14"), 64);
    EXPECT_EQ(numero(*wb, "G15"), 108);
    EXPECT_EQ(numero(*wb, "F16"), 50);
    EXPECT_EQ(numero(*wb, "G16"), 2);
    EXPECT_EQ(numero(*wb, "F17"), 30); // 80 - 50
    EXPECT_EQ(numero(*wb, "G18"), 100);
    EXPECT_EQ(cella(*wb, "H12").kind, Kind::Empty);
    EXPECT_EQ(cella(*wb, "H14").kind, Kind::Empty);
    officetest::expectInPdf(file, {"5: Laterizio C", "3: Lana di roccia"});
}

TEST_F(FoglioVorn, SeaLeavesAndCavityKinds) {
    // Both damping layers of layer 1: four rows, numbered without gaps; an empty cavity its depth.
    auto e = sea();
    e.fogliaSEA(
        1, {vorn::fixture::sea("Laterizio A", 80, 800), vorn::fixture::sea("Laterizio B", 120, 900)},
        {{0, vorn::fixture::sea("Smorzante sx", 2, 1000)}, {1, vorn::fixture::sea("Smorzante dx", 4, 1000)}});
    cavitaSEA(e, [](documento::IntercapedineSEA& c) { c.tipo = 0; });
    auto wb = riempi(dati(e));
    ASSERT_TRUE(wb);
    EXPECT_EQ(
        colonnaA(*wb, 14, 7),
        (std::vector<std::string>{"1: Smorzante sx", "2: Laterizio A", "3: Smorzante dx", "4: Laterizio B",
                                  "5: " + M(vorn::riga::kIntercapedineAria), "6: Laterizio C", ""}));
    EXPECT_EQ(numero(*wb, "G14"), 2);
    EXPECT_EQ(numero(*wb, "F18"), 80);
    EXPECT_EQ(cella(*wb, "H14").kind, Kind::Empty);

    // Kind 3 lists mass 1 before the fibre; a depth equal to the sum writes no air.
    auto k3 = sea();
    k3.sets.StratiMassaIntercSEA.row(1) = vorn::fixture::sea("Massa 1", 12, 900);
    k3.sets.StratiMassaIntercSEA.row(2) = vorn::fixture::sea("Massa 2", 15, 900);
    cavitaSEA(k3, [&](documento::IntercapedineSEA& c) {
        c.tipo = 3;
        c.masse[0] = riga(k3.sets.StratiMassaIntercSEA.row(1));
        c.masse[1] = riga(k3.sets.StratiMassaIntercSEA.row(2));
        c.profondita = 80; // 12 + 50 + 15 + 3
    });
    auto w3 = riempi(dati(k3));
    ASSERT_TRUE(w3);
    EXPECT_EQ(colonnaA(*w3, 16, 5), (std::vector<std::string>{"3: Massa 1", "4: Lana di roccia", "5: Massa 2",
                                                              "6: Smorzante 2", "7: Laterizio C"}));
    EXPECT_EQ(cella(*w3, "A21").kind, Kind::Empty);

    // A single SEA leaf never writes the cavity.
    auto s = sea();
    s.tipo("SEA SINGOLO", "Laterizio SEA singola", "verticale singola");
    auto ws = riempi(dati(s));
    ASSERT_TRUE(ws);
    EXPECT_EQ(testo(*ws, "A15"), "2: Laterizio B");
    for (const char* vuota : {"A16", "A17", "H12", "H14"})
        EXPECT_EQ(cella(*ws, vuota).kind, Kind::Empty) << vuota;

    // A cavity thickness that is not a number: the record's, as the run takes it, never the text.
    auto bad = sea();
    cavitaSEA(bad, [](documento::IntercapedineSEA& c) {
        c.fibre[0].spessore = documento::numeroDelTesto(QStringLiteral("cinquanta"));
    });
    auto wx = riempi(dati(bad));
    ASSERT_TRUE(wx);
    EXPECT_EQ(testo(*wx, "A16"), "3: Lana di roccia");
    EXPECT_EQ(numero(*wx, "F16"), 50);
}
