# Band levels of the noise sources shipped with Qex (data/databases/DatabaseSorgenti/
# CaratteristicheSorgenti.tsv): an overall level L in dB(A) spread over 50-5000 Hz by a
# sound level spectrum of ISO 717-1 Annex B (A-weighted, 50-5000 Hz), normalised so that
# the A-weighted bands add up to L exactly; the stored bands are unweighted:
#   Lp(b) = L + S(b) - 10 lg sum 10^(S/10) - A(b).
# Run: python3 tests/reference/sorgenti_qex.py
import math

# A-weighting at the nominal one-third-octave frequencies 50..5000 Hz (IEC 61672-1).
A = [-30.2, -26.2, -22.5, -19.1, -16.1, -13.4, -10.9, -8.6, -6.6, -4.8, -3.2,
     -1.9, -0.8, 0.0, 0.6, 1.0, 1.2, 1.3, 1.2, 1.0, 0.5]
# ISO 717-1 Annex B, 50-5000 Hz. No. 2 (urban road traffic) equals at 100-5000 Hz the
# normalised traffic noise spectrum of EN 1793-3.
SPETTRO_1 = [-41, -37, -34, -30, -27, -24, -22, -20, -18, -16, -14,
             -13, -12, -11, -10, -10, -10, -10, -10, -10, -10]
SPETTRO_2 = [-25, -23, -21, -20, -20, -18, -16, -15, -14, -13, -12,
             -11, -9, -8, -9, -10, -11, -13, -15, -16, -18]


def bande(L, S):
    norma = 10 * math.log10(sum(10 ** (s / 10) for s in S))
    return [round(L + s - norma - a, 1) for s, a in zip(S, A)]


def livelloA(bande_lp):
    return 10 * math.log10(sum(10 ** ((l + a) / 10) for l, a in zip(bande_lp, A)))


SORGENTI = [("traffico 65", 65, SPETTRO_2), ("traffico 70", 70, SPETTRO_2),
            ("attivita 67", 67, SPETTRO_1), ("attivita 73", 73, SPETTRO_1)]

if __name__ == "__main__":
    for nome, L, S in SORGENTI:
        b = bande(L, S)
        print("%s: %s  (LpA %.2f)" % (nome, "\t".join("%.1f" % x for x in b), livelloA(b)))
        assert abs(livelloA(b) - L) < 0.05
