#pragma once
// The facade-shape dialog: shape, absorption class and height class of the
// line of sight, then a click on the picture of the variant sets ΔLfs.

#include "platform/dao/messages.h"

#include <QDialog>

#include <array>
#include <functional>
#include <string>

class QComboBox;
class QLabel;
class QRadioButton;

namespace pirn::window {

class FormFormaFacciata : public QDialog {
public:
    // `accetta` receives ΔLfs and the picture's file name of an accepted choice.
    FormFormaFacciata(const dao::MessageTable& messaggi,
                      std::function<void(float, const std::string&)> accetta, QWidget* owner);

    void Option1_Click(int indice);
    void Image2_Click(int indice);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls, each named on its widget (ui::nomina), as tests find them.
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* Combo1 = nullptr; // absorption class
    QComboBox* Combo2 = nullptr; // height class
    std::array<QRadioButton*, 4> Option1{};
    std::array<QLabel*, 4> Image2{};
    void nominaControlli();

    int forma_ = 0;
    std::function<void(float, const std::string&)> accetta_;
};

} // namespace pirn::window
