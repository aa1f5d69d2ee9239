/*
 * Carries out on the real desktop what Form1 asks of its services: dialogs run modally, file
 * choices go to ZumaroCommonModule, and programs and documents are started through Qt. The
 * captions of the project and Word pickers come from the owner's message table, so those need a
 * Form1 as owner to have texts. The constructor here lets a caller put its own services in place
 * of the default.
 */
#include "vorn/window/finestra/form1_services.h"

#include "common/dialoghi_file.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/righe_finestre.h"
#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/finestra/form1.h"

#include "vorn/reports/print/pagina.h"

#include "common/zumarocommonmodule.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QUrl>

namespace vorn::window {

// The delegated constructor runs to its end first, so whatever it does happens before the given
// services take over. A null pointer changes nothing.
Form1::Form1(std::unique_ptr<Form1Services> services, QWidget* parent) : Form1(parent) {
    if (services)
        services_ = std::move(services);
}

void DesktopForm1Services::runLoader(FormLoaderIniziale& loader) {
    loader.exec();
}

void DesktopForm1Services::runModal(QDialog& dialog) {
    dialog.exec();
}

namespace {
// A dialog caption in the window's language.
QString testo(QWidget* owner, int riga) {
    // An owner that is null or no Form1 gives an empty text.
    const auto* f = dynamic_cast<Form1*>(owner);
    return f ? f->st.Messaggi(riga) : QString();
}
} // namespace

QString DesktopForm1Services::projectFile(QWidget* owner, bool save) {
    const QString filter = testo(owner, riga::kFiltroProgetto);
    // Rows 3 and 2: the toolbar's "save project" and "open project".
    return save ? ZumaroCommonModule::ScegliFileDaSalvare(owner, testo(owner, 3), filter)
                : ZumaroCommonModule::ScegliFileDaAprire(owner, testo(owner, 2), filter);
}

QString DesktopForm1Services::wordReportFile(QWidget* owner) {
    return ZumaroCommonModule::ScegliFileDaSalvare(owner, testo(owner, riga::kSalvaConNome),
                                                   testo(owner, riga::kFiltroWord));
}

QString DesktopForm1Services::exportFile(QWidget* owner, const QString& title, const QString& filter) {
    return ZumaroCommonModule::desktopExportFile(owner, title, filter);
}

bool DesktopForm1Services::choosePrinter(QPrinter& printer, QWidget* owner) {
    QPrintDialog dlg(&printer, owner);
    return dlg.exec() == QDialog::Accepted;
}

bool DesktopForm1Services::startProgram(const QString& program) {
    // No arguments are passed; the program folder becomes the working directory of the new
    // process.
    return QProcess::startDetached(program, {}, ZumaroCommonModule::CartellaProgramma());
}

bool DesktopForm1Services::openDocument(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void DesktopForm1Services::popupMenu(QMenu& menu, const QPoint& globalPos) {
    menu.exec(globalPos);
}

void DesktopForm1Services::endProgram() {
    QCoreApplication::quit();
}

} // namespace vorn::window
