#pragma once
// The small spectrum graph of the main window and of the pickers: the
// program-wide SpettroGrafico over the bands, and on the main window the ISO
// 717 reference curve shifted to the single-number result. The geometry is
// worked out apart from the drawing so that it can be checked on its own.

#include "pirn/engine/stato_calcolo.h"
#include "platform/ui/canvas.h"

#include <QLineF>
#include <QPointF>
#include <QString>

#include <vector>

class QLabel;

namespace pirn::window::Module2 {

// Scale of the picture: x = band index 0..20, y = 0 (bottom) .. 90 (top).
inline constexpr ui::UserScale kScalaGrafico{0, 90, 20, -90};

struct Grafico {
    double massimo = 0, minimo = 0;    // level range: massimo at y = 80, minimo at y = 10
    QString testoMassimo, testoMinimo; // captions of Label10(3) and Label10(4)
    std::vector<QLineF> riferimento;   // the shifted reference (main window only)
    std::vector<QLineF> spettro;       // joins of consecutive nonzero bands
    std::vector<QPointF> punti;        // one per nonzero band
    int larghezzaPunti = 3;            // pixels: 6 on the main window
    [[nodiscard]] double y(double livello) const {
        return 80 - 70 / (massimo - minimo) * (massimo - livello);
    }
};

// The graph of s.SpettroGrafico; `finestraPrincipale` chooses the rated bands
// 100..3150 Hz and the reference curve of s.ModoCalcolo at its result.
[[nodiscard]] Grafico CalcolaGrafico(const engine::StatoCalcolo& s, bool finestraPrincipale);

// Grid, reference and spectrum in the scale above.
void Disegna(ui::CanvasPainter& p, const Grafico& g);

// Replaces the drawing of Picture1 and the two level captions.
void DisegnaGrafico(ui::Canvas& Picture1, QLabel& massimo, QLabel& minimo, const engine::StatoCalcolo& s,
                    bool finestraPrincipale);

} // namespace pirn::window::Module2
