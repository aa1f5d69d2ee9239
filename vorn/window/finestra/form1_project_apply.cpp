// Form1: a project file read to its end, applied to the window in file order.
// Every value goes through its control (the base element and the components
// through the document, which writes theirs), so the control's own change
// handling runs as for a user's edit; record fields are written after their
// control, so they end with the values of the file.

#include "righe/vorn.h"
#include "vorn/window/comuni/material_lists.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/finestra/form1.h"
#include "vorn/window/finestra/form1_project.h"

#include "vorn/rules/catalogue.h"
#include "vorn/rules/reference_records.h"

#include <algorithm>
#include <functional>

namespace vorn::window {

using namespace services;
using progetto::Famiglia;
using progetto::Progetto;

namespace {

// Runs the type handler of a restored model, the one its menu item runs; the menu is not asked.
void eseguiMenuTipo(Form1& f, const progetto::Restauro& r) {
    if (const catalogo::RigaCatalogo* riga = catalogo::rigaDelMenu(QString::fromLatin1(r.menu), r.indice))
        eseguiVoce(f, *riga);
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

// One text of the cavity into the document, which its page shows as the user's edit.
void scriviIntercapedine(Form1& f, const std::function<void(documento::Intercapedine&)>& cambia) {
    documento::Intercapedine c = f.intercapedini().intercapedine();
    cambia(c);
    f.documentoElemento.intercapedini().imposta(std::move(c));
}

template <typename Set>
void applicaStrutturale(Form1& f, int gruppo, Set& set, const std::vector<progetto::RigaStrutturale>& righe) {
    scriviStrati(f, gruppo, [&](documento::GruppoStrati& g) { g.righe = static_cast<int>(righe.size()); });
    // The file's reader takes no more rows than a page has.
    for (std::size_t i = 0; i < std::min<std::size_t>(righe.size(), documento::GruppoStrati::kRighe); ++i) {
        const auto& riga = righe[i];
        StratoMateriale& r = set.row(static_cast<int>(i) + 1);
        scriviStrati(f, gruppo,
                     [&](documento::GruppoStrati& g) { g.riga[i].materiale = riga.r.NomeMateriale; });
        scriviStrati(f, gruppo, [&](documento::GruppoStrati& g) {
            g.riga[i].spessore = documento::numeroDelTesto(riga.spessoreLetto);
        });
        scriviStrati(f, gruppo, [&](documento::GruppoStrati& g) { g.riga[i].numero = riga.lastre; });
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

// One value of an SEA leaf or of the SEA cavity into the document, which its page
// shows as the user's edit, in the order a user would type them.
void scriviFogliaSEA(Form1& f, int foglia, const std::function<void(documento::PareteSEA&)>& cambia) {
    documento::PareteSEA v = f.intercapedini().pareteSEA(foglia);
    cambia(v);
    f.documentoElemento.intercapedini().imposta(foglia, std::move(v));
}
void scriviIntercapedineSEA(Form1& f, const std::function<void(documento::IntercapedineSEA&)>& cambia) {
    documento::IntercapedineSEA v = f.intercapedini().intercapedineSEA();
    cambia(v);
    f.documentoElemento.intercapedini().imposta(std::move(v));
}

// A layer's material, then its thickness, then its record.
template <class Scrivi, class Riga>
void applicaBloccoSEA(const Scrivi& scrivi, Riga riga, StratoSEA& r, const progetto::BloccoSEA& b) {
    scrivi([&](auto& v) { riga(v).materiale = b.r.NomeMateriale; });
    scrivi([&](auto& v) { riga(v).spessore = documento::numeroDelTesto(b.spessoreLetto); });
    copiaSEA(r, b.r);
}

void applicaFoglioSEA(Form1& f, int foglia, const std::vector<progetto::RigaSEA>& righe, int versione) {
    auto scrivi = [&f, foglia](const auto& cambia) { scriviFogliaSEA(f, foglia, cambia); };
    // The rows read are those the combo shows once it has taken the file's count.
    scrivi([&](documento::PareteSEA& v) { v.righe = static_cast<int>(righe.size()); });
    auto& strati = foglia == 1 ? f.st.sets.StratiSEA1 : f.st.sets.StratiSEA2;
    auto& smorz = foglia == 1 ? f.st.sets.StratiSmorzantiSEA1 : f.st.sets.StratiSmorzantiSEA2;
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const auto& riga = righe[k];
        applicaBloccoSEA(
            scrivi, [k](documento::PareteSEA & v) -> auto& { return v.strati[k]; },
            strati.row(static_cast<int>(k) + 1), riga.strato);
        for (std::size_t side = 0; side < 2; ++side) {
            const auto& lato = riga.lati[side];
            if (!lato)
                continue;
            // Older files keep one damping layer per row, on check box k.
            const std::size_t d = versione > 4 ? 2 * k + side : k;
            scrivi([d](documento::PareteSEA& v) { v.smorzanti[d].presente = true; });
            applicaBloccoSEA(
                scrivi, [d](documento::PareteSEA & v) -> auto& { return v.smorzanti[d]; },
                smorz.row(static_cast<int>(d) + 1), *lato);
        }
    }
}

void azzeraSmorzanti(Form1& f, bool entrambi) {
    for (std::size_t d = 0; d < 6; ++d) {
        scriviFogliaSEA(f, 1, [d](documento::PareteSEA& v) { v.smorzanti[d].presente = false; });
        if (entrambi)
            scriviFogliaSEA(f, 2, [d](documento::PareteSEA& v) { v.smorzanti[d].presente = false; });
    }
}

void applicaIntercapedineSEA(Form1& f, const progetto::IntercapedineSEA& c) {
    auto& s = f.st.sets;
    const DbTable* a2 = materiali::tabellaCatalogo(f, materiali::Famiglia::Fibrosa);
    for (std::size_t i = 0; i < 3; ++i) {
        if (const auto& fibra = c.fibra[i]) {
            StratoFibrosoSEA& r = s.StratiFibraIntercSEA.row(static_cast<int>(i) + 1);
            scriviIntercapedineSEA(
                f, [&](documento::IntercapedineSEA& v) { v.fibre[i].materiale = fibra->r.NomeMateriale; });
            // The file has no flow resistivity and absorption: they come from the
            // material of that name, not from whatever the row held before.
            const DbRecord* rec = a2 ? a2->seek(col::Materiale, fibra->r.NomeMateriale) : nullptr;
            r = rec ? toStratoFibrosoSEA(*rec) : StratoFibrosoSEA{};
            if (!rec)
                r.Assorbimento.fill(-1);
            scriviIntercapedineSEA(f, [&](documento::IntercapedineSEA& v) {
                v.fibre[i].spessore = documento::numeroDelTesto(fibra->spessoreLetto);
            });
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
        auto scrivi = [&f](const auto& cambia) { scriviIntercapedineSEA(f, cambia); };
        applicaBloccoSEA(
            scrivi, [i](documento::IntercapedineSEA & v) -> auto& { return v.masse[i]; },
            s.StratiMassaIntercSEA.row(static_cast<int>(i) + 1), massa->massa);
        const bool smorzante = massa->smorzante.has_value();
        scrivi([i, smorzante](documento::IntercapedineSEA& v) { v.smorzanti[i].presente = smorzante; });
        if (massa->smorzante)
            applicaBloccoSEA(
                scrivi, [i](documento::IntercapedineSEA & v) -> auto& { return v.smorzanti[i]; },
                s.StratiSmorzantiIntercSEA.row(static_cast<int>(i) + 1), *massa->smorzante);
    }
}

// An element's lines as the document holds them; a component's area "-" marks a small element.
template <class Parte> ElementoScelto elementoDelFile(const Parte& p, bool componente) {
    ElementoScelto e;
    e.nome = p.nome;
    e.descrizione = p.descrizione;
    e.senzaArea = componente && p.area.testo().trimmed() == u"-";
    e.area = documento::numeroDelTesto(p.area.testo());
    e.indice = documento::numeroDelTesto(p.indice.testo());
    e.c = documento::numeroDelTesto(p.c.testo());
    e.ctr = documento::numeroDelTesto(p.ctr.testo());
    for (std::size_t i = 0; i < e.bande.size(); ++i)
        e.bande[i] = documento::numeroDelTesto(p.bande[i].testo());
    return e;
}

// The base element goes into the document, which writes its controls in the
// order a pick does; the thickness and mass are the window's own.
void applicaBase(Form1& f, const progetto::ParteBase& b, bool composta) {
    f.documentoElemento.imposta(0, elementoDelFile(b, false));
    documento::TotaliElemento totali = f.documentoElemento.totali();
    if (composta)
        totali.spessore = documento::numeroDelTesto(b.spessoreTotale.testo());
    else
        f.st.SpessoreParteBase = b.spessore;
    totali.massa = documento::numeroDelTesto(b.massaLetta);
    f.documentoElemento.impostaTotali(totali);
    f.st.MassaComponenti[0] = b.massa;
}

// The connection as the file has it; what it leaves out stays as shown.
void applicaCollegamento(Form1& f, const std::optional<progetto::NumeroCasella>& distanza,
                         std::optional<bool> desolidarizza) {
    documento::MisureElemento m = f.documentoElemento.misure();
    if (distanza)
        m.distanzaSupporti = documento::numeroDelTesto(distanza->testo());
    if (desolidarizza)
        m.desolidarizza = *desolidarizza;
    f.documentoElemento.impostaMisure(m);
}

// Area "-" marks a small element: no area, no air-tightness class, Dn columns.
void statoComponente(Form1& f, int k) {
    const bool piccolo = f.documentoElemento.componente(k).senzaArea;
    f.pannelloComponenti().statoComponente(k, piccolo);
}

// The air-tightness class of component k, as the list shows it.
void applicaTenuta(Form1& f, int k, int classe) {
    SceltaComposta scelta = f.documentoElemento.composta();
    scelta.tenutaAria.at(static_cast<std::size_t>(k - 1)) = classe;
    f.documentoElemento.impostaComposta(scelta);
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
    scelta.numeroComponenti = documento::numeroDelTesto(p.numeroComponenti.testo());
    f.documentoElemento.impostaComposta(scelta);
    for (std::size_t i = 0; i < p.componenti.size(); ++i) {
        const auto& c = p.componenti[i];
        const int k = static_cast<int>(i) + 1;
        f.st.MassaComponenti[i + 1] = c.massa;
        f.documentoElemento.imposta(k, elementoDelFile(c, true));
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
    using documento::Intercapedine;
    switch (p.cavita) {
    case progetto::Cavita::Vuoto:
        scriviIntercapedine(f, [](Intercapedine& c) { c.riempimento = Intercapedine::Vuota; });
        break;
    case progetto::Cavita::Fonoassorbente:
        scriviIntercapedine(f, [](Intercapedine& c) { c.riempimento = Intercapedine::Fibroso; });
        break;
    case progetto::Cavita::Generico: {
        scriviIntercapedine(f, [](Intercapedine& c) { c.riempimento = Intercapedine::Generico; });
        scriviIntercapedine(f,
                            [&p](Intercapedine& c) { c.righe = static_cast<int>(p.intercapedine.size()); });
        // The file's reader takes no more rows than the page has.
        const std::size_t n = std::min<std::size_t>(p.intercapedine.size(), Intercapedine::kRighe);
        for (std::size_t i = 0; i < n; ++i) {
            const auto& riga = p.intercapedine[i];
            StratoFibroso& r = s.StratiIntercapedine.row(static_cast<int>(i) + 1);
            scriviIntercapedine(f, [&](Intercapedine& c) { c.strati[i].materiale = riga.r.NomeMateriale; });
            scriviIntercapedine(f, [&](Intercapedine& c) {
                c.strati[i].spessore = documento::numeroDelTesto(riga.spessoreLetto);
            });
            scriviIntercapedine(f, [&](Intercapedine& c) { c.lastre[i] = riga.lastre; });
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
    scriviIntercapedine(f, [&p](Intercapedine& c) {
        c.profondita = documento::numeroDelTesto(p.profonditaIntercapedine.testo());
    });
    if (p.secondaDimensione)
        scriviIntercapedine(f, [&p](Intercapedine& c) {
            c.spessoreRiempimento = documento::numeroDelTesto(p.secondaDimensione->testo());
        });
}

void applicaSolaio(Form1& f, const Progetto& p) {
    auto& s = f.st.sets;
    applicaStrutturale(f, documento::kParete1, s.StratiParete1, p.parete1);
    applicaStrutturale(f, documento::kParete2, s.StratiParete2, p.parete2);
    const auto scrivi = [&f](const std::function<void(documento::GruppoStrati&)>& cambia) {
        scriviStrati(f, documento::kResilienti, cambia);
    };
    scrivi([&](documento::GruppoStrati& g) { g.righe = static_cast<int>(p.resilienti.size()); });
    for (std::size_t i = 0; i < std::min<std::size_t>(p.resilienti.size(), documento::GruppoStrati::kRighe);
         ++i) {
        const auto& riga = p.resilienti[i];
        StratoResiliente& r = s.StratiResilienti.row(static_cast<int>(i) + 1);
        // "Niente" marks a floor without a resilient layer.
        if (riga.r.NomeMateriale == u"Niente")
            scrivi([](documento::GruppoStrati& g) { g.righe = 0; });
        else
            scrivi([&](documento::GruppoStrati& g) { g.riga[i].materiale = riga.r.NomeMateriale; });
        r.NomeMateriale = riga.r.NomeMateriale;
        r.Descrizione = riga.r.Descrizione;
        scrivi([&](documento::GruppoStrati& g) {
            g.riga[i].spessore = documento::numeroDelTesto(riga.spessoreLetto);
        });
        r.Spessore = riga.r.Spessore;
        scrivi([&](documento::GruppoStrati& g) {
            g.riga[i].numero = documento::conteggioDelTesto(riga.lastre.testo());
        });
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
            st.InfoProgetto[0][i] = st.Messaggi(riga::kProgetto + static_cast<int>(i));
            st.InfoProgetto[1][i].clear();
            continue;
        }
        st.InfoProgetto[0][i] = p.InfoProgetto[0][i];
        st.InfoProgetto[1][i] = p.InfoProgetto[1][i];
    }
    f.documentoElemento.impostaTipo({p.TipoCalcoloElemento, p.SottotipoCalcolo, p.TipoStruttura});
    const auto t = tipoCalcolo(f.documentoElemento.tipo());
    if (t == kinds::TipoCalcolo::Calpestio) {
        f.pannelloRisultati().mostraAdattamentoC(QStringLiteral("Ci="));
    } else if (rules::isAirborneType(t)) {
        f.pannelloRisultati().mostraAdattamentoC(QStringLiteral("C="));
        f.pannelloRisultati().mostraAdattamentoCtr(QStringLiteral("Ctr="));
    }
    if (const auto r = progetto::restauroDelSottotipo(p.SottotipoCalcolo))
        eseguiMenuTipo(f, *r);

    switch (progetto::famiglia(progetto::chiaveSezione(p), p.SottotipoCalcolo)) {
    case Famiglia::Singola:
        f.documentoElemento.impostaLati(documento::numeroDelTesto(p.larghezza.testo()),
                                        documento::numeroDelTesto(p.altezza.testo()));
        applicaStrutturale(f, documento::kParete1, st.sets.StratiParete1, p.parete1);
        break;
    case Famiglia::Doppia:
        f.documentoElemento.impostaLati(documento::numeroDelTesto(p.larghezza.testo()),
                                        documento::numeroDelTesto(p.altezza.testo()));
        applicaParete(f, p);
        break;
    case Famiglia::Solaio:
        f.documentoElemento.impostaLati(documento::numeroDelTesto(p.larghezza.testo()),
                                        documento::numeroDelTesto(p.altezza.testo()));
        applicaSolaio(f, p);
        break;
    case Famiglia::SeaSingolo:
        azzeraSmorzanti(f, false);
        f.documentoElemento.impostaLati(documento::numeroDelTesto(p.larghezza.testo()),
                                        documento::numeroDelTesto(p.altezza.testo()));
        applicaFoglioSEA(f, 1, p.sea1, p.versione);
        break;
    case Famiglia::Sea:
        azzeraSmorzanti(f, true);
        f.documentoElemento.impostaLati(documento::numeroDelTesto(p.larghezza.testo()),
                                        documento::numeroDelTesto(p.altezza.testo()));
        applicaCollegamento(f, p.distanzaSupporti, p.desolidarizza);
        applicaFoglioSEA(f, 1, p.sea1, p.versione);
        f.pannelloIntercapedineSEA().scegliTipo(p.tipoIntercapedine);
        applicaIntercapedineSEA(f, p.intercSEA);
        applicaFoglioSEA(f, 2, p.sea2, p.versione);
        if (p.spessoreIntercSEA)
            scriviIntercapedineSEA(f, [&](documento::IntercapedineSEA& v) {
                v.profondita = documento::numeroDelTesto(p.spessoreIntercSEA->testo());
            });
        break;
    case Famiglia::Rivestimento:
        azzeraSmorzanti(f, true);
        applicaCollegamento(f, p.distanzaSupporti, std::nullopt);
        if (p.tipoAppendino)
            f.pannelloGeometria().scegliAppendino(*p.tipoAppendino);
        applicaBase(f, p.base, false);
        f.pannelloIntercapedineSEA().scegliTipo(p.tipoIntercapedine);
        applicaIntercapedineSEA(f, p.intercSEA);
        applicaFoglioSEA(f, 2, p.sea2, p.versione);
        if (p.spessoreIntercSEA)
            scriviIntercapedineSEA(f, [&](documento::IntercapedineSEA& v) {
                v.profondita = documento::numeroDelTesto(p.spessoreIntercSEA->testo());
            });
        break;
    case Famiglia::Composta:
        applicaComposta(f, p);
        break;
    case Famiglia::Nessuna:
        // A project saved before its element was chosen: nothing of the
        // previous element stays on the page.
        f.documentoElemento.impostaLati(std::nullopt, std::nullopt);
        applicaStrutturale(f, documento::kParete1, st.sets.StratiParete1, {});
        applicaStrutturale(f, documento::kParete2, st.sets.StratiParete2, {});
        break;
    }
}

} // namespace vorn::window
