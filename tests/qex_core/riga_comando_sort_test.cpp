/*
 * Checks how a command line is cut into arguments and a project path picked from it, and how names
 * are ordered so that 9 comes before 10. LeggiRigaComando turns the line into a count and a list,
 * which ProgettoDaRiga then reads to give a path or nothing. NaturalSort reorders a whole list in
 * place, while NaturalCompare is tried on single pairs.
 */
#include "qex/core/module7.h"
#include "qex/core/modulesort.h"

#include <gtest/gtest.h>

namespace {

// A run of tabs separates once, and tabs at either end add no empty argument. Spaces and quotes
// stay in the text, so two quoted paths with a space between them are one argument.
TEST(QexRigaComando, SplitsAtTabsOnly) {
    struct Caso {
        std::string riga;
        std::vector<std::string> argomenti;
    };
    const std::vector<Caso> casi{
        {"", {}},
        {"\"/home/a b/prova uno.qexf\"", {"\"/home/a b/prova uno.qexf\""}},
        {"a\t\t\tb", {"a", "b"}},
        {"\ta b\t", {"a b"}},
        {"\"x.qexf\" \"y.qexf\"", {"\"x.qexf\" \"y.qexf\""}},
    };
    for (const auto& c : casi) {
        const auto r = Module7::LeggiRigaComando(c.riga);
        EXPECT_EQ(r.NumeroArgomenti, static_cast<int>(c.argomenti.size())) << c.riga;
        // Slot 0 is an empty placeholder, so arguments start at index 1 and the list is one longer
        // than the count. ASSERT stops here on a wrong size, before the loop indexes past the end.
        ASSERT_EQ(r.ArgomentiRiga.size(), c.argomenti.size() + 1) << c.riga;
        EXPECT_EQ(r.ArgomentiRiga[0], "");
        for (std::size_t i = 0; i < c.argomenti.size(); ++i)
            EXPECT_EQ(r.ArgomentiRiga[i + 1], c.argomenti[i]);
    }
}

TEST(QexRigaComando, TakesAtMostTenArguments) {
    std::string riga;
    // Builds 1 to 11 joined by tabs; the eleventh is dropped, leaving "10" last.
    for (int i = 1; i <= 11; ++i)
        riga += (i > 1 ? "\t" : "") + std::to_string(i);
    const auto r = Module7::LeggiRigaComando(riga);
    EXPECT_EQ(r.NumeroArgomenti, 10);
    EXPECT_EQ(r.ArgomentiRiga.back(), "10");
    // The second parameter lowers the limit: of a, b and c, two are taken.
    EXPECT_EQ(Module7::LeggiRigaComando("a\tb\tc", 2).NumeroArgomenti, 2);
}

TEST(QexRigaComando, ProjectIsTheFirstArgumentNamingAProjectFile) {
    struct Caso {
        std::string riga;
        std::optional<std::string> progetto;
    };
    const std::vector<Caso> casi{
        {"", std::nullopt},
        {"\"/home/a b/prova uno.qexf\"", "/home/a b/prova uno.qexf"},
        {"/tmp/P.QEXF", "/tmp/P.QEXF"},
        {"/tmp/note.txt", std::nullopt},
        {"/tmp/note.txt\t/tmp/b.qexf", std::nullopt}, // only argument 1 counts
        // Two quoted paths form one argument: outer quotes go, the rest stays.
        {"\"/a.qexf\" \"/b.qexf\"", "/a.qexf\" \"/b.qexf"},
        {"\"", std::nullopt},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Module7::ProgettoDaRiga(Module7::LeggiRigaComando(c.riga)), c.progetto) << c.riga;
}

TEST(QexNaturalSort, NumbersCompareByValue) {
    std::vector<std::string> nomi{"Progetto 10.qexf", "Progetto 9.qexf", "Progetto 1.qexf"};
    ModuleSort::NaturalSort(nomi, false, false); // the flags are ignored
    EXPECT_EQ(nomi, (std::vector<std::string>{"Progetto 1.qexf", "Progetto 9.qexf", "Progetto 10.qexf"}));
    std::vector<std::string> due{"b", "a 10", "a 2", "A"};
    ModuleSort::NaturalSort(due);
    EXPECT_EQ(due, (std::vector<std::string>{"A", "a 2", "a 10", "b"}));
}

TEST(QexNaturalSort, CompareEndsAndOrders) {
    struct Caso {
        std::string x, y;
        int atteso;
    };
    const std::vector<Caso> casi{
        {"abc", "abc", 0},                                        // equal texts end the walk as equal
        {"a b", "ab", 0},                                         // spaces are skipped
        {"", "", 0},        {"a", "ab", -1},                      // a start of another comes first
        {"x2", "x10", -1},  {"x10", "x9", 1}, {"x010", "x10", 1}, // leading zeros count as digits of the run
        {"x12", "x13", -1}, {"B", "a", -1},                       // binary order: capitals first
    };
    for (const auto& c : casi) {
        EXPECT_EQ(ModuleSort::NaturalCompare(c.x, c.y), c.atteso) << c.x << " / " << c.y;
        // Swapping the texts must flip the sign exactly: "x2" against "x10" gives -1, the reverse
        // 1, and equal pairs stay 0.
        EXPECT_EQ(ModuleSort::NaturalCompare(c.y, c.x), -c.atteso) << c.y << " / " << c.x;
    }
}

} // namespace
