#pragma once
// The window that explains the offset of the receiving room.

#include "platform/dao/messages.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace dimensioni {

class Ritorno;

class Scostamento : public QWidget {
public:
    // `messaggi`, the program's texts, outlives the window.
    Scostamento(const dao::MessageTable& messaggi, Ritorno* principale);

    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // close

    void Command1_Click();

protected:
    // The window has no close box: its button is the only way out.
    void closeEvent(QCloseEvent* event) override;

private:
    Ritorno* principale_;
    bool chiusura_ = false;
};

} // namespace dimensioni
