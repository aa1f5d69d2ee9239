# Light double walls after Sharp: sheet laws on a 10 Hz grid from 50 Hz, energy sum per leaf, band
# means, the double-wall rules per band, and the sound-bridge line blended in for stud walls.
# Run: python3 tests/reference/light_double_wall.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from plate import band_means  # noqa: E402
from rating import BANDS, EDGES, airborne, fmt  # noqa: E402

C0 = 350.9
lg = math.log10


def sheet(f, m, fc, eta):
    ml = 20 * lg(f * m) - 48
    rc_at = lambda x: 20 * lg(6.2832 * x * m / 905.322) + 10 * lg(4 * 3.1416 * eta * x / (2 * 3.1416 ** 2 * fc))
    if f >= fc:
        r = rc_at(f)
    elif f >= fc / 2:
        rh = 20 * lg(m * fc / 2) - 48
        a = (rc_at(fc) - rh) / (fc - fc / 2)
        r = a * f + rh - a * fc / 2
    else:
        r = ml
    return min(r, ml)


def light_double_wall(leaf1, leaf2, d_mm, b_cm, height, connection, empty):
    """leaves: rows (mm, count, rho, E GPa, eta, nu); connection: 'LL', 'LP', 'PP' or None."""
    d, b = d_mm * 0.001, b_cm * 0.01
    tot = []
    for rows in (leaf1, leaf2):
        tot.append((sum(n * s * 0.001 * rho for s, n, rho, *_ in rows), sum(n * eta for s, n, rho, e, eta, nu in rows)))
    (m1, eta1), (m2, eta2) = tot
    fl = 55 / d
    meff = 2 * m1 * m2 / (m1 + m2)
    f0 = 113 / math.sqrt(d * meff)
    fcmax, fcleaf, fcl = -1, 0, [-1, -1]
    bands = []
    for li, (rows, eta_l) in enumerate(((leaf1, eta1), (leaf2, eta2))):
        sheets = []
        for s, n, rho, e, eta, nu in rows:
            for _ in range(n):
                h = s * 0.001
                dp = e * 1e9 * h * h / (1 - nu * nu)
                fc = (C0 ** 2 / 6.2832) * math.sqrt(12 * rho / dp)
                if fc >= fcmax:
                    fcmax, fcleaf = fc, li
                if fc >= fcl[li]:
                    fcl[li] = fc
                sheets.append([sheet(f, h * rho, fc, eta_l) for f in range(50, 5000, 10)])
        leaf = []
        for k in range(495):
            v = sheets[0][k] if len(sheets) <= 1 else 10 * lg(sum(10 ** (sh[k] / 10) for sh in sheets))
            if empty and 50 + 10 * k > f0:
                v -= 2
            leaf.append(v)
        bands.append(band_means(leaf, 50, EDGES))
    r1, r2 = bands
    S, ipk, best = [], 0, -1.0
    for i, f in enumerate(BANDS):
        if f <= f0:
            v = 20 * lg((m1 + m2) * f) - 48
        elif f < fl:
            v = r1[i] + r2[i] + 20 * lg(f * d) - 29
        else:
            v = r1[i] + r2[i] + 6
        S.append(v)
        if f <= fcmax and v > best:
            best, ipk = v, i
    if connection:
        mx = m2 if fcleaf == 0 else m1
        B = []
        for f in BANDS:
            a1 = 2 * height * m1 * C0 * math.sqrt(f / fcl[0])
            a2 = 2 * height * m2 * C0 * math.sqrt(f / fcl[1])
            b1 = C0 ** 2 * (4 / 3.1416) * m1 / fcl[0]
            b2 = C0 ** 2 * (4 / 3.1416) * m2 / fcl[1]
            rm = 20 * lg((m1 + m2) * f) - 48
            if connection == "LL":
                B.append(rm + 10 * lg(fcmax * b) + 20 * lg((a1 + a2) * mx / ((m1 + m2) * a1)) - 18)
            elif connection == "LP":
                B.append(rm + 20 * lg(fcmax * b) + 20 * lg((a1 + b2) * mx / ((m1 + m2) * a1)) - 45)
            else:
                B.append(rm + 20 * lg(fcmax * b) + 20 * lg((b2 + b1) * mx / ((m1 + m2) * b1)) - 45)
        first, replaced, raised, i_s = True, False, False, 0
        delta = 0.0
        for i in range(21):
            if i >= ipk:
                if i == ipk:
                    delta = S[ipk] - B[ipk]
                S[i] -= delta
            else:
                if B[i] >= S[i] and i > 1 and replaced and not raised:
                    S[i - 1] = B[i - 2] + 1
                    raised = True
                if B[i] < S[i]:
                    if first:
                        i_s, first = i - 1, False
                    replaced = True
                    S[i] = B[i]
        if 1 <= i_s <= 19:
            S[i_s] = (S[i_s + 1] + S[i_s - 1]) / 2
    return dict(f0=f0, fcmax=fcmax, fc1=fcl[0], fc2=fcl[1]), S


def show(name, *args):
    p, s = light_double_wall(*args)
    w, c, ctr = airborne(s)
    print("%s: f0 %.4f Hz, fc max %.3f / %.3f Hz" % (name, p["f0"], p["fc1"], p["fc2"]))
    print("  R = {%s}" % fmt(s))
    print("  Rw %d, C %.2f, Ctr %.2f" % (w, c, ctr))


if __name__ == "__main__":
    board = (12.5, 1, 680, 2.0, 0.0125, 0.3)
    fire2 = (15, 2, 800, 2.9, 0.0125, 0.3)
    fire1 = (15, 1, 800, 2.9, 0.0125, 0.3)
    plywood = (18, 1, 710, 9.6, 0.016, 0.3)
    for c in ("LL", "LP", "PP"):
        show("board | 75 mm filled | 2 x 15 mm fire board, %s, studs 60 cm, H 2.7 m" % c,
             [board], [fire2], 75, 60, 2.7, c, False)
    show("board | 75 mm filled | fire board + board, LL", [board], [fire1, board], 75, 60, 2.7, "LL", False)
    show("board | 75 mm filled | 18 mm plywood, LL", [board], [plywood], 75, 60, 2.7, "LL", False)
    # Bies, Hansen & Howard, Engineering Noise Control 5e (2017) Table 7.6: gypsum wall, 16 mm leaves,
    # 200 mm cavity without absorber and without studs, 23 kg/m2: octaves 125..2000 Hz 33 39 50 64 51.
    from rating import rw_octaves  # noqa: E402
    gypsum16 = (16, 1, 719, 2.0, 0.0125, 0.3)  # 11.5 kg/m2 a leaf; modulus and loss of materials.md
    show("16 mm gypsum | 200 mm empty | 16 mm gypsum, decoupled", [gypsum16], [gypsum16], 200, 60, 2.7, None, True)
    print("  measured Rw (octave rating of Bies Table 7.6): %d" % rw_octaves([33, 39, 50, 64, 51]))
