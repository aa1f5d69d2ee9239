// The start style reads the standard icons the toolbars show without a probe of
// every image-format plugin: each looks as the base style's, in every size,
// mode and direction.

#include "common/stile_avvio.h"

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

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

// Group boxes are drawn as under the base style: titled, untitled, checkable; in the
// sizes of the windows' band columns and panels, the smallest the frame allows, and on
// another window colour.
TEST(StileAvvio, GroupBoxesLookAsTheBaseStyles) {
    auto riferimento = std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    auto stile = std::unique_ptr<QStyle>(
        ZumaroCommonModule::StileAvvio(QStyleFactory::create(QStringLiteral("Fusion"))));
    struct Caso {
        const char* titolo;
        bool spuntabile;
        QSize lati;
        bool colorata = false;
    };
    const Caso casi[] = {
        {"Bande", false, {140, 90}},  {"", false, {140, 90}},
        {"", true, {140, 90}},        {"Spunta", true, {140, 90}},
        {"Bande", false, {186, 615}}, {"Dati geometrici", false, {352, 91}},
        {"", false, {13, 13}},        {"", false, {14, 40}},
        {"Largo", false, {1017, 47}}, {"Bande", false, {263, 615}, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << '"' << c.titolo << '"' << (c.spuntabile ? " checkable " : " ")
                                        << c.lati.width() << 'x' << c.lati.height());
        auto disegno = [&c](QStyle* s) {
            QWidget w;
            w.setStyle(s);
            if (c.colorata) {
                QPalette p = w.palette();
                p.setColor(QPalette::Window, QColor(240, 240, 240));
                p.setColor(QPalette::WindowText, QColor(22, 37, 75));
                w.setPalette(p);
            }
            auto* box = new QGroupBox(QString::fromLatin1(c.titolo), &w);
            box->setStyle(s);
            box->setCheckable(c.spuntabile);
            box->setGeometry(QRect(QPoint(0, 0), c.lati));
            w.resize(c.lati + QSize(10, 10));
            return w.grab().toImage();
        };
        EXPECT_EQ(disegno(stile.get()), disegno(riferimento.get()));
    }
}

// The largest difference of one colour channel between two pictures of one
// size (256 when the sizes differ).
int scarto(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return 256;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int massimo = 0;
    for (int r = 0; r < x.height(); ++r)
        for (int c = 0; c < x.width(); ++c) {
            const QRgb p = x.pixel(c, r), q = y.pixel(c, r);
            massimo = std::max({massimo, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
        }
    return massimo;
}

// Line edits, whose frame is drawn once per size and look, are drawn as under the
// base style (two colour levels apart at most, where the antialiased frame is laid
// over the box as a picture): plain, with focus, disabled, read-only, another
// palette, in two sizes, twice over.
TEST(StileAvvio, LineEditsLookAsTheBaseStyles) {
    auto riferimento = std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion")));
    auto stile = std::unique_ptr<QStyle>(
        ZumaroCommonModule::StileAvvio(QStyleFactory::create(QStringLiteral("Fusion"))));
    auto disegno = [](QStyle* s) {
        QWidget w;
        w.setStyle(s);
        const QSize lati[] = {QSize(64, 22), QSize(120, 30)};
        int y = 0;
        for (int k = 0; k < 8; ++k) {
            auto* e = new QLineEdit(QStringLiteral("12,5"), &w);
            e->setStyle(s);
            e->setGeometry(QRect(QPoint(0, y), lati[k % 2]));
            y += lati[k % 2].height() + 2;
            e->setEnabled(k / 2 != 1);
            e->setReadOnly(k / 2 == 2);
            if (k / 2 == 3) {
                QPalette p = e->palette();
                p.setColor(QPalette::Window, QColor(200, 220, 240));
                e->setPalette(p);
            }
        }
        w.resize(130, y);
        QStyleOptionFrame conFuoco;
        conFuoco.initFrom(&w);
        conFuoco.rect = QRect(0, 0, 64, 22);
        conFuoco.lineWidth = 1;
        conFuoco.state |= QStyle::State_HasFocus;
        QImage immagine = w.grab().toImage();
        QImage fuoco(64, 22, QImage::Format_ARGB32_Premultiplied);
        fuoco.fill(Qt::white);
        QPainter p(&fuoco);
        s->drawPrimitive(QStyle::PE_PanelLineEdit, &conFuoco, &p, nullptr);
        p.end();
        return std::pair{immagine, fuoco};
    };
    const auto atteso = disegno(riferimento.get());
    const auto prima = disegno(stile.get());
    const auto seconda = disegno(stile.get()); // from the frames already drawn
    EXPECT_LE(scarto(prima.first, atteso.first), 2);
    EXPECT_LE(scarto(seconda.first, atteso.first), 2);
    EXPECT_LE(scarto(prima.second, atteso.second), 2);
    EXPECT_LE(scarto(seconda.second, atteso.second), 2);
}
