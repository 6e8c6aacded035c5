#!/usr/bin/env python3
"""Water droplet of about N atoms: waters on a cubic lattice of 3.1 A inside
a sphere, each turned a little differently.  Writes a KARVO data set.
usage: droplet.py ATOMS NAME "KEYWORDS"
"""
import math
import sys

atoms, name, keys = int(sys.argv[1]), sys.argv[2], sys.argv[3]
nw = max(atoms // 3, 1)
a = 3.1
radius = (3.0 * nw / (4.0 * math.pi)) ** (1.0 / 3.0) * a
side = int(radius / a) + 2
sites = []
for i in range(-side, side + 1):
    for j in range(-side, side + 1):
        for k in range(-side, side + 1):
            x, y, z = i * a, j * a, k * a
            sites.append((x * x + y * y + z * z, x, y, z))
sites.sort()
lines = []
for n, (_, x, y, z) in enumerate(sites[:nw]):
    t = 0.7 * n
    c, s = math.cos(t), math.sin(t)
    lines.append(f"O {x:12.6f} 1 {y:12.6f} 1 {z:12.6f} 1")
    lines.append(f"H {x + 0.957 * c:12.6f} 1 {y + 0.957 * s:12.6f} 1 {z:12.6f} 1")
    lines.append(f"H {x - 0.24 * c:12.6f} 1 {y - 0.24 * s:12.6f} 1 {z + 0.927:12.6f} 1")
with open(name + ".kar", "w") as f:
    f.write(keys + "\n" + f"water droplet, {3 * nw} atoms\n\n" + "\n".join(lines) + "\n\n")
