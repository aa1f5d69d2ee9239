/*
 * Supplies the fixed coordinates of the drawing's dimension lines and the two lists of SEA band
 * centres, each returned by value with no state kept between calls.
 */
#include "vorn/window/comuni/form1_state.h"

namespace vorn::window {

GeometriaDisegno standardGeometriaDisegno() {
    GeometriaDisegno g;
    g.LarghezzaDisegno = 3855;
    g.AltezzaDisegno = 3015;
    // Each pair holds a line's two ends on one axis: X 9360 to 13200 with Y 3600 twice is a level
    // line.
    g.QuotaXVerticale = {9360, 13200};
    g.QuotaXOrizzontale = {9240, 9240};
    g.QuotaYVerticale = {3600, 3600};
    g.QuotaYOrizzontale = {360, 3360};
    g.TaccaInizioXVerticale = {9360, 9360};
    g.TaccaInizioYVerticale = {3480, 3720};
    g.TaccaFineXVerticale = {13200, 13200};
    g.TaccaFineYVerticale = {3480, 3720};
    g.TaccaInizioXOrizzontale = {9360, 9120};
    g.TaccaInizioYOrizzontale = {3360, 3360};
    g.TaccaFineXOrizzontale = {9360, 9120};
    g.TaccaFineYOrizzontale = {360, 360};
    return g;
}

std::array<int, 19> bandeSEA() {
    return {100,  125,  160,  200,  250,  315,  400,  500,  630, 800,
            1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300};
}

// The same bands as bandeSEA with 50, 63 and 80 in front.
std::array<int, 22> bandeSEAEstese() {
    return {50,  63,  80,   100,  125,  160,  200,  250,  315,  400,  500,
            630, 800, 1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300};
}

} // namespace vorn::window
