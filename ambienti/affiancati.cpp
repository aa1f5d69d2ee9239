#include "ambienti/affiancati.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ambienti {

double Estensione(const Misure& m) {
    if (m.O > 0)
        return m.O + m.B2 > m.B1 ? m.O + m.B2 : m.B1;
    if (m.O < 0)
        return std::abs(m.O) + m.B1 >= m.B2 ? std::abs(m.O) + m.B1 : m.B2;
    return m.B1 >= m.B2 ? m.B1 : m.B2;
}

double ParteComune(const Misure& m) {
    if (m.O > 0)
        return m.O + m.B2 > m.B1 ? m.B1 - m.O : m.B2;
    if (m.O < 0)
        return std::abs(m.O) + m.B1 > m.B2 ? m.B2 - std::abs(m.O) : m.B1;
    return m.B2 < m.B1 ? m.B2 : m.B1;
}

bool ScostamentoValido(double O, double B1, double B2) {
    if (!std::isfinite(O))
        return false;
    return !(O > 0 && O >= B1) && !(O < 0 && std::abs(O) >= B2);
}

namespace {

Rettangolo R(const std::array<Punto, 17>& P, int xa, int ya, int xb, int yb) {
    return {{P[xa].x, P[ya].y}, {P[xb].x, P[yb].y}};
}

std::vector<Rettangolo> evidenziati(const std::array<Punto, 17>& P, Vista vista, std::string_view chiave) {
    const bool pianta = vista == Vista::Pianta;
    const std::string larghezza = pianta ? "LARGHEZZA" : "ALTEZZA";
    if (chiave == "LUNGHEZZA1")
        return {R(P, 9, 1, 11, 9), R(P, 9, 11, 11, 8)};
    if (chiave == "LUNGHEZZA2")
        return {R(P, 13, 3, 15, 13), R(P, 13, 15, 15, 5)};
    if (chiave == (pianta ? "SCOSTAMENTO1" : "SCOSTAMENTO2"))
        return {R(P, 11, 2, 13, 3)};
    if (chiave == larghezza + "1")
        return {R(P, 1, 9, 9, 11), R(P, 11, 9, 13, 11)};
    if (chiave == larghezza + "2")
        return {R(P, 11, 13, 13, 15), R(P, 15, 13, 5, 15)};
    return {};
}

} // namespace

VistaAffiancati DisegnaAffiancati(const Misure& m, double s, double OX, double OY, Vista vista,
                                  std::string_view chiave) {
    const double L1 = m.L1, L2 = m.L2, B1 = m.B1, B2 = m.B2, O = m.O;
    // Walls 100 units thick; the common wall's two faces at xS1 and xS2.
    const double xS1 = OX + 100 + s * L1, xS2 = xS1 + 100, xE = OX + 200 + s * (L1 + L2);
    const double y1 = OY + s * std::max(0.0, -O), y2 = OY + s * std::max(0.0, O);
    // Far sides of the two rooms across the view: the common wall's end
    // belongs to the room that reaches further.
    const double T1 = std::max(0.0, -O) + B1, T2 = std::max(0.0, O) + B2;

    VistaAffiancati v;
    auto& P = v.P;
    P[1] = {OX, y1};
    P[2] = {O > 0 ? xS2 : xS1, y1};
    P[3] = {O < 0 ? xS1 : xS2, y2};
    P[4] = {xE + 100, y2};
    P[5] = {xE + 100, y2 + 200 + s * B2};
    P[6] = {T2 > T1 ? xS1 : xS2, y2 + 200 + s * B2};
    P[7] = {T1 > T2 ? xS2 : xS1, y1 + 200 + s * B1};
    P[8] = {OX, y1 + 200 + s * B1};
    P[9] = {OX + 100, y1 + 100};
    P[10] = {xS1, y1 + 100};
    P[11] = {xS1, y1 + 100 + s * B1};
    P[12] = {OX + 100, y1 + 100 + s * B1};
    P[13] = {xS2, y2 + 100};
    P[14] = {xE, y2 + 100};
    P[15] = {xE, y2 + 100 + s * B2};
    P[16] = {xS2, y2 + 100 + s * B2};

    v.pareti = {R(P, 1, 1, 2, 9),   R(P, 11, 3, 4, 13), R(P, 4, 4, 15, 5), R(P, 11, 2, 13, 7),
                R(P, 11, 3, 13, 6), R(P, 5, 15, 13, 6), R(P, 7, 11, 8, 8), R(P, 8, 8, 9, 1)};
    v.evidenziati = evidenziati(P, vista, chiave);
    v.iconaSorgente = {OX + s * L1 / 2 - 100, y1 + s * B1 / 2 + 310};
    v.iconaRicevitore = {OX + s * (L1 + L2 / 2) - 20, y2 + s * B2 / 2 + 330};
    return v;
}

} // namespace ambienti
