/*
 * Edits a Word document in memory: swaps keys for values, changes tables, deletes bookmarked
 * ranges, places pictures. A search flattens a paragraph into a string whose units map back to run
 * children, so a key split over several runs is still found; an edit then splits runs at those
 * offsets and swaps them. Attributes on runs keep two states between calls: which runs hold
 * inserted values, passed over by later replacements, and where the next search starts. Paragraph
 * and cursor handles are cached, so edits that add or remove table or block content call
 * forgetLayout(). toBytes() lifts the attributes off while the package is written.
 */
#include "platform/office/word.h"

#include "platform/office/fixedtexts.h"
#include "platform/office/xmltext.h"
#include "platform/runtime/text.h"

#include <QBuffer>
#include <QHash>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <sstream>

namespace office {

namespace {

// Compared literally with the root's xmlns:w, so a document that binds this namespace to another
// prefix is refused. The rest of the code relies on that when it matches plain names such as w:p.
constexpr const char* kMainNs = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
constexpr const char* kOfficeDocumentRel =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
constexpr const char* kImageRel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";

// Markers kept on runs while the document is edited; never saved.
constexpr const char* kInserted = "office-inserted";
// The XPath texts in clearCursor() and replaceInColour() spell these two names out again, so a
// change here must be made there too.
constexpr const char* kCursor = "office-cursor";

// The schema fixes the order of children in w:tcPr. This list goes to xmltext::child() so that an
// added property takes its proper place among those present.
constexpr std::initializer_list<const char*> kTcPrOrder = {
    "w:cnfStyle", "w:tcW",     "w:gridSpan", "w:hMerge",        "w:vMerge",    "w:tcBorders",
    "w:shd",      "w:noWrap",  "w:tcMar",    "w:textDirection", "w:tcFitText", "w:vAlign",
    "w:hideMark", "w:headers", "w:cellIns",  "w:cellDel",       "w:cellMerge", "w:tcPrChange"};
// The same for w:rPr: colour and vertical alignment are added in the middle of this sequence, not
// at its end.
constexpr std::initializer_list<const char*> kRPrOrder = {"w:rStyle",
                                                          "w:rFonts",
                                                          "w:b",
                                                          "w:bCs",
                                                          "w:i",
                                                          "w:iCs",
                                                          "w:caps",
                                                          "w:smallCaps",
                                                          "w:strike",
                                                          "w:dstrike",
                                                          "w:outline",
                                                          "w:shadow",
                                                          "w:emboss",
                                                          "w:imprint",
                                                          "w:noProof",
                                                          "w:snapToGrid",
                                                          "w:vanish",
                                                          "w:webHidden",
                                                          "w:color",
                                                          "w:spacing",
                                                          "w:w",
                                                          "w:kern",
                                                          "w:position",
                                                          "w:sz",
                                                          "w:szCs",
                                                          "w:highlight",
                                                          "w:u",
                                                          "w:effect",
                                                          "w:bdr",
                                                          "w:shd",
                                                          "w:fitText",
                                                          "w:vertAlign",
                                                          "w:rtl",
                                                          "w:cs",
                                                          "w:em",
                                                          "w:lang",
                                                          "w:eastAsianLayout",
                                                          "w:specVanish",
                                                          "w:oMath",
                                                          "w:rPrChange"};

// Compares the name with its prefix, since pugixml does not resolve namespaces. A null node has an
// empty name and so matches none of the names used here, which lets callers pass a missing sibling
// or child.
bool named(pugi::xml_node node, const char* name) {
    return std::strcmp(node.name(), name) == 0;
}

QString qtext(pugi::xml_node t) {
    return QString::fromUtf8(t.text().get());
}

// Without xml:space Word drops blanks at the ends of a text. Splitting "Dear #NAME#" before the
// key leaves "Dear ", whose last blank would be lost.
void setText(pugi::xml_node t, const QString& text) {
    t.text().set(text.toStdString().c_str());
    xmltext::setAttribute(t, "xml:space", "preserve");
}

// Properties are not content: a run that holds only w:rPr before some node still counts as
// beginning with that node.
bool isContent(pugi::xml_node child) {
    return child.type() == pugi::node_element && !named(child, "w:rPr");
}

// A paragraph's visible text, with the run child each stretch of it comes
// from. Non-text run content stands as U+0001 so that no key matches across it.
struct ParagraphText {
    struct Piece {
        pugi::xml_node node;
        qsizetype start; // index of the piece's first unit in `text`
    };
    // Counted in UTF-16 units, as are the offsets passed between the search and the edits.
    QString text;
    qsizetype cursor = -1; // where the run holding the current position starts
    std::vector<Piece> pieces;

    // The start is taken before the text is appended, and callers add one unit at least, so starts
    // rise strictly and pieceAt() can search them by halves.
    void add(const QString& piece, pugi::xml_node from) {
        pieces.push_back({from, text.size()});
        text += piece;
    }
    // Needs 0 <= i < text.size(). With pieces starting at 0, 5 and 6, index 5 finds the piece at 6
    // as the first one beyond it and steps back to the piece at 5.
    [[nodiscard]] const Piece& pieceAt(qsizetype i) const {
        auto after =
            std::upper_bound(pieces.begin(), pieces.end(), i,
                             [](qsizetype index, const Piece& piece) { return index < piece.start; });
        return *(after - 1);
    }
    [[nodiscard]] pugi::xml_node nodeAt(qsizetype i) const { return pieceAt(i).node; }
    [[nodiscard]] int offsetAt(qsizetype i) const { return static_cast<int>(i - pieceAt(i).start); }
    // Pieces are direct children of a run, as collectRunText() adds no others, so the parent is
    // the run itself.
    [[nodiscard]] pugi::xml_node runAt(qsizetype i) const { return nodeAt(i).parent(); }
};

void collectRunText(pugi::xml_node run, ParagraphText& out) {
    // Noted before the run's own text is added, so a search from the cursor begins at the start of
    // the marked run, not after it. The first marked run stands.
    if (out.cursor < 0 && run.attribute(kCursor))
        out.cursor = out.text.size();
    for (pugi::xml_node child : run.children()) {
        if (child.type() != pugi::node_element || named(child, "w:rPr"))
            continue;
        if (named(child, "w:t")) {
            const QString text = qtext(child);
            // An empty w:t adds no piece; two pieces with one start would make the lookup by index
            // ambiguous.
            if (!text.isEmpty())
                out.add(text, child);
        } else if (named(child, "w:tab")) {
            out.add(QStringLiteral("\t"), child);
        } else if (named(child, "w:br") || named(child, "w:cr")) {
            // One unit for the break, whatever its kind. keyIsValid() refuses control characters,
            // so a key cannot match across a break or a tab, while a fixed text may contain them.
            out.add(QStringLiteral("\n"), child);
        } else if (!named(child, "w:lastRenderedPageBreak") && !named(child, "w:proofErr")) {
            // Pictures, field codes and deleted text (w:delText) end up here. One unit for one
            // element keeps the offsets exact, and keyIsValid() lets no key contain U+0001.
            out.add(QString(QChar(0x01)), child);
        }
    }
}

// Goes down through wrappers such as hyperlinks, content controls and tracked insertions, so text
// inside them is searched as part of the paragraph. Runs found this way need not be direct
// children of the paragraph; childOf() and stretchesOf() allow for that.
void collectParagraphText(pugi::xml_node node, ParagraphText& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (named(child, "w:p"))
            continue; // a paragraph of its own (text box)
        if (named(child, "w:r"))
            collectRunText(child, out);
        else if (!named(child, "w:pPr"))
            collectParagraphText(child, out);
    }
}

// A snapshot: splitting a run moves nodes and shortens texts, so the mapping must be built anew
// after an edit. The unit offsets themselves survive a split, which adds and removes no text.
ParagraphText paragraphText(pugi::xml_node p) {
    ParagraphText out;
    collectParagraphText(p, out);
    return out;
}

// Gives document order, with paragraphs in table cells and content controls included.
void collectParagraphs(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() != pugi::node_element)
            continue;
        if (named(child, "w:p"))
            out.push_back(child);
        // Also descends into the paragraph just added, because a text box keeps its own paragraphs
        // inside a run of it. They follow their host in the list.
        collectParagraphs(child, out);
    }
}

// Moves `from` and the run content after it into a new run that follows `run`.
pugi::xml_node splitRunBefore(pugi::xml_node from) {
    // Returns the new right-hand run. The cursor mark is not copied, so it stays on the left half
    // and the document keeps a single cursor.
    pugi::xml_node run = from.parent();
    pugi::xml_node right = run.parent().insert_child_after("w:r", run);
    // Copied before any content is moved, because w:rPr must be the first child of a run.
    if (pugi::xml_node rPr = run.child("w:rPr"))
        right.append_copy(rPr);
    // Both halves of an inserted value must keep the mark, or a later replacement could find a key
    // in the right half.
    if (run.attribute(kInserted))
        right.append_attribute(kInserted) = "1";
    for (pugi::xml_node node = from; node;) {
        // Read before the move, which gives the node new siblings.
        pugi::xml_node next = node.next_sibling();
        right.append_move(node);
        node = next;
    }
    return right;
}

// Makes unit `i` of the paragraph the first of a run.
void splitAt(const ParagraphText& para, qsizetype i) {
    // The end of the text is a boundary already, so a range that reaches it needs no split there.
    if (i >= para.text.size())
        return;
    pugi::xml_node node = para.nodeAt(i);
    const int k = para.offsetAt(i);
    // Only a w:t can give an offset above 0, as other pieces are one unit long. For "Dear #NAME#"
    // split at 5, the element keeps "Dear " and a new one after it takes "#NAME#".
    if (k > 0) {
        const QString text = qtext(node);
        pugi::xml_node tail = node.parent().insert_child_after("w:t", node);
        setText(tail, text.mid(k));
        setText(node, text.left(k));
        node = tail;
    }
    // If nothing but properties comes before the unit, it opens its run already. A split would
    // then leave an empty run behind.
    bool contentBefore = false;
    for (pugi::xml_node s = node.previous_sibling(); s; s = s.previous_sibling())
        contentBefore = contentBefore || isContent(s);
    if (contentBefore)
        splitRunBefore(node);
}

// The runs that hold exactly units [start, end) of the paragraph.
std::vector<pugi::xml_node> isolate(pugi::xml_node p, qsizetype start, qsizetype end) {
    // Each split works on a fresh snapshot, as the one before may have moved nodes. In "xy #A# z"
    // the range [3, 6) gives the runs "xy ", "#A#" and " z", and only the middle one is returned.
    splitAt(paragraphText(p), end);
    splitAt(paragraphText(p), start);
    const ParagraphText after = paragraphText(p);
    std::vector<pugi::xml_node> runs;
    for (qsizetype i = start; i < end; ++i) {
        pugi::xml_node run = after.runAt(i);
        // Units of one run follow each other, so comparing with the last run listed is enough to
        // list it once. The result is empty only for an empty range; callers that use front() pass
        // a longer one.
        if (runs.empty() || runs.back() != run)
            runs.push_back(run);
    }
    return runs;
}

// Run properties fit to carry over to new text: change tracking dropped.
void copyRunProperties(pugi::xml_node rPr, pugi::xml_node run) {
    if (!rPr)
        return;
    // Put first in the run, where the schema wants it, even if content is there already.
    pugi::xml_node copy = run.prepend_copy(rPr);
    copy.set_name("w:rPr");
    // The properties may come from a paragraph mark, where w:ins or w:del says that the mark
    // itself was inserted or deleted. On a run of new text they would claim a tracked change that
    // did not happen.
    for (const char* tracked : {"w:ins", "w:del", "w:moveFrom", "w:moveTo", "w:rPrChange"})
        while (pugi::xml_node node = copy.child(tracked))
            copy.remove_child(node);
}

// The value as run content: breaks for line ends, tabs as tabs, text as text.
void appendValue(pugi::xml_node run, std::string_view value) {
    const QString text = QString::fromStdString(xmltext::cleanText(value));
    QString piece;
    // Closes the text gathered so far as one w:t. Nothing gathered adds nothing, so an empty value
    // leaves a run without content that can still carry the marks.
    auto flush = [&] {
        if (!piece.isEmpty())
            setText(run.append_child("w:t"), piece);
        piece.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            flush();
            run.append_child("w:br");
            // A CR and LF pair is one line end: "a\r\nb" becomes text, one break, text.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else if (c == u'\t') {
            flush();
            run.append_child("w:tab");
        } else {
            piece += c;
        }
    }
    // The text after the last break or tab, or the whole value when it has neither.
    flush();
}

// The path begins with //, so it covers the whole document that holds the node, not just the part
// below it.
void clearCursor(pugi::xml_node root) {
    std::vector<pugi::xml_node> marked;
    for (pugi::xpath_node hit : root.select_nodes("//*[@office-cursor]"))
        marked.push_back(hit.node());
    for (pugi::xml_node node : marked)
        node.remove_attribute(kCursor);
}

// Next match from `from` on; with skipInserted, matches touching an
// inserted value do not count.
qsizetype findIn(const ParagraphText& para, const QString& needle, qsizetype from, bool skipInserted) {
    // Case is ignored. After a rejected match the search moves on by one unit, not by the needle's
    // length, so a match overlapping the rejected one is still found.
    for (qsizetype at = para.text.indexOf(needle, from, Qt::CaseInsensitive); at >= 0;
         at = para.text.indexOf(needle, at + 1, Qt::CaseInsensitive)) {
        bool inserted = false;
        // One unit inside an inserted run is enough to reject the match. Otherwise the end of a
        // value and the template text after it could together form a key.
        for (qsizetype i = at; skipInserted && i < at + needle.size() && !inserted; ++i)
            inserted = bool(para.runAt(i).attribute(kInserted));
        if (!inserted)
            return at;
    }
    return -1;
}

// Characters below 0x20 stand for tabs, breaks and pictures in ParagraphText, so a key without
// them matches text alone. An empty key would match everywhere. The cast keeps UTF-8 bytes above
// 0x7F from looking negative and being refused.
bool keyIsValid(std::string_view key) {
    if (key.empty())
        return false;
    return std::none_of(key.begin(), key.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

// The lambda takes an unsigned char because std::tolower is undefined for negative values, which
// UTF-8 bytes become where char is signed.
std::string lowerAscii(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Defines the table numbers used by the public methods. Content controls and custom XML wrappers
// are looked through, but a table inside a cell is not counted, because the walk does not enter a
// w:tbl.
void collectTables(pugi::xml_node node, std::vector<pugi::xml_node>& out) {
    for (pugi::xml_node child : node.children()) {
        if (named(child, "w:tbl"))
            out.push_back(child);
        else if (named(child, "w:sdt") || named(child, "w:sdtContent") || named(child, "w:customXml"))
            collectTables(child, out);
    }
}

// Leaves only the first paragraph of the cell, without runs; returns it.
pugi::xml_node emptyCell(pugi::xml_node tc) {
    // Further paragraphs and nested tables go; the cell's properties and the first paragraph's
    // w:pPr stay, so width, style and alignment survive. Removed nodes may be in the cached
    // paragraphs or be the cursor, so callers on a live document call forgetLayout() as well.
    pugi::xml_node p = tc.child("w:p");
    if (!p)
        p = tc.append_child("w:p");
    for (pugi::xml_node child = tc.first_child(); child;) {
        // Read first: after the removal the child no longer leads to its sibling.
        pugi::xml_node next = child.next_sibling();
        if (child != p && !named(child, "w:tcPr"))
            tc.remove_child(child);
        child = next;
    }
    for (pugi::xml_node child = p.first_child(); child;) {
        pugi::xml_node next = child.next_sibling();
        if (!named(child, "w:pPr"))
            p.remove_child(child);
        child = next;
    }
    return p;
}

// The character formatting of the cell's text: that of its first text run,
// else that of its paragraph mark.
pugi::xml_node cellRunProperties(pugi::xml_node tc) {
    pugi::xml_node firstRun;
    for (pugi::xpath_node hit : tc.select_nodes(".//w:r")) {
        if (!firstRun)
            firstRun = hit.node();
        // Returned even when it is null. Text without properties of its own has the paragraph
        // style's look, and falling through to the paragraph mark could give it another.
        if (hit.node().child("w:t"))
            return hit.node().child("w:rPr");
    }
    if (firstRun && firstRun.child("w:rPr"))
        return firstRun.child("w:rPr");
    // Cells made by addRow() have no runs and carry their look here, so a value put into them
    // later still gets it.
    return tc.child("w:p").child("w:pPr").child("w:rPr");
}

// A new w:pPr goes to the front, since it must be the paragraph's first child.
pugi::xml_node paragraphProperties(pugi::xml_node p) {
    if (pugi::xml_node pPr = p.child("w:pPr"))
        return pPr;
    return p.prepend_child("w:pPr");
}

// Zero means no width in twips is known: the element is missing, or its type is a percentage,
// automatic or none. A missing type counts as twips.
long long twipsOf(pugi::xml_node width) {
    if (!width || std::strcmp(width.attribute("w:type").as_string("dxa"), "dxa") != 0)
        return 0;
    return width.attribute("w:w").as_llong(0);
}

// Paragraph ids must be unique in a document, so a copied row cannot keep them. The editing marks
// go as well: a copied cursor would be a second one, and a copied inserted mark would hide new
// text from replace().
void stripIds(pugi::xml_node node) {
    for (pugi::xml_node child : node.children())
        stripIds(child);
    node.remove_attribute("w14:paraId");
    node.remove_attribute("w14:textId");
    node.remove_attribute(kCursor);
    node.remove_attribute(kInserted);
}

// A matching node is dropped with what it holds; other nodes are searched at any depth.
void removeNamed(pugi::xml_node node, std::initializer_list<const char*> names) {
    for (pugi::xml_node child = node.first_child(); child;) {
        pugi::xml_node next = child.next_sibling();
        bool drop = false;
        for (const char* name : names)
            drop = drop || named(child, name);
        if (drop)
            node.remove_child(child);
        else
            removeNamed(child, names);
        child = next;
    }
}

// Bookmarks whose other end was deleted with a row, a table or a range.
void removeOrphanBookmarks(pugi::xml_node root) {
    // Starts and ends are paired by w:id, not by name. If a deleted row held the start with id 4,
    // the end with id 4 in a later paragraph is the orphan to remove.
    std::set<std::string> starts, ends;
    for (pugi::xpath_node hit : root.select_nodes("//w:bookmarkStart"))
        starts.insert(hit.node().attribute("w:id").value());
    for (pugi::xpath_node hit : root.select_nodes("//w:bookmarkEnd"))
        ends.insert(hit.node().attribute("w:id").value());
    std::vector<pugi::xml_node> orphans;
    for (pugi::xpath_node hit : root.select_nodes("//w:bookmarkStart"))
        if (!ends.contains(hit.node().attribute("w:id").value()))
            orphans.push_back(hit.node());
    for (pugi::xpath_node hit : root.select_nodes("//w:bookmarkEnd"))
        if (!starts.contains(hit.node().attribute("w:id").value()))
            orphans.push_back(hit.node());
    for (pugi::xml_node node : orphans)
        node.parent().remove_child(node);
}

// A run's properties as text, to tell runs of one look.
std::string serialised(pugi::xml_node node) {
    std::ostringstream out;
    // A missing w:rPr gives an empty text, so runs without properties share one look. The
    // comparison is literal: the same properties in another order count as a different look.
    if (node)
        node.print(out, "", pugi::format_raw);
    return out.str();
}

// The child of `p` that holds `node`.
pugi::xml_node childOf(pugi::xml_node p, pugi::xml_node node) {
    // A node directly under the paragraph is returned as it is; for a run in a hyperlink the
    // hyperlink comes back, so new text goes beside the link, not into it. Null when the paragraph
    // does not hold the node.
    while (node && node.parent() != p)
        node = node.parent();
    return node;
}

// A stretch of a paragraph's units [start, end) in one look, with a run of it.
struct UnitStretch {
    qsizetype start;
    qsizetype end;
    pugi::xml_node run;
    fixedtexts::Stretch stretch;
};

// Cuts the pieces to [a, b) and joins neighbours of one look, so a text that Word split without
// visible reason is one stretch again. Positions in the result are the numbers the gaps of
// layOut() refer to.
std::vector<UnitStretch> stretchesOf(pugi::xml_node p, const ParagraphText& para, qsizetype a, qsizetype b) {
    std::vector<UnitStretch> out;
    std::string lastLook;
    bool lastBreak = false;
    for (std::size_t k = 0; k < para.pieces.size(); ++k) {
        const auto& piece = para.pieces[k];
        const qsizetype end = k + 1 < para.pieces.size() ? para.pieces[k + 1].start : para.text.size();
        const qsizetype from = std::max(a, piece.start);
        const qsizetype to = std::min(b, end);
        if (from >= to)
            continue;
        const pugi::xml_node run = piece.node.parent();
        const bool isBreak = !named(piece.node, "w:t");
        // False for a run inside a wrapper such as a hyperlink. Such a piece becomes a stretch of
        // its own, and the flag is handed on to layOut().
        const bool movable = run.parent() == p;
        const std::string look = serialised(run.child("w:rPr"));
        // Plain runs "Da" and "te" side by side give one stretch "Date"; with "Da" in bold they
        // give two. A tab or break stands alone, hence the test of the piece before as well.
        if (out.empty() || isBreak || lastBreak || look != lastLook ||
            out.back().run.parent() != run.parent() || !movable) {
            out.push_back({from, to, run, {QString(), movable}});
        } else {
            out.back().end = to;
        }
        out.back().stretch.text += para.text.mid(from, to - from);
        lastLook = look;
        lastBreak = isBreak;
    }
    return out;
}

// A new run with the look of `like`, holding `text`.
pugi::xml_node newRun(pugi::xml_node before, pugi::xml_node after, pugi::xml_node like, const QString& text) {
    // Callers give one anchor and leave the other null; `before` wins if both are set.
    pugi::xml_node run = before ? before.parent().insert_child_before("w:r", before)
                                : after.parent().insert_child_after("w:r", after);
    // The new run gets no inserted mark, so keys inside a translated text can still be replaced
    // later.
    copyRunProperties(like.child("w:rPr"), run);
    appendValue(run, text.toStdString());
    return run;
}

// Units [a, b) of the paragraph, when their text apart from the spaces at
// its ends is a fixed text, in the translation.
void translateSegment(pugi::xml_node p, qsizetype a, qsizetype b) {
    const ParagraphText para = paragraphText(p);
    // Blanks at the ends, tabs and breaks among them, are kept out of the range and so stay in the
    // document as they were.
    while (a < b && para.text.at(a).isSpace())
        ++a;
    while (b > a && para.text.at(b - 1).isSpace())
        --b;
    if (a == b)
        return;
    const auto translation = fixedtexts::lookUp(para.text.mid(a, b - a));
    if (!translation)
        return;
    // Offsets into the paragraph as it is now. They stay usable during the edits only because of
    // the backward order below.
    const std::vector<UnitStretch> stretches = stretchesOf(p, para, a, b);
    std::vector<fixedtexts::Stretch> plain;
    plain.reserve(stretches.size());
    for (const UnitStretch& s : stretches)
        plain.push_back(s.stretch);
    // Each gap names a half-open range of stretches to rewrite and the words for it; an empty
    // range means words to insert. Without a layout the original text stays whole.
    const auto gaps = fixedtexts::layOut(plain, *translation);
    if (!gaps)
        return;
    // From the last gap to the first: the units before a rewritten one stay where they were.
    for (auto gap = gaps->rbegin(); gap != gaps->rend(); ++gap) {
        const auto from = static_cast<std::size_t>(gap->from);
        const auto to = static_cast<std::size_t>(gap->to);
        if (from < to) {
            const auto runs = isolate(p, stretches[from].start, stretches[to - 1].end);
            // With no words for the gap its stretches are only removed. The new run is placed
            // before the old ones go, as it needs the first of them as anchor and model.
            if (!gap->text.isEmpty())
                newRun(runs.front(), {}, runs.front(), gap->text);
            for (pugi::xml_node old : runs)
                old.parent().remove_child(old);
            continue;
        }
        // New words between two kept stretches, in the look of the one before.
        if (from > 0) {
            const qsizetype at = stretches[from - 1].end;
            // The kept stretch may end inside a run, where text of the same look goes on. After
            // the split the new run can stand exactly at its end.
            splitAt(paragraphText(p), at);
            // The last unit before the gap belongs to the stretch before it; the snapshot is
            // rebuilt because the split may have made a new run.
            const pugi::xml_node like = paragraphText(p).runAt(at - 1);
            newRun({}, childOf(p, like), like, gap->text);
        } else {
            // With no stretch before the gap, the new words go in front of the first stretch and
            // take its look.
            const qsizetype at = stretches[from].start;
            splitAt(paragraphText(p), at);
            const pugi::xml_node like = paragraphText(p).runAt(at);
            newRun(childOf(p, like), {}, like, gap->text);
        }
    }
}

void translateParagraph(pugi::xml_node p) {
    const ParagraphText para = paragraphText(p);
    // Pictures and field codes split the paragraph: each text between them on its own.
    std::vector<std::pair<qsizetype, qsizetype>> segments;
    qsizetype start = 0;
    // Runs one step past the end so that the last segment is closed too. "Name", a picture and
    // "Date" give the segments [0, 4) and [5, 9), with the picture at 4.
    for (qsizetype i = 0; i <= para.text.size(); ++i) {
        if (i < para.text.size() && para.text.at(i) != QChar(0x01))
            continue;
        if (i > start)
            segments.emplace_back(start, i);
        start = i + 1;
    }
    // Backwards, since a translation of another length shifts what follows it and not what comes
    // before.
    for (auto s = segments.rbegin(); s != segments.rend(); ++s)
        translateSegment(p, s->first, s->second);
}

// Bookmark marks and w:sectPr stand beside blocks in the body but are none themselves; the
// deleting methods step over them with this test.
bool isBlock(pugi::xml_node node) {
    return named(node, "w:p") || named(node, "w:tbl") || named(node, "w:sdt") || named(node, "w:customXml");
}

} // namespace

Result<WordDocument> WordDocument::open(const std::filesystem::path& templatePath) {
    // The package's own errors already name the file.
    auto package = Package::fromFile(templatePath);
    if (!package)
        return fail(package.error());
    auto document = fromPackage(std::move(package));
    // Errors from fromPackage() say what is wrong but not in which file, so the name is added
    // here.
    if (!document)
        return failIn(templatePath.filename().string(), document.error());
    return document;
}

Result<WordDocument> WordDocument::fromBytes(std::string_view bytes) {
    return fromPackage(Package::fromBytes(bytes));
}

Result<WordDocument> WordDocument::fromPackage(Result<Package> package) {
    if (!package)
        return std::unexpected(package.error());
    WordDocument document(std::move(*package));
    // The main part is found through the package's relationships, not by its usual name. If the
    // relationships cannot be read, the name stays empty and the file is refused below.
    std::string part;
    if (auto rels = document.package_.xml("_rels/.rels")) {
        for (pugi::xml_node rel : (*rels)->document_element().children("Relationship"))
            if (std::strcmp(rel.attribute("Type").value(), kOfficeDocumentRel) == 0)
                part = Package::resolveTarget("", rel.attribute("Target").value());
    }
    if (part.empty() || !document.package_.has(part))
        return fail(Reason::NotWord, "the file is not a Word document (it has no word/document.xml)");
    auto xml = document.package_.xml(part);
    if (!xml)
        return std::unexpected(xml.error());
    pugi::xml_node root = (*xml)->document_element();
    if (!named(root, "w:document") || std::strcmp(root.attribute("xmlns:w").value(), kMainNs) != 0)
        return fail(Reason::NotWord, "the file is not a Word document (" + part + " is not a document body)");
    // A handle into the tree owned by the package's entry. The entry and its tree are held by
    // unique_ptr, so moving the package leaves the handle good.
    document.body_ = root.child("w:body");
    if (!document.body_)
        return fail(Reason::NotWord, "the Word document has no body");
    document.documentPart_ = part;
    // Must come after the body and the part name are set, since the translation reads both.
    if (fixedtexts::active())
        document.translateFixedTexts();
    return document;
}

void WordDocument::translateFixedTexts() {
    // The paragraphs of the parts concerned are gathered before the first change. Translating
    // replaces runs of plain text only, not runs that hold a text box, so the gathered handles
    // stay good.
    std::vector<pugi::xml_node> all;
    collectParagraphs(body_, all);
    // Headers, footers and notes carry fixed texts too.
    if (auto rels = package_.xml(Package::relsName(documentPart_))) {
        for (pugi::xml_node rel : (*rels)->document_element().children("Relationship")) {
            const std::string_view type = rel.attribute("Type").value();
            // Only the last piece of the type address is compared. The result takes in first-page
            // and even-page headers too, as they share one relationship type.
            if (!type.ends_with("/header") && !type.ends_with("/footer") && !type.ends_with("/footnotes") &&
                !type.ends_with("/endnotes"))
                continue;
            if (auto xml =
                    package_.xml(Package::resolveTarget(documentPart_, rel.attribute("Target").value())))
                collectParagraphs((*xml)->document_element(), all);
        }
    }
    for (pugi::xml_node p : all)
        translateParagraph(p);
    forgetLayout();
}

namespace {

// Where the next search starts: the current position, else the top.
using Match = TextMatch;

// The next match from paragraph `startParagraph`, unit `startOffset` on,
// wrapping round the document once.
Match findFrom(const std::vector<pugi::xml_node>& paragraphs, std::size_t startParagraph,
               qsizetype startOffset, const QString& needle, bool skipInserted) {
    const std::size_t n = paragraphs.size();
    // Paragraph texts are built as the search reaches them: the next key of
    // a report is usually close to the last one.
    for (std::size_t step = 0; step <= n && n > 0; ++step) {
        // Step 0 searches the start paragraph from the offset on, the next steps the other
        // paragraphs whole, and step n the start paragraph again. With three paragraphs and a
        // start in number 1 the order is 1, 2, 0, 1.
        const std::size_t i = (startParagraph + step) % n;
        qsizetype at =
            findIn(paragraphText(paragraphs[i]), needle, step == 0 ? startOffset : 0, skipInserted);
        // The second visit accepts only what lies before the offset; the rest was searched at step
        // 0.
        if (step == n && at >= startOffset)
            at = -1; // back where the search began
        if (at >= 0)
            return {paragraphs[i], at};
    }
    return {};
}

// Folds unit by unit, so the result has the length of the source and a position found in it can be
// used in the original text.
QString folded(const QString& s) {
    QString out(s.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < s.size(); ++i)
        out[i] = s.at(i).toCaseFolded();
    return out;
}

// Refuses a hit with even one unit in a value that an earlier call inserted.
bool touchesInserted(const ParagraphText& para, qsizetype at, qsizetype length) {
    for (qsizetype i = at; i < at + length; ++i)
        if (para.runAt(i).attribute(kInserted))
            return true;
    return false;
}

} // namespace

// Built on first use and kept until forgetLayout(). Replacing keys changes runs but not
// paragraphs, so a report with hundreds of keys walks the tree once.
const std::vector<pugi::xml_node>& WordDocument::paragraphs() {
    if (!paragraphsKnown_) {
        paragraphs_.clear();
        paragraphIndex_.clear();
        collectParagraphs(body_, paragraphs_);
        // Keyed by the address of the node's storage. That address means nothing once the
        // paragraph is deleted, another reason to drop the cache after structural edits.
        for (std::size_t i = 0; i < paragraphs_.size(); ++i)
            paragraphIndex_.emplace(paragraphs_[i].internal_object(), i);
        paragraphsKnown_ = true;
    }
    return paragraphs_;
}

// The size of the list stands for "not in the body"; findFromCursor() then starts at the top.
std::size_t WordDocument::paragraphIndex(pugi::xml_node paragraph) {
    const auto& all = paragraphs();
    const auto at = paragraphIndex_.find(paragraph.internal_object());
    return at == paragraphIndex_.end() ? all.size() : at->second;
}

// The mark on the run is the lasting record and cursor_ a shortcut to it. A null cursor_ with
// cursorKnown_ set means that there is no cursor, so the tree is not searched again.
pugi::xml_node WordDocument::cursorRun() {
    if (!cursorKnown_) {
        cursor_ = body_.find_node([](pugi::xml_node node) { return bool(node.attribute(kCursor)); });
        cursorKnown_ = true;
    }
    return cursor_;
}

// Keeps the mark on one run at most. A null run clears the position, and the next search starts at
// the top.
void WordDocument::setCursor(pugi::xml_node run) {
    if (cursorKnown_) {
        if (cursor_)
            cursor_.remove_attribute(kCursor);
    } else {
        // The cached handle may be missing or out of date here, so the old mark is searched for in
        // the whole tree.
        clearCursor(body_);
    }
    if (run && !run.attribute(kCursor))
        run.append_attribute(kCursor) = "1";
    cursor_ = run;
    cursorKnown_ = true;
}

// Drops handles, not marks: if the marked run survives the edit, cursorRun() finds it again.
// Needed wherever paragraphs or runs are removed without putValue(), as the cached handles would
// point at freed nodes.
void WordDocument::forgetLayout() {
    paragraphsKnown_ = false;
    cursorKnown_ = false;
    cursor_ = {};
}

pugi::xml_node WordDocument::putValue(pugi::xml_node p, qsizetype at, qsizetype length,
                                      std::string_view value) {
    // `length` must be above 0, which keyIsValid() ensures for the callers, so there is a first
    // run. isolate() cuts off the text around the key, so removing these runs takes nothing else.
    const auto runs = isolate(p, at, at + length);
    pugi::xml_node run = runs.front().parent().insert_child_before("w:r", runs.front());
    // A key written over several runs takes the look of its first: "#NA" in bold and "ME#" in
    // plain give a bold value.
    copyRunProperties(runs.front().child("w:rPr"), run);
    appendValue(run, value);
    for (pugi::xml_node old : runs) {
        if (cursorKnown_ && old == cursor_)
            cursor_ = {}; // the position went with its run: the next search starts at the top
        old.parent().remove_child(old);
    }
    return run;
}

namespace {

// Where the current position is: its paragraph and the offset of its run.
struct Start {
    std::size_t paragraph = 0;
    qsizetype offset = 0;
};

} // namespace

// A missing key is no error but a count of 0. Mode One works through a document from top to
// bottom: each hit becomes the cursor, and the next call goes on from there, wrapping round at the
// end.
Result<int> WordDocument::replace(std::string_view key, std::string_view value, ReplaceMode mode) {
    if (!keyIsValid(key))
        return fail(Reason::BadValue, "a key to replace must be a text of one line", {std::string(key)});
    const QString needle = QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
    if (mode == ReplaceMode::One) {
        const Match match = findFromCursor(needle, true);
        if (match.at < 0)
            return 0;
        pugi::xml_node run = putValue(match.paragraph, match.at, needle.size(), value);
        // Must be marked before the next search, which starts at this very run. Otherwise a value
        // that contains its own key would be replaced again.
        run.append_attribute(kInserted) = "1";
        setCursor(run);
        return 1;
    }
    // Every occurrence; the current position stays where it was.
    int count = 0;
    for (pugi::xml_node p : paragraphs()) {
        for (qsizetype from = 0;;) {
            // The snapshot is rebuilt for each hit, since putValue() has changed the runs.
            const qsizetype at = findIn(paragraphText(p), needle, from, true);
            if (at < 0)
                break;
            putValue(p, at, needle.size(), value).append_attribute(kInserted) = "1";
            // Goes on at the start of the new value, not after it. The mark keeps the value from
            // matching, so replacing "x" by "xx" ends, and after an empty value no text is
            // skipped.
            from = at;
            ++count;
        }
    }
    return count;
}

// Puts many values in with one pass over the text. Hits are chosen before the paragraph is
// changed, so a key that appears inside a value is not replaced in turn, and the cursor is not
// moved to the new values.
Result<int> WordDocument::replaceEach(const std::vector<std::pair<std::string, std::string>>& values) {
    // Keys by their folded text; at each place of a paragraph only the key
    // lengths there are are looked up, longest first.
    QHash<QString, std::size_t> keys;
    std::vector<qsizetype> lengths;
    QSet<QChar> firsts;
    for (std::size_t k = 0; k < values.size(); ++k) {
        const std::string& key = values[k].first;
        // The keys are checked before the first paragraph is touched, so a bad one leaves the
        // document as it was.
        if (!keyIsValid(key))
            return fail(Reason::BadValue, "a key to replace must be a text of one line", {std::string(key)});
        const QString f = folded(QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
        if (f.isEmpty() || keys.contains(f))
            continue; // the first value given for a key stands
        keys.insert(f, k);
        firsts.insert(f.front());
        if (std::find(lengths.begin(), lengths.end(), f.size()) == lengths.end())
            lengths.push_back(f.size());
    }
    // Reverse iterators make the order descending. With the keys "#A" and "#AB", the text "#AB"
    // must go to the longer one.
    std::sort(lengths.rbegin(), lengths.rend());
    int count = 0;
    for (pugi::xml_node p : paragraphs()) {
        const ParagraphText para = paragraphText(p);
        const QString text = folded(para.text);
        struct Hit {
            qsizetype at, length;
            std::size_t value;
        };
        std::vector<Hit> hits;
        for (qsizetype i = 0; i < text.size();) {
            qsizetype advance = 1;
            // A cheap test that spares most positions the lookups by length.
            if (firsts.contains(text.at(i)))
                for (qsizetype length : lengths) {
                    if (i + length > text.size())
                        continue;
                    const auto found = keys.constFind(text.mid(i, length));
                    if (found != keys.cend() && !touchesInserted(para, i, length)) {
                        hits.push_back({i, length, *found});
                        // Steps over the whole hit, so hits do not overlap and can be replaced
                        // independently.
                        advance = length;
                        break;
                    }
                }
            i += advance;
        }
        // From the end of the paragraph back, so the places found stay valid.
        for (auto hit = hits.rbegin(); hit != hits.rend(); ++hit) {
            putValue(p, hit->at, hit->length, values[hit->value].second).append_attribute(kInserted) = "1";
            ++count;
        }
    }
    return count;
}

Result<bool> WordDocument::subscriptNext(std::string_view text) {
    return subscriptNext(text, 0);
}

Result<bool> WordDocument::subscriptNext(std::string_view text, int skip) {
    if (!keyIsValid(text))
        return fail(Reason::BadValue, "a text to set in subscript must be a text of one line",
                    {std::string(text)});
    const QString needle = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    // Also ensures that one unit at least is set in subscript, so runs.front() below exists. For
    // "CO2" a skip of 2 leaves "CO" as it is and lowers the "2".
    if (skip < 0 || skip >= needle.size())
        return fail(Reason::BadValue, "the characters to leave out must be fewer than those of the text",
                    {std::string(text)});
    // Inserted values count here, unlike in replace(), so a value just put in can be formatted.
    const Match match = findFromCursor(needle, false);
    if (match.at < 0)
        return false;
    const auto runs = isolate(match.paragraph, match.at + skip, match.at + needle.size());
    for (pugi::xml_node run : runs) {
        // Runs without properties get a w:rPr at the front, where it must stand.
        pugi::xml_node rPr = run.child("w:rPr") ? run.child("w:rPr") : run.prepend_child("w:rPr");
        xmltext::setAttribute(xmltext::child(rPr, "w:vertAlign", kRPrOrder), "w:val", "subscript");
    }
    setCursor(runs.front());
    return true;
}

void WordDocument::moveToStart() {
    setCursor({});
}

TextMatch WordDocument::findFromCursor(const QString& needle, bool skipInserted) {
    const auto& all = paragraphs();
    Start start;
    // The run sits at some depth in its paragraph, perhaps in a hyperlink, so the way up goes on
    // to the nearest w:p. Without a cursor, or with one outside the listed paragraphs, the search
    // starts at the top.
    if (pugi::xml_node cursor = cursorRun()) {
        pugi::xml_node p = cursor;
        while (p && !named(p, "w:p"))
            p = p.parent();
        const std::size_t at = p ? paragraphIndex(p) : all.size();
        if (at < all.size()) {
            start.paragraph = at;
            // The offset is -1 if the walk through the paragraph's text did not meet the marked
            // run; the search then takes the paragraph from its beginning.
            start.offset = std::max<qsizetype>(0, paragraphText(p).cursor);
        }
    }
    return findFrom(all, start.paragraph, start.offset, needle, skipInserted);
}

Result<int> WordDocument::replaceInColour(std::string_view key, std::string_view value, ReplaceMode mode,
                                          unsigned rgb) {
    auto count = replace(key, value, mode);
    if (!count || *count == 0)
        return count;
    char hex[8];
    // Only the low 24 bits count, so the text is six digits and fits the buffer with its end mark:
    // 0xFF0000 gives "FF0000".
    std::snprintf(hex, sizeof hex, "%06X", rgb & 0xFFFFFFu);
    // The runs just inserted carry the cursor (one) or are the newest marked runs (all).
    const QString wanted = QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size()));
    for (pugi::xpath_node hit : body_.select_nodes(".//w:r[@office-inserted]")) {
        pugi::xml_node run = hit.node();
        QString text;
        for (pugi::xml_node t : run.children("w:t"))
            text += qtext(t);
        // replace() has just moved the cursor to the new run, which tells it from values inserted
        // earlier.
        if (mode == ReplaceMode::One && !run.attribute(kCursor))
            continue;
        if (mode == ReplaceMode::All && !(text == wanted || wanted.startsWith(text)))
            continue;
        pugi::xml_node rPr = run.child("w:rPr") ? run.child("w:rPr") : run.prepend_child("w:rPr");
        xmltext::setAttribute(xmltext::child(rPr, "w:color", kRPrOrder), "w:val", hex);
    }
    return count;
}

int WordDocument::tableCount() {
    std::vector<pugi::xml_node> tables;
    collectTables(body_, tables);
    return static_cast<int>(tables.size());
}

namespace {

// Tables count from 1 in the order of collectTables(). A deletion moves the numbers of the tables
// after it, so callers that delete several should go from the last to the first.
Result<pugi::xml_node> tableAt(pugi::xml_node body, int table) {
    std::vector<pugi::xml_node> tables;
    collectTables(body, tables);
    if (table < 1 || table > static_cast<int>(tables.size()))
        return fail(Reason::MissingTable,
                    "the document has no table " + std::to_string(table) + " (it has " +
                        std::to_string(tables.size()) + ")",
                    {std::to_string(table)});
    return tables[static_cast<std::size_t>(table - 1)];
}

// A list of the table's direct rows, safe to walk while the table is changed. Rows of nested
// tables are not in it.
std::vector<pugi::xml_node> rowsOf(pugi::xml_node tbl) {
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node tr : tbl.children("w:tr"))
        rows.push_back(tr);
    return rows;
}

// Rows count from 1. The error quotes the place as table and row, such as "2.5".
Result<pugi::xml_node> rowAt(pugi::xml_node body, int table, int row) {
    auto tbl = tableAt(body, table);
    if (!tbl)
        return std::unexpected(tbl.error());
    const auto rows = rowsOf(*tbl);
    if (row < 1 || row > static_cast<int>(rows.size()))
        return fail(Reason::TemplateForm,
                    "table " + std::to_string(table) + " has no row " + std::to_string(row),
                    {std::to_string(table) + "." + std::to_string(row)});
    return rows[static_cast<std::size_t>(row - 1)];
}

// Counts cells, not grid columns: if the first cell of a row spans two columns, column 2 is the
// cell after it.
Result<pugi::xml_node> cellAt(pugi::xml_node body, int table, int row, int column) {
    auto tr = rowAt(body, table, row);
    if (!tr)
        return std::unexpected(tr.error());
    int c = 0;
    for (pugi::xml_node tc : tr->children("w:tc"))
        if (++c == column)
            return tc;
    return fail(Reason::TemplateForm,
                "row " + std::to_string(row) + " of table " + std::to_string(table) + " has no column " +
                    std::to_string(column),
                {std::to_string(table) + "." + std::to_string(row) + "." + std::to_string(column)});
}

// A paragraph with nothing to show: no text but blanks, no picture, no break.
bool emptyParagraph(pugi::xml_node p) {
    // XPath strips only plain spaces, tabs and line ends, so a paragraph with a no-break space
    // counts as having text.
    return !p.select_node(".//w:t[normalize-space(.)!=''] | .//w:drawing | .//w:pict | .//w:br | .//w:tab");
}

// The body keeps one paragraph at least, as Word requires.
void keepOneParagraph(pugi::xml_node body) {
    for (pugi::xml_node child : body.children())
        if (isBlock(child))
            return;
    // The section properties must stay the last child of the body, so the new paragraph goes
    // before them.
    if (pugi::xml_node sectPr = body.child("w:sectPr"))
        body.insert_child_before("w:p", sectPr);
    else
        body.append_child("w:p");
}

} // namespace

Result<int> WordDocument::rowCount(int table) {
    auto tbl = tableAt(body_, table);
    if (!tbl)
        return std::unexpected(tbl.error());
    return static_cast<int>(rowsOf(*tbl).size());
}

Result<void> WordDocument::setCellText(int table, int row, int column, std::string_view value) {
    auto tc = cellAt(body_, table, row, column);
    if (!tc)
        return std::unexpected(tc.error());
    // The formatting is copied into a document of its own because emptyCell() deletes the run it
    // comes from.
    pugi::xml_document keep;
    if (pugi::xml_node rPr = cellRunProperties(*tc))
        keep.append_copy(rPr);
    forgetLayout();
    pugi::xml_node p = emptyCell(*tc);
    pugi::xml_node run = p.append_child("w:r");
    copyRunProperties(keep.first_child(), run);
    appendValue(run, value);
    run.append_attribute(kInserted) = "1";
    // The next single replacement continues from this cell. The inserted mark set above keeps keys
    // inside the value from being replaced.
    setCursor(run);
    return {};
}

// Touches properties only; paragraphs and runs stay, so the cached layout remains good.
Result<void> WordDocument::centreCellVertically(int table, int row, int column) {
    auto tc = cellAt(body_, table, row, column);
    if (!tc)
        return std::unexpected(tc.error());
    pugi::xml_node tcPr = tc->child("w:tcPr") ? tc->child("w:tcPr") : tc->prepend_child("w:tcPr");
    xmltext::setAttribute(xmltext::child(tcPr, "w:vAlign", kTcPrOrder), "w:val", "center");
    return {};
}

// Appends a copy of the last row with its cells emptied. Borders, widths and text look carry over,
// ready for setCellText().
Result<void> WordDocument::addRow(int table) {
    forgetLayout();
    auto tbl = tableAt(body_, table);
    if (!tbl)
        return std::unexpected(tbl.error());
    const auto rows = rowsOf(*tbl);
    if (rows.empty())
        return fail(Reason::TemplateForm, "table " + std::to_string(table) + " has no row to copy",
                    {std::to_string(table)});
    pugi::xml_node copy = tbl->insert_copy_after(rows.back(), rows.back());
    // Bookmark names and ids must be unique, and comment ranges refer to one place, so the copy
    // cannot have them too.
    removeNamed(copy, {"w:bookmarkStart", "w:bookmarkEnd", "w:commentRangeStart", "w:commentRangeEnd"});
    stripIds(copy);
    for (pugi::xml_node tc : copy.children("w:tc")) {
        pugi::xml_document keep;
        if (pugi::xml_node rPr = cellRunProperties(tc))
            keep.append_copy(rPr);
        pugi::xml_node p = emptyCell(tc);
        pugi::xml_node pPr = paragraphProperties(p);
        // The look of the deleted text moves to the paragraph mark, where cellRunProperties()
        // finds it when the cell is filled. A mark with properties of its own keeps them.
        if (keep.first_child() && !pPr.child("w:rPr")) {
            pugi::xml_node mark = xmltext::insertOrdered(pPr, "w:rPr", {"w:rPr", "w:sectPr", "w:pPrChange"});
            for (pugi::xml_node child : keep.first_child().children())
                mark.append_copy(child);
        }
    }
    return {};
}

Result<void> WordDocument::deleteCell(int table, int row, int column) {
    forgetLayout();
    auto tc = cellAt(body_, table, row, column);
    if (!tc)
        return std::unexpected(tc.error());
    pugi::xml_node tr = tc->parent();
    // Read while the cell still exists. A cell without w:gridSpan covers one grid column.
    const int span = std::max(1, tc->child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1));
    tr.remove_child(*tc);
    // A row needs a cell. The row itself is still in place, so its number is right for
    // deleteRow(), which in turn removes a table left without rows.
    if (!tr.child("w:tc"))
        return deleteRow(table, row);
    // The row ends short of the grid by the cells it lost.
    pugi::xml_node trPr = tr.child("w:trPr");
    // w:trPr must follow w:tblPrEx if there is one, and otherwise come first in the row.
    if (!trPr)
        trPr = tr.child("w:tblPrEx") ? tr.insert_child_after("w:trPr", tr.child("w:tblPrEx"))
                                     : tr.prepend_child("w:trPr");
    pugi::xml_node after =
        xmltext::child(trPr, "w:gridAfter",
                       {"w:cnfStyle", "w:divId", "w:gridBefore", "w:gridAfter", "w:wBefore", "w:wAfter",
                        "w:cantSplit", "w:trHeight", "w:tblHeader", "w:tblCellSpacing", "w:jc", "w:hidden",
                        "w:ins", "w:del", "w:trPrChange"});
    // Adds up over several deletions: a row already 1 column short that loses a cell spanning 2
    // ends with 3. centreRows() can give these columns to the last cell.
    xmltext::setAttribute(after, "w:val", std::to_string(after.attribute("w:val").as_int(0) + span));
    return {};
}

Result<void> WordDocument::deleteRow(int table, int row) {
    forgetLayout();
    auto tr = rowAt(body_, table, row);
    if (!tr)
        return std::unexpected(tr.error());
    pugi::xml_node tbl = tr->parent();
    // A table without rows is not valid, so its only row takes the table with it.
    if (rowsOf(tbl).size() == 1)
        return deleteTable(table);
    tbl.remove_child(*tr);
    return {};
}

Result<void> WordDocument::deleteRowHolding(int table, std::string_view key) {
    auto tbl = tableAt(body_, table);
    if (!tbl)
        return std::unexpected(tbl.error());
    int row = 0;
    // Deletes the first row that matches and returns at once, as the numbers of the later rows
    // change with it.
    for (pugi::xml_node tr : rowsOf(*tbl)) {
        ++row;
        std::string text;
        // Texts are joined before the search, so a key split over several runs is found. Unlike in
        // replace(), case matters here.
        for (pugi::xpath_node t : tr.select_nodes(".//w:t"))
            text += t.node().child_value();
        if (text.find(key) != std::string::npos)
            return deleteRow(table, row);
    }
    return fail(Reason::TemplateForm,
                "table " + std::to_string(table) + " has no row with " + std::string(key),
                {std::to_string(table) + ": " + std::string(key)});
}

Result<void> WordDocument::deleteTable(int table) {
    forgetLayout();
    auto tbl = tableAt(body_, table);
    if (!tbl)
        return std::unexpected(tbl.error());
    // The last table of the body takes with it an empty paragraph that only parted it from
    // the one before: left at the end, that paragraph can open a page of its own.
    pugi::xml_node after = tbl->next_sibling();
    // Steps over marks between blocks, such as a bookmark end, which do not make the table any
    // less the last one.
    while (after && !isBlock(after) && !named(after, "w:sectPr"))
        after = after.next_sibling();
    pugi::xml_node before = tbl->previous_sibling();
    while (before && !isBlock(before))
        before = before.previous_sibling();
    // Settled before the removal, together with `before`, because the table's siblings cannot be
    // asked for afterwards.
    const bool last = !after || named(after, "w:sectPr");
    tbl->parent().remove_child(*tbl);
    // Goes only when the paragraph stands directly after another table and shows nothing; a
    // paragraph with text or a picture stays.
    if (last && before && named(before, "w:p") && before.previous_sibling() &&
        named(before.previous_sibling(), "w:tbl") && emptyParagraph(before))
        before.parent().remove_child(before);
    keepOneParagraph(body_);
    return {};
}

Result<void> WordDocument::centreRows(int table) {
    auto tbl = tableAt(body_, table);
    if (!tbl)
        return std::unexpected(tbl.error());
    pugi::xml_node tblPr = tbl->child("w:tblPr") ? tbl->child("w:tblPr") : tbl->prepend_child("w:tblPr");
    xmltext::setAttribute(
        xmltext::child(tblPr, "w:jc",
                       {"w:tblStyle", "w:tblpPr", "w:tblOverlap", "w:bidiVisual", "w:tblStyleRowBandSize",
                        "w:tblStyleColBandSize", "w:tblW", "w:jc", "w:tblCellSpacing", "w:tblInd",
                        "w:tblBorders", "w:shd", "w:tblLayout", "w:tblCellMar", "w:tblLook", "w:tblCaption",
                        "w:tblDescription", "w:tblPrChange"}),
        "w:val", "center");
    for (pugi::xml_node tr : rowsOf(*tbl)) {
        // Rows that lost cells end short of the grid. Centring such a table would leave a ragged
        // right edge, so the last cell is widened over the missing columns.
        pugi::xml_node after = tr.child("w:trPr").child("w:gridAfter");
        const int missing = after.attribute("w:val").as_int(0);
        pugi::xml_node last;
        for (pugi::xml_node tc : tr.children("w:tc"))
            last = tc;
        // A missing w:trPr or w:gridAfter reads as 0 through pugixml's null nodes, so complete
        // rows are left alone.
        if (missing <= 0 || !last)
            continue;
        tr.child("w:trPr").remove_child(after);
        pugi::xml_node tcPr = last.child("w:tcPr") ? last.child("w:tcPr") : last.prepend_child("w:tcPr");
        // With no span yet and 2 columns missing, the last cell gets a span of 1 + 2 = 3. The
        // w:gridAfter must go as well, or those columns would count twice.
        pugi::xml_node span = xmltext::child(tcPr, "w:gridSpan", kTcPrOrder);
        xmltext::setAttribute(span, "w:val",
                              std::to_string(std::max(1, span.attribute("w:val").as_int(1)) + missing));
        // The width follows the grid.
        if (pugi::xml_node tcW = tcPr.child("w:tcW"))
            tcPr.remove_child(tcW);
    }
    return {};
}

Result<void> WordDocument::setColumnWidthsInPercent(int table) {
    auto tbl = tableAt(body_, table);
    if (!tbl)
        return std::unexpected(tbl.error());
    std::vector<long long> grid;
    for (pugi::xml_node col : tbl->child("w:tblGrid").children("w:gridCol"))
        grid.push_back(std::max(0ll, col.attribute("w:w").as_llong(0)));
    long long total = 0;
    for (long long w : grid)
        total += w;
    // Also guards the division below. Negative grid widths were raised to 0, so the sum is 0 only
    // when no column has a width.
    if (total <= 0)
        return fail(Reason::TemplateForm, "table " + std::to_string(table) + " has no column widths",
                    {std::to_string(table)});
    for (pugi::xml_node tr : rowsOf(*tbl)) {
        // The row may begin some grid columns in; these are skipped so that each cell adds up its
        // own columns.
        std::size_t column = static_cast<std::size_t>(
            std::max(0, tr.child("w:trPr").child("w:gridBefore").attribute("w:val").as_int(0)));
        for (pugi::xml_node tc : tr.children("w:tc")) {
            pugi::xml_node tcPr = tc.child("w:tcPr") ? tc.child("w:tcPr") : tc.prepend_child("w:tcPr");
            const int span = std::max(1, tcPr.child("w:gridSpan").attribute("w:val").as_int(1));
            long long width = 0;
            // Columns a span claims beyond the grid add no width.
            for (int k = 0; k < span && column < grid.size(); ++k)
                width += grid[column++];
            pugi::xml_node tcW = xmltext::child(tcPr, "w:tcW", kTcPrOrder);
            // Widths of type pct count in fiftieths of a percent, so 5000 is the whole table. In a
            // grid of 2000, 3000 and 5000, a cell over the first two gets 5000 * 5000 / 10000 =
            // 2500, which is half.
            xmltext::setAttribute(tcW, "w:w",
                                  std::to_string(std::llround(5000.0 * static_cast<double>(width) /
                                                              static_cast<double>(total))));
            xmltext::setAttribute(tcW, "w:type", "pct");
        }
    }
    return {};
}

Result<void> WordDocument::deleteBookmarkRange(std::string_view startName, std::string_view endName) {
    forgetLayout();
    // Names are compared without regard to ASCII case, as Word treats bookmark names.
    auto bookmark = [&](std::string_view name) -> pugi::xml_node {
        for (pugi::xpath_node hit : body_.select_nodes(".//w:bookmarkStart"))
            if (lowerAscii(hit.node().attribute("w:name").value()) == lowerAscii(name))
                return hit.node();
        return {};
    };
    pugi::xml_node start = bookmark(startName);
    if (!start)
        return fail(Reason::MissingBookmark, "the document has no bookmark " + std::string(startName),
                    {std::string(startName)});
    pugi::xml_node endStart = bookmark(endName);
    if (!endStart)
        return fail(Reason::MissingBookmark, "the document has no bookmark " + std::string(endName),
                    {std::string(endName)});
    pugi::xml_node end;
    // The end mark carries no name, only the id of its start, so the end of the second bookmark is
    // found through that id.
    const std::string endId = endStart.attribute("w:id").value();
    for (pugi::xpath_node hit : body_.select_nodes(".//w:bookmarkEnd"))
        if (endId == hit.node().attribute("w:id").value())
            end = hit.node();
    if (!end)
        return fail(Reason::TemplateForm, "the bookmark " + std::string(endName) + " has no end",
                    {std::string(endName)});

    // Both marks in one table cell: the range is the cell's own paragraphs
    // and tables, and the cell stays. Otherwise it is made of top-level blocks.
    auto cellOf = [&](pugi::xml_node node) {
        // Gives the innermost cell around a node, or the body when there is none. Two marks
        // outside tables therefore compare equal and also lead to the body.
        while (node && node != body_ && !named(node, "w:tc"))
            node = node.parent();
        return node;
    };
    // Marks in two different cells make the body the box, and blockOf() then takes the whole
    // tables that hold them.
    pugi::xml_node box = cellOf(start) == cellOf(end) ? cellOf(start) : body_;

    // The paragraph or table of `box` holding a node; a mark between blocks
    // belongs to the block after it (start) or before it (end).
    auto blockOf = [&](pugi::xml_node node, bool forward) -> pugi::xml_node {
        // Climbs to the level of the box first. A mark inside a paragraph takes the whole
        // paragraph, text before the mark included.
        while (node && node.parent() != box)
            node = node.parent();
        while (node && !isBlock(node))
            node = forward ? node.next_sibling() : node.previous_sibling();
        return node;
    };
    pugi::xml_node first = blockOf(start, true);
    pugi::xml_node last = blockOf(end, false);
    if (!first || !last)
        return fail(Reason::TemplateForm,
                    "the bookmarks " + std::string(startName) + " and " + std::string(endName) +
                        " enclose nothing",
                    {std::string(startName) + " " + std::string(endName)});
    // Collected before anything is removed, so marks in the wrong order give an error and leave
    // the document unchanged.
    std::vector<pugi::xml_node> doomed;
    for (pugi::xml_node node = first; node; node = node.next_sibling()) {
        doomed.push_back(node);
        if (node == last)
            break;
        // The body's section properties are its last child; reaching them means the end block lies
        // before the start block.
        if (named(node, "w:sectPr"))
            return fail(Reason::TemplateForm,
                        "the bookmark " + std::string(endName) + " comes before " + std::string(startName),
                        {std::string(startName) + " " + std::string(endName)});
    }
    // The same mistake inside a cell, where no section properties stop the walk and it simply runs
    // out of siblings.
    if (doomed.back() != last)
        return fail(Reason::TemplateForm,
                    "the bookmark " + std::string(endName) + " comes before " + std::string(startName),
                    {std::string(startName) + " " + std::string(endName)});
    for (pugi::xml_node node : doomed)
        box.remove_child(node);
    if (box == body_)
        keepOneParagraph(body_);
    else if (!named(box.last_child(), "w:p"))
        box.append_child("w:p"); // a cell ends with a paragraph
    return {};
}

Result<void> WordDocument::insertImage(int table, int row, int column, const QImage& image, double scaleWidth,
                                       double scaleHeight) {
    if (image.isNull() || image.width() <= 0 || image.height() <= 0)
        return fail(Reason::BadPicture, "there is no picture to insert");
    // Written as a negated condition so that NaN, for which every comparison is false, is refused
    // too.
    if (!(scaleWidth > 0 && scaleHeight > 0 && std::isfinite(scaleWidth) && std::isfinite(scaleHeight)))
        return fail(Reason::BadPicture, "the scale of a picture must be a positive number");
    auto tc = cellAt(body_, table, row, column);
    if (!tc)
        return std::unexpected(tc.error());

    // Size at the picture's own resolution, 914400 EMU to the inch.
    // Files store whole dots per metre: 96 dpi comes back as 3780, 96.012 dpi.
    auto dpi = [](int dotsPerMeter) {
        // 3780 * 0.0254 is 96.012 and rounds to 96. A picture without a resolution counts as 96
        // dpi.
        return dotsPerMeter > 0 ? std::max(1.0, std::round(dotsPerMeter * 0.0254)) : 96.0;
    };
    // 960 pixels at 96 dpi are 10 inches, or 9144000 EMU, before scaling.
    double cx = image.width() * 914400.0 / dpi(image.dotsPerMeterX()) * scaleWidth;
    double cy = image.height() * 914400.0 / dpi(image.dotsPerMeterY()) * scaleHeight;

    // The cell's text width: its own width or its grid columns, less margins.
    pugi::xml_node tcPr = tc->child("w:tcPr");
    long long width = twipsOf(tcPr.child("w:tcW"));
    pugi::xml_node tr = tc->parent();
    pugi::xml_node tbl = tr.parent();
    // No usable width on the cell itself, so it is added up from the grid: the columns left free
    // before the row and those of the earlier cells are passed over, and the cell's own are
    // summed.
    if (width <= 0) {
        std::vector<long long> grid;
        for (pugi::xml_node col : tbl.child("w:tblGrid").children("w:gridCol"))
            grid.push_back(col.attribute("w:w").as_llong(0));
        std::size_t index = static_cast<std::size_t>(
            std::max(0, tr.child("w:trPr").child("w:gridBefore").attribute("w:val").as_int(0)));
        for (pugi::xml_node other : tr.children("w:tc")) {
            const int span =
                std::max(1, other.child("w:tcPr").child("w:gridSpan").attribute("w:val").as_int(1));
            if (other == *tc) {
                for (int k = 0; k < span && index < grid.size(); ++k)
                    width += grid[index++];
                break;
            }
            index += static_cast<std::size_t>(span);
        }
    }
    auto margin = [&](const char* side, const char* alt) {
        // The cell's own margin goes before the table's default. Left and right may also be
        // written as start and end, so both names are tried.
        for (pugi::xml_node mar : {tcPr.child("w:tcMar"), tbl.child("w:tblPr").child("w:tblCellMar")}) {
            if (pugi::xml_node m = mar.child(side) ? mar.child(side) : mar.child(alt))
                return twipsOf(m);
        }
        return 108ll; // Word's default cell margin
    };
    const long long available = width - margin("w:left", "w:start") - margin("w:right", "w:end");
    // One twip is 635 EMU. With 4000 twips free, or 2540000 EMU, a picture 5080000 wide is halved
    // in both directions, keeping its shape. The height alone does not limit it, and an unknown
    // cell width leaves the size as it is.
    if (available > 0 && cx > available * 635.0) {
        const double shrink = available * 635.0 / cx;
        cx *= shrink;
        cy *= shrink;
    }
    constexpr double kMaxExtent = 914400.0 * 200; // far beyond any page
    // Tested before rounding, so the conversion to an integer cannot overflow.
    if (cx > kMaxExtent || cy > kMaxExtent)
        return fail(Reason::BadPicture, "the picture is too large for the document");
    // A tiny scale could round to 0; the picture keeps one unit at least.
    const long long emuX = std::max(1ll, std::llround(cx));
    const long long emuY = std::max(1ll, std::llround(cy));

    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return fail(Reason::BadPicture, "the picture cannot be stored as PNG");

    const auto slash = documentPart_.rfind('/');
    // The part's folder with its slash: "word/document.xml" gives "word/". The relationship's
    // target is relative to it, while the package entry needs the full name.
    const std::string folder = slash == std::string::npos ? "" : documentPart_.substr(0, slash + 1);
    std::string mediaName;
    // The counter goes on from one picture to the next; the test also passes over names the
    // template already uses.
    do {
        mediaName = "media/picture" + std::to_string(nextImage_++) + ".png";
    } while (package_.has(folder + mediaName));
    if (auto type = package_.ensureDefaultContentType("png", "image/png"); !type)
        return std::unexpected(type.error());
    auto relation = package_.addRelationship(documentPart_, kImageRel, mediaName);
    if (!relation)
        return std::unexpected(relation.error());
    package_.putBytes(folder + mediaName, png.toStdString());

    // Drawing ids are unique across the document's parts.
    long long id = 0;
    // The highest id in use is searched for across the main part, headers, footers and notes. A
    // part that cannot be parsed is skipped, as it need not stop the picture.
    for (const std::string& name : package_.names()) {
        if (!name.ends_with(".xml") || name.find("word/") != 0)
            continue;
        auto xml = package_.xml(name);
        if (!xml)
            continue;
        for (pugi::xpath_node hit : (*xml)->select_nodes("//wp:docPr"))
            id = std::max(id, hit.node().attribute("id").as_llong(0));
    }
    ++id;

    // The cell is left untouched up to here, so the failures above do not cost it its content.
    forgetLayout();
    pugi::xml_node p = emptyCell(*tc);
    pugi::xml_node run = p.append_child("w:r");
    // Used twice below: the frame in the text and the picture's own shape must have the same size.
    const std::string extent = "cx=\"" + std::to_string(emuX) + "\" cy=\"" + std::to_string(emuY) + "\"";
    const std::string drawing =
        "<w:drawing><wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\" "
        "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\">"
        "<wp:extent " +
        extent +
        "/><wp:effectExtent l=\"0\" t=\"0\" r=\"0\" b=\"0\"/>"
        "<wp:docPr id=\"" +
        std::to_string(id) + "\" name=\"Picture " + std::to_string(id) +
        "\"/>"
        "<wp:cNvGraphicFramePr><a:graphicFrameLocks "
        "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\" noChangeAspect=\"1\"/>"
        "</wp:cNvGraphicFramePr>"
        "<a:graphic xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
        "<a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
        "<pic:pic xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
        "<pic:nvPicPr><pic:cNvPr id=\"0\" name=\"picture" +
        std::to_string(id) +
        ".png\"/><pic:cNvPicPr/></pic:nvPicPr>"
        "<pic:blipFill><a:blip r:embed=\"" +
        *relation +
        "\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"/>"
        "<a:stretch><a:fillRect/></a:stretch></pic:blipFill>"
        "<pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext " +
        extent +
        "/></a:xfrm>"
        "<a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic>"
        "</a:graphicData></a:graphic></wp:inline></w:drawing>";
    // Parses the fragment straight into the run. It declares the wp, a, pic and r prefixes itself,
    // so it does not depend on those of the template's root.
    if (!run.append_buffer(drawing.data(), drawing.size()))
        return fail(Reason::BadPicture, "the picture cannot be placed in the document");
    run.append_attribute(kInserted) = "1";
    setCursor(run);
    return {};
}

// Goes through the saved form, so the copy shares no nodes with this document and starts without
// inserted marks or a cursor.
Result<WordDocument> WordDocument::copy() {
    auto bytes = toBytes();
    if (!bytes)
        return std::unexpected(bytes.error());
    return fromBytes(*bytes);
}

Result<void> WordDocument::requireKeys(std::initializer_list<const char*> keys) {
    // Looked for on a copy: a key replaced by itself is counted, nothing changes.
    auto prova = copy();
    if (!prova)
        return std::unexpected(prova.error());
    for (const char* chiave : keys) {
        // Marks do not reach the copy, so keys inside values already inserted count as present. A
        // key found here is then marked in its turn: after "#AB" has been counted, a "#A" that
        // occurs only within it is reported missing.
        auto n = prova->replace(chiave, chiave, ReplaceMode::All);
        if (!n)
            return std::unexpected(n.error());
        if (*n == 0)
            return fail(Reason::TemplateForm, std::string("the template holds no ") + chiave, {chiave});
    }
    return {};
}

Result<std::string> WordDocument::toBytes() {
    pugi::xml_node root = body_.root();
    // Deleting rows, tables and ranges may leave half a bookmark behind. They are cleared here
    // once for all edits, and this removal stays in the document.
    removeOrphanBookmarks(root);
    // The editing marks go out of the saved file and come back after it.
    std::vector<std::pair<pugi::xml_node, const char*>> marks;
    for (const char* mark : {kInserted, kCursor})
        for (pugi::xpath_node hit : root.select_nodes((std::string("//*[@") + mark + "]").c_str()))
            marks.emplace_back(hit.node(), mark);
    // Must happen before the package is written, because it writes the same tree these runs belong
    // to.
    for (auto& [node, mark] : marks)
        node.remove_attribute(mark);
    auto bytes = package_.toBytes();
    // Put back before the result is looked at, so a failed write too leaves the cursor and the
    // inserted marks in place for further edits.
    for (auto& [node, mark] : marks)
        node.append_attribute(mark) = "1";
    return bytes;
}

Result<void> WordDocument::saveAs(const std::filesystem::path& path) {
    // The bytes are complete before the file is touched, so an error while building them leaves an
    // existing file alone.
    auto bytes = toBytes();
    if (!bytes)
        return std::unexpected(bytes.error());
    auto written = runtime::writeBinaryFile(path, *bytes);
    // The write error brings its own text, passed on unchanged under Reason::Other.
    if (!written)
        return fail(written.error().message);
    return {};
}

} // namespace office
