# Composite walls, single-number mode: energy sums of the opaque part and the components weighted
# by area (a small element "-" by 10 m2), the air-tightness correction in the Rw sum only.
# Run: python3 tests/reference/composite_wall.py
import math


def composite(S, opaque, components):
    """opaque: (Rw, C, Ctr); components: (area or None for "-", Rw, C, Ctr, correction K)."""
    so = S - sum(a for a, *_ in components if a)
    rw0, c0, t0 = opaque
    tw = so / S * 10 ** (-rw0 / 10)
    tc = so / S * 10 ** (-(rw0 + c0) / 10)
    tt = so / S * 10 ** (-(rw0 + t0) / 10)
    for a, rw, c, ctr, k in components:
        w = a / S if a else 10 / S
        tw += w * 10 ** (-(rw - (k if a else 0)) / 10)
        tc += w * 10 ** (-(rw + c) / 10)
        tt += w * 10 ** (-(rw + ctr) / 10)
    return -10 * math.log10(tw), -10 * math.log10(tc), -10 * math.log10(tt)


def composite_bands(S, opaque, components):
    """Band mode: opaque spectrum, components (area or None for "-", spectrum); one band at a time."""
    so = S - sum(a for a, _ in components if a)
    out = []
    for b in range(len(opaque)):
        tau = so / S * 10 ** (-opaque[b] / 10)
        for a, r in components:
            tau += (a / S if a else 10 / S) * 10 ** (-r[b] / 10)
        out.append(-10 * math.log10(tau))
    return out


if __name__ == "__main__":
    for k in (8, 0):
        w, c, t = composite(10.8, (50, -1, -5), [(1.8, 35, -1, -4, 0), (1.8, 32, -1, -3, k), (None, 40, 0, -2, 0)])
        rw = round(w)
        print("4 x 2.7 m facade, window B class %s: Rw %.3f -> %d, C %.3f -> %d, Ctr %.3f -> %d"
              % ("1 (8 dB)" if k else "0", w, rw, c - rw, round(c - rw), t - rw, round(t - rw)))
    w, _, _ = composite(20, (60, 0, 0), [(None, 50, 0, 0, 0)])
    print("20 m2 wall Rw 60 with a small element of 50 dB: Rw %.2f -> %d" % (w, round(w)))
    # EN 12354-3:2000 Annex F (transcribed in github.com/jmrplens/phonometry tests/reference_data/building.py):
    # 11.3 m2 facade, wall, windows of 4.5 and 0.5 m2 and an air inlet of Dn,e, at 125, 250 and 500 Hz;
    # printed R' 24.4, 21.5 and 24.9 dB. The wall takes what the components leave (6.3 m2, printed 6.0).
    r = composite_bands(11.3, [41, 46, 52], [(4.5, [23, 22, 30]), (0.5, [24, 27, 30]), (None, [28, 23, 25])])
    print("EN 12354-3 Annex F facade: R' at 125, 250, 500 Hz = %.2f, %.2f, %.2f" % tuple(r))
