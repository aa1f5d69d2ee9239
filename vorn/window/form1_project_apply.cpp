// Form1: a project file read to its end, applied to the window in file order.
// Every value goes through its control (the base element and the components
// through the document, which writes theirs), so the control's own change
// handling runs as for a user's edit; record fields are written after their
// control, so they end with the values of the file.

#include "vorn/window/form1.h"
#include "vorn/window/form1_project.h"
#include "vorn/window/material_lists.h"
#include "vorn/window/services.h"

#include "vorn/rules/catalogue.h"
#include "vorn/rules/reference_records.h"

#include <algorithm>
#include <functional>

namespace vorn::window {

using namespace services;
using progetto::Famiglia;
using progetto::Progetto;

namespace {

// Runs the type menu handler of a restored model, as a click on its item does.
void eseguiMenuTipo(Form1& f, const progetto::Restauro& r) {
    if (const auto it = f.menu.find(catalogo::nomeMenu(r.menu, r.indice)); it != f.menu.end()) {
        QAction* a = it->second;
        const bool enabled = a->isEnabled();
        a->setEnabled(true);
        a->trigger();
        a->setEnabled(enabled);
    }
}

void copiaStrutturale(StratoMateriale& r, const StratoMateriale& da) {
    r.NomeMateriale = da.NomeMateriale;
    r.Descrizione = da.Descrizione;
    r.Spessore = da.Spessore;
    r.Densita = da.Densita;
    r.ModuloYoung = da.ModuloYoung;
    r.FattorePerdita = da.FattorePerdita;
    r.Poisson = da.Poisson;
}

// One text of a group's layer rows into the document, which its page shows as
// the user's edit: value by value, in the order a user would type them.
void scriviStrati(Form1& f, int gruppo, const std::function<void(documento::GruppoStrati&)>& cambia) {
    documento::GruppoStrati g = f.documentoElemento.strati(gruppo);
    cambia(g);
    f.documentoElemento.impostaStrati(gruppo, std::move(g));
}

template <typename Set>
void applicaStrutturale(Form1& f, int gruppo, Set& set, const std::vector<progetto::RigaStrutturale>& righe) {
    scriviStrati(f, gruppo, [&](documento::GruppoStrati& g) { g.righe = QString::number(righe.size()); });
    // The file's reader takes no more rows than a page has.
    for (std::size_t i = 0; i < std::min<std::size_t>(righe.size(), documento::GruppoStrati::kRighe); ++i) {
        const auto& riga = righe[i];
        StratoMateriale& r = set.row(static_cast<int>(i) + 1);
        scriviStrati(f, gruppo,
                     [&](documento::GruppoStrati& g) { g.riga[i].materiale = riga.r.NomeMateriale; });
        scriviStrati(f, gruppo, [&](documento::GruppoStrati& g) { g.riga[i].spessore = riga.spessoreLetto; });
        scriviStrati(f, gruppo,
                     [&](documento::GruppoStrati& g) { g.riga[i].numero = QString::number(riga.lastre); });
        copiaStrutturale(r, riga.r);
    }
}

void copiaSEA(StratoSEA& r, const StratoSEA& da) {
    r.NomeMateriale = da.NomeMateriale;
    r.Descrizione = da.Descrizione;
    r.Spessore = da.Spessore;
    r.Densita = da.Densita;
    r.ModuloYoung = da.ModuloYoung;
    r.FattorePerdita = da.FattorePerdita;
    r.Poisson = da.Poisson;
}

// ---- the sides and the connection: each value into the document, which the page shows ----

void cambiaMisure(Form1& f, const std::function<void(MisureElemento&)>& cambia) {
    MisureElemento m = f.documentoElemento.misure();
    cambia(m);
    f.documentoElemento.impostaMisure(std::move(m));
}

void applicaLati(Form1& f, const Progetto& p) {
    cambiaMisure(f, [&](MisureElemento& m) { m.larghezza = p.larghezza.testo(); });
    cambiaMisure(f, [&](MisureElemento& m) { m.altezza = p.altezza.testo(); });
}

// ---- the SEA pages: each value into the document as its own edit, which the page shows ----

template <typename Parte> using Cambia = std::function<void(Parte&)>;

void cambiaPareteSEA(Form1& f, int foglia, const Cambia<documento::PareteSEA>& cambia) {
    documento::PareteSEA v = f.documentoElemento.intercapedini().pareteSEA(foglia);
    cambia(v);
    f.documentoElemento.intercapedini().imposta(foglia, std::move(v));
}

void cambiaIntercapedineSEA(Form1& f, const Cambia<documento::IntercapedineSEA>& cambia) {
    documento::IntercapedineSEA v = f.documentoElemento.intercapedini().intercapedineSEA();
    cambia(v);
    f.documentoElemento.intercapedini().imposta(std::move(v));
}

// The material, then the thickness of the row `riga(fn)` hands to fn; then the file's record
// over what the page looked up for that material.
template <typename SuRiga>
void applicaBloccoSEA(const SuRiga& riga, StratoSEA& r, const progetto::BloccoSEA& b) {
    riga([&](auto& x) { x.materiale = b.r.NomeMateriale; });
    riga([&](auto& x) { x.spessore = b.spessoreLetto; });
    copiaSEA(r, b.r);
}

void applicaFoglioSEA(Form1& f, int foglia, const std::vector<progetto::RigaSEA>& righe, int versione) {
    // The rows read are those the page shows once it has taken the file's count.
    cambiaPareteSEA(f, foglia, [&](documento::PareteSEA& v) { v.righe = QString::number(righe.size()); });
    auto& strati = foglia == 1 ? f.st.sets.StratiSEA1 : f.st.sets.StratiSEA2;
    auto& smorz = foglia == 1 ? f.st.sets.StratiSmorzantiSEA1 : f.st.sets.StratiSmorzantiSEA2;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const auto& riga = righe[k];
        const auto strato = [&](const auto& fn) {
            cambiaPareteSEA(f, foglia, [&](documento::PareteSEA& v) { fn(v.strati.at(k)); });
        };
        applicaBloccoSEA(strato, strati.row(static_cast<int>(k) + 1), riga.strato);
        for (std::size_t side = 0; side < 2; ++side) {
            const auto& lato = riga.lati[side];
            if (!lato)
                continue;
            // Older files keep one damping layer per row, on check box k.
            const std::size_t d = versione > 4 ? 2 * k + side : k;
            const auto smorzante = [&](const auto& fn) {
                cambiaPareteSEA(f, foglia, [&](documento::PareteSEA& v) { fn(v.smorzanti.at(d)); });
            };
            smorzante([](documento::RigaSmorzante& x) { x.presente = true; });
            applicaBloccoSEA(smorzante, smorz.row(static_cast<int>(d) + 1), *lato);
        }
    }
}

void azzeraSmorzanti(Form1& f, bool entrambi) {
    for (std::size_t d = 0; d < 6; ++d) {
        cambiaPareteSEA(f, 1, [d](documento::PareteSEA& v) { v.smorzanti.at(d).presente = false; });
        if (entrambi)
            cambiaPareteSEA(f, 2, [d](documento::PareteSEA& v) { v.smorzanti.at(d).presente = false; });
    }
}

void applicaIntercapedineSEA(Form1& f, const progetto::IntercapedineSEA& c) {
    auto& s = f.st.sets;
    const DbTable* a2 = materiali::tabellaCatalogo(f, materiali::Famiglia::Fibrosa);
    for (std::size_t i = 0; i < 3; ++i) {
        if (const auto& fibra = c.fibra[i]) {
            StratoFibrosoSEA& r = s.StratiFibraIntercSEA.row(static_cast<int>(i) + 1);
            cambiaIntercapedineSEA(
                f, [&](documento::IntercapedineSEA& v) { v.fibre.at(i).materiale = fibra->r.NomeMateriale; });
            // The file has no flow resistivity and absorption: they come from the
            // material of that name, not from whatever the row held before.
            const DbRecord* rec = a2 ? a2->seek(col::Materiale, fibra->r.NomeMateriale) : nullptr;
            r = rec ? toStratoFibrosoSEA(*rec) : StratoFibrosoSEA{};
            if (!rec)
                r.Assorbimento.fill(-1);
            cambiaIntercapedineSEA(
                f, [&](documento::IntercapedineSEA& v) { v.fibre.at(i).spessore = fibra->spessoreLetto; });
            r.NomeMateriale = fibra->r.NomeMateriale;
            r.Descrizione = fibra->r.Descrizione;
            r.Spessore = fibra->r.Spessore;
            r.Densita = fibra->r.Densita;
            r.ModuloYoung = fibra->r.ModuloYoung;
            r.FattorePerdita = fibra->r.FattorePerdita;
            r.Poisson = fibra->r.Poisson;
        }
        if (i == 2)
            break;
        const auto& massa = c.massa[i];
        if (!massa)
            continue;
        const auto strato = [&](const auto& fn) {
            cambiaIntercapedineSEA(f, [&](documento::IntercapedineSEA& v) { fn(v.masse.at(i)); });
        };
        const auto smorzante = [&](const auto& fn) {
            cambiaIntercapedineSEA(f, [&](documento::IntercapedineSEA& v) { fn(v.smorzanti.at(i)); });
        };
        applicaBloccoSEA(strato, s.StratiMassaIntercSEA.row(static_cast<int>(i) + 1), massa->massa);
        smorzante([&](documento::RigaSmorzante& x) { x.presente = massa->smorzante.has_value(); });
        if (massa->smorzante)
            applicaBloccoSEA(smorzante, s.StratiSmorzantiIntercSEA.row(static_cast<int>(i) + 1),
                             *massa->smorzante);
    }
}

std::array<QString, 21> testi(const std::array<progetto::NumeroCasella, 21>& bande) {
    std::array<QString, 21> out;
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = bande[i].testo();
    return out;
}

// The base element goes into the document, which writes its controls in the
// order a pick does; the thickness and mass are the window's own.
void applicaBase(Form1& f, const progetto::ParteBase& b, bool composta) {
    f.documentoElemento.imposta(0, ElementoScelto{b.nome, b.descrizione, b.area.testo(), b.indice.testo(),
                                                  b.c.testo(), b.ctr.testo(), testi(b.bande)});
    if (composta)
        f.Text3->setText(b.spessoreTotale.testo());
    else
        f.st.SpessoreParteBase = b.spessore;
    f.Text4->setText(b.massaLetta);
    f.st.MassaComponenti[0] = b.massa;
}

// Area "-" marks a small element: no area, no air-tightness class, Dn columns.
void statoComponente(Form1& f, int k) {
    const bool piccolo = f.documentoElemento.componente(k).area.trimmed() == u"-";
    f.pannelloComponenti().statoComponente(k, piccolo);
}

// The air-tightness class of component k, as the list shows it.
void applicaTenuta(Form1& f, int k, int classe) {
    SceltaComposta scelta = f.documentoElemento.composta();
    scelta.tenutaAria.at(static_cast<std::size_t>(k - 1)) = classe;
    f.documentoElemento.impostaComposta(std::move(scelta));
}

// A component the file does not hold must not keep the previous project's values.
void svuotaComponente(Form1& f, int k) {
    f.documentoElemento.imposta(k, ElementoScelto{});
    f.st.MassaComponenti[static_cast<std::size_t>(k)] = 0;
    statoComponente(f, k);
    applicaTenuta(f, k, 0);
}

void applicaComposta(Form1& f, const Progetto& p) {
    SceltaComposta scelta = f.documentoElemento.composta();
    scelta.numeriUnici = p.numeriUnici != progetto::Spunta::No; // 1 in the format, 2 from earlier builds
    f.documentoElemento.impostaComposta(scelta);
    applicaBase(f, p.base, true);
    scelta = f.documentoElemento.composta();
    scelta.numeroComponenti = p.numeroComponenti.testo();
    f.documentoElemento.impostaComposta(scelta);
    for (std::size_t i = 0; i < p.componenti.size(); ++i) {
        const auto& c = p.componenti[i];
        const int k = static_cast<int>(i) + 1;
        f.st.MassaComponenti[i + 1] = c.massa;
        f.documentoElemento.imposta(k, ElementoScelto{c.nome, c.descrizione, c.area.testo(), c.indice.testo(),
                                                      c.c.testo(), c.ctr.testo(), testi(c.bande)});
        statoComponente(f, k);
    }
    for (int k = static_cast<int>(p.componenti.size()) + 1; k <= 9; ++k)
        svuotaComponente(f, k);
    for (std::size_t i = 0; i < p.tenuta.size(); ++i)
        applicaTenuta(f, static_cast<int>(i) + 1, p.tenuta[i]);
}

void applicaParete(Form1& f, const Progetto& p) {
    auto& s = f.st.sets;
    applicaStrutturale(f, documento::kParete1, s.StratiParete1, p.parete1);
    applicaStrutturale(f, documento::kParete2, s.StratiParete2, p.parete2);
    switch (p.cavita) {
    case progetto::Cavita::Vuoto:
        f.Option2[0]->setChecked(true);
        break;
    case progetto::Cavita::Fonoassorbente:
        f.Option2[1]->setChecked(true);
        break;
    case progetto::Cavita::Generico: {
        f.Option2[2]->setChecked(true);
        f.Combo18->setText(QString::number(p.intercapedine.size()));
        for (std::size_t i = 0; i < p.intercapedine.size(); ++i) {
            const auto& riga = p.intercapedine[i];
            StratoFibroso& r = s.StratiIntercapedine.row(static_cast<int>(i) + 1);
            f.intercapedine.Combo9[i]->setText(riga.r.NomeMateriale);
            f.intercapedine.Text26[i]->setText(riga.spessoreLetto);
            f.intercapedine.Combo17[i]->setText(QString::number(riga.lastre));
            r.NomeMateriale = riga.r.NomeMateriale;
            r.Descrizione = riga.r.Descrizione;
            r.Spessore = riga.r.Spessore;
            r.Densita = riga.r.Densita;
            r.Fonoassorbente = riga.r.Fonoassorbente;
            if (r.Fonoassorbente) {
                r.ResistivitaFlusso = riga.r.ResistivitaFlusso;
            } else {
                r.ModuloYoung = riga.r.ModuloYoung;
                r.FattorePerdita = riga.r.FattorePerdita;
                r.Poisson = riga.r.Poisson;
            }
        }
        break;
    }
    case progetto::Cavita::Nessuna:
        return;
    }
    f.Text9->setText(p.profonditaIntercapedine.testo());
    if (p.secondaDimensione)
        f.Text31->setText(p.secondaDimensione->testo());
}

void applicaSolaio(Form1& f, const Progetto& p) {
    auto& s = f.st.sets;
    applicaStrutturale(f, documento::kParete1, s.StratiParete1, p.parete1);
    applicaStrutturale(f, documento::kParete2, s.StratiParete2, p.parete2);
    const auto scrivi = [&f](const std::function<void(documento::GruppoStrati&)>& cambia) {
        scriviStrati(f, documento::kResilienti, cambia);
    };
    scrivi([&](documento::GruppoStrati& g) { g.righe = QString::number(p.resilienti.size()); });
    for (std::size_t i = 0; i < std::min<std::size_t>(p.resilienti.size(), documento::GruppoStrati::kRighe);
         ++i) {
        const auto& riga = p.resilienti[i];
        StratoResiliente& r = s.StratiResilienti.row(static_cast<int>(i) + 1);
        // "Niente" marks a floor without a resilient layer.
        if (riga.r.NomeMateriale == u"Niente")
            scrivi([](documento::GruppoStrati& g) { g.righe = QStringLiteral("0"); });
        else
            scrivi([&](documento::GruppoStrati& g) { g.riga[i].materiale = riga.r.NomeMateriale; });
        r.NomeMateriale = riga.r.NomeMateriale;
        r.Descrizione = riga.r.Descrizione;
        scrivi([&](documento::GruppoStrati& g) { g.riga[i].spessore = riga.spessoreLetto; });
        r.Spessore = riga.r.Spessore;
        scrivi([&](documento::GruppoStrati& g) { g.riga[i].numero = riga.lastre.testo(); });
        r.Densita = riga.r.Densita;
        r.RigidezzaDinamica = riga.r.RigidezzaDinamica;
    }
}

} // namespace

void applicaProgetto(Form1& f, const Progetto& letto) {
    // Every value reaches its control trimmed of blanks, as the format reads it.
    const Progetto p = progetto::perLaFinestra(letto);
    auto& st = f.st;
    // The earlier project ends here, once the new one has been read whole.
    f.Nuovo_modifica(0);
    for (std::size_t i = 0; i < 8; ++i) {
        if (i >= 6 && !p.coppie67()) {
            // Older files have no pairs 6 and 7: they start empty, not from the previous project.
            st.InfoProgetto[0][i] = st.Messaggi(124 + static_cast<int>(i));
            st.InfoProgetto[1][i].clear();
            continue;
        }
        st.InfoProgetto[0][i] = p.InfoProgetto[0][i];
        st.InfoProgetto[1][i] = p.InfoProgetto[1][i];
    }
    f.documentoElemento.impostaTipo({p.TipoCalcoloElemento, p.SottotipoCalcolo, p.TipoStruttura});
    const auto t = tipoCalcolo(f.documentoElemento.tipo());
    if (t == kinds::TipoCalcolo::Calpestio) {
        f.Label48[0]->setText(QStringLiteral("Ci="));
    } else if (rules::isAirborneType(t)) {
        f.Label48[0]->setText(QStringLiteral("C="));
        f.Label48[1]->setText(QStringLiteral("Ctr="));
    }
    if (const auto r = progetto::restauroDelSottotipo(p.SottotipoCalcolo))
        eseguiMenuTipo(f, *r);

    switch (progetto::famiglia(progetto::chiaveSezione(p), p.SottotipoCalcolo)) {
    case Famiglia::Singola:
        applicaLati(f, p);
        applicaStrutturale(f, documento::kParete1, st.sets.StratiParete1, p.parete1);
        break;
    case Famiglia::Doppia:
        applicaLati(f, p);
        applicaParete(f, p);
        break;
    case Famiglia::Solaio:
        applicaLati(f, p);
        applicaSolaio(f, p);
        break;
    case Famiglia::SeaSingolo:
        azzeraSmorzanti(f, false);
        applicaLati(f, p);
        applicaFoglioSEA(f, 1, p.sea1, p.versione);
        break;
    case Famiglia::Sea:
        azzeraSmorzanti(f, true);
        applicaLati(f, p);
        if (p.distanzaSupporti)
            cambiaMisure(f, [&](MisureElemento& m) { m.distanzaSupporti = p.distanzaSupporti->testo(); });
        if (p.desolidarizza)
            cambiaMisure(f, [&](MisureElemento& m) { m.desolidarizza = *p.desolidarizza; });
        applicaFoglioSEA(f, 1, p.sea1, p.versione);
        cambiaIntercapedineSEA(f, [&](documento::IntercapedineSEA& v) { v.tipo = p.tipoIntercapedine; });
        applicaIntercapedineSEA(f, p.intercSEA);
        applicaFoglioSEA(f, 2, p.sea2, p.versione);
        if (p.spessoreIntercSEA)
            cambiaIntercapedineSEA(
                f, [&](documento::IntercapedineSEA& v) { v.profondita = p.spessoreIntercSEA->testo(); });
        break;
    case Famiglia::Rivestimento:
        azzeraSmorzanti(f, true);
        if (p.distanzaSupporti)
            cambiaMisure(f, [&](MisureElemento& m) { m.distanzaSupporti = p.distanzaSupporti->testo(); });
        if (p.tipoAppendino)
            cambiaMisure(f, [&](MisureElemento& m) { m.tipoAppendino = *p.tipoAppendino; });
        applicaBase(f, p.base, false);
        cambiaIntercapedineSEA(f, [&](documento::IntercapedineSEA& v) { v.tipo = p.tipoIntercapedine; });
        applicaIntercapedineSEA(f, p.intercSEA);
        applicaFoglioSEA(f, 2, p.sea2, p.versione);
        if (p.spessoreIntercSEA)
            cambiaIntercapedineSEA(
                f, [&](documento::IntercapedineSEA& v) { v.profondita = p.spessoreIntercSEA->testo(); });
        break;
    case Famiglia::Composta:
        applicaComposta(f, p);
        break;
    case Famiglia::Nessuna:
        // A project saved before its element was chosen: nothing of the
        // previous element stays on the page.
        cambiaMisure(f, [](MisureElemento& m) { m.larghezza.clear(); });
        cambiaMisure(f, [](MisureElemento& m) { m.altezza.clear(); });
        applicaStrutturale(f, documento::kParete1, st.sets.StratiParete1, {});
        applicaStrutturale(f, documento::kParete2, st.sets.StratiParete2, {});
        break;
    }
}

} // namespace vorn::window
