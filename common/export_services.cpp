#include "common/export_services.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QUrl>

namespace ZumaroCommonModule {

QString desktopExportFile(QWidget* owner, const QString& title, const QString& filter) {
    QFileDialog dlg(owner, title, QString(), filter);
    dlg.setAcceptMode(QFileDialog::AcceptSave);
    // The export asks itself, on the name with its extension.
    dlg.setOption(QFileDialog::DontConfirmOverwrite);
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty())
        return QString();
    return dlg.selectedFiles().first();
}

bool desktopOpenDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString DesktopExportServices::exportFile(QWidget* owner, const QString& title, const QString& filter) {
    return desktopExportFile(owner, title, filter);
}

bool DesktopExportServices::openDocument(const QString& path) {
    return desktopOpenDocument(path);
}

} // namespace ZumaroCommonModule
