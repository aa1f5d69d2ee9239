#pragma once
// A line of outside input quoted in a reader's reason.

#include <cstddef>
#include <string>
#include <string_view>

namespace runtime {

// At most `maxChars` characters of the line, control characters shown as
// "?", "..." where it was cut. A damaged file can hold a line of megabytes; a
// message box laying that out would freeze the program.
inline constexpr std::size_t kExcerptChars = 40;
[[nodiscard]] std::string lineExcerpt(std::string_view line, std::size_t maxChars = kExcerptChars);

} // namespace runtime
