#!/usr/bin/python3
"""Refit the charges of an ESP point file (POTWRT) with numpy, by hand.

usage: refit_esp.py FILE.esp X1 Y1 Z1 X2 Y2 Z2 ...   (atom positions, Angstrom)
       [--charge Q]

The point file holds the count, then per point the potential (atomic units)
and the point's x, y, z in bohr.  The charges minimise the squared deviation
of their potential from the file's under the constraint that they sum to Q;
printed with the RMS (kcal/mol, 627.51 per hartree) and relative RMS, as the
program prints them.  Not run in CI: the numbers it gave are stored in
tests/esp/data/refit_water.txt.
"""
import sys

import numpy as np

BOHR = 0.5291772083  # Angstrom (the constant the program uses)


def main():
    args = sys.argv[1:]
    charge = 0
    if "--charge" in args:
        k = args.index("--charge")
        charge = int(args[k + 1])
        del args[k:k + 2]
    path, xyz = args[0], np.array([float(v) for v in args[1:]]).reshape(-1, 3) / BOHR
    with open(path) as f:
        n = int(f.readline())
        data = np.array([[float(v) for v in f.readline().split()] for _ in range(n)])
    v, pts = data[:, 0], data[:, 1:]
    d = 1.0 / np.linalg.norm(pts[:, None, :] - xyz[None, :, :], axis=2)
    m = len(xyz)
    a = np.zeros((m + 1, m + 1))
    a[:m, :m] = d.T @ d
    a[m, :m] = a[:m, m] = 1.0
    b = np.concatenate([d.T @ v, [charge]])
    q = np.linalg.solve(a, b)[:m]
    dev = d @ q - v
    rms = 627.51 * np.sqrt(np.mean(dev ** 2))
    rrms = np.sqrt(np.mean(dev ** 2)) / np.sqrt(np.mean(v ** 2))
    for i, c in enumerate(q, 1):
        print(f"{i:4d} {c:10.4f}")
    print(f"points {n}  RMS {rms:9.4f}  RRMS {rrms:9.4f}")


if __name__ == "__main__":
    main()
