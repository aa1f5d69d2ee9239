// What a calculation leaves in the window's result variables, per element
// family; the totals step of the SEA runs; the cavity material's fields; the
// one-decimal values of the result table; the cavity option at start-up.

#include "controllo_per_nome.h"
#include "fixture.h"
#include "form1_page.h"
#include "vorn/window/dialoghi/form_tabella_risultati.h"
#include "vorn/window/finestra/form1.h"

#include <QLineEdit>
#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn::window;

namespace {

class StateTest : public fixture::LoadedForm1 {
protected:
    // Values an earlier model might have left.
    void stale() {
        auto& r = form->documentoElemento.risultati();
        r.FrequenzaCritica = r.FattorePerditaInterno = r.RigidezzaFlessionale = r.AreaElemento = -1;
        r.MassaSuperficialeElemento = -1;
        r.SpettroCalcolato.values.fill(-1);
    }
    int shownIndex() const { return fixture::Form1Page(*form).result().section(u' ', 0, 0).toInt(); }
};

} // namespace

TEST_F(StateTest, EveryFamilyStoresItsElementValues) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    struct Family {
        const char* name;
        std::function<void()> set;
        bool stiffness;
    };
    const std::vector<Family> families{
        {"floor with floating screed",
         [&] {
             f.TIPO_SOLAIO_DOPPIO_Click();
             layer(1, 0, QStringLiteral("Mattone pieno"), QStringLiteral("120"));
             layer(2, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("50"));
             layer(3, 0, QStringLiteral("Gomma granulare"), QStringLiteral("8"));
         },
         true},
        {"light double wall",
         [&] {
             f.TIPO_PARETE_DOPPIA_LEGGERA_LLPI_Click(0);
             layer(1, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
             layer(2, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
         },
         false},
        {"double wall",
         [&] {
             f.TIPO_PARETE_DOPPIA_Click(0);
             layer(1, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
             layer(2, 0, QStringLiteral("Mattone pieno"), QStringLiteral("100"));
         },
         true},
        {"SEA single wall",
         [&] {
             f.TIPO_PARETE_SINGOLA_Click(4);
             plasterboard(f.st.sets.StratiSEA1);
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QStringLiteral("1"));
         },
         false},
        {"SEA double wall",
         [&] {
             f.TIPO_PARETE_SEA_Click(1);
             plasterboard(f.st.sets.StratiSEA1);
             plasterboard(f.st.sets.StratiSEA2);
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QStringLiteral("1"));
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
             emptySeaCavity(QStringLiteral("50"));
         },
         false},
    };
    for (const auto& fam : families) {
        fam.set();
        stale();
        boxes.clear();
        f.Toolbar1_ButtonClick(11);
        ASSERT_TRUE(boxes.isEmpty()) << fam.name << ": " << boxes.join('|').toStdString();
        ASSERT_FALSE(page.result().isEmpty()) << fam.name;
        const auto& r = f.documentoElemento.risultati();
        // S = Lx Ly of the sizes the boxes show.
        const double area = page.widthShown().replace(u',', u'.').toDouble() *
                            page.heightShown().replace(u',', u'.').toDouble();
        EXPECT_GT(area, 0) << fam.name;
        EXPECT_NEAR(r.AreaElemento, area, 1e-9) << fam.name;
        EXPECT_GT(r.FrequenzaCritica, 0) << fam.name;
        EXPECT_GT(r.FattorePerditaInterno, 0) << fam.name;
        EXPECT_GT(r.MassaSuperficialeElemento, 0) << fam.name;
        // A value the model does not compute is no value, never the earlier model's.
        if (fam.stiffness)
            EXPECT_GT(r.RigidezzaFlessionale, 0) << fam.name;
        else
            EXPECT_EQ(r.RigidezzaFlessionale, 0) << fam.name;
        EXPECT_NE(r.SpettroCalcolato[10], -1) << fam.name;
    }
}

TEST_F(StateTest, ImpactFloorStoresItsAirborneRating) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.cal_solaio_new_Click(3);
    layer(1, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("250"));
    layer(2, 0, QStringLiteral("Calcestruzzo"), QStringLiteral("50"));
    fixture::Form1Page(f).layerRowCountBox(3)->setListIndex(1);
    auto* c = fixture::Form1Page(f).layerMaterialBox(3, 0);
    c->setListIndex(c->findText(QStringLiteral("Gomma granulare")));
    stale();
    f.Toolbar1_ButtonClick(11);
    ASSERT_FALSE(page.result().isEmpty()) << boxes.join('|').toStdString();
    const auto& r = f.documentoElemento.risultati();
    // By hand: m' = 2300 x 0.25 = 575 kg/m2, Ms = 115 kg/m2 on s' = 40 MN/m3:
    // f0 = 160 sqrt(40/115) = 94.36 Hz, Rw = 23 lg 575 - 8 = 55.472,
    // DRw = 72 - 20 lg f0 - Rw/2 = 4.768.
    EXPECT_NEAR(r.IndiceRw, 55.4724, 1e-3);
    EXPECT_NEAR(r.IndiceDeltaRw, 4.7678, 1e-3);
    EXPECT_NEAR(r.AreaElemento,
                page.widthShown().replace(u',', u'.').toDouble() *
                    page.heightShown().replace(u',', u'.').toDouble(),
                1e-9);
    EXPECT_NE(r.SpettroCalcolato[10], -1);
    EXPECT_GT(r.FrequenzaCritica, 0);
}

TEST_F(StateTest, SeaRunsRecomputeTheTotalsAndCloseTheTable) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    const std::vector<std::pair<const char*, std::function<void()>>> types{
        {"SEA double wall",
         [&] {
             f.TIPO_PARETE_SEA_Click(1);
             plasterboard(f.st.sets.StratiSEA1);
             plasterboard(f.st.sets.StratiSEA2);
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA1"))->setText(QStringLiteral("1"));
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
             emptySeaCavity(QStringLiteral("50"));
         }},
        {"SEA lining",
         [&] {
             f.mnuCalcoloControplaccaggiScelta_Click(1);
             // A base element as a stored one gives it (this database has no starter wall).
             f.st.MassaComponenti[0] = 300;
             page.typeBaseRw(QStringLiteral("52"));
             for (int i = 0; i < 21; ++i)
                 page.typeBaseBand(i, QString::number(35 + 2 * i));
             plasterboard(f.st.sets.StratiSEA2);
             f.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
             emptySeaCavity(QStringLiteral("50"));
         }},
    };
    for (const auto& [name, set] : types) {
        set();
        f.Toolbar1_ButtonClick(11);
        f.Toolbar1_ButtonClick(12);
        ASSERT_NE(f.Form4(), nullptr) << name;
        ASSERT_FALSE(f.Form4()->isHidden()) << name;
        // A run on unchanged inputs: the totals step still runs, closes the
        // table that was open and marks the project modified.
        f.st.ProgettoSalvato = true;
        const int runs = form->calcoloSpessoreRuns;
        boxes.clear();
        f.Toolbar1_ButtonClick(11);
        EXPECT_TRUE(boxes.isEmpty()) << name << ": " << boxes.join('|').toStdString();
        EXPECT_GT(form->calcoloSpessoreRuns, runs) << name;
        EXPECT_FALSE(f.st.ProgettoSalvato) << name;
        EXPECT_TRUE(f.Form4()->isHidden()) << name;
        EXPECT_FALSE(page.result().isEmpty()) << name; // and the new result is published
    }
}

TEST_F(StateTest, CavityMaterialKeepsTheGroupItDoesNotRead) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    f.TIPO_PARETE_DOPPIA_Click(0);
    page.pickCavityKind(2);
    ASSERT_TRUE(page.pickCavityMaterial(0, QStringLiteral("Polistirene")));
    const auto solid = f.st.sets.StratiIntercapedine.row(1);
    ASSERT_FALSE(solid.Fonoassorbente);
    ASSERT_GT(solid.ModuloYoung, 0);
    ASSERT_TRUE(page.pickCavityMaterial(0, QStringLiteral("Lana di roccia")));
    const auto& row = f.st.sets.StratiIntercapedine.row(1);
    EXPECT_TRUE(row.Fonoassorbente);
    EXPECT_DOUBLE_EQ(row.ResistivitaFlusso, 12000.0);
    EXPECT_DOUBLE_EQ(row.ModuloYoung, solid.ModuloYoung);
    EXPECT_DOUBLE_EQ(row.FattorePerdita, solid.FattorePerdita);
    EXPECT_DOUBLE_EQ(row.Poisson, solid.Poisson);
}

TEST_F(StateTest, TableValuesRoundAsEveryReport) {
    Form1& f = *form;
    f.TIPO_PARETE_SINGOLA_Click(0);
    auto& r = f.documentoElemento.risultati();
    // One rule with the reports: ties on the shown digit away from zero, in the
    // window's language: 45.25 -> 45,3, 45.35 -> 45,4, 45.15 -> 45,2; -0.25 -> -0,3; 52 -> 52,0.
    r.SpettroRisultato[0] = 45.25;
    r.SpettroRisultato[1] = 45.35;
    r.SpettroRisultato[2] = 45.15;
    r.SpettroRisultato[3] = -0.25;
    r.IndiceRw = 52;
    f.CompilaTabellaRisultati();
    const QString dp = QStringLiteral(",");
    const FormTabellaRisultati& t = *f.Form4();
    auto valore = [&t](int riga) { return fixture::controlloDi<QLineEdit>(t, "Text2", riga)->text(); };
    EXPECT_EQ(valore(0), "45" + dp + "3");
    EXPECT_EQ(valore(1), "45" + dp + "4");
    EXPECT_EQ(valore(2), "45" + dp + "2");
    EXPECT_EQ(valore(3), "-0" + dp + "3");
    EXPECT_EQ(valore(21), "52" + dp + "0");
}

TEST_F(StateTest, DoubleWallsStartWithAnEmptyCavityAndReadNoHiddenFill) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    // Before any choice the cavity is empty, and the fill box keeps its greyed design value.
    EXPECT_TRUE(page.cavityKindChosen(0));
    f.TIPO_DOPPIO_CARTONGESSO_SPERIM_Click(1); // relation 15
    EXPECT_TRUE(page.cavityKindChosen(0));
    EXPECT_FALSE(f.controllo<QLineEdit>(QStringLiteral("Text31"))->isEnabled());
    layer(1, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
    layer(2, 0, QStringLiteral("Cartongesso"), QStringLiteral("12.5"));
    page.typeCavityFillThickness(QStringLiteral("30")); // greyed: not the chosen fill
    page.pickCavityKind(0);
    boxes.clear();
    f.Toolbar1_ButtonClick(11);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // M = 18 kg/m2, d = 6 cm, e = 0: 16.5 lg 18 + 1 + 14.8 lg 7 = 34.22 dB (by hand).
    EXPECT_EQ(shownIndex(), 34);
    // The fibrous fill chosen and 30 mm typed: + 13.9 lg 4 = 42.59 dB.
    page.pickCavityKind(1);
    page.typeCavityFillThickness(QStringLiteral("30"));
    f.Toolbar1_ButtonClick(11);
    EXPECT_EQ(shownIndex(), 43);
}
