#!/usr/bin/env python3
"""Corrections of the water dimer worked out by hand, for tests/jobs/corr_*.

The geometry of tests/jobs/corr_water_dimer (Cs; O1-H3...O4 the hydrogen
bond).  The reference atoms follow the rules of each model, chosen here by
reading the geometry (not by running the program):

- DH+ pair (O1, H3, O4): donor O1 with two neighbours (H2, H3): R1 = H2,
  R2 = R3 = H3, so the donor torsion factor is 1; acceptor O4 with H5, H6
  equally far from H3: R1 = H5 (the first), R2 = H6, R3 = O4.
- PM6-DH2 triple (O1, H3, O4): acceptor a water oxygen (a = 0.76), R = H5,
  R2 = H6; the net charges of H3 and O4 are those the PM6-DH2 job prints.
- PM6-D3 hydrogen-bond term: the acceptor pair O1, O4 with each hydrogen.

Run by hand:  python3 tests/corrections/hand_values.py
"""

import math

BOHR, HARTREE_EV, EV_KCAL, E2 = 0.5291772083, 27.2113834, 23.060529, 14.399643
EH = HARTREE_EV * EV_KCAL
ATOMS = [("O", -1.551007, -0.114520, 0.0), ("H", -1.934259, 0.762503, 0.0), ("H", -0.599677, 0.040712, 0.0),
         ("O", 1.350625, 0.111469, 0.0), ("H", 1.680398, -0.373741, -0.758561),
         ("H", 1.680398, -0.373741, 0.758561)]
X = [a[1:] for a in ATOMS]


def sub(a, b):
    return [a[k] - b[k] for k in range(3)]


def dot(a, b):
    return sum(a[k] * b[k] for k in range(3))


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def norm(a):
    return math.sqrt(dot(a, a))


def dist(i, j):
    return norm(sub(X[i - 1], X[j - 1]))


def angle(i, j, k):
    u, v = sub(X[i - 1], X[j - 1]), sub(X[k - 1], X[j - 1])
    return math.acos(dot(u, v) / (norm(u) * norm(v)))


def torsion(i, j, k, l):
    b1, b2, b3 = sub(X[j - 1], X[i - 1]), sub(X[k - 1], X[j - 1]), sub(X[l - 1], X[k - 1])
    n1, n2 = cross(b1, b2), cross(b2, b3)
    m = cross(n1, [c / norm(b2) for c in b2])
    return math.atan2(dot(m, n2), dot(n1, n2))


def fold(omega):
    return math.pi - omega if omega >= 0 else -math.pi - omega


def lone_pair_torsion(phi, omega):
    w = fold(omega)
    return max(math.cos(phi - w), math.cos(-(phi + w)))


# Damped dispersion of PM6-D and its variants (O and H only here).
PAR = {"H": (156.0, 0.16, 0.80), "O": (152.0, 0.70, 3.15)}


def dispersion(pairs):
    e = 0.0
    for i, j in pairs:
        ri, ci, ni = PAR[ATOMS[i - 1][0]]
        rj, cj, nj = PAR[ATOMS[j - 1][0]]
        c6 = 2 * (ci * ci * cj * cj * ni * nj) ** (1 / 3) / ((ci * nj * nj) ** (1 / 3) + (cj * ni * ni) ** (1 / 3))
        r0 = 2 * (ri ** 3 + rj ** 3) / (ri ** 2 + rj ** 2) / 1000
        r = dist(i, j) * 0.1
        e -= c6 / r ** 6 / (1 + math.exp(-20 * (r / (1.04 * r0) - 1))) / 4184
    return 0.89 * e


def dh_plus():
    f1 = -math.cos(angle(1, 3, 4))
    g1 = math.cos(1.910786523672936 - angle(2, 1, 3))
    g2 = 1.0
    g3 = math.cos(1.9107864650833921 - angle(5, 4, 3))
    g4 = lone_pair_torsion(0.9553932325416961, torsion(6, 5, 4, 3))
    rhx, rhy, rxy = dist(3, 1), dist(3, 4), dist(1, 4)
    rmin = min(rhx, rhy)
    s = (1 - 1 / (math.exp(-60 * (rmin / 1.2 - 1)) + 1)) / (math.exp(-100 * (rxy / 2.4 - 1)) + 1) * \
        (1 - 1 / (math.exp(-10 * (rxy / 7.0 - 1)) + 1))
    return -0.12 * BOHR ** 2 / rxy ** 2 * f1 ** 2 * (g1 * g2 * g3 * g4) ** 2 * EH * s


def dh2(q_h, q_y):
    f1 = -math.cos(angle(1, 3, 4))
    g1 = math.cos(1.9107864650833921 - angle(5, 4, 3))
    g2 = lone_pair_torsion(0.9553932325416961, torsion(6, 5, 4, 3))
    rb = dist(3, 4) / BOHR
    return f1 * g1 * g2 * (q_h * q_y * 0.76 / rb ** 3 + 0.65 * 5.0 ** (-rb)) * EH


def hbsimple():
    xb = [[c / BOHR for c in x] for x in X]
    a, b = xb[0], xb[3]
    r2 = dot(sub(a, b), sub(a, b))
    r = math.sqrt(r2)
    e = 0.0
    for h in (1, 2, 4, 5):
        xh = xb[h]
        dm = norm([xh[k] - 0.5 * (a[k] + b[k]) for k in range(3)])
        ah, hb = dot(sub(a, xh), sub(a, xh)), dot(sub(xh, b), sub(xh, b))
        cost = 0.5 * (ah + hb - r2) / math.sqrt(ah * hb + 1e-14)
        fangle = (cost - 1) ** 4 / 8
        fshort = 1 / (1 + math.exp(-20 * (r / 4.68973278168166 - 1)))
        flong = 1 - 1 / (1 + math.exp(-20 * (r / 7.50388 - 1)))
        fmid = 1 - 1 / (1 + math.exp(-20 * (dm / r - 1)))
        e -= flong * fshort * fmid * fangle * 1.301 / r2 ** 2
    return e * E2 * EV_KCAL / BOHR


def main():
    every = [(i, j) for i in range(1, 7) for j in range(i + 1, 7)]
    inter = [(i, j) for i in (1, 2, 3) for j in (4, 5, 6)]
    print("dispersion, all pairs          %.6f" % dispersion(every))
    print("dispersion, between 1-3, 4-6   %.6f" % dispersion(inter))
    print("DH+ pair                       %.6f" % dh_plus())
    print("PM6-DH+ total                  %.6f" % (dispersion(every) + dh_plus()))
    # Net charges printed by the PM6-DH2 job (H3, O4).
    e2 = dh2(0.321451, -0.617480)
    print("PM6-DH2 pair                   %.6f" % e2)
    print("PM6-DH2 total                  %.6f" % (dispersion(every) + e2))
    print("PM6-DH2(1-3) total             %.6f" % (dispersion(inter) + e2))
    print("PM6-D3 hydrogen-bond term      %.6f" % hbsimple())


if __name__ == "__main__":
    main()
