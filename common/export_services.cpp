/*
 * Gives exports their desktop side: the save dialog and the opening of the result. The class
 * methods only forward to the free functions, which other services can call too, and
 * showSavedExport works through the interface, so a substitute's answer decides whether the
 * message appears.
 */
#include "common/export_services.h"

#include "common/dialoghi_file.h"

#include "common/zumarocommonmodule.h"

#include "platform/ui/messagebox.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace ZumaroCommonModule {

QString desktopExportFile(QWidget* owner, const QString& title, const QString& filter) {
    // The export asks itself, on the name with its extension.
    return ScegliFileDaSalvare(owner, title, filter);
}

// Called once the file is written: a failed opening is told as information and returns no error,
// since the export itself succeeded.
void showSavedExport(ExportServices& services, QWidget* owner, const QString& path) {
    if (services.openDocument(path))
        return;
    // Said alike by every program's export: the two languages are written here.
    const QString testo =
        LeggiLingua() == QLatin1String("English")
            ? QStringLiteral("The file has been saved:\r\n%1\r\n\r\nNo program on this computer opens files "
                             "of this kind: open it with a program that reads them.")
            : QStringLiteral("Il file è stato salvato:\r\n%1\r\n\r\nNessun programma di questo computer apre "
                             "i file di questo tipo: aprirlo con un programma che li legge.");
    // Native separators show the path as the user's system writes it, with backslashes on Windows.
    ui::msgBox(testo.arg(QDir::toNativeSeparators(path)), ui::MsgButtons::OkOnly, ui::MsgIcon::Information,
               ui::kProductTitle, owner);
}

bool desktopOpenDocument(const QString& path) {
    // The path is made a file URL explicitly; parsed as URL text, a "#" in a file name would start
    // a fragment and cut the name short.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

QString DesktopExportServices::exportFile(QWidget* owner, const QString& title, const QString& filter) {
    return desktopExportFile(owner, title, filter);
}

bool DesktopExportServices::openDocument(const QString& path) {
    return desktopOpenDocument(path);
}

} // namespace ZumaroCommonModule
