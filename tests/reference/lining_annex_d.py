# Weighted improvement of the shipped wall linings after EN 12354-1 Annex D, Table D.1:
# f0 = 160 sqrt(0.111/d (1/m'1 + 1/m'2)) for a cavity filled with a porous absorber, then
# dRw = 35 - Rw/2 up to 80 Hz, 32 - Rw/2 at 100 Hz, 30 - Rw/2 at 125 Hz, 28 - Rw/2 at 160 Hz,
# -1, -3, -5, -7, -9 at 200, 250, 315, 400, 500 Hz, -10 from 630 to 1600 Hz, -5 above;
# linear in lg f0 between rows, and at least 0 below 200 Hz.
# Base wall: 200 mm concrete, 2300 kg/m3 (460 kg/m2), Rw 56 dB. Boards: plasterboard 12.5 mm at
# 680 kg/m3 (8.5 kg/m2), gypsum fibreboard 12.5 mm at 1150 kg/m3 (14.375 kg/m2).
# Run: python3 tests/reference/lining_annex_d.py
import math

ROWS = [(80, 35, True), (100, 32, True), (125, 30, True), (160, 28, True), (200, -1, False),
        (250, -3, False), (315, -5, False), (400, -7, False), (500, -9, False), (630, -10, False),
        (1600, -10, False)]


def f0(d_m, m1, m2):
    return 160 * math.sqrt(0.111 / d_m * (1 / m1 + 1 / m2))


def value(row, rw):
    return row[1] - rw / 2 if row[2] else row[1]


def delta_rw(f, rw):
    if f <= ROWS[0][0]:
        v = value(ROWS[0], rw)
    elif f > ROWS[-1][0]:
        v = -5
    else:
        for a, b in zip(ROWS, ROWS[1:]):
            if f <= b[0]:
                t = math.log10(f / a[0]) / math.log10(b[0] / a[0])
                v = value(a, rw) + t * (value(b, rw) - value(a, rw))
                break
    return max(v, 0) if f < 200 else v


if __name__ == "__main__":
    base, rw = 0.2 * 2300, 56
    pb, gf = 0.0125 * 680, 0.0125 * 1150
    for name, m2, d in (("1 x plasterboard, 50 mm", pb, 50), ("2 x plasterboard, 50 mm", 2 * pb, 50),
                        ("1 x plasterboard, 75 mm", pb, 75), ("2 x plasterboard, 100 mm", 2 * pb, 100),
                        ("1 x gypsum fibreboard, 50 mm", gf, 50)):
        f = f0(d / 1000, base, m2)
        print("%s: m'2 %.3f kg/m2, f0 %.2f Hz, dRw %.2f dB" % (name, m2, f, delta_rw(f, rw)))
    # Table points and interpolation checks on a base of Rw 40.
    for f in (63, 80, 90, 100, 125, 160, 180, 200, 250, 400, 1000, 2000):
        print("Rw 40, f0 %g Hz: dRw %.3f" % (f, delta_rw(f, 40)))
    # A framed lining on 100 mm concrete (230 kg/m2, Rw 47): 2 x 12.5 mm plasterboard, 50 mm cavity.
    f = f0(0.05, 230, 2 * pb)
    print("100 mm concrete, 2 x plasterboard, 50 mm: f0 %.2f Hz, dRw %.2f dB" % (f, delta_rw(f, 47)))
