#pragma once
// The suite's message box: the product title, the usual icon and button
// sets and results. Tests and callers that must not block install a responder
// that answers in place of the user; the request is recorded either way.

#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace ui {

inline const QString kProductTitle = QStringLiteral("ZUMAROpro");

enum class MsgButtons { OkOnly, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MsgIcon { None, Critical, Question, Exclamation, Information };
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MsgRequest {
    QString text;
    MsgButtons buttons = MsgButtons::OkOnly;
    MsgIcon icon = MsgIcon::None;
    QString title;
};

// Shows the box modally (or asks the installed responder) and returns the
// button pressed. The first button of the set is the default one; closing
// the box gives Cancel where the set has it, else its only/last answer.
MsgResult msgBox(const QString& text, MsgButtons buttons = MsgButtons::OkOnly, MsgIcon icon = MsgIcon::None,
                 const QString& title = kProductTitle, QWidget* parent = nullptr);

// The usual error box: critical icon, OK, product title.
inline void msgCritical(const QString& text, QWidget* parent = nullptr) {
    msgBox(text, MsgButtons::OkOnly, MsgIcon::Critical, kProductTitle, parent);
}

using MsgResponder = std::function<MsgResult(const MsgRequest&)>;

// While alive, every message box is answered by `responder` instead of the
// user and recorded in `requests()`. Scopes nest: the innermost one answers.
// Without a responder each box gets the answer of its default (first) button.
class ScopedMsgResponder {
public:
    explicit ScopedMsgResponder(MsgResponder responder = {});
    // Answers from a script, in order; past its end the default button.
    explicit ScopedMsgResponder(std::vector<MsgResult> answers);
    ~ScopedMsgResponder();
    ScopedMsgResponder(const ScopedMsgResponder&) = delete;
    ScopedMsgResponder& operator=(const ScopedMsgResponder&) = delete;

    [[nodiscard]] const std::vector<MsgRequest>& requests() const { return requests_; }

private:
    friend MsgResult msgBox(const QString&, MsgButtons, MsgIcon, const QString&, QWidget*);
    MsgResult answer(const MsgRequest& request);

    MsgResponder responder_;
    std::vector<MsgResult> answers_;
    std::size_t next_ = 0;
    std::vector<MsgRequest> requests_;
    ScopedMsgResponder* outer_ = nullptr;
};

// The answer of the first button of a set (what Enter gives).
[[nodiscard]] MsgResult defaultResult(MsgButtons buttons);

} // namespace ui
