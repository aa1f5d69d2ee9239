/*
 * Converts text between the clipboard and the band grid: DividiIncolla cuts a pasted block into
 * cells by band index, and ClipToCrLf ends copied rows with CR LF.
 */
#include "qex/calcoli/incolla.h"

namespace qex {

std::optional<IncollaBande> DividiIncolla(std::string_view testo, int primo) {
    // Without this cut, a single value closed by CR LF would fill a second band with an empty
    // text.
    if (testo.size() > 1 && testo[testo.size() - 2] == '\r')
        testo.remove_suffix(2);
    if (testo.empty() || primo < 0 || primo > 20)
        return std::nullopt;
    IncollaBande p;
    int c = primo;
    std::size_t inizio = 0; // first character of the running cell
    std::size_t i = 0;
    for (; i < testo.size() && c < 21; ++i) {
        const char ch = testo[i];
        if (ch != '\t' && ch != '\n')
            continue;
        std::string_view cella = testo.substr(inizio, i - inizio);
        // A line feed alone keeps the whole value; CR LF loses only the CR.
        if (ch == '\n' && !cella.empty() && cella.back() == '\r')
            cella.remove_suffix(1);
        p.ClipCelle[static_cast<std::size_t>(c)] = std::string(cella);
        inizio = i + 1;
        ++c;
    }
    // The last cell has no separator after it. Three values pasted from band 19 fill 19 and 20;
    // the loop then ends with c at 21 and the third is dropped.
    if (c < 21)
        p.ClipCelle[static_cast<std::size_t>(c)] = std::string(testo.substr(inizio));
    p.ClipUltimo = c > 20 ? 20 : c;
    return p;
}

std::string ClipToCrLf(std::string_view testo) {
    std::string out;
    if (testo.empty())
        return out;
    std::size_t inizio = 0;
    while (true) {
        const auto cr = testo.find('\r', inizio);
        out.append(testo.substr(inizio, cr == std::string_view::npos ? std::string_view::npos : cr - inizio));
        out += "\r\n";
        if (cr == std::string_view::npos)
            break;
        inizio = cr + 1;
    }
    return out;
}

} // namespace qex
