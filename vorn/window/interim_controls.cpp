#include "vorn/window/interim_controls.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpressionValidator>

namespace vorn::window::interim {

LegacyCombo::LegacyCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    setMaxVisibleItems(15);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (onChange) onChange();
    });
    connect(this, &QComboBox::activated, this, [this](int) {
        if (onClick) onClick();
    });
}

void LegacyCombo::setText(const QString& text) {
    if (currentText() == text) return;
    setEditText(text);
    if (onChange) onChange();
}

void LegacyCombo::setListIndex(int i) {
    setCurrentIndex(i);
    if (i >= 0 && onClick) onClick();
}

void LegacyCombo::dropAllKeys() { lineEdit()->setReadOnly(true); }

void LegacyCombo::digitsOnly() {
    lineEdit()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
}

void LegacyCombo::addSorted(const QString& item) {
    const QString keep = currentText();
    int i = 0;
    while (i < count() && QString::compare(itemText(i), item, Qt::CaseInsensitive) <= 0) ++i;
    insertItem(i, item);
    if (currentText() != keep) setEditText(keep);
}

void LegacyCombo::addKeepingText(const QString& item) {
    const QString keep = currentText();
    addItem(item);
    if (currentText() != keep) setEditText(keep);
}

void LegacyCombo::clearKeepingText() {
    const QString keep = currentText();
    clear();
    setEditText(keep);
}

namespace {
class NumericKeyFilter : public QObject {
public:
    NumericKeyFilter(QLineEdit* box, std::function<void()> before) : QObject(box), before_(std::move(before)) {}
    bool eventFilter(QObject* obj, QEvent* ev) override {
        if (ev->type() != QEvent::KeyPress) return false;
        auto* box = static_cast<QLineEdit*>(obj);
        auto* ke = static_cast<QKeyEvent*>(ev);
        if (before_) before_();
        if (ke->key() == Qt::Key_Backspace || ke->key() == Qt::Key_Delete || ke->key() == Qt::Key_Left ||
            ke->key() == Qt::Key_Right || ke->key() == Qt::Key_Home || ke->key() == Qt::Key_End ||
            ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab || ke->modifiers() & Qt::ControlModifier)
            return false;
        const QString t = ke->text();
        if (t.size() != 1) return false;
        const bool whole = box->hasSelectedText() && box->selectedText() == box->text();
        const int k = FilterNumericKey(t.at(0).unicode(), false, box->text(), box->cursorPosition(), whole,
                                       QLocale().decimalPoint().at(0));
        if (k == 0) return true;
        if (k != t.at(0).unicode()) {
            box->insert(QString(QChar(k)));
            return true;
        }
        return false;
    }

private:
    std::function<void()> before_;
};
}  // namespace

void installNumericKeyFilter(QLineEdit* box, std::function<void()> beforeKey) {
    box->installEventFilter(new NumericKeyFilter(box, std::move(beforeKey)));
}

int FilterNumericKey(int key, bool allowMinus, const QString& text, int caret, bool wholeSelected,
                     QChar decimalSeparator) {
    if (caret > 0 && key >= 'a' && key <= 'z') key = key - 'a' + 'A';
    if ((key >= '0' && key <= '9') || key == 8) return key;
    const qsizetype ePos = text.indexOf(u'E');
    if (key == decimalSeparator.unicode()) {
        if (ePos >= 0 && ePos < caret) return 0;
        if (wholeSelected) return key;
        if (text.contains(decimalSeparator)) return 0;
        if (caret == 0 && text.startsWith(u'-')) return 0;
        return key;
    }
    if (key == 'E') {
        if (caret == 0 || wholeSelected || ePos >= 0) return 0;
        if (text.at(caret - 1) == u'-') return 0;
        return key;
    }
    if (key == '-') {
        if (caret > 0 && text.at(caret - 1) == u'E') return key;
        if (allowMinus && caret == 0 && (!text.startsWith(u'-') || wholeSelected)) return key;
        return 0;
    }
    return 0;
}

}  // namespace vorn::window::interim
