#include "wob/core/calcolo.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Clipboard text pasted into the band boxes of the index calculator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int first : {0, 7, 20}) {
        const auto cells = wob::CelleIncollate(text, first);
        if (static_cast<int>(cells.size()) > wob::kBande - first)
            __builtin_trap();
    }
    return 0;
}
