#pragma once
// Pure rules of the layer inputs: row counts, thickness texts, the cavity depth floor.

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace vorn::rules {

// Whole number of a count text ("3", "1 "), 16-bit, half to even; nothing when not a number.
[[nodiscard]] std::optional<int> wholeNumber(const QString& text);

// Row-count combo, change of its text: the text to write instead, or nothing
// when the click steps may run with the text as it is.
[[nodiscard]] std::optional<QString> rowCountCorrection(const QString& text, int maximum);

// Thickness box of a leaf or resilient row, change of its text. The box is
// never rewritten: a text that is no thickness clears the row's thickness, so
// that nothing earlier is computed or saved in its place, and the calculation
// refuses the box by name.
struct ThicknessStep {
    enum class Kind { Clear, Store } kind = Kind::Clear;
    double value = 0; // Store: the thickness, single precision kept as double
};
[[nodiscard]] ThicknessStep thicknessChange(const QString& text);
// The same for the number a box holds (none for a text that is no number).
[[nodiscard]] ThicknessStep thicknessChange(std::optional<double> value);

// Cavity row thickness: nothing for an empty text or a lone separator.
[[nodiscard]] std::optional<double> cavityThickness(const QString& text, bool& failed);

// Filled thickness of the cavity rows in use: sum of count x thickness, each
// product in double precision added to a single-precision running sum.
[[nodiscard]] float filledThicknessSingle(const std::vector<std::pair<int, double>>& countAndThickness);
[[nodiscard]] double filledThicknessDouble(const std::vector<std::pair<int, double>>& countAndThickness);

// Depth floor: the new depth when the depth lies below the bound, else nothing.
[[nodiscard]] std::optional<double> depthFloor(double depth, double bound);

} // namespace vorn::rules
