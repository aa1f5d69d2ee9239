/*
 * Turns the building's measurements into coloured boxes, and mouse movement into an orbiting
 * camera over them. BoxAmbienti or BoxFacciata lists the boxes, CostruisciScena3d joins them into
 * one mesh, and RenderSceneSub draws it from the orbit held in Vista3d. Init3d has to run first,
 * because it creates the camera and light whose handles the later calls use. MouseMove3d and
 * Rotella3d change only the view state, and the mouse result tells the caller whether to rebuild
 * or just redraw.
 */
#include "pirn/engine/scena3d.h"

#include <cmath>
#include <exception>

namespace pirn {

using g3d::Vector3;

// Slot 0 keeps zero colour and zero alpha; AggiungiBox falls back to it for an entry outside 1 to
// 10.
Colori3d ColoriPredefiniti3d() {
    Colori3d c;
    for (int k = 1; k <= 10; ++k) {
        c.AlphaParete[k] = 0.2f;
        c.ColoreParete[k] = k <= 2 ? 2665442 : (k <= 6 ? 263058 : 299648);
    }
    return c;
}

namespace {
float su(double metres) {
    return float(10.0 * metres);
}
} // namespace

// T and G are already in scene units, while the room sizes go through su. Room 2's panel sits at
// the origin and room 1 is shifted by -P and -Q. With L1 = 40, T = 2 and G = 2, room 1's side
// boxes start at x = -42 and room 2's at x = 4.
std::vector<Box3d> BoxAmbienti(const Geometria3d& g, bool sovrapposti, float T, float G) {
    const float L1 = su(g.LunghezzaAmbiente[1]), W1 = su(g.LarghezzaAmbiente[1]),
                H1 = su(g.AltezzaAmbiente[1]);
    const float L2 = su(g.LunghezzaAmbiente[2]), W2 = su(g.LarghezzaAmbiente[2]),
                H2 = su(g.AltezzaAmbiente[2]);
    const float P = su(g.ScostamentoPianta), Q = su(g.ScostamentoLaterale);
    if (!sovrapposti) {
        return {
            {1, {T, H1, W1}, {0, -Q, -P}},
            {3, {L1, H1, T}, {-(L1 + G), -Q, -P - G}},
            {4, {L1, H1, T}, {-(L1 + G), -Q, -P + W1 + G}},
            {5, {L1, T, W1}, {-(L1 + G), -Q - 2 * G, -P}},
            {6, {L1, T, W1}, {-(L1 + G), -Q + H1 + G, -P}},
            {2, {T, H2, W2}, {0, 0, 0}},
            {7, {L2, H2, T}, {T + G, 0, -G}},
            {8, {L2, H2, T}, {T + G, 0, W2 + G}},
            {9, {L2, T, W2}, {T + G, -2 * G, 0}},
            {10, {L2, T, W2}, {T + G, H2 + G, 0}},
        };
    }
    // Stacked rooms run their lengths along y, and the entries swap rooms: 2 and 7 to 10 now take
    // room 1's sizes, 1 and 3 to 6 room 2's. Keep this in mind when colouring by entry.
    return {
        {2, {W1, T, H1}, {-P, 0, -Q}},
        {7, {T, L1, H1}, {-P - (T + G), -L1 - G, -Q}},
        {8, {T, L1, H1}, {-P + W1 + G, -L1 - G, -Q}},
        {9, {W1, L1, T}, {-P, -L1 - G, -Q - (T + G)}},
        {10, {W1, L1, T}, {-P, -L1 - G, -Q + H1 + G}},
        {1, {W2, T, H2}, {0, 0, 0}},
        {3, {T, L2, H2}, {-(T + G), T + G, 0}},
        {4, {T, L2, H2}, {W2 + G, T + G, 0}},
        {5, {W2, L2, T}, {0, T + G, -(T + G)}},
        {6, {W2, L2, T}, {0, T + G, H2 + G}},
    };
}

// The panel is centred on x = 0 and the room lies at negative z: a depth of 40 with a gap of 2
// starts at z = -42 and ends at -2.
std::vector<Box3d> BoxFacciata(const Geometria3d& g, float T, float G) {
    const float Wf = su(g.LarghezzaDivisorio), Hf = su(g.AltezzaDivisorio), Df = su(g.ProfonditaAmbiente);
    return {
        {1, {Wf, Hf, T}, {-Wf / 2, 0, 0}},
        {7, {T, Hf, Df}, {-Wf / 2 - T - G, 0, -Df - G}},
        {8, {T, Hf, Df}, {Wf / 2 + T + G, 0, -Df - G}},
        {9, {Wf, T, Df}, {-Wf / 2, -G - T, -Df - G}},
        {10, {Wf, T, Df}, {-Wf / 2, Hf + T + G, -Df - G}},
    };
}

namespace {

void AggiungiBox(g3d::Scene3d& scene, int16_t camera, int16_t light, const std::vector<Box3d>& boxes,
                 const Colori3d& colori) {
    scene.ResetScene(0, camera, light);
    int16_t scena = 0;
    for (const Box3d& b : boxes) {
        const int16_t mesh = scene.AddMeshBox3d(b.Size);
        if (mesh == 0)
            continue; // the engine has reported it
        scene.TransformMesh3d(mesh, g3d::MatrixTranslate(b.Corner));
        const int k = (b.entry >= 1 && b.entry <= 10) ? b.entry : 0;
        scene.SetMeshColor3d(mesh, g3d::ColorFromLong(colori.ColoreParete[k]), colori.AlphaParete[k]);
        // The first box becomes the scene mesh and later ones are attached to it, carrying the
        // returned handle forward. Colouring comes before the join, while the handle still names
        // this box alone.
        scena = scena != 0 ? scene.AttachMeshes(mesh, scena) : mesh;
    }
}

} // namespace

bool CostruisciScena3d(g3d::Scene3d& scene, int16_t camera, int16_t light, const std::vector<Box3d>& boxes,
                       const Colori3d& colori) {
    try {
        AggiungiBox(scene, camera, light, boxes, colori);
        return true;
    } catch (const std::exception&) {
        // Sizes the arithmetic cannot hold: an empty scene, never half of one.
        scene.ResetScene(0, camera, light);
        return false;
    }
}

// Buttons are compared for equality, so left and right together (3) move nothing yet still ask for
// a redraw.
EsitoMouse3d MouseMove3d(Vista3d& v, int button, int shift, double x, double y) {
    EsitoMouse3d esito;
    const double dX = x - v.UltimoMouseX, dY = y - v.UltimoMouseY;
    if (button == 1 && shift == 0) {
        esito.puntatore = Puntatore3d::QuattroFrecce;
        v.OrbitLongitude = float(v.OrbitLongitude - dX * v.OrbitSpeed);
        v.OrbitLatitude = float(v.OrbitLatitude + dY * v.OrbitSpeed);
        // Longitude wraps by a full turn, 3.2 becoming about -3.08, whereas latitude stops at the
        // poles.
        if (v.OrbitLongitude > 3.1415927f)
            v.OrbitLongitude = float(v.OrbitLongitude - 6.28318530717958);
        if (v.OrbitLongitude < -3.1415927f)
            v.OrbitLongitude = float(v.OrbitLongitude + 6.28318530717958);
        if (v.OrbitLatitude > 1.5707964f)
            v.OrbitLatitude = 1.5707964f;
        if (v.OrbitLatitude < -1.5707964f)
            v.OrbitLatitude = -1.5707964f;
    } else if (button == 1) {
        // One step per event, whatever the distance moved.
        if (y < v.UltimoMouseY && v.Distacco3d + 1 < 100) {
            // The gap stays under 100 and above the thickness: with thickness 2 it shrinks from 4
            // to 3 and stops there.
            v.Distacco3d += 1;
            esito.ricostruisci = true;
        } else if (y > v.UltimoMouseY && v.Distacco3d - 1 > v.Spessore3d) {
            v.Distacco3d -= 1;
            esito.ricostruisci = true;
        }
    } else if (button == 2) {
        esito.puntatore = Puntatore3d::NordSud;
        v.OrbitRadius = float(v.OrbitRadius + dY * v.DollySpeed);
        if (v.OrbitRadius < 0)
            v.OrbitRadius = 0;
    }
    if (button != 0)
        esito.ridisegna = true;
    // Stored on moves without a button too, so a drag starts from where the pointer is instead of
    // jumping.
    v.UltimoMouseX = g3d::roundToLong(x);
    v.UltimoMouseY = g3d::roundToLong(y);
    return esito;
}

void Rotella3d(Vista3d& v, double scatti) {
    v.OrbitRadius = float(v.OrbitRadius - scatti * 10 * v.DollySpeed);
    if (v.OrbitRadius < 0)
        v.OrbitRadius = 0;
}

// Gap, thickness, last mouse position and key flags in the view are left as they were.
void Init3d(g3d::Scene3d& scene, Vista3d& v) {
    scene.ResetScene(0, 0, 0);
    scene.InitializeScene();
    v.Mycamera = scene.AddCamera();
    g3d::Camera3d& cam = scene.camera(v.Mycamera);
    cam.Zoom = 1.0f;
    cam.DrawStyle = 5;
    cam.ColorCorrect = g3d::kTrue;
    v.Mylight = scene.AddLight();
    v.OrbitRadius = 200;
    v.OrbitSpeed = 0.01f;
    v.DollySpeed = 1;
    v.OrbitLongitude = 0;
    v.OrbitLatitude = 0;
}

bool RenderSceneSub(g3d::Scene3d& scene, const Vista3d& v, g3d::RasterImage& picture) {
    try {
        // While the Shift flag is set, camera and light keep their previous position. Otherwise
        // the orbit must come before the light, which copies the camera's new position.
        if (!v.ShiftPremuto3d) {
            scene.OrbitCamera3d(v.Mycamera, g3d::Vector3Zero(), v.OrbitRadius, v.OrbitLongitude,
                                v.OrbitLatitude);
            scene.light(v.Mylight).Position =
                scene.camera(v.Mycamera).Position; // the light shines from the eye
        }
        // Clearing after the orbit step means that a MathError raised there leaves the earlier
        // frame intact.
        picture.clear(0xFFFFFFFF);
        const bool whole = scene.RenderImage(picture, v.Mycamera);
        picture.foreColor = 0xFFFFFFFF;
        return whole;
    } catch (const g3d::MathError&) {
        // A frame that cannot be computed leaves the picture as it is.
        return false;
    }
}

} // namespace pirn
