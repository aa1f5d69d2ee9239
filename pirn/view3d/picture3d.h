#pragma once
// The 3D picture of the main window: shows the rooms or the facade room and
// turns, dollies and spreads them with the mouse. Each event that changes
// the view draws one new frame; nothing loops inside an event.

#include "graphics3d/scene3d.h"
#include "pirn/engine/scena3d.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>

namespace pirn {

enum class Modo3d { Ambienti, Calpestio, Facciata }; // "amb", "cal", "fac"

class Picture3d : public QWidget {
public:
    explicit Picture3d(QWidget* parent = nullptr);

    // Starts a new, empty view (at load and at every change of mode).
    void Init3d();
    void CreaScena3dAmbienti(bool sovrapposti);
    void CreaScena3dFacciata();
    // Builds the scene of the current mode; what the gap drag calls.
    void CreaScenaModo();
    void RenderSceneSub();

    // What the main window hands over before a rebuild.
    Geometria3d geometria;
    Colori3d colori = ColoriPredefiniti3d();
    Modo3d modo = Modo3d::Ambienti;
    int TipologiaAmbienti = 0; // 1: rooms one above the other
    // Shown in place of the picture when the sizes cannot be drawn.
    QString testoNonDisegnabile;
    [[nodiscard]] bool disegnabile() const { return disegnabile_; }
    // Told after a gap drag has changed Distacco3d, so its owner can keep it.
    std::function<void(float distacco)> distaccoCambiato;

    [[nodiscard]] Vista3d& vista() {
        scena();
        return vista_;
    }
    [[nodiscard]] g3d::Scene3d& scene() { return scena(); }
    // The picture on screen; before the first scene, the white of an empty one.
    [[nodiscard]] const QImage& picture() const;
    // The present view drawn afresh at the picture's size in inches at `dpi`,
    // for a report: the same frame, sharper than the screen's.
    [[nodiscard]] QImage renderImage(double dpi);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    // The store, made (and started, if a start is pending) when first needed: it is
    // megabytes of slots, and the view shows nothing until the first scene is built.
    g3d::Scene3d& scena();
    std::unique_ptr<g3d::Scene3d> scene_;
    bool daIniziare_ = true; // Init3d asked for before the store was made
    Vista3d vista_;
    mutable QImage image_;
    // Before the first scene the picture is white: made only when asked for, as the
    // paint fills that white itself.
    mutable bool biancaDaFare_ = false;
    bool disegnabile_ = true;
};

} // namespace pirn
