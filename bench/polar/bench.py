#!/usr/bin/env python3
"""Polarizability benchmark: all-trans n-alkanes of about 10, 50, 100 and 200
atoms and the polyene C40H42, AM1, with LET:

  scf     1SCF alone (the reference for time and memory)
  static  STATIC (37 SCF calculations)
  alpha   POLAR(E=(0.0),BETA=0,GAMMA=0): alpha at one energy
  default POLAR: alpha, second-harmonic beta and third-harmonic gamma at
          0, 0.25 and 0.5 eV

    bench.py KARVO [DIR] [--small]

For each run it prints the orbitals, the first-order solver passes (the
" CONVERGED IN" lines of DEBUG, summed) and second-order passes (BETAF),
CPU seconds and peak memory, and the memory above the SCF's in units of
n^2 doubles (n orbitals).  DIR (default ./polar_runs) receives the data sets
and outputs.  Run with OPENBLAS_NUM_THREADS=1 (one core).  No other program
offers TDHF polarizabilities on NDDO methods, so there is no peer column.
--small runs the two smallest molecules only.
"""
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scf"))
from bench import alkane  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common import data_set, run  # noqa: E402


def polyene(n):
    """All-trans C(n)H(n+2): C=C 1.34 A, C-C 1.46 A, C-H 1.09 A, 120 degree angles, planar."""
    atoms, pos, direction = [], [0.0, 0.0], 0.0
    carbons = []
    for i in range(n):
        carbons.append(tuple(pos))
        length = 1.34 if i % 2 == 0 else 1.46
        direction = math.radians(30.0) if i % 2 == 0 else math.radians(-30.0)
        pos = [pos[0] + length * math.cos(direction), pos[1] + length * math.sin(direction)]
    for c in carbons:
        atoms.append(("C", (c[0], c[1], 0.0)))
    for i, c in enumerate(carbons):
        # hydrogen opposite the mean of the bonds, in the plane
        nb = [carbons[j] for j in (i - 1, i + 1) if 0 <= j < n]
        vx = sum(c[0] - b[0] for b in nb)
        vy = sum(c[1] - b[1] for b in nb)
        l = math.hypot(vx, vy)
        hs = [(vx / l, vy / l)]
        if len(nb) == 1:  # end carbon: CH2
            bx, by = (nb[0][0] - c[0]), (nb[0][1] - c[1])
            bl = math.hypot(bx, by)
            bx, by = bx / bl, by / bl
            hs = [(bx * math.cos(a) - by * math.sin(a), bx * math.sin(a) + by * math.cos(a))
                  for a in (math.radians(120.0), math.radians(-120.0))]
        for hx, hy in hs:
            atoms.append(("H", (c[0] + 1.09 * hx, c[1] + 1.09 * hy, 0.0)))
    return atoms


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if not args:
        sys.exit(__doc__)
    karvo = os.path.abspath(args[0])
    folder = args[1] if len(args) > 1 else "polar_runs"
    os.makedirs(folder, exist_ok=True)
    molecules = [("alkane11", alkane(3)), ("alkane50", alkane(16)), ("alkane101", alkane(33)),
                 ("alkane200", alkane(66)), ("polyene40", polyene(40))]
    if "--small" in sys.argv:
        molecules = molecules[:2]
    kinds = [("scf", "AM1 1SCF LET"), ("static", "AM1 1SCF LET STATIC"),
             ("alpha", "AM1 1SCF LET DEBUG POLAR(E=(0.0),BETA=0,GAMMA=0)"),
             ("default", "AM1 1SCF LET DEBUG BETAF POLAR")]
    print("%-10s %5s %5s %-8s %9s %9s %9s %10s %12s  %s" %
          ("molecule", "atoms", "n", "run", "1st pass", "2nd pass", "CPU s", "peak MB", "above SCF", "note"))
    for name, atoms in molecules:
        scf_peak = None
        for kind, keys in kinds:
            job = "%s_%s" % (name, kind)
            with open(os.path.join(folder, job + ".kar"), "w") as f:
                f.write(data_set(keys, "%s %s" % (name, kind), atoms))
            seconds, peak, text = run(karvo, folder, job)
            n = sum(1 if e == "H" else 4 for e, _ in atoms)
            first = sum(int(x) for x in re.findall(r" CONVERGED IN\s*(\d+) ITERATIONS", text))
            second = sum(int(x) for x in re.findall(r" CONVERGED IN\s*(\d+) ITERATIONS IN[^\n]*\n MAXIMUM UAB", text))
            first -= second
            note = []
            if "fragile" in text:
                note.append("failed")
            if "WARNING" in text:
                note.append("iteration limit reached")
            if "not available" in text:
                note.append("not available")
            if kind == "scf":
                scf_peak = peak
            above = (peak - scf_peak) * 1024.0 / 8.0 / (n * n) if n and scf_peak else 0.0
            print("%-10s %5d %5d %-8s %9d %9d %9.2f %10.1f %12.2f  %s" %
                  (name, len(atoms), n, kind, first, second, seconds, peak / 1024.0, above, " ".join(note)))
            sys.stdout.flush()


if __name__ == "__main__":
    main()
