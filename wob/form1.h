#pragma once
// Main window of the index calculator: measured spectra per position, background
// noise, geometry, the index type and the last result.

#include "common/export_services.h"
#include "common/messaggi.h"
#include "platform/ui/controlarray.h"
#include "platform/ui/controlli.h"
#include "wob/module1.h"

#include <QMainWindow>

#include <memory>

class QAction;
class QCheckBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QVBoxLayout;

namespace ui {
class ToolbarButtons;
}

namespace wob {

struct Ingressi;

class Form2;
class TestiBande;

class Form1 : public QMainWindow {
public:
    explicit Form1(QWidget* parent = nullptr);
    // The same on other export services than the desktop's (a caller answering in place of the user).
    explicit Form1(std::unique_ptr<ZumaroCommonModule::ExportServices> servizi, QWidget* parent = nullptr);
    ~Form1() override;

    Module1& stato() { return m_; }
    const Module1& stato() const { return m_; }

    void Toolbar1_ButtonClick(int posizione);
    void NuovoCalcolo();
    void MediaPosizioni();
    void CalcolaComando();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    Form2* form2() const { return form2_.get(); }
    // The toolbar's button at `posizione` (1 airborne ... 8 Excel).
    [[nodiscard]] QAction* pulsante(int posizione) const;

    // A control by its control name ("Text1(3)"), as `kControlliForm1` lists them.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }

protected:
    // Closing the main window ends the program: the graph window goes with it.
    void closeEvent(QCloseEvent* e) override;

private:
    std::unique_ptr<ui::ToolbarButtons> Toolbar1;
    QGroupBox *Frame1 = nullptr, *Frame2 = nullptr, *Frame3 = nullptr, *Frame4 = nullptr, *Frame5 = nullptr;
    ui::ControlArray<QLineEdit> Text1, Text3, Text5, TextRumoreFondo;
    // The frequencies of the receiving (0), source (1) and reverberation (2) columns.
    ui::ControlArray<TestiBande> Label3;
    TestiBande* LabelWarning = nullptr; // the background's marks, band by band
    ui::ControlArray<QLabel> Label_TipoWarning, Image1;
    QLineEdit *Text2 = nullptr, *Text4 = nullptr, *Text6 = nullptr, *Text7 = nullptr, *Text8 = nullptr;
    QScrollBar *HScroll1 = nullptr, *HScroll2 = nullptr, *HScroll3 = nullptr;
    QPushButton *Command3 = nullptr, *Command4 = nullptr, *Command5 = nullptr;
    QCheckBox* CheckRumoreFondo = nullptr;
    QLabel* LabelRumoreFondo = nullptr; // the box's caption, which wraps
    QLabel *Label1 = nullptr, *Label2 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr,
           *Label7 = nullptr, *Label8 = nullptr, *Label9 = nullptr, *Label10 = nullptr, *Label11 = nullptr,
           *Label12 = nullptr;
    QWidget *Line100 = nullptr, *Line101 = nullptr;

    // Ctrl+V in the band box `banda` of a family: distributes the clipboard text.
    void Incolla(ui::ControlArray<QLineEdit>& famiglia, int banda);
    // The first box whose value the calculation refuses, by its caption; empty when none is.
    QString casellaMancante(const Ingressi& in, QLineEdit*& casella) const;
    struct Famiglia {
        ui::ControlArray<QLineEdit>* caselle;
        QLineEdit* posizione;
        QScrollBar* barra;
        Tabella* tabella;
    };
    // The window's controls, built in the order they are laid out.
    void costruisci();
    void costruisciToolbar();
    // The toolbar's pictures, read while the controls were made, put on its buttons.
    void mostraIconeBarra();
    // One band column of `frame`: headers, one box per band, the position row and the mean button;
    // its frequencies are `Label3(colonna)`.
    QGridLayout* costruisciColonna(QGroupBox* frame, int colonna, ui::ControlArray<QLineEdit>& caselle,
                                   QLabel*& frequenza, QLabel*& valori, const QString& intestazione,
                                   QLineEdit*& posizione, QScrollBar*& barra, QPushButton*& media);
    // The source, receiving (with background noise) and reverberation columns.
    void costruisciColonneBande(QWidget* centro, QGridLayout* griglia);
    QGroupBox* costruisciDatiGeometrici(QWidget* centro);
    // The index symbol, its value and the standard it follows.
    QGroupBox* costruisciIndice(QWidget* centro);
    // The symbol of index type `tipo` (0 airborne, 1 impact, 2 facade) in place of the others.
    void mostraSimbolo(int tipo);
    // The two footnotes of the background-noise marks.
    void costruisciLegende(QWidget* centro, QVBoxLayout* destra);
    void avvio();
    void ImpostaTesti();
    void collega();
    Famiglia& famiglia(const ui::ControlArray<QLineEdit>* caselle);
    void cambioBanda(Famiglia& f, int banda);
    void cambioGeometria(QLineEdit* casella, float& valore);
    // Each box of the shown position checked against its rule; the first refused is named. False then.
    bool controllaColonna(const Famiglia& f);
    // Names (from the captions) and ranges of every numeric box.
    void regoleCaselle();
    void navigazione(Famiglia& f);
    void mostraPosizione(Famiglia& f, int posizione);
    void apriMedia(const QString& tipo);
    void mostraRisultati();
    // An input changed after a run: the result, its marks and its exports go.
    void risultatoSuperato();

    Module1 m_;
    std::unique_ptr<ZumaroCommonModule::ExportServices> servizi_ =
        std::make_unique<ZumaroCommonModule::DesktopExportServices>();
    std::array<Famiglia, 3> famiglie_{};
    std::unique_ptr<Form2> form2_;
    // Read while the controls are made; avvio takes it.
    ZumaroCommonModule::MessaggiInAnticipo messaggiInAnticipo_;
};

} // namespace wob
