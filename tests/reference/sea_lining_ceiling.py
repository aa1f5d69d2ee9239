# Linings and suspended ceilings: the generic resonance relation (single precision f0) and the SEA
# method (base spectrum spread per hertz, lining rows as plates on a 1.9 x 2.1 m panel, connection
# term, cavity solver, whole-hertz band means, ISO 717-1 and the one-decimal improvement).
# Run: python3 tests/reference/sea_lining_ceiling.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from rating import airborne, f32  # noqa: E402
from sea_library import (N, cavity_layers, interp_spectrum, lg, line_term, plate, result_bands,  # noqa: E402
                         solve_cavity, transmission, zeros)


def generic(m1, m2, rw_base, depth_mm):
    f0 = f32(160 * math.sqrt((0.111 / (depth_mm * 0.001)) * (1 / m1 + 1 / m2)))
    return f0, 72 - 20 * lg(f0) - rw_base / 2


def sea_lining(base, m1, rows, faces, depth_mm, n, masses=(None, None), fibres=(None, None, None)):
    """base: 21 band values, None where the box is empty; rows: (mm, rho, E GPa, eta, nu);
    faces[2r], faces[2r+1]: (mm, rho, E GPa) or None; fibres[j]: (mm, rho, 19 absorption values)."""
    present = [v is not None and v > 0 for v in base]
    lo = 3
    for b in (2, 1, 0):
        if not present[b]:
            break
        lo = b
    hi = 18
    for b in (19, 20):
        if not present[b]:
            break
        hi = b
    spec = [2.0 if (b < lo or b > hi) else base[b] for b in range(21)]
    Rbase = interp_spectrum(spec, zeros())
    eta = sum(1.5 * r[3] if (faces[2 * i] or faces[2 * i + 1]) else r[3] for i, r in enumerate(rows))
    A, m2, first = zeros(), 0.0, None
    for i, (mm, rho, egpa, _eta, nu) in enumerate(rows):
        fa, fb = faces[2 * i], faces[2 * i + 1]
        ha, ra, ea = (fa[0] / 1000, fa[1], fa[2] * 1e9) if fa else (0, 0, 0)
        hb, rb, eb = (fb[0] / 1000, fb[1], fb[2] * 1e9) if fb else (0, 0, 0)
        s, fc, cl, m, _ht, _ = plate(1.9, 2.1, mm / 1000, ha, hb, nu, egpa * 1e9, ea, eb, rho, ra, rb, cap=0.8)
        R = transmission(s, cl, m, mm / 1000, eta)
        for f in range(1, N + 1):
            A[f] = A[f] + 10 ** (R[f] / 10) if i == 0 else 2 * (A[f] + 10 ** (R[f] / 10))
        m2 += m
        if i == 0:
            first = (m, fc, s)
    Rlin = zeros()
    tc = line_term(first[0], eta, first[1], first[2], n, 2.1)
    for f in range(1, N + 1):
        Rlin[f] = 10 * lg(A[f])
        if Rlin[f] != 0:
            Rlin[f] = max(10 * lg(1 / (10 ** (-Rlin[f] / 10) + tc[f])), 0.0)
    cav_masses, cav_fibres = cavity_layers(masses, fibres)
    Rcav, inv = solve_cavity(1.9, 2.1, zeros(), tc, cav_masses, cav_fibres)
    bands = result_bands(Rbase, Rlin, Rcav, m1, m2, depth_mm / 1000, inv)
    return spec, bands


def show(name, base, rw_base, *args, **kw):
    spec, b = sea_lining(base, *args, **kw)
    w, c, ctr = airborne(b)
    print("%s:" % name)
    print("  R = {%s}" % ", ".join("%.9f" % v for v in b))
    print("  Rw %d, dRw %d, C %.2f, Ctr %.2f" % (w, round(w - rw_base), c, ctr))
    print("  R - base at 100, 500, 2500, 3150 Hz: %.4f, %.4f, %.4f, %.4f"
          % tuple(b[k] - spec[k] for k in (3, 10, 17, 18)))


if __name__ == "__main__":
    for m1, m2, rw, d in ((200, 10, 50, 50), (200, 10, 50.5, 50), (350, 22.5, 55, 75), (100, 10, 60, 20),
                          (200, 10, 70, 5), (200, 10.96, 50, 50)):
        f0, drw = generic(m1, m2, rw, d)
        print("generic: m1 %g, m2 %g, Rw %g, d %g mm: f0 %.4f Hz, dRw %.15g -> %d, Rw %d"
              % (m1, m2, rw, d, f0, drw, round(drw), round(rw + round(drw))))
    base = [40, 42, 41, 42, 44, 46, 49, 51, 53, 55, 57, 59, 61, 63, 65, 67, 69, 70, 72, 73, 75]
    board = (12.5, 680, 2.0, 0.0125, 0.3)
    board15 = (15, 900, 3.0, 0.02, 0.25)
    wool = [0.27] * 3 + [0.54] * 3 + [0.94] * 3 + [1.0] * 10
    rising = [min(0.1 + 0.06 * i, 1.2) for i in range(19)]
    no6 = [None] * 6
    show("board on a frame (n 1) before 460 kg/m2, 50 mm cavity with 40 mm wool", base, 58, 460, [board], no6,
         50, 1, fibres=((40, 24, wool), None, None))
    nolow = list(base)
    nolow[1] = None
    show("ceiling, two boards, hangers n 3, empty 50 mm cavity, 63 Hz box empty", nolow, 58, 460, [board, board],
         no6, 50, 3)
    ceil = list(base)
    ceil[1] = ceil[20] = None
    show("ceiling n 2, board + damped 15 mm board | 60 mm wool and a damped board in 200 mm, base 320 kg/m2",
         ceil, 55, 320, [board, board15], [None, (5, 1200, 0.5), None, None, None, None], 200, 2,
         masses=((board, (3, 1500, 1.2)), None), fibres=((60, 24, rising), None, None))
    show("framed lining of three rows, n 2, empty 75 mm cavity, base 200 kg/m2", base, 50, 200,
         [board, board15, board], no6, 75, 2)
