# ISO 717-1 and ISO 717-2 ratings of a 21-band spectrum (50..5000 Hz), shared by the
# reference scripts. Run: python3 tests/reference/rating.py (prints the rating of the
# reference curves themselves as a check).
import math

BANDS = [50, 63, 80, 100, 125, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250,
         1600, 2000, 2500, 3150, 4000, 5000]
EDGES = [56.2, 70.8, 89.1, 112, 141, 178, 224, 282, 355, 447, 562, 708, 891, 1122,
         1413, 1778, 2239, 2818, 3548, 4467, 4999]
# ISO 717-1 reference values 100..3150 Hz, and the adaptation spectra No. 1 and No. 2.
REF_AIR = [33, 36, 39, 42, 45, 48, 51, 52, 53, 54, 55, 56, 56, 56, 56, 56]
SPEC_C = [-29, -26, -23, -21, -19, -17, -15, -13, -12, -11, -10, -9, -9, -9, -9, -9]
SPEC_CTR = [-20, -20, -18, -16, -15, -14, -13, -12, -11, -9, -8, -9, -10, -11, -13, -15]
# ISO 717-2 reference values 100..3150 Hz.
REF_IMP = [62, 62, 62, 62, 62, 62, 61, 60, 59, 58, 57, 54, 51, 48, 45, 42]


def lg(x):
    return math.log10(x)


def half_even(x):
    return round(x)  # Python rounds halves to even


def rw(spectrum):
    """Rw of a 21-band R spectrum: the largest whole shift with unfavourable deviations <= 32 dB."""
    r = spectrum[3:19]
    rel = [v - 56 for v in REF_AIR]
    s = half_even((sum(r) + 140) / 16)
    while True:
        u = sum(max(0.0, rel[k] + s - r[k]) for k in range(16))
        if u <= 32.0:
            return rel[7] + s
        s -= 1


def c_ctr(spectrum, rw_value):
    r = spectrum[3:19]
    c = -10 * lg(sum(10 ** ((SPEC_C[k] - r[k]) / 10) for k in range(16))) - rw_value
    ctr = -10 * lg(sum(10 ** ((SPEC_CTR[k] - r[k]) / 10) for k in range(16))) - rw_value
    return c, ctr


def lnw(spectrum):
    """Ln,w of a 21-band Ln spectrum: the smallest whole shift with unfavourable deviations <= 32 dB."""
    l = spectrum[3:19]
    rel = [v - 62 for v in REF_IMP]
    s = half_even((sum(l) - 117) / 16)
    while True:
        u = sum(max(0.0, l[k] - rel[k] - s) for k in range(16))
        if u <= 32.0:
            return rel[7] + s
        s += 1


def ci(spectrum, lnw_value):
    return 10 * lg(sum(10 ** (spectrum[b] / 10) for b in range(3, 18))) - 15 - lnw_value


def airborne(spectrum):
    """(Rw, C unrounded, Ctr unrounded)."""
    w = rw(spectrum)
    c, ctr = c_ctr(spectrum, w)
    return w, c, ctr


def fmt(spectrum, decimals=4):
    return ", ".join("%.*f" % (decimals, v) for v in spectrum)


if __name__ == "__main__":
    air = [0, 0, 0] + REF_AIR + [0, 0]
    imp = [0, 0, 0] + REF_IMP + [0, 0]
    print("ISO 717-1 reference curve: Rw %d, C %.2f, Ctr %.2f" % airborne(air))
    w = lnw(imp)
    print("ISO 717-2 reference curve: Ln,w %d, Ci %.2f" % (w, ci(imp, w)))
    # A sum of deviations of exactly 32.0 dB in decimals, slightly above it in binary.
    import struct
    from fractions import Fraction
    dev = ["3.2", "0.8", "1.2", "4.1", "3.1", "0.4", "0.2", "3.7", "2.2", "1.3", "3.1", "4.9", "0.2",
           "0.5", "2.7", "0.4"]
    spec = [REF_AIR[k] - float(dev[k]) for k in range(16)]
    single = 0.0
    for k in range(16):
        single = struct.unpack("f", struct.pack("f", single + (REF_AIR[k] - spec[k])))[0]
    print("deviations of 32.0 dB: decimals %s, doubles %r, singles %.7f, start shift %g"
          % (sum(Fraction(d) for d in dev), sum(REF_AIR[k] - spec[k] for k in range(16)), single,
             (sum(spec) + 140) / 16))
    for extra in ("37.9996", "38.0004"):
        d = (Fraction(-4) + 96) - (Fraction(52) + Fraction(extra))  # at 500 Hz, shift 96 (Rw 92)
        print("reference + %s dB: every deviation at Rw 92 %s dB, sum %s dB exactly"
              % (extra, float(d), float(16 * d)))
