#pragma once
// Typing into a numeric box as a user does, and the one verdict on what the
// window then made of it: computed with exactly the number typed, key for key,
// or refused with a message that names the box.

#include "common/module4.h"
#include "platform/runtime/numbers.h"
#include "platform/ui/inputs.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cmath>
#include <string>

namespace test_support {

// The texts every numeric box is walked with ("100" passes through "10", which
// a box checked at each key may already refuse).
inline QStringList walkValues() {
    return {
        QStringLiteral("1,5"), QStringLiteral("1.5"), QStringLiteral("-2"), QStringLiteral("0"), QString(),
        QStringLiteral("1e9"), QStringLiteral("abc"), QStringLiteral("100")};
}

// Empties the box and types `text` key by key: the box's key filter sees each
// key. The keys are kept on the box for the verdict, with the first message the
// window showed before the last key: on the desktop that box takes the keys
// that follow, and the box keeps only those typed before it.
inline void typeKeys(QLineEdit* box, const QString& text) {
    box->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(box, &del);
    box->clear();
    box->setProperty("walkKeys", text);
    QString duranteDigitazione;
    for (qsizetype i = 0; i < text.size(); ++i) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(text.at(i)));
        if (i + 1 == text.size()) {
            QApplication::sendEvent(box, &press); // what the last key brings is the window's answer
            break;
        }
        const ui::ScopedMsgResponder intanto;
        QApplication::sendEvent(box, &press);
        if (duranteDigitazione.isEmpty() && !intanto.requests().empty())
            duranteDigitazione = intanto.requests().front().text;
    }
    box->setProperty("walkMessageWhileTyping", duranteDigitazione);
}

// The characters of `keys` a number can hold, as one text: upper-cased, either
// separator as ".". A key filter may drop any other key (where it says so).
inline QString numberKeys(const QString& keys) {
    QString out;
    for (QChar c : keys.toUpper()) {
        if (c == u',' || c == u'.')
            out += u'.';
        else if (c.isDigit() || c == u'-' || c == u'+' || c == u'E')
            out += c;
    }
    return out;
}

// Whether the box's key filter said it refused a key of the typing.
inline bool keyRefusedVisibly(QLineEdit* box) {
    const auto* f = NumericKeyFilter::of(box);
    return f && !f->ultimoRifiuto().isEmpty();
}

// Empty when `typed` (what the box showed after the typing) was either
// computed exactly, with the box unchanged, or refused by a message naming the
// box; otherwise what went wrong. `messages` are the boxes the run showed,
// `computed` whether it produced a current result.
inline std::string walkVerdict(QLineEdit* box, const QString& name, const QString& typed,
                               const QStringList& messages, bool computed) {
    const std::string what = name.toStdString() + " <- \"" + typed.toStdString() + "\": ";
    // Strict: the box holds every key of a number that was typed (a filter
    // that drops the "e" of "1e9" leaves 19, computed as if typed), and no
    // message came up before the last key.
    if (const QVariant keys = box->property("walkKeys"); keys.isValid()) {
        const QString whileTyping = box->property("walkMessageWhileTyping").toString();
        if (!whileTyping.isEmpty())
            return what + "a message came up before the last key of \"" + keys.toString().toStdString() +
                   "\" was typed: " + whileTyping.toStdString();
        const QString kept = numberKeys(keys.toString());
        QString shownKeys = typed.toUpper();
        shownKeys.replace(u',', u'.');
        if (!kept.isEmpty() && shownKeys.trimmed() != kept)
            return what + "typed \"" + keys.toString().toStdString() + "\", the box kept \"" +
                   typed.toStdString() + "\"";
    }
    // A notice the run showed on its way to a result (a validity range
    // passed, answered by going on) is no refusal: the value must then be exact.
    if (!messages.isEmpty() && !computed) {
        if (!messages.first().contains(name))
            return what + "refused without naming the box: " + messages.first().toStdString();
        if (!typed.trimmed().isEmpty() && !messages.first().contains(typed.trimmed()))
            return what + "refused without naming the value: " + messages.first().toStdString();
        return {};
    }
    // A box that may stay empty gets the default the run used written into it.
    const auto range = ui::boxRange(box);
    const bool defaultShown = typed.trimmed().isEmpty() && range && !range->required &&
                              runtime::parseNumber(box->text().toStdString()).has_value();
    if (box->text() != typed && !defaultShown)
        return what + "the box now shows \"" + box->text().toStdString() + "\"";
    if (!computed)
        return what + "neither computed nor refused";
    // "-" on a box that takes it is "no value" (a small element without an area).
    if (range && range->dashForNone && typed.trimmed() == QStringLiteral("-"))
        return {};
    if (typed.trimmed().isEmpty()) {
        if (!range || range->required)
            return what + "an empty box the calculation needs was computed";
        return {};
    }
    const auto v = runtime::parseNumber(typed.toStdString());
    if (!v || !std::isfinite(*v))
        return what + "computed from a text that is no number";
    if (range && !ui::checkNumber(name, typed, *range))
        return what + "computed from a value outside the box's range";
    return {};
}

} // namespace test_support
