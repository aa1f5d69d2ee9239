#pragma once
// The window that explains the offset of the receiving room.

#include <QWidget>

class QLabel;
class QPushButton;

namespace dimensioni {

class Ritorno;

class Scostamento : public QWidget {
public:
    explicit Scostamento(Ritorno* principale);

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // "Chiudi"

    void Command1_Click();

protected:
    // The window has no close box: "Chiudi" is the only way out.
    void closeEvent(QCloseEvent* event) override;

private:
    Ritorno* principale_;
    bool chiusura_ = false;
};

} // namespace dimensioni
