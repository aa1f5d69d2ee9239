// Fixed texts of a template in the user's language: a paragraph, a cell or a
// chart title whose whole text is an Italian entry gets its translation when
// the file is opened, the keys in it still filled afterwards; everything
// else, and everything without a dictionary, stays as written.
#include "checks.h"

#include "platform/office/excel.h"
#include "platform/office/fixedtexts.h"
#include "platform/office/word.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using office::Package;
using office::WordDocument;
using office::Workbook;
using namespace officetest;

namespace {

// Template text on the left, translation on the right. Keys in brackets stand on both sides so
// that they can be filled later, a line break is \n, and an entry may include the results of page
// fields, as in Pagina 1 di 1.
const std::vector<std::pair<std::string, std::string>> kTexts = {
    {"Risultati del calcolo", "Calculation results"},
    {"Spessore complessivo: [P2_SPESSORE] mm", "Total thickness: [P2_SPESSORE] mm"},
    {"Allegato n. / sigla: [CODICE_ALLEGATO]", "Annex no. / code: [CODICE_ALLEGATO]"},
    {"Livello ambientale L2 [dB]", "Ambient level L2 [dB]"},
    {"RELAZIONE DI CALCOLO\nIsolamento di facciata", "CALCULATION REPORT\nFacade insulation"},
    {"Relazione di calcolo – pagina", "Calculation report – page"},
    {"Pagina 1 di 1", "Page 1 of 1"},
    {"Banda", "Band"},
    {"Valore", "Value"},
    {"Frequenza [Hz]", "Frequency [Hz]"},
};

// The dictionary is shared by the whole process, so it is installed before a test and emptied
// after it. Left in place, it would translate the fixture for other tests that expect its Italian
// texts, such as Banda.
class FixedTexts : public ::testing::Test {
protected:
    void SetUp() override { office::setFixedTexts(kTexts); }
    void TearDown() override { office::setFixedTexts({}); }
};

// Both replaced parts need this declaration, or the w: prefix would be unbound for a reader that
// resolves namespaces.
constexpr const char* kWordNs = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";

// The Word fixture with `body` as its body's content and `header` as its header's.
std::string docxWith(const std::string& body, const std::string& header) {
    // Starting from a complete package brings its content types and relationships along; two parts
    // are replaced, and nothing is added to the content the caller passes.
    auto package = Package::fromFile(fixture("fixture.docx"));
    EXPECT_TRUE(package);
    package->putBytes("word/document.xml",
                      std::string("<w:document ") + kWordNs + "><w:body>" + body + "</w:body></w:document>");
    package->putBytes("word/header1.xml", std::string("<w:hdr ") + kWordNs + ">" + header + "</w:hdr>");
    auto bytes = package->toBytes();
    EXPECT_TRUE(bytes);
    // A failed write gives an empty string, after the expectation above has recorded it.
    return bytes.value_or(std::string());
}

// The tree serves the checks on runs and fields, the joined strings the checks on wording;
// readPart fills both from the same part.
struct Part {
    pugi::xml_document xml;
    // Each paragraph's text, breaks as "\n", tabs as "\t".
    std::vector<std::string> paragraphs;
};

void readPart(const std::string& bytes, const std::string& name, Part& out) {
    auto package = Package::fromBytes(bytes);
    ASSERT_TRUE(package);
    auto xml = package->xml(name);
    ASSERT_TRUE(xml);
    // The package is local to this function, so its tree is copied to outlive it.
    out.xml.reset(**xml);
    for (pugi::xpath_node p : out.xml.select_nodes("//w:p")) {
        std::string text;
        pugi::xpath_node_set nodes = p.node().select_nodes(".//w:t | .//w:br | .//w:tab");
        // pugixml does not promise document order for an unsorted node set; without the sort,
        // breaks and texts could be joined in the wrong places.
        nodes.sort();
        for (pugi::xpath_node n : nodes) {
            const std::string tag = n.node().name();
            // The query selects three names, so whatever is neither w:t nor w:br is a tab. Field
            // codes sit in w:instrText and stay out, while field results are ordinary w:t and
            // count as text.
            text += tag == "w:t" ? std::string(n.node().text().get()) : tag == "w:br" ? "\n" : "\t";
        }
        out.paragraphs.push_back(text);
    }
}

// The run properties of the run that holds exactly `text`, as "b;vertAlign=subscript;".
std::string lookOf(const Part& part, const std::string& text) {
    for (pugi::xpath_node r : part.xml.select_nodes("//w:r")) {
        // Compares the run's first w:t, and the first run that matches decides the answer.
        if (std::string(r.node().child("w:t").text().get()) != text)
            continue;
        std::string look;
        for (pugi::xml_node p : r.node().child("w:rPr").children()) {
            // Cuts the w: prefix, so w:b becomes b.
            look += std::string(p.name()).substr(2);
            if (p.attribute("w:val"))
                look += std::string("=") + p.attribute("w:val").value();
            look += ";";
        }
        return look;
    }
    // Differs from the empty string, which means that the run was found and has no properties.
    return "<no run>";
}

TEST_F(FixedTexts, WordParagraphsWhollyFixedAreTranslatedInTheirLook) {
    const std::string bold = "<w:rPr><w:b/></w:rPr>";
    const std::string sub = "<w:rPr><w:vertAlign w:val=\"subscript\"/></w:rPr>";
    const std::string big = "<w:rPr><w:sz w:val=\"40\"/></w:rPr>";
    // One paragraph per case, all in one document, so results are matched to cases by position.
    // The last three are near misses: words before the entry, words after it, or another case must
    // leave the paragraph alone.
    const struct {
        const char* what;
        std::string paragraph;
        std::string expected;
    } cases[] = {
        {"split across runs", "<w:r><w:t>Risultati </w:t></w:r><w:r><w:t>del calcolo</w:t></w:r>",
         "Calculation results"},
        {"spaces at the ends kept", "<w:r><w:t xml:space=\"preserve\">  Risultati del calcolo </w:t></w:r>",
         "  Calculation results "},
        {"bold label, plain key",
         "<w:r>" + bold + "<w:t xml:space=\"preserve\">Allegato n. / sigla: </w:t></w:r>" +
             "<w:r><w:t>[CODICE_ALLEGATO]</w:t></w:r>",
         "Annex no. / code: [CODICE_ALLEGATO]"},
        {"subscript kept",
         "<w:r><w:t>Livello ambientale L</w:t></w:r><w:r>" + sub +
             "<w:t>2</w:t></w:r><w:r><w:t xml:space=\"preserve\"> [dB]</w:t></w:r>",
         "Ambient level L2 [dB]"},
        {"two lines",
         "<w:r>" + bold + "<w:t>RELAZIONE DI CALCOLO</w:t><w:br/></w:r><w:r>" + big +
             "<w:t>Isolamento di facciata</w:t></w:r>",
         "CALCULATION REPORT\nFacade insulation"},
        {"an entry inside a longer text", "<w:r><w:t>Nota: Risultati del calcolo</w:t></w:r>",
         "Nota: Risultati del calcolo"},
        {"an entry with more after it", "<w:r><w:t>Risultati del calcolo finali</w:t></w:r>",
         "Risultati del calcolo finali"},
        {"another case", "<w:r><w:t>risultati del calcolo</w:t></w:r>", "risultati del calcolo"},
    };
    std::string body;
    for (const auto& c : cases)
        body += "<w:p>" + c.paragraph + "</w:p>";
    // The dictionary is applied while the document is opened, so no further call is needed before
    // writing it back.
    auto document = WordDocument::fromBytes(docxWith(body, "<w:p/>"));
    ASSERT_TRUE(document) << document.error().message;
    auto bytes = document->toBytes();
    ASSERT_TRUE(bytes);
    Part part;
    readPart(*bytes, "word/document.xml", part);
    // Fatal, because the loop below indexes the paragraphs by case number.
    ASSERT_EQ(part.paragraphs.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(part.paragraphs[i], cases[i].expected) << cases[i].what;
    // lookOf wants a run with exactly this text, so this also shows that the words once split over
    // two runs now stand in one.
    EXPECT_EQ(lookOf(part, "Calculation results"), "");
    // The translated label takes the bold of the old label, while the key, found again in the
    // translation, keeps its plain run.
    EXPECT_EQ(lookOf(part, "Annex no. / code: "), "b;");
    EXPECT_EQ(lookOf(part, "[CODICE_ALLEGATO]"), "");
    // The 2 occurs in both languages, so its run survives with its subscript between the replaced
    // words.
    EXPECT_EQ(lookOf(part, "2"), "vertAlign=subscript;");
    EXPECT_EQ(lookOf(part, "Ambient level L"), "");
    EXPECT_EQ(lookOf(part, "CALCULATION REPORT"), "b;");
    EXPECT_EQ(lookOf(part, "Facade insulation"), "sz=40;");
    ASSERT_TRUE(document->saveAs(outputDir() / "fixed_texts.docx"));
    // Risultati del calcolo is not listed as absent, because the near-miss paragraphs keep it.
    expectInPdf(outputDir() / "fixed_texts.docx",
                {"Calculation results", "Annex no. / code:", "Facade insulation"},
                {"Allegato n.", "RELAZIONE DI CALCOLO"});
}

TEST_F(FixedTexts, KeysInATranslatedTextAreFilledAfterwards) {
    // The key is cut across two runs. The paragraph must match as one text for the translation,
    // and replace must still find the key afterwards.
    auto document = WordDocument::fromBytes(
        docxWith("<w:p><w:r><w:t xml:space=\"preserve\">Spessore complessivo: </w:t></w:r>"
                 "<w:r><w:t>[P2_</w:t></w:r><w:r><w:t>SPESSORE] mm</w:t></w:r></w:p>",
                 "<w:p/>"));
    ASSERT_TRUE(document) << document.error().message;
    // A failed call becomes 0 here, so it fails the comparison just as a missed key does.
    EXPECT_EQ(document->replace("[P2_SPESSORE]", "37,5").value_or(0), 1);
    auto bytes = document->toBytes();
    ASSERT_TRUE(bytes);
    Part part;
    readPart(*bytes, "word/document.xml", part);
    ASSERT_EQ(part.paragraphs.size(), 1u);
    EXPECT_EQ(part.paragraphs[0], "Total thickness: 37,5 mm");
}

TEST_F(FixedTexts, HeadersAreTranslatedAroundTheirPageFields) {
    // Both ways Word stores a field: w:fldSimple wrapped around its result, and the begin,
    // separate and end marks of w:fldChar with the code in w:instrText.
    const std::string header =
        "<w:p><w:r><w:t xml:space=\"preserve\">Pagina </w:t></w:r><w:fldSimple w:instr=\" PAGE \"><w:r>"
        "<w:t>1</w:t></w:r></w:fldSimple><w:r><w:t xml:space=\"preserve\"> di </w:t></w:r>"
        "<w:fldSimple w:instr=\" NUMPAGES \"><w:r><w:t>1</w:t></w:r></w:fldSimple></w:p>"
        "<w:p><w:r><w:t xml:space=\"preserve\">Relazione di calcolo – pagina </w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText> PAGE </w:instrText></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>1</w:t></w:r>"
        "<w:r><w:fldChar w:fldCharType=\"end\"/></w:r></w:p>";
    // The header is translated even though the body, a single empty paragraph, has no reference to
    // it.
    auto document = WordDocument::fromBytes(docxWith("<w:p/>", header));
    ASSERT_TRUE(document) << document.error().message;
    auto bytes = document->toBytes();
    ASSERT_TRUE(bytes);
    Part part;
    readPart(*bytes, "word/header1.xml", part);
    ASSERT_EQ(part.paragraphs.size(), 2u);
    // The entry reads Pagina 1 di 1, so the results of both simple fields take part in the match.
    EXPECT_EQ(part.paragraphs[0], "Page 1 of 1");
    // This entry ends before the page number, yet the paragraph is translated and the number stays
    // behind the new words.
    EXPECT_EQ(part.paragraphs[1], "Calculation report – page 1");
    // The fields are still fields.
    EXPECT_EQ(part.xml.select_nodes("//w:fldSimple[w:r/w:t='1']").size(), 2u);
    // Begin, separate and end must all survive, since a field that lacks one of them is broken.
    EXPECT_EQ(part.xml.select_nodes("//w:fldChar").size(), 3u);
    EXPECT_TRUE(part.xml.select_node("//w:instrText[.=' PAGE ']"));
}

// Italian, the language of the templates: no dictionary, and the file is the
// same, byte for byte, as one opened before any dictionary was ever set.
TEST(FixedTextsOff, NoDictionaryLeavesTheFileByteForByte) {
    const std::string original = docxWith("<w:p><w:r><w:t>Risultati del calcolo</w:t></w:r></w:p>",
                                          "<w:p><w:r><w:t>Pagina 1 di 1</w:t></w:r></w:p>");
    // Opened before this test sets a list; the copies opened after setting and clearing one are
    // compared with these.
    auto neverSet = WordDocument::fromBytes(original);
    auto bookNeverSet = Workbook::open(fixture("fixture.xlsx"));
    ASSERT_TRUE(neverSet && bookNeverSet);
    office::setFixedTexts(kTexts);
    office::setFixedTexts({});
    auto word = WordDocument::fromBytes(original);
    auto book = Workbook::open(fixture("fixture.xlsx"));
    ASSERT_TRUE(word && book);
    auto a = neverSet->toBytes();
    auto b = word->toBytes();
    auto c = bookNeverSet->toBytes();
    auto d = book->toBytes();
    ASSERT_TRUE(a && b && c && d);
    // This also needs writing to be repeatable: the same content must give the same zip bytes in
    // two separate calls.
    EXPECT_EQ(*a, *b);
    EXPECT_EQ(*c, *d);
    // Equal bytes would also result if both copies had been translated, so the wording is checked
    // as well.
    Part part;
    readPart(*b, "word/document.xml", part);
    EXPECT_EQ(part.paragraphs, std::vector<std::string>{"Risultati del calcolo"});
}

// The texts read from a database when a document first needs them: never at
// start, once however many documents follow, and a later list replaces them.
TEST(FixedTextsSource, ReadOnceWhenADocumentFirstAsks) {
    int reads = 0;
    // The callback outlives this call and counts in a local variable by reference, so it must not
    // run after the test; the explicit list set near the end takes its place.
    office::setFixedTextsSource([&reads] {
        ++reads;
        return kTexts;
    });
    EXPECT_EQ(reads, 0);
    const std::string original = docxWith("<w:p><w:r><w:t>Risultati del calcolo</w:t></w:r></w:p>",
                                          "<w:p><w:r><w:t>Pagina 1 di 1</w:t></w:r></w:p>");
    // Both documents come out translated with a single read, so the second one works from the
    // texts already fetched.
    for (int volta = 0; volta < 2; ++volta) {
        auto word = WordDocument::fromBytes(original);
        ASSERT_TRUE(word);
        auto bytes = word->toBytes();
        ASSERT_TRUE(bytes);
        Part part;
        readPart(*bytes, "word/document.xml", part);
        EXPECT_EQ(part.paragraphs, std::vector<std::string>{"Calculation results"});
    }
    EXPECT_EQ(reads, 1);
    office::setFixedTexts({});
    // The empty list has replaced the source: the entry is no longer found, and looking it up does
    // not cause another read.
    EXPECT_FALSE(office::fixedtexts::lookUp(QStringLiteral("Risultati del calcolo")));
    EXPECT_EQ(reads, 1);
}

// A text of a user's template that matches no entry stays as it is.
TEST_F(FixedTexts, AUsersOwnTemplateIsLeftAsItIs) {
    // This copy is opened under the list from SetUp, the next one under a list that shares no text
    // with the fixture.
    auto plain = WordDocument::open(fixture("fixture.docx"));
    ASSERT_TRUE(plain);
    office::setFixedTexts({{"Nothing of the fixture", "x"}});
    auto translated = WordDocument::open(fixture("fixture.docx"));
    ASSERT_TRUE(translated);
    auto before = plain->toBytes();
    auto after = translated->toBytes();
    ASSERT_TRUE(before && after);
    Part a, b;
    readPart(*before, "word/document.xml", a);
    readPart(*after, "word/document.xml", b);
    EXPECT_EQ(a.paragraphs, b.paragraphs);
}

TEST_F(FixedTexts, WorkbookStringsAndChartTitlesAreTranslated) {
    // A rich string and an axis title written by the Italian program, then the
    // workbook opened again as a template under English.
    office::setFixedTexts({});
    auto italian = Workbook::open(fixture("fixture.xlsx"));
    ASSERT_TRUE(italian);
    office::FontChange bold;
    bold.bold = true;
    ASSERT_TRUE(italian->setText(1, "D1", "Frequenza [Hz]"));
    // Characters 1 to 9 are the word Frequenza, which leaves the cell with two runs: a bold word
    // and a plain unit.
    ASSERT_TRUE(italian->formatCharacters(1, "D1", 1, 9, bold));
    // Contains the entry Valore but is longer than it, so it has to stay Italian after reopening.
    ASSERT_TRUE(italian->setText(1, "D2", "Valore massimo"));
    ASSERT_TRUE(italian->setChartAxisTitle(1, 1, office::ChartAxis::Category, {{"Frequenza [Hz]", {}}}));
    auto bytes = italian->toBytes();
    ASSERT_TRUE(bytes);

    office::setFixedTexts(kTexts);
    // Translation happens in this call, so the values read below are already in the new language.
    auto book = Workbook::fromBytes(*bytes);
    ASSERT_TRUE(book);
    const struct {
        const char* cell;
        const char* text;
    } cells[] = {{"A1", "Band"},
                 {"B1", "Value"},
                 {"C1", "Doppio"},
                 {"D1", "Frequency [Hz]"},
                 {"D2", "Valore massimo"}};
    // Doppio in C1 has no entry and stays as the fixture has it.
    for (const auto& c : cells) {
        auto v = book->value(1, c.cell);
        ASSERT_TRUE(v) << c.cell;
        EXPECT_EQ(v->text, c.text) << c.cell;
    }
    const auto file = outputDir() / "fixed_texts.xlsx";
    ASSERT_TRUE(book->saveAs(file));
    EXPECT_TRUE(packageProblems(file).empty());
    pugi::xml_document chart;
    ASSERT_TRUE(loadPart(file, "xl/charts/chart1.xml", chart));
    // The axis title, and the series name cached from its translated cell.
    EXPECT_TRUE(chart.select_node("//c:catAx/c:title//a:t[.='Frequency [Hz]']"));
    EXPECT_TRUE(chart.select_node("//c:tx//c:v[.='Value']"));
    // The rich text: one run, in the look of its first.
    pugi::xml_document sheet;
    ASSERT_TRUE(loadPart(file, "xl/worksheets/sheet1.xml", sheet));
    // local-name() finds the elements with or without a namespace prefix.
    const auto runs =
        sheet.select_nodes("//*[local-name()='c'][@r='D1']/*[local-name()='is']/*[local-name()='r']");
    // The unit, plain before, is not kept as a run of its own here: the whole translation takes
    // the bold of the first run.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_TRUE(runs.first().node().select_node("*[local-name()='rPr']/*[local-name()='b']"));
    // Valore is not listed as absent, because D2 still shows it.
    expectInPdf(file, {"Band", "Value", "Frequency [Hz]"}, {"Banda"});
}

TEST(FixedTextsLayOut, KeptStretchesAndTheWordsBetween) {
    using office::fixedtexts::Gap;
    using office::fixedtexts::layOut;
    using office::fixedtexts::Stretch;
    // Italian "Livello L" + "2" (subscript) + " [dB]" as "Level L2 [dB]": the
    // subscript is found again and kept; " [dB]" too; "Level L" replaces "Livello L".
    auto gaps = layOut({{"Livello L"}, {"2"}, {" [dB]"}}, QStringLiteral("Level L2 [dB]"));
    // An empty result means that nothing can be rewritten, so the gaps may be read only after this
    // check.
    ASSERT_TRUE(gaps);
    ASSERT_EQ(gaps->size(), 1u);
    // from and to number the stretches, with to excluded: 0 to 1 replaces the first stretch and
    // leaves stretches 1 and 2 as they are.
    EXPECT_EQ((*gaps)[0].from, 0);
    EXPECT_EQ((*gaps)[0].to, 1);
    EXPECT_EQ((*gaps)[0].text, QStringLiteral("Level L"));
    // Words where the original had none take the look of the stretch before.
    gaps = layOut({{"[KEY]"}, {"x"}}, QStringLiteral("[KEY] new x"));
    ASSERT_TRUE(gaps);
    ASSERT_EQ(gaps->size(), 1u);
    // Equal bounds mean an insertion: no stretch is replaced, and the new word goes between
    // stretch 0 and stretch 1.
    EXPECT_EQ((*gaps)[0].from, 1);
    EXPECT_EQ((*gaps)[0].to, 1);
    EXPECT_EQ((*gaps)[0].format, 0);
    EXPECT_EQ((*gaps)[0].text, QStringLiteral(" new "));
    // A field's result that the translation lacks: nothing is rewritten.
    EXPECT_FALSE(layOut({{"Pagina "}, {"1", false}}, QStringLiteral("Page")));
    // Nothing found again: the whole text in the look of the first stretch.
    gaps = layOut({{"Risultati "}, {"del calcolo"}}, QStringLiteral("Calculation results"));
    ASSERT_TRUE(gaps);
    ASSERT_EQ(gaps->size(), 1u);
    EXPECT_EQ((*gaps)[0].from, 0);
    // The range runs up to the number of stretches, so both are replaced by one text.
    EXPECT_EQ((*gaps)[0].to, 2);
    EXPECT_EQ((*gaps)[0].format, 0);
}

} // namespace
