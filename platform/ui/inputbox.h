#pragma once
// The modal text input box: a prompt, a title and a default text; returns the
// typed text, or an empty text when the user cancels. Tests and callers that
// must not block install a responder that answers in place of the user.

#include <QString>

#include <functional>
#include <vector>

class QInputDialog;
class QWidget;

namespace ui {

struct InputRequest {
    QString prompt;
    QString title;
    QString defaultText;
};

[[nodiscard]] QString inputBox(const QString& prompt, const QString& title, const QString& defaultText,
                               QWidget* parent = nullptr);

// The dialog inputBox shows, not yet shown (for a look at it in tests).
[[nodiscard]] QInputDialog* makeInputDialog(const InputRequest& request, QWidget* parent = nullptr);

using InputResponder = std::function<QString(const InputRequest&)>;

// While alive, every input box is answered by `responder` (or from a script
// of answers, then "" as a cancel) and recorded in `requests()`.
class ScopedInputResponder {
public:
    explicit ScopedInputResponder(InputResponder responder);
    explicit ScopedInputResponder(std::vector<QString> answers);
    ~ScopedInputResponder();
    ScopedInputResponder(const ScopedInputResponder&) = delete;
    ScopedInputResponder& operator=(const ScopedInputResponder&) = delete;

    [[nodiscard]] const std::vector<InputRequest>& requests() const { return requests_; }

private:
    friend QString inputBox(const QString&, const QString&, const QString&, QWidget*);
    QString answer(const InputRequest& request);

    InputResponder responder_;
    std::vector<QString> answers_;
    std::size_t next_ = 0;
    std::vector<InputRequest> requests_;
    ScopedInputResponder* outer_ = nullptr;
};

} // namespace ui
