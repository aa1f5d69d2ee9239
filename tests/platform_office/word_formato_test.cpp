// Word documents: a value inserted in a colour, a subscript that leaves the
// first characters of its match alone, and rows centred after deleted cells.
#include "checks.h"

#include "platform/office/word.h"

#include <gtest/gtest.h>

using office::ReplaceMode;
using office::WordDocument;
using namespace officetest;

namespace {

WordDocument apri() {
    auto document = WordDocument::open(fixture("fixture.docx"));
    EXPECT_TRUE(document) << (document ? "" : document.error().message);
    return std::move(*document);
}

pugi::xml_document parte(WordDocument& d) {
    pugi::xml_document out;
    auto bytes = d.toBytes();
    EXPECT_TRUE(bytes);
    auto p = office::Package::fromBytes(*bytes);
    EXPECT_TRUE(p);
    auto x = p->xml("word/document.xml");
    EXPECT_TRUE(x);
    out.reset(**x);
    return out;
}

TEST(WordFormato, ReplacedValueInItsColour) {
    WordDocument d = apri();
    ASSERT_EQ(d.replaceInColour("[P1_NOTE]", "NON VERIFICATO", ReplaceMode::One, 0x000000).value_or(0), 1);
    EXPECT_EQ(d.replaceInColour("[ABSENT]", "x", ReplaceMode::One, 0).value_or(-1), 0);
    auto x = parte(d);
    const pugi::xml_node run = x.select_node("//w:r[w:t='NON VERIFICATO']").node();
    ASSERT_TRUE(run);
    EXPECT_STREQ(run.child("w:rPr").child("w:color").attribute("w:val").value(), "000000");
    // The key's own italic stays, its colour is replaced, not added twice.
    EXPECT_TRUE(run.child("w:rPr").child("w:i"));
    EXPECT_EQ(run.child("w:rPr").select_nodes("w:color").size(), 1u);
    const auto file = outputDir() / "colour.docx";
    ASSERT_TRUE(d.saveAs(file));
    EXPECT_TRUE(packageProblems(file).empty());
    expectInPdf(file, {"NON VERIFICATO"}, {"[P1_NOTE]"});
}

TEST(WordFormato, SubscriptSkipsTheFirstCharacters) {
    WordDocument d = apri();
    ASSERT_EQ(d.replace("[P1_TITLE]", "L'n,w (Ci) ").value_or(0), 1);
    auto done = d.subscriptNext("'n,w", 1);
    ASSERT_TRUE(done && *done);
    auto x = parte(d);
    const pugi::xml_node sub = x.select_node("//w:r[w:t='n,w']").node();
    ASSERT_TRUE(sub);
    EXPECT_STREQ(sub.child("w:rPr").child("w:vertAlign").attribute("w:val").value(), "subscript");
    const pugi::xml_node before = sub.previous_sibling("w:r");
    EXPECT_STREQ(before.child("w:t").text().get(), "L'");
    EXPECT_FALSE(before.child("w:rPr").child("w:vertAlign"));
    // Skipping the whole match or a negative count is refused.
    EXPECT_FALSE(d.subscriptNext("'w", 2));
    EXPECT_FALSE(d.subscriptNext("'w", -1));
}

TEST(WordFormato, CentredRowsFillTheGridAfterDeletedCells) {
    WordDocument d = apri();
    ASSERT_TRUE(d.deleteCell(4, 1, 2));
    ASSERT_TRUE(d.deleteCell(4, 1, 2));
    ASSERT_TRUE(d.centreRows(4));
    EXPECT_FALSE(d.centreRows(99));
    auto x = parte(d);
    const pugi::xml_node tbl = x.select_node("//w:tbl[w:tr/w:tc/w:p/w:r/w:t='Brick']").node();
    ASSERT_TRUE(tbl);
    EXPECT_STREQ(tbl.child("w:tblPr").child("w:jc").attribute("w:val").value(), "center");
    const pugi::xml_node primo = tbl.child("w:tr");
    EXPECT_FALSE(primo.child("w:trPr").child("w:gridAfter"));
    EXPECT_STREQ(primo.child("w:tc").child("w:tcPr").child("w:gridSpan").attribute("w:val").value(), "3");
    const auto file = outputDir() / "centred.docx";
    ASSERT_TRUE(d.saveAs(file));
    EXPECT_TRUE(packageProblems(file).empty());
    expectInPdf(file, {"N.", "Brick"});
}

} // namespace
