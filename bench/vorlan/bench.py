#!/usr/bin/env python3
"""VORLAN benchmark: PM6 single points on all-trans n-alkanes, the VORLAN
localized-orbital SCF beside KARVO's conventional SCF.

    bench.py KARVO [DIR] [--sizes 200,800] [--no-conventional]

For each size it prints atoms, the heat of formation of both SCFs and their
difference, CPU seconds and peak memory (from /usr/bin/time -v) of each.
Both run on one thread.  DIR defaults to ./vorlan_alkanes.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scf"))
from bench import alkane  # noqa: E402  (the alkane builder of the SCF benchmark)


def run(karvo, folder, name):
    env = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
    p = subprocess.run(["/usr/bin/time", "-v", karvo, name + ".kar"], cwd=folder, env=env,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    cpu = sum(float(x) for x in re.findall(r"(?:User|System) time \(seconds\): ([0-9.]+)", p.stderr))
    mem = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr).group(1)) / 1024.0
    heat = None
    with open(os.path.join(folder, name + ".out")) as f:
        for line in f:
            if "FINAL HEAT OF FORMATION" in line:
                heat = float(line.split()[5])
    return heat, cpu, mem


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    opts = [a for a in sys.argv[1:] if a.startswith("--")]
    karvo = os.path.abspath(args[0])
    folder = os.path.abspath(args[1] if len(args) > 1 else "vorlan_alkanes")
    sizes = [200, 401, 800]
    for o in opts:
        if o.startswith("--sizes="):
            sizes = [int(x) for x in o.split("=", 1)[1].split(",")]
    conventional = "--no-conventional" not in opts
    os.makedirs(folder, exist_ok=True)
    print("%7s %14s %14s %9s %9s %9s %9s %9s" % ("atoms", "heat VORLAN", "heat conv.", "diff", "CPU V", "CPU conv",
                                                  "MB V", "MB conv"))
    for atoms_wanted in sizes:
        n = (atoms_wanted - 2) // 3
        atoms = alkane(n)
        results = {}
        for kind, keys in (("v", "PM6 1SCF VORLAN"), ("c", "PM6 1SCF")):
            if kind == "c" and not conventional:
                continue
            name = "alkane_%d_%s" % (len(atoms), kind)
            with open(os.path.join(folder, name + ".kar"), "w") as f:
                f.write("%s\nC%dH%d\nVORLAN benchmark\n" % (keys, n, 2 * n + 2))
                for el, (x, y, z) in atoms:
                    f.write("%-2s %12.6f %12.6f %12.6f\n" % (el, x, y, z))
                f.write("\n")
            results[kind] = run(karvo, folder, name)
        hv, tv, mv = results["v"]
        hc, tc, mc = results.get("c", (float("nan"), float("nan"), float("nan")))
        print("%7d %14.5f %14.5f %9.5f %9.2f %9.2f %9.1f %9.1f" % (len(atoms), hv, hc, hv - hc, tv, tc, mv, mc))


if __name__ == "__main__":
    main()
