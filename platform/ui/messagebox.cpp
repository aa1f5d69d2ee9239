#include "platform/ui/messagebox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

// Innermost responder; message boxes run on the one GUI thread only.
ScopedMsgResponder* g_responder = nullptr;

struct ButtonChoice {
    QMessageBox::StandardButton button;
    MsgResult result;
};

std::vector<ButtonChoice> buttonsOf(MsgButtons set) {
    using B = QMessageBox;
    using R = MsgResult;
    switch (set) {
    case MsgButtons::OkOnly:
        return {{B::Ok, R::Ok}};
    case MsgButtons::OkCancel:
        return {{B::Ok, R::Ok}, {B::Cancel, R::Cancel}};
    case MsgButtons::AbortRetryIgnore:
        return {{B::Abort, R::Abort}, {B::Retry, R::Retry}, {B::Ignore, R::Ignore}};
    case MsgButtons::YesNoCancel:
        return {{B::Yes, R::Yes}, {B::No, R::No}, {B::Cancel, R::Cancel}};
    case MsgButtons::YesNo:
        return {{B::Yes, R::Yes}, {B::No, R::No}};
    case MsgButtons::RetryCancel:
        return {{B::Retry, R::Retry}, {B::Cancel, R::Cancel}};
    }
    return {{B::Ok, R::Ok}};
}

QMessageBox::Icon qtIcon(MsgIcon icon) {
    switch (icon) {
    case MsgIcon::Critical:
        return QMessageBox::Critical;
    case MsgIcon::Question:
        return QMessageBox::Question;
    case MsgIcon::Exclamation:
        return QMessageBox::Warning;
    case MsgIcon::Information:
        return QMessageBox::Information;
    case MsgIcon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

MsgResult defaultResult(MsgButtons buttons) {
    return buttonsOf(buttons).front().result;
}

ScopedMsgResponder::ScopedMsgResponder(MsgResponder responder)
    : responder_(std::move(responder)), outer_(g_responder) {
    g_responder = this;
}

ScopedMsgResponder::ScopedMsgResponder(std::vector<MsgResult> answers)
    : answers_(std::move(answers)), outer_(g_responder) {
    g_responder = this;
}

ScopedMsgResponder::~ScopedMsgResponder() {
    g_responder = outer_;
}

MsgResult ScopedMsgResponder::answer(const MsgRequest& request) {
    requests_.push_back(request);
    if (responder_)
        return responder_(request);
    if (next_ < answers_.size())
        return answers_[next_++];
    return defaultResult(request.buttons);
}

MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon, const QString& title,
                 QWidget* parent) {
    const MsgRequest request{text, buttons, icon, title};
    if (g_responder)
        return g_responder->answer(request);

    // A wait cursor set by the caller must not hide the box's buttons.
    const bool busy = QApplication::overrideCursor() != nullptr;
    if (busy)
        QApplication::setOverrideCursor(Qt::ArrowCursor);

    // Texts join their lines with CR LF (or a lone CR); the box wants LF.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(qtIcon(icon), title, shown, QMessageBox::NoButton, parent);
    const auto choices = buttonsOf(buttons);
    for (const auto& choice : choices)
        box.addButton(choice.button);
    box.setDefaultButton(choices.front().button);
    // Escape answers Cancel where there is one, else the only button (OK).
    for (const auto& choice : choices)
        if (choice.result == MsgResult::Cancel || choices.size() == 1)
            box.setEscapeButton(choice.button);
    box.exec();

    if (busy)
        QApplication::restoreOverrideCursor();

    const auto* clicked = box.clickedButton();
    for (const auto& choice : choices)
        if (clicked == box.button(choice.button))
            return choice.result;
    // Closed without a button (no escape button for Yes/No): the last answer.
    return choices.back().result;
}

} // namespace ui
