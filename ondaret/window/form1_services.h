#pragma once
// What the main window asks of the desktop rather than of its own controls:
// the modal run of the record editor. Form1 holds one; the desktop's is the
// default, and a caller that must answer in place of the user gives its own.

class QDialog;

namespace ondaret::window {

class Form1Services {
public:
    Form1Services() = default;
    Form1Services(const Form1Services&) = delete;
    Form1Services& operator=(const Form1Services&) = delete;
    virtual ~Form1Services() = default;

    // A modal window of the main window (the record editor).
    virtual void runModal(QDialog& dialog) = 0;
};

// Qt's modal run.
class DesktopForm1Services : public Form1Services {
public:
    void runModal(QDialog& dialog) override;
};

} // namespace ondaret::window
