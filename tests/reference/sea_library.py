# SEA library: per-hertz (1..6000 Hz) plate parameters and radiation efficiency of a layered leaf,
# single-plate transmission, fibre and connection terms, the cavity solver and the band means;
# shared by the SEA model scripts. Written from the rules with the program's literal constants.
# Run: python3 tests/reference/sea_library.py (prints the values the library tests hold).
import math

N = 6000
C0 = 350.9
PI = 3.1416
EDGES = [56.2, 70.8, 89.1, 112, 141, 178, 224, 282, 355, 447, 562, 708, 891, 1122, 1413, 1778,
         2239, 2818, 3548, 4467, 4999]
BANDE_SEA = [100, 125, 160, 200, 250, 315, 400, 500, 630, 800, 1000, 1250, 1600, 2000, 2500,
             3150, 4000, 5000, 6300]
BANDE_SEA_ESTESE = [50, 63, 80] + BANDE_SEA


def lg(x):
    return math.log10(x)


def zeros():
    return [0.0] * (N + 1)


def plate(lx, ly, h1, h2, h3, nu, e1, e2, e3, r1, r2, r3, cap=1.0, sigma=None):
    """Returns (sigma per hertz, fc, cL, m', htot); sigma is None when f hits fc exactly."""
    cl = math.sqrt(e1 / ((1 - nu * nu) * r1))
    m = h1 * r1 + h2 * r2 + h3 * r3
    z = ((2 * h1 + h2) * e2 + h1 * e1) / (2 * (e1 + e2))
    b = e1 * h1 * (h1 ** 2 / 12 + (z - h1 / 2) ** 2) + e2 * h2 * (h2 ** 2 / 12 + (z - (2 * h1 + h2) / 2) ** 2)
    h12 = h1 + h2
    if h3 > 0:
        e12 = 12 * b / h12 ** 3
        z2 = ((2 * h12 + h3) * e3 + e12 * h12) / (2 * (e12 + e3))
        b = (e12 * h12 * (h12 ** 2 / 12 + (z2 - h12 / 2) ** 2)
             + h3 * e3 * (h3 ** 2 / 12 + (z2 - (2 * h12 + h3) / 2) ** 2))
    fc = (C0 ** 2 / 6.2832) * math.sqrt(m / b)
    lc = C0 / fc
    S, P = lx * ly, 2 * lx + 2 * ly
    top = min(N, N if fc <= N else round(fc) + 100)  # the selection reads 1..6000 only
    sL, sB, sA = zeros(), zeros(), zeros()
    for f in range(1, top + 1):
        lam = math.sqrt(f / fc)
        a = abs(1 - lam * lam)
        if a == 0:
            return None
        d2 = (8 / PI ** 4) * (1 - 2 * lam * lam) / (lam * math.sqrt(a))
        q = (1 + lam) / (1 - lam) if lam != 1 else -1
        ell = math.log(q) if q >= 1 else 0.0
        d1 = (1 / (4 * PI ** 2)) * (ell * a + 2 * lam) / a ** 1.5
        sL[f] = (4 * S / C0 ** 2) * f * f
        sB[f] = 2 * (lc * lc * d2 / S + lc * P * d1 / S)
        if sB[f] < 0:
            sB[f] = 1.0
        sA[f] = 1 / math.sqrt(abs(1 - fc / f))
    sM = 2 * (math.sqrt(lx / lc) + math.sqrt(ly / lc))
    s = list(sigma) if sigma is not None else zeros()
    m1 = m2 = m3 = m4 = 0
    for f in range(1, N + 1):
        if sB[f] > 0 and f < fc / 2 and sL[f] <= sB[f]:
            s[f], m1 = sL[f], f
    for f in range(m1 + 1, N + 1):
        if sB[f] <= 0:
            sB[f] = 1.0
        if sM <= 0:
            sM = 1.0
        if f < fc and sB[f] <= sM:
            s[f], m2 = sB[f], f
    if m1 == N:
        m2 = N
    for f in range(m2 + 1, N + 1):
        if f < fc:
            s[f], m3 = sM, f
    if m2 == N:
        m3 = N
    for f in range(m3 + 1, N + 1):
        if sA[f] < 0:
            sA[f] = 1.0
        if sM < 0:
            sM = 1.0
        if sM <= sA[f]:
            s[f], m4 = sM, f
    if m3 != N:
        for f in range(m4 + 1, N + 1):
            s[f] = sA[f]
    for f in range(1, N + 1):
        if s[f] > cap:
            s[f] = cap
    return s, fc, cl, m, h12 + h3, (m1, m2, m3, m4)


def transmission(sigma, cl, m, h, eta):
    R = zeros()
    K = 1.29 * C0 ** 3 * math.sqrt(12) * PI
    for f in range(1, N + 1):
        et = eta + m / (485 * math.sqrt(f))
        w = 6.2832 * f
        tau = 1810.644 * (1422.0797976 / (w * w * m * m) + K * sigma[f] ** 2 / (2 * w ** 3 * m * m * h * et * cl))
        rsea = 10 * lg(1 / tau)
        rmass = 10 * lg(1 + (w * m / 905.322) ** 2) - 5
        r = rmass if rsea > rmass else rsea
        R[f] = max(r, 0.0)
    return R


def interp_absorption(alpha):
    out = zeros()
    def capped(y):
        return 0.99 if y >= 0.99 else y

    for s in range(19):
        x1, y1 = BANDE_SEA[s], capped(alpha[s])
        x0, y0 = (BANDE_SEA[s - 1], capped(alpha[s - 1])) if s > 0 else (0, 0.0)
        slope = (y1 - y0) / (x1 - x0)
        icpt = y0 - x0 * slope if s > 0 else 0.0
        for f in range(round(x0), round(x1) + 1):
            if f <= N:
                out[f] = f * slope + icpt
    return out


def interp_spectrum(v, out):
    for s in range(21):
        x1, y1 = BANDE_SEA_ESTESE[s], v[s]
        x0, y0 = (BANDE_SEA_ESTESE[s - 1], v[s - 1]) if s > 0 else (0, 0.0)
        slope = (y1 - y0) / (x1 - x0)
        icpt = y0 - x0 * slope if s > 0 else 0.0
        for f in range(round(x0), round(x1) + 1):
            out[f] = f * slope + icpt
    return out


def fibre_term(present, t, rho, alpha):
    out = zeros()
    for f in range(1, N + 1):
        if not present:
            out[f] = -10 * lg(0.98)
            continue
        if alpha[f] >= 1:
            alpha[f] = alpha[f - 1]
        A = 10 * lg(1 / (1 - alpha[f])) - 10 * lg(0.98)
        B = 20 * lg(PI * f * t * rho / 452.661) - 5.5
        out[f] = 10 * lg(10 ** (A / 10) + 10 ** (B / 10))
    return out


def point_term(m, h, eta, cl, sigma, k):
    out = zeros()
    if k == 0:
        return out
    for f in range(1, N + 1):
        w = 6.2832 * f
        out[f] = k * (1.29 * 2.3 * h * h * cl / (6.2832 * C0 * m) + 452.661 * sigma[f] * h / (m * w * eta))
    return out


def line_term(m, eta, fc, sigma, k, ly, out=None):
    out = out if out is not None else zeros()
    if k == 0:
        return out
    for f in range(1, N + 1):
        w = 6.2832 * f
        out[f] = k * (2 * 1.29 * C0 * math.sqrt(f / fc) / (ly * w * m) + 452.661 * sigma[f] / (w * m * eta))
    return out


def f_resonance(m1, m2, d):
    return (1 / 6.2832) * math.sqrt(C0 ** 2 * 1.29 * (m1 + m2) / (d * m1 * m2))


def f_cavity(d):
    return C0 / (6.2832 * d)


def _combine(R1, R2, D, m1, m2, d, start):
    W = zeros()
    if m1 > 0 and m2 > 0:
        f0, fd = min(f_resonance(m1, m2, d), N), min(f_cavity(d), N)
        for f in range(1, math.floor(f0) + 1):
            W[f] = 20 * lg((m1 + m2) * f) - 48
        for f in range(math.floor(f0) + 1, math.floor(fd)):
            W[f] = R1[f] + R2[f] + D[f]
        for f in range(math.floor(fd), N + 1):
            W[f] = R1[f] + R2[f] + D[f]
    else:
        for f in range(start, N + 1):
            W[f] = R1[f] + R2[f] + D[f]
    return W


def result_frequencies(R1, R2, m1, m2, d, D, tA, tB):
    out = _combine(R1, R2, D, m1, m2, d, 0)
    for f in range(N + 1):
        tau = 10 ** (-out[f] / 10) + tA[f] + tB[f]
        out[f] = max(-10 * lg(tau), 0.0)
    return out


def solve_cavity(lx, ly, tA, tB, masses, fibres):
    """masses: up to two (E, Ed, h, hd, rho, rhod, eta, damped, nu) or None; fibres: three (t, rho, alpha) or None."""
    I, mm = [zeros(), zeros()], [0.0, 0.0]
    for k, lay in enumerate(masses):
        if lay:
            e, ed, h, hd, rho, rhod, eta, damped, nu = lay
            s, fc, cl, m, ht, _ = plate(lx, ly, h, hd, 0, nu, e, ed, 0, rho, rhod, 0, cap=0.8)
            I[k] = transmission(s, cl, m, ht, 1.5 * eta if damped else eta)
            mm[k] = m
    inv = None
    if any(masses):
        inv = zeros()
        for f in range(1, N + 1):
            v = 0.0
            if masses[0] and I[0][f] != 0:
                v = 10 ** (I[0][f] / 10)
            if len(masses) > 1 and masses[1] and I[1][f] != 0:
                v += 10 ** (I[1][f] / 10)
            inv[f] = max(v, 1.0)
    D = zeros()
    for fib in fibres:
        term = fibre_term(*fib) if fib else fibre_term(False, 0, 0, zeros())
        for f in range(N + 1):
            D[f] += term[f]
    d0 = fibres[0][1] if fibres[0] else 0.0
    return result_frequencies(I[0], I[1], mm[0], mm[1], d0, D, tA, tB), inv


def cavity_layers(masses, fibres):
    """Cavity rows as typed: masses[k] = ((mm, rho, E GPa, eta, nu), damping (mm, rho, E GPa) or None) or None;
    fibres[j] = (mm, rho, 19 absorption values) or None. Returns the solver's mass and fibre arguments."""
    cav_masses = []
    for mrow in masses:
        if mrow:
            (mm, rho, egpa, eta, nu), damp = mrow
            ed, hd, rd = (damp[2] * 1e9, damp[0] / 1000, damp[1]) if damp else (0, 0, 0)
            cav_masses.append((egpa * 1e9, ed, mm / 1000, hd, rho, rd, eta, bool(damp), nu))
        else:
            cav_masses.append(None)
    cav_fibres = [(True, fib[0] / 1000, fib[1], interp_absorption(fib[2])) if fib else None for fib in fibres]
    return cav_masses, cav_fibres


def result_bands(R1, R2, D, m1, m2, d, add):
    if add is not None:
        heavy = R1 if m1 >= m2 else R2
        for f in range(1, N + 1):
            if add[f] != 0:
                heavy[f] = 10 * lg(10 ** (heavy[f] / 10) + add[f])
    W = _combine(R1, R2, D, m1, m2, d, 1)
    bands, p = [0.0] * 21, 44
    for k in range(21):
        top = 5624 if k == 20 else EDGES[k]
        n = 0
        while p < top:
            bands[k] = (n * bands[k] + W[p]) / (n + 1)
            n += 1
            p += 1
    return bands


if __name__ == "__main__":
    s, fc, cl, m, ht, marks = plate(4, 2.7, 0.25, 0, 0, 0.2, 3e9, 0, 0, 800, 0, 0)
    print("250 mm brick core, 4 x 2.7 m: fc %.8f Hz, cL %.7f m/s, m' %g, markers %s" % (fc, cl, m, marks))
    first_one = next(f for f in range(1, N + 1) if s[f] == 1.0)
    print("  sigma(42) %.16g, sigma(60) %.16g, first f with sigma 1: %d" % (s[42], s[60], first_one))
    R = transmission(s, cl, m, 0.25, 0.015)
    print("  R(50) %.15g, R(500) %.15g, R(3000) %.15g" % (R[50], R[500], R[3000]))
    print("10 + 10 kg/m2 on 50 mm: f0 %.14g Hz, fd %.14g Hz" % (f_resonance(10, 10, 0.05), f_cavity(0.05)))
