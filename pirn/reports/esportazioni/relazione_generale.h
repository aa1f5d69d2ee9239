#pragma once
// Pirn's Word descriptive report: the template "Template_relazione_word_pirn.docx"
// with the report information the user typed and its tables of improvement
// works pruned to the ticked works.

#include "pirn/engine/stato_calcolo.h"

#include <QString>

#include <array>
#include <expected>

namespace office {
class WordDocument;
}

namespace pirn::esportazioni {

// The first table of the six categories (tables 6 to 11, in category order).
inline constexpr int kPrimaTabellaInterventi = 6;

// Deletes the table of a category without ticked works and, in the others,
// the row of every unticked work. The error's description on failure.
[[nodiscard]] std::expected<void, QString>
ScriviInterventiEseguiti(office::WordDocument& doc,
                         const std::array<engine::CategoriaInterventi, 6>& categorie);

// The whole report: the works as above (their section left out when none is
// ticked), the general data the user typed in the report information (the
// section left out when there is none), then the sections numbered in order.
[[nodiscard]] std::expected<void, QString> ScriviRelazioneGenerale(office::WordDocument& doc,
                                                                   const engine::StatoCalcolo& s);

// Whether the template holds what the report may need whatever the user
// ticked or typed (the bookmarks around the two sections that can be left out,
// the tables of the works): false, with the reason, for a template edited for
// an earlier release that lacks them. `doc` is not changed.
[[nodiscard]] std::expected<void, QString> ControllaModelloRelazione(office::WordDocument& doc);

} // namespace pirn::esportazioni
