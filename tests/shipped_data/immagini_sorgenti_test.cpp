// The delivered noise sources in Qex's source windows: each shows its own
// picture, its spectrum drawn at build time by the windows' graph, never the
// "not available" placeholder.

#include "common/zumarocommonmodule.h"
#include "qex/sorgenti/classsorgente.h"
#include "qex/window/immagine_sorgente.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <gtest/gtest.h>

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

} // namespace
