/*
 * Looks up one setting in a text file of [section] and key=value lines. readValueChecked reads the
 * bytes up to a size limit, decodes them, refuses content that cannot be settings and only then
 * lets findValue scan the lines. findValue takes decoded text and makes none of those checks
 * itself. A missing file, section or key gives an empty string, the same as a setting left empty.
 */
#include "platform/ini/ini.h"

#include "platform/runtime/excerpt.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

namespace ini {

namespace {

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Folds only A to Z: "Porta" equals "PORTA", but "è" and "È" differ because their bytes are
// compared as they are.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

// At most `limit` characters of UTF-8 text, never splitting a character.
std::string cutCharacters(std::string_view text, std::size_t limit) {
    // Counts the bytes that start a character; UTF-8 continuation bytes have the form 10xxxxxx.
    // With limit 2, "aèb" is cut at byte 3, where the third character starts, giving "aè".
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if ((byte & 0xC0) != 0x80) {
            if (count == limit)
                return std::string(text.substr(0, i));
            ++count;
        }
    }
    return std::string(text);
}

// Why the decoded text cannot be a settings file, or nullopt when it can be
// one. Lines that are neither section, setting nor ";" comment are skipped
// when read, but control characters mean no text editor wrote the file.
struct Why {
    Refusal refusal;
    std::size_t line = 0;
    std::string excerpt;
};

std::optional<Why> refusal(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return Why{Refusal::NotText, 0, {}};
    const auto lines = runtime::splitLines(text);
    bool section = false;
    bool content = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        // Runs before comment lines are skipped, so a control character in a comment also refuses
        // the file. The cast matters: with a signed char, the bytes of accented letters would be
        // negative and fall below 0x20.
        const bool control = std::ranges::any_of(line, [](char c) {
            const auto byte = static_cast<unsigned char>(c);
            return (byte < 0x20 && c != '\t' && c != '\f' && c != '\v') || byte == 0x7F;
        });
        if (control)
            return Why{Refusal::Garbled, i + 1, runtime::lineExcerpt(line)};
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        content = true;
        section = section || line.front() == '[';
    }
    // A file that is empty or holds only comments passes, and the lookup then finds nothing. One
    // line starting with "[" anywhere is enough.
    if (content && !section)
        return Why{Refusal::NoSection, 0, {}};
    return std::nullopt;
}

std::string englishReason(Refusal refusal) {
    switch (refusal) {
    case Refusal::NotAFile:
        return "not a file";
    case Refusal::CannotRead:
        return "cannot be read";
    case Refusal::TooLarge:
        return "file too large (more than " + std::to_string(kMaxFileBytes) + " bytes)";
    case Refusal::NotText:
        return "not a text file (UTF-16 or binary); settings files are UTF-8 or Windows-1252";
    case Refusal::Garbled:
        return "control characters in a text file";
    case Refusal::NoSection:
        return "no [section] line: not a settings file";
    }
    return "";
}

std::unexpected<ReadError> refuse(const std::filesystem::path& file, Refusal why, std::string detail,
                                  std::size_t line = 0) {
    std::string message = file.string() + ": " + englishReason(why);
    // Lines count from 1, so 0 means the refusal concerns the whole file. With a line, detail is
    // an excerpt of it; without one, it is the system's reason or empty.
    if (line > 0)
        message += " (line " + std::to_string(line) + ": \"" + detail + "\")";
    else if (!detail.empty())
        message += " (" + detail + ")";
    // detail is moved only now, after the message has copied it.
    return std::unexpected(ReadError{file, why, std::move(detail), line, std::move(message)});
}

// The bytes of the file, at most kMaxFileBytes; the system's reason on failure.
std::expected<std::string, ReadError> readBytes(const std::filesystem::path& file) {
    // Cleared so that a reason reported below does not come from an earlier call.
    errno = 0;
    // The deleter closes the file on every return path below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
    if (!in)
        return refuse(file, Refusal::CannotRead, std::strerror(errno));
    std::string bytes;
    char buffer[1 << 16];
    // Up to one byte past the limit: the size a folder entry shows may be wrong.
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, in.get())) {
        bytes.append(buffer, got);
        // Tested after each block, so reading stops within one 64 KiB buffer of the limit.
        if (bytes.size() > kMaxFileBytes)
            return refuse(file, Refusal::TooLarge, "");
    }
    // fread returns 0 both at the end and on an error; without this test a partly read file would
    // pass as complete.
    if (std::ferror(in.get()))
        return refuse(file, Refusal::CannotRead, std::strerror(errno));
    return bytes;
}

} // namespace

std::string findValue(std::string_view text, std::string_view section, std::string_view key) {
    section = trim(section);
    key = trim(key);
    bool inSection = false;
    bool sectionSeen = false;
    for (const std::string& raw : runtime::splitLines(text)) {
        const std::string_view line = trim(raw);
        if (line.empty() || line.front() == ';')
            continue;
        if (line.front() == '[') {
            if (sectionSeen)
                return ""; // only the first section of that name is read
            const auto close = line.find(']');
            // "[Uno] x" gives "Uno"; without a closing bracket the rest of the line is the name.
            const auto name =
                trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            inSection = sameName(name, section);
            sectionSeen = inSection;
            continue;
        }
        if (!inSection)
            continue;
        // Only the first "=" separates, so "a=b=c" gives the value "b=c".
        const auto eq = line.find('=');
        if (eq == std::string_view::npos || !sameName(trim(line.substr(0, eq)), key))
            continue;
        std::string_view value = trim(line.substr(eq + 1));
        // One matching pair of quotes is removed, and blanks inside it stay since nothing trims
        // afterwards. The size test keeps a lone quote from counting as both ends.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        // The first matching key wins; later duplicates in the section are not looked at.
        return cutCharacters(value, kMaxValueLength);
    }
    return "";
}

std::expected<std::string, ReadError> readValueChecked(const std::filesystem::path& file,
                                                       std::string_view section, std::string_view key) {
    std::error_code ec;
    // A missing file is no error here, so a program can start without its settings file.
    if (!std::filesystem::exists(file, ec))
        return "";
    if (!std::filesystem::is_regular_file(file, ec))
        return refuse(file, Refusal::NotAFile, "");
    const auto bytes = readBytes(file);
    if (!bytes)
        return std::unexpected(bytes.error());
    const std::string text = runtime::decodeText(*bytes);
    // Must follow decoding, since the checks and the excerpt work on the decoded text.
    if (auto why = refusal(text))
        return refuse(file, why->refusal, std::move(why->excerpt), why->line);
    return findValue(text, section, key);
}

// Suits callers with a default of their own: any refusal becomes "" and its reason is dropped.
std::string readValue(const std::filesystem::path& file, std::string_view section, std::string_view key) {
    return readValueChecked(file, section, key).value_or("");
}

} // namespace ini
