#pragma once
// Form7: the stored results browser. Lists the calculated elements of
// Database_teorico (airborne or floors), copies one to the clipboard, deletes
// one, and hands a chosen airborne element to the element window as its base
// element or as component k. The grid is read-only: a stored element changes
// only through a new calculation.

#include "vorn/rules/stored_results.h"

#include <QDialog>
#include <QStringList>

#include <array>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace vorn::window {

class FinestraPrincipale;
class Form7Services;

class Form7 : public QDialog {
public:
    // `servizi` runs the pop-up menu; both outlive the browser.
    Form7(FinestraPrincipale& principale, Form7Services& servizi, rules::Form7Setup setup);

    [[nodiscard]] const rules::Form7Setup& setup() const { return setup_; }
    [[nodiscard]] rules::StoredTable shownTable() const;

    void Form_Load();
    void Option1_Click(int index);
    void DBGrid1_RowColChange();
    void DBGrid1_DblClick(const QPoint& globalPos);
    void seleziona_Click();
    void Copia_Click();
    void Elimina_Click();
    void Command1_Click();

private:
    std::array<QRadioButton*, 2> Option1{};
    QTableWidget* DBGrid1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Text2 = nullptr;      // name of the chosen element
    QPlainTextEdit* Text1 = nullptr; // its description, read-only
    QPushButton* Command2 = nullptr; // "Seleziona"
    QPushButton* Command1 = nullptr; // "Annulla"
    QMenu* menuDBrisultati = nullptr;
    QAction* seleziona = nullptr;
    QAction* Copia = nullptr;
    QAction* Elimina = nullptr;
    QStringList colonne_; // the grid's columns by the table's field names

    // Gives each control its control name.
    void nominaControlli();
    // Reads the shown table and fills the grid; an unreadable table is reported.
    void caricaGriglia();
    void impostaTesti();

    FinestraPrincipale& f_;
    Form7Services& servizi_;
    rules::Form7Setup setup_;
};

} // namespace vorn::window
