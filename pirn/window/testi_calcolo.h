#pragma once
// What the main window says about a run of the engine, worded from Pirn's
// message table: the engine reports what happened (the paths left out here;
// a refusal as an acoustics::Errore, worded by ZumaroCommonModule::TestoErrore),
// never how to say it.

#include "pirn/engine/calcolo_percorso.h"
#include "platform/dao/messages.h"

#include <QtCore/QString>

namespace pirn::window {

// Rows of the message table `PIRN` (500 to 506 word the engine's refusals,
// engine::RigaRifiuto).
enum RigaTestoCalcolo : int {
    RigaPercorsiEsclusi = 507,  // %1 path names
    RigaElementiMancanti = 508, // %1 element names
    RigaGiuntiSenzaTipo = 509,  // %1 junction numbers
};

// The warning after the path data: the paths left out and why, one sentence a
// line; "" when every path takes part. For impact (`calpestio`) only the paths from the
// floor and the receiving room's flanking elements count: the others carry no impact sound.
[[nodiscard]] QString TestoPercorsiEsclusi(const engine::EsitoDatiPercorsi& esito,
                                           const dao::MessageTable& messaggi, bool calpestio = false);

} // namespace pirn::window
