#pragma once
// Form11 "Proprietà del progetto": the building category of the DPCM 5/12/97
// check and the three project texts. Modal, without a close box: "Ok" or
// "Annulla" close it. The main window applies an accepted choice.

#include "pirn/engine/stato_calcolo.h"
#include "platform/dao/messages.h"

#include <QDialog>
#include <QString>

#include <array>
#include <string>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;

namespace pirn::window {

class Form11 : public QDialog {
public:
    Form11(const dao::MessageTable& m, const engine::StatoCalcolo& st, QWidget* owner);

    void Option1_Click(int i);
    // The chosen category letter "A".."G".
    [[nodiscard]] QString Categoria() const { return categoria_; }
    // Caption for the main window's LabelCategoria: "Categoria X: description".
    [[nodiscard]] QString TestoCategoria() const;
    // The project's attachment number and the two rooms' descriptions, as typed.
    [[nodiscard]] std::array<std::string, 3> InfoProgetto() const;

private:
    // Controls, each named on its widget (ui::nomina), as tests find them.
    std::array<QRadioButton*, 7> Option1{};
    std::array<QLabel*, 7> LabelCategoria{};
    std::array<QLabel*, 7> LabelDescrizioneCategoria{};
    QLineEdit* TextAllegato = nullptr;
    QLineEdit* TextRic = nullptr;
    QLineEdit* TextEmit = nullptr;
    QLabel* LabelEmit = nullptr;
    std::array<QPushButton*, 2> Command1{}; // 0 "Annulla", 1 "Ok"
    void nominaControlli();

    void coloraRighe(int scelta);
    QString categoria_ = QStringLiteral("A");
};

} // namespace pirn::window
