#include "righe/vorn.h"
#include "vorn/reports/word/word_report.h"

#include "common/traduzioni_qt.h"
#include "platform/office/fixedtexts.h"

#include "tests/platform_office/checks.h"
#include "tests/support/pagine.h"
#include "tests/vorn_rules/shipped_messages.h"
#include "tests/vorn_scheda/elemento.h"

#include <gtest/gtest.h>

#include <QLocale>
#include <QPainter>
#include <QProcess>

#include <functional>
#include <optional>
#include <regex>
#include <tuple>

namespace vorn::word {
namespace {

// A report as a reader gets it, through LibreOffice: the texts it must and must not show and
// its pages filled (none under a third but the last, no heading or lone table at a page's
// foot). The pictures here are small stand-ins; the window's own are checked at 300 ppi in
// the window's report tests.
void expectInPdf(const std::filesystem::path& file, std::vector<std::string> expected,
                 std::vector<std::string> absent = {}) {
    officetest::expectInPdf(file, std::move(expected), std::move(absent));
    officetest::checkPdf(file, [](const std::filesystem::path& pdf) { return ::pagine::guastiPagine(pdf); });
}

MessageTable messaggi() {
    QStringList texts;
    for (const auto& r : vorn::rules::fixture::shippedMessageRows())
        texts << r.value_or(QString());
    return MessageTable(texts, vorn::riga::kFileEsistente);
}

// The document's paragraphs, one text per paragraph, and its tables as rows of cell texts.
struct Letto {
    std::string testo; // every paragraph, "\n" between
    std::vector<std::vector<std::vector<std::string>>> tabelle;
    int immagini = 0;
};

std::string testoDi(pugi::xml_node n) {
    std::string out;
    for (auto t : n.select_nodes(".//w:t"))
        out += t.node().text().get();
    return out;
}

Letto leggi(office::WordDocument& doc) {
    auto bytes = doc.toBytes();
    EXPECT_TRUE(bytes.has_value());
    auto pkg = office::Package::fromBytes(*bytes);
    EXPECT_TRUE(pkg.has_value());
    auto xml = pkg->xml("word/document.xml");
    EXPECT_TRUE(xml.has_value());
    Letto l;
    auto body = (*xml)->child("w:document").child("w:body");
    for (auto p : body.select_nodes(".//w:p"))
        l.testo += testoDi(p.node()) + "\n";
    for (auto t : body.children("w:tbl")) {
        std::vector<std::vector<std::string>> rows;
        for (auto tr : t.children("w:tr")) {
            std::vector<std::string> cells;
            for (auto tc : tr.children("w:tc"))
                cells.push_back(testoDi(tc));
            rows.push_back(cells);
        }
        l.tabelle.push_back(rows);
    }
    l.immagini = static_cast<int>(body.select_nodes(".//w:drawing").size());
    return l;
}

bool contiene(const std::string& s, const std::string& what) {
    return s.find(what) != std::string::npos;
}

using fixture::Elemento;

class WordReport : public ::testing::Test {
protected:
    // The system's locale is the other one: nothing of the report may follow it.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    office::WordDocument apri(const QString& tipo) {
        auto doc = office::WordDocument::open(officetest::fixture(modelloDelTipo(tipo).toStdString()));
        EXPECT_TRUE(doc.has_value()) << (doc ? "" : doc.error().message);
        return std::move(*doc);
    }

    static DatiParte1 parete() {
        DatiParte1 d;
        d.TipoCalcoloElemento = QStringLiteral("SINGOLA");
        d.SottotipoCalcolo = QStringLiteral("Parete singola");
        d.TipoStruttura = QStringLiteral("verticale singola");
        d.note = QStringLiteral("Prima riga <b> & \"citazione\"\nseconda riga [P1_NORMA]");
        d.codiceAllegato = QStringLiteral("A-12");
        d.descrizione = QStringLiteral("Parete di prova");
        d.teoria0 = QStringLiteral("Parete singola");
        d.teoria1 = QStringLiteral("(legge di massa)");
        d.etichetteProgetto = {QStringLiteral("Progetto"), QStringLiteral("Cliente"),
                               QStringLiteral("Progetto n."), QStringLiteral("Tecnico"),
                               QStringLiteral("Dati di progetto")};
        QImage img(400, 250, QImage::Format_RGB32);
        img.fill(Qt::white);
        d.grafico = img;
        return d;
    }
    // The element of `p`'s kind: three boards on leaf 1, a screed on leaf 2, a felt
    // resilient layer, a wool row for a generic cavity; Rw 52 (C -1, Ctr -5).
    static Elemento elemento(const DatiParte1& p) {
        Elemento e;
        e.doc.impostaTipo({p.TipoCalcoloElemento, p.SottotipoCalcolo, p.TipoStruttura});
        e.strati(documento::kParete1, {{"Lastra in gesso rivestito", "3", 12.5, 720, 2.5, 0.01}});
        e.strati(documento::kParete2, {{"Massetto", "1", 50, 2000, 26, 0.006}});
        e.strati(documento::kResilienti, {{"Feltro", "1", 8, 90, 0, 0, 12}});
        auto& lana = e.sets.StratiIntercapedine.row(1);
        lana.NomeMateriale = QStringLiteral("Lana");
        lana.Spessore = 40;
        lana.Densita = 40;
        lana.ModuloYoung = 0.001;
        lana.FattorePerdita = 0.1;
        lana.ResistivitaFlusso = 5000;
        e.totali("37,5", "27");
        e.risultato(52, -1, -5);
        return e;
    }
    static Disegni disegni() {
        Disegni d;
        QImage img(300, 200, QImage::Format_RGB32);
        img.fill(Qt::lightGray);
        d.disegno = img;
        QImage legenda(300, 40, QImage::Format_RGB32);
        legenda.fill(Qt::white);
        d.legendaParete = legenda; // the report takes the one of the structure kind
        d.legendaSolaio = legenda;
        return d;
    }
    static void cavita(Elemento& e, int riempimento, const char* profondita, const char* fibra = "",
                       const char* lastre = "1") {
        documento::Intercapedine c;
        c.riempimento = riempimento;
        c.profondita = documento::numeroDelTesto(QString::fromUtf8(profondita));
        c.spessoreRiempimento = documento::numeroDelTesto(QString::fromUtf8(fibra));
        c.spessoreRiempimentoInUso = true;
        c.righe = 1;
        c.strati[0] = {QStringLiteral("Lana"), {}, true};
        c.lastre[0] = documento::Conteggio::delTesto(QString::fromUtf8(lastre));
        e.doc.intercapedini().imposta(c);
    }
    Letto compilaStrati(office::WordDocument& doc, const DatiParte1& p, const Elemento& e,
                        const MessageTable& tabella) {
        const auto s = e.scheda();
        auto t = parte1(doc, p, s, tabella);
        EXPECT_TRUE(t.has_value()) << (t ? "" : t.error().message);
        auto r = parteStrati(doc, t.value_or(4), s, disegni(), tabella);
        EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().message);
        return leggi(doc);
    }

    MessageTable m = messaggi();
};

TEST_F(WordReport, ShippedMessageRowsAreTheOnesTheReportNames) {
    EXPECT_EQ(m(vorn::riga::kModelloDocumentoNonTrovato),
              QStringLiteral("Modello di documento non trovato."));
    EXPECT_EQ(m(vorn::riga::kDocumentoWordCreatoCorrettamente),
              QStringLiteral("Documento Word creato correttamente."));
    EXPECT_EQ(m(vorn::riga::kPotereFonoisolante2), QStringLiteral("Potere fonoisolante"));
    EXPECT_EQ(m(vorn::riga::kIntercapedineAria), QStringLiteral("Intercapedine d'aria"));
}

TEST_F(WordReport, TemplateAndFileNames) {
    EXPECT_EQ(modelloDelTipo(QString()), QStringLiteral("Template_calcolo_vorn_calc.docx"));
    EXPECT_EQ(modelloDelTipo(QStringLiteral("CALPESTIO")), QStringLiteral("Template_calcolo_vorn_calc.docx"));
    EXPECT_EQ(modelloDelTipo(QStringLiteral("controsoffitto")),
              QStringLiteral("Template_calcolo_vorn_calc.docx"));
    EXPECT_EQ(modelloDelTipo(QStringLiteral("CONTROSOFFITTO")),
              QStringLiteral("Template_calcolo_vorn_controp.docx"));
    EXPECT_EQ(modelloDelTipo(QStringLiteral("CONTROPLACCAGGIO")),
              QStringLiteral("Template_calcolo_vorn_controp.docx"));
    EXPECT_EQ(modelloDelTipo(QStringLiteral("FACCIATA")),
              QStringLiteral("Template_calcolo_vorn_composta.docx"));
    const std::pair<const char*, const char*> cases[] = {{"relazione", "relazione.docx"},
                                                         {"relazione.docx", "relazione.docx"},
                                                         {"relazione.DOCX", "relazione.DOCX"},
                                                         {"  a.DocX  ", "a.DocX"},
                                                         {"relazione.doc", "relazione.doc.docx"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(nomeDocx(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;
}

TEST_F(WordReport, SingleWallFillsEveryKeyAndKeepsTheWallDrawing) {
    auto doc = apri(QStringLiteral("SINGOLA"));
    auto p = parete();
    // Project information: the filled items head the first table, the empty ones are left out.
    p.progetto = {QStringLiteral("Residenza Aurora"), QStringLiteral("Rossi S.r.l."), QString(),
                  QStringLiteral("Ing. Bianchi"), QStringLiteral(" ")};
    const auto s = elemento(p).scheda();
    auto t = parte1(doc, p, s, m);
    ASSERT_TRUE(t.has_value()) << t.error().message;
    EXPECT_EQ(*t, 4);
    auto r = parteStrati(doc, *t, s, disegni(), m);
    ASSERT_TRUE(r.has_value()) << r.error().message;
    const Letto l = leggi(doc);
    // Only the user's own text may still look like a key.
    std::string senzaNote = l.testo;
    EXPECT_FALSE(
        std::regex_search(std::regex_replace(senzaNote, std::regex(R"(seconda riga \[P1_NORMA\])"), ""),
                          std::regex(R"(\[[A-Z0-9_]+\])")))
        << l.testo;
    EXPECT_TRUE(contiene(l.testo, "seconda riga [P1_NORMA]")); // user text goes in literally
    EXPECT_TRUE(contiene(l.testo, "Prima riga <b> & \"citazione\""));
    EXPECT_TRUE(contiene(l.testo, "UNI EN ISO 717-1"));
    EXPECT_TRUE(contiene(l.testo, "Isolamento acustico per via aerea"));
    // Tables: information, rating (one row), bands, chart, layers, wall drawing.
    ASSERT_EQ(l.tabelle.size(), 6u);
    ASSERT_EQ(l.tabelle[1].size(), 1u);
    EXPECT_EQ(l.tabelle[1][0][1], "52 (-1; -5) dB"); // with its unit, as ΔRw has
    ASSERT_EQ(l.tabelle[0].size(), 8u);
    EXPECT_EQ(l.tabelle[0][0], (std::vector<std::string>{"Progetto", "Residenza Aurora"}));
    EXPECT_EQ(l.tabelle[0][1], (std::vector<std::string>{"Cliente", "Rossi S.r.l."}));
    EXPECT_EQ(l.tabelle[0][2], (std::vector<std::string>{"Tecnico", "Ing. Bianchi"}));
    EXPECT_EQ(l.tabelle[0][5][1], m(vorn::riga::kPareteSingola2).toStdString()); // element kind: single wall
    // Bands: 50 Hz is 30,0; 100 Hz is 34,5 with reference 33; 3150 Hz 57,0 / 56.
    EXPECT_EQ(l.tabelle[2][1][1], "30,0");
    EXPECT_EQ(l.tabelle[2][4][1], "34,5");
    EXPECT_EQ(l.tabelle[2][4][2], "33");
    EXPECT_EQ(l.tabelle[2][19][1], "57,0");
    EXPECT_EQ(l.tabelle[2][19][2], "56");
    EXPECT_EQ(l.tabelle[2][21][1], "60,0");
    // Chart table: no comparison curve, so only the chart and its two legend rows.
    EXPECT_EQ(l.tabelle[3].size(), 3u);
    // Three sheets of one layer, numbered 1..3, each with the record's thickness.
    ASSERT_EQ(l.tabelle[4].size(), 4u);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(l.tabelle[4][static_cast<std::size_t>(k)][0], std::to_string(k));
        EXPECT_EQ(l.tabelle[4][static_cast<std::size_t>(k)][2], "12,5");
        EXPECT_EQ(l.tabelle[4][static_cast<std::size_t>(k)][3], "720,0");
        EXPECT_EQ(l.tabelle[4][static_cast<std::size_t>(k)][4], "2,5");
        EXPECT_EQ(l.tabelle[4][static_cast<std::size_t>(k)][5], "0,01");
        EXPECT_EQ(l.tabelle[4][static_cast<std::size_t>(k)][6], "");
    }
    EXPECT_TRUE(contiene(l.tabelle[5][0][0], "parete"));
    // Drawing, then its numbered legend in the row under it, then the caption.
    ASSERT_EQ(l.tabelle[5].size(), 4u);
    EXPECT_TRUE(contiene(l.tabelle[5][3][0], "Disegno in scala"));
    EXPECT_TRUE(contiene(l.testo, "Spessore complessivo: 37,5 mm"));
    EXPECT_TRUE(contiene(l.testo, "27,00 kg/m²"));
    EXPECT_EQ(l.immagini, 3); // chart, drawing and legend

    const auto file = officetest::outputDir() / "parete_singola.docx";
    ASSERT_TRUE(doc.saveAs(file).has_value());
    EXPECT_TRUE(officetest::packageProblems(file).empty());
    expectInPdf(file,
                {"52 (-1; -5) dB", "Parete di prova", "A-12", "Lastra in gesso rivestito", "Rossi S.r.l.",
                 "Ing. Bianchi", "seconda riga [P1_NORMA]", "Sezione della parete"},
                {"[P1_RIS", "[P1_TIPO", "[P2_", "[CODICE", "Sezione del solaio"});
}

TEST_F(WordReport, FloorRatedForImpactKeepsImpactRowsAndTheFloorDrawing) {
    auto doc = apri(QStringLiteral("CALPESTIO"));
    auto p = parete();
    p.TipoCalcoloElemento = QStringLiteral("CALPESTIO");
    p.SottotipoCalcolo = QStringLiteral("Solaio con pavimento galleggiante");
    p.TipoStruttura = QStringLiteral("orizzontale doppia");
    p.note = QStringLiteral("Nota");
    p.legendaLaboratorio = true;
    p.nomeLaboratorio = QStringLiteral("Solaio L1");
    auto e = elemento(p);
    e.strati(documento::kParete1, {{"Lastra in gesso rivestito", "1", 12.5, 720, 2.5, 0.01}});
    auto& r = e.doc.risultati();
    r.IndiceLnw = 58;
    r.IndiceDeltaLw = 27;
    r.AdattamentoCi = -11;
    // ISO 717-2 impact reference curve, shifted by -4.
    r.CurvaRiferimento = {62, 62, 62, 62, 62, 62, 61, 60, 59, 58, 57, 54, 51, 48, 45, 42};
    r.TraslazioneRiferimento = -4;
    const Letto l = compilaStrati(doc, p, e, m);
    EXPECT_FALSE(std::regex_search(l.testo, std::regex(R"(\[[A-Z0-9_]+\])"))) << l.testo;
    EXPECT_TRUE(contiene(l.testo, "Isolamento al calpestio"));
    EXPECT_TRUE(contiene(l.testo, "UNI EN ISO 717-2"));
    EXPECT_TRUE(contiene(l.testo, "(Lni)"));
    ASSERT_EQ(l.tabelle[1].size(), 2u);
    EXPECT_TRUE(contiene(l.tabelle[1][0][0], "calpestio"));
    EXPECT_EQ(l.tabelle[1][0][1], "58 (-11) dB");
    EXPECT_EQ(l.tabelle[1][1][1], "27 dB");
    EXPECT_EQ(l.tabelle[2][4][2], "58");  // 62 - 4
    EXPECT_EQ(l.tabelle[2][19][2], "38"); // 42 - 4
    // Chart table: chart, two legend rows, the laboratory row.
    ASSERT_EQ(l.tabelle[3].size(), 4u);
    EXPECT_TRUE(contiene(l.tabelle[3][3][0], "Solaio L1 - dati di laboratorio"));
    // Screed, resilient layer, base floor, numbered without a gap.
    ASSERT_EQ(l.tabelle[4].size(), 4u);
    EXPECT_EQ(l.tabelle[4][1][1], "Massetto");
    EXPECT_EQ(l.tabelle[4][2][1], "Feltro");
    EXPECT_EQ(l.tabelle[4][2][6], "12");
    EXPECT_EQ(l.tabelle[4][2][4], "");
    EXPECT_EQ(l.tabelle[4][3][0], "3");
    EXPECT_EQ(l.tabelle[4][3][1], "Lastra in gesso rivestito");
    ASSERT_EQ(l.tabelle.size(), 6u);
    EXPECT_TRUE(contiene(l.tabelle[5][0][0], "solaio"));
    EXPECT_EQ(l.immagini, 3); // chart, drawing and, beside it, the legend

    const auto file = officetest::outputDir() / "solaio.docx";
    ASSERT_TRUE(doc.saveAs(file).has_value());
    expectInPdf(file, {"58 (-11)", "Isolamento al calpestio", "Feltro", "Sezione del solaio"},
                {"[P1_RIS", "[P1_TIPO", "[P2_", "[CODICE", "Sezione della parete"});
}

TEST_F(WordReport, DoubleWallWithFibrousFillAndRemainingAir) {
    struct Caso {
        const char* profondita;
        const char* fibra;
        std::vector<std::pair<std::string, std::string>> righe; // name, thickness of the cavity rows
    };
    // No depth: the fill's own thickness, and no air of unknown depth.
    const Caso casi[] = {
        {"100", "50", {{"Materiale fibroso", "50,0"}, {"Intercapedine d'aria", "50,0"}}},
        {"50", "50", {{"Materiale fibroso", "50,0"}}},
        {"", "50", {{"Materiale fibroso", "50,0"}}},
        // Typed in either notation, read as the run reads it (never 12500 mm).
        {"100,5", "12.500", {{"Materiale fibroso", "12,5"}, {"Intercapedine d'aria", "88,0"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.profondita);
        auto doc = apri(QStringLiteral("DOPPIA"));
        auto p = parete();
        p.TipoCalcoloElemento = QStringLiteral("DOPPIA");
        p.SottotipoCalcolo = QStringLiteral("Parete doppia in cartongesso con ossatura unica");
        p.TipoStruttura = QStringLiteral("verticale doppia");
        p.legendaOpera = true;
        auto e = elemento(p);
        e.strati(documento::kParete1, {{"Lastra in gesso rivestito", "1", 12.5, 720, 2.5, 0.01}});
        cavita(e, documento::Intercapedine::Fibroso, c.profondita, c.fibra);
        const Letto l = compilaStrati(doc, p, e, m);
        EXPECT_EQ(l.tabelle[0][2][1], m(vorn::riga::kPareteDoppia2).toStdString());
        EXPECT_EQ(l.tabelle[3].size(), 4u);
        EXPECT_TRUE(contiene(l.tabelle[3][3][0], "Dati in opera"));
        const auto& lay = l.tabelle[4];
        ASSERT_EQ(lay.size(), 3 + c.righe.size());
        for (std::size_t k = 0; k < c.righe.size(); ++k) {
            EXPECT_TRUE(contiene(lay[2 + k][1], c.righe[k].first)) << lay[2 + k][1];
            EXPECT_EQ(lay[2 + k][2], c.righe[k].second);
        }
        EXPECT_EQ(lay.back()[0], std::to_string(lay.size() - 1));
        EXPECT_EQ(lay.back()[1], "Massetto");
        if (std::string(c.profondita) == "100") {
            const auto file = officetest::outputDir() / "parete_doppia.docx";
            ASSERT_TRUE(doc.saveAs(file).has_value());
            expectInPdf(file, {"Intercapedine d'aria", "Parete doppia"},
                        {"[P1_RIS", "[P1_TIPO", "[P2_", "[CODICE"});
        }
    }
}

// Generic cavity rows: the depth they leave to air is drawn as a layer of its
// own, so the table lists it too and leaf 2 keeps the drawing's numbers.
TEST_F(WordReport, GenericCavityListsTheAirLeftAsTheDrawingNumbersIt) {
    struct Caso {
        const char* profondita;
        std::vector<std::vector<std::string>> righe; // number, name, thickness from the cavity on
    };
    const Caso casi[] = {
        {"100",
         {{"2", "Lana", "40,0"},
          {"3", "Lana", "40,0"},
          {"4", "Intercapedine d'aria", "20,0"},
          {"5", "Massetto", "50,0"}}},
        {"80", {{"2", "Lana", "40,0"}, {"3", "Lana", "40,0"}, {"4", "Massetto", "50,0"}}},
    };
    for (const auto& c : casi) {
        auto doc = apri(QStringLiteral("DOPPIA"));
        auto p = parete();
        p.TipoCalcoloElemento = QStringLiteral("DOPPIA");
        p.TipoStruttura = QStringLiteral("verticale doppia");
        auto e = elemento(p);
        e.strati(documento::kParete1, {{"Lastra in gesso rivestito", "1", 12.5, 720, 2.5, 0.01}});
        cavita(e, documento::Intercapedine::Generico, c.profondita, "", "2");
        compilaStrati(doc, p, e, m);
        const auto file =
            officetest::outputDir() / ("cavita_generica_" + std::string(c.profondita) + ".docx");
        ASSERT_TRUE(doc.saveAs(file).has_value());
        auto letto = office::WordDocument::open(file.string());
        ASSERT_TRUE(letto.has_value());
        const Letto l = leggi(*letto);
        const auto& lay = l.tabelle[4];
        ASSERT_EQ(lay.size(), 2 + c.righe.size()) << c.profondita;
        for (std::size_t k = 0; k < c.righe.size(); ++k)
            EXPECT_EQ((std::vector<std::string>{lay[2 + k][0], lay[2 + k][1], lay[2 + k][2]}), c.righe[k])
                << c.profondita << " " << k;
    }
}

// An empty cavity: its depth as the run read it. A count or a total the run
// could not read as typed: the report writes the sheets the run counted (one
// where the box held no number) and never the typed text.
TEST_F(WordReport, EmptyCavityKeepsTheDepthAndBadCountsGoAsTheRunCountedThem) {
    auto doc = apri(QStringLiteral("DOPPIA"));
    auto p = parete();
    p.TipoCalcoloElemento = QStringLiteral("DOPPIA");
    p.TipoStruttura = QStringLiteral("verticale doppia");
    auto e = elemento(p);
    cavita(e, documento::Intercapedine::Vuota, "60");
    const Letto l = compilaStrati(doc, p, e, m);
    EXPECT_EQ(l.tabelle[4][4][1], "Intercapedine d'aria");
    EXPECT_EQ(l.tabelle[4][4][2], "60,0");

    for (const auto& [bad, fogli] : {std::pair{"", 1}, std::pair{"x", 1}, std::pair{"0", 0},
                                     std::pair{"2,0", 2}, std::pair{"300", 300}}) {
        SCOPED_TRACE(bad);
        auto d2 = apri(QStringLiteral("SINGOLA"));
        auto e2 = elemento(parete());
        e2.strati(documento::kParete1, {{"Lastra in gesso rivestito", bad, 12.5, 720, 2.5, 0.01}});
        const auto s2 = e2.scheda();
        ASSERT_EQ(s2.strati.size(), 1u);
        EXPECT_EQ(s2.strati[0].fogli, fogli);
        const Letto l2 = compilaStrati(d2, parete(), e2, m);
        EXPECT_EQ(l2.tabelle[4].size(), static_cast<std::size_t>(fogli) + 1);
        for (std::size_t k = 1; k < l2.tabelle[4].size(); ++k)
            EXPECT_EQ(l2.tabelle[4][k][2], "12,5");
    }
    auto d3 = apri(QStringLiteral("SINGOLA"));
    auto e3 = elemento(parete());
    e3.totali("abc", "27");
    const Letto l3 = compilaStrati(d3, parete(), e3, m);
    EXPECT_FALSE(contiene(l3.testo, "abc"));
    EXPECT_TRUE(contiene(l3.testo, "Spessore complessivo: - mm")) << l3.testo;
}

namespace {
Elemento composta(int componenti, bool singoliNumeri) {
    Elemento e;
    e.tipo("FACCIATA", "Parete composta", "Parete composta");
    e.doc.imposta(0, vorn::fixture::scelto("Muratura", "Laterizio 30 cm", {}, 53));
    for (int k = 1; k <= componenti; ++k) {
        auto finestra = vorn::fixture::scelto("", "", 1.5, 38);
        finestra.nome = QStringLiteral("Finestra %1").arg(k);
        e.doc.imposta(k, finestra);
    }
    auto c = e.doc.composta();
    c.numeroComponenti = componenti;
    c.numeriUnici = singoliNumeri;
    e.doc.impostaComposta(c);
    e.doc.risultati().AreaParteOpaca = 6.8; // the opaque part, not the wall's 12 m²
    e.masse[0] = 1234.56f;
    for (int k = 1; k <= componenti; ++k)
        e.masse[static_cast<std::size_t>(k)] = static_cast<float>(25 + k);
    e.totali("300", "1042.5");
    e.risultato(52, -1, -5);
    return e;
}
} // namespace

TEST_F(WordReport, CompositeWallWithAndWithoutBands) {
    for (bool singoliNumeri : {false, true}) {
        auto doc = apri(QStringLiteral("FACCIATA"));
        auto p = parete();
        p.TipoCalcoloElemento = QStringLiteral("FACCIATA");
        p.SottotipoCalcolo = QStringLiteral("Parete composta");
        p.TipoStruttura = QStringLiteral("Parete composta");
        p.note = QStringLiteral("Nota");
        p.legendaLaboratorio = true;
        auto e = composta(9, singoliNumeri);
        e.doc.risultati().PercentualeAreaComponenti = 1112.5; // no grouping even past a thousand
        const auto s = e.scheda();
        auto t = parte1(doc, p, s, m);
        ASSERT_TRUE(t.has_value()) << t.error().message;
        EXPECT_EQ(*t, singoliNumeri ? 2 : 4);
        auto r = parteComposta(doc, *t, s, m);
        ASSERT_TRUE(r.has_value()) << r.error().message;
        const Letto l = leggi(doc);
        EXPECT_FALSE(std::regex_search(l.testo, std::regex(R"(\[[A-Z0-9_]+\])"))) << l.testo;
        EXPECT_EQ(l.tabelle[0][2][1], m(vorn::riga::kPareteComposta2).toStdString());
        // Of single numbers too the run combines the parts' C and Ctr: the report
        // writes the run's terms, as the window shows them, with the unit.
        EXPECT_EQ(l.tabelle[1][0][1], "52 (-1; -5) dB");
        const std::size_t opaca = singoliNumeri ? 2 : 4;
        ASSERT_EQ(l.tabelle.size(), opaca + 2);
        // Areas to the hundredth, masses and ratings to the tenth, never a thousands separator.
        EXPECT_EQ(l.tabelle[opaca][1],
                  (std::vector<std::string>{"Muratura", "Laterizio 30 cm", "6,80", "1234,6", "53,0"}));
        ASSERT_EQ(l.tabelle[opaca + 1].size(), 10u); // header and nine components, no empty row
        EXPECT_EQ(l.tabelle[opaca + 1][9],
                  (std::vector<std::string>{"9", "Finestra 9", "1,50", "34,0", "38,0"}));
        // A composite wall has no single surface mass: none is written, not even its average.
        EXPECT_TRUE(contiene(l.testo, "Spessore: 300,0 mm – area dei componenti"));
        EXPECT_FALSE(contiene(l.testo, "1042,50"));
        EXPECT_FALSE(contiene(l.testo, "massa superficiale"));
        EXPECT_TRUE(contiene(l.testo, "1112,5 %"));
        if (!singoliNumeri) {
            // Composite template: the laboratory row is row 4 of the chart table.
            ASSERT_EQ(l.tabelle[3].size(), 4u);
            EXPECT_TRUE(contiene(l.tabelle[3][3][0], m(vorn::riga::kDatiLaboratorio2).toStdString()));
            const auto file = officetest::outputDir() / "parete_composta.docx";
            ASSERT_TRUE(doc.saveAs(file).has_value());
            expectInPdf(file, {"52 (-1; -5) dB", "Finestra 9", "Muratura", "6,80"},
                        {"[P1_RIS", "[P1_TIPO", "[P2_", "[CODICE", "1.234"});
        } else {
            EXPECT_FALSE(contiene(l.testo, "terzo d'ottava"));
            EXPECT_EQ(l.immagini, 0);
        }
    }
}

// The rows of the element's own annex code, description and notes go when the
// user left them empty, in each of the three templates; the filled one stays.
TEST_F(WordReport, EmptyAnnexDescriptionAndNotesRowsGo) {
    struct Caso {
        const char* tipo;
        const char *struttura, *sottotipo;
    };
    for (const Caso& c : {Caso{"SINGOLA", "verticale singola", "Parete singola"},
                          Caso{"CONTROPLACCAGGIO", "CONTROPLACCAGGIO", "Controplaccaggio ossatura"},
                          Caso{"FACCIATA", "Parete composta", "Parete composta"}}) {
        const char* tipo = c.tipo;
        SCOPED_TRACE(tipo);
        auto doc = apri(QString::fromLatin1(tipo));
        auto p = parete();
        p.TipoCalcoloElemento = QString::fromLatin1(tipo);
        p.TipoStruttura = QString::fromLatin1(c.struttura);
        p.SottotipoCalcolo = QString::fromLatin1(c.sottotipo);
        p.progetto = {QStringLiteral("Residenza Aurora"), QString(), QString(), QString(), QString()};
        p.codiceAllegato = QString();
        p.descrizione = QStringLiteral("  ");
        p.note = QStringLiteral("Solo note");
        const auto s = elemento(p).scheda();
        ASSERT_TRUE(parte1(doc, p, s, m).has_value());
        const Letto l = leggi(doc);
        // Project, element kind, calculation model, notes.
        ASSERT_EQ(l.tabelle[0].size(), 4u) << l.testo;
        EXPECT_EQ(l.tabelle[0][0][1], "Residenza Aurora");
        EXPECT_EQ(l.tabelle[0][3], (std::vector<std::string>{"Note", "Solo note"}));
        p.note = QString();
        auto vuoto = apri(QString::fromLatin1(tipo));
        ASSERT_TRUE(parte1(vuoto, p, s, m).has_value());
        EXPECT_EQ(leggi(vuoto).tabelle[0].size(), 3u);
        if (std::string(tipo) == "SINGOLA") {
            const auto file = officetest::outputDir() / "parete_senza_allegato.docx";
            ASSERT_TRUE(vuoto.saveAs(file).has_value());
            expectInPdf(file, {"Residenza Aurora", "Tipo di elemento"},
                        {"Allegato", "Descrizione dell", "Note", "[CODICE", "[P1_"});
        }
    }
}

TEST_F(WordReport, LongNotesGoInWhole) {
    auto doc = apri(QStringLiteral("SINGOLA"));
    auto p = parete();
    p.note = QString(5000, QLatin1Char('x')) + QStringLiteral("FINE");
    ASSERT_TRUE(parte1(doc, p, elemento(p).scheda(), m).has_value());
    const Letto l = leggi(doc);
    EXPECT_TRUE(contiene(l.tabelle[0][4][1], std::string(5000, 'x') + "FINE"));
}

std::vector<std::string> colonna(const std::vector<std::vector<std::string>>& t, std::size_t c) {
    std::vector<std::string> out;
    for (std::size_t r = 1; r < t.size(); ++r)
        out.push_back(t[r][c]);
    return out;
}

using fixture::fibraSEA;
using fixture::riga;
using fixture::smorzante;

class WordReportSEA : public WordReport {
protected:
    static DatiParte1 sea(const char* tipo) {
        auto p = parete();
        p.TipoCalcoloElemento = QString::fromUtf8(tipo);
        p.SottotipoCalcolo = QStringLiteral("Laterizio SEA");
        p.TipoStruttura = p.TipoCalcoloElemento == u"SEA" ? QStringLiteral("verticale doppia")
                                                          : QStringLiteral("verticale singola");
        p.note = QStringLiteral("Nota");
        return p;
    }
    // One layer in each leaf; the cavity as the case gives it.
    static Elemento semplice(const DatiParte1& p) {
        auto e = elemento(p);
        e.fogliaSEA(1, {fixture::sea("Laterizio", 120, 1800, 14, 0.01)});
        e.fogliaSEA(2, {fixture::sea("Intonaco", 15, 1400, 5, 0.02)});
        return e;
    }
    Letto compila(const DatiParte1& p, const Elemento& e) {
        doc_ = apri(p.TipoCalcoloElemento);
        return compilaStrati(*doc_, p, e, m);
    }
    std::optional<office::WordDocument> doc_;
};

// The SEA cavity of the worked cases: fibres F1 60, F2 20, F3 10; masses M1, M2 12.5;
// damping D1 2, D2 3 on the masses; what is in use set by the case.
struct CavitaSEA {
    int tipo = 0;
    const char* profondita = "";
    std::array<bool, 3> fibre{};
    std::array<bool, 2> masse{}, smorzanti{};
    const char* testoF1 = "60";
};

void cavitaSEA(Elemento& e, const CavitaSEA& c) {
    documento::IntercapedineSEA d;
    d.tipo = c.tipo;
    d.profondita = documento::numeroDelTesto(QString::fromUtf8(c.profondita));
    const rules::StratoFibrosoSEA f[] = {fibraSEA("F1", 60, 40, 5000), fibraSEA("F2", 20, 30, 4000),
                                         fibraSEA("F3", 10, 20)};
    for (std::size_t k = 0; k < 3; ++k) {
        e.sets.StratiFibraIntercSEA.row(static_cast<int>(k) + 1) = f[k];
        d.fibre.at(k) = riga(f[k]);
        d.fibre.at(k).inUso = c.fibre.at(k);
    }
    d.fibre[0].spessore = documento::numeroDelTesto(QString::fromUtf8(c.testoF1));
    for (std::size_t k = 0; k < 2; ++k) {
        const auto massa = fixture::sea(k == 0 ? "M1" : "M2", 12.5, 900, 2.5, 0.01);
        const auto sm = fixture::sea(k == 0 ? "D1" : "D2", k == 0 ? 2 : 3, 1100, 0.004, 0.3);
        e.sets.StratiMassaIntercSEA.row(static_cast<int>(k) + 1) = massa;
        e.sets.StratiSmorzantiIntercSEA.row(static_cast<int>(k) + 1) = sm;
        d.masse.at(k) = riga(massa);
        d.masse.at(k).inUso = c.masse.at(k);
        d.smorzanti.at(k) = smorzante(sm);
        d.smorzanti.at(k).presente = c.smorzanti.at(k);
    }
    e.doc.intercapedini().imposta(d);
}

TEST_F(WordReportSEA, DoubleWallListsLeavesDampingLayersAndCavityInPanelOrder) {
    const auto p = sea("SEA");
    auto e = elemento(p);
    // Both sides of layer 2 damped; slot 4 of leaf 2 lies beyond its two layers.
    e.fogliaSEA(1,
                {fixture::sea("Laterizio", 120, 1800, 14, 0.01), fixture::sea("Intonaco", 15, 1400, 5, 0.02),
                 fixture::sea("Gesso", 12.5, 900, 2.5, 0.01)},
                {{2, fixture::sea("Gomma A", 2, 1200, 0.005, 0.3)},
                 {3, fixture::sea("Gomma B", 3, 1100, 0.004, 0.25)}});
    e.fogliaSEA(2,
                {fixture::sea("Laterizio", 80, 1800, 14, 0.01), fixture::sea("Intonaco", 10, 1400, 5, 0.02)},
                {{4, fixture::sea("Fuori", 5, 1000)}});
    documento::IntercapedineSEA c;
    c.tipo = 2; // fibre, mass
    c.profondita = 100;
    e.sets.StratiFibraIntercSEA.row(1) = fibraSEA("Lana", 50, 40, 20000);
    c.fibre[0] = riga(e.sets.StratiFibraIntercSEA.row(1));
    e.sets.StratiMassaIntercSEA.row(1) = fixture::sea("Lastra", 12.5, 900, 2.5, 0.01);
    c.masse[0] = riga(e.sets.StratiMassaIntercSEA.row(1));
    c.smorzanti[1] = smorzante(fixture::sea("Gomma C", 3, 1100)); // on a mass layer this kind does not show
    e.doc.intercapedini().imposta(c);
    const Letto l = compila(p, e);
    EXPECT_FALSE(std::regex_search(l.testo, std::regex(R"(\[[A-Z0-9_]+\])"))) << l.testo;
    ASSERT_EQ(l.tabelle.size(), 6u);
    const auto& t = l.tabelle[4];
    using V = std::vector<std::string>;
    EXPECT_EQ(colonna(t, 0), (V{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}));
    EXPECT_EQ(colonna(t, 1), (V{"Laterizio", "Gomma A", "Intonaco", "Gomma B", "Gesso", "Lana", "Lastra",
                                "Intercapedine d'aria", "Laterizio", "Intonaco"}));
    // 100 - 50 - 12,5 of air; every thickness to the tenth of a millimetre.
    EXPECT_EQ(colonna(t, 2),
              (V{"120,0", "2,0", "15,0", "3,0", "12,5", "50,0", "12,5", "37,5", "80,0", "10,0"}));
    EXPECT_EQ(t[1], (V{"1", "Laterizio", "120,0", "1800,0", "14", "0,01", "", ""}));
    EXPECT_EQ(t[2], (V{"2", "Gomma A", "2,0", "1200,0", "0,005", "0,3", "", ""}));
    EXPECT_EQ(t[6], (V{"6", "Lana", "50,0", "40,0", "", "", "", "20000,0"}));
    EXPECT_EQ(t[8], (V{"8", "Intercapedine d'aria", "37,5", "", "", "", "", ""}));
    EXPECT_TRUE(contiene(l.tabelle[5][0][0], "parete"));

    const auto file = officetest::outputDir() / "parete_sea.docx";
    ASSERT_TRUE(doc_->saveAs(file).has_value());
    EXPECT_TRUE(officetest::packageProblems(file).empty());
    expectInPdf(file, {"52 (-1; -5)", "Gomma A", "20000,0", "Sezione della parete"},
                {"[P1_", "[P2_", "[CODICE", "Sezione del solaio", "20.000", "1.800"});
}

TEST_F(WordReportSEA, CavityKindsGiveTheirRowsAndTheAirLeft) {
    struct Caso {
        const char* nome;
        CavitaSEA c;
        std::vector<std::pair<std::string, std::string>> righe; // name and thickness of the cavity rows
    };
    const Caso casi[] = {
        {"empty cavity", {0, "50"}, {{"Intercapedine d'aria", "50,0"}}},
        // No depth: the run takes none, and so does the row.
        {"empty cavity, no depth", {0, ""}, {{"Intercapedine d'aria", "0,0"}}},
        {"fibre fills it", {1, "60", {true}}, {{"F1", "60,0"}}},
        {"fibre thicker", {1, "40", {true}}, {{"F1", "60,0"}}},
        {"no depth", {1, "", {true}}, {{"F1", "60,0"}}},
        // An empty thickness box: the run reads the record's 60 mm, which fill the 30.
        {"empty fibre thickness is the record's", {1, "30", {true}, {}, {}, ""}, {{"F1", "60,0"}}},
        {"mass, fibre, mass whatever is shown",
         {3, "120", {}, {}, {true, true}},
         {{"M1", "12,5"},
          {"D1", "2,0"},
          {"F1", "60,0"},
          {"M2", "12,5"},
          {"D2", "3,0"},
          {"Intercapedine d'aria", "30,0"}}},
        {"damping on a hidden mass layer",
         {2, "100", {true}, {true}, {false, true}},
         {{"F1", "60,0"}, {"M1", "12,5"}, {"Intercapedine d'aria", "27,5"}}},
        {"five layers",
         {6, "120,5", {true, true, true}, {true, true}, {true}},
         {{"F1", "60,0"},
          {"M1", "12,5"},
          {"D1", "2,0"},
          {"F2", "20,0"},
          {"M2", "12,5"},
          {"F3", "10,0"},
          {"Intercapedine d'aria", "3,5"}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const auto p = sea("SEA");
        auto e = semplice(p);
        cavitaSEA(e, caso.c);
        const Letto l = compila(p, e);
        const auto& t = l.tabelle[4];
        ASSERT_EQ(t.size(), 3 + caso.righe.size());
        for (std::size_t k = 0; k < caso.righe.size(); ++k) {
            EXPECT_EQ(t[2 + k][0], std::to_string(2 + k));
            EXPECT_EQ(t[2 + k][1], caso.righe[k].first);
            EXPECT_EQ(t[2 + k][2], caso.righe[k].second);
        }
        EXPECT_EQ(t.back()[1], "Intonaco");
        if (caso.c.tipo == 0) {
            for (std::size_t c = 3; c < 8; ++c)
                EXPECT_EQ(t[2][c], "");
        }
    }
}

TEST_F(WordReportSEA, SingleLeafWritesOnlyItsLayers) {
    const auto p = sea("SEA SINGOLO");
    auto e = semplice(p);
    cavitaSEA(e, {0, "50"});
    const Letto l = compila(p, e);
    ASSERT_EQ(l.tabelle[4].size(), 2u);
    EXPECT_EQ(l.tabelle[4][1],
              (std::vector<std::string>{"1", "Laterizio", "120,0", "1800,0", "14", "0,01", "", ""}));
    EXPECT_EQ(l.tabelle[0][2][1], m(vorn::riga::kPareteSingola2).toStdString());
    const auto file = officetest::outputDir() / "parete_sea_singola.docx";
    ASSERT_TRUE(doc_->saveAs(file).has_value());
    expectInPdf(file, {"Laterizio", "Sezione della parete"}, {"[P1_", "[P2_", "Sezione del solaio"});
}

// A count or a thickness the run could not read as typed: the report lists the
// layers the run took (one to three of a leaf, the record's thickness) and never
// the typed text.
TEST_F(WordReportSEA, BadCountsAndThicknessesGoAsTheRunTookThem) {
    const auto p = sea("SEA");
    struct Caso {
        const char* nome;
        const char* righe;
        const char* fibra;
        const char* profondita;
        std::size_t strati; // layer rows of the table
    };
    // Leaf 1 one layer (three when "4" is clamped), fibre 60, air 40 of a depth of 100.
    for (const Caso& c :
         {Caso{"empty count", "", "60", "100", 4}, Caso{"zero", "0", "60", "100", 4},
          Caso{"four", "4", "60", "100", 6}, Caso{"x", "x", "60", "100", 4},
          Caso{"fibre abc", "1", "abc", "100", 4}, Caso{"depth not a number", "1", "60", "profonda", 3}}) {
        SCOPED_TRACE(c.nome);
        auto e = semplice(p);
        cavitaSEA(e, {1, c.profondita, {true}, {}, {}, c.fibra});
        auto leaf = e.doc.intercapedini().pareteSEA(1);
        leaf.righe = documento::Conteggio::delTesto(QString::fromUtf8(c.righe));
        e.doc.intercapedini().imposta(1, leaf);
        const auto s = e.scheda();
        const Letto l = compila(p, e);
        ASSERT_EQ(l.tabelle[4].size(), c.strati + 1);
        EXPECT_EQ(s.strati.size(), c.strati);
        EXPECT_FALSE(contiene(l.testo, "abc"));
        EXPECT_FALSE(contiene(l.testo, "profonda"));
        EXPECT_EQ(colonna(l.tabelle[4], 1).back(), "Intonaco");
    }
}

class WordReportLining : public WordReport {
protected:
    static DatiParte1 rivestimento(const char* tipo, const char* modello) {
        auto p = parete();
        p.TipoCalcoloElemento = QString::fromUtf8(tipo);
        p.TipoStruttura = p.TipoCalcoloElemento;
        p.SottotipoCalcolo = QString::fromUtf8(modello);
        p.note = QStringLiteral("Nota");
        return p;
    }
    // The base wall, 30 mm of cavity with 20 of rock wool, one board between two damping layers.
    static Elemento dati(const DatiParte1& p) {
        Elemento e;
        e.doc.impostaTipo({p.TipoCalcoloElemento, p.SottotipoCalcolo, p.TipoStruttura});
        e.doc.imposta(0, vorn::fixture::scelto("Muratura in laterizio", "Forati 8 cm intonacati"));
        e.spessoreBase = 200;
        e.masse[0] = 180;
        documento::IntercapedineSEA c;
        c.tipo = 1;
        c.profondita = 30;
        e.sets.StratiFibraIntercSEA.row(1) = fibraSEA("Lana di roccia", 20, 40, 12000);
        c.fibre[0] = riga(e.sets.StratiFibraIntercSEA.row(1));
        e.doc.intercapedini().imposta(c);
        documento::PareteSEA f;
        f.righe = 1;
        e.sets.StratiSEA2.row(1) = fixture::sea("Lastra in gesso rivestito", 12.5, 720, 2.5, 0.01);
        f.strati[0] = riga(e.sets.StratiSEA2.row(1));
        e.sets.StratiSmorzantiSEA2.row(1) = fixture::sea("Smorzante A", 2, 1100);
        e.sets.StratiSmorzantiSEA2.row(2) = fixture::sea("Smorzante B", 3, 1000);
        f.smorzanti[0] = smorzante(e.sets.StratiSmorzantiSEA2.row(1));
        f.smorzanti[1] = smorzante(e.sets.StratiSmorzantiSEA2.row(2));
        e.doc.intercapedini().imposta(2, f);
        e.totali("267,5", "195,3");
        e.risultato(58, -1, -5);
        e.doc.risultati().IndiceDeltaRw = 6;
        return e;
    }
    static void senzaSmorzanti(Elemento& e) {
        auto f = e.doc.intercapedini().pareteSEA(2);
        f.smorzanti = {};
        e.doc.intercapedini().imposta(2, f);
    }
    static void cavitaVuota(Elemento& e, const char* profondita) {
        documento::IntercapedineSEA c;
        c.tipo = 0;
        c.profondita = documento::numeroDelTesto(QString::fromUtf8(profondita));
        e.doc.intercapedini().imposta(c);
    }
    Letto compila(const DatiParte1& p, const Elemento& e, int tabellaAttesa, const QString& pendino = {},
                  const Disegni& d = disegni(), const MessageTable* tabella = nullptr) {
        const MessageTable& t_ = tabella ? *tabella : m;
        const auto s = e.scheda();
        doc_ = apri(p.TipoCalcoloElemento);
        auto t = parte1(*doc_, p, s, t_);
        EXPECT_TRUE(t.has_value());
        EXPECT_EQ(*t, tabellaAttesa);
        auto r = parteControparete(*doc_, *t, s, pendino, d, t_);
        EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().message);
        return leggi(*doc_);
    }
    std::optional<office::WordDocument> doc_;
};

TEST_F(WordReportLining, LiningListsTheAirGapTheFibreAndTheLeafAfterTheBaseWall) {
    const auto p = rivestimento("CONTROPLACCAGGIO", "Controplaccaggio ossatura");
    const Letto l = compila(p, dati(p), 4);
    EXPECT_FALSE(std::regex_search(l.testo, std::regex(R"(\[[A-Z0-9_]+\])"))) << l.testo;
    using V = std::vector<std::string>;
    // Both rating rows stay: the lined wall's rating and the improvement.
    ASSERT_EQ(l.tabelle[1].size(), 2u);
    EXPECT_EQ(l.tabelle[1][0][1], "58 (-1; -5) dB");
    EXPECT_EQ(l.tabelle[1][1][1], "6 dB");
    EXPECT_TRUE(contiene(l.tabelle[1][0][0], "della parete base con"));
    EXPECT_EQ(l.tabelle[0][2][1], m(vorn::riga::kControparete).toStdString());
    // Bands outside 100-3150 Hz are left empty; the legend names the base element's
    // grey curve and keeps the note on the bands.
    EXPECT_EQ(l.tabelle[2][1][1], "");
    EXPECT_EQ(l.tabelle[2][4][1], "34,5");
    EXPECT_EQ(l.tabelle[2][21][1], "");
    ASSERT_EQ(l.tabelle[3].size(), 5u);
    EXPECT_TRUE(contiene(l.tabelle[3][2][0], "tratteggiata"));
    EXPECT_EQ(l.tabelle[3][3][0], "Curva grigia: parete base senza il rivestimento");
    EXPECT_TRUE(contiene(l.tabelle[3][4][0], "non sono calcolate"));
    // Base element: the thickness and the mass to the tenth, the template's dash where no Rw is given.
    EXPECT_EQ(l.tabelle[4][1],
              (V{"1", "Muratura in laterizio", "Forati 8 cm intonacati", "200,0", "180,0", "–"}));
    // Air 30 - 20 first, then the fibre, then the leaf between its damping layers.
    const auto& t = l.tabelle[5];
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[1], (V{"2", "Intercapedine d'aria", "10,0", ""}));
    EXPECT_EQ(t[2], (V{"3", "Lana di roccia", "20,0", "40,0"}));
    EXPECT_EQ(t[3], (V{"4", "Smorzante A", "2,0", "1100,0"}));
    EXPECT_EQ(t[4], (V{"5", "Lastra in gesso rivestito", "12,5", "720,0"}));
    EXPECT_EQ(t[5], (V{"6", "Smorzante B", "3,0", "1000,0"}));
    EXPECT_TRUE(contiene(l.testo, "Elemento di base: parete base"));
    EXPECT_TRUE(contiene(l.testo, "Strati aggiunti alla parete base"));
    EXPECT_TRUE(contiene(l.testo, "Spessore complessivo: 267,5 mm"));
    EXPECT_TRUE(contiene(l.testo, "195,30 kg/m²"));
    EXPECT_FALSE(contiene(l.testo, "pendino"));
    // The lining picture table stays, the ceiling one goes.
    ASSERT_EQ(l.tabelle.size(), 7u);
    EXPECT_TRUE(contiene(l.tabelle[6][0][0], "controparete"));
    ASSERT_EQ(l.tabelle[6].size(), 4u); // heading, drawing, legend, caption
    EXPECT_TRUE(contiene(l.tabelle[6][3][0], "Disegno in scala"));
    EXPECT_EQ(l.immagini, 3);

    const auto file = officetest::outputDir() / "controparete.docx";
    ASSERT_TRUE(doc_->saveAs(file).has_value());
    EXPECT_TRUE(officetest::packageProblems(file).empty());
    expectInPdf(file,
                {"58 (-1; -5) dB", "Lana di roccia", "Sezione della controparete", "parete base",
                 "Curva grigia: parete base"},
                {"[P1_", "[P2_", "[CODICE", "Sezione del controsoffitto", "pendino"});
}

TEST_F(WordReportLining, SeaCeilingKeepsTheHangerPassageAndTheCeilingPictures) {
    auto p = rivestimento("CONTROSOFFITTO", "Controsoffitto SEA");
    p.legendaOpera = true;
    p.nomeOpera = QStringLiteral("Soffitto O2");
    auto e = dati(p);
    cavitaVuota(e, "");
    auto base = e.doc.parteOpaca();
    base.indice = 55;
    e.doc.imposta(0, base);
    senzaSmorzanti(e);
    const Letto l = compila(p, e, 4, QStringLiteral("Pendino a molla"));
    EXPECT_FALSE(std::regex_search(l.testo, std::regex(R"(\[[A-Z0-9_]+\])"))) << l.testo;
    EXPECT_EQ(l.tabelle[0][2][1], m(vorn::riga::kControsoffitto).toStdString());
    // Lining template: the base and note rows stay, the laboratory row goes, the in-situ row moves up.
    ASSERT_EQ(l.tabelle[3].size(), 6u);
    EXPECT_EQ(l.tabelle[3][3][0], "Curva grigia: solaio base senza il rivestimento");
    EXPECT_TRUE(contiene(l.tabelle[3][4][0], "non sono calcolate"));
    EXPECT_TRUE(contiene(l.tabelle[3][5][0], "Soffitto O2 - dati in opera"));
    EXPECT_EQ(l.tabelle[4][1][5], "55,0");
    const auto& t = l.tabelle[5];
    ASSERT_EQ(t.size(), 3u);
    // An empty cavity without a depth: the air the run took, none.
    EXPECT_EQ(t[1], (std::vector<std::string>{"2", "Intercapedine d'aria", "0,0", ""}));
    EXPECT_EQ(t[2][1], "Lastra in gesso rivestito");
    EXPECT_TRUE(contiene(l.testo, "Elemento di base: solaio base"));
    EXPECT_TRUE(contiene(l.testo, "Tipo di pendino: Pendino a molla"));
    ASSERT_EQ(l.tabelle.size(), 7u);
    EXPECT_TRUE(contiene(l.tabelle[6][0][0], "controsoffitto"));
    EXPECT_EQ(l.tabelle[6][0].size(), 2u);
    EXPECT_EQ(l.immagini, 3); // chart, drawing and its legend beside it
    const auto file = officetest::outputDir() / "controsoffitto.docx";
    ASSERT_TRUE(doc_->saveAs(file).has_value());
    expectInPdf(file, {"Pendino a molla", "solaio base", "Sezione del controsoffitto"},
                {"[P1_", "[P2_", "Sezione della controparete"});
}

// The pages of a Word file as LibreOffice lays them out, each page's text on its own.
std::vector<std::string> pagine(const std::filesystem::path& docx) {
    const auto dir = docx.parent_path() / (docx.stem().string() + "_pdf");
    QProcess soffice;
    soffice.start(
        QStringLiteral("soffice"),
        {QStringLiteral("-env:UserInstallation=file://") + QString::fromStdString((dir / "profilo").string()),
         QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
         QStringLiteral("pdf"), QStringLiteral("--outdir"), QString::fromStdString(dir.string()),
         QString::fromStdString(docx.string())});
    if (!soffice.waitForFinished(300000))
        return {};
    QProcess testo;
    testo.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                 QString::fromStdString((dir / (docx.stem().string() + ".pdf")).string()),
                 QStringLiteral("-")});
    if (!testo.waitForFinished(60000))
        return {};
    std::vector<std::string> out;
    for (const QString& p : QString::fromUtf8(testo.readAllStandardOutput()).split(QLatin1Char('\f')))
        if (!p.trimmed().isEmpty())
            out.push_back(p.simplified().toStdString());
    return out;
}

// A ceiling's section is as tall as its callout strip, twice the picture: at the
// size the window gives it, the hanger passage and the section went to a page
// of their own while the page of the layers stood a third empty. The section
// keeps to the page of the layers.
TEST_F(WordReportLining, SeaCeilingSectionSharesThePageOfItsLayers) {
    auto p = rivestimento("CONTROSOFFITTO", "Controsoffitto SEA");
    auto e = dati(p);
    // An air gap and one board under the base floor.
    cavitaVuota(e, "200");
    senzaSmorzanti(e);
    // The ceiling's drawing at its design size (6390 x 6015 twips at 300 dpi): the
    // section in the middle half, its three callouts beside it down to the strip's
    // foot, white above the first.
    QImage img(1331, 1253, QImage::Format_RGB32);
    img.fill(Qt::white);
    img.setDotsPerMeterX(11811);
    img.setDotsPerMeterY(11811);
    {
        QPainter pittore(&img);
        pittore.fillRect(QRect(380, 313, 800, 626), QColor(224, 224, 224));
        for (int y : {330, 720, 1170})
            pittore.drawLine(1180, 626, 1300, y);
    }
    Disegni d = disegni();
    d.disegno = img;
    d.legendaSolaio = QImage();
    compila(p, e, 4, QStringLiteral("Pendino a molla"), d);
    const auto file = officetest::outputDir() / "controsoffitto_pagine.docx";
    ASSERT_TRUE(doc_->saveAs(file).has_value());
    const auto testi = pagine(file);
    ASSERT_FALSE(testi.empty());
    // No page holds the section without the layers it draws.
    const auto& ultima = testi.back();
    EXPECT_TRUE(contiene(ultima, "Sezione del controsoffitto"));
    EXPECT_TRUE(contiene(ultima, "Lastra in gesso rivestito"))
        << testi.size() << " pages; the last: " << ultima;
    EXPECT_EQ(testi.size(), 2u);
}

// A base element of unknown thickness: its thickness is no number of the table,
// and the section's note says the drawing is not to scale there, in either language.
// The window then gives the total as the dash: the report says it is not known.
// Each report writes its numbers in its own language.
TEST_F(WordReportLining, BaseOfUnknownThicknessIsSaidNotToScale) {
    const QString messaggi =
        qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    for (const auto& [lingua, nota, scala, totale, noto] :
         {std::tuple{"Italiano", "Base fuori scala (spessore non noto)", "Disegno in scala",
                     "Spessore complessivo: non noto – massa superficiale: 195,30 kg/m²",
                     "Spessore complessivo: 307,5 mm"},
          std::tuple{"English", "Base not to scale (thickness not known)", "Drawing to scale",
                     "Total thickness: not known – surface mass: 195.30 kg/m²",
                     "Total thickness: 307.5 mm"}}) {
        SCOPED_TRACE(lingua);
        ASSERT_TRUE(ZumaroCommonModule::CaricaTestiPiattaforma(messaggi, QString::fromLatin1(lingua)));
        auto tabella = dao::loadMessages(messaggi, QStringLiteral("VORN"), QString::fromLatin1(lingua),
                                         vorn::riga::kFileEsistente);
        ASSERT_TRUE(tabella.has_value());
        const auto p = rivestimento("CONTROPLACCAGGIO", "Controplaccaggio ossatura");
        auto e = dati(p);
        e.spessoreBase = 0;
        e.totali("-", "195,3");
        const Letto l = compila(p, e, 4, {}, disegni(), &*tabella);
        EXPECT_EQ(l.tabelle[4][1][3], "–");
        EXPECT_TRUE(contiene(l.testo, nota)) << l.testo;
        EXPECT_FALSE(contiene(l.testo, scala));
        EXPECT_TRUE(contiene(l.testo, totale)) << l.testo;
        EXPECT_FALSE(std::regex_search(l.testo, std::regex(R"(\[[A-Z0-9_]+\])"))) << l.testo;
        const auto file = officetest::outputDir() / ("base_ignota_" + std::string(lingua) + ".docx");
        ASSERT_TRUE(doc_->saveAs(file).has_value());
        expectInPdf(file, {nota, totale}, {scala, "| 200 |", "67,5 mm", "67.5 mm", "- mm"});
        // A known one is written as a number, counted in the total, and the drawing is to scale.
        e.spessoreBase = 240;
        e.totali("307,5", "195,3");
        const Letto conosciuto = compila(p, e, 4, {}, disegni(), &*tabella);
        EXPECT_EQ(conosciuto.tabelle[4][1][3], std::string(lingua) == "English" ? "240.0" : "240,0");
        EXPECT_TRUE(contiene(conosciuto.testo, scala));
        EXPECT_FALSE(contiene(conosciuto.testo, nota));
        EXPECT_TRUE(contiene(conosciuto.testo, noto)) << conosciuto.testo;
    }
    office::setFixedTexts({});
}

TEST_F(WordReportLining, GenericCeilingHasNoBandsAndNamesTheBaseFloor) {
    const auto p = rivestimento("CONTROSOFFITTO", "Controsoffitto generico");
    const Letto l = compila(p, dati(p), 2);
    EXPECT_FALSE(std::regex_search(l.testo, std::regex(R"(\[[A-Z0-9_]+\])"))) << l.testo;
    EXPECT_FALSE(contiene(l.testo, "terzo d'ottava"));
    // No bands, so no C and Ctr: dashes, not zeros.
    EXPECT_EQ(l.tabelle[1][0][1], "58 (-; -) dB");
    EXPECT_TRUE(contiene(l.testo, "Elemento di base: solaio base"));
    EXPECT_FALSE(contiene(l.testo, "pendino"));
    // Information, rating, base element, layers, ceiling pictures.
    ASSERT_EQ(l.tabelle.size(), 5u);
    EXPECT_EQ(l.tabelle[2][1][1], "Muratura in laterizio");
    EXPECT_EQ(l.tabelle[3].size(), 6u);
    EXPECT_TRUE(contiene(l.tabelle[4][0][0], "controsoffitto"));
    EXPECT_EQ(l.immagini, 2); // drawing and legend
    const auto file = officetest::outputDir() / "controsoffitto_generico.docx";
    ASSERT_TRUE(doc_->saveAs(file).has_value());
    expectInPdf(file, {"solaio base", "Lana di roccia"}, {"[P1_", "[P2_", "terzo d'ottava"});
}

// Texts the run could not read: the report writes what the run took (the record's
// thickness, one to three layers, no Rw, no mass), never the typed text.
TEST_F(WordReportLining, UnreadableTextsGoAsTheRunTookThem) {
    const auto p = rivestimento("CONTROPLACCAGGIO", "Controplaccaggio generico");
    struct Caso {
        const char* nome;
        std::function<void(Elemento&)> guasta;
        std::size_t righe; // layer rows after the base
    };
    auto foglia = [](const char* n) {
        return [n](Elemento& e) {
            auto f = e.doc.intercapedini().pareteSEA(2);
            f.righe = documento::Conteggio::delTesto(QString::fromUtf8(n));
            e.doc.intercapedini().imposta(2, f);
        };
    };
    const std::vector<Caso> casi{
        {"fibre abc",
         [](Elemento& e) {
             auto c = e.doc.intercapedini().intercapedineSEA();
             c.fibre[0].spessore = documento::numeroDelTesto(QStringLiteral("abc"));
             e.doc.intercapedini().imposta(c);
         },
         5},
        {"count 0", foglia("0"), 5},
        {"count 4", foglia("4"), 7},
        {"count empty", foglia(""), 5},
        {"Rw alto",
         [](Elemento& e) {
             auto b = e.doc.parteOpaca();
             b.indice.reset(); // a base Rw that was no number: the document holds none
             e.doc.imposta(0, b);
         },
         5},
        {"mass ?", [](Elemento& e) { e.totali("267,5", "?"); }, 5},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto e = dati(p);
        c.guasta(e);
        const Letto l = compila(p, e, 2);
        EXPECT_EQ(l.tabelle[2][1][1], "Muratura in laterizio");
        EXPECT_EQ(l.tabelle[2][1][5], "–");
        EXPECT_EQ(l.tabelle[3].size(), c.righe + 1);
        EXPECT_EQ(l.tabelle[3][2], (std::vector<std::string>{"3", "Lana di roccia", "20,0", "40,0"}));
        for (const char* typed : {"abc", "alto", "?"})
            EXPECT_FALSE(contiene(l.testo, typed)) << typed;
    }
}

// Under English the template's own headings, column heads and captions come
// out in English around the English values, and no Italian one is left.
TEST_F(WordReport, EnglishReportHasEnglishHeadings) {
    const QString messaggi =
        qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    ASSERT_TRUE(ZumaroCommonModule::CaricaTestiPiattaforma(messaggi, QStringLiteral("English")));
    auto inglese = dao::loadMessages(messaggi, QStringLiteral("VORN"), QStringLiteral("English"),
                                     vorn::riga::kFileEsistente);
    ASSERT_TRUE(inglese.has_value());
    // Under an Italian system locale: the English report keeps its decimal point.
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    auto doc = apri(QStringLiteral("SINGOLA"));
    auto p = parete();
    const Letto l = compilaStrati(doc, p, elemento(p), *inglese);
    EXPECT_TRUE(contiene(l.testo, "Total thickness: 37.5 mm")) << l.testo; // a key inside a translated text
    EXPECT_EQ(l.tabelle[4][1][3], "720.0");
    EXPECT_EQ(l.tabelle[2][4][1], "34.5");
    const auto file = officetest::outputDir() / "english_single_wall.docx";
    ASSERT_TRUE(doc.saveAs(file).has_value());
    expectInPdf(file,
                {"Acoustic calculation report", "Calculation results", "Composition of the element",
                 "One-third-octave band values", "Calculated [dB]", "Reference [dB]",
                 "Weighted sound reduction index Rw (C; Ctr)", "Section of the wall",
                 "Calculation report – page", "Type of element", "52 (-1; -5) dB", "27.00 kg/m²"},
                {"Relazione di calcolo", "Risultati del calcolo", "Composizione dell", "Calcolato [dB]",
                 "terzo d'ottava", "Curva continua", "Curva tratteggiata", "Sezione della parete",
                 "Tipo di elemento", "Modello di calcolo", "Indice di valutazione", "Disegno in scala",
                 "[P1_RIS", "[P1_TIPO", "[P2_", "37,5", "720,0"});
    office::setFixedTexts({});
}

// A composite wall of single numbers without a thickness of its own, in both
// languages: its run's C and Ctr, and neither a surface mass nor a thickness
// written as zero (a composite wall has no single surface mass).
TEST_F(WordReport, CompositeWallHasNoSurfaceMassInEitherLanguage) {
    const QString messaggi =
        qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    struct Caso {
        const char* lingua;
        const char* presente;
        std::vector<std::string> assenti;
    };
    for (const Caso& c :
         {Caso{"Italiano",
               "Area dei componenti: 37,0 %",
               {"Massa superficiale", "massa superficiale", "Spessore:"}},
          Caso{
              "English", "Area of the components: 37.0 %", {"Surface mass", "surface mass", "Thickness:"}}}) {
        SCOPED_TRACE(c.lingua);
        const QString lingua = QString::fromLatin1(c.lingua);
        ASSERT_TRUE(ZumaroCommonModule::CaricaTestiPiattaforma(messaggi, lingua));
        auto tabella =
            dao::loadMessages(messaggi, QStringLiteral("VORN"), lingua, vorn::riga::kFileEsistente);
        ASSERT_TRUE(tabella.has_value());
        auto doc = apri(QStringLiteral("FACCIATA"));
        auto p = parete();
        p.TipoCalcoloElemento = QStringLiteral("FACCIATA");
        p.SottotipoCalcolo = QStringLiteral("Parete composta");
        p.TipoStruttura = QStringLiteral("Parete composta");
        Elemento e;
        e.tipo("FACCIATA", "Parete composta", "Parete composta");
        e.doc.imposta(0, vorn::fixture::scelto("Muratura", "", {}, 50));
        e.doc.imposta(1, vorn::fixture::scelto("Finestra", "", 4, 30));
        auto sc = e.doc.composta();
        sc.numeroComponenti = 1;
        sc.numeriUnici = true;
        e.doc.impostaComposta(sc);
        e.doc.risultati().AreaParteOpaca = 6.8;
        e.doc.risultati().PercentualeAreaComponenti = 37;
        e.totali("0", "0");
        e.risultato(34, -1, -5);
        const auto s = e.scheda();
        auto t = parte1(doc, p, s, *tabella);
        ASSERT_TRUE(t.has_value()) << t.error().message;
        ASSERT_TRUE(parteComposta(doc, *t, s, *tabella).has_value());
        const auto file = officetest::outputDir() / ("composta_" + std::string(c.lingua) + ".docx");
        ASSERT_TRUE(doc.saveAs(file).has_value());
        std::vector<std::string> assenti = c.assenti;
        assenti.insert(assenti.end(), {"0,00 kg", "0.00 kg", "(-; -)", "[P2_"});
        expectInPdf(file, {c.presente, "34 (-1; -5) dB"}, assenti);
        // Neither part's mass is known: dashes, not "0,0".
        auto letto = office::WordDocument::open(file.string());
        ASSERT_TRUE(letto.has_value());
        const Letto l = leggi(*letto);
        ASSERT_GE(l.tabelle.size(), 2u);
        EXPECT_EQ(l.tabelle[l.tabelle.size() - 2][1][3], "-");
        EXPECT_EQ(l.tabelle.back()[1][3], "-");
    }
    office::setFixedTexts({});
}

} // namespace
} // namespace vorn::word
