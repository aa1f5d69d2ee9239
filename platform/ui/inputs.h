#pragma once
// The one rule for a typed number: "," and "." both mark the decimals (the
// locale only decides how numbers are shown); the text is either computed
// exactly as typed or refused with a text that names the box, the value and
// the values the box takes. Nothing is rounded, clipped or replaced.

#include "platform/runtime/quantities.h"

#include <QString>

#include <expected>
#include <optional>
#include <vector>

class QLineEdit;
class QWidget;

namespace ui {

// The texts in this order follow one another in the shared message table (COMUNE).
enum class InputText {
    NotANumber,  // %1 box, %2 text, %3 range
    Missing,     // %1 box, %2 range
    OutOfRange,  // %1 box, %2 value, %3 range
    NotWhole,    // %1 box, %2 value, %3 range
    KeyRefused,  // %1 the character
    RangeClosed, // %1 low, %2 high: both taken
    RangeOpenLow // %1 low (not taken), %2 high
};
inline constexpr int kInputTextCount = 7;

// The texts in the language of the program (from the message table); an
// empty list restores the built-in English ones.
void setInputTexts(std::vector<QString> texts);
[[nodiscard]] QString inputText(InputText which);

// What a numeric box takes.
struct NumberRange {
    double low = 0;
    double high = 0;
    bool lowTaken = true;     // false: values must be greater than low
    bool whole = false;       // whole numbers only
    bool required = true;     // false: an empty box means "not given"
    bool dashForNone = false; // "-" means "no value" (a small element has no area)
};

[[nodiscard]] QString rangeText(const NumberRange& range);

// The range of a box of a kind of quantity (runtime/quantities.h); `required`
// false lets the box stay empty.
[[nodiscard]] constexpr NumberRange rangeOf(runtime::Quantity q, bool required = true) {
    const runtime::QuantityRange r = runtime::rangeOf(q);
    return NumberRange{r.low, r.high, r.lowTaken, false, required, false};
}
// The same range with its low end taken (0 for "none") or left out.
[[nodiscard]] constexpr NumberRange withLow(NumberRange r, bool taken) {
    r.lowTaken = taken;
    return r;
}

// Why a text is not a number the box takes, naming the box; the number otherwise
// (nullopt for an empty box that is not required).
[[nodiscard]] std::expected<std::optional<double>, QString>
checkNumber(const QString& box, const QString& text, const NumberRange& range);

// The refusal of a box's text by a check of the window: the rule's own text
// when the text is no number the box takes, else the box and the text as
// typed; `why` (the window's reason, may be empty) follows on a new line.
[[nodiscard]] QString refusalText(const QString& box, const QString& text, const NumberRange& range,
                                  const QString& why = {});

// The number in a box, or the refusal shown in a message box (the box then
// gets the focus) and nullopt. An empty box that is not required is nullopt
// without a message; `refused` tells the two apart.
std::optional<double> readBox(QLineEdit* box, const QString& name, const NumberRange& range,
                              QWidget* parent = nullptr, bool* refused = nullptr);

// The rule of a numeric box, kept on the box: its name (also its accessible
// name) and what it takes. The name may be given again when the language changes.
void setBoxRule(QLineEdit* box, const QString& name, const NumberRange& range);
void setBoxRange(QLineEdit* box, const NumberRange& range);
[[nodiscard]] std::optional<NumberRange> boxRange(const QLineEdit* box);

// The boxes of a window with a rule that take part in its calculation: not
// hidden (a page of a tab control behind another counts), enabled, writable.
[[nodiscard]] std::vector<QLineEdit*> ruledBoxes(QWidget* window);

// Checks those boxes in the order of the window's Tab chain; the first one
// refused is shown in a message box and gets the focus. False then.
bool checkBoxes(QWidget* window, QWidget* parent = nullptr);

// A box's caption without the mnemonic mark and the trailing colon.
[[nodiscard]] QString boxName(const QString& caption);

} // namespace ui
