#pragma once
// What the project file stores of Vorn's document: the element as designed,
// with the layer records and figures the window keeps beside it.

#include "vorn/documento/documento.h"
#include "vorn/project/project_file.h"
#include "vorn/rules/layer_records.h"

#include <array>

namespace vorn::progetto {

// What the file keeps that the document does not hold.
struct Contorno {
    std::array<std::array<QString, 8>, 2> info{}; // [0] labels, [1] values
    // The records of the layers in use: the file keeps their names and descriptions
    // to their first line; the records themselves stay as they are.
    const rules::LayerSets& sets;
    double spessoreParteBase = 0; // mm, of a lining's or ceiling's base
    // kg/m2: the base element (0) and the composite wall's components (1..9).
    std::array<float, 10> masse{};
};

[[nodiscard]] Progetto progettoDelDocumento(const documento::DocumentoElemento& d, const Contorno& c);

} // namespace vorn::progetto
