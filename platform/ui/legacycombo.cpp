#include "platform/ui/legacycombo.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace ui {

LegacyCombo::LegacyCombo(QWidget* parent) : QComboBox(parent) {
    // Editable through its own line edit: setEditable(true) would also build
    // the drop-down list and size the box at once, which the windows' hundreds
    // of combos pay for at start; the list is built when it is first opened.
    setLineEdit(new QLineEdit(this));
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

} // namespace ui
