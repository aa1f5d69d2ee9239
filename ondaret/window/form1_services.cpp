/*
 * Carries out the editor's two desktop requests with a blocking dialog run and the common module's
 * file chooser.
 */
#include "ondaret/window/form1_services.h"

#include "common/dialoghi_file.h"

#include <QDialog>

namespace ondaret::window {

void DesktopForm1Services::runModal(QDialog& dialog) {
    dialog.exec();
}

QString DesktopForm1Services::pictureFile(QWidget* owner, const QString& title, const QString& filter) {
    return ZumaroCommonModule::ScegliFileDaAprire(owner, title, filter);
}

} // namespace ondaret::window
