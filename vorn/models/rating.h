#pragma once
// The element models rate with the suite's one ISO 717 rating.

#include "acoustics/rating.h"
#include "vorn/models/spectrum.h"

namespace vorn::models {

using acoustics::AdattamentoAereo;
using acoustics::BandeCi;
using acoustics::CalcolaCCtr;
using acoustics::CalcolaCi;
using acoustics::CalcolaLnw;
using acoustics::CalcolaRw;
using acoustics::kFirstRatedBand;
using acoustics::kLimiteScostamenti;
using acoustics::kRatedBandCount;
using acoustics::kRiferimentoAereo;
using acoustics::kRiferimentoCalpestio;
using acoustics::kSpettroAdattamento1;
using acoustics::kSpettroAdattamento2;
using acoustics::kTolleranzaScostamenti;
using acoustics::OpzioniValutazione;
using acoustics::StatoValutazione;

} // namespace vorn::models
