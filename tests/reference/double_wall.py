# Double walls and glazing: two leaves as plates evaluated at the band centres, the transmission of
# two or three plates with a Delany-Bazley cavity, and the joined-plate limit below half the
# mass-air-mass resonance. Stacked absorbing rows give the series resistivity sum(Rs) / sum(h), as
# the tests hold (a deliberate correction of sum(Rs / h), which counts thin rows too much).
# Run: python3 tests/reference/double_wall.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from plate import Radiator, leaf, r_band  # noqa: E402
from rating import BANDS, airborne, fmt  # noqa: E402


def double_wall(leaf1, leaf2, d_mm, fill, lx, ly, cavity_rows=()):
    """fill: 'empty', 'fibrous' or 'generic'; cavity_rows: (mm, absorbing, Rs, rho, E GPa, nu, eta, count)."""
    d = d_mm * 0.001
    leaves = [leaf(leaf1), leaf(leaf2)]
    etas = []
    for p in leaves:
        rad = Radiator(p["fc"], lx, ly, p["m"])
        row = []
        for f in BANDS:
            rad.efficiency(f)
            row.append(rad.total_loss(f, p["m"], p["eta"]))
        etas.append(row)
    m1, m2 = leaves[0]["m"], leaves[1]["m"]
    h1, h2 = leaves[0]["H"], leaves[1]["H"]
    b1, b2 = leaves[0]["B"], leaves[1]["B"]
    f0 = (84 if fill == "empty" else 60) * math.sqrt((1 / m1 + 1 / m2) / d)
    m3 = b3 = eta3 = 0.0
    if fill == "empty":
        cav, n = [d, 0.0, 6000.0], 2
    elif fill == "fibrous":
        cav, n = [0.0, d, 6000.0], 2
    else:
        solid = [(c * t * 0.001, rho, e, nu, eta) for t, ab, rs, rho, e, nu, eta, c in cavity_rows if not ab]
        absorb = [(c * t * 0.001, rs) for t, ab, rs, rho, e, nu, eta, c in cavity_rows if ab and rs > 0]
        hs = sum(h for h, *_ in solid)
        m3 = sum(h * rho for h, rho, *_ in solid)
        if hs > 0:
            b3 = hs * sum(h * h * e * 1e9 / (1 - nu * nu) for h, _r, e, nu, _eta in solid) / 12
            eta3 = sum(h * eta for h, *_r, eta in solid) / hs
        a = sum(h for h, _ in absorb)
        r = sum(rs for _, rs in absorb) / a if a > 0 else 0.0
        cav, n = [d - hs - a, a, r if r > 0 else 1.0], 3
    spectrum = []
    for i, f in enumerate(BANDS):
        e1, e2 = etas[0][i], etas[1][i]
        e3 = eta3 + m3 / (485 * math.sqrt(f))
        if cav[0] + cav[1] < 0.005:
            cav[0] = 0.005
        rm = None
        if f < f0 / 2:
            rm = r_band(f, [(m1 + m2, (h1 + h2) * (b1 / h1 + b2 / h2), e1 + e2)])
        if fill == "generic":
            e = e1 + e2 + e3
            plates = [(m1, b1, e), (m2, b2, e), (m3, b3, e)]
        elif fill == "fibrous":
            plates = [(m1, b1, e1 + e2), (m2, b2, e1 + e2)]
        else:
            plates = [(m1, b1, e1), (m2, b2, e2)]
        r = r_band(f, plates, tuple(cav))
        if rm is not None and r > rm:
            r = rm
        spectrum.append(r)
    return f0, (leaves[0]["fc"] + leaves[1]["fc"]) / 2, spectrum


def show(name, *args, **kw):
    f0, fc, r = double_wall(*args, **kw)
    w, c, ctr = airborne(r)
    print("%s: f0 %.3f Hz, mean fc %.3f Hz" % (name, f0, fc))
    print("  R = {%s}" % fmt(r))
    print("  Rw %d, C %.2f, Ctr %.2f" % (w, c, ctr))


if __name__ == "__main__":
    glass = [(4, 1, 2500, 70, 0.004, 0.2)]
    board2 = [(12.5, 2, 680, 2.0, 0.0125, 0.3)]
    brick = [(120, 1, 1800, 12.6, 0.01, 0.2)]
    wool = (50, True, 750, 0, 0, 0, 0, 1)
    board_in = (12.5, False, 0, 680, 2.0, 0.3, 0.0125, 1)
    show("4-16-4 insulating glass, 1.23 x 1.48 m", glass, glass, 16, "empty", 1.23, 1.48)
    show("2 x 12.5 mm board each side, 100 mm fibrous fill, 4 x 2.7 m", board2, board2, 100, "fibrous", 4, 2.7)
    show("120 mm brick leaves, 50 mm rock wool and a board in 100 mm, 4 x 2.7 m", brick, brick, 100,
         "generic", 4, 2.7, cavity_rows=[wool, board_in])
    show("120 mm brick leaves, 40 + 30 mm absorbers (Rs 280, 450) in 100 mm, 4 x 2.7 m", brick, brick, 100,
         "generic", 4, 2.7, cavity_rows=[(40, True, 280, 0, 0, 0, 0, 1), (30, True, 450, 0, 0, 0, 0, 1)])
