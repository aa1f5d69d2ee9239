/*
 * Turns the window's outer size into control offsets, zero up to the design size.
 */
#include "ondaret/core/layout.h"

#include "platform/runtime/rounding.h"

namespace ondaret {

SpostamentoOrizzontale horizontalShift(double larghezzaEsterna) {
    if (larghezzaEsterna <= kLarghezzaProgetto)
        return {};
    const int a = static_cast<int>(runtime::roundHalfEven((larghezzaEsterna - kLarghezzaProgetto) / 2.0));
    // Starts from the rounded a: width 12111 gives a = 3, then 4.5 goes to 4.
    const int c = static_cast<int>(runtime::roundHalfEven(a + a / 2.0));
    return {a, c};
}

int verticalShift(double altezzaEsterna) {
    if (altezzaEsterna <= kAltezzaProgetto)
        return 0;
    return static_cast<int>(runtime::roundHalfEven(altezzaEsterna - kAltezzaProgetto));
}

} // namespace ondaret
