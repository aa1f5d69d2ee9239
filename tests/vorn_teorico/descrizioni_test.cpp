// Description texts of stored elements: grouping of equal layers, SEA leaves
// with their damping layers, the SEA cavity with its air gap, and the family
// texts that join them. Expected texts are written out by hand from the rules.

#include "vorn/teorico/archivio.h"
#include "vorn/teorico/descrizioni.h"

#include <QLocale>

#include <gtest/gtest.h>

using namespace vorn::teorico;

namespace {

// Checks the one-line description texts from the smallest part upwards: classic layer tables, SEA
// leaves, the SEA cavity, then the family texts that componiDescrizione joins from them. Counts
// and depths enter as typed texts, so a builder can fail, and for classic tables the error carries
// the text at fault. The words for thickness and air are passed in by the caller; the part tests
// use these two constants, while the family test supplies them through a message table. The last
// tests cover the family lookup and the limit on name length.
const QString S = QStringLiteral("Spessore");
const QString A = QStringLiteral("Aria");

// The expected texts carry a decimal comma, as in "12,5", so the Italian locale is set for these
// tests and the C locale is put back afterwards for the rest of the process.
class Descrizioni : public ::testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

// The count is a text, as typed, and the thickness a number in mm; that is how a case can hold a
// count such as "2,5" or "due".
RigaClassica riga(const char* m, const char* n, double s) {
    return {QString::fromUtf8(m), QString::fromUtf8(n), s};
}

// The row count is given apart from the rows and may be smaller than their number; rows beyond it
// are ignored.
TabellaClassica tab(const char* righe, std::vector<RigaClassica> voci) {
    return {QString::fromUtf8(righe), std::move(voci)};
}

} // namespace

TEST_F(Descrizioni, ClassicTablesGroupConsecutiveEqualLayers) {
    // Rows merge when they are adjacent and agree in both material and thickness, and their counts
    // add up: 1 + 2 gives "3 x A". A total of 1 is written without a factor. The count "2,5"
    // becomes 2, as a tie goes to the even number.
    const struct {
        const char* caso;
        TabellaClassica t;
        const char* atteso;
    } casi[] = {
        {"one row", tab("1", {riga("A", "1", 120)}), "A (Spessore. 120 mm)"},
        {"A, A, B", tab("3", {riga("A", "1", 12.5), riga("A", "1", 12.5), riga("B", "1", 50)}),
         "2 x A (Spessore. 12,5 mm); B (Spessore. 50 mm)"},
        {"counts 1 + 2", tab("2", {riga("A", "1", 10), riga("A", "2", 10)}), "3 x A (Spessore. 10 mm)"},
        {"A, B, A not merged", tab("3", {riga("A", "1", 1), riga("B", "1", 2), riga("A", "1", 1)}),
         "A (Spessore. 1 mm); B (Spessore. 2 mm); A (Spessore. 1 mm)"},
        {"A, B, B", tab("3", {riga("A", "1", 1), riga("B", "1", 2), riga("B", "1", 2)}),
         "A (Spessore. 1 mm); 2 x B (Spessore. 2 mm)"},
        {"one row of two sheets", tab("1", {riga("A", "2 ", 15)}), "2 x A (Spessore. 15 mm)"},
        {"rows past the count ignored", tab("1", {riga("A", "1", 1), riga("B", "1", 2)}),
         "A (Spessore. 1 mm)"},
        {"empty table", tab("0", {riga("A", "1", 1)}), ""},
        {"count with decimals rounds half to even", tab("1", {riga("A", "2,5", 1)}),
         "2 x A (Spessore. 1 mm)"},
        {"same material, other thickness", tab("2", {riga("A", "1", 1), riga("A", "1", 2)}),
         "A (Spessore. 1 mm); A (Spessore. 2 mm)"},
    };
    for (const auto& c : casi) {
        const auto r = descrizioneClassica(c.t, S);
        // Fatal, because the next line dereferences the result; the case name is streamed so that
        // a failure tells which row of the table it came from.
        ASSERT_TRUE(r) << c.caso;
        EXPECT_EQ(r->toStdString(), c.atteso) << c.caso;
    }
}

TEST_F(Descrizioni, UnreadableCountsStopTheText) {
    // In the last case each count is fine by itself, but the group adds up to 200 + 100 = 300,
    // above the limit of 255, so the error names the sum and not a typed text.
    const struct {
        const char* caso;
        TabellaClassica t;
        const char* testo;
    } casi[] = {
        {"row count no number", tab("x", {}), "x"},
        {"count no number", tab("1", {riga("A", "due", 1)}), "due"},
        {"negative count", tab("1", {riga("A", "-1", 1)}), "-1"},
        {"group above 255", tab("2", {riga("A", "200", 1), riga("A", "100", 1)}), "300"},
    };
    for (const auto& c : casi) {
        const auto r = descrizioneClassica(c.t, S);
        ASSERT_FALSE(r) << c.caso;
        EXPECT_EQ(r.error().testo.toStdString(), c.testo) << c.caso;
    }
}

TEST_F(Descrizioni, DampingPositionsOfAnSeaLeaf) {
    // Each layer k takes three positions: the damping layer before it (2k), the layer itself, and
    // the damping layer after it (2k + 1). So position 6 gives 4 and position 8 gives 5. Positions
    // 1, 4 and 7 are the layers themselves and give 0, the same answer as position 0, so the value
    // alone does not tell them apart.
    const int atteso[] = {0, 0, 1, 2, 0, 3, 4, 0, 5};
    for (int p = 0; p < 9; ++p)
        EXPECT_EQ(MapCheckSmorzanteSea(p), atteso[p]) << p;
    // Positions outside 0 to 8 give 0 too, with no error.
    for (int p : {-1, 9, 100})
        EXPECT_EQ(MapCheckSmorzanteSea(p), 0) << p;
}

TEST_F(Descrizioni, SeaLeavesListTickedDampingLayersInPlace) {
    // Fills all three layers and six damping layers whatever the count says, so the tests show
    // that the count and the ticks decide what is listed. Damping layer k is k + 1 mm thick, which
    // makes each one recognisable in the text.
    auto foglia = [](const char* strati) {
        FogliaSEATesti f;
        f.strati = QString::fromUtf8(strati);
        f.materiale = {QStringLiteral("L0"), QStringLiteral("L1"), QStringLiteral("L2")};
        f.spessore = {12.5, 12.5, 15};
        for (std::size_t k = 0; k < 6; ++k) {
            f.materialeSmorzante[k] = QStringLiteral("D%1").arg(k);
            f.spessoreSmorzante[k] = static_cast<double>(k + 1);
        }
        return f;
    };
    // value() throws on a failed result, so an unexpected error fails the test instead of
    // comparing an empty text.
    auto testo = [](const FogliaSEATesti& f) { return descrizioneFogliaSEA(f, S).value().toStdString(); };

    auto sola = foglia("1");
    EXPECT_EQ(testo(sola), "L0 (Spessore 12,5 mm)");
    sola.smorzante[0] = sola.smorzante[1] = true;
    EXPECT_EQ(testo(sola), "D0 1 mm; L0 (Spessore 12,5 mm); D1 2 mm");
    // A tick beyond the layers in use is not read.
    auto una = foglia("1");
    // Index 2 is the damping layer in front of the second layer, which a leaf of one layer does
    // not have.
    una.smorzante[2] = true;
    EXPECT_EQ(testo(una), "L0 (Spessore 12,5 mm)");

    // Two equal layers with nothing between them are one group.
    auto due = foglia("2");
    // The first two layers already share 12.5 mm, so giving them the same name is enough to make
    // them equal.
    due.materiale[1] = QStringLiteral("L0");
    EXPECT_EQ(testo(due), "2 x L0 (Spessore 12,5 mm)");
    due.smorzante[1] = true; // between them
    EXPECT_EQ(testo(due), "L0 (Spessore 12,5 mm); D1 2 mm; L0 (Spessore 12,5 mm)");

    // Three layers, every damping layer: the walk order of the positions.
    auto tre = foglia("3");
    // Between two layers lie two damping positions, the one after the first layer and the one
    // before the next, hence D1 and D2 in a row.
    tre.smorzante.fill(true);
    EXPECT_EQ(testo(tre), "D0 1 mm; L0 (Spessore 12,5 mm); D1 2 mm; D2 3 mm; L1 (Spessore 12,5 mm); D3 4 mm; "
                          "D4 5 mm; L2 (Spessore 15 mm); D5 6 mm");
    EXPECT_FALSE(descrizioneFogliaSEA(foglia("uno"), S));
}

TEST_F(Descrizioni, SeaCavityAirGapAndRows) {
    auto cavita = [](int tipo, const char* profondita) {
        IntercapedineSEATesti c;
        c.tipo = tipo;
        c.profondita = QString::fromUtf8(profondita);
        // Each row holds its thickness twice: the text is what gets printed, the number is what
        // the air gap is worked out from.
        c.fibra[0] = {true, QStringLiteral("Lana"), QStringLiteral("40"), 40};
        c.fibra[1] = {true, QStringLiteral("Lana2"), QStringLiteral("20"), 20};
        c.fibra[2] = {true, QStringLiteral("Lana3"), QStringLiteral("10"), 10};
        c.massa[0] = {true, QStringLiteral("Lastra"), QStringLiteral("12,5"), 12.5};
        c.massa[1] = {true, QStringLiteral("Lastra2"), QStringLiteral("15"), 15};
        c.smorzante[0] = {false, QStringLiteral("Smorz"), QStringLiteral("3"), 3};
        c.smorzante[1] = {false, QStringLiteral("Smorz2"), QStringLiteral("2"), 2};
        // The rows the window shows for each kind.
        const int fibre = tipo == 3 ? 1 : tipo >= 6 ? 3 : tipo >= 4 ? 2 : tipo >= 1 ? 1 : 0;
        // Kind 3 breaks the progression: it has two mass rows around one fibrous row, while kind 4
        // has one mass row and two fibrous ones.
        const int masse = tipo == 3 || tipo >= 5 ? 2 : tipo >= 2 ? 1 : 0;
        for (int r = 0; r < 3; ++r)
            c.fibra[static_cast<std::size_t>(r)].visibile = r < fibre;
        for (int r = 0; r < 2; ++r)
            c.massa[static_cast<std::size_t>(r)].visibile = r < masse;
        return c;
    };
    auto testo = [](const IntercapedineSEATesti& c, bool testa) {
        return descrizioneIntercapedineSEA(c, testa, S, A).value().toStdString();
    };
    // Kind 0 gives just the depth, with one decimal, and the lining flag makes no difference.
    EXPECT_EQ(testo(cavita(0, "30"), false), " -- Spessore (Spessore 30,0 mm); ");
    EXPECT_EQ(testo(cavita(0, "30"), true), " -- Spessore (Spessore 30,0 mm); ");
    EXPECT_FALSE(descrizioneIntercapedineSEA(cavita(0, "trenta"), false, S, A));
    // Kind -1 has no rows, so the whole depth is air.
    EXPECT_EQ(testo(cavita(-1, "50"), false), " -- Spessore: Aria (Spessore. 50,0 mm); ");
    // The gap is what the rows leave of the depth, 50 - 40 = 10, and is printed with one decimal,
    // unlike the row's own text "40".
    EXPECT_EQ(testo(cavita(1, "50"), false),
              " -- Spessore: Lana (Spessore. 40 mm); Aria (Spessore. 10,0 mm); ");
    // Linings put the air gap first.
    EXPECT_EQ(testo(cavita(1, "50"), true),
              " -- Spessore: Aria (Spessore. 10,0 mm); Lana (Spessore. 40 mm); ");
    // Rows that fill the depth leave no gap.
    EXPECT_EQ(testo(cavita(1, "40"), false), " -- Spessore: Lana (Spessore. 40 mm); ");
    // With an empty depth there is no gap to work out; the rows are still listed and the text does
    // not fail, unlike the unreadable depth of kind 0 above.
    EXPECT_EQ(testo(cavita(1, ""), false), " -- Spessore: Lana (Spessore. 40 mm); ");
    // Damping rows are hidden unless a test shows them. Once shown, they take their share of the
    // depth: 60 - 40 - 12.5 - 3 = 4.5.
    auto k2 = cavita(2, "60");
    k2.smorzante[0].visibile = true;
    EXPECT_EQ(testo(k2, false), " -- Spessore: Lana (Spessore. 40 mm); Lastra (Spessore. 12,5 mm); "
                                "Smorz (Spessore. 3 mm); Aria (Spessore. 4,5 mm); ");
    // The gap of a lining counts the shown rows with a thickness only.
    auto k2t = cavita(2, "60");
    // Clears the text but leaves the number at 12.5. The row is still listed, with a blank
    // thickness, and no longer counts in the gap: 60 - 40 = 20.
    k2t.massa[0].spessoreTesto.clear();
    EXPECT_EQ(testo(k2t, true), " -- Spessore: Aria (Spessore. 20,0 mm); Lana (Spessore. 40 mm); "
                                "Lastra (Spessore.  mm); ");
    // With kind 3 the gap stays last even for a lining: 100 - 12.5 - 40 - 15 = 32.5.
    EXPECT_EQ(testo(cavita(3, "100"), true),
              " -- Spessore: Lastra (Spessore. 12,5 mm); Lana (Spessore. 40 mm); Lastra2 (Spessore. 15 mm); "
              "Aria (Spessore. 32,5 mm); ");
    // Fibrous and mass rows alternate, and the gap is 200 - 40 - 12.5 - 20 - 15 - 10 = 102.5.
    EXPECT_EQ(testo(cavita(6, "200"), false),
              " -- Spessore: Lana (Spessore. 40 mm); Lastra (Spessore. 12,5 mm); Lana2 (Spessore. 20 mm); "
              "Lastra2 (Spessore. 15 mm); Lana3 (Spessore. 10 mm); Aria (Spessore. 102,5 mm); ");
}

TEST_F(Descrizioni, FamiliesJoinTheirTexts) {
    vorn::rules::MessageTable M(
        [] {
            QStringList rows;
            for (int n = 1; n <= 445; ++n)
                rows << QString();
            // Messages are numbered from 1 and the list from 0, hence n - 1. Numbers not set stay
            // empty, so a text built from an unexpected message would show a hole.
            auto set = [&rows](int n, const char* t) { rows[n - 1] = QString::fromUtf8(t); };
            set(55, "Parete composta");
            set(111, "Controparete");
            set(115, "Controsoffitto");
            set(217, "Spessore");
            set(219, "Intercapedine");
            set(220, "Aria");
            set(223, "Parete");
            set(225, "Materiale fibroso / poroso");
            set(226, "Solaio");
            set(228, "Parete base");
            set(229, "Solaio base");
            return rows;
        }(),
        445);
    IngressoDescrizione in;
    in.parete1 = tab("1", {riga("A", "1", 100)});
    in.parete2 = tab("1", {riga("B", "1", 50)});
    in.intercapedine = tab("1", {riga("F", "1", 40)});
    // Captures the input by reference, so what one block below sets stays in force for the later
    // ones.
    auto testo = [&](const char* tipo, int opzione = -1) {
        in.TipoCalcoloElemento = QString::fromUtf8(tipo);
        in.opzioneIntercapedine = opzione;
        return componiDescrizione(in, M).value().toStdString();
    };
    EXPECT_EQ(testo("SINGOLA"), "A (Spessore. 100 mm)");
    // Option -1 adds no cavity text, but both separators stay, with two spaces between them.
    EXPECT_EQ(testo("DOPPIA", -1), "PARETE 1: A (Spessore. 100 mm) --  -- PARETE 2: B (Spessore. 50 mm)");
    EXPECT_EQ(testo("SHARP", 0), "PARETE 1: A (Spessore. 100 mm) -- Aria; -- PARETE 2: B (Spessore. 50 mm)");
    EXPECT_EQ(
        testo("DOPPIA", 1),
        "PARETE 1: A (Spessore. 100 mm) -- Materiale fibroso / poroso; -- PARETE 2: B (Spessore. 50 mm)");
    EXPECT_EQ(testo("DOPPIA", 2), "PARETE 1: A (Spessore. 100 mm) -- INTERCAPEDINE: F (Spessore. 40 mm) -- "
                                  "PARETE 2: B (Spessore. 50 mm)");

    in.resilienti = tab("2", {riga("R1", "1", 5), riga("R2", "2", 10)});
    EXPECT_EQ(
        testo("CALPESTIO"),
        "SOLAIO BASE: A (Spessore. 100 mm) Mat. resiliente: R1 X 1, R2 X 2; MASSETTO: B (Spessore. 50 mm)");
    // A resilient row of zero thickness is dropped together with its separator. The comma after R1
    // remains, as R1 is not the last row of the table.
    in.resilienti.voci[1].spessore = 0; // the last row without thickness
    EXPECT_EQ(testo("CALPESTIO"),
              "SOLAIO BASE: A (Spessore. 100 mm) Mat. resiliente: R1 X 1, MASSETTO: B (Spessore. 50 mm)");
    in.resilienti.voci[0].spessore = 0;
    EXPECT_EQ(testo("CALPESTIO"),
              "SOLAIO BASE: A (Spessore. 100 mm) Mat. resiliente: MASSETTO: B (Spessore. 50 mm)");

    // The SEA families read the leaves, not the classic tables, so parete1 and parete2 may keep
    // their earlier values.
    in.sea1.strati = in.sea2.strati = QStringLiteral("1");
    in.sea1.materiale[0] = QStringLiteral("S1");
    in.sea1.spessore[0] = 100;
    in.sea2.materiale[0] = QStringLiteral("S2");
    in.sea2.spessore[0] = 12.5;
    in.intercapedineSEA.tipo = 0;
    in.intercapedineSEA.profondita = QStringLiteral("30");
    EXPECT_EQ(testo("SEA SINGOLO"), "S1 (Spessore 100 mm)");
    EXPECT_EQ(testo("SEA"), "PARETE 1: S1 (Spessore 100 mm) -- Spessore (Spessore 30,0 mm);  -- PARETE 2: S2 "
                            "(Spessore 12,5 mm)");
    in.nomeBase = QStringLiteral("Muro");
    // The lining is read from the second leaf and the base element appears by name alone. No
    // separator stands between that name and the next label.
    EXPECT_EQ(testo("CONTROPLACCAGGIO"),
              "Parete base: MuroControparete: S2 (Spessore 12,5 mm) -- Spessore (Spessore 30,0 mm); ");
    EXPECT_EQ(testo("CONTROSOFFITTO"),
              "Solaio base: MuroControsoffitto: S2 (Spessore 12,5 mm) -- Spessore (Spessore 30,0 mm); ");
}

TEST(Famiglie, TablesDefaultNamesAndLists) {
    const struct {
        const char* tipo;
        Tabella tabella;
        // The number of the message used as the default name, from the same numbering as the table
        // above: 223 is "Parete" and 226 "Solaio".
        int messaggio;
        bool elenchi, facciata, rivestimento;
    } casi[] = {
        {"SINGOLA", Tabella::PotereFonoisolante, 223, true, false, false},
        {"SEA SINGOLO", Tabella::PotereFonoisolante, 223, true, false, false},
        {"SEA", Tabella::PotereFonoisolante, 223, true, false, false},
        {"DOPPIA", Tabella::PotereFonoisolante, 223, true, false, false},
        {"SHARP", Tabella::PotereFonoisolante, 223, true, false, false},
        {"CALPESTIO", Tabella::LivelloCalpestio, 226, false, false, false},
        {"FACCIATA", Tabella::PotereFonoisolante, 223, true, true, false},
        {"CONTROPLACCAGGIO", Tabella::DRw, 111, false, false, true},
        {"CONTROSOFFITTO", Tabella::DRw, 115, false, false, true},
    };
    for (const auto& c : casi) {
        const auto f = famigliaDi(QString::fromUtf8(c.tipo));
        ASSERT_TRUE(f) << c.tipo;
        EXPECT_EQ(f->tabella, c.tabella) << c.tipo;
        EXPECT_EQ(f->messaggioNome, c.messaggio) << c.tipo;
        EXPECT_EQ(f->inElenchi, c.elenchi) << c.tipo;
        EXPECT_EQ(f->facciata, c.facciata) << c.tipo;
        EXPECT_EQ(f->rivestimento, c.rivestimento) << c.tipo;
    }
    // Codes must match exactly: lower case, empty and unknown ones give no family.
    for (const char* t : {"", "singola", "ALTRO"})
        EXPECT_FALSE(famigliaDi(QString::fromUtf8(t))) << t;
}

TEST(Famiglie, NameLimits) {
    const QString n255(255, u'a');
    // The change of letter after 250 characters shows where the cut falls: a name over 255 is cut
    // to 250, not to 255, and with the dots it has 250 + 3 = 253.
    const QString n256 = QString(250, u'b') + QString(6, u'c');
    EXPECT_EQ(limitaNome(n255, false), n255);
    EXPECT_EQ(limitaNome(n255, true), n255);
    EXPECT_EQ(limitaNome(n256, false), QString(250, u'b'));
    EXPECT_EQ(limitaNome(n256, true), QString(250, u'b') + QStringLiteral("..."));
    EXPECT_EQ(limitaNome(n256, true).size(), 253);
    EXPECT_EQ(limitaNome(QStringLiteral("Muro"), false), "Muro");
}
