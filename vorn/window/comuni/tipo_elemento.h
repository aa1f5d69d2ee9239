#pragma once
// The element's kind and model as the rules decide on them, from the keys the document holds.

#include "vorn/documento/documento.h"
#include "vorn/rules/element_kinds.h"

namespace vorn::window {

[[nodiscard]] inline kinds::TipoCalcolo tipoCalcolo(const documento::TipoElemento& t) {
    return kinds::tipoCalcolo(t.calcolo);
}
[[nodiscard]] inline kinds::Sottotipo sottotipo(const documento::TipoElemento& t) {
    return kinds::sottotipo(t.sottotipo);
}
[[nodiscard]] inline kinds::Struttura struttura(const documento::TipoElemento& t) {
    return kinds::struttura(t.struttura);
}

} // namespace vorn::window
