#pragma once
// Qex's main frame on services the tests answer: each answer given stands in
// for the user; one left empty keeps the desktop's behaviour.

#include "qex/window/mdi_services.h"
#include "qex/window/mdiformmain.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace qex::window {

class FakeMdiServices : public DesktopMdiServices {
public:
    std::function<int(QDialog&)> onModal;
    std::function<QString(const QString& title, const QString& proposal)> onSaveFile;
    std::function<QString(const QString& filter)> onOpenFile;
    // The title and the filter of every file dialog asked for, as the user would read them.
    QStringList dialoghi;

    int runModal(QDialog& dialog) override {
        return onModal ? onModal(dialog) : DesktopMdiServices::runModal(dialog);
    }
    QString saveFile(QWidget* owner, const QString& title, const QString& proposal,
                     const QString& filter) override {
        dialoghi << title << filter;
        return onSaveFile ? onSaveFile(title, proposal)
                          : DesktopMdiServices::saveFile(owner, title, proposal, filter);
    }
    QString openFile(QWidget* owner, const QString& title, const QString& filter) override {
        dialoghi << title << filter;
        return onOpenFile ? onOpenFile(filter) : DesktopMdiServices::openFile(owner, title, filter);
    }
};

// A frame on a fake; `fake` stays valid as long as the frame.
inline std::unique_ptr<MDIFormMain> makeMdiFormMain(FakeMdiServices*& fake) {
    auto services = std::make_unique<FakeMdiServices>();
    fake = services.get();
    return std::make_unique<MDIFormMain>(std::move(services));
}

} // namespace qex::window
