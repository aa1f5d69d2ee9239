#include "platform/ui/legacycombo.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace ui {

namespace {

// An inert completer stands in for each combo's own until the box takes focus
// or a key: Qt gives every editable combo a completer of its own, and a window
// builds over a hundred combos at start.
QCompleter* inertCompleter() {
    static QPointer<QCompleter> inert;
    if (!inert)
        inert = new QCompleter(QCoreApplication::instance());
    return inert;
}

} // namespace

LegacyCombo::LegacyCombo(QWidget* parent) : QComboBox(parent) {
    // Editable through its own line edit: setEditable(true) would also build
    // the drop-down list and size the box at once, which the windows' hundreds
    // of combos pay for at start; the list is built when it is first opened.
    auto* edit = new QLineEdit(this);
    edit->setCompleter(inertCompleter());
    setLineEdit(edit);
    edit->installEventFilter(this);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(15);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (onChange)
            onChange();
    });
    connect(this, &QComboBox::activated, this, [this](int) {
        if (onClick)
            onClick();
    });
}

void LegacyCombo::completeOnFirstUse(QEvent* e) {
    const auto t = e->type();
    if (t != QEvent::FocusIn && t != QEvent::KeyPress && t != QEvent::InputMethod &&
        t != QEvent::ShortcutOverride)
        return;
    QLineEdit* edit = lineEdit();
    if (!edit || edit->completer() != inertCompleter())
        return;
    edit->removeEventFilter(this);
    // The completer Qt builds for an editable combo: the list's entries, any case, inline.
    auto* c = new QCompleter(model(), edit);
    c->setCaseSensitivity(Qt::CaseInsensitive);
    c->setCompletionMode(QCompleter::InlineCompletion);
    c->setCompletionColumn(modelColumn());
    setCompleter(c);
}

bool LegacyCombo::event(QEvent* e) {
    completeOnFirstUse(e);
    return QComboBox::event(e);
}

bool LegacyCombo::eventFilter(QObject* watched, QEvent* e) {
    if (watched == lineEdit())
        completeOnFirstUse(e);
    return QComboBox::eventFilter(watched, e);
}

void LegacyCombo::setText(const QString& text) {
    if (currentText() == text)
        return;
    setEditText(text);
    if (onChange)
        onChange();
}

void LegacyCombo::setListIndex(int i) {
    setCurrentIndex(i);
    if (i >= 0 && onClick)
        onClick();
}

void LegacyCombo::dropAllKeys() {
    lineEdit()->setReadOnly(true);
}

void LegacyCombo::digitsOnly() {
    lineEdit()->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void LegacyCombo::addSorted(const QString& item) {
    const QString keep = currentText();
    int i = 0;
    while (i < count() && QString::compare(itemText(i), item, Qt::CaseInsensitive) <= 0)
        ++i;
    insertItem(i, item);
    if (currentText() != keep)
        setEditText(keep);
}

void LegacyCombo::addSorted(const QStringList& items) {
    if (count() > 0) {
        for (const QString& item : items)
            addSorted(item);
        return;
    }
    if (items.isEmpty())
        return;
    // Placed as one at a time would place them; the first one added stays the current entry.
    QStringList list;
    qsizetype first = 0;
    for (const QString& item : items) {
        qsizetype i = 0;
        while (i < list.size() && QString::compare(list[i], item, Qt::CaseInsensitive) <= 0)
            ++i;
        list.insert(i, item);
        if (list.size() > 1 && i <= first)
            ++first;
    }
    const QString keep = currentText();
    insertItems(0, list);
    setCurrentIndex(static_cast<int>(first));
    if (currentText() != keep)
        setEditText(keep);
}

void LegacyCombo::addKeepingText(const QString& item) {
    const QString keep = currentText();
    addItem(item);
    if (currentText() != keep)
        setEditText(keep);
}

void LegacyCombo::clearKeepingText() {
    const QString keep = currentText();
    clear();
    setEditText(keep);
}

void LegacyCombo::showPopup() {
    QAbstractItemView* v = view();
    int largo = 0;
    for (int i = 0; i < count(); ++i)
        largo = std::max(largo, v->fontMetrics().horizontalAdvance(itemText(i)));
    // Room for the item's margins, its frame and a scroll bar.
    largo += 4 * style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 2 * v->frameWidth() +
             style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 16;
    if (const QScreen* s = screen())
        largo = std::min(largo, s->availableGeometry().width());
    v->setMinimumWidth(std::max(largo, width()));
    QComboBox::showPopup();
}

} // namespace ui
