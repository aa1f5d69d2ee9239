#pragma once
// Rows of Dimensioni's message table (DIMENSIONI in the message database):
// every text the program shows is one of them, in the configured language.

#include <vector>

namespace dimensioni {

// A message the core words for the user: its row, and the numbers that its
// %1, %2, ... stand for, which the window writes in the user's locale.
struct Messaggio {
    int riga = 0;
    std::vector<double> valori;
    bool operator==(const Messaggio&) const = default;
};

namespace riga {
// Main window.
inline constexpr int kTitolo = 1;
inline constexpr int kAmbienteSorgente = 2;
inline constexpr int kAmbienteRicevitore = 3;
inline constexpr int kScostamento = 4; // also the caption of the offset window
inline constexpr int kLarghezza = 5;
inline constexpr int kAltezza = 6;
inline constexpr int kLunghezza = 7;
inline constexpr int kDefinizioneScostamento = 8;
inline constexpr int kApertureParete = 9;
inline constexpr int kDisegnaViste = 10;
inline constexpr int kIndietro = 11; // also in the wall window
inline constexpr int kCancellaViste = 12;
inline constexpr int kVistaLaterale = 13;
inline constexpr int kVistaPianta = 14;
inline constexpr int kAttenzione = 15;
inline constexpr int kLunghezzaSorgenteNonValida = 16;
inline constexpr int kLunghezzaRicevitoreNonValida = 17;
inline constexpr int kLarghezzaSorgenteNonValida = 18;
inline constexpr int kLarghezzaRicevitoreNonValida = 19;
inline constexpr int kAltezzaSorgenteNonValida = 20;
inline constexpr int kAltezzaRicevitoreNonValida = 21;
inline constexpr int kScostamentoLarghezzaNonValido = 22; // %1, %2: the open range
inline constexpr int kScostamentoAltezzaNonValido = 23;
// Wall window.
inline constexpr int kTitoloParete = 24;
inline constexpr int kRimuoviAperture = 25;
inline constexpr int kNuovaApertura = 26;
inline constexpr int kDidascaliaParete = 27; // %1 width, %2 height
inline constexpr int kDomandaRimozione = 28;
// Opening dialog.
inline constexpr int kTitoloApertura = 29;
inline constexpr int kLarghezzaApertura = 30;
inline constexpr int kAltezzaApertura = 31;
inline constexpr int kCoordinate = 32;
inline constexpr int kX = 33;
inline constexpr int kY = 34;
inline constexpr int kAnnulla = 35;
inline constexpr int kOk = 36;
inline constexpr int kErrore = 37;
inline constexpr int kApertureEsaurite = 38; // %1: the most openings a wall takes
inline constexpr int kOltreLarghezzaParete = 39;
inline constexpr int kOltreAltezzaParete = 40;
inline constexpr int kLarghezzaNonValida = 41;
inline constexpr int kAltezzaNonValida = 42;
inline constexpr int kXNonValida = 43;
inline constexpr int kYNonValida = 44;
// Offset window.
inline constexpr int kSpiegazioneScostamento = 45;
inline constexpr int kScostamentoBreve = 46; // the illustration's cases
inline constexpr int kChiudi = 47;
// Refusals of a typed size or corner: %1 the box, %2 the text typed.
inline constexpr int kMisuraNonValida = 48;
inline constexpr int kCoordinataNonValida = 49;
} // namespace riga

// The highest row the program reads.
inline constexpr int kRigheMessaggi = riga::kCoordinataNonValida;

} // namespace dimensioni
