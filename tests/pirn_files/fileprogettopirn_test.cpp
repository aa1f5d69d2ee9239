// The project file of Pirn: lines and their places per mode, number and flag
// forms, the escape of the notes, the versions read, damaged files, and a
// round trip and a golden file per mode.

#include "fuzz/pirn_project_compute.h"
#include "pirn/engine/fileprogettopirn.h"
#include "platform/runtime/text.h"
#include "tests/pirn_files/progetti.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;

using namespace pirn::engine;

namespace {

std::vector<std::string> scrivi(pirn::engine::Modo modo, int aperture = 0, int tipologia = 0) {
    StatoCalcolo s = progetti::completo(modo, aperture);
    if (modo == Modo::Ambienti)
        s.TipologiaAmbienti = static_cast<std::uint8_t>(tipologia);
    return ScriviProgettoPirn(s);
}

// Lines after the building category: the works' ticks and the method.
constexpr std::size_t kCoda = 9;

// Line n, 1-based as the format counts them.
const std::string& riga(const std::vector<std::string>& r, int n) {
    return r.at(static_cast<std::size_t>(n - 1));
}

ProgettoLetto leggi(const std::vector<std::string>& righe) {
    auto p = LeggiProgettoPirn(righe);
    EXPECT_TRUE(p.has_value()) << (p ? ""
                                     : p.error().descrizione + " at line " + std::to_string(p.error().riga));
    return p ? *p : ProgettoLetto{};
}

ErroreProgetto errore(const std::vector<std::string>& righe) {
    auto p = LeggiProgettoPirn(righe);
    EXPECT_FALSE(p.has_value());
    return p ? ErroreProgetto{} : p.error();
}

// A version-4 file of the same project, built by position from a version-5 one:
// no project information, six values and three texts per element, and the
// air-tightness code in place of the correction.
std::vector<std::string> versione4(const std::vector<std::string>& v5, pirn::engine::Modo modo, int aperture,
                                   const std::vector<std::string>& codici = {}) {
    std::vector<std::string> r;
    r.push_back("ZUMARO 1.4");
    for (int n = 2; n <= 13; ++n)
        r.push_back(riga(v5, n));
    r.push_back(riga(v5, 20));
    const int inizioElementi = modo == Modo::Facciata ? 27 + 4 * aperture : 29;
    for (int n = 21; n < inizioElementi; ++n)
        r.push_back(riga(v5, n));
    for (int e = 0; e < kElementi; ++e)
        for (int k = 0; k < 12; ++k)
            if (k != 6 && k != 7)
                r.push_back(riga(v5, inizioElementi + 12 * e + k));
    const int inizioTesti = inizioElementi + 120;
    for (int e = 0; e < kElementi; ++e)
        for (int t = 0; t < 3; ++t)
            r.push_back(riga(v5, inizioTesti + 5 * e + t));
    const int fineGiunti = modo == Modo::Facciata ? 624 + 4 * aperture : modo == Modo::Calpestio ? 668 : 626;
    for (int n = inizioTesti + 50; n <= fineGiunti; ++n)
        r.push_back(riga(v5, n));
    for (int o = 0; o < aperture; ++o)
        for (int k = 0; k < 28; ++k)
            r.push_back(k == 4 ? codici.at(static_cast<std::size_t>(o))
                               : riga(v5, fineGiunti + 1 + 28 * o + k));
    return r;
}

} // namespace

TEST(FileProgettoPirn, LineCountsAndTypeLinePerMode) {
    struct Caso {
        Modo modo;
        int aperture, tipologia;
        std::size_t righe;
        const char* tipo;
    };
    const Caso casi[] = {
        {Modo::Ambienti, 0, 0, 637, "amb0"},
        {Modo::Ambienti, 0, 1, 637, "amb1"},
        {Modo::Calpestio, 0, 1, 679, "cal"},
        {Modo::Facciata, 0, 0, 635, "fac"},
        {Modo::Facciata, 1, 0, 667, "fac"},
        {Modo::Facciata, 3, 0, 731, "fac"},
        {Modo::Facciata, 50, 0, 635 + 32 * 50, "fac"},
    };
    for (const Caso& c : casi) {
        const auto r = scrivi(c.modo, c.aperture, c.tipologia);
        EXPECT_EQ(r.size(), c.righe) << TestoModo(c.modo) << " " << c.aperture;
        EXPECT_EQ(riga(r, 1), "ZUMARO 2.1");
        EXPECT_EQ(riga(r, 20), c.tipo);
    }
}

TEST(FileProgettoPirn, ValuesStandWhereTheFormatPutsThem) {
    const auto amb = scrivi(Modo::Ambienti);
    EXPECT_EQ(riga(amb, 2), "Località");
    EXPECT_EQ(riga(amb, 3), "valore 0");
    EXPECT_EQ(riga(amb, 13), "prima riga{seconda riga");
    EXPECT_EQ(riga(amb, 14), "INFO0");
    EXPECT_EQ(riga(amb, 15), "All. 3");
    EXPECT_EQ(riga(amb, 18), "INFO2");
    EXPECT_EQ(riga(amb, 19), "camera");
    // Rooms: width, length, height of room 1 then room 2; the two offsets.
    EXPECT_EQ(riga(amb, 21), " 4 ");
    EXPECT_EQ(riga(amb, 22), " 5 ");
    EXPECT_EQ(riga(amb, 23), " 2.7 ");
    EXPECT_EQ(riga(amb, 25), " 5.25 ");
    EXPECT_EQ(riga(amb, 27), " 0.5 ");
    EXPECT_EQ(riga(amb, 28), "-0.25 ");
    // Element 1: eight values from line 41, then its flags (1 0 1 0 for an odd element).
    EXPECT_EQ(riga(amb, 41), " 110.5 ");
    EXPECT_EQ(riga(amb, 48), " 51.5 ");
    EXPECT_EQ(riga(amb, 49), " 0 ");
    EXPECT_EQ(riga(amb, 51), " 1 ");
    // Texts from line 149, five per element; the label row as the state holds it.
    EXPECT_EQ(riga(amb, 149), "base 0");
    EXPECT_EQ(riga(amb, 151), "D ");
    EXPECT_EQ(riga(amb, 149 + 5 * 4 + 1), "senza");
    EXPECT_EQ(riga(amb, 198), "info strato 9");
    // Spectra from line 199, 20 lines per band: band 2, column 3 is R 32.3 then ΔR -1.5.
    EXPECT_EQ(riga(amb, 199 + 40 + 6), " 32.3 ");
    EXPECT_EQ(riga(amb, 199 + 40 + 7), "-1.5 ");
    EXPECT_EQ(riga(amb, 619), " 1 ");
    EXPECT_EQ(riga(amb, 626), "giunto 4");

    const auto cal = scrivi(Modo::Calpestio);
    // 22 lines per band: Ln and ΔL of the floor close each band.
    EXPECT_EQ(riga(cal, 199 + 20), " 70 ");
    EXPECT_EQ(riga(cal, 199 + 22 * 3 + 20), " 67 ");
    EXPECT_EQ(riga(cal, 199 + 22 * 3 + 21), " 1.5 ");
    EXPECT_EQ(riga(cal, 661), " 1 ");

    const auto fac = scrivi(Modo::Facciata, 2);
    EXPECT_EQ(riga(fac, 21), " 6 ");   // width
    EXPECT_EQ(riga(fac, 22), " 4.2 "); // depth
    EXPECT_EQ(riga(fac, 23), " 3 ");   // height
    EXPECT_EQ(riga(fac, 24), " 2 ");   // openings
    EXPECT_EQ(riga(fac, 25), " 0.5 "); // opening 1: x, width, y, height
    EXPECT_EQ(riga(fac, 28), " 1.41 ");
    EXPECT_EQ(riga(fac, 29), " 1 ");
    EXPECT_EQ(riga(fac, 33), "Facciata con balcone.jpg");
    EXPECT_EQ(riga(fac, 34), " 1.5 ");
    EXPECT_EQ(riga(fac, 35), " 100.5 "); // element 0, value 0
    // Opening 2's data: the last 28 lines.
    const int o2 = 632 + 28;
    EXPECT_EQ(riga(fac, o2 + 1), " 32 ");
    EXPECT_EQ(riga(fac, o2 + 3), "finestra 2");
    EXPECT_EQ(riga(fac, o2 + 5), " 2 ");
    EXPECT_EQ(riga(fac, o2 + 6), " 1 ");
    EXPECT_EQ(riga(fac, o2 + 7), " 0 ");
    EXPECT_EQ(riga(fac, o2 + 8), " 22 ");
    EXPECT_EQ(riga(fac, o2 + 28), " 42 ");
}

TEST(FileProgettoPirn, NumberFlagAndTextForms) {
    EXPECT_EQ(RigaNumero("2.7"), " 2.7 ");
    EXPECT_EQ(RigaNumero("-3"), "-3 ");
    EXPECT_EQ(FlagInIntero(-1), 1);
    EXPECT_EQ(FlagInIntero(5), 1);
    EXPECT_EQ(FlagInIntero(0), 0);
    StatoCalcolo s = progetti::completo(Modo::Ambienti);
    s.Elementi[0].Valori.MassaBase = 1e-5;   // exponent form, read back by the one parser
    s.Elementi[0].Valori.RwBase = 0.1 + 0.2; // 15 significant digits
    s.Elementi[0].SpettroR[0] = 45.35f;      // a Single keeps 7 digits
    s.InfoProgetto[1] = "due\r\nrighe";      // a single-line field never moves the lines after it
    const auto r = ScriviProgettoPirn(s);
    ASSERT_EQ(r.size(), 637u);
    EXPECT_EQ(riga(r, 17), "due righe");
    EXPECT_EQ(riga(r, 29), " 1E-05 ");
    EXPECT_EQ(riga(r, 30), " 0.3 ");
    EXPECT_EQ(riga(r, 199), " 45.35 ");
    const ProgettoLetto p = leggi(r);
    EXPECT_DOUBLE_EQ(p.dati.Elementi[0].Valori.MassaBase, 1e-5);
    EXPECT_FLOAT_EQ(p.dati.Elementi[0].SpettroR[0], 45.35f);
}

TEST(FileProgettoPirn, NotesKeepTheirBreaksAndATypedBrace) {
    struct Caso {
        std::string testo, riga;
    };
    const Caso casi[] = {
        {"uno\r\ndue\r\ntre", "uno{due{tre"},
        {"graffa { aperta", "graffa {} aperta"},
        {"{}", "{}}"},
        {"a\r\n\r\nb", "a{{b"},
        {"", ""},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(EscapeNote(c.testo), c.riga);
        EXPECT_EQ(UnescapeNote(c.riga), c.testo);
        StatoCalcolo s = progetti::completo(Modo::Ambienti);
        s.InfoRelazione[1][5] = c.testo;
        EXPECT_EQ(leggi(ScriviProgettoPirn(s)).dati.InfoRelazione[1][5], c.testo);
    }
    // Files of the earlier program: every "{" is a break.
    EXPECT_EQ(UnescapeNote("due{parole"), "due\r\nparole");
    EXPECT_EQ(UnescapeNote("fine{"), "fine\r\n");
}

TEST(FileProgettoPirn, FormatVersionFromTheHeader) {
    struct Caso {
        const char* intestazione;
        int versione;
    };
    const Caso casi[] = {{"ZUMARO 2.0", 5}, {"ZUMARO 2.15", 5}, {"ZUMARO 2.1", 5},
                         {"ZUMARO 1.4", 4}, {"ZUMARO 1.3", 3},  {"ZUMARO 3.2", 2},
                         {"zumaro 2.4", 4}, {"ZUMARO 1.x", -1}, {"", -1}};
    for (const Caso& c : casi)
        EXPECT_EQ(VersioneFormato(c.intestazione), c.versione) << c.intestazione;

    auto r = scrivi(Modo::Ambienti);
    for (const char* h : {"ZUMARO 1.3", "ZUMARO 3.2"}) {
        r[0] = h;
        EXPECT_EQ(errore(r).tipo, ErroreProgetto::Tipo::Versione) << h;
    }
    r[0] = "   ZUMARO 2.0"; // leading blanks of the header do not count
    EXPECT_EQ(leggi(r).versione, 5);
    r[0] = "ZUMARO 1.x";
    EXPECT_EQ(errore(r).tipo, ErroreProgetto::Tipo::Danneggiato);
}

TEST(FileProgettoPirn, FlagLines) {
    const char* posati[] = {"1", "Vero", "TRUE", "true", " 1 "};
    const char* tolti[] = {"0", "-1", "2", "Falso", "FALSE"};
    auto r = scrivi(Modo::Ambienti);
    const int riga = 29 + 8; // flag 0 of element 0
    for (const char* v : posati) {
        r[riga - 1] = v;
        EXPECT_TRUE(leggi(r).dati.Elementi[0].BaseScelta) << v;
    }
    for (const char* v : tolti) {
        r[riga - 1] = v;
        EXPECT_FALSE(leggi(r).dati.Elementi[0].BaseScelta) << v;
    }
    r[riga - 1] = "forse";
    EXPECT_EQ(errore(r).riga, riga);
}

TEST(FileProgettoPirn, RoundTripPerMode) {
    struct Caso {
        Modo modo;
        int aperture;
    };
    for (const Caso& c : {Caso{Modo::Ambienti, 0}, Caso{Modo::Calpestio, 0}, Caso{Modo::Facciata, 0},
                          Caso{Modo::Facciata, 3}}) {
        const StatoCalcolo originale = progetti::completo(c.modo, c.aperture);
        const auto righe = ScriviProgettoPirn(originale);
        // Through the file as it is stored: CR LF, UTF-8.
        const auto riletto = runtime::splitLines(runtime::decodeText(runtime::joinLinesCrlf(righe)));
        const ProgettoLetto p = leggi(riletto);
        EXPECT_EQ(p.versione, 5);
        EXPECT_EQ(p.modo, c.modo);
        StatoCalcolo s;
        s.ModoCalcolo = c.modo;
        s.TipologiaAmbienti = originale.TipologiaAmbienti;
        ApplicaProgetto(p, s, false);
        EXPECT_EQ(ScriviProgettoPirn(s), righe) << TestoModo(c.modo) << " " << c.aperture;
        EXPECT_EQ(s.InfoRelazione[1][5], "prima riga\r\nseconda riga");
        EXPECT_EQ(s.Elementi[0].Etichetta, "D "); // the fixed labels stay
        if (c.modo == Modo::Facciata)
            for (int o = 1; o <= c.aperture; ++o) {
                EXPECT_EQ(s.CorrezioneTenutaAria[o], originale.CorrezioneTenutaAria[o]);
                EXPECT_EQ(s.SpettriAperture[20][o], originale.SpettriAperture[20][o]);
            }
    }
}

// The building category follows the last item, after everything a reader of
// an earlier build looks at; a file without it keeps the window's category.
TEST(FileProgettoPirn, BuildingCategoryFollowsTheLastItem) {
    for (const Modo modo : {Modo::Ambienti, Modo::Calpestio, Modo::Facciata}) {
        StatoCalcolo originale = progetti::completo(modo, modo == Modo::Facciata ? 2 : 0);
        originale.CategoriaEdificio = "D";
        const auto righe = ScriviProgettoPirn(originale);
        ASSERT_GE(righe.size(), kCoda + 2);
        const std::size_t fine = righe.size() - kCoda;
        EXPECT_EQ(righe[fine - 2], "CATEGORIA") << TestoModo(modo);
        EXPECT_EQ(righe[fine - 1], "D") << TestoModo(modo);
        StatoCalcolo s;
        s.ModoCalcolo = modo;
        s.CategoriaEdificio = "A";
        ApplicaProgetto(leggi(righe), s, false);
        EXPECT_EQ(s.CategoriaEdificio, "D") << TestoModo(modo);

        // The same file as an earlier build wrote it.
        const std::vector<std::string> prima(righe.begin(),
                                             righe.begin() + static_cast<std::ptrdiff_t>(fine) - 2);
        s.CategoriaEdificio = "A";
        ApplicaProgetto(leggi(prima), s, false);
        EXPECT_EQ(s.CategoriaEdificio, "A") << TestoModo(modo);
        EXPECT_EQ(ScriviProgettoPirn(s).size(), righe.size());
    }
    // A letter that is no category is no reason to refuse the project.
    auto righe = scrivi(Modo::Ambienti);
    for (const char* c : {"Z", "", "AB", "a"}) {
        righe[righe.size() - kCoda - 1] = c;
        StatoCalcolo s;
        s.CategoriaEdificio = "B";
        ApplicaProgetto(leggi(righe), s, false);
        EXPECT_EQ(s.CategoriaEdificio, "B") << c;
    }
}

// The ticks of the general report's works, by position, and the method come
// back; a file of the previous build (ending at the category) and a damaged
// tail leave the window's own and open all the same.
TEST(FileProgettoPirn, WorksAndMethodFollowTheCategory) {
    auto lavori = [] {
        std::array<CategoriaInterventi, 6> c;
        const std::array<std::size_t, 6> quanti = {5, 7, 5, 11, 3, 2};
        for (std::size_t k = 0; k < c.size(); ++k)
            for (std::size_t i = 0; i < quanti[k]; ++i)
                c[k].Interventi.push_back({"lavoro " + std::to_string(k) + "." + std::to_string(i), false});
        return c;
    };
    StatoCalcolo originale = progetti::completo(Modo::Ambienti);
    originale.CategorieInterventi = lavori();
    originale.CategorieInterventi[0].Interventi[4].Selezionato = true;
    originale.CategorieInterventi[3].Interventi[0].Selezionato = true;
    originale.CategorieInterventi[3].Interventi[10].Selezionato = true;
    for (Metodo metodo : {Metodo::Frequenza, Metodo::IndiceUnico, Metodo::Nessuno}) {
        const auto righe = ScriviProgettoPirn(originale, metodo);
        const std::size_t fine = righe.size() - kCoda;
        EXPECT_EQ(righe[fine], "INTERVENTI");
        EXPECT_EQ(righe[fine + 1], "00001");
        EXPECT_EQ(righe[fine + 4], "10000000001");
        EXPECT_EQ(righe[fine + 7], "METODO");
        const ProgettoLetto p = leggi(righe);
        EXPECT_EQ(p.metodo, metodo);
        EXPECT_TRUE(p.interventi);
        StatoCalcolo s;
        s.CategorieInterventi = lavori();
        ApplicaProgetto(p, s, false);
        for (std::size_t k = 0; k < 6; ++k)
            for (std::size_t i = 0; i < s.CategorieInterventi[k].Interventi.size(); ++i) {
                EXPECT_EQ(s.CategorieInterventi[k].Interventi[i].Selezionato,
                          originale.CategorieInterventi[k].Interventi[i].Selezionato)
                    << k << "." << i;
                EXPECT_EQ(s.CategorieInterventi[k].Interventi[i].Nome,
                          originale.CategorieInterventi[k].Interventi[i].Nome);
            }
        EXPECT_EQ(ScriviProgettoPirn(s, p.metodo), righe);
    }
    const auto righe = ScriviProgettoPirn(originale, Metodo::Frequenza);
    const std::size_t fine = righe.size() - kCoda;
    struct Caso {
        const char* nome;
        std::vector<std::string> righe;
        Metodo metodo;
        bool interventi;
    };
    auto con = [&](std::size_t n, const char* valore) {
        auto r = righe;
        r[n] = valore;
        return r;
    };
    const std::vector<Caso> casi = {
        {"previous build",
         {righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(fine)},
         Metodo::Nessuno,
         false},
        {"ends in the ticks",
         {righe.begin(), righe.begin() + static_cast<std::ptrdiff_t>(fine) + 3},
         Metodo::Nessuno,
         false},
        {"no tick line", con(fine + 2, "01x"), Metodo::Frequenza, false},
        {"unknown method", con(fine + 8, "tutto"), Metodo::Nessuno, true},
        {"unknown key", con(fine, "ALTRO"), Metodo::Nessuno, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const ProgettoLetto p = leggi(c.righe);
        EXPECT_EQ(p.metodo, c.metodo);
        EXPECT_EQ(p.interventi, c.interventi);
        StatoCalcolo s;
        s.CategorieInterventi = lavori();
        s.CategorieInterventi[2].Interventi[1].Selezionato = true;
        ApplicaProgetto(p, s, false);
        EXPECT_EQ(s.CategorieInterventi[2].Interventi[1].Selezionato, !c.interventi);
        EXPECT_EQ(s.CategorieInterventi[3].Interventi[10].Selezionato, c.interventi);
    }
    // A list shorter than the program's: the works past it stay unticked.
    auto corta = con(fine + 4, "1");
    StatoCalcolo s;
    s.CategorieInterventi = lavori();
    s.CategorieInterventi[3].Interventi[10].Selezionato = true;
    ApplicaProgetto(leggi(corta), s, false);
    EXPECT_TRUE(s.CategorieInterventi[3].Interventi[0].Selezionato);
    EXPECT_FALSE(s.CategorieInterventi[3].Interventi[10].Selezionato);
}

TEST(FileProgettoPirn, TypeLineAndArrangement) {
    auto r = scrivi(Modo::Ambienti);
    EXPECT_EQ(leggi(r).tipologia, 0);
    r[19] = "amb1";
    EXPECT_EQ(leggi(r).tipologia, 1);
    r[19] = "amb";
    const ProgettoLetto p = leggi(r);
    EXPECT_EQ(p.modo, Modo::Ambienti);
    EXPECT_EQ(p.tipologia, -1); // the window asks
    // Rooms one above the other chosen for a bare "amb": length and height change places.
    StatoCalcolo s;
    ApplicaProgetto(p, s, true);
    EXPECT_EQ(s.LunghezzaAmbiente[1], 2.7);
    EXPECT_EQ(s.AltezzaAmbiente[1], 5);
    EXPECT_EQ(s.LunghezzaAmbiente[2], 2.75);
    EXPECT_EQ(s.AltezzaAmbiente[2], 5.25);
    for (const char* t : {"amb2", "AMB0", "calpestio", ""}) {
        r[19] = t;
        EXPECT_EQ(errore(r).riga, 20) << t;
    }
}

TEST(FileProgettoPirn, Version4IsReadWithItsShorterLayout) {
    for (const Modo modo : {Modo::Ambienti, Modo::Calpestio, Modo::Facciata}) {
        const int n = modo == Modo::Facciata ? 2 : 0;
        const auto v5 = scrivi(modo, n);
        const auto v4 = versione4(v5, modo, n, {"4", "2"});
        EXPECT_EQ(v4.size(), v5.size() - 48 - kCoda) << TestoModo(modo); // nor what follows the last item
        const ProgettoLetto p = leggi(v4);
        EXPECT_EQ(p.versione, 4);
        StatoCalcolo s;
        s.ModoCalcolo = modo;
        ApplicaProgetto(p, s, false);
        for (const auto& t : s.InfoProgetto)
            EXPECT_EQ(t, "");
        for (int e = 0; e < kElementi; ++e) {
            EXPECT_EQ(s.Elementi[e].Valori.FattorePerdita, (e + 1) / 64.0);
            EXPECT_EQ(s.Elementi[e].Valori.SpessoreBase, 0);
            EXPECT_EQ(s.Elementi[e].Valori.SpessoreStrato, 0);
            EXPECT_EQ(s.Elementi[e].NomeBase, "base " + std::to_string(e));
            EXPECT_EQ(s.Elementi[e].InfoBase, "");
            EXPECT_EQ(s.Elementi[e].InfoStrato, "");
            EXPECT_EQ(s.Elementi[e].StratoScelto, true);
        }
        EXPECT_EQ(s.TabellaGiunti[3].Descrizione, "giunto 4");
        if (n) {
            EXPECT_EQ(s.CorrezioneTenutaAria[1], 6); // code "4"
            EXPECT_EQ(s.CorrezioneTenutaAria[2], 0); // code "2": no such code
            EXPECT_EQ(s.SpettriAperture[0][2], 22);
        }
    }
    // The codes of format 4 and their corrections.
    const std::pair<const char*, double> codici[] = {{"0", 0}, {"1", 2}, {"4", 6}, {"8", 8}, {"x", 0}};
    for (const auto& [codice, correzione] : codici) {
        const auto v4 = versione4(scrivi(Modo::Facciata, 1), Modo::Facciata, 1, {codice});
        StatoCalcolo s;
        s.ModoCalcolo = Modo::Facciata;
        ApplicaProgetto(leggi(v4), s, false);
        EXPECT_EQ(s.CorrezioneTenutaAria[1], correzione) << codice;
    }
}

TEST(FileProgettoPirn, DamagedFilesAreRefusedWithTheLine) {
    EXPECT_EQ(errore({}).riga, 1);
    const auto amb = scrivi(Modo::Ambienti);
    // Cut anywhere: the line after the last one is named.
    for (std::size_t n : {1u, 13u, 20u, 100u, 625u}) {
        const std::vector<std::string> corto(amb.begin(), amb.begin() + static_cast<long>(n));
        const ErroreProgetto e = errore(corto);
        EXPECT_EQ(e.tipo, ErroreProgetto::Tipo::Danneggiato);
        EXPECT_EQ(e.riga, static_cast<int>(n) + 1) << n;
    }
    auto r = amb;
    r[24] = "cinque";
    EXPECT_EQ(errore(r).riga, 25);
    r = amb;
    r[198] = "1e40"; // beyond a Single
    EXPECT_EQ(errore(r).riga, 199);

    // The opening count: 0 to 50, the size of the opening tables.
    auto fac = scrivi(Modo::Facciata, 0);
    for (const char* n : {"51", "-1", "32767", "70000", "2.5e3"}) {
        fac[23] = n;
        EXPECT_EQ(errore(fac).riga, 24) << n;
    }
    const auto pieno = scrivi(Modo::Facciata, 50);
    EXPECT_EQ(leggi(pieno).dati.NumeroAperture, 50);
}

TEST(FileProgettoPirn, BuildingSizesOutsideAPhysicalRangeAreRefusedWithTheLine) {
    // Rooms: lines 21 to 26 sizes, 27 and 28 offsets; facade: lines 21 to 23 sizes.
    struct Caso {
        Modo modo;
        int riga;
        const char* valore;
        int motivo; // 0: accepted
    };
    for (const Caso& c :
         {Caso{Modo::Ambienti, 22, "-5", kMotivoMisura}, Caso{Modo::Calpestio, 26, "1e38", kMotivoMisura},
          Caso{Modo::Ambienti, 21, "0", kMotivoMisura}, Caso{Modo::Ambienti, 27, "-2000", kMotivoScostamento},
          Caso{Modo::Facciata, 21, "1e38", kMotivoMisura}, Caso{Modo::Facciata, 23, "-2.7", kMotivoMisura},
          Caso{Modo::Ambienti, 28, "-999", 0}, Caso{Modo::Ambienti, 24, "0.1", 0},
          Caso{Modo::Facciata, 22, "1000", 0}}) {
        auto r = scrivi(c.modo);
        r[static_cast<std::size_t>(c.riga - 1)] = c.valore;
        auto letto = LeggiProgettoPirn(r);
        if (c.motivo == 0) {
            EXPECT_TRUE(letto) << TestoModo(c.modo) << " " << c.valore;
            continue;
        }
        ASSERT_FALSE(letto) << TestoModo(c.modo) << " " << c.valore;
        EXPECT_EQ(letto.error().tipo, ErroreProgetto::Tipo::Danneggiato);
        EXPECT_EQ(letto.error().riga, c.riga) << c.valore;
        EXPECT_EQ(letto.error().motivo, c.motivo) << c.valore;
        EXPECT_EQ(letto.error().valori.size(), 1u);
    }
}

// A damaged line of megabytes is quoted by a short excerpt: a message box laying
// out the whole line would freeze the program.
TEST(FileProgettoPirn, ReasonsQuoteAShortExcerptOfALongLine) {
    const std::string lunga = "12" + std::string(1u << 20, 'x') + "\x01";
    const auto amb = scrivi(Modo::Ambienti);
    for (int n : {1, 20, 25, 37}) { // header, type line, a number, a flag
        auto r = amb;
        r[static_cast<std::size_t>(n - 1)] = lunga;
        const ErroreProgetto e = errore(r);
        EXPECT_EQ(e.riga, n);
        EXPECT_LT(e.descrizione.size(), 100u) << n;
        EXPECT_NE(e.descrizione.find("12xxx"), std::string::npos) << e.descrizione.substr(0, 100);
    }
    auto r = amb;
    r[24] = std::string(100000, '9'); // a number beyond a whole number's range
    EXPECT_LT(errore(r).descrizione.size(), 100u);
}

TEST(FileProgettoPirn, FacadePictureNamesStayInTheirFolder) {
    const std::pair<const char*, const char*> casi[] = {
        {"Facciata piatta.jpg", "Facciata piatta.jpg"},
        {"..\\..\\Windows\\win.ini", "win.ini"},
        {"../../../etc/passwd", "passwd"},
        {"C:\\immagine\\Balcone.jpg", "Balcone.jpg"},
        {"C:Balcone.jpg", "C:Balcone.jpg"},
        {"..", ""},
        {"cartella/", ""},
    };
    for (const auto& [nome, atteso] : casi)
        EXPECT_EQ(NomeImmagineSicuro(nome), atteso) << nome;
    auto fac = scrivi(Modo::Facciata, 0);
    fac[24] = "../segreto.jpg";
    EXPECT_EQ(leggi(fac).dati.ImmagineFormaFacciata, "segreto.jpg");
    fac[24] = "..";
    StatoCalcolo s;
    s.ModoCalcolo = Modo::Facciata;
    s.ImmagineFormaFacciata = "Facciata piatta.jpg";
    ApplicaProgetto(leggi(fac), s, false);
    EXPECT_EQ(s.ImmagineFormaFacciata, "Facciata piatta.jpg");
}

TEST(FileProgettoPirn, GoldenFilePerMode) {
    const std::filesystem::path cartella =
        std::filesystem::path(std::getenv("SUITE_SOURCE_DIR")) / "tests/pirn_files/golden";
    struct Caso {
        const char* file;
        Modo modo;
        int aperture;
    };
    for (const Caso& c : {Caso{"amb.pirn", Modo::Ambienti, 0}, Caso{"cal.pirn", Modo::Calpestio, 0},
                          Caso{"fac.pirn", Modo::Facciata, 2}}) {
        const std::string scritto = runtime::joinLinesCrlf(scrivi(c.modo, c.aperture, 1));
        if (std::getenv("SUITE_UPDATE_GOLDEN"))
            (void)runtime::writeBinaryFile(cartella / c.file, scritto);
        auto atteso = runtime::readFileBytes(cartella / c.file);
        ASSERT_TRUE(atteso.has_value()) << c.file;
        EXPECT_EQ(scritto, *atteso) << c.file;
    }
}

// Every quantity of an element, a spectrum and an opening is read within the
// range its boxes take, or the file is refused naming the line, the quantity
// and its element: a mass of 1e308 or an area of -1e308 never reaches a result.
TEST(FileProgettoPirn, EveryQuantityOutsideItsRangeIsRefusedNamingItsLine) {
    // Elements from line 29 (rooms) or 35 (a facade of two openings), 12 lines
    // each; spectra from line 199 (rooms), 20 lines a band (22 for impact), a
    // pair R, ΔR per column D, F1..F4, d, f1..f4; opening 1's data from line 633.
    struct Caso {
        Modo modo;
        int riga;
        const char* valore;
        const char* nome; // nullptr: accepted
        runtime::Quantity tipo = runtime::Quantity::SurfaceMass;
    };
    using Q = runtime::Quantity;
    const int f1 = 29 + 12;
    for (const Caso& c : {
             Caso{Modo::Ambienti, 29, "1e308", "D, m'", Q::SurfaceMass},
             Caso{Modo::Ambienti, 30, "-1e308", "D, Rw", Q::SoundReduction},
             Caso{Modo::Ambienti, 31, "503.8", "D, ΔRw", Q::Improvement},
             Caso{Modo::Ambienti, f1 + 1, "251.5", "F1, Rw", Q::SoundReduction},
             Caso{Modo::Ambienti, f1 + 3, "-0.5", "F1, m' add", Q::SurfaceMass},
             Caso{Modo::Ambienti, f1 + 4, "1e6", "F1, fc", Q::CriticalFrequency},
             Caso{Modo::Ambienti, f1 + 5, "5.5", "F1, η", Q::LossFactor},
             Caso{Modo::Ambienti, f1 + 6, "-3", "F1, s", Q::ElementThickness},
             Caso{Modo::Ambienti, f1 + 7, "20000", "F1, s add", Q::ElementThickness},
             Caso{Modo::Calpestio, 29 + 12 * 9, "10001", "d, m'", Q::SurfaceMass},
             Caso{Modo::Ambienti, 199 + 40 + 6, "251.5", "F3, R 80 Hz", Q::SoundReduction},
             Caso{Modo::Ambienti, 199 + 40 + 7, "-100", "F3, ΔR 80 Hz", Q::Improvement},
             Caso{Modo::Ambienti, 199 + 20 * 3 + 10, "-5", "d, R 100 Hz", Q::SoundReduction},
             Caso{Modo::Calpestio, 199 + 20, "1e30", "Ln 50 Hz", Q::SoundReduction},
             Caso{Modo::Calpestio, 199 + 22 + 21, "200", "ΔL 63 Hz", Q::Improvement},
             Caso{Modo::Facciata, 34, "99", "ΔLfs", Q::Term},
             Caso{Modo::Facciata, 35 + 1, "905", "D, Rw", Q::SoundReduction},
             Caso{Modo::Facciata, 633, "1e308", "i1, Rw", Q::OpeningReduction},
             Caso{Modo::Facciata, 634, "-1e308", "i1, S", Q::Area},
             Caso{Modo::Facciata, 637, "1e9", "i1, K", Q::Term},
             Caso{Modo::Facciata, 640, "-5", "i1, R 50 Hz", Q::SoundReduction},
             Caso{Modo::Facciata, 661 + 1, "10001", "i2, S", Q::Area},
             // The ends of each range, and 0 for a value not given.
             Caso{Modo::Ambienti, 29, "10000", nullptr},
             Caso{Modo::Ambienti, 30, "0", nullptr},
             Caso{Modo::Ambienti, 30, "150", nullptr},
             Caso{Modo::Ambienti, 31, "-50", nullptr},
             Caso{Modo::Ambienti, f1 + 5, "1", nullptr},
             Caso{Modo::Facciata, 633, "100", nullptr},
             Caso{Modo::Facciata, 634, "0", nullptr},
             Caso{Modo::Facciata, 637, "", nullptr},
         }) {
        auto r = scrivi(c.modo, c.modo == Modo::Facciata ? 2 : 0);
        r[static_cast<std::size_t>(c.riga - 1)] = c.valore;
        auto letto = LeggiProgettoPirn(r);
        if (!c.nome) {
            EXPECT_TRUE(letto) << TestoModo(c.modo) << " line " << c.riga << " " << c.valore << ": "
                               << (letto ? "" : letto.error().descrizione);
            continue;
        }
        ASSERT_FALSE(letto) << TestoModo(c.modo) << " line " << c.riga << " " << c.valore;
        const ErroreProgetto& e = letto.error();
        EXPECT_EQ(e.tipo, ErroreProgetto::Tipo::Danneggiato);
        EXPECT_EQ(e.riga, c.riga) << c.nome;
        EXPECT_EQ(e.motivo, kMotivoGrandezza) << c.nome;
        ASSERT_EQ(e.valori.size(), 3u) << c.nome;
        EXPECT_EQ(e.valori[0], c.nome);
        EXPECT_EQ(e.valori[2], runtime::rangeOf(c.tipo).unit) << c.nome;
        EXPECT_EQ(e.grandezza, c.tipo) << c.nome;
    }
}

// Every project the suite keeps (the golden files, the fuzz seeds) is refused
// with a reason or computes in every method to a result a building can give;
// the seed of the earlier fixture's values (Rw 251.5, ΔR 503.8, ..., 813 dB
// once) is refused, the one of every value at the top of its range computes to
// a refusal naming the element.
TEST(FileProgettoPirn, EveryKeptProjectIsRefusedOrComputesToAPossibleResult) {
    const std::filesystem::path radice(std::getenv("SUITE_SOURCE_DIR"));
    int letti = 0, rifiutati = 0;
    for (const char* cartella :
         {"tests/pirn_files/golden", "fuzz/corpus/pirn_project", "fuzz/corpus/pirn_project_compute"})
        for (const auto& f : std::filesystem::directory_iterator(radice / cartella)) {
            if (f.path().extension() != ".pirn")
                continue;
            std::ifstream in(f.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            const auto letto = LeggiProgettoPirn(runtime::splitLines(runtime::decodeText(bytes)));
            if (!letto) {
                ++rifiutati;
                EXPECT_GT(letto.error().motivo, 0) << f.path();
                continue;
            }
            ++letti;
            EXPECT_EQ(pirn_fuzz::VerificaCalcolo(*letto), "") << f.path();
        }
    EXPECT_GE(letti, 6);
    EXPECT_GE(rifiutati, 2);
    std::ifstream in(radice / "fuzz/corpus/pirn_project/amb.pirn", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto amb = LeggiProgettoPirn(runtime::splitLines(runtime::decodeText(bytes)));
    ASSERT_FALSE(amb);
    EXPECT_EQ(amb.error().motivo, kMotivoGrandezza);
}
