#pragma once
// Main window: the dimensions of the two rooms and their plan and side views.

#include "dimensioni/core/module2.h"
#include "dimensioni/core/stato.h"
#include "dimensioni/window/ritorno.h"

#include "platform/dao/messages.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/controlli.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace dimensioni {

class Dimensioni3;
class Scostamento;

// Its child windows see it only as the window they give the user back to.
class Dimensioni2 : public QWidget, private Ritorno {
public:
    // `cartellaProgramma`: where the pictures of the views are read from.
    explicit Dimensioni2(const QString& cartellaProgramma, QWidget* parent = nullptr);
    ~Dimensioni2() override;

    [[nodiscard]] StatoProgramma& stato() { return stato_; }
    // The program's texts, read by Form_Load; its child windows word theirs from it too.
    [[nodiscard]] const dao::MessageTable& messaggi() const { return messaggi_; }
    [[nodiscard]] Dimensioni3* dimensioni3() const;
    [[nodiscard]] Scostamento* scostamento() const;
    [[nodiscard]] QLineEdit* casella(Casella casella, int indice) const;

    // A control by its control name ("Text1(2)"), as `kControlliDimensioni2` lists them.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }

    // Reads the message table, words the window and draws the default rooms.
    void Form_Load();
    void Command1_Click();
    void Command2_Click(int index);
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Text_GotFocus(Casella casella, int index);
    void Text_LostFocus(Casella casella, int index);

    // Checks the boxes and redraws both views. Called from a focus handler
    // it neither moves the focus nor repeats a message already shown for the
    // same texts, so focus changes and message boxes cannot feed each other.
    enum class Chiamata { Comando, Focus };
    void DisegnaAmbienti(Chiamata chiamata = Chiamata::Comando);

    // Gives the window back after a child window closes.
    void Riattiva() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // While a child window is open the program cannot end.
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    ui::ControlArray<QLineEdit> Text1; // lengths
    ui::ControlArray<QLineEdit> Text2; // widths
    ui::ControlArray<QLineEdit> Text3; // heights
    ui::ControlArray<QLineEdit> Text4; // offsets
    ui::ControlArray<QPushButton> Command2;
    QToolButton* Command1 = nullptr; // draw views
    QToolButton* Command3 = nullptr; // clear views
    QToolButton* Command4 = nullptr; // openings in the dividing wall
    QToolButton* Command5 = nullptr; // back
    ui::Canvas* Disegno1 = nullptr;  // plan
    ui::Canvas* Disegno2 = nullptr;  // side view

    void ImpostaTesti();
    [[nodiscard]] TestiAmbienti Testi() const;
    void Avvisa(const ErroreAmbienti& errore);
    // The refusal as told: the box, the text typed there and the values it takes.
    [[nodiscard]] QString Rifiuto(const ErroreAmbienti& errore) const;

    StatoProgramma stato_;
    dao::MessageTable messaggi_{kRigheMessaggi};
    QString cartellaProgramma_;
    QPointer<Dimensioni3> dimensioni3_;
    QPointer<Scostamento> scostamento_;
    bool occupato_ = false; // DisegnaAmbienti or its message box is running

    // The failure last told to the user, with the texts it was found in.
    struct Segnalato {
        Messaggio messaggio;
        TestiAmbienti testi;
        bool mostrato = false; // false while it waits for the focus to settle
    };
    std::optional<Segnalato> segnalato_;
};

} // namespace dimensioni
