#include "dimensioni/core/module2.h"

#include "platform/runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace dimensioni {

namespace {

const char* const kMessaggiDimensioni[3][3] = {
    // [box][index]
    {"", "Il valore della lunghezza dell'ambiente sorgente non è valido.",
     "Il valore della lunghezza dell'ambiente ricevitore non è valido."},
    {"", "Il valore della larghezza dell'ambiente sorgente non è valido.",
     "Il valore della larghezza dell'ambiente ricevitore non è valido."},
    {"", "Il valore dell'altezza dell'ambiente sorgente non è valido.",
     "Il valore dell'altezza dell'ambiente ricevitore non è valido."},
};

// The offset must leave the rooms facing each other: -B2 < O < B1.
bool isOffsetValid(double O, double B1, double B2) {
    if (!std::isfinite(O))
        return false;
    if (O > 0 && O >= B1)
        return false;
    if (O < 0 && O <= -B2)
        return false;
    return true;
}

std::string offsetMessage(const char* dimensione, double B1, double B2) {
    return std::string("Il valore dello scostamento in ") + dimensione + " non è valido.\r" +
           "Le dimensioni correnti degli ambienti consentono uno scostamento in " + dimensione +
           " compreso tra -" + runtime::classicNumberText(B2) + " e " + runtime::classicNumberText(B1);
}

Rettangolo rectangleBetween(const std::array<Punto, 17>& P, int xa, int ya, int xb, int yb) {
    return {{P[xa].x, P[ya].y}, {P[xb].x, P[yb].y}};
}

// Red walls of the box being edited; keys of the other view give none.
std::vector<Rettangolo> highlightedRectangles(const std::array<Punto, 17>& P, Vista vista,
                                              std::string_view chiave) {
    const bool pianta = vista == Vista::Pianta;
    const std::string_view larghezza1 = pianta ? "LARGHEZZA1" : "ALTEZZA1";
    const std::string_view larghezza2 = pianta ? "LARGHEZZA2" : "ALTEZZA2";
    const std::string_view scostamento = pianta ? "SCOSTAMENTO1" : "SCOSTAMENTO2";
    if (chiave == "LUNGHEZZA1")
        return {rectangleBetween(P, 9, 1, 11, 9), rectangleBetween(P, 9, 11, 11, 8)};
    if (chiave == "LUNGHEZZA2")
        return {rectangleBetween(P, 13, 3, 15, 13), rectangleBetween(P, 13, 15, 15, 5)};
    if (chiave == larghezza1)
        return {rectangleBetween(P, 1, 9, 9, 11), rectangleBetween(P, 11, 9, 13, 11)};
    if (chiave == larghezza2)
        return {rectangleBetween(P, 11, 13, 13, 15), rectangleBetween(P, 15, 13, 5, 15)};
    if (chiave == scostamento)
        return {rectangleBetween(P, 11, 2, 13, 3)};
    return {};
}

} // namespace

std::string ChiaveCasella(Casella casella, int indice) {
    const char* nome = "";
    switch (casella) {
    case Casella::Text1:
        nome = "LUNGHEZZA";
        break;
    case Casella::Text2:
        nome = "LARGHEZZA";
        break;
    case Casella::Text3:
        nome = "ALTEZZA";
        break;
    case Casella::Text4:
        nome = "SCOSTAMENTO";
        break;
    }
    return nome + std::to_string(indice);
}

double Estensione(const MisureVista& m) {
    if (m.O == 0)
        return m.B1 >= m.B2 ? m.B1 : m.B2;
    if (m.O > 0)
        return m.O + m.B2 > m.B1 ? m.O + m.B2 : m.B1;
    return m.B1 - m.O >= m.B2 ? m.B1 - m.O : m.B2;
}

Adattamento fitToBox(const MisureVista& m, double U, double V) {
    const double T = m.L1 + m.L2;
    const double E = Estensione(m);
    if (E / V > T / U) {
        const double s = V / E;
        return {s, (U - s * T) / 2, 0};
    }
    const double s = U / T;
    return {s, 0, (V - s * E) / 2};
}

Adattamento centreInBox(const MisureVista& m, double s, double U, double V) {
    return {s, (U - s * (m.L1 + m.L2)) / 2, (V - s * Estensione(m)) / 2};
}

DisegnoVista Geometria(const MisureVista& m, const Adattamento& fit, Vista vista, std::string_view chiave) {
    const double s = fit.s;
    const double L1 = m.L1, L2 = m.L2, B1 = m.B1, B2 = m.B2, O = m.O;
    const double b1 = s * std::max(0.0, -O);
    const double b2 = s * std::max(0.0, O);
    const double xComune = s * L1 + 100; // source side of the common wall
    const double xRicevitore = s * L1 + 200;
    const double xFine = s * (L1 + L2);

    // Far ends of the two rooms along the common wall, as the cases compare them.
    double x6 = 0, x7 = 0, c = 0;
    const auto caso = [&](double a6, double a7, double lato) { x6 = a6, x7 = a7, c = lato; };
    if (O > 0) {
        if (O + B2 < B1)
            caso(xRicevitore, xRicevitore, B2);
        else if (O + B2 > B1)
            caso(xComune, xComune, B1 - O);
        else
            caso(xRicevitore, xComune, B2);
    } else if (O < 0) {
        if (B1 - O < B2)
            caso(xComune, xComune, B1);
        else if (B1 - O > B2)
            caso(xRicevitore, xRicevitore, B2 + O);
        else
            caso(xRicevitore, xComune, B1);
    } else {
        if (B2 > B1)
            caso(xComune, xComune, B1);
        else if (B2 < B1)
            caso(xRicevitore, xRicevitore, B2);
        else
            caso(xRicevitore, xComune, B1);
    }

    DisegnoVista d;
    d.fit = fit;
    d.c = c;
    auto& P = d.P;
    P[1] = {0, b1};
    P[2] = {O > 0 ? xRicevitore : xComune, b1};
    P[3] = {O >= 0 ? xRicevitore : xComune, b2};
    P[4] = {xFine + 300, b2};
    P[5] = {xFine + 300, b2 + s * B2 + 200};
    P[6] = {x6, b2 + s * B2 + 200};
    P[7] = {x7, b1 + s * B1 + 200};
    P[8] = {0, b1 + s * B1 + 200};
    P[9] = {100, b1 + 100};
    P[10] = {xComune, b1 + 100};
    P[11] = {xComune, b1 + s * B1 + 100};
    P[12] = {100, b1 + s * B1 + 100};
    P[13] = {xRicevitore, b2 + 100};
    P[14] = {xFine + 200, b2 + 100};
    P[15] = {xFine + 200, b2 + s * B2 + 100};
    P[16] = {xRicevitore, b2 + s * B2 + 100};
    for (int k = 1; k <= 16; ++k)
        P[k] = {P[k].x + fit.mx, P[k].y + fit.my};

    d.iconaSorgente = {s * L1 / 2 + fit.mx - 100, b1 + s * B1 / 2 + fit.my + 310};
    d.iconaRicevitore = {s * (L1 + L2 / 2) + fit.mx - 20, b2 + s * B2 / 2 + fit.my + 330};

    d.pareti = {rectangleBetween(P, 1, 1, 2, 9),   rectangleBetween(P, 11, 3, 4, 13),
                rectangleBetween(P, 4, 4, 15, 5),  rectangleBetween(P, 11, 2, 13, 7),
                rectangleBetween(P, 11, 3, 13, 6), rectangleBetween(P, 5, 15, 13, 6),
                rectangleBetween(P, 7, 11, 8, 8),  rectangleBetween(P, 8, 8, 9, 1)};
    d.evidenziati = highlightedRectangles(P, vista, chiave);
    return d;
}

EsitoAmbienti calculateRooms(const TestiAmbienti& testi, const ScalaVista& pianta, const ScalaVista& laterale,
                             std::string_view chiave) {
    EsitoAmbienti esito;
    double L[3], W[3], H[3];
    for (int i = 1; i <= 2; ++i) {
        L[i] = runtime::leadingNumber(testi.Text1[i]);
        W[i] = runtime::leadingNumber(testi.Text2[i]);
        H[i] = runtime::leadingNumber(testi.Text3[i]);
    }
    // A value beyond the Double range fails its check like a zero does.
    const auto nonValido = [](double v) { return !(v > 0) || !std::isfinite(v); };
    const struct {
        const double* valori;
        Casella casella;
        int riga;
    } controlli[] = {{L, Casella::Text1, 0}, {W, Casella::Text2, 1}, {H, Casella::Text3, 2}};
    for (const auto& controllo : controlli)
        for (int i = 1; i <= 2; ++i)
            if (nonValido(controllo.valori[i])) {
                esito.errore = ErroreAmbienti{kMessaggiDimensioni[controllo.riga][i], controllo.casella, i};
                return esito;
            }

    const double Ow = runtime::leadingNumber(testi.Text4[1]);
    const double Oh = runtime::leadingNumber(testi.Text4[2]);
    const ErroreAmbienti erroreLarghezza{offsetMessage("larghezza", W[1], W[2]), Casella::Text4, 1};
    const ErroreAmbienti erroreAltezza{offsetMessage("altezza", H[1], H[2]), Casella::Text4, 2};
    // An offset beyond the Double range cannot enter the fit; it is refused first.
    if (!std::isfinite(Ow)) {
        esito.errore = erroreLarghezza;
        return esito;
    }
    if (!std::isfinite(Oh)) {
        esito.errore = erroreAltezza;
        return esito;
    }

    const MisureVista mp{L[1], L[2], W[1], W[2], Ow};
    const MisureVista ml{L[1], L[2], H[1], H[2], Oh};
    const double Up = std::abs(pianta.larghezza) - kMargineLarghezza;
    const double Vp = std::abs(pianta.altezza) - kMargineAltezza;
    const double Ul = std::abs(laterale.larghezza) - kMargineLarghezza;
    const double Vl = std::abs(laterale.altezza) - kMargineAltezza;
    Adattamento fp = fitToBox(mp, Up, Vp);
    Adattamento fl = fitToBox(ml, Ul, Vl);
    if (fp.s >= fl.s)
        fp = centreInBox(mp, fl.s, Up, Vp);
    else
        fl = centreInBox(ml, fp.s, Ul, Vl);

    if (!isOffsetValid(Ow, W[1], W[2])) {
        esito.errore = erroreLarghezza;
        return esito;
    }
    esito.pianta = Geometria(mp, fp, Vista::Pianta, chiave);
    if (!isOffsetValid(Oh, H[1], H[2])) {
        esito.errore = erroreAltezza;
        return esito;
    }
    esito.laterale = Geometria(ml, fl, Vista::Laterale, chiave);
    return esito;
}

} // namespace dimensioni
