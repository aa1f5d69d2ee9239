/*
 * Reads a zip package into named parts in memory, hands them out as bytes or as parsed XML, and
 * writes them back as a zip. A part is held either as bytes or as a document: xml() parses it on
 * first use, putBytes() turns it back into bytes, and toBytes() serialises whichever form it
 * finds. The zip functions come from a table filled at run time, so reading and writing both ask
 * libzip() first. Failures carry a text that makeError() may replace with one set through
 * setReasonTexts().
 */
#include "platform/office/package.h"

#include "platform/runtime/text.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include <dlfcn.h>
#include <zip.h>

namespace office {

namespace {

std::vector<std::string>& reasonTexts() {
    static std::vector<std::string> texts;
    return texts;
}

} // namespace

void setReasonTexts(std::vector<std::string> texts) {
    reasonTexts() = std::move(texts);
}

// The reason's numeric value is the index into the texts, so their order must follow the enum.
// Where the table has no text for it, or an empty one, the English wording stays; Reason::Other
// keeps it in every case.
Error makeError(Reason reason, std::string english, std::vector<std::string> values) {
    const auto index = static_cast<std::size_t>(reason);
    const auto& texts = reasonTexts();
    if (reason != Reason::Other && index < texts.size() && !texts[index].empty()) {
        // One pass, so that a value holding "%1" stays as it is.
        const std::string& text = texts[index];
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            // "%1" to "%9" give 0 to 8. A character below '1' wraps to a huge number, and a "%" at
            // the end gets 9, so both fail the test below and the sign is copied as it stands:
            // "100%" stays "100%".
            const std::size_t n = i + 1 < text.size() ? static_cast<std::size_t>(text[i + 1] - '1') : 9;
            if (text[i] == '%' && n < 9) {
                // A placeholder without a value disappears from the text. Only one digit is read,
                // so "%12" is the first value followed by "2".
                if (n < values.size())
                    out += values[n];
                ++i;
            } else {
                out += text[i];
            }
        }
        english = std::move(out);
    }
    return Error{std::move(english), reason, std::move(values)};
}

namespace {

// The zip library, loaded when a package is first read or written: a program
// that writes no report does not load it (and what it links) at its start.
struct Zip {
    // The types are taken from the declarations in zip.h, so a call through a pointer is checked
    // like a direct one, while decltype alone makes no link to the library.
    decltype(&::zip_close) close = nullptr;
    decltype(&::zip_discard) discard = nullptr;
    decltype(&::zip_error_fini) error_fini = nullptr;
    decltype(&::zip_error_init) error_init = nullptr;
    decltype(&::zip_error_strerror) error_strerror = nullptr;
    decltype(&::zip_fclose) fclose = nullptr;
    decltype(&::zip_file_add) file_add = nullptr;
    decltype(&::zip_file_set_mtime) file_set_mtime = nullptr;
    decltype(&::zip_fopen_index) fopen_index = nullptr;
    decltype(&::zip_fread) fread = nullptr;
    decltype(&::zip_get_num_entries) get_num_entries = nullptr;
    decltype(&::zip_open_from_source) open_from_source = nullptr;
    decltype(&::zip_set_file_compression) set_file_compression = nullptr;
    decltype(&::zip_source_buffer) source_buffer = nullptr;
    decltype(&::zip_source_buffer_create) source_buffer_create = nullptr;
    decltype(&::zip_source_close) source_close = nullptr;
    decltype(&::zip_source_free) source_free = nullptr;
    decltype(&::zip_source_keep) source_keep = nullptr;
    decltype(&::zip_source_open) source_open = nullptr;
    decltype(&::zip_source_read) source_read = nullptr;
    decltype(&::zip_source_seek) source_seek = nullptr;
    decltype(&::zip_source_tell) source_tell = nullptr;
    decltype(&::zip_stat_index) stat_index = nullptr;
    decltype(&::zip_stat_init) stat_init = nullptr;
    decltype(&::zip_strerror) strerror = nullptr;
};

// The library, or why it cannot be loaded.
struct Caricata {
    Zip zip;
    // Empty only when each pointer in `zip` was found; libzip() relies on this to tell success
    // from failure.
    std::string errore;
};

// F is deduced from the field, so the symbol gets the type declared for it. The name is not
// checked against the field: a wrong pairing would compile and call the wrong function.
template <class F> bool risolvi(void* libreria, F& funzione, const char* nome) {
    // The one way to turn a loaded symbol into a function pointer.
    funzione =
        reinterpret_cast<F>(dlsym(libreria, nome)); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    return funzione != nullptr;
}

// The static is initialised once, also with several threads. A failure is kept as well: later
// calls return the same message and do not try to load again. The handle is not closed, so the
// pointers stay valid.
const Caricata& caricata() {
    static const Caricata c = [] {
        Caricata out;
        // RTLD_NOW makes a library with unresolved symbols fail here and not in the middle of a
        // save; RTLD_LOCAL keeps its symbols out of the lookup for libraries loaded later.
        void* libreria = dlopen(SUITE_LIBZIP_SONAME, RTLD_NOW | RTLD_LOCAL);
        if (!libreria) {
            const char* perche = dlerror();
            out.errore =
                std::string("the zip library cannot be loaded: ") + (perche ? perche : SUITE_LIBZIP_SONAME);
            return out;
        }
        Zip& z = out.zip;
        // The chain stops at the first missing function and leaves the later pointers null, so the
        // table must not be used once `errore` is set. A new field in Zip needs its line here too.
        const bool tutte =
            risolvi(libreria, z.close, "zip_close") && risolvi(libreria, z.discard, "zip_discard") &&
            risolvi(libreria, z.error_fini, "zip_error_fini") &&
            risolvi(libreria, z.error_init, "zip_error_init") &&
            risolvi(libreria, z.error_strerror, "zip_error_strerror") &&
            risolvi(libreria, z.fclose, "zip_fclose") && risolvi(libreria, z.file_add, "zip_file_add") &&
            risolvi(libreria, z.file_set_mtime, "zip_file_set_mtime") &&
            risolvi(libreria, z.fopen_index, "zip_fopen_index") && risolvi(libreria, z.fread, "zip_fread") &&
            risolvi(libreria, z.get_num_entries, "zip_get_num_entries") &&
            risolvi(libreria, z.open_from_source, "zip_open_from_source") &&
            risolvi(libreria, z.set_file_compression, "zip_set_file_compression") &&
            risolvi(libreria, z.source_buffer, "zip_source_buffer") &&
            risolvi(libreria, z.source_buffer_create, "zip_source_buffer_create") &&
            risolvi(libreria, z.source_close, "zip_source_close") &&
            risolvi(libreria, z.source_free, "zip_source_free") &&
            risolvi(libreria, z.source_keep, "zip_source_keep") &&
            risolvi(libreria, z.source_open, "zip_source_open") &&
            risolvi(libreria, z.source_read, "zip_source_read") &&
            risolvi(libreria, z.source_seek, "zip_source_seek") &&
            risolvi(libreria, z.source_tell, "zip_source_tell") &&
            risolvi(libreria, z.stat_index, "zip_stat_index") &&
            risolvi(libreria, z.stat_init, "zip_stat_init") && risolvi(libreria, z.strerror, "zip_strerror");
        if (!tutte)
            out.errore = "the zip library lacks a function: " + std::string(SUITE_LIBZIP_SONAME);
        return out;
    }();
    return c;
}

// The loaded library, or nullptr.
const Zip* libzip() {
    const Caricata& c = caricata();
    return c.errore.empty() ? &c.zip : nullptr;
}

} // namespace

namespace {

// Uses up the error: the message belongs to it and has to be copied before error_fini releases it.
std::string zipMessage(const Zip& z, zip_error_t* error) {
    std::string text = z.error_strerror(error);
    z.error_fini(error);
    return text;
}

std::string lower(std::string_view s) {
    std::string out(s);
    // Through unsigned char, because std::tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Whether any element lies more than `limit` levels below the document: the
// editing walks recurse per level, so a hostile part must not reach them.
bool depthExceeds(const pugi::xml_document& doc, std::size_t limit) {
    // Walks by links instead of recursing, so the depth of the part costs no stack here. Nodes
    // directly under the document have depth 0: with a limit of 1, a/b passes, while c in a/b/c
    // reaches depth 2 and ends the walk.
    std::size_t depth = 0;
    pugi::xml_node node = doc.first_child();
    while (node) {
        if (node.first_child()) {
            node = node.first_child();
            if (++depth > limit)
                return true;
            continue;
        }
        while (node && !node.next_sibling()) {
            node = node.parent();
            // Tested before the decrement: climbing from depth 0 means the whole document has been
            // seen, and the unsigned counter must not go below zero.
            if (depth == 0)
                return false;
            --depth;
        }
        if (node)
            node = node.next_sibling();
    }
    return false;
}

constexpr const char* kContentTypes = "[Content_Types].xml";
constexpr const char* kRelsNs = "http://schemas.openxmlformats.org/package/2006/relationships";

// Reads every entry of an open archive into memory, within the limits.
Result<std::vector<std::pair<std::string, std::string>>> readEntries(const Zip& z, zip_t* archive) {
    const zip_int64_t count = z.get_num_entries(archive, 0);
    if (count < 0 || static_cast<std::size_t>(count) > Package::kMaxEntries)
        return fail(Reason::TooManyParts, "the file holds too many parts to be a template");
    std::vector<std::pair<std::string, std::string>> entries;
    std::uint64_t total = 0;
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        z.stat_init(&stat);
        // The `valid` bits tell which fields libzip filled in; name and size are used below and
        // must both be there.
        if (z.stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) != 0 ||
            !(stat.valid & ZIP_STAT_NAME) || !(stat.valid & ZIP_STAT_SIZE))
            return fail(Reason::FileUnreadable, "a part of the file cannot be read");
        std::string name = stat.name;
        if (name.empty() || name.back() == '/')
            continue; // folder entries carry nothing
        // Checked on the declared size, before memory is set aside for it. The entry limit comes
        // first, so the sum with `total` is only formed for a size within that limit.
        if (stat.size > Package::kMaxEntryBytes || total + stat.size > Package::kMaxTotalBytes)
            return fail(Reason::TooLarge, "the part " + name + " is too large");
        total += stat.size;
        zip_file_t* file = z.fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
        if (!file)
            return fail(Reason::Damaged, "the part " + name + " cannot be read: " + z.strerror(archive),
                        {name});
        std::string bytes(static_cast<std::size_t>(stat.size), '\0');
        zip_int64_t got = 0;
        // One read may return fewer bytes than asked for, so it goes on until the declared size is
        // reached; an error or an early end leaves `got` short and the part counts as damaged.
        while (got < static_cast<zip_int64_t>(bytes.size())) {
            const zip_int64_t n =
                z.fread(file, bytes.data() + got, bytes.size() - static_cast<std::size_t>(got));
            if (n <= 0)
                break;
            got += n;
        }
        const bool complete = got == static_cast<zip_int64_t>(bytes.size());
        z.fclose(file);
        if (!complete)
            return fail(Reason::Damaged, "the part " + name + " is damaged", {name});
        // Parts are kept without a leading slash, the form resolveTarget() returns, so that find()
        // matches: "/xl/workbook.xml" becomes "xl/workbook.xml".
        if (name.starts_with("/"))
            name.erase(0, 1);
        entries.emplace_back(std::move(name), std::move(bytes));
    }
    return entries;
}

} // namespace

Result<Package> Package::fromBytes(std::string_view bytes) {
    const Zip* zip = libzip();
    if (!zip)
        return fail(Reason::FileUnreadable, "the file cannot be read: " + caricata().errore);
    const Zip& z = *zip;
    zip_error_t error;
    z.error_init(&error);
    // The 0 means that libzip neither copies nor frees the bytes: they must stay valid until the
    // archive is discarded. readEntries() makes its own copies, so the package does not depend on
    // them afterwards.
    zip_source_t* source = z.source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    if (!source)
        return fail(Reason::FileUnreadable, "the file cannot be read: " + zipMessage(z, &error));
    zip_t* archive = z.open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        // Only a successful open takes over the source; after a failure it is still ours to free.
        z.source_free(source);
        return fail(Reason::NotOffice,
                    "the file is not an Office document (not a zip package: " + zipMessage(z, &error) + ")");
    }
    z.error_fini(&error);
    auto entries = readEntries(z, archive);
    z.discard(archive); // frees the source as well
    if (!entries)
        return std::unexpected(entries.error());
    Package package;
    for (auto& [name, data] : *entries) {
        // find() ignores case, so "A.xml" and "a.xml" also count as the same part. Without this
        // test the second would sit in the list where find() cannot reach it.
        if (package.find(name))
            return fail(Reason::Damaged, "the part " + name + " occurs twice in the file", {name});
        auto entry = std::make_unique<Entry>();
        entry->name = std::move(name);
        entry->bytes = std::move(data);
        package.entries_.push_back(std::move(entry));
    }
    if (!package.has(kContentTypes))
        return fail(Reason::NotOffice,
                    "the file is not an Office document (it has no list of content types)");
    return package;
}

Result<Package> Package::fromFile(const std::filesystem::path& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    if (ec)
        return fail(Reason::FileCannotOpen, "the file cannot be opened: " + path.string(), {path.string()});
    // The size is looked at before reading, so an oversized file is turned down without being
    // loaded.
    if (size > kMaxTotalBytes)
        return fail(Reason::TooLarge, "the file is too large to be a template: " + path.string());
    auto text = runtime::readFileBytes(path);
    if (!text)
        return fail(text.error().message);
    auto package = fromBytes(*text);
    // Errors from the bytes know nothing of a file; the file's name, without its folder, is added
    // here.
    if (!package)
        return failIn(path.filename().string(), package.error());
    return package;
}

// A linear search that ignores case; null when there is no such part. The entries are held by
// pointer, so the result stays valid while others are added, until the entry itself is removed.
Package::Entry* Package::find(std::string_view name) {
    for (auto& entry : entries_)
        if (lower(entry->name) == lower(name))
            return entry.get();
    return nullptr;
}

const Package::Entry* Package::find(std::string_view name) const {
    // The cast lets both versions share one search; the other one changes nothing itself.
    return const_cast<Package*>(this)->find(name);
}

bool Package::has(std::string_view name) const {
    return find(name) != nullptr;
}

std::vector<std::string> Package::names() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& entry : entries_)
        out.push_back(entry->name);
    return out;
}

// Null for a missing part and also for one that xml() has parsed, since its bytes are then gone.
// Callers that want the bytes must ask before the first xml() call on that part.
const std::string* Package::rawBytes(std::string_view name) const {
    const Entry* entry = find(name);
    return entry && !entry->doc ? &entry->bytes : nullptr;
}

// Edits made through the returned document are what toBytes() writes; there is no step to store
// them back. The pointer holds until the part is replaced by putBytes() or removed.
Result<pugi::xml_document*> Package::xml(std::string_view name) {
    Entry* entry = find(name);
    if (!entry)
        return fail(Reason::MissingPart, "the document has no part " + std::string(name),
                    {std::string(name)});
    if (!entry->doc) {
        auto doc = std::make_unique<pugi::xml_document>();
        // load_buffer works on its own copy, which is why the bytes can be cleared below. The
        // second flag keeps white space that is the only content of an element, such as <t> </t>,
        // while indentation between elements is dropped.
        const auto parsed = doc->load_buffer(entry->bytes.data(), entry->bytes.size(),
                                             pugi::parse_default | pugi::parse_ws_pcdata_single);
        if (!parsed)
            return fail(Reason::Damaged,
                        "the part " + entry->name + " is damaged (" + parsed.description() + ")",
                        {entry->name});
        if (!doc->document_element())
            return fail(Reason::Damaged, "the part " + entry->name + " is empty", {entry->name});
        if (depthExceeds(*doc, kMaxDepth))
            return fail(Reason::Damaged, "the part " + entry->name + " is nested too deeply", {entry->name});
        // Stored only after all checks have passed, so a part that fails keeps its bytes and is
        // parsed again, with the same error, at the next call.
        entry->doc = std::move(doc);
        entry->bytes.clear();
    }
    return entry->doc.get();
}

// An existing part keeps its place and the spelling of its name. Its document is destroyed, so
// nodes taken from it earlier must no longer be used.
void Package::putBytes(const std::string& name, std::string bytes) {
    if (Entry* entry = find(name)) {
        entry->doc.reset();
        entry->bytes = std::move(bytes);
        return;
    }
    auto entry = std::make_unique<Entry>();
    entry->name = name;
    entry->bytes = std::move(bytes);
    entries_.push_back(std::move(entry));
}

// Takes out the part alone: its entry in the content types (see removeOverride) and the
// relationships that point to it stay. A name that is not there changes nothing.
void Package::remove(std::string_view name) {
    std::erase_if(entries_, [&](const auto& e) { return lower(e->name) == lower(name); });
}

Result<void> Package::ensureDefaultContentType(std::string_view extension, std::string_view contentType) {
    auto doc = xml(kContentTypes);
    if (!doc)
        return std::unexpected(doc.error());
    pugi::xml_node types = (*doc)->document_element();
    // An extension already listed is left alone, even if its content type differs from the one
    // asked for.
    for (pugi::xml_node node : types.children("Default"))
        if (lower(node.attribute("Extension").value()) == lower(extension))
            return {};
    pugi::xml_node node = types.prepend_child("Default");
    // pugixml wants a terminated string, which a string_view does not promise; hence the temporary
    // std::string.
    node.append_attribute("Extension") = std::string(extension).c_str();
    node.append_attribute("ContentType") = std::string(contentType).c_str();
    return {};
}

void Package::removeOverride(std::string_view name) {
    auto doc = xml(kContentTypes);
    if (!doc)
        return;
    pugi::xml_node types = (*doc)->document_element();
    // The list writes part names with a leading slash, while the parts here are named without one:
    // "xl/calcChain.xml" is looked for as "/xl/calcchain.xml", both sides in lower case.
    const std::string partName = "/" + lower(name);
    for (pugi::xml_node node = types.child("Override"); node;) {
        // Fetched before the removal, since a removed node no longer leads to its siblings.
        pugi::xml_node next = node.next_sibling("Override");
        if (lower(node.attribute("PartName").value()) == partName)
            types.remove_child(node);
        node = next;
    }
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; an empty source gives "_rels/.rels", the
// relationships of the package itself.
std::string Package::relsName(std::string_view source) {
    const auto slash = source.rfind('/');
    const std::string folder(slash == std::string_view::npos ? "" : source.substr(0, slash + 1));
    const std::string file(slash == std::string_view::npos ? source : source.substr(slash + 1));
    return folder + "_rels/" + file + ".rels";
}

// A relative target starts from the folder of `source`: "../drawings/drawing1.xml" seen from
// "xl/worksheets/sheet1.xml" starts with xl and worksheets, drops worksheets and gives
// "xl/drawings/drawing1.xml". One with a leading slash starts from the root of the package.
std::string Package::resolveTarget(std::string_view source, std::string_view target) {
    std::vector<std::string> parts;
    std::string_view rest = target;
    if (rest.starts_with("/")) {
        rest.remove_prefix(1);
    } else {
        const auto slash = source.rfind('/');
        std::string_view folder = slash == std::string_view::npos ? "" : source.substr(0, slash);
        while (!folder.empty()) {
            const auto cut = folder.find('/');
            parts.emplace_back(folder.substr(0, cut));
            folder = cut == std::string_view::npos ? "" : folder.substr(cut + 1);
        }
    }
    while (!rest.empty()) {
        const auto cut = rest.find('/');
        const std::string_view piece = rest.substr(0, cut);
        if (piece == "..") {
            // A ".." at the root is ignored, so the result does not climb out of the package.
            if (!parts.empty())
                parts.pop_back();
        } else if (!piece.empty() && piece != ".") {
            parts.emplace_back(piece);
        }
        rest = cut == std::string_view::npos ? "" : rest.substr(cut + 1);
    }
    std::string out;
    for (const auto& part : parts)
        out += (out.empty() ? "" : "/") + part;
    return out;
}

// Returns the new id, which the caller needs to refer to the target from the source part. The
// target is written as given, relative to the source or with a leading slash, and is not compared
// with those already there: the same call twice makes two relationships.
Result<std::string> Package::addRelationship(std::string_view source, std::string_view type,
                                             std::string_view target) {
    const std::string name = relsName(source);
    if (!has(name))
        putBytes(name, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                                   "<Relationships xmlns=\"") +
                           kRelsNs + "\"/>");
    auto doc = xml(name);
    if (!doc)
        return std::unexpected(doc.error());
    pugi::xml_node root = (*doc)->document_element();
    // Takes the lowest free number: with rId1 and rId3 in use the new one is rId2.
    int number = 1;
    for (;; ++number) {
        const std::string id = "rId" + std::to_string(number);
        bool used = false;
        for (pugi::xml_node rel : root.children("Relationship"))
            used = used || id == rel.attribute("Id").value();
        if (!used)
            break;
    }
    std::string id = "rId" + std::to_string(number);
    pugi::xml_node rel = root.append_child("Relationship");
    rel.append_attribute("Id") = id.c_str();
    rel.append_attribute("Type") = std::string(type).c_str();
    rel.append_attribute("Target") = std::string(target).c_str();
    return id;
}

Result<std::string> Package::toBytes() const {
    // The serialised parts must outlive zip_close, which reads them.
    std::vector<std::pair<std::string, std::string>> parts;
    for (const auto& entry : entries_) {
        if (!entry->doc) {
            parts.emplace_back(entry->name, entry->bytes);
            continue;
        }
        // Saved raw, because indentation could add white space to the text of a document. The
        // declaration is left out here and put in front by hand below, so that each parsed part
        // starts with the same one.
        std::ostringstream out;
        entry->doc->save(out, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
        parts.emplace_back(entry->name,
                           "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n" + out.str());
    }
    // The content types go first in the archive; stable, so the other parts keep their order.
    std::stable_partition(parts.begin(), parts.end(), [](const auto& p) { return p.first == kContentTypes; });

    const Zip* zip = libzip();
    if (!zip)
        return fail(Reason::CannotWrite, "the document cannot be written: " + caricata().errore);
    const Zip& z = *zip;
    zip_error_t error;
    z.error_init(&error);
    // No data and size 0: an empty buffer in memory that grows as libzip writes the archive into
    // it.
    zip_source_t* buffer = z.source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        return fail(Reason::CannotWrite, "the document cannot be written: " + zipMessage(z, &error));
    // An extra reference, because a successful zip_close gives up the archive's own one and the
    // buffer is still read after that.
    z.source_keep(buffer);
    zip_t* archive = z.open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!archive) {
        z.source_free(buffer);
        return fail(Reason::CannotWrite, "the document cannot be written: " + zipMessage(z, &error));
    }
    for (const auto& [name, bytes] : parts) {
        // The 0 again leaves the bytes with us: libzip keeps pointers into `parts`, which must not
        // change until the archive is closed.
        zip_source_t* data = z.source_buffer(archive, bytes.data(), bytes.size(), 0);
        const zip_int64_t index =
            data ? z.file_add(archive, name.c_str(), data, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) : -1;
        if (index < 0) {
            // file_add takes over the source only when it succeeds; otherwise it has to be freed
            // here.
            if (data)
                z.source_free(data);
            // Copied first, since the message belongs to the archive that is discarded next.
            std::string message = z.strerror(archive);
            z.discard(archive);
            z.source_free(buffer);
            return fail(Reason::CannotWrite, "the document cannot be written: " + message);
        }
        z.set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 0);
        // One fixed time for every part instead of the clock, so the moment of saving does not
        // show in the entries.
        z.file_set_mtime(archive, static_cast<zip_uint64_t>(index), 315532800 + 86400 * 366, 0);
    }
    // The compressing and writing happen here, so errors in the data surface only now. A failed
    // close leaves the archive open, and it has to be discarded.
    if (z.close(archive) != 0) {
        std::string message = z.strerror(archive);
        z.discard(archive);
        z.source_free(buffer);
        return fail(Reason::CannotWrite, "the document cannot be written: " + message);
    }
    std::string bytes;
    if (z.source_open(buffer) == 0) {
        // The size is found by going to the end and asking for the position; the read then needs
        // the way back to the start.
        z.source_seek(buffer, 0, SEEK_END);
        const zip_int64_t size = z.source_tell(buffer);
        z.source_seek(buffer, 0, SEEK_SET);
        if (size > 0) {
            bytes.resize(static_cast<std::size_t>(size));
            const zip_int64_t got = z.source_read(buffer, bytes.data(), static_cast<zip_uint64_t>(size));
            // A short read is emptied, so that half a package is not handed out. The test for
            // empty bytes below thus also covers a buffer that could not be opened or has no size.
            if (got != size)
                bytes.clear();
        }
        z.source_close(buffer);
    }
    z.source_free(buffer);
    if (bytes.empty())
        return fail(Reason::CannotWrite, "the document cannot be written: the package is empty");
    return bytes;
}

Result<void> Package::save(const std::filesystem::path& path) const {
    // The whole package is built in memory before the file is touched, so a failure up to here
    // leaves an existing file as it was. The parts are not changed, and the package can be edited
    // and saved again.
    auto bytes = toBytes();
    if (!bytes)
        return std::unexpected(bytes.error());
    auto written = runtime::writeBinaryFile(path, *bytes);
    if (!written)
        return fail(written.error().message);
    return {};
}

} // namespace office
