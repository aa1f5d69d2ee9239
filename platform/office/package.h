#pragma once
// An Office Open XML package held in memory: the zip entries as bytes, the
// XML parts parsed on first use. Nothing touches the disk until save().

#include <expected>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

namespace office {

// What went wrong, in no language: the program's start gives each its text in
// the user's language (setReasonTexts). The numbers are the rows of that text
// table: never renumber, add at the end.
enum class Reason : int {
    Other = 0, // a text from elsewhere (the save routine), kept as it is
    FileCannotOpen = 1,
    FileUnreadable = 2,
    NotOffice = 3,
    NotWord = 4,
    NotWorkbook = 5,
    TooLarge = 6,
    Damaged = 7,
    MissingPart = 8,
    MissingTable = 9,
    MissingBookmark = 10,
    MissingSheet = 11,
    TemplateForm = 12,
    BadValue = 13,
    BadPicture = 14,
    CannotWrite = 15,
    TooManyParts = 16,
};
inline constexpr int kReasonCount = 17;

struct Error {
    std::string message; // for the user's message box
    Reason reason = Reason::Other;
    std::vector<std::string> values; // names and numbers the text quotes, in no language
};

template <class T> using Result = std::expected<T, Error>;

// True when the error says a template lacks or garbles what the code fills
// (a part, table, row, bookmark or sheet): another template may serve.
[[nodiscard]] inline bool templateUnfit(const Error& error) {
    switch (error.reason) {
    case Reason::FileUnreadable:
    case Reason::NotOffice:
    case Reason::NotWord:
    case Reason::NotWorkbook:
    case Reason::Damaged:
    case Reason::MissingPart:
    case Reason::MissingTable:
    case Reason::MissingBookmark:
    case Reason::MissingSheet:
    case Reason::TemplateForm:
        return true;
    default:
        return false;
    }
}

// The texts of the reasons, indexed by Reason, each quoting its values as %1,
// %2...; an empty one, or none set, leaves the built-in English description.
// Set once at a program's start, before any document is read or written.
void setReasonTexts(std::vector<std::string> texts);

[[nodiscard]] Error makeError(Reason reason, std::string english, std::vector<std::string> values = {});

[[nodiscard]] inline std::unexpected<Error> fail(std::string message) {
    return std::unexpected(Error{std::move(message), Reason::Other, {}});
}
[[nodiscard]] inline std::unexpected<Error> fail(Reason reason, std::string english,
                                                 std::vector<std::string> values = {}) {
    return std::unexpected(makeError(reason, std::move(english), std::move(values)));
}
[[nodiscard]] inline std::unexpected<Error> fail(Error error) {
    return std::unexpected(std::move(error));
}
// The same error with `prefix` (a file name) before its message.
[[nodiscard]] inline std::unexpected<Error> failIn(const std::string& prefix, Error error) {
    error.message = prefix + ": " + error.message;
    return std::unexpected(std::move(error));
}

class Package {
public:
    // Limits that keep a hostile or broken file from exhausting memory.
    static constexpr std::size_t kMaxEntries = 4000;
    static constexpr std::uint64_t kMaxEntryBytes = 64ull << 20;
    static constexpr std::uint64_t kMaxTotalBytes = 256ull << 20;
    // Real documents nest a few dozen levels (tables in tables); far deeper is hostile.
    static constexpr std::size_t kMaxDepth = 512;

    [[nodiscard]] static Result<Package> fromFile(const std::filesystem::path& path);
    [[nodiscard]] static Result<Package> fromBytes(std::string_view bytes);

    // Entry names as stored, without a leading "/".
    [[nodiscard]] bool has(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> names() const;

    // The bytes of an entry as read, or nullptr when missing or parsed since.
    [[nodiscard]] const std::string* rawBytes(std::string_view name) const;

    // The parsed part; an error when it is missing or not well-formed XML.
    [[nodiscard]] Result<pugi::xml_document*> xml(std::string_view name);

    void putBytes(const std::string& name, std::string bytes);
    void remove(std::string_view name);

    // Adds a Default (by extension) content type when none covers `extension`.
    [[nodiscard]] Result<void> ensureDefaultContentType(std::string_view extension,
                                                        std::string_view contentType);
    void removeOverride(std::string_view name);

    // Relationships of `source` (a part name, "" for the package): the .rels part
    // created when missing. Returns the new relationship's id.
    [[nodiscard]] Result<std::string> addRelationship(std::string_view source, std::string_view type,
                                                      std::string_view target);
    // The part a relationship of `source` points at, resolved to an entry name.
    [[nodiscard]] static std::string resolveTarget(std::string_view source, std::string_view target);
    [[nodiscard]] static std::string relsName(std::string_view source);

    // The zip as bytes, with every parsed part written back.
    [[nodiscard]] Result<std::string> toBytes() const;
    // Temporary file beside the target, then rename: the old file stays on failure.
    [[nodiscard]] Result<void> save(const std::filesystem::path& path) const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
        std::unique_ptr<pugi::xml_document> doc; // set once parsed; wins over bytes
    };
    std::vector<std::unique_ptr<Entry>> entries_;

    Entry* find(std::string_view name);
    const Entry* find(std::string_view name) const;
};

} // namespace office
