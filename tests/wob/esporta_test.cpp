// The Excel export on the shipped template: the cell map of each index type,
// the save rules, and the workbook as LibreOffice opens it.
#include "checks.h"
#include "fixture.h"
#include "righe/wob.h"

#include "common/zumarocommonmodule.h"
#include "platform/office/excel.h"
#include "platform/office/fixedtexts.h"
#include "tests/support/fake_export_services.h"
#include "tests/support/pagine.h"
#include "wob/esporta.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

using namespace wob;

namespace {

// A workbook as a reader gets it, through LibreOffice: the texts it must and must not show,
// its pages filled (none under a third but the last, no heading or lone table at a page's
// foot) and every picture of the PDF at 300 ppi or finer.
void expectInPdf(const std::string& file, std::vector<std::string> expected,
                 std::vector<std::string> absent = {}) {
    officetest::expectInPdf(file, std::move(expected), std::move(absent));
    officetest::checkPdf(file, [](const std::filesystem::path& pdf) {
        std::vector<std::string> guasti = pagine::guastiPagine(pdf);
        for (std::string& g : pagine::guastiImmagini(pdf))
            guasti.push_back(std::move(g));
        return guasti;
    });
}

class WobExport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dirs.pronte()) << "built data folder missing";
        auto t = dao::loadMessages(dirs.dati() + QStringLiteral("/Databases/InterfMess.db"),
                                   QStringLiteral("WOB"), QStringLiteral("Italiano"), kRigheMessaggi);
        ASSERT_TRUE(t);
        m.Messaggi = *t;
        modello = ZumaroCommonModule::PercorsoTemplates() + QStringLiteral("/Formato_Wob.xlsx");
        out = QString::fromStdString(officetest::outputDir().string());
    }
    // A result as the calculation leaves it: flat 50 dB airborne (or 60 dB impact).
    void risultato(TipoIndice tipo) {
        Ingressi in;
        in.tipo = tipo;
        in.MediaEmittente.fill(100);
        in.MediaRicevente.fill(tipo == TipoIndice::Lnw ? 60 : 50);
        in.MediaTempi.fill(tipo == TipoIndice::D2mntw ? 0.5f : 1.0f);
        in.MediaTempi[0] = 0; // 50 Hz not computed: its cell keeps the template's content
        in.senzaRumoreFondo = true;
        in.AreaDivisoria = 8.0f;
        in.VolumeRicevente = tipo == TipoIndice::Lnw ? 62.5f : 50.f;
        const auto r = CalcolaIndice(in);
        ASSERT_TRUE(r);
        m.TipoIndice = QString::fromLatin1(indexTypeText(tipo));
        m.AreaDivisoria = in.AreaDivisoria;
        m.VolumeRicevente = in.VolumeRicevente;
        m.SpettroIndice = r->SpettroIndice;
        m.CurvaValutazione = r->CurvaValutazione;
        m.TraslazioneCurva = r->TraslazioneCurva;
        m.Marcatori = r->marcatori;
        m.RisultatoCorrente = true;
        if (r->TermineC) {
            m.TermineC = *r->TermineC;
            m.TermineCtr = *r->TermineCtr;
        } else {
            m.TermineCi = *r->TermineCi;
        }
    }
    static std::string testo(office::Workbook& wb, int foglio, const char* cella) {
        auto v = wb.value(foglio, cella);
        return v ? v->text : std::string("<error>");
    }
    static double numero(office::Workbook& wb, int foglio, const char* cella) {
        auto v = wb.value(foglio, cella);
        return v && v->kind == office::CellValue::Kind::Number ? v->number : -99999;
    }
    std::string M(int n) const { return m.Messaggi(n).toStdString(); }

    wobtest::Cartelle dirs;
    Module1 m;
    QString modello, out;
};

} // namespace

TEST_F(WobExport, AirborneCellMap) {
    risultato(TipoIndice::Rw);
    const QString file = out + QStringLiteral("/wob_aereo.xlsx");
    ASSERT_TRUE(EsportaSu(m, modello, file));
    auto wb = office::Workbook::open(file.toStdString());
    ASSERT_TRUE(wb);
    EXPECT_EQ(testo(*wb, 1, "B1"), M(wob::riga::kPotereFonoisolanteApparente));
    EXPECT_EQ(testo(*wb, 1, "C2"), M(wob::riga::kMisuraOperaSecondoUNIENISO162831));
    EXPECT_EQ(testo(*wb, 1, "H12"), M(wob::riga::kSAreaDellElemento));
    EXPECT_EQ(testo(*wb, 1, "H13"), M(wob::riga::kVVolumeCameraRicevente));
    EXPECT_EQ(testo(*wb, 1, "H14"), M(wob::riga::kRL1L210));
    EXPECT_EQ(testo(*wb, 1, "B43"), M(wob::riga::kValutazioneSecondoUNIENISO7171));
    EXPECT_EQ(testo(*wb, 1, "C15"), M(wob::riga::kRDB));
    EXPECT_EQ(testo(*wb, 1, "B45"), M(wob::riga::kRWCCtr));
    EXPECT_EQ(testo(*wb, 1, "D45"), "50 (0; 0) dB");
    EXPECT_EQ(wb->value(1, "C17")->kind, office::CellValue::Kind::Empty); // 50 Hz: 0, not written
    EXPECT_NEAR(numero(*wb, 1, "C20"), 50.0, 1e-4);                       // 100 Hz
    EXPECT_NEAR(numero(*wb, 1, "C37"), 50.0, 1e-4);                       // 5000 Hz
    EXPECT_NEAR(numero(*wb, 1, "E12"), 8.0, 1e-6);
    EXPECT_NEAR(numero(*wb, 1, "E13"), 50, 1e-6);
    EXPECT_FALSE(testo(*wb, 1, "B12").empty());
    // Reference curve 100..3150 Hz at shift 54: 31 .. 54, beside the band values on the
    // results page (it had a worksheet of its own, printed on a page apart).
    EXPECT_EQ(wb->sheetCount(), 1);
    EXPECT_EQ(testo(*wb, 1, "D15"), M(wob::riga::kCurvaRiferimentoDB));
    EXPECT_EQ(numero(*wb, 1, "D20"), 31);
    EXPECT_EQ(numero(*wb, 1, "D27"), 50);
    EXPECT_EQ(numero(*wb, 1, "D35"), 54);
    EXPECT_EQ(wb->value(1, "D17")->kind, office::CellValue::Kind::Empty);
    // No band near the background: no mark and no legend.
    EXPECT_EQ(wb->value(1, "E20")->kind, office::CellValue::Kind::Empty);
    EXPECT_EQ(wb->value(1, "B40")->kind, office::CellValue::Kind::Empty);
    pugi::xml_document chart;
    ASSERT_TRUE(officetest::loadPart(file.toStdString(), "xl/charts/chart1.xml", chart));
    std::vector<std::string> serie;
    for (auto f : chart.select_nodes("//c:ser/c:val//c:f"))
        serie.emplace_back(f.node().text().get());
    EXPECT_EQ(serie, (std::vector<std::string>{"Risultati!$C$17:$C$37", "Risultati!$D$17:$D$37"}));
    expectInPdf(file.toStdString(),
                {M(wob::riga::kPotereFonoisolanteApparente), M(wob::riga::kMisuraOperaSecondoUNIENISO162831),
                 M(wob::riga::kCurvaRiferimentoDB), "50 (0; 0) dB"});
}

// Fault mended: the area and the volume went out as Singles into cells of one
// decimal, so 15.25 m² printed 15.3 (and 15.3 was stored as 15.3000001907). Each is
// stored as typed and shown with its own decimals.
TEST_F(WobExport, TypedSizesArePrintedAsTyped) {
    risultato(TipoIndice::Rw);
    m.AreaDivisoria = 15.25f;
    m.VolumeRicevente = 62.125f;
    const QString file = out + QStringLiteral("/wob_misure.xlsx");
    ASSERT_TRUE(EsportaSu(m, modello, file));
    auto wb = office::Workbook::open(file.toStdString());
    ASSERT_TRUE(wb);
    EXPECT_EQ(numero(*wb, 1, "E12"), 15.25);
    EXPECT_EQ(numero(*wb, 1, "E13"), 62.125);
    expectInPdf(file.toStdString(), {"15.25", "62.125"});
    m.AreaDivisoria = 15.3f;
    m.VolumeRicevente = 50.f;
    const QString file2 = out + QStringLiteral("/wob_misure_2.xlsx");
    ASSERT_TRUE(EsportaSu(m, modello, file2));
    auto wb2 = office::Workbook::open(file2.toStdString());
    ASSERT_TRUE(wb2);
    EXPECT_EQ(numero(*wb2, 1, "E12"), 15.3); // the typed number, not the Single's 15.3000001907
    expectInPdf(file2.toStdString(), {"15.3", "50.0"});
}

TEST_F(WobExport, FacadeAndImpactCellMaps) {
    risultato(TipoIndice::D2mntw);
    const QString facciata = out + QStringLiteral("/wob_facciata.xlsx");
    ASSERT_TRUE(EsportaSu(m, modello, facciata));
    auto wb = office::Workbook::open(facciata.toStdString());
    ASSERT_TRUE(wb);
    EXPECT_EQ(testo(*wb, 1, "B1"), M(wob::riga::kIsolamentoAcusticoFacciata));
    EXPECT_EQ(testo(*wb, 1, "H14"), M(wob::riga::kIsolamentoStandardizzatoD2mNT));
    EXPECT_EQ(testo(*wb, 1, "B45"), M(wob::riga::kD2mNTWC));
    EXPECT_EQ(testo(*wb, 1, "C15"), "R' [dB]"); // the template's own header stays
    EXPECT_TRUE(testo(*wb, 1, "B12").empty());
    EXPECT_TRUE(testo(*wb, 1, "B13").empty());
    EXPECT_EQ(wb->value(1, "E12")->kind, office::CellValue::Kind::Empty);
    EXPECT_EQ(testo(*wb, 1, "D45"), "50 (0; 0) dB");

    risultato(TipoIndice::Lnw);
    const QString calpestio = out + QStringLiteral("/wob_calpestio.xlsx");
    ASSERT_TRUE(EsportaSu(m, modello, calpestio));
    auto wi = office::Workbook::open(calpestio.toStdString());
    ASSERT_TRUE(wi);
    EXPECT_EQ(testo(*wi, 1, "B1"), M(wob::riga::kLivelloRumoreCalpestioNormalizzato));
    EXPECT_EQ(testo(*wi, 1, "H12"), M(wob::riga::kVVolumeCameraRicevente2));
    EXPECT_EQ(testo(*wi, 1, "C15"), M(wob::riga::kNDB));
    EXPECT_EQ(testo(*wi, 1, "B45"), M(wob::riga::kNW));
    EXPECT_EQ(testo(*wi, 1, "D45"), "66 (-9) dB");
    EXPECT_TRUE(testo(*wi, 1, "B12").empty());
    EXPECT_FALSE(testo(*wi, 1, "B13").empty());
    EXPECT_EQ(wi->value(1, "E12")->kind, office::CellValue::Kind::Empty);
    EXPECT_NEAR(numero(*wi, 1, "E13"), 62.5, 1e-6);
    expectInPdf(facciata.toStdString(), {M(wob::riga::kIsolamentoAcusticoFacciata)});
    expectInPdf(calpestio.toStdString(), {M(wob::riga::kLivelloRumoreCalpestioNormalizzato), "66 (-9) dB"});
}

TEST_F(WobExport, AxisTitleAndScale) {
    risultato(TipoIndice::D2mntw);
    const QString file = out + QStringLiteral("/wob_asse.xlsx");
    ASSERT_TRUE(EsportaSu(m, modello, file));
    pugi::xml_document chart;
    ASSERT_TRUE(officetest::loadPart(file.toStdString(), "xl/charts/chart1.xml", chart));
    const auto valAx = chart.select_node("//c:valAx").node();
    // D2m,nT = 100 - 50 + 10 lg(0.5 / 0.5) = 50 dB in every computed band: axis from 30 to 60.
    EXPECT_NEAR(valAx.select_node(".//c:min").node().attribute("val").as_double(), 50 - 20, 1e-3);
    EXPECT_NEAR(valAx.select_node(".//c:max").node().attribute("val").as_double(), 50 + 10, 1e-3);
    std::string titolo;
    for (auto t : valAx.select_nodes(".//c:title//a:t"))
        titolo += t.node().text().get();
    // The arrow is the character itself in Arial: the "Symbol" font's "\u00be\u00ae" showed
    // as those two letters wherever that font is missing.
    EXPECT_EQ(titolo, M(wob::riga::kIsolamentoFacciataD2mNT) + ", dB \u2192");
    std::vector<std::string> fonti;
    for (auto r : valAx.select_nodes(".//c:title//a:r"))
        fonti.emplace_back(r.node().select_node(".//a:latin").node().attribute("typeface").value());
    ASSERT_FALSE(fonti.empty());
    EXPECT_EQ(fonti.back(), "Arial");
    EXPECT_EQ(std::count(fonti.begin(), fonti.end(), "Symbol"), 0);
    expectInPdf(file.toStdString(), {"dB \u2192"}, {"\u00be\u00ae"});
}

// Bands within 10 dB of the background carry the window's marks in the sheet, and the
// legend under the chart says what they mean: 100 Hz at d = 6 dB is lowered by 1.3 dB
// and is a limit of measurement ("*", R' = 100 - 48.7 = 51.3 dB), 125 Hz at d = 8 dB
// has the background subtracted ("**", R' = 100 - 49.25 = 50.75 dB).
TEST_F(WobExport, BackgroundMarksAndWhatTheyMean) {
    Ingressi in;
    in.tipo = TipoIndice::Rw;
    in.MediaEmittente.fill(100);
    in.MediaRicevente.fill(50);
    in.MediaTempi.fill(1.0f);
    in.AreaDivisoria = 8.0f;
    in.VolumeRicevente = 50.f;
    for (auto& t : in.RumoreFondo)
        t = "30";
    in.RumoreFondo[3] = "44";
    in.RumoreFondo[4] = "42";
    const auto r = CalcolaIndice(in);
    ASSERT_TRUE(r);
    m.TipoIndice = QStringLiteral("Rw");
    m.AreaDivisoria = in.AreaDivisoria;
    m.VolumeRicevente = in.VolumeRicevente;
    m.SpettroIndice = r->SpettroIndice;
    m.CurvaValutazione = r->CurvaValutazione;
    m.TraslazioneCurva = r->TraslazioneCurva;
    m.Marcatori = r->marcatori;
    m.TermineC = *r->TermineC;
    m.TermineCtr = *r->TermineCtr;
    const QString file = out + QStringLiteral("/wob_fondo.xlsx");
    ASSERT_TRUE(EsportaSu(m, modello, file));
    auto wb = office::Workbook::open(file.toStdString());
    ASSERT_TRUE(wb);
    EXPECT_NEAR(numero(*wb, 1, "C20"), 51.3, 1e-4);
    // 100 - 10 lg(10^5 - 10^4.2) = 50.749: the cell holds the one decimal shown, no binary tail.
    EXPECT_EQ(numero(*wb, 1, "C21"), 50.7);
    EXPECT_EQ(testo(*wb, 1, "E20"), "*");
    EXPECT_EQ(testo(*wb, 1, "E21"), "**");
    EXPECT_EQ(wb->value(1, "E22")->kind, office::CellValue::Kind::Empty);
    // The window's legend texts, which say the correction and the limit.
    EXPECT_NE(M(wob::riga::kLivelloCameraRicevente6DB).find("1,3 dB, valore limite della misura"),
              std::string::npos);
    EXPECT_EQ(testo(*wb, 1, "B40"), M(wob::riga::kLivelloCameraRicevente6DB));
    EXPECT_EQ(testo(*wb, 1, "B41"), M(wob::riga::kLivelloCameraRicevente610));
    EXPECT_TRUE(officetest::packageProblems(file.toStdString()).empty());
    expectInPdf(file.toStdString(), {"1,3 dB, valore limite della misura", "sottraendo il rumore"});
}

TEST_F(WobExport, SaveNamesCancelAndFailures) {
    risultato(TipoIndice::Rw);
    QString scelto;
    QStringList titoli, aperti;
    ZumaroCommonModule::FakeExportServices servizi;
    servizi.onExportFile = [&](const QString& titolo, const QString& filtro) {
        titoli << titolo + QStringLiteral("|") + filtro;
        return scelto;
    };
    servizi.onOpenDocument = [&](const QString& p) {
        aperti << p;
        return true;
    };
    ui::ScopedMsgResponder boxes;
    const QString dir = out + QStringLiteral("/salva");
    QDir().mkpath(dir);
    // Cancel: nothing written, nothing opened.
    EsportaRisultatiExcel(m, servizi, nullptr);
    EXPECT_EQ(titoli, QStringList{m.Messaggi(wob::riga::kSalvaRisultatiFormatoExcel) +
                                  QStringLiteral("|Excel (*.xlsx)")});
    EXPECT_TRUE(QDir(dir).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(aperti.isEmpty());
    // An existing file is replaced by the complete new workbook.
    scelto = dir + QStringLiteral("/Risultati.XLSX");
    QFile vecchio(scelto + QStringLiteral(".xlsx"));
    ASSERT_TRUE(vecchio.open(QIODevice::WriteOnly));
    vecchio.write("old");
    vecchio.close();
    EsportaRisultatiExcel(m, servizi, nullptr);
    EXPECT_TRUE(boxes.requests().empty());
    ASSERT_EQ(aperti.size(), 1);
    EXPECT_EQ(aperti[0], scelto + QStringLiteral(".xlsx"));
    EXPECT_TRUE(office::Workbook::open(aperti[0].toStdString()));
    // A save that cannot be made is told, and opens nothing.
    scelto = dir + QStringLiteral("/no/such/folder/r.xlsx");
    EsportaRisultatiExcel(m, servizi, nullptr);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].title, ui::kProductTitle);
    EXPECT_TRUE(boxes.requests()[0].text.startsWith(m.Messaggi(wob::riga::kErroreNellEsportazioneDati)));
    EXPECT_EQ(aperti.size(), 1);
    // A missing template is told as well.
    QFile::remove(modello);
    EsportaRisultatiExcel(m, servizi, nullptr);
    EXPECT_EQ(boxes.requests().size(), 2u);
}

TEST_F(WobExport, FailedSaveKeepsWhatIsThere) {
    // The name is taken by a folder holding a file: the save cannot replace it,
    // says so, and nothing that was there is deleted first.
    risultato(TipoIndice::Rw);
    const QString occupato = out + QStringLiteral("/occupato.xlsx");
    QDir().mkpath(occupato);
    QFile f(occupato + QStringLiteral("/dentro.txt"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("old");
    f.close();
    EXPECT_FALSE(EsportaSu(m, modello, occupato));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old"));
    EXPECT_FALSE(QFile::exists(occupato + QStringLiteral(".tmp"))); // no half-written file left behind
}

// The impact workbook carries Ci,50-2500 as the window shows it: its value
// with the 50..80 Hz bands measured, else why there is none. A flat L'n of
// 60 dB rates L'n,w 66 (ISO 717-2 curve shifted by 6, deviations 30 dB), and
// Ci,50-2500 = 60 + 10 lg 18 - 15 - 66 = -8.4, so -8 dB.
TEST_F(WobExport, ImpactWorkbookCarriesCi50To2500) {
    for (bool bandeBasse : {true, false}) {
        SCOPED_TRACE(bandeBasse);
        Ingressi in;
        in.tipo = TipoIndice::Lnw;
        in.MediaEmittente.fill(100);
        in.MediaRicevente.fill(60);
        in.MediaTempi.fill(1.0f);
        if (!bandeBasse)
            in.MediaTempi[0] = 0;
        in.senzaRumoreFondo = true;
        in.VolumeRicevente = 62.5f;
        const auto r = CalcolaIndice(in);
        ASSERT_TRUE(r);
        m.TipoIndice = QString::fromLatin1(indexTypeText(TipoIndice::Lnw));
        m.VolumeRicevente = in.VolumeRicevente;
        m.SpettroIndice = r->SpettroIndice;
        m.CurvaValutazione = r->CurvaValutazione;
        m.TraslazioneCurva = r->TraslazioneCurva;
        m.TermineCi = r->TermineCi.value_or(99);
        m.TermineCi50_2500 = r->TermineCi50_2500;
        const QString file = out + (bandeBasse ? QStringLiteral("/wob_calpestio_ci50.xlsx")
                                               : QStringLiteral("/wob_calpestio_nc.xlsx"));
        ASSERT_TRUE(EsportaSu(m, modello, file));
        auto wb = office::Workbook::open(file.toStdString());
        ASSERT_TRUE(wb);
        EXPECT_EQ(testo(*wb, 1, "D45"), "66 (-9) dB");
        if (bandeBasse) {
            EXPECT_EQ(testo(*wb, 1, "B46"), "Ci,50-2500 =");
            EXPECT_EQ(testo(*wb, 1, "D46"), "-8 dB");
            expectInPdf(file.toStdString(), {"66 (-9) dB", "Ci,50-2500 =", "-8 dB"});
        } else {
            EXPECT_EQ(testo(*wb, 1, "B46"), M(wob::riga::kCi50NonCalcolato));
            EXPECT_NE(M(wob::riga::kCi50NonCalcolato).find("Ci,50-2500"), std::string::npos);
            expectInPdf(file.toStdString(), {"66 (-9) dB", M(wob::riga::kCi50NonCalcolato)});
        }
    }
}

// Under English the impact workbook reads in English, its Ci,50-2500 line too.
TEST_F(WobExport, AnEnglishImpactWorkbook) {
    const QString db = dirs.dati() + QStringLiteral("/Databases/InterfMess.db");
    auto tabella = [&db](const char* nome, const char* lingua) {
        auto t =
            dao::loadMessages(db, QString::fromLatin1(nome), QString::fromLatin1(lingua), kRigheMessaggi);
        EXPECT_TRUE(t);
        return t ? *t : dao::MessageTable(kRigheMessaggi);
    };
    const dao::MessageTable it = tabella("MODELLI", "Italiano"), en = tabella("MODELLI", "English");
    std::vector<std::pair<std::string, std::string>> testi;
    for (int r = 1; r <= it.size(); ++r)
        if (!it(r).isEmpty())
            testi.emplace_back(it(r).toStdString(), en(r).toStdString());
    office::setFixedTexts(testi);
    m.Messaggi = tabella("WOB", "English");
    risultato(TipoIndice::Lnw);
    m.TermineCi50_2500.reset();
    const QString file = out + QStringLiteral("/wob_calpestio_english.xlsx");
    const bool scritto = EsportaSu(m, modello, file).has_value();
    office::setFixedTexts({});
    ASSERT_TRUE(scritto);
    expectInPdf(
        file.toStdString(),
        {M(wob::riga::kLivelloRumoreCalpestioNormalizzato), "66 (-9) dB", "Ci,50-2500 not calculated"},
        {"non calcolato", "Livello", "Misura"});
}

// Fault mended: under English the export's failure came in a box titled in Italian.
TEST_F(WobExport, AFailureIsToldInTheTablesLanguage) {
    auto t = dao::loadMessages(dirs.dati() + QStringLiteral("/Databases/InterfMess.db"),
                               QStringLiteral("WOB"), QStringLiteral("English"), kRigheMessaggi);
    ASSERT_TRUE(t);
    m.Messaggi = *t;
    risultato(TipoIndice::Rw);
    ZumaroCommonModule::FakeExportServices servizi;
    servizi.onExportFile = [&](const QString&, const QString&) -> QString {
        return out + QStringLiteral("/no/such/r.xlsx");
    };
    ui::ScopedMsgResponder boxes;
    EsportaRisultatiExcel(m, servizi, nullptr);
    QFile::remove(modello);
    EsportaRisultatiExcel(m, servizi, nullptr);
    ASSERT_EQ(boxes.requests().size(), 2u);
    for (const auto& r : boxes.requests()) {
        EXPECT_EQ(r.title, QStringLiteral("ZUMAROpro"));
        EXPECT_TRUE(r.text.startsWith(QStringLiteral("Error while exporting the data: ")))
            << r.text.toStdString();
    }
}
