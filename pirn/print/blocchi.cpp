// The layout blocks of the building reports, in the units of the page:
// inches of the surface, zoom z, margin unit m, running top position Y.

#include "pirn/print/blocchi.h"
#include "righe/pirn.h"

#include "pirn/engine/elemento_d.h"
#include "platform/runtime/rounding.h"
#include "platform/ui/numbers.h"
#include "tools/pictures/tabella.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <tuple>

namespace pirn::print {

namespace {
const QColor kGrigio(200, 200, 200);
// Resolution in pixels per inch at which the logo is redrawn. The mark is 2m = 0.6 inch wide, so
// it gets about 0.6 · 330 = 198 pixels a side.
constexpr double kPpiLogo = 330;
} // namespace

// The page keeps references to the surface, the report data and the calculation state, so all
// three must outlive it, and dati.st must not be null. The result sheet is worked out once, here:
// a later change of the state would reach the blocks that read st but not those that read scheda.
// Without modAppro the sheet is the single-index one, whatever modSemp says.
Pagina::Pagina(SuperficieStampa& superficie, double zoom, const DatiRelazione& dati, bool suStampante)
    : s(superficie), d(dati), st(*dati.st), z(zoom), m(0.3 * zoom), SW(superficie.larghezza()),
      SH(superficie.altezza()), stampante(suStampante),
      scheda(engine::SchedaDi(*dati.st,
                              dati.modAppro ? engine::Metodo::Frequenza : engine::Metodo::IndiceUnico)) {}

// Starts an empty page: border and header are left to the caller, who must draw them before going
// on, because Y restarts at the very edge of the sheet.
void Pagina::nuovaPagina() {
    // The throw comes before the count and Y change, so after a failure pagine still counts the
    // pages that were really started.
    if (!s.nuovaPagina())
        throw Interruzione{QStringLiteral("La stampante non ha potuto iniziare una nuova pagina.")};
    ++pagine;
    Y = 0;
}

QString Pagina::f2(double v) const {
    return ui::formatValue(v, 2, d.lingua);
}
QString Pagina::f1(double v) const {
    return ui::formatValue(v, 1, d.lingua);
}
QString Pagina::f0(double v) const {
    return ui::formatValue(v, 0, d.lingua);
}
QString Pagina::n(const engine::Numero& v) const {
    return QString::fromStdString(engine::TestoNumero(v, d.lingua));
}

// The lower edge lies at SH - 0.3z, which is SH - m; Pagina::fondo() stops m/10 above it, so
// moving this border means changing fondo() as well.
void PageBorder(Pagina& p) {
    p.s.blocco("PageBorder");
    const double z = p.z;
    p.s.spessore(2 * z);
    p.s.rettangolo(0.25 * z, 0.3 * z, p.SW - 0.25 * z, p.SH - 0.3 * z);
}

// Draws the logo in a square from 0.4z to 1.0z both ways; TitleBand starts at its right edge and
// MakerLine at its lower edge. Y is not touched. The file must load even when the picture is then
// redrawn from the table.
void LogoMark(Pagina& p) {
    p.s.blocco("LogoMark");
    const QImage logo(p.d.percorsoLogo);
    if (logo.isNull()) {
        // The preview leaves the logo's place empty; on paper it is an error.
        if (p.stampante)
            throw Interruzione{QStringLiteral("Immagine del logo non trovata: ") + p.d.percorsoLogo};
        return;
    }
    const double lato = 2 * p.m;
    // The shipped logo's icon holds 64 pixels, 107 ppi on paper: it is drawn
    // again at print resolution. A logo of the user's own is printed as it is.
    for (const immagini::Entry& voce : immagini::pictureTable())
        if (voce.disegno == immagini::Disegno::Logo &&
            QDir::fromNativeSeparators(p.d.percorsoLogo).endsWith(voce.percorso)) {
            // The table entry is copied because the table is const and shared; the copy alone gets
            // the larger size.
            immagini::Entry grande = voce;
            // Dividing by the zoom gives the side in inches, so the pixel count is the same at
            // every zoom of the preview and on paper.
            const int pixel = static_cast<int>(std::ceil(lato / p.z * kPpiLogo));
            grande.dimensione = QSize(pixel, pixel);
            p.s.immagine(immagini::drawPicture(grande), 0.4 * p.z, 0.4 * p.z, lato, lato);
            return;
        }
    p.s.immagine(logo, 0.4 * p.z, 0.4 * p.z, lato, lato);
}

// Stores the title's width and height in TWt and THt. HeaderLines reads the first and ShortHeader
// the second, so this block must be drawn before their positions are worked out; otherwise they
// would use 0.
void TitleBand(Pagina& p) {
    p.s.blocco("TitleBand");
    const double z = p.z;
    const QString titolo = QStringLiteral("ZUMAROpro");
    p.font(true, 28);
    p.TWt = p.TW(titolo);
    p.THt = p.TH(titolo);
    // The band is filled before the title is written, or it would cover it. It ends at 1.3z + TWt
    // while the text, starting at 4m = 1.2z, ends 0.1z earlier.
    p.s.rettangoloPieno(z, 0.4 * z, z + p.m + p.TWt, z, kGrigio);
    p.s.testo(4 * p.m, 0.7 * z - p.THt / 2, titolo);
}

void MakerLine(Pagina& p) {
    p.s.blocco("MakerLine");
    p.font(true, 10);
    p.s.testo(0.4 * p.z, p.z, QStringLiteral("by calvenor srl"));
}

// A and B are centred on the midpoint between z + TWt and the right edge of the page. C and D are
// not centred: they start at XA, the left edge of A, in the smaller font. Y ends below two lines
// of D's height plus m/2, so C is taken to be as tall as D.
void HeaderLines(Pagina& p, const QString& A, const QString& B, const QString& C, const QString& D) {
    p.s.blocco("HeaderLines");
    const double z = p.z;
    p.font(true, 16);
    const double xc = p.SW / 2 + 0.5 * z + p.TWt / 2;
    p.XA = xc - p.TW(A) / 2;
    p.s.testo(p.XA, 0.5 * z - p.TH(A) / 2, A);
    p.s.testo(xc - p.TW(B) / 2, 0.5 * z + p.TH(B) / 2, B);
    p.font(true, 8);
    p.s.testo(p.XA, 0.87 * z, C);
    p.s.testo(p.XA, 0.87 * z + p.TH(D), D);
    p.Y = 0.87 * z + 2 * p.TH(D) + p.m / 2;
}

// TitleBand has to run before the last line, which places Y half a margin unit below the title's
// lower edge: 0.7z + THt/2 + m/2.
void ShortHeader(Pagina& p) {
    PageBorder(p);
    LogoMark(p);
    TitleBand(p);
    p.s.blocco("ShortHeader");
    p.Y = (0.7 * p.z - p.THt / 2) + p.THt + p.m / 2;
}

// The line width set here stays in force for the blocks that follow without setting their own,
// such as GridTable.
void HeadingRule(Pagina& p, double gap) {
    p.s.spessore(8 * p.z * p.z);
    p.s.linea(p.m, p.Y, p.SW - 2 * p.m, p.Y);
    p.Y += gap;
}

void SectionHeading(Pagina& p, const QString& testo, double x, double sopra, double dopoTesto, double sotto) {
    p.s.blocco("SectionHeading");
    p.font(true, 12);
    p.s.testo(x, p.Y + sopra, testo);
    p.Y += sopra + p.TH(testo) + dopoTesto;
    HeadingRule(p, sotto);
}

void InfoBlock(Pagina& p) {
    p.s.blocco("InfoBlock");
    p.font(false, 8);
    for (int i = 0; i < 6; ++i) {
        // Notes may hold line breaks: the block keeps one line per pair.
        QString valore = QString::fromStdString(p.st.InfoRelazione[1][i]);
        // The pair \r\n is replaced first so that it gives one space; replacing \n first would
        // leave the \r in the text.
        valore.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
        const QString t = QString::fromStdString(p.st.InfoRelazione[0][i]) + QStringLiteral(": ") + valore;
        p.s.testo(p.m, p.Y, t);
        p.Y += p.TH(t) + p.m / 10;
    }
}

// Lays the plan view on the left and, with dueViste, the side view on the right, under captions
// centred over them. campioneAltezza is measured and not printed: its height is the room reserved
// for the caption line, whatever the captions hold.
void ViewsBlock(Pagina& p, bool dueViste, const QString& campioneAltezza) {
    p.s.blocco("ViewsBlock");
    const double z = p.z, m = p.m;
    const double Ytop = p.Y;
    p.font(false, 8);
    const double W = p.d.scalaLarghezza / 1440 * z;
    // The height scale arrives negative, for a y axis that points up, so the sign is turned to get
    // a positive height. Both extents are in twips: 4320 wide gives 4320 / 1440 = 3 inches, times
    // the zoom.
    const double H = -p.d.scalaAltezza / 1440 * z;
    const QString& c7 = p.d.didascaliaPianta;
    p.s.testo(2.1 * m + W / 2 - p.TW(c7) / 2, p.Y + m / 10, c7);
    if (dueViste) {
        const QString& c8 = p.d.didascaliaLaterale;
        p.s.testo(p.SW - 2.1 * m - W / 2 - p.TW(c8) / 2, p.Y + m / 10, c8);
    }
    p.Y += p.TH(campioneAltezza) + 0.2 * m;
    p.s.immagine(p.d.vistaPianta, 2 * m, p.Y, W, H);
    if (dueViste)
        p.s.immagine(p.d.vistaLaterale, p.SW - W - 2.1 * m, p.Y, W, H);
    p.Y += H + m / 10;
    p.s.spessore(4 * z * z);
    // The divider between the halves comes last because its lower end is the final Y. It is drawn
    // even when the right half has no view.
    p.s.linea(p.SW / 2, Ytop, p.SW / 2, p.Y);
}

Etichette EtichetteRelazione(const engine::StatoCalcolo& st, bool maiuscole) {
    Etichette e;
    for (int i = 0; i < engine::kElementi; ++i)
        e[i] = QString::fromStdString(st.Elementi[i].Etichetta);
    // The stored labels of elements 1 to 4 are replaced by F1..F4 or f1..f4; the others keep what
    // the state holds.
    for (int i = 1; i <= 4; ++i)
        e[i] = (maiuscole ? QStringLiteral("F") : QStringLiteral("f")) + QString::number(i);
    return e;
}

// An element takes two lines, base and then layer, with the layer indented by the label's width so
// that it starts under the base name. For senzaBase Y2 stays on the first line, so the layer
// follows the label directly.
void ElementList(Pagina& p, const Etichette& e, int primo, int ultimo, int senzaBase) {
    p.s.blocco("ElementList");
    p.font(false, 8);
    const double m = p.m;
    for (int i = primo; i <= ultimo; ++i) {
        const QString etichetta = e[i] + QStringLiteral(": ");
        const QString base = QString::fromStdString(p.st.Elementi[i].NomeBase);
        const QString strato = QString::fromStdString(p.st.Elementi[i].NomeStrato);
        QString testo1;
        double Y2 = p.Y;
        if (i == senzaBase) {
            testo1 = etichetta;
        } else {
            testo1 = etichetta + base + QStringLiteral("; ");
            Y2 = p.Y + p.TH(testo1) + m / 15;
        }
        p.s.testo(m, p.Y, testo1);
        // An empty layer name and the stored word "senza" both print nothing, but the second line
        // is still counted in Y, which keeps the spacing of the list even.
        const QString testo2 = strato.isEmpty() || strato == QLatin1String("senza")
                                   ? QString()
                                   : p.msg(riga::kStratoAddizionale2) + QStringLiteral(": ") + strato;
        p.s.testo(m + p.TW(etichetta), Y2, testo2);
        p.Y = Y2 + p.TH(etichetta) + m / 10;
    }
}

// Writes headings and rows from the top down, then closes the frame once the final Y is known.
// bordi must not be empty and every row needs at least its label, since back() and riga[0] are
// read unchecked. No line width is set here: the last one in force is used.
double GridTable(Pagina& p, const Griglia& g, bool avanzaFinale) {
    p.s.blocco("GridTable");
    const double m = p.m;
    p.font(false, 8);
    // The headings are joined so that a single measurement gives the height of the heading line.
    QString unite;
    for (const ColonnaGriglia& c : g.colonne) {
        p.s.testo(p.tw(c.centro) - p.TW(c.intestazione) / 2, p.Y, c.intestazione);
        unite += c.intestazione;
    }
    const double Ytop = p.Y - m / 20;
    p.Y += p.TH(unite) + m / 10;
    const double destra = p.tw(g.bordi.back());
    for (std::size_t r = 0; r < g.righe.size(); ++r) {
        const auto& riga = g.righe[r];
        p.s.linea(m, p.Y - m / 20, destra, p.Y - m / 20);
        p.s.testo(m + m / 10, p.Y, riga[0]);
        // righeIntestazione may be shorter than righe, or empty: rows beyond its end count as
        // ordinary ones. Heading rows are centred in their columns, the others start at the
        // column's valore.
        const bool intestazione = r < g.righeIntestazione.size() && g.righeIntestazione[r];
        for (std::size_t c = 1; c < riga.size() && c < g.colonne.size(); ++c) {
            if (riga[c].isEmpty())
                continue;
            const double x =
                intestazione ? p.tw(g.colonne[c].centro) - p.TW(riga[c]) / 2 : p.tw(g.colonne[c].valore);
            p.s.testo(x, p.Y, riga[c]);
        }
        // The row's height comes from its label alone, so the other cells must not be taller.
        p.Y += p.TH(riga[0] + QStringLiteral(": ")) + (g.passoStretto ? m / 20 : m / 10);
    }
    // The rows advance by m/10 after their text while the rules lie m/20 above the next one. Going
    // back m/20 puts the bottom line at the same distance from its text as the rules between rows.
    if (g.tornaIndietro)
        p.Y -= m / 20;
    for (double b : g.bordi)
        p.s.linea(p.tw(b), Ytop, p.tw(b), p.Y);
    p.s.linea(m, Ytop, destra, Ytop);
    p.s.linea(m, p.Y, destra, p.Y);
    const double fondo = p.Y;
    if (avanzaFinale)
        p.Y += m / 10;
    return fondo;
}

// Works in two passes: the texts are written first while the widest description is measured, then
// the lines are drawn, since the right edge Xr depends on that width.
void JunctionTextTable(Pagina& p, const QString& h1, const QString& h2) {
    p.s.blocco("JunctionTextTable");
    const double m = p.m, z = p.z;
    p.font(false, 8);
    const double xDescrizione = p.tw(400) + 0.4 * m;
    p.s.testo(p.tw(250) - p.TW(h1) / 2, p.Y, h1);
    p.s.testo(xDescrizione, p.Y, h2);
    const double Ytop = p.Y - m / 20;
    p.Y += p.TH(h1 + h2) + m / 10;
    double Wd = 0;
    std::array<QString, engine::kGiunti> descrizioni;
    for (int k = 0; k < engine::kGiunti; ++k) {
        descrizioni[k] = QString::fromStdString(p.st.TabellaGiunti[k].Descrizione);
        p.s.testo(m + m / 10, p.Y, QStringLiteral("f") + QString::number(k + 1));
        p.s.testo(xDescrizione, p.Y, descrizioni[k]);
        Wd = std::max(Wd, p.TW(descrizioni[k]));
        // The last row advances by m/20 only, so that the frame's bottom falls where the rule of
        // the last row is drawn by the second loop.
        p.Y += p.TH(descrizioni[k]) + (k < engine::kGiunti - 1 ? m / 10 : m / 20);
    }
    const double Xr = 2 * m + 500.0 / 1440 * z + Wd + m / 10;
    for (double x : {m, p.tw(500), Xr})
        p.s.linea(x, Ytop, x, p.Y);
    p.s.linea(m, Ytop, Xr, Ytop);
    // From here the row positions are worked out again, each rule m/20 above the next text. The
    // steps must stay equal to those of the first loop, and this sample as tall as the headings,
    // or the rules drift from the rows.
    double y = Ytop + p.TH(QStringLiteral("Elem") + QStringLiteral("Descrizione")) + m / 10;
    p.s.linea(m, y, Xr, y);
    for (int k = 0; k < engine::kGiunti; ++k) {
        y += p.TH(descrizioni[k]) + m / 10;
        p.s.linea(m, y, Xr, y);
    }
    p.Y += 0.2 * m;
}

// modAppro wins when both flags are set; with neither, nothing is printed and Y does not move.
void MethodHeading(Pagina& p, int msgFrequenza, int msgIndiceUnico) {
    if (p.d.modAppro)
        SectionHeading(p, p.msg(msgFrequenza), p.m, 0, 0, p.m / 5);
    else if (p.d.modSemp)
        SectionHeading(p, p.msg(msgIndiceUnico), p.m, 0, 0, p.m / 5);
}

Griglia TabellaElementi(Pagina& p, const Etichette& e, int ultimo, const QString& intestazioneElemento,
                        const QString& intestazioneStrato) {
    Griglia g;
    g.bordi = {0, 500, 1500, 2500, 3500, 4500};
    g.colonne = {{250, intestazioneElemento, 0},
                 {1000, QStringLiteral("m'"), 800},
                 {2000, QStringLiteral("Rw [dB]"), 1800},
                 {3000, intestazioneStrato, 2800},
                 {4000, QString::fromUtf8("ΔRw [dB]"), 3800}};
    for (int i = 0; i <= ultimo; ++i) {
        const auto& t = p.st.Elementi[i].Valori;
        if (i == engine::Eld) {
            // d is a layer alone: no base values, and no row when there is none.
            if (engine::ElementoDPresente(p.st))
                g.righe.push_back({e[i], QStringLiteral("-"), QStringLiteral("-"), p.f1(t.MassaStrato),
                                   p.f1(t.DeltaRwStrato)});
            continue;
        }
        // An element never chosen takes no part: it is said so, not printed as zeros.
        if (i != engine::ElD && !p.st.Elementi[i].BaseScelta && t.MassaBase == 0) {
            const QString nd = QStringLiteral("-");
            g.righe.push_back({e[i], nd, nd, nd, nd});
            continue;
        }
        g.righe.push_back(
            {e[i], p.f1(t.MassaBase), p.f1(t.RwBase), p.f1(t.MassaStrato), p.f1(t.DeltaRwStrato)});
    }
    return g;
}

void TabellaMasseGiunti(Pagina& p, const Etichette& e, const QString& intestazioneElemento) {
    Griglia g;
    g.bordi = {0, 500, 1500, 2500, 4000};
    g.colonne = {{250, intestazioneElemento, 0},
                 {1000, QStringLiteral("m1 (kg/m²)"), 800},
                 {2000, QStringLiteral("m2 (kg/m²)"), 1800},
                 {3250, QStringLiteral("M=log(m2/m1)"), 3150}};
    for (int k = 0; k < engine::kGiunti; ++k) {
        const engine::Giunto& j = p.st.TabellaGiunti[k];
        // M worked out from the two masses of its row, so that the heading holds for every junction type.
        const double M = j.Massa1 > 0 && j.Massa2 > 0 ? std::log10(j.Massa2 / j.Massa1) : j.M;
        // Junction k carries the label of element k + 5, so kGiunti may not exceed the labels left
        // from 5 on. Masses of 100 and 200 give M = log10(2) = 0.30; when either mass is not
        // positive the stored M is printed, which avoids a logarithm of zero or a division by it.
        g.righe.push_back({e[k + 5], p.f1(j.Massa1), p.f1(j.Massa2), p.f2(M)});
    }
    g.tornaIndietro = false;
    GridTable(p, g);
}

void TabellaPercorsi(Pagina& p, const QString& risultato) {
    Griglia g;
    // The heads of the Word report's path table; the junction term's is the widest.
    g.bordi = {0, 700, 1350, 2600, 3500, 4500, 5500, 6500};
    g.colonne = {{350, p.msg(riga::kPercorso), 0},
                 {1025, QStringLiteral("Kij [dB]"), 900},
                 {1975, QStringLiteral("10 lg(S/l0 lf) [dB]"), 1850},
                 {3000, QString::fromUtf8("ΔRij [dB]"), 2800},
                 {4000, QStringLiteral("(Ri+Rj)/2 [dB]"), 3570},
                 {5000, QStringLiteral("Rij [dB]"), 4800},
                 {6000, QStringLiteral("%"), 5900}};
    // An excluded path keeps its figures and shows the word for "excluded" in place of its
    // percentage.
    for (const engine::RigaPercorso& r : p.scheda.percorsi)
        g.righe.push_back({QString::fromStdString(r.nome), p.n(r.kij), p.n(r.termineGiunto), p.n(r.deltaR),
                           p.n(r.rMedio), p.n(r.rij),
                           r.escluso ? p.msg(riga::kPercorsoEscluso) : p.n(r.quota)});
    // The final m/10 is left out so that the result row hangs directly from the grid's bottom
    // line; its three vertical lines continue the grid's borders at 3500, 4500 and 5500.
    GridTable(p, g, false);
    // The result row R'w under the columns Rwi and Rwij.
    p.s.blocco("ResultRow");
    const double m = p.m;
    const double h = p.TH(QString::fromStdString(p.st.GraficoPercorsi[0].Nome) + QStringLiteral(": "));
    for (double b : {3500.0, 4500.0, 5500.0})
        p.s.linea(p.tw(b), p.Y, p.tw(b), p.Y + h + m / 10);
    const QString rw = QStringLiteral("R'w");
    const QString& valore = risultato;
    p.s.testo(p.tw(3800) + p.TW(rw) / 2, p.Y + m / 20, rw);
    p.s.testo(p.tw(4800) + p.TW(valore) / 2, p.Y + m / 20, valore);
    p.Y += h + m / 10;
    p.s.linea(p.tw(3500), p.Y, p.tw(5500), p.Y);
    p.Y += m / 10;
}

// The spectrum graph, its result line and the band table.

namespace {

// Places bands and levels on the page: x() gives the middle of a band's slot, moved right by
// 0.005z, and y() is a straight line in the level.
struct Geometria {
    double GW, GH, Xg, Y;
    double k, b;
    // Bands 50 to 5000 Hz, each in a slot of its own.
    [[nodiscard]] double x(int j, double z) const { return Xg + (j + 0.5) * GW / engine::kBande + 0.005 * z; }
    [[nodiscard]] double y(double L) const { return b + k * L; }
};

Geometria GeometriaGrafico(const Pagina& p, const Intervallo& r) {
    Geometria g{};
    g.GW = 4800.0 / 1440 * p.z;
    g.GH = 2.25 * p.z;
    g.Xg = p.SW - p.m - g.GW;
    g.Y = p.Y;
    // The slope is negative because Y grows downwards. Lmax falls at Y + GH/9 and Lmin at Y +
    // 8·GH/9, so each of the seven steps spans one ninth of the height, where SpectrumGraph rules
    // its level lines. Lmax must differ from Lmin.
    g.k = -(7.0 / 9) * g.GH / (r.Lmax - r.Lmin);
    g.b = p.Y + g.GH / 9 - g.k * r.Lmax;
    return g;
}

// The reference has 16 values, i from 0 to 15, and value i belongs to band i + 3 of the spectrum.
double Riferimento(const engine::StatoCalcolo& st, int i) {
    return st.CurvaRiferimento[i] + static_cast<double>(st.TraslazioneRiferimento);
}

} // namespace

Intervallo IntervalloGrafico(const engine::StatoCalcolo& st, int primo, int ultimo) {
    // Everything the graph draws: the bands of the curve above 0 and the whole shifted reference.
    const auto& v = st.SpettroRisultato;
    double basso = Riferimento(st, 0), alto = basso;
    for (int i = 0; i < 16; ++i) {
        basso = std::min(basso, Riferimento(st, i));
        alto = std::max(alto, Riferimento(st, i));
    }
    // The asked range is clamped to the bands that exist, so a wider one cannot read outside the
    // spectrum.
    for (int j = std::max(0, primo); j <= std::min(ultimo, engine::kBande - 1); ++j)
        if (v[j] > 0) {
            basso = std::min<double>(basso, v[j]);
            alto = std::max<double>(alto, v[j]);
        }
    // Seven equal steps of 1, 2 or 5 times a power of ten, from a multiple of the step.
    for (double decade = 1;; decade *= 10)
        for (double passo : {1.0, 2.0, 5.0}) {
            // The smallest step that holds the values wins. For levels from 33 to 56, step 1
            // reaches 40 and step 2 runs from 32 to 46, both too short; step 5 runs from 30 to 65
            // and is taken. The isfinite test ends the search when no step can hold the values.
            const double step = passo * decade;
            const double Lmin = std::floor(basso / step) * step;
            if (Lmin + 7 * step >= alto || !std::isfinite(step))
                return {Lmin, Lmin + 7 * step};
        }
}

std::array<QString, 8> EtichetteLivelli(const Intervallo& r) {
    std::array<QString, 8> e;
    // For 30 to 65 the labels run 65, 60, ... 30. The levels are whole by construction; rounding
    // removes what the division by 7 may leave.
    for (int i = 0; i < 8; ++i)
        e[i] = ui::numberText(runtime::roundHalfEven(r.Lmin + (r.Lmax - r.Lmin) * (7 - i) / 7));
    return e;
}

// Moves Y down by m/2 and leaves it at the top of the frame, not below the graph. ResultLine and
// BandTable count from that same Y, so they must follow before anything else moves it.
void SpectrumGraph(Pagina& p, const OpzioniGrafico& o) {
    p.s.blocco("SpectrumGraph");
    const double z = p.z, m = p.m;
    p.Y += m / 2;
    p.font(false, 8);
    p.s.spessore(8 * z * z);
    const Intervallo r = IntervalloGrafico(p.st, o.primo, o.ultimo);
    const Geometria g = GeometriaGrafico(p, r);
    const double Y = p.Y;
    p.s.rettangolo(g.Xg, Y, p.SW - m, Y + g.GH);

    p.s.spessore(4 * z * z);
    for (int i = 0; i <= 14; ++i)
        p.s.linea(g.x(i + 3, z), g.y(Riferimento(p.st, i)), g.x(i + 4, z), g.y(Riferimento(p.st, i + 1)));

    // The curve joins the bands above 0 of the range, skipping the others.
    p.s.spessore(8 * z * z);
    const auto& v = p.st.SpettroRisultato;
    const QColor blu(0, 0, 255);
    // a is the last band drawn to, with kBande meaning none yet; c is the next band above 0. With
    // bands 3 and 5 above 0 and 4 not, j = 4 sets c to 5 and j = 5 draws the stroke from 3 to 5. A
    // c found beyond ultimo is never drawn, because the loop has ended.
    int a = engine::kBande, c = o.primo;
    for (int j = o.primo; j <= o.ultimo; ++j) {
        if (c > a) {
            p.s.linea(g.x(a, z), g.y(v[a]), g.x(c, z), g.y(v[c]), blu);
            a = c;
        }
        if (v[j] > 0)
            a = j;
        if (j + 1 < engine::kBande && v[j + 1] > 0)
            c = j + 1;
    }

    p.font(false, 10);
    p.s.testo(p.SW - m - g.GW / 2 - p.TW(o.titolo) / 2, Y - m / 15 - p.TH(o.titolo), o.titolo);
    const QString dB = QStringLiteral("dB");
    p.s.testo(g.Xg - g.GW / 8 - p.TW(dB) - m / 15, Y + g.GH / 2 - p.TH(dB) / 2, dB);

    p.s.spessore(4 * z * z);
    for (int i = 1; i <= 8; ++i)
        p.s.linea(g.Xg - 0.08 * z, Y + i * g.GH / 9, g.Xg + g.GW, Y + i * g.GH / 9);
    for (int j = 0; j < engine::kBande; ++j) {
        // The octave bands 1, 4, ... 19 get a line through the whole graph and a longer tick,
        // matching the labels placed at 1 + 3n below; the other bands get a short tick. For j = 0
        // the remainder is -1, so it counts as one of the others.
        if ((j - 1) % 3 == 0)
            p.s.linea(g.x(j, z), Y, g.x(j, z), Y + g.GH + 0.16 * z);
        else
            p.s.linea(g.x(j, z), Y + g.GH, g.x(j, z), Y + g.GH + 0.08 * z);
    }
    static const char* const ottave[] = {"63", "125", "250", "500", "1000", "2000", "4000"};
    for (int n = 0; n < 7; ++n) {
        const int j = 1 + 3 * n;
        const QString t = QString::fromLatin1(ottave[n]);
        p.s.testo(g.x(j, z) - p.TW(t) / 2, Y + g.GH + 0.17 * z, t);
    }
    const double h63 = p.TH(QStringLiteral("63"));
    p.s.testo(g.Xg + g.GW / 2 - p.TW(o.didascalia) / 2, Y + g.GH + 0.17 * z + h63, o.didascalia);
    const auto livelli = EtichetteLivelli(r);
    // The level labels are placed by the caption's width, so a longer caption moves them further
    // left.
    const double xLivelli = g.Xg - (5.0 / 16) * p.TW(o.didascalia);
    for (int i = 0; i < 8; ++i)
        p.s.testo(xLivelli, Y + (i + 1) * g.GH / 9 - h63 / 2, livelli[i]);
    // The legend: a stroke of each curve and its name, under the caption.
    p.s.blocco("GraphLegend");
    p.font(false, 8);
    const double yLegenda = Y + g.GH + 0.17 * z + 2.2 * h63;
    const double tratto = 0.3 * z, spazio = m / 4;
    // Centres the legend under the graph: two strokes, two names, half a space after each stroke
    // and two spaces between the entries make the 3 · spazio. The loop below must advance by the
    // same amounts.
    double xLegenda = g.Xg + g.GW / 2 - (2 * tratto + 3 * spazio + p.TW(o.curva) + p.TW(o.riferimento)) / 2;
    const double hLegenda = p.TH(o.curva);
    for (const auto& [nome, colore, spessore] :
         {std::tuple{o.curva, blu, 8.0}, std::tuple{o.riferimento, QColor(Qt::black), 4.0}}) {
        p.s.spessore(spessore * z * z);
        p.s.linea(xLegenda, yLegenda + hLegenda / 2, xLegenda + tratto, yLegenda + hLegenda / 2, colore);
        xLegenda += tratto + spazio / 2;
        p.s.testo(xLegenda, yLegenda, nome);
        xLegenda += p.TW(nome) + 2 * spazio;
    }
}

void ResultLine(Pagina& p, const QString& testo) {
    p.s.blocco("ResultLine");
    const double z = p.z, m = p.m;
    // The graph's size and left edge are worked out again as in GeometriaGrafico; a change there
    // must be made here too, or the result leaves its place under the graph.
    const double GW = 4800.0 / 1440 * z, GH = 2.25 * z, Xg = p.SW - m - GW;
    p.font(false, 14);
    const double TW = p.TW(testo), TH = p.TH(testo);
    const double Yr = p.Y + GH + 0.17 * z + 2 * TH + m;
    const double xc = Xg + GW / 2;
    p.s.rettangoloPieno(xc - TW / 2 - m / 5, Yr - m / 5, xc + TW / 2 + m / 5, Yr + TH + m / 5, kGrigio);
    p.s.testo(xc - TW / 2, Yr, testo);
}

void BandTable(Pagina& p, const std::array<QString, 3>& intestazioni) {
    p.s.blocco("BandTable");
    const double z = p.z, m = p.m, Y = p.Y;
    p.font(false, 10);
    // The row height is taken at size 10, before the texts switch to size 8, which leaves some air
    // around them.
    const double h = p.TH(QStringLiteral("63"));
    const double u = p.TW(intestazioni[0]) / 2;
    p.s.spessore(8 * z * z);
    // 23 lines bound 22 rows: the headings and the 21 bands from 50 to 5000 Hz. The vertical lines
    // use the same 22 rows.
    for (int j = 0; j <= 22; ++j)
        p.s.linea(m, Y + j * h, m + 5.5 * u, Y + j * h);
    for (double x : {m, m + 2 * u, m + 4 * u, m + 5.5 * u})
        p.s.linea(x, Y, x, Y + 22 * h);
    p.font(false, 8);
    // Middles of columns that are 2u, 2u and 1.5u wide, u being half the first heading at size 10.
    const std::array<double, 3> centri = {m + u, m + 3 * u, m + 4.75 * u};
    auto cella = [&](int colonna, double yCentro, const QString& t) {
        if (!t.isEmpty())
            p.s.testo(centri[colonna] - p.TW(t) / 2, yCentro - p.TH(t) / 2, t);
    };
    for (int c = 0; c < 3; ++c)
        cella(c, Y + h / 2, intestazioni[c]);
    for (int i = 0; i < engine::kBande; ++i) {
        const double yc = Y + (1.5 + i) * h;
        cella(0, yc, QString::number(static_cast<int>(engine::FrequenzeBande[i])));
        cella(1, yc, p.f1(p.st.SpettroRisultato[i]));
        // Bands 3 to 18 alone have a reference value; their indexes are moved back by 3 to 0..15,
        // and the other rows leave the cell empty.
        if (i >= 3 && i <= 18)
            cella(2, yc, p.f1(Riferimento(p.st, i - 3)));
    }
    // Y finally passes the table, one row height and m/10 below its last line.
    p.Y += 23 * h + m / 10;
}

} // namespace pirn::print
