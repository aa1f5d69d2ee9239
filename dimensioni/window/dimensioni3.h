#pragma once
// The common wall with its openings (Dimensioni3) and the dialog of one new
// opening (Dimensioni4).

#include "dimensioni/core/parete.h"
#include "dimensioni/core/stato.h"

#include "platform/dao/messages.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controlli.h"

#include <QPointer>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace dimensioni {

class Dimensioni4;
class Ritorno;

class Dimensioni3 : public QWidget {
public:
    // `messaggi`, the program's texts, outlives the window.
    Dimensioni3(StatoProgramma& stato, const dao::MessageTable& messaggi, const QString& cartellaProgramma,
                Ritorno* principale);
    ~Dimensioni3() override;

    [[nodiscard]] Dimensioni4* dimensioni4() const;
    // A control by its control name ("Command1"), as `kControlliDimensioni3` lists them.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }

    void Form_Load();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // Draws the wall and the openings stored so far.
    void DisegnaParete();
    // Gives the window back after the opening dialog closes.
    void Riattiva();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    ui::Canvas* Disegno1 = nullptr;
    QLabel* Label1 = nullptr;        // "Y"
    QLabel* Label2 = nullptr;        // "X"
    QLabel* Label3 = nullptr;        // size of the wall
    QToolButton* Command1 = nullptr; // add a new opening
    QToolButton* Command2 = nullptr; // back
    QToolButton* Command3 = nullptr; // remove all openings

    StatoProgramma& stato_;
    const dao::MessageTable& messaggi_;
    QString cartellaProgramma_;
    Ritorno* principale_;
    QPointer<Dimensioni4> dimensioni4_;
};

class Dimensioni4 : public QWidget {
public:
    Dimensioni4(StatoProgramma& stato, const dao::MessageTable& messaggi, Dimensioni3* parete);

    // A control by its control name ("Text1"), as `kControlliDimensioni4` lists them.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }

    void Command1_Click();
    void Command2_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Text1 = nullptr; // width
    QLineEdit* Text2 = nullptr; // height
    QLineEdit* Text3 = nullptr; // X
    QLineEdit* Text4 = nullptr; // Y
    QGroupBox* Frame1 = nullptr;
    QPushButton* Command1 = nullptr; // OK
    QPushButton* Command2 = nullptr; // cancel

    // The refusal as told: the box, the text typed there and the values it takes.
    [[nodiscard]] QString Rifiuto(const ErroreApertura& errore) const;
    StatoProgramma& stato_;
    const dao::MessageTable& messaggi_;
    Dimensioni3* parete_;
};

} // namespace dimensioni
