#pragma once
// The window that explains the offset of the receiving room.

#include <QWidget>

class QLabel;
class QPushButton;

namespace dimensioni {

class Dimensioni2;

class Scostamento : public QWidget {
public:
    explicit Scostamento(Dimensioni2* principale);

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // "Chiudi"

    void Command1_Click();

protected:
    // The window has no close box: "Chiudi" is the only way out.
    void closeEvent(QCloseEvent* event) override;

private:
    Dimensioni2* principale_;
    bool chiusura_ = false;
};

} // namespace dimensioni
