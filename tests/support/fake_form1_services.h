/*
 * Lets a test drive the main window without a user or a desktop. The window calls its services
 * object, and each override there looks at its matching callback at the moment of the call, so a
 * test may set or swap an answer while the window is alive. makeForm1 ties the parts together: it
 * builds the fake, hands it to the window and leaves the test a plain pointer to it. Calls made
 * while the window is being constructed meet only the default answers, as the test gets that
 * pointer back afterwards.
 */
#pragma once
// Vorn's main window on services the tests answer: each answer given stands in
// for the user or the desktop; one left empty keeps the desktop's behaviour.
// The start-up loader runs its activation without showing itself.

#include "vorn/window/dialoghi/form_loader_iniziale.h"
#include "vorn/window/finestra/form1.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

namespace vorn::window {

class FakeForm1Services : public DesktopForm1Services {
public:
    // The one answer filled in from the start; assign nullptr to get the desktop's loader back.
    std::function<void(FormLoaderIniziale&)> onLoader = [](FormLoaderIniziale& l) { l.runActivation(); };
    // Returns nothing, so an outcome has to be left on the dialog itself, for instance through
    // accept() or reject().
    std::function<void(QDialog&)> onModal;
    std::function<QString(bool save)> onProjectFile;
    std::function<QString()> onWordReportFile;
    std::function<QString(const QString& title, const QString& filter)> onExportFile;
    std::function<bool(QPrinter&)> onChoosePrinter;
    std::function<bool(const QString& program)> onStartProgram;
    std::function<bool(const QString& path)> onOpenDocument;
    std::function<void(QMenu&, const QPoint&)> onPopupMenu;
    std::function<void()> onEndProgram;

    void runLoader(FormLoaderIniziale& loader) override {
        onLoader ? onLoader(loader) : DesktopForm1Services::runLoader(loader);
    }
    void runModal(QDialog& dialog) override {
        onModal ? onModal(dialog) : DesktopForm1Services::runModal(dialog);
    }
    QString projectFile(QWidget* owner, bool save) override {
        // The owner widget reaches only the desktop branch; an answer sees just `save`.
        return onProjectFile ? onProjectFile(save) : DesktopForm1Services::projectFile(owner, save);
    }
    QString wordReportFile(QWidget* owner) override {
        return onWordReportFile ? onWordReportFile() : DesktopForm1Services::wordReportFile(owner);
    }
    QString exportFile(QWidget* owner, const QString& title, const QString& filter) override {
        return onExportFile ? onExportFile(title, filter)
                            : DesktopForm1Services::exportFile(owner, title, filter);
    }
    bool choosePrinter(QPrinter& printer, QWidget* owner) override {
        return onChoosePrinter ? onChoosePrinter(printer)
                               : DesktopForm1Services::choosePrinter(printer, owner);
    }
    bool startProgram(const QString& program) override {
        return onStartProgram ? onStartProgram(program) : DesktopForm1Services::startProgram(program);
    }
    bool openDocument(const QString& path) override {
        return onOpenDocument ? onOpenDocument(path) : DesktopForm1Services::openDocument(path);
    }
    void popupMenu(QMenu& menu, const QPoint& globalPos) override {
        onPopupMenu ? onPopupMenu(menu, globalPos) : DesktopForm1Services::popupMenu(menu, globalPos);
    }
    void endProgram() override { onEndProgram ? onEndProgram() : DesktopForm1Services::endProgram(); }
};

// Counts the recounts of the thickness and mass totals.
class CountingForm1 : public Form1 {
public:
    using Form1::Form1;
    void calcolo_spessore() override {
        // Counted before the base runs, so a recount that throws still shows. Recounts run by
        // Form1's own constructor are missed, since virtual calls there do not reach this
        // override.
        ++calcoloSpessoreRuns;
        Form1::calcolo_spessore();
    }
    int calcoloSpessoreRuns = 0;
};

// A window on a fake; `fake` stays valid as long as the window.
template <typename Window = CountingForm1> std::unique_ptr<Window> makeForm1(FakeForm1Services*& fake) {
    auto services = std::make_unique<FakeForm1Services>();
    // Taken before the move, which leaves `services` null.
    fake = services.get();
    return std::make_unique<Window>(std::move(services));
}

} // namespace vorn::window
