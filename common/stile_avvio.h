#pragma once
// What keeps a program's start from loading every image-format plugin. Qt reads
// a picture named by file through a probe of every plugin unless it is told the
// format; the menu bar and the toolbars read their standard icons that way as
// they are built.

class QStyle;

namespace ZumaroCommonModule {

// The application's own style: the toolbar-extension icons read when first
// drawn, and the standard icons the programs' toolbars show read as the PNGs
// they are. Call it after the application object, before the main window; the
// look is the same.
void InstallaStileAvvio();
// The style InstallaStileAvvio() puts over `base` (which it takes over).
[[nodiscard]] QStyle* StileAvvio(QStyle* base);

} // namespace ZumaroCommonModule
