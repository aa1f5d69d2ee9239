/*
 * Checks msgBox in its two modes. While a ScopedMsgResponder is alive it answers in place of the
 * user and records the request; with none alive, a real modal QMessageBox opens and blocks until a
 * button is pressed.
 */
#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

using ui::MsgButtons;
using ui::MsgIcon;
using ui::MsgResult;

TEST(MessageBox, ResponderAnswersAndRecords) {
    // Answers are used up in order, one per call. The third call finds the list empty and gets the
    // default button.
    ui::ScopedMsgResponder responder({MsgResult::No, MsgResult::Cancel});
    EXPECT_EQ(ui::msgBox("Salvare?", MsgButtons::YesNoCancel), MsgResult::No);
    EXPECT_EQ(ui::msgBox("Ancora?", MsgButtons::YesNoCancel, MsgIcon::Question), MsgResult::Cancel);
    // Past the script: the default (first) button.
    EXPECT_EQ(ui::msgBox("Errore", MsgButtons::OkOnly, MsgIcon::Critical), MsgResult::Ok);
    ASSERT_EQ(responder.requests().size(), 3u);
    EXPECT_EQ(responder.requests()[0].title, "ZUMAROpro");
    EXPECT_EQ(responder.requests()[1].icon, MsgIcon::Question);
    EXPECT_EQ(responder.requests()[2].text, "Errore");
}

TEST(MessageBox, InnermostResponderAnswers) {
    ui::ScopedMsgResponder outer([](const ui::MsgRequest&) { return MsgResult::Yes; });
    {
        ui::ScopedMsgResponder inner([](const ui::MsgRequest&) { return MsgResult::No; });
        EXPECT_EQ(ui::msgBox("?", MsgButtons::YesNo), MsgResult::No);
        // The inner responder takes the request alone; the outer one neither answers nor records
        // it. Leaving the block destroys the inner one and puts the outer back in charge.
        EXPECT_EQ(outer.requests().size(), 0u);
    }
    EXPECT_EQ(ui::msgBox("?", MsgButtons::YesNo), MsgResult::Yes);
    EXPECT_EQ(outer.requests().size(), 1u);
}

TEST(MessageBox, DefaultButtonIsTheFirstOfTheSet) {
    EXPECT_EQ(ui::defaultResult(MsgButtons::YesNoCancel), MsgResult::Yes);
    EXPECT_EQ(ui::defaultResult(MsgButtons::RetryCancel), MsgResult::Retry);
    EXPECT_EQ(ui::defaultResult(MsgButtons::AbortRetryIgnore), MsgResult::Abort);
}

// The real box: product title, the asked icon and buttons, the button's answer.
TEST(MessageBox, RealBoxShowsTitleIconAndButtons) {
    QString title, shown;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    // Has to be queued before msgBox, which does not return while the box is open. The timer fires
    // inside the box's own event loop, reads its properties, then clicks No, which ends that loop.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        shown = box->text();
        icon = box->icon();
        buttons = static_cast<int>(box->buttons().size());
        box->button(QMessageBox::No)->click();
    });
    const auto result =
        ui::msgBox("Salvare le modifiche?\r\nIl progetto", MsgButtons::YesNoCancel, MsgIcon::Exclamation);
    EXPECT_EQ(result, MsgResult::No);
    EXPECT_EQ(title, "ZUMAROpro");
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(buttons, 3);
    // The "\r\n" passed in reaches the box as a single "\n".
    EXPECT_EQ(shown, "Salvare le modifiche?\nIl progetto");
}

} // namespace
