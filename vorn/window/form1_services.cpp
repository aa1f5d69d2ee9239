#include "vorn/window/form1_services.h"

#include "vorn/window/form1.h"
#include "vorn/window/form_loader_iniziale.h"

#include "common/zumarocommonmodule.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMenu>
#include <QPrintDialog>
#include <QProcess>
#include <QUrl>

namespace vorn::window {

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

QString DesktopForm1Services::projectFile(QWidget* owner, bool save) {
    const QString filter = QStringLiteral("ZUMAROpro files (*.vorn)");
    return save ? QFileDialog::getSaveFileName(owner, QStringLiteral("Salva progetto"), {}, filter, nullptr,
                                               QFileDialog::DontConfirmOverwrite)
                : QFileDialog::getOpenFileName(owner, QStringLiteral("Selezionare progetto"), {}, filter);
}

QString DesktopForm1Services::wordReportFile(QWidget* owner) {
    return QFileDialog::getSaveFileName(owner, QStringLiteral("Salva con nome "), QString(),
                                        QStringLiteral("Documento Word (*.docx)"), nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString DesktopForm1Services::exportFile(QWidget* owner, const QString& title, const QString& filter) {
    return ZumaroCommonModule::desktopExportFile(owner, title, filter);
}

bool DesktopForm1Services::choosePrinter(QPrinter& printer, QWidget* owner) {
    QPrintDialog dlg(&printer, owner);
    return dlg.exec() == QDialog::Accepted;
}

bool DesktopForm1Services::startProgram(const QString& program) {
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
