#include "acoustics/errore.h"

namespace acoustics {

std::string ComponiTesto(const std::vector<ParteTesto>& parti,
                         const std::function<std::string(int)>& messaggi) {
    std::string testo;
    for (const ParteTesto& parte : parti) {
        if (const auto* riga = std::get_if<RigaMessaggio>(&parte))
            testo += messaggi(riga->numero);
        else
            testo += std::get<std::string>(parte);
    }
    return testo;
}

std::string TestoMessaggio(const Errore& e, const std::function<std::string(int)>& messaggi) {
    if (e.silenzioso())
        return {};
    std::string modello = e.testo.empty() ? messaggi(e.messaggio) : ComponiTesto(e.testo, messaggi);
    if (e.argomenti.empty())
        return modello;
    std::string testo;
    for (std::size_t i = 0; i < modello.size(); ++i) {
        // %1..%9: the rows use no more than a few values.
        const bool segnaposto =
            modello[i] == '%' && i + 1 < modello.size() && modello[i + 1] >= '1' && modello[i + 1] <= '9';
        const std::size_t n = segnaposto ? static_cast<std::size_t>(modello[i + 1] - '1') : 0;
        if (segnaposto && n < e.argomenti.size()) {
            testo += e.argomenti[n];
            ++i;
        } else {
            testo += modello[i];
        }
    }
    return testo;
}

} // namespace acoustics
