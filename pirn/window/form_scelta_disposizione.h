#pragma once
// The arrangement of the two rooms of mode "amb": side by side (0) or one
// above the other (1). Opens with "side by side" selected; Ok is the only way out.

#include "platform/dao/messages.h"

#include <QDialog>

#include <array>

class QRadioButton;
class QPushButton;
class QLabel;

namespace pirn::window {

class FormSceltaDisposizione : public QDialog {
public:
    FormSceltaDisposizione(const dao::MessageTable& messaggi, QWidget* owner);

    std::array<QRadioButton*, 2> OptionTipoCalcolo{};
    QPushButton* CommandOk = nullptr;

    // 0 side by side, 1 one above the other.
    [[nodiscard]] int TipologiaAmbienti() const;

protected:
    void reject() override {} // no cancel: Ok is the only answer
};

} // namespace pirn::window
