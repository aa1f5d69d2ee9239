#pragma once
// What the main window says about a run of the engine, worded from Pirn's
// message table: the engine reports what happened (a kind, the element, the
// paths), never how to say it.

#include "pirn/engine/calcolo_percorso.h"
#include "platform/dao/messages.h"

#include <QtCore/QString>

namespace pirn::window {

// Rows of the message table `PIRN`.
enum RigaTestoCalcolo : int {
    RigaSpettroR = 500,         // %1 element, %2 band in Hz
    RigaSpettroRApertura = 501, // %1 opening, %2 band in Hz
    RigaSpettroLn = 502,        // %1 band in Hz
    RigaSpettroDeltaR = 503,    // %1 element
    RigaSpettroDeltaL = 504,
    RigaNumeroAperture = 505,
    RigaProfonditaAmbiente = 506,
    RigaPercorsiEsclusi = 507, // %1 path names
    RigaElementiMancanti = 508, // %1 element names
    RigaGiuntiSenzaTipo = 509,  // %1 junction numbers
};

// The warning after the path data: the paths left out and why, one sentence a
// line; "" when every path takes part.
[[nodiscard]] QString TestoPercorsiEsclusi(const engine::EsitoDatiPercorsi& esito, const dao::MessageTable& messaggi);

// The message of a refused run; "" when the run was not refused.
[[nodiscard]] QString TestoRifiuto(const engine::EsitoCalcolo& esito, const dao::MessageTable& messaggi);

} // namespace pirn::window
