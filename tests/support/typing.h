#pragma once
// Typing into a numeric box as a user does, and the one verdict on what the
// window then made of it: computed with exactly the number typed, or refused
// with a message that names the box.

#include "common/module4.h"
#include "platform/ui/inputs.h"
#include "platform/ui/numbers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <cmath>
#include <string>

namespace test_support {

// The texts every numeric box is walked with.
inline QStringList walkValues() {
    return {
        QStringLiteral("1,5"), QStringLiteral("1.5"), QStringLiteral("-2"), QStringLiteral("0"), QString(),
        QStringLiteral("1e9"), QStringLiteral("abc")};
}

// Empties the box and types `text` key by key: the box's key filter sees each key.
inline void typeKeys(QLineEdit* box, const QString& text) {
    box->selectAll();
    QKeyEvent del(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QStringLiteral("\x7f"));
    QApplication::sendEvent(box, &del);
    box->clear();
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(box, &press);
    }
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
    const bool defaultShown =
        typed.trimmed().isEmpty() && range && !range->required && ui::parseNumber(box->text()).has_value();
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
    const auto v = ui::parseNumber(typed);
    if (!v || !std::isfinite(*v))
        return what + "computed from a text that is no number";
    if (range && !ui::checkNumber(name, typed, *range))
        return what + "computed from a value outside the box's range";
    return {};
}

} // namespace test_support
