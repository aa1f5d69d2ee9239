// What a pick in Pirn's element pickers does to the calculation state, without
// windows: the grid cell that opens a picker, the junction types, the kinds
// and their databases, the record shown, the store of a structure or layer and
// the store of a window.

#include "pirn/window/scelta_elementi.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>

using pirn::engine::Modo;
using pirn::engine::Selezione;
using pirn::engine::TestoModo;
using pirn::engine::TestoSelezione;

using namespace pirn::window;
using pirn::engine::StatoCalcolo;

// googletest finds PrintTo through argument-dependent lookup, so the overload has to sit in the
// namespace of QString itself. The macros open that namespace when Qt is built inside one and
// expand to nothing otherwise. With the overload a failed comparison prints readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The user's locale of the tests: Italian, with its decimal comma.
class SceltaElementi : public ::testing::Test {
protected:
    // The default locale is process-wide state: SetUp switches it to the decimal comma that the
    // expected texts use, and TearDown returns it to the C locale so that tests outside this
    // fixture don't inherit the comma.
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

using Campi = std::map<QString, QVariant>;
// Stands in for a database record. The closure holds its own copy of the map, so a field changed
// afterwards is seen only after calling leggi again. A name that isn't in the map gives an invalid
// QVariant, the same as a field stored as QVariant().
LeggiCampo leggi(const Campi& c) {
    return [c](const QString& n) {
        const auto it = c.find(n);
        return it == c.end() ? QVariant() : it->second;
    };
}

// Builds the band texts as the boxes show them, rising by 1 for each band: bande(30) gives "30,0"
// at index 0, "40,0" at index 10 (500 Hz) and "50,0" at index 20. Many expected spectrum values
// below come from this rule.
std::array<QString, pirn::engine::kBande> bande(double base) {
    std::array<QString, pirn::engine::kBande> b;
    for (int i = 0; i < pirn::engine::kBande; ++i)
        b[static_cast<std::size_t>(i)] =
            QString::number(base + i, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','));
    // QString::number writes a point whatever the default locale is, hence the explicit change to
    // a comma above.
    return b;
}

// A complete picker input that tests then alter field by field. The tag and the mode decide where
// the store goes, while tipo separates base structure from layer. check1 is the box that extends a
// choice to the element on the other side. The line break in info is there to check that the store
// joins the text into one line.
IngressoStruttura ingresso(const char* tag, Modo modo, Selezione tipo, bool check1 = true) {
    IngressoStruttura in;
    in.tag = QString::fromUtf8(tag);
    in.modo = modo;
    in.tipoSelezione = tipo;
    in.stessaParete = check1;
    in.nome = QStringLiteral("Laterizio 25");
    in.info = QStringLiteral("Due righe\r\ndi testo");
    in.Rw = QStringLiteral("52,0");
    in.m1 = QStringLiteral("250,0");
    in.d = QStringLiteral("250");
    in.fattorePerdita = QStringLiteral("0,010");
    in.frequenzaCritica = QStringLiteral("120,0");
    in.bande = bande(30);
    return in;
}

} // namespace

TEST(SceltaGiunti, TypeIsThePositionAndDescriptionRowsFollowTheSheet) {
    // The picture index counts from 0 and the junction type from 1, so index 6 becomes type 7.
    // Type 0 is left free to mean that no junction has been chosen.
    EXPECT_EQ(TipoGiuntoDaIndice(6), 7); // third picture of the second row
    EXPECT_EQ(TipoGiuntoDaIndice(0), 1);
    struct Caso {
        bool facciata;
        int tipo, riga;
    };
    // The row is 152 + type between rooms (1 to 24) and 176 + type on the facade (1 to 8). The two
    // blocks adjoin: 176 is the last row of the first and 177 the first of the second. A type
    // outside its block must give 0, or type 25 would read the first facade description.
    for (const Caso c : {Caso{false, 1, 153}, Caso{false, 24, 176}, Caso{false, 25, 0}, Caso{false, 0, 0},
                         Caso{true, 1, 177}, Caso{true, 8, 184}, Caso{true, 9, 0}})
        EXPECT_EQ(RigaDescrizioneGiunto(c.facciata, c.tipo), c.riga) << c.facciata << " " << c.tipo;
    // The key is accepted only with its prefix, in lower case and within f1 to f4. The refused
    // forms each break one of these conditions, and an empty key is the sign of refusal.
    EXPECT_EQ(ChiaveDaTagGiunto(QStringLiteral("Giunto f3")), "f3");
    EXPECT_EQ(ChiaveDaTagGiunto(QStringLiteral("Giunto F3")), "");
    EXPECT_EQ(ChiaveDaTagGiunto(QStringLiteral("f3")), "");
    EXPECT_EQ(ChiaveDaTagGiunto(QStringLiteral("Giunto f5")), "");
}

TEST(SceltaGiunti, PicturesOfEachModeArrangementAndJunction) {
    struct Caso {
        Modo modo;
        int tipologia;
        const char* chiave;
        int n;
        const char* file;
        int numero;
    };
    // Each arrangement has a folder with two drawings per type, one plain and one with the suffix
    // _2. Which junction takes the suffix changes with the mode: f1 has it between rooms side by
    // side, f2 in the impact mode and f4 on the facade.
    const Caso casi[] = {
        {Modo::Ambienti, 0, "f1", 1, "Giunti/g1_2.jpg", 24},
        {Modo::Ambienti, 0, "f2", 24, "Giunti/g24.jpg", 24},
        {Modo::Ambienti, 1, "f3", 5, "Giunti sovrapposti/g5_2.jpg", 24},
        {Modo::Ambienti, 1, "f4", 5, "Giunti sovrapposti/g5.jpg", 24},
        {Modo::Calpestio, 1, "f1", 3, "Giunti calpestio/g3.jpg", 24},
        {Modo::Calpestio, 1, "f2", 3, "Giunti calpestio/g3_2.jpg", 24},
        {Modo::Facciata, 0, "f1", 8, "Giunti facciata/g8.jpg", 8},
        {Modo::Facciata, 0, "f4", 1, "Giunti facciata/g1_2.jpg", 8},
    };
    for (const Caso& c : casi) {
        const auto im = ImmaginiDelGiunto(c.modo, c.tipologia, QString::fromLatin1(c.chiave));
        // The type number is put into the file name as it is, counting from 1: type 5 with the
        // suffix gives g5_2.jpg.
        EXPECT_EQ(FileImmagineGiunto(im, c.n), QString::fromUtf8(c.file)) << TestoModo(c.modo) << c.chiave;
        EXPECT_EQ(im.numero, c.numero);
        // The facade has 8 pictures against 24 elsewhere, so the count in the table also serves as
        // the expected facade flag.
        EXPECT_EQ(im.facciata, c.numero == 8);
    }
}

TEST(SceltaGiunti, APickFillsOneJunctionAndLeavesTheComputedFields) {
    StatoCalcolo s;
    // Values placed beforehand in the same junction show that a pick writes just the type and the
    // description. Key f3 belongs to index 2, because the table counts from 0 and the keys from 1.
    s.TabellaGiunti[2].Massa1 = 123;
    s.TabellaGiunti[2].M = 4;
    EXPECT_TRUE(ApplicaTipoGiunto(s, QStringLiteral("f3"), 7, false, QStringLiteral("Giunto a T")));
    EXPECT_EQ(s.TabellaGiunti[2].Tipo, 7);
    EXPECT_EQ(s.TabellaGiunti[2].Descrizione, "Giunto a T");
    EXPECT_EQ(s.TabellaGiunti[2].Massa1, 123);
    EXPECT_EQ(s.TabellaGiunti[2].M, 4);
    // A neighbouring junction must stay at 0, which would reveal a write at the wrong index.
    EXPECT_EQ(s.TabellaGiunti[0].Tipo, 0);
    // Type 9 is not on the facade sheet; an unknown key changes nothing.
    EXPECT_FALSE(ApplicaTipoGiunto(s, QStringLiteral("f1"), 9, true, QString()));
    // Type 3 is valid here, so the refusal comes from the capital letter alone. A refused pick
    // returns false and leaves the type at 0.
    EXPECT_FALSE(ApplicaTipoGiunto(s, QStringLiteral("F1"), 3, false, QString()));
    EXPECT_EQ(s.TabellaGiunti[0].Tipo, 0);
}

TEST(SceltaCella, EachCellOpensItsPickerWithItsCaptionTagAndKind) {
    using P = AperturaCella::Picker;
    // The expected result for one grid cell. The fields after tipo count only when a picker opens,
    // and verticale, the captions and the three flags only for the structure picker.
    struct Caso {
        Modo modo;
        int tipologia, colonna, riga;
        P picker;
        std::optional<Selezione> tipo; // nullopt: the kind of choice is not set
        bool verticale;
        int riga_caption;
        const char* fissa;
        const char* tag;
        bool visibile, spuntato, impatto;
    };
    // Grid row 1 is the separating element and rows 2 to 5 are the flanking ones, so row 4 is F3
    // or f3. Between rooms, columns 1 and 2 belong to the source side, 4 and 5 to the receiving
    // side, and 3 holds the junctions. The impact and facade modes use columns 1 and 2 for base
    // and layer, and their cells in columns 4 and 5 listed here open nothing.
    const Caso casi[] = {
        {Modo::Ambienti, 0, 0, 1, P::Nessuno, std::nullopt, false, 0, "", "", false, true, false},
        {Modo::Ambienti, 0, 1, 1, P::Struttura, Selezione::MatBase, true, 50, "", "Elemento divisorio", false,
         true, false},
        {Modo::Ambienti, 0, 1, 2, P::Struttura, Selezione::MatBase, true, 51, "",
         "Elemento laterale F1, camera emittente", true, true, false},
        {Modo::Ambienti, 1, 1, 4, P::Struttura, Selezione::MatBase, false, 58,
         "ZUMAROpro - scelta parete F3, camera emittente", "Solaio, camera emittente", true, true, false},
        // Side by side F3 and f3 are the floors: the pickers ask for the floor, as the reports name them.
        {Modo::Ambienti, 0, 1, 4, P::Struttura, Selezione::MatBase, false, 55, "", "Solaio, camera emittente",
         true, true, false},
        {Modo::Ambienti, 0, 4, 1, P::Nessuno, Selezione::MatBase, false, 0, "", "", false, true, false},
        {Modo::Ambienti, 0, 4, 4, P::Struttura, Selezione::MatBase, false, 56, "", "Solaio, camera ricevente",
         true, false, false},
        {Modo::Ambienti, 1, 4, 4, P::Struttura, Selezione::MatBase, false, 57, "", "Solaio, camera ricevente",
         true, false, false},
        {Modo::Ambienti, 0, 5, 1, P::Struttura, Selezione::StratiAdd, true, 72, "", "Elemento divisorio ric",
         true, false, false},
        {Modo::Ambienti, 0, 5, 2, P::Struttura, Selezione::StratiAdd, true, 63, "",
         "Elemento laterale f1, camera ricevente", true, false, false},
        {Modo::Ambienti, 0, 5, 5, P::Struttura, Selezione::StratiAdd, false, 70, "",
         "Pavimento, camera ricevente", true, false, false},
        {Modo::Ambienti, 1, 5, 5, P::Struttura, Selezione::StratiAdd, false, 71, "",
         "Pavimento, camera ricevente", true, false, false},
        {Modo::Calpestio, 1, 1, 1, P::Struttura, Selezione::MatBase, false, 50, "", "Elemento divisorio",
         false, true, true},
        {Modo::Calpestio, 1, 2, 1, P::Struttura, Selezione::StratiAdd, false, 61, "", "Elemento divisorio",
         false, true, false},
        {Modo::Calpestio, 1, 1, 4, P::Struttura, Selezione::MatBase, true, 57, "",
         "Elemento laterale f3, camera ricevente", false, true, false},
        {Modo::Calpestio, 1, 2, 6, P::Struttura, Selezione::StratiAdd, true, 72, "", "Elemento divisorio ric",
         false, true, false},
        {Modo::Calpestio, 1, 1, 6, P::Nessuno, Selezione::MatBase, false, 0, "", "", false, true, false},
        {Modo::Calpestio, 1, 4, 2, P::Nessuno, std::nullopt, false, 0, "", "", false, true, false},
        {Modo::Facciata, 0, 5, 2, P::Nessuno, std::nullopt, false, 0, "", "", false, true, false},
        {Modo::Facciata, 0, 1, 4, P::Struttura, Selezione::MatBase, false, 56, "", "Solaio, camera ricevente",
         false, true, false},
        {Modo::Facciata, 0, 2, 5, P::Struttura, Selezione::StratiAdd, false, 70, "",
         "Pavimento, camera ricevente", false, true, false},
        {Modo::Ambienti, 0, 3, 1, P::Nessuno, std::nullopt, false, 0, "", "", false, true, false},
        {Modo::Calpestio, 1, 3, 6, P::Nessuno, std::nullopt, false, 0, "", "", false, true, false},
        {Modo::Ambienti, 0, 3, 2, P::Giunti, std::nullopt, false, 0, "", "Giunto f1", false, true, false},
        {Modo::Facciata, 0, 3, 5, P::Giunti, std::nullopt, false, 0, "", "Giunto f4", false, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << TestoModo(c.modo) << " " << c.tipologia << " " << c.colonna << "," << c.riga);
        const AperturaCella a = ApriCella(c.modo, c.tipologia, c.colonna, c.riga);
        EXPECT_EQ(a.picker, c.picker);
        // The kind is compared even where no picker opens. Column 4 of row 1 between rooms sets
        // MatBase and still opens nothing, because the receiving side of the separating element
        // has no base of its own.
        EXPECT_EQ(a.tipoSelezione, c.tipo);
        if (c.picker == P::Nessuno)
            continue;
        // The tag is more than a title: SalvaStruttura later derives from it the element to write,
        // so a changed wording here would break the store.
        EXPECT_EQ(a.tag, QString::fromUtf8(c.tag));
        if (c.picker == P::Struttura) {
            EXPECT_EQ(a.elementoVerticale, c.verticale);
            EXPECT_EQ(a.captionFissa, QString::fromUtf8(c.fissa));
            // A fixed caption replaces the one looked up by row, so the row number matters only
            // while the fixed text is empty.
            if (a.captionFissa.isEmpty()) {
                EXPECT_EQ(a.rigaCaption, c.riga_caption);
            }
            // Between rooms the box is visible for the flanking elements, ticked when the picker
            // opens from the source side and unticked from the receiving side. Where it is hidden
            // it stays ticked, and the store then acts as for a ticked box.
            EXPECT_EQ(a.mostraStessaParete, c.visibile);
            EXPECT_EQ(a.stessaParete, c.spuntato);
            // Impact labels belong to the base of the separating floor in the impact mode. Its
            // layers and the flanking elements keep the ordinary ones.
            EXPECT_EQ(a.etichetteImpatto, c.impatto);
        }
    }
}

TEST(SceltaTipi, KindTablesAndDatabasesOfEachNode) {
    struct Caso {
        Selezione tipo;
        Modo modo;
        bool verticale;
        TipoStruttura atteso;
    };
    // The mode alone doesn't decide the kind. Impact levels apply to horizontal elements in the
    // impact mode; a vertical element there still uses Rw or DRw, and outside that mode a
    // horizontal one does too.
    for (const Caso c : {Caso{Selezione::MatBase, Modo::Ambienti, false, TipoStruttura::Rw},
                         Caso{Selezione::MatBase, Modo::Facciata, false, TipoStruttura::Rw},
                         Caso{Selezione::MatBase, Modo::Calpestio, true, TipoStruttura::Rw},
                         Caso{Selezione::MatBase, Modo::Calpestio, false, TipoStruttura::Lnw},
                         Caso{Selezione::StratiAdd, Modo::Ambienti, false, TipoStruttura::DRw},
                         Caso{Selezione::StratiAdd, Modo::Calpestio, true, TipoStruttura::DRw},
                         Caso{Selezione::StratiAdd, Modo::Calpestio, false, TipoStruttura::DLw}})
        EXPECT_EQ(TipoDiScelta(c.tipo, c.modo, c.verticale), c.atteso)
            << TestoSelezione(c.tipo) << TestoModo(c.modo) << c.verticale;

    // The personal and theoretical roots each use one database directly in the element folder and
    // choose the table by kind. The personal tables add a suffix to the kind, giving
    // Lnw_laboratorio.
    auto sel = SelezioneStruttura(Radice::Personale, TipoStruttura::Lnw, QStringLiteral("Lnw"));
    EXPECT_EQ(sel.CartellaCategoria, "\\");
    EXPECT_EQ(sel.NomeDatabase, "Database_sperimentale");
    EXPECT_EQ(sel.NomeTabella, "Lnw_laboratorio");
    sel = SelezioneStruttura(Radice::Teorico, TipoStruttura::DRw, QStringLiteral("DRw"));
    EXPECT_EQ(sel.NomeDatabase, "Database_teorico");
    EXPECT_EQ(sel.NomeTabella, "DRw");
    // In the collection the folder follows from the kind, and the text of the node names both the
    // database file and the table inside it.
    sel = SelezioneStruttura(Radice::Collezione, TipoStruttura::Rw, QStringLiteral("Laterizi"));
    EXPECT_EQ(sel.CartellaCategoria, "\\Partizioni verticali (Rw)\\");
    EXPECT_EQ(sel.NomeDatabase, "Laterizi");
    EXPECT_EQ(sel.NomeTabella, "Laterizi");
    // There is no theoretical table for floor layers. The empty name means there is nothing to
    // open, so callers must test for it before building a query.
    EXPECT_EQ(TabellaTeorico(TipoStruttura::DLw), "");
    EXPECT_EQ(TabellaTeorico(TipoStruttura::Lnw), "Livello_calpestio");
    // Windows follow the same scheme with tables of their own; the personal one needs no node
    // text.
    EXPECT_EQ(SelezioneInfissi(Radice::Personale, QString()).NomeTabella, "Infissi");
    EXPECT_EQ(SelezioneInfissi(Radice::Teorico, QStringLiteral("Rw")).NomeTabella, "Potere_fonoisolante");
    EXPECT_EQ(SelezioneInfissi(Radice::Infissi, QStringLiteral("Finestre")).CartellaCategoria, "\\Infissi\\");
}

TEST(SceltaTipi, DatabaseFilesStayInTheElementFolder) {
    const QString base = QStringLiteral("/dati/Databases");
    // The path is the base folder, then Database, the category with its backslashes turned into
    // slashes, and the name with .db added. A category of a single backslash adds no folder level.
    EXPECT_EQ(PercorsoDatabaseScelto(
                  base, {QStringLiteral("\\"), QStringLiteral("Database_teorico"), QStringLiteral("DRw")}),
              "/dati/Databases/Database/Database_teorico.db");
    EXPECT_EQ(PercorsoDatabaseScelto(base, {QStringLiteral("\\Infissi\\"), QStringLiteral("Finestre"),
                                            QStringLiteral("Finestre")}),
              "/dati/Databases/Database/Infissi/Finestre.db");
    // A database name must be one plain path component. Separators of either style, a parent step,
    // a colon and an empty name all give an empty path rather than a corrected one.
    for (const char* nome : {"../Risultati", "..", "a/b", "a\\b", "", "C:x"})
        EXPECT_EQ(PercorsoDatabaseScelto(
                      base, {QStringLiteral("\\"), QString::fromLatin1(nome), QStringLiteral("T")}),
                  "")
            << nome;
    // The category is checked as well as the name: a parent step inside it is refused.
    EXPECT_EQ(
        PercorsoDatabaseScelto(base, {QStringLiteral("\\..\\"), QStringLiteral("x"), QStringLiteral("x")}),
        "");
    // Without its enclosing backslashes the category is refused too, although the same folder in
    // the usual form is accepted above.
    EXPECT_EQ(
        PercorsoDatabaseScelto(base, {QStringLiteral("Infissi"), QStringLiteral("x"), QStringLiteral("x")}),
        "");

    // Both slash styles count as separators on any platform, because stored image paths may carry
    // backslashes. The part after the last one is kept, and a bare parent step leaves nothing.
    EXPECT_EQ(NomeImmagineNudo(QStringLiteral("..\\..\\Databases\\x.jpg")), "x.jpg");
    EXPECT_EQ(NomeImmagineNudo(QStringLiteral("/etc/passwd")), "passwd");
    EXPECT_EQ(NomeImmagineNudo(QStringLiteral("muro.jpg")), "muro.jpg");
    EXPECT_EQ(NomeImmagineNudo(QStringLiteral("..")), "");
    EXPECT_EQ(NomeImmagineNudo(QStringLiteral("")), "");
}

TEST_F(SceltaElementi, BaseRecordAirborneAndImpact) {
    // The record mixes present and null fields, and its numbers are picked to show the decimals of
    // each box: 250.04 becomes "250,0", the loss factor 0.01 keeps three decimals as "0,010" and
    // -1.0 appears as "-1".
    Campi c = {{"Rw (dB)", 52.0},        {"Descrizione", "Muratura\r\nintonacata"},
               {"s (mm)", QVariant()},   {"C (dB)", -1.0},
               {"Ctr (dB)", QVariant()}, {"m' (kg/m²)", 250.04},
               {"Eta int", 0.01},        {"fc (Hz)", 120.0},
               {"Immagine", "senza"}};
    for (int b = 0; b < 21; ++b)
        c[CampoBanda(QStringLiteral("R - "), b)] = 40.0 + b;
    // These two bands are set after the loop, which would otherwise overwrite them. 100 Hz is band
    // 3 and 125 Hz is band 4, so this also ties the field names made by CampoBanda to the band
    // order.
    c["R - 100Hz (dB)"] = 45.3;
    c["R - 125Hz (dB)"] = 12.47;
    VistaStruttura v = VistaBase(leggi(c), false);
    EXPECT_EQ(v.Rw, "52,0");
    EXPECT_EQ(v.fattorePerdita, "0,010");
    EXPECT_EQ(v.frequenzaCritica, "120,0");
    EXPECT_EQ(v.m1, "250,0");
    // A null field of a base structure is shown as a dash, which keeps it distinct from a measured
    // 0.
    EXPECT_EQ(v.d, "-");
    EXPECT_EQ(v.C, "-1");
    EXPECT_EQ(v.Ctr, "-");
    // The line break, a carriage return and a line feed, turns into a single space rather than
    // two.
    EXPECT_EQ(v.info, "Muratura intonacata");
    EXPECT_EQ(v.bande[3], "45,3");
    EXPECT_EQ(v.bande[4], "12,5");
    // The lower-case entry "senza" stands for having no picture. It gets the extension and no
    // folder, unlike a real file name.
    EXPECT_EQ(v.immagine, "senza.jpg");
    // The spectrum is read back from the box texts and not from the record. A stored 12.47 shown
    // as "12,5" therefore enters as 12.5, so the graph and the calculation agree with what the
    // user sees.
    EXPECT_FLOAT_EQ(SpettroDaBox(v.bande)[3], 45.3f);
    EXPECT_FLOAT_EQ(SpettroDaBox(v.bande)[4], 12.5f);

    // "Senza" is a file name of the wall folder; a path is cut to its name.
    c["Immagine"] = "Senza";
    EXPECT_EQ(VistaBase(leggi(c), false).immagine, "Partizioni verticali (Rw)/Senza");
    c["Immagine"] = "..\\..\\Databases\\Risultati.db";
    EXPECT_EQ(VistaBase(leggi(c), false).immagine, "Partizioni verticali (Rw)/Risultati.db");

    // An impact record fills the same boxes under other field names: Lnw goes to Rw, Ci to C and
    // the extended Ci to Ctr. That extended field is spelled differently in base and layer
    // records, 50_5000 here and 50-3150 below, so the names can't be shared.
    Campi ln = {{"Lnw (dB)", 58.0}, {"Ci (dB)", -2.0},          {"Ci 50_5000 (dB)", 1.5},
                {"s (mm)", 200.0},  {"Immagine", "solaio.jpg"}, {"Ln - 500Hz (dB)", 60.0}};
    v = VistaBase(leggi(ln), true);
    EXPECT_EQ(v.Rw, "58,0");
    EXPECT_EQ(v.C, "-2");
    EXPECT_EQ(v.Ctr, "1,5");
    EXPECT_EQ(v.d, "200");
    EXPECT_EQ(v.bande[10], "60,0");
    EXPECT_EQ(v.immagine, "Partizioni orizzontali (Lnw)/solaio.jpg");
}

TEST_F(SceltaElementi, LayerRecordsAndTheEntrySenza) {
    Campi c = {{"DRw (dB)", 3.24},   {"C (dB)", QVariant()}, {"Ctr (dB)", QVariant()},
               {"m' (kg/m²)", 12.5}, {"s (mm)", 50.0},       {"Descrizione", "Lastra\r\nsu\r\nmontanti"},
               {"Immagine", "senza"}};
    for (int b = 0; b < 21; ++b)
        c[CampoBanda(QStringLiteral("DRi - "), b)] = 2.0 + b;
    c["DRi - 100Hz (dB)"] = 12.47;
    VistaStruttura v = VistaStrato(leggi(c), TipoStruttura::DRw, false, false);
    // The index of a wall layer keeps its stored decimals, 3.24 as "3,24", while its bands are
    // still rounded to one.
    EXPECT_EQ(v.Rw, "3,24");
    EXPECT_EQ(v.C, "-");
    EXPECT_EQ(v.Ctr, "-");
    EXPECT_EQ(v.info, "Lastra su montanti");
    EXPECT_EQ(v.bande[3], "12,5");
    // The layer record has no field for loss factor or critical frequency, and the view has to
    // raise this flag for it.
    EXPECT_TRUE(v.tieniPerditaEFrequenza);
    EXPECT_EQ(v.immagine, "senza.jpg");
    // A wall's lining shows a missing C as nothing.
    EXPECT_EQ(VistaStrato(leggi(c), TipoStruttura::DRw, true, false).C, "");
    // The calculated layers keep their bands in the "R - " fields.
    Campi t = {{"DRw (dB)", 5.0}, {"R - 50Hz (dB)", 1.0}};
    // The last argument selects the calculated layers and with them the other band prefix. This
    // record has no image field at all, which must end in the same picture as the entry "senza".
    v = VistaStrato(leggi(t), TipoStruttura::DRw, true, true);
    EXPECT_EQ(v.bande[0], "1,0");
    EXPECT_EQ(v.immagine, "senza.jpg");

    Campi l = {{"DLnw (dB)", 3.24},         {"Ci (dB)", -1.0}, {"Ci 50-3150 (dB)", 2.5},
               {"m' (kg/m²)", 80.04},       {"s (mm)", 60.0},  {"Immagine", "massetto.jpg"},
               {"DLn - 1000Hz (dB)", 24.95}};
    v = VistaStrato(leggi(l), TipoStruttura::DLw, false, false);
    // A floor layer, unlike a wall layer, has its index rounded to one decimal: the same 3.24 now
    // gives "3,2".
    EXPECT_EQ(v.Rw, "3,2");
    EXPECT_EQ(v.C, "-1");
    EXPECT_EQ(v.Ctr, "2,5");
    EXPECT_EQ(v.m1, "80,0");
    // 24.95 lies halfway between two one-decimal values and is expected to go up to "25,0".
    EXPECT_EQ(v.bande[13], "25,0");
    EXPECT_EQ(v.immagine, "Strati aggiuntivi orizzontali (DLw)/massetto.jpg");

    // The entry for no layer is built without a record. Its boxes hold "0" rather than a dash, so
    // they pass ValoriAccettabili and can be stored like any other choice.
    v = VistaSenza();
    EXPECT_EQ(v.info, "senza");
    for (const QString* campo : {&v.Rw, &v.C, &v.Ctr, &v.m1, &v.d})
        EXPECT_EQ(*campo, "0");
    for (const QString& b : v.bande)
        EXPECT_EQ(b, "0");
    EXPECT_TRUE(v.immagine.isEmpty());
}

TEST(SceltaStrutture, LayerIndexShownAsStoredInAPointLocale) {
    // This test is outside the fixture and sets the locale itself, so its result doesn't depend on
    // which test ran before. The separator follows the locale while the decimals stay as stored.
    QLocale::setDefault(QLocale::c());
    const Campi c = {{"DRw (dB)", 3.24}};
    EXPECT_EQ(VistaStrato(leggi(c), TipoStruttura::DRw, true, false).Rw, "3.24");
}

TEST_F(SceltaElementi, StoreBetweenRoomsBaseStructures) {
    {
        StatoCalcolo s;
        // SalvaStruttura changes the state and returns the key with the grid writes, one map of
        // column to value per grid row. The ticked box gives two writes here, one for each room.
        const auto e = SalvaStruttura(
            s, ingresso("Elemento laterale F2, camera emittente", Modo::Ambienti, Selezione::MatBase, true));
        EXPECT_EQ(e.chiave, "F2");
        ASSERT_EQ(e.scritture.size(), 2u);
        EXPECT_EQ(e.scritture[0].at("Camera emittente"), "Laterizio 25");
        EXPECT_EQ(e.scritture[1].at("Camera ricevente"), "Laterizio 25");
        // Elements 1 to 4 are the source side and 5 to 8 the receiving side in the same order, so
        // F2 is element 2 and its counterpart f2 is 2 + 4 = 6. Element 0 is the separating element
        // and 9 its receiving side.
        for (int riga : {2, 6}) {
            EXPECT_EQ(s.Elementi[riga].Valori.MassaBase, 250);
            EXPECT_EQ(s.Elementi[riga].Valori.RwBase, 52);
            EXPECT_DOUBLE_EQ(s.Elementi[riga].Valori.FattorePerdita, 0.01);
            EXPECT_EQ(s.Elementi[riga].Valori.SpessoreBase, 250);
            EXPECT_EQ(s.Elementi[riga].NomeBase, "Laterizio 25");
            EXPECT_EQ(s.Elementi[riga].InfoBase, "Due righe di testo");
            EXPECT_TRUE(s.Elementi[riga].BaseScelta);
            EXPECT_TRUE(s.Elementi[riga].BaseConSpettro);
        }
        // Band 10 of the default input is 30 + 10 = 40. Element 5, the neighbour of 6, must remain
        // at 0.
        EXPECT_FLOAT_EQ(s.Elementi[2].SpettroR[10], 40);
        EXPECT_FLOAT_EQ(s.Elementi[6].SpettroR[10], 40);
        EXPECT_FLOAT_EQ(s.Elementi[5].SpettroR[10], 0);
    }
    {
        StatoCalcolo s;
        // With the box unticked the store stays with f2: one grid write, and element 2 keeps its
        // empty state.
        const auto e = SalvaStruttura(
            s, ingresso("Elemento laterale f2, camera ricevente", Modo::Ambienti, Selezione::MatBase, false));
        EXPECT_EQ(e.chiave, "f2");
        ASSERT_EQ(e.scritture.size(), 1u);
        EXPECT_EQ(e.scritture[0].count("Camera ricevente"), 1u);
        EXPECT_TRUE(s.Elementi[6].BaseScelta);
        EXPECT_FALSE(s.Elementi[2].BaseScelta);
        EXPECT_FLOAT_EQ(s.Elementi[6].SpettroR[10], 40);
        EXPECT_FLOAT_EQ(s.Elementi[2].SpettroR[10], 0);
    }
    {
        StatoCalcolo s;
        // The label is saved first because storing the separating element also touches element 9,
        // which must not lose its own label.
        const std::string etichetta = s.Elementi[9].Etichetta;
        const auto e =
            SalvaStruttura(s, ingresso("Elemento divisorio", Modo::Ambienti, Selezione::MatBase, true));
        ASSERT_EQ(e.scritture.size(), 1u);
        EXPECT_EQ(e.scritture[0].count("Camera emittente"), 1u);
        // Both sides of the separating element receive the spectrum and the flags, but mass and
        // name go to element 0 alone. Copying the whole element would put the mass in twice and
        // replace the label.
        EXPECT_FLOAT_EQ(s.Elementi[0].SpettroR[0], 30);
        EXPECT_FLOAT_EQ(s.Elementi[9].SpettroR[0], 30);
        EXPECT_TRUE(s.Elementi[0].BaseScelta && s.Elementi[0].BaseConSpettro && s.Elementi[9].BaseScelta &&
                    s.Elementi[9].BaseConSpettro);
        EXPECT_EQ(s.Elementi[9].Valori.MassaBase, 0);
        EXPECT_EQ(s.Elementi[9].NomeBase, "");
        EXPECT_EQ(s.Elementi[9].Etichetta, etichetta);
    }
    {
        // The receiving side of the separating element has no base structure.
        StatoCalcolo s;
        const auto e =
            SalvaStruttura(s, ingresso("Elemento divisorio ric", Modo::Ambienti, Selezione::MatBase, false));
        EXPECT_FALSE(s.Elementi[9].BaseScelta);
        // The grid write is still returned although element 9 isn't marked as chosen, so a
        // non-empty result doesn't prove that a base was stored.
        EXPECT_EQ(e.scritture.size(), 1u);
    }
}

TEST_F(SceltaElementi, StoreOfTheLayerSenzaClearsTheLayer) {
    StatoCalcolo s;
    // The layer starts out filled in, so the zeros and lowered flags below can come only from the
    // store.
    s.Elementi[9].Valori.DeltaRwStrato = 5;
    s.Elementi[9].SpettroDeltaR[3] = 4;
    s.Elementi[9].StratoScelto = s.Elementi[9].StratoConSpettro = true;
    IngressoStruttura in = ingresso("Elemento divisorio ric", Modo::Ambienti, Selezione::StratiAdd, false);
    in.nome = kSenza;
    // The fields are carried over from VistaSenza as the picker would do, which also checks that
    // its "0" texts can be stored.
    const VistaStruttura v = VistaSenza();
    in.info = v.info;
    in.Rw = v.Rw;
    in.m1 = v.m1;
    in.d = v.d;
    in.bande = v.bande;
    const auto e = SalvaStruttura(s, in);
    EXPECT_EQ(e.chiave, "d");
    ASSERT_EQ(e.scritture.size(), 1u);
    // The grid cell is emptied while the state keeps the name "senza". Code that asks whether
    // there is a layer should look at the flags, not at the name.
    EXPECT_EQ(e.scritture[0].at("Strati addizionali ric"), "");
    EXPECT_EQ(s.Elementi[9].NomeStrato, "senza");
    EXPECT_EQ(s.Elementi[9].Valori.DeltaRwStrato, 0);
    EXPECT_EQ(s.Elementi[9].Valori.MassaStrato, 0);
    EXPECT_EQ(s.Elementi[9].Valori.SpessoreStrato, 0);
    for (int b = 0; b < 21; ++b)
        EXPECT_EQ(s.Elementi[9].SpettroDeltaR[b], 0);
    // For an ordinary layer a band at 0 still counts as a spectrum, yet this entry must lower both
    // flags despite its zero bands.
    EXPECT_FALSE(s.Elementi[9].StratoScelto);
    EXPECT_FALSE(s.Elementi[9].StratoConSpettro);
    EXPECT_FALSE(s.Elementi[0].StratoScelto); // Check1 unticked: only the tagged element
}

TEST_F(SceltaElementi, StoreOnTheFacadeKeepsTheWallIndexApartFromTheLining) {
    StatoCalcolo s;
    // 50.25 and 50.75 are exact in binary, so they are true ties, and the grid value goes to the
    // even digit: 50.2 and 50.8. Rounding halves upwards would give 50.3 for the first. The third
    // text checks that a point is read like a comma.
    for (const auto& [testo, atteso] :
         {std::pair{"50,25", 50.2}, std::pair{"50,75", 50.8}, std::pair{"50.75", 50.8}}) {
        IngressoStruttura in =
            ingresso("Elemento laterale f1, camera ricevente", Modo::Facciata, Selezione::MatBase, true);
        in.Rw = QString::fromLatin1(testo);
        const auto e = SalvaStruttura(s, in);
        ASSERT_EQ(e.scritture.size(), 1u);
        EXPECT_DOUBLE_EQ(e.scritture[0].at("Rwi").toDouble(), atteso) << testo;
        EXPECT_EQ(e.scritture[0].at("Camera ricevente"), "Laterizio 25");
    }
    // Element 1 is stored too because the box is ticked, though the facade returns a single grid
    // write, for the receiving room.
    EXPECT_TRUE(s.Elementi[5].BaseScelta && s.Elementi[1].BaseScelta);
    EXPECT_FLOAT_EQ(s.Elementi[5].SpettroR[0], 30);
    EXPECT_FLOAT_EQ(s.Elementi[1].SpettroR[0], 30);

    IngressoStruttura strato =
        ingresso("Elemento laterale f1, camera ricevente", Modo::Facciata, Selezione::StratiAdd, true);
    strato.nome = QStringLiteral("Controparete");
    strato.Rw = QStringLiteral("4,3");
    const auto e = SalvaStruttura(s, strato);
    ASSERT_EQ(e.scritture.size(), 1u);
    EXPECT_EQ(e.scritture[0].at("Strati addizionali"), "Controparete");
    // A layer must not send Rwi, or the lining's 4.3 would replace the wall's index in the grid.
    EXPECT_EQ(e.scritture[0].count("Rwi"), 0u);
    EXPECT_DOUBLE_EQ(s.Elementi[5].Valori.DeltaRwStrato, 4.3);
    // The state keeps the unrounded index from the last round of the loop, while the grid received
    // 50.8.
    EXPECT_DOUBLE_EQ(s.Elementi[5].Valori.RwBase, 50.75); // the wall's index stays
}

TEST_F(SceltaElementi, StoreOfTheImpactFloorTurnsLevelsIntoReductionIndices) {
    StatoCalcolo s;
    IngressoStruttura in = ingresso("Elemento divisorio", Modo::Calpestio, Selezione::MatBase, true);
    // The level is entered with a minus sign and stored as 58.04, since the store drops the sign.
    // The grid receives it rounded to 58.0, and the mass 380.06 as 380.1.
    in.Rw = QStringLiteral("-58,04");
    in.m1 = QStringLiteral("380,06");
    in.bande[10] = QStringLiteral("60,0");
    const auto e = SalvaStruttura(s, in);
    EXPECT_EQ(e.chiave, "D");
    ASSERT_EQ(e.scritture.size(), 1u);
    EXPECT_DOUBLE_EQ(e.scritture[0].at("Lni (dB)").toDouble(), 58.0);
    EXPECT_DOUBLE_EQ(e.scritture[0].at("m' (kg/m²)").toDouble(), 380.1);
    EXPECT_DOUBLE_EQ(s.Elementi[0].Valori.RwBase, 58.04);
    // The level as entered goes into SpettroLn, and the reduction index derived from it goes into
    // elements 0 and 9. The two must be written together, because the second is calculated from
    // the first.
    EXPECT_FLOAT_EQ(s.SpettroLn[10], 60);
    // 500 Hz: 88.97 + 3.011 x 10 - 60.
    EXPECT_NEAR(s.Elementi[0].SpettroR[10], 59.08, 1e-4);
    EXPECT_NEAR(s.Elementi[9].SpettroR[10], 59.08, 1e-4);
    // Every band against Ln + R = 38 + 30 lg f of EN 12354-2, at the band's
    // nominal frequency; the formula's steps of 3.011 dB per third octave
    // stay within 0.25 dB of it from 50 Hz to 5000 Hz.
    for (int b = 0; b < 21; ++b) {
        // The gap grows with frequency: at 50 Hz both sides give about 88.97 before the level is
        // subtracted, while at 5000 Hz it is 149.19 against 148.97, about 0.22 apart. A narrower
        // tolerance would fail at the top bands.
        const double f = pirn::engine::FrequenzeBande[static_cast<std::size_t>(b)];
        const double ln = s.SpettroLn[static_cast<std::size_t>(b)];
        EXPECT_NEAR(s.Elementi[0].SpettroR[b], 38 + 30 * std::log10(f) - ln, 0.25) << f;
    }
    EXPECT_TRUE(s.Elementi[0].BaseScelta && s.Elementi[0].BaseConSpettro);
    // Element 9 gets the spectrum here without being marked as chosen, unlike between rooms, where
    // both sides are marked.
    EXPECT_FALSE(s.Elementi[9].BaseScelta);
}

TEST_F(SceltaElementi, StoreOfImpactElementsAndLayers) {
    {
        StatoCalcolo s;
        const auto e = SalvaStruttura(
            s, ingresso("Elemento laterale f3, camera ricevente", Modo::Calpestio, Selezione::MatBase, true));
        EXPECT_EQ(e.chiave, "f3");
        ASSERT_EQ(e.scritture.size(), 1u);
        // The impact level belongs to the separating floor, so a flanking element must not write
        // that column.
        EXPECT_EQ(e.scritture[0].count("Lni (dB)"), 0u);
        for (int riga : {7, 3}) {
            EXPECT_EQ(s.Elementi[riga].Valori.MassaBase, 250);
            EXPECT_EQ(s.Elementi[riga].Valori.RwBase, 52);
            EXPECT_EQ(s.Elementi[riga].Valori.SpessoreBase, 250);
            EXPECT_EQ(s.Elementi[riga].NomeBase, "Laterizio 25");
            EXPECT_TRUE(s.Elementi[riga].BaseScelta && s.Elementi[riga].BaseConSpettro);
        }
        // The source-side counterpart takes mass, index, thickness and name, while the critical
        // frequency and the spectrum stay with the receiving element, 7 for f3.
        EXPECT_EQ(s.Elementi[7].Valori.FrequenzaCritica, 120);
        EXPECT_EQ(s.Elementi[3].Valori.FrequenzaCritica, 0);
        EXPECT_FLOAT_EQ(s.Elementi[7].SpettroR[0], 30);
        EXPECT_FLOAT_EQ(s.Elementi[3].SpettroR[0], 0);
    }
    {
        StatoCalcolo s;
        IngressoStruttura in =
            ingresso("Elemento divisorio ric", Modo::Calpestio, Selezione::StratiAdd, true);
        in.nome = QStringLiteral("Controsoffitto");
        const auto e = SalvaStruttura(s, in);
        // The same tag gives the key "dr" here and "d" between rooms, and the layer column changes
        // too, from "Strati addizionali ric" to "Strati addizionali". Mode and tag have to be read
        // together.
        EXPECT_EQ(e.chiave, "dr");
        ASSERT_EQ(e.scritture.size(), 1u);
        EXPECT_EQ(e.scritture[0].at("Strati addizionali"), "Controsoffitto");
        EXPECT_EQ(s.Elementi[9].NomeStrato, "Controsoffitto");
        EXPECT_FLOAT_EQ(s.Elementi[9].SpettroDeltaR[0], 30);
        EXPECT_TRUE(s.Elementi[9].StratoScelto && s.Elementi[9].StratoConSpettro);
    }
    {
        StatoCalcolo s;
        IngressoStruttura in = ingresso("Elemento divisorio", Modo::Calpestio, Selezione::StratiAdd, true);
        in.nome = QStringLiteral("Massetto");
        in.Rw = QStringLiteral("24,0");
        (void)SalvaStruttura(s, in);
        EXPECT_EQ(s.Elementi[0].Valori.DeltaRwStrato, 24);
        // A covering on the separating floor improves the impact level, so its bands go into
        // SpettroDeltaL and the airborne spectrum of element 0 stays at 0. The single index still
        // shares the field DeltaRwStrato.
        EXPECT_FLOAT_EQ(s.SpettroDeltaL[0], 30);
        EXPECT_FLOAT_EQ(s.Elementi[0].SpettroDeltaR[0], 0);
        EXPECT_TRUE(s.Elementi[0].StratoScelto && s.Elementi[0].StratoConSpettro);
    }
    {
        // A source-room key has no element of its own in the impact mode.
        StatoCalcolo s;
        const auto e = SalvaStruttura(
            s, ingresso("Elemento laterale F1, camera emittente", Modo::Calpestio, Selezione::MatBase, true));
        EXPECT_FALSE(s.Elementi[1].BaseScelta);
        EXPECT_FALSE(s.Elementi[5].BaseScelta);
        // As with the receiving base between rooms, a grid write comes back although no element
        // was marked.
        EXPECT_EQ(e.scritture.size(), 1u);
    }
}

TEST_F(SceltaElementi, SpectrumPresenceNumbersAndMissingValues) {
    struct Caso {
        const char *b500, *b1000, *b2000;
        bool presente;
    };
    // Improvement spectra may hold 0 or negative bands: only a missing band
    // means no spectrum.
    for (const Caso c : {Caso{"0", "45", "50", true}, Caso{"-1", "-2", "3", true}, Caso{"-1", "2", "3", true},
                         Caso{"", "45", "50", false}, Caso{"40", "-", "50", false}}) {
        StatoCalcolo s;
        IngressoStruttura in =
            ingresso("Elemento laterale F1, camera emittente", Modo::Ambienti, Selezione::StratiAdd, false);
        // Presence is tested by changing the bands at 500, 1000 and 2000 Hz, indexes 10, 13 and
        // 16. The others keep the valid defaults, so each outcome depends on these three.
        in.bande[10] = QString::fromLatin1(c.b500);
        in.bande[13] = QString::fromLatin1(c.b1000);
        in.bande[16] = QString::fromLatin1(c.b2000);
        (void)SalvaStruttura(s, in);
        EXPECT_EQ(s.Elementi[1].StratoConSpettro, c.presente) << c.b500 << " " << c.b1000 << " " << c.b2000;
        // A layer without a spectrum is still a chosen layer. The two flags are independent, and
        // the single index remains usable.
        EXPECT_TRUE(s.Elementi[1].StratoScelto);
    }
    // A point is a decimal separator in a comma locale; "-" and "" are no value.
    EXPECT_DOUBLE_EQ(NumeroBox(QStringLiteral("12.5")), 12.5);
    EXPECT_DOUBLE_EQ(NumeroBox(QStringLiteral("12,5")), 12.5);
    EXPECT_DOUBLE_EQ(NumeroBox(QStringLiteral("-")), 0);
    EXPECT_DOUBLE_EQ(NumeroBox(QStringLiteral("")), 0);
    StatoCalcolo s;
    IngressoStruttura in =
        ingresso("Elemento laterale F1, camera emittente", Modo::Ambienti, Selezione::MatBase, false);
    in.d = QStringLiteral("-");
    in.Rw = QStringLiteral("52.5");
    (void)SalvaStruttura(s, in);
    // A dash for the thickness is stored as 0 and doesn't prevent the base from being marked as
    // chosen.
    EXPECT_EQ(s.Elementi[1].Valori.SpessoreBase, 0);
    EXPECT_DOUBLE_EQ(s.Elementi[1].Valori.RwBase, 52.5);
    EXPECT_TRUE(s.Elementi[1].BaseScelta);
}

TEST_F(SceltaElementi, NothingIsStoredForAnUnknownTagOrKind) {
    StatoCalcolo s;
    // A copy taken beforehand lets the last check compare all the elements at once, so a stray
    // write anywhere among them is caught.
    const StatoCalcolo prima = s;
    // Three refusals: a number beyond the four flanking elements, a lower-case initial and a
    // missing kind. Each returns an empty key, which is how the caller learns that nothing was
    // stored.
    EXPECT_TRUE(SalvaStruttura(s, ingresso("Elemento laterale F5", Modo::Ambienti, Selezione::MatBase))
                    .chiave.isEmpty());
    EXPECT_TRUE(SalvaStruttura(s, ingresso("elemento divisorio", Modo::Ambienti, Selezione::MatBase))
                    .chiave.isEmpty());
    EXPECT_TRUE(SalvaStruttura(s, ingresso("Elemento divisorio", Modo::Ambienti, Selezione::Nessuna))
                    .chiave.isEmpty());
    EXPECT_EQ(s.Elementi, prima.Elementi);
}

TEST_F(SceltaElementi, SelezionaAndEnterChecks) {
    EXPECT_TRUE(ValoriAccettabili(QStringLiteral("250,0"), QStringLiteral("52,0"), true));
    // The last argument makes the check refuse negative values; with false, -1,0 passes. An empty
    // text is refused with the flag off as well.
    EXPECT_FALSE(ValoriAccettabili(QStringLiteral("-1,0"), QStringLiteral("52,0"), true));
    EXPECT_TRUE(ValoriAccettabili(QStringLiteral("-1,0"), QStringLiteral("52,0"), false));
    EXPECT_FALSE(ValoriAccettabili(QString(), QStringLiteral("52,0"), false));
    EXPECT_FALSE(ValoriAccettabili(QStringLiteral("0"), QString(), false));
    // Zero counts as acceptable even in the strict check, which the entry "senza" needs because
    // its boxes hold "0".
    EXPECT_TRUE(ValoriAccettabili(QStringLiteral("0"), QStringLiteral("0"), true));
}

TEST_F(SceltaElementi, WindowStoreIntoTheNextOpening) {
    StatoCalcolo s;
    s.NumeroAperture = 3;
    // A new opening takes the position after the current count, 3 + 1 = 4, and the selected number
    // is ignored. Openings count from 1, so 4 is also the index used in the tables below.
    ASSERT_EQ(AperturaDaRiempire(s, true, 0), 4);
    IngressoInfisso in;
    in.k = 4;
    in.nuovo = true;
    in.rw = QStringLiteral("31.5");
    in.area = QStringLiteral("2,4");
    in.nome = QStringLiteral("Finestra 4/16/4");
    in.descrizione = QStringLiteral("Vetro\r\ncamera");
    in.classe = 2;
    in.bande = bande(20);
    ASSERT_EQ(SalvaInfisso(s, in), EsitoInfisso::Salvato);
    // The count rises when the store succeeds, not when the position is worked out, so leaving the
    // picker in between adds no opening.
    EXPECT_EQ(s.NumeroAperture, 4);
    EXPECT_DOUBLE_EQ(s.TabellaAperture[4][0], 31.5);
    EXPECT_DOUBLE_EQ(s.TabellaAperture[4][1], 2.4);
    EXPECT_EQ(s.TestiAperture[4][1], "Vetro camera");
    // Airtightness class 2 is stored as its correction, 6. ClasseDaCorrezione at the end of this
    // test leads back from the correction to the class.
    EXPECT_EQ(s.CorrezioneTenutaAria[4], 6);
    EXPECT_TRUE(s.FlagAperture[4][0] && s.FlagAperture[4][1]);
    // This table is indexed by band first and opening second, the reverse of the other opening
    // tables. Band 13 is 1000 Hz: 20 + 13 = 33.
    EXPECT_DOUBLE_EQ(s.SpettriAperture[13][4], 33);

    // Changing it: the count stays; a 0 at 1000 Hz is no spectrum, at 63 Hz it is.
    in.nuovo = false;
    in.rw = QStringLiteral("31,5");
    in.bande[1] = QStringLiteral("0");
    ASSERT_EQ(SalvaInfisso(s, in), EsitoInfisso::Salvato);
    EXPECT_EQ(s.NumeroAperture, 4);
    EXPECT_DOUBLE_EQ(s.TabellaAperture[4][0], 31.5);
    EXPECT_TRUE(s.FlagAperture[4][1]);
    in.bande[13] = QStringLiteral("0");
    ASSERT_EQ(SalvaInfisso(s, in), EsitoInfisso::Salvato);
    // Windows and layers differ here: a 0 at 1000 Hz means that a window has no spectrum, whereas
    // a layer may hold 0 in a band.
    EXPECT_FALSE(s.FlagAperture[4][1]);

    // An empty index and one that isn't a number have separate outcomes, so the caller can tell
    // the user which of the two happened.
    in.rw.clear();
    EXPECT_EQ(SalvaInfisso(s, in), EsitoInfisso::RwMancante);
    in.rw = QStringLiteral("trenta");
    EXPECT_EQ(SalvaInfisso(s, in), EsitoInfisso::RwNonNumero);

    // The corrections fall by 2 from class 1 to class 4: 8, 6, 4, 2. A value outside that series,
    // such as 5, gives class 0 just as a correction of 0 does, so the two can't be told apart
    // afterwards.
    EXPECT_EQ(ClasseDaCorrezione(0), 0);
    EXPECT_EQ(ClasseDaCorrezione(8), 1);
    EXPECT_EQ(ClasseDaCorrezione(6), 2);
    EXPECT_EQ(ClasseDaCorrezione(4), 3);
    EXPECT_EQ(ClasseDaCorrezione(2), 4);
    EXPECT_EQ(ClasseDaCorrezione(5), 0);
}

TEST_F(SceltaElementi, AFiftyFirstOpeningIsRefused) {
    StatoCalcolo s;
    s.NumeroAperture = 50;
    // Fifty openings is the limit. The full list refuses a new one but still allows a change to
    // number 50; a selection of 51 or 0 points to no opening and gives no value.
    EXPECT_FALSE(AperturaDaRiempire(s, true, 0));
    EXPECT_EQ(AperturaDaRiempire(s, false, 50), 50);
    EXPECT_FALSE(AperturaDaRiempire(s, false, 51));
    EXPECT_FALSE(AperturaDaRiempire(s, false, 0));
    IngressoInfisso in;
    in.k = 51;
    in.nuovo = true;
    in.rw = QStringLiteral("30");
    // The store checks the limit itself even if the caller skipped AperturaDaRiempire, and it
    // leaves the count as it was.
    EXPECT_EQ(SalvaInfisso(s, in), EsitoInfisso::TroppeAperture);
    EXPECT_EQ(s.NumeroAperture, 50);
}

TEST(GraficoScelta, LevelRangeAndPointsOfThePickerGraph) {
    // A spectrum without values still gets the range 0 to 1 and not 0 to 0, so the scale keeps a
    // height above zero. A band at 0 is a gap and yields no point.
    std::array<float, 21> z{};
    GraficoScelta g = CalcolaGraficoScelta(z);
    EXPECT_EQ(g.massimo, 1);
    EXPECT_EQ(g.minimo, 0);
    EXPECT_TRUE(g.punti.empty());

    z[4] = 40;
    g = CalcolaGraficoScelta(z);
    ASSERT_EQ(g.punti.size(), 1u);
    EXPECT_EQ(g.massimo, 40); // the empty 500 Hz band starts both at 0
    EXPECT_EQ(g.minimo, 0);
    // The highest level sits at 80 on the vertical axis of the graph.
    EXPECT_DOUBLE_EQ(g.punti[0].second, 80);

    std::array<float, 21> r{};
    for (int b = 0; b < 21; ++b)
        r[static_cast<std::size_t>(b)] = 30.0f + b;
    g = CalcolaGraficoScelta(r);
    EXPECT_EQ(g.massimo, 50);
    EXPECT_EQ(g.minimo, 30);
    // The lowest level is drawn at 10 and the highest at 80. Here 30 and 50 are the ends of the
    // range, so 20 dB spread over 70 units.
    EXPECT_DOUBLE_EQ(g.punti.front().second, 10);
    EXPECT_DOUBLE_EQ(g.punti.back().second, 80);
    EXPECT_EQ(g.punti.size(), 21u);

    // An improvement spectrum, all negative with one gap: the gap counts for the top.
    std::array<float, 21> n{};
    n.fill(-3);
    n[5] = 0;
    g = CalcolaGraficoScelta(n);
    // The gap at band 5 lifts the top to 0 without being drawn, which leaves 21 - 1 = 20 points.
    // Leaving gaps out of the range would make top and bottom both -3.
    EXPECT_EQ(g.massimo, 0);
    EXPECT_EQ(g.minimo, -3);
    EXPECT_EQ(g.punti.size(), 20u);
}
