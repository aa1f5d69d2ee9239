#include "common/startup_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace ZumaroCommonModule {

void prepareStartupHeap() {
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    // The heap grows in steps of kPasso and gives back only what exceeds twice
    // that, so the region advised below is the one the controls, the window's
    // image and the data are built in; requests up to kGrande come from it too
    // rather than from mappings of their own.
    constexpr std::size_t kPasso = std::size_t{32} << 20;
    constexpr std::size_t kGrande = std::size_t{8} << 20;
    constexpr std::uintptr_t kPaginaGrande = std::uintptr_t{2} << 20;
    mallopt(M_TOP_PAD, static_cast<int>(kPasso));
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kPasso));
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kGrande));
    // A request larger than what is left at the heap's top makes it take its step now.
    void* primo = std::malloc(std::size_t{1} << 20);
    if (primo == nullptr)
        return;
    // Only the fresh step at the top, never below the block just taken.
    const auto cima = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const auto blocco = reinterpret_cast<std::uintptr_t>(primo);
    std::free(primo);
    if (cima < blocco || cima - blocco > 2 * kPasso)
        return;
    const auto inizio = (blocco + kPaginaGrande - 1) & ~(kPaginaGrande - 1);
    const auto fine = cima & ~(kPaginaGrande - 1);
    if (fine > inizio)
        // A page-rounded address for the kernel, never dereferenced.
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        madvise(reinterpret_cast<void*>(inizio), fine - inizio, MADV_HUGEPAGE);
#endif
}

} // namespace ZumaroCommonModule
