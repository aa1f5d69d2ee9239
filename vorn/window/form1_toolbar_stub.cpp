// Form1: stand-in for the toolbar dispatcher until the command dispatch of the
// results lands; the menu items that press a button go through it already.

#include "vorn/window/form1.h"

#include "platform/ui/messagebox.h"

namespace vorn::window {

void Form1::Toolbar1_ButtonClick(int button) {
    if (button < 1 || button > 23) return;
    ui::msgBox(QStringLiteral("Comando non ancora disponibile in questa versione."), ui::MsgButtons::OkOnly,
               ui::MsgIcon::Information);
}

}  // namespace vorn::window
