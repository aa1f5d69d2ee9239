// Form3: the save of a record.

#include "ondaret/window/form3.h"

#include "common/zumarocommonmodule.h"
#include "ondaret/core/categorie.h"
#include "ondaret/core/record.h"
#include "ondaret/window/editor_host.h"
#include "ondaret/window/immagini.h"
#include "platform/ui/messagebox.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

namespace ondaret::window {

QString PercorsoSperimentale() {
    return ZumaroCommonModule::PercorsoDatabases() + QStringLiteral("/Database/Database_sperimentale.db");
}

void Form3::Command2_Click() {
    const auto& m = browser_.statoEditor().Messaggi;
    CampoCorrente.clear();
    ResetLabels();
    // Single-line fields keep the part before a line break.
    for (QLineEdit* e : {Text15, Text8, Text16, Text3}) {
        const QString tagliato = firstLine(e->text());
        if (tagliato != e->text())
            e->setText(tagliato);
    }

    DatiEditor d;
    d.codice = browser_.statoEditor().TipoCategoria;
    d.modifica = Tag == QStringLiteral("1");
    d.nomeSelezionato = browser_.nomeRecord();
    if (d.modifica)
        d.comeLetto = comeLetto_;
    d.nome = Text15->text();
    d.parolaChiave = Combo1->currentText();
    d.certificato = Text4->text();
    d.ente = Text6->text();
    d.societa = Text7->text();
    d.descrizione = Text3->text();
    d.note = Text8->text();
    d.immagine = Text9->text();
    d.cantiere = Text16->text();
    if (!senzaData_)
        d.dataProva = MonthView1->selectedDate();
    for (int i = 10; i <= 14; ++i)
        d.struttura[static_cast<std::size_t>(i - 10)] = struttura(i)->text();
    for (int i = 0; i < 24; ++i)
        d.valori[static_cast<std::size_t>(i)] = Text2[i]->text();

    // Only the picture chosen in this opening is copied, and only under its own name.
    std::optional<CopiaImmagine> copia;
    const auto* cat = category(d.codice);
    if (cat && cat->cartellaImmagini && !PercorsoImmagineScelta.isEmpty() && d.immagine != m(66) &&
        d.immagine == QFileInfo(PercorsoImmagineScelta).fileName())
        copia = CopiaImmagine{PercorsoImmagineScelta,
                              CartellaImmaginiDati(QString::fromUtf8(cat->cartellaImmagini)), d.immagine};

    const auto esito = saveRecord(PercorsoSperimentale(), d, m, copia);
    if (!esito) {
        const auto& e = esito.error();
        if (e.riga == kMsgRecordCambiato) {
            // Never written over another program's change: read again, or keep editing here.
            if (ui::msgBox(e.testo(m), ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation, ui::kProductTitle,
                           this) == ui::MsgResult::Yes) {
                done(QDialog::Rejected);
                browser_.recordSalvato();
            }
            return;
        }
        CampoCorrente = e.campo;
        if (e.controllo)
            segna(true, e.controllo->indice, e.controllo->tipo == Controllo::Tipo::Etichetta);
        ui::msgCritical(e.testo(m), this);
        if (e.riga != 67)
            Text15->setFocus();
        return;
    }
    done(QDialog::Accepted);
    browser_.recordSalvato();
}

} // namespace ondaret::window
