/*
 * Sorts texts by four methods over one comparison, StrComp. Each sort turns its direction into
 * `o`, 1 for ascending and -1 for descending, so that StrComp(x, y) == o means x belongs after y.
 * The flag `maiuscole` arrives as `binario`: true compares the bytes as they are, false ignores
 * the case of ASCII letters. Index ranges include both ends.
 */
#include "qex/core/ordinamenti.h"

#include <utility>

namespace ModuleSort {
namespace {
// Bytes outside A to Z stay as they are, so accented letters are not folded.
unsigned char foldCase(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}
std::size_t u(int i) {
    return static_cast<std::size_t>(i);
}
} // namespace

// Returns exactly -1, 0 or 1, which the sorts need because they test for equality with o or -o.
// When one text is the start of the other, the shorter comes first: "ab" before "abc".
int StrComp(std::string_view x, std::string_view y, bool binario) {
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        unsigned char a = static_cast<unsigned char>(x[i]), b = static_cast<unsigned char>(y[i]);
        if (!binario) {
            a = foldCase(a);
            b = foldCase(b);
        }
        if (a != b)
            return a < b ? -1 : 1;
    }
    return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
}

void SelectionSort(std::vector<std::string>& a, bool ascendente, bool maiuscole) {
    const int o = ascendente ? 1 : -1;
    // Signed on purpose: an empty vector gives -1 and the loop does not run.
    const int ub = static_cast<int>(a.size()) - 1;
    for (int i = 0; i < ub; ++i) {
        std::string s = a[u(i)];
        int m = i;
        for (int j = i + 1; j <= ub; ++j)
            if (StrComp(a[u(j)], s, maiuscole) == -o) {
                s = a[u(j)];
                m = j;
            }
        a[u(m)] = a[u(i)];
        a[u(i)] = std::move(s);
    }
}

void InsertionSortRange(std::vector<std::string>& a, int lo, int hi, int o, bool binario) {
    for (int i = lo; i < hi; ++i) {
        std::string s = a[u(i + 1)];
        int j = i;
        // Stops at an equal text, so equal texts keep their order. The bound on j must be tested
        // first, as j can reach lo - 1.
        while (j >= lo && StrComp(a[u(j)], s, binario) == o) {
            a[u(j + 1)] = std::move(a[u(j)]);
            --j;
        }
        a[u(j + 1)] = std::move(s);
    }
}

void InsertionSort(std::vector<std::string>& a, bool ascendente, bool maiuscole) {
    if (a.size() < 2)
        return;
    InsertionSortRange(a, 0, static_cast<int>(a.size()) - 1, ascendente ? 1 : -1, maiuscole);
}

// Needs lo < hi. Returns the pivot's final position, with nothing before it that belongs after it,
// and the reverse. Ascending "c", "a", "b": the pivot is "a", "c" moves to the middle, hi runs
// down to 0, and the result is "a", "c", "b" with 0 returned.
int QuickSortPartition(std::vector<std::string>& a, int lo, int hi, int o, bool binario) {
    const int m = lo + (hi - lo) / 2;
    std::string pivot = a[u(m)];
    // Frees the slot at lo, which is filled again after the loop; the pivot lives on in its copy.
    a[u(m)] = a[u(lo)];
    int i = lo + 1;
    for (;;) {
        // Both scans also stop at texts equal to the pivot. Many equal texts are thus swapped
        // across and split evenly instead of all falling on one side.
        while (i < hi && StrComp(pivot, a[u(i)], binario) == o)
            ++i;
        while (hi >= i && StrComp(a[u(hi)], pivot, binario) == o)
            --hi;
        if (i >= hi)
            break;
        std::swap(a[u(i)], a[u(hi)]);
        ++i;
        --hi;
    }
    a[u(lo)] = a[u(hi)];
    a[u(hi)] = std::move(pivot);
    return hi;
}

void QuickSortRange(std::vector<std::string>& a, int lo, int hi, int o, bool binario) {
    // Up to 61 texts go to insertion sort. This is tested on entry only; the part the loop below
    // keeps is partitioned down to the end.
    if (hi - lo <= 60) {
        InsertionSortRange(a, lo, hi, o, binario);
        return;
    }
    while (lo < hi) {
        const int p = QuickSortPartition(a, lo, hi, o, binario);
        // Recurse into the smaller part, loop on the larger one.
        if (hi - p < p - lo) {
            QuickSortRange(a, p + 1, hi, o, binario);
            hi = p - 1;
        } else {
            QuickSortRange(a, lo, p - 1, o, binario);
            lo = p + 1;
        }
    }
}

void QuickSort(std::vector<std::string>& a, bool ascendente, bool maiuscole) {
    if (a.size() < 2)
        return;
    QuickSortRange(a, 0, static_cast<int>(a.size()) - 1, ascendente ? 1 : -1, maiuscole);
}

void MergeRanges(std::vector<std::string>& a, int lo, int mid, int hi, int o, bool binario) {
    // Merges from a copy, since writing into `a` would overwrite texts not yet taken. T takes
    // indices of `a` and shifts them by lo.
    const std::vector<std::string> t(a.begin() + lo, a.begin() + hi + 1);
    auto T = [&](int k) -> const std::string& { return t[u(k - lo)]; };
    int i = mid + 1, j = lo, k = lo;
    while (i <= hi && j <= mid) {
        // On a tie the left half goes first, which keeps equal texts in their order.
        if (StrComp(T(j), T(i), binario) != o)
            a[u(k)] = T(j++);
        else
            a[u(k)] = T(i++);
        ++k;
    }
    while (j <= mid)
        a[u(k++)] = T(j++);
    while (i <= hi)
        a[u(k++)] = T(i++);
}

void MergeSortRange(std::vector<std::string>& a, int lo, int hi, int o, bool binario) {
    if (lo >= hi)
        return;
    const int mid = (lo + hi) / 2;
    MergeSortRange(a, lo, mid, o, binario);
    MergeSortRange(a, mid + 1, hi, o, binario);
    MergeRanges(a, lo, mid, hi, o, binario);
}

void MergeSort(std::vector<std::string>& a, bool ascendente, bool maiuscole) {
    if (a.size() < 2)
        return;
    const int hi = static_cast<int>(a.size()) - 1;
    const int o = ascendente ? 1 : -1;
    // The short cut applies to the whole vector only; a longer one is halved down to single texts.
    if (hi <= 60)
        InsertionSortRange(a, 0, hi, o, maiuscole);
    else
        MergeSortRange(a, 0, hi, o, maiuscole);
}

} // namespace ModuleSort
