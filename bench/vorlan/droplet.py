#!/usr/bin/env python3
"""Water droplets for the VORLAN benchmarks, nearest the centre first.

droplet(): waters on a cubic grid of 3.1 Angstrom (liquid density) inside a
sphere, each turned by a fixed pseudo-random rotation (the same droplet every
run; no hydrogen-bond network).

liquid_droplet(): a sphere of whole molecules cut from an equilibrated
liquid-water box (GROMACS's spc216.gro, 216 SPC waters at 300 K, Debian
package gromacs-data), tiled periodically; the hydrogen bonds are those of
the liquid.

    droplet.py WATERS [liquid]   prints the Cartesian atom lines (O, H, H per water)
"""
import math
import os
import sys

SPC216 = "/usr/share/gromacs/top/spc216.gro"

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


def read_gro(path):
    """Atoms (element, Angstrom) and the cubic box edge of a .gro file."""
    lines = open(path).read().split("\n")
    n = int(lines[1])
    atoms = []
    for line in lines[2:2 + n]:
        name = line[10:15].strip()
        atoms.append((name[0], [10.0 * float(line[20 + 8 * m:28 + 8 * m]) for m in range(3)]))
    return atoms, 10.0 * float(lines[2 + n].split()[0])


def liquid_droplet(waters, path=SPC216):
    """The waters whose oxygens lie nearest the centre of a box, over its
    periodic images, as whole molecules; centred on the origin."""
    if not os.path.exists(path):
        sys.exit("%s is missing (Debian package gromacs-data)" % path)
    atoms, edge = read_gro(path)
    molecules = [atoms[k:k + 3] for k in range(0, len(atoms), 3)]
    assert all([a[0] for a in m] == ["O", "H", "H"] for m in molecules)
    centre = 0.5 * edge
    reach = int(math.ceil(((waters * 3.0 / len(atoms)) ** (1.0 / 3.0)) / 2.0)) + 1
    images = []
    for i in range(-reach, reach + 1):
        for j in range(-reach, reach + 1):
            for k in range(-reach, reach + 1):
                shift = (i * edge, j * edge, k * edge)
                for m in molecules:
                    xyz = [[a[1][q] + shift[q] - centre for q in range(3)] for a in m]
                    images.append((sum(c * c for c in xyz[0]), xyz))
    images.sort(key=lambda t: t[0])
    out = []
    for _, xyz in images[:waters]:
        for el, x in zip("OHH", xyz):
            out.append((el, x))
    return out


if __name__ == "__main__":
    make = liquid_droplet if len(sys.argv) > 2 and sys.argv[2] == "liquid" else droplet
    for el, (x, y, z) in make(int(sys.argv[1])):
        print("%-2s %12.6f %12.6f %12.6f" % (el, x, y, z))
