/*
 * Drives the acoustic calculation windows of a real main form the way a user would: a test opens
 * one by type number and a sound-power flag, types into its boxes, runs the calculation and
 * compares the texts and flags that come out. Values typed through the page wrapper reach the
 * window's own boxes, while the run goes through the main form and lands on its active child
 * window. Message boxes are caught by a scoped responder that records them, so refusals are
 * checked by their exact text. Program folder and platform texts are process-wide state, set
 * before the form is built and cleared after it is destroyed.
 */
#include "tests/qex_window/formcalcolo_page.h"

#include "common/traduzioni_qt.h"
#include "common/zumarocommonmodule.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/toolbar.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/graficorisultati.h"
#include "qex/window/mdiformmain.h"
#include "qex/window/vistastanza.h"
#include "righe/qex.h"
#include "tests/support/usability.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload has to sit in the
// namespace QString itself belongs to, which these macros open when Qt is built with one. With it
// a failed comparison prints the text in quotes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

using namespace qex::window;

namespace {

namespace Z = ZumaroCommonModule;

// Gives each test its own main form over a temporary program folder, so no settings carry over
// from one test to the next.
class Calcolo : public ::testing::Test {
protected:
    // The order matters: the settings go to disk first, then the program folder is pointed at
    // them, then the texts are loaded, and only then is the form built, which finds folder and
    // texts in place. The expected messages are Italian because the language is set here.
    void SetUp() override {
        QFile ini(programma.filePath(QStringLiteral("Zumaro.ini")));
        // A fatal failure here skips the test body but not TearDown, which copes with a form that
        // was never made.
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(QStringLiteral("[Configurazione]\r\nLingua=Italiano\r\nCartellaDati=%1\r\n")
                      .arg(qEnvironmentVariable("SUITE_DATA_DIR"))
                      .toUtf8());
        // Closing flushes the buffered text, so a later reader of the settings sees the whole
        // content.
        ini.close();
        Z::ImpostaCartellaProgramma(programma.path());
        // The platform's texts in the window's language, as the program's start loads them.
        Z::CaricaTestiPiattaforma(Z::PercorsoMessaggi(), QStringLiteral("Italiano"));
        f = std::make_unique<MDIFormMain>();
        f->resize(1500, 900);
        f->show();
    }
    // The form goes first, while the texts and the folder it was built with are still in force.
    // The two global settings are then emptied so that the next test does not inherit a path to a
    // deleted temporary folder.
    void TearDown() override {
        f.reset();
        ui::setInputTexts({});
        Z::ImpostaCartellaProgramma(QString());
    }
    QString M(int n) const { return f->Messaggi(n); }
    // The wrapper holds nothing but a reference to the window, so making a new one for each call
    // costs nothing and keeps no state; the window must outlive it.
    static fixture::FormCalcoloPage page(FormCalcolo* w) { return fixture::FormCalcoloPage(*w); }
    // Sends the press straight to the widget and returns once it has been handled, so the caller
    // can check the effect on the next line. It needs no active window, and no key release
    // follows.
    static void tasto(QWidget* w, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier,
                      const QString& testo = {}) {
        QKeyEvent e(QEvent::KeyPress, k, m, testo);
        QApplication::sendEvent(w, &e);
    }
    // True only when the toolbar button and the menu entry are both enabled; a false answer
    // therefore means that at least one of them is off.
    bool parolaEsporta() const {
        return f->ToolbarMain->button(6)->isEnabled() && f->mnuFileWord->isEnabled();
    }

    // Declared before the form, so that even without TearDown the folder would outlive it: members
    // are destroyed in reverse order.
    QTemporaryDir programma;
    std::unique_ptr<MDIFormMain> f;
};

// The level is L1 - R'w + 10 lg(S/A) with S = 10 and A = 12.8: 90 - 50 - 1.07 = 38.93. The
// background adds by energy: 7812.5 + 1000 = 8812.5, whose 10 lg is 39.45. Input is typed with a
// decimal point, results are shown with a comma.
TEST_F(Calcolo, AdjacentRoomsSingleNumbersHandWorked) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(0, false);
    EXPECT_TRUE(w->B_AGGIORNATO); // a loaded window is unchanged
    EXPECT_EQ(page(w).area(), "10");
    EXPECT_EQ(page(w).volume(), "40");
    page(w).typeRw(QStringLiteral("50"));
    page(w).typeReverberationTime(QStringLiteral("0.5"));
    page(w).typeBackgroundLevel(QStringLiteral("30"));
    page(w).typeSourceLevelA(QStringLiteral("90"));
    EXPECT_FALSE(w->B_AGGIORNATO);
    f->EseguiCalcolo(); // toolbar button 11
    EXPECT_TRUE(risposte.requests().empty());
    EXPECT_EQ(page(w).result(), "38,9");
    // A = 0.16 V / T = 12.8 m²: 38.93 dB, with a 30 dB background 39.45 dB.
    EXPECT_EQ(page(w).resultWithBackground(), "39,5");
    EXPECT_TRUE(w->B_CALCOLO_VALIDO);
    EXPECT_TRUE(parolaEsporta());
    // Any change makes the result stale and turns the export off at once.
    page(w).typeSourceLevelA(QStringLiteral("91"));
    EXPECT_FALSE(w->B_CALCOLO_VALIDO);
    EXPECT_FALSE(parolaEsporta());
    EXPECT_EQ(page(w).result(), "38,9"); // window "0" keeps the shown values
}

// An edit alone leaves the old numbers on view in this window type, but a run that is refused must
// empty them, or they would pass for the outcome of the new input.
TEST_F(Calcolo, ARefusedRunLeavesNoEarlierResultOnScreen) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(0, false);
    page(w).typeRw(QStringLiteral("50"));
    page(w).typeReverberationTime(QStringLiteral("0.5"));
    page(w).typeBackgroundLevel(QStringLiteral("30"));
    page(w).typeSourceLevelA(QStringLiteral("90"));
    f->EseguiCalcolo();
    // Fatal on purpose: without a result on screen the later check for empty boxes would prove
    // nothing.
    ASSERT_EQ(page(w).result(), "38,9");
    page(w).typeRw(QString()); // "R'w not given"
    f->EseguiCalcolo();
    ASSERT_EQ(risposte.requests().size(), 1U);
    EXPECT_EQ(page(w).result(), QString());
    EXPECT_EQ(page(w).resultWithBackground(), QString());
    EXPECT_FALSE(w->B_CALCOLO_VALIDO);
}

// The first box refused, in the order of the Tab key, is named with its text
// and the values it takes; it keeps its text and gets the focus.
TEST_F(Calcolo, ARefusalNamesTheFirstBoxRefusedWithItsText) {
    // Two boxes are wrong here, area 0 and volume empty, and just one message is expected, for the
    // area.
    auto* w0 = f->ApriNuovoCalcolo(0, false);
    page(w0).typeArea(QStringLiteral("0"));
    page(w0).typeVolume(QString());
    {
        ui::ScopedMsgResponder risposte;
        f->EseguiCalcolo();
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].icon, ui::MsgIcon::Exclamation);
        EXPECT_EQ(risposte.requests()[0].text,
                  "Area elemento di separazione [m²]: 0 è fuori dai valori ammessi (da 0.5 a 1000).");
        EXPECT_EQ(page(w0).area(), "0");
        EXPECT_FALSE(w0->B_CALCOLO_VALIDO);
    }
    auto* w1 = f->ApriNuovoCalcolo(1, false);
    {
        ui::ScopedMsgResponder risposte;
        f->EseguiCalcolo();
        ASSERT_EQ(risposte.requests().size(), 1u);
        // An empty box gets the wording for a missing value, unlike the out-of-range wording that
        // a typed 0 gets above.
        EXPECT_EQ(risposte.requests()[0].text,
                  "R' [dB], 50 Hz: manca il valore (valori ammessi: da 0 a 120).");
        EXPECT_FALSE(w1->B_CALCOLO_VALIDO);
    }
    auto* w2 = f->ApriNuovoCalcolo(2, true);
    page(w2).typeBuilding(0, QString());
    {
        ui::ScopedMsgResponder risposte;
        f->EseguiCalcolo();
        ASSERT_EQ(risposte.requests().size(), 1u);
        // Building box 0 is the one the message calls Altezza, so index 0 means the height here.
        EXPECT_EQ(risposte.requests()[0].text,
                  "Dimensioni edificio (approssimate), Altezza [m]: manca il valore "
                  "(valori ammessi: da 0.1 a 1000).");
        EXPECT_EQ(page(w2).building(0), "");
    }
    auto* w4 = f->ApriNuovoCalcolo(4, false);
    page(w4).typeSourceLevelA(QStringLiteral("0"));
    ui::ScopedMsgResponder risposte;
    f->EseguiCalcolo();
    ASSERT_EQ(risposte.requests().size(), 1u);
    // The source level of 0 is not what gets named: the empty insulation column comes first. Its
    // first band is 100 Hz because this window type starts at band 3.
    EXPECT_EQ(risposte.requests()[0].text,
              "D2m,nT [dB], 100 Hz: manca il valore (valori ammessi: maggiore di 0, fino a 120).");
    // Typing cleared the flag, and a refused run does not set it back.
    EXPECT_FALSE(w4->B_AGGIORNATO);
}

// Checks how the reverberation column is read: a value at 500 Hz (band 10) alone serves the whole
// spectrum, but once 1000 Hz (band 13) is filled as well, a gap in another band is refused.
TEST_F(Calcolo, AdjacentBandsFiveHundredHertzRuleAndSkippedBand) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(1, false);
    page(w).typeInsulation(QStringLiteral("50"));
    page(w).typeSourceLevels(QStringLiteral("90"));
    page(w).typeBackground(QStringLiteral("0"));
    page(w).typeReverberation(10, QStringLiteral("0.5"));
    // A band without source and insulation is left out; the graph skips it.
    page(w).typeInsulation(3, QStringLiteral("0"));
    page(w).typeSourceLevel(3, QStringLiteral("0"));
    f->EseguiCalcolo();
    EXPECT_TRUE(risposte.requests().empty());
    EXPECT_TRUE(w->B_CALCOLO_VALIDO);
    // Same figures as the single-number case, now per band: 90 - 50 + 10 lg(10/12.8) = 38.93. A
    // background of 0 dB is too weak to matter.
    EXPECT_EQ(page(w).resultCell(0, 1), "38,9");
    EXPECT_EQ(page(w).resultCell(3, 1), "");
    EXPECT_EQ(page(w).resultCell(3, 0), "100");
    // This overall level is A-weighted: the A weights of the 20 remaining bands sum to about +11.0
    // dB, and 38.93 + 11.0 = 49.9. A plain energy sum would give 51.9.
    EXPECT_EQ(page(w).level(0), "49,9"); // tests/reference/qex_attenuazione.py
    EXPECT_TRUE(page(w).graphDrawn());
    // The scale spans from the source level of 90 down to the computed level near 39. The zeros
    // typed in band 3 take no part, or the bottom would fall to 0.
    EXPECT_EQ(page(w).scaleTop(), "90");
    EXPECT_EQ(page(w).scaleBottom(), "39");
    EXPECT_EQ(page(w).sourceOverall(), "103.0"); // 20 bands at 90 dB: 90 + 10 lg 20
    // 500 Hz and 1000 Hz filled: every band is needed.
    page(w).typeReverberation(13, QStringLiteral("1"));
    f->EseguiCalcolo();
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text,
              "Tempo di riverbero ambiente ricevente [s], 50 Hz: manca il valore "
              "(valori ammessi: da 0.1 a 20).");
    EXPECT_FALSE(page(w).graphDrawn()); // the change cleared the graph
    // 1000 Hz alone, or no time at all: the 500 Hz value is the one to give, which alone serves
    // every band (fault mended: the refusal named 50 Hz).
    for (const char* mille : {"1", ""}) {
        page(w).typeReverberation(10, QString());
        page(w).typeReverberation(13, QString::fromLatin1(mille));
        f->EseguiCalcolo();
        ASSERT_FALSE(risposte.requests().empty());
        // The responder keeps the requests of the earlier runs too, so the newest is read from the
        // back. The count of three after the loop is one from the run before it and one from each
        // pass.
        EXPECT_EQ(risposte.requests().back().text,
                  "Tempo di riverbero ambiente ricevente [s], 500 Hz: manca il valore "
                  "(valori ammessi: da 0.1 a 20).")
            << mille;
    }
    EXPECT_EQ(risposte.requests().size(), 3u);
}

// A zero reverberation time cannot be divided by: it is refused by name before
// any band is computed, so no band of the grid holds a result.
TEST_F(Calcolo, AZeroReverberationTimeIsRefusedBeforeAnyBand) {
    auto* w = f->ApriNuovoCalcolo(1, false);
    page(w).typeInsulation(QStringLiteral("50"));
    page(w).typeSourceLevels(QStringLiteral("90"));
    page(w).typeBackground(QStringLiteral("0"));
    page(w).typeReverberation(QStringLiteral("0.5"));
    // Band 7 sits in the middle on purpose: bands 0 to 6 are valid, and would show results if the
    // calculation started before the whole column was checked.
    page(w).typeReverberation(7, QStringLiteral("0"));
    ui::ScopedMsgResponder risposte;
    f->EseguiCalcolo();
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text, "Tempo di riverbero ambiente ricevente [s], 250 Hz: 0 è fuori dai "
                                           "valori ammessi (da 0.1 a 20).");
    for (int r = 0; r < page(w).resultRows(); ++r)
        EXPECT_EQ(page(w).resultCell(r, 1), "") << r;
    EXPECT_EQ(page(w).level(0), "");
    EXPECT_FALSE(w->B_CALCOLO_VALIDO);
    EXPECT_FALSE(page(w).graphDrawn());
}

// Covers the same facade window fed with a sound power and then with a level at the facade. With
// sound power the level at the facade is worked out from the positions; without it the typed level
// is used as it stands.
TEST_F(Calcolo, FacadeIndexSoundPowerAtDefaultPositions) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(2, true);
    // The tag is the window type, made negative when the source is given as sound power.
    EXPECT_EQ(w->Tag, "-2");
    EXPECT_FALSE(w->B_AGGIORNATO); // the default positions are an input change
    EXPECT_EQ(page(w).sourceLevelCaption(), "Lw [dB(A)]");
    EXPECT_EQ(page(w).sourcePosition(1), "5");
    page(w).typeD2mntw(QStringLiteral("40"));
    page(w).typeCorrection(0, QStringLiteral("0"));
    page(w).typeCorrection(1, QStringLiteral("0"));
    page(w).typeReverberationTime(QStringLiteral("0.5"));
    page(w).typeBackgroundLevel(QStringLiteral("20"));
    page(w).typeSourceLevelA(QStringLiteral("100"));
    f->EseguiCalcolo();
    EXPECT_TRUE(risposte.requests().empty());
    // The squared distance is 118 m², so the level is Lw - 10 lg 118 - 5 = 100 - 20.719 - 5 =
    // 74.281. Taking away the insulation of 40 leaves 34.28, as the reverberation time of 0.5 s
    // adds no correction.
    EXPECT_NEAR(w->LivelloL1, 100 - 25.719, 1e-3); // r = v118 m
    EXPECT_EQ(page(w).level(0), "34,3");
    EXPECT_EQ(page(w).level(1), "34,3"); // C and Ctr typed 0
    // Box 2 includes the background: 34.28 dB and 20 dB add by energy to 34.44.
    EXPECT_EQ(page(w).level(2), "34,4");
    auto* l = f->ApriNuovoCalcolo(2, false);
    EXPECT_EQ(page(l).sourceLevelCaption(), "L1,2m [dB(A)]");
    page(l).typeD2mntw(QStringLiteral("25"));
    page(l).typeCorrection(0, QStringLiteral("0"));
    page(l).typeCorrection(1, QStringLiteral("-2"));
    page(l).typeReverberationTime(QStringLiteral("0.5"));
    page(l).typeBackgroundLevel(QStringLiteral("20"));
    page(l).typeSourceLevelA(QStringLiteral("70"));
    f->EseguiCalcolo();
    EXPECT_EQ(page(l).level(0), "45,0"); // fixed format: one decimal always
    // Box 1 applies Ctr: 70 - (25 - 2) = 47, while box 0 stays at 70 - 25 = 45.
    EXPECT_EQ(page(l).level(1), "47,0");
}

TEST_F(Calcolo, FacadeOverallLevelHandWorkedAfterTheWeightingMend) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(4, false);
    // Eighteen rows, 100 Hz to 5000 Hz, so row r stands for band r + 3 of the input boxes.
    EXPECT_EQ(page(w).resultRows(), 18);
    EXPECT_EQ(page(w).resultCell(0, 0), "100");
    page(w).typeInsulation(QStringLiteral("30"));
    page(w).typeReverberation(10, QStringLiteral("0.5"));
    page(w).typeBackground(QStringLiteral("0"));
    page(w).typeSourceLevelA(QStringLiteral("70"));
    f->EseguiCalcolo();
    EXPECT_TRUE(risposte.requests().empty());
    EXPECT_EQ(page(w).level(0), "40,2");          // 40 + 10 lg of the road spectrum's energy
    EXPECT_EQ(page(w).resultCell(0, 1), "39,1");  // 100 Hz: 70 - 20 + 19.1 - 30
    EXPECT_EQ(page(w).resultCell(10, 1), "32,0"); // 1000 Hz: 70 - 8 - 30
    // This index counts from 100 Hz like the grid rows, so 10 means 1000 Hz; in the input columns
    // 10 is 500 Hz. Mixing the two shifts the spectrum by three bands.
    EXPECT_FLOAT_EQ(w->SpettroL1[10], 62.0f);
    page(w).pickWeighting(1);
    EXPECT_FALSE(w->B_CALCOLO_VALIDO);
    f->EseguiCalcolo();
    EXPECT_EQ(page(w).resultCell(0, 1), "24,1"); // 70 - 35 + 19.1 - 30
    // After an input change column 1 is empty and column 2 keeps its values.
    page(w).typeInsulation(5, QStringLiteral("31"));
    EXPECT_EQ(page(w).resultCell(0, 1), "");
    // With a background of 0 dB the second level differs from the first by less than a tenth (24.1
    // becomes 24.12), so both columns show the same text after the run.
    EXPECT_EQ(page(w).resultCell(0, 2), "24,1");
}

// The weighting the calculation and the project file take is the one last clicked or read from a
// project, with the same hand-worked results as above (100 Hz: road 39,1, classic rail 24,1); the
// rooms' arrangement likewise.
TEST_F(Calcolo, ChoicesComeFromTheClickOrTheProject) {
    ui::ScopedMsgResponder risposte;
    // Fills just what this window needs for a run, leaving the weighting alone so that it can come
    // from a click or a project.
    auto riempi = [this](FormCalcolo* w) {
        page(w).typeInsulation(QStringLiteral("30"));
        page(w).typeReverberation(10, QStringLiteral("0.5"));
        page(w).typeBackground(QStringLiteral("0"));
        page(w).typeSourceLevelA(QStringLiteral("70"));
    };
    auto* w = f->ApriNuovoCalcolo(4, false);
    riempi(w);
    EXPECT_EQ(w->DatiProgetto().pond, 0);
    page(w).pickWeighting(1);
    const auto progetto = w->DatiProgetto();
    EXPECT_EQ(progetto.pond, 1);
    auto* letto = f->ApriNuovoCalcolo(4, false);
    letto->CaricaProgetto(progetto);
    EXPECT_TRUE(page(letto).weighting(1));
    // The main form calculates its active child window, so the window under test is brought
    // forward first. The subwindow is the parent of the calculation window.
    f->Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(letto->parentWidget()));
    f->EseguiCalcolo();
    ASSERT_TRUE(risposte.requests().empty());
    EXPECT_EQ(page(letto).resultCell(0, 1), "24,1");
    auto strada = progetto;
    strada.pond = 0;
    // Loading over a window that already holds weighting 1 must replace that choice, both in the
    // saved data and in the next result.
    letto->CaricaProgetto(strada);
    EXPECT_EQ(letto->DatiProgetto().pond, 0);
    f->EseguiCalcolo();
    EXPECT_EQ(page(letto).resultCell(0, 1), "39,1");

    auto* stanze = f->ApriNuovoCalcolo(1, false);
    EXPECT_TRUE(stanze->DatiProgetto().affiancati);
    stanze->OptionTipoAdiacente[1]->click();
    EXPECT_FALSE(stanze->DatiProgetto().affiancati);
    // A copy of the window's own data is changed and loaded back, so the arrangement is the only
    // difference. The loaded value must move the radio button as well as the stored choice.
    auto affiancati = stanze->DatiProgetto();
    affiancati.affiancati = true;
    stanze->CaricaProgetto(affiancati);
    EXPECT_TRUE(stanze->OptionTipoAdiacente[0]->isChecked());
    EXPECT_TRUE(stanze->DatiProgetto().affiancati);
}

// A paste starts at the box that gets the key and runs down the column, one value per band,
// whatever separates the values.
TEST_F(Calcolo, PasteOfColumnsRowsAndLineFeedsAlone) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(1, false);
    auto* clip = QApplication::clipboard();
    clip->setText(QStringLiteral("12,5\r\n13\r\n14\r\n"));
    tasto(w->TextRi[3], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->TextRi[3]->text(), "12,5");
    EXPECT_EQ(w->TextRi[4]->text(), "13");
    EXPECT_EQ(w->TextRi[5]->text(), "14");
    EXPECT_EQ(w->TextRi[6]->text(), "");
    // Tabs separate values just as line ends do: a row copied from a spreadsheet lands in bands
    // 10, 11 and 12.
    clip->setText(QStringLiteral("1\t2\t3"));
    tasto(w->TextLp[10], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->TextLp[12]->text(), "3");
    // Line feeds alone keep every digit of every value.
    clip->setText(QStringLiteral("7\n8\n9\n"));
    tasto(w->TextTdr[0], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->TextTdr[0]->text(), "7");
    EXPECT_EQ(w->TextTdr[1]->text(), "8");
    EXPECT_EQ(w->TextTdr[2]->text(), "9");
    // A heading is no number: its band stays empty.
    clip->setText(QStringLiteral("Rw\r\n40"));
    tasto(w->TextRumoreFondo[19], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(w->TextRumoreFondo[19]->text(), "");
    EXPECT_EQ(w->TextRumoreFondo[20]->text(), "40");
    // Typed text that is no number stays as typed ("-" on its way to "-2"): the calculation names it.
    w->TextRi[0]->setText(QStringLiteral(","));
    EXPECT_EQ(w->TextRi[0]->text(), ",");
    w->TextRi[0]->setText(QStringLiteral("1E"));
    EXPECT_EQ(w->TextRi[0]->text(), "1E");
    EXPECT_TRUE(risposte.requests().empty());
}

TEST_F(Calcolo, EnterAndArrowsGoAlongTheColumn) {
    // The focus child of the frame: offscreen windows are never active.
    auto* w = f->ApriNuovoCalcolo(4, false);
    // The column is a ring over the bands the window has: Enter on band 20 goes to band 3, the
    // first here, and Up on band 3 goes back to 20.
    w->TextTdr[20]->setFocus();
    tasto(w->TextTdr[20], Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    EXPECT_EQ(f->focusWidget(), w->TextTdr[3]);
    tasto(w->TextTdr[3], Qt::Key_Up);
    EXPECT_EQ(f->focusWidget(), w->TextTdr[20]);
    tasto(w->TextTdr[20], Qt::Key_Up);
    EXPECT_EQ(f->focusWidget(), w->TextTdr[19]);
    auto* w0 = f->ApriNuovoCalcolo(0, false);
    w0->TextLpA->setFocus();
    tasto(w0->TextLpA, Qt::Key_Down);
    EXPECT_EQ(f->focusWidget(), w0->TextAreaD);
    tasto(w0->TextAreaD, Qt::Key_Up);
    EXPECT_EQ(f->focusWidget(), w0->TextLpA);
    tasto(w0->TextTdr1, Qt::Key_Down);
    EXPECT_EQ(f->focusWidget(), w0->TextRumoreFondo1);
}

// The scroll bar beside the source levels serves as a pair of step buttons: the direction of a
// change counts, not its size. An empty band stays empty through a shift.
TEST_F(Calcolo, SpectrumShiftAndOverall) {
    auto* w = f->ApriNuovoCalcolo(3, false);
    w->TextLp[0]->setText(QStringLiteral("0"));
    w->TextLp[1]->setText(QStringLiteral("0.5"));
    w->TextLp[2]->setText(QStringLiteral("60"));
    EXPECT_EQ(w->LabelCalcoloOverall->text(), "60.0");
    w->VScrollLp->setValue(-3); // up: one step of 1 dB
    EXPECT_EQ(w->TextLp[0]->text(), "1");
    EXPECT_EQ(w->TextLp[2]->text(), "61");
    EXPECT_EQ(w->TextLp[3]->text(), "");
    w->VScrollLp->setValue(0); // down: bands above 0 only
    // Traced from 1, 1.5 and 61: the move to 0 gives 0, 0.5 and 60. This second step down leaves
    // the band at 0 alone and takes the other two to -0.5 and 59, so a band can end below 0 but is
    // not lowered further from there.
    w->VScrollLp->setValue(1);
    EXPECT_EQ(w->TextLp[0]->text(), "0");
    EXPECT_EQ(w->TextLp[1]->text(), "-0.5");
    EXPECT_EQ(w->TextLp[2]->text(), "59");
}

// Levels are 60 - 30 = 30 dB in each band, since a reverberation time of 0.5 s brings no
// correction.
TEST_F(Calcolo, ResultGridCopyAndResultFields) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(3, false);
    page(w).typeInsulation(QStringLiteral("30"));
    page(w).typeReverberation(QStringLiteral("0.5"));
    page(w).typeBackground(QStringLiteral("20"));
    page(w).typeSourceLevels(QStringLiteral("60"));
    f->EseguiCalcolo();
    ASSERT_TRUE(w->B_CALCOLO_VALIDO);
    w->MSFlexGridRisultati->setRangeSelected(QTableWidgetSelectionRange(0, 0, 1, 1), true);
    // The selection alone fills this string, with a bare carriage return between rows. Ctrl+C then
    // puts Windows line ends on the clipboard, one after the last row too.
    EXPECT_EQ(w->ClipStr, "50\t30,0\r63\t30,0");
    tasto(w->MSFlexGridRisultati, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "50\t30,0\r\n63\t30,0\r\n");
    // No text is selected in the box, so the copy takes its whole content.
    tasto(w->TextRisulLivello[0], Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), page(w).level(0));
    tasto(w->TextRisulLivello[0], Qt::Key_1, Qt::NoModifier, QStringLiteral("1"));
    EXPECT_NE(page(w).level(0), "1");
}

TEST_F(Calcolo, GeometryButtonsOfTheRooms) {
    auto* w = f->ApriNuovoCalcolo(1, false);
    page(w).typeArea(QStringLiteral("0"));
    page(w).typeVolume(QString());
    {
        ui::ScopedMsgResponder risposte;
        page(w).pressGeometry(0);
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text,
                  "Area elemento di separazione [m²]: 0 è fuori dai valori ammessi (da 0.5 a 1000).");
    }
    // The refusal leaves the stored area as it was: values reach the geometry only when the boxes
    // pass the check.
    EXPECT_FLOAT_EQ(w->AreaDivisorio, 10.0f);
    ui::ScopedMsgResponder risposte;
    page(w).typeArea(QStringLiteral("10.8"));
    page(w).typeVolume(QStringLiteral("40"));
    page(w).pressGeometry(0);
    // The width follows from area over height: 10.8 / 2.7 = 4.
    EXPECT_NEAR(w->LarghezzaAmbiente[2], 4.0f, 1e-5);
    w->OptionTipoAdiacente[1]->click();
    EXPECT_FLOAT_EQ(w->LunghezzaAmbiente[1], 2.7f);
    // In the other arrangement the separating element becomes a square: the side is the root of
    // 10.8, 3.286.
    EXPECT_NEAR(w->LarghezzaAmbiente[1], 3.286f, 1e-3);
    // "Default" brings area, volume and nominal sizes back at once.
    w->AggiornaGeometriaAmbienti(false, {4, 5}, {3, 3.7f}, {2.5f, 2.7f}, 1, 0.5f, 12, -1);
    // A volume of -1 means not given, so it is worked out from the second room's sizes: 5 x 3.7 x
    // 2.7 = 49.95.
    EXPECT_EQ(page(w).volume(), "49.95");
    EXPECT_EQ(page(w).area(), "12.00");
    // Same sizes, but a given volume of 60 wins over their product.
    w->AggiornaGeometriaAmbienti(false, {4, 5}, {3, 3.7f}, {2.5f, 2.7f}, 1, 0.5f, 12, 60);
    EXPECT_EQ(page(w).volume(), "60.00");
    page(w).pressGeometry(1);
    EXPECT_EQ(page(w).area(), "10");
    EXPECT_EQ(page(w).volume(), "40");
    EXPECT_FLOAT_EQ(w->LunghezzaAmbiente[2], 5.0f);
    EXPECT_FLOAT_EQ(w->ScostamentoPianta, 0.0f);
    EXPECT_FALSE(w->B_AGGIORNATO);
    EXPECT_FALSE(parolaEsporta());
    EXPECT_TRUE(risposte.requests().empty());
}

TEST_F(Calcolo, FacadeGeometryButtonAndExchange) {
    auto* w = f->ApriNuovoCalcolo(3, true);
    // The lower limit is exclusive, so exactly 2 is the nearest value that must be refused.
    page(w).typeSourcePosition(1, QStringLiteral("2"));
    {
        ui::ScopedMsgResponder risposte;
        page(w).pressGeometry(0);
        ASSERT_EQ(risposte.requests().size(), 1u);
        EXPECT_EQ(risposte.requests()[0].text,
                  "Posizione sorgente sonora, Distanza da edificio [m]: 2 è fuori "
                  "dai valori ammessi (maggiore di 2, fino a 1000).");
    }
    // The refused text stays for the user to mend; the stored value is kept.
    EXPECT_EQ(page(w).sourcePosition(1), "2");
    EXPECT_FLOAT_EQ(w->Facciata.DistanzaSorgente, 5.0f);
    page(w).typeSourcePosition(1, QStringLiteral("5"));
    page(w).typeBuilding(0, QStringLiteral("12"));
    page(w).pressGeometry(0);
    std::array<float, 10> g{};
    // A marker in a slot a facade window must leave alone; the zeros around it would not show an
    // unwanted write of 0.
    g[8] = 7;
    w->GetGeometria(g);
    EXPECT_FLOAT_EQ(g[0], 12.0f);
    EXPECT_FLOAT_EQ(g[4], 5.0f);
    EXPECT_FLOAT_EQ(g[8], 7.0f); // not written by a facade window
    auto* l = f->ApriNuovoCalcolo(2, false);
    // The array still holds the positions of the previous window. A window without sound power has
    // none, and must overwrite slots 3 to 7 with -1 instead of leaving the old values.
    l->GetGeometria(g);
    for (int i = 3; i <= 7; ++i)
        EXPECT_FLOAT_EQ(g[static_cast<std::size_t>(i)], -1.0f);
    l->CaricaRisultatiCalcolo(43.5f, -1, -4);
    EXPECT_EQ(l->TextD2mntw->text(), "43.5");
    EXPECT_EQ(l->TextCorrezione[0]->text(), "-1");
    EXPECT_EQ(l->TextCorrezione[1]->text(), "-4");
    auto* b = f->ApriNuovoCalcolo(4, false);
    page(b).pressTrafficBackground();
    EXPECT_EQ(page(b).background(3), "34");
    EXPECT_EQ(page(b).background(20), "13.6");
    EXPECT_FALSE(page(b).hasBackgroundBand(2));
}

TEST_F(Calcolo, ActivationFollowsTheValidResult) {
    ui::ScopedMsgResponder risposte;
    auto* a = f->ApriNuovoCalcolo(0, false);
    page(a).typeRw(QStringLiteral("50"));
    page(a).typeReverberationTime(QStringLiteral("0.5"));
    page(a).typeBackgroundLevel(QStringLiteral("30"));
    page(a).typeSourceLevelA(QStringLiteral("90"));
    f->EseguiCalcolo();
    auto* b = f->ApriNuovoCalcolo(1, false);
    // Opening the second window activates it, and having no result yet it turns the export off
    // although the first window still has a valid one.
    EXPECT_FALSE(f->ToolbarMain->button(6)->isEnabled());
    f->Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    EXPECT_TRUE(f->ToolbarMain->button(6)->isEnabled());
    f->Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(b->parentWidget()));
    EXPECT_FALSE(f->ToolbarMain->button(6)->isEnabled());
}

TEST_F(Calcolo, ClosingAsksOnlyAfterChanges) {
    auto* nuovo = f->ApriNuovoCalcolo(3, false);
    {
        ui::ScopedMsgResponder risposte;
        nuovo->parentWidget()->close();
        EXPECT_TRUE(risposte.requests().empty());
    }
    // This window counts as changed from the start, because placing the source at its default
    // position is an input change; the one above closes without a question.
    auto* lw = f->ApriNuovoCalcolo(3, true);
    // The scripted answer is Cancel, which must keep the window open, hence the false from
    // close().
    ui::ScopedMsgResponder risposte(std::vector<ui::MsgResult>{ui::MsgResult::Cancel});
    EXPECT_FALSE(lw->parentWidget()->close());
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text,
              lw->NomeProgetto + QStringLiteral(" - ") + M(qex::riga::kSalvareModificheProgetto));
}

TEST_F(Calcolo, ProjectRoundTripOfTheOverallFacade) {
    ui::ScopedMsgResponder risposte;
    auto* w = f->ApriNuovoCalcolo(4, true);
    page(w).typeInsulation(QStringLiteral("31.5"));
    page(w).typeReverberation(10, QStringLiteral("0.6"));
    page(w).typeSourceLevelA(QStringLiteral("95"));
    page(w).pickWeighting(2);
    page(w).typeReceiverPosition(0, QStringLiteral("7"));
    // The receiver box is taken into the stored geometry before the project is read; it comes out
    // in slot 6.
    page(w).pressGeometry(0);
    const auto p = w->DatiProgetto();
    EXPECT_EQ(p.tag, -4);
    EXPECT_EQ(p.pond, 2);
    EXPECT_FLOAT_EQ(p.geometria[6], 7.0f);
    auto* letto = f->ApriNuovoCalcolo(4, true);
    letto->CaricaProgetto(p);
    EXPECT_EQ(page(letto).insulation(3), "31.5");
    EXPECT_EQ(page(letto).reverberation(10), "0.6");
    EXPECT_TRUE(page(letto).weighting(2));
    EXPECT_EQ(page(letto).receiverPosition(0), "7");
    EXPECT_FLOAT_EQ(letto->Vista.OrbitRadius, 367.0f); // a project resets the view
    auto senza = p;
    senza.pond = 5; // outside 0..2: none chosen, and the calculation fails plainly
    letto->CaricaProgetto(senza);
    for (const auto& [i, o] : letto->OptionPonderazione)
        EXPECT_FALSE(o->isChecked());
    // The project was saved with an empty background column. Filling it lets the run get past the
    // box checks, so that the message that follows is about the missing weighting.
    page(letto).typeBackground(QStringLiteral("10"));
    f->Area->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(letto->parentWidget()));
    f->EseguiCalcolo();
    ASSERT_EQ(risposte.requests().size(), 1u);
    EXPECT_EQ(risposte.requests()[0].text, M(qex::riga::kImpossibileEseguireCalcolo) + QLatin1Char(' ') +
                                               M(qex::riga::kVerificareDatiInseriti));
}

// Counts the frames painted in the widget it watches.
class ContaFotogrammi : public QObject {
public:
    int fotogrammi = 0;
    // Only watches: the base class returns false, so the widget still gets the event and paints.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++fotogrammi;
        return QObject::eventFilter(watched, event);
    }
};

TEST_F(Calcolo, ViewTurnsByRepaintsWithoutALoop) {
    auto* w = f->ApriNuovoCalcolo(3, false);
    auto* vista = w->PictureStanza;
    ContaFotogrammi conta;
    vista->installEventFilter(&conta);
    // Lets the first paints of the new window happen before the baseline is taken, so that the
    // final count reflects the dragging.
    QCoreApplication::processEvents();
    const int prima = conta.fotogrammi;
    auto mouse = [&](QEvent::Type t, QPointF p, Qt::MouseButton b, Qt::MouseButtons bs,
                     Qt::KeyboardModifiers m = {}) {
        // A move carries no button of its own, only the ones held down, which is why button and
        // buttons are passed separately.
        QMouseEvent e(t, p, vista->mapToGlobal(p), b, bs, m);
        QApplication::sendEvent(vista, &e);
    };
    mouse(QEvent::MouseButtonPress, {100, 100}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(vista->PulsantePremuto3d); // the press returns: no loop runs inside it
    mouse(QEvent::MouseMove, {90, 100}, Qt::NoButton, Qt::LeftButton);
    EXPECT_NEAR(w->Vista.OrbitLongitude, 0.56, 1e-6);
    // With Shift held, the vertical drag goes to the height offset: 10 pixels up give 5.
    mouse(QEvent::MouseMove, {90, 90}, Qt::NoButton, Qt::LeftButton, Qt::ShiftModifier);
    EXPECT_FLOAT_EQ(w->Vista.m_OFFSET_ALTEZZA, 5.0f);
    mouse(QEvent::MouseButtonRelease, {90, 90}, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(vista->PulsantePremuto3d);
    // Repaints are queued and may be merged, so the events are run first and the check asks only
    // for more frames than before, not for a number.
    QCoreApplication::processEvents();
    EXPECT_GT(conta.fotogrammi, prima);
}

// Writes pictures beside the test program for viewing by eye; the only check is that each one
// could be saved. Types 1, 3 and 4 are calculated first, types 0 and 2 are shown as they open.
TEST_F(Calcolo, ScreenshotsOfTheFiveWindows) {
    ui::ScopedMsgResponder risposte;
    const QString uscita = QCoreApplication::applicationDirPath();
    const std::array<std::pair<int, bool>, 5> tipi{
        {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}}};
    for (auto [tipo, potenza] : tipi) {
        auto* w = f->ApriNuovoCalcolo(tipo, potenza);
        if (tipo == 1 || tipo == 3) {
            page(w).typeInsulation(QStringLiteral("35"));
            page(w).typeReverberation(QStringLiteral("0.5"));
            page(w).typeBackground(QStringLiteral("25"));
            // A source falling by 1 dB per band, from 80 at band 0 to 60 at band 20, gives the
            // graph a slope.
            for (const auto& [b, box] : w->TextLp)
                box->setText(QString::number(80 - b));
            f->EseguiCalcolo();
        }
        if (tipo == 4) {
            page(w).typeInsulation(QStringLiteral("30"));
            page(w).typeReverberation(10, QStringLiteral("0.5"));
            page(w).pressTrafficBackground();
            page(w).typeSourceLevelA(QStringLiteral("70"));
            f->EseguiCalcolo();
        }
        w->parentWidget()->adjustSize();
        QCoreApplication::processEvents();
        EXPECT_TRUE(w->grab().save(uscita + QStringLiteral("/qex_calcolo_%1.png").arg(tipo)));
    }
}

} // namespace

// The 3D box shows each window's scene: the rooms, or the facade with the
// source; the height shift lifts the facade scene.
TEST_F(Calcolo, ViewShowsTheWindowsScene) {
    ui::ScopedMsgResponder risposte;
    // Counts the pixels that are neither black nor mid grey, with the alpha byte masked off; more
    // than a tenth of the view must be such pixels for a scene to count as drawn.
    auto colorati = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += (img.pixel(x, y) & 0xFFFFFF) != 0 && (img.pixel(x, y) & 0xFFFFFF) != 0x808080;
        return n;
    };
    for (auto [tipo, potenza] : std::array<std::pair<int, bool>, 2>{{{0, false}, {2, true}}}) {
        auto* w = f->ApriNuovoCalcolo(tipo, potenza);
        w->Ridisegna3d();
        const QImage img = w->PictureStanza->grab().toImage();
        EXPECT_GT(colorati(img), img.width() * img.height() / 10) << tipo;
        img.save(QCoreApplication::applicationDirPath() + QStringLiteral("/qex_vista3d_%1.png").arg(tipo));
        if (tipo == 2) {
            // Building and panel merged, two dimension lines and labels, source, its label, three lines.
            EXPECT_EQ(w->Renderer3d.MeshRange().Count, 10);
            // Drawing again after the height change must rebuild the scene: the count stays at
            // ten, where adding to the old meshes would make it grow.
            w->Vista.m_OFFSET_ALTEZZA = 45;
            w->DisegnaScena3d();
            EXPECT_EQ(w->Renderer3d.MeshRange().Count, 10);
        } else {
            EXPECT_EQ(w->Renderer3d.MeshRange().Count, 1); // ten pieces, one mesh
        }
    }
    EXPECT_TRUE(risposte.requests().empty());
}

// Fault mended: the child windows carried the toolkit's icon, and the sound-power single-number
// window at its default size drew the building's size captions over the 3D view and squashed
// the five position boxes. Each child opens whole, with the suite's icon.
TEST_F(Calcolo, ChildWindowsOpenWholeWithTheSuitesIcon) {
    ui::ScopedMsgResponder risposte;
    // The pictures, the icon among them, are in the built program's folder.
    Z::ImpostaCartellaProgramma(qEnvironmentVariable("SUITE_BIN_DIR"));
    const std::array<std::pair<int, bool>, 7> tipi{
        {{0, false}, {1, false}, {2, true}, {2, false}, {3, true}, {3, false}, {4, false}}};
    for (auto [tipo, potenza] : tipi) {
        // A failure shows type and source in one number: 21 is type 2 with sound power, 20 the
        // same without.
        SCOPED_TRACE(tipo * 10 + (potenza ? 1 : 0));
        auto* w = f->ApriNuovoCalcolo(tipo, potenza);
        ASSERT_NE(w, nullptr);
        QCoreApplication::processEvents();
        EXPECT_FALSE(w->windowIcon().isNull());
        EXPECT_FALSE(w->parentWidget()->windowIcon().isNull());
        usability::screenshot(w->parentWidget(),
                              QStringLiteral("qex_apertura_%1_%2.png").arg(tipo).arg(potenza ? 1 : 0));
        usability::expectControlsWhole(w);
        // The facade's size boxes stand under the 3D view, each as tall as it needs.
        if (tipo >= 2) {
            // The lower edge of the 3D view in the window's coordinates. The boxes are mapped to
            // the same window before comparing, since controls may sit in different frames.
            const int sotto = w->PictureStanza->mapTo(w, QPoint(0, w->PictureStanza->height())).y();
            EXPECT_GE(w->TextDimensioniEdificio[0]->mapTo(w, QPoint(0, 0)).y(), sotto);
            for (const auto& [i, box] : w->TextPosSorgente) {
                // Boxes hidden in this window type are left out, as their height says nothing
                // about the layout.
                if (box->isVisibleTo(w)) {
                    EXPECT_GE(box->height(), box->minimumSizeHint().height()) << "position box " << i;
                }
            }
        }
    }
}
