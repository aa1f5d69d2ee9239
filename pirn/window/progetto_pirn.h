#pragma once
// What the project commands, the exchange export and the requirement check of
// the main window decide, kept apart from the widgets: file names, the rows of
// the working table after an open, and the DPCM 5/12/97 table.

#include "pirn/engine/stato_calcolo.h"
#include "pirn/window/stato_finestra.h"
#include "platform/dao/messages.h"
#include "righe/pirn.h"

#include <QtCore/QString>
#include <QtCore/QVariant>

#include <array>
#include <map>
#include <vector>

namespace pirn::window {

// The project name of the caption: the path without its last five characters
// (".pirn"), after its last separator.
[[nodiscard]] QString NomeProgetto(const QString& percorso);

// `percorso` with `estensione` (".pirn", ".pqx") appended unless it already
// ends in it, compared with exact case: "villa.PIRN" becomes "villa.PIRN.pirn".
[[nodiscard]] QString ConEstensione(const QString& percorso, const QString& estensione);

// One edit of the working table: the row of `chiave` gets `campi`.
struct ScritturaRiga {
    QString chiave;
    std::map<QString, QVariant> campi;
};
// The edits that make the element grid show an opened project, in order:
// the base structures, the additional layers, then the junction types.
[[nodiscard]] std::vector<ScritturaRiga> RigheLavoroProgetto(const engine::StatoCalcolo& s);

// Required value of the decree by building category ("A".."G"; any other
// text counts as "A") and mode: the caption beside "Valore richiesto:" and LIMITE.
[[nodiscard]] Requisito RequisitoCategoria(const QString& categoria, engine::Modo modo);

// The check: "amb" and "fac" need at least the limit, "cal" at most; a result
// equal to the limit passes.
[[nodiscard]] bool RequisitoVerificato(const engine::StatoCalcolo& s, float limite);

// Rows of the message table with the six labels of the report information
// (project, client, project number, engineer, project data, notes).
inline constexpr std::array<int, 6> kRigheInfoRelazione = {39, 40, 92, 41, 42, 43};
// Every label the program writes there, these and those of earlier releases.
inline constexpr std::array<int, 8> kRigheEtichetteInfo = {
    39, 40, 92, 41, 42, 43, riga::kOggetto, riga::kNoteRelazione};

// The program's own texts of an opened project in the running language: the
// report labels and the junction descriptions. A text that is the program's own
// in one of `lingue` takes its text in `attuale`; one the user typed stays.
void EtichetteInfoNellaLingua(engine::StatoCalcolo& s, const dao::MessageTable& attuale,
                              const std::vector<dao::MessageTable>& lingue);

} // namespace pirn::window
