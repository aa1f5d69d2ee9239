#include "platform/ui/inputbox.h"

#include <QInputDialog>

#include <memory>

namespace ui {

namespace {
ScopedInputResponder* g_input = nullptr;
}

ScopedInputResponder::ScopedInputResponder(InputResponder responder)
    : responder_(std::move(responder)), outer_(g_input) {
    g_input = this;
}

ScopedInputResponder::ScopedInputResponder(std::vector<QString> answers)
    : answers_(std::move(answers)), outer_(g_input) {
    g_input = this;
}

ScopedInputResponder::~ScopedInputResponder() {
    g_input = outer_;
}

QString ScopedInputResponder::answer(const InputRequest& request) {
    requests_.push_back(request);
    if (responder_)
        return responder_(request);
    return next_ < answers_.size() ? answers_[next_++] : QString();
}

QString inputBox(const QString& prompt, const QString& title, const QString& defaultText, QWidget* parent) {
    const InputRequest request{prompt, title, defaultText};
    if (g_input)
        return g_input->answer(request);
    std::unique_ptr<QInputDialog> box(makeInputDialog(request, parent));
    // A cancelled box gives "", as a box emptied by the user does.
    return box->exec() == QDialog::Accepted ? box->textValue() : QString();
}

QInputDialog* makeInputDialog(const InputRequest& request, QWidget* parent) {
    auto* box = new QInputDialog(parent);
    box->setWindowTitle(request.title);
    box->setLabelText(request.prompt);
    box->setInputMode(QInputDialog::TextInput);
    box->setTextValue(request.defaultText);
    return box;
}

} // namespace ui
