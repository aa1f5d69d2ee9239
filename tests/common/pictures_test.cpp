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

// Pictures read ahead are the pictures CaricaImmagine reads itself: the same pixels, the
// same fallbacks for a missing file and for one its name belies; each is taken once, so a
// picture asked again (or changed since) is read again, and a later batch leaves an
// earlier one's pictures in place.
TEST_F(Immagini, PicturesReadAheadAreThePicturesReadWhenAskedFor) {
    immagine(programmi.filePath("immagine/icone/a.png"), Qt::red);
    immagine(dati.filePath("immagine/icone/b.png"), Qt::green);
    // A BMP under a PNG's name reads by the probe, read ahead or not.
    QImage bmp(3, 3, QImage::Format_RGB32);
    bmp.fill(Qt::blue);
    ASSERT_TRUE(bmp.save(programmi.filePath("immagine/icone/finta.png"), "BMP"));
    scrivi(programmi.filePath("immagine/icone/rotta.png"), "not a picture");
    const QStringList nomi{"icone/a.png", "icone/b.png", "icone/finta.png", "icone/rotta.png",
                           "icone/manca.png"};
    QList<QImage> attese;
    for (const QString& n : nomi)
        attese << Z::CaricaImmagine(n).toImage();
    EXPECT_EQ(attese[2].pixelColor(0, 0), QColor(Qt::blue));

    Z::AnticipaImmagini(nomi);
    Z::AnticipaImmagini({QStringLiteral("icone/a.png")});
    for (qsizetype i = nomi.size() - 1; i >= 0; --i)
        EXPECT_EQ(Z::CaricaImmagine(nomi[i]).toImage(), attese[i]) << nomi[i].toStdString();
    // The second batch's copy of a.png is still there to take.
    EXPECT_EQ(Z::CaricaImmagine("icone/a.png").toImage().pixelColor(0, 0), QColor(Qt::red));
    // Taken: a changed file is read as it is now.
    immagine(programmi.filePath("immagine/icone/a.png"), Qt::yellow);
    EXPECT_EQ(Z::CaricaImmagine("icone/a.png").toImage().pixelColor(0, 0), QColor(Qt::yellow));
}

} // namespace
