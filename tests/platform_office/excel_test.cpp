/*
 * Drives the template workbook class through its public calls and judges the result mainly by the
 * XML it writes. A typical test opens the fixture, edits it by sheet number and cell address, and
 * passes the book to a shared helper that saves it, checks the package, queues it for PDF
 * conversion and parses the first sheet and the style table. Assertions read those parsed parts,
 * while texts that must be visible on the page are queued for the conversion at the end of the
 * run. Sheets, charts and character positions count from 1.
 */
#include "checks.h"

#include "platform/office/excel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using namespace office;
using namespace officetest;

namespace {

Workbook openFixture() {
    auto book = Workbook::open(fixture("fixture.xlsx"));
    EXPECT_TRUE(book) << (book ? "" : book.error().message);
    return std::move(*book);
}

// A cell's s attribute in the sheet is an index into the cellXfs list of the styles, so both
// documents must come from the same save.
struct Saved {
    std::filesystem::path path;
    pugi::xml_document sheet;
    pugi::xml_document styles;
};

// The result goes through out because the ASSERT_ macros return without a value and so need a void
// function.
void save(Workbook& book, const std::string& name, Saved& out) {
    out.path = outputDir() / name;
    auto saved = book.saveAs(out.path);
    ASSERT_TRUE(saved) << saved.error().message;
    const auto problems = packageProblems(out.path);
    // The streamed text is evaluated only on failure, when the list has at least one entry, so
    // front() is not called on an empty one.
    EXPECT_TRUE(problems.empty()) << problems.front();
    // Queued with no texts, the file must at least convert; a test adds its texts by queueing the
    // same path again.
    expectInPdf(out.path, {});
    ASSERT_TRUE(loadPart(out.path, "xl/worksheets/sheet1.xml", out.sheet));
    ASSERT_TRUE(loadPart(out.path, "xl/styles.xml", out.styles));
}

// pugixml compares names as written, so this works while the sheet uses no namespace prefix. A
// cell that is not there gives a null node, whose children and attributes read as empty.
pugi::xml_node cell(const Saved& saved, const std::string& ref) {
    return saved.sheet.select_node(("//c[@r='" + ref + "']").c_str()).node();
}

// Counts the entries themselves rather than reading the list's count attribute, and skips nodes
// that are not elements.
int countOf(const pugi::xml_document& doc, const char* list) {
    int n = 0;
    for (pugi::xml_node item : doc.document_element().child(list).children())
        n += item.type() == pugi::node_element;
    return n;
}

TEST(ExcelTemplate, NumbersAndTextsByAddress) {
    Workbook book = openFixture();
    ASSERT_TRUE(book.setNumber(1, "B2", 21));
    ASSERT_TRUE(book.setNumber(1, "B3", 2.5));
    // A lower-case column is accepted: the value is looked up as B4 after the save.
    ASSERT_TRUE(book.setNumber(1, "b4", -3));
    ASSERT_TRUE(book.setNumber(1, "E2", static_cast<float>(52.3f))); // a single kept at its precision
    ASSERT_TRUE(book.setText(1, "A7", "=SUM(A2:A4)"));
    ASSERT_TRUE(book.setText(1, "B7", "+1"));
    // Covers XML's special characters, a Windows line end and _x0041_, which the format's string
    // escapes would turn into the letter A if it were written as it stands.
    ASSERT_TRUE(book.setText(1, "A8", "A & B < C > D \"q\" 'r' _x0041_\r\nline two"));
    ASSERT_TRUE(book.setText(1, "D10", std::string(10000, 'y')));
    ASSERT_TRUE(book.setText(2, "G6", "second sheet"));
    EXPECT_EQ(book.value(1, "B3")->number, 2.5);
    EXPECT_EQ(book.value(1, "A1")->text, "Banda"); // the template's shared text
    EXPECT_EQ(book.value(1, "A7")->kind, CellValue::Kind::Text);
    // The line end comes back as a single \n, the _x0041_ sequence letter by letter.
    EXPECT_EQ(book.value(1, "A8")->text, "A & B < C > D \"q\" 'r' _x0041_\nline two");
    EXPECT_EQ(book.value(1, "Z99")->kind, CellValue::Kind::Empty);
    Saved saved;
    save(book, "cells.xlsx", saved);
    EXPECT_STREQ(cell(saved, "B2").child_value("v"), "21");
    EXPECT_STREQ(cell(saved, "B4").child_value("v"), "-3");
    // The single nearest to 52.3, widened to double, needs these 16 digits; writing 52.3 would
    // store a different double.
    EXPECT_STREQ(cell(saved, "E2").child_value("v"), "52.29999923706055");
    // A text that looks like a formula stays a text.
    EXPECT_STREQ(cell(saved, "A7").attribute("t").value(), "inlineStr");
    EXPECT_FALSE(cell(saved, "A7").child("f"));
    // The cell's template style stays; new cells go in order within their row.
    EXPECT_STREQ(cell(saved, "B2").attribute("s").value(), "2");
    // Row 2 has nothing in column D, so E2 follows C2 directly.
    EXPECT_STREQ(cell(saved, "E2").previous_sibling().attribute("r").value(), "C2");
    // The used range grows with the new cells: column E comes from E2, row 10 from D10.
    EXPECT_STREQ(saved.sheet.document_element().child("dimension").attribute("ref").value(), "A1:E10");
    // Formula results are worked out again on load: C3 = B3 x 2 = 5, C4 = -6.
    EXPECT_FALSE(cell(saved, "C3").child("v"));
    pugi::xml_document workbook;
    ASSERT_TRUE(loadPart(saved.path, "xl/workbook.xml", workbook));
    EXPECT_TRUE(workbook.document_element().child("calcPr").attribute("fullCalcOnLoad").as_bool());
    // 42.0 is C2 worked out from the new B2, 21 x 2, so the office suite must have recalculated on
    // load.
    expectInPdf(saved.path, {"42.0", "5.0", "-6.0", "=SUM(A2:A4)", "+1", "A & B < C > D", "'r' _x0041_",
                             "line two", "second sheet"});
}

TEST(ExcelTemplate, WritingOverAFormulaReplacesIt) {
    Workbook book = openFixture();
    // C2 and C3 hold formulas in the fixture. A left-over f element would let the next
    // recalculation replace the value just written, so both the number and the text path must drop
    // it.
    ASSERT_TRUE(book.setNumber(1, "C2", 7));
    ASSERT_TRUE(book.setText(1, "C3", "text"));
    Saved saved;
    save(book, "over-formula.xlsx", saved);
    EXPECT_FALSE(cell(saved, "C2").child("f"));
    EXPECT_STREQ(cell(saved, "C2").child_value("v"), "7");
    EXPECT_FALSE(cell(saved, "C3").child("f"));
}

TEST(ExcelTemplate, RichRunsWithSubscriptBoldAndSize) {
    Workbook book = openFixture();
    FontChange rating;
    rating.subscript = true;
    rating.size = 14;
    ASSERT_TRUE(book.setText(1, "A9", "R'w"));
    // The start is followed by a length: 3, 1 picks the w of R'w.
    ASSERT_TRUE(book.formatCharacters(1, "A9", 3, 1, rating));
    ASSERT_TRUE(book.setText(1, "A10", "D2m,nT,w"));
    FontChange heading;
    heading.subscript = true;
    ASSERT_TRUE(book.formatCharacters(1, "A10", 2, 7, heading));
    FontChange bold;
    bold.bold = true;
    // Together with the subscript on characters 2 to 8 this gives three runs: D bold, 2 bold and
    // subscript, m,nT,w subscript.
    ASSERT_TRUE(book.formatCharacters(1, "A10", 1, 2, bold)); // overlaps the subscript run
    // The template's shared text turns into a rich text of its own.
    ASSERT_TRUE(book.formatCharacters(1, "A6", 2, 1, heading));
    // Past the end of the text: clipped, as Excel does.
    ASSERT_TRUE(book.formatCharacters(1, "A9", 3, 50, rating));
    EXPECT_FALSE(book.formatCharacters(1, "B2", 1, 1, bold)); // no text there
    Saved saved;
    save(book, "rich.xlsx", saved);

    // Flattens the runs into strings of text, look, size and font, so that split points, order and
    // format are compared together.
    auto runs = [&](const std::string& ref) {
        std::vector<std::string> out;
        for (pugi::xml_node r : cell(saved, ref).child("is").children("r")) {
            pugi::xml_node rPr = r.child("rPr");
            std::string look = r.child_value("t");
            look += rPr.child("vertAlign") ? std::string(" sub") : "";
            look += rPr.child("b") ? " bold" : "";
            look += std::string(" ") + rPr.child("sz").attribute("val").value();
            look += std::string(" ") + rPr.child("rFont").attribute("val").value();
            out.push_back(look);
        }
        return out;
    };
    // The second change, with its length of 50, adds no run: the text still splits into R' and w.
    EXPECT_EQ(runs("A9"), (std::vector<std::string>{"R' 10 Arial", "w sub 14 Arial"}));
    EXPECT_EQ(runs("A10"),
              (std::vector<std::string>{"D bold 10 Arial", "2 sub bold 10 Arial", "m,nT,w sub 10 Arial"}));
    // A6 has the bold style of the template: runs keep the cell's font.
    EXPECT_EQ(runs("A6"), (std::vector<std::string>{"R bold 10 Arial", "w sub bold 10 Arial",
                                                    " template bold 10 Arial"}));
    expectInPdf(saved.path, {"Rw template"});
}

TEST(ExcelTemplate, StylesAreClonedOnceAndShared) {
    Workbook book = openFixture();
    FontChange bold;
    bold.bold = true;
    // Bold on the plain style gives the template's own bold style back.
    ASSERT_TRUE(book.setFont(1, "A2:A4", bold));
    // Medium frame and inner verticals, thin inner horizontals, centred text. The test repeats
    // exactly these calls to see whether existing styles are reused.
    auto styleBorders = [&] {
        for (BorderEdge edge : {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right,
                                BorderEdge::InsideVertical})
            ASSERT_TRUE(book.setBorder(1, "B2:C4", edge, BorderLine::Medium));
        ASSERT_TRUE(book.setBorder(1, "B2:C4", BorderEdge::InsideHorizontal, BorderLine::Thin));
        Alignment centre;
        centre.horizontal = HorizontalAlignment::Centre;
        ASSERT_TRUE(book.setAlignment(1, "B2:C4", centre));
    };
    styleBorders();
    Saved first;
    save(book, "styles-1.xlsx", first);
    styleBorders(); // the same look again adds nothing
    Saved second;
    save(book, "styles-2.xlsx", second);

    EXPECT_STREQ(cell(first, "A3").attribute("s").value(), "1");
    // The bold asked for on A2:A4 must find an existing font; a copy would make this three.
    EXPECT_EQ(countOf(first.styles, "fonts"), 2);
    EXPECT_EQ(countOf(second.styles, "borders"), countOf(first.styles, "borders"));
    EXPECT_EQ(countOf(second.styles, "cellXfs"), countOf(first.styles, "cellXfs"));
    // With medium inside verticals the three rows of the block have one look each.
    std::set<std::string> looks;
    // Row 2 has a medium top and thin bottom, row 3 is thin on both, row 4 has a thin top and
    // medium bottom. B and C are medium on both sides, so the columns add no further looks.
    for (const char* ref : {"B2", "C2", "B3", "C3", "B4", "C4"})
        looks.insert(cell(first, ref).attribute("s").value());
    EXPECT_EQ(looks.size(), 3u);
    EXPECT_EQ(cell(first, "B2").attribute("s").as_int(), cell(first, "C2").attribute("s").as_int());

    // Resolves a look in two steps: s is a zero-based position in cellXfs, and that entry's
    // borderId a zero-based position in borders. The result is empty when no border stands at that
    // position.
    auto border = [&](const std::string& ref) {
        const int s = cell(first, ref).attribute("s").as_int();
        int i = 0;
        pugi::xml_node xf;
        for (pugi::xml_node node : first.styles.document_element().child("cellXfs").children("xf"))
            if (i++ == s)
                xf = node;
        EXPECT_STREQ(xf.child("alignment").attribute("horizontal").value(), "center");
        EXPECT_STREQ(xf.attribute("numFmtId").value(), "164"); // the number format stays
        i = 0;
        for (pugi::xml_node node : first.styles.document_element().child("borders").children("border"))
            if (i++ == xf.attribute("borderId").as_int()) {
                std::string sides;
                for (const char* side : {"left", "right", "top", "bottom"})
                    sides += std::string(side) + "=" + node.child(side).attribute("style").value() + " ";
                return sides;
            }
        return std::string();
    };
    EXPECT_EQ(border("B2"), "left=medium right=medium top=medium bottom=thin ");
    EXPECT_EQ(border("C3"), "left=medium right=medium top=thin bottom=thin ");
    EXPECT_EQ(border("C4"), "left=medium right=medium top=thin bottom=medium ");

    // Removing an edge removes it from the neighbour that draws it as well.
    ASSERT_TRUE(book.setBorder(1, "D2:D4", BorderEdge::Left, BorderLine::None));
    Saved third;
    save(book, "styles-3.xlsx", third);
    // The border lambda reads through first, so the third save is copied into it before asking
    // again.
    first.styles.reset(third.styles);
    first.sheet.reset(third.sheet);
    // The left edge of D3 and the right edge of C3 are the same line, so C3 loses its right side
    // and keeps the other three.
    EXPECT_EQ(border("C3"), "left=medium right= top=thin bottom=thin ");
    expectInPdf(second.path, {"Banda"});
}

TEST(ExcelTemplate, MergesReplaceOverlapsAndKeepTheTopLeftValue) {
    Workbook book = openFixture();
    ASSERT_TRUE(book.setText(1, "B24", "heading"));
    // Merging keeps just the top-left value, so this text must be gone from the book at once and
    // from the PDF later.
    ASSERT_TRUE(book.setText(1, "C24", "lost"));
    ASSERT_TRUE(book.merge(1, "B24:I24"));
    ASSERT_TRUE(book.merge(1, "B33:I33"));
    ASSERT_TRUE(book.merge(1, "B34:I34"));
    EXPECT_EQ(book.value(1, "C24")->kind, CellValue::Kind::Empty);
    ASSERT_TRUE(book.merge(1, "H33:J34"));   // meets both rows above: they go
    ASSERT_TRUE(book.unmerge(1, "A24:A34")); // meets nothing
    Saved saved;
    save(book, "merges.xlsx", saved);
    std::vector<std::string> refs;
    for (pugi::xml_node m : saved.sheet.document_element().child("mergeCells").children("mergeCell"))
        refs.push_back(m.attribute("ref").value());
    EXPECT_EQ(refs, (std::vector<std::string>{"B24:I24", "H33:J34"}));
    EXPECT_STREQ(saved.sheet.document_element().child("mergeCells").attribute("count").value(), "2");
    // mergeCells stands after sheetData, before the page margins.
    EXPECT_STREQ(saved.sheet.document_element().child("mergeCells").previous_sibling().name(), "sheetData");
    // One cell inside B24:I24 is enough to dissolve the whole range, which leaves H33:J34.
    ASSERT_TRUE(book.unmerge(1, "C24"));
    Saved after;
    save(book, "unmerged.xlsx", after);
    EXPECT_EQ(after.sheet.document_element().child("mergeCells").attribute("count").as_int(), 1);
    expectInPdf(saved.path, {"heading"}, {"lost"});
}

TEST(ExcelTemplate, ClearContentsKeepsTheStyles) {
    Workbook book = openFixture();
    ASSERT_TRUE(book.clearContents(1, "A1:C4"));
    Saved saved;
    save(book, "cleared.xlsx", saved);
    // A1 held a shared text and C3 a formula; the type attribute has to go together with the value
    // it describes.
    for (const char* ref : {"A1", "A2", "C3"}) {
        EXPECT_FALSE(cell(saved, ref).child("v")) << ref;
        EXPECT_FALSE(cell(saved, ref).child("f")) << ref;
        EXPECT_FALSE(cell(saved, ref).attribute("t")) << ref;
    }
    EXPECT_STREQ(cell(saved, "A1").attribute("s").value(), "1");
    EXPECT_STREQ(cell(saved, "C3").attribute("s").value(), "2");
    EXPECT_STREQ(cell(saved, "B6").child_value("v"), "7");
    expectInPdf(saved.path, {"Rw template"}, {"Banda", "Doppio"});
}

// Cells left blank, formats and all; the chart with its drawing taken out of
// the package, and nothing else of it touched.
TEST(ExcelTemplate, ClearFormatsAndRemoveTheDrawing) {
    Workbook book = openFixture();
    ASSERT_TRUE(book.clearFormats(1, "A1:B2"));
    ASSERT_TRUE(book.removeDrawing(1));
    ASSERT_TRUE(book.removeDrawing(1)); // none left: nothing to do
    // With the drawing gone the sheet has no first chart, so the call must report failure.
    EXPECT_FALSE(book.setChartAxisScale(1, 1, ChartAxis::Value, 0, 1));
    EXPECT_FALSE(book.removeDrawing(9)); // no such sheet
    Saved saved;
    save(book, "senza_grafico.xlsx", saved);
    EXPECT_FALSE(cell(saved, "A1").attribute("s"));
    EXPECT_STREQ(cell(saved, "C3").attribute("s").value(), "2");
    EXPECT_FALSE(saved.sheet.document_element().child("drawing"));
    // Reopened as a bare package, because left-over parts show in its list of names and not in the
    // sheet's XML.
    auto package = Package::fromFile(saved.path);
    ASSERT_TRUE(package);
    for (const std::string& name : package->names())
        EXPECT_TRUE(name.find("drawing") == std::string::npos && name.find("chart") == std::string::npos)
            << name;
    // Content types and relationships must lose their entries too; one that names a removed part
    // would leave the package inconsistent.
    pugi::xml_document types;
    ASSERT_TRUE(loadPart(saved.path, "[Content_Types].xml", types));
    EXPECT_FALSE(types.select_node("//*[contains(@PartName, 'chart')]"));
    pugi::xml_document rels;
    ASSERT_TRUE(loadPart(saved.path, "xl/worksheets/_rels/sheet1.xml.rels", rels));
    EXPECT_FALSE(rels.select_node("//*[contains(@Target, 'drawing')]"));
    expectInPdf(saved.path, {"Rw template"});
}

TEST(ExcelTemplate, ChartCachesFollowTheCellsAndTheAxisIsSet) {
    Workbook book = openFixture();
    // A chart part carries its own copy of the plotted values, so these edits have to reach that
    // copy as well as the cells.
    ASSERT_TRUE(book.setNumber(1, "B2", 40));
    ASSERT_TRUE(book.setNumber(1, "B3", 45.5));
    ASSERT_TRUE(book.setNumber(1, "B4", 50));
    ASSERT_TRUE(book.setText(1, "B1", "Indice"));
    FontChange sub;
    sub.subscript = true;
    FontChange symbol;
    symbol.name = "Symbol";
    ASSERT_TRUE(
        book.setChartAxisTitle(1, 1, ChartAxis::Value,
                               {{"Livello R", {}}, {"w", sub}, {", dB ", {}}, {"\xC2\xBE\xC2\xAE", symbol}}));
    ASSERT_TRUE(book.setChartAxisScale(1, 1, ChartAxis::Value, 20, 60));
    // Three refusals: a minimum above the maximum, a second chart the sheet does not have, and a
    // sheet without a chart.
    EXPECT_FALSE(book.setChartAxisScale(1, 1, ChartAxis::Value, 60, 20));
    EXPECT_FALSE(book.setChartAxisScale(1, 2, ChartAxis::Value, 0, 1));
    EXPECT_FALSE(book.setChartAxisTitle(2, 1, ChartAxis::Value, {{"x", {}}}));
    Saved saved;
    save(book, "chart.xlsx", saved);
    pugi::xml_document chart;
    ASSERT_TRUE(loadPart(saved.path, "xl/charts/chart1.xml", chart));
    std::vector<std::string> values;
    for (pugi::xpath_node pt : chart.select_nodes("//c:val//c:pt"))
        values.push_back(std::string(pt.node().attribute("idx").value()) + ":" +
                         pt.node().child_value("c:v"));
    // Index and value together show that B2, B3 and B4 became points 0, 1 and 2 in that order.
    EXPECT_EQ(values, (std::vector<std::string>{"0:40", "1:45.5", "2:50"}));
    EXPECT_STREQ(chart.select_node("//c:val//c:ptCount").node().attribute("val").value(), "3");
    EXPECT_STREQ(chart.select_node("//c:tx//c:pt/c:v").node().child_value(), "Indice");
    const pugi::xml_node axis = chart.select_node("//c:valAx").node();
    EXPECT_STREQ(axis.child("c:scaling").child("c:min").attribute("val").value(), "20");
    EXPECT_STREQ(axis.child("c:scaling").child("c:max").attribute("val").value(), "60");
    // The chart schema fixes the order of an axis's children, and the title belongs after the
    // gridlines.
    EXPECT_STREQ(axis.child("c:title").previous_sibling().name(), "c:majorGridlines");
    // The second run is the w. Chart text states subscript as a baseline shift in thousandths of a
    // percent, so -25000 means 25 % down.
    EXPECT_STREQ(axis.select_node(".//a:r[2]/a:rPr").node().attribute("baseline").value(), "-25000");
    expectInPdf(saved.path, {"Livello R", "Indice", "45.5"});
}

TEST(ExcelTemplate, BadInputGivesAClearError) {
    Workbook book = openFixture();
    // Excel's last column is XFD and its last row 1048576, so XFE1 and A1048577 are each one past
    // the edge; rows start at 1, which rules out A0.
    for (const char* ref : {"", "A0", "1A", "XFE1", "A1048577", "A1:", "A 1"})
        EXPECT_FALSE(book.setNumber(1, ref, 1)) << ref;
    auto noSheet = book.setNumber(3, "A1", 1);
    ASSERT_FALSE(noSheet);
    EXPECT_NE(noSheet.error().message.find("no sheet 3"), std::string::npos);
    // A cell's number has no written form for NaN or infinity, so both are refused before they
    // reach the file.
    EXPECT_FALSE(book.setNumber(1, "A1", std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(book.setNumber(1, "A1", std::numeric_limits<double>::infinity()));
    // One character more than the 32767 an Excel cell can hold.
    EXPECT_FALSE(book.setText(1, "A1", std::string(32768, 'z')));
    EXPECT_FALSE(book.setBorder(1, "A1", static_cast<BorderEdge>(3), BorderLine::Thin));
    // A Word file is a valid zip package too, so the refusal has to come from its content and say
    // so.
    auto notBook = Workbook::open(fixture("fixture.docx"));
    ASSERT_FALSE(notBook);
    EXPECT_NE(notBook.error().message.find("not an Excel workbook"), std::string::npos);
    EXPECT_FALSE(Workbook::open(outputDir() / "missing.xlsx"));
    // Starts with the zip signature but has no archive behind it.
    EXPECT_FALSE(Workbook::fromBytes("PK\x03\x04 not really"));
}

TEST(ExcelTemplate, AFormulaSharedWithOtherCellsIsNotCutApart) {
    auto package = Package::fromFile(fixture("fixture.xlsx"));
    ASSERT_TRUE(package);
    auto sheet = package->xml("xl/worksheets/sheet1.xml");
    ASSERT_TRUE(sheet);
    // Edits the package's live XML, which toBytes then writes: C2 becomes the master of a shared
    // formula over C2:C4. Dependent cells of such a formula refer to the master by si and need not
    // repeat its text.
    pugi::xml_node f = (*sheet)->select_node("//c[@r='C2']/f").node();
    f.append_attribute("t") = "shared";
    f.append_attribute("ref") = "C2:C4";
    f.append_attribute("si") = "0";
    auto bytes = package->toBytes();
    ASSERT_TRUE(bytes);
    auto book = Workbook::fromBytes(*bytes);
    ASSERT_TRUE(book);
    // Overwriting C2 would take the formula away from the cells that rely on it, so the write
    // fails and the message names the cell.
    auto written = book->setNumber(1, "C2", 1);
    ASSERT_FALSE(written);
    EXPECT_NE(written.error().message.find("C2"), std::string::npos);
    // Clearing follows the same rule as soon as the range contains C2, while B2 below stays
    // writable.
    EXPECT_FALSE(book->clearContents(1, "C1:C2"));
    EXPECT_TRUE(book->setNumber(1, "B2", 1));
}

} // namespace
