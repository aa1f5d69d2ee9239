#pragma once
// An element as the window leaves it for the reports: the document (kind,
// typed rows, results of the run) and the layer records the run read. The
// report tests build their sheet from it through scheda::componi, as the
// window does, never from preformatted texts.

#include "vorn/rules/layer_rules.h"
#include "vorn/scheda/scheda.h"

#include <utility>
#include <vector>

#include <initializer_list>
#include <tuple>

namespace vorn::fixture {

// An SEA record: thickness, density, E, loss factor.
inline rules::StratoSEA sea(const char* nome, double s, double rho, double E = 0, double eta = 0) {
    rules::StratoSEA r;
    r.NomeMateriale = QString::fromUtf8(nome);
    r.Spessore = s;
    r.Densita = rho;
    r.ModuloYoung = E;
    r.FattorePerdita = eta;
    return r;
}
inline rules::StratoFibrosoSEA fibraSEA(const char* nome, double s, double rho, double resistivita = 0) {
    rules::StratoFibrosoSEA r;
    r.NomeMateriale = QString::fromUtf8(nome);
    r.Spessore = s;
    r.Densita = rho;
    r.ResistivitaFlusso = resistivita;
    return r;
}
inline documento::RigaMateriale riga(const rules::StratoSEA& r) {
    return {r.NomeMateriale, r.Spessore, true};
}
inline documento::RigaMateriale riga(const rules::StratoFibrosoSEA& r) {
    return {r.NomeMateriale, r.Spessore, true};
}
inline documento::RigaSmorzante smorzante(const rules::StratoSEA& r) {
    return {true, r.NomeMateriale, r.Spessore, true};
}

// A picked element: name, description, area (m2), rating and its terms (dB); no spectrum.
inline documento::ElementoScelto scelto(const char* nome, const char* descrizione = "",
                                        documento::Numero area = {}, documento::Numero indice = {},
                                        documento::Numero c = {}, documento::Numero ctr = {}) {
    documento::ElementoScelto e;
    e.nome = QString::fromUtf8(nome);
    e.descrizione = QString::fromUtf8(descrizione);
    e.area = area;
    e.indice = indice;
    e.c = c;
    e.ctr = ctr;
    return e;
}

struct Elemento {
    documento::DocumentoElemento doc;
    rules::LayerSets sets;
    std::array<float, 10> masse{};
    double spessoreBase = 0;

    void tipo(const char* calcolo, const char* sottotipo, const char* struttura) {
        doc.impostaTipo(
            {QString::fromUtf8(calcolo), QString::fromUtf8(sottotipo), QString::fromUtf8(struttura)});
    }
    // Rows of leaf 1, leaf 2 or the resilient layers: name, sheets, thickness, density, E, loss factor.
    struct Riga {
        const char* nome;
        const char* fogli;
        double spessore, densita, E = 0, eta = 0, s = 0;
    };
    void strati(int gruppo, std::initializer_list<Riga> righe) {
        documento::GruppoStrati g;
        g.inUso = static_cast<int>(righe.size());
        g.righe = g.inUso;
        int i = 0;
        for (const Riga& r : righe) {
            // The sheets as their combo would hold the text: none for one that is no whole number.
            g.riga.at(static_cast<std::size_t>(i)) = {
                QString::fromUtf8(r.nome), {}, documento::conteggioDelTesto(QString::fromUtf8(r.fogli))};
            ++i;
            if (gruppo == documento::kResilienti) {
                auto& rec = sets.StratiResilienti.row(i);
                rec.NomeMateriale = QString::fromUtf8(r.nome);
                rec.Spessore = r.spessore;
                rec.Densita = r.densita;
                rec.RigidezzaDinamica = r.s;
                continue;
            }
            auto& rec = gruppo == documento::kParete1 ? sets.StratiParete1.row(i) : sets.StratiParete2.row(i);
            rec.NomeMateriale = QString::fromUtf8(r.nome);
            rec.Spessore = r.spessore;
            rec.Densita = r.densita;
            rec.ModuloYoung = r.E;
            rec.FattorePerdita = r.eta;
        }
        doc.impostaStrati(gruppo, g);
    }
    void totali(const char* spessore, const char* massa) {
        // As the boxes show them: "-" is a thickness that cannot be known.
        const QString s = QString::fromUtf8(spessore);
        doc.impostaTotali(
            {documento::numeroDelTesto(s), documento::numeroDelTesto(QString::fromUtf8(massa)), s == u"-"});
    }
    // A single-number result with its terms and bands `30 + passo * i`.
    void risultato(double indice, double C, double Ctr, double passo = 1.5) {
        auto& r = doc.risultati();
        r.IndiceRw = indice;
        r.AdattamentoC = C;
        r.AdattamentoCtr = Ctr;
        for (int i = 0; i < models::kBandCount; ++i)
            r.SpettroRisultato[i] = 30 + passo * i;
        // ISO 717-1 airborne reference curve, 100 to 3150 Hz.
        r.CurvaRiferimento = {33, 36, 39, 42, 45, 48, 51, 52, 53, 54, 55, 56, 56, 56, 56, 56};
        r.TraslazioneRiferimento = 0;
    }
    // Leaf `f` of the SEA pages from its records; `smorzanti` the damping slots ticked.
    void fogliaSEA(int f, const std::vector<rules::StratoSEA>& strati,
                   const std::vector<std::pair<int, rules::StratoSEA>>& smorzanti = {}) {
        documento::PareteSEA p;
        p.righe = static_cast<int>(strati.size());
        auto& set = f == 1 ? sets.StratiSEA1 : sets.StratiSEA2;
        auto& sm = f == 1 ? sets.StratiSmorzantiSEA1 : sets.StratiSmorzantiSEA2;
        for (std::size_t i = 0; i < strati.size(); ++i) {
            set.row(static_cast<int>(i) + 1) = strati[i];
            p.strati.at(i) = riga(strati[i]);
        }
        for (const auto& [slot, r] : smorzanti) {
            sm.row(slot + 1) = r;
            p.smorzanti.at(static_cast<std::size_t>(slot)) = smorzante(r);
        }
        doc.intercapedini().imposta(f, p);
    }
    [[nodiscard]] scheda::Scheda scheda() const { return scheda::componi({doc, sets, masse, spessoreBase}); }
};

} // namespace vorn::fixture
