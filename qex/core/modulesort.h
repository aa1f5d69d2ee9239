#pragma once
// Natural order of file names: runs of digits compare by their value, so
// "Progetto 9" comes before "Progetto 10".
#include <string>
#include <string_view>
#include <vector>

namespace ModuleSort {

// -1 when x comes first, +1 when y comes first, 0 for texts that differ at
// most in spaces (the walk always ends).
[[nodiscard]] int NaturalCompare(std::string_view x, std::string_view y);
// Compares the digit runs at the start of x and y: the longer run is the
// greater number, else the first differing digit decides.
[[nodiscard]] int CompareDigitRuns(std::string_view x, std::string_view y);
// Ascending natural order, by selection; the two flags are taken and ignored.
void NaturalSort(std::vector<std::string>& a, bool ascendente = true, bool maiuscole = true);

} // namespace ModuleSort
