#include "pirn/engine/calcolo_percorso.h"

#include <cmath>

namespace pirn::engine::Calcolo_percorso {

double Log10(double x) {
    return std::log(x) / std::log(10.0);
}

namespace {

acoustics::Errore indiceFuoriTabella(const char* quale) {
    acoustics::Errore e;
    e.causa = acoustics::Errore::Causa::IndiceFuoriTabella;
    e.dettaglio = quale;
    return e;
}

// The three values of one junction in one band, each kept in single precision.
struct ValoriGiunto {
    float Fd = 0;
    float Df = 0;
    float Ff = 0;
};

float limitatoE3(float v) {
    if (v >= 0.0f)
        return 0.0f;
    if (v <= -4.0f)
        return -4.0f;
    return v;
}

float almeno(float v, float minimo) {
    return v < minimo ? minimo : v;
}

} // namespace

std::expected<double, acoustics::Errore> CalcolaKij(const StatoCalcolo& s, int banda, int i, int j, int tipo,
                                                    double M) {
    if (j < 0 || j >= kElementi)
        return std::unexpected(indiceFuoriTabella(kIndiceElemento));
    // A path is computed from the elements it joins: D and fk for Dfk, Fk and D
    // for Fdk, Fk and fk for Ffk. A flanking element left out elsewhere on the
    // junction does not touch it.
    const auto& E = s.Elementi;
    const bool manca = E[ElD].Valori.MassaBase == 0 || (i >= 1 && i <= 4 && E[i].Valori.MassaBase == 0) ||
                       (j >= 1 && j <= 4 && E[j + 4].Valori.MassaBase == 0);
    if (manca)
        return 0.0;

    const bool conDelta = tipo >= 5 && tipo <= 12;
    const bool conLambda = tipo == 13 || tipo == 17 || (tipo >= 19 && tipo <= 24);
    double delta = 0, delta2 = 0, lambda = 0;
    if (conDelta || conLambda) {
        if (banda < 0 || banda >= kBande)
            return std::unexpected(indiceFuoriTabella(kIndiceBanda));
        const double f = FrequenzeBande[banda];
        // EN 12354-1 Annex E: the interlayer term applies above 125 Hz only.
        if (conDelta && f > 125.0) {
            delta = 10.0 * Log10(f / 125.0);
            delta2 = 20.0 * Log10(f / 125.0);
        }
        if (conLambda)
            lambda = 3.3 * Log10(f / 500.0);
    }

    const double M2 = M * M;
    const double absM = std::abs(M);
    const float X1 = static_cast<float>(8.7 + 17.1 * M + 5.7 * M2);
    const float X2 = static_cast<float>(8.7 + 5.7 * M2);
    const float T1 = static_cast<float>(5.7 + 14.1 * M + 5.7 * M2);
    const float T2 = static_cast<float>(5.7 + 5.7 * M2);
    const float E1 = static_cast<float>(5.7 + 14.1 * M + 5.7 * M2 + delta2);
    const float E2 = static_cast<float>(5.7 + 5.7 * M2 + delta);
    const float E3 = limitatoE3(static_cast<float>(3.7 + 14.1 * M + 5.7 * M2));
    const float L1 = static_cast<float>(10.0 + 10.0 * absM + lambda);
    const float L2 = static_cast<float>(10.0 + 10.0 * absM);
    const float L3 = static_cast<float>(10.0 + 10.0 * absM - lambda);
    const float L4 = almeno(static_cast<float>(10.0 + 20.0 * M - lambda), 10.0f);
    const float L5 = almeno(static_cast<float>(5.0 + 10.0 * M), 5.0f);
    const float G = absM >= Log10(3.0) ? static_cast<float>(3.0 + 14.1 * M + 5.7 * M2) : 0.0f;

    ValoriGiunto v;
    switch (tipo) {
    case 1:
        v = {X2, X2, X1};
        break;
    case 2:
        v = {T2, T2, T1};
        break;
    case 3:
        v = {T1, T2, T2};
        break;
    case 4:
        v = {T2, T1, T2};
        break;
    case 5:
    case 6:
        v = {E2, E2, E3};
        break;
    case 7:
        v = {E1, E2, E2};
        break;
    case 8:
        v = {E2, E1, E2};
        break;
    case 9:
    case 10:
        v = {E2, E2, E1};
        break;
    case 11:
        v = {E3, E2, E2};
        break;
    case 12:
        v = {E2, E3, E2};
        break;
    case 13:
        v = {L1, L1, G};
        break;
    case 14:
        v = {L2, L2, G};
        break;
    case 15:
        v = {L5, L2, L2};
        break;
    case 16:
        v = {L2, L5, L2};
        break;
    case 17:
        v = {L1, L1, L4};
        break;
    case 18:
        v = {L2, L2, L5};
        break;
    case 19:
        v = {G, L1, L1};
        break;
    case 20:
        v = {L1, G, L1};
        break;
    case 21:
    case 22:
        v = {L3, L3, L4};
        break;
    case 23:
        v = {L4, L3, L3};
        break;
    case 24:
        v = {L3, L4, L3};
        break;
    default:
        return 0.0;
    }
    if (i == 0)
        return static_cast<double>(v.Df);
    if (j == 0)
        return static_cast<double>(v.Fd);
    return static_cast<double>(v.Ff);
}

double CalcolaKijFacciata(int banda, int tipo, double M) {
    const double M2 = M * M;
    const double absM = std::abs(M);
    switch (tipo) {
    case 1:
        return 5.7 + 5.7 * M2;
    case 2:
        return 15 * absM + 2;
    case 3:
    case 4: {
        // Flexible connection: the interlayer term of the band, 0 up to 125 Hz.
        const double f = (banda >= 0 && banda < kBande) ? FrequenzeBande[banda] : 0.0;
        const double delta = f > 125.0 ? 10.0 * Log10(f / 125.0) : 0.0;
        return 5.7 + 5.7 * M2 + delta;
    }
    case 5:
    case 6:
    case 7:
    case 8:
        return 10 + 10 * absM;
    default:
        return 0.0;
    }
}

} // namespace pirn::engine::Calcolo_percorso
