// TORBIN: the print and print-preview commands. The report reads the
// calculation state, the method menus and the two views as they are now.

#include "pirn/window/torbin.h"
#include "righe/pirn.h"

#include "common/pictures.h"
#include "pirn/print/stampa.h"
#include "pirn/window/righe_finestre.h"
#include "pirn/window/stato_finestra.h"
#include "platform/ui/canvas.h"
#include "platform/ui/messagebox.h"

#include <QAction>
#include <QLabel>
#include <QPrinter>
#include <QScrollBar>

namespace pirn::window {

namespace {

// The views are painted on the page at print quality.
constexpr double kDpiViste = 300;

// A report that cannot be drawn says why before any window or job is opened.
bool Rifiutata(TORBIN& w, const print::DatiRelazione& d) {
    if (!w.stampante)
        w.stampante = std::make_shared<QPrinter>(QPrinter::HighResolution);
    const auto motivo = print::MotivoRifiuto(w.stato().ModoCalcolo, d);
    if (motivo)
        ui::msgBox(*motivo, ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation, ui::kProductTitle, &w);
    return motivo.has_value();
}

} // namespace

print::DatiRelazione TORBIN::datiRelazione() const {
    const TORBIN& w = *this;
    print::DatiRelazione d;
    d.st = &w.st;
    d.messaggio = [this](int n) { return Messaggi(n); };
    // The band entry is open to a choice only while the single-number method is chosen.
    d.modAppro = w.metodo_ == engine::Metodo::Frequenza;
    d.modApproAbilitato = !d.modAppro;
    d.modSemp = w.metodo_ == engine::Metodo::IndiceUnico;
    d.didascaliaPianta = w.viste.Label7->text();
    d.didascaliaLaterale = w.viste.Label8->text();
    d.vistaPianta = w.viste.Disegno1->renderImage(kDpiViste);
    d.vistaLaterale = w.viste.Disegno2->renderImage(kDpiViste);
    const ui::UserScale scala = w.viste.Disegno1->scale();
    d.scalaLarghezza = scala.width;
    d.scalaAltezza = scala.height;
    d.percorsoLogo = ZumaroCommonModule::PercorsoImmagine(QStringLiteral("icone/Zumaro_ico.ico"));
    d.lingua = LinguaNumeri(w.Messaggi);
    return d;
}

class TORBIN::OspiteAnteprima : public print::AnteprimaHost {
public:
    explicit OspiteAnteprima(TORBIN& w) : w_(w) {}
    void ridisegnaPagina(print::Form4&) override { w_.ridisegnaAnteprima(); }
    void anteprimaChiusa() override {
        w_.activateWindow();
        w_.setFocus();
    }

private:
    TORBIN& w_;
};

void TORBIN::ridisegnaAnteprima() {
    if (!form4)
        return;
    print::DatiRelazione dati = datiRelazione();
    dati.paginaAnteprima = form4->paginaMostrata();
    const double zoom =
        print::ImpostaPaginaStampa(form4->area().pollici(), print::PaginaStampante(*stampante));
    const print::EsitoStampa esito = print::DisegnaAnteprima(form4->area(), zoom, st.ModoCalcolo, dati);
    // A facade with many openings has more than two pages.
    if (esito && *esito >= 2)
        form4->impostaUltimaPagina(*esito);
}

void TORBIN::AnteprimaStampa() {
    if (Rifiutata(*this, datiRelazione()))
        return;
    if (!form4) {
        if (!ospiteAnteprima_)
            ospiteAnteprima_ = std::make_unique<OspiteAnteprima>(*this);
        form4 = new print::Form4(this, *ospiteAnteprima_);
        form4->Form_Load(Messaggi(riga::kAnteprimaStampa));
        form4->impostaDidascaliaPagina(Messaggi(riga::kPagina));
    }
    form4->show();
    form4->raise();
    form4->ridisegna();
}

void TORBIN::StampaRelazione() {
    const print::DatiRelazione d = datiRelazione();
    if (Rifiutata(*this, d))
        return;
    if (!services_->choosePrinter(*stampante, this))
        return;
    const print::EsitoStampa esito = print::StampaSuStampante(*stampante, st.ModoCalcolo, d);
    if (!esito)
        ui::msgBox(Messaggi(riga::kErroreDuranteStampa) + QStringLiteral("\r\n") + esito.error().motivo,
                   ui::MsgButtons::OkOnly, ui::MsgIcon::Critical, ui::kProductTitle, this);
}

} // namespace pirn::window
