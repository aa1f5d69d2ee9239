#pragma once
// Where the record pictures are. Pictures added by the record editor go to
// the data folder's "immagine" tree (the program folder is not writable once
// installed); lookups try that tree first, then the program folder's.

#include <QString>

namespace ondaret::window {

// Full path of `relativo` (e.g. "Infissi/finestra.jpg" or "senza.jpg") under the
// data folder's immagine tree when the file is there, else under the program
// folder's; "" when neither holds it.
[[nodiscard]] QString PercorsoImmagine(const QString& relativo);

// The picture folder of a category in the data folder: where new pictures are copied.
[[nodiscard]] QString CartellaImmaginiDati(const QString& cartellaCategoria);

} // namespace ondaret::window
