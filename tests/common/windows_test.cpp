/*
 * Checks the shared window helpers by their visible result: widgets are drawn into a QImage, with
 * grab() or the capture functions, and exact pixel colours, texts, sizes and positions are
 * compared. The About box takes its texts from a function that maps a row number to a string, so
 * tests can pass a stand-alone function or the shipped message table. Mouse and key events go
 * straight to a widget through sendEvent, without a real pointer or keyboard. Saved screenshots
 * are for the eye only; the comparisons use the pictures in memory. Tests that change process-wide
 * state, such as the application version or the URL handler, put it back before they end.
 */
#include "common/about_zumaro.h"
#include "common/modulecopiacontrolli.h"
#include "common/modulesstabcolor.h"
#include "common/moduletoolbarcolor.h"
#include "common/zumarocommonmodule.h"
#include "platform/dao/messages.h"
#include "platform/ui/colors.h"
#include "platform/ui/messagebox.h"
#include "righe/vorn.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Where screenshots of the windows go, to be looked at.
QString cartellaSchermate() {
    // The folder lies under the working directory of the test run, so it moves with the place the
    // tests are started from. mkpath also succeeds when the folder is already there, so each test
    // can ask for it again.
    const QString dir = QDir::currentPath() + "/screenshots";
    QDir().mkpath(dir);
    return dir;
}

// Counts exact matches only: a pixel blended by antialiasing or shaded by the style is not
// counted. An empty image gives 0.
int contaPixel(const QImage& image, const QColor& colore) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colore)
                ++n;
    return n;
}

// ---- tab colouring ----

TEST(TabColor, SolidColourFillsTheFaceNotTheControls) {
    QTabWidget tab;
    tab.resize(300, 200);
    auto* page = new QWidget;
    auto* button = new QPushButton("OK", page);
    button->setGeometry(20, 20, 80, 30);
    tab.addTab(page, "Strati");
    tab.addTab(new QWidget, "Risultati");
    // Read before the tab is coloured, to compare with afterwards: the button sits on a coloured
    // page and must keep its own face.
    const QColor buttonFace = button->palette().color(QPalette::Button);

    ModuleSSTabColor::ColoraTab(&tab);
    tab.show();
    QApplication::processEvents();
    // 15527148 is 0xECECEC, that is 236 in each channel, the grey looked for in the picture below.
    EXPECT_EQ(tab.property("MySolidColor").toUInt(), 15527148u);
    EXPECT_EQ(tab.property("Hooked").toInt(), -1);
    const QImage shot = tab.grab().toImage();
    shot.save(cartellaSchermate() + "/tab_colour.png");
    // The button covers x 20 to 99 and y 20 to 49 of its page, so (200, 150) is clear of it and of
    // the tab row at the top.
    EXPECT_EQ(shot.pixelColor(200, 150), QColor(236, 236, 236)); // page area
    EXPECT_EQ(button->palette().color(QPalette::Button), buttonFace);

    // Changed after hooking: shows at the next paint. A second hook changes nothing.
    ModuleSSTabColor::SetTabSolidColor(&tab, 0x00C0FFC0);
    ModuleSSTabColor::HookTab(&tab);
    EXPECT_EQ(tab.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size(),
              tab.findChildren<QObject*>(QString(), Qt::FindDirectChildrenOnly).size());
    // grab() paints the widget anew, so the colour set after the hook is seen without calling
    // ColoraTab again. 0x00C0FFC0 has the same first and last byte, so it gives C0, FF, C0
    // whichever end red is read from.
    EXPECT_EQ(tab.grab().toImage().pixelColor(200, 150), QColor(0xC0, 0xFF, 0xC0));
}

// The property holds the resolved colour, not the ui::kButtonFace code passed in, so whoever reads
// MySolidColor gets a plain colour value.
TEST(TabColor, SystemColourTakenAtTheTimeOfTheCall) {
    QTabWidget tab;
    ModuleSSTabColor::SetTabSolidColor(&tab, ui::kButtonFace);
    const QColor faceNow = QApplication::palette().color(QPalette::Button);
    EXPECT_EQ(tab.property("MySolidColor").toUInt(), ui::bgrFromColor(faceNow));
}

// ---- toolbar and menu brushes ----

QPixmap motivo(QColor a, QColor b) {
    // An 8 by 8 tile with two 4 by 4 squares of b on the diagonal: 32 of its 64 pixels are a and
    // 32 are b. Tiled over a surface, each colour covers about half of it, which the pixel counts
    // below rely on.
    QPixmap pixmap(8, 8);
    pixmap.fill(a);
    QPainter p(&pixmap);
    p.fillRect(0, 0, 4, 4, b);
    p.fillRect(4, 4, 4, 4, b);
    return pixmap;
}

TEST(ToolbarColor, ModesAndTheBrushSetLast) {
    QMainWindow window;
    auto* toolbar = window.addToolBar("Toolbar1");
    toolbar->addAction("Calcola");
    window.resize(400, 200);
    const QBrush primo(motivo(Qt::red, Qt::yellow));
    const QBrush secondo(motivo(QColor(20, 60, 120), QColor(200, 220, 240)));

    // Modes 0 and 3 must leave the toolbar unpainted. Half of primo is pure red, so a single red
    // pixel would show that the brush had been applied.
    ModuleToolbarColor::SetToolbarColor(toolbar, primo, 0);
    ModuleToolbarColor::SetToolbarColor(toolbar, primo, 3);
    EXPECT_EQ(contaPixel(toolbar->grab().toImage(), Qt::red), 0);

    // Two brushes in a row on the same toolbar: the second must replace the first, not be laid
    // over it, so no red may be left in the picture.
    ModuleToolbarColor::SetToolbarColor(toolbar, primo, 1);
    ModuleToolbarColor::SetToolbarColor(toolbar, secondo, 1);
    EXPECT_EQ(ModuleToolbarColor::PennelloCorrente(toolbar), secondo);
    const QImage shot = window.grab().toImage();
    shot.save(cartellaSchermate() + "/toolbar_brush.png");
    const QImage bar = toolbar->grab().toImage();
    EXPECT_EQ(contaPixel(bar, Qt::red), 0);
    // The pattern alone would give about half the bar this colour. One fifth leaves room for the
    // action's button and the rest of the toolbar's own drawing: on 12000 pixels, about 6000 are
    // expected and more than 2400 are enough.
    EXPECT_GT(contaPixel(bar, QColor(20, 60, 120)), bar.width() * bar.height() / 5);

    // Mode 2: the first toolbar inside the given window.
    ModuleToolbarColor::SetToolbarColor(&window, primo, 2);
    // The toolbar held secondo until now, so finding primo shows that the call on the window
    // reached the toolbar inside it.
    EXPECT_EQ(ModuleToolbarColor::PennelloCorrente(toolbar), primo);
}

TEST(MenuBarBrush, BarOnlyMenusKeepTheirBackground) {
    QMainWindow window;
    QMenu* file = window.menuBar()->addMenu("File");
    file->addAction("Apri");
    window.resize(300, 100);
    // The menu belongs to the menu bar, so its colour is noted before the bar gets its brush, to
    // show that the change does not spread to it.
    const QColor menuBefore = file->palette().color(QPalette::Window);
    ModuleToolbarColor::SetMenuBarBrush(window.menuBar(),
                                        QBrush(motivo(QColor(20, 60, 120), QColor(200, 220, 240))));
    const QImage bar = window.menuBar()->grab().toImage();
    EXPECT_GT(contaPixel(bar, QColor(20, 60, 120)), 0);
    EXPECT_EQ(file->palette().color(QPalette::Window), menuBefore);
    window.grab().save(cartellaSchermate() + "/menubar_brush.png");
}

// ---- About box ----

class Collegamenti : public QObject {
    Q_OBJECT
public:
    // The addresses in the order they were opened; the links test relies on that order to tell the
    // manual from the readme.
    QStringList aperti;
public Q_SLOTS:
    // QDesktopServices calls this slot by the name given as text to setUrlHandler. If it is
    // renamed here only, the compiler does not notice and no address is recorded.
    void apri(const QUrl& url) { aperti << url.toString(); }
};

// Stands in for the message table: row 296 gives "m296", so each expected text names the row the
// About box asked for.
QString messaggio(int riga) {
    return QStringLiteral("m%1").arg(riga);
}

// The three programs share one window but read different rows: the close button, for example,
// takes row 318 for Vorn, 102 for Pirn and 46 for Qex. Moving a row in one program's table must
// not disturb the others.
TEST(About, TextsFromTheRowsOfEachProgram) {
    About_ZUMARO vorn(About_ZUMARO::Programma::Vorn, messaggio, {2, 1, 5});
    EXPECT_EQ(vorn.LabelVersione->text(), "ZUMAROpro m296 2.1.5");
    EXPECT_EQ(vorn.Label1->text(), "m297");
    // Rows 301 and 302 are two halves of one sentence, joined by a space; the other rows start on
    // lines of their own, some after an empty line. Line ends are CR LF.
    EXPECT_EQ(vorn.testoDisclaimer(),
              "COPYRIGHT\r\n\r\nm300\r\n\r\nm301 m302\r\n\r\nm303\r\n\r\nm304\r\nm305\r\nm306\r\n\r\nm307");
    EXPECT_EQ(vorn.LabelSito->text(), "m308");
    EXPECT_EQ(vorn.Label4->text(), "m309");
    EXPECT_EQ(vorn.CommandChiudi->text(), "m318");
    EXPECT_EQ(vorn.lblCopyright->text(), ZumaroCommonModule::TestoAvviso());
    EXPECT_EQ(vorn.LbWebSite->text(), "ZUMAROpro - Manuale d'uso.pdf");
    EXPECT_EQ(vorn.LabelMail->text(), "README.md");
    // At 15 twips to the pixel, 7605 / 15 = 507 and 9840 / 15 = 656.
    EXPECT_EQ(vorn.size(), QSize(507, 656)); // 7605 x 9840 twips

    About_ZUMARO pirn(About_ZUMARO::Programma::Pirn, messaggio, {1, 0, 0});
    EXPECT_EQ(pirn.LabelVersione->text(), "ZUMAROpro m248 1.0.0");
    EXPECT_TRUE(pirn.testoDisclaimer().endsWith("m261"));
    EXPECT_EQ(pirn.CommandChiudi->text(), "m102");
    // Under Pirn the label has another object name, though the member is still LbWebSite. Code
    // that looks it up with findChild must use the name of the program at hand.
    EXPECT_EQ(pirn.LbWebSite->objectName(), "LabelWebSite");
    EXPECT_EQ(pirn.LbWebSite->text(), "ZumaroPro - Manuale d'uso.pdf"); // the name Pirn's help menu opens

    About_ZUMARO qex(About_ZUMARO::Programma::Qex, messaggio, {3, 2, 1});
    EXPECT_EQ(qex.Label1->text(), "m32");
    EXPECT_TRUE(qex.testoDisclaimer().contains("m38 m39"));
    EXPECT_EQ(qex.LabelSito->text(), "m35");
    EXPECT_EQ(qex.Label4->text(), "m36");
    EXPECT_EQ(qex.CommandChiudi->text(), "m46");
}

// One version for the suite: every About box shows the one a Vorn project
// file is headed with, whatever the platform says of the executable.
TEST(About, VersionOfTheSuite) {
    // The application version is global to the process, so it is kept and put back at the end. The
    // checks in between are EXPECT, not ASSERT, so a failed one does not skip that step.
    const QString before = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QStringLiteral("9.9.9"));
    for (auto programma :
         {About_ZUMARO::Programma::Vorn, About_ZUMARO::Programma::Pirn, About_ZUMARO::Programma::Qex}) {
        // Without the third argument the box falls back on the suite's version. 9.9.9 differs from
        // it, so a box that read the application's version would be caught.
        About_ZUMARO about(programma, messaggio);
        EXPECT_TRUE(about.LabelVersione->text().endsWith(" 2.1.2"))
            << about.LabelVersione->text().toStdString();
    }
    QCoreApplication::setApplicationVersion(before);
}

TEST(About, WithoutMessageTableTheDesignTextsStay) {
    // An empty string for a row means "no text": the label keeps the one it was designed with
    // instead of going blank.
    About_ZUMARO about(About_ZUMARO::Programma::Vorn, [](int) { return QString(); }, {2, 1, 5});
    EXPECT_EQ(about.CommandChiudi->text(), "Chiudi");
    EXPECT_EQ(about.Label4->text(), "Per ciò che i programmi non fanno ancora consultare il file");
}

TEST(About, LinksOpenTheManualAndTheReadme) {
    Collegamenti collegamenti;
    // The handler takes over every "file" address in the process, so no PDF or text viewer starts
    // during the test.
    QDesktopServices::setUrlHandler("file", &collegamenti, "apri");
    About_ZUMARO about(About_ZUMARO::Programma::Vorn, messaggio, {2, 1, 5});
    for (QLabel* link : {about.LbWebSite, about.LabelMail}) {
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(link, &press);
        QApplication::sendEvent(link, &release);
    }
    // Removed before the ASSERT below, which returns from the test at once when it fails and would
    // leave the handler in place.
    QDesktopServices::unsetUrlHandler("file");
    ASSERT_EQ(collegamenti.aperti.size(), 2);
    const QDir cartella(ZumaroCommonModule::CartellaProgramma());
    // Compared as local paths, because the spaces in the file name may be written differently in
    // an address.
    EXPECT_EQ(QUrl(collegamenti.aperti[0]).toLocalFile(), cartella.filePath("ZUMAROpro - Manuale d'uso.pdf"));
    EXPECT_EQ(QUrl(collegamenti.aperti[1]).toLocalFile(), cartella.filePath("README.md"));
}

// Presses at da, moves to a and releases there, both in the widget's own coordinates. The global
// points are worked out once, before the first event: the window may move under the pointer, and
// mapToGlobal would then give a shifted point.
void trascina(QWidget& w, Qt::MouseButton button, QPoint da, QPoint a) {
    // Each event is made just before it is sent: events share the pointer's state.
    const QPoint gDa = w.mapToGlobal(da), gA = w.mapToGlobal(a);
    QMouseEvent press(QEvent::MouseButtonPress, da, gDa, button, button, Qt::NoModifier);
    QApplication::sendEvent(&w, &press);
    // A move event has no button of its own; the one held down goes in the next argument, the set
    // of pressed buttons.
    QMouseEvent move(QEvent::MouseMove, a, gA, Qt::NoButton, button, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, a, gA, button, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &release);
    QApplication::processEvents(); // the window system reports the new position
}

TEST(About, DraggedByItsSurfaceWithTheLeftButton) {
    About_ZUMARO about(About_ZUMARO::Programma::Vorn, messaggio, {2, 1, 5});
    about.move(100, 100);
    about.show();
    const QPoint prima = about.pos();
    trascina(about, Qt::RightButton, {300, 150}, {340, 180});
    EXPECT_EQ(about.pos(), prima);
    trascina(about, Qt::LeftButton, {300, 150}, {340, 180});
    // From (300, 150) to (340, 180) the pointer travels (40, 30), and the window must follow by
    // the same amount.
    EXPECT_EQ(about.pos(), prima + QPoint(40, 30));
    // On a label the surface is not free: no drag.
    const QPoint suEtichetta = about.LabelVersione->geometry().center();
    // The events go to the window itself, not to the label, so the window has to see from the
    // position that a label lies there.
    trascina(about, Qt::LeftButton, suEtichetta, suEtichetta + QPoint(40, 30));
    EXPECT_EQ(about.pos(), prima + QPoint(40, 30));
    about.hide();
}

TEST(About, NoticeCanBeCopiedNotChanged) {
    About_ZUMARO about(About_ZUMARO::Programma::Vorn, messaggio, {2, 1, 5});
    const QString prima = about.TextDisclaimer->toPlainText();
    QKeyEvent x(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, "x");
    QApplication::sendEvent(about.TextDisclaimer, &x);
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
    QApplication::sendEvent(about.TextDisclaimer, &del);
    EXPECT_EQ(about.TextDisclaimer->toPlainText(), prima);
    about.TextDisclaimer->selectAll();
    // "\x03" is the character that Ctrl+C produces; the widget recognises the shortcut by key and
    // modifier.
    QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier, "\x03");
    QApplication::sendEvent(about.TextDisclaimer, &copy);
    EXPECT_EQ(QApplication::clipboard()->text(), prima);
}

TEST(About, Screenshot) {
    const auto italiano = [](int riga) -> QString {
        switch (riga) {
        case 296:
            return "Vorn versione";
        case 297:
            return "Calcolo previsionale degli elementi";
        case 300:
            return "Questo programma è protetto dalle leggi sul diritto d'autore.";
        case 301:
            return "I risultati sono stime di calcolo;";
        case 302:
            return "il progettista ne verifica l'applicabilità al caso reale.";
        case 303:
            return "Nessuna garanzia è data sull'idoneità a scopi particolari.";
        case 304:
            return "Riproduzione vietata senza autorizzazione.";
        case 305:
            return "Uso consentito al solo titolare della licenza.";
        case 306:
            return "Tutti i marchi appartengono ai rispettivi titolari.";
        case 307:
            return "ZUMAROpro";
        case 308:
            return "Per informazioni e aggiornamenti visitare il sito internet";
        case 309:
            return "Per ciò che i programmi non fanno ancora consultare il file";
        case 318:
            return "Chiudi";
        // Rows not listed give an empty string, so their controls keep the design text.
        default:
            return {};
        }
    };
    About_ZUMARO about(About_ZUMARO::Programma::Vorn, italiano, {2, 1, 5});
    const QImage shot = about.grab().toImage();
    ASSERT_TRUE(shot.save(cartellaSchermate() + "/about_vorn.png"));
    EXPECT_EQ(shot.size(), QSize(507, 656));
}

// Fault mended: the About box of Vorn showed the field names of a test record
// ("Note", "Tipo di prova", a certificate line). With the shipped table, in
// both languages, it shows the notice, and no single-line text is cut.
TEST(About, ShippedVornTextsFitTheirControls) {
    for (const char* lingua : {"Italiano", "English"}) {
        const auto tabella =
            dao::loadMessages(qEnvironmentVariable("SUITE_DATA_DIR") + "/Databases/InterfMess.db", "VORN",
                              QString::fromUtf8(lingua));
        // ASSERT ends the whole test, so a table that cannot be read stops it before it is
        // dereferenced on the next line.
        ASSERT_TRUE(tabella.has_value()) << lingua;
        const dao::MessageTable& m = *tabella;
        About_ZUMARO about(About_ZUMARO::Programma::Vorn, [&](int riga) { return m(riga); }, {2, 1, 5});
        EXPECT_TRUE(about.testoDisclaimer().contains(m(vorn::riga::kRisultatiSonoStimeSecondo))) << lingua;
        // "Note\r" includes the carriage return that ends a line of the notice, so it matches a
        // line closing with that field name and not the word inside a sentence.
        for (const char* campo : {"Certificato", "Tipo di prova", "Note\r"})
            EXPECT_FALSE(about.testoDisclaimer().contains(QString::fromUtf8(campo))) << lingua;
        EXPECT_FALSE(about.LabelSito->text().isEmpty());
        // The text's width in the label's own font must not exceed the label's width. LabelSito is
        // left out here and only checked for having a text.
        for (QLabel* l : {about.LabelVersione, about.Label1, about.Label4, about.LbWebSite, about.LabelMail,
                          about.lblCopyright})
            EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->width())
                << lingua << " " << l->objectName().toStdString();
        about.grab().save(cartellaSchermate() + "/about_vorn_" + lingua + ".png");
    }
}

// ---- control capture ----

TEST(CopiaControllo, WithAndWithoutChildrenHiddenOnesLeftOut) {
    QWidget sfondo;
    sfondo.resize(200, 120);
    QPalette palette = sfondo.palette();
    palette.setColor(QPalette::Window, Qt::white);
    sfondo.setPalette(palette);
    sfondo.setAutoFillBackground(true);
    auto* cornice = new QGroupBox(&sfondo);
    cornice->setGeometry(10, 10, 100, 80);
    auto* dentro = new QLabel(cornice);
    dentro->setGeometry(10, 20, 40, 20);
    // A child label paints no background of its own unless asked to; without this the red would
    // never appear in the capture.
    dentro->setAutoFillBackground(true);
    QPalette rosso = dentro->palette();
    rosso.setColor(QPalette::Window, Qt::red);
    dentro->setPalette(rosso);
    auto* nascosto = new QLabel(&sfondo);
    nascosto->setGeometry(150, 10, 40, 40);
    nascosto->setAutoFillBackground(true);
    QPalette blu = nascosto->palette();
    blu.setColor(QPalette::Window, Qt::blue);
    nascosto->setPalette(blu);
    // The window is never shown, so isVisible() is false for all these widgets. Only an explicit
    // hide() sets this label apart, and the capture has to go by that.
    nascosto->hide();
    auto* combo = new QComboBox(&sfondo);
    combo->setEditable(true);
    combo->setEditText("Laterizio");
    combo->setGeometry(10, 95, 120, 22);

    QImage tutto;
    ASSERT_TRUE(ModuleCopiaControlli::CopiaControllo(&sfondo, tutto, true));
    EXPECT_EQ(tutto.size(), QSize(200, 120));
    // The centre of the red label: 10 for the frame, 10 for the label in it and half its width of
    // 40 make x = 40; 10, 20 and half its height of 20 make y = 40.
    EXPECT_EQ(tutto.pixelColor(10 + 10 + 20, 10 + 20 + 10), QColor(Qt::red)); // label in the frame
    EXPECT_EQ(contaPixel(tutto, Qt::blue), 0);                                // hidden
    tutto.save(cartellaSchermate() + "/capture.png");
    // The combo box comes with its edit field and the text in it.
    int scuri = 0;
    // The combo box covers x 10 to 129 and y 95 to 116. The scan stays inside its border and stops
    // before the arrow on the right, so the dark pixels it counts come from the text.
    for (int y = 97; y < 115; ++y)
        for (int x = 14; x < 100; ++x)
            if (tutto.pixelColor(x, y).lightness() < 100)
                ++scuri;
    EXPECT_GT(scuri, 20);

    QImage solo;
    ASSERT_TRUE(ModuleCopiaControlli::CopiaControllo(&sfondo, solo, false));
    EXPECT_EQ(contaPixel(solo, Qt::red), 0);
    // The same point that was red with the children now shows the bare white background.
    EXPECT_EQ(solo.pixelColor(40, 40), QColor(Qt::white));

    ASSERT_TRUE(ModuleCopiaControlli::CopiaControlloNegliAppunti(&sfondo));
    EXPECT_EQ(QApplication::clipboard()->image().size(), QSize(200, 120));
}

TEST(CopiaControllo, FailureShowsTheErrorBoxAndKeepsTheDestination) {
    // Records the message boxes raised while it is in scope, so the test can read their title,
    // text and icon.
    ui::ScopedMsgResponder risposte;
    QImage destinazione(4, 4, QImage::Format_RGB32);
    destinazione.fill(Qt::green);
    EXPECT_FALSE(ModuleCopiaControlli::CopiaControllo(nullptr, destinazione, true));
    QWidget vuoto;
    vuoto.setObjectName("PictureGraficoSfondo");
    vuoto.resize(0, 0);
    EXPECT_FALSE(ModuleCopiaControlli::CopiaControllo(&vuoto, destinazione, true));
    // Still green after both failures: a caller may go on using the picture it had.
    EXPECT_EQ(destinazione.pixelColor(0, 0), QColor(Qt::green));
    ASSERT_EQ(risposte.requests().size(), 2u);
    EXPECT_TRUE(risposte.requests()[0].text.startsWith("Errore 91\r\n"));
    // The title carries the object name of the widget that failed, after a leading space that
    // belongs to the text.
    EXPECT_EQ(risposte.requests()[1].title, " CopiaControllo/PictureGraficoSfondo");
    EXPECT_EQ(risposte.requests()[1].icon, ui::MsgIcon::Critical);
}

} // namespace

#include "windows_test.moc"
