#pragma once
// What Pirn's Word reports and Excel workbook read of the main window, taken
// once when an export starts: the calculation state, the method, the captions
// and pictures of the window, and the verdict worked out again for the
// building category in force.

#include "pirn/engine/stato_calcolo.h"
#include "platform/runtime/numbers.h"

#include <QImage>
#include <QString>

namespace pirn::esportazioni {

struct DatiEsportazione {
    const engine::StatoCalcolo* st = nullptr;
    bool frequenza = false; // the band method is ticked
    // The report's language (the message table's): it alone sets how a number is written.
    runtime::NumberLanguage lingua = runtime::NumberLanguage::Italian;

    // Requirement of the category now in force, and its check on the results.
    QString valoreRichiesto; // LabelValoreRichiestoNorma
    bool verificato = false;
    QString categoria; // LabelCategoria
    QString risultato; // TORBIN.Label1: the single number with " dB"

    // Captions over the views: 3D, plan, side, facade (TORBIN.Label6..Label9).
    QString titoloVista3d, titoloPianta, titoloLaterale, titoloFacciata;
    // Pictures of the window: plan, side view, 3D view, facade shape (the
    // result graph is drawn for the report from the state).
    QImage pianta, laterale, vista3d, formaFacciata;
    // Program folder, below which "immagine" holds the junction pictures.
    QString cartellaProgramma;
};

} // namespace pirn::esportazioni
