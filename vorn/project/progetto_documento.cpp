// The project file's staged structure from Vorn's document.

#include "vorn/project/progetto_documento.h"

#include "vorn/rules/layer_rules.h"

#include <algorithm>

namespace vorn::progetto {

namespace {

using documento::DocumentoElemento;
using documento::ElementoScelto;

int righeMostrate(std::optional<int> righe, int lo, int hi) {
    return std::clamp(righe.value_or(lo), lo, hi);
}
int righeMostrate(const documento::Conteggio& righe, int lo, int hi) {
    return righeMostrate(righe.intero(), lo, hi);
}
int lastre(const documento::Conteggio& n) {
    return n.intero().value_or(1);
}

// The name and description the file keeps are first lines only: a copy is cut, the record stays.
template <typename R> R tagliato(R r) {
    PrimaRiga(r.NomeMateriale);
    PrimaRiga(r.Descrizione);
    return r;
}

template <typename Set>
std::vector<RigaStrutturale> righeStrutturali(const Set& set, const documento::GruppoStrati& g) {
    std::vector<RigaStrutturale> out;
    const int n = righeMostrate(g.righe, 1, 10);
    out.reserve(static_cast<std::size_t>(std::max(0, n)));
    for (int i = 0; i < n; ++i)
        out.push_back({tagliato(set.row(i + 1)), {}, g[i].numero.value_or(1)});
    return out;
}

std::vector<RigaSEA> righeSEA(const DocumentoElemento& d, const rules::LayerSets& sets, int foglia) {
    auto& strati = foglia == 1 ? sets.StratiSEA1 : sets.StratiSEA2;
    auto& smorz = foglia == 1 ? sets.StratiSmorzantiSEA1 : sets.StratiSmorzantiSEA2;
    const documento::PareteSEA& parete = d.intercapedini().pareteSEA(foglia);
    std::vector<RigaSEA> out;
    const int n = righeMostrate(parete.righe, 1, 3);
    for (int k = 0; k < n; ++k) {
        RigaSEA riga;
        riga.strato.r = tagliato(strati.row(k + 1));
        for (int side = 0; side < 2; ++side)
            if (parete.smorzanti[2 * static_cast<std::size_t>(k) + static_cast<std::size_t>(side)].presente)
                riga.lati[static_cast<std::size_t>(side)] =
                    BloccoSEA{tagliato(smorz.row(2 * k + side + 1)), {}};
        out.push_back(riga);
    }
    return out;
}

IntercapedineSEA intercapedineSEA(const DocumentoElemento& d, const rules::LayerSets& s) {
    const documento::IntercapedineSEA& doc = d.intercapedini().intercapedineSEA();
    IntercapedineSEA c;
    for (int i = 0; i < 3; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (doc.fibre[u].inUso)
            c.fibra[u] = FibraSEA{tagliato(s.StratiFibraIntercSEA.row(i + 1)), {}};
        if (i < 2 && doc.masse[u].inUso) {
            MassaSEA m;
            m.massa.r = tagliato(s.StratiMassaIntercSEA.row(i + 1));
            if (doc.smorzanti[u].presente)
                m.smorzante = BloccoSEA{tagliato(s.StratiSmorzantiIntercSEA.row(i + 1)), {}};
            c.massa[u] = m;
        }
    }
    return c;
}

// A document number as the file writes it: "." whatever the window's language.
NumeroCasella casella(const documento::Numero& n) {
    return NumeroCasella(documento::testoFile(n));
}

std::array<NumeroCasella, 21> bande(const ElementoScelto& e) {
    std::array<NumeroCasella, 21> out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = casella(e.bande[i]);
    return out;
}

// A component's area: "-" for a small element rated without one.
NumeroCasella areaComponente(const ElementoScelto& e) {
    return e.senzaArea ? NumeroCasella(QStringLiteral("-")) : casella(e.area);
}

ParteBase parteBase(const DocumentoElemento& d, const Contorno& c) {
    const ElementoScelto& e = d.parteOpaca();
    ParteBase b;
    b.nome = e.nome;
    b.descrizione = e.descrizione;
    b.indice = casella(e.indice);
    b.area = casella(e.area);
    b.spessoreTotale = NumeroCasella(documento::testoFile(d.totali().spessore));
    b.spessore = c.spessoreParteBase;
    b.massa = c.masse[0];
    b.bande = bande(e);
    b.c = casella(e.c);
    b.ctr = casella(e.ctr);
    return b;
}

} // namespace

Progetto progettoDelDocumento(const DocumentoElemento& d, const Contorno& c) {
    const auto& sets = c.sets;
    // The layer rows as the document holds them.
    const documento::GruppoStrati& parete1 = d.strati(documento::kParete1);
    const documento::GruppoStrati& parete2 = d.strati(documento::kParete2);
    const documento::GruppoStrati& resilienti = d.strati(documento::kResilienti);
    Progetto p;
    p.InfoProgetto = c.info;
    const documento::TipoElemento& tipo = d.tipo();
    p.TipoCalcoloElemento = tipo.calcolo;
    p.SottotipoCalcolo = tipo.sottotipo;
    p.TipoStruttura = tipo.struttura;
    const documento::MisureElemento& misure = d.misure();
    p.larghezza = NumeroCasella(documento::testoFile(misure.larghezza));
    p.altezza = NumeroCasella(documento::testoFile(misure.altezza));
    const documento::DocumentoIntercapedini& intercapedini = d.intercapedini();
    switch (famiglia(p.TipoCalcoloElemento, p.SottotipoCalcolo)) {
    case Famiglia::Singola:
        p.parete1 = righeStrutturali(sets.StratiParete1, parete1);
        break;
    case Famiglia::Doppia: {
        p.parete1 = righeStrutturali(sets.StratiParete1, parete1);
        p.parete2 = righeStrutturali(sets.StratiParete2, parete2);
        const documento::Intercapedine& cavita = intercapedini.intercapedine();
        p.cavita = cavita.riempimento == documento::Intercapedine::Fibroso    ? Cavita::Fonoassorbente
                   : cavita.riempimento == documento::Intercapedine::Generico ? Cavita::Generico
                                                                              : Cavita::Vuoto;
        p.profonditaIntercapedine = NumeroCasella(documento::testoFile(cavita.profondita));
        p.secondaDimensione = NumeroCasella(documento::testoFile(cavita.spessoreRiempimento));
        if (p.cavita == Cavita::Generico)
            for (int i = 0; i < righeMostrate(cavita.righe, 1, 7); ++i)
                p.intercapedine.push_back({tagliato(sets.StratiIntercapedine.row(i + 1)),
                                           {},
                                           lastre(cavita.lastre[static_cast<std::size_t>(i)])});
        break;
    }
    case Famiglia::Solaio:
        p.parete1 = righeStrutturali(sets.StratiParete1, parete1);
        p.parete2 = righeStrutturali(sets.StratiParete2, parete2);
        for (int i = 0; i < righeMostrate(resilienti.righe, 0, 10); ++i)
            p.resilienti.push_back({tagliato(sets.StratiResilienti.row(i + 1)),
                                    {},
                                    NumeroCasella(documento::testoDelConteggio(resilienti[i].numero))});
        break;
    case Famiglia::SeaSingolo:
        p.sea1 = righeSEA(d, sets, 1);
        break;
    case Famiglia::Sea:
        p.distanzaSupporti = NumeroCasella(documento::testoFile(misure.distanzaSupporti));
        p.desolidarizza = misure.desolidarizza;
        p.sea1 = righeSEA(d, sets, 1);
        p.tipoIntercapedine = std::max(intercapedini.intercapedineSEA().tipo, 0);
        p.intercSEA = intercapedineSEA(d, sets);
        p.sea2 = righeSEA(d, sets, 2);
        p.spessoreIntercSEA =
            NumeroCasella(documento::testoFile(intercapedini.intercapedineSEA().profondita));
        break;
    case Famiglia::Rivestimento:
        p.distanzaSupporti = NumeroCasella(documento::testoFile(misure.distanzaSupporti));
        p.tipoAppendino = std::max(misure.tipoAppendino, 0);
        p.base = parteBase(d, c);
        p.tipoIntercapedine = std::max(intercapedini.intercapedineSEA().tipo, 0);
        p.intercSEA = intercapedineSEA(d, sets);
        p.sea2 = righeSEA(d, sets, 2);
        p.spessoreIntercSEA =
            NumeroCasella(documento::testoFile(intercapedini.intercapedineSEA().profondita));
        break;
    case Famiglia::Composta: {
        const documento::SceltaComposta& scelta = d.composta();
        p.numeriUnici = scelta.numeriUnici ? Spunta::Si : Spunta::No;
        p.base = parteBase(d, c);
        // A count that is no whole number is stored as the one component shown.
        const std::optional<int> letto = scelta.componenti();
        p.numeroComponenti = letto ? casella(scelta.numeroComponenti) : NumeroCasella(QStringLiteral("1"));
        const int count = letto ? std::clamp(*letto, 0, DocumentoElemento::kComponenti) : 1;
        for (int k = 1; k <= std::max(count, 1); ++k) {
            const ElementoScelto& e = d.componente(k);
            Componente comp;
            comp.nome = e.nome;
            comp.descrizione = e.descrizione;
            comp.indice = casella(e.indice);
            comp.area = areaComponente(e);
            comp.massa = c.masse[static_cast<std::size_t>(k)];
            comp.bande = bande(e);
            comp.c = casella(e.c);
            comp.ctr = casella(e.ctr);
            p.componenti.push_back(comp);
        }
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i)
            p.tenuta.push_back(scelta.tenutaAria.at(i));
        break;
    }
    case Famiglia::Nessuna:
        break;
    }
    return p;
}

} // namespace vorn::progetto
