#pragma once
// What the tests drive and read of Qex's noise-source windows: the editor of
// one source and the panel that shows a source of the library (manager and
// picker). What was saved is read in the library or the database; the tests
// of a box's own keys still take the box itself.

#include "platform/ui/inputs.h"
#include "qex/window/formsorgente.h"
#include "qex/window/pannellosorgente.h"

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QString>

#include <vector>

namespace qex::window::fixture {

class SourceEditorPage {
public:
    explicit SourceEditorPage(FormSorgente& e) : e_(e) {}

    void typeName(const QString& t) { e_.TextNome->setText(t); }
    [[nodiscard]] QString name() const { return e_.TextNome->text(); }
    // Inside (true) or outside source.
    void pickInside(bool inside) { e_.OptionTipoSorgente[inside ? 0 : 1]->setChecked(true); }
    [[nodiscard]] bool inside() const { return e_.OptionTipoSorgente[0]->isChecked(); }
    // Band 0 (50 Hz) .. 20 (5000 Hz) of the level spectrum.
    void typeLevel(int b, const QString& t) { e_.casellaBanda(b)->setText(t); }
    void clearLevel(int b) { e_.casellaBanda(b)->clear(); }
    [[nodiscard]] QString level(int b) const { return e_.casellaBanda(b)->text(); }
    void typeLevelA(const QString& t) { e_.TextLpA->setText(t); }
    [[nodiscard]] QString levelA() const { return e_.TextLpA->text(); }
    // The level boxes, as the Tab key goes.
    [[nodiscard]] std::vector<QLineEdit*> numberBoxes() const { return ui::ruledBoxes(&e_); }
    // "Ok": true when the source was saved.
    bool save() { return e_.InserisciSorgente(); }

private:
    FormSorgente& e_;
};

// The source a panel shows.
class SourcePanelPage {
public:
    explicit SourcePanelPage(PannelloSorgente& p) : p_(p) {}

    [[nodiscard]] QString name() const { return p_.LabelNomeSorgente->text(); }
    [[nodiscard]] QString kind() const { return p_.LabelTipoSorgente->text(); }
    [[nodiscard]] QString levelA() const { return p_.LabelLpA->text(); }
    [[nodiscard]] QString level(int b) const { return p_.livelloBanda(b); }
    [[nodiscard]] bool graphDrawn() const { return p_.graficoDisegnato(); }

private:
    PannelloSorgente& p_;
};

} // namespace qex::window::fixture
