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

    QTreeWidget* TreeView1 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label1 = nullptr; // "Parola chiave"
    QComboBox* Combo1 = nullptr;
    QListWidget* List1 = nullptr;
    QLabel* Label2 = nullptr; // "Descrizione"
    QPlainTextEdit* Text2 = nullptr;
    QLabel* Label8 = nullptr; // "Immagine"
    QLabel* Image1 = nullptr;
    QPushButton* Command3 = nullptr; // "Informazioni aggiuntive"
    QLabel* Label5 = nullptr;        // destination banner
    QLabel* Label3 = nullptr;        // rating line
    QWidget* Picture2 = nullptr;     // band grid and curve
    QLabel* Label6 = nullptr;        // "Dati in frequenza"
    std::array<QLineEdit*, 21> Text1{};
    std::array<QLabel*, 21> Label36{};
    std::array<QLabel*, 6> Label32{}; // 3..5 used
    std::array<QLabel*, 6> Label33{}; // 3..5 used
    ui::Canvas* Picture1 = nullptr;
    std::array<QLabel*, 3> Label4{};
    // The curve's value axis: what it plots (the band value's caption) and the
    // values of its three lines, top to bottom (largest, middle, smallest).
    QLabel* LabelAsseValori = nullptr;
    std::array<QLabel*, 3> LabelValori{};
    // Hidden fields of the shown record: area, rating, C, Ctr.
    QLineEdit *Text3 = nullptr, *Text4 = nullptr, *Text5 = nullptr, *Text6 = nullptr;
    QPushButton* Command2 = nullptr; // "Ok" / "Seleziona"
    QPushButton* Command1 = nullptr; // "Annulla"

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
};

} // namespace vorn::window
