#include "qex/calcoli/calcoli.h"
#include "qex/calcoli/incolla.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Clipboard text pasted into the band columns of Qex's calculation windows,
// and the same cells fed to the calculations as field texts: no input may
// crash a split, a check or a computation.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)qex::ClipToCrLf(text);
    for (int primo : {0, 3, 20}) {
        const auto p = qex::DividiIncolla(text, primo);
        if (!p)
            continue;
        if (p->ClipUltimo < primo || p->ClipUltimo > 20)
            __builtin_trap();
        qex::Testi21 celle;
        for (std::size_t b = 0; b < 21; ++b)
            celle[b] = p->ClipCelle[b];
        const auto a = qex::CalcolaAmbientiBande({celle[0], celle[1], celle, celle, celle, celle});
        if (a.stato == qex::Stato::Rifiutato && a.messaggi.empty())
            __builtin_trap();
        (void)qex::CalcolaFacciataBande({primo == 3, celle, celle, celle, celle}, {}, {});
        (void)qex::CalcolaFacciataUnico({primo == 20, celle, celle, celle, celle[4], primo % 3}, {}, {});
        (void)qex::CalcolaAmbientiUnico({celle[0], celle[1], celle[2], celle[3], celle[4], celle[5]});
        (void)qex::CalcolaFacciataIndice({true, celle[0], celle[1], celle[2], celle[3], celle[4], celle[5]},
                                         {}, {});
    }
    return 0;
}
