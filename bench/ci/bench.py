#!/usr/bin/env python3
"""C.I. benchmark: C.I.=(8,3) GEO-OK (3136 microstates, cut to the 1200 of
lowest diagonal energy) on benzene and on an all-trans alkane of 200 atoms,
AM1, single points.

    bench.py KARVO [DIR]

Each molecule is run with and without the C.I.; a single point calls the
C.I. once, so the differences of CPU seconds and of peak memory are the
cost of one call.  DIR (default ./ci_runs) receives the data sets and the
outputs.  Run with OPENBLAS_NUM_THREADS=1 (one core).  No other program
offers this C.I., so there is no peer column.
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scf"))
from bench import alkane  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common import data_set, run as timed_run  # noqa: E402


def benzene():
    atoms = []
    for k in range(12):
        t = math.pi / 3.0 * (k % 6)
        r = 1.397 if k < 6 else 2.481
        atoms.append(("C" if k < 6 else "H", (r * math.cos(t), r * math.sin(t), 0.0)))
    return atoms


def run(karvo, folder, name):
    """CPU seconds (user + system) and peak memory (kB) of one job."""
    seconds, peak, text = timed_run(karvo, folder, name)
    if "FINAL HEAT OF FORMATION" not in text:
        sys.exit(name + ": no heat of formation in the output")
    return seconds, peak, text


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    karvo = os.path.abspath(sys.argv[1])
    folder = sys.argv[2] if len(sys.argv) > 2 else "ci_runs"
    os.makedirs(folder, exist_ok=True)
    molecules = [("benzene", benzene()), ("alkane200", alkane(66))]
    print("%-10s %6s %12s %12s %12s %12s %10s" %
          ("molecule", "atoms", "SCF s", "SCF+C.I. s", "C.I. s", "C.I. MB", "SCF MB"))
    for name, atoms in molecules:
        for tag, keys in (("scf", "AM1 1SCF"), ("ci", "AM1 1SCF C.I.=(8,3) GEO-OK")):
            with open(os.path.join(folder, name + "_" + tag + ".kar"), "w") as f:
                f.write(data_set(keys, name + ", " + tag, atoms))
        t0, m0, _ = run(karvo, folder, name + "_scf")
        t1, m1, _ = run(karvo, folder, name + "_ci")
        print("%-10s %6d %12.2f %12.2f %12.2f %12.1f %10.1f" %
              (name, len(atoms), t0, t1, t1 - t0, (m1 - m0) / 1024.0, m0 / 1024.0))


if __name__ == "__main__":
    main()
