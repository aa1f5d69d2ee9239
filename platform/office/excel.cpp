#include "platform/office/excel.h"

#include "platform/office/fixedtexts.h"
#include "platform/office/xmltext.h"
#include "platform/runtime/text.h"

#include <QString>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <sstream>

namespace office {

namespace {

constexpr const char* kRelBase = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr const char* kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
constexpr int kMaxRow = 1048576;
constexpr int kMaxColumn = 16384;
constexpr qsizetype kMaxCellText = 32767;

constexpr std::initializer_list<const char*> kWorksheetOrder = {"sheetPr",
                                                                "dimension",
                                                                "sheetViews",
                                                                "sheetFormatPr",
                                                                "cols",
                                                                "sheetData",
                                                                "sheetCalcPr",
                                                                "sheetProtection",
                                                                "protectedRanges",
                                                                "scenarios",
                                                                "autoFilter",
                                                                "sortState",
                                                                "dataConsolidate",
                                                                "customSheetViews",
                                                                "mergeCells",
                                                                "phoneticPr",
                                                                "conditionalFormatting",
                                                                "dataValidations",
                                                                "hyperlinks",
                                                                "printOptions",
                                                                "pageMargins",
                                                                "pageSetup",
                                                                "headerFooter",
                                                                "rowBreaks",
                                                                "colBreaks",
                                                                "customProperties",
                                                                "cellWatches",
                                                                "ignoredErrors",
                                                                "smartTags",
                                                                "drawing",
                                                                "legacyDrawing",
                                                                "legacyDrawingHF",
                                                                "picture",
                                                                "oleObjects",
                                                                "controls",
                                                                "webPublishItems",
                                                                "tableParts",
                                                                "extLst"};
constexpr std::initializer_list<const char*> kWorkbookOrder = {"fileVersion",    "fileSharing",
                                                               "workbookPr",     "workbookProtection",
                                                               "bookViews",      "sheets",
                                                               "functionGroups", "externalReferences",
                                                               "definedNames",   "calcPr",
                                                               "oleSize",        "customWorkbookViews",
                                                               "pivotCaches",    "smartTagPr",
                                                               "smartTagTypes",  "webPublishing",
                                                               "fileRecoveryPr", "webPublishObjects",
                                                               "extLst"};
constexpr std::initializer_list<const char*> kFontOrder = {
    "b",         "i",  "strike", "condense", "extend", "outline", "shadow",  "u",
    "vertAlign", "sz", "color",  "name",     "rFont",  "family",  "charset", "scheme"};
constexpr std::initializer_list<const char*> kBorderOrder = {
    "start", "left", "end", "right", "top", "bottom", "diagonal", "vertical", "horizontal"};
constexpr std::initializer_list<const char*> kAxisOrder = {
    "c:axId",    "c:scaling",   "c:delete",        "c:axPos",         "c:majorGridlines", "c:minorGridlines",
    "c:title",   "c:numFmt",    "c:majorTickMark", "c:minorTickMark", "c:tickLblPos",     "c:spPr",
    "c:txPr",    "c:crossAx",   "c:crosses",       "c:crossesAt",     "c:crossBetween",   "c:auto",
    "c:lblAlgn", "c:lblOffset", "c:majorUnit",     "c:minorUnit",     "c:dispUnits",      "c:extLst"};

constexpr std::initializer_list<const char*> kScalingOrder = {"c:logBase", "c:orientation", "c:max", "c:min",
                                                              "c:extLst"};

bool named(pugi::xml_node node, const char* name) {
    return std::strcmp(node.name(), name) == 0;
}

struct CellRef {
    int row = 0;
    int column = 0;
};
struct RangeRef {
    CellRef first;
    CellRef last;
};

std::string columnName(int column) {
    std::string name;
    for (; column > 0; column = (column - 1) / 26)
        name.insert(name.begin(), static_cast<char>('A' + (column - 1) % 26));
    return name;
}

std::string address(int row, int column) {
    return columnName(column) + std::to_string(row);
}

std::optional<CellRef> parseCell(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '$')
        ++i;
    long column = 0;
    const std::size_t letters = i;
    while (i < text.size() && std::isalpha(static_cast<unsigned char>(text[i])) && i - letters < 3)
        column = column * 26 + (std::toupper(static_cast<unsigned char>(text[i++])) - 'A' + 1);
    if (i == letters)
        return std::nullopt;
    if (i < text.size() && text[i] == '$')
        ++i;
    long row = 0;
    const std::size_t digits = i;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && i - digits < 8)
        row = row * 10 + (text[i++] - '0');
    if (i == digits || i != text.size() || row < 1 || row > kMaxRow || column < 1 || column > kMaxColumn)
        return std::nullopt;
    return CellRef{static_cast<int>(row), static_cast<int>(column)};
}

Result<RangeRef> parseRange(std::string_view text) {
    const auto colon = text.find(':');
    const auto first = parseCell(text.substr(0, colon));
    const auto last = colon == std::string_view::npos ? first : parseCell(text.substr(colon + 1));
    if (!first || !last)
        return fail(Reason::BadValue, "\"" + std::string(text) + "\" is not a cell address",
                    {std::string(text)});
    return RangeRef{{std::min(first->row, last->row), std::min(first->column, last->column)},
                    {std::max(first->row, last->row), std::max(first->column, last->column)}};
}

bool overlaps(const RangeRef& a, const RangeRef& b) {
    return a.first.row <= b.last.row && b.first.row <= a.last.row && a.first.column <= b.last.column &&
           b.first.column <= a.last.column;
}

std::string formatNumber(double value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Text as Excel stores it: "_xHHHH_" would be read as an escaped character,
// so a literal one gets its underscore escaped.
std::string escapeText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool escaped =
            text.at(i) == u'_' && i + 6 < text.size() && text.at(i + 1) == u'x' && text.at(i + 6) == u'_' &&
            std::all_of(text.begin() + i + 2, text.begin() + i + 6,
                        [](QChar c) { return std::isxdigit(c.toLatin1()) && c.unicode() < 128; });
        out += escaped ? QStringLiteral("_x005F_") : QString(text.at(i));
    }
    return out.toStdString();
}

QString unescapeText(const char* stored) {
    const QString text = QString::fromUtf8(stored);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'_' && i + 6 < text.size() && text.at(i + 1) == u'x' && text.at(i + 6) == u'_') {
            bool ok = false;
            const ushort code = text.mid(i + 2, 4).toUShort(&ok, 16);
            if (ok) {
                out += QChar(code);
                i += 6;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

void setText(pugi::xml_node t, const std::string& text) {
    t.text().set(text.c_str());
    xmltext::setAttribute(t, "xml:space", "preserve");
}

std::string serialise(pugi::xml_node node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// A run of a rich text: its text and its run properties as XML ("" for none).
struct Run {
    QString text;
    std::string properties;
};

std::vector<Run> runsOf(pugi::xml_node item) {
    std::vector<Run> runs;
    if (pugi::xml_node t = item.child("t"))
        runs.push_back({unescapeText(t.text().get()), ""});
    for (pugi::xml_node r : item.children("r")) {
        pugi::xml_node rPr = r.child("rPr");
        runs.push_back({unescapeText(r.child("t").text().get()), rPr ? serialise(rPr) : ""});
    }
    return runs;
}

// The font change on a <font> (cell style) or <rPr> (run) element.
void applyFont(pugi::xml_node font, const FontChange& change, const char* nameTag) {
    auto flag = [&](const char* tag, const std::optional<bool>& on) {
        if (!on)
            return;
        if (*on)
            xmltext::child(font, tag, kFontOrder);
        else
            font.remove_child(tag);
    };
    flag("b", change.bold);
    flag("i", change.italic);
    flag("strike", change.strikethrough);
    if (change.underline) {
        font.remove_child("u");
        if (*change.underline)
            xmltext::child(font, "u", kFontOrder);
    }
    auto vertical = [&](const std::optional<bool>& on, const char* value) {
        if (!on)
            return;
        if (*on)
            xmltext::setAttribute(xmltext::child(font, "vertAlign", kFontOrder), "val", value);
        else if (std::strcmp(font.child("vertAlign").attribute("val").value(), value) == 0)
            font.remove_child("vertAlign");
    };
    vertical(change.subscript, "subscript");
    vertical(change.superscript, "superscript");
    if (change.size)
        xmltext::setAttribute(xmltext::child(font, "sz", kFontOrder), "val", formatNumber(*change.size));
    if (change.automaticColour) {
        font.remove_child("color");
        xmltext::setAttribute(xmltext::child(font, "color", kFontOrder), "auto", "1");
    }
    if (change.name) {
        xmltext::setAttribute(xmltext::child(font, nameTag, kFontOrder), "val", *change.name);
        // A font of the theme would override the name.
        font.remove_child("scheme");
    }
}

// Index of an element equal to `node` among the children of `list`, added when
// missing; the list's count attribute follows.
int pooled(pugi::xml_node list, pugi::xml_node node, const char* tag) {
    const std::string wanted = serialise(node);
    int index = 0;
    for (pugi::xml_node item : list.children(tag)) {
        if (serialise(item) == wanted)
            return index;
        ++index;
    }
    list.append_copy(node);
    xmltext::setAttribute(list, "count", std::to_string(index + 1));
    return index;
}

pugi::xml_node nth(pugi::xml_node list, const char* tag, int index) {
    int i = 0;
    for (pugi::xml_node item : list.children(tag))
        if (i++ == index)
            return item;
    return {};
}

int countOf(pugi::xml_node list, const char* tag) {
    int n = 0;
    for (pugi::xml_node item : list.children(tag))
        (void)item, ++n;
    return n;
}

CellRef refOf(pugi::xml_node c) {
    return parseCell(c.attribute("r").value()).value_or(CellRef{});
}

// A cell whose formula spreads over other cells cannot be changed alone.
Result<void> checkWritable(pugi::xml_node c) {
    pugi::xml_node f = c.child("f");
    const std::string type = f.attribute("t").value();
    const std::string ref = f.attribute("ref").value();
    if ((type == "array" || type == "shared") && !ref.empty() && ref.find(':') != std::string::npos)
        return fail(Reason::TemplateForm,
                    "the cell " + std::string(c.attribute("r").value()) +
                        " holds a formula shared with other cells of the template",
                    {c.attribute("r").value()});
    return {};
}

void clearValue(pugi::xml_node c) {
    for (const char* tag : {"f", "v", "is"})
        while (pugi::xml_node child = c.child(tag))
            c.remove_child(child);
    c.remove_attribute("t");
}

} // namespace

namespace {

// The text with the white space at its ends of `original` kept around it.
QString inPlaceOf(const QString& original, const QString& translation) {
    qsizetype first = 0;
    while (first < original.size() && original.at(first).isSpace())
        ++first;
    qsizetype last = original.size();
    while (last > first && original.at(last - 1).isSpace())
        --last;
    return original.left(first) + translation + original.mid(last);
}

// A shared or inline string whose whole text is a fixed text: the translation
// in the look of its first run.
void translateItem(pugi::xml_node item) {
    QString text;
    for (const Run& run : runsOf(item))
        text += run.text;
    const auto translation = fixedtexts::lookUp(text);
    if (!translation)
        return;
    const std::string value = escapeText(inPlaceOf(text, *translation));
    if (pugi::xml_node t = item.child("t")) {
        setText(t, value);
        while (pugi::xml_node r = item.child("r"))
            item.remove_child(r);
        return;
    }
    pugi::xml_node first = item.child("r");
    setText(first.child("t") ? first.child("t") : first.append_child("t"), value);
    while (pugi::xml_node r = first.next_sibling("r"))
        item.remove_child(r);
}

// A chart's title or label paragraph of plain runs, likewise.
void translateChartParagraph(pugi::xml_node p) {
    QString text;
    for (pugi::xml_node child : p.children()) {
        if (named(child, "a:r"))
            text += QString::fromUtf8(child.child("a:t").text().get());
        else if (!named(child, "a:pPr") && !named(child, "a:endParaRPr"))
            return; // a field or a break: not a text of its own
    }
    const auto translation = fixedtexts::lookUp(text);
    if (!translation)
        return;
    pugi::xml_node first = p.child("a:r");
    pugi::xml_node t = first.child("a:t") ? first.child("a:t") : first.append_child("a:t");
    t.text().set(xmltext::cleanText(inPlaceOf(text, *translation).toStdString()).c_str());
    while (pugi::xml_node r = first.next_sibling("a:r"))
        p.remove_child(r);
}

} // namespace

void Workbook::translateFixedTexts() {
    if (!sharedStringsPart_.empty())
        if (auto sst = package_.xml(sharedStringsPart_))
            for (pugi::xml_node si : (*sst)->document_element().children("si"))
                translateItem(si);
    for (const Sheet& sheet : sheets_)
        if (auto xml = package_.xml(sheet.part))
            for (pugi::xpath_node hit : (*xml)->select_nodes("//*[local-name()='c']/*[local-name()='is']"))
                translateItem(hit.node());
    for (const std::string& name : package_.names()) {
        if (!name.ends_with(".xml") || name.find("/charts/") == std::string::npos)
            continue;
        if (auto xml = package_.xml(name))
            for (pugi::xpath_node hit : (*xml)->select_nodes("//c:rich/a:p"))
                translateChartParagraph(hit.node());
    }
}

Result<Workbook> Workbook::open(const std::filesystem::path& templatePath) {
    // The package's own errors already name the file.
    auto package = Package::fromFile(templatePath);
    if (!package)
        return fail(package.error());
    auto workbook = fromPackage(std::move(package));
    if (!workbook)
        return failIn(templatePath.filename().string(), workbook.error());
    return workbook;
}

Result<Workbook> Workbook::fromBytes(std::string_view bytes) {
    return fromPackage(Package::fromBytes(bytes));
}

Result<Workbook> Workbook::fromPackage(Result<Package> package) {
    if (!package)
        return std::unexpected(package.error());
    Workbook book(std::move(*package));
    auto rels = book.package_.xml("_rels/.rels");
    if (rels) {
        for (pugi::xml_node rel : (*rels)->document_element().children("Relationship"))
            if (std::string(rel.attribute("Type").value()) == std::string(kRelBase) + "officeDocument")
                book.workbookPart_ = Package::resolveTarget("", rel.attribute("Target").value());
    }
    if (book.workbookPart_.empty() || !book.package_.has(book.workbookPart_))
        return fail(Reason::NotWorkbook, "the file is not an Excel workbook (it has no xl/workbook.xml)");
    auto workbook = book.package_.xml(book.workbookPart_);
    if (!workbook)
        return std::unexpected(workbook.error());
    pugi::xml_node root = (*workbook)->document_element();
    if (!named(root, "workbook") || std::strcmp(root.attribute("xmlns").value(), kMainNs) != 0)
        return fail(Reason::NotWorkbook,
                    "the file is not an Excel workbook (" + book.workbookPart_ + " is not a workbook)");
    auto workbookRels = book.package_.xml(Package::relsName(book.workbookPart_));
    if (!workbookRels)
        return fail(Reason::Damaged, "the workbook has no list of its sheets", {book.workbookPart_});
    pugi::xml_node relsRoot = (*workbookRels)->document_element();
    for (pugi::xml_node rel : relsRoot.children("Relationship"))
        if (std::string(rel.attribute("Type").value()) == std::string(kRelBase) + "sharedStrings")
            book.sharedStringsPart_ =
                Package::resolveTarget(book.workbookPart_, rel.attribute("Target").value());
    for (pugi::xml_node sheet : root.child("sheets").children("sheet")) {
        const std::string id = sheet.attribute("r:id").value();
        for (pugi::xml_node rel : relsRoot.children("Relationship")) {
            if (id != rel.attribute("Id").value() ||
                std::string(rel.attribute("Type").value()) != std::string(kRelBase) + "worksheet")
                continue;
            const std::string part =
                Package::resolveTarget(book.workbookPart_, rel.attribute("Target").value());
            if (!book.package_.has(part))
                return fail(Reason::MissingSheet,
                            "the sheet " + std::string(sheet.attribute("name").value()) + " is missing",
                            {sheet.attribute("name").value()});
            book.sheets_.push_back({sheet.attribute("name").value(), part});
        }
    }
    if (book.sheets_.empty())
        return fail(Reason::MissingSheet, "the workbook has no worksheet", {"1"});
    if (fixedtexts::active())
        book.translateFixedTexts();
    return book;
}

Result<pugi::xml_node> Workbook::sheetData(int sheet) {
    if (sheet < 1 || sheet > sheetCount())
        return fail(Reason::MissingSheet, "the workbook has no sheet " + std::to_string(sheet),
                    {std::to_string(sheet)});
    Sheet& entry = sheets_[static_cast<std::size_t>(sheet - 1)];
    auto xml = package_.xml(entry.part);
    if (!xml)
        return std::unexpected(xml.error());
    pugi::xml_node root = (*xml)->document_element();
    if (!named(root, "worksheet"))
        return fail(Reason::TemplateForm, "the sheet " + entry.name + " is not a worksheet", {entry.name});
    pugi::xml_node data = xmltext::child(root, "sheetData", kWorksheetOrder);
    if (!entry.prepared) {
        // Rows and cells may leave out their address; give every one its own.
        int row = 0;
        for (pugi::xml_node r : data.children("row")) {
            row = r.attribute("r") ? r.attribute("r").as_int() : row + 1;
            if (row < 1 || row > kMaxRow)
                return fail(Reason::Damaged,
                            "the sheet " + entry.name + " is damaged (row " + std::to_string(row) + ")",
                            {entry.name});
            xmltext::setAttribute(r, "r", std::to_string(row));
            int column = 0;
            for (pugi::xml_node c : r.children("c")) {
                const auto ref = parseCell(c.attribute("r").value());
                column = ref ? ref->column : column + 1;
                if ((ref && ref->row != row) || column > kMaxColumn)
                    return fail(Reason::Damaged,
                                "the sheet " + entry.name + " is damaged (cell " +
                                    std::string(c.attribute("r").value()) + ")",
                                {entry.name});
                xmltext::setAttribute(c, "r", address(row, column));
            }
        }
        entry.prepared = true;
    }
    return data;
}

namespace {

pugi::xml_node findCell(pugi::xml_node data, int row, int column) {
    for (pugi::xml_node r : data.children("row")) {
        if (r.attribute("r").as_int() != row)
            continue;
        for (pugi::xml_node c : r.children("c"))
            if (refOf(c).column == column)
                return c;
    }
    return {};
}

// The cell, created in order when missing, with the style its row or column gives.
pugi::xml_node makeCell(pugi::xml_node data, int row, int column) {
    pugi::xml_node r;
    for (pugi::xml_node candidate : data.children("row")) {
        const int number = candidate.attribute("r").as_int();
        if (number == row) {
            r = candidate;
            break;
        }
        if (number > row) {
            r = data.insert_child_before("row", candidate);
            break;
        }
    }
    if (!r)
        r = data.append_child("row");
    if (!r.attribute("r"))
        r.append_attribute("r") = row;
    r.remove_attribute("spans"); // a hint of the cells a row had; Excel works it out again
    pugi::xml_node c;
    for (pugi::xml_node candidate : r.children("c")) {
        const int number = refOf(candidate).column;
        if (number == column)
            return candidate;
        if (number > column) {
            c = r.insert_child_before("c", candidate);
            break;
        }
    }
    if (!c)
        c = r.append_child("c");
    c.append_attribute("r") = address(row, column).c_str();
    std::string style;
    if (r.attribute("customFormat").as_bool() && r.attribute("s"))
        style = r.attribute("s").value();
    for (pugi::xml_node col : data.parent().child("cols").children("col"))
        if (style.empty() && col.attribute("min").as_int() <= column &&
            column <= col.attribute("max").as_int() && col.attribute("style"))
            style = col.attribute("style").value();
    if (!style.empty() && style != "0")
        c.append_attribute("s") = style.c_str();
    return c;
}

} // namespace

Result<void> Workbook::setNumber(int sheet, std::string_view cell, double value) {
    if (!std::isfinite(value))
        return fail(Reason::BadValue, "the value for " + std::string(cell) + " is not a number",
                    {std::string(cell)});
    const auto ref = parseCell(cell);
    if (!ref)
        return fail(Reason::BadValue, "\"" + std::string(cell) + "\" is not a cell address",
                    {std::string(cell)});
    auto data = sheetData(sheet);
    if (!data)
        return std::unexpected(data.error());
    pugi::xml_node c = makeCell(*data, ref->row, ref->column);
    if (auto writable = checkWritable(c); !writable)
        return writable;
    clearValue(c);
    c.append_child("v").text().set(formatNumber(value).c_str());
    return {};
}

namespace {

void writeRuns(pugi::xml_node c, const std::vector<Run>& runs) {
    clearValue(c);
    c.append_attribute("t") = "inlineStr";
    pugi::xml_node is = c.append_child("is");
    const bool plain = runs.size() == 1 && runs.front().properties.empty();
    if (plain) {
        setText(is.append_child("t"), escapeText(runs.front().text));
        return;
    }
    for (const Run& run : runs) {
        if (run.text.isEmpty())
            continue;
        pugi::xml_node r = is.append_child("r");
        if (!run.properties.empty())
            r.append_buffer(run.properties.data(), run.properties.size());
        setText(r.append_child("t"), escapeText(run.text));
    }
    if (!is.first_child())
        setText(is.append_child("t"), "");
}

} // namespace

Result<void> Workbook::setText(int sheet, std::string_view cell, std::string_view text) {
    const auto ref = parseCell(cell);
    if (!ref)
        return fail(Reason::BadValue, "\"" + std::string(cell) + "\" is not a cell address",
                    {std::string(cell)});
    // Excel keeps line ends as LF.
    QString clean = QString::fromStdString(xmltext::cleanText(text));
    clean.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar(u'\r'), QChar(u'\n'));
    if (clean.size() > kMaxCellText)
        return fail(Reason::BadValue, "the text for " + std::string(cell) + " is longer than a cell can hold",
                    {std::string(cell)});
    auto data = sheetData(sheet);
    if (!data)
        return std::unexpected(data.error());
    pugi::xml_node c = makeCell(*data, ref->row, ref->column);
    if (auto writable = checkWritable(c); !writable)
        return writable;
    writeRuns(c, {{clean, ""}});
    return {};
}

Result<CellValue> Workbook::value(int sheet, std::string_view cell) {
    const auto ref = parseCell(cell);
    if (!ref)
        return fail(Reason::BadValue, "\"" + std::string(cell) + "\" is not a cell address",
                    {std::string(cell)});
    auto data = sheetData(sheet);
    if (!data)
        return std::unexpected(data.error());
    pugi::xml_node c = findCell(*data, ref->row, ref->column);
    CellValue out;
    const std::string type = c.attribute("t").value();
    if (!c) {
        return out;
    } else if (c.child("f")) {
        out.kind = CellValue::Kind::Formula;
        out.text = c.child("f").text().get();
    } else if (type == "inlineStr" || type == "s") {
        pugi::xml_node item = c.child("is");
        if (type == "s" && !sharedStringsPart_.empty())
            if (auto sst = package_.xml(sharedStringsPart_))
                item = nth((*sst)->document_element(), "si", c.child("v").text().as_int(-1));
        out.kind = CellValue::Kind::Text;
        QString text;
        for (const Run& run : runsOf(item))
            text += run.text;
        out.text = text.toStdString();
    } else if (c.child("v")) {
        const std::string v = c.child("v").text().get();
        if (type.empty() || type == "n") {
            out.kind = CellValue::Kind::Number;
            out.number = c.child("v").text().as_double();
        } else {
            out.kind = CellValue::Kind::Text;
        }
        out.text = v;
    }
    return out;
}

Result<pugi::xml_node> Workbook::styles() {
    auto rels = package_.xml(Package::relsName(workbookPart_));
    if (rels)
        for (pugi::xml_node rel : (*rels)->document_element().children("Relationship"))
            if (std::string(rel.attribute("Type").value()) == std::string(kRelBase) + "styles") {
                auto xml =
                    package_.xml(Package::resolveTarget(workbookPart_, rel.attribute("Target").value()));
                if (!xml)
                    return std::unexpected(xml.error());
                pugi::xml_node root = (*xml)->document_element();
                for (const char* list : {"fonts", "borders", "cellXfs"})
                    if (!root.child(list) || !root.child(list).first_child())
                        return fail(Reason::TemplateForm,
                                    "the workbook's styles have no " + std::string(list),
                                    {std::string(list)});
                return root;
            }
    return fail(Reason::TemplateForm, "the workbook has no styles", {"styles"});
}

namespace {

// Applies `change` to the style of every cell of the range: each distinct
// old style becomes one cloned style, and an identical existing one is reused.
template <class Change>
Result<void> restyle(pugi::xml_node data, pugi::xml_node styles, const RangeRef& range, Change change) {
    pugi::xml_node xfs = styles.child("cellXfs");
    const int count = countOf(xfs, "xf");
    for (int row = range.first.row; row <= range.last.row; ++row)
        for (int column = range.first.column; column <= range.last.column; ++column) {
            pugi::xml_node c = makeCell(data, row, column);
            const int old = c.attribute("s").as_int(0);
            pugi::xml_document scratch;
            pugi::xml_node xf = scratch.append_copy(nth(xfs, "xf", old < count && old >= 0 ? old : 0));
            change(xf, row, column);
            const int index = pooled(xfs, xf, "xf");
            if (index == 0)
                c.remove_attribute("s");
            else
                xmltext::setAttribute(c, "s", std::to_string(index));
        }
    return {};
}

} // namespace

struct Workbook::StyleTarget {
    RangeRef area;
    pugi::xml_node data;
    pugi::xml_node styles;
};

Result<Workbook::StyleTarget> Workbook::styleTarget(int sheet, std::string_view range) {
    auto area = parseRange(range);
    auto data = sheetData(sheet);
    auto styleRoot = styles();
    if (!area || !data || !styleRoot)
        return fail(!area ? area.error() : !data ? data.error() : styleRoot.error());
    return StyleTarget{*area, *data, *styleRoot};
}

Result<void> Workbook::formatCharacters(int sheet, std::string_view cell, int start, int length,
                                        const FontChange& font) {
    const auto ref = parseCell(cell);
    if (!ref)
        return fail(Reason::BadValue, "\"" + std::string(cell) + "\" is not a cell address",
                    {std::string(cell)});
    auto data = sheetData(sheet);
    if (!data)
        return std::unexpected(data.error());
    auto styleRoot = styles();
    if (!styleRoot)
        return std::unexpected(styleRoot.error());
    pugi::xml_node c = findCell(*data, ref->row, ref->column);
    const std::string type = c.attribute("t").value();
    if (!c || (type != "inlineStr" && type != "s"))
        return fail(Reason::BadValue, "the cell " + std::string(cell) + " holds no text to format",
                    {std::string(cell)});
    pugi::xml_node item = c.child("is");
    if (type == "s")
        if (auto sst = package_.xml(sharedStringsPart_))
            item = nth((*sst)->document_element(), "si", c.child("v").text().as_int(-1));
    std::vector<Run> runs = runsOf(item);

    // Runs without properties take the cell's font; a run that gets some starts from it.
    pugi::xml_node xf = nth(styleRoot->child("cellXfs"), "xf", c.attribute("s").as_int(0));
    pugi::xml_document base;
    pugi::xml_node rPr = base.append_child("rPr");
    for (pugi::xml_node child :
         nth(styleRoot->child("fonts"), "font", xf.attribute("fontId").as_int(0)).children())
        rPr.append_copy(child).set_name(named(child, "name") ? "rFont" : child.name());
    const std::string cellFont = serialise(rPr);

    qsizetype total = 0;
    for (const Run& run : runs)
        total += run.text.size();
    const qsizetype from = std::clamp<qsizetype>(start - 1, 0, total);
    const qsizetype to = std::clamp<qsizetype>(from + std::max(0, length), from, total);
    std::vector<Run> result;
    qsizetype position = 0;
    for (const Run& run : runs) {
        const qsizetype a = std::clamp(from - position, qsizetype(0), run.text.size());
        const qsizetype b = std::clamp(to - position, qsizetype(0), run.text.size());
        position += run.text.size();
        if (a > 0)
            result.push_back({run.text.left(a), run.properties});
        if (b > a) {
            pugi::xml_document doc;
            const std::string& source = run.properties.empty() ? cellFont : run.properties;
            doc.load_buffer(source.data(), source.size());
            applyFont(doc.first_child(), font, "rFont");
            result.push_back({run.text.mid(a, b - a), serialise(doc.first_child())});
        }
        if (b < run.text.size())
            result.push_back({run.text.mid(b), run.properties});
    }
    // A rich text needs properties on every run, or Excel shows the others in its default font.
    for (Run& run : result)
        if (run.properties.empty() && result.size() > 1)
            run.properties = cellFont;
    writeRuns(c, result);
    return {};
}

Result<void> Workbook::setFont(int sheet, std::string_view range, const FontChange& font) {
    auto target = styleTarget(sheet, range);
    if (!target)
        return std::unexpected(target.error());
    const RangeRef area = target->area;
    const pugi::xml_node data = target->data;
    const pugi::xml_node styleRoot = target->styles;
    pugi::xml_node fonts = styleRoot.child("fonts");
    return restyle(data, styleRoot, area, [&](pugi::xml_node xf, int, int) {
        pugi::xml_document scratch;
        pugi::xml_node copy = scratch.append_copy(nth(fonts, "font", xf.attribute("fontId").as_int(0)));
        if (!copy)
            copy = scratch.append_copy(fonts.first_child());
        applyFont(copy, font, "name");
        xmltext::setAttribute(xf, "fontId", std::to_string(pooled(fonts, copy, "font")));
        xmltext::setAttribute(xf, "applyFont", "1");
    });
}

Result<void> Workbook::setBorder(int sheet, std::string_view range, BorderEdge edge, BorderLine line) {
    auto target = styleTarget(sheet, range);
    if (!target)
        return std::unexpected(target.error());
    const RangeRef area = target->area;
    const pugi::xml_node data = target->data;
    const pugi::xml_node styleRoot = target->styles;
    const int index = static_cast<int>(edge);
    if (index < 5 || index > 12)
        return fail(Reason::BadValue, "there is no border " + std::to_string(index), {std::to_string(index)});
    pugi::xml_node borders = styleRoot.child("borders");
    const RangeRef r = area;

    auto sidesFor = [&](int row, int column) {
        std::vector<const char*> sides;
        switch (edge) {
        case BorderEdge::Left:
            if (column == r.first.column)
                sides.push_back("left");
            break;
        case BorderEdge::Right:
            if (column == r.last.column)
                sides.push_back("right");
            break;
        case BorderEdge::Top:
            if (row == r.first.row)
                sides.push_back("top");
            break;
        case BorderEdge::Bottom:
            if (row == r.last.row)
                sides.push_back("bottom");
            break;
        case BorderEdge::InsideVertical:
            if (column < r.last.column)
                sides.push_back("right");
            if (column > r.first.column)
                sides.push_back("left");
            break;
        case BorderEdge::InsideHorizontal:
            if (row < r.last.row)
                sides.push_back("bottom");
            if (row > r.first.row)
                sides.push_back("top");
            break;
        case BorderEdge::DiagonalDown:
        case BorderEdge::DiagonalUp:
            sides.push_back("diagonal");
            break;
        }
        return sides;
    };
    auto change = [&](pugi::xml_node xf, const std::vector<const char*>& sides) {
        if (sides.empty())
            return;
        pugi::xml_document scratch;
        pugi::xml_node border =
            scratch.append_copy(nth(borders, "border", xf.attribute("borderId").as_int(0)));
        if (!border)
            border = scratch.append_child("border");
        for (const char* side : sides) {
            pugi::xml_node node = xmltext::child(border, side, kBorderOrder);
            node.remove_attributes();
            node.remove_children();
            const bool diagonal = std::strcmp(side, "diagonal") == 0;
            const char* flag = edge == BorderEdge::DiagonalUp ? "diagonalUp" : "diagonalDown";
            if (diagonal)
                xmltext::setAttribute(border, flag, line == BorderLine::None ? "0" : "1");
            const bool otherDiagonal =
                diagonal &&
                border.attribute(edge == BorderEdge::DiagonalUp ? "diagonalDown" : "diagonalUp").as_bool();
            if (line != BorderLine::None || otherDiagonal) {
                node.append_attribute("style") = line == BorderLine::Medium ? "medium" : "thin";
                node.append_child("color").append_attribute("auto") = "1";
            }
        }
        xmltext::setAttribute(xf, "borderId", std::to_string(pooled(borders, border, "border")));
        xmltext::setAttribute(xf, "applyBorder", "1");
    };
    auto result = restyle(data, styleRoot, r,
                          [&](pugi::xml_node xf, int row, int column) { change(xf, sidesFor(row, column)); });
    if (!result || line != BorderLine::None)
        return result;
    // A removed edge is removed from the neighbouring cell that draws it too.
    auto clearNeighbour = [&](int row, int column, const char* side) {
        pugi::xml_node c = findCell(data, row, column);
        if (!c)
            return;
        const RangeRef one{{row, column}, {row, column}};
        (void)restyle(data, styleRoot, one, [&](pugi::xml_node xf, int, int) { change(xf, {side}); });
    };
    for (int row = r.first.row; row <= r.last.row; ++row) {
        if (edge == BorderEdge::Left && r.first.column > 1)
            clearNeighbour(row, r.first.column - 1, "right");
        if (edge == BorderEdge::Right && r.last.column < kMaxColumn)
            clearNeighbour(row, r.last.column + 1, "left");
    }
    for (int column = r.first.column; column <= r.last.column; ++column) {
        if (edge == BorderEdge::Top && r.first.row > 1)
            clearNeighbour(r.first.row - 1, column, "bottom");
        if (edge == BorderEdge::Bottom && r.last.row < kMaxRow)
            clearNeighbour(r.last.row + 1, column, "top");
    }
    return {};
}

Result<void> Workbook::setAlignment(int sheet, std::string_view range, const Alignment& alignment) {
    auto target = styleTarget(sheet, range);
    if (!target)
        return std::unexpected(target.error());
    const RangeRef area = target->area;
    const pugi::xml_node data = target->data;
    const pugi::xml_node styleRoot = target->styles;
    return restyle(data, styleRoot, area, [&](pugi::xml_node xf, int, int) {
        pugi::xml_node node = xmltext::child(xf, "alignment", {"alignment", "protection", "extLst"});
        if (alignment.horizontal) {
            constexpr const char* names[] = {"general", "left", "center", "right"};
            xmltext::setAttribute(node, "horizontal", names[static_cast<int>(*alignment.horizontal)]);
        }
        if (alignment.vertical) {
            constexpr const char* names[] = {"top", "center", "bottom"};
            xmltext::setAttribute(node, "vertical", names[static_cast<int>(*alignment.vertical)]);
        }
        if (alignment.wrapText)
            xmltext::setAttribute(node, "wrapText", *alignment.wrapText ? "1" : "0");
        if (alignment.rotation)
            xmltext::setAttribute(node, "textRotation",
                                  std::to_string(std::clamp(*alignment.rotation, 0, 180)));
        if (alignment.indent)
            xmltext::setAttribute(node, "indent", std::to_string(std::clamp(*alignment.indent, 0, 250)));
        if (alignment.shrinkToFit)
            xmltext::setAttribute(node, "shrinkToFit", *alignment.shrinkToFit ? "1" : "0");
        xmltext::setAttribute(xf, "applyAlignment", "1");
    });
}

Result<void> Workbook::setNumberFormat(int sheet, std::string_view range, std::string_view code) {
    if (code.empty() || std::any_of(code.begin(), code.end(), [](char c) { return c == '\0'; }))
        return fail(Reason::BadValue, "a number format must be a non-empty text", {"numFmt"});
    auto target = styleTarget(sheet, range);
    if (!target)
        return std::unexpected(target.error());
    pugi::xml_node root = target->styles;
    pugi::xml_node formats = root.child("numFmts");
    if (!formats)
        formats = root.prepend_child("numFmts");
    // The format's own id when the workbook has it, else the next free custom id.
    int id = 0;
    int highest = 163;
    for (pugi::xml_node f : formats.children("numFmt")) {
        highest = std::max(highest, f.attribute("numFmtId").as_int(0));
        if (code == f.attribute("formatCode").value())
            id = f.attribute("numFmtId").as_int(0);
    }
    if (id == 0) {
        id = highest + 1;
        pugi::xml_node f = formats.append_child("numFmt");
        f.append_attribute("numFmtId") = id;
        f.append_attribute("formatCode") = std::string(code).c_str();
        xmltext::setAttribute(formats, "count", std::to_string(countOf(formats, "numFmt")));
    }
    return restyle(target->data, root, target->area, [&](pugi::xml_node xf, int, int) {
        xmltext::setAttribute(xf, "numFmtId", std::to_string(id));
        xmltext::setAttribute(xf, "applyNumberFormat", "1");
    });
}

Result<void> Workbook::unmerge(int sheet, std::string_view range) {
    auto area = parseRange(range);
    auto data = sheetData(sheet);
    if (!area || !data)
        return fail(!area ? area.error() : data.error());
    pugi::xml_node merges = data->parent().child("mergeCells");
    for (pugi::xml_node m = merges.child("mergeCell"); m;) {
        pugi::xml_node next = m.next_sibling("mergeCell");
        const auto existing = parseRange(m.attribute("ref").value());
        if (!existing || overlaps(*existing, *area))
            merges.remove_child(m);
        m = next;
    }
    if (merges && !merges.child("mergeCell"))
        data->parent().remove_child(merges);
    else if (merges)
        xmltext::setAttribute(merges, "count", std::to_string(countOf(merges, "mergeCell")));
    return {};
}

Result<void> Workbook::merge(int sheet, std::string_view range) {
    auto area = parseRange(range);
    if (!area)
        return std::unexpected(area.error());
    if (auto split = unmerge(sheet, range); !split)
        return split;
    auto data = sheetData(sheet);
    if (!data)
        return std::unexpected(data.error());
    if (area->first.row == area->last.row && area->first.column == area->last.column)
        return {};
    // As in Excel, only the top-left value stays.
    for (pugi::xml_node r : data->children("row"))
        for (pugi::xml_node c : r.children("c")) {
            const CellRef ref = refOf(c);
            if (overlaps({ref, ref}, *area) &&
                (ref.row != area->first.row || ref.column != area->first.column)) {
                if (auto writable = checkWritable(c); !writable)
                    return writable;
                clearValue(c);
            }
        }
    pugi::xml_node merges = xmltext::child(data->parent(), "mergeCells", kWorksheetOrder);
    merges.append_child("mergeCell").append_attribute("ref") =
        (address(area->first.row, area->first.column) + ":" + address(area->last.row, area->last.column))
            .c_str();
    xmltext::setAttribute(merges, "count", std::to_string(countOf(merges, "mergeCell")));
    return {};
}

Result<void> Workbook::clearContents(int sheet, std::string_view range) {
    auto area = parseRange(range);
    auto data = sheetData(sheet);
    if (!area || !data)
        return fail(!area ? area.error() : data.error());
    std::vector<pugi::xml_node> cells;
    for (pugi::xml_node r : data->children("row"))
        for (pugi::xml_node c : r.children("c")) {
            const CellRef ref = refOf(c);
            if (overlaps({ref, ref}, *area)) {
                if (auto writable = checkWritable(c); !writable)
                    return writable;
                cells.push_back(c);
            }
        }
    for (pugi::xml_node c : cells)
        clearValue(c);
    return {};
}

Result<void> Workbook::clearFormats(int sheet, std::string_view range) {
    auto area = parseRange(range);
    auto data = sheetData(sheet);
    if (!area || !data)
        return fail(!area ? area.error() : data.error());
    for (pugi::xml_node r : data->children("row"))
        for (pugi::xml_node c : r.children("c"))
            if (const CellRef ref = refOf(c); overlaps({ref, ref}, *area))
                c.remove_attribute("s");
    return {};
}

Result<void> Workbook::removeDrawing(int sheet) {
    if (auto data = sheetData(sheet); !data)
        return std::unexpected(data.error());
    const std::string& part = sheets_[static_cast<std::size_t>(sheet - 1)].part;
    auto sheetXml = package_.xml(part);
    if (!sheetXml)
        return std::unexpected(sheetXml.error());
    pugi::xml_node drawing = (*sheetXml)->document_element().child("drawing");
    if (!drawing)
        return {};
    const std::string id = drawing.attribute("r:id").value();
    (*sheetXml)->document_element().remove_child(drawing);
    auto sheetRels = package_.xml(Package::relsName(part));
    if (!sheetRels)
        return {};
    std::string drawingPart;
    for (pugi::xml_node rel : (*sheetRels)->document_element().children("Relationship"))
        if (id == rel.attribute("Id").value()) {
            drawingPart = Package::resolveTarget(part, rel.attribute("Target").value());
            (*sheetRels)->document_element().remove_child(rel);
            break;
        }
    if (drawingPart.empty() || !package_.has(drawingPart))
        return {};
    // The drawing's own parts (charts, pictures) go with it, with their relationships.
    std::vector<std::string> parts = {drawingPart};
    auto targets = [this](const std::string& source) {
        std::vector<std::string> t;
        if (auto x = package_.xml(Package::relsName(source)))
            for (pugi::xml_node rel : (*x)->document_element().children("Relationship"))
                if (std::string_view(rel.attribute("TargetMode").value()) != "External")
                    t.push_back(Package::resolveTarget(source, rel.attribute("Target").value()));
        return t;
    };
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (package_.has(Package::relsName(parts[i])))
            for (const std::string& target : targets(parts[i]))
                if (package_.has(target) && std::find(parts.begin(), parts.end(), target) == parts.end())
                    parts.push_back(target);
    // A part another part still points at (a picture shared with another sheet) stays.
    std::vector<std::string> keep;
    for (const std::string& name : package_.names()) {
        if (!name.ends_with(".rels"))
            continue;
        const auto slash = name.rfind("/_rels/");
        const std::string source =
            slash == std::string::npos
                ? std::string()
                : name.substr(0, slash + 1) + name.substr(slash + 7, name.size() - slash - 12);
        if (std::find(parts.begin(), parts.end(), source) != parts.end())
            continue;
        for (const std::string& target : targets(source))
            keep.push_back(target);
    }
    for (const std::string& name : parts) {
        if (std::find(keep.begin(), keep.end(), name) != keep.end())
            continue;
        package_.remove(Package::relsName(name));
        package_.remove(name);
        package_.removeOverride(name);
    }
    return {};
}

Result<pugi::xml_node> Workbook::chartSpace(int sheet, int chart) {
    if (auto data = sheetData(sheet); !data)
        return std::unexpected(data.error());
    const std::string& part = sheets_[static_cast<std::size_t>(sheet - 1)].part;
    auto sheetXml = package_.xml(part);
    auto sheetRels = package_.xml(Package::relsName(part));
    const std::string drawingId = (*sheetXml)->document_element().child("drawing").attribute("r:id").value();
    std::string drawingPart;
    if (sheetRels)
        for (pugi::xml_node rel : (*sheetRels)->document_element().children("Relationship"))
            if (drawingId == rel.attribute("Id").value())
                drawingPart = Package::resolveTarget(part, rel.attribute("Target").value());
    auto drawing = drawingPart.empty() ? fail("") : package_.xml(drawingPart);
    auto drawingRels = drawingPart.empty() ? fail("") : package_.xml(Package::relsName(drawingPart));
    const std::string missing = "the sheet " + sheets_[static_cast<std::size_t>(sheet - 1)].name +
                                " has no chart " + std::to_string(chart);
    if (!drawing || !drawingRels)
        return fail(Reason::TemplateForm, missing,
                    {sheets_[static_cast<std::size_t>(sheet - 1)].name + " " + std::to_string(chart)});
    int n = 0;
    for (pugi::xpath_node hit : (*drawing)->select_nodes("//c:chart")) {
        if (++n != chart)
            continue;
        const std::string id = hit.node().attribute("r:id").value();
        for (pugi::xml_node rel : (*drawingRels)->document_element().children("Relationship"))
            if (id == rel.attribute("Id").value()) {
                auto xml = package_.xml(Package::resolveTarget(drawingPart, rel.attribute("Target").value()));
                if (!xml)
                    return std::unexpected(xml.error());
                return (*xml)->document_element();
            }
    }
    return fail(Reason::TemplateForm, missing,
                {sheets_[static_cast<std::size_t>(sheet - 1)].name + " " + std::to_string(chart)});
}

namespace {

Result<pugi::xml_node> axisOf(pugi::xml_node space, ChartAxis axis, int chart) {
    pugi::xml_node plot = space.child("c:chart").child("c:plotArea");
    pugi::xml_node category = plot.child("c:catAx") ? plot.child("c:catAx") : plot.child("c:dateAx");
    pugi::xml_node value;
    for (pugi::xml_node node : plot.children("c:valAx")) {
        if (!category) {
            category = node; // a scatter chart: the first value axis runs across
            continue;
        }
        if (!value)
            value = node;
    }
    pugi::xml_node found = axis == ChartAxis::Category ? category : value;
    if (!found)
        return fail(Reason::TemplateForm, "chart " + std::to_string(chart) + " has no such axis",
                    {std::to_string(chart)});
    return found;
}

} // namespace

Result<void> Workbook::requireChartSeries(int sheet, int chart, std::initializer_list<const char*> ranges) {
    auto riferimenti = chartReferences(sheet, chart);
    if (!riferimenti)
        return std::unexpected(riferimenti.error());
    for (const char* celle : ranges) {
        const std::string fine = std::string("!") + celle;
        if (std::ranges::none_of(*riferimenti, [&](const std::string& f) { return f.ends_with(fine); }))
            return fail(Reason::TemplateForm,
                        std::string("the chart of the template reads no series from ") + celle, {celle});
    }
    return {};
}

Result<std::vector<std::string>> Workbook::chartReferences(int sheet, int chart) {
    auto space = chartSpace(sheet, chart);
    if (!space)
        return std::unexpected(space.error());
    std::vector<std::string> out;
    for (pugi::xpath_node f : space->select_nodes(".//c:ser//c:f"))
        out.emplace_back(f.node().child_value());
    return out;
}

Result<void> Workbook::setChartAxisTitle(int sheet, int chart, ChartAxis axis,
                                         const std::vector<TextRun>& title) {
    auto space = chartSpace(sheet, chart);
    if (!space)
        return std::unexpected(space.error());
    auto node = axisOf(*space, axis, chart);
    if (!node)
        return std::unexpected(node.error());
    pugi::xml_node titleNode = xmltext::child(*node, "c:title", kAxisOrder);
    pugi::xml_node rich = titleNode.child("c:tx").child("c:rich");
    if (!rich) {
        titleNode.remove_children();
        rich = titleNode.append_child("c:tx").append_child("c:rich");
        pugi::xml_node bodyPr = rich.append_child("a:bodyPr");
        if (axis == ChartAxis::Value)
            bodyPr.append_attribute("rot") = "-5400000";
        bodyPr.append_attribute("vert") = "horz";
        rich.append_child("a:lstStyle");
        titleNode.append_child("c:overlay").append_attribute("val") = "0";
    }
    // One paragraph with the runs; the template's paragraph formatting stays.
    pugi::xml_document keep;
    if (pugi::xml_node pPr = rich.child("a:p").child("a:pPr"))
        keep.append_copy(pPr);
    while (pugi::xml_node p = rich.child("a:p"))
        rich.remove_child(p);
    pugi::xml_node p = rich.append_child("a:p");
    if (keep.first_child())
        p.append_copy(keep.first_child());
    for (const TextRun& run : title) {
        pugi::xml_node r = p.append_child("a:r");
        pugi::xml_node rPr = r.append_child("a:rPr");
        const FontChange& f = run.font;
        if (f.bold)
            rPr.append_attribute("b") = *f.bold ? "1" : "0";
        if (f.italic)
            rPr.append_attribute("i") = *f.italic ? "1" : "0";
        if (f.underline)
            rPr.append_attribute("u") = *f.underline ? "sng" : "none";
        if (f.strikethrough)
            rPr.append_attribute("strike") = *f.strikethrough ? "sngStrike" : "noStrike";
        if (f.size)
            rPr.append_attribute("sz") = std::to_string(std::lround(*f.size * 100)).c_str();
        if (f.subscript.value_or(false))
            rPr.append_attribute("baseline") = "-25000";
        else if (f.superscript.value_or(false))
            rPr.append_attribute("baseline") = "30000";
        if (f.name) {
            rPr.append_child("a:latin").append_attribute("typeface") = f.name->c_str();
            rPr.append_child("a:sym").append_attribute("typeface") = f.name->c_str();
        }
        r.append_child("a:t").text().set(xmltext::cleanText(run.text).c_str());
    }
    return {};
}

Result<void> Workbook::setChartAxisScale(int sheet, int chart, ChartAxis axis, double minimum,
                                         double maximum) {
    if (!std::isfinite(minimum) || !std::isfinite(maximum) || minimum >= maximum)
        return fail(Reason::BadValue,
                    "the axis of chart " + std::to_string(chart) + " needs a minimum below its maximum",
                    {std::to_string(chart)});
    auto space = chartSpace(sheet, chart);
    if (!space)
        return std::unexpected(space.error());
    auto node = axisOf(*space, axis, chart);
    if (!node)
        return std::unexpected(node.error());
    pugi::xml_node scaling = xmltext::child(*node, "c:scaling", kAxisOrder);
    xmltext::setAttribute(xmltext::child(scaling, "c:max", kScalingOrder), "val", formatNumber(maximum));
    xmltext::setAttribute(xmltext::child(scaling, "c:min", kScalingOrder), "val", formatNumber(minimum));
    return {};
}

void Workbook::refreshCharts() {
    for (const std::string& name : package_.names()) {
        if (!name.ends_with(".xml") || name.find("/charts/") == std::string::npos)
            continue;
        auto xml = package_.xml(name);
        if (!xml || !named((*xml)->document_element(), "c:chartSpace"))
            continue;
        for (const char* kind : {"//c:numRef", "//c:strRef"}) {
            for (pugi::xpath_node hit : (*xml)->select_nodes(kind)) {
                pugi::xml_node ref = hit.node();
                const bool numeric = named(ref, "c:numRef");
                const std::string formula = ref.child("c:f").text().get();
                const auto bang = formula.rfind('!');
                if (bang == std::string::npos || formula.find(',') != std::string::npos)
                    continue;
                std::string sheetName = formula.substr(0, bang);
                if (sheetName.size() >= 2 && sheetName.front() == '\'' && sheetName.back() == '\'') {
                    sheetName = sheetName.substr(1, sheetName.size() - 2);
                    for (auto at = sheetName.find("''"); at != std::string::npos;
                         at = sheetName.find("''", at + 1))
                        sheetName.erase(at, 1);
                }
                const auto range = parseRange(formula.substr(bang + 1));
                int sheet = 0;
                for (std::size_t i = 0; i < sheets_.size(); ++i)
                    if (sheets_[i].name == sheetName)
                        sheet = static_cast<int>(i) + 1;
                if (!range || sheet == 0)
                    continue;
                const long long cells = static_cast<long long>(range->last.row - range->first.row + 1) *
                                        (range->last.column - range->first.column + 1);
                if (cells > 100000)
                    continue;
                const char* cacheTag = numeric ? "c:numCache" : "c:strCache";
                pugi::xml_node cache = ref.child(cacheTag);
                if (!cache)
                    cache = ref.insert_child_after(cacheTag, ref.child("c:f"));
                for (pugi::xml_node pt = cache.child("c:pt"); pt;) {
                    pugi::xml_node next = pt.next_sibling("c:pt");
                    cache.remove_child(pt);
                    pt = next;
                }
                pugi::xml_node count =
                    cache.child("c:ptCount")
                        ? cache.child("c:ptCount")
                        : xmltext::child(cache, "c:ptCount", {"c:formatCode", "c:ptCount"});
                xmltext::setAttribute(count, "val", std::to_string(cells));
                int index = 0;
                for (int row = range->first.row; row <= range->last.row; ++row)
                    for (int column = range->first.column; column <= range->last.column; ++column, ++index) {
                        auto v = value(sheet, address(row, column));
                        if (!v || v->kind == CellValue::Kind::Empty || v->kind == CellValue::Kind::Formula)
                            continue;
                        if (numeric && v->kind != CellValue::Kind::Number)
                            continue;
                        pugi::xml_node pt = cache.child("c:extLst")
                                                ? cache.insert_child_before("c:pt", cache.child("c:extLst"))
                                                : cache.append_child("c:pt");
                        pt.append_attribute("idx") = index;
                        pt.append_child("c:v").text().set(
                            (v->kind == CellValue::Kind::Number ? formatNumber(v->number) : v->text).c_str());
                    }
            }
        }
    }
}

Result<std::string> Workbook::toBytes() {
    refreshCharts();
    // Formula results are worked out again on load, from the cells written here.
    auto workbook = package_.xml(workbookPart_);
    if (!workbook)
        return std::unexpected(workbook.error());
    pugi::xml_node root = (*workbook)->document_element();
    xmltext::setAttribute(xmltext::child(root, "calcPr", kWorkbookOrder), "fullCalcOnLoad", "1");
    for (int sheet = 1; sheet <= sheetCount(); ++sheet) {
        auto data = sheetData(sheet);
        if (!data)
            return std::unexpected(data.error());
        RangeRef used{{kMaxRow, kMaxColumn}, {1, 1}};
        for (pugi::xml_node r : data->children("row"))
            for (pugi::xml_node c : r.children("c")) {
                if (c.child("f"))
                    while (pugi::xml_node v = c.child("v"))
                        c.remove_child(v);
                const CellRef ref = refOf(c);
                used = {{std::min(used.first.row, ref.row), std::min(used.first.column, ref.column)},
                        {std::max(used.last.row, ref.row), std::max(used.last.column, ref.column)}};
            }
        // The used area as the cells now stand.
        if (used.first.row <= used.last.row)
            xmltext::setAttribute(xmltext::child(data->parent(), "dimension", kWorksheetOrder), "ref",
                                  address(used.first.row, used.first.column) + ":" +
                                      address(used.last.row, used.last.column));
    }
    const std::string relsName = Package::relsName(workbookPart_);
    if (auto rels = package_.xml(relsName)) {
        pugi::xml_node relsRoot = (*rels)->document_element();
        for (pugi::xml_node rel = relsRoot.child("Relationship"); rel;) {
            pugi::xml_node next = rel.next_sibling("Relationship");
            if (std::string(rel.attribute("Type").value()) == std::string(kRelBase) + "calcChain") {
                const std::string part =
                    Package::resolveTarget(workbookPart_, rel.attribute("Target").value());
                package_.remove(part);
                package_.removeOverride(part);
                relsRoot.remove_child(rel);
            }
            rel = next;
        }
    }
    return package_.toBytes();
}

Result<void> Workbook::saveAs(const std::filesystem::path& path) {
    auto bytes = toBytes();
    if (!bytes)
        return std::unexpected(bytes.error());
    auto written = runtime::writeBinaryFile(path, *bytes);
    if (!written)
        return fail(written.error().message);
    return {};
}

} // namespace office
