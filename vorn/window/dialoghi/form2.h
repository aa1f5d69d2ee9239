#pragma once
// Form2: the material window. A read-only grid over one table of the material
// database, the material of its current row, and the commands that pick it for
// a layer row, add, modify or delete a material.

#include "vorn/rules/material_editor.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QWidget>

#include <array>
#include <memory>

class QAction;
class QMenu;
class QSqlQueryModel;

namespace dao {
class Database;
}

namespace vorn::window {

class FinestraPrincipale;
class Form5;
class Form6;

class Form2 : public QWidget {
public:
    explicit Form2(FinestraPrincipale& principale);
    ~Form2() override;

    // Captions, then the table of the slot in DestinazioneMateriale.
    void Form_Load();
    // The window as a "..." button of a layer row leaves it: the slot's table,
    // its option selected and the options disabled, "Seleziona" enabled.
    void apriPerSlot();
    // The window from the menu: browsing and editing only, the options choose the
    // table. One already open (`giaAperta`) binds the table of its option again.
    void apriDalMenu(bool giaAperta);
    // The window on layer row `riga` of the slot, whose material box shows `materiale`.
    void mostraMaterialeDellaRiga(int riga, const QString& materiale);
    // The material of the current row, as the window shows it.
    [[nodiscard]] QString materialeMostrato() const;

    void BindGrid(const QString& table);
    void ClearGridDataSource();
    void LocateRowInTheGrid(const QString& name);
    void materiale_selezionato();
    void DataGrid1_RowColChange();
    void Option1_Click(int index);
    void Command3_Click();        // "Nuovo materiale"
    void CommandModifica_Click(); // "Modifica"
    void Command4_Click();        // "Cancella"
    void CmdSeleziona_Click();    // "Seleziona"
    void Command1_Click();        // "Annulla"

    // The editor closed: the grid on `table` again (and on `name` when given), the window back.
    void ritornoDallEditor(const QString& table, const QString& name);

    [[nodiscard]] FinestraPrincipale& principale() const { return f_; }
    [[nodiscard]] Form5* Form5_() const;
    [[nodiscard]] Form6* Form6_() const;
    // Rows the grid shows (0 when unbound).
    [[nodiscard]] int righe() const;
    [[nodiscard]] QString tabellaLegata() const { return tabella_; }

    // "Nuovo" or "Modifica": what the open editor's OK does.
    QString AzioneMateriale;
    // The record as read when "Modifica" opened its editor: the save writes only over that.
    QVariantList MaterialeLetto;

private:
    std::array<QRadioButton*, 3> Option1{};
    QTableView* DataGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Text1 = nullptr;
    QLineEdit* Text2 = nullptr; // hidden: thickness of the current row
    QLineEdit* Text3 = nullptr; // hidden: the layer row index
    QPushButton* Command3 = nullptr;
    QPushButton* CommandModifica = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* CmdSeleziona = nullptr;
    QPushButton* Command1 = nullptr;
    // Hidden pop-up menu of the grid; its one item runs "Seleziona".
    QMenu* Menumateriali = nullptr;
    QAction* seleziona = nullptr;

    void ImpostaTesti();
    // Ends the window: hidden, then deleted by the main window.
    void unload();
    void restituisci();
    [[nodiscard]] int colonna(const QString& name) const;

    FinestraPrincipale& f_;
    std::unique_ptr<dao::Database> db_;
    QSqlQueryModel* model_ = nullptr;
    QString tabella_;
    QPointer<Form5> form5_;
    QPointer<Form6> form6_;
};

} // namespace vorn::window
