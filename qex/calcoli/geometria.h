#pragma once
// Geometry of the calculation windows: the check of the facade fields, the
// nominal sizes of two adjacent rooms, and the view state of the 3D box with
// its mouse navigation.
#include <array>
#include <string>
#include <vector>

namespace qex {

// Texts of the facade fields: building height, width, depth; source height,
// distance, lateral offset; facade-point height, lateral offset.
struct TestiFacciata {
    std::array<std::string, 3> edificio, sorgente;
    std::array<std::string, 2> ricevitore;
};

// Message rows of the faults, one per failing field, in field order (the
// building, the source, the facade point). Source and facade point are tested
// only with `checkSorgente`. A text that is no number counts as invalid.
[[nodiscard]] std::vector<int> CheckDimensioni3d(const TestiFacciata& t, bool checkSorgente);

// Sizes of both rooms (length, width, height, m) that give the separating
// element the area S: side by side 5 x S/2.7 x 2.7, stacked 2.7 x vS x vS.
struct DimensioniAmbiente {
    float lunghezza, larghezza, altezza;
};
[[nodiscard]] DimensioniAmbiente RicalcolaDatiAmbienti(float S, bool verticale);

// The orbit of the 3D box's camera and the height shift of the facade scene.
struct Vista3d {
    bool facciata = false;
    float OrbitRadius = 150, OrbitLongitude = 0.46f, OrbitLatitude = 0.37f;
    float OrbitSpeed = 0.01f, DollySpeed = 1;
    float m_OFFSET_ALTEZZA = 0; // scene units, kept across view resets
    int UltimoMouseX = 0, UltimoMouseY = 0;

    // Default view: radius 150 (rooms) or 367 (facade).
    void Init3d();

    enum class Puntatore { Invariato, QuattroFrecce, NordSud };
    struct Effetto {
        bool vista = false;   // the camera moved
        bool altezza = false; // the facade scene must be rebuilt at a new height
        Puntatore puntatore = Puntatore::Invariato;
    };
    // A mouse move over the box: `pulsanti` 1 left, 2 right (a mask);
    // `modificatori` non-zero when Shift, Ctrl or Alt is held.
    Effetto MouseMove(int pulsanti, int modificatori, double x, double y);
    // The mouse wheel dollies as a right-button drag does: a notch forward (1)
    // brings the camera 10 drag pixels closer, never past the centre.
    void Rotella(double scatti);
};

} // namespace qex
