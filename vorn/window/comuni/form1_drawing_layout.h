#pragma once
// Layout of the element's cross-section: band edges, numbers, callout slots
// and leader lines, worked out from a snapshot of the layers. No widgets here:
// the same layout is painted on the screen, into images and on printed pages.

#include <QString>

#include <optional>
#include <vector>

namespace vorn::window::disegno {

// The one classification of the element by its structure kind and model key.
enum class Forma {
    Nessuna,          // no type chosen yet
    Singola,          // single wall or glazing
    SingolaSEA,       // single wall by the SEA model
    Doppia,           // double wall or insulating glass
    DoppiaSEA,        // double wall by the SEA model
    Controplaccaggio, // lining in front of a base wall
    Controsoffitto,   // suspended ceiling under a base floor
    SolaioSingolo,    // floor without floating screed
    SolaioDoppio,     // floor with floating screed
    Composta,         // composite wall: no section
};
[[nodiscard]] Forma formaDa(const QString& tipoStruttura, const QString& tipoCalcoloElemento);
// Walls are drawn left to right with the numbers below; floors and ceilings
// top to bottom with the numbers at the side.
[[nodiscard]] bool orizzontale(Forma forma);

// Fill of a band, as a 24-bit colour value with red in the low byte; -1: none.
namespace colore {
inline constexpr int Nessuno = -1;
inline constexpr int Sfondo = 0xE0E0E0;
inline constexpr int Bianco = 0xFFFFFF;
inline constexpr int Fibroso = 0xC0FFFF;
inline constexpr int GenericoNonAssorbente = 0x008080;
inline constexpr int Massa = 0xA0A0A0;
inline constexpr int SmorzanteMassa = 0x727B92;
inline constexpr int Smorzante = 0xA9DDD3;
inline constexpr int Resiliente = 0xC0C0C0;
inline constexpr int Richiamo = 0xD0D0D0;
inline constexpr int Testo = 0x4B2516;
} // namespace colore

struct Banda {
    double mm = 0; // thickness
    int riempimento = colore::Nessuno;
    // Base element and empty cavity: the box ends at the whole millimetres
    // while the next band starts at the exact thickness (single precision).
    bool bordoAlMillimetro = false;
    bool sempreInAlto = false; // counted in the first half whatever its middle
    bool fuoriScala = false;   // a stand-in thickness: drawn with a break mark
};

// The thickness drawn for a lining's or ceiling's base element whose own is not
// known, mm; the band is then marked as not to scale.
inline constexpr double kSpessoreBaseIgnoto = 200;

struct BandaDisegnata {
    int inizio = 0, fine = 0; // along the thickness axis, drawing units 0..1000
    float medio = 0;
    bool primaMeta = false;
    int riempimento = colore::Nessuno;
    QString numero;
    float posizioneTesto = 0; // middle of the band's slot in its strip, 0..1000
    bool fuoriScala = false;
};

struct Schema {
    Forma forma = Forma::Nessuna;
    double scala = 0; // drawing units per mm
    std::vector<BandaDisegnata> bande;
};

// The bands to scale for a total thickness in mm. Nothing when the total is
// not a positive number or an edge leaves the 16-bit range: the caller then
// draws the empty frame only.
[[nodiscard]] std::optional<Schema> calcolaSchema(Forma forma, const std::vector<Banda>& bande,
                                                  double totaleMm);

// Nearest 16-bit integer, halves to even; nothing outside the range.
[[nodiscard]] std::optional<int> intero16(double value);

// One callout in strip units (0..1000 both ways): the number's top-left corner
// and the three points of its leader, from the number to the band.
struct Richiamo {
    double testoX = 0, testoY = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
};
// w, h: the size of the number in strip units.
[[nodiscard]] Richiamo calcolaRichiamo(bool sotto, double posizioneTesto, double posizioneStrato, double w,
                                       double h);

} // namespace vorn::window::disegno
