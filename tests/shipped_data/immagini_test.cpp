// The pictures the pickers show of the shipped records: every record of every
// shipped database shows its own picture, drawn at build time, never the
// placeholder; the delivered noise sources show their spectrum as Qex's source
// windows draw it.

#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "pirn/window/scelta_elementi.h"
#include "platform/dao/dao.h"
#include "qex/sorgenti/classsorgente.h"
#include "qex/window/immagine_sorgente.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

QApplication& app() {
    static int argc = 1;
    static char nome[] = "test_shipped_data";
    static char* argv[] = {nome, nullptr};
    static auto* a = new QApplication(argc, argv);
    return *a;
}

QString s(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The graph's curve colour (the source windows draw the spectrum in it).
bool curva(QRgb p) {
    return std::abs(qRed(p) - 169) < 40 && qGreen(p) < 80 && std::abs(qBlue(p) - 132) < 40;
}

// The topmost curve pixel in the columns around `x`, or nullopt when the curve
// does not pass there.
std::optional<int> altezzaCurva(const QImage& img, int x) {
    for (int y = 0; y < img.height(); ++y)
        for (int dx = -2; dx <= 2; ++dx)
            if (x + dx >= 0 && x + dx < img.width() && curva(img.pixel(x + dx, y)))
                return y;
    return std::nullopt;
}

// Fault mended: the delivered sources named no picture, so the picker and the
// source editor showed "nondisponibile.gif" for each of them.
TEST(SorgentiConsegnate, EachShowsItsSpectrumInThePicker) {
    app();
    const QString bin = qEnvironmentVariable("SUITE_BIN_DIR");
    ZumaroCommonModule::ImpostaCartellaProgramma(bin);
    const auto caricate = CaricaDatabaseSorgenti(qEnvironmentVariable("SUITE_DATA_DIR") +
                                                 s("/Databases/Database/DatabaseSorgenti.db"));
    ASSERT_TRUE(caricate.has_value()) << caricate.error().toStdString();
    EXPECT_EQ(caricate->scartati, 0);
    ASSERT_GE(caricate->lista.Count(), 4);
    const QString segnaposto = qex::window::PercorsoNonDisponibile();
    ASSERT_FALSE(segnaposto.isEmpty());
    const QImage immagineSegnaposto(segnaposto);
    QSet<QString> mostrate;
    for (const auto& [chiave, sorgente] : caricate->lista) {
        const std::string nome = sorgente.GetNomeSorgente().toStdString();
        QLabel box;
        const QString mostrata = qex::window::MostraImmagineSorgente(&box, &sorgente);
        EXPECT_NE(mostrata, segnaposto) << nome;
        EXPECT_EQ(QFileInfo(mostrata).absolutePath(), QDir(bin).filePath(s("immagine/sorgenti_rumore")))
            << nome;
        mostrate.insert(mostrata);
        ASSERT_FALSE(box.pixmap().isNull()) << nome;
        const QImage img = box.pixmap().toImage();
        EXPECT_NE(img.size(), immagineSegnaposto.size()) << nome;
        // 4:3 as the picture boxes of the picker (160 x 120) and the editor (240 x 180).
        EXPECT_EQ(img.width() * 3, img.height() * 4) << nome;
        // The curve runs across the graph and stands higher where the source is
        // louder: 63 Hz against 4000 Hz, the graph's first and last marked bands
        // (x = 1 and 19 of 0..20 over the graph's width).
        int puntiCurva = 0;
        int sinistra = img.width(), destra = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (curva(img.pixel(x, y))) {
                    ++puntiCurva;
                    sinistra = std::min(sinistra, x);
                    destra = std::max(destra, x);
                }
        EXPECT_GT(puntiCurva, 100) << nome;
        EXPECT_GT(destra - sinistra, img.width() / 2) << nome;
        const double basso = sorgente.GetLp(1), alto = sorgente.GetLp(19);
        const auto y63 = altezzaCurva(img, sinistra + (destra - sinistra) / 20);
        const auto y4000 = altezzaCurva(img, sinistra + (destra - sinistra) * 19 / 20);
        ASSERT_TRUE(y63 && y4000) << nome;
        if (basso > alto + 3) {
            EXPECT_LT(*y63, *y4000) << nome;
        } else if (alto > basso + 3) {
            EXPECT_GT(*y63, *y4000) << nome;
        }
    }
    // One picture per source, not one picture for all.
    EXPECT_EQ(mostrate.size(), caricate->lista.Count());
}

// The picture a picker shows of one record of a shipped table, below "immagine",
// as the picker works it out; nullopt for a table no picker shows a picture of.
using Campi = std::map<QString, QVariant>;
std::optional<QString> immagineNelPicker(const QString& relativo, const QString& tabella, const Campi& riga) {
    using namespace pirn::window;
    const auto campo = [&riga](const QString& n) {
        const auto it = riga.find(n);
        return it == riga.end() ? QVariant() : it->second;
    };
    const QString cartella = relativo.section(u'/', 0, -2);
    if (relativo == s("Database.db"))
        return std::nullopt; // the material catalogue: its pickers (layer lists) show no picture
    if (relativo == s("DatabaseSorgenti.db")) {
        ClassSorgente sorgente;
        sorgente.SetImmagineNome(campo(s("NomeImmagine")).toString());
        sorgente.SetImmaginePercorso(campo(s("PercorsoImmagine")).toString());
        const QString nome = NomeImmagineSorgente(sorgente);
        return nome.isEmpty() ? s("sorgenti_rumore/nondisponibile.gif") : s("sorgenti_rumore/") + nome;
    }
    if (relativo == s("Database_teorico.db") || relativo == s("Database_sperimentale.db")) {
        // The structure picker's base elements, airborne or impact.
        return VistaBase(campo, tabella.contains(s("calpestio"), Qt::CaseInsensitive) ||
                                    tabella.startsWith(s("Lnw")))
            .immagine;
    }
    for (const TipoStruttura t :
         {TipoStruttura::Rw, TipoStruttura::Lnw, TipoStruttura::DRw, TipoStruttura::DLw})
        if (cartella == CartellaCollezione(t))
            return TipoStrato(t) ? VistaStrato(campo, t, true, false).immagine
                                 : VistaBase(campo, TipoImpatto(t)).immagine;
    // Other collections (windows, in-situ data, small elements): the record
    // editor's rule, the bare name inside the category's folder.
    const QString nome = NomeImmagineNudo(campo(s("Immagine")).toString());
    return nome.isEmpty() || nome == s("senza") ? s("senza.jpg") : cartella + s("/") + nome;
}

// Fault mended: the delivered noise sources showed the placeholder; a shipped
// record of a kind added later without its picture fails here too.
TEST(RecordConsegnati, NoneShowsThePlaceholderInItsPicker) {
    app();
    const QString bin = qEnvironmentVariable("SUITE_BIN_DIR");
    ZumaroCommonModule::ImpostaCartellaProgramma(bin);
    const QDir elementi(qEnvironmentVariable("SUITE_DATA_DIR") + s("/Databases/Database"));
    const QImage senza(QDir(bin).filePath(s("immagine/senza.jpg")));
    const QImage nonDisponibile(QDir(bin).filePath(s("immagine/sorgenti_rumore/nondisponibile.gif")));
    ASSERT_FALSE(senza.isNull());
    ASSERT_FALSE(nonDisponibile.isNull());
    std::map<QString, int> mostrate; // pictures shown, by file
    QDirIterator it(elementi.path(), {s("*.db")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString relativo = elementi.relativeFilePath(it.next());
        const dao::Database db = dao::Database::open(it.filePath(), dao::OpenMode::ReadOnly);
        for (const QString& tabella : db.tableNames()) {
            const dao::Recordset rs = db.openTable(tabella);
            const QStringList& nomi = rs.fieldNames();
            for (const QVariantList& valori : rs.readAll()) {
                Campi riga;
                for (int i = 0; i < nomi.size() && i < valori.size(); ++i)
                    riga[nomi[i]] = valori[i];
                const auto immagine = immagineNelPicker(relativo, tabella, riga);
                if (!immagine)
                    continue;
                // The first column holds the record's name.
                const std::string chi =
                    QString(relativo + s(" / ") + tabella + s(" / ") + valori.value(0).toString())
                        .toStdString();
                ++mostrate[relativo];
                EXPECT_NE(*immagine, s("senza.jpg")) << chi;
                EXPECT_NE(*immagine, s("sorgenti_rumore/nondisponibile.gif")) << chi;
                const QString percorso = ZumaroCommonModule::PercorsoImmagine(*immagine);
                EXPECT_TRUE(percorso.startsWith(bin)) << chi << ": " << immagine->toStdString();
                const QImage img(percorso);
                EXPECT_FALSE(img.isNull()) << chi;
                EXPECT_NE(img.size(), senza.size()) << chi;
                EXPECT_NE(img.size(), nonDisponibile.size()) << chi;
            }
        }
    }
    // Every kind the build ships was walked.
    for (const char* file :
         {"DatabaseSorgenti.db", "Database_teorico.db", "Infissi/ZUMAROpro - Vetrate calcolate.db",
          "Strati aggiuntivi orizzontali (DLw)/ZUMAROpro - Massetti galleggianti calcolati.db",
          "Strati aggiuntivi verticali (DRw)/ZUMAROpro - Contropareti calcolate.db"})
        EXPECT_GE(mostrate[s(file)], 4) << file;
}

} // namespace
