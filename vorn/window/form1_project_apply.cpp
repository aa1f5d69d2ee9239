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

void applicaBloccoSEA(ui::LegacyCombo* nome, QLineEdit* spessore, StratoSEA& r,
                      const progetto::BloccoSEA& b) {
    nome->setText(b.r.NomeMateriale);
    spessore->setText(b.spessoreLetto);
    copiaSEA(r, b.r);
}

void applicaFoglioSEA(Form1& f, SeaLeafPanel& g, const std::vector<progetto::RigaSEA>& righe, int versione) {
    // The rows read are those the combo shows once it has taken the file's count.
    g.ComboMatSEA->setText(QString::number(righe.size()));
    auto& strati = stratiSEA(f.st.sets, g);
    auto& smorz = stratiSmorzantiSEA(f.st.sets, g);
    for (std::size_t k = 0; k < righe.size(); ++k) {
        const auto& riga = righe[k];
        applicaBloccoSEA(g.ComboMatNormaleSEA[k], g.TextSpessoreMatSEA[k],
                         strati.row(static_cast<int>(k) + 1), riga.strato);
        for (std::size_t side = 0; side < 2; ++side) {
            const auto& lato = riga.lati[side];
            if (!lato)
                continue;
            // Older files keep one damping layer per row, on check box k.
            const std::size_t d = versione > 4 ? 2 * k + side : k;
            g.ChecklMatSmorzanteSEA[d]->setCheckState(Qt::Checked);
            applicaBloccoSEA(g.ComboMatSmorzanteSEA[d], g.TextSpessoreMatSmorzanteSEA[d],
                             smorz.row(static_cast<int>(d) + 1), *lato);
        }
    }
}

void azzeraSmorzanti(Form1& f, bool entrambi) {
    for (std::size_t d = 0; d < 6; ++d) {
        f.pareteSEA1.ChecklMatSmorzanteSEA[d]->setCheckState(Qt::Unchecked);
        if (entrambi)
            f.pareteSEA2.ChecklMatSmorzanteSEA[d]->setCheckState(Qt::Unchecked);
    }
}

void applicaIntercapedineSEA(Form1& f, const progetto::IntercapedineSEA& c) {
    auto& s = f.st.sets;
    const DbTable* a2 = materiali::tabellaCatalogo(f, materiali::Famiglia::Fibrosa);
    for (std::size_t i = 0; i < 3; ++i) {
        if (const auto& fibra = c.fibra[i]) {
            StratoFibrosoSEA& r = s.StratiFibraIntercSEA.row(static_cast<int>(i) + 1);
            f.cavitaSEA.ComboMatFibraIntercSEA[i]->setText(fibra->r.NomeMateriale);
            // The file has no flow resistivity and absorption: they come from the
            // material of that name, not from whatever the row held before.
            const DbRecord* rec = a2 ? a2->seek(col::Materiale, fibra->r.NomeMateriale) : nullptr;
            r = rec ? toStratoFibrosoSEA(*rec) : StratoFibrosoSEA{};
            if (!rec)
                r.Assorbimento.fill(-1);
            f.cavitaSEA.TextSpessoreMatFibraIntercSEA[i]->setText(fibra->spessoreLetto);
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
        applicaBloccoSEA(f.cavitaSEA.ComboMatMassaIntercSEA[i], f.cavitaSEA.TextSpessoreMatMassaIntercSEA[i],
                         s.StratiMassaIntercSEA.row(static_cast<int>(i) + 1), massa->massa);
        f.cavitaSEA.ChecklMatSmorzanteIntercSEA[i]->setCheckState(massa->smorzante ? Qt::Checked
                                                                                   : Qt::Unchecked);
        if (massa->smorzante)
            applicaBloccoSEA(f.cavitaSEA.ComboMatSmorzIntercSEA[i],
                             f.cavitaSEA.TextSpessoreMatSmorzIntercSEA[i],
                             s.StratiSmorzantiIntercSEA.row(static_cast<int>(i) + 1), *massa->smorzante);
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

// A component the file does not hold must not keep the previous project's values.
void svuotaComponente(Form1& f, int k) {
    f.documentoElemento.imposta(k, ElementoScelto{});
    f.st.MassaComponenti[static_cast<std::size_t>(k)] = 0;
    statoComponente(f, k);
    f.pannelloComponenti().impostaClasseTenutaAria(k, 0);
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
        f.pannelloComponenti().impostaClasseTenutaAria(static_cast<int>(i) + 1, p.tenuta[i]);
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
        f.Text1->setText(p.larghezza.testo());
        f.Text2->setText(p.altezza.testo());
        applicaStrutturale(f, documento::kParete1, st.sets.StratiParete1, p.parete1);
        break;
    case Famiglia::Doppia:
        f.Text1->setText(p.larghezza.testo());
        f.Text2->setText(p.altezza.testo());
        applicaParete(f, p);
        break;
    case Famiglia::Solaio:
        f.Text1->setText(p.larghezza.testo());
        f.Text2->setText(p.altezza.testo());
        applicaSolaio(f, p);
        break;
    case Famiglia::SeaSingolo:
        azzeraSmorzanti(f, false);
        f.Text1->setText(p.larghezza.testo());
        f.Text2->setText(p.altezza.testo());
        applicaFoglioSEA(f, f.pareteSEA1, p.sea1, p.versione);
        break;
    case Famiglia::Sea:
        azzeraSmorzanti(f, true);
        f.Text1->setText(p.larghezza.testo());
        f.Text2->setText(p.altezza.testo());
        if (p.distanzaSupporti)
            f.Text8->setText(p.distanzaSupporti->testo());
        if (p.desolidarizza)
            f.CheckDesolidarizza->setCheckState(*p.desolidarizza ? Qt::Checked : Qt::Unchecked);
        applicaFoglioSEA(f, f.pareteSEA1, p.sea1, p.versione);
        f.cavitaSEA.ComboTipoIntercSEA->setListIndex(p.tipoIntercapedine);
        applicaIntercapedineSEA(f, p.intercSEA);
        applicaFoglioSEA(f, f.pareteSEA2, p.sea2, p.versione);
        if (p.spessoreIntercSEA)
            f.cavitaSEA.TextSpessoreIntercSEA->setText(p.spessoreIntercSEA->testo());
        break;
    case Famiglia::Rivestimento:
        azzeraSmorzanti(f, true);
        if (p.distanzaSupporti)
            f.Text8->setText(p.distanzaSupporti->testo());
        if (p.tipoAppendino)
            f.ComboTipoAppendino->setListIndex(*p.tipoAppendino);
        applicaBase(f, p.base, false);
        f.cavitaSEA.ComboTipoIntercSEA->setListIndex(p.tipoIntercapedine);
        applicaIntercapedineSEA(f, p.intercSEA);
        applicaFoglioSEA(f, f.pareteSEA2, p.sea2, p.versione);
        if (p.spessoreIntercSEA)
            f.cavitaSEA.TextSpessoreIntercSEA->setText(p.spessoreIntercSEA->testo());
        break;
    case Famiglia::Composta:
        applicaComposta(f, p);
        break;
    case Famiglia::Nessuna:
        // A project saved before its element was chosen: nothing of the
        // previous element stays on the page.
        f.Text1->clear();
        f.Text2->clear();
        applicaStrutturale(f, documento::kParete1, st.sets.StratiParete1, {});
        applicaStrutturale(f, documento::kParete2, st.sets.StratiParete2, {});
        break;
    }
}

} // namespace vorn::window
