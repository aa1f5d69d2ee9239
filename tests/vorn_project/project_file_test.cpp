// Vorn's project file without a window: golden files per family, round
// trips, the version rules, older files and damaged ones.

#include "righe/vorn.h"
#include "tests/vorn_project/samples.h"
#include "vorn/project/project_file.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

using namespace vorn::progetto;

namespace {

// The root comes from SUITE_SOURCE_DIR, or the working directory when that variable is not set.
// The argument is appended under tests/vorn_project, so callers reach the fuzz folders by starting
// it with "../../".
QString cartella(const char* sotto) {
    const char* s = std::getenv("SUITE_SOURCE_DIR");
    return QDir(QString::fromUtf8(s ? s : "."))
        .filePath(QStringLiteral("tests/vorn_project/") + QString::fromUtf8(sotto));
}

// A file that does not open gives the same empty array as an empty one. That still shows up in the
// tests: a golden comparison differs, and LeggiProgetto refuses empty input.
QByteArray leggi(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// The program version is fixed here, so the first line comes out as "ZUMARO 2.1.2" and the bytes
// do not change with the program's own release. The golden files, the expected file version 5 and
// the test for current files in ProjectFiles all depend on these three numbers.
QByteArray scrivi(const Progetto& p) {
    return codificaRighe(ScriviProgetto(p, {2, 1, 2}));
}

// Each line gets its CRLF, the last one included, as in a written file. An empty string therefore
// stands for an empty line, which counts towards the position of the lines after it.
QByteArray righe(std::initializer_list<const char*> l) {
    QByteArray out;
    for (const char* r : l)
        out += QByteArray(r) + "\r\n";
    return out;
}

// The inverse of joining lines with a CRLF after each: "a\r\nb\r\n" splits into "a", "b" and an
// empty piece after the last break, and removeLast drops that piece. The input must end with CRLF,
// otherwise its last real line would be the one dropped.
QStringList righeDi(const QByteArray& b) {
    QStringList l = QString::fromUtf8(b).split(QStringLiteral("\r\n"));
    l.removeLast();
    return l;
}

// The lines of the sample project named `nome` as the writer writes them; none for a name not there.
QStringList righeDelCampione(std::string_view nome) {
    for (const auto& c : campioni::tutti())
        if (c.nome == nome)
            return righeDi(scrivi(c.crea()));
    return {};
}

// Compares two SEA blocks field by field. The numbers are compared with gtest's tolerance of a few
// units in the last place, while spessoreLetto, the thickness as text, must match exactly.
void confrontaSEA(const BloccoSEA& a, const BloccoSEA& b) {
    EXPECT_EQ(a.r.NomeMateriale, b.r.NomeMateriale);
    EXPECT_EQ(a.r.Descrizione, b.r.Descrizione);
    EXPECT_DOUBLE_EQ(a.r.Spessore, b.r.Spessore);
    EXPECT_EQ(a.spessoreLetto, b.spessoreLetto);
    EXPECT_DOUBLE_EQ(a.r.Densita, b.r.Densita);
    EXPECT_DOUBLE_EQ(a.r.ModuloYoung, b.r.ModuloYoung);
    EXPECT_DOUBLE_EQ(a.r.FattorePerdita, b.r.FattorePerdita);
    EXPECT_DOUBLE_EQ(a.r.Poisson, b.r.Poisson);
}

// Compares two SEA layer sets row by row. A failed ASSERT leaves this helper but not its caller,
// so a wrong row count or a missing side is reported here and confronta goes on with its remaining
// fields.
void confrontaFogli(const std::vector<RigaSEA>& a, const std::vector<RigaSEA>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t k = 0; k < a.size(); ++k) {
        confrontaSEA(a[k].strato, b[k].strato);
        for (std::size_t s = 0; s < 2; ++s) {
            // Both sides must agree on whether the sub-block exists before either is dereferenced.
            // The check of a below is then enough to read b as well.
            ASSERT_EQ(a[k].lati[s].has_value(), b[k].lati[s].has_value()) << "row " << k << " side " << s;
            if (a[k].lati[s])
                confrontaSEA(*a[k].lati[s], *b[k].lati[s]);
        }
    }
}

// Compares the base element of a lining or of a composite wall. The flag composta selects which
// thickness is compared: spessoreTotale for a composite wall, spessore for the other callers.
void confrontaBase(const ParteBase& a, const ParteBase& b, bool composta) {
    EXPECT_EQ(a.nome, b.nome);
    // UnisciRighe changes its argument in place, so it works on a copy. The description is stored
    // on one line, which means b is expected to hold the joined text and not the original with its
    // breaks.
    QString d = a.descrizione;
    EXPECT_EQ(UnisciRighe(d), b.descrizione);
    EXPECT_EQ(a.indice, b.indice);
    EXPECT_EQ(a.area, b.area);
    if (composta) {
        EXPECT_EQ(a.spessoreTotale, b.spessoreTotale);
    } else {
        EXPECT_DOUBLE_EQ(a.spessore, b.spessore);
    }
    // The mass is held in single precision, so the tolerance has to be that of a float. The double
    // comparison would ask for more digits than the field has.
    EXPECT_FLOAT_EQ(a.massa, b.massa);
    // This checks the text kept beside the number, and it is a fixed value for the samples that
    // reach this helper. A new sample with a base element needs the mass 245.5 too, or this line
    // has to change.
    EXPECT_EQ(b.massaLetta, QStringLiteral("245.5"));
    EXPECT_EQ(a.bande, b.bande);
    EXPECT_EQ(a.c, b.c);
    EXPECT_EQ(a.ctr, b.ctr);
}

// Every field the reader restores comes back as it was written.
void confronta(const Progetto& a, const Progetto& b) {
    // The version is checked on b and not against a: whatever the sample says, a file written by
    // scrivi has the 2.1.2 header, and that reads as version 5.
    EXPECT_EQ(b.versione, 5);
    EXPECT_EQ(a.InfoProgetto, b.InfoProgetto);
    EXPECT_EQ(a.TipoCalcoloElemento, b.TipoCalcoloElemento);
    EXPECT_EQ(a.SottotipoCalcolo, b.SottotipoCalcolo);
    EXPECT_EQ(a.TipoStruttura, b.TipoStruttura);
    const auto fam = famiglia(a.TipoCalcoloElemento, a.SottotipoCalcolo);
    // Width and height are compared for these five families. For the others, a difference between
    // what the sample sets and what comes back is not reported.
    if (fam == Famiglia::Singola || fam == Famiglia::Doppia || fam == Famiglia::Solaio ||
        fam == Famiglia::Sea || fam == Famiglia::SeaSingolo) {
        EXPECT_EQ(a.larghezza, b.larghezza);
        EXPECT_EQ(a.altezza, b.altezza);
    }
    // One comparison for both walls. The ASSERT on the sizes leaves the lambda alone, so when
    // parete1 has the wrong number of rows, parete2 and the rest of the project are still
    // compared.
    auto strutturali = [](const std::vector<RigaStrutturale>& x, const std::vector<RigaStrutturale>& y) {
        ASSERT_EQ(x.size(), y.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            // Just the first line of a structural material's name is written, so the expected name
            // is the sample's cut by PrimaRiga. The copy is needed because PrimaRiga cuts its
            // argument in place.
            QString nome = x[i].r.NomeMateriale;
            EXPECT_EQ(PrimaRiga(nome), y[i].r.NomeMateriale);
            EXPECT_EQ(x[i].r.Descrizione, y[i].r.Descrizione);
            EXPECT_DOUBLE_EQ(x[i].r.Spessore, y[i].r.Spessore);
            EXPECT_EQ(x[i].spessoreLetto, y[i].spessoreLetto);
            EXPECT_EQ(x[i].lastre, y[i].lastre);
            EXPECT_DOUBLE_EQ(x[i].r.Densita, y[i].r.Densita);
            EXPECT_DOUBLE_EQ(x[i].r.ModuloYoung, y[i].r.ModuloYoung);
            EXPECT_DOUBLE_EQ(x[i].r.FattorePerdita, y[i].r.FattorePerdita);
            EXPECT_DOUBLE_EQ(x[i].r.Poisson, y[i].r.Poisson);
            // Lines the window does not restore are kept all the same.
            EXPECT_DOUBLE_EQ(x[i].r.FrequenzaCoincidenza, y[i].r.FrequenzaCoincidenza);
            EXPECT_DOUBLE_EQ(x[i].r.MassaSuperficiale, y[i].r.MassaSuperficiale);
            EXPECT_DOUBLE_EQ(x[i].r.ResistenzaTermica, y[i].r.ResistenzaTermica);
        }
    };
    strutturali(a.parete1, b.parete1);
    strutturali(a.parete2, b.parete2);
    EXPECT_EQ(a.cavita, b.cavita);
    EXPECT_EQ(a.profonditaIntercapedine, b.profonditaIntercapedine);
    EXPECT_EQ(a.secondaDimensione, b.secondaDimensione);
    ASSERT_EQ(a.intercapedine.size(), b.intercapedine.size());
    for (std::size_t i = 0; i < a.intercapedine.size(); ++i) {
        // The references point at the r records. The count lastre lies outside r in the row
        // itself, which is why it is compared through the full path at the end of the loop.
        const auto &x = a.intercapedine[i].r, &y = b.intercapedine[i].r;
        EXPECT_EQ(x.NomeMateriale, y.NomeMateriale);
        EXPECT_EQ(x.Fonoassorbente, y.Fonoassorbente);
        EXPECT_DOUBLE_EQ(x.ResistivitaFlusso, y.ResistivitaFlusso);
        EXPECT_DOUBLE_EQ(x.ModuloYoung, y.ModuloYoung);
        EXPECT_DOUBLE_EQ(x.Poisson, y.Poisson);
        EXPECT_EQ(a.intercapedine[i].lastre, b.intercapedine[i].lastre);
    }
    ASSERT_EQ(a.resilienti.size(), b.resilienti.size());
    for (std::size_t i = 0; i < a.resilienti.size(); ++i) {
        EXPECT_EQ(a.resilienti[i].r.NomeMateriale, b.resilienti[i].r.NomeMateriale);
        EXPECT_DOUBLE_EQ(a.resilienti[i].r.RigidezzaDinamica, b.resilienti[i].r.RigidezzaDinamica);
        EXPECT_DOUBLE_EQ(a.resilienti[i].r.Densita, b.resilienti[i].r.Densita);
        EXPECT_DOUBLE_EQ(a.resilienti[i].r.DeltaLnw, b.resilienti[i].r.DeltaLnw);
        EXPECT_DOUBLE_EQ(a.resilienti[i].r.FrequenzaRisonanza, b.resilienti[i].r.FrequenzaRisonanza);
        EXPECT_EQ(a.resilienti[i].spessoreLetto, b.resilienti[i].spessoreLetto);
        EXPECT_EQ(a.resilienti[i].lastre, b.resilienti[i].lastre);
    }
    confrontaFogli(a.sea1, b.sea1);
    confrontaFogli(a.sea2, b.sea2);
    EXPECT_EQ(a.tipoIntercapedine, b.tipoIntercapedine);
    for (std::size_t i = 0; i < 3; ++i) {
        // The slots are compared by position. A fibre that came back in slot 1 when it was written
        // from slot 0 fails here, even though the number of filled slots is the same.
        ASSERT_EQ(a.intercSEA.fibra[i].has_value(), b.intercSEA.fibra[i].has_value());
        if (a.intercSEA.fibra[i]) {
            EXPECT_EQ(a.intercSEA.fibra[i]->r.NomeMateriale, b.intercSEA.fibra[i]->r.NomeMateriale);
            EXPECT_DOUBLE_EQ(a.intercSEA.fibra[i]->r.ModuloYoung, b.intercSEA.fibra[i]->r.ModuloYoung);
            EXPECT_EQ(a.intercSEA.fibra[i]->spessoreLetto, b.intercSEA.fibra[i]->spessoreLetto);
        }
    }
    for (std::size_t i = 0; i < 2; ++i) {
        // Presence has to match first: the test below looks at a alone, and the comparisons after
        // it dereference both.
        ASSERT_EQ(a.intercSEA.massa[i].has_value(), b.intercSEA.massa[i].has_value());
        if (!a.intercSEA.massa[i])
            continue;
        confrontaSEA(a.intercSEA.massa[i]->massa, b.intercSEA.massa[i]->massa);
        ASSERT_EQ(a.intercSEA.massa[i]->smorzante.has_value(), b.intercSEA.massa[i]->smorzante.has_value());
    }
    EXPECT_EQ(a.spessoreIntercSEA, b.spessoreIntercSEA);
    // The distance between supports is compared for these two families and left out for the rest.
    if (fam == Famiglia::Sea || fam == Famiglia::Rivestimento) {
        EXPECT_EQ(a.distanzaSupporti, b.distanzaSupporti);
    }
    EXPECT_EQ(a.tipoAppendino, b.tipoAppendino);
    // The last argument is true for the composite family and false for the lining, and so chooses
    // the thickness that confrontaBase looks at.
    if (fam == Famiglia::Rivestimento || fam == Famiglia::Composta)
        confrontaBase(a.base, b.base, fam == Famiglia::Composta);
    if (fam == Famiglia::Composta) {
        EXPECT_EQ(a.numeriUnici, b.numeriUnici);
        EXPECT_EQ(a.numeroComponenti, b.numeroComponenti); // "2 " as its combo showed it
        ASSERT_EQ(a.componenti.size(), b.componenti.size());
        for (std::size_t i = 0; i < a.componenti.size(); ++i) {
            const auto &x = a.componenti[i], &y = b.componenti[i];
            EXPECT_EQ(x.nome, y.nome);
            // Joining turns the break into a blank, so "serramento\r\n" is expected back as
            // "serramento " with the blank still at its end. The next check then goes through
            // perLaFinestra, where that blank is gone.
            QString d = x.descrizione;
            EXPECT_EQ(UnisciRighe(d), y.descrizione);
            // The folded line break of "serramento\r\n" reaches the window trimmed away.
            EXPECT_EQ(perLaFinestra(b).componenti[i].descrizione, x.descrizione.trimmed());
            EXPECT_EQ(x.indice, y.indice);
            EXPECT_EQ(x.area, y.area);
            EXPECT_FLOAT_EQ(x.massa, y.massa);
            EXPECT_EQ(x.bande, y.bande);
            EXPECT_EQ(x.c, y.c);
            EXPECT_EQ(x.ctr, y.ctr);
        }
        EXPECT_EQ(a.tenuta, b.tenuta);
    }
}

} // namespace

// ---- the small text routines ----

TEST(ProjectText, PrimaRigaUnisciRigheAndTheVersion4Shift) {
    // A text without a break is returned as it is, blanks included, while one with a break is cut
    // there and trimmed: " ab \r\naltro testo" gives "ab". A lone \n or \r counts as a break as
    // well, and a text that starts with one gives an empty result.
    struct {
        const char* in;
        const char* prima;
    } casi[] = {{" senza interruzioni ", " senza interruzioni "},
                {" ab \r\naltro testo", "ab"},
                {"uno\ndue\rtre", "uno"},
                {"\r\ndopo", ""},
                {"", ""}};
    for (const auto& c : casi) {
        QString s = QString::fromUtf8(c.in);
        EXPECT_EQ(PrimaRiga(s), QString::fromUtf8(c.prima)) << c.in;
        // The function both returns the result and leaves it in its argument. Callers such as
        // confronta depend on this when they decide whether to copy first.
        EXPECT_EQ(s, QString::fromUtf8(c.prima)) << "changed in place";
    }
    // A CRLF pair becomes one blank and not two. The next case has a lone \r and a lone \n, which
    // become one blank each.
    QString due = QStringLiteral("prima\r\nseconda");
    EXPECT_EQ(UnisciRighe(due), QStringLiteral("prima seconda"));
    EXPECT_EQ(due, QStringLiteral("prima seconda"));
    QString sparse = QStringLiteral("a\rb\nc");
    EXPECT_EQ(UnisciRighe(sparse), QStringLiteral("a b c"));

    // In a version 4 file the stored index is one behind today's list: 0 becomes 1 and 5 becomes
    // 6. The v4 fixture below depends on this, where a stored 1 reads as 2.
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(AdattaIndiceVersione4(i, 4), i + 1);
    // Index 6 does not become 7 but wraps round to 0, and the missing selection -1 also ends at 0.
    // With the loop above, every stored value from -1 to 6 thus lands between 0 and 6.
    EXPECT_EQ(AdattaIndiceVersione4(6, 4), 0);
    EXPECT_EQ(AdattaIndiceVersione4(-1, 4), 0);
    // The shift belongs to version 4 alone. Versions on either side keep their index: 0 stays 0 in
    // version 5, and 6 stays 6 in version 3.
    EXPECT_EQ(AdattaIndiceVersione4(0, 5), 0);
    EXPECT_EQ(AdattaIndiceVersione4(6, 3), 6);
}

TEST(ProjectText, VersionOfTheFirstLine) {
    // Two results look alike but differ. A line without the header, or with it in small letters,
    // gives version 0, an old file that may still be read; "ZUMARO 1.0.99999" gives no version at
    // all. The exact text "ZUMARO 1.5" is a case of its own and gives 4, while "ZUMARO 1.5.3"
    // takes its last number and gives 3.
    struct {
        const char* riga;
        std::optional<int> versione;
    } casi[] = {
        {"ZUMARO 2.1.2", 5},    {"   ZUMARO 2", 5},
        {"ZUMARO 1.5", 4},      {"x ZUMARO 1.4.7", 4},
        {"ZUMARO 1.5.3", 3},    {"ZUMARO", 0},
        {"ZUMARO 1.5.beta", 4}, {"ZUMARO 1.", 4},
        {"ZUMARO 1.6.12", 12},  {"ZUMARO 1.0.99999", std::nullopt},
        {"zumaro 2.0.0", 0},    {"ZUMARO 1.5 ", 5}}; // not equal to "ZUMARO 1.5": the number after the point
    for (const auto& c : casi)
        EXPECT_EQ(versioneFile(QString::fromUtf8(c.riga)), c.versione) << c.riga;
}

// The restoration table: every model rebuilds its type through its own menu item.
TEST(ProjectText, RestorationTableNamesEachModelsMenuItem) {
    // The indexes are positions in the named menu and have gaps, for instance 0, 2, 3, 4, 6, 8
    // under TIPO_PARETE_SINGOLA, so they must not be renumbered in sequence. In this table -1 goes
    // with menu names that occur in a single row.
    struct {
        const char* sottotipo;
        const char* menu;
        int indice;
    } tabella[] = {
        {"Parete singola Generica", "TIPO_PARETE_SINGOLA", 0},
        {"Parete singola in laterizio", "TIPO_PARETE_SINGOLA", 2},
        {"Parete singola in laterizio Ostrevan", "TIPO_PARETE_SINGOLA", 3},
        {"Laterizio SEA singola", "TIPO_PARETE_SINGOLA", 4},
        {"Parete in cartongesso", "TIPO_PARETE_SINGOLA", 6},
        {"Parete singola in calcestruzzo", "TIPO_PARETE_SINGOLA", 8},
        {"Parete blocchi ad H", "TIPO_PARETE_SINGOLA", 10},
        {"Blocchi in argilla espansa", "TIPO_PARETE_SINGOLA", 11},
        {"Blocchi in calcestruzzo", "TIPO_PARETE_SINGOLA", 12},
        {"Blocchi in gesso", "TIPO_PARETE_SINGOLA", 13},
        {"Gasbeton", "TIPO_PARETE_SINGOLA", 15},
        {"Solaio in laterocemento", "TIPO_PARETE_SINGOLA", 17},
        {"Parete doppia Generica", "TIPO_PARETE_DOPPIA", 0},
        {"Parete doppia in laterizio", "TIPO_PARETE_DOPPIA", 2},
        {"Parete doppia in laterizio calvenor", "TIPO_PARETE_DOPPIA", 3},
        {"Laterizio SEA", "TIPO_PARETE_DOPPIA", 4},
        {"Parete doppia in cartongesso con ossatura unica", "TIPO_PARETE_DOPPIA_CARTONGESSO", 0},
        {"Parete doppia in cartongesso con ossature separate", "TIPO_PARETE_DOPPIA_CARTONGESSO", 1},
        {"Parete leggera doppia collegata Linea - Linea", "TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 0},
        {"Parete leggera doppia collegata Linea - Punto", "TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 1},
        {"Parete leggera doppia collegata Punto - Punto", "TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 2},
        {"Parete leggera doppia pannelli completamente isolati", "TIPO_PARETE_DOPPIA_LEGGERA_LLPI", 3},
        {"Parete doppia in calcestruzzo", "TIPO_PARETE_DOPPIA2", -1},
        {"Solaio in laterocemento con pav. galleggiante", "TIPO_SOLAIO_DOPPIO", -1},
        {"Parete doppia in cartongesso, lastra singola - orditura semplice", "TIPO_DOPPIO_CARTONGESSO_SPERIM",
         0},
        {"Parete doppia in cartongesso, lastra multipla - orditura semplice",
         "TIPO_DOPPIO_CARTONGESSO_SPERIM", 1},
        {"Parete doppia in cartongesso, lastra multipla - orditura doppia", "TIPO_DOPPIO_CARTONGESSO_SPERIM",
         2},
        {"Cartongesso SEA puntuale", "TIPO_PARETE_SEA", 0},
        {"Cartongesso SEA lineare", "TIPO_PARETE_SEA", 1},
        {"Vetro singolo generico", "VETRATURE", 0},
        {"Vetro monolitico", "VETRATURE", 1},
        {"Vetro singolo stratificato", "VETRATURE", 2},
        {"Vetrocamera generico", "VETRATURE", 4},
        {"Vetrocamera", "VETRATURE", 5},
        {"Vetrocamera (1 lastra stratificata)", "VETRATURE", 6},
        {"Vetrocamera (2 lastre stratificate)", "VETRATURE", 7},
        {"Parete composta", "cal_facciata", -1},
        {"Controplaccaggio generico", "mnuCalcoloControplaccaggiScelta", 0},
        {"Controplaccaggio dorvane", "mnuCalcoloControplaccaggiScelta", 1},
        {"Controplaccaggio ossatura", "mnuCalcoloControplaccaggiScelta", 2},
        {"Controsoffitto generico", "mnuCalcoloControsoffittiScelta", 0},
        {"Controsoffitto SEA", "mnuCalcoloControsoffittiScelta", 1},
        {"Solaio con pavimento galleggiante", "cal_solaio", -1},
        {"Solaio in cemento armato", "cal_solaio_new", 0},
        {"Solaio in calcestruzzo alleggerito", "cal_solaio_new", 1},
        {"Solaio in laterocemento Lnw", "cal_solaio_new", 2},
        {"Solaio in laterocemento Tavrik", "cal_solaio_new", 3},
    };
    for (const auto& r : tabella) {
        const auto got = restauroDelSottotipo(QString::fromUtf8(r.sottotipo));
        // ASSERT and not EXPECT, because the next two lines dereference the result. EXPECT_STREQ
        // then compares the characters of the two C strings, not their addresses.
        ASSERT_TRUE(got) << r.sottotipo;
        EXPECT_STREQ(got->menu, r.menu) << r.sottotipo;
        EXPECT_EQ(got->indice, r.indice) << r.sottotipo;
    }
    // The lookup is exact, capitals included: "parete singola generica" finds nothing although
    // "Parete singola Generica" is in the table. An empty subtype finds nothing either.
    EXPECT_FALSE(restauroDelSottotipo(QStringLiteral("parete singola generica")));
    EXPECT_FALSE(restauroDelSottotipo(QString()));

    // The two models whose handler changes the key: the section follows the handler.
    Progetto p;
    // The stored key is SINGOLA, but the subtype moves the section to "SEA SINGOLO". The second
    // case does the same from DOPPIA to "SHARP", so the layout of a file cannot be told from its
    // key alone.
    p.TipoCalcoloElemento = QStringLiteral("SINGOLA");
    p.SottotipoCalcolo = QStringLiteral("Laterizio SEA singola");
    EXPECT_EQ(chiaveSezione(p), QStringLiteral("SEA SINGOLO"));
    p.TipoCalcoloElemento = QStringLiteral("DOPPIA");
    p.SottotipoCalcolo = QStringLiteral("Vetrocamera generico");
    EXPECT_EQ(chiaveSezione(p), QStringLiteral("SHARP"));
    // A subtype with no entry leaves the key as it stands, so the section falls back to "DOPPIA"
    // and is not an error.
    p.SottotipoCalcolo = QStringLiteral("modello sconosciuto");
    EXPECT_EQ(chiaveSezione(p), QStringLiteral("DOPPIA"));
}

// ---- golden files and round trips ----

// Rewrites the golden files instead of checking them (then read them line by line):
//   VORN_GOLDEN_WRITE=1 SUITE_SOURCE_DIR=. build/tests/test_vorn_project --gtest_filter='ProjectGolden.*'
TEST(ProjectGolden, EveryFamilyIsWrittenByteForByte) {
    // The sample's name is also the name of its golden file. A new sample therefore needs a file
    // of the same name with the extension .vorn, since a missing one reads as empty and fails the
    // comparison.
    for (const auto& c : campioni::tutti()) {
        const QByteArray bytes = scrivi(c.crea());
        const QString path =
            cartella("golden") + u'/' + QString::fromStdString(c.nome) + QStringLiteral(".vorn");
        // With the variable set to any value, nothing is compared and the test passes whatever the
        // writer produced. A changed golden file has to be judged from its differences, not from
        // this result.
        if (std::getenv("VORN_GOLDEN_WRITE")) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            continue;
        }
        EXPECT_EQ(bytes, leggi(path)) << c.nome;
    }
}

TEST(ProjectGolden, ReadingBackRestoresEveryField) {
    for (const auto& c : campioni::tutti()) {
        SCOPED_TRACE(c.nome);
        const Progetto p = c.crea();
        // The sample is written and read back in memory, without the golden files. This shows that
        // reader and writer agree with each other, while the test above ties the writer to the
        // bytes on disk.
        const auto letto = LeggiProgetto(scrivi(p));
        // The text after << is evaluated only when the assertion fails, so error() is not called
        // on a project that was read well. The same form is used in the other tests.
        ASSERT_TRUE(letto) << letto.error().riga << ": " << letto.error().motivo.toStdString();
        confronta(p, *letto);
    }
}

TEST(ProjectGolden, LinesTheFormatFixes) {
    // The indexes below are 0-based positions in the file. The head takes 20 lines: the header, 16
    // lines for eight pairs of label and value, then key, subtype and structure at 17, 18 and 19.
    const auto linee = righeDelCampione;
    const QStringList vuota = linee("senza_tipo");
    ASSERT_EQ(vuota.size(), 20);
    EXPECT_EQ(vuota[0], "ZUMARO 2.1.2");
    EXPECT_EQ(vuota[12], "prima riga{seconda riga{terza");

    const QStringList singola = linee("singola");
    EXPECT_EQ(singola[22], " 1 "); // two rows: count minus one
    // The 23 lines are the head of 20, two more lines and the row count at 22. Each row then takes
    // 18 lines, so two rows give 59 in all.
    EXPECT_EQ(singola.size(), 23 + 2 * 18);
    EXPECT_EQ(singola[23], "MATERIALE 1:");
    // Numbers that are not negative are written with a blank before and after, and fractions keep
    // the zero before a decimal point. Both are part of the byte-for-byte format.
    EXPECT_EQ(singola[27], " 15 ");
    EXPECT_EQ(singola[32], " 0.015 ");
    // The second row starts at 23 + 18 = 41 and the name is its third line, hence 43. In the first
    // row the name is at 25 for the same reason, and other tests write to that line.
    EXPECT_EQ(singola[43], "Laterizio forato"); // first line only

    const QStringList doppia = linee("doppia_vuota");
    // An empty cavity ends the file with its kind, its depth and two closing lines. An absorbing
    // one, below, has one more line between the depth and the closing lines.
    EXPECT_EQ(doppia.mid(doppia.size() - 4), (QStringList{"vuoto", "50", "", ""}));
    EXPECT_EQ(doppia[22], "*************** PARETE 1 ***************");

    const QStringList assorbente = linee("doppia_cartongesso_assorbente");
    EXPECT_EQ(assorbente.mid(assorbente.size() - 5),
              (QStringList{"materiale fonoassorbente", "75", "50", "", ""}));
    // Calvenor keeps Text31 in the first closing line, which older readers never read.
    const QStringList calvenor = linee("doppia_calvenor");
    EXPECT_EQ(calvenor.mid(calvenor.size() - 4), (QStringList{"materiale fonoassorbente", "60", "40", ""}));

    const QStringList galleggiante = linee("solaio_galleggiante");
    // The count is stored minus one, so a section without resilient rows is written as -1 and
    // nothing follows it.
    EXPECT_EQ(galleggiante.last(), "-1 "); // a negative number takes the sign's place
    EXPECT_EQ(galleggiante[galleggiante.size() - 2], "*************** Materiale resiliente ***************");

    const QStringList sea = linee("sea_singola");
    EXPECT_EQ(sea[22], " 2 "); // three layers, written as count minus one
    EXPECT_EQ(sea[34], "uncheck");
    EXPECT_EQ(sea[35], "check");
    EXPECT_EQ(sea[36], "Gomma");
    const QStringList doppiaSea = linee("sea_laterizio");
    EXPECT_EQ(doppiaSea[22], "check");
    EXPECT_EQ(doppiaSea[23], " 2 "); // the "SEA" section writes the count itself

    const QStringList zero = linee("composta_zero");
    // Of the 62 lines, 33 belong to the base element and 29 to one component block, which is
    // written even when there are no components. No airtightness line follows, as there is no
    // component to give one.
    EXPECT_EQ(zero.size() - 20, 62);
    EXPECT_EQ(zero[21], "***********Parte opaca*************");
    EXPECT_EQ(zero[23], "muratura intonacata");
    EXPECT_EQ(zero[53], "*************1° infisso**************");
    // With two components: 33 + 58 + 2 airtightness lines = 93. With nine, 33 + 261 + 9 gives the
    // 303 of the next line.
    EXPECT_EQ(linee("composta_due").size() - 20, 33 + 29 * 2 + 2);
    EXPECT_EQ(linee("composta_nove").size() - 20, 303);
}

// ---- older files, written by hand from the line lists ----

TEST(ProjectVersions, FixturesOfVersions4_3And0) {
    {
        // Several format rules meet in this fixture: a head with fewer pairs, no decoupling line,
        // one damping block per row and a shifted cavity index. If one of them is applied wrongly,
        // the lines after it are read at the wrong place.
        const auto p = LeggiProgetto(leggi(cartella("fixtures/v4_sea_laterizio.vorn")));
        ASSERT_TRUE(p) << p.error().riga << ": " << p.error().motivo.toStdString();
        EXPECT_EQ(p->versione, 4);
        EXPECT_FALSE(p->coppie67());
        // The fixture's value holds a line break in its stored form, and the reader turns it back
        // into CRLF.
        EXPECT_EQ(p->InfoProgetto[1][5], "nota\r\ndue righe");
        EXPECT_EQ(p->TipoCalcoloElemento, "SEA");
        EXPECT_FALSE(p->desolidarizza); // no decoupling line in version 4
        ASSERT_EQ(p->sea1.size(), 2u);
        EXPECT_TRUE(p->sea1[1].lati[0]); // one damping sub-block per row, on side 0
        EXPECT_FALSE(p->sea1[1].lati[1]);
        EXPECT_EQ(p->sea1[1].lati[0]->r.NomeMateriale, "Gomma");
        // This is AdattaIndiceVersione4(1, 4) as used by the reader.
        EXPECT_EQ(p->tipoIntercapedine, 2); // stored 1, shifted
        ASSERT_TRUE(p->intercSEA.fibra[0]);
        ASSERT_TRUE(p->intercSEA.massa[0]);
        EXPECT_FALSE(p->intercSEA.massa[0]->smorzante);
        EXPECT_EQ(p->sea2.size(), 1u);
        EXPECT_EQ(p->spessoreIntercSEA, NumeroCasella(QStringLiteral("70")));
    }
    {
        const auto p = LeggiProgetto(leggi(cartella("fixtures/v3_composta.vorn")));
        ASSERT_TRUE(p) << p.error().riga << ": " << p.error().motivo.toStdString();
        EXPECT_EQ(p->versione, 3);
        EXPECT_EQ(p->numeroComponenti.testo(), "3");
        // The stored indexes 0, 1 and 3 become 0, 2 and 4, so an older file's list is mapped onto
        // positions in today's longer one and not copied.
        EXPECT_EQ(p->tenuta, (std::vector<int>{0, 2, 4})); // lines 0, 1, 3 of an older file
        EXPECT_FLOAT_EQ(p->base.massa, 180.5F);
        // The box keeps its text even when that is no number: testo() still gives "-", while
        // valore() is empty. Code that calculates must test valore() and not rely on the text
        // being there.
        EXPECT_EQ(p->componenti[2].area.testo(), "-");
        EXPECT_FALSE(p->componenti[2].area.valore()); // a small element has no area
    }
    {
        const auto p = LeggiProgetto(leggi(cartella("fixtures/v0_singola.vorn")));
        ASSERT_TRUE(p) << p.error().riga << ": " << p.error().motivo.toStdString();
        EXPECT_EQ(p->versione, 0);
        EXPECT_EQ(p->TipoCalcoloElemento, "SINGOLA");
        ASSERT_EQ(p->parete1.size(), 1u);
        EXPECT_EQ(p->parete1[0].r.NomeMateriale, "Calcestruzzo");
        EXPECT_DOUBLE_EQ(p->parete1[0].r.Spessore, 200.5); // written with a decimal comma
        // The text keeps its comma although the value next to it was converted to 200.5. The two
        // are separate fields and are not brought into line with each other.
        EXPECT_EQ(p->parete1[0].spessoreLetto, "200,5");
    }
}

TEST(ProjectVersions, Version4FileReadsItsKeysFromLine14) {
    // A version 4 head has six pairs, not eight: the header at 0, twelve lines at 1 to 12, and the
    // key at index 13, the 14th line. Here key, subtype and structure are empty, and the file
    // still opens because it has the header.
    QByteArray b = righe({"ZUMARO 1.5", "l0", "v0", "l1", "v1", "l2", "v2", "l3", "v3", "l4", "v4", "l5",
                          "v5", "", "", "", ""});
    const auto p = LeggiProgetto(b);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->TipoCalcoloElemento, "");
    // Pair 6 does not exist in this version and stays empty. Had the reader expected today's eight
    // pairs, the empty lines that follow would have been taken for it.
    EXPECT_TRUE(p->InfoProgetto[0][6].isEmpty());
    // The same head with a key on line 14 reads it as the key.
    const auto q = LeggiProgetto(righe({"ZUMARO 1.5", "l0", "v0", "l1", "v1", "l2", "v2", "l3", "v3", "l4",
                                        "v4", "l5", "v5", "CHIAVE", "Modello", "Struttura"}));
    ASSERT_TRUE(q);
    EXPECT_EQ(q->TipoCalcoloElemento, "CHIAVE");
    EXPECT_EQ(q->TipoStruttura, "Struttura");
}

TEST(ProjectVersions, OlderWallWithoutText31LineKeepsNone) {
    // A calvenor wall as older writers left it: two empty closing lines, or none at all.
    QStringList l = righeDi(scrivi(campioni::tutti()[5].crea()));
    ASSERT_EQ(l[l.size() - 2], "40");
    l[l.size() - 2] = QString();
    const auto p = LeggiProgetto(codificaRighe(l));
    ASSERT_TRUE(p);
    // An empty line is read as no value at all, not as zero.
    EXPECT_FALSE(p->secondaDimensione);
    l.removeLast();
    l.removeLast();
    EXPECT_TRUE(LeggiProgetto(codificaRighe(l)));
}

TEST(ProjectVersions, CommaDecimalsAndWindows1252AreRead) {
    QStringList l = righeDi(scrivi(campioni::tutti()[1].crea()));
    l[27] = QStringLiteral(" 15,5 ");
    l[25] = QStringLiteral("Città");
    QByteArray bytes;
    for (const QString& r : l)
        bytes += r.toLatin1() + "\r\n"; // Windows-1252 bytes, as the older programs wrote
    const auto p = LeggiProgetto(bytes);
    ASSERT_TRUE(p);
    EXPECT_DOUBLE_EQ(p->parete1[0].r.Spessore, 15.5);
    EXPECT_EQ(p->parete1[0].spessoreLetto, "15,5");
    EXPECT_EQ(p->parete1[0].r.NomeMateriale, QStringLiteral("Città"));
}

// ---- damaged files: refused whole, with the line ----

TEST(ProjectDamaged, EveryTruncationBeforeTheEndIsRefused) {
    for (const auto& c : campioni::tutti()) {
        const QStringList l = righeDi(scrivi(c.crea()));
        const Progetto p = c.crea();
        // The family comes from the sample's key and subtype together, and it decides how many
        // lines at the end may be missing.
        const auto fam = famiglia(p.TipoCalcoloElemento, p.SottotipoCalcolo);
        // Lines a complete file may lack: the two closing lines of a wall, the depth of an "SEA" wall.
        const int facoltative = fam == Famiglia::Doppia ? 2 : fam == Famiglia::Sea ? 1 : 0;
        // Each shorter version of the file is tried, down to no lines at all. For a double wall of
        // L lines the cuts to 0 up to L - 3 must fail, and L - 2, L - 1 and L must be read. For a
        // family without optional lines, losing the last line is already an error.
        for (qsizetype n = 0; n < l.size() - facoltative; ++n) {
            const auto r = LeggiProgetto(codificaRighe(l.mid(0, n)));
            EXPECT_FALSE(r) << c.nome << " cut to " << n << " lines";
        }
        // The other half of the rule: from the last line that must be there up to the full file,
        // every length is accepted. Without it, a reader that refuses everything would pass the
        // loop above.
        for (qsizetype n = l.size() - facoltative; n <= l.size(); ++n)
            EXPECT_TRUE(LeggiProgetto(codificaRighe(l.mid(0, n)))) << c.nome << " cut to " << n << " lines";
    }
}

TEST(ProjectDamaged, CountsAndIndexesOutsideTheirRangeAreRefused) {
    struct Caso {
        const char* campione;
        // The number is a position in the sample as written, so a change in a sample's rows or in
        // the format moves the lines these cases aim at.
        int riga; // 0-based line replaced
        const char* testo;
    };
    const Caso casi[] = {
        {"singola", 22, " 10 "},                                             // eleven rows of ten
        {"singola", 22, " -2 "},                                             // a negative row count
        {"singola", 22, " 40000 "},                                          // beyond a 16-bit integer
        {"singola", 22, "due"},                                              // no number
        {"singola", 28, " -1 "},                                             // a negative count of sheets
        {"singola", 28, "molti"},         {"singola", 27, "spesso"},         // a thickness that is no number
        {"doppia_generica", 72, "forse"},                                    // Boolean of a fibrous row
        {"calpestio", 81, " 10 "},                                           // resilient rows beyond ten
        {"calpestio", 81, " -2 "},        {"sea_singola", 22, " 3 "},        // four layers of three
        {"sea_laterizio", 23, " 0 "},                                        // no layer
        {"sea_laterizio", 23, " -1 "},    {"controsoffitto_sea", 20, " 3 "}, // hanger beyond the list
        {"composta_zero", 20, " 3 "},                                        // Check2 beyond grey
        {"composta_due", 52, "-1"},                                          // a negative component count
        {"composta_due", 52, "molti"},
    };
    for (const auto& c : casi) {
        QStringList l = righeDelCampione(c.campione);
        // A sample name that is not found gives an empty list, and this check stops the test
        // before the line is written past its end.
        ASSERT_LT(c.riga, l.size());
        l[c.riga] = QString::fromUtf8(c.testo);
        EXPECT_FALSE(LeggiProgetto(codificaRighe(l))) << c.campione << " line " << c.riga << " = " << c.testo;
    }
    // Indexes that the version rule brings out of range.
    QStringList l = righeDi(scrivi(campioni::tutti()[16].crea()));
    // The last line of this nine-component sample is an airtightness index. Values from -1 to 4
    // are the range these cases leave: 5 and -2 are refused, -1 is taken.
    l[l.size() - 1] = QStringLiteral(" 5 ");
    EXPECT_FALSE(LeggiProgetto(codificaRighe(l)));
    l[l.size() - 1] = QStringLiteral(" -2 ");
    EXPECT_FALSE(LeggiProgetto(codificaRighe(l)));
    l[l.size() - 1] = QStringLiteral(" -1 "); // no selection: allowed
    EXPECT_TRUE(LeggiProgetto(codificaRighe(l)));
}

TEST(ProjectDamaged, CountsTheCombosCorrectAreTakenAsTheyDo) {
    // "SEA": a count above three is cut to three by the combo; composite: "12" gives nine, empty gives one.
    QStringList sea = righeDi(scrivi(campioni::tutti()[9].crea()));
    sea[23] = QStringLiteral(" 7 ");
    const auto s = LeggiProgetto(codificaRighe(sea));
    EXPECT_FALSE(s); // three blocks expected, two written: the next line is no layer block
    QStringList c = righeDi(scrivi(campioni::tutti()[16].crea()));
    // The count is cut to nine and the sample holds nine components, so the file still reads to
    // its end.
    c[52] = QStringLiteral("12");
    const auto nove = LeggiProgetto(codificaRighe(c));
    ASSERT_TRUE(nove);
    EXPECT_EQ(nove->componenti.size(), 9u);
    QStringList z = righeDi(scrivi(campioni::tutti()[14].crea()));
    z[52] = QString();
    // This sample has no components but still holds one empty block. Reading the empty count as
    // one uses that block and then needs an airtightness line, which the appended "0" supplies.
    const auto uno = LeggiProgetto(codificaRighe(z) + "0\r\n");
    ASSERT_TRUE(uno);
    EXPECT_EQ(uno->tenuta.size(), 1u);
}

TEST(ProjectVersions, MarksBeforeTheHeaderAreNoPartOfIt) {
    // Two byte-order marks (one per copy through an editor that adds its own):
    // the same project as without them, read as the version its header names,
    // and what was read survives its own writer.
    for (const auto& campione : campioni::tutti()) {
        const Progetto p = campione.crea();
        const QByteArray file = scrivi(p);
        // One, two and three marks are tried, so a reader that removes just the first one fails on
        // the second case.
        for (const QByteArray& marchi : {QByteArray("\xEF\xBB\xBF"), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"),
                                         QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF")}) {
            const auto letto = LeggiProgetto(marchi + file);
            ASSERT_TRUE(letto) << campione.nome << ": " << letto.error().motivo.toStdString();
            EXPECT_EQ(letto->versione, 5) << campione.nome;
            // The comparison also requires version 5. A mark left in front of the header would
            // change the version or shift the text of the first line.
            confronta(p, *letto);
            EXPECT_TRUE(LeggiProgetto(scrivi(*letto))) << campione.nome;
        }
    }
    // A mark inside the file that starts a value once its blanks are trimmed:
    // the writer leaves it out, for reading would drop it at the start of a line.
    QStringList l = righeDi(scrivi(campioni::tutti()[1].crea()));
    l[19] = QStringLiteral(" ") + QChar(0xFEFF) + QStringLiteral("verticale singola");
    const auto segnato = LeggiProgetto(codificaRighe(l));
    ASSERT_TRUE(segnato);
    const QByteArray una = scrivi(*segnato);
    EXPECT_EQ(righeDi(una)[19], QStringLiteral("verticale singola"));
    const auto riletto = LeggiProgetto(una);
    ASSERT_TRUE(riletto);
    // Reading and writing the result once more gives the same bytes: the mark goes in the first
    // write, and from then on the file is stable.
    EXPECT_EQ(scrivi(*riletto), una);

    // The fuzz finding: a short headed file naming no element.
    const auto vuoto = LeggiProgetto(leggi(QDir(cartella("../../fuzz/regressions/vorn_project_file"))
                                               .filePath(QStringLiteral("two_marks_no_element"))));
    // The header alone is enough for a file to open when it names no element. Text without it is
    // refused for the same lack, as the test for garbage shows.
    ASSERT_TRUE(vuoto);
    EXPECT_EQ(vuoto->versione, 5);
}

TEST(ProjectDamaged, GarbageAndHugeInputsAreRefusedCleanly) {
    // The second entry gives its length of 13 because it starts with zero bytes and would
    // otherwise end at the first one. The other two have a full head of 20 lines, so they fail on
    // a number: a row count of 30000, which fits 16 bits but not the ten rows, and 1e308 where a
    // small index belongs.
    const QByteArray casi[] = {
        QByteArray(),
        QByteArray("\0\0\0\xff\xfe garbage", 13),
        righe({"ZUMARO 2.1.2",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "SINGOLA",
               "Parete singola Generica",
               "verticale singola",
               "4",
               "2,7",
               " 30000 "}),
        righe({"ZUMARO 2.1.2",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "",
               "FACCIATA",
               "Parete composta",
               "Parete composta",
               " 1e308 "}),
    };
    for (const auto& b : casi)
        EXPECT_FALSE(LeggiProgetto(b));
    // Text without the program's header that names no element is no project:
    // empty lines, notes, a UTF-16 copy. (A project saved before its element was
    // chosen has the header and still opens.)
    const QString testo = QString::fromUtf8(scrivi(campioni::tutti()[1].crea()));
    // The bytes of the text as 16-bit units, without a mark in front. size() counts units and not
    // bytes, hence the factor of two.
    const QByteArray utf16(reinterpret_cast<const char*>(testo.utf16()), testo.size() * 2);
    // Thirty lines are more than the 20 of a head, so the refusal must come from the missing
    // element and not from a file that ends too early.
    const QByteArray note = QByteArray("Appunti del cantiere\r\n").repeated(30);
    for (const QByteArray& b : {QByteArray(100000, '\n'), note, utf16}) {
        const auto letto = LeggiProgetto(b);
        ASSERT_FALSE(letto);
        EXPECT_TRUE(letto.error().senzaElemento) << letto.error().motivo.toStdString();
        // The message must stay short even when the input is one of 100000 bytes, so it cannot
        // repeat what was read.
        EXPECT_LT(letto.error().motivo.size(), 100);
    }
    // A wall section whose cavity kind is unknown ends there: the file is still read.
    QStringList l = righeDi(scrivi(campioni::tutti()[2].crea()));
    // Four lines from the end of this wall is the kind of its cavity, followed by the depth and
    // the two closing lines. With an unknown kind those three are left unread.
    l[l.size() - 4] = QStringLiteral("sconosciuto");
    EXPECT_TRUE(LeggiProgetto(codificaRighe(l)));
}

// ---- every project file of the tests, read and written back ----

namespace {

// The project files the tests and the reader's seeds hold.
QStringList fileDiProgetto() {
    QStringList out;
    for (const char* sotto : {"golden", "fixtures", "../../fuzz/corpus/vorn_project_file"}) {
        const QDir d(cartella(sotto));
        for (const QString& nome : d.entryList({QStringLiteral("*.vorn")}, QDir::Files, QDir::Name))
            out << d.filePath(nome);
    }
    return out;
}

// The first line where two files part, for a message.
std::string primaDifferenza(const QByteArray& a, const QByteArray& b) {
    const QStringList x = righeDi(a), y = righeDi(b);
    // The loop runs to the longer of the two lists, so a file that just stops earlier is reported
    // too, with "(none)" for the line it lacks.
    for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i) {
        const QString l = i < x.size() ? x[i] : QStringLiteral("(none)");
        const QString m = i < y.size() ? y[i] : QStringLiteral("(none)");
        if (l != m)
            return QStringLiteral("line %1: \"%2\" against \"%3\"").arg(i + 1).arg(l, m).toStdString();
    }
    return "the same lines";
}

} // namespace

TEST(ProjectFiles, EveryFileReadsAndWritesBackByteForByte) {
    int attuali = 0;
    for (const QString& path : fileDiProgetto()) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray file = leggi(path);
        // An unreadable file comes back empty from leggi and is caught here, before the reader
        // reports something less clear.
        ASSERT_FALSE(file.isEmpty());
        const auto p = LeggiProgetto(file);
        ASSERT_TRUE(p) << p.error().riga << ": " << p.error().motivo.toStdString();
        const QByteArray scritto = scrivi(*p);
        // Only a file whose first line is exactly this header must come back byte for byte.
        // Another header, or a mark in front of this one, takes the second path.
        if (file.startsWith("ZUMARO 2.1.2\r\n")) {
            ++attuali;
            EXPECT_EQ(scritto, file) << primaDifferenza(scritto, file);
            continue;
        }
        // An older file takes today's head and number lines once; from then on
        // it reads and writes back as it is.
        const auto q = LeggiProgetto(scritto);
        ASSERT_TRUE(q) << q.error().riga << ": " << q.error().motivo.toStdString();
        EXPECT_EQ(scrivi(*q), scritto) << primaDifferenza(scrivi(*q), scritto);
    }
    EXPECT_GE(attuali, 17 + 6); // the golden files and the seeds copied from them
}

// ---- the values by name ----

TEST(ProjectFields, OneRowPerValueAndEveryNameOfTheFormat) {
    // The names the format gives what its lines hold, read off its layout:
    // head, layer sets and their rows, the cavities, the SEA blocks, the base
    // element and the components.
    const std::set<std::string> formato = {"InfoProgetto",
                                           "TipoCalcoloElemento",
                                           "SottotipoCalcolo",
                                           "TipoStruttura",
                                           "Text1",
                                           "Text2",
                                           "Combo1",
                                           "Combo5",
                                           "Combo18",
                                           "Combo12",
                                           "ComboMatSEA1",
                                           "ComboMatSEA2",
                                           "NomeMateriale",
                                           "Descrizione",
                                           "Spessore",
                                           "Combo2",
                                           "Combo6",
                                           "Combo17",
                                           "Combo13",
                                           "Densita",
                                           "ModuloYoung",
                                           "FrequenzaCoincidenza",
                                           "FattorePerdita",
                                           "Poisson",
                                           "MassaSuperficiale",
                                           "Lambda",
                                           "ConduttanzaC",
                                           "SigmaA",
                                           "SigmaU",
                                           "ResistenzaTermica",
                                           "Fonoassorbente",
                                           "ResistivitaFlusso",
                                           "RigidezzaDinamica",
                                           "DeltaLnw",
                                           "FrequenzaRisonanza",
                                           "Option2",
                                           "Text9",
                                           "Text31",
                                           "Text8",
                                           "CheckDesolidarizza",
                                           "ComboTipoAppendino",
                                           "ChecklMatSmorzanteSEA1",
                                           "ChecklMatSmorzanteSEA2",
                                           "ComboTipoIntercSEA",
                                           "ComboMatFibraIntercSEA",
                                           "ComboMatMassaIntercSEA",
                                           "ChecklMatSmorzanteIntercSEA",
                                           "TextSpessoreIntercSEA",
                                           "Combo14",
                                           "Text11",
                                           "Text25",
                                           "Text7",
                                           "Text3",
                                           "SpessoreParteBase",
                                           "MassaComponenti(0)",
                                           "Text4",
                                           "Text13",
                                           "Text27",
                                           "Text28",
                                           "Check2",
                                           "Combo15",
                                           "Combo16",
                                           "Text22",
                                           "Text24",
                                           "Text23",
                                           "MassaComponenti(k)",
                                           "Text12",
                                           "Text14",
                                           "Text15",
                                           "Text16",
                                           "Text17",
                                           "Text18",
                                           "Text19",
                                           "Text20",
                                           "Text21",
                                           "Text29",
                                           "Text30",
                                           "ComboTenutaAria"};
    // Lines the reader passes over: written from the records, never converted.
    const std::set<Campo> saltati = {Campo::FrequenzaCoincidenza,
                                     Campo::MassaSuperficiale,
                                     Campo::Lambda,
                                     Campo::ConduttanzaC,
                                     Campo::SigmaA,
                                     Campo::SigmaU,
                                     Campo::ResistenzaTermica,
                                     Campo::DeltaLnw,
                                     Campo::FrequenzaRisonanza};
    std::set<std::string> tabella;
    std::set<std::string> nomi;
    for (std::size_t i = 0; i < campi().size(); ++i) {
        const VoceCampo& v = campi()[i];
        SCOPED_TRACE(v.nome);
        // The position of a row equals the numeric value of its Campo, so the table can be indexed
        // by the enumeration. A new field has to be put at the same place in both.
        EXPECT_EQ(static_cast<std::size_t>(v.campo), i);
        // The addresses are compared, so voce must return a reference to the row in the table and
        // not to a copy with equal contents.
        EXPECT_EQ(&voce(v.campo), &v);
        // One row may cover several names, separated by a comma and a blank, when the same kind of
        // value has a different name in each section. insert reports false for a name already
        // seen, which finds a name claimed by two rows.
        for (const QString& k : QString::fromUtf8(v.chiave).split(QStringLiteral(", ")))
            EXPECT_TRUE(tabella.insert(k.toStdString()).second) << k.toStdString() << " in two rows";
        // These four kinds of line need a conversion that can fail. Their rows must have a message
        // number for the error, except for the lines in saltati, which the reader does not
        // convert.
        const bool converte = v.riga == Riga::Intero || v.riga == Riga::Singolo || v.riga == Riga::Doppio ||
                              v.riga == Riga::Booleano;
        if (converte && !saltati.contains(v.campo)) {
            EXPECT_GT(v.messaggio, 0) << "a line that must convert is named when it does not";
        }
        if (v.riga == Riga::Testo || v.riga == Riga::Segno) {
            EXPECT_EQ(v.messaggio, 0) << "a text or a mark never fails";
        }
    }
    // Equality of the sets works both ways: a name of the format without a row fails, and so does
    // a row with a name the format does not have.
    EXPECT_EQ(tabella, formato);

    // Each name the user reads is a row of Vorn's table, in both languages.
    QFile tsv(QDir(QString::fromUtf8(std::getenv("SUITE_SOURCE_DIR") ? std::getenv("SUITE_SOURCE_DIR") : "."))
                  .filePath(QStringLiteral("data/messages/InterfMess/VORN.tsv")));
    ASSERT_TRUE(tsv.open(QIODevice::ReadOnly));
    const QStringList righe = QString::fromUtf8(tsv.readAll()).split(u'\n');
    // The list starts with the general message and then takes the number of each field that has
    // one. Zero means no message and is left out.
    std::vector<int> messaggi{vorn::riga::kMotivoCampo};
    for (const VoceCampo& v : campi())
        if (v.messaggio > 0)
            messaggi.push_back(v.messaggio);
    for (const int m : messaggi) {
        // The message number is the 0-based row of the table. The file ends in a line break, so
        // splitting leaves an empty piece at the end, and m + 1 keeps that piece from counting as
        // a row.
        ASSERT_LT(m + 1, righe.size());
        const QStringList colonne = righe[m].split(u'\t');
        ASSERT_EQ(colonne.size(), 3) << m; // Italian, English and the row's key
        // A cell that is empty or holds \N counts as having no text.
        EXPECT_FALSE(colonne[0].isEmpty() || colonne[0] == u"\\N") << m;
        EXPECT_FALSE(colonne[1].isEmpty() || colonne[1] == u"\\N") << m;
    }
}

TEST(ProjectDamaged, AValueThatDoesNotReadIsNamed) {
    struct Caso {
        const char* campione;
        int riga; // 0-based line replaced
        const char* testo;
        Campo campo;
    };
    // The texts with two separators, such as "3,5,1" and "245,5,0", show where the tolerance for
    // commas ends: "15,5" is read as 15.5, but a second comma is not skipped or taken for a
    // thousands mark.
    const Caso casi[] = {
        {"singola", 22, "due", Campo::RigheParete1},
        {"singola", 27, "spesso", Campo::Spessore},
        {"singola", 28, "molti", Campo::Lastre},
        {"singola", 29, "pesante", Campo::Densita},
        {"singola", 30, "3,5,1", Campo::ModuloYoung},
        {"singola", 32, "basso", Campo::FattorePerdita},
        {"singola", 33, "0.2.0", Campo::Poisson},
        {"doppia_generica", 43, "uno", Campo::RigheParete2},
        {"doppia_generica", 64, "7", Campo::RigheIntercapedine},
        {"doppia_generica", 72, "forse", Campo::Fonoassorbente},
        {"doppia_generica", 73, "alta", Campo::ResistivitaFlusso},
        {"calpestio", 81, "10", Campo::RigheResilienti},
        {"calpestio", 87, "molti", Campo::LastreResiliente},
        {"calpestio", 89, "rigido", Campo::RigidezzaDinamica},
        {"sea_singola", 22, "3", Campo::RigheSEA1},
        {"sea_laterizio", 80, "cinque", Campo::TipoIntercapedineSEA},
        {"sea_laterizio", 132, "0", Campo::RigheSEA2},
        {"sea_laterizio", -1, "profonda", Campo::SpessoreIntercapedineSEA},
        {"controsoffitto_sea", 20, "3", Campo::TipoAppendino},
        {"controsoffitto_sea", 26, "duecento", Campo::SpessoreBase},
        {"controsoffitto_sea", 27, "245,5,0", Campo::MassaBase},
        {"composta_due", 20, "3", Campo::NumeriUnici},
        {"composta_due", 52, "molti", Campo::NumeroComponenti},
        {"composta_due", 58, "leggero", Campo::MassaComponente},
        {"composta_due", 111, "7", Campo::ClasseTenutaAria},
    };
    std::set<Campo> provati;
    for (const auto& c : casi) {
        QStringList l = righeDelCampione(c.campione);
        // A negative line number means the last line of the sample, used where the depth of the
        // SEA cavity closes the file.
        const qsizetype n = c.riga < 0 ? l.size() - 1 : c.riga;
        ASSERT_LT(n, l.size());
        l[n] = QString::fromUtf8(c.testo);
        const auto r = LeggiProgetto(codificaRighe(l));
        SCOPED_TRACE(std::string(c.campione) + " line " + std::to_string(n));
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().tipo, ErroreLettura::Tipo::Valore);
        EXPECT_EQ(r.error().riga, n + 1);
        EXPECT_EQ(r.error().valore, QString::fromUtf8(c.testo));
        ASSERT_TRUE(r.error().campo);
        EXPECT_EQ(*r.error().campo, c.campo) << voce(*r.error().campo).nome;
        // The reason opens with the field's name and a colon, so a reader of the message sees
        // which value failed before the details.
        EXPECT_TRUE(r.error().motivo.startsWith(QString::fromUtf8(voce(c.campo).nome) + u':'))
            << r.error().motivo.toStdString();
        provati.insert(c.campo);
    }
    // Each field with a message number must occur in the cases above. A new field that can fail
    // needs its own row there, or this loop names it.
    for (const VoceCampo& v : campi())
        if (v.messaggio > 0) {
            EXPECT_TRUE(provati.contains(v.campo)) << v.nome << " has no damaged case";
        }

    // A line the window does not restore is no reason to refuse the file.
    QStringList l = righeDi(scrivi(campioni::tutti()[1].crea()));
    ASSERT_EQ(l[31], " 190.25 ");
    l[31] = QStringLiteral("frequenza");
    EXPECT_TRUE(LeggiProgetto(codificaRighe(l)));
}

// A number that reads but lies outside what the editors' boxes of its kind
// take (runtime/quantities.h) refuses the file naming the field and the line;
// every field with a kind has a case, and 0 (not given) and the ends of a
// range are taken.
TEST(ProjectDamaged, AValueOutsideTheRangeOfItsKindIsNamed) {
    struct Caso {
        const char* campione;
        int riga; // 0-based line replaced
        const char* testo;
        std::optional<Campo> campo; // nothing: accepted
    };
    // The last four cases mark what is still accepted: 1000 for the thickness, 1 for the loss
    // factor, and 0 for Poisson's ratio and Young's modulus. The refused values include negative
    // ones and ones that are too large, and all of them convert to a number without trouble.
    const Caso casi[] = {
        {"singola", 27, "1e308", Campo::Spessore},
        {"singola", 29, "-1800", Campo::Densita},
        {"singola", 30, "3500", Campo::ModuloYoung},
        {"singola", 32, "5.5", Campo::FattorePerdita},
        {"singola", 33, "0.7", Campo::Poisson},
        {"doppia_generica", 73, "1e9", Campo::ResistivitaFlusso},
        {"calpestio", 89, "-5", Campo::RigidezzaDinamica},
        {"sea_laterizio", -1, "1e30", Campo::SpessoreIntercapedineSEA},
        {"controsoffitto_sea", 26, "20000", Campo::SpessoreBase},
        {"controsoffitto_sea", 27, "1e30", Campo::MassaBase},
        {"composta_due", 58, "-1", Campo::MassaComponente},
        {"singola", 27, "1000", std::nullopt},
        {"singola", 32, "1", std::nullopt},
        {"singola", 33, "0", std::nullopt},
        {"singola", 30, "0", std::nullopt},
    };
    std::set<Campo> provati;
    for (const auto& c : casi) {
        QStringList l = righeDelCampione(c.campione);
        const qsizetype n = c.riga < 0 ? l.size() - 1 : c.riga;
        ASSERT_LT(n, l.size());
        l[n] = QString::fromUtf8(c.testo);
        const auto r = LeggiProgetto(codificaRighe(l));
        SCOPED_TRACE(std::string(c.campione) + " line " + std::to_string(n) + " " + c.testo);
        // An accepted case ends here and is not added to provati, so it does not count as the
        // out-of-range case that its field needs.
        if (!c.campo) {
            EXPECT_TRUE(r) << r.error().motivo.toStdString();
            continue;
        }
        ASSERT_FALSE(r);
        EXPECT_EQ(r.error().tipo, ErroreLettura::Tipo::Valore);
        EXPECT_EQ(r.error().riga, n + 1);
        // This flag tells a number outside its range from a text that is no number. Both have the
        // type Valore and name the field and the line in the same way.
        EXPECT_TRUE(r.error().fuoriIntervallo);
        ASSERT_TRUE(r.error().campo);
        EXPECT_EQ(*r.error().campo, *c.campo) << voce(*r.error().campo).nome;
        provati.insert(*c.campo);
    }
    // A field with a grandezza has a range, and each of them must have been refused once above.
    // Giving a field a kind without adding a case makes this loop fail with its name.
    for (const VoceCampo& v : campi())
        if (v.grandezza) {
            EXPECT_TRUE(provati.contains(v.campo)) << v.nome << " has no case out of its range";
        }
}
