// Form1 built offscreen on a small data folder: start-up, database load and the
// nested change handlers of the layer inputs.

#include "controllo_per_nome.h"
#include "fixture.h"
#include "form1_page.h"
#include "tests/support/first_run.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/dialoghi/form_scelta_materiali.h"
#include "vorn/window/finestra/form1.h"

#include "common/zumarocommonmodule.h"
#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>

#include "platform/ui/mnemonics.h"

#include <gtest/gtest.h>

using namespace vorn::window;
using fixture::app;
using fixture::screenshot;

namespace {

class Form1Test : public ::testing::Test {
protected:
    void start(fixture::FixtureOptions options = {}, const QString& folder = {}) {
        app();
        if (folder.isEmpty()) {
            data = std::make_unique<fixture::DataFolder>(options);
            ZumaroCommonModule::ImpostaCartellaProgramma(data->programFolder());
        } else {
            ZumaroCommonModule::ImpostaCartellaProgramma(folder);
        }
        responder = std::make_unique<ui::ScopedMsgResponder>([this](const ui::MsgRequest& r) {
            boxes << r.text;
            EXPECT_EQ(r.title, "ZUMAROpro");
            return ui::MsgResult::Ok;
        });
        form = makeForm1(services);
        services->onLoader = [this](FormLoaderIniziale& loader) {
            loader.runActivation();
            const auto* bar = loader.findChild<QProgressBar*>(QStringLiteral("ProgressBarCaricamento"));
            ASSERT_NE(bar, nullptr);
            progress = bar->value();
            progressMax = bar->maximum();
            const auto* versione = loader.findChild<QLabel*>(QStringLiteral("LabelVersione"));
            ASSERT_NE(versione, nullptr);
            versionLabel = versione->text();
            screenshot(&loader, QStringLiteral("loader.png"));
        };
        form->Form_Load();
    }
    void TearDown() override {
        form.reset();
        responder.reset();
    }

    std::unique_ptr<ui::ScopedMsgResponder> responder;
    std::unique_ptr<fixture::DataFolder> data;
    std::unique_ptr<CountingForm1> form;
    FakeForm1Services* services = nullptr;
    QStringList boxes;
    int progress = 0;
    int progressMax = 0;
    QString versionLabel;
};

QStringList items(const QComboBox* c) {
    QStringList l;
    for (int i = 0; i < c->count(); ++i)
        l << c->itemText(i);
    return l;
}

} // namespace

TEST_F(Form1Test, StartUpLoadsTextsAndTheFirstMaterialOfEveryFamily) {
    start();
    Form1& f = *form;
    fixture::Form1Page page(f);
    // The structural record without a keyword is left out of the keyword lists, and said so.
    ASSERT_EQ(boxes.size(), 1) << boxes.join(u'|').toStdString();
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Database.db")));
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("1 materiali strutturali senza parola chiave")));
    EXPECT_EQ(f.windowTitle(), "ZUMAROpro - Calcolo previsionale elementi - Nuovo");
    EXPECT_EQ(ui::plainCaption(f.menu.at("TIPO_PARETE_SINGOLA(6)")->text()),
              "Cartongesso (massa areica fino a 150 Kg/m²) [relazione sperimentale 3]");
    EXPECT_EQ(f.barra()[1]->toolTip(), ui::plainCaption(f.menu.at("Apri_Progetto")->text()));
    EXPECT_EQ(versionLabel, "ZUMAROpro versione 2.1.2");
    // Progress ends exactly full: 2 x (5 + 3 + 4) raises from 1, the last dropped.
    EXPECT_EQ(progressMax, 24);
    EXPECT_EQ(progress, 24);

    // Every structural row names the first record, whatever its alphabetical place.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, i)->text(), "Mattone pieno");
        EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(2, i)->text(), "Mattone pieno");
        EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(1, i)->text(), "120");
        EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(3, i)->text(), "Gomma granulare");
        EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(3, i)->text(), "8");
        EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(i + 1).Spessore, 120.0);
        EXPECT_DOUBLE_EQ(f.st.sets.StratiResilienti.row(i + 1).RigidezzaDinamica, 40.0);
    }
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(
            f.controllo<ui::LegacyCombo>(nomeControllo("ComboMatSmorzanteSEA2", static_cast<int>(i)))->text(),
            "Mattone pieno");
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(page.cavityMaterialShown(i), "Lana di roccia");
        EXPECT_EQ(page.cavityMaterialThicknessShown(i), "40");
        EXPECT_DOUBLE_EQ(f.st.sets.StratiIntercapedine.row(i + 1).ResistivitaFlusso, 12000.0);
    }
    // The first record's bands, 100 Hz to 6300 Hz.
    EXPECT_FLOAT_EQ(f.st.sets.StratiFibraIntercSEA.row(2).Assorbimento[0], 0.3f);
    EXPECT_FLOAT_EQ(f.st.sets.StratiFibraIntercSEA.row(2).Assorbimento[3], 0.8f);
    EXPECT_FLOAT_EQ(f.st.sets.StratiFibraIntercSEA.row(2).Assorbimento[18], 1.0f);
    EXPECT_EQ(f.st.sets.StratiParete1.row(1).NomeMateriale, "Mattone pieno");
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(1).Densita, 1800.0);
    EXPECT_EQ(f.st.sets.StratiSmorzantiSEA2.row(2).NomeMateriale, "Mattone pieno");
    EXPECT_EQ(f.st.sets.StratiSmorzantiIntercSEA.row(2).NomeMateriale, "Mattone pieno");

    // Lists: material names sorted ignoring case; keyword lists by their rules.
    EXPECT_EQ(
        items(fixture::Form1Page(f).layerMaterialBox(1, 0)),
        (QStringList{"Blocco senza chiave", "Calcestruzzo", "Cartongesso", "Intonaco", "Mattone pieno"}));
    EXPECT_EQ(page.leafKeywords(1), (QStringList{"calcestruzzo", "laterizio", "tutti"}));
    EXPECT_EQ(page.leafKeywords(2), page.leafKeywords(1));
    EXPECT_EQ(page.leafKeywordShown(1), "tutti");
    EXPECT_EQ(page.cavityFibreKeywords(), (QStringList{"lane", "plastici", "tutti"}));
    EXPECT_EQ(page.resilientKeywords(), (QStringList{"tutti", "gomma", "non specificato"}));
    EXPECT_EQ(page.baseOffered(), (QStringList{"Parete A", "Parete B"}));
    // The design's "mattone 200 mm." is in no database: the shipped wall a lining stands on instead.
    EXPECT_EQ(page.baseNameShown(), "ZUMAROpro - Muratura in mattoni pieni 240 mm");
    EXPECT_EQ(page.componentNameShown(9), "componente 9");

    // Tree: three roots with one child per material.
    auto* tree = f.formSceltaMateriali();
    ASSERT_NE(tree->node("Materiali strutturali"), nullptr);
    EXPECT_EQ(tree->node("Materiali strutturali")->childCount(), 5);
    EXPECT_EQ(tree->node("Materiali fibrosi")->childCount(), 3);
    EXPECT_EQ(tree->node("Materiali resilienti")->childCount(), 4);
    EXPECT_NE(tree->node("MSCartongesso"), nullptr);

    for (int k = 1; k <= 9; ++k) {
        EXPECT_EQ(page.airTightnessClasses(k).size(), 5);
        EXPECT_EQ(f.classeTenutaAria(k), 0);
        EXPECT_EQ(page.airTightnessShown(k), "Classe 0 (nessuna correzione)");
    }
    EXPECT_FALSE(f.barra()[3]->isEnabled());
    EXPECT_TRUE(f.st.ProgettoSalvato);
    EXPECT_TRUE(f.st.DatiModificati);
    EXPECT_EQ(f.st.BandeSEA[18], 6300);
    EXPECT_EQ(f.st.InfoProgetto[0][5], "Note");

    f.resize(f.sizeHint());
    screenshot(&f, QStringLiteral("form1.png"));
    fixture::Form1Page(f).showTab(2);
    f.controllo<QRadioButton>(QStringLiteral("Option2(2)"))->setChecked(true);
    screenshot(&f, QStringLiteral("form1_intercapedine.png"));
}

TEST_F(Form1Test, MissingMessageDatabaseKeepsDesignTextsAndTheBandTables) {
    start({.messages = false});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(boxes[0], "Critical error: unable to locate messages file");
    EXPECT_EQ(form->windowTitle(), "ZUMAROpro - Calcolo previsionale elementi - Nuovo");
    EXPECT_EQ(
        fixture::controlloDi<QTreeWidget>(*form->formSceltaMateriali(), "TreeView1")->topLevelItemCount(), 0);
    // No calculation can meet empty band tables.
    EXPECT_DOUBLE_EQ(form->st.FrequenzeBande[20], 5000.0);
    EXPECT_DOUBLE_EQ(form->st.LimitiBande[20], 4999.0);
    EXPECT_EQ(form->st.ClassiTenutaAria[1], 8);
}

TEST_F(Form1Test, MissingMaterialDatabaseIsReportedByName) {
    start({.materials = false});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Database.db"))) << boxes[0].toStdString();
    EXPECT_TRUE(form->st.DatiModificati);
    EXPECT_FALSE(form->st.ProgettoSalvato);
    EXPECT_EQ(fixture::Form1Page(*form).layerMaterialBox(1, 0)->count(), 0);
}

TEST_F(Form1Test, UnreadableMaterialDatabaseIsReportedByName) {
    start({.materials = false, .corruptMaterials = true});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Database.db"))) << boxes[0].toStdString();
    EXPECT_FALSE(form->st.databaseLoaded);
    EXPECT_TRUE(form->st.DatiModificati);
    EXPECT_EQ(fixture::Form1Page(*form).layerMaterialBox(1, 0)->count(), 0);
}

TEST_F(Form1Test, EmptyStructuralTableStopsTheLoadWithAReport) {
    start({.emptyStructural = true});
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Modulo_A1")));
    EXPECT_TRUE(fixture::Form1Page(*form).cavityMaterials(0).isEmpty());
    EXPECT_FALSE(form->st.databaseLoaded);
}

TEST_F(Form1Test, NestedThicknessAndRowCountHandlers) {
    start();
    Form1& f = *form;
    // A box keeps what was typed: "0", a text that is no number or an emptied
    // box leaves no thickness behind (the calculation then names the box).
    f.Text6_Change(4);
    fixture::Form1Page(f).layerThicknessBox(2, 4)->setText(QStringLiteral("0"));
    EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(2, 4)->text(), "0");
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete2.row(5).Spessore, 0.0);
    fixture::Form1Page(f).layerThicknessBox(1, 0)->setText(QStringLiteral("abc"));
    EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(1, 0)->text(), "abc");
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(1).Spessore, 0.0);
    fixture::Form1Page(f).layerThicknessBox(3, 0)->setText(QStringLiteral("x"));
    EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(3, 0)->text(), "x");
    fixture::Form1Page(f).layerThicknessBox(1, 1)->setText(QString());
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(2).Spessore, 0.0);
    // "12,5" and "12.5" are the same thickness.
    fixture::Form1Page(f).layerThicknessBox(1, 2)->setText(QStringLiteral("12.5"));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(3).Spessore, 12.5);

    // Row count written by the program: "12" becomes "10", ten rows shown.
    fixture::Form1Page(f).layerRowCountBox(2)->setText(QStringLiteral("12"));
    EXPECT_EQ(fixture::Form1Page(f).layerRowCountBox(2)->text(), "10");
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(fixture::Form1Page(f).layerMaterialBox(2, i)->isHidden()) << i;
    fixture::Form1Page(f).layerRowCountBox(1)->setText(QString());
    EXPECT_EQ(fixture::Form1Page(f).layerRowCountBox(1)->text(), "1");
    EXPECT_FALSE(fixture::Form1Page(f).layerMaterialBox(1, 0)->isHidden());
    EXPECT_TRUE(fixture::Form1Page(f).layerMaterialBox(1, 1)->isHidden());
    fixture::Form1Page(f).layerRowCountBox(3)->setListIndex(0); // "0": no resilient row shown
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(fixture::Form1Page(f).layerMaterialBox(3, i)->isHidden());
    EXPECT_FALSE(f.st.ProgettoSalvato);
}

TEST_F(Form1Test, PickingAMaterialClearsTheFieldsItLacks) {
    start();
    Form1& f = *form;
    fixture::Form1Page(f).layerMaterialBox(1, 0)->setText(QStringLiteral("intonaco")); // seek ignores case
    f.Combo3_Click(0);
    const auto& row = f.st.sets.StratiParete1.row(1);
    EXPECT_EQ(row.NomeMateriale, "Intonaco");
    EXPECT_DOUBLE_EQ(row.Densita, 0.0); // Null in the database: not the brick's 1800
    EXPECT_DOUBLE_EQ(row.Spessore, 15.0);
    EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(1, 0)->text(), "15");
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, 0)->toolTip(), "intonaco");
    // A name the table lacks changes nothing but the changed-input flag.
    f.st.DatiModificati = false;
    fixture::Form1Page(f).layerMaterialBox(1, 0)->setText(QStringLiteral("Sconosciuto"));
    f.Combo3_Click(0);
    EXPECT_TRUE(f.st.DatiModificati);
    EXPECT_EQ(f.st.sets.StratiParete1.row(1).NomeMateriale, "Intonaco");
    // Resilient pick: results cleared first, thickness through the box.
    fixture::Form1Page(f).layerMaterialBox(3, 2)->setText(QStringLiteral("Sughero"));
    f.Combo11_Click(2);
    EXPECT_EQ(fixture::Form1Page(f).layerThicknessBox(3, 2)->text(), "20");
    EXPECT_DOUBLE_EQ(f.st.sets.StratiResilienti.row(3).Spessore, 20.0);
    EXPECT_DOUBLE_EQ(f.st.sets.StratiResilienti.row(3).RigidezzaDinamica, 30.0);
}

TEST_F(Form1Test, CavityDepthFollowsWhatFillsIt) {
    start();
    Form1& f = *form;
    fixture::Form1Page page(f);
    page.typeCavityDepth(QStringLiteral("60"));
    page.pickCavityKind(2); // rows, one row of 40 mm: 60 stays
    EXPECT_EQ(page.cavityDepthShown(), "60");
    EXPECT_TRUE(page.cavityRowCountVisible());
    EXPECT_TRUE(page.cavityRowVisible(0));
    EXPECT_FALSE(page.cavityRowVisible(1));
    // Two rows of 40 mm: F = 80 mm > 60, the depth is raised.
    page.typeCavityRowCount(QStringLiteral("2"));
    EXPECT_EQ(page.cavityDepthShown(), "80");
    // Three layers in row 1: 3 x 40 + 40 = 160 mm.
    page.pickCavityLayerCount(0, 2);
    EXPECT_EQ(page.cavityDepthShown(), "160");
    // Typing "8" in the row count leaves "8" (refused by name when calculated) and seven rows.
    page.typeCavityRowCount(QStringLiteral("8"));
    EXPECT_EQ(page.cavityRowCountShown(), "8");
    EXPECT_TRUE(page.cavityRowVisible(6));
    // A larger depth is left alone; a row thickness of "0" is stored as 0.
    page.typeCavityDepth(QStringLiteral("500"));
    page.typeCavityMaterialThickness(1, QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(f.st.sets.StratiIntercapedine.row(2).Spessore, 0.0);
    EXPECT_EQ(page.cavityDepthShown(), "500");
    // Single fill: the depth is raised to the fill thickness.
    page.pickCavityKind(1);
    EXPECT_EQ(page.cavityFillThicknessShown(), "0");
    EXPECT_TRUE(f.controllo<QLineEdit>(QStringLiteral("Text31"))->isEnabled());
    EXPECT_FALSE(page.cavityRowVisible(0));
    page.typeCavityDepth(QStringLiteral("20"));
    page.typeCavityFillThickness(QStringLiteral("30"));
    EXPECT_EQ(page.cavityDepthShown(), "30");
    // Leaving an empty depth leaves it empty, without a word: the calculation takes the
    // default, the fill's 30 mm here, and writes it into the box.
    f.controllo<QLineEdit>(QStringLiteral("Text31"))->show();
    f.st.DatiModificati = true;
    boxes.clear();
    page.typeCavityDepth(QString());
    page.leaveCavityDepth();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(page.cavityDepthShown(), "");
}

TEST_F(Form1Test, StartsOnTheShippedDataFolder) {
    // A first run: a data folder seeded from the built defaults.
    const QString predefiniti = qEnvironmentVariable("SUITE_DATA_DIR");
    if (!QFileInfo::exists(predefiniti + QStringLiteral("/Databases/InterfMess.db")))
        GTEST_SKIP() << "no built data folder";
    const FirstRun run(predefiniti);
    ASSERT_TRUE(run.seeded().errori.isEmpty());
    start({}, run.programFolder());
    Form1& f = *form;
    for (const auto& b : boxes)
        ADD_FAILURE() << b.toStdString();
    EXPECT_EQ(f.windowTitle(), "ZUMAROpro - Calcolo previsionale elementi - Nuovo");
    EXPECT_GT(fixture::Form1Page(f).layerMaterialBox(1, 0)->count(), 0);
    EXPECT_FALSE(fixture::Form1Page(f).layerMaterialBox(1, 0)->text().isEmpty());
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, 0)->text(),
              f.st.sets.StratiParete1.row(1).NomeMateriale);
    EXPECT_EQ(progress, progressMax);
    f.resize(f.sizeHint());
    screenshot(&f, QStringLiteral("form1_shipped.png"));
    fixture::Form1Page(f).showTab(5);
    screenshot(&f, QStringLiteral("form1_componenti.png"));
    fixture::Form1Page(f).showTab(6);
    screenshot(&f, QStringLiteral("form1_sea.png"));
    fixture::Form1Page(f).showTab(4);
    screenshot(&f, QStringLiteral("form1_base.png"));
    fixture::controlloDi<QTreeWidget>(*f.formSceltaMateriali(), "TreeView1")->expandAll();
    screenshot(f.formSceltaMateriali(), QStringLiteral("lista_materiali.png"));
}

TEST_F(Form1Test, RowCountReReadsTheRowsInUse) {
    start();
    Form1& f = *form;
    // Row 3 names another material and a typed thickness; picking 5 rows re-reads it.
    fixture::Form1Page(f).layerMaterialBox(1, 2)->setText(QStringLiteral("Calcestruzzo"));
    fixture::Form1Page(f).layerThicknessBox(1, 2)->setText(QStringLiteral("150"));
    fixture::Form1Page(f).layerRowCountBox(1)->setListIndex(4);
    EXPECT_EQ(fixture::Form1Page(f).layerRowCountBox(1)->text(), "5");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, i)->isHidden(), i >= 5) << i;
    const auto& row3 = f.st.sets.StratiParete1.row(3);
    EXPECT_EQ(row3.NomeMateriale, "Calcestruzzo");
    EXPECT_DOUBLE_EQ(row3.Densita, 2300.0);
    EXPECT_DOUBLE_EQ(row3.Spessore, 150.0); // from the box, not the table's 200
    // Down to 2 and back to 5: the hidden rows kept their materials and thicknesses.
    fixture::Form1Page(f).layerRowCountBox(1)->setListIndex(1);
    EXPECT_TRUE(fixture::Form1Page(f).layerMaterialBox(1, 2)->isHidden());
    fixture::Form1Page(f).layerRowCountBox(1)->setListIndex(4);
    EXPECT_FALSE(fixture::Form1Page(f).layerMaterialBox(1, 2)->isHidden());
    EXPECT_EQ(fixture::Form1Page(f).layerMaterialBox(1, 2)->text(), "Calcestruzzo");
    EXPECT_DOUBLE_EQ(f.st.sets.StratiParete1.row(3).Spessore, 150.0);
    // A count combo emptied by the program becomes "1" (leaf 2 and resilient rows).
    fixture::Form1Page(f).layerCountBox(2, 0)->setText(QString());
    EXPECT_EQ(fixture::Form1Page(f).layerCountBox(2, 0)->text(), "1");
}
