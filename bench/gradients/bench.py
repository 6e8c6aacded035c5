#!/usr/bin/env python3
"""Gradient benchmark: PM6 single points with the gradient on the all-trans
n-alkanes of bench/scf (about 50, 100, 200, 400 and 800 atoms), every
Cartesian coordinate a variable.

    bench.py inputs [DIR]          write the KARVO data sets and CP2K inputs into DIR
    bench.py karvo KARVO [DIR]     run KARVO, one job at a time, default and PRECISE:
                                   atoms, SCF seconds, gradient seconds, their ratio,
                                   PRECISE gradient seconds and its ratio to the
                                   default, and peak memory of the runs with and
                                   without the gradient
    bench.py cp2k [DIR]            CP2K's PM6 energy and forces on one thread (by hand
                                   only, for the comparison): its force step is
                                   qs_forces minus qs_energies of its timing table

DIR defaults to ./alkanes.  One core: OPENBLAS_NUM_THREADS=1, OMP_NUM_THREADS=1.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scf"))
import bench as scf_bench  # noqa: E402
from bench import CARBONS, alkane, timed  # noqa: E402

KINDS = {"scf": "PM6 1SCF TIMES", "grad": "PM6 1SCF GRAD TIMES", "precise": "PM6 1SCF GRAD PRECISE TIMES"}


def write_inputs(folder):
    os.makedirs(folder, exist_ok=True)
    for n in CARBONS:
        atoms = alkane(n)
        name = "alkane_%d" % len(atoms)
        for kind, keys in KINDS.items():
            with open(os.path.join(folder, "%s_%s.kar" % (name, kind)), "w") as f:
                f.write("%s\nC%dH%d, all-trans\ngradient benchmark\n" % (keys, n, 2 * n + 2))
                for el, (x, y, z) in atoms:
                    f.write("%-2s %12.6f 1 %12.6f 1 %12.6f 1\n" % (el, x, y, z))
                f.write("\n")
        # a cell around the molecule with about 20 Angstrom to spare
        lo = [min(a[1][k] for a in atoms) for k in range(3)]
        hi = [max(a[1][k] for a in atoms) for k in range(3)]
        abc = " ".join("%.1f" % (hi[k] - lo[k] + 20.0) for k in range(3))
        with open(os.path.join(folder, name + ".inp"), "w") as f:
            coords = "\n".join("      %-2s %12.6f %12.6f %12.6f" % (el, *xyz) for el, xyz in atoms)
            f.write(CP2K.format(name=name, coords=coords, abc=abc))


# The SCF benchmark's CP2K input, with forces and a cell fitted to the molecule.
CP2K = scf_bench.CP2K.replace("RUN_TYPE ENERGY\n", "RUN_TYPE ENERGY_FORCE\n").replace("ABC 400.0 60.0 60.0", "ABC {abc}")


def interval(text, label):
    """Seconds of the TIMES line with this label (the last one)."""
    m = re.findall(r"^  %s\s+INTERVAL:\s*(\S+)" % re.escape(label), text, re.M)
    return float(m[-1]) if m else float("nan")


def run_karvo(karvo, folder):
    env = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
    print("%7s %9s %9s %7s %9s %7s %9s %9s" % ("atoms", "SCF s", "grad s", "grad/SCF", "PREC s", "PREC/def",
                                              "MB SCF", "MB grad"))
    for n in CARBONS:
        name = "alkane_%d" % (3 * n + 2)
        res = {}
        for kind in KINDS:
            _, peak = timed([karvo, "%s_%s.kar" % (name, kind)], folder, env)
            text = open(os.path.join(folder, "%s_%s.out" % (name, kind))).read()
            res[kind] = (interval(text, "AFTER  ITER"), interval(text, "AFTER DERIV"), peak)
        scf, grad, p = res["scf"][0], res["grad"][1], res["precise"][1]
        print("%7d %9.2f %9.2f %7.1f%% %9.2f %7.2f %9.1f %9.1f" % (3 * n + 2, scf, grad, 100 * grad / scf, p,
                                                              p / grad if grad > 0 else float("nan"),
                                                              res["scf"][2], res["grad"][2]))


def run_cp2k(folder):
    env = dict(os.environ, OMP_NUM_THREADS="1")
    print("%7s %10s %10s %10s %9s" % ("atoms", "total s", "energy s", "force s", "peak MB"))
    for n in CARBONS:
        name = "alkane_%d" % (3 * n + 2)
        seconds, peak = timed(["cp2k.psmp", "-i", name + ".inp", "-o", name + ".cp2k.out"], folder, env)
        text = open(os.path.join(folder, name + ".cp2k.out")).read()

        def total(routine):
            m = re.search(r"^ %s\s+\d+\s+\S+\s+\S+\s+\S+\s+\S+\s+(\S+)" % routine, text, re.M)
            return float(m.group(1)) if m else float("nan")

        forces, energies = total("qs_forces"), total("qs_energies")
        print("%7d %10.2f %10.2f %10.2f %9.1f" % (3 * n + 2, seconds, energies, forces - energies, peak))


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
