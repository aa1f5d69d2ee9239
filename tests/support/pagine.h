#pragma once
// What a reader sees of a report's pages, checked on the finished file: pages
// that are filled and do not end on a stranded heading or table, and pictures
// sharp enough to print. Each check returns its faults as text, one a line, so
// a test prints them; an empty list means the file passed.
//
// Page fill, on a PDF (LibreOffice's conversion of a .docx/.xlsx, or a printed PDF):
// - Each page is rendered (pdftoppm) and its body found: running headers and
//   footers are left out, i.e. in the top and bottom 15 % of the page, pixel
//   rows drawn alike on every page and text lines that repeat at the same
//   height on every page (digits aside, so "Page 2 of 5" counts). A page's fill is the height from its body's
//   first ink to its last, over the page height.
// - Every page but the last must be at least a third full.
// - Heading at the foot: on a page but the last, the lowest body text line is a
//   heading (all bold, or larger than the document's commonest text size, and
//   no ruled line just under it, which would make it a table's row) and
//   nothing is drawn below it.
// - Table alone: the last page (of two or more) holds only a table: its body
//   begins with a ruled line across 40 % of the page width or more and nothing
//   lies below its last such line, so the text the table belongs to is on the
//   page before.
//
// Pictures, in a .docx (word/media sized by the drawing's extent in the
// document, headers and footers) or a PDF (pdfimages -list): every picture is
// 300 ppi or finer in both directions (in a PDF 299 passes: LibreOffice
// resamples finer pictures to 300 ppi, its pixel counts rounded down, and
// pdfimages prints whole ppi).

#include <filesystem>
#include <string>
#include <vector>

namespace pagine {

struct Pagina {
    double riempimento = 0; // body height over page height, 0 for a blank page
    bool titoloAPiede = false;
    bool soloTabella = false;
    std::string ultimaRiga; // the lowest body text line
};

// The pages as the check reads them; empty (with a fault) when the PDF cannot be read.
std::vector<Pagina> leggiPagine(const std::filesystem::path& pdf, std::vector<std::string>* guasti = nullptr);

inline constexpr double kRiempimentoMinimo = 1.0 / 3.0;
inline constexpr double kPpiMinimo = 300;

// Faults of page fill, headings at a page's foot and a lone table on the last page.
std::vector<std::string> guastiPagine(const std::filesystem::path& pdf);

// Faults of pictures under 300 ppi, in a .docx or a .pdf (by the file's extension).
std::vector<std::string> guastiImmagini(const std::filesystem::path& file);

// The faults joined one a line, for a test's message.
std::string elenco(const std::vector<std::string>& guasti);

} // namespace pagine
