// Material editors on plain values and on a temporary copy of the catalogue's
// schema: the s / rho / m' triangle, the resilient relations, the checks of a
// record, the picture names, and add / modify / delete by name.
// Expected numbers are worked out by hand from the relations:
//   f0 = 160 sqrt(s'/100), dLw = 15 lg(100/s') + 18.3, m' = rho s / 1000.

#include "vorn/rules/layer_records.h"
#include "vorn/rules/material_editor.h"
#include "vorn/rules/material_store.h"

#include "platform/dao/dao.h"

#include <QFile>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

using namespace vorn::rules;
using namespace vorn::rules::materiali;

namespace {

// Sets Italian number formats for the life of the object, because the expected texts use a decimal
// comma. The default locale belongs to the whole process, so the destructor puts the old one back
// for the tests that follow.
struct ItalianLocale {
    // previous is initialised before the body runs, so it takes the old default and not the
    // Italian one.
    ItalianLocale() : previous(QLocale()) { QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy)); }
    ~ItalianLocale() { QLocale::setDefault(previous); }
    QLocale previous;
};

// Decodes as UTF-8 so that accented names such as "sùghero" arrive as single letters.
QString q(const char* s) {
    return QString::fromUtf8(s);
}

} // namespace

TEST(MaterialRelations, FormulasAgainstHandWorkedValues) {
    // At s' = 100 the root is 1 and the logarithm 0, so each formula is left with its constant
    // alone.
    EXPECT_NEAR(f0DaRigidita(100), 160.0, 1e-12);
    EXPECT_NEAR(deltaLDaRigidita(100), 18.3, 1e-12);
    // dLw 0: s' = 100 * 10^(18.3/15) = 1659.59, f0 = 160 * sqrt(16.5959) = 651.8.
    EXPECT_NEAR(rigiditaDaDeltaL(0), 1659.59, 0.01);
    EXPECT_NEAR(f0DaRigidita(rigiditaDaDeltaL(0)), 651.8, 0.05);
    // The inverse of f0 is s' = 100 (f0/160)²: for 80 that is 100 × 0.25 = 25.
    EXPECT_NEAR(rigiditaDaF0(80), 25.0, 1e-12);
    // Thickness is in millimetres and density in kg/m³, hence the division by 1000: 200 × 1800 /
    // 1000 = 360.
    EXPECT_NEAR(massaSuperficiale(200, 1800), 360.0, 1e-12);
    // Each inverse undoes its relation.
    for (double s : {5.0, 22.6, 100.0, 1659.6}) {
        // The tolerance grows with s, so the check is equally strict for 5 and for 1659.6.
        EXPECT_NEAR(rigiditaDaF0(f0DaRigidita(s)), s, 1e-9 * s);
        EXPECT_NEAR(rigiditaDaDeltaL(deltaLDaRigidita(s)), s, 1e-9 * s);
    }
}

// The box just left decides what is computed. A computed box gets two decimals and a comma, while
// boxes that took part keep the text as typed.
TEST(MaterialRelations, StructuralTriangleFillsOneBoxOrEmptiesTheOneLeft) {
    ItalianLocale it;
    struct Case {
        // Index of the box the user leaves: 0 thickness, 1 density, 2 surface mass, the same order
        // as a, b and c of the Terna.
        int left;
        Terna in, out;
    };
    // With all three filled and the mass left at 999, the thickness stays and the density gives
    // way: 999 × 1000 / 200 = 4995. A point counts as a decimal sign even under the Italian
    // locale, where it normally groups thousands, so 2.5 × 1000 / 1000 gives 2,50 and not 25,00.
    const std::vector<Case> cases{
        {0, {q("200"), q("1800"), q("")}, {q("200"), q("1800"), q("360,00")}},
        {0, {q("200"), q(""), q("360")}, {q("200"), q("1800,00"), q("360")}},
        {1, {q("2.5"), q("1000"), q("")}, {q("2.5"), q("1000"), q("2,50")}}, // 2.5 mm is two and a half
        {1, {q(""), q("1800"), q("360")}, {q("200,00"), q("1800"), q("360")}},
        {2, {q("200"), q("1800"), q("999")}, {q("200"), q("4995,00"), q("999")}},
        {2, {q(""), q("1800"), q("360")}, {q("200,00"), q("1800"), q("360")}},
        // Nothing happens with the box left empty, or both others empty.
        {0, {q(""), q("1800"), q("360")}, {q(""), q("1800"), q("360")}},
        {0, {q("200"), q(""), q("")}, {q("200"), q(""), q("")}},
        // A thickness of 0 with only m' divides by zero: the box left is emptied.
        {0, {q("0"), q(""), q("360")}, {q(""), q(""), q("360")}},
        {0, {q("abc"), q("1800"), q("")}, {q(""), q("1800"), q("")}},
        // Absolute values: a pasted minus is used without it, and the box keeps it.
        {0, {q("-200"), q("1800"), q("")}, {q("-200"), q("1800"), q("360,00")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(relazioneStrutturale(c.left, c.in), c.out)
            << c.left << ' ' << c.in.a.toStdString() << '/' << c.in.b.toStdString() << '/'
            << c.in.c.toStdString();
}

// Works from the box just left and fills the other two where they are empty. A value in the box
// left that gives no finite result clears that box and leaves the others as they are.
TEST(MaterialRelations, ResilientTripleFillsOnlyEmptyBoxes) {
    ItalianLocale it;
    struct Case {
        // Here 0 is s', 1 is dLw and 2 is f0.
        int left;
        Terna in, out;
    };
    // The decimals depend on the source: s' is given with one and f0 with none, while dLw has one
    // when it comes from s' and none when it comes from f0. So 27.33 shows as 27,3 after leaving
    // s' = 25 but as 27 after leaving f0 = 80. With f0 = 100 the relation would give s' = 39.1,
    // yet the typed 20 stays.
    const std::vector<Case> cases{
        {0, {q("100"), q(""), q("")}, {q("100"), q("18,3"), q("160")}},
        // s' 10: f0 = 160 * sqrt(0.1) = 50.6, dLw = 15 + 18.3.
        {0, {q("10"), q(""), q("")}, {q("10"), q("33,3"), q("51")}},
        // f0 80: s' 25.0 and dLw 15 lg 4 + 18.3 = 27.33 in whole decibels.
        {2, {q(""), q(""), q("80")}, {q("25,0"), q("27"), q("80")}},
        {0, {q("25"), q(""), q("")}, {q("25"), q("27,3"), q("80")}},
        {1, {q(""), q("0"), q("")}, {q("1659,6"), q("0"), q("652")}},
        // dLw 28: s' = 100 * 10^(-9.7/15) = 22.56, f0 = 160 * sqrt(0.2256) = 76.0.
        {1, {q(""), q("28"), q("")}, {q("22,6"), q("28"), q("76")}},
        // A filled box is never overwritten.
        {2, {q("20"), q("28,8"), q("100")}, {q("20"), q("28,8"), q("100")}},
        {0, {q("0"), q("5"), q("7")}, {q(""), q("5"), q("7")}},
        {2, {q("1"), q(""), q("0")}, {q("1"), q(""), q("")}},
        {0, {q("E"), q(""), q("")}, {q(""), q(""), q("")}},
        {0, {q("-100"), q(""), q("")}, {q("-100"), q("18,3"), q("160")}},
        {0, {q(""), q(""), q("")}, {q(""), q(""), q("")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(relazioniResilienti(c.left, c.in), c.out)
            << c.left << ' ' << c.in.a.toStdString() << '/' << c.in.b.toStdString() << '/'
            << c.in.c.toStdString();
}

TEST(MaterialTexts, FirstLineAndName) {
    // A text of one line keeps its blanks; only when there is a line break is the first line cut
    // out and trimmed.
    EXPECT_EQ(primaRiga(q("  uno  ")), q("  uno  ")); // one line: as it is
    EXPECT_EQ(primaRiga(q(" uno \r\ndue")), q("uno"));
    // Only blanks at the end go. Leading ones stay part of the name, so they also count when names
    // are compared.
    EXPECT_EQ(nomePulito(q("  Nome   ")), q("  Nome"));
    EXPECT_EQ(nomePulito(q("Nome\ndue")), q("Nome"));
}

namespace {

// Searches the list in order and returns the first match. The marker for a missing field also
// converts to 0, so a test that must tell "absent" from "stored as 0" uses scritto.
QVariant campo(const Campi& c, const QString& nome) {
    for (const auto& [k, v] : c)
        if (k == nome)
            return v;
    return QVariant(QMetaType(QMetaType::Int)); // marks "not written"
}
// Tells whether a check left a field out. On a modify that matters, since a field left out keeps
// its stored value.
bool scritto(const Campi& c, const QString& nome) {
    for (const auto& [k, v] : c)
        if (k == nome)
            return true;
    return false;
}

// The values are given by position and must follow the member order of InputStrutturale. The
// blanks after the name and the second line of the description are there to be cleaned, and the
// mass agrees with the triangle: 80 × 800 / 1000 = 64.
InputStrutturale strutturaleValido() {
    return {q("Laterizio  "),
            q("Forato\nseconda riga"),
            q(""),
            q("80"),
            q("800"),
            q("64"),
            q("5"),
            q(""),
            q("0,01"),
            q("")};
}

} // namespace

TEST(MaterialChecks, StructuralRecordAndRefusals) {
    const auto ok = validaStrutturale(strutturaleValido(), q("generale"));
    ASSERT_TRUE(ok.has_value());
    // The count is fixed so that a field added to the record or dropped from it is noticed here.
    ASSERT_EQ(ok->size(), 10u);
    EXPECT_EQ(ok->front().first, col::Materiale);
    EXPECT_EQ(campo(*ok, col::Materiale).toString(), q("Laterizio"));
    EXPECT_EQ(campo(*ok, col::DescrizioneMateriale).toString(), q("Forato"));
    EXPECT_EQ(campo(*ok, col::ParolaChiave).toString(), q("generale"));
    // The comma is read as a decimal sign although this test sets no Italian locale.
    EXPECT_DOUBLE_EQ(campo(*ok, col::FattorePerdita).toDouble(), 0.01);
    EXPECT_DOUBLE_EQ(campo(*ok, col::Poisson).toDouble(), 0.0);              // empty: 0
    EXPECT_DOUBLE_EQ(campo(*ok, col::FrequenzaCoincidenza).toDouble(), 0.0); // empty: 0
    EXPECT_FALSE(scritto(*ok, col::Lambda));                                 // thermal fields never written

    struct Case {
        const char* what;
        // Each case spoils one box of a valid record, so the refusal can have only that cause.
        std::function<void(InputStrutturale&)> change;
        int message, box;
    };
    // Poisson may be empty, which is stored as 0, but once it holds text that text must be a
    // number: "--" is refused.
    const std::vector<Case> cases{
        {"empty name", [](auto& i) { i.nome.clear(); }, 347, kNome},
        {"blank-only name", [](auto& i) { i.nome = q("   "); }, 347, kNome},
        {"density not a number", [](auto& i) { i.densita = q("1,2,3"); }, 355, kRho},
        {"Young not a number", [](auto& i) { i.young = q("x"); }, 355, kYoung},
        {"Poisson not a number", [](auto& i) { i.poisson = q("--"); }, 355, kPoisson},
        {"surface mass not a number", [](auto& i) { i.massa = q("a"); }, 355, kMassa},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so that one change does not carry over into the next.
        auto in = strutturaleValido();
        c.change(in);
        const auto r = validaStrutturale(in, q("generale"));
        ASSERT_FALSE(r.has_value()) << c.what;
        EXPECT_EQ(r.error().messaggio, c.message) << c.what;
        EXPECT_EQ(r.error().casella, c.box) << c.what;
    }
    auto in = strutturaleValido();
    // Missing required values are gathered rather than reported one at a time: an empty thickness
    // and a loss factor of blanks come back together in mancanti, in that order, under one
    // message.
    in.s.clear();
    in.perdita = q("  ");
    const auto r = validaStrutturale(in, q("generale"));
    ASSERT_FALSE(r.has_value());
    EXPECT_EQ(r.error().messaggio, 348);
    EXPECT_EQ(r.error().mancanti, (std::vector<int>{349, 353}));
}

TEST(MaterialChecks, ResilientCompletesTheTripleAndKeepsThePictureOnModify) {
    ItalianLocale it;
    // Only f0 is given of the triple, so the check must work out the other two itself: s' = 100
    // (80/160)² = 25 and dLw = 27.33, stored as 27.
    InputResiliente in{q("Feltro"), q("d"), q("feltri"), q(""), q(""), q("80"), q("10"), q("")};
    const auto nuovo = validaResiliente(in, Azione::Nuovo);
    ASSERT_TRUE(nuovo.has_value());
    EXPECT_DOUBLE_EQ(campo(*nuovo, col::RigidezzaDinamica).toDouble(), 25.0);
    EXPECT_DOUBLE_EQ(campo(*nuovo, col::DeltaLnw).toDouble(), 27.0); // whole decibels from f0
    EXPECT_DOUBLE_EQ(campo(*nuovo, col::FrequenzaRisonanza).toDouble(), 80.0);
    EXPECT_DOUBLE_EQ(campo(*nuovo, col::Densita).toDouble(), 0.0); // empty density: 0
    // A new record has no picture yet, so the word that stands for none is written.
    EXPECT_EQ(campo(*nuovo, QStringLiteral("Immagine")).toString(), q("senza"));
    const auto modifica = validaResiliente(in, Azione::Modifica);
    ASSERT_TRUE(modifica.has_value());
    // On a modify the field is left out altogether; writing "senza" here would wipe the picture
    // already stored.
    EXPECT_FALSE(scritto(*modifica, QStringLiteral("Immagine")));

    InputResiliente vuoto = in;
    // f0 was the only value of the triple, so nothing is left to compute the other two from.
    vuoto.f0.clear();
    EXPECT_EQ(validaResiliente(vuoto, Azione::Nuovo).error().messaggio, 355); // no value of the triple
    InputResiliente senzaSpessore = in;
    senzaSpessore.s.clear();
    EXPECT_EQ(validaResiliente(senzaSpessore, Azione::Nuovo).error().casella, 6);
}

TEST(MaterialChecks, FibrousAbsorptionTableAndGroups) {
    // Positional again: the flag is fonoassorbente, the text after it is the Young modulus, "4000"
    // is the flow resistivity, and the braces leave all coefficients empty.
    InputFibroso base{q("Lana"), q("d"),    q("lane"), q("100"),  q("60"), true,
                      q("0.05"), q("0.01"), q("0"),    q("4000"), {}};
    // Sound-absorbing with an empty table: the coefficients are not written.
    auto r = validaFibroso(base, Azione::Nuovo);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(scritto(*r, QStringLiteral("Alfa0")));
    // The elastic group of an absorbing material is handled by action: a new record omits it,
    // while a modify writes 0, because an omitted field would keep the numbers from a time when
    // the material was not absorbing.
    EXPECT_FALSE(scritto(*r, col::ModuloYoung)); // new, absorbing: elastic group left out
    EXPECT_DOUBLE_EQ(campo(*r, col::ResistivitaFlusso).toDouble(), 4000.0);
    // Modified, absorbing: the elastic group is written as 0.
    r = validaFibroso(base, Azione::Modifica);
    ASSERT_TRUE(r.has_value());
    EXPECT_DOUBLE_EQ(campo(*r, col::ModuloYoung).toDouble(), 0.0);

    InputFibroso pieno = base;
    // Fills 19 bands: 0 to 17 run through 0,1 to 0,9 twice, and the last holds 1, the upper limit.
    for (int i = 0; i < 19; ++i)
        pieno.alfa[static_cast<std::size_t>(i)] = i == 18 ? q("1") : QStringLiteral("0,%1").arg(i % 9 + 1);
    r = validaFibroso(pieno, Azione::Nuovo);
    ASSERT_TRUE(r.has_value());
    EXPECT_FLOAT_EQ(campo(*r, QStringLiteral("Alfa18")).toFloat(), 1.0f); // 1 is accepted
    EXPECT_FLOAT_EQ(campo(*r, QStringLiteral("Alfa0")).toFloat(), 0.1f);

    struct Case {
        int band;
        const char* text;
    };
    // A coefficient must be above 0 and at most 1. An empty band is refused once others are
    // filled, although a wholly empty table is accepted.
    for (const Case c : {Case{5, ""}, Case{0, "0"}, Case{7, "1.01"}, Case{18, "-0.5"}, Case{3, "x"}}) {
        InputFibroso bad = pieno;
        bad.alfa[static_cast<std::size_t>(c.band)] = q(c.text);
        const auto e = validaFibroso(bad, Azione::Nuovo);
        ASSERT_FALSE(e.has_value()) << c.band << ' ' << c.text;
        EXPECT_EQ(e.error().messaggio, 355);
        // The box number is the first coefficient's plus the band, so a fault in band 7 points at
        // kF_Alfa + 7.
        EXPECT_EQ(e.error().casella, kF_Alfa + c.band);
    }
    // Not absorbing: the table is not looked at, the elastic group must be numbers.
    InputFibroso elastico = pieno;
    elastico.fonoassorbente = false;
    // This text was refused while the material was absorbing; here it must pass, because the table
    // is neither read nor written.
    elastico.alfa[2] = q("x");
    r = validaFibroso(elastico, Azione::Modifica);
    ASSERT_TRUE(r.has_value());
    EXPECT_FALSE(scritto(*r, QStringLiteral("Alfa0")));
    // The input still holds 4000 from base, but for a material that is not absorbing the
    // resistivity is stored as 0.
    EXPECT_DOUBLE_EQ(campo(*r, col::ResistivitaFlusso).toDouble(), 0.0);
    EXPECT_DOUBLE_EQ(campo(*r, col::ModuloYoung).toDouble(), 0.05);
    // Without absorption the elastic group is required, so an empty Young modulus is refused here
    // while the absorbing cases never look at it.
    elastico.young.clear();
    EXPECT_EQ(validaFibroso(elastico, Azione::Nuovo).error().casella, kF_Young);
    InputFibroso senzaDensita = base;
    senzaDensita.densita.clear();
    EXPECT_EQ(validaFibroso(senzaDensita, Azione::Nuovo).error().casella, kF_Rho);
    InputFibroso bianco = base;
    bianco.nome = q(" \t ");
    EXPECT_EQ(validaFibroso(bianco, Azione::Nuovo).error().messaggio, 347);
}

TEST(MaterialPictures, OnlyABareFileNameInsideItsFolder) {
    EXPECT_EQ(nomeImmagine(q("lana.jpg")), q("lana.jpg"));
    EXPECT_EQ(nomeImmagine(q("Feltro 10 mm.png")), q("Feltro 10 mm.png"));
    // Both kinds of slash and a drive prefix are refused on every platform, because the same
    // database may be opened on another one. "senza" means no picture in any letter case.
    for (const char* bad : {"", "senza", "SENZA", "..", ".", "../../etc/passwd", "/etc/passwd", "a/b.jpg",
                            "..\\x.jpg", "c:\\x.jpg", "C:x.jpg", "a\nb.jpg"})
        EXPECT_FALSE(nomeImmagine(q(bad)).has_value()) << bad;
    EXPECT_FALSE(nomeImmagine(QVariant()).has_value());
    // The family picks the folder. A refused name falls back to senza.jpg, which lies outside the
    // family folders, so the result never follows the path in the name.
    EXPECT_EQ(immagineRelativa(Famiglia::Fibrosa, q("lana.jpg")), q("intercapedine/lana.jpg"));
    EXPECT_EQ(immagineRelativa(Famiglia::Resiliente, q("../x.jpg")), q("senza.jpg"));
    EXPECT_EQ(immagineRelativa(Famiglia::Resiliente, q("f.jpg")),
              q("Strati aggiuntivi orizzontali (DLw)/f.jpg"));
}

// The family is found from the whole slot key. A key that names no material, such as "menu", gives
// an empty optional rather than a default family.
TEST(MaterialSlots, FamiliesOfTheSlotKeys) {
    EXPECT_EQ(famigliaDelSlot(q("Parete 2 smorzante SEA")), Famiglia::Strutturale);
    EXPECT_EQ(famigliaDelSlot(q("Intercapedine fibra SEA")), Famiglia::Fibrosa);
    EXPECT_EQ(famigliaDelSlot(q("Mat. resiliente")), Famiglia::Resiliente);
    EXPECT_FALSE(famigliaDelSlot(q("menu")).has_value());
    EXPECT_FALSE(famigliaDelSlot(q("parete 1")).has_value()); // keys compare exactly
}

// ---- the store, on a temporary database made from the catalogue's schema ----

namespace {

// Gives every test its own new database. GoogleTest builds one fixture object per test, so dir and
// path are never shared and the row counts start from 0.
class MaterialStore : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.filePath(QStringLiteral("Database.db"));
        // The schema is found through the SUITE_SOURCE_DIR environment variable, which must be set
        // when the tests run; if the file does not open, the assertion prints the path tried.
        QFile schema(qEnvironmentVariable("SUITE_SOURCE_DIR") +
                     QStringLiteral("/data/databases/Database/schema.sql"));
        ASSERT_TRUE(schema.open(QIODevice::ReadOnly)) << schema.fileName().toStdString();
        QString sql = QString::fromUtf8(schema.readAll());
        QStringList statements;
        // Comment lines go before the split at semicolons, since a semicolon inside one would cut
        // a statement in two. The split knows nothing of SQL, so the schema must not hold a
        // semicolon inside a literal.
        for (const QString& line : sql.split(u'\n'))
            if (!line.trimmed().startsWith(QStringLiteral("--")))
                statements << line;
        // A random connection name, so that it cannot meet a connection that is still registered.
        const QString name = QUuid::createUuid().toString();
        {
            auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            for (const QString& s : statements.join(u'\n').split(u';'))
                if (!s.trimmed().isEmpty()) {
                    // The statements are run one by one because the SQLite driver takes a single
                    // statement per exec.
                    QSqlQuery query(db);
                    ASSERT_TRUE(query.exec(s)) << query.lastError().text().toStdString();
                }
            db.close();
        }
        // Called after the block above has destroyed the connection object and its queries, as Qt
        // requires.
        QSqlDatabase::removeDatabase(name);
    }

    // The order matters to the tests that edit fields by position: name first, description second
    // and thickness last, unless a picture is given, which then comes last.
    Campi resiliente(const QString& nome, const QString& immagine = {}) {
        Campi c{{col::Materiale, nome},
                {col::DescrizioneMateriale, q("d")},
                {col::ParolaChiave, q("k")},
                {col::RigidezzaDinamica, 10.0},
                {col::Spessore, 5.0}};
        if (!immagine.isEmpty())
            c.emplace_back(QStringLiteral("Immagine"), immagine);
        return c;
    }
    // Opens the file afresh and read-only, so it counts what was really written and not what a
    // store call reported.
    int righe(Famiglia f) {
        dao::Database db = dao::Database::open(path, dao::OpenMode::ReadOnly);
        return db.openTable(tabella(f)).recordCount();
    }

    // Removes the folder and the database in it when the fixture is destroyed.
    QTemporaryDir dir;
    QString path;
};

} // namespace

TEST_F(MaterialStore, NamesAreUniqueWithoutRegardToCaseWithinOneTable) {
    EXPECT_EQ(aggiungiMateriale(path, Famiglia::Resiliente, resiliente(q("Sughero"))).esito, Esito::Fatto);
    EXPECT_EQ(aggiungiMateriale(path, Famiglia::Resiliente, resiliente(q("SUGHERO"))).esito,
              Esito::Duplicato);
    // An accented letter is another letter, so this is a new name. The upper-case form below must
    // still match it, which SQLite's own NOCASE does not do, as it folds ASCII letters only.
    EXPECT_EQ(aggiungiMateriale(path, Famiglia::Resiliente, resiliente(q("sùghero"))).esito, Esito::Fatto);
    EXPECT_EQ(aggiungiMateriale(path, Famiglia::Resiliente, resiliente(q("SÙGHERO"))).esito,
              Esito::Duplicato);
    // The two accepted names and nothing from the refused ones.
    EXPECT_EQ(righe(Famiglia::Resiliente), 2);
    // The same name in another family's table is another material.
    Campi fibroso{{col::Materiale, q("Sughero")}, {col::Descrizione, q("d")}, {col::Spessore, 10.0}};
    EXPECT_EQ(aggiungiMateriale(path, Famiglia::Fibrosa, fibroso).esito, Esito::Fatto);

    // A rename onto another record's name is refused; a change of its own letter case is not.
    ASSERT_EQ(aggiungiMateriale(path, Famiglia::Resiliente, resiliente(q("Gomma"))).esito, Esito::Fatto);
    EXPECT_EQ(modificaMateriale(path, Famiglia::Resiliente, q("Gomma"), resiliente(q("sughero"))).esito,
              Esito::Duplicato);
    // The check for duplicates must skip the record being changed, or a material could never
    // change the case of its own name.
    EXPECT_EQ(modificaMateriale(path, Famiglia::Resiliente, q("Gomma"), resiliente(q("GOMMA"))).esito,
              Esito::Fatto);
    // Found under a third spelling, while the stored text is the one last written.
    const Lettura l = leggiMateriale(path, Famiglia::Resiliente, q("gomma"));
    ASSERT_TRUE(l.record.has_value());
    EXPECT_EQ(l.record->at(col::Materiale).toString(), q("GOMMA"));
    EXPECT_EQ(modificaMateriale(path, Famiglia::Resiliente, q("Assente"), resiliente(q("X"))).esito,
              Esito::NonTrovato);
}

TEST_F(MaterialStore, TwoEditorsOnOneMaterialNeverLoseAnEditSilently) {
    ASSERT_EQ(aggiungiMateriale(path, Famiglia::Resiliente, resiliente(q("Gomma"))).esito, Esito::Fatto);
    // Copies A and B open the same material; A saves a new thickness first.
    const Lettura a = leggiMateriale(path, Famiglia::Resiliente, q("Gomma"));
    // Both copies read before either writes, so their letto values describe the same state of the
    // record.
    const Lettura b = leggiMateriale(path, Famiglia::Resiliente, q("Gomma"));
    ASSERT_FALSE(a.letto.isEmpty());
    Campi campiA = resiliente(q("Gomma"));
    // back() is the thickness, as resiliente was called without a picture.
    campiA.back().second = 8.0;
    EXPECT_EQ(modificaMateriale(path, Famiglia::Resiliente, q("Gomma"), campiA, a.letto).esito, Esito::Fatto);
    Campi campiB = resiliente(q("Gomma"));
    campiB[1].second = q("descrizione di B");
    // B passes the state it read, which A has changed since. The write is refused whole, so the
    // thickness stays 8 and B's description is not stored.
    EXPECT_EQ(modificaMateriale(path, Famiglia::Resiliente, q("Gomma"), campiB, b.letto).esito,
              Esito::Cambiato);
    const Lettura dopo = leggiMateriale(path, Famiglia::Resiliente, q("Gomma"));
    ASSERT_TRUE(dopo.record.has_value());
    EXPECT_EQ(dopo.record->at(col::Spessore).toDouble(), 8.0);
    EXPECT_EQ(dopo.record->at(col::DescrizioneMateriale).toString(), q("d"));
    // Renamed by A meanwhile: B's old name is gone, which is a change too.
    campiA.front().second = q("Gomma nera");
    // A read again after its own save, so its letto is current and the rename goes through.
    EXPECT_EQ(modificaMateriale(path, Famiglia::Resiliente, q("Gomma"), campiA, dopo.letto).esito,
              Esito::Fatto);
    // With a letto passed, a name no longer found means that the record changed since it was read,
    // hence Cambiato; without one, the same case gives NonTrovato.
    EXPECT_EQ(modificaMateriale(path, Famiglia::Resiliente, q("Gomma"), campiB, dopo.letto).esito,
              Esito::Cambiato);
    EXPECT_EQ(righe(Famiglia::Resiliente), 1);
}

TEST_F(MaterialStore, ModifyRenamesAndKeepsThePictureAndTheThermalFields) {
    ASSERT_EQ(aggiungiMateriale(path, Famiglia::Resiliente, resiliente(q("Feltro"), q("feltro.jpg"))).esito,
              Esito::Fatto);
    // The sixth value after the name is the thickness; the picture cannot be passed here, and on
    // Modifica the check leaves that field out.
    auto campi = validaResiliente({q("Feltro nuovo"), q("d"), q("k"), q("20"), q(""), q(""), q("8"), q("")},
                                  Azione::Modifica);
    ASSERT_TRUE(campi.has_value());
    EXPECT_EQ(modificaMateriale(path, Famiglia::Resiliente, q("Feltro"), *campi).esito, Esito::Fatto);
    EXPECT_FALSE(leggiMateriale(path, Famiglia::Resiliente, q("Feltro")).record.has_value());
    const auto l = leggiMateriale(path, Famiglia::Resiliente, q("Feltro nuovo"));
    ASSERT_TRUE(l.record.has_value());
    // The record is changed in place: deleting it and adding it again under the new name would
    // have lost the picture.
    EXPECT_EQ(l.record->at(QStringLiteral("Immagine")).toString(), q("feltro.jpg"));
    EXPECT_DOUBLE_EQ(l.record->at(col::RigidezzaDinamica).toDouble(), 20.0);

    // A fibrous rename is applied too.
    InputFibroso in{q("Lana"), q("d"),    q("lane"), q("100"), q("60"), false,
                    q("0.05"), q("0.01"), q("0"),    q(""),    {}};
    ASSERT_EQ(aggiungiMateriale(path, Famiglia::Fibrosa, *validaFibroso(in, Azione::Nuovo)).esito,
              Esito::Fatto);
    in.nome = q("Lana di vetro");
    EXPECT_EQ(
        modificaMateriale(path, Famiglia::Fibrosa, q("Lana"), *validaFibroso(in, Azione::Modifica)).esito,
        Esito::Fatto);
    EXPECT_TRUE(leggiMateriale(path, Famiglia::Fibrosa, q("Lana di vetro")).record.has_value());
    EXPECT_FALSE(leggiMateriale(path, Famiglia::Fibrosa, q("Lana")).record.has_value());

    // A structural record added by the editor has Null thermal fields.
    const auto s = validaStrutturale(strutturaleValido(), q("generale"));
    ASSERT_EQ(aggiungiMateriale(path, Famiglia::Strutturale, *s).esito, Esito::Fatto);
    const auto r = leggiMateriale(path, Famiglia::Strutturale, q("Laterizio"));
    ASSERT_TRUE(r.record.has_value());
    // The check for structural records never writes Lambda, so the column keeps Null, which is
    // distinct from a measured 0.
    EXPECT_TRUE(r.record->at(col::Lambda).isNull());
    EXPECT_DOUBLE_EQ(r.record->at(col::MassaSuperficiale).toDouble(), 64.0);
}

TEST_F(MaterialStore, HostileNamesAreStoredAndFoundExactly) {
    // Modulo_A3 is the table of this very family, so if the name were run as SQL, the row count
    // below would fail. The quotes test how the value is passed and the last characters are
    // wildcards of LIKE.
    const QString hostile = q("Ro' \"x\"; DROP TABLE Modulo_A3; -- 100%_");
    ASSERT_EQ(aggiungiMateriale(path, Famiglia::Resiliente, resiliente(q("Roccia"))).esito, Esito::Fatto);
    ASSERT_EQ(aggiungiMateriale(path, Famiglia::Resiliente, resiliente(hostile)).esito, Esito::Fatto);
    EXPECT_EQ(righe(Famiglia::Resiliente), 2);
    // Wildcards match nothing else.
    EXPECT_FALSE(leggiMateriale(path, Famiglia::Resiliente, q("Ro%")).record.has_value());
    EXPECT_FALSE(leggiMateriale(path, Famiglia::Resiliente, q("R_ccia")).record.has_value());
    // Taken as a pattern, this delete would empty the table.
    EXPECT_EQ(cancellaMateriale(path, Famiglia::Resiliente, q("%")).esito, Esito::NonTrovato);
    EXPECT_EQ(righe(Famiglia::Resiliente), 2);
    const auto l = leggiMateriale(path, Famiglia::Resiliente, hostile);
    ASSERT_TRUE(l.record.has_value());
    EXPECT_EQ(l.record->at(col::Materiale).toString(), hostile);
    // Only the exact record goes and "Roccia" stays, although both names begin with the same two
    // letters.
    EXPECT_EQ(cancellaMateriale(path, Famiglia::Resiliente, hostile).esito, Esito::Fatto);
    EXPECT_EQ(righe(Famiglia::Resiliente), 1);
    EXPECT_TRUE(leggiMateriale(path, Famiglia::Resiliente, q("Roccia")).record.has_value());
}

TEST_F(MaterialStore, DeleteOfANameThatIsNotThereDeletesNothing) {
    ASSERT_EQ(aggiungiMateriale(path, Famiglia::Resiliente, resiliente(q("Sughero"))).esito, Esito::Fatto);
    EXPECT_EQ(cancellaMateriale(path, Famiglia::Resiliente, q("Gomma")).esito, Esito::NonTrovato);
    // A null name matches no record, and in particular does not mean all of them.
    EXPECT_EQ(cancellaMateriale(path, Famiglia::Resiliente, QString()).esito, Esito::NonTrovato);
    // The name exists only in the resilient table; the family decides where to look, so the
    // structural table reports nothing found.
    EXPECT_EQ(cancellaMateriale(path, Famiglia::Strutturale, q("Sughero")).esito, Esito::NonTrovato);
    EXPECT_EQ(righe(Famiglia::Resiliente), 1);
    // Delete ignores letter case just as the check for duplicates does, so at most one record can
    // match.
    EXPECT_EQ(cancellaMateriale(path, Famiglia::Resiliente, q("SUGHERO")).esito, Esito::Fatto);
    EXPECT_EQ(righe(Famiglia::Resiliente), 0);
    // A missing file is an error that names it, not a crash.
    const EsitoDb e =
        cancellaMateriale(dir.filePath(QStringLiteral("assente.db")), Famiglia::Resiliente, q("x"));
    // Kept apart from NonTrovato, so a caller can tell an unreadable database from a name that is
    // not in it.
    EXPECT_EQ(e.esito, Esito::Errore);
    EXPECT_TRUE(e.errore.contains(QStringLiteral("assente.db")));
}
