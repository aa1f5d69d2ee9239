#pragma once
// ModuleUtility's test whether a window is loaded.
class QWidget;

namespace ModuleUtility {

// True when `finestra` is one of the program's live widgets (by identity).
[[nodiscard]] bool FormCaricato(const QWidget* finestra);

} // namespace ModuleUtility
