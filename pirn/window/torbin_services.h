#pragma once
// What Pirn's main window asks of the desktop rather than of its own controls:
// the modal runs of its dialogs, the file pickers, the printer dialog, other
// programs and documents. TORBIN holds one; the desktop's is the default, and
// a caller that must answer in place of the user gives its own. The exports
// reach the desktop through the same object.

#include "common/export_services.h"

#include <QString>

class QDialog;
class QPrinter;
class QWidget;

namespace pirn::window {

class FormSceltaDisposizione;

class TorbinServices : public ZumaroCommonModule::ExportServices {
public:
    TorbinServices() = default;
    TorbinServices(const TorbinServices&) = delete;
    TorbinServices& operator=(const TorbinServices&) = delete;
    virtual ~TorbinServices() = default;

    // A modal window of the main window (room and facade dimensions, facade
    // shape, project properties); its result code.
    virtual int runModal(QDialog& dialog) = 0;
    // The arrangement dialog, modal; the arrangement picked (1: one room above the other).
    virtual int roomArrangement(FormSceltaDisposizione& dialog) = 0;
    // The project file picked to open (save false) or to save, among the files `filter` names;
    // "" when cancelled.
    virtual QString projectFile(QWidget* owner, const QString& title, const QString& filter, bool save) = 0;
    // The exchange file for Qex; "" when cancelled.
    virtual QString exchangeFile(QWidget* owner, const QString& title, const QString& filter) = 0;
    // The printer dialog on `printer`; false when the user cancelled it.
    virtual bool choosePrinter(QPrinter& printer, QWidget* owner) = 0;
    // Starts another program of the suite, detached; false when it did not start.
    virtual bool startProgram(const QString& program) = 0;
};

// Qt's modal runs, file and printer dialogs, process start and desktop viewer.
class DesktopTorbinServices : public TorbinServices {
public:
    int runModal(QDialog& dialog) override;
    int roomArrangement(FormSceltaDisposizione& dialog) override;
    QString projectFile(QWidget* owner, const QString& title, const QString& filter, bool save) override;
    QString exchangeFile(QWidget* owner, const QString& title, const QString& filter) override;
    bool choosePrinter(QPrinter& printer, QWidget* owner) override;
    bool startProgram(const QString& program) override;
    QString exportFile(QWidget* owner, const QString& title, const QString& filter) override;
    bool openDocument(const QString& path) override;
};

} // namespace pirn::window
