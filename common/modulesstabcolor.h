#pragma once
// Tab colouring: the face, tabs and page area of a tabbed dialog show a solid
// colour where they would show the button face. Style and colour are kept on
// the tab widget itself ("MyStyle", "MySolidColor", "Hooked"), so one routine
// serves every tab widget; they may change at any time and show at the next
// paint. Controls on the pages keep their own look.

#include <cstdint>

class QTabWidget;

namespace ModuleSSTabColor {

// 0 = solid colour, the only style in use.
void SetTabStyle(QTabWidget* tab, int stile);
// An RGB value (0xBBGGRR), or a system colour (high bit set) taken as its
// current RGB value at the time of the call.
void SetTabSolidColor(QTabWidget* tab, std::uint32_t colore);
// Starts the colouring; a second call for the same widget does nothing.
void HookTab(QTabWidget* tab);

// The standard set-up of the suite's tab widgets: style 0, light grey 236, 236, 236.
void ColoraTab(QTabWidget* tab);

} // namespace ModuleSSTabColor
