# SEA double walls: each leaf row a plate with its bonded damping faces, power sum per leaf, the
# connection term (points, lines, masonry lines) on the lighter leaf, the cavity solver with mass and
# fibrous layers, whole-hertz band means and ISO 717-1.
# Run: python3 tests/reference/sea_double_wall.py
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from rating import airborne  # noqa: E402
from sea_library import (N, cavity_layers, lg, line_term, plate, point_term, result_bands,  # noqa: E402
                         solve_cavity, transmission, zeros)


def leaf(lx, ly, rows, faces, masonry):
    """rows: (mm, rho, E GPa, eta, nu); faces[c]: (mm, rho, E GPa) or None. Returns the leaf's data."""
    eta_sum = sum(1.5 * r[3] if (faces[2 * i] or faces[2 * i + 1]) else r[3] for i, r in enumerate(rows))
    S, m, t, best, heavy, plates = zeros(), 0.0, 0.0, -1.0, 0, []
    for i, (mm, rho, egpa, eta, nu) in enumerate(rows):
        e = (egpa - 2) * 1e9 if masonry and egpa - 2 >= 2 else egpa * 1e9
        fa, fb = faces[2 * i], faces[2 * i + 1]
        ha, ra, ea = (fa[0] / 1000, fa[1], fa[2] * 1e9) if fa else (0, 0, 0)
        hb, rb, eb = (fb[0] / 1000, fb[1], fb[2] * 1e9) if fb else (0, 0, 0)
        mu = rho * mm / 1000 + ra * ha + rb * hb
        t += mm / 1000 + ha + hb
        if mu > best:
            best, heavy = mu, i
        s, fc, cl, mi, _ht, _ = plate(lx, ly, mm / 1000, ha, hb, nu, e, ea, eb, rho, ra, rb,
                                      cap=1.0 if masonry else 0.8)
        damped = bool(fa or fb)
        R = transmission(s, cl, mi, mm / 1000, (1.5 * eta if damped else eta) if masonry else eta_sum)
        for f in range(1, N + 1):
            S[f] += 10 ** (R[f] / 10)
        m += mi
        plates.append(dict(sigma=s, fc=fc, cl=cl, m=mi, eta=1.5 * eta if damped else eta))
    R = zeros()
    for f in range(1, N + 1):
        R[f] = 10 * lg(S[f])
    return dict(R=R, m=m, t=t, eta_sum=eta_sum, heavy=heavy, plates=plates)


def sea_double_wall(kind, lx, ly, rows1, faces1, rows2, faces2, depth_mm, kc, masses=(None, None),
                    fibres=(None, None, None)):
    """kind: 'masonry', 'points' or 'lines'; fibres[j]: (mm, rho, 19 absorption values) or None."""
    masonry = kind == "masonry"
    l1 = leaf(lx, ly, rows1, faces1, masonry)
    l2 = leaf(lx, ly, rows2, faces2, masonry)
    recv, face = (l2, 0) if l1["m"] >= l2["m"] else (l1, len(rows1) - 1)
    F, H = recv["plates"][face], recv["plates"][recv["heavy"]]
    tA, tB = zeros(), zeros()
    if kind == "points":
        tA = point_term(recv["m"], recv["t"], recv["eta_sum"], F["cl"], F["sigma"], kc)
        T = tA
    elif masonry:
        tB = line_term(recv["m"], H["eta"], H["fc"], H["sigma"], kc, ly)
        T = tB
    else:
        tB = line_term(F["m"], recv["eta_sum"], F["fc"], F["sigma"], kc, ly)
        T = tB
    RL = recv["R"]
    for f in range(1, N + 1):
        if RL[f] != 0:
            RL[f] = max(10 * lg(1 / (10 ** (-RL[f] / 10) + T[f])), 0.0)
    cav_masses, cav_fibres = cavity_layers(masses, fibres)
    Rcav, inv = solve_cavity(lx, ly, tA, tB, cav_masses, cav_fibres)
    return result_bands(l1["R"], l2["R"], Rcav, l1["m"], l2["m"], depth_mm / 1000, inv)


def show(name, *args, **kw):
    b = sea_double_wall(*args, **kw)
    w, c, ctr = airborne(b)
    print("%s:" % name)
    print("  R = {%s}" % ", ".join("%.9f" % v for v in b))
    print("  Rw %d, C %.2f, Ctr %.2f" % (w, c, ctr))


if __name__ == "__main__":
    board = (12.5, 680, 2.0, 0.0125, 0.3)
    damper = (2, 1200, 0.5)
    wool = [0.27] * 3 + [0.54] * 3 + [0.94] * 3 + [1.0] * 10  # octave values on the third-octaves
    no6 = [None] * 6
    show("board | 75 mm cavity, 50 mm wool | board, 20 point fixings, 1.2 x 2.8 m", "points", 1.2, 2.8,
         [board], no6, [board], no6, 75, 20, fibres=((50, 24, wool), None, None))
    f1 = [None, None, None, (3, 1500, 0.1), None, None]
    show("masonry 80 + 120 mm (4 GPa, second face damped) | 40 mm wool, damped board | 120 mm, decoupled",
         "masonry", 3.6, 3.0, [(80, 800, 4.0, 0.015, 0.2), (120, 800, 4.0, 0.015, 0.2)], f1,
         [(120, 800, 4.0, 0.015, 0.2)], no6, 70, 1.5,
         masses=((board, damper), None), fibres=((40, 24, wool), None, None))
    show("two boards (first face of the second damped) | 100 mm, 50 mm wool | two boards, lines k 1",
         "lines", 1.2, 2.8, [board, board], [None, None, damper, None, None, None], [board, board], no6, 100, 1,
         fibres=((50, 24, wool), None, None))
    board15 = (15, 900, 3.0, 0.02, 0.25)
    rising = [min(0.1 + 0.06 * i, 1.2) for i in range(19)]
    show("masonry, lighter leaf 1 of three rows | wool, brick mass, wool, damped board | 200 mm, 5 x 3 m",
         "masonry", 5, 3, [(60, 800, 5, 0.01, 0.2), (60, 800, 3, 0.03, 0.2), (40, 900, 4.5, 0.02, 0.2)],
         [None, None, (5, 1200, 0.5), None, None, (3, 1500, 1.2)], [(200, 1000, 6, 0.01, 0.2)], no6, 120, 2.5,
         masses=(((50, 1400, 3.9, 0.015, 0.25), None), (board, (2, 1200, 0.5))),
         fibres=((30, 40, wool), (25, 80, rising), None))
    show("points, lighter leaf 1: board + 15 mm board | 15 + 15 mm + board", "points", 1.2, 2.8,
         [board, board15], no6, [board15, board15, board], no6, 75, 20, fibres=((50, 24, wool), None, None))
    show("lines k 1, equal masses: board | 25 mm soft board", "lines", 1.2, 2.8, [board], no6,
         [(25, 340, 1.0, 0.03, 0.3)], no6, 75, 1, fibres=((50, 24, wool), None, None))
