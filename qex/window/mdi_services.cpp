/*
 * Forwards the frame's requests to Qt's modal run and to the shared file pickers; saveFile swaps
 * its last two arguments, because the save picker takes the filter before the proposal.
 */
#include "qex/window/mdi_services.h"

#include "common/dialoghi_file.h"

#include <QDialog>

namespace qex::window {

int DesktopMdiServices::runModal(QDialog& dialog) {
    return dialog.exec();
}

QString DesktopMdiServices::saveFile(QWidget* owner, const QString& title, const QString& proposal,
                                     const QString& filter) {
    return ZumaroCommonModule::ScegliFileDaSalvare(owner, title, filter, proposal);
}

QString DesktopMdiServices::openFile(QWidget* owner, const QString& title, const QString& filter) {
    return ZumaroCommonModule::ScegliFileDaAprire(owner, title, filter);
}

} // namespace qex::window
