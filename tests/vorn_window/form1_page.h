#pragma once
// What the window tests drive and read on Vorn's main window, named by what it
// is rather than by control number. A test that checks a calculation reads the
// document (`base()`, `component(k)`) or the state; a test of the window's
// own behaviour drives the controls through here, as a user does. The
// component tabs are built when first needed: through here, a test meets them built.

#include "vorn/window/form1.h"
#include "vorn/window/form9.h"

#include <QComboBox>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>

namespace vorn::window::fixture {

class Form1Page {
public:
    explicit Form1Page(Form1& f) : f_(f) {}

    // ---- the document ----
    [[nodiscard]] const ElementoScelto& base() const { return f_.documentoElemento.parteOpaca(); }
    [[nodiscard]] const ElementoScelto& component(int k) const { return f_.documentoElemento.componente(k); }

    // ---- what a user types: the base element of "Parete base" ----
    void typeBaseArea(const QString& t) { f_.Text7->setText(t); }
    void typeBaseRw(const QString& t) { f_.Text25->setText(t); }
    void typeBaseC(const QString& t) { f_.Text27->setText(t); }
    void typeBaseCtr(const QString& t) { f_.Text28->setText(t); }
    void typeBaseBand(int band, const QString& t) { f_.Text13[idx(band)]->setText(t); }
    // Single numbers (checked) or bands (unchecked) for the composite wall.
    void useSingleNumbers(bool on) { f_.Check2->setChecked(on); }

    // ---- component k (1..9) of "Componenti" ----
    // (each call builds the component tabs first, as their page shown does)
    void typeComponentCount(const QString& t) { f_.Combo15->setText(t); }
    void typeComponentName(int k, const QString& t) { c().Combo16[idx(k - 1)]->setText(t); }
    void typeComponentArea(int k, const QString& t) { c().Text23[idx(k - 1)]->setText(t); }
    void typeComponentRw(int k, const QString& t) { c().Text24[idx(k - 1)]->setText(t); }
    void typeComponentC(int k, const QString& t) { c().Text29[idx(k - 1)]->setText(t); }
    void typeComponentCtr(int k, const QString& t) { c().Text30[idx(k - 1)]->setText(t); }
    void typeComponentBand(int k, int band, const QString& t) {
        c().componentSpectrum[idx(k - 1)][idx(band)]->setText(t);
    }
    // A pick in the air-tightness list (its handler runs).
    void pickAirTightness(int k, int classe) { c().ComboTenutaAria[idx(k - 1)]->setListIndex(classe); }
    [[nodiscard]] QStringList airTightnessClasses(int k) const {
        return items(c().ComboTenutaAria[idx(k - 1)]);
    }
    [[nodiscard]] QString airTightnessShown(int k) const { return c().ComboTenutaAria[idx(k - 1)]->text(); }
    // In place of the pick's handler of component k: `spy` gets the name shown.
    void replaceComponentPick(int k, std::function<void(const QString&)> spy) {
        ui::LegacyCombo* nome = c().Combo16[idx(k - 1)];
        nome->onClick = [nome, spy = std::move(spy)] { spy(nome->text()); };
    }
    // The "..." button of the stored elements.
    void clickComponentStored(int k) { c().Command10[idx(k - 1)]->click(); }
    // What a measured record of a small element leaves on component k.
    void showComponentAsSmall(int k) {
        c().Text23[idx(k - 1)]->setText(QStringLiteral("-"));
        c().Text23[idx(k - 1)]->setEnabled(false);
        c().Picture9[idx(k - 1)]->hide();
        c().Label39[idx(k - 1)]->setText(QStringLiteral("Dnew (dB)"));
    }
    // What component k's boxes show.
    [[nodiscard]] bool componentNameVisible(int k) const { return c().Combo16[idx(k - 1)]->isVisible(); }
    [[nodiscard]] QString componentNameShown(int k) const { return c().Combo16[idx(k - 1)]->text(); }
    [[nodiscard]] QString componentDescriptionShown(int k) const { return c().Text22[idx(k - 1)]->text(); }
    [[nodiscard]] QString componentAreaShown(int k) const { return c().Text23[idx(k - 1)]->text(); }
    [[nodiscard]] QString componentRwShown(int k) const { return c().Text24[idx(k - 1)]->text(); }
    [[nodiscard]] QString componentCShown(int k) const { return c().Text29[idx(k - 1)]->text(); }
    [[nodiscard]] QString componentBandShown(int k, int band) const {
        return c().componentSpectrum[idx(k - 1)][idx(band)]->text();
    }
    // How component k shows its pick: area box, panel, captions, lists.
    [[nodiscard]] bool componentAreaEditable(int k) const { return c().Text23[idx(k - 1)]->isEnabled(); }
    [[nodiscard]] bool componentRwEditable(int k) const { return c().Text24[idx(k - 1)]->isEnabled(); }
    [[nodiscard]] bool componentPanelShown(int k) const { return !c().Picture9[idx(k - 1)]->isHidden(); }
    [[nodiscard]] bool componentBandsShown(int k) const { return !c().Frame5[idx(k - 1)]->isHidden(); }
    [[nodiscard]] bool componentSingleNumbersShown(int k) const {
        return !c().Frame11[idx(k - 1)]->isHidden();
    }
    [[nodiscard]] QString componentRatingCaption(int k) const { return c().Label39[idx(k - 1)]->text(); }
    [[nodiscard]] QString componentBandCaption(int k) const {
        (void)c();
        return f_.Label33[idx(3 * k)]->text();
    }
    [[nodiscard]] QString componentNameTip(int k) const { return c().Combo16[idx(k - 1)]->toolTip(); }
    [[nodiscard]] QString componentDescriptionTip(int k) const { return c().Text22[idx(k - 1)]->toolTip(); }
    [[nodiscard]] QStringList componentNames(int k) const { return items(c().Combo16[idx(k - 1)]); }

    // ---- the measured-records browser ----
    // "Dati sperimentali" of the base element (0) or component k.
    void clickMeasuredData(int target) {
        if (target > 0)
            (void)c();
        f_.Command12[idx(target)]->click();
    }
    // Opens it for the base element (0) or component k.
    [[nodiscard]] Form9* openMeasuredPicker(int target) {
        f_.Command12_Click(target);
        return f_.form9();
    }

    // ---- commands and results ----
    void calculate() { f_.Toolbar1_ButtonClick(11); }
    [[nodiscard]] bool toolbarEnabled(int button) const { return f_.Toolbar1[button]->isEnabled(); }
    // The single-number result shown under the chart.
    [[nodiscard]] QString result() const { return f_.Label4->text(); }
    [[nodiscard]] QString totalThickness() const { return f_.Text3->text(); }
    [[nodiscard]] QString surfaceMass() const { return f_.Text4->text(); }

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    [[nodiscard]] Form1::ControlliComponenti& c() const { return f_.componenti(); }
    static QStringList items(const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    Form1& f_;
};

} // namespace vorn::window::fixture
