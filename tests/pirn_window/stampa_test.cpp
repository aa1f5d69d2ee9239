// The print and preview commands of the main window: the preview window
// and its pages, printing to a PDF, the printer dialog's cancel, the refusal
// of a facade without depth, and a print that leaves the project as it was.

#include "pirn/print/stampa.h"
#include "pirn/window/torbin.h"
#include "platform/ui/controlli.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/scroll.h"
#include "platform/ui/twips.h"
#include "righe/pirn.h"
#include "tests/pirn_engine/fixtures.h"
#include "tests/pirn_print/poppler.h"
#include "tests/pirn_window/app.h"
#include "tests/pirn_window/cartelle.h"
#include "tests/pirn_window/pagina_anteprima.h"
#include "tests/support/fake_torbin_services.h"
#include "tests/support/usability.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QPrinter>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::window;

namespace {

// Runs the real main window against fake services, with the printer dialog replaced by a callback
// that sends the job to a PDF in a temporary folder. A test reads the result from three places:
// the message requests, the preview window in form4 and the pages of that PDF.
class Stampa : public ::testing::Test {
protected:
    void SetUp() override {
        app();
        // The default locale is global to the process, so it is set before the window is built and
        // put back to C in TearDown; otherwise later tests would format numbers the Italian way.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        // Fills in fake, which is null until here, so the handlers below can only be installed
        // after this call.
        w = makeTorbin(fake);
        fake->onProjectFile = [this](bool) {
            return QDir(cartelle.dati()).filePath(QStringLiteral("progetto.pirn"));
        };
        fake->onArrangement = [] { return 0; };
        w->Form_Load();
        w->resize(w->sizeHint());
        pdf = dir.filePath(QStringLiteral("relazione.pdf"));
        // Stands in for the printer dialog: it counts the call, points the printer at pdf and
        // returns false when annulla is set. The file name is set even on a cancel, so a job that
        // ran anyway would leave a file for the test to find.
        fake->onPrinter = [this](QPrinter& p) {
            ++dialoghi;
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setPageSize(QPageSize(QPageSize::A4));
            p.setOutputFileName(pdf);
            return !annulla;
        };
    }
    void TearDown() override {
        // The window goes first, while the locale, the temporary folder and the members captured
        // by the handlers still exist.
        w.reset();
        QLocale::setDefault(QLocale::c());
    }
    // Loads the two-room project and redraws. It replaces the whole state, so changes to single
    // fields must come after this call, while a mode chosen earlier on the toolbar survives.
    void esempio() {
        // The fixture brings its own mode; without saving this one, a test that pressed the facade
        // button first would end up in the fixture's mode.
        const Modo modo = w->stato().ModoCalcolo;
        w->documento().st = fixtures::dueAmbienti();
        w->documento().st.ModoCalcolo = modo;
        w->documento().st.ProgettoSalvato = true;
        // A depth above 0 is needed for the facade report to be accepted.
        w->documento().st.ProfonditaAmbiente = 5;
        w->Disegno(0, 0);
    }
    // Shows the widget and lets pending events run, so that layout is done before the grab. The
    // picture goes to a screenshots folder beside SUITE_BIN_DIR, and a failed save fails the test.
    void screenshot(QWidget* f, const QString& nome) {
        f->show();
        QApplication::processEvents();
        const QString cartella = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
        QDir().mkpath(cartella);
        EXPECT_TRUE(f->grab().save(QDir(cartella).filePath(nome)));
    }

    Cartelle cartelle;
    FakeTorbinServices* fake = nullptr;
    std::unique_ptr<TORBIN> w;
    QTemporaryDir dir;
    QString pdf;
    int dialoghi = 0;
    bool annulla = false;
};

TEST_F(Stampa, PreviewShowsPageOneThenPageTwo) {
    esempio();
    ui::ScopedMsgResponder r;
    w->comando(QStringLiteral("Anteprima_stampa"))->trigger();
    EXPECT_TRUE(r.requests().empty());
    ASSERT_TRUE(w->form4);
    pirn::print::Form4& f = *w->form4;
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), "ZUMAROpro - Anteprima di stampa");
    PaginaAnteprima p(f);
    EXPECT_EQ(p.ultimaPagina(), 2);
    EXPECT_EQ(p.numeroPagina(), "1");
    EXPECT_EQ(ui::controlloDi<QLabel>(f, QStringLiteral("Label1"))->text(), "pag.");
    const QImage pagina1 = p.pagina();
    screenshot(&f, QStringLiteral("pirn_anteprima_pag1.png"));
    p.vaiAPagina(2);
    EXPECT_EQ(p.numeroPagina(), "2");
    EXPECT_NE(p.pagina(), pagina1);
    screenshot(&f, QStringLiteral("pirn_anteprima_pag2.png"));
    p.vaiAPagina(1);
    // Going back must redraw page 1 pixel for pixel, so nothing of page 2 may linger.
    EXPECT_EQ(p.pagina(), pagina1);
    // The toolbar button redraws the same window.
    w->Toolbar1_ButtonClick(BtnAnteprima);
    // Comparing addresses shows that the window was reused and not replaced by a second one.
    EXPECT_EQ(w->form4.data(), &f);
    // A mode switch closes it.
    w->Toolbar1_ButtonClick(BtnCalpestio);
    QApplication::processEvents();
    EXPECT_FALSE(w->form4);
}

// Fault mended: Esc left the preview open. It closes it, pressed on the page.
TEST_F(Stampa, EscClosesThePreview) {
    esempio();
    ui::ScopedMsgResponder r;
    w->comando(QStringLiteral("Anteprima_stampa"))->trigger();
    ASSERT_TRUE(w->form4);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key goes straight to the page area rather than to the form, so the test covers Esc with
    // the page as its target.
    QApplication::sendEvent(
        ui::controlloDi<pirn::print::AreaAnteprima>(*w->form4, QStringLiteral("Picture1")), &esc);
    // processEvents alone does not carry out deleteLater requests, so they are flushed by hand;
    // the check below accepts a window that is either deleted or hidden.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
    EXPECT_FALSE(w->form4 && w->form4->isVisible());
}

// Fault mended: the preview opened at its design size (377 x 554 on a 1600 x 1000 screen), its
// page too small to read. On a small and a large screen it opens whole, its page most of the
// screen's height.
TEST_F(Stampa, PreviewOpensWholeWithAReadablePage) {
    esempio();
    ui::ScopedMsgResponder r;
    w->comando(QStringLiteral("Anteprima_stampa"))->trigger();
    ASSERT_TRUE(w->form4);
    pirn::print::Form4& f = *w->form4;
    for (const QSize schermo : {QSize(1024, 768), QSize(1600, 1000)}) {
        usability::expectOpensWholeOn(
            &f, schermo,
            QStringLiteral("pirn_anteprima_%1x%2.png").arg(schermo.width()).arg(schermo.height()));
        QApplication::processEvents();
        PaginaAnteprima p(f);
        EXPECT_LE(p.altezzaPagina(), p.altezzaVista());
        // With the check above, this bounds the page on both sides: it fits the view without
        // scrolling, yet is at least 614 high on the 768 screen and 800 on the 1000 one.
        EXPECT_GE(p.altezzaPagina(), schermo.height() * 4 / 5) << schermo.height();
    }
}

TEST_F(Stampa, PreviewPageFollowsTheWindowAndZooms) {
    esempio();
    ui::ScopedMsgResponder r;
    w->comando(QStringLiteral("Anteprima_stampa"))->trigger();
    ASSERT_TRUE(w->form4);
    pirn::print::Form4& f = *w->form4;
    QApplication::processEvents();
    // Opens at its content's size on the screen, the whole page in view.
    EXPECT_EQ(f.size(), ui::openingSize(&f, f.screen()->availableGeometry().size()));
    PaginaAnteprima p(f);
    EXPECT_EQ(p.adattamento(), ui::PageView::Fit::Page);
    const double apertura = p.zoom();
    EXPECT_LE(p.altezzaPagina(), p.altezzaVista());
    // Larger window, larger page.
    f.resize(f.size() * 2);
    QApplication::processEvents();
    // Doubling the window need not double the zoom exactly, so 1.8 times is enough: from 0.5 it
    // must pass 0.9.
    EXPECT_GT(p.zoom(), apertura * 1.8);
    screenshot(&f, QStringLiteral("pirn_anteprima_grande.png"));
    p.adattaLarghezza();
    EXPECT_EQ(p.adattamento(), ui::PageView::Fit::Width);
    // A manual zoom step must leave the fitting modes.
    p.riduci();
    EXPECT_EQ(p.adattamento(), ui::PageView::Fit::Free);
    // The page number still turns the page.
    const QImage pagina1 = p.pagina();
    p.vaiAPagina(2);
    EXPECT_NE(p.pagina(), pagina1);
}

TEST_F(Stampa, PrintWritesBothPagesAndCancelPrintsNothing) {
    esempio();
    for (const Modo modo : {Modo::Ambienti, Modo::Facciata, Modo::Calpestio}) {
        SCOPED_TRACE(TestoModo(modo));
        w->Toolbar1_ButtonClick(modo == Modo::Ambienti   ? BtnAmbienti
                                : modo == Modo::Facciata ? BtnFacciata
                                                         : BtnCalpestio);
        // Removes the previous mode's file, so the page count below can only come from this print.
        QFile::remove(pdf);
        ui::ScopedMsgResponder r;
        w->comando(QStringLiteral("Stampa"))->trigger();
        EXPECT_TRUE(r.requests().empty()) << (r.requests().empty() ? "" : r.requests()[0].text.toStdString());
        // The impact report's results fit under its data: one page.
        EXPECT_EQ(PaginePdf(pdf), modo == Modo::Calpestio ? 1 : 2);
        // Page 1 with the window's own views, kept for a look.
        const QString cartella = qEnvironmentVariable("SUITE_BIN_DIR") + QStringLiteral("/../screenshots");
        QDir().mkpath(cartella);
        // Renders only page 1 at 70 dpi, about 579 by 819 pixels for A4. The exit code is not
        // checked, so the picture is an extra and does not decide the test.
        QProcess::execute(
            QStringLiteral("pdftoppm"),
            {QStringLiteral("-png"), QStringLiteral("-r"), QStringLiteral("70"), QStringLiteral("-f"),
             QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), pdf,
             QDir(cartella).filePath(QStringLiteral("pirn_stampa_") + QLatin1String(TestoModo(modo)))});
    }
    // The loop left a PDF behind; it must go before the cancelled print, or the final check would
    // find it.
    QFile::remove(pdf);
    annulla = true;
    ui::ScopedMsgResponder r;
    // The prints above have already raised the counter, so the cancel is measured against its
    // present value.
    const int prima = dialoghi;
    w->Toolbar1_ButtonClick(BtnStampa);
    EXPECT_EQ(dialoghi, prima + 1);
    EXPECT_TRUE(r.requests().empty());
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(Stampa, FailedPrintShowsMessage247) {
    esempio();
    // The printer's target folder does not exist: the job cannot be written.
    fake->onPrinter = [this](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(dir.filePath(QStringLiteral("manca/relazione.pdf")));
        return true;
    };
    ui::ScopedMsgResponder r;
    w->Toolbar1_ButtonClick(BtnStampa);
    ASSERT_EQ(r.requests().size(), 1u);
    // Only the start is compared, which leaves room for further detail after the table's text.
    EXPECT_TRUE(r.requests()[0].text.startsWith(w->Messaggi(pirn::riga::kErroreDuranteStampa)))
        << r.requests()[0].text.toStdString();
    EXPECT_EQ(w->Messaggi(pirn::riga::kErroreDuranteStampa), "Errore durante la stampa.");
    EXPECT_EQ(r.requests()[0].icon, ui::MsgIcon::Critical);
    EXPECT_EQ(r.requests()[0].title, "ZUMAROpro");
}

TEST_F(Stampa, FacadeWithoutDepthIsRefusedWithItsReason) {
    // The mode is chosen before esempio, which keeps it; the depth is zeroed after, because
    // esempio sets it to 5.
    w->Toolbar1_ButtonClick(BtnFacciata);
    esempio();
    w->documento().st.ProfonditaAmbiente = 0;
    for (int comando : {BtnStampa, BtnAnteprima}) {
        // A fresh responder for each command, so each must raise exactly one message of its own.
        ui::ScopedMsgResponder r;
        w->Toolbar1_ButtonClick(comando);
        ASSERT_EQ(r.requests().size(), 1u);
        EXPECT_EQ(
            r.requests()[0].text,
            "Relazione di facciata non stampata: la profondità dell'ambiente ricevente è 0 m e deve essere "
            "maggiore di 0.");
        EXPECT_EQ(r.requests()[0].icon, ui::MsgIcon::Exclamation);
    }
    // The refusal comes before the printer dialog, which is never opened.
    EXPECT_EQ(dialoghi, 0);
    EXPECT_FALSE(w->form4);
    EXPECT_FALSE(QFile::exists(pdf));
}

// Printing and previewing keep the element labels of the project as they were.
TEST_F(Stampa, PrintingLeavesTheProjectFileAsItWas) {
    w->Toolbar1_ButtonClick(BtnFacciata);
    esempio();
    const QString prima = dir.filePath(QStringLiteral("prima.pirn")),
                  dopo = dir.filePath(QStringLiteral("dopo.pirn"));
    ASSERT_TRUE(w->SalvaProgettoConNome(prima));
    // A copy, not a reference, so later changes to the window's state cannot reach it.
    const auto etichette = w->stato().Elementi;
    ui::ScopedMsgResponder r;
    w->Toolbar1_ButtonClick(BtnAnteprima);
    // Turning to page 2 makes the preview draw both pages before the labels are compared.
    PaginaAnteprima(*w->form4).vaiAPagina(2);
    w->Toolbar1_ButtonClick(BtnStampa);
    EXPECT_TRUE(r.requests().empty());
    EXPECT_EQ(w->stato().Elementi, etichette);
    // Pins one label to its literal value, since the comparison above would also pass if the
    // labels had been wrong before the copy was taken.
    EXPECT_EQ(w->stato().Elementi[1].Etichetta, "F1");
    ASSERT_TRUE(w->SalvaProgettoConNome(dopo));
    QFile a(prima), b(dopo);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // Compares the two saves byte by byte, which also catches changes outside the element labels.
    EXPECT_EQ(a.readAll(), b.readAll());
}

TEST_F(Stampa, FacadeWithManyOpeningsOffersAThirdPreviewPage) {
    w->Toolbar1_ButtonClick(BtnFacciata);
    esempio();
    // Set after esempio, which would overwrite it. Rows count from 1 and column 0 gets the name,
    // from "Finestra 1" to "Finestra 50".
    w->documento().st.NumeroAperture = 50;
    for (int i = 1; i <= 50; ++i)
        w->documento().st.TestiAperture[i][0] = "Finestra " + std::to_string(i);
    w->Toolbar1_ButtonClick(BtnAnteprima);
    ASSERT_TRUE(w->form4);
    PaginaAnteprima p(*w->form4);
    EXPECT_EQ(p.ultimaPagina(), 3);
    p.vaiAPagina(3);
    screenshot(w->form4, QStringLiteral("pirn_anteprima_facciata_pag3.png"));
    w->Toolbar1_ButtonClick(BtnStampa);
    // The printed report must have as many pages as the preview offers; the example without these
    // openings prints two in facade mode.
    EXPECT_EQ(PaginePdf(pdf), 3);
}

} // namespace
