#pragma once
// One language per window: every text a user can read in a window tree, and
// the check that none of them holds a word of the other language. A word is
// of a language when the suite's message tables use it in that language's
// column and never in the other's; words both columns use ("Rw", "Kij", "dB")
// and the few of `kComuni` belong to both.

#include <QString>
#include <QStringList>

class QWidget;

namespace testsupport {

// Captions, labels, buttons, frame titles, tab texts, tooltips, menu and
// toolbar entries (submenus too) and column headings of `w` and every widget
// below it, each as "<object name>: <text>". Entries of lists and combo boxes
// are data (material and record names), not the window's texts.
[[nodiscard]] QStringList testiVisibili(const QWidget* w);

// The entries of `testi` with a word that only the other language uses.
// `lingua` is "Italiano" or "English".
[[nodiscard]] QStringList testiDellAltraLingua(const QStringList& testi, const QString& lingua);

// The entries of `testi` that hold a word of either language outside the rows of the
// message tables in `lingua`'s column: a text written into the code, not read from a table.
// A row's "%1" stands for anything (a path, a number, a name).
[[nodiscard]] QStringList testiFuoriTabella(const QStringList& testi, const QString& lingua);

// Both at once, for every top-level window that is open now.
[[nodiscard]] QStringList finestreDellAltraLingua(const QString& lingua);

// Saves a picture of `w` as build/screenshots/<nome> for a person to look at.
void fotografaLingua(QWidget* w, const QString& nome);

} // namespace testsupport
