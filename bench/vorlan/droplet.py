#!/usr/bin/env python3
"""Water droplets for the VORLAN benchmarks: waters on a cubic grid of
3.1 Angstrom (liquid density) inside a sphere, nearest the centre first,
each turned by a fixed pseudo-random rotation (the same droplet every run).

    droplet.py WATERS   prints the Cartesian atom lines (O, H, H per water)
"""
import math
import sys

OH, HOH, SPACING = 0.96, math.radians(104.5), 3.1


def rotation(k):
    # Euler angles from a fixed sequence (golden-ratio steps).
    a = (k * 0.6180339887) % 1.0 * 2.0 * math.pi
    b = math.acos(1.0 - 2.0 * ((k * 0.7548776662) % 1.0))
    c = (k * 0.5698402910) % 1.0 * 2.0 * math.pi
    ca, sa, cb, sb, cc, sc = math.cos(a), math.sin(a), math.cos(b), math.sin(b), math.cos(c), math.sin(c)
    return [[ca * cc - sa * cb * sc, -ca * sc - sa * cb * cc, sa * sb],
            [sa * cc + ca * cb * sc, -sa * sc + ca * cb * cc, -ca * sb],
            [sb * sc, sb * cc, cb]]


def droplet(waters):
    n = int(math.ceil((waters * 3.0) ** (1.0 / 3.0))) + 2
    sites = [(i, j, k) for i in range(-n, n + 1) for j in range(-n, n + 1) for k in range(-n, n + 1)]
    sites.sort(key=lambda s: (s[0] ** 2 + s[1] ** 2 + s[2] ** 2, s))
    local = [(0.0, 0.0, 0.0), (OH, 0.0, 0.0), (OH * math.cos(HOH), OH * math.sin(HOH), 0.0)]
    atoms = []
    for w, s in enumerate(sites[:waters]):
        r = rotation(w + 1)
        for el, v in zip("OHH", local):
            x = [SPACING * s[m] + sum(r[m][q] * v[q] for q in range(3)) for m in range(3)]
            atoms.append((el, x))
    return atoms


if __name__ == "__main__":
    for el, (x, y, z) in droplet(int(sys.argv[1])):
        print("%-2s %12.6f %12.6f %12.6f" % (el, x, y, z))
