# Floor with floating screed (airborne): base floor and screed summed as one plate with the
# resilient layers' mass and thickness, the single-wall grid and band means, then the floating-floor
# relation (Rw,emp, f0, dRw in single precision) that moves the spectrum.
# Run: python3 tests/reference/floating_floor.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from plate import C0, TWO_PI, Radiator, band_means, r_band  # noqa: E402
from rating import EDGES, airborne, c_ctr, f32, fmt  # noqa: E402


def floating_floor(base, screed, resilient, lx, ly):
    """base, screed: rows (mm, count, rho, E GPa, eta, nu); resilient: rows (mm, rho, s' MN/m3, count)."""
    m1 = m2 = hp = K = he = 0.0
    for rows, which in ((base, 1), (screed, 2)):
        for t, n, rho, e, eta, nu in rows:
            h = n * t / 1000
            K += h * h * e * 1e9 / (1 - nu * nu)
            hp += h
            he += h * eta
            if which == 1:
                m1 += rho * h
            else:
                m2 += rho * h
    m0 = m1 + m2
    H, mr, dense = hp, 0.0, len(resilient) > 0
    for s, rho, _sd, c in resilient:
        if rho > 0:
            mr += s * rho * c / 1000
            H += c * s / 1000
        else:
            dense = False
    m = m0 + mr if dense else m0
    eta_int = he / H
    fc = (C0 ** 2 / TWO_PI) * math.sqrt(12 * (m / H) / K)
    B = H * K / 12
    rad = Radiator(fc, lx, ly, m0)
    points = []
    for f in range(40, 5000, 10):
        rad.efficiency(f)
        eta = rad.total_loss(f, m0, eta_int)
        points.append(r_band(f, [(m, B, eta)]))
    return dict(m1=m1, m2=m2, m=m, fc=fc, eta=eta_int, H=H), band_means(points, 40, EDGES)


def relation(m1, m2, resilient):
    kser = f32(sum(c / sd for _s, _rho, sd, c in resilient if sd > 0))
    if kser > 0:
        kser = f32(1 / kser)
    rw_emp = f32(23 * math.log10(m1 + m2) - 8)
    f0 = f32(160 * math.sqrt((1 / m2 + 1 / m1) * kser))
    drw = 0.0
    if f0 != 0:
        drw = f32(72 - (20 * math.log10(f0) + rw_emp / 2))
    return kser, rw_emp, f0, drw, rw_emp + drw


if __name__ == "__main__":
    base = [(100, 1, 2300, 30, 0.01, 0.2)]
    screed = [(35, 1, 2000, 25, 0.015, 0.2)]
    resilient = [(5, 100, 10, 1)]
    p, r = floating_floor(base, screed, resilient, 4, 2.7)
    w, c, ctr = airborne(r)
    print("100 mm concrete + 5 mm resilient (100 kg/m3, s' 10) + 35 mm screed, 4 x 2.7 m:")
    print("  m' %.2f, H %.3f m, fc %.4f Hz, eta_int %.6f" % (p["m"], p["H"], p["fc"], p["eta"]))
    print("  plate R = {%s}" % fmt(r))
    print("  plate Rw %d, C %.3f, Ctr %.3f" % (w, c, ctr))
    kser, rw_emp, f0, drw, rel = relation(p["m1"], p["m2"], resilient)
    print("  relation: kser %g, Rw,emp %.5f, f0 %.5f Hz, dRw %.4f, Rw,emp + dRw %.4f" % (kser, rw_emp, f0, drw, rel))
    d = w - rel
    moved = [v - d for v in r]
    w2 = w - round(d)
    # C and Ctr on the moved spectrum with the moved Rw.
    c2, ctr2 = c_ctr(moved, w2)
    print("  moved by d = %.4f: Rw %d, C %.2f, Ctr %.2f" % (d, w2, c2, ctr2))
    for rows in ([(5, 100, 10, 1), (5, 100, 10, 1)], [(5, 100, 10, 2)]):
        print("  two resilient rows or count 2: f0 %.2f Hz" % relation(230, 70, rows)[2])
