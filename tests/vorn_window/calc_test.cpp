// Vorn end to end, offscreen: choose an element type, enter layers, calculate,
// and read the published rating, the chart state and the result table.

#include "controllo_per_nome.h"
#include "fixture.h"
#include "form1_page.h"
#include "righe/vorn.h"
#include "tests/support/first_run.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form_dimensioni_elemento.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/dialoghi/form_tabella_risultati.h"
#include "vorn/window/finestra/form1.h"

#include "common/zumarocommonmodule.h"

#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

using namespace vorn::window;
using fixture::app;
using fixture::screenshot;

namespace {

class CalcTest : public fixture::LoadedForm1 {
protected:
    // The Rw or Ln,w shown.
    int shownIndex() const { return fixture::Form1Page(*form).result().section(u' ', 0, 0).toInt(); }
};

} // namespace

TEST_F(CalcTest, ConcreteSingleWallPublishesRatingChartAndTable) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    EXPECT_EQ(f.documentoElemento.tipo().calcolo, "SINGOLA");
    EXPECT_EQ(f.documentoElemento.tipo().sottotipo, "Parete singola Generica");
    EXPECT_TRUE(f.barra()[11]->isEnabled());
    EXPECT_TRUE(f.barra()[2]->isEnabled());
    EXPECT_TRUE(f.barra()[17]->isChecked());
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
    EXPECT_EQ(page.totalThickness(), "200");
    EXPECT_EQ(page.surfaceMass(), "460");

    f.Toolbar1_ButtonClick(11);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_FALSE(ui::HourglassGuard::active());
    EXPECT_FALSE(f.st.DatiModificati);
    // 200 mm of concrete, m' = 460 kg/m2: the mass law of EN 12354-1 Annex B,
    // 37.5 lg m' - 42 = 57.9 dB, worked by hand; the plate model lands within 2 dB.
    EXPECT_NEAR(shownIndex(), 57.9, 2.0);
    EXPECT_DOUBLE_EQ(f.documentoElemento.risultati().IndiceRw, shownIndex());
    EXPECT_TRUE(page.cShown().startsWith("C= "));
    EXPECT_TRUE(fixture::Form1Page(f).autoScaleEnabled());
    EXPECT_FALSE(fixture::Form1Page(f).legendSwatch(0)->isHidden());
    EXPECT_FALSE(fixture::Form1Page(f).legendCaption(1)->isHidden());
    for (int b : {3, 8, 9, 12, 13})
        EXPECT_TRUE(f.barra()[b]->isEnabled()) << b;

    // The table is filled hidden after the run and shown by button 12.
    ASSERT_NE(f.Form4(), nullptr);
    EXPECT_TRUE(f.Form4()->isHidden());
    f.Toolbar1_ButtonClick(12);
    EXPECT_FALSE(f.barra()[12]->isEnabled());
    FormTabellaRisultati& t = *f.Form4();
    EXPECT_EQ(fixture::controlloDi<QLineEdit>(t, "Text1", 21)->text(), "Rw [dB]");
    EXPECT_EQ(fixture::controlloDi<QLineEdit>(t, "Text2", 21)->text(),
              ui::formatValue(f.documentoElemento.risultati().IndiceRw, 1, runtime::NumberLanguage::Italian));
    t.Command1_Click(1);
    const QStringList copia = QApplication::clipboard()->text().split(QChar(10));
    EXPECT_EQ(copia.size(), 25);
    // The shifted reference curve meets Rw at 500 Hz; at 100 Hz it lies 52 - 33 = 19 dB lower.
    auto riferimento = [&](int riga) { return QLocale().toDouble(copia[riga].section(QChar(9), 2, 2)); };
    EXPECT_DOUBLE_EQ(riferimento(11), f.documentoElemento.risultati().IndiceRw); // line 1 + band 10 (500 Hz)
    EXPECT_DOUBLE_EQ(riferimento(4),
                     f.documentoElemento.risultati().IndiceRw - 19); // line 1 + band 3 (100 Hz)
    EXPECT_FALSE(fixture::controlloDi<QPushButton>(t, "Command1", 1)->isEnabled());

    f.resize(f.sizeHint());
    screenshot(fixture::Form1Page(f).chartArea(), QStringLiteral("vorn_chart.png"));
    screenshot(&t, QStringLiteral("vorn_table.png"));
    screenshot(&f, QStringLiteral("vorn_calculated.png"));
    page.useAutoScale(true); // Autoscala redraws
    screenshot(fixture::Form1Page(f).chartArea(), QStringLiteral("vorn_chart_auto.png"));

    // Any input change clears the result and closes the table.
    fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("250"));
    EXPECT_EQ(page.result(), "");
    EXPECT_EQ(page.cShown(), "C=");
    EXPECT_EQ(f.Form4(), nullptr);
    EXPECT_FALSE(fixture::Form1Page(f).autoScaleEnabled());
    for (int b : {3, 8, 9, 12, 13})
        EXPECT_FALSE(f.barra()[b]->isEnabled()) << b;
    EXPECT_EQ(f.documentoElemento.risultati().SpettroRisultato, vorn::models::Spectrum21{});
}

TEST_F(CalcTest, FloorRelationNineGivesTheRelationsRating) {
    Form1& f = *form;
    f.TIPO_PARETE_SINGOLA_Click(17);
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
    f.esegui_calcolo_Click();
    // 23 lg 460 - 8 = 53.24 dB (by hand), inside 250..500 kg/m2: no question.
    EXPECT_TRUE(boxes.isEmpty());
    EXPECT_EQ(shownIndex(), 53);
}

TEST_F(CalcTest, RefusedResultPublishesNothing) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(2); // masonry relation 1: 80..400 kg/m2
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200"));
    answer = ui::MsgResult::No;
    f.Toolbar1_ButtonClick(11);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kMassaAreicaFuoriCampoValidita80400) + QChar(13) +
                            f.st.Messaggi(vorn::riga::kRisultatoFuoriCampoValidita));
    EXPECT_EQ(page.result(), "");
    EXPECT_FALSE(f.barra()[12]->isEnabled());
    EXPECT_FALSE(f.st.DatiModificati);
    // Yes aligns to 16 lg 460 + 7 = 49.6 dB (by hand): shown as 50.
    answer = ui::MsgResult::Yes;
    f.Toolbar1_ButtonClick(11);
    EXPECT_EQ(shownIndex(), 50);
}

TEST_F(CalcTest, UncomputableInputShowsTheCalculationError) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SINGOLA_Click(0);
    layer(1, 0, QStringLiteral("Intonaco"), QStringLiteral("15")); // no density
    f.Toolbar1_ButtonClick(11);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith(f.st.Messaggi(vorn::riga::kErroreCalcolo)));
    EXPECT_FALSE(ui::HourglassGuard::active());
    EXPECT_EQ(page.result(), "");
    // No element type: the run computes nothing and still ends.
    Form1 g;
    g.Toolbar1_ButtonClick(11);
    EXPECT_FALSE(g.st.DatiModificati);
}

TEST_F(CalcTest, InsulatingGlassOnRelationEighteen) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.VETRATURE_Click(5);
    EXPECT_EQ(f.documentoElemento.tipo().calcolo, "DOPPIA");
    EXPECT_TRUE(page.cavityKindChosen(0));
    layer(1, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
    layer(2, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
    f.Toolbar1_ButtonClick(11);
    // M = 2 x 720 x 0.0125 = 18 kg/m2; 12 lg 18 + 17 = 32.06 dB (by hand).
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(shownIndex(), 32);
}

TEST_F(CalcTest, ImpactFloorOnTheFixedLevels) {
    Form1& f = *form;
    f.cal_solaio_new_Click(3);
    EXPECT_EQ(fixture::Form1Page(f).ratingName(), "Ln,w = ");
    EXPECT_TRUE(fixture::Form1Page(f).impactImprovementRowShown());
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("250"));
    fixture::Form1Page(f).layerRowCountBox(3)->setListIndex(0); // no resilient layer: no improvement
    f.Toolbar1_ButtonClick(11);
    // 30 + 15 lg f rates to Ln,w = 86 dB (ISO 717-2, worked by hand); 0.25 m is inside 0.20..0.30.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(shownIndex(), 86);
    EXPECT_EQ(fixture::controlloDi<QLabel>(*f.Form4(), "Label2")->text(), "Lni [dB]");
    EXPECT_TRUE(fixture::controlloDi<QLineEdit>(*f.Form4(), "Text2", 23)->isHidden());
}

TEST_F(CalcTest, ViewsAndTheDimensionsDialog) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_SEA_Click(0);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(fixture::Form1Page(f).tabShown(i), i >= 6) << i;
    EXPECT_EQ(fixture::Form1Page(f).currentTab(), 6);
    EXPECT_EQ(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->count(), 7);
    f.st.ProgettoSalvato = true;
    f.Toolbar1_ButtonClick(20);
    EXPECT_EQ(f.documentoElemento.tipo().calcolo, "FACCIATA");
    EXPECT_FALSE(f.st.ProgettoSalvato);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(fixture::Form1Page(f).tabShown(i), i == 4 || i == 5) << i;

    services->onModal = [this](QDialog& d) {
        auto& dlg = static_cast<FormDimensioniElemento&>(d);
        auto* larghezza = dlg.findChild<QLineEdit*>(QStringLiteral("Text1"));
        auto* altezza = dlg.findChild<QLineEdit*>(QStringLiteral("Text2"));
        ASSERT_NE(larghezza, nullptr);
        ASSERT_NE(altezza, nullptr);
        larghezza->setText(QStringLiteral("0"));
        boxes.clear();
        dlg.Command1_Click(); // refused: stays open and says which box and why
        EXPECT_FALSE(dlg.result() == QDialog::Accepted);
        ASSERT_EQ(boxes.size(), 1);
        // The box, the value refused and what the box takes.
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Larghezza (m): 0 "))) << boxes[0].toStdString();
        EXPECT_TRUE(boxes[0].contains(ui::rangeText(kLatoElemento))) << boxes[0].toStdString();
        boxes.clear();
        larghezza->setText(QStringLiteral("-2"));
        dlg.Command1_Click();
        ASSERT_EQ(boxes.size(), 1); // a negative side was taken before
        EXPECT_TRUE(boxes[0].startsWith(QStringLiteral("Larghezza (m): -2 "))) << boxes[0].toStdString();
        EXPECT_EQ(dlg.focusWidget(), larghezza);
        boxes.clear();
        larghezza->setText(QStringLiteral("4"));
        altezza->setText(QStringLiteral("2.5"));
        dlg.Command1_Click();
    };
    f.Toolbar1_ButtonClick(15);
    EXPECT_EQ(page.baseAreaShown(), ui::numberText(10.0)); // 4 x 2.5, as it is
    f.TIPO_PARETE_SINGOLA_Click(0);
    f.Toolbar1_ButtonClick(15);
    EXPECT_EQ(page.widthShown(), "4");
    EXPECT_EQ(page.heightShown(), "2,5"); // the document's number, in the window's language
}

TEST_F(CalcTest, ExitStaysOpenUnlessSaved) {
    Form1& f = *form;
    int ended = 0;
    services->onEndProgram = [&] { ++ended; };
    f.st.ProgettoSalvato = false;
    answer = ui::MsgResult::Cancel;
    f.Toolbar1_ButtonClick(23);
    EXPECT_EQ(ended, 0);
    answer = ui::MsgResult::Yes; // the save does not complete
    f.Toolbar1_ButtonClick(23);
    EXPECT_EQ(ended, 0);
    answer = ui::MsgResult::No;
    f.Toolbar1_ButtonClick(23);
    EXPECT_EQ(ended, 1);
}

TEST_F(CalcTest, CompositeWallOfSingleNumbers) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.cal_facciata_Click();
    EXPECT_EQ(f.documentoElemento.tipo().calcolo, "FACCIATA");
    page.useSingleNumbers(true);
    page.useSingleNumbersForComponents(true); // kept equal by their click handlers
    page.typeBaseArea(QStringLiteral("10"));
    page.typeBaseRw(QStringLiteral("50"));
    page.typeComponentArea(1, QStringLiteral("2"));
    page.typeComponentRw(1, QStringLiteral("30"));
    f.Toolbar1_ButtonClick(11);
    // EN 12354-3 sum: -10 lg((8 x 10^-5 + 2 x 10^-3) / 10) = 36.8 dB (by hand).
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // A whole Rw as the standard and every report give it, whatever the system's locale.
    EXPECT_EQ(page.result(), QStringLiteral("37 dB"));
    // No rating ran: the copy leaves the reference column empty.
    f.Toolbar1_ButtonClick(12);
    f.Form4()->Command1_Click(1);
    EXPECT_EQ(QApplication::clipboard()->text().split(QChar(10))[4].section(QChar(9), 2, 2), "");
}

TEST_F(CalcTest, OtherFamiliesRunWithoutFailing) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // Each either publishes a rating or reports why in a message box; none crashes.
    const std::vector<std::function<void()>> types{
        [&] { f.TIPO_PARETE_SINGOLA_Click(4); },             // SEA single
        [&] { f.TIPO_PARETE_DOPPIA_LEGGERA_LLPI_Click(0); }, // Sharp
        [&] { f.TIPO_PARETE_DOPPIA_Click(0); },              // generic double
        [&] { f.TIPO_SOLAIO_DOPPIO_Click(); },               // floating floor
        [&] { f.mnuCalcoloControplaccaggiScelta_Click(0); }, // generic lining
        [&] { f.mnuCalcoloControsoffittiScelta_Click(1); },  // SEA ceiling
        [&] { f.TIPO_PARETE_SEA_Click(1); },                 // SEA plasterboard
    };
    for (std::size_t k = 0; k < types.size(); ++k) {
        types[k]();
        layer(1, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
        layer(2, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
        boxes.clear();
        f.Toolbar1_ButtonClick(11);
        EXPECT_TRUE(!page.result().isEmpty() || !boxes.isEmpty()) << k;
        EXPECT_FALSE(ui::HourglassGuard::active()) << k;
    }
}

TEST_F(CalcTest, FloatingFloorOnRelationsNineAndSeventeen) {
    Form1& f = *form;
    f.TIPO_SOLAIO_DOPPIO_Click();
    EXPECT_TRUE(fixture::Form1Page(f).airborneImprovementRowShown());
    layer(1, 0, QStringLiteral("Mattone pieno"), QStringLiteral("120"));
    layer(2, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("50"));
    layer(3, 0, QStringLiteral("Gomma granulare"), QStringLiteral("8"));
    f.Toolbar1_ButtonClick(11);
    // m1 = 216, m2 = 115, s' = 40 (by hand): f0 = 160 sqrt((1/115 + 1/216) 40) = 116.8 Hz,
    // R9 = 23 lg 331 - 8 = 49.96, DRw = 72 - 20 lg f0 - R9/2 = 5.67, Rw = 55.63: shown 56 and 6.
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(shownIndex(), 56);
    EXPECT_EQ(fixture::Form1Page(f).airborneImprovementShown(), "6 dB");
}

TEST_F(CalcTest, StructureButtonPressedDirectlySelectsAConsistentType) {
    Form1& f = *form;
    f.TIPO_PARETE_SINGOLA_Click(2);
    f.barra()[18]->trigger(); // the user presses "Parete doppia"
    EXPECT_EQ(f.documentoElemento.tipo().calcolo, "DOPPIA");
    EXPECT_EQ(f.documentoElemento.tipo().sottotipo, "Parete doppia Generica");
    EXPECT_EQ(f.documentoElemento.tipo().struttura, "verticale doppia");
    f.barra()[18]->trigger(); // already consistent: the view only
    EXPECT_EQ(f.documentoElemento.tipo().sottotipo, "Parete doppia Generica");
    f.barra()[22]->trigger();
    EXPECT_EQ(f.documentoElemento.tipo().calcolo, "CONTROSOFFITTO");
    EXPECT_EQ(f.documentoElemento.tipo().struttura, "CONTROSOFFITTO");
    f.barra()[20]->trigger();
    EXPECT_EQ(f.documentoElemento.tipo().sottotipo, "Parete composta");
    EXPECT_EQ(f.documentoElemento.tipo().struttura, "Parete composta");
}

TEST_F(CalcTest, GenericLiningOnRelationTwentyEight) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.mnuCalcoloControplaccaggiScelta_Click(0);
    EXPECT_EQ(f.documentoElemento.tipo().struttura, "CONTROPLACCAGGIO");
    EXPECT_TRUE(page.singleNumbersChosen());
    // A base element of 300 kg/m2 and Rw 50 dB, as a stored element would give it;
    // one 12.5 mm plasterboard on an empty 50 mm cavity.
    f.st.MassaComponenti[0] = 300;
    page.typeBaseRw(QStringLiteral("50"));
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
    f.st.sets.StratiSEA2.row(1).Spessore = 12.5;
    f.st.sets.StratiSEA2.row(1).Densita = 720;
    // The cavity rows that the cavity kind would hide: no layer counts.
    fixture::Form1Page(f).hideSeaCavityLayers();
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("50"));
    f.Toolbar1_ButtonClick(11);
    // f0 = 160 sqrt(0.111/0.05 (1/300 + 1/9)) = 80.6 Hz, DRw = 72 - 20 lg f0 - 50/2 = 8.87:
    // 9 dB, Rw 59 dB (worked by hand).
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(shownIndex(), 59);
    EXPECT_EQ(fixture::Form1Page(f).airborneImprovementShown(), "9 dB");
    // No C and Ctr from the relation: their labels carry no number.
    EXPECT_EQ(page.cShown(), "C=");
    EXPECT_EQ(page.ctrShown(), "Ctr=");
    // The generic models give no table and no comparison.
    EXPECT_TRUE(f.barra()[9]->isEnabled());
    EXPECT_FALSE(f.barra()[12]->isEnabled());
    EXPECT_FALSE(f.barra()[13]->isEnabled());
}

TEST_F(CalcTest, SeaLiningDrawsTheBaseCurve) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.mnuCalcoloControplaccaggiScelta_Click(1);
    EXPECT_FALSE(page.singleNumbersChosen());
    const char* base[] = {"38.5", "38.7", "38.0", "37.0", "29.8", "33.0", "35.9",
                          "38.8", "41.8", "44.9", "47.8", "50.8", "54",   "56.9",
                          "59.8", "63.0", "65.9", "68.8", "71.8", "74.9", "77.8"};
    for (int i = 0; i < 21; ++i)
        page.typeBaseBand(i, QString::fromLatin1(base[i]));
    page.typeBaseRw(QStringLiteral("52"));
    f.st.MassaComponenti[0] = 300;
    f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
    f.st.sets.StratiSEA2.row(1).Spessore = 12.5;
    f.st.sets.StratiSEA2.row(1).Densita = 720;
    f.st.sets.StratiSEA2.row(1).ModuloYoung = 2.5;
    f.st.sets.StratiSEA2.row(1).FattorePerdita = 0.01;
    f.st.sets.StratiSEA2.row(1).Poisson = 0.3;
    fixture::Form1Page(f).hideSeaCavityLayers();
    f.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(QStringLiteral("50"));
    f.Toolbar1_ButtonClick(11);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_FALSE(page.result().isEmpty());
    EXPECT_FALSE(fixture::Form1Page(f).legendSwatch(1)->isHidden()); // base-element legend
    EXPECT_FALSE(fixture::Form1Page(f).legendCaption(4)->isHidden());
    // Only 100..3150 Hz are calculated: the other bands say so, as the reports do.
    auto valore = [&f](int riga) {
        return fixture::controlloDi<QLineEdit>(*f.Form4(), "Text2", riga)->text();
    };
    for (int u : {0, 1, 2, 19, 20})
        EXPECT_EQ(valore(u), "-") << u;
    EXPECT_NE(valore(3), "-");
    EXPECT_NE(valore(18), "-");
    // An unreadable base box during an "Autoscala" redraw counts as no value.
    page.typeBaseBand(10, QStringLiteral("abc"));
    page.toggleAutoScale();
    f.resize(f.sizeHint());
    const QString dir = qEnvironmentVariable("VORN_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        fixture::Form1Page(f).chartArea()->grab().save(
            QDir(dir).filePath(QStringLiteral("vorn_lining_chart.png")));
}

// A user's first run on the shipped data folder: seeded, the program folder set, the boxes collected.
class ShippedData : public ::testing::Test {
protected:
    void SetUp() override {
        const QString data = qEnvironmentVariable("SUITE_DATA_DIR");
        if (!QFileInfo::exists(data + QStringLiteral("/Databases/InterfMess.db")))
            GTEST_SKIP() << "no built data folder";
        run.emplace(data);
        app();
        ZumaroCommonModule::ImpostaCartellaProgramma(run->programFolder());
        responder.emplace([this](const ui::MsgRequest& r) {
            boxes << r.text;
            return ui::MsgResult::Yes;
        });
    }

    std::optional<FirstRun> run;
    QStringList boxes;
    std::optional<ui::ScopedMsgResponder> responder;
};

TEST_F(ShippedData, SingleConcreteWallFromTheMenu) {
    // A user's first run: "Parete singola", a concrete of the shipped catalogue, 200 mm, calculate.
    ASSERT_TRUE(run->seeded().errori.isEmpty());
    FakeForm1Services* services = nullptr;
    auto form = makeForm1<Form1>(services);
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.Form_Load();
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    f.menu.at(QStringLiteral("TIPO_PARETE_SINGOLA(0)"))->trigger();
    auto* c = fixture::Form1Page(f).layerMaterialBox(1, 0);
    const int i = c->findText(QStringLiteral("Calcestruzzo normale 200 mm"));
    ASSERT_GE(i, 0);
    c->setListIndex(i);
    fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("200"));
    f.barra()[11]->trigger();
    ASSERT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // m' = 460 kg/m2: 37.5 lg m' - 42 = 57.9 dB (EN 12354-1 Annex B, by hand), within 2 dB.
    EXPECT_NEAR(page.result().section(u' ', 0, 0).toInt(), 57.9, 2.0);
    EXPECT_TRUE(fixture::Form1Page(f).autoScaleEnabled());
    f.resize(f.sizeHint());
    const QString dir = qEnvironmentVariable("VORN_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        f.grab().save(QDir(dir).filePath(QStringLiteral("vorn_shipped_calculated.png")));
}

TEST_F(ShippedData, LiningsAndCeilingsComputeAsTheyOpen) {
    // A user's first lining or ceiling: open the type, calculate straight away. The base element is one
    // of the shipped elements (a wall under a lining, a floor over a ceiling) and the leaf is plasterboard.
    ASSERT_TRUE(run->seeded().errori.isEmpty());
    struct Case {
        const char* menu;
        const char* base;
    };
    const Case cases[] = {
        {"mnuCalcoloControplaccaggiScelta(0)", "ZUMAROpro - Muratura in mattoni pieni 240 mm"},
        {"mnuCalcoloControplaccaggiScelta(1)", "ZUMAROpro - Muratura in mattoni pieni 240 mm"},
        {"mnuCalcoloControplaccaggiScelta(2)", "ZUMAROpro - Muratura in mattoni pieni 240 mm"},
        {"mnuCalcoloControsoffittiScelta(0)", "ZUMAROpro - Solaio in calcestruzzo 200 mm con massetto 50 mm"},
        {"mnuCalcoloControsoffittiScelta(1)", "ZUMAROpro - Solaio in calcestruzzo 200 mm con massetto 50 mm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.menu);
        FakeForm1Services* services = nullptr;
        auto form = makeForm1<Form1>(services);
        Form1& f = *form;
        fixture::Form1Page page(f);
        f.Form_Load();
        boxes.clear();
        f.menu.at(QString::fromLatin1(c.menu))->trigger();
        EXPECT_EQ(page.baseNameShown(), QString::fromUtf8(c.base));
        EXPECT_FALSE(page.baseRwShown().isEmpty());
        EXPECT_GT(f.st.MassaComponenti[0], 100);
        EXPECT_TRUE(f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(0)"))
                        ->text()
                        .contains(QStringLiteral("cartongesso"), Qt::CaseInsensitive))
            << f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(0)"))->text().toStdString();
        // The picked board's thickness in the Italian window's separator, whatever the system's.
        EXPECT_EQ(f.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA2(0)"))->text(),
                  QStringLiteral("12,5"));
        f.barra()[11]->trigger();
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
        bool numero = false;
        const int rw = page.result().section(u' ', 0, 0).toInt(&numero);
        EXPECT_TRUE(numero) << page.result().toStdString();
        // A lining or ceiling adds to its base element: above the base's Rw, within reason.
        EXPECT_GT(rw, page.baseRwShown().toDouble()) << page.result().toStdString();
        EXPECT_LT(rw, page.baseRwShown().toDouble() + 30);
        const QString dir = qEnvironmentVariable("VORN_SCREENSHOT_DIR");
        if (!dir.isEmpty() && QString::fromLatin1(c.menu).endsWith(QStringLiteral("(1)"))) {
            const QString nome = QString::fromLatin1(c.menu).left(24);
            for (const QSize size : {QSize(800, 600), QSize(1920, 1080)}) {
                f.resize(size);
                f.show();
                QApplication::processEvents();
                f.grab().save(QDir(dir).filePath(QStringLiteral("%1_%2.png").arg(nome).arg(size.width())));
            }
        }
    }
}

TEST_F(ShippedData, AMissingBaseElementIsNamedAsMissing) {
    FakeForm1Services* services = nullptr;
    auto form = makeForm1<Form1>(services);
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.Form_Load();
    f.menu.at(QStringLiteral("mnuCalcoloControplaccaggiScelta(0)"))->trigger();
    boxes.clear();
    // A project from another computer names a base element this database does not hold.
    page.typeBaseName(QStringLiteral("Parete che non esiste"));
    f.Combo14_Click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Parete che non esiste"))) << boxes[0].toStdString();
    EXPECT_TRUE(page.baseRwShown().isEmpty());
    EXPECT_EQ(f.st.MassaComponenti[0], 0);
    boxes.clear();
    f.barra()[11]->trigger();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Parete che non esiste"))) << boxes[0].toStdString();
    EXPECT_FALSE(boxes[0].contains(QStringLiteral("densit"))) << boxes[0].toStdString();
}

TEST_F(CalcTest, DoubleWallSettlesTheCavityDepthBeforeReadingIt) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // Relation 10 with an empty depth: the box reads "10" (1 cm), so the check asks about
    // d >= 5 cm (message 208) instead of failing on an unreadable depth.
    f.TIPO_PARETE_DOPPIA_Click(2);
    page.pickCavityKind(1);
    layer(1, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
    layer(2, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
    page.typeCavityDepth(QString());
    boxes.clear();
    answer = ui::MsgResult::Yes;
    f.Toolbar1_ButtonClick(11);
    EXPECT_EQ(page.cavityDepthShown(), "10");
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kSpessoreDellIntercapedineInferiore5Cm) + QChar(13) +
                            f.st.Messaggi(vorn::riga::kRisultatoFuoriCampoValidita));
    // M = 2 x 1800 x 0.1 = 360 kg/m2; 16 lg 360 + 10 = 50.90 dB (by hand).
    EXPECT_EQ(shownIndex(), 51);

    // Generic cavity material of 100 mm in a 60 mm depth typed last: the depth is
    // refused by name, with the fill's thickness, and stays as typed; nothing is computed.
    f.TIPO_PARETE_DOPPIA_Click(0);
    page.pickCavityKind(2);
    layer(1, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
    layer(2, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
    ASSERT_TRUE(page.pickCavityMaterial(0, QStringLiteral("Lana di roccia")));
    page.typeCavityMaterialThickness(0, QStringLiteral("100"));
    page.typeCavityDepth(QStringLiteral("60"));
    f.st.DatiModificati = true;
    boxes.clear();
    f.Toolbar1_ButtonClick(11);
    EXPECT_EQ(page.cavityDepthShown(), "60");
    ASSERT_EQ(boxes.size(), 1) << boxes.join('|').toStdString();
    EXPECT_TRUE(boxes[0].startsWith(f.controllo<QLineEdit>(QStringLiteral("Text9"))->accessibleName() +
                                    QStringLiteral(": 60")))
        << boxes[0].toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("(100 mm)"))) << boxes[0].toStdString();
    EXPECT_EQ(page.result(), QString());
}

TEST_F(CalcTest, ImpactImprovementIsShownToOneDecimal) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.cal_solaio_new_Click(3);
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("250"));
    layer(2, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("50"));
    fixture::Form1Page(f).layerRowCountBox(3)->setListIndex(1);
    auto* r = fixture::Form1Page(f).layerMaterialBox(3, 0);
    ASSERT_FALSE(r->isHidden());
    r->setListIndex(r->findText(QStringLiteral("Gomma granulare")));
    answer = ui::MsgResult::Yes;
    f.Toolbar1_ButtonClick(11);
    ASSERT_FALSE(page.impactImprovementShown().isEmpty()) << boxes.join('|').toStdString();
    // Screed 2300 x 0.05 = 115 kg/m2 on s' = 40 MN/m3: 18 + 15 lg(115 / 40) = 24.88 dB (by hand).
    EXPECT_NEAR(f.documentoElemento.risultati().IndiceDeltaLw, 24.8796, 1e-3);
    EXPECT_EQ(page.impactImprovementShown(), QStringLiteral("24,9 dB")); // the window's language
}

TEST_F(CalcTest, GlazingOutsideItsMassRangeSaysWhy) {
    Form1& f = *form;
    f.VETRATURE_Click(1); // monolithic glass, relation 18: m' <= 60 kg/m2
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("200")); // 460 kg/m2
    answer = ui::MsgResult::No;
    f.Toolbar1_ButtonClick(11);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kMassaAreicaVetroSupera) + QChar(13) +
                            f.st.Messaggi(vorn::riga::kRisultatoFuoriCampoValidita));
    // The question names the bound that failed, not only the general sentence of 190.
    EXPECT_TRUE(f.st.Messaggi(vorn::riga::kMassaAreicaVetroSupera).contains(QStringLiteral("60 kg/m²")));
}

TEST_F(CalcTest, ResultTableButtonsShowTheirWholeCaptions) {
    Form1& f = *form;
    f.Toolbar1_ButtonClick(12);
    for (int i : {0, 1}) {
        const QPushButton* b = fixture::controlloDi<QPushButton>(*f.Form4(), "Command1", i);
        EXPECT_FALSE(b->text().isEmpty());
        EXPECT_GE(b->width(), b->sizeHint().width()) << b->text().toStdString();
    }
}
