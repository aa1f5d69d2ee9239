#pragma once
// A Word document opened from a .docx template and filled in memory: keys
// replaced, table cells written, rows and tables removed, pictures added.
// Tables, rows, cells and bookmarks that the template lacks give an error;
// a key that is not there is no error (replace returns 0).

#include "platform/office/package.h"

#include <QImage>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace office {

enum class ReplaceMode { One = 1, All = 2 };

// Where a search found its text: the paragraph and the unit of its text.
struct TextMatch {
    pugi::xml_node paragraph;
    qsizetype at = -1;
};

class WordDocument {
public:
    [[nodiscard]] static Result<WordDocument> open(const std::filesystem::path& templatePath);
    [[nodiscard]] static Result<WordDocument> fromBytes(std::string_view bytes);

    // Replaces the key (matched without regard to case, also when the template
    // splits it across runs) in the body, with the value inserted literally:
    // line breaks become breaks, nothing else is interpreted. One: the first
    // occurrence from the current position on, wrapping at the end; it becomes
    // the current position. All: every occurrence. Inserted values are never
    // searched again, so a value holding a key cannot be replaced later.
    // Returns how many occurrences were replaced.
    [[nodiscard]] Result<int> replace(std::string_view key, std::string_view value,
                                      ReplaceMode mode = ReplaceMode::One);
    // Replaces every occurrence of every key in one pass over the document, as
    // replace with All does key by key (keys matched without regard to case,
    // also across runs; values inserted literally and never searched again).
    // Where keys overlap, the one starting first wins, then the longest.
    // The current position stays where it was. Returns how many were replaced.
    [[nodiscard]] Result<int> replaceEach(const std::vector<std::pair<std::string, std::string>>& values);
    // Sets the next occurrence of `text` (from the current position, wrapping,
    // inserted values included) in subscript; false when there is none.
    [[nodiscard]] Result<bool> subscriptNext(std::string_view text);
    // The whole document selected again: the next search starts at its top.
    void moveToStart();
    // As replace, with the inserted value in the colour 0xRRGGBB.
    [[nodiscard]] Result<int> replaceInColour(std::string_view key, std::string_view value, ReplaceMode mode,
                                              unsigned rgb);
    // As subscriptNext, leaving the first `skip` characters of the match as
    // they are ("'w" with skip 1 sets only the "w" in subscript).
    [[nodiscard]] Result<bool> subscriptNext(std::string_view text, int skip);

    // Top-level tables, numbered from 1 in document order at the time of the call.
    [[nodiscard]] int tableCount();
    [[nodiscard]] Result<int> rowCount(int table);
    // The cell's content becomes the value, in the cell's own paragraph and
    // character formatting; the cell becomes the current position.
    [[nodiscard]] Result<void> setCellText(int table, int row, int column, std::string_view value);
    [[nodiscard]] Result<void> centreCellVertically(int table, int row, int column);
    // Appends a copy of the last row with its cells emptied (formatting kept).
    [[nodiscard]] Result<void> addRow(int table);
    // Removes a cell; the cells to its right move left. The last cell of a
    // row goes with its row.
    [[nodiscard]] Result<void> deleteCell(int table, int row, int column);
    // Removes a row; removing the only row removes the table.
    [[nodiscard]] Result<void> deleteRow(int table, int row);
    // Removes the first row of `table` whose text holds `key` (a placeholder),
    // so that a template with rows added or removed loses the right one; an
    // error (TemplateForm) when no row holds it.
    [[nodiscard]] Result<void> deleteRowHolding(int table, std::string_view key);
    [[nodiscard]] Result<void> deleteTable(int table);
    // Centres the table between the margins; a row that ends short of the
    // grid after deleted cells has its last cell widened to the grid's end.
    [[nodiscard]] Result<void> centreRows(int table);
    // Preferred widths of the table's columns in percent of the table.
    [[nodiscard]] Result<void> setColumnWidthsInPercent(int table);

    // Removes the paragraphs and tables from the one holding the start of
    // bookmark `startName` to the one holding the end of bookmark `endName`;
    // when both lie in one table cell, only that cell's paragraphs and tables.
    [[nodiscard]] Result<void> deleteBookmarkRange(std::string_view startName, std::string_view endName);

    // The picture as PNG in place of the cell's content: its size at its own
    // resolution times the scales (1.0 = 100 %), shrunk to the cell's width
    // when it would overflow it.
    [[nodiscard]] Result<void> insertImage(int table, int row, int column, const QImage& image,
                                           double scaleWidth, double scaleHeight);

    // Writes the filled document; the target is replaced only when the whole
    // file is written.
    [[nodiscard]] Result<void> saveAs(const std::filesystem::path& path);
    [[nodiscard]] Result<std::string> toBytes();
    // A copy to try a fill on, leaving this document as it is.
    [[nodiscard]] Result<WordDocument> copy();
    // The template is fit only where each key stands in its body: a missing one
    // is a TemplateForm error naming it. Nothing of this document changes.
    [[nodiscard]] Result<void> requireKeys(std::initializer_list<const char*> keys);

private:
    explicit WordDocument(Package package) : package_(std::move(package)) {}
    [[nodiscard]] static Result<WordDocument> fromPackage(Result<Package> package);
    // Fixed texts of the template in the user's language (setFixedTexts).
    void translateFixedTexts();

    // The body's paragraphs in document order and the run holding the current
    // position, kept between searches; whatever adds or removes paragraphs or
    // runs outside a search forgets them.
    const std::vector<pugi::xml_node>& paragraphs();
    [[nodiscard]] std::size_t paragraphIndex(pugi::xml_node paragraph);
    pugi::xml_node cursorRun();
    [[nodiscard]] TextMatch findFromCursor(const QString& needle, bool skipInserted);
    void setCursor(pugi::xml_node run);
    void forgetLayout();
    // Units [at, at + length) of paragraph `p` replaced by `value` in a run of their own, returned.
    pugi::xml_node putValue(pugi::xml_node p, qsizetype at, qsizetype length, std::string_view value);

    Package package_;
    std::string documentPart_;
    std::vector<pugi::xml_node> paragraphs_;
    std::unordered_map<const void*, std::size_t> paragraphIndex_;
    bool paragraphsKnown_ = false;
    pugi::xml_node cursor_;
    bool cursorKnown_ = false;
    pugi::xml_node body_;
    int nextImage_ = 1;
};

} // namespace office
