#include "checks.h"

#include "platform/office/word.h"

#include <gtest/gtest.h>

#include <QImage>

#include <cstring>
#include <fstream>

using office::ReplaceMode;
using office::WordDocument;
using namespace officetest;

namespace {

WordDocument openFixture() {
    auto document = WordDocument::open(fixture("fixture.docx"));
    EXPECT_TRUE(document) << (document ? "" : document.error().message);
    return std::move(*document);
}

// The body's text: paragraphs on lines of their own, breaks as "\n".
std::string paragraphText(pugi::xml_node node) {
    std::string out;
    for (pugi::xml_node child : node.children()) {
        const std::string name = child.name();
        if (name == "w:t")
            out += child.text().get();
        else if (name == "w:br")
            out += "\n";
        else if (name == "w:tab")
            out += "\t";
        else if (name == "w:p")
            out += paragraphText(child) + "\n";
        else
            out += paragraphText(child);
    }
    return out;
}

struct Saved {
    std::filesystem::path path;
    pugi::xml_document xml;
    std::string text;
};

// Saves, checks the package, and reads the document back.
void save(WordDocument& document, const std::string& name, Saved& out) {
    out.path = outputDir() / name;
    auto saved = document.saveAs(out.path);
    ASSERT_TRUE(saved) << saved.error().message;
    const auto problems = packageProblems(out.path);
    EXPECT_TRUE(problems.empty()) << problems.front();
    expectInPdf(out.path, {});
    ASSERT_TRUE(loadPart(out.path, "word/document.xml", out.xml));
    out.text = paragraphText(out.xml.document_element().child("w:body"));
}

std::string cellText(const Saved& saved, int table, int row, int column) {
    int t = 0;
    for (pugi::xml_node tbl : saved.xml.document_element().child("w:body").children("w:tbl")) {
        if (++t != table)
            continue;
        int r = 0;
        for (pugi::xml_node tr : tbl.children("w:tr")) {
            if (++r != row)
                continue;
            int c = 0;
            for (pugi::xml_node tc : tr.children("w:tc"))
                if (++c == column)
                    return paragraphText(tc);
        }
    }
    return "<none>";
}

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

TEST(WordTemplate, KeySplitAcrossRunsIsReplacedInTheFormattingOfItsFirstRun) {
    WordDocument document = openFixture();
    auto replaced = document.replace("[P1_TITLE]", "Parete doppia");
    ASSERT_TRUE(replaced) << replaced.error().message;
    EXPECT_EQ(*replaced, 1);
    Saved saved;
    save(document, "split-key.docx", saved);
    EXPECT_NE(saved.text.find("Title: Parete doppia end of title"), std::string::npos) << saved.text;
    EXPECT_EQ(saved.text.find("[P1_TI"), std::string::npos);
    EXPECT_EQ(saved.text.find("TLE]"), std::string::npos);
    // The first run of the key had no bold; the value takes its formatting.
    const pugi::xml_node run = saved.xml.select_node("//w:r[w:t='Parete doppia']").node();
    ASSERT_TRUE(run);
    EXPECT_FALSE(run.child("w:rPr").child("w:b"));
    // The body only: the header's copy of the key stays.
    EXPECT_EQ(document.replace("[P1_TITLE]", "again", ReplaceMode::All).value_or(-1), 0);
    expectInPdf(saved.path, {"Title: Parete doppia end of title", "Header keeps [P1_TITLE]"}, {"TLE] end"});
}

TEST(WordTemplate, ValueGoesInLiterallyWithBreaksAndAnyLength) {
    WordDocument document = openFixture();
    const std::string longText(10000, 'x');
    const std::string value = "A & B < C > D \"quoted\" 'single' ^p ^t\nsecond line\r\nthird\t" + longText;
    ASSERT_EQ(document.replace("[P1_NOTE]", value).value_or(0), 1);
    Saved saved;
    save(document, "literal-value.docx", saved);
    std::string expected = value;
    expected.replace(expected.find("\r\n"), 2, "\n");
    EXPECT_NE(saved.text.find("Note: " + expected + "\n"), std::string::npos);
    // The key's formatting (italic, colour) carries over to the value.
    const pugi::xml_node run = saved.xml.select_node("//w:r[w:br]").node();
    ASSERT_TRUE(run);
    EXPECT_TRUE(run.child("w:rPr").child("w:i"));
    EXPECT_EQ(count(saved.text, longText), 1u);
    expectInPdf(saved.path, {"A & B < C > D \"quoted\" 'single' ^p ^t", "second line", "third"});
}

TEST(WordTemplate, ReplaceOneStartsAtTheCurrentPositionAndWraps) {
    WordDocument document = openFixture();
    // The first search starts at the top: the first [DUP] of the paragraph.
    ASSERT_EQ(document.replace("[DUP]", "one").value_or(0), 1);
    // A key after the second [DUP] moves the position past it...
    ASSERT_EQ(document.replace("[TAIL]", "tail").value_or(0), 1);
    // ...so the next search wraps to the top and finds the remaining [DUP].
    ASSERT_EQ(document.replace("[DUP]", "two").value_or(0), 1);
    EXPECT_EQ(document.replace("[DUP]", "three").value_or(-1), 0);
    Saved saved;
    save(document, "replace-one.docx", saved);
    EXPECT_NE(saved.text.find("Twice: one and two"), std::string::npos) << saved.text;
    EXPECT_NE(saved.text.find("tail End of document"), std::string::npos);
}

TEST(WordTemplate, ReplaceAllIgnoresCaseAndMatchesWholeKeysOnly) {
    WordDocument document = openFixture();
    EXPECT_EQ(document.replace("[ALL]", "x", ReplaceMode::All).value_or(0), 3);
    EXPECT_EQ(document.replace("[RI1]", "52", ReplaceMode::All).value_or(0), 1);
    // A missing key changes nothing and is no error.
    EXPECT_EQ(document.replace("[NOT_IN_TEMPLATE]", "y", ReplaceMode::All).value_or(-1), 0);
    EXPECT_EQ(document.replace("[NOT_IN_TEMPLATE]", "y").value_or(-1), 0);
    Saved saved;
    save(document, "replace-all.docx", saved);
    EXPECT_NE(saved.text.find("Every: x x x"), std::string::npos);
    EXPECT_NE(saved.text.find("Bands: 52 [RI10] [RIF1]"), std::string::npos);
}

TEST(WordTemplate, InsertedValuesAreNeverSearchedAgain) {
    WordDocument document = openFixture();
    // A user's text that happens to hold keys stays as typed.
    ASSERT_EQ(document.replace("[P1_NOTE]", "see [DUP] and [CELL_KEY]").value_or(0), 1);
    EXPECT_EQ(document.replace("[DUP]", "a", ReplaceMode::All).value_or(0), 2);
    ASSERT_EQ(document.replace("[CELL_KEY]", "cell").value_or(0), 1);
    ASSERT_EQ(document.replace("[ALL]", "[ALL][ALL]", ReplaceMode::All).value_or(0), 3);
    Saved saved;
    save(document, "no-rescan.docx", saved);
    EXPECT_NE(saved.text.find("Note: see [DUP] and [CELL_KEY]"), std::string::npos) << saved.text;
    EXPECT_NE(saved.text.find("Key in cell: cell"), std::string::npos);
    EXPECT_EQ(count(saved.text, "[ALL]"), 6u);
}

TEST(WordTemplate, ReplaceEachFillsEveryKeyInOnePassAsReplaceAllWould) {
    WordDocument document = openFixture();
    // Split keys, a key in a cell, case-insensitive repeats, a key that is the
    // start of a longer one, a value holding keys, and a key not in the template.
    auto replaced = document.replaceEach({{"[P1_TITLE]", "Parete doppia"},
                                          {"[cell_key]", "Rw = 52 dB"},
                                          {"[ALL]", "x"},
                                          {"[RI1]", "52"},
                                          {"[RI10]", "61"},
                                          {"[DUP]", "d [ALL] [RI1]"},
                                          {"[NOT_IN_TEMPLATE]", "y"}});
    ASSERT_TRUE(replaced) << replaced.error().message;
    EXPECT_EQ(*replaced, 1 + 1 + 3 + 1 + 1 + 2);
    // A bad key refuses the whole call before anything changes.
    EXPECT_FALSE(document.replaceEach({{"[TAIL]", "t"}, {"two\nlines", "x"}}));
    EXPECT_FALSE(document.replaceEach({{"", "x"}}));
    Saved saved;
    save(document, "replace-each.docx", saved);
    EXPECT_NE(saved.text.find("Title: Parete doppia end of title"), std::string::npos) << saved.text;
    EXPECT_NE(saved.text.find("Every: x x x"), std::string::npos);
    EXPECT_NE(saved.text.find("Bands: 52 61 [RIF1]"), std::string::npos);
    EXPECT_NE(saved.text.find("Twice: d [ALL] [RI1] and d [ALL] [RI1]"), std::string::npos);
    EXPECT_EQ(cellText(saved, 1, 1, 1), "Key in cell: Rw = 52 dB\n");
    // The header is no part of the body: its copy of the key stays.
    expectInPdf(saved.path,
                {"Title: Parete doppia end of title", "Key in cell: Rw = 52 dB", "Header keeps [P1_TITLE]"},
                {"[CELL_KEY]", "[DUP]"});
}

TEST(WordTemplate, TheCurrentPositionSurvivesEditsOfTablesAndRuns) {
    WordDocument document = openFixture();
    // The position set in a cell is lost with the cell's content: the next search starts at the top.
    ASSERT_TRUE(document.setCellText(1, 1, 2, "cell"));
    ASSERT_TRUE(document.setCellText(1, 1, 1, "gone"));
    ASSERT_EQ(document.replace("[DUP]", "one").value_or(0), 1);
    // The position past the second [DUP] outlives the deletion of a table elsewhere.
    ASSERT_EQ(document.replace("[TAIL]", "tail").value_or(0), 1);
    ASSERT_TRUE(document.deleteTable(1));
    ASSERT_EQ(document.replace("[DUP]", "two").value_or(0), 1);
    EXPECT_EQ(document.replace("[DUP]", "three").value_or(-1), 0);
    Saved saved;
    save(document, "position-after-edits.docx", saved);
    EXPECT_NE(saved.text.find("Twice: one and two"), std::string::npos) << saved.text;
}

TEST(WordTemplate, KeyInsideATableCell) {
    WordDocument document = openFixture();
    ASSERT_EQ(document.replace("[CELL_KEY]", "Rw = 52 dB").value_or(0), 1);
    Saved saved;
    save(document, "cell-key.docx", saved);
    EXPECT_EQ(cellText(saved, 1, 1, 1), "Key in cell: Rw = 52 dB\n");
    expectInPdf(saved.path, {"Key in cell: Rw = 52 dB"}, {"[CELL_KEY]"});
}

TEST(WordTemplate, SubscriptOfTheNextOccurrenceIncludesInsertedText) {
    WordDocument document = openFixture();
    ASSERT_EQ(document.replace("[P1_TITLE]", "R'w").value_or(0), 1);
    auto done = document.subscriptNext("'w");
    ASSERT_TRUE(done && *done);
    EXPECT_FALSE(document.subscriptNext("not there").value_or(true));
    Saved saved;
    save(document, "subscript.docx", saved);
    const pugi::xml_node run = saved.xml.select_node("//w:r[w:t=\"'w\"]").node();
    ASSERT_TRUE(run);
    EXPECT_STREQ(run.child("w:rPr").child("w:vertAlign").attribute("w:val").value(), "subscript");
    EXPECT_NE(saved.text.find("Title: R'w end"), std::string::npos);
}

TEST(WordTemplate, CellTextKeepsTheCellsFormatting) {
    WordDocument document = openFixture();
    ASSERT_TRUE(document.setCellText(1, 1, 2, "Nuovo\nsecondo"));
    ASSERT_TRUE(document.centreCellVertically(1, 1, 2));
    Saved saved;
    save(document, "cell-text.docx", saved);
    EXPECT_EQ(cellText(saved, 1, 1, 2), "Nuovo\nsecondo\n");
    const pugi::xml_node run = saved.xml.select_node("//w:r[w:t='Nuovo']").node();
    EXPECT_TRUE(run.child("w:rPr").child("w:b"));
    EXPECT_STREQ(run.child("w:rPr").child("w:sz").attribute("w:val").value(), "28");
    const pugi::xml_node tcPr = run.parent().parent().child("w:tcPr");
    EXPECT_STREQ(tcPr.child("w:vAlign").attribute("w:val").value(), "center");
    // vAlign follows tcW in the order Word requires.
    EXPECT_STREQ(tcPr.first_child().name(), "w:tcW");
    expectInPdf(saved.path, {"Nuovo", "secondo"}, {"Formatted"});
}

TEST(WordTemplate, AddedRowsCopyTheLastRowEmptyWithItsFormatting) {
    WordDocument document = openFixture();
    ASSERT_EQ(document.rowCount(4).value_or(0), 2);
    // Fill as the report does: write the last row, then append an empty one.
    const char* layers[][3] = {{"1", "Brick", "120"}, {"2", "Plaster", "15"}, {"3", "Air", "50"}};
    for (int i = 0; i < 3; ++i) {
        const int row = document.rowCount(4).value_or(0);
        for (int column = 1; column <= 3; ++column)
            ASSERT_TRUE(document.setCellText(4, row, column, layers[i][column - 1]));
        ASSERT_TRUE(document.addRow(4));
    }
    ASSERT_TRUE(document.deleteRow(4, document.rowCount(4).value_or(0)));
    EXPECT_EQ(document.rowCount(4).value_or(0), 4);
    Saved saved;
    save(document, "row-clone.docx", saved);
    EXPECT_EQ(cellText(saved, 4, 3, 2), "Plaster\n");
    EXPECT_EQ(cellText(saved, 4, 4, 3), "50\n");
    // Every written row keeps the template row's bold centred number and italic name.
    const pugi::xml_node number = saved.xml.select_node("//w:r[w:t='3']").node();
    EXPECT_TRUE(number.child("w:rPr").child("w:b"));
    EXPECT_STREQ(number.parent().child("w:pPr").child("w:jc").attribute("w:val").value(), "center");
    EXPECT_TRUE(saved.xml.select_node("//w:r[w:t='Air']").node().child("w:rPr").child("w:i"));
    expectInPdf(saved.path, {"Plaster", "Air"});
}

TEST(WordTemplate, TablesAreNumberedAsTheyStandAfterDeletions) {
    WordDocument document = openFixture();
    ASSERT_EQ(document.tableCount(), 6);
    ASSERT_TRUE(document.deleteTable(2));
    EXPECT_EQ(document.tableCount(), 5);
    // The old table 3 is now table 2.
    ASSERT_TRUE(document.setCellText(2, 1, 1, "was three"));
    // Deleting row 2 three times removes the rows that were 2, 3 and 4.
    for (const char* text : {"a", "b", "c"}) {
        ASSERT_TRUE(document.addRow(5));
        ASSERT_TRUE(document.setCellText(5, document.rowCount(5).value_or(0), 1, text));
    }
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(document.deleteRow(5, 2));
    EXPECT_EQ(document.rowCount(5).value_or(0), 1);
    // The only row of a table goes with its table.
    ASSERT_TRUE(document.deleteRow(5, 1));
    EXPECT_EQ(document.tableCount(), 4);
    EXPECT_FALSE(document.deleteTable(5));
    auto missing = document.setCellText(9, 1, 1, "x");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("no table 9"), std::string::npos);
    EXPECT_FALSE(document.setCellText(1, 3, 1, "x"));
    EXPECT_FALSE(document.setCellText(1, 1, 3, "x"));
    Saved saved;
    save(document, "table-numbers.docx", saved);
    EXPECT_EQ(cellText(saved, 2, 1, 1), "was three\n");
    EXPECT_EQ(saved.text.find("Last table"), std::string::npos);
    expectInPdf(saved.path, {"was three", "Picture:"}, {"Table inside the section", "Last table"});
}

TEST(WordTemplate, DeletedCellsMoveTheCellsToTheirRightLeft) {
    // One heading cell per calculation mode: deleting keeps the chosen one.
    struct Case {
        std::vector<int> deletions;
        const char* kept;
    };
    for (const Case& c : {Case{{2, 2}, "N."}, Case{{1, 2}, "Material"}, Case{{1, 1}, "Thickness"}}) {
        WordDocument document = openFixture();
        for (int column : c.deletions)
            ASSERT_TRUE(document.deleteCell(4, 1, column));
        EXPECT_FALSE(document.deleteCell(4, 1, 2));
        Saved saved;
        save(document, std::string("cells-") + c.kept + ".docx", saved);
        EXPECT_EQ(cellText(saved, 4, 1, 1), std::string(c.kept) + "\n");
        EXPECT_STREQ(saved.xml.select_node("//w:tbl[w:tr/w:tc/w:p/w:r/w:t='Brick']/w:tr/w:trPr/w:gridAfter")
                         .node()
                         .attribute("w:val")
                         .value(),
                     "2");
        if (std::string(c.kept) == "Material")
            expectInPdf(saved.path, {"Brick"}, {"Thickness", "N."});
    }
    // The last cell of a row takes the row with it.
    WordDocument document = openFixture();
    ASSERT_TRUE(document.deleteCell(6, 1, 1));
    EXPECT_EQ(document.tableCount(), 5);
}

TEST(WordTemplate, BookmarkRangeGoesWithTheTablesInside) {
    WordDocument document = openFixture();
    ASSERT_TRUE(document.deleteBookmarkRange("FREQ_START", "freq_end"));
    EXPECT_EQ(document.tableCount(), 4);
    EXPECT_FALSE(document.deleteBookmarkRange("FREQ_START", "FREQ_END"));
    auto missing = document.deleteBookmarkRange("NO_SUCH_START", "FREQ_END");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.error().message.find("NO_SUCH_START"), std::string::npos);
    Saved saved;
    save(document, "bookmarks.docx", saved);
    for (const char* gone : {"Section start", "Table inside the section", "Section middle", "Section end"})
        EXPECT_EQ(saved.text.find(gone), std::string::npos) << gone;
    EXPECT_NE(saved.text.find("After the section"), std::string::npos);
    EXPECT_NE(saved.text.find("Key in cell"), std::string::npos);
    expectInPdf(saved.path, {"After the section", "Key in cell"}, {"Section middle"});
}

TEST(WordTemplate, BookmarksInTheWrongOrderAreRefused) {
    WordDocument document = openFixture();
    auto reversed = document.deleteBookmarkRange("FREQ_END", "FREQ_START");
    ASSERT_FALSE(reversed);
    EXPECT_EQ(document.tableCount(), 6);
}

QImage pictureOf(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    image.setDotsPerMeterX(3780); // 96 dpi
    image.setDotsPerMeterY(3780);
    return image;
}

std::pair<long long, long long> extentOf(const Saved& saved, int n) {
    const auto hits = saved.xml.select_nodes("//wp:extent");
    if (static_cast<int>(hits.size()) < n)
        return {0, 0};
    const pugi::xml_node extent = hits[static_cast<std::size_t>(n - 1)].node();
    return {extent.attribute("cx").as_llong(), extent.attribute("cy").as_llong()};
}

TEST(WordTemplate, PicturesAreSizedInEmuAndClampedToTheCell) {
    WordDocument document = openFixture();
    // 192 x 96 pixels at 96 dpi: 2 x 1 inches, 914400 EMU to the inch.
    ASSERT_TRUE(document.insertImage(5, 1, 2, pictureOf(192, 96), 0.92, 0.91));
    ASSERT_TRUE(document.insertImage(1, 2, 1, pictureOf(96, 96), 1.0, 1.0));
    // Twice that does not fit the 4000-twip cell less 2 x 108 twips of margin:
    // 3784 twips x 635 = 2402840 EMU wide, the height shrunk alike.
    ASSERT_TRUE(document.insertImage(5, 1, 2, pictureOf(192, 96), 2.0, 2.0));
    EXPECT_FALSE(document.insertImage(5, 1, 2, QImage(), 1.0, 1.0));
    EXPECT_FALSE(document.insertImage(5, 1, 2, pictureOf(10, 10), 0.0, 1.0));
    EXPECT_FALSE(document.insertImage(5, 1, 3, pictureOf(10, 10), 1.0, 1.0));
    Saved saved;
    save(document, "pictures.docx", saved);
    // The first picture was replaced by the third in the same cell.
    EXPECT_EQ(saved.xml.select_nodes("//w:drawing").size(), 2u);
    EXPECT_EQ(extentOf(saved, 1), std::make_pair(914400ll, 914400ll)); // table 1 comes first
    EXPECT_EQ(extentOf(saved, 2), std::make_pair(2402840ll, 1201420ll));
    auto document2 = WordDocument::open(fixture("fixture.docx"));
    ASSERT_TRUE(document2->insertImage(5, 1, 2, pictureOf(192, 96), 0.92, 0.91));
    Saved scaled;
    save(*document2, "picture-scaled.docx", scaled);
    EXPECT_EQ(extentOf(scaled, 1), std::make_pair(1682496ll, 832104ll)); // 1828800 x 0.92, 914400 x 0.91
    expectInPdf(saved.path, {"Picture:"});
}

TEST(WordTemplate, ColumnWidthsInPercent) {
    WordDocument document = openFixture();
    ASSERT_TRUE(document.setColumnWidthsInPercent(4));
    Saved saved;
    save(document, "percent.docx", saved);
    // Columns of 800, 3000 and 1500 twips: 15.09 %, 56.60 %, 28.30 % in fiftieths.
    std::vector<std::string> found;
    int t = 0;
    for (pugi::xml_node tbl : saved.xml.document_element().child("w:body").children("w:tbl"))
        if (++t == 4)
            for (pugi::xml_node tc : tbl.child("w:tr").children("w:tc"))
                found.push_back(std::string(tc.child("w:tcPr").child("w:tcW").attribute("w:w").value()) +
                                tc.child("w:tcPr").child("w:tcW").attribute("w:type").value());
    EXPECT_EQ(found, (std::vector<std::string>{"755pct", "2830pct", "1415pct"}));
}

TEST(WordTemplate, BadTemplatesGiveAClearErrorAndWriteNothing) {
    const auto dir = outputDir() / "bad";
    std::filesystem::create_directories(dir);
    const auto notZip = dir / "not-a-zip.docx";
    std::ofstream(notZip) << "plain text, not a package";
    office::Package noDocument;
    noDocument.putBytes("[Content_Types].xml",
                        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>");
    noDocument.putBytes("word/other.xml", "<x/>");
    ASSERT_TRUE(noDocument.save(dir / "no-document.docx"));
    const auto brokenXml = dir / "broken.docx";
    {
        auto bytes = office::Package::fromFile(fixture("fixture.docx"));
        bytes->putBytes("word/document.xml", "<w:document xmlns:w='x'><w:body>");
        ASSERT_TRUE(bytes->save(brokenXml));
    }
    struct Case {
        std::filesystem::path file;
        const char* message;
    };
    for (const Case& c :
         {Case{notZip, "not an Office document"}, Case{dir / "no-document.docx", "word/document.xml"},
          Case{brokenXml, "damaged"}, Case{dir / "missing.docx", "cannot be opened"},
          Case{fixture("fixture.xlsx"), "not a Word document"}}) {
        auto document = WordDocument::open(c.file);
        ASSERT_FALSE(document) << c.file;
        EXPECT_NE(document.error().message.find(c.message), std::string::npos) << document.error().message;
        EXPECT_NE(document.error().message.find(c.file.filename().string()), std::string::npos);
    }
}

TEST(WordTemplate, ADeeplyNestedTemplateIsRefusedAndAReasonableOneOpens) {
    // Hostile: tens of thousands of nested elements in a few kilobytes. Sound:
    // tables within tables, as deep as a real template goes.
    struct Case {
        int levels;
        bool opens;
    };
    for (const Case& c :
         {Case{200000, false}, Case{office::Package::kMaxDepth + 10, false}, Case{40, true}}) {
        std::string body;
        for (int i = 0; i < c.levels; ++i)
            body += "<w:sdt><w:sdtContent>";
        body += "<w:p><w:r><w:t>[KEY]</w:t></w:r></w:p>";
        for (int i = 0; i < c.levels; ++i)
            body += "</w:sdtContent></w:sdt>";
        auto package = office::Package::fromFile(fixture("fixture.docx"));
        ASSERT_TRUE(package);
        package->putBytes(
            "word/document.xml",
            "<w:document xmlns:w='http://schemas.openxmlformats.org/wordprocessingml/2006/main'>"
            "<w:body>" +
                body + "</w:body></w:document>");
        auto bytes = package->toBytes();
        ASSERT_TRUE(bytes);
        auto document = WordDocument::fromBytes(*bytes);
        ASSERT_EQ(static_cast<bool>(document), c.opens) << c.levels;
        if (c.opens) {
            EXPECT_EQ(document->replace("[KEY]", "x").value_or(0), 1);
        } else {
            EXPECT_EQ(document.error().reason, office::Reason::Damaged);
            EXPECT_NE(document.error().message.find("word/document.xml"), std::string::npos);
        }
    }
}

TEST(WordTemplate, AFailedSaveReportsAndKeepsWhatWasThere) {
    WordDocument document = openFixture();
    ASSERT_EQ(document.replace("[P1_TITLE]", "x").value_or(0), 1);
    // The target is a folder holding a file: the rename over it fails.
    const auto target = outputDir() / "occupied.docx";
    std::filesystem::create_directories(target);
    std::ofstream(target / "keep.txt") << "kept";
    auto saved = document.saveAs(target);
    EXPECT_FALSE(saved);
    EXPECT_TRUE(std::filesystem::is_directory(target));
    std::ifstream in(target / "keep.txt");
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "kept");
    auto nowhere = document.saveAs(outputDir() / "no-such-folder" / "x.docx");
    EXPECT_FALSE(nowhere);
    EXPECT_FALSE(std::filesystem::exists(outputDir() / "no-such-folder"));
}

TEST(WordTemplate, TheTemplateFileIsNeverWritten) {
    const auto before = std::filesystem::last_write_time(fixture("fixture.docx"));
    const auto size = std::filesystem::file_size(fixture("fixture.docx"));
    WordDocument document = openFixture();
    ASSERT_EQ(document.replace("[P1_TITLE]", "x").value_or(0), 1);
    Saved saved;
    save(document, "untouched.docx", saved);
    EXPECT_EQ(std::filesystem::last_write_time(fixture("fixture.docx")), before);
    EXPECT_EQ(std::filesystem::file_size(fixture("fixture.docx")), size);
}

} // namespace
