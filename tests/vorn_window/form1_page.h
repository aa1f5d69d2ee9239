#pragma once
// What the window tests drive and read on Vorn's main window, named by what it
// is rather than by control number. A test that checks a calculation reads the
// document (`base()`, `component(k)`) or the state; a test of the window's
// own behaviour drives the controls through here, as a user does.

#include "vorn/window/form1.h"
#include "vorn/window/form9.h"

#include <QString>

#include <cstddef>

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
    void typeComponentCount(const QString& t) { f_.Combo15->setText(t); }
    void typeComponentArea(int k, const QString& t) { f_.Text23[idx(k - 1)]->setText(t); }
    void typeComponentRw(int k, const QString& t) { f_.Text24[idx(k - 1)]->setText(t); }
    void typeComponentC(int k, const QString& t) { f_.Text29[idx(k - 1)]->setText(t); }
    void typeComponentCtr(int k, const QString& t) { f_.Text30[idx(k - 1)]->setText(t); }
    void typeComponentBand(int k, int band, const QString& t) {
        f_.componentSpectrum[idx(k - 1)][idx(band)]->setText(t);
    }
    // How component k shows its pick: area box, panel, captions.
    [[nodiscard]] bool componentAreaEditable(int k) const { return f_.Text23[idx(k - 1)]->isEnabled(); }
    [[nodiscard]] bool componentPanelShown(int k) const { return !f_.Picture9[idx(k - 1)]->isHidden(); }
    [[nodiscard]] QString componentRatingCaption(int k) const { return f_.Label39[idx(k - 1)]->text(); }
    [[nodiscard]] QString componentBandCaption(int k) const { return f_.Label33[idx(3 * k)]->text(); }

    // ---- the measured-records browser ----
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
    Form1& f_;
};

} // namespace vorn::window::fixture
