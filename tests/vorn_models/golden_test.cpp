// Every element model on a broad table of elements, against the bands and
// ratings recorded in golden_elements.tsv before the models were reworked for
// speed: any change in the arithmetic's order may move a band by rounding
// only (1e-9 dB here), never a rating. The file's first line is the command
// that writes it again from the commit that recorded it.
//
// Rewritten when the angle integral of the plate models was made to converge
// (Gauss points graded around the coincidence peak in place of 20 trapezoid
// steps): every band of the single walls, floating floors and double walls
// moved, by up to 13 dB above coincidence where the 20 steps had hit or
// missed the peak band by band, by 0.04 dB for a 2 mm steel sheet whose
// coincidence lies above the range. Ratings that moved: Rw of the single
// walls of concrete 100/200/300 mm 48/57/63 -> 47/56/62, plastered brick
// 250 mm 50 -> 49, glass 10 mm 34 -> 32 (with their C, Ctr and the printed
// rounding); C of the relation-aligned wall and of the floating floor
// without resilient layer by 1 dB; nothing of the impact, light double, SEA
// and composite models (no angle integral in them).
#include "vorn/models/composite_wall.h"
#include "vorn/models/double_wall.h"
#include "vorn/models/floating_floor.h"
#include "vorn/models/impact_floor.h"
#include "vorn/models/kernels.h"
#include "vorn/models/light_double_wall.h"
#include "vorn/models/sea_double_wall.h"
#include "vorn/models/sea_lining_ceiling.h"
#include "vorn/models/sea_single_wall.h"
#include "vorn/models/single_wall.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vorn::models;

namespace {

// What a case records: named rows of numbers; rows named "bande*" are bands
// (compared within 1e-9 dB), the others ratings and element values.
using Record = std::vector<std::pair<std::string, std::vector<double>>>;

std::vector<double> bande(const Spectrum21& s) {
    return {s.values.begin(), s.values.end()};
}

void errore(Record& r, int messaggio) {
    r.push_back({"errore", {static_cast<double>(messaggio)}});
}

// The SEA error's kind as the golden file numbers it: 0 silent, 1 the models'
// own message, 2 an invalid input, 3 a numeric error.
int tipoSEA(const ErroreSEA& e) {
    if (e.silenzioso())
        return 0;
    if (!e.testo.empty())
        return 1;
    return e.causa == ErroreSEA::Causa::ErroreNumerico ? 3 : 2;
}

// --- materials (thickness mm, density, E GPa, loss factor, Poisson) ---------
const StratoMateriale kCalcestruzzo{100, 2300, 30, 0.01, 0.2};
const StratoMateriale kCartongesso{12.5, 680, 2.0, 0.0125, 0.3};
const StratoMateriale kLaterizio{250, 800, 4, 0.015, 0.2};
const StratoMateriale kVetro{4, 2500, 70, 0.004, 0.2};
const StratoMateriale kAcciaio{2, 7800, 210, 0.0001, 0.3};
const StratoMateriale kLegno{20, 500, 10, 0.02, 0.3};
const StratoMateriale kIntonaco{15, 1400, 5, 0.02, 0.25};

StratoMateriale spessore(StratoMateriale m, double mm) {
    m.Spessore = mm;
    return m;
}

Record risultatoElemento(const std::expected<RisultatoElemento, ErroreModello>& r) {
    Record out;
    if (!r) {
        errore(out, r.error().messaggio);
        return out;
    }
    out.push_back({"bande", bande(r->SpettroCalcolato)});
    out.push_back({"bandeRisultato", bande(r->SpettroRisultato)});
    out.push_back({"indici",
                   {r->RisultatoAccettato ? 1.0 : 0.0, r->IndiceRw, r->AdattamentoC, r->AdattamentoCtr,
                    r->IndiceDeltaRw.value_or(-999), r->valutazione.TraslazioneRiferimento}});
    out.push_back({"valori",
                   {r->FrequenzaCritica, r->MassaSuperficialeElemento, r->RigidezzaFlessionale,
                    r->FattorePerditaInterno, r->PerditaTotale}});
    return out;
}

Record risultatoSEA(const std::expected<RisultatoPareteSEA, ErroreSEA>& r) {
    Record out;
    if (!r) {
        errore(out, tipoSEA(r.error()));
        return out;
    }
    out.push_back({"bande", bande(r->SpettroRisultato)});
    out.push_back(
        {"indici", {r->IndiceRw, r->AdattamentoC, r->AdattamentoCtr, r->valutazione.TraslazioneRiferimento}});
    out.push_back({"valori", {r->FrequenzaCritica, r->MassaSuperficialeElemento, r->FattorePerditaInterno}});
    return out;
}

// --- single wall --------------------------------------------------------------
std::vector<std::pair<std::string, std::function<Record()>>> casi() {
    std::vector<std::pair<std::string, std::function<Record()>>> c;

    struct Singola {
        const char* nome;
        std::vector<RigaStrato> righe;
        Geometria g;
    };
    const std::vector<Singola> singole = {
        {"singola calcestruzzo 100", {{kCalcestruzzo, 1}}, {4, 2.7}},
        {"singola calcestruzzo 200", {{spessore(kCalcestruzzo, 200), 1}}, {4, 2.7}},
        {"singola calcestruzzo 300 grande", {{spessore(kCalcestruzzo, 300), 1}}, {10, 3}},
        {"singola cartongesso 2x12.5", {{kCartongesso, 2}}, {4, 2.7}},
        {"singola cartongesso 1x12.5 piccola", {{kCartongesso, 1}}, {1.2, 2.8}},
        {"singola laterizio 250 intonacato", {{kIntonaco, 1}, {kLaterizio, 1}, {kIntonaco, 1}}, {4, 2.7}},
        {"singola vetro 4", {{kVetro, 1}}, {1.23, 1.48}},
        {"singola vetro 10", {{spessore(kVetro, 10), 1}}, {1.23, 1.48}},
        {"singola acciaio 2", {{kAcciaio, 1}}, {3, 2}},
        {"singola legno 3x20", {{kLegno, 3}}, {2, 2}},
    };
    c.reserve(c.size() + singole.size());
    for (const auto& s : singole)
        c.push_back({s.nome, [s] {
                         DatiPareteSingola d;
                         d.StratiParete1 = s.righe;
                         d.geometria = s.g;
                         return risultatoElemento(CalcolaPareteSingola(d));
                     }});
    c.push_back({"singola relazione rifiutata", [] {
                     DatiPareteSingola d;
                     d.StratiParete1 = {{kCalcestruzzo, 1}};
                     d.geometria = {4, 2.7};
                     return risultatoElemento(CalcolaPareteSingola(d, [](CalcoloInCorso& k) {
                         AllineaARelazione(k, 50);
                         return false;
                     }));
                 }});
    c.push_back({"singola relazione allineata", [] {
                     DatiPareteSingola d;
                     d.StratiParete1 = {{spessore(kCalcestruzzo, 160), 1}};
                     d.geometria = {4, 2.7};
                     return risultatoElemento(CalcolaPareteSingola(d, [](CalcoloInCorso& k) {
                         AllineaARelazione(k, 37.5 * std::log10(k.MassaSuperficialeElemento) - 42);
                         return true;
                     }));
                 }});

    // --- floating floor ---------------------------------------------------------
    struct Galleggiante {
        const char* nome;
        StratoMateriale base, massetto;
        std::vector<StratoResiliente> resilienti;
    };
    const std::vector<Galleggiante> galleggianti = {
        {"galleggiante laterocemento 200 massetto 50",
         {200, 1800, 20, 0.015, 0.2},
         {50, 2000, 25, 0.015, 0.2},
         {{5, 100, 10, 1}}},
        {"galleggiante calcestruzzo 160 due resilienti",
         spessore(kCalcestruzzo, 160),
         {60, 2000, 20, 0.01, 0.2},
         {{10, 30, 20, 1}, {5, 0, 35, 2}}},
        {"galleggiante senza resiliente", spessore(kCalcestruzzo, 120), {40, 2000, 20, 0.01, 0.2}, {}},
    };
    for (const auto& g : galleggianti)
        c.push_back({g.nome, [g] {
                         DatiSolaioGalleggiante d;
                         d.StratiParete1 = {{g.base, 1}};
                         d.StratiParete2 = {{g.massetto, 1}};
                         d.StratiResilienti = g.resilienti;
                         d.geometria = {4, 5};
                         return risultatoElemento(CalcolaSolaioGalleggiante(d, [](CalcoloInCorso& k) {
                             return VerificaRelazioneSolaioGalleggiante(k, [](int) { return true; });
                         }));
                     }});

    // --- double walls -------------------------------------------------------------
    const auto doppia = [](RiempimentoIntercapedine r, std::vector<RigaStrato> p1, std::vector<RigaStrato> p2,
                           double d, Geometria g, const std::vector<StratoIntercapedine>& strati = {}) {
        return [=] {
            PareteDoppiaInput in;
            in.geometria = g;
            in.ProfonditaIntercapedine = d;
            in.riempimento = r;
            in.Parete1 = p1;
            in.Parete2 = p2;
            in.StratiIntercapedine = strati;
            double t = d;
            for (const auto* righe : {&p1, &p2})
                for (const auto& x : *righe)
                    t += x.conteggio * x.materiale.Spessore;
            in.SpessoreTotale = t;
            const auto r2 = CalcolaPareteDoppia(in, {});
            if (!r2)
                return risultatoElemento(std::unexpected(r2.error()));
            Record out = risultatoElemento(r2->elemento);
            out.push_back(
                {"doppia",
                 {r2->FrequenzaRisonanza, r2->PerditaLastre[0], r2->PerditaLastre[1], r2->PerditaLastre[2]}});
            return out;
        };
    };
    using R = RiempimentoIntercapedine;
    c.push_back({"doppia vetro 4-16-4", doppia(R::Vuoto, {{kVetro, 1}}, {{kVetro, 1}}, 16, {1.23, 1.48})});
    c.push_back({"doppia vetro 6-12-10", doppia(R::Vuoto, {{spessore(kVetro, 6), 1}},
                                                {{spessore(kVetro, 10), 1}}, 12, {1.23, 1.48})});
    c.push_back({"doppia cartongesso fibrosa 75",
                 doppia(R::Fibroso, {{kCartongesso, 2}}, {{kCartongesso, 1}}, 75, {4, 2.7})});
    c.push_back({"doppia laterizio fibrosa 50", doppia(R::Fibroso, {{spessore(kLaterizio, 120), 1}},
                                                       {{spessore(kLaterizio, 80), 1}}, 50, {4, 2.7})});
    StratoIntercapedine lana;
    lana.Spessore = 40;
    lana.Fonoassorbente = true;
    lana.ResistivitaFlusso = 400;
    StratoIntercapedine lastra;
    lastra.Spessore = 12.5;
    lastra.Densita = 680;
    lastra.ModuloYoung = 2;
    lastra.Poisson = 0.3;
    lastra.FattorePerdita = 0.0125;
    c.push_back(
        {"doppia generica lana e lastra",
         doppia(R::Generico, {{kCartongesso, 1}}, {{kCartongesso, 2}}, 100, {4, 2.7}, {lana, lastra})});
    c.push_back({"doppia generica sola lana",
                 doppia(R::Generico, {{kCalcestruzzo, 1}}, {{kCartongesso, 1}}, 60, {3, 2.7}, {lana})});

    // --- light double walls -------------------------------------------------------
    const auto leggera = [](CollegamentoSharp k, const std::vector<RigaStrato>& p1,
                            const std::vector<RigaStrato>& p2, bool vuota, double b, double d) {
        return [=] {
            PareteLeggeraDoppiaInput in;
            in.Larghezza = 4;
            in.Altezza = 2.7;
            in.DistanzaSupporti = b;
            in.ProfonditaIntercapedine = d;
            in.Parete1 = p1;
            in.Parete2 = p2;
            in.IntercapedineVuota = vuota;
            in.Collegamento = k;
            in.SpessoreTotale = d + 50;
            const auto r = CalcolaPareteLeggeraDoppia(in);
            if (!r)
                return risultatoElemento(std::unexpected(r.error()));
            Record out = risultatoElemento(r->elemento);
            out.push_back({"leggera", {r->FrequenzaRisonanza, r->FrequenzaLimite, r->FcMax}});
            return out;
        };
    };
    using K = CollegamentoSharp;
    const RigaStrato cg{kCartongesso, 1};
    const RigaStrato cg2{kCartongesso, 2};
    c.push_back({"leggera linea-linea", leggera(K::LineaLinea, {cg}, {cg}, false, 60, 50)});
    c.push_back({"leggera linea-punto", leggera(K::LineaPunto, {cg2}, {cg}, false, 40, 75)});
    c.push_back({"leggera punto-punto", leggera(K::PuntoPunto, {cg2}, {cg2}, true, 60, 100)});
    c.push_back({"leggera isolati", leggera(K::PannelliIsolati, {cg, {kLegno, 1}}, {cg2}, false, 60, 120)});
    c.push_back({"leggera vetrocamera",
                 leggera(K::VetrocameraGenerico, {{kVetro, 1}}, {{spessore(kVetro, 6), 1}}, true, 10, 16)});

    // --- impact floors ------------------------------------------------------------
    const auto calpestio = [](const std::string& sottotipo, StratoMateriale base,
                              const std::vector<RigaStrato>& massetto,
                              const std::vector<StratoResiliente>& resilienti) {
        return [=] {
            CalpestioInput in;
            in.geometria = {4, 5};
            in.SolaioBase = {{base, 1}};
            in.Massetto = massetto;
            in.StratiResilienti = resilienti;
            in.SottotipoCalcolo = sottotipo;
            const auto r = CalcolaCalpestio(in, {});
            Record out;
            if (!r) {
                errore(out, r.error().messaggio);
                return out;
            }
            out.push_back({"bandeRisultato", bande(r->SpettroRisultato)});
            out.push_back({"bandeNudo", bande(r->SpettroNudo)});
            out.push_back({"bandeAereo", bande(r->SpettroCalcolato)});
            out.push_back({"bandeDeltaL", bande(r->SpettroDeltaL)});
            out.push_back({"indici",
                           {r->RisultatoAccettato ? 1.0 : 0.0, r->IndiceLnw, r->AdattamentoCi,
                            r->IndiceLnwNudo, r->valutazione.TraslazioneRiferimento}});
            out.push_back(
                {"valori",
                 {r->FrequenzaCritica, r->MassaRadiante, r->RigidezzaDinamica, r->FrequenzaRisonanza,
                  r->FattorePerditaInterno, r->IndiceRw, r->IndiceDeltaRw, r->IndiceDeltaLw}});
            return out;
        };
    };
    const RigaStrato massetto{{50, 2000, 20.3, 0.01, 0.2}, 1};
    c.push_back({"calpestio cemento armato galleggiante",
                 calpestio(std::string(kSolaioCementoArmato), spessore(kCalcestruzzo, 200), {massetto},
                           {{20, 15, 30, 1}})});
    c.push_back({"calpestio cemento armato incollato",
                 calpestio(std::string(kSolaioCementoArmato), spessore(kCalcestruzzo, 180), {massetto}, {})});
    c.push_back(
        {"calpestio alleggerito", calpestio(std::string(kSolaioCalcestruzzoAlleggerito),
                                            {200, 1200, 8, 0.015, 0.2}, {massetto}, {{8, 0, 12, 1}})});
    c.push_back(
        {"calpestio laterocemento lnw", calpestio(std::string(kSolaioLaterocementoLnw),
                                                  {240, 1300, 15, 0.015, 0.2}, {massetto}, {{5, 0, 20, 2}})});
    c.push_back({"calpestio laterocemento tavrik",
                 calpestio(std::string(kSolaioLaterocementoTavrik), {250, 1300, 15, 0.015, 0.2}, {massetto},
                           {{10, 0, 25, 1}})});
    c.push_back({"calpestio galleggiante nudo",
                 calpestio(std::string(kSolaioGalleggiante), spessore(kCalcestruzzo, 150), {}, {})});

    // --- SEA single wall ------------------------------------------------------------
    const auto seaSingola = [](const std::vector<StratoSEA>& righe,
                               const std::vector<std::pair<int, StratoSEA>>& smorzanti, double Lx,
                               double Ly) {
        return [=] {
            IngressoPareteSEASingola in;
            in.Lx = Lx;
            in.Ly = Ly;
            in.foglia.righe = static_cast<int>(righe.size());
            for (std::size_t i = 0; i < righe.size(); ++i)
                in.foglia.strati[i] = righe[i];
            for (const auto& [faccia, s] : smorzanti) {
                in.foglia.smorzanteAttivo[faccia] = true;
                in.foglia.smorzanti[faccia] = s;
            }
            return risultatoSEA(CalcolaPareteSEASingola(in));
        };
    };
    const StratoSEA mattone{250, 800, 4, 0.015, 0.2};
    const StratoSEA smorzante{5, 1200, 0.5, 0.1, 0.3};
    c.push_back({"sea singola laterizio 250", seaSingola({mattone}, {}, 4, 2.7)});
    c.push_back(
        {"sea singola laterizio 120 modulo basso", seaSingola({{120, 800, 3, 0.015, 0.2}}, {}, 3, 2.5)});
    c.push_back({"sea singola calcestruzzo 200", seaSingola({{200, 2300, 30, 0.01, 0.2}}, {}, 5, 3)});
    c.push_back({"sea singola cartongesso", seaSingola({{12.5, 680, 2, 0.0125, 0.3}}, {}, 1.2, 2.8)});
    c.push_back(
        {"sea singola tre strati e smorzante",
         seaSingola({{120, 800, 5, 0.01, 0.2}, {80, 1400, 3.9, 0.015, 0.25}, {200, 1000, 6, 0.01, 0.2}},
                    {{0, smorzante}}, 3.5, 2.6)});
    c.push_back({"sea singola smorzanti su tutte le facce",
                 seaSingola({{120, 800, 5, 0.01, 0.2}, {80, 1400, 3.9, 0.015, 0.25}},
                            {{0, smorzante}, {1, {3, 1500, 1.2, 0.2, 0.3}}, {2, smorzante}, {3, smorzante}},
                            4, 2.7)});

    // --- SEA double walls -------------------------------------------------------------
    const StratoSEA lastraSEA{12.5, 680, 2.0, 0.0125, 0.3};
    const auto lanaSEA = [](double mm, double densita) {
        StratoFibrosoSEA f;
        f.Spessore = mm;
        f.Densita = densita;
        for (int i = 0; i < 19; ++i)
            f.Assorbimento[i] = i < 3 ? 0.27 : i < 6 ? 0.54 : i < 9 ? 0.94 : 1.0;
        return f;
    };
    const auto seaDoppia = [=](const std::string& sottotipo, const std::vector<StratoSEA>& f1,
                               const std::vector<StratoSEA>& f2, double interc, std::optional<double> text8,
                               bool desolidarizza,
                               const std::function<void(IngressoPareteDoppiaSEA&)>& extra) {
        return [=] {
            IngressoPareteDoppiaSEA in;
            in.SottotipoCalcolo = sottotipo;
            in.Lx = 4;
            in.Ly = 2.7;
            in.foglia1.righe = static_cast<int>(f1.size());
            for (std::size_t i = 0; i < f1.size(); ++i)
                in.foglia1.strati[i] = f1[i];
            in.foglia2.righe = static_cast<int>(f2.size());
            for (std::size_t i = 0; i < f2.size(); ++i)
                in.foglia2.strati[i] = f2[i];
            in.intercapedine.fibraVisibile[0] = true;
            in.intercapedine.StratiFibraIntercSEA[0] = lanaSEA(50, 24);
            in.intercapedine.spessoreFibra[0] = 50;
            in.SpessoreIntercSEA = interc;
            in.FattoreConnessione = text8;
            in.CheckDesolidarizza = desolidarizza;
            if (extra)
                extra(in);
            return risultatoSEA(CalcolaPareteSEA(in));
        };
    };
    c.push_back({"sea doppia puntuale",
                 seaDoppia("Cartongesso SEA puntuale", {lastraSEA}, {lastraSEA}, 75, 20, false, {})});
    c.push_back({"sea doppia lineare due lastre",
                 seaDoppia("Cartongesso SEA lineare", {lastraSEA, lastraSEA}, {lastraSEA}, 100, 1.5, false,
                           [=](IngressoPareteDoppiaSEA& in) {
                               in.foglia1.smorzanteAttivo[1] = true;
                               in.foglia1.smorzanti[1] = {2, 1200, 0.5, 0.1, 0.3};
                           })});
    c.push_back({"sea doppia laterizio", seaDoppia("Laterizio SEA", {{120, 800, 5, 0.015, 0.2}},
                                                   {{80, 800, 4, 0.015, 0.2}}, 60, {}, false, {})});
    c.push_back({"sea doppia laterizio desolidarizzato",
                 seaDoppia("Laterizio SEA", {{120, 800, 5, 0.015, 0.2}, {15, 1400, 5, 0.02, 0.25}},
                           {{80, 800, 4, 0.015, 0.2}}, 60, {}, true, {})});
    c.push_back({"sea doppia con strati massivi",
                 seaDoppia("Cartongesso SEA lineare", {lastraSEA}, {lastraSEA}, 150, 1, false,
                           [=](IngressoPareteDoppiaSEA& in) {
                               auto& cav = in.intercapedine;
                               cav.massaVisibile = {true, true};
                               cav.StratiMassaIntercSEA[0] = lastraSEA;
                               cav.spessoreMassa[0] = 12.5;
                               cav.StratiMassaIntercSEA[1] = {15, 1000, 3, 0.02, 0.3};
                               cav.spessoreMassa[1] = 15;
                               cav.smorzanteAttivo[1] = true;
                               cav.StratiSmorzantiIntercSEA[1] = {2, 1200, 0.5, 0.1, 0.3};
                               cav.spessoreSmorzante[1] = 2;
                               cav.fibraVisibile[1] = true;
                               cav.StratiFibraIntercSEA[1] = lanaSEA(30, 40);
                               cav.spessoreFibra[1] = 30;
                           })});

    // --- SEA linings and ceilings ------------------------------------------------------
    const auto controparete = [=](ModelloControparete m, int appendino, std::optional<double> text8,
                                  const std::vector<StratoSEA>& righe, bool massa) {
        return [=] {
            const double base[21] = {40, 42, 41, 42, 44, 46, 49, 51, 53, 55, 57,
                                     59, 61, 63, 65, 67, 69, 70, 72, 73, 75};
            IngressoControparete in;
            in.modello = m;
            in.IndiceRwBase = 61;
            in.MassaBase = 460;
            for (int b = 0; b < 21; ++b)
                in.SpettroBase[b] = base[b];
            in.SpessoreIntercSEA = 50;
            in.rivestimento.righe = static_cast<int>(righe.size());
            for (std::size_t i = 0; i < righe.size(); ++i)
                in.rivestimento.strati[i] = righe[i];
            in.intercapedine.fibraVisibile[0] = true;
            in.intercapedine.StratiFibraIntercSEA[0] = lanaSEA(40, 24);
            in.intercapedine.spessoreFibra[0] = 40;
            if (massa) {
                in.intercapedine.massaVisibile[0] = true;
                in.intercapedine.StratiMassaIntercSEA[0] = lastraSEA;
                in.intercapedine.spessoreMassa[0] = 12.5;
                in.SpessoreIntercSEA = 80;
            }
            in.FattoreConnessione = text8;
            in.ComboTipoAppendino = appendino;
            const auto r = CalcolaControparete(in);
            Record out;
            if (!r) {
                errore(out, tipoSEA(r.error()));
                return out;
            }
            out.push_back({"bande", bande(r->SpettroRisultato)});
            out.push_back({"bandeDeltaR", bande(r->SpettroDeltaR)});
            out.push_back({"indici",
                           {r->metodoSEA ? 1.0 : 0.0, r->IndiceRw, r->IndiceDeltaRw, r->AdattamentoC,
                            r->AdattamentoCtr}});
            return out;
        };
    };
    using M = ModelloControparete;
    c.push_back(
        {"controparete ossatura", controparete(M::ControplaccaggioOssatura, 0, 1, {lastraSEA}, false)});
    c.push_back({"controparete ossatura due lastre",
                 controparete(M::ControplaccaggioOssatura, 0, 2.5, {lastraSEA, lastraSEA}, true)});
    c.push_back(
        {"controparete dorvane", controparete(M::ControplaccaggioDorvane, 0, {}, {lastraSEA}, false)});
    c.push_back(
        {"controsoffitto sea appendino 0", controparete(M::ControsoffittoSEA, 0, {}, {lastraSEA}, false)});
    c.push_back(
        {"controsoffitto sea appendino 1", controparete(M::ControsoffittoSEA, 1, {}, {lastraSEA}, true)});
    c.push_back(
        {"controsoffitto sea appendino 2", controparete(M::ControsoffittoSEA, 2, {}, {lastraSEA}, false)});
    c.push_back(
        {"controparete generica", controparete(M::ControplaccaggioGenerico, 0, {}, {lastraSEA}, false)});
    c.push_back(
        {"controsoffitto generico", controparete(M::ControsoffittoGenerico, 0, {}, {lastraSEA}, false)});

    // --- composite wall ------------------------------------------------------------------
    c.push_back({"composta bande due finestre", [] {
                     DatiPareteComposta d;
                     d.AreaTotale = 10.8;
                     d.ModoIndiceUnico = false;
                     d.MassaParteOpaca = 230;
                     for (int i = 0; i < kBandCount; ++i)
                         d.R[i] = 35 + 0.8 * i;
                     ComponenteFacciata finestra;
                     finestra.Area = 1.8;
                     finestra.ClasseTenutaAria = 2;
                     for (int i = 0; i < kBandCount; ++i)
                         finestra.R[i] = 22 + 0.7 * i;
                     d.Componenti = {finestra, finestra};
                     const auto r = CalcolaPareteComposta(d);
                     Record out;
                     if (!r) {
                         errore(out, r.error().messaggio);
                         return out;
                     }
                     out.push_back({"bande", bande(r->SpettroCalcolato)});
                     out.push_back({"indici", {r->IndiceRw, r->AdattamentoC, r->AdattamentoCtr}});
                     return out;
                 }});
    return c;
}

std::string percorso() {
    const char* sorgente = std::getenv("SUITE_SOURCE_DIR");
    return std::string(sorgente ? sorgente : ".") + "/tests/vorn_models/golden_elements.tsv";
}

std::string riga(const std::string& caso, const std::string& chiave, const std::vector<double>& valori) {
    std::string s = caso + "\t" + chiave;
    char buf[40];
    for (double v : valori) {
        std::snprintf(buf, sizeof buf, "\t%.17g", v);
        s += buf;
    }
    return s;
}

} // namespace

// Writes the table instead of checking it:
//   VORN_GOLDEN_WRITE=1 build/tests/test_vorn_models --gtest_filter='GoldenElements.*'
TEST(GoldenElements, EveryBandAndRatingAsRecorded) {
    const auto tabella = casi();
    if (std::getenv("VORN_GOLDEN_WRITE")) {
        std::ofstream out(percorso(), std::ios::binary);
        // The models as they were when the table was last written; run from the repository root.
        out << "# git checkout $(git log --format=%h -1 -- "
               "tests/vorn_models/golden_elements.tsv)"
               " && cmake --build build --target test_vorn_models && VORN_GOLDEN_WRITE=1 SUITE_SOURCE_DIR=."
               " build/tests/test_vorn_models --gtest_filter='GoldenElements.*'\n";
        for (const auto& [nome, calcola] : tabella)
            for (const auto& [chiave, valori] : calcola())
                out << riga(nome, chiave, valori) << "\n";
        ASSERT_TRUE(out.good());
        GTEST_SKIP() << "table written to " << percorso();
    }

    std::ifstream in(percorso(), std::ios::binary);
    ASSERT_TRUE(in.good()) << percorso();
    std::map<std::pair<std::string, std::string>, std::vector<double>> attesi;
    std::string linea;
    while (std::getline(in, linea)) {
        if (linea.empty() || linea[0] == '#')
            continue;
        std::istringstream campi(linea);
        std::string caso, chiave, campo;
        std::getline(campi, caso, '\t');
        std::getline(campi, chiave, '\t');
        std::vector<double> valori;
        while (std::getline(campi, campo, '\t'))
            valori.push_back(std::strtod(campo.c_str(), nullptr));
        attesi[{caso, chiave}] = valori;
    }

    std::size_t confrontati = 0;
    for (const auto& [nome, calcola] : tabella) {
        for (const auto& [chiave, valori] : calcola()) {
            const auto it = attesi.find({nome, chiave});
            ASSERT_NE(it, attesi.end()) << nome << " / " << chiave << " is not in the table";
            const auto& atteso = it->second;
            ASSERT_EQ(valori.size(), atteso.size()) << nome << " / " << chiave;
            const bool banda = chiave.rfind("bande", 0) == 0;
            for (std::size_t i = 0; i < valori.size(); ++i) {
                const double a = atteso[i], v = valori[i];
                if (std::isnan(a)) {
                    EXPECT_TRUE(std::isnan(v)) << nome << " / " << chiave << " [" << i << "]";
                } else if (banda) {
                    EXPECT_NEAR(v, a, 1e-9) << nome << " / " << chiave << " [" << i << "]";
                } else if (chiave == "valori" || chiave == "doppia" || chiave == "leggera") {
                    EXPECT_NEAR(v, a, 1e-12 * std::max(1.0, std::abs(a)))
                        << nome << " / " << chiave << " [" << i << "]";
                } else {
                    EXPECT_EQ(v, a) << nome << " / " << chiave << " [" << i << "]";
                }
            }
            ++confrontati;
        }
    }
    EXPECT_EQ(confrontati, attesi.size()) << "every recorded row is computed again";
}

// The hot loops' two builds (any x86-64, AVX2) give every case the same bands
// within 1e-9 dB and the same ratings.
TEST(GoldenElements, BaselineAndAvx2BuildsAgree) {
    namespace k = vorn::models::kernels;
    if (!k::avx2Available())
        GTEST_SKIP() << "this CPU has no AVX2";
    const k::Variant prima = k::activeVariant();
    for (const auto& [nome, calcola] : casi()) {
        k::setVariant(k::Variant::Base);
        const Record base = calcola();
        k::setVariant(k::Variant::Avx2);
        const Record avx2 = calcola();
        ASSERT_EQ(base.size(), avx2.size()) << nome;
        for (std::size_t r = 0; r < base.size(); ++r) {
            ASSERT_EQ(base[r].first, avx2[r].first) << nome;
            ASSERT_EQ(base[r].second.size(), avx2[r].second.size()) << nome;
            const bool banda = base[r].first.rfind("bande", 0) == 0;
            for (std::size_t i = 0; i < base[r].second.size(); ++i) {
                const double a = base[r].second[i], b = avx2[r].second[i];
                if (std::isnan(a)) {
                    EXPECT_TRUE(std::isnan(b)) << nome << " / " << base[r].first << " [" << i << "]";
                } else if (banda) {
                    EXPECT_NEAR(a, b, 1e-9) << nome << " / " << base[r].first << " [" << i << "]";
                } else if (base[r].first == "indici" || base[r].first == "errore") {
                    EXPECT_EQ(a, b) << nome << " / " << base[r].first << " [" << i << "]";
                }
            }
        }
    }
    k::setVariant(prima);
}
