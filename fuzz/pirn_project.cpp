// The reader of Pirn's project files: any bytes must give a project or an
// error with a short reason, and a project read must write and read back to
// the same lines.
#include "pirn/engine/fileprogettopirn.h"
#include "platform/runtime/text.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace pirn::engine;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto letto = LeggiProgettoPirn(runtime::splitLines(runtime::decodeText(bytes)));
    if (!letto) {
        // The reason goes into a message box: a short excerpt of the line, never all of it.
        if (letto.error().descrizione.size() > 300)
            std::abort();
        return 0;
    }
    StatoCalcolo s;
    s.ModoCalcolo = letto->modo;
    s.TipologiaAmbienti = static_cast<std::uint8_t>(letto->tipologia == 1 ? 1 : 0);
    ApplicaProgetto(*letto, s, letto->tipologia < 0);
    const auto righe = ScriviProgettoPirn(s);
    const auto riletto = LeggiProgettoPirn(righe);
    if (!riletto)
        std::abort();
    StatoCalcolo t;
    t.ModoCalcolo = riletto->modo;
    t.TipologiaAmbienti = s.TipologiaAmbienti;
    ApplicaProgetto(*riletto, t, false);
    if (ScriviProgettoPirn(t) != righe)
        std::abort();
    return 0;
}
