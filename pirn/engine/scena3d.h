#pragma once
// The 3D view of the building arrangement: the boxes of the two rooms or of
// the facade room (10 scene units per metre), the colour table they read,
// and the view's camera state with the mouse and key rules that change it.
// Pure code: the window only forwards its events and shows the picture.

#include "graphics3d/scene3d.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace pirn {

// Room and facade sizes in metres, index 1 and 2 as the calculation state keeps them.
struct Geometria3d {
    std::array<double, 3> LunghezzaAmbiente{0, 4, 4};
    std::array<double, 3> LarghezzaAmbiente{0, 4, 4};
    std::array<double, 3> AltezzaAmbiente{0, 2.7, 2.7};
    double ScostamentoPianta = 0;
    double ScostamentoLaterale = 0;
    double LarghezzaDivisorio = 4;
    double AltezzaDivisorio = 2.7;
    double ProfonditaAmbiente = 4;
};

// Entries 1 to 10, one per element box; slot 0 unused.
struct Colori3d {
    std::array<int32_t, 11> ColoreParete{};
    std::array<float, 11> AlphaParete{};
};

// The table as the main-window drawing fills it before it marks the chosen element.
[[nodiscard]] Colori3d ColoriPredefiniti3d();

struct Box3d {
    int entry = 0; // colour table entry 1..10
    g3d::Vector3 Size, Corner;
};

// The boxes of each scene in building order. T = thickness, G = gap.
[[nodiscard]] std::vector<Box3d> BoxAmbienti(const Geometria3d& g, bool sovrapposti, float T, float G);
[[nodiscard]] std::vector<Box3d> BoxFacciata(const Geometria3d& g, float T, float G);

// Rebuilds the scene from nothing (keeping the camera and light) as one mesh.
// False when the sizes are beyond what the arithmetic holds: the scene is then empty.
[[nodiscard]] bool CostruisciScena3d(g3d::Scene3d& scene, int16_t camera, int16_t light,
                                     const std::vector<Box3d>& boxes, const Colori3d& colori);

// The view's state and the rules of its mouse and keys.
struct Vista3d {
    int16_t Mycamera = 0;
    int16_t Mylight = 0;
    float OrbitRadius = 200;
    float OrbitLongitude = 0;
    float OrbitLatitude = 0;
    float OrbitSpeed = 0.01f;
    float DollySpeed = 1;
    int32_t UltimoMouseX = 0;
    int32_t UltimoMouseY = 0;
    bool PulsantePremuto3d = false;
    bool ShiftPremuto3d = false;
    float Spessore3d = 2;
    float Distacco3d = 2;
};

enum class Puntatore3d { Invariato, QuattroFrecce, NordSud };

struct EsitoMouse3d {
    bool ridisegna = false;    // a button was held: draw a new frame
    bool ricostruisci = false; // the gap changed: build the scene again
    Puntatore3d puntatore = Puntatore3d::Invariato;
};

// Button and Shift are the usual bit masks (1 left, 2 right, 4 middle;
// 1 Shift, 2 Ctrl, 4 Alt); X and Y in pixels.
[[nodiscard]] EsitoMouse3d MouseMove3d(Vista3d& v, int button, int shift, double x, double y);
// The mouse wheel dollies as a right-button drag does: a notch forward (1) brings
// the camera 10 drag pixels closer, never past the centre.
void Rotella3d(Vista3d& v, double scatti);

// Starts a new, empty view: camera and light anew, orbit back at its start.
void Init3d(g3d::Scene3d& scene, Vista3d& v);

// One frame of the view into `picture`, which is cleared to white first; false
// when the frame stopped short and the picture holds what was drawn by then.
bool RenderSceneSub(g3d::Scene3d& scene, const Vista3d& v, g3d::RasterImage& picture);

} // namespace pirn
