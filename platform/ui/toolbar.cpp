/*
 * Appends actions to a QToolBar and keeps a parallel list of them, so that entry i of the list is
 * button i + 1. Both ways of appending also decide whether the exclusive group stays open for the
 * next button. Styles and pressed states are reached through one range check, and a click calls
 * the single stored handler with the index the button got when it was added.
 */
#include "platform/ui/toolbar.h"

#include <QAction>
#include <QActionGroup>
#include <QToolBar>

#include <stdexcept>
#include <string>

namespace ui {

ToolbarButtons::ToolbarButtons(QToolBar* bar) : bar_(bar) {}

int ToolbarButtons::add(const QString& key, const QIcon& icon, const QString& toolTip, ButtonStyle style) {
    if (style == ButtonStyle::Separator)
        return addSeparator();
    QAction* action = bar_->addAction(icon, QString());
    action->setToolTip(toolTip);
    action->setObjectName(key);
    action->setCheckable(style == ButtonStyle::Check || style == ButtonStyle::ButtonGroup);
    if (style == ButtonStyle::ButtonGroup) {
        // Made for the first button of a run and reused until another style clears the pointer:
        // group, group, check, group gives two exclusive groups, the second holding only the last
        // button.
        if (openGroup_ == nullptr)
            openGroup_ = new QActionGroup(bar_);
        openGroup_->addAction(action);
    } else {
        openGroup_ = nullptr;
    }
    buttons_.push_back({action, style, key});
    // Read after the push, so the count is already the 1-based index; entries are only ever
    // appended, so the captured value stays right.
    const int index = count();
    QObject::connect(action, &QAction::triggered, bar_, [this, index] {
        // Looked up at the click, so a handler set or replaced after the buttons were added is the
        // one called.
        if (handler_)
            handler_(index);
    });
    return index;
}

int ToolbarButtons::addSeparator() {
    openGroup_ = nullptr;
    buttons_.push_back({bar_->addSeparator(), ButtonStyle::Separator, QString()});
    return count();
}

QAction* ToolbarButtons::button(int index) const {
    if (index < 1 || index > count())
        throw std::out_of_range("toolbar has no button " + std::to_string(index));
    return buttons_[static_cast<std::size_t>(index - 1)].action;
}

int ToolbarButtons::indexOf(const QAction* action) const {
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (buttons_[i].action == action)
            return static_cast<int>(i) + 1;
    return -1;
}

int ToolbarButtons::indexOf(const QString& key) const {
    // Separators are stored with an empty key, so an empty key must find nothing rather than the
    // first of them.
    for (std::size_t i = 0; i < buttons_.size(); ++i)
        if (!key.isEmpty() && buttons_[i].key == key)
            return static_cast<int>(i) + 1;
    return -1;
}

// Calls the checked access only for its throw, which keeps the subscript in range.
ButtonStyle ToolbarButtons::style(int index) const {
    (void)button(index);
    return buttons_[static_cast<std::size_t>(index - 1)].style;
}

void ToolbarButtons::setPressed(int index, bool pressed) {
    // setChecked never emits triggered, so no ButtonClick; the group still
    // hears the change and releases the other buttons.
    button(index)->setChecked(pressed);
}

bool ToolbarButtons::pressed(int index) const {
    return button(index)->isChecked();
}

void ToolbarButtons::onButtonClick(std::function<void(int index)> handler) {
    handler_ = std::move(handler);
}

} // namespace ui
