// Form1: the Word report command (file menu and toolbar button 8).
#include "common/aggiorna_dati.h"
#include "common/zumarocommonmodule.h"
#include "righe/vorn.h"
#include "vorn/reports/word/word_report.h"
#include "vorn/window/form1.h"
#include "vorn/window/form1_drawing_paint.h"
#include "vorn/window/form1_stampa.h"

#include "platform/ui/messagebox.h"

#include <QFileInfo>
#include <QPainter>

#include <optional>

namespace vorn::window {

namespace {

word::Blocco blocco(const documento::GruppoStrati& g, word::TipoBlocco tipo, const auto& set) {
    word::Blocco b;
    b.tipo = tipo;
    b.numero = g.righe;
    for (int i = 0; i < documento::GruppoStrati::kRighe; ++i) {
        word::VoceStrato v;
        v.lastre = g[i].numero;
        v.nome = g[i].materiale;
        v.spessore = g[i].spessore;
        const auto& rec = set.row(i + 1);
        v.Densita = rec.Densita;
        if constexpr (requires { rec.ModuloYoung; })
            v.ModuloYoung = rec.ModuloYoung, v.FattorePerdita = rec.FattorePerdita;
        if constexpr (requires { rec.RigidezzaDinamica; })
            v.RigidezzaDinamica = rec.RigidezzaDinamica;
        b.voci.push_back(v);
    }
    return b;
}

word::VoceSEA voce(const QString& nome, const QString& spessore, const auto& rec) {
    word::VoceSEA v;
    v.nome = nome;
    v.spessore = spessore;
    v.Densita = rec.Densita;
    v.ModuloYoung = rec.ModuloYoung;
    v.FattorePerdita = rec.FattorePerdita;
    if constexpr (requires { rec.ResistivitaFlusso; })
        v.ResistivitaFlusso = rec.ResistivitaFlusso;
    return v;
}
word::VoceSEA voce(const documento::RigaMateriale& riga, const auto& rec) {
    return voce(riga.materiale, riga.spessore, rec);
}
word::VoceSEA voce(const documento::RigaSmorzante& riga, const auto& rec) {
    return voce(riga.materiale, riga.spessore, rec);
}

bool soffitto(const Form1& f) {
    return tipoCalcolo(f.documentoElemento.tipo()) == kinds::TipoCalcolo::Controsoffitto;
}

word::FogliaSEA fogliaSEA(const Form1& f, int foglia) {
    const documento::PareteSEA& parete = f.intercapedini().pareteSEA(foglia);
    const auto& strati = foglia == 1 ? f.st.sets.StratiSEA1 : f.st.sets.StratiSEA2;
    const auto& smorzanti = foglia == 1 ? f.st.sets.StratiSmorzantiSEA1 : f.st.sets.StratiSmorzantiSEA2;
    word::FogliaSEA out;
    out.numero = parete.righe;
    for (std::size_t i = 0; i < 3; ++i)
        out.strati[i] = voce(parete.strati[i], strati.row(static_cast<int>(i) + 1));
    for (std::size_t j = 0; j < 6; ++j) {
        out.smorzante[j] = parete.smorzanti[j].presente;
        out.smorzanti[j] = voce(parete.smorzanti[j], smorzanti.row(static_cast<int>(j) + 1));
    }
    return out;
}

word::IntercapedineSEA intercapedineSEA(const Form1& f) {
    const auto& s = f.st.sets;
    const documento::IntercapedineSEA& doc = f.intercapedini().intercapedineSEA();
    word::IntercapedineSEA c;
    c.tipo = doc.tipo;
    c.spessore = doc.profondita;
    for (std::size_t i = 0; i < 2; ++i) {
        const int r = static_cast<int>(i) + 1;
        c.massaVisibile[i] = doc.masse[i].inUso;
        c.masse[i] = voce(doc.masse[i], s.StratiMassaIntercSEA.row(r));
        c.smorzante[i] = doc.smorzanti[i].presente;
        c.smorzanti[i] = voce(doc.smorzanti[i], s.StratiSmorzantiIntercSEA.row(r));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        c.fibraVisibile[i] = doc.fibre[i].inUso;
        c.fibre[i] = voce(doc.fibre[i], s.StratiFibraIntercSEA.row(static_cast<int>(i) + 1));
    }
    return c;
}

// Word's resolution for the drawing and the chart: 300 dpi at their printed size.
constexpr double kDpiWord = 300;

// The cross-section in two pictures: the element with its thickness line and
// caption, and the numbered callouts that go into the legend cell.
struct DisegnoWord {
    QImage disegno, legenda;
};
DisegnoWord immaginiDisegno(const Form1& f) {
    using disegno::Parte;
    disegno::Quadro q = f.pannelloDisegno().quadro();
    // The thickness caption of the window goes under (or beside) the thickness line.
    if (q.didascalia.isEmpty())
        q.didascalia = f.pannelloDisegno().didascalia();
    const bool oriz = disegno::orizzontale(q.forma);
    // The numbered callouts stay beside the layers their leaders reach: one picture, no legend apart.
    const std::vector<Parte> parti =
        oriz ? std::vector<Parte>{Parte::Didascalia, Parte::Quota, Parte::Figura, Parte::Striscia}
             : std::vector<Parte>{Parte::Figura, Parte::Striscia, Parte::Quota, Parte::Didascalia};
    return {disegno::immagineParti(q, parti, kDpiWord).immagine, QImage()};
}

word::DatiControparete datiControparete(const Form1& f) {
    word::DatiControparete d;
    d.TipoCalcoloElemento = f.documentoElemento.tipo().calcolo;
    d.SottotipoCalcolo = f.documentoElemento.tipo().sottotipo;
    const ElementoScelto& base = f.documentoElemento.parteOpaca();
    d.nomeBase = base.nome;
    d.descrizioneBase = base.descrizione;
    d.rwBase = base.indice;
    d.spessoreBase = f.st.SpessoreParteBase;
    d.massaBase = f.st.MassaComponenti[0];
    d.intercapedine = intercapedineSEA(f);
    d.foglia = fogliaSEA(f, 2);
    d.tipoPendino = f.documentoElemento.misure().testoAppendino;
    d.spessoreTotale = f.documentoElemento.totali().spessore;
    d.massaTotale = f.documentoElemento.totali().massa;
    const DisegnoWord w = immaginiDisegno(f);
    d.disegno = w.disegno;
    (soffitto(f) ? d.legendaSolaio : d.legendaParete) = w.legenda;
    return d;
}

word::DatiComposta datiComposta(const Form1& f) {
    word::DatiComposta d;
    const DocumentoElemento& doc = f.documentoElemento;
    d.nomeOpaca = doc.parteOpaca().nome;
    d.descrizioneOpaca = doc.parteOpaca().descrizione;
    d.areaOpaca = f.documentoElemento.risultati().AreaParteOpaca;
    d.rwOpaca = doc.parteOpaca().indice;
    d.massaOpaca = f.st.MassaComponenti[0];
    d.numeroComponenti = f.documentoElemento.composta().numeroComponenti;
    for (int k = 1; k <= DocumentoElemento::kComponenti; ++k) {
        const ElementoScelto& c = doc.componente(k);
        d.componenti.push_back({c.nome, c.area, c.indice, f.st.MassaComponenti[static_cast<std::size_t>(k)]});
    }
    d.spessoreTotale = f.documentoElemento.totali().spessore;
    d.massaElemento = f.documentoElemento.risultati().MassaSuperficialeElemento;
    d.percentualeArea = f.documentoElemento.risultati().PercentualeAreaComponenti;
    return d;
}

} // namespace

QString Form1::chiediFileWord() {
    return services_->wordReportFile(this);
}

word::DatiParte1 Form1::datiParte1() {
    word::DatiParte1 d;
    d.TipoCalcoloElemento = documentoElemento.tipo().calcolo;
    d.SottotipoCalcolo = documentoElemento.tipo().sottotipo;
    d.TipoStruttura = documentoElemento.tipo().struttura;
    d.note = st.InfoProgetto[1][5];
    d.codiceAllegato = st.InfoProgetto[1][6];
    d.descrizione = st.InfoProgetto[1][7];
    d.teoria0 = pannelloGeometria_->tipoParete();
    d.teoria1 = pannelloGeometria_->tipoTeoria();
    d.label4 = risultati_->indiceMostrato();
    d.labelDrw1 = risultati_->deltaRwMostrato();
    d.label20 = risultati_->deltaLwMostrato();
    const StatoRisultati& ris = documentoElemento.risultati();
    d.AdattamentoC = ris.AdattamentoC;
    d.AdattamentoCtr = ris.AdattamentoCtr;
    d.AdattamentoCi = ris.AdattamentoCi;
    for (std::size_t i = 0; i < d.SpettroRisultato.size(); ++i)
        d.SpettroRisultato[i] = ris.SpettroRisultato[static_cast<int>(i)];
    for (std::size_t i = 0; i < d.CurvaRiferimento.size(); ++i)
        d.CurvaRiferimento[i] = ris.CurvaRiferimento[i];
    d.TraslazioneRiferimento = ris.TraslazioneRiferimento;
    d.check2 = documentoElemento.composta().numeriUnici;
    d.desolidarizza = documentoElemento.misure().desolidarizza;
    for (std::size_t i = 0; i < d.progetto.size(); ++i) {
        d.etichetteProgetto[i] = etichettaProgetto(*this, i);
        d.progetto[i] = st.InfoProgetto[1][i];
    }
    // The legend names the curves the chart draws.
    const stampa::DatiGraficoStampa grafico = datiGraficoStampa(*this);
    d.legendaLaboratorio = grafico.laboratorio.has_value();
    d.legendaOpera = grafico.opera.has_value();
    d.nomeLaboratorio = st.STRING_NomePareteLab;
    d.nomeOpera = st.STRING_NomePareteOpera;
    d.grafico = stampa::immagineGrafico(grafico, QSizeF(3.6, 2.5), kDpiWord, st.Messaggi(riga::kFrequenzaHz));
    return d;
}

word::DatiStrati Form1::datiStrati() {
    word::DatiStrati d;
    d.TipoCalcoloElemento = documentoElemento.tipo().calcolo;
    d.SottotipoCalcolo = documentoElemento.tipo().sottotipo;
    d.TipoStruttura = documentoElemento.tipo().struttura;
    d.parete1 = blocco(documentoElemento.strati(documento::kParete1), word::TipoBlocco::Strutturale,
                       st.sets.StratiParete1);
    d.parete2 = blocco(documentoElemento.strati(documento::kParete2), word::TipoBlocco::Strutturale,
                       st.sets.StratiParete2);
    d.resilienti = blocco(documentoElemento.strati(documento::kResilienti), word::TipoBlocco::Resiliente,
                          st.sets.StratiResilienti);
    d.intercapedine.tipo = word::TipoBlocco::Fibroso;
    const documento::Intercapedine& cavita = intercapedini().intercapedine();
    d.intercapedine.numero = cavita.righe;
    for (int i = 0; i < 7; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const auto& rec = st.sets.StratiIntercapedine.row(i + 1);
        d.intercapedine.voci.push_back({cavita.lastre[k], cavita.strati[k].materiale,
                                        cavita.strati[k].spessore, rec.Densita, rec.ModuloYoung,
                                        rec.FattorePerdita, 0, rec.ResistivitaFlusso});
    }
    d.option2 = cavita.riempimento;
    d.text9 = cavita.profondita;
    d.text31 = cavita.spessoreRiempimento;
    d.spessoreTotale = documentoElemento.totali().spessore;
    d.massaTotale = documentoElemento.totali().massa;
    d.captionFibroso = intercapedine_->didascaliaFibroso();
    d.sea1 = fogliaSEA(*this, 1);
    d.sea2 = fogliaSEA(*this, 2);
    d.intercapedineSEA = intercapedineSEA(*this);
    const DisegnoWord w = immaginiDisegno(*this);
    d.disegno = w.disegno;
    const auto ts = struttura(documentoElemento.tipo());
    const bool solaio =
        ts == kinds::Struttura::OrizzontaleSingola || ts == kinds::Struttura::OrizzontaleDoppia;
    (solaio ? d.legendaSolaio : d.legendaParete) = w.legenda;
    return d;
}

void Form1::EsportaWord() {
    if (!risultatoDaRiportare(*this))
        return;
    const MessageTable& m = st.Messaggi;
    const auto tipo = tipoCalcolo(documentoElemento.tipo());
    const QString nomeModello = word::modelloDelTipo(documentoElemento.tipo().calcolo);
    const QString modello = ZumaroCommonModule::ModelloUtente(nomeModello);
    if (!QFileInfo::exists(modello)) {
        ui::msgBox(m(riga::kModelloDocumentoNonTrovato), ui::MsgButtons::OkOnly, ui::MsgIcon::Critical,
                   ui::kProductTitle, this);
        return;
    }
    auto errore = [&](const office::Error& e) {
        const QString head = m(riga::kErroreDuranteCreazioneDocumento).endsWith(QLatin1Char(':'))
                                 ? m(riga::kErroreDuranteCreazioneDocumento)
                                 : QString(m(riga::kErroreDuranteCreazioneDocumento) + QLatin1Char(':'));
        ui::msgBox(head + QStringLiteral("\r\n") + QString::fromStdString(e.message), ui::MsgButtons::OkOnly,
                   ui::MsgIcon::Critical, ui::kProductTitle, this);
    };
    auto parte = [&](int numero, const office::Error& e) {
        ui::msgBox(m(riga::kErroreDuranteEsportazione) + QStringLiteral(" %1 :\r\n").arg(numero) +
                       QString::fromStdString(e.message),
                   ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, this);
    };
    // A template edited for an earlier release that lacks a table or row gives
    // way to the shipped one (said once); the failure kept is the last one.
    std::optional<office::WordDocument> doc;
    int parteFallita = 0; // 0: the template could not be opened
    office::Error perche;
    const auto riempi = [&](const QString& percorso) {
        using ZumaroCommonModule::EsitoModello;
        const auto fallita = [&](int numero, const office::Error& e) {
            parteFallita = numero;
            perche = e;
            return office::templateUnfit(e) ? EsitoModello::Inadatto : EsitoModello::Fallito;
        };
        doc.reset();
        auto aperto = office::WordDocument::open(percorso.toStdString());
        if (!aperto)
            return fallita(0, aperto.error());
        doc = std::move(*aperto);
        auto tabella = word::parte1(*doc, datiParte1(), m);
        if (!tabella)
            return fallita(1, tabella.error());
        if (tipo == kinds::TipoCalcolo::Facciata) {
            if (auto r = word::parteComposta(*doc, *tabella, datiComposta(*this)); !r)
                return fallita(2, r.error());
        } else if (kinds::rivestimento(tipo)) {
            if (auto r = word::parteControparete(*doc, *tabella, datiControparete(*this), m); !r)
                return fallita(2, r.error());
        } else if (auto r = word::parteStrati(*doc, *tabella, datiStrati(), m); !r) {
            return fallita(2, r.error());
        }
        return EsitoModello::Fatto;
    };
    if (ZumaroCommonModule::RiempiModello(nomeModello, riempi, this) !=
            ZumaroCommonModule::EsitoModello::Fatto ||
        !doc) {
        if (parteFallita == 0)
            errore(perche);
        else
            parte(parteFallita, perche);
        return;
    }

    const QString scelto = chiediFileWord();
    if (scelto.trimmed().isEmpty())
        return;
    const QString nome = word::nomeDocx(scelto);
    if (QFileInfo::exists(nome) &&
        ui::msgBox(m(riga::kFileEsistente), ui::MsgButtons::YesNo, ui::MsgIcon::Question, ui::kProductTitle,
                   this) != ui::MsgResult::Yes)
        return;
    if (auto r = doc->saveAs(nome.toStdString()); !r)
        return errore(r.error());
    ui::msgBox(m(riga::kDocumentoWordCreatoCorrettamente), ui::MsgButtons::OkOnly, ui::MsgIcon::Information,
               ui::kProductTitle, this);
}

} // namespace vorn::window
