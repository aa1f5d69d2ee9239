#include "common/module4.h"

#include "platform/ui/inputs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QToolTip>

namespace Module4 {

void GetSeparatori(QString& decimale, QString& migliaia) {
    const QLocale locale;
    // A separator longer than one character does not fit and leaves a blank.
    const auto primo = [](const QString& s) { return s.size() == 1 ? s : QStringLiteral(" "); };
    decimale = primo(locale.decimalPoint());
    migliaia = primo(locale.groupSeparator());
}

int FilterNumericKey(int key, bool /*negativiAmmessi*/, const StatoCasella& /*casella*/, QChar separatore) {
    // Every character a number can hold reaches the box: dropped, it would
    // leave a different number ("1,67" read as 167, "1e9" as 19). A text that
    // is then no number, or one the box does not take, is refused by the box's
    // check, which names the box. Either decimal key types the locale's separator.
    if (key == 'e')
        key = 'E';
    if ((key >= '0' && key <= '9') || key == '-' || key == '+' || key == 'E' || key == kBackspace)
        return key;
    if (key == '.' || key == ',' || key == separatore.unicode())
        return separatore.unicode();
    return 0;
}

int FilterNumericKey(int key, bool negativiAmmessi, const StatoCasella& casella) {
    QString decimale, migliaia;
    GetSeparatori(decimale, migliaia);
    return FilterNumericKey(key, negativiAmmessi, casella, decimale.at(0));
}

int FilterIntegerKey(int key, bool /*negativiAmmessi*/, const StatoCasella& /*casella*/) {
    // As for any number: separators, signs and an exponent are shown and
    // refused by the box's check (a whole number in its range), never dropped
    // from the middle of the text.
    if (key == 'e')
        key = 'E';
    if ((key >= '0' && key <= '9') || key == kBackspace || key == '-' || key == '+' || key == '.' ||
        key == ',' || key == 'E')
        return key;
    return 0;
}

} // namespace Module4

NumericKeyFilter::NumericKeyFilter(QLineEdit* box, Tipo tipo, bool negativiAmmessi)
    : QObject(box), box_(box), tipo_(tipo), negativi_(negativiAmmessi) {}

NumericKeyFilter* NumericKeyFilter::install(QLineEdit* box, Tipo tipo, bool negativiAmmessi) {
    if (auto* existing = of(box)) {
        existing->setTipo(tipo);
        existing->setNegativiAmmessi(negativiAmmessi);
        return existing;
    }
    auto* filter = new NumericKeyFilter(box, tipo, negativiAmmessi);
    filter->setObjectName(QStringLiteral("NumericKeyFilter"));
    box->installEventFilter(filter);
    // Dropped text is checked here; the box would otherwise take it unseen.
    box->setAcceptDrops(true);
    return filter;
}

NumericKeyFilter* NumericKeyFilter::of(QLineEdit* box) {
    return static_cast<NumericKeyFilter*>(
        box->findChild<QObject*>(QStringLiteral("NumericKeyFilter"), Qt::FindDirectChildrenOnly));
}

Module4::StatoCasella NumericKeyFilter::stato() const {
    const int start = box_->hasSelectedText() ? box_->selectionStart() : box_->cursorPosition();
    return {box_->text(), start, box_->selectedText()};
}

int NumericKeyFilter::filtra(int key, const Module4::StatoCasella& casella) const {
    if (tipo_ == Tipo::Intero)
        return Module4::FilterIntegerKey(key, negativi_, casella);
    if (!separatore_.isNull())
        return Module4::FilterNumericKey(key, negativi_, casella, separatore_);
    return Module4::FilterNumericKey(key, negativi_, casella);
}

QString NumericKeyFilter::filtraIncolla(const QString& text) const {
    if (text.isEmpty())
        return QString();
    // Typed one character after the other where the paste goes.
    Module4::StatoCasella casella = stato();
    QString accettato;
    for (QChar c : text) {
        const int key = filtra(c.unicode(), casella);
        if (key == 0 || key == Module4::kBackspace)
            return QString();
        const QChar inserito(static_cast<char16_t>(key));
        accettato += inserito;
        const int fine = casella.cursore + static_cast<int>(casella.selezione.size());
        casella.testo = casella.testo.left(casella.cursore) + inserito + casella.testo.mid(fine);
        casella.cursore += 1;
        casella.selezione.clear();
    }
    return accettato;
}

void NumericKeyFilter::rifiuta(const QString& text) {
    // Said where the user looks, so the key is not taken for lost.
    QString carattere;
    Module4::StatoCasella casella = stato();
    for (QChar c : text) {
        if (filtra(c.unicode(), casella) == 0) {
            carattere = c;
            break;
        }
    }
    if (carattere.isEmpty())
        carattere = text;
    rifiuto_ = ui::inputText(ui::InputText::KeyRefused).arg(carattere);
    QApplication::beep();
    QToolTip::showText(box_->mapToGlobal(QPoint(0, box_->height())), rifiuto_, box_);
}

bool NumericKeyFilter::incolla(const QString& text) {
    const QString accettato = filtraIncolla(text);
    if (accettato.isNull()) {
        if (!text.isEmpty())
            rifiuta(text);
        return false;
    }
    box_->insert(accettato);
    return true;
}

void NumericKeyFilter::mostraMenu(const QPoint& globalPos) {
    QMenu* menu = box_->createStandardContextMenu();
    for (QAction* action : menu->actions()) {
        if (action->objectName() == QLatin1String("edit-paste")) {
            action->disconnect();
            connect(action, &QAction::triggered, this,
                    [this] { incolla(QApplication::clipboard()->text()); });
        }
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(globalPos);
}

bool NumericKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != box_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (inoltro_)
            return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Paste)) {
            if (!box_->isReadOnly())
                incolla(QApplication::clipboard()->text());
            return true;
        }
        const QString text = key->text();
        // Keys that insert nothing (arrows, Delete, Enter, Tab, shortcuts
        // such as copy and undo) keep their usual meaning.
        if (text.isEmpty() ||
            (text.size() == 1 && (text.at(0).unicode() < 32 || text.at(0).unicode() == 127)))
            return false; // backspace and delete included: they remove, never add
        if (key->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
            return false;
        if (text.size() != 1) {
            // A key that inserts several characters (a composed sequence, a
            // character outside the basic plane) is checked as a paste.
            if (!box_->isReadOnly())
                incolla(text);
            return true;
        }
        const int code = text.at(0).unicode();
        const int kept = filtra(code, stato());
        if (kept == 0) {
            rifiuta(text);
            return true;
        }
        if (kept == code)
            return false;
        // Upper-cased, or the locale's decimal separator: the box receives that character instead.
        const int tasto = kept == 'E'   ? Qt::Key_E
                          : kept == ',' ? Qt::Key_Comma
                          : kept == '.' ? Qt::Key_Period
                                        : 0;
        QKeyEvent upper(QEvent::KeyPress, tasto, key->modifiers() & ~Qt::ShiftModifier,
                        QString(QChar(static_cast<char16_t>(kept))));
        inoltro_ = true;
        QApplication::sendEvent(box_, &upper);
        inoltro_ = false;
        return true;
    }
    case QEvent::InputMethod: {
        // Text committed by an input method is typed text too.
        auto* im = static_cast<QInputMethodEvent*>(event);
        if (im->commitString().isEmpty() || box_->isReadOnly())
            return false;
        const QString accettato = filtraIncolla(im->commitString());
        if (accettato == im->commitString())
            return false;
        if (!accettato.isNull())
            box_->insert(accettato);
        else
            rifiuta(im->commitString());
        return true;
    }
    case QEvent::ContextMenu:
        mostraMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasText() && !box_->isReadOnly()) {
            box_->setCursorPosition(box_->cursorPositionAt(drop->position().toPoint()));
            box_->deselect();
            incolla(drop->mimeData()->text());
        }
        drop->setDropAction(Qt::CopyAction); // never moves text out of another box
        drop->accept();
        return true;
    }
    default:
        return false;
    }
}
