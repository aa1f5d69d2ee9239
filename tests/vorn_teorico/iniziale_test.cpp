// The starter set shipped in the built Database_teorico.db: the suite's own
// walls and floors, computed by the element models at build time, checked
// against hand-worked ratings of the standards; and the seeding of a user's
// data folder, which takes the file only when it is absent.

#include "tools/teorico/elementi.h"
#include "vorn/teorico/archivio.h"

#include "common/zumarocommonmodule.h"
#include "platform/dao/dao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>

using namespace vorn::teorico;

namespace {

QString shipped() {
    return qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/Database/Database_teorico.db");
}

struct Riga {
    QString nome, descrizione;
    double indice = 0, massa = 0;
};

std::vector<Riga> righe(const QString& tabella, const QString& indice) {
    std::vector<Riga> out;
    const dao::Database db = dao::Database::open(shipped(), dao::OpenMode::ReadOnly);
    dao::Recordset rs = db.openTable(tabella);
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        out.push_back({rs.field(QStringLiteral("Nome")).toString(),
                       rs.field(QStringLiteral("Descrizione")).toString(), rs.field(indice).toDouble(),
                       rs.field(QStringLiteral("m' (kg/m²)")).toDouble()});
    return out;
}

const Riga* trova(const std::vector<Riga>& r, const char* nome) {
    for (const auto& x : r)
        if (x.nome == QString::fromUtf8(nome))
            return &x;
    return nullptr;
}

QByteArray hash(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

TEST(InsiemeIniziale, ADozenOfTheSuitesOwnWallsAndFloors) {
    const auto pareti = righe(QStringLiteral("Potere_fonoisolante"), QStringLiteral("Rw (dB)"));
    const auto solai = righe(QStringLiteral("Livello_calpestio"), QStringLiteral("Lnw (dB)"));
    EXPECT_GE(pareti.size() + solai.size(), 12u);
    EXPECT_GE(solai.size(), 1u);
    for (const auto* set : {&pareti, &solai})
        for (const auto& r : *set) {
            EXPECT_TRUE(r.nome.startsWith(QStringLiteral("ZUMAROpro - "))) << r.nome.toStdString();
            EXPECT_FALSE(r.descrizione.isEmpty()) << r.nome.toStdString();
        }
    // No lining is shipped: a DRw belongs to its user's base wall.
    const dao::Database db = dao::Database::open(shipped(), dao::OpenMode::ReadOnly);
    EXPECT_EQ(db.openTable(QStringLiteral("DRw")).recordCount(), 0);
}

TEST(InsiemeIniziale, HeavyWallsFollowTheMassLaw) {
    // EN 12354-1 Annex B: Rw = 37.5 lg m' - 42 for single heavy walls (m' >= 150),
    // worked by hand: 460 -> 57.9, 230 -> 46.6, 216 -> 45.5, 432 -> 56.8 dB.
    const auto pareti = righe(QStringLiteral("Potere_fonoisolante"), QStringLiteral("Rw (dB)"));
    const struct {
        const char* nome;
        double massa, Rw;
    } casi[] = {
        {"ZUMAROpro - Parete in calcestruzzo 200 mm", 460, 57.9},
        {"ZUMAROpro - Parete in calcestruzzo 100 mm", 230, 46.6},
        {"ZUMAROpro - Muratura in mattoni pieni 120 mm", 216, 45.5},
        {"ZUMAROpro - Muratura in mattoni pieni 240 mm", 432, 56.8},
    };
    for (const auto& c : casi) {
        const Riga* r = trova(pareti, c.nome);
        ASSERT_NE(r, nullptr) << c.nome;
        EXPECT_DOUBLE_EQ(r->massa, c.massa) << c.nome;
        EXPECT_NEAR(r->indice, c.Rw, 3.0) << c.nome;
    }
    const Riga* cls = trova(pareti, "ZUMAROpro - Parete in calcestruzzo 200 mm");
    ASSERT_NE(cls, nullptr);
    EXPECT_EQ(cls->descrizione, "Calcestruzzo normale 200 mm (Spessore. 200 mm)");
    const Riga* doppio = trova(pareti, "ZUMAROpro - Lastre in cartongesso 2 x 12,5 mm");
    ASSERT_NE(doppio, nullptr);
    EXPECT_EQ(doppio->descrizione, "2 x Lastra in cartongesso 12,5 mm (Spessore. 12,5 mm)");
    // A plasterboard wall on studs with mineral wool beats its two boards alone.
    const Riga* leggera =
        trova(pareti, "ZUMAROpro - Parete in cartongesso 12,5 + 75 + 12,5 mm con lana minerale");
    ASSERT_NE(leggera, nullptr);
    EXPECT_GT(leggera->indice, doppio->indice + 5);
}

// Every starter element with a laboratory value published for its construction
// (beside it in tools/teorico/elementi.cpp, with the source) rates within 3 dB
// of it; the others say in their description which model gave them.
TEST(InsiemeIniziale, PublishedLaboratoryValuesWithinThreeDecibels) {
    const auto pareti = righe(QStringLiteral("Potere_fonoisolante"), QStringLiteral("Rw (dB)"));
    const auto pubblicati = teorico_iniziale::publishedValues();
    // Bies 5e Table 7.6, octaves 125..2000 Hz rated by the octave rule of ISO 717-1
    // (tests/reference/rating.py): 37 36 45 52 59 -> 49; 42 41 50 57 60 -> 54.
    ASSERT_EQ(pubblicati.size(), 2u);
    for (const auto& p : pubblicati) {
        const Riga* r = trova(pareti, p.nome.toUtf8().constData());
        ASSERT_NE(r, nullptr) << p.nome.toStdString();
        EXPECT_FALSE(p.fonte.isEmpty());
        EXPECT_NEAR(r->indice, p.Rw, 3.0) << p.nome.toStdString();
    }
    // Plasterboard on studs: the suite's relation for such walls, 14 lg M + 11 + 10 lg(d + 1)
    // + 10 lg(e + 1) with M = 17 kg/m2 and d = e = 7.5 cm gives 46.8, and 16.5 lg M + 1
    // + 14.8 lg(d + 1) + 13.9 lg(e + 1) with M = 34 kg/m2 gives 53.0 (by hand); no public
    // laboratory value to cite, which the description says.
    for (const auto& [nome, Rw] :
         {std::pair{"ZUMAROpro - Parete in cartongesso 12,5 + 75 + 12,5 mm con lana minerale", 47.0},
          {"ZUMAROpro - Parete in cartongesso 2 x 12,5 + 75 + 2 x 12,5 mm con lana minerale", 53.0}}) {
        const Riga* r = trova(pareti, nome);
        ASSERT_NE(r, nullptr) << nome;
        EXPECT_EQ(r->indice, Rw) << nome;
        EXPECT_TRUE(r->descrizione.contains(QStringLiteral("relazione empirica"))) << nome;
        EXPECT_TRUE(r->descrizione.contains(QStringLiteral("nessun valore di laboratorio"))) << nome;
    }
}

TEST(InsiemeIniziale, ImpactLevelsOfTheConcreteFloor) {
    // EN 12354-2 Annex B: Ln,w,eq = 164 - 35 lg m' = 70.8 dB for m' = 460, by hand.
    // The screed (50 mm at 2000 kg/m3 = 100 kg/m2 on s' = 30 MN/m3) resonates
    // at f0 = 160 sqrt(30/100) = 87.6 Hz: dLw = 30 lg(500/87.6) + 3 = 25.7 dB.
    const auto solai = righe(QStringLiteral("Livello_calpestio"), QStringLiteral("Lnw (dB)"));
    const Riga* nudo = trova(solai, "ZUMAROpro - Solaio in calcestruzzo 200 mm senza massetto");
    const Riga* galleggiante =
        trova(solai, "ZUMAROpro - Solaio in calcestruzzo 200 mm con massetto galleggiante");
    ASSERT_NE(nudo, nullptr);
    ASSERT_NE(galleggiante, nullptr);
    EXPECT_NEAR(nudo->indice, 70.8, 3.0);
    EXPECT_NEAR(nudo->indice - galleggiante->indice, 25.7, 4.0);
    EXPECT_TRUE(
        galleggiante->descrizione.startsWith(QStringLiteral("SOLAIO BASE: Calcestruzzo normale 200 mm")));
    EXPECT_TRUE(
        galleggiante->descrizione.contains(QStringLiteral("Mat. resiliente: EPS elasticizzato 20 mm X 1; ")));
}

TEST(InsiemeIniziale, SeedingTakesTheFileOnlyWhereItIsMissing) {
    QTemporaryDir dir;
    const QString predefiniti = qEnvironmentVariable("SUITE_DATA_DIR");
    const QString nuovo = dir.filePath(QStringLiteral("nuovo"));
    const QString utente = dir.filePath(QStringLiteral("utente"));
    const QString relativo = QStringLiteral("/Databases/Database/Database_teorico.db");
    // A new user gets the starter set.
    (void)ZumaroCommonModule::SeminaCartellaDati(predefiniti, nuovo);
    EXPECT_EQ(hash(nuovo + relativo), hash(shipped()));
    // A user's own file stays as it is.
    ASSERT_TRUE(QDir().mkpath(utente + QStringLiteral("/Databases/Database")));
    {
        QFile f(utente + relativo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("the user's own elements");
    }
    const QByteArray prima = hash(utente + relativo);
    (void)ZumaroCommonModule::SeminaCartellaDati(predefiniti, utente);
    EXPECT_EQ(hash(utente + relativo), prima);
}

TEST(InsiemeIniziale, TheBuildToolKeepsTheOldFileWhenItCannotWrite) {
    QTemporaryDir dir;
    const QString uscita = dir.filePath(QStringLiteral("Database_teorico.db"));
    {
        QFile f(uscita);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous build");
    }
    const auto esito =
        teorico_iniziale::writeStarterDatabase(dir.filePath(QStringLiteral("manca.db")), uscita, {});
    EXPECT_FALSE(esito);
    QFile f(uscita);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "previous build");
    EXPECT_FALSE(QFile::exists(uscita + QStringLiteral(".part")));
}
