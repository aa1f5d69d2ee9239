#pragma once
// What the main window and its record editor ask of the desktop rather than
// of their own controls: the modal run of the editor and its picture chooser.
// Form1 holds one and hands it to the editor; the desktop's is the default, and
// a caller that must answer in place of the user gives its own.

#include <QString>

class QDialog;
class QWidget;

namespace ondaret::window {

class Form1Services {
public:
    Form1Services() = default;
    Form1Services(const Form1Services&) = delete;
    Form1Services& operator=(const Form1Services&) = delete;
    virtual ~Form1Services() = default;

    // A modal window of the main window (the record editor).
    virtual void runModal(QDialog& dialog) = 0;
    // The picture file chosen for a record among the kinds `filter` names; "" when cancelled.
    virtual QString pictureFile(QWidget* owner, const QString& title, const QString& filter) = 0;
};

// Qt's modal run and file dialog.
class DesktopForm1Services : public Form1Services {
public:
    void runModal(QDialog& dialog) override;
    QString pictureFile(QWidget* owner, const QString& title, const QString& filter) override;
};

} // namespace ondaret::window
