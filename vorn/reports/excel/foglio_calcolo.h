#pragma once
// Vorn's calculation sheet: what the export reads of the main window, and the
// cell map that writes it into the first worksheet of "Formato_vorn.xlsx".

#include "platform/dao/messages.h"
#include "vorn/models/rating.h"
#include "vorn/models/spectrum.h"
#include "vorn/scheda/scheda.h"

#include <QString>

#include <array>
#include <expected>

namespace office {
class Workbook;
}

namespace vorn::excel {

struct DatiFoglio {
    QString TipoCalcoloElemento, SottotipoCalcolo, TipoStruttura;
    std::array<QString, 2> LabelTeoriaApplicata;
    bool CheckDesolidarizza = false;
    QString descrizione, note; // project-information items 7 and 5
    QString didascaliaArea;    // Label19: the composite wall's area caption
    scheda::Scheda scheda;     // every number the sheet shows
};

// The part every calculation type gets: title, kind, project texts, band
// columns, reference curve, ratings, totals and rating labels.
[[nodiscard]] std::expected<void, QString> ScriviIntestazione(office::Workbook& wb, const DatiFoglio& d,
                                                              const dao::MessageTable& messaggi);

// Whether the template's chart reads the cells RiempiFoglio writes (the result
// in B37:B57, the shifted reference in C37:C57): a workbook edited for an
// earlier release whose chart reads other cells would chart nothing.
[[nodiscard]] std::expected<void, QString> ControllaFoglio(office::Workbook& wb);

// Writes the header, the band columns, the ratings and the element's layer
// rows. An error text (the cell and the cause) when a value cannot be read or
// the workbook refuses a cell; what was written before stays in `wb`.
[[nodiscard]] std::expected<void, QString> RiempiFoglio(office::Workbook& wb, const DatiFoglio& d,
                                                        const dao::MessageTable& messaggi);

} // namespace vorn::excel
