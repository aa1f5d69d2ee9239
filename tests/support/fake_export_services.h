#pragma once
// Export services the tests answer: each answer given stands in for the user
// or the desktop; one left empty keeps the desktop's behaviour.

#include "common/export_services.h"

#include <QString>

#include <functional>

namespace ZumaroCommonModule {

class FakeExportServices : public DesktopExportServices {
public:
    std::function<QString(const QString& title, const QString& filter)> onExportFile;
    std::function<bool(const QString& path)> onOpenDocument;

    QString exportFile(QWidget* owner, const QString& title, const QString& filter) override {
        return onExportFile ? onExportFile(title, filter)
                            : DesktopExportServices::exportFile(owner, title, filter);
    }
    bool openDocument(const QString& path) override {
        return onOpenDocument ? onOpenDocument(path) : DesktopExportServices::openDocument(path);
    }
};

} // namespace ZumaroCommonModule
