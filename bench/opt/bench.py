#!/usr/bin/env python3
"""Optimiser benchmark: the 83-atom alanine octapeptide H-(Ala)8-OH from one
Open Babel builder geometry, every Cartesian coordinate a variable (XYZ),
AM1 and PM6: KARVO's eigenvector following and L-BFGS against CP2K's BFGS
and LBFGS.  Every run stops at the same gradient norm g (kcal/mol/Angstrom):
KARVO with GNORM=g, CP2K with RMS_FORCE = g / (1185.82 sqrt(3N)) hartree/bohr
and its three other criteria at 10, so that only this one binds.

    bench.py inputs [DIR [XYZ]]    build the geometry (obabel -h --gen3d med; its builder is
                                   random, so XYZ, e.g. builder.xyz beside this script, gives
                                   the geometry of results.txt instead) and write the KARVO
                                   data sets and CP2K inputs for g = 1.0
    bench.py refine [DIR]          from CP2K BFGS's g = 1.0 results, the inputs for g = 0.1
    bench.py karvo KARVO [DIR [PATTERN]]   run KARVO: energy-and-gradient evaluations (SCF
                                   CALCULATIONS), seconds, peak memory, final heat
    bench.py cp2k [DIR [PATTERN]]  run CP2K (by hand only): evaluations, seconds, final heat

DIR defaults to ./peptide.  PATTERN keeps the runs whose names contain it (e.g. "g01",
"am1_bfgs_g1"): refine needs only the CP2K BFGS g = 1.0 runs.  One core:
OPENBLAS_NUM_THREADS=1, OMP_NUM_THREADS=1.  The figures of a run from builder.xyz are in
results.txt beside this script.
"""
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
from cp2k_input import cp2k_input, geo_opt  # noqa: E402

SMILES = "N[C@@H](C)C(=O)" + "N[C@@H](C)C(=O)" * 6 + "N[C@@H](C)C(=O)O"
METHODS = ["AM1", "PM6"]
KARVO_OPTIMISERS = {"ef": "EF", "lbfgs": "LBFGS"}
CP2K_OPTIMISERS = {"bfgs": "BFGS", "lbfgs": "LBFGS"}
HARTREE_BOHR = 1185.82  # kcal/mol/Angstrom

CP2K = cp2k_input("{name}", "GEO_OPT", "{method}", "{coords}", print_level="LOW",
                  between=geo_opt("{optimiser}", "5000", "10.0", "{rms:.6E}", "10.0", "10.0"),
                  scf=("SCF_GUESS ATOMIC", "EPS_SCF 1.0E-8", "MAX_SCF 1000"), abc="60.0 60.0 60.0")


def build(folder):
    env = dict(os.environ, OMP_NUM_THREADS="1")
    xyz = subprocess.run(["obabel", "-:" + SMILES, "-h", "--gen3d", "med", "-oxyz"], capture_output=True, text=True,
                         env=env).stdout
    lines = xyz.splitlines()[2:]
    atoms = [(l.split()[0], tuple(float(v) for v in l.split()[1:4])) for l in lines if l.strip()]
    with open(os.path.join(folder, "builder.xyz"), "w") as f:
        f.write("%d\nH-(Ala)8-OH, obabel -h --gen3d med\n" % len(atoms))
        for el, (x, y, z) in atoms:
            f.write("%-2s %14.8f %14.8f %14.8f\n" % (el, x, y, z))
    return atoms


def read_xyz(path):
    lines = open(path).read().splitlines()
    n = int(lines[0])
    return [(l.split()[0], tuple(float(v) for v in l.split()[1:4])) for l in lines[-n:]]


def write_inputs(folder, atoms, g, tag, methods=METHODS):
    n = len(atoms)
    for method in methods:
        for key, opt in KARVO_OPTIMISERS.items():
            with open(os.path.join(folder, "karvo_%s_%s_%s.kar" % (method.lower(), key, tag)), "w") as f:
                f.write("%s XYZ %s GNORM=%g\nH-(Ala)8-OH\noptimiser benchmark\n" % (method, opt, g))
                for el, (x, y, z) in atoms:
                    f.write("%-2s %14.8f 1 %14.8f 1 %14.8f 1\n" % (el, x, y, z))
                f.write("\n")
        for key, opt in CP2K_OPTIMISERS.items():
            name = "cp2k_%s_%s_%s" % (method.lower(), key, tag)
            coords = "\n".join("      %-2s %14.8f %14.8f %14.8f" % (el, *xyz) for el, xyz in atoms)
            rms = g / (HARTREE_BOHR * math.sqrt(3 * n))
            with open(os.path.join(folder, name + ".inp"), "w") as f:
                f.write(CP2K.format(name=name, optimiser=opt, rms=rms, method=method, coords=coords))


def timed(cmd, cwd):
    p = subprocess.run(["/usr/bin/time", "-v"] + cmd, cwd=cwd, capture_output=True, text=True)
    wall = re.search(r"Elapsed \(wall clock\) time.*: (\S+)", p.stderr).group(1)
    parts = [float(x) for x in wall.split(":")]
    seconds = sum(v * 60 ** i for i, v in enumerate(reversed(parts)))
    rss = int(re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr).group(1))
    return seconds, rss


def runs(folder, prefix, suffix, pattern):
    return sorted(f for f in os.listdir(folder) if f.startswith(prefix) and f.endswith(suffix) and pattern in f)


def run_karvo(karvo, folder, pattern=""):
    print("%-28s %8s %9s %9s %14s" % ("KARVO run", "evals", "seconds", "MB", "heat"))
    for name in runs(folder, "karvo_", ".kar", pattern):
        seconds, rss = timed([karvo, name], folder)
        out = open(os.path.join(folder, name[:-4] + ".out")).read()
        evals = re.findall(r"SCF CALCULATIONS\s+=\s+(\d+)", out)
        heat = re.findall(r"FINAL HEAT OF FORMATION =\s+(\S+)", out)
        print("%-28s %8s %9.1f %9.1f %14s" % (name[:-4], evals[-1] if evals else "-", seconds, rss / 1024.0,
                                               heat[-1] if heat else "-"), flush=True)


def run_cp2k(folder, pattern=""):
    env = dict(os.environ, OMP_NUM_THREADS="1")
    print("%-28s %8s %9s %14s" % ("CP2K run", "evals", "seconds", "heat"))
    for name in runs(folder, "cp2k_", ".inp", pattern):
        p = subprocess.run(["/usr/bin/time", "-v", "cp2k.psmp", "-i", name, "-o", name[:-4] + ".out"], cwd=folder, env=env,
                           capture_output=True, text=True)
        wall = re.search(r"Elapsed \(wall clock\) time.*: (\S+)", p.stderr).group(1)
        seconds = sum(float(v) * 60 ** i for i, v in enumerate(reversed(wall.split(":"))))
        out = open(os.path.join(folder, name[:-4] + ".out")).read()
        evals = len(re.findall(r"SCF run converged", out))
        heat = re.findall(r"Heat of formation \[kcal/mol\]:\s+(\S+)", out)
        print("%-28s %8d %9.1f %14s" % (name[:-4], evals, seconds, heat[-1] if heat else "-"), flush=True)


if __name__ == "__main__":
    what = sys.argv[1] if len(sys.argv) > 1 else ""
    if what == "inputs":
        folder = sys.argv[2] if len(sys.argv) > 2 else "peptide"
        os.makedirs(folder, exist_ok=True)
        if len(sys.argv) > 3:
            atoms = read_xyz(sys.argv[3])
            with open(os.path.join(folder, "builder.xyz"), "w") as f:
                f.write(open(sys.argv[3]).read())
        else:
            atoms = build(folder)
        write_inputs(folder, atoms, 1.0, "g1")
    elif what == "refine":
        folder = sys.argv[2] if len(sys.argv) > 2 else "peptide"
        for method in METHODS:
            name = os.path.join(folder, "cp2k_%s_bfgs_g1" % method.lower())
            if not os.path.exists(name + ".out") or "GEOMETRY OPTIMIZATION COMPLETED" not in open(name + ".out").read():
                print("%s: the CP2K BFGS g = 1.0 run has not finished (%s.out)" % (method, name))
                continue
            write_inputs(folder, read_xyz(name + "-pos-1.xyz"), 0.1, "g01", [method])
    elif what == "karvo":
        run_karvo(os.path.abspath(sys.argv[2]), sys.argv[3] if len(sys.argv) > 3 else "peptide",
                  sys.argv[4] if len(sys.argv) > 4 else "")
    elif what == "cp2k":
        run_cp2k(sys.argv[2] if len(sys.argv) > 2 else "peptide", sys.argv[3] if len(sys.argv) > 3 else "")
    else:
        print(__doc__)
