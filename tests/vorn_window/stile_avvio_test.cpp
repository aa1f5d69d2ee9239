// Vorn's start without the probe of every image-format plugin: the style's
// deferred extension icons look as the base style's, and a picture read by
// the format its name says is the picture a probe reads.

#include "fixture.h"
#include "vorn/window/stile_avvio.h"

#include "common/pictures.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QStyleFactory>
#include <QStyleOption>

#include <gtest/gtest.h>

#include <memory>

using namespace vorn::window;

TEST(StileAvvio, ExtensionIconsLookAsTheBaseStyles) {
    fixture::app();
    auto riferimento = std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    auto stile = std::unique_ptr<QStyle>(stileAvvio(QStyleFactory::create(QStringLiteral("Fusion"))));
    for (auto sp : {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton,
                    QStyle::SP_TitleBarCloseButton}) {
        const QIcon atteso = riferimento->standardIcon(sp);
        const QIcon icona = stile->standardIcon(sp);
        ASSERT_FALSE(atteso.isNull()) << sp;
        EXPECT_FALSE(icona.isNull()) << sp;
        EXPECT_EQ(icona.actualSize(QSize(16, 16)), atteso.actualSize(QSize(16, 16))) << sp;
        EXPECT_EQ(icona.pixmap(QSize(16, 16)).toImage(), atteso.pixmap(QSize(16, 16)).toImage()) << sp;
    }
    // With an option (a toolbar passes one): its direction picks the picture.
    QStyleOption rtl;
    rtl.direction = Qt::RightToLeft;
    const auto sp = QStyle::SP_ToolBarHorizontalExtensionButton;
    EXPECT_EQ(stile->standardIcon(sp, &rtl).pixmap(QSize(16, 16)).toImage(),
              riferimento->standardIcon(sp, &rtl).pixmap(QSize(16, 16)).toImage());
}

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
        const QPixmap letta = caricaImmagineNota(relativo);
        ASSERT_FALSE(letta.isNull()) << nome;
        EXPECT_EQ(letta.toImage().convertToFormat(QImage::Format_RGB32), img) << nome;
        EXPECT_EQ(letta.toImage(), ZumaroCommonModule::CaricaImmagine(relativo).toImage()) << nome;
    }
    EXPECT_TRUE(caricaImmagineNota(QStringLiteral("prova/manca.png")).isNull());
    EXPECT_TRUE(caricaImmagineNota(QStringLiteral("../fuori.png")).isNull());
}
