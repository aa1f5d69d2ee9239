#include "pirn/reports/esportazioni/foglio_pirn.h"
#include "righe/pirn.h"

#include "pirn/engine/elemento_d.h"
#include "pirn/engine/scheda_risultati.h"
#include "platform/office/excel.h"

#include <algorithm>
#include <string>

namespace pirn::esportazioni {

namespace {

using engine::StatoCalcolo;

std::string cella(char colonna, int riga) {
    return std::string(1, colonna) + std::to_string(riga);
}
std::string u8(const QString& s) {
    return s.toStdString();
}

// The first worksheet, keeping the first refusal of the workbook.
class Foglio {
public:
    explicit Foglio(office::Workbook& wb) : wb_(wb) {}
    void numero(char c, int r, double v) { passo(wb_.setNumber(1, cella(c, r), v)); }
    // A quantity of the result sheet: the number as the reports show it, the
    // cell's format to its decimals; a quantity that does not apply stays blank.
    void quantita(char c, int r, const engine::Numero& n) {
        if (!n.presente) {
            svuota(cella(c, r));
            return;
        }
        numero(c, r, Mostrato(n));
        formatoNumeri(cella(c, r),
                      n.decimali == 0 ? "0" : "0." + std::string(static_cast<std::size_t>(n.decimali), '0'));
    }
    // The value a report prints, rounded as the one formatter rounds it.
    static double Mostrato(const engine::Numero& n) {
        return runtime::parseNumber(
                   runtime::formatValue(n.valore, n.decimali, runtime::NumberLanguage::English))
            .value_or(n.valore);
    }
    void testo(char c, int r, const QString& t) { passo(wb_.setText(1, cella(c, r), u8(t))); }
    void testo(char c, int r, const std::string& t) { passo(wb_.setText(1, cella(c, r), t)); }
    void caratteri(char c, int r, int inizio, int lunghezza, const office::FontChange& f) {
        passo(wb_.formatCharacters(1, cella(c, r), inizio, lunghezza, f));
    }
    void svuota(const std::string& area) { passo(wb_.clearContents(1, area)); }
    // Contents and the template's formats: the cells are left blank.
    void cancella(const std::string& area) {
        svuota(area);
        passo(wb_.clearFormats(1, area));
    }
    void togliGrafico() { passo(wb_.removeDrawing(1)); }
    void bordo(const std::string& area, office::BorderEdge lato, office::BorderLine linea) {
        passo(wb_.setBorder(1, area, lato, linea));
    }
    void carattere(const std::string& area, const office::FontChange& f) { passo(wb_.setFont(1, area, f)); }
    void allinea(const std::string& area, const office::Alignment& a) { passo(wb_.setAlignment(1, area, a)); }
    void separa(const std::string& area) { passo(wb_.unmerge(1, area)); }
    void formatoNumeri(const std::string& area, std::string_view codice) {
        passo(wb_.setNumberFormat(1, area, codice));
    }
    void unisci(const std::string& area) { passo(wb_.merge(1, area)); }
    void grassetto(const std::string& area) {
        office::FontChange f;
        f.bold = true;
        carattere(area, f);
    }
    [[nodiscard]] const QString& errore() const { return errore_; }

private:
    template <class R> void passo(const R& r) {
        if (!r && errore_.isEmpty())
            errore_ = QString::fromStdString(r.error().message);
    }
    office::Workbook& wb_;
    QString errore_;
};

// A run of characters: font, regular style, size 10, no effects, automatic colour.
office::FontChange corsa(const char* font, bool pedice) {
    office::FontChange f;
    f.name = font;
    f.bold = false;
    f.italic = false;
    f.size = 10;
    f.strikethrough = false;
    f.superscript = false;
    f.subscript = pedice;
    f.underline = false;
    f.automaticColour = true;
    return f;
}

office::FontChange pedice(std::optional<double> dimensione = {}) {
    office::FontChange f;
    f.subscript = true;
    f.size = dimensione;
    return f;
}

// Centred both ways, no wrapping, no rotation, indent or shrinking, merged areas split.
void allineamentoSemplice(Foglio& f, const std::string& area) {
    office::Alignment a;
    a.horizontal = office::HorizontalAlignment::Centre;
    a.vertical = office::VerticalAlignment::Centre;
    a.wrapText = false;
    a.rotation = 0;
    a.indent = 0;
    a.shrinkToFit = false;
    f.allinea(area, a);
    f.separa(area);
}

void bloccoAmbienti(Foglio& f, const engine::SchedaRisultati& k) {
    f.testo('C', 59, QStringLiteral("R'w"));
    f.caratteri('C', 59, 3, 1, pedice(14));
    f.quantita('E', 59, k.indice);
    f.testo('C', 36, QStringLiteral("R' [dB]"));
    f.testo('B', 60, QStringLiteral("C="));
    f.quantita('C', 60, k.C);
    f.testo('D', 60, QStringLiteral("Ctr="));
    f.quantita('E', 60, k.Ctr);
    f.quantita('J', 58, k.areaDivisorio);
    f.quantita('J', 59, k.volumeRicevente);
    f.quantita('J', 60, k.volumeEmittente);
}

void bloccoFacciata(Foglio& f, const DatiEsportazione& d, const engine::SchedaRisultati& k,
                    const dao::MessageTable& m) {
    using office::BorderEdge;
    using office::BorderLine;
    const StatoCalcolo& s = *d.st;
    f.testo('C', 59, QStringLiteral("D2m,nT,w"));
    f.quantita('E', 59, k.indice);
    f.caratteri('C', 59, 2, 7, pedice(14));
    f.testo('C', 36, QStringLiteral("D2m,nT [dB]"));
    f.caratteri('C', 36, 2, 5, pedice());
    f.testo('B', 60, QStringLiteral("C="));
    f.quantita('C', 60, k.C);
    f.testo('D', 60, QStringLiteral("Ctr="));
    f.quantita('E', 60, k.Ctr);
    f.quantita('J', 58, k.areaDivisorio);
    f.quantita('J', 59, k.volumeRicevente);
    f.testo('A', 16, QStringLiteral("f1"));
    f.testo('A', 18, QStringLiteral("f2"));
    f.testo('A', 20, QStringLiteral("f3"));
    f.testo('A', 22, QStringLiteral("f4"));

    f.svuota("A24:L34");
    office::Alignment centro;
    centro.vertical = office::VerticalAlignment::Centre;
    f.allinea("A24:L34", centro);
    f.bordo("A24:L34", BorderEdge::DiagonalDown, BorderLine::None);
    f.bordo("A24:L34", BorderEdge::DiagonalUp, BorderLine::None);
    for (BorderEdge e : {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right,
                         BorderEdge::InsideVertical})
        f.bordo("A24:L34", e, BorderLine::Medium);
    f.bordo("A24:L34", BorderEdge::InsideHorizontal, BorderLine::Thin);
    f.carattere("A24:L34", corsa("Arial", false));
    allineamentoSemplice(f, "A25:A34");
    for (const char* riga : {"B33:I33", "B34:I34"}) {
        f.separa(riga);
        f.unisci(riga);
        office::Alignment a;
        a.horizontal = office::HorizontalAlignment::Left;
        a.vertical = office::VerticalAlignment::Centre;
        f.allinea(riga, a);
    }
    f.separa("B24:I24");
    f.unisci("B24:I24");
    office::Alignment centrata;
    centrata.horizontal = office::HorizontalAlignment::Centre;
    centrata.vertical = office::VerticalAlignment::Centre;
    f.allinea("B24:I24", centrata);
    f.grassetto("A24:L24");
    for (BorderEdge e : {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right})
        f.bordo("A24:L24", e, BorderLine::Medium);
    f.testo('B', 24, m(riga::kInfissi2));
    f.testo('J', 24, QStringLiteral("Si [m²]"));
    f.testo('K', 24, QStringLiteral("%"));
    f.testo('L', 24, QStringLiteral("Rw dB"));

    // Every opening row alike, the tenth included: area to the hundredth, share and R to the tenth.
    office::Alignment valori;
    valori.horizontal = office::HorizontalAlignment::Centre;
    f.allinea("J25:L34", valori);
    f.formatoNumeri("J25:J34", "0.00");
    f.formatoNumeri("K25:L34", "0.0");
    const int n = std::clamp<int>(s.NumeroAperture, 0, engine::kMaxAperture);
    const int righe = std::min(n, kAperturePerFoglio);
    for (const engine::RigaComponente& c : k.componenti) {
        if (c.indice < 1 || c.indice > righe)
            continue;
        const int r = 24 + c.indice;
        f.testo('A', r, QStringLiteral("i%1").arg(c.indice));
        f.testo('B', r, c.descrizione);
        f.quantita('J', r, c.area);
        f.quantita('K', r, c.quotaArea);
        f.quantita('L', r, c.r);
    }
    // The sheet has room for ten openings: a longer list says where it stops.
    if (n > righe)
        f.testo('A', 35, m(riga::kElencoLimitatoPrimeAperture).arg(righe).arg(n));
    f.svuota("I60:K60");
}

void bloccoCalpestio(Foglio& f, const DatiEsportazione& d, const engine::SchedaRisultati& k) {
    using office::BorderEdge;
    using office::BorderLine;
    const StatoCalcolo& s = *d.st;
    f.testo('C', 59, QStringLiteral("L'n,w"));
    f.quantita('E', 59, k.indice);
    f.caratteri('C', 59, 3, 3, pedice(14));
    f.testo('C', 36, QStringLiteral("L'n [dB]"));
    f.caratteri('C', 36, 3, 1, pedice());
    f.testo('B', 60, QStringLiteral("Ci="));
    f.quantita('C', 60, k.Ci);
    f.svuota("D60");
    f.svuota("I60:K60");
    f.quantita('J', 58, k.areaDivisorio);
    f.quantita('J', 59, k.volumeRicevente);
    f.testo('A', 16, QStringLiteral("f1"));
    f.testo('A', 18, QStringLiteral("f2"));
    f.testo('A', 20, QStringLiteral("f3"));
    f.testo('A', 22, QStringLiteral("f4"));
    // The floor covering d takes row 24; the rows below f4 and d stay blank, and
    // the table closes under its last row.
    const bool conD = engine::ElementoDPresente(s);
    if (conD) {
        allineamentoSemplice(f, "A24:A25");
        f.testo('A', 24, QStringLiteral("dr"));
    }
    f.cancella(conD ? "A25:L33" : "A24:L33");
    f.bordo(conD ? "A24:L24" : "A22:L23", BorderEdge::Bottom, BorderLine::Medium);
    // The standards' symbols written out, Δ included, so every reader of the cell sees them.
    f.testo('K', 14, QStringLiteral("Ln,w,eq"));
    f.caratteri('K', 14, 1, 1, corsa("Arial", false));
    f.caratteri('K', 14, 2, 6, corsa("Arial", true));
    f.testo('K', 15, QString::fromUtf8("ΔLw"));
    f.caratteri('K', 15, 1, 2, corsa("Arial", false));
    f.caratteri('K', 15, 3, 1, corsa("Arial", true));
    if (conD) {
        f.testo('K', 24, QString::fromUtf8("ΔRw"));
        f.caratteri('K', 24, 1, 2, corsa("Arial", false));
        f.caratteri('K', 24, 3, 1, corsa("Arial", true));
    }
}

} // namespace

std::expected<void, QString> ControllaFoglioPirn(office::Workbook& wb) {
    if (auto esito = wb.requireChartSeries(1, 1, {"$C$37:$C$57", "$D$37:$D$57"}); !esito)
        return std::unexpected(QString::fromStdString(esito.error().message));
    return {};
}

std::expected<void, QString> RiempiFoglioPirn(office::Workbook& wb, const DatiEsportazione& d,
                                              const dao::MessageTable& m) {
    const StatoCalcolo& s = *d.st;
    Foglio f(wb);
    const engine::Modo modo = s.ModoCalcolo;
    const engine::SchedaRisultati k =
        engine::SchedaDi(s, d.frequenza ? engine::Metodo::Frequenza : engine::Metodo::IndiceUnico);

    if (modo == engine::Modo::Ambienti) {
        f.testo('A', 1, m(riga::kCalcoloPrevisionaleSecondo) + QStringLiteral(" EN 12354-1"));
        f.testo('A', 2, m(riga::kIsolamentoAcustico) + QStringLiteral(" ") + m(riga::kRumoriAereiAmbienti));
    } else if (modo == engine::Modo::Facciata) {
        f.testo('A', 1, m(riga::kCalcoloPrevisionaleSecondo) + QStringLiteral(" EN 12354-3"));
        f.testo('A', 2,
                m(riga::kIsolamentoAcustico) + QStringLiteral(" ") + m(riga::kFacciata) +
                    QStringLiteral(" ") + m(riga::kRumoriProvenientiDallEsterno));
    } else if (modo == engine::Modo::Calpestio) {
        f.testo('A', 1, m(riga::kCalcoloPrevisionaleSecondo) + QStringLiteral(" EN 12354-2"));
        f.testo('A', 2, m(riga::kIsolamentoAcustico) + QStringLiteral(" ") + m(riga::kRumoriCalpestio));
    }

    f.testo('E', 4, s.InfoProgetto[1]);
    if (modo == engine::Modo::Facciata)
        f.svuota("A6"); // the empty text: the second room's label goes
    else
        f.testo('E', 6, s.InfoProgetto[2]);

    if (d.frequenza) {
        // Every band is written, a result of exactly 0 dB included.
        for (int i = 0; i < engine::kBande; ++i)
            f.numero('C', 37 + i,
                     Foglio::Mostrato(engine::Quantita(s.SpettroRisultato[static_cast<std::size_t>(i)], 1,
                                                       engine::Unita::Decibel)));
        for (int i = 0; i < 16; ++i)
            f.numero('D', 40 + i,
                     static_cast<float>(s.CurvaRiferimento[static_cast<std::size_t>(i)]) +
                         s.TraslazioneRiferimento);
    }

    const int n = modo == engine::Modo::Ambienti ? 9 : modo == engine::Modo::Calpestio ? 5 : 4;
    for (int i = 0; i <= n; ++i) {
        const int r = 14 + 2 * i;
        const auto& el = s.Elementi[static_cast<std::size_t>(i)];
        const auto& valori = el.Valori;
        f.testo('B', r, el.NomeBase);
        f.numero('J', r, valori.MassaBase);
        f.numero('L', r, valori.RwBase);
        if (modo != engine::Modo::Facciata && i == n && !engine::ElementoDPresente(s)) {
            // No element d: its row goes, label and borders with it.
            f.cancella("A" + std::to_string(r) + ":L" +
                       std::to_string(modo == engine::Modo::Calpestio ? r : r + 1));
            if (modo == engine::Modo::Ambienti)
                f.bordo("A" + std::to_string(r - 2) + ":L" + std::to_string(r - 1),
                        office::BorderEdge::Bottom, office::BorderLine::Medium);
        } else if (modo != engine::Modo::Facciata && i == n) {
            const auto& d9 = s.Elementi[engine::Eld];
            const auto& v9 = d9.Valori;
            f.testo('B', r, d9.NomeStrato == "senza" ? m(riga::kSenzaStrato).toStdString() : d9.NomeStrato);
            f.numero('J', r, v9.MassaStrato);
            f.numero('L', r, v9.DeltaRwStrato);
        } else {
            f.testo('B', r + 1,
                    el.NomeStrato == "senza" ? m(riga::kSenzaStrato).toStdString() : el.NomeStrato);
            f.numero('J', r + 1, valori.MassaStrato);
            f.numero('L', r + 1, valori.DeltaRwStrato);
        }
    }

    if (modo == engine::Modo::Ambienti)
        bloccoAmbienti(f, k);
    else if (modo == engine::Modo::Facciata)
        bloccoFacciata(f, d, k, m);
    else if (modo == engine::Modo::Calpestio)
        bloccoCalpestio(f, d, k);
    // No flanking path took part: the sheet says so under the result.
    if (k.lateraliNonModellati) {
        QStringList nomi;
        for (const std::string& e : k.elementiMancanti)
            nomi << QString::fromStdString(e);
        f.testo('A', 62, m(riga::kLateraliNonModellati).arg(nomi.join(QStringLiteral(", "))));
    }
    // The adaptation terms come from the band method only: a single-number
    // run leaves them blank, whatever an earlier band run left in the state.
    if (!d.frequenza)
        f.svuota("B60:E60");
    // A single-number run has no bands: no band table and no chart.
    if (!d.frequenza) {
        f.cancella("B36:D57");
        f.togliGrafico();
    }

    if (!f.errore().isEmpty())
        return std::unexpected(f.errore());
    return {};
}

} // namespace pirn::esportazioni
