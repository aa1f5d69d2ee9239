// Form1: keyword filters of the material rows.

#include "righe/vorn.h"
#include "vorn/rules/panel_rules.h"
#include "vorn/window/comuni/material_lists.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/finestra/form1.h"

namespace vorn::window {

using namespace services;

namespace {

// Narrows the material lists of the layer rows to a chosen keyword. Each click handler marks the
// input as changed, gets the keyword entries of its catalogue family through keywords(), has
// rules::keywordFilter split them into two name lists and hands those to refill() row by row. The
// structural filter serves both leaves at once, the other two a single panel each. With no
// catalogue table keywords() gives nullopt, and the handler stops with the lists untouched.
std::optional<std::vector<rules::MaterialKeyword>> keywords(Form1& f, materiali::Famiglia famiglia) {
    const DbTable* t = materiali::tabellaCatalogo(f, famiglia);
    if (!t)
        return std::nullopt;
    return materiali::modelloFamiglia(*t).voci;
}

// Refills one row and takes its first entry; the selection runs the row's handler.
void refill(ui::LegacyCombo* row, const rules::KeywordLists& lists) {
    row->clearKeepingText();
    for (const QString& n : lists.keywordPass)
        row->addSorted(n);
    // An empty list leaves the row's material as it was.
    if (row->count() > 0)
        row->setListIndex(0);
    // These go in after the selection, so the entry picked above can come only from the keyword
    // matches, even if a general name would sort before them.
    for (const QString& n : lists.generalPass)
        row->addSorted(n);
}

} // namespace

void Form1::Combo7_Click(int index) {
    st.DatiModificati = true;
    PannelloStrati& scelto = pannelloStrati(index == 0 ? documento::kParete1 : documento::kParete2);
    const QString K = scelto.parola();
    const auto table = keywords(*this, materiali::Famiglia::Strutturale);
    if (!table)
        return;
    const auto lists =
        rules::keywordFilter(*table, K, st.Messaggi(riga::kTutti), st.Messaggi(riga::kGenerale), true);
    for (const int g : {documento::kParete1, documento::kParete2})
        for (int i = 0; i < PannelloStrati::kRighe; ++i)
            refill(pannelloStrati(g).listaMateriali(i), lists);
    // Both leaves now list the same materials, so the other keyword box gets the same word: a
    // choice on leaf 1 (index 0) is written to leaf 2, and the reverse.
    pannelloStrati(index == 0 ? documento::kParete2 : documento::kParete1).scriviParola(K);
}

void Form1::Combo19_Click() {
    st.DatiModificati = true;
    const auto table = keywords(*this, materiali::Famiglia::Fibrosa);
    if (!table)
        return;
    const auto lists = rules::keywordFilter(*table, intercapedine_->listaParole()->text(),
                                            st.Messaggi(riga::kTutti), QString(), false);
    for (int i = 0; i < PannelloIntercapedine::kRighe; ++i)
        refill(intercapedine_->listaMateriali(i), lists);
}

void Form1::Combo8_Click() {
    st.DatiModificati = true;
    const auto table = keywords(*this, materiali::Famiglia::Resiliente);
    if (!table)
        return;
    const auto lists = rules::keywordFilter(*table, pannelloStrati(documento::kResilienti).parola(),
                                            st.Messaggi(riga::kTutti), QString(), false);
    for (int i = 0; i < PannelloStrati::kRighe; ++i)
        refill(pannelloStrati(documento::kResilienti).listaMateriali(i), lists);
}

} // namespace vorn::window
