#pragma once
// What the tests drive and read of Pirn's small dialogs: the facade's shape,
// the project's properties and the report's general information. What a
// dialog stored is read in the state; the tests of a caption, a colour or a
// place still name the control.

#include "pirn/window/form11.h"
#include "pirn/window/form_forma_facciata.h"
#include "pirn/window/form_informazioni_relazione.h"
#include "platform/ui/controlli.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QString>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <cstddef>

namespace pirn::window {

// The facade's shape: 0 flat, 1 gallery, 2 balcony, 3 terrace; then the
// absorption and height classes, then one of its pictures.
class PaginaFormaFacciata {
public:
    explicit PaginaFormaFacciata(FormFormaFacciata& d) : d_(d) {}

    void scegliForma(int forma) {
        ui::controlloDi<QRadioButton>(d_, ui::nomeControllo("Option1", forma))->setChecked(true);
        d_.Option1_Click(forma);
    }
    [[nodiscard]] bool forma(int f) const {
        return ui::controlloDi<QRadioButton>(d_, ui::nomeControllo("Option1", f))->isChecked();
    }
    void scegliAssorbimento(int classe) {
        ui::controlloDi<QComboBox>(d_, QStringLiteral("Combo1"))->setCurrentIndex(classe);
    }
    void scegliAltezza(int classe) {
        ui::controlloDi<QComboBox>(d_, QStringLiteral("Combo2"))->setCurrentIndex(classe);
    }
    // Picture 0 .. 3 of the chosen shape.
    void scegliImmagine(int i) { d_.Image2_Click(i); }
    // The two lists themselves, for the tests of their keys.
    [[nodiscard]] QComboBox* elencoAssorbimento() const {
        return ui::controlloDi<QComboBox>(d_, QStringLiteral("Combo1"));
    }
    [[nodiscard]] QComboBox* elencoAltezza() const {
        return ui::controlloDi<QComboBox>(d_, QStringLiteral("Combo2"));
    }

private:
    FormFormaFacciata& d_;
};

// The project's properties: the building category A .. G (0 .. 6) and the notes.
class PaginaProprietaProgetto {
public:
    explicit PaginaProprietaProgetto(Form11& f) : f_(f) {}

    void scegliCategoria(int i) {
        ui::controlloDi<QRadioButton>(f_, ui::nomeControllo("Option1", i))->click();
    }
    [[nodiscard]] bool categoria(int i) const {
        return ui::controlloDi<QRadioButton>(f_, ui::nomeControllo("Option1", i))->isChecked();
    }
    void scriviAllegato(const QString& t) {
        ui::controlloDi<QLineEdit>(f_, QStringLiteral("TextAllegato"))->setText(t);
    }

private:
    Form11& f_;
};

// The report's general information: six pairs of a label and a value (value 5
// the notes), and the works on the building services by category.
class PaginaInformazioniRelazione {
public:
    explicit PaginaInformazioniRelazione(FormInformazioniGeneraliRelazione& f) : f_(f) {}

    [[nodiscard]] QString etichetta(int i) const {
        return ui::controlloDi<QLineEdit>(f_, ui::nomeControllo("Text2", i))->text();
    }
    void scriviEtichetta(int i, const QString& t) {
        ui::controlloDi<QLineEdit>(f_, ui::nomeControllo("Text2", i))->setText(t);
    }
    void cancellaEtichetta(int i) { ui::controlloDi<QLineEdit>(f_, ui::nomeControllo("Text2", i))->clear(); }
    // Values 0 .. 4; the notes have their own box.
    void scriviValore(int i, const QString& t) {
        ui::controlloDi<QLineEdit>(f_, ui::nomeControllo("Text1", i))->setText(t);
    }
    void scriviNote(const QString& t) {
        ui::controlloDi<QPlainTextEdit>(f_, QStringLiteral("Text1Note"))->setPlainText(t);
    }
    [[nodiscard]] QString valore(int i) const { return f_.valore(i); }

    [[nodiscard]] int categorie() const {
        return ui::controlloDi<QTreeWidget>(f_, QStringLiteral("TreeViewImpianti"))->topLevelItemCount();
    }
    // A category's row; its works are the row's children.
    [[nodiscard]] QTreeWidgetItem* categoria(int c) const {
        return ui::controlloDi<QTreeWidget>(f_, QStringLiteral("TreeViewImpianti"))->topLevelItem(c);
    }

    void ok() { f_.Command1_Click(1); }
    void annulla() { f_.Command1_Click(0); }

private:
    FormInformazioniGeneraliRelazione& f_;
};

} // namespace pirn::window
