#pragma once
// Category codes of the measured and calculated elements: table, folder, data
// kind, index line and band fields of each. Codes 1 to 7 and 10 are the kinds
// of measurement of the experimental database (and of the shipped
// collections); 8, 9 and 100 the three tables of the database of calculated
// elements.

#include <QString>

#include <array>
#include <vector>

namespace ondaret {

inline constexpr int kBande = 21;

// Centre frequencies of the 21 bands, index 0 at 50 Hz.
inline constexpr std::array<int, kBande> FrequenzeBande{50,   63,   80,   100,  125,  160,  200,
                                                        250,  315,  400,  500,  630,  800,  1000,
                                                        1250, 1600, 2000, 2500, 3150, 4000, 5000};

// "50 Hz" .. "5000 Hz".
[[nodiscard]] QString bandLabel(int i);

// The names of the three index fields and the band prefix of a data kind.
struct TipoDato {
    int numero;
    std::array<const char*, 3> indici;
    const char* prefissoBanda;
};

// Data kinds 0 to 5; nullptr for any other.
[[nodiscard]] const TipoDato* dataType(int numero);

// "R - 50Hz (dB)": prefix, " - ", the frequency, "Hz (dB)".
[[nodiscard]] QString bandFieldName(const char* prefisso, int banda);

struct Categoria {
    int codice;
    const char* nomeBreve;
    const char* tabella;          // in Database_sperimentale or Database_teorico
    const char* cartella;         // collection folder; nullptr for 8, 9, 100
    const char* cartellaImmagini; // picture folder; nullptr for 100
    int tipoDato;                 // -1 for the calculated elements
    // Index line: prefix, up to three fields (third nullptr for code 9), separator.
    const char* prefissoIndici;
    std::array<const char*, 3> campiIndici;
    const char* separatore;
    const char* prefissoBanda;
};

// The category of a code, or nullptr for a code that is none of the eleven.
[[nodiscard]] const Categoria* category(int codice);

// The codes of the measured data, in the order of the user's database tree.
[[nodiscard]] const std::vector<int>& measurementCodes();
// True for 1 to 7 and 10.
[[nodiscard]] bool isMeasurement(int codice);

// Physical fields a category writes, with the editor box (10 to 14) each
// comes from, in the order of the save.
struct CampoStruttura {
    const char* campo;
    int casella;       // Text10 .. Text14
    int rigaEtichetta; // message row naming the field (59 to 65)
};
[[nodiscard]] std::vector<CampoStruttura> structureFields(int codice);

// True for the field measurements (codes 2 and 5), which have "Cantiere".
[[nodiscard]] bool hasBuildingSite(int codice);

} // namespace ondaret
