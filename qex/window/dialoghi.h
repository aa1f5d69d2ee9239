#pragma once
// The type dialog of a new calculation and the project-information dialog.
#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qex::window {

using TestoMessaggio = std::function<QString(int)>;

class FormSceltaCalcolo : public QDialog {
public:
    FormSceltaCalcolo(const TestoMessaggio& m, QWidget* parent);
    int tipo = 0;     // the selected type
    int scelta = 255; // the answer: type 0 to 4, 255 cancelled
    bool potenza = false;
    std::array<QRadioButton*, 5> OptionTipoAttenuazione{};
    QCheckBox* CheckCalcoloL1;
    std::array<QPushButton*, 2> CommandScelta{};
    void OptionTipoAttenuazione_Click(int i);
    void CommandScelta_Click(int i);
};

class FormInfoProgetto : public QDialog {
public:
    // `conEmittente`: the source-room text is shown (adjacent-room windows).
    FormInfoProgetto(const TestoMessaggio& m, bool conEmittente, QWidget* parent);
    std::array<QLabel*, 4> LabelInfoProgetto{};
    std::array<QLineEdit*, 4> TextInfoProgetto{};
    QPushButton* CommandOk;
    QPushButton* CommandAnnulla;
    // The texts as last stored (Enter or Ok), the source-room one only when it is shown; once
    // stored, the dialog counts as confirmed and the frame takes them.
    std::array<QString, 4> TestiSalvati{};
    bool confermato = false;
    void SalvaInfoProgetto();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool conEmittente_;
};

} // namespace qex::window
