// Pure rules of the keyword filters, the composite-wall area share and the SEA cavity depth.

#include "vorn/rules/panel_rules.h"

#include "platform/runtime/numbers.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorn::rules;

namespace {

struct ItalianLocale {
    ItalianLocale() : previous(QLocale()) { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    ~ItalianLocale() { QLocale::setDefault(previous); }
    QLocale previous;
};

const std::vector<MaterialKeyword> kStructural{{QStringLiteral("Mattone"), QStringLiteral("laterizio")},
                                               {QStringLiteral("Vetro 4 mm"), QStringLiteral("vetrate")},
                                               {QStringLiteral("Cartongesso"), QStringLiteral("generale")},
                                               {QStringLiteral("Blocco"), std::nullopt},
                                               {QStringLiteral("Forato"), QStringLiteral("Laterizio")},
                                               {QStringLiteral("Intonaco"), QStringLiteral("laterizio")}};
const QString kAll = QStringLiteral("tutti");
const QString kGeneral = QStringLiteral("generale");

} // namespace

TEST(KeywordFilter, AllListsEveryMaterialAndAppendsNothing) {
    const auto l = keywordFilter(kStructural, kAll, kAll, kGeneral, true);
    EXPECT_EQ(l.keywordPass.size(), 6); // the record without keyword included
    EXPECT_TRUE(l.keywordPass.contains(QStringLiteral("Blocco")));
    EXPECT_TRUE(l.generalPass.isEmpty());
}

TEST(KeywordFilter, GlazingGetsNoGeneralPurposeMaterials) {
    const auto l = keywordFilter(kStructural, QStringLiteral("vetrate"), kAll, kGeneral, true);
    EXPECT_EQ(l.keywordPass, QStringList{QStringLiteral("Vetro 4 mm")});
    EXPECT_TRUE(l.generalPass.isEmpty());
}

TEST(KeywordFilter, OtherKeywordsAddTheGeneralPurposeMaterialsAfterTheirOwn) {
    const auto l = keywordFilter(kStructural, QStringLiteral("laterizio"), kAll, kGeneral, true);
    // Exact comparison: "Laterizio" with a capital is another keyword.
    EXPECT_EQ(l.keywordPass, (QStringList{QStringLiteral("Mattone"), QStringLiteral("Intonaco")}));
    EXPECT_EQ(l.generalPass, QStringList{QStringLiteral("Cartongesso")});
}

TEST(KeywordFilter, FibrousAndResilientTablesHaveNoGeneralPass) {
    const auto l = keywordFilter(kStructural, QStringLiteral("laterizio"), kAll, kGeneral, false);
    EXPECT_TRUE(l.generalPass.isEmpty());
    EXPECT_TRUE(
        keywordFilter(kStructural, QStringLiteral("nessuna"), kAll, kGeneral, true).keywordPass.isEmpty());
}

TEST(CompositeWall, ComponentCountCorrections) {
    EXPECT_EQ(componentCountCorrection(QString()), QStringLiteral("1"));
    EXPECT_EQ(componentCountCorrection(QStringLiteral("12")), QStringLiteral("9 "));
    EXPECT_FALSE(componentCountCorrection(QStringLiteral("9 ")));
    EXPECT_FALSE(componentCountCorrection(QStringLiteral("0")));   // no lower bound
    EXPECT_FALSE(componentCountCorrection(QStringLiteral("abc"))); // pasted: left alone
}

TEST(CompositeWall, AreaAndDisplayFieldGuards) {
    EXPECT_EQ(areaFieldChange(QString(), false), AreaStep::Ignore);
    EXPECT_EQ(areaFieldChange(QStringLiteral(","), false), AreaStep::Ignore);
    EXPECT_EQ(areaFieldChange(QStringLiteral("."), true), AreaStep::Ignore);
    EXPECT_EQ(areaFieldChange(QStringLiteral("-"), true), AreaStep::Check);
    EXPECT_EQ(areaFieldChange(QStringLiteral("-"), false), AreaStep::Empty);
    EXPECT_EQ(areaFieldChange(QStringLiteral("abc"), true), AreaStep::Empty);
    EXPECT_EQ(areaFieldChange(QStringLiteral("1.5"), false), AreaStep::Check);
    EXPECT_FALSE(displayFieldRejects(QStringLiteral(",")));
    EXPECT_FALSE(displayFieldRejects(QStringLiteral("44,1")));
    EXPECT_TRUE(displayFieldRejects(QStringLiteral("abc")));
}

TEST(CompositeWall, AreaShareLabelAndColour) {
    // The system's locale is Italian: an English window's caption has its point all the same.
    ItalianLocale sistema;
    const auto it = runtime::NumberLanguage::Italian;
    const QString prefix = QStringLiteral("Area componenti: ");
    // 3 + 7 of 10 m2: 100 % exactly, in red.
    auto s = areaShare(10.0, {3.0, 7.0}, prefix, it);
    ASSERT_TRUE(s.computed);
    EXPECT_EQ(s.caption, QStringLiteral("Area componenti: 100,0%"));
    EXPECT_TRUE(s.red);
    // 3 + 6.9 = 9.9 of 10 m2: 99.0 %, grey.
    s = areaShare(10.0, {3.0, 6.9}, prefix, it);
    EXPECT_EQ(s.caption, QStringLiteral("Area componenti: 99,0%"));
    EXPECT_FALSE(s.red);
    // A small element without area counts as 0 m2; areas taken as absolute values.
    s = areaShare(-6.0, {std::nullopt, 1.5, -1.5}, prefix, it);
    EXPECT_DOUBLE_EQ(s.PercentualeAreaComponenti, 50.0);
    EXPECT_EQ(s.AreeComponenti, (std::vector<double>{0, 1.5, 1.5}));
    // No components: 0.0 %.
    EXPECT_EQ(areaShare(10.0, {}, prefix, it).caption, QStringLiteral("Area componenti: 0,0%"));
    // A zero or empty total cannot be computed.
    EXPECT_FALSE(areaShare(0.0, {1.0}, prefix, it).computed);
    EXPECT_FALSE(areaShare(std::nullopt, {}, prefix, it).computed);
    EXPECT_EQ(areaShare(10.0, {3.0, 6.9}, prefix, runtime::NumberLanguage::English).caption,
              QStringLiteral("Area componenti: 99.0%"));
}

TEST(SeaCavity, SumOfTheCountedLayers) {
    EXPECT_EQ(seaCavitySum({QStringLiteral("20"), QStringLiteral("40")}), 60);
    EXPECT_EQ(seaCavitySum(std::vector<QString>{}), 0);
    EXPECT_EQ(seaCavitySum({QStringLiteral("20"), QString()}), -1);
    EXPECT_FALSE(seaCavitySum({QStringLiteral("abc")}));
    // Whole millimetres rounded half to even: 12.5 -> 12, 13.5 -> 14.
    EXPECT_EQ(seaCavitySum({QStringLiteral("12.5"), QStringLiteral("13,5")}), 26);
}

// The layers as the document holds them: an empty box waits (-1) wherever it
// stands, a thickness past a whole number's range is no sum, and the same
// rounding as for the texts.
TEST(SeaCavity, SumOfTheCountedLayersAsNumbers) {
    using N = std::vector<std::optional<double>>;
    EXPECT_EQ(seaCavitySum(N{20.0, 40.0}), 60);
    EXPECT_EQ(seaCavitySum(N{}), 0);
    EXPECT_EQ(seaCavitySum(N{std::nullopt, 40.0}), -1);
    EXPECT_EQ(seaCavitySum(N{20.0, std::nullopt}), -1);
    EXPECT_FALSE(seaCavitySum(N{40000.0}));
    EXPECT_EQ(seaCavitySum(N{12.5, 13.5}), 26);
    // An empty box after an out-of-range one: the text rule gives none, the first it meets.
    EXPECT_FALSE(seaCavitySum({QStringLiteral("40000"), QString()}));
    EXPECT_EQ(seaCavitySum({QString(), QStringLiteral("40000")}), -1);
}

TEST(SeaCavity, DepthFollowsTheLayersUpwardOnly) {
    struct Case {
        const char* depth;
        int sum;
        std::optional<QString> newDepth;
        bool recompute;
    };
    const std::vector<Case> cases{
        {"", 60, QStringLiteral("60"), true}, // layers 20 + 40, empty depth
        {"100", 60, std::nullopt, true},      // an air gap stays
        {"59.6", 60, QStringLiteral("60"), true},
        {"59,6", 60, QStringLiteral("60"), true},
        {"30", 62, QStringLiteral("62"), true}, // fibre 40 + mass 12 + damping 10
        {"30", -1, std::nullopt, false},        // a counted box is empty
        {"", 0, std::nullopt, false},
        {"30", 0, std::nullopt, true}, // empty cavity: totals only
    };
    for (const auto& c : cases) {
        const auto r = seaDepthFollowUp(QString::fromLatin1(c.depth), c.sum);
        EXPECT_EQ(r.newDepth, c.newDepth) << c.depth << " / " << c.sum;
        EXPECT_EQ(r.recompute, c.recompute) << c.depth << " / " << c.sum;
        // The document's depth, read once from the same text, steps alike.
        const auto n = runtime::parseNumber(c.depth);
        const auto d = seaDepthFollowUp(n ? std::optional<double>(*n) : std::nullopt, c.sum);
        EXPECT_EQ(d.newDepth, c.newDepth) << c.depth << " / " << c.sum;
        EXPECT_EQ(d.recompute, c.recompute) << c.depth << " / " << c.sum;
    }
    // A depth past a single's range cannot be read: it takes the layers' sum.
    EXPECT_EQ(seaDepthFollowUp(std::optional<double>(1e300), 60).newDepth, QStringLiteral("60"));
    EXPECT_EQ(seaDepthFollowUp(QStringLiteral("1e300"), 60).newDepth, QStringLiteral("60"));
}

TEST(SeaCavity, LayoutOfEachKind) {
    using R = CavityRow;
    EXPECT_TRUE(seaCavityLayout(0).empty());
    EXPECT_TRUE(seaCavityLayout(255).empty());
    EXPECT_EQ(seaCavityLayout(3),
              (std::vector<std::pair<R, int>>{{R::Mass0, 0}, {R::Fibre0, 2}, {R::Mass1, 3}}));
    EXPECT_EQ(seaCavityLayout(6).back(), (std::pair<R, int>{R::Fibre2, 6}));
    EXPECT_EQ(seaCavityLayout(2).front(), (std::pair<R, int>{R::Fibre0, 0}));
}
