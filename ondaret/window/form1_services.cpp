#include "ondaret/window/form1_services.h"

#include <QDialog>

namespace ondaret::window {

void DesktopForm1Services::runModal(QDialog& dialog) {
    dialog.exec();
}

} // namespace ondaret::window
