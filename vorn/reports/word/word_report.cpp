// Vorn's Word report: part 1 (heading, results, band section) and the
// layer section of walls and floors.
#include "vorn/reports/word/word_report.h"
#include "righe/vorn.h"

#include "vorn/rules/element_kinds.h"

#include "platform/runtime/numbers.h"

#include <algorithm>
#include <cmath>

namespace vorn::word {

using office::fail;
using office::ReplaceMode;
using office::Result;

namespace {

std::string u8(const QString& s) {
    return s.toStdString();
}

Result<void> sostituisci(office::WordDocument& doc, const QString& key, const QString& value,
                         ReplaceMode mode = ReplaceMode::One) {
    auto r = doc.replace(u8(key), u8(value), mode);
    if (!r)
        return std::unexpected(r.error());
    return {};
}

// The same, and an error when the template has no such placeholder: a
// template edited for an earlier release must not lose the value silently.
Result<void> sostituisciUna(office::WordDocument& doc, int table, const QString& key, const QString& value) {
    auto r = doc.replace(u8(key), u8(value), ReplaceMode::One);
    if (!r)
        return std::unexpected(r.error());
    if (*r == 0)
        return fail(office::Reason::TemplateForm, "table " + std::to_string(table) + " has no " + u8(key),
                    {std::to_string(table) + ": " + u8(key)});
    return {};
}

#define TRY(expr)                                                                                            \
    do {                                                                                                     \
        if (auto r_ = (expr); !r_)                                                                           \
            return std::unexpected(r_.error());                                                              \
    } while (0)

bool lineaOSoffitto(const QString& tipo) {
    return kinds::rivestimento(kinds::tipoCalcolo(tipo));
}

// The sheet's numbers in the report's language.
scheda::Formato formato(const MessageTable& m) {
    return scheda::Formato(runtime::numberLanguageOf(m.language().toStdString()));
}

// A material property as its record holds it: the shortest form, in the report's language.
QString proprieta(const scheda::Formato& f, double v) {
    return QString::fromStdString(runtime::numberToText(v, runtime::localeOf(f.lingua())));
}

} // namespace

QString modelloDelTipo(const QString& tipo) {
    if (lineaOSoffitto(tipo))
        return QStringLiteral("Template_calcolo_vorn_controp.docx");
    if (kinds::tipoCalcolo(tipo) == kinds::TipoCalcolo::Facciata)
        return QStringLiteral("Template_calcolo_vorn_composta.docx");
    return QStringLiteral("Template_calcolo_vorn_calc.docx");
}

QString nomeDocx(const QString& typed) {
    QString name = typed.trimmed();
    while (name.endsWith(QChar(0)))
        name.chop(1);
    if (!name.endsWith(QStringLiteral(".docx"), Qt::CaseInsensitive))
        name += QStringLiteral(".docx");
    return name;
}

Result<int> parte1(office::WordDocument& doc, const DatiParte1& d, const scheda::Scheda& s,
                   const MessageTable& m) {
    const scheda::Formato f = formato(m);
    const bool calpestio = kinds::tipoCalcolo(d.TipoCalcoloElemento) == kinds::TipoCalcolo::Calpestio;
    TRY(sostituisci(doc, QStringLiteral("[P1_TIPOISOLAMENTO]"),
                    calpestio ? m(riga::kIsolamentoCalpestio2) : m(riga::kIsolamentoAcusticoViaAerea)));
    // Notes, description and annex code: an empty one's row goes. Rows are
    // found by their placeholder: a template edited for an earlier release
    // may hold other rows, and a missing one is an error, never a wrong row.
    struct Voce {
        const char* chiave;
        const QString& valore;
    };
    for (const Voce& v : {Voce{"[P1_NOTE]", d.note}, Voce{"[P1_DESCRIZIONE_ELEMENTO]", d.descrizione},
                          Voce{"[CODICE_ALLEGATO]", d.codiceAllegato}}) {
        if (v.valore.trimmed().isEmpty())
            TRY(doc.deleteRowHolding(1, v.chiave));
        else
            TRY(sostituisci(doc, QString::fromLatin1(v.chiave), v.valore));
    }
    // Project information: the rows the user filled; the empty ones go.
    for (int i = 4; i >= 0; --i) {
        const auto u = static_cast<std::size_t>(i);
        const QString chiave = QStringLiteral("[P1_INFO%1]").arg(i);
        if (d.progetto[u].trimmed().isEmpty()) {
            TRY(doc.deleteRowHolding(1, u8(chiave)));
            continue;
        }
        TRY(sostituisci(doc, QStringLiteral("[P1_INFO_ETICHETTA%1]").arg(i), d.etichetteProgetto[u]));
        TRY(sostituisciUna(doc, 1, chiave, d.progetto[u]));
    }

    // Element kind, the rating rows that apply and the improvement.
    QString tipoComp;
    bool conTipo = true;
    std::vector<int> righe;
    std::optional<double> risult2;
    bool conRisult2 = false;
    const auto ts = kinds::struttura(d.TipoStruttura);
    if (ts == kinds::Struttura::VerticaleSingola) {
        tipoComp = kinds::unoDi(kinds::sottotipo(d.SottotipoCalcolo),
                                {kinds::Sottotipo::VetroMonolitico, kinds::Sottotipo::VetroSingoloGenerico,
                                 kinds::Sottotipo::VetroSingoloStratificato})
                       ? m(riga::kVetroSingolo)
                       : m(riga::kPareteSingola2);
        righe = {2, 2, 2};
    } else if (ts == kinds::Struttura::VerticaleDoppia) {
        if (kinds::unoDi(kinds::sottotipo(d.SottotipoCalcolo),
                         {kinds::Sottotipo::Vetrocamera, kinds::Sottotipo::VetrocameraGenerico,
                          kinds::Sottotipo::Vetrocamera1Stratificata,
                          kinds::Sottotipo::Vetrocamera2Stratificate}))
            tipoComp = m(riga::kVetrocamera);
        else {
            tipoComp = m(riga::kPareteDoppia2);
            if (kinds::sottotipo(d.SottotipoCalcolo) == kinds::Sottotipo::LaterizioSEA && d.desolidarizza)
                tipoComp += QLatin1Char(' ') + m(riga::kDesolidarizzata);
        }
        righe = {2, 2, 2};
    } else if (ts == kinds::Struttura::OrizzontaleSingola && !calpestio) {
        tipoComp = m(riga::kSolaio), righe = {2, 2, 2};
    } else if (ts == kinds::Struttura::OrizzontaleDoppia && !calpestio) {
        tipoComp = m(riga::kSolaio), righe = {2, 3}, risult2 = s.deltaRw, conRisult2 = true;
    } else if (ts == kinds::Struttura::OrizzontaleSingola) {
        tipoComp = m(riga::kSolaio), righe = {1, 2, 2}, risult2 = s.deltaLw, conRisult2 = true;
    } else if (ts == kinds::Struttura::OrizzontaleDoppia) {
        tipoComp = m(riga::kSolaio), righe = {1, 2}, risult2 = s.deltaLw, conRisult2 = true;
    } else if (ts == kinds::Struttura::PareteComposta) {
        tipoComp = m(riga::kPareteComposta2);
    } else if (ts == kinds::Struttura::Controplaccaggio) {
        tipoComp = m(riga::kControparete), risult2 = s.deltaRw, conRisult2 = true;
    } else if (ts == kinds::Struttura::Controsoffitto) {
        tipoComp = m(riga::kControsoffitto), risult2 = s.deltaRw, conRisult2 = true;
    } else {
        conTipo = false;
    }
    if (conTipo)
        TRY(sostituisci(doc, QStringLiteral("[P1_TIPO_COMP]"), tipoComp));
    for (int r : righe)
        TRY(doc.deleteRow(2, r));
    if (conRisult2)
        TRY(sostituisci(doc, QStringLiteral("[P1_RISULT2]"),
                        risult2 ? f.indice(*risult2) + QStringLiteral(" dB") : QStringLiteral("-")));

    TRY(sostituisci(doc, QStringLiteral("[P1_TIPO_TEORIA]"), d.teoria0 + QLatin1Char(' ') + d.teoria1));

    // Generic linings have no bands and no spectrum adaptation terms; a composite
    // wall given by single numbers has no bands, but its run combines the terms of its parts.
    const bool senzaBande = !s.bande;
    // A whole rating reads as the standard gives it: "51 (-1; -5) dB", not "51.0".
    QString risult1 = f.indice(s.indice) + QLatin1Char(' ');
    if (!s.termini)
        risult1 += calpestio ? QStringLiteral("(-)") : QStringLiteral("(-; -)");
    else if (calpestio)
        risult1 += QLatin1Char('(') + f.indice(s.Ci) + QLatin1Char(')');
    else
        risult1 +=
            QLatin1Char('(') + f.indice(s.C) + QStringLiteral("; ") + f.indice(s.Ctr) + QLatin1Char(')');
    TRY(sostituisci(doc, QStringLiteral("[P1_RISULT1]"), risult1 + QStringLiteral(" dB")));

    if (senzaBande) {
        TRY(doc.deleteBookmarkRange("P1_FREQ_START", "P1_FREQ_END"));
        return 2;
    }

    const int tabella = 4;
    if (!d.grafico.isNull())
        TRY(doc.insertImage(tabella, 1, 1, d.grafico, 1.0, 1.0));

    const bool senzaEstremi = lineaOSoffitto(d.TipoCalcoloElemento);
    for (int i = 0; i <= 20; ++i) {
        const QString ris = QStringLiteral("[P1_RIS%1]").arg(i);
        if (i >= 3 && i <= 18) {
            TRY(sostituisci(doc, ris, f.banda(s.spettro[i])));
            TRY(sostituisci(doc, QStringLiteral("[P1_RIF%1]").arg(i),
                            f.indice(s.riferimento[static_cast<std::size_t>(i - 3)])));
        } else {
            TRY(sostituisci(doc, ris, senzaEstremi ? QString() : f.banda(s.spettro[i])));
        }
    }

    // Legend rows of the comparison curves.
    const bool composta = kinds::sottotipo(d.SottotipoCalcolo) == kinds::Sottotipo::PareteComposta;
    if (!senzaEstremi && !composta)
        TRY(doc.deleteRow(tabella, 4));
    if (!d.legendaLaboratorio)
        TRY(doc.deleteRowHolding(tabella, "[P1_DATILABORATORIO]"));
    else
        TRY(sostituisci(doc, QStringLiteral("[P1_DATILABORATORIO]"),
                        d.nomeLaboratorio.isEmpty()
                            ? m(riga::kDatiLaboratorio2)
                            : QString(d.nomeLaboratorio + m(riga::kDatiLaboratorio))));
    if (!d.legendaOpera)
        TRY(doc.deleteRowHolding(tabella, "[P1_DATIOPERA]"));
    else
        TRY(sostituisci(doc, QStringLiteral("[P1_DATIOPERA]"),
                        d.nomeOpera.isEmpty() ? m(riga::kDatiOpera3)
                                              : QString(d.nomeOpera + m(riga::kDatiOpera2))));

    TRY(sostituisci(doc, QStringLiteral("[P1_RISULTATOGRAFICO]"),
                    calpestio ? m(riga::kLivelloRumoreCalpestioNormalizzato)
                              : m(riga::kPotereFonoisolante2)));
    TRY(sostituisci(doc, QStringLiteral("[P1_NORMA]"),
                    calpestio ? QStringLiteral("2") : QStringLiteral("1")));
    TRY(sostituisci(doc, QStringLiteral("[P1_TIPORIS]"),
                    calpestio ? QStringLiteral("Lni") : QStringLiteral("Ri")));
    return tabella;
}

namespace {

// Writes rows into the layer table, one row a sheet, numbered as the drawing.
class Righe {
public:
    Righe(office::WordDocument& doc, int tabella, const scheda::Formato& f, const MessageTable& m)
        : doc_(doc), t_(tabella), f_(f), m_(m) {}

    Result<void> riga(int numero, const std::vector<std::pair<int, QString>>& celle) {
        auto rows = doc_.rowCount(t_);
        if (!rows)
            return std::unexpected(rows.error());
        TRY(doc_.setCellText(t_, *rows, 1, std::to_string(numero)));
        for (const auto& [c, text] : celle)
            TRY(doc_.setCellText(t_, *rows, c, u8(text)));
        return doc_.addRow(t_);
    }

    // A layer: name, thickness, density, and the columns of its kind. A lining's
    // leaf lists name, thickness and density only.
    Result<void> strato(const scheda::Strato& st, bool soloMassa = false) {
        std::vector<std::pair<int, QString>> celle{{2, nome(st)}, {3, f_.mm(st.spessore)}};
        if (st.genere != scheda::Genere::Aria && st.genere != scheda::Genere::Riempimento)
            celle.emplace_back(4, f_.densita(st.densita));
        if (!soloMassa) {
            if (st.genere == scheda::Genere::Strutturale || st.genere == scheda::Genere::Smorzante) {
                celle.emplace_back(5, proprieta(f_, st.moduloYoung));
                celle.emplace_back(6, proprieta(f_, st.fattorePerdita));
            } else if (st.genere == scheda::Genere::Resiliente) {
                celle.emplace_back(7, proprieta(f_, st.rigidezzaDinamica));
            } else if (st.genere == scheda::Genere::Fibroso) {
                if (st.moduloYoung != 0 || st.fattorePerdita != 0) {
                    celle.emplace_back(5, proprieta(f_, st.moduloYoung));
                    celle.emplace_back(6, proprieta(f_, st.fattorePerdita));
                }
                celle.emplace_back(8, f_.numero(st.resistivita, 1));
            }
        }
        for (int k = 0; k < st.fogli; ++k)
            TRY(riga(st.numero + k, celle));
        return {};
    }

    QString nome(const scheda::Strato& st) const {
        if (st.genere == scheda::Genere::Aria)
            return m_(riga::kIntercapedineAria);
        if (st.genere == scheda::Genere::Riempimento)
            return m_(riga::kMaterialeFibroso2);
        return st.nome;
    }

    // The empty row the template keeps for the next one goes.
    Result<void> chiudi() {
        auto rows = doc_.rowCount(t_);
        if (!rows)
            return std::unexpected(rows.error());
        return doc_.deleteRow(t_, *rows);
    }

private:
    office::WordDocument& doc_;
    int t_;
    const scheda::Formato& f_;
    const MessageTable& m_;
};

Result<void> immagine(office::WordDocument& doc, int t, int r, int c, const QImage& img, double scala = 1.0) {
    if (img.isNull())
        return {};
    return doc.insertImage(t, r, c, img, scala, scala);
}

// The cross-section at four fifths of the window's size: with its callouts it
// then shares the page with the layer table instead of taking one of its own.
// A floor's or ceiling's stands as tall as its callout strip, twice the
// picture: it goes at three fifths, so that it keeps to the page of its layers.
constexpr double kScalaDisegno = 0.8;
constexpr double kScalaDisegnoSolaio = 0.6;

// The picture without the white rows above and below what it draws: a floor's
// callout strip is twice as tall as its section and often empty at its ends.
QImage senzaBordiBianchi(const QImage& img) {
    if (img.isNull())
        return img;
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    auto bianca = [&rgb](int y) {
        const auto* riga = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x)
            if ((riga[x] & 0xFFFFFF) != 0xFFFFFF)
                return false;
        return true;
    };
    int alto = 0, basso = rgb.height() - 1;
    while (alto < basso && bianca(alto))
        ++alto;
    while (basso > alto && bianca(basso))
        --basso;
    const int margine = rgb.height() / 50;
    alto = std::max(0, alto - margine);
    basso = std::min(rgb.height() - 1, basso + margine);
    QImage out = img.copy(0, alto, img.width(), basso - alto + 1);
    out.setDotsPerMeterX(img.dotsPerMeterX());
    out.setDotsPerMeterY(img.dotsPerMeterY());
    return out;
}

// The drawing table of a wall (drawing, legend row) or of a floor (drawing and
// legend side by side). A drawing that carries its own callouts has no legend:
// its row goes, or its heading is left blank.
Result<void> tavolaDisegno(office::WordDocument& doc, int t, bool solaio, const QImage& disegno,
                           const QImage& legenda) {
    if (solaio) {
        TRY(immagine(doc, t, 2, 1, senzaBordiBianchi(disegno), kScalaDisegnoSolaio));
        if (legenda.isNull())
            return doc.setCellText(t, 1, 2, "");
        return immagine(doc, t, 2, 2, legenda);
    }
    TRY(immagine(doc, t, 2, 1, disegno, kScalaDisegno));
    if (legenda.isNull())
        return doc.deleteRow(t, 3);
    return immagine(doc, t, 3, 1, legenda);
}

// Of the two drawing tables after table t (a wall's, then a floor's), the one
// the element takes is filled and the other deleted.
Result<void> tavoleDisegno(office::WordDocument& doc, int t, bool solaio, const Disegni& disegni) {
    if (solaio) {
        TRY(doc.deleteTable(t + 1));
        return tavolaDisegno(doc, t + 1, true, disegni.disegno, disegni.legendaSolaio);
    }
    TRY(tavolaDisegno(doc, t + 1, false, disegni.disegno, disegni.legendaParete));
    return doc.deleteTable(t + 2);
}

// "[P2_SPESSORE]" and "[P2_MPRIMO]" from the sheet's totals.
Result<void> totali(office::WordDocument& doc, const scheda::Scheda& s, const scheda::Formato& f) {
    TRY(sostituisci(doc, QStringLiteral("[P2_SPESSORE]"),
                    s.spessoreTotale ? f.mm(*s.spessoreTotale) : QStringLiteral("-")));
    return sostituisci(doc, QStringLiteral("[P2_MPRIMO]"), f.massaTotale(s.massaTotale));
}

bool solaio(const scheda::Scheda& s) {
    const auto ts = kinds::struttura(s.tipo.struttura);
    return ts == kinds::Struttura::OrizzontaleDoppia || ts == kinds::Struttura::OrizzontaleSingola;
}

} // namespace

Result<void> parteStrati(office::WordDocument& doc, int tabella, const scheda::Scheda& s,
                         const Disegni& disegni, const MessageTable& m) {
    const scheda::Formato f = formato(m);
    const int t = tabella + 1;
    Righe righe(doc, t, f, m);
    TRY(doc.setColumnWidthsInPercent(t + 1));
    for (const scheda::Strato& st : s.strati)
        TRY(righe.strato(st));
    TRY(righe.chiudi());
    TRY(totali(doc, s, f));
    return tavoleDisegno(doc, t, solaio(s), disegni);
}

Result<void> parteControparete(office::WordDocument& doc, int tabella, const scheda::Scheda& s,
                               const QString& tipoPendino, const Disegni& disegni, const MessageTable& m) {
    const scheda::Formato f = formato(m);
    const int base = tabella + 1;
    const int t = tabella + 2;
    // A ceiling hangs under a base floor, whatever its model.
    const bool soffitto = kinds::tipoCalcolo(s.tipo.calcolo) == kinds::TipoCalcolo::Controsoffitto;
    // The Italian article before the name agrees with it: a base floor is masculine.
    // (An inserted value is not searched again: the name goes in with its article.)
    if (soffitto) {
        const std::string solaio = u8(m(riga::kSolaioBase).toLower());
        auto r = doc.replaceEach(
            {{"della [P2_PARETEBASE]", "del " + solaio}, {"alla [P2_PARETEBASE]", "al " + solaio}});
        if (!r)
            return std::unexpected(r.error());
    }
    TRY(sostituisci(doc, QStringLiteral("[P2_PARETEBASE]"),
                    (soffitto ? m(riga::kSolaioBase) : m(riga::kPareteBase)).toLower(), ReplaceMode::All));

    if (s.strati.empty() || s.strati.front().genere != scheda::Genere::Base)
        return fail("the sheet of a lining has no base element");
    const scheda::Strato& b = s.strati.front();
    const QString descrizione = s.parti.empty() ? QString() : s.parti.front().descrizione;
    TRY(doc.setCellText(base, 2, 1, std::to_string(b.numero)));
    TRY(doc.setCellText(base, 2, 2, u8(b.nome)));
    TRY(doc.setCellText(base, 2, 3, u8(descrizione)));
    // A base of unknown thickness: the dash, and the drawing's note says it is not to scale.
    const bool spessoreIgnoto = !(b.spessore > 0);
    TRY(doc.setCellText(base, 2, 4, spessoreIgnoto ? "–" : u8(f.mm(b.spessore))));
    if (spessoreIgnoto) {
        // (No longer than the sentence it replaces: the page keeps its layout.)
        auto r = doc.replaceEach(
            {{"Disegno in scala; i richiami numerati indicano gli strati dell'elemento.",
              "Base fuori scala (spessore non noto); i richiami numerati indicano gli strati."},
             {"Drawing to scale; the numbered callouts mark the layers of the element.",
              "Base not to scale (thickness not known); the numbered callouts mark the layers."}});
        if (!r)
            return std::unexpected(r.error());
    }
    TRY(doc.setCellText(base, 2, 5, u8(f.massa(b.massaBase))));
    if (b.indiceBase)
        TRY(doc.setCellText(base, 2, 6, u8(f.numero(*b.indiceBase, 1))));

    // The base element is layer 1; the cavity, then the lining leaf.
    Righe righe(doc, t, f, m);
    for (std::size_t i = 1; i < s.strati.size(); ++i)
        TRY(righe.strato(s.strati[i], true));
    TRY(righe.chiudi());

    if (!s.spessoreTotale) {
        // A base of unknown thickness leaves the total unknown: said in words, never
        // a figure (an edited template that words it otherwise gets the dash).
        auto r =
            doc.replaceEach({{"Spessore complessivo: [P2_SPESSORE] mm", "Spessore complessivo: non noto"},
                             {"Total thickness: [P2_SPESSORE] mm", "Total thickness: not known"}});
        if (!r)
            return std::unexpected(r.error());
    }
    TRY(totali(doc, s, f));

    if (kinds::sottotipo(s.tipo.sottotipo) == kinds::Sottotipo::ControsoffittoSEA)
        TRY(sostituisci(doc, QStringLiteral("[P2_TIPOPENDINO]"), tipoPendino));
    else
        TRY(doc.deleteBookmarkRange("P2_PENDINO_START", "P2_PENDINO_END"));

    return tavoleDisegno(doc, t, soffitto, disegni);
}

Result<void> parteComposta(office::WordDocument& doc, int tabella, const scheda::Scheda& s,
                           const MessageTable& m) {
    const scheda::Formato f = formato(m);
    const int t = tabella + 1;
    if (s.parti.empty())
        return fail("the sheet of a composite wall has no opaque part");
    // A part whose surface mass is not known (none picked) has the dash, not "0,0".
    auto massa = [&f](double v) { return v > 0 ? f.massa(v) : QStringLiteral("-"); };
    auto numero = [](const std::optional<double>& v, const auto& scrivi) {
        return v ? scrivi(*v) : QStringLiteral("-");
    };
    auto indice = [&f](double v) { return f.numero(v, 1); };
    auto area = [&f](double v) { return f.area(v); };
    const scheda::Parte& o = s.parti.front();
    const std::string opaca[] = {u8(o.nome), u8(o.descrizione), u8(numero(o.area, area)), u8(massa(o.massa)),
                                 u8(numero(o.indice, indice))};
    for (int c = 1; c <= 5; ++c)
        TRY(doc.setCellText(t, 2, c, opaca[c - 1]));

    for (std::size_t k = 1; k < s.parti.size(); ++k) {
        const scheda::Parte& c = s.parti[k];
        auto rows = doc.rowCount(t + 1);
        if (!rows)
            return std::unexpected(rows.error());
        // A component given by its normalised level difference (a small element, no
        // area) says so: its figure is no Rw.
        QString rw = numero(c.indice, indice);
        if (!c.area && c.indice)
            rw = QStringLiteral("Dn,e,w = ") + rw;
        const std::string cells[] = {std::to_string(k), u8(c.nome), u8(numero(c.area, area)),
                                     u8(massa(c.massa)), u8(rw)};
        for (int col = 1; col <= 5; ++col)
            TRY(doc.setCellText(t + 1, *rows, col, cells[col - 1]));
        TRY(doc.addRow(t + 1));
    }
    auto rows = doc.rowCount(t + 1);
    if (!rows)
        return std::unexpected(rows.error());
    TRY(doc.deleteRow(t + 1, *rows));

    // A composite wall has no single surface mass, and no thickness of its own
    // unless one is given: neither is written as "0,00 kg/m²" or "0,0 mm".
    const double spessore = s.spessoreTotale.value_or(0);
    const bool senzaSpessore = !(spessore > 0);
    // (An inserted text is not searched again: the thickness goes in with it.)
    const std::string mm = u8(f.mm(spessore));
    auto r = doc.replaceEach(
        {{"Spessore: [P2_SPESSORE] mm – massa superficiale: [P2_MPRIMO] kg/m² – area dei componenti",
          senzaSpessore ? "Area dei componenti" : "Spessore: " + mm + " mm – area dei componenti"},
         {"Thickness: [P2_SPESSORE] mm – surface mass: [P2_MPRIMO] kg/m² – area of the components",
          senzaSpessore ? "Area of the components" : "Thickness: " + mm + " mm – area of the components"}});
    if (!r)
        return std::unexpected(r.error());
    TRY(sostituisci(doc, QStringLiteral("[P2_SPESSORE]"),
                    senzaSpessore ? QStringLiteral("-") : f.mm(spessore)));
    // An edited template that words it otherwise gets the dash of a value that does not apply.
    TRY(sostituisci(doc, QStringLiteral("[P2_MPRIMO]"), QStringLiteral("-")));
    TRY(sostituisci(doc, QStringLiteral("[P2_PERCENTUALEAREA]"), f.percentuale(s.percentualeArea)));
    return {};
}

} // namespace vorn::word
