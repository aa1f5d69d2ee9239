#pragma once
// Form1: the main window of Ondaret. Tree of databases, record list with
// keyword filter, record view (picture, description, index line, bands and
// curve) and the record commands (new, modify, delete).

#include "common/messaggi.h"
#include "ondaret/window/editor_host.h"
#include "ondaret/window/form1_services.h"
#include "ondaret/window/stato.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/controlli.h"

#include <QPixmap>
#include <QWidget>

#include <functional>
#include <memory>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QToolBar;
class QTreeWidget;
class QTreeWidgetItem;

namespace ui {
class Canvas;
class ToolbarButtons;
} // namespace ui

namespace ondaret::window {

class Form2;
class Form4;

// The record editor sees it only through EditorHost.
class Form1 : public QWidget, private EditorHost {
public:
    // On the desktop's services unless others are given (a caller answering in place of the user).
    explicit Form1(std::unique_ptr<Form1Services> services = nullptr);
    ~Form1() override;

    StatoOndaret st;
    std::unique_ptr<ui::ToolbarButtons> pulsanti; // buttons 1 new, 2 modify, 3 delete

    void Form_Load();
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void CaricaElenco();
    void Combo1_Click();
    void List1_Click();
    void List1_DblClick();
    void DisegnaSpettro();
    void Toolbar1_ButtonClick(int index);
    void Cancella_Materiale();
    void CommandInfoAgg_Click();
    void Image1_DblClick();
    void ResetValoriForm1();
    void ResetValoriForm2();
    void ResetDimensioni(bool orizzontale);
    // Current layout shifts in twips, for tests.
    [[nodiscard]] int spostamentoA() const { return a_; }
    [[nodiscard]] int spostamentoB() const { return b_; }
    [[nodiscard]] int spostamentoC() const { return c_; }

    // The information window, made at its first opening or reading; the keyword filter unloads it.
    Form2& form2();
    [[nodiscard]] bool form2Caricato() const { return form2_ != nullptr; }
    // The enlarged picture, once shown.
    [[nodiscard]] Form4* form4() const { return form4_.get(); }
    // The picture Image1 shows.
    [[nodiscard]] const QPixmap& immagine() const { return immagine_; }
    // Path of the shown picture ("" when none).
    [[nodiscard]] const QString& percorsoImmagine() const { return percorsoImmagine_; }

    // The selected database file.
    [[nodiscard]] QString fileSelezionato() const;
    // Text of List1: the selected record's name, "" when none is selected.
    [[nodiscard]] QString testoLista() const;
    // What the record editor sees of this window.
    [[nodiscard]] EditorHost& ospiteEditor() { return *this; }

    // A control by its control name ("Text1(3)"), as `kControlliForm1` lists them.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::unique_ptr<Form1Services> services_;
    // Read while the controls are made; Form_Load takes it.
    ZumaroCommonModule::MessaggiInAnticipo messaggiInAnticipo_;
    static std::expected<dao::MessageTable, dao::MessageError> leggiMessaggi(const QString& percorso,
                                                                             const QString& lingua);

    QToolBar* Toolbar1 = nullptr;
    QTreeWidget* TreeView1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* Combo1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Image1 = nullptr;
    QPushButton* CommandInfoAgg = nullptr;
    QLabel* Label2 = nullptr;
    QPlainTextEdit* Text2 = nullptr;
    QLabel* Label3 = nullptr;
    QGroupBox* Frame1 = nullptr;
    ui::ControlArray<QLabel> Label36;  // 0 .. 20 band captions
    ui::ControlArray<QLineEdit> Text1; // 0 .. 20 band values
    ui::ControlArray<QLabel> Label32;  // 3 .. 5
    ui::ControlArray<QLabel> Label33;  // 3 .. 5
    ui::Canvas* Picture1 = nullptr;
    ui::ControlArray<QLabel> Label4; // 0 .. 5
    QLabel* Label6 = nullptr;
    ui::ControlArray<QFrame> Line1;  // 0, 2, 3, 4, 5
    QPushButton* Command1 = nullptr; // hidden: new record
    QPushButton* Command2 = nullptr; // hidden: modify

    QWidget* finestraEditor() override { return this; }
    [[nodiscard]] const StatoOndaret& statoEditor() const override { return st; }
    [[nodiscard]] QStringList paroleChiave() const override;
    [[nodiscard]] QString nomeRecord() const override { return testoLista(); }
    [[nodiscard]] QString descrizioneRecord() const override;
    [[nodiscard]] QString valoreBanda(int i) const override;
    [[nodiscard]] const SchedaInformazioni& informazioni() const override { return informazioni_; }
    void recordSalvato() override { CaricaElenco(); }

    void costruisci();
    void InitMess();
    void Form_Resize();
    void posiziona();
    void aggiungiRadice(int ordine, const QString& chiave, const QString& testo);
    void mostraSegnaposto();
    // No record: no picture, an empty curve box and its "min" and "max".
    void svuotaGrafico();
    void caricaImmagine(const QString& percorso);
    void apriEditor(const QString& tag);
    void mostraErrore(const QString& testo);
    // Modify and delete act on the selected record: without one they are off.
    void aggiornaComandiSelezione();
    bool modificabile_ = false; // the collection shown takes modify and delete

    // The shown record's information, and the window that shows it once made.
    SchedaInformazioni informazioni_;
    std::unique_ptr<Form2> form2_;
    void mostraInformazioni();
    // Reads record `nome` into the record view, the state and the information.
    void leggiRecord(const QString& nome);
    std::unique_ptr<Form4> form4_;
    QPixmap immagine_;
    QString percorsoImmagine_;
    QPixmap PictureToolbar;
    int a_ = 0, b_ = 0, c_ = 0; // layout shifts in twips (horizontal a, c; vertical b)
};

} // namespace ondaret::window
