#include "pirn/geometria/ambienti.h"
#include "righe/pirn.h"

#include "platform/runtime/building.h"
#include "platform/runtime/numbers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace pirn::geometria {

using engine::StatoCalcolo;

namespace {

// The dimensions one view is built from. In the side-by-side views L is the
// length along the rooms and B the breadth across; one above the other L is
// the height and B the horizontal span, O the offset across in both.
using MisureVista = ambienti::Misure;
using ambienti::Estensione;

bool Positivo(double v) {
    return v > 0 && std::isfinite(v);
}

bool Disegnabile(const MisureVista& m) {
    return Positivo(m.L1) && Positivo(m.L2) && Positivo(m.B1) && Positivo(m.B2) && std::isfinite(m.O);
}

struct Area {
    double W = 0, H = 0;
};

Area AreaUtile(const ScalaVista& v) {
    return {std::abs(v.larghezza) - 500, std::abs(v.altezza) - 400};
}

Rettangolo R(const std::array<Punto, 17>& P, int xa, int ya, int xb, int yb) {
    return {{P[xa].x, P[ya].y}, {P[xb].x, P[yb].y}};
}

Rettangolo R(const std::array<Punto, 17>& P, int a, int b) {
    return {P[a], P[b]};
}

// The dimensions of view 0 (widths, plan offset) or view 1 (AltezzaAmbiente,
// lateral offset); both arrangements read the arrays in this way.
MisureVista Misure(const StatoCalcolo& s, int vista) {
    const auto& w = vista == 0 ? s.LarghezzaAmbiente : s.AltezzaAmbiente;
    return {s.LunghezzaAmbiente[1], s.LunghezzaAmbiente[2], w[1], w[2],
            vista == 0 ? s.ScostamentoPianta : s.ScostamentoLaterale};
}

// ---- rooms side by side -------------------------------------------------

double ScalaAffiancati(const MisureVista& m, const Area& u) {
    const double E = Estensione(m), L = m.L1 + m.L2;
    return E / u.H > L / u.W ? u.H / E : u.W / L;
}

VistaAmbienti VistaAffiancati(const MisureVista& m, double s, const Area& u, int vista, bool dialogo,
                              const std::string& chiave, bool lettereScostamento) {
    VistaAmbienti v;
    const double L1 = m.L1, L2 = m.L2, w1 = m.B1, w2 = m.B2, d = m.O;
    v.s = s;
    v.OX = (u.W - s * (L1 + L2)) / 2;
    v.OY = (u.H - s * Estensione(m)) / 2;
    const double OX = v.OX, OY = v.OY;
    const double y1 = OY + s * std::max(0.0, -d), y2 = OY + s * std::max(0.0, d);
    const bool pianta = vista == 0;
    ambienti::VistaAffiancati disegno = ambienti::DisegnaAffiancati(
        m, s, OX, OY, pianta ? ambienti::Vista::Pianta : ambienti::Vista::Laterale, chiave);
    v.P = disegno.P;
    const auto& P = v.P;
    v.divisorio = ambienti::ParteComune(m);

    v.sgombraGriglia = {Rettangolo{P[1], {P[7].x, P[11].y}}, R(P, 11, 3, 5, 15)};
    v.immagini = {{Figura::Altoparlante, disegno.iconaSorgente},
                  {Figura::Microfono, disegno.iconaRicevitore}};

    if (!dialogo) {
        const double k = !pianta && d > 0 ? 0.75 : 0.5;
        auto valore = [&v](double x, double px, double py) { v.testi.push_back({"", x, {px, py}, 0}); };
        auto lettera = [&v](const char* t, double px, double py) { v.testi.push_back({t, 0, {px, py}, 0}); };
        if (pianta) {
            valore(L1, OX + s * L1 / 2, y1);
            valore(L2, OX + s * (L1 + L2 / 2), y2);
        }
        valore(w1, OX + 125, y1 + k * s * w1);
        valore(w2, OX + s * (L1 + L2) - 50, y2 + k * s * w2);
        if (d > 0)
            valore(std::abs(d), OX + s * L1 + 225, OY + 0.75 * s * d);
        else if (d < 0)
            valore(std::abs(d), OX + s * L1 + 225, OY + 6.0 / 7.0 * s * std::abs(d));
        lettera(pianta ? "F1" : "F3", OX + s * L1 / 4, y1 + 300);
        lettera(pianta ? "F2" : "F4", OX + s * L1 / 4, y1 + 100 + s * w1);
        lettera(pianta ? "f1" : "f3", OX + 200 + s * (L1 + 3 * L2 / 4), y2 + 300);
        lettera(pianta ? "f2" : "f4", OX + 200 + s * (L1 + 3 * L2 / 4), y2 + 100 + s * w2);
    }
    if (!dialogo || (pianta && lettereScostamento)) {
        v.testi.push_back({"D", 0, {OX + 200 + s * 5 * L1 / 6, y1 + s * 5 * w1 / 6}, 0});
        v.testi.push_back({"d", 0, {OX + s * (L1 + L2 / 6), y2 + s * 5 * w2 / 6}, 0});
    }

    v.pareti.assign(disegno.pareti.begin(), disegno.pareti.end());
    v.rossi = std::move(disegno.evidenziati);
    return v;
}

// ---- rooms one above the other -----------------------------------------

double ScalaSovrapposti(const MisureVista& m, const Area& u) {
    const double E = Estensione(m), h = m.L1 + m.L2;
    return E / u.W > h / u.H ? u.W / E : u.H / h;
}

VistaAmbienti VistaSovrapposti(const MisureVista& m, double s, const Area& u, int vista, bool aereo,
                               bool dialogo, const std::string& chiave) {
    VistaAmbienti v;
    const double h1 = m.L1, h2 = m.L2, w1 = m.B1, w2 = m.B2, d = m.O;
    const double E = Estensione(m);
    v.s = s;
    v.OX = (u.W - s * E) / 2;
    v.OY = (u.H - s * (h1 + h2)) / 2;
    const double OX = v.OX, OY = v.OY;
    const double x1 = OX + s * std::max(0.0, -d), x2 = OX + s * std::max(0.0, d);
    const double yB = OY, yS1 = OY + 100 + s * h1, yS2 = yS1 + 100, yT = OY + 200 + s * (h1 + h2);
    const double R1 = std::max(0.0, -d) + w1, R2 = std::max(0.0, d) + w2;

    auto& P = v.P;
    P[1] = {x1, yB};
    P[2] = {x1, d > 0 ? yS2 : yS1};
    P[3] = {x2, d < 0 ? yS1 : yS2};
    P[4] = {x2, yT + 100};
    P[5] = {x2 + 200 + s * w2, yT + 100};
    P[6] = {x2 + 200 + s * w2, R2 > R1 ? yS1 : yS2};
    P[7] = {x1 + 200 + s * w1, R1 > R2 ? yS2 : yS1};
    P[8] = {x1 + 200 + s * w1, yB};
    P[9] = {x1 + 100, yB + 100};
    P[10] = {x1 + 100, yS1};
    P[11] = {x1 + 100 + s * w1, yS1};
    P[12] = {x1 + 100 + s * w1, yB + 100};
    P[13] = {x2 + 100, yS2};
    P[14] = {x2 + 100, yT};
    P[15] = {x2 + 100 + s * w2, yT};
    P[16] = {x2 + 100 + s * w2, yS2};
    v.divisorio = ambienti::ParteComune(m);

    const double CX1 = x1 + 100 + s * w1 / 2, CY1 = yB + 100 + s * h1 / 2;
    const double CX2 = x2 + 100 + s * w2 / 2, CY2 = yS2 + s * h2 / 2;

    v.sgombraGriglia = {R(P, 1, 11), R(P, 16, 6, 4, 14)};
    v.immagini = {{aereo ? Figura::Altoparlante : Figura::Martello, {CX2 - 250, yS2 + 475}},
                  {Figura::Microfono, {CX1 - 250, CY1 + 230}}};

    if (!dialogo) {
        const bool primo = vista == 0;
        auto valore = [&v](double x, double px, double py, double sposta = 0) {
            v.testi.push_back({"", x, {px, py}, sposta});
        };
        auto lettera = [&v](const char* t, double px, double py, double sposta = 0) {
            v.testi.push_back({t, 0, {px, py}, sposta});
        };
        valore(h1, x1 + 100, CY1);
        valore(h2, x2 + 100, CY2);
        valore(w1, CX1, yS1);
        valore(w2, CX2, yT);
        if (d > 0)
            valore(std::abs(d), OX + s * std::abs(d) / 2, yS2 + 175, 0.5);
        else if (d < 0)
            valore(std::abs(d), OX + s * std::abs(d) / 2, yS1, 0.5);
        lettera(primo ? "f2" : "f4", x1 + 100 + s * w1 - 150, CY1 - s * h1 / 4);
        lettera(primo ? "f1" : "f3", x1 + 125, CY1 - s * h1 / 4);
        if (aereo) {
            lettera(primo ? "F1" : "F3", x2 + 125, CY2 - s * h2 / 4);
            lettera(primo ? "F2" : "F4", x2 + 100 + s * w2, CY2 - s * h2 / 4, 1);
        }
        lettera("D", CX2 - s * w2 / 4, yS2 + 175);
    }

    v.pareti = {R(P, 1, 10),
                R(P, 11, 8),
                Rettangolo{P[1], {P[8].x, P[12].y}},
                Rettangolo{P[3], {P[14].x, P[4].y}},
                Rettangolo{{P[16].x, P[6].y}, P[5]},
                Rettangolo{{P[4].x, P[14].y}, P[5]},
                R(P, 2, 10, 3, 13),
                R(P, 2, 10, 7, 13),
                R(P, 7, 11, 6, 13)};

    const bool primo = vista == 0;
    if (chiave == "ALTEZZA1")
        v.rossi = {Rettangolo{{P[3].x, P[13].y}, P[14]}, Rettangolo{P[16], {P[5].x, P[15].y}}};
    else if (chiave == "ALTEZZA2")
        v.rossi = {Rettangolo{{P[1].x, P[9].y}, P[10]}, Rettangolo{P[11], {P[8].x, P[12].y}}};
    else if (chiave == (primo ? "SCOSTAMENTO1" : "SCOSTAMENTO2"))
        v.rossi = {Rettangolo{P[10], {P[3].x, P[13].y}}};
    else if (chiave == (primo ? "LARGHEZZA1" : "LUNGHEZZA1"))
        v.rossi = {Rettangolo{P[14], {P[15].x, P[5].y}}, Rettangolo{{P[14].x, P[10].y}, P[16]}};
    else if (chiave == (primo ? "LARGHEZZA2" : "LUNGHEZZA2"))
        v.rossi = {Rettangolo{{P[9].x, P[1].y}, P[12]}, Rettangolo{P[10], {P[11].x, P[16].y}}};
    return v;
}

// A view that cannot be drawn (a size of 0 or less from a project file)
// keeps only the separating element's size; the painter draws nothing.
VistaAmbienti VistaVuota(const MisureVista& m) {
    VistaAmbienti v;
    v.divisorio = ambienti::ParteComune(m);
    return v;
}

} // namespace

namespace {

// Both views fitted alone, drawn at the smaller of the two scales.
template <class Scala, class Vista>
DisegnoAmbienti DueViste(const StatoCalcolo& s, const ScalaVista& vista1, const ScalaVista& vista2,
                         Scala scala, Vista vista) {
    const std::array<MisureVista, 2> m = {Misure(s, 0), Misure(s, 1)};
    const std::array<Area, 2> u = {AreaUtile(vista1), AreaUtile(vista2)};
    DisegnoAmbienti d;
    if (Disegnabile(m[0]) && Disegnabile(m[1])) {
        const double comune = std::min(scala(m[0], u[0]), scala(m[1], u[1]));
        for (int k = 0; k < 2; ++k)
            d.viste[k] = vista(m[k], comune, u[k], k);
    } else {
        d.viste = {VistaVuota(m[0]), VistaVuota(m[1])};
    }
    d.LarghezzaDivisorio = d.viste[0].divisorio;
    d.AltezzaDivisorio = d.viste[1].divisorio;
    return d;
}

} // namespace

DisegnoAmbienti DisegnaAmbientiAffiancati(const StatoCalcolo& s, const ScalaVista& vista1,
                                          const ScalaVista& vista2, bool dialogo) {
    return DueViste(s, vista1, vista2, ScalaAffiancati,
                    [&s, dialogo](const MisureVista& m, double scala, const Area& u, int k) {
                        return VistaAffiancati(m, scala, u, k, dialogo, s.DimensioneInModifica,
                                               s.ScostamentoPianta < 0);
                    });
}

DisegnoAmbienti DisegnaAmbientiSovrapposti(const StatoCalcolo& s, const ScalaVista& vista1,
                                           const ScalaVista& vista2, bool aereo, bool dialogo) {
    return DueViste(s, vista1, vista2, ScalaSovrapposti,
                    [&s, aereo, dialogo](const MisureVista& m, double scala, const Area& u, int k) {
                        return VistaSovrapposti(m, scala, u, k, aereo, dialogo, s.DimensioneInModifica);
                    });
}

DisegnoAmbienti DisegnaAmbienti(const StatoCalcolo& s, const ScalaVista& vista1, const ScalaVista& vista2,
                                bool dialogo) {
    if (s.TipologiaAmbienti == 0)
        return DisegnaAmbientiAffiancati(s, vista1, vista2, dialogo);
    return DisegnaAmbientiSovrapposti(s, vista1, vista2, s.ModoCalcolo == engine::Modo::Ambienti, dialogo);
}

void RegistraDivisorio(StatoCalcolo& s) {
    s.AreaDivisorio = s.LarghezzaDivisorio * s.AltezzaDivisorio;
    s.LunghezzeGiunti = {s.AltezzaDivisorio, s.AltezzaDivisorio, s.LarghezzaDivisorio, s.LarghezzaDivisorio};
}

void RegistraAmbienti(StatoCalcolo& s, const DisegnoAmbienti& d) {
    s.LarghezzaDivisorio = d.LarghezzaDivisorio;
    s.AltezzaDivisorio = d.AltezzaDivisorio;
    for (int k = 1; k <= 16; ++k) {
        s.PuntiPiantaX[k] = d.viste[0].P[k].x;
        s.PuntiPiantaY[k] = d.viste[0].P[k].y;
        s.PuntiLateraleX[k] = d.viste[1].P[k].x;
        s.PuntiLateraleY[k] = d.viste[1].P[k].y;
    }
    s.DimensioneInModifica.clear();
    RegistraDivisorio(s);
}

std::optional<ErroreDimensioni> VerificaDimensioni(const StatoCalcolo& s, const TestoMessaggio& messaggio) {
    // Zero or less keeps its own text; a positive size outside a building's range says the range.
    auto misura = [&messaggio](double v, int casella, int i, int riga) -> std::optional<ErroreDimensioni> {
        if (!Positivo(v))
            return ErroreDimensioni{casella, i, messaggio(riga)};
        if (!runtime::isBuildingSize(v))
            return ErroreDimensioni{casella, i, messaggio(riga::kMisuraEdificio)};
        return std::nullopt;
    };
    for (int i = 1; i <= 2; ++i) {
        if (auto e = misura(s.AltezzaAmbiente[i], 3, i,
                            riga::kValoreIndicatoNonValidoDimensioniDevonoEssereMaggiori))
            return e;
        if (auto e = misura(s.LunghezzaAmbiente[i], 1, i,
                            riga::kValoreIndicatoNonValidoDimensioniDevonoEssereMaggiori2))
            return e;
        if (auto e = misura(s.LarghezzaAmbiente[i], 2, i,
                            riga::kValoreIndicatoNonValidoDimensioniDevonoEssereMaggiori3))
            return e;
    }
    // Valid offsets keep the rooms facing each other: -w2 < u < w1.
    auto fuori = [](double u, double w1, double w2) { return !ambienti::ScostamentoValido(u, w1, w2); };
    auto testo = [&messaggio](int primo, int secondo, double w2, double w1) {
        return messaggio(primo) + "\r\n" + messaggio(secondo) + runtime::classicNumberText(w2) +
               messaggio(riga::kMinore) + runtime::classicNumberText(w1);
    };
    if (fuori(s.ScostamentoPianta, s.LarghezzaAmbiente[1], s.LarghezzaAmbiente[2]))
        return ErroreDimensioni{4, 1,
                                testo(riga::kScostamentoLarghezzaNonValido,
                                      riga::kLarghezzeAttualiScostamentoDeve, s.LarghezzaAmbiente[2],
                                      s.LarghezzaAmbiente[1])};
    if (fuori(s.ScostamentoLaterale, s.AltezzaAmbiente[1], s.AltezzaAmbiente[2]))
        return ErroreDimensioni{4, 2,
                                testo(riga::kScostamentoLateraleNonValido,
                                      riga::kDimensioniAttualiScostamentoDeve, s.AltezzaAmbiente[2],
                                      s.AltezzaAmbiente[1])};
    return std::nullopt;
}

std::string ChiaveCasella(int casella, int indice, int tipologia) {
    if (casella == 4)
        return "SCOSTAMENTO" + std::to_string(indice);
    static const char* const affiancati[] = {"", "LUNGHEZZA", "LARGHEZZA", "ALTEZZA"};
    static const char* const sovrapposti[] = {"", "ALTEZZA", "LARGHEZZA", "LUNGHEZZA"};
    if (casella < 1 || casella > 3)
        return {};
    if (tipologia == 0)
        return affiancati[casella] + std::to_string(indice);
    return sovrapposti[casella] + std::to_string(3 - indice);
}

} // namespace pirn::geometria
