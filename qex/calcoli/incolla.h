#pragma once
// Clipboard texts of the calculation windows: a pasted block split into the
// band cells it fills, and a grid selection turned into rows for other programs.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qex {

// The cells of a paste into band `primo`: row by row, left to right, into
// consecutive bands; values beyond band 20 are dropped. Tabs and line feeds
// end a cell; a carriage return before a line feed is dropped with it. One
// closing line break is ignored. Nothing for an empty text.
struct IncollaBande {
    std::array<std::string, 22> ClipCelle; // at the band index they fill
    int ClipUltimo = 0;                    // last band filled, at most 20
};
[[nodiscard]] std::optional<IncollaBande> DividiIncolla(std::string_view ClipTesto, int primo);

// A grid's clip text (tab between cells, CR between rows) with CR LF after
// every row, the last included.
[[nodiscard]] std::string ClipToCrLf(std::string_view testo);

} // namespace qex
