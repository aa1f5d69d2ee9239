// Form1: the Excel export of the current calculation into "Formato_vorn.xlsx".

#include "righe/vorn.h"
#include "vorn/window/comuni/righe_finestre.h"
#include "vorn/window/finestra/form1.h"
#include "vorn/window/relazioni/form1_stampa.h"

#include "common/aggiorna_dati.h"
#include "common/excel_export.h"
#include "common/zumarocommonmodule.h"
#include "platform/office/excel.h"
#include "platform/ui/messagebox.h"
#include "vorn/reports/excel/foglio_calcolo.h"

#include <QDir>

#include <optional>

namespace vorn::window {

// What the sheet shows of the window, read once; nothing here changes it.
// What the sheet shows of the window, read once; nothing here changes it.
static excel::DatiFoglio datiFoglio(const Form1& f) {
    excel::DatiFoglio d;
    const auto& st = f.st;
    d.TipoCalcoloElemento = f.documentoElemento.tipo().calcolo;
    d.SottotipoCalcolo = f.documentoElemento.tipo().sottotipo;
    d.TipoStruttura = f.documentoElemento.tipo().struttura;
    d.LabelTeoriaApplicata = {f.pannelloGeometria().tipoParete(), f.pannelloGeometria().tipoTeoria()};
    d.CheckDesolidarizza = f.documentoElemento.misure().desolidarizza;
    d.descrizione = st.InfoProgetto[1][7];
    d.note = st.InfoProgetto[1][5];
    d.didascaliaArea = f.pannelloRisultati().didascaliaArea();
    d.scheda = f.schedaRisultati();
    return d;
}

void Form1::esporta() {
    if (!risultatoDaRiportare(*this))
        return;
    auto errore = [this](const QString& testo) {
        ui::msgBox(testo, ui::MsgButtons::OkOnly, ui::MsgIcon::Critical, ui::kProductTitle, this);
    };
    const QString nome = QStringLiteral("Formato_vorn.xlsx");
    const QString modello = ZumaroCommonModule::ModelloUtente(nome);
    if (!ZumaroCommonModule::EsisteFile(modello)) {
        errore(st.Messaggi(riga::kModelloNonTrovato) + QStringLiteral("\r\n") + modello);
        return;
    }
    // A workbook edited for an earlier release whose chart reads other cells
    // gives way to the shipped one (said once), rather than chart nothing.
    std::optional<office::Workbook> wb;
    QString perche;
    const auto dati = datiFoglio(*this);
    const auto riempi = [&](const QString& percorso) {
        using ZumaroCommonModule::EsitoModello;
        wb.reset();
        auto aperto = office::Workbook::open(percorso.toStdString());
        if (!aperto) {
            perche = QString::fromStdString(aperto.error().message);
            return office::templateUnfit(aperto.error()) ? EsitoModello::Inadatto : EsitoModello::Fallito;
        }
        wb = std::move(*aperto);
        if (auto r = excel::ControllaFoglio(*wb); !r) {
            perche = QDir::toNativeSeparators(percorso) + QStringLiteral(": ") + r.error();
            return EsitoModello::Inadatto;
        }
        if (auto r = excel::RiempiFoglio(*wb, dati, st.Messaggi); !r) {
            perche = r.error();
            return EsitoModello::Fallito;
        }
        return EsitoModello::Fatto;
    };
    if (ZumaroCommonModule::RiempiModello(nome, riempi, this) != ZumaroCommonModule::EsitoModello::Fatto ||
        !wb) {
        errore(perche);
        return;
    }
    // Vorn asks before it replaces an existing file; Wob replaces it without a question.
    if (auto s = ZumaroCommonModule::saveExcelExport(*wb, *services_, this,
                                                     st.Messaggi(riga::kSalvaRisultati) + QStringLiteral(" "),
                                                     st.Messaggi(riga::kSostituireFile));
        !s)
        errore(s.error());
}

} // namespace vorn::window
