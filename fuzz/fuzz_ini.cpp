// The INI reader on any text, section and key.
#include "fuzz_input.h"
#include "platform/ini/ini.h"

#include <cstdlib>

// The input reads as section, NUL, key, NUL, INI text; without the NULs the later parts are empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view s(reinterpret_cast<const char*>(data), size);
    const std::string_view section = nextPart(s);
    const std::string_view key = nextPart(s);
    const std::string text = runtime::decodeText(s);
    const std::string value = ini::findValue(text, section, key);
    // A UTF-8 character takes at most four bytes, hence the factor on the limit.
    if (value.size() > ini::kMaxValueLength * 4 || !runtime::isValidUtf8(value))
        std::abort();
    return 0;
}
