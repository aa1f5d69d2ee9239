#pragma once
// Text files of the suite: written as UTF-8 with CRLF line ends; read as UTF-8
// when the bytes are valid UTF-8, else as Windows-1252 (files written by
// earlier releases), with CRLF, LF or CR line ends. Strings are UTF-8.

#include "platform/runtime/save.h"

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace runtime {

[[nodiscard]] bool isValidUtf8(std::string_view bytes);

// Windows-1252 bytes to UTF-8. The five bytes that code page leaves
// undefined are kept as the control characters of the same number.
[[nodiscard]] std::string cp1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252; characters the code page lacks become "?".
[[nodiscard]] std::string utf8ToCp1252(std::string_view text);

// File bytes to UTF-8 text: a UTF-8 byte-order mark is dropped; valid UTF-8
// is taken as it is, anything else as Windows-1252. (writeTextFile writes a
// mark before a text that starts with U+FEFF, so that character survives.)
[[nodiscard]] std::string decodeText(std::string_view bytes);

// Lines split at CRLF, LF or CR; a final line end adds no empty line.
[[nodiscard]] std::vector<std::string> splitLines(std::string_view text);

// Every line followed by CRLF.
[[nodiscard]] std::string joinLinesCrlf(const std::vector<std::string>& lines);

// Text files are read whole: a file larger than the reader's limit is
// refused with a message rather than filling the memory.
inline constexpr std::uintmax_t kMaxTextFileBytes = 64u << 20;

// The file's bytes as they are (zip packages, pictures too), at most `maxBytes` of them.
[[nodiscard]] std::expected<std::string, FileError>
readFileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxTextFileBytes);

// Whole file as decoded lines.
[[nodiscard]] std::expected<std::vector<std::string>, FileError>
readTextLines(const std::filesystem::path& path, std::uintmax_t maxBytes = kMaxTextFileBytes);
[[nodiscard]] std::expected<std::string, FileError> readTextFile(const std::filesystem::path& path,
                                                                 std::uintmax_t maxBytes = kMaxTextFileBytes);

// Written through saveFile (save.h): a failed write leaves the old file as it was.
[[nodiscard]] std::expected<void, FileError> writeTextLines(const std::filesystem::path& path,
                                                            const std::vector<std::string>& lines);
[[nodiscard]] std::expected<void, FileError> writeTextFile(const std::filesystem::path& path,
                                                           std::string_view utf8);

// Files that are not text (zip packages, pictures): the bytes as they are.
[[nodiscard]] std::expected<void, FileError> writeBinaryFile(const std::filesystem::path& path,
                                                             std::string_view bytes);

} // namespace runtime
