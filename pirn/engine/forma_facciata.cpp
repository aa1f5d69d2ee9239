#include "pirn/engine/forma_facciata.h"

#include <array>

namespace pirn::engine {

namespace {

constexpr int R = 99; // refused combination

// [variant][absorption class][height class]
using Tavola = std::array<std::array<std::array<int, 3>, 3>, 4>;

constexpr Tavola kBallatoio = {{
    {{{-1, R, R}, {-1, R, R}, {0, R, R}}},
    {{{-1, -1, 1}, {-1, 0, 1}, {0, 2, 2}}},
    {{{0, 0, 2}, {0, 1, 2}, {1, 3, 3}}},
    {{{R, R, 3}, {R, R, 4}, {R, R, 6}}},
}};
constexpr Tavola kBalcone = {{
    {{{-1, -1, 1}, {-1, 1, 2}, {0, 3, 3}}},
    {{{0, 0, 2}, {0, 2, 3}, {1, 4, 4}}},
    {{{1, 1, 1}, {1, 1, 1}, {2, 2, 2}}},
    {{{1, 1, 1}, {1, 1, 1}, {2, 2, 2}}},
}};
constexpr Tavola kTerrazza = {{
    {{{2, 3, 4}, {1, 4, 4}, {1, 5, 5}}},
    {{{3, 5, 6}, {3, 6, 6}, {3, 7, 7}}},
    {},
    {},
}};

std::optional<int> indice(std::string_view testo, const std::string_view (&voci)[3]) {
    for (int i = 0; i < 3; ++i)
        if (voci[i] == testo)
            return i;
    return std::nullopt;
}

} // namespace

std::optional<int> ClasseAssorbimento(std::string_view testo) {
    return indice(testo, kClassiAssorbimento);
}
std::optional<int> ClasseAltezza(std::string_view testo) {
    return indice(testo, kClassiAltezza);
}

int NumeroImmagini(FormaFacciata forma) {
    switch (forma) {
    case FormaFacciata::Piatta:
        return 1;
    case FormaFacciata::Ballatoio:
    case FormaFacciata::Balcone:
        return 4;
    case FormaFacciata::Terrazza:
        return 2;
    }
    return 0;
}

std::string NomeImmagine(FormaFacciata forma, int immagine) {
    const std::string n = std::to_string(immagine);
    switch (forma) {
    case FormaFacciata::Piatta:
        return "Facciata piatta.jpg";
    case FormaFacciata::Ballatoio:
        return "Ballatoio_" + n + ".jpg";
    case FormaFacciata::Balcone:
        return "Balcone_" + n + ".jpg";
    case FormaFacciata::Terrazza:
        return "Terrazza_" + n + ".jpg";
    }
    return {};
}

std::optional<FormaImmagine> FormaDaImmagine(std::string_view nome) {
    for (const FormaFacciata f :
         {FormaFacciata::Piatta, FormaFacciata::Ballatoio, FormaFacciata::Balcone, FormaFacciata::Terrazza})
        for (int i = 1; i <= NumeroImmagini(f); ++i)
            if (NomeImmagine(f, i) == nome)
                return FormaImmagine{f, i};
    return std::nullopt;
}

SceltaFacciata CercaDeltaLfs(FormaFacciata forma, int immagine, int assorbimento, int altezza) {
    SceltaFacciata scelta;
    if (immagine < 1 || immagine > NumeroImmagini(forma) || assorbimento < 0 || assorbimento > 2 ||
        altezza < 0 || altezza > 2)
        return scelta;
    int valore = 0;
    switch (forma) {
    case FormaFacciata::Piatta:
        valore = 0;
        break;
    case FormaFacciata::Ballatoio:
        valore = kBallatoio[immagine - 1][assorbimento][altezza];
        break;
    case FormaFacciata::Balcone:
        valore = kBalcone[immagine - 1][assorbimento][altezza];
        break;
    case FormaFacciata::Terrazza:
        valore = kTerrazza[immagine - 1][assorbimento][altezza];
        break;
    }
    if (valore == R) {
        scelta.esito = SceltaFacciata::Esito::Rifiutata;
        return scelta;
    }
    scelta.esito = SceltaFacciata::Esito::Accettata;
    scelta.DeltaLfs = static_cast<float>(valore);
    scelta.immagine = NomeImmagine(forma, immagine);
    return scelta;
}

} // namespace pirn::engine
