#include "vorn/reports/excel/foglio_calcolo.h"
#include "righe/vorn.h"

#include "platform/office/excel.h"
#include "platform/runtime/numbers.h"
#include "vorn/rules/element_kinds.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

namespace vorn::excel {

namespace {

std::string cella(int riga, int colonna) {
    std::string nome;
    for (int c = colonna; c > 0; c = (c - 1) / 26)
        nome.insert(nome.begin(), static_cast<char>('A' + (c - 1) % 26));
    return nome + std::to_string(riga);
}

std::string u8(const QString& s) {
    return s.toStdString();
}

office::FontChange pedice(std::optional<double> dimensione = {}) {
    office::FontChange f;
    f.subscript = true;
    f.size = dimensione;
    return f;
}

// The first worksheet, keeping the first refusal of the workbook.
class Foglio {
public:
    explicit Foglio(office::Workbook& wb) : wb_(wb) {}

    void numero(int riga, int colonna, double v) { passo(wb_.setNumber(1, cella(riga, colonna), v)); }
    void testo(int riga, int colonna, const QString& t) {
        passo(wb_.setText(1, cella(riga, colonna), u8(t)));
    }
    // A value to the decimals every view shows of it, so that no cell carries binary noise.
    void arrotondato(int riga, int colonna, double v, int decimali) {
        numero(riga, colonna, std::stod(runtime::formatValue(v, decimali, runtime::NumberLanguage::English)));
    }
    void caratteri(int riga, int colonna, int inizio, int lunghezza, const office::FontChange& f) {
        passo(wb_.formatCharacters(1, cella(riga, colonna), inizio, lunghezza, f));
    }
    void svuota(const std::string& area) { passo(wb_.clearContents(1, area)); }
    void senzaFormato(const std::string& area) { passo(wb_.clearFormats(1, area)); }
    void togliGrafico() { passo(wb_.removeDrawing(1)); }
    void bordo(const std::string& area, office::BorderEdge lato, office::BorderLine linea) {
        passo(wb_.setBorder(1, area, lato, linea));
    }
    void carattere(const std::string& area, const office::FontChange& f) { passo(wb_.setFont(1, area, f)); }
    void allinea(const std::string& area, const office::Alignment& a) { passo(wb_.setAlignment(1, area, a)); }
    void errore(const QString& testo) {
        if (errore_.isEmpty())
            errore_ = testo;
    }
    [[nodiscard]] bool ok() const { return errore_.isEmpty(); }
    [[nodiscard]] const QString& esito() const { return errore_; }

private:
    template <class R> void passo(const R& r) {
        if (!r)
            errore(QString::fromStdString(r.error().message));
    }
    office::Workbook& wb_;
    QString errore_;
};

// A message row the sheet needs; an unloaded table is an error, not a blank cell.
QString messaggio(Foglio& f, const dao::MessageTable& m, int n) {
    const QString t = m(n);
    if (t.isEmpty())
        f.errore(QStringLiteral("Messaggio %1 mancante nella tabella dei messaggi.").arg(n));
    return t;
}

bool tipo(const DatiFoglio& d, std::initializer_list<kinds::TipoCalcolo> tipi) {
    return kinds::unoDi(kinds::tipoCalcolo(d.TipoCalcoloElemento), tipi);
}

void intestazione(Foglio& f, const DatiFoglio& d, const dao::MessageTable& m) {
    const int titolo = tipo(d, {kinds::TipoCalcolo::Facciata})    ? 275
                       : tipo(d, {kinds::TipoCalcolo::Calpestio}) ? 276
                                                                  : 274;
    f.testo(1, 1, messaggio(f, m, titolo));

    const auto s = kinds::struttura(d.TipoStruttura);
    const auto sotto = kinds::sottotipo(d.SottotipoCalcolo);
    QString genere;
    if (s == kinds::Struttura::VerticaleSingola) {
        const bool vetro = sotto == kinds::Sottotipo::VetroSingoloGenerico ||
                           sotto == kinds::Sottotipo::VetroMonolitico ||
                           sotto == kinds::Sottotipo::VetroSingoloStratificato;
        genere = messaggio(f, m, vetro ? riga::kVetroSingolo : riga::kPareteSingola2);
    } else if (s == kinds::Struttura::VerticaleDoppia) {
        const bool vetrocamera = sotto == kinds::Sottotipo::VetrocameraGenerico ||
                                 sotto == kinds::Sottotipo::Vetrocamera ||
                                 sotto == kinds::Sottotipo::Vetrocamera1Stratificata ||
                                 sotto == kinds::Sottotipo::Vetrocamera2Stratificate;
        genere = messaggio(f, m, vetrocamera ? riga::kVetrocamera2 : riga::kPareteDoppia2);
        if (!vetrocamera && sotto == kinds::Sottotipo::LaterizioSEA && d.CheckDesolidarizza)
            genere += QStringLiteral(" ") + messaggio(f, m, riga::kDesolidarizzata);
    } else if (s == kinds::Struttura::OrizzontaleSingola || s == kinds::Struttura::OrizzontaleDoppia) {
        genere = messaggio(f, m, riga::kSolaio2);
    } else if (s == kinds::Struttura::PareteComposta) {
        genere = messaggio(f, m, riga::kPareteComposta2);
    } else if (s == kinds::Struttura::Controplaccaggio) {
        genere = messaggio(f, m, riga::kControparete);
    } else if (s == kinds::Struttura::Controsoffitto) {
        genere = messaggio(f, m, riga::kControsoffitto);
    }
    // An unknown kind leaves the template's cell as it is.
    if (!genere.isEmpty())
        f.testo(4, 4, genere);
    f.testo(5, 4, d.LabelTeoriaApplicata[0] + QStringLiteral(" ") + d.LabelTeoriaApplicata[1]);
    f.testo(6, 4, d.descrizione);
    // One line: the row is one line high and a second line would print over the description.
    QString note = d.note;
    note.replace(QStringLiteral("\r\n"), QStringLiteral(" / "));
    note.replace(QLatin1Char('\n'), QStringLiteral(" / "));
    note.replace(QLatin1Char('\r'), QStringLiteral(" / "));
    f.testo(7, 4, note);
}

// A generic lining or ceiling, or a composite wall of single numbers: no bands are calculated.
bool soloNumeroUnico(const DatiFoglio& d) {
    return !d.scheda.bande;
}

// Without bands the template's band table and chart would stand empty: both go,
// and one line over the rating says why.
void senzaBande(Foglio& f, const dao::MessageTable& m) {
    f.svuota("A36:C57");
    f.senzaFormato("A36:C57");
    f.togliGrafico();
    f.testo(57, 1, messaggio(f, m, riga::kSoloNumeroUnico));
}

void valutazione(Foglio& f, const DatiFoglio& d) {
    const bool rivestimento =
        tipo(d, {kinds::TipoCalcolo::Controplaccaggio, kinds::TipoCalcolo::Controsoffitto});
    const int prima = rivestimento ? 3 : 0;
    const int ultima = rivestimento ? 18 : models::kBandCount - 1;
    const scheda::Scheda& s = d.scheda;
    if (soloNumeroUnico(d)) {
        f.arrotondato(59, 4, s.indice, 1);
        return;
    }
    // Every band of the range is written, 0 dB included: a skipped cell would
    // show the template's content as if it were this element's value.
    for (int i = prima; i <= ultima; ++i)
        f.arrotondato(37 + i, 2, s.spettro[i], 1);
    for (int i = 0; i < models::kRatedBandCount; ++i)
        f.arrotondato(40 + i, 3, s.riferimento[static_cast<std::size_t>(i)], 1);
    f.arrotondato(59, 4, s.indice, 1);
}

// The element's area where the run has one; a generic lining's has none, and
// its row goes rather than read 0.
void area(Foglio& f, const DatiFoglio& d) {
    if (d.scheda.area > 0)
        f.arrotondato(58, 9, d.scheda.area, 2);
    else
        f.svuota("H58:I58");
}

void etichette(Foglio& f, const DatiFoglio& d) {
    const scheda::Scheda& s = d.scheda;
    f.arrotondato(25, 8, s.massaTotale, 2);
    if (s.spessoreTotale) {
        f.arrotondato(27, 8, *s.spessoreTotale, 1);
    } else {
        f.testo(27, 8, QStringLiteral("-"));
        // A total not known (a base of unknown thickness): the dash where the number stands.
        office::Alignment destra;
        destra.horizontal = office::HorizontalAlignment::Right;
        f.allinea("H27", destra);
    }
    if (!tipo(d, {kinds::TipoCalcolo::Calpestio})) {
        f.testo(59, 2, QStringLiteral("Rw"));
        f.caratteri(59, 2, 2, 1, pedice(14));
        f.testo(36, 2, QStringLiteral("Ri [dB]"));
        f.testo(60, 1, QStringLiteral("C="));
        f.testo(60, 3, QStringLiteral("Ctr="));
        // A generic lining's run gives no terms: the dash, never the zeros or the
        // terms of an earlier run left in the result.
        if (!s.termini) {
            f.testo(60, 2, QStringLiteral("-"));
            f.testo(60, 4, QStringLiteral("-"));
        } else {
            f.arrotondato(60, 2, s.C, 1);
            f.arrotondato(60, 4, s.Ctr, 1);
        }
        if (s.deltaRw) {
            f.testo(61, 1, QStringLiteral("ΔRw="));
            f.arrotondato(61, 2, *s.deltaRw, 1);
        }
        area(f, d);
        f.svuota("H12:L13");
        return;
    }
    f.testo(59, 2, QStringLiteral("Ln,w"));
    f.caratteri(59, 2, 2, 3, pedice(14));
    f.testo(36, 2, QStringLiteral("Lni [dB]"));
    f.caratteri(36, 2, 2, 2, pedice());
    // "Ci" as the standard writes it: the i a subscript, as the n,w of Ln,w.
    f.testo(60, 1, QStringLiteral("Ci="));
    f.caratteri(60, 1, 2, 1, pedice());
    f.arrotondato(60, 2, s.Ci, 1);
    if (s.deltaLw) {
        f.testo(61, 1, QStringLiteral("ΔLw="));
        f.arrotondato(61, 2, *s.deltaLw, 1);
    }
    // No Ci,50-2500 is calculated: its label stays out with the rest of the row.
    f.svuota("C60:D60");
    f.svuota("H60");
    f.svuota("I60");
    f.svuota("J60");
    area(f, d);
}

// A layer's name as every view gives it: air and a fill by their message, numbered as the drawing.
QString nomeStrato(Foglio& f, const scheda::Strato& st, const dao::MessageTable& m) {
    const QString numeri =
        st.fogli > 1 ? QStringLiteral("%1-%2").arg(st.numero).arg(st.ultimo()) : QString::number(st.numero);
    QString nome = st.nome;
    if (st.genere == scheda::Genere::Aria)
        nome = messaggio(f, m, riga::kIntercapedineAria);
    else if (st.genere == scheda::Genere::Riempimento)
        nome = messaggio(f, m, riga::kMaterialeFibroso2);
    if (st.fogli > 1)
        nome += QStringLiteral(" X %1").arg(st.fogli);
    return numeri + QStringLiteral(": ") + nome;
}

// A layer row: its name, the thickness of its sheets together and their surface mass.
void rigaStrato(Foglio& f, const scheda::Strato& st, int riga, const dao::MessageTable& m) {
    f.testo(riga, 1, nomeStrato(f, st, m));
    f.arrotondato(riga, 6, st.spessoreTotale(), 1);
    if (st.genere != scheda::Genere::Aria && st.genere != scheda::Genere::Riempimento)
        f.arrotondato(riga, 7, st.spessoreTotale() * st.densita / 1000, 2);
}

// The element's layers from row 14, in the drawing's order and numbering.
void strati(Foglio& f, const DatiFoglio& d, const dao::MessageTable& m) {
    int riga = 14;
    for (const scheda::Strato& st : d.scheda.strati)
        rigaStrato(f, st, riga++, m);
}

// Row 15 of the base-element and composite tables: a medium box, centred, bold headings in A, F and G.
void rigaTitoli(Foglio& f, const QString& a, const QString& fTesto, const QString& g) {
    for (auto lato : {office::BorderEdge::Bottom, office::BorderEdge::Left, office::BorderEdge::Right,
                      office::BorderEdge::Top})
        f.bordo("A15:G15", lato, office::BorderLine::Medium);
    office::Alignment centro;
    centro.horizontal = office::HorizontalAlignment::Centre;
    f.allinea("A15:G15", centro);
    office::FontChange grassetto;
    grassetto.bold = true;
    f.testo(15, 1, a);
    f.carattere("A15", grassetto);
    f.testo(15, 6, fTesto);
    f.carattere("F15", grassetto);
    f.testo(15, 7, g);
    f.carattere("G15", grassetto);
}

// The base element, the heading row and the layer rows of a lining or ceiling, from row 16,
// numbered as the drawing numbers its bands: the base element 1, then the cavity and the lining.
void rivestimento(Foglio& f, const DatiFoglio& d, const dao::MessageTable& m) {
    const scheda::Scheda& s = d.scheda;
    if (s.strati.empty() || s.strati.front().genere != scheda::Genere::Base) {
        f.errore(QStringLiteral("Il rivestimento non ha l'elemento di base."));
        return;
    }
    const scheda::Strato& base = s.strati.front();
    f.testo(12, 1, messaggio(f, m, riga::kElemento));
    f.testo(13, 1, messaggio(f, m, tipo(d, {kinds::TipoCalcolo::Controplaccaggio}) ? 228 : 229));
    f.testo(14, 1, QString::number(base.numero) + QStringLiteral(": ") + base.nome);
    f.svuota("F12:G12");
    f.testo(13, 6, QStringLiteral("Rw [dB]"));
    if (base.indiceBase)
        f.arrotondato(14, 6, *base.indiceBase, 1);
    f.testo(13, 7, QStringLiteral("m' [kg/m²]"));
    f.arrotondato(14, 7, base.massaBase, 1);
    rigaTitoli(f, messaggio(f, m, riga::kStratigrafia2),
               messaggio(f, m, riga::kSpessore) + QStringLiteral(" [mm]"), QStringLiteral("m' [kg/m²]"));
    int riga = 16;
    for (std::size_t i = 1; i < s.strati.size(); ++i)
        rigaStrato(f, s.strati[i], riga++, m);
}

void pareteComposta(Foglio& f, const DatiFoglio& d, const dao::MessageTable& m) {
    const scheda::Scheda& s = d.scheda;
    if (s.parti.empty()) {
        f.errore(QStringLiteral("La parete composta non ha la parte opaca."));
        return;
    }
    const scheda::Parte& o = s.parti.front();
    auto numero = [&f](int riga, int colonna, const std::optional<double>& v, int decimali) {
        if (v)
            f.arrotondato(riga, colonna, *v, decimali);
        else
            f.testo(riga, colonna, QStringLiteral("-"));
    };
    f.testo(12, 1, messaggio(f, m, riga::kElemento));
    f.testo(13, 1, messaggio(f, m, riga::kPareteBase2));
    f.testo(14, 1, o.nome);
    // The template's layer headings would stand over Rw and area.
    f.svuota("F12:G12");
    f.testo(13, 6, QStringLiteral("Rw [dB]"));
    numero(14, 6, o.indice, 1);
    f.testo(13, 7, QStringLiteral("Area [m²]"));
    numero(14, 7, o.area, 2);
    rigaTitoli(f, messaggio(f, m, riga::kComponente), QStringLiteral("Rw [dB]"), QStringLiteral("Area [m²]"));
    const int k = static_cast<int>(s.parti.size()) - 1;
    for (int i = 0; i < k; ++i) {
        const scheda::Parte& c = s.parti[static_cast<std::size_t>(i) + 1];
        // A small element (no area) is given by its Dn,e,w, not by an Rw: its row says so.
        f.testo(16 + i, 1,
                QString::number(i + 1) + QStringLiteral(": ") + c.nome +
                    (c.area ? QString() : QStringLiteral(" (Dn,e,w)")));
        numero(16 + i, 6, c.indice, 1);
        numero(16 + i, 7, c.area, 2);
    }
    f.testo(17 + k, 1, d.didascaliaArea);
    f.arrotondato(59, 4, s.indice, 1);
    f.testo(56, 8, messaggio(f, m, riga::kScompon));
    f.testo(56, 9,
            scheda::Formato(runtime::numberLanguageOf(m.language().toStdString()))
                    .percentuale(s.percentualeArea) +
                QStringLiteral("%"));
    f.caratteri(56, 8, 4, 7, pedice());
    f.svuota("H24:L27");
    for (auto lato : {office::BorderEdge::InsideHorizontal, office::BorderEdge::InsideVertical,
                      office::BorderEdge::Top, office::BorderEdge::Bottom})
        f.bordo("H24:L27", lato, office::BorderLine::None);
}

} // namespace

std::expected<void, QString> ScriviIntestazione(office::Workbook& wb, const DatiFoglio& d,
                                                const dao::MessageTable& m) {
    if (wb.sheetCount() < 1)
        return std::unexpected(QStringLiteral("Il modello non ha fogli di lavoro."));
    Foglio f(wb);
    intestazione(f, d, m);
    valutazione(f, d);
    etichette(f, d);
    if (soloNumeroUnico(d))
        senzaBande(f, m);
    if (!f.ok())
        return std::unexpected(f.esito());
    return {};
}

std::expected<void, QString> ControllaFoglio(office::Workbook& wb) {
    if (auto esito = wb.requireChartSeries(1, 1, {"$B$37:$B$57", "$C$37:$C$57"}); !esito)
        return std::unexpected(QString::fromStdString(esito.error().message));
    return {};
}

std::expected<void, QString> RiempiFoglio(office::Workbook& wb, const DatiFoglio& d,
                                          const dao::MessageTable& m) {
    if (auto r = ScriviIntestazione(wb, d, m); !r)
        return r;
    Foglio f(wb);
    if (tipo(d, {kinds::TipoCalcolo::Facciata}))
        pareteComposta(f, d, m);
    else if (tipo(d, {kinds::TipoCalcolo::Controplaccaggio, kinds::TipoCalcolo::Controsoffitto}))
        rivestimento(f, d, m);
    else if (tipo(d,
                  {kinds::TipoCalcolo::Singola, kinds::TipoCalcolo::Doppia, kinds::TipoCalcolo::Sharp,
                   kinds::TipoCalcolo::Calpestio, kinds::TipoCalcolo::SeaSingolo, kinds::TipoCalcolo::Sea}))
        strati(f, d, m);
    else
        f.errore(QStringLiteral("Tipo di calcolo sconosciuto: \"%1\".").arg(d.TipoCalcoloElemento));
    if (!f.ok())
        return std::unexpected(f.esito());
    return {};
}

} // namespace vorn::excel
