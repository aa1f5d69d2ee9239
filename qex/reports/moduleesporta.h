#pragma once
// The document operations of the Qex Word report, on a document opened from
// the template: key replacement, sections between bookmarks, pictures in cells.
#include "platform/office/word.h"

#include <QImage>
#include <QString>

#include <string>
#include <string_view>

namespace ModuleEsporta {

// Replaces `chiave` by `valore` from the document's current position
// (`selezione`): One the next occurrence, wrapping at the end, All every one.
// The value goes in as plain text and is never searched again; a key the
// document lacks changes nothing.
[[nodiscard]] office::Result<void> SostituisciTesto(office::WordDocument& selezione, std::string_view chiave,
                                                    const QString& valore, office::ReplaceMode modo);

// A band key: prefix, the band index in decimal and "]" ("[RI" and 7 give "[RI7]").
[[nodiscard]] std::string ChiaveBanda(std::string_view prefisso, int banda);

// Removes everything from the start of bookmark `inizio` to the end of `fine`.
[[nodiscard]] office::Result<void> EliminaSezione(office::WordDocument& documento, std::string_view inizio,
                                                  std::string_view fine);

// The picture in place of cell (riga, colonna) of table `tabella`, at
// `percentuale` % of its own size. The picture itself is embedded and
// scaled: no clipboard, and no other picture of the document is touched.
[[nodiscard]] office::Result<void> InserisciImmagine(office::WordDocument& documento, int tabella, int riga,
                                                     int colonna, const QImage& immagine, double percentuale);

} // namespace ModuleEsporta
