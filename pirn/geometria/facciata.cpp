#include "pirn/geometria/facciata.h"
#include "righe/pirn.h"

#include "platform/runtime/building.h"
#include "platform/runtime/numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace pirn::geometria {

using engine::StatoCalcolo;

namespace {

// Edges that agree to a nanometre are the same edge: 1.1 + 2.9 must end
// where a 4 m facade ends, whatever the binary sums give.
constexpr double kTolleranza = 1e-9;

// A typed size is the whole text or nothing: "2,5,3" is no number (NaN),
// never 2.5; a number beyond the Double range is infinite, which the checks refuse.
double Numero(const std::string& testo) {
    const auto v = runtime::parseNumber(testo);
    if (v)
        return *v;
    return v.error() == runtime::ParseError::OutOfRange ? std::numeric_limits<double>::infinity()
                                                        : std::numeric_limits<double>::quiet_NaN();
}

int NumeroAperture(const StatoCalcolo& s) {
    return std::clamp<int>(s.NumeroAperture, 0, engine::kMaxAperture);
}

} // namespace

double ScalaFacciataPer(double larghezza, double altezza, double W, double H) {
    if (!(larghezza > 0) && !(altezza > 0))
        return 0;
    return altezza / H > larghezza / W ? H / altezza : W / larghezza;
}

DisegnoFacciata AggiornaFacciata(StatoCalcolo& s, int corrente, const ScalaVista& v) {
    DisegnoFacciata d;
    const double W = std::abs(v.larghezza) - kMargineFacciata;
    const double H = std::abs(v.altezza) - kMargineFacciata;
    const double sc = ScalaFacciataPer(s.LarghezzaDivisorio, s.AltezzaDivisorio, W, H);
    d.scala = sc;
    d.parete = {{{0, 0}, {sc * s.LarghezzaDivisorio, sc * s.AltezzaDivisorio}}, kGrigio};
    for (int i = 1; i <= NumeroAperture(s); ++i) {
        const Apertura a = AperturaStato(s, i);
        d.aperture.push_back({{{sc * a.x, sc * a.y}, {sc * (a.x + a.larghezza), sc * (a.y + a.altezza)}},
                              i == corrente ? kVerdeChiaro : kGialloChiaro});
        d.MassimoXAperture = std::max(d.MassimoXAperture, a.larghezza + a.x);
        d.MassimoYAperture = std::max(d.MassimoYAperture, a.altezza + a.y);
    }
    s.ScalaFacciata = sc;
    s.MassimoXAperture = d.MassimoXAperture;
    s.MassimoYAperture = d.MassimoYAperture;
    RegistraDivisorio(s);
    return d;
}

FacciataPrincipale DisegnaFacciataPrincipale(const StatoCalcolo& s, const ScalaVista& v, int colonna,
                                             int riga) {
    FacciataPrincipale f;
    // Fitted to this picture, with room for the strips of the flanking
    // elements: the dialog's scale belongs to a larger picture.
    const double sc =
        ScalaFacciataPer(s.LarghezzaDivisorio, s.AltezzaDivisorio, std::abs(v.larghezza) - kMargineFacciata,
                         std::abs(v.altezza) - kMargineFacciata);
    f.scala = sc;
    const double W = sc * s.LarghezzaDivisorio, H = sc * s.AltezzaDivisorio;
    const double X0 = kScalaLeft + std::abs(v.larghezza) / 2 - W / 2;
    const double Y0 = kScalaTop - std::abs(v.altezza) / 2 - H / 2;

    std::uint32_t parete = kGrigio;
    if (colonna == 1 && riga == 1)
        parete = kRosso;
    else if (colonna == 2 && riga == 1)
        parete = kRosa;
    else if (colonna == 3 && riga >= 2 && riga <= 5)
        parete = kVerdeChiaro;
    f.parete = {{{X0, Y0}, {X0 + W, Y0 + H}}, parete};

    for (int i = 1; i <= NumeroAperture(s); ++i) {
        const Apertura a = AperturaStato(s, i);
        f.aperture.push_back(
            {{{X0 + sc * a.x, Y0 + sc * a.y}, {X0 + sc * (a.larghezza + a.x), Y0 + sc * (a.altezza + a.y)}},
             kGialloChiaro});
    }

    const std::array<Rettangolo, 4> strisce = {
        Rettangolo{{X0, Y0}, {X0 - 100, Y0 + H}}, Rettangolo{{X0 + W, Y0 + H}, {X0 + W + 100, Y0}},
        Rettangolo{{X0, Y0}, {X0 + W, Y0 - 100}}, Rettangolo{{X0 + W, Y0 + H}, {X0, Y0 + H + 100}}};
    for (int k = 0; k < 4; ++k) {
        std::uint32_t c = kGrigio;
        if (riga == k + 2)
            c = colonna == 1 ? kRosso : colonna == 2 ? kRosa : colonna == 3 ? kVerdeChiaro : kGrigio;
        f.strisce[k] = {strisce[k], c};
    }
    return f;
}

MisuraFacciata LeggiMisuraFacciata(const std::string& testo, double minimo) {
    MisuraFacciata m;
    m.valore = Numero(testo);
    if (std::isnan(m.valore)) {
        m.valore = 0;
        m.esito = EsitoMisura::NonNumero;
        return m;
    }
    if (m.valore < minimo) {
        m.valore = minimo;
        m.esito = EsitoMisura::Innalzata;
    }
    // A facade or a room of no size has no area to calculate with.
    if (!(m.valore > 0) || !std::isfinite(m.valore))
        m.esito = EsitoMisura::NonPositiva;
    else if (!runtime::isBuildingSize(m.valore))
        m.esito = EsitoMisura::FuoriIntervallo;
    return m;
}

Apertura LeggiApertura(const TestiApertura& t) {
    return {Numero(t.larghezza), Numero(t.altezza), Numero(t.x), Numero(t.y)};
}

Apertura AperturaStato(const StatoCalcolo& s, int k) {
    return {s.LarghezzaApertura[k], s.AltezzaApertura[k], s.DistanzaXApertura[k], s.DistanzaYApertura[k]};
}

void ScriviApertura(StatoCalcolo& s, int k, const Apertura& a) {
    s.LarghezzaApertura[k] = a.larghezza;
    s.AltezzaApertura[k] = a.altezza;
    s.DistanzaXApertura[k] = a.x;
    s.DistanzaYApertura[k] = a.y;
}

bool Sovrapposte(const Apertura& a, const Apertura& b) {
    auto prima = [](double inizio, double fine) { return inizio < fine - kTolleranza; };
    return prima(a.x, b.x + b.larghezza) && prima(b.x, a.x + a.larghezza) && prima(a.y, b.y + b.altezza) &&
           prima(b.y, a.y + a.altezza);
}

std::optional<ErroreApertura> VerificaApertura(const StatoCalcolo& s, int n, const TestiApertura& t) {
    const Apertura a = LeggiApertura(t);
    // A text that is no number (NaN) is not "beyond": the checks of its own box say it.
    auto oltre = [](double fine, double limite) { return std::isinf(fine) || fine > limite + kTolleranza; };
    if (oltre(a.x + a.larghezza, s.LarghezzaDivisorio))
        return ErroreApertura{riga::kAperturaEsceFacciataDistanzaX, 1};
    if (oltre(a.y + a.altezza, s.AltezzaDivisorio))
        return ErroreApertura{riga::kAperturaEsceFacciataDistanzaY, 2};
    if (!(a.larghezza > 0))
        return ErroreApertura{riga::kLarghezzaDellInfissoDeve, 1};
    if (!(a.altezza > 0))
        return ErroreApertura{riga::kAltezzaDellInfissoDeve, 2};
    // A zero counts only when typed as the single digit 0: an empty box is no distance.
    if (!(a.x >= 0) || (a.x == 0 && t.x != "0"))
        return ErroreApertura{riga::kDistanzaXNonValida, 3};
    if (!(a.y >= 0) || (a.y == 0 && t.y != "0"))
        return ErroreApertura{riga::kDistanzaYNonValida, 4};
    for (int k = 1; k <= NumeroAperture(s); ++k)
        if (k != n && Sovrapposte(a, AperturaStato(s, k)))
            return ErroreApertura{riga::kAperturaSovrapponeAltraApertura, 0};
    return std::nullopt;
}

bool NuovaAperturaPossibile(const StatoCalcolo& s) {
    return s.NumeroAperture < engine::kMaxAperture;
}

void CancellaAperture(StatoCalcolo& s) {
    for (int i = 1; i <= NumeroAperture(s); ++i) {
        s.LarghezzaApertura[i] = 0;
        s.AltezzaApertura[i] = 0;
        s.FlagAperture[i][0] = false;
    }
    s.NumeroAperture = 0;
}

} // namespace pirn::geometria
