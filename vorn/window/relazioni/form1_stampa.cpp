// Form1: the printed report. The page is drawn by stampa::StampaPagina on the
// preview's picture box or on the printer; this file reads the window, asks
// for the printer and reports what went wrong.

#include "vorn/window/relazioni/form1_stampa.h"
#include "platform/runtime/numbers.h"
#include "righe/vorn.h"
#include "vorn/window/comuni/form1_drawing_paint.h"
#include "vorn/window/dialoghi/form12.h"
#include "vorn/window/dialoghi/form8.h"
#include "vorn/window/finestra/form1.h"

#include "platform/files/files.h"
#include "platform/ui/hourglass.h"
#include "platform/ui/messagebox.h"
#include "platform/ui/numbers.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace vorn::window {

namespace {

// Chart and cross-section are rendered off-screen at their on-screen size, at
// a resolution that keeps them sharp on paper.
constexpr double kDpiImmagini = 300;

// A line-width pixel is a dot of the target: a screen pixel on the preview,
// a printer dot of a 300-dpi printer on paper, whatever resolution the
// printer reports (a PDF has none of its own).
constexpr double kPixelSchermo = 1.0 / 96.0;
constexpr double kPixelCarta = 1.0 / 300.0;

QSizeF twipsDi(QSize pixel) {
    return {pixel.width() * 15.0, pixel.height() * 15.0};
}

void erroreStampa(Form1& f, const stampa::ErroreStampa& e) {
    QString testo = f.st.Messaggi(riga::kErroreStampa);
    if (!e.dettaglio.isEmpty())
        testo += QStringLiteral("\r\n") + e.dettaglio;
    ui::msgBox(testo, ui::MsgButtons::OkOnly, ui::MsgIcon::Critical, ui::kProductTitle, &f);
}

// The page on an open printer, from the top-left corner of its printable area.
std::expected<void, stampa::ErroreStampa> disegnaSuStampante(QPrinter& printer, const stampa::DatiPagina& d,
                                                             const Form1& f) {
    QPainter painter;
    if (!painter.begin(&printer))
        return std::unexpected(stampa::ErroreStampa{f.st.Messaggi(riga::kStampanteNonAperta)});
    const QRectF area(QPointF(0, 0), printer.pageLayout().paintRectPixels(printer.resolution()).size());
    stampa::BersaglioPainter bersaglio(painter, area, printer.resolution(), kPixelCarta);
    auto esito = stampa::StampaPagina(bersaglio, 1.0, d);
    if (!esito) {
        // A page that stopped half-way is not sent.
        printer.abort();
        painter.end();
        return esito;
    }
    if (!painter.end())
        return std::unexpected(stampa::ErroreStampa{f.st.Messaggi(riga::kStampaNonCompletata)});
    return {};
}

} // namespace

QSizeF cartaStampante() {
    QPrinter printer;
    const QSizeF carta = printer.pageLayout().fullRect(QPageLayout::Inch).size();
    // A printer that tells no paper size is previewed on A4.
    if (carta.width() <= 0 || carta.height() <= 0)
        return QPageSize(QPageSize::A4).size(QPageSize::Inch);
    return carta;
}

stampa::DatiGraficoStampa datiGraficoStampa(const Form1& f) {
    stampa::DatiGraficoStampa g;
    const StatoRisultati& ris = f.documentoElemento.risultati();
    g.risultato = ris.SpettroRisultato.values;
    g.riferimento = ris.CurvaRiferimento;
    g.traslazione = ris.TraslazioneRiferimento;
    // A composite wall of single numbers has no bands and no rating.
    g.conRiferimento = !(tipoCalcolo(f.documentoElemento.tipo()) == kinds::TipoCalcolo::Facciata &&
                         f.documentoElemento.composta().numeriUnici);
    if (kinds::rivestimento(tipoCalcolo(f.documentoElemento.tipo()))) {
        // Linings and ceilings: 100-3150 Hz, with the base element's curve.
        g.prima = 3;
        g.ultima = 18;
        stampa::Bande21 base{};
        const ElementoScelto& parteBase = f.documentoElemento.parteOpaca();
        for (int i = g.prima; i <= g.ultima; ++i) {
            const auto u = static_cast<std::size_t>(i);
            // A band that is empty or no number has no value.
            if (const documento::Numero& v = parteBase.bande[u]; v && std::isfinite(*v))
                base[u] = *v;
        }
        g.base = base;
    }
    if (const Form8* confronto = f.form8()) {
        const rules::ComparisonInputs in = confronto->datiConfronto();
        auto bande = [](const models::Spectrum21& s) {
            stampa::Bande21 b{};
            for (std::size_t i = 0; i < b.size(); ++i)
                b[i] = s[static_cast<int>(i)] > 0 ? s[static_cast<int>(i)] : 0;
            return b;
        };
        if (in.labTicked && in.labSelected)
            g.laboratorio = bande(in.laboratorio);
        if (in.inSituTicked && in.inSituSelected)
            g.opera = bande(in.inOpera);
    }
    return g;
}

QString etichettaProgetto(const Form1& f, std::size_t i) {
    // Rows 124 to 131 of the message table, as a project file of either language keeps them.
    static constexpr std::array<std::array<const char*, 2>, 8> kProgramma{
        {{"Progetto", "Project"},
         {"Cliente", "Client"},
         {"Progetto n.", "Project no."},
         {"Tecnico", "Engineer"},
         {"Dati di progetto", "Project data"},
         {"Note", "Notes"},
         {"Allegato n./sigla", "Annex no./code"},
         {"Descrizione dell'elemento", "Element description"}}};
    const QString& salvata = f.st.InfoProgetto[0][i];
    QString corrente = f.st.Messaggi(riga::kProgetto + static_cast<int>(i));
    if (i >= kProgramma.size())
        return salvata;
    for (const char* t : kProgramma[i])
        if (salvata.trimmed() == QString::fromUtf8(t) || salvata.trimmed() == corrente)
            return corrente;
    return salvata;
}

bool risultatoDaRiportare(Form1& f) {
    if (f.documentoElemento.risultati().RisultatoCorrente)
        return true;
    ui::msgBox(f.st.Messaggi(riga::kNessunRisultato), ui::MsgButtons::OkOnly, ui::MsgIcon::Exclamation,
               ui::kProductTitle, &f);
    return false;
}

Form12* form12(const Form1& f) {
    return f.findChild<Form12*>(QStringLiteral("Form12"), Qt::FindDirectChildrenOnly);
}

stampa::DatiPagina datiPagina(const Form1& f) {
    stampa::DatiPagina d;
    const Form1State& st = f.st;
    d.Messaggi = st.Messaggi;
    d.TipoCalcoloElemento = f.documentoElemento.tipo().calcolo;
    d.SottotipoCalcolo = f.documentoElemento.tipo().sottotipo;
    d.TipoStruttura = f.documentoElemento.tipo().struttura;
    d.InfoProgetto = st.InfoProgetto;
    for (std::size_t i = 0; i < d.InfoProgetto[0].size(); ++i)
        d.InfoProgetto[0][i] = etichettaProgetto(f, i);
    const StatoRisultati& r = f.documentoElemento.risultati();
    d.IndiceRw = r.IndiceRw;
    d.AdattamentoC = r.AdattamentoC;
    d.AdattamentoCtr = r.AdattamentoCtr;
    d.IndiceLnw = r.IndiceLnw;
    d.AdattamentoCi = r.AdattamentoCi;
    d.FrequenzeBande = st.FrequenzeBande;
    d.SpettroRisultato = r.SpettroRisultato.values;
    d.CurvaRiferimento = r.CurvaRiferimento;
    d.TraslazioneRiferimento = r.TraslazioneRiferimento;
    d.Check2 = f.documentoElemento.composta().numeriUnici;

    // The page's own scale: every curve inside, even steps, whatever the window shows.
    d.graficoTwips = twipsDi(f.pannelloRisultati().dimensioneGrafico());
    const stampa::DatiGraficoStampa curve = datiGraficoStampa(f);
    const stampa::ScalaStampa scala = stampa::scalaStampa(curve);
    d.grafico = {QStringLiteral("Picture1"),
                 stampa::immagineCurve(curve, scala, d.graficoTwips / 1440.0, kDpiImmagini)};
    for (std::size_t i = 0; i < d.Label16.size(); ++i)
        d.Label16[i] = QString::number(scala.etichette[i]);
    // The legend names the curves that are drawn: a curve without a value in any band is not.
    auto valori = [](const stampa::Bande21& b) {
        return std::any_of(b.begin(), b.end(), [](double v) { return v != 0 && std::isfinite(v); });
    };
    const bool risultato = valori(curve.risultato);
    d.curve.risultato = risultato;
    d.curve.riferimento = curve.conRiferimento && risultato;
    d.curve.base = curve.base && valori(*curve.base);
    d.curve.laboratorio = curve.laboratorio && valori(*curve.laboratorio);
    d.curve.opera = curve.opera && valori(*curve.opera);
    {
        // The picture and its numbered callouts; the page draws the one thickness
        // line and caption itself, along the picture at the element's scale.
        const PannelloDisegno& pannello = f.pannelloDisegno();
        disegno::Quadro q = pannello.quadro();
        q.didascalia.clear();
        const disegno::ImmagineParti parti =
            disegno::immagineParti(q, {disegno::Parte::Figura, disegno::Parte::Striscia}, kDpiImmagini);
        const QSizeF box = twipsDi(pannello.dimensioni());
        if (!parti.immagine.isNull() && box.width() > 0 && box.height() > 0) {
            const double k = std::min(box.width() / parti.twips.width(), box.height() / parti.twips.height());
            d.disegno = {QStringLiteral("Disegno"), parti.immagine};
            d.disegnoTwips = parti.twips * k;
            d.figura = parti.figura;
        } else {
            d.disegno = {QStringLiteral("Disegno"), pannello.immagine(kDpiImmagini)};
            d.disegnoTwips = box;
        }
    }
    d.Label10 = f.pannelloDisegno().didascalia();
    d.baseFuoriScala =
        kinds::rivestimento(tipoCalcolo(f.documentoElemento.tipo())) && !(st.SpessoreParteBase > 0);
    d.scheda = f.schedaRisultati();
    return d;
}

void AnteprimaStampa(Form1& f) {
    if (!risultatoDaRiportare(f))
        return;
    Form12* anteprima = form12(f);
    if (!anteprima) {
        anteprima = new Form12(&f);
        // A new window opens centred on the screen.
        if (const QScreen* schermo = f.screen())
            anteprima->move(schermo->availableGeometry().center() - anteprima->rect().center());
    }
    // The title in the language of the window's messages, also for a window opened before.
    anteprima->setWindowTitle(ui::kProductTitle + QStringLiteral(" - ") +
                              f.st.Messaggi(riga::kAnteprimaStampa));
    const double fattore = stampa::ScalaAnteprima(cartaStampante(), Form12::paginaPollici());
    QImage pagina = anteprima->nuovaPagina();
    std::expected<void, stampa::ErroreStampa> esito;
    {
        ui::HourglassGuard hourglass;
        const stampa::DatiPagina d = datiPagina(f);
        QPainter painter(&pagina);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        stampa::BersaglioPainter bersaglio(painter, QRectF(QPointF(0, 0), QSizeF(pagina.size())),
                                           anteprima->paginaDpi(), kPixelSchermo);
        esito = stampa::StampaPagina(bersaglio, fattore, d);
    }
    // The page shows what was drawn up to a value that could not be read.
    anteprima->mostraPagina(pagina);
    anteprima->show();
    anteprima->raise();
    anteprima->activateWindow();
    if (!esito)
        erroreStampa(f, esito.error());
}

void StampaReport(Form1& f, Form1Services& services) {
    if (!risultatoDaRiportare(f))
        return;
    QPrinter printer(QPrinter::HighResolution);
    if (!services.choosePrinter(printer, &f))
        return;
    std::expected<void, stampa::ErroreStampa> esito;
    {
        ui::HourglassGuard hourglass;
        const stampa::DatiPagina d = datiPagina(f);
        const QString file =
            printer.outputFormat() == QPrinter::PdfFormat ? printer.outputFileName() : QString();
        if (file.isEmpty()) {
            esito = disegnaSuStampante(printer, d, f);
        } else {
            // A file is written whole under a temporary name, so a failed print leaves the old one.
            std::expected<void, stampa::ErroreStampa> disegno;
            const auto salvato =
                files::saveFileWith(file, [&](const QString& temporaneo) -> std::expected<void, QString> {
                    printer.setOutputFileName(temporaneo);
                    disegno = disegnaSuStampante(printer, d, f);
                    if (!disegno)
                        return std::unexpected(disegno.error().dettaglio);
                    return {};
                });
            printer.setOutputFileName(file);
            if (!disegno)
                esito = disegno;
            else if (!salvato)
                esito = std::unexpected(stampa::ErroreStampa{salvato.error()});
        }
    }
    if (!esito)
        erroreStampa(f, esito.error());
}

} // namespace vorn::window
