// The print and preview commands of the element report: the preview window,
// the print dialog's cancel, a PDF of every element family read back by
// poppler, and the faults that must not print a half page or lose a file.

#include "controllo_per_nome.h"
#include "fixture.h"
#include "form1_page.h"
#include "righe/vorn.h"
#include "vorn/window/dialoghi/form12.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/finestra/form1.h"
#include "vorn/window/relazioni/form1_stampa.h"

#include "common/zumarocommonmodule.h"
#include "platform/ui/pageview.h"
#include "platform/ui/scroll.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

// Gives the tests a printer dialog they can steer. A test fills `pdf` before it triggers the
// print, since the stub reads the field when it is called and not when it is installed. In a fresh
// fixture `pdf` is empty, so a print without further setup is a cancelled one.
class PrintReport : public fixture::LoadedForm1 {
protected:
    void SetUp() override {
        fixture::LoadedForm1::SetUp();
        rispondiStampante();
    }
    // The print dialog answers with the PDF `pdf`, or cancels when it is empty.
    void rispondiStampante() {
        // The stub captures the fixture, not the form, so it stays usable when a test destroys
        // `form` and makes another on the same `services`. `dialoghi` goes up before the cancel
        // check, so a cancelled dialog counts too.
        services->onChoosePrinter = [this](QPrinter& p) {
            ++dialoghi;
            if (pdf.isEmpty())
                return false; // cancelled
            // Format and paper are fixed here so that the outcome does not hang on the machine's
            // printers or default paper: the tests read the page back as a PDF, and where a long
            // list stops depends on the sheet's height.
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf);
            p.setPageSize(QPageSize(QPageSize::A4));
            return true;
        };
    }
    void TearDown() override {
        // form12 looks the preview up through the form, so this has to run before the base class
        // tears down. A plain delete, unlike deleteLater, leaves nothing pending for a later event
        // loop.
        if (Form12* w = form12(*form))
            delete w;
        fixture::LoadedForm1::TearDown();
    }
    // Leaves the window with a current result, which the print commands insist on: row 0 of leaf 1
    // gets 200 mm of Calcestruzzo and button 11 calculates it. The assertion at the end returns
    // from this helper alone; the calling test goes on after a failure here.
    void singleWall() {
        form->TIPO_PARETE_SINGOLA_Click(0);
        layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
        form->Toolbar1_ButtonClick(11);
        ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    }
    // The text poppler reads from a PDF.
    static QString pdfText(const QString& file) {
        // The `-` sends the text to standard output, so no text file is left beside the PDF. A
        // tool that does not start, runs past 60 seconds or exits with an error gives a null
        // string, which fails the callers' checks on the text.
        QProcess p;
        p.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
        if (!p.waitForFinished(60000) || p.exitCode() != 0)
            return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
    // The PDF's first page as PNG beside the window screenshots, to be looked at.
    static void pdfPicture(const QString& file, const QString& name) {
        const QString dir = qEnvironmentVariable("VORN_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // QFile::copy refuses to overwrite, so the copy from an earlier run is removed first;
        // otherwise the old page would stay there unnoticed.
        QFile::remove(QDir(dir).filePath(name + QStringLiteral(".pdf")));
        QFile::copy(file, QDir(dir).filePath(name + QStringLiteral(".pdf")));
        // With -singlefile pdftoppm adds no page number to the name, just the .png ending. At 80
        // dots per inch an A4 sheet of 210 x 297 mm comes out at about 661 x 935 pixels.
        QProcess::execute(QStringLiteral("pdftoppm"),
                          {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("80"),
                           QStringLiteral("-singlefile"), file, QDir(dir).filePath(name)});
    }
    QString m(int n) const { return form->st.Messaggi(n); }

    QTemporaryDir out;
    QString pdf;
    int dialoghi = 0;
};

// Counts the pixels darker than mid grey, a rough measure of how much is drawn. qGray weighs red,
// green and blue as 11, 16 and 5 parts of 32: pure red gives 255 * 11 / 32 = 87 and counts, yellow
// gives 215 and does not. A blank white page or a null image gives 0.
int inkedPixels(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}

} // namespace

TEST_F(PrintReport, PreviewShowsThePageAndRedrawsItOnAClearedBox) {
    singleWall();
    form->menu.at(QStringLiteral("Anteprima_stampa"))->trigger();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    Form12* w = form12(*form);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("ZUMAROpro - Anteprima stampa"));
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    // It opens at its content's size on the screen (a page as tall as an A4 sheet, as far
    // as there is room), under the zoom buttons, holding the whole page.
    QCoreApplication::processEvents();
    const auto* foglio = fixture::controlloDi<ui::PageView>(*w, "Picture1");
    EXPECT_EQ(w->size(), ui::openingSize(w, w->screen()->availableGeometry().size()));
    EXPECT_LE(foglio->shownSize().height(), foglio->viewport()->height());
    EXPECT_EQ(foglio->fit(), ui::PageView::Fit::Page);
    const QImage primo = w->pagina();
    ASSERT_FALSE(primo.isNull());
    // A non-null image may still be blank; the count of dark pixels shows that something is really
    // drawn on it.
    EXPECT_GT(inkedPixels(primo), 2000);
    fixture::screenshot(w, QStringLiteral("vorn_anteprima_stampa.png"));

    // The toolbar's button redraws the page anew in the same window, from the window's state now.
    form->st.InfoProgetto[1][1] = QStringLiteral("Cliente di prova");
    form->barra()[5]->trigger();
    EXPECT_EQ(form12(*form), w);
    // QImage compares by content, and `primo` was taken before the client's name was set, so a
    // difference means the page was drawn again.
    EXPECT_NE(w->pagina(), primo);
    EXPECT_TRUE(boxes.isEmpty());

    // Closing unloads it; the next preview makes a new one.
    w->close();
    // The closed window goes through a deferred delete, which an ordinary processEvents call may
    // leave waiting. Sending those events by hand makes it happen now; from here on `w` dangles,
    // so the window is looked up again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(form12(*form), nullptr);
    form->barra()[5]->trigger();
    ASSERT_NE(form12(*form), nullptr);
    EXPECT_TRUE(form12(*form)->isVisible());
}

// The preview's title is in the language of the program, as every other window's.
TEST_F(PrintReport, PreviewTitleFollowsTheLanguage) {
    for (const auto& [lingua, titolo] : {std::pair{"Italiano", "ZUMAROpro - Anteprima stampa"},
                                         std::pair{"English", "ZUMAROpro - Print preview"}}) {
        SCOPED_TRACE(lingua);
        if (Form12* w = form12(*form))
            delete w;
        form.reset();
        // The order matters: messages first, then the module's memory cleared and pointed at the
        // folder, then a new form that loads them. Without the clearing the second round could
        // still show the texts of the first.
        ASSERT_TRUE(data->usaMessaggiSpediti(QString::fromLatin1(lingua)));
        ZumaroCommonModule::AzzeraMemoria();
        ZumaroCommonModule::ImpostaCartellaProgramma(data->programFolder());
        form = makeForm1(services);
        services->onProjectFile = [](bool) { return QString(); };
        form->Form_Load();
        boxes.clear();
        singleWall();
        form->menu.at(QStringLiteral("Anteprima_stampa"))->trigger();
        ASSERT_NE(form12(*form), nullptr);
        EXPECT_EQ(form12(*form)->windowTitle().toStdString(), titolo);
        fixture::screenshot(form12(*form),
                            QStringLiteral("vorn_anteprima_stampa_") + QString::fromLatin1(lingua));
    }
    // The next test starts from the fixture's own messages.
    ZumaroCommonModule::AzzeraMemoria();
}

TEST_F(PrintReport, PreviewAfterABoxIsEmptiedRefusesTheResultNoLongerShown) {
    singleWall();
    // The emptied thickness puts the result out of date: no page is drawn from it.
    fixture::Form1Page(*form).layerThicknessBox(1, 0)->setText(QString());
    // Button 5 is the preview. The refusal has to come before a window is made, hence exactly one
    // box and no Form12.
    form->barra()[5]->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], form->st.Messaggi(vorn::riga::kNessunRisultato));
    EXPECT_EQ(form12(*form), nullptr);
}

TEST_F(PrintReport, CancelledPrintDialogPrintsNothingAndSaysNothing) {
    singleWall();
    form->menu.at(QStringLiteral("stampa"))->trigger();
    // Shows that the command got as far as the dialog; without this the empty folder below would
    // prove nothing.
    EXPECT_EQ(dialoghi, 1);
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_TRUE(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

TEST_F(PrintReport, AFailedPrintSendsNoHalfPageAndKeepsTheOldFile) {
    singleWall();
    pdf = out.filePath(QStringLiteral("relazione.pdf"));
    {
        // The inner block closes the file, so the text is on disk before the print. It is no PDF,
        // so a page written over it would show.
        QFile f(pdf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("stampa precedente");
    }
    fixture::Form1Page(*form).layerThicknessBox(1, 0)->setText(QString());
    form->barra()[6]->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], form->st.Messaggi(vorn::riga::kNessunRisultato));
    QFile f(pdf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "stampa precedente");
    // The exact listing also catches a temporary or partial file left next to the old one.
    EXPECT_EQ(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("relazione.pdf")});

    // A file that cannot be written is a print failure too.
    boxes.clear();
    // A current result is needed again, so that the failure below comes from the path and not from
    // a missing result.
    fixture::Form1Page(*form).layerThicknessBox(1, 0)->setText(QStringLiteral("200"));
    form->Toolbar1_ButtonClick(11);
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    pdf = out.filePath(QStringLiteral("nessuna/cartella/relazione.pdf"));
    form->barra()[6]->trigger();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(m(vorn::riga::kErroreStampa)));
}

TEST_F(PrintReport, EveryFamilyPrintsItsPageToPdf) {
    // The page writes in the language of its messages (Italian here), never the system's.
    const QString dp = QStringLiteral(",");
    struct Famiglia {
        const char* nome;
        std::function<void(Form1&)> prepara;
        QStringList testi; // read back from the PDF
    };
    const QString S = m(vorn::riga::kSpessore);
    // The texts are built while the fixture's first form is alive and are held by value, since the
    // loop below replaces that form. For the single wall the expected 460 kg/m² is 0.2 m of a
    // concrete of 2300 kg/m³.
    const std::vector<Famiglia> famiglie{
        {"singola",
         [&](Form1&) { singleWall(); },
         {m(vorn::riga::kPotereFonoisolante4), m(vorn::riga::kRelazioneCalcolo),
          m(vorn::riga::kCaratteristicheDellElemento), m(vorn::riga::kIndiceValutazione),
          QStringLiteral("Rw (C; Ctr) = "), m(vorn::riga::kStratigrafia2), m(vorn::riga::kParete),
          QStringLiteral("1: Calcestruzzo. ") + S + QStringLiteral(" 200,0mm X 1"),
          QStringLiteral("m'= 460") + dp + QStringLiteral("0 kg/m²")}},
        {"doppia",
         [&](Form1& f) {
             f.TIPO_PARETE_DOPPIA_Click(0);
             // Typed with a point, expected on the page with a comma: 12.5 has to read 12,5mm.
             layer(1, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
             layer(2, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
             f.Toolbar1_ButtonClick(11);
         },
         {m(vorn::riga::kParete) + QStringLiteral(" 1"), m(vorn::riga::kParete) + QStringLiteral(" 2"),
          m(vorn::riga::kIntercapedine),
          QStringLiteral("1: Cartongesso. ") + S + QStringLiteral(" 12") + dp + QStringLiteral("5mm X 1")}},
        {"sea",
         [&](Form1& f) {
             f.TIPO_PARETE_SEA_Click(1);
             for (auto* c : {f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA1(0)")),
                             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(0)"))})
                 c->setListIndex(c->findText(QStringLiteral("Cartongesso")));
             f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA1(0)"))
                 ->setText(QStringLiteral("12.5"));
             f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA2(0)"))
                 ->setText(QStringLiteral("12.5"));
             f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("50"));
             f.Toolbar1_ButtonClick(11);
         },
         {m(vorn::riga::kParete) + QStringLiteral(" 2"), m(vorn::riga::kIntercapedine),
          m(vorn::riga::kIntercapedineAria) + QStringLiteral(" ") + S + QStringLiteral(" 50,0mm")}},
        {"calpestio",
         [&](Form1& f) {
             f.cal_solaio_new_Click(3);
             layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("250"));
             fixture::Form1Page(f).layerRowCountBox(3)->setListIndex(0);
             f.Toolbar1_ButtonClick(11);
         },
         {m(vorn::riga::kLivelloRumoreCalpestio), m(vorn::riga::kIndiceValutazioneCalpestio),
          QStringLiteral("Ln,w (Ci) = 86 ("), QStringLiteral("Lni [dB]"), m(vorn::riga::kSolaioBase),
          m(vorn::riga::kPavimentoGalleggiante), m(vorn::riga::kStratiResilienti)}},
        {"facciata",
         [&](Form1& f) {
             fixture::Form1Page(f).calculateFacadeOfSingleNumbers(QStringLiteral("10"), QStringLiteral("50"),
                                                                  QStringLiteral("2"), QStringLiteral("30"));
         },
         {m(vorn::riga::kPareteComposta3), m(vorn::riga::kParteOpaca), QStringLiteral("Rw (dB)")}},
        {"controparete",
         [&](Form1& f) {
             f.mnuCalcoloControplaccaggiScelta_Click(0);
             fixture::Form1Page(f).calculateBoardOnBase(QStringLiteral("50"));
         },
         {m(vorn::riga::kPotereFonoisolante4), m(vorn::riga::kControparete4),
          m(vorn::riga::kIndiceValutazione), m(vorn::riga::kPareteBase),
          QStringLiteral("2: ") + m(vorn::riga::kIntercapedineAria) + QStringLiteral(" ") + S +
              QStringLiteral(" 50,0mm"),
          QStringLiteral("3: Cartongesso. ") + S + QStringLiteral(" 12") + dp + QStringLiteral("5mm")}},
        {"controsoffitto",
         [&](Form1& f) {
             f.mnuCalcoloControsoffittiScelta_Click(1);
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(0)"))
                 ->setListIndex(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(0)"))
                                    ->findText(QStringLiteral("Cartongesso")));
             f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA2(0)"))
                 ->setText(QStringLiteral("12.5"));
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setCurrentIndex(0);
             f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("100"));
             // Not calculated: the page as if it were.
             f.documentoElemento.risultati().RisultatoCorrente = true;
         },
         {m(vorn::riga::kControsoffitto4), m(vorn::riga::kSolaioBase),
          QStringLiteral("2: ") + m(vorn::riga::kIntercapedineAria) + QStringLiteral(" ") + S +
              QStringLiteral(" 100,0mm")}},
    };
    for (const auto& fam : famiglie) {
        SCOPED_TRACE(fam.nome);
        // The old form goes before the new one is made, so the two do not exist together and no
        // input of the previous family remains.
        form.reset();
        form = makeForm1(services);
        rispondiStampante();
        form->Form_Load();
        boxes.clear();
        fam.prepara(*form);
        // Messages raised while preparing are dropped here, so the check after the print sees just
        // those of the print itself.
        boxes.clear();
        pdf = out.filePath(QString::fromLatin1(fam.nome) + QStringLiteral(".pdf"));
        form->barra()[6]->trigger();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        const QString testo = pdfText(pdf);
        ASSERT_FALSE(testo.isEmpty());
        for (const QString& t : fam.testi)
            EXPECT_TRUE(testo.contains(t)) << t.toStdString();
        pdfPicture(pdf, QStringLiteral("vorn_stampa_") + QString::fromLatin1(fam.nome));
    }
}

TEST_F(PrintReport, ALongListStopsAtThePageBorderWithItsMark) {
    Form1& f = *form;
    f.TIPO_PARETE_DOPPIA_Click(0);
    // Two leaves of ten layers and seven cavity rows make 27 entries, meant to be more than one
    // sheet can list.
    for (int leaf : {1, 2}) {
        ui::LegacyCombo* righe = fixture::Form1Page(f).layerRowCountBox(leaf);
        righe->setListIndex(righe->findText(QStringLiteral("10")));
        for (int i = 0; i < 10; ++i)
            layer(leaf, i, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
    }
    fixture::Form1Page page(f);
    page.pickCavityKind(2);
    page.typeCavityRowCount(QStringLiteral("7"));
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(page.pickCavityMaterial(i, QStringLiteral("Lana di roccia"))) << i;
    page.typeCavityDepth(QStringLiteral("300"));
    // Not calculated: the page as if it were.
    f.documentoElemento.risultati().RisultatoCorrente = true;
    boxes.clear();
    pdf = out.filePath(QStringLiteral("lunga.pdf"));
    form->barra()[6]->trigger();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    const QString testo = pdfText(pdf);
    EXPECT_TRUE(testo.contains(m(vorn::riga::kElencoInterrotto))) << testo.toStdString();
    // At least one leaf was listed down to its tenth row, so the mark comes after real rows and
    // does not stand in for the list.
    EXPECT_TRUE(testo.contains(QStringLiteral("10: Cartongesso.")));
    pdfPicture(pdf, QStringLiteral("vorn_stampa_elenco_lungo"));
}
