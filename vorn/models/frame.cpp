#include "vorn/models/frame.h"

#include "platform/runtime/rounding.h"

namespace vorn::models {

Spectrum21 MediaBande(std::span<const double> valori, double f0) {
    Spectrum21 bande;
    double f = f0;
    std::size_t j = 0;
    for (int i = 0; i < kBandCount; ++i) {
        int k = 0;
        double somma = 0;
        while (f < LimitiBande[i] && j < valori.size()) {
            somma += valori[j];
            ++k;
            ++j;
            f += kPassoGriglia;
        }
        if (k > 0)
            bande[i] = somma / k;
    }
    return bande;
}

void AllineaARelazione(CalcoloInCorso& calcolo, double RwEmpirico) {
    const double d = calcolo.IndiceRw - RwEmpirico;
    calcolo.valutazione.TraslazioneRiferimento -= runtime::roundHalfEven(d);
    for (double& v : calcolo.SpettroCalcolato)
        v -= d;
}

void PubblicaRisultato(CalcoloInCorso& calcolo, const VerificaRelazione& verifica,
                       RisultatoElemento& risultato) {
    calcolo.valutazione = CalcolaRw(calcolo.SpettroCalcolato);
    calcolo.IndiceRw = calcolo.valutazione.indice();
    const bool accettato = verifica ? verifica(calcolo) : true;

    risultato.SpettroCalcolato = calcolo.SpettroCalcolato;
    risultato.valutazione = calcolo.valutazione;
    risultato.RisultatoAccettato = accettato;
    if (!accettato)
        return;
    // The check may have moved the reference: the published Rw follows it.
    risultato.IndiceRw = calcolo.valutazione.indice();
    risultato.IndiceDeltaRw = calcolo.IndiceDeltaRw;
    const auto adattamento = CalcolaCCtr(calcolo.SpettroCalcolato, risultato.IndiceRw);
    risultato.AdattamentoC = adattamento.C;
    risultato.AdattamentoCtr = adattamento.Ctr;
    risultato.SpettroRisultato = calcolo.SpettroCalcolato;
}

} // namespace vorn::models
