# Two rooms after EN 12354-1 with a flanking element left out. A path is computed from the elements it
# joins: Dfk from D and fk, Fdk from Fk and D, Ffk from Fk and fk; a path through an element that is not
# there is left out. The junction's mass term M = lg(m'D / m'mean) takes the mean of the flanking masses
# that are there (one alone when the other is missing). Kij of the rigid cross (X1 straight through, X2
# round the corner) and T junction (T1, T2), as in pirn_flanking.py. Also printed, for comparison, the
# values of the old rule: m'mean = (m'F + m'f)/2 with a missing mass 0, and Kij of Dfk 0 when Fk is out.
# The impact case after EN 12354-2: Ln,0j = Ln - dL + (RD - Rj)/2 - Kij(Df) - 10 lg(S/lf) at 500 Hz.
# Run: python3 tests/reference/pirn_missing_flank.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from rating import airborne, f32  # noqa: E402

lg = math.log10


def kij(kind, M):
    """(Fd, Df, Ff) of a rigid cross (1) or T junction with the separating element in the stem (2)."""
    if kind == 1:
        x1, x2 = 8.7 + 17.1 * M + 5.7 * M * M, 8.7 + 5.7 * M * M
        return f32(x2), f32(x2), f32(x1)
    t1, t2 = 5.7 + 14.1 * M + 5.7 * M * M, 5.7 + 5.7 * M * M
    return f32(t2), f32(t2), f32(t1)


def two_rooms(S, D, junctions, old=False):
    """D = (m', Rw); junctions: (kind, lf, F, f) with F, f = (m', Rw) or None when left out.
    Returns R' unrounded and, per junction, (Kij, Rij) of Df, Fd, Ff (None for a path left out)."""
    mD, rD = D
    tau = [10 ** (-rD / 10)]
    rows = []
    for kind, lf, F, f in junctions:
        masses = [e[0] for e in (F, f) if e]
        mean = (sum(masses) / 2) if old else sum(masses) / len(masses)
        kfd, kdf, kff = kij(kind, lg(mD / mean))
        if old and F is None:
            kdf = 0.0
        geo = 10 * lg(S / lf)
        row = [None, None, None]
        if f:
            row[0] = (kdf, (rD + f[1]) / 2 + kdf + geo)
        if F:
            row[1] = (kfd, (F[1] + rD) / 2 + kfd + geo)
        if F and f:
            row[2] = (kff, (F[1] + f[1]) / 2 + kff + geo)
        rows.append(row)
        tau += [10 ** (-p[1] / 10) for p in row if p]
    return -10 * lg(sum(tau)), rows


def show(title, S, D, junctions):
    print(title)
    for old in (True, False):
        r, rows = two_rooms(S, D, junctions, old)
        w, c, ctr = airborne([r] * 21)
        print("  %s: R'w %.6f -> %d; flat bands rate Rw %d" % ("old" if old else "new", r, round(r), w))
        for k, row in enumerate(rows, 1):
            texts = ["%s%d Kij %.6f Rij %.6f" % (n, k, p[0], p[1]) if p else "%s%d left out" % (n, k)
                     for n, p in zip(("Df", "Fd", "Ff"), row)]
            print("    " + "; ".join(texts))


if __name__ == "__main__":
    # The rooms of the engine tests: a 4 x 2.7 m wall of 400 kg/m2, Rw 55; side walls of 150 kg/m2 and
    # Rw 45 on T junctions of 2.7 m; floor and ceiling of 350 kg/m2 and Rw 53 on cross junctions of 4 m.
    wall, slab = (150, 45), (350, 53)
    full = [(2, 2.7, wall, wall), (2, 2.7, wall, wall), (1, 4, slab, slab), (1, 4, slab, slab)]
    for name, k, side in (("F3", 3, 2), ("f3", 3, 3), ("F2", 2, 2), ("f2", 2, 3)):
        j = [list(x) for x in full]
        j[k - 1][side] = None
        show("%s left out" % name, 10.8, (400, 55), [tuple(x) for x in j])
    # A 200 mm concrete partition (460 kg/m2, Rw 58) between side-by-side rooms 4 x 2.7 m; 120 mm
    # brick side walls (200 kg/m2, Rw 47) on T junctions and 200 mm slabs (460 kg/m2, Rw 58) on cross
    # junctions; the floor of the source room F3 left out.
    brick, conc = (200, 47), (460, 58)
    j = [(2, 2.7, brick, brick), (2, 2.7, brick, brick), (1, 4, None, conc), (1, 4, conc, conc)]
    show("200 mm concrete partition, F3 left out", 10.8, (460, 58), j)
    # Impact, the floor of the engine tests (400 kg/m2, RD 55, flanking walls 150 kg/m2, Rj 45, cross
    # junctions of 5, 5, 4 and 4 m, S 20 m2), Ln 68 dB and dL 10 dB at 500 Hz (direct path 58 dB), F1..F4 left out: the
    # paths Df keep their Kij, with m'mean the mass of fk alone.
    for old in (True, False):
        k = 0.0 if old else kij(1, lg(400 / 150))[1]
        lev = [68 - 10 + (55 - 45) / 2 - k - 10 * lg(20 / lf) for lf in (5, 5, 4, 4)]
        flank = 10 * lg(sum(10 ** (v / 10) for v in lev))
        print("impact, F1..F4 out, %s: Kij %.6f; Ln,0j %s; flanking together %.6f; L'n %.6f" % (
            "old" if old else "new", k, ", ".join("%.6f" % v for v in lev), flank,
            10 * lg(10 ** 5.8 + 10 ** (flank / 10))))
