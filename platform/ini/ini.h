#pragma once
// Reading a private-profile (INI) file by the rules of the format:
// section and key names compare without regard to case and surrounding
// blanks; the value is the rest of the line after "=", blanks trimmed, and
// one pair of enclosing quotes removed; lines starting with ";" are comments;
// the first matching section and key win; a missing file, section or key
// gives "". Values are cut to the 254 characters the caller's buffer held.
// Any other line (a "# note", a stray word) is skipped, as that reader does.
// The file is decoded as UTF-8 when valid, else as Windows-1252.

#include "platform/runtime/text.h"

#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace ini {

inline constexpr std::size_t kMaxValueLength = 254;
// A settings file is small: a larger one is refused, not read into memory.
inline constexpr std::uintmax_t kMaxFileBytes = 1u << 20;

// Why a file that exists is not read as settings, in no language: the caller
// gives each its text in the user's language, `detail` after it.
enum class Refusal {
    NotAFile,   // a folder or a device
    CannotRead, // detail: the system's reason
    TooLarge,   // more than kMaxFileBytes
    NotText,    // a NUL byte: UTF-16 or binary
    Garbled,    // control characters; line, and detail: an excerpt of it
    NoSection,  // text, but not one "[section]" line
};

struct ReadError {
    std::filesystem::path path;
    Refusal refusal = Refusal::CannotRead;
    std::string detail;
    std::size_t line = 0; // 1-based, for Garbled
    std::string message;  // the whole reason in English, for the log
};

// Value of `key` in `section`, UTF-8; "" for a missing file, section or key.
// An error for a file that exists but cannot be read, is too large or cannot
// be a settings file.
[[nodiscard]] std::expected<std::string, ReadError>
readValueChecked(const std::filesystem::path& file, std::string_view section, std::string_view key);

// The same, "" on any error; never fails.
[[nodiscard]] std::string readValue(const std::filesystem::path& file, std::string_view section,
                                    std::string_view key);

// The same over text already read (a file's decoded content).
[[nodiscard]] std::string findValue(std::string_view text, std::string_view section, std::string_view key);

} // namespace ini
