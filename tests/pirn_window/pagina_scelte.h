#pragma once
// What the tests drive and read of Pirn's two pickers, the structure (or
// layer) picker and the window picker, named by what a user sees: the tree of
// databases, the record list, the shown record, OK and Cancel. What a pick
// stored is read in the state and the work table; the tests of a control's
// place still name the control.

#include "pirn/window/infissi.h"
#include "pirn/window/struttura.h"
#include "platform/ui/controlli.h"
#include "platform/ui/inputs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <vector>

namespace pirn::window {

namespace detail {

inline QStringList vociDi(const QComboBox& c) {
    QStringList l;
    for (int i = 0; i < c.count(); ++i)
        l << c.itemText(i);
    return l;
}

} // namespace detail

class PaginaStruttura {
public:
    explicit PaginaStruttura(struttura& s) : s_(s) {}

    // ---- the tree of databases ----
    [[nodiscard]] int radici() const {
        return ui::controlloDi<QTreeWidget>(s_, QStringLiteral("TreeView1"))->topLevelItemCount();
    }
    [[nodiscard]] QTreeWidgetItem* nodo(int radice) const {
        return ui::controlloDi<QTreeWidget>(s_, QStringLiteral("TreeView1"))->topLevelItem(radice);
    }
    [[nodiscard]] QTreeWidgetItem* nodo(int radice, int figlio) const { return nodo(radice)->child(figlio); }
    void apri(QTreeWidgetItem* n) { s_.TreeView1_NodeClick(n); }
    // "DB selezionato: <root>: <table>".
    [[nodiscard]] QString databaseScelto() const {
        return ui::controlloDi<QLabel>(s_, QStringLiteral("Label7"))->text();
    }

    // ---- the records of the open table ----
    [[nodiscard]] QStringList voci() const {
        return detail::vociDi(*ui::controlloDi<QComboBox>(s_, QStringLiteral("Combo1")));
    }
    [[nodiscard]] int numeroVoci() const {
        return ui::controlloDi<QComboBox>(s_, QStringLiteral("Combo1"))->count();
    }
    [[nodiscard]] QString voce() const {
        return ui::controlloDi<QComboBox>(s_, QStringLiteral("Combo1"))->currentText();
    }
    // The whole name, for a name longer than the list.
    [[nodiscard]] QString suggerimentoVoce() const {
        return ui::controlloDi<QComboBox>(s_, QStringLiteral("Combo1"))->toolTip();
    }
    void scegliVoce(int i) {
        ui::controlloDi<QComboBox>(s_, QStringLiteral("Combo1"))->setCurrentIndex(i);
        s_.Combo1_Click();
    }

    // ---- the shown record ----
    // The caption of the band values' rows.
    [[nodiscard]] QString nomeBande() const {
        return ui::controlloDi<QLabel>(s_, ui::nomeControllo("EtichetteBande", 0))->text();
    }
    [[nodiscard]] QString descrizione() const {
        return ui::controlloDi<QPlainTextEdit>(s_, QStringLiteral("info_addi"))->toPlainText();
    }
    [[nodiscard]] bool conImmagine() const {
        return !ui::controlloDi<QLabel>(s_, QStringLiteral("Image1"))->pixmap().isNull();
    }
    [[nodiscard]] QString massa() const {
        return ui::controlloDi<QLineEdit>(s_, QStringLiteral("m1"))->text();
    }
    void scriviMassa(const QString& t) { ui::controlloDi<QLineEdit>(s_, QStringLiteral("m1"))->setText(t); }
    // The internal loss factor, which a layer has not.
    [[nodiscard]] QString fattorePerdita() const {
        return ui::controlloDi<QLineEdit>(s_, QStringLiteral("Text2"))->text();
    }
    [[nodiscard]] bool fattorePerditaModificabile() const {
        return ui::controlloDi<QLineEdit>(s_, QStringLiteral("Text2"))->isEnabled();
    }
    // The single number and its two terms; their names follow the kind of element.
    [[nodiscard]] QString indice() const {
        return ui::controlloDi<QLineEdit>(s_, QStringLiteral("Rw"))->text();
    }
    [[nodiscard]] QString primoTermine() const {
        return ui::controlloDi<QLineEdit>(s_, QStringLiteral("C"))->text();
    }
    [[nodiscard]] QString secondoTermine() const {
        return ui::controlloDi<QLineEdit>(s_, QStringLiteral("Ctr"))->text();
    }
    [[nodiscard]] QString nomeIndice() const {
        return ui::controlloDi<QLabel>(s_, QStringLiteral("Label4"))->text();
    }
    [[nodiscard]] QString nomePrimoTermine() const {
        return ui::controlloDi<QLabel>(s_, QStringLiteral("Label5"))->text();
    }
    [[nodiscard]] QString nomeSecondoTermine() const {
        return ui::controlloDi<QLabel>(s_, QStringLiteral("Label6"))->text();
    }
    // Band 0 (50 Hz) .. 20 (5000 Hz).
    [[nodiscard]] QString banda(int b) const {
        return ui::controlloDi<QLineEdit>(s_, ui::nomeControllo("Text1", b))->text();
    }

    // ---- the same element in both rooms ----
    void mostraStessoElemento() { ui::controlloDi<QCheckBox>(s_, QStringLiteral("Check1"))->show(); }
    [[nodiscard]] bool stessoElemento() const {
        return !ui::controlloDi<QCheckBox>(s_, QStringLiteral("Check1"))->isHidden() &&
               ui::controlloDi<QCheckBox>(s_, QStringLiteral("Check1"))->isChecked();
    }

    void ok() { s_.ok_Click(); }
    void annulla() { s_.Annulla_Click(); }
    // Enter stores as OK does; Esc closes storing nothing.
    void premiInvio() { s_.Form_KeyPress(13); }
    void premiEsc() { s_.Form_KeyPress(27); }

private:
    struttura& s_;
};

class PaginaInfissi {
public:
    explicit PaginaInfissi(infissi& f) : f_(f) {}

    [[nodiscard]] int radici() const {
        return ui::controlloDi<QTreeWidget>(f_, QStringLiteral("TreeView1"))->topLevelItemCount();
    }
    [[nodiscard]] QTreeWidgetItem* nodo(int radice) const {
        return ui::controlloDi<QTreeWidget>(f_, QStringLiteral("TreeView1"))->topLevelItem(radice);
    }
    void apri(QTreeWidgetItem* n) { f_.TreeView1_NodeClick(n); }

    [[nodiscard]] QStringList voci() const {
        return detail::vociDi(*ui::controlloDi<QComboBox>(f_, QStringLiteral("Combo2")));
    }
    [[nodiscard]] QString voce() const {
        return ui::controlloDi<QComboBox>(f_, QStringLiteral("Combo2"))->currentText();
    }
    void scegliVoce(int i) {
        ui::controlloDi<QComboBox>(f_, QStringLiteral("Combo2"))->setCurrentIndex(i);
        f_.Combo2_Click();
    }

    // The opening the window goes into, and its area.
    [[nodiscard]] QString apertura() const {
        return ui::controlloDi<QLineEdit>(f_, QStringLiteral("Text3"))->text();
    }
    [[nodiscard]] QString area() const {
        return ui::controlloDi<QLineEdit>(f_, QStringLiteral("Text1"))->text();
    }
    [[nodiscard]] QString descrizione() const {
        return ui::controlloDi<QPlainTextEdit>(f_, QStringLiteral("Text4"))->toPlainText();
    }
    // Rwi, which a user may type over.
    [[nodiscard]] QString rw() const {
        return ui::controlloDi<QLineEdit>(f_, QStringLiteral("Text2"))->text();
    }
    void scriviRw(const QString& t) { ui::controlloDi<QLineEdit>(f_, QStringLiteral("Text2"))->setText(t); }
    // The boxes a user types numbers into.
    [[nodiscard]] std::vector<QLineEdit*> caselleNumeriche() const { return ui::ruledBoxes(&f_); }
    void cancellaRw() { ui::controlloDi<QLineEdit>(f_, QStringLiteral("Text2"))->clear(); }
    // Band 0 (50 Hz) .. 20 (5000 Hz).
    [[nodiscard]] QString banda(int b) const {
        return ui::controlloDi<QLineEdit>(f_, ui::nomeControllo("Text5", b))->text();
    }

    // The air-tightness class of the frame, 0 for no correction.
    [[nodiscard]] QStringList classiTenuta() const {
        return detail::vociDi(*ui::controlloDi<QComboBox>(f_, QStringLiteral("ComboTenutaAria")));
    }
    [[nodiscard]] int classeTenuta() const {
        return ui::controlloDi<QComboBox>(f_, QStringLiteral("ComboTenutaAria"))->currentIndex();
    }
    void scegliClasseTenuta(int i) {
        ui::controlloDi<QComboBox>(f_, QStringLiteral("ComboTenutaAria"))->setCurrentIndex(i);
    }

    void ok() { f_.Command2_Click(1); }
    void annulla() { f_.Command2_Click(0); }

private:
    infissi& f_;
};

} // namespace pirn::window
