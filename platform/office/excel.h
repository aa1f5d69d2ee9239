#pragma once
// An Excel workbook opened from a .xlsx template and filled in memory.
// Sheets are numbered from 1 in tab order; cells and ranges are given in A1
// notation ("C17", "A24:L34"). Formatting goes through cloned styles, shared
// by every cell that ends up with the same look.

#include "platform/office/package.h"

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace office {

// A change of font: what is unset stays as the cell has it.
struct FontChange {
    std::optional<std::string> name;
    std::optional<double> size; // points
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<bool> strikethrough;
    std::optional<bool> subscript;
    std::optional<bool> superscript;
    bool automaticColour = false;
};

struct TextRun {
    std::string text;
    FontChange font;
};

// The border indexes of Excel's object model.
enum class BorderEdge {
    DiagonalDown = 5,
    DiagonalUp = 6,
    Left = 7,
    Top = 8,
    Bottom = 9,
    Right = 10,
    InsideVertical = 11,
    InsideHorizontal = 12
};
enum class BorderLine { None, Thin, Medium };

enum class HorizontalAlignment { General, Left, Centre, Right };
enum class VerticalAlignment { Top, Centre, Bottom };
struct Alignment {
    std::optional<HorizontalAlignment> horizontal;
    std::optional<VerticalAlignment> vertical;
    std::optional<bool> wrapText;
    std::optional<int> rotation;
    std::optional<int> indent;
    std::optional<bool> shrinkToFit;
};

// What a cell holds, as read back.
struct CellValue {
    enum class Kind { Empty, Number, Text, Formula } kind = Kind::Empty;
    double number = 0;
    std::string text;
};

enum class ChartAxis { Category = 1, Value = 2 };

class Workbook {
public:
    [[nodiscard]] static Result<Workbook> open(const std::filesystem::path& templatePath);
    [[nodiscard]] static Result<Workbook> fromBytes(std::string_view bytes);

    [[nodiscard]] int sheetCount() const { return static_cast<int>(sheets_.size()); }

    // A number stays a number; a text is stored as text, never as a formula,
    // whatever it starts with. Writing replaces a formula the cell held.
    [[nodiscard]] Result<void> setNumber(int sheet, std::string_view cell, double value);
    [[nodiscard]] Result<void> setText(int sheet, std::string_view cell, std::string_view text);
    [[nodiscard]] Result<CellValue> value(int sheet, std::string_view cell);

    // Characters `start` (from 1) to start + length - 1 of the cell's text.
    [[nodiscard]] Result<void> formatCharacters(int sheet, std::string_view cell, int start, int length,
                                                const FontChange& font);
    [[nodiscard]] Result<void> setFont(int sheet, std::string_view range, const FontChange& font);
    [[nodiscard]] Result<void> setBorder(int sheet, std::string_view range, BorderEdge edge, BorderLine line);
    [[nodiscard]] Result<void> setAlignment(int sheet, std::string_view range, const Alignment& alignment);
    // The number format of the range, in Excel's format codes ("0.0", "0.00").
    [[nodiscard]] Result<void> setNumberFormat(int sheet, std::string_view range, std::string_view code);
    [[nodiscard]] Result<void> merge(int sheet, std::string_view range);
    // Splits every merged area that meets the range.
    [[nodiscard]] Result<void> unmerge(int sheet, std::string_view range);
    // Values and formulas go; formatting stays.
    [[nodiscard]] Result<void> clearContents(int sheet, std::string_view range);
    // The cells of `range` take the workbook's default format: no fill, border
    // or number format of the template stays on them.
    [[nodiscard]] Result<void> clearFormats(int sheet, std::string_view range);
    // The sheet's drawing (its charts and pictures) leaves the workbook; a sheet
    // without one is left as it is.
    [[nodiscard]] Result<void> removeDrawing(int sheet);

    // Chart `chart` (from 1, in drawing order) of the sheet.
    [[nodiscard]] Result<void> setChartAxisTitle(int sheet, int chart, ChartAxis axis,
                                                 const std::vector<TextRun>& title);
    [[nodiscard]] Result<void> setChartAxisScale(int sheet, int chart, ChartAxis axis, double minimum,
                                                 double maximum);
    // The cell ranges the chart's series read (names, categories, values), as
    // written: "Risultati!$D$17:$D$37".
    [[nodiscard]] Result<std::vector<std::string>> chartReferences(int sheet, int chart);
    // The template is fit only where the chart reads each of these ranges ("$C$17:$C$37"),
    // on whatever sheet: the cells the program writes.
    [[nodiscard]] Result<void> requireChartSeries(int sheet, int chart,
                                                  std::initializer_list<const char*> ranges);

    // Saving drops the calculation chain, asks for a full recalculation on
    // load and refreshes the cached values of every chart from the cells.
    [[nodiscard]] Result<void> saveAs(const std::filesystem::path& path);
    [[nodiscard]] Result<std::string> toBytes();

private:
    explicit Workbook(Package package) : package_(std::move(package)) {}
    [[nodiscard]] static Result<Workbook> fromPackage(Result<Package> package);
    // Fixed texts of the template in the user's language (setFixedTexts).
    void translateFixedTexts();

    struct Sheet {
        std::string name;
        std::string part;
        bool prepared = false;
    };
    Result<pugi::xml_node> sheetData(int sheet);
    Result<pugi::xml_node> styles();
    // A range of a sheet with the sheet's cells and the workbook's styles, for restyling.
    struct StyleTarget;
    Result<StyleTarget> styleTarget(int sheet, std::string_view range);
    Result<pugi::xml_node> chartSpace(int sheet, int chart);
    void refreshCharts();

    Package package_;
    std::string workbookPart_;
    std::vector<Sheet> sheets_;
    std::string sharedStringsPart_;
};

} // namespace office
