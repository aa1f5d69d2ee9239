#pragma once
// The result graph of the band windows (Picture1): L1, L2 and L2 with
// background per band on a scale fitted to the values; it keeps what it shows
// until it is cleared.
#include "qex/calcoli/grafico.h"

#include <QWidget>

namespace qex::window {

class GraficoRisultati : public QWidget {
public:
    explicit GraficoRisultati(QWidget* parent = nullptr);

    void Disegna(const qex::CurvaGrafico& L1, const qex::CurvaGrafico& L2, const qex::CurvaGrafico& L2Fondo);
    void Pulisci();

    [[nodiscard]] bool disegnato() const { return disegnato_; }
    [[nodiscard]] const qex::ScalaGrafico& scala() const { return scala_; }
    // 0: L1, 1: L'2, 2: L2 with background.
    [[nodiscard]] const qex::CurvaGrafico& curva(int i) const { return curve_[i]; }

    static inline const QColor ColoreL1{169, 3, 132}, ColoreL2{231, 116, 39}, ColoreFondo{0, 192, 0};

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    qex::CurvaGrafico curve_[3];
    qex::ScalaGrafico scala_;
    bool disegnato_ = false;
};

} // namespace qex::window
