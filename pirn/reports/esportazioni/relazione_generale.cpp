#include "pirn/reports/esportazioni/relazione_generale.h"

#include "platform/office/word.h"

#include <algorithm>
#include <string>
#include <utility>

namespace pirn::esportazioni {

std::expected<void, QString>
ScriviInterventiEseguiti(office::WordDocument& doc,
                         const std::array<engine::CategoriaInterventi, 6>& categorie) {
    auto errore = [](const office::Error& e) { return std::unexpected(QString::fromStdString(e.message)); };
    int t = kPrimaTabellaInterventi;
    int k = 0;
    for (const auto& c : categorie) {
        ++k;
        const bool qualcuno = std::any_of(c.Interventi.begin(), c.Interventi.end(),
                                          [](const engine::Intervento& i) { return i.Selezionato; });
        if (!qualcuno) {
            if (auto r = doc.deleteTable(t); !r)
                return errore(r.error());
            // The gap under the table goes with it, or the gaps of the tables
            // left out pile up and push the signature onto a page of its own.
            // A template without the marks keeps its gaps.
            const std::string spazio = "SPAZIO_INTERVENTI_" + std::to_string(k);
            (void)doc.deleteBookmarkRange(spazio, spazio);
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

std::expected<void, QString> ScriviRelazioneGenerale(office::WordDocument& doc,
                                                     const engine::StatoCalcolo& s) {
    auto errore = [](const office::Error& e) { return std::unexpected(QString::fromStdString(e.message)); };
    if (auto r = ScriviInterventiEseguiti(doc, s.CategorieInterventi); !r)
        return r;
    const bool interventi =
        std::any_of(s.CategorieInterventi.begin(), s.CategorieInterventi.end(), [](const auto& c) {
            return std::any_of(c.Interventi.begin(), c.Interventi.end(),
                               [](const engine::Intervento& i) { return i.Selezionato; });
        });
    if (!interventi)
        if (auto r = doc.deleteBookmarkRange("INTERVENTI_S", "INTERVENTI_E"); !r)
            return errore(r.error());

    // Table 2 holds one row per pair the user gave a value, label and value.
    constexpr int kTabellaDati = 2;
    int righe = 0;
    for (std::size_t i = 0; i < 6; ++i) {
        const std::string& valore = s.InfoRelazione[1][i];
        if (QString::fromStdString(valore).trimmed().isEmpty())
            continue;
        ++righe;
        if (auto r = doc.setCellText(kTabellaDati, righe, 1, s.InfoRelazione[0][i]); !r)
            return errore(r.error());
        if (auto r = doc.setCellText(kTabellaDati, righe, 2, valore); !r)
            return errore(r.error());
    }
    if (righe == 0) {
        if (auto r = doc.deleteBookmarkRange("DATI_GENERALI_S", "DATI_GENERALI_E"); !r)
            return errore(r.error());
    } else {
        auto totale = doc.rowCount(kTabellaDati);
        if (!totale)
            return errore(totale.error());
        for (int r = *totale; r > righe; --r)
            if (auto x = doc.deleteRow(kTabellaDati, r); !x)
                return errore(x.error());
    }

    // The sections that stay, numbered from 1.
    doc.moveToStart();
    for (int n = 1;; ++n) {
        auto r = doc.replace("[SEZ]", std::to_string(n) + ". ");
        if (!r)
            return errore(r.error());
        if (*r == 0)
            break;
    }
    return {};
}

std::expected<void, QString> ControllaModelloRelazione(office::WordDocument& doc) {
    auto errore = [](const office::Error& e) { return std::unexpected(QString::fromStdString(e.message)); };
    // Tried on a copy: the sections leave only through their bookmarks.
    auto prova = doc.copy();
    if (!prova)
        return errore(prova.error());
    if (prova->tableCount() < kPrimaTabellaInterventi + 5)
        return std::unexpected(QStringLiteral("the template has %1 tables, the report fills %2")
                                   .arg(prova->tableCount())
                                   .arg(kPrimaTabellaInterventi + 5));
    for (const auto& [inizio, fine] :
         {std::pair{"INTERVENTI_S", "INTERVENTI_E"}, std::pair{"DATI_GENERALI_S", "DATI_GENERALI_E"}})
        if (auto r = prova->deleteBookmarkRange(inizio, fine); !r)
            return errore(r.error());
    return {};
}

} // namespace pirn::esportazioni
