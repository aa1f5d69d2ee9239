#include "acoustics/errore.h"

namespace acoustics {

std::string ComponiTesto(const std::vector<ParteTesto>& parti, const std::function<std::string(int)>& messaggi) {
    std::string testo;
    for (const ParteTesto& parte : parti) {
        if (const auto* riga = std::get_if<RigaMessaggio>(&parte))
            testo += messaggi(riga->numero);
        else
            testo += std::get<std::string>(parte);
    }
    return testo;
}

} // namespace acoustics
