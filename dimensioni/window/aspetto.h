#pragma once
// Look shared by the windows of Dimensioni: their font, their graphical
// buttons (icon above a caption that wraps at word ends) and their place on the screen.

#include <QFont>
#include <QIcon>
#include <QString>

class QFontMetrics;
class QToolButton;
class QWidget;

namespace dimensioni {

// The dialog font, sized so that the captions fit the twips layout.
[[nodiscard]] QFont FontFinestra();

// `testo` broken at blanks into lines no wider than `larghezza` pixels.
[[nodiscard]] QString Acapo(const QString& testo, const QFontMetrics& metriche, int larghezza);

// A graphical button at its twips place; its caption comes with TestoPulsante.
QToolButton* PulsanteGrafico(QWidget* parent, const QIcon& icona, double left, double top, double width,
                             double height);

// The caption of a graphical button, wrapped to its width.
void TestoPulsante(QToolButton* button, const QString& testo);

// Centres a top-level window on its screen.
void CentraSulloSchermo(QWidget* finestra);

} // namespace dimensioni
