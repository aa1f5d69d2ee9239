// Form1: the cross-section of the element, redrawn after every change of its layers.

#include "platform/runtime/numbers.h"
#include "vorn/rules/layer_rules.h"
#include "vorn/window/comuni/form1_drawing_paint.h"
#include "vorn/window/finestra/form1.h"

#include "platform/ui/canvas.h"
#include "platform/ui/numbers.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

namespace vorn::window {

namespace {

using disegno::Banda;
namespace colore = disegno::colore;

// A text the section cannot be drawn from: the picture stays empty.
struct InputNonValido {};

// A count or a thickness the section cannot be drawn without.
int numero(const std::optional<int>& n) {
    if (!n)
        throw InputNonValido{};
    return *n;
}
int numero(const documento::Conteggio& n) {
    return numero(n.intero());
}
// Reads a row count from either type numero accepts and refuses one above the rows available: with
// a maximum of 10, 11 throws. Zero or a negative count passes, and the callers' loops then draw no
// row.
template <class C> int righe(const C& c, int massimo) {
    const int n = numero(c);
    if (n > massimo)
        throw InputNonValido{};
    return n;
}
// Only an absent number throws. Zero and negative thicknesses are returned as they are, so callers
// test for them where it matters.
double millimetri(const documento::Numero& n) {
    if (!n)
        throw InputNonValido{};
    return *n;
}

} // namespace

disegno::Forma Form1::formaElemento() const {
    return disegno::formaDa(documentoElemento.tipo().struttura, documentoElemento.tipo().calcolo);
}

// Builds the bands in the order they are drawn, from one face of the element to the other. Counts,
// choices and cavity depths come from the document, most thicknesses from st.sets, so the two must
// describe the same rows. An unusable count or depth throws InputNonValido, which DisegnaStruttura
// catches.
std::vector<disegno::Banda> Form1::bandeSezione(disegno::Forma forma) {
    using disegno::Forma;
    std::vector<Banda> b;
    auto& s = st.sets;
    auto aggiungi = [&](double mm, int fill) { b.push_back(Banda{mm, fill}); };
    // Rows with their count of identical sheets.
    auto foglia = [&](int gruppo, auto& set) {
        const documento::GruppoStrati& g = documentoElemento.strati(gruppo);
        const int n = righe(g.righe, 10);
        // Document rows count from 0, rows of the sets from 1, hence i + 1. Each sheet is a band
        // of its own: a row of 12.5 mm with count 3 gives three bands of 12.5, not one of 37.5.
        for (int i = 0; i < n; ++i)
            for (int c = numero(g[i].numero); c > 0; --c)
                aggiungi(set.row(i + 1).Spessore, colore::Nessuno);
    };
    // SEA leaf: each layer between its two optional damping layers.
    auto fogliaSEA = [&](int numero) {
        // In this lambda numero is the leaf number and hides the helper functions of that name.
        // Leaf 1 takes the first pair of sets, any other value the second.
        const documento::PareteSEA& parete = intercapedini().pareteSEA(numero);
        const auto& set = numero == 1 ? s.StratiSEA1 : s.StratiSEA2;
        const auto& smorzanti = numero == 1 ? s.StratiSmorzantiSEA1 : s.StratiSmorzantiSEA2;
        const int n = righe(parete.righe, 3);
        for (int i = 0; i < n; ++i) {
            // Layer i owns damping entries 2i before it and 2i + 1 after it. For i = 1 these are
            // entries 2 and 3 of the document, rows 3 and 4 of the set.
            const std::size_t sx = 2 * static_cast<std::size_t>(i);
            if (parete.smorzanti[sx].presente)
                aggiungi(smorzanti.row(2 * i + 1).Spessore, colore::Smorzante);
            aggiungi(set.row(i + 1).Spessore, colore::Nessuno);
            if (parete.smorzanti[sx + 1].presente)
                aggiungi(smorzanti.row(2 * i + 2).Spessore, colore::Smorzante);
        }
    };
    // The SEA cavity rows shown for the chosen cavity kind, in their order.
    // With `massaFibraMassa` the kind "mass, fibrous, mass", drawn whatever rows are shown.
    const documento::IntercapedineSEA& cavitaDoc = intercapedini().intercapedineSEA();
    auto righeIntercapedine = [&](bool massaFibraMassa) {
        // The rows go into a vector of their own, not into b, because the callers need their total
        // thickness to work out the remaining gap.
        std::vector<Banda> r;
        auto massa = [&](int i) {
            r.push_back({s.StratiMassaIntercSEA.row(i + 1).Spessore, colore::Massa});
            if (cavitaDoc.smorzanti[static_cast<std::size_t>(i)].presente)
                r.push_back({s.StratiSmorzantiIntercSEA.row(i + 1).Spessore, colore::SmorzanteMassa});
        };
        auto fibra = [&](int i) {
            r.push_back({s.StratiFibraIntercSEA.row(i + 1).Spessore, colore::Fibroso});
        };
        if (massaFibraMassa) {
            massa(0);
            fibra(0);
            massa(1);
            return r;
        }
        // Fibrous and mass rows alternate: fibre 0, mass 0, fibre 1, mass 1, fibre 2. There are
        // only two masses, so the last turn adds fibre alone.
        for (int i = 0; i < 3; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (cavitaDoc.fibre[u].inUso)
                fibra(i);
            if (i < 2 && cavitaDoc.masse[u].inUso)
                massa(i);
        }
        return r;
    };
    switch (forma) {
    case Forma::Singola:
    case Forma::SolaioSingolo:
        foglia(documento::kParete1, s.StratiParete1);
        break;
    case Forma::SingolaSEA:
        fogliaSEA(1);
        break;
    case Forma::Doppia: {
        foglia(documento::kParete1, s.StratiParete1);
        const documento::Intercapedine& cavita = intercapedini().intercapedine();
        if (cavita.riempimento == documento::Intercapedine::Vuota)
            aggiungi(millimetri(cavita.profondita), colore::Bianco);
        if (cavita.riempimento == documento::Intercapedine::Fibroso) {
            // The depth is read even when the filling has its own thickness, since the rest of the
            // cavity depends on it. Depth 100 with filling 60 gives a fibrous band of 60 and a
            // white one of 40; a filling of 100 or more leaves no white band.
            const double d = millimetri(cavita.profondita);
            if (cavita.spessoreRiempimentoInUso) {
                const float a = static_cast<float>(millimetri(cavita.spessoreRiempimento));
                aggiungi(a, colore::Fibroso);
                const float resto = static_cast<float>(d) - a;
                if (resto > 0)
                    aggiungi(resto, colore::Bianco);
            } else {
                aggiungi(d, colore::Fibroso);
            }
        }
        if (cavita.riempimento == documento::Intercapedine::Generico) {
            float somma = 0;
            const int n = righe(cavita.righe, 7);
            for (int i = 0; i < n; ++i) {
                const auto& riga = s.StratiIntercapedine.row(i + 1);
                const int fill = riga.Fonoassorbente ? colore::Fibroso : colore::GenericoNonAssorbente;
                for (int c = numero(cavita.lastre[static_cast<std::size_t>(i)]); c > 0; --c) {
                    aggiungi(riga.Spessore, fill);
                    somma = static_cast<float>(somma + riga.Spessore);
                }
            }
            const double d = millimetri(cavita.profondita);
            // The remaining depth becomes a white band: two sheets of 30 in a cavity of 100 leave
            // 40. Sheets that fill or exceed the depth add none.
            if (static_cast<float>(d) > somma)
                aggiungi(d - somma, colore::Bianco);
        }
        foglia(documento::kParete2, s.StratiParete2);
        break;
    }
    case Forma::DoppiaSEA: {
        // An empty depth ends here with no bands at all, before the first leaf is added.
        if (cavitaDoc.profondita.vuoto())
            return b;
        const float d = static_cast<float>(millimetri(cavitaDoc.profondita));
        fogliaSEA(1);
        const int tipo = cavitaDoc.tipo;
        if (tipo == 0) {
            b.push_back({d, colore::Bianco, true});
        } else {
            double somma = 0;
            // Kind 3 asks for the fixed mass, fibrous, mass sequence; other kinds draw the rows in
            // use.
            for (const Banda& r : righeIntercapedine(tipo == 3)) {
                b.push_back(r);
                somma += r.mm;
            }
            // Comparing as float ignores differences below that precision, which would otherwise
            // leave a sliver of a band. The gap follows the rows, next to leaf 2.
            if (static_cast<float>(somma) < d)
                aggiungi(d - somma, colore::Bianco);
        }
        fogliaSEA(2);
        break;
    }
    case Forma::Controplaccaggio:
    case Forma::Controsoffitto: {
        if (cavitaDoc.profondita.vuoto())
            return b;
        const float d = static_cast<float>(millimetri(cavitaDoc.profondita));
        // A base of unknown thickness keeps it unknown: a stand-in, marked as not to scale.
        const bool ignoto = !(st.SpessoreParteBase > 0);
        b.push_back({ignoto ? disegno::kSpessoreBaseIgnoto : st.SpessoreParteBase, colore::Bianco, true, true,
                     ignoto});
        if (cavitaDoc.tipo <= 0) {
            b.push_back({d, colore::Bianco, true});
        } else {
            // The rows are gathered before anything is added, because here the gap comes first,
            // between base and rows. Depth 50 with rows of 40 gives the base, 10 of white, the
            // rows, then leaf 2. The local name righe hides the helper template in this block.
            const auto righe = righeIntercapedine(false);
            double somma = 0;
            for (const Banda& r : righe)
                somma += r.mm;
            if (static_cast<float>(somma) < d)
                aggiungi(d - static_cast<float>(somma), colore::Bianco);
            b.insert(b.end(), righe.begin(), righe.end());
        }
        fogliaSEA(2);
        break;
    }
    case Forma::SolaioDoppio: {
        // The order is the reverse of the double wall: group 2 comes first, then the resilient
        // layers, then group 1.
        foglia(documento::kParete2, s.StratiParete2);
        const documento::GruppoStrati& resilienti = documentoElemento.strati(documento::kResilienti);
        const int n = righe(resilienti.righe, 10);
        for (int i = 0; i < n; ++i) {
            for (int c = numero(resilienti[i].numero); c > 0; --c)
                if (millimetri(resilienti[i].spessore) > 0)
                    aggiungi(s.StratiResilienti.row(i + 1).Spessore, colore::Resiliente);
        }
        foglia(documento::kParete1, s.StratiParete1);
        break;
    }
    case Forma::Nessuna:
    case Forma::Composta:
        break;
    }
    return b;
}

void Form1::DisegnaStruttura() {
    // A total of 0 keeps the drawing that is there.
    const documento::Numero& spessore = documentoElemento.totali().spessore;
    if (spessore && *spessore == 0.0)
        return;
    // A total set in totaleDisegnato_ takes precedence over the document's. With neither known the
    // function returns and the present picture stays.
    std::optional<double> totale = totaleDisegnato_;
    if (!totale)
        totale = spessore;
    if (!totale)
        return;
    disegno::Quadro q;
    // The form is set outside the try, so the panel still receives it when the bands cannot be
    // built.
    q.forma = formaElemento();
    try {
        q.schema = disegno::calcolaSchema(q.forma, bandeSezione(q.forma), *totale);
    } catch (const InputNonValido&) {
        q.schema.reset(); // a count or depth that is not a number: the empty picture
    }
    if (q.forma == disegno::Forma::Nessuna || q.forma == disegno::Forma::Composta)
        q.schema.reset();
    // This call is made without a schema too: that is how an outdated picture gives way to the
    // empty one, unlike the early returns above.
    pannelloDisegno_->disegna(q);
}

} // namespace vorn::window
