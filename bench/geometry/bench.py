#!/usr/bin/env python3
"""PDB benchmark: 1tii (5684 atoms, from Debian's pymol-data, kept in
tests/geometry/pdb/) read and written back in a 0SCF PDBOUT NORES job, and
the same records read and written by Open Babel for comparison.

    bench.py KARVO [DIR]    print atoms, CPU seconds, wall seconds and peak memory

DIR (scratch) defaults to ./pdb_bench.
"""
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ENTRY = os.path.join(HERE, "..", "..", "tests", "geometry", "pdb", "1tii.pdb")


def timed(cmd, cwd):
    r = subprocess.run(["/usr/bin/time", "-v"] + cmd, cwd=cwd, capture_output=True, text=True)
    def field(name):
        m = re.search(name + r": *([0-9.:]+)", r.stderr)
        return m.group(1) if m else "?"
    user, system = float(field("User time \\(seconds\\)")), float(field("System time \\(seconds\\)"))
    return user + system, field("Elapsed \\(wall clock\\) time \\(h:mm:ss or m:ss\\)"), int(field("Maximum resident set size \\(kbytes\\)"))


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(1)
    karvo = os.path.abspath(sys.argv[1])
    d = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "pdb_bench")
    os.makedirs(d, exist_ok=True)
    with open(os.path.join(d, "1tii.kar"), "w") as f:
        f.write(" 0SCF PDBOUT NORES\n1tii\nread and written back\n" + open(ENTRY).read())
    atoms = sum(1 for l in open(ENTRY) if l.startswith(("ATOM", "HETATM")))
    print("%-10s %6s %8s %10s %10s" % ("program", "atoms", "CPU s", "wall", "peak MB"))
    cpu, wall, rss = timed([karvo, "1tii.kar"], d)
    print("%-10s %6d %8.2f %10s %10.1f" % ("KARVO", atoms, cpu, wall, rss / 1024.0))
    if shutil.which("obabel"):
        shutil.copy(ENTRY, os.path.join(d, "in.pdb"))
        cpu, wall, rss = timed(["obabel", "-ipdb", "in.pdb", "-opdb", "-O", "out.pdb"], d)
        print("%-10s %6d %8.2f %10s %10.1f" % ("obabel", atoms, cpu, wall, rss / 1024.0))


if __name__ == "__main__":
    main()
