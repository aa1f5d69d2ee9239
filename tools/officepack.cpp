// Build step: zips a template authored as unpacked XML into a .docx/.xlsx.
// Usage: zumaro_officepack <folder> <output>
#include "platform/office/package.h"
#include "platform/runtime/text.h"

#include <algorithm>
#include <filesystem>
#include <iostream>

#include <pugixml.hpp>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zumaro_officepack <folder> <output>\n";
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    // The error code only covers opening the folder: a missing one gives an empty loop with ec
    // set. A failure while stepping further throws instead.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    if (ec || files.empty()) {
        std::cerr << folder.string() << ": no template parts\n";
        return 1;
    }
    // Directory order is unspecified, so sorting fixes the order of the parts and which faulty
    // file is reported first.
    std::sort(files.begin(), files.end());
    office::Package package;
    for (const auto& file : files) {
        // Part names are relative to the folder and use forward slashes on every platform:
        // tpl/word/document.xml under tpl becomes word/document.xml.
        const std::string name = std::filesystem::relative(file, folder).generic_string();
        auto bytes = runtime::readFileBytes(file);
        if (!bytes) {
            std::cerr << bytes.error().message << "\n";
            return 1;
        }
        // A typing slip in a template fails the build, not the user's export.
        if (name.ends_with(".xml") || name.ends_with(".rels")) {
            // Parsed only as a check and then dropped. The bytes packed below are the ones read
            // from disk, so the template's own formatting survives.
            pugi::xml_document doc;
            if (const auto parsed = doc.load_buffer(bytes->data(), bytes->size()); !parsed) {
                std::cerr << file.string() << ": " << parsed.description() << " at byte " << parsed.offset
                          << "\n";
                return 1;
            }
        }
        package.putBytes(name, std::move(*bytes));
    }
    // The output is first written here, after every part has passed, so a rejected template leaves
    // an earlier output untouched.
    if (auto saved = package.save(argv[2]); !saved) {
        std::cerr << saved.error().message << "\n";
        return 1;
    }
    return 0;
}
