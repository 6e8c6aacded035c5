#!/usr/bin/env python3
"""FORCE benchmark: PM6 force constants and frequencies of the all-trans
n-alkanes of bench/scf with 20, 50 and 101 atoms, every Cartesian coordinate
a variable, beside CP2K's VIBRATIONAL_ANALYSIS (default DX) on the same
geometries.

    bench.py inputs [DIR]          write the KARVO data sets and CP2K inputs into DIR
    bench.py karvo KARVO [DIR]     run KARVO, one job at a time, FORCE and FORCE PREC:
                                   atoms, rows computed (the rest come from symmetry),
                                   gradient evaluations (2 per computed row, 5 with
                                   PREC, and the starting point's), CPU seconds, peak MB
    bench.py cp2k [DIR]            the same geometries with CP2K on one thread (by hand
                                   only): atoms, force evaluations, seconds, peak MB

DIR defaults to ./alkanes_force.  One core: OPENBLAS_NUM_THREADS=1, OMP_NUM_THREADS=1.
The geometries are not optimised (LET): the timing does not depend on it.
"""
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scf"))
from bench import alkane, timed  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from cp2k_input import cp2k_input, mass_kinds, section  # noqa: E402

CARBONS = [6, 16, 33]  # 20, 50, 101 atoms
KINDS = {"force": ("PM6 FORCE LET", 2), "prec": ("PM6 FORCE LET PREC", 5)}

CP2K = cp2k_input("{name}", "VIBRATIONAL_ANALYSIS", "PM6", "{coords}", print_level="LOW",
                  between="\n".join(section("VIBRATIONAL_ANALYSIS", ["NPROC_REP 1"], 0)) + "\n", charge=False,
                  se_cutoffs=False, scf=("EPS_SCF 1.0E-8", "MAX_SCF 500"), abc="60 60 60",
                  after_coords=mass_kinds((("H", "1.0079"), ("C", "12.011"))))


def write_inputs(folder):
    os.makedirs(folder, exist_ok=True)
    for n in CARBONS:
        atoms = alkane(n)
        name = "alkane_%d" % len(atoms)
        for kind, (keys, _) in KINDS.items():
            with open(os.path.join(folder, "%s_%s.kar" % (name, kind)), "w") as f:
                f.write("%s\nC%dH%d, all-trans\nFORCE benchmark\n" % (keys, n, 2 * n + 2))
                for el, (x, y, z) in atoms:
                    f.write("%-2s %12.6f 1 %12.6f 1 %12.6f 1\n" % (el, x, y, z))
                f.write("\n")
        with open(os.path.join(folder, name + "_cp2k.inp"), "w") as f:
            coords = "\n".join("      %-2s %12.6f %12.6f %12.6f" % (el, *xyz) for el, xyz in atoms)
            f.write(CP2K.format(name=name + "_cp2k", coords=coords))


def run_karvo(karvo, folder):
    env = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
    print("%6s %6s %6s %9s %10s %10s" % ("atoms", "kind", "rows", "gradients", "seconds", "peak MB"))
    for n in CARBONS:
        atoms = 3 * n + 2
        for kind, (_, per_row) in KINDS.items():
            name = "alkane_%d_%s" % (atoms, kind)
            seconds, peak = timed([karvo, name + ".kar"], folder, env)
            text = open(os.path.join(folder, name + ".out")).read()
            rows = len(re.findall(r" STEP: *\d+ TIME =", text))
            print("%6d %6s %6d %9d %10.2f %10.1f" % (atoms, kind, rows, per_row * rows + 1, seconds, peak))


def run_cp2k(folder):
    env = dict(os.environ, OMP_NUM_THREADS="1")
    print("%6s %12s %10s %10s" % ("atoms", "evaluations", "seconds", "peak MB"))
    for n in CARBONS:
        atoms = 3 * n + 2
        name = "alkane_%d_cp2k" % atoms
        seconds, peak = timed(["cp2k.psmp", "-i", name + ".inp", "-o", name + ".log"], folder, env)
        # central differences: two force evaluations per coordinate, and the reference point
        print("%6d %12d %10.2f %10.1f" % (atoms, 6 * atoms + 1, seconds, peak))


def main():
    if len(sys.argv) < 2 or sys.argv[1] not in ("inputs", "karvo", "cp2k"):
        print(__doc__)
        sys.exit(1)
    if sys.argv[1] == "inputs":
        write_inputs(sys.argv[2] if len(sys.argv) > 2 else "alkanes_force")
    elif sys.argv[1] == "karvo":
        run_karvo(os.path.abspath(sys.argv[2]), sys.argv[3] if len(sys.argv) > 3 else "alkanes_force")
    else:
        run_cp2k(sys.argv[2] if len(sys.argv) > 2 else "alkanes_force")


if __name__ == "__main__":
    main()
