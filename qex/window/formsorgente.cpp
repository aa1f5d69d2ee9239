/*
 * Fills a dialog with a noise source's name, kind, picture and levels, and saves what the user
 * leaves there. SetClassSorgenteCorrente loads a source into the controls; on OK,
 * InserisciSorgente checks the ranges, hands the texts from Testi to SalvaSorgente, and then
 * updates the host's list. The picture on screen and FileImmagine, the path that gets saved, are
 * separate state, so the picture methods have to keep them in step. Tag and the source to modify
 * must be set before OK is pressed, because the save reads both at that moment.
 */
#include "qex/window/formsorgente.h"
#include "righe/qex.h"

#include "common/module4.h"
#include "common/pictures.h"
#include "common/zumarocommonmodule.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "qex/window/immagine_sorgente.h"
#include "qex/window/mdi_services.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

namespace qex::window {

namespace {
// A source's levels in dB: no negative level, none beyond a sound power the models meet.
constexpr ui::NumberRange kLivelloSorgente{0, 200};
// The index is the band number k shared by Text1, Text2, GetLp and the saved texts: k = 13 is 1000
// Hz in each of them. Reordering this table would mislabel the levels.
constexpr std::array<int, 21> kFrequenze{50,  63,  80,   100,  125,  160,  200,  250,  315,  400, 500,
                                         630, 800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000};
} // namespace

// The host's text wins and the Italian one is used when the host returns an empty string. The
// fallback is read as UTF-8 because some of these literals hold accented letters.
QString FormSorgente::M(int n, const char* italiano) const {
    const QString t = host_.Messaggi(n);
    return t.isEmpty() ? QString::fromUtf8(italiano) : t;
}

// The keys given to the control arrays here are what the click handlers and the event filter
// decide on, so they must change together. The host is kept by reference and has to outlive the
// dialog.
FormSorgente::FormSorgente(SourceLibraryHost& host, QWidget* parent)
    : QDialog(parent ? parent : host.Finestra()), host_(host) {
    setObjectName(QStringLiteral("FormSorgente"));
    setWindowTitle(QStringLiteral("ZUMAROpro - ") + M(riga::kSorgenteRumore, "Sorgente di rumore"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    auto* radice = new QHBoxLayout(this);

    // Left frame: general information.
    auto* sinistra = new QGroupBox(this);
    auto* s = new QVBoxLayout(sinistra);
    Label4 = new QLabel(M(riga::kInformazioniGenerali, " Informazioni generali"), this);
    QFont grassetto = Label4->font();
    grassetto.setBold(true);
    Label4->setFont(grassetto);
    s->addWidget(Label4);
    Label1.set(11, new QLabel(M(riga::kNome, "Nome"), this));
    s->addWidget(Label1[11]);
    TextNome = new QLineEdit(this);
    TextNome->setObjectName(QStringLiteral("TextNome"));
    TextNome->setMaxLength(kLunghezzaMassimaNome);
    TextNome->setMinimumWidth(300);
    s->addWidget(TextNome);
    Label1.set(1, new QLabel(M(riga::kTipologiaSorgente, "Tipologia di sorgente"), this));
    s->addWidget(Label1[1]);
    OptionTipoSorgente.set(0, new QRadioButton(M(riga::kSorgenteInterna2, "Sorgente interna"), this));
    OptionTipoSorgente.set(1, new QRadioButton(M(riga::kSorgenteEsterna2, "Sorgente esterna"), this));
    // Checked before the connection is made, so no signal reaches interna_ here; the two agree
    // because interna_ is declared true.
    OptionTipoSorgente[0]->setChecked(true);
    // The save takes the kind from here, set by the option's click or a source shown.
    connect(OptionTipoSorgente[0], &QRadioButton::toggled, this,
            [this](bool interna) { interna_ = interna; });
    // The two buttons end up under one parent, which makes them exclusive. Checking the second
    // unchecks the first, so the single connection above follows changes in both directions.
    s->addWidget(OptionTipoSorgente[0]);
    s->addWidget(OptionTipoSorgente[1]);
    LabelImmagine = new QLabel(M(riga::kImmagine, "Immagine"), this);
    s->addWidget(LabelImmagine);
    ImageSorgente = new QLabel(this);
    ImageSorgente->setObjectName(QStringLiteral("ImageSorgente"));
    ImageSorgente->setFrameShape(QFrame::Box);
    // The picture is stretched to the fixed box without keeping its proportions: a square one
    // shows wider than tall.
    ImageSorgente->setScaledContents(true);
    ImageSorgente->setFixedSize(240, 180);
    s->addWidget(ImageSorgente, 0, Qt::AlignHCenter);
    auto* bottoniImmagine = new QHBoxLayout;
    CommandImmagine.set(0, new QPushButton(M(riga::kInserisci2, "Inserisci"), this));
    CommandImmagine.set(1, new QPushButton(M(riga::kCancella, "Cancella"), this));
    for (const auto& [i, b] : CommandImmagine) {
        bottoniImmagine->addWidget(b);
        // The index is captured by value, so each button keeps its own after the loop has moved
        // on.
        connect(b, &QPushButton::clicked, this, [this, i] { CommandImmagine_Click(i); });
    }
    s->addLayout(bottoniImmagine);
    s->addStretch();
    radice->addWidget(sinistra);

    // Right frame: the levels.
    auto* destra = new QGroupBox(this);
    auto* d = new QGridLayout(destra);
    d->setVerticalSpacing(2);
    Label3 = new QLabel(M(riga::kCaratteristicheAcustiche, " Caratteristiche acustiche"), this);
    Label3->setFont(grassetto);
    d->addWidget(Label3, 0, 0, 1, 2);
    Label1.set(0, new QLabel(M(riga::kFrequenzaHz, "Frequenza [Hz]"), this));
    Label2 = new QLabel(M(riga::kLpDB, "Lp [dB]"), this);
    d->addWidget(Label1[0], 1, 0, Qt::AlignHCenter);
    d->addWidget(Label2, 1, 1, Qt::AlignHCenter);
    for (int k = 0; k <= 20; ++k) {
        auto* f = new QLineEdit(QString::number(kFrequenze[static_cast<std::size_t>(k)]), this);
        f->setReadOnly(true);
        f->setAlignment(Qt::AlignCenter);
        f->setFixedWidth(90);
        // Keeps Tab moving from level to level instead of stopping at each frequency.
        f->setFocusPolicy(Qt::NoFocus);
        Text1.set(k, f);
        auto* v = new QLineEdit(ui::formatNumber(0.0, "###0.0"), this);
        v->setAlignment(Qt::AlignCenter);
        v->setFixedWidth(90);
        NumericKeyFilter::install(v, NumericKeyFilter::Tipo::Numerico, false);
        // Qt runs the filter installed last first, so the dialog sees the arrows and Enter before
        // any filter put on the box earlier.
        v->installEventFilter(this);
        Text2.set(k, v);
        // Rows 0 and 1 hold the title and column headings, so band 0 lies on row 2 and band 20 on
        // row 22. Row 23 stays empty as a gap before the LpA row, 24.
        d->addWidget(f, k + 2, 0);
        d->addWidget(v, k + 2, 1);
    }
    auto* intestazione = new QLineEdit(M(riga::kLpADB2, "LpA [dB(A)]"), this);
    intestazione->setReadOnly(true);
    intestazione->setAlignment(Qt::AlignCenter);
    intestazione->setFixedWidth(90);
    intestazione->setFocusPolicy(Qt::NoFocus);
    Text1.set(21, intestazione);
    TextLpA = new QLineEdit(ui::formatNumber(0.0, "###0.0"), this);
    TextLpA->setObjectName(QStringLiteral("TextLpA"));
    TextLpA->setAlignment(Qt::AlignCenter);
    TextLpA->setFixedWidth(90);
    // The dialog's own filter is not installed on this box: moving by arrows and Enter belongs to
    // the band boxes only.
    NumericKeyFilter::install(TextLpA, NumericKeyFilter::Tipo::Numerico, false);
    // Each level box by its name, in the window's language.
    for (int k = 0; k <= 20; ++k)
        ui::setBoxRule(Text2[k],
                       QStringLiteral("%1, %2 Hz")
                           .arg(ui::boxName(Label2->text()))
                           .arg(kFrequenze[static_cast<std::size_t>(k)]),
                       kLivelloSorgente);
    ui::setBoxRule(TextLpA, ui::boxName(intestazione->text()), kLivelloSorgente);
    d->addWidget(intestazione, 24, 0);
    d->addWidget(TextLpA, 24, 1);
    d->setRowMinimumHeight(23, 8);

    auto* colonna = new QVBoxLayout;
    colonna->addWidget(destra);
    auto* bottoni = new QHBoxLayout;
    bottoni->addStretch();
    CommandScelta.set(0, new QPushButton(M(riga::kOk, "Ok"), this));
    CommandScelta.set(1, new QPushButton(M(riga::kAnnulla, "Annulla"), this));
    for (const auto& [i, b] : CommandScelta) {
        // Buttons in a dialog are auto-default, so Enter in a text box could otherwise press one
        // of these.
        b->setAutoDefault(false);
        bottoni->addWidget(b);
        connect(b, &QPushButton::clicked, this, [this, i] { CommandScelta_Click(i); });
    }
    colonna->addLayout(bottoni);
    radice->addLayout(colonna);

    (void)MostraImmagineSorgente(ImageSorgente, nullptr);
}

// Keeps a copy of the source as well as showing it: the copy's name still identifies the stored
// source after the user has typed a new one.
void FormSorgente::SetClassSorgenteCorrente(const ClassSorgente& ClassP) {
    // Cleared first, so that a source without a picture does not inherit the path of the one
    // loaded before.
    FileImmagine.clear();
    ClassSorgenteP = ClassP;
    TextNome->setText(ClassP.GetNomeSorgente());
    // A change of button fires toggled, which brings interna_ up to date. When the kind is the
    // same no signal comes, and interna_ is already right.
    OptionTipoSorgente[ClassP.GetSorgenteInterna() ? 0 : 1]->setChecked(true);
    const QString nome = NomeImmagineSorgente(ClassP);
    const QString percorso = nome.isEmpty()
                                 ? QString()
                                 : ZumaroCommonModule::PercorsoImmagine(
                                       QLatin1String(kSottocartellaImmagini) + QLatin1Char('/') + nome);
    if (!percorso.isEmpty()) {
        ImageSorgente->setPixmap(QPixmap(percorso));
        FileImmagine = percorso; // saved again unchanged, the source keeps its picture
    } else {
        (void)MostraImmagineSorgente(ImageSorgente, nullptr);
    }
    // The save reads these boxes back, so the rounding shown is also what it receives: 63.27 goes
    // in as 63.3.
    for (int k = 0; k <= 20; ++k)
        Text2[k]->setText(ui::formatNumber(ClassP.GetLp(k), "###0.0"));
    // The level with the two decimals of the regional default number format.
    TextLpA->setText(ui::formatNumber(ClassP.GetLpA(), "###0.00"));
}

// On success only the label changes, so the caller must already have set FileImmagine. An empty
// name, a path that is no file or an undecodable picture brings the placeholder and clears
// FileImmagine, which makes an empty name the way to remove a picture.
void FormSorgente::CaricaImmagine(const QString& NomeImmagine) {
    if (!NomeImmagine.isEmpty() && QFileInfo(NomeImmagine).isFile()) {
        const QPixmap immagine(NomeImmagine);
        if (!immagine.isNull()) {
            ImageSorgente->setPixmap(immagine);
            return;
        }
    }
    (void)MostraImmagineSorgente(ImageSorgente, nullptr);
    FileImmagine.clear();
}

// Returns true only with a new path in FileImmagine; without a choice it returns false and leaves
// the old path alone.
bool FormSorgente::SelezionaNomeImmagine(const QString&) {
    // The file dialog opens over the host's window, not over this one, so this one is disabled
    // until it closes.
    setEnabled(false);
    QString scelto = host_.Servizi().openFile(host_.Finestra(), ui::kProductTitle,
                                              M(riga::kFileImmagine, "File immagine") +
                                                  QStringLiteral(" (*.bmp *.gif *.jpg *.jpeg)"));
    setEnabled(true);
    scelto = scelto.trimmed();
    // trimmed() does not remove null characters, so any at the end are cut one at a time.
    while (scelto.endsWith(QChar(0)))
        scelto.chop(1);
    if (scelto.isEmpty())
        return false;
    FileImmagine = scelto;
    return true;
}

void FormSorgente::CommandImmagine_Click(int index) {
    // The file dialog opens for index 0 only; index 1 goes straight to the removal.
    if (index == 0 && SelezionaNomeImmagine(QString())) {
        if (QPixmap(FileImmagine).isNull()) {
            // Not a picture the program can show: said, and not stored.
            ui::msgBox(M(riga::kFileSceltoNonImmagine, "Il file scelto non è un'immagine leggibile:") +
                           QStringLiteral("\r\n") + QDir::toNativeSeparators(FileImmagine),
                       ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
            // SelezionaNomeImmagine has already stored the rejected path; the empty name clears it
            // again.
            CaricaImmagine(QString());
            return;
        }
        CaricaImmagine(FileImmagine);
    } else {
        CaricaImmagine(QString());
    }
}

// The level texts are passed on unparsed, and the kind comes from interna_ rather than from the
// buttons.
TestiSorgente FormSorgente::Testi() const {
    TestiSorgente t;
    t.nome = TextNome->text();
    t.interna = interna_;
    for (int k = 0; k <= 20; ++k)
        t.bande[static_cast<std::size_t>(k)] = Text2[k]->text();
    t.lpa = TextLpA->text();
    t.fileImmagine = FileImmagine;
    return t;
}

// Returns true only once the archive has taken the source. On any refusal the host's list and
// Salvata stay as they were.
bool FormSorgente::InserisciSorgente() {
    // A level out of its box's range is refused by name with its text; nothing is saved.
    if (!ui::checkBoxes(this))
        return false;
    const bool aggiunta = Tag == QLatin1String("0");
    const QString cartella = ZumaroCommonModule::LeggiCartellaDati() + QStringLiteral("/immagine/") +
                             QLatin1String(kSottocartellaImmagini);
    // When modifying, the old name goes along with the texts: for "A" renamed to "B", the texts
    // carry "B" and this argument "A".
    auto salvata = SalvaSorgente(host_.Archivio(), Testi(), aggiunta,
                                 aggiunta ? QString() : ClassSorgenteP.GetNomeSorgente(), cartella);
    if (!salvata) {
        // One save can return several refusals. Each is shown in turn, and the focus moves to the
        // name once, after the last message.
        bool fuoco = false;
        for (const auto& r : salvata.error()) {
            const char* italiano = r.messaggio == riga::kNomeVuoto ? "Inserire un nome per la sorgente" : "";
            ui::msgCritical(M(r.messaggio, italiano) + r.coda, this);
            fuoco = fuoco || r.fuocoNome;
        }
        if (fuoco)
            TextNome->setFocus();
        return false;
    }
    const QString vecchio = ClassSorgenteP.GetNomeSorgente();
    // The old entry goes before the new one comes in: with an unchanged name, deleting afterwards
    // could remove the entry just inserted.
    if (!aggiunta)
        host_.DeleteSorgenteSelezionata(vecchio);
    host_.InsertSorgenteSelezionata(salvata->GetNomeSorgente(), *salvata);
    Salvata = *salvata;
    return true;
}

void FormSorgente::CommandScelta_Click(int index) {
    if (index == 0) {
        // A failed save leaves the dialog open with the texts as typed, ready to be corrected.
        if (InserisciSorgente())
            accept();
    } else {
        reject();
    }
}

// Moves between the level boxes by key. Returning true swallows the key, so neither the box nor
// the dialog acts on it; other events go on to QDialog.
bool FormSorgente::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    const int k = box ? Text2.indexOf(box) : -1;
    if (k >= 0) {
        if (event->type() == QEvent::KeyPress) {
            const int tasto = static_cast<QKeyEvent*>(event)->key();
            if (tasto == Qt::Key_Down || tasto == Qt::Key_Return || tasto == Qt::Key_Enter) {
                // Wraps around: from band 20 the next box is band 0, and Up from band 0 leads back
                // to band 20.
                Text2[k == 20 ? 0 : k + 1]->setFocus();
                return true;
            }
            if (tasto == Qt::Key_Up) {
                Text2[k == 0 ? 20 : k - 1]->setFocus();
                return true;
            }
        } else if (event->type() == QEvent::FocusIn) {
            // Select after the click that gave the focus has placed the caret.
            QTimer::singleShot(0, box, [box] { box->selectAll(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace qex::window
