// The windows of Dimensioni, built offscreen.
#include "cartelle.h"
#include "dimensioni2_page.h"
#include "platform/runtime/numbers.h"

#include "dimensioni/window/controlli.h"
#include "dimensioni/window/dimensioni2.h"
#include "dimensioni/window/dimensioni3.h"
#include "dimensioni/window/scostamento.h"

#include "dimensioni/core/parete.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "tests/support/controlli.h"
#include "tests/support/typing.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "tests/support/usability.h"

#include <gtest/gtest.h>

#include <memory>
#include <span>

namespace {

using namespace dimensioni;

// Runs the event loop for at least `ms` milliseconds. Focus changes, closings and timers take
// effect through events, so tests call this before they look at the result. processEvents returns
// as soon as nothing is pending, hence the loop around it.
void Attendi(int ms = 50) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 10);
}

// Does nothing unless the variable names a folder. The result of save() is not looked at, so a
// picture that can't be written doesn't fail a test.
void Fotografa(QWidget* w, const QString& nome) {
    const QString dir = qEnvironmentVariable("DIMENSIONI_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        w->grab().save(QDir(dir).filePath(nome));
}

// Colour of the canvas at a point in its user units.
QColor Colore(const ui::Canvas* canvas, double x, double y) {
    // Renders the canvas anew at each call, then maps the point by its share of the scale. With
    // Disegno1's corners (-100, 3300) and (4400, -100), x 1000 lies at 1100 / 4500 of the width
    // and y 760 at 2540 / 3400 from the top, since y grows upwards there. A point outside the
    // scale gives an invalid colour, which equals none of those expected.
    const QImage image = canvas->renderImage();
    const ui::UserScale s = canvas->scale();
    const int px = static_cast<int>((x - s.left) / s.width * image.width());
    const int py = static_cast<int>((y - s.top) / s.height * image.height());
    return image.pixelColor(px, py);
}

// Whether the colour appears within `raggio` pixels of a point.
bool Vicino(const ui::Canvas* canvas, double x, double y, const QColor& colore, int raggio = 2) {
    // Same mapping as Colore, then a square of pixels around the point: 5 by 5 with the default
    // radius. This finds thin lines that rounding may put a pixel away. The colour must match
    // exactly, so a blended edge doesn't count.
    const QImage image = canvas->renderImage();
    const ui::UserScale s = canvas->scale();
    const int px = static_cast<int>((x - s.left) / s.width * image.width());
    const int py = static_cast<int>((y - s.top) / s.height * image.height());
    for (int dy = -raggio; dy <= raggio; ++dy)
        for (int dx = -raggio; dx <= raggio; ++dx)
            if (image.valid(px + dx, py + dy) && image.pixelColor(px + dx, py + dy) == colore)
                return true;
    return false;
}

// True when no pixel differs from white. The conversion to RGB32 drops the alpha channel, so that
// comparing with the opaque value of qRgb looks at the colour alone.
bool Bianca(const ui::Canvas* canvas) {
    const QImage image = canvas->renderImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255))
                return false;
    return true;
}

// Shared ground of the window tests: a program folder, a responder that stands in for message
// boxes and the main window built on both. Tests drive the window through its page object or by
// calling its handlers, then read its state, its canvases and the messages collected here.
class Finestra : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the window is built, because the captions, messages and typed values in these
        // tests use the Italian decimal comma.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        cartelle = std::make_unique<dimensionitest::Cartelle>();
        // A failure here is fatal in SetUp, so gtest skips the test body, and `w` is never used
        // while null.
        ASSERT_TRUE(cartelle->pronte());
        // In place before the window exists, so a message raised during construction is recorded
        // too. The answer is read from `risposta` at the time of each question, so a test can
        // change it between two clicks.
        risposte = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
            messaggi.push_back(r);
            return risposta;
        });
        w = std::make_unique<Dimensioni2>(cartelle->programma());
        w->show();
    }
    void TearDown() override {
        // Reverse order of SetUp: the window goes first, while its folder and the responder still
        // exist. Events left over are then handled before the folder is removed.
        w.reset();
        risposte.reset();
        Attendi(10);
        cartelle.reset();
    }

    [[nodiscard]] dimensionitest::Dimensioni2Page page() const { return dimensionitest::Dimensioni2Page(*w); }

    std::unique_ptr<dimensionitest::Cartelle> cartelle;
    std::unique_ptr<ui::ScopedMsgResponder> risposte;
    // Grows through the whole test. Tests that go through a table clear it before each case, so
    // that a count of 1 means one message for that case.
    std::vector<ui::MsgRequest> messaggi;
    ui::MsgResult risposta = ui::MsgResult::Ok;
    std::unique_ptr<Dimensioni2> w;
};

TEST_F(Finestra, StartsWithTheDefaultRoomsDrawn) {
    EXPECT_EQ(w->windowTitle(), "Dimensioni ambienti adiacenti");
    // At 15 twips per pixel, 9510 / 15 = 634 and 7830 / 15 = 522.
    EXPECT_EQ(w->size(), QSize(634, 522)); // 9510 x 7830 twips
    const StatoProgramma& s = w->stato();
    EXPECT_DOUBLE_EQ(s.LarghezzaDivisorio, 4);
    EXPECT_DOUBLE_EQ(s.AltezzaDivisorio, 2.5);
    EXPECT_EQ(s.NumeroAperture, 0);
    EXPECT_EQ(s.DimensioneInModifica, "");
    EXPECT_TRUE(messaggi.empty());
    EXPECT_EQ(w->controllo<ui::Canvas>(QStringLiteral("Disegno1"))->scale(),
              ui::UserScale::fromCorners(-100, 3300, 4400, -100));
    // The focus starts on the plan and not on a number box, so the first drawing has no red wall.
    EXPECT_EQ(w->focusWidget(), w->controllo<ui::Canvas>(QStringLiteral("Disegno1")));
    // Grey wall of the source room's low side (y 700..800) and white inside.
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1000, 760), QColor(192, 192, 192));
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1000, 1500), QColor(Qt::white));
    // Side view: the same wall lies at y 1000..1100.
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno2")), 1000, 1060),
              QColor(192, 192, 192));
    Fotografa(w.get(), QStringLiteral("dimensioni_main.png"));
}

TEST_F(Finestra, FocusedBoxPaintsItsWallsRedForOneStay) {
    // Calls the focus handlers directly, so the result doesn't depend on the window being active.
    // The key is empty again once GotFocus has drawn: red belongs to that drawing, and the one
    // made by LostFocus is grey.
    w->Text_GotFocus(Casella::Lunghezza, 1);
    EXPECT_EQ(w->stato().DimensioneInModifica, "");
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1000, 760), QColor(Qt::red));
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno2")), 1000, 1060), QColor(Qt::red));
    Fotografa(w.get(), QStringLiteral("dimensioni_highlight.png"));
    w->Text_LostFocus(Casella::Lunghezza, 1);
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1000, 760), QColor(192, 192, 192));
    // A width key paints the plan only.
    w->Text_GotFocus(Casella::Larghezza, 1);
    // x 50 lies in the left wall. The plan shows it red, while the side view keeps the same wall
    // grey.
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 50, 1500), QColor(Qt::red));
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno2")), 50, 1600), QColor(192, 192, 192));
}

TEST_F(Finestra, TabbingMovesTheHighlightToTheNewBox) {
    // Qt delivers focus events to the active window, so it has to be activated before setFocus can
    // reach the handlers.
    w->activateWindow();
    Attendi();
    page().lengthBox(1)->setFocus();
    Attendi();
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1000, 760), QColor(Qt::red));
    page().widthBox(1)->setFocus();
    Attendi();
    // Grey here and red below show that the old box's highlight went away as the new one's
    // arrived.
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1000, 760), QColor(192, 192, 192));
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 50, 1500), QColor(Qt::red));
    EXPECT_TRUE(messaggi.empty());
}

TEST_F(Finestra, ClearedViewsComeBackAtTheNextDrawing) {
    // Clearing touches the views and not the boxes, so the next drawing needs nothing typed again.
    w->Command3_Click();
    EXPECT_TRUE(Bianca(w->controllo<ui::Canvas>(QStringLiteral("Disegno1"))));
    EXPECT_TRUE(Bianca(w->controllo<ui::Canvas>(QStringLiteral("Disegno2"))));
    w->Command1_Click();
    EXPECT_FALSE(Bianca(w->controllo<ui::Canvas>(QStringLiteral("Disegno1"))));
    EXPECT_FALSE(Bianca(w->controllo<ui::Canvas>(QStringLiteral("Disegno2"))));
}

TEST_F(Finestra, DrawButtonMovesTheFocusToTheFaultyBoxAndTellsOnce) {
    // 0 is readable as a number but under the minimum of 0.1, so the refusal speaks of the range
    // and not of the text.
    page().typeLength(2, QStringLiteral("0"));
    w->Command1_Click();
    // Moving the focus to the faulty box raises focus events of its own. They are handled here,
    // before the count, so a second message from them would be seen.
    Attendi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].text,
              "Ambiente ricevitore - Lungh. (m): 0 è fuori dai valori ammessi (da 0,1 a 1000).");
    EXPECT_EQ(messaggi[0].title, "Attenzione");
    EXPECT_EQ(messaggi[0].icon, ui::MsgIcon::Exclamation);
    EXPECT_EQ(w->focusWidget(), page().lengthBox(2));
    // The views keep their last drawing and the wall its last size.
    EXPECT_DOUBLE_EQ(w->stato().LarghezzaDivisorio, 4);
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1000, 760), QColor(192, 192, 192));
}

TEST_F(Finestra, FocusChangesTellAFailureOnceAndReturnToTheRefusedBox) {
    // The sequence matters from here on: a refusal told once, silence while the same texts stand,
    // a correction, then a different failure told anew. Each step relies on what the window
    // remembers from the one before.
    w->activateWindow();
    Attendi();
    page().lengthBox(1)->setFocus();
    Attendi();
    page().typeLength(1, QStringLiteral("0"));
    // Tab to the width: LostFocus and GotFocus both find the failure.
    page().widthBox(1)->setFocus();
    Attendi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].text,
              "Ambiente sorgente - Lungh. (m): 0 è fuori dai valori ammessi (da 0,1 a 1000).");
    // Back in the refused box, its text selected: the next key corrects it.
    EXPECT_EQ(w->focusWidget(), page().lengthBox(1));
    // With the whole text selected, the next key typed replaces it.
    EXPECT_EQ(page().lengthBox(1)->selectedText(), QStringLiteral("0"));
    // Moving on with the same texts tells nothing new.
    page().heightBox(1)->setFocus();
    Attendi();
    EXPECT_EQ(messaggi.size(), 1u);
    // Once mended the views are drawn again; a new failure is told again.
    page().typeLength(1, QStringLiteral("6"));
    page().widthBox(1)->setFocus();
    Attendi();
    EXPECT_EQ(messaggi.size(), 1u);
    // The correction above has ended the first failure, so this one counts as new and brings the
    // focus back to its own box.
    page().typeWidth(1, QStringLiteral("-2"));
    page().heightBox(1)->setFocus();
    Attendi();
    ASSERT_EQ(messaggi.size(), 2u);
    EXPECT_EQ(messaggi[1].text,
              "Ambiente sorgente - Largh. (m): -2 è fuori dai valori ammessi (da 0,1 a 1000).");
    EXPECT_EQ(w->focusWidget(), page().widthBox(1));
}

// With real message boxes: closing the box gives the focus back to the
// window, which must not raise the same box again and again.
TEST_F(Finestra, RealMessageBoxesDoNotChainFromFocusEvents) {
    // Without the responder, messages open real modal boxes. Each holds up the code that raised it
    // until it is closed, so something has to close them from within the event loop.
    risposte.reset();
    int caselle = 0;
    QTimer chiudi;
    // Fires inside the box's own event loop as well. The cast gives null when no modal widget is
    // up or when it isn't a message box, and the tick then does nothing.
    QObject::connect(&chiudi, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++caselle;
            box->accept();
        }
    });
    chiudi.start(20);
    w->activateWindow();
    Attendi();
    page().heightBox(2)->setFocus();
    Attendi();
    page().typeHeight(2, QStringLiteral("abc"));
    page().offsetBox(1)->setFocus();
    // At one tick every 20 ms there is room for some thirty boxes. A chain would therefore be
    // closed again and again and show up in the count, instead of blocking the test.
    Attendi(600);
    EXPECT_EQ(caselle, 1);
    EXPECT_EQ(w->focusWidget(), page().heightBox(2));
    // The button asks again, once, and the chain ends there too.
    page().pressDrawViews();
    Attendi(600);
    EXPECT_EQ(caselle, 2);
    EXPECT_EQ(w->focusWidget(), page().heightBox(2));
}

// Each window's table of control names against the window as built.
TEST_F(Finestra, EveryListedControlIsBuiltUnderItsNameOnce) {
    // Joins the differences found into one string, one per line. Comparing it with the empty
    // string makes a failure print the whole list at once.
    const auto difformi = [](const QWidget* finestra, std::span<const ui::VoceControllo> tabella) {
        return test_support::controlliDifformi(*finestra, tabella).join(u'\n').toStdString();
    };
    EXPECT_EQ(difformi(w.get(), kControlliDimensioni2), "");
    // Child windows can be reached through their parent while they are open, so each is opened
    // before its table is checked. The offset window is closed again before the openings window is
    // asked for.
    page().pressOffsetHelp(1);
    ASSERT_NE(w->scostamento(), nullptr);
    EXPECT_EQ(difformi(w->scostamento(), kControlliScostamento), "");
    dimensionitest::pressClose(*w->scostamento());
    w->Command4_Click();
    ASSERT_NE(w->dimensioni3(), nullptr);
    EXPECT_EQ(difformi(w->dimensioni3(), kControlliDimensioni3), "");
    dimensionitest::WallPage(*w->dimensioni3()).pressAddOpening();
    ASSERT_NE(w->dimensioni3()->dimensioni4(), nullptr);
    EXPECT_EQ(difformi(w->dimensioni3()->dimensioni4(), kControlliDimensioni4), "");
}

TEST_F(Finestra, OffsetWindowTakesTheInputUntilClosed) {
    // The offset window disables its parent while it is open, which is how it takes the input
    // without a nested event loop.
    page().pressOffsetHelp(2);
    Scostamento* s = w->scostamento();
    ASSERT_NE(s, nullptr);
    EXPECT_FALSE(w->isEnabled());
    EXPECT_TRUE(s->isVisible());
    // No close box: only "Chiudi" closes it.
    s->close();
    EXPECT_TRUE(s->isVisible());
    Fotografa(s, QStringLiteral("dimensioni_scostamento.png"));
    dimensionitest::pressClose(*s);
    Attendi();
    EXPECT_TRUE(w->isEnabled());
    EXPECT_EQ(w->scostamento(), nullptr);
}

TEST_F(Finestra, BackEndsTheProgramUnlessAChildIsOpen) {
    w->Command4_Click();
    // While the openings window is up, the main window refuses to close and stays visible.
    w->close();
    EXPECT_TRUE(w->isVisible());
    w->dimensioni3()->close();
    // Lets the child finish closing. Before that the main window may still count it as open and
    // refuse to end.
    Attendi();
    w->Command5_Click();
    EXPECT_FALSE(w->isVisible());
}

// The fault is in room 2 while Enter goes to a box of room 1. The message about room 2 shows that
// the key started the check of the whole form and not of its own box.
TEST_F(Finestra, EnterInABoxPressesDrawViews) {
    page().typeLength(2, QStringLiteral("0"));
    QKeyEvent invio(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    // sendEvent returns after the key has been handled, so the message can be counted without
    // waiting.
    QApplication::sendEvent(page().lengthBox(1), &invio);
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].text,
              "Ambiente ricevitore - Lungh. (m): 0 è fuori dai valori ammessi (da 0,1 a 1000).");
}

TEST_F(Finestra, OpeningsWindowShowsTheDefaultWall) {
    page().pressOpenings();
    Dimensioni3* d3 = w->dimensioni3();
    ASSERT_NE(d3, nullptr);
    EXPECT_FALSE(w->isEnabled());
    // Set by opening the window: 5400 / 4 = 1350 is lower than 3400 / 2.5 = 1360.
    EXPECT_DOUBLE_EQ(w->stato().ScalaParete, 1350);
    EXPECT_EQ(dimensionitest::WallPage(*d3).sizeCaption(),
              "Dimensioni parete divisoria comune ai due ambienti:\n4 m [larghezza] x 2,5 m [altezza]");
    // Grey wall from (0, 0) to (5400, 3375); outside it white.
    EXPECT_EQ(Colore(d3->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 2700, 1700),
              QColor(192, 192, 192));
    // y 3600 is above the wall's top at 3375, so the background must show.
    EXPECT_EQ(Colore(d3->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 2700, 3600), QColor(Qt::white));
    Fotografa(d3, QStringLiteral("dimensioni_parete.png"));
    dimensionitest::WallPage(*d3).pressBack();
    Attendi();
    EXPECT_TRUE(w->isEnabled());
    // The child is forgotten by its parent, so `d3` is no longer usable from here.
    EXPECT_EQ(w->dimensioni3(), nullptr);
}

TEST_F(Finestra, AddingAnOpeningDrawsItAndReturnsToTheWall) {
    w->Command4_Click();
    Dimensioni3* d3 = w->dimensioni3();
    dimensionitest::WallPage(*d3).pressAddOpening();
    Dimensioni4* d4 = d3->dimensioni4();
    ASSERT_NE(d4, nullptr);
    dimensionitest::OpeningPage apertura(*d4);
    EXPECT_FALSE(d3->isEnabled());
    EXPECT_EQ(apertura.width(), "0,5"); // the separator of the wall's caption
    EXPECT_EQ(apertura.height(), "1");
    EXPECT_EQ(d4->controllo<QGroupBox>(QStringLiteral("Frame1"))->title(),
              "Coordinate  di inserimento nella parete");
    // OK holds the focus at the start, so the default values can be accepted at once.
    EXPECT_EQ(d4->focusWidget(), apertura.okButton());
    Fotografa(d4, QStringLiteral("dimensioni_apertura.png"));
    // X alone is changed. With the dialog's 0.5 by 1 m the opening spans 1 to 1.5 m across and 0
    // to 1 m up, and the point checked below, 1.25 by 0.5 m, is its centre.
    apertura.typeX(QStringLiteral("1"));
    apertura.pressOk();
    Attendi();
    EXPECT_TRUE(messaggi.empty());
    EXPECT_EQ(w->stato().NumeroAperture, 1);
    // The dialog has closed itself, so `d4` and `apertura` must not be touched after the wait
    // above.
    EXPECT_EQ(d3->dimensioni4(), nullptr);
    EXPECT_TRUE(d3->isEnabled());
    // The opening, 0.5 x 1 m at X 1 m: white inside the grey wall.
    EXPECT_EQ(Colore(d3->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1350 * 1.25, 1350 * 0.5),
              QColor(Qt::white));
    Fotografa(d3, QStringLiteral("dimensioni_parete_apertura.png"));

    // Reopened later, the wall shows the stored opening again.
    d3->close();
    Attendi();
    // Builds a new wall window, since the old one is gone. It is fetched from `w` again and `d3`
    // isn't reused. The opening can come back because it lives in the program's state.
    w->Command4_Click();
    EXPECT_EQ(
        Colore(w->dimensioni3()->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1350 * 1.25, 1350 * 0.5),
        QColor(Qt::white));
}

TEST_F(Finestra, RefusedOpeningKeepsTheDialogOpenOnTheBoxToCorrect) {
    w->Command4_Click();
    w->dimensioni3()->Command1_Click();
    Dimensioni4* d4 = w->dimensioni3()->dimensioni4();
    ASSERT_NE(d4, nullptr);
    dimensionitest::OpeningPage apertura(*d4);
    // Two separators make the text unreadable. It must not be cut to 0,5, which would fit the
    // range from 0 to 4 given by the wall's width.
    apertura.typeX(QStringLiteral("0,5,1"));
    d4->Command1_Click();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].text, "X (m): \"0,5,1\" non è un numero (valori ammessi: da 0 a 4).");
    EXPECT_EQ(messaggi[0].title, "Errore");
    EXPECT_EQ(messaggi[0].icon, ui::MsgIcon::Critical);
    EXPECT_EQ(d4->focusWidget(), apertura.xBox());
    EXPECT_EQ(w->stato().NumeroAperture, 0);
    EXPECT_TRUE(d4->isVisible());
    // The refused text stays in the box as typed, ready to be corrected.
    EXPECT_EQ(apertura.x(), "0,5,1");
    // "Annulla" stores nothing.
    apertura.pressCancel();
    Attendi();
    EXPECT_EQ(w->stato().NumeroAperture, 0);
    EXPECT_TRUE(w->dimensioni3()->isEnabled());
}

TEST_F(Finestra, FullWallRefusesTheFiftyFirstOpening) {
    // Openings go straight into the state through the same addOpening the dialog uses, which saves
    // opening the dialog 50 times.
    StatoProgramma& s = w->stato();
    for (int n = 0; n < kMaxAperture; ++n)
        ASSERT_TRUE(addOpening(s, {"0,1", "0,1", "0", "0"}));
    w->Command4_Click();
    w->dimensioni3()->Command1_Click();
    Dimensioni4* d4 = w->dimensioni3()->dimensioni4();
    // The dialog's own values would fit the wall, so the refusal can come from the full list
    // alone.
    d4->Command1_Click();
    Attendi();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].title, "Errore");
    EXPECT_NE(messaggi[0].text.indexOf(QStringLiteral("50 aperture")), -1);
    EXPECT_EQ(s.NumeroAperture, kMaxAperture);
    // Unlike a wrong value, a full list can't be mended in a box, so the dialog closes after the
    // message and gives the wall back.
    EXPECT_EQ(w->dimensioni3()->dimensioni4(), nullptr);
    EXPECT_TRUE(w->dimensioni3()->isEnabled());
}

TEST_F(Finestra, RemovingAllOpeningsAsksFirst) {
    w->Command4_Click();
    Dimensioni3* d3 = w->dimensioni3();
    d3->Command3_Click(); // nothing to remove: no question
    EXPECT_TRUE(messaggi.empty());
    ASSERT_TRUE(addOpening(w->stato(), {"1", "1", "1", "1"}));
    // The state was changed without the window knowing, so the drawing has to be asked for.
    d3->DisegnaParete();
    // The responder reads this at the next question. "No" must leave both the count and the
    // picture alone.
    risposta = ui::MsgResult::No;
    d3->Command3_Click();
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].text,
              "Rimuovere tutte le aperture presenti sulla parete divisoria comune ai due ambienti?");
    EXPECT_EQ(messaggi[0].buttons, ui::MsgButtons::YesNo);
    EXPECT_EQ(w->stato().NumeroAperture, 1);
    // The opening spans 1 to 2 m both ways, so 1.5 m, or 2025 units, is its centre: white while it
    // exists and grey once the wall is whole.
    EXPECT_EQ(Colore(d3->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1350 * 1.5, 1350 * 1.5),
              QColor(Qt::white));
    risposta = ui::MsgResult::Yes;
    d3->Command3_Click();
    EXPECT_EQ(w->stato().NumeroAperture, 0);
    EXPECT_EQ(Colore(d3->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1350 * 1.5, 1350 * 1.5),
              QColor(192, 192, 192));
}

TEST_F(Finestra, ShrunkWallIsRedrawnAtANewScale) {
    // Ends at X 3 + 1 = 4 m, right at the edge of the wall before it shrinks.
    ASSERT_TRUE(addOpening(w->stato(), {"1", "1", "3", "0"}));
    page().typeWidth(2, QStringLiteral("2"));
    w->Command1_Click();
    // The common wall is as wide as the rooms share: min(4, 2) = 2 m.
    EXPECT_DOUBLE_EQ(w->stato().LarghezzaDivisorio, 2);
    w->Command4_Click();
    // 2 m by 2.5 m: the height decides, 3400 / 2.5 = 1360.
    EXPECT_DOUBLE_EQ(w->stato().ScalaParete, 1360);
    // The opening now lies wholly past the 2 m wall, yet it stays in the list: shrinking the wall
    // doesn't remove openings.
    EXPECT_EQ(w->stato().NumeroAperture, 1);
}

TEST_F(Finestra, PicturesFromTheProgramFolderOrAnEmptyBox) {
    // No picture files: an empty box marks the source icon's place (900, 1810).
    EXPECT_TRUE(Vicino(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 900, 1700, QColor(Qt::black)));
    // Inside the box and clear of its outline, so white now and covered by the picture later.
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1100, 1700), QColor(Qt::white));
    // With the file there, the picture is drawn at its own size.
    QImage icona(32, 32, QImage::Format_ARGB32);
    // A plain opaque colour that the drawing doesn't use otherwise at this point, so finding it
    // means the file was read.
    icona.fill(QColor(0, 128, 0));
    ASSERT_TRUE(icona.save(QDir(cartelle->programma()).filePath(QStringLiteral("Sorgente.ico")), "ICO"));
    // The file was written after the window was built, so the picture has to be looked up when
    // drawing and not once at the start.
    w->Command1_Click();
    EXPECT_EQ(Colore(w->controllo<ui::Canvas>(QStringLiteral("Disegno1")), 1100, 1700), QColor(0, 128, 0));
}

TEST_F(Finestra, AbsurdValuesNeitherCrashNorDraw) {
    // 1e308 still fits a double but twice that doesn't. The range check has to stop it before sums
    // are made.
    page().typeLength(1, QStringLiteral("1e308"));
    page().typeLength(2, QStringLiteral("1e308"));
    w->Command1_Click();
    EXPECT_FALSE(w->controllo<ui::Canvas>(QStringLiteral("Disegno1"))->renderImage().isNull());
    // Both lengths are wrong, but the check stops at the first one, the source room's.
    ASSERT_EQ(messaggi.size(), 1u);
    EXPECT_EQ(messaggi[0].text,
              "Ambiente sorgente - Lungh. (m): 1e308 è fuori dai valori ammessi (da 0,1 a 1000).");
    // The lengths are mended first, or the check would stop at them and not reach the offset.
    page().typeLength(1, QStringLiteral("5"));
    page().typeLength(2, QStringLiteral("5"));
    page().typeOffset(2, QStringLiteral("1e999"));
    w->Command1_Click();
    ASSERT_EQ(messaggi.size(), 2u);
    // 1e999 is beyond what a double holds, so it counts as no number at all, while 1e308 above was
    // a number out of range.
    EXPECT_EQ(messaggi[1].text,
              "Scostamento - Altezza (m): \"1e999\" non è un numero (valori ammessi: da -1000 a 1000).");
}

} // namespace

TEST_F(Finestra, WindowScrollsBelowItsDesign) {
    // The first size is smaller than the 634 x 522 design both ways; the next two are larger.
    usability::expectReachableAt(w.get(), QSize(500, 400), QStringLiteral("dimensioni_main_500x400.png"));
    usability::expectReachableAt(w.get(), QSize(800, 600), QStringLiteral("dimensioni_main_800x600.png"));
    usability::expectReachableAt(w.get(), QSize(1920, 1080), QStringLiteral("dimensioni_main_1920x1080.png"));
}

namespace {

// Each box of the rooms: a refusal names the room and the size (or the
// offset), the text typed and the values allowed.
TEST_F(Finestra, RoomRefusalsNameTheBoxTheTypedTextAndTheRange) {
    struct Caso {
        int casella; // 1 length, 2 width, 3 height, 4 offset
        int i;
        const char* testo;
        const char* inizio; // how the message starts; empty: drawn, nothing told
    };
    // Offset 9 is within -1000 to 1000, but the rooms no longer meet: min(4, 9 + 4) - 9 = -5.
    // Hence its own message instead of the range. "-0" is a number and is shown as typed. The last
    // row is valid, because a wider room 2 leaves the common wall at min(4, 6.5) = 4.
    const Caso casi[] = {
        {1, 1, "0", "Ambiente sorgente - Lungh. (m): 0 è fuori dai valori ammessi (da 0,1 a 1000)."},
        {2, 2, "abc",
         "Ambiente ricevitore - Largh. (m): \"abc\" non è un numero (valori ammessi: da 0,1 a 1000)."},
        {3, 2, "", "Ambiente ricevitore - Altezza (m): manca il valore (valori ammessi: da 0,1 a 1000)."},
        {3, 1, "-0", "Ambiente sorgente - Altezza (m): -0 è fuori dai valori ammessi (da 0,1 a 1000)."},
        {1, 2, "2,5,3",
         "Ambiente ricevitore - Lungh. (m): \"2,5,3\" non è un numero (valori ammessi: da 0,1 a 1000)."},
        {4, 1, "9", "Scostamento - Largh. (m): 9\r\nIl valore dello scostamento in larghezza non è valido."},
        {4, 2, "1 m",
         "Scostamento - Altezza (m): \"1 m\" non è un numero (valori ammessi: da -1000 a 1000)."},
        {2, 2, "6,5", ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.casella) + "/" + std::to_string(c.i) + " \"" + c.testo + "\"");
        // The table counts boxes from 1 and the Casella values start at 0, hence the minus one.
        QLineEdit* box = w->casella(static_cast<Casella>(c.casella - 1), c.i);
        const QString prima = box->text();
        // Cleared for each row, so the counts below speak of this row alone.
        messaggi.clear();
        box->setText(QString::fromUtf8(c.testo));
        w->Command1_Click();
        Attendi();
        if (*c.inizio == 0) {
            EXPECT_TRUE(messaggi.empty());
        } else {
            ASSERT_EQ(messaggi.size(), 1u);
            // Compares the start only, so a row doesn't have to spell out whatever follows it.
            EXPECT_TRUE(messaggi[0].text.startsWith(QString::fromUtf8(c.inizio)))
                << messaggi[0].text.toStdString();
            EXPECT_EQ(w->focusWidget(), box);
        }
        // Puts the good text back and draws with it, so the next row starts from a form whose one
        // fault is its own.
        box->setText(prima);
        w->Command1_Click();
        Attendi();
    }
}

// Each box of an opening on the default wall: refused naming the box, the
// text typed and what it takes; past the wall, the wall's size is said.
TEST_F(Finestra, OpeningRefusalsNameTheBoxTheTypedTextAndTheRange) {
    struct Caso {
        int casella; // 1 width, 2 height, 3 X, 4 Y
        const char* testo;
        const char* inizio; // empty: stored
    };
    // In the first row X 3.6 and width 0.5 are each in range, but 3.6 + 0.5 = 4.1 passes the 4 m
    // wall, so the message names both boxes. The limits in the other texts are the wall's sizes, 4
    // and 2.5; width and height exclude 0, while X and Y allow it.
    const Caso casi[] = {
        {3, "3,6", // each box in its range, the two together past the wall
         "X (m): 3,6, Larghezza apertura (m): 0,5\r\nI valori inseriti superano la larghezza della parete!"},
        {1, "0", "Larghezza apertura (m): 0 è fuori dai valori ammessi (maggiore di 0, fino a 4)."},
        {2, "abc",
         "Altezza apertura (m): \"abc\" non è un numero (valori ammessi: maggiore di 0, fino a 2,5)."},
        {3, "", "X (m): manca il valore (valori ammessi: da 0 a 4)."},
        {4, "-1", "Y (m): -1 è fuori dai valori ammessi (da 0 a 2,5)."},
        {1, "0,5,1",
         "Larghezza apertura (m): \"0,5,1\" non è un numero (valori ammessi: maggiore di 0, fino a 4)."},
        {3, "100", "X (m): 100 è fuori dai valori ammessi (da 0 a 4)."},
        {3, "1", ""},
    };
    // The wall window stays open for the whole table; the dialog is opened anew for each row and
    // so starts from its default values.
    w->Command4_Click();
    Dimensioni3* d3 = w->dimensioni3();
    ASSERT_NE(d3, nullptr);
    for (const auto& c : casi) {
        SCOPED_TRACE(std::to_string(c.casella) + " \"" + c.testo + "\"");
        messaggi.clear();
        // Compared with the count before the row and not with a fixed number, so a row that stores
        // may stand anywhere in the table.
        const int prima = w->stato().NumeroAperture;
        dimensionitest::WallPage(*d3).pressAddOpening();
        Dimensioni4* d4 = d3->dimensioni4();
        ASSERT_NE(d4, nullptr);
        // Index 0 is a null filler, so that the table's numbers from 1 to 4 can be used directly.
        QLineEdit* caselle[] = {nullptr, d4->controllo<QLineEdit>(QStringLiteral("Text1")),
                                d4->controllo<QLineEdit>(QStringLiteral("Text2")),
                                d4->controllo<QLineEdit>(QStringLiteral("Text3")),
                                d4->controllo<QLineEdit>(QStringLiteral("Text4"))};
        caselle[c.casella]->setText(QString::fromUtf8(c.testo));
        dimensionitest::OpeningPage apertura(*d4);
        apertura.pressOk();
        Attendi();
        if (*c.inizio == 0) {
            EXPECT_TRUE(messaggi.empty());
            EXPECT_EQ(w->stato().NumeroAperture, prima + 1);
            continue;
        }
        ASSERT_EQ(messaggi.size(), 1u);
        EXPECT_TRUE(messaggi[0].text.startsWith(QString::fromUtf8(c.inizio)))
            << messaggi[0].text.toStdString();
        EXPECT_EQ(w->stato().NumeroAperture, prima);
        // A refusal leaves the dialog open with the wall disabled behind it, so it is cancelled
        // before the next row asks for another.
        apertura.pressCancel();
        Attendi();
    }
}

} // namespace

namespace {

// Keeps the texts in the order they were told, in the form walkVerdict takes.
QStringList Testi(const std::vector<ui::MsgRequest>& richieste) {
    QStringList t;
    for (const ui::MsgRequest& r : richieste)
        t << r.text;
    return t;
}

// Every box of the rooms, walked with the same texts: each is drawn with
// exactly the number typed or refused by a message naming the box and the text.
TEST_F(Finestra, WalkOfEveryRoomBox) {
    dimensionitest::Dimensioni2Page p = page();
    const auto caselle = p.numberBoxes();
    for (std::size_t b = 0; b < caselle.size(); ++b) {
        QLineEdit* box = caselle[b];
        const QString iniziale = box->text();
        // The name is what walkVerdict is given to recognise the box, so an empty one would leave
        // nothing to look for.
        ASSERT_FALSE(box->accessibleName().isEmpty()) << b;
        for (const QString& valore : test_support::walkValues()) {
            SCOPED_TRACE(box->accessibleName().toStdString() + " <- " + valore.toStdString());
            // Typed as keys and then read back: the box may show less than was typed, and what it
            // shows is what the program is judged on.
            test_support::typeKeys(box, valore);
            const QString mostrato = box->text();
            messaggi.clear();
            p.pressDrawViews();
            Attendi(10);
            // No message counts as drawn. That claim is then checked against the wall's size
            // below.
            const bool disegnato = messaggi.empty();
            EXPECT_EQ(
                test_support::walkVerdict(box, box->accessibleName(), mostrato, Testi(messaggi), disegnato),
                std::string());
            if (valore == QStringLiteral("abc")) {
                EXPECT_TRUE(test_support::keyRefusedVisibly(box)); // said at the box
            }
            if (disegnato) {
                // The common wall of the default rooms (4 x 2.5 m, no offset) with the typed value in
                // place: min(B1, O + B2) - max(0, O).
                const double v = runtime::parseNumber(mostrato.toStdString()).value_or(-1);
                // Length shared by two rooms along one axis, the second moved by `o`. Both 4 m
                // with offset 1: min(4, 5) - 1 = 3; with offset -1: min(4, 3) - 0 = 3.
                const auto comune = [](double b1, double b2, double o) {
                    return std::min(b1, o + b2) - std::max(0.0, o);
                };
                // These stay as they are when the box is a length, which must not change the
                // common wall.
                double larghezza = 4, altezza = 2.5;
                if (box == p.widthBox(1) || box == p.widthBox(2))
                    larghezza = comune(box == p.widthBox(1) ? v : 4, box == p.widthBox(2) ? v : 4, 0);
                if (box == p.heightBox(1) || box == p.heightBox(2))
                    altezza = comune(box == p.heightBox(1) ? v : 2.5, box == p.heightBox(2) ? v : 2.5, 0);
                // Offset box 1 moves room 2 across and changes the width; box 2 moves it up or
                // down and changes the height.
                if (box == p.offsetBox(1))
                    larghezza = comune(4, 4, v);
                if (box == p.offsetBox(2))
                    altezza = comune(2.5, 2.5, v);
                EXPECT_DOUBLE_EQ(p.wallWidth(), larghezza);
                EXPECT_DOUBLE_EQ(p.wallHeight(), altezza);
            }
            box->setText(iniziale);
            messaggi.clear();
            p.pressDrawViews();
            Attendi(10);
            // If the initial values don't draw, the verdicts after this mean nothing, so the test
            // stops. gtest evaluates the streamed text on failure only, when the list has a first
            // message.
            ASSERT_TRUE(messaggi.empty()) << messaggi.front().text.toStdString();
        }
    }
}

// Every box of a new opening on the default wall (4 x 2.5 m), walked the same way:
// stored exactly as typed or refused naming the box and the text.
TEST_F(Finestra, WalkOfEveryOpeningBox) {
    w->Command4_Click();
    Dimensioni3* d3 = w->dimensioni3();
    ASSERT_NE(d3, nullptr);
    // A reference into the window's own state, so it shows what each dialog stores.
    StatoProgramma& s = w->stato();
    for (std::size_t b = 0; b < 4; ++b) {
        for (const QString& valore : test_support::walkValues()) {
            // Empties the list each time, so a stored opening is in slot 1 and the count is 0 or
            // 1.
            removeOpenings(s);
            dimensionitest::WallPage(*d3).pressAddOpening();
            Dimensioni4* d4 = d3->dimensioni4();
            ASSERT_NE(d4, nullptr);
            dimensionitest::OpeningPage apertura(*d4);
            // Taken from the new dialog on each pass, since the boxes of the previous one are gone
            // with it.
            QLineEdit* box = apertura.numberBoxes()[b];
            SCOPED_TRACE(box->accessibleName().toStdString() + " <- " + valore.toStdString());
            ASSERT_FALSE(box->accessibleName().isEmpty());
            test_support::typeKeys(box, valore);
            const QString mostrato = box->text();
            messaggi.clear();
            // The dialog closes on an opening stored and goes at the next events: read it first.
            apertura.pressOk();
            // Read from the state and not from the dialog, which may already be closing.
            const bool salvata = s.NumeroAperture == 1;
            EXPECT_EQ(
                test_support::walkVerdict(box, box->accessibleName(), mostrato, Testi(messaggi), salvata),
                std::string());
            if (valore == QStringLiteral("abc")) {
                EXPECT_TRUE(test_support::keyRefusedVisibly(box)); // said at the box
            }
            if (salvata) {
                // Same order as numberBoxes(): width, height, X, Y, so that `b` picks the field
                // belonging to the box.
                const double stored[] = {s.LarghezzaApertura[1], s.AltezzaApertura[1], s.DistanzaXApertura[1],
                                         s.DistanzaYApertura[1]};
                // Exact equality is meant: the text parsed here must give the very number stored.
                // An unreadable text becomes -1, which no accepted opening holds.
                EXPECT_EQ(stored[b], runtime::parseNumber(mostrato.toStdString()).value_or(-1));
            } else {
                // A refused dialog stays open and has to be cancelled, and the wait below lets it
                // go before the next one is opened.
                apertura.pressCancel();
            }
            Attendi(10);
        }
    }
}

} // namespace
