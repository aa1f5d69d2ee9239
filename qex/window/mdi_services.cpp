#include "qex/window/mdi_services.h"

#include <QDialog>
#include <QFileDialog>

namespace qex::window {

int DesktopMdiServices::runModal(QDialog& dialog) {
    return dialog.exec();
}

QString DesktopMdiServices::saveFile(QWidget* owner, const QString& title, const QString& proposal,
                                     const QString& filter) {
    return QFileDialog::getSaveFileName(owner, title, proposal, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString DesktopMdiServices::openFile(QWidget* owner, const QString& title, const QString& filter) {
    return QFileDialog::getOpenFileName(owner, title, QString(), filter);
}

} // namespace qex::window
