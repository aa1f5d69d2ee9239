/*
 * Shows the dividing wall with its openings and, in a second window, takes the size and corner of
 * a new one. Both windows work on the program state handed to them: Dimensioni3 sets the wall's
 * scale and draws from a copy of the state, while Dimensioni4 checks its boxes, gives the texts to
 * addOpening and then has the wall drawn again. Each disables itself or its opener's window in
 * turn: the opener is disabled before the child is shown, and the child's closeEvent gives it back
 * through Riattiva. Both are deleted on closing, so a later opening starts afresh.
 */
#include "dimensioni/window/dimensioni3.h"

#include "dimensioni/core/parete.h"
#include "dimensioni/window/aspetto.h"
#include "dimensioni/window/disegno.h"
#include "dimensioni/window/icone.h"
#include "dimensioni/window/ritorno.h"
#include "dimensioni/window/testi.h"

#include "common/module4.h"
#include "platform/ui/events.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"
#include "platform/ui/twips.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace dimensioni {

namespace {

// The fixed-size hint concerns Windows alone; setFixedSize in both constructors holds the size on
// other platforms too.
constexpr Qt::WindowFlags kFinestraFissa = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;

// The label is a child of the canvas, so its place counts from the canvas corner. The filled white
// background keeps the drawing from showing through behind the letter.
QLabel* Asse(QWidget* parent, const QString& testo, double left, double top) {
    auto* label = new QLabel(testo, parent);
    ui::placeTwips(label, left, top, 255, 375);
    label->setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    label->setAlignment(Qt::AlignCenter);
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    label->setPalette(palette);
    return label;
}

} // namespace

// Has no parent, so disabling the main window leaves this one usable; in return the main window
// must delete it itself. `stato`, `messaggi` and `principale` have to outlive it.
Dimensioni3::Dimensioni3(StatoProgramma& stato, const dao::MessageTable& messaggi,
                         const QString& cartellaProgramma, Ritorno* principale)
    : QWidget(nullptr, kFinestraFissa), stato_(stato), messaggi_(messaggi),
      cartellaProgramma_(cartellaProgramma), principale_(principale) {
    // Closing also deletes the window, which turns the main window's QPointer null and lets it be
    // opened again with the current wall.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(messaggi_(riga::kTitoloParete));
    setWindowIcon(IconaFinestraPorta());
    setFont(FontFinestra());
    setFixedSize(ui::twipsToPixels(6480), ui::twipsToPixels(6495));

    Disegno1 = new ui::Canvas(this);
    ui::placeTwips(Disegno1, 240, 240, 6000, 4000);
    // One unit per twip, y upwards: 5900 + 100 gives the width of 6000 and 3900 + 100 the height
    // of 4000.
    Disegno1->setScale(ui::UserScale::fromCorners(-100, 3900, 5900, -100));
    Disegno1->setBackColor(Qt::white);
    Disegno1->setFocusPolicy(Qt::StrongFocus);
    // Axis letters, the same in every language.
    Label1 = Asse(Disegno1, QStringLiteral("Y"), 360, 59);
    Label2 = Asse(Disegno1, QStringLiteral("X"), 5640, 3360);

    Label3 = new QLabel(this);
    ui::placeTwips(Label3, 240, 4320, 6015, 495);
    Label3->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

    Command2 = PulsanteGrafico(this, IconaFrecciaIndietro(), 240, 5040, 1695, 1215);
    TestoPulsante(Command2, messaggi_(riga::kIndietro));
    Command3 = PulsanteGrafico(this, IconaMatitaCancella(), 2400, 5040, 1695, 1215);
    TestoPulsante(Command3, messaggi_(riga::kRimuoviAperture));
    Command1 = PulsanteGrafico(this, IconaFinestraPorta(), 4560, 5040, 1695, 1215);
    TestoPulsante(Command1, messaggi_(riga::kNuovaApertura));
    setTabOrder(Command1, Command2);
    setTabOrder(Command2, Disegno1);
    setTabOrder(Disegno1, Command3);

    ui::nomina(Disegno1, "Disegno1");
    ui::nomina(Label1, "Label1");
    ui::nomina(Label2, "Label2");
    ui::nomina(Label3, "Label3");
    ui::nomina(Command1, "Command1");
    ui::nomina(Command2, "Command2");
    ui::nomina(Command3, "Command3");
    ui::onClick(Command1, [this] { Command1_Click(); });
    ui::onClick(Command2, [this] { Command2_Click(); });
    ui::onClick(Command3, [this] { Command3_Click(); });

    // Has to follow the creation of Disegno1 and Label3, whose scale and text it uses.
    Form_Load();
    Command1->setFocus();
    CentraSulloSchermo(this);
}

// Covers the case where the main window deletes this one without closing it, with the opening
// dialog still there. A dialog already gone leaves a null pointer, and deleting that does nothing.
Dimensioni3::~Dimensioni3() {
    delete dimensioni4_.data();
}

Dimensioni4* Dimensioni3::dimensioni4() const {
    return dimensioni4_;
}

// The scale is set once for the window's life, which is enough while the main window is disabled
// and its boxes cannot change the wall. It must be stored before DisegnaParete, which copies the
// state.
void Dimensioni3::Form_Load() {
    stato_.ScalaParete = wallScale(stato_.LarghezzaDivisorio, stato_.AltezzaDivisorio,
                                   ScalaVista{Disegno1->scale().width, Disegno1->scale().height});
    Label3->setText(
        Testo(messaggi_, {riga::kDidascaliaParete, {stato_.LarghezzaDivisorio, stato_.AltezzaDivisorio}}));
    DisegnaParete();
}

// Must be called after each change to the openings: the canvas holds a copy of the state, so
// changing `stato_` alone shows nothing new.
void Dimensioni3::DisegnaParete() {
    // The arrows are read again at every drawing, as the files may change.
    const QImage frecciaX = CaricaImmagine(cartellaProgramma_, QStringLiteral("Freccia_X.ico"));
    const QImage frecciaY = CaricaImmagine(cartellaProgramma_, QStringLiteral("Freccia_Y.ico"));
    // A copy of the state: the drawing shows the wall as it was drawn.
    Disegno1->setDrawing([stato = stato_, frecciaX, frecciaY](ui::CanvasPainter& p) {
        // The namespace is needed: inside the class the plain name finds the method, which takes
        // no arguments.
        dimensioni::DisegnaParete(p, stato, frecciaX, frecciaY);
    });
}

// The window stays disabled until the dialog's closeEvent calls Riattiva, so the wall cannot be
// changed from here while an opening is being typed.
void Dimensioni3::Command1_Click() {
    setEnabled(false);
    if (!dimensioni4_)
        dimensioni4_ = new Dimensioni4(stato_, messaggi_, this);
    dimensioni4_->show();
    dimensioni4_->raise();
    dimensioni4_->activateWindow();
}

void Dimensioni3::Command2_Click() {
    close();
}

// With no openings there is nothing to ask. An answer other than Yes leaves the list as it is.
void Dimensioni3::Command3_Click() {
    if (stato_.NumeroAperture == 0)
        return;
    if (ui::msgBox(messaggi_(riga::kDomandaRimozione), ui::MsgButtons::YesNo, ui::MsgIcon::Exclamation,
                   messaggi_(riga::kAttenzione), this) != ui::MsgResult::Yes)
        return;
    removeOpenings(stato_);
    DisegnaParete();
}

// Called by Dimensioni4 as it closes. Enabling must come before the focus, which a disabled widget
// cannot receive.
void Dimensioni3::Riattiva() {
    setEnabled(true);
    activateWindow();
    setFocus();
}

// Closing the dialog runs its closeEvent, which calls Riattiva on this window while it still
// exists.
void Dimensioni3::closeEvent(QCloseEvent* event) {
    if (dimensioni4_) {
        // The dialog works on this window; it goes first.
        dimensioni4_->close();
    }
    QWidget::closeEvent(event);
    // Comes last so that the main window, not this one, ends up active after the dialog's own
    // Riattiva.
    principale_->Riattiva();
}

// Offers an opening 0.5 wide and 1 high at the corner 0, 0. It keeps a pointer to the wall window,
// which must still exist when the dialog closes.
Dimensioni4::Dimensioni4(StatoProgramma& stato, const dao::MessageTable& messaggi, Dimensioni3* parete)
    : QWidget(nullptr, kFinestraFissa), stato_(stato), messaggi_(messaggi), parete_(parete) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(messaggi_(riga::kTitoloApertura));
    setWindowIcon(IconaFinestraPorta());
    setFont(FontFinestra());
    setFixedSize(ui::twipsToPixels(3270), ui::twipsToPixels(3015));

    const auto etichetta = [](QWidget* parent, const QString& testo, double left, double top, double width) {
        auto* label = new QLabel(testo, parent);
        ui::placeTwips(label, left, top, width, 255);
        return label;
    };
    const auto casella = [](QWidget* parent, const QString& testo, double left, double top) {
        auto* box = new QLineEdit(testo, parent);
        box->setAlignment(Qt::AlignCenter);
        ui::placeTwips(box, left, top, 975, 285);
        // A letter is refused at the key, where the user sees it; the rest is the box's check.
        NumericKeyFilter::install(box, NumericKeyFilter::Tipo::Numerico, false);
        return box;
    };
    // The two long captions start a little left of their place, so they show whole.
    Label1 = etichetta(this, messaggi_(riga::kLarghezzaApertura), 180, 240, 1860);
    // In the locale's form, as the wall's caption beside it writes its numbers.
    Text1 = casella(this, ui::numberText(0.5), 2040, 240);
    Label2 = etichetta(this, messaggi_(riga::kAltezzaApertura), 180, 600, 1860);
    Text2 = casella(this, QStringLiteral("1"), 2040, 600);
    Frame1 = new QGroupBox(messaggi_(riga::kCoordinate), this);
    // The frame reaches 60 twips further each side than its design place so
    // its title shows whole; its boxes keep their places in the window.
    ui::placeTwips(Frame1, 60, 1080, 3135, 1215);
    // Places inside the frame count from its corner: Text3 at 1380, 360 lies at 60 + 1380 = 1440
    // and 1080 + 360 = 1440 twips in the window.
    Label3 = etichetta(Frame1, messaggi_(riga::kX), 780, 360, 615);
    Text3 = casella(Frame1, QStringLiteral("0"), 1380, 360);
    Label4 = etichetta(Frame1, messaggi_(riga::kY), 780, 720, 615);
    Text4 = casella(Frame1, QStringLiteral("0"), 1380, 720);
    Command2 = new QPushButton(messaggi_(riga::kAnnulla), this);
    ui::placeTwips(Command2, 120, 2520, 975, 375);
    Command1 = new QPushButton(messaggi_(riga::kOk), this);
    ui::placeTwips(Command1, 2160, 2520, 975, 375);
    Command1->setAutoDefault(false);
    Command2->setAutoDefault(false);

    ui::nomina(Label1, "Label1");
    ui::nomina(Label2, "Label2");
    ui::nomina(Label3, "Label3");
    ui::nomina(Label4, "Label4");
    ui::nomina(Text1, "Text1");
    ui::nomina(Text2, "Text2");
    ui::nomina(Text3, "Text3");
    ui::nomina(Text4, "Text4");
    ui::nomina(Frame1, "Frame1");
    ui::nomina(Command1, "Command1");
    ui::nomina(Command2, "Command2");
    QWidget* ordine[] = {Command1, Command2, Text1, Text2, Text3, Text4};
    for (std::size_t i = 1; i < std::size(ordine); ++i)
        setTabOrder(ordine[i - 1], ordine[i]);

    // The opening lies on the wall: its size and corner within the wall's.
    const double larghezza = stato_.LarghezzaDivisorio;
    const double altezza = stato_.AltezzaDivisorio;
    // Size and corner are ruled separately here. On a wall 4 wide, a width of 3 and an X of 2 each
    // fit their range, though together they reach 5; that sum is left to addOpening.
    ui::setBoxRule(Text1, ui::boxName(Label1->text()), {0, larghezza, false});
    ui::setBoxRule(Text2, ui::boxName(Label2->text()), {0, altezza, false});
    ui::setBoxRule(Text3, ui::boxName(Label3->text()), {0, larghezza});
    ui::setBoxRule(Text4, ui::boxName(Label4->text()), {0, altezza});

    ui::onClick(Command1, [this] { Command1_Click(); });
    ui::onClick(Command2, [this] { Command2_Click(); });
    Command1->setFocus();
    CentraSulloSchermo(this);
}

// Two checks in turn: the boxes one by one, stopping at the first refused, then addOpening for the
// opening as a whole. A refusal tied to a box keeps the dialog open with the focus there.
void Dimensioni4::Command1_Click() {
    // Each box against its own range first: the refusal names the box, the text and the range.
    for (QLineEdit* box : {Text1, Text2, Text3, Text4})
        if (const auto v = ui::checkNumber(box->accessibleName(), box->text(),
                                           ui::boxRange(box).value_or(ui::NumberRange{}));
            !v) {
            box->setFocus();
            ui::msgBox(v.error(), ui::MsgButtons::OkOnly, ui::MsgIcon::Critical, messaggi_(riga::kErrore),
                       this);
            return;
        }
    // Width, height, X, Y: the same order as the `caselle` arrays, which are indexed with the box
    // number an error carries. Changing one order alone would blame the wrong box.
    const TestiApertura testi{Text1->text().toStdString(), Text2->text().toStdString(),
                              Text3->text().toStdString(), Text4->text().toStdString()};
    const auto esito = addOpening(stato_, testi);
    if (!esito) {
        const ErroreApertura& errore = esito.error();
        if (errore.casella) {
            QLineEdit* const caselle[] = {Text1, Text2, Text3, Text4};
            caselle[static_cast<int>(*errore.casella)]->setFocus();
        }
        ui::msgBox(Rifiuto(errore), ui::MsgButtons::OkOnly, ui::MsgIcon::Critical, messaggi_(riga::kErrore),
                   this);
        // A full list cannot take this opening whatever is typed.
        if (!errore.casella)
            close();
        return;
    }
    // The wall is redrawn first, so it already shows the new opening when closing gives it back to
    // the user.
    parete_->DisegnaParete();
    close();
}

// An error without a box concerns no text typed, so its message stands alone. The others quote the
// box name and the trimmed text as they are now.
QString Dimensioni4::Rifiuto(const ErroreApertura& errore) const {
    if (!errore.casella)
        return Testo(messaggi_, errore.messaggio);
    QLineEdit* const caselle[] = {Text1, Text2, Text3, Text4};
    const auto k = static_cast<std::size_t>(*errore.casella);
    auto voce = [&](std::size_t i) -> QString {
        return caselle[i]->accessibleName() + QStringLiteral(": ") + caselle[i]->text().trimmed();
    };
    const int n = errore.messaggio.riga;
    // `k + 2` steps from a size to its coordinate: 0 (width) gives 2 (X), 1 (height) gives 3 (Y).
    // These two messages must therefore name a size box, or the index would leave the array.
    if (n == riga::kOltreLarghezzaParete || n == riga::kOltreAltezzaParete) {
        // The corner and the size typed together pass the wall, whose size is said.
        return voce(k + 2) + QStringLiteral(", ") + voce(k) + QStringLiteral("\r\n") +
               Testo(messaggi_, errore.messaggio) + QStringLiteral("\r\n") +
               Testo(messaggi_,
                     {riga::kDidascaliaParete, {stato_.LarghezzaDivisorio, stato_.AltezzaDivisorio}});
    }
    // Boxes 0 and 1 hold sizes, 2 and 3 coordinates, and the two kinds have their own wording.
    const int testo = k < 2 ? riga::kMisuraNonValida : riga::kCoordinataNonValida;
    // Both values go into one `arg` call, so a percent sign typed by the user is not taken for a
    // placeholder.
    return messaggi_(testo).arg(caselle[k]->accessibleName(), caselle[k]->text().trimmed());
}

// Nothing has reached the state before addOpening, so cancelling has nothing to undo.
void Dimensioni4::Command2_Click() {
    close();
}

// Cancel, a successful OK, a full list and the title bar's button all end here, so the wall window
// is enabled again whichever way the dialog closes.
void Dimensioni4::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    parete_->Riattiva();
}

} // namespace dimensioni
