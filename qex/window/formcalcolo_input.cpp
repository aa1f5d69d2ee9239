// Input editing of the calculation windows: key filters, Enter and arrows
// along the band columns, the paste of a column or a table, copies of the
// results, the options and the spectrum shift, and the invalidation of the
// results by every change.
#include "common/module4.h"
#include "platform/runtime/numbers.h"
#include "platform/ui/events.h"
#include "platform/ui/numbers.h"
#include "qex/calcoli/incolla.h"
#include "qex/window/formcalcolo.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>

namespace qex::window {

namespace {

// Turns a function into a Qt event filter, so a box gets its key handling without a subclass. The
// function's answer is the filter's: true stops the event there, false lets it go on to the
// filters installed earlier and then to the widget. The watched object isn't passed on, so a
// function that needs its widget must capture it.
class FiltroEventi : public QObject {
public:
    FiltroEventi(QObject* parent, std::function<bool(QEvent*)> f) : QObject(parent), f_(std::move(f)) {}

protected:
    bool eventFilter(QObject*, QEvent* e) override { return f_(e); }

private:
    std::function<bool(QEvent*)> f_;
};

// Filters installed later run first: this one sees a key before the numeric filter.
void filtra(QWidget* w, std::function<bool(QEvent*)> f) {
    // The widget is the filter's parent and deletes it, so nobody else has to keep or free the
    // object.
    w->installEventFilter(new FiltroEventi(w, std::move(f)));
}

// Counts keys that carry text, Backspace and Enter included, while the arrows carry none. Callers
// that treat Enter or Ctrl+V apart must therefore test for them first.
bool carattere(QEvent* e) {
    return e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty();
}
bool tasto(QEvent* e, Qt::Key k) {
    // The type is tested before the cast, because only a key event may be read as a `QKeyEvent`.
    return e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == k;
}
bool invio(QEvent* e) {
    // Qt has two codes, Return for the main keyboard and Enter for the numeric pad.
    return tasto(e, Qt::Key_Return) || tasto(e, Qt::Key_Enter);
}
bool conCtrl(QEvent* e, Qt::Key k) {
    // Only asks that Ctrl be down; further modifiers don't matter, so Ctrl+Shift+C matches as
    // well.
    return tasto(e, k) && (static_cast<QKeyEvent*>(e)->modifiers() & Qt::ControlModifier);
}

// Focus selects the whole text, so typing replaces the value.
void selezionaAlFuoco(QLineEdit* box) {
    filtra(box, [box](QEvent* e) {
        // Queued, so that it runs after the event in progress: a mouse click that brings the focus
        // also places the cursor, which would undo a selection made at once.
        if (e->type() == QEvent::FocusIn)
            QMetaObject::invokeMethod(box, &QLineEdit::selectAll, Qt::QueuedConnection);
        return false;
    });
}

// Down and Enter go round the six fields of `anello`; Up goes back.
void collegaAnello(const std::array<QLineEdit*, 6>& anello) {
    // Each filter holds its own copy of the array, as the argument is gone by the time a key
    // arrives.
    for (std::size_t i = 0; i < anello.size(); ++i)
        filtra(anello[i], [anello, i](QEvent* e) {
            int passo = 0;
            if (tasto(e, Qt::Key_Down) || invio(e))
                passo = 1;
            // Five steps forward in a ring of six are one step back, without a negative index:
            // from field 0, (0 + 5) % 6 is 5. Going down from field 5, (5 + 1) % 6 is 0.
            if (tasto(e, Qt::Key_Up))
                passo = 5;
            if (!passo)
                return false;
            auto* prossimo = anello[(i + static_cast<std::size_t>(passo)) % anello.size()];
            prossimo->setFocus();
            prossimo->selectAll();
            return true;
        });
}

// Result fields: Ctrl+C copies the whole value; nothing can be typed.
void soloCopia(QLineEdit* box) {
    if (!box)
        return;
    filtra(box, [box](QEvent* e) {
        if (conCtrl(e, Qt::Key_C)) {
            QApplication::clipboard()->clear();
            QApplication::clipboard()->setText(box->text());
            return true;
        }
        // Only key presses are stopped; other events pass, so the mouse and the painting work as
        // usual.
        return e->type() == QEvent::KeyPress;
    });
}

} // namespace

// To be called once, when the controls exist: a second call would install the filters and handlers
// again, and each key would be handled twice.
void FormCalcolo::collegaInput() {
    collegaCampiSingoli();
    collegaColonneBande();
    collegaRisultati();
    collegaGrigliaRisultati();
    collegaComandi();
}

// Wires one box; a null one is skipped. `meno` goes to the numeric filter, `carattereCompleto` is
// what a key hands to `Invalida`, `conCambio` adds a handler for changes of the text, `reset`
// makes that handler clear the results too, and `seleziona` selects the text on focus.
void FormCalcolo::collegaCampo(QLineEdit* box, bool meno, bool carattereCompleto, bool conCambio, bool reset,
                               bool seleziona) {
    if (!box)
        return;
    // Installed first and therefore run last. A letter that this filter refuses has already gone
    // through the filter below, so it invalidates the results all the same.
    NumericKeyFilter::install(box, NumericKeyFilter::Tipo::Numerico, meno);
    filtra(box, [this, carattereCompleto](QEvent* e) {
        if (carattere(e))
            Invalida(carattereCompleto);
        return false;
    });
    // Covers changes that no key press announces, such as a paste from the context menu.
    if (conCambio)
        ui::onChange(box, [this, reset] {
            Invalida(true);
            if (reset)
                ResetRisultati();
        });
    if (seleziona)
        selezionaAlFuoco(box);
}

void FormCalcolo::collegaCampiSingoli() {
    const bool reset1 = tipo_ == 1;
    if (tipo_ <= 1) {
        collegaCampo(TextAreaD, false, true, true, reset1, true);
        collegaCampo(TextVolumeRic, false, false, true, reset1, true);
    }
    if (tipo_ == 0) {
        for (auto* b : {TextRw, TextTdr1, TextRumoreFondo1, TextLpA})
            collegaCampo(b, false, true, true, false, true);
        // Must follow the `collegaCampo` calls: the ring's filters then run first and stop Enter,
        // which carries text and would otherwise count as typing and invalidate the results.
        collegaAnello({TextAreaD, TextVolumeRic, TextRw, TextTdr1, TextRumoreFondo1, TextLpA});
    }
    if (tipo_ == 2) {
        for (auto* b : {TextD2mntw, TextRumoreFondo1, TextLpA})
            collegaCampo(b, false, true, true, false, false);
        collegaCampo(TextTdr1, false, true, false, false, false);
        // The adaptation terms can be negative, such as -2, so these two boxes take the minus
        // sign.
        collegaCampo(TextCorrezione[0], true, true, true, false, false);
        collegaCampo(TextCorrezione[1], true, true, true, false, false);
    }
    if (tipo_ == 4)
        collegaCampo(TextLpA, false, true, true, true, false);
    if (Facciata_()) {
        for (const auto& [i, b] : TextDimensioniEdificio)
            collegaCampo(b, false, true, true, false, true);
        for (const auto& [i, b] : TextPosRicevitore)
            collegaCampo(b, false, true, true, false, true);
        // Of the source's positions only number 2, the sideways offset, may be negative; height
        // and distance take no minus.
        for (const auto& [i, b] : TextPosSorgente)
            collegaCampo(b, i == 2, true, true, false, true);
    }
}

void FormCalcolo::collegaColonneBande() {
    for (auto* colonna : {&TextRi, &TextTdr, &TextRumoreFondo, &TextLp}) {
        for (const auto& [i, box] : *colonna) {
            NumericKeyFilter::install(box, NumericKeyFilter::Tipo::Numerico, false);
            // `i = i` copies the number into the lambda, since C++17 doesn't allow a structured
            // binding to be captured by name. The column is held by address and must live as long
            // as its boxes.
            filtra(box, [this, colonna, i = i](QEvent* e) {
                // Ctrl+V and Enter are tested ahead of `carattere` because they can carry text
                // too. Returning true also keeps the box from pasting the whole clipboard into
                // itself.
                if (conCtrl(e, Qt::Key_V)) {
                    IncollaBanda(*colonna, i);
                    return true;
                }
                if (invio(e) || tasto(e, Qt::Key_Down)) {
                    // Enter counts as an entry and invalidates the results; Down only moves the
                    // focus.
                    if (invio(e))
                        Invalida(true);
                    SpostaFuoco(*colonna, i, 1);
                    return true;
                }
                if (tasto(e, Qt::Key_Up)) {
                    SpostaFuoco(*colonna, i, -1);
                    return true;
                }
                if (carattere(e))
                    Invalida(true);
                return false;
            });
            ui::onChange(box, [this, colonna, i = i] { CambioBanda(*colonna, i); });
            selezionaAlFuoco(box);
        }
    }
}

void FormCalcolo::collegaRisultati() {
    soloCopia(TextRisultato);
    soloCopia(TextRisultatoFondo);
    soloCopia(TextRisulLivelloFondo);
    for (const auto& [i, b] : TextRisulLivello)
        soloCopia(b);
}

void FormCalcolo::collegaGrigliaRisultati() {
    if (!MSFlexGridRisultati)
        return;
    // The text is put together while the selection changes, and Ctrl+C below only hands it over.
    // Rows 2 to 3 and columns 1 to 2 give four cells: tab, carriage return, tab between them.
    QObject::connect(MSFlexGridRisultati, &QTableWidget::itemSelectionChanged, this, [this] {
        // Tab between cells, carriage return between rows.
        ClipStr.clear();
        const auto aree = MSFlexGridRisultati->selectedRanges();
        // With nothing selected `ClipStr` stays empty, and reading the first range would be out of
        // bounds.
        if (aree.isEmpty())
            return;
        // Only the first range is copied if the selection has several.
        const auto& a = aree.front();
        for (int r = a.topRow(); r <= a.bottomRow(); ++r) {
            if (r > a.topRow())
                ClipStr += QLatin1Char('\r');
            for (int c = a.leftColumn(); c <= a.rightColumn(); ++c) {
                if (c > a.leftColumn())
                    ClipStr += QLatin1Char('\t');
                ClipStr += MSFlexGridRisultati->item(r, c)->text();
            }
        }
    });
    filtra(MSFlexGridRisultati, [this](QEvent* e) {
        if (!conCtrl(e, Qt::Key_C))
            return false;
        QApplication::clipboard()->clear();
        QApplication::clipboard()->setText(QString::fromStdString(qex::ClipToCrLf(ClipStr.toStdString())));
        return true;
    });
}

void FormCalcolo::collegaComandi() {
    ui::onClick(OptionTipoAdiacente, [this](int i) { OptionTipoAdiacente_Click(i); });
    ui::onClick(OptionPonderazione, [this](int i) {
        // Stored here because the calculation of the window with one A-weighted level reads the
        // member, not the buttons.
        ponderazione_ = i;
        Invalida(true);
    });
    if (VScrollLp)
        ui::onChange(VScrollLp, [this] { VScrollLp_Change(); });
    ui::onClick(CommandAggiorna, [this](int i) { CommandAggiorna_Click(i); });
    if (CommandRumoreFondo)
        ui::onClick(CommandRumoreFondo, [this] { CommandRumoreFondo_Click(); });
}

// Moves along a column and wraps round at both ends. In a column that starts at band 3, one step
// down from 20 goes to 3 and one step up from 3 goes to 20. The last band is taken to be 20, and
// `passo` to be 1 or -1.
void FormCalcolo::SpostaFuoco(ui::ControlArray<QLineEdit>& colonna, int i, int passo) {
    int j = i + passo;
    if (j > 20)
        j = colonna.lbound();
    if (j < colonna.lbound())
        j = 20;
    colonna[j]->setFocus();
    colonna[j]->selectAll();
}

void FormCalcolo::IncollaBanda(ui::ControlArray<QLineEdit>& colonna, int i) {
    // `ClipCelle` is indexed by band, not from the start of the paste: pasting at band 5 reads
    // `ClipCelle[5]` first.
    const auto p = qex::DividiIncolla(QApplication::clipboard()->text().toStdString(), i);
    // Nothing to paste leaves the column and the results as they are, so this test comes before
    // `Invalida`.
    if (!p)
        return;
    Invalida(true);
    colonna[i]->clear();
    // A pasted cell that is no number (a column's heading) leaves its band empty.
    for (int j = i; j <= p->ClipUltimo; ++j)
        if (colonna.contains(j)) {
            const QString cella = QString::fromStdString(p->ClipCelle[static_cast<std::size_t>(j)]);
            colonna[j]->setText(runtime::parseNumber(cella.toStdString()) ? cella : QString());
        }
}

void FormCalcolo::CambioBanda(ui::ControlArray<QLineEdit>& colonna, int /*i*/) {
    // A text that is no number stays as typed ("-" on its way to "-2"); the
    // calculation names the box and the text.
    Invalida(true);
    ResetRisultati();
    // The column is recognised by its address, as the overall concerns `TextLp` alone.
    // `isHidden()` tells whether the panel itself was hidden, so it stays false when merely the
    // window isn't on screen yet.
    if (&colonna == &TextLp && PictureOverall && !PictureOverall->isHidden())
        CalcolaOverall();
}

void FormCalcolo::VScrollLp_Change() {
    // While the flag is off, the bar can be moved from code without shifting the levels; the new
    // position isn't recorded either.
    if (!B_AggiornaScroll)
        return;
    const int v = VScrollLp->value();
    // One step of 1 dB per change, whatever the distance moved.
    const bool su = v < PosizioneTraslazione;
    // Moving from 50 to 47 is upwards and adds 1, not 3: 60 becomes 61. Downwards 60 becomes 59,
    // and a level of 0 stays. Boxes that are empty or hold no number are left as typed.
    for (int b = 0; b < 21; ++b) {
        QLineEdit* box = TextLp[b];
        if (box->text().isEmpty())
            continue;
        const auto valore = runtime::parseSingle(box->text().toStdString());
        if (!valore)
            continue;
        if (su)
            box->setText(ui::singleText(static_cast<float>(*valore + 1.0)));
        else if (*valore > 0)
            box->setText(ui::singleText(static_cast<float>(*valore - 1.0)));
    }
    // The next change is compared with this value, so it has to be stored even when no box was
    // shifted.
    PosizioneTraslazione = v;
    CalcolaOverall();
}

} // namespace qex::window
