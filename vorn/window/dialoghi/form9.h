#pragma once
// Form9: the experimental database browser. A tree of the personal database
// and the shipped collections, a keyword filter, the sorted record list and
// the record view (description, bands, rating line, picture, curve). Opened to
// browse or to pick the shown record into the base element or component k.

#include "vorn/rules/reference_records.h"

#include "platform/ui/canvas.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace vorn::window {

class FinestraPrincipale;
class Form10;

class Form9 : public QWidget {
public:
    explicit Form9(FinestraPrincipale& principale);
    ~Form9() override;

    // The purpose and target, set by the opener before the first load.
    void impostaScopo(rules::Form9Purpose purpose, int component, const QString& banner,
                      const QString& caption);
    [[nodiscard]] rules::Form9Purpose scopo() const { return purpose_; }
    [[nodiscard]] int componente() const { return component_; }
    [[nodiscard]] const rules::DatabaseChoice& scelta() const { return scelta_; }
    [[nodiscard]] const std::optional<rules::RecordView>& recordMostrato() const { return shown_; }
    [[nodiscard]] Form10* form10() const;
    // The band values of the shown record (0 for a Null band).
    models::Spectrum21 SpettroSperimentale;

    void Form_Load();
    void TreeView1_NodeClick(QTreeWidgetItem* node);
    void CaricaElenco();
    void Combo1_Click();
    void List1_Click();
    void List1_DblClick();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void DisegnaSpettro();
    // Closes this window and the additional-information window.
    void chiudiTutto();

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void nominaControlli();
    void impostaTesti();
    void disponi(int e, int f);
    void svuotaRecord();
    void mostraImmagine(const QString& immagine);
    void prendiInParteOpaca(const rules::RecordView& v, const QString& nome);
    void prendiInComponente(const rules::RecordView& v, const QString& nome);
    [[nodiscard]] QString percorso() const;

    FinestraPrincipale& f_;
    rules::Form9Purpose purpose_ = rules::Form9Purpose::BrowseRw;
    int component_ = 0;
    rules::DatabaseChoice scelta_;
    std::optional<rules::RecordView> shown_;
    QPointer<Form10> form10_;
    bool loaded_ = false;
    bool riempimento_ = false;

    QTreeWidget* albero_ = nullptr;                // TreeView1
    QLabel* database_ = nullptr;                   // Label7
    QLabel* didascaliaParola_ = nullptr;           // Label1: "Parola chiave"
    QComboBox* parola_ = nullptr;                  // Combo1
    QListWidget* elenco_ = nullptr;                // List1
    QLabel* didascaliaDescrizione_ = nullptr;      // Label2: "Descrizione"
    QPlainTextEdit* descrizione_ = nullptr;        // Text2
    QLabel* didascaliaImmagine_ = nullptr;         // Label8: "Immagine"
    QLabel* immagine_ = nullptr;                   // Image1
    QPushButton* informazioni_ = nullptr;          // Command3: "Informazioni aggiuntive"
    QLabel* destinazione_ = nullptr;               // Label5: destination banner
    QLabel* valutazione_ = nullptr;                // Label3: rating line
    QWidget* riquadroBande_ = nullptr;             // Picture2: band grid and curve
    QLabel* didascaliaBande_ = nullptr;            // Label6: "Dati in frequenza"
    std::array<QLineEdit*, 21> bande_{};           // Text1(0..20)
    std::array<QLabel*, 21> frequenze_{};          // Label36(0..20)
    std::array<QLabel*, 6> didascalieFrequenza_{}; // Label32(3..5)
    std::array<QLabel*, 6> didascalieValori_{};    // Label33(3..5)
    ui::Canvas* curva_ = nullptr;                  // Picture1
    std::array<QLabel*, 3> frequenzeCurva_{};      // Label4(0..2)
    // The curve's value axis: what it plots (the band value's caption) and the
    // values of its three lines, top to bottom (largest, middle, smallest).
    QLabel* asseValori_ = nullptr;         // LabelAsseValori
    std::array<QLabel*, 3> valoriCurva_{}; // LabelValori(0..2)
    // Hidden fields of the shown record: area, rating, C, Ctr.
    QLineEdit *area_ = nullptr, *indice_ = nullptr; // Text3, Text4
    QLineEdit *c_ = nullptr, *ctr_ = nullptr;       // Text5, Text6
    QPushButton* conferma_ = nullptr;               // Command2: "Ok" / "Seleziona"
    QPushButton* annulla_ = nullptr;                // Command1: "Annulla"
};

} // namespace vorn::window
