# Wob's ratings of measured impact levels after ISO 717-2 and its background correction after
# ISO 16283-1, -2, -3. The two floors of ISO 717-2 Annex C (Table C.1, without and with the
# covering, 100..3150 Hz, as in rating.py): Ln,w and CI summed over 100..2500 Hz as the standard
# does (and, for comparison, over 100..3150 Hz as Wob did). The extended term CI,50-2500 of the bare
# floor with test values at 50, 63 and 80 Hz (the standard gives none). Background: a level within
# 6 dB of the background is lowered by 1.3 dB (the correction at exactly 6 dB) and is a limit of
# measurement; between 6 and 10 dB the background energy is subtracted.
# Airborne: R' = L1 - L2 + 10 lg(S T / (0.16 V)) with the constant of ISO 16283-1; the spectrum of
# ISO 717-1 Annex C (Table C.1) entered as L1 - L2 with S T / (0.16 V) = 1 (S = 8 m², T = 1 s, V = 50 m³)
# rates 30 (-2; -3), and with 0.161 in place of 0.16 (every band 0.027 dB low) 29 (-1; -2).
# Means: each band over the positions that measured it; a position without 50..80 Hz among six, one
# among four, one of two, and what a mean that counted the empty bands as 0 dB would be off by.
# Run: python3 tests/reference/wob_measured.py
import math
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from rating import airborne, half_even, lnw  # noqa: E402

lg = math.log10
BARE = [62.1, 63.2, 63.5, 66.2, 68.5, 70.0, 71.7, 73.1, 73.8, 73.5, 73.8, 73.3, 73.1, 73.0, 72.4, 71.2]
COVERED = [59.1, 59.5, 61.6, 63.2, 65.3, 66.5, 67.7, 67.0, 67.1, 66.5, 66.1, 62.5, 57.9, 52.7, 47.0, 48.0]
LOW = [74.0, 75.0, 76.0]  # test values at 50, 63 and 80 Hz
ANNEX_C_AIR = [20.4, 16.3, 17.7, 22.6, 22.4, 22.7, 24.8, 26.6, 28.0, 30.5, 31.8, 32.5, 33.4, 33.0, 31.0, 25.5]


def energy_mean(levels):
    return 10 * lg(sum(10 ** (v / 10) for v in levels) / len(levels))


def ci(spectrum, w, first, last):
    return 10 * lg(sum(10 ** (spectrum[b] / 10) for b in range(first, last + 1))) - 15 - w


if __name__ == "__main__":
    for name, ln in (("bare", BARE), ("covered", COVERED)):
        spec = [0, 0, 0] + ln + [0, 0]
        w = lnw(spec)
        new, old = ci(spec, w, 3, 17), ci(spec, w, 3, 18)
        print("Annex C %s floor: Ln,w %d; CI 100-2500 %.4f -> %d; over 100-3150 %.4f -> %d"
              % (name, w, new, half_even(new), old, half_even(old)))
    spec = LOW + BARE + [0, 0]
    w = lnw(spec)
    ext = ci(spec, w, 0, 17)
    print("bare floor with 50-80 Hz at %s: Ln,w %d, CI %d, CI,50-2500 %.4f -> %d"
          % (LOW, w, half_even(ci(spec, w, 3, 17)), ext, half_even(ext)))
    for l2, lb in ((50, 44), (50, 42), (50, 40), (60, 54)):
        d = l2 - lb
        corr = l2 if d >= 10 else 10 * lg(10 ** (l2 / 10) - 10 ** (lb / 10)) if d > 6 else l2 - 1.3
        print("L2 %g, background %g: corrected %.4f%s" % (l2, lb, corr, " (limit)" if d <= 6 else ""))
    for const in (0.16, 0.161):
        term = 10 * lg(8.0 * 1.0 / (const * 50.0))
        spec = [0, 0, 0] + [v + term for v in ANNEX_C_AIR] + [0, 0]
        w, c, ctr = airborne(spec)
        print("ISO 717-1 Annex C through R' with %.3f V/T (term %.4f dB): R'w %d (%d; %d)"
              % (const, term, w, half_even(c), half_even(ctr)))
    # Six positions at 60 dB, one of them without 50 Hz; impact four at 60, one without; two positions.
    for n, without in ((6, 1), (4, 1), (2, 1)):
        measured = [60.0] * (n - without)
        counted_as_zero = 10 * lg((sum(10 ** (v / 10) for v in measured) + without * 1.0) / n)
        print("%d positions, %d without the band: mean %.4f; counting the gap as 0 dB %.4f (%.2f dB off)"
              % (n, without, energy_mean(measured), counted_as_zero, energy_mean(measured) - counted_as_zero))
    # Mixed levels: positions at 58, 61, 64 and 66 dB at 63 Hz, a fifth without 63 Hz.
    print("58, 61, 64, 66 dB: mean %.4f" % energy_mean([58.0, 61.0, 64.0, 66.0]))
    print("reverberation 0.8, 1.1, 1.4 s (a fourth without): mean %.4f" % ((0.8 + 1.1 + 1.4) / 3))
