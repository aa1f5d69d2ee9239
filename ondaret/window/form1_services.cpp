#include "ondaret/window/form1_services.h"

#include <QDialog>
#include <QFileDialog>

namespace ondaret::window {

void DesktopForm1Services::runModal(QDialog& dialog) {
    dialog.exec();
}

QString DesktopForm1Services::pictureFile(QWidget* owner, const QString& title) {
    return QFileDialog::getOpenFileName(
        owner, title, {},
        QStringLiteral("JPEG Files (*.jpg);;Bitmap Files (*.bmp);;GIF Files (*.gif);;Icon Files (*.ico)"));
}

} // namespace ondaret::window
