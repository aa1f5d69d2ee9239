#pragma once
// Form5: the editor of one structural material (Modulo_A1). It keeps s, rho and
// m' consistent as the user leaves their boxes; OK checks and saves the record,
// brings the element window's lists up to date and returns to the material window.

#include "vorn/rules/material_editor.h"
#include "vorn/window/comuni/rules_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

namespace vorn::window {

class Form2;

class Form5 : public QWidget {
public:
    explicit Form5(Form2& owner);

    // Fills the boxes for a new material or from `record` (Modifica).
    void prepara(materiali::Azione azione, const DbRecord* record);
    // The name box takes the focus, for a new material's first key.
    void fuocoSulNome();

    void Text3_LostFocus() { relazione(0); }
    void Text4_LostFocus() { relazione(1); }
    void Text5_LostFocus() { relazione(2); }
    void Command1_Click(); // OK
    void Command2_Click(); // Annulla

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit *Text1, *Text2, *Text10, *Text3, *Text4, *Text5, *Text6, *Text8, *Text9, *Text7;
    QLabel *Label1, *Label2, *Label10, *Label11, *Label3, *Label4, *Label5, *Label6, *Label8, *Label9,
        *Label7;
    QPushButton *Command1, *Command2;

    void ImpostaTesti();
    void relazione(int lasciata);
    [[nodiscard]] QLineEdit* casella(int numero) const;

    Form2& f2_;
    materiali::Azione azione_ = materiali::Azione::Nuovo;
};

} // namespace vorn::window
