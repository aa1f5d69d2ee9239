// Message table, window texts, record mappers, keyword lists and layer rules.

#include "righe/vorn.h"
#include "tests/vorn_rules/shipped_messages.h"
#include "vorn/rules/keyword_lists.h"
#include "vorn/rules/layer_records.h"
#include "vorn/rules/layer_rules.h"
#include "vorn/rules/message_table.h"
#include "vorn/rules/window_texts.h"

#include <gtest/gtest.h>

using namespace vorn::rules;

namespace {
// Row i holds "m" followed by i, counted from 1, so a message number can be checked by its text:
// numbered(300) ends with "m300" at list index 299.
QStringList numbered(int n) {
    QStringList rows;
    for (int i = 1; i <= n; ++i)
        rows << QStringLiteral("m%1").arg(i);
    return rows;
}
// The second argument is the smallest number of rows the table may end up with, so a test may pass
// fewer rows than that.
MessageTable table(const QStringList& rows) {
    return MessageTable(rows, kMinimumMessageRows);
}
// A missing row becomes an empty text and is not dropped. Dropping it would move all later rows up
// by one and change their message numbers.
QStringList textsOf(const std::vector<std::optional<QString>>& rows) {
    QStringList l;
    for (const auto& r : rows)
        l << r.value_or(QString());
    return l;
}
} // namespace

// Message numbers start at 1, so 300 rows fill the numbers 1 to 300 and 301 is the first padded
// one. Numbers on both sides of the table, 0 and 420, have to read as empty too.
TEST(MessageTable, ShortTableIsPaddedTo419EmptyTexts) {
    const MessageTable m = table(numbered(300));
    EXPECT_GE(m.size(), 419);
    EXPECT_EQ(m(300), "m300");
    EXPECT_EQ(m(301), "");
    EXPECT_EQ(m(419), "");
    EXPECT_EQ(m(420), ""); // outside the table: empty, no failure
    EXPECT_EQ(m(0), "");
}

// The minimum only pads and never cuts: 500 rows stay 500.
TEST(MessageTable, LongTableKeepsEveryRowAndNullsKeepNumbering) {
    auto rows = numbered(500);
    // List index 9 is message number 10. Its null text reads as empty, and number 11 must still
    // give "m11", which would fail if null rows were skipped.
    rows[9] = QString(); // row 10 Null
    const MessageTable m = table(rows);
    EXPECT_EQ(m.size(), 500);
    EXPECT_EQ(m(500), "m500");
    EXPECT_EQ(m(10), "");
    EXPECT_EQ(m(11), "m11");
}

// The rows are written as rows[n - 1] so that n is the message number the builders are called
// with. All other rows stay empty, so a builder that reads a wrong number shows up as a gap in its
// text.
TEST(WindowTexts, BuildersFollowTheirForms) {
    QStringList rows;
    for (int i = 0; i < 419; ++i)
        rows << QString();
    rows[24 - 1] = QStringLiteral("Laterizio");
    rows[102 - 1] = QStringLiteral("Cartongesso");
    rows[142 - 1] = QStringLiteral("relazione sperimentale");
    rows[32 - 1] = QStringLiteral("Solaio laterocemento");
    rows[188 - 1] = QStringLiteral("relazioni sperimentali 9 e 17");
    rows[57 - 1] = QStringLiteral("Solaio generico");
    rows[143 - 1] = QStringLiteral("[relazioni sperimentali 22 e 27]");
    rows[139 - 1] = QStringLiteral("Calcolo previsionale elementi");
    rows[293 - 1] = QStringLiteral("Nuovo");
    rows[296 - 1] = QStringLiteral("versione");
    rows[419 - 1] = QStringLiteral("Caricamento");
    rows[132 - 1] = QStringLiteral("Materiali Strutturali");
    const MessageTable m = table(rows);
    // Message 142 supplies the words inside the bracket and the last argument is the number after
    // them. The optional flag decides on the blank before the bracket: left out it gives
    // "Cartongesso [", false gives "Laterizio[".
    EXPECT_EQ(texts::relationItem(m, 102, 3), "Cartongesso [relazione sperimentale 3]");
    EXPECT_EQ(texts::relationItem(m, 24, 1, false), "Laterizio[relazione sperimentale 1]");
    // Message 188 has no brackets, so bracketedPair has to add them. Message 143 below already
    // carries its own, so joinedPair puts only a blank between the two texts. Swapping the
    // builders would double or lose the brackets.
    EXPECT_EQ(texts::bracketedPair(m, 32, 188), "Solaio laterocemento [relazioni sperimentali 9 e 17]");
    EXPECT_EQ(texts::joinedPair(m, 57, 143), "Solaio generico [relazioni sperimentali 22 e 27]");
    EXPECT_EQ(texts::newProjectCaption(m), "ZUMAROpro - Calcolo previsionale elementi - Nuovo");
    EXPECT_EQ(texts::loaderVersion(m, 2, 1, 15), "ZUMAROpro versione 2.1.15");
    // The message is stored as "Materiali Strutturali" but expected in lower case inside the
    // progress text, after the count.
    EXPECT_EQ(texts::loaderProgress(m, 12, vorn::riga::kMaterialiStrutturali),
              "Caricamento 12 materiali strutturali");
}

// A table made from a row count alone has only empty texts. What remains are the separators and
// numbers the builders add themselves: " [ 3]" is an empty name, the blank, the bracket, an empty
// relation text, a blank and the 3.
TEST(WindowTexts, EmptyMessagesLeaveOnlyTheFixedParts) {
    const MessageTable m(kMinimumMessageRows);
    EXPECT_EQ(texts::newProjectCaption(m), "ZUMAROpro -  - ");
    EXPECT_EQ(texts::relationItem(m, 102, 3), " [ 3]");
    EXPECT_EQ(texts::relationItem(m, 24, 1, false), "[ 1]");
}

// Ties the message numbers used in the code to the shipped data. A row inserted or removed in the
// source file shifts every later number, and the texts expected here would then no longer match.
// SUITE_SOURCE_DIR must point at the source tree, or the file cannot be opened and the reader
// throws.
TEST(ShippedMessages, RowsThePartsFixReadAsRequired) {
    const auto rows = fixture::shippedMessageRows();
    ASSERT_GE(rows.size(), 419u);
    const MessageTable m = table(textsOf(rows));
    EXPECT_EQ(m(vorn::riga::kParteOpaca), "Parte Opaca");
    EXPECT_EQ(m(vorn::riga::kGenerale), "generale");
    EXPECT_EQ(m(vorn::riga::kTutti), "tutti");
    EXPECT_EQ(texts::newProjectCaption(m), "ZUMAROpro - Calcolo previsionale elementi - Nuovo");
    EXPECT_EQ(texts::relationItem(m, 24, 1, false),
              "Laterizio (massa areica tra 80 e 400 Kg/m²)[relazione sperimentale 1]");
    // Every row the window texts read has a text.
    for (int n : {1,  2,   3,   4,   5,   6,   7,   8,   9,   10,  11,  12,  72,  88,  95,  96, 97,
                  98, 119, 147, 151, 159, 188, 283, 296, 297, 413, 414, 415, 416, 417, 418, 419})
        EXPECT_FALSE(m(n).isEmpty()) << "row " << n;
}

// The plaster record lacks values in two ways: density and Young's modulus are present but Null,
// and the loss factor has no entry at all. Both must come out as 0.
TEST(RecordMappers, NullFieldOfTheNewMaterialStaysAbsent) {
    const DbRecord brick{{col::Materiale, QStringLiteral("Mattone")},
                         {col::Spessore, 120.0},
                         {col::Densita, 1800.0},
                         {col::ModuloYoung, 15.0},
                         {col::FattorePerdita, 0.015}};
    const DbRecord plaster{{col::Materiale, QStringLiteral("Intonaco")},
                           {col::Spessore, 15.0},
                           {col::Densita, QVariant()},
                           {col::ModuloYoung, QVariant()}};
    // The same variable takes both materials in turn, so the 1800 of the brick would still be
    // visible if the second mapping left any field untouched.
    StratoMateriale row = toStratoMateriale(brick);
    EXPECT_DOUBLE_EQ(row.Densita, 1800.0);
    row = toStratoMateriale(plaster);
    EXPECT_EQ(row.NomeMateriale, "Intonaco");
    EXPECT_DOUBLE_EQ(row.Spessore, 15.0);
    EXPECT_DOUBLE_EQ(row.Densita, 0.0);
    EXPECT_DOUBLE_EQ(row.ModuloYoung, 0.0);
    EXPECT_DOUBLE_EQ(row.FattorePerdita, 0.0);
}

// The Fonoassorbente flag selects which fields are read. With 1 the flow resistivity counts and
// the Young's modulus is ignored, although the record holds 0.1. With 0 it is the other way round,
// and the 5000 of the solid record is ignored.
TEST(RecordMappers, CavityFillTakesTheGroupOfItsKind) {
    const DbRecord absorbing{{col::Materiale, QStringLiteral("Lana")},
                             {col::Fonoassorbente, 1},
                             {col::ModuloYoung, 0.1},
                             {col::ResistivitaFlusso, 12000.0}};
    const DbRecord solid{{col::Materiale, QStringLiteral("EPS")},
                         {col::Fonoassorbente, 0},
                         {col::ModuloYoung, 0.005},
                         {col::FattorePerdita, 0.02},
                         {col::Poisson, 0.1},
                         {col::ResistivitaFlusso, 5000.0}};
    // Without the flag neither group is read, so both values of 1.0 in this record come out as 0.
    const DbRecord unknown{
        {col::Materiale, QStringLiteral("X")}, {col::ModuloYoung, 1.0}, {col::ResistivitaFlusso, 1.0}};
    const auto a = toStratoFibroso(absorbing);
    EXPECT_TRUE(a.Fonoassorbente);
    EXPECT_DOUBLE_EQ(a.ResistivitaFlusso, 12000.0);
    EXPECT_DOUBLE_EQ(a.ModuloYoung, 0.0);
    const auto s = toStratoFibroso(solid);
    EXPECT_FALSE(s.Fonoassorbente);
    EXPECT_DOUBLE_EQ(s.ModuloYoung, 0.005);
    EXPECT_DOUBLE_EQ(s.Poisson, 0.1);
    EXPECT_DOUBLE_EQ(s.ResistivitaFlusso, 0.0);
    const auto u = toStratoFibroso(unknown);
    EXPECT_DOUBLE_EQ(u.ModuloYoung, 0.0);
    EXPECT_DOUBLE_EQ(u.ResistivitaFlusso, 0.0);
}

// Here the mapper also gets the previous row as its second argument. The group that the new kind
// does not read is taken over from that row, while in the one-argument call it is 0.
TEST(RecordMappers, CavityFillKeepsTheGroupItsKindDoesNotRead) {
    const DbRecord solid{{col::Materiale, QStringLiteral("EPS")},
                         {col::Fonoassorbente, 0},
                         {col::Densita, 20.0},
                         {col::ModuloYoung, 0.005},
                         {col::FattorePerdita, 0.02},
                         {col::Poisson, 0.1}};
    const DbRecord absorbing{{col::Materiale, QStringLiteral("Lana")},
                             {col::Fonoassorbente, 1},
                             {col::ResistivitaFlusso, 12000.0}};
    // Solid, then absorbing: the mechanical group stays from the solid material.
    const auto a = toStratoFibroso(absorbing, toStratoFibroso(solid));
    EXPECT_TRUE(a.Fonoassorbente);
    EXPECT_EQ(a.NomeMateriale, "Lana");
    EXPECT_DOUBLE_EQ(a.ResistivitaFlusso, 12000.0);
    EXPECT_DOUBLE_EQ(a.ModuloYoung, 0.005);
    EXPECT_DOUBLE_EQ(a.FattorePerdita, 0.02);
    EXPECT_DOUBLE_EQ(a.Poisson, 0.1);
    EXPECT_DOUBLE_EQ(a.Densita, 0.0); // always read: a Null density is no value, not the old one
    // And back: the flow resistivity stays from the absorbing material.
    const auto s = toStratoFibroso(solid, a);
    EXPECT_FALSE(s.Fonoassorbente);
    EXPECT_DOUBLE_EQ(s.ResistivitaFlusso, 12000.0);
    EXPECT_DOUBLE_EQ(s.ModuloYoung, 0.005);
    // A group that is read starts empty: a Null field there is no value, not the old one.
    const DbRecord solidWithoutPoisson{
        {col::Materiale, QStringLiteral("P")}, {col::Fonoassorbente, 0}, {col::ModuloYoung, 1.0}};
    // The previous row s carries a Poisson value of 0.1, so a result of 0 shows that the group is
    // emptied before it is read.
    EXPECT_DOUBLE_EQ(toStratoFibroso(solidWithoutPoisson, s).Poisson, 0.0);
}

// An absent band is stored as -1 and not as 0, so that it stays distinct from a band whose
// absorption really is 0.
TEST(RecordMappers, MissingAbsorptionBandIsMinusOne) {
    DbRecord r{{col::Materiale, QStringLiteral("Lana")}, {col::ResistivitaFlusso, 9000.0}};
    // There are 19 bands, Alfa0 to Alfa18, with the value 0.5 + k / 100. Band 18 therefore expects
    // 0.68, and band 3 is the one that is Null.
    for (int k = 0; k < 19; ++k)
        r[QStringLiteral("Alfa%1").arg(k)] = k == 3 ? QVariant() : QVariant(0.5 + k / 100.0);
    const auto s = toStratoFibrosoSEA(r);
    EXPECT_FLOAT_EQ(s.Assorbimento[3], -1.0f);
    EXPECT_FLOAT_EQ(s.Assorbimento[0], 0.5f);
    EXPECT_FLOAT_EQ(s.Assorbimento[18], 0.68f);
    EXPECT_DOUBLE_EQ(s.ResistivitaFlusso, 9000.0);
}

// A keyword joins only if it is present, is not yet listed and differs from the excluded one. The
// comparison respects case, so "Laterizio" joins although "laterizio" is already there.
TEST(KeywordLists, DistinctKeywordsWithoutTheExcludedOne) {
    QStringList list{QStringLiteral("tutti")};
    struct Case {
        std::optional<QString> keyword;
        bool joins;
    };
    const std::vector<Case> cases{{QStringLiteral("laterizio"), true},
                                  {QStringLiteral("calcestruzzo"), true},
                                  {QStringLiteral("laterizio"), false},
                                  {QStringLiteral("Laterizio"), true},
                                  {QStringLiteral("generale"), false},
                                  {QStringLiteral("tutti"), false},
                                  {std::nullopt, false}};
    // The order of the cases matters because the list grows in the loop: the second "laterizio" is
    // refused only because the first one was appended.
    for (const auto& c : cases) {
        const bool j = keywordJoins(list, c.keyword, QStringLiteral("generale"));
        EXPECT_EQ(j, c.joins) << (c.keyword ? c.keyword->toStdString() : "<null>");
        if (j)
            list << *c.keyword;
    }
    // Resilient table: the empty keyword is never listed, "non specificato" is.
    EXPECT_FALSE(keywordJoins({}, QString(), QString()));
    EXPECT_TRUE(keywordJoins({}, QStringLiteral("non specificato"), QString()));
}

// The result is the index at which to insert. "BETA2" belongs after "Beta" and gives 2; a
// comparison by character code would sort the capital B before "alfa" and give 0. "zeta" gives 3,
// the size of the list, which means appending.
TEST(KeywordLists, SortedPlaceIgnoresCase) {
    const QStringList list{QStringLiteral("alfa"), QStringLiteral("Beta"), QStringLiteral("gamma")};
    EXPECT_EQ(sortedInsertPosition(list, QStringLiteral("BETA2")), 2);
    EXPECT_EQ(sortedInsertPosition(list, QStringLiteral("Aa")), 0);
    EXPECT_EQ(sortedInsertPosition(list, QStringLiteral("zeta")), 3);
}

// The result is the text to put in place of the typed one, or nothing if the typed one may stay.
// The second argument is the upper limit: "12" with limit 10 becomes "10", while "10" itself is
// left alone.
TEST(LayerRules, RowCountCorrections) {
    EXPECT_EQ(vorn::rules::rowCountCorrection(QString(), 10), QStringLiteral("1"));
    EXPECT_EQ(vorn::rules::rowCountCorrection(QStringLiteral("12"), 10), QStringLiteral("10"));
    EXPECT_EQ(vorn::rules::rowCountCorrection(QStringLiteral("8"), 7), QStringLiteral("7"));
    EXPECT_FALSE(vorn::rules::rowCountCorrection(QStringLiteral("10"), 10));
    // Zero is not corrected, unlike the empty text, which becomes "1".
    EXPECT_FALSE(vorn::rules::rowCountCorrection(QStringLiteral("0"), 10));
    // Trailing blanks are accepted. The largest signed 16-bit number is 32767, so 40000 is no
    // result rather than a wrapped one.
    EXPECT_EQ(vorn::rules::wholeNumber(QStringLiteral("3 ")), 3);
    EXPECT_FALSE(vorn::rules::wholeNumber(QStringLiteral("abc")));
    EXPECT_FALSE(vorn::rules::wholeNumber(QStringLiteral("40000"))); // outside 16 bits
}

TEST(LayerRules, ThicknessTexts) {
    // The box is never rewritten: a text that is no thickness clears the row's.
    using K = vorn::rules::ThicknessStep::Kind;
    struct Case {
        const char* text;
        K kind;
        double value;
    };
    // Zero and negative numbers count as no thickness, just like text that is no number. Both the
    // point and the comma work as the decimal sign. 1E50 is a valid number but exceeds the
    // single-precision range of about 3.4E38, so it clears as well.
    const std::vector<Case> cases{{"", K::Clear, 0},
                                  {"0", K::Clear, 0},
                                  {"-3", K::Clear, 0},
                                  {"abc", K::Clear, 0},
                                  {"12.5", K::Store, 12.5},
                                  {"12,5", K::Store, 12.5},
                                  {"1E2", K::Store, 100},
                                  {"1E50", K::Clear, 0},
                                  // Single precision: 0.1 is kept as the float nearest to it.
                                  {"0.1", K::Store, static_cast<double>(0.1f)}};
    for (const auto& c : cases) {
        const auto s = vorn::rules::thicknessChange(QString::fromUtf8(c.text));
        EXPECT_EQ(s.kind, c.kind) << c.text;
        EXPECT_DOUBLE_EQ(s.value, c.value) << c.text;
    }
}

TEST(LayerRules, CavityDepthFloor) {
    // Rows 2 x 30 mm and 1 x 12.5 mm: F = 72.5 mm, by hand.
    const std::vector<std::pair<int, double>> rows{{2, 30.0}, {1, 12.5}};
    // 72.5 can be held exactly in single precision, so both sums agree here. They part for values
    // such as 0.1 further down.
    EXPECT_FLOAT_EQ(vorn::rules::filledThicknessSingle(rows), 72.5f);
    EXPECT_DOUBLE_EQ(vorn::rules::filledThicknessDouble(rows), 72.5);
    // depthFloor takes the current depth and the filled thickness, and returns a new depth only
    // when the current one is too small.
    EXPECT_FALSE(vorn::rules::depthFloor(72.5, 72.5));    // equal: left alone
    EXPECT_EQ(vorn::rules::depthFloor(72.4, 72.5), 72.5); // 0.1 mm smaller: raised
    EXPECT_FALSE(vorn::rules::depthFloor(100.0, 72.5));   // larger: left alone
    // Single-precision sum: 0.1 added ten times is not exactly 1 in float.
    const std::vector<std::pair<int, double>> tenths(10, {1, 0.1});
    EXPECT_NE(static_cast<double>(vorn::rules::filledThicknessSingle(tenths)),
              vorn::rules::filledThicknessDouble(tenths));
    // The flag separates two kinds of "no value": a lone comma gives nothing without a failure,
    // "x" gives nothing and sets the flag. "0" is a real value and must not be taken for an empty
    // one.
    bool failed = false;
    EXPECT_FALSE(vorn::rules::cavityThickness(QStringLiteral(","), failed));
    EXPECT_FALSE(failed);
    EXPECT_FALSE(vorn::rules::cavityThickness(QStringLiteral("x"), failed));
    EXPECT_TRUE(failed);
    EXPECT_EQ(vorn::rules::cavityThickness(QStringLiteral("0"), failed), 0.0);
}
