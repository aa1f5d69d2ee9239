#pragma once
// The cavity of a double wall and the SEA pages as the user typed or picked
// them: each quantity as a number (nothing for an empty box or one that holds
// no number), names as text.

#include "vorn/documento/numero.h"

#include <QString>

#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace vorn::documento {

// A layer row: material and thickness (mm); `inUso` when the row is part of
// the element (the row count or the cavity kind takes it).
struct RigaMateriale {
    QString materiale;
    Numero spessore; // mm
    bool inUso = false;
    friend bool operator==(const RigaMateriale&, const RigaMateriale&) = default;
};

// A damping layer: chosen or not, with its material and thickness; `inUso`
// when the layer it belongs to is part of the element.
struct RigaSmorzante {
    bool presente = false;
    QString materiale;
    Numero spessore; // mm
    bool inUso = false;
    friend bool operator==(const RigaSmorzante&, const RigaSmorzante&) = default;
};

// "Intercapedine": depth and fill of a double wall's cavity.
struct Intercapedine {
    enum Riempimento { Vuota = 0, Fibroso = 1, Generico = 2 };
    static constexpr int kRighe = 7;
    int riempimento = Vuota;
    Numero profondita;               // mm; nothing: the model's default
    Numero spessoreRiempimento;      // fibrous fill, mm
    bool spessoreRiempimentoInUso{}; // the element's type asks for it
    Conteggio righe;                 // rows of "Materiale generico", 1 to 7
    std::array<RigaMateriale, kRighe> strati{};
    std::array<Conteggio, kRighe> lastre{}; // sheets of each row
    friend bool operator==(const Intercapedine&, const Intercapedine&) = default;
};

// "Parete 1 SEA" / "Parete 2 SEA": up to three layers, two damping layers each
// (2k and 2k + 1 belong to layer k).
struct PareteSEA {
    Conteggio righe; // layers, 1 to 3
    std::array<RigaMateriale, 3> strati{};
    std::array<RigaSmorzante, 6> smorzanti{};
    friend bool operator==(const PareteSEA&, const PareteSEA&) = default;
};

// "Intercapedine SEA": its kind (list index, -1 none), depth, two mass layers
// each with a damping layer, three fibrous layers.
struct IntercapedineSEA {
    int tipo = -1;
    Numero profondita; // mm; nothing: the layers' sum
    std::array<RigaMateriale, 2> masse{};
    std::array<RigaSmorzante, 2> smorzanti{};
    std::array<RigaMateriale, 3> fibre{};
    friend bool operator==(const IntercapedineSEA&, const IntercapedineSEA&) = default;
};

// The four parts, each told apart to its observers.
class DocumentoIntercapedini {
public:
    enum class Parte { Intercapedine, PareteSEA1, PareteSEA2, IntercapedineSEA };
    using Osservatore = std::function<void(Parte)>;

    [[nodiscard]] const Intercapedine& intercapedine() const { return intercapedine_; }
    // Leaf 1 or 2.
    [[nodiscard]] const PareteSEA& pareteSEA(int foglia) const;
    [[nodiscard]] const IntercapedineSEA& intercapedineSEA() const { return intercapedineSEA_; }

    // A new value; the observers hear of it when it differs.
    void imposta(Intercapedine v);
    void imposta(int foglia, PareteSEA v);
    void imposta(IntercapedineSEA v);
    // What the view already shows: stored without telling the observers.
    void aggiornaDallaVista(const Intercapedine& v) { intercapedine_ = v; }
    void aggiornaDallaVista(int foglia, const PareteSEA& v);
    void aggiornaDallaVista(const IntercapedineSEA& v) { intercapedineSEA_ = v; }
    void osserva(Osservatore o) { osservatori_.push_back(std::move(o)); }

private:
    Intercapedine intercapedine_;
    std::array<PareteSEA, 2> pareteSEA_{};
    IntercapedineSEA intercapedineSEA_;
    std::vector<Osservatore> osservatori_;
};

} // namespace vorn::documento
