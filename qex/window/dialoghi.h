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
    // Called with each stored text; then the dialog counts as confirmed.
    std::function<void(int, const QString&)> SalvaTesto;
    bool confermato = false;
    void SalvaInfoProgetto();

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    bool conEmittente_;
};

} // namespace qex::window
