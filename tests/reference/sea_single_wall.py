# SEA single wall: each masonry layer a plate of its own (damping layers bonded on its faces),
# the layers' per-hertz indices combined with the model's weights, whole-hertz band means, ISO 717-1.
# Run: python3 tests/reference/sea_single_wall.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from rating import airborne  # noqa: E402
from sea_library import N, lg, plate, result_bands, transmission, zeros  # noqa: E402


def sea_single_wall(lx, ly, layers, faces):
    """layers: (mm, rho, E GPa, eta, nu); faces[2i], faces[2i+1]: (mm, rho, E GPa, ...) or None."""
    A, M = zeros(), 0.0
    for i, (mm, rho, egpa, eta, nu) in enumerate(layers):
        e = (egpa - 2) * 1e9 if egpa - 2 >= 2 else egpa * 1e9
        left, right = faces[2 * i], faces[2 * i + 1]
        hl, rl, el = (left[0] / 1000, left[1], left[2] * 1e9) if left else (0, 0, 0)
        hr, rr, er = (right[0] / 1000, right[1], right[2] * 1e9) if right else (0, 0, 0)
        s, fc, cl, m, ht, _ = plate(lx, ly, mm / 1000, hl, hr, nu, e, el, er, rho, rl, rr)
        R = transmission(s, cl, m, mm / 1000, 1.5 * eta if (left or right) else eta)
        for f in range(1, N + 1):
            A[f] = A[f] + 10 ** (R[f] / 10) if i == 0 else 2 * (A[f] + 10 ** (R[f] / 10))
        M += m
    RL = zeros()
    for f in range(1, N + 1):
        RL[f] = 10 * lg(A[f])
    return result_bands(RL, zeros(), zeros(), M, 0, 0, None)


def show(name, *args, decimals=6):
    b = sea_single_wall(*args)
    w, c, ctr = airborne(b)
    print("%s:" % name)
    print("  R = {%s}" % ", ".join("%.*f" % (decimals, v) for v in b))
    print("  Rw %d, C %.2f, Ctr %.2f" % (w, c, ctr))


if __name__ == "__main__":
    show("250 mm brick, 800 kg/m3, 3 GPa, eta 0.015, 4 x 2.7 m", 4, 2.7, [(250, 800, 3, 0.015, 0.2)], [None] * 6)
    damp_a = (5, 1200, 0.5)
    show("120 mm (5 GPa) damped on face 1 | 80 mm (3.9 GPa) damped both faces | 200 mm (6 GPa), 3.5 x 2.6 m",
         3.5, 2.6, [(120, 800, 5, 0.01, 0.2), (80, 1400, 3.9, 0.015, 0.25), (200, 1000, 6, 0.01, 0.2)],
         [damp_a, None, damp_a, (3, 1500, 1.2), None, None], decimals=9)
    # Published cases: Bies, Hansen & Howard, Engineering Noise Control 5e (2017) Table 7.6 measured
    # 100 mm reinforced concrete (octave rating Rw 49), and the mass law of EN 12354-1:2000 Annex B.
    import math
    for mm in (100, 200):
        b = sea_single_wall(4, 2.7, [(mm, 2300, 30, 0.005, 0.2)], [None] * 6)
        print("%d mm concrete (2300 kg/m3, 30 GPa used as 28): Rw %d; EN 12354-1 Annex B %.1f"
              % (mm, airborne(b)[0], 37.5 * math.log10(2.3 * mm) - 42))
