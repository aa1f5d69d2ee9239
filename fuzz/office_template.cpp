#include "platform/office/excel.h"
#include "platform/office/fixedtexts.h"
#include "platform/office/word.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Opening goes through the translation of fixed texts, as under a language other than Italian.
    static const bool tradotti = [] {
        office::setFixedTexts({{"Note", "Notes"}, {"a", "b\tc"}, {"Pagina [P]", "Page [P]"}, {"1", "one"}});
        return true;
    }();
    (void)tradotti;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    if (auto document = office::WordDocument::fromBytes(bytes)) {
        (void)document->replace("[KEY]", "a & b\nc", office::ReplaceMode::All);
        (void)document->replace("[KEY]", "d");
        (void)document->subscriptNext("w");
        (void)document->setCellText(1, 1, 1, "x");
        (void)document->addRow(1);
        (void)document->deleteRow(1, 1);
        (void)document->deleteBookmarkRange("A", "B");
        (void)document->toBytes();
    }
    if (auto book = office::Workbook::fromBytes(bytes)) {
        (void)book->setNumber(1, "A1", 1.5);
        (void)book->setText(1, "B2", "=x");
        office::FontChange grassetto;
        grassetto.bold = true;
        (void)book->formatCharacters(1, "B2", 1, 1, grassetto);
        (void)book->setBorder(1, "A1:C3", office::BorderEdge::InsideVertical, office::BorderLine::Thin);
        (void)book->merge(1, "A1:B1");
        (void)book->setChartAxisScale(1, 1, office::ChartAxis::Value, 0, 1);
        (void)book->toBytes();
    }
    return 0;
}
