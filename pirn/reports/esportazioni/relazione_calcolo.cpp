/*
 * Fills a Word template with the results of a sound insulation calculation by replacing bracketed
 * keys, writing table cells, inserting pictures and deleting the parts that do not apply.
 * ScriviRelazioneCalcolo runs five sections in a fixed order over one shared Sezione, which holds
 * the document, the input data and the computed result sheet. Inside a section, ok() turns a
 * refusal of the document into a thrown Guasto, and the wrapper sezione() turns that into the
 * returned error. Tables are addressed by number, so each deletion renumbers those after it.
 * NumeriTabelle carries this count from the path section to the geometry section and on to the
 * structures, which is why the order cannot change.
 */
#include "pirn/reports/esportazioni/relazione_calcolo.h"
#include "righe/pirn.h"

#include "pirn/engine/forma_facciata.h"
#include "pirn/engine/scheda_risultati.h"

#include "acoustics/rating.h"
#include "platform/office/bandchart.h"
#include "platform/office/word.h"
#include "tools/pictures/tabella.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace pirn::esportazioni {

namespace {

using engine::StatoCalcolo;
using office::ReplaceMode;

// A refusal of the document inside a section: the section reports it.
struct Guasto {
    // Text shown to the user; sezione() puts the section's prefix in front of it.
    QString descrizione;
    // Set when office::templateUnfit recognises the error, and handed on unchanged in
    // ErroreRelazione. It stays false for a Guasto built from a message alone, as geometria does.
    bool inadatto = false;
};

// Unwraps the result of a document call. On error it throws, so the rest of the section is
// skipped. With a value it returns a copy, as for rowCount, and for a void result the `if
// constexpr` drops the return, since there is nothing to dereference.
template <class R> auto ok(R&& r) {
    if (!r)
        throw Guasto{QString::fromStdString(r.error().message), office::templateUnfit(r.error())};
    if constexpr (!std::is_void_v<typename std::decay_t<R>::value_type>)
        return *r;
}

// The document calls take std::string while the report's texts are QString; toStdString gives
// UTF-8, so letters such as Δ and ³ survive.
std::string u8(const QString& s) {
    return s.toStdString();
}

// Context passed to the section functions. It keeps references to the document, the data and the
// messages, so these must outlive it.
class Sezione {
public:
    // dati.st is dereferenced here and must not be null. The result sheet is worked out once, by
    // the frequency or the single-index method, so that the sections print figures from the same
    // calculation.
    Sezione(office::WordDocument& documento, const DatiEsportazione& dati, const dao::MessageTable& messaggi)
        : doc(documento), d(dati), s(*dati.st), m(messaggi),
          scheda(engine::SchedaDi(*dati.st, dati.frequenza ? engine::Metodo::Frequenza
                                                           : engine::Metodo::IndiceUnico)) {}

    // A refused replacement throws through ok() and ends the section, so callers need not check a
    // result. The same holds for the other writing helpers below.
    void sostituisci(std::string_view chiave, const QString& valore, ReplaceMode modo = ReplaceMode::One) {
        ok(doc.replace(chiave, u8(valore), modo));
    }
    void sostituisci(std::string_view chiave, const std::string& valore,
                     ReplaceMode modo = ReplaceMode::One) {
        ok(doc.replace(chiave, valore, modo));
    }
    // Keys that stand once each in the template, filled in one pass.
    void sostituisciTutte(const std::vector<std::pair<std::string, std::string>>& valori) {
        ok(doc.replaceEach(valori));
    }
    // Rows count from 1: percorsi uses rowCount directly as the number of the last row.
    void cella(int tabella, int riga, int colonna, const QString& valore) {
        ok(doc.setCellText(tabella, riga, colonna, u8(valore)));
    }
    void cella(int tabella, int riga, int colonna, const std::string& valore) {
        ok(doc.setCellText(tabella, riga, colonna, valore));
    }
    // The number of decimals is fixed by the name, and the decimal format follows the report's
    // language, d.lingua.
    [[nodiscard]] QString f0(double v) const {
        return QString::fromStdString(runtime::formatValue(v, 0, d.lingua));
    }
    [[nodiscard]] QString f1(double v) const {
        return QString::fromStdString(runtime::formatValue(v, 1, d.lingua));
    }
    [[nodiscard]] QString f2(double v) const {
        return QString::fromStdString(runtime::formatValue(v, 2, d.lingua));
    }
    // A quantity of the result sheet, "-" where it does not apply.
    [[nodiscard]] QString n(const engine::Numero& v) const {
        return QString::fromStdString(engine::TestoNumero(v, d.lingua));
    }
    // A room's size in its shortest form, in the report's language.
    [[nodiscard]] QString testo(double v) const {
        return QString::fromStdString(runtime::numberToText(v, runtime::localeOf(d.lingua)));
    }

    office::WordDocument& doc;
    const DatiEsportazione& d;
    // Shorthand for *d.st; it refers to the same state, not to a copy.
    const StatoCalcolo& s;
    const dao::MessageTable& m;
    // Const, so no section can alter the figures another one prints.
    const engine::SchedaRisultati scheda;
};

// The note that no flanking path took part, naming the elements missing; empty otherwise.
QString notaLaterali(const Sezione& x) {
    if (!x.scheda.lateraliNonModellati)
        return {};
    // The names are joined with commas and put in the message's placeholder by arg(), so the
    // translated text decides where the list stands.
    QStringList nomi;
    for (const std::string& e : x.scheda.elementiMancanti)
        nomi << QString::fromStdString(e);
    return x.m(riga::kLateraliNonModellati).arg(nomi.join(QStringLiteral(", ")));
}

// Runs one section and catches Guasto alone; any other exception passes through to the caller. The
// error text is the prefix, a line break and the description. `critico` is not interpreted here,
// just stored in the error for the caller.
template <class F>
std::expected<void, ErroreRelazione> sezione(F&& corpo, const QString& prefisso, bool critico) {
    try {
        corpo();
        return {};
    } catch (const Guasto& g) {
        return std::unexpected(
            ErroreRelazione{prefisso + QStringLiteral("\r\n") + g.descrizione, critico, g.inadatto});
    }
}

// The name of an additional layer; the pickers' stored "no layer" marker in the report's language.
QString nomeStrato(const Sezione& x, const std::string& nome) {
    return nome == "senza" ? x.m(riga::kSenzaStrato) : QString::fromStdString(nome);
}

// ---- Header ----------------------------------------------------------------

void intestazione(Sezione& x) {
    const engine::Modo modo = x.s.ModoCalcolo;
    // A line with nothing typed into it is left out, not printed with its label alone.
    if (QString::fromStdString(x.s.InfoProgetto[0]).trimmed().isEmpty())
        ok(x.doc.deleteBookmarkRange("ALLEGATO_S", "ALLEGATO_S"));
    else
        x.sostituisci("[CODICE_ALLEGATO]", x.s.InfoProgetto[0]);
    // Message number of the calculation's description: 318 between rooms, 319 for a facade, 320
    // for impact sound. datiModo repeats the same three numbers, so they must be changed together.
    int descrizione = 318;
    // Tables 1 and 3 are trimmed alike. A deleted cell makes those on its right move left, so the
    // repeated indices hit different cells. In a row of three cells, rooms delete the 2nd twice
    // and keep the first, impact sound deletes the 1st twice and keeps the third, and a facade
    // deletes the 1st and then the new 2nd, keeping the middle one.
    for (int t : {1, 3}) {
        if (modo == engine::Modo::Facciata) {
            ok(x.doc.deleteCell(t, 1, 1));
            ok(x.doc.deleteCell(t, 1, 2));
        } else if (modo == engine::Modo::Calpestio) {
            ok(x.doc.deleteCell(t, 1, 1));
            ok(x.doc.deleteCell(t, 1, 1));
        } else {
            ok(x.doc.deleteCell(t, 1, 2));
            ok(x.doc.deleteCell(t, 1, 2));
        }
    }
    // A facade has one receiving room, so row 2 of table 2 goes, and further down [AMB1DESCR] is
    // filled without an [AMB2DESCR].
    if (modo == engine::Modo::Facciata) {
        ok(x.doc.deleteRow(2, 2));
        descrizione = 319;
    } else if (modo == engine::Modo::Calpestio) {
        descrizione = 320;
    }
    x.sostituisci("[RISULTATO_CALCOLO_DESCR]", x.m(descrizione));
    if (modo == engine::Modo::Facciata) {
        x.sostituisci("[TIPO_CALCOLO_AMB]",
                      x.m(riga::kDescrizioneDellAmbienteRicevente) + QStringLiteral(":"));
        x.sostituisci("[AMB1DESCR]", x.s.InfoProgetto[1]);
    } else {
        x.sostituisci("[TIPO_CALCOLO_AMB]", x.m(riga::kDescrizioneAmbienti) + QStringLiteral(":"));
        x.sostituisci("[AMB1DESCR]", x.s.InfoProgetto[1]);
        x.sostituisci("[AMB2DESCR]", x.s.InfoProgetto[2]);
    }
    x.sostituisci("[VALORE_CALC]", x.d.valoreRichiesto);
    x.sostituisci("[INFO_RELAZIONE]", InformazioniRelazione(x.s));
    // Done after the cell deletions above, so that what is left of the rows gets centred.
    ok(x.doc.centreRows(1));
    ok(x.doc.centreRows(3));
}

// ---- Results ----------------------------------------------------------------

struct Modo {
    // Begins with a space because it is appended straight to the translated "calculation according
    // to" text.
    const char* norma;
    // Message number for [TIPO_CALCOLO], not a text.
    int descrizione;
    const char* pedice; // the text set in subscript, after `salta` characters left as they are
    int salta;
};

// The type returned is the local struct, which shares its name with engine::Modo; hence the
// qualified parameter. For impact sound the text "L'n,w" is searched for "'n,w" and one character
// is skipped, so the apostrophe stays on the line and "n,w" becomes subscript. The facade's
// "2m,nT,w" skips nothing. A mode that is neither facade nor impact is treated as rooms.
Modo datiModo(engine::Modo modo) {
    if (modo == engine::Modo::Facciata)
        return {" UNI EN 12354-3", 319, "2m,nT,w", 0};
    if (modo == engine::Modo::Calpestio)
        return {" UNI EN 12354-2", 320, "'n,w", 1};
    return {" UNI EN 12354-1", 318, "'w", 1};
}

// Fills the result part in one of two forms. With frequency data it writes the band values, the
// shifted reference and the graph; without, it writes the single index and removes the frequency
// tables. Both forms end in the verdict.
void risultati(Sezione& x) {
    const engine::Modo modo = x.s.ModoCalcolo;
    const Modo dm = datiModo(modo);
    // Brings the position back to the beginning before the searches of this section, after the
    // header has worked through the document.
    x.doc.moveToStart();
    x.sostituisci("[TIPO_CALCOLO_NORMA]",
                  x.m(riga::kCalcoloPrevisionaleSecondo) + QString::fromLatin1(dm.norma));
    x.sostituisci("[TIPO_CALCOLO]", x.m(dm.descrizione));
    x.sostituisci("[TIPOLOGIA_EDIFICIO]", x.d.categoria);
    // "per la categoria A": the letter, the label's own "Categoria" not repeated.
    x.sostituisci("[TIPO_CATEGORIA_EDIFICIO]", x.s.CategoriaEdificio, ReplaceMode::All);
    // A category LimitiDPCM does not know gives empty limits, so the three keys are then replaced
    // by nothing instead of being left visible in the report.
    const LimitiCategoria lim = LimitiDPCM(x.s.CategoriaEdificio);
    x.sostituisci("[Rwlim]", lim.Rw, ReplaceMode::All);
    x.sostituisci("[Dlim]", lim.D, ReplaceMode::All);
    x.sostituisci("[Lnwlim]", lim.Lnw, ReplaceMode::All);

    if (x.d.frequenza) {
        const bool cal = modo == engine::Modo::Calpestio;
        x.sostituisci("[RI_N]", cal                              ? QStringLiteral("L'n")
                                : modo == engine::Modo::Facciata ? QStringLiteral("D2m,nT")
                                                                 : QStringLiteral("R'"));
        x.sostituisci("[RISULTATO_CALCOLO_TIPO]",
                      QString::fromLatin1(modo == engine::Modo::Facciata ? "D2m,nT,w (C; Ctr) "
                                          : cal                          ? "L'n,w (Ci) "
                                                                         : "R'w (C; Ctr) "));
        // Has to come after [RISULTATO_CALCOLO_TIPO] is replaced, since the symbol to be set in
        // subscript is not in the document before that.
        ok(x.doc.subscriptNext(dm.pedice, dm.salta));
        // The unrounded-to-text number, needed below for arithmetic; the printed form goes through
        // n().
        const double indice = x.scheda.indice.valore;
        // A rating of whole decibels and its terms, as every report of the suite writes them.
        QString valore = x.n(x.scheda.indice) + QStringLiteral(" (");
        // Impact sound has one adaptation term, Ci, while airborne ratings have two, printed as
        // "(C; Ctr)" to match the label written above.
        if (cal)
            valore += x.n(x.scheda.Ci);
        else
            valore += x.n(x.scheda.C) + QStringLiteral("; ") + x.n(x.scheda.Ctr);
        x.sostituisci("[RISULTATO_CALCOLO]", valore + QStringLiteral(") dB"));
        x.doc.moveToStart();
        // The shifted reference: the rating plus the curve's offset from 500 Hz.
        const auto& curva = cal ? acoustics::kRiferimentoCalpestio : acoustics::kRiferimentoAereo;
        std::vector<std::pair<std::string, std::string>> bande;
        // The result covers kBande bands, but the reference has 16 values, from 100 to 3150 Hz,
        // that belong to bands 3 to 18. Hence the shift by 3: band 3 reads curva[0] and band 18
        // reads curva[15].
        for (int i = 0; i < engine::kBande; ++i) {
            bande.emplace_back("[RI" + std::to_string(i) + "]",
                               u8(x.f1(x.s.SpettroRisultato[static_cast<std::size_t>(i)])));
            // curva[7] is the 500 Hz value. At band 10 the expression becomes indice + curva[7] -
            // curva[7], so [RIF10] is the rating itself; the other bands lie above or below it by
            // the curve's shape.
            if (i >= 3 && i <= 18)
                bande.emplace_back("[RIF" + std::to_string(i) + "]",
                                   u8(x.f1(indice + curva[static_cast<std::size_t>(i - 3)] - curva[7])));
        }
        x.sostituisciTutte(bande);
        // The graph drawn here at print resolution, to the width it is printed at.
        ok(x.doc.insertImage(5, 1, 1, GraficoRelazione(x.s, x.m), 1.0, 1.0));
        // Back to the beginning after the picture was placed, so the verdict key below is looked
        // for from there.
        x.doc.moveToStart();
    } else {
        if (modo == engine::Modo::Facciata)
            x.sostituisci("[RISULTATO_CALCOLO_TIPO]", QStringLiteral("D2m,nT,w "));
        else if (modo == engine::Modo::Calpestio)
            x.sostituisci("[RISULTATO_CALCOLO_TIPO]", QStringLiteral("L'n,w "));
        else
            x.sostituisci("[RISULTATO_CALCOLO_TIPO]", QStringLiteral("R'w "), ReplaceMode::All);
        // The symbol must already be written by one of the three branches above, or there is
        // nothing to set in subscript.
        ok(x.doc.subscriptNext(dm.pedice, dm.salta));
        x.sostituisci("[RISULTATO_CALCOLO]", x.n(x.scheda.indice) + QStringLiteral(" dB"));
        // Removes the template's tables 4 and 5: once the first is gone the next takes number 4.
        // The later sections rely on this shift of two, in the fixed 5 of percorsi and the "-= 2"
        // of geometria.
        ok(x.doc.deleteTable(4));
        ok(x.doc.deleteTable(4));
        ok(x.doc.deleteBookmarkRange("RISCALCOLO2_S_FREQ", "RISCALCOLO2_E_FREQ"));
    }
    // A pass of the separating element alone is printed with the note that says so, in amber.
    const QString nota = notaLaterali(x);
    // The note is added to a failed verdict as well as to a passed one; the colour below tells
    // them apart.
    QString verdetto = x.m(x.d.verificato ? riga::kVerificato2 : riga::kNONVerificato2);
    if (!nota.isEmpty())
        verdetto += QStringLiteral(" - ") + nota;
    // The failure is tested first, so a failed check stays red even when the note is present.
    // Black is left for a pass with no note.
    ok(x.doc.replaceInColour("[RISULTATO_VERIFICA_DPCM]", u8(verdetto), ReplaceMode::One,
                             !x.d.verificato  ? 0xC00000u
                             : nota.isEmpty() ? 0x000000u
                                              : 0xC07000u));
}

// ---- Path and window tables ---------------------------------------------------

void percorsi(Sezione& x, NumeriTabelle& n) {
    // Keeps, fills or deletes the path table and the window table, and records in n which of them
    // are still there. Rooms without frequency keep the paths; a facade without frequency keeps
    // both; impact sound and the frequency reports keep neither.
    const engine::Modo modo = x.s.ModoCalcolo;
    // Number of the path table once risultati has deleted two tables, that is without frequency
    // data; the cells written below are in that case alone.
    n.NumeroTabellaPercorsi = 5;
    // Both start as absent, so the early return and the deleting branches need not touch them.
    // geometria counts its tables from these flags.
    n.TabellaPercorsiPresente = n.TabellaInfissiPresente = false;
    // Here one bookmark range is deleted instead of the PERCORSI and INFISSI ranges used further
    // down, hence the return before them.
    if (modo == engine::Modo::Ambienti && x.d.frequenza) {
        ok(x.doc.deleteBookmarkRange("RISCALCOLO2_S", "RISCALCOLO2_F"));
        return;
    }
    if ((modo == engine::Modo::Ambienti || modo == engine::Modo::Facciata) && !x.d.frequenza) {
        n.TabellaPercorsiPresente = true;
        // The sheet's paths: "-" where a term does not apply, a path left out said so.
        int r = 2;
        for (const engine::RigaPercorso& p : x.scheda.percorsi) {
            // The order of this array is the order of the columns: kij lands in column 2 and rij
            // in column 6. Column 1 is left as the template has it. No rows are added, so the
            // template must already hold one for each path.
            const engine::Numero valori[] = {p.kij, p.termineGiunto, p.deltaR, p.rMedio, p.rij};
            for (int c = 0; c < 5; ++c)
                x.cella(n.NumeroTabellaPercorsi, r, c + 2, x.n(valori[c]));
            x.cella(n.NumeroTabellaPercorsi, r, 7, p.escluso ? x.m(riga::kPercorsoEscluso) : x.n(p.quota));
            ++r;
        }
        // Each deletion moves the next row up to 7, so eight of them remove rows 7 to 14. Rows 2
        // to 6 stay for the facade, which has no flanking elements on an emitting side.
        if (modo == engine::Modo::Facciata)
            for (int k = 0; k < 8; ++k)
                ok(x.doc.deleteRow(n.NumeroTabellaPercorsi, 7));
    } else {
        ok(x.doc.deleteBookmarkRange("PERCORSI_S", "PERCORSI_E"));
    }
    if (modo == engine::Modo::Facciata && !x.d.frequenza) {
        // The window table comes right after the path table, so 5 becomes 6. From here on the
        // field holds the number of the window table.
        if (n.TabellaPercorsiPresente)
            ++n.NumeroTabellaPercorsi;
        n.TabellaInfissiPresente = true;
        const int t = n.NumeroTabellaPercorsi;
        // Component 0 is written into the last row the template already has, and each opening gets
        // a row of its own. Component 0 must therefore come first: after an opening, rowCount
        // would point at the opening's row.
        for (const engine::RigaComponente& c : x.scheda.componenti) {
            if (c.indice > 0)
                ok(x.doc.addRow(t));
            // Read after addRow, so it is the row just added, or the template's last one for
            // component 0.
            const int r = ok(x.doc.rowCount(t));
            if (c.indice > 0)
                // Named as the window names it, in the report's language.
                x.cella(t, r, 1, x.m(riga::kApertura) + QStringLiteral(" %1").arg(c.indice));
            x.cella(t, r, 2, x.n(c.r));
            x.cella(t, r, 3, x.n(c.quotaEnergia));
            x.cella(t, r, 4, x.n(c.area));
            x.cella(t, r, 5, x.n(c.quotaArea));
            // For component 0 the first and last columns keep the template's content; just the
            // openings are named and described.
            if (c.indice > 0)
                x.cella(t, r, 6, c.descrizione);
        }
        // The terms from the parts to D2m,nT,w, so that a reader can redo the result.
        if (x.scheda.facciata) {
            // facciata is optional; the enclosing test makes this dereference valid.
            const engine::TerminiFacciata& f = *x.scheda.facciata;
            // The terms are listed in the order in which they are added up, with the result last.
            // As an example of the volume term, V = 50 m³, S = 10 m² and the usual T0 = 0.5 s give
            // 10 lg(50/30), about 2.2 dB.
            std::vector<std::pair<QString, engine::Numero>> termini = {
                {QStringLiteral("R'w"), f.rComponenti}};
            // Printed just when the sheet has it, so a report without this correction gets one row
            // less, not a row with "-".
            if (f.correzioneLaterali.presente)
                termini.emplace_back(x.m(riga::kCorrezioneLateraliNonNota), f.correzioneLaterali);
            termini.emplace_back(QString::fromUtf8("ΔLfs"), f.deltaLfs);
            termini.emplace_back(QStringLiteral("V [m³]"), f.volume);
            termini.emplace_back(QStringLiteral("10 lg(V/(6 T0 S))"), f.termineVolume);
            termini.emplace_back(QStringLiteral("D2m,nT,w = R'w + ΔLfs + 10 lg(V/(6 T0 S))"), f.d2mnTw);
            // Each term goes in a new row at the end of the window table: name in column 1, value
            // in column 2, the remaining four columns set to empty text.
            for (const auto& [nome, valore] : termini) {
                ok(x.doc.addRow(t));
                const int r = ok(x.doc.rowCount(t));
                x.cella(t, r, 1, nome);
                x.cella(t, r, 2, x.n(valore));
                for (int c = 3; c <= 6; ++c)
                    x.cella(t, r, c, QString());
            }
        }
        // Leaves before the deletion below, which would remove the table just filled.
        return;
    }
    ok(x.doc.deleteBookmarkRange("INFISSI_S", "INFISSI_E"));
}

// ---- Geometry and pictures -----------------------------------------------------

void immagine(Sezione& x, int tabella, int riga, int colonna, const QImage& figura, double scala) {
    // Nothing to show leaves the cell as it is; the report goes on.
    if (!figura.isNull())
        ok(x.doc.insertImage(tabella, riga, colonna, figura, scala, scala));
}

// A picture of the program folder: when its file is missing the cell says so,
// naming the file, rather than staying blank.
void immagineFile(Sezione& x, int tabella, int r, int colonna, const QImage& figura, double scala,
                  const QString& file) {
    // Used also for pictures handed in by the caller: `file` serves for the message alone and is
    // not read here.
    if (figura.isNull())
        x.cella(tabella, r, colonna, x.m(riga::kImmagineNonDisponibile) + QStringLiteral(": ") + file);
    else
        immagine(x, tabella, r, colonna, figura, scala);
}

// Shipped pictures are drawn afresh for the page: the program folder's copies
// are made for the windows, too coarse to print.
constexpr double kPpiStampa = 330;

// A picture of the program folder for the report, `scala` times its size at
// 96 dpi: a picture of the shipped table drawn again at print resolution, any
// other as the file holds it; null when the file is missing.
QImage ImmagineStampa(const QString& cartella, const QString& percorso, double scala) {
    // `percorso` is relative to the program folder, and in the same form it is the key searched
    // for in the picture table, so it must be spelled exactly as there.
    const QString file = QDir(cartella).filePath(percorso);
    // The null picture is the signal the callers test, to try another picture or to have
    // immagineFile name the missing file.
    if (!QFileInfo::exists(file))
        return {};
    // Drawing needs the fonts of a GUI application; without one the file is used as it is.
    const bool disegna = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    for (const immagini::Entry& voce : immagini::pictureTable()) {
        if (!disegna || voce.percorso != percorso)
            continue;
        // A copy, since the table's own entry must keep its window size.
        immagini::Entry grande = voce;
        // Pixels needed for the wanted size at 330 dpi. With scala 1.2, k is 1.2 * 330 / 96 =
        // 4.125, so a picture 200 pixels wide is drawn 825 wide. At 330 dpi that is 2.5 inches,
        // the same as 240 pixels at 96 dpi, or 1.2 times 200.
        const double k = scala * kPpiStampa / 96.0;
        grande.dimensione = QSize(static_cast<int>(std::lround(voce.dimensione.width() * k)),
                                  static_cast<int>(std::lround(voce.dimensione.height() * k)));
        QImage figura = immagini::drawPicture(grande);
        // Qt stores the resolution in dots per metre: 330 / 0.0254 gives 12992. Without it the
        // larger pixel count would be taken for a larger picture.
        const int puntiMetro = static_cast<int>(std::lround(kPpiStampa / 0.0254));
        figura.setDotsPerMeterX(puntiMetro);
        figura.setDotsPerMeterY(puntiMetro);
        return figura;
    }
    QImage figura(file);
    // Instead of resampling, the resolution is changed and the pixels are kept. A file that states
    // no resolution is taken as 96 dpi.
    if (!figura.isNull()) {
        // Scaled here, so that every picture goes in at its own size.
        const double dpi = figura.dotsPerMeterX() > 0 ? figura.dotsPerMeterX() * 0.0254 : 96.0;
        // Dividing by the scale packs the pixels closer for a smaller picture: 96 dpi at scala 0.7
        // becomes about 137 dpi, or 5399 dots per metre, and prints at 0.7 of its size. The scale
        // must not be zero.
        const int puntiMetro = static_cast<int>(std::lround(dpi / scala / 0.0254));
        figura.setDotsPerMeterX(puntiMetro);
        figura.setDotsPerMeterY(puntiMetro);
    }
    return figura;
}

// Fills the views, the room sizes, the offsets or facade data, and the junction table. It reads
// the flags set by percorsi, so it must run after it, and it leaves in n the table number from
// which strutture goes on.
void geometria(Sezione& x, NumeriTabelle& n) {
    const StatoCalcolo& s = x.s;
    const engine::Modo modo = s.ModoCalcolo;
    const bool fac = modo == engine::Modo::Facciata;
    // Side by side applies to airborne calculations between rooms alone; impact sound takes the
    // "one above the other" branches below whatever TipologiaAmbienti holds.
    const bool affiancati = modo == engine::Modo::Ambienti && s.TipologiaAmbienti == 0;
    x.sostituisci("[DESCRIZIONE_VISTA1]", x.d.titoloPianta);
    x.sostituisci("[DESCRIZIONE_VISTA2]", fac ? x.d.titoloFacciata : x.d.titoloLaterale);
    x.sostituisci("[DESCRIZIONE_VISTA3]", x.d.titoloVista3d);

    // Starts from the views' number in the full template and takes off the tables deleted before
    // them. A facade without frequency gives 9 - 2 = 7, rooms without frequency lose the window
    // table too and give 6, and rooms with frequency lose the path and window tables and also give
    // 7.
    n.NumeroTabellaViste = 9;
    if (!x.d.frequenza)
        n.NumeroTabellaViste -= 2;
    if (!n.TabellaInfissiPresente)
        --n.NumeroTabellaViste;
    if (!n.TabellaPercorsiPresente)
        --n.NumeroTabellaViste;
    // The junction table directly follows the views.
    n.NumeroTabellaGiunti = n.NumeroTabellaViste + 1;

    immagine(x, n.NumeroTabellaViste, 2, 1, x.d.pianta, 0.6);
    if (fac) {
        // The facade's shape as the window shows it, drawn again for the page.
        const QString file =
            QStringLiteral("immagine/Forma facciata/") + QString::fromStdString(s.ImmagineFormaFacciata);
        // The factor 1.2 is already in the returned picture, so it is inserted at 1.0. The
        // fallback is the window's own picture, not yet enlarged, and so gets 1.2 on insertion. If
        // that one is null too, the cell names the file.
        const QImage forma = ImmagineStampa(x.d.cartellaProgramma, file, 1.2);
        if (forma.isNull())
            immagineFile(x, n.NumeroTabellaViste, 2, 2, x.d.formaFacciata, 1.2, file);
        else
            immagine(x, n.NumeroTabellaViste, 2, 2, forma, 1.0);
    } else {
        immagine(x, n.NumeroTabellaViste, 2, 2, x.d.laterale, 0.6);
    }
    immagine(x, n.NumeroTabellaViste, 2, 3, x.d.vista3d, 0.6);

    const QString per = QStringLiteral(" x ");
    // k is the room number, 1 or 2, used directly as the index into the stored arrays.
    auto larghezza = [&](int k) { return x.testo(s.LarghezzaAmbiente[static_cast<std::size_t>(k)]); };
    auto lunghezza = [&](int k) { return x.testo(s.LunghezzaAmbiente[static_cast<std::size_t>(k)]); };
    auto altezza = [&](int k) { return x.testo(s.AltezzaAmbiente[static_cast<std::size_t>(k)]); };
    if (affiancati) {
        x.sostituisci("[LARGH]", larghezza(1) + per);
        x.sostituisci("[LUNGH]", lunghezza(1) + per);
        x.sostituisci("[ALT]", altezza(1));
        x.sostituisci("[LARGH2]", larghezza(2) + per);
        x.sostituisci("[LUNGH2]", lunghezza(2) + per);
        x.sostituisci("[ALT2]", altezza(2));
    } else if (fac) {
        // The single room goes under the keys ending in 2. The other three are replaced by empty
        // text, or they would be printed as they stand.
        x.sostituisci("[LARGH2]", x.testo(s.LarghezzaDivisorio) + per);
        x.sostituisci("[LUNGH2]", x.testo(s.ProfonditaAmbiente) + per);
        x.sostituisci("[ALT2]", x.testo(s.AltezzaDivisorio));
        x.sostituisci("[LARGH]", QString());
        x.sostituisci("[LUNGH]", QString());
        x.sostituisci("[ALT]", QString());
    } else {
        // One room above the other: the dialog keeps heights in the lengths.
        x.sostituisci("[LARGH2]", larghezza(1) + per);
        // The rooms change places too: room 1 fills the keys ending in 2, and room 2 the plain
        // ones. A room stored with width 4, "height" 5 and "length" 2.7 is thus printed as 4 x 5 x
        // 2.7, real height last.
        x.sostituisci("[LUNGH2]", altezza(1) + per);
        x.sostituisci("[ALT2]", lunghezza(1));
        x.sostituisci("[LARGH]", larghezza(2) + per);
        x.sostituisci("[LUNGH]", altezza(2) + per);
        x.sostituisci("[ALT]", lunghezza(2));
    }

    // Rooms have an emitting side and two offsets, a facade has a shape and ΔLfs instead. Each
    // branch fills its own keys and empties those of the other.
    if (!fac) {
        x.sostituisci("[DIM_AMBIENTE_EMITTENTE]",
                      x.m(riga::kDimensioniAmbienteEmittenteLarghezza) + QStringLiteral(" [m]: "));
        x.sostituisci("[SCOSTAMENTO_PIANTA]", affiancati
                                                  ? x.m(riga::kScostamentoPianta) + QStringLiteral(" [m]: ")
                                                  : x.m(riga::kScostamento) + QStringLiteral(" 1 [m]: "));
        x.sostituisci("[SCOST_P]", x.testo(s.ScostamentoPianta));
        x.sostituisci("[SCOSTAMENTO_LAT]", affiancati ? x.m(riga::kScostamento) + QStringLiteral(" [m]: ")
                                                      : x.m(riga::kScostamento) + QStringLiteral(" 2 [m]:"));
        x.sostituisci("[SCOST_L]", x.testo(s.ScostamentoLaterale));
        x.sostituisci("[CARATTERISTICHE_FACCIATA]", QString());
        // The four keys are searched for as one text, so they must stand next to each other in the
        // template with nothing between. The facade branch replaces them one at a time. The same
        // applies to the joined offset keys there.
        x.sostituisci("[TIPOLOGIAFACCIATA_D][TIPOLOGIAFACCIATA_V][DLFS_D][DLFS_V]", QString());
    } else {
        x.sostituisci("[DIM_AMBIENTE_EMITTENTE]", QString());
        x.sostituisci("[SCOSTAMENTO_PIANTA][SCOST_P]", QString());
        x.sostituisci("[SCOSTAMENTO_LAT][SCOST_L]", QString());
        x.sostituisci("[CARATTERISTICHE_FACCIATA]", x.m(riga::kCaratteristicheFacciata));
        x.sostituisci("[TIPOLOGIAFACCIATA_D]", x.m(riga::kFormaFacciata) + QStringLiteral(": "));
        const QString forma = QString::fromStdString(s.ImmagineFormaFacciata);
        // The name must be long enough for a dot and a three-letter extension, which are cut off
        // below when the shape is not in the catalogue. Shorter text ends the section with this
        // message.
        if (forma.size() < 4)
            throw Guasto{QStringLiteral("nome della forma della facciata non valido: \"%1\"").arg(forma)};
        // The catalogue's shapes are named in the report's language; a stored
        // name the catalogue does not hold is shown as stored.
        QString nome;
        // The message number is the base plus the shape's enum value, so the messages must follow
        // the order of the enum. The picture number is added just for shapes drawn in more than
        // one picture, where the name alone would be ambiguous.
        if (const auto f = engine::FormaDaImmagine(s.ImmagineFormaFacciata)) {
            nome = x.m(riga::kNomiForme + static_cast<int>(f->forma));
            if (engine::NumeroImmagini(f->forma) > 1)
                nome += QStringLiteral(" ") + QString::number(f->immagine);
        } else {
            // A stored "forma_nuova.gif" is shown as "forma nuova": four characters are dropped
            // from the end and underscores become spaces.
            nome = forma.left(forma.size() - 4);
            nome.replace(QLatin1Char('_'), QLatin1Char(' '));
        }
        x.sostituisci("[TIPOLOGIAFACCIATA_V]", nome + QStringLiteral("   "));
        x.sostituisci("[DLFS_D]", QString::fromUtf8("ΔLfs = "));
        x.sostituisci("[DLFS_V]", x.f1(s.DeltaLfs) + QStringLiteral("   "));
    }

    const int t = n.NumeroTabellaGiunti;
    // Row 1 is the heading, so junction j is written in row j + 2: label in column 1, picture in
    // 2, description in 3.
    for (int j = 0; j < engine::kGiunti; ++j) {
        // arg() replaces both %1 at once, so junction 0 reads "DF1f1" between rooms and "Df1" for
        // a facade, which has no emitting side.
        const QString etichetta =
            fac ? QStringLiteral("Df%1").arg(j + 1) : QStringLiteral("DF%1f%1").arg(j + 1);
        const std::string& descrizione = s.TabellaGiunti[static_cast<std::size_t>(j)].Descrizione;
        // A junction whose flanking elements were never chosen carries no path.
        const std::size_t ricevente = static_cast<std::size_t>(engine::Elf1) + static_cast<std::size_t>(j);
        // Adding j to the first element works because the four flanking elements of a side have
        // consecutive indices.
        const std::size_t emittente = static_cast<std::size_t>(engine::ElF1) + static_cast<std::size_t>(j);
        // One flanking element with a mass is enough to count the junction as used. For a facade
        // just the receiving side is looked at.
        const bool usato = s.Elementi[ricevente].Valori.MassaBase > 0 ||
                           (!fac && s.Elementi[emittente].Valori.MassaBase > 0);
        x.cella(t, j + 2, 1, etichetta);
        if (!usato) {
            x.cella(t, j + 2, 3, x.m(riga::kPercorsoEscluso));
            const QString senza = QStringLiteral("immagine/senza_giunti.gif");
            immagineFile(x, t, j + 2, 2, ImmagineStampa(x.d.cartellaProgramma, senza, 0.7), 1.0, senza);
            continue;
        }
        x.cella(t, j + 2, 3, descrizione);
        // The junction's type is read from the number before the first dot, so a description such
        // as "3. ..." gives type 3. No dot, or a dot as first character, leaves no number to read.
        const auto punto = descrizione.find('.');
        bool numero = punto != std::string::npos && punto > 0;
        int tipo = 0;
        if (numero) {
            const QString testa = QString::fromStdString(descrizione.substr(0, punto)).trimmed();
            // toInt clears `numero` when the text is not a whole number, so "giunto. 3" ends in
            // the fallback below, as does a value outside 0 to 255.
            tipo = testa.toInt(&numero);
            numero = numero && tipo >= 0 && tipo <= 255;
        }
        // A description without its number (an older project) falls back on
        // the junction's stored type rather than losing the whole report.
        if (!numero)
            tipo = s.TabellaGiunti[static_cast<std::size_t>(j)].Tipo;
        const QString file = ImmagineGiunto(modo, s.TipologiaAmbienti, j, tipo);
        QImage figura = ImmagineStampa(x.d.cartellaProgramma, file, 0.7);
        // When the junction's picture is missing the "no junction" one stands in. If that is
        // missing as well, the cell reports `file`, the junction's own picture.
        if (figura.isNull())
            figura = ImmagineStampa(x.d.cartellaProgramma, QStringLiteral("immagine/senza_giunti.gif"), 0.7);
        // ImmagineStampa has already applied the 0.7, hence the scale of 1.0 here.
        immagineFile(x, t, j + 2, 2, figura, 1.0, file);
    }
}

// ---- Structures -----------------------------------------------------------------

void struttureElemento(Sezione& x, int t, const std::string& p, int k, int e) {
    // Fills table t for one flanking element: p and k build the template's keys, while e is the
    // element's index in the state. Rows that have no data are deleted.
    const StatoCalcolo& s = x.s;
    const auto& el = s.Elementi[static_cast<std::size_t>(e)];
    const auto& v = el.Valori;
    // Left open on purpose: "[RF3" is completed with "_MASSA]" for the base element and
    // "ADD_MASSA]" for its additional layer.
    const std::string radice = "[" + p + std::to_string(k);
    // Decides by the number itself: zero means not given. `valore` below decides by the element
    // instead, so a chosen element with a value of zero prints the zero.
    auto trattino = [&](double valore) { return valore > 0 ? x.f1(valore) : QStringLiteral("-"); };
    // An element never chosen takes no part: it is said so, not printed as zeros.
    const bool scelto = el.BaseScelta || v.MassaBase > 0;
    auto valore = [&](double numero) { return scelto ? x.f1(numero) : QStringLiteral("-"); };
    x.sostituisci(radice + "_DESCR]",
                  scelto ? QString::fromStdString(el.NomeBase) : x.m(riga::kPercorsoEscluso));
    x.cella(t, 3, 2, scelto ? el.InfoBase : std::string());
    x.sostituisci(radice + "_MASSA]", valore(v.MassaBase));
    x.sostituisci(radice + "_SPESS]", trattino(v.SpessoreBase));
    x.sostituisci(radice + "_RW]", valore(v.RwBase));
    if (x.d.frequenza) {
        std::vector<std::pair<std::string, std::string>> bande;
        bande.reserve(16);
        // The 16 printed bands start at 100 Hz, which is index 3 in the stored spectrum, so key 0
        // takes SpettroR[3] and key 15 takes SpettroR[18].
        for (int b = 0; b < 16; ++b)
            bande.emplace_back(
                radice + "_" + std::to_string(b) + "]",
                u8(valore(
                    s.Elementi[static_cast<std::size_t>(e)].SpettroR[static_cast<std::size_t>(b) + 3])));
        x.sostituisciTutte(bande);
    } else {
        // The same index twice removes rows 7 and 8, the second having moved up. The rows of the
        // layer, which began at 9, now begin at 7.
        ok(x.doc.deleteRow(t, 7));
        ok(x.doc.deleteRow(t, 7));
    }
    // A layer is printed just when it improves the index; with an improvement of zero or less its
    // six rows are removed, even if a layer is named.
    if (v.DeltaRwStrato > 0) {
        x.sostituisci(radice + "ADD_DESCR]", nomeStrato(x, el.NomeStrato));
        x.sostituisci(radice + "ADD_SPESS]", trattino(v.SpessoreStrato));
        x.sostituisci(radice + "ADD_MASSA]", x.f1(v.MassaStrato));
        x.sostituisci(radice + "ADD_RW_VAL]", x.f1(v.DeltaRwStrato));
    } else {
        // Deletes six rows from the top of the layer's block, each time at the same index. The
        // start is 9 with frequency data and 7 without, because of the two rows deleted above.
        for (int r = 0; r < 6; ++r)
            ok(x.doc.deleteRow(t, x.d.frequenza ? 9 : 7));
    }
}

// Fills one table for the separating element, four for the receiving side and, between rooms in
// airborne mode, four for the emitting side. t moves on one table at a time: a facade without
// frequency has its junctions in table 8, its wall in 9 and the flanking elements in 10 to 13.
void strutture(Sezione& x, const NumeriTabelle& n) {
    const StatoCalcolo& s = x.s;
    const engine::Modo modo = s.ModoCalcolo;
    // The separating element is a floor for impact sound and for rooms one above the other,
    // otherwise a wall. It also decides the names of flanking elements 3 and 4 below.
    const bool solaio =
        modo == engine::Modo::Calpestio || (modo == engine::Modo::Ambienti && s.TipologiaAmbienti == 1);
    int t = n.NumeroTabellaGiunti + 1;
    const auto& v = s.Elementi[engine::ElD].Valori;
    // The facade's own wall is no separating wall.
    const QString tipo = modo == engine::Modo::Facciata
                             ? x.m(riga::kParete) + QStringLiteral(" ") + x.m(riga::kFacciata)
                             : x.m(solaio ? riga::kSolaioSeparazione : riga::kPareteSeparazione);
    x.sostituisci("[DIVISORIO_TIPO]", QStringLiteral("D - ") + tipo);
    x.sostituisci("[DIVISORIO_DESCR]", s.Elementi[engine::ElD].NomeBase);
    x.cella(t, 3, 2, s.Elementi[engine::ElD].InfoBase);
    x.sostituisci("[DIVISORIO_MASSA]", x.f1(v.MassaBase));
    // A thickness not given reads "-" as the flanking elements' do, not "0,0 mm".
    auto spessore = [&x](double mm) { return mm > 0 ? x.f1(mm) : QStringLiteral("-"); };
    x.sostituisci("[DIVISORIO_SPESS]", spessore(v.SpessoreBase));
    // The label follows the mode, while the value below comes from RwBase in both cases: for
    // impact sound that field is printed as the equivalent Ln,w.
    x.sostituisci("[DIVISORIO_RWLNW]",
                  x.m(modo == engine::Modo::Calpestio ? riga::kIndiceLnWEq : riga::kPotereFonoisolanteRw) +
                      QStringLiteral(" [dB]"));
    x.sostituisci("[DIVISORIO_RWLNW_VAL]", x.f1(v.RwBase));
    if (x.d.frequenza) {
        x.sostituisci("[TRi]", QString::fromLatin1(modo == engine::Modo::Calpestio ? "Ln" : "R"));
        std::vector<std::pair<std::string, std::string>> bande;
        for (int b = 0; b < 16; ++b) {
            // Same shift by 3 as for the flanking elements. For impact sound the spectrum comes
            // from SpettroLn in the state, not from the element.
            const auto banda = static_cast<std::size_t>(b) + 3;
            bande.emplace_back(
                "[dr" + std::to_string(b) + "]",
                u8(x.f1(modo == engine::Modo::Calpestio ? s.SpettroLn[banda]
                                                        : s.Elementi[engine::ElD].SpettroR[banda])));
        }
        x.sostituisciTutte(bande);
    } else {
        // Rows 7 and 8 go here too, so the layer's block below starts at 7 instead of 9.
        ok(x.doc.deleteRow(t, 7));
        ok(x.doc.deleteRow(t, 7));
    }
    // Same rule as in struttureElemento: the improvement, not the layer's name, decides whether
    // the block is filled or deleted.
    if (v.DeltaRwStrato > 0) {
        x.sostituisci("[DIVISORIOADD_DESCR]", nomeStrato(x, s.Elementi[engine::ElD].NomeStrato));
        x.sostituisci("[DIVISORIOADD_MASSA]", x.f1(v.MassaStrato));
        x.sostituisci("[DIVISORIOADD_SPESS]", spessore(v.SpessoreStrato));
        x.sostituisci("[DIVISORIO_DRWDLNW]",
                      modo == engine::Modo::Calpestio
                          ? x.m(riga::kRiduzioneRumoreCalpestioDLw) + QStringLiteral(" [dB]")
                          : x.m(riga::kIncrementoPotereFonoisolante) + QString::fromUtf8(" ΔRw [dB]"));
        x.sostituisci("[DIVISORIOADD_RWLNW_VAL]", x.f1(v.DeltaRwStrato));
    } else {
        for (int r = 0; r < 6; ++r)
            ok(x.doc.deleteRow(t, x.d.frequenza ? 9 : 7));
    }
    // Walls for rooms one above the other, else the floor and the ceiling.
    auto tipologia = [&x, solaio](int k, const char* lato) -> QString {
        // k is 3 or 4. With rooms side by side, 3 is the floor and 4 the ceiling, so tipologia(3,
        // "f") gives the word for floor followed by "f3".
        return x.m(solaio   ? 289
                   : k == 3 ? riga::kPavimento
                            : riga::kSoffitto) +
               QLatin1Char(' ') + QString::fromLatin1(lato) + QString::number(k);
    };
    x.sostituisci("[RF3_TIPOLOGIA]", tipologia(3, "f"));
    x.sostituisci("[RF4_TIPOLOGIA]", tipologia(4, "f"));
    // ++t comes before the call, so the first flanking table is the one after the separating
    // element's. The receiving elements are stored at 5 to 8, hence k + 4.
    for (int k = 1; k <= 4; ++k)
        struttureElemento(x, ++t, "RF", k, k + 4);
    if (modo != engine::Modo::Calpestio && modo != engine::Modo::Facciata) {
        x.sostituisci("[EF3_TIPOLOGIA]", tipologia(3, "F"));
        x.sostituisci("[EF4_TIPOLOGIA]", tipologia(4, "F"));
        // The emitting elements are stored at 1 to 4, so k serves both as the key's number and as
        // the index.
        for (int k = 1; k <= 4; ++k)
            struttureElemento(x, ++t, "EF", k, k);
    } else {
        // No tables are filled for an emitting room in these modes, so the whole marked section is
        // removed with its keys.
        ok(x.doc.deleteBookmarkRange("CARAT_AMBEMIT_S", "CARAT_AMBEMIT_E"));
    }
}

} // namespace

// Builds the "label: value" lines from the two parallel rows of InfoRelazione, labels in 0 and
// values in 1. Values that are blank or just spaces are left out with their label; if none is
// filled in, the result is empty.
std::string InformazioniRelazione(const StatoCalcolo& s) {
    std::string testo;
    for (int i = 0; i < 6; ++i) {
        const std::string& valore = s.InfoRelazione[1][static_cast<std::size_t>(i)];
        if (QString::fromStdString(valore).trimmed().isEmpty())
            continue;
        // The break goes before each line but the first, so skipped entries leave neither empty
        // lines nor a break at the end.
        if (!testo.empty())
            testo += "\n";
        testo += s.InfoRelazione[0][static_cast<std::size_t>(i)] + ": " + valore;
    }
    return testo;
}

// Draws the result against the shifted reference curve. It depends on the state and the messages
// alone, with no document, and risultati inserts the returned picture in the report.
QImage GraficoRelazione(const StatoCalcolo& s, const dao::MessageTable& m) {
    const engine::Modo modo = s.ModoCalcolo;
    // The curve over the bands the window draws: 50-4000 Hz between rooms, 100-3150 Hz otherwise.
    const int primo = modo == engine::Modo::Ambienti ? 0 : 3,
              ultimo = modo == engine::Modo::Ambienti ? 19 : 18;
    office::ChartCurve risultato;
    risultato.label = modo == engine::Modo::Calpestio  ? QStringLiteral("L'n [dB]")
                      : modo == engine::Modo::Facciata ? QStringLiteral("D2m,nT [dB]")
                                                       : QStringLiteral("R' [dB]");
    risultato.colour = QColor(0, 0, 255);
    // Values of zero or less are not copied, so those bands keep the default that ChartCurve gives
    // them.
    for (int b = primo; b <= ultimo; ++b)
        if (s.SpettroRisultato[static_cast<std::size_t>(b)] > 0)
            risultato.values[static_cast<std::size_t>(b)] = s.SpettroRisultato[static_cast<std::size_t>(b)];
    office::ChartCurve riferimento;
    riferimento.label = m(riga::kRif) + QStringLiteral(" [dB]");
    riferimento.colour = Qt::black;
    riferimento.points = false;
    // The 16 reference values go to bands 3 to 18, each moved by the same whole shift: a curve
    // value of 33 with a shift of -2 is drawn at 31.
    for (int i = 0; i < 16; ++i)
        riferimento.values[static_cast<std::size_t>(i) + 3] =
            s.CurvaRiferimento[static_cast<std::size_t>(i)] + static_cast<double>(s.TraslazioneRiferimento);
    office::BandChart grafico;
    grafico.curves = {risultato, riferimento};
    grafico.xTitle = m(riga::kFrequenzaHz);
    grafico.yTitle = QStringLiteral("dB");
    // Proportions of the printed figure, in millimetres.
    grafico.widthMm = 160;
    grafico.heightMm = 65;
    return office::drawBandChart(grafico);
}

// Limits by building category, written as text because they go straight into the template. The
// comparison is exact, so a lower-case letter or an empty category falls through to the empty
// limits at the end.
LimitiCategoria LimitiDPCM(const std::string& categoria) {
    if (categoria == "A" || categoria == "C")
        return {QStringLiteral("50"), QStringLiteral("40"), QStringLiteral("63")};
    if (categoria == "B" || categoria == "F" || categoria == "G")
        return {QStringLiteral("50"), QStringLiteral("42"), QStringLiteral("55")};
    if (categoria == "D")
        return {QStringLiteral("55"), QStringLiteral("45"), QStringLiteral("58")};
    if (categoria == "E")
        return {QStringLiteral("50"), QStringLiteral("48"), QStringLiteral("58")};
    return {};
}

// Path, relative to the program folder, of the picture for junction j (0 to 3) of type n. Rooms
// side by side with type 5 give "immagine/Giunti/g5_2.jpg" for j = 0 and "immagine/Giunti/g5.jpg"
// for j = 1; a facade reverses this within its own folder.
QString ImmagineGiunto(engine::Modo modo, int tipologia, int j, int n) {
    QString cartella = QStringLiteral("Giunti");
    bool dispariConSuffisso = true; // junctions 1 and 3 take "_2"
    if (modo == engine::Modo::Facciata) {
        cartella = QStringLiteral("Giunti facciata");
        dispariConSuffisso = false;
    } else if (modo == engine::Modo::Calpestio) {
        cartella = QStringLiteral("Giunti calpestio");
        dispariConSuffisso = false;
    } else if (tipologia == 1) {
        cartella = QStringLiteral("Giunti sovrapposti");
    }
    const bool primoOTerzo = j == 0 || j == 2;
    // Comparing the two flags covers both rules: when true, junctions 1 and 3 get the suffix; when
    // false, 2 and 4 do.
    const bool suffisso = primoOTerzo == dispariConSuffisso;
    return QStringLiteral("immagine/%1/g%2%3.jpg")
        .arg(cartella)
        .arg(n)
        .arg(suffisso ? QStringLiteral("_2") : QString());
}

// Tells whether the document holds the main keys of this report, returning the document's message
// if not. It must be run before ScriviRelazioneCalcolo, which replaces these keys and does not
// call it itself.
std::expected<void, QString> ControllaModelloCalcolo(office::WordDocument& doc) {
    if (auto esito = doc.requireKeys({"[CODICE_ALLEGATO]", "[RISULTATO_CALCOLO_DESCR]", "[TIPO_CALCOLO_AMB]",
                                      "[AMB1DESCR]", "[VALORE_CALC]", "[INFO_RELAZIONE]",
                                      "[TIPO_CALCOLO_NORMA]", "[TIPO_CALCOLO]", "[RISULTATO_CALCOLO]"});
        !esito)
        return std::unexpected(QString::fromStdString(esito.error().message));
    return {};
}

// Writes the whole report and returns the table numbers reached. The first section that fails
// stops the work and its error is returned; what was written before stays in the document.
std::expected<NumeriTabelle, ErroreRelazione> ScriviRelazioneCalcolo(office::WordDocument& doc,
                                                                     const DatiEsportazione& d,
                                                                     const dao::MessageTable& m,
                                                                     const std::function<void(int)>& avanza) {
    Sezione x(doc, d, m);
    NumeriTabelle n;
    // `avanza` may be empty, and calling an empty std::function would throw.
    auto passo = [&](int v) {
        if (avanza)
            avanza(v);
    };
    // The header reports no progress of its own; the first step announced is 2, after the results.
    if (auto r = sezione([&] { intestazione(x); }, m(riga::kErroreSezione) + QStringLiteral(" 1:"), false);
        !r)
        return std::unexpected(r.error());
    // For this and the following sections the step is announced before the result is checked, so
    // progress moves on even when the section has failed.
    auto r = sezione([&] { risultati(x); }, m(riga::kErroreSezione) + QStringLiteral(" 3 :"), false);
    passo(2);
    if (!r)
        return std::unexpected(r.error());
    // The tables section reports through the frame.
    r = sezione([&] { percorsi(x, n); }, m(riga::kErroreDuranteCreazioneDocumento) + QStringLiteral(":"),
                true);
    passo(3);
    if (!r)
        return std::unexpected(r.error());
    r = sezione([&] { geometria(x, n); }, m(riga::kErroreSezioneGeometria) + QStringLiteral(":"), false);
    passo(4);
    if (!r)
        return std::unexpected(r.error());
    r = sezione([&] { strutture(x, n); }, m(riga::kErroreSezioneStrutture) + QStringLiteral(":"), false);
    passo(5);
    if (!r)
        return std::unexpected(r.error());
    return n;
}

} // namespace pirn::esportazioni
