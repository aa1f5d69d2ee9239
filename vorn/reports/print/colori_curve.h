// Colours of the curves of an element's chart: on screen, on paper and in the
// Word report alike, so the legends mean the same thing everywhere.
#pragma once

#include <QColor>

namespace vorn::colori {

inline const QColor kRisultato(169, 3, 132);
inline const QColor kBase(160, 160, 160);
inline const QColor kRiferimento(22, 37, 75);
inline const QColor kLaboratorio(231, 116, 39);
inline const QColor kInOpera(0, 192, 0);

} // namespace vorn::colori
