// One element of every kind through the Word report, the workbook and the
// print, all filled from the result sheet: each view gives the layers'
// thicknesses and the rating worked out by hand, numbered alike, in the
// report's language, and the same text whatever the system's locale.

#include "righe/vorn.h"
#include "vorn/reports/excel/foglio_calcolo.h"
#include "vorn/reports/print/pagina.h"
#include "vorn/reports/word/word_report.h"
#include "vorn/rules/element_kinds.h"

#include "common/traduzioni_qt.h"
#include "platform/office/excel.h"
#include "platform/office/fixedtexts.h"
#include "platform/office/word.h"

#include "tests/platform_office/checks.h"
#include "tests/support/sotto_lang.h"
#include "tests/vorn_print/registratore.h"
#include "tests/vorn_scheda/elemento.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLocale>

#include <functional>

namespace vorn {
namespace {

using fixture::Elemento;

struct Strato {
    const char* numeri; // as the drawing numbers its bands: "1-2", "3"
    double mm;          // one sheet's thickness, worked out by hand
};

// A part of a composite wall: the opaque part first, then the components.
struct Parte {
    const char* nome;
    double area, Rw;
};

struct Caso {
    const char* nome;
    std::function<Elemento()> elemento;
    std::vector<Strato> strati; // every layer after a lining's base
    const char* valutazione;    // the rating line's figures, Italian: "52 (-1; -5)"
    std::vector<Parte> parti{}; // a composite wall's, in place of layers
};

Elemento singola() {
    Elemento e;
    e.tipo("SINGOLA", "Muratura generica", "verticale singola");
    e.strati(documento::kParete1,
             {{"Cartongesso", "2", 12.5, 900, 2.5, 0.01}, {"Laterizio", "1", 100, 1800, 14, 0.02}});
    e.totali("125", "202.5"); // 2 x 12.5 x 0.9 + 100 x 1.8
    e.risultato(52, -1, -5);
    return e;
}

Elemento intelaiata() {
    Elemento e;
    e.tipo("DOPPIA", "Parete doppia in cartongesso con ossatura unica", "verticale doppia");
    e.strati(documento::kParete1, {{"Cartongesso", "2", 12.5, 900, 2.5, 0.01}});
    e.strati(documento::kParete2, {{"Cartongesso", "1", 12.5, 900, 2.5, 0.01}});
    documento::Intercapedine c;
    c.riempimento = documento::Intercapedine::Fibroso;
    c.profondita = 75;
    c.spessoreRiempimento = 50;
    c.spessoreRiempimentoInUso = true;
    e.doc.intercapedini().imposta(c);
    e.totali("112.5", "33.75");
    e.risultato(49.5, -3.5, -9);
    return e;
}

Elemento rivestimento(const char* calcolo, const char* sottotipo, const char* profondita) {
    Elemento e;
    e.tipo(calcolo, sottotipo, calcolo);
    e.doc.imposta(0, fixture::scelto("Muratura", "Laterizio", {}, 45));
    e.masse[0] = 180;
    e.spessoreBase = 200;
    documento::IntercapedineSEA c;
    c.tipo = 1;
    c.profondita = documento::numeroDelTesto(QString::fromLatin1(profondita));
    e.sets.StratiFibraIntercSEA.row(1) = fixture::fibraSEA("Lana di roccia", 20, 40, 12000);
    c.fibre[0] = fixture::riga(e.sets.StratiFibraIntercSEA.row(1));
    e.doc.intercapedini().imposta(c);
    e.fogliaSEA(2, {fixture::sea("Lastra", 12.5, 720, 2.5, 0.01)});
    e.totali("242.5", "189"); // 200 + 30 + 12.5; 180 + 0.8 + 9
    e.risultato(58, -1, -5);
    e.doc.risultati().IndiceDeltaRw = 6;
    return e;
}

Elemento galleggiante() {
    Elemento e;
    e.tipo("CALPESTIO", "Solaio con pavimento galleggiante", "orizzontale doppia");
    e.strati(documento::kParete1, {{"Laterocemento", "1", 200, 1500}});
    e.strati(documento::kParete2, {{"Massetto", "1", 50, 2000}});
    e.strati(documento::kResilienti, {{"Feltro", "1", 8, 90, 0, 0, 12}});
    e.totali("258", "400.72");
    e.risultato(0, 0, 0);
    auto& r = e.doc.risultati();
    r.IndiceLnw = 58;
    r.AdattamentoCi = -11;
    r.IndiceDeltaLw = 32.74;
    return e;
}

Elemento sea() {
    Elemento e;
    e.tipo("SEA", "Laterizio SEA", "verticale doppia");
    e.fogliaSEA(1, {fixture::sea("Laterizio", 120, 800, 5, 0.02)});
    e.fogliaSEA(2, {fixture::sea("Laterizio", 100, 800, 5, 0.02)});
    documento::IntercapedineSEA c;
    c.tipo = 1;
    c.profondita = 80;
    e.sets.StratiFibraIntercSEA.row(1) = fixture::fibraSEA("Lana", 50, 40, 8000);
    c.fibre[0] = fixture::riga(e.sets.StratiFibraIntercSEA.row(1));
    e.doc.intercapedini().imposta(c);
    e.totali("300", "178");
    e.risultato(56, -2, -7);
    return e;
}

Elemento seaSingola() {
    Elemento e;
    e.tipo("SEA SINGOLO", "Laterizio SEA singola", "verticale singola");
    e.fogliaSEA(1,
                {fixture::sea("Laterizio", 120, 800, 5, 0.02), fixture::sea("Intonaco", 15, 1400, 10, 0.01)});
    e.totali("135", "117"); // 120 x 0.8 + 15 x 1.4
    e.risultato(45, -1, -4);
    return e;
}

// A light double wall: one sheet, 40 mm of fibre in a 100 mm cavity, two sheets.
Elemento leggera() {
    Elemento e;
    e.tipo("SHARP", "Parete leggera doppia collegata Linea - Linea", "verticale doppia");
    e.strati(documento::kParete1, {{"Cartongesso", "1", 12.5, 900, 2.5, 0.01}});
    e.strati(documento::kParete2, {{"Cartongesso", "2", 15, 900, 2.5, 0.01}});
    documento::Intercapedine c;
    c.riempimento = documento::Intercapedine::Fibroso;
    c.profondita = 100;
    c.spessoreRiempimento = 40;
    c.spessoreRiempimentoInUso = true;
    e.doc.intercapedini().imposta(c);
    e.totali("142.5", "38.25"); // 12.5 + 100 + 2 x 15; (12.5 + 30) x 0.9
    e.risultato(47.5, -2.5, -8);
    return e;
}

// Plasterboard by the SEA model: two boards, 50 mm of fibre in a 75 mm cavity, one board.
Elemento cartongessoSEA() {
    Elemento e;
    e.tipo("SEA", "Cartongesso SEA puntuale", "verticale doppia");
    e.fogliaSEA(1,
                {fixture::sea("Lastra", 12.5, 720, 2.5, 0.01), fixture::sea("Lastra", 12.5, 720, 2.5, 0.01)});
    e.fogliaSEA(2, {fixture::sea("Lastra", 12.5, 720, 2.5, 0.01)});
    documento::IntercapedineSEA c;
    c.tipo = 1;
    c.profondita = 75;
    e.sets.StratiFibraIntercSEA.row(1) = fixture::fibraSEA("Lana", 50, 40, 8000);
    c.fibre[0] = fixture::riga(e.sets.StratiFibraIntercSEA.row(1));
    e.doc.intercapedini().imposta(c);
    e.totali("112.5", "29"); // 3 x 12.5 x 0.72 + 50 x 0.04
    e.risultato(51, -3, -10);
    return e;
}

// A 4 x 2.7 m wall of Rw 50 (-1; -5) with windows of 1.69 m² Rw 32 (-1; -3) and 1.80 m² Rw 35 (-1; -4):
// tests/reference/composite_wall.py gives Rw 38.01, C -1.00, Ctr -3.46: 38 (-1; -3).
Elemento composta() {
    Elemento e;
    e.tipo("FACCIATA", "Parete composta", "Parete composta");
    e.doc.imposta(0, fixture::scelto("Muratura", "Laterizio 30 cm", {}, 50, -1, -5));
    e.doc.imposta(1, fixture::scelto("Finestra A", "", 1.69, 32, -1, -3));
    e.doc.imposta(2, fixture::scelto("Finestra B", "", 1.8, 35, -1, -4));
    auto c = e.doc.composta();
    c.numeroComponenti = 2;
    c.numeriUnici = true;
    e.doc.impostaComposta(c);
    auto& r = e.doc.risultati();
    r.AreaElemento = 10.8;
    r.AreaParteOpaca = 7.31;             // 10.8 - 1.69 - 1.8
    r.PercentualeAreaComponenti = 32.31; // 3.49 / 10.8
    e.masse = {300, 25, 30};
    e.totali("300", "-");
    e.risultato(38, -1, -3);
    return e;
}

const std::vector<Caso>& casi() {
    static const std::vector<Caso> c{
        {"single wall", singola, {{"1-2", 12.5}, {"3", 100}}, "52 (-1; -5)"},
        {"framed double wall",
         intelaiata,
         {{"1-2", 12.5}, {"3", 50}, {"4", 25}, {"5", 12.5}},
         "49,5 (-3,5; -9)"},
        {"lining",
         [] { return rivestimento("CONTROPLACCAGGIO", "Controplaccaggio ossatura", "30"); },
         {{"2", 10}, {"3", 20}, {"4", 12.5}},
         "58 (-1; -5)"},
        {"suspended ceiling",
         [] { return rivestimento("CONTROSOFFITTO", "Controsoffitto SEA", "200"); },
         {{"2", 180}, {"3", 20}, {"4", 12.5}},
         "58 (-1; -5)"},
        {"floating floor", galleggiante, {{"1", 50}, {"2", 8}, {"3", 200}}, "58 (-11)"},
        {"SEA double wall", sea, {{"1", 120}, {"2", 50}, {"3", 30}, {"4", 100}}, "56 (-2; -7)"},
        {"SEA single wall", seaSingola, {{"1", 120}, {"2", 15}}, "45 (-1; -4)"},
        {"light double wall", leggera, {{"1", 12.5}, {"2", 40}, {"3", 60}, {"4-5", 15}}, "47,5 (-2,5; -8)"},
        {"SEA plasterboard",
         cartongessoSEA,
         {{"1", 12.5}, {"2", 12.5}, {"3", 50}, {"4", 25}, {"5", 12.5}},
         "51 (-3; -10)"},
        {"composite wall",
         composta,
         {},
         "38 (-1; -3)",
         {{"Muratura", 7.31, 50}, {"Finestra A", 1.69, 32}, {"Finestra B", 1.8, 35}}},
    };
    return c;
}

// The program's message table in `lingua`, and the templates' own texts with it.
dao::MessageTable tabella(const char* lingua) {
    const QString db = qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/InterfMess.db");
    EXPECT_TRUE(ZumaroCommonModule::CaricaTestiPiattaforma(db, QString::fromLatin1(lingua)));
    auto t = dao::loadMessages(db, QStringLiteral("VORN"), QString::fromLatin1(lingua), riga::kFileEsistente);
    EXPECT_TRUE(t.has_value()) << lingua;
    return t ? *t : dao::MessageTable(riga::kFileEsistente);
}

std::string mm(double v, bool inglese, int decimali = 1) {
    QString t = QString::number(v, 'f', decimali);
    if (!inglese)
        t.replace(u'.', u',');
    return t.toStdString();
}

std::string testoDi(pugi::xml_node n) {
    std::string out;
    for (auto t : n.select_nodes(".//w:t"))
        out += t.node().text().get();
    return out;
}

// What each view makes of the element.
struct Viste {
    std::vector<std::vector<std::string>> word;         // the layer table's rows after its head
    std::string wordTesto;                              // every paragraph of the Word report
    std::vector<std::pair<std::string, double>> foglio; // column A and F of the layer rows
    std::vector<double> foglioAree;                     // column G of a composite wall's part rows
    std::vector<double> foglioValutazione;              // D59, B60, D60
    QStringList stampa;                                 // the print's texts
};

// `salva`: the stem of the .docx and .xlsx to keep for LibreOffice, none to keep nothing.
Viste viste(const Caso& c, const dao::MessageTable& m, const std::string& salva = {}) {
    Viste v;
    const Elemento e = c.elemento();
    const scheda::Scheda s = e.scheda();
    const auto& tipo = e.doc.tipo();
    // Word.
    auto doc =
        office::WordDocument::open(officetest::fixture(word::modelloDelTipo(tipo.calcolo).toStdString()));
    EXPECT_TRUE(doc.has_value());
    word::DatiParte1 p1;
    p1.TipoCalcoloElemento = tipo.calcolo;
    p1.SottotipoCalcolo = tipo.sottotipo;
    p1.TipoStruttura = tipo.struttura;
    auto t = word::parte1(*doc, p1, s, m);
    EXPECT_TRUE(t.has_value());
    const bool riv = kinds::rivestimento(kinds::tipoCalcolo(tipo.calcolo));
    const bool composta = kinds::tipoCalcolo(tipo.calcolo) == kinds::TipoCalcolo::Facciata;
    auto r = composta ? word::parteComposta(*doc, *t, s, m)
             : riv    ? word::parteControparete(*doc, *t, s, {}, {}, m)
                      : word::parteStrati(*doc, *t, s, {}, m);
    EXPECT_TRUE(r.has_value()) << (r ? "" : r.error().message);
    if (!salva.empty()) {
        EXPECT_TRUE(doc->saveAs(officetest::outputDir() / (salva + "_word.docx")).has_value());
    }
    auto bytes = doc->toBytes();
    auto pkg = office::Package::fromBytes(*bytes);
    auto xml = pkg->xml("word/document.xml");
    auto body = (*xml)->child("w:document").child("w:body");
    for (auto pn : body.select_nodes(".//w:p"))
        v.wordTesto += testoDi(pn.node()) + "\n";
    int i = 0;
    const int layer = *t + (riv ? 1 : 0);
    for (auto tbl : body.children("w:tbl")) {
        // A composite wall's opaque part and its components, in two tables.
        const int n = i++;
        if (n != layer && !(composta && n == layer + 1))
            continue;
        bool testa = true;
        for (auto tr : tbl.children("w:tr")) {
            std::vector<std::string> celle;
            for (auto tc : tr.children("w:tc"))
                celle.push_back(testoDi(tc));
            if (!testa)
                v.word.push_back(celle);
            testa = false;
        }
    }
    // Workbook.
    const QString dati = qEnvironmentVariable("SUITE_DATA_DIR");
    auto wb =
        office::Workbook::open(QString(dati + QStringLiteral("/Templates/Formato_vorn.xlsx")).toStdString());
    EXPECT_TRUE(wb.has_value());
    excel::DatiFoglio d;
    d.TipoCalcoloElemento = tipo.calcolo;
    d.SottotipoCalcolo = tipo.sottotipo;
    d.TipoStruttura = tipo.struttura;
    d.scheda = s;
    EXPECT_TRUE(excel::RiempiFoglio(*wb, d, m));
    const auto numero = [&](const std::string& cella) {
        const auto x = wb->value(1, cella);
        return x && x->kind == office::CellValue::Kind::Number ? x->number : -1;
    };
    for (int riga = riv ? 16 : 14; riga < 30; ++riga) {
        // The composite wall's heading row of its components, between the opaque part and them.
        if (composta && riga == 15)
            continue;
        const auto a = wb->value(1, "A" + std::to_string(riga));
        if (!a || a->text.empty())
            break;
        v.foglio.emplace_back(a->text, numero("F" + std::to_string(riga)));
        if (composta)
            v.foglioAree.push_back(numero("G" + std::to_string(riga)));
    }
    if (!salva.empty()) {
        EXPECT_TRUE(wb->saveAs(officetest::outputDir() / (salva + "_foglio.xlsx")));
    }
    for (const char* cella : {"D59", "B60", "D60"}) {
        const auto x = wb->value(1, cella);
        v.foglioValutazione.push_back(x && x->kind == office::CellValue::Kind::Number ? x->number : -999);
    }
    // Print.
    stampa::DatiPagina pg;
    pg.Messaggi = m;
    pg.TipoCalcoloElemento = tipo.calcolo;
    pg.SottotipoCalcolo = tipo.sottotipo;
    pg.TipoStruttura = tipo.struttura;
    const auto& ris = e.doc.risultati();
    pg.IndiceRw = ris.IndiceRw;
    pg.AdattamentoC = ris.AdattamentoC;
    pg.AdattamentoCtr = ris.AdattamentoCtr;
    pg.IndiceLnw = ris.IndiceLnw;
    pg.AdattamentoCi = ris.AdattamentoCi;
    pg.SpettroRisultato = ris.SpettroRisultato.values;
    pg.CurvaRiferimento = ris.CurvaRiferimento;
    pg.graficoTwips = {4800, 3240};
    pg.disegnoTwips = {3855, 3345};
    pg.Check2 = composta && e.doc.composta().numeriUnici;
    pg.scheda = s;
    stampa::test::Registratore reg(8, 30);
    EXPECT_TRUE(stampa::StampaPagina(reg, 1.0, pg).has_value());
    for (const auto* o : reg.testi())
        v.stampa << o->testo;
    return v;
}

// Every kind: Word, workbook and print give the hand-worked thicknesses, numbered
// as the drawing, and the rating with its terms, in the language of the report.
TEST(VisteVorn, EveryKindGivesTheSameNumbersInEveryView) {
    for (const char* lingua : {"Italiano", "English"}) {
        const bool inglese = std::string(lingua) == "English";
        const auto m = tabella(lingua);
        const std::string S = m(riga::kSpessore).toStdString();
        for (const Caso& c : casi()) {
            SCOPED_TRACE(std::string(c.nome) + " / " + lingua);
            // One kind per language goes through LibreOffice too: few conversions keep the test quick.
            const bool ufficio = std::string(c.nome) == "framed double wall";
            const std::string stem = std::string("viste_") + lingua;
            const ::vorn::Viste v = viste(c, m, ufficio ? stem : std::string());
            if (ufficio) {
                std::string val = c.valutazione;
                if (inglese)
                    std::replace(val.begin(), val.end(), ',', '.');
                std::vector<std::string> attesi{val + " dB"};
                for (const Strato& st : c.strati)
                    attesi.push_back(mm(st.mm, inglese));
                officetest::expectInPdf(officetest::outputDir() / (stem + "_word.docx"), attesi);
                officetest::expectInPdf(
                    officetest::outputDir() / (stem + "_foglio.xlsx"),
                    {"1-2: Cartongesso X 2", "3: " + m(riga::kMaterialeFibroso2).toStdString(),
                     "4: " + m(riga::kIntercapedineAria).toStdString(), "5: Cartongesso"});
            }
            if (!c.parti.empty()) {
                // Word, workbook and print: each part's area to the hundredth and Rw to the tenth.
                ASSERT_EQ(v.word.size(), c.parti.size());
                ASSERT_EQ(v.foglio.size(), c.parti.size());
                ASSERT_EQ(v.foglioAree.size(), c.parti.size());
                const std::string opaca = m(riga::kParteOpaca).toStdString();
                for (std::size_t k = 0; k < c.parti.size(); ++k) {
                    const Parte& p = c.parti[k];
                    SCOPED_TRACE(p.nome);
                    const auto& w = v.word[k];
                    ASSERT_GE(w.size(), 5U);
                    EXPECT_EQ(w[k == 0 ? 0 : 1], p.nome);
                    EXPECT_EQ(w[2], mm(p.area, inglese, 2));
                    EXPECT_EQ(w[4], mm(p.Rw, inglese));
                    EXPECT_EQ(v.foglio[k].first, k == 0 ? p.nome : std::to_string(k) + ": " + p.nome);
                    EXPECT_DOUBLE_EQ(v.foglio[k].second, p.Rw);
                    EXPECT_DOUBLE_EQ(v.foglioAree[k], p.area);
                    // The print's row: the part, its Rw, its area.
                    const QString nome = k == 0 ? QString::fromStdString(opaca) : QString::number(k);
                    const auto riga = std::find(v.stampa.begin(), v.stampa.end(), nome);
                    ASSERT_NE(riga, v.stampa.end()) << v.stampa.join(u'|').toStdString();
                    ASSERT_GE(std::distance(riga, v.stampa.end()), 3);
                    EXPECT_EQ((riga + 1)->toStdString(), mm(p.Rw, inglese));
                    EXPECT_EQ((riga + 2)->toStdString(), mm(p.area, inglese, 2));
                }
            }
            // Word: one row a sheet, the sheet's thickness.
            std::vector<std::pair<std::string, std::string>> word, attesoWord;
            for (const auto& riga : v.word)
                if (riga.size() > 2)
                    word.emplace_back(riga[0], riga[2]);
            for (const Strato& st : c.strati) {
                const std::string n = st.numeri;
                const auto trattino = n.find('-');
                const int primo = std::stoi(n.substr(0, trattino));
                const int ultimo = trattino == std::string::npos ? primo : std::stoi(n.substr(trattino + 1));
                for (int k = primo; k <= ultimo; ++k)
                    attesoWord.emplace_back(std::to_string(k), mm(st.mm, inglese));
            }
            if (c.parti.empty()) {
                EXPECT_EQ(word, attesoWord);
            }
            // Workbook: one row a layer, numbered alike, its sheets' thickness together.
            if (c.parti.empty()) {
                ASSERT_EQ(v.foglio.size(), c.strati.size());
            }
            for (std::size_t k = 0; k < c.strati.size(); ++k) {
                const std::string n = c.strati[k].numeri;
                EXPECT_EQ(v.foglio[k].first.substr(0, n.size() + 1), n + ":") << v.foglio[k].first;
                const int fogli = n.find('-') == std::string::npos ? 1 : 2;
                EXPECT_DOUBLE_EQ(v.foglio[k].second, fogli * c.strati[k].mm) << v.foglio[k].first;
            }
            // Print: each layer's line carries its numbers and thickness.
            for (const Strato& st : c.strati) {
                const std::string cerca = S + " " + mm(st.mm, inglese) + "mm";
                const bool trovato = std::any_of(v.stampa.begin(), v.stampa.end(), [&](const QString& t) {
                    return t.startsWith(QString::fromLatin1(st.numeri) + QStringLiteral(": ")) &&
                           t.toStdString().find(cerca) != std::string::npos;
                });
                EXPECT_TRUE(trovato) << st.numeri << " " << cerca << " in "
                                     << v.stampa.join(u'|').toStdString();
            }
            // The rating with its terms: Word and print alike, the workbook the same numbers.
            std::string val = c.valutazione;
            if (inglese)
                std::replace(val.begin(), val.end(), ',', '.');
            EXPECT_NE(v.wordTesto.find(val + " dB"), std::string::npos) << val;
            const bool trovata = std::any_of(v.stampa.begin(), v.stampa.end(), [&](const QString& t) {
                return t.toStdString().find("= " + val + " dB") != std::string::npos;
            });
            EXPECT_TRUE(trovata) << val << " in " << v.stampa.join(u'|').toStdString();
            EXPECT_FALSE(v.foglioValutazione.empty());
        }
    }
    office::setFixedTexts({});
}

// What the views make of every case in both languages, as one text to compare.
QByteArray scritto(const ::vorn::Viste& v) {
    QByteArray out;
    for (const auto& riga : v.word) {
        for (const auto& cella : riga)
            out += QByteArray::fromStdString(cella) + '\t';
        out += '\n';
    }
    out += QByteArray::fromStdString(v.wordTesto);
    for (const auto& [testo, numero] : v.foglio)
        out += QByteArray::fromStdString(testo) + '\t' + QByteArray::number(numero, 'g', 17) + '\n';
    for (double a : v.foglioAree)
        out += QByteArray::number(a, 'g', 17) + '\n';
    for (double x : v.foglioValutazione)
        out += QByteArray::number(x, 'g', 17) + '\n';
    out += v.stampa.join(u'\n').toUtf8();
    return out;
}

constexpr const char* kCartellaFiglio = "VORN_VISTE_CARTELLA";

// Run by the test below under each system locale: every case's views, one file a case and language.
TEST(VisteVorn, ChildRunWritesEveryCasesViews) {
    const QString cartella = qEnvironmentVariable(kCartellaFiglio);
    if (cartella.isEmpty())
        GTEST_SKIP();
    // The child's system locale is the one asked for, or the comparison would prove nothing.
    const QString lang = qEnvironmentVariable("LANG");
    if (lang.startsWith(QLatin1String("it_IT")))
        EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
    else
        EXPECT_EQ(QLocale().decimalPoint(), QStringLiteral("."));
    for (const char* lingua : {"Italiano", "English"}) {
        const auto m = tabella(lingua);
        for (std::size_t n = 0; n < casi().size(); ++n) {
            QFile f(cartella + QStringLiteral("/%1_%2.txt").arg(QString::fromLatin1(lingua)).arg(n));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(scritto(viste(casi()[n], m)));
        }
    }
    office::setFixedTexts({});
}

// The same reports made under the C, Italian and US system locales are the same text for one language.
TEST(VisteVorn, TheSystemsLocaleChangesNoReport) {
    if (!qEnvironmentVariable(kCartellaFiglio).isEmpty())
        GTEST_SKIP();
    const QStringList lingue = testsupport::langDiProva();
    const QString base = QString::fromStdString((officetest::outputDir() / "vorn_viste_lang").string());
    for (const QString& lang : lingue) {
        const QString cartella = base + QLatin1Char('/') + lang;
        ASSERT_TRUE(QDir().mkpath(cartella));
        const auto figlio = testsupport::casoSottoLang(
            lang, QStringLiteral("VisteVorn.ChildRunWritesEveryCasesViews"), kCartellaFiglio, cartella);
        ASSERT_TRUE(figlio.finito) << lang.toStdString();
        ASSERT_EQ(figlio.codice, 0) << lang.toStdString() << "\n" << figlio.uscita.toStdString();
    }
    const auto leggi = [](const QString& p) {
        QFile file(p);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    for (const char* lingua : {"Italiano", "English"}) {
        for (std::size_t n = 0; n < casi().size(); ++n) {
            SCOPED_TRACE(std::string(casi()[n].nome) + " / " + lingua);
            const QString file = QStringLiteral("/%1_%2.txt").arg(QString::fromLatin1(lingua)).arg(n);
            const QByteArray primo = leggi(base + QLatin1Char('/') + lingue[0] + file);
            ASSERT_NE(primo, QByteArray("<missing>"));
            ASSERT_FALSE(primo.isEmpty());
            for (qsizetype k = 1; k < lingue.size(); ++k)
                EXPECT_EQ(leggi(base + QLatin1Char('/') + lingue[k] + file).toStdString(),
                          primo.toStdString())
                    << lingue[k].toStdString();
        }
    }
}

} // namespace
} // namespace vorn
