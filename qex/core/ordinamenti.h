#pragma once
// The other sorts of ModuleSort: selection, insertion, quicksort and merge
// sort of a String array in place, ascending or descending, comparing by
// character codes (letter case counts, capitals first) or as text (letter
// case ignored). The whole-array forms do nothing for fewer than two items.
#include <string>
#include <string_view>
#include <vector>

namespace ModuleSort {

// -1, 0 or +1 as x comes before, equals or comes after y: by byte values when
// `binario`, else with the ASCII letters folded to one case.
[[nodiscard]] int StrComp(std::string_view x, std::string_view y, bool binario);

// `ascendente`: order +1 (else -1); `maiuscole`: binary comparison (else text).
void SelectionSort(std::vector<std::string>& a, bool ascendente, bool maiuscole);
void InsertionSort(std::vector<std::string>& a, bool ascendente, bool maiuscole);
void QuickSort(std::vector<std::string>& a, bool ascendente, bool maiuscole);
// Up to 61 items by insertion, else by merging.
void MergeSort(std::vector<std::string>& a, bool ascendente, bool maiuscole);

// Ranges lo..hi (indexes into a), order o = +1 or -1.
void InsertionSortRange(std::vector<std::string>& a, int lo, int hi, int o, bool binario);
void QuickSortRange(std::vector<std::string>& a, int lo, int hi, int o, bool binario);
// The final place of the pivot (the middle item of the range).
[[nodiscard]] int QuickSortPartition(std::vector<std::string>& a, int lo, int hi, int o, bool binario);
void MergeSortRange(std::vector<std::string>& a, int lo, int hi, int o, bool binario);
// Merges lo..mid and mid+1..hi, the left item first of two equal ones.
void MergeRanges(std::vector<std::string>& a, int lo, int mid, int hi, int o, bool binario);

} // namespace ModuleSort
