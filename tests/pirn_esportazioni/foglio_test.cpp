// Pirn's workbook on the shipped template: the cell map of each mode and
// method from the project fixtures, the band and reference columns, the
// element rows, the mode blocks with their numbers worked out by hand, the
// openings list past ten, and the workbooks as LibreOffice opens them.
#include "checks.h"
#include "progetti.h"

#include "pirn/reports/esportazioni/foglio_pirn.h"
#include "platform/office/excel.h"
#include "platform/office/fixedtexts.h"
#include "righe/pirn.h"

#include <gtest/gtest.h>

#include <cmath>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::esportazioni;
using namespace esporttest;
using Kind = office::CellValue::Kind;

namespace {

// ISO 717-1 and ISO 717-2 reference values, 100 to 3150 Hz (typed from the standards).
constexpr std::array<int, 16> kAerea{33, 36, 39, 42, 45, 48, 51, 52, 53, 54, 55, 56, 56, 56, 56, 56};
constexpr std::array<int, 16> kCalpestio{62, 62, 62, 62, 62, 62, 61, 60, 59, 58, 57, 54, 51, 48, 45, 42};

// Common steps of the tests: compila fills a newly opened template from a state, cella, numero and
// testo read the first sheet back, and salva writes the file and registers its expected texts.
// GoogleTest builds a new fixture for every test, so a test may replace m without affecting the
// next one.
class FoglioPirn : public ::testing::Test {
protected:
    void SetUp() override { m = messaggi(); }

    office::Workbook compila(const StatoCalcolo& s, bool frequenza) {
        auto wb = office::Workbook::open(modello("Formato_pirn.xlsx"));
        EXPECT_TRUE(wb) << "shipped template missing";
        DatiEsportazione d;
        // Only the address is handed over, so the state has to live until RiempiFoglioPirn
        // returns. A temporary passed to compila does, since it lasts to the end of the calling
        // expression.
        d.st = &s;
        // Chosen apart from the state: the same StatoCalcolo can be written as a band run or as a
        // single-number run, and several tests compare the two.
        d.frequenza = frequenza;
        d.lingua = runtime::NumberLanguage::Italian;
        auto r = RiempiFoglioPirn(*wb, d, m);
        EXPECT_TRUE(r) << (r ? "" : r.error().toStdString());
        // The workbook is moved out of the result, so the caller owns it and can read, save or
        // drop it independently of other calls.
        return std::move(*wb);
    }
    static office::CellValue cella(office::Workbook& wb, const std::string& c) {
        auto v = wb.value(1, c);
        EXPECT_TRUE(v) << c;
        // A cell that cannot be read comes back as a default value, so the test goes on to the
        // remaining cells after recording the failure.
        return v ? *v : office::CellValue{};
    }
    static void numero(office::Workbook& wb, const std::string& c, double atteso) {
        const auto v = cella(wb, c);
        // The kind is checked as well as the value: a number stored as text would look the same on
        // the sheet but could not be calculated with.
        EXPECT_EQ(v.kind, Kind::Number) << c;
        EXPECT_NEAR(v.number, atteso, 1e-4) << c;
    }
    static void testo(office::Workbook& wb, const std::string& c, const std::string& atteso) {
        const auto v = cella(wb, c);
        // An empty expectation demands a cell with no content. A text cell holding an empty string
        // would fail here, although its text is equal.
        EXPECT_EQ(v.kind, atteso.empty() ? Kind::Empty : Kind::Text) << c << " holds \"" << v.text << "\"";
        EXPECT_EQ(v.text, atteso) << c;
    }
    // Saves, checks the package and queues it for LibreOffice.
    std::filesystem::path salva(office::Workbook& wb, const std::string& nome,
                                std::vector<std::string> attesi) {
        const auto file = officetest::outputDir() / nome;
        EXPECT_TRUE(wb.saveAs(file));
        EXPECT_TRUE(officetest::packageProblems(file).empty());
        // The PDF check is queued and runs later, so the file has to remain in the output folder
        // under this name. The list is given away with it, which is why it arrives by value.
        officetest::expectInPdf(file, std::move(attesi));
        return file;
    }
    dao::MessageTable m;
};

// Message texts are QStrings, while the cells are read as UTF-8 std::string; this makes them
// comparable.
std::string u8(const QString& s) {
    return s.toStdString();
}

TEST_F(FoglioPirn, TitlesAndProjectTextsOfEachMode) {
    struct Caso {
        Modo modo;
        std::string a1, a2;
    };
    const std::vector<Caso> casi = {{Modo::Ambienti, "Calcolo previsionale secondo EN 12354-1",
                                     "Isolamento acustico ai rumori aerei tra ambienti"},
                                    {Modo::Facciata, "Calcolo previsionale secondo EN 12354-3",
                                     "Isolamento acustico di facciata dai rumori provenienti dall'esterno"},
                                    {Modo::Calpestio, "Calcolo previsionale secondo EN 12354-2",
                                     "Isolamento acustico dai rumori di calpestio"}};
    for (const auto& c : casi) {
        StatoCalcolo s = progetto(c.modo, Metodo::IndiceUnico);
        auto wb = compila(s, false);
        testo(wb, "A1", c.a1);
        testo(wb, "A2", c.a2);
        testo(wb, "E4", s.InfoProgetto[1]);
        // The facade sheet has no description of a sending room, so the label in A6 and the text
        // beside it are both left empty, even though the state has a field for it.
        if (c.modo == Modo::Facciata) {
            testo(wb, "A6", "");
            testo(wb, "E6", ""); // the template's content stays
        } else {
            testo(wb, "A6", "Descrizione ambiente emittente:");
            testo(wb, "E6", s.InfoProgetto[2]);
        }
    }
}

TEST_F(FoglioPirn, BandColumnsOnlyWithTheBandMethodAndZeroBandsWritten) {
    for (const Modo modo : {Modo::Ambienti, Modo::Facciata, Modo::Calpestio}) {
        SCOPED_TRACE(TestoModo(modo));
        StatoCalcolo s = progetto(modo, Metodo::Frequenza);
        // A band of exactly 0 dB is a result like any other.
        s.SpettroRisultato[20] = 0;
        // The sheet shows the shifted curve: with -3 the first airborne value 33 appears in D40 as
        // 30, and the first impact value 62 as 59.
        s.TraslazioneRiferimento = -3;
        const auto& rif = modo == Modo::Calpestio ? kCalpestio : kAerea;
        // The curve has 16 values against 21 bands. It starts at 100 Hz, the fourth band, hence at
        // row 37 + 3 = 40, and ends at row 55; the three rows before it and the two after it must
        // be empty in column D.
        for (int i = 0; i < 16; ++i)
            s.CurvaRiferimento[static_cast<std::size_t>(i)] =
                static_cast<std::int16_t>(rif[static_cast<std::size_t>(i)]);
        auto wb = compila(s, true);
        // The band the reports print: one decimal, no binary tail (29.841... is 29.8).
        for (int i = 0; i < 21; ++i) {
            const double v = s.SpettroRisultato[static_cast<std::size_t>(i)];
            const auto c = cella(wb, "C" + std::to_string(37 + i));
            EXPECT_EQ(c.number, std::round(v * 10) / 10) << i;
        }
        // Band 20 is in row 37 + 20 = 57. Checking it as a number tells a result of 0 dB from a
        // cell that was skipped as empty.
        numero(wb, "C57", 0);
        for (int i = 0; i < 16; ++i)
            numero(wb, "D" + std::to_string(40 + i), rif[static_cast<std::size_t>(i)] - 3);
        for (const char* c : {"D37", "D38", "D39", "D56", "D57"})
            testo(wb, c, "");

        // The state still holds the spectrum and the curve, so only the flag can keep them off the
        // sheet. Row 36 is included because the column headings must go too.
        auto semplice = compila(s, false);
        for (int r = 36; r <= 57; ++r) {
            testo(semplice, "B" + std::to_string(r), "");
            testo(semplice, "C" + std::to_string(r), "");
            testo(semplice, "D" + std::to_string(r), "");
        }
        // The band run keeps its chart; a single-number run has none to show.
        const auto bande =
            salva(wb, std::string("pirn_") + TestoModo(modo) + "_grafico_bande.xlsx", {"f [Hz]"});
        const auto unico =
            salva(semplice, std::string("pirn_") + TestoModo(modo) + "_senza_grafico.xlsx", {});
        // The third argument lists texts that must not appear in the PDF. This call adds them to
        // the file that salva has already queued.
        officetest::expectInPdf(unico, {}, {"f [Hz]", "Frequenza [Hz]"});
        for (const auto& [file, grafico] : {std::pair{bande, true}, std::pair{unico, false}}) {
            // The chart is looked for in three places: its own part, the drawing part, and the
            // sheet's reference to the drawing. They have to be present or absent together, since
            // a reference without its part would leave a damaged workbook.
            auto p = office::Package::fromFile(file);
            ASSERT_TRUE(p);
            EXPECT_EQ(p->has("xl/charts/chart1.xml"), grafico);
            EXPECT_EQ(p->has("xl/drawings/drawing1.xml"), grafico);
            pugi::xml_document foglio;
            ASSERT_TRUE(officetest::loadPart(file, "xl/worksheets/sheet1.xml", foglio));
            EXPECT_EQ(static_cast<bool>(foglio.document_element().child("drawing")), grafico);
        }
    }
}

TEST_F(FoglioPirn, ElementRowsByMode) {
    for (const Modo modo : {Modo::Ambienti, Modo::Facciata, Modo::Calpestio}) {
        SCOPED_TRACE(TestoModo(modo));
        StatoCalcolo s = progetto(modo, Metodo::IndiceUnico);
        for (int e = 0; e < 10; ++e) {
            auto& v = s.Elementi[static_cast<std::size_t>(e)].Valori;
            // Every element gets its own numbers and names, so a row filled from the wrong
            // element, or from base instead of layer, shows up at once.
            v.MassaBase = 100 + e;
            v.RwBase = 40 + e;
            v.DeltaRwStrato = 1 + e;
            v.MassaStrato = 10 + e;
            s.Elementi[static_cast<std::size_t>(e)].NomeBase = "base " + std::to_string(e);
            s.Elementi[static_cast<std::size_t>(e)].NomeStrato = "strato " + std::to_string(e);
        }
        auto wb = compila(s, false);
        // The number of elements whose base and layer rows follow the regular pattern in this
        // loop. The rows after them depend on the mode and are checked in the branches below.
        const int n = modo == Modo::Ambienti ? 9 : modo == Modo::Calpestio ? 5 : 4;
        for (int i = 0; i < n; ++i) {
            // Two rows for each element, base first and layer below it: element 0 is in rows 14
            // and 15, element 8 in rows 30 and 31.
            const int r = 14 + 2 * i;
            testo(wb, "B" + std::to_string(r), "base " + std::to_string(i));
            numero(wb, "J" + std::to_string(r), 100 + i);
            numero(wb, "L" + std::to_string(r), 40 + i);
            testo(wb, "B" + std::to_string(r + 1), "strato " + std::to_string(i));
            numero(wb, "J" + std::to_string(r + 1), 10 + i);
            numero(wb, "L" + std::to_string(r + 1), 1 + i);
        }
        if (modo == Modo::Ambienti) {
            // Row 32 holds the layer of d, row 33 is not written.
            testo(wb, "B32", "strato 9");
            // 10 + 9 and 1 + 9 are the layer values of element 9; its base values, 109 and 49, do
            // not belong in this row.
            numero(wb, "J32", 19);
            numero(wb, "L32", 10);
            testo(wb, "B33", "");
            testo(wb, "J33", "");
        } else if (modo == Modo::Calpestio) {
            // Row 24 is the covering of d; element 5 does not appear.
            testo(wb, "B24", "strato 9");
            numero(wb, "J24", 19);
            numero(wb, "L24", 10);
            testo(wb, "B25", "");
        } else {
            // Element 4 is the last of the facade, in rows 14 + 8 = 22 and 23, and the openings
            // block starts directly below it.
            testo(wb, "B22", "base 4");
            testo(wb, "B23", "strato 4");
            testo(wb, "B24", "Infissi"); // the openings heading, not an element
        }
    }
}

// A layer stored under the pickers' marker "senza" with typed values is named in the
// workbook's language: "none" in English, "senza" in Italian; the file keeps the marker.
TEST_F(FoglioPirn, TheNoLayerMarkerIsNamedInTheWorkbooksLanguage) {
    // The folder comes from the environment. If the variable is not set, the path starts at
    // /Databases and the load fails, which ends the test at the assertion below.
    auto inglese =
        dao::loadMessages(qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db"),
                          QStringLiteral("PIRN"), QStringLiteral("English"), 600);
    ASSERT_TRUE(inglese);
    for (const bool en : {false, true}) {
        SCOPED_TRACE(en ? "English" : "Italiano");
        StatoCalcolo s = progetto(Modo::Ambienti, Metodo::IndiceUnico);
        for (auto& el : s.Elementi) {
            el.NomeStrato = "senza";
            el.Valori.DeltaRwStrato = 2;
        }
        // The member table is exchanged just for the call to compila and then put back, so that
        // the round after it starts from the Italian one again.
        const dao::MessageTable italiano = m;
        if (en)
            m = *inglese;
        auto wb = compila(s, false);
        m = italiano;
        const std::string nome = en ? "none" : "senza";
        testo(wb, "B15", nome); // the layer of D
        testo(wb, "B32", nome); // the layer of d
        EXPECT_EQ(s.Elementi[0].NomeStrato, "senza");
    }
}

// Two rooms 4 m wide, 5 m long and 2.7 m high with a 10.8 m² wall; a facade
// room 3.5 m wide, 2.8 m high and 4.2 m deep.
StatoCalcolo aMano(pirn::engine::Modo modo) {
    StatoCalcolo s;
    s.ModoCalcolo = modo;
    s.AreaDivisorio = 10.8;
    // Index 1 is the sending room, 4 x 5 x 2.7 m, and index 2 the receiving room, 3.6 x 4.5 x 2.8
    // m. Index 0 is a filler.
    s.LarghezzaAmbiente = {0, 4, 3.6};
    s.LunghezzaAmbiente = {0, 5, 4.5};
    s.AltezzaAmbiente = {0, 2.7, 2.8};
    s.LarghezzaDivisorio = 3.5;
    s.AltezzaDivisorio = 2.8;
    s.ProfonditaAmbiente = 4.2;
    // Each mode prints one of these three ratings in E59. All are set whatever the mode, with
    // different values, so that picking the wrong one is noticed.
    s.RwPrimo = 52;
    s.D2mnTw = 41;
    s.LnwPrimo = 58;
    s.AdattamentoC = -1;
    s.AdattamentoCtr = -5;
    s.AdattamentoCi = 2;
    return s;
}

TEST_F(FoglioPirn, ModeBlocksWithHandWorkedAreaAndVolumes) {
    {
        // The state from aMano has no element names or values, so the row of d must disappear
        // together with its label.
        auto s = aMano(Modo::Ambienti);
        auto wb = compila(s, true);
        testo(wb, "C59", "R'w");
        numero(wb, "E59", 52);
        testo(wb, "C36", "R' [dB]");
        testo(wb, "B60", "C=");
        numero(wb, "C60", -1);
        testo(wb, "D60", "Ctr=");
        numero(wb, "E60", -5);
        // J58 is the area, J59 the volume of the receiving room and J60 that of the sending room.
        // The area is taken from the state as entered, not worked out from the room sizes.
        numero(wb, "J58", 10.8);
        numero(wb, "J59", 45.36); // 3.6 x 2.8 x 4.5
        numero(wb, "J60", 54);    // 4 x 2.7 x 5
        testo(wb, "I60", "V emit. =");
        // No element d: neither its label nor its row.
        for (const char* c : {"A32", "B32", "J32", "K32", "L32"})
            testo(wb, c, "");
        salva(wb, "pirn_amb_senza_d.xlsx", {"R'w", "54"});
    }
    {
        auto s = aMano(Modo::Facciata);
        auto wb = compila(s, true);
        testo(wb, "C59", "D2m,nT,w");
        numero(wb, "E59", 41);
        testo(wb, "C36", "D2m,nT [dB]");
        numero(wb, "C60", -1);
        numero(wb, "E60", -5);
        numero(wb, "J58", 10.8);
        // The facade volume comes from the wall's width and height and the room's depth, not from
        // the room arrays, which would give 45.36 again. There is no second volume, so row 60
        // stays empty on the right.
        numero(wb, "J59", 41.16); // 3.5 x 2.8 x 4.2
        for (const char* c : {"I60", "J60", "K60"})
            testo(wb, c, "");
        // The flanks keep their labels when nothing has been entered for them, two rows apart from
        // A16 to A22, unlike d in the rooms sheet.
        testo(wb, "A16", "f1");
        testo(wb, "A22", "f4");
        testo(wb, "B24", "Infissi");
        testo(wb, "J24", "Si [m²]");
        testo(wb, "K24", "%");
        testo(wb, "L24", "Rw dB");
        // Rows 25 to 34 are for ten openings and row 35 for the note about those left out, so
        // without openings all eleven are blank.
        for (int r = 25; r <= 35; ++r)
            testo(wb, "A" + std::to_string(r), ""); // no openings: empty rows
    }
    {
        auto s = aMano(Modo::Calpestio);
        auto wb = compila(s, true);
        testo(wb, "C59", "L'n,w");
        numero(wb, "E59", 58);
        testo(wb, "C36", "L'n [dB]");
        // Impact sound has a single adaptation term. Ci takes the cells that C has in the other
        // modes, and the place of Ctr in D60 stays empty.
        testo(wb, "B60", "Ci=");
        numero(wb, "C60", 2);
        for (const char* c : {"D60", "I60", "J60", "K60"})
            testo(wb, c, "");
        numero(wb, "J58", 10.8);
        numero(wb, "J59", 45.36);
        testo(wb, "K14", "Ln,w,eq");
        testo(wb, "K15", "ΔLw");
        // No floor covering d: row 24 and the rows below stay empty.
        for (int r = 24; r <= 33; ++r)
            for (const char* c : {"A", "B", "J", "K", "L"})
                testo(wb, c + std::to_string(r), "");
        // With one, row 24 is its row.
        s.Elementi[Eld].NomeStrato = "pavimento galleggiante";
        s.Elementi[Eld].Valori.MassaStrato = 80;
        s.Elementi[Eld].Valori.DeltaRwStrato = 4;
        salva(wb, "pirn_cal_senza_d.xlsx", {"L'n,w"});
        // The workbook is filled again from a new template, because the first one was written
        // before d had a layer. A name and values for the layer are enough to bring the row back;
        // no base is needed.
        auto conD = compila(s, true);
        testo(conD, "A24", "dr");
        testo(conD, "K24", "ΔRw");
        testo(conD, "B24", "pavimento galleggiante");
        numero(conD, "J24", 80);
        numero(conD, "L24", 4);
        for (int r = 25; r <= 32; ++r)
            testo(conD, "B" + std::to_string(r), "");
    }
}

// A single-number run computes no C, Ctr or Ci: whatever an earlier band run
// left in the state, the workbook shows none, nor their labels.
TEST_F(FoglioPirn, AdaptationTermsOnlyFromABandRun) {
    for (const Modo modo : {Modo::Ambienti, Modo::Facciata, Modo::Calpestio}) {
        SCOPED_TRACE(TestoModo(modo));
        auto s = aMano(modo);
        s.AdattamentoC = -1;
        s.AdattamentoCtr = -5;
        s.AdattamentoCi = 2;
        auto unico = compila(s, false);
        for (const char* c : {"B60", "C60", "D60", "E60"})
            testo(unico, c, "");
        // The rating itself must still be printed: the flag removes the adaptation terms, not the
        // result they belong to.
        numero(unico, "E59", modo == Modo::Ambienti ? 52 : modo == Modo::Facciata ? 41 : 58);
        const auto file =
            salva(unico, std::string("pirn_") + TestoModo(modo) + "_unico_senza_C.xlsx", {"EN 12354"});
        officetest::expectInPdf(file, {}, {"C=", "Ctr=", "Ci="});
        auto bande = compila(s, true);
        // The same state with the band flag shows the terms again, which proves that they were
        // left out on account of the flag and not for want of values. C60 holds Ci for impact and
        // C otherwise.
        numero(bande, "C60", modo == Modo::Calpestio ? 2 : -1);
    }
}

// The facade's openings: every row of the ten alike, area to the hundredth,
// share and R to the tenth, as numbers, centred.
TEST_F(FoglioPirn, OpeningRowsShareOneNumberFormat) {
    auto s = aMano(Modo::Facciata);
    s.NumeroAperture = 10;
    // Openings are counted from 1, and slot 0 of both tables is left alone.
    for (int k = 1; k <= 10; ++k) {
        s.TestiAperture[static_cast<std::size_t>(k)][0] = "finestra " + std::to_string(k);
        // Position 0 is the R value for column L, position 1 the area for column J and position 4
        // the share for column K. The long fraction 2.1333333 has to be shown as 2.1 and the whole
        // number 31 as 31.0.
        s.TabellaAperture[static_cast<std::size_t>(k)] = {30.0 + k, 0.96, 0, 0, 2.1333333};
    }
    auto wb = compila(s, false);
    // LibreOffice converts with its own locale's decimal point.
    const auto file = salva(wb, "pirn_fac_dieci_aperture.xlsx", {"0.96", "2.1", "31.0", "40.0"});
    // The unrounded share must not show up with either decimal sign, since the converter's locale
    // decides which one is printed.
    officetest::expectInPdf(file, {}, {"2.133", "2,133"});
    pugi::xml_document foglio, stili;
    ASSERT_TRUE(officetest::loadPart(file, "xl/worksheets/sheet1.xml", foglio));
    ASSERT_TRUE(officetest::loadPart(file, "xl/styles.xml", stili));
    // Gives the style number of a cell from the saved XML. The local-name() test finds the cell
    // whether or not the sheet's elements carry a namespace prefix.
    auto stile = [&](const std::string& c) {
        return std::string(foglio.select_node(("//*[local-name()='c'][@r='" + c + "']").c_str())
                               .node()
                               .attribute("s")
                               .value());
    };
    auto xf = [&](const std::string& c) {
        // The leading zero covers a cell without a style attribute: an empty string would make
        // stoi throw, whereas "0" selects the first style, the default. A style of 12 becomes
        // "012", which stoi reads as decimal 12.
        const int indice = std::stoi("0" + stile(c));
        int i = 0;
        // Styles have no id of their own in the file; a cell refers to them by position in
        // cellXfs, so the entries are counted from 0.
        for (pugi::xml_node n : stili.document_element().child("cellXfs").children("xf"))
            if (i++ == indice)
                return n;
        return pugi::xml_node();
    };
    auto formato = [&](const std::string& c) {
        const std::string id = xf(c).attribute("numFmtId").value();
        for (pugi::xml_node n : stili.document_element().child("numFmts").children("numFmt"))
            if (id == n.attribute("numFmtId").value())
                return std::string(n.attribute("formatCode").value());
        // A format id with no entry in numFmts is returned as text such as "id 2". It then fails
        // against the expected code, and the message names the id that was found.
        return "id " + id;
    };
    for (int r = 25; r <= 34; ++r) {
        SCOPED_TRACE(r);
        const std::string n = std::to_string(r);
        EXPECT_EQ(formato("J" + n), "0.00");
        EXPECT_EQ(formato("K" + n), "0.0");
        EXPECT_EQ(formato("L" + n), "0.0");
        // The tenth row too: centred like the others (its borders close the table).
        for (const char* c : {"J", "K", "L"})
            EXPECT_STREQ(xf(c + n).child("alignment").attribute("horizontal").value(), "center");
    }
}

TEST_F(FoglioPirn, OpeningsPastTenAreSaidToBeLeftOut) {
    // The counts cover no openings, a partly filled list, the exact limit, just past it and far
    // past it.
    for (int aperture : {0, 3, 10, 12, 50}) {
        SCOPED_TRACE(aperture);
        auto s = aMano(Modo::Facciata);
        s.NumeroAperture = static_cast<std::int16_t>(aperture);
        for (int k = 1; k <= aperture; ++k) {
            s.TestiAperture[static_cast<std::size_t>(k)][0] = "finestra " + std::to_string(k);
            s.TabellaAperture[static_cast<std::size_t>(k)] = {30.0 + k, 1.5, 0, 0, 2.0 * k};
        }
        auto wb = compila(s, false);
        // Ten rows are available. With 12 openings, rows 25 to 34 show the first ten, and the
        // other two are mentioned only in the note.
        const int righe = std::min(aperture, 10);
        for (int k = 1; k <= righe; ++k) {
            const std::string r = std::to_string(24 + k);
            testo(wb, "A" + r, "i" + std::to_string(k));
            testo(wb, "B" + r, "finestra " + std::to_string(k));
            numero(wb, "J" + r, 1.5);
            // For opening 3 this is row 27, with 6 as its share and 33 as its R value.
            numero(wb, "K" + r, 2.0 * k);
            numero(wb, "L" + r, 30 + k);
        }
        for (int k = righe + 1; k <= 10; ++k)
            testo(wb, "A" + std::to_string(24 + k), "");
        if (aperture > 10)
            testo(wb, "A35", u8(m(pirn::riga::kElencoLimitatoPrimeAperture).arg(10).arg(aperture)));
        else
            testo(wb, "A35", "");
    }
}

TEST_F(FoglioPirn, SavedWorkbooksOpenInLibreOffice) {
    struct Caso {
        Modo modo;
        Metodo metodo;
        std::vector<std::string> attesi;
    };
    const std::vector<Caso> casi = {
        {Modo::Ambienti, Metodo::Frequenza, {"EN 12354-1", "R' [dB]", "C=", "Ctr="}},
        {Modo::Ambienti, Metodo::IndiceUnico, {"EN 12354-1", "R'w"}},
        {Modo::Facciata, Metodo::Frequenza, {"EN 12354-3", "Infissi", "Rw dB"}},
        {Modo::Facciata, Metodo::IndiceUnico, {"EN 12354-3", "Infissi"}},
        {Modo::Calpestio, Metodo::Frequenza, {"EN 12354-2", "dr", "Ci="}},
        {Modo::Calpestio, Metodo::IndiceUnico, {"EN 12354-2", "L'n,w"}},
    };
    for (const auto& c : casi) {
        StatoCalcolo s = progetto(c.modo, c.metodo);
        // The method of the project state does not reach the workbook by itself here; compila
        // takes the flag as a separate argument, and the two have to agree.
        const bool frequenza = c.metodo == Metodo::Frequenza;
        auto wb = compila(s, frequenza);
        auto attesi = c.attesi;
        // Adds the project's own text from cell E4, so the PDF must show entered data and not
        // merely the titles and labels.
        attesi.push_back(s.InfoProgetto[1]);
        salva(wb, std::string("pirn_") + TestoModo(c.modo) + (frequenza ? "_bande" : "_unico") + ".xlsx",
              attesi);
    }
}

TEST_F(FoglioPirn, TextsStayTexts) {
    auto s = aMano(Modo::Ambienti);
    // Entered text that begins with an equals sign must be stored as a text cell. As a formula it
    // would be calculated by the spreadsheet and the user's name for the element would be lost.
    s.Elementi[ElD].NomeBase = "=SUM(A1:A3)";
    // A leading plus sign could also pass for a number or formula, and the angle brackets,
    // ampersand and quotes have a meaning in the XML of the sheet. All must read back unchanged.
    s.InfoProgetto[1] = "+39 <soggiorno> & \"camera\"";
    auto wb = compila(s, false);
    testo(wb, "B14", "=SUM(A1:A3)");
    testo(wb, "E4", "+39 <soggiorno> & \"camera\"");
}

TEST_F(FoglioPirn, AnUnloadedTemplateIsReportedNotWritten) {
    // Bytes that are no zip package and a path that does not exist both give a false result, so a
    // caller can find out before it tries to fill the workbook.
    auto vuoto = office::Workbook::fromBytes("not a zip");
    EXPECT_FALSE(vuoto);
    auto assente = office::Workbook::open("/nonexistent/Formato_pirn.xlsx");
    EXPECT_FALSE(assente);
}

} // namespace

// Under English the workbook's own texts read in English: the template's fixed
// texts and the titles from the message table.
TEST_F(FoglioPirn, AnEnglishWorkbookHasNoItalianText) {
    const QString db = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    // Loads one message table from the database. On failure the test is marked as failed and an
    // empty table is returned, so the rest can still run.
    auto tabella = [&db](const char* nome, const char* lingua) {
        auto t = dao::loadMessages(db, QString::fromLatin1(nome), QString::fromLatin1(lingua), 600);
        EXPECT_TRUE(t);
        return t ? *t : dao::MessageTable(600);
    };
    // The English texts come from two sources: this call deals with the fixed texts of the
    // template, while the table put into m below supplies the titles.
    testiModelliInglesi();
    m = tabella("PIRN", "English");
    for (const Modo modo : {Modo::Ambienti, Modo::Calpestio}) {
        auto wb = compila(aMano(modo), false);
        salva(wb, std::string("pirn_") + TestoModo(modo) + "_english.xlsx",
              {"Elements of the calculation", "EN 12354"});
        // Rebuilds the path that salva has just used, to add the Italian phrases that must be
        // missing from the same PDF.
        officetest::expectInPdf(officetest::outputDir() /
                                    (std::string("pirn_") + TestoModo(modo) + "_english.xlsx"),
                                {}, {"Elementi del calcolo", "Calcolo previsionale", "Struttura"});
    }
    // The fixed texts are held outside the fixture, so they are cleared here; otherwise tests that
    // run later in the same process could get English templates.
    office::setFixedTexts({});
}
