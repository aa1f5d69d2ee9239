#pragma once
// The paths of the common module that only Qex has, and the cut of a text at
// its first NUL character.
#include <QString>

namespace ZumaroCommonModule {

// <databases folder>/Database/DatabaseSorgenti.db: the noise-source database.
[[nodiscard]] QString PercorsoSorgenti();
// <databases folder>/Database/Database_sperimentale.db.
[[nodiscard]] QString PercorsoSperimentale();
// The part of `testo` before its first NUL character; "" when it holds none.
[[nodiscard]] QString TroncaAlNul(const QString& testo);

} // namespace ZumaroCommonModule
