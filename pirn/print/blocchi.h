#pragma once
// The layout blocks shared by the three reports: page border, title band,
// headings with rules, information lines, the views, element lists, ruled
// tables, and the spectrum graph with its result line and band table. Units:
// zoom z, margin unit m = 0.3·z, columns in twips of the unzoomed page from
// the left edge m, and a running top position Y that flows down the page.

#include "pirn/engine/scheda_risultati.h"
#include "pirn/print/relazioni.h"

#include <array>
#include <vector>

namespace pirn::print {

// Thrown by a block that cannot go on (the logo missing on the printer, a
// page the device could not start); the report entry turns it into its result.
struct Interruzione {
    QString motivo;
};

struct Pagina {
    Pagina(SuperficieStampa& superficie, double zoom, const DatiRelazione& dati, bool stampante);

    SuperficieStampa& s;
    const DatiRelazione& d;
    const engine::StatoCalcolo& st;
    double z;
    double m;
    double SW, SH;
    double Y = 0;
    double TWt = 0, THt = 0; // title width and height
    double XA = 0;           // left edge of the header lines
    bool stampante;          // the printer: a missing logo is an error
    int pagine = 1;
    // What the report shows of the calculation, formatted in the report's language.
    const engine::SchedaRisultati scheda;

    [[nodiscard]] QString f2(double v) const;               // two decimals
    [[nodiscard]] QString f1(double v) const;               // one decimal
    [[nodiscard]] QString f0(double v) const;               // whole
    [[nodiscard]] QString n(const engine::Numero& v) const; // "-" where it does not apply

    // Column position c twips right of the left edge.
    [[nodiscard]] double tw(double c) const { return m + c / 1440.0 * z; }
    [[nodiscard]] QString msg(int n) const { return d.messaggio ? d.messaggio(n) : QString(); }
    void font(bool grassetto, double k) const { s.font(grassetto, k * z); }
    [[nodiscard]] double TW(const QString& t) const { return s.larghezzaTesto(t); }
    [[nodiscard]] double TH(const QString& t) const { return s.altezzaTesto(t); }
    // The lowest Y a line may reach before the bottom border.
    [[nodiscard]] double fondo() const { return SH - m - m / 10; }
    void nuovaPagina();
};

void PageBorder(Pagina& p);
void LogoMark(Pagina& p);
void TitleBand(Pagina& p);
void MakerLine(Pagina& p);
void HeaderLines(Pagina& p, const QString& A, const QString& B, const QString& C, const QString& D);
void ShortHeader(Pagina& p);
// Heading text at x: printed at Y + sopra; Y advances by sopra, the text's
// height and dopoTesto; then the rule, and Y advances by sotto.
void SectionHeading(Pagina& p, const QString& testo, double x, double sopra, double dopoTesto, double sotto);
void HeadingRule(Pagina& p, double gap);
void InfoBlock(Pagina& p);
// Both views, or the plan view only (the facade).
void ViewsBlock(Pagina& p, bool dueViste, const QString& campioneAltezza);

// The labels a report prints for elements 0..9: the stored ones, with
// elements 1 to 4 renamed by the report.
using Etichette = std::array<QString, engine::kElementi>;
[[nodiscard]] Etichette EtichetteRelazione(const engine::StatoCalcolo& st, bool maiuscole);
// Elements primo..ultimo; `senzaBase` (or -1) is listed by its layer only.
void ElementList(Pagina& p, const Etichette& e, int primo, int ultimo, int senzaBase);

struct ColonnaGriglia {
    double centro = 0; // tw
    QString intestazione;
    double valore = 0; // tw of the value's left edge (not used by the label column)
};
struct Griglia {
    std::vector<double> bordi;               // tw, from 0 to the right edge
    std::vector<ColonnaGriglia> colonne;     // column 0: the row label
    std::vector<std::vector<QString>> righe; // label, then one text per value column
    std::vector<bool> righeIntestazione;     // rows whose texts are centred headers
    bool tornaIndietro = true;               // Y goes back by m/20 after the rows
    bool passoStretto = false;               // rows advance by a text line + m/20 instead of m/10
};
// Draws the grid; returns the Y of its bottom line (before the final m/10).
double GridTable(Pagina& p, const Griglia& g, bool avanzaFinale = true);
void JunctionTextTable(Pagina& p, const QString& h1, const QString& h2);
void MethodHeading(Pagina& p, int msgFrequenza, int msgIndiceUnico);

// The element table of page 1 (between rooms, facade).
[[nodiscard]] Griglia TabellaElementi(Pagina& p, const Etichette& e, int ultimo,
                                      const QString& intestazioneElemento, const QString& intestazioneStrato);
// The junction mass table.
void TabellaMasseGiunti(Pagina& p, const Etichette& e, const QString& intestazioneElemento);
// The result sheet's path table with its R'w row (`risultato`, formatted).
void TabellaPercorsi(Pagina& p, const QString& risultato);

struct OpzioniGrafico {
    QString titolo;
    QString didascalia;                         // caption of the frequency axis
    int primo = 0, ultimo = engine::kBande - 1; // band range of the spectrum curve
    QString curva, riferimento;                 // the legend: as the band table heads them
};
void SpectrumGraph(Pagina& p, const OpzioniGrafico& o);
void ResultLine(Pagina& p, const QString& testo);
void BandTable(Pagina& p, const std::array<QString, 3>& intestazioni);

// The graph's range (Lmin, Lmax): seven equal steps that hold the result's
// bands `primo` to `ultimo` and the whole shifted reference.
struct Intervallo {
    double Lmin = 0, Lmax = 0;
};
[[nodiscard]] Intervallo IntervalloGrafico(const engine::StatoCalcolo& st, int primo = 3, int ultimo = 18);
// The eight level labels, top to bottom.
[[nodiscard]] std::array<QString, 8> EtichetteLivelli(const Intervallo& r);

} // namespace pirn::print
