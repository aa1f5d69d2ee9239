// Vorn's start without the probe of every image-format plugin: the style's
// deferred extension icons look as the base style's, and a picture read by
// the format its name says is the picture a probe reads.

#include "fixture.h"
#include "vorn/window/comuni/stile_avvio.h"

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
    QStyleOption ltr;
    ltr.direction = Qt::LeftToRight;
    QStyleOption rtl;
    rtl.direction = Qt::RightToLeft;
    struct Caso {
        QStyle::StandardPixmap sp;
        const QStyleOption* opt; // a toolbar passes one: its direction picks the picture
    };
    const Caso casi[] = {
        {QStyle::SP_ToolBarHorizontalExtensionButton, nullptr},
        {QStyle::SP_ToolBarHorizontalExtensionButton, &ltr},
        {QStyle::SP_ToolBarHorizontalExtensionButton, &rtl},
        {QStyle::SP_ToolBarVerticalExtensionButton, nullptr},
        {QStyle::SP_ToolBarVerticalExtensionButton, &rtl},
        {QStyle::SP_TitleBarCloseButton, nullptr},
    };
    for (const Caso& c : casi) {
        const QIcon atteso = riferimento->standardIcon(c.sp, c.opt);
        const QIcon icona = stile->standardIcon(c.sp, c.opt);
        const bool destra = c.opt && c.opt->direction == Qt::RightToLeft;
        SCOPED_TRACE(testing::Message() << c.sp << (destra ? " rtl" : ""));
        ASSERT_FALSE(atteso.isNull());
        EXPECT_FALSE(icona.isNull());
        EXPECT_EQ(icona.availableSizes(), atteso.availableSizes());
        // Each picture as it is, and sizes the style has to scale to.
        for (const QSize s : {QSize(5, 5), QSize(8, 8), QSize(12, 12), QSize(16, 16), QSize(24, 24),
                              QSize(32, 32), QSize(48, 48)}) {
            EXPECT_EQ(icona.actualSize(s), atteso.actualSize(s)) << s.width();
            EXPECT_EQ(icona.pixmap(s).toImage(), atteso.pixmap(s).toImage()) << s.width();
            EXPECT_EQ(icona.pixmap(s, QIcon::Disabled).toImage(), atteso.pixmap(s, QIcon::Disabled).toImage())
                << s.width();
        }
    }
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
