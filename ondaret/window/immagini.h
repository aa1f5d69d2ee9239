#pragma once
// Where the record pictures are. Pictures added by the record editor go to
// the data folder's "immagine" tree (the program folder is not writable once
// installed); lookups try that tree first, then the program folder's.

#include "common/pictures.h"

#include <QString>

namespace ondaret::window {

using ZumaroCommonModule::PercorsoImmagine;

// The picture folder of a category in the data folder: where new pictures are copied.
[[nodiscard]] QString CartellaImmaginiDati(const QString& cartellaCategoria);

} // namespace ondaret::window
