/*
 * Splits a command line at tabs and picks the project to open from it. LeggiRigaComando appends
 * behind the empty entry 0, so argument n stands at index n; ProgettoDaRiga takes argument 1,
 * strips its outer quotes and passes it on only if NominaProgetto accepts it.
 */
#include "qex/core/module7.h"

#include <algorithm>
#include <cctype>

namespace Module7 {

RigaComando LeggiRigaComando(std::string_view riga, int maxArgs) {
    RigaComando r;
    bool dentro = false;
    for (char c : riga) {
        if (c == '\t') {
            dentro = false;
            continue;
        }
        if (!dentro) {
            // Tested only where a new argument starts, so the last one allowed is still read to
            // its end.
            if (r.NumeroArgomenti >= maxArgs)
                break;
            ++r.NumeroArgomenti;
            r.ArgomentiRiga.emplace_back();
            dentro = true;
        }
        r.ArgomentiRiga.back().push_back(c);
    }
    return r;
}

bool NominaProgetto(std::string_view nome) {
    std::string basso(nome);
    // std::tolower is undefined for negative values, hence the unsigned char.
    std::ranges::transform(basso, basso.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return basso.find(".qexf") != std::string::npos;
}

std::optional<std::string> ProgettoDaRiga(const RigaComando& riga) {
    if (riga.NumeroArgomenti < 1)
        return std::nullopt;
    std::string a = riga.ArgomentiRiga[1];
    // A lone quote is removed here, so the next test must check for an empty text again.
    if (!a.empty() && a.back() == '"')
        a.pop_back();
    if (!a.empty() && a.front() == '"')
        a.erase(0, 1);
    if (!NominaProgetto(a))
        return std::nullopt;
    return a;
}

} // namespace Module7
