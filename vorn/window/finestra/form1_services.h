#pragma once
// What the main window asks of the desktop rather than of its own controls:
// the modal runs of its dialogs, the file pickers, the printer, other programs
// and documents, and the end of the program. Form1 holds one; the desktop's is the
// default, and a caller that must answer in place of the user gives its own.

#include "common/export_services.h"
#include "vorn/window/comuni/form7_services.h"

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

namespace vorn::window {

class FormLoaderIniziale;

// The Excel export's file and the opening of documents are the export
// services every program shares; the stored results browser's pop-up menu is
// asked of these too.
class Form1Services : public ZumaroCommonModule::ExportServices, public Form7Services {
public:
    Form1Services() = default;
    Form1Services(const Form1Services&) = delete;
    Form1Services& operator=(const Form1Services&) = delete;
    virtual ~Form1Services() = default;

    // The start-up loader, modal; its activation loads the databases.
    virtual void runLoader(FormLoaderIniziale& loader) = 0;
    // A modal window of the main window (element sizes, stored results, comparison).
    virtual void runModal(QDialog& dialog) = 0;
    // The project file picked to open (save false) or to save; "" when cancelled.
    virtual QString projectFile(QWidget* owner, bool save) = 0;
    // The file of the Word report; "" when cancelled.
    virtual QString wordReportFile(QWidget* owner) = 0;
    // Starts another program of the suite, detached; false when it did not start.
    virtual bool startProgram(const QString& program) = 0;
    // The print dialog on `printer`; false when the user cancelled.
    virtual bool choosePrinter(QPrinter& printer, QWidget* owner) = 0;
    // Ends the program, once the exit question let it.
    virtual void endProgram() = 0;
};

// Qt's dialogs, process start and desktop viewer, and the application's end.
class DesktopForm1Services : public Form1Services {
public:
    void runLoader(FormLoaderIniziale& loader) override;
    void runModal(QDialog& dialog) override;
    QString projectFile(QWidget* owner, bool save) override;
    QString wordReportFile(QWidget* owner) override;
    QString exportFile(QWidget* owner, const QString& title, const QString& filter) override;
    bool choosePrinter(QPrinter& printer, QWidget* owner) override;
    bool startProgram(const QString& program) override;
    bool openDocument(const QString& path) override;
    void popupMenu(QMenu& menu, const QPoint& globalPos) override;
    void endProgram() override;
};

} // namespace vorn::window
