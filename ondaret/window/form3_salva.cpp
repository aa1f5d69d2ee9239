// Form3: the save of a record.

#include "ondaret/window/form3.h"
#include "righe/ravenel.h"

#include "common/zumarocommonmodule.h"
#include "ondaret/core/categorie.h"
#include "ondaret/core/record.h"
#include "ondaret/window/editor_host.h"
#include "ondaret/window/immagini.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace ondaret::window {

namespace {

// What a number box of a record takes. Levels are positive decibels; an
// improvement may be negative, as may the terms C, Ctr and Ci. A band or an
// index left empty is stored as not measured; the physical data start at 0,
// the editor's "not known".
std::optional<ui::NumberRange> intervallo(const Scrittura& s, int tipoDato) {
    using Q = runtime::Quantity;
    if (s.controllo.tipo == Controllo::Tipo::Testo1) {
        if (s.controllo.indice >= 22)
            return ui::rangeOf(Q::Term, false);
        if (tipoDato == 1 || tipoDato == 3)
            return ui::rangeOf(Q::Improvement, false);
        return ui::rangeOf(Q::SoundReduction, false);
    }
    const QString campo = s.campo;
    if (campo.startsWith(QStringLiteral("m'")))
        return ui::rangeOf(Q::SurfaceMass);
    if (campo.startsWith(QStringLiteral("s "))) {
        ui::NumberRange r = ui::rangeOf(Q::ElementThickness);
        r.whole = true;
        return r;
    }
    if (campo.startsWith(QStringLiteral("Area")))
        return ui::rangeOf(Q::Area);
    if (campo.startsWith(QStringLiteral("fc")))
        return ui::rangeOf(Q::CriticalFrequency);
    if (campo.startsWith(QStringLiteral("Eta")))
        return ui::rangeOf(Q::LossFactor);
    if (campo.startsWith(QStringLiteral("V ")))
        return ui::rangeOf(Q::Volume);
    return std::nullopt;
}

} // namespace

bool Form3::numeriValidi(const DatiEditor& d) {
    const auto& m = browser_.statoEditor().Messaggi;
    const auto* cat = category(d.codice);
    const int tipoDato = cat ? cat->tipoDato : -1;
    std::vector<QString> strutturali;
    for (const auto& c : structureFields(d.codice))
        strutturali.push_back(QString::fromUtf8(c.campo));
    for (const auto& s : recordWrites(d, m)) {
        QLineEdit* box = nullptr;
        if (s.controllo.tipo == Controllo::Tipo::Testo1)
            box = Text2[s.controllo.indice];
        else if (std::find(strutturali.begin(), strutturali.end(), s.campo) != strutturali.end())
            box = struttura(s.controllo.indice + 4);
        const auto r = box ? intervallo(s, tipoDato) : std::nullopt;
        if (!r)
            continue;
        ui::setBoxRule(box, ui::boxName(s.etichetta), *r);
        bool rifiutato = false;
        (void)ui::readBox(box, box->accessibleName(), *r, this, &rifiutato);
        if (rifiutato) {
            CampoCorrente = s.etichetta;
            segna(true, s.controllo.indice, s.controllo.tipo == Controllo::Tipo::Etichetta);
            return false;
        }
    }
    return true;
}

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
    // Without a picture the record keeps the marker every language reads.
    d.immagine = Text9->text() == m(riga::kSenzaImmagine) ? m(riga::kSenza) : Text9->text();
    d.cantiere = Text16->text();
    if (!senzaData_)
        d.dataProva = MonthView1->selectedDate();
    for (int i = 10; i <= 14; ++i)
        d.struttura[static_cast<std::size_t>(i - 10)] = struttura(i)->text();
    for (int i = 0; i < 24; ++i)
        d.valori[static_cast<std::size_t>(i)] = Text2[i]->text();

    // A number the record cannot hold is refused by name before anything is written.
    if (!numeriValidi(d))
        return;

    // Only the picture chosen in this opening is copied, and only under its own name.
    std::optional<CopiaImmagine> copia;
    const auto* cat = category(d.codice);
    if (cat && cat->cartellaImmagini && !PercorsoImmagineScelta.isEmpty() && d.immagine != m(riga::kSenza) &&
        d.immagine == QFileInfo(PercorsoImmagineScelta).fileName())
        copia = CopiaImmagine{PercorsoImmagineScelta,
                              CartellaImmaginiDati(QString::fromUtf8(cat->cartellaImmagini)), d.immagine};

    const auto esito = saveRecord(PercorsoSperimentale(), d, m, copia);
    if (!esito) {
        const auto& e = esito.error();
        if (e.riga == riga::kRecordCambiato) {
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
