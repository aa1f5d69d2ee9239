# The angle integral of the plate models, int tau(f, theta) sin 2theta dtheta over 0..72 degrees,
# two ways in NumPy: the 2 560-step trapezoid in theta (the converged reference) and the method
# the models use (t = cos theta, intervals growing by 6 from the half width of the coincidence
# peak, 4 Gauss-Legendre points each, none longer than 0.35). Prints the single wall of 100 mm
# concrete both ways, the worst band difference over random single walls and the time of one
# whole single-wall calculation with each NumPy integration (the benchmark bench_vorn_models
# times the same calculation in the program).
# Run: python3 tests/reference/angle_integral.py [walls, 4 by default; 20 for the full check]
# (needs NumPy: Debian python3-numpy; without it the script says so and exits 77, a skip for CTest,
# or 1 when SUITE_REFERENCE_REQUIRED is set, as ./test.sh does once its set-up has installed NumPy).
import math
import os
import sys
import time

sys.path.insert(0, os.path.dirname(__file__))
from plate import C0, PI, RHO0C0, TWO_PI, Radiator, band_means, leaf  # noqa: E402
from rating import EDGES, airborne, fmt  # noqa: E402

try:
    import numpy as np
except ImportError:
    if os.environ.get("SUITE_REFERENCE_REQUIRED"):
        print(f"NumPy is not installed for {sys.executable}: set-up has run, so this is a failure")
        sys.exit(1)
    print("NumPy is not installed: skipped")
    sys.exit(77)

T0 = math.cos(0.8 * PI / 2)
GX, GW = np.polynomial.legendre.leggauss(4)
BAND_W = 2 ** (1 / 3) - 1


def trapezoid(omega, m, b, eta, steps=2560):
    """tau_d at every omega (array; eta a number or an array beside it), the trapezoid of
    tau sin 2theta over `steps` steps to 72 degrees."""
    dt = 0.8 * PI / (2 * steps)
    th = np.arange(steps + 1) * dt
    z0 = RHO0C0 / np.cos(th)
    k4 = (np.sin(th) / C0) ** 4
    weight = (2 * z0) ** 2 * np.sin(2 * th) * dt
    weight[0] *= 0.5
    weight[-1] *= 0.5
    eta = np.broadcast_to(eta, omega.shape)
    out = np.empty(len(omega))
    for i in range(0, len(omega), 256):
        w = omega[i:i + 256, None]
        bend = b * w ** 3 * k4
        r = 2 * z0 + eta[i:i + 256, None] * bend
        x = w * m - bend
        out[i:i + 256] = (weight / (r * r + x * x)).sum(axis=1)
    return out


def edges(tc, half):
    pts = []
    if tc is not None:
        s = max(half, 1e-9)
        if T0 < tc < 1:
            pts.append(tc)
        for _ in range(20):
            if not (tc - s > T0 or tc + s < 1):
                break
            pts += [p for p in (tc - s, tc + s) if T0 < p < 1]
            s *= 6
    out = [T0]
    for q in sorted(pts) + [1.0]:
        a = out[-1]
        n = int((q - a) / 0.35) + 1
        out += [a + (q - a) * k / n for k in range(1, n + 1)]
    return np.array(out)


def graded(omega, m, b, eta):
    """tau_d at every omega, by the method of the models."""
    out = np.empty(len(omega))
    etas = np.broadcast_to(eta, omega.shape)
    for i, w in enumerate(omega):
        eta = etas[i]
        d = b * w ** 3 / C0 ** 4
        tc = half = None
        if d > 0 and math.sqrt(w * m / d) < 1:
            uc = math.sqrt(w * m / d)
            tc = math.sqrt(1 - uc)
            tt = max(tc, T0)
            half = abs((2 * RHO0C0 / tt + eta * w * m) / (4 * d * uc * tt))
        e = edges(tc, half)
        h = (e[1:] - e[:-1]) / 2
        t = ((e[:-1] + h)[:, None] + h[:, None] * GX).ravel()
        wt = (h[:, None] * GW).ravel()
        u2 = (1 - t * t) ** 2
        r = 2 * RHO0C0 + eta * d * u2 * t
        x = (w * m - d * u2) * t
        out[i] = 8 * RHO0C0 ** 2 * np.sum(wt * t / (r * r + x * x))
    return out


def single_wall(rows, lx, ly, integral):
    """Bands of the single wall: the 10 Hz grid, each point the band mean over 21 frequencies."""
    p = leaf(rows)
    rad = Radiator(p["fc"], lx, ly, p["m"])
    grid = np.arange(40, 5000, 10)
    etas = []
    for f in grid:
        rad.efficiency(f)
        etas.append(rad.total_loss(f, p["m"], p["eta"]))
    omega = TWO_PI * (grid[:, None] * 2 ** (-1 / 6) * (1 + np.arange(21) * BAND_W / 20))
    eta = np.repeat(np.array(etas), 21)
    r = -10 * np.log10(integral(omega.ravel(), p["m"], p["B"], eta)).reshape(omega.shape)
    points = ((r[:, :-1] + r[:, 1:]).sum(axis=1) / 40).tolist()
    return band_means(points, 40, EDGES)


def random_walls(count):
    """Single leaves across the materials and thicknesses the element models take."""
    rng = np.random.default_rng(48)
    walls = []
    for _ in range(count):
        rho = rng.uniform(500, 2800)
        e = 10 ** rng.uniform(0.3, 1.6)  # GPa
        h = 10 ** rng.uniform(1, 2.5)  # mm
        eta = 10 ** rng.uniform(-2.5, -1.3)
        walls.append([(h, 1, rho, e, eta, 0.2)])
    return walls


if __name__ == "__main__":
    concrete = [(100, 1, 2300, 30, 0.01, 0.2)]
    ref = single_wall(concrete, 4, 2.7, trapezoid)
    start = time.perf_counter()
    new = single_wall(concrete, 4, 2.7, graded)
    t_graded = time.perf_counter() - start
    print("100 mm concrete 4 x 2.7 m, 2560-step trapezoid: R = {%s}, Rw %d" % (fmt(ref), airborne(ref)[0]))
    print("100 mm concrete 4 x 2.7 m, graded Gauss:        R = {%s}, Rw %d" % (fmt(new), airborne(new)[0]))
    print("  1600..5000 Hz: %s" % ", ".join("%.1f" % v for v in new[15:]))
    worst = max(abs(a - b) for a, b in zip(ref, new))
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 4
    for rows in random_walls(count):
        a = single_wall(rows, 4, 2.7, trapezoid)
        b = single_wall(rows, 4, 2.7, graded)
        worst = max(worst, max(abs(x - y) for x, y in zip(a, b)))
    print("worst band difference over %d random walls: %.4f dB" % (count, worst))
    start = time.perf_counter()
    single_wall(concrete, 4, 2.7, trapezoid)
    t_trap = time.perf_counter() - start
    print("NumPy, one single-wall calculation: graded Gauss %.0f ms, 2560-step trapezoid %.0f ms"
          % (t_graded * 1e3, t_trap * 1e3))
    sys.exit(0 if worst < 0.1 else 1)
