#pragma once
// Toolbar buttons told apart by a 1-based index, as the handlers of the
// toolbars receive them. Separators take an index too. Adjacent
// "button group" buttons form one exclusive group, ended by any other style.
// ButtonClick fires on the user's click (or `trigger()`), not when code sets
// a button's pressed state.

#include <QIcon>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QActionGroup;
class QToolBar;

namespace ui {

enum class ButtonStyle { Default, Check, ButtonGroup, Separator };

class ToolbarButtons {
public:
    explicit ToolbarButtons(QToolBar* bar);

    // Appends a button; returns its index (1 for the first).
    int add(const QString& key, const QIcon& icon, const QString& toolTip,
            ButtonStyle style = ButtonStyle::Default);
    int addSeparator();

    [[nodiscard]] int count() const { return static_cast<int>(buttons_.size()); }
    // Checked access: an index the toolbar does not hold is a programming fault.
    [[nodiscard]] QAction* button(int index) const;
    [[nodiscard]] QAction* operator[](int index) const { return button(index); }
    [[nodiscard]] int indexOf(const QAction* action) const;
    [[nodiscard]] int indexOf(const QString& key) const;
    [[nodiscard]] ButtonStyle style(int index) const;

    // Pressed state (Value) of a check or group button; no ButtonClick.
    void setPressed(int index, bool pressed);
    [[nodiscard]] bool pressed(int index) const;

    void onButtonClick(std::function<void(int index)> handler);

    [[nodiscard]] QToolBar* bar() const { return bar_; }

private:
    struct Entry {
        QAction* action;
        ButtonStyle style;
        QString key;
    };
    QToolBar* bar_;
    std::vector<Entry> buttons_;
    QActionGroup* openGroup_ = nullptr; // the group adjacent buttons join
    std::function<void(int)> handler_;
};

} // namespace ui
