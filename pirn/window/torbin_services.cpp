/*
 * Carries out what the main window asks of the desktop, through Qt's dialogs and processes or the
 * shared ZumaroCommonModule functions. TORBIN calls it through services_, and the answer comes
 * back as the return value. The dialogs run modally, so the caller waits until the user has
 * answered.
 */
#include "pirn/window/torbin_services.h"

#include "common/dialoghi_file.h"

#include "common/zumarocommonmodule.h"
#include "pirn/print/stampa.h"
#include "pirn/window/form_scelta_disposizione.h"
#include "pirn/window/torbin.h"

#include <QDialog>
#include <QPrintDialog>
#include <QProcess>

namespace pirn::window {

// TORBIN(parent) finishes before the given object is put in place; a null pointer keeps the
// services that constructor set.
TORBIN::TORBIN(std::unique_ptr<TorbinServices> services, QWidget* parent) : TORBIN(parent) {
    if (services)
        services_ = std::move(services);
}

int DesktopTorbinServices::runModal(QDialog& dialog) {
    return dialog.exec();
}

int DesktopTorbinServices::roomArrangement(FormSceltaDisposizione& dialog) {
    // The result code is dropped: the arrangement is read from the dialog however it was closed.
    dialog.exec();
    return dialog.TipologiaAmbienti();
}

QString DesktopTorbinServices::projectFile(QWidget* owner, const QString& title, const QString& filter,
                                           bool save) {
    // The save asks itself before replacing a file.
    return save ? ZumaroCommonModule::ScegliFileDaSalvare(owner, title, filter)
                : ZumaroCommonModule::ScegliFileDaAprire(owner, title, filter);
}

QString DesktopTorbinServices::exchangeFile(QWidget* owner, const QString& title, const QString& filter) {
    return ZumaroCommonModule::ScegliFileDaSalvare(owner, title, filter);
}

bool DesktopTorbinServices::choosePrinter(QPrinter& printer, QWidget* owner) {
    // The dialog works on the caller's printer, so the accepted settings are the ones the report
    // is then printed with.
    QPrintDialog dialogo(&printer, owner);
    return dialogo.exec() == QDialog::Accepted;
}

bool DesktopTorbinServices::startProgram(const QString& program) {
    return QProcess::startDetached(program, {}, ZumaroCommonModule::CartellaProgramma());
}

QString DesktopTorbinServices::exportFile(QWidget* owner, const QString& title, const QString& filter) {
    return ZumaroCommonModule::desktopExportFile(owner, title, filter);
}

bool DesktopTorbinServices::openDocument(const QString& path) {
    return ZumaroCommonModule::desktopOpenDocument(path);
}

} // namespace pirn::window
