// Form1: the database of calculated elements. "Salva calcolo" stores the
// current result; Combo14 and Combo16 take a stored element back as the base
// element of a lining or ceiling, the opaque part or a component of a
// composite wall. The texts and records are built by vorn/teorico.

#include "righe/vorn.h"
#include "vorn/window/comuni/righe_finestre.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/finestra/form1.h"

#include "vorn/models/sea_lining_ceiling.h"

#include "platform/dao/dao.h"
#include "platform/ui/events.h"
#include "platform/ui/inputbox.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

namespace vorn::window {

using namespace services;

namespace {

// Messages of the stored-elements database beyond the first rows.

template <class Set> teorico::TabellaClassica tabella(const documento::GruppoStrati& g, const Set& set) {
    // Rows of `g` count from 0 and rows of `set` from 1, so `g[0]` pairs with `set.row(1)`. Each
    // of the kRighe rows is pushed, beyond the typed count too; that count travels apart in
    // `righe`.
    teorico::TabellaClassica t;
    t.righe = documento::testoDelConteggio(g.righe);
    for (int i = 0; i < documento::GruppoStrati::kRighe; ++i)
        t.voci.push_back(
            {g[i].materiale, documento::testoDelConteggio(g[i].numero), set.row(i + 1).Spessore});
    return t;
}

// A count as the description reads it: its digits, none when no whole number was typed.
QString testoConteggio(std::optional<int> n) {
    // A count of 0 gives "0", so it stays distinct from a missing count, which gives an empty
    // text.
    return n ? QString::number(*n) : QString();
}

// Gathers one leaf as texts: materials and damper flags come from the document, thicknesses from
// the two layer sets. The document arrays count from 0 and the sets from 1, hence the `+ 1` in
// both loops; `setSmorzanti` must be the damper set of the same leaf as `set`.
template <class Set>
teorico::FogliaSEATesti foglia(const documento::PareteSEA& parete, const Set& set,
                               const LayerSet<StratoSEA, 6>& setSmorzanti) {
    teorico::FogliaSEATesti f;
    f.strati = testoConteggio(parete.righe.intero());
    for (std::size_t j = 0; j < 3; ++j) {
        f.materiale[j] = parete.strati[j].materiale;
        f.spessore[j] = set.row(static_cast<int>(j) + 1).Spessore;
    }
    for (std::size_t k = 0; k < 6; ++k) {
        f.smorzante[k] = parete.smorzanti[k].presente;
        f.materialeSmorzante[k] = parete.smorzanti[k].materiale;
        f.spessoreSmorzante[k] = setSmorzanti.row(static_cast<int>(k) + 1).Spessore;
    }
    return f;
}

// The text a stored value shows: empty, and named in `vuoti`, when none is stored.
QString testo(const std::optional<double>& v, std::string_view pattern, const QString& campo,
              QStringList& vuoti) {
    // `vuoti` belongs to the caller and is only appended to, so one list gathers the gaps of a
    // whole element and a single message can name them together.
    if (!v)
        vuoti << campo;
    return v ? ui::formatNumber(*v, pattern) : QString();
}

// A stored value to the decimals its box has always shown, which the calculation takes; a missing
// one is listed.
documento::Numero arrotondato(const std::optional<double>& v, std::string_view pattern, const QString& campo,
                              QStringList& vuoti) {
    if (!v) {
        vuoti << campo;
        return std::nullopt;
    }
    // Rounding goes through text: with one decimal, 52.34 is written as 52.3 and read back as
    // 52.3. The file's number locale is used for writing, so the window's language does not affect
    // the value.
    return documento::numeroDelTesto(
        QString::fromStdString(runtime::formatNumber(*v, pattern, runtime::NumberLocale::file())));
}

// Turns the missing fields into one line of text, the other fields first and the bands last. With
// Descrizione, two bands and C (dB) missing in that order, the result is Descrizione, C (dB), then
// the two bands.
QString elencoVuoti(const QStringList& vuoti) {
    // The 21 bands are named as one range when every one is missing.
    const QStringList bande = teorico::campiBande(teorico::Tabella::PotereFonoisolante);
    QStringList out;
    int bandeVuote = 0;
    for (const QString& c : vuoti) {
        if (bande.contains(c))
            ++bandeVuote;
        else
            out << c;
    }
    // The comparison relies on each band being listed at most once, which holds because the
    // callers go through the bands in a single loop. With even one band stored, the missing ones
    // are named one by one.
    if (bandeVuote == bande.size())
        out << bande.front() + QStringLiteral(" ... ") + bande.back();
    else
        for (const QString& c : vuoti)
            if (bande.contains(c))
                out << c;
    return out.join(QStringLiteral(", "));
}

} // namespace

// ---- description texts ----

teorico::Esito<QString> Form1::CompilaDescrizioneParete1() const {
    // Only this wall's table is built here, with no need for the whole `ingressoDescrizione()`. An
    // `Esito` carries either the text or an error, which the caller must test before reading the
    // text.
    return teorico::descrizioneClassica(
        tabella(documentoElemento.strati(documento::kParete1), st.sets.StratiParete1),
        st.Messaggi(riga::kSpessore));
}
teorico::Esito<QString> Form1::CompilaDescrizioneParete2() const {
    return teorico::descrizioneClassica(
        tabella(documentoElemento.strati(documento::kParete2), st.sets.StratiParete2),
        st.Messaggi(riga::kSpessore));
}
teorico::Esito<QString> Form1::CompilaDescrizioneIntercapedine() const {
    // Goes through `ingressoDescrizione()` so that the cavity is read from the document in one
    // place, the same one the saved description uses.
    return teorico::descrizioneClassica(ingressoDescrizione().intercapedine, st.Messaggi(riga::kSpessore));
}
teorico::Esito<QString> Form1::CompilaDescrizionePareteSEA1() const {
    return teorico::descrizioneFogliaSEA(ingressoDescrizione().sea1, st.Messaggi(riga::kSpessore));
}
teorico::Esito<QString> Form1::CompilaDescrizionePareteSEA2() const {
    return teorico::descrizioneFogliaSEA(ingressoDescrizione().sea2, st.Messaggi(riga::kSpessore));
}
teorico::Esito<QString> Form1::CompilaDescrizioneIntercapedineSEA(bool AriaInTesta) const {
    // `AriaInTesta` is passed on unchanged; this variant also needs the window's word for air
    // beside the one for thickness.
    return teorico::descrizioneIntercapedineSEA(ingressoDescrizione().intercapedineSEA, AriaInTesta,
                                                st.Messaggi(riga::kSpessore), st.Messaggi(riga::kAria));
}

// Takes a picture of all the layers at the moment of the call and writes nothing back. Materials,
// counts and flags come from the document while the layer thicknesses come from `st.sets`, so both
// must be up to date before a description is asked for.
teorico::IngressoDescrizione Form1::ingressoDescrizione() const {
    const auto& s = st.sets;
    teorico::IngressoDescrizione in;
    in.TipoCalcoloElemento = documentoElemento.tipo().calcolo;
    in.parete1 = tabella(documentoElemento.strati(documento::kParete1), s.StratiParete1);
    in.parete2 = tabella(documentoElemento.strati(documento::kParete2), s.StratiParete2);
    const documento::Intercapedine& cavita = intercapedini().intercapedine();
    in.intercapedine.righe = testoConteggio(cavita.righe.intero());
    // The list starts empty and gets seven entries in row order, so entry i is document row i and
    // set row i + 1.
    for (int i = 0; i < 7; ++i) {
        const auto u = static_cast<std::size_t>(i);
        in.intercapedine.voci.push_back({cavita.strati[u].materiale,
                                         testoConteggio(cavita.lastre[u].intero()),
                                         s.StratiIntercapedine.row(i + 1).Spessore});
    }
    in.resilienti = tabella(documentoElemento.strati(documento::kResilienti), s.StratiResilienti);
    in.sea1 = foglia(intercapedini().pareteSEA(1), s.StratiSEA1, s.StratiSmorzantiSEA1);
    in.sea2 = foglia(intercapedini().pareteSEA(2), s.StratiSEA2, s.StratiSmorzantiSEA2);
    const documento::IntercapedineSEA& cavitaDoc = intercapedini().intercapedineSEA();
    auto& c = in.intercapedineSEA;
    c.tipo = cavitaDoc.tipo;
    // The description writes the cavity's numbers in the window's language.
    const auto lingua = runtime::numberLanguageOf(st.Messaggi.language().toStdString());
    // The language is captured by value, so every number of this cavity is written in the same
    // one.
    const auto numero = [lingua](const documento::Numero& n) { return documento::testoDelNumero(n, lingua); };
    c.profondita = numero(cavitaDoc.profondita);
    for (int r = 0; r < 3; ++r) {
        const auto u = static_cast<std::size_t>(r);
        const documento::RigaMateriale& fibra = cavitaDoc.fibre[u];
        c.fibra[u] = {fibra.inUso, fibra.materiale, numero(fibra.spessore),
                      s.StratiFibraIntercSEA.row(r + 1).Spessore};
        // The cavity has three fibre rows but only two mass and two damper rows are read. Without
        // this jump the last pass would go on to index 2 of the masses and dampers.
        if (r == 2)
            continue;
        // For these rows both the document's thickness, as text, and the thickness held by the
        // layer set are handed over; the description receives the two side by side.
        const documento::RigaMateriale& massa = cavitaDoc.masse[u];
        const documento::RigaSmorzante& smorzante = cavitaDoc.smorzanti[u];
        c.massa[u] = {massa.inUso, massa.materiale, numero(massa.spessore),
                      s.StratiMassaIntercSEA.row(r + 1).Spessore};
        c.smorzante[u] = {smorzante.presente, smorzante.materiale, numero(smorzante.spessore),
                          s.StratiSmorzantiIntercSEA.row(r + 1).Spessore};
    }
    in.opzioneIntercapedine = cavita.riempimento;
    in.nomeBase = documentoElemento.parteOpaca().nome;
    return in;
}

// ---- saving ----

void Form1::Salva_Click() {
    // A calculation type that belongs to no family has no table to go to, so the command ends
    // without a message and without asking anything.
    const auto famiglia = teorico::famigliaDi(documentoElemento.tipo().calcolo);
    if (!famiglia)
        return;
    const auto& M = st.Messaggi;
    // The path is read once and kept, so the check before the name is asked and the write at the
    // end address the same file.
    const QString percorso = PercorsoTeorico();
    auto erroreDatabase = [&](const dao::DaoError& e) {
        ui::msgCritical(M(riga::kDatabaseTeorico) + u'\n' + e.text(), this);
    };
    auto nonNumero = [&](const QString& testo) {
        ui::msgCritical(M(riga::kCalcoloNonNumero).arg(testo), this);
    };
    // The proposed name is the family's own word followed by " x", for the user to complete.
    const QString predefinito = M(famiglia->messaggioNome) + QStringLiteral(" x");

    QString nome, descrizione;
    // The two branches differ in where the description comes from: a facade asks the user for it
    // after the name, while the other families compose it from the layers before the name is
    // asked. An empty answer to any of these boxes ends the command with nothing written.
    if (famiglia->facciata) {
        nome = ui::inputBox(M(riga::kInserireDescrizioneStruttura), M(riga::kSalvaStrutturaCalcolata),
                            predefinito, this);
        if (nome.isEmpty())
            return;
        nome = teorico::limitaNome(nome, true);
        descrizione = ui::inputBox(M(riga::kInserireDescrizionePareteComposta),
                                   M(riga::kSalvaStrutturaCalcolata), M(riga::kPareteComposta), this);
        if (descrizione.isEmpty())
            return;
    } else {
        // Composed before the name is asked, so a text that is not a number stops the command
        // before the user has typed anything. The error holds the offending text, which the
        // message quotes.
        const auto d = teorico::componiDescrizione(ingressoDescrizione(), M);
        if (!d) {
            nonNumero(d.error().testo);
            return;
        }
        descrizione = *d;
        // A file or table that cannot be used is said before a name is asked.
        try {
            teorico::verificaTabella(percorso, famiglia->tabella);
        } catch (const dao::DaoError& e) {
            erroreDatabase(e);
            return;
        }
        nome = ui::inputBox(famiglia->rivestimento ? QString() : M(riga::kInserireDescrizioneStruttura),
                            M(riga::kSalvaStrutturaCalcolata), predefinito, this);
        if (nome.isEmpty())
            return;
        nome = teorico::limitaNome(nome, false);
    }

    const auto& r = documentoElemento.risultati();
    // `v` is a copy for the record alone: clearing its bands further down leaves the document's
    // results as they are.
    teorico::ValoriRisultato v;
    v.IndiceRw = r.IndiceRw;
    v.AdattamentoC = r.AdattamentoC;
    v.AdattamentoCtr = r.AdattamentoCtr;
    v.FrequenzaCritica = r.FrequenzaCritica;
    v.FattorePerditaInterno = r.FattorePerditaInterno;
    v.AreaElemento = r.AreaElemento;
    v.MassaSuperficialeElemento = r.MassaSuperficialeElemento;
    v.IndiceLnw = r.IndiceLnw;
    v.AdattamentoCi = r.AdattamentoCi;
    v.IndiceDeltaRw = r.IndiceDeltaRw;
    v.SpettroRisultato = r.SpettroRisultato;
    v.SpettroDeltaR = r.SpettroDeltaR;
    // The totals as the file writes a number; a thickness that cannot be known is the dash it shows.
    const documento::TotaliElemento& totali = documentoElemento.totali();
    v.Text3 = totali.spessoreIgnoto ? QStringLiteral("-") : documento::testoFile(totali.spessore);
    v.Text4 = documento::testoFile(totali.massa);
    v.IndiceRwBase = documentoElemento.parteOpaca().indice;
    // Models that give single numbers publish no bands: whatever the arrays
    // still hold is not this result's.
    const auto modello = models::ModelloDaSottotipo(documentoElemento.tipo().sottotipo.toStdString());
    // True for a composite facade that gives single numbers, and for a lining whose model is
    // generic or not recognised. `!modello` has to come before the comparisons, since they read
    // the value inside the optional.
    const bool soloIndici = (tipoCalcolo(documentoElemento.tipo()) == kinds::TipoCalcolo::Facciata &&
                             documentoElemento.composta().numeriUnici) ||
                            (famiglia->rivestimento &&
                             (!modello || *modello == models::ModelloControparete::ControplaccaggioGenerico ||
                              *modello == models::ModelloControparete::ControsoffittoGenerico));
    if (soloIndici) {
        v.SpettroRisultato = {};
        v.SpettroDeltaR = {};
    }
    // Only a ceiling takes the ceiling's thickness and mass; every other type, linings or not, is
    // given the lining's pair, and `campiRecord` receives it with the family.
    const bool controsoffitto = tipoCalcolo(documentoElemento.tipo()) == kinds::TipoCalcolo::Controsoffitto;
    v.SpessoreRivestimento = controsoffitto ? st.SpessoreControsoffitto : st.SpessoreControplaccaggio;
    v.MassaRivestimento = controsoffitto ? st.MassaControsoffitto : st.MassaControplaccaggio;
    const auto campi = teorico::campiRecord(*famiglia, descrizione, nome, v);
    // A value that cannot be turned into a field stops the save here, before the table is written
    // to; the error is the text that is not a number.
    if (!campi) {
        nonNumero(campi.error());
        return;
    }

    // Declared outside the `try` because the outcome is read after it. A database failure returns
    // from the `catch`, so the test below only sees a value that `salvaRecord` returned.
    teorico::EsitoSalvataggio esito;
    try {
        esito = teorico::salvaRecord(percorso, famiglia->tabella, *campi);
    } catch (const dao::DaoError& e) {
        erroreDatabase(e);
        return;
    }
    // A name already in the table is an ordinary outcome and not an exception. The command ends
    // with the message, asks for no other name and leaves the component lists alone.
    if (esito == teorico::EsitoSalvataggio::NomeEsistente) {
        ui::msgBox(M(riga::kEsisteGiaStrutturaQuesto), ui::MsgButtons::OkOnly, ui::MsgIcon::Critical,
                   ui::kProductTitle, this);
        return;
    }
    // Only families whose elements can be picked as base or component go on to the lists. This
    // comes after the write, so a name whose save failed is not offered.
    if (!famiglia->inElenchi)
        return;
    pannelloComponenti_->aggiungiElemento(nome);
}

// ---- taking a stored element back ----

void Form1::Combo14_Click() {
    // Loads the base element whose name is already in the document, so a caller must store the
    // name in component 0 first, as `rivestimentoIniziale()` does. It then fills the base, the
    // total thickness and the base mass from the stored record.
    st.DatiModificati = true;
    const auto& M = st.Messaggi;
    const QString nomeScelto = documentoElemento.parteOpaca().nome;
    try {
        const auto lettura = teorico::leggiElemento(PercorsoTeorico(), nomeScelto);
        if (lettura.stato == teorico::Lettura::Stato::TabellaVuota)
            ui::msgCritical(M(riga::kNessunElemento), this);
        // An empty table also gets here, so with a name chosen its values are cleared too; the
        // message about the missing base is kept for `NonTrovato`, since the empty table has
        // already had its own. With no name chosen nothing is cleared.
        if (lettura.stato != teorico::Lettura::Stato::Trovato && !nomeScelto.isEmpty()) {
            // The boxes must not go on holding another element under this name.
            svuotaBase();
            if (lettura.stato == teorico::Lettura::Stato::NonTrovato)
                ui::msgBox(M(riga::kBaseMancante).arg(nomeScelto), ui::MsgButtons::OkOnly,
                           ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        }
        if (lettura.stato == teorico::Lettura::Stato::Trovato) {
            const auto& e = lettura.elemento;
            QStringList vuoti;
            // Works on a copy that is put back whole by `imposta(0, base)`, so fields not assigned
            // here keep their values. The name is replaced by the one the record holds.
            ElementoScelto base = documentoElemento.parteOpaca();
            base.nome = e.nome;
            base.descrizione = e.descrizione.value_or(QString());
            if (!e.descrizione)
                vuoti << QStringLiteral("Descrizione");
            if (!e.Rw)
                vuoti << QStringLiteral("Rw (dB)");
            // The base's Rw is taken as stored, without the rounding that its area, bands and
            // adaptation terms go through. `Combo16_Click` instead rounds a component's Rw to one
            // decimal.
            base.indice = e.Rw;
            base.area = arrotondato(e.area, runtime::kOneDecimal, QStringLiteral("Area (m²)"), vuoti);
            const QStringList bande = teorico::campiBande(teorico::Tabella::PotereFonoisolante);
            for (int k = 0; k < models::kBandCount; ++k)
                base.bande[static_cast<std::size_t>(k)] =
                    arrotondato(e.R[static_cast<std::size_t>(k)], runtime::kOneDecimal, bande[k], vuoti);
            base.c = arrotondato(e.C, runtime::kWhole, QStringLiteral("C (dB)"), vuoti);
            base.ctr = arrotondato(e.Ctr, runtime::kWhole, QStringLiteral("Ctr (dB)"), vuoti);
            documentoElemento.imposta(0, base);
            // The totals are copied and put back so that only the thickness changes and the mass
            // total stays.
            documento::TotaliElemento totali = documentoElemento.totali();
            totali.spessore = documento::numeroDelTesto(
                testo(e.spessore, runtime::kOneDecimal, QStringLiteral("s (mm)"), vuoti));
            documentoElemento.impostaTotali(totali);
            // The thickness as shown; none stored gives the lining's default base.
            st.SpessoreParteBase = totali.spessore.value_or(0);
            if (!e.massa)
                vuoti << QStringLiteral("m' (kg/m²)");
            // A missing mass becomes 0, and `baseMancante()` reads 0 as a base without a known
            // mass. Slot 0 belongs to the base; slots 1 to 9 belong to the components.
            st.MassaComponenti[0] = static_cast<float>(e.massa.value_or(0));
            pannelloComponenti_->suggerimentiBase();
            // Shown once all the fields have been read, so the user gets one message with every
            // gap and the values that do exist are already in place.
            if (!vuoti.isEmpty())
                ui::msgBox(M(riga::kCampiVuoti).arg(elencoVuoti(vuoti)), ui::MsgButtons::OkOnly,
                           ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        }
    } catch (const dao::DaoError& e) {
        ui::msgCritical(M(riga::kDatabaseTeorico) + u'\n' + e.text(), this);
    }
    // These steps run whatever the outcome, found, not found or database error, because the chosen
    // name has changed in any case.
    st.ProgettoSalvato = false;
    Nuovo_modifica(1);
    if (kinds::rivestimento(tipoCalcolo(documentoElemento.tipo())))
        calcolo_spessore();
}

// Empties what describes the base but keeps its name, so that later messages can still say which
// element is missing. The area is kept as well. Setting the mass to 0 is what makes
// `baseMancante()` look the name up again.
void Form1::svuotaBase() {
    ElementoScelto base = documentoElemento.parteOpaca();
    base.descrizione.clear();
    base.indice.reset();
    base.c.reset();
    base.ctr.reset();
    base.bande = {};
    documentoElemento.imposta(0, base);
    st.MassaComponenti[0] = 0;
}

// Returns true only after telling the user that the named base is not in the database. A positive
// mass or an empty name answers false at once, without opening the file.
bool Form1::baseMancante() {
    const QString nome = documentoElemento.parteOpaca().nome;
    if (st.MassaComponenti[0] > 0 || nome.isEmpty())
        return false;
    bool trovato = false;
    try {
        trovato = teorico::leggiElemento(PercorsoTeorico(), nome).stato == teorico::Lettura::Stato::Trovato;
    } catch (const dao::DaoError&) {
        // An unreadable database cannot hold the element either.
        trovato = false;
    }
    // Found but without a mass: the calculation says which value is missing.
    if (trovato)
        return false;
    ui::msgBox(st.Messaggi(riga::kBaseMancante).arg(nome), ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation,
               ui::kProductTitle, this);
    return true;
}

// A new lining stands on a wall, a new ceiling under a floor, and either is a plasterboard on
// its frame or hangers; a base or a board the user chose stays.
void Form1::rivestimentoIniziale() {
    // Sets the first board and the base of a new lining or ceiling, touching only what still has
    // its starting value. The board is the first layer of SEA leaf 2.
    auto* lastra = pannelloSEA(2).listaMateriali(PannelloSEA::Fila::Strato, 0);
    // The board still holds what the start-up load put in every row (the family's first material).
    if (!lastraCaricata_.isEmpty() && lastra->text() == lastraCaricata_)
        if (const int i = lastra->findText(kLastraIniziale); i > 0)
            lastra->setListIndex(i);
    const QString voluta = tipoCalcolo(documentoElemento.tipo()) == kinds::TipoCalcolo::Controsoffitto
                               ? kBaseSolaio
                               : kBaseParete;
    const QString attuale = documentoElemento.parteOpaca().nome;
    // Either standard base counts as not chosen by the user. Going from a lining to a ceiling
    // therefore replaces `kBaseParete` with `kBaseSolaio`, while any other name stays.
    const bool iniziale = attuale.isEmpty() || attuale == kBaseParete || attuale == kBaseSolaio;
    // The right name with a positive mass is already loaded. The right name with mass 0 goes on,
    // so that a base that could not be read earlier is tried again.
    if (!iniziale || (attuale == voluta && st.MassaComponenti[0] > 0))
        return;
    ElementoScelto base = documentoElemento.parteOpaca();
    base.nome = voluta;
    // The name goes into the document before the look-up because both ways on depend on it:
    // `Combo14_Click()` reads it from there, and `svuotaBase()` leaves it in place for the later
    // message.
    documentoElemento.imposta(0, base);
    try {
        // Not in this database: the calculation names it as missing.
        if (teorico::leggiElemento(PercorsoTeorico(), voluta).stato != teorico::Lettura::Stato::Trovato) {
            // Looking the name up here first keeps this case silent: `Combo14_Click()` would show
            // a message about a base the user never picked.
            svuotaBase();
            return;
        }
    } catch (const dao::DaoError&) {
        svuotaBase();
        return;
    }
    Combo14_Click();
}

// A name and its values are one thing: a new composite wall's base still holds the
// example's values under the name of the shipped wall a lining stands on. The values
// follow the name where the database holds it; elsewhere the name follows the values.
void Form1::compostaIniziale() {
    // Both conditions are needed: the name must be the standard wall's and the values must still
    // be the example's. A base loaded or typed by the user is left alone.
    if (documentoElemento.parteOpaca().nome != kBaseParete || !pannelloComponenti_->baseDiEsempio())
        return;
    bool trovato = false;
    try {
        trovato =
            teorico::leggiElemento(PercorsoTeorico(), kBaseParete).stato == teorico::Lettura::Stato::Trovato;
    } catch (const dao::DaoError&) {
        trovato = false;
    }
    if (trovato) {
        // The document already holds `kBaseParete` as the name, so the handler can load its values
        // directly.
        Combo14_Click();
        return;
    }
    // Not found or unreadable: only the name changes, to the example's own description, and the
    // values it belongs to stay.
    ElementoScelto base = documentoElemento.parteOpaca();
    base.nome = pannelloComponenti_->descrizioneEsempio();
    documentoElemento.imposta(0, base);
}

// Loads a stored element into one component of a composite wall. As with the base, the name must
// already be in the document.
void Form1::Combo16_Click(int index) {
    if (index < 0 || index > 8)
        return;
    // The boxes count from 0 while component 0 is the base, so index 0 is component 1 and index 8
    // is component 9.
    const int k = index + 1;
    costruisciSchedeComponenti();
    st.DatiModificati = true;
    const auto& M = st.Messaggi;
    const QString nomeScelto = documentoElemento.componente(k).nome;
    try {
        const auto lettura = teorico::leggiElemento(PercorsoTeorico(), nomeScelto);
        if (lettura.stato == teorico::Lettura::Stato::TabellaVuota)
            ui::msgCritical(M(riga::kNessunElemento), this);
        // A name the database does not hold is said, as for the base element; the boxes keep their values.
        if (lettura.stato == teorico::Lettura::Stato::NonTrovato && !nomeScelto.trimmed().isEmpty())
            ui::msgBox(M(riga::kComponenteMancante).arg(k).arg(nomeScelto), ui::MsgButtons::OkOnly,
                       ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        if (lettura.stato == teorico::Lettura::Stato::Trovato) {
            const auto& e = lettura.elemento;
            QStringList vuoti;
            // Starting from the component as it stands keeps its name as chosen; the base instead
            // takes the name from the record.
            ElementoScelto c = documentoElemento.componente(k);
            c.descrizione = e.descrizione.value_or(QString());
            if (!e.descrizione)
                vuoti << QStringLiteral("Descrizione");
            c.indice = arrotondato(e.Rw, runtime::kOneDecimal, QStringLiteral("Rw (dB)"), vuoti);
            c.area = arrotondato(e.area, runtime::kOneDecimal, QStringLiteral("Area (m²)"), vuoti);
            // A stored element is rated by Rw over an area, so the mark for a component without
            // one is removed even when the record's area is missing; that gap goes into `vuoti`.
            c.senzaArea = false;
            c.c = arrotondato(e.C, runtime::kWhole, QStringLiteral("C (dB)"), vuoti);
            c.ctr = arrotondato(e.Ctr, runtime::kWhole, QStringLiteral("Ctr (dB)"), vuoti);
            const QStringList bande = teorico::campiBande(teorico::Tabella::PotereFonoisolante);
            for (int b = 0; b < models::kBandCount; ++b)
                c.bande[static_cast<std::size_t>(b)] =
                    arrotondato(e.R[static_cast<std::size_t>(b)], runtime::kOneDecimal, bande[b], vuoti);
            documentoElemento.imposta(k, c);
            pannelloComponenti_->suggerimentiComponente(k);
            if (!e.massa)
                vuoti << QStringLiteral("m' (kg/m²)");
            // The mass is kept in the slot of this component, with 0 when none is stored, as for
            // the base.
            st.MassaComponenti[static_cast<std::size_t>(k)] = static_cast<float>(e.massa.value_or(0));
            if (!vuoti.isEmpty())
                ui::msgBox(M(riga::kCampiVuoti).arg(elencoVuoti(vuoti)), ui::MsgButtons::OkOnly,
                           ui::MsgIcon::Exclamation, ui::kProductTitle, this);
        }
    } catch (const dao::DaoError& e) {
        ui::msgCritical(M(riga::kDatabaseTeorico) + u'\n' + e.text(), this);
    }
    // Found or not, the component is one rated by Rw over an area again.
    pannelloComponenti_->componenteConArea(k);
    // Like the call above, this runs after a failed look-up too. No thickness is recomputed here,
    // unlike in `Combo14_Click()`, where a lining or ceiling depends on its base.
    st.ProgettoSalvato = false;
    Nuovo_modifica(1);
}

void Form1::Command3_Click() {
    st.DatiModificati = true;
    // Destination 0 is the base element; the list hands the chosen name back through
    // `consegnaElementoMemorizzato()`.
    apriRisultatiMemorizzati(DestinazioneElemento{0});
}

void Form1::Command10_Click(int index) {
    st.DatiModificati = true;
    if (index < 0 || index > 8)
        return;
    // The same shift as in `Combo16_Click()`: button 0 asks for component 1, button 8 for
    // component 9.
    apriRisultatiMemorizzati(DestinazioneElemento{index + 1});
}

// Receives the name picked in the stored results. Destinations run from 0, the base, to 9, the
// last component; others are ignored.
void Form1::consegnaElementoMemorizzato(DestinazioneElemento d, const QString& nome) {
    if (d.componente < 0 || d.componente > 9)
        return;
    // When the panel does not accept the name, the project is not marked as unsaved by this
    // method.
    if (!pannelloComponenti_->scegliElemento(d.componente, nome))
        return;
    st.ProgettoSalvato = false;
}

// Counterpart of the `aggiungiElemento()` call that ends `Salva_Click()`: it keeps the panel's
// lists in step when a stored element is deleted.
void Form1::elementoMemorizzatoEliminato(const QString& nome) {
    pannelloComponenti_->togliElemento(nome);
}

} // namespace vorn::window
