/*
 * Checks four sorting routines and the parts they are built on: StrComp, the partition step and
 * the merge step. The routines sort a list of strings in place and share two switches, ascending
 * or descending, and binary or text comparison. Random lists are sorted by each routine and
 * compared with std::stable_sort, which uses StrComp as well, so StrComp has a test of its own
 * with fixed answers.
 */
#include "qex/core/ordinamenti.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace {

using Lista = std::vector<std::string>;
using Ordina = std::function<void(Lista&, bool, bool)>;

TEST(QexSort, SelectionSortOfCapitalsAndSmallLetters) {
    Lista a{"b", "B", "a"};
    // Binary mode goes by character code: "B" is 66, "a" 97 and "b" 98.
    ModuleSort::SelectionSort(a, true, true);
    EXPECT_EQ(a, (Lista{"B", "a", "b"}));
    Lista t{"b", "B", "a"};
    // In text mode "b" and "B" are equal, yet they change places: "a" is swapped with the "b" in
    // front, which lands behind "B". Selection sort does not keep the order of equal items.
    ModuleSort::SelectionSort(t, true, false);
    EXPECT_EQ(t, (Lista{"a", "B", "b"}));
    Lista d{"b", "B", "a"};
    ModuleSort::SelectionSort(d, false, true);
    EXPECT_EQ(d, (Lista{"b", "a", "B"}));
}

TEST(QexSort, StrCompModes) {
    EXPECT_EQ(ModuleSort::StrComp("B", "a", true), -1);
    EXPECT_EQ(ModuleSort::StrComp("B", "a", false), 1);
    EXPECT_EQ(ModuleSort::StrComp("ABC", "abc", false), 0);
    EXPECT_EQ(ModuleSort::StrComp("ab", "abc", true), -1);
    EXPECT_EQ(ModuleSort::StrComp("", "", true), 0);
}

// Random short names over a small alphabet: many equal keys, above all in
// text mode, where "a" and "A" are one key, so the order of equal items shows.
Lista casuali(int n, unsigned seme) {
    // The generator is seeded and reduced with %, not with a library distribution, so a seed gives
    // the same list on every platform.
    std::mt19937 g(seme);
    const std::string lettere = "aAbBc";
    Lista a;
    for (int i = 0; i < n; ++i) {
        std::string s;
        for (int k = 0, m = 1 + static_cast<int>(g() % 3); k < m; ++k)
            s += lettere[g() % lettere.size()];
        a.push_back(s);
    }
    return a;
}

TEST(QexSort, EverySortAgreesWithTheReference) {
    const std::vector<std::pair<const char*, Ordina>> sorts{
        {"selection", ModuleSort::SelectionSort},
        {"insertion", ModuleSort::InsertionSort},
        {"quick", ModuleSort::QuickSort},
        {"merge", ModuleSort::MergeSort},
    };
    for (int n : {0, 1, 2, 3, 60, 61, 62, 63, 200, 1000})
        for (bool asc : {true, false})
            for (bool bin : {true, false})
                for (const auto& [nome, ordina] : sorts) {
                    // The seed depends on n and the two switches but not on the routine, so all
                    // four sort the same list.
                    Lista a = casuali(n, static_cast<unsigned>(n * 7 + asc * 3 + bin));
                    Lista atteso = a;
                    const int o = asc ? 1 : -1;
                    // Stable reference: x before y when StrComp(x, y) = -o.
                    std::stable_sort(atteso.begin(), atteso.end(),
                                     [&](const std::string& x, const std::string& y) {
                                         // With -o the same test serves both directions: ascending
                                         // wants -1, descending 1. Equal items give false, as
                                         // stable_sort requires of its comparison.
                                         return ModuleSort::StrComp(x, y, bin) == -o;
                                     });
                    ordina(a, asc, bin);
                    ASSERT_EQ(a.size(), atteso.size());
                    // Compares keys, not strings, because selection and quick sort may leave equal
                    // items such as "a" and "A" in another order.
                    for (std::size_t i = 0; i < a.size(); ++i)
                        ASSERT_EQ(ModuleSort::StrComp(a[i], atteso[i], bin), 0)
                            << nome << " n=" << n << " asc=" << asc << " bin=" << bin << " at " << i;
                    // The same items, only moved.
                    Lista x = a, y = atteso;
                    std::sort(x.begin(), x.end());
                    std::sort(y.begin(), y.end());
                    ASSERT_EQ(x, y) << nome;
                    // Insertion and merge sort keep equal items in their order.
                    if (std::string(nome) == "insertion" || std::string(nome) == "merge") {
                        ASSERT_EQ(a, atteso) << nome << n;
                    }
                }
}

TEST(QexSort, PartitionPutsThePivotInItsPlace) {
    Lista a = casuali(100, 5);
    // The pivot is the middle item, index 49. It is copied first because the partition moves the
    // items.
    const std::string pivot = a[(0 + 99) / 2];
    const int p = ModuleSort::QuickSortPartition(a, 0, 99, 1, true);
    EXPECT_EQ(a[static_cast<std::size_t>(p)], pivot);
    for (int i = 0; i < p; ++i)
        EXPECT_LE(ModuleSort::StrComp(a[static_cast<std::size_t>(i)], pivot, true), 0) << i;
    for (int i = p + 1; i < 100; ++i)
        EXPECT_GE(ModuleSort::StrComp(a[static_cast<std::size_t>(i)], pivot, true), 0) << i;
}

TEST(QexSort, MergeRangesTakesTheLeftItemFirstOfTwoEqual) {
    // Text mode: "a" and "A" are equal; the left part's one comes first.
    Lista a{"A", "b", "a", "c"};
    // The bounds are inclusive: 0 to 1 is the left part, 2 to 3 the right, and each must already
    // be sorted.
    ModuleSort::MergeRanges(a, 0, 1, 3, 1, false);
    EXPECT_EQ(a, (Lista{"A", "a", "b", "c"}));
}

} // namespace
