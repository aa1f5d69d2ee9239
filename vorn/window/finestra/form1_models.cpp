// Form1: the model procedures. Each gathers its inputs from the window into a
// plain struct, checks them, calls the pure model and publishes the result.

#include "righe/vorn.h"
#include "vorn/rules/layer_rules.h"
#include "vorn/rules/relation_checks.h"
#include "vorn/window/comuni/errore_calcolo.h"
#include "vorn/window/comuni/righe_finestre.h"
#include "vorn/window/finestra/form1.h"

#include "vorn/models/composite_wall.h"
#include "vorn/models/double_wall.h"
#include "vorn/models/floating_floor.h"
#include "vorn/models/impact_floor.h"
#include "vorn/models/light_double_wall.h"
#include "vorn/models/sea_double_wall.h"
#include "vorn/models/sea_lining_ceiling.h"
#include "vorn/models/sea_single_wall.h"
#include "vorn/models/single_wall.h"

#include "platform/runtime/numbers.h"
#include "platform/runtime/rounding.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

#include <algorithm>
#include <cmath>

namespace vorn::window {

namespace {

// The model's default depth, 10 mm, written as the user would: the page shows it.
void profonditaPredefinita(DocumentoElemento& d) {
    // The cavity is copied, changed and handed back whole through imposta, so its other fields
    // keep their values.
    documento::Intercapedine c = d.intercapedini().intercapedine();
    c.profondita = 10;
    d.intercapedini().imposta(std::move(c));
}

// The SEA depth the model settled on (mm) becomes the document's: the page shows
// it in the window's language, and a box holding it already is left alone.
void profonditaSEAScelta(DocumentoElemento& d, double profondita) {
    documento::IntercapedineSEA c = d.intercapedini().intercapedineSEA();
    c.profondita = profondita;
    d.intercapedini().imposta(std::move(c));
}

// Gives the size of a number without its sign, or nothing when it is missing, NaN or infinite:
// -12.5 becomes 12.5. Later tests for "greater than 0" therefore turn away zero and missing
// values, not a typed minus sign.
std::optional<double> numero(const documento::Numero& n) {
    if (!n || !std::isfinite(*n))
        return std::nullopt;
    return std::abs(*n);
}
// A missing count becomes the fallback, 1 unless the caller says otherwise; a count that is
// present passes unchanged, even 0 or less.
int intero(std::optional<int> n, int fallback = 1) {
    return n.value_or(fallback);
}
int intero(const documento::Conteggio& n, int fallback = 1) {
    return intero(n.intero(), fallback);
}
// Unlike numero, this keeps the sign: -12.5 stays -12.5, narrowed to float for the relation check.
std::optional<float> singola(const documento::Numero& n) {
    if (!n || !std::isfinite(*n))
        return std::nullopt;
    return static_cast<float>(*n);
}

// The values are matched by position, so their order here must follow the field order of the
// model's struct; a swap between two numbers would still compile.
models::StratoMateriale materiale(const StratoMateriale& s) {
    return {s.Spessore, s.Densita, s.ModuloYoung, s.FattorePerdita, s.Poisson};
}

models::StratoSEA sea(const StratoSEA& s) {
    return {s.Spessore, s.Densita, s.ModuloYoung, s.FattorePerdita, s.Poisson};
}

// Rows that count: those laid out on their page, whatever tab is in front.
std::vector<models::RigaStrato> righe(const documento::GruppoStrati& g,
                                      const LayerSet<StratoMateriale, 10>& set) {
    // The clamp matters for a negative inUso: cast directly to an unsigned size it would ask for a
    // huge reserve. The loop then does not run and the result is empty.
    std::vector<models::RigaStrato> out;
    out.reserve(static_cast<std::size_t>(std::max(g.inUso, 0)));
    // The group counts from 0 and the record set from 1, so entry 0 goes with row 1. A row without
    // a count is taken once.
    for (int i = 0; i < g.inUso; ++i)
        out.push_back({materiale(set.row(i + 1)), g[i].numero.value_or(1)});
    return out;
}

// A layer without thickness or density cannot be computed.
bool righeValide(const std::vector<models::RigaStrato>& r) {
    // No rows at all is also a refusal: an element needs at least one layer.
    if (r.empty())
        return false;
    // The tests are written as "not greater than 0" so that NaN fails as well; "less than or equal
    // to 0" would let it through.
    for (const auto& x : r)
        if (!(x.materiale.Spessore > 0) || !(x.materiale.Densita > 0) || x.conteggio < 1)
            return false;
    return true;
}

// What each model family computes of the element values.
ValoriElemento valori(const models::RisultatoElemento& e) {
    // Filled by position: the order must stay that of the fields of ValoriElemento.
    return {e.FrequenzaCritica,     e.FattorePerditaInterno, e.MassaSuperficialeElemento,
            e.RigidezzaFlessionale, e.AreaElemento,          e.MassaLastra1,
            e.MassaLastra2,         e.SpettroCalcolato};
}

// The SEA result gives only these values; the bending stiffness and the two sheet masses keep what
// a new ValoriElemento holds.
ValoriElemento valori(const models::RisultatoPareteSEA& r) {
    ValoriElemento v;
    v.FrequenzaCritica = r.FrequenzaCritica;
    v.FattorePerditaInterno = r.FattorePerditaInterno;
    v.MassaSuperficialeElemento = r.MassaSuperficialeElemento;
    v.AreaElemento = r.AreaElemento;
    v.SpettroCalcolato = r.SpettroRisultato; // the band array rated in its place
    return v;
}

// For impact sound the surface mass recorded is the radiating mass of the result.
ValoriElemento valori(const models::CalpestioRisultato& r) {
    ValoriElemento v;
    v.FrequenzaCritica = r.FrequenzaCritica;
    v.FattorePerditaInterno = r.FattorePerditaInterno;
    v.MassaSuperficialeElemento = r.MassaRadiante;
    v.AreaElemento = r.AreaElemento;
    v.SpettroCalcolato = r.SpettroCalcolato;
    return v;
}

} // namespace

// Collects the resilient layers in use with the same shift from index 0 to row 1 as righe. Nothing
// is checked here: with no layer in use the models receive an empty list.
std::vector<models::StratoResiliente> resilientiInUso(const Form1& f) {
    std::vector<models::StratoResiliente> out;
    const documento::GruppoStrati& g = f.documentoElemento.strati(documento::kResilienti);
    for (int i = 0; i < g.inUso; ++i) {
        const auto& r = f.st.sets.StratiResilienti.row(i + 1);
        out.push_back({r.Spessore, r.Densita, r.RigidezzaDinamica, g[i].numero.value_or(1)});
    }
    return out;
}

// A typed SEA cavity depth thinner than the layers it holds is refused by name,
// never raised to them; true when refused.
bool cavitaSEACorta(Form1& f) {
    // The depth and its layers as the document holds them; the box only to name it and take the focus.
    const auto depth = f.intercapedini().intercapedineSEA().profondita;
    const auto strati = f.pannelloIntercapedineSEA().spessoreStrati();
    // Without a typed depth or a known layer thickness there is nothing to compare. Equal is
    // allowed: with layers of 50 a depth of 50 passes and 49 goes on to the refusal.
    if (!strati || !depth || *depth >= *strati)
        return false;
    QLineEdit* box = f.pannelloIntercapedineSEA().casellaProfondita();
    const auto range = ui::boxRange(box);
    if (!range)
        return false;
    ui::msgBox(ui::refusalText(box->accessibleName(), box->text(), *range,
                               f.st.Messaggi(riga::kIntercapedineSottile).arg(ui::numberText(*strati))),
               ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, &f);
    // The focus moves after the message is closed, so the user lands in the box to correct.
    box->setFocus();
    f.Nuovo_modifica(1);
    return true;
}

// Builds one SEA leaf from the document's choices and the record sets. Number 1 takes the first
// wall's sets and any other number the second's; the lining calculation uses number 2 for its own
// leaf.
models::FogliaSEA fogliaSEA(const Form1& f, int numero) {
    const documento::PareteSEA& parete = f.intercapedini().pareteSEA(numero);
    const auto& strati = numero == 1 ? f.st.sets.StratiSEA1 : f.st.sets.StratiSEA2;
    const auto& smorzanti = numero == 1 ? f.st.sets.StratiSmorzantiSEA1 : f.st.sets.StratiSmorzantiSEA2;
    models::FogliaSEA out;
    // A missing count becomes 1, and others are held between 1 and 3: 0 gives 1 and 5 gives 3. All
    // three rows are copied below in any case; righe travels with them as the count.
    out.righe = std::clamp(intero(parete.righe), 1, 3);
    for (int i = 0; i < 3; ++i)
        out.strati[static_cast<std::size_t>(i)] = sea(strati.row(i + 1));
    // The six damping layers are copied whether chosen or not. The flag beside each is true only
    // when the layer is both in use and present.
    for (int d = 0; d < 6; ++d) {
        const auto u = static_cast<std::size_t>(d);
        out.smorzanti[u] = sea(smorzanti.row(d + 1));
        out.smorzanteAttivo[u] = parete.smorzanti[u].inUso && parete.smorzanti[u].presente;
    }
    return out;
}

// The SEA cavity's depth as typed; none when the box is empty.
std::optional<double> profonditaSEA(const Form1& f) {
    return numero(f.intercapedini().intercapedineSEA().profondita);
}

// Gathers the SEA cavity: two masses, two damping layers and three fibre layers. Unused slots are
// copied too, with a flag beside each, so positions in the model's arrays match those of the
// document.
models::IntercapedineSEA intercapedineSEA(const Form1& f) {
    models::IntercapedineSEA c;
    const auto& s = f.st.sets;
    const documento::IntercapedineSEA& doc = f.intercapedini().intercapedineSEA();
    // An empty box takes the record's thickness; text that is no number none (NaN): the model refuses it.
    auto spessore = [](const documento::Numero& n) -> std::optional<double> {
        return n.nonNumero() ? std::optional<double>(std::nan("")) : std::optional<double>(n);
    };
    for (int k = 0; k < 2; ++k) {
        const auto u = static_cast<std::size_t>(k);
        c.massaVisibile[u] = doc.masse[u].inUso;
        c.StratiMassaIntercSEA[u] = sea(s.StratiMassaIntercSEA.row(k + 1));
        // The typed thickness travels beside the record and does not overwrite it, so the model
        // still sees which of the two it was given.
        c.spessoreMassa[u] = spessore(doc.masse[u].spessore);
        // A damping layer in the cavity follows its presente flag alone, whereas fogliaSEA also
        // asks that the layer be in use.
        c.smorzanteAttivo[u] = doc.smorzanti[u].presente;
        c.StratiSmorzantiIntercSEA[u] = sea(s.StratiSmorzantiIntercSEA.row(k + 1));
        c.spessoreSmorzante[u] = spessore(doc.smorzanti[u].spessore);
    }
    for (int j = 0; j < 3; ++j) {
        const auto u = static_cast<std::size_t>(j);
        c.fibraVisibile[u] = doc.fibre[u].inUso;
        const auto& r = s.StratiFibraIntercSEA.row(j + 1);
        c.StratiFibraIntercSEA[u].Spessore = r.Spessore;
        c.StratiFibraIntercSEA[u].Densita = r.Densita;
        // The absorption values are copied one by one, and both arrays must hold at least 19.
        for (std::size_t b = 0; b < 19; ++b)
            c.StratiFibraIntercSEA[u].Assorbimento[b] = r.Assorbimento[b];
        c.spessoreFibra[u] = spessore(doc.fibre[u].spessore);
        c.nomeFibra[u] = doc.fibre[u].materiale.toStdString();
    }
    return c;
}

// ---- the wall range check, wrapped for the models ----

namespace {
// Joins a model to the window's relation check. The model receives only a yes or no, so an error
// of the check is kept in errore, and callers must test that as well as the model's own result.
// The function returned by funzione captures this object, which must therefore outlive the model's
// run. The callers fill the members by position, so their order counts.
struct VerificaFinestra {
    Form1& f;
    std::optional<models::ErroreModello> errore;
    models::VerificaRelazione funzione() {
        return [this](models::CalcoloInCorso& c) {
            verifiche::DatiVerificaPareti d;
            d.SottotipoCalcolo = f.documentoElemento.tipo().sottotipo;
            // singola keeps a missing total as missing, so the check can tell it from a thickness
            // of 0.
            d.Text3 = singola(f.documentoElemento.totali().spessore);
            const documento::Intercapedine& cavita = f.intercapedini().intercapedine();
            d.Text9 = singola(cavita.profondita);
            // A fill that is not shown as chosen is no fill: e = 0.
            d.Text31 =
                cavita.riempimento == documento::Intercapedine::Fibroso && cavita.spessoreRiempimentoInUso
                    ? singola(cavita.spessoreRiempimento)
                    : std::optional<float>(0.0f);
            d.opzioneIntercapedine = cavita.riempimento;
            const auto esito = verifiche::VerificaRelazionePareti(c, d, [this](int n) { return chiedi(n); });
            // False stops here for an error just as it does for a result the user refuses; errore
            // is what lets the caller tell the two apart.
            if (!esito) {
                errore = esito.error();
                return false;
            }
            // These two values go straight into the document while the model is still running,
            // because the check's outcome is visible only inside this callback.
            StatoRisultati& ris = f.documentoElemento.risultati();
            ris.RwEmpirico = esito->RwEmpirico;
            ris.RisultatoAccettato = esito->RisultatoAccettato;
            return esito->RisultatoAccettato;
        };
    }
    // Puts a question, given by its number, to the user and returns the answer; each caller binds
    // it to chiediRelazione of the form.
    std::function<bool(int)> chiedi;
};
} // namespace

// ---- the models ----

void Form1::CalcolaPareteSingola() {
    // A missing width or height becomes 0 and is caught by the test for positive sizes below.
    const auto g = models::Geometria{numero(documentoElemento.misure().larghezza).value_or(0),
                                     numero(documentoElemento.misure().altezza).value_or(0)};
    models::DatiPareteSingola dati{
        righe(documentoElemento.strati(documento::kParete1), st.sets.StratiParete1), g};
    if (!(g.Lx > 0) || !(g.Ly > 0) || !righeValide(dati.StratiParete1)) {
        erroreCalcolo();
        return;
    }
    VerificaFinestra v{*this, {}, [this](int n) { return chiediRelazione(n); }};
    const auto r = models::CalcolaPareteSingola(dati, v.funzione());
    // Either failure ends the run before anything is registered: the model gave no result, or the
    // check inside it reported an error.
    if (!r || v.errore) {
        erroreCalcolo();
        return;
    }
    // The element values are recorded before the acceptance test, so they are stored even when the
    // user turns the result down; only the rating is held back.
    registraElemento(documentoElemento.risultati(), valori(*r));
    if (!r->RisultatoAccettato) {
        Nuovo_modifica(1);
        return;
    }
    pubblicaAereo(*r);
}

// Follows the path of the single wall with a second layer group and the resilient layers. Both
// layer groups must be valid; the resilient layers go to the model without a test here.
void Form1::CalcolaSolaioGalleggiante() {
    const auto g = models::Geometria{numero(documentoElemento.misure().larghezza).value_or(0),
                                     numero(documentoElemento.misure().altezza).value_or(0)};
    models::DatiSolaioGalleggiante dati{
        righe(documentoElemento.strati(documento::kParete1), st.sets.StratiParete1),
        righe(documentoElemento.strati(documento::kParete2), st.sets.StratiParete2), resilientiInUso(*this),
        g};
    if (!(g.Lx > 0) || !(g.Ly > 0) || !righeValide(dati.StratiParete1) || !righeValide(dati.StratiParete2)) {
        erroreCalcolo();
        return;
    }
    VerificaFinestra v{*this, {}, [this](int n) { return chiediRelazione(n); }};
    const auto r = models::CalcolaSolaioGalleggiante(dati, v.funzione());
    if (!r || v.errore) {
        erroreCalcolo();
        return;
    }
    registraElemento(documentoElemento.risultati(), valori(*r));
    if (!r->RisultatoAccettato) {
        Nuovo_modifica(1);
        return;
    }
    pubblicaAereo(*r);
    StatoRisultati& ris = documentoElemento.risultati();
    // The improvement index is set after pubblicaAereo, so the labels are written once more to
    // show it. An index the model did not give is stored as 0.
    ris.IndiceDeltaRw = r->IndiceDeltaRw.value_or(0);
    mostraEtichetteRisultato();
}

void Form1::CalcolaPareteDoppia() {
    // The depth is settled before anything reads it (the relation check reads it
    // too). An empty box is the default, 10 mm or the fill's thickness where more,
    // written into the box; a typed depth thinner than its fill is refused by name,
    // never raised to it.
    if (const auto rifiuto = intercapedine_->assestaProfondita(st.Messaggi(riga::kIntercapedineSottile))) {
        ui::msgBox(*rifiuto, ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        intercapedine_->fuocoSullaProfondita();
        Nuovo_modifica(1);
        // Leaving here means the model never sees a depth that was refused.
        return;
    }
    const documento::Intercapedine& cavita = intercapedini().intercapedine();
    models::PareteDoppiaInput in;
    in.geometria = {numero(documentoElemento.misure().larghezza).value_or(0),
                    numero(documentoElemento.misure().altezza).value_or(0)};
    in.ProfonditaIntercapedine = numero(cavita.profondita);
    // Whatever is neither fibrous nor generic counts as an empty cavity.
    in.riempimento = cavita.riempimento == documento::Intercapedine::Fibroso
                         ? models::RiempimentoIntercapedine::Fibroso
                     : cavita.riempimento == documento::Intercapedine::Generico
                         ? models::RiempimentoIntercapedine::Generico
                         : models::RiempimentoIntercapedine::Vuoto;
    in.Parete1 = righe(documentoElemento.strati(documento::kParete1), st.sets.StratiParete1);
    in.Parete2 = righe(documentoElemento.strati(documento::kParete2), st.sets.StratiParete2);
    // Layers not in use are skipped, so the list is packed: with only slots 0 and 3 in use it has
    // two entries, taken from rows 1 and 4. A layer without a sheet count is taken once.
    for (int i = 0; i < 7; ++i) {
        const auto u = static_cast<std::size_t>(i);
        if (!cavita.strati[u].inUso)
            continue;
        const auto& s = st.sets.StratiIntercapedine.row(i + 1);
        in.StratiIntercapedine.push_back({s.Spessore, s.Fonoassorbente, s.ResistivitaFlusso, s.Densita,
                                          s.ModuloYoung, s.Poisson, s.FattorePerdita,
                                          intero(cavita.lastre[u])});
    }
    // The 0 for a missing total does not reach the model: the last condition of the test below
    // refuses a total that is missing.
    in.SpessoreTotale = numero(documentoElemento.totali().spessore).value_or(0);
    const auto depth = numero(cavita.profondita);
    // An empty depth passes, because the model has a default for it. Text that is no number and a
    // typed 0 fail, while -50 counts as 50, since numero drops the sign.
    const bool depthOk = cavita.profondita.vuoto() || (depth && *depth > 0);
    if (!(in.geometria.Lx > 0) || !(in.geometria.Ly > 0) || !righeValide(in.Parete1) ||
        !righeValide(in.Parete2) || !depthOk || !numero(documentoElemento.totali().spessore)) {
        erroreCalcolo();
        return;
    }
    VerificaFinestra v{*this, {}, [this](int n) { return chiediRelazione(n); }};
    const auto r = models::CalcolaPareteDoppia(in, v.funzione());
    if (!r || v.errore) {
        erroreCalcolo();
        return;
    }
    // The model reports when it used its own default depth. Writing it back keeps the document in
    // step with the number the result came from.
    if (r->ProfonditaPredefinita)
        profonditaPredefinita(documentoElemento);
    registraElemento(documentoElemento.risultati(), valori(r->elemento));
    if (!r->elemento.RisultatoAccettato) {
        Nuovo_modifica(1);
        return;
    }
    pubblicaAereo(r->elemento);
}

// This model takes no relation check, so there is no question to the user and no refused result:
// whatever it returns without an error is recorded and published.
void Form1::CalcolaPareteLeggeraDoppia() {
    models::PareteLeggeraDoppiaInput in;
    in.Larghezza = numero(documentoElemento.misure().larghezza).value_or(0);
    in.Altezza = numero(documentoElemento.misure().altezza).value_or(0);
    in.DistanzaSupporti = numero(documentoElemento.misure().distanzaSupporti);
    const documento::Intercapedine& cavita = intercapedini().intercapedine();
    in.ProfonditaIntercapedine = numero(cavita.profondita);
    in.Parete1 = righe(documentoElemento.strati(documento::kParete1), st.sets.StratiParete1);
    in.Parete2 = righe(documentoElemento.strati(documento::kParete2), st.sets.StratiParete2);
    in.IntercapedineVuota = cavita.riempimento == documento::Intercapedine::Vuota;
    // The connection is derived from the subtype's text and may be missing for a subtype the
    // function does not recognise. It is read only after the test below.
    const auto c = models::CollegamentoDaSottotipo(documentoElemento.tipo().sottotipo.toStdString());
    // A missing total goes to the model as 0; here it is not a reason to refuse the run, unlike in
    // CalcolaPareteDoppia.
    in.SpessoreTotale = numero(documentoElemento.totali().spessore).value_or(0);
    if (!c || !(in.Larghezza > 0) || !(in.Altezza > 0) || !righeValide(in.Parete1) ||
        !righeValide(in.Parete2) ||
        (!cavita.profondita.vuoto() && !(numero(cavita.profondita).value_or(0) > 0))) {
        erroreCalcolo();
        return;
    }
    in.Collegamento = *c;
    const auto r = models::CalcolaPareteLeggeraDoppia(in);
    if (!r) {
        erroreCalcolo();
        return;
    }
    // When the model fell back on its own support distance, the document receives 10, so the user
    // sees the input behind the result.
    if (r->DistanzaSupportiPredefinita)
        documentoElemento.impostaDistanzaSupporti(10.0);
    if (r->ProfonditaPredefinita)
        profonditaPredefinita(documentoElemento);
    registraElemento(documentoElemento.risultati(), valori(r->elemento));
    pubblicaAereo(r->elemento);
}

namespace {
// Dresses a SEA result as an element result so that pubblicaAereo can serve both families. It is
// marked as accepted because no relation question is asked for SEA walls, and the one spectrum
// fills both the calculated and the final place. Mass, area and the like are left out: the callers
// record them through valori.
models::RisultatoElemento comeElemento(const models::RisultatoPareteSEA& r) {
    models::RisultatoElemento e;
    e.RisultatoAccettato = true;
    e.SpettroRisultato = r.SpettroRisultato;
    e.SpettroCalcolato = r.SpettroRisultato;
    e.valutazione = r.valutazione;
    e.IndiceRw = r.IndiceRw;
    e.AdattamentoC = r.AdattamentoC;
    e.AdattamentoCtr = r.AdattamentoCtr;
    return e;
}
} // namespace

// The sizes are not tested here: a missing one goes in as 0, and any error the model returns is
// shown with its own text.
void Form1::CalcolaPareteSEASingola() {
    models::IngressoPareteSEASingola in;
    in.Lx = numero(documentoElemento.misure().larghezza).value_or(0);
    in.Ly = numero(documentoElemento.misure().altezza).value_or(0);
    in.foglia = fogliaSEA(*this, 1);
    const auto r = models::CalcolaPareteSEASingola(in);
    if (!r) {
        MostraErrore(r.error(), st.Messaggi, this);
        return;
    }
    registraElemento(documentoElemento.risultati(), valori(*r));
    pubblicaAereo(comeElemento(*r));
}

void Form1::CalcolaPareteSEA() {
    // The depth is checked before any input is gathered; cavitaSEACorta has already told the user,
    // so nothing more is shown.
    if (cavitaSEACorta(*this))
        return;
    models::IngressoPareteDoppiaSEA in;
    in.SottotipoCalcolo = documentoElemento.tipo().sottotipo.toStdString();
    in.Lx = numero(documentoElemento.misure().larghezza).value_or(0);
    in.Ly = numero(documentoElemento.misure().altezza).value_or(0);
    in.foglia1 = fogliaSEA(*this, 1);
    in.foglia2 = fogliaSEA(*this, 2);
    in.intercapedine = intercapedineSEA(*this);
    in.SpessoreIntercSEA = profonditaSEA(*this);
    in.CheckDesolidarizza = documentoElemento.misure().desolidarizza;
    // The connection factor is read from the document's distanzaSupporti field; when that is empty
    // the model receives no value instead of 0.
    in.FattoreConnessione = numero(documentoElemento.misure().distanzaSupporti);
    const auto r = models::CalcolaPareteSEA(in);
    // A failed run can also have settled a depth, so it is taken from the result or from the
    // error, whichever there is.
    const auto depth = r ? r->SpessoreIntercSEA : r.error().SpessoreIntercSEA;
    // Written before calcolo_spessore, so the totals are recomputed with the settled depth already
    // in the document.
    if (depth)
        profonditaSEAScelta(documentoElemento, *depth);
    // Past the depth steps every run recomputes the totals, which clears the
    // earlier result, closes the result table and marks the project modified.
    if (r || r.error().risultatiAzzerati)
        calcolo_spessore();
    if (!r) {
        MostraErrore(r.error(), st.Messaggi, this);
        return;
    }
    // This must come after calcolo_spessore, which clears the earlier result and would otherwise
    // wipe the new one.
    registraElemento(documentoElemento.risultati(), valori(*r));
    pubblicaAereo(comeElemento(*r));
}

// The impact calculation fills the result fields itself instead of using pubblicaAereo, because
// its rating is an impact level with its own adaptation term.
void Form1::CalcolaCalpestio() {
    models::CalpestioInput in;
    in.geometria = {numero(documentoElemento.misure().larghezza).value_or(0),
                    numero(documentoElemento.misure().altezza).value_or(0)};
    in.SolaioBase = righe(documentoElemento.strati(documento::kParete1), st.sets.StratiParete1);
    in.Massetto = righe(documentoElemento.strati(documento::kParete2), st.sets.StratiParete2);
    in.StratiResilienti = resilientiInUso(*this);
    in.SottotipoCalcolo = documentoElemento.tipo().sottotipo.toStdString();
    // Only the base floor must have valid layers; the screed and the resilient layers may be empty
    // and are passed on as they are.
    if (!(in.geometria.Lx > 0) || !(in.geometria.Ly > 0) || !righeValide(in.SolaioBase)) {
        erroreCalcolo();
        return;
    }
    const std::string sottotipo = in.SottotipoCalcolo;
    // The floor relation check works on the model's running state directly, so VerificaFinestra is
    // not used and there is no separate error to test afterwards. The lambda holds its own copy of
    // the subtype.
    const auto r = models::CalcolaCalpestio(in, [this, sottotipo](models::CalpestioInCorso& c) {
        return models::VerificaRelazioneSolai(c, sottotipo, [this](int n) { return chiediRelazione(n); });
    });
    if (!r) {
        erroreCalcolo();
        return;
    }
    auto& ris = documentoElemento.risultati();
    registraElemento(ris, valori(*r));
    // The reduction spectrum and its index are stored before the acceptance test, so they stay in
    // the document even when the user refuses the result.
    ris.SpettroDeltaL = r->SpettroDeltaL;
    ris.IndiceDeltaLw = r->IndiceDeltaLw;
    if (!r->RisultatoAccettato) {
        Nuovo_modifica(1);
        return;
    }
    ris.IndiceRw = r->IndiceRw;
    ris.IndiceDeltaRw = r->IndiceDeltaRw;
    ris.SpettroRisultato = r->SpettroRisultato;
    ris.CurvaRiferimento = r->valutazione.CurvaRiferimento;
    ris.TraslazioneRiferimento = r->valutazione.TraslazioneRiferimento;
    ris.SommaScostamenti = r->valutazione.SommaScostamenti;
    ris.IndiceLnw = r->IndiceLnw;
    ris.AdattamentoCi = r->AdattamentoCi;
    // The labels, commands and chart come after all the fields above, since they show what the
    // document then holds.
    mostraEtichetteRisultato();
    abilitaComandiRisultato(true);
    risultati_->disegnaRisultato();
}

// In bands every element of the wall needs its values from 100 to 3150 Hz: the first that
// lacks one is named by its tab and its record, with the band (a record of single numbers
// only, as the published insulating glass, has none).
bool Form1::rifiutaBandeMancanti(int componenti) {
    // Keeps the boxes that are not of the Numero kind, in their given order. That order carries
    // meaning: entry 0 must belong to the opaque part and entry k to component k.
    std::vector<const QLineEdit*> aree;
    for (const auto& c : pannelloComponenti_->caselleRegolate())
        if (c.tipo != PannelloComponenti::CasellaRegolata::Tipo::Numero)
            aree.push_back(c.casella);
    // Slot 0 is the opaque part, hence "up to and including": two components mean slots 0, 1 and
    // 2. The second bound keeps the index inside aree.
    for (int slot = 0; slot <= componenti && slot < static_cast<int>(aree.size()); ++slot) {
        const ElementoScelto& e =
            slot == 0 ? documentoElemento.parteOpaca() : documentoElemento.componente(slot);
        for (int i = acoustics::Hz100; i <= acoustics::Hz3150; ++i) {
            const documento::Numero& v = e.bande[static_cast<std::size_t>(i)];
            // A stored 0 counts as missing just as an empty band does.
            if (v && *v != 0)
                continue;
            const QString area = aree[static_cast<std::size_t>(slot)]->accessibleName();
            // Cuts the accessible name at its last comma: "A, B, C" gives "A, B". Without a comma
            // the position is -1, for which left returns the whole name.
            const QString scheda = area.left(area.lastIndexOf(QStringLiteral(", ")));
            ui::msgBox(st.Messaggi(riga::kBandaMancante) + QStringLiteral(": ") + scheda +
                           QStringLiteral(", \"") + e.nome + QStringLiteral("\", ") +
                           QString::number(
                               static_cast<int>(acoustics::FrequenzeBande[static_cast<std::size_t>(i)])) +
                           QStringLiteral(" Hz.\r\n") + st.Messaggi(riga::kInserireValoriTutteBande) +
                           QStringLiteral(".\r\n") + st.Messaggi(riga::kBande506380),
                       ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
            return true;
        }
    }
    return false;
}

void Form1::CalcolaPareteComposta() {
    // Every box the run reads must hold a number: an empty or unreadable box is
    // a failed run, never a value of 0, and the refusal names the first one.
    QString illeggibile;
    // Holds the name of the element being read. leggi captures it by reference, so it must be set
    // before the first value of each element, or a refusal would name the previous one.
    QString chi;
    // A value the document lacks (its box empty or no number) is named with an empty text.
    auto leggi = [&illeggibile, &chi](const documento::Numero& v, bool assoluto, const QString& cosa) {
        if (!v || !std::isfinite(*v)) {
            // Only the first unreadable value is kept, for example: Wall, Rw: "". Reading then
            // goes on with 0 as a filler, which never reaches the model because the method leaves
            // once illeggibile holds a text.
            if (illeggibile.isEmpty())
                illeggibile = QStringLiteral("%1, %2: \"\"").arg(chi, cosa);
            return 0.0;
        }
        // Areas, indices and bands lose a minus sign, while C and Ctr, which are often negative,
        // keep theirs: -2 stays -2.
        return assoluto ? std::abs(*v) : *v;
    };
    auto spettro = [&leggi](const std::array<documento::Numero, models::kBandCount>& bande) {
        // Every band of the array must hold a number, including those outside the range that
        // rifiutaBandeMancanti looks at; a 0 is accepted here.
        models::Spectrum21 s;
        for (int i = 0; i < models::kBandCount; ++i)
            s[i] = leggi(bande[static_cast<std::size_t>(i)], true,
                         QStringLiteral("R %1 Hz").arg(models::FrequenzeBande[static_cast<std::size_t>(i)]));
        return s;
    };
    const auto n = numeroComponenti();
    // In band mode this more precise message comes first, naming the tab, the record and the band.
    // An unknown number of components is treated as 0 here and refused further down.
    if (!documentoElemento.composta().numeriUnici && rifiutaBandeMancanti(n.value_or(0)))
        return;
    models::DatiPareteComposta d;
    const ElementoScelto& base = documentoElemento.parteOpaca();
    chi = base.nome.trimmed();
    d.AreaTotale = leggi(base.area, true, QStringLiteral("S"));
    d.ModoIndiceUnico = documentoElemento.composta().numeriUnici;
    // Only the values of the chosen mode are read, so empty boxes of the other mode cannot stop
    // the run.
    if (d.ModoIndiceUnico) {
        d.Rw = leggi(base.indice, true, QStringLiteral("Rw"));
        d.C = leggi(base.c, false, QStringLiteral("C"));
        d.Ctr = leggi(base.ctr, false, QStringLiteral("Ctr"));
    } else {
        d.R = spettro(base.bande);
    }
    // Components are numbered from 1 in the document and from 0 in this loop.
    for (int k = 0; k < n.value_or(0); ++k) {
        const auto u = static_cast<std::size_t>(k);
        const ElementoScelto& e = documentoElemento.componente(k + 1);
        chi =
            e.nome.trimmed().isEmpty() ? st.Messaggi(riga::kEsempioComponente).arg(k + 1) : e.nome.trimmed();
        models::ComponenteFacciata c;
        // A component without an area of its own keeps c.Area unset, so the model can tell it from
        // an area of 0, and its empty box is no error.
        if (!e.senzaArea)
            c.Area = leggi(e.area, true, QStringLiteral("S"));
        if (d.ModoIndiceUnico) {
            c.Rw = leggi(e.indice, true, QStringLiteral("Rw"));
            c.C = leggi(e.c, false, QStringLiteral("C"));
            c.Ctr = leggi(e.ctr, false, QStringLiteral("Ctr"));
        } else {
            c.R = spettro(e.bande);
        }
        // A negative class, whatever its reason, goes to the model as 0.
        c.ClasseTenutaAria = std::max(0, classeTenutaAria(k + 1));
        // Entry 0 of the masses is the opaque part, so component k of this loop is found at k + 1:
        // the first component at 1.
        c.Massa = st.MassaComponenti[u + 1];
        d.Componenti.push_back(c);
    }
    // Placed before the first write to the results, so a run with unreadable input leaves them as
    // they were.
    if (!n || !illeggibile.isEmpty()) {
        erroreCalcolo(illeggibile);
        return;
    }
    d.MassaParteOpaca = st.MassaComponenti[0];
    // The areas are stored before the area test, as the area check stores them.
    auto& ris = documentoElemento.risultati();
    ris.AreaElemento = d.AreaTotale;
    // A component without an area is stored as 0.
    for (std::size_t k = 0; k < d.Componenti.size(); ++k)
        ris.AreeComponenti[k] = d.Componenti[k].Area.value_or(0);

    const auto r = models::CalcolaPareteComposta(d);
    // For the area error the panel tries its own message first; if it returns false, the general
    // error message below is shown instead, so the user is told in either case.
    if (!r) {
        // Components that fill the wall: the refusal names the total area and the components' areas typed.
        if (r.error().messaggio == riga::kAreaComponenti &&
            pannelloComponenti_->rifiutaAreaBase(TestoErrore(r.error(), st.Messaggi),
                                                 static_cast<int>(d.Componenti.size()), this))
            return;
        MostraErrore(r.error(), st.Messaggi, this);
        return;
    }
    ValoriElemento v;
    v.AreaElemento = r->AreaElemento;
    v.MassaSuperficialeElemento = r->MassaSuperficialeElemento;
    // In single-number mode there are no bands, so the spectrum of v is left as created.
    if (!r->ModoIndiceUnico)
        for (int i = 0; i < 21; ++i)
            v.SpettroCalcolato[i] =
                r->BandaPresente[static_cast<std::size_t>(i)] ? r->SpettroCalcolato[i] : 0;
    registraElemento(ris, v);
    ris.AreaParteOpaca = r->AreaParteOpaca;
    // Only the corrections the model worked out are written; for the others the document's entry
    // is not touched here.
    for (std::size_t k = 0; k < r->CorrezioneTenutaComponenti.size(); ++k)
        if (const auto K = r->CorrezioneTenutaComponenti[k])
            ris.CorrezioneTenutaComponenti[k] = *K;
    ris.IndiceRw = r->IndiceRw;
    ris.AdattamentoC = r->AdattamentoC;
    ris.AdattamentoCtr = r->AdattamentoCtr;
    // Whole as the standard gives it ("37"), else to the tenth, as every report writes it.
    mostraEtichetteRisultato();
    abilitaComandiRisultato(true);
    if (r->ModoIndiceUnico) {
        // No chart in this mode: no legend either.
        risultati_->nascondiLegenda();
        return;
    }
    // Reached only in band mode: the reference curve and its shift belong to a rating made over
    // the bands.
    ris.CurvaRiferimento = r->valutazione.CurvaRiferimento;
    ris.TraslazioneRiferimento = r->valutazione.TraslazioneRiferimento;
    ris.SommaScostamenti = r->valutazione.SommaScostamenti;
    // A band where some element has no value is drawn as no value.
    for (int i = 0; i < 21; ++i)
        ris.SpettroRisultato[i] = r->BandaPresente[static_cast<std::size_t>(i)] ? r->SpettroCalcolato[i] : 0;
    risultati_->disegnaRisultato();
    risultati_->nascondiCurvaBase();
}

// Calculates a lining or ceiling on a base element. The subtype picks the model, the base comes
// from the opaque part, and the added leaf and cavity come from the SEA pages.
void Form1::CalcolaControparete() {
    const auto modello = models::ModelloDaSottotipo(documentoElemento.tipo().sottotipo.toStdString());
    if (!modello) {
        erroreCalcolo();
        return;
    }
    // The base is checked first, and the depth only when the base is there, so one run gives at
    // most one of the two refusals.
    if (baseMancante() || cavitaSEACorta(*this))
        return;
    models::IngressoControparete in;
    in.modello = *modello;
    in.MassaBase = st.MassaComponenti[0];
    const ElementoScelto& base = documentoElemento.parteOpaca();
    // Missing base values stay missing instead of becoming 0, for the index as for each band; the
    // model decides whether it can do without them.
    in.IndiceRwBase = numero(base.indice);
    for (std::size_t i = 0; i < base.bande.size(); ++i)
        in.SpettroBase[i] = numero(base.bande[i]);
    in.SpessoreIntercSEA = profonditaSEA(*this);
    in.rivestimento = fogliaSEA(*this, 2);
    in.intercapedine = intercapedineSEA(*this);
    in.FattoreConnessione = numero(documentoElemento.misure().distanzaSupporti);
    in.ComboTipoAppendino = documentoElemento.misure().tipoAppendino;
    const auto r = models::CalcolaControparete(in);
    // As for the SEA double wall, the depth settled by a good or a failed run is written before
    // the totals are recomputed.
    if (const auto depth = r ? r->SpessoreIntercSEA : r.error().SpessoreIntercSEA)
        profonditaSEAScelta(documentoElemento, *depth);
    // Past the depth steps every run recomputes the totals, which clears the
    // earlier result, closes the result table and marks the project modified.
    if (r || r.error().risultatiAzzerati)
        calcolo_spessore();
    if (!r) {
        MostraErrore(r.error(), st.Messaggi, this, true);
        return;
    }
    auto& ris = documentoElemento.risultati();
    ValoriElemento v;
    v.AreaElemento = r->AreaElemento.value_or(0);
    // Only the area is known for a lining, so the other element values are recorded as a new
    // ValoriElemento holds them. It follows calcolo_spessore, which would clear it.
    registraElemento(ris, v);
    ris.IndiceRw = r->IndiceRw;
    ris.IndiceDeltaRw = r->IndiceDeltaRw;
    ris.AdattamentoC = r->AdattamentoC;
    ris.AdattamentoCtr = r->AdattamentoCtr;
    // The generic relation gives no C and Ctr: their labels stay without a value.
    mostraEtichetteRisultato();
    // Without the SEA method there is no spectrum to draw: the labels are already written, the
    // result commands are switched off and the method ends here.
    if (!r->metodoSEA) {
        abilitaComandiRisultato(false);
        return;
    }
    // The rating may be missing even with the SEA method; the reference curve is then not set
    // here, while the spectra below are stored all the same.
    if (const auto& valutazione = r->valutazione) {
        ris.CurvaRiferimento = valutazione->CurvaRiferimento;
        ris.TraslazioneRiferimento = valutazione->TraslazioneRiferimento;
    }
    ris.SpettroRisultato = r->SpettroRisultato;
    ris.SpettroDeltaR = r->SpettroDeltaR;
    abilitaComandiRisultato(true);
    risultati_->disegnaRisultatoConBase(3, 18);
}

} // namespace vorn::window
