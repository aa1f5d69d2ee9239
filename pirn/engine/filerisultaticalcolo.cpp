#include "pirn/engine/filerisultaticalcolo.h"

#include "pirn/engine/fileprogettopirn.h"
#include "platform/runtime/numbers.h"

namespace pirn::engine {

std::vector<std::string> RigheFileCalcolo(const StatoCalcolo& s, bool bande) {
    using runtime::NumberLocale;
    std::vector<std::string> r;
    auto doppio = [&r](const std::string& chiave, double v) {
        r.push_back(chiave);
        r.push_back(RigaNumero(runtime::numberToText(v, NumberLocale::file())));
    };
    auto singolo = [&r](const std::string& chiave, float v) {
        r.push_back(chiave);
        r.push_back(RigaNumero(runtime::singleToText(v, NumberLocale::file())));
    };
    r.emplace_back(kIntestazioneProgetto);
    r.push_back(TestoModo(s.ModoCalcolo));
    const bool amb = s.ModoCalcolo == Modo::Ambienti;
    const bool fac = s.ModoCalcolo == Modo::Facciata;
    if (amb) {
        r.push_back(RigaNumero(s.TipologiaAmbienti == 1 ? "1" : "0"));
        for (int i = 1; i <= 2; ++i) {
            const std::string n = std::to_string(i);
            doppio("LARGHEZZA" + n, s.LarghezzaAmbiente[i]);
            doppio("LUNGHEZZA" + n, s.LunghezzaAmbiente[i]);
            doppio("ALTEZZA" + n, s.AltezzaAmbiente[i]);
        }
        doppio("SCOSTAMENTO_PIANTA", s.ScostamentoPianta);
        doppio("SCOSTAMENTO_LATERALE", s.ScostamentoLaterale);
        doppio("AREA_DIVISORIO", s.AreaDivisorio);
        singolo("Rw", s.RwPrimo);
    } else if (fac) {
        singolo("D2mntw", s.D2mnTw);
    }
    if (amb || fac) {
        r.emplace_back(bande ? "FreqOn" : "FreqOff");
        if (bande) {
            const std::string chiave = amb ? "Rwi" : "D2mntwi";
            for (int b = 0; b < kBande; ++b)
                singolo(chiave + std::to_string(b), s.SpettroRisultato[b]);
            singolo("C", s.AdattamentoC);
            singolo("Ctr", s.AdattamentoCtr);
        }
    }
    r.emplace_back("INFOPROGETTO");
    for (const std::string& t : s.InfoProgetto)
        r.push_back(RigaTesto(t));
    return r;
}

} // namespace pirn::engine
