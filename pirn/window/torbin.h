#pragma once
// TORBIN, the main window of Pirn: start-up, texts, the command dispatcher,
// the element grid bound to the working database, the result panel and the
// path list. It holds the calculation state that the other windows share.
// Member functions live in torbin_<subsystem>.cpp.

#include "common/messaggi.h"
#include "pirn/engine/calcolo_percorso.h"
#include "pirn/engine/scena3d.h"
#include "pirn/engine/stato_calcolo.h"
#include "pirn/window/documento_pirn.h"
#include "pirn/window/torbin_services.h"
#include "platform/dao/messages.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controlli.h"
#include "platform/ui/toolbar.h"

#include <QMainWindow>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class QAction;
class QCheckBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPrinter;
class QTableWidget;
class QTreeWidget;

namespace ui {
class Canvas;
}
namespace pirn::print {
class AnteprimaHost;
class Form4;
struct DatiRelazione;
} // namespace pirn::print

namespace pirn {
class Picture3d;
}
namespace pirn::esportazioni {
struct DatiEsportazione;
}

namespace pirn::window {

// In place of the 3D picture when the sizes cannot be drawn.

class Form3;
class Form11;

// Toolbar button indices: part of the window's interface (menus call the
// toolbar handler with them, the project reader switches modes with them).
enum PulsanteToolbar : int {
    BtnNuovo = 1,
    BtnApri = 2,
    BtnSalvaProgetto = 3,
    BtnExcel = 4,
    BtnWord = 5,
    BtnAnteprima = 7,
    BtnStampa = 8,
    BtnAmbienti = 10,
    BtnCalpestio = 11,
    BtnFacciata = 12,
    BtnIndiceUnico = 14,
    BtnFrequenza = 15,
    BtnModifica = 17,
    BtnFormaFacciata = 18,
    BtnOndaret = 20,
    BtnEsegui = 22,
    BtnRisultati = 23,
};

class TORBIN : public QMainWindow {
public:
    explicit TORBIN(QWidget* parent = nullptr);
    // The same on other services than the desktop's (a caller answering in place of the user).
    explicit TORBIN(std::unique_ptr<TorbinServices> services, QWidget* parent = nullptr);
    ~TORBIN() override;

    // The start-up of the program (runs once).
    void Form_Load();
    // The same as the program starts: the empty grid and the drawing of the new
    // calculation wait until the window is painted, then it is the one Form_Load makes.
    void Form_LoadDopoLaPittura();

    // The calculation state the windows of Pirn share: read here; the dialogs and pickers
    // change it through its own functions, given it by documento().
    [[nodiscard]] const engine::StatoCalcolo& stato() const { return st; }
    dao::MessageTable Messaggi;
    bool messaggiCaricati = false;
    QString percorsoRisultati; // working database bound to the grid

    // What the pickers and dialogs are given of the window: the state and the
    // few things they tell it.
    DocumentoPirn documento();

    // A control by its control name ("Text5", "Label3(2)"), as the window names its widgets;
    // nullptr when there is none. The dialogs it opens reuse such names: their controls sit
    // in another window and are not this one's.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        return ui::controlloDi<T>(*this, nome);
    }
    // A menu entry or a menu by its control name ("Eseg_calcolo", "File"); a name the window
    // has not is a programming fault.
    [[nodiscard]] QAction* comando(const QString& nome) const { return menu.at(nome); }
    [[nodiscard]] QMenu* titoloMenu(const QString& nome) const { return menuTitoli.at(nome); }
    // The toolbar's button `indice` (PulsanteToolbar).
    [[nodiscard]] QAction* pulsante(int indice) const;

    // Commands (dispatcher).
    void Toolbar1_ButtonClick(int indice);
    void Nuovo_Click();
    void Esci_TORBIN_Click();
    void CalcoloAereo(bool ScegliOrientamento);
    void CalcoloCalpestio();
    void CalcoloFacciata();
    void Calcolo_Indiceunico();
    void Calcolo_Freq();
    void Eseg_calcolo_Click();
    void Forma_della_facciata_Click();
    [[nodiscard]] engine::Metodo metodo() const;

    // Working table and grid.
    void NuovoCalcolo();
    void AggiornaGriglia(); // refresh of Data1 and the header texts
    void CancellaElemento();
    void Grid1_DblClick();

    // Geometry: the arrangement drawing with the element of a grid cell
    // highlighted (0, 0: none), and the dimension dialogs.
    void Disegno(int Colonna, int Riga);
    void ModificaDimensioni();
    Colori3d colori3d = ColoriPredefiniti3d(); // what the 3D scene is built with
    // The 3D view (torbin_vista3d.cpp): a new, empty view; one frame of it.
    void Init3d();
    void RenderSceneSub();

    // Results.
    void AzzeraRisultati();
    void MostraListaPercorsi();

    // The unsaved-work question; true when the command may go on.
    bool ChiediSalvataggio();

    // Results, requirement check, project and exchange files (torbin_progetto.cpp).
    void DisegnaGrafico();
    void VerificaRequisiti();
    void Info_Progetto_Click();
    void Visualizza_risultati_Click();
    void ApriProgetto();
    bool SalvaProgettoConNome(const QString& path); // true when the file was written
    bool CaricaProgetto(const QString& path);
    void EsportaCalcolo();
    QPointer<Form3> form3;

    // Printed reports and their preview (torbin_stampa.cpp).
    void AnteprimaStampa();
    void StampaRelazione();
    QPointer<print::Form4> form4;
    std::shared_ptr<QPrinter> stampante; // the printer chosen last
    void ridisegnaAnteprima();           // the page the preview's scroller shows

    // What the Word and Excel exports read of the window, taken when one
    // starts: the state, the method, the captions and pictures, and the
    // requirement of the category in force with the verdict worked out again.
    [[nodiscard]] esportazioni::DatiEsportazione datiEsportazione() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    engine::StatoCalcolo st;
    // The method chosen in the "Calcolo" menu, and whether a verdict is on screen: what the
    // calculation, the reports and the files read, never the menu's or the label's state.
    engine::Metodo metodo_ = engine::Metodo::IndiceUnico;
    bool verdettoMostrato_ = false;

    // Controls, each named on its widget (ui::nomina).
    struct PannelloViste {
        QLabel* Label7 = nullptr; // plan view title
        QLabel* Label8 = nullptr; // side view title
        QLabel* Label6 = nullptr; // 3D view title
        ui::Canvas* Disegno1 = nullptr;
        ui::Canvas* Disegno2 = nullptr;
        ::pirn::Picture3d* Picture3d = nullptr; // the 3D view
        QCheckBox* CheckGriglia = nullptr;
    };

    struct PannelloFacciata {
        QFrame* Frame1 = nullptr;
        QLabel* Label9 = nullptr;
        std::array<QLabel*, 5> Label3{};
        QLineEdit* Text1 = nullptr; // width
        QLineEdit* Text2 = nullptr; // height
        QLineEdit* Text4 = nullptr; // depth
        QLineEdit* Text5 = nullptr; // volume
        QLabel* Image2 = nullptr;   // facade shape picture
    };

    struct PannelloRisultato {
        QFrame* Frame2 = nullptr;
        QLabel* LabelRisultato = nullptr;
        QLabel* Label2 = nullptr; // result title
        QLabel* ImageRisultato = nullptr;
        QLabel* Label1 = nullptr; // value
        QLabel* Label4 = nullptr; // standard of the mode
        QLabel* LabelVerifica = nullptr;
        QLabel* Labelvalric = nullptr;
        QLabel* LabelValoreRichiestoNorma = nullptr;
        QLabel* LabelCategoria = nullptr;
        QLabel* LabelVerificato = nullptr;
        QTreeWidget* ListView1 = nullptr;
        QFrame* Frame3 = nullptr; // graph frame
        ui::Canvas* Picture1 = nullptr;
        QLabel* Label11 = nullptr;
        std::array<QLabel*, 5> Label10{}; // 3 max, 4 min
    };

    PannelloViste viste;
    // Built when first needed (pannelloFacciata): it shows in the facade mode only.
    mutable PannelloFacciata facciata;
    QString formaFacciata_; // the facade shape's picture, shown once the panel is built
    PannelloRisultato risultato;
    QTableWidget* Grid1 = nullptr;
    std::unique_ptr<ui::ToolbarButtons> toolbar;
    std::map<QString, QAction*> menu; // menu entries by control name
    std::map<QString, QMenu*> menuTitoli;
    void nominaControlli();

    // What the printed report reads of the window (torbin_stampa.cpp).
    [[nodiscard]] print::DatiRelazione datiRelazione() const;
    // Form_Load; false when the message table stops it. `grigliaDopo`: without the grid and drawing.
    bool avvio(bool grigliaDopo);
    // The window's message table, read on a second thread from the window's making
    // (torbin_startup.cpp); what Form_Load takes unless the file or language has changed since.
    ZumaroCommonModule::MessaggiInAnticipo messaggiInAnticipo_;
    static std::expected<dao::MessageTable, dao::MessageError> leggiMessaggi(const QString& percorso,
                                                                             const QString& lingua);
    // The two halves of NuovoCalcolo after the state: the emptied working table in
    // the grid; the texts, sizes and commands of the window. The second with the state alone.
    void nuovoCalcoloSenzaGriglia();
    void nuovaGriglia(engine::Modo modo);
    // The grid's columns for `modo` fitted to `pixel`, no head cut.
    void adattaColonne(engine::Modo modo, int pixel);
    void nuovoCalcoloFinestra(engine::Modo modo);

    void creaControlli();
    void collegaGeometria();
    void collegaVista3d();
    void aggiornaCaselleFacciata();
    // The facade panel, built on the first call; its texts and shape as the window's.
    PannelloFacciata& pannelloFacciata() const;
    void costruisciFacciata();
    void testiFacciata();
    void mostraFormaFacciata(const QString& immagine);
    void creaMenu();
    // The toolbar's buttons; their pictures, read on a second thread, shown by mostraIconeToolbar.
    void creaToolbar();
    void mostraIconeToolbar();
    std::vector<std::pair<int, QString>> iconeToolbar_; // button, picture
    // The toolbar's and the menu bar's backgrounds, read with the toolbar's pictures.
    static QPixmap sfondoToolbar();
    static QPixmap sfondoMenu();
    void collegaComandi();
    void InitMess();
    void applicaModo(engine::Modo modo);
    // The building category of the state, its caption and the requirement it sets in the current mode.
    void mostraCategoria();
    void mostraEsito(const engine::EsitoCalcolo& esito);
    void avviaOndaret();
    void apriManuale();
    void abilitaEsportazioni(bool abilita);
    // The save command: true when the project was saved.
    bool salvaProgetto();
    // The arrangement of the rooms, asked: 1 one above the other, else 0.
    std::uint8_t scegliDisposizione();
    // The window picker for facade opening n; true when a window was stored.
    bool mostraInfissi(int n);
    // The 3D scene built anew from the state, as the facade or the rooms.
    void ricostruisciScena3d(bool facciata);
    std::unique_ptr<TorbinServices> services_ = std::make_unique<DesktopTorbinServices>();
    class Ospite;
    class OspiteAnteprima;
    std::unique_ptr<print::AnteprimaHost> ospiteAnteprima_; // what the preview asks of this window
    std::unique_ptr<WindowHost> ospite_;                    // what the secondary windows ask of this one
    bool uscitaConfermata_ = false;
};

} // namespace pirn::window
