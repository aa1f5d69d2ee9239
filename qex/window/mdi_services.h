#pragma once
// What the main frame asks of the desktop rather than of its own windows: the
// modal runs of its dialogs and the file pickers. The frame holds one; the
// desktop's is the default, and a caller that must answer in place of the user
// gives its own.

#include <QString>

class QDialog;
class QWidget;

namespace qex::window {

class MdiServices {
public:
    MdiServices() = default;
    MdiServices(const MdiServices&) = delete;
    MdiServices& operator=(const MdiServices&) = delete;
    virtual ~MdiServices() = default;

    // A modal window of the frame; its result code.
    virtual int runModal(QDialog& dialog) = 0;
    // The file picked to save a project, starting from `proposal`; "" when cancelled.
    virtual QString saveFile(QWidget* owner, const QString& title, const QString& proposal,
                             const QString& filter) = 0;
    // The file picked to open; "" when cancelled.
    virtual QString openFile(QWidget* owner, const QString& title, const QString& filter) = 0;
};

// Qt's modal run and file dialogs.
class DesktopMdiServices : public MdiServices {
public:
    int runModal(QDialog& dialog) override;
    QString saveFile(QWidget* owner, const QString& title, const QString& proposal,
                     const QString& filter) override;
    QString openFile(QWidget* owner, const QString& title, const QString& filter) override;
};

} // namespace qex::window
