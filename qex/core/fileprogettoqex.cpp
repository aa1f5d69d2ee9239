/*
 * Turns a Qex project into lines of text and back. The lines hold the calculation tag, ten
 * geometry numbers, for rooms their arrangement, then the value blocks and the project texts.
 * ScriviProgettoQex and LeggiProgettoQex both walk the list from LayoutBlocchi, so a change there
 * alters writing and reading together. The reader draws its lines in order from a LineReader,
 * tests values against the ranges chosen by GrandezzaGeometria and GrandezzaBlocco, and stops at
 * the first fault with an ErroreProgetto that carries the line number.
 */
#include "qex/core/fileprogettoqex.h"

#include "platform/runtime/building.h"
#include "platform/runtime/quantities.h"

#include "platform/runtime/excerpt.h"
#include "platform/runtime/rounding.h"

#include <cmath>

namespace qex {
namespace {

constexpr std::string_view kFondo = "RUMOREFONDO";

std::string_view withoutLeadingBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    return s;
}

// Numbers of the file: a blank before a value that is not negative, one after.
std::string fileNumber(float v) {
    const std::string t = runtime::singleToText(v, runtime::NumberLocale::file());
    return (v < 0 ? "" : " ") + t + " ";
}

// The value that stands for an empty field in a block.
float valoreVuoto(std::string_view chiave) {
    // Each mark is a whole number that a float holds exactly, so LeggiProgettoQex can compare it
    // with ==.
    if (chiave == "TDR")
        return -1.0F;
    if (chiave == "C" || chiave == "Ctr")
        return -1000.0F;
    return 1000.0F;
}

// A value outside the range of its kind, naming it and its line. 0 stands for
// a field not given: the box itself then says what it takes.
ErroreProgetto fuoriIntervallo(int riga, const std::string& nome, float v, runtime::Quantity q) {
    const std::string testo = runtime::singleToText(v, runtime::NumberLocale::file());
    const runtime::QuantityRange r = runtime::rangeOf(q);
    ErroreProgetto e{
        ErroreProgetto::Tipo::Valore,
        riga,
        nome + ": " + testo + " is outside " + runtime::numberToText(r.low, runtime::NumberLocale::file()) +
            " to " + runtime::numberToText(r.high, runtime::NumberLocale::file()) + " " + std::string(r.unit),
        kMotivoGrandezza,
        {nome, testo, std::string(r.unit)}};
    e.grandezza = q;
    return e;
}

// Cursor over the lines of a project file. It keeps only a reference to them, so they must outlive
// it; each line taken moves it on by one, with no way back.
class LineReader {
public:
    explicit LineReader(const std::vector<std::string>& righe) : righe_(righe) {}
    bool atEnd() const { return pos_ >= righe_.size(); }
    // pos_ is the index of the next line and so the number, counted from 1, of the line just read:
    // after the first next() it is 1.
    std::size_t lineNumber() const { return pos_; }

    std::expected<std::string, ErroreProgetto> next() {
        if (atEnd())
            return std::unexpected(ErroreProgetto{ErroreProgetto::Tipo::Valore,
                                                  static_cast<int>(pos_ + 1),
                                                  "the file ends before the project is complete",
                                                  kMotivoFineFile,
                                                  {}});
        return std::string(withoutLeadingBlanks(righe_[pos_++]));
    }
    // Takes the line even when it does not match. The comparison is exact once leading blanks are
    // gone, so a blank after the key makes it fail. The end of the file is reported as a missing
    // key, with its line number kept, so that the message names what was wanted.
    std::expected<void, ErroreProgetto> expectKey(std::string_view attesa) {
        auto r = next();
        if (!r)
            return std::unexpected(
                ErroreProgetto{ErroreProgetto::Tipo::Formato,
                               r.error().riga,
                               (std::string("the key \"") + std::string(attesa) + "\" is missing"),
                               kMotivoChiaveMancante,
                               {std::string(attesa)}});
        if (*r != attesa)
            return std::unexpected(ErroreProgetto{ErroreProgetto::Tipo::Formato,
                                                  static_cast<int>(pos_),
                                                  (std::string("\"") + std::string(attesa) +
                                                   "\" expected, \"" + runtime::lineExcerpt(*r) + "\" found"),
                                                  kMotivoChiaveAttesa,
                                                  {std::string(attesa), runtime::lineExcerpt(*r)}});
        return {};
    }
    std::expected<float, ErroreProgetto> number() {
        auto r = next();
        if (!r)
            return std::unexpected(r.error());
        auto v = runtime::parseSingle(*r);
        if (!v)
            return std::unexpected(
                ErroreProgetto{ErroreProgetto::Tipo::Valore,
                               static_cast<int>(pos_),
                               (std::string("\"") + runtime::lineExcerpt(*r) + "\" is not a number"),
                               kMotivoNonNumero,
                               {runtime::lineExcerpt(*r)}});
        return *v;
    }

private:
    const std::vector<std::string>& righe_;
    std::size_t pos_ = 0;
};

} // namespace

// A new block key must be entered here as well as in LayoutBlocchi, since the reader makes no
// range test for a key that yields nothing.
std::optional<runtime::Quantity> GrandezzaBlocco(std::string_view chiave) {
    using Q = runtime::Quantity;
    if (chiave == "RW" || chiave == "RI" || chiave == "D2mntw")
        return Q::Insulation;
    if (chiave == "C" || chiave == "Ctr")
        return Q::CorrectionCCtr;
    if (chiave == "TDR")
        return Q::ReverberationTime;
    if (chiave == "LP" || chiave == "LPA")
        return Q::SourceLevel;
    if (chiave == kFondo)
        return Q::BackgroundLevel;
    return std::nullopt;
}

// For rooms, positions 0 to 5 are sizes, 6 and 7 offsets, 8 the area and 9 the volume; for a
// facade, 0 to 2 are sizes, 3 to 7 offsets, and 8 and 9 yield nothing. Any tag but 0 and 1 counts
// as a facade.
std::optional<runtime::Quantity> GrandezzaGeometria(int tag, int posizione) {
    using Q = runtime::Quantity;
    const bool ambienti = tag == 0 || tag == 1;
    const int misure = ambienti ? 6 : 3;
    const int posizioni = ambienti ? 2 : 5;
    if (posizione < misure)
        return Q::BuildingSize;
    if (posizione < misure + posizioni)
        return Q::BuildingOffset;
    if (!ambienti)
        return std::nullopt; // not used by a facade
    return posizione == 8 ? Q::SeparatingArea : Q::ReceivingVolume;
}

bool TagValido(int tag) {
    return tag >= -4 && tag <= 4 && tag != -1;
}

// The order of the entries is their order in the file, so changing it makes existing files
// unreadable. The background stands last in each layout because LeggiProgettoQex accepts a file
// that ends before it. The 18 values of tags 4 and -4 fit the entries 3 to 20 that
// CalcolaFacciataUnico reads.
std::vector<ChiaveBlocco> LayoutBlocchi(int tag) {
    switch (tag) {
    case 0:
        return {{"RW", 1}, {"TDR", 1}, {"LPA", 1}, {kFondo, 1}};
    case 2:
    case -2:
        return {{"D2mntw", 1}, {"C", 1}, {"Ctr", 1}, {"TDR", 1}, {"LPA", 1}, {kFondo, 1}};
    case 1:
    case 3:
    case -3:
        return {{"RI", 21}, {"TDR", 21}, {"LP", 21}, {kFondo, 21}};
    case 4:
    case -4:
        return {{"RI", 18}, {"TDR", 18}, {"LPA", 1}, {"POND", 1}, {kFondo, 18}};
    default:
        return {};
    }
}

// Rooms start with a separating area of 10, which is 100/27 times 2.7, as RicalcolaDatiAmbienti
// gives for that area side by side.
ProgettoQex ProgettoVuoto(int tag) {
    ProgettoQex p;
    p.tag = tag;
    // The geometry a new window starts from, which reads back.
    if (tag == 0 || tag == 1)
        p.geometria = {5, 100.0f / 27.0f, 2.7f, 5, 100.0f / 27.0f, 2.7f, 0, 0, 10, 40};
    else
        p.geometria = {10, 20, 30, -1, -1, -1, -1, -1, 0, 0};
    for (const auto& [chiave, n] : LayoutBlocchi(tag)) {
        if (chiave == "POND")
            continue;
        p.blocchi.push_back({std::string(chiave), std::vector<std::string>(static_cast<std::size_t>(n))});
    }
    return p;
}

// The layout of the tag decides which lines are written, not the blocks in p, so the reader finds
// the count it expects even when values are lacking: five values in a 21-band RI are followed by
// 16 empty lines, and a project read without background gets an empty background block.
std::vector<std::string> ScriviProgettoQex(const ProgettoQex& p) {
    std::vector<std::string> out{"TIPO_CALCOLO", std::to_string(p.tag), "GEOM"};
    for (float g : p.geometria)
        out.push_back(fileNumber(g));
    if (p.tag == 0 || p.tag == 1)
        out.emplace_back(p.affiancati ? "AFFIANC" : "SOVRAP");
    for (const auto& [chiave, n] : LayoutBlocchi(p.tag)) {
        out.emplace_back(chiave);
        if (chiave == "POND") {
            out.push_back(fileNumber(static_cast<float>(p.pond)));
            continue;
        }
        const BloccoProgetto* b = nullptr;
        for (const auto& x : p.blocchi)
            if (x.chiave == chiave)
                b = &x;
        for (int i = 0; i < n; ++i) {
            std::string t =
                (b && static_cast<std::size_t>(i) < b->valori.size()) ? b->valori[i] : std::string();
            // A number typed with the decimal comma goes to the file with ".".
            if (runtime::parseNumber(t))
                for (char& c : t)
                    if (c == ',')
                        c = '.';
            out.push_back(std::move(t));
        }
    }
    out.emplace_back("INFOPROGETTO");
    for (const auto& t : p.info)
        out.push_back(t);
    return out;
}

// Reads strictly from top to bottom, as the tag decides how the geometry is split and which blocks
// follow. A fault gives only the error, never a half-filled project. `locale` shapes the texts of
// the block values and plays no part in parsing the file.
std::expected<ProgettoQex, ErroreProgetto> LeggiProgettoQex(const std::vector<std::string>& righe,
                                                            const runtime::NumberLocale& locale) {
    LineReader in(righe);
    ProgettoQex p;
    if (auto k = in.expectKey("TIPO_CALCOLO"); !k)
        return std::unexpected(k.error());
    {
        auto t = in.next();
        if (!t)
            return std::unexpected(ErroreProgetto{
                ErroreProgetto::Tipo::Formato, t.error().riga, "no calculation type", kMotivoNessunTipo, {}});
        auto v = runtime::parseNumber(*t);
        // Tags are small: range first, so a huge number is refused, never converted.
        const bool intero = v && std::isfinite(*v) && *v == std::floor(*v) && std::fabs(*v) <= 1000.0;
        // 2.5 fails the floor test and -1 fails TagValido; both get the same message.
        if (!intero || !TagValido(static_cast<int>(*v)))
            return std::unexpected(
                ErroreProgetto{ErroreProgetto::Tipo::Formato,
                               static_cast<int>(in.lineNumber()),
                               (std::string("\"") + runtime::lineExcerpt(*t) + "\" is no calculation type"),
                               kMotivoTipoCalcolo,
                               {runtime::lineExcerpt(*t)}});
        p.tag = static_cast<int>(*v);
    }
    if (auto k = in.expectKey("GEOM"); !k)
        return std::unexpected(k.error());
    // Rooms: three sizes each, then two offsets; facade: three sizes, then positions.
    const int misure = (p.tag == 0 || p.tag == 1) ? 6 : 3;
    // The same split as in GrandezzaGeometria; the two must change together, or a value would be
    // tested as the wrong kind.
    const int posizioni = (p.tag == 0 || p.tag == 1) ? 2 : 5;
    for (int i = 0; i < static_cast<int>(p.geometria.size()); ++i) {
        auto v = in.number();
        if (!v)
            return std::unexpected(v.error());
        const bool misura = i < misure;
        const auto tipo = GrandezzaGeometria(p.tag, i);
        // Only the area and volume of rooms are tested here, and 0 passes as not given. The last
        // two numbers of a facade must parse but have no range.
        if (tipo && i >= misure + posizioni && *v != 0 && !runtime::isInRange(*tipo, *v))
            return std::unexpected(fuoriIntervallo(static_cast<int>(in.lineNumber()),
                                                   "GEOM " + std::to_string(i + 1), *v, *tipo));
        if ((misura && !runtime::isBuildingSize(*v)) ||
            (!misura && i < misure + posizioni && !runtime::isBuildingOffset(*v))) {
            const std::string testo = runtime::singleToText(*v, runtime::NumberLocale::file());
            return std::unexpected(ErroreProgetto{ErroreProgetto::Tipo::Valore,
                                                  static_cast<int>(in.lineNumber()),
                                                  testo + (misura ? " m is outside a building's 0.1 to 1000 m"
                                                                  : " m is outside -1000 to 1000 m"),
                                                  misura ? kMotivoMisura : kMotivoScostamento,
                                                  {testo}});
        }
        p.geometria[static_cast<std::size_t>(i)] = *v;
    }
    if (p.tag == 0 || p.tag == 1) {
        auto a = in.next();
        if (!a)
            return std::unexpected(a.error());
        p.affiancati = (*a == "AFFIANC");
    }
    for (const auto& [chiave, n] : LayoutBlocchi(p.tag)) {
        // Must come before expectKey, which would report the end of the file as a missing key. The
        // project returned then has no background block.
        if (chiave == kFondo && in.atEnd()) {
            // A file that ends here has no background values and no project texts.
            p.conFondo = false;
            return p;
        }
        if (auto k = in.expectKey(chiave); !k)
            return std::unexpected(k.error());
        if (chiave == "POND") {
            auto t = in.next();
            if (!t)
                return std::unexpected(t.error());
            if (withoutLeadingBlanks(*t).empty()) {
                p.pond = -1; // selects no option
                continue;
            }
            auto v = runtime::parseNumber(*t);
            // Starts as an error, so that a text that is no number and a number toInt16 refuses
            // end in the same message.
            std::expected<std::int16_t, runtime::ConversionError> i =
                std::unexpected(runtime::ConversionError::NotANumber);
            if (v)
                i = runtime::toInt16(*v);
            if (!i)
                return std::unexpected(
                    ErroreProgetto{ErroreProgetto::Tipo::Valore,
                                   static_cast<int>(in.lineNumber()),
                                   (std::string("\"") + runtime::lineExcerpt(*t) + "\" is not a number"),
                                   kMotivoNonNumero,
                                   {runtime::lineExcerpt(*t)}});
            p.pond = *i;
            continue;
        }
        BloccoProgetto b{std::string(chiave), {}};
        for (int i = 0; i < n; ++i) {
            auto t = in.next();
            if (!t)
                return std::unexpected(t.error());
            std::string_view s = *t;
            while (!s.empty() && s.back() == ' ')
                s.remove_suffix(1);
            if (s.empty()) {
                // The empty text holds the place, so that later values keep their position in the
                // block.
                b.valori.emplace_back();
                continue;
            }
            auto v = runtime::parseSingle(s);
            if (!v)
                return std::unexpected(
                    ErroreProgetto{ErroreProgetto::Tipo::Valore,
                                   static_cast<int>(in.lineNumber()),
                                   (std::string("\"") + runtime::lineExcerpt(s) + "\" is not a number"),
                                   kMotivoNonNumero,
                                   {runtime::lineExcerpt(s)}});
            // Tested before the range, so that a mark such as -1 for TDR is taken as an empty
            // field and not judged as a value.
            if (*v == valoreVuoto(chiave)) {
                b.valori.emplace_back(); // an older file's mark of an empty field
                continue;
            }
            if (const auto tipo = GrandezzaBlocco(chiave); tipo && !runtime::isInRange(*tipo, *v, true))
                return std::unexpected(fuoriIntervallo(
                    static_cast<int>(in.lineNumber()),
                    n > 1 ? std::string(chiave) + " " + std::to_string(i + 1) : std::string(chiave), *v,
                    *tipo));
            // With a decimal comma in `locale`, 3.5 becomes "3,5"; ScriviProgettoQex puts the
            // point back.
            b.valori.push_back(runtime::singleToText(*v, locale));
        }
        p.blocchi.push_back(std::move(b));
    }
    if (auto k = in.expectKey("INFOPROGETTO"); !k)
        return std::unexpected(k.error());
    // The size of info fixes how many lines must follow; further lines are not looked at. Leading
    // blanks of these texts are dropped by next().
    for (auto& t : p.info) {
        auto r = in.next();
        if (!r)
            return std::unexpected(r.error());
        t = *r;
    }
    return p;
}

} // namespace qex
