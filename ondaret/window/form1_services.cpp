#include "ondaret/window/form1_services.h"

#include <QDialog>
#include <QFileDialog>

namespace ondaret::window {

void DesktopForm1Services::runModal(QDialog& dialog) {
    dialog.exec();
}

QString DesktopForm1Services::pictureFile(QWidget* owner, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(owner, title, {}, filter);
}

} // namespace ondaret::window
