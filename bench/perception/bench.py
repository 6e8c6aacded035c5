#!/usr/bin/env python3
"""Structure-check benchmark: the check of a VORLAN job (bonds, Lewis
structure, charges, residues and labels; the job then ends, as the VORLAN
SCF is not built) on interleukin-2 (tests/main/data/interleukin2.xyz) tiled
1, 3 and 10 times and on the actin monomer of Debian apbs-data
(/usr/share/apbs/examples/actin-dimer/UHBD/prot3.pdb, its calcium record
dropped), with Open Babel reading and writing the same structure as a PDB
file beside it.

    bench.py KARVO [DIR]

For each structure the script prints atoms, the time between the TIMES
lines " START OF GEOCHK" and " END OF GEOCHK" (0.01 s steps), the whole
job's seconds (user + system) and peak resident memory, measured with
/usr/bin/time -v, and the same for `obabel f.pdb -opdb`.  Run KARVO with
OPENBLAS_NUM_THREADS=1 (one core).  bench_perception (built with the
program) times the stages one by one.
"""
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "setup"))
from bench import protein, timed, write_pdb  # noqa: E402  (the set-up benchmark's reader, timer and PDB writer)

ACTIN = "/usr/share/apbs/examples/actin-dimer/UHBD/prot3.pdb"
SPACING = 70.0  # Angstrom between copies of the protein, five to a row


def tiled(copies):
    base = protein()
    return [(el, x + SPACING * (c % 5), y + SPACING * (c // 5), z) for c in range(copies) for el, x, y, z in base]


def actin():
    atoms = []
    for line in open(ACTIN):
        if not line.startswith(("ATOM", "HETATM")) or line[17:20] == "CA ":
            continue  # the calcium ion would read as carbon
        el = line[12:16].strip().lstrip("0123456789")[0]
        atoms.append((el, float(line[30:38]), float(line[38:46]), float(line[46:54])))
    return atoms


def write(folder, name, atoms):
    kar = os.path.join(folder, name + ".kar")
    with open(kar, "w") as f:
        f.write("PM6 VORLAN RESI TIMES XYZ LET\n" + name + "\n\n")
        for el, x, y, z in atoms:
            f.write("%-2s %10.3f 1 %10.3f 1 %10.3f 1\n" % (el, x, y, z))
        f.write("\n")
    return kar, write_pdb(folder, name, atoms)


def geochk_seconds(out):
    start = end = None
    for line in open(out, errors="replace"):
        m = re.search(r"(START|END) OF GEOCHK.*INTEGRAL:\s*([\d.]+)", line)
        if m:
            if m.group(1) == "START":
                start = float(m.group(2))
            else:
                end = float(m.group(2))
    return end - start if start is not None and end is not None else float("nan")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    karvo = os.path.abspath(sys.argv[1])
    folder = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else "perception_bench")
    os.makedirs(folder, exist_ok=True)
    os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
    cases = [("il2_x1", tiled(1)), ("il2_x3", tiled(3)), ("il2_x10", tiled(10))]
    if os.path.exists(ACTIN):
        cases.append(("actin", actin()))
    print("%-8s %7s %10s %10s %10s %10s %10s" % ("system", "atoms", "geochk s", "KARVO s", "KARVO MB", "obabel s",
                                                 "obabel MB"))
    for name, atoms in cases:
        kar, pdb = write(folder, name, atoms)
        ks, km = timed([karvo, os.path.basename(kar)], folder)
        g = geochk_seconds(os.path.join(folder, name + ".out"))
        if shutil.which("obabel"):
            os_, om = timed(["obabel", os.path.basename(pdb), "-opdb", "-O", name + "_out.pdb"], folder)
        else:
            os_, om = float("nan"), float("nan")
        print("%-8s %7d %10.2f %10.2f %10.1f %10.2f %10.1f" % (name, len(atoms), g, ks, km, os_, om), flush=True)


if __name__ == "__main__":
    main()
