# The measurements behind Wob's views test (tests/wob/viste_test.cpp): for each measurement type,
# with and without the background correction, the band values R' (ISO 16283-1), D2m,nT
# (ISO 16283-3) or L'n (ISO 16283-2), rounded to the 0.1 dB the views show, and the ratings of
# ISO 717-1 and -2 with their adaptation terms, whole decibels. The test's table holds the numbers
# printed here; the script stops when one differs from its own EXPECTED, or when a value lies so
# near a rounding half that single and double precision could round it apart.
# Run: python3 tests/reference/wob_views.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from rating import airborne, half_even, lnw  # noqa: E402

lg = math.log10
E = None  # a band not measured
# 50, 63, 80 | 100 .. 3150 | 4000, 5000 Hz
L1 = [E, E, E, 92.0, 94.5, 95.0, 96.5, 97.0, 97.5, 98.0, 98.0, 97.5, 97.0, 96.5, 96.0, 95.0, 94.0, 93.0, 91.5, E, E]
L2 = [E, E, E, 70.1, 73.0, 71.4, 69.8, 67.2, 64.9, 62.3, 60.0, 57.6, 54.1, 51.0, 48.7, 46.2, 44.5, 43.8, 44.9, E, E]
T = [E, E, E, 1.62, 1.55, 1.48, 1.40, 1.35, 1.30, 1.25, 1.22, 1.20, 1.15, 1.10, 1.05, 1.00, 0.95, 0.90, 0.85, E, E]
TF = [E, E, E, 0.82, 0.75, 0.70, 0.66, 0.62, 0.60, 0.58, 0.55, 0.55, 0.52, 0.50, 0.48, 0.47, 0.45, 0.44, 0.42, E, E]
LI = [E, E, E, 66.3, 67.1, 68.0, 69.4, 70.2, 70.9, 71.5, 72.0, 71.8, 71.1, 70.0, 68.6, 66.9, 64.8, 62.0, 59.3, E, E]


def con(base, low, high):
    return low + base[3:19] + high


# The outer bands measured as well.
L1X = con(L1, [85.0, 88.0, 90.0], [90.0, 88.5])
L2X = con(L2, [66.0, 69.5, 71.0], [46.0, 47.5])
TX = con(T, [1.90, 1.80, 1.70], [0.80, 0.75])
LIX = con(LI, [70.5, 69.2, 67.8], [56.1, 52.4])


def fondo(levels, near):
    """30 dB (40 dB under impact levels) in every measured band, `near` {band: background} apart."""
    return [None if v is None else near.get(b, 30.0 if v < 80 and levels is not LIX else 40.0)
            for b, v in enumerate(levels)]


# Airborne: 125 Hz 5.0 dB over the background (less 1.3 dB, "*"), 2000 Hz 8.5 dB and 3150 Hz
# 7.0 dB over it (subtracted, "**"), 2500 Hz 4.0 dB (less 1.3 dB, "*"). Impact: 160 Hz 7.0 dB and
# 2500 Hz 8.5 dB ("**"), 200 Hz 5.5 dB and 3150 Hz 5.2 dB ("*").
FONDO_AEREO = {4: 68.0, 16: 36.0, 17: 39.8, 18: 37.9}
FONDO_IMPATTO = {5: 61.0, 6: 63.9, 17: 53.5, 18: 54.1}
S, V = 11.5, 48.3

CASES = [
    # name, kind, L1, L2, T, background or None
    ("airborne", "Rw", L1, L2, T, None),
    ("airborne, background, outer bands", "Rw", L1X, L2X, TX, fondo(L2X, FONDO_AEREO)),
    ("facade", "D2mntw", L1, L2, TF, None),
    ("facade, background", "D2mntw", L1, L2, TF, fondo(L2, FONDO_AEREO)),
    ("impact", "Lnw", None, LI, T, None),
    ("impact, background, outer bands", "Lnw", None, LIX, TX, fondo(LIX, FONDO_IMPATTO)),
]

# rating, its two terms (C; Ctr or Ci; Ci,50-2500, None when not computed) and the marked bands.
EXPECTED = {
    "airborne": (44, -2, -6, {}),
    "airborne, background, outer bands": (44, -2, -6, {4: "*", 16: "**", 17: "*", 18: "**"}),
    "facade": (42, -2, -6, {}),
    "facade, background": (42, -2, -6, {4: "*", 16: "**", 17: "*", 18: "**"}),
    "impact": (70, -6, None, {}),
    "impact, background, outer bands": (70, -6, -5, {5: "**", 6: "*", 17: "**", 18: "*"}),
}


def corrected(l2, lb):
    d = l2 - lb
    if d >= 10:
        return l2, ""
    if d > 6:
        return 10 * lg(10 ** (l2 / 10) - 10 ** (lb / 10)), "**"
    return l2 - 1.3, "*"


def far_from_half(v, step, what):
    frac = (v / step) % 1.0
    if abs(frac - 0.5) < 1e-3:
        sys.exit("%s: %.6f lies at a rounding half" % (what, v))


def compute(kind, l1, l2, t, bg):
    values, marks = [None] * 21, {}
    for b in range(21):
        if t[b] is None or l2[b] is None or (kind != "Lnw" and l1[b] is None):
            continue
        lev = l2[b]
        if bg is not None:
            lev, mark = corrected(lev, bg[b])
            if mark:
                marks[b] = mark
        if kind == "Rw":
            values[b] = l1[b] - lev + 10 * lg(S * t[b] / (0.16 * V))
        elif kind == "D2mntw":
            values[b] = l1[b] - lev + 10 * lg(t[b] / 0.5)
        else:
            values[b] = lev + 10 * lg(0.16 * V / (10 * t[b]))
    spec = [0.0 if v is None else v for v in values]
    if kind == "Lnw":
        w = lnw(spec)
        first = 10 * lg(sum(10 ** (spec[b] / 10) for b in range(3, 18))) - 15 - w
        second = None
        if all(values[b] is not None for b in range(3)):
            second = 10 * lg(sum(10 ** (spec[b] / 10) for b in range(0, 18))) - 15 - w
        ref = [62, 62, 62, 62, 62, 62, 61, 60, 59, 58, 57, 54, 51, 48, 45, 42]
        curve = [r - 60 + w for r in ref]
    else:
        w, first, second = airborne(spec)
        ref = [33, 36, 39, 42, 45, 48, 51, 52, 53, 54, 55, 56, 56, 56, 56, 56]
        curve = [r - 52 + w for r in ref]
    return values, w, first, second, marks, curve


if __name__ == "__main__":
    bad = 0
    for name, kind, l1, l2, t, bg in CASES:
        values, w, first, second, marks, curve = compute(kind, l1, l2, t, bg)
        for b, v in enumerate(values):
            if v is not None:
                far_from_half(v, 0.1, "%s band %d" % (name, b))
        for v in (first, second):
            if v is not None:
                far_from_half(v, 1.0, name + " term")
        terms = (half_even(first), None if second is None else half_even(second))
        print("%s: %s %d (%.3f -> %d; %s); curve %s; marks %s" % (
            name, kind, w, first, terms[0],
            "n/c" if second is None else "%.3f -> %d" % (second, terms[1]), curve, marks))
        print("  values", ", ".join("-" if v is None else "%.1f" % v for v in values))
        if (w, terms[0], terms[1], marks) != EXPECTED[name]:
            print("  differs from EXPECTED", EXPECTED[name])
            bad += 1
    sys.exit(1 if bad else 0)
