// The one number reader and the number formats, on any text and any double.
#include "fuzz_input.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/rounding.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = runtime::parseNumber(text);
    const auto single = runtime::parseSingle(text);
    // A text the reader takes reads back from its own written form.
    if (parsed && std::isfinite(*parsed)) {
        const std::string written = runtime::numberToText(*parsed, runtime::NumberLocale::file());
        const auto again = runtime::parseNumber(written);
        if (!again)
            std::abort();
    }
    if (single && !std::isfinite(*single))
        std::abort();

    FuzzInput in(data, size);
    const double v = in.real();
    for (const auto& locale : {runtime::NumberLocale::italian(), runtime::NumberLocale::english()}) {
        for (const auto pattern :
             {runtime::kOneDecimal, runtime::kThreeDecimals, runtime::kWhole, runtime::kGroupedOneDecimal})
            (void)runtime::formatNumber(v, pattern, locale);
        (void)runtime::formatNumber(static_cast<float>(v), runtime::kOneDecimal, locale);
        (void)runtime::numberToText(v, locale);
        (void)runtime::singleToText(static_cast<float>(v), locale);
    }
    (void)runtime::classicNumberText(v);
    (void)runtime::roundHalfEven(v);
    (void)runtime::roundHalfEven(v, in.below(30) - 5);
    (void)runtime::toInt32(v);
    (void)runtime::toInt16(v);
    return 0;
}
