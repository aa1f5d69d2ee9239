/*
 * Calculates three collections of catalogue records (glazings, floating screeds, wall linings)
 * from a material database and formats a collection as tab-separated text. calcolaCollezioni reads
 * three material tables into one Materiali and runs the builders one after the other. Each builder
 * looks its layers up by name, passes them to the acoustic models and appends one row and one
 * section drawing per record, so righe and sezioni keep the same index. Rows are filled by
 * position and have to follow the column order of their header. A failure anywhere comes back as
 * an error text in place of all the collections. testoTsv works alone on a finished collection.
 */
#include "tools/teorico/catalogo.h"

#include "tools/teorico/tabella_materiali.h"

#include "vorn/models/double_wall.h"
#include "vorn/models/impact_floor.h"
#include "vorn/models/light_double_wall.h"
#include "vorn/models/lining_table.h"
#include "vorn/models/sea_lining_ceiling.h"
#include "vorn/models/single_wall.h"
#include "vorn/rules/layer_records.h"
#include "vorn/rules/relation_checks.h"

#include "platform/dao/dao.h"

#include <cmath>
#include <map>
#include <optional>

namespace catalogo {

using namespace vorn;
using rules::services::DbRecord;

namespace {

using Catalogo = tabella_materiali::CatalogoMateriali;
namespace disegno = vorn::window::disegno;

// The bands of a leaf's sheets, unfilled as the element window draws them.
void aggiungiLastra(std::vector<disegno::Banda>& bande, const std::vector<models::RigaStrato>& righe) {
    // A row with conteggio 2 and 12.5 mm gives two bands of 12.5, not one of 25, so the drawing
    // shows the joint between equal sheets.
    for (const auto& r : righe)
        for (int c = 0; c < r.conteggio; ++c)
            bande.push_back({r.materiale.Spessore, disegno::colore::Nessuno});
}

// Filled once by calcolaCollezioni from Modulo_A1, Modulo_A2 and Modulo_A3, in the order of the
// members, then only read. The key is the material's name, which the tables below have to spell
// exactly.
struct Materiali {
    Catalogo strutturali, fibrosi, resilienti;
};

// The literals hold accents, superscripts and Greek letters, so their bytes are decoded explicitly
// as UTF-8. Catalogue lookups go through here too.
QString u8(const char* s) {
    return QString::fromUtf8(s);
}

// Rounds to one decimal and returns a QVariant, so the value can stand in a row beside empty
// cells: 12.34 becomes 123.4, then 123, then 12.3. Under the default rounding mode a tie goes to
// the even digit: 0.25 gives 2.5, then 2, then 0.2.
QVariant decimo(double x) {
    return std::nearbyint(x * 10) / 10;
}

// One decimal with the comma, for a description in Italian.
QString unaCifra(double x) {
    // QString::number ignores the locale and writes no group separators, so the point is the only
    // character to replace: 12.5 gives "12,5".
    return QString::number(x, 'f', 1).replace(u'.', u',');
}

// A leaf of catalogue sheets, one of each name.
struct Lastra {
    // One row per name, each with a count of 1; a name given twice makes two rows.
    std::vector<models::RigaStrato> righe;
    QStringList nomi;
    // Sums over the sheets: mm for the thickness, kg/m² for the mass.
    double spessore = 0, massa = 0;
};

// Turns catalogue names into a leaf, in the order given, and stops at the first name it cannot
// find. An empty list is no error: it gives a leaf with no rows, zero thickness and zero mass.
std::expected<Lastra, QString> lastraDi(const Materiali& m, const std::vector<const char*>& nomi) {
    Lastra l;
    for (const char* n : nomi) {
        const auto it = m.strutturali.find(u8(n));
        if (it == m.strutturali.end())
            return std::unexpected(u8("material not in the catalogue: ") + u8(n));
        const rules::StratoMateriale r = rules::toStratoMateriale(it->second);
        // The inner braces are filled by position, so the order of the five material values
        // matters; the final 1 is the sheet count.
        l.righe.push_back({{r.Spessore, r.Densita, r.ModuloYoung, r.FattorePerdita, r.Poisson}, 1});
        l.nomi << r.NomeMateriale;
        l.spessore += r.Spessore;
        // mm times kg/m³ is a thousand times kg/m²: a 4 mm sheet of 2500 kg/m³ weighs 10 kg/m².
        l.massa += r.Spessore * r.Densita / 1000.0;
    }
    return l;
}

// Makes one column name per band, in the order of FrequenzeBande; for the prefix "R - " and 100 Hz
// it is "R - 100Hz (dB)". The rows have to append their band values in the same order and number.
QStringList campiBande(const char* prefisso) {
    QStringList out;
    for (const double f : acoustics::FrequenzeBande)
        out << u8(prefisso) + QString::number(f, 'f', 0) + u8("Hz (dB)");
    return out;
}

// ---- Windows -----------------------------------------------------------------

// A glazing's weighted indices as a public source gives them, set beside the
// calculated ones. The glazier's table gives Rw, Rw + C and Rw + Ctr; C and Ctr
// here are the terms.
struct Pubblicato {
    double Rw;
    // Terms, not sums. A source that prints Rw 30 and Rw + Ctr 26 is entered here as Ctr -4;
    // testoPubblicato adds them up again for the text.
    double C, Ctr;
    const char* fonte;
    const char* editore; // who publishes the table, for the laboratory field
    const char* comeInTabella =
        nullptr; // the unit as the table writes it, where the panes are listed the other way
};

// The only public table of insulating glass found that gives Rw with C and Ctr for
// units of plain float panes; it names no test report, so a record taken from it
// is a published value, never a measurement.
const char* const kFonteVetrocamera =
    "Glasscraft Glass, pagina \"Noise control\" (glasscraftglass.com/sealed-unit-types/noise-control), "
    "tabelle \"Decibel reduction figures\" e \"Other dgu make ups\"; la pagina non cita il rapporto di "
    "prova né la data delle misure";

const char* const kEditoreVetrocamera = "Glasscraft Glass";

// An empty lastra2 is what marks a single pane; the gap then stays 0 and no published values are
// set.
struct Vetrata {
    const char* nome;      // the record's name after its prefix
    const char* sottotipo; // the glazing relation of the element window
    // Used only in the record's texts. The calculation picks its relation by sottotipo, so the two
    // have to be changed together.
    int relazione;         // its number as the element window lists it
    std::vector<const char*> lastra1, lastra2;
    double intercapedine = 0; // mm, insulating glass units
    std::optional<Pubblicato> pubblicato = std::nullopt;
};

// Insulating glass ships only where a public source gives the unit: the glazing
// relation rates the panes' mass and not the gap, 3 dB over the source on 4-20-4
// and 6-16-6, so a unit with no source (4-12-4, 4-16-4, 6-16-4, 8-16-4, a
// laminated 8,8-16-4) would ship an Rw nobody can vouch for.
const std::vector<Vetrata>& vetrate() {
    // Built on the first call and kept, so the returned reference stays valid. The entries' order
    // is the order of the records in the collection.
    static const std::vector<Vetrata> v{
        {"Vetro float 4 mm", "Vetro monolitico", 18, {"Vetro float 4 mm"}, {}},
        {"Vetro float 6 mm", "Vetro monolitico", 18, {"Vetro float 6 mm"}, {}},
        {"Vetro float 8 mm", "Vetro monolitico", 18, {"Vetro float 8 mm"}, {}},
        {"Vetro float 10 mm", "Vetro monolitico", 18, {"Vetro float 10 mm"}, {}},
        {"Vetro stratificato 8,8 mm (44.2)",
         "Vetro singolo stratificato",
         19,
         {"Vetro stratificato 8,8 mm"},
         {}},
        {"Vetrocamera 4-20-4 mm",
         "Vetrocamera",
         18,
         {"Vetro float 4 mm"},
         {"Vetro float 4 mm"},
         20,
         Pubblicato{30, 0, -4, kFonteVetrocamera, kEditoreVetrocamera}},
        {"Vetrocamera 6-16-6 mm",
         "Vetrocamera",
         18,
         {"Vetro float 6 mm"},
         {"Vetro float 6 mm"},
         16,
         Pubblicato{32, 0, -2, kFonteVetrocamera, kEditoreVetrocamera}},
        {"Vetrocamera 10-12-6 mm",
         "Vetrocamera",
         18,
         {"Vetro float 10 mm"},
         {"Vetro float 6 mm"},
         12,
         Pubblicato{37, -1, -3, kFonteVetrocamera, kEditoreVetrocamera, "6/12/10"}},
        {"Vetrocamera 10-20-6 mm",
         "Vetrocamera",
         18,
         {"Vetro float 10 mm"},
         {"Vetro float 6 mm"},
         20,
         Pubblicato{37, -1, -2, kFonteVetrocamera, kEditoreVetrocamera}},
    };
    return v;
}

// The size of a glazing test opening (about 1.25 m x 1.5 m).
constexpr double kLarghezzaVetro = 1.23, kAltezzaVetro = 1.48;

// Makes the callback that a wall model runs on its result. The verdict leaves by two ways: the
// return value goes to the model, while rifiutato lets the caller tell a refused relation from a
// failed model. rifiutato is held by reference, so it has to outlive the model call.
models::VerificaRelazione verificaParete(const char* sottotipo, double spessore, double intercapedine,
                                         bool& rifiutato) {
    return [sottotipo, spessore, intercapedine, &rifiutato](models::CalcoloInCorso& c) {
        rules::verifiche::DatiVerificaPareti dati;
        dati.SottotipoCalcolo = u8(sottotipo);
        // Text3 takes the total thickness, gap included, and Text9 the gap alone, both in mm.
        dati.Text3 = static_cast<float>(spessore);
        dati.Text9 = static_cast<float>(intercapedine);
        dati.Text31 = 0.0f;
        dati.opzioneIntercapedine = 0;
        const auto esito = rules::verifiche::VerificaRelazionePareti(c, dati, [](int) { return false; });
        // A check that gives no outcome counts as a refusal, just like an outcome that is not
        // accepted.
        rifiutato = !esito || !esito->RisultatoAccettato;
        return esito && esito->RisultatoAccettato;
    };
}

// Only the subtype's pointer and the gap are copied out of v, so the callback does not depend on v
// itself, only on rifiutato.
models::VerificaRelazione verificaVetro(const Vetrata& v, double spessore, bool& rifiutato) {
    return verificaParete(v.sottotipo, spessore, v.intercapedine, rifiutato);
}

// What one of the suite's models of insulating glass rates a unit the source gives.
struct Modello {
    QString nome;
    double Rw, C, Ctr; // rounded as the rating gives them
};

// Both limits are inclusive and work in both directions; C is not compared. Against a published Rw
// 30 and Ctr -4, a model with 32 and -7 still holds, while one with 33 or with -8 does not. Ctr is
// compared as a term, not as Rw + Ctr.
bool entroLimiti(const Pubblicato& p, const Modello& m) {
    return std::abs(m.Rw - p.Rw) <= 2 && std::abs(m.Ctr - p.Ctr) <= 3;
}

// The default format drops trailing zeros, so 30.0 prints as "30", and relation numbers can pass
// through here as well.
QString numero(double x) {
    return QString::number(x);
}

// The source's figures as it gives them, and where.
QString testoPubblicato(const Pubblicato& p) {
    // Prints the terms as stored and the sums as the table has them: Rw 37, C -1 and Ctr -3 give
    // 36 and 34.
    QString t = u8("Rw ") + numero(p.Rw) + u8(" dB, C ") + numero(p.C) + u8(" dB, Ctr ") + numero(p.Ctr) +
                u8(" dB (la tabella dà Rw + C = ") + numero(p.Rw + p.C) + u8(" dB e Rw + Ctr = ") +
                numero(p.Rw + p.Ctr) + u8(" dB");
    if (p.comeInTabella)
        t += u8(", elencata come ") + u8(p.comeInTabella);
    // Closes the bracket opened before the sums, after the optional note on the table's own
    // spelling, and ends the sentence, so callers can go on with a new one.
    return t + u8("; ") + u8(p.fonte) + u8(").");
}

// A unit shipped with the source's figures: the record says why, giving what
// each of the suite's models rates it, the record's own relation first.
QString testoValoriPubblicati(const Pubblicato& p, int relazione, const std::vector<Modello>& modelli) {
    // The statement that no model stays within the limits is fixed text. It is true because
    // collezioneVetrate stops with an error when one does. The pane size is typed out here too and
    // has to follow kLarghezzaVetro and kAltezzaVetro.
    QString t =
        u8("Valori pubblicati: ") + testoPubblicato(p) +
        u8(" Nessun modello della suite resta entro 2 dB per Rw ed entro 3 dB per Ctr, e la vetrata "
           "è data con i soli indici pubblicati. La relazione sperimentale ") +
        numero(relazione) +
        u8(" dipende solo dalla massa delle lastre e non dall'intercapedine; lo spettro del modello a "
           "doppia lastra ha la risonanza massa-aria-massa di un'intercapedine vuota. Sulla stessa "
           "vetrata, 1,23 x 1,48 m:");
    // Only a model that rates the unit more than 2 dB too high gets the remark about safety:
    // against a published 30, a 33 gets it and a 27 does not.
    for (const Modello& m : modelli)
        t += u8(" ") + m.nome + u8(", Rw ") + numero(m.Rw) + u8(" dB, C ") + numero(m.C) + u8(" dB, Ctr ") +
             numero(m.Ctr) + u8(" dB") + (m.Rw - p.Rw > 2 ? u8(", a sfavore di sicurezza;") : u8(";"));
    // Each model's part ends in a semicolon; the last one gives way to the full stop. This needs
    // at least one model in the list, otherwise the colon of the introduction would be cut.
    t.chop(1);
    return t + u8(".");
}

// The position of "Immagine" in intestazioneProva().
constexpr int kCampoImmagine = 8;

// The nine columns, index 0 to 8, that open each collection's header. The rows are literals filled
// by position, so a column added here needs a value at the same place in all three builders, and
// kCampoImmagine moves if the column comes before the picture.
QStringList intestazioneProva() {
    return {u8("Nome"),          u8("Parola chiave"),       u8("Certificato"), u8("Data Prova"),
            u8("Ente di prova"), u8("Società richiedente"), u8("Descrizione"), u8("Informazione addizionale"),
            u8("Immagine")};
}

// Rates each unit by its own relation and, where a source exists, by two further models, then
// decides whether the record carries calculated or published figures. One unit that cannot be
// settled ends the whole collection with an error.
std::expected<Collezione, QString> collezioneVetrate(const Materiali& m) {
    Collezione c;
    c.cartella = u8("Infissi");
    c.nome = u8("ZUMAROpro - Vetrate calcolate");
    c.tabella = u8("Infissi");
    c.intestazione = intestazioneProva();
    c.intestazione << u8("m' (kg/m²)") << u8("s (mm)") << u8("Area (m²)") << u8("Rw (dB)") << u8("C (dB)")
                   << u8("Ctr (dB)") << campiBande("R - ");
    // Rounds to whole decibels before the limits are tested, so a calculated 32.4 counts as 32 and
    // still holds a published 30.
    const auto arrotondato = [](const QString& n, const models::RisultatoElemento& e) {
        return Modello{n, std::nearbyint(e.IndiceRw), std::nearbyint(e.AdattamentoC),
                       std::nearbyint(e.AdattamentoCtr)};
    };
    for (const Vetrata& v : vetrate()) {
        const auto l1 = lastraDi(m, v.lastra1);
        // For a single pane this is the empty leaf, whose zeros let the sums of thickness and mass
        // below serve both cases.
        const auto l2 = lastraDi(m, v.lastra2);
        if (!l1 || !l2)
            return std::unexpected(u8(v.nome) + u8(": ") + (l1 ? l2.error() : l1.error()));
        const bool doppia = !v.lastra2.empty();
        // Two panes of 4 mm with a gap of 20 give 28 mm.
        const double spessore = l1->spessore + l2->spessore + v.intercapedine;
        // Starts afresh for each unit, so the error text below never speaks of an earlier unit's
        // refusal.
        bool rifiutato = false;
        // Both branches leave their result here. It stays empty when the model returns an error,
        // and the check after the branches reports that.
        std::optional<models::RisultatoElemento> r;
        std::vector<Modello> modelli;
        const models::Geometria g{kLarghezzaVetro, kAltezzaVetro};
        if (doppia) {
            models::PareteDoppiaInput pd;
            pd.geometria = g;
            pd.ProfonditaIntercapedine = v.intercapedine;
            pd.riempimento = models::RiempimentoIntercapedine::Vuoto;
            pd.Parete1 = l1->righe;
            pd.Parete2 = l2->righe;
            pd.SpessoreTotale = spessore;
            const auto esito = models::CalcolaPareteDoppia(pd, verificaVetro(v, spessore, rifiutato));
            if (esito)
                r = esito->elemento;
            // The comparison is only needed where there is a source to compare with. For other
            // units modelli stays empty, and the test of its first entry further down is skipped
            // because pubblicato is not set.
            if (v.pubblicato && r && r->RisultatoAccettato) {
                // The plate model's own spectrum, not moved onto the relation.
                const auto piastre = models::CalcolaPareteDoppia(pd, {});
                // Sharp's insulating glass over the sealed, empty gap.
                models::PareteLeggeraDoppiaInput sh;
                // Same pane size, gap and sheets as the other two calculations, so the differences
                // between the figures come from the models alone.
                sh.Larghezza = kLarghezzaVetro;
                sh.Altezza = kAltezzaVetro;
                sh.ProfonditaIntercapedine = v.intercapedine;
                sh.Parete1 = l1->righe;
                sh.Parete2 = l2->righe;
                sh.IntercapedineVuota = true;
                sh.Collegamento = models::CollegamentoSharp::VetrocameraGenerico;
                sh.SpessoreTotale = spessore;
                const auto sharp = models::CalcolaPareteLeggeraDoppia(sh);
                // A comparison model that gives nothing cannot be left out: the record's text
                // speaks for all three.
                if (!piastre || !piastre->elemento.RisultatoAccettato || !sharp)
                    return std::unexpected(u8(v.nome) + u8(": model failed"));
                // The record's own relation has to be added first, because modelli.front() decides
                // below whether the unit ships as calculated.
                modelli.push_back(arrotondato(u8("relazione sperimentale ") + numero(v.relazione) + u8(" (") +
                                                  u8(v.sottotipo) +
                                                  u8(") con lo spettro del modello a doppia lastra"),
                                              *r));
                modelli.push_back(arrotondato(u8("modello a doppia lastra (Parete doppia Generica, "
                                                 "intercapedine vuota) senza la relazione"),
                                              piastre->elemento));
                modelli.push_back(arrotondato(u8("Sharp (Vetrocamera generico [Sharp], intercapedine vuota)"),
                                              sharp->elemento));
            }
        } else {
            const auto esito =
                models::CalcolaPareteSingola({l1->righe, g}, verificaVetro(v, spessore, rifiutato));
            if (esito)
                r = *esito;
        }
        // Stops on a missing result as well as on one the model did not accept; rifiutato only
        // chooses the wording.
        if (!r || !r->RisultatoAccettato)
            return std::unexpected(
                u8(v.nome) + (rifiutato ? u8(": outside the range of its relation") : u8(": model failed")));
        // A unit the record's own relation holds to its source ships calculated;
        // otherwise with the source's figures, should no other model hold either.
        const bool calcolato = !v.pubblicato || entroLimiti(*v.pubblicato, modelli.front());
        // The first entry has already failed this test, so only the other two can match. A match
        // stops the run instead of switching models silently, since the record would name the
        // wrong relation and its text would be false.
        if (!calcolato)
            for (const Modello& k : modelli)
                if (entroLimiti(*v.pubblicato, k))
                    return std::unexpected(
                        u8(v.nome) + u8(": ") + k.nome +
                        u8(" now holds the published value: ship the unit calculated by it"));
        // The prefix depends on the outcome, and the picture's file name is made from this name,
        // so both change when a unit moves from published to calculated.
        const QString nome =
            (calcolato ? u8("ZUMAROpro calcolato - ") : u8("ZUMAROpro pubblicato - ")) + u8(v.nome);
        QString descrizione = u8(v.sottotipo) + u8(": ") + l1->nomi.join(u8(" + "));
        if (doppia)
            descrizione += u8(" -- intercapedine d'aria ") + QString::number(v.intercapedine) +
                           u8(" mm -- ") + l2->nomi.join(u8(" + "));
        QString info, ente;
        if (calcolato) {
            descrizione += u8(". Vetrata senza telaio, ") + QString::number(kLarghezzaVetro, 'f', 2) +
                           u8(" x ") + QString::number(kAltezzaVetro, 'f', 2) +
                           u8(" m. Valori calcolati, non misurati.");
            // The closing claim about 2 and 3 dB needs no test here: a unit with a source is only
            // calculated when entroLimiti has accepted it.
            info = v.pubblicato ? u8("Valore pubblicato per confronto: ") + testoPubblicato(*v.pubblicato) +
                                      u8(" Il calcolo resta entro 2 dB per Rw ed entro 3 dB per Ctr.")
                                : u8("Nessun valore di laboratorio pubblicato trovato per confronto.");
            ente = u8("Calcolo ZUMAROpro Vorn: ") + u8(v.sottotipo) + u8(" [relazione sperimentale ") +
                   numero(v.relazione) + u8("]");
        } else {
            descrizione +=
                u8(". Valori pubblicati, né calcolati né misurati da ZUMAROpro: solo gli indici; la "
                   "fonte non dà le bande, che restano vuote (non calcolate).");
            // pubblicato is set on this path, because a unit without a source is always
            // calculated.
            info = testoValoriPubblicati(*v.pubblicato, v.relazione, modelli);
            ente = u8("Valore pubblicato da ") + u8(v.pubblicato->editore) +
                   u8(" (nessun ente di prova citato)");
        }
        // The limits were tested on whole decibels, but the row takes the model's own figures and
        // keeps one decimal.
        const double Rw = calcolato ? r->IndiceRw : v.pubblicato->Rw;
        const double C = calcolato ? r->AdattamentoC : v.pubblicato->C;
        const double Ctr = calcolato ? r->AdattamentoCtr : v.pubblicato->Ctr;
        // Nine shared fields, then the six glazing columns, then the bands appended below. An
        // empty QVariant is a cell without a value, which testoTsv writes as \N.
        QVector<QVariant> riga{nome,
                               u8("vetrate"),
                               calcolato ? u8("calcolato") : u8("valore pubblicato"),
                               QVariant(),
                               ente,
                               QVariant(),
                               descrizione,
                               info,
                               QVariant(),
                               decimo(l1->massa + l2->massa),
                               decimo(spessore),
                               calcolato ? QVariant(std::nearbyint(r->AreaElemento * 100) / 100) : QVariant(),
                               decimo(Rw),
                               decimo(C),
                               decimo(Ctr)};
        // The source gives no band values: each band is stored as not computed.
        for (int b = 0; b < acoustics::kBandCount; ++b)
            riga << (calcolato ? decimo(r->SpettroRisultato[b]) : QVariant());
        // Fills the place left empty in the literal. It has to happen before the row is copied
        // into righe.
        riga[kCampoImmagine] = fileImmagine(nome);
        c.righe << riga;
        // The bands run through the unit from one side to the other: first leaf, gap, second leaf.
        Sezione sezione{doppia ? disegno::Forma::Doppia : disegno::Forma::Singola, {}};
        aggiungiLastra(sezione.bande, l1->righe);
        if (doppia) {
            sezione.bande.push_back({v.intercapedine, disegno::colore::Bianco});
            aggiungiLastra(sezione.bande, l2->righe);
        }
        // Added in the same pass as the row, so record and drawing share their index.
        c.sezioni.push_back(std::move(sezione));
    }
    return c;
}

// ---- Floating screeds ------------------------------------------------------

// The heavy base floor under each screed, as the laboratory reference floor
// of an improvement measurement is heavy too.
const char* const kSolaioBase = "Calcestruzzo normale 200 mm";
const char* const kMassetto = "Massetto sabbia-cemento 50 mm";

// Makes one record per resilient material, all with the same screed on the same base floor.
// Materials without a stiffness are passed over, but a model that fails on any other ends the
// collection.
std::expected<Collezione, QString> collezioneMassetti(const Materiali& m) {
    Collezione c;
    c.cartella = u8("Strati aggiuntivi orizzontali (DLw)");
    c.nome = u8("ZUMAROpro - Massetti galleggianti calcolati");
    c.tabella = u8("DLw_laboratorio");
    c.intestazione = intestazioneProva();
    c.intestazione << u8("m' (kg/m²)") << u8("s (mm)") << u8("DLnw (dB)") << u8("Ci (dB)")
                   << u8("Ci 50-3150 (dB)") << campiBande("DLn - ");
    const auto base = lastraDi(m, {kSolaioBase});
    const auto massetto = lastraDi(m, {kMassetto});
    // If the base was found, the missing one is the screed, so its error is returned.
    if (!base || !massetto)
        return std::unexpected(base ? massetto.error() : base.error());
    for (const auto& [nomeStrato, record] : m.resilienti) {
        const rules::StratoResiliente s = rules::toStratoResiliente(record);
        if (s.RigidezzaDinamica <= 0)
            continue; // no s': the model gives no improvement
        models::CalpestioInput in;
        in.geometria = {5.0, 4.0};
        in.SolaioBase = base->righe;
        in.Massetto = massetto->righe;
        in.StratiResilienti.push_back({s.Spessore, s.Densita, s.RigidezzaDinamica, 1});
        // The same constant goes to the relation check below, so model and check speak of one
        // floor type.
        in.SottotipoCalcolo = std::string(models::kSolaioCementoArmato);
        const auto r = models::CalcolaCalpestio(in, [](models::CalpestioInCorso& k) {
            return models::VerificaRelazioneSolai(k, models::kSolaioCementoArmato, [](int) { return false; });
        });
        const QString nome = u8("ZUMAROpro calcolato - ") + massetto->nomi.first() + u8(" su ") + nomeStrato;
        // The resonance frequency has to be positive, because the description prints it and
        // divides by it in the formula.
        if (!r || !r->RisultatoAccettato || r->FrequenzaRisonanza <= 0)
            return std::unexpected(nome + u8(": model failed"));
        // With f0 at 50 Hz the quoted formula gives 30 dB at 500 Hz, 0 at 50 Hz and about -9 dB at
        // 25 Hz.
        const QString descrizione =
            u8("Massetto galleggiante: ") + massetto->nomi.first() + u8(" (") +
            decimo(massetto->massa).toString() + u8(" kg/m²) su ") + nomeStrato + u8(" (s' ") +
            QString::number(s.RigidezzaDinamica) + u8(" MN/m³); f0 ") +
            QString::number(std::nearbyint(r->FrequenzaRisonanza)) + u8(" Hz. Solaio di base: ") +
            base->nomi.first() +
            u8(". Delta L(f) = 30 lg(f/f0), negativo sotto f0. Valori calcolati, non misurati.");
        // Mass and thickness cover the screed and the resilient layer, not the base floor: 100
        // kg/m² of screed on 10 mm of 100 kg/m³ gives 101. The two Ci cells stay empty.
        QVector<QVariant> riga{nome,
                               u8("massetti"),
                               u8("calcolato"),
                               QVariant(),
                               u8("Calcolo ZUMAROpro Vorn: modello del pavimento galleggiante (EN 12354-2, "
                                  "Allegato C)"),
                               QVariant(),
                               descrizione,
                               u8("Nessun valore di laboratorio pubblicato trovato per confronto."),
                               QVariant(),
                               decimo(massetto->massa + s.Spessore * s.Densita / 1000.0),
                               decimo(massetto->spessore + s.Spessore),
                               decimo(r->IndiceDeltaLw),
                               QVariant(),
                               QVariant()};
        // Needs one value per column made by campiBande, in the same order.
        for (const double x : r->SpettroDeltaL)
            riga << decimo(x);
        riga[kCampoImmagine] = fileImmagine(nome);
        c.righe << riga;
        // Screed on top, then the resilient layer and the base floor.
        Sezione sezione{disegno::Forma::SolaioDoppio, {}};
        aggiungiLastra(sezione.bande, massetto->righe);
        sezione.bande.push_back({s.Spessore, disegno::colore::Resiliente});
        aggiungiLastra(sezione.bande, base->righe);
        c.sezioni.push_back(std::move(sezione));
    }
    return c;
}

// ---- Wall linings --------------------------------------------------------------

// Boards on a metal frame in front of a heavy base wall, as a lining's
// improvement is measured on a heavy base wall in the laboratory.
const char* const kPareteBase = "Calcestruzzo normale 200 mm";

struct Controparete {
    // The whole record name, prefix included, unlike Vetrata::nome.
    const char* nome;
    std::vector<const char*> lastre; // the boards, outermost last
    const char* fibra;               // the wool in the cavity
    // Depth of the whole cavity. The wool lies inside it, so 75 mm with 50 mm of wool leaves 25 mm
    // of air.
    double intercapedine;            // mm
};

// The names spell out boards, wool and cavity, and nothing checks them against the fields beside
// them, so an entry's name and data have to be edited together.
const std::vector<Controparete>& contropareti() {
    static const std::vector<Controparete> c{
        {"ZUMAROpro calcolato - Controparete 1 x cartongesso 12,5 mm, lana di vetro 50 mm, intercapedine 50 "
         "mm",
         {"Lastra in cartongesso 12,5 mm"},
         "Lana di vetro 24 kg/m³ 50 mm",
         50},
        {"ZUMAROpro calcolato - Controparete 2 x cartongesso 12,5 mm, lana di vetro 50 mm, intercapedine 50 "
         "mm",
         {"Lastra in cartongesso 12,5 mm", "Lastra in cartongesso 12,5 mm"},
         "Lana di vetro 24 kg/m³ 50 mm",
         50},
        {"ZUMAROpro calcolato - Controparete 1 x cartongesso 12,5 mm, lana di roccia 50 mm, intercapedine 75 "
         "mm",
         {"Lastra in cartongesso 12,5 mm"},
         "Lana di roccia 60 kg/m³ 50 mm",
         75},
        {"ZUMAROpro calcolato - Controparete 2 x cartongesso 12,5 mm, lana di roccia 100 mm, intercapedine "
         "100 mm",
         {"Lastra in cartongesso 12,5 mm", "Lastra in cartongesso 12,5 mm"},
         "Lana di roccia 60 kg/m³ 100 mm",
         100},
        {"ZUMAROpro calcolato - Controparete 1 x gessofibra 12,5 mm, lana di vetro 50 mm, intercapedine 50 "
         "mm",
         {"Lastra in gessofibra 12,5 mm"},
         "Lana di vetro 24 kg/m³ 50 mm",
         50},
    };
    return c;
}

// Carries a catalogue record over to the models' own layer type; the values are matched by
// position.
models::StratoSEA stratoSEA(const DbRecord& r) {
    const rules::StratoSEA s = rules::toStratoSEA(r);
    return {s.Spessore, s.Densita, s.ModuloYoung, s.FattorePerdita, s.Poisson};
}

// Calculates the base wall once, then for each lining the improvement from the resonance frequency
// and the base wall's Rw. The SEA model runs beside it only to supply a figure for the record's
// text.
std::expected<Collezione, QString> collezioneContropareti(const Materiali& m) {
    Collezione c;
    c.cartella = u8("Strati aggiuntivi verticali (DRw)");
    c.nome = u8("ZUMAROpro - Contropareti calcolate");
    c.tabella = u8("DRw_laboratorio");
    c.intestazione = intestazioneProva();
    c.intestazione << u8("m' (kg/m²)") << u8("s (mm)") << u8("DRw (dB)") << u8("C (dB)") << u8("Ctr (dB)")
                   << campiBande("DRi - ");
    // The base wall by the same model and relation as the shipped concrete wall.
    const auto base = lastraDi(m, {kPareteBase});
    if (!base)
        return std::unexpected(base.error());
    // verificaParete needs a place for the refusal; the error below does not tell the two cases
    // apart.
    bool rifiutato = false;
    const auto spettroBase = models::CalcolaPareteSingola(
        {base->righe, {4.0, 2.7}}, verificaParete("Parete singola Generica", base->spessore, 0, rifiutato));
    if (!spettroBase || !spettroBase->RisultatoAccettato)
        return std::unexpected(u8("base wall: model failed"));
    for (const Controparete& k : contropareti()) {
        const QString nome = u8(k.nome);
        models::IngressoControparete in;
        in.modello = models::ModelloControparete::ControplaccaggioOssatura;
        in.FattoreConnessione = 1; // the connection factor the lining window proposes for a metal frame
        in.IndiceRwBase = spettroBase->IndiceRw;
        in.MassaBase = base->massa;
        // Copied band by band, since the result's spectrum takes an int index.
        for (std::size_t b = 0; b < in.SpettroBase.size(); ++b)
            in.SpettroBase[b] = spettroBase->SpettroRisultato[static_cast<int>(b)];
        in.SpessoreIntercSEA = k.intercapedine;
        QStringList lastre;
        // The thickness starts from the cavity and only the boards are added: 50 mm with two
        // boards of 12.5 gives 75. The boards' mass is kept apart because the resonance formula
        // must not include the wool.
        double massa = 0, massaLastre = 0, spessore = k.intercapedine;
        in.rivestimento.righe = static_cast<int>(k.lastre.size());
        for (std::size_t i = 0; i < k.lastre.size(); ++i) {
            const auto it = m.strutturali.find(u8(k.lastre[i]));
            if (it == m.strutturali.end())
                return std::unexpected(nome + u8(": material not in the catalogue: ") + u8(k.lastre[i]));
            in.rivestimento.strati[i] = stratoSEA(it->second);
            lastre << u8(k.lastre[i]);
            massaLastre += in.rivestimento.strati[i].Spessore * in.rivestimento.strati[i].Densita / 1000.0;
            spessore += in.rivestimento.strati[i].Spessore;
        }
        const auto fibra = m.fibrosi.find(u8(k.fibra));
        if (fibra == m.fibrosi.end())
            return std::unexpected(nome + u8(": material not in the catalogue: ") + u8(k.fibra));
        const rules::StratoFibrosoSEA f = rules::toStratoFibrosoSEA(fibra->second);
        models::StratoFibrosoSEA lana;
        lana.Spessore = f.Spessore;
        lana.Densita = f.Densita;
        for (std::size_t i = 0; i < lana.Assorbimento.size(); ++i)
            lana.Assorbimento[i] = f.Assorbimento[i];
        // The four entries at index 0 describe one and the same wool layer, so they have to be set
        // together.
        in.intercapedine.fibraVisibile[0] = true;
        in.intercapedine.StratiFibraIntercSEA[0] = lana;
        in.intercapedine.spessoreFibra[0] = f.Spessore;
        in.intercapedine.nomeFibra[0] = f.NomeMateriale.toStdString();
        // 50 mm of wool at 24 kg/m³ adds 1.2 kg/m² to the boards.
        massa = massaLastre + f.Spessore * f.Densita / 1000.0;
        // What the SEA lining model would credit, set beside the shipped value.
        const auto sea = models::CalcolaControparete(in);
        // A result not obtained by the SEA method is refused too, because the record's text
        // presents the figure as that model's.
        if (!sea || !sea->metodoSEA)
            return std::unexpected(nome + u8(": model failed"));
        // The depth goes in as metres, 50 mm as 0.05. By the formula quoted in the description,
        // 480 and 10 kg/m² then give 160 √(2.22 · 0.1021), about 76 Hz.
        const double f0 =
            models::FrequenzaRisonanzaControparete(k.intercapedine / 1000.0, base->massa, massaLastre);
        // Written as a negation so that a NaN, which fails any comparison, is caught along with
        // zero and negative values.
        if (!(f0 > 0))
            return std::unexpected(nome + u8(": resonance frequency not computable"));
        // This is the value the record ships; it does not use the SEA result.
        const double DRw = models::DeltaRwRisonanza(f0, spettroBase->IndiceRw);
        const QString descrizione =
            u8("Controparete su telaio metallico: ") + lastre.join(u8(" + ")) + u8(" (") +
            unaCifra(massaLastre) + u8(" kg/m²), intercapedine ") + QString::number(k.intercapedine) +
            u8(" mm con ") + f.NomeMateriale + u8(". Parete di base: ") + base->nomi.first() + u8(" (") +
            unaCifra(base->massa) + u8(" kg/m², Rw ") +
            QString::number(std::nearbyint(spettroBase->IndiceRw)) +
            u8(" dB). f0 = 160 √(0,111/d · (1/m'1 + 1/m'2)) = ") + unaCifra(f0) +
            u8(" Hz. Solo l'indice: le bande non sono calcolate. Valori calcolati, non misurati.");
        const QString info =
            u8("Il modello SEA della controparete su telaio metallico (n = 1) darebbe ΔRw ") +
            unaCifra(sea->IndiceDeltaRw) +
            u8(" dB, molto sopra la tabella: non usato. Nessun valore di laboratorio "
               "pubblicato trovato per confronto.");
        QVector<QVariant> riga{nome,
                               u8("contropareti"),
                               u8("calcolato"),
                               QVariant(),
                               u8("Calcolo ZUMAROpro: EN 12354-1, Allegato D, Tabella D.1 (ΔRw dalla "
                                  "frequenza di risonanza e dall'Rw della parete di base)"),
                               QVariant(),
                               descrizione,
                               info,
                               QVariant(),
                               decimo(massa),
                               decimo(spessore),
                               decimo(DRw),
                               QVariant(),
                               QVariant()};
        // The table gives no band values: each band is stored as not computed.
        for (int b = 0; b < acoustics::kBandCount; ++b)
            riga << QVariant();
        riga[kCampoImmagine] = fileImmagine(nome);
        c.righe << riga;
        // Base wall, the air left in the cavity, the wool, then the boards.
        Sezione sezione{disegno::Forma::Controplaccaggio, {}};
        sezione.bande.push_back({base->spessore, disegno::colore::Bianco, true, true});
        // Wool that fills the cavity leaves no air, and the test keeps a band of zero or negative
        // width out of the drawing.
        if (k.intercapedine > f.Spessore)
            sezione.bande.push_back({k.intercapedine - f.Spessore, disegno::colore::Bianco});
        sezione.bande.push_back({f.Spessore, disegno::colore::Fibroso});
        for (int i = 0; i < in.rivestimento.righe; ++i)
            sezione.bande.push_back(
                {in.rivestimento.strati[static_cast<std::size_t>(i)].Spessore, disegno::colore::Nessuno});
        c.sezioni.push_back(std::move(sezione));
    }
    return c;
}

// An empty cell becomes \N, which stays distinct from an empty text. A text that really reads \N
// cannot be mistaken for it, because its backslash is doubled.
QByteArray campoTsv(const QVariant& v) {
    if (!v.isValid() || v.isNull())
        return "\\N";
    QString t = v.typeId() == QMetaType::Double ? QString::number(v.toDouble(), 'g', 12) : v.toString();
    // Backslashes have to be doubled first; done later, the ones just added for tabs and line
    // breaks would be doubled as well.
    t.replace(u8("\\"), u8("\\\\")).replace(u8("\t"), u8("\\t")).replace(u8("\n"), u8("\\n"));
    return t.toUtf8();
}

} // namespace

// The single rule for picture names: the builders store its result in the rows, and code that
// writes or looks for the pictures has to use it too.
QString fileImmagine(const QString& nomeRecord) {
    return nomeRecord + u8(".png");
}

std::expected<std::vector<Collezione>, QString> calcolaCollezioni(const QString& materiali) {
    Materiali m;
    try {
        // The database is open only inside this block. The tables are read completely into m, so
        // the calculations run after it is closed, and a DaoError becomes an ordinary error text.
        const dao::Database db = dao::Database::open(materiali, dao::OpenMode::ReadOnly);
        m.strutturali = tabella_materiali::leggiTabellaMateriali(db, u8("Modulo_A1"));
        m.fibrosi = tabella_materiali::leggiTabellaMateriali(db, u8("Modulo_A2"));
        m.resilienti = tabella_materiali::leggiTabellaMateriali(db, u8("Modulo_A3"));
    } catch (const dao::DaoError& e) {
        return std::unexpected(e.text());
    }
    std::vector<Collezione> out;
    auto vetri = collezioneVetrate(m);
    if (!vetri)
        return std::unexpected(vetri.error());
    out.push_back(std::move(*vetri));
    auto massetti = collezioneMassetti(m);
    if (!massetti)
        return std::unexpected(massetti.error());
    out.push_back(std::move(*massetti));
    auto contropareti = collezioneContropareti(m);
    if (!contropareti)
        return std::unexpected(contropareti.error());
    out.push_back(std::move(*contropareti));
    return out;
}

// Writes one remark line, the header, then one line per record, each ended by a line feed. Cells
// are escaped by campoTsv but the header is not, so column names must not contain tabs or line
// breaks.
QByteArray testoTsv(const Collezione& c) {
    QByteArray out =
        "# Calculated by tools/teorico (zumaro_catalogo) from the shipped material catalogue; a record "
        "certified \"valore pubblicato\" carries the public source it names instead.\n";
    out += c.intestazione.join(u8("\t")).toUtf8() + '\n';
    for (const auto& riga : c.righe) {
        QByteArrayList campi;
        for (const QVariant& v : riga)
            campi << campoTsv(v);
        out += campi.join('\t') + '\n';
    }
    return out;
}

} // namespace catalogo
