#pragma once
// Vorn's result sheet: the element's layers as the calculation used them (in
// the drawing's order and numbering), its totals and its results, as numbers
// with their units. The window's result tables, the Word report, the workbook
// and the print fill from it alone, and format it with `Formato`.

#include "vorn/documento/documento.h"
#include "vorn/models/spectrum.h"
#include "vorn/rules/layer_records.h"

#include "platform/runtime/numbers.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace vorn::scheda {

// The part of the element a layer belongs to: the views head their lists by it.
enum class Gruppo {
    Parete,
    Parete1,
    Intercapedine,
    Parete2,
    Massetto,
    Resilienti,
    SolaioBase,
    Base,
    Rivestimento
};

// What a layer is: it decides the columns that apply and the name of a layer without material.
enum class Genere {
    Strutturale, // E and loss factor
    Resiliente,  // dynamic stiffness
    Fibroso,     // airflow resistivity
    Riempimento, // a fibrous fill given by its thickness alone
    Aria,        // the depth the other layers leave
    Smorzante,   // a damping layer of an SEA leaf or cavity
    Base,        // the base element of a lining or ceiling
};

struct Strato {
    Gruppo gruppo = Gruppo::Parete;
    Genere genere = Genere::Strutturale;
    int numero = 1;      // the drawing's number of its first sheet
    int fogli = 1;       // sheets, each a band of the drawing
    QString nome;        // the material; empty for air and a fill
    double spessore = 0; // one sheet, mm (a base: 0 when not known)
    double densita = 0;  // kg/m3
    double moduloYoung = 0;
    double fattorePerdita = 0;
    double rigidezzaDinamica = 0;     // MN/m3
    double resistivita = 0;           // Pa s/m2
    double massaBase = 0;             // a base element's surface mass, kg/m2
    std::optional<double> indiceBase; // a base element's Rw, dB
    [[nodiscard]] int ultimo() const { return numero + fogli - 1; }
    [[nodiscard]] double spessoreTotale() const { return fogli * spessore; }
};

// A part of a composite wall: the opaque part (0) or a component.
struct Parte {
    QString nome, descrizione;
    std::optional<double> area;   // m2; none for a small element rated by Dn,e,w
    double massa = 0;             // kg/m2, 0 when not known
    std::optional<double> indice; // Rw (or Dn,e,w), dB
};

struct Scheda {
    documento::TipoElemento tipo;
    std::vector<Strato> strati;
    std::optional<double> spessoreTotale; // mm; none when a base's thickness is not known
    double massaTotale = 0;               // kg/m2

    // The results of the run.
    bool calpestio = false; // rated for impact: Ln,w and Ci
    bool bande = true;      // band values are computed (not a single number only)
    bool termini = true;    // spectrum adaptation terms are computed
    int primaBanda = 0, ultimaBanda = models::kBandCount - 1;
    double indice = 0; // Rw or Ln,w, dB
    double C = 0, Ctr = 0, Ci = 0;
    std::optional<double> deltaRw, deltaLw; // a lining's or ceiling's, a floating floor's
    models::Spectrum21 spettro{};
    std::array<double, models::kRatedBandCount> riferimento{}; // the shifted reference curve
    double area = 0;                                           // m2, 0 when the run has none

    // A composite wall.
    std::vector<Parte> parti; // the opaque part first, then the components in use
    double percentualeArea = 0;
};

// What the run used beside the document: the layer records and the picked parts' masses.
struct Ingresso {
    const documento::DocumentoElemento& documento;
    const rules::LayerSets& strati;
    std::array<float, 10> massaComponenti{};
    double spessoreBase = 0; // a lining's or ceiling's base, mm; 0 when not known
};

[[nodiscard]] Scheda componi(const Ingresso& in);

// The one way every view writes the sheet's quantities, in the report's language.
class Formato {
public:
    explicit Formato(runtime::NumberLanguage l) : lingua_(l) {}
    [[nodiscard]] runtime::NumberLanguage lingua() const { return lingua_; }
    [[nodiscard]] QString numero(double v, int decimali) const;
    [[nodiscard]] QString mm(double v) const { return numero(v, 1); }
    [[nodiscard]] QString densita(double v) const { return numero(v, 1); }
    [[nodiscard]] QString modulo(double v) const { return numero(v, 2); }
    [[nodiscard]] QString perdita(double v) const { return numero(v, 3); }
    [[nodiscard]] QString rigidezza(double v) const { return numero(v, 1); }
    [[nodiscard]] QString resistivita(double v) const { return numero(v, 0); }
    [[nodiscard]] QString massa(double v) const { return numero(v, 1); }
    [[nodiscard]] QString massaTotale(double v) const { return numero(v, 2); }
    [[nodiscard]] QString area(double v) const { return numero(v, 2); }
    [[nodiscard]] QString percentuale(double v) const { return numero(v, 1); }
    [[nodiscard]] QString banda(double v) const { return numero(v, 1); }
    // A rating or a term: whole as the standard gives it ("51"), else one decimal.
    [[nodiscard]] QString indice(double v) const;

private:
    runtime::NumberLanguage lingua_;
};

} // namespace vorn::scheda
