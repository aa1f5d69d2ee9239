#pragma once
// Dimensioni3, the facade dialog of the mode "fac": facade width and height,
// depth of the room behind it, and its openings (step through, add, change,
// delete all). Dimensioni4, the dialog of one opening, which hands over to
// the window picker.

#include "pirn/engine/stato_calcolo.h"
#include "pirn/geometria/facciata.h"
#include "pirn/window/documento_pirn.h"
#include "platform/dao/messages.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/inputs.h"

#include <QDialog>

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;

namespace ui {
class ToolbarButtons;
}

namespace pirn::window {

class Dimensioni3 : public QDialog {
public:
    // What it asks of the main window: the window picker, the 3D facade scene
    // after a change, and at unload the redraw and the facade boxes.
    explicit Dimensioni3(DocumentoPirn doc, QWidget* parent = nullptr);
    ~Dimensioni3() override;

    void InitMess();
    void disegna_facciata();
    void ToolbarFinestra_ButtonClick(int indice);
    void Command4_Click(int k);
    void Text_LostFocus(QLineEdit* t);
    [[nodiscard]] int corrente() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void done(int r) override; // the unload steps

private:
    // Controls, each named on its widget (ui::nomina), as tests find them.
    QToolBar* ToolbarFinestra = nullptr;
    std::unique_ptr<ui::ToolbarButtons> pulsanti;
    ui::Canvas* Disegno1 = nullptr;
    ui::ControlArray<QLabel> Label1; // 0 "Y", 1 "X", 2 width, 3 navigator title
    ui::ControlArray<QPushButton> Command4;
    QLineEdit* Text3 = nullptr; // current opening
    QGroupBox* Frame1 = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text4 = nullptr, *Text5 = nullptr;
    QPushButton* Command2 = nullptr;
    void nominaControlli();

    void creaControlli();
    void aggiornaVolume();
    // Each size box's name and the numbers it takes.
    void regole();
    [[nodiscard]] QString nome(const QLineEdit* t) const;
    [[nodiscard]] ui::NumberRange ammessi(const QLineEdit* t) const;
    // The openings' extent a size may not go below (0: none within a building's range).
    [[nodiscard]] double estensioneAperture(const QLineEdit* t) const;

    engine::StatoCalcolo& st_;
    const dao::MessageTable& m_;
    DocumentoPirn doc_;
    geometria::DisegnoFacciata disegno_;
    bool scaricato_ = false;
};

class Dimensioni4 : public QDialog {
public:
    // OK hands the opening to the main window's window picker.
    Dimensioni4(DocumentoPirn doc, int corrente, QWidget* parent = nullptr);

    void InitMess();
    void Command1_Click();

private:
    // Controls, each named on its widget (ui::nomina), as tests find them.
    QLabel* Label5 = nullptr;
    QLineEdit* Text5 = nullptr;
    QGroupBox* Frame1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr;
    QLineEdit *Text1 = nullptr, *Text2 = nullptr, *Text3 = nullptr, *Text4 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;
    void nominaControlli();

    // What each box takes, 1..4 (Text1..Text4); 0 unused.
    [[nodiscard]] std::array<ui::NumberRange, 5> Ammessi() const;

    engine::StatoCalcolo& st_;
    const dao::MessageTable& m_;
    WindowHost& finestra_;
};

} // namespace pirn::window
