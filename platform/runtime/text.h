#pragma once
// Text files of the suite: written as UTF-8 with CRLF line ends; read as UTF-8
// when the bytes are valid UTF-8, else as Windows-1252 (files written by the
// original programs), with CRLF, LF or CR line ends. Strings are UTF-8.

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
// is taken as it is, anything else as Windows-1252.
[[nodiscard]] std::string decodeText(std::string_view bytes);

// Lines split at CRLF, LF or CR; a final line end adds no empty line.
[[nodiscard]] std::vector<std::string> splitLines(std::string_view text);

// Every line followed by CRLF.
[[nodiscard]] std::string joinLinesCrlf(const std::vector<std::string>& lines);

struct FileError {
    std::filesystem::path path;
    std::string message; // for the user's message box
};

// Whole file as decoded lines.
[[nodiscard]] std::expected<std::vector<std::string>, FileError>
readTextLines(const std::filesystem::path& path);
[[nodiscard]] std::expected<std::string, FileError> readTextFile(const std::filesystem::path& path);

// Writes to a temporary file beside the target and renames it over the
// target, so a failed write leaves the old file as it was.
[[nodiscard]] std::expected<void, FileError> writeTextLines(const std::filesystem::path& path,
                                                            const std::vector<std::string>& lines);
[[nodiscard]] std::expected<void, FileError> writeTextFile(const std::filesystem::path& path,
                                                           std::string_view utf8);

// The same routines for files that are not text (zip packages, pictures):
// the bytes as they are.
[[nodiscard]] std::expected<std::string, FileError> readFileBytes(const std::filesystem::path& path);
[[nodiscard]] std::expected<void, FileError> writeBinaryFile(const std::filesystem::path& path,
                                                             std::string_view bytes);

} // namespace runtime
