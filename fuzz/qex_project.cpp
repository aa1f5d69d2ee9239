// Readers of Qex's outside files: the project file and the exchange file of
// building results. Any bytes must give a project, a result or an error with
// a short reason.
#include "platform/runtime/text.h"
#include "qex/core/fileprogettoqex.h"
#include "qex/core/filerisultaticalcolo.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto righe = runtime::splitLines(runtime::decodeText(bytes));
    // A reason goes into a message box: a short excerpt of the line, never all of it.
    if (auto p = qex::LeggiProgettoQex(righe, runtime::NumberLocale::italian())) {
        // What was read must write and read back.
        (void)qex::LeggiProgettoQex(qex::ScriviProgettoQex(*p), runtime::NumberLocale::file());
    } else if (p.error().descrizione.size() > 300) {
        std::abort();
    }
    if (auto r = qex::LeggiRisultatiCalcolo(righe)) {
        for (int tag = -4; tag <= 4; ++tag)
            (void)qex::ConsegnaRisultati(*r, tag);
    } else if (r.error().descrizione.size() > 300) {
        std::abort();
    }
    return 0;
}
