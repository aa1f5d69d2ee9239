#pragma once
// The main window of Qex: a multi-document frame holding one calculation
// window per open calculation, with the project files, the import of building
// results and the noise-source library.
#include "platform/dao/messages.h"
#include "qex/sorgenti/archiviosorgenti.h"
#include "qex/sorgenti/classsorgente.h"
#include "qex/window/calcolo_host.h"
#include "qex/window/mdi_services.h"
#include "qex/window/source_library_host.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <memory>

class QAction;
class QDialog;
class QTreeWidget;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
namespace ui {
class ToolbarButtons;
}

namespace qex::window {

class FormCalcolo;

class MDIFormMain : public QMainWindow, public SourceLibraryHost, public CalcoloHost {
public:
    // When the library of noise sources is read: at once, or once the window is painted
    // (the program's start: its first window does not show the library).
    enum class Sorgenti { Subito, DopoLaPittura };
    // On the desktop's services unless others are given (a caller answering in place of the user).
    explicit MDIFormMain(std::unique_ptr<MdiServices> services = nullptr, QWidget* parent = nullptr,
                         Sorgenti sorgenti = Sorgenti::Subito);
    ~MDIFormMain() override;

    // Text n of the message table ("" when the table or the row is missing).
    [[nodiscard]] QString Messaggi(int n) const override { return messaggi_(n); }
    [[nodiscard]] runtime::NumberLanguage LinguaNumeri() const override {
        return runtime::numberLanguageOf(messaggi_.language().toStdString());
    }

    // Calculation windows.
    void ApriSceltaCalcolo();
    FormCalcolo* ApriNuovoCalcolo(int TipoCalcolo, bool PotenzaSorgente);
    void ApriInfoProgetto();
    void Set_InfoProgetto(int Index, const QString& val);
    [[nodiscard]] FormCalcolo* FinestraAttiva() const;
    [[nodiscard]] QList<FormCalcolo*> Finestre() const;
    void EseguiCalcolo();
    void DisabilitaCalcoli();
    // The Word commands follow the active window's valid result.
    void Esportazione(bool attiva) override;
    // The Word report of the active calculation window (esportaword.cpp).
    void EsportaWordFormCorrente();

    // Project files.
    bool SalvaProgettoCorrente();
    bool ScriviProgetto(const QString& path);
    void ApriFileProgetto();
    FormCalcolo* ApriProgetto(const QString& FName);
    void MDIForm_OLEDragDrop(const QStringList& files);
    // The arguments of the command line, joined by tabs.
    void LeggiRigaComando(const QString& riga);
    // The start on Sorgenti::DopoLaPittura: once the window is painted, the library
    // of noise sources, then the project the command line `riga` names.
    void AvviaDopoLaPittura(const QString& riga);

    // Import of building results.
    void ApriFileRisultati();
    void ApriRisultati(const QString& FName);

    void mnuFileEsci_Click();

    // Noise-source library (mdiformmain_sorgenti.cpp).
    void ApriDatabaseSorgenti();
    void CaricaDatabaseSorgenti();
    void CompilaListaCompletaSorgenti(QTreeWidget* ListaSorgentiP) const;
    void CompilaListaSorgenti(QTreeWidget* ListaSorgentiP, bool SorgentiInterne) const;
    void InsertSorgenteSelezionata(const QString& key, const ClassSorgente& ClassSorgenteP) override;
    void DeleteSorgenteSelezionata(const QString& key) override;
    [[nodiscard]] const ClassSorgente* GetSorgenteSelezionata(const QString& key) const override;
    ArchivioSorgenti& Archivio() override { return DatabaseSorgenti; }
    void ScriviSorgenteNelCalcolo(const ClassSorgente& s) override;
    void ApriGestioneSorgenti();
    void ApriSceltaSorgente();
    // Shows a modal window through the services.
    int Modale(QDialog& finestra) override;
    [[nodiscard]] QWidget* Finestra() override { return this; }
    [[nodiscard]] MdiServices& Servizi() override { return *services_; }
    ArchivioSorgenti DatabaseSorgenti;

    int Input_Tipocalcolo = 255;
    bool Input_PotenzaSorgente = false;
    bool DatabaseSorgentiPresente = false;
    bool B_CambiaInfoProgetto = false;
    ClassSorgentiLista ListaSorgenti;

    QMdiArea* Area;
    QMenu* mnuFile;
    QAction *mnuFileNuovo, *mnuFileApri, *mnuFleSalva, *mnuFileInfoProgetto, *mnuFileWord,
        *mnuFileImportaRisultato, *mnuFileEsci;
    QMenu* mnuHelp;
    QAction *mnuHelpTutorial, *mnuHelpAbout;
    std::unique_ptr<ui::ToolbarButtons> ToolbarMain;

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Sorgenti sorgenti_;
    bool sorgentiInAttesa_ = false; // the library waits for the first paint
    void DentroArea(QMdiSubWindow* sub) const;
    std::unique_ptr<MdiServices> services_;
    void MDIForm_Load();
    void InitMess();
    void ToolbarMain_ButtonClick(int index);
    void AggiornaComandi();
    bool ChiudiFinestra(FormCalcolo* finestra);

    dao::MessageTable messaggi_;
    std::array<QString, 4> TestiInfoProgetto;
    FormCalcolo* FormNuovoCalcolo = nullptr;
    int ContatoreProgetti = 1;
    bool uscita_ = false;
};

} // namespace qex::window
