#include "vorn/models/kernels.h"

namespace vorn::models::kernels {

namespace {

bool cpuAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

// Chosen once at start (the baseline until then); read by the models outside their loops.
const Funzioni* attive = &base::kFunzioni;
const bool avx2Presente = [] {
    const bool presente = cpuAvx2();
    if (presente)
        attive = &avx2::kFunzioni;
    return presente;
}();

} // namespace

bool Avx2Disponibile() {
    return avx2Presente;
}

Variante VarianteAttiva() {
    return attive == &avx2::kFunzioni ? Variante::Avx2 : Variante::Base;
}

void ImpostaVariante(Variante v) {
    attive = v == Variante::Avx2 && avx2Presente ? &avx2::kFunzioni : &base::kFunzioni;
}

const Funzioni& Attive() {
    return *attive;
}

} // namespace vorn::models::kernels
