// Form1: composite-wall components, the base element of linings and the chart option.

#include "righe/vorn.h"
#include "vorn/rules/layer_rules.h"
#include "vorn/rules/panel_rules.h"
#include "vorn/window/comuni/services.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/messagebox.h"

namespace vorn::window {

using namespace services;

void Form1::Combo15_Change() {
    st.DatiModificati = true;
    // A count outside 0..9 stays as typed: the calculation refuses it by name.
    Combo15_Click();
}

std::optional<int> Form1::numeroComponenti() const {
    return pannelloComponenti_->numeroComponenti();
}

void Form1::Combo15_Click() {
    // A pasted text that is not a whole number changes no tab.
    const auto count = numeroComponenti();
    if (!count)
        return;
    pannelloComponenti_->mostraSchede(*count);
    VerificaAreaComponenti();
    // A new count changes the composite wall: an earlier result no longer holds.
    Nuovo_modifica(1);
}

void Form1::VerificaAreaComponenti() {
    const auto n = numeroComponenti();
    if (!n) {
        risultati_->quotaAreaNonCalcolata();
        return;
    }
    std::vector<std::optional<double>> aree;
    aree.reserve(static_cast<std::size_t>(std::max(0, *n)));
    for (int i = 0; i < *n; ++i) {
        const documento::ElementoScelto& c = documentoElemento.componente(i + 1);
        // A component whose area box holds no number leaves the share uncomputed.
        if (!c.area && !c.senzaArea) {
            risultati_->quotaAreaNonCalcolata();
            return;
        }
        aree.push_back(c.senzaArea ? std::nullopt : c.area);
    }
    const auto share =
        rules::areaShare(documentoElemento.parteOpaca().area, aree, st.Messaggi(riga::kAreaComponenti3),
                         runtime::numberLanguageOf(st.Messaggi.language().toStdString()));
    if (!share.computed) {
        risultati_->quotaAreaNonCalcolata();
        return;
    }
    auto& ris = documentoElemento.risultati();
    ris.AreaElemento = share.AreaElemento;
    // Components past the count keep their areas: they come back when it grows.
    for (std::size_t i = 0; i < share.AreeComponenti.size(); ++i)
        ris.AreeComponenti[i] = share.AreeComponenti[i];
    ris.PercentualeAreaComponenti = share.PercentualeAreaComponenti;
    risultati_->quotaArea(share.caption, share.red);
}

void Form1::Text7_Change() {
    st.DatiModificati = true;
    // A text that is no number stays as typed: the calculation refuses it by name.
    if (!documentoElemento.parteOpaca().area)
        return;
    VerificaAreaComponenti();
    Nuovo_modifica(1);
}

void Form1::Text23_Change(int index) {
    st.DatiModificati = true;
    const documento::ElementoScelto& c = documentoElemento.componente(index + 1);
    if (!c.area && !c.senzaArea)
        return;
    VerificaAreaComponenti();
    Nuovo_modifica(1);
}

void Form1::Check1_Click() {
    st.DatiModificati = true;
    if (!pannelloComponenti_->seguiNumeriUniciComponenti())
        Check2_Click();
}

void Form1::Check2_Click() {
    st.DatiModificati = true;
    pannelloComponenti_->mostraModoNumeriUnici();
    risultati_->nascondiLegenda();
    Nuovo_modifica(1);
}

} // namespace vorn::window
