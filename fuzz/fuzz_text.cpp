// Text decoding: any bytes give valid UTF-8; valid UTF-8 decodes to itself;
// the code-page pair and the line splitter never fail.
#include "platform/runtime/text.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string text = runtime::decodeText(bytes);
    if (!runtime::isValidUtf8(text))
        std::abort();
    if (runtime::isValidUtf8(bytes) && !bytes.starts_with("\xEF\xBB\xBF") && text != bytes)
        std::abort();
    // What the writer puts before a text that starts with U+FEFF makes it read back whole.
    if (runtime::isValidUtf8(bytes)) {
        const std::string written =
            bytes.starts_with("\xEF\xBB\xBF") ? "\xEF\xBB\xBF" + std::string(bytes) : std::string(bytes);
        if (runtime::decodeText(written) != bytes)
            std::abort();
    }
    if (!runtime::isValidUtf8(runtime::cp1252ToUtf8(bytes)))
        std::abort();
    (void)runtime::utf8ToCp1252(text);
    std::size_t total = 0;
    for (const auto& line : runtime::splitLines(text))
        total += line.size();
    if (total > text.size())
        std::abort();
    (void)runtime::joinLinesCrlf(runtime::splitLines(text));
    return 0;
}
