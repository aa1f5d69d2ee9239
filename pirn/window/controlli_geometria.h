#pragma once
// The look the geometry dialogs share: dark-blue bold labels, centred
// number boxes, title bars over the pictures, picture boxes with the
// drawings' user scale.

#include "platform/ui/canvas.h"

#include <QString>

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace pirn::window {

// Text colour &H004B2516&.
inline constexpr const char* kBluScuro = "#16254B";

// Name, caption, grey background and title bar of a fixed dialog; without
// `chiusura` it has no close box.
void PreparaDialogo(QDialog* d, const char* nome, const QString& titolo, bool chiusura, int w, int h);

[[nodiscard]] QLabel* EtichettaGeometria(QWidget* parent, const QString& testo, int x, int y, int w,
                                         int h = 255);
[[nodiscard]] QLabel* TitoloVista(QWidget* parent, const QString& testo, int x, int y, int w, int h);
[[nodiscard]] QLineEdit* CasellaGeometria(QWidget* parent, const QString& testo, int x, int y, int w = 735,
                                          int h = 285);
[[nodiscard]] QGroupBox* Cornice(QWidget* parent, const QString& testo, int x, int y, int w, int h);
[[nodiscard]] QPushButton* Pulsante(QWidget* parent, const QString& testo, int x, int y, int w, int h);
// A white picture box of the given twips with the drawings' user scale.
[[nodiscard]] ui::Canvas* PicturaGeometria(QWidget* parent, int x, int y, int w, int h);

} // namespace pirn::window
