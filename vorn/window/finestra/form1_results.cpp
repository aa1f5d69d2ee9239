// Form1: publication of an accepted result, the chart option and the result table.

#include "righe/vorn.h"
#include "vorn/rules/relation_checks.h"
#include "vorn/window/dialoghi/form_tabella_risultati.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

namespace vorn::window {

namespace {

// The result table's copy reads the results and the single-number box as they are then.
class RiferimentoForm1 final : public FonteRiferimento {
public:
    // Holds a reference and owns nothing, so the table must not query this object once that Form1
    // is gone.
    explicit RiferimentoForm1(const Form1& f) : f_(f) {}
    [[nodiscard]] const StatoRisultati& risultati() const override {
        return f_.documentoElemento.risultati();
    }
    // A composite wall of single numbers has no rating: no reference column.
    [[nodiscard]] bool colonnaRiferimento() const override {
        return !(tipoCalcolo(f_.documentoElemento.tipo()) == kinds::TipoCalcolo::Facciata &&
                 f_.documentoElemento.composta().numeriUnici);
    }

private:
    const Form1& f_;
};

} // namespace

// Shows the question, a line break and the kRisultatoFuoriCampoValidita text, and returns true for
// Yes alone. kDomandaIntercapedineVuota is no row of the message table: its text is a constant of
// verifiche, while other values of messaggio are looked up as rows.
bool Form1::chiediRelazione(int messaggio) {
    const QString primo = messaggio == verifiche::kDomandaIntercapedineVuota
                              ? verifiche::kTestoIntercapedineVuota
                              : st.Messaggi(messaggio);
    const auto risposta =
        ui::msgBox(primo + QChar(13) + st.Messaggi(riga::kRisultatoFuoriCampoValidita), ui::MsgButtons::YesNo,
                   ui::MsgIcon::Exclamation, ui::kProductTitle, this);
    return risposta == ui::MsgResult::Yes;
}

void Form1::erroreCalcolo(const QString& detail) {
    QString testo = st.Messaggi(riga::kErroreCalcolo);
    if (!detail.isEmpty())
        testo += QChar(13) + detail;
    ui::msgCritical(testo, this);
}

// Marks the result as current, then enables the commands in two groups. Nothing is disabled here:
// with tabellaEConfronto false, buttons 12 and 13 and their two menu entries keep the state they
// had.
void Form1::abilitaComandiRisultato(bool tabellaEConfronto) {
    documentoElemento.risultati().RisultatoCorrente = true;
    for (int b : {9, 8, 3})
        Toolbar1[b]->setEnabled(true);
    for (const char* name : {"esp_excel", "mnuFileEsportaWord", "Salva"})
        menu.at(QString::fromLatin1(name))->setEnabled(true);
    if (!tabellaEConfronto)
        return;
    for (int b : {12, 13})
        Toolbar1[b]->setEnabled(true);
    for (const char* name : {"confronta_risultati", "tab_risultati"})
        menu.at(QString::fromLatin1(name))->setEnabled(true);
}

// Publication of an accepted airborne result: labels, commands, spectrum, chart.
void Form1::pubblicaAereo(const models::RisultatoElemento& r) {
    // The rating values must be in the document before mostraEtichetteRisultato, which composes
    // its sheet from documentoElemento. The spectrum goes in before disegnaRisultato, which gets
    // no argument to take it from.
    auto& ris = documentoElemento.risultati();
    ris.CurvaRiferimento = r.valutazione.CurvaRiferimento;
    ris.TraslazioneRiferimento = r.valutazione.TraslazioneRiferimento;
    ris.SommaScostamenti = r.valutazione.SommaScostamenti;
    ris.IndiceRw = r.IndiceRw;
    ris.AdattamentoC = r.AdattamentoC;
    ris.AdattamentoCtr = r.AdattamentoCtr;
    mostraEtichetteRisultato();
    abilitaComandiRisultato(true);
    ris.SpettroRisultato = r.SpettroRisultato;
    risultati_->disegnaRisultato();
}

void Form1::Check3_Click() {
    // A composite wall of single numbers draws no spectrum.
    if (tipoCalcolo(documentoElemento.tipo()) == kinds::TipoCalcolo::Facciata &&
        documentoElemento.composta().numeriUnici)
        return;
    if (!kinds::rivestimento(tipoCalcolo(documentoElemento.tipo()))) {
        risultati_->disegnaRisultato();
        return;
    }
    // Bands 3 to 18 are 100 to 3150 Hz, the range CompilaTabellaRisultati fills for linings. The
    // two generic subtypes have single numbers only, so nothing is drawn for them.
    if (!kinds::unoDi(sottotipo(documentoElemento.tipo()),
                      {kinds::Sottotipo::ControsoffittoGenerico, kinds::Sottotipo::ControplaccaggioGenerico}))
        risultati_->disegnaRisultatoConBase(3, 18);
}

// Composed anew at each call from the document, the layer sets and the window's state, so the
// labels follow a changed result without any cache to clear.
scheda::Scheda Form1::schedaRisultati() const {
    scheda::Ingresso in{documentoElemento, st.sets};
    in.massaComponenti = st.MassaComponenti;
    in.spessoreBase = st.SpessoreParteBase;
    return scheda::componi(in);
}

scheda::Formato Form1::formatoFinestra() const {
    return scheda::Formato(runtime::numberLanguageOf(st.Messaggi.language().toStdString()));
}

void Form1::mostraEtichetteRisultato() {
    const scheda::Scheda s = schedaRisultati();
    const scheda::Formato f = formatoFinestra();
    const QString dB = QStringLiteral(" dB");
    risultati_->mostraIndice(f.indice(s.indice) + dB);
    // Impact comes first: its sheet shows Ci in the field of C and leaves Ctr alone. Any other
    // sheet writes C and Ctr only when s.termini is set.
    if (s.calpestio) {
        risultati_->mostraAdattamentoC(QStringLiteral("Ci= ") + f.indice(s.Ci) + dB);
    } else if (s.termini) {
        risultati_->mostraAdattamentoC(QStringLiteral("C= ") + f.indice(s.C) + dB);
        risultati_->mostraAdattamentoCtr(QStringLiteral("Ctr= ") + f.indice(s.Ctr) + dB);
    }
    if (s.deltaRw)
        risultati_->mostraDeltaRw(f.indice(*s.deltaRw) + dB);
    if (s.deltaLw)
        risultati_->mostraDeltaLw(f.indice(*s.deltaLw) + dB);
}

// Can be null: the table is made by CompilaTabellaRisultati when first needed, so a caller must
// test the pointer.
FormTabellaRisultati* Form1::Form4() const {
    return form4_.data();
}

// Creates the table window on the first call and rewrites the rows of that same window afterwards.
// Rows 0 to 20 are the bands, 21 to 23 the single numbers; the kind of element decides which are
// filled and how they are labelled. The window is filled here, not shown.
void Form1::CompilaTabellaRisultati() {
    if (!form4_) {
        form4_ = new FormTabellaRisultati(st.Messaggi, std::make_unique<RiferimentoForm1>(*this), nullptr);
        // Closing only hides the window, so form4_ stays valid and the next call refills it
        // instead of building another.
        form4_->setAttribute(Qt::WA_DeleteOnClose, false);
        form4_->onClose = [this] {
            Toolbar1[12]->setEnabled(true);
            setEnabled(true);
        };
        // Without an owner, but not outliving the main window.
        FormTabellaRisultati* table = form4_.data();
        // The table is also the context object of the connection: if it is deleted first, Qt drops
        // the connection and the lambda cannot delete it a second time.
        connect(this, &QObject::destroyed, table, [table] { delete table; });
    }
    FormTabellaRisultati& f = *form4_;
    const auto& r = documentoElemento.risultati();
    const auto tipo = tipoCalcolo(documentoElemento.tipo());
    const scheda::Formato formato = formatoFinestra();
    auto valore = [&formato](double v) { return formato.banda(v); };
    auto frequenza = [&](int i) { return formato.numero(st.FrequenzeBande[static_cast<std::size_t>(i)], 0); };
    auto bande = [&](int a, int b) {
        for (int i = a; i <= b; ++i)
            f.impostaRiga(i, frequenza(i), valore(r.SpettroRisultato[i]));
    };
    // Shared by the kinds with an airborne index. Row 23 is shown again each time because the
    // impact branch hides it and the window is reused.
    auto aerei = [&] {
        f.impostaRiga(21, QStringLiteral("Rw [dB]"), valore(r.IndiceRw));
        f.impostaRiga(22, QStringLiteral("C [dB]"), formato.indice(r.AdattamentoC));
        f.impostaRiga(23, QStringLiteral("Ctr [dB]"), formato.indice(r.AdattamentoCtr));
        f.mostraRiga(23, true);
    };
    if (kinds::pareteAerea(tipo)) {
        f.impostaIntestazioneValori(QStringLiteral("Ri [dB]"));
        bande(0, 20);
        aerei();
    } else if (tipo == kinds::TipoCalcolo::Calpestio) {
        f.impostaIntestazioneValori(QStringLiteral("Lni [dB]"));
        bande(0, 20);
        f.impostaRiga(21, QStringLiteral("Ln,w [dB]"), valore(r.IndiceLnw));
        f.impostaRiga(22, QStringLiteral("Ci [dB]"), formato.indice(r.AdattamentoCi));
        // An impact result has one adaptation term, Ci, so the third single-number row is blanked
        // and hidden.
        f.impostaEtichetta(23, QStringLiteral(" "));
        f.mostraRiga(23, false);
    } else if (tipo == kinds::TipoCalcolo::Facciata) {
        f.impostaIntestazioneValori(QStringLiteral("Ri [dB]"));
        if (!documentoElemento.composta().numeriUnici)
            bande(0, 20);
        aerei();
    } else if (kinds::rivestimento(tipo)) {
        aerei();
        // Linings and ceilings are calculated from 100 to 3150 Hz, the generic ones
        // as single numbers only: the other bands say "-", as the reports do.
        for (int i = 0; i < 21; ++i)
            f.impostaRiga(i, frequenza(i), QStringLiteral("-"));
        // The dashes go in first, so bande(3, 18) overwrites 16 of the 21 rows and leaves "-" in
        // rows 0 to 2, 19 and 20. The generic subtypes keep all 21 dashes.
        if (!kinds::unoDi(sottotipo(documentoElemento.tipo()), {kinds::Sottotipo::ControplaccaggioGenerico,
                                                                kinds::Sottotipo::ControsoffittoGenerico}))
            bande(3, 18);
    }
}

} // namespace vorn::window
