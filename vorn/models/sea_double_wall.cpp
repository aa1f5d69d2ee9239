#include "vorn/models/sea_double_wall.h"
#include "righe/vorn.h"

#include "platform/runtime/rounding.h"
#include "vorn/models/kernels.h"
#include "vorn/models/sea_internal.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace vorn::models {

using namespace sea_detail;
using ModuleSEA::SpettroHertz;

namespace {

constexpr int N = ModuleSEA::kFrequenzaMassima;
const std::string kCrLf = "\r\n";

// Written before it is read in every run (nothing is cleared beyond what stays 0).
struct Workspace {
    std::array<std::array<SpettroHertz, 3>, 2> sigma; // per leaf and row
    SpettroHertz R;                                   // energies of the row in hand
    std::array<SpettroHertz, 2> foglia;               // leaf energies, then indices
    SpettroHertz tau;                                 // the connection term
    std::array<SpettroHertz, 3> alfa;
    SpettroHertz Rcav;
    SpettroHertz invMass;
};

// Per leaf: what the connection term and the results need.
struct LeafData {
    std::array<ModuleSEA::ParametriPiastra, 3> piastra{};
    double massa = 0;        // m'_s
    double spessore = 0;     // t_s, m
    double perditaSomma = 0; // ηΣ_s
    int piuPesante = 0;      // H_s
};

std::string leafName(int s) {
    return s == 0 ? "Parete 1" : "Parete 2";
}

} // namespace

std::expected<RisultatoPareteSEA, ErroreSEA> CalcolaPareteSEA(const IngressoPareteDoppiaSEA& in) {
    const auto somma = SpessoreStratiIntercSEA(in.intercapedine);
    if (!somma)
        return std::unexpected(somma.error());
    const double x = *somma;
    if (x < 0)
        return std::unexpected(ErroreSEA{}); // a shown cavity layer has no thickness

    IngressoPareteDoppiaSEA dati = in;
    std::optional<double> scritto;
    if (dati.SpessoreIntercSEA) {
        if (runtime::toSingle(*dati.SpessoreIntercSEA) < x)
            scritto = x;
    } else if (x > 0) {
        scritto = x;
    } else {
        return std::unexpected(ErroreSEA{}); // no depth and no cavity layer
    }
    if (scritto)
        dati.SpessoreIntercSEA = scritto;

    // From here the totals have run: the earlier result is gone whatever follows.
    const bool Laterizio = dati.SottotipoCalcolo == "Laterizio SEA";
    const bool Puntuale = !Laterizio && dati.SottotipoCalcolo == "Cartongesso SEA puntuale";
    auto risultato = CalcolaPareteDoppiaSEA(dati, Laterizio, Puntuale);
    if (!risultato) {
        risultato.error().SpessoreIntercSEA = scritto;
        risultato.error().risultatiAzzerati = true;
        return risultato;
    }
    risultato->SpessoreIntercSEA = scritto;
    return risultato;
}

namespace {

struct CavityDepth {
    double metri;   // in whole mm, for the solver
    double scritto; // mm as written, for the element's thickness
};

std::expected<CavityDepth, ErroreSEA> cavityDepth(const IngressoPareteDoppiaSEA& in) {
    const auto mancante = [] {
        return messageError({RigaMessaggio{riga::kImpossibileEseguireCalcolo}, kCrLf,
                             RigaMessaggio{riga::kSpessoreDellIntercapedineDeveEssereMaggiore1}});
    };
    if (!in.SpessoreIntercSEA)
        return std::unexpected(mancante());
    const auto mm = runtime::toInt16(*in.SpessoreIntercSEA);
    if (!mm)
        return std::unexpected(invalidInput("Spessore dell'intercapedine non valido"));
    const double d = *mm / 1000.0;
    if (!(d > 0.001))
        return std::unexpected(mancante());
    return CavityDepth{d, *in.SpessoreIntercSEA};
}

// Every shown fibrous material must have all its absorption values.
std::optional<ErroreSEA> checkAbsorption(const IntercapedineSEA& cav) {
    std::vector<ParteTesto> senzaAssorbimento;
    for (int j = 0; j < 3; ++j) {
        if (!cav.fibraVisibile[j])
            continue;
        const auto& a = cav.StratiFibraIntercSEA[j].Assorbimento;
        if (std::find(a.begin(), a.end(), -1.0) != a.end()) {
            senzaAssorbimento.push_back(cav.nomeFibra[j]);
            senzaAssorbimento.push_back(kCrLf);
        }
    }
    if (senzaAssorbimento.empty())
        return std::nullopt;
    std::vector<ParteTesto> testo{RigaMessaggio{riga::kCoefficientiAssorbimentoMancantiMateriali},
                                  std::string(":"), kCrLf};
    testo.insert(testo.end(), senzaAssorbimento.begin(), senzaAssorbimento.end());
    return messageError(std::move(testo));
}

// The connection factor: fixed for masonry, typed for plasterboard (whole for point fixings).
std::expected<double, ErroreSEA> connectionFactor(const IngressoPareteDoppiaSEA& in, bool Laterizio,
                                                  bool Puntuale) {
    double kc = 0;
    if (Laterizio) {
        kc = in.CheckDesolidarizza ? 1.5 : 2.5;
    } else if (Puntuale) {
        if (!in.FattoreConnessione)
            return std::unexpected(messageError({RigaMessaggio{riga::kDistanzaCollegamentiPuntualiAssente}}));
        const auto k = runtime::toInt16(*in.FattoreConnessione);
        if (!k)
            return std::unexpected(invalidInput("Fattore di connessione non valido"));
        kc = *k;
    } else {
        if (!in.FattoreConnessione)
            return std::unexpected(messageError({RigaMessaggio{riga::kNumeroMontantiMetroAssente}}));
        kc = runtime::toSingle(*in.FattoreConnessione);
    }
    // A factor the library would divide by or take the logarithm of.
    if (!std::isfinite(kc) || kc < 0)
        return std::unexpected(invalidInput("Fattore di connessione negativo o non valido"));
    return kc;
}

// Each leaf's rows as plates: their radiation and their energy ratios summed
// into w.foglia[s], the plate values into dati[s]. Returns the highest
// coincidence frequency of all rows.
std::expected<double, ErroreSEA> leafEnergies(const std::array<const FogliaSEA*, 2>& foglie, double Lx,
                                              double Ly, bool Laterizio, Workspace& w,
                                              std::array<LeafData, 2>& dati) {
    double fcMassima = 0;
    for (int s = 0; s < 2; ++s) {
        const FogliaSEA& foglia = *foglie[s];
        LeafData& df = dati[s];
        for (int i = 0; i < foglia.righe; ++i) {
            const double eta = foglia.strati[i].FattorePerdita;
            df.perditaSomma += isDampedRow(foglia, i) ? 1.5 * eta : eta;
        }
        double massimo = -1;
        SpettroHertz& S = w.foglia[s];
        for (int i = 0; i < foglia.righe; ++i) {
            const StratoSEA& st = foglia.strati[i];
            const double E = Laterizio ? brickModulus(st.ModuloYoung) : st.ModuloYoung * 1e9;
            const ModuleSEA::LastraStratificata lastra = plateOfRow(foglia, i, E);
            const double mu = lastra.rho1 * lastra.h1 + lastra.rho2 * lastra.h2 + lastra.rho3 * lastra.h3;
            df.spessore += lastra.h1 + lastra.h2 + lastra.h3;
            if (mu > massimo) {
                massimo = mu;
                df.piuPesante = i;
            }
            SpettroHertz& sigma = w.sigma[s][i];
            sigma.fill(0); // the plate routine leaves some hertz as they are
            ModuleSEA::ParametriPiastra& p = df.piastra[i];
            const bool ok = Laterizio ? ModuleSEA::ParametriLastra(Lx, Ly, lastra, sigma, p)
                                      : ModuleSEA::ParametriLastraSigma08(Lx, Ly, lastra, sigma, p);
            if (!ok)
                return std::unexpected(numericError(leafName(s) + ", strato " + std::to_string(i + 1) +
                                                    ": frequenza di coincidenza non calcolabile"));
            // Masonry rows keep their own loss factor; plasterboard rows share the leaf's sum.
            const double eta = Laterizio
                                   ? (isDampedRow(foglia, i) ? 1.5 * st.FattorePerdita : st.FattorePerdita)
                                   : df.perditaSomma;
            ModuleSEA::TrasmissioneLastraEnergia(sigma, p.cL, p.massa, lastra.h1, eta, w.R);
            if (i == 0) {
                S[0] = 0;
                for (int f = 1; f <= N; ++f)
                    S[f] = w.R[f];
            } else {
                for (int f = 1; f <= N; ++f)
                    S[f] += w.R[f];
            }
            df.massa += p.massa;
            fcMassima = std::max(fcMassima, p.fc);
        }
    }
    return fcMassima;
}

// The connection term on the lighter leaf (leaf 2 on equal masses), added to
// its energies; then both leaves' energies turned into indices. Returns the
// term (w.tau, or the zero spectrum when a line factor of 0 writes nothing).
const SpettroHertz& connectLighterLeaf(const std::array<const FogliaSEA*, 2>& foglie,
                                       const std::array<LeafData, 2>& dati, double kc, double Ly,
                                       bool Laterizio, bool Puntuale, Workspace& w) {
    const int L = dati[0].massa >= dati[1].massa ? 1 : 0;
    const FogliaSEA& fogliaL = *foglie[L];
    const LeafData& dL = dati[L];
    const int F = L == 0 ? fogliaL.righe - 1 : 0;
    const int H = dL.piuPesante;
    // The term at 0 Hz, and at every hertz when a line factor of 0 writes nothing, is 0.
    const SpettroHertz* T = &w.tau;
    w.tau[0] = 0;
    if (Puntuale) {
        ModuleSEA::TermineConnessioniPuntuali(dL.massa, dL.spessore, dL.perditaSomma, dL.piastra[F].cL,
                                              w.sigma[L][F], kc, w.tau);
    } else if (kc == 0) {
        T = &kSpettroNullo;
    } else if (Laterizio) {
        const double etaH = fogliaL.strati[H].FattorePerdita;
        ModuleSEA::TermineConnessioni(dL.massa, isDampedRow(fogliaL, H) ? 1.5 * etaH : etaH, dL.piastra[H].fc,
                                      w.sigma[L][H], kc, Ly, w.tau);
    } else {
        ModuleSEA::TermineConnessioni(dL.piastra[F].massa, dL.perditaSomma, dL.piastra[F].fc, w.sigma[L][F],
                                      kc, Ly, w.tau);
    }
    // On energies: an index of 0 dB is an energy of exactly 1, left alone; below 1 is below 0 dB.
    SpettroHertz& EL = w.foglia[L];
    for (int f = 1; f <= N; ++f) {
        if (EL[f] == 1)
            continue;
        const double e = 1 / (1 / EL[f] + (*T)[f]);
        EL[f] = e < 1 ? 1 : e;
    }
    for (int s = 0; s < 2; ++s)
        kernels::active().logarithms(&w.foglia[s][1], &w.foglia[s][1], N, kLivelloDaEnergia);
    return *T;
}

// Element values: the stiffest row's coincidence, the whole element's mass,
// and the leaves' loss factor weighted over the whole thickness (cavity
// included), as the other double walls weight it.
void elementValues(const IngressoPareteDoppiaSEA& in, double spessoreInterc,
                   const std::array<LeafData, 2>& dati, const ModuleSEA::ContenutoIntercapedine& contenuto,
                   double fcMassima, RisultatoPareteSEA& out) {
    double massa = dati[0].massa + dati[1].massa;
    for (int k = 0; k < 2; ++k) {
        if (!contenuto.massaPresente[k])
            continue;
        massa += contenuto.hcore[k] * contenuto.rhoCore[k];
        if (contenuto.smorzato[k])
            massa += contenuto.hdamp[k] * contenuto.rhoDamp[k];
    }
    for (int j = 0; j < 3; ++j)
        if (contenuto.fibraPresente[j])
            massa += contenuto.tF[j] * contenuto.rhoF[j];
    const LeafThicknesses t1 = leafThicknesses(in.foglia1);
    const LeafThicknesses t2 = leafThicknesses(in.foglia2);
    const double spessoreElemento = t1.spessore + t2.spessore + spessoreInterc;
    out.FrequenzaCritica = fcMassima;
    out.MassaSuperficialeElemento = massa;
    out.FattorePerditaInterno = (t1.perditaPerSpessore + t2.perditaPerSpessore) / spessoreElemento;
}

} // namespace

std::expected<RisultatoPareteSEA, ErroreSEA> CalcolaPareteDoppiaSEA(const IngressoPareteDoppiaSEA& in,
                                                                    bool Laterizio, bool Puntuale) {
    const IntercapedineSEA& cav = in.intercapedine;
    const auto d = cavityDepth(in);
    if (!d)
        return std::unexpected(d.error());
    if (auto e = checkAbsorption(cav))
        return std::unexpected(*e);
    const auto kc = connectionFactor(in, Laterizio, Puntuale);
    if (!kc)
        return std::unexpected(kc.error());

    // Inputs the library would divide by or take the logarithm of.
    const double Lx = std::abs(in.Lx);
    const double Ly = std::abs(in.Ly);
    if (auto e = checkDimensions(Lx, Ly))
        return std::unexpected(*e);
    const std::array<const FogliaSEA*, 2> foglie = {&in.foglia1, &in.foglia2};
    for (int s = 0; s < 2; ++s)
        if (auto e = checkLeaf(*foglie[s], leafName(s)))
            return std::unexpected(*e);
    if (auto e = checkCavity(cav))
        return std::unexpected(*e);

    RisultatoPareteSEA out;
    out.AreaElemento = Lx * Ly;

    auto w = std::make_unique_for_overwrite<Workspace>();
    std::array<LeafData, 2> dati{};
    const auto fcMassima = leafEnergies(foglie, Lx, Ly, Laterizio, *w, dati);
    if (!fcMassima)
        return std::unexpected(fcMassima.error());
    const SpettroHertz& T = connectLighterLeaf(foglie, dati, *kc, Ly, Laterizio, Puntuale, *w);

    ModuleSEA::ContenutoIntercapedine contenuto;
    cavityContent(cav, contenuto, w->alfa);
    double tFtot = 0;
    // The point and the line terms: the one of this wall, and zeros.
    const SpettroHertz& tauPuntuale = Puntuale ? T : kSpettroNullo;
    const SpettroHertz& tauLineare = Puntuale ? kSpettroNullo : T;
    w->Rcav[0] = 0;
    if (!ModuleSEA::RisolviPareteDoppia(Lx, Ly, tauPuntuale, tauLineare, contenuto, w->alfa, w->Rcav, tFtot,
                                        w->invMass))
        return std::unexpected(
            numericError("Strato massivo dell'intercapedine: frequenza di coincidenza non calcolabile"));

    // Without a mass layer in the cavity nothing is added.
    const bool conMassa = contenuto.massaPresente[0] || contenuto.massaPresente[1];
    ModuleSEA::RisultatoBande(w->foglia[0], w->foglia[1], w->Rcav, dati[0].massa, dati[1].massa, d->metri,
                              out.SpettroRisultato, conMassa ? w->invMass : kSpettroNullo);
    if (auto errore = rateBands(out))
        return std::unexpected(*errore);
    elementValues(in, d->scritto, dati, contenuto, *fcMassima, out);
    return out;
}

} // namespace vorn::models
