#pragma once
// The window picker of Pirn: chooses a window or door from the element
// databases for one facade opening, with its index (which the user may
// change), bands, graph and air-permeability class, and a small drawing of
// the facade with the opening highlighted. Ok stores it into the opening.

#include "pirn/window/documento_pirn.h"
#include "pirn/window/scelta_elementi.h"
#include "platform/ui/controlarray.h"

#include <QDialog>

#include <functional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
namespace ui {
class Canvas;
}

namespace pirn::window {

class infissi : public QDialog {
public:
    // Opening k, added ("Nuovo") or changed; `disegnaFacciata` redraws the
    // facade dialog after a store.
    infissi(DocumentoPirn doc, int k, bool nuovo, std::function<void()> disegnaFacciata, QWidget* owner);

    void Form_Load();
    void TreeView1_NodeClick(QTreeWidgetItem* nodo);
    void Combo2_Click();
    void Command2_Click(int indice);
    void InitMess();
    void ResetDimensioni(bool Orizzontale);
    void Form_Resize(int larghezza, int altezza);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls, each named on its widget (ui::nomina), as tests find them.
    QTreeWidget* TreeView1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel *Label6 = nullptr, *Label100 = nullptr, *Label9 = nullptr, *Label8 = nullptr;
    QComboBox* Combo2 = nullptr;
    QPlainTextEdit* Text4 = nullptr;
    ui::Canvas* Disegno1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QComboBox* ComboTenutaAria = nullptr;
    ui::ControlArray<QLabel> Label3, Label2, Label32, Label10;
    QLineEdit *Text2 = nullptr, *Text1 = nullptr, *Text3 = nullptr;
    ui::ControlArray<QLineEdit> Text5; // 0..20
    ui::Canvas* Picture1 = nullptr;
    ui::ControlArray<QPushButton> Command2; // 1 Ok, 0 Annulla
    void nominaControlli();

    void CaricaElencoInfissi();
    void disegnaFacciata();
    void disponi();
    void mostraGrafico();
    QString testo(int riga, const char* predefinito) const;

    DocumentoPirn w_;
    int k_;
    bool nuovo_;
    std::function<void()> ridisegna_;
    SelezioneDatabase selezione_;
    int a_ = 0, b_ = 0;
};

// Shows the window picker for the opening that the facade dialog is adding
// (state AzioneApertura "Nuovo") or changing (`corrente`, "Modifica"). Refuses
// with a message, showing nothing, when that opening cannot be filled (all
// 50 are taken). True when a window was stored with "Ok".
bool MostraInfissi(DocumentoPirn doc, int corrente, std::function<void()> disegnaFacciata, QWidget* owner);

} // namespace pirn::window
