# Reference sums for the Qex attenuation tests, worked from the formulas of the
# calculations with the tabulated A-weighting. Run: python3 tests/reference/qex_attenuazione.py
import math
A = [-30.2, -26.2, -22.5, -19.1, -16.1, -13.4, -10.9, -8.6, -6.6, -4.8, -3.2,
     -1.9, -0.8, 0.0, 0.6, 1.0, 1.2, 1.3, 1.2, 1.0, 0.5]
road = [-20, -20, -18, -16, -15, -14, -13, -12, -11, -9, -8, -9, -10, -11, -13, -15, -16, -18]
lg = math.log10
# Window 1: every band L2 = 90 - 50 + 10 lg(S / A), A = 0.16 V / T (ISO 16283-1) = 0.16 * 40 / 0.5
# = 12.8 m²; band 3 left out.
L2 = 40 + 10 * lg(10 / (0.16 * 40 / 0.5))
print("rooms, one band: L2 %.4f, with a 30 dB background %.4f" % (L2, 10 * lg(10 ** (L2 / 10) + 10 ** 3)))
print("rooms, bands but 3: %.4f" % (10 * lg(sum(10 ** ((L2 + A[b]) / 10) for b in range(21) if b != 3))))
# Window 4: L1 = 70 dB(A) spread by road traffic, D2m,nT 30, T 0.5 s.
print("facade overall, road: %.4f" % (10 * lg(sum(10 ** ((40 + s) / 10) for s in road))))
