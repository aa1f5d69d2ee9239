/*
 * Computes what a lining or a suspended ceiling adds to the sound reduction of a base structure.
 * CalcolaControparete settles the cavity thickness against the layers in it, then runs one of two
 * methods: genericMethod derives a single index from masses and depth, while seaMethod combines
 * per-hertz spectra of base, lining and cavity in one Workspace and rates the 21 band means. Both
 * gather missing inputs in an ErrorList to report them together, then stop at the first remaining
 * problem. In seaMethod the order of steps matters, since the lining array holds energy ratios
 * until the logarithms turn it into dB.
 */
#include "vorn/models/sea_lining_ceiling.h"
#include "righe/vorn.h"

#include "platform/runtime/numbers.h"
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
// The panel the SEA method hands to the library, in place of the element size.
constexpr double kLarghezzaPannello = 1.9;
constexpr double kAltezzaPannello = 2.1;
constexpr double kAreaPannello = 3.36;
// A base band outside 100..3150 Hz that is missing.
constexpr double kBandaMancante = 2.0;

// Selects between the paired message numbers for wall and ceiling; the calculation itself does not
// depend on it.
bool isCeiling(ModelloControparete m) {
    return m == ModelloControparete::ControsoffittoGenerico || m == ModelloControparete::ControsoffittoSEA;
}

bool isSEA(ModelloControparete m) {
    return m != ModelloControparete::ControplaccaggioGenerico &&
           m != ModelloControparete::ControsoffittoGenerico;
}

// The list of input errors: message 231 and ":", then one "- " line per entry.
class ErrorList {
public:
    void add(std::vector<ParteTesto> voce) {
        testo_.push_back(std::string("\r\n- "));
        testo_.insert(testo_.end(), voce.begin(), voce.end());
        ++voci_;
    }
    [[nodiscard]] bool isEmpty() const { return voci_ == 0; }
    [[nodiscard]] ErroreSEA error() const { return messageError(testo_); }

private:
    // The heading is there from construction, so emptiness is judged by voci_ and not by the size
    // of testo_.
    std::vector<ParteTesto> testo_{RigaMessaggio{riga::kImpossibileEseguireCalcolo}, std::string(":")};
    int voci_ = 0;
};

// The number shown with one decimal and read back (halves away from zero).
double roundToOneDecimal(double x) {
    const auto letto =
        runtime::parseNumber(runtime::formatNumber(x, runtime::kOneDecimal, runtime::NumberLocale::file()));
    return letto ? *letto : x;
}

// Written before it is read in every run (nothing is cleared beyond what stays 0).
struct Workspace {
    SpettroHertz Rbase;
    // Kept apart from sigma because later rows overwrite that one, while TermineConnessioni needs
    // the first row's values after the loop.
    SpettroHertz sigma1; // first lining row, for the connection term
    SpettroHertz sigma;
    SpettroHertz R;
    // Accumulates the rows' energy ratios, then becomes the lining's index in dB in place (as
    // Rlin).
    SpettroHertz A;
    SpettroHertz tauC;
    std::array<SpettroHertz, 3> alfa;
    SpettroHertz Rcav;
    // RisolviPareteDoppia fills this only when the cavity has a mass layer; without one it must
    // not be read.
    SpettroHertz invMass;
};

// Works from surface masses, cavity depth and the base Rw alone: the two masses on the cavity give
// a resonance frequency, and the improvement falls by 20 dB for each tenfold rise of it.
std::expected<RisultatoControparete, ErroreSEA> genericMethod(const IngressoControparete& in,
                                                              double spessoreInterc) {
    const bool soffitto = isCeiling(in.modello);
    ErrorList lista;
    const float m1 = runtime::toSingle(in.MassaBase);
    // A negative or non-numeric mass is as absent as a zero one.
    if (!(m1 > 0))
        lista.add({RigaMessaggio{riga::kMassaAreicaPareteBase}});
    const FogliaSEA& riv = in.rivestimento;
    float m2 = 0;
    // The row count is validated only further down, hence the extra bound of 3. Damping entries 2i
    // and 2i+1 belong to row i. Thickness in mm over 1000 times density gives kg/m²: 12.5 mm at
    // 900 kg/m³ adds 11.25.
    for (int i = 0; i < riv.righe && i < 3; ++i) {
        m2 += runtime::toSingle(riv.strati[i].Spessore / 1000 * riv.strati[i].Densita);
        for (int c = 2 * i; c <= 2 * i + 1; ++c)
            if (riv.smorzanteAttivo[c])
                m2 += runtime::toSingle(riv.smorzanti[c].Spessore / 1000 * riv.smorzanti[c].Densita);
    }
    if (!(m2 > 0))
        lista.add({RigaMessaggio{riga::kMassaAreica}, std::string(" "), RigaMessaggio{soffitto ? 238 : 237},
                   std::string(" "), RigaMessaggio{riga::kAssenteNonValida}});
    // Read once here; used only once the checks below have passed.
    const double RwBase = runtime::toSingle(in.IndiceRwBase.value_or(0));
    if (!in.IndiceRwBase)
        lista.add({RigaMessaggio{riga::kIndiceRw}, RigaMessaggio{soffitto ? 240 : 239}});
    else if (!(RwBase > 0))
        lista.add({RigaMessaggio{riga::kIndiceRw}, RigaMessaggio{soffitto ? 242 : 241}});
    if (!lista.isEmpty())
        return std::unexpected(lista.error());

    // Only the fields the relation uses must be valid.
    if (riv.righe < 1 || riv.righe > 3)
        return std::unexpected(invalidInput("Rivestimento: numero di strati non valido"));
    for (int i = 0; i < riv.righe; ++i) {
        const std::string riga = "Rivestimento, strato " + std::to_string(i + 1);
        if (!SpessoreFisico(riv.strati[i].Spessore) || !DensitaFisica(riv.strati[i].Densita))
            return std::unexpected(invalidInput(riga + ": spessore o densità fuori dai limiti fisici"));
    }

    const IntercapedineSEA& cav = in.intercapedine;
    // Only the first fibrous layer adds to the lining mass, and only after the test on m2, so
    // fibre cannot make up for a lining without mass.
    if (cav.fibraVisibile[0] && cav.spessoreFibra[0])
        m2 += runtime::toSingle(cav.StratiFibraIntercSEA[0].Spessore * cav.StratiFibraIntercSEA[0].Densita /
                                1000);

    const double d = runtime::toSingle(spessoreInterc) * 0.001;
    if (auto e = checkPositive(d, "Spessore dell'intercapedine"))
        return std::unexpected(*e);

    // Example: d = 0.05 m, m1 = 200 and m2 = 11.25 kg/m² give 160·√(2.22 · 0.0939), about 73 Hz.
    const float f0 = runtime::toSingle(160 * std::sqrt((0.111 / d) * (1.0 / m1 + 1.0 / m2)));
    if (!std::isfinite(f0) || !(f0 > 0))
        return std::unexpected(invalidInput("Frequenza di risonanza non calcolabile"));
    // No limit: a negative improvement is published as it is.
    const double deltaRw = 72 - 20 * std::log10(static_cast<double>(f0)) - RwBase / 2;

    RisultatoControparete out;
    out.metodoSEA = false;
    // The index is built on the improvement already rounded. With f0 at 73.05 Hz and a base Rw of
    // 50, 72 - 37.27 - 25 = 9.73 becomes 10, and the index 60.
    out.IndiceDeltaRw = runtime::roundHalfEven(deltaRw);
    out.IndiceRw = runtime::roundHalfEven(RwBase + out.IndiceDeltaRw);
    return out;
}

// Builds the lining's energies row by row, lowers them by the connection term, solves the cavity,
// and lets RisultatoBande join base, lining and cavity into bands. The rating and the improvements
// are then read from those bands.
std::expected<RisultatoControparete, ErroreSEA> seaMethod(const IngressoControparete& in,
                                                          double spessoreInterc) {
    const bool soffitto = isCeiling(in.modello);
    const IntercapedineSEA& cav = in.intercapedine;
    ErrorList lista;

    const double m1 = runtime::toSingle(in.MassaBase);
    if (!(m1 > 0))
        lista.add({RigaMessaggio{riga::kDensita}, std::string(" "), RigaMessaggio{soffitto ? 238 : 237},
                   std::string(" "), std::string("assente o non valida")});
    const double d = runtime::toSingle(spessoreInterc) * 0.001;
    // Strict limit: a cavity of exactly 1 mm is refused.
    if (!(d > 0.001))
        lista.add({RigaMessaggio{riga::kSpessoreDellIntercapedineDeveEssereMaggiore1}});

    // Base spectrum: a missing band at either end takes 2 dB from the first
    // gap outwards; 100..3150 Hz must all be there.
    auto presente = [&](int b) { return in.SpettroBase[b].has_value() && *in.SpettroBase[b] > 0; };
    // lo and hi move outwards only while bands are present. With 80 Hz given, 63 Hz missing and 50
    // Hz given, lo stops at 80 Hz and the 50 Hz value is replaced too.
    int lo = Hz100;
    for (int b = Hz80; b >= Hz50 && presente(b); --b)
        lo = b;
    int hi = Hz3150;
    for (int b = Hz4000; b <= Hz5000 && presente(b); ++b)
        hi = b;
    Spectrum21 base{};
    bool mancaBanda = false;
    for (int b = 0; b < kBandCount; ++b) {
        const std::optional<double>& banda = in.SpettroBase[b];
        if (b < lo || b > hi)
            base[b] = kBandaMancante;
        else if (banda && *banda > 0)
            base[b] = *banda;
        else
            mancaBanda = true; // only 100..3150 Hz can be missing here
    }
    if (mancaBanda)
        lista.add({RigaMessaggio{riga::kSpettroStrutturaBaseIncompleto}});

    for (int j = 0; j < 3; ++j) {
        if (!cav.fibraVisibile[j])
            continue;
        const auto& a = cav.StratiFibraIntercSEA[j].Assorbimento;
        if (std::find(a.begin(), a.end(), -1.0) != a.end())
            lista.add({RigaMessaggio{riga::kCoefficientiAssorbimentoMancantiMateriale}, std::string(" "),
                       cav.nomeFibra[j]});
    }

    const double RwBase = runtime::toSingle(in.IndiceRwBase.value_or(0));
    if (!in.IndiceRwBase)
        lista.add({RigaMessaggio{riga::kIndiceRwStrutturaBaseAssente}});
    else if (!(RwBase > 0))
        lista.add({RigaMessaggio{riga::kIndiceRwStrutturaBaseNon}});

    // Factor of the connection term, which grows in proportion to it; 0 means no transmission
    // through connections.
    double n = 0;
    switch (in.modello) {
    case ModelloControparete::ControplaccaggioDorvane:
        n = 3.0;
        break;
    case ModelloControparete::ControsoffittoSEA:
        if (in.ComboTipoAppendino == 0)
            n = 3.0;
        else if (in.ComboTipoAppendino == 1)
            n = 2.0;
        else if (in.ComboTipoAppendino == 2)
            n = 0;
        else
            lista.add({RigaMessaggio{riga::kTipoCollegamentoNonValido}});
        break;
    default: // ControplaccaggioOssatura
        if (!in.FattoreConnessione)
            lista.add({RigaMessaggio{riga::kDistanzaSupportiAssente}});
        else
            n = *in.FattoreConnessione;
        break;
    }
    if (!lista.isEmpty())
        return std::unexpected(lista.error());

    // Inputs the library would divide by or take the logarithm of.
    if (!std::isfinite(n) || n < 0)
        return std::unexpected(invalidInput("Fattore di connessione negativo o non valido"));
    const FogliaSEA& riv = in.rivestimento;
    if (auto e = checkLeaf(riv, "Rivestimento"))
        return std::unexpected(*e);
    if (auto e = checkCavity(cav))
        return std::unexpected(*e);
    // An infinite band passes the > 0 test above, whereas a NaN already counts as missing.
    for (int b = Hz100; b <= Hz3150; ++b)
        if (!std::isfinite(base[b]))
            return std::unexpected(invalidInput("Spettro dell'elemento di base non valido"));

    RisultatoControparete out;
    out.metodoSEA = true;
    out.AreaElemento = kAreaPannello;

    // Eleven arrays of 6001 doubles, about half a megabyte, so they live on the heap. The memory
    // starts uninitialised: every element must be written before a library routine reads it.
    auto w = std::make_unique_for_overwrite<Workspace>();
    // The base spectrum stops at 5000 Hz: 0 above.
    ModuleSEA::InterpolaSpettro(base, w->Rbase);
    // InterpolaSpettro leaves these elements unwritten, yet the 5000 Hz band mean reads up to 5623
    // Hz.
    std::fill(w->Rbase.begin() + 5001, w->Rbase.end(), 0.0);

    // Summed over all rows before the plate loop, because each row's transmission uses the total.
    // A damped and an undamped row of 0.01 each give 0.015 + 0.01 = 0.025.
    double etaLin = 0;
    for (int i = 0; i < riv.righe; ++i)
        etaLin += isDampedRow(riv, i) ? 1.5 * riv.strati[i].FattorePerdita : riv.strati[i].FattorePerdita;

    double m2 = 0;
    ModuleSEA::ParametriPiastra prima;
    for (int i = 0; i < riv.righe; ++i) {
        const ModuleSEA::LastraStratificata lastra = plateOfRow(riv, i, riv.strati[i].ModuloYoung * 1e9);
        SpettroHertz& sigma = i == 0 ? w->sigma1 : w->sigma;
        // The selection passes of the plate routine may leave an element unwritten, and its final
        // cap reads them all.
        sigma.fill(0);
        ModuleSEA::ParametriPiastra p;
        if (!ModuleSEA::ParametriLastraSigma08(kLarghezzaPannello, kAltezzaPannello, lastra, sigma, p))
            return std::unexpected(numericError("Rivestimento, strato " + std::to_string(i + 1) +
                                                ": frequenza di coincidenza non calcolabile"));
        ModuleSEA::TrasmissioneLastraEnergia(sigma, p.cL, p.massa, lastra.h1, etaLin, w->R);
        if (i == 0) {
            prima = p;
            w->A[0] = 0;
            for (int f = 1; f <= N; ++f)
                w->A[f] = w->R[f];
        } else {
            // Every further row adds its energy and doubles the sum. For equal rows of energy e,
            // two give 4e (+6 dB) and three give 2(4e + e) = 10e (+10 dB).
            for (int f = 1; f <= N; ++f)
                w->A[f] = 2 * (w->A[f] + w->R[f]);
        }
        m2 += p.massa;
    }
    // A factor of 0 writes no connection term: it is 0, as at 0 Hz.
    w->tauC[0] = 0;
    if (n != 0)
        ModuleSEA::TermineConnessioni(prima.massa, etaLin, prima.fc, w->sigma1, n, kAltezzaPannello, w->tauC);
    // With n = 0 the workspace array holds nothing beyond 0 Hz, so the zero spectrum takes its
    // place here and in the cavity solution.
    const SpettroHertz& tauC = n != 0 ? w->tauC : kSpettroNullo;
    // On energies: an index of 0 dB is an energy of exactly 1, left alone; below 1 is below 0 dB.
    SpettroHertz& Rlin = w->A;
    // Transmissions add as reciprocals of the energies: 1000 (30 dB) with a connection term of
    // 0.001 gives 1/0.002 = 500, about 27 dB.
    for (int f = 1; f <= N; ++f) {
        if (Rlin[f] != 1) {
            const double e = 1 / (1 / Rlin[f] + tauC[f]);
            Rlin[f] = e < 1 ? 1 : e;
        }
    }
    kernels::active().logarithms(&Rlin[1], &Rlin[1], N, kLivelloDaEnergia);

    ModuleSEA::ContenutoIntercapedine contenuto;
    cavityContent(cav, contenuto, w->alfa);
    double tFtot = 0;
    // RisultatoFrequenze converts element 0 as well, but with two mass layers it may not have
    // written it first.
    w->Rcav[0] = 0;
    if (!ModuleSEA::RisolviPareteDoppia(kLarghezzaPannello, kAltezzaPannello, kSpettroNullo, tauC, contenuto,
                                        w->alfa, w->Rcav, tFtot, w->invMass))
        return std::unexpected(
            numericError("Strato massivo dell'intercapedine: frequenza di coincidenza non calcolabile"));

    Spectrum21 R{};
    // Without a mass layer in the cavity nothing is added.
    const bool conMassa = contenuto.massaPresente[0] || contenuto.massaPresente[1];
    // The heavier of base and lining takes the cavity's mass energies and is rewritten in place,
    // so Rbase or Rlin no longer holds its own index afterwards.
    ModuleSEA::RisultatoBande(w->Rbase, Rlin, w->Rcav, m1, m2, d, R, conMassa ? w->invMass : kSpettroNullo);
    if (!allBandsFinite(R))
        return std::unexpected(numericError("Risultato per bande non finito"));

    const StatoValutazione stato = CalcolaRw(R);
    out.valutazione = stato;
    out.IndiceRw = stato.indice();
    // Halves go to the even number: an index of 55 over a base of 50.5 gives 4.5, published as 4.
    out.IndiceDeltaRw = runtime::roundHalfEven(out.IndiceRw - RwBase);
    const AdattamentoAereo ad = CalcolaCCtr(R, out.IndiceRw);
    out.AdattamentoC = ad.C;
    out.AdattamentoCtr = ad.Ctr;
    out.SpettroRisultato = R;
    // Outside these bands the base may hold the 2 dB filler, so no improvement is written there.
    for (int b = Hz100; b <= Hz3150; ++b)
        out.SpettroDeltaR[b] = roundToOneDecimal(R[b] - base[b]);
    return out;
}

} // namespace

// The match is exact, including case and spaces; other text yields no model.
std::optional<ModelloControparete> ModelloDaSottotipo(std::string_view s) {
    if (s == "Controplaccaggio generico")
        return ModelloControparete::ControplaccaggioGenerico;
    if (s == "Controplaccaggio dorvane")
        return ModelloControparete::ControplaccaggioDorvane;
    if (s == "Controplaccaggio ossatura")
        return ModelloControparete::ControplaccaggioOssatura;
    if (s == "Controsoffitto generico")
        return ModelloControparete::ControsoffittoGenerico;
    if (s == "Controsoffitto SEA")
        return ModelloControparete::ControsoffittoSEA;
    return std::nullopt;
}

std::expected<RisultatoControparete, ErroreSEA> CalcolaControparete(const IngressoControparete& in) {
    const auto totale = SpessoreStratiIntercSEA(in.intercapedine);
    if (!totale)
        return std::unexpected(totale.error());
    const double v = *totale;
    if (v < 0) {
        ErrorList lista;
        lista.add({RigaMessaggio{riga::kSpessoreDellIntercapedineNonValido}});
        return std::unexpected(lista.error());
    }
    // Set only when the thickness used differs from the one given. Layers totalling 45 mm raise a
    // given 40 to 45 and replace an absent one, while a given 60 stays and leaves this empty.
    std::optional<double> scritto;
    if (in.SpessoreIntercSEA) {
        if (runtime::toSingle(*in.SpessoreIntercSEA) < v)
            scritto = v;
    } else if (v > 0) {
        scritto = v;
    } else {
        ErrorList lista;
        lista.add({RigaMessaggio{riga::kSpessoreDellIntercapedineNonIndicato}});
        return std::unexpected(lista.error());
    }
    // Reading the input here needs no check: without a given thickness, the branches above have
    // either set scritto or returned.
    const double spessore = scritto ? *scritto : *in.SpessoreIntercSEA;

    // The layer totals run here: earlier results are cleared whatever follows.
    auto risultato = isSEA(in.modello) ? seaMethod(in, spessore) : genericMethod(in, spessore);
    if (!risultato) {
        // A failed calculation still reports the corrected thickness. The early returns above set
        // neither this nor the cleared flag.
        risultato.error().SpessoreIntercSEA = scritto;
        risultato.error().risultatiAzzerati = true;
        return risultato;
    }
    risultato->SpessoreIntercSEA = scritto;
    return risultato;
}

} // namespace vorn::models
