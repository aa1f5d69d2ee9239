#pragma once
// Form6: the editor of one resilient (Modulo_A3) or fibrous (Modulo_A2) material;
// only the tab of its family shows. The resilient tab keeps s', dLw and f0
// consistent; the fibrous tab switches between its absorbing and elastic forms.

#include "vorn/rules/material_editor.h"
#include "vorn/window/comuni/rules_names.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QWidget>

#include <array>

class QGridLayout;

namespace vorn::window {

class Form2;

class Form6 : public QWidget {
public:
    Form6(Form2& owner, materiali::Famiglia famiglia);

    // Fills the boxes for a new material or from `record` (Modifica).
    void prepara(materiali::Azione azione, const DbRecord* record);

    void Text3_LostFocus() { relazione(0); }
    void Text4_LostFocus() { relazione(1); }
    void Text5_LostFocus() { relazione(2); }
    void Option1_Click(int index);
    void CommandAlfa_Click();
    void Command1_Click(); // OK: the save
    void Command2_Click(); // Annulla

    [[nodiscard]] materiali::Famiglia famiglia() const { return famiglia_; }
    // Path below "immagine" of the picture shown.
    [[nodiscard]] const QString& immagineMostrata() const { return immagine_; }
    // The name box takes the focus, for a new material's first key.
    void fuocoSulNome();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Common area.
    QLineEdit *Text1, *Text2, *Text8;
    QLabel *Label1, *Label2, *Label22_2, *Image1;
    QPushButton *Command1, *Command2;
    QTabWidget* SSTab1;
    // Resilient tab.
    QLineEdit *Text3, *Text4, *Text5, *Text6, *Text7;
    QLabel *Label18, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8;
    // Fibrous tab.
    QLineEdit *Text10, *Text9, *Text11, *Text12, *Text13, *Text14;
    std::array<QRadioButton*, 2> Option1{};
    QLabel *Label19, *Label11, *Label10, *Label14, *Label16, *Label17, *Label9, *Label12, *Label13, *Label15,
        *Label20;
    QPushButton* CommandAlfa;
    std::array<QLineEdit*, 19> TextAlfa{};
    std::array<QLabel*, 19> Label36{}; // band label of TextAlfa(i)
    std::array<QLabel*, 3> Label32{}, Label33{};

    // The constructor's steps.
    void buildCommonArea(const QFont& bold);
    [[nodiscard]] QWidget* buildResilientTab(const QFont& bold);
    [[nodiscard]] QWidget* buildFibrousTab(const QFont& bold);
    [[nodiscard]] QGridLayout* buildBandTable(QWidget* tab);
    void layOutWindow();
    void connectControls();
    void nominaControlli();
    void ImpostaTesti();
    void relazione(int lasciata);
    void mostraImmagine(const QVariant& campo);
    [[nodiscard]] QLineEdit* casella(int numero) const;

    Form2& f2_;
    materiali::Famiglia famiglia_;
    materiali::Azione azione_ = materiali::Azione::Nuovo;
    QString immagine_;
};

} // namespace vorn::window
