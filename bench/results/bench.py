#!/usr/bin/env python3
"""Benchmark of the analyses of the final print: PM6 single points on
all-trans n-alkanes of 50, 200 and 800 atoms, each run plain (1SCF) and with
MULLIK LOCAL BONDS PI ENPART SUPER; the analyses take the difference.

    bench.py KARVO [DIR]     run KARVO (OPENBLAS_NUM_THREADS=1, one core) and print
                             atoms, orbitals, CPU seconds of both runs, their
                             difference and the peak memory of the full run

DIR defaults to ./alkanes_analyses.  The molecules are those of bench/scf.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scf"))
from bench import alkane  # noqa: E402

CARBONS = [16, 66, 266]  # 50, 200, 800 atoms
ANALYSES = "MULLIK LOCAL BONDS PI ENPART SUPER"


def data_set(keys, atoms, title):
    lines = [keys, title, ""]
    for el, (x, y, z) in atoms:
        lines.append("%-2s %12.6f 1 %12.6f 1 %12.6f 1" % (el, x, y, z))
    return "\n".join(lines) + "\n\n"


def run(karvo, folder, name):
    env = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
    r = subprocess.run(["/usr/bin/time", "-v", karvo, name + ".kar"], cwd=folder, env=env,
                       capture_output=True, text=True)
    cpu = sum(float(re.search(p, r.stderr).group(1)) for p in (r"User time \(seconds\): (\S+)",
                                                              r"System time \(seconds\): (\S+)"))
    mem = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", r.stderr).group(1))
    return cpu, mem


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return
    karvo = os.path.abspath(sys.argv[1])
    folder = sys.argv[2] if len(sys.argv) > 2 else "alkanes_analyses"
    os.makedirs(folder, exist_ok=True)
    print("%6s %7s %10s %12s %10s %10s" % ("atoms", "orbitals", "1SCF (s)", "analyses (s)", "diff (s)", "peak MB"))
    for n in CARBONS:
        atoms = alkane(n)
        norbs = 4 * n + (2 * n + 2)
        base = "c%d" % n
        with open(os.path.join(folder, base + "_plain.kar"), "w") as f:
            f.write(data_set("PM6 1SCF", atoms, "C%dH%d, plain single point" % (n, 2 * n + 2)))
        with open(os.path.join(folder, base + "_all.kar"), "w") as f:
            f.write(data_set("PM6 1SCF " + ANALYSES, atoms, "C%dH%d, with the analyses" % (n, 2 * n + 2)))
        plain, _ = run(karvo, folder, base + "_plain")
        full, mem = run(karvo, folder, base + "_all")
        print("%6d %7d %10.2f %12.2f %10.2f %10.1f" % (len(atoms), norbs, plain, full, full - plain, mem / 1024.0))


if __name__ == "__main__":
    main()
