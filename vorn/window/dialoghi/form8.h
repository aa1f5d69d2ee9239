#pragma once
// Form8: the comparison window. Its laboratory and in-situ halves each list
// the databases fitting the element type, the records of the chosen one with
// a keyword filter, and lay the picked record's curve over the element's
// result chart. Each half keeps its own choice of database.

#include "vorn/rules/comparison_scale.h"
#include "vorn/rules/reference_records.h"
#include "vorn/window/comuni/result_chart.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vorn::window {

class FinestraPrincipale;

class Form8 : public QDialog {
public:
    explicit Form8(FinestraPrincipale& principale);
    ~Form8() override;

    // The database chosen in each tree, this window's own.
    rules::DatabaseChoice sceltaLaboratorio, sceltaInOpera;
    // The records last read in each half; 0 = no value.
    models::Spectrum21 SpettroSperimentale, SpettroInOpera;
    bool CaricamentoInCorso = false;

    void Form_Load();
    void TreeView1_NodeClick(QTreeWidgetItem* node) { nodeClick(true, node); }
    void TreeView2_NodeClick(QTreeWidgetItem* node) { nodeClick(false, node); }
    void CaricaElencoLaboratorio() { caricaElenco(true); }
    void CaricaElencoInOpera() { caricaElenco(false); }
    void Combo1_Click() { filtro(true); }
    void Combo2_Click() { filtro(false); }
    void List1_Click() { listClick(true); }
    void List2_Click() { listClick(false); }
    void Check1_Click() { checkClick(true); }
    void Check2_Click() { checkClick(false); }
    void Command1_Click();
    void ResetDimensioni(bool orizzontale);
    // What the next redraw draws, from this window and the element window.
    [[nodiscard]] rules::ComparisonInputs datiConfronto() const;
    [[nodiscard]] static grafico::DatiGrafico datiGrafico(const rules::ComparisonInputs& in);
    void ridisegna();

protected:
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    struct Meta;
    [[nodiscard]] Meta meta(bool laboratorio);
    void nodeClick(bool laboratorio, QTreeWidgetItem* node);
    void caricaElenco(bool laboratorio);
    void filtro(bool laboratorio);
    void listClick(bool laboratorio);
    void checkClick(bool laboratorio);
    void impostaTesti();
    void disponi(int dx, int dy);
    void costruisciAlbero(QTreeWidget* tree, const std::vector<rules::TreeRoot>& roots, bool laboratorio);

    FinestraPrincipale& f_;
    bool riempimento_ = false;
    int dx_ = 0, dy_ = 0;

    // Each half's controls: [0] laboratory, [1] in situ.
    std::array<QGroupBox*, 2> riquadro_{};           // Frame1 / Frame2
    std::array<QTreeWidget*, 2> albero_{};           // TreeView1 / TreeView2
    std::array<QLabel*, 2> database_{};              // Label7 / Label8
    std::array<QLabel*, 2> didascaliaParola_{};      // Label3 / Label6
    std::array<QComboBox*, 2> parola_{};             // Combo1 / Combo2
    std::array<QListWidget*, 2> elenco_{};           // List1 / List2
    std::array<QLabel*, 2> didascaliaDescrizione_{}; // Label1 / Label4
    std::array<QPlainTextEdit*, 2> descrizione_{};   // Text1 / Text2
    std::array<QLabel*, 2> indice_{};                // Label2 / Label5
    std::array<QCheckBox*, 2> attiva_{};             // Check1 / Check2
    std::array<QLabel*, 2> didascaliaAttiva_{};      // Label9 / Label10
    QPushButton* chiudi_ = nullptr;                  // Command1
};

} // namespace vorn::window
