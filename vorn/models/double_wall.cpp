#include "vorn/models/double_wall.h"
#include "righe/vorn.h"

#include "vorn/models/plate.h"

#include <cmath>
#include <string>

namespace vorn::models {

namespace {

constexpr double kPredefinito = 10;            // an empty Text9, mm
constexpr double kRisonanzaVuota = 84;         // f0 constant, empty cavity
constexpr double kRisonanzaRiempita = 60;      // f0 constant, fibrous or generic fill
constexpr double kResistivitaFissa = 6000;     // Pa s/m², empty and fibrous fills
constexpr double kIntercapedineMinima = 0.005; // m
constexpr double kPerditaStratiInterni = 485;

std::unexpected<ErroreModello> calculationError(std::string dettaglio) {
    return std::unexpected(
        ErroreModello{riga::kErroreCalcolo, ErroreModello::Icona::Critica, std::move(dettaglio)});
}

bool isPositive(double x) {
    return std::isfinite(x) && x > 0;
}

// A leaf condensed into a plate, with its total loss factor at every band centre.
struct Leaf {
    ParametriStrati p;
    Spectrum21 perdita;
};

std::expected<Leaf, ErroreModello> condenseLeaf(const std::vector<RigaStrato>& righe, const Geometria& g,
                                                const char* nome) {
    auto p = CalcolaParametriStrati(righe, nome);
    if (!p)
        return std::unexpected(p.error());
    auto r = CalcolaValoriRadiazione(p->FrequenzaCritica, p->LunghezzaOndaCritica, g, p->MassaSuperficiale);
    if (!r)
        return std::unexpected(r.error());
    Leaf out{*p, {}};
    for (int i = 0; i < kBandCount; ++i) {
        const double f = FrequenzeBande[i];
        const double sigma = EfficienzaRadiazione(f, p->FrequenzaCritica, p->LunghezzaOndaCritica, r->U, r->S,
                                                  r->SigmaC, r->SigmaMax);
        out.perdita[i] = CalcolaPerditaTotale(f, sigma, p->FrequenzaCritica, p->MassaSuperficiale,
                                              p->FattorePerditaInterno, r->U, r->S, r->Alfa);
    }
    return out;
}

// The generic fill: solid rows make plate 3, absorbing rows the porous layer.
struct GenericFill {
    double m3 = 0, B3 = 0, eta3 = 0;
    double spessoreSolido = 0; // Σ h of the solid rows, m
    double a = 0;              // absorber thickness, m
    double r = 0;              // airflow resistivity of the absorber, Pa s/m²
};

std::expected<GenericFill, ErroreModello> sumGenericFill(const std::vector<StratoIntercapedine>& righe) {
    GenericFill out;
    double K = 0, sommaEta = 0, sommaRs = 0;
    int indice = 0;
    for (const StratoIntercapedine& s : righe) {
        const std::string riga = "cavity row " + std::to_string(++indice) + ": ";
        if (s.conteggio < 1)
            return calculationError(riga + "sheet count must be a number greater than 0");
        if (!SpessoreFisico(s.Spessore))
            return calculationError(riga + "thickness must lie between 0.01 and 10000 mm");
        const double h = s.conteggio * s.Spessore * 0.001;
        if (s.Fonoassorbente) {
            if (!(std::isfinite(s.ResistivitaFlusso) && s.ResistivitaFlusso >= 0))
                return calculationError(riga + "airflow resistance must not be negative");
            out.a += h;
            sommaRs += s.ResistivitaFlusso;
            continue;
        }
        if (!DensitaFisica(s.Densita) || !ModuloFisico(s.ModuloYoung))
            return calculationError(riga + "density or Young modulus out of physical bounds");
        if (!(std::abs(s.Poisson) < 1))
            return calculationError(riga + "Poisson ratio must lie between -1 and 1");
        if (!std::isfinite(s.FattorePerdita))
            return calculationError(riga + "loss factor must be a number");
        out.m3 += h * s.Densita;
        out.spessoreSolido += h;
        K += h * h * s.ModuloYoung * 1e9 / (1 - s.Poisson * s.Poisson);
        sommaEta += h * s.FattorePerdita;
    }
    out.B3 = out.spessoreSolido * K / 12;
    out.eta3 = out.spessoreSolido > 0 ? sommaEta / out.spessoreSolido : 0;
    // Absorbing rows in series: the fill's resistivity is their summed
    // resistance over their summed thickness, r = ΣRs / Σh. Summing Rs/h row by
    // row would give a resistivity that grows with the number of rows a layer
    // is split into; with one absorbing row the two agree.
    out.r = out.a > 0 ? sommaRs / out.a : 0;
    return out;
}

} // namespace

std::expected<PareteDoppiaRisultato, ErroreModello> CalcolaPareteDoppia(const PareteDoppiaInput& in,
                                                                        const VerificaRelazione& verifica) {
    PareteDoppiaRisultato out;
    RisultatoElemento& el = out.elemento;

    // Geometry and cavity depth.
    el.AreaElemento = in.geometria.Lx * in.geometria.Ly;
    out.ProfonditaPredefinita = !in.ProfonditaIntercapedine.has_value();
    const double d = in.ProfonditaIntercapedine.value_or(kPredefinito) * 0.001;
    if (!isPositive(d))
        return calculationError("cavity depth must be a number greater than 0");
    if (!isPositive(in.SpessoreTotale))
        return calculationError("element thickness must be a number greater than 0");

    // The two leaves.
    const auto f1 = condenseLeaf(in.Parete1, in.geometria, "leaf 1");
    if (!f1)
        return std::unexpected(f1.error());
    const auto f2 = condenseLeaf(in.Parete2, in.geometria, "leaf 2");
    if (!f2)
        return std::unexpected(f2.error());
    const ParametriStrati& p1 = f1->p;
    const ParametriStrati& p2 = f2->p;
    const double m1 = p1.MassaSuperficiale, m2 = p2.MassaSuperficiale;
    const double B1 = p1.RigidezzaFlessionale, B2 = p2.RigidezzaFlessionale;
    const double sommaEta = p1.SommaSpessorePerdita + p2.SommaSpessorePerdita;
    // The rows of both leaves taken as one plate.
    const double Bunita = (p1.H + p2.H) * (B1 / p1.H + B2 / p2.H);

    // Mass-air-mass resonance.
    const bool vuota = in.riempimento == RiempimentoIntercapedine::Vuoto;
    const double f0 = (vuota ? kRisonanzaVuota : kRisonanzaRiempita) * std::sqrt((1 / m1 + 1 / m2) / d);
    out.FrequenzaRisonanza = f0;

    // What fills the cavity.
    SistemaLastre doppia;
    doppia.n = 2;
    Intercapedine& cavita = doppia.intercapedine;
    GenericFill generico;
    switch (in.riempimento) {
    case RiempimentoIntercapedine::Vuoto:
        cavita = {d, 0, kResistivitaFissa};
        break;
    case RiempimentoIntercapedine::Fibroso:
        cavita = {0, d, kResistivitaFissa};
        break;
    case RiempimentoIntercapedine::Generico: {
        auto g = sumGenericFill(in.StratiIntercapedine);
        if (!g)
            return std::unexpected(g.error());
        generico = *g;
        const double aria = d - generico.spessoreSolido - generico.a;
        if (aria < 0)
            return calculationError("cavity depth is smaller than the layers in the cavity");
        cavita = {aria, generico.a, generico.r > 0 ? generico.r : 1};
        doppia.n = 3;
        out.MassaLastra3 = generico.m3;
        out.RigidezzaLastra3 = generico.B3;
        break;
    }
    }
    // The core needs a cavity: at least 5 mm of gap and absorber together,
    // the absorber kept.
    if (cavita.SpessoreAssorbente + cavita.SpessoreAria < kIntercapedineMinima)
        cavita.SpessoreAria = kIntercapedineMinima;
    out.intercapedine = cavita;
    out.lastre = doppia.n;

    // The two leaves and the cavity as the core checks them (a third plate of
    // the generic fill may be massless: it then adds nothing).
    {
        SistemaLastre prova = doppia;
        prova.n = 2;
        prova.lastre[0] = {m1, B1, f1->perdita[0]};
        prova.lastre[1] = {m2, B2, f2->perdita[0]};
        if (auto ok = VerificaSistemaLastre(prova); !ok)
            return std::unexpected(ok.error());
    }

    // Sound reduction band by band.
    CalcoloInCorso calcolo;
    SistemaLastre unita;
    unita.n = 1;
    for (int i = 0; i < kBandCount; ++i) {
        const double f = FrequenzeBande[i];
        const double eta1 = f1->perdita[i], eta2 = f2->perdita[i];
        const double eta3 = generico.eta3 + generico.m3 / (kPerditaStratiInterni * std::sqrt(f));
        unita.lastre[0] = {m1 + m2, Bunita, eta1 + eta2};
        double Rm = 0;
        const bool limitata = f < f0 / 2;
        if (limitata)
            Rm = Module3::PotereFonoisolanteBanda(f, unita);
        // Coupled loss factors of the plates.
        switch (in.riempimento) {
        case RiempimentoIntercapedine::Vuoto:
            doppia.lastre[0] = {m1, B1, eta1};
            doppia.lastre[1] = {m2, B2, eta2};
            break;
        case RiempimentoIntercapedine::Fibroso:
            doppia.lastre[0] = {m1, B1, eta1 + eta2};
            doppia.lastre[1] = {m2, B2, eta1 + eta2};
            break;
        case RiempimentoIntercapedine::Generico:
            doppia.lastre[0] = {m1, B1, eta1 + eta2 + eta3};
            doppia.lastre[1] = {m2, B2, eta1 + eta2 + eta3};
            doppia.lastre[2] = {generico.m3, generico.B3, eta1 + eta2 + eta3};
            break;
        }
        double R = Module3::PotereFonoisolanteBanda(f, doppia);
        // Below half the resonance the double element never rates above the joined plate.
        if (limitata && R > Rm)
            R = Rm;
        calcolo.SpettroCalcolato[i] = R;
        el.PerditaTotale = eta1 + eta2;
        for (int k = 0; k < 3; ++k)
            out.PerditaLastre[k] = doppia.lastre[k].Perdita;
    }
    if (in.riempimento != RiempimentoIntercapedine::Generico)
        out.PerditaLastre[2] = 0;

    // The element's own quantities.
    el.FrequenzaCritica = (p1.FrequenzaCritica + p2.FrequenzaCritica) / 2;
    el.MassaSuperficialeElemento = m1 + m2;
    el.MassaLastra1 = m1;
    el.MassaLastra2 = m2;
    el.RigidezzaFlessionale = Bunita;
    out.RigidezzaLastra1 = B1;
    out.RigidezzaLastra2 = B2;
    el.FattorePerditaInterno = sommaEta;

    // Rating, relation check and publication.
    calcolo.MassaSuperficialeElemento = m1 + m2;
    calcolo.MassaLastra1 = m1;
    calcolo.MassaLastra2 = m2;
    PubblicaRisultato(calcolo, verifica, el);
    if (!std::isfinite(calcolo.IndiceRw))
        return calculationError("the spectrum has no finite value");
    if (el.RisultatoAccettato)
        el.FattorePerditaInterno = sommaEta / (in.SpessoreTotale / 1000);
    return out;
}

} // namespace vorn::models
