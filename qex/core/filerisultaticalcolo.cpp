/*
 * Turns the lines of an exchange file into a RisultatiCalcolo and decides what a window of a given
 * tag takes from it. A LineReader walks the lines strictly forward and each read moves its
 * position on, so the order of the calls in LeggiRisultatiCalcolo is the file's layout and cannot
 * be rearranged. The first failure goes straight back to the caller as an ErroreRisultati, and the
 * half-filled result is dropped. ConsegnaRisultati works afterwards on the finished result and the
 * tag alone.
 */
#include "qex/core/filerisultaticalcolo.h"

#include "platform/runtime/excerpt.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/rounding.h"
#include "qex/core/fileprogettoqex.h"

#include <string_view>

namespace qex {
namespace {

// Drops spaces and tabs only. A carriage return at the end of a line would stay and make every key
// comparison fail, so the lines must come without their line ends.
std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Holds a reference to the caller's lines, and next() returns views into them, so the vector must
// outlive both the reader and the views.
class LineReader {
public:
    explicit LineReader(const std::vector<std::string>& righe) : righe_(righe) {}

    std::expected<std::string_view, ErroreRisultati> next() {
        if (pos_ >= righe_.size())
            return std::unexpected(errore(pos_ + 1, "the file ends early", kMotivoFineFile));
        return trimBlanks(righe_[pos_++]);
    }
    // The match is exact, letter case included. The line is consumed even when it does not match,
    // so the reader cannot try a second key on it.
    std::expected<void, ErroreRisultati> expectKey(const std::string& attesa) {
        auto r = next();
        if (!r)
            return std::unexpected(r.error());
        if (*r != attesa)
            return std::unexpected(errore(pos_,
                                          (std::string("\"") + std::string(attesa) + "\" expected, \"" +
                                           runtime::lineExcerpt(*r) + "\" found"),
                                          kMotivoChiaveAttesa, {attesa, runtime::lineExcerpt(*r)}));
        return {};
    }
    // A keyed value takes two lines, the key and then the number; a number that does not read is
    // reported at the second.
    std::expected<float, ErroreRisultati> keyedNumber(const std::string& key) {
        if (auto k = expectKey(key); !k)
            return std::unexpected(k.error());
        auto r = next();
        if (!r)
            return std::unexpected(r.error());
        auto v = runtime::parseSingle(*r);
        if (!v)
            return std::unexpected(
                errore(pos_, (std::string("\"") + runtime::lineExcerpt(*r) + "\" is not a number"),
                       kMotivoNonNumero, {runtime::lineExcerpt(*r)}));
        return *v;
    }
    // A value of kind `q` within the range its box in Qex takes; `zeroIsNone`
    // for a band the building program leaves at 0.
    std::expected<float, ErroreRisultati> keyedQuantity(const std::string& key, runtime::Quantity q,
                                                        bool zeroIsNone = false) {
        auto v = keyedNumber(key);
        // The order of the test matters: *v may be looked at only once v is known to hold a
        // number. A read error and a number in range leave through the same return.
        if (!v || runtime::isInRange(q, *v, zeroIsNone))
            return v;
        const std::string testo = runtime::singleToText(*v, runtime::NumberLocale::file());
        const runtime::QuantityRange r = runtime::rangeOf(q);
        // Three values are handed over for %1 to %3. The range itself travels as `grandezza`, from
        // which the window words it.
        ErroreRisultati e = errore(pos_,
                                   key + ": " + testo + " is outside " +
                                       runtime::numberToText(r.low, runtime::NumberLocale::file()) + " to " +
                                       runtime::numberToText(r.high, runtime::NumberLocale::file()) + " " +
                                       std::string(r.unit),
                                   kMotivoGrandezza, {key, testo, std::string(r.unit)});
        e.grandezza = q;
        return std::unexpected(std::move(e));
    }
    std::size_t lineNumber() const { return pos_; }
    static ErroreRisultati errore(std::size_t riga, std::string testo, int motivo,
                                  std::vector<std::string> valori = {}) {
        return {ErroreRisultati::Tipo::Danneggiato, static_cast<int>(riga), std::move(testo), motivo,
                std::move(valori)};
    }

private:
    const std::vector<std::string>& righe_;
    std::size_t pos_ = 0;
};

// Reads into `var` or returns the reader's error.
#define QEX_CAT2(a, b) a##b
// The extra level lets __LINE__ expand before ## pastes it. Pasted directly, each use would
// declare the same name and two in one scope would clash.
#define QEX_CAT(a, b) QEX_CAT2(a, b)
// Expands to several statements, the first a declaration, so it needs a braced body around it and
// no two uses may share a source line. `var` is assigned only after the read succeeded.
#define QEX_TRY(var, expr)                                                                                   \
    auto QEX_CAT(letto_, __LINE__) = (expr);                                                                 \
    if (!QEX_CAT(letto_, __LINE__))                                                                          \
        return std::unexpected(QEX_CAT(letto_, __LINE__).error());                                           \
    (var) = *QEX_CAT(letto_, __LINE__)

} // namespace

std::expected<RisultatiCalcolo, ErroreRisultati>
LeggiRisultatiCalcolo(const std::vector<std::string>& righe) {
    using Q = runtime::Quantity;
    LineReader in(righe);
    RisultatiCalcolo r;
    if (auto h = in.next(); !h)
        return std::unexpected(h.error()); // header, not looked at
    std::string_view tipo;
    QEX_TRY(tipo, in.next());
    r.tipo = std::string(tipo);
    if (r.tipo == "cal")
        return std::unexpected(
            ErroreRisultati{ErroreRisultati::Tipo::Impatto, 2, "impact calculation", 0, {}});
    if (r.tipo != "amb" && r.tipo != "fac")
        return std::unexpected(
            ErroreRisultati{ErroreRisultati::Tipo::Tipo,
                            2,
                            (std::string("unknown type \"") + runtime::lineExcerpt(r.tipo) + "\""),
                            0,
                            {}});
    if (r.tipo == "amb") {
        std::string_view d;
        QEX_TRY(d, in.next());
        // Compared as text, not as a number: "1.0" or "01" is refused.
        if (d != "0" && d != "1")
            return std::unexpected(LineReader::errore(
                3, (std::string("\"") + runtime::lineExcerpt(d) + "\" is no room arrangement"),
                kMotivoDisposizione, {runtime::lineExcerpt(d)}));
        r.disposizione = d == "1" ? 1 : 0;
        // Keys count the rooms from 1, the arrays from 0: i = 1 reads "LARGHEZZA2" into
        // larghezze[1]. All three sizes of room 1 come before those of room 2.
        for (int i = 0; i < 2; ++i) {
            const auto n = std::to_string(i + 1);
            QEX_TRY(r.larghezze[i], in.keyedQuantity("LARGHEZZA" + n, Q::BuildingSize));
            QEX_TRY(r.lunghezze[i], in.keyedQuantity("LUNGHEZZA" + n, Q::BuildingSize));
            QEX_TRY(r.altezze[i], in.keyedQuantity("ALTEZZA" + n, Q::BuildingSize));
        }
        QEX_TRY(r.scostamentoPianta, in.keyedQuantity("SCOSTAMENTO_PIANTA", Q::BuildingOffset));
        QEX_TRY(r.scostamentoLaterale, in.keyedQuantity("SCOSTAMENTO_LATERALE", Q::BuildingOffset));
        QEX_TRY(r.areaDivisorio, in.keyedQuantity("AREA_DIVISORIO", Q::SeparatingArea));
        QEX_TRY(r.indice, in.keyedQuantity("Rw", Q::Insulation));
    } else {
        QEX_TRY(r.indice, in.keyedQuantity("D2mntw", Q::Insulation));
    }
    std::string_view segno;
    // Both types need this marker. After "FreqOff" the next line must already be "INFOPROGETTO";
    // the bands then stay 0 and C and Ctr stay empty.
    QEX_TRY(segno, in.next());
    r.bande = segno == "FreqOn";
    if (!r.bande && segno != "FreqOff")
        return std::unexpected(LineReader::errore(in.lineNumber(),
                                                  (std::string("\"FreqOn\" or \"FreqOff\" expected, \"") +
                                                   runtime::lineExcerpt(segno) + "\" found"),
                                                  kMotivoFreq, {runtime::lineExcerpt(segno)}));
    if (r.bande) {
        // The band number is part of the key, from "Rwi0" to "Rwi20" or "D2mntwi0" to "D2mntwi20",
        // so a missing or swapped band stops the reading.
        const std::string chiave = r.tipo == "amb" ? "Rwi" : "D2mntwi";
        for (int i = 0; i < 21; ++i) {
            QEX_TRY(r.valoriBande[i], in.keyedQuantity(chiave + std::to_string(i), Q::Insulation, true));
        }
        float c = 0, ctr = 0;
        QEX_TRY(c, in.keyedQuantity("C", Q::CorrectionCCtr));
        QEX_TRY(ctr, in.keyedQuantity("Ctr", Q::CorrectionCCtr));
        // Both are range-checked as read and then rounded to whole numbers: 2.5 gives 2, 3.5 gives
        // 4. The line number in the error is that of Ctr's value, whichever of the two failed.
        auto ic = runtime::toInt16(c);
        auto ictr = runtime::toInt16(ctr);
        if (!ic || !ictr)
            return std::unexpected(LineReader::errore(in.lineNumber(), "C or Ctr out of range", kMotivoCCtr));
        r.C = *ic;
        r.Ctr = *ictr;
    }
    if (auto k = in.expectKey("INFOPROGETTO"); !k)
        return std::unexpected(k.error());
    // An empty line is a valid text, but the line must exist. Whatever follows the third text is
    // not read.
    for (auto& t : r.testi) {
        std::string_view s;
        QEX_TRY(s, in.next());
        t = std::string(s);
    }
    return r;
}

Consegna ConsegnaRisultati(const RisultatiCalcolo& r, int tag) {
    using C = Consegna::Cosa;
    // The sign of the tag plays no part here: -1 takes the same as 1.
    const int tipo = tag < 0 ? -tag : tag;
    if (r.tipo == "amb") {
        if (tipo == 0)
            return {C::GeometriaEIndice, 0};
        if (tipo == 1)
            return r.bande ? Consegna{C::GeometriaEBande, 0}
                           : Consegna{C::Niente, riga::kFileNonContieneRisultatiBandeFrequenzaNonPuo};
        return {C::Niente, riga::kFileContieneCalcoloAmbienti};
    }
    if (r.tipo == "fac") {
        if (tipo == 0 || tipo == 1)
            return {C::Niente, riga::kFileContieneCalcoloFacciata};
        // Needs only the single number, so a file without bands serves too; the tags from 3 up
        // need the bands.
        if (tipo == 2)
            return {C::IndiceConAdattamento, 0};
        return r.bande ? Consegna{C::Bande, 0}
                       : Consegna{C::Niente, riga::kFileNonContieneRisultatiBandeFrequenzaNonPuo2};
    }
    // Reached only by a result with another type, such as a default-constructed one: nothing is
    // taken and there is no message.
    return {};
}

} // namespace qex
