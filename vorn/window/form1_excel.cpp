// Form1: the Excel export of the current calculation into "Formato_vorn.xlsx".

#include "righe/vorn.h"
#include "vorn/window/form1.h"
#include "vorn/window/form1_stampa.h"
#include "vorn/window/righe_finestre.h"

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
static excel::DatiFoglio datiFoglio(const Form1& f) {
    excel::DatiFoglio d;
    const auto& st = f.st;
    const StatoRisultati& ris = f.documentoElemento.risultati();
    d.TipoCalcoloElemento = f.documentoElemento.tipo().calcolo;
    d.SottotipoCalcolo = f.documentoElemento.tipo().sottotipo;
    d.TipoStruttura = f.documentoElemento.tipo().struttura;
    d.LabelTeoriaApplicata = {f.pannelloGeometria().tipoParete(), f.pannelloGeometria().tipoTeoria()};
    d.Check1 = f.documentoElemento.composta().numeriUnici;
    d.CheckDesolidarizza = f.documentoElemento.misure().desolidarizza;
    d.descrizione = st.InfoProgetto[1][7];
    d.note = st.InfoProgetto[1][5];
    d.IndiceRw = ris.IndiceRw;
    d.AdattamentoC = ris.AdattamentoC;
    d.AdattamentoCtr = ris.AdattamentoCtr;
    d.AdattamentoCi = ris.AdattamentoCi;
    d.SpettroRisultato = ris.SpettroRisultato;
    d.CurvaRiferimento = ris.CurvaRiferimento;
    d.TraslazioneRiferimento = ris.TraslazioneRiferimento;
    d.AreaElemento = ris.AreaElemento;
    d.spessoreTotale = f.documentoElemento.totali().spessore;
    d.massaTotale = f.documentoElemento.totali().massa;

    auto foglia = [&f](int gruppo, const auto& strati, excel::FogliaFoglio& out) {
        const documento::GruppoStrati& g = f.documentoElemento.strati(gruppo);
        out.righe = g.righe;
        for (std::size_t k = 0; k < 10; ++k) {
            out.materiale[k] = g.riga[k].materiale;
            out.conteggio[k] = g.riga[k].numero;
            out.spessoreTesto[k] = g.riga[k].spessore;
            if (static_cast<int>(k) < std::decay_t<decltype(strati)>::kRows) {
                out.spessore[k] = strati.row(static_cast<int>(k) + 1).Spessore;
                out.densita[k] = strati.row(static_cast<int>(k) + 1).Densita;
            }
        }
    };
    foglia(documento::kParete1, st.sets.StratiParete1, d.parete1);
    foglia(documento::kParete2, st.sets.StratiParete2, d.parete2);
    foglia(documento::kResilienti, st.sets.StratiResilienti, d.resilienti);
    const documento::Intercapedine& cavita = f.intercapedini().intercapedine();
    d.riempimento.righe = cavita.righe;
    for (std::size_t i = 0; i < 7; ++i) {
        d.riempimento.materiale[i] = cavita.strati[i].materiale;
        d.riempimento.spessoreTesto[i] = cavita.strati[i].spessore;
        d.riempimento.conteggio[i] = cavita.lastre[i];
    }
    for (std::size_t o = 0; o < 3; ++o)
        d.Option2[o] = cavita.riempimento == static_cast<int>(o);
    d.profonditaIntercapedine = cavita.profondita;

    auto& c = d.composta;
    const DocumentoElemento& doc = f.documentoElemento;
    c.parteOpaca = doc.parteOpaca().nome;
    c.rwParteOpaca = doc.parteOpaca().indice;
    c.AreaParteOpaca = ris.AreaParteOpaca;
    c.numeroComponenti = f.documentoElemento.composta().numeroComponenti;
    for (std::size_t i = 0; i < c.nome.size(); ++i) {
        const ElementoScelto& e = doc.componente(static_cast<int>(i) + 1);
        c.nome[i] = e.nome;
        c.rw[i] = e.indice;
        c.area[i] = e.area;
    }
    c.didascaliaArea = f.pannelloRisultati().didascaliaArea();
    c.PercentualeAreaComponenti = ris.PercentualeAreaComponenti;

    auto& r = d.rivestimento;
    r.massaBase = st.MassaComponenti[0];
    const documento::IntercapedineSEA& cavitaSEA = f.intercapedini().intercapedineSEA();
    r.tipoIntercapedine = cavitaSEA.tipo;
    r.profondita = cavitaSEA.profondita;
    auto strato = [](excel::StratoRivestimento& s, const auto& riga, const auto& voce, bool spuntato) {
        s.nome = riga.materiale;
        s.visibile = riga.inUso;
        s.spessoreTesto = riga.spessore;
        s.spessore = voce.Spessore;
        s.densita = voce.Densita;
        s.spuntato = spuntato;
    };
    const auto& sets = st.sets;
    for (std::size_t i = 0; i < 3; ++i)
        strato(r.fibra[i], cavitaSEA.fibre[i], sets.StratiFibraIntercSEA.row(static_cast<int>(i) + 1), false);
    for (std::size_t i = 0; i < 2; ++i) {
        strato(r.massa[i], cavitaSEA.masse[i], sets.StratiMassaIntercSEA.row(static_cast<int>(i) + 1), false);
        strato(r.smorzante[i], cavitaSEA.smorzanti[i],
               sets.StratiSmorzantiIntercSEA.row(static_cast<int>(i) + 1), cavitaSEA.smorzanti[i].presente);
    }
    const documento::PareteSEA& sea1 = f.intercapedini().pareteSEA(1);
    r.strati1 = sea1.righe;
    for (std::size_t i = 0; i < 3; ++i)
        strato(r.lastra1[i], sea1.strati[i], sets.StratiSEA1.row(static_cast<int>(i) + 1), false);
    for (std::size_t i = 0; i < 6; ++i)
        strato(r.smorzanteLastra1[i], sea1.smorzanti[i],
               sets.StratiSmorzantiSEA1.row(static_cast<int>(i) + 1), sea1.smorzanti[i].presente);
    const documento::PareteSEA& sea2 = f.intercapedini().pareteSEA(2);
    r.strati = sea2.righe;
    for (std::size_t i = 0; i < 3; ++i)
        strato(r.lastra[i], sea2.strati[i], sets.StratiSEA2.row(static_cast<int>(i) + 1), false);
    for (std::size_t i = 0; i < 6; ++i)
        strato(r.smorzanteLastra[i], sea2.smorzanti[i], sets.StratiSmorzantiSEA2.row(static_cast<int>(i) + 1),
               sea2.smorzanti[i].presente);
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
