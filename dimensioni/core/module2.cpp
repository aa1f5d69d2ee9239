#include "dimensioni/core/module2.h"

#include "platform/runtime/building.h"
#include "platform/runtime/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace dimensioni {

namespace {

// [box][index]: the row that refuses a length, a width or a height.
constexpr int kRigheDimensioni[3][3] = {
    {0, riga::kLunghezzaSorgenteNonValida, riga::kLunghezzaRicevitoreNonValida},
    {0, riga::kLarghezzaSorgenteNonValida, riga::kLarghezzaRicevitoreNonValida},
    {0, riga::kAltezzaSorgenteNonValida, riga::kAltezzaRicevitoreNonValida},
};

// A room's size as typed: a number of a building's range, else NaN (refused).
// "2,5,3" or "2,5 m" is no size: nothing is read from part of a text.
double misura(const std::string& testo) {
    const auto v = runtime::parseNumber(testo);
    return v && runtime::isBuildingSize(*v) ? *v : std::nan("");
}

// An offset as typed, NaN when the text is no number.
double scostamento(const std::string& testo) {
    const auto v = runtime::parseNumber(testo);
    return v && runtime::isBuildingOffset(*v) ? *v : std::nan("");
}

// The offset lies strictly between -B2 and B1.
Messaggio offsetMessage(int numero, double B1, double B2) {
    return {numero, {-B2, B1}};
}

} // namespace

std::string ChiaveCasella(Casella casella, int indice) {
    const char* nome = "";
    switch (casella) {
    case Casella::Lunghezza:
        nome = "LUNGHEZZA";
        break;
    case Casella::Larghezza:
        nome = "LARGHEZZA";
        break;
    case Casella::Altezza:
        nome = "ALTEZZA";
        break;
    case Casella::Scostamento:
        nome = "SCOSTAMENTO";
        break;
    }
    return nome + std::to_string(indice);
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
    ambienti::VistaAffiancati v = ambienti::DisegnaAffiancati(m, fit.s, fit.mx, fit.my, vista, chiave);
    DisegnoVista d;
    d.fit = fit;
    d.c = ambienti::ParteComune(m);
    d.P = v.P;
    d.iconaSorgente = v.iconaSorgente;
    d.iconaRicevitore = v.iconaRicevitore;
    d.pareti = v.pareti;
    d.evidenziati = std::move(v.evidenziati);
    return d;
}

EsitoAmbienti calculateRooms(const TestiAmbienti& testi, const ScalaVista& pianta, const ScalaVista& laterale,
                             std::string_view chiave) {
    EsitoAmbienti esito;
    double L[3], W[3], H[3];
    for (int i = 1; i <= 2; ++i) {
        L[i] = misura(testi.lunghezze[i]);
        W[i] = misura(testi.larghezze[i]);
        H[i] = misura(testi.altezze[i]);
    }
    const auto nonValido = [](double v) { return std::isnan(v); };
    const struct {
        const double* valori;
        Casella casella;
        int gruppo;
    } controlli[] = {{L, Casella::Lunghezza, 0}, {W, Casella::Larghezza, 1}, {H, Casella::Altezza, 2}};
    for (const auto& controllo : controlli)
        for (int i = 1; i <= 2; ++i)
            if (nonValido(controllo.valori[i])) {
                esito.errore =
                    ErroreAmbienti{{kRigheDimensioni[controllo.gruppo][i], {}}, controllo.casella, i};
                return esito;
            }

    const double Ow = scostamento(testi.scostamenti[1]);
    const double Oh = scostamento(testi.scostamenti[2]);
    const ErroreAmbienti erroreLarghezza{offsetMessage(riga::kScostamentoLarghezzaNonValido, W[1], W[2]),
                                         Casella::Scostamento, 1};
    const ErroreAmbienti erroreAltezza{offsetMessage(riga::kScostamentoAltezzaNonValido, H[1], H[2]),
                                       Casella::Scostamento, 2};
    // An offset that is no number cannot enter the fit; it is refused first.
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

    if (!ambienti::ScostamentoValido(Ow, W[1], W[2])) {
        esito.errore = erroreLarghezza;
        return esito;
    }
    esito.pianta = Geometria(mp, fp, Vista::Pianta, chiave);
    if (!ambienti::ScostamentoValido(Oh, H[1], H[2])) {
        esito.errore = erroreAltezza;
        return esito;
    }
    esito.laterale = Geometria(ml, fl, Vista::Laterale, chiave);
    return esito;
}

} // namespace dimensioni
