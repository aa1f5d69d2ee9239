// Any project Pirn's reader accepts computes, in every method, to a result a
// building can give or to a refusal naming why: never "-Inf dB", NaN shares
// or 905 dB from the values of a file.
#include "fuzz/pirn_project_compute.h"
#include "platform/runtime/text.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto letto = pirn::engine::LeggiProgettoPirn(runtime::splitLines(runtime::decodeText(bytes)));
    if (!letto)
        return 0;
    if (const std::string guasto = pirn_fuzz::VerificaCalcolo(*letto); !guasto.empty()) {
        std::fprintf(stderr, "%s\n", guasto.c_str());
        std::abort();
    }
    return 0;
}
