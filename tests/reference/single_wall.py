# Single wall: one leaf condensed from its layers, R on the 10 Hz grid from 40 Hz (band mean of
# the angle-integrated transmission at each point), averaged into the bands and rated.
# Run: python3 tests/reference/single_wall.py
import math
import sys

sys.path.insert(0, __import__("os").path.dirname(__file__))
from plate import Radiator, band_means, leaf, r_band  # noqa: E402
from rating import EDGES, airborne, fmt  # noqa: E402


def single_wall(rows, lx, ly):
    p = leaf(rows)
    rad = Radiator(p["fc"], lx, ly, p["m"])
    points = []
    for f in range(40, 5000, 10):
        rad.efficiency(f)
        eta = rad.total_loss(f, p["m"], p["eta"])
        points.append(r_band(f, [(p["m"], p["B"], eta)]))
    return p, band_means(points, 40, EDGES)


def show(name, rows, lx=4, ly=2.7):
    p, r = single_wall(rows, lx, ly)
    w, c, ctr = airborne(r)
    print("%s: fc %.2f Hz, m' %.2f" % (name, p["fc"], p["m"]))
    print("  R = {%s}" % fmt(r))
    print("  Rw %d, C %.2f, Ctr %.2f" % (w, c, ctr))
    return r


def published_cases():
    from rating import rw_octaves  # noqa: E402
    # Bies, Hansen & Howard, Engineering Noise Control 5e (2017) Table 7.6, measured octave TL 125..2000 Hz
    # (transcribed in github.com/jmrplens/phonometry tests/reference_data/transmission_loss.py), rated with
    # the octave-band rule of ISO 717-1; and the mass law of EN 12354-1:2000 Annex B, 37.5 lg m' - 42.
    concrete = lambda mm: [(mm, 1, 2300, 30, 0.005, 0.2)]  # materials.md: cast concrete
    for name, rows, lx, ly, octaves in (
            ("100 mm reinforced concrete, 230 kg/m2", concrete(100), 4, 2.7, [37, 36, 45, 52, 59]),
            ("200 mm reinforced concrete, 460 kg/m2", concrete(200), 4, 2.7, [42, 41, 50, 57, 60]),
            ("300 mm reinforced concrete, 690 kg/m2", concrete(300), 4, 2.7, [40, 45, 52, 59, 63]),
            ("4 mm glass in a heavy frame, 10 kg/m2", [(4, 1, 2500, 70, 0.004, 0.2)], 1.23, 1.48,
             [20, 22, 28, 34, 29])):
        p, r = single_wall(rows, lx, ly)
        mass_law = 37.5 * math.log10(p["m"]) - 42 if p["m"] >= 150 else float("nan")
        print("%s: model Rw %d; measured (Bies Table 7.6) Rw %d; EN 12354-1 Annex B %.1f"
              % (name, airborne(r)[0], rw_octaves(octaves), mass_law))


if __name__ == "__main__":
    # rows: thickness mm, count, density, E GPa, loss factor, Poisson ratio
    show("100 mm concrete 4 x 2.7 m", [(100, 1, 2300, 30, 0.01, 0.2)])
    show("12.5 mm plasterboard 4 x 2.7 m", [(12.5, 1, 720, 2.5, 0.03, 0.3)])
    published_cases()
