// Every element model on any value a REAL column of the databases can hold
// (and any typed number): a result or an error, never undefined behaviour.
#include "fuzz_input.h"
#include "platform/runtime/numbers.h"
#include "vorn/models/composite_wall.h"
#include "vorn/models/double_wall.h"
#include "vorn/models/floating_floor.h"
#include "vorn/models/impact_floor.h"
#include "vorn/models/light_double_wall.h"
#include "vorn/models/rating.h"
#include "vorn/models/sea_double_wall.h"
#include "vorn/models/sea_lining_ceiling.h"
#include "vorn/models/sea_single_wall.h"
#include "vorn/models/single_wall.h"

using namespace vorn::models;

namespace {

// Braced values are read left to right, so the order of the fields fixes which input bytes feed
// each one.
StratoMateriale materiale(FuzzInput& in) {
    return {in.real(), in.real(), in.real(), in.real(), in.real()};
}

// Gives 1 to `massimo` rows, never an empty list: with 10, a byte of 23 makes 23 % 10 + 1 = 4
// rows.
std::vector<RigaStrato> righe(FuzzInput& in, int massimo) {
    std::vector<RigaStrato> out(static_cast<std::size_t>(in.below(massimo) + 1));
    for (auto& r : out)
        r = {materiale(in), in.below(4)};
    return out;
}

StratoSEA strato(FuzzInput& in) {
    return {in.real(), in.real(), in.real(), in.real(), in.real()};
}

// All layers are filled whatever `righe` says, so those beyond the count hold arbitrary values
// too.
FogliaSEA foglia(FuzzInput& in) {
    FogliaSEA f;
    f.righe = in.below(4);
    for (auto& s : f.strati)
        s = strato(in);
    for (int c = 0; c < 6; ++c) {
        // The flag does not decide whether the layer is read: inactive ones also carry values.
        f.smorzanteAttivo[static_cast<std::size_t>(c)] = in.flag();
        f.smorzanti[static_cast<std::size_t>(c)] = strato(in);
    }
    return f;
}

// An even byte gives no value and reads nothing more; past the end of the input the result is
// therefore empty.
std::optional<double> forse(FuzzInput& in) {
    return in.flag() ? std::optional<double>(in.real()) : std::nullopt;
}

// Flags, layers and optional thicknesses are drawn independently, so contradictory mixes occur,
// such as a hidden mass with a thickness or a visible one without.
IntercapedineSEA intercapedine(FuzzInput& in) {
    IntercapedineSEA c;
    for (std::size_t k = 0; k < 2; ++k) {
        c.massaVisibile[k] = in.flag();
        c.StratiMassaIntercSEA[k] = strato(in);
        c.spessoreMassa[k] = forse(in);
        c.smorzanteAttivo[k] = in.flag();
        c.StratiSmorzantiIntercSEA[k] = strato(in);
        c.spessoreSmorzante[k] = forse(in);
    }
    for (std::size_t j = 0; j < 3; ++j) {
        c.fibraVisibile[j] = in.flag();
        c.StratiFibraIntercSEA[j].Spessore = in.real();
        c.StratiFibraIntercSEA[j].Densita = in.real();
        // An odd byte stores exactly -1, so one fibre can mix -1 with ordinary and extreme
        // numbers.
        for (auto& a : c.StratiFibraIntercSEA[j].Assorbimento)
            a = in.flag() ? -1 : in.real();
        c.spessoreFibra[j] = forse(in);
        // Up to 12 raw bytes, which need not be valid UTF-8.
        c.nomeFibra[j] = in.text(12);
    }
    return c;
}

Spectrum21 spettro(FuzzInput& in) {
    Spectrum21 s;
    for (auto& v : s)
        v = in.real();
    return s;
}

// Gives 0 to 2 layers; unlike `righe`, it can return an empty list.
std::vector<StratoResiliente> resilienti(FuzzInput& in) {
    std::vector<StratoResiliente> out(static_cast<std::size_t>(in.below(3)));
    for (auto& r : out)
        r = {in.real(), in.real(), in.real(), in.below(4)};
    return out;
}

} // namespace

// Input is consumed in a fixed order: two dimensions, one byte that picks the model, then that
// model's fields. Since missing bytes read as zero, an empty input runs the single wall with both
// dimensions 0. Results are discarded; only a crash or a sanitizer report counts as a failure.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const Geometria g{in.real(), in.real()};
    // Answers true each time, so a callback that answers false is not exercised.
    const auto accetta = [](CalcoloInCorso&) { return true; };
    // The bound must stay one above the last numbered case: 0 to 9 pick a model and 10 falls to
    // the default. A new case is unreachable until it is raised.
    switch (in.below(11)) {
    case 0:
        (void)CalcolaPareteSingola({righe(in, 10), g}, accetta);
        break;
    case 1: {
        PareteDoppiaInput p;
        p.geometria = g;
        p.ProfonditaIntercapedine = forse(in);
        // Limits the cast to 0, 1 and 2; an enumerator above that would need a larger bound.
        p.riempimento = static_cast<RiempimentoIntercapedine>(in.below(3));
        p.Parete1 = righe(in, 3);
        p.Parete2 = righe(in, 3);
        // The count is read once, before the layers, giving 0 to 2 of them.
        for (int i = in.below(3); i > 0; --i)
            p.StratiIntercapedine.push_back(
                {in.real(), in.flag(), in.real(), in.real(), in.real(), in.real(), in.real(), in.below(4)});
        p.SpessoreTotale = in.real();
        (void)CalcolaPareteDoppia(p, accetta);
        break;
    }
    case 2: {
        PareteLeggeraDoppiaInput p;
        p.Larghezza = g.Lx;
        p.Altezza = g.Ly;
        p.DistanzaSupporti = forse(in);
        p.ProfonditaIntercapedine = forse(in);
        p.Parete1 = righe(in, 3);
        p.Parete2 = righe(in, 3);
        p.IntercapedineVuota = in.flag();
        p.Collegamento = static_cast<CollegamentoSharp>(in.below(5));
        p.SpessoreTotale = in.real();
        (void)CalcolaPareteLeggeraDoppia(p);
        break;
    }
    case 3:
        (void)CalcolaSolaioGalleggiante({righe(in, 3), righe(in, 3), resilienti(in), g}, accetta);
        break;
    case 4: {
        // The index below is limited to 5, the length of this table; both must change together.
        static constexpr std::string_view sottotipi[] = {kSolaioGalleggiante, kSolaioCementoArmato,
                                                         kSolaioCalcestruzzoAlleggerito,
                                                         kSolaioLaterocementoLnw, kSolaioLaterocementoTavrik};
        CalpestioInput p{g, righe(in, 3), righe(in, 3), resilienti(in), std::string(sottotipi[in.below(5)])};
        // `righe` returns at least one row, so the empty Massetto has to be made here.
        if (in.flag())
            p.Massetto.clear();
        (void)CalcolaCalpestio(p, [](CalpestioInCorso&) { return true; });
        break;
    }
    case 5: {
        DatiPareteComposta d;
        d.AreaTotale = in.real();
        d.ModoIndiceUnico = in.flag();
        d.Rw = in.real();
        d.C = in.real();
        d.Ctr = in.real();
        d.R = spettro(in);
        d.MassaParteOpaca = in.real();
        // The + 1 lets the list reach kMaxComponenti itself as well as zero.
        for (int i = in.below(kMaxComponenti + 1); i > 0; --i)
            d.Componenti.push_back(
                {forse(in), in.real(), in.real(), in.real(), spettro(in), in.below(5), in.real()});
        (void)CalcolaPareteComposta(d);
        break;
    }
    case 6:
        (void)CalcolaPareteSEASingola({g.Lx, g.Ly, foglia(in)});
        break;
    case 7: {
        IngressoPareteDoppiaSEA p;
        // Random bytes would hardly ever spell this subtype, so half of the flag values supply it
        // whole; the others give arbitrary text of up to 40 bytes.
        p.SottotipoCalcolo = in.flag() ? "Cartongesso SEA lineare" : in.text(40);
        p.Lx = g.Lx;
        p.Ly = g.Ly;
        p.foglia1 = foglia(in);
        p.foglia2 = foglia(in);
        p.intercapedine = intercapedine(in);
        p.SpessoreIntercSEA = forse(in);
        p.CheckDesolidarizza = in.flag();
        p.FattoreConnessione = forse(in);
        (void)CalcolaPareteSEA(p);
        (void)CalcolaPareteDoppiaSEA(p, in.flag(), in.flag());
        break;
    }
    case 8: {
        IngressoControparete p;
        p.modello = static_cast<ModelloControparete>(in.below(5));
        p.IndiceRwBase = forse(in);
        p.MassaBase = in.real();
        // Each entry can be missing on its own, which yields spectra with gaps.
        for (auto& v : p.SpettroBase)
            v = forse(in);
        p.SpessoreIntercSEA = forse(in);
        p.rivestimento = foglia(in);
        p.intercapedine = intercapedine(in);
        p.FattoreConnessione = forse(in);
        // Gives -1 to 4: a byte of 0 makes -1 and a byte of 5 makes 4.
        p.ComboTipoAppendino = in.below(6) - 1;
        (void)CalcolaControparete(p);
        break;
    }
    case 9: {
        // One spectrum feeds all the rating functions, so each of them meets the same NaN or
        // infinite entries.
        const Spectrum21 s = spettro(in);
        const auto rw = CalcolaRw(s);
        (void)CalcolaCCtr(s, in.real());
        (void)rw;
        const auto lnw = CalcolaLnw(s, in.real());
        (void)lnw;
        (void)CalcolaCi(s, in.real());
        break;
    }
    // Everything left goes to the number parser as raw text, embedded NULs included.
    default:
        (void)runtime::parseNumber(in.rest());
        break;
    }
    return 0;
}
