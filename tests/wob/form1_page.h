#pragma once
// What the tests drive and read of Wob's main window and of its graph window,
// named by what they are rather than by control number. What a calculation
// gave is read in the state (`stato()`); the tests of a control's own look
// (captions, positions on screen) still name the control.

#include "platform/ui/toolbar.h"
#include "wob/form1.h"
#include "wob/form2.h"
#include "wob/testi_bande.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

namespace wobtest {

class Form1Page {
public:
    explicit Form1Page(wob::Form1& f) : f_(f) {}

    // ---- the band columns, band 0 (50 Hz) .. 20 (5000 Hz) at the shown position ----
    [[nodiscard]] QLineEdit* sourceBox(int b) const {
        return f_.controllo<QLineEdit>(ui::nomeControllo("Text3", b));
    }
    [[nodiscard]] QLineEdit* receivingBox(int b) const {
        return f_.controllo<QLineEdit>(ui::nomeControllo("Text1", b));
    }
    [[nodiscard]] QLineEdit* reverberationBox(int b) const {
        return f_.controllo<QLineEdit>(ui::nomeControllo("Text5", b));
    }
    [[nodiscard]] QLineEdit* backgroundBox(int b) const {
        return f_.controllo<QLineEdit>(ui::nomeControllo("TextRumoreFondo", b));
    }
    void typeSource(int b, const QString& t) { sourceBox(b)->setText(t); }
    void typeReceiving(int b, const QString& t) { receivingBox(b)->setText(t); }
    void typeReverberation(int b, const QString& t) { reverberationBox(b)->setText(t); }
    void typeBackground(int b, const QString& t) { backgroundBox(b)->setText(t); }
    // The same text in every band of a column.
    void typeSourceColumn(const QString& t) { column("Text3", t); }
    void typeReceivingColumn(const QString& t) { column("Text1", t); }
    void typeReverberationColumn(const QString& t) { column("Text5", t); }
    void typeBackgroundColumn(const QString& t) { column("TextRumoreFondo", t); }
    [[nodiscard]] QString source(int b) const { return sourceBox(b)->text(); }
    [[nodiscard]] QString receiving(int b) const { return receivingBox(b)->text(); }
    [[nodiscard]] QString reverberation(int b) const { return reverberationBox(b)->text(); }
    [[nodiscard]] QString background(int b) const { return backgroundBox(b)->text(); }
    // "*" (or the other mark) beside a band the background corrected.
    [[nodiscard]] QString backgroundMark(int b) const {
        return f_.controllo<wob::TestiBande>(QStringLiteral("LabelWarning"))->testo(b);
    }
    // Ticked: the background needs no correction.
    void ignoreBackground(bool on) {
        f_.controllo<QCheckBox>(QStringLiteral("CheckRumoreFondo"))->setChecked(on);
    }

    // ---- the receiving room's positions ----
    void goToReceivingPosition(int n) { f_.controllo<QScrollBar>(QStringLiteral("HScroll1"))->setValue(n); }
    [[nodiscard]] int receivingPositionOnBar() const {
        return f_.controllo<QScrollBar>(QStringLiteral("HScroll1"))->value();
    }
    [[nodiscard]] QString receivingPosition() const {
        return f_.controllo<QLineEdit>(QStringLiteral("Text2"))->text();
    }
    // The mean buttons under the receiving and the reverberation columns.
    void showReceivingMean() { f_.Command3_Click(); }
    void clickReceivingMean() { f_.controllo<QPushButton>(QStringLiteral("Command3"))->click(); }
    void showReverberationMean() { f_.Command5_Click(); }

    // ---- the geometry ----
    [[nodiscard]] QLineEdit* areaBox() const { return f_.controllo<QLineEdit>(QStringLiteral("Text7")); }
    [[nodiscard]] QLineEdit* volumeBox() const { return f_.controllo<QLineEdit>(QStringLiteral("Text8")); }
    void typeArea(const QString& t) { areaBox()->setText(t); }
    void typeVolume(const QString& t) { volumeBox()->setText(t); }
    [[nodiscard]] QString area() const { return areaBox()->text(); }
    [[nodiscard]] QString volume() const { return volumeBox()->text(); }

    // ---- every numeric box ----
    // The source, receiving and reverberation columns and the background, band by
    // band, then the area and the volume.
    [[nodiscard]] std::vector<QLineEdit*> numberBoxes() const {
        std::vector<QLineEdit*> v;
        for (int b = 0; b < wob::kBande; ++b)
            v.insert(v.end(), {sourceBox(b), receivingBox(b), reverberationBox(b), backgroundBox(b)});
        v.insert(v.end(), {areaBox(), volumeBox()});
        return v;
    }
    // What the window keeps of a box at the shown position 1 for the calculation: the
    // stored band value, area or volume; a background band is read from its text.
    [[nodiscard]] std::optional<float> kept(const QLineEdit* box) const {
        const wob::Module1& m = f_.stato();
        for (int b = 0; b < wob::kBande; ++b) {
            const auto k = static_cast<std::size_t>(b);
            if (box == sourceBox(b))
                return m.LivelliEmittente[0][k];
            if (box == receivingBox(b))
                return m.LivelliRicevente[0][k];
            if (box == reverberationBox(b))
                return m.TempiRiverbero[0][k];
        }
        if (box == areaBox())
            return m.AreaDivisoria;
        if (box == volumeBox())
            return m.VolumeRicevente;
        return std::nullopt;
    }

    // ---- what each measurement type shows ----
    [[nodiscard]] bool sourceColumnShown() const {
        return !f_.controllo<QGroupBox>(QStringLiteral("Frame2"))->isHidden();
    }
    [[nodiscard]] bool geometryShown() const {
        return !f_.controllo<QGroupBox>(QStringLiteral("Frame4"))->isHidden();
    }
    [[nodiscard]] bool areaShown() const { return !areaBox()->isHidden(); }
    [[nodiscard]] bool volumeShown() const { return !volumeBox()->isHidden(); }
    [[nodiscard]] QString receivingTitle() const {
        return f_.controllo<QGroupBox>(QStringLiteral("Frame1"))->title();
    }
    // The captions a refusal names the box by.
    [[nodiscard]] QString areaCaption() const {
        return f_.controllo<QLabel>(QStringLiteral("Label8"))->text();
    }
    [[nodiscard]] QString backgroundCaption() const {
        return f_.controllo<QLabel>(QStringLiteral("Label10"))->text();
    }
    [[nodiscard]] QString reverberationTitle() const {
        return f_.controllo<QGroupBox>(QStringLiteral("Frame3"))->title();
    }

    // ---- commands and the result ----
    // 1 airborne, 2 impact, 3 facade; 5 calculate, 7 graph, 8 Excel.
    void press(int button) { f_.Toolbar1_ButtonClick(button); }
    [[nodiscard]] bool canPress(int button) const { return f_.pulsante(button)->isEnabled(); }
    // The rating shown, "50 dB"; empty before a calculation.
    [[nodiscard]] QString result() const { return f_.controllo<QLabel>(QStringLiteral("Label12"))->text(); }

private:
    void column(std::string_view boxes, const QString& t) {
        for (int b = 0; b < wob::kBande; ++b)
            f_.controllo<QLineEdit>(ui::nomeControllo(boxes, b))->setText(t);
    }
    wob::Form1& f_;
};

// The graph window: the values' view with the result panel, or a mean's view.
class GraphPage {
public:
    explicit GraphPage(wob::Form2& g) : g_(g) {}

    [[nodiscard]] bool resultShown() const {
        return !g_.controllo<QGroupBox>(QStringLiteral("Frame5"))->isHidden();
    }
    [[nodiscard]] QString result() const { return g_.controllo<QLabel>(QStringLiteral("Label12"))->text(); }
    // The two spectrum terms, "C= 0" and "Ctr= 0" (or Ci and CI,50-2500).
    [[nodiscard]] QString firstTerm() const { return g_.controllo<QLabel>(QStringLiteral("Label6"))->text(); }
    [[nodiscard]] QString secondTerm() const {
        return g_.controllo<QLabel>(QStringLiteral("Label7"))->text();
    }
    // The headings of the table: band, values; and the table's title.
    [[nodiscard]] QString bandHeading() const {
        return g_.controllo<QLabel>(QStringLiteral("Label1"))->text();
    }
    [[nodiscard]] QString valueHeading() const {
        return g_.controllo<QLabel>(QStringLiteral("Label2"))->text();
    }
    [[nodiscard]] QString title() const { return g_.controllo<QGroupBox>(QStringLiteral("Frame1"))->title(); }
    // The value box of band b (0 = 50 Hz).
    [[nodiscard]] QString value(int b) const {
        return g_.controllo<QLineEdit>(ui::nomeControllo("Text1", b))->text();
    }
    // 1 Excel, 2 copy.
    void press(int button) { g_.Toolbar1_ButtonClick(button); }
    [[nodiscard]] bool canPress(int button) const { return g_.pulsante(button)->isEnabled(); }

private:
    wob::Form2& g_;
};

} // namespace wobtest
