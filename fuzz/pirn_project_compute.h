#pragma once
// What a project Pirn's reader accepts must give: in every method, a result a
// building can give (finite, 0 to 150 dB, finite bands and path shares) or a
// refusal the window words from its message table. The fuzz target and the
// test of the shipped and seed projects share it.

#include "pirn/engine/calcolo_percorso.h"
#include "pirn/engine/fileprogettopirn.h"
#include "pirn/geometria/ambienti.h"

#include <cmath>
#include <string>

namespace pirn_fuzz {

// Empty when the project computes as it must, else what went wrong.
inline std::string VerificaCalcolo(const pirn::engine::ProgettoLetto& letto) {
    using namespace pirn::engine;
    StatoCalcolo base;
    base.ModoCalcolo = letto.modo;
    base.TipologiaAmbienti = static_cast<std::uint8_t>(letto.tipologia == 1 ? 1 : 0);
    ApplicaProgetto(letto, base, false);
    // The geometry the window works out once a project is open.
    if (letto.modo == Modo::Facciata) {
        pirn::geometria::RegistraDivisorio(base);
    } else {
        const auto vista = pirn::geometria::ScalaDaTwips(4000, 3000);
        pirn::geometria::RegistraAmbienti(base, pirn::geometria::DisegnaAmbienti(base, vista, vista, false));
    }
    for (const Metodo metodo : {Metodo::IndiceUnico, Metodo::Frequenza}) {
        StatoCalcolo s = base;
        RisultatoCalcolo r;
        if (s.ModoCalcolo == Modo::Facciata) {
            Calcolo_percorso::CalcolaDatiPercorsiFacciata(s);
            r = Calcolo_percorso::CalcolaD2mnTw(s, metodo);
        } else {
            (void)Calcolo_percorso::CalcolaDatiPercorsiAmbienti(s);
            r = s.ModoCalcolo == Modo::Calpestio ? Calcolo_percorso::CalcolaLnwPrimo(s, metodo)
                                                 : Calcolo_percorso::CalcolaRwPrimo(s, metodo);
        }
        const std::string come = metodo == Metodo::IndiceUnico ? "index: " : "bands: ";
        if (!r) {
            if (r.error().messaggio <= 0)
                return come + "a refusal without a message";
            if (s.CalcoloValido)
                return come + "a refusal that leaves the run valid";
            continue;
        }
        if (r->etichetta == EsitoCalcolo::Etichetta::Valore &&
            !(std::isfinite(r->valore) && r->valore >= 0 && r->valore <= 150))
            return come + "a result of " + std::to_string(r->valore) + " dB";
        if (!s.CalcoloValido)
            continue;
        if (metodo == Metodo::Frequenza)
            for (int b = 0; b < kBande; ++b)
                if (!std::isfinite(s.SpettroGrafico[b]))
                    return come + "a band that is not finite";
        for (const VoceGrafico& v : s.GraficoPercorsi)
            if (!std::isfinite(v.Quota))
                return come + "a path share that is not finite";
    }
    return {};
}

} // namespace pirn_fuzz
