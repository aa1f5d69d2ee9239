# ISO 717-1 and ISO 717-2 ratings of a 21-band spectrum (50..5000 Hz), shared by the
# reference scripts. Run: python3 tests/reference/rating.py (prints the rating of the
# reference curves themselves as a check).
import math
import struct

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


def f32(x):
    """x rounded to single precision, as the relations keep their results."""
    return struct.unpack("f", struct.pack("f", x))[0]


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


def rw_octaves(r125_2000):
    """ISO 717-1 rating of octave values 125..2000 Hz: unfavourable deviations <= 10 dB."""
    ref = [36, 45, 52, 55, 56]
    s = round(max(r125_2000)) + 60
    while sum(max(0.0, ref[k] - 52 + s - r125_2000[k]) for k in range(5)) > 10.0:
        s -= 1
    return s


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
    # Published worked examples: ISO 717-1 Annex C (Table C.1) and ISO 717-2 Annex C (Table C.1, floor
    # without and with its covering), as transcribed in github.com/jmrplens/phonometry
    # tests/reference_data/building.py.
    annex_c = [0, 0, 0] + [20.4, 16.3, 17.7, 22.6, 22.4, 22.7, 24.8, 26.6, 28.0, 30.5, 31.8, 32.5, 33.4, 33.0,
                           31.0, 25.5] + [0, 0]
    print("ISO 717-1 Annex C: Rw %d, C %.2f, Ctr %.2f (printed 30 (-2; -3))" % airborne(annex_c))
    for name, ln in (("bare", [62.1, 63.2, 63.5, 66.2, 68.5, 70.0, 71.7, 73.1, 73.8, 73.5, 73.8, 73.3, 73.1, 73.0,
                               72.4, 71.2]),
                     ("covered", [59.1, 59.5, 61.6, 63.2, 65.3, 66.5, 67.7, 67.0, 67.1, 66.5, 66.1, 62.5, 57.9, 52.7,
                                  47.0, 48.0])):
        spec = [0, 0, 0] + ln + [0, 0]
        w = lnw(spec)
        print("ISO 717-2 Annex C, %s floor: Ln,w %d, CI %.2f" % (name, w, ci(spec, w)))
    # Adaptation sums kept in single precision after every addition: spectrum No. 1 + 44.5412 dB with four
    # bands nudged by a few float steps puts -10 lg sum - Rw right at the half.
    nudged = [15.541199684143066, 18.541200637817383, 21.541200637817383, 23.541200637817383,
              25.541200637817383, 27.541200637817383, 29.541200637817383, 31.541200637817383, 32.54119873046875,
              33.54119873046875, 34.54119873046875, 35.54119873046875, 35.541175842285156, 35.541175842285156,
              35.541221618652344, 35.541221618652344]
    w = rw([0, 0, 0] + nudged + [0, 0])
    sums = {}
    for name, spectrum in (("C", SPEC_C), ("Ctr", SPEC_CTR)):
        single = 0.0
        for k in range(16):
            single = f32(single + 10 ** ((spectrum[k] - nudged[k]) / 10))
        double = sum(10 ** ((spectrum[k] - nudged[k]) / 10) for k in range(16))
        sums[name] = (-10 * lg(single) - w, -10 * lg(double) - w)
    print("nudged spectrum No. 1: Rw %d; C %.8f with single sums, %.8f with double; Ctr %.4f"
          % (w, sums["C"][0], sums["C"][1], sums["Ctr"][0]))
    air = [0, 0, 0] + REF_AIR + [0, 0]
    imp = [0, 0, 0] + REF_IMP + [0, 0]
    print("ISO 717-1 reference curve: Rw %d, C %.2f, Ctr %.2f" % airborne(air))
    w = lnw(imp)
    print("ISO 717-2 reference curve: Ln,w %d, Ci %.2f" % (w, ci(imp, w)))
    # A sum of deviations of exactly 32.0 dB in decimals, slightly above it in binary.
    from fractions import Fraction
    dev = ["3.2", "0.8", "1.2", "4.1", "3.1", "0.4", "0.2", "3.7", "2.2", "1.3", "3.1", "4.9", "0.2",
           "0.5", "2.7", "0.4"]
    spec = [REF_AIR[k] - float(dev[k]) for k in range(16)]
    single = 0.0
    for k in range(16):
        single = f32(single + (REF_AIR[k] - spec[k]))
    print("deviations of 32.0 dB: decimals %s, doubles %r, singles %.7f, start shift %g"
          % (sum(Fraction(d) for d in dev), sum(REF_AIR[k] - spec[k] for k in range(16)), single,
             (sum(spec) + 140) / 16))
    for extra in ("37.9996", "38.0004"):
        d = (Fraction(-4) + 96) - (Fraction(52) + Fraction(extra))  # at 500 Hz, shift 96 (Rw 92)
        print("reference + %s dB: every deviation at Rw 92 %s dB, sum %s dB exactly"
              % (extra, float(d), float(16 * d)))
