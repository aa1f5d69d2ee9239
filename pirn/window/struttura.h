#pragma once
// The structure picker of Pirn: a tree of the element databases that fit the
// element and the mode, the records of the chosen database, the chosen record
// with its bands, picture and graph, and the store of the choice into the
// element. Loaded anew for every opening; every way of closing it refreshes
// the main window's grid.

#include "pirn/window/documento_pirn.h"
#include "pirn/window/scelta_elementi.h"
#include "platform/ui/controlarray.h"

#include <QDialog>

#include <array>

class QCheckBox;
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

class struttura : public QDialog {
public:
    // Builds the window in its design state and loads it (Form_Load) with the
    // kind of choice the main window has set in its state.
    explicit struttura(DocumentoPirn doc);

    QString Tag;

    // What a grid cell asks of the window: the box "parete ric = parete emitt" shown and
    // ticked, the captions of an impact element (Lnw, Ci, C50-5000).
    void PreparaCella(bool mostraStessaParete, bool stessaParete, bool impatto);
    void Form_Load();
    void TreeView1_NodeClick(QTreeWidgetItem* nodo);
    void Combo1_Click();
    void ok_Click();
    void Annulla_Click();
    void Form_KeyPress(int tasto);
    void ResetValoriStruttura();
    void ResetDimensioni(bool Orizzontale);
    // The layout rules for an outer window size in twips.
    void Form_Resize(int larghezza, int altezza);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int risultato) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Controls, each named on its widget (ui::nomina), as tests find them.
    QTreeWidget* TreeView1 = nullptr;
    QLabel* Label7 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr;
    QComboBox* Combo1 = nullptr;
    QPlainTextEdit* info_addi = nullptr;
    QGroupBox *FrameFisiche = nullptr, *FrameAcustica = nullptr;
    QLabel *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QLabel *Label8 = nullptr, *Label21 = nullptr, *Label9 = nullptr, *Label11 = nullptr;
    QLineEdit *m1 = nullptr, *d = nullptr, *Text2 = nullptr, *Text3 = nullptr;
    QLineEdit *Rw = nullptr, *C = nullptr, *Ctr = nullptr;
    ui::ControlArray<QLineEdit> Text1;       // 0..20
    ui::ControlArray<QLabel> Label32;        // row captions "Frequenza [Hz]"
    std::array<QLabel*, 3> EtichetteBande{}; // row captions of the band values: "Ri [dB]", "Ln [dB]"...
    ui::ControlArray<QLabel> Label10;        // 2 axis caption, 3 max, 4 min
    QLabel* Image1 = nullptr;
    ui::Canvas* Picture1 = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* Annulla = nullptr;
    void nominaControlli();

    void InitMess();
    void CaricaElencoStrutture();
    void CaricaElencoStrati();
    void CaricaStrutturaBase();
    void CaricaStratoAddizionale();
    void mostraVista(const VistaStruttura& v);
    void SalvaStruttura();
    void Form_Unload();
    QString testo(int riga, const char* predefinito) const;
    // The chosen record's name; the "no layer" entry gives the stored marker kSenza.
    [[nodiscard]] QString nomeScelto() const;
    void erroreDatabase(const QString& testo);

    DocumentoPirn w_;
    void disponi();
    TipoStruttura tipo_ = TipoStruttura::Rw;
    int e_ = 0, h_ = 0; // extra width and height of the layout, twips
    SelezioneDatabase selezione_;
    bool scaricato_ = false;
};

} // namespace pirn::window
