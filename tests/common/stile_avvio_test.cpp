// The start style reads the standard icons the toolbars show without a probe of
// every image-format plugin: each looks as the base style's, in every size,
// mode and direction.

#include "common/stile_avvio.h"

#include <QApplication>
#include <QGroupBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

TEST(StileAvvio, StandardIconsLookAsTheBaseStyles) {
    auto riferimento = std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    auto stile = std::unique_ptr<QStyle>(
        ZumaroCommonModule::StileAvvio(QStyleFactory::create(QStringLiteral("Fusion"))));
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
        {QStyle::SP_FileIcon, nullptr},
        {QStyle::SP_TrashIcon, nullptr},
        {QStyle::SP_FileDialogDetailedView, nullptr},
        {QStyle::SP_FileDialogInfoView, nullptr},
        {QStyle::SP_DialogOpenButton, nullptr},
        {QStyle::SP_DialogSaveButton, nullptr},
        {QStyle::SP_DriveHDIcon, nullptr},
        {QStyle::SP_MediaVolume, nullptr},
        {QStyle::SP_MediaPlay, nullptr},
        {QStyle::SP_MediaPlay, &rtl},
        {QStyle::SP_TitleBarCloseButton, nullptr}, // not the style's own: passed on
    };
    for (const Caso& c : casi) {
        const QIcon atteso = riferimento->standardIcon(c.sp, c.opt);
        const QIcon icona = stile->standardIcon(c.sp, c.opt);
        const bool destra = c.opt && c.opt->direction == Qt::RightToLeft;
        SCOPED_TRACE(testing::Message() << c.sp << (destra ? " rtl" : ""));
        ASSERT_FALSE(atteso.isNull());
        EXPECT_FALSE(icona.isNull());
        EXPECT_EQ(icona.availableSizes(), atteso.availableSizes());
        // Each picture as it is, and sizes the style has to scale to (a toolbar's 20 and 24 too).
        for (const QSize s : {QSize(5, 5), QSize(8, 8), QSize(12, 12), QSize(16, 16), QSize(20, 20),
                              QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(128, 128)}) {
            EXPECT_EQ(icona.actualSize(s), atteso.actualSize(s)) << s.width();
            for (const QIcon::Mode modo : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
                EXPECT_EQ(icona.pixmap(s, modo).toImage(), atteso.pixmap(s, modo).toImage())
                    << s.width() << " mode " << modo;
            EXPECT_EQ(icona.pixmap(s, 2.0).toImage(), atteso.pixmap(s, 2.0).toImage()) << s.width() << " @2x";
        }
    }
}

// Group boxes are drawn as under the base style: titled, untitled, checkable.
TEST(StileAvvio, GroupBoxesLookAsTheBaseStyles) {
    auto riferimento = std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    auto stile = std::unique_ptr<QStyle>(
        ZumaroCommonModule::StileAvvio(QStyleFactory::create(QStringLiteral("Fusion"))));
    struct Caso {
        const char* titolo;
        bool spuntabile;
    };
    for (const Caso c : {Caso{"Bande", false}, Caso{"", false}, Caso{"", true}, Caso{"Spunta", true}}) {
        SCOPED_TRACE(testing::Message() << '"' << c.titolo << '"' << (c.spuntabile ? " checkable" : ""));
        auto disegno = [&c](QStyle* s) {
            QWidget w;
            w.setStyle(s);
            auto* box = new QGroupBox(QString::fromLatin1(c.titolo), &w);
            box->setStyle(s);
            box->setCheckable(c.spuntabile);
            box->setGeometry(0, 0, 140, 90);
            w.resize(150, 100);
            return w.grab().toImage();
        };
        EXPECT_EQ(disegno(stile.get()), disegno(riferimento.get()));
    }
}
