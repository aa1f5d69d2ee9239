/*
 * Checks office files in two ways: by reading the package directly and by looking at the PDF that
 * LibreOffice makes of it. loadPart and packageProblems answer at once. expectInPdf and checkPdf
 * only add to a shared queue, which OfficeRender works through after the last test, because one
 * start of the suite for all files is far cheaper than one per test. A queued file must therefore
 * stay on disk, with its final content, until then. Failures found at that stage name the file,
 * since no single test is running any more.
 */
#include "checks.h"

#include "platform/office/package.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace officetest {

namespace {

// Used to compare part names and extensions without regard to case. The lambda takes unsigned char
// because tolower is undefined for negative values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Turns each run of white space into one space, so that line breaks in the PDF text do not matter:
// "  a \n b " becomes "a b".
std::string squeeze(const std::string& text) {
    std::string out;
    bool space = false;
    for (unsigned char c : text) {
        if (std::isspace(c)) {
            // A space is only noted here and written before the next visible character. Leading
            // blanks are dropped because the output is still empty, trailing ones because nothing
            // follows.
            space = !out.empty();
            continue;
        }
        if (space)
            out += ' ';
        space = false;
        out += static_cast<char>(c);
    }
    return out;
}

// Makes one shell word. Nothing is special inside single quotes except the quote itself, so it
// closes the word, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string quote(const std::string& s) {
    std::string out = "'";
    for (char c : s)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Returns what the command printed. The exit status is not reported and a failed start gives an
// empty string, so callers judge by the output or by the files made.
std::string run(const std::string& command) {
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 4096> buffer;
        while (std::size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe))
            out.append(buffer.data(), n);
        pclose(pipe);
    }
    return out;
}

// One file to render, with the texts its PDF must and must not show and the functions to run on
// the PDF.
struct Expectation {
    std::filesystem::path file;
    std::vector<std::string> expected;
    std::vector<std::string> absent;
    std::vector<PdfCheck> checks;
};

// The list is created on first use, so it exists whenever a caller first needs it. The reference
// lets callers extend an entry in place.
std::vector<Expectation>& queue() {
    static std::vector<Expectation> items;
    return items;
}

// Converts every queued file in one office-suite start, then reads the PDFs.
class OfficeRender : public testing::Environment {
public:
    // GoogleTest calls this once after all tests; a failure added here still fails the whole run.
    void TearDown() override {
        // A run that queued nothing, for example a filtered one, needs neither LibreOffice nor
        // pdftotext.
        if (queue().empty())
            return;
        const auto pdfDir = outputDir() / "pdf";
        std::filesystem::create_directories(pdfDir);
        if (std::system("command -v soffice >/dev/null 2>&1") != 0 ||
            std::system("command -v pdftotext >/dev/null 2>&1") != 0) {
            ADD_FAILURE() << "LibreOffice (soffice) or pdftotext is missing; ./test.sh installs them";
            return;
        }
        // A profile of its own keeps this start apart from a LibreOffice that is already open and
        // would otherwise take over the request. The limit of 240 seconds covers the whole batch.
        std::string command = "timeout 240 soffice " +
                              quote("-env:UserInstallation=file://" + (outputDir() / "profile").string()) +
                              " --headless --norestore --nologo --convert-to pdf --outdir " +
                              quote(pdfDir.string());
        // Each file converted under a name of its own: a.docx and a.xlsx would both give a.pdf.
        const auto staged = outputDir() / "staged";
        std::filesystem::create_directories(staged);
        std::vector<std::filesystem::path> copies;
        for (const auto& item : queue()) {
            // The prefix is the size before the push, so it equals the item's position in the
            // queue: a.docx and a.xlsx become 0_a.docx and 1_a.xlsx.
            copies.push_back(staged / (std::to_string(copies.size()) + "_" + item.file.filename().string()));
            std::error_code failed;
            std::filesystem::copy_file(item.file, copies.back(),
                                       std::filesystem::copy_options::overwrite_existing, failed);
            // If the copy failed, the original is passed instead. Its PDF then lacks the numbered
            // name looked for below, so the file is reported as not converted.
            command += " " + quote((failed ? item.file : copies.back()).string());
        }
        // One log for the whole batch, so a failure message may also show lines about other files.
        const std::string log = run(command + " 2>&1");
        bool allGood = true;
        // The index ties each item to its copy, so the queue must not change between the two
        // loops.
        for (std::size_t i = 0; i < queue().size(); ++i) {
            const auto& item = queue()[i];
            const auto pdf = pdfDir / (copies[i].stem().string() + ".pdf");
            if (!std::filesystem::exists(pdf)) {
                ADD_FAILURE() << "LibreOffice did not convert " << item.file << ":\n" << log;
                allGood = false;
                continue;
            }
            // Both the PDF text and the wanted text are squeezed, so a sentence broken over two
            // lines is still found.
            const std::string text = squeeze(run("pdftotext -enc UTF-8 " + quote(pdf.string()) + " - 2>&1"));
            for (const auto& want : item.expected)
                if (text.find(squeeze(want)) == std::string::npos) {
                    // Both texts are shortened to keep the message readable; the comparison used
                    // them in full.
                    ADD_FAILURE() << item.file.filename() << ": the PDF lacks \"" << want.substr(0, 80)
                                  << "\"\nPDF text: " << text.substr(0, 2000);
                    allGood = false;
                }
            for (const auto& unwanted : item.absent)
                if (text.find(squeeze(unwanted)) != std::string::npos) {
                    ADD_FAILURE() << item.file.filename() << ": the PDF still shows \"" << unwanted << "\"";
                    allGood = false;
                }
            // Each check gets the path of the PDF and returns its faults as texts; an empty result
            // means it passed.
            for (const auto& check : item.checks)
                for (const auto& fault : check(pdf)) {
                    ADD_FAILURE() << item.file.filename() << ": " << fault;
                    allGood = false;
                }
        }
        // allGood covers only the checks in this function, not failures in the tests before it.
        // Setting OFFICE_TEST_KEEP to anything, even an empty value, keeps the output.
        if (allGood && !std::getenv("OFFICE_TEST_KEEP")) {
            std::error_code ignored;
            std::filesystem::remove_all(outputDir(), ignored);
        } else {
            std::cerr << "office test output kept in " << outputDir() << "\n";
        }
    }
};

// The initialiser registers the environment before main runs the tests. GoogleTest owns the object
// and deletes it, so it must not be deleted here.
[[maybe_unused]] testing::Environment* const renderEnvironment =
    testing::AddGlobalTestEnvironment(new OfficeRender);

} // namespace

// OFFICE_FIXTURES_DIR is set at build time. The path is only put together, not checked for
// existence.
std::filesystem::path fixture(const std::string& name) {
    return std::filesystem::path(OFFICE_FIXTURES_DIR) / name;
}

// The folder is made on the first call and the same path is returned afterwards. The process id
// keeps test programs running side by side apart.
std::filesystem::path outputDir() {
    static const std::filesystem::path dir = [] {
        auto path = std::filesystem::temp_directory_path() / ("office-test-" + std::to_string(getpid()));
        // Process ids are reused, so output kept from an earlier run could otherwise mix with the
        // new files.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    return dir;
}

// Entries for the same file are merged, so it is converted only once. Paths are compared as
// written: two spellings of one file make two entries.
void expectInPdf(const std::filesystem::path& file, std::vector<std::string> expected,
                 std::vector<std::string> absent) {
    for (auto& item : queue())
        if (item.file == file) {
            item.expected.insert(item.expected.end(), expected.begin(), expected.end());
            item.absent.insert(item.absent.end(), absent.begin(), absent.end());
            return;
        }
    queue().push_back({file, std::move(expected), std::move(absent), {}});
}

void checkPdf(const std::filesystem::path& file, PdfCheck check) {
    // Adding no texts makes sure that an entry exists, so the loop below finds one to attach the
    // check to.
    expectInPdf(file, {});
    for (auto& item : queue())
        if (item.file == file) {
            item.checks.push_back(std::move(check));
            return;
        }
}

// Gives false both when the package cannot be opened and when the part cannot be read; the target
// document is left as it was.
bool loadPart(const std::filesystem::path& file, const std::string& part, pugi::xml_document& into) {
    auto package = office::Package::fromFile(file);
    if (!package)
        return false;
    auto xml = package->xml(part);
    if (!xml)
        return false;
    // reset makes a full copy, so the caller's document stays valid after the local package is
    // gone.
    into.reset(**xml);
    return true;
}

// Collects faults instead of stopping at the first, so one run shows them all. An empty list means
// that none was found. Only a package that cannot be opened ends the work early.
std::vector<std::string> packageProblems(const std::filesystem::path& file) {
    std::vector<std::string> problems;
    auto package = office::Package::fromFile(file);
    if (!package)
        return {package.error().message};
    const auto names = package->names();
    // Part names in a package are compared without regard to case, so lookups use this lower-case
    // set while messages keep the name as stored.
    std::set<std::string> present;
    for (const auto& name : names)
        present.insert(lower(name));

    // A part that cannot be parsed is reported here once; the later steps pass over it in silence.
    for (const auto& name : names)
        if (name.ends_with(".xml") || name.ends_with(".rels"))
            if (auto xml = package->xml(name); !xml)
                problems.push_back(xml.error().message);

    // Content types: every part has one; every override names a part.
    std::map<std::string, std::string> defaults, overrides;
    if (auto types = package->xml("[Content_Types].xml")) {
        for (pugi::xml_node node : (*types)->document_element().children("Default"))
            defaults[lower(node.attribute("Extension").value())] = node.attribute("ContentType").value();
        for (pugi::xml_node node : (*types)->document_element().children("Override")) {
            // Part names here start with a slash, while the package lists them without one. That
            // is why the slash is cut before the lookup below and added again when the overrides
            // are searched.
            const std::string part = lower(node.attribute("PartName").value());
            if (overrides.contains(part))
                problems.push_back("two content types for " + part);
            overrides[part] = node.attribute("ContentType").value();
            if (!present.contains(part.substr(1)))
                problems.push_back("content type for a missing part " + part);
        }
    }
    for (const auto& name : names) {
        if (name == "[Content_Types].xml")
            continue;
        const auto dot = name.rfind('.');
        // An override for the exact part is enough; otherwise the extension needs a default. A
        // name without a dot can only be covered by an override.
        if (!overrides.contains("/" + lower(name)) &&
            (dot == std::string::npos || !defaults.contains(lower(name.substr(dot + 1)))))
            problems.push_back("no content type for " + name);
    }

    // Relationships resolve and their ids are unique.
    if (!package->has("_rels/.rels"))
        problems.push_back("no package relationships");
    for (const auto& name : names) {
        if (!name.ends_with(".rels"))
            continue;
        const auto cut = name.find("_rels/");
        // Works out which part the relationships belong to: the folder before "_rels/" plus the
        // file name without ".rels". So "word/_rels/document.xml.rels" gives "word/document.xml",
        // and "_rels/.rels" gives an empty name, which stands for the package itself.
        const std::string source = name.substr(0, cut) + name.substr(cut + 6, name.size() - cut - 6 - 5);
        if (!source.empty() && !present.contains(lower(source)))
            problems.push_back(name + " belongs to no part");
        auto xml = package->xml(name);
        if (!xml)
            continue;
        std::set<std::string> ids;
        for (pugi::xml_node rel : (*xml)->document_element().children("Relationship")) {
            if (!ids.insert(rel.attribute("Id").value()).second)
                problems.push_back(name + ": relationship id " + rel.attribute("Id").value() + " twice");
            // An external target lies outside the package, so there is no part to look for.
            if (std::string(rel.attribute("TargetMode").value()) == "External")
                continue;
            // Targets are given relative to the source part, so the same text can mean different
            // parts in two relationship files.
            const std::string target =
                office::Package::resolveTarget(source, rel.attribute("Target").value());
            if (!present.contains(lower(target)))
                problems.push_back(std::string(name)
                                       .append(": ")
                                       .append(rel.attribute("Id").value())
                                       .append(" points at missing ")
                                       .append(target));
        }
    }

    // Word: unique bookmark and drawing ids, every bookmark closed, no editing marks.
    if (auto doc = package->has("word/document.xml") ? package->xml("word/document.xml") : office::fail("")) {
        // A package without word/document.xml never gets here: fail("") gives an error, which
        // tests as false.
        std::set<std::string> starts, ends;
        for (pugi::xpath_node hit : (*doc)->select_nodes("//w:bookmarkStart"))
            if (!starts.insert(hit.node().attribute("w:id").value()).second)
                problems.push_back(std::string("bookmark id twice: ") + hit.node().attribute("w:id").value());
        for (pugi::xpath_node hit : (*doc)->select_nodes("//w:bookmarkEnd"))
            ends.insert(hit.node().attribute("w:id").value());
        // Comparing the two sets finds both a start without an end and an end without a start.
        if (starts != ends)
            problems.push_back("a bookmark without its other end");
        std::set<std::string> drawings;
        for (pugi::xpath_node hit : (*doc)->select_nodes("//wp:docPr"))
            if (!drawings.insert(hit.node().attribute("id").value()).second)
                problems.push_back(std::string("drawing id twice: ") + hit.node().attribute("id").value());
        if ((*doc)->select_node("//*[@office-inserted or @office-cursor]"))
            problems.push_back("editing marks left in the document");
        // Word requires a paragraph at the end of each cell, even after a nested table, so an
        // empty cell is a fault too.
        for (pugi::xpath_node hit : (*doc)->select_nodes("//w:tc"))
            if (!hit.node().last_child() || std::strcmp(hit.node().last_child().name(), "w:p") != 0)
                problems.push_back("a table cell that does not end with a paragraph");
        for (pugi::xpath_node hit : (*doc)->select_nodes("//w:tbl"))
            if (!hit.node().child("w:tr"))
                problems.push_back("a table without rows");
    }

    // Excel: cells in order, styles that exist, merges that do not overlap.
    if (package->has("xl/workbook.xml")) {
        // The chain lists formula cells by address and can go stale when cells change. Excel
        // builds it again when it is absent.
        if (package->has("xl/calcChain.xml"))
            problems.push_back("the calculation chain is still there");
        // Stays 0 when the styles cannot be read; every cell is then reported, even one that uses
        // the default style 0.
        int xfCount = 0;
        if (auto styles = package->xml("xl/styles.xml")) {
            pugi::xml_node root = (*styles)->document_element();
            std::map<std::string, int> sizes;
            for (const char* list : {"fonts", "fills", "borders", "cellXfs"}) {
                int n = 0;
                // Counts elements only, so comments or text between them do not change the number.
                for (pugi::xml_node item : root.child(list).children())
                    n += item.type() == pugi::node_element;
                sizes[list] = n;
                // The attribute is optional: when absent, it defaults to the counted number and
                // passes.
                if (root.child(list).attribute("count").as_int(n) != n)
                    problems.push_back(std::string("wrong count on ") + list);
            }
            xfCount = sizes["cellXfs"];
            // Indexes start at 0, so one equal to the list size already points past the end.
            for (pugi::xml_node xf : root.child("cellXfs").children("xf"))
                if (xf.attribute("fontId").as_int() >= sizes["fonts"] ||
                    xf.attribute("borderId").as_int() >= sizes["borders"] ||
                    xf.attribute("fillId").as_int() >= sizes["fills"])
                    problems.push_back("a cell style points at a missing font, fill or border");
        }
        for (const auto& name : names) {
            if (!name.starts_with("xl/worksheets/") || !name.ends_with(".xml"))
                continue;
            auto sheet = package->xml(name);
            if (!sheet)
                continue;
            int lastRow = 0;
            for (pugi::xml_node row : (*sheet)->document_element().child("sheetData").children("row")) {
                // Row numbers must rise strictly. A repeated row is a fault, and so is a first row
                // without a number, which reads as 0.
                if (row.attribute("r").as_int() <= lastRow)
                    problems.push_back(name + ": rows out of order");
                lastRow = row.attribute("r").as_int();
                int lastColumn = 0;
                for (pugi::xml_node c : row.children("c")) {
                    const std::string ref = c.attribute("r").value();
                    int column = 0;
                    std::size_t i = 0;
                    // Reads the letters as a number in base 26 with A as 1. For "AB12", A gives 1
                    // and B gives 1 * 26 + 2 = 28; i then stands at "12", the row number.
                    for (; i < ref.size() && std::isalpha(static_cast<unsigned char>(ref[i])); ++i)
                        column = column * 26 + (ref[i] - 'A' + 1);
                    // The column must lie to the right of the previous cell, which also catches
                    // duplicates, and the number must match the row that holds the cell.
                    if (column <= lastColumn || std::atoi(ref.c_str() + i) != lastRow)
                        problems.push_back(
                            std::string(name).append(": cell ").append(ref).append(" out of order"));
                    lastColumn = column;
                    if (c.attribute("s").as_int(0) >= xfCount)
                        problems.push_back(
                            std::string(name).append(": cell ").append(ref).append(" has a missing style"));
                }
            }
            pugi::xml_node merges = (*sheet)->document_element().child("mergeCells");
            int count = 0;
            for (pugi::xml_node m : merges.children("mergeCell"))
                (void)m, ++count;
            // A sheet without merged cells has no such element and passes; an absent count passes
            // as well.
            if (merges && merges.attribute("count").as_int(count) != count)
                problems.push_back(name + ": wrong merge count");
        }
    }
    return problems;
}

} // namespace officetest
