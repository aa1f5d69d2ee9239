#pragma once
// The kind of every quantity of an element, by Grandezza: the project reader
// and the calculation check them against the range their kind takes
// (runtime/quantities.h), and name them as the reports' tables label them.

#include "pirn/engine/stato_calcolo.h"
#include "platform/runtime/quantities.h"

#include <array>
#include <string>

namespace pirn::engine {

struct GrandezzaElementoTipo {
    runtime::Quantity tipo;
    const char* nome;
};
inline constexpr std::array<GrandezzaElementoTipo, kGrandezze> kTipiGrandezze = {{
    {runtime::Quantity::SurfaceMass, "m'"},
    {runtime::Quantity::SoundReduction, "Rw"},
    {runtime::Quantity::Improvement, "ΔRw"},
    {runtime::Quantity::SurfaceMass, "m' add"},
    {runtime::Quantity::CriticalFrequency, "fc"},
    {runtime::Quantity::LossFactor, "η"},
    {runtime::Quantity::ElementThickness, "s"},
    {runtime::Quantity::ElementThickness, "s add"},
}};

// The label of element e: D, F1..F4, f1..f4, d.
[[nodiscard]] inline std::string EtichettaElemento(int e) {
    if (e == ElD)
        return "D";
    if (e == Eld)
        return "d";
    if (e < Elf1)
        return "F" + std::to_string(e);
    return "f" + std::to_string(e - Elf1 + 1);
}

// "100 Hz": the centre of band b.
[[nodiscard]] inline std::string EtichettaBanda(int b) {
    return std::to_string(static_cast<int>(FrequenzeBande[static_cast<std::size_t>(b)])) + " Hz";
}

} // namespace pirn::engine
