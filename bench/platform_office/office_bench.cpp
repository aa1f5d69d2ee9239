// Filling a report-sized document: one key per paragraph, replaced one by one
// as the report parts do or all in one pass, then the package written.
#include "platform/office/excel.h"
#include "platform/office/word.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

std::string documentWithKeys(int keys) {
    std::string body;
    for (int i = 0; i < keys; ++i)
        body += "<w:p><w:r><w:t xml:space=\"preserve\">Value " + std::to_string(i) + ": [K" +
                std::to_string(i) + "]</w:t></w:r></w:p>";
    office::Package package;
    package.putBytes("[Content_Types].xml",
                     "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
                     "<Default Extension=\"rels\" "
                     "ContentType=\"application/vnd.openxmlformats-package.relationships+xml\"/>"
                     "<Override PartName=\"/word/document.xml\" ContentType=\"application/"
                     "vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>");
    package.putBytes("_rels/.rels",
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                     "relationships/officeDocument\" Target=\"word/document.xml\"/></Relationships>");
    package.putBytes(
        "word/document.xml",
        "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>" +
            body + "</w:body></w:document>");
    return package.toBytes().value_or("");
}

// In document order each search starts next to its key; in reverse order
// every search wraps round the whole document (the worst case).
void fill(benchmark::State& state, bool reverse) {
    const int keys = static_cast<int>(state.range(0));
    const std::string bytes = documentWithKeys(keys);
    for (auto _ : state) {
        auto document = office::WordDocument::fromBytes(bytes);
        for (int k = 0; k < keys; ++k)
            (void)document->replace("[K" + std::to_string(reverse ? keys - 1 - k : k) + "]", "52.3 dB");
        benchmark::DoNotOptimize(document->toBytes());
    }
    state.SetComplexityN(keys);
}
void fillInOrder(benchmark::State& state) {
    fill(state, false);
}
void fillInReverse(benchmark::State& state) {
    fill(state, true);
}
BENCHMARK(fillInOrder)->RangeMultiplier(4)->Range(16, 1024)->Complexity();
BENCHMARK(fillInReverse)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

// Every key with its value handed over at once: one pass over the document.
void fillInOnePass(benchmark::State& state) {
    const int keys = static_cast<int>(state.range(0));
    const std::string bytes = documentWithKeys(keys);
    std::vector<std::pair<std::string, std::string>> values;
    values.reserve(static_cast<std::size_t>(keys));
    for (int k = 0; k < keys; ++k)
        values.emplace_back("[K" + std::to_string(k) + "]", "52.3 dB");
    for (auto _ : state) {
        auto document = office::WordDocument::fromBytes(bytes);
        (void)document->replaceEach(values);
        benchmark::DoNotOptimize(document->toBytes());
    }
    state.SetComplexityN(keys);
}
BENCHMARK(fillInOnePass)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

void fillWorkbook(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    office::Package package;
    package.putBytes("[Content_Types].xml",
                     "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>");
    package.putBytes("_rels/.rels",
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                     "relationships/officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>");
    package.putBytes(
        "xl/workbook.xml",
        "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
        "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
        "<sheet name=\"S\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>");
    package.putBytes("xl/_rels/workbook.xml.rels",
                     "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                     "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/"
                     "relationships/worksheet\" Target=\"worksheets/sheet1.xml\"/></Relationships>");
    package.putBytes(
        "xl/worksheets/sheet1.xml",
        "<worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><sheetData/>"
        "</worksheet>");
    const std::string bytes = package.toBytes().value_or("");
    for (auto _ : state) {
        auto book = office::Workbook::fromBytes(bytes);
        for (int row = 1; row <= rows; ++row) {
            (void)book->setText(1, "A" + std::to_string(row), "layer");
            (void)book->setNumber(1, "F" + std::to_string(row), row * 12.5);
        }
        benchmark::DoNotOptimize(book->toBytes());
    }
    state.SetComplexityN(rows);
}
BENCHMARK(fillWorkbook)->RangeMultiplier(4)->Range(16, 1024)->Complexity();

} // namespace
