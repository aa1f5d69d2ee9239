#pragma once
// Form3: width and height of the element in metres, or the total area of a
// composite wall.

#include "vorn/documento/numero.h"
#include "vorn/rules/message_table.h"
#include "vorn/window/comuni/rules_names.h"

#include "platform/ui/inputs.h"

#include <QDialog>

#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace vorn::window {

class FormDimensioniElemento : public QDialog {
public:
    // `tipo` is TipoCalcoloElemento at loading (the frame caption follows it).
    FormDimensioniElemento(const MessageTable& messaggi, const QString& tipo, QWidget* parent = nullptr);

    // The boxes show the element's sides, m, in the messages' language.
    void impostaDimensioni(const documento::Numero& larghezza, const documento::Numero& altezza);

    // Every key press in either box (ProgettoSalvato of the main window cleared).
    std::function<void()> onKeyPress;
    // An accepted OK: the width and height texts as typed.
    std::function<void(const QString& larghezza, const QString& altezza)> onAccept;

    void Command1_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitMess(const MessageTable& m);

    runtime::NumberLanguage lingua_;
    QGroupBox* Frame1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLineEdit* Text1 = nullptr; // width
    QLineEdit* Text2 = nullptr; // height
    QPushButton* Command1 = nullptr;
};

// Width and height of an element, metres.
inline constexpr ui::NumberRange kLatoElemento{0, 100, false};

// The area of a composite wall's base element (Text7), m2: width x height, unrounded;
// nothing when either text is not a side the element can have.
[[nodiscard]] std::optional<double> AreaFacciata(const QString& larghezza, const QString& altezza);
// Whether OK accepts these texts: both sides within kLatoElemento.
[[nodiscard]] bool DimensioniValide(const QString& larghezza, const QString& altezza);

} // namespace vorn::window
