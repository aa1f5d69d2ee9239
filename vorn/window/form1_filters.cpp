// Form1: keyword filters of the material rows.

#include "vorn/window/form1.h"
#include "vorn/window/services.h"
#include "vorn/rules/panel_rules.h"

namespace vorn::window {

using namespace services;

namespace {

std::optional<std::vector<rules::MaterialKeyword>> keywords(const QString& table, const MessageTable& m) {
    const DbResult t = readTable(PercorsoMateriali(), table);
    if (!t) {
        showCritical(m(424) + u'\n' + t.error());
        return std::nullopt;
    }
    std::vector<rules::MaterialKeyword> out;
    for (const auto& rec : t->rows) {
        const auto name = textField(rec, col::Materiale);
        if (!name || name->isEmpty()) continue;
        out.push_back({*name, textField(rec, col::ParolaChiave)});
    }
    return out;
}

// Refills one row and takes its first entry; the selection runs the row's handler.
void refill(ui::LegacyCombo* row, const rules::KeywordLists& lists) {
    row->clearKeepingText();
    for (const QString& n : lists.keywordPass) row->addSorted(n);
    // An empty list leaves the row's material as it was.
    if (row->count() > 0) row->setListIndex(0);
    for (const QString& n : lists.generalPass) row->addSorted(n);
}

}  // namespace

void Form1::Combo7_Click(int index) {
    st.DatiModificati = true;
    const QString K = Combo7[static_cast<std::size_t>(index)]->text();
    const auto table = keywords(QStringLiteral("Modulo_A1"), st.Messaggi);
    if (!table) return;
    const auto lists = rules::keywordFilter(*table, K, st.Messaggi(367), st.Messaggi(325), true);
    for (auto* row : parete1.material) refill(row, lists);
    for (auto* row : parete2.material) refill(row, lists);
    Combo7[index == 0 ? 1 : 0]->setText(K);
}

void Form1::Combo19_Click() {
    st.DatiModificati = true;
    const auto table = keywords(QStringLiteral("Modulo_A2"), st.Messaggi);
    if (!table) return;
    const auto lists = rules::keywordFilter(*table, Combo19->text(), st.Messaggi(367), QString(), false);
    for (auto* row : Combo9) refill(row, lists);
}

void Form1::Combo8_Click() {
    st.DatiModificati = true;
    const auto table = keywords(QStringLiteral("Modulo_A3"), st.Messaggi);
    if (!table) return;
    const auto lists = rules::keywordFilter(*table, Combo8->text(), st.Messaggi(367), QString(), false);
    for (auto* row : resilienti.material) refill(row, lists);
}

}  // namespace vorn::window
