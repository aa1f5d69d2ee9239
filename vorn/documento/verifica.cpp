#include "vorn/documento/verifica.h"

#include "vorn/rules/catalogue.h"
#include "vorn/rules/layer_rules.h"

#include <algorithm>
#include <cmath>

namespace vorn::documento {

namespace {

using kinds::Sottotipo;
using kinds::TipoCalcolo;

bool seaDoppia(Sottotipo s) {
    return kinds::unoDi(
        s, {Sottotipo::LaterizioSEA, Sottotipo::CartongessoSEAPuntuale, Sottotipo::CartongessoSEALineare});
}

std::size_t u(int i) {
    return static_cast<std::size_t>(i);
}

} // namespace

std::vector<Pagina> pagineDelPulsante(int bottone, Sottotipo s) {
    using enum Pagina;
    switch (bottone) {
    case 17:
        return {s == Sottotipo::LaterizioSEASingola ? PareteSEA1 : Parete1};
    case 18:
        if (seaDoppia(s))
            return {PareteSEA1, PareteSEA2, IntercapedineSEA};
        return {Parete1, Parete2, Intercapedine};
    case 19:
        return {Parete1, Parete2, Resilienti};
    case 20:
        return {Base, Componenti};
    case 21:
    case 22:
        return {Base, PareteSEA2, IntercapedineSEA};
    default:
        return {};
    }
}

std::vector<Pagina> pagineInUso(const TipoElemento& t) {
    const auto* r = rules::catalogo::rigaDelSottotipo(t.sottotipo);
    if (!r)
        return {};
    return pagineDelPulsante(r->bottone, kinds::sottotipo(t.sottotipo));
}

Pagina paginaDelCampo(const Campo& c) {
    switch (c.cosa) {
    case Cosa::SpessoreStrato:
        return c.gruppo == kParete1   ? Pagina::Parete1
               : c.gruppo == kParete2 ? Pagina::Parete2
                                      : Pagina::Resilienti;
    case Cosa::Profondita:
    case Cosa::SpessoreRiempimento:
    case Cosa::RigheRiempimento:
    case Cosa::SpessoreRiga:
    case Cosa::LastreRiga:
        return Pagina::Intercapedine;
    case Cosa::AreaBase:
        return Pagina::Base;
    case Cosa::NumeroComponenti:
    case Cosa::AreaComponente:
        return Pagina::Componenti;
    case Cosa::SpessoreSEA:
    case Cosa::SmorzanteSEA:
        return c.gruppo == 1 ? Pagina::PareteSEA1 : Pagina::PareteSEA2;
    case Cosa::ProfonditaSEA:
    case Cosa::MassaSEA:
    case Cosa::SmorzanteMassaSEA:
    case Cosa::FibraSEA:
        return Pagina::IntercapedineSEA;
    case Cosa::Distanza:
    case Cosa::Larghezza:
    case Cosa::Altezza:
        break;
    }
    return Pagina::Nessuna;
}

bool usaDistanza(TipoCalcolo, Sottotipo s) {
    return kinds::unoDi(s, {Sottotipo::CartongessoSEAPuntuale, Sottotipo::CartongessoSEALineare,
                            Sottotipo::LeggeraLineaLinea, Sottotipo::LeggeraLineaPunto,
                            Sottotipo::LeggeraPuntoPunto, Sottotipo::ControplaccaggioOssatura});
}

Intervallo intervalloDistanza(TipoCalcolo t, Sottotipo s) {
    // A whole spacing in cm for point fixings of the SEA plasterboard walls, studs per
    // metre for line fixings; a spacing the model may default otherwise.
    if (t == TipoCalcolo::Sea && s == Sottotipo::CartongessoSEAPuntuale)
        return {1, 1000, true, true, true};
    if (t == TipoCalcolo::Sea || s == Sottotipo::ControplaccaggioOssatura)
        return {0, 100, false};
    return {0, 1000, false, false, false};
}

bool usaLati(TipoCalcolo t) {
    return kinds::pareteAerea(t) || t == TipoCalcolo::Calpestio;
}

Valore valoreDi(const QString& testo) {
    const QString t = testo.trimmed();
    return {numeroDelTesto(t), t.isEmpty(), t == u"-"};
}

Valore valoreDi(const Numero& n) {
    return {n, n.vuoto(), false};
}

Valore valoreDi(const std::optional<int>& n) {
    return valoreDi(n ? Numero(*n) : std::nullopt);
}

Valore valoreDi(const Conteggio& n) {
    return valoreDi(n.numero());
}

Valore valoreDi(int n) {
    return valoreDi(Numero(n));
}

std::vector<Campo> campiDelCalcolo(const DocumentoElemento& d) {
    const TipoCalcolo t = kinds::tipoCalcolo(d.tipo().calcolo);
    const Sottotipo s = kinds::sottotipo(d.tipo().sottotipo);
    std::vector<Campo> v;
    const auto campo = [&v](Cosa cosa, int gruppo, int riga, const Intervallo& r) {
        v.push_back({cosa, gruppo, riga, r});
    };
    if (usaDistanza(t, s))
        campo(Cosa::Distanza, 0, 0, intervalloDistanza(t, s));
    for (const Pagina p : pagineInUso(d.tipo())) {
        switch (p) {
        case Pagina::Parete1:
        case Pagina::Parete2:
        case Pagina::Resilienti: {
            const int g = p == Pagina::Parete1 ? kParete1 : p == Pagina::Parete2 ? kParete2 : kResilienti;
            const int n = std::clamp(d.strati(g).inUso, 0, GruppoStrati::kRighe);
            for (int i = 0; i < n; ++i)
                campo(Cosa::SpessoreStrato, g, i, kSpessore);
            break;
        }
        case Pagina::Intercapedine: {
            const Intercapedine& c = d.intercapedini().intercapedine();
            // An empty depth is the model's default, which it then writes back.
            campo(Cosa::Profondita, 0, 0, kSpessoreFacoltativo);
            if (c.spessoreRiempimentoInUso && c.riempimento == Intercapedine::Fibroso)
                campo(Cosa::SpessoreRiempimento, 0, 0, kRiempimento);
            if (c.riempimento == Intercapedine::Generico) {
                campo(Cosa::RigheRiempimento, 0, 0, kRigheRiempimento);
                for (int i = 0; i < Intercapedine::kRighe; ++i)
                    if (c.strati[u(i)].inUso) {
                        campo(Cosa::SpessoreRiga, 0, i, kSpessore);
                        campo(Cosa::LastreRiga, 0, i, kLastre);
                    }
            }
            break;
        }
        case Pagina::Base:
            if (t == TipoCalcolo::Facciata)
                campo(Cosa::AreaBase, 0, 0, kArea);
            break;
        case Pagina::Componenti:
            if (t == TipoCalcolo::Facciata) {
                campo(Cosa::NumeroComponenti, 0, 0, kNumeroComponenti);
                const int n = d.composta().componenti().value_or(0);
                for (int k = 1; k <= std::clamp(n, 0, DocumentoElemento::kComponenti); ++k)
                    campo(Cosa::AreaComponente, 0, k, kAreaComponente);
            }
            break;
        case Pagina::PareteSEA1:
        case Pagina::PareteSEA2: {
            const int foglia = p == Pagina::PareteSEA1 ? 1 : 2;
            const PareteSEA& f = d.intercapedini().pareteSEA(foglia);
            for (std::size_t k = 0; k < f.strati.size(); ++k) {
                if (f.strati[k].inUso)
                    campo(Cosa::SpessoreSEA, foglia, static_cast<int>(k), kSpessore);
                // A layer's damping layers count where ticked.
                for (const std::size_t j : {2 * k, 2 * k + 1})
                    if (f.smorzanti[j].inUso && f.smorzanti[j].presente)
                        campo(Cosa::SmorzanteSEA, foglia, static_cast<int>(j), kSpessore);
            }
            break;
        }
        case Pagina::IntercapedineSEA: {
            const IntercapedineSEA& c = d.intercapedini().intercapedineSEA();
            campo(Cosa::ProfonditaSEA, 0, 0, kSpessore);
            for (std::size_t m = 0; m < c.masse.size(); ++m) {
                if (!c.masse[m].inUso)
                    continue;
                campo(Cosa::MassaSEA, 0, static_cast<int>(m), kSpessore);
                if (c.smorzanti[m].presente)
                    campo(Cosa::SmorzanteMassaSEA, 0, static_cast<int>(m), kSpessore);
            }
            for (std::size_t k = 0; k < c.fibre.size(); ++k)
                if (c.fibre[k].inUso)
                    campo(Cosa::FibraSEA, 0, static_cast<int>(k), kSpessore);
            break;
        }
        case Pagina::Nessuna:
            break;
        }
    }
    if (usaLati(t)) {
        campo(Cosa::Larghezza, 0, 0, kLato);
        campo(Cosa::Altezza, 0, 0, kLato);
    }
    return v;
}

// One getter per field: each reads the member that holds the field, as text or as number.
Valore valore(const DocumentoElemento& d, const Campo& c) {
    const Intercapedine& cavita = d.intercapedini().intercapedine();
    const IntercapedineSEA& sea = d.intercapedini().intercapedineSEA();
    const auto r = u(c.riga);
    switch (c.cosa) {
    case Cosa::SpessoreStrato:
        return valoreDi(d.strati(c.gruppo)[c.riga].spessore);
    case Cosa::Distanza:
        return valoreDi(d.misure().distanzaSupporti);
    case Cosa::Profondita:
        return valoreDi(cavita.profondita);
    case Cosa::SpessoreRiempimento:
        return valoreDi(cavita.spessoreRiempimento);
    case Cosa::RigheRiempimento:
        return valoreDi(cavita.righe);
    case Cosa::SpessoreRiga:
        return valoreDi(cavita.strati.at(r).spessore);
    case Cosa::LastreRiga:
        return valoreDi(cavita.lastre.at(r));
    case Cosa::AreaBase:
        return valoreDi(d.parteOpaca().area);
    case Cosa::NumeroComponenti:
        return valoreDi(d.composta().numeroComponenti);
    case Cosa::AreaComponente: {
        // A small element has no area: its box shows "-".
        const ElementoScelto& e = d.componente(c.riga);
        return e.senzaArea ? Valore{{}, false, true} : valoreDi(e.area);
    }
    case Cosa::SpessoreSEA:
        return valoreDi(d.intercapedini().pareteSEA(c.gruppo).strati.at(r).spessore);
    case Cosa::SmorzanteSEA:
        return valoreDi(d.intercapedini().pareteSEA(c.gruppo).smorzanti.at(r).spessore);
    case Cosa::ProfonditaSEA:
        return valoreDi(sea.profondita);
    case Cosa::MassaSEA:
        return valoreDi(sea.masse.at(r).spessore);
    case Cosa::SmorzanteMassaSEA:
        return valoreDi(sea.smorzanti.at(r).spessore);
    case Cosa::FibraSEA:
        return valoreDi(sea.fibre.at(r).spessore);
    case Cosa::Larghezza:
        return valoreDi(d.misure().larghezza);
    case Cosa::Altezza:
        return valoreDi(d.misure().altezza);
    }
    return {};
}

std::optional<Motivo> motivo(const Valore& v, const Intervallo& r) {
    if (r.trattinoPerNessuno && v.trattino)
        return std::nullopt;
    if (v.vuoto)
        return r.obbligatorio ? std::optional(Motivo::Vuoto) : std::nullopt;
    if (!v.numero || !std::isfinite(*v.numero))
        return Motivo::NessunNumero;
    const double x = *v.numero;
    if (r.intero && std::trunc(x) != x)
        return Motivo::NonIntero;
    const bool sopra = r.minimoCompreso ? x >= r.minimo : x > r.minimo;
    if (!sopra || x > r.massimo)
        return Motivo::FuoriIntervallo;
    return std::nullopt;
}

std::optional<Rifiuto> primoRifiuto(const DocumentoElemento& d) {
    for (const Campo& c : campiDelCalcolo(d))
        if (const auto m = motivo(valore(d, c), c.intervallo))
            return Rifiuto{c, *m};
    return std::nullopt;
}

} // namespace vorn::documento
