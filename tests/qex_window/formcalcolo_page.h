#pragma once
// What the tests drive and read of one of Qex's calculation windows, named by
// what it is rather than by control. What the calculation kept (`LivelloL1`,
// `SpettroL1`, `B_CALCOLO_VALIDO`) is read in the window's state; the tests of
// a box's own keys (paste, arrows, copy) still take the box itself.

#include "platform/ui/inputs.h"
#include "qex/window/formcalcolo.h"
#include "qex/window/graficorisultati.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QTableWidget>
#include <QTableWidgetItem>

#include <vector>

namespace qex::window::fixture {

class FormCalcoloPage {
public:
    explicit FormCalcoloPage(FormCalcolo& w) : w_(w) {}

    // ---- the band columns, band 0 (50 Hz) .. 20 (5000 Hz), all at once or one band ----
    void typeInsulation(const QString& t) { column(w_.TextRi, t); }
    void typeSourceLevels(const QString& t) { column(w_.TextLp, t); }
    void typeBackground(const QString& t) { column(w_.TextRumoreFondo, t); }
    void typeReverberation(const QString& t) { column(w_.TextTdr, t); }
    void typeInsulation(int b, const QString& t) { w_.TextRi[b]->setText(t); }
    void typeSourceLevel(int b, const QString& t) { w_.TextLp[b]->setText(t); }
    void typeReverberation(int b, const QString& t) { w_.TextTdr[b]->setText(t); }
    [[nodiscard]] QString insulation(int b) const { return w_.TextRi[b]->text(); }
    [[nodiscard]] QString reverberation(int b) const { return w_.TextTdr[b]->text(); }
    [[nodiscard]] QString background(int b) const { return w_.TextRumoreFondo[b]->text(); }
    [[nodiscard]] bool hasBackgroundBand(int b) const { return w_.TextRumoreFondo.contains(b); }
    // The background of the road traffic spectrum, filled by its button.
    void pressTrafficBackground() { w_.CommandRumoreFondo->click(); }

    // ---- the single numbers ----
    void typeRw(const QString& t) { w_.TextRw->setText(t); }
    void typeD2mntw(const QString& t) { w_.TextD2mntw->setText(t); }
    // C (0) and Ctr (1) beside D2m,nT,w.
    void typeCorrection(int i, const QString& t) { w_.TextCorrezione[i]->setText(t); }
    void typeReverberationTime(const QString& t) { w_.TextTdr1->setText(t); }
    void typeBackgroundLevel(const QString& t) { w_.TextRumoreFondo1->setText(t); }
    // The source's level, Lp or Lw in dB(A).
    void typeSourceLevelA(const QString& t) { w_.TextLpA->setText(t); }
    [[nodiscard]] QString sourceLevelCaption() const { return w_.LabelSorgenteLwLp->text(); }
    // Weighting 0, 1 or 2 of the facade's overall level.
    void pickWeighting(int i) { w_.OptionPonderazione[i]->click(); }
    [[nodiscard]] bool weighting(int i) const { return w_.OptionPonderazione[i]->isChecked(); }

    // ---- the geometry ----
    void typeArea(const QString& t) { w_.TextAreaD->setText(t); }
    void typeVolume(const QString& t) { w_.TextVolumeRic->setText(t); }
    [[nodiscard]] QString area() const { return w_.TextAreaD->text(); }
    [[nodiscard]] QString volume() const { return w_.TextVolumeRic->text(); }
    // The facade's building: length, width, height.
    void typeBuilding(int i, const QString& t) { w_.TextDimensioniEdificio[i]->setText(t); }
    [[nodiscard]] QString building(int i) const { return w_.TextDimensioniEdificio[i]->text(); }
    void typeSourcePosition(int i, const QString& t) { w_.TextPosSorgente[i]->setText(t); }
    [[nodiscard]] QString sourcePosition(int i) const { return w_.TextPosSorgente[i]->text(); }
    [[nodiscard]] QString receiverPosition(int i) const { return w_.TextPosRicevitore[i]->text(); }
    void typeReceiverPosition(int i, const QString& t) { w_.TextPosRicevitore[i]->setText(t); }
    // "Update" (0) takes the boxes, "default" (1) brings the nominal ones back.
    void pressGeometry(int i) { w_.CommandAggiorna[i]->click(); }

    // ---- every numeric box, as the Tab key goes; the run and its outcome ----
    [[nodiscard]] std::vector<QLineEdit*> numberBoxes() const { return ui::ruledBoxes(&w_); }
    // Those of the geometry frame, which its "Update" button takes.
    [[nodiscard]] std::vector<QLineEdit*> geometryBoxes() const {
        return ui::ruledBoxes(w_.FrameCaratteristicheStanza);
    }
    // The toolbar's "Run the calculation" on this window.
    void calculate() { w_.EseguiCalcolo(); }
    // Whether the last run left a current result.
    [[nodiscard]] bool computed() const { return w_.B_CALCOLO_VALIDO; }

    // ---- the results ----
    [[nodiscard]] QString result() const { return w_.TextRisultato->text(); }
    [[nodiscard]] QString resultWithBackground() const { return w_.TextRisultatoFondo->text(); }
    // Level box i: one in the band windows, four in the facade index window.
    [[nodiscard]] QString level(int i) const { return w_.TextRisulLivello[i]->text(); }
    [[nodiscard]] int resultRows() const { return w_.MSFlexGridRisultati->rowCount(); }
    // Column 0 the band, 1 the level, 2 the level with the background.
    [[nodiscard]] QString resultCell(int row, int column) const {
        const QTableWidgetItem* i = w_.MSFlexGridRisultati->item(row, column);
        return i ? i->text() : QString();
    }
    [[nodiscard]] bool graphDrawn() const { return w_.graficoDisegnato(); }
    [[nodiscard]] QString scaleTop() const { return w_.LabelScalaMax->text(); }
    [[nodiscard]] QString scaleBottom() const { return w_.LabelScalaMin->text(); }
    // The source's overall level from its bands.
    [[nodiscard]] QString sourceOverall() const { return w_.LabelCalcoloOverall->text(); }

private:
    static void column(const ui::ControlArray<QLineEdit>& boxes, const QString& t) {
        for (const auto& [b, box] : boxes)
            box->setText(t);
    }
    FormCalcolo& w_;
};

} // namespace qex::window::fixture
