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
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from scaling import place  # noqa: E402  (internal-coordinate placement of the helix builder)

ENV = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
RUNS = [("conventional", "PM6 1SCF"),
        ("12/30 (default)", "PM6 1SCF VORLAN"),
        ("16/40", "PM6 1SCF VORLAN CUTOF2=16 CUTOF1=40"),
        ("20/60", "PM6 1SCF VORLAN CUTOF2=20 CUTOF1=60"),
        ("CUTOFF=200 CUTOFS=200", "PM6 1SCF VORLAN CUTOFF=200 CUTOFS=200")]


def strand(n, phi=-180.0, psi=180.0, omega=180.0):
    """H-(Ala)n-OH as an extended strand, 10n + 3 atoms."""
    out = []
    N = (0.0, 0.0, 0.0)
    CA = (1.458, 0.0, 0.0)
    C = place((0.0, 1.0, 0.0), N, CA, 1.525, 111.2, -60.0)
    out += [("N", N), ("H", place(C, CA, N, 1.01, 109.5, 60.0)), ("H", place(C, CA, N, 1.01, 109.5, 180.0))]
    for i in range(n):
        if i > 0:
            N = place(prev_n, prev_ca, C, 1.329, 116.2, psi)
            CA2 = place(prev_ca, C, N, 1.458, 121.7, omega)
            out += [("N", N), ("H", place(prev_ca, C, N, 1.01, 119.0, 0.0))]
            C2 = place(C, N, CA2, 1.525, 111.2, phi)
            CA, C = CA2, C2
        CB = place(C, N, CA, 1.53, 110.5, -122.5)
        out += [("C", CA), ("H", place(C, N, CA, 1.09, 109.5, 117.0)), ("C", CB)]
        out += [("H", place(N, CA, CB, 1.09, 109.5, t)) for t in (60.0, 180.0, 300.0)]
        out += [("C", C), ("O", place(N, CA, C, 1.23, 120.5, psi + 180.0))]
        prev_n, prev_ca = N, CA
    oh = place(prev_n, prev_ca, C, 1.34, 114.0, psi)
    out += [("O", oh), ("H", place(prev_ca, C, oh, 0.97, 107.0, 180.0))]
    return out


def run(karvo, folder, name, keywords, atoms):
    with open(os.path.join(folder, name + ".kar"), "w") as f:
        f.write("%s\n%s, %d atoms\nVORLAN cut-off table\n" % (keywords, name, len(atoms)))
        for el, (x, y, z) in atoms:
            f.write("%-2s %12.6f %12.6f %12.6f\n" % (el, x, y, z))
        f.write("\n")
    p = subprocess.run(["/usr/bin/time", "-v", karvo, name + ".kar"], cwd=folder, env=ENV,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    cpu = sum(float(x) for x in re.findall(r"(?:User|System) time \(seconds\): ([0-9.]+)", p.stderr))
    text = open(os.path.join(folder, name + ".out"), errors="replace").read()
    heat = re.search(r"FINAL HEAT OF FORMATION = +(\S+)", text)
    return float(heat.group(1)) if heat else float("nan"), cpu


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    opts = dict(o[2:].split("=", 1) if "=" in o else (o[2:], "") for o in sys.argv[1:] if o.startswith("--"))
    if not args:
        sys.exit(__doc__)
    karvo = os.path.abspath(args[0])
    folder = os.path.abspath(args[1] if len(args) > 1 else "vorlan_cutoffs")
    os.makedirs(folder, exist_ok=True)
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
