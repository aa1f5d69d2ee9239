/*
 * Turns a calculation state into the text lines of a project file and back. ScriviProgettoPirn
 * pushes lines through Scrittore in a fixed order and LeggiProgettoPirn takes them off through
 * Lettore in the same order; most items are known by position alone, so a change on one side needs
 * its twin on the other. The header's version decides how many items an element has. Reading fills
 * a separate ProgettoLetto and stops at the first refusal, so the caller's state is untouched
 * until ApplicaProgetto copies the result. The keyed items at the end are lenient: a missing one
 * is no error.
 */
#include "pirn/engine/fileprogettopirn.h"
#include "pirn/engine/grandezze.h"

#include "platform/runtime/building.h"
#include "platform/runtime/excerpt.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/quantities.h"
#include "platform/runtime/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace pirn::engine {

namespace {

// The file lists the spectra of a band as D, F1..F4, d, f1..f4.
constexpr int kColonneSpettri = 10;
// Columns 0 to 4 are elements 0 to 4. Column 5 is d, which the state keeps at Eld, so the later
// columns shift down by one: column 6 (f1) is element 5 and column 9 (f4) is element 8, matching
// the k + 4 index of the path calculation. Writer and reader both map through here.
constexpr int ElementoDiColonna(int colonna) {
    return colonna == 5 ? Eld : colonna > 5 ? colonna - 1 : colonna;
}

// The order the file lists an element's flags and texts in; files before
// version 5 hold the first three texts only.
constexpr std::array<bool DatiElemento::*, 4> kFlagSuFile = {
    &DatiElemento::BaseScelta, &DatiElemento::BaseConSpettro, &DatiElemento::StratoScelto,
    &DatiElemento::StratoConSpettro};
constexpr std::array<std::string DatiElemento::*, 5> kTestiSuFile = {
    &DatiElemento::NomeBase, &DatiElemento::NomeStrato, &DatiElemento::Etichetta, &DatiElemento::InfoBase,
    &DatiElemento::InfoStrato};

using runtime::NumberLocale;
using runtime::Quantity;

std::string rigaDoppio(double v) {
    return RigaNumero(runtime::numberToText(v, NumberLocale::file()));
}

// Formats the float as a float: widened to double first, 0.1f would become 0.100000001490116 and
// could bring those extra digits into the file.
std::string rigaSingolo(float v) {
    return RigaNumero(runtime::singleToText(v, NumberLocale::file()));
}

// The flag goes through FlagInIntero as -1 or 0. On the way back Lettore::flag counts the number 1
// alone as true.
std::string rigaFlag(bool f) {
    return RigaNumero(std::to_string(FlagInIntero(f ? -1 : 0)));
}

// The count line and both opening loops of the writer use this one clamped number, so the blocks
// written agree with the count and no index leaves the opening tables.
int aperture(const StatoCalcolo& s) {
    return std::clamp<int>(s.NumeroAperture, 0, kMaxAperture);
}

// Collects the lines in the order of the calls, which is therefore the layout of the file. The
// larger methods write one section each and have a counterpart among the leggi functions.
class Scrittore {
public:
    // Open to the caller for lines that must skip testo(), such as the notes, whose line breaks
    // are escaped rather than turned into blanks.
    std::vector<std::string> righe;

    void testo(std::string_view t) { righe.push_back(RigaTesto(t)); }
    void doppio(double v) { righe.push_back(rigaDoppio(v)); }
    void singolo(float v) { righe.push_back(rigaSingolo(v)); }
    void flag(bool f) { righe.push_back(rigaFlag(f)); }

    // Two passes: first the quantities and flags of all elements, then the texts of all elements.
    // Merging the loops would change the position of nearly every line in the section.
    void elementi(const StatoCalcolo& s) {
        for (int e = 0; e < kElementi; ++e) {
            for (int q = 0; q < kGrandezze; ++q)
                doppio(s.Elementi[e].Valori[q]);
            for (bool DatiElemento::*f : kFlagSuFile)
                flag(s.Elementi[e].*f);
        }
        for (int e = 0; e < kElementi; ++e)
            for (std::string DatiElemento::*t : kTestiSuFile)
                testo(s.Elementi[e].*t);
    }
    // The band is the outer loop, with R and ΔR side by side for each column. A band thus takes 20
    // lines, or 22 for impact sound, where Ln and ΔL close it; the reader must be told the same
    // `calpestio` or it loses step at the first band.
    void spettri(const StatoCalcolo& s, bool calpestio) {
        for (int b = 0; b < kBande; ++b) {
            for (int c = 0; c < kColonneSpettri; ++c) {
                singolo(s.Elementi[ElementoDiColonna(c)].SpettroR[b]);
                singolo(s.Elementi[ElementoDiColonna(c)].SpettroDeltaR[b]);
            }
            if (calpestio) {
                singolo(s.SpettroLn[b]);
                singolo(s.SpettroDeltaL[b]);
            }
        }
    }
    // Type and description are what a junction stores. The masses and M are left out because the
    // path calculation derives them again from the elements.
    void giunti(const StatoCalcolo& s) {
        for (const Giunto& g : s.TabellaGiunti) {
            righe.push_back(RigaNumero(std::to_string(g.Tipo)));
            testo(g.Descrizione);
        }
    }
};

// Keys and method words are shared by writer and reader and are compared exactly, capitals
// included. Changing one makes the reader pass over that item in files already saved.
constexpr std::string_view kChiaveCategoria = "CATEGORIA";
constexpr std::string_view kChiaveInterventi = "INTERVENTI";
constexpr std::string_view kChiaveMetodo = "METODO";
constexpr std::string_view kMetodoBande = "bande";
constexpr std::string_view kMetodoIndice = "indice";

// Strips blanks at both ends, not tabs. It undoes the padding of RigaNumero, and also costs a text
// its own leading and trailing blanks.
std::string_view pulita(std::string_view s) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    return s;
}

// Changes a to z alone, whatever the locale; bytes of accented letters stay as they are.
std::string maiuscolo(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// Every line is trimmed; a value that does not read refuses the whole file.
class Lettore {
public:
    // Keeps a reference, not a copy: the vector must outlive the reader and stay unchanged while
    // views from riga() are in use.
    explicit Lettore(const std::vector<std::string>& righe) : righe_(righe) {}

    // The one place that moves the position. After a successful read pos_ equals the 1-based
    // number of the line just read, which erroreRigaLetta relies on; at the end of the file it
    // stays put. The view points into the caller's line.
    std::expected<std::string_view, ErroreProgetto> riga() {
        if (pos_ >= righe_.size())
            return std::unexpected(errore("the file ends before the end of the project", kMotivoFineFile));
        return pulita(righe_[pos_++]);
    }
    // An infinity or NaN that parses is refused like a text, so neither can enter the calculation.
    // An empty line is left to the parser here, unlike in misto().
    std::expected<double, ErroreProgetto> doppio() {
        auto r = riga();
        if (!r)
            return std::unexpected(r.error());
        auto v = runtime::parseNumber(*r);
        if (!v || !std::isfinite(*v))
            return std::unexpected(nonNumero(*r));
        return *v;
    }
    // A building size, or an offset or position, within the physical range.
    std::expected<double, ErroreProgetto> misura() { return inIntervallo(false); }
    std::expected<double, ErroreProgetto> scostamento() { return inIntervallo(true); }
    // A quantity of kind `q` within its range (0: not given); `nome` says
    // which in a refusal.
    std::expected<double, ErroreProgetto> grandezza(Quantity q, const std::string& nome) {
        return entro(doppio(), q, nome);
    }
    // The range check runs on the value widened to double, but the float as read is returned, so
    // no second conversion touches it.
    std::expected<float, ErroreProgetto> grandezzaSingola(Quantity q, const std::string& nome) {
        auto v = singolo();
        if (!v)
            return std::unexpected(v.error());
        auto r = entro(static_cast<double>(*v), q, nome);
        if (!r)
            return std::unexpected(r.error());
        return *v;
    }
    // As grandezza(), except that an empty line is taken as 0 before the range check.
    std::expected<double, ErroreProgetto> grandezzaMista(Quantity q, const std::string& nome) {
        return entro(misto(), q, nome);
    }
    std::expected<float, ErroreProgetto> singolo() {
        auto r = riga();
        if (!r)
            return std::unexpected(r.error());
        auto v = runtime::parseSingle(*r);
        if (!v || !std::isfinite(*v))
            return std::unexpected(nonNumero(*r));
        return *v;
    }
    std::expected<std::int16_t, ErroreProgetto> intero16() {
        auto r = riga();
        if (!r)
            return std::unexpected(r.error());
        return intero16Di(*r);
    }
    // Items that hold a number or a text: an empty line is no value (0).
    std::expected<double, ErroreProgetto> misto() {
        auto r = riga();
        if (!r)
            return std::unexpected(r.error());
        if (r->empty())
            return 0.0;
        auto v = runtime::parseNumber(*r);
        if (!v || !std::isfinite(*v))
            return std::unexpected(nonNumero(*r));
        return *v;
    }
    // Takes the English and Italian words in either case, or a whole number. Just 1 is true, so 0,
    // 2 and -1 are false; any other text refuses the file.
    std::expected<bool, ErroreProgetto> flag() {
        auto r = riga();
        if (!r)
            return std::unexpected(r.error());
        const std::string m = maiuscolo(*r);
        if (m == "TRUE" || m == "VERO" || m == "FALSO" || m == "FALSE")
            return m == "TRUE" || m == "VERO";
        auto n = intero16Di(*r);
        if (!n)
            return std::unexpected(n.error());
        return *n == 1;
    }
    std::expected<std::string, ErroreProgetto> testo() {
        auto r = riga();
        if (!r)
            return std::unexpected(r.error());
        return std::string(*r);
    }

    [[nodiscard]] ErroreProgetto errore(std::string descrizione, int motivo) const {
        return {ErroreProgetto::Tipo::Danneggiato,
                static_cast<int>(std::min(pos_ + 1, righe_.size() + 1)),
                std::move(descrizione),
                motivo,
                {}};
    }
    // For a line that was read but not accepted. pos_ has already moved past it and so is its
    // 1-based number; call this after a successful riga(), before reading on.
    [[nodiscard]] ErroreProgetto erroreRigaLetta(std::string descrizione, int motivo,
                                                 std::vector<std::string> valori = {}) const {
        return {ErroreProgetto::Tipo::Danneggiato, static_cast<int>(pos_), std::move(descrizione), motivo,
                std::move(valori)};
    }

private:
    // An error from the read passes through unchanged, so callers can nest the read in the call.
    // The `true` admits the 0 that stands for a value not given, even where the range itself
    // starts higher.
    std::expected<double, ErroreProgetto> entro(std::expected<double, ErroreProgetto> v, Quantity q,
                                                const std::string& nome) const {
        if (!v || runtime::isInRange(q, *v, true))
            return v;
        const std::string testo = runtime::numberToText(*v, NumberLocale::file());
        const runtime::QuantityRange r = runtime::rangeOf(q);
        ErroreProgetto e = erroreRigaLetta(
            nome + ": " + testo + " is outside " + runtime::numberToText(r.low, NumberLocale::file()) +
                " to " + runtime::numberToText(r.high, NumberLocale::file()) + " " + std::string(r.unit),
            kMotivoGrandezza, {nome, testo, std::string(r.unit)});
        // The initialiser in erroreRigaLetta does not cover this field, so the kind of quantity is
        // added here for whoever words the message.
        e.grandezza = q;
        return std::unexpected(std::move(e));
    }
    // Serves both misura() and scostamento(); inside, the parameter hides the method of that name.
    // No flag for 0 is passed, unlike in entro(): a building size of 0 is below 0.1 m and is
    // refused, while an offset of 0 is an ordinary value.
    std::expected<double, ErroreProgetto> inIntervallo(bool scostamento) {
        auto v = doppio();
        if (!v || runtime::isInRange(scostamento ? Quantity::BuildingOffset : Quantity::BuildingSize, *v))
            return v;
        const std::string testo = runtime::numberToText(*v, NumberLocale::file());
        return std::unexpected(
            erroreRigaLetta(testo + (scostamento ? " m is outside -1000 to 1000 m"
                                                 : " m is outside a building's 0.1 to 1000 m"),
                            scostamento ? kMotivoScostamento : kMotivoMisura, {testo}));
    }
    // Parses as a double first and narrows afterwards, so the two failures get different reasons:
    // "abc" is not a number, 70000 is a number outside the 16-bit range.
    std::expected<std::int16_t, ErroreProgetto> intero16Di(std::string_view r) const {
        auto v = runtime::parseNumber(r);
        if (!v)
            return std::unexpected(nonNumero(r));
        auto n = runtime::toInt16(*v);
        if (!n)
            return std::unexpected(
                erroreRigaLetta("\"" + runtime::lineExcerpt(r) + "\" is outside the range of a whole number",
                                kMotivoFuoriIntervallo, {runtime::lineExcerpt(r)}));
        return *n;
    }
    // The excerpt, not the full line, goes into both the description and the values of the
    // message.
    [[nodiscard]] ErroreProgetto nonNumero(std::string_view r) const {
        return erroreRigaLetta("\"" + runtime::lineExcerpt(r) + "\" is not a number", kMotivoNonNumero,
                               {runtime::lineExcerpt(r)});
    }

    // Borrowed from the caller, see the constructor.
    const std::vector<std::string>& righe_;
    // Index of the next line to read, and equally the 1-based number of the last one read.
    std::size_t pos_ = 0;
};

// Two steps are needed so that __LINE__ is expanded before ## pastes it; pasted directly, the name
// would be letto___LINE__ for all uses and clash within a scope. PIRN_LEGGI expands to several
// statements, so a loop or branch body that holds it needs braces, and two uses cannot share a
// source line.
#define PIRN_CAT2(a, b) a##b
#define PIRN_CAT(a, b) PIRN_CAT2(a, b)
// Reads into `var` or returns the reader's error.
#define PIRN_LEGGI(var, expr)                                                                                \
    auto PIRN_CAT(letto_, __LINE__) = (expr);                                                                \
    if (!PIRN_CAT(letto_, __LINE__))                                                                         \
        return std::unexpected(PIRN_CAT(letto_, __LINE__).error());                                          \
    (var) = *PIRN_CAT(letto_, __LINE__)

// Counterpart of Scrittore::elementi, with the same two passes.
std::expected<void, ErroreProgetto> leggiElementi(Lettore& in, StatoCalcolo& d, int versione) {
    // A format 4 element has 6 quantities and 3 texts, so the last two of each keep what a new
    // StatoCalcolo holds. Reading 8 there would take the first flags for quantities and shift all
    // that follows.
    const int valori = versione >= 5 ? 8 : 6;
    const int testi = versione >= 5 ? 5 : 3;
    for (int e = 0; e < kElementi; ++e) {
        for (int q = 0; q < valori; ++q) {
            const GrandezzaElementoTipo& g = kTipiGrandezze[static_cast<std::size_t>(q)];
            PIRN_LEGGI(d.Elementi[e].Valori[q], in.grandezza(g.tipo, EtichettaElemento(e) + ", " + g.nome));
        }
        for (bool DatiElemento::*f : kFlagSuFile) {
            PIRN_LEGGI(d.Elementi[e].*f, in.flag());
        }
    }
    for (int e = 0; e < kElementi; ++e)
        for (int t = 0; t < testi; ++t) {
            PIRN_LEGGI(d.Elementi[e].*kTestiSuFile[static_cast<std::size_t>(t)], in.testo());
        }
    return {};
}

// Counterpart of Scrittore::spettri. The element, quantity and band are put into the name so that
// a refusal says which of some two hundred values or more is at fault.
std::expected<void, ErroreProgetto> leggiSpettri(Lettore& in, StatoCalcolo& d, bool calpestio) {
    for (int b = 0; b < kBande; ++b) {
        const std::string banda = " " + EtichettaBanda(b);
        for (int c = 0; c < kColonneSpettri; ++c) {
            const int e = ElementoDiColonna(c);
            PIRN_LEGGI(d.Elementi[e].SpettroR[b],
                       in.grandezzaSingola(Quantity::SoundReduction, EtichettaElemento(e) + ", R" + banda));
            PIRN_LEGGI(d.Elementi[e].SpettroDeltaR[b],
                       in.grandezzaSingola(Quantity::Improvement, EtichettaElemento(e) + ", ΔR" + banda));
        }
        if (calpestio) {
            PIRN_LEGGI(d.SpettroLn[b], in.grandezzaSingola(Quantity::SoundReduction, "Ln" + banda));
            PIRN_LEGGI(d.SpettroDeltaL[b], in.grandezzaSingola(Quantity::Improvement, "ΔL" + banda));
        }
    }
    return {};
}

// The type is read with misto(), so an empty line becomes 0, which PercorsoCalcolato treats as no
// type chosen. Just the 16-bit range is checked here; whether a type is usable is decided at
// calculation.
std::expected<void, ErroreProgetto> leggiGiunti(Lettore& in, StatoCalcolo& d) {
    for (Giunto& g : d.TabellaGiunti) {
        double tipo = 0;
        PIRN_LEGGI(tipo, in.misto());
        auto n = runtime::toInt16(tipo);
        if (!n)
            return std::unexpected(in.erroreRigaLetta(
                "the junction type is outside the range of a whole number", kMotivoTipoGiunto));
        g.Tipo = *n;
        PIRN_LEGGI(g.Descrizione, in.testo());
    }
    return {};
}

// The air-tightness codes of format 4 as corrections in dB; 0 for an unknown code.
double CorrezioneDaCodice(std::string_view codice) {
    // The comparison is on the trimmed text, not on a number: "4" gives 6, but "04" is unknown and
    // gives 0.
    if (codice == "1")
        return 2;
    if (codice == "4")
        return 6;
    if (codice == "8")
        return 8;
    return 0;
}

} // namespace

// Puts a blank where a minus sign would stand and one at the end: 12 becomes " 12 " and -3 becomes
// "-3 ". An empty text gives two blanks, which the reader trims to an empty line.
std::string RigaNumero(std::string testo) {
    if (testo.empty() || testo.front() != '-')
        testo.insert(testo.begin(), ' ');
    testo.push_back(' ');
    return testo;
}

// One item must stay one line, or all later items would move. A CR before an LF is dropped and the
// LF becomes the blank, so a CRLF gives one blank and not two; a lone CR or LF gives one as well.
std::string RigaTesto(std::string_view t) {
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n')
            continue;
        r.push_back(t[i] == '\r' || t[i] == '\n' ? ' ' : t[i]);
    }
    return r;
}

// Keeps line breaks on a single line: a break becomes "{" and a real brace "{}". The text a, CRLF,
// b{c is written as a{b{}c.
std::string EscapeNote(std::string_view t) {
    std::string r;
    r.reserve(t.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            // The LF belongs to the same break and is skipped, else it would add a second "{".
            r.push_back('{');
            ++i;
        } else if (t[i] == '{')
            r += "{}";
        else if (t[i] == '\r' || t[i] == '\n')
            r.push_back('{'); // a lone CR or LF is a line break too
        else
            r.push_back(t[i]);
    }
    return r;
}

// Looks one character ahead: "{}" gives a brace, and a "{" before anything else or at the end
// gives a line break. So a{b{}c becomes a, CRLF, b{c. Breaks come back as CRLF, also those that
// were a lone CR or LF when written.
std::string UnescapeNote(std::string_view riga) {
    std::string r;
    r.reserve(riga.size() + 8);
    for (std::size_t i = 0; i < riga.size(); ++i) {
        if (riga[i] != '{')
            r.push_back(riga[i]);
        else if (i + 1 < riga.size() && riga[i + 1] == '}') {
            r.push_back('{');
            ++i;
        } else
            r += "\r\n";
    }
    return r;
}

namespace {

// The items after the category, each behind its key; a missing or unreadable
// one leaves the window's own, as for the category.
void leggiCoda(Lettore& in, ProgettoLetto& p) {
    // Takes the keys in whatever order they come and stops quietly at the end of the file or at an
    // unknown key, since the length of an unknown item cannot be known.
    for (auto chiave = in.riga(); chiave; chiave = in.riga()) {
        if (*chiave == kChiaveInterventi) {
            // Filled apart from p and moved over when all six lines have been read and are valid,
            // so a bad or cut list never leaves half its ticks behind.
            std::array<CategoriaInterventi, 6> letti{};
            bool validi = true;
            for (CategoriaInterventi& c : letti) {
                auto r = in.riga();
                if (!r)
                    return;
                for (char x : *r) {
                    // A wrong character does not end the loop: the remaining lines are still
                    // consumed, so that the next key is found where it is expected. An empty line
                    // is valid and means no ticks.
                    validi = validi && (x == '0' || x == '1');
                    c.Interventi.push_back({{}, x == '1'});
                }
            }
            if (validi) {
                p.dati.CategorieInterventi = std::move(letti);
                p.interventi = true;
            }
        } else if (*chiave == kChiaveMetodo) {
            auto r = in.riga();
            if (!r)
                return;
            // Any other text, including the empty line the writer puts for no method, reads as
            // Nessuno.
            p.metodo = *r == kMetodoBande    ? Metodo::Frequenza
                       : *r == kMetodoIndice ? Metodo::IndiceUnico
                                             : Metodo::Nessuno;
        } else
            return;
    }
}

} // namespace

// "ZUMARO 2" at the start means format 5. For other headers the last character is the version, so
// one ending in 4 gives 4 and one that is empty or ends in anything but a digit gives -1.
int VersioneFormato(std::string_view h) {
    if (h.substr(0, 8) == "ZUMARO 2")
        return 5;
    if (h.empty() || h.back() < '0' || h.back() > '9')
        return -1;
    return h.back() - '0';
}

// Reduces a stored path to its file name, cutting at either kind of slash: "img\f2.bmp" gives
// "f2.bmp" and "img/" gives nothing. ApplicaProgetto treats the empty result as no picture given.
std::string NomeImmagineSicuro(std::string_view nome) {
    const auto taglio = nome.find_last_of("/\\");
    if (taglio != std::string_view::npos)
        nome.remove_prefix(taglio + 1);
    std::string r;
    // Drops control characters. The cast matters where char is signed: bytes from 0x80 up would be
    // negative, compare below 0x20 and be lost, breaking accented names.
    for (char c : nome)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            r.push_back(c);
    // Tested after the filter, because two dots with a control character between them become ".."
    // just there.
    if (r == "." || r == "..")
        r.clear();
    return r;
}

// The order of the calls is the format: up to the category there is no key to find an item by. New
// items belong at the end, behind a key of their own.
std::vector<std::string> ScriviProgettoPirn(const StatoCalcolo& s, Metodo metodo) {
    Scrittore w;
    w.testo(kIntestazioneProgetto);
    // Six pairs of lines. The second text of the last pair is the notes, the one text whose line
    // breaks are kept.
    for (int k = 0; k < 6; ++k) {
        w.testo(s.InfoRelazione[0][k]);
        if (k < 5)
            w.testo(s.InfoRelazione[1][k]);
        else
            w.righe.push_back(EscapeNote(s.InfoRelazione[1][k]));
    }
    for (int i = 0; i < 3; ++i) {
        w.testo("INFO" + std::to_string(i));
        w.testo(s.InfoProgetto[i]);
    }
    const bool fac = s.ModoCalcolo == Modo::Facciata;
    const bool cal = s.ModoCalcolo == Modo::Calpestio;
    if (s.ModoCalcolo == Modo::Ambienti)
        w.testo(s.TipologiaAmbienti == 1 ? "amb1" : "amb0");
    else
        w.testo(TestoModo(s.ModoCalcolo));

    // Taken once, so that the count line, the geometry here and the acoustic data further down
    // speak of the same openings.
    const int n = aperture(s);
    if (fac) {
        w.doppio(s.LarghezzaDivisorio);
        w.doppio(s.ProfonditaAmbiente);
        w.doppio(s.AltezzaDivisorio);
        w.righe.push_back(RigaNumero(std::to_string(n)));
        // Openings are numbered from 1, as are the rooms below; slot 0 of these tables is not
        // written.
        for (int o = 1; o <= n; ++o) {
            w.doppio(s.DistanzaXApertura[o]);
            w.doppio(s.LarghezzaApertura[o]);
            w.doppio(s.DistanzaYApertura[o]);
            w.doppio(s.AltezzaApertura[o]);
        }
        w.testo(s.ImmagineFormaFacciata);
        w.singolo(s.DeltaLfs);
    } else {
        for (int r = 1; r <= 2; ++r) {
            w.doppio(s.LarghezzaAmbiente[r]);
            w.doppio(s.LunghezzaAmbiente[r]);
            w.doppio(s.AltezzaAmbiente[r]);
        }
        w.doppio(s.ScostamentoPianta);
        w.doppio(s.ScostamentoLaterale);
    }
    w.elementi(s);
    w.spettri(s, cal);
    w.giunti(s);
    if (fac)
        for (int o = 1; o <= n; ++o) {
            // The second half of an opening's data comes after the junctions, apart from its
            // geometry, so the reader has to walk the openings twice as well.
            w.doppio(s.TabellaAperture[o][ApR]);
            w.doppio(s.TabellaAperture[o][ApArea]);
            w.testo(s.TestiAperture[o][0]);
            w.testo(s.TestiAperture[o][1]);
            w.doppio(s.CorrezioneTenutaAria[o]);
            w.flag(s.FlagAperture[o][0]);
            w.flag(s.FlagAperture[o][1]);
            for (int b = 0; b < kBande; ++b)
                w.doppio(s.SpettriAperture[b][o]);
        }
    // After the last item: a reader that stops there never sees it.
    w.testo(kChiaveCategoria);
    w.testo(s.CategoriaEdificio);
    // The general report's ticked works, one line of 0/1 per category, and the
    // method: after the category, where a reader of an earlier build has stopped.
    w.testo(kChiaveInterventi);
    // One character per work in list order, without names: "101" ticks the first and third.
    // Reordering the works of a category would shift the ticks of saved files.
    for (const CategoriaInterventi& c : s.CategorieInterventi) {
        std::string spunte;
        for (const Intervento& i : c.Interventi)
            spunte.push_back(i.Selezionato ? '1' : '0');
        w.righe.push_back(spunte);
    }
    w.testo(kChiaveMetodo);
    w.testo(metodo == Metodo::Frequenza     ? kMetodoBande
            : metodo == Metodo::IndiceUnico ? kMetodoIndice
                                            : std::string_view{});
    // A member of a local object is not moved on return by itself; without std::move the lines
    // would be copied.
    return std::move(w.righe);
}

// All reading goes into the local p, so a refusal at any line returns an error and no partly
// filled project.
std::expected<ProgettoLetto, ErroreProgetto> LeggiProgettoPirn(const std::vector<std::string>& righe) {
    if (righe.empty())
        return std::unexpected(
            ErroreProgetto{ErroreProgetto::Tipo::Danneggiato, 1, "the file is empty", kMotivoFileVuoto, {}});
    // The version is needed before the reader exists, so leading blanks are removed by hand.
    std::string_view h = righe[0];
    while (!h.empty() && h.front() == ' ')
        h.remove_prefix(1);
    ProgettoLetto p;
    p.versione = VersioneFormato(h);
    if (p.versione < 0)
        return std::unexpected(ErroreProgetto{ErroreProgetto::Tipo::Danneggiato,
                                              1,
                                              "\"" + runtime::lineExcerpt(h) + "\" is no project header",
                                              kMotivoIntestazione,
                                              {runtime::lineExcerpt(h)}});
    // A header that is recognised but older than format 4 gets its own error type, so the caller
    // can tell an old file from a damaged one.
    if (p.versione < 4)
        return std::unexpected(ErroreProgetto{
            ErroreProgetto::Tipo::Versione, 1, "format version " + std::to_string(p.versione), 0, {}});

    // Starts again at the first line, although the header is already known, so that the line
    // numbers in errors match the file.
    Lettore in(righe);
    (void)in.riga(); // the header
    StatoCalcolo& d = p.dati;
    for (int k = 0; k < 6; ++k) {
        PIRN_LEGGI(d.InfoRelazione[0][k], in.testo());
        PIRN_LEGGI(d.InfoRelazione[1][k], in.testo());
    }
    // Done once the loop has read all six pairs; the other texts must not pass through it, as a
    // brace in them was written as it is.
    d.InfoRelazione[1][5] = UnescapeNote(d.InfoRelazione[1][5]);
    if (p.versione >= 5)
        for (int i = 0; i < 3; ++i) {
            if (auto chiave = in.riga(); !chiave) // the key "INFO" + i, not looked at
                return std::unexpected(chiave.error());
            PIRN_LEGGI(d.InfoProgetto[i], in.testo());
        }

    std::string tipo;
    PIRN_LEGGI(tipo, in.testo());
    const auto modo = ModoDaTesto(tipo);
    if (tipo == "amb0" || tipo == "amb1") {
        p.modo = Modo::Ambienti;
        // The last character is the digit: "amb1" gives 1.
        p.tipologia = tipo.back() - '0';
    } else if (modo) {
        p.modo = *modo;
        // Impact sound has the fixed typology 1; -1 says that the mode has none.
        p.tipologia = *modo == Modo::Calpestio ? 1 : -1;
    } else
        return std::unexpected(
            in.erroreRigaLetta("\"" + runtime::lineExcerpt(tipo) + "\" is no calculation type",
                               kMotivoTipoCalcolo, {runtime::lineExcerpt(tipo)}));
    // Set before the sections that depend on the mode are read.
    d.ModoCalcolo = p.modo;

    const bool fac = p.modo == Modo::Facciata;
    if (fac) {
        PIRN_LEGGI(d.LarghezzaDivisorio, in.misura());
        PIRN_LEGGI(d.ProfonditaAmbiente, in.misura());
        PIRN_LEGGI(d.AltezzaDivisorio, in.misura());
        PIRN_LEGGI(d.NumeroAperture, in.intero16());
        // The opening tables hold 50; a larger count would write past them.
        if (d.NumeroAperture < 0 || d.NumeroAperture > kMaxAperture)
            return std::unexpected(
                in.erroreRigaLetta(std::to_string(d.NumeroAperture) + " openings: a facade holds 0 to 50",
                                   kMotivoAperture, {std::to_string(d.NumeroAperture)}));
        for (int o = 1; o <= d.NumeroAperture; ++o) {
            PIRN_LEGGI(d.DistanzaXApertura[o], in.scostamento());
            PIRN_LEGGI(d.LarghezzaApertura[o], in.scostamento());
            PIRN_LEGGI(d.DistanzaYApertura[o], in.scostamento());
            PIRN_LEGGI(d.AltezzaApertura[o], in.scostamento());
        }
        std::string immagine;
        PIRN_LEGGI(immagine, in.testo());
        // The stored name may hold folders, so just its last part is kept.
        d.ImmagineFormaFacciata = NomeImmagineSicuro(immagine);
        PIRN_LEGGI(d.DeltaLfs, in.grandezzaSingola(Quantity::Term, "ΔLfs"));
    } else {
        for (int r = 1; r <= 2; ++r) {
            PIRN_LEGGI(d.LarghezzaAmbiente[r], in.misura());
            PIRN_LEGGI(d.LunghezzaAmbiente[r], in.misura());
            PIRN_LEGGI(d.AltezzaAmbiente[r], in.misura());
        }
        PIRN_LEGGI(d.ScostamentoPianta, in.scostamento());
        PIRN_LEGGI(d.ScostamentoLaterale, in.scostamento());
    }
    // Elements, spectra and junctions come in this order for all modes; each helper continues at
    // the line where the one before it stopped.
    if (auto r = leggiElementi(in, d, p.versione); !r)
        return std::unexpected(r.error());
    if (auto r = leggiSpettri(in, d, p.modo == Modo::Calpestio); !r)
        return std::unexpected(r.error());
    if (auto r = leggiGiunti(in, d); !r)
        return std::unexpected(r.error());
    if (fac)
        for (int o = 1; o <= d.NumeroAperture; ++o) {
            // Names the opening in refusals: the third is "i3".
            const std::string apertura = "i" + std::to_string(o);
            PIRN_LEGGI(d.TabellaAperture[o][ApR],
                       in.grandezza(Quantity::OpeningReduction, apertura + ", Rw"));
            PIRN_LEGGI(d.TabellaAperture[o][ApArea], in.grandezza(Quantity::Area, apertura + ", S"));
            PIRN_LEGGI(d.TestiAperture[o][0], in.testo());
            PIRN_LEGGI(d.TestiAperture[o][1], in.testo());
            if (p.versione >= 5) {
                // From format 5 the correction is a number, or empty for 0. Format 4 has a code in
                // the same place, turned into the correction below.
                PIRN_LEGGI(d.CorrezioneTenutaAria[o], in.grandezzaMista(Quantity::Term, apertura + ", K"));
            } else {
                std::string codice;
                PIRN_LEGGI(codice, in.testo());
                d.CorrezioneTenutaAria[o] = CorrezioneDaCodice(codice);
            }
            PIRN_LEGGI(d.FlagAperture[o][0], in.flag());
            PIRN_LEGGI(d.FlagAperture[o][1], in.flag());
            for (int b = 0; b < kBande; ++b) {
                PIRN_LEGGI(d.SpettriAperture[b][o], in.grandezzaMista(Quantity::SoundReduction,
                                                                      apertura + ", R " + EtichettaBanda(b)));
            }
        }
    // The building category follows in files of this build; a file without
    // it, or with a letter that is no category, keeps the window's own.
    d.CategoriaEdificio.clear();
    // Failures here fall through without an error. The line is consumed even when it holds another
    // key, so the category has to stay the first of the keyed items. The length is checked before
    // the letter is looked at.
    if (auto chiave = in.riga(); chiave && *chiave == kChiaveCategoria)
        if (auto c = in.riga(); c && c->size() == 1 && (*c)[0] >= 'A' && (*c)[0] <= 'G')
            d.CategoriaEdificio = std::string(*c);
    leggiCoda(in, p);
    return p;
}

// Copies the items the file holds for its mode into s and leaves the rest of s alone, so s should
// have been reset beforehand. The calculation mode and typology are not set here; p carries them
// in modo and tipologia.
void ApplicaProgetto(const ProgettoLetto& p, StatoCalcolo& s, bool scambia) {
    const StatoCalcolo& d = p.dati;
    s.InfoRelazione = d.InfoRelazione;
    s.InfoProgetto = d.InfoProgetto;
    if (p.modo == Modo::Facciata) {
        s.LarghezzaDivisorio = d.LarghezzaDivisorio;
        s.ProfonditaAmbiente = d.ProfonditaAmbiente;
        s.AltezzaDivisorio = d.AltezzaDivisorio;
        s.NumeroAperture = d.NumeroAperture;
        // Openings past the count keep what s had.
        for (int o = 1; o <= d.NumeroAperture; ++o) {
            s.DistanzaXApertura[o] = d.DistanzaXApertura[o];
            s.LarghezzaApertura[o] = d.LarghezzaApertura[o];
            s.DistanzaYApertura[o] = d.DistanzaYApertura[o];
            s.AltezzaApertura[o] = d.AltezzaApertura[o];
            s.TabellaAperture[o][ApR] = d.TabellaAperture[o][ApR];
            s.TabellaAperture[o][ApArea] = d.TabellaAperture[o][ApArea];
            s.TestiAperture[o] = d.TestiAperture[o];
            s.CorrezioneTenutaAria[o] = d.CorrezioneTenutaAria[o];
            s.FlagAperture[o] = d.FlagAperture[o];
            for (int b = 0; b < kBande; ++b)
                s.SpettriAperture[b][o] = d.SpettriAperture[b][o];
        }
        // A name that was nothing but a folder keeps the reset's flat facade.
        if (!d.ImmagineFormaFacciata.empty())
            s.ImmagineFormaFacciata = d.ImmagineFormaFacciata;
        s.DeltaLfs = d.DeltaLfs;
    } else {
        s.LarghezzaAmbiente = d.LarghezzaAmbiente;
        s.LunghezzaAmbiente = d.LunghezzaAmbiente;
        s.AltezzaAmbiente = d.AltezzaAmbiente;
        // Swaps length and height of both rooms in s, after the copy, so p stays as read: a room 5
        // m long and 2.7 m high becomes 2.7 m long and 5 m high. A facade ignores the flag.
        if (scambia)
            for (int r = 1; r <= 2; ++r)
                std::swap(s.LunghezzaAmbiente[r], s.AltezzaAmbiente[r]);
        s.ScostamentoPianta = d.ScostamentoPianta;
        s.ScostamentoLaterale = d.ScostamentoLaterale;
    }
    for (int e = 0; e < kElementi; ++e) {
        DatiElemento& el = s.Elementi[e];
        const DatiElemento& letto = d.Elementi[e];
        el.Valori = letto.Valori;
        el.BaseScelta = letto.BaseScelta;
        el.BaseConSpettro = letto.BaseConSpettro;
        el.StratoScelto = letto.StratoScelto;
        el.StratoConSpettro = letto.StratoConSpettro;
        // The label is fixed ("D " ends in a blank that a trimmed line would
        // lose): it stays as the program set it.
        el.NomeBase = letto.NomeBase;
        el.NomeStrato = letto.NomeStrato;
        el.InfoBase = letto.InfoBase;
        el.InfoStrato = letto.InfoStrato;
        el.SpettroR = letto.SpettroR;
        el.SpettroDeltaR = letto.SpettroDeltaR;
    }
    // In the other modes the file has no such spectra, and copying would overwrite those in s with
    // the initial values of d.
    if (p.modo == Modo::Calpestio) {
        s.SpettroLn = d.SpettroLn;
        s.SpettroDeltaL = d.SpettroDeltaL;
    }
    // Field by field, because the masses and M in d were never read; those in s stand until the
    // next path calculation.
    for (int k = 0; k < kGiunti; ++k) {
        s.TabellaGiunti[k].Tipo = d.TabellaGiunti[k].Tipo;
        s.TabellaGiunti[k].Descrizione = d.TabellaGiunti[k].Descrizione;
    }
    if (!d.CategoriaEdificio.empty())
        s.CategoriaEdificio = d.CategoriaEdificio;
    // Ticks by position: a work the file does not list is left unticked.
    if (p.interventi)
        for (std::size_t c = 0; c < s.CategorieInterventi.size(); ++c) {
            // The two lists may differ in length. With three works in the window and "11" in the
            // file, the third is unticked; ticks beyond the window's list are ignored.
            const auto& letti = d.CategorieInterventi[c].Interventi;
            auto& lavori = s.CategorieInterventi[c].Interventi;
            for (std::size_t i = 0; i < lavori.size(); ++i)
                lavori[i].Selezionato = i < letti.size() && letti[i].Selezionato;
        }
}

} // namespace pirn::engine
