#pragma once
// What the window tests drive and read on Vorn's main window, named by what it
// is rather than by control number. A test that checks a calculation reads the
// document (`base()`, `component(k)`) or the state; a test of the window's
// own behaviour drives the controls through here, as a user does. The
// component tabs are built when first needed: through here, a test meets them built.

#include "vorn/window/comuni/controlli_form1.h"
#include "vorn/window/dialoghi/form9.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/inputs.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QString>
#include <QStringList>

#include <array>
#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace vorn::window::fixture {

class Form1Page {
public:
    explicit Form1Page(Form1& f) : f_(f) {}

    // ---- the document ----
    [[nodiscard]] const ElementoScelto& base() const { return f_.documentoElemento.parteOpaca(); }
    [[nodiscard]] const ElementoScelto& component(int k) const { return f_.documentoElemento.componente(k); }

    // ---- what a user types: the base element of "Parete base" ----
    void typeBaseName(const QString& t) { w<ui::LegacyCombo>("Combo14")->setText(t); }
    // The stored elements leave the list; what is typed stays.
    void emptyBaseList() { w<ui::LegacyCombo>("Combo14")->clearKeepingText(); }
    void typeBaseArea(const QString& t) { w<QLineEdit>("Text7")->setText(t); }
    void typeBaseRw(const QString& t) { w<QLineEdit>("Text25")->setText(t); }
    void typeBaseC(const QString& t) { w<QLineEdit>("Text27")->setText(t); }
    void typeBaseCtr(const QString& t) { w<QLineEdit>("Text28")->setText(t); }
    void typeBaseBand(int band, const QString& t) { w<QLineEdit>("Text13", band)->setText(t); }
    // Single numbers (checked) or bands (unchecked) for the composite wall.
    void useSingleNumbers(bool on) { w<QCheckBox>("Check2")->setChecked(on); }
    [[nodiscard]] bool singleNumbersChosen() const { return w<QCheckBox>("Check2")->isChecked(); }
    // The same choice on "Componenti".
    void useSingleNumbersForComponents(bool on) { w<QCheckBox>("Check1")->setChecked(on); }
    // The composite wall of the tests, by single numbers: 10 m2 of Rw 50 (C -1,
    // Ctr -4) with one window of 2 m2, Rw 30 (C -1, Ctr -4).
    void typeWallWithOneWindow() {
        useSingleNumbers(true);
        typeBaseArea(QStringLiteral("10"));
        typeBaseRw(QStringLiteral("50"));
        typeBaseC(QStringLiteral("-1"));
        typeBaseCtr(QStringLiteral("-4"));
        typeComponentCount(QStringLiteral("1"));
        typeComponentArea(1, QStringLiteral("2"));
        typeComponentRw(1, QStringLiteral("30"));
        typeComponentC(1, QStringLiteral("-1"));
        typeComponentCtr(1, QStringLiteral("-4"));
    }
    [[nodiscard]] bool componentsSingleNumbersChosen() const { return w<QCheckBox>("Check1")->isChecked(); }
    [[nodiscard]] QString baseAreaShown() const { return w<QLineEdit>("Text7")->text(); }
    [[nodiscard]] bool baseRwEditable() const { return w<QLineEdit>("Text25")->isEnabled(); }
    [[nodiscard]] bool baseBandsShown() const { return !w<QWidget>("Frame4")->isHidden(); }
    [[nodiscard]] bool baseSingleNumbersShown() const { return !w<QWidget>("Frame10")->isHidden(); }

    // In place of the pick's handler of the base element.
    void replaceBasePick(std::function<void()> spy) {
        w<ui::LegacyCombo>("Combo14")->onClick = std::move(spy);
    }
    // The "..." button of the stored elements.
    void clickBaseStored() { w<QPushButton>("Command3")->click(); }
    // What the base element's boxes show.
    [[nodiscard]] QString baseNameShown() const { return w<ui::LegacyCombo>("Combo14")->text(); }
    [[nodiscard]] bool baseOffers(const QString& name) const {
        return w<ui::LegacyCombo>("Combo14")->findText(name) >= 0;
    }
    [[nodiscard]] int baseOfferCount() const { return w<ui::LegacyCombo>("Combo14")->count(); }
    [[nodiscard]] QStringList baseOffered() const { return items(w<ui::LegacyCombo>("Combo14")); }
    [[nodiscard]] QString baseRwShown() const { return w<QLineEdit>("Text25")->text(); }
    [[nodiscard]] QString baseDescriptionShown() const { return w<QLineEdit>("Text11")->text(); }
    [[nodiscard]] QString baseNameTip() const { return w<ui::LegacyCombo>("Combo14")->toolTip(); }
    [[nodiscard]] QString baseBandShown(int band) const { return w<QLineEdit>("Text13", band)->text(); }

    // ---- the layers ----
    // A keyword of the list of leaf 1 or 2 (its handler refills the rows).
    void pickLeafKeyword(int leaf, const QString& word) { pick(keywordList(leaf), word); }
    [[nodiscard]] QString leafKeywordShown(int leaf) const { return keywordList(leaf)->text(); }
    [[nodiscard]] QStringList leafKeywords(int leaf) const { return items(keywordList(leaf)); }
    [[nodiscard]] QStringList resilientKeywords() const { return items(keywordList(3)); }
    [[nodiscard]] QStringList cavityFibreKeywords() const {
        return items(f_.controllo<ui::LegacyCombo>(QStringLiteral("Combo19")));
    }
    void pickResilientKeyword(const QString& word) { pick(keywordList(3), word); }
    void pickCavityFibreKeyword(const QString& word) {
        pick(f_.controllo<ui::LegacyCombo>(QStringLiteral("Combo19")), word);
    }
    [[nodiscard]] QStringList cavityMaterials(int row) const {
        return items(f_.controllo<ui::LegacyCombo>(nomeControllo("Combo9", static_cast<int>(row))));
    }
    void typeStudSpacing(const QString& t) { w<QLineEdit>("Text8")->setText(t); }
    // The connection box: stud spacing, or studs per metre of the SEA plasterboard walls.
    [[nodiscard]] QLineEdit* studBox() const { return w<QLineEdit>("Text8"); }
    // The thickness box of row `row` (0..9) of leaf 1, leaf 2 or the resilient layers (3).
    [[nodiscard]] QLineEdit* layerThicknessBox(int leaf, int row) const {
        return control<QLineEdit>(leaf, {"Text5", "Text6", "Text10"}, row);
    }
    // The other controls of row `row` (0..9) of leaf 1, leaf 2 or the resilient layers (3):
    // its material, its count of layers and its "..." button; the group's row count.
    [[nodiscard]] ui::LegacyCombo* layerMaterialBox(int leaf, int row) const {
        return control<ui::LegacyCombo>(leaf, {"Combo3", "Combo4", "Combo11"}, row);
    }
    [[nodiscard]] ui::LegacyCombo* layerCountBox(int leaf, int row) const {
        return control<ui::LegacyCombo>(leaf, {"Combo2", "Combo6", "Combo13"}, row);
    }
    [[nodiscard]] QPushButton* layerMaterialButton(int leaf, int row) const {
        return control<QPushButton>(leaf, {"Command1", "Command7", "Command9"}, row);
    }
    [[nodiscard]] ui::LegacyCombo* layerRowCountBox(int leaf) const {
        return control<ui::LegacyCombo>(leaf, {"Combo1", "Combo5", "Combo12"});
    }
    // The keyword list of leaf 1, leaf 2 or the resilient layers (3).
    [[nodiscard]] ui::LegacyCombo* keywordList(int leaf) const {
        return leaf == 3 ? f_.controllo<ui::LegacyCombo>(QStringLiteral("Combo8"))
                         : f_.controllo<ui::LegacyCombo>(nomeControllo("Combo7", leaf - 1));
    }
    // The document's rows of leaf 1, leaf 2 or the resilient layers (3).
    [[nodiscard]] const documento::GruppoStrati& layers(int leaf) const {
        return f_.documentoElemento.strati(leaf - 1);
    }
    // Every numeric box the window shows for the element, named and ranged, in its
    // Tab order: the boxes of the tabs offered, found by the widgets themselves (every
    // page made, as a control asked for by name makes them).
    [[nodiscard]] std::vector<QLineEdit*> numberBoxes() const {
        (void)w<QLineEdit>("Text9");
        f_.regoleCaselle();
        return ui::ruledBoxes(&f_);
    }

    // ---- the element's size ----
    void typeWidth(const QString& t) { w<QLineEdit>("Text1")->setText(t); }
    [[nodiscard]] QString widthShown() const { return w<QLineEdit>("Text1")->text(); }
    [[nodiscard]] QString heightShown() const { return w<QLineEdit>("Text2")->text(); }

    // ---- "Intercapedine" ----
    // The kind of cavity by its option (0..2); its handler runs.
    void pickCavityKind(int kind) {
        f_.controllo<QRadioButton>(nomeControllo("Option2", static_cast<int>(kind)))->setChecked(true);
    }
    [[nodiscard]] bool cavityKindChosen(int kind) const {
        return f_.controllo<QRadioButton>(nomeControllo("Option2", static_cast<int>(kind)))->isChecked();
    }
    void typeCavityDepth(const QString& t) { f_.controllo<QLineEdit>(QStringLiteral("Text9"))->setText(t); }
    // The fibrous fill's thickness of the double walls that ask for it.
    void typeCavityFillThickness(const QString& t) {
        f_.controllo<QLineEdit>(QStringLiteral("Text31"))->setText(t);
    }
    [[nodiscard]] QString cavityFillThicknessShown() const {
        return f_.controllo<QLineEdit>(QStringLiteral("Text31"))->text();
    }
    [[nodiscard]] QString cavityDepthShown() const {
        return f_.controllo<QLineEdit>(QStringLiteral("Text9"))->text();
    }
    // Leaving the depth box, as the keyboard focus moving on does.
    void leaveCavityDepth() {
        QFocusEvent e(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(f_.controllo<QLineEdit>(QStringLiteral("Text9")), &e);
    }
    // A material of the list into row `row` of the cavity, and its thickness.
    [[nodiscard]] bool pickCavityMaterial(int row, const QString& name) {
        ui::LegacyCombo* box = f_.controllo<ui::LegacyCombo>(nomeControllo("Combo9", static_cast<int>(row)));
        const int i = box->findText(name);
        if (i < 0)
            return false;
        box->setListIndex(i);
        return true;
    }
    void typeCavityMaterialThickness(int row, const QString& t) {
        f_.controllo<QLineEdit>(nomeControllo("Text26", static_cast<int>(row)))->setText(t);
    }
    // A name typed into row `row` of the cavity, its pick's handler not run.
    void typeCavityMaterial(int row, const QString& t) {
        f_.controllo<ui::LegacyCombo>(nomeControllo("Combo9", static_cast<int>(row)))->setText(t);
    }
    [[nodiscard]] QString cavityMaterialShown(int row) const {
        return f_.controllo<ui::LegacyCombo>(nomeControllo("Combo9", static_cast<int>(row)))->text();
    }
    [[nodiscard]] QString cavityMaterialThicknessShown(int row) const {
        return f_.controllo<QLineEdit>(nomeControllo("Text26", static_cast<int>(row)))->text();
    }
    // Layers in row `row` of the cavity, by entry of its list.
    void pickCavityLayerCount(int row, int i) {
        f_.controllo<ui::LegacyCombo>(nomeControllo("Combo17", static_cast<int>(row)))->setListIndex(i);
    }
    void typeCavityLayerCount(int row, const QString& t) {
        f_.controllo<ui::LegacyCombo>(nomeControllo("Combo17", static_cast<int>(row)))->setText(t);
    }
    void typeCavityRowCount(const QString& t) {
        f_.controllo<ui::LegacyCombo>(QStringLiteral("Combo18"))->setText(t);
    }
    [[nodiscard]] QString cavityRowCountShown() const {
        return f_.controllo<ui::LegacyCombo>(QStringLiteral("Combo18"))->text();
    }
    [[nodiscard]] bool cavityRowCountVisible() const {
        return !f_.controllo<ui::LegacyCombo>(QStringLiteral("Combo18"))->isHidden();
    }
    [[nodiscard]] bool cavityRowVisible(int row) const {
        return !f_.controllo<ui::LegacyCombo>(nomeControllo("Combo9", static_cast<int>(row)))->isHidden();
    }

    // ---- "Intercapedine SEA" ----
    // The cavity kind without layers ("Intercapedine vuota") chosen: no fibrous or mass row counts.
    void hideSeaCavityLayers() { f_.pannelloIntercapedineSEA().scegliTipo(0); }
    // The focus leaves the SEA cavity's depth box, as the user's Tab does.
    void leaveSeaCavityDepth() {
        QFocusEvent uscita(QEvent::FocusOut, Qt::TabFocusReason);
        auto* profondita = f_.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"));
        QCoreApplication::sendEvent(profondita, &uscita);
    }
    // Whether a thickness box of the SEA cavity rows shows on its page.
    [[nodiscard]] bool seaCavityThicknessShown() const {
        for (const char* nome : {"TextSpessoreMatFibraIntercSEA", "TextSpessoreMatMassaIntercSEA"})
            for (int i = 0; i < 3; ++i)
                if (auto* b = f_.controllo<QLineEdit>(nomeControllo(nome, i)); b && b->isVisibleTo(&f_))
                    return true;
        return false;
    }

    // ---- component k (1..9) of "Componenti" ----
    void typeComponentCount(const QString& t) { w<ui::LegacyCombo>("Combo15")->setText(t); }
    // Entry `i` of the count's list ("1 " .. "9 ").
    void pickComponentCount(int i) { w<ui::LegacyCombo>("Combo15")->setListIndex(i); }
    [[nodiscard]] QString componentCountShown() const { return w<ui::LegacyCombo>("Combo15")->text(); }
    // Whether component k's tab is offered.
    [[nodiscard]] bool componentTabShown(int k) const { return w<QTabWidget>("SSTab2")->isTabVisible(k - 1); }
    // The share of the wall's area the components take, and whether it is shown in red.
    [[nodiscard]] QString areaShareShown() const { return w<QLabel>("Label19")->text(); }
    [[nodiscard]] bool areaShareInRed() const {
        return w<QLabel>("Label19")->styleSheet().contains(QStringLiteral("255,0,0"));
    }
    // (each call builds the component tabs first, as their page shown does)
    void typeComponentName(int k, const QString& t) { scheda<ui::LegacyCombo>("Combo16", k - 1)->setText(t); }
    void typeComponentArea(int k, const QString& t) { scheda<QLineEdit>("Text23", k - 1)->setText(t); }
    void typeComponentRw(int k, const QString& t) { scheda<QLineEdit>("Text24", k - 1)->setText(t); }
    void typeComponentC(int k, const QString& t) { scheda<QLineEdit>("Text29", k - 1)->setText(t); }
    void typeComponentCtr(int k, const QString& t) { scheda<QLineEdit>("Text30", k - 1)->setText(t); }
    void typeComponentBand(int k, int band, const QString& t) { spettro(k, band)->setText(t); }
    // A pick in the air-tightness list (its handler runs).
    void pickAirTightness(int k, int classe) {
        scheda<ui::LegacyCombo>("ComboTenutaAria", k - 1)->setListIndex(classe);
    }
    [[nodiscard]] QStringList airTightnessClasses(int k) const {
        return items(scheda<ui::LegacyCombo>("ComboTenutaAria", k - 1));
    }
    [[nodiscard]] QString airTightnessShown(int k) const {
        return scheda<ui::LegacyCombo>("ComboTenutaAria", k - 1)->text();
    }
    // In place of the pick's handler of component k: `spy` gets the name shown.
    void replaceComponentPick(int k, std::function<void(const QString&)> spy) {
        ui::LegacyCombo* nome = scheda<ui::LegacyCombo>("Combo16", k - 1);
        nome->onClick = [nome, spy = std::move(spy)] { spy(nome->text()); };
    }
    // The "..." button of the stored elements.
    void clickComponentStored(int k) { scheda<QPushButton>("Command10", k - 1)->click(); }
    // What a measured record of a small element leaves on component k.
    void showComponentAsSmall(int k) {
        scheda<QLineEdit>("Text23", k - 1)->setText(QStringLiteral("-"));
        scheda<QLineEdit>("Text23", k - 1)->setEnabled(false);
        scheda<QWidget>("Picture9", k - 1)->hide();
        scheda<QLabel>("Label39", k - 1)->setText(QStringLiteral("Dnew (dB)"));
    }
    // What component k's boxes show.
    [[nodiscard]] bool componentNameVisible(int k) const {
        return scheda<ui::LegacyCombo>("Combo16", k - 1)->isVisible();
    }
    [[nodiscard]] QString componentNameShown(int k) const {
        return scheda<ui::LegacyCombo>("Combo16", k - 1)->text();
    }
    [[nodiscard]] QString componentDescriptionShown(int k) const {
        return scheda<QLineEdit>("Text22", k - 1)->text();
    }
    [[nodiscard]] QString componentAreaShown(int k) const {
        return scheda<QLineEdit>("Text23", k - 1)->text();
    }
    [[nodiscard]] QString componentRwShown(int k) const { return scheda<QLineEdit>("Text24", k - 1)->text(); }
    [[nodiscard]] QString componentCShown(int k) const { return scheda<QLineEdit>("Text29", k - 1)->text(); }
    [[nodiscard]] QString componentBandShown(int k, int band) const { return spettro(k, band)->text(); }
    // How component k shows its pick: area box, panel, captions, lists.
    [[nodiscard]] bool componentAreaEditable(int k) const {
        return scheda<QLineEdit>("Text23", k - 1)->isEnabled();
    }
    [[nodiscard]] bool componentRwEditable(int k) const {
        return scheda<QLineEdit>("Text24", k - 1)->isEnabled();
    }
    [[nodiscard]] bool componentPanelShown(int k) const {
        return !scheda<QWidget>("Picture9", k - 1)->isHidden();
    }
    [[nodiscard]] bool componentBandsShown(int k) const {
        return !scheda<QWidget>("Frame5", k - 1)->isHidden();
    }
    [[nodiscard]] bool componentSingleNumbersShown(int k) const {
        return !scheda<QWidget>("Frame11", k - 1)->isHidden();
    }
    [[nodiscard]] QString componentRatingCaption(int k) const {
        return scheda<QLabel>("Label39", k - 1)->text();
    }
    [[nodiscard]] QString componentBandCaption(int k) const {
        f_.costruisciSchedeComponenti();
        return w<QLabel>("Label33", 3 * k)->text();
    }
    // The three value-row captions of component k's bands.
    [[nodiscard]] QStringList componentBandCaptions(int k) const {
        f_.costruisciSchedeComponenti();
        return {w<QLabel>("Label33", 3 * k)->text(), w<QLabel>("Label33", 3 * k + 1)->text(),
                w<QLabel>("Label33", 3 * k + 2)->text()};
    }
    // What a measured record of a small element leaves on the first band caption.
    void showComponentBandCaption(int k, const QString& t) {
        f_.costruisciSchedeComponenti();
        w<QLabel>("Label33", 3 * k)->setText(t);
    }
    [[nodiscard]] QString componentNameTip(int k) const {
        return scheda<ui::LegacyCombo>("Combo16", k - 1)->toolTip();
    }
    [[nodiscard]] QString componentDescriptionTip(int k) const {
        return scheda<QLineEdit>("Text22", k - 1)->toolTip();
    }
    [[nodiscard]] QStringList componentNames(int k) const {
        return items(scheda<ui::LegacyCombo>("Combo16", k - 1));
    }

    // ---- the measured-records browser ----
    // "Dati sperimentali" of the base element (0) or component k.
    void clickMeasuredData(int target) {
        if (target > 0)
            f_.costruisciSchedeComponenti();
        w<QPushButton>("Command12", target)->click();
    }
    // Opens it for the base element (0) or component k.
    [[nodiscard]] Form9* openMeasuredPicker(int target) {
        f_.Command12_Click(target);
        return f_.form9();
    }

    // ---- commands and results ----
    void calculate() { f_.Toolbar1_ButtonClick(11); }
    // A facade of single numbers: the base element and one component, each an
    // area and an Rw, then calculated.
    void calculateFacadeOfSingleNumbers(const QString& baseArea, const QString& baseRw,
                                        const QString& componentArea, const QString& componentRw) {
        f_.cal_facciata_Click();
        useSingleNumbers(true);
        useSingleNumbersForComponents(true);
        typeBaseArea(baseArea);
        typeBaseRw(baseRw);
        typeComponentArea(1, componentArea);
        typeComponentRw(1, componentRw);
        calculate();
    }
    // On the lining or ceiling type chosen: a base of 300 kg/m² and Rw 50, one 12.5 mm
    // plasterboard before an empty cavity of the given depth, then calculated.
    void calculateBoardOnBase(const QString& cavityMm) {
        f_.st.MassaComponenti[0] = 300;
        typeBaseRw(QStringLiteral("50"));
        f_.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatSEA2"))->setText(QStringLiteral("1"));
        f_.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(0)"))
            ->setListIndex(f_.controllo<ui::LegacyCombo>(QStringLiteral("ComboMatNormaleSEA2(0)"))
                               ->findText(QStringLiteral("Cartongesso")));
        f_.controllo<QLineEdit>(QStringLiteral("TextSpessoreMatSEA2(0)"))->setText(QStringLiteral("12.5"));
        f_.controllo<ui::LegacyCombo>(QStringLiteral("ComboTipoIntercSEA"))->setCurrentIndex(0);
        f_.controllo<QLineEdit>(QStringLiteral("TextSpessoreIntercSEA"))->setText(cavityMm);
        calculate();
    }
    [[nodiscard]] bool toolbarEnabled(int button) const { return f_.barra()[button]->isEnabled(); }
    // The single-number result shown under the chart.
    [[nodiscard]] QString result() const { return w<QLabel>("Label4")->text(); }
    // "Autoscala" of the chart.
    void useAutoScale(bool on) { w<QCheckBox>("Check3")->setChecked(on); }
    [[nodiscard]] bool autoScaleEnabled() const { return w<QCheckBox>("Check3")->isEnabled(); }
    // The chart's value-axis labels, bottom (0) to top (7).
    [[nodiscard]] QString axisLabel(int i) const { return w<QLabel>("Label16", i)->text(); }
    // Marks an axis label so a test sees whether the chart was redrawn.
    void markAxisLabel(int i, const QString& t) { w<QLabel>("Label16", i)->setText(t); }
    void toggleAutoScale() { w<QCheckBox>("Check3")->setChecked(!w<QCheckBox>("Check3")->isChecked()); }
    // C and Ctr shown beside the result.
    [[nodiscard]] QString cShown() const { return w<QLabel>("Label48", 0)->text(); }
    [[nodiscard]] QString ctrShown() const { return w<QLabel>("Label48", 1)->text(); }
    // The impact improvement shown for a floating floor.
    [[nodiscard]] QString impactImprovementShown() const { return w<QLabel>("Label20")->text(); }
    // The improvement of a lining or a floating floor's airborne rating, when shown.
    [[nodiscard]] QString airborneImprovementShown() const { return w<QLabel>("LabelDrw", 1)->text(); }
    [[nodiscard]] bool airborneImprovementRowShown() const { return !w<QWidget>("FrameDrw")->isHidden(); }
    [[nodiscard]] bool impactImprovementRowShown() const { return !w<QWidget>("Frame6")->isHidden(); }
    // The name of the single number: "Rw = " or "Ln,w = ".
    [[nodiscard]] QString ratingName() const { return w<QLabel>("LabelRw")->text(); }
    // The chart's legend: swatch n (0 result, 1 base element, 2 reference, 3 laboratory,
    // 4 in situ) and caption m (0 result, 1 reference, 2 laboratory, 3 in situ, 4 base element).
    [[nodiscard]] QWidget* legendSwatch(int n) const { return w<QWidget>("PictureLegenda", n); }
    [[nodiscard]] QLabel* legendCaption(int m) const { return w<QLabel>("LabelTestoCurva", m); }
    [[nodiscard]] std::array<QWidget*, 5> legendSwatches() const {
        return {legendSwatch(0), legendSwatch(1), legendSwatch(2), legendSwatch(3), legendSwatch(4)};
    }
    [[nodiscard]] std::array<QLabel*, 5> legendCaptions() const {
        return {legendCaption(0), legendCaption(1), legendCaption(2), legendCaption(3), legendCaption(4)};
    }
    // The chart with its axes, for a screenshot.
    [[nodiscard]] QWidget* chartArea() const { return w<QWidget>("PictureGraficoSfondo"); }
    [[nodiscard]] QString totalThickness() const { return w<QLineEdit>("Text3")->text(); }
    [[nodiscard]] QString surfaceMass() const { return w<QLineEdit>("Text4")->text(); }
    // Leaves a stale total so a test sees whether it is worked out again.
    void markTotalThickness(const QString& t) {
        documento::TotaliElemento totali = f_.documentoElemento.totali();
        totali.spessore = documento::numeroDelTesto(t);
        f_.documentoElemento.impostaTotali(totali);
    }
    void markSurfaceMass(const QString& t) {
        documento::TotaliElemento totali = f_.documentoElemento.totali();
        totali.massa = documento::numeroDelTesto(t);
        f_.documentoElemento.impostaTotali(totali);
    }
    // The thickness written beside the cross-section.
    [[nodiscard]] QString drawingCaption() const { return w<QLabel>("Label10", 0)->text(); }

    // ---- the tab control ----
    void showTab(int i) { f_.mostraScheda(i); }
    [[nodiscard]] int currentTab() const { return f_.schedaCorrente(); }
    [[nodiscard]] bool tabShown(int i) const { return tabs()->isTabVisible(i); }
    // No element chosen yet: the tab control is hidden whole.
    [[nodiscard]] bool tabsHidden() const { return tabs()->isHidden(); }
    [[nodiscard]] QWidget* tabPage(int i) const { return tabs()->widget(i); }
    [[nodiscard]] QWidget* currentTabPage() const { return tabs()->currentWidget(); }
    [[nodiscard]] QTabWidget* tabs() const { return w<QTabWidget>("SSTab1"); }

private:
    static std::size_t idx(int i) { return static_cast<std::size_t>(i); }
    // A layer page's control by its control name: the name of leaf 1, 2 or 3 of `names`, row `row`.
    template <class T>
    [[nodiscard]] T* control(int leaf, const std::array<std::string_view, 3>& names, int row = -1) const {
        return f_.controllo<T>(nomeControllo(names[idx(leaf - 1)], row));
    }
    // A control of the window by its control name; a missing one fails the case.
    template <class T> T* w(std::string_view nome, int i = -1) const {
        T* t = f_.controllo<T>(nomeControllo(nome, i));
        if (!t)
            throw std::logic_error("no control " + nomeControllo(nome, i).toStdString());
        return t;
    }
    // One of the component tabs' controls: the tabs built first, as their page shown does.
    template <class T> T* scheda(std::string_view nome, int i) const {
        f_.costruisciSchedeComponenti();
        return w<T>(nome, i);
    }
    // Band `band` of component k: Text12 for the first, Text14..Text21 for the others.
    [[nodiscard]] QLineEdit* spettro(int k, int band) const {
        static constexpr std::array<std::string_view, 9> kNomi{
            "Text12", "Text14", "Text15", "Text16", "Text17", "Text18", "Text19", "Text20", "Text21"};
        return scheda<QLineEdit>(kNomi[idx(k - 1)], band);
    }
    static void pick(ui::LegacyCombo* box, const QString& entry) { box->setListIndex(box->findText(entry)); }
    static QStringList items(const QComboBox* box) {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    Form1& f_;
};

} // namespace vorn::window::fixture
