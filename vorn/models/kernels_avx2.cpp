// The hot loops for CPUs with AVX2 (this file alone is built with -mavx2).
#include "vorn/models/kernels.h"

namespace vorn::models::kernels::avx2 {
#include "vorn/models/kernels_impl.h"
} // namespace vorn::models::kernels::avx2
