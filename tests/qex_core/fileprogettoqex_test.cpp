/*
 * Checks the writer and the reader of the project file, a flat list of text lines: the type key
 * and its tag, "GEOM" with ten values, one line on affiancati for tags 0 and 1, the key blocks
 * that go with the tag, then "INFOPROGETTO" with four texts. The tests build a project, turn it
 * into lines with ScriviProgettoQex, often damage one line, and read the list back with
 * LeggiProgettoQex in a chosen locale. A line gets its meaning from its position, so the fixed
 * indexes used here hold only as long as the layout does. Errors count lines from 1, the vectors
 * from 0.
 */
#include "platform/runtime/text.h"
#include "qex/core/fileprogettoqex.h"

#include <gtest/gtest.h>

namespace {

using qex::ErroreProgetto;
using runtime::NumberLocale;

// Fills a project of the given tag with values the reader accepts, so a test can change one line
// and know that this line causes the refusal. The counter n runs on across the blocks, so a value
// stored under the wrong key shows up in a comparison.
qex::ProgettoQex esempio(int tag) {
    auto p = qex::ProgettoVuoto(tag);
    // Gives 1, 2.5, 4 and so on up to 14.5. They are all above zero because the first entries are
    // sizes, where zero and negative numbers are refused.
    for (std::size_t i = 0; i < 10; ++i)
        p.geometria[i] = 1.5f * static_cast<float>(i) + 1.0f;
    int n = 0;
    // Values distinct per field, each within what its box takes.
    for (auto& b : p.blocchi)
        for (auto& v : b.valori) {
            // Every fifth value is left empty, so empty fields make the round trip too. n goes up
            // on this line and k uses the new n: the very first value, unless TDR or a correction,
            // has n = 1 and becomes "31.5".
            const bool vuoto = n++ % 5 == 4;
            // The longest project, tag 1 with 84 values, sets the upper end: its last value is 30
            // + 84, written "114.5". TDR stays between 1.5 and 19.5, and C and Ctr go no lower
            // than -19.5.
            const int k = b.chiave == "TDR"                      ? n % 19 + 1
                          : b.chiave == "C" || b.chiave == "Ctr" ? -(n % 20)
                                                                 : 30 + n;
            v = vuoto ? "" : std::to_string(k) + ".5";
        }
    p.affiancati = false;
    // Projects without a POND line read back as 0, so the other tags need 0 here for the
    // comparison to hold.
    p.pond = (tag == 4 || tag == -4) ? 2 : 0;
    p.info = {"All. 3", "Traffico stradale", "Camera da letto", "Soggiorno"};
    return p;
}

// The whole file of a single-number project between rooms, written by hand.
TEST(QexProgetto, GoldenFileOfTag0) {
    auto p = qex::ProgettoVuoto(0);
    // Zero and positive numbers are written with a space on both sides, negative ones with the
    // sign in place of the first space: 4.5 gives " 4.5 " and -0.5 gives "-0.5 ". Block values get
    // no such padding.
    p.geometria = {4.5f, 3, 2.7f, 4, 3.2f, 2.7f, 0, -0.5f, 8.64f, 34.56f};
    p.affiancati = true;
    // The decimal comma leaves the writer as a point, "52.5". The empty RUMOREFONDO value further
    // down still takes a line of its own; without it the lines after it would move up.
    p.blocchi[0].valori = {"52,5"};
    p.blocchi[1].valori = {"0.6"};
    p.blocchi[2].valori = {"85"};
    p.blocchi[3].valori = {""};
    p.info = {"A1", "Musica", "Camera", "Sala prove"};
    const std::vector<std::string> attese{
        "TIPO_CALCOLO", "0",      "GEOM",      " 4.5 ",  " 3 ",         " 2.7 ",   " 4 ",          " 3.2 ",
        " 2.7 ",        " 0 ",    "-0.5 ",     " 8.64 ", " 34.56 ",     "AFFIANC", "RW",           "52.5",
        "TDR",          "0.6",    "LPA",       "85",     "RUMOREFONDO", "",        "INFOPROGETTO", "A1",
        "Musica",       "Camera", "Sala prove"};
    EXPECT_EQ(qex::ScriviProgettoQex(p), attese);
}

TEST(QexProgetto, KeyBlocksPerTag) {
    struct Caso {
        int tag;
        std::vector<std::pair<std::string, int>> blocchi;
        std::size_t righe; // whole file
    };
    // Each sum is 3 lines for type, tag and GEOM, 10 of geometry, 1 more for tags 0 and 1, the
    // blocks, and 5 for the texts. A block takes its key line plus its values: for tag 4 that is
    // 19 + 19 + 2 + 2 + 19 = 61, so 79 lines in the whole file.
    const std::vector<Caso> casi{
        {0, {{"RW", 1}, {"TDR", 1}, {"LPA", 1}, {"RUMOREFONDO", 1}}, 3 + 10 + 1 + 8 + 5},
        {1, {{"RI", 21}, {"TDR", 21}, {"LP", 21}, {"RUMOREFONDO", 21}}, 3 + 10 + 1 + 88 + 5},
        {2,
         {{"D2mntw", 1}, {"C", 1}, {"Ctr", 1}, {"TDR", 1}, {"LPA", 1}, {"RUMOREFONDO", 1}},
         3 + 10 + 12 + 5},
        {-3, {{"RI", 21}, {"TDR", 21}, {"LP", 21}, {"RUMOREFONDO", 21}}, 3 + 10 + 88 + 5},
        {4, {{"RI", 18}, {"TDR", 18}, {"LPA", 1}, {"POND", 1}, {"RUMOREFONDO", 18}}, 3 + 10 + 61 + 5},
    };
    for (const auto& c : casi) {
        const auto righe = qex::ScriviProgettoQex(esempio(c.tag));
        EXPECT_EQ(righe.size(), c.righe) << c.tag;
        // Each key stands where the counts before it put it.
        std::size_t pos = 13 + ((c.tag == 0 || c.tag == 1) ? 1 : 0);
        // pos starts at 13, just after the geometry, or at 14 where the line on affiancati comes
        // between. That line is counted although esempio sets affiancati to false, so it is
        // written for both states.
        for (const auto& [chiave, n] : c.blocchi) {
            ASSERT_LT(pos, righe.size());
            EXPECT_EQ(righe[pos], chiave) << c.tag;
            pos += 1 + static_cast<std::size_t>(n);
        }
        EXPECT_EQ(righe[pos], "INFOPROGETTO");
    }
}

TEST(QexProgetto, EveryTagReadsBackWhatWasWritten) {
    for (int tag : {0, 1, 2, -2, 3, -3, 4, -4}) {
        const auto p = esempio(tag);
        auto letto = qex::LeggiProgettoQex(qex::ScriviProgettoQex(p), NumberLocale::file());
        ASSERT_TRUE(letto) << tag << ": " << letto.error().descrizione;
        EXPECT_EQ(letto->tag, tag);
        EXPECT_EQ(letto->geometria, p.geometria);
        // With the other tags the file has no line for affiancati: the false set by esempio is not
        // stored, and the reader gives true.
        EXPECT_EQ(letto->affiancati, (tag == 0 || tag == 1) ? false : true);
        EXPECT_EQ(letto->pond, p.pond);
        EXPECT_TRUE(letto->conFondo);
        EXPECT_EQ(letto->info, p.info);
        // The sizes have to agree before the loop, which indexes both lists with the same i.
        ASSERT_EQ(letto->blocchi.size(), p.blocchi.size());
        for (std::size_t i = 0; i < p.blocchi.size(); ++i) {
            EXPECT_EQ(letto->blocchi[i].chiave, p.blocchi[i].chiave);
            EXPECT_EQ(letto->blocchi[i].valori, p.blocchi[i].valori) << tag << " " << p.blocchi[i].chiave;
        }
    }
}

TEST(QexProgetto, ValuesComeBackInTheUsersLocale) {
    auto p = qex::ProgettoVuoto(0);
    // Both decimal signs are taken in and both values come out with the Italian comma. The zeros
    // after the comma are dropped, so the text that comes back can differ from the one typed.
    p.blocchi[0].valori = {"45,00"};
    p.blocchi[1].valori = {"0.55"};
    auto letto = qex::LeggiProgettoQex(qex::ScriviProgettoQex(p), NumberLocale::italian());
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->blocchi[0].valori[0], "45");
    EXPECT_EQ(letto->blocchi[1].valori[0], "0,55");
}

// Older files mark an empty field with a value of its own; each comes back
// empty, and only in the fields it belongs to.
TEST(QexProgetto, SentinelValuesComeBackAsEmptyFields) {
    auto p = qex::ProgettoVuoto(2); // D2mntw, C, Ctr, TDR, LPA, RUMOREFONDO
    p.blocchi[0].valori = {"1000"};
    p.blocchi[1].valori = {"-1000"};
    p.blocchi[2].valori = {"-1000"};
    p.blocchi[3].valori = {"-1"};
    p.blocchi[4].valori = {"1000"};
    p.blocchi[5].valori = {"1000"};
    auto letto = qex::LeggiProgettoQex(qex::ScriviProgettoQex(p), NumberLocale::italian());
    ASSERT_TRUE(letto);
    for (const auto& b : letto->blocchi)
        EXPECT_EQ(b.valori[0], "") << b.chiave;

    // A sentinel of another field is a value like any other: one its box does
    // not take is refused, naming the field.
    p.blocchi[0].valori = {"-1"};
    p.blocchi[1].valori = {"1000"};
    p.blocchi[2].valori = {"-1"};
    p.blocchi[3].valori = {"1000"};
    p.blocchi[4].valori = {"-1000"};
    p.blocchi[5].valori = {"-1"};
    // Several fields are out of range at once, C and TDR with 1000 among them. The error names
    // D2mntw, the first in file order.
    letto = qex::LeggiProgettoQex(qex::ScriviProgettoQex(p), NumberLocale::italian());
    ASSERT_FALSE(letto);
    EXPECT_EQ(letto.error().motivo, qex::kMotivoGrandezza);
    EXPECT_EQ(letto.error().valori.at(0), "D2mntw");
    p.blocchi[0].valori = {"60"};
    // -1 stands for an empty TDR but is an ordinary correction for C, and for Ctr, which still
    // holds the -1 given above.
    p.blocchi[1].valori = {"-1"};
    p.blocchi[3].valori = {"1.5"};
    p.blocchi[4].valori = {"85"};
    p.blocchi[5].valori = {"30"};
    letto = qex::LeggiProgettoQex(qex::ScriviProgettoQex(p), NumberLocale::italian());
    ASSERT_TRUE(letto);
    EXPECT_EQ(letto->blocchi[1].valori[0], "-1");
    EXPECT_EQ(letto->blocchi[2].valori[0], "-1");

    // Band blocks: each band on its own.
    auto q = qex::ProgettoVuoto(1); // RI, TDR, LP, RUMOREFONDO
    for (auto& b : q.blocchi)
        for (auto& v : b.valori)
            v = b.chiave == "TDR" ? "1.5" : "40";
    // A mark empties its own band and no other: index 3 comes back empty while index 4 keeps its
    // 40. The last band (index 20) and the first (index 0) are tried in other blocks.
    q.blocchi[0].valori[3] = "1000";
    q.blocchi[1].valori[20] = "-1";
    q.blocchi[3].valori[0] = "1000";
    auto l1 = qex::LeggiProgettoQex(qex::ScriviProgettoQex(q), NumberLocale::file());
    ASSERT_TRUE(l1);
    EXPECT_EQ(l1->blocchi[0].valori[3], "");
    EXPECT_EQ(l1->blocchi[0].valori[4], "40");
    EXPECT_EQ(l1->blocchi[1].valori[20], "");
    EXPECT_EQ(l1->blocchi[3].valori[0], "");
    EXPECT_EQ(l1->blocchi[2].valori[0], "40");
}

TEST(QexProgetto, FileEndingBeforeTheBackgroundOpensWithoutIt) {
    auto righe = qex::ScriviProgettoQex(esempio(0));
    // 13 lines to the end of the geometry, 1 for affiancati, then key and value of RW, TDR and LPA
    // make 20. A cut exactly here is accepted, while one inside a block or after the background is
    // refused, as the next test shows.
    righe.resize(20); // up to the "LPA" value
    auto letto = qex::LeggiProgettoQex(righe, NumberLocale::file());
    ASSERT_TRUE(letto);
    EXPECT_FALSE(letto->conFondo);
    EXPECT_EQ(letto->blocchi.size(), 3u);
    EXPECT_EQ(letto->info, (std::array<std::string, 4>{}));
}

TEST(QexProgetto, DamagedFilesAreRefusedWithTheLine) {
    const auto buone = qex::ScriviProgettoQex(esempio(2));
    struct Caso {
        const char* nome;
        std::function<void(std::vector<std::string>&)> guasto;
        ErroreProgetto::Tipo tipo;
        int riga;
    };
    const std::vector<Caso> casi{
        {"empty", [](auto& r) { r.clear(); }, ErroreProgetto::Tipo::Formato, 1},
        {"geom in small letters", [](auto& r) { r[2] = "geom"; }, ErroreProgetto::Tipo::Formato, 3},
        {"no such type", [](auto& r) { r[1] = "7"; }, ErroreProgetto::Tipo::Formato, 2},
        {"type -1", [](auto& r) { r[1] = "-1"; }, ErroreProgetto::Tipo::Formato, 2},
        {"type not a number", [](auto& r) { r[1] = "due"; }, ErroreProgetto::Tipo::Formato, 2},
        {"type beyond any integer", [](auto& r) { r[1] = "077777777777777777777777777771"; },
         ErroreProgetto::Tipo::Formato, 2},
        {"geometry text", [](auto& r) { r[5] = "tre"; }, ErroreProgetto::Tipo::Valore, 6},
        {"value text", [](auto& r) { r[14] = "x"; }, ErroreProgetto::Tipo::Valore, 15},
        {"key out of place", [](auto& r) { std::swap(r[13], r[15]); }, ErroreProgetto::Tipo::Formato, 14},
        {"ends inside a block", [](auto& r) { r.resize(14); }, ErroreProgetto::Tipo::Valore, 15},
        {"ends after the background", [](auto& r) { r.resize(25); }, ErroreProgetto::Tipo::Formato, 26},
        {"no project texts key", [](auto& r) { r[25] = "INFO"; }, ErroreProgetto::Tipo::Formato, 26},
    };
    for (const auto& c : casi) {
        // Each case damages a fresh copy, so the faults do not add up.
        auto righe = buone;
        c.guasto(righe);
        auto letto = qex::LeggiProgettoQex(righe, NumberLocale::file());
        ASSERT_FALSE(letto) << c.nome;
        EXPECT_EQ(letto.error().tipo, c.tipo) << c.nome;
        EXPECT_EQ(letto.error().riga, c.riga) << c.nome;
        EXPECT_FALSE(letto.error().descrizione.empty());
    }
}

TEST(QexProgetto, BuildingSizesOutsideAPhysicalRangeAreRefusedWithTheLine) {
    // Lines 4 to 13 hold the geometry: rooms' sizes first, then offsets (rooms)
    // or positions (facade).
    struct Caso {
        int tag;
        std::size_t riga; // 0-based line changed
        const char* valore;
        int motivo; // 0: accepted
    };
    // With tag 0, indexes 3 and 5 are sizes, which must be above zero, and index 9 is an offset,
    // where -3 passes and -1500 does not. With tag 2 the positions begin earlier, so index 6 takes
    // -1. For sizes 1000 is still accepted and 1000.5 is not.
    for (const Caso& c :
         {Caso{0, 3, "-4", qex::kMotivoMisura}, Caso{1, 8, "1e38", qex::kMotivoMisura},
          Caso{0, 5, "0", qex::kMotivoMisura}, Caso{0, 9, "-1500", qex::kMotivoScostamento},
          Caso{2, 4, "1000.5", qex::kMotivoMisura}, Caso{-4, 7, "3e9", qex::kMotivoScostamento},
          Caso{0, 9, "-3", 0}, Caso{2, 6, "-1", 0}, Caso{4, 3, "0.1", 0}, Caso{0, 3, "1000", 0}}) {
        auto righe = qex::ScriviProgettoQex(esempio(c.tag));
        righe[c.riga] = c.valore;
        auto letto = qex::LeggiProgettoQex(righe, NumberLocale::file());
        if (c.motivo == 0) {
            EXPECT_TRUE(letto) << c.tag << " " << c.valore;
            continue;
        }
        ASSERT_FALSE(letto) << c.tag << " " << c.valore;
        EXPECT_EQ(letto.error().tipo, ErroreProgetto::Tipo::Valore);
        EXPECT_EQ(letto.error().riga, static_cast<int>(c.riga) + 1) << c.valore;
        EXPECT_EQ(letto.error().motivo, c.motivo) << c.valore;
        // These refusals carry one text, against the three that come with kMotivoGrandezza.
        ASSERT_EQ(letto.error().valori.size(), 1u);
    }
}

// A damaged line of megabytes is quoted by a short excerpt: a message box laying
// out the whole line would freeze the program.
TEST(QexProgetto, ReasonsQuoteAShortExcerptOfALongLine) {
    // Over a million characters with a control character at the end. The line begins with digits,
    // so a reader that stopped at the first letter would take it for the number 12.
    const std::string lunga = "12" + std::string(1u << 20, 'x') + "\x01";
    const auto buone = qex::ScriviProgettoQex(esempio(2));
    for (int n : {2, 3, 6, 15}) { // type, key, geometry, block value
        auto righe = buone;
        righe[static_cast<std::size_t>(n - 1)] = lunga;
        auto letto = qex::LeggiProgettoQex(righe, NumberLocale::file());
        ASSERT_FALSE(letto) << n;
        EXPECT_EQ(letto.error().riga, n);
        EXPECT_LT(letto.error().descrizione.size(), 100u) << n;
        EXPECT_NE(letto.error().descrizione.find("12xxx"), std::string::npos) << n;
    }
}

TEST(QexProgetto, OlderFilesInTheWindowsCodePageAndLeadingSpaces) {
    // Raw bytes are used because the path under test begins before the reader: decodeText turns
    // them into UTF-8, splitLines cuts them at the line ends, and then LeggiProgettoQex takes the
    // lines. The decimal commas must be understood even with NumberLocale::file().
    std::string bytes = "TIPO_CALCOLO\r\n 2\r\nGEOM\r\n";
    for (int i = 0; i < 10; ++i)
        bytes += " 1,5 \r\n";
    bytes += "D2mntw\r\n42\r\nC\r\n\r\nCtr\r\n-3\r\nTDR\r\n0,"
             "5\r\nLPA\r\n70\r\nRUMOREFONDO\r\n25\r\nINFOPROGETTO\r\n";
    // A byte E8 followed by a space is not valid UTF-8, which shows that the text is in the code
    // page; it comes out as the two bytes C3 A8. The last of the four texts is an empty line.
    bytes += "A\r\nTraffico\r\nCamera \xe8 letto\r\n\r\n"; // è in Windows-1252
    auto letto = qex::LeggiProgettoQex(runtime::splitLines(runtime::decodeText(bytes)), NumberLocale::file());
    ASSERT_TRUE(letto) << letto.error().descrizione;
    EXPECT_EQ(letto->tag, 2);
    EXPECT_FLOAT_EQ(letto->geometria[9], 1.5f);
    EXPECT_EQ(letto->blocchi[1].valori[0], "");   // empty C stays empty
    EXPECT_EQ(letto->blocchi[2].valori[0], "-3"); // Ctr keeps its value
    EXPECT_EQ(letto->info[2], "Camera \xc3\xa8 letto");
}

TEST(QexProgetto, EmptyWeightingSelectsNone) {
    auto righe = qex::ScriviProgettoQex(esempio(4));
    // Finds the key by its text instead of counting lines; the weighting is the line right after
    // it.
    const auto pos = static_cast<std::size_t>(std::find(righe.begin(), righe.end(), "POND") - righe.begin());
    righe[pos + 1] = "";
    auto letto = qex::LeggiProgettoQex(righe, NumberLocale::file());
    ASSERT_TRUE(letto);
    // -1 stands for no choice, so an empty line is a valid answer, while a word such as the one
    // below refuses the file.
    EXPECT_EQ(letto->pond, -1);
    righe[pos + 1] = "uno";
    EXPECT_FALSE(qex::LeggiProgettoQex(righe, NumberLocale::file()));
}

} // namespace

// Every value of a block, and the rooms' area and volume, is read within the
// range its box takes, or the file is refused naming the line and the field.
TEST(QexProgetto, EveryValueOutsideItsBoxRangeIsRefusedNamingTheLine) {
    using Q = runtime::Quantity;
    struct Caso {
        int tag;
        std::string chiave; // "GEOM" for the geometry
        int indice;         // 0-based
        const char* valore;
        const char* nome; // nullptr: accepted
        Q tipo = Q::Insulation;
    };
    // A block with a single value is named by its key alone, a block of bands by key and number
    // from 1: index 4 of RI is "RI 5". The geometry is numbered the same way. Rows with nullptr
    // leave tipo at its default, which is not looked at for them.
    const std::vector<Caso> casi{
        {0, "RW", 0, "1e30", "RW", Q::Insulation},
        {0, "RW", 0, "-5", "RW", Q::Insulation},
        {0, "TDR", 0, "50", "TDR", Q::ReverberationTime},
        {0, "LPA", 0, "250", "LPA", Q::SourceLevel},
        {0, "RUMOREFONDO", 0, "141", "RUMOREFONDO", Q::BackgroundLevel},
        {2, "C", 0, "-31", "C", Q::CorrectionCCtr},
        {2, "Ctr", 0, "11", "Ctr", Q::CorrectionCCtr},
        {2, "D2mntw", 0, "905", "D2mntw", Q::Insulation},
        {1, "RI", 4, "121", "RI 5", Q::Insulation},
        {1, "LP", 20, "-1e30", "LP 21", Q::SourceLevel},
        {3, "TDR", 0, "0.05", "TDR 1", Q::ReverberationTime},
        {0, "GEOM", 8, "-1e30", "GEOM 9", Q::SeparatingArea},
        {1, "GEOM", 9, "1e9", "GEOM 10", Q::ReceivingVolume},
        // The ends of each range, and what stands for an empty field.
        {0, "RW", 0, "120", nullptr},
        {0, "TDR", 0, "0.1", nullptr},
        {2, "C", 0, "10", nullptr},
        {1, "RI", 0, "0", nullptr},
        {0, "GEOM", 8, "1000", nullptr},
        {0, "GEOM", 9, "0", nullptr},
    };
    for (const Caso& c : casi) {
        // An empty project is enough: its blank fields are accepted, so a refusal can come only
        // from the changed line.
        auto p = qex::ProgettoVuoto(c.tag);
        auto righe = qex::ScriviProgettoQex(p);
        // The line of the field: after its key, or after "GEOM".
        std::size_t riga = 0;
        for (std::size_t i = 0; i < righe.size(); ++i)
            if (righe[i] == c.chiave) {
                riga = i + 1 + static_cast<std::size_t>(c.indice);
                break;
            }
        ASSERT_GT(riga, 0u) << c.chiave;
        righe[riga] = c.valore;
        const auto letto = qex::LeggiProgettoQex(righe, NumberLocale::file());
        if (!c.nome) {
            EXPECT_TRUE(letto) << c.chiave << " " << c.valore << ": "
                               << (letto ? "" : letto.error().descrizione);
            continue;
        }
        ASSERT_FALSE(letto) << c.chiave << " " << c.valore;
        EXPECT_EQ(letto.error().riga, static_cast<int>(riga) + 1) << c.nome;
        EXPECT_EQ(letto.error().motivo, qex::kMotivoGrandezza) << c.nome;
        ASSERT_EQ(letto.error().valori.size(), 3u);
        EXPECT_EQ(letto.error().valori[0], c.nome);
        // The kind belongs to the single value, not to the key: "GEOM 9" is an area and "GEOM 10"
        // a volume.
        EXPECT_EQ(letto.error().grandezza, c.tipo) << c.nome;
    }
}
