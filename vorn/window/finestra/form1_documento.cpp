// Form1: what the other windows show of their picks on the components' tabs.

#include "vorn/window/finestra/form1.h"

namespace vorn::window {

void Form1::mostraSceltaComponente(int k, const rules::ComponentPick& cp) {
    pannelloComponenti_->mostraSceltaComponente(k, cp);
}

} // namespace vorn::window
