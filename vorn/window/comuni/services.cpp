/*
 * Shows a text in a message box with a critical icon and an OK button.
 */
#include "vorn/window/comuni/services.h"

#include "platform/ui/messagebox.h"

namespace vorn::window::services {

void showCritical(const QString& text) {
    ui::msgBox(text, ui::MsgButtons::OkOnly, ui::MsgIcon::Critical);
}

} // namespace vorn::window::services
