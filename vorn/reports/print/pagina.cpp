// The element report page: frame, header, result chart, rating, band table
// and structure section. The layer list is in pagina_strati.cpp.

#include "vorn/reports/print/pagina.h"
#include "righe/vorn.h"
#include "vorn/reports/print/colori_curve.h"
#include "vorn/reports/print/grafico_stampa.h"
#include "vorn/reports/print/pagina_stato.h"

#include "platform/runtime/rounding.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace vorn::stampa {

namespace detail {

Stato::Stato(Bersaglio& bersaglio, double fattore, const DatiPagina& dati)
    : t(bersaglio), f(fattore), d(dati) {
    W = t.ScaleWidth();
    H = t.ScaleHeight();
    m = 0.5 * f;
}

void Stato::font(bool grassetto, double punti) {
    t.FontName(QStringLiteral("Arial"));
    t.FontBold(grassetto);
    t.FontSize(punti * f);
}

void Stato::fontSenzaGrassetto(double punti) {
    t.FontName(QStringLiteral("Arial"));
    t.FontSize(punti * f);
}

void Stato::spessoreLinea(int pixel) {
    t.DrawWidth(static_cast<int>(runtime::roundHalfEven(pixel * f)));
}

void Stato::stampa(double x, double yy, const QString& s) {
    t.CurrentX = x;
    t.CurrentY = yy;
    t.Print(s);
}

QString aCapo(const Stato& s, const QString& testo, double larghezza) {
    if (larghezza <= 0 || s.t.TextWidth(testo) <= larghezza)
        return testo;
    QStringList righe;
    QString riga;
    for (const QString& parola : testo.split(QLatin1Char(' '))) {
        const QString prova = riga.isEmpty() ? parola : riga + QLatin1Char(' ') + parola;
        if (!riga.isEmpty() && s.t.TextWidth(prova) > larghezza) {
            righe << riga;
            riga = parola;
        } else {
            riga = prova;
        }
    }
    righe << riga;
    return righe.join(QLatin1Char('\n'));
}
namespace {

using kinds::pareteAerea;
using kinds::rivestimento;
// A rating whole as the standard gives it ("51"), a fractional one to one decimal.
QString indice(const Stato& s, double v) {
    return s.formato().indice(v);
}

// The caption over the rating: airborne or impact.
void titoloIndice(Stato& s) {
    const auto t = s.tipo();
    if (pareteAerea(t) || t == kinds::TipoCalcolo::Facciata || rivestimento(t))
        s.testo = s.M(riga::kIndiceValutazione);
    else if (t == kinds::TipoCalcolo::Calpestio)
        s.testo = s.M(riga::kIndiceValutazioneCalpestio);
}

// The rating in its grey box, centred on `xc` from `yr` down; the chart's bottom moves under it.
void riquadroIndice(Stato& s, double xc, double yr) {
    s.font(false, 14);
    const auto t = s.tipo();
    // Generic linings give no terms. (A composite wall of single numbers combines
    // those of its parts: they are printed as the window shows them.)
    const auto st = kinds::sottotipo(s.d.SottotipoCalcolo);
    const bool senzaTermini =
        st == kinds::Sottotipo::ControplaccaggioGenerico || st == kinds::Sottotipo::ControsoffittoGenerico;
    if (pareteAerea(t) || t == kinds::TipoCalcolo::Facciata || rivestimento(t))
        s.testo = QStringLiteral("Rw (C; Ctr) = ") + indice(s, s.d.IndiceRw) +
                  (senzaTermini ? QStringLiteral(" (-; -) dB")
                                : QStringLiteral(" (") + indice(s, s.d.AdattamentoC) + QStringLiteral("; ") +
                                      indice(s, s.d.AdattamentoCtr) + QStringLiteral(") dB"));
    else if (t == kinds::TipoCalcolo::Calpestio)
        s.testo = QStringLiteral("Ln,w (Ci) = ") + indice(s, s.d.IndiceLnw) + QStringLiteral(" (") +
                  indice(s, s.d.AdattamentoCi) + QStringLiteral(") dB");
    const double TH = s.t.TextHeight(s.testo), TW = s.t.TextWidth(s.testo);
    s.t.Box(xc - TW / 2 - s.m / 5, yr - s.m / 5, xc + TW / 2 + s.m / 5, yr + TH + s.m / 5,
            QColor(200, 200, 200), true);
    s.stampa(xc - TW / 2, yr, s.testo);
    s.fondoGrafico = yr + TH + s.m / 5;
}

} // namespace

void Bordo(Stato& s) {
    s.spessoreLinea(2);
    s.t.Box(0.3 * s.f, 0.3 * s.f, s.W - 0.3 * s.f, s.H - 0.3 * s.f, std::nullopt, false);
}

void Titolo(Stato& s) {
    s.font(true, 16);
    const auto t = s.tipo();
    // Linings and ceilings print the airborne title with their own kind as subtitle.
    if (pareteAerea(t) || t == kinds::TipoCalcolo::Calpestio || rivestimento(t))
        s.testo = s.M(t == kinds::TipoCalcolo::Calpestio ? riga::kLivelloRumoreCalpestio
                                                         : riga::kPotereFonoisolante4);
    else if (t == kinds::TipoCalcolo::Facciata)
        s.testo = s.M(riga::kPareteComposta3);
    s.stampa(s.W / 2 - s.t.TextWidth(s.testo) / 2, 0.55 * s.f - s.t.TextHeight(s.testo) / 2, s.testo);
    // Walls, floors and composite walls have no subtitle: the chart's legend names the curves.
    if (pareteAerea(t) || t == kinds::TipoCalcolo::Calpestio || t == kinds::TipoCalcolo::Facciata)
        s.testo = QStringLiteral(" ");
    else if (t == kinds::TipoCalcolo::Controplaccaggio)
        s.testo = s.M(riga::kControparete4);
    else if (t == kinds::TipoCalcolo::Controsoffitto)
        s.testo = s.M(riga::kControsoffitto4);
    s.stampa(s.W / 2 + 0.5 * s.f - s.t.TextWidth(s.testo) / 2, 0.55 * s.f + s.t.TextHeight(s.testo) / 2,
             s.testo);
}

void InformazioniProgetto(Stato& s) {
    auto intestazione = [&s](int messaggio) {
        s.font(true, 12);
        const QString testo = s.M(messaggio);
        s.stampa(s.m, s.y + s.m / 10, testo);
        s.y = static_cast<float>(s.y + s.t.TextHeight(testo) + s.m / 10);
        s.spessoreLinea(4);
        s.t.Line(s.m, s.y, s.W - s.m, s.y);
        s.x0 = static_cast<float>(s.m);
        s.y = static_cast<float>(s.y + s.t.TextHeight(testo) + s.m / 10);
        s.font(false, 8);
    };
    s.y = static_cast<float>(0.9 * s.f);
    intestazione(riga::kRelazioneCalcolo);
    for (std::size_t i = 0; i <= 5; ++i) {
        const QString riga = s.d.InfoProgetto[0][i] + QStringLiteral(": ") + s.d.InfoProgetto[1][i];
        s.stampa(s.x0, s.y, riga);
        s.y = static_cast<float>(s.y + s.t.TextHeight(riga) + s.m / 10);
    }
    intestazione(riga::kCaratteristicheDellElemento);
}

void Grafico(Stato& s) {
    const double y = s.y;
    s.Wg = s.d.graficoTwips.width() / 1440.0 * s.f;
    s.Hg = s.d.graficoTwips.height() / 1440.0 * s.f;
    s.xg = s.W - s.m - s.Wg;
    const double xg = s.xg, Wg = s.Wg, Hg = s.Hg, f = s.f;
    s.t.PaintPicture(s.d.grafico, xg, y, Wg, Hg);
    s.spessoreLinea(8);
    s.t.Box(xg, y, s.W - s.m, y + Hg, std::nullopt, false);

    s.font(false, 10);
    titoloIndice(s);
    s.stampa(xg + Wg / 2 - s.t.TextWidth(s.testo) / 2, y - s.m / 15 - s.t.TextHeight(s.testo), s.testo);
    s.x0 = static_cast<float>(xg);
    const QString dB = QStringLiteral("dB");
    s.stampa(xg - Wg / 8 - s.t.TextWidth(dB) - s.m / 15, y + Hg / 2 - s.t.TextHeight(dB) / 2, dB);

    s.spessoreLinea(4);
    for (int i = 1; i <= 8; ++i)
        s.t.Line(xg - 0.08 * f, y + i * Hg / 9, xg, y + i * Hg / 9);
    // A long tick under every labelled band (63, 125 .. 4000 Hz), a short one under the others.
    double lunghezza = 0;
    for (int i = 0; i <= 20; ++i) {
        lunghezza = (i + 2) % 3 == 0 ? 0.16 * f : 0.08 * f;
        const double x = xg + frazioneBanda(i) * Wg + 0.005 * f;
        s.t.Line(x, y + Hg, x, y + Hg + lunghezza);
    }
    lunghezza = 0.16 * f;
    s.tacca = lunghezza;

    s.font(false, 10);
    const double yEtichette = y + Hg + s.tacca + 0.01 * f;
    static constexpr std::pair<int, const char*> etichette[] = {
        {1, "63"}, {4, "125"}, {7, "250"}, {10, "500"}, {13, "1000"}, {16, "2000"}, {19, "4000"}};
    for (const auto& [i, testo] : etichette) {
        const QString e = QString::fromLatin1(testo);
        s.stampa(xg + frazioneBanda(i) * Wg - s.t.TextWidth(e) / 2, yEtichette, e);
    }
    const QString frequenza = s.M(riga::kFrequenzaHz);
    const QString sessantatre = QStringLiteral("63");
    s.stampa(xg + Wg / 2 - s.t.TextWidth(frequenza) / 2, yEtichette + s.t.TextHeight(sessantatre), frequenza);
    for (std::size_t k = 0; k <= 7; ++k)
        // The dB labels keep their place in either language.
        s.stampa(xg - 5.0 / 16.0 * s.t.TextWidth(QStringLiteral("Frequenza [Hz]")),
                 y + static_cast<double>(k + 1) * Hg / 9 - s.t.TextHeight(sessantatre) / 2,
                 s.d.Label16[7 - k]);
}

void RigaIndice(Stato& s) {
    // Two rows of the box's font under the frequency labels.
    s.font(false, 14);
    const double TH = s.t.TextHeight(QStringLiteral("Rw"));
    riquadroIndice(s, s.xg + s.Wg / 2, s.y + s.Hg + s.tacca + 0.01 * s.f + 2 * TH);
}

bool SoloNumeroUnico(const DatiPagina& d) {
    const auto t = kinds::tipoCalcolo(d.TipoCalcoloElemento);
    const auto st = kinds::sottotipo(d.SottotipoCalcolo);
    return (t == kinds::TipoCalcolo::Facciata && d.Check2) ||
           (t == kinds::TipoCalcolo::Controplaccaggio && st == kinds::Sottotipo::ControplaccaggioGenerico) ||
           (t == kinds::TipoCalcolo::Controsoffitto && st == kinds::Sottotipo::ControsoffittoGenerico);
}

void IndiceSenzaBande(Stato& s) {
    s.font(false, 10);
    titoloIndice(s);
    s.stampa(s.W / 2 - s.t.TextWidth(s.testo) / 2, s.y, s.testo);
    riquadroIndice(s, s.W / 2, s.y + s.t.TextHeight(s.testo) + s.m / 10 + s.m / 5);
    // The section keeps as far below the box as the box below the heading above it.
    s.y = static_cast<float>(s.fondoGrafico + s.m / 2);
}

void LegendaGrafico(Stato& s) {
    struct Voce {
        QColor colore;
        Qt::PenStyle stile;
        QString testo;
    };
    std::vector<Voce> voci;
    if (s.d.curve.risultato)
        voci.push_back({colori::kRisultato, Qt::SolidLine, s.M(riga::kRisultatiCalcolati)});
    if (s.d.curve.riferimento)
        voci.push_back({colori::kRiferimento, Qt::DashLine, s.M(riga::kLegendaRiferimento)});
    if (s.d.curve.base)
        voci.push_back(
            {colori::kBase, Qt::SolidLine, s.M(s.tipo() == kinds::TipoCalcolo::Controsoffitto ? 229 : 228)});
    if (s.d.curve.laboratorio)
        voci.push_back({colori::kLaboratorio, Qt::SolidLine, s.M(riga::kDatiLaboratorio2)});
    if (s.d.curve.opera)
        voci.push_back({colori::kInOpera, Qt::SolidLine, s.M(riga::kDatiOpera3)});
    if (voci.empty())
        return;
    s.font(false, 8);
    const double campione = 0.3 * s.f, spazio = 0.06 * s.f, tra = 0.2 * s.f;
    const double sinistra = s.xg, destra = s.xg + s.Wg;
    double x = sinistra;
    double y = s.fondoGrafico + s.m / 5;
    const double h = s.t.TextHeight(QStringLiteral("Hz"));
    for (const Voce& v : voci) {
        const double larghezza = campione + spazio + s.t.TextWidth(v.testo);
        if (x > sinistra && x + larghezza > destra) {
            x = sinistra;
            y += h * 1.2;
        }
        s.spessoreLinea(v.stile == Qt::DashLine ? 4 : 6);
        if (v.stile == Qt::DashLine) {
            // Dashes as the chart draws them.
            for (double a = x; a < x + campione; a += 0.08 * s.f)
                s.t.Line(a, y + h / 2, std::min(a + 0.05 * s.f, x + campione), y + h / 2, v.colore);
        } else {
            s.t.Line(x, y + h / 2, x + campione, y + h / 2, v.colore);
        }
        s.stampa(x + campione + spazio, y, v.testo);
        x += larghezza + tra;
    }
    s.fondoGrafico = y + h * 1.2;
}

void TabellaBande(Stato& s) {
    const double m = s.m, y = s.y;
    const auto t = s.tipo();
    s.fontSenzaGrassetto(10);
    const double r = s.t.TextHeight(QStringLiteral("63"));
    const double u = s.t.TextWidth(s.M(riga::kFrequenzaHz)) / 2;
    for (int k = 0; k <= 22; ++k)
        s.t.Line(m, y + k * r, m + 5.5 * u, y + k * r);
    for (double x : {m, m + 2 * u, m + 4 * u, m + 5.5 * u})
        s.t.Line(x, y, x, y + 22 * r);

    s.fontSenzaGrassetto(8);
    const QString frequenza = s.M(riga::kFrequenzaHz);
    s.stampa(m + u - s.t.TextWidth(frequenza) / 2, y + r / 2 - s.t.TextHeight(frequenza) / 2, frequenza);
    const QString colonna2 =
        t == kinds::TipoCalcolo::Calpestio ? QStringLiteral("Lni [dB]") : QStringLiteral("Ri [dB]");
    s.stampa(m + 3 * u - s.t.TextWidth(colonna2) / 2, y + r / 2 - s.t.TextHeight(colonna2) / 2, colonna2);
    s.stampa(m + 4.75 * u - s.t.TextWidth(QStringLiteral("rif [dB]")) / 2,
             y + r / 2 - s.t.TextHeight(s.M(riga::kRifDB)) / 2, s.M(riga::kRifDB));

    // (A calculation of single numbers has no table: see SoloNumeroUnico.) Without a
    // kind of element nothing was calculated.
    const bool valori = pareteAerea(t) || t == kinds::TipoCalcolo::Calpestio ||
                        t == kinds::TipoCalcolo::Facciata || rivestimento(t);
    // Linings and ceilings are calculated from 100 to 3150 Hz: the other bands say so.
    const bool soloCentrali = rivestimento(t);
    for (int i = 0; i <= 20; ++i) {
        const auto b = static_cast<std::size_t>(i);
        const double yc = y + (i + 1.5) * r;
        auto centrato = [&](double x, const QString& misura, const QString& testo) {
            s.stampa(x - s.t.TextWidth(misura) / 2, yc - s.t.TextHeight(misura) / 2, testo);
        };
        const QString banda = s.semplice(s.d.FrequenzeBande[b]);
        // Printed as a number: the blank of a positive sign stands before it.
        centrato(m + u, banda, QLatin1Char(' ') + banda);
        if (valori) {
            const QString v =
                soloCentrali && (i < 3 || i > 18) ? QStringLiteral("-") : s.uno(s.d.SpettroRisultato[b]);
            centrato(m + 3 * u, v, v);
        }
        // Without values in bands no rating ran: the reference would be another element's, or zeros.
        if (valori && i >= 3 && i <= 18) {
            const QString v = s.uno(s.d.CurvaRiferimento[b - 3] + s.d.TraslazioneRiferimento);
            centrato(m + 4.75 * u, v, v);
        }
    }
    s.y = static_cast<float>(y + 23 * r + m / 10);
}

std::expected<bool, ErroreStampa> Struttura(Stato& s) {
    const double m = s.m, f = s.f;
    const auto t = s.tipo();
    const auto kind = kinds::struttura(s.d.TipoStruttura);
    s.font(true, 12);
    const QString titolo = s.M(riga::kStratigrafia2);
    s.stampa(m, s.y, titolo);
    s.y = static_cast<float>(s.y + s.t.TextHeight(titolo) + m / 10);
    s.spessoreLinea(4);
    s.t.Line(m, s.y, s.W - m, s.y);
    s.x0 = static_cast<float>(m);
    s.y = static_cast<float>(s.y + s.t.TextHeight(titolo) + m / 10);
    s.font(false, 8);
    const double Wd = s.d.disegnoTwips.width() / 1440.0 * f;
    const double Hd = s.d.disegnoTwips.height() / 1440.0 * f;
    const bool verticale = kind == kinds::Struttura::VerticaleSingola ||
                           kind == kinds::Struttura::VerticaleDoppia ||
                           kind == kinds::Struttura::Controplaccaggio;
    const bool orizzontale = kind == kinds::Struttura::OrizzontaleSingola ||
                             kind == kinds::Struttura::OrizzontaleDoppia ||
                             kind == kinds::Struttura::Controsoffitto;
    const QString& didascalia = s.d.Label10;
    // Floors and ceilings have their callouts at the right of the picture: the
    // thickness line and its caption go at its left, clear of every number.
    const double margine = orizzontale ? s.t.TextWidth(didascalia) + 0.15 * f : 0;
    if (pareteAerea(t) || t == kinds::TipoCalcolo::Calpestio || rivestimento(t))
        s.t.PaintPicture(s.d.disegno, s.x0 + margine, s.y, Wd, Hd);
    // The thickness line spans the element's picture, not the callouts beside it.
    const QRectF& fig = s.d.figura;
    if (verticale) {
        const double x0 = s.x0;
        s.y = static_cast<float>(s.y + Hd + m / 10);
        const double y = s.y;
        const double a = x0 + fig.left() * Wd, b = x0 + fig.right() * Wd;
        s.t.Line(a, y, a, y + 0.08 * f);
        s.t.Line(b, y, b, y + 0.08 * f);
        s.t.Line(a, y + 0.03 * f, b, y + 0.03 * f);
        s.y = static_cast<float>(s.y + m / 10);
        s.stampa((a + b) / 2 - s.t.TextWidth(didascalia) / 2, s.y, didascalia);
        s.x0 = static_cast<float>(x0 + Wd + m / 10);
        s.y = static_cast<float>(s.y - Hd - m / 5);
    } else if (orizzontale) {
        const double x0 = s.x0, y = s.y;
        const double a = y + fig.top() * Hd, b = y + fig.bottom() * Hd;
        const double linea = x0 + margine - 0.06 * f;
        s.t.Line(linea - 0.04 * f, a, linea + 0.04 * f, a);
        s.t.Line(linea - 0.04 * f, b, linea + 0.04 * f, b);
        s.t.Line(linea, a, linea, b);
        s.stampa(x0, y + (fig.top() + fig.bottom()) / 2 * Hd - s.t.TextHeight(didascalia) / 2, didascalia);
        // The list keeps clear of the numbers at the picture's right edge.
        s.x0 = static_cast<float>(x0 + margine + Wd + 0.25 * f);
        s.y = static_cast<float>(y);
    }
    if (verticale || orizzontale) {
        s.testo = QStringLiteral("m'= ") + s.uno(s.d.scheda.massaTotale) + QStringLiteral(" kg/m²");
        const double yMassa = s.y + Hd + (verticale ? m : m / 2);
        s.stampa(m + margine + Wd / 2 - s.t.TextWidth(s.testo) / 2, yMassa, s.testo);
        if (s.d.baseFuoriScala) {
            // The drawing says so with its break mark; the page says so in words.
            const QString nota = aCapo(s, s.M(riga::kBaseFuoriScala), margine + Wd);
            s.stampa(m, yMassa + s.t.TextHeight(s.testo) + m / 10, nota);
        }
        return false;
    }
    if (kind != kinds::Struttura::PareteComposta)
        return false;

    // Components table of the composite wall.
    const auto& parti = s.d.scheda.parti;
    const double areaElemento = s.d.scheda.area;
    const double destra = s.W - 2 * m;
    auto centro = [&](double twips, const QString& misura, const QString& testo, double y) {
        s.stampa(m + s.twips(twips) - s.t.TextWidth(misura) / 2, y, testo);
    };
    centro(500, QStringLiteral("Elemento"), s.M(riga::kElemento2), s.y);
    centro(1500, QStringLiteral("Rw (dB)"), QStringLiteral("Rw (dB)"), s.y);
    centro(2500, QStringLiteral("Area (m²)"), s.M(riga::kAreaM2), s.y);
    centro(3500, QStringLiteral("% Area"), s.M(riga::kArea2), s.y);
    centro(4500, QStringLiteral("Note"), s.M(riga::kNote), s.y);
    const double yt = s.y - m / 20;
    s.y = static_cast<float>(s.y + s.t.TextHeight(s.M(riga::kElemento2)) + m / 10);
    // A value the table cannot show (an Rw that is no number, no total area) is shown as "-".
    auto quota = [&](double area) {
        return areaElemento > 0 ? s.uno(area / areaElemento * 100) : QStringLiteral("-");
    };
    for (std::size_t k = 0; k < parti.size(); ++k) {
        const scheda::Parte& p = parti[k];
        const double area = p.area.value_or(0);
        // The opaque part by name, the components by number as the Word report numbers them.
        const QString nome = k == 0 ? s.M(riga::kParteOpaca) : QString::number(k);
        // A component without area is a small element: its figure is a Dn,e,w, not an Rw.
        const bool piccolo = k > 0 && !(area > 0);
        QString valore = p.indice ? s.uno(*p.indice) : QStringLiteral("-");
        if (piccolo) {
            // (A whole level difference without its decimal, so that the column holds it.)
            if (p.indice)
                valore = indice(s, *p.indice);
            valore = QStringLiteral("Dn,e,w ") + valore;
        }
        // Areas to the hundredth, as the Word report and the workbook give them.
        const QString testoArea = piccolo ? QStringLiteral("-") : s.formato().numero(area, 2);
        const QString testoQuota = piccolo ? QStringLiteral("-") : quota(area);
        // The note keeps inside its column, on more lines when it must.
        const QString nota = aCapo(s, p.nome, destra - m - s.twips(4150) - m / 10);
        s.t.Line(m, s.y - m / 20, destra, s.y - m / 20);
        centro(500, nome, nome, s.y);
        centro(1500, valore, valore, s.y);
        centro(2500, testoArea, testoArea, s.y);
        centro(3500, testoQuota, testoQuota, s.y);
        s.stampa(m + s.twips(4150), s.y, nota);
        s.y = static_cast<float>(s.y + s.t.TextHeight(nota) + m / 10);
    }
    s.y = static_cast<float>(s.y - m / 20);
    for (double x : {m, m + s.twips(1000), m + s.twips(2000), m + s.twips(3000), m + s.twips(4000), destra})
        s.t.Line(x, yt, x, s.y);
    s.t.Line(m, yt, destra, yt);
    s.t.Line(m, s.y, destra, s.y);
    s.y = static_cast<float>(s.y + m / 10);
    return true;
}

} // namespace detail

double ScalaAnteprima(QSizeF pagina, QSizeF box) {
    const double rH = box.height() / pagina.height();
    const double rW = box.width() / pagina.width();
    return rH < rW ? rH : rW;
}

std::expected<void, ErroreStampa> StampaPagina(Bersaglio& t, double f, const DatiPagina& d) {
    using namespace detail;
    Stato s(t, f, d);
    Bordo(s);
    Titolo(s);
    InformazioniProgetto(s);
    if (SoloNumeroUnico(d)) {
        // No bands were calculated: the rating alone, with no empty chart or table beside it.
        IndiceSenzaBande(s);
    } else {
        Grafico(s);
        RigaIndice(s);
        LegendaGrafico(s);
        TabellaBande(s);
    }
    // The section below starts under the band table and the chart's legend alike.
    s.y = static_cast<float>(std::max(static_cast<double>(s.y), s.fondoGrafico + s.m / 10));
    const auto fine = Struttura(s);
    if (!fine)
        return std::unexpected(fine.error());
    if (*fine)
        return {};
    return ElencoStrati(s);
}

} // namespace vorn::stampa
