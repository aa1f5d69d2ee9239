/*
 * Builds the refusal texts from the message table and fetches a family's table from the catalogue,
 * where a failed read is shown to the user and comes back as nullptr for the caller to test.
 */
#include "vorn/window/comuni/material_lists.h"
#include "righe/vorn.h"

#include "vorn/window/comuni/finestra_principale.h"
#include "vorn/window/comuni/services.h"

namespace vorn::window::materiali {

using namespace services;

QString testoNonTrovato(const MessageTable& m, const QString& nome, Famiglia famiglia) {
    // One arg call fills both places, so a %2 inside the name is not replaced.
    return m(riga::kMaterialeNonTrovaTabella).arg(nome, tabella(famiglia));
}

QString testoErroreDatabase(const MessageTable& m, const QString& errore) {
    return m(riga::kImpossibileLeggereDatabaseMateriali) + u'\n' + errore;
}

const DbTable* tabellaCatalogo(FinestraPrincipale& f, Famiglia fam) {
    Form1State& st = f.stato();
    const auto t = st.catalogoMateriali.tabella(fam);
    if (!t) {
        showCritical(testoErroreDatabase(st.Messaggi, t.error()));
        return nullptr;
    }
    return *t;
}

} // namespace vorn::window::materiali
