#pragma once
// Calculation states that fill every item of the project file with a value of
// its own, so that a value written or read in the wrong place shows.

#include "pirn/engine/stato_calcolo.h"

#include <string>

namespace progetti {

using namespace pirn::engine;

// A value of each quantity an element can have, distinct per element:
// m', Rw, ΔRw, m' add, fc, η (exact in binary), s, s add.
inline double valoreProva(int e, int q) {
    constexpr double base[] = {100.5, 40.5, 2.5, 10.5, 100.5, 0, 100.5, 50.5};
    constexpr double passo[] = {10, 1, 1, 1, 10, 0, 1, 1};
    if (q == 5)
        return (e + 1) / 64.0;
    return base[q] + passo[q] * e;
}

inline StatoCalcolo completo(pirn::engine::Modo modo, int aperture = 0) {
    StatoCalcolo s;
    s.ModoCalcolo = modo;
    s.TipologiaAmbienti = modo == pirn::engine::Modo::Calpestio ? 1 : 0;
    const char* etichette[] = {"Località", "Data", "Progettista", "Committente", "Oggetto", "Note"};
    for (int k = 0; k < 6; ++k) {
        s.InfoRelazione[0][k] = etichette[k];
        s.InfoRelazione[1][k] = "valore " + std::to_string(k);
    }
    s.InfoRelazione[1][5] = "prima riga\r\nseconda riga";
    s.InfoProgetto = {"All. 3", "soggiorno", "camera"};
    s.CategoriaEdificio = "C";
    s.LarghezzaAmbiente = {0, 4, 4.5};
    s.LunghezzaAmbiente = {0, 5, 5.25};
    s.AltezzaAmbiente = {0, 2.7, 2.75};
    s.ScostamentoPianta = 0.5;
    s.ScostamentoLaterale = -0.25;
    s.LarghezzaDivisorio = 6;
    s.ProfonditaAmbiente = 4.2;
    s.AltezzaDivisorio = 3;
    for (int e = 0; e < kElementi; ++e) {
        for (int q = 0; q < 8; ++q)
            s.Elementi[e].Valori[q] = valoreProva(e, q);
        s.Elementi[e].BaseScelta = e % 2 == 0;
        s.Elementi[e].BaseConSpettro = e % 3 == 0;
        s.Elementi[e].StratoScelto = true;
        s.Elementi[e].StratoConSpettro = false;
        s.Elementi[e].NomeBase = "base " + std::to_string(e);
        s.Elementi[e].NomeStrato = e == 4 ? "senza" : "strato " + std::to_string(e);
        s.Elementi[e].InfoBase = "info base " + std::to_string(e);
        s.Elementi[e].InfoStrato = "info strato " + std::to_string(e);
    }
    for (int b = 0; b < kBande; ++b) {
        for (int e = 0; e < kElementi; ++e) {
            // c: the element's place in the file's list D, F1..F4, d, f1..f4.
            const int c = e == Eld ? 5 : e >= Elf1 ? e + 1 : e;
            s.Elementi[e].SpettroR[b] = 30.0f + b + c / 10.0f;
            s.Elementi[e].SpettroDeltaR[b] = c == 3 ? -1.5f : b / 4.0f;
        }
        s.SpettroLn[b] = modo == pirn::engine::Modo::Calpestio ? 70.0f - b : 0.0f;
        s.SpettroDeltaL[b] = modo == pirn::engine::Modo::Calpestio ? b / 2.0f : 0.0f;
    }
    for (int k = 0; k < kGiunti; ++k)
        s.TabellaGiunti[k] = {k + 1, 0, 0, 0, 0, "giunto " + std::to_string(k + 1)};
    s.NumeroAperture = static_cast<std::int16_t>(aperture);
    s.ImmagineFormaFacciata = "Facciata con balcone.jpg";
    s.DeltaLfs = 1.5f;
    for (int o = 1; o <= aperture; ++o) {
        s.DistanzaXApertura[o] = 0.5 * o;
        s.LarghezzaApertura[o] = 1.2;
        s.DistanzaYApertura[o] = 0.9;
        s.AltezzaApertura[o] = 1.4 + o / 100.0;
        s.TabellaAperture[o][ApR] = 30 + o;
        s.TabellaAperture[o][ApArea] = 1.2 * (1.4 + o / 100.0);
        s.TestiAperture[o] = {"finestra " + std::to_string(o), "doppio vetro"};
        s.CorrezioneTenutaAria[o] = o % 2 == 0 ? 2 : 6;
        s.FlagAperture[o] = {true, o % 2 == 1};
        for (int b = 0; b < kBande; ++b)
            s.SpettriAperture[b][o] = 20 + b + o;
    }
    return s;
}

} // namespace progetti
