#!/usr/bin/env python3
"""All-trans n-alkane C(n)H(2n+2): writes NAME.kar (KARVO, Cartesian) and NAME.xyz.

usage: alkane.py N NAME "KEYWORDS"
"""
import math
import sys

def alkane(n):
    cc, ch = 1.53, 1.09
    half = math.radians(109.47) / 2
    dx, dy = cc * math.sin(half), cc * math.cos(half)
    carbons = [(i * dx, (dy / 2) * (1 if i % 2 else -1), 0.0) for i in range(n)]
    atoms = [("C",) + c for c in carbons]
    # Two hydrogens per carbon out of the chain plane, away from the chain's zigzag.
    hz, hy = ch * math.sin(math.radians(54.75)), ch * math.cos(math.radians(54.75))
    for i, (x, y, z) in enumerate(carbons):
        s = 1 if y > 0 else -1
        atoms.append(("H", x, y + s * hy, hz))
        atoms.append(("H", x, y + s * hy, -hz))
    # End hydrogens along the chain.
    for i, sign in ((0, -1), (n - 1, 1)):
        x, y, z = carbons[i]
        s = 1 if y > 0 else -1
        atoms.append(("H", x + sign * ch * math.sin(half), y - s * ch * math.cos(half), 0.0))
    return atoms

def main():
    n, name, keys = int(sys.argv[1]), sys.argv[2], sys.argv[3]
    atoms = alkane(n)
    with open(name + ".kar", "w") as f:
        f.write(keys + "\n" + f"n-alkane C{n}H{2*n+2}\n\n")
        for e, x, y, z in atoms:
            f.write(f"{e} {x:.5f} 0 {y:.5f} 0 {z:.5f} 0\n")
        f.write("\n")
    with open(name + ".xyz", "w") as f:
        f.write(f"{len(atoms)}\nC{n}H{2*n+2}\n")
        for e, x, y, z in atoms:
            f.write(f"{e} {x:.5f} {y:.5f} {z:.5f}\n")

if __name__ == "__main__":
    main()
