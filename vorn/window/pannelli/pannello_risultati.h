#pragma once
// The results beside Form1's inputs: the single-number rating with C and Ctr
// (Ci), the ΔRw and ΔLw rows, the chart with its dB axis and legend,
// "Autoscala" and the area caption of the composite wall. The panel owns
// these controls and draws the document's results; what "Autoscala" means for
// the element Form1's handler decides.

#include "vorn/documento/documento.h"
#include "vorn/rules/message_table.h"
#include "vorn/window/comuni/result_chart.h"

#include <QSize>
#include <QString>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QWidget;

namespace ui {
class Canvas;
}

namespace vorn::window {

class PannelloRisultati {
public:
    // Builds the controls on `f`, at their design places.
    PannelloRisultati(QWidget* f, const documento::DocumentoElemento& documento);
    PannelloRisultati(const PannelloRisultati&) = delete;
    PannelloRisultati& operator=(const PannelloRisultati&) = delete;

    // "Autoscala" clicked by the user.
    void collega(std::function<void()> autoscalaCliccata);
    // The configured language's texts of the legend, the axis and "Autoscala".
    void testi(const rules::MessageTable& m);
    // The legend's name of the base element's curve (linings and ceilings).
    void didascaliaCurvaBase(const QString& testo);

    // ---- the values shown ----
    void mostraIndice(const QString& testo);         // "52 dB"
    void mostraAdattamentoC(const QString& testo);   // "C= -1 dB", "Ci= ..."
    void mostraAdattamentoCtr(const QString& testo); // "Ctr= -4 dB"
    void mostraDeltaRw(const QString& testo);
    void mostraDeltaLw(const QString& testo);
    [[nodiscard]] QString indiceMostrato() const;
    [[nodiscard]] QString deltaRwMostrato() const;
    [[nodiscard]] QString deltaLwMostrato() const;
    // An earlier result no longer holds: the chart's bare background, no autoscale.
    void svuotaGrafico();
    // ... and no values; C or Ci by the element's kind.
    void svuotaValori(bool calpestio);

    // ---- layout by the element's kind ----
    void layoutAereo();
    void layoutCalpestio();
    // The ΔRw row shown (emptied) or hidden.
    void mostraRigaDeltaRw(bool mostrata);

    // ---- the area caption of the composite wall ----
    void mostraDidascaliaArea(const QString& testo);
    void nascondiDidascaliaArea();
    // The share of the components as computed; red when out of range or not computed.
    void quotaArea(const QString& testo, bool rossa);
    void quotaAreaNonCalcolata();
    [[nodiscard]] QString didascaliaArea() const;

    // ---- the chart ----
    // "Autoscala" ticked (or greyed).
    [[nodiscard]] bool autoscala() const;
    void disegnaRisultato();
    // Linings and ceilings: bands `prima`..`ultima` with the base element's curve.
    void disegnaRisultatoConBase(int prima, int ultima);
    // The comparison window's chart; the element's own legend rows and "Autoscala" stay.
    void disegnaConfronto(const grafico::DatiGrafico& d);
    // Whether the legend shows the laboratory (true) or in-situ comparison curve.
    [[nodiscard]] bool curvaConfrontoInLegenda(bool laboratorio) const;
    // No legend row shown.
    void nascondiLegenda();
    void nascondiCurvaBase();
    // The chart's size on screen, pixels.
    [[nodiscard]] QSize dimensioneGrafico() const;

private:
    // The document's result against its shifted reference curve.
    [[nodiscard]] grafico::DatiGrafico datiGrafico() const;
    void traccia(const grafico::DatiGrafico& d);

    const documento::DocumentoElemento& documento_;
    QWidget* PictureGraficoSfondo = nullptr;
    ui::Canvas* Picture1 = nullptr;
    std::array<QLabel*, 8> Label16{};
    QLabel* Label18 = nullptr;
    std::array<QWidget*, 5> PictureLegenda{};
    std::array<QLabel*, 5> LabelTestoCurva{};
    QCheckBox* Check3 = nullptr;
    QLabel* Label4 = nullptr;
    std::array<QLabel*, 2> LabelDrw{};
    QLabel* Label20 = nullptr;
    std::array<QLabel*, 2> Label48{};
    QLabel* Label19 = nullptr;
    QLabel* LabelRw = nullptr;
    QWidget* Frame6 = nullptr;
    QLabel* LabelDlw = nullptr;
    QWidget* FrameDrw = nullptr;
};

} // namespace vorn::window
