#pragma once
// Dimensioni2, the room-dimension dialog of the modes "amb" and "cal": sizes
// and offsets of the two rooms, drawn as they are typed, checked, and on
// closing the separating element's area and junction lengths for the
// engine. Scostamento: the picture that explains the offset.

#include "pirn/engine/stato_calcolo.h"
#include "pirn/geometria/ambienti.h"
#include "pirn/window/documento_pirn.h"
#include "platform/dao/messages.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controlarray.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace pirn::window {

class Dimensioni2 : public QDialog {
public:
    explicit Dimensioni2(DocumentoPirn doc, QWidget* parent = nullptr);

    // What the opener does before showing: captions by arrangement, current values.
    void Prepara();
    void InitMess();
    // Checks the sizes and draws them; a refusal is shown when `avvisa`
    // (never while a key is typed: the message would take the keys that follow).
    void VerificaEDisegna(bool avvisa = true);
    // The outcome of the last check of the sizes.
    [[nodiscard]] bool dimensioniValide() const { return valide_; }

    [[nodiscard]] const geometria::DisegnoAmbienti& disegno() const { return disegno_; }

    void Command5_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void reject() override; // no close box: only Chiudi closes

private:
    // Controls, each named as its widget (ui::nomina): tests find them so.
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    ui::Canvas* Disegno1 = nullptr;
    ui::Canvas* Disegno2 = nullptr;
    QGroupBox* FrameDimensioni = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr,
           *Label6 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr;
    ui::ControlArray<QLineEdit> Text1, Text2, Text3, Text4;
    ui::ControlArray<QPushButton> Command2;
    QPushButton* Command1 = nullptr; // Aggiorna
    QPushButton* Command3 = nullptr; // Cancella
    QPushButton* Command5 = nullptr; // Chiudi

    void creaControlli();
    void nominaControlli();
    void Text_Change(int casella, int i);
    void Text_GotFocus(int casella, int i);
    [[nodiscard]] QLineEdit* casella(int casella, int i) const;
    // The name a refusal gives a box: the room or the offset, and the size.
    [[nodiscard]] QString nomeCasella(int casella, int i) const;
    // Each box's name and the numbers it takes, for the checks and its readers.
    void regole();
    // Every box holds a number it takes; else the first one refused is named.
    bool testiValidi();
    void dipingi();

    engine::StatoCalcolo& st_;
    const dao::MessageTable& m_;
    WindowHost& finestra_;
    geometria::DisegnoAmbienti disegno_;
    bool valide_ = false;
    bool vuoto_ = true;
    bool inVerifica_ = false;
};

// The window that shows what the offset of the receiving room is.
class Scostamento : public QDialog {
public:
    explicit Scostamento(const dao::MessageTable& messaggi, QWidget* parent = nullptr);

private:
    ui::Canvas* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* Command1 = nullptr;
};

} // namespace pirn::window
