#pragma once
// What the office tests check beyond their own assertions: the package is
// sound as Office reads it, and a real office suite opens it and shows the text.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace officetest {

// A zipped fixture template made by the build.
std::filesystem::path fixture(const std::string& name);
// A fresh folder for this run's output files.
std::filesystem::path outputDir();

// Structure problems, empty when the package is sound: content types for
// every part, relationships that resolve, unique ids, well-formed XML.
std::vector<std::string> packageProblems(const std::filesystem::path& file);

// One part of a saved package, parsed.
bool loadPart(const std::filesystem::path& file, const std::string& part, pugi::xml_document& into);

// Queues the file for the one LibreOffice conversion at the end of the run:
// the conversion must succeed, and the PDF's text hold every `expected` text
// and none of `absent` (white space compared loosely). Calls for one file add up.
void expectInPdf(const std::filesystem::path& file, std::vector<std::string> expected,
                 std::vector<std::string> absent = {});

// A check run on the converted PDF of a queued file (e.g. pagine::guastiPagine):
// each text it returns is a failure.
using PdfCheck = std::function<std::vector<std::string>(const std::filesystem::path& pdf)>;
void checkPdf(const std::filesystem::path& file, PdfCheck check);

} // namespace officetest
