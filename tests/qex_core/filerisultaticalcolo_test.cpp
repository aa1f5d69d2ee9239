/*
 * Checks how a results file is read and what of it goes to a window. fileAmb and fileFac build the
 * two layouts line by line, with or without the 21 bands; LeggiRisultatiCalcolo turns the lines
 * into a result or an error, and ConsegnaRisultati then decides from the file type, the presence
 * of bands and the window's tag what is handed over. As keys and values are found by position, a
 * single missing line spoils the whole read. The damaged cases start from these builders and
 * change fixed indexes, so a change to a builder moves them as well.
 */
#include "qex/core/filerisultaticalcolo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using qex::Consegna;
using qex::ErroreRisultati;

// Files as the building program lays them out, numbers in the Italian locale.
std::vector<std::string> fileAmb(bool bande, const std::string& c = " 2,5 ",
                                 const std::string& ctr = "-3,5 ") {
    // Header, type and arrangement come first without keys; after them each value follows a key
    // line.
    std::vector<std::string> r{"ZUMARO 1.0", "amb", " 1 "};
    const char* lati[] = {"LARGHEZZA", "LUNGHEZZA", "ALTEZZA"};
    const char* valori[2][3] = {{" 3,2 ", " 4,5 ", " 2,7 "}, {" 3 ", " 4 ", " 2,8 "}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 3; ++k) {
            // The room number counts from 1 and closes the key: LARGHEZZA1, LUNGHEZZA1, ALTEZZA1,
            // then the same three for room 2.
            r.push_back(std::string(lati[k]) + std::to_string(i + 1));
            r.push_back(valori[i][k]);
        }
    r.insert(r.end(), {"SCOSTAMENTO_PIANTA", " 0,5 ", "SCOSTAMENTO_LATERALE", "-0,25 ", "AREA_DIVISORIO",
                       " 12,6 ", "Rw", " 52 "});
    // The mark tells the reader what comes next: 21 bands with C and Ctr after FreqOn, the closing
    // texts after FreqOff.
    r.push_back(bande ? "FreqOn" : "FreqOff");
    if (bande) {
        for (int i = 0; i < 21; ++i) {
            r.push_back("Rwi" + std::to_string(i));
            r.push_back(" " + std::to_string(30 + i) + ",5 ");
        }
        r.insert(r.end(), {"C", c, "Ctr", ctr});
    }
    r.insert(r.end(), {"INFOPROGETTO", "All. 7", "Camera", "Soggiorno"});
    return r;
}

// No geometry and no arrangement here: the index follows the type directly, which puts the band
// mark at index 4. The last text is empty on purpose of the layout, since it still takes its line.
std::vector<std::string> fileFac(bool bande, const std::string& c = " 3,5 ") {
    std::vector<std::string> r{"ZUMARO 1.0", "fac", "D2mntw", " 41 ", bande ? "FreqOn" : "FreqOff"};
    if (bande) {
        for (int i = 0; i < 21; ++i) {
            r.push_back("D2mntwi" + std::to_string(i));
            r.push_back(" " + std::to_string(20 + i) + " ");
        }
        r.insert(r.end(), {"C", c, "Ctr", "-4 "});
    }
    r.insert(r.end(), {"INFOPROGETTO", "F1", "Ufficio", ""});
    return r;
}

TEST(QexRisultati, LineCountsOfTheWriter) {
    // 3 opening lines, 12 for two rooms, 8 from SCOSTAMENTO_PIANTA to the Rw value, the band mark
    // and 4 closing lines make 28. The bands add 21 * 2 + 4 = 46, hence 74; the other layout goes
    // from 9 to 55 by the same 46.
    EXPECT_EQ(fileAmb(false).size(), 28u);
    EXPECT_EQ(fileAmb(true).size(), 74u);
    EXPECT_EQ(fileFac(false).size(), 9u);
    EXPECT_EQ(fileFac(true).size(), 55u);
}

TEST(QexRisultati, ReadsARoomFileWithBands) {
    auto r = qex::LeggiRisultatiCalcolo(fileAmb(true));
    ASSERT_TRUE(r) << r.error().descrizione;
    EXPECT_EQ(r->tipo, "amb");
    EXPECT_EQ(r->disposizione, 1);
    EXPECT_FLOAT_EQ(r->larghezze[0], 3.2f);
    EXPECT_FLOAT_EQ(r->lunghezze[0], 4.5f);
    EXPECT_FLOAT_EQ(r->altezze[1], 2.8f);
    EXPECT_FLOAT_EQ(r->scostamentoLaterale, -0.25f);
    EXPECT_FLOAT_EQ(r->areaDivisorio, 12.6f);
    EXPECT_FLOAT_EQ(r->indice, 52.0f);
    EXPECT_TRUE(r->bande);
    EXPECT_FLOAT_EQ(r->valoriBande[0], 30.5f);
    EXPECT_FLOAT_EQ(r->valoriBande[20], 50.5f);
    EXPECT_EQ(r->C, 2);    // 2,5 rounds half to even
    EXPECT_EQ(r->Ctr, -4); // -3,5 too
    EXPECT_EQ(r->testi, (std::array<std::string, 3>{"All. 7", "Camera", "Soggiorno"}));
}

TEST(QexRisultati, AdaptationTermsRoundHalfToEven) {
    // 2,5 giving 2 rules out rounding halves away from zero, 3,5 giving 4 rules out cutting off
    // the fraction, and -1.5 giving -2 rules out rounding halves upwards. The third text also
    // shows that a decimal point is accepted.
    for (const auto& [testo, atteso] :
         std::vector<std::pair<std::string, int>>{{"2,5", 2}, {"3,5", 4}, {"-1.5", -2}, {"0,4", 0}}) {
        auto r = qex::LeggiRisultatiCalcolo(fileFac(true, testo));
        ASSERT_TRUE(r) << testo;
        EXPECT_EQ(r->C, atteso) << testo;
        EXPECT_EQ(r->Ctr, -4);
    }
    auto senza = qex::LeggiRisultatiCalcolo(fileFac(false));
    ASSERT_TRUE(senza);
    EXPECT_FALSE(senza->bande);
    // Fault mended: a file of single numbers carries no C and Ctr; they were read as 0.
    EXPECT_FALSE(senza->C.has_value());
    EXPECT_FALSE(senza->Ctr.has_value());
    EXPECT_FLOAT_EQ(senza->indice, 41.0f);
}

TEST(QexRisultati, DamagedFilesLoadNothing) {
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        ErroreRisultati::Tipo tipo;
    };
    auto corto = fileAmb(true);
    // 24 lines come before the bands, so 16 lines or 8 whole pairs of them are left and the key
    // Rwi8 is the first one missing.
    corto.resize(40);
    auto testo = fileAmb(false);
    // Index 4 is the value of LARGHEZZA1. The next case removes that same line, which puts the key
    // LUNGHEZZA1 where a number is expected.
    testo[4] = "tre metri";
    auto spostato = fileAmb(false);
    spostato.erase(spostato.begin() + 4); // one value line missing: the keys move
    auto segno = fileFac(false);
    segno[4] = "Freq";
    auto disposizione = fileAmb(false);
    disposizione[2] = "2";
    auto grande = fileFac(true, "99999");
    // "cal" and an unknown type get an error of their own, although the rest of those lists fits
    // neither layout: the type is judged ahead of the content.
    const std::vector<Caso> casi{
        {"empty", {}, ErroreRisultati::Tipo::Danneggiato},
        {"header only", {"ZUMARO 1.0"}, ErroreRisultati::Tipo::Danneggiato},
        {"impact", {"ZUMARO 1.0", "cal", "INFOPROGETTO", "a", "b", "c"}, ErroreRisultati::Tipo::Impatto},
        {"other type", {"ZUMARO 1.0", "xyz", "INFOPROGETTO", "a", "b", "c"}, ErroreRisultati::Tipo::Tipo},
        {"ends early", corto, ErroreRisultati::Tipo::Danneggiato},
        {"text for a number", testo, ErroreRisultati::Tipo::Danneggiato},
        {"a line missing", spostato, ErroreRisultati::Tipo::Danneggiato},
        {"bad band mark", segno, ErroreRisultati::Tipo::Danneggiato},
        {"bad arrangement", disposizione, ErroreRisultati::Tipo::Danneggiato},
        {"C out of range", grande, ErroreRisultati::Tipo::Danneggiato},
    };
    for (const auto& c : casi) {
        auto r = qex::LeggiRisultatiCalcolo(c.righe);
        ASSERT_FALSE(r) << c.nome;
        EXPECT_EQ(r.error().tipo, c.tipo) << c.nome;
        EXPECT_FALSE(r.error().descrizione.empty()) << c.nome;
    }
}

// An exchange file with a value line of megabytes: the reason quotes a short excerpt.
TEST(QexRisultati, ReasonsQuoteAShortExcerptOfALongLine) {
    const std::string lunga = "12" + std::string(1u << 20, 'x') + "\x01";
    for (std::size_t n : {1u, 2u, 3u, 4u, 5u}) { // type, arrangement, key, value
        auto righe = fileAmb(false);
        // n is a 0-based index here: 3 and 5 are the keys LARGHEZZA1 and LUNGHEZZA1, and 4 is the
        // value between them.
        righe[n] = lunga;
        auto r = qex::LeggiRisultatiCalcolo(righe);
        ASSERT_FALSE(r) << n;
        EXPECT_LT(r.error().descrizione.size(), 100u) << n;
        EXPECT_NE(r.error().descrizione.find("12xxx"), std::string::npos) << n;
    }
    auto righe = fileFac(false);
    righe[4] = lunga; // the band mark
    auto r = qex::LeggiRisultatiCalcolo(righe);
    ASSERT_FALSE(r);
    EXPECT_LT(r.error().descrizione.size(), 100u);
}

TEST(QexRisultati, HandOverMatrixOfFileTypeAndWindowTag) {
    using C = Consegna::Cosa;
    // One file of each type with bands and one without. The table below keeps pointers to these
    // four, so they have to live as long as it does.
    auto ambOn = *qex::LeggiRisultatiCalcolo(fileAmb(true));
    auto ambOff = *qex::LeggiRisultatiCalcolo(fileAmb(false));
    auto facOn = *qex::LeggiRisultatiCalcolo(fileFac(true));
    auto facOff = *qex::LeggiRisultatiCalcolo(fileFac(false));
    struct Caso {
        const qex::RisultatiCalcolo* file;
        int tag;
        C cosa;
        int messaggio;
    };
    // A room file serves tags 0 and 1 only, and tag 1 needs its bands. The other type serves the
    // remaining tags: 2 and -2 take it with or without bands, while 3, -3, 4 and -4 are meant for
    // bands, so a file without them gives message 30. A message other than 0 goes together with
    // Niente.
    const std::vector<Caso> casi{
        {&ambOn, 0, C::GeometriaEIndice, 0},
        {&ambOff, 0, C::GeometriaEIndice, 0},
        {&ambOn, 1, C::GeometriaEBande, 0},
        {&ambOff, 1, C::Niente, 28},
        {&ambOn, 2, C::Niente, 27},
        {&ambOn, -3, C::Niente, 27},
        {&ambOff, 4, C::Niente, 27},
        {&facOn, 0, C::Niente, 29},
        {&facOff, 1, C::Niente, 29},
        {&facOn, 2, C::IndiceConAdattamento, 0},
        {&facOff, -2, C::IndiceConAdattamento, 0},
        {&facOn, 3, C::Bande, 0},
        {&facOn, -4, C::Bande, 0},
        {&facOff, 3, C::Niente, 30},
        {&facOff, -4, C::Niente, 30},
    };
    for (const auto& c : casi) {
        const auto k = qex::ConsegnaRisultati(*c.file, c.tag);
        EXPECT_EQ(k.cosa, c.cosa) << c.file->tipo << " " << c.file->bande << " tag " << c.tag;
        EXPECT_EQ(k.messaggio, c.messaggio) << c.file->tipo << " " << c.file->bande << " tag " << c.tag;
    }
}

} // namespace
