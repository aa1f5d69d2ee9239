#pragma once
// Drawing state of one page, shared by the sections of the report.

#include "vorn/reports/print/pagina.h"
#include "vorn/rules/element_kinds.h"

#include <expected>
#include <vector>

namespace vorn::stampa::detail {

using Esito = std::expected<void, ErroreStampa>;

struct Stato {
    Stato(Bersaglio& bersaglio, double fattore, const DatiPagina& dati);

    Bersaglio& t;
    double f;
    const DatiPagina& d;
    double W = 0, H = 0;
    double m = 0;                             // margin and spacing unit, 0.5 f
    float y = 0;                              // current top, stored as a Single
    float x0 = 0;                             // left edge of the texts
    double Wg = 0, Hg = 0, xg = 0, tacca = 0; // chart size, left edge, last tick
    QString testo;                            // the current line's text
    short numeroStrato = 0;                   // running layer number of the layer list
    double fondoGrafico = 0;                  // bottom of the rating box and the chart legend

    [[nodiscard]] QString M(int n) const { return d.Messaggi(n); }
    [[nodiscard]] kinds::TipoCalcolo tipo() const { return kinds::tipoCalcolo(d.TipoCalcoloElemento); }
    // Font "Arial" with the bold flag and `punti` × f.
    void font(bool grassetto, double punti);
    // Font "Arial" at `punti` × f, the bold flag untouched.
    void fontSenzaGrassetto(double punti);
    // Line width of `pixel` × f, rounded to whole pixels.
    void spessoreLinea(int pixel);
    void stampa(double x, double y, const QString& s);
    [[nodiscard]] double twips(double n) const { return n / 1440.0 * f; }
    // Numbers in the language of the page's messages, never the system's.
    [[nodiscard]] scheda::Formato formato() const {
        return scheda::Formato(runtime::numberLanguageOf(d.Messaggi.language().toStdString()));
    }
    [[nodiscard]] QString uno(double v) const { return formato().numero(v, 1); }
    // The shortest form (terms, band centres).
    [[nodiscard]] QString semplice(double v) const {
        return QString::fromStdString(runtime::numberToText(v, runtime::localeOf(formato().lingua())));
    }
};

// The text broken at its blanks into lines no wider than `larghezza` inches in the target's font.
[[nodiscard]] QString aCapo(const Stato& s, const QString& testo, double larghezza);

// The lines of the layer list, placed one under the other from (x0, y). A
// first pass only measures; the second draws, and when the list would run
// past the page border it stops where a last line still leaves room for the
// mark that says the list is cut.
class Elenco {
public:
    explicit Elenco(Stato& s, bool misura, int massimo = -1) : s_(s), misura_(misura), massimo_(massimo) {}
    // A header in the font in force: no gap under it.
    void intestazione(const QString& testo);
    // A layer line, its height measured on `misura` (its material text or the line itself).
    void riga(const QString& testo, const QString& misura);
    void riga(const QString& testo) { riga(testo, testo); }
    [[nodiscard]] const std::vector<float>& fondi() const { return fondi_; }
    [[nodiscard]] bool interrotto() const { return interrotto_; }

private:
    void colloca(const QString& testo, double altezza, double gap);

    Stato& s_;
    bool misura_;
    int massimo_;
    int indice_ = 0;
    bool interrotto_ = false;
    std::vector<float> fondi_;
};

// Sections of the page, in their order.
void Bordo(Stato& s);
void Titolo(Stato& s);
void InformazioniProgetto(Stato& s);
void Grafico(Stato& s);
void RigaIndice(Stato& s);
// A calculation that gives a single number only (generic linings and ceilings, a
// composite wall of single numbers) has no bands to chart or list.
[[nodiscard]] bool SoloNumeroUnico(const DatiPagina& d);
// Its rating under its caption, centred on the page, in place of chart and table.
void IndiceSenzaBande(Stato& s);
// What each line of the chart is, under the rating.
void LegendaGrafico(Stato& s);
void TabellaBande(Stato& s);
// Heading, drawing and surface mass, or the composite wall's components table
// (true: the page ends there).
[[nodiscard]] std::expected<bool, ErroreStampa> Struttura(Stato& s);
// The layer list, cut at the page border.
[[nodiscard]] Esito ElencoStrati(Stato& s);

} // namespace vorn::stampa::detail
