#pragma once
// Form1: the main window of Vorn. One class; its member functions live in one
// source file per subsystem (layout, texts, start-up, layer rows, cavity).

#include "common/messaggi.h"
#include "platform/ui/legacycombo.h"
#include "vorn/documento/verifica.h"
#include "vorn/rules/catalogue.h"
#include "vorn/rules/stored_results.h"
#include "vorn/scheda/scheda.h"
#include "vorn/teorico/archivio.h"
#include "vorn/window/comuni/finestra_principale.h"
#include "vorn/window/comuni/form1_drawing_paint.h"
#include "vorn/window/comuni/form1_state.h"
#include "vorn/window/comuni/rules_names.h"
#include "vorn/window/finestra/form1_services.h"
#include "vorn/window/pannelli/pannello_componenti.h"
#include "vorn/window/pannelli/pannello_disegno.h"
#include "vorn/window/pannelli/pannello_geometria.h"
#include "vorn/window/pannelli/pannello_risultati.h"

#include "vorn/models/frame.h"

#include "platform/ui/canvas.h"
#include "platform/ui/toolbar.h"
#include "vorn/window/comuni/result_chart.h"
#include "vorn/window/pannelli/pannello_intercapedine.h"
#include "vorn/window/pannelli/pannello_sea.h"
#include "vorn/window/pannelli/pannello_strati.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolBar>

class QCloseEvent;
class QFrame;
class QMimeData;

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace vorn::word {
struct DatiParte1;
} // namespace vorn::word

namespace vorn::window {

class FormSceltaMateriali;
class FormLoaderIniziale;
class Form2;
class FormTabellaRisultati;
class Form7;
class Form8;
class Form9;

class Form1 : public QMainWindow, public FinestraPrincipale {
public:
    // Builds the window with its design-time texts; `Form_Load` does the rest.
    explicit Form1(QWidget* parent = nullptr);
    // The same on other services than the desktop's (a caller answering in place of the user).
    explicit Form1(std::unique_ptr<Form1Services> services, QWidget* parent = nullptr);
    ~Form1() override;

    // Start-up: tables, message table, texts, material database, tree, loader.
    void Form_Load();
    // The same start without the loader: the material database and the stored
    // elements are read into the lists once the window is painted on the screen.
    void Form_LoadDopoLaPittura();
    // Excel export of the accepted result (file menu, toolbar button 9).
    void esporta();
    // Texts of the configured language on every control.
    void InitMess();
    // Start-up load of the material database (run by the loader).
    void CaricaDatabase();
    // Totals of thickness and surface mass, then the result invalidation.
    // Virtual, so that a window built on this one can follow each recount.
    virtual void calcolo_spessore();
    // Result invalidation: 1 input modified, 0 new project.
    void Nuovo_modifica(int index);
    // Names and ranges of the numeric boxes of the pages made (form1_inputs).
    void regoleCaselle();
    // Every field the calculation reads holds a number it takes (the document's check); the
    // first that does not is named in a message by its box, its page shown, the focus on it.
    // False then, and nothing is computed.
    bool caselleValide();
    // The box of a field of the check, its page made.
    QLineEdit* casellaDelCampo(const documento::Campo& c);
    // Cross-section of the element in its panel, from the layers and the total thickness.
    void DisegnaStruttura();
    // The element's classification by its structure kind and model key.
    [[nodiscard]] disegno::Forma formaElemento() const;

    // A control by its control name ("Text5", "Combo3(2)"), as `kControlliForm1` lists them;
    // nullptr while its page is not built. The dialogs this window owns reuse such names: their
    // controls sit in another window and are not this one's.
    template <class T> [[nodiscard]] T* controllo(const QString& nome) const {
        costruisciPagineDifferite();
        for (T* w : findChildren<T*>(nome))
            if (w->window() == this)
                return w;
        return nullptr;
    }

    Form1State st;
    // The base element and the components, shown by the controls of "Parete base" and "Componenti".
    DocumentoElemento documentoElemento;

    // ---- what the other windows ask of this one ----
    QWidget* finestra() override { return this; }
    Form1State& stato() override { return st; }
    DocumentoElemento& documento() override { return documentoElemento; }
    void inputModificato(int index) override { Nuovo_modifica(index); }
    void ricalcolaTotali() override { calcolo_spessore(); }
    void mostraSceltaComponente(int k, const rules::ComponentPick& cp) override;
    int elementiMemorizzatiInElenco() const override;
    // The layer rows and material lists (form1_materials), the comparison chart (form1_browsers).
    std::optional<QString> materialeNellaRiga(const QString& slot, int r) const override;
    bool copiaNellaRiga(const QString& slot, int r, const DbRecord& record, const QString& spessore) override;
    void materialiCambiati(materiali::Famiglia famiglia, const QString& vecchio,
                           const std::optional<QString>& nuovo) override;
    void chiudiFinestraMateriali() override { unloadForm2(); }
    bool curvaConfrontoInLegenda(bool laboratorio) const override;
    bool autoscala() const override { return risultati_->autoscala(); }
    void disegnaGraficoConfronto(const grafico::DatiGrafico& d) override;

    // ---- menus and toolbar ----
    std::map<QString, QAction*> menu; // by the menu command's name
    // The toolbar's buttons, 1-based; separators too.
    [[nodiscard]] const ui::ToolbarButtons& barra() const { return Toolbar1; }
    QPixmap PictureToolbar; // picture of the toolbar brush

    // ---- outside the tab control ----
    // "Caratteristiche parete", "Teoria applicata" and the connection frame.
    [[nodiscard]] PannelloGeometria& pannelloGeometria() { return *pannelloGeometria_; }
    [[nodiscard]] const PannelloGeometria& pannelloGeometria() const { return *pannelloGeometria_; }
    // "Schema struttura": the cross-section as last drawn.
    [[nodiscard]] const PannelloDisegno& pannelloDisegno() const { return *pannelloDisegno_; }
    // The rating, the chart and the area caption, showing the document's results.
    [[nodiscard]] PannelloRisultati& pannelloRisultati() { return *risultati_; }
    [[nodiscard]] const PannelloRisultati& pannelloRisultati() const { return *risultati_; }

    // ---- the tab control (SSTab1) ----
    // Brings tab `indice` to the front, as a click on it does.
    void mostraScheda(int indice) { SSTab1->setCurrentIndex(indice); }
    [[nodiscard]] int schedaCorrente() const { return SSTab1->currentIndex(); }
    // "Parete 1", "Parete 2", "Tab 3": the layer rows of documento::kParete1, kParete2, kResilienti.
    [[nodiscard]] PannelloStrati& pannelloStrati(int gruppo) const;
    // "Intercapedine": the cavity's depth and fill, shown from the document.
    [[nodiscard]] PannelloIntercapedine& pannelloIntercapedine() const { return *intercapedine_; }
    // "Parete base" and "Componenti": the base element and the components, shown from the document.
    [[nodiscard]] PannelloComponenti& pannelloComponenti() { return *pannelloComponenti_; }
    [[nodiscard]] const PannelloComponenti& pannelloComponenti() const { return *pannelloComponenti_; }
    // The component tabs, built when first needed.
    void costruisciSchedeComponenti();
    [[nodiscard]] bool componentiCostruiti() const;
    // Air-tightness class (list index of ComboTenutaAria) of component k, 1..9.
    [[nodiscard]] int classeTenutaAria(int k) const;
    // "Parete 1 SEA", "Parete 2 SEA" (leaf 1 or 2) and "Intercapedine SEA".
    [[nodiscard]] PannelloSEA& pannelloSEA(int foglia) const;
    [[nodiscard]] PannelloIntercapedineSEA& pannelloIntercapedineSEA() const { return *intercapedineSEA_; }

    // The material list: made when first asked for (the first paint shows none).
    FormSceltaMateriali* formSceltaMateriali() const;
    // The material window: loaded (with DestinazioneMateriale as it stands) by the first call.
    Form2* form2();
    [[nodiscard]] Form2* form2IfLoaded() const;
    // Unloads the material window (it asks for it from its own handlers).
    void unloadForm2();
    void DB_base_Click();

    // ---- handlers: leaves and resilient layers ----
    void Combo1_Change();
    void Combo1_Click();
    void Combo5_Change();
    void Combo5_Click();
    void Combo12_Change();
    void Combo12_Click();
    void Combo3_Click(int index);
    void Combo4_Click(int index);
    void Combo11_Click(int index);
    void Combo2_Change(int index);
    void Combo2_Click(int index);
    void Combo6_Change(int index);
    void Combo6_Click(int index);
    void Combo13_Change(int index);
    void Combo13_Click(int index);
    void Text5_Change(int index);
    void Text6_Change(int index);
    void Text10_Change(int index);

    // ---- handlers: Frame3 ----
    void Text8_Change() {}
    void ComboTenutaAria_Click(int index);

    // ---- handlers: keyword filters, drag and drop, choosers ----
    void Combo7_Click(int index);
    void Combo19_Click();
    void Combo8_Click();
    // Material slots that take a drop from the material tree, by family root key.
    enum class DropTarget {
        Combo3,
        Combo4,
        Combo11,
        Combo9,
        ComboMatNormaleSEA1,
        ComboMatNormaleSEA2,
        ComboMatSmorzanteSEA1,
        ComboMatSmorzanteSEA2,
        ComboMatMassaIntercSEA,
        ComboMatSmorzIntercSEA,
        ComboMatFibraIntercSEA
    };
    // Drop on row `index` of a target: the tree's selected node, checked by family.
    void materialDragDrop(DropTarget target, int index, const QMimeData* mime);
    // Release of a key in a material row: V takes the row's text.
    void materialKeyUp(DropTarget target, int index, int keyCode);
    void Combo3_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::Combo3, index, mime);
    }
    void Combo3_KeyUp(int index, int keyCode) { materialKeyUp(DropTarget::Combo3, index, keyCode); }
    void Combo4_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::Combo4, index, mime);
    }
    void Combo4_KeyUp(int index, int keyCode) { materialKeyUp(DropTarget::Combo4, index, keyCode); }
    void Combo11_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::Combo11, index, mime);
    }
    void Combo11_KeyUp(int index, int keyCode) { materialKeyUp(DropTarget::Combo11, index, keyCode); }
    void Combo9_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::Combo9, index, mime);
    }
    void Combo9_KeyUp(int index, int keyCode) { materialKeyUp(DropTarget::Combo9, index, keyCode); }
    void ComboMatNormaleSEA1_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::ComboMatNormaleSEA1, index, mime);
    }
    void ComboMatNormaleSEA1_KeyUp(int index, int keyCode) {
        materialKeyUp(DropTarget::ComboMatNormaleSEA1, index, keyCode);
    }
    void ComboMatNormaleSEA2_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::ComboMatNormaleSEA2, index, mime);
    }
    void ComboMatNormaleSEA2_KeyUp(int index, int keyCode) {
        materialKeyUp(DropTarget::ComboMatNormaleSEA2, index, keyCode);
    }
    void ComboMatSmorzanteSEA1_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::ComboMatSmorzanteSEA1, index, mime);
    }
    void ComboMatSmorzanteSEA1_KeyUp(int index, int keyCode) {
        materialKeyUp(DropTarget::ComboMatSmorzanteSEA1, index, keyCode);
    }
    void ComboMatSmorzanteSEA2_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::ComboMatSmorzanteSEA2, index, mime);
    }
    void ComboMatSmorzanteSEA2_KeyUp(int index, int keyCode) {
        materialKeyUp(DropTarget::ComboMatSmorzanteSEA2, index, keyCode);
    }
    void ComboMatMassaIntercSEA_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::ComboMatMassaIntercSEA, index, mime);
    }
    void ComboMatMassaIntercSEA_KeyUp(int index, int keyCode) {
        materialKeyUp(DropTarget::ComboMatMassaIntercSEA, index, keyCode);
    }
    void ComboMatSmorzIntercSEA_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::ComboMatSmorzIntercSEA, index, mime);
    }
    void ComboMatSmorzIntercSEA_KeyUp(int index, int keyCode) {
        materialKeyUp(DropTarget::ComboMatSmorzIntercSEA, index, keyCode);
    }
    void ComboMatFibraIntercSEA_DragDrop(int index, const QMimeData* mime) {
        materialDragDrop(DropTarget::ComboMatFibraIntercSEA, index, mime);
    }
    void ComboMatFibraIntercSEA_KeyUp(int index, int keyCode) {
        materialKeyUp(DropTarget::ComboMatFibraIntercSEA, index, keyCode);
    }
    void Command1_Click(int index);
    void Command7_Click(int index);
    void Command13_Click(int index);
    void Command9_Click(int index);
    void CommandMatSmorzIntercSEA_Click(int index);
    void CommandMatSEA_Click(int foglia, int index);
    void CommandMatSmorzanteSEA_Click(int foglia, int index);
    void CommandMatMassaIntercSEA_Click(int index);
    void CommandMatFibraIntercSEA_Click(int index);

    // ---- handlers: composite wall and base element ----
    void Combo15_Change();
    void Combo15_Click();
    void Text7_Change();
    void Text23_Change(int index);
    void VerificaAreaComponenti();
    void Command12_Click(int index);
    void Check1_Click();
    void Check2_Click();
    // Number of components in Combo15 (0..9); nothing when the text is no whole number.
    [[nodiscard]] std::optional<int> numeroComponenti() const;
    QString ModoSceltaSperimentale;
    // Target of the window of measured records: 0 the opaque part, 1..9 a component.
    int ComponenteSperimentale = 0;

    // ---- stored elements: save, base element, components (form1_teorico) ----
    void Salva_Click();
    void Combo14_Click();
    void Combo14_clickEsterno() { Combo14_Click(); }
    // What a new lining or ceiling stands on: elements of the shipped starter set.
    inline static const QString kBaseParete = QStringLiteral("ZUMAROpro - Muratura in mattoni pieni 240 mm");
    inline static const QString kBaseSolaio =
        QStringLiteral("ZUMAROpro - Solaio in calcestruzzo 200 mm con massetto 50 mm");
    inline static const QString kLastraIniziale = QStringLiteral("Lastra in cartongesso 12,5 mm");
    QString lastraCaricata_; // the lining board's material after the start-up load
    // The base boxes emptied; a base not loaded and not in the database named as missing (true).
    void svuotaBase();
    bool baseMancante();
    void rivestimentoIniziale();
    void compostaIniziale();
    void Command3_Click();
    void Combo16_Click(int index);
    void Combo16_ClickEsterno(int index) { Combo16_Click(index); }
    void Command10_Click(int index);
    [[nodiscard]] teorico::Esito<QString> CompilaDescrizioneParete1() const;
    [[nodiscard]] teorico::Esito<QString> CompilaDescrizioneParete2() const;
    [[nodiscard]] teorico::Esito<QString> CompilaDescrizioneIntercapedine() const;
    [[nodiscard]] teorico::Esito<QString> CompilaDescrizionePareteSEA1() const;
    [[nodiscard]] teorico::Esito<QString> CompilaDescrizionePareteSEA2() const;
    [[nodiscard]] teorico::Esito<QString> CompilaDescrizioneIntercapedineSEA(bool AriaInTesta) const;
    [[nodiscard]] teorico::IngressoDescrizione ingressoDescrizione() const;
    // Target of a pick of stored elements: 0 the base element, 1..9 a component.
    struct DestinazioneElemento {
        int componente = 0;
    };
    // What the stored-results browser does on "Seleziona": the name goes to its
    // target, passed as a value (never read back from a caption).
    void consegnaElementoMemorizzato(DestinazioneElemento d, const QString& nome);
    // After a stored element was deleted elsewhere: its name leaves the lists.
    void elementoMemorizzatoEliminato(const QString& nome);
    // Opens the stored-results browser for a target.
    void apriRisultatiMemorizzati(DestinazioneElemento d);

    // ---- handlers: SEA leaves and cavity, what their panels hand over ----
    // A material picked in a row: its record, its thickness, the totals. One handler
    // for both leaves: `ComboMatNormaleSEA2_Click` is ComboMatNormaleSEA_Click(2, index).
    void ComboMatNormaleSEA_Click(int foglia, int index);
    void ComboMatSmorzanteSEA_Click(int foglia, int index);
    void ComboMatMassaIntercSEA_Click(int index);
    void ComboMatFibraIntercSEA_Click(int index);
    void ComboMatSmorzIntercSEA_Click(int index);
    // The cavity and the SEA pages as the document holds them.
    [[nodiscard]] const documento::DocumentoIntercapedini& intercapedini() const {
        return documentoElemento.intercapedini();
    }

    // ---- browsers of stored and measured elements and the comparison (form1_browsers.cpp) ----
    void Dati_Rw_Click();
    void Dati_Lnw_Click();
    void confronta_risultati_Click();
    // Shows the comparison window: modal from the toolbar, modeless from the menu.
    void mostraConfronto(bool modal);
    // Seleziona of Form7: the name into the base element or component k, then its loader.
    void prendiElementoSalvato(const rules::PickDestination& d, const QString& name) override;
    // A deleted airborne element leaves the lists of the base element and of the components.
    void rimuoviElementoSalvato(const QString& name) override;
    [[nodiscard]] Form7* form7() const;
    [[nodiscard]] Form8* form8() const;
    [[nodiscard]] Form9* form9() const;
    // ---- project file (form1_project*.cpp) ----
    void Apri_Progetto_Click();
    void Salva_Progetto_Click();
    [[nodiscard]] bool LeggiProgetto(const QString& path);
    [[nodiscard]] bool ScriviProgetto(const QString& path);
    [[nodiscard]] bool salvaPrimaDellUscita();
    QString fileProgetto; // the project's file once opened or saved; the exit saves there

    // ---- menus, tabs and exit (the toolbar's own commands come with the dispatcher) ----
    // Word report.
    void EsportaWord();
    void info_progetto_Click();
    void esci_Click();
    void DB_risultati_Click();
    void ges_database_Click();
    void mnuDatabaseVediMateriali_Click();
    void tutorial_Click();
    void Versione_Click();
    void Contatta_m_Click();
    void SSTab1_Click(int previousTab);
    // Whether the program may end: asks about unsaved changes (Yes saves).
    [[nodiscard]] bool Form_QueryUnload();
    // Unload of the main window: Cancel set when the program stays open.
    void Form_Unload(int& Cancel);

    // ---- element type, command dispatch and results ----
    // (form1_catalogue, form1_dispatch, form1_views, form1_models, form1_results, form1_invalidate)
    void Toolbar1_ButtonClick(int index);
    void esegui_calcolo_Click();
    void tab_risultati_Click();
    void dim_pareti_Click();
    void TIPO_PARETE_SINGOLA_Click(int index);
    void TIPO_PARETE_DOPPIA_Click(int index);
    void TIPO_PARETE_DOPPIA2_Click();
    void TIPO_PARETE_SEA_Click(int index);
    void TIPO_PARETE_DOPPIA_CARTONGESSO_Click(int index);
    void TIPO_DOPPIO_CARTONGESSO_SPERIM_Click(int index);
    void TIPO_PARETE_DOPPIA_LEGGERA_LLPI_Click(int index);
    void TIPO_SOLAIO_DOPPIO_Click();
    void mnuCalcoloControplaccaggiScelta_Click(int index);
    void mnuCalcoloControsoffittiScelta_Click(int index);
    void VETRATURE_Click(int index);
    void cal_facciata_Click();
    void cal_solaio_Click();
    void cal_solaio_new_Click(int index);
    void CalcolaPareteSingola();
    void CalcolaSolaioGalleggiante();
    void CalcolaPareteDoppia();
    void CalcolaPareteLeggeraDoppia();
    void CalcolaPareteSEA();
    void CalcolaPareteSEASingola();
    void CalcolaCalpestio();
    void CalcolaPareteComposta();
    // In bands, refuses a wall whose base or component lacks a band value, naming it; true then.
    bool rifiutaBandeMancanti(int componenti);
    void CalcolaControparete();
    void CompilaTabellaRisultati();
    void Check3_Click();
    [[nodiscard]] FormTabellaRisultati* Form4() const;
    // What every view shows of the last run: the window's result tables and every report fill from it.
    [[nodiscard]] scheda::Scheda schedaRisultati() const;
    // The window's numbers in the language of its messages, never the system's.
    [[nodiscard]] scheda::Formato formatoFinestra() const;
    // The rating labels from the result sheet: the rating, its terms where the run
    // gives them, the improvement where the element has one.
    void mostraEtichetteRisultato();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QTabWidget* SSTab1 = nullptr;
    ui::ToolbarButtons Toolbar1; // 1-based buttons; separators too
    void buildMenus();
    void buildToolbar();
    void buildOutside(QWidget* frame);
    std::array<PannelloStrati*, 3> strati_{};        // owned by their pages
    PannelloIntercapedine* intercapedine_ = nullptr; // owned by its page
    // A page whose controls `costruisci` makes when the page is first shown, or when a control is
    // asked for by name; it runs once.
    void costruisciAllaPrimaVista(QWidget* pagina, std::function<void()> costruisci);
    // The pages waiting for their first show, built now (a control asked for by name).
    void costruisciPagineDifferite() const;
    mutable std::vector<std::pair<QWidget*, std::shared_ptr<std::function<void()>>>> pagineDifferite_;
    // After the tabs are laid out: the page they leave in front, if the user sees it, is made.
    void costruisciPaginaInVista();
    void connectHandlers();
    // Initial values and handlers of the panels of the later inputs and the menus.
    void connectPanelHandlers();
    // Its steps, in order.
    void connectKeywordFilters();
    void connectMaterialRows();
    // What the SEA panels hand over to the window.
    void collegaSEA();
    void connectMenuHandlers();
    void connectBrowsers();
    // The handlers of the base element's and the components' controls.
    void collegaComponenti();
    // The frame that holds the tabs and the panels around them.
    QWidget* prnFrame1 = nullptr;
    std::unique_ptr<PannelloGeometria> pannelloGeometria_;
    std::unique_ptr<PannelloDisegno> pannelloDisegno_;
    // The drawing's scale when the total shows no figure: a lining's or ceiling's base of
    // unknown thickness is drawn with its stand-in, which no total shown counts, mm.
    std::optional<double> totaleDisegnato_;
    // The handlers of the connection frame.
    void collegaGeometria();
    std::unique_ptr<PannelloComponenti> pannelloComponenti_;
    std::unique_ptr<PannelloRisultati> risultati_;
    bool schedeInRiordino_ = false; // vistaStruttura is showing and hiding SSTab1's tabs
    void apriForm7(const rules::Form7Setup& setup);
    void apriForm9(const QString& modo, int component, const QString& banner, const QString& caption);
    std::array<PannelloSEA*, 2> sea_{};                    // owned by their pages
    PannelloIntercapedineSEA* intercapedineSEA_ = nullptr; // owned by its page
    void stratiSEAMostrati(int foglia, int n);
    void spessoreSEACambiato(int foglia, PannelloSEA::Fila fila, int index);
    void spessoreIntercSEACambiato(PannelloIntercapedineSEA::Fila fila, int index);
    void openMaterialChooser(const QString& slot, int family, ui::LegacyCombo* row, int index);

    // Row-count, material and thickness steps shared by the three leaf groups.
    void collegaStrati();
    void rowCountChange(PannelloStrati& g, int maximum);
    void rowCountClick(PannelloStrati& g);
    void leafMaterialClick(PannelloStrati& g, int index);
    void thicknessChange(PannelloStrati& g, int index);
    void countChangeEmptyToOne(PannelloStrati& g, int index);

    void fillSeaRowsFromStructural(const DbRecord& r, int i);
    // The start up to the material database's load; false when it stopped the start.
    bool preparaCatalogo();
    // The steps of CaricaDatabase: each family's lists, the stored elements, the state after the load.
    bool loadStructuralMaterials(const rules::services::DbTable& A1,
                                 const materiali::ModelloFamiglia& modello, const QString& path);
    void fillStructuralKeywords(const rules::services::DbTable& A1);
    void fillStructuralThicknesses(const rules::services::DbTable& A1);
    void loadFibrousMaterials(const rules::services::DbTable& A2, const materiali::ModelloFamiglia& modello);
    void loadResilientMaterials(const rules::services::DbTable& A3,
                                const materiali::ModelloFamiglia& modello);
    void loadStoredElements();
    void finishDatabaseLoad();
    // The loader's progress text and bar, when the loader shows.
    void showLoaderProgress(const QString& text);
    void stepLoader(int steps);

    void connectDispatch();
    void vistaStruttura(int button);
    void mostraDisegno(bool shown);
    void mostraFrame2(bool shown);
    void pubblicaAereo(const models::RisultatoElemento& r);
    void abilitaComandiRisultato(bool tabellaEConfronto);
    void erroreCalcolo(const QString& detail = {});
    bool chiediRelazione(int messaggio);
    bool sommaTotali();
    std::vector<disegno::Banda> bandeSezione(disegno::Forma forma);
    QString chiediFileWord();
    vorn::word::DatiParte1 datiParte1();
    void pulsanteStruttura(int button);
    void impostaTipo(const catalogo::RigaCatalogo& r);
    void etichetteTeoria(const catalogo::RigaCatalogo& r);
    void vistaDoppioCartongesso(const catalogo::RigaCatalogo& r);
    void vistaRivestimento(const catalogo::RigaCatalogo& r, int index, int messaggioCurva);
    void mostraRivestimento(int pulsanteStruttura);
    void abilitaCalcolo();
    void ripiegoIntercapedine();
    void didascalieSmorzanti(int foglia, int a, int b);
    // The list's texts and its three roots, once the message table is read.
    void radiciSceltaMateriali();
    // The toolbar's pictures, read while the controls were made, put on its buttons.
    void mostraImmaginiBarra();
    void riempiTipiIntercSEA(bool rivestimento);

    mutable std::unique_ptr<FormSceltaMateriali> sceltaMateriali_;
    // Read while the controls are made; preparaCatalogo takes it.
    ZumaroCommonModule::MessaggiInAnticipo messaggiInAnticipo_;
    static std::expected<dao::MessageTable, dao::MessageError> leggiMessaggi(const QString& percorso,
                                                                             const QString& lingua);
    // The message table and material database were found: the list gets its three roots.
    bool radiciMateriali_ = false;
    std::unique_ptr<Form1Services> services_ = std::make_unique<DesktopForm1Services>();
    QPointer<FormTabellaRisultati> form4_;
    QPointer<Form2> form2_;
    QPointer<Form7> form7_;
    QPointer<Form8> form8_;
    QPointer<Form9> form9_;
    FormLoaderIniziale* loader_ = nullptr;
    bool loaderRan_ = false;
};

} // namespace vorn::window
