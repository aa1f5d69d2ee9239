#pragma once
// The window that explains the offset of the receiving room.

#include "platform/dao/messages.h"
#include "platform/ui/controlli.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace dimensioni {

class Ritorno;

class Scostamento : public QWidget {
public:
    // `messaggi`, the program's texts, outlives the window.
    Scostamento(const dao::MessageTable& messaggi, Ritorno* principale);

    // A control by its control name ("Label1"), as `kControlliScostamento` lists them.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }

    void Command1_Click();

protected:
    // The window has no close box: its button is the only way out.
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr; // close

    Ritorno* principale_;
    bool chiusura_ = false;
};

} // namespace dimensioni
