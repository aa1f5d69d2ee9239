#pragma once
// The 3D box of a calculation window (PictureStanza). It keeps no loop of its
// own: a press, a drag or a release changes the view state and asks for a
// repaint, which the event loop delivers. The scene itself is drawn by
// `disegna` once a renderer is set; until then the box shows its background.
#include "qex/calcoli/geometria.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace qex::window {

// Where a label of the 3D box goes: at `testo` unless it meets a label already
// placed (kept in `occupati`) or, when `suDisegno` is given, lies over the
// drawing, else to the nearest line (down before up) free of both.
[[nodiscard]] QRect PostoLibero(QRect testo, std::vector<QRect>& occupati, QSize area,
                                const std::function<bool(const QRect&)>& suDisegno = {});

class VistaStanza : public QWidget {
public:
    VistaStanza(qex::Vista3d& vista, QWidget* parent = nullptr);

    // Draws the scene with the current view; empty until a renderer is set.
    std::function<void(QPainter&, const qex::Vista3d&)> disegna;
    // The facade scene must be rebuilt at a new height.
    std::function<void()> altezzaCambiata;

    bool PulsantePremuto3d = false;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    qex::Vista3d& vista_;
};

} // namespace qex::window
