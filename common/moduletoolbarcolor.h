#pragma once
// Toolbar and menu-bar backgrounds painted with a tiled picture instead of the
// system colour. The brush is a value: the widget keeps the one set last, and
// the one it replaces is released with it.

#include <QBrush>

class QMenuBar;
class QWidget;

namespace ModuleToolbarColor {

// Modo 1: the background of `Oggetto` itself (a toolbar); Modo 2: of its
// first child toolbar; any other mode does nothing.
void SetToolbarColor(QWidget* Oggetto, const QBrush& Pennello, int Modo);

// The background of a menu bar; its drop-down menus keep the system background.
void SetMenuBarBrush(QMenuBar* menu, const QBrush& Pennello);

// A tiled brush from a picture (the hidden picture boxes of the windows).
[[nodiscard]] QBrush PennelloDaImmagine(const QPixmap& immagine);

// The brush a toolbar or menu bar currently shows (for tests and reports).
[[nodiscard]] QBrush PennelloCorrente(const QWidget* widget);

} // namespace ModuleToolbarColor
