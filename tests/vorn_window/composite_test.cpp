// The composite wall in the window: what each box must hold, the component
// count, the area test, the missing-band message and the values it stores.

#include "fixture.h"
#include "form1_page.h"
#include "righe/vorn.h"
#include "vorn/window/dialoghi/form_tabella_risultati.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/numbers.h"

#include <QLocale>

#include <map>
#include <string>

#include <gtest/gtest.h>

using namespace vorn::window;

namespace {

class CompositeTest : public fixture::LoadedForm1 {
protected:
    // The composite wall of the page step, single numbers.
    void wall() {
        form->cal_facciata_Click();
        fixture::Form1Page page(*form);
        page.typeWallWithOneWindow();
        boxes.clear();
    }
    // A whole rating as the standard and every report give it ("37 dB"), whatever the system's locale.
    static QString intero(const char* whole) { return QString::fromLatin1(whole) + QStringLiteral(" dB"); }
};

} // namespace

TEST_F(CompositeTest, AnEmptyBoxIsNoZero) {
    Form1& f = *form;
    struct Case {
        const char* what;
        std::function<void(fixture::Form1Page&)> empty;
        bool bands;
    };
    using P = fixture::Form1Page;
    const std::vector<Case> cases{
        {"component area", [](P& p) { p.typeComponentArea(1, {}); }, false},
        {"component Rw", [](P& p) { p.typeComponentRw(1, {}); }, false},
        {"component C", [](P& p) { p.typeComponentC(1, {}); }, false},
        {"component Ctr", [](P& p) { p.typeComponentCtr(1, {}); }, false},
        {"wall Rw", [](P& p) { p.typeBaseRw({}); }, false},
        {"wall Ctr", [](P& p) { p.typeBaseCtr({}); }, false},
        {"total area", [](P& p) { p.typeBaseArea({}); }, false},
        {"wall band 50 Hz", [](P& p) { p.typeBaseBand(0, {}); }, true},
        {"component band 1000 Hz", [](P& p) { p.typeComponentBand(1, 13, {}); }, true},
    };
    // What the refusal names after the generic sentence: the value and its text.
    const std::map<std::string, QString> nomi{
        {"component Rw", QStringLiteral(", Rw: \"\"")},
        {"component C", QStringLiteral(", C: \"\"")},
        {"component Ctr", QStringLiteral(", Ctr: \"\"")},
        {"wall Rw", QStringLiteral(", Rw: \"\"")},
        {"wall Ctr", QStringLiteral(", Ctr: \"\"")},
        {"component band 1000 Hz", QStringLiteral(", R 1000 Hz: \"\"")},
        {"wall band 50 Hz", QStringLiteral(", R 50 Hz: \"\"")},
    };
    fixture::Form1Page page(f);
    for (const auto& c : cases) {
        wall();
        if (c.bands)
            page.useSingleNumbers(false);
        c.empty(page);
        f.Toolbar1_ButtonClick(11);
        ASSERT_EQ(boxes.size(), 1) << c.what;
        // A box the user types in is named; a value of a stored element is the calculation's message,
        // a rated band missing names the component.
        if (QString::fromUtf8(c.what).endsWith(QStringLiteral("1000 Hz"))) {
            EXPECT_TRUE(
                boxes[0].startsWith(f.st.Messaggi(vorn::riga::kBandaMancante) + QStringLiteral(": 1°, \"")))
                << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains(QStringLiteral("\", 1000 Hz."))) << boxes[0].toStdString();
        } else if (QString::fromUtf8(c.what).endsWith(QStringLiteral("area"))) {
            EXPECT_TRUE(boxes[0].contains(QStringLiteral("Area (m²): "))) << boxes[0].toStdString();
            EXPECT_TRUE(boxes[0].contains(QStringLiteral("no value"))) << boxes[0].toStdString();
        } else {
            EXPECT_TRUE(boxes[0].startsWith(f.st.Messaggi(vorn::riga::kErroreCalcolo) + QChar(13))) << c.what;
            EXPECT_TRUE(boxes[0].endsWith(nomi.at(c.what))) << boxes[0].toStdString();
        }
        EXPECT_EQ(page.result(), "") << c.what;
        EXPECT_FALSE(f.barra()[12]->isEnabled()) << c.what;
    }
    // The same wall with every box filled: the sum of EN 12354-3 by hand,
    // -10 lg((8 x 10^-5 + 2 x 10^-3) / 10) = 36.8 dB, shown whole with one decimal.
    wall();
    page.calculate();
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    EXPECT_EQ(page.result(), intero("37"));
}

TEST_F(CompositeTest, CountZeroLeavesTheWallAlone) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    wall();
    page.typeComponentCount(QStringLiteral("0"));
    for (int k = 0; k < 9; ++k)
        EXPECT_FALSE(page.componentTabShown(k + 1)) << k;
    EXPECT_EQ(page.areaShareShown(), f.st.Messaggi(vorn::riga::kAreaComponenti3) + QStringLiteral("0,0%"));
    EXPECT_EQ(f.numeroComponenti(), 0);
    f.Toolbar1_ButtonClick(11);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // No component: the wall's own Rw 50, C -1 and Ctr -4.
    EXPECT_EQ(page.result(), intero("50"));
    EXPECT_EQ(page.cShown(), "C= -1 dB");
    EXPECT_DOUBLE_EQ(f.documentoElemento.risultati().AreaParteOpaca, 10.0);
}

TEST_F(CompositeTest, ZeroTotalAreaIsRefusedByName) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    wall();
    page.typeBaseArea(QStringLiteral("0"));
    boxes.clear();
    f.Toolbar1_ButtonClick(11);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Area (m²): 0 "))) << boxes[0].toStdString();
    EXPECT_EQ(page.result(), "");
}

// Fault mended: a composite wall in bands with a component of single numbers only was
// refused without naming it. The tab, the record and the band are named, with the rule.
TEST_F(CompositeTest, MissingBandNamesTheComponentAndTheRule) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    wall();
    page.typeComponentName(1, QStringLiteral("Vetrocamera 4-20-4"));
    page.useSingleNumbers(false);
    page.typeComponentBand(1, 10, QStringLiteral("0")); // 500 Hz
    f.Toolbar1_ButtonClick(11);
    ASSERT_EQ(boxes.size(), 1);
    const QString crlf = QStringLiteral("\r\n");
    EXPECT_EQ(boxes[0], f.st.Messaggi(vorn::riga::kBandaMancante) +
                            QStringLiteral(": 1°, \"Vetrocamera 4-20-4\", 500 Hz.") + crlf +
                            f.st.Messaggi(vorn::riga::kInserireValoriTutteBande) + u'.' + crlf +
                            f.st.Messaggi(vorn::riga::kBande506380));
    EXPECT_EQ(page.result(), "");
}

TEST_F(CompositeTest, StoresTheOpaquePartAndTheCorrections) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    wall();
    page.typeComponentCount(QStringLiteral("2"));
    page.pickAirTightness(1, 1); // class 1: 8 dB
    page.typeComponentArea(2, QStringLiteral("1.5"));
    page.typeComponentRw(2, QStringLiteral("40"));
    page.typeComponentC(2, QStringLiteral("0"));
    page.typeComponentCtr(2, QStringLiteral("0"));
    f.documentoElemento.risultati().CorrezioneTenutaComponenti = {3, 3, 3, 3, 3, 3, 3, 3, 3};
    f.documentoElemento.risultati().AreeComponenti[5] = 7; // a component past the count
    boxes.clear();
    f.Toolbar1_ButtonClick(11);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // By hand: 0.65 x 10^-5 + 0.2 x 10^-2.2 + 0.15 x 10^-4 -> 28.92 dB.
    EXPECT_EQ(page.result(), intero("29"));
    const auto& r = f.documentoElemento.risultati();
    EXPECT_DOUBLE_EQ(r.AreaElemento, 10.0);
    EXPECT_DOUBLE_EQ(r.AreaParteOpaca, 6.5);
    EXPECT_DOUBLE_EQ(r.AreeComponenti[0], 2.0);
    EXPECT_DOUBLE_EQ(r.AreeComponenti[1], 1.5);
    EXPECT_DOUBLE_EQ(r.AreeComponenti[5], 7.0);
    EXPECT_EQ(r.CorrezioneTenutaComponenti[0], 8);
    EXPECT_EQ(r.CorrezioneTenutaComponenti[1], 0);
    EXPECT_EQ(r.CorrezioneTenutaComponenti[2], 3); // not a component of this wall
    // Fewer components: the hidden one keeps its area for when it comes back.
    page.typeComponentCount(QStringLiteral("1"));
    EXPECT_DOUBLE_EQ(f.documentoElemento.risultati().AreeComponenti[1], 1.5);
    EXPECT_DOUBLE_EQ(f.documentoElemento.risultati().PercentualeAreaComponenti, 20.0);
    // A small element ("-") has no correction of its own: the old one stays.
    page.typeComponentArea(1, QStringLiteral("-"));
    f.Toolbar1_ButtonClick(11);
    EXPECT_DOUBLE_EQ(f.documentoElemento.risultati().AreeComponenti[0], 0.0);
    EXPECT_EQ(f.documentoElemento.risultati().CorrezioneTenutaComponenti[0], 8);
}

TEST_F(CompositeTest, SingleNumbersShowNoLegendAndBandsShowItsCaptions) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    wall();
    f.Toolbar1_ButtonClick(11);
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(fixture::Form1Page(f).legendSwatch(i)->isHidden()) << i;
        EXPECT_TRUE(fixture::Form1Page(f).legendCaption(i)->isHidden()) << i;
    }
    page.useSingleNumbers(false);
    boxes.clear();
    f.Toolbar1_ButtonClick(11);
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join('|').toStdString();
    // A swatch always with its caption: result and reference.
    for (int i : {0, 2})
        EXPECT_FALSE(fixture::Form1Page(f).legendSwatch(i)->isHidden()) << i;
    for (int i : {0, 1})
        EXPECT_FALSE(fixture::Form1Page(f).legendCaption(i)->isHidden()) << i;
    EXPECT_TRUE(fixture::Form1Page(f).legendSwatch(1)->isHidden());
    EXPECT_TRUE(fixture::Form1Page(f).legendCaption(4)->isHidden());
    f.resize(f.sizeHint());
    fixture::screenshot(&f, QStringLiteral("vorn_composite_bands.png"));
    f.Toolbar1_ButtonClick(12);
    fixture::screenshot(f.Form4(), QStringLiteral("vorn_composite_table.png"));
}

// The count, the single-number switch and the air-tightness classes are the
// document's: an edit reaches it, and a value set there reaches the controls.
TEST_F(CompositeTest, TheChoicesAreTheDocumentsBothWays) {
    Form1& f = *form;
    fixture::Form1Page page(f);
    wall();
    page.typeComponentCount(QStringLiteral("2"));
    EXPECT_EQ(f.documentoElemento.composta().numeroComponenti, vorn::documento::Numero(2));
    page.useSingleNumbersForComponents(false);
    EXPECT_FALSE(f.documentoElemento.composta().numeriUnici);
    EXPECT_FALSE(page.singleNumbersChosen());
    EXPECT_TRUE(page.baseBandsShown());
    page.pickAirTightness(2, 3);
    EXPECT_EQ(f.documentoElemento.composta().tenutaAria[1], 3);
    EXPECT_EQ(f.classeTenutaAria(2), 3);

    SceltaComposta scelta = f.documentoElemento.composta();
    scelta.numeroComponenti = 3;
    scelta.numeriUnici = true;
    scelta.tenutaAria[0] = 2;
    f.documentoElemento.impostaComposta(scelta);
    EXPECT_EQ(page.componentCountShown(), QStringLiteral("3"));
    EXPECT_TRUE(page.componentTabShown(3));
    EXPECT_FALSE(page.componentTabShown(4));
    EXPECT_TRUE(page.singleNumbersChosen());
    EXPECT_TRUE(page.componentsSingleNumbersChosen());
    EXPECT_TRUE(page.baseSingleNumbersShown());
    EXPECT_EQ(page.airTightnessShown(1), page.airTightnessClasses(1).at(2));
    EXPECT_EQ(f.documentoElemento.composta(), scelta);
}
