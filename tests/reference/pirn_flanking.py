# Sound insulation between two rooms, simplified model of EN 12354-1 as Pirn applies it: the direct
# path and twelve flanking paths Rij = (Ri + Rj)/2 + dRij + Kij + 10 lg(S / lf), Kij of the rigid cross
# (X1 straight through, X2 round the corner) and T junctions (T1, T2) with M = lg(m'D / m'flank),
# R'w = -10 lg of the summed transmission; the flat band spectra of the same rooms rated by ISO 717-1.
# The facade after EN 12354-3: the wall with its flanking paths Dfk = 10 lg(S/lf) + 5.7 + 5.7 M^2 +
# (RD + Rf)/2 (rigid facade junction, M = lg(m'f/m'D)), the window by its area, D2m,nT,w = dLfs + R'w +
# 10 lg(V / (6 T0 S)) with T0 = 0.5 s. Impact sound after EN 12354-2 in bands: direct Ln - dL - dRd and
# the flanking paths Ln - dL + (RD - Rj)/2 - dRj - Kij - 10 lg(S/lf), rated by ISO 717-2.
# Run: python3 tests/reference/pirn_flanking.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from rating import REF_IMP, airborne, ci, lnw  # noqa: E402

lg = math.log10


def kij(kind, M):
    """(Fd, Df, Ff) of a rigid cross (1) or T junction with the separating element in the stem (2)."""
    if kind == 1:
        x1, x2 = 8.7 + 17.1 * M + 5.7 * M * M, 8.7 + 5.7 * M * M
        return x2, x2, x1
    t1, t2 = 5.7 + 14.1 * M + 5.7 * M * M, 5.7 + 5.7 * M * M
    return t2, t2, t1


def two_rooms(S, rw_d, m_d, junctions):
    """junctions: (kind, length lf, Rw and m' of both flanking elements, equal on either side)."""
    tau = [10 ** (-rw_d / 10)]
    paths = []
    for kind, lf, rw_f, m_f in junctions:
        fd, df, ff = kij(kind, lg(m_d / m_f))
        geo = 10 * lg(S / lf)
        rdf = (rw_d + rw_f) / 2 + df + geo
        rfd = (rw_d + rw_f) / 2 + fd + geo
        rff = rw_f + ff + geo
        paths.append((rdf, rfd, rff))
        tau += [10 ** (-r / 10) for r in (rdf, rfd, rff)]
    return -10 * lg(sum(tau)), tau[0] / sum(tau), paths


if __name__ == "__main__":
    # Two rooms on a 4 x 2.7 m wall of 400 kg/m2 and Rw 55: side walls of 150 kg/m2 and Rw 45 on T
    # junctions of 2.7 m, floor and ceiling of 350 kg/m2 and Rw 53 on cross junctions of 4 m.
    junctions = [(2, 2.7, 45, 150), (2, 2.7, 45, 150), (1, 4, 53, 350), (1, 4, 53, 350)]
    r, share, paths = two_rooms(10.8, 55, 400, junctions)
    for k, (df, fd, ff) in enumerate(paths, 1):
        print("junction %d: Df %.6f, Fd %.6f, Ff %.6f" % (k, df, fd, ff))
    print("R'w %.6f -> %d; the direct path carries %.6f %%" % (r, round(r), 100 * share))
    # The same rooms with flat band spectra: R'(f) = R'w unrounded in every band.
    w, c, ctr = airborne([r] * 21)
    print("flat bands of %.4f dB: Rw %d, C %.2f, Ctr %.2f" % (r, w, c, ctr))
    # Facade of 4 x 2.7 m, wall of 300 kg/m2 and Rw 52 with a window of 2 m2 and Rw 33; flanking side
    # walls of 150 kg/m2 (Rw 45, 2.7 m) and floor and ceiling of 350 kg/m2 (Rw 53, 4 m); dLfs 3 dB,
    # room 4 m deep.
    S, depth = 10.8, 4
    tau_wall = 10 ** (-52 / 10)
    for lf, rf, mf in ((2.7, 45, 150), (2.7, 45, 150), (4, 53, 350), (4, 53, 350)):
        M = lg(mf / 300)
        tau_wall += 10 ** (-(10 * lg(S / lf) + 5.7 + 5.7 * M * M + (52 + rf) / 2) / 10)
    r_wall = -10 * lg(tau_wall)
    tau = (S - 2) / S * tau_wall + 2 / S * 10 ** (-33 / 10)
    r_facade = -10 * lg(tau)
    d2m = 3 + r_facade + 10 * lg(S * depth / (6 * 0.5 * S))
    print("facade: wall with flanking %.4f dB, R'w %.4f, D2m,nT,w %.2f -> %d, wall share %.4f %%"
          % (r_wall, r_facade, d2m, round(d2m), 100 * (S - 2) / S * tau_wall / tau))
    # Floor of 20 m2, 400 kg/m2 (RD 55 dB), Ln 8 dB above the ISO 717-2 reference curve (72, 71, 70 below
    # 100 Hz, 48 and 46 above 3150 Hz), dL 10 dB, four flanking walls of 150 kg/m2 (Rj 45 dB) on rigid
    # cross junctions of 5, 5, 4 and 4 m: Kij = 8.7 + 5.7 lg^2(400/150).
    ln = [72, 71, 70] + [v + 8 for v in REF_IMP] + [48, 46]
    k = 8.7 + 5.7 * lg(400 / 150) ** 2
    flank = [10 ** (((55 - 45) / 2 - k - 10 * lg(20 / lf)) / 10) for lf in (5, 5, 4, 4)]
    gap = 10 * lg(1 + sum(flank))
    total = [v - 10 + gap for v in ln]
    direct = [v - 10 for v in ln]
    w, wd = lnw(total), lnw(direct)
    print("floor: L'n = Ln - 10 + %.4f dB (reference %+.4f), flanking at 500 Hz %.4f; L'n,w %d, Ci %.2f; "
          "direct path alone %d, Ci %.2f" % (gap, gap - 2, ln[10] - 10 + 10 * lg(sum(flank)), w, ci(total, w), wd,
                                            ci(direct, wd)))
