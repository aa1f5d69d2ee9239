#include "platform/ini/ini.h"

#include "platform/runtime/excerpt.h"
#include "platform/runtime/text.h"

#include <system_error>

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

// Why the text is no settings file, or "" when it is one: a NUL (a UTF-16 or
// binary file) or a line that is neither blank, comment, section nor setting.
std::string malformed(std::string_view text) {
    if (text.find('\0') != std::string_view::npos)
        return "not a text file (UTF-16 or binary); settings files are UTF-8 or Windows-1252";
    const auto lines = runtime::splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string_view line = trim(lines[i]);
        if (line.empty() || line.front() == ';' || line.front() == '[' || line.find('=') != line.npos)
            continue;
        return "line " + std::to_string(i + 1) + " is no setting: \"" + runtime::lineExcerpt(line) + "\"";
    }
    return "";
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
            const auto name =
                trim(line.substr(1, close == std::string_view::npos ? line.size() - 1 : close - 1));
            inSection = sameName(name, section);
            sectionSeen = inSection;
            continue;
        }
        if (!inSection)
            continue;
        const auto eq = line.find('=');
        if (eq == std::string_view::npos || !sameName(trim(line.substr(0, eq)), key))
            continue;
        std::string_view value = trim(line.substr(eq + 1));
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
            value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        return cutCharacters(value, kMaxValueLength);
    }
    return "";
}

std::expected<std::string, runtime::FileError>
readValueChecked(const std::filesystem::path& file, std::string_view section, std::string_view key) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec))
        return "";
    if (!std::filesystem::is_regular_file(file, ec))
        return std::unexpected(runtime::FileError{file, "not a file: " + file.string()});
    const auto text = runtime::readTextFile(file, kMaxFileBytes);
    if (!text)
        return std::unexpected(text.error());
    if (const std::string why = malformed(*text); !why.empty())
        return std::unexpected(runtime::FileError{file, file.string() + ": " + why});
    return findValue(*text, section, key);
}

std::string readValue(const std::filesystem::path& file, std::string_view section, std::string_view key) {
    return readValueChecked(file, section, key).value_or("");
}

} // namespace ini
