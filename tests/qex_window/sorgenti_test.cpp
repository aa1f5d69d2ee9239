/*
 * Checks the list of noise sources, its loader and the picture names derived from a source, by
 * driving each with small inputs built in the test. The list is tested in memory; the loader reads
 * a database created in a temporary folder, where rows are inserted first and loaded afterwards.
 * The picture cases run from a table of stored folder and name against the bare name expected, and
 * the full path is then checked against that same name.
 */
#include "platform/dao/dao.h"
#include "qex/sorgenti/classsorgente.h"
#include "tests/support/shipped_database.h"

#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Sets just the name and the internal flag; the other properties keep what the default constructor
// gives them.
ClassSorgente sorgente(const QString& nome, bool interna) {
    ClassSorgente s;
    s.SetNomeSorgente(nome);
    s.SetSorgenteInterna(interna);
    return s;
}

TEST(QexSorgenti, ListKeyedWithoutLetterCaseInInsertionOrder) {
    ClassSorgentiLista l;
    EXPECT_TRUE(l.Add(QStringLiteral("Traffico"), sorgente(QStringLiteral("Traffico"), false)));
    // The refused duplicate carries the opposite flag on purpose: the lookup below still reads
    // false, which proves the first entry was kept and not overwritten.
    EXPECT_FALSE(l.Add(QStringLiteral("TRAFFICO"), sorgente(QStringLiteral("TRAFFICO"), true)));
    EXPECT_TRUE(l.Add(QStringLiteral("Voce"), sorgente(QStringLiteral("Voce"), true)));
    EXPECT_EQ(l.Count(), 2);
    ASSERT_NE(l.Item(QStringLiteral("traffico")), nullptr);
    EXPECT_FALSE(l.Item(QStringLiteral("traffico"))->GetSorgenteInterna());
    // Positions count from 1, so with two entries 2 is the last and 3 gives a null pointer.
    EXPECT_EQ(l.Item(2)->GetNomeSorgente(), "Voce");
    EXPECT_EQ(l.Item(3), nullptr);
    EXPECT_EQ(l.Item(QStringLiteral("assente")), nullptr);
    // Removing by position closes the gap: "Voce" moves from 2 to 1.
    l.Remove(1);
    EXPECT_EQ(l.Item(1)->GetNomeSorgente(), "Voce");
    l.Remove(QStringLiteral("VOCE"));
    EXPECT_EQ(l.Count(), 0);
}

TEST(QexSorgenti, NoLimitOfTwoHundredAndFiftyFour) {
    ClassSorgentiLista l;
    for (int i = 0; i < 300; ++i)
        EXPECT_TRUE(l.Add(QString::number(i), sorgente(QString::number(i), false)));
    EXPECT_EQ(l.Count(), 300);
}

TEST(QexSorgenti, LoadsTheTableInStoredOrder) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("DatabaseSorgenti.db"));
    testsupport::buildShippedDatabase(path, QStringLiteral("DatabaseSorgenti"));
    {
        // The inner scope destroys the query and the database object before the loader opens the
        // same file.
        auto db = dao::Database::open(path, dao::OpenMode::ReadWrite);
        QSqlQuery q(db.sqlDatabase());
        // Without its key, as a file edited elsewhere may be: two names in other capitals.
        ASSERT_TRUE(q.exec(QStringLiteral("DROP INDEX \"CaratteristicheSorgenti.NomeSorgente\"")));
        // A failed assertion in this lambda returns from the lambda alone, so the remaining rows
        // are still attempted.
        auto riga = [&](const QString& nome, const QVariant& fA, const QVariant& immagine) {
            QString campi =
                QStringLiteral("NomeSorgente, fA, Modifica, SorgenteInterna, NomeImmagine, PercorsoImmagine");
            QString valori = QStringLiteral("?, ?, 1, 0, ?, ?");
            // Band k gets the level 40 + k, from 40 in f0 to 60 in f20, so a shifted column would
            // show up in the level read back.
            for (int k = 0; k <= 20; ++k) {
                campi += QStringLiteral(", f%1").arg(k);
                valori += QStringLiteral(", %1").arg(40 + k);
            }
            q.prepare(
                QStringLiteral("INSERT INTO CaratteristicheSorgenti (%1) VALUES (%2)").arg(campi, valori));
            q.addBindValue(nome);
            q.addBindValue(fA);
            q.addBindValue(immagine);
            // A row without a picture gets a Null folder as well as a Null name.
            q.addBindValue(immagine.isNull() ? QVariant()
                                             : QVariant(QStringLiteral("immagine\\sorgenti_rumore\\")));
            ASSERT_TRUE(q.exec());
        };
        riga(QStringLiteral("Strada"), 70.123456789, QVariant());
        riga(QStringLiteral("STRADA"), 60.0, QVariant());                  // same name in capitals: left out
        riga(QStringLiteral("Senza livello"), QVariant(), QVariant());     // Null level: left out
        riga(QStringLiteral("Fuori scala"), 1e300, QVariant());            // no Single holds it: left out
        riga(QStringLiteral("Testo"), QStringLiteral("alto"), QVariant()); // not a number: left out
        riga(QStringLiteral("Troppo forte"), 250.0, QVariant()); // beyond the editor's 200 dB: left out
        riga(QStringLiteral("Musica"), 85.0, QStringLiteral("musica.jpg"));
    }
    auto c = CaricaDatabaseSorgenti(path);
    ASSERT_TRUE(c) << c.error().toStdString();
    ASSERT_EQ(c->lista.Count(), 2);
    // Seven rows go in: two are kept, four have an unusable level and one repeats a name. The
    // repeat enters neither this count nor the list of damaged records.
    EXPECT_EQ(c->scartati, 4);
    // Each record left out is named with its field and what it holds.
    EXPECT_EQ(c->danneggiati, (QStringList{QStringLiteral("\"Senza livello\": fA = Null"),
                                           QStringLiteral("\"Fuori scala\": fA = 1e+300"),
                                           QStringLiteral("\"Testo\": fA = alto"),
                                           QStringLiteral("\"Troppo forte\": fA = 250")}));
    // The count asserted above guarantees that positions 1 and 2 exist before they are
    // dereferenced.
    const auto* s = c->lista.Item(1);
    EXPECT_EQ(s->GetNomeSorgente(), "Strada");
    EXPECT_EQ(s->GetLpA(), static_cast<float>(70.123456789)); // nearest single
    // f20 was stored as 40 + 20.
    EXPECT_EQ(s->GetLp(20), 60.0f);
    EXPECT_TRUE(s->GetImmagineNome().isEmpty());
    EXPECT_TRUE(s->GetModifica());
    EXPECT_EQ(c->lista.Item(2)->GetImmagineNome(), "musica.jpg");
    // A missing file makes the load fail, rather than succeed with an empty list.
    EXPECT_FALSE(CaricaDatabaseSorgenti(dir.filePath(QStringLiteral("assente.db"))));
}

TEST(QexSorgenti, PictureNamesFromTheDatabaseAreBareAndBounded) {
    struct Caso {
        const char* cartella;
        // Held as a QString because one case embeds a null character, at which a plain C string
        // would end.
        QString nome;
        const char* atteso; // "" for none
    };
    const std::vector<Caso> casi{
        {"immagine\\sorgenti_rumore\\", QStringLiteral("traffico.jpg"), "traffico.jpg"},
        {"immagine\\sorgenti_rumore\\", QStringLiteral("..\\..\\etc\\passwd"), "passwd"},
        {"immagine\\sorgenti_rumore\\", QStringLiteral("/etc/shadow"), "shadow"},
        {"..\\..\\", QStringLiteral("x.jpg"), "x.jpg"}, // the stored folder is never followed
        {"C:\\Windows\\", QStringLiteral("x.jpg"), "x.jpg"},
        {"immagine\\", QStringLiteral(".."), ""},
        {"immagine\\", QStringLiteral("cartella\\"), ""},
        {"immagine\\", QStringLiteral("a") + QChar(0) + QStringLiteral("b.jpg"), ""},
        {"immagine\\", QString(255, QLatin1Char('n')), "255"},
        {"immagine\\", QString(256, QLatin1Char('n')), ""},
        {"", QStringLiteral("x.jpg"), ""}, // no folder: no picture
        {"immagine\\", QString(), ""},
    };
    for (const auto& c : casi) {
        ClassSorgente s;
        s.SetImmaginePercorso(QString::fromUtf8(c.cartella));
        s.SetImmagineNome(c.nome);
        const QString nome = NomeImmagineSorgente(s);
        // "255" is a marker, not a file name: it stands for the name of 255 characters, which must
        // come back unchanged, while one of 256 gives none.
        if (QByteArray(c.atteso) == "255")
            EXPECT_EQ(nome, c.nome);
        else
            EXPECT_EQ(nome, QString::fromUtf8(c.atteso)) << c.cartella << " " << c.nome.toStdString();
        // The folder is fixed under the base whatever the record stores: "..\..\" with "x.jpg"
        // gives "/base/immagine/sorgenti_rumore/x.jpg". With no usable name the path is empty, not
        // the bare folder.
        const QString p = PercorsoImmagineSorgente(QStringLiteral("/base"), s);
        EXPECT_EQ(p, nome.isEmpty() ? QString() : QStringLiteral("/base/immagine/sorgenti_rumore/") + nome);
    }
}

} // namespace
