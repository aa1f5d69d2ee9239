// The main window and the graph window built offscreen: start-up, entry rules,
// positions, paste, the calculate command and the views.
#include "fixture.h"
#include "form1_page.h"
#include "platform/runtime/numbers.h"
#include "righe/wob.h"

#include "platform/office/excel.h"
#include "platform/ui/toolbar.h"
#include "tests/support/fake_export_services.h"

#include <QFile>

#include "tests/support/controlli.h"
#include "tests/support/lingua.h"
#include "tests/support/typing.h"
#include "wob/controlli.h"
#include "wob/esporta.h"
#include "wob/form2.h"
#include <iostream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include "tests/support/usability.h"

#include <span>

#include <gtest/gtest.h>

using namespace wob;
using acoustics::Hz100;
using acoustics::Hz3150;

namespace {

class WobWindow : public ::testing::Test {
protected:
    void SetUp() override {
        // The cases read the window's numbers in the Italian locale; one case takes the C locale.
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        ASSERT_TRUE(dirs.pronte()) << "built data folder missing";
        form = std::make_unique<Form1>();
    }
    void TearDown() override {
        form.reset();
        QLocale::setDefault(QLocale::system());
    }
    [[nodiscard]] wobtest::Form1Page page() const { return wobtest::Form1Page(*form); }
    void misuraAerea() {
        page().typeSourceColumn(QStringLiteral("100"));
        page().typeReceivingColumn(QStringLiteral("50"));
        page().typeReverberationColumn(QStringLiteral("1"));
        page().typeArea(QStringLiteral("8"));
        page().typeVolume(QStringLiteral("50"));
        page().ignoreBackground(true);
    }

    wobtest::Cartelle dirs;
    ui::ScopedMsgResponder boxes;
    std::unique_ptr<Form1> form;
};

void tasto(QWidget* w, int key, const QString& text, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, mod, text);
    QApplication::sendEvent(w, &press);
}

} // namespace

TEST_F(WobWindow, StartsWithTheMessageTable) {
    EXPECT_TRUE(boxes.requests().empty());
    const auto& M = form->stato().Messaggi;
    EXPECT_EQ(M(wob::riga::kSpettroCameraEmittente), QStringLiteral("Spettro camera emittente"));
    EXPECT_EQ(form->controllo<QGroupBox>(QStringLiteral("Frame2"))->title(),
              M(wob::riga::kSpettroCameraEmittente));
    EXPECT_EQ(form->controllo<QPushButton>(QStringLiteral("Command3"))->text(),
              M(wob::riga::kVisualizzaMedia));
    EXPECT_EQ(form->pulsante(5)->toolTip(), M(wob::riga::kEseguiCalcolo));
    EXPECT_EQ(form->stato().TipoIndice, QStringLiteral("Rw"));
    EXPECT_TRUE(page().result().isEmpty());
    EXPECT_FALSE(page().canPress(7));
    EXPECT_FALSE(page().canPress(8));
    EXPECT_EQ(page().receiving(0), QStringLiteral("0,0"));
    EXPECT_EQ(form->windowTitle(), QStringLiteral("ZUMAROpro - Calcolo Sperimentale degli Indici"));
}

// Each window's table of control names against the window as built.
TEST_F(WobWindow, EveryListedControlIsBuiltUnderItsNameOnce) {
    const auto difformi = [](const QWidget& finestra, std::span<const ui::VoceControllo> tabella) {
        return test_support::controlliDifformi(finestra, tabella).join(u'\n').toStdString();
    };
    EXPECT_EQ(difformi(*form, wob::kControlliForm1), "");
    misuraAerea();
    page().press(5);
    page().press(7);
    ASSERT_NE(form->form2(), nullptr);
    EXPECT_EQ(difformi(*form->form2(), wob::kControlliForm2), "");
}

TEST(WobStart, WithoutMessageDatabase) {
    wobtest::Cartelle dirs(false);
    ASSERT_TRUE(dirs.pronte());
    ui::ScopedMsgResponder boxes;
    Form1 form;
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, QString::fromUtf8(dao::kMissingMessagesText));
    EXPECT_TRUE(form.stato().TipoIndice.isEmpty());
    // No caption of either language is written in the code: without the table the window shows none.
    EXPECT_EQ(form.controllo<QGroupBox>(QStringLiteral("Frame2"))->title(), QString());
    form.Toolbar1_ButtonClick(5); // averages, then does nothing more
    EXPECT_EQ(boxes.requests().size(), 1u);
}

TEST_F(WobWindow, EnglishColumn) {
    form.reset();
    wobtest::Cartelle en(true, QStringLiteral("English"));
    ASSERT_TRUE(en.pronte());
    form = std::make_unique<Form1>();
    EXPECT_EQ(form->controllo<QGroupBox>(QStringLiteral("Frame2"))->title(),
              QStringLiteral("Source room spectrum"));
}

// In each language the main window in its three measurement types, its
// toolbar tips, the graph window's views and the message boxes hold no word
// of the other language.
TEST_F(WobWindow, EveryWindowSpeaksOneLanguage) {
    for (const char* lingua : {"Italiano", "English"}) {
        form.reset();
        wobtest::Cartelle cartelle(true, QString::fromLatin1(lingua));
        ASSERT_TRUE(cartelle.pronte());
        ui::ScopedMsgResponder risposte;
        form = std::make_unique<Form1>();
        QStringList testi;
        for (int tipo : {1, 2, 3}) {
            page().press(tipo);
            testi << testsupport::testiVisibili(form.get());
        }
        page().press(1);
        page().press(5); // refused: a message box
        misuraAerea();
        page().press(5);
        page().press(7);
        if (form->form2()) {
            testi << testsupport::testiVisibili(form->form2());
            testsupport::fotografaLingua(form->form2(),
                                         QStringLiteral("wob_form2_%1.png").arg(QString::fromLatin1(lingua)));
        }
        testsupport::fotografaLingua(form.get(),
                                     QStringLiteral("wob_%1.png").arg(QString::fromLatin1(lingua)));
        page().clickReceivingMean();
        if (form->form2())
            testi << testsupport::testiVisibili(form->form2());
        for (const auto& r : risposte.requests())
            testi << QStringLiteral("box: ") + r.text;
        const QStringList altre = testsupport::testiDellAltraLingua(testi, QString::fromLatin1(lingua));
        EXPECT_TRUE(altre.isEmpty()) << lingua << ":\n" << altre.join(u'\n').toStdString();
        // Nor a text written into the code: each comes from a row of the tables.
        const QStringList fissi = testsupport::testiFuoriTabella(testi, QString::fromLatin1(lingua));
        EXPECT_TRUE(fissi.isEmpty()) << lingua << " not from the tables:\n"
                                     << fissi.join(u'\n').toStdString();
        form.reset();
    }
}

TEST_F(WobWindow, KeyFilterAndNumberReading) {
    QLineEdit* e = page().receivingBox(4);
    e->setText(QString());
    tasto(e, Qt::Key_A, QStringLiteral("a"));
    EXPECT_TRUE(test_support::keyRefusedVisibly(e)); // said at the box, not dropped unseen
    EXPECT_TRUE(e->text().isEmpty());
    // A sign reaches the box, never dropped from a number: the box's check refuses it by name.
    tasto(e, Qt::Key_Minus, QStringLiteral("-"));
    EXPECT_EQ(e->text(), QStringLiteral("-"));
    e->clear();
    tasto(e, Qt::Key_4, QStringLiteral("4"));
    tasto(e, Qt::Key_Period, QStringLiteral("."));
    tasto(e, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(runtime::parseNumber(e->text().toStdString()).value_or(0), 4.5) << e->text().toStdString();
    EXPECT_FLOAT_EQ(form->stato().LivelliRicevente[0][4], 4.5f);
    // "." and "," both read as the decimal separator, on any locale.
    page().typeArea(QStringLiteral("12.5"));
    EXPECT_FLOAT_EQ(form->stato().AreaDivisoria, 12.5f);
    // A text that is no number stays as typed, is not used, and is named at the calculation.
    misuraAerea();
    page().typeArea(QStringLiteral("1,2,3"));
    EXPECT_EQ(page().area(), QStringLiteral("1,2,3"));
    EXPECT_EQ(form->stato().AreaDivisoria, 0);
    page().press(5);
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_TRUE(
        boxes.requests()[0].text.contains(page().areaBox()->accessibleName() + QStringLiteral(": \"1,2,3\"")))
        << boxes.requests()[0].text.toStdString();
    EXPECT_TRUE(page().result().isEmpty());
    // The area and volume boxes take no pasted text that is not a number.
    QGuiApplication::clipboard()->setText(QStringLiteral("9 m"));
    page().typeVolume(QStringLiteral("50,0"));
    tasto(page().volumeBox(), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(page().volume(), QStringLiteral("50,0"));
    // A negative level set through code stays as set and counts as not measured.
    page().typeSource(2, QStringLiteral("-3"));
    EXPECT_EQ(page().source(2), QStringLiteral("-3"));
    EXPECT_EQ(form->stato().LivelliEmittente[0][2], 0);
}

TEST_F(WobWindow, PasteColumnsAndRows) {
    struct Caso {
        QString testo;
        int banda;
        std::vector<std::pair<int, float>> attesi;
    };
    const Caso casi[] = {
        {QStringLiteral("45,1\t47,3\t50"), 5, {{5, 45.1f}, {6, 47.3f}, {7, 50.f}}},
        {QStringLiteral("41\r\n42\r\n43\r\n"), 0, {{0, 41.f}, {1, 42.f}, {2, 43.f}}},
        // LF alone: the last character of each cell is kept (41,5 stays 41.5, not 41).
        {QStringLiteral("41,5\n42,5\n"), 9, {{9, 41.5f}, {10, 42.5f}}},
        {QStringLiteral("1\t2\t3\t4"), 19, {{19, 1.f}, {20, 2.f}}},
        {QStringLiteral("-7"), 12, {{12, 0.f}}}, // kept as pasted, named before any use
    };
    for (const Caso& c : casi) {
        QGuiApplication::clipboard()->setText(c.testo);
        tasto(page().receivingBox(c.banda), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        for (auto [b, v] : c.attesi)
            EXPECT_FLOAT_EQ(form->stato().LivelliRicevente[0][b], v)
                << c.testo.toStdString() << " band " << b;
    }
    EXPECT_EQ(page().receiving(12), QStringLiteral("-7"));
    // An empty cell empties its box: the band is no longer measured.
    page().typeReverberation(4, QStringLiteral("1,5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("2\t\t3"));
    tasto(page().reverberationBox(3), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_TRUE(page().reverberation(4).isEmpty());
    EXPECT_FLOAT_EQ(form->stato().TempiRiverbero[0][4], 0.f);
    EXPECT_FLOAT_EQ(form->stato().TempiRiverbero[0][5], 3.f);
    // Background boxes take a paste too; nothing is stored beyond their text.
    QGuiApplication::clipboard()->setText(QStringLiteral("30\r\n31"));
    tasto(page().backgroundBox(0), Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(page().background(1), QStringLiteral("31"));
}

TEST_F(WobWindow, PositionsKeepWhatWasTyped) {
    page().typeReceivingColumn(QStringLiteral("60"));
    page().goToReceivingPosition(2);
    EXPECT_EQ(page().receivingPosition(), QStringLiteral("2"));
    EXPECT_EQ(page().receiving(5), QStringLiteral("0"));
    page().typeReceiving(Hz100, QStringLiteral("55")); // position 2 only partly filled
    // Forward from an incomplete position: the bar comes back, and the message says
    // why, naming the first box without a value.
    page().goToReceivingPosition(3);
    EXPECT_EQ(page().receivingPositionOnBar(), 2);
    EXPECT_EQ(page().receivingPosition(), QStringLiteral("2"));
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text,
              form->stato().Messaggi(wob::riga::kPosizioneIncompleta).arg(2) + QStringLiteral("\n\n") +
                  page().receivingBox(Hz100 + 1)->accessibleName() + QStringLiteral(": 0"));
    // Back to 1 and forward again: what was typed at position 2 is still there.
    page().goToReceivingPosition(1);
    EXPECT_EQ(page().receiving(5), QStringLiteral("60"));
    page().goToReceivingPosition(2);
    EXPECT_EQ(page().receiving(Hz100), QStringLiteral("55"));
    EXPECT_FLOAT_EQ(form->stato().LivelliRicevente[1][Hz100], 55.f);
    // Complete position 2 with 70 dB: the mean of 60 and 70 dB is 67.4 dB.
    page().typeReceivingColumn(QStringLiteral("70"));
    page().showReceivingMean();
    ASSERT_TRUE(form->form2());
    EXPECT_NEAR(form->stato().ValoriGrafico[Hz100], 67.40, 0.005);
    EXPECT_EQ(form->stato().TipoGrafico, QStringLiteral("Camera Ricevente"));
    EXPECT_EQ(form->form2()->windowTitle(), form->stato().Messaggi(wob::riga::kMediaCameraRicevente));
}

// A band without a receiving level is not computed: its box in the results stays
// empty, as its point is missing from the chart. Fault mended: 50..80 Hz with a
// reverberation time alone showed R' of some 105 dB.
TEST_F(WobWindow, UnmeasuredBandStaysEmptyInTheResults) {
    misuraAerea();
    for (int b = 0; b < 3; ++b)
        page().typeReceiving(b, QStringLiteral("0"));
    page().press(5);
    EXPECT_TRUE(boxes.requests().empty());
    page().press(7);
    Form2* g = form->form2();
    ASSERT_TRUE(g);
    const wobtest::GraphPage vista(*g);
    for (int b = 0; b < 3; ++b) {
        EXPECT_TRUE(vista.value(b).isEmpty()) << b;
        EXPECT_EQ(form->stato().SpettroIndice[static_cast<std::size_t>(b)], 0) << b;
    }
    EXPECT_FALSE(vista.value(Hz100).isEmpty());
    EXPECT_EQ(vista.result(), QStringLiteral("50 dB"));
}

TEST_F(WobWindow, CalculateShowAndCopyAirborne) {
    misuraAerea();
    page().press(5);
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_EQ(page().result(), QStringLiteral("50 dB"));
    EXPECT_TRUE(page().canPress(7));
    EXPECT_TRUE(page().canPress(8));
    page().press(7);
    Form2* g = form->form2();
    ASSERT_TRUE(g);
    wobtest::GraphPage vista(*g);
    EXPECT_TRUE(vista.resultShown());
    EXPECT_EQ(vista.result(), QStringLiteral("50 dB"));
    EXPECT_EQ(vista.firstTerm(), QStringLiteral("C= 0"));
    EXPECT_EQ(vista.secondTerm(), QStringLiteral("Ctr= 0"));
    EXPECT_TRUE(vista.canPress(1));
    vista.press(2);
    const QStringList righe = QGuiApplication::clipboard()->text().split(u'\n');
    ASSERT_EQ(righe.size(), 1 + 21 + 3 + 1); // the last line feed leaves an empty tail
    EXPECT_EQ(righe[0], vista.bandHeading() + u'\t' + vista.valueHeading() + u'\t' +
                            form->stato().Messaggi(wob::riga::kCurvaRiferimentoDB));
    // 100 Hz: reference -23 + shift 54 = 31; 50 Hz carries no reference value.
    EXPECT_TRUE(righe[1].startsWith(QStringLiteral("50\t")));
    EXPECT_TRUE(righe[1].endsWith(QStringLiteral("\t\t")));
    EXPECT_TRUE(righe[4].endsWith(QStringLiteral("\t31\t")));
    EXPECT_TRUE(righe[22].startsWith(QStringLiteral("R'w= \t50")));
    EXPECT_EQ(righe[23], QStringLiteral("C= \t0\t\t"));
    EXPECT_EQ(righe[24], QStringLiteral("Ctr= \t0\t\t"));
    form->resize(form->sizeHint());
    wobtest::fotografa(form.get(), QStringLiteral("wob_form1.png"));
    wobtest::fotografa(g, QStringLiteral("wob_form2_risultati.png"));
}

// A result is current only for the levels it was computed from: levels pasted in after a run
// take the result, its background marks and its exports off the screen, and the workbook
// refuses to export the old result as the current one; the next run gives the new levels' result.
TEST_F(WobWindow, PastedLevelsAfterARunLeaveNoStaleResult) {
    int dialoghi = 0;
    auto servizi = std::make_unique<ZumaroCommonModule::FakeExportServices>();
    servizi->onExportFile = [&](const QString&, const QString&) {
        ++dialoghi;
        return QString();
    };
    auto* fake = servizi.get();
    form = std::make_unique<Form1>(std::move(servizi));
    misuraAerea();
    // 43 dB of background under 50 dB: 7 dB apart, each band corrected by energy subtraction ("**").
    page().ignoreBackground(false);
    page().typeBackgroundColumn(QStringLiteral("43"));
    page().press(5);
    ASSERT_TRUE(boxes.requests().empty());
    // 10 lg(10^5 - 10^4.3) = 49.0 dB: R = 100 - 49.0 + 10 lg(8 / (0.16 x 50 / 1)) = 51.0 in every band.
    EXPECT_EQ(page().result(), QStringLiteral("51 dB"));
    EXPECT_EQ(page().backgroundMark(Hz100), QStringLiteral("**"));
    page().press(7);
    ASSERT_TRUE(form->form2());
    ASSERT_TRUE(form->form2()->isVisible());

    // New receiving levels pasted over the column.
    QGuiApplication::clipboard()->setText(QStringLiteral("40\n").repeated(kBande));
    QKeyEvent incolla(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
    QApplication::sendEvent(page().receivingBox(0), &incolla);
    ASSERT_EQ(page().receiving(Hz3150), QStringLiteral("40"));
    EXPECT_EQ(page().result(), QString());
    for (int b = 0; b < kBande; ++b)
        EXPECT_EQ(page().backgroundMark(b), QString()) << b;
    EXPECT_FALSE(page().canPress(7));
    EXPECT_FALSE(page().canPress(8));
    EXPECT_FALSE(form->form2()->isVisible()); // the old result's view is gone
    EXPECT_FALSE(form->stato().RisultatoCorrente);
    // The workbook of the old result is not made: the user is told why, no file is asked for.
    EsportaRisultatiExcel(form->stato(), *fake, form.get());
    ASSERT_EQ(boxes.requests().size(), 1u);
    EXPECT_EQ(boxes.requests()[0].text, form->stato().Messaggi(riga::kNessunRisultatoCorrente));
    EXPECT_EQ(dialoghi, 0);

    // 43 dB over 40 dB: 3 dB apart, the level less 1.3 dB (38.7) and marked "*": R = 61.3, R'w 61.
    page().press(5);
    EXPECT_EQ(page().result(), QStringLiteral("61 dB"));
    EXPECT_EQ(page().backgroundMark(Hz100), QStringLiteral("*"));
    EXPECT_TRUE(form->stato().RisultatoCorrente);
    // Positions shown again write their own values back: no change, the result stays.
    page().goToReceivingPosition(2);
    ASSERT_EQ(page().receivingPosition(), QStringLiteral("2"));
    page().goToReceivingPosition(1);
    EXPECT_EQ(page().result(), QStringLiteral("61 dB"));
}

// The Excel button of both windows saves through the main window's services:
// the dialog's title and filter, the name with its extension, the saved file shown.
TEST_F(WobWindow, ExcelOfBothWindowsGoesThroughTheServices) {
    QTemporaryDir out;
    QStringList dialoghi, aperti;
    auto servizi = std::make_unique<ZumaroCommonModule::FakeExportServices>();
    servizi->onExportFile = [&](const QString& titolo, const QString& filtro) {
        dialoghi << titolo + u'|' + filtro;
        return out.filePath(QStringLiteral("risultati%1").arg(dialoghi.size()));
    };
    servizi->onOpenDocument = [&](const QString& p) {
        aperti << p;
        return true;
    };
    form = std::make_unique<Form1>(std::move(servizi));
    misuraAerea();
    page().press(5);
    page().press(8);
    page().press(7);
    ASSERT_TRUE(form->form2());
    form->form2()->Toolbar1_ButtonClick(1);
    EXPECT_TRUE(boxes.requests().empty());
    const QString voce =
        form->stato().Messaggi(wob::riga::kSalvaRisultatiFormatoExcel) + QStringLiteral("|Excel (*.xlsx)");
    EXPECT_EQ(dialoghi, QStringList({voce, voce}));
    ASSERT_EQ(aperti, QStringList({out.filePath(QStringLiteral("risultati1.xlsx")),
                                   out.filePath(QStringLiteral("risultati2.xlsx"))}));
    for (const QString& file : aperti)
        EXPECT_TRUE(office::Workbook::open(file.toStdString())) << file.toStdString();
}

// A facade's result view heads its D2m,nT values as such, not as a sound
// reduction index.
TEST_F(WobWindow, FacadeResultViewNamesItsValues) {
    page().press(3);
    misuraAerea();
    page().press(5);
    ASSERT_TRUE(boxes.requests().empty());
    page().press(7);
    Form2* g = form->form2();
    ASSERT_TRUE(g);
    wobtest::GraphPage vista(*g);
    EXPECT_EQ(vista.valueHeading(), "D2m,nT [dB]");
    EXPECT_EQ(vista.title(), form->stato().Messaggi(wob::riga::kSpettroDellIsolamentoFacciata));
    EXPECT_TRUE(vista.title().contains("D2m,nT"));
    vista.press(2);
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(vista.bandHeading() + "\tD2m,nT [dB]\t"));
    // The airborne view keeps its own heading.
    page().press(1);
    misuraAerea();
    page().press(5);
    page().press(7);
    EXPECT_EQ(wobtest::GraphPage(*form->form2()).valueHeading(), form->stato().Messaggi(wob::riga::kRiDB));
    EXPECT_EQ(wobtest::GraphPage(*form->form2()).title(),
              form->stato().Messaggi(wob::riga::kSpettroPotereFonoisolante));
}

TEST_F(WobWindow, ImpactResultViewAndBackgroundMarkers) {
    page().press(2);
    EXPECT_FALSE(page().sourceColumnShown());
    EXPECT_FALSE(page().areaShown());
    EXPECT_TRUE(page().volumeShown());
    page().typeReceivingColumn(QStringLiteral("60"));
    page().typeReverberationColumn(QStringLiteral("1"));
    page().typeVolume(QStringLiteral("62,5"));
    page().typeBackgroundColumn(QStringLiteral("50"));  // d = 10: no correction
    page().typeBackground(Hz100, QStringLiteral("54")); // d = 6: -1.3 dB and "*"
    page().press(5);
    EXPECT_TRUE(boxes.requests().empty());
    EXPECT_EQ(page().backgroundMark(Hz100), QStringLiteral("*"));
    EXPECT_TRUE(page().backgroundMark(Hz100 + 1).isEmpty());
    EXPECT_NEAR(form->stato().SpettroIndice[Hz100], 58.7, 1e-4);
    EXPECT_EQ(form->stato().Marcatori[Hz100], Marcatore::Stella);
    EXPECT_NEAR(form->stato().SpettroIndice[Hz100 + 1], 60.0, 1e-4);
    // Ticking the check box drops the correction and the markers.
    page().ignoreBackground(true);
    page().press(5);
    EXPECT_TRUE(page().backgroundMark(Hz100).isEmpty());
    EXPECT_EQ(page().result(), QStringLiteral("66 dB"));
    page().press(7);
    Form2* g = form->form2();
    ASSERT_TRUE(g);
    wobtest::GraphPage vista(*g);
    EXPECT_EQ(vista.firstTerm(), QStringLiteral("Ci= -9"));
    // Without the correction, 50..2500 Hz: 18 bands at 60 dB, 10 lg(18e6) - 15 - 66 = -8.45 -> -8.
    EXPECT_EQ(vista.secondTerm(), QStringLiteral("Ci,50-2500= -8"));
    EXPECT_EQ(vista.valueHeading(), form->stato().Messaggi(wob::riga::kNiDB));
    vista.press(2);
    const QStringList righe = QGuiApplication::clipboard()->text().split(u'\n');
    EXPECT_TRUE(righe[23].startsWith(QStringLiteral("Ci= \t-9")));
    EXPECT_TRUE(righe[24].startsWith(QStringLiteral("Ci,50-2500=\t-8")));
    EXPECT_TRUE(righe[3].endsWith(QStringLiteral("\t\t"))); // 80 Hz: no reference value
    wobtest::fotografa(g, QStringLiteral("wob_form2_calpestio.png"));
}

TEST_F(WobWindow, RefusalNamesTheMissingBox) {
    misuraAerea();
    page().typeArea(QString());
    page().press(5);
    ASSERT_EQ(boxes.requests().size(), 1u);
    // The shared rule's words: the box and what it takes.
    EXPECT_TRUE(
        boxes.requests()[0].text.startsWith(page().areaBox()->accessibleName() + QStringLiteral(": ")))
        << boxes.requests()[0].text.toStdString();
    EXPECT_TRUE(page().areaCaption().startsWith(page().areaBox()->accessibleName()));
    misuraAerea();
    page().typeReverberation(Hz3150, QStringLiteral("0"));
    page().press(5);
    ASSERT_EQ(boxes.requests().size(), 2u);
    EXPECT_TRUE(
        boxes.requests()[1].text.endsWith(page().reverberationTitle() + QStringLiteral(", 3150 Hz: 0")))
        << boxes.requests()[1].text.toStdString();
}

TEST_F(WobWindow, EditingKeysPassTheFilter) {
    // Ctrl+A selects the old value, so the next digits replace it.
    QLineEdit* area = page().areaBox();
    area->setText(QStringLiteral("12"));
    area->setCursorPosition(2);
    tasto(area, Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
    EXPECT_EQ(area->selectedText(), QStringLiteral("12"));
    tasto(area, Qt::Key_1, QStringLiteral("1"));
    tasto(area, Qt::Key_5, QStringLiteral("5"));
    EXPECT_EQ(area->text(), QStringLiteral("15"));
    // Undo, cut and copy reach the box too.
    tasto(area, Qt::Key_Z, QStringLiteral("\x1a"), Qt::ControlModifier);
    EXPECT_EQ(area->text(), QStringLiteral("12"));
    area->selectAll();
    tasto(area, Qt::Key_C, QStringLiteral("\x03"), Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("12"));
    tasto(area, Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
    EXPECT_TRUE(area->text().isEmpty());
    // A pasted number goes in; pasted words do not.
    QGuiApplication::clipboard()->setText(QStringLiteral("22,5"));
    tasto(area, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(area->text(), QStringLiteral("22,5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    tasto(area, Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(area->text(), QStringLiteral("22,5"));
    // 42 typed digits: the box stops at a length that still reads as a number.
    area->clear();
    for (int i = 0; i < 42; ++i)
        tasto(area, Qt::Key_9, QStringLiteral("9"));
    EXPECT_EQ(area->text(), QStringLiteral("999999999999"));
    // Beyond any separating element: not used, and named at the calculation.
    EXPECT_FLOAT_EQ(form->stato().AreaDivisoria, 0);
}

TEST_F(WobWindow, RefusalsAndTypeChoice) {
    misuraAerea();
    page().ignoreBackground(false); // background boxes at "0,0"
    page().press(5);
    ASSERT_EQ(boxes.requests().size(), 1u);
    // The message names the box at fault: the first background band of the rated range.
    EXPECT_EQ(boxes.requests()[0].text, form->stato().Messaggi(wob::riga::kDatiMancantiNonValidi) +
                                            QStringLiteral("\n\n") + page().backgroundCaption() +
                                            QStringLiteral(", 100 Hz: 0,0"));
    EXPECT_TRUE(page().result().isEmpty());
    page().typeArea(QStringLiteral("20"));
    page().press(3); // facade
    EXPECT_FALSE(page().geometryShown());
    EXPECT_EQ(page().receivingTitle(), form->stato().Messaggi(wob::riga::kSpettroLivelloInterno));
    EXPECT_EQ(page().receiving(5), QStringLiteral("0,0"));
    EXPECT_EQ(form->stato().LivelliRicevente[0][5], 0);
    EXPECT_EQ(page().area(), QStringLiteral("20"));
    page().press(2);
    page().press(1);
    EXPECT_TRUE(page().geometryShown());
    EXPECT_TRUE(page().areaShown());
    EXPECT_TRUE(page().volumeShown());
}

TEST_F(WobWindow, MeansViewScaleAndOffscreenPicture) {
    page().typeReverberationColumn(QStringLiteral("0,5"));
    page().typeReverberation(10, QStringLiteral("2"));
    page().showReverberationMean();
    Form2* g = form->form2();
    ASSERT_TRUE(g);
    wobtest::GraphPage vista(*g);
    EXPECT_FALSE(vista.canPress(1));
    // Automatic scale over 0.5 .. 2.0 s: seven steps of a round size (0.25 s) from a multiple of it.
    const ScalaGrafico s = CalcolaScala(form->stato().ValoriGrafico, false, form->stato(), true);
    EXPECT_DOUBLE_EQ(s.min, 0.5);
    EXPECT_DOUBLE_EQ(s.max, 2.25);
    EXPECT_DOUBLE_EQ(s.etichette[1], 0.75);
    EXPECT_DOUBLE_EQ(s.etichette[7], 2.25);
    const ScalaGrafico fissa = CalcolaScala(form->stato().ValoriGrafico, false, form->stato(), false);
    EXPECT_EQ(fissa.min, 10);
    EXPECT_EQ(fissa.max, 80);
    // Fault mended: levels of 11 .. 71 dB gave the axis 11, 21 .. 71; its ticks stand at round values.
    struct Caso {
        double basso, alto;
        std::array<double, 8> attese;
    };
    for (const Caso& c : {Caso{11, 71, {10, 20, 30, 40, 50, 60, 70, 80}},
                          Caso{45, 45, {45, 45.2, 45.4, 45.6, 45.8, 46, 46.2, 46.4}}, // the range opens by 1
                          Caso{0, 45, {0, 10, 20, 30, 40, 50, 60, 70}},               // from 200 Hz even at 0
                          Caso{32.4, 48.1, {30, 35, 40, 45, 50, 55, 60, 65}}}) {
        std::array<double, kBande> valori{};
        valori.fill(c.alto);
        valori[6] = c.basso;
        const ScalaGrafico a = CalcolaScala(valori, false, form->stato(), true);
        for (std::size_t k = 0; k < 8; ++k)
            EXPECT_NEAR(a.etichette[k], c.attese[k], 1e-9) << c.basso << ".." << c.alto << " label " << k;
        EXPECT_DOUBLE_EQ(a.min, c.attese[0]);
        EXPECT_DOUBLE_EQ(a.max, c.attese[7]);
    }
    wobtest::fotografa(g, QStringLiteral("wob_form2_tempi.png"));
    form->close();
    EXPECT_FALSE(g->isVisible());
}

// The frequencies and the background's marks are painted by one widget a column: each row
// shows what a label in its cell would, a marked band's frequency red in the receiving column,
// and the marks follow each run.
TEST_F(WobWindow, BandTextsPaintAsALabelInTheirRowWould) {
    misuraAerea();
    page().ignoreBackground(false);
    page().typeBackgroundColumn(QStringLiteral("10"));  // far below: no mark
    page().typeBackground(Hz100, QStringLiteral("43")); // 7 dB under 50: "**"
    page().typeReceiving(Hz100 + 1, QStringLiteral("40"));
    page().typeBackground(Hz100 + 1, QStringLiteral("43")); // 3 dB over 40: "*"
    page().press(5);
    ASSERT_TRUE(boxes.requests().empty());
    form->show();
    QApplication::processEvents();

    const auto testi = [this](const char* nome) {
        return form->controllo<wob::TestiBande>(QString::fromLatin1(nome));
    };
    const auto rosso = QColor(255, 0, 0);
    const QColor normale = testi("Label3(0)")->palette().color(QPalette::WindowText);
    ASSERT_NE(normale, rosso);
    // What a label showing `testo` in the row would paint, and what the widget paints there.
    const auto etichetta = [](const wob::TestiBande* w, int b, const QString& testo, const QColor& colore,
                              Qt::Alignment allineamento) {
        QLabel l(testo);
        l.setAlignment(allineamento);
        l.setFont(w->font());
        QPalette p = w->palette();
        p.setColor(QPalette::WindowText, colore);
        l.setPalette(p);
        l.resize(w->cella(b).size());
        QImage im(l.size(), QImage::Format_ARGB32_Premultiplied);
        im.fill(Qt::transparent);
        l.render(&im, QPoint(), QRegion(), QWidget::DrawChildren);
        return im;
    };
    const auto dipinto = [](wob::TestiBande* w, int b) {
        const QRect r = w->cella(b);
        QImage im(r.size(), QImage::Format_ARGB32_Premultiplied);
        im.fill(Qt::transparent);
        w->render(&im, QPoint(), QRegion(r), QWidget::DrawChildren);
        return im;
    };
    struct Caso {
        const char* widget;
        int banda;
        QString testo;
        QColor colore;
        Qt::Alignment allineamento;
    };
    const Qt::Alignment destra = Qt::AlignRight | Qt::AlignVCenter,
                        sinistra = Qt::AlignLeft | Qt::AlignVCenter;
    const Caso casi[] = {
        {"Label3(0)", Hz100, QStringLiteral("100"), rosso, destra},
        {"Label3(0)", Hz100 + 1, QStringLiteral("125"), rosso, destra},
        {"Label3(0)", Hz100 + 2, QStringLiteral("160"), normale, destra},
        {"Label3(0)", 0, QStringLiteral("50"), normale, destra},
        {"Label3(1)", Hz100, QStringLiteral("100"), normale, destra},
        {"Label3(2)", kBande - 1, QStringLiteral("5000"), normale, destra},
        {"LabelWarning", Hz100, QStringLiteral("**"), rosso, sinistra},
        {"LabelWarning", Hz100 + 1, QStringLiteral("*"), rosso, sinistra},
        {"LabelWarning", Hz100 + 2, QString(), rosso, sinistra},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.widget) + " " + std::to_string(c.banda));
        wob::TestiBande* w = testi(c.widget);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->testo(c.banda), c.testo);
        EXPECT_EQ(w->colore(c.banda), c.colore);
        // The row is the band box's own.
        const QLineEdit* casella = page().receivingBox(c.banda);
        EXPECT_EQ(w->mapTo(form.get(), w->cella(c.banda).topLeft()).y(),
                  casella->mapTo(form.get(), QPoint()).y());
        EXPECT_EQ(w->cella(c.banda).height(), casella->height());
        EXPECT_EQ(dipinto(w, c.banda), etichetta(w, c.banda, c.testo, c.colore, c.allineamento));
        // A screen reader hears the mark with its background box, as it read the label beside it.
        if (std::string_view(c.widget) == "LabelWarning") {
            EXPECT_EQ(page().backgroundBox(c.banda)->accessibleDescription(), c.testo);
        }
    }

    // The next run without the background correction takes the marks and the red away.
    page().ignoreBackground(true);
    page().press(5);
    ASSERT_FALSE(page().result().isEmpty());
    for (int b = 0; b < kBande; ++b) {
        EXPECT_EQ(page().backgroundMark(b), QString()) << b;
        EXPECT_EQ(page().backgroundBox(b)->accessibleDescription(), QString()) << b;
        EXPECT_EQ(testi("Label3(0)")->colore(b), normale) << b;
    }
    EXPECT_EQ(dipinto(testi("Label3(0)"), Hz100),
              etichetta(testi("Label3(0)"), Hz100, QStringLiteral("100"), normale, destra));
}

// The index symbol shown is the chosen type's, from the start and after any other type
// (a type's symbol is laid out when it is first chosen).
TEST_F(WobWindow, EachTypeShowsItsOwnIndexSymbol) {
    const auto simboli = [this] {
        QStringList mostrati;
        for (int i = 0; i < 3; ++i) {
            const auto* l = form->controllo<QLabel>(ui::nomeControllo("Image1", i));
            if (!l->isHidden())
                mostrati << l->text();
        }
        return mostrati;
    };
    EXPECT_EQ(simboli(), QStringList{QStringLiteral("R'<sub>w</sub> =")});
    const std::pair<int, QString> casi[] = {
        {3, QStringLiteral("D<sub>2m,nT,w</sub> =")}, {1, QStringLiteral("R'<sub>w</sub> =")},
        {2, QStringLiteral("L'<sub>n,w</sub> =")},    {2, QStringLiteral("L'<sub>n,w</sub> =")},
        {3, QStringLiteral("D<sub>2m,nT,w</sub> =")},
    };
    for (const auto& [tipo, simbolo] : casi) {
        page().press(tipo);
        EXPECT_EQ(simboli(), QStringList{simbolo}) << tipo;
    }
}

// The dotted rules between the geometry's captions and boxes: a row of dots along their top
// edge, as a plain frame given that dotted top border in a style sheet draws it.
TEST_F(WobWindow, DottedRulesDrawTheirDotsAlongTheTop) {
    form->show();
    QApplication::processEvents();
    for (const char* nome : {"Line100", "Line101"}) {
        SCOPED_TRACE(nome);
        auto* linea = form->controllo<QWidget>(QString::fromLatin1(nome));
        ASSERT_NE(linea, nullptr);
        ASSERT_GT(linea->width(), 20);
        QWidget fondo;
        fondo.setPalette(linea->palette());
        auto* atteso = new QFrame(&fondo);
        atteso->setFrameShape(QFrame::HLine);
        atteso->setFrameShadow(QFrame::Plain);
        atteso->setStyleSheet(QStringLiteral("color: rgb(22,37,75); border-top: 1px dotted rgb(22,37,75);"));
        atteso->setGeometry(QRect(QPoint(), linea->size()));
        EXPECT_EQ(atteso->sizeHint(), linea->sizeHint());
        const auto dipinto = [](QWidget* w) {
            QImage im(w->size(), QImage::Format_ARGB32_Premultiplied);
            im.fill(QColor(240, 240, 240));
            w->render(&im, QPoint(), QRegion(), QWidget::DrawChildren);
            return im;
        };
        const QImage visto = dipinto(linea);
        EXPECT_EQ(visto, dipinto(atteso));
        EXPECT_NE(visto.pixel(0, 0), qRgb(240, 240, 240)); // a dot, not an empty rule
    }
}

// The background box's caption wraps beside it: a click on the caption still sets the box,
// which turns the background boxes off, and the box keeps its caption as its name.
TEST_F(WobWindow, BackgroundCaptionTogglesItsBox) {
    auto* casella = form->controllo<QCheckBox>(QStringLiteral("CheckRumoreFondo"));
    QLabel* didascalia = nullptr;
    for (QLabel* l : form->findChildren<QLabel*>())
        if (l->buddy() == casella)
            didascalia = l;
    ASSERT_NE(didascalia, nullptr);
    EXPECT_EQ(didascalia->text(), form->stato().Messaggi(wob::riga::kLivelloRumoreFondo6));
    EXPECT_EQ(casella->accessibleName(), didascalia->text());
    form->show();
    QApplication::processEvents();
    const auto clic = [didascalia] {
        const QPointF dentro(4, 4);
        for (QEvent::Type t : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent e(t, dentro, didascalia->mapToGlobal(dentro), Qt::LeftButton,
                          t == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(didascalia, &e);
        }
    };
    ASSERT_FALSE(casella->isChecked());
    clic();
    EXPECT_TRUE(casella->isChecked());
    EXPECT_FALSE(page().backgroundBox(4)->isEnabled());
    clic();
    EXPECT_FALSE(casella->isChecked());
    EXPECT_TRUE(page().backgroundBox(4)->isEnabled());
    // The narrowed column beside the background boxes still holds a whole "**".
    const auto* segni = form->controllo<wob::TestiBande>(QStringLiteral("LabelWarning"));
    EXPECT_GE(segni->cella(4).width(), segni->fontMetrics().horizontalAdvance(QStringLiteral("**")));
}

TEST_F(WobWindow, WindowScrollsBelowItsDesign) {
    usability::expectReachableAt(form.get(), QSize(800, 600), QStringLiteral("wob_main_800x600.png"));
    usability::expectReachableAt(form.get(), QSize(1920, 1080), QStringLiteral("wob_main_1920x1080.png"));
}

// Fault mended: under the C locale the boxes opened at "0,0" and computed values read "12.3".
// One number locale per window: the one of every value the window computes.
TEST_F(WobWindow, BoxesOpenInTheWindowsNumberLocale) {
    form.reset();
    QLocale::setDefault(QLocale::c());
    form = std::make_unique<Form1>();
    EXPECT_EQ(page().receiving(0), QStringLiteral("0.0"));
    EXPECT_EQ(form->controllo<QLineEdit>(QStringLiteral("Text7"))->text(), QStringLiteral("15.5"));
    form.reset();
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    form = std::make_unique<Form1>();
    EXPECT_EQ(page().receiving(0), QStringLiteral("0,0"));
    EXPECT_EQ(form->controllo<QLineEdit>(QStringLiteral("Text7"))->text(), QStringLiteral("15,5"));
}

// Fault mended: the window opened at two thirds of the screen. On a small and a large screen,
// in each language and each measurement type, it opens at the size its content asks for where
// there is room, and nothing it shows is cut.
TEST_F(WobWindow, OpensWholeOnSmallAndLargeScreens) {
    for (const char* lingua : {"Italiano", "English"}) {
        form.reset();
        wobtest::Cartelle cartelle(true, QString::fromLatin1(lingua));
        ASSERT_TRUE(cartelle.pronte());
        form = std::make_unique<Form1>();
        for (int tipo : {1, 2, 3}) {
            page().press(tipo);
            for (const QSize schermo : {QSize(1024, 768), QSize(1920, 1080)})
                usability::expectOpensWholeOn(form.get(), schermo,
                                              QStringLiteral("wob_apertura_%1_%2_%3x%4.png")
                                                  .arg(QString::fromLatin1(lingua))
                                                  .arg(tipo)
                                                  .arg(schermo.width())
                                                  .arg(schermo.height()));
            // Maximised on the large screen, the column headings stay on their first boxes.
            form->resize(1920, 1040);
            QApplication::processEvents();
            for (const auto& [titolo, casella] :
                 {std::pair{form->controllo<QLabel>(QStringLiteral("Label2")),
                            form->controllo<QLineEdit>(ui::nomeControllo("Text1", 0))},
                  std::pair{form->controllo<QLabel>(QStringLiteral("Label5")),
                            form->controllo<QLineEdit>(ui::nomeControllo("Text3", 0))},
                  std::pair{form->controllo<QLabel>(QStringLiteral("Label6")),
                            form->controllo<QLineEdit>(ui::nomeControllo("Text5", 0))}})
                EXPECT_LE(casella->mapTo(form.get(), QPoint(0, 0)).y() -
                              titolo->mapTo(form.get(), QPoint(0, titolo->height())).y(),
                          12)
                    << titolo->text().toStdString();
        }
        form.reset();
    }
}

// Every numeric box the window shows in each measurement type (airborne shows them
// all), background measured, walked with the same texts: each is computed with exactly
// the number typed or refused by a message naming the box and the text.
TEST_F(WobWindow, WalkOfEveryNumberBox) {
    for (int tipo : {1, 2, 3}) {
        SCOPED_TRACE(tipo);
        const auto prepara = [this, tipo] {
            page().press(tipo);
            misuraAerea();
            page().ignoreBackground(false);
            page().typeBackgroundColumn(QStringLiteral("20"));
        };
        prepara();
        const std::size_t finora = boxes.requests().size();
        page().press(5);
        ASSERT_EQ(boxes.requests().size(), finora) << boxes.requests().back().text.toStdString();
        ASSERT_FALSE(page().result().isEmpty());
        const auto caselle = page().numberBoxes();
        ASSERT_EQ(caselle.size(), 4u * kBande + 2u);
        int percorse = 0;
        for (QLineEdit* box : caselle) {
            if (!box->isVisibleTo(form.get()))
                continue;
            ++percorse;
            ASSERT_FALSE(box->accessibleName().isEmpty());
            for (const QString& valore : test_support::walkValues()) {
                prepara();
                test_support::typeKeys(box, valore);
                const QString mostrato = box->text();
                const std::size_t prima = boxes.requests().size();
                page().press(5);
                QStringList messaggi;
                for (std::size_t k = prima; k < boxes.requests().size(); ++k)
                    messaggi << boxes.requests()[k].text;
                const bool calcolato = !page().result().isEmpty();
                EXPECT_EQ(
                    test_support::walkVerdict(box, box->accessibleName(), mostrato, messaggi, calcolato),
                    std::string());
                if (calcolato && !mostrato.trimmed().isEmpty()) {
                    if (const auto k = page().kept(box)) {
                        EXPECT_EQ(*k, runtime::parseSingle(mostrato.toStdString()).value_or(-1))
                            << box->accessibleName().toStdString() << " <- " << mostrato.toStdString();
                    }
                }
                if (valore == QStringLiteral("abc")) {
                    EXPECT_TRUE(test_support::keyRefusedVisibly(box)) << box->accessibleName().toStdString();
                }
            }
        }
        // Airborne: all; impact: no source column, no area; facade: no area, no volume.
        EXPECT_EQ(percorse, tipo == 1 ? 4 * kBande + 2 : tipo == 2 ? 3 * kBande + 1 : 4 * kBande);
    }
}

// Under each language the error paths a user can reach speak only the tables'
// language: refused boxes (the shared rule and the calculation's own check), a
// column refused before its mean or another position, the save dialog's title and
// filter, and the export's refusals (no template, a damaged one, a save that fails).
TEST_F(WobWindow, ErrorPathsSpeakTheTablesLanguage) {
    for (const char* lingua : {"Italiano", "English"}) {
        SCOPED_TRACE(lingua);
        form.reset();
        wobtest::Cartelle cartelle(true, QString::fromLatin1(lingua));
        ASSERT_TRUE(cartelle.pronte());
        ui::ScopedMsgResponder risposte;
        QStringList dialoghi;
        auto servizi = std::make_unique<ZumaroCommonModule::FakeExportServices>();
        QString scelto;
        servizi->onExportFile = [&](const QString& titolo, const QString& filtro) {
            dialoghi << QStringLiteral("dialog: ") + titolo << QStringLiteral("filter: ") + filtro;
            return scelto;
        };
        servizi->onOpenDocument = [](const QString&) { return true; };
        form = std::make_unique<Form1>(std::move(servizi));
        page().press(5); // nothing measured
        misuraAerea();
        page().typeArea(QStringLiteral("1,2,3")); // refused by the rule
        page().press(5);
        page().typeArea(QStringLiteral("8"));
        page().typeReverberation(Hz3150, QStringLiteral("0")); // refused by the calculation
        page().press(5);
        page().typeReverberation(Hz3150, QStringLiteral("1"));
        page().typeReceiving(3, QStringLiteral("-5")); // refused before the mean and another position
        page().showReceivingMean();
        page().goToReceivingPosition(2);
        page().typeReceiving(3, QStringLiteral("50"));
        page().ignoreBackground(false);
        page().press(5); // background not measured
        page().ignoreBackground(true);
        page().press(5);
        EXPECT_FALSE(page().result().isEmpty());
        // A refused run takes the earlier result off the screen, its view too.
        page().press(7);
        ASSERT_TRUE(form->form2() && form->form2()->isVisible());
        page().typeArea(QString());
        page().press(5);
        EXPECT_TRUE(page().result().isEmpty());
        EXPECT_FALSE(page().canPress(7));
        EXPECT_FALSE(form->form2()->isVisible());
        page().typeArea(QStringLiteral("8"));
        page().press(5);
        // The export: cancelled, then to a folder that is not there, then with the template
        // damaged and gone.
        page().press(8);
        scelto = cartelle.dati() + QStringLiteral("/no/such/folder/r.xlsx");
        page().press(8);
        const QString modello = cartelle.dati() + QStringLiteral("/Templates/Formato_Wob.xlsx");
        {
            QFile rotto(modello);
            ASSERT_TRUE(rotto.open(QIODevice::WriteOnly | QIODevice::Truncate));
            rotto.write("not a workbook");
        }
        page().press(8);
        ASSERT_TRUE(QFile::remove(modello));
        page().press(8);
        QStringList testi = dialoghi;
        // The template's file name is a name, not a text; the system's own reason for a
        // failed save ("(No such file or directory)") comes in the system's language.
        static const QRegularExpression sistema(QStringLiteral(" \\([^()]*\\)$"));
        for (const auto& r : risposte.requests())
            testi << QStringLiteral("box: ") +
                         QString(r.text).remove(QStringLiteral("Formato_Wob.xlsx")).remove(sistema)
                  << QStringLiteral("title: ") + r.title;
        EXPECT_EQ(risposte.requests().size(), 10u) << testi.join(u'\n').toStdString();
        const QStringList fissi = testsupport::testiFuoriTabella(testi, QString::fromLatin1(lingua));
        EXPECT_TRUE(fissi.isEmpty()) << "not from the tables:\n" << fissi.join(u'\n').toStdString();
        const QStringList altre = testsupport::testiDellAltraLingua(testi, QString::fromLatin1(lingua));
        EXPECT_TRUE(altre.isEmpty()) << altre.join(u'\n').toStdString();
        form.reset();
    }
}

// Fault mended: switched to the facade type after opening, the window kept its width and cut
// its right panel (the outdoor level's title widens the first column). The window grows to show
// the content whole where the screen has the room, and scrolls only where it has not.
TEST_F(WobWindow, EachTypeShowsWholeInTheWindowOpenedForTheFirst) {
    const auto senzaTagli = [this](QSize schermo) {
        auto* area = form->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
        ASSERT_NE(area, nullptr);
        const QSize limite = ui::openingSize(form.get(), schermo).boundedTo(schermo - QSize(16, 40));
        EXPECT_TRUE(area->widget()->width() <= area->viewport()->width() || form->width() >= limite.width())
            << "content " << area->widget()->width() << " in a view of " << area->viewport()->width()
            << ", window " << form->width();
        EXPECT_TRUE(area->widget()->height() <= area->viewport()->height() ||
                    form->height() >= limite.height())
            << "content " << area->widget()->height() << " in a view of " << area->viewport()->height()
            << ", window " << form->height();
        EXPECT_LE(form->width(), schermo.width());
        EXPECT_LE(form->height(), schermo.height());
    };
    // On the screen it is on, a window the user made small grows by itself.
    form->resize(600, 450);
    form->show();
    page().press(1);
    QApplication::processEvents();
    const QSize schermoVero = form->screen()->availableGeometry().size();
    page().press(3);
    QApplication::processEvents();
    senzaTagli(schermoVero);
    form.reset();

    for (const char* lingua : {"Italiano", "English"}) {
        wobtest::Cartelle cartelle(true, QString::fromLatin1(lingua));
        ASSERT_TRUE(cartelle.pronte());
        for (const QSize schermo : {QSize(1024, 768), QSize(1600, 1000)}) {
            form = std::make_unique<Form1>();
            page().press(1);
            form->resize(ui::openingSize(form.get(), schermo));
            form->show();
            QApplication::processEvents();
            for (int tipo : {3, 2, 1}) {
                const QString nome = QStringLiteral("wob_tipo_%1_%2_%3x%4.png")
                                         .arg(QString::fromLatin1(lingua))
                                         .arg(tipo)
                                         .arg(schermo.width())
                                         .arg(schermo.height());
                SCOPED_TRACE(nome.toStdString());
                page().press(tipo);
                form->resize(ui::grownSize(form.get(), schermo));
                QApplication::processEvents();
                usability::screenshot(form.get(), nome);
                senzaTagli(schermo);
                // Both screens have the room: the window shows every control without scrolling.
                auto* area = form->findChild<QScrollArea*>(QStringLiteral("scrollArea"));
                EXPECT_LE(area->widget()->width(), area->viewport()->width())
                    << "content " << area->widget()->width() << " in a view of " << area->viewport()->width();
                EXPECT_LE(area->widget()->height(), area->viewport()->height())
                    << "content " << area->widget()->height() << " in a view of "
                    << area->viewport()->height();
                usability::expectControlsWhole(form.get());
            }
            form.reset();
        }
    }
}
