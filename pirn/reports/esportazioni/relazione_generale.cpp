#include "pirn/reports/esportazioni/relazione_generale.h"

#include "platform/office/word.h"

#include <algorithm>

namespace pirn::esportazioni {

std::expected<void, QString>
ScriviInterventiEseguiti(office::WordDocument& doc,
                         const std::array<engine::CategoriaInterventi, 6>& categorie) {
    auto errore = [](const office::Error& e) { return std::unexpected(QString::fromStdString(e.message)); };
    int t = kPrimaTabellaInterventi;
    for (const auto& c : categorie) {
        const bool qualcuno = std::any_of(c.Interventi.begin(), c.Interventi.end(),
                                          [](const engine::Intervento& i) { return i.Selezionato; });
        if (!qualcuno) {
            if (auto r = doc.deleteTable(t); !r)
                return errore(r.error());
            continue;
        }
        int r = 2;
        for (const auto& i : c.Interventi) {
            if (i.Selezionato) {
                ++r;
                continue;
            }
            if (auto x = doc.deleteRow(t, r); !x)
                return errore(x.error());
        }
        ++t;
    }
    return {};
}

} // namespace pirn::esportazioni
