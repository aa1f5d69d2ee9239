/*
 * Covers the pieces that carry a twips-based form over to Qt: lengths and rectangles in twips,
 * colours packed blue-green-red, control arrays with gaps in their indexes, and the wait cursor.
 * The colour and cursor tests read QApplication state, so an application object must exist before
 * they run.
 */
#include "platform/ui/controlarray.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/twips.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

// Rounding is to the nearest pixel and symmetric about zero: -22 / 15 = -1.47 gives -1, -23 / 15 =
// -1.53 gives -2.
TEST(Twips, FifteenTwipsArePixelAtNinetySixDpi) {
    struct Case {
        double twips;
        int pixels;
    };
    // 7605 / 15 = 507, 9840 / 15 = 656; 255 / 15 = 17; 7 twips is under half a pixel.
    for (auto [twips, pixels] : {Case{0, 0},
                                 {15, 1},
                                 {7605, 507},
                                 {9840, 656},
                                 {255, 17},
                                 {7, 0},
                                 {8, 1},
                                 {-15, -1},
                                 {-22, -1},
                                 {-23, -2}})
        EXPECT_EQ(ui::twipsToPixels(twips), pixels) << twips;
    EXPECT_EQ(ui::pixelsToTwips(507), 7605);
}

TEST(Twips, AdjacentControlsStillTouch) {
    // Two controls side by side in twips: 240+4335 = 4575 where the next starts.
    const QRect a = ui::twipsRect(240, 3120, 4335, 255);
    const QRect b = ui::twipsRect(4575, 3120, 100, 255);
    // x() + width() is compared because QRect::right() is one pixel less. Here 16 + 289 = 305, and
    // 4575 / 15 = 305.
    EXPECT_EQ(a.x() + a.width(), b.x());
    EXPECT_EQ(a, QRect(16, 208, 289, 17));
    QLabel label;
    ui::placeTwips(&label, 240, 7920, 4695, 255);
    EXPECT_EQ(label.geometry(), QRect(16, 528, 313, 17));
}

TEST(Colors, WindowSystemOrderIsBlueGreenRed) {
    // &H004B2516& : red 0x16, green 0x25, blue 0x4B. 15527148 = 0xECECEC.
    EXPECT_EQ(ui::colorFromBgr(0x004B2516), QColor(0x16, 0x25, 0x4B));
    EXPECT_EQ(ui::colorFromBgr(15527148), QColor(236, 236, 236));
    EXPECT_EQ(ui::bgrFromColor(QColor(0x16, 0x25, 0x4B)), 0x004B2516u);
    // 15790320 is 0xF0F0F0, a grey that reads the same in either byte order; the line above is the
    // one that would catch swapped channels.
    EXPECT_EQ(ui::bgrFromColor(ui::colorFromBgr(15790320)), 15790320u);
}

TEST(Colors, SystemColoursComeFromThePalette) {
    EXPECT_EQ(ui::colorFromVb(ui::kButtonFace), QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(ui::colorFromVb(ui::kWindowBackground), QApplication::palette().color(QPalette::Base));
    // A value that is no system colour code is read as plain blue-green-red, so the low byte 0xFF
    // is red.
    EXPECT_EQ(ui::colorFromVb(0x000000FF), QColor(Qt::red));
}

TEST(ControlArray, IndexesFromTheFirstIndexWithGaps) {
    QLineEdit a, b, c;
    ui::ControlArray<QLineEdit> texts;
    texts.set(1, &a);
    texts.set(2, &b);
    texts.set(5, &c);
    EXPECT_EQ(texts[1], &a);
    EXPECT_EQ(texts.at(5), &c);
    EXPECT_EQ(texts.lbound(), 1);
    EXPECT_EQ(texts.ubound(), 5);
    EXPECT_EQ(texts.count(), 3);
    EXPECT_FALSE(texts.contains(0));
    EXPECT_EQ(texts.indexOf(&b), 2);
    EXPECT_EQ(texts.indexOf(nullptr), -1);
    // Index 3 lies between the bounds but was never set, so a loop from lbound() to ubound() would
    // throw here; iterating the array visits only the indexes that exist.
    EXPECT_THROW((void)texts[3], std::out_of_range);
    std::vector<int> order;
    for (const auto& [index, box] : texts)
        order.push_back(index);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 5}));
}

TEST(Hourglass, RestoredOnEveryWayOut) {
    ASSERT_EQ(QApplication::overrideCursor(), nullptr);
    {
        ui::HourglassGuard outer;
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        {
            ui::HourglassGuard inner;
            // Qt stacks override cursors. The second release must not pop again, or it would take
            // away the outer guard's cursor.
            inner.release();
            inner.release(); // twice is harmless
            EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        }
        EXPECT_TRUE(ui::HourglassGuard::active());
    }
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_FALSE(ui::HourglassGuard::active());
    bool caught = false;
    // Unwinding destroys the guard before the handler's body starts, which is why the cursor can
    // be checked inside the catch.
    try {
        ui::HourglassGuard guard;
        throw std::runtime_error("failure inside a long operation");
    } catch (const std::runtime_error&) {
        caught = true; // the guard is gone by now: the cursor is back
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
    EXPECT_TRUE(caught);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
