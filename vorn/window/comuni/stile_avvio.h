#pragma once
// What keeps Vorn's start from loading every image-format plugin. Qt reads a
// picture named by file through a probe of every plugin unless it is told the
// format; its menu bar and toolbar read their extension buttons' pictures that
// way as they are built, and so did the toolbar's buttons.

#include <QPixmap>
#include <QString>

class QStyle;

namespace vorn::window {

// The application's own style, with the pictures of the toolbar-extension
// icons read when first drawn. Call it after the application object, before
// the main window; the look is the same.
void installaStileAvvio();
// The style installaStileAvvio() puts over `base` (which it takes over).
[[nodiscard]] QStyle* stileAvvio(QStyle* base);

// A picture of the picture folder (as ZumaroCommonModule::CaricaImmagine),
// read by the format its name says; by probing only when that fails.
[[nodiscard]] QPixmap caricaImmagineNota(const QString& relativo);

} // namespace vorn::window
