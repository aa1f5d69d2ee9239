#pragma once
// Alt+letter reaches every menu and every item: each caption gets a mnemonic,
// unique within its menu, whatever language its text comes from.

#include <QString>
#include <QStringList>

class QMenuBar;

namespace ui {

// From now on, every menu of `bar` and every item of those menus (submenus
// included) carries a mnemonic unique within its menu. A caption that already has
// one keeps it while it is unique; captions changed later (another language) get
// theirs as they change.
void keepMnemonics(QMenuBar* bar);

// The mnemonics for captions listed in menu order: each caption with one "&"
// before a letter or digit unique within the list, where one is free. Literal
// ampersands ("&&") stay as they are.
[[nodiscard]] QStringList withMnemonics(const QStringList& captions);

// A caption as plain text, for a tooltip or a message: no mnemonic, "&&" as "&".
[[nodiscard]] QString plainCaption(const QString& caption);

// The letter after a caption's "&" (upper case), or a null character.
[[nodiscard]] QChar mnemonicOf(const QString& caption);

} // namespace ui
