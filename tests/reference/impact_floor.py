# Impact sound of floors: the bare floor's Ln and airborne R per band from the plate (radiation
# efficiency, total loss factor with rho0 c0 in every region, Ts, Ln), the screed improvement
# 30 lg(f/f0), the floor relations of the sub-types and the ISO 717-2 rating.
# Run: python3 tests/reference/impact_floor.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from plate import C0, Radiator  # noqa: E402
from rating import BANDS, ci, f32, fmt, lnw  # noqa: E402

lg = math.log10


def impact_floor(base, screed, resilient, lx, ly, subtype):
    """base: (mm, count, rho, E GPa, eta); screed: (mm, count, rho, E GPa); resilient: (count, s')."""
    H = m = D = he = 0.0
    for s, n, rho, e, eta in base:
        h = n * s / 1000
        H, m, D, he = H + h, m + rho * h, D + h * h * e * 1e9, he + h * eta
    eta = he / H
    Hs = Ms = Ds = 0.0
    for s, n, rho, e in screed:
        h = n * s / 1000
        Hs, Ms, Ds = Hs + h, Ms + rho * h, Ds + h * h * e * 1e9
    ssum = sum(n / sd for n, sd in resilient if sd > 0)
    sd = 1 / ssum if ssum > 0 else 0.0
    if sd > 0:
        fc = (C0 ** 2 / 6.2832) * math.sqrt(12 * (m / H) / D)
        medge = m
    else:
        fc = (C0 ** 2 / 6.2832) * math.sqrt(12 * ((m + Ms) / (H + Hs)) / (D + Ds))
        medge = m + Ms
    rad = Radiator(fc, lx, ly, medge)
    kj = 5.7 + 5.7 * lg(960 / medge) ** 2
    alpha = 0.43 * 10 ** (-kj / 10)
    f0 = 0.0 if sd == 0 or Ms <= 0 else 160 * math.sqrt(sd / Ms)
    dl = [30 * lg(f / f0) if f0 > 0 else 0.0 for f in BANDS]
    dlw = 18 + 15 * lg(Ms / sd) if f0 > 0 else 0.0
    mt = m + Ms if f0 == 0 else m
    r0 = lambda x: 20 * lg(3.1416 * x * mt / 452.661) - 5.5
    ln, R = [], []
    for f in BANDS:
        sigma = rad.efficiency(f)
        etot = (eta + 452.661 * sigma / (3.1416 * f * mt)
                + alpha * rad.U * C0 / (3.1416 ** 2 * rad.S * math.sqrt(fc * f)))
        ts = 2.2 / (etot * f)
        ln.append(155 - 30 * lg(mt) + 10 * lg(sigma * ts * f / 1000))
        if rad.region == "A":
            R.append(r0(f))
        elif rad.region == "B":
            r1 = r0(fc / 2)
            r2 = 20 * lg(3.1416 * fc * mt / 452.661) + 10 * lg(2 * etot / 3.1416)
            R.append(r1 + (r2 - r1) / lg(2) * (lg(f) - lg(fc / 2)))
        else:
            R.append(min(20 * lg(3.1416 * f * mt / 452.661) + 10 * lg(2 * eta * f / (3.1416 * fc)), r0(f)))
    if subtype == "tavrik":
        ln = [30 + 15 * lg(f) for f in BANDS]
    bare = list(ln)
    w1 = lnw(ln)
    rel = {"floating": f32(w1), "rc": 183 - 42 * lg(mt), "light": 156 - 32 * lg(mt),
           "clay": 164 - 35 * lg(mt), "tavrik": 86.0}[subtype]
    d = f32(w1 - rel)
    if subtype == "tavrik":
        final = [v - dlw for v in ln]
    else:
        final = [v - (d + dl[i]) for i, v in enumerate(ln)]
    w2 = lnw(final)
    return dict(fc=fc, mt=mt, f0=f0, dlw=dlw, lnw_bare=w1, lnw=w2, ci=ci(final, w2)), bare, R, final


def show(name, *args):
    p, bare, R, final = impact_floor(*args)
    print("%s: fc %.4f Hz, m'tot %.1f, f0 %.4f Hz, dLw %.4f" % (name, p["fc"], p["mt"], p["f0"], p["dlw"]))
    print("  bare Ln = {%s}" % fmt(bare))
    print("  R = {%s}" % fmt(R))
    print("  Ln = {%s}" % fmt(final))
    print("  Ln,w bare %d, Ln,w %d, Ci %.2f" % (p["lnw_bare"], p["lnw"], p["ci"]))


if __name__ == "__main__":
    concrete = [(200, 1, 2300, 30, 0.005)]
    screed = [(50, 1, 2000, 20.3)]
    eps = [(1, 30)]
    show("200 mm concrete, 50 mm screed on EPS s' 30, 4 x 5 m", concrete, screed, eps, 4, 5, "floating")
    for sub in ("rc", "light", "clay", "tavrik"):
        show("  the same with relation '%s'" % sub, concrete, screed, eps, 4, 5, sub)
    show("the same without resilient layer (bonded screed)", concrete, screed, [], 4, 5, "floating")
    # EN 12354-2:2000 Annex E.3: a heavy floor of 322 kg/m2 has Ln,w,eq = 164 - 35 lg m' = 76.2 -> 76 dB.
    show("140 mm concrete (322 kg/m2), bare, heavy-floor relation", [(140, 1, 2300, 30, 0.005)], [], [], 4, 5,
         "clay")
    show("200 mm concrete with loss factor 0.1, bare", [(200, 1, 2300, 30, 0.1)], [], [], 4, 5, "floating")
