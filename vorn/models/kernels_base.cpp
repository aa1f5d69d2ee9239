// The hot loops for any x86-64 (SSE2).
#include "vorn/models/kernels.h"

namespace vorn::models::kernels::base {
#include "vorn/models/kernels_impl.h"
} // namespace vorn::models::kernels::base
