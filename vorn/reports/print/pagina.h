#pragma once
// The one-page calculation report of an element: what it reads of the element
// window, gathered as plain values, and the routine that draws it on a target.

#include "platform/dao/messages.h"
#include "vorn/reports/print/bersaglio.h"
#include "vorn/scheda/scheda.h"

#include <QRectF>
#include <QSizeF>
#include <QString>

#include <array>
#include <expected>

namespace vorn::stampa {

struct DatiPagina {
    dao::MessageTable Messaggi;
    QString TipoCalcoloElemento;
    QString SottotipoCalcolo;
    QString TipoStruttura;
    std::array<std::array<QString, 8>, 2> InfoProgetto{}; // [0] labels, [1] values

    // Results.
    double IndiceRw = 0, AdattamentoC = 0, AdattamentoCtr = 0;
    double IndiceLnw = 0, AdattamentoCi = 0;
    std::array<double, 21> FrequenzeBande{};
    std::array<double, 21> SpettroRisultato{};
    std::array<int, 16> CurvaRiferimento{};
    double TraslazioneRiferimento = 0;
    bool Check2 = false; // composite wall given by single numbers

    // The chart and the cross-section as the window shows them: pictures and on-screen size, twips.
    Immagine grafico;
    QSizeF graficoTwips;
    std::array<QString, 8> Label16; // the chart's dB captions, lowest first
    // The curves the chart draws, named in its legend.
    struct {
        bool risultato = false, riferimento = false, base = false, laboratorio = false, opera = false;
    } curve;
    Immagine disegno;
    QSizeF disegnoTwips;
    QRectF figura{0, 0, 1,
                  1}; // the element's picture inside the drawing, fractions: the thickness line spans it
    QString Label10;  // total thickness caption
    // A lining's or ceiling's base of unknown thickness: drawn with a stand-in, not to scale.
    bool baseFuoriScala = false;

    // What the run used, as numbers: the layer list, the surface mass and the
    // composite wall's parts come from it alone.
    scheda::Scheda scheda;
};

// Why a page could not be drawn to its end: a text for the message box after message 291.
struct ErroreStampa {
    QString dettaglio;
};

// Own message rows of the report.

// The factor that fits a page of `pagina` inches into a box of `box` inches: the smaller ratio.
[[nodiscard]] double ScalaAnteprima(QSizeF pagina, QSizeF box);

// Draws the whole page on `t` at scale `f` (1 on the printer). A value that
// cannot be read stops the page where it stands; the error says which.
[[nodiscard]] std::expected<void, ErroreStampa> StampaPagina(Bersaglio& t, double f, const DatiPagina& d);

} // namespace vorn::stampa
