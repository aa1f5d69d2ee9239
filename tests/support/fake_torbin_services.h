#pragma once
// Pirn's main window on services the tests answer: each answer given stands
// in for the user or the desktop; one left empty keeps the desktop's
// behaviour. A modal window goes to the answer of its kind when there is
// one, else to `onModal`.

#include "pirn/window/form11.h"
#include "pirn/window/form_forma_facciata.h"
#include "pirn/window/form_scelta_disposizione.h"
#include "pirn/window/torbin.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace pirn::window {

class FakeTorbinServices : public DesktopTorbinServices {
public:
    std::function<void(QDialog&)> onModal;
    std::function<bool(Form11&)> onForm11; // true: "Ok"
    std::function<void(FormFormaFacciata&)> onFacadeShape;
    std::function<int()> onArrangement;
    std::function<QString(bool save)> onProjectFile;
    // The title and filter of the last project file dialog asked for.
    QStringList projectFileTexts;
    std::function<QString()> onExchangeFile;
    std::function<bool(QPrinter&)> onPrinter;
    std::function<bool(const QString& program)> onStartProgram;
    std::function<bool(const QString& path)> onOpenDocument;
    std::function<QString(const QString& title, const QString& filter)> onExportFile;

    int runModal(QDialog& dialog) override {
        if (auto* f = dynamic_cast<Form11*>(&dialog); f && onForm11)
            return onForm11(*f) ? QDialog::Accepted : QDialog::Rejected;
        if (auto* f = dynamic_cast<FormFormaFacciata*>(&dialog); f && onFacadeShape) {
            onFacadeShape(*f);
            return dialog.result();
        }
        if (onModal) {
            onModal(dialog);
            return dialog.result();
        }
        return DesktopTorbinServices::runModal(dialog);
    }
    int roomArrangement(FormSceltaDisposizione& dialog) override {
        return onArrangement ? onArrangement() : DesktopTorbinServices::roomArrangement(dialog);
    }
    QString projectFile(QWidget* owner, const QString& title, const QString& filter, bool save) override {
        projectFileTexts = {title, filter};
        return onProjectFile ? onProjectFile(save)
                             : DesktopTorbinServices::projectFile(owner, title, filter, save);
    }
    QString exchangeFile(QWidget* owner, const QString& title, const QString& filter) override {
        return onExchangeFile ? onExchangeFile() : DesktopTorbinServices::exchangeFile(owner, title, filter);
    }
    bool choosePrinter(QPrinter& printer, QWidget* owner) override {
        return onPrinter ? onPrinter(printer) : DesktopTorbinServices::choosePrinter(printer, owner);
    }
    bool startProgram(const QString& program) override {
        return onStartProgram ? onStartProgram(program) : DesktopTorbinServices::startProgram(program);
    }
    QString exportFile(QWidget* owner, const QString& title, const QString& filter) override {
        return onExportFile ? onExportFile(title, filter)
                            : DesktopTorbinServices::exportFile(owner, title, filter);
    }
    bool openDocument(const QString& path) override {
        return onOpenDocument ? onOpenDocument(path) : DesktopTorbinServices::openDocument(path);
    }
};

// A window on a fake; `fake` stays valid as long as the window.
inline std::unique_ptr<TORBIN> makeTorbin(FakeTorbinServices*& fake) {
    auto services = std::make_unique<FakeTorbinServices>();
    fake = services.get();
    return std::make_unique<TORBIN>(std::move(services));
}

} // namespace pirn::window
