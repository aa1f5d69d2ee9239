#include "vorn/models/sea_single_wall.h"

#include "vorn/models/kernels.h"
#include "vorn/models/sea_internal.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace vorn::models {

using namespace sea_detail;
using ModuleSEA::SpettroHertz;

namespace {

// Every element read is written first in each run: nothing is cleared.
struct Workspace {
    SpettroHertz sigma;
    SpettroHertz R;
    SpettroHertz A;
};

} // namespace

std::expected<RisultatoPareteSEA, ErroreSEA> CalcolaPareteSEASingola(const IngressoPareteSEASingola& in) {
    const double Lx = std::abs(in.Lx);
    const double Ly = std::abs(in.Ly);
    if (auto e = checkDimensions(Lx, Ly))
        return std::unexpected(*e);
    const FogliaSEA& foglia = in.foglia;
    if (auto e = checkLeaf(foglia, "Parete"))
        return std::unexpected(*e);

    RisultatoPareteSEA out;
    out.AreaElemento = Lx * Ly;

    auto w = std::make_unique_for_overwrite<Workspace>();
    double M = 0;
    double fcMassima = 0;
    for (int i = 0; i < foglia.righe; ++i) {
        const StratoSEA& s = foglia.strati[i];
        const ModuleSEA::LastraStratificata lastra = plateOfRow(foglia, i, brickModulus(s.ModuloYoung));
        w->sigma.fill(0);
        ModuleSEA::ParametriPiastra p;
        if (!ModuleSEA::ParametriLastra(Lx, Ly, lastra, w->sigma, p))
            return std::unexpected(numericError("Strato " + std::to_string(i + 1) +
                                                ": frequenza di coincidenza non calcolabile"));
        // One or two damping faces alike raise the loss factor by half.
        const double eta = isDampedRow(foglia, i) ? 1.5 * s.FattorePerdita : s.FattorePerdita;
        ModuleSEA::TrasmissioneLastraEnergia(w->sigma, p.cL, p.massa, lastra.h1, eta, w->R);
        // Energies of the layers: the first adds, every further one doubles the sum.
        SpettroHertz& A = w->A;
        const SpettroHertz& E = w->R;
        if (i == 0)
            for (int f = 1; f <= ModuleSEA::kFrequenzaMassima; ++f)
                A[f] = E[f];
        else
            for (int f = 1; f <= ModuleSEA::kFrequenzaMassima; ++f)
                A[f] = 2 * (A[f] + E[f]);
        M += p.massa;
        fcMassima = std::max(fcMassima, p.fc);
    }
    SpettroHertz& RL = w->A;
    kernels::active().logarithms(&RL[1], &RL[1], ModuleSEA::kFrequenzaMassima, kLivelloDaEnergia);

    // One leaf: the band values are the means of its own index (RisultatoBande
    // with no second leaf, no cavity and nothing added).
    ModuleSEA::MediaBandeHertz(RL, out.SpettroRisultato);
    if (auto errore = rateBands(out))
        return std::unexpected(*errore);

    const LeafThicknesses t = leafThicknesses(foglia);
    out.FrequenzaCritica = fcMassima;
    out.MassaSuperficialeElemento = M;
    out.FattorePerditaInterno = t.perditaPerSpessore / t.spessore;
    return out;
}

} // namespace vorn::models
