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

struct Error {
    std::string message; // for the user's message box
};

template <class T> using Result = std::expected<T, Error>;

[[nodiscard]] inline std::unexpected<Error> fail(std::string message) {
    return std::unexpected(Error{std::move(message)});
}

class Package {
public:
    // Limits that keep a hostile or broken file from exhausting memory.
    static constexpr std::size_t kMaxEntries = 4000;
    static constexpr std::uint64_t kMaxEntryBytes = 64ull << 20;
    static constexpr std::uint64_t kMaxTotalBytes = 256ull << 20;

    [[nodiscard]] static Result<Package> fromFile(const std::filesystem::path& path);
    [[nodiscard]] static Result<Package> fromBytes(std::string_view bytes);

    // Entry names as stored, without a leading "/".
    [[nodiscard]] bool has(std::string_view name) const;
    [[nodiscard]] std::vector<std::string> names() const;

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
