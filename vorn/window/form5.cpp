/*
 * Builds the window in which a structural material is entered or edited, and writes the result to
 * the material database. The prepara method stores the action and fills the boxes, so it must run
 * before Ok is pressed; meanwhile an event filter limits typing and reacts when the thickness,
 * density or surface mass box loses focus. Ok passes the box texts through validaStrutturale, adds
 * or updates the record, refreshes the lists and hands control back to Form2, whereas Annulla only
 * hands control back. The record being edited is identified by the name in Form2's Text1.
 */
#include "vorn/window/form5.h"

#include "vorn/rules/material_store.h"
#include "vorn/window/form1.h"
#include "vorn/window/form2.h"
#include "vorn/window/material_lists.h"
#include "vorn/window/services.h"

#include "platform/ui/events.h"
#include "platform/ui/messagebox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace vorn::window {

using namespace services;
using namespace materiali;

namespace {

const QColor kBluScuro(22, 37, 75);

// A label text with the colon the layout puts after it, once.
QString conDuePunti(const QString& s) {
    return s.endsWith(u':') ? s : s + u':';
}

} // namespace

// The Qt parent is Form1, while f2_ is only a reference to Form2, so Form2 must outlive this
// window.
Form5::Form5(Form2& owner) : QWidget(&owner.form1(), Qt::Window), f2_(owner) {
    setObjectName(QStringLiteral("Form5"));
    // Closing also schedules the deletion of the object, so each opening needs a new Form5 and a
    // plain pointer kept to it goes stale.
    setAttribute(Qt::WA_DeleteOnClose);
    // Closed only through its two buttons.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("ZUMAROpro - Materiale parete"));
    QPalette blu = palette();
    blu.setColor(QPalette::WindowText, kBluScuro);
    blu.setColor(QPalette::Text, kBluScuro);
    setPalette(blu);
    QFont bold = font();
    bold.setBold(true);

    auto box = [this](int maxLength = 255) {
        auto* e = new QLineEdit(this);
        e->setMaxLength(maxLength);
        return e;
    };
    auto label = [this, &bold](const char* text) {
        auto* l = new QLabel(QString::fromUtf8(text), this);
        l->setFont(bold);
        return l;
    };
    Label1 = label("Nome materiale");
    Text1 = box();
    Label2 = label("Descrizione materiale:");
    Text2 = box();
    Label10 = label("Parola chiave:");
    Text10 = box();
    Label11 = label("Parametri acustici:");
    Label3 = label("Spessore [mm]:");
    Text3 = box(40);
    Label4 = label("Densità [kg/m³]:");
    Text4 = box(40);
    Label5 = label("Massa areica m' (kg/m²):");
    Text5 = box(40);
    Label6 = label("Modulo di Young [GPa]:");
    Text6 = box(40);
    Label8 = label("Fattore di perdita interna:");
    Text8 = box(40);
    Label9 = label("Rapporto di Poisson:");
    Text9 = box(40);
    // This pair joins no layout and stays hidden, yet Text7 still carries the record's coincidence
    // frequency from prepara to the validation in Command1_Click.
    Label7 = label("Frequenza di coincidenza fc (Hz):");
    Text7 = box(40);
    Label7->hide();
    Text7->hide();
    Text7->setEnabled(false);
    Command1 = new QPushButton(QStringLiteral("Ok"), this);
    Command2 = new QPushButton(QStringLiteral("Annulla"), this);

    auto* layout = new QVBoxLayout(this);
    for (auto [l, e] : {std::pair{Label1, Text1}, std::pair{Label2, Text2}, std::pair{Label10, Text10}}) {
        layout->addWidget(l);
        layout->addWidget(e);
    }
    layout->addSpacing(6);
    layout->addWidget(Label11);
    auto* Frame1 = new QGroupBox(this);
    auto* grid = new QGridLayout(Frame1);
    int row = 0;
    for (auto [l, e] : {std::pair{Label3, Text3}, std::pair{Label4, Text4}, std::pair{Label5, Text5},
                        std::pair{Label6, Text6}, std::pair{Label8, Text8}, std::pair{Label9, Text9}}) {
        // The widgets were created as children of the window; adding them to the grid reparents
        // them to Frame1.
        grid->addWidget(l, row, 0);
        grid->addWidget(e, row, 1);
        e->setFixedWidth(twips(1500));
        // The filter covers only the six numeric boxes of this grid, so name, description and
        // keyword accept any character.
        e->installEventFilter(this);
        ++row;
    }
    layout->addWidget(Frame1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Command2);
    layout->addLayout(buttons);

    ui::onClick(Command1, [this] { Command1_Click(); });
    ui::onClick(Command2, [this] { Command2_Click(); });
    ImpostaTesti();
    setFixedWidth(twips(6255));
    // The height is taken from the layout's hint, so this has to follow ImpostaTesti, which sets
    // the final label texts.
    setFixedHeight(sizeHint().height());
}

// Replaces the built-in Italian texts with those of the message table. Label1 and the hidden
// Label7 are not touched and keep the constructor's text.
void Form5::ImpostaTesti() {
    const MessageTable& m = f2_.form1().st.Messaggi;
    Label2->setText(conDuePunti(m(340)));
    Label10->setText(conDuePunti(m(84)));
    Label11->setText(conDuePunti(m(341)));
    Label3->setText(conDuePunti(m(85)));
    Label4->setText(conDuePunti(m(342)));
    Label5->setText(conDuePunti(m(343)));
    Label6->setText(conDuePunti(m(344)));
    Label8->setText(conDuePunti(m(345)));
    Label9->setText(conDuePunti(m(346)));
    Command1->setText(m(319));
    Command2->setText(m(320));
    Text10->setText(m(325));
}

// Maps the box number in a validation refusal to its widget. Numbers without a case, such as 2 and
// 10, give null, which the caller must check.
QLineEdit* Form5::casella(int n) const {
    switch (n) {
    case 1:
        return Text1;
    case 3:
        return Text3;
    case 4:
        return Text4;
    case 5:
        return Text5;
    case 6:
        return Text6;
    case 7:
        return Text7;
    case 8:
        return Text8;
    case 9:
        return Text9;
    default:
        return nullptr;
    }
}

// Fills the boxes for a new material or from record r. A null r gives the same blank form as a new
// material, but azione_ keeps the action passed in, and that is what Ok later acts on.
void Form5::prepara(Azione azione, const DbRecord* r) {
    azione_ = azione;
    const MessageTable& m = f2_.form1().st.Messaggi;
    if (azione == Azione::Nuovo || !r) {
        for (QLineEdit* e : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text9})
            e->clear();
        // A new material starts with a loss factor of 0.01 instead of an empty box.
        Text8->setText(formatGeneral(0.01));
        Text10->setText(m(325));
        setWindowTitle(m(324));
        return;
    }
    // A missing column or a null value gives an empty text. Text values are shown as stored, even
    // when they look like numbers; other values go through formatGeneral if they convert to a
    // double.
    auto testo = [r](const QString& c) {
        const auto it = r->find(c);
        if (it == r->end() || it->second.isNull())
            return QString();
        bool ok = false;
        const double d = it->second.toDouble(&ok);
        return it->second.typeId() == QMetaType::QString || !ok ? it->second.toString() : formatGeneral(d);
    };
    Text1->setText(testo(col::Materiale));
    Text2->setText(testo(col::DescrizioneMateriale));
    Text3->setText(testo(col::Spessore));
    Text4->setText(testo(col::Densita));
    Text5->setText(testo(col::MassaSuperficiale));
    Text6->setText(testo(col::ModuloYoung));
    Text7->setText(testo(col::FrequenzaCoincidenza));
    Text8->setText(testo(col::FattorePerdita));
    Text9->setText(testo(col::Poisson));
    Text10->setText(testo(col::ParolaChiave));
    // A zero or a text that is no number shows as an empty box.
    for (QLineEdit* e : {Text3, Text4, Text5, Text6, Text7, Text8, Text9}) {
        const auto v = parseNumber(e->text());
        if (!v || *v == 0)
            e->clear();
    }
}

bool Form5::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        // Digits, backspace, "." and ",": no sign and no exponent.
        const QString t = static_cast<QKeyEvent*>(event)->text();
        // Keys without text, such as the arrows, and control characters such as backspace pass
        // through. A printable key must be exactly one digit, "." or ",", so "-", "e" and the
        // space are swallowed by returning true.
        if (!t.isEmpty() && t.at(0).isPrint() &&
            !(t.size() == 1 && (t.at(0).isDigit() || t == u"." || t == u",")))
            return true;
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == Text3)
            Text3_LostFocus();
        else if (watched == Text4)
            Text4_LostFocus();
        else if (watched == Text5)
            Text5_LostFocus();
    }
    // A focus loss is passed on as well, so the box still does its own handling of the event.
    return QWidget::eventFilter(watched, event);
}

// Recomputes thickness, density and surface mass together after one of them was left; lasciata
// tells relazioneStrutturale which one.
void Form5::relazione(int lasciata) {
    const Terna prima{Text3->text(), Text4->text(), Text5->text()};
    const Terna dopo = relazioneStrutturale(lasciata, prima);
    // Only a changed text is written back, because setText moves the cursor and drops the undo
    // history of the box.
    if (dopo.a != prima.a)
        Text3->setText(dopo.a);
    if (dopo.b != prima.b)
        Text4->setText(dopo.b);
    if (dopo.c != prima.c)
        Text5->setText(dopo.c);
}

void Form5::Command1_Click() {
    Form1& f1 = f2_.form1();
    const MessageTable& m = f1.st.Messaggi;
    // The order is name, description, keyword, then boxes 3 to 9.
    const InputStrutturale in{Text1->text(), Text2->text(), Text10->text(), Text3->text(), Text4->text(),
                              Text5->text(), Text6->text(), Text7->text(),  Text8->text(), Text9->text()};
    const auto campi = validaStrutturale(in, m(325));
    if (!campi) {
        const Rifiuto& r = campi.error();
        QString testo = m(r.messaggio);
        // Message 348 is followed by a list with one "- " line for each missing field, whose
        // entries are themselves message numbers: 85 and 342 would add two lines. Other refusals
        // may carry a detail text.
        if (r.messaggio == 348) {
            testo += u':';
            for (int riga : r.mancanti)
                testo += QStringLiteral("\n- ") + m(riga);
        } else if (!r.dettaglio.isEmpty()) {
            testo += u'\n' + r.dettaglio;
        }
        if (QLineEdit* e = casella(r.casella))
            e->setFocus();
        ui::msgCritical(testo, this);
        return;
    }
    // The cleaned texts go back into their boxes.
    const QString nome = campi->front().second.toString();
    Text1->setText(nome);
    Text2->setText(primaRiga(Text2->text()));
    Text10->setText(campi->back().second.toString());
    // The name before editing is the key for the update, since the user may have changed it in
    // Text1.
    const QString vecchio = f2_.Text1->text();
    const EsitoDb esito =
        azione_ == Azione::Nuovo
            ? aggiungiMateriale(PercorsoMateriali(), Famiglia::Strutturale, *campi)
            : modificaMateriale(PercorsoMateriali(), Famiglia::Strutturale, vecchio, *campi);
    // Only Fatto goes on to the lists and closes the window. The other outcomes show a message and
    // return, leaving the input in place for another try.
    switch (esito.esito) {
    case Esito::Fatto:
        break;
    case Esito::Duplicato:
        Text1->setFocus();
        ui::msgCritical(m(354), this);
        return;
    case Esito::NonTrovato:
        ui::msgCritical(testoNonTrovato(f1, vecchio, Famiglia::Strutturale), this);
        return;
    case Esito::Errore:
        ui::msgCritical(m(355) + u'\n' + esito.errore, this);
        return;
    }
    // An empty old name tells aggiornaListe that there is no earlier entry to replace.
    aggiornaListe(f1, Famiglia::Strutturale, azione_ == Azione::Nuovo ? QString() : vecchio, nome);
    f2_.ritornoDallEditor(tabella(Famiglia::Strutturale), nome);
    close();
}

// Returns to Form2 with the name it already shows; nothing is written to the database.
void Form5::Command2_Click() {
    f2_.ritornoDallEditor(tabella(Famiglia::Strutturale), f2_.Text1->text());
    close();
}

} // namespace vorn::window
