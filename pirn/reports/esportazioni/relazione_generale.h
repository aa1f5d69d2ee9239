#pragma once
// Pirn's Word descriptive report: the template "Template_relazione_word_pirn.docx"
// with its tables of improvement works pruned to the ticked works.

#include "pirn/engine/stato_calcolo.h"

#include <QString>

#include <array>
#include <expected>

namespace office {
class WordDocument;
}

namespace pirn::esportazioni {

// The first table of the six categories (tables 8 to 13, in category order).
inline constexpr int kPrimaTabellaInterventi = 8;

// Deletes the table of a category without ticked works and, in the others,
// the row of every unticked work. The error's description on failure.
[[nodiscard]] std::expected<void, QString>
ScriviInterventiEseguiti(office::WordDocument& doc,
                         const std::array<engine::CategoriaInterventi, 6>& categorie);

} // namespace pirn::esportazioni
