#!/usr/bin/env python3
"""Set-up benchmark: geometry-only jobs (0SCF: molecular set-up, point group,
bond lists, peptide search, internal coordinates, geometry print) on
interleukin-2 (tests/main/data/interleukin2.xyz) tiled to about 2k, 5k, 10k,
20k and 50k atoms, with Open Babel reading and writing the same structure as
a PDB file beside it.

    bench.py KARVO [DIR] [--droplets]

KARVO is the program to time; DIR (default ./setup_bench) receives the data
sets.  --droplets adds spherical water droplets of the same sizes.  For each
size the script prints atoms, seconds (user + system) and peak resident
memory of each program, measured with /usr/bin/time -v, then the slopes of
log time and log memory against log atoms.  Run KARVO with
OPENBLAS_NUM_THREADS=1 (one core).
"""
import math
import os
import re
import shutil
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
PROTEIN = os.path.join(HERE, "..", "..", "tests", "main", "data", "interleukin2.xyz")
SIZES = [2000, 5000, 10000, 20000, 50000]
SPACING = 45.0  # Angstrom between copies of the protein (about its extent)


def protein():
    atoms = []
    with open(PROTEIN) as f:
        for n, line in enumerate(f):
            w = line.split()
            if n >= 2 and len(w) == 4:
                atoms.append((w[0], float(w[1]), float(w[2]), float(w[3])))
    return atoms


def tiled(n):
    """Copies of the protein on a cubic grid until n atoms (the last one cut)."""
    base = protein()
    copies = math.ceil(n / len(base))
    side = math.ceil(copies ** (1.0 / 3.0))
    out = []
    for c in range(copies):
        dx, dy, dz = (SPACING * (c % side), SPACING * ((c // side) % side), SPACING * (c // (side * side)))
        for el, x, y, z in base:
            if len(out) == n:
                return out
            out.append((el, x + dx, y + dy, z + dz))
    return out


def droplet(n):
    """Water molecules on a 3.1 Angstrom grid within the sphere that holds n atoms."""
    r = 3.1 * (3.0 * n / 3.0 / (4.0 * math.pi)) ** (1.0 / 3.0)
    k = int(r / 3.1) + 1
    out = []
    for i in range(-k, k + 1):
        for j in range(-k, k + 1):
            for m in range(-k, k + 1):
                x, y, z = 3.1 * i, 3.1 * j, 3.1 * m
                if x * x + y * y + z * z <= r * r:
                    out += [("O", x, y, z), ("H", x + 0.7572, y, z + 0.5865), ("H", x - 0.7572, y, z + 0.5865)]
    return out


def write_pdb(folder, name, atoms):
    """folder/name.pdb: the atoms as HETATM lines of one residue; its path."""
    pdb = os.path.join(folder, name + ".pdb")
    with open(pdb, "w") as f:
        for i, (el, x, y, z) in enumerate(atoms, 1):
            f.write("HETATM%5d %-4s UNK A   1    %8.3f%8.3f%8.3f  1.00  0.00          %2s\n"
                    % (i % 100000, el, x, y, z, el))
        f.write("END\n")
    return pdb


def write(folder, name, atoms, keywords):
    kar = os.path.join(folder, name + ".kar")
    with open(kar, "w") as f:
        f.write(keywords + "\n" + name + "\n\n")
        for el, x, y, z in atoms:
            f.write("%-2s %11.4f 1 %11.4f 1 %11.4f 1\n" % (el, x, y, z))
    return kar, write_pdb(folder, name, atoms)


def timed(cmd, cwd):
    """CPU seconds (user + system) and peak memory (MB) of one run."""
    p = subprocess.run(["/usr/bin/time", "-v"] + cmd, cwd=cwd, capture_output=True, text=True)
    if p.returncode != 0:
        sys.exit("failed: %s\n%s" % (" ".join(cmd), p.stderr[-2000:]))
    user = float(re.search(r"User time \(seconds\): ([\d.]+)", p.stderr).group(1))
    system = float(re.search(r"System time \(seconds\): ([\d.]+)", p.stderr).group(1))
    kb = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr).group(1))
    return user + system, kb / 1024.0


def slope(xs, ys):
    lx, ly = [math.log(x) for x in xs], [math.log(y) for y in ys]
    mx, my = sum(lx) / len(lx), sum(ly) / len(ly)
    return sum((a - mx) * (b - my) for a, b in zip(lx, ly)) / sum((a - mx) ** 2 for a in lx)


def bench(karvo, folder, kind, make):
    print("%s: geometry-only KARVO job, and Open Babel reading and writing the PDB file" % kind)
    print("%8s %10s %10s %12s %12s" % ("atoms", "KARVO s", "KARVO MB", "obabel s", "obabel MB"))
    rows = []
    for n in SIZES:
        atoms = make(n)
        name = "%s_%d" % (kind, len(atoms))
        kar, pdb = write(folder, name, atoms, " AM1 0SCF")
        ks, km = timed([karvo, os.path.basename(kar)], folder)
        if shutil.which("obabel"):
            os_, om = timed(["obabel", os.path.basename(pdb), "-opdb", "-O", name + "_out.pdb"], folder)
        else:
            os_, om = float("nan"), float("nan")
        rows.append((len(atoms), ks, km, os_, om))
        print("%8d %10.2f %10.1f %12.2f %12.1f" % rows[-1], flush=True)
    a = [r[0] for r in rows]
    print("log-log slope, KARVO: time %.2f, memory %.2f" % (slope(a, [max(r[1], 0.01) for r in rows]),
                                                          slope(a, [r[2] for r in rows])))
    if shutil.which("obabel"):
        print("log-log slope, Open Babel: time %.2f, memory %.2f" % (slope(a, [max(r[3], 0.01) for r in rows]),
                                                                     slope(a, [r[4] for r in rows])))
    print()


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if not args:
        sys.exit(__doc__)
    karvo = os.path.abspath(args[0])
    folder = os.path.abspath(args[1] if len(args) > 1 else "setup_bench")
    os.makedirs(folder, exist_ok=True)
    os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
    bench(karvo, folder, "protein", tiled)
    if "--droplets" in sys.argv:
        bench(karvo, folder, "droplet", droplet)


if __name__ == "__main__":
    main()
