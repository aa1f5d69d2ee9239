#include "platform/ui/inputs.h"
#include "platform/runtime/numbers.h"

#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVariant>

#include <algorithm>

#include <cmath>

namespace ui {

namespace {

std::vector<QString>& texts() {
    static std::vector<QString> t;
    return t;
}

QString builtIn(InputText which) {
    switch (which) {
    case InputText::NotANumber:
        return QStringLiteral("%1: \"%2\" is not a number (allowed: %3).");
    case InputText::Missing:
        return QStringLiteral("%1: no value given (allowed: %2).");
    case InputText::OutOfRange:
        return QStringLiteral("%1: %2 is outside the allowed values (%3).");
    case InputText::NotWhole:
        return QStringLiteral("%1: %2 is not a whole number (allowed: %3).");
    case InputText::KeyRefused:
        return QStringLiteral("\"%1\" cannot be typed in a number.");
    case InputText::RangeClosed:
        return QStringLiteral("from %1 to %2");
    case InputText::RangeOpenLow:
        return QStringLiteral("greater than %1, up to %2");
    }
    return {};
}

} // namespace

void setInputTexts(std::vector<QString> t) {
    texts() = std::move(t);
}

QString inputText(InputText which) {
    const auto i = static_cast<std::size_t>(which);
    if (i < texts().size() && !texts()[i].isEmpty())
        return texts()[i];
    return builtIn(which);
}

QString rangeText(const NumberRange& range) {
    const QString low = numberText(range.low);
    const QString high = numberText(range.high);
    return inputText(range.lowTaken ? InputText::RangeClosed : InputText::RangeOpenLow).arg(low, high);
}

std::expected<std::optional<double>, QString> checkNumber(const QString& box, const QString& text,
                                                          const NumberRange& range) {
    const QString typed = text.trimmed();
    if (range.dashForNone && typed == u"-")
        return std::optional<double>();
    if (typed.isEmpty()) {
        if (!range.required)
            return std::optional<double>();
        return std::unexpected(inputText(InputText::Missing).arg(box, rangeText(range)));
    }
    const auto v = runtime::parseNumber(typed.toStdString());
    if (!v || !std::isfinite(*v))
        return std::unexpected(inputText(InputText::NotANumber).arg(box, typed, rangeText(range)));
    if (range.whole && std::trunc(*v) != *v)
        return std::unexpected(inputText(InputText::NotWhole).arg(box, typed, rangeText(range)));
    const bool aboveLow = range.lowTaken ? *v >= range.low : *v > range.low;
    if (!aboveLow || *v > range.high)
        return std::unexpected(inputText(InputText::OutOfRange).arg(box, typed, rangeText(range)));
    return std::optional<double>(*v);
}

QString refusalText(const QString& box, const QString& text, const NumberRange& range, const QString& why) {
    const auto v = checkNumber(box, text, range);
    QString t = v ? box + QStringLiteral(": ") + text.trimmed() : v.error();
    if (!why.isEmpty())
        t += QStringLiteral("\r\n") + why;
    return t;
}

std::optional<double> readBox(QLineEdit* box, const QString& name, const NumberRange& range, QWidget* parent,
                              bool* refused) {
    const auto v = checkNumber(name, box->text(), range);
    if (refused)
        *refused = !v.has_value();
    if (!v) {
        msgBox(v.error(), MsgButtons::OkOnly, MsgIcon::Exclamation, kProductTitle, parent);
        if (box->isEnabled())
            box->setFocus();
        return std::nullopt;
    }
    return *v;
}

namespace {
constexpr const char* kLow = "zumaro.box.low";
constexpr const char* kHigh = "zumaro.box.high";
constexpr const char* kFlags = "zumaro.box.flags";
} // namespace

void setBoxRule(QLineEdit* box, const QString& name, const NumberRange& range) {
    box->setAccessibleName(name);
    setBoxRange(box, range);
}

void setBoxRange(QLineEdit* box, const NumberRange& range) {
    box->setProperty(kLow, range.low);
    box->setProperty(kHigh, range.high);
    box->setProperty(kFlags, (range.lowTaken ? 1 : 0) | (range.whole ? 2 : 0) | (range.required ? 4 : 0) |
                                 (range.dashForNone ? 8 : 0));
}

std::optional<NumberRange> boxRange(const QLineEdit* box) {
    const QVariant flags = box->property(kFlags);
    if (!flags.isValid())
        return std::nullopt;
    const int f = flags.toInt();
    return NumberRange{box->property(kLow).toDouble(),
                       box->property(kHigh).toDouble(),
                       (f & 1) != 0,
                       (f & 2) != 0,
                       (f & 4) != 0,
                       (f & 8) != 0};
}

namespace {
bool shown(const QWidget* w, const QWidget* window) {
    for (; w && w != window; w = w->parentWidget()) {
        // The pages a tab control keeps behind the front one are hidden by it,
        // not by the program: they count while their tab is offered.
        const auto* pila = qobject_cast<const QStackedWidget*>(w->parentWidget());
        if (!pila) {
            if (w->isHidden())
                return false;
            continue;
        }
        if (const auto* schede = qobject_cast<const QTabWidget*>(pila->parentWidget())) {
            const int i = schede->indexOf(const_cast<QWidget*>(w));
            if (i >= 0 && (!schede->isTabVisible(i) || !schede->isTabEnabled(i)))
                return false;
        }
    }
    return true;
}
} // namespace

std::vector<QLineEdit*> ruledBoxes(QWidget* window) {
    std::vector<QLineEdit*> out;
    // The Tab chain first, then any box outside it.
    QList<QLineEdit*> all = window->findChildren<QLineEdit*>();
    std::vector<QLineEdit*> ordered;
    auto passi = window->findChildren<QWidget*>().size() + 1; // the chain is a ring
    for (QWidget* w = window->nextInFocusChain(); w && w != window && passi-- > 0;
         w = w->nextInFocusChain()) {
        auto* e = qobject_cast<QLineEdit*>(w);
        if (e && all.contains(e) && std::find(ordered.begin(), ordered.end(), e) == ordered.end())
            ordered.push_back(e);
    }
    for (QLineEdit* e : all)
        if (std::find(ordered.begin(), ordered.end(), e) == ordered.end())
            ordered.push_back(e);
    for (QLineEdit* e : ordered)
        if (boxRange(e) && !e->isReadOnly() && e->isEnabledTo(window) && shown(e, window))
            out.push_back(e);
    return out;
}

bool checkBoxes(QWidget* window, QWidget* parent) {
    for (QLineEdit* e : ruledBoxes(window)) {
        const auto range = boxRange(e);
        if (!range)
            continue;
        bool refused = false;
        (void)readBox(e, e->accessibleName(), *range, parent ? parent : window, &refused);
        if (refused)
            return false;
    }
    return true;
}

QString boxName(const QString& caption) {
    // Every '&' that no '&' follows is a mnemonic mark ("&&" shows one '&'); a
    // loop rather than a pattern, which a window with many boxes compiles at each.
    QString s;
    s.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i)
        if (caption.at(i) != u'&' || (i + 1 < caption.size() && caption.at(i + 1) == u'&'))
            s += caption.at(i);
    s = s.trimmed();
    while (s.endsWith(QLatin1Char(':')))
        s.chop(1);
    return s.trimmed();
}

} // namespace ui
