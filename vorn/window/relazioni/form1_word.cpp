// Form1: the Word report command (file menu and toolbar button 8).
#include "common/aggiorna_dati.h"
#include "common/zumarocommonmodule.h"
#include "righe/vorn.h"
#include "vorn/reports/word/word_report.h"
#include "vorn/window/comuni/form1_drawing_paint.h"
#include "vorn/window/finestra/form1.h"
#include "vorn/window/relazioni/form1_stampa.h"

#include "platform/ui/messagebox.h"

#include <QFileInfo>
#include <QPainter>

#include <optional>

namespace vorn::window {

namespace {

bool soffitto(const Form1& f) {
    return tipoCalcolo(f.documentoElemento.tipo()) == kinds::TipoCalcolo::Controsoffitto;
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

word::Disegni disegni(const Form1& f) {
    word::Disegni d;
    const DisegnoWord w = immaginiDisegno(f);
    d.disegno = w.disegno;
    const auto ts = struttura(f.documentoElemento.tipo());
    const bool solaio = soffitto(f) || ts == kinds::Struttura::OrizzontaleSingola ||
                        ts == kinds::Struttura::OrizzontaleDoppia;
    (solaio ? d.legendaSolaio : d.legendaParete) = w.legenda;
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
    const scheda::Scheda scheda = schedaRisultati();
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
        auto tabella = word::parte1(*doc, datiParte1(), scheda, m);
        if (!tabella)
            return fallita(1, tabella.error());
        if (tipo == kinds::TipoCalcolo::Facciata) {
            if (auto r = word::parteComposta(*doc, *tabella, scheda, m); !r)
                return fallita(2, r.error());
        } else if (kinds::rivestimento(tipo)) {
            if (auto r = word::parteControparete(
                    *doc, *tabella, scheda, documentoElemento.misure().testoAppendino, disegni(*this), m);
                !r)
                return fallita(2, r.error());
        } else if (auto r = word::parteStrati(*doc, *tabella, scheda, disegni(*this), m); !r) {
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
