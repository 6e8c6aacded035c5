#!/usr/bin/env python3
"""VORLAN cut-off table: PM6 single points on extended polyalanines
H-(Ala)n-OH (beta strand, phi -180, psi 180, omega 180) of 8, 16 and 32
residues (83, 163, 323 atoms), the conventional SCF ("PM6 1SCF") beside
"PM6 1SCF VORLAN" at the cut-offs CUTOF2/CUTOF1 = 12/30 (the default),
16/40 and 20/60 Angstrom, and with CUTOFF=200 CUTOFS=200 (every pair near).

    cutoffs.py KARVO [DIR] [--residues=8,16,32] [--jobs=1] [--extra="SCFCRT=0.0001"]

For each run it prints atoms, the heat of formation, VORLAN minus
conventional (kcal/mol) and that per atom, and CPU seconds
(user + system from /usr/bin/time -v, one BLAS/OpenMP thread).
--jobs runs that many jobs at once; --extra adds keywords to every run
(a tighter SCF criterion separates the cut-offs from the convergence).  DIR defaults to ./vorlan_cutoffs.
"""
import concurrent.futures
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scaling import command_line, polyalanine, timed, write  # noqa: E402  (builder, input, timing, command line of the scaling benchmark)

RUNS = [("conventional", "PM6 1SCF"),
        ("12/30 (default)", "PM6 1SCF VORLAN"),
        ("16/40", "PM6 1SCF VORLAN CUTOF2=16 CUTOF1=40"),
        ("20/60", "PM6 1SCF VORLAN CUTOF2=20 CUTOF1=60"),
        ("CUTOFF=200 CUTOFS=200", "PM6 1SCF VORLAN CUTOFF=200 CUTOFS=200")]


def strand(n):
    """H-(Ala)n-OH as an extended strand (phi -180, psi 180, omega 180), 10n + 3 atoms."""
    return polyalanine(n, -180.0, 180.0, 180.0)


def run(karvo, folder, name, keywords, atoms):
    write(folder, name, [(el, x, y, z) for el, (x, y, z) in atoms], keywords, "VORLAN cut-off table")
    cpu, _, heat, _ = timed(karvo, folder, name)
    return (float("nan") if heat == "?" else float(heat)), cpu


def main():
    karvo, folder, opts = command_line(__doc__, "vorlan_cutoffs")
    residues = [int(x) for x in opts.get("residues", "8,16,32").split(",")]
    jobs = int(opts.get("jobs", "1"))
    extra = (" " + opts["extra"]) if opts.get("extra") else ""
    tag = "_" + re.sub(r"[^A-Za-z0-9]+", "_", opts["extra"]).strip("_") if extra else ""
    print("BLAS and OpenMP threads: 1; %d job(s) at once; extra keywords:%s; load average at start %s" % (
        jobs, extra or " none", " ".join(open("/proc/loadavg").read().split()[:3])))
    tasks = {}
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        for n in residues:
            atoms = strand(n)
            for k, (label, keys) in enumerate(RUNS):
                name = "ala%d_%d%s" % (n, k, tag)
                tasks[(n, k)] = pool.submit(run, karvo, folder, name, keys + extra, atoms)
        results = {key: t.result() for key, t in tasks.items()}
    print("%6s %22s %15s %11s %11s %8s" % ("atoms", "run", "heat kcal/mol", "V - conv", "per atom", "CPU s"))
    for n in residues:
        natoms = 10 * n + 3
        conv = results[(n, 0)][0]
        for k, (label, _) in enumerate(RUNS):
            heat, cpu = results[(n, k)]
            if k == 0:
                print("%6d %22s %15.5f %11s %11s %8.2f" % (natoms, label, heat, "", "", cpu))
            else:
                d = heat - conv
                print("%6d %22s %15.5f %11.5f %11.6f %8.2f" % (natoms, label, heat, d, d / natoms, cpu))
    print("load average at end %s" % " ".join(open("/proc/loadavg").read().split()[:3]))


if __name__ == "__main__":
    main()
