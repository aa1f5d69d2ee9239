// Every report of the element window (print, Word, Excel) of a few reference
// elements, in both languages, made through the window's commands and read
// back as a reader gets them: the PDF of the print, and the Word and Excel
// files as LibreOffice lays them out. With VORN_SCREENSHOT_DIR set, every page
// is kept there as a PNG to be looked at.

#include "fixture.h"
#include "form1_page.h"
#include "righe/vorn.h"
#include "vorn/window/finestra/form1.h"
#include "vorn/window/relazioni/form1_stampa.h"

#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "platform/office/excel.h"
#include "tests/support/pagine.h"
#include "vorn/reports/excel/foglio_calcolo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

// When VORN_SCREENSHOT_DIR names a folder, the pages of the converted documents
// (in `pdfDir`) and of the printouts (`*_stampa.pdf` in `stampe`) as pictures
// there, named from `prefisso`, for a person to look at.
void fotografaPagine(const QString& pdfDir, const QString& stampe, const QString& prefisso) {
    const QString dir = qEnvironmentVariable("VORN_SCREENSHOT_DIR");
    if (dir.isEmpty())
        return;
    QStringList pdf;
    for (const QString& p : QDir(pdfDir).entryList({QStringLiteral("*.pdf")}))
        pdf << QDir(pdfDir).filePath(p);
    for (const QString& p : QDir(stampe).entryList({QStringLiteral("*_stampa.pdf")}))
        pdf << QDir(stampe).filePath(p);
    for (const QString& p : pdf)
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), p,
                           QDir(dir).filePath(prefisso + QFileInfo(p).completeBaseName())});
}

QString testoPdf(const QString& file) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"),
            {QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput()).simplified();
}

class ReportPages : public fixture::LoadedForm1 {
public:
    using fixture::LoadedForm1::emptySeaCavity;
    using fixture::LoadedForm1::layer;
    using fixture::LoadedForm1::plasterboard;

protected:
    void TearDown() override {
        ZumaroCommonModule::CaricaTestiPiattaforma(ZumaroCommonModule::PercorsoMessaggi(),
                                                   QStringLiteral("Italiano"));
        fixture::LoadedForm1::TearDown();
        ZumaroCommonModule::AzzeraMemoria();
    }

    // Every document to PDF in `pdfDir`, in one LibreOffice run.
    bool inPdf(const QStringList& documenti, const QString& pdfDir) {
        QDir().mkpath(pdfDir);
        QProcess soffice;
        soffice.start(QStringLiteral("soffice"),
                      QStringList{QStringLiteral("-env:UserInstallation=file://") +
                                      out.filePath(QStringLiteral("profilo")),
                                  QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                  QStringLiteral("--convert-to"), QStringLiteral("pdf"),
                                  QStringLiteral("--outdir"), pdfDir} +
                          documenti);
        return soffice.waitForFinished(400000);
    }

    // A fresh window in `lingua`, with the shipped messages and templates.
    void apri(const QString& lingua) {
        form.reset();
        ASSERT_TRUE(data->usaMessaggiSpediti(lingua));
        ZumaroCommonModule::AzzeraMemoria();
        ZumaroCommonModule::ImpostaCartellaProgramma(data->programFolder());
        QDir().mkpath(ZumaroCommonModule::PercorsoTemplates());
        for (const char* t : {"Template_calcolo_vorn_calc.docx", "Template_calcolo_vorn_controp.docx",
                              "Template_calcolo_vorn_composta.docx", "Formato_vorn.xlsx"}) {
            const QString nome = QStringLiteral("/") + QString::fromLatin1(t);
            QFile::remove(ZumaroCommonModule::PercorsoTemplates() + nome);
            ASSERT_TRUE(
                QFile::copy(qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Templates") + nome,
                            ZumaroCommonModule::PercorsoTemplates() + nome));
        }
        // The templates' fixed texts in the language, as the program loads them at start.
        ZumaroCommonModule::CaricaTestiPiattaforma(ZumaroCommonModule::PercorsoMessaggi(), lingua);
        form = makeForm1(services);
        services->onProjectFile = [](bool) { return QString(); };
        form->Form_Load();
        boxes.clear();
    }

    // Print, Word and Excel of the element on show, named after `nome`.
    QStringList esporta(const QString& nome) {
        Form1& f = *form;
        f.st.InfoProgetto[1][1] = QStringLiteral("Rossi S.r.l.");
        f.st.InfoProgetto[1][3] = QStringLiteral("Ing. Bianchi");
        const QString pdf = out.filePath(nome + QStringLiteral("_stampa.pdf"));
        services->onChoosePrinter = [pdf](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
        f.barra()[6]->trigger();
        const QString docx = out.filePath(nome + QStringLiteral("_word.docx"));
        // NOLINTNEXTLINE(performance-no-automatic-move): a capture, returned again on every call
        services->onWordReportFile = [docx] { return docx; };
        f.menu.at(QStringLiteral("mnuFileEsportaWord"))->trigger();
        const QString xlsx = out.filePath(nome + QStringLiteral("_excel"));
        // NOLINTNEXTLINE(performance-no-automatic-move): a capture, returned again on every call
        services->onExportFile = [xlsx](const QString&, const QString&) { return xlsx; };
        services->onOpenDocument = [](const QString&) { return true; };
        f.menu.at(QStringLiteral("esp_excel"))->trigger();
        // The closing messages of the exports only.
        for (const QString& b : boxes)
            EXPECT_TRUE(b == f.st.Messaggi(vorn::riga::kDocumentoWordCreatoCorrettamente))
                << nome.toStdString() << ": " << b.toStdString();
        boxes.clear();
        EXPECT_TRUE(QFileInfo::exists(pdf) && QFileInfo::exists(docx) && QFileInfo::exists(xlsx + ".xlsx"))
            << nome.toStdString();
        return {pdf, docx, xlsx + QStringLiteral(".xlsx")};
    }

    QTemporaryDir out;
};

} // namespace

TEST_F(ReportPages, EveryReportOfTheReferenceElementsInBothLanguages) {
    struct Elemento {
        const char* nome;
        std::function<void(ReportPages&, Form1&)> prepara;
    };
    const std::vector<Elemento> elementi{
        {"doppia",
         [](ReportPages& t, Form1& f) {
             f.TIPO_PARETE_DOPPIA_Click(0);
             t.layer(1, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
             t.layer(2, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
             f.Toolbar1_ButtonClick(11);
         }},
        {"calpestio",
         [](ReportPages& t, Form1& f) {
             f.cal_solaio_new_Click(3);
             t.layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("250"));
             fixture::Form1Page(f).layerRowCountBox(3)->setListIndex(0);
             f.Toolbar1_ButtonClick(11);
         }},
        {"controparete",
         [](ReportPages&, Form1& f) {
             f.mnuCalcoloControplaccaggiScelta_Click(0);
             fixture::Form1Page(f).calculateBoardOnBase(QStringLiteral("50"));
         }},
        {"facciata",
         [](ReportPages&, Form1& f) {
             fixture::Form1Page(f).calculateFacadeOfSingleNumbers(
                 QStringLiteral("10,8"), QStringLiteral("50"), QStringLiteral("4"), QStringLiteral("30"));
         }},
        {"singola",
         [](ReportPages& t, Form1& f) {
             f.TIPO_PARETE_SINGOLA_Click(0);
             t.layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
             f.Toolbar1_ButtonClick(11);
         }},
        {"controsoffitto",
         [](ReportPages&, Form1& f) {
             f.mnuCalcoloControsoffittiScelta_Click(0);
             fixture::Form1Page(f).calculateBoardOnBase(QStringLiteral("200"));
         }},
        {"galleggiante",
         [](ReportPages& t, Form1& f) {
             // 50 mm screed on 8 mm of rubber over a 120 mm brick floor.
             f.TIPO_SOLAIO_DOPPIO_Click();
             t.layer(1, 0, QStringLiteral("Mattone pieno"), QStringLiteral("120"));
             t.layer(2, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("50"));
             t.layer(3, 0, QStringLiteral("Gomma granulare"), QStringLiteral("8"));
             f.Toolbar1_ButtonClick(11);
         }},
        {"sea_singola",
         [](ReportPages& t, Form1& f) {
             f.TIPO_PARETE_SINGOLA_Click(4);
             t.plasterboard(f.st.sets.StratiSEA1);
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QStringLiteral("1"));
             f.Toolbar1_ButtonClick(11);
         }},
        {"sea_cartongesso",
         [](ReportPages& t, Form1& f) {
             f.TIPO_PARETE_SEA_Click(1);
             t.plasterboard(f.st.sets.StratiSEA1);
             t.plasterboard(f.st.sets.StratiSEA2);
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QStringLiteral("1"));
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
             t.emptySeaCavity(QStringLiteral("50"));
             f.Toolbar1_ButtonClick(11);
         }},
        {"leggera",
         [](ReportPages& t, Form1& f) {
             f.TIPO_PARETE_DOPPIA_LEGGERA_LLPI_Click(0);
             t.layer(1, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
             t.layer(2, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
             f.Toolbar1_ButtonClick(11);
         }},
    };
    QStringList documenti;
    struct Atteso {
        QString file;
        QStringList presenti, assenti;
    };
    std::vector<Atteso> attesi;
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        for (const auto& e : elementi) {
            SCOPED_TRACE(e.nome);
            apri(lingua);
            e.prepara(*this, *form);
            ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
            const QString nome = QString::fromLatin1(e.nome) + QLatin1Char('_') + lingua.left(2).toLower();
            // The window's rating ("52 dB"): the print and the Word report give the same figure.
            const fixture::Form1Page page(*form);
            const QString indice = page.result().section(QLatin1Char(' '), 0, 0);
            ASSERT_FALSE(indice.isEmpty());
            // The terms beside it ("C= -1", "Ctr= -5"; an impact rating's "Ci= -11" alone), as shown.
            const bool calpestio = page.ratingName().startsWith(QStringLiteral("Ln"));
            // A generic lining's window leaves them blank: the reports give the dash.
            auto termine = [](const QString& t) {
                const QString v = t.section(QLatin1Char(' '), 1, 1);
                return v.isEmpty() ? QStringLiteral("-") : v;
            };
            const QString c = termine(page.cShown());
            const QString ctr = termine(page.ctrShown());
            const QString termini = indice + QStringLiteral(" (") + c +
                                    (calpestio ? QString() : QStringLiteral("; ") + ctr) +
                                    QStringLiteral(")");
            // A lining's, a ceiling's or a floating floor's ΔRw, an impact floor's ΔLw ("6 dB"), as shown.
            const QString delta = calpestio ? page.impactImprovementShown() : page.airborneImprovementShown();
            const QString nomeDelta = calpestio ? QStringLiteral("ΔLw") : QStringLiteral("ΔRw");
            const bool conDelta =
                QStringList{QStringLiteral("calpestio"), QStringLiteral("controparete"),
                            QStringLiteral("controsoffitto"), QStringLiteral("galleggiante")}
                    .contains(QString::fromLatin1(e.nome));
            EXPECT_EQ(!delta.isEmpty(), conDelta) << delta.toStdString();
            const QStringList f = esporta(nome);
            // The workbook's cells hold the same figures as numbers: rating, C or Ci, Ctr, ΔRw or ΔLw.
            {
                auto wb = office::Workbook::open(f[2].toStdString());
                ASSERT_TRUE(wb);
                auto cella = [&](const char* a, const QString& finestra) {
                    const auto v = wb->value(1, a);
                    ASSERT_TRUE(v) << a;
                    if (finestra == u"-") {
                        EXPECT_EQ(v->text, "-") << a;
                        return;
                    }
                    ASSERT_EQ(v->kind, office::CellValue::Kind::Number) << a << " " << v->text;
                    EXPECT_NEAR(v->number, QString(finestra).replace(u',', u'.').toDouble(), 1e-9)
                        << a << " against the window's " << finestra.toStdString();
                };
                cella("D59", indice);
                cella("B60", c);
                if (!calpestio)
                    cella("D60", ctr);
                if (!delta.isEmpty())
                    cella("B61", delta.section(QLatin1Char(' '), 0, 0));
            }
            const QString stampa = testoPdf(f[0]);
            // The printed page: filled, and its pictures (chart, section) at 300 ppi or finer.
            EXPECT_EQ(pagine::elenco(pagine::guastiPagine(f[0].toStdString())), "") << nome.toStdString();
            EXPECT_EQ(pagine::elenco(pagine::guastiImmagini(f[0].toStdString())), "") << nome.toStdString();
            EXPECT_TRUE(stampa.contains(QStringLiteral("Rossi S.r.l."))) << nome.toStdString();
            EXPECT_TRUE(stampa.contains(QStringLiteral("= ") + indice + QStringLiteral(" (")))
                << indice.toStdString() << " in " << stampa.toStdString();
            EXPECT_TRUE(stampa.contains(QStringLiteral("= ") + termini + QStringLiteral(" dB")))
                << termini.toStdString() << " in " << stampa.toStdString();
            documenti << f[1] << f[2];
            // Word: the project data, the window's rating with its unit, no key left.
            attesi.push_back(
                {f[1],
                 {QStringLiteral("Rossi S.r.l."), QStringLiteral("Ing. Bianchi"), QStringLiteral(") dB"),
                  indice + QStringLiteral(" ("), termini + QStringLiteral(" dB")},
                 {QStringLiteral("[P1_"), QStringLiteral("[P2_"), QStringLiteral("(0; 0)")}});
            attesi.push_back({f[2], {}, {QStringLiteral("Kg/m"), QStringLiteral("5000=")}});
            if (!delta.isEmpty()) {
                // Word gives the figure after its name; the workbook names it.
                attesi[attesi.size() - 2].presenti << nomeDelta << QLatin1Char(' ') + delta;
                attesi.back().presenti << nomeDelta + QLatin1Char('=');
            }
            if (QString::fromLatin1(e.nome) == u"facciata") {
                // The opaque part is 10,8 - 4 = 6,8 m², not the whole wall.
                attesi.back().presenti << QStringLiteral("Rw [dB]");
                attesi[attesi.size() - 2].presenti
                    << (lingua == u"English" ? QStringLiteral("6.80") : QStringLiteral("6,80"));
            }
            if (QString::fromLatin1(e.nome) == u"controparete") {
                // 12,5 mm boards print as typed.
                EXPECT_TRUE(stampa.contains(QStringLiteral("12,5mm")) ||
                            stampa.contains(QStringLiteral("12.5mm")))
                    << stampa.toStdString();
            }
        }
    }
    // One LibreOffice run for every Word and Excel file.
    const QString pdfDir = out.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(inPdf(documenti, pdfDir));
    for (const Atteso& a : attesi) {
        const QString pdf =
            pdfDir + QLatin1Char('/') + QFileInfo(a.file).completeBaseName() + QStringLiteral(".pdf");
        // Pages a reader can use: none under a third full but the last, no heading or lone
        // table at a page's foot; every picture of the Word report at 300 ppi or finer.
        EXPECT_EQ(pagine::elenco(pagine::guastiPagine(pdf.toStdString())), "") << pdf.toStdString();
        if (a.file.endsWith(QStringLiteral(".docx"))) {
            EXPECT_EQ(pagine::elenco(pagine::guastiImmagini(a.file.toStdString())), "")
                << a.file.toStdString();
        }
        const QString testo = testoPdf(pdf);
        ASSERT_FALSE(testo.isEmpty()) << pdf.toStdString();
        for (const QString& t : a.presenti)
            EXPECT_TRUE(testo.contains(t)) << pdf.toStdString() << " lacks " << t.toStdString();
        for (const QString& t : a.assenti)
            EXPECT_FALSE(testo.contains(t)) << pdf.toStdString() << " shows " << t.toStdString();
    }
    fotografaPagine(pdfDir, out.path(), QStringLiteral("vorn_rapporto_"));
}

// What a reader meets in one language: under English no Italian of the
// program (captions saved by an Italian project included, names the user
// typed kept), Italian that agrees in gender, a small element's figure named
// for what it is, and the numbers of one report in one decimal form.
TEST_F(ReportPages, EachReportSpeaksTheLanguageItIsMadeIn) {
    struct Caso {
        const char* nome;
        const char* lingua;
        std::function<void(ReportPages&, Form1&)> prepara;
        QStringList stampaSi, stampaNo, wordSi, wordNo;
    };
    auto facciata = [](ReportPages&, Form1& f) {
        fixture::Form1Page page(f);
        f.cal_facciata_Click();
        page.useSingleNumbers(true);
        page.useSingleNumbersForComponents(true);
        page.typeBaseArea(QStringLiteral("10,8"));
        page.typeBaseRw(QStringLiteral("50"));
        page.typeComponentCount(QStringLiteral("2"));
        page.typeComponentArea(1, QStringLiteral("1.5"));
        page.typeComponentRw(1, QStringLiteral("30"));
        page.typeComponentArea(2, QStringLiteral("-"));
        page.typeComponentRw(2, QStringLiteral("32"));
        page.calculate();
    };
    const std::vector<Caso> casi{
        {"doppia_en",
         "English",
         [](ReportPages& t, Form1& f) {
             f.TIPO_PARETE_DOPPIA_Click(0);
             t.layer(1, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
             t.layer(2, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
             f.Toolbar1_ButtonClick(11);
             // As an Italian project file brings them back: one caption as the program gave it, one renamed.
             f.st.InfoProgetto[0][0] = QStringLiteral("Progetto");
             f.st.InfoProgetto[1][0] = QStringLiteral("Scuola media");
             f.st.InfoProgetto[0][2] = QStringLiteral("Commessa interna");
             f.st.InfoProgetto[1][2] = QStringLiteral("42");
         },
         {QStringLiteral("Project: Scuola media"), QStringLiteral("Commessa interna: 42"),
          QStringLiteral("Frequency [Hz]"), QStringLiteral("Shifted reference curve"),
          QStringLiteral("Calculated results"), QStringLiteral("Rw (C; Ctr) = ")},
         {QStringLiteral("Frequenza"), QStringLiteral("Progetto"), QStringLiteral("Curva di riferimento"),
          QStringLiteral(".0 (")},
         {QStringLiteral("Air gap"), QStringLiteral("Project"), QStringLiteral("Commessa interna")},
         {QStringLiteral("Intercapedine d'aria"), QStringLiteral("Progetto"), QStringLiteral("Frequenza")}},
        {"facciata_en",
         "English",
         facciata,
         // The run's C and Ctr, as the window shows them; no surface mass for a composite wall.
         {QStringLiteral("Opaque part"), QStringLiteral("Dn,e,w 32")},
         {QStringLiteral("parte opaca"), QStringLiteral("infisso"), QStringLiteral("(-; -)")},
         {QStringLiteral("Dn,e,w = 32"), QStringLiteral("Area of the components")},
         {QStringLiteral("Thickness: 0"), QStringLiteral("Spessore"), QStringLiteral("(-; -)"),
          QStringLiteral("Surface mass"), QStringLiteral("0.00 kg")}},
        {"facciata_it",
         "Italiano",
         facciata,
         {QStringLiteral("Parte Opaca"), QStringLiteral("Dn,e,w 32")},
         {QStringLiteral("infisso"), QStringLiteral("(-; -)")},
         {QStringLiteral("Dn,e,w = 32"), QStringLiteral("1,5"), QStringLiteral("Area dei componenti")},
         {QStringLiteral("Spessore: 0"), QStringLiteral("1.5"), QStringLiteral("(-; -)"),
          QStringLiteral("Massa superficiale"), QStringLiteral("0,00 kg")}},
        {"controsoffitto_it",
         "Italiano",
         [](ReportPages&, Form1& f) {
             f.mnuCalcoloControsoffittiScelta_Click(0);
             fixture::Form1Page(f).calculateBoardOnBase(QStringLiteral("200"));
         },
         // The base floor is layer 1 in the list as in the drawing.
         {QStringLiteral("2: Intercapedine d'aria")},
         {},
         {QStringLiteral("del solaio base"), QStringLiteral("al solaio base")},
         {QStringLiteral("della solaio base"), QStringLiteral("alla solaio base")}},
    };
    const QLocale locale;
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    QStringList documenti;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        apri(QString::fromLatin1(c.lingua));
        c.prepara(*this, *form);
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        const QStringList f = esporta(QString::fromLatin1(c.nome));
        const QString stampa = testoPdf(f[0]);
        for (const QString& t : c.stampaSi)
            EXPECT_TRUE(stampa.contains(t)) << c.nome << " print lacks " << t.toStdString();
        for (const QString& t : c.stampaNo)
            EXPECT_FALSE(stampa.contains(t)) << c.nome << " print shows " << t.toStdString();
        if (QByteArray(c.nome).startsWith("facciata")) {
            // The composite wall's terms as the window shows them (C= and Ctr= beside the rating).
            const QString termini = QStringLiteral("(%1; %2) dB")
                                        .arg(fixture::Form1Page(*form).cShown().section(u' ', 1, 1),
                                             fixture::Form1Page(*form).ctrShown().section(u' ', 1, 1));
            EXPECT_TRUE(stampa.contains(termini)) << termini.toStdString() << " in " << stampa.toStdString();
        }
        documenti << f[1];
    }
    QLocale::setDefault(locale);
    const QString pdfDir = out.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(inPdf(documenti, pdfDir));
    for (std::size_t i = 0; i < casi.size(); ++i) {
        const Caso& c = casi[i];
        const QString testo =
            testoPdf(pdfDir + QLatin1Char('/') +
                     QFileInfo(documenti[static_cast<int>(i)]).completeBaseName() + QStringLiteral(".pdf"));
        ASSERT_FALSE(testo.isEmpty()) << c.nome;
        if (QByteArray(c.nome) == "controsoffitto_it") {
            // The section shares the page with the layers: no page holding the drawing alone.
            QProcess info;
            info.start(QStringLiteral("pdfinfo"),
                       {pdfDir + QLatin1Char('/') +
                        QFileInfo(documenti[static_cast<int>(i)]).completeBaseName() +
                        QStringLiteral(".pdf")});
            ASSERT_TRUE(info.waitForFinished(60000));
            EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                            .contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n"))))
                << c.nome;
        }
        for (const QString& t : c.wordSi)
            EXPECT_TRUE(testo.contains(t)) << c.nome << " Word lacks " << t.toStdString();
        for (const QString& t : c.wordNo)
            EXPECT_FALSE(testo.contains(t)) << c.nome << " Word shows " << t.toStdString();
    }
    fotografaPagine(pdfDir, out.path(), QStringLiteral("vorn_lingua_"));
}

// A lining or ceiling on a base element whose thickness is not known: the drawing
// has a stand-in for it, and no total shown counts that stand-in (window, print,
// Word, Excel give the total as not known). The workbook numbers its layer list as
// the drawing numbers its bands and the print its list: the base element 1, then
// the air left in the cavity, the wool and the board.
TEST_F(ReportPages, ALiningOnABaseOfUnknownThicknessHasNoTotalAndOneNumbering) {
    struct Caso {
        const char* nome;
        const char* lingua;
        bool soffitto;
        QString nonNoto; // the Word report's total
    };
    const Caso casi[] = {
        {"controparete_ignota_it", "Italiano", false, QStringLiteral("Spessore complessivo: non noto")},
        {"controparete_ignota_en", "English", false, QStringLiteral("Total thickness: not known")},
        {"controsoffitto_ignoto_it", "Italiano", true, QStringLiteral("Spessore complessivo: non noto")},
        {"controsoffitto_ignoto_en", "English", true, QStringLiteral("Total thickness: not known")},
    };
    QStringList documenti;
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        apri(QString::fromLatin1(c.lingua));
        Form1& f = *form;
        fixture::Form1Page page(f);
        if (c.soffitto)
            f.mnuCalcoloControsoffittiScelta_Click(0);
        else
            f.mnuCalcoloControplaccaggiScelta_Click(0);
        // 12.5 mm board; one 40 mm wool layer in a 50 mm cavity: 10 mm of air beside it.
        page.calculateBoardOnBase(QStringLiteral("50"));
        f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setListIndex(1);
        ASSERT_FALSE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatFibraIntercSEA(0)"))->isHidden());
        ASSERT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatFibraIntercSEA(0)"))->text(),
                  QStringLiteral("40"));
        f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("50"));
        page.calculate();
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        ASSERT_FALSE(page.result().isEmpty());
        ASSERT_EQ(f.st.SpessoreParteBase, 0);
        // 200 mm stand-in + 50 + 12.5 would be 262.5 mm: never shown as the total.
        EXPECT_EQ(page.totalThickness(), QStringLiteral("-"));
        EXPECT_EQ(page.drawingCaption(), QStringLiteral("- (mm)"));
        fixture::screenshot(&f, QStringLiteral("vorn_ignota_") + QString::fromLatin1(c.nome) +
                                    QStringLiteral("_finestra.png"));
        ASSERT_TRUE(f.pannelloDisegno().quadro().schema);
        ASSERT_EQ(f.pannelloDisegno().quadro().schema->bande.size(), 4u);
        EXPECT_EQ(f.pannelloDisegno().quadro().schema->bande.back().numero, QStringLiteral("4"));
        const QString base = page.baseNameShown();
        const QString aria = f.st.Messaggi(vorn::riga::kIntercapedineAria);

        const QStringList file = esporta(QString::fromLatin1(c.nome));
        const QString stampa = testoPdf(file[0]);
        for (const QString& t :
             QStringList{QStringLiteral("- (mm)"), QStringLiteral("1: ") + base, QStringLiteral("2: ") + aria,
                         QStringLiteral("3: Lana di roccia"), QStringLiteral("4: Cartongesso")})
            EXPECT_TRUE(stampa.contains(t))
                << c.nome << " print lacks " << t.toStdString() << " in " << stampa.toStdString();
        for (const QString& t : {QStringLiteral("262"), QStringLiteral("5: ")})
            EXPECT_FALSE(stampa.contains(t)) << c.nome << " print shows " << t.toStdString();

        auto wb = office::Workbook::open(file[2].toStdString());
        ASSERT_TRUE(wb);
        auto cella = [&](const char* a) {
            const auto v = wb->value(1, a);
            return v ? QString::fromStdString(v->text) : QStringLiteral("<error>");
        };
        EXPECT_EQ(cella("H27"), QStringLiteral("-"));
        EXPECT_EQ(cella("A14"), QStringLiteral("1: ") + base);
        EXPECT_EQ(cella("A16"), QStringLiteral("2: ") + aria);
        EXPECT_EQ(cella("A17"), QStringLiteral("3: Lana di roccia"));
        EXPECT_EQ(cella("A18"), QStringLiteral("4: Cartongesso"));
        EXPECT_EQ(cella("A19"), QString());
        documenti << file[1] << file[2];
    }
    const QString pdfDir = out.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(inPdf(documenti, pdfDir));
    auto testoDi = [&](const QString& documento) {
        return testoPdf(pdfDir + QLatin1Char('/') + QFileInfo(documento).completeBaseName() +
                        QStringLiteral(".pdf"));
    };
    for (std::size_t i = 0; i < std::size(casi); ++i) {
        const Caso& c = casi[i];
        const QString word = testoDi(documenti[static_cast<int>(2 * i)]);
        ASSERT_FALSE(word.isEmpty()) << c.nome;
        EXPECT_TRUE(word.contains(c.nonNoto)) << c.nome << ": " << word.toStdString();
        for (const QString& t : {QStringLiteral("262,5"), QStringLiteral("262.5"), QStringLiteral("[P2_")})
            EXPECT_FALSE(word.contains(t)) << c.nome << " Word shows " << t.toStdString();
        const QString excel = testoDi(documenti[static_cast<int>(2 * i + 1)]);
        ASSERT_FALSE(excel.isEmpty()) << c.nome;
        for (const QString& t : {QStringLiteral("262,5"), QStringLiteral("262.5")})
            EXPECT_FALSE(excel.contains(t)) << c.nome << " workbook shows " << t.toStdString();
        EXPECT_TRUE(excel.contains(QStringLiteral("4: Cartongesso"))) << c.nome;
    }
    fotografaPagine(pdfDir, out.path(), QStringLiteral("vorn_ignota_"));
}

// A model that rates by a single-number relation only (the generic lining and
// ceiling, a composite wall of single numbers) gives no bands: no report shows a
// band table or a chart for it. The print goes from the rating to the layers; the
// Word report drops its band section; the workbook keeps no band column and no
// chart, and says in one line over the rating that the calculation gives a
// single number only. In both languages.
TEST_F(ReportPages, ASingleNumberModelReportsNoBandTableAndNoChart) {
    struct Caso {
        const char* nome;
        std::function<void(Form1&)> prepara;
    };
    const Caso casi[] = {
        {"controparete_generica",
         [](Form1& f) {
             f.mnuCalcoloControplaccaggiScelta_Click(0);
             fixture::Form1Page(f).calculateBoardOnBase(QStringLiteral("50"));
         }},
        {"controsoffitto_generico",
         [](Form1& f) {
             f.mnuCalcoloControsoffittiScelta_Click(0);
             fixture::Form1Page(f).calculateBoardOnBase(QStringLiteral("200"));
         }},
        {"facciata_numeri_unici",
         [](Form1& f) {
             fixture::Form1Page(f).calculateFacadeOfSingleNumbers(
                 QStringLiteral("10,8"), QStringLiteral("50"), QStringLiteral("4"), QStringLiteral("30"));
         }},
    };
    struct Atteso {
        QString nome, word, excel, nota;
        QStringList bande; // texts of a band table or chart in this language
    };
    std::vector<Atteso> attesi;
    QStringList documenti;
    for (const QString& lingua : {QStringLiteral("Italiano"), QStringLiteral("English")}) {
        for (const Caso& c : casi) {
            const QString nome = QString::fromLatin1(c.nome) + QLatin1Char('_') + lingua.left(2).toLower();
            SCOPED_TRACE(nome.toStdString());
            apri(lingua);
            Form1& f = *form;
            c.prepara(f);
            ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
            ASSERT_FALSE(fixture::Form1Page(f).result().isEmpty());
            const auto& M = f.st.Messaggi;
            // Every band centre the table lists and the chart labels, the columns' captions.
            const QStringList bande{M(vorn::riga::kFrequenzaHz), M(vorn::riga::kRifDB),
                                    QStringLiteral("Ri [dB]"),   QStringLiteral("5000"),
                                    QStringLiteral("3150"),      QStringLiteral("4000")};
            const QStringList file = esporta(nome);
            const QString stampa = testoPdf(file[0]);
            ASSERT_FALSE(stampa.isEmpty());
            // The rating and the layers stay.
            EXPECT_TRUE(stampa.contains(QStringLiteral("Rw (C; Ctr) = "))) << stampa.toStdString();
            EXPECT_TRUE(stampa.contains(M(vorn::riga::kIndiceValutazione))) << stampa.toStdString();
            EXPECT_TRUE(stampa.contains(M(vorn::riga::kStratigrafia2))) << stampa.toStdString();
            for (const QString& t : bande)
                EXPECT_FALSE(stampa.contains(t))
                    << "print shows " << t.toStdString() << " in " << stampa.toStdString();

            auto wb = office::Workbook::open(file[2].toStdString());
            ASSERT_TRUE(wb);
            // No chart left to read the empty band columns.
            EXPECT_FALSE(wb->chartReferences(1, 1).has_value());
            for (const char* a : {"A36", "B36", "C36", "A37", "B40", "A56", "C56"}) {
                const auto v = wb->value(1, a);
                ASSERT_TRUE(v);
                EXPECT_EQ(v->kind, office::CellValue::Kind::Empty) << a << " " << v->text;
            }
            const auto nota = wb->value(1, "A57");
            ASSERT_TRUE(nota);
            EXPECT_EQ(QString::fromStdString(nota->text), M(vorn::riga::kSoloNumeroUnico));
            documenti << file[1] << file[2];
            attesi.push_back({nome, file[1], file[2], M(vorn::riga::kSoloNumeroUnico), bande});
        }
    }
    const QString pdfDir = out.filePath(QStringLiteral("pdf"));
    ASSERT_TRUE(inPdf(documenti, pdfDir));
    auto testoDi = [&](const QString& documento) {
        return testoPdf(pdfDir + QLatin1Char('/') + QFileInfo(documento).completeBaseName() +
                        QStringLiteral(".pdf"));
    };
    for (const Atteso& a : attesi) {
        SCOPED_TRACE(a.nome.toStdString());
        const QString word = testoDi(a.word);
        ASSERT_FALSE(word.isEmpty());
        EXPECT_TRUE(word.contains(QStringLiteral(") dB"))) << word.toStdString();
        for (const QString& t :
             a.bande + QStringList{QStringLiteral("terzo d'ottava"), QStringLiteral("third-octave"),
                                   QStringLiteral("third octave")})
            EXPECT_FALSE(word.contains(t))
                << "Word shows " << t.toStdString() << " in " << word.toStdString();
        const QString excel = testoDi(a.excel);
        ASSERT_FALSE(excel.isEmpty());
        EXPECT_FALSE(a.nota.isEmpty());
        EXPECT_TRUE(excel.contains(a.nota)) << excel.toStdString();
        for (const QString& t : a.bande + QStringList{QStringLiteral("[Hz]"), QStringLiteral("Curva di rif"),
                                                      QStringLiteral("Ref. curve")})
            EXPECT_FALSE(excel.contains(t))
                << "workbook shows " << t.toStdString() << " in " << excel.toStdString();
    }
    fotografaPagine(pdfDir, out.path(), QStringLiteral("vorn_numero_unico_"));
}
