/*
 * Converts between file bytes and the UTF-8 strings the program works with, and moves whole files
 * in and out. Reading runs through layers: raw bytes are read with a size limit, then decoded to
 * UTF-8, then split into lines, and an error from a lower layer is passed up unchanged. Writing
 * runs the other way, joining lines and handing the result to saveFile. One strict decoder,
 * nextCodePoint, decides what counts as valid UTF-8 for validation, for conversion and for
 * excerpts. No state is kept between calls.
 */
#include "platform/runtime/text.h"

#include "platform/runtime/excerpt.h"
#include "platform/runtime/file_error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace runtime {

namespace {

// Code points of bytes 0x80..0x9F in Windows-1252; 0 marks the undefined ones.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Emits the shortest form for the value: U+20AC is below 0x10000, so it becomes the three bytes E2
// 82 AC. The value is not checked, so callers must pass a real code point.
void appendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Next code point of valid UTF-8 at `i`, or -1 when the sequence is invalid.
long nextCodePoint(std::string_view s, std::size_t& i) {
    // `i` must be below s.size(). It moves only on success, so after -1 the caller has to step
    // forward itself or it would loop for ever. The cast keeps bytes from 0x80 up from turning
    // negative where char is signed.
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int length = 0;
    char32_t cp = 0;
    // C0 and C1 could only start overlong forms of ASCII, and F5 upwards would pass U+10FFFF, so
    // they are refused here along with stray continuation bytes.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        length = 2;
        cp = b0 & 0x1F;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        length = 3;
        cp = b0 & 0x0F;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        length = 4;
        cp = b0 & 0x07;
    } else {
        return -1;
    }
    // A sequence cut off by the end of the text is invalid; this test must come before the loop
    // below reads the later bytes.
    if (i + static_cast<std::size_t>(length) > s.size())
        return -1;
    for (int k = 1; k < length; ++k) {
        const unsigned char b = byte(i + static_cast<std::size_t>(k));
        if ((b & 0xC0) != 0x80)
            return -1;
        cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF)) ||
        (cp >= 0xD800 && cp <= 0xDFFF))
        return -1;
    i += static_cast<std::size_t>(length);
    return static_cast<long>(cp);
}

FileError errorFor(const std::filesystem::path& path, FileStep step, const std::string& what, int error) {
    return fileError(path, step, what + ": " + path.string(), error);
}

// Closes the descriptor on every path out.
struct Descriptor {
    // A negative value means that open failed and there is nothing to close. Copying is deleted
    // because two owners would close the same number twice.
    int fd = -1;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    explicit Descriptor(int f) : fd(f) {}
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

bool isValidUtf8(std::string_view bytes) {
    // The loop has no step of its own: nextCodePoint advances `i`. Empty input is valid.
    for (std::size_t i = 0; i < bytes.size();)
        if (nextCodePoint(bytes, i) < 0)
            return false;
    return true;
}

std::string cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    // Bytes from 0x80 up grow to two or three bytes each; the extra eighth is only an estimate,
    // and the string still grows when it is too small.
    out.reserve(bytes.size() + bytes.size() / 8);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        char32_t cp = b;
        // Byte 0x80 becomes U+20AC, while the undefined 0x81 keeps its number as U+0081. Bytes
        // from 0xA0 up already equal their code points.
        if (b >= 0x80 && b <= 0x9F && kHighControls[b - 0x80] != 0)
            cp = kHighControls[b - 0x80];
        appendUtf8(out, cp);
    }
    return out;
}

std::string utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const long cp = nextCodePoint(text, i);
        if (cp < 0) {
            out += '?';
            ++i;
            continue;
        }
        if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
            out += static_cast<char>(cp);
            continue;
        }
        char mapped = '?';
        // The second test takes U+0081 back to byte 0x81, so text made by cp1252ToUtf8 converts
        // back exactly. U+0080 finds no match, since that slot belongs to U+20AC, and stays "?".
        for (std::size_t k = 0; k < kHighControls.size(); ++k)
            if (kHighControls[k] == static_cast<char32_t>(cp) ||
                (kHighControls[k] == 0 && static_cast<char32_t>(cp) == 0x80 + k))
                mapped = static_cast<char>(0x80 + k);
        out += mapped;
    }
    return out;
}

std::string decodeText(std::string_view bytes) {
    // Only one mark is removed, and the rest is still checked: a marked file with invalid bytes is
    // read as Windows-1252.
    if (bytes.starts_with("\xEF\xBB\xBF"))
        bytes.remove_prefix(3);
    return isValidUtf8(bytes) ? std::string(bytes) : cp1252ToUtf8(bytes);
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            lines.emplace_back(text.substr(start, i - start));
            // Skipping the LF of a CRLF pair keeps it from counting as a second line end:
            // "a\r\n\nb" gives "a", an empty line and "b".
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
    return lines;
}

// The limit counts code points, not bytes, so a multi-byte character is never cut in half. The
// dots come on top of the limit: "abcd" with a limit of 3 gives "abc...".
std::string lineExcerpt(std::string_view line, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0, i = 0;
    while (i < line.size() && chars < maxChars) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x20 || byte == 0x7F) {
            out += '?';
            ++i;
        } else if (byte < 0x80) {
            out += line[i++];
        } else {
            // Decoding moves the copy `j`, so `i` still marks where the character starts when its
            // bytes are appended.
            std::size_t j = i;
            const long cp = nextCodePoint(line, j);
            // C1 controls and bytes that are not UTF-8 are shown as "?" too.
            if (cp < 0) {
                out += '?';
                j = i + 1;
            } else if (cp < 0xA0) {
                out += '?';
            } else {
                out.append(line.substr(i, j - i));
            }
            i = j;
        }
        ++chars;
    }
    if (i < line.size())
        out += "...";
    return out;
}

std::string joinLinesCrlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::expected<std::string, FileError> readFileBytes(const std::filesystem::path& path,
                                                    std::uintmax_t maxBytes) {
    // Non-blocking open: a named pipe with no writer would block open() for ever.
    Descriptor in(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (in.fd < 0) {
        const int error = errno;
        return std::unexpected(errorFor(path, error == ENOENT ? FileStep::NotFound : FileStep::CannotOpen,
                                        "cannot open", error));
    }
    struct stat info {};
    // The open descriptor is examined rather than the path, so the check applies to the very file
    // that is read afterwards, even if the name is replaced meanwhile.
    if (::fstat(in.fd, &info) != 0)
        return std::unexpected(errorFor(path, FileStep::CannotOpen, "cannot open", errno));
    // A pipe, a device or a folder is no file to read whole.
    if (!S_ISREG(info.st_mode))
        return std::unexpected(fileError(path, FileStep::NotAFile, "not a regular file: " + path.string()));
    const int flags = ::fcntl(in.fd, F_GETFL);
    if (flags >= 0)
        (void)::fcntl(in.fd, F_SETFL, flags & ~O_NONBLOCK);
    // Read in pieces up to one byte past the limit: the size a folder entry
    // shows may be wrong (a growing file).
    std::string bytes;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data arrived; trying again loses nothing.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::unexpected(errorFor(path, FileStep::CannotRead, "cannot read", errno));
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
        // A file of exactly maxBytes is accepted. Checking after every piece stops an endlessly
        // growing file soon after it passes the limit.
        if (bytes.size() > maxBytes)
            return std::unexpected(fileError(path, FileStep::TooLarge,
                                             "file too large (more than " + std::to_string(maxBytes) +
                                                 " bytes): " + path.string()));
    }
    return bytes;
}

std::expected<std::string, FileError> readTextFile(const std::filesystem::path& path,
                                                   std::uintmax_t maxBytes) {
    // The limit applies to the raw bytes; the decoded text can be longer, because Windows-1252
    // characters may take up to three bytes in UTF-8.
    auto bytes = readFileBytes(path, maxBytes);
    if (!bytes)
        return std::unexpected(bytes.error());
    return decodeText(*bytes);
}

std::expected<std::vector<std::string>, FileError> readTextLines(const std::filesystem::path& path,
                                                                 std::uintmax_t maxBytes) {
    auto text = readTextFile(path, maxBytes);
    if (!text)
        return std::unexpected(text.error());
    return splitLines(*text);
}

std::expected<void, FileError> writeTextFile(const std::filesystem::path& path, std::string_view utf8) {
    // The reader drops one leading byte-order mark: a text that starts with
    // U+FEFF gets a mark of its own in front, and reads back whole.
    static constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (utf8.starts_with(kMark)) {
        std::string marked(kMark);
        marked += utf8;
        return saveFile(path, marked);
    }
    return saveFile(path, utf8);
}

std::expected<void, FileError> writeTextLines(const std::filesystem::path& path,
                                              const std::vector<std::string>& lines) {
    // An empty list writes an empty file, and a trailing empty line survives reading back because
    // it has its own CRLF. A line that contains a line end comes back as more than one.
    return writeTextFile(path, joinLinesCrlf(lines));
}

std::expected<void, FileError> writeBinaryFile(const std::filesystem::path& path, std::string_view bytes) {
    // writeTextFile stores its bytes unchanged; one save routine for every file.
    return writeTextFile(path, bytes);
}

} // namespace runtime
