#pragma once
// Capture of what a control shows, with the visible controls inside it, into
// an image for reports and the clipboard. Hidden controls are not captured.

#include <QImage>

class QWidget;

namespace ModuleCopiaControlli {

// The control's image into `destinazione`: with its children when
// `conFigli`, else only its own painting. On failure a message box
// "Errore <n>" with the reason and the critical icon; false is returned and
// `destinazione` is left as it was.
bool CopiaControllo(QWidget* controllo, QImage& destinazione, bool conFigli);

// The same image put on the clipboard as a bitmap.
bool CopiaControlloNegliAppunti(QWidget* controllo, bool conFigli = true);

} // namespace ModuleCopiaControlli
