#pragma once
// The three printed reports of Pirn (between rooms, facade, impact): two
// pages each, drawn block by block on a drawing surface with the zoom as
// their only scale. They read the calculation state and write none of it:
// the element labels a report prints are its own copy.

#include "pirn/engine/stato_calcolo.h"
#include "pirn/print/superficie.h"
#include "platform/runtime/numbers.h"

#include <QImage>
#include <QString>

#include <expected>
#include <functional>
#include <optional>
#include <string>

namespace pirn::print {

// What a report reads besides the calculation state: the main window's
// method menus, the two views with their captions, the message table and
// the logo's path.
struct DatiRelazione {
    const engine::StatoCalcolo* st = nullptr;
    std::function<QString(int)> messaggio;        // row n of the message table
    bool modAppro = false;                        // "Calcolo in frequenza" checked
    bool modSemp = true;                          // "Calcolo indice unico" checked
    bool modApproAbilitato = true;                // enabled exactly with the single-number method
    QString didascaliaPianta, didascaliaLaterale; // captions of Label7, Label8
    QImage vistaPianta, vistaLaterale;            // images of Disegno1, Disegno2
    double scalaLarghezza = 0;                    // Disegno1's ScaleWidth (twip-sized units)
    double scalaAltezza = 0;                      // its ScaleHeight (negative: y runs upwards)
    QString percorsoLogo;                         // the title icon
    int paginaAnteprima = 1;                      // the preview scroller's value
    // The report's language (the message table's): it alone sets how a number is written.
    runtime::NumberLanguage lingua = runtime::NumberLanguage::Italian;
};

struct ErroreStampa {
    QString motivo;
};
// The number of pages the report laid out (2, or more when the facade's
// openings run onto further pages), or why the drawing stopped.
using EsitoStampa = std::expected<int, ErroreStampa>;

// Zoom exactly 1.0 draws every page with a page break between them (the
// printer); any other zoom draws only the page `paginaAnteprima` (page 1
// when there is no such page).
[[nodiscard]] EsitoStampa StampaRelazioneAmbienti(SuperficieStampa& s, double zoom, const DatiRelazione& d);
[[nodiscard]] EsitoStampa StampaRelazioneFacciata(SuperficieStampa& s, double zoom, const DatiRelazione& d);
[[nodiscard]] EsitoStampa StampaRelazioneCalpestio(SuperficieStampa& s, double zoom, const DatiRelazione& d);
// The report of the mode.
[[nodiscard]] EsitoStampa StampaRelazione(engine::Modo modo, SuperficieStampa& s, double zoom,
                                          const DatiRelazione& d);

// Why the report of the mode cannot be drawn at all, checked before a page
// is started: the facade report's volume term needs a room depth above 0.
[[nodiscard]] std::optional<QString> MotivoRifiuto(engine::Modo modo, const DatiRelazione& d);

// Our own message rows.

} // namespace pirn::print
