#include "common/pictures.h"
#include "common/zumarocommonmodule.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

namespace Z = ZumaroCommonModule;

void scrivi(const QString& path, const QByteArray& contenuto) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(contenuto);
}

void immagine(const QString& path, QColor colore) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(colore);
    ASSERT_TRUE(img.save(path, "PNG"));
}

// A program folder whose Zumaro.ini names a data folder, each with its own
// "immagine" tree.
class Immagini : public ::testing::Test {
protected:
    void SetUp() override {
        scrivi(programmi.filePath("Zumaro.ini"),
               "[Configurazione]\r\nCartellaDati=" + dati.path().toUtf8() + "\r\n");
        Z::ImpostaCartellaProgramma(programmi.path());
    }
    void TearDown() override { Z::ImpostaCartellaProgramma(QString()); }
    QTemporaryDir programmi;
    QTemporaryDir dati;
};

TEST_F(Immagini, DataFolderFirstThenProgramFolder) {
    immagine(dati.filePath("immagine/Giunti/g1.jpg"), Qt::red);
    immagine(programmi.filePath("immagine/Giunti/g1.jpg"), Qt::blue);
    immagine(programmi.filePath("immagine/Giunti/g2.jpg"), Qt::green);
    EXPECT_EQ(Z::PercorsoImmagine("Giunti/g1.jpg"), dati.filePath("immagine/Giunti/g1.jpg"));
    EXPECT_EQ(Z::PercorsoImmagine("Giunti/g2.jpg"), programmi.filePath("immagine/Giunti/g2.jpg"));
    EXPECT_EQ(Z::CaricaImmagine("Giunti/g1.jpg").toImage().pixelColor(0, 0), QColor(Qt::red));
    EXPECT_FALSE(Z::CaricaIcona("Giunti/g2.jpg").isNull());
}

TEST_F(Immagini, MissingOrUnreadableGivesAnEmptyPicture) {
    EXPECT_EQ(Z::PercorsoImmagine("Giunti/g3.jpg"), "");
    EXPECT_EQ(Z::PercorsoImmagine(""), "");
    EXPECT_TRUE(Z::CaricaImmagine("Giunti/g3.jpg").isNull());
    EXPECT_TRUE(Z::CaricaIcona("Giunti/g3.jpg").isNull());
    // A folder of that name is no picture; a file that is no picture loads empty.
    QDir().mkpath(programmi.filePath("immagine/cartella.jpg"));
    EXPECT_EQ(Z::PercorsoImmagine("cartella.jpg"), "");
    scrivi(programmi.filePath("immagine/rotta.jpg"), "not a picture");
    EXPECT_TRUE(Z::CaricaImmagine("rotta.jpg").isNull());
}

TEST_F(Immagini, NeverLooksOutsideThePictureFolders) {
    immagine(programmi.filePath("fuori.png"), Qt::red);
    immagine(programmi.filePath("immagine/dentro.png"), Qt::red);
    for (const char* p :
         {"../fuori.png", "icone/../../fuori.png", "..", "/etc/passwd", "..\\fuori.png", "\\fuori.png"})
        EXPECT_EQ(Z::PercorsoImmagine(QString::fromUtf8(p)), "") << p;
    // A path that only passes through ".." inside the folder stays inside.
    EXPECT_EQ(Z::PercorsoImmagine("icone/../dentro.png"), programmi.filePath("immagine/dentro.png"));
    // The older files' separator.
    immagine(programmi.filePath("immagine/sorgenti_rumore/a.png"), Qt::red);
    EXPECT_EQ(Z::PercorsoImmagine("sorgenti_rumore\\a.png"),
              programmi.filePath("immagine/sorgenti_rumore/a.png"));
}

} // namespace
