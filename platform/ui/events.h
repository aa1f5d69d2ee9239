#pragma once
// The event rules, one way for every window:
//   a value written by code fires the control's Change/Click handler at once,
//   nested inside the writer, and only when the value really changes;
//   the user's edits fire the same handler.
// Qt's direct connections already run nested; these helpers add the "only on
// change" rule uniformly (some Qt setters re-emit an unchanged value) and pick
// the signal that fires for code writes too (textChanged, not textEdited).
//
// Handlers of a control array receive the index as first argument.

#include "platform/ui/controlarray.h"

#include <functional>

class QAbstractButton;
class QAbstractSlider;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace ui {

using Handler = std::function<void()>;

// Text box Change: every change of the text, typed or written by code.
void onChange(QLineEdit* box, Handler handler);
void onChange(QPlainTextEdit* box, Handler handler);

// Editable combos with a Change handler: ui::LegacyCombo (legacycombo.h), whose
// Change runs on typing only, never on a pick.
// Combo box Click: the list index changes (user or code); a user who picks
// the item already shown fires it too, as the handlers expect. Filling an
// empty list selects nothing (ListIndex stays -1) and emptying it fires nothing.
void onClick(QComboBox* combo, Handler handler);

// Check box Click: the value (checked, unchecked, grayed) changes.
void onClick(QCheckBox* box, Handler handler);

// Option button Click: the button becomes the selected one of its group.
void onClick(QRadioButton* option, Handler handler);

// Command button Click: pressed by the user or by code (`click()`).
void onClick(QAbstractButton* button, Handler handler);

// List box Click: the current row changes (user or code); emptying fires nothing.
void onClick(QListWidget* list, Handler handler);

// Scroll bar Change: the value changes (user or code).
void onChange(QAbstractSlider* bar, Handler handler);

// Tabbed dialog Click: the tab in front changes; receives the previous tab.
void onClick(QTabWidget* tabs, std::function<void(int previousTab)> handler);

// GotFocus / LostFocus of any control.
void onGotFocus(QWidget* control, Handler handler);
void onLostFocus(QWidget* control, Handler handler);

// The array's members at the time of the call are connected.
template <class T>
void onChange(const ControlArray<T>& array, const std::function<void(int index)>& handler) {
    for (const auto& [index, control] : array)
        onChange(control, [handler, i = index] { handler(i); });
}

template <class T> void onClick(const ControlArray<T>& array, const std::function<void(int index)>& handler) {
    for (const auto& [index, control] : array)
        onClick(control, [handler, i = index] { handler(i); });
}

// Nesting deeper than this on one control (a handler that keeps rewriting its
// own control with new values) stops firing instead of exhausting the stack.
inline constexpr int kMaxHandlerNesting = 64;

} // namespace ui
