/*
 * Checks the texts of the facade fields, derives nominal room sizes from an area, and keeps the
 * camera orbit of the 3D box. The check and the sizes hold no state. The view state lives in
 * Vista3d: MouseMove turns the distance from the last mouse position into a change of orbit,
 * radius or scene height and reports which of them took place.
 */
#include "qex/calcoli/geometria.h"

#include "platform/runtime/numbers.h"
#include "righe/qex.h"

#include <cmath>
#include <optional>

namespace qex {
namespace {

// An empty text, a text that is no number and an infinite value all come back as nothing, so the
// callers need one test for them.
std::optional<double> valore(const std::string& t) {
    if (t.empty())
        return std::nullopt;
    auto v = runtime::parseNumber(t);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return *v;
}

} // namespace

std::vector<int> CheckDimensioni3d(const TestiFacciata& t, bool checkSorgente) {
    std::vector<int> out;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto e = valore(t.edificio[i]);
        if (!e || *e <= 0)
            out.push_back(riga::kDimensioniDellEdificioMancanti);
        if (checkSorgente) {
            const auto s = valore(t.sorgente[i]);
            // The lateral offset may be negative; the source stands above ground
            // and more than 2 m from the facade, where the level is taken.
            if (!s || (i == 0 && *s < 0) || (i == 1 && *s <= 2))
                out.push_back(riga::kPosizioneSorgenteNonValida);
            if (i < 2 && !valore(t.ricevitore[i]))
                out.push_back(riga::kPosizioneFacciataMancanteFuori);
        }
    }
    if (out.empty() && checkSorgente) {
        // Both values are known here: a missing one was reported above.
        for (std::size_t i = 0; i < 2; ++i) {
            const auto e = valore(t.edificio[i]);
            const auto r = valore(t.ricevitore[i]);
            // Equality passes: on a building 10 m high, a facade point at 10 m is accepted and one
            // at 12 m is refused.
            if (e && r && *e < *r)
                out.push_back(riga::kPosizioneFacciataMancanteFuori);
        }
    }
    return out;
}

DimensioniAmbiente RicalcolaDatiAmbienti(float S, bool verticale) {
    if (verticale) {
        const float lato = std::sqrt(S);
        return {2.7f, lato, lato};
    }
    // S = 10 gives 5 x 3.70 x 2.7, since 3.70 times 2.7 is the wanted area again.
    return {5.0f, S / 2.7f, 2.7f};
}

void Vista3d::Init3d() {
    OrbitRadius = facciata ? 367.0f : 150.0f;
    OrbitSpeed = 0.01f;
    DollySpeed = 1.0f;
    OrbitLongitude = 0.46f;
    OrbitLatitude = 0.37f;
}

Vista3d::Effetto Vista3d::MouseMove(int pulsanti, int modificatori, double x, double y) {
    Effetto e;
    const int X = static_cast<int>(std::lround(x)), Y = static_cast<int>(std::lround(y));
    if (pulsanti == 1 && (!facciata || modificatori == 0)) {
        e.puntatore = Puntatore::QuattroFrecce;
        OrbitLongitude =
            static_cast<float>(OrbitLongitude - (X - UltimoMouseX) * static_cast<double>(OrbitSpeed));
        OrbitLatitude =
            static_cast<float>(OrbitLatitude + (Y - UltimoMouseY) * static_cast<double>(OrbitSpeed));
        // One turn brings the angle back unless a single move exceeds 628 pixels at 0.01 per
        // pixel: 3.2 becomes -3.08.
        if (OrbitLongitude > 3.1415927f)
            OrbitLongitude = static_cast<float>(OrbitLongitude - 6.28318530717958);
        if (OrbitLongitude < -3.1415927f)
            OrbitLongitude = static_cast<float>(OrbitLongitude + 6.28318530717958);
        if (OrbitLatitude > 1.5707964f)
            OrbitLatitude = 1.5707964f;
        if (OrbitLatitude < -1.5707964f)
            OrbitLatitude = -1.5707964f;
        e.vista = true;
    } else if (pulsanti == 1) {
        // Facade with a modifier: the scene moves up or down in steps of 5.
        if (UltimoMouseY > Y && m_OFFSET_ALTEZZA + 5 < 50) {
            // The strict limits stop the shift at 45 and -45 when it starts from 0.
            m_OFFSET_ALTEZZA += 5;
            e.altezza = true;
        } else if (UltimoMouseY < Y && m_OFFSET_ALTEZZA - 5 > -50) {
            m_OFFSET_ALTEZZA -= 5;
            e.altezza = true;
        }
    } else if (pulsanti == 2) {
        e.puntatore = Puntatore::NordSud;
        OrbitRadius = static_cast<float>(OrbitRadius + (Y - UltimoMouseY) * static_cast<double>(DollySpeed));
        if (OrbitRadius < 0)
            OrbitRadius = 0;
        e.vista = true;
    }
    // Stored on every move, with or without a button, so that a drag starts from the present
    // position and does not jump.
    UltimoMouseX = X;
    UltimoMouseY = Y;
    return e;
}

void Vista3d::Rotella(double scatti) {
    OrbitRadius = static_cast<float>(OrbitRadius - scatti * 10 * static_cast<double>(DollySpeed));
    if (OrbitRadius < 0)
        OrbitRadius = 0;
}

} // namespace qex
