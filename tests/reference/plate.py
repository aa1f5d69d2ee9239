# Plate condensation, radiation efficiency, loss factors and the angle- and band-integrated
# transmission of one to three plates with a porous cavity, shared by the plate-model scripts.
# Written from the formulas with the program's literal constants (c0 350.9, pi 3.1416).
# Run: python3 tests/reference/plate.py (prints the 100 mm concrete leaf's parameters).
import cmath
import math

C0 = 350.9
PI = 3.1416
TWO_PI = 6.2832
RHO0C0 = 452.661
RHO0 = 1.29


def lg(x):
    return math.log(x) / math.log(10)


def leaf(rows):
    """rows: (thickness mm, count, rho, E GPa, eta, nu). Returns dict of m, eta, K, B, fc, H."""
    H = m = he = K = 0.0
    for t, n, rho, e, eta, nu in rows:
        h = n * t * 0.001
        H += h
        m += h * rho
        he += h * eta
        K += h * h * e * 1e9 / (1 - nu * nu)
    fc = (C0 ** 2 / TWO_PI) * math.sqrt(12 * (m / H) / K)
    return dict(H=H, m=m, eta=he / H, K=K, B=H * K / 12, fc=fc)


def delta1(f, fc):
    lam = math.sqrt(f / fc)
    q = 1 - f / fc
    return ((q * math.log((1 + lam) / (1 - lam)) + 2 * lam) / (4 * PI * PI * q ** 1.5))


def delta2(f, fc):
    if f < fc / 2:
        lam = math.sqrt(f / fc)
        return 4 * (1 - 2 * f / fc) / (PI ** 4 * lam * math.sqrt(1 - f / fc))
    return 0.0


class Radiator:
    """Radiation efficiency and total loss factor of a finite plate (three regions)."""

    def __init__(self, fc, lx, ly, m_edge):
        self.fc = fc
        self.lc = C0 / fc
        self.U = 2 * (lx + ly)
        self.S = lx * ly
        self.smax = math.sqrt(ly / self.lc) + math.sqrt(lx / self.lc)
        lmin, lmax = min(lx, ly), max(lx, ly)
        self.sc = 0.45 * math.sqrt(self.U / self.lc) * (lmin / lmax) ** 0.25
        kj = 5.7 + 5.7 * lg(960 / m_edge) ** 2
        self.alpha = 2 * math.sqrt(fc / 1000) * 10 ** (-kj / 10)
        self.sigma = None
        self.region = None

    def efficiency(self, f):
        fc, lc = self.fc, self.lc
        if f <= fc / 2:
            s = (delta1(f, fc) * self.U / lc + 2 * delta2(f, fc)) * lc * lc / self.S
            s = min(s, 1.0)
            self.sigma, self.region = min(s, self.sc), "A"
        elif f < 10 ** (1 / 20) * fc:
            self.sigma, self.region = self.sc, "B"
        elif f > 10 ** (1 / 20) * fc:
            s1 = 1 / math.sqrt(1 - fc / f)
            if s1 >= self.smax:
                s1 = self.smax
            if s1 > self.sc:
                self.sigma = 1.0 if self.sc < 1 else self.sc
            else:
                self.sigma = s1
            self.region = "C"
        return self.sigma

    def total_loss(self, f, m_rad, eta_int):
        z = 2 * RHO0C0 if self.region == "A" else RHO0C0
        eta_rad = z * self.sigma / (PI * f * m_rad)
        eta_edge = self.alpha * self.U * C0 / (PI * PI * self.S * math.sqrt(self.fc * f))
        return eta_edge + eta_rad + eta_int


def cavity_impedance(f, theta, d_air, d_por, sigma_r):
    w = TWO_PI * f
    x = RHO0 * f / sigma_r
    z = complex(1 + 0.0571 * x ** -0.754, -0.087 * x ** -0.732)
    kd = (w * d_por / C0) * complex(1 + 0.0978 * x ** -0.7, -0.189 * x ** -0.595)
    t = cmath.tan(kd)
    phi = w * d_air / C0
    t0 = -math.cos(phi) / math.cos(theta)
    s = math.sin(phi)
    zin = 1j * z * (t0 + s * z * t) / (s * z - t0 * t)
    return RHO0C0 * zin


def tau_angle(f, theta, plates, cavity=None):
    """plates: list of (m, B, eta); cavity: (d_air, d_por, sigma_r) for two or three plates."""
    w = TWO_PI * f
    z0 = RHO0C0 / math.cos(theta)
    k4 = (w * math.sin(theta) / C0) ** 4
    zp = sum(complex(eta * b * k4 / w, w * m - b * k4 / w) for m, b, eta in plates)
    if len(plates) == 1:
        total = 2 * z0 + zp
    else:
        total = 3 * z0 + zp + cavity_impedance(f, theta, *cavity)
    return (2 * z0) ** 2 / abs(total) ** 2


T0 = math.cos(0.8 * PI / 2)
GAUSS4 = ((-0.8611363115940526, 0.3478548451374538), (-0.3399810435848563, 0.6521451548625461),
          (0.3399810435848563, 0.6521451548625461), (0.8611363115940526, 0.3478548451374538))


def tau_diffuse_one(f, m, b, eta):
    """One plate: int tau sin 2theta dtheta to 72 degrees, converged. In t = cos theta the integrand
    is 8 rho0c0^2 t / ((2 rho0c0 + eta D u^2 t)^2 + ((w m - D u^2) t)^2), u = 1 - t^2, with one sharp
    peak at the coincidence angle: intervals growing by 6 from its half width, 4 Gauss points each
    (angle_integral.py checks it against the 2 560-step trapezoid)."""
    w = TWO_PI * f
    d = b * w ** 3 / C0 ** 4
    pts = []
    if d > 0 and math.sqrt(w * m / d) < 1:
        uc = math.sqrt(w * m / d)
        tc = math.sqrt(1 - uc)
        tt = max(tc, T0)
        s = max(abs((2 * RHO0C0 / tt + eta * w * m) / (4 * d * uc * tt)), 1e-9)
        if T0 < tc < 1:
            pts.append(tc)
        for _ in range(20):
            if not (tc - s > T0 or tc + s < 1):
                break
            pts += [p for p in (tc - s, tc + s) if T0 < p < 1]
            s *= 6
    edges = [T0]
    for q in sorted(pts) + [1.0]:
        a = edges[-1]
        n = int((q - a) / 0.35) + 1
        edges += [a + (q - a) * k / n for k in range(1, n + 1)]
    total = 0.0
    for a, bb in zip(edges[:-1], edges[1:]):
        h = (bb - a) / 2
        for x, wt in GAUSS4:
            t = a + h + h * x
            u2 = (1 - t * t) ** 2
            r = 2 * RHO0C0 + eta * d * u2 * t
            xi = (w * m - d * u2) * t
            total += h * wt * t / (r * r + xi * xi)
    return 8 * RHO0C0 ** 2 * total


def tau_diffuse(f, plates, cavity=None, steps=2560):
    """int tau sin 2theta dtheta over 0..72 degrees: one plate as above, two or three plates by the
    trapezoid in `steps` steps (2 560: converged)."""
    if len(plates) == 1:
        return tau_diffuse_one(f, *plates[0])
    dt = 0.8 * PI / (2 * steps)
    vals = [tau_angle(f, j * dt, plates, cavity) * math.sin(2 * j * dt) for j in range(steps + 1)]
    return dt * (sum(vals) - vals[0] / 2 - vals[-1] / 2)


def tau_diffuse_20(f, plates, cavity=None):
    """The former 20-step trapezoid, to show what moved."""
    dt = 0.8 * PI / 40
    vals = [tau_angle(f, j * dt, plates, cavity) * math.sin(2 * j * dt) for j in range(21)]
    return sum(dt / 2 * (vals[j] + vals[j + 1]) for j in range(20))


def r_point(f, plates, cavity=None):
    return -10 * lg(tau_diffuse(f, plates, cavity))


def r_band(f, plates, cavity=None):
    w = 2 ** (1 / 3) - 1
    nodes = [r_point(f * 2 ** (-1 / 6) * (1 + k * w / 20), plates, cavity) for k in range(21)]
    return sum(nodes[k] + nodes[k + 1] for k in range(20)) / 40


def band_means(values, f0, edges):
    """Points every 10 Hz from f0 averaged into the 21 bands by their upper edges."""
    out = [0.0] * 21
    f, j = f0, 0
    for i in range(21):
        k = 0
        while f < edges[i] and j < len(values):
            out[i] = (k * out[i] + values[j]) / (k + 1)
            k += 1
            j += 1
            f += 10
    return out


if __name__ == "__main__":
    p = leaf([(100, 1, 2300, 30, 0.01, 0.2)])
    print("100 mm concrete: m' %.1f, B %.4g, fc %.8f Hz" % (p["m"], p["B"], p["fc"]))
    print("two 50 mm rows: fc %.2f Hz" % leaf([(50, 1, 2300, 30, 0.01, 0.2)] * 2)["fc"])
    rad = Radiator(p["fc"], 4, 2.7, p["m"])
    kj = 5.7 + 5.7 * lg(960 / p["m"]) ** 2
    print("4 x 2.7 m: sigma_max %.6f, sigma_c %.6f, K_j %.6f, alpha %.7f"
          % (rad.smax, rad.sc, kj, rad.alpha))
    print("50 Hz: delta1 %.7f, delta2 %.7f, sigma %.7f"
          % (delta1(50, p["fc"]), delta2(50, p["fc"]), rad.efficiency(50)))
    print("  eta_tot %.8f" % rad.total_loss(50, p["m"], p["eta"]))
    rad.efficiency(1000)
    print("1000 Hz: sigma %.6f, eta_tot %.8f" % (rad.sigma, rad.total_loss(1000, p["m"], p["eta"])))
    # Limp plate: the 20-step trapezoid against the field-incidence mass law with the 72 degree limit.
    for f, m in ((1000.0, 230.0), (500.0, 50.0), (2000.0, 20.0)):
        w = TWO_PI * f
        law = 20 * lg(w * m / 905.322) - 10 * lg(-2 * math.log(math.cos(0.4 * PI)))
        print("limp %g kg/m2 at %g Hz: R %.4f, mass law %.4f" % (m, f, r_point(f, [(m, 0, 0.01)]), law))
