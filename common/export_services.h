#pragma once
// What an export command asks of the desktop: the file to save into and the
// showing of the saved file. A window holds one (or services that include
// it); the desktop's is the default, and tests give a fake that answers in
// place of the user.

#include <QString>

class QWidget;

namespace ZumaroCommonModule {

class ExportServices {
public:
    ExportServices() = default;
    ExportServices(const ExportServices&) = delete;
    ExportServices& operator=(const ExportServices&) = delete;
    virtual ~ExportServices() = default;

    // The file picked to save an export into, among the kinds of `filter`; ""
    // when cancelled. The export itself decides about an existing file, on the
    // name with its extension.
    virtual QString exportFile(QWidget* owner, const QString& title, const QString& filter) = 0;
    // Opens a document with the desktop's viewer; false when it could not.
    virtual bool openDocument(const QString& path) = 0;
};

// Qt's save dialog and the desktop's viewer.
class DesktopExportServices : public ExportServices {
public:
    QString exportFile(QWidget* owner, const QString& title, const QString& filter) override;
    bool openDocument(const QString& path) override;
};

// Shows a saved export through `services`. When no program opens it, the
// user is told, as information, that the file was saved and where.
void showSavedExport(ExportServices& services, QWidget* owner, const QString& path);

// The desktop's answers, for services that hold them among others.
[[nodiscard]] QString desktopExportFile(QWidget* owner, const QString& title, const QString& filter);
bool desktopOpenDocument(const QString& path);

} // namespace ZumaroCommonModule
