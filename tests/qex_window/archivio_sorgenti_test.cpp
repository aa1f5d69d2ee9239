// The noise-source database and the editor's save, without windows.
#include "qex/calcoli/tabelle.h"
#include "qex/sorgenti/archiviosorgenti.h"
#include "qex/sorgenti/editorsorgente.h"
#include "qex/sorgenti/graficosorgente.h"
#include "righe/qex.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// GoogleTest finds PrintTo by argument-dependent lookup, so it must live in the namespace of
// QString, which these macros open when Qt is built with one. Without it a failed comparison would
// not print readable text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

// The shipped database is found through the SUITE_DATA_DIR environment variable. When that is
// unset the path starts at the root, and the copy in SetUp fails.
QString costruito() {
    return qEnvironmentVariable("SUITE_DATA_DIR") + QStringLiteral("/Databases/Database/DatabaseSorgenti.db");
}

// A copy of the shipped database to write into.
class Archivio : public ::testing::Test {
protected:
    // A failed assertion here makes GoogleTest skip the test body, so the tests can rely on an
    // open archive.
    void SetUp() override {
        percorso = dir.filePath(QStringLiteral("DatabaseSorgenti.db"));
        ASSERT_TRUE(QFile::copy(costruito(), percorso));
        // QFile::copy carries the permissions over, and a read-only original would give a copy
        // that cannot be written.
        QFile::setPermissions(percorso, QFile::ReadOwner | QFile::WriteOwner);
        auto a = ArchivioSorgenti::Apri(percorso);
        ASSERT_TRUE(a) << a.error().toStdString();
        archivio = std::move(*a);
    }
    // Builds a form that passes the checks, with numbers as typed text and a decimal comma by
    // default. Tests then spoil single fields, so a refusal can be traced to that field.
    static TestiSorgente testi(const QString& nome, const QString& livello = QStringLiteral("60,5")) {
        TestiSorgente t;
        t.nome = nome;
        t.interna = true;
        for (auto& b : t.bande)
            b = livello;
        t.lpa = QStringLiteral("70");
        return t;
    }
    // Reduces refusals to their message numbers but keeps their order, which is part of what the
    // tests compare.
    static std::vector<int> messaggi(const std::vector<RifiutoSorgente>& r) {
        std::vector<int> out;
        out.reserve(r.size());
        for (const auto& x : r)
            out.push_back(x.messaggio);
        return out;
    }
    // Members are destroyed in reverse order, so the archive closes its file before the temporary
    // directory is deleted. Keep dir declared first.
    QTemporaryDir dir;
    QString percorso;
    ArchivioSorgenti archivio;
};

TEST_F(Archivio, DeliveredCatalogueIsConsistentAndNamesItsSources) {
    auto c = archivio.Carica();
    ASSERT_TRUE(c);
    ASSERT_GE(c->lista.Count(), 1);
    // Counts rows left out while loading. Together with the row count further down it shows that
    // the whole table reached the list.
    EXPECT_EQ(c->scartati, 0);
    // A named connection of its own, so it does not replace or share the one the archive uses.
    auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("catalogo"));
    {
        // The block ends the life of the query before the connection is closed and removed; a
        // query still alive would keep it in use.
        db.setDatabaseName(costruito());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("SELECT NomeSorgente, Fonte FROM CaratteristicheSorgenti")));
        int righe = 0;
        while (q.next()) {
            ++righe;
            // Where the level and where the spectrum come from, each named.
            const QString fonte = q.value(1).toString();
            EXPECT_TRUE(fonte.contains(QStringLiteral("Livello: ")) &&
                        fonte.contains(QStringLiteral("Spettro: ")))
                << q.value(0).toString().toStdString();
        }
        EXPECT_EQ(righe, c->lista.Count());
    }
    db.close();
    // removeDatabase needs every handle gone, including this variable, so it is overwritten with
    // an empty one first.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("catalogo"));
    for (const auto& [chiave, s] : c->lista) {
        EXPECT_FALSE(s.GetModifica()); // delivered: shown, not changed by the user
        // The published overall A-weighted level and the A-weighted energy sum
        // of the published bands (IEC 61672-1 weighting) agree within 0.1 dB:
        // the two were copied together, unweighted bands, no typing slip.
        double somma = 0;
        // Bands are summed as energies, not as decibels: two A-weighted bands of 60 dB give 10 *
        // log10(2e6) = 63.0 dB. Indexes 0 to 20 are the third-octave bands from 50 Hz to 5000 Hz,
        // and the weighting table must follow the same order.
        for (int k = 0; k <= 20; ++k)
            somma += std::pow(10.0, (s.GetLp(k) + qex::PonderazioneA[static_cast<std::size_t>(k)]) / 10.0);
        EXPECT_NEAR(10.0 * std::log10(somma), s.GetLpA(), 0.1) << s.GetNomeSorgente().toStdString();
    }
}

TEST_F(Archivio, RoundTripOfASourceAddModifyDelete) {
    // Counted rather than written as a number, so this test still holds when sources are added to
    // the shipped database.
    const qsizetype prima = archivio.Nomi()->size();
    ClassSorgente s;
    s.SetNomeSorgente(QStringLiteral("Impianto di ventilazione"));
    s.SetLpA(48.25f);
    // Every band gets a level of its own, 30.0 to 32.0, so columns swapped between writing and
    // reading would be noticed.
    for (int k = 0; k <= 20; ++k)
        s.SetLp(k, 30.0f + 0.1f * static_cast<float>(k));
    s.SetSorgenteInterna(true);
    s.SetModifica(true);
    s.SetImmaginePercorso(QString::fromLatin1(kCartellaImmaginiSorgenti));
    s.SetImmagineNome(QStringLiteral("ventola.jpg"));
    // Without an original name Scrivi adds a record; with one it modifies the record stored under
    // that name.
    ASSERT_EQ(archivio.Scrivi(s, std::nullopt).value(), ArchivioSorgenti::Esito::Fatto);
    // A second add of the same name, in capitals, is refused by the unique index.
    ClassSorgente doppio = s;
    doppio.SetNomeSorgente(QStringLiteral("IMPIANTO DI VENTILAZIONE"));
    // A duplicate comes back as an error, not as one of the Esito values.
    EXPECT_FALSE(archivio.Scrivi(doppio, std::nullopt));
    archivio.Chiudi();
    // Read back through a fresh connection, as the next start does.
    auto c = CaricaDatabaseSorgenti(percorso);
    ASSERT_TRUE(c);
    ASSERT_EQ(c->lista.Count(), prima + 1);
    // The lookup ignores case, yet the name read back must keep the spelling that was stored.
    const ClassSorgente* letto = c->lista.Item(QStringLiteral("impianto di ventilazione"));
    ASSERT_NE(letto, nullptr);
    EXPECT_EQ(letto->GetNomeSorgente(), s.GetNomeSorgente());
    EXPECT_EQ(letto->GetLpA(), 48.25f);
    for (int k = 0; k <= 20; ++k)
        EXPECT_EQ(letto->GetLp(k), s.GetLp(k)) << k;
    EXPECT_TRUE(letto->GetSorgenteInterna());
    EXPECT_TRUE(letto->GetModifica());
    EXPECT_EQ(letto->GetImmagineNome(), "ventola.jpg");
    // The stored folder is relative, with backslashes and a trailing one, whatever the platform.
    EXPECT_EQ(letto->GetImmaginePercorso(), "immagine\\sorgenti_rumore\\");
    // Item also takes a position counted from 1, so Count() itself addresses the last source.
    EXPECT_EQ(c->lista.Item(c->lista.Count())->GetNomeSorgente(),
              s.GetNomeSorgente()); // last in stored order

    auto a = ArchivioSorgenti::Apri(percorso);
    ASSERT_TRUE(a);
    // Modified without a picture: the stored picture fields are emptied too.
    ClassSorgente nuovo = s;
    nuovo.SetNomeSorgente(QStringLiteral("Ventilazione"));
    nuovo.SetImmagineNome({});
    nuovo.SetImmaginePercorso({});
    // The second argument is the old name, matched without regard to case; the new name comes from
    // the record.
    EXPECT_EQ(a->Scrivi(nuovo, QStringLiteral("IMPIANTO di ventilazione")).value(),
              ArchivioSorgenti::Esito::Fatto);
    // A missing record is an ordinary result, not an error: value() would throw if Scrivi had
    // failed.
    EXPECT_EQ(a->Scrivi(nuovo, QStringLiteral("non c'è")).value(), ArchivioSorgenti::Esito::NonTrovato);
    auto c2 = a->Carica();
    ASSERT_TRUE(c2);
    ASSERT_NE(c2->lista.Item(QStringLiteral("Ventilazione")), nullptr);
    EXPECT_TRUE(c2->lista.Item(QStringLiteral("Ventilazione"))->GetImmagineNome().isEmpty());
    // The old name must be gone, otherwise the change would have added a second record instead of
    // renaming the first.
    EXPECT_EQ(c2->lista.Item(QStringLiteral("Impianto di ventilazione")), nullptr);
    EXPECT_EQ(a->Elimina(QStringLiteral("ventilazione")).value(), ArchivioSorgenti::Esito::Fatto);
    // Deleting again finds nothing and says so, and the count below is back where it started.
    EXPECT_EQ(a->Elimina(QStringLiteral("ventilazione")).value(), ArchivioSorgenti::Esito::NonTrovato);
    EXPECT_EQ(a->Nomi()->size(), prima);
}

TEST_F(Archivio, ChecksInTheEditorsOrder) {
    QStringList nomi{QStringLiteral("Voce"), QStringLiteral("Musica")};
    // One row per check: cambia spoils a valid form, aggiunta tells adding from modifying,
    // originale is the name being modified, and attesi lists the message numbers in the order they
    // must appear.
    struct Caso {
        const char* descrizione;
        std::function<void(TestiSorgente&)> cambia;
        bool aggiunta;
        const char* originale;
        std::vector<int> attesi;
    };
    // This file is not created, so the path stands for a picture that has been lost.
    const QString perso = dir.filePath(QStringLiteral("persa.jpg"));
    // The name comes first: 600 when empty, 189 when taken by another source. A refused name skips
    // the bands, but the picture is still checked, hence 600 followed by 192. Each empty band
    // gives its own 190, while text that is no usable number gives 601. The level LpA has its own
    // pair, 191 and 602. In "6O" the second character is the letter O.
    const std::vector<Caso> casi{
        {"valid", [](TestiSorgente&) {}, true, "", {}},
        {"empty name", [](TestiSorgente& t) { t.nome.clear(); }, true, "", {600}},
        {"name stored, other case",
         [](TestiSorgente& t) { t.nome = QStringLiteral("VOCE"); },
         true,
         "",
         {189}},
        {"modified keeping its name in other case",
         [](TestiSorgente& t) { t.nome = QStringLiteral("voce"); },
         false,
         "Voce",
         {}},
        {"renamed onto another",
         [](TestiSorgente& t) { t.nome = QStringLiteral("musica"); },
         false,
         "Voce",
         {189}},
        {"three empty bands",
         [](TestiSorgente& t) { t.bande[0].clear(), t.bande[10].clear(), t.bande[20].clear(); },
         true,
         "",
         {190, 190, 190}},
        {"a band that is no number",
         [](TestiSorgente& t) { t.bande[13] = QStringLiteral("6O"); },
         true,
         "",
         {601}},
        {"a band beyond a Single",
         [](TestiSorgente& t) { t.bande[2] = QStringLiteral("1E999"); },
         true,
         "",
         {601}},
        {"empty LpA", [](TestiSorgente& t) { t.lpa.clear(); }, true, "", {191}},
        {"LpA no number", [](TestiSorgente& t) { t.lpa = QStringLiteral("7,0,1"); }, true, "", {602}},
        {"empty name and a lost picture",
         [&](TestiSorgente& t) { t.nome.clear(), t.fileImmagine = perso; },
         true,
         "",
         {600, 192}},
        {"bands not checked after a refused name",
         [](TestiSorgente& t) { t.nome.clear(), t.bande[3].clear(); },
         true,
         "",
         {600}},
    };
    for (const auto& c : casi) {
        TestiSorgente t = testi(QStringLiteral("Nuova"));
        c.cambia(t);
        if (!c.aggiunta && t.nome == QStringLiteral("Nuova"))
            t.nome = QString::fromUtf8(c.originale);
        const auto r = ControllaSorgente(t, c.aggiunta, QString::fromUtf8(c.originale), nomi);
        EXPECT_EQ(messaggi(r), c.attesi) << c.descrizione;
        // Three messages occur in just one case, the empty bands 0, 10 and 20. The tail names the
        // band and starts with a space, since it follows the message text.
        if (c.attesi.size() == 3) {
            EXPECT_EQ(r[0].coda, " 50 Hz");
            EXPECT_EQ(r[1].coda, " 500 Hz");
            EXPECT_EQ(r[2].coda, " 5000 Hz");
        }
    }
}

TEST_F(Archivio, NoLimitOfTwoHundredAndFiftyFourSources) {
    // A walk with an 8-bit counter would stop at 254 names. 300 stored
    // sources are written in one transaction, then the editor's save runs.
    archivio.Chiudi();
    {
        // Rows are inserted directly through a second connection, with the archive closed so that
        // its connection cannot hold the file.
        auto db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("trecento"));
        db.setDatabaseName(percorso);
        ASSERT_TRUE(db.open());
        // Outside a transaction SQLite commits every insert by itself, which would make 300 rows
        // slow.
        ASSERT_TRUE(db.transaction());
        QSqlQuery q(db);
        QString campi = QStringLiteral("NomeSorgente, fA, Modifica, SorgenteInterna");
        QString valori = QStringLiteral("?, 60, 1, 1");
        // Appends columns f0 to f20 and their values side by side; the two lists must stay equal
        // in length and order. The single placeholder is the name.
        for (int k = 0; k <= 20; ++k) {
            campi += QStringLiteral(", f%1").arg(k);
            valori += QStringLiteral(", 50");
        }
        ASSERT_TRUE(q.prepare(
            QStringLiteral("INSERT INTO CaratteristicheSorgenti (%1) VALUES (%2)").arg(campi, valori)));
        for (int i = 1; i <= 300; ++i) {
            // The statement is prepared once, and just the name is bound anew for each row.
            q.addBindValue(QStringLiteral("Sorgente %1").arg(i));
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(db.commit());
        // The query shares this scope with the connection, so it is emptied by hand before close.
        // The handle db itself ends with the block, ahead of removeDatabase.
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("trecento"));
    archivio = std::move(*ArchivioSorgenti::Apri(percorso));
    // Number 290 lies beyond what an 8-bit counter reaches, and the lower-case spelling shows that
    // the name check still ignores case there.
    auto doppio =
        SalvaSorgente(archivio, testi(QStringLiteral("sorgente 290")), true, {}, dir.filePath("img"));
    ASSERT_FALSE(doppio);
    EXPECT_EQ(messaggi(doppio.error()), std::vector<int>{189});
    // The refusal carries a flag that it concerns the name.
    EXPECT_TRUE(doppio.error().front().fuocoNome);
    EXPECT_TRUE(
        SalvaSorgente(archivio, testi(QStringLiteral("Sorgente 301")), true, {}, dir.filePath("img")));
    // Modifies a source past the 254th and changes its name. The original is given in capitals to
    // show that it is found regardless of case.
    EXPECT_TRUE(SalvaSorgente(archivio, testi(QStringLiteral("Sorgente 255 bis")), false,
                              QStringLiteral("SORGENTE 255"), dir.filePath("img")));
    auto c = archivio.Carica();
    ASSERT_TRUE(c);
    // 300 inserted, one added by the save, and 4 delivered sources; the rename adds none. The 4
    // has to follow the shipped database when its number of sources changes.
    EXPECT_EQ(c->lista.Count(), 301 + 4);
    EXPECT_NE(c->lista.Item(QStringLiteral("Sorgente 255 bis")), nullptr);
    EXPECT_EQ(c->lista.Item(QStringLiteral("Sorgente 255")), nullptr);
}

TEST_F(Archivio, SaveStoresTheTypedNumbersAndRefusesBadOnes) {
    // Comma, point and exponent are all accepted in the same form: "55,5" is 55.5, "4.25E1" is
    // 42.5, "66.7" is 66.7.
    TestiSorgente t = testi(QStringLiteral("Voce alta"), QStringLiteral("55,5"));
    t.bande[4] = QStringLiteral("4.25E1");
    t.lpa = QStringLiteral("66.7");
    t.interna = false;
    auto s = SalvaSorgente(archivio, t, true, {}, dir.filePath("img"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetLp(0), 55.5f);
    EXPECT_EQ(s->GetLp(4), 42.5f);
    EXPECT_EQ(s->GetLpA(), 66.7f);
    EXPECT_FALSE(s->GetSorgenteInterna());
    // A source saved from the editor is marked as the user's own, whereas the delivered ones carry
    // false.
    EXPECT_TRUE(s->GetModifica());
    EXPECT_TRUE(s->GetImmagineNome().isEmpty());

    // Taken after the first save, so the later comparison covers the refused one alone.
    const qsizetype prima = archivio.Nomi()->size();
    t.nome = QStringLiteral("Altra");
    t.bande[7] = QStringLiteral("abc");
    auto rifiutata = SalvaSorgente(archivio, t, true, {}, dir.filePath("img"));
    ASSERT_FALSE(rifiutata);
    EXPECT_EQ(messaggi(rifiutata.error()), std::vector<int>{601});
    // Band 7 counts from 50 Hz at index 0: 50, 63, 80, 100, 125, 160, 200, 250.
    EXPECT_EQ(rifiutata.error().front().coda, " 250 Hz");
    EXPECT_EQ(archivio.Nomi()->size(), prima); // nothing written

    // Modifying a record that is no longer there (or the empty source).
    auto mancante = SalvaSorgente(archivio, testi(QStringLiteral("X")), false, QStringLiteral("Sparita"),
                                  dir.filePath("img"));
    ASSERT_FALSE(mancante);
    EXPECT_EQ(messaggi(mancante.error()), std::vector<int>{193});
    // An empty original name matches no record, so modifying it ends in the same message as a
    // record that has disappeared.
    auto vuota = SalvaSorgente(archivio, testi(QStringLiteral("Y")), false, QString(), dir.filePath("img"));
    ASSERT_FALSE(vuota);
    EXPECT_EQ(messaggi(vuota.error()), std::vector<int>{193});

    // An archive that was not opened: the form is valid, and the save must still answer with a
    // message of its own.
    ArchivioSorgenti chiuso;
    auto senza = SalvaSorgente(chiuso, testi(QStringLiteral("Z")), true, {}, dir.filePath("img"));
    ASSERT_FALSE(senza);
    EXPECT_EQ(messaggi(senza.error()), std::vector<int>{164});
}

TEST_F(Archivio, PicturesAreCopiedUnderAFreeNameAndNeverReplaced) {
    // The target folder is deliberately not created here, so the first copy has to make it,
    // parents included.
    const QString scelte = dir.filePath(QStringLiteral("scelte"));
    const QString cartella = dir.filePath(QStringLiteral("dati/immagine/sorgenti_rumore"));
    QDir().mkpath(scelte);
    QDir().mkpath(scelte + QStringLiteral("/altra"));
    // ASSERT macros return without a value, so the lambda must return void. A failure leaves the
    // lambda but not the test.
    auto scrivi = [](const QString& p, const QByteArray& b) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
    };
    scrivi(scelte + QStringLiteral("/foto.jpg"), "prima");
    // Same file name, different content: the two texts show later which picture ended up under
    // which name.
    scrivi(scelte + QStringLiteral("/altra/foto.jpg"), "seconda");
    EXPECT_EQ(CopiaImmagineSorgente(scelte + QStringLiteral("/foto.jpg"), cartella).value(), "foto.jpg");
    // The number goes before the extension and starts at 2, as the first file keeps its plain
    // name.
    EXPECT_EQ(CopiaImmagineSorgente(scelte + QStringLiteral("/altra/foto.jpg"), cartella).value(),
              "foto (2).jpg");
    // A file that cannot be opened reads as empty, so a missing copy fails the comparison instead
    // of passing unnoticed.
    auto leggi = [](const QString& p) {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_EQ(leggi(cartella + QStringLiteral("/foto.jpg")), "prima");
    EXPECT_EQ(leggi(cartella + QStringLiteral("/foto (2).jpg")), "seconda");
    // A picture already in the folder (the source saved again) is used as it is.
    EXPECT_EQ(CopiaImmagineSorgente(cartella + QStringLiteral("/foto (2).jpg"), cartella).value(),
              "foto (2).jpg");
    // Still two files: reusing a picture from the folder made no third copy.
    EXPECT_EQ(QDir(cartella).entryList(QDir::Files).size(), 2);
    const auto assente = CopiaImmagineSorgente(scelte + QStringLiteral("/assente.jpg"), cartella);
    ASSERT_FALSE(assente);
    // Said by a row of the message table, with the path.
    EXPECT_EQ(assente.error().messaggio, qex::riga::kImmagineAssente);
    EXPECT_TRUE(assente.error().coda.endsWith(QStringLiteral("assente.jpg")));
    // A very long name is shortened to the bound, keeping its extension.
    const QString lungo =
        scelte + QLatin1Char('/') + QString(240, QLatin1Char('x')) + QStringLiteral(".jpeg");
    // The same 245-character name is also put in the target folder, so a number has to be added
    // and the result must still fit the bound.
    scrivi(lungo, "l");
    scrivi(cartella + QLatin1Char('/') + QString(240, QLatin1Char('x')) + QStringLiteral(".jpeg"),
           "occupato");
    const auto nome = CopiaImmagineSorgente(lungo, cartella);
    ASSERT_TRUE(nome) << nome.error().messaggio;
    EXPECT_LE(nome->size(), kLunghezzaMassimaNome);
    // If anything is cut it must be the stem: number and extension stay whole at the end.
    EXPECT_TRUE(nome->endsWith(QStringLiteral(" (2).jpeg")));

    // Through the save: the record refers to the copy's own name.
    auto s = SalvaSorgente(
        archivio,
        [&] {
            TestiSorgente t = testi(QStringLiteral("Con foto"));
            t.fileImmagine = scelte + QStringLiteral("/foto.jpg");
            return t;
        }(),
        true, {}, cartella);
    ASSERT_TRUE(s);
    // Both foto.jpg and foto (2).jpg are taken. The plain one even has the same content, but a
    // file from outside the folder is copied again without comparing contents.
    EXPECT_EQ(s->GetImmagineNome(), "foto (3).jpg");
    // The record holds the fixed relative folder, not the directory the copy went to.
    EXPECT_EQ(s->GetImmaginePercorso(), "immagine\\sorgenti_rumore\\");
}

TEST(QexSorgentiGrafico, ScaleAndPoints) {
    // The braces set all 21 bands to 0; a band at 0 gets no point in the graph.
    std::array<float, 21> v{};
    // Only 100 Hz and 1000 Hz: one segment between them, two points.
    v[3] = 60;
    v[13] = 50;
    auto g = CalcolaGraficoSorgente(v);
    EXPECT_EQ(g.max, 60.0f);
    EXPECT_EQ(g.min, 0.0f); // the 500 Hz band is 0 and keeps the minimum at 0
    ASSERT_EQ(g.punti.size(), 2u);
    EXPECT_EQ(g.punti[0].banda, 3);
    EXPECT_DOUBLE_EQ(g.punti[0].y, 80.0);
    EXPECT_EQ(g.punti[1].banda, 13);
    // The maximum lies on y = 80 and the minimum on y = 10, so 70 units cover the range: 80 - 10 *
    // 70 / 60 = 68.33 for 50 dB.
    EXPECT_DOUBLE_EQ(g.punti[1].y, 80.0 + (50.0 - 60.0) * 70.0 / 60.0);

    // All bands equal: max = value + 1, min = value, points on y = 10.
    v.fill(45);
    g = CalcolaGraficoSorgente(v);
    EXPECT_EQ(g.max, 46.0f);
    EXPECT_EQ(g.min, 45.0f);
    ASSERT_EQ(g.punti.size(), 21u);
    for (const auto& p : g.punti)
        EXPECT_DOUBLE_EQ(p.y, 10.0);

    // All zero: max 1, min 0, nothing but the grid.
    v.fill(0);
    g = CalcolaGraficoSorgente(v);
    EXPECT_EQ(g.max, 1.0f);
    EXPECT_EQ(g.min, 0.0f);
    EXPECT_TRUE(g.punti.empty());

    // 50 Hz does not enter the scale; the lowest non-zero level lies on y = 10.
    v = {};
    // Higher than the rest, yet the maximum stays 75, so this point lands at 80 + (99 - 75) * 70 /
    // 35 = 128.
    v[0] = 99;
    v[10] = 70;
    v[20] = 40;
    v[15] = 75;
    g = CalcolaGraficoSorgente(v);
    EXPECT_EQ(g.max, 75.0f);
    // Band 10 is not 0 here, so the remaining zero bands do not pull the minimum down as in the
    // first case.
    EXPECT_EQ(g.min, 40.0f);
    EXPECT_DOUBLE_EQ(g.punti.back().y, 10.0);
    EXPECT_GT(g.punti.front().y, 80.0); // drawn above the top line

    // A level that is no finite number is neither scaled nor drawn.
    v = {};
    // Two finite levels surround the infinity and the NaN. One such value let into the scale would
    // spoil the position of every point.
    v[10] = 60;
    v[12] = std::numeric_limits<float>::infinity();
    v[14] = std::numeric_limits<float>::quiet_NaN();
    v[16] = 50;
    g = CalcolaGraficoSorgente(v);
    EXPECT_EQ(g.max, 60.0f);
    EXPECT_EQ(g.min, 50.0f);
    ASSERT_EQ(g.punti.size(), 2u);
    EXPECT_EQ(g.punti[1].banda, 16);

    // Levels too large for a 1 dB step stay finite.
    v.fill(3e38f);
    g = CalcolaGraficoSorgente(v);
    for (const auto& p : g.punti)
        EXPECT_TRUE(std::isfinite(p.y));
}

} // namespace
