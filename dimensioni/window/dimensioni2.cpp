/*
 * Runs the main window, where the sizes and offsets of two rooms are typed and shown as a plan and
 * a side view. The box texts go unparsed to calculateRooms; its views are painted on the two
 * canvases, and the dividing wall's width and height are kept in `stato_` for the openings window.
 * The draw button and the focus handlers meet in DisegnaAmbienti, which tells a failure at once
 * for the button and after the focus has settled for a focus move. `occupato_` stops focus changes
 * made by the window itself from starting another drawing. Opening a child window disables this
 * one until Riattiva.
 */
#include "dimensioni/window/dimensioni2.h"

#include "dimensioni/core/parete.h"
#include "dimensioni/window/aspetto.h"
#include "dimensioni/window/dimensioni3.h"
#include "dimensioni/window/disegno.h"
#include "dimensioni/window/icone.h"
#include "dimensioni/window/scostamento.h"
#include "dimensioni/window/testi.h"

#include "common/module4.h"
#include "platform/runtime/building.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/scroll.h"
#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace dimensioni {

namespace {

// What a room's size and an offset take: a building's range (the offset's
// own range between the rooms is the core's check).
constexpr ui::NumberRange kMisura{runtime::kBuildingSizeMin, runtime::kBuildingSizeMax};
// Symmetric about zero, as an offset can go either way while a room's size cannot.
constexpr ui::NumberRange kScostamentoAmmesso{-runtime::kBuildingOffsetMax, runtime::kBuildingOffsetMax};

// Wrapping follows the height given: a label 495 twips high wraps, one of 255 stays on a single
// line.
QLabel* Etichetta(QWidget* parent, double left, double top, double width, double height, bool centrata) {
    auto* label = new QLabel(parent);
    ui::placeTwips(label, left, top, width, height);
    label->setWordWrap(height > 300); // the room titles take two lines
    label->setAlignment(centrata ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

// The order counts: the boxes exist before their handlers are connected, and Form_Load comes after
// the widgets, since it writes the labels, reads the boxes and draws on the canvases.
Dimensioni2::Dimensioni2(const QString& cartellaProgramma, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      cartellaProgramma_(cartellaProgramma) {
    setWindowIcon(IconaRighello());
    setFont(FontFinestra());
    resize(ui::twipsToPixels(9510), ui::twipsToPixels(7830));

    Label4 = Etichetta(this, 1080, 840, 735, 495, true);
    Label5 = Etichetta(this, 2160, 840, 735, 495, true);
    // A little wider than its column, centred on it, so the word shows whole.
    Label6 = Etichetta(this, 3060, 960, 1095, 255, true);
    Label2 = Etichetta(this, 120, 1320, 975, 255, false);
    Label3 = Etichetta(this, 120, 1800, 975, 255, false);
    Label1 = Etichetta(this, 120, 2280, 975, 255, false);

    // `array` must be passed by reference: its address is compared with Text4's to single out the
    // offsets, the boxes whose range goes below zero.
    const auto nuova = [this](ui::ControlArray<QLineEdit>& array, int index, const QString& testo,
                              double left, double top) {
        auto* box = new QLineEdit(testo, this);
        box->setAlignment(Qt::AlignCenter);
        ui::placeTwips(box, left, top, 735, 285);
        // A letter is refused at the key, where the user sees it; the rest is the box's check.
        NumericKeyFilter::install(box, NumericKeyFilter::Tipo::Numerico, &array == &Text4);
        array.set(index, box);
    };
    nuova(Text2, 1, QStringLiteral("4"), 1080, 1320);
    nuova(Text2, 2, QStringLiteral("4"), 2160, 1320);
    // In the locale's form, as the wall's caption writes the same height.
    nuova(Text3, 1, ui::numberText(2.5), 1080, 1800);
    nuova(Text3, 2, ui::numberText(2.5), 2160, 1800);
    nuova(Text1, 1, QStringLiteral("5"), 1080, 2280);
    nuova(Text1, 2, QStringLiteral("5"), 2160, 2280);
    nuova(Text4, 1, QStringLiteral("0"), 3240, 1320);
    nuova(Text4, 2, QStringLiteral("0"), 3240, 1800);

    for (int index : {1, 2}) {
        auto* button = new QPushButton(QStringLiteral("?"), this);
        ui::placeTwips(button, 4080, index == 1 ? 1275 : 1755, 375, 375);
        button->setAutoDefault(false);
        Command2.set(index, button);
    }

    Command4 = PulsanteGrafico(this, IconaFinestraPorta(), 360, 3600, 1695, 1095);
    Command1 = PulsanteGrafico(this, IconaMatitaDisegna(), 2640, 3600, 1695, 1095);
    Command5 = PulsanteGrafico(this, IconaFrecciaIndietro(), 360, 5040, 1695, 1095);
    Command3 = PulsanteGrafico(this, IconaMatitaCancella(), 2640, 5040, 1695, 1095);

    Label8 = Etichetta(this, 4800, 120, 4455, 255, true);
    Label7 = Etichetta(this, 4800, 3960, 4455, 255, true);
    const auto vista = [this](double top) {
        auto* canvas = new ui::Canvas(this);
        ui::placeTwips(canvas, 4800, top, 4500, 3400);
        // One unit is one twip, with y growing upwards: -100 to 4400 gives the canvas width of
        // 4500, -100 to 3300 its height of 3400. The origin sits 100 units in from the lower left
        // corner.
        canvas->setScale(ui::UserScale::fromCorners(-100, 3300, 4400, -100));
        canvas->setBackColor(Qt::white);
        canvas->setFocusPolicy(Qt::StrongFocus);
        return canvas;
    };
    Disegno2 = vista(360);
    Disegno1 = vista(4200);

    // Tab order is set pair by pair, so a control added here is linked to both its neighbours by
    // its place in the list.
    QWidget* ordine[] = {Disegno1,    Disegno2, Text1[1], Text2[1], Text3[1], Text1[2],
                         Text2[2],    Text3[2], Text4[1], Text4[2], Command1, Command2[1],
                         Command2[2], Command3, Command4, Command5};
    for (std::size_t i = 1; i < std::size(ordine); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    ui::onClick(Command1, [this] { Command1_Click(); });
    ui::onClick(Command2, [this](int index) { Command2_Click(index); });
    ui::onClick(Command3, [this] { Command3_Click(); });
    ui::onClick(Command4, [this] { Command4_Click(); });
    ui::onClick(Command5, [this] { Command5_Click(); });
    // `c` and `index` are captured by value because the handlers run long after the loop variables
    // are gone.
    for (Casella c : {Casella::Lunghezza, Casella::Larghezza, Casella::Altezza, Casella::Scostamento})
        for (int index : {1, 2}) {
            ui::onGotFocus(casella(c, index), [this, c, index] { Text_GotFocus(c, index); });
            ui::onLostFocus(casella(c, index), [this, c, index] { Text_LostFocus(c, index); });
        }

    ui::nomina(Label1, "Label1");
    ui::nomina(Label2, "Label2");
    ui::nomina(Label3, "Label3");
    ui::nomina(Label4, "Label4");
    ui::nomina(Label5, "Label5");
    ui::nomina(Label6, "Label6");
    ui::nomina(Label7, "Label7");
    ui::nomina(Label8, "Label8");
    ui::nomina(Text1, "Text1");
    ui::nomina(Text2, "Text2");
    ui::nomina(Text3, "Text3");
    ui::nomina(Text4, "Text4");
    ui::nomina(Command2, "Command2");
    ui::nomina(Command1, "Command1");
    ui::nomina(Command3, "Command3");
    ui::nomina(Command4, "Command4");
    ui::nomina(Command5, "Command5");
    ui::nomina(Disegno1, "Disegno1");
    ui::nomina(Disegno2, "Disegno2");
    // Opens at its design size; a smaller window scrolls.
    ui::scrollPlacedControls(this, size());
    // This first drawing runs as a command, so a refusal would be told at once.
    Form_Load();
    Disegno1->setFocus();
}

// The child windows are deleted here, while `stato_` and `messaggi_`, which Dimensioni3 was given
// by reference, still exist. Deleting a null pointer does nothing, so a child never opened needs
// no check.
Dimensioni2::~Dimensioni2() {
    // Boxes losing the focus while the window goes away must redraw nothing.
    occupato_ = true;
    // The child windows have no owner; they go with the program's window.
    delete dimensioni3_.data();
    delete scostamento_.data();
    // A box losing the focus as the children go would run a handler of a window
    // already half gone: it loses it now, with nothing redrawn.
    occupato_ = true;
    if (QWidget* f = focusWidget())
        f->clearFocus();
}

// Null before the first opening and again once the closed window has been deleted, since QPointer
// follows the object's life.
Dimensioni3* Dimensioni2::dimensioni3() const {
    return dimensioni3_;
}

Scostamento* Dimensioni2::scostamento() const {
    return scostamento_;
}

// `indice` is 1 for the source room and 2 for the receiving one; for the offsets it is 1 for the
// width and 2 for the height. Null comes back just for a value outside the four cases.
QLineEdit* Dimensioni2::casella(Casella casella, int indice) const {
    switch (casella) {
    case Casella::Lunghezza:
        return Text1[indice];
    case Casella::Larghezza:
        return Text2[indice];
    case Casella::Altezza:
        return Text3[indice];
    case Casella::Scostamento:
        return Text4[indice];
    }
    return nullptr;
}

void Dimensioni2::Form_Load() {
    // Without the message table the window stays unworded and its views undrawn. With it, the
    // texts must be set before the drawing, because a refusal takes its box name and range from
    // ImpostaTesti.
    auto letti = CaricaMessaggi(this);
    if (!letti)
        return;
    messaggi_ = std::move(*letti);
    ImpostaTesti();
    removeOpenings(stato_);
    stato_.DimensioneInModifica.clear();
    DisegnaAmbienti();
}

// The labels are filled first, as the box names below are built from their texts.
void Dimensioni2::ImpostaTesti() {
    const dao::MessageTable& M = messaggi_;
    setWindowTitle(M(riga::kTitolo));
    Label4->setText(M(riga::kAmbienteSorgente));
    Label5->setText(M(riga::kAmbienteRicevitore));
    Label6->setText(M(riga::kScostamento));
    Label2->setText(M(riga::kLarghezza));
    Label3->setText(M(riga::kAltezza));
    Label1->setText(M(riga::kLunghezza));
    for (int index : {1, 2})
        Command2[index]->setToolTip(M(riga::kDefinizioneScostamento));
    TestoPulsante(Command4, M(riga::kApertureParete));
    TestoPulsante(Command1, M(riga::kDisegnaViste));
    TestoPulsante(Command5, M(riga::kIndietro));
    TestoPulsante(Command3, M(riga::kCancellaViste));
    Label8->setText(M(riga::kVistaLaterale));
    Label7->setText(M(riga::kVistaPianta));
    // Each box is named as its refusals name it: the room, then the size.
    for (int index : {1, 2}) {
        // Box Text2(1), for example, gets the name of Label4, a dash and the name of Label2:
        // source room, then width.
        const QString ambiente = ui::boxName((index == 1 ? Label4 : Label5)->text());
        for (const auto& [c, misura] :
             {std::pair{Casella::Lunghezza, Label1}, std::pair{Casella::Larghezza, Label2},
              std::pair{Casella::Altezza, Label3}})
            ui::setBoxRule(casella(c, index), ambiente + QStringLiteral(" - ") + ui::boxName(misura->text()),
                           kMisura);
        // An offset belongs to a direction, not to a room: box 1 stands on the width row and takes
        // Label2's name, box 2 on the height row and takes Label3's.
        ui::setBoxRule(Text4[index],
                       ui::boxName(Label6->text()) + QStringLiteral(" - ") +
                           ui::boxName((index == 1 ? Label2 : Label3)->text()),
                       kScostamentoAmmesso);
    }
}

// Clearing the key tells calculateRooms that no dimension is being edited. As a command, this run
// reports a failure even if the same texts were refused before.
void Dimensioni2::Command1_Click() {
    stato_.DimensioneInModifica.clear();
    DisegnaAmbienti();
}

// Both buttons open the same window, so the index goes unused. A window still alive is shown again
// rather than built twice.
void Dimensioni2::Command2_Click(int) {
    setEnabled(false);
    if (!scostamento_)
        scostamento_ = new Scostamento(messaggi_, this);
    scostamento_->show();
    scostamento_->raise();
    scostamento_->activateWindow();
}

// Wipes the drawings alone: the texts and the stored wall size stay, so entering or leaving a box
// can bring the views back.
void Dimensioni2::Command3_Click() {
    Disegno1->cls();
    Disegno2->cls();
}

// Dimensioni3 works out its scale and caption from `stato_` while it is built, and deletes itself
// on closing. A new opening therefore picks up the wall size of the latest drawing.
void Dimensioni2::Command4_Click() {
    setEnabled(false);
    if (!dimensioni3_)
        dimensioni3_ = new Dimensioni3(stato_, messaggi_, cartellaProgramma_, this);
    dimensioni3_->show();
    dimensioni3_->raise();
    dimensioni3_->activateWindow();
}

void Dimensioni2::Command5_Click() {
    close();
}

// Enabling comes first because a disabled widget cannot take the focus. The focus goes to the
// window, not to a box, so no Text_GotFocus is asked for here.
void Dimensioni2::Riattiva() {
    setEnabled(true);
    activateWindow();
    setFocus();
}

// The key lasts for one good drawing, since DisegnaAmbienti clears it on success; after a failure
// it stays until the next handler changes it.
void Dimensioni2::Text_GotFocus(Casella c, int index) {
    if (occupato_)
        return;
    stato_.DimensioneInModifica = ChiaveCasella(c, index);
    DisegnaAmbienti(Chiamata::Focus);
}

void Dimensioni2::Text_LostFocus(Casella, int) {
    if (occupato_)
        return;
    stato_.DimensioneInModifica.clear();
    DisegnaAmbienti(Chiamata::Focus);
}

// The texts are taken as typed, so that comparing two snapshots shows whether the user has changed
// anything since the last refusal.
TestiAmbienti Dimensioni2::Testi() const {
    TestiAmbienti testi;
    for (int i : {1, 2}) {
        testi.lunghezze[i] = Text1[i]->text().toStdString();
        testi.larghezze[i] = Text2[i]->text().toStdString();
        testi.altezze[i] = Text3[i]->text().toStdString();
        testi.scostamenti[i] = Text4[i]->text().toStdString();
    }
    return testi;
}

// Takes a snapshot of the boxes, has both views calculated, paints those that came out, then deals
// with the error. A nested call returns at once, so calls made while a message box is open have no
// effect.
void Dimensioni2::DisegnaAmbienti(Chiamata chiamata) {
    if (occupato_)
        return;
    occupato_ = true;
    const TestiAmbienti testi = Testi();
    const auto scala = [](const ui::Canvas* canvas) {
        const ui::UserScale s = canvas->scale();
        return ScalaVista{s.width, s.height};
    };
    const EsitoAmbienti esito =
        calculateRooms(testi, scala(Disegno1), scala(Disegno2), stato_.DimensioneInModifica);

    const QImage sorgente = CaricaImmagine(cartellaProgramma_, QStringLiteral("Sorgente.ico"));
    const QImage ricevitore = CaricaImmagine(cartellaProgramma_, QStringLiteral("Ricevitore.ico"));
    // The drawing owns copies of the view and pictures, because the canvas may repaint long after
    // this call has returned.
    const auto disegna = [&](ui::Canvas* canvas, const DisegnoVista& vista) {
        canvas->setDrawing([vista, sorgente, ricevitore](ui::CanvasPainter& p) {
            DisegnaVista(p, vista, sorgente, ricevitore);
        });
    };
    // Each view is taken on its own: one that could not be calculated keeps its former drawing and
    // its former wall measure in `stato_`.
    if (esito.pianta) {
        stato_.LarghezzaDivisorio = esito.pianta->c;
        disegna(Disegno1, *esito.pianta);
    }
    if (esito.laterale) {
        stato_.AltezzaDivisorio = esito.laterale->c;
        disegna(Disegno2, *esito.laterale);
    }
    occupato_ = false;

    // A good drawing forgets the last refusal, so the same mistake made again later is told again.
    if (!esito.errore) {
        stato_.DimensioneInModifica.clear();
        segnalato_.reset();
        return;
    }
    const ErroreAmbienti errore = *esito.errore;
    if (chiamata == Chiamata::Comando) {
        // Stored as already shown before the message opens, so that a focus move with the same
        // texts does not repeat it.
        segnalato_ = Segnalato{errore.messaggio, testi, true};
        Avvisa(errore);
        return;
    }
    // One focus move raises a LostFocus and a GotFocus: the same failure is told once.
    if (segnalato_ && segnalato_->messaggio == errore.messaggio && segnalato_->testi == testi)
        return;
    segnalato_ = Segnalato{errore.messaggio, testi, false};
    // The focus is still moving; the box waits until it has settled. Then the
    // focus goes back to the box refused, so the next key corrects it rather
    // than overwriting the box the user moved to.
    QTimer::singleShot(0, this, [this, errore] {
        // The wait may have made the message pointless: a good drawing has reset it, another call
        // has shown it, or the window is hidden. With two failures queued, the first call marks
        // the stored one shown and the second returns here.
        if (!segnalato_ || segnalato_->mostrato || !isVisible())
            return;
        segnalato_->mostrato = true;
        occupato_ = true;
        ui::msgBox(Rifiuto(errore), ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation,
                   messaggi_(riga::kAttenzione), this);
        if (QLineEdit* rifiutata = casella(errore.casella, errore.indice)) {
            rifiutata->setFocus();
            rifiutata->selectAll();
        }
        occupato_ = false;
    });
}

// Moves the focus before the message, as no focus change is under way after a command.
// DisegnaAmbienti has already lowered `occupato_`, so it is raised again here for the focus events
// of both steps.
void Dimensioni2::Avvisa(const ErroreAmbienti& errore) {
    occupato_ = true;
    casella(errore.casella, errore.indice)->setFocus();
    ui::msgBox(Rifiuto(errore), ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation,
               messaggi_(riga::kAttenzione), this);
    occupato_ = false;
}

// Picks the wording from general to particular: a text outside the box's own range gets the shared
// rule; an offset inside that range but too large for these two rooms gets the core's message; the
// rest gets the plain invalid-size text. The box is read now, so the message quotes what it
// currently holds.
QString Dimensioni2::Rifiuto(const ErroreAmbienti& errore) const {
    const QLineEdit* box = casella(errore.casella, errore.indice);
    const QString testo = box->text().trimmed();
    const QString nome = box->accessibleName();
    // A text that is no number of the box's range: the shared rule's words, with the range.
    if (const auto range = ui::boxRange(box); range && !ui::checkNumber(nome, testo, *range))
        return ui::checkNumber(nome, testo, *range).error();
    // The offset's own text gives the range the two rooms leave it.
    if (errore.casella == Casella::Scostamento)
        return nome + QStringLiteral(": ") + testo + QStringLiteral("\r\n") +
               Testo(messaggi_, errore.messaggio);
    return messaggi_(riga::kMisuraNonValida).arg(nome, testo);
}

// Also covers the title bar's button and Command5. Dimensioni3's pointer turns null when that
// window is deleted, not yet when it calls Riattiva.
void Dimensioni2::closeEvent(QCloseEvent* event) {
    if (dimensioni3_ || scostamento_) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

// QLineEdit passes Return on to its parent, so pressing it inside a box lands here and draws with
// the text just typed.
void Dimensioni2::keyPressEvent(QKeyEvent* event) {
    // "Draw views" is the window's default button.
    if (isEnabled() && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        Command1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace dimensioni
