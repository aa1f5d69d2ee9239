// Vorn's pictures read without the probe of every image-format plugin: a picture
// read by the format its name says is the picture a probe reads.

#include "fixture.h"

#include "common/pictures.h"

#include <QColor>
#include <QDir>
#include <QImage>

#include <gtest/gtest.h>

using namespace vorn::window;

class PictureTest : public fixture::LoadedForm1 {};

TEST_F(PictureTest, APictureReadByItsNameIsTheProbedOne) {
    const QDir cartella(data->path() + QStringLiteral("/immagine/prova"));
    ASSERT_TRUE(QDir().mkpath(cartella.path()));
    QImage img(7, 5, QImage::Format_RGB32);
    img.fill(QColor(10, 120, 200));
    img.setPixelColor(3, 2, Qt::red);
    ASSERT_TRUE(img.save(cartella.filePath(QStringLiteral("giusta.png")), "PNG"));
    ASSERT_TRUE(img.save(cartella.filePath(QStringLiteral("giusta.bmp")), "BMP"));
    // A PNG under a .bmp name: the named format fails, the probe reads it.
    ASSERT_TRUE(img.save(cartella.filePath(QStringLiteral("travestita.bmp")), "PNG"));
    for (const char* nome : {"prova/giusta.png", "prova/giusta.bmp", "prova/travestita.bmp"}) {
        const QString relativo = QString::fromLatin1(nome);
        const QPixmap letta = ZumaroCommonModule::CaricaImmagine(relativo);
        ASSERT_FALSE(letta.isNull()) << nome;
        EXPECT_EQ(letta.toImage().convertToFormat(QImage::Format_RGB32), img) << nome;
    }
    EXPECT_TRUE(ZumaroCommonModule::CaricaImmagine(QStringLiteral("prova/manca.png")).isNull());
    EXPECT_TRUE(ZumaroCommonModule::CaricaImmagine(QStringLiteral("../fuori.png")).isNull());
}
