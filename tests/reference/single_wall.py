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


if __name__ == "__main__":
    # rows: thickness mm, count, density, E GPa, loss factor, Poisson ratio
    show("100 mm concrete 4 x 2.7 m", [(100, 1, 2300, 30, 0.01, 0.2)])
    show("12.5 mm plasterboard 4 x 2.7 m", [(12.5, 1, 720, 2.5, 0.03, 0.3)])
