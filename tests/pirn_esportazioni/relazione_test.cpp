// Pirn's Word calculation report on the shipped template: every mode and
// method from the project fixtures with its keys, deleted tables and rows,
// table numbers, band and reference values, limits by category, verdict,
// geometry texts, junction pictures, window table; the descriptive report's
// pruning; and the documents as LibreOffice opens them.
#include "checks.h"
#include "lettura_docx.h"
#include "pirn/engine/scheda_risultati.h"
#include "progetti.h"
#include "righe/pirn.h"

#include "pirn/reports/esportazioni/relazione_calcolo.h"
#include "pirn/reports/esportazioni/relazione_generale.h"
#include "platform/office/fixedtexts.h"
#include "tests/support/gui_app.h"
#include "tests/support/pagine.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::esportazioni;
using namespace esporttest;

namespace {

// A view as the main window hands it over: 3 by 2 inches at 300 dpi.
QImage disegno(QColor colore) {
    QImage i(900, 600, QImage::Format_RGB32);
    // Qt keeps the resolution in dots per metre: 300 / 0.0254 = 11811.
    i.setDotsPerMeterX(11811);
    i.setDotsPerMeterY(11811);
    i.fill(colore);
    QPainter p(&i);
    p.drawRect(30, 30, 840, 540);
    return i;
}

// What a reader sees of a saved report: its pictures fine enough to print,
// and, on LibreOffice's PDF, its pages filled and no heading or table stranded.
void controllaPagine(const std::filesystem::path& file) {
    // The picture check runs on the docx itself and again through its PDF, so a picture that is
    // fine in one and coarse in the other still fails. The page check needs laid-out pages and so
    // runs on the PDF alone.
    const auto guasti = pagine::guastiImmagini(file);
    EXPECT_TRUE(guasti.empty()) << pagine::elenco(guasti);
    officetest::checkPdf(file, pagine::guastiPagine);
    officetest::checkPdf(file, pagine::guastiImmagini);
}

// Gives each test of the calculation report the Italian message table, a fresh template and a
// ready set of export data. A test takes a state from progetto(), changes the fields it is about,
// writes the report into the document from apri() and reads it back with DocxLetto. Fields changed
// after progetto() are not recalculated, so the report shows them as set.
class Relazione : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::guiApplication("test_pirn_esportazioni"); // the report's graph draws text
        m = messaggi();
    }

    // The verdict, the required value and the result text are fixed here and do not follow from s.
    // A test that needs a different verdict, folder or picture changes the returned copy before
    // writing.
    DatiEsportazione dati(const StatoCalcolo& s, bool frequenza) {
        DatiEsportazione d;
        // A pointer, not a copy: the state must outlive the export data and the call that writes
        // the report.
        d.st = &s;
        d.frequenza = frequenza;
        d.lingua = runtime::NumberLanguage::Italian;
        d.valoreRichiesto = QStringLiteral(">= 50 dB");
        d.verificato = true;
        d.categoria = QStringLiteral("A - Edifici adibiti a residenza");
        d.risultato = QStringLiteral("52 dB");
        d.titoloVista3d = QStringLiteral("Vista tridimensionale");
        d.titoloPianta = QStringLiteral("Vista in pianta");
        d.titoloLaterale = QStringLiteral("Vista laterale");
        d.titoloFacciata = QStringLiteral("Caratteristiche facciata");
        d.pianta = disegno(Qt::yellow);
        d.laterale = disegno(Qt::cyan);
        d.vista3d = disegno(Qt::lightGray);
        d.formaFacciata = disegno(Qt::green);
        d.cartellaProgramma = qEnvironmentVariable("SUITE_BIN_DIR");
        return d;
    }
    // Opens the template anew at each call. Filling replaces the keys and deletes tables, so a
    // document already written cannot serve for a second case.
    office::WordDocument apri() {
        auto doc = office::WordDocument::open(modello("Template_calcolo_pirn.docx"));
        EXPECT_TRUE(doc) << "shipped template missing";
        return std::move(*doc);
    }
    // One decimal with the Italian comma, as the report's cells show it: 52 becomes "52,0".
    QString f1(double v) {
        return QString::fromStdString(runtime::formatNumber(v, "###0.0", runtime::NumberLocale::italian()));
    }
    dao::MessageTable m;
};

std::string u8(const QString& s) {
    return s.toStdString();
}

// What is expected of one mode and method. The table numbers differ because the report deletes the
// tables that do not apply, which moves the later ones up.
struct Caso {
    Modo modo;
    bool frequenza;
    // The number of top-level tables left, then the number of the views table among them. For
    // rooms with bands the views are table 7, the junctions 8, D is table 9 and eight flanking
    // elements follow: 17 in all.
    int tabelle, viste;
    const char* titolo;
};

TEST_F(Relazione, EveryModeAndMethodFillsEveryKeyAndDropsItsParts) {
    const std::vector<Caso> casi = {
        {Modo::Ambienti, true, 17, 7, "tra ambienti"}, {Modo::Ambienti, false, 16, 6, "tra ambienti"},
        {Modo::Facciata, true, 13, 7, "di facciata"},  {Modo::Facciata, false, 13, 7, "di facciata"},
        {Modo::Calpestio, true, 13, 7, "calpestio"},   {Modo::Calpestio, false, 11, 5, "calpestio"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(TestoModo(c.modo)) + (c.frequenza ? " bande" : " indice unico"));
        const Modo modo = c.modo;
        // The method given to the engine and the flag given to dati() must agree, since the report
        // takes its choice of tables from the flag and its figures from the state.
        StatoCalcolo s = progetto(modo, c.frequenza ? Metodo::Frequenza : Metodo::IndiceUnico);
        // One element with a layer, one without.
        s.Elementi[ElD].Valori.DeltaRwStrato = 4;
        // Element 5 is f1, the receiving side of junction 1: elements k and k + 4 belong to the
        // same junction k.
        s.Elementi[5].Valori.DeltaRwStrato = 0;
        auto doc = apri();
        auto n = ScriviRelazioneCalcolo(doc, dati(s, c.frequenza), m);
        ASSERT_TRUE(n) << n.error().testo.toStdString();
        DocxLetto x(doc);
        EXPECT_EQ(x.chiaviRimaste(), std::vector<std::string>{});
        EXPECT_EQ(x.tabelle(), c.tabelle);
        EXPECT_EQ(n->NumeroTabellaViste, c.viste);
        EXPECT_EQ(n->NumeroTabellaGiunti, c.viste + 1);

        // Only the title of the mode stays in tables 1 and 3.
        for (int t : {1, 3}) {
            // One row with one cell proves that the other modes' titles were removed, not just
            // left blank; comparing the text alone would not show a spare cell.
            ASSERT_EQ(x.righe(t).size(), 1u);
            EXPECT_EQ(x.righe(t)[0].select_nodes("w:tc").size(), 1u);
            EXPECT_NE(x.cella(t, 1, 1).find(c.titolo), std::string::npos) << x.cella(t, 1, 1);
        }
        // The facade's table has one row fewer than the other modes', and the second room's
        // description, InfoProgetto[2], is looked for only where there is a second room.
        EXPECT_EQ(x.righe(2).size(), modo == Modo::Facciata ? 2u : 3u);
        EXPECT_EQ(x.cella(2, 1, 2), s.InfoProgetto[1]);
        if (modo != Modo::Facciata) {
            EXPECT_EQ(x.cella(2, 2, 2), s.InfoProgetto[2]);
        }

        // Views and junctions: the three pictures, the four junction pictures.
        EXPECT_EQ(x.immagini(n->NumeroTabellaViste), 3);
        EXPECT_EQ(x.immagini(n->NumeroTabellaGiunti), 4);
        // Junction j counts from 0 in the state, is named from 1 and stands under a heading row: j
        // = 0 is "DF1f1" on row 2, or "Df1" for a facade, which has no flanking elements on the
        // source side.
        for (int j = 0; j < 4; ++j) {
            const std::string k = std::to_string(j + 1);
            EXPECT_EQ(x.cella(n->NumeroTabellaGiunti, j + 2, 1),
                      modo == Modo::Facciata ? "Df" + k : std::string("DF").append(k).append("f").append(k));
            EXPECT_EQ(x.cella(n->NumeroTabellaGiunti, j + 2, 3),
                      s.TabellaGiunti[static_cast<std::size_t>(j)].Descrizione);
        }
        // Element tables: D with its layer, f1 without.
        const int d = n->NumeroTabellaGiunti + 1;
        // D with its layer has six rows more than f1 without one, and the band method adds two
        // rows to either: 14 against 8 with bands, 12 against 6 without.
        EXPECT_EQ(x.righe(d).size(), c.frequenza ? 14u : 12u);
        EXPECT_EQ(x.righe(d + 1).size(), c.frequenza ? 8u : 6u);
        EXPECT_EQ(x.cella(d, 3, 2), s.Elementi[ElD].InfoBase);
        EXPECT_EQ(x.cella(d, 4, 2), u8(f1(s.Elementi[ElD].Valori.MassaBase)));
        EXPECT_EQ(x.cella(d + 1, 2, 2), s.Elementi[5].NomeBase);
        // Impact sound is reported through a floor whatever the arrangement; between rooms the
        // separating element is a floor only in arrangement 1, one room above the other.
        const bool solaio = modo == Modo::Calpestio || (modo == Modo::Ambienti && s.TipologiaAmbienti == 1);
        // The facade's wall is the facade's, not a separating wall.
        EXPECT_EQ(x.cella(d, 1, 1), modo == Modo::Facciata
                                        ? "D - Parete di facciata"
                                        : "D - " + u8(m(solaio ? pirn::riga::kSolaioSeparazione
                                                               : pirn::riga::kPareteSeparazione)));
        // D's table is number d, and the flanking tables run to the end of the document: eight for
        // rooms, with both sides of four junctions, and four in the other modes. This ties the
        // count to the numbers the writer returned.
        EXPECT_EQ(x.tabelle(), d + (modo == Modo::Ambienti ? 8 : 4));

        // The picture of the result graph goes in with the bands only.
        const int figure = 3 + 4 + (c.frequenza ? 1 : 0);
        EXPECT_EQ(x.immagini(), figure);

        // The closing sentence keeps with the last row of the last element table,
        // so that it never stands alone on a last page.
        pugi::xml_node frase;
        // Searches the paragraphs standing directly in the body, so a cell with the same words
        // would not be taken for the closing sentence.
        for (pugi::xml_node p : x.body().children("w:p"))
            if (DocxLetto::testo(p).find("non sostituisce") != std::string::npos)
                frase = p;
        ASSERT_TRUE(frase);
        pugi::xml_node prima = frase.previous_sibling();
        // Walks back over the paragraphs between the sentence and the last table. Each needs
        // keepNext, because a single one without it is a place where the page may break and leave
        // the sentence alone.
        for (; prima && std::string_view(prima.name()) == "w:p"; prima = prima.previous_sibling())
            EXPECT_TRUE(prima.child("w:pPr").child("w:keepNext")) << DocxLetto::testo(prima);
        ASSERT_STREQ(prima.name(), "w:tbl");
        const pugi::xml_node ultima = prima.last_child();
        ASSERT_STREQ(ultima.name(), "w:tr");
        // Word holds a table row to what follows through the keepNext of the row's paragraphs, so
        // those of every cell are checked, not just the first.
        for (pugi::xpath_node p : ultima.select_nodes(".//w:p"))
            EXPECT_TRUE(p.node().child("w:pPr").child("w:keepNext")) << DocxLetto::testo(p.node());

        const auto file = officetest::outputDir() / (std::string("calcolo_") + TestoModo(c.modo) +
                                                     (c.frequenza ? "_bande" : "_unico") + ".docx");
        ASSERT_TRUE(doc.saveAs(file));
        EXPECT_TRUE(officetest::packageProblems(file).empty());
        // Both cases meet the limit: the verdict reads "verified" either way.
        officetest::expectInPdf(file,
                                {"Allegato n. / sigla: " + s.InfoProgetto[0], u8(m(pirn::riga::kVerificato2)),
                                 "Strutture del calcolo"},
                                {"[RISULTATO_CALCOLO]", "[LARGH]"});
        controllaPagine(file);
    }
}

// Checks the figures of the band table against values set by hand, so that a failure points at the
// report and not at the engine.
TEST_F(Relazione, BandValuesAndTheReferenceShiftedToTheRating) {
    for (const Modo modo : {Modo::Ambienti, Modo::Facciata, Modo::Calpestio}) {
        SCOPED_TRACE(TestoModo(modo));
        StatoCalcolo s = progetto(modo, Metodo::Frequenza);
        // Three different ratings, so that a report taking the wrong one shows it: rooms must
        // print 53, the facade 44 and impact sound 61.
        s.RwPrimo = 53;
        s.D2mnTw = 44;
        s.LnwPrimo = 61;
        s.AdattamentoC = -1;
        s.AdattamentoCtr = -6;
        s.AdattamentoCi = 3;
        // Every band gets its own value, so a shifted row is noticed. Quarters are exact in a
        // float, so the stored value and the double in the check below round to the same text.
        for (int i = 0; i < 21; ++i)
            s.SpettroRisultato[static_cast<std::size_t>(i)] = 20.25f + i;
        auto doc = apri();
        ASSERT_TRUE(ScriviRelazioneCalcolo(doc, dati(s, true), m));
        DocxLetto x(doc);
        // Table 4: heading, then band i on row i + 2.
        for (int i = 0; i < 21; ++i)
            EXPECT_EQ(x.cella(4, i + 2, 2), u8(f1(20.25 + i)));
        const bool cal = modo == Modo::Calpestio;
        const double indice = modo == Modo::Facciata ? 44 : cal ? 61 : 53;
        // Offsets from 500 Hz of ISO 717-1 (airborne) and ISO 717-2 (impact), 100 to 3150 Hz.
        const std::array<int, 16> aereo{-19, -16, -13, -10, -7, -4, -1, 0, 1, 2, 3, 4, 4, 4, 4, 4};
        const std::array<int, 16> calpestio{2, 2, 2, 2, 2, 2, 1, 0, -1, -2, -3, -6, -9, -12, -15, -18};
        // Band 0 stands on row 2 and the reference curve starts three bands later, at 100 Hz on
        // row 5. For the facade that cell is 44 - 19 = 25, for impact sound 61 + 2 = 63. The
        // offset is 0 at b = 7, which is 500 Hz on row 12.
        for (int b = 0; b < 16; ++b)
            EXPECT_EQ(x.cella(4, b + 5, 3),
                      u8(f1(indice + (cal ? calpestio : aereo)[static_cast<std::size_t>(b)])));
        EXPECT_EQ(x.cella(4, 12, 3), u8(f1(indice))); // 500 Hz equals the rating
        const std::string t = x.testo();
        const std::string atteso = cal                      ? "L'n,w (Ci) = 61 (3) dB"
                                   : modo == Modo::Facciata ? "D2m,nT,w (C; Ctr) = 44 (-1; -6) dB"
                                                            : "R'w (C; Ctr) = 53 (-1; -6) dB";
        EXPECT_NE(t.find(atteso), std::string::npos) << t.substr(0, 800);
        // The graph in table 5, drawn at 300 dpi to the 160 mm it is printed at.
        ASSERT_EQ(x.immagini(5), 1);
        // The first extent in the body is the graph's, since table 5 comes before the views. Word
        // measures in EMU, 914400 to the inch: 160 mm is 5760000 and 65 mm is 2340000, with one
        // pixel at 300 dpi, 3048 EMU, as tolerance.
        const pugi::xml_node estensione = x.body().select_node(".//wp:extent").node();
        EXPECT_NEAR(estensione.attribute("cx").as_double(), 160 / 25.4 * 914400, 914400 / 300.0);
        EXPECT_NEAR(estensione.attribute("cy").as_double(), 65 / 25.4 * 914400, 914400 / 300.0);
        // 160 mm at 300 dpi is 160 / 25.4 * 300 = 1889.8, rounded to 1890 pixels. Width and
        // resolution are checked together because the printed size follows from both.
        const QImage grafico = GraficoRelazione(s, m);
        EXPECT_EQ(grafico.width(), 1890);
        EXPECT_EQ(grafico.dotsPerMeterX(), 11811);
        // The subscript starts after the apostrophe.
        const std::string pedice = cal ? "n,w" : modo == Modo::Facciata ? "2m,nT,w" : "w";
        // The run before the subscript has to end in exactly this text: with the apostrophe inside
        // the subscript, the run would end in "R" or "L" and nothing would be found.
        const std::string prima = cal ? "L'" : modo == Modo::Facciata ? "D" : "R'";
        EXPECT_EQ(x.pediceDopo(prima), pedice);
    }
}

// The report information the user typed heads the calculation report: one
// line per value given, the empty ones left out.
TEST_F(Relazione, TheReportInformationReachesTheReport) {
    StatoCalcolo s = progetto(Modo::Facciata, Metodo::IndiceUnico);
    // Labels in [0] and values in [1] are paired by position. The third, fifth and sixth values
    // are empty, so their labels must not be printed, which leaves three lines.
    s.InfoRelazione[0] = {"Progetto", "Cliente", "Progetto n.", "Tecnico", "Dati di progetto", "Note"};
    s.InfoRelazione[1] = {"Scuola media", "Comune di Lodi", "", "Ing. Bianchi", "", ""};
    EXPECT_EQ(InformazioniRelazione(s),
              "Progetto: Scuola media\nCliente: Comune di Lodi\nTecnico: Ing. Bianchi");
    auto doc = apri();
    ASSERT_TRUE(ScriviRelazioneCalcolo(doc, dati(s, false), m));
    DocxLetto x(doc);
    EXPECT_EQ(x.chiaviRimaste(), std::vector<std::string>{});
    const std::string t = x.testo();
    EXPECT_NE(t.find("Progetto: Scuola media\nCliente: Comune di Lodi\nTecnico: Ing. Bianchi"),
              std::string::npos)
        << t.substr(0, 1500);
    // Looked for with its colon, the form a printed line has, so that the words elsewhere in the
    // template would not count.
    EXPECT_EQ(t.find("Progetto n.:"), std::string::npos);
    const auto file = officetest::outputDir() / "calcolo_fac_informazioni.docx";
    ASSERT_TRUE(doc.saveAs(file));
    officetest::expectInPdf(file, {"Progetto: Scuola media", "Tecnico: Ing. Bianchi"}, {"[INFO_RELAZIONE]"});
}

TEST_F(Relazione, LimitsOfTheCategoryAndTheVerdictInItsColour) {
    // The limits are kept as text because a category may have none: for "H" and for no category
    // the cell reads "R'w ≥  dB", with nothing between the two spaces.
    struct Limite {
        const char* categoria;
        const char *rw, *d, *lnw;
    };
    // DPCM 5/12/97, table B.
    const std::vector<Limite> limiti = {
        {"A", "50", "40", "63"}, {"B", "50", "42", "55"}, {"C", "50", "40", "63"},
        {"D", "55", "45", "58"}, {"E", "50", "48", "58"}, {"F", "50", "42", "55"},
        {"G", "50", "42", "55"}, {"H", "", "", ""},       {"", "", "", ""}};
    for (const auto& l : limiti) {
        SCOPED_TRACE(l.categoria);
        StatoCalcolo s = progetto(Modo::Ambienti, Metodo::Frequenza);
        // Set after progetto(), which turns an empty category into "A"; set earlier, the last case
        // would never reach the report empty.
        s.CategoriaEdificio = l.categoria;
        for (bool verificato : {true, false}) {
            auto doc = apri();
            auto d = dati(s, true);
            // The verdict is handed over and not worked out from the limits: both verdicts are
            // expected for the same state, even for a category without limits.
            d.verificato = verificato;
            ASSERT_TRUE(ScriviRelazioneCalcolo(doc, d, m));
            DocxLetto x(doc);
            // "per la categoria A", the window's label not repeated after it.
            EXPECT_EQ(x.cella(6, 1, 1),
                      std::string("Requisiti del DPCM 5/12/97 per la categoria ") + l.categoria);
            EXPECT_EQ(x.testo().find("Categoria Categoria"), std::string::npos);
            // The two insulation ratings are minimums and the impact level a maximum, hence the
            // different signs in one row.
            EXPECT_EQ(x.cella(6, 2, 1), std::string("R'w ≥ ") + l.rw + " dB");
            EXPECT_EQ(x.cella(6, 2, 2), std::string("D2m,nT,w ≥ ") + l.d + " dB");
            EXPECT_EQ(x.cella(6, 2, 3), std::string("L'n,w ≤ ") + l.lnw + " dB");
            EXPECT_EQ(x.cella(6, 3, 2),
                      u8(m(verificato ? pirn::riga::kVerificato2 : pirn::riga::kNONVerificato2)));
            // The colour belongs to the run holding the verdict, so the lookup goes by the
            // verdict's own text: black when verified, C00000 when not.
            auto rPr =
                x.proprietaDi(u8(m(verificato ? pirn::riga::kVerificato2 : pirn::riga::kNONVerificato2)));
            EXPECT_STREQ(rPr.child("w:color").attribute("w:val").value(), verificato ? "000000" : "C00000");
        }
    }
}

TEST_F(Relazione, GeometryTextsByArrangement) {
    // Lines that must be in the report and texts that must not, for one arrangement. The second
    // list catches a part of the template that should have been deleted for that mode.
    struct Atteso {
        Modo modo;
        int tipologia;
        std::vector<std::string> righe;
        std::vector<std::string> assenti;
    };
    // With rooms side by side the sizes read width x length x height, 3,6 x 4,5 x 2,8. With one
    // above the other, height comes before length, 3,6 x 2,8 x 4,5. The facade takes its width and
    // height from the separating wall and its middle figure from the room's depth.
    const std::vector<Atteso> casi = {
        {Modo::Ambienti,
         0,
         {"[m]: 3,6 x 4,5 x 2,8",
          "Dimensioni ambiente emittente (larghezza x lunghezza x altezza) [m]: 4 x 5 x 2,7",
          "Scostamento in pianta [m]: 0,5", "Scostamento [m]: -1,25"},
         {"ΔLfs"}},
        {Modo::Ambienti,
         1,
         {"[m]: 4 x 2,7 x 5", "[m]: 3,6 x 2,8 x 4,5", "Scostamento 1 [m]: 0,5", "Scostamento 2 [m]:-1,25"},
         {"ΔLfs"}},
        {Modo::Calpestio,
         1,
         {"[m]: 4 x 2,7 x 5", "[m]: 3,6 x 2,8 x 4,5", "Scostamento 1 [m]: 0,5"},
         {"ΔLfs"}},
        {Modo::Facciata,
         0,
         {"[m]: 3,5 x 4,2 x 2,8", "Caratteristiche facciata",
          "Forma della facciata: Ballatoio 2   ΔLfs = -1,5   "},
         {"Scostamento", "Dimensioni ambiente emittente"}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::string(TestoModo(c.modo)) + std::to_string(c.tipologia));
        StatoCalcolo s = progetto(c.modo, Metodo::IndiceUnico);
        // Set after the calculation, so the engine's results still belong to the fixture's own
        // arrangement. That does no harm here, since nothing but the geometry texts is compared.
        s.TipologiaAmbienti = static_cast<std::uint8_t>(c.tipologia);
        // Entry 1 is the source room and entry 2 the receiving one; entry 0 is a filler. The six
        // sizes all differ, so swapped rooms or dimensions are noticed.
        s.LarghezzaAmbiente = {0, 4, 3.6};
        s.LunghezzaAmbiente = {0, 5, 4.5};
        s.AltezzaAmbiente = {0, 2.7, 2.8};
        s.ScostamentoPianta = 0.5;
        s.ScostamentoLaterale = -1.25;
        s.LarghezzaDivisorio = 3.5;
        s.AltezzaDivisorio = 2.8;
        s.ProfonditaAmbiente = 4.2;
        // The report shows the shape by its picture's name, with the extension dropped and the
        // underscore turned into a space: "Ballatoio 2".
        s.ImmagineFormaFacciata = "Ballatoio_2.jpg";
        s.DeltaLfs = -1.5f;
        auto doc = apri();
        ASSERT_TRUE(ScriviRelazioneCalcolo(doc, dati(s, false), m));
        DocxLetto x(doc);
        const std::string t = x.testo();
        for (const auto& r : c.righe)
            EXPECT_NE(t.find(r), std::string::npos) << r << "\n" << t.substr(t.find("Geometria"), 600);
        for (const auto& r : c.assenti)
            EXPECT_EQ(t.find(r), std::string::npos) << r;
    }
}

TEST_F(Relazione, MissingJunctionPicturesAreSkippedAndTheReportGoesOn) {
    // An empty directory stands in for the program folder. The junction pictures are read from
    // there and are all missing, while the views travel as images inside the export data and do
    // not depend on it.
    QTemporaryDir vuota;
    StatoCalcolo s = progetto(Modo::Ambienti, Metodo::IndiceUnico);
    auto doc = apri();
    auto d = dati(s, false);
    d.cartellaProgramma = vuota.path();
    d.vista3d = QImage(); // a view without a picture is left empty too
    auto n = ScriviRelazioneCalcolo(doc, d, m);
    ASSERT_TRUE(n) << n.error().testo.toStdString();
    DocxLetto x(doc);
    // None of the four junction pictures and two of the three views are left. The names and the
    // filled keys checked next show that the writer went on past the gaps.
    EXPECT_EQ(x.immagini(n->NumeroTabellaGiunti), 0);
    EXPECT_EQ(x.immagini(n->NumeroTabellaViste), 2);
    EXPECT_EQ(x.cella(n->NumeroTabellaGiunti, 2, 1), "DF1f1");
    EXPECT_EQ(x.chiaviRimaste(), std::vector<std::string>{});
}

TEST_F(Relazione, TextsGoInLiterally) {
    StatoCalcolo s = progetto(Modo::Ambienti, Metodo::IndiceUnico);
    // Markup typed by the user must be escaped, not parsed: "&amp;" has to read back as those five
    // characters and not as a single "&".
    s.InfoProgetto[0] = "<w:t>&amp;";
    // A bracketed name inside a value looks like a key of the template. It must come out as typed,
    // so text already inserted may not be filled a second time. That is also why chiaviRimaste()
    // is not used in this test: it would report these names.
    s.InfoProgetto[1] = "soggiorno [AMB2DESCR] \"A\" & 'B'";
    // A Windows line end must become one line break, not two, and leave no carriage return in the
    // cell.
    s.InfoProgetto[2] = "camera\r\nal piano primo";
    s.Elementi[ElD].NomeBase = "=SOMMA(A1:A3) [DIVISORIO_MASSA]";
    auto doc = apri();
    ASSERT_TRUE(ScriviRelazioneCalcolo(doc, dati(s, false), m));
    DocxLetto x(doc);
    const std::string t = x.testo();
    EXPECT_NE(t.find("Allegato n. / sigla: <w:t>&amp;"), std::string::npos);
    EXPECT_EQ(x.cella(2, 1, 2), "soggiorno [AMB2DESCR] \"A\" & 'B'");
    EXPECT_EQ(x.cella(2, 2, 2), "camera\nal piano primo");
    EXPECT_NE(t.find("=SOMMA(A1:A3) [DIVISORIO_MASSA]"), std::string::npos);
}

TEST_F(Relazione, JunctionPictureNames) {
    // Arguments are the mode, the arrangement, the junction counted from 0 and its type, which
    // gives the number after "g". The mode picks the folder and, between rooms, the arrangement
    // does too. The "_2" picture goes with junctions 0 and 2 between rooms, but with 1 for impact
    // sound and 3 for a facade.
    EXPECT_EQ(ImmagineGiunto(Modo::Ambienti, 0, 0, 12), "immagine/Giunti/g12_2.jpg");
    EXPECT_EQ(ImmagineGiunto(Modo::Ambienti, 0, 1, 12), "immagine/Giunti/g12.jpg");
    EXPECT_EQ(ImmagineGiunto(Modo::Ambienti, 1, 2, 7), "immagine/Giunti sovrapposti/g7_2.jpg");
    EXPECT_EQ(ImmagineGiunto(Modo::Ambienti, 1, 3, 7), "immagine/Giunti sovrapposti/g7.jpg");
    EXPECT_EQ(ImmagineGiunto(Modo::Calpestio, 1, 0, 12), "immagine/Giunti calpestio/g12.jpg");
    EXPECT_EQ(ImmagineGiunto(Modo::Calpestio, 1, 1, 12), "immagine/Giunti calpestio/g12_2.jpg");
    EXPECT_EQ(ImmagineGiunto(Modo::Facciata, 0, 2, 3), "immagine/Giunti facciata/g3.jpg");
    EXPECT_EQ(ImmagineGiunto(Modo::Facciata, 0, 3, 3), "immagine/Giunti facciata/g3_2.jpg");
}

TEST_F(Relazione, FacadeWindowTableGrowsWithTheOpenings) {
    // No opening, a few, a dozen and the most the state can hold: the rows have to be removed or
    // added around what the template brings.
    for (int aperture : {0, 2, 12, pirn::engine::kMaxAperture}) {
        SCOPED_TRACE(aperture);
        StatoCalcolo s = progetto(Modo::Facciata, Metodo::IndiceUnico);
        s.NumeroAperture = static_cast<std::int16_t>(aperture);
        // Entry 0 is the opaque wall and entry k is opening k. The checks below find field 0 in
        // column 2, field 3 in column 3, field 1 in column 4 and field 4 in column 5, so the
        // columns do not follow the order of the fields.
        s.TabellaAperture[0] = {38.5, 8.25, 0, 40, 82.5};
        for (int k = 1; k <= aperture; ++k) {
            s.TestiAperture[static_cast<std::size_t>(k)][0] = "finestra " + std::to_string(k);
            s.TabellaAperture[static_cast<std::size_t>(k)] = {30.0 + k, 0.96, 0, 5, 2.5};
        }
        // Each value tells its own place, path in the tens and field in the units: path 2, field 3
        // is 23.25. A swapped row or column cannot go unnoticed.
        for (int p = 0; p < 5; ++p)
            for (int f = 0; f < 8; ++f)
                s.TabellaPercorsi[static_cast<std::size_t>(p)][static_cast<std::size_t>(f)] =
                    10 * p + f + 0.25;
        // The direct path: the separating element's Rw 52 and its linings' 3,5 dB.
        s.Elementi[pirn::engine::ElD].Valori.RwBase = 52;
        // Must follow the loop, which would overwrite it. The lining term expected for Dd is 55.5
        // - 52 = 3.5, not the 3.25 the loop left in field 3.
        s.TabellaPercorsi[0][pirn::engine::PercRij] = 55.5;
        auto doc = apri();
        auto n = ScriviRelazioneCalcolo(doc, dati(s, false), m);
        ASSERT_TRUE(n);
        EXPECT_TRUE(n->TabellaPercorsiPresente);
        EXPECT_TRUE(n->TabellaInfissiPresente);
        // In the facade's report the path rows checked next are in table 5 and the components in
        // table 6, so this number is not the one to read the paths with.
        EXPECT_EQ(n->NumeroTabellaPercorsi, 6);
        DocxLetto x(doc);
        // Paths: heading and five rows; columns 2 to 7 from fields 1, 2, 3, 4, 5 and 7.
        ASSERT_EQ(x.righe(5).size(), 6u);
        EXPECT_EQ(x.cella(5, 2, 1), "Dd");
        EXPECT_EQ(x.cella(5, 6, 1), "Df4");
        // Field 6 is skipped, so position in this list and field number part at the last column.
        // Path 1 on row 3 shows 11.25 in column 2 from field 1, and in column 7 it shows 17.25 *
        // 0.4 = 6.9, with the 0.4 taken from the opaque wall's 40 % above.
        const std::array<int, 6> campi{1, 2, 3, 4, 5, 7};
        // A path's share is of the whole facade: its share of the wall's energy times the wall's 40 %.
        for (int p = 1; p < 5; ++p)
            for (int c = 0; c < 6; ++c)
                EXPECT_EQ(x.cella(5, p + 2, c + 2),
                          u8(f1((10 * p + campi[static_cast<std::size_t>(c)] + 0.25) * (c == 5 ? 0.4 : 1))));
        // Dd crosses no junction: no Kij or length term, (Ri+Rj)/2 = Rw of D.
        const std::array<std::string, 6> dd = {"-", "-", "3,5", "52,0", "55,5", u8(f1(7.25 * 0.4))};
        for (int c = 0; c < 6; ++c)
            EXPECT_EQ(x.cella(5, 2, c + 2), dd[static_cast<std::size_t>(c)]) << c;
        // Under the components, the terms from R'w to D2m,nT,w (five, six with the -2 dB).
        const auto scheda = pirn::engine::SchedaDi(s, Metodo::IndiceUnico);
        const std::size_t termini = scheda.facciata->correzioneLaterali.presente ? 6 : 5;
        // A heading, the opaque wall, the openings and the terms: with two openings and five
        // terms, 2 + 2 + 5 = 9 rows.
        ASSERT_EQ(x.righe(6).size(), static_cast<std::size_t>(2 + aperture) + termini);
        EXPECT_EQ(x.cella(6, 2, 1), "Parete opaca");
        EXPECT_EQ(x.cella(6, 2, 2), "38,5");
        EXPECT_EQ(x.cella(6, 2, 3), "40,0");
        EXPECT_EQ(x.cella(6, 2, 4), "8,25"); // areas to the hundredth: a 0,96 m² window is no 1,0
        EXPECT_EQ(x.cella(6, 2, 5), "82,5");
        EXPECT_EQ(x.cella(6, 2, 6), "Parte opaca della facciata");
        // Row 1 is the heading and row 2 the opaque wall, so opening 1 is on row 3.
        for (int k = 1; k <= aperture; ++k) {
            EXPECT_EQ(x.cella(6, 2 + k, 1), "Apertura " + std::to_string(k));
            EXPECT_EQ(x.cella(6, 2 + k, 2), u8(f1(30 + k)));
            EXPECT_EQ(x.cella(6, 2 + k, 4), "0,96");
            EXPECT_EQ(x.cella(6, 2 + k, 6), "finestra " + std::to_string(k));
        }
        // The longest table still leaves no page to the table alone.
        if (aperture == pirn::engine::kMaxAperture) {
            const auto file = officetest::outputDir() / "calcolo_fac_50_aperture.docx";
            ASSERT_TRUE(doc.saveAs(file));
            officetest::expectInPdf(file, {"Apertura 50"});
            controllaPagine(file);
        }
    }
}

TEST_F(Relazione, ABrokenTemplateStopsAtItsSectionWithItsMessage) {
    StatoCalcolo s = progetto(Modo::Ambienti, Metodo::IndiceUnico);
    {
        auto doc = apri();
        // Deletes table 1 again and again, since the remaining tables move up after each deletion.
        // With none left, the first section already fails.
        while (doc.tableCount() > 0)
            ASSERT_TRUE(doc.deleteTable(1));
        auto r = ScriviRelazioneCalcolo(doc, dati(s, false), m);
        ASSERT_FALSE(r);
        // The message names the section and puts the cause on a new line. The error is not
        // critical, which is checked because the caller gets that flag along with the text.
        EXPECT_TRUE(r.error().testo.startsWith(m(pirn::riga::kErroreSezione) + QStringLiteral(" 1:\r\n")))
            << r.error().testo.toStdString();
        EXPECT_FALSE(r.error().critico);
    }
    {
        // Without its last table the structures section fails.
        auto doc = apri();
        ASSERT_TRUE(doc.deleteTable(doc.tableCount()));
        // Keeps the last progress value reported. It must stand at 5 when the structures section
        // fails, which shows that the earlier sections were gone through first.
        int passi = 0;
        auto r = ScriviRelazioneCalcolo(doc, dati(s, false), m, [&](int v) { passi = v; });
        ASSERT_FALSE(r);
        EXPECT_TRUE(
            r.error().testo.startsWith(m(pirn::riga::kErroreSezioneStrutture) + QStringLiteral(":\r\n")))
            << r.error().testo.toStdString();
        EXPECT_EQ(passi, 5);
    }
}

// ---- Descriptive report ------------------------------------------------------------

class RelazioneGenerale : public ::testing::Test {
protected:
    void SetUp() override {
        const dao::MessageTable m = messaggi();
        // Rows of the message table for each category: its title, its first work and its last
        // work, both ends included. The first category has title 204 and the five works 205 to
        // 209.
        const std::array<std::array<int, 3>, 6> righe = {{{204, 205, 209},
                                                          {210, 211, 217},
                                                          {218, 219, 223},
                                                          {224, 225, 235},
                                                          {236, 237, 239},
                                                          {240, 241, 242}}};
        for (std::size_t c = 0; c < 6; ++c) {
            categorie[c].Titolo = u8(m(righe[c][0]));
            for (int r = righe[c][1]; r <= righe[c][2]; ++r)
                categorie[c].Interventi.push_back({u8(m(r)), false});
        }
    }
    office::WordDocument apri() {
        auto doc = office::WordDocument::open(modello("Template_relazione_word_pirn.docx"));
        EXPECT_TRUE(doc);
        return std::move(*doc);
    }
    void spunta(bool valore) {
        for (auto& c : categorie)
            for (auto& i : c.Interventi)
                i.Selezionato = valore;
    }
    std::array<CategoriaInterventi, 6> categorie;
};

TEST_F(RelazioneGenerale, TheWorkedExampleKeepsOnlyTheTickedWorks) {
    spunta(true);
    for (auto& i : categorie[0].Interventi)
        i.Selezionato = false;
    // Ticks the first and third works and leaves a gap between them, so the deleted rows are not
    // simply the ones at the end.
    for (std::size_t w = 0; w < categorie[1].Interventi.size(); ++w)
        categorie[1].Interventi[w].Selezionato = w == 0 || w == 2;
    auto doc = apri();
    ASSERT_EQ(doc.tableCount(), 11);
    ASSERT_TRUE(ScriviInterventiEseguiti(doc, categorie));
    DocxLetto x(doc);
    // The first category has no ticked work and its table 6 goes, leaving 10 of 11. The later ones
    // move up by one: category 1 is now table 6, with a heading and two works.
    EXPECT_EQ(x.tabelle(), 10);
    ASSERT_EQ(x.righe(6).size(), 3u);
    EXPECT_EQ(x.cella(6, 1, 1), categorie[1].Titolo);
    EXPECT_EQ(x.cella(6, 2, 2), categorie[1].Interventi[0].Nome);
    EXPECT_EQ(x.cella(6, 3, 2), categorie[1].Interventi[2].Nome);
    // After the shift table t belongs to category t - 5, where the full template has t - 6.
    for (int t = 7; t <= 10; ++t)
        EXPECT_EQ(x.righe(t).size(), categorie[static_cast<std::size_t>(t - 5)].Interventi.size() + 1);
    EXPECT_EQ(x.testo().find(categorie[0].Titolo), std::string::npos);
    const auto file = officetest::outputDir() / "relazione_generale.docx";
    ASSERT_TRUE(doc.saveAs(file));
    officetest::expectInPdf(file, {categorie[1].Interventi[2].Nome, "RELAZIONE TECNICA GENERALE"},
                            {categorie[1].Interventi[1].Nome});
    controllaPagine(file);
}

TEST_F(RelazioneGenerale, NoTicksDropAllSixTablesAndAllTicksKeepThemWhole) {
    {
        // The fixture starts with nothing ticked, so all six tables go: 11 - 6 = 5.
        auto doc = apri();
        ASSERT_TRUE(ScriviInterventiEseguiti(doc, categorie));
        EXPECT_EQ(doc.tableCount(), 5);
    }
    spunta(true);
    auto doc = apri();
    ASSERT_TRUE(ScriviInterventiEseguiti(doc, categorie));
    DocxLetto x(doc);
    ASSERT_EQ(x.tabelle(), 11);
    // One row for each work and one for the title; with everything ticked no row may be lost.
    for (int t = 6; t <= 11; ++t)
        EXPECT_EQ(x.righe(t).size(), categorie[static_cast<std::size_t>(t - 6)].Interventi.size() + 1);
}

TEST_F(RelazioneGenerale, ATemplateWithFewerTablesIsAnError) {
    spunta(true);
    categorie[5].Interventi[0].Selezionato = false; // a row of the last table to delete
    auto doc = apri();
    // From the last one backwards: deleting table 10 first would make the old table 11 the new
    // table 10, and the second call would miss it.
    ASSERT_TRUE(doc.deleteTable(11));
    ASSERT_TRUE(doc.deleteTable(10));
    auto r = ScriviInterventiEseguiti(doc, categorie);
    EXPECT_FALSE(r);
}

// What the user typed in the report information fills the general data, one
// row per value given; sections with nothing to show are left out and the
// others numbered in order. No section of the template can only stay empty.
TEST_F(RelazioneGenerale, TheReportInformationFillsTheGeneralDataAndEmptySectionsGo) {
    StatoCalcolo s;
    s.CategorieInterventi = categorie;
    s.CategorieInterventi[2].Interventi[1].Selezionato = true;
    s.InfoRelazione[0] = {"Progetto", "Cliente", "Progetto n.", "Tecnico", "Dati di progetto", "Note"};
    // An empty value and one of blanks alone both count as not given. Four of the six remain, so
    // "Tecnico" moves up to row 3 and the notes, with their line break kept, to row 4.
    s.InfoRelazione[1] = {"Scuola media", "Comune di Lodi", "", "Ing. Bianchi", "  ", "Prima\nseconda riga"};
    {
        auto doc = apri();
        ASSERT_TRUE(ScriviRelazioneGenerale(doc, s));
        DocxLetto x(doc);
        ASSERT_EQ(x.righe(2).size(), 4u);
        EXPECT_EQ(x.cella(2, 1, 1), "Progetto");
        EXPECT_EQ(x.cella(2, 1, 2), "Scuola media");
        EXPECT_EQ(x.cella(2, 2, 2), "Comune di Lodi");
        EXPECT_EQ(x.cella(2, 3, 1), "Tecnico");
        EXPECT_EQ(x.cella(2, 4, 2), "Prima\nseconda riga");
        const std::string t = x.testo();
        // The numbers must run without gaps after the empty sections are dropped, so each title is
        // looked for together with its number.
        for (const char* titolo :
             {"1. Dati generali", "2. Riferimenti normativi", "3. Requisiti acustici passivi",
              "4. Metodo di valutazione", "5. Interventi eseguiti"})
            EXPECT_NE(t.find(titolo), std::string::npos) << titolo;
        for (const char* via : {"[SEZ]", "Descrizione dell'edificio", "Esito della valutazione",
                                "Strutture e soluzioni tecniche", "Committente"})
            EXPECT_EQ(t.find(via), std::string::npos) << via;
        const auto file = officetest::outputDir() / "relazione_generale_dati.docx";
        ASSERT_TRUE(doc.saveAs(file));
        officetest::expectInPdf(file,
                                {"1. Dati generali", "Comune di Lodi", "Ing. Bianchi",
                                 "5. Interventi eseguiti", s.CategorieInterventi[2].Interventi[1].Nome},
                                {"[SEZ]", "Committente"});
        controllaPagine(file);
    }
    // Nothing typed and nothing ticked: neither section stays.
    s.InfoRelazione[1] = {};
    s.CategorieInterventi = categorie;
    auto doc = apri();
    ASSERT_TRUE(ScriviRelazioneGenerale(doc, s));
    DocxLetto x(doc);
    const std::string t = x.testo();
    // With the general data gone, the numbering starts at the references and the method moves from
    // 4 to 3.
    EXPECT_NE(t.find("1. Riferimenti normativi"), std::string::npos) << t;
    EXPECT_NE(t.find("3. Metodo di valutazione"), std::string::npos);
    EXPECT_EQ(t.find("Dati generali"), std::string::npos);
    EXPECT_EQ(t.find("Interventi eseguiti"), std::string::npos);
    EXPECT_EQ(t.find("Interventi previsti"), std::string::npos);
    const auto file = officetest::outputDir() / "relazione_generale_vuota.docx";
    ASSERT_TRUE(doc.saveAs(file));
    officetest::expectInPdf(file, {"1. Riferimenti normativi", "Il tecnico competente in acustica"},
                            {"[SEZ]"});
    controllaPagine(file);
}

// The signature is not pushed onto a page of its own by the gaps of the
// works' tables left out (six empty lines when nothing is ticked).
TEST_F(RelazioneGenerale, TheSignatureKeepsWithTheTextItCloses) {
    // One layout of the last page: how many works are ticked and how long the notes are, which
    // together decide where the signature falls. The name goes into the saved file's name.
    struct Firma {
        const char* nome;
        int spunte; // works ticked, from the first
        int righeNote;
    };
    for (const Firma& c : {Firma{"nessuna", 0, 1}, Firma{"poche_note", 3, 9}}) {
        SCOPED_TRACE(c.nome);
        StatoCalcolo s;
        s.CategorieInterventi = categorie;
        int n = 0;
        for (auto& cat : s.CategorieInterventi)
            for (auto& i : cat.Interventi)
                i.Selezionato = n++ < c.spunte;
        std::string note = "Prima riga";
        // Starts at 1 because the first line is already there: 1 gives that line alone, 9 adds
        // "Riga 2" to "Riga 9".
        for (int r = 1; r < c.righeNote; ++r)
            note += "\nRiga " + std::to_string(r + 1) + " delle note sul progetto";
        s.InfoRelazione[0] = {"Progetto", "Cliente", "Progetto n.", "Tecnico", "Dati di progetto", "Note"};
        s.InfoRelazione[1] = {"Scuola media", "Comune di Lodi", "24/117",
                              "Ing. Bianchi", "Edificio nuovo", note};
        auto doc = apri();
        ASSERT_TRUE(ScriviRelazioneGenerale(doc, s));
        const auto file =
            officetest::outputDir() / ("relazione_generale_firma_" + std::string(c.nome) + ".docx");
        ASSERT_TRUE(doc.saveAs(file));
        officetest::expectInPdf(file, {"Il tecnico competente in acustica"});
        // The signature's place is judged here, by the page check on the PDF; the docx itself does
        // not say where its pages end.
        controllaPagine(file);
    }
}

} // namespace

// The table of legal limits in the general report and the limits the
// calculation report checks against, both as published in DPCM 5 December
// 1997 "Determinazione dei requisiti acustici passivi degli edifici",
// Tabella B (G.U. n. 297 of 22/12/1997), copied here by hand:
//   category   R'w  D2m,nT,w  L'n,w  LASmax  LAeq
//   D           55     45      58      35     25
//   A, C        50     40      63      35     35
//   E           50     48      58      35     25
//   B, F, G     50     42      55      35     35
TEST_F(RelazioneGenerale, TheLegalLimitsAreThoseOfTheDecree) {
    struct Riga {
        const char* categoria;
        const char *rw, *d, *lnw, *lasmax, *laeq;
    };
    const std::vector<Riga> decreto = {
        {"A", "50", "40", "63", "35", "35"}, {"B", "50", "42", "55", "35", "35"},
        {"C", "50", "40", "63", "35", "35"}, {"D", "55", "45", "58", "35", "25"},
        {"E", "50", "48", "58", "35", "25"}, {"F", "50", "42", "55", "35", "35"},
        {"G", "50", "42", "55", "35", "35"}};
    auto doc = apri();
    // Reads the template before anything is written to it. The comparison below uses this
    // snapshot, which the later writing into doc does not change.
    DocxLetto x(doc);
    int tabella = 0;
    // Finds the table by its first cell instead of by number, so a table added before it does not
    // break the test. The loop stops at the first match.
    for (int t = 1; t <= x.tabelle() && tabella == 0; ++t)
        if (x.cella(t, 1, 1) == "Categoria")
            tabella = t;
    ASSERT_NE(tabella, 0) << "no table of limits in the template";
    ASSERT_EQ(x.righe(tabella).size(), decreto.size() + 1);
    const std::vector<std::string> colonne = {"R'w [dB]", "D2m,nT,w [dB]", "L'n,w [dB]", "LASmax [dB(A)]",
                                              "LAeq [dB(A)]"};
    for (std::size_t c = 0; c < colonne.size(); ++c)
        EXPECT_EQ(x.cella(tabella, 1, static_cast<int>(c) + 2), colonne[c]);
    for (std::size_t r = 0; r < decreto.size(); ++r) {
        const Riga& d = decreto[r];
        SCOPED_TRACE(d.categoria);
        const int riga = static_cast<int>(r) + 2;
        // The cell holds the letter and a description, such as "E - attività scolastiche", so only
        // its first character is compared.
        EXPECT_EQ(x.cella(tabella, riga, 1).substr(0, 1), d.categoria);
        EXPECT_EQ(x.cella(tabella, riga, 2), std::string("≥ ") + d.rw);
        EXPECT_EQ(x.cella(tabella, riga, 3), std::string("≥ ") + d.d);
        EXPECT_EQ(x.cella(tabella, riga, 4), std::string("≤ ") + d.lnw);
        EXPECT_EQ(x.cella(tabella, riga, 5), std::string("≤ ") + d.lasmax);
        EXPECT_EQ(x.cella(tabella, riga, 6), std::string("≤ ") + d.laeq);
        // The limits used by the calculation report are checked against the same hand-copied rows
        // as the template's table, so the two reports cannot drift apart unnoticed.
        const LimitiCategoria l = LimitiDPCM(d.categoria);
        EXPECT_EQ(u8(l.Rw), d.rw);
        EXPECT_EQ(u8(l.D), d.d);
        EXPECT_EQ(u8(l.Lnw), d.lnw);
    }
    StatoCalcolo s;
    s.CategorieInterventi = categorie;
    ASSERT_TRUE(ScriviRelazioneGenerale(doc, s));
    const auto file = officetest::outputDir() / "relazione_generale_limiti.docx";
    ASSERT_TRUE(doc.saveAs(file));
    officetest::expectInPdf(file, {"E - attività scolastiche", "LAeq"}, {});

    // Under English the table and its note read in English, the figures alike.
    testiModelliInglesi();
    // The English texts have to be set before the template is opened: they are cleared again
    // before the report is written, and the result must still be English.
    auto inglese = apri();
    office::setFixedTexts({});
    ASSERT_TRUE(ScriviRelazioneGenerale(inglese, s));
    DocxLetto y(inglese);
    const std::string t = y.testo();
    for (const char* italiano : {"Categoria", "residenze", "funzionamento", "unità immobiliari"})
        EXPECT_EQ(t.find(italiano), std::string::npos) << italiano;
    const auto fileInglese = officetest::outputDir() / "relazione_generale_limiti_english.docx";
    ASSERT_TRUE(inglese.saveAs(fileInglese));
    officetest::expectInPdf(fileInglese, {"E - schools", "LAeq", "Category"}, {"Categoria"});
}

// Under English the calculation report's headings of the flanking elements and
// its junction texts come from the English message table: "Floor f3" and
// "Ceiling f4" for rooms side by side, no Italian word of the program's own.
TEST_F(Relazione, EnglishHeadingsOfTheFlankingFloorAndCeiling) {
    const QString db = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    auto inglese = dao::loadMessages(db, QStringLiteral("PIRN"), QStringLiteral("English"), 600);
    ASSERT_TRUE(inglese);
    testiModelliInglesi();
    StatoCalcolo s = progetto(Modo::Ambienti, Metodo::Frequenza);
    // Set after progetto(), so that the headings are checked for this arrangement whatever the
    // fixture holds.
    s.TipologiaAmbienti = 0; // side by side: the flanking f3 and f4 are floor and ceiling
    auto doc = apri();
    auto d = dati(s, true);
    d.lingua = runtime::NumberLanguage::English;
    // Keeps the outcome and clears the fixed texts before asserting. ASSERT_TRUE leaves the test
    // at once, and texts still set would turn the templates of the following tests English.
    const bool scritto = ScriviRelazioneCalcolo(doc, d, *inglese).has_value();
    office::setFixedTexts({});
    ASSERT_TRUE(scritto);
    DocxLetto x(doc);
    const std::string t = x.testo();
    for (const char* atteso : {"Floor f3", "Ceiling f4", "Floor F3", "Ceiling F4"})
        EXPECT_NE(t.find(atteso), std::string::npos) << atteso;
    for (const char* italiano : {"Pavimento", "Soffitto"})
        EXPECT_EQ(t.find(italiano), std::string::npos) << italiano;
    const auto file = officetest::outputDir() / "calcolo_amb_english.docx";
    ASSERT_TRUE(doc.saveAs(file));
    officetest::expectInPdf(file, {"Floor f3", "Ceiling F4"}, {"Pavimento", "Soffitto"});
}

// Under English the facade's shape is named in English, from the picture name
// the project stores ("Balcone_3.jpg"); a name the catalogue does not hold is shown as stored.
TEST_F(Relazione, TheFacadeShapeIsNamedInTheReportsLanguage) {
    const QString db = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    auto inglese = dao::loadMessages(db, QStringLiteral("PIRN"), QStringLiteral("English"), 600);
    ASSERT_TRUE(inglese);
    // A stored picture name, the language of the message table and the text expected from the two.
    // The trailing blanks are part of what the report prints after the name.
    struct Caso {
        const char* immagine;
        bool inglese;
        const char* nome;
    };
    // The first three names are translated, with the number kept. "Mia_facciata" has no
    // translation and just loses its underscore and extension. The Italian case also pins the
    // label before the name.
    const Caso casi[] = {
        {"Balcone_3.jpg", true, ": Balcony 3   "},
        {"Facciata piatta.jpg", true, "Flat facade   "},
        {"Terrazza_2.jpg", true, "Terrace 2   "},
        {"Ballatoio_1.jpg", false, "Forma della facciata: Ballatoio 1   "},
        {"Mia_facciata.jpg", true, "Mia facciata   "},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.immagine);
        StatoCalcolo s = progetto(Modo::Facciata, Metodo::IndiceUnico);
        s.ImmagineFormaFacciata = c.immagine;
        auto doc = apri();
        auto d = dati(s, false);
        // Only the message table changes with the language here; the template's fixed texts stay
        // Italian, so the English name can come from nowhere but that table.
        ASSERT_TRUE(ScriviRelazioneCalcolo(doc, d, c.inglese ? *inglese : m));
        // The reader is a temporary, which is fine because testo() returns a string of its own and
        // no node.
        const std::string t = DocxLetto(doc).testo();
        EXPECT_NE(t.find(c.nome), std::string::npos) << t.substr(t.find("DLfs") - 80, 120);
        if (c.inglese) {
            for (const char* italiano : {"Balcone", "Facciata piatta", "Terrazza"})
                EXPECT_EQ(t.find(italiano), std::string::npos) << italiano;
        }
    }
}

// The annex line is a label and its value, "Allegato n. / sigla: All. 3", in the report's
// language, and it is left out when nothing was typed; it printed "Allegato All. 3".
TEST_F(Relazione, TheAnnexLineIsALabelAndItsValueOrNothing) {
    const QString db = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    auto inglese = dao::loadMessages(db, QStringLiteral("PIRN"), QStringLiteral("English"), 600);
    ASSERT_TRUE(inglese);
    struct Caso {
        const char* codice;
        bool inglese;
        const char* atteso; // empty: no annex line
    };
    // Blanks alone count as nothing typed, in the last case as much as an empty code in the third.
    const Caso casi[] = {
        {"All. 3", false, "Allegato n. / sigla: All. 3"},
        {"All. 3", true, "Annex no. / code: All. 3"},
        {"", false, ""},
        {"  ", true, ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.codice) + (c.inglese ? " en" : " it"));
        // Before apri(), because the label is a fixed text of the template and not of the message
        // table handed to the writer.
        if (c.inglese)
            testiModelliInglesi();
        StatoCalcolo s = progetto(Modo::Ambienti, Metodo::IndiceUnico);
        s.InfoProgetto[0] = c.codice;
        auto doc = apri();
        const bool scritto =
            ScriviRelazioneCalcolo(doc, dati(s, false), c.inglese ? *inglese : m).has_value();
        // Done before the assertion, so that a failed write does not leave English texts set for
        // later tests.
        office::setFixedTexts({});
        ASSERT_TRUE(scritto);
        DocxLetto x(doc);
        EXPECT_EQ(x.chiaviRimaste(), std::vector<std::string>{});
        const std::string t = x.testo();
        const std::string atteso = c.atteso;
        // A label may show only if the expected line holds it: an English report must not say
        // "Allegato", and without a code neither word may be left. The typed "All. 3" contains
        // neither and cannot upset the check.
        for (const std::string etichetta : {"Allegato", "Annex"}) {
            if (atteso.find(etichetta) == std::string::npos) {
                EXPECT_EQ(t.find(etichetta), std::string::npos) << etichetta;
            }
        }
        if (!atteso.empty()) {
            EXPECT_NE(t.find(atteso), std::string::npos) << t.substr(0, 300);
        }
        // One case gets this far, the English report with a code, so the fixed file name is
        // written once.
        if (c.inglese && !atteso.empty()) {
            const auto file = officetest::outputDir() / "calcolo_amb_allegato_en.docx";
            ASSERT_TRUE(doc.saveAs(file));
            officetest::expectInPdf(file, {atteso}, {"Allegato", "[CODICE_ALLEGATO]"});
        }
    }
}

// A facade shape or junction picture missing from the program folder: its cell names the
// file instead of staying blank, and the report goes on.
TEST_F(Relazione, AMissingPictureSaysSoInItsCell) {
    const QString db = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    auto inglese = dao::loadMessages(db, QStringLiteral("PIRN"), QStringLiteral("English"), 600);
    ASSERT_TRUE(inglese);
    StatoCalcolo s = progetto(Modo::Facciata, Metodo::IndiceUnico);
    s.ImmagineFormaFacciata = "Balcone_3.jpg";
    const QString forma = QStringLiteral("Forma facciata/Balcone_3.jpg");
    // A program folder with the shipped pictures but the shape's.
    QTemporaryDir cartella;
    const QDir origine(qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/immagine"));
    // Without this file among the shipped pictures, the copy below would leave nothing out and the
    // test would not show what it is meant to.
    ASSERT_TRUE(QFileInfo::exists(origine.filePath(forma)));
    QDirIterator voci(origine.path(), QDir::Files, QDirIterator::Subdirectories);
    // Rebuilds the picture tree under "immagine" in the temporary folder. Paths are taken relative
    // to the source, so subfolders keep their names and the one file to omit can be recognized.
    while (voci.hasNext()) {
        const QString file = voci.next();
        const QString relativo = origine.relativeFilePath(file);
        if (relativo == forma)
            continue;
        const QString copia = QDir(cartella.path()).filePath(QStringLiteral("immagine/") + relativo);
        // QFile::copy does not create directories, so the target's folder has to exist first.
        QDir().mkpath(QFileInfo(copia).path());
        ASSERT_TRUE(QFile::copy(file, copia)) << relativo.toStdString();
    }
    for (const bool en : {false, true}) {
        SCOPED_TRACE(en ? "English" : "Italiano");
        auto doc = apri();
        auto d = dati(s, false);
        d.cartellaProgramma = cartella.path();
        d.formaFacciata = QImage(); // the window could not show it either
        const dao::MessageTable& tabella = en ? *inglese : m;
        auto n = ScriviRelazioneCalcolo(doc, d, tabella);
        ASSERT_TRUE(n) << n.error().testo.toStdString();
        DocxLetto x(doc);
        // The message is followed by the path inside the program folder, so the reader learns
        // which file to put back.
        const QString atteso =
            tabella(pirn::riga::kImmagineNonDisponibile) + QStringLiteral(": immagine/") + forma;
        EXPECT_EQ(x.cella(n->NumeroTabellaViste, 2, 2), atteso.toStdString());
        EXPECT_EQ(x.immagini(n->NumeroTabellaViste), 2); // the plan and the 3D view
        // The four junction pictures are still there, which shows that just the shape is missing
        // and that the copied folder is the one in use.
        EXPECT_EQ(x.immagini(n->NumeroTabellaGiunti), 4);
        const auto file = officetest::outputDir() /
                          (en ? "calcolo_fac_senza_forma_en.docx" : "calcolo_fac_senza_forma.docx");
        ASSERT_TRUE(doc.saveAs(file));
        officetest::expectInPdf(
            file, {en ? "Picture not available" : "Immagine non disponibile", "Balcone_3.jpg"}, {});
    }
    // Without any picture the junction cells name their files too.
    QTemporaryDir vuota;
    StatoCalcolo a = progetto(Modo::Ambienti, Metodo::IndiceUnico);
    auto doc = apri();
    auto d = dati(a, false);
    d.cartellaProgramma = vuota.path();
    auto n = ScriviRelazioneCalcolo(doc, d, m);
    ASSERT_TRUE(n);
    DocxLetto x(doc);
    // Row 1 is the heading and the four junctions are on rows 2 to 5, with the picture in column
    // 2.
    for (int r = 2; r <= 5; ++r) {
        const std::string c = x.cella(n->NumeroTabellaGiunti, r, 2);
        // rfind with position 0 matches at the start of the cell and nowhere else, so the message
        // must open the cell. The file name after it differs from row to row and is not compared.
        EXPECT_EQ(c.rfind("Immagine non disponibile: immagine/", 0), 0u) << r << ": " << c;
    }
}

// An additional layer stored under the pickers' marker "senza" with typed values is
// named in the report's language: "none" in English.
TEST_F(Relazione, TheNoLayerMarkerIsNamedInTheReportsLanguage) {
    const QString db = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    auto inglese = dao::loadMessages(db, QStringLiteral("PIRN"), QStringLiteral("English"), 600);
    ASSERT_TRUE(inglese);
    StatoCalcolo s = progetto(Modo::Ambienti, Metodo::IndiceUnico);
    // The values must not be zero: an element without an improvement loses its layer rows, and the
    // marker would then not be printed at all.
    for (auto& el : s.Elementi) {
        el.NomeStrato = "senza";
        el.Valori.DeltaRwStrato = 4;
        el.Valori.MassaStrato = 12;
    }
    auto doc = apri();
    auto d = dati(s, false);
    d.lingua = runtime::NumberLanguage::English;
    ASSERT_TRUE(ScriviRelazioneCalcolo(doc, d, *inglese));
    const std::string t = DocxLetto(doc).testo();
    // Searches the whole text, so the word would be found in a fixed text of the template as well
    // as in an element's table.
    EXPECT_EQ(t.find("senza"), std::string::npos);
    EXPECT_NE(t.find("none"), std::string::npos);
    const auto file = officetest::outputDir() / "calcolo_amb_senza_strato_en.docx";
    ASSERT_TRUE(doc.saveAs(file));
    officetest::expectInPdf(file, {"none"}, {"senza"});
}
