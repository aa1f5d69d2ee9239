// Bookmark ranges inside one table cell: the cell's own paragraphs and
// tables go, the cell and its table stay.
#include "checks.h"

#include "platform/office/word.h"

#include <gtest/gtest.h>

using office::WordDocument;
using namespace officetest;

namespace {

std::string textOf(pugi::xml_node node) {
    std::string out;
    for (pugi::xpath_node hit : node.select_nodes(".//w:t"))
        out += std::string(hit.node().text().get()) + "|";
    return out;
}

TEST(WordCellRange, RangeInOneCellKeepsTheCellAndItsTable) {
    auto document = WordDocument::open(fixture("cellrange.docx"));
    ASSERT_TRUE(document) << document.error().message;
    ASSERT_TRUE(document->deleteBookmarkRange("PART_START", "PART_END"));
    // The whole content of a cell: the cell keeps an empty paragraph.
    ASSERT_TRUE(document->deleteBookmarkRange("WHOLE_START", "WHOLE_END"));
    EXPECT_EQ(document->tableCount(), 2);
    EXPECT_EQ(*document->rowCount(1), 2);

    const auto path = outputDir() / "cellrange.docx";
    ASSERT_TRUE(document->saveAs(path));
    const auto problems = packageProblems(path);
    EXPECT_TRUE(problems.empty()) << problems.front();
    pugi::xml_document xml;
    ASSERT_TRUE(loadPart(path, "word/document.xml", xml));
    const std::string text = textOf(xml.document_element());
    EXPECT_EQ(text, "Before the tables|Left cell|Kept before|Kept after|Second row|Starts in a cell|"
                    "Ends in the body|After the tables|");
    expectInPdf(path, {"Kept before", "Kept after", "Second row"}, {"Dropped", "Whole"});
}

TEST(WordCellRange, RangeFromACellToTheBodyTakesTheWholeTable) {
    auto document = WordDocument::open(fixture("cellrange.docx"));
    ASSERT_TRUE(document) << document.error().message;
    ASSERT_TRUE(document->deleteBookmarkRange("OUT_START", "OUT_END"));
    EXPECT_EQ(document->tableCount(), 1);
    const auto path = outputDir() / "cellrange-out.docx";
    ASSERT_TRUE(document->saveAs(path));
    pugi::xml_document xml;
    ASSERT_TRUE(loadPart(path, "word/document.xml", xml));
    const std::string text = textOf(xml.document_element());
    EXPECT_EQ(text.find("Starts in a cell"), std::string::npos);
    EXPECT_EQ(text.find("Ends in the body"), std::string::npos);
    EXPECT_NE(text.find("After the tables"), std::string::npos);
}

} // namespace
