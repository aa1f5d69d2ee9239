/*
 * Checks a wall, floor or glazing calculation against the empirical mass relation of its
 * construction kind and, when the relation is accepted, aligns the running calculation to the
 * index it gives. The kind's name drives everything: it decides which thickness texts must be
 * present, which range conditions hold and which logarithmic formula applies. Inputs are validated
 * before the user is asked anything about a range. A condition out of range becomes a question
 * through `chiedi`; a no ends the check with nothing applied, while bad input comes back as an
 * `ErroreModello`. The floating floor takes its own path through the models' functions and returns
 * early.
 */
#include "vorn/window/relation_checks.h"

#include "vorn/models/floating_floor.h"

#include <cmath>
#include <string>
#include <vector>

namespace vorn::window::verifiche {

namespace {

using models::ErroreModello;

ErroreModello errore(const char* what) {
    // Each failure shows the same calculation message; `what` alone tells the cause apart.
    return ErroreModello{models::kMessaggioErroreCalcolo, ErroreModello::Icona::Critica, what};
}

// One range condition: holds, or the message shown when it does not.
struct Condizione {
    // Already evaluated when the list is built, so the loop at the end merely reads it.
    bool vale;
    int messaggio;
};

double lg(double x) { return std::log10(x); }

}  // namespace

TestiLetti testiLetti(const QString& k) {
    TestiLetti t;
    if (k == u"Parete singola in calcestruzzo" || k == u"Blocchi in argilla espansa" || k == u"Blocchi in calcestruzzo" ||
        k == u"Blocchi in gesso" || k == u"Parete doppia in calcestruzzo")
        t.Text3 = true;
    // The calvenor kind passes here and at the next test, so it ends up needing both Text9 and
    // Text31.
    if (k == u"Parete doppia in laterizio" || k == u"Parete doppia in laterizio calvenor") t.Text9 = true;
    if (k == u"Parete doppia in laterizio calvenor") t.Text31 = true;
    if (k == u"Parete doppia in cartongesso con ossatura unica" ||
        k == u"Parete doppia in cartongesso con ossature separate")
        t = {true, true, true};
    if (k.startsWith(u"Parete doppia in cartongesso, lastra")) t.Text9 = t.Text31 = true;
    return t;
}

std::expected<EsitoVerifica, ErroreModello>
VerificaRelazionePareti(models::CalcoloInCorso& c, const DatiVerificaPareti& dati, const Domanda& chiedi) {
    const QString& k = dati.SottotipoCalcolo;
    const TestiLetti letti = testiLetti(k);
    // A text the kind doesn't read may be absent; it then counts as 0 below and enters none of
    // that kind's formulas.
    if ((letti.Text3 && !dati.Text3) || (letti.Text9 && !dati.Text9) || (letti.Text31 && !dati.Text31))
        return std::unexpected(errore("a thickness text is not a number"));

    const double m = c.MassaSuperficialeElemento;
    const double M = c.MassaLastra1 + c.MassaLastra2;
    // Thicknesses in single precision, as the range bounds are compared.
    const float s = dati.Text3.value_or(0) / 1000.0f;
    // Text3 is scaled twice: 120 gives s = 0.12 for the density and block bounds, and t = 12 for
    // the plasterboard bound.
    const float t = dati.Text3.value_or(0) / 10.0f;
    const float d = dati.Text9.value_or(0) / 10.0f;
    const float e = dati.Text31.value_or(0) / 10.0f;

    std::vector<Condizione> condizioni;
    std::optional<double> relazione;
    auto massaPositiva = [&](double x) -> std::optional<ErroreModello> {
        // Written as a negation so that NaN is refused along with zero and negatives.
        if (!(x > 0)) return errore("surface mass not positive");
        return std::nullopt;
    };
    // Concrete walls and expanded-clay blocks: mass, density, thickness.
    auto treCondizioni = [&] {
        // The float bounds matter: 110 gives s = 0.11f, which meets 0.11f but would fall just
        // below a double 0.11. With m = 150 and s = 0.12 the density is 1250, within range.
        condizioni = {{m >= 115 && m <= 450, 197},
                      {m / s >= 750 && m / s <= 1600, 198},
                      {s >= 0.11f && s <= 0.33f, 199}};
    };

    if (k == u"Solaio in laterocemento con pav. galleggiante") {
        if (!(c.MassaLastra1 > 0) || !(c.MassaLastra2 > 0)) return std::unexpected(errore("leaf mass not positive"));
        bool rifiutato = false;
        const bool ok = models::VerificaRelazioneSolaioGalleggiante(c, [&](int n) {
            // Without a `chiedi` the answer counts as yes.
            const bool si = !chiedi || chiedi(n);
            rifiutato = !si;
            return si;
        });
        if (!ok || rifiutato) return EsitoVerifica{false, 0};
        const auto r = models::CalcolaRelazioneSolaioGalleggiante(c.MassaLastra1, c.MassaLastra2, c.StratiResilienti);
        return EsitoVerifica{true, r.RwEmpirico};
    }

    // Tells the positivity check below which mass the formula took the logarithm of, so a kind
    // with either prefix must build its relation on M.
    const bool usaM = k.startsWith(u"Parete doppia") || k.startsWith(u"Vetrocamera");
    if (k == u"Parete singola in laterizio") {
        condizioni = {{m >= 80 && m <= 400, 195}};
        relazione = 16 * lg(m) + 7;
    } else if (k == u"Parete singola in laterizio Ostrevan") {
        condizioni = {{m >= 80 && m <= 500, 200}};
        relazione = 18.1 * lg(m) + 2.9;
    } else if (k == u"Parete in cartongesso") {
        condizioni = {{m <= 150, 196}};
        relazione = 13.3 * lg(m) + 12;
    } else if (k == u"Parete singola in calcestruzzo") {
        treCondizioni();
        relazione = 26 * lg(m) - 11;
    } else if (k == u"Parete blocchi ad H") {
        condizioni = {{m >= 300 && m <= 500, 201}};
        relazione = 28.4 * lg(m) - 19.3;
    } else if (k == u"Blocchi in argilla espansa") {
        treCondizioni();
        relazione = 27.4 * lg(m) - 14.5;
    } else if (k == u"Blocchi in calcestruzzo") {
        condizioni = {{m >= 60 && m <= 200, 202}, {s >= 0.08f && s <= 0.33f, 203}};
        relazione = 25.1 * lg(m) - 7;
    } else if (k == u"Blocchi in gesso") {
        condizioni = {{m >= 70 && m <= 110, 204}, {s >= 0.08f && s <= 0.10f, 205}};
        relazione = 21.4 * lg(m) - 2;
    } else if (k == u"Gasbeton") {
        condizioni = {{m >= 70 && m <= 150, 206}};
        relazione = 21.5 * lg(m) + 2.6;
    } else if (k == u"Solaio in laterocemento") {
        condizioni = {{m >= 250 && m <= 500, 191}};
        relazione = 23 * lg(m) - 8;
    } else if (k == u"Parete doppia in laterizio") {
        condizioni = {{M >= 80 && M <= 400, 207}, {d >= 5, 208}, {dati.opzioneIntercapedine == 1, 209}};
        relazione = 16 * lg(M) + 10;
    } else if (k == u"Parete doppia in laterizio calvenor") {
        condizioni = {{M >= 80 && M <= 400, 207}, {d >= 5, 212}};
        relazione = 23.7 * lg(M) - 9.5 + 6.2 * lg(e + 1.0);
    } else if (k == u"Parete doppia in cartongesso con ossatura unica" ||
               k == u"Parete doppia in cartongesso con ossature separate") {
        // This formula takes lg(d) itself, unlike the `d + 1.0` ones, where a zero depth simply
        // adds nothing. With M = 50, d = 10, e = 5 and a single frame it gives 33.98 + 10 + 5 + 5,
        // about 53.98.
        if (!(d > 0)) return std::unexpected(errore("cavity depth not positive"));
        condizioni = {{M <= 80, 209}, {t <= 30, 210}, {e <= 8, 211}};
        relazione = 20 * lg(M) + 10 * lg(d) + e + (k.endsWith(u"unica") ? 5 : 10);
    } else if (k == u"Parete doppia in cartongesso, lastra singola - orditura semplice") {
        relazione = 14 * lg(M) + 11 + 10 * lg(d + 1.0) + 10 * lg(e + 1.0);
    } else if (k == u"Parete doppia in cartongesso, lastra multipla - orditura semplice") {
        relazione = 16.5 * lg(M) + 1 + 14.8 * lg(d + 1.0) + 13.9 * lg(e + 1.0);
    } else if (k == u"Parete doppia in cartongesso, lastra multipla - orditura doppia") {
        relazione = 6.42 * lg(M) + 20.4 + 21.3 * lg(d + 1.0) + 8.27 * lg(e + 1.0);
    } else if (k == u"Parete doppia in calcestruzzo") {
        treCondizioni();
        // Must follow `treCondizioni`, which replaces the whole list. Being last, it is asked only
        // when the mass, density and thickness conditions hold.
        condizioni.push_back({dati.opzioneIntercapedine == 0, kDomandaIntercapedineVuota});
        relazione = 26 * lg(M) - 11;
    } else if (k == u"Vetro monolitico") {
        condizioni = {{m <= 60, 216}};
        relazione = 12 * lg(m) + 17;
    } else if (k == u"Vetro singolo stratificato") {
        condizioni = {{m <= 60, 216}};
        relazione = 12 * lg(m) + 19;
    } else if (k == u"Vetrocamera") {
        condizioni = {{M <= 60, 216}};
        relazione = 12 * lg(M) + 17;
    } else if (k == u"Vetrocamera (1 lastra stratificata)") {
        condizioni = {{M <= 60, 216}};
        relazione = 12 * lg(M) + 20;
    } else if (k == u"Vetrocamera (2 lastre stratificate)") {
        condizioni = {{M <= 60, 216}};
        relazione = 12 * lg(M) + 22;
    }

    if (relazione) {
        // The relation's logarithms and the density need positive inputs.
        if (auto err = massaPositiva(usaM ? M : m)) return std::unexpected(*err);
        // Here the relation uses M but the density uses m, so both must be positive.
        if (k == u"Parete doppia in calcestruzzo")
            if (auto err = massaPositiva(m)) return std::unexpected(*err);
        if (letti.Text3 && !(s > 0)) return std::unexpected(errore("thickness not positive"));
        // Catches what the mass checks can't: a Text9 of -20 makes d + 1 equal -1, whose logarithm
        // is NaN.
        if (!std::isfinite(*relazione)) return std::unexpected(errore("relation not finite"));
    }

    for (const auto& cond : condizioni) {
        if (cond.vale) continue;
        // Only the first failing condition is asked about. A brick wall of mass 420 raises message
        // 195; yes gives 16 * lg(420) + 7, about 48.97, while no returns before the calculation is
        // aligned.
        if (chiedi && !chiedi(cond.messaggio)) return EsitoVerifica{false, 0};
        break;  // Yes: the relation applies without further questions
    }
    // A kind with no formula has no conditions either, so it keeps the index already calculated.
    const float RwEmpirico = relazione ? static_cast<float>(*relazione) : static_cast<float>(c.IndiceRw);
    models::AllineaARelazione(c, RwEmpirico);
    return EsitoVerifica{true, RwEmpirico};
}

}  // namespace vorn::window::verifiche
