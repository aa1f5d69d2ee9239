#include "vorn/scheda/scheda.h"

#include "vorn/rules/element_kinds.h"
#include "vorn/rules/layer_rules.h"
#include "vorn/rules/panel_rules.h"

#include "platform/runtime/rounding.h"

#include <algorithm>
#include <cmath>

namespace vorn::scheda {

namespace {

using documento::GruppoStrati;
using kinds::Sottotipo;
using kinds::TipoCalcolo;

// A document number as the run reads it; none for a value beyond range.
std::optional<double> letto(const documento::Numero& n) {
    if (!n || !std::isfinite(*n))
        return std::nullopt;
    return n;
}

// A count as the run takes it: a whole number, 1 when the box holds none.
int conteggio(std::optional<int> n) {
    return n.value_or(1);
}
int conteggio(const documento::Conteggio& n) {
    return conteggio(n.intero());
}

class Elenco {
public:
    explicit Elenco(Scheda& s) : s_(s) {}

    Strato& aggiungi(Gruppo g, Genere e, QString nome, double spessore, int fogli = 1) {
        Strato st;
        st.gruppo = g;
        st.genere = e;
        st.numero = prossimo_;
        st.fogli = std::max(fogli, 0);
        st.nome = std::move(nome);
        st.spessore = spessore;
        prossimo_ += st.fogli;
        s_.strati.push_back(std::move(st));
        return s_.strati.back();
    }
    void aria(Gruppo g, double spessore) {
        if (spessore > 0)
            aggiungi(g, Genere::Aria, {}, spessore);
    }

    // Structural or resilient rows in use, as the models take them.
    void blocco(Gruppo g, const GruppoStrati& righe, const auto& set, Genere e) {
        for (int i = 0; i < std::min(righe.inUso, GruppoStrati::kRighe); ++i) {
            const auto& r = set.row(i + 1);
            // A resilient row without thickness is no layer: the drawing draws none.
            if (e == Genere::Resiliente && !(r.Spessore > 0))
                continue;
            Strato& st = aggiungi(g, e, righe[i].materiale, r.Spessore, righe[i].numero.value_or(1));
            st.densita = r.Densita;
            if constexpr (requires { r.ModuloYoung; })
                st.moduloYoung = r.ModuloYoung, st.fattorePerdita = r.FattorePerdita;
            if constexpr (requires { r.RigidezzaDinamica; })
                st.rigidezzaDinamica = r.RigidezzaDinamica;
        }
    }

    Strato& sea(Gruppo g, Genere e, const QString& nome, const rules::StratoSEA& r) {
        Strato& st = aggiungi(g, e, nome, r.Spessore);
        st.densita = r.Densita;
        st.moduloYoung = r.ModuloYoung;
        st.fattorePerdita = r.FattorePerdita;
        return st;
    }

    // An SEA leaf: each layer between the damping layers of its two sides.
    void fogliaSEA(Gruppo g, const documento::PareteSEA& p,
                   const rules::LayerSet<rules::StratoSEA, 3>& strati,
                   const rules::LayerSet<rules::StratoSEA, 6>& smorzanti) {
        const int n = std::clamp(conteggio(p.righe), 1, 3);
        for (int i = 0; i < n; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (p.smorzanti[2 * u].presente)
                sea(g, Genere::Smorzante, p.smorzanti[2 * u].materiale, smorzanti.row(2 * i + 1));
            sea(g, Genere::Strutturale, p.strati[u].materiale, strati.row(i + 1));
            if (p.smorzanti[2 * u + 1].presente)
                sea(g, Genere::Smorzante, p.smorzanti[2 * u + 1].materiale, smorzanti.row(2 * i + 2));
        }
    }

    [[nodiscard]] int prossimo() const { return prossimo_; }

private:
    Scheda& s_;
    int prossimo_ = 1;
};

// A cavity layer's thickness as the SEA models read it: the typed box, else the record's.
double spessoreSEA(const documento::Numero& spessore, double record) {
    return letto(spessore).value_or(record);
}

// The SEA cavity of a wall (its layers, then the air left) or of a lining (the air first).
void cavitaSEA(Elenco& e, const Ingresso& in, bool ariaPrima) {
    const documento::IntercapedineSEA& c = in.documento.intercapedini().intercapedineSEA();
    const auto& sets = in.strati;
    const auto profondita = letto(c.profondita);
    if (c.tipo == 0) {
        e.aggiungi(Gruppo::Intercapedine, Genere::Aria, {}, profondita.value_or(0));
        return;
    }
    struct Voce {
        Genere genere;
        QString nome;
        double spessore;
        const void* record;
        bool fibra;
    };
    std::vector<Voce> voci;
    auto massa = [&](std::size_t k) {
        const auto& r = sets.StratiMassaIntercSEA.row(static_cast<int>(k) + 1);
        voci.push_back({Genere::Strutturale, c.masse[k].materiale,
                        spessoreSEA(c.masse[k].spessore, r.Spessore), &r, false});
        if (c.smorzanti[k].presente) {
            const auto& sm = sets.StratiSmorzantiIntercSEA.row(static_cast<int>(k) + 1);
            voci.push_back({Genere::Smorzante, c.smorzanti[k].materiale,
                            spessoreSEA(c.smorzanti[k].spessore, sm.Spessore), &sm, false});
        }
    };
    auto fibra = [&](std::size_t k) {
        const auto& r = sets.StratiFibraIntercSEA.row(static_cast<int>(k) + 1);
        voci.push_back(
            {Genere::Fibroso, c.fibre[k].materiale, spessoreSEA(c.fibre[k].spessore, r.Spessore), &r, true});
    };
    if (ariaPrima) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (c.fibre[k].inUso)
                fibra(k);
            if (k < 2 && c.masse[k].inUso)
                massa(k);
        }
    } else {
        using Riga = rules::CavityRow;
        for (const auto& [r, slot] : rules::seaCavityLayout(c.tipo)) {
            (void)slot;
            if (r == Riga::Mass0 || r == Riga::Mass1)
                massa(r == Riga::Mass0 ? 0 : 1);
            else
                fibra(r == Riga::Fibre0 ? 0 : r == Riga::Fibre1 ? 1 : 2);
        }
    }
    double somma = 0;
    for (const Voce& v : voci)
        somma += v.spessore;
    const double resto = profondita ? *profondita - somma : 0;
    if (ariaPrima)
        e.aria(Gruppo::Intercapedine, resto);
    for (const Voce& v : voci) {
        Strato& st = e.aggiungi(Gruppo::Intercapedine, v.genere, v.nome, v.spessore);
        if (v.fibra) {
            const auto& r = *static_cast<const rules::StratoFibrosoSEA*>(v.record);
            st.densita = r.Densita;
            st.resistivita = r.ResistivitaFlusso;
        } else {
            const auto& r = *static_cast<const rules::StratoSEA*>(v.record);
            st.densita = r.Densita;
            st.moduloYoung = r.ModuloYoung;
            st.fattorePerdita = r.FattorePerdita;
        }
    }
    if (!ariaPrima)
        e.aria(Gruppo::Intercapedine, resto);
}

// The cavity of a double wall: air, a fibrous fill (and the air it leaves), or rows of material.
void cavita(Elenco& e, const Ingresso& in) {
    const documento::Intercapedine& c = in.documento.intercapedini().intercapedine();
    const auto profondita = letto(c.profondita);
    if (c.riempimento == documento::Intercapedine::Vuota) {
        if (profondita)
            e.aggiungi(Gruppo::Intercapedine, Genere::Aria, {}, *profondita);
        return;
    }
    if (c.riempimento == documento::Intercapedine::Fibroso) {
        const auto riempimento = c.spessoreRiempimentoInUso ? letto(c.spessoreRiempimento) : profondita;
        e.aggiungi(Gruppo::Intercapedine, Genere::Riempimento, {}, riempimento.value_or(0));
        if (profondita && riempimento)
            e.aria(Gruppo::Intercapedine, *profondita - *riempimento);
        return;
    }
    const int n = std::clamp(conteggio(c.righe), 0, documento::Intercapedine::kRighe);
    double somma = 0;
    for (int i = 0; i < n; ++i) {
        const auto u = static_cast<std::size_t>(i);
        const auto& r = in.strati.StratiIntercapedine.row(i + 1);
        Strato& st = e.aggiungi(Gruppo::Intercapedine, Genere::Fibroso, c.strati[u].materiale, r.Spessore,
                                conteggio(c.lastre[u]));
        st.densita = r.Densita;
        st.moduloYoung = r.ModuloYoung;
        st.fattorePerdita = r.FattorePerdita;
        st.resistivita = r.ResistivitaFlusso;
        somma += st.spessoreTotale();
    }
    if (profondita)
        e.aria(Gruppo::Intercapedine, *profondita - somma);
}

void strati(Scheda& s, const Ingresso& in) {
    const auto& doc = in.documento;
    const auto& sets = in.strati;
    const auto tipo = kinds::tipoCalcolo(doc.tipo().calcolo);
    const auto struttura = kinds::struttura(doc.tipo().struttura);
    Elenco e(s);
    if (kinds::rivestimento(tipo)) {
        const documento::ElementoScelto& base = doc.parteOpaca();
        Strato& b = e.aggiungi(Gruppo::Base, Genere::Base, base.nome, in.spessoreBase);
        b.massaBase = in.massaComponenti[0];
        b.indiceBase = letto(base.indice);
        cavitaSEA(e, in, true);
        e.fogliaSEA(Gruppo::Rivestimento, doc.intercapedini().pareteSEA(2), sets.StratiSEA2,
                    sets.StratiSmorzantiSEA2);
        return;
    }
    if (tipo == TipoCalcolo::SeaSingolo) {
        e.fogliaSEA(Gruppo::Parete, doc.intercapedini().pareteSEA(1), sets.StratiSEA1,
                    sets.StratiSmorzantiSEA1);
        return;
    }
    if (tipo == TipoCalcolo::Sea) {
        e.fogliaSEA(Gruppo::Parete1, doc.intercapedini().pareteSEA(1), sets.StratiSEA1,
                    sets.StratiSmorzantiSEA1);
        cavitaSEA(e, in, false);
        e.fogliaSEA(Gruppo::Parete2, doc.intercapedini().pareteSEA(2), sets.StratiSEA2,
                    sets.StratiSmorzantiSEA2);
        return;
    }
    const auto parete1 = doc.strati(documento::kParete1);
    if (tipo == TipoCalcolo::Singola) {
        e.blocco(Gruppo::Parete, parete1, sets.StratiParete1, Genere::Strutturale);
        return;
    }
    const bool galleggiante =
        (tipo == TipoCalcolo::Calpestio && struttura != kinds::Struttura::OrizzontaleSingola) ||
        kinds::sottotipo(doc.tipo().sottotipo) == Sottotipo::SolaioLaterocementoGalleggiante;
    if (tipo == TipoCalcolo::Calpestio && !galleggiante) {
        e.blocco(Gruppo::SolaioBase, parete1, sets.StratiParete1, Genere::Strutturale);
        return;
    }
    if (galleggiante) {
        // Screed, resilient layers and base floor, from the top down.
        e.blocco(Gruppo::Massetto, doc.strati(documento::kParete2), sets.StratiParete2, Genere::Strutturale);
        e.blocco(Gruppo::Resilienti, doc.strati(documento::kResilienti), sets.StratiResilienti,
                 Genere::Resiliente);
        e.blocco(Gruppo::SolaioBase, parete1, sets.StratiParete1, Genere::Strutturale);
        return;
    }
    if (tipo == TipoCalcolo::Doppia || tipo == TipoCalcolo::Sharp) {
        e.blocco(Gruppo::Parete1, parete1, sets.StratiParete1, Genere::Strutturale);
        cavita(e, in);
        e.blocco(Gruppo::Parete2, doc.strati(documento::kParete2), sets.StratiParete2, Genere::Strutturale);
    }
}

void composta(Scheda& s, const Ingresso& in) {
    const auto& doc = in.documento;
    const auto& ris = doc.risultati();
    const documento::ElementoScelto& o = doc.parteOpaca();
    s.parti.push_back({o.nome, o.descrizione, ris.AreaParteOpaca, in.massaComponenti[0], letto(o.indice)});
    const int n =
        std::clamp(doc.composta().componenti().value_or(1), 0, documento::DocumentoElemento::kComponenti);
    for (int k = 1; k <= n; ++k) {
        const documento::ElementoScelto& c = doc.componente(k);
        s.parti.push_back({c.nome, c.descrizione, c.senzaArea ? std::nullopt : letto(c.area),
                           in.massaComponenti[static_cast<std::size_t>(k)], letto(c.indice)});
    }
    s.percentualeArea = ris.PercentualeAreaComponenti;
}

} // namespace

Scheda componi(const Ingresso& in) {
    Scheda s;
    const auto& doc = in.documento;
    const auto& ris = doc.risultati();
    s.tipo = doc.tipo();
    const auto tipo = kinds::tipoCalcolo(doc.tipo().calcolo);
    const auto sotto = kinds::sottotipo(doc.tipo().sottotipo);
    const auto struttura = kinds::struttura(doc.tipo().struttura);
    strati(s, in);
    const auto finito = [](const documento::Numero& n) { return n && std::isfinite(*n) ? n : std::nullopt; };
    s.spessoreTotale = doc.totali().spessoreIgnoto ? std::nullopt : finito(doc.totali().spessore);
    s.massaTotale = finito(doc.totali().massa).value_or(0);

    s.calpestio = tipo == TipoCalcolo::Calpestio;
    const bool generico =
        kinds::unoDi(sotto, {Sottotipo::ControplaccaggioGenerico, Sottotipo::ControsoffittoGenerico});
    s.termini = !generico;
    s.bande = !generico && !(tipo == TipoCalcolo::Facciata && doc.composta().numeriUnici);
    if (kinds::rivestimento(tipo))
        s.primaBanda = 3, s.ultimaBanda = 18;
    s.indice = s.calpestio ? ris.IndiceLnw : ris.IndiceRw;
    s.C = ris.AdattamentoC;
    s.Ctr = ris.AdattamentoCtr;
    s.Ci = ris.AdattamentoCi;
    // The improvements as rated: a floating floor's ΔRw to the whole decibel, ΔLw to a tenth.
    if (kinds::rivestimento(tipo))
        s.deltaRw = ris.IndiceDeltaRw;
    else if (struttura == kinds::Struttura::OrizzontaleDoppia && !s.calpestio)
        s.deltaRw = runtime::roundHalfEven(ris.IndiceDeltaRw);
    if (s.calpestio)
        s.deltaLw = runtime::roundHalfEven(ris.IndiceDeltaLw, 1);
    s.spettro = ris.SpettroRisultato;
    for (std::size_t i = 0; i < s.riferimento.size(); ++i)
        s.riferimento[i] = ris.CurvaRiferimento[i] + ris.TraslazioneRiferimento;
    s.area = ris.AreaElemento;
    if (tipo == TipoCalcolo::Facciata) {
        composta(s, in);
    } else if (kinds::rivestimento(tipo)) {
        const documento::ElementoScelto& b = doc.parteOpaca();
        s.parti.push_back({b.nome, b.descrizione, std::nullopt, in.massaComponenti[0], letto(b.indice)});
    }
    return s;
}

QString Formato::numero(double v, int decimali) const {
    return QString::fromStdString(runtime::formatValue(v, decimali, lingua_));
}

QString Formato::indice(double v) const {
    const bool intero = v == std::nearbyint(v) && std::abs(v) < 1e6;
    return numero(v, intero ? 0 : 1);
}

} // namespace vorn::scheda
