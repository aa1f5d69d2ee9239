#pragma once
// Pirn's calculation workbook: the cell map that writes the current building
// calculation into the first worksheet of "Formato_pirn.xlsx".

#include "pirn/reports/esportazioni/dati_esportazione.h"
#include "platform/dao/messages.h"

#include <QString>

#include <expected>

namespace office {
class Workbook;
}

namespace pirn::esportazioni {

// Rows of the openings table of a facade: 25 to 34.
inline constexpr int kAperturePerFoglio = 10;

// Whether the template's chart reads the cells RiempiFoglioPirn writes (the
// result in C37:C57, the shifted reference in D37:D57): a workbook edited for
// an earlier release whose chart reads other cells would chart nothing.
[[nodiscard]] std::expected<void, QString> ControllaFoglioPirn(office::Workbook& wb);

// Writes title, project texts, bands, element rows and the block of the mode.
// An error text (the cell and the cause) when the workbook refuses a cell.
[[nodiscard]] std::expected<void, QString> RiempiFoglioPirn(office::Workbook& wb, const DatiEsportazione& d,
                                                            const dao::MessageTable& m);

} // namespace pirn::esportazioni
