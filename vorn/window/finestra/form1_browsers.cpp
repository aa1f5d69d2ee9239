// Form1: the openers of the stored results browser (Form7), the comparison
// window (Form8) and the experimental database browser (Form9), what a pick
// of a stored element does to the element window, and the comparison's chart.

#include "righe/vorn.h"
#include "vorn/window/dialoghi/form7.h"
#include "vorn/window/dialoghi/form8.h"
#include "vorn/window/dialoghi/form9.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/events.h"
#include "platform/ui/messagebox.h"

namespace vorn::window {

Form7* Form1::form7() const {
    return form7_.data();
}
Form8* Form1::form8() const {
    return form8_.data();
}
Form9* Form1::form9() const {
    return form9_.data();
}

void Form1::connectBrowsers() {
    connect(menu.at(QStringLiteral("Dati_Rw")), &QAction::triggered, this, [this] { Dati_Rw_Click(); });
    connect(menu.at(QStringLiteral("Dati_Lnw")), &QAction::triggered, this, [this] { Dati_Lnw_Click(); });
    connect(menu.at(QStringLiteral("confronta_risultati")), &QAction::triggered, this,
            [this] { confronta_risultati_Click(); });
}

// The "..." buttons of the base element and the components open the browser for their target.
void Form1::apriRisultatiMemorizzati(DestinazioneElemento d) {
    apriForm7(d.componente == 0 ? rules::Form7Setup::baseElement()
                                : rules::Form7Setup::forComponent(d.componente));
}

// Every opening loads the browser afresh from its design state.
void Form1::apriForm7(const rules::Form7Setup& setup) {
    if (form7_)
        delete form7_.data();
    form7_ = new Form7(*this, *services_, setup);
    Form7& f = *form7_;
    switch (setup.kind) {
    case rules::Form7Setup::Kind::Browse:
        f.setWindowTitle(st.Messaggi(riga::kRisultatiSalvati));
        break;
    case rules::Form7Setup::Kind::BaseElement:
        f.setWindowTitle(st.Messaggi(riga::kParteOpaca));
        break;
    case rules::Form7Setup::Kind::Component:
        f.setWindowTitle(pannelloComponenti_->nomeScheda(setup.component) + QStringLiteral(" componente"));
        break;
    }
    if (rules::form7Controls(setup).modal) {
        services_->runModal(f);
        return;
    }
    f.show();
    f.raise();
    f.activateWindow();
}

void Form1::DB_risultati_Click() {
    st.DestinazioneMateriale = QStringLiteral("menu");
    apriForm7(rules::Form7Setup::browse());
}

void Form1::prendiElementoSalvato(const rules::PickDestination& d, const QString& name) {
    using Kind = rules::PickDestination::Kind;
    if (d.kind == Kind::BaseElement)
        consegnaElementoMemorizzato(DestinazioneElemento{0}, name);
    else if (d.kind == Kind::Component)
        consegnaElementoMemorizzato(DestinazioneElemento{d.component}, name);
    if (d.kind == Kind::Component && d.component >= 1 && d.component <= 9) {
        // The component is one rated by Rw over an area again, whatever its loader found.
        pannelloComponenti_->componenteConArea(d.component);
    }
}

void Form1::rimuoviElementoSalvato(const QString& name) {
    elementoMemorizzatoEliminato(name);
}

void Form1::apriForm9(const QString& modo, int component, const QString& banner, const QString& caption) {
    ModoSceltaSperimentale = modo;
    ComponenteSperimentale = component;
    if (!form9_)
        form9_ = new Form9(*this);
    form9_->impostaScopo(rules::form9Purpose(modo), component, banner, caption);
    form9_->show();
    form9_->raise();
    form9_->activateWindow();
}

void Form1::Command12_Click(int index) {
    st.DatiModificati = true;
    if (index < 0 || index > 9)
        return;
    // The target travels as a value beside the banner, never read back from its text.
    if (index == 0)
        apriForm9(QStringLiteral("parte opaca"), 0, st.Messaggi(riga::kParteOpaca) + u':',
                  st.Messaggi(riga::kSeleziona));
    else
        apriForm9(QStringLiteral("infissi"), index, st.Messaggi(riga::kComponente2).arg(index),
                  st.Messaggi(riga::kSeleziona));
}

void Form1::Dati_Rw_Click() {
    apriForm9(QStringLiteral("dati_Rw"), 0, QString(), st.Messaggi(riga::kOk));
}

void Form1::Dati_Lnw_Click() {
    apriForm9(QStringLiteral("dati_Lnw"), 0, QString(), st.Messaggi(riga::kOk));
}

void Form1::confronta_risultati_Click() {
    mostraConfronto(false);
}

void Form1::mostraConfronto(bool modal) {
    if (form8_) {
        form8_->raise();
        form8_->activateWindow();
        return;
    }
    form8_ = new Form8(*this);
    Form8& f = *form8_;
    if (modal) {
        f.setModal(true);
        services_->runModal(f);
        return;
    }
    f.show();
    f.raise();
}

bool Form1::curvaConfrontoInLegenda(bool laboratorio) const {
    return risultati_->curvaConfrontoInLegenda(laboratorio);
}

// The chart of the comparison window: the element's own legend rows and
// "Autoscala" stay as the element's chart left them.
void Form1::disegnaGraficoConfronto(const grafico::DatiGrafico& d) {
    risultati_->disegnaConfronto(d);
}

} // namespace vorn::window
