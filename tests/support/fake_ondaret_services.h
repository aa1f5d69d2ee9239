#pragma once
// Ondaret's browser on services the tests answer: each answer given stands in
// for the user or the desktop; one left empty keeps the desktop's behaviour.

#include "ondaret/window/form1_services.h"

#include <QDialog>
#include <QString>

#include <functional>

namespace ondaret::window {

class FakeForm1Services : public DesktopForm1Services {
public:
    std::function<void(QDialog&)> onModal;
    std::function<QString(const QString& title)> onPictureFile;

    void runModal(QDialog& dialog) override {
        onModal ? onModal(dialog) : DesktopForm1Services::runModal(dialog);
    }
    QString pictureFile(QWidget* owner, const QString& title, const QString& filter) override {
        pictureFileFilter = filter;
        return onPictureFile ? onPictureFile(title) : DesktopForm1Services::pictureFile(owner, title, filter);
    }
    // The file kinds the last picture dialog offered.
    QString pictureFileFilter;
};

} // namespace ondaret::window
