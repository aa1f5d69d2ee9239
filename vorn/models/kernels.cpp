#include "vorn/models/kernels.h"

namespace vorn::models::kernels {

namespace {

bool cpuHasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

// Chosen once at start (the baseline until then); read by the models outside their loops.
const KernelSet* attive = &base::kKernels;
const bool avx2Presente = [] {
    const bool presente = cpuHasAvx2();
    if (presente)
        attive = &avx2::kKernels;
    return presente;
}();

} // namespace

bool avx2Available() {
    return avx2Presente;
}

Variant activeVariant() {
    return attive == &avx2::kKernels ? Variant::Avx2 : Variant::Base;
}

void setVariant(Variant v) {
    attive = v == Variant::Avx2 && avx2Presente ? &avx2::kKernels : &base::kKernels;
}

const KernelSet& active() {
    return *attive;
}

} // namespace vorn::models::kernels
