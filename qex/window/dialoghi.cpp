/*
 * Builds two dialogs whose labels come from a message function, with Italian wording as the
 * fallback. The first offers five calculation types: clicking a radio button records the type, and
 * Ok copies it into the result fields. The second collects three or four project texts, which Ok
 * or Enter stores in TestiSalvati. Both leave their answer in member fields, so the dialog object
 * must live until the caller has read them.
 */
#include "qex/window/dialoghi.h"
#include "righe/qex.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qex::window {

namespace {
// Falls back to the Italian text both when no message function was given and when it returns
// nothing for row n.
QString testo(const TestoMessaggio& m, int n, const char* italiano) {
    const QString t = m ? m(n) : QString();
    return t.isEmpty() ? QString::fromUtf8(italiano) : t;
}
} // namespace

FormSceltaCalcolo::FormSceltaCalcolo(const TestoMessaggio& m, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FormSceltaCalcolo"));
    setWindowTitle(QStringLiteral("ZUMAROpro - ") +
                   testo(m, riga::kSceltaTipoCalcolo, "Scelta tipo di calcolo"));
    setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    auto* v = new QVBoxLayout(this);
    v->addWidget(new QLabel(testo(m, riga::kSelezionareTipoProgettoCalcolo,
                                  "Selezionare il tipo di progetto per il calcolo del livello interno L2:"),
                            this));
    // The position in this array is the calculation type: the same i numbers the radio button, its
    // click handler and the value stored in tipo, so reordering the rows changes what a choice
    // means.
    const std::array<std::pair<int, const char*>, 5> scelte{{
        {riga::kCalcoloLivelloPressioneSonoraComplessivoNell,
         "Calcolo del livello di pressione sonora complessivo nell'ambiente ricevente"},
        {riga::kCalcoloSpettroPressioneSonoraNellAmbienteRicevente,
         "Calcolo dello spettro di pressione sonora nell'ambiente ricevente"},
        {riga::kCalcoloLivelloPressioneSonoraComplessivoModello,
         "Calcolo del livello pressione sonora complessivo (modello semplificato per indice di valutazione)"},
        {riga::kCalcoloSpettroPressioneSonoraNellAmbienteRiceventeSpettro,
         "Calcolo dello spettro di pressione sonora nell'ambiente ricevente (spettro L1,2m o Lw noto)"},
        {riga::kCalcoloSpettroPressioneSonoraNellAmbienteRiceventeValore,
         "Calcolo dello spettro di pressione sonora nell'ambiente ricevente (valore di overall L1,2m o "
         "Lw noto)"},
    }};
    auto* frame1 = new QGroupBox(
        testo(m, riga::kSorgentiSonoreInterneAll, "Sorgenti sonore interne all'edificio"), this);
    auto* frame2 = new QGroupBox(
        testo(m, riga::kSorgentiSonoreEsterneAll, "Sorgenti sonore esterne all'edificio"), this);
    auto* l1 = new QVBoxLayout(frame1);
    auto* l2 = new QVBoxLayout(frame2);
    for (int i = 0; i < 5; ++i) {
        // Created without a parent; adding it to l1 or l2 hands it to that group box. Types 0 and
        // 1 go under internal sources, 2 to 4 under external ones.
        OptionTipoAttenuazione[i] = new QRadioButton(testo(m, scelte[i].first, scelte[i].second));
        (i < 2 ? l1 : l2)->addWidget(OptionTipoAttenuazione[i]);
        connect(OptionTipoAttenuazione[i], &QRadioButton::clicked, this,
                [this, i] { OptionTipoAttenuazione_Click(i); });
    }
    CheckCalcoloL1 = new QCheckBox(testo(m, riga::kCalcolareL12mNota,
                                         "Calcolare L1,2m nota la potenza sonora Lw della sorgente sonora"));
    // Starts disabled because the preselected type 0 is an internal one; the click handler enables
    // it for types 2 to 4.
    CheckCalcoloL1->setEnabled(false);
    l2->addWidget(CheckCalcoloL1);
    v->addWidget(frame1);
    v->addWidget(frame2);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    CommandScelta[0] = new QPushButton(testo(m, riga::kOk, "Ok"), this);
    CommandScelta[1] = new QPushButton(testo(m, riga::kAnnulla, "Annulla"), this);
    CommandScelta[0]->setDefault(true);
    for (int i = 0; i < 2; ++i) {
        bottoni->addWidget(CommandScelta[i]);
        connect(CommandScelta[i], &QPushButton::clicked, this, [this, i] { CommandScelta_Click(i); });
    }
    v->addLayout(bottoni);
    // setChecked does not emit clicked, so this marks the button without running the handler, and
    // tipo keeps its initial value.
    OptionTipoAttenuazione[0]->setChecked(true);
}

void FormSceltaCalcolo::OptionTipoAttenuazione_Click(int i) {
    tipo = i;
    CheckCalcoloL1->setEnabled(i >= 2);
}

void FormSceltaCalcolo::CommandScelta_Click(int i) {
    if (i == 0) {
        // Until Ok, clicking a type has changed tipo but not scelta.
        scelta = tipo;
        potenza = CheckCalcoloL1->isChecked();
        accept();
    } else {
        // Lies outside the types 0 to 4, so a cancelled choice cannot be mistaken for one of them.
        scelta = 255;
        reject();
    }
}

FormInfoProgetto::FormInfoProgetto(const TestoMessaggio& m, bool conEmittente, QWidget* parent)
    : QDialog(parent), conEmittente_(conEmittente) {
    setObjectName(QStringLiteral("FormInfoProgetto"));
    setWindowTitle(QStringLiteral("Informazioni progetto"));
    auto* g = new QGridLayout(this);
    const std::array<const char*, 4> etichette{"Numero / sigla allegato", "Tipo di sorgente sonora",
                                               "Descrizione ambiente RICEVENTE",
                                               "Descrizione ambiente EMITTENTE"};
    const std::array<int, 4> righe{riga::kNumeroSiglaAllegato, riga::kTipoSorgenteSonora,
                                   riga::kDescrizioneAmbienteRicevente, riga::kDescrizioneAmbienteEmittente};
    for (int i = 0; i < 4; ++i) {
        LabelInfoProgetto[i] = new QLabel(testo(m, righe[i], etichette[i]), this);
        TextInfoProgetto[i] = new QLineEdit(this);
        TextInfoProgetto[i]->setMinimumWidth(360);
        g->addWidget(LabelInfoProgetto[i], i, 0);
        g->addWidget(TextInfoProgetto[i], i, 1);
    }
    // The fourth row is still built, so both arrays hold valid widgets; it is hidden and disabled,
    // and SalvaInfoProgetto skips it.
    if (!conEmittente) {
        LabelInfoProgetto[3]->hide();
        TextInfoProgetto[3]->hide();
        TextInfoProgetto[3]->setEnabled(false);
    }
    CommandOk = new QPushButton(testo(m, riga::kOk, "Ok"), this);
    CommandAnnulla = new QPushButton(testo(m, riga::kAnnulla, "Annulla"), this);
    auto* b = new QHBoxLayout;
    b->addStretch();
    b->addWidget(CommandOk);
    b->addWidget(CommandAnnulla);
    g->addLayout(b, 4, 0, 1, 2);
    connect(CommandOk, &QPushButton::clicked, this, [this] {
        SalvaInfoProgetto();
        accept();
    });
    connect(CommandAnnulla, &QPushButton::clicked, this, [this] {
        // Enter may already have stored texts and set confermato, so cancelling takes the flag
        // back. TestiSalvati keeps what was stored, so the flag decides whether it counts.
        confermato = false;
        reject();
    });
}

void FormInfoProgetto::SalvaInfoProgetto() {
    // Without the emitter field, entry 3 of TestiSalvati keeps its earlier content.
    for (int i = 0; i < 4; ++i)
        if (i < 3 || conEmittente_)
            TestiSalvati[static_cast<std::size_t>(i)] = TextInfoProgetto[i]->text();
    confermato = true;
}

void FormInfoProgetto::keyPressEvent(QKeyEvent* e) {
    // Enter stores the texts and keeps the dialog open.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        SalvaInfoProgetto();
        // Returning here keeps the key from QDialog, which would press the default button on
        // Enter. Other keys, such as Escape, still reach the base class.
        return;
    }
    QDialog::keyPressEvent(e);
}

} // namespace qex::window
