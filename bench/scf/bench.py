#!/usr/bin/env python3
"""SCF benchmark: PM6 single points on all-trans n-alkanes of about 50, 100,
200, 400 and 800 atoms.

    bench.py inputs [DIR]          write the KARVO data sets (and CP2K inputs) into DIR
    bench.py karvo KARVO [DIR]     run KARVO on them, one at a time, and print atoms,
                                   orbitals, SCF cycles, CPU seconds and peak memory
    bench.py cp2k [DIR]            the same molecules with CP2K's PM6 on one thread
                                   (by hand only, for the comparison)

DIR defaults to ./alkanes.  Run KARVO with OPENBLAS_NUM_THREADS=1 (one core).
"""
import math
import os
import re
import subprocess
import sys

CARBONS = [16, 33, 66, 133, 266]  # 50, 101, 200, 401, 800 atoms


def alkane(n):
    """All-trans CnH2n+2: C-C 1.53 A, C-H 1.09 A, tetrahedral angles."""
    half = math.radians(112.0) / 2.0
    dx, dy = 1.53 * math.sin(half), 1.53 * math.cos(half)
    carbons = [(dx * i, dy * (i % 2), 0.0) for i in range(n)]
    atoms = [("C", c) for c in carbons]

    def unit(v):
        l = math.sqrt(sum(x * x for x in v))
        return [x / l for x in v]

    def add(c, v, s):
        return tuple(c[k] + s * v[k] for k in range(3))

    for i, c in enumerate(carbons):
        neighbours = [carbons[j] for j in (i - 1, i + 1) if 0 <= j < n]
        bonds = [unit([nb[k] - c[k] for k in range(3)]) for nb in neighbours]
        if len(bonds) == 2:
            # Two hydrogens in the plane that bisects the C-C-C angle.
            u = unit([-(bonds[0][k] + bonds[1][k]) for k in range(3)])
            a = math.radians(107.0) / 2.0
            for s in (1.0, -1.0):
                atoms.append(("H", add(c, [math.cos(a) * u[0], math.cos(a) * u[1], s * math.sin(a)], 1.09)))
        else:
            # A methyl group: three hydrogens around the axis of the C-C bond.
            d = [-x for x in bonds[0]]
            e1 = unit([-d[1], d[0], 0.0])
            e2 = [d[1] * e1[2] - d[2] * e1[1], d[2] * e1[0] - d[0] * e1[2], d[0] * e1[1] - d[1] * e1[0]]
            ct, st = 1.0 / 3.0, math.sqrt(8.0) / 3.0
            for phi in (0.0, 120.0, 240.0):
                p = math.radians(phi)
                v = [ct * d[k] + st * (math.cos(p) * e1[k] + math.sin(p) * e2[k]) for k in range(3)]
                atoms.append(("H", add(c, v, 1.09)))
    return atoms


def write_inputs(folder):
    os.makedirs(folder, exist_ok=True)
    for n in CARBONS:
        atoms = alkane(n)
        name = "alkane_%d" % len(atoms)
        with open(os.path.join(folder, name + ".kar"), "w") as f:
            f.write("PM6 1SCF PL\nC%dH%d, all-trans, PM6 single point\nSCF benchmark\n" % (n, 2 * n + 2))
            for el, (x, y, z) in atoms:
                f.write("%-2s %12.6f %12.6f %12.6f\n" % (el, x, y, z))
            f.write("\n")
        with open(os.path.join(folder, name + ".inp"), "w") as f:
            coords = "\n".join("      %-2s %12.6f %12.6f %12.6f" % (el, *xyz) for el, xyz in atoms)
            f.write(CP2K.format(name=name, coords=coords))


CP2K = """&GLOBAL
  PROJECT {name}
  RUN_TYPE ENERGY
&END GLOBAL
&FORCE_EVAL
  METHOD QS
  &DFT
    &QS
      METHOD PM6
    &END QS
    &SCF
      SCF_GUESS ATOMIC
      MAX_SCF 500
    &END SCF
    &POISSON
      PERIODIC NONE
      PSOLVER MT
    &END POISSON
  &END DFT
  &SUBSYS
    &CELL
      ABC 400.0 60.0 60.0
      PERIODIC NONE
    &END CELL
    &COORD
{coords}
    &END COORD
  &END SUBSYS
&END FORCE_EVAL
"""


def timed(cmd, cwd, env):
    """CPU seconds and peak memory (MB) of a command, from /usr/bin/time."""
    r = subprocess.run(["/usr/bin/time", "-f", "TIME %U %M"] + cmd, cwd=cwd, env=env, capture_output=True, text=True)
    m = re.search(r"TIME (\S+) (\S+)", r.stderr)
    return (float(m.group(1)), float(m.group(2)) / 1024.0) if m else (float("nan"), float("nan"))


def report(rows):
    print("%8s %9s %7s %10s %10s" % ("atoms", "orbitals", "cycles", "seconds", "peak MB"))
    for r in rows:
        print("%8d %9d %7s %10.2f %10.1f" % r)


def run_karvo(karvo, folder):
    env = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
    rows = []
    for n in CARBONS:
        atoms = 3 * n + 2
        name = "alkane_%d" % atoms
        seconds, peak = timed([karvo, name + ".kar"], folder, env)
        text = open(os.path.join(folder, name + ".out")).read()
        cycles = re.findall(r" ITERATION +(\d+)", text)
        rows.append((atoms, 6 * n + 2, cycles[-1] if cycles else "?", seconds, peak))
    report(rows)


def run_cp2k(folder):
    env = dict(os.environ, OMP_NUM_THREADS="1")
    rows = []
    for n in CARBONS:
        atoms = 3 * n + 2
        name = "alkane_%d" % atoms
        seconds, peak = timed(["cp2k", "-i", name + ".inp", "-o", name + ".cp2k.out"], folder, env)
        text = open(os.path.join(folder, name + ".cp2k.out")).read()
        m = re.search(r"SCF run converged in +(\d+) steps", text)
        rows.append((atoms, 6 * n + 2, m.group(1) if m else "?", seconds, peak))
    report(rows)


if __name__ == "__main__":
    args = sys.argv[1:]
    if args[:1] == ["inputs"]:
        write_inputs(args[1] if len(args) > 1 else "alkanes")
    elif args[:1] == ["karvo"] and len(args) >= 2:
        run_karvo(os.path.abspath(args[1]), args[2] if len(args) > 2 else "alkanes")
    elif args[:1] == ["cp2k"]:
        run_cp2k(args[1] if len(args) > 1 else "alkanes")
    else:
        print(__doc__)
        sys.exit(1)
