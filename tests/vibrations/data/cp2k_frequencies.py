#!/usr/bin/env python3
"""Reference frequencies from CP2K, run by hand (never in CI or a test).

For each molecule and method: GEO_OPT (BFGS, MAX_FORCE 1.0E-6, EPS_SCF
1.0E-9) from the start geometry below, then VIBRATIONAL_ANALYSIS (DX 0.001)
at the optimum, with this program's atomic masses in &KIND MASS.  Writes
cp2k_frequencies.txt beside this script: per case the optimised Cartesian
geometry (Angstrom) and the frequencies (cm-1, imaginary ones negative).

Usage: OMP_NUM_THREADS=1 python3 cp2k_frequencies.py [workdir]
(with CP2K 2023.1 the whole set takes about three minutes)
"""
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools"))
from cp2k_input import cp2k_input, section  # noqa: E402

MASS = {"H": 1.0079, "D": 2.014, "C": 12.011, "N": 14.007, "O": 15.999}

MOLECULES = {
    "water": [("O", 0.0, 0.0, 0.0), ("H", 0.96, 0.0, 0.0), ("H", -0.24, 0.93, 0.0)],
    "d2o": [("O", 0.0, 0.0, 0.0), ("D", 0.96, 0.0, 0.0), ("D", -0.24, 0.93, 0.0)],
    "formaldehyde": [("C", 0.0, 0.0, 0.0), ("O", 1.22, 0.0, 0.0), ("H", -0.55, 0.94, 0.0), ("H", -0.55, -0.94, 0.0)],
    "ammonia": [("N", 0.0, 0.0, 0.1), ("H", 0.94, 0.0, -0.28), ("H", -0.47, 0.814, -0.28), ("H", -0.47, -0.814, -0.28)],
    # planar start: the optimum within D3h is a saddle point
    "ammonia_planar": [("N", 0.0, 0.0, 0.0), ("H", 1.0, 0.0, 0.0), ("H", -0.5, 0.866, 0.0), ("H", -0.5, -0.866, 0.0)],
    "methane": [("C", 0.0, 0.0, 0.0), ("H", 0.63, 0.63, 0.63), ("H", -0.63, -0.63, 0.63), ("H", -0.63, 0.63, -0.63),
                ("H", 0.63, -0.63, -0.63)],
    "hcn": [("H", -1.07, 0.0, 0.0), ("C", 0.0, 0.0, 0.0), ("N", 1.16, 0.0, 0.0)],
    "co2": [("O", -1.17, 0.0, 0.0), ("C", 0.0, 0.0, 0.0), ("O", 1.17, 0.0, 0.0)],
    "ethylene": [("C", 0.667, 0.0, 0.0), ("C", -0.667, 0.0, 0.0), ("H", 1.23, 0.92, 0.0), ("H", 1.23, -0.92, 0.0),
                 ("H", -1.23, 0.92, 0.0), ("H", -1.23, -0.92, 0.0)],
    "methanol": [("C", 0.0, 0.0, 0.0), ("O", 1.41, 0.0, 0.0), ("H", 1.73, 0.9, 0.0), ("H", -0.36, -1.03, 0.0),
                 ("H", -0.36, 0.51, 0.89), ("H", -0.36, 0.51, -0.89)],
    "formic_acid": [("C", 0.0, 0.0, 0.0), ("O", 1.2, 0.0, 0.0), ("O", -0.67, 1.15, 0.0), ("H", 0.0, 1.85, 0.0),
                    ("H", -0.55, -0.94, 0.0)],
    "benzene": [("C", 1.39 * math.cos(math.radians(60 * k)), 1.39 * math.sin(math.radians(60 * k)), 0.0)
                for k in range(6)] + [("H", 2.47 * math.cos(math.radians(60 * k)), 2.47 * math.sin(math.radians(60 * k)), 0.0)
                                      for k in range(6)],
    # eclipsed start: the optimum within D3h is a saddle point
    "ethane_eclipsed": [("C", 0.765, 0.0, 0.0), ("C", -0.765, 0.0, 0.0)]
    + [("H", s * 1.16, 1.02 * math.cos(math.radians(a)), 1.02 * math.sin(math.radians(a))) for s in (1, -1)
       for a in (0, 120, 240)],
}

MOTION = section("MOTION", section("GEO_OPT", ["OPTIMIZER BFGS", "MAX_FORCE 1.0E-6", "MAX_ITER 1000"], 0), 0)
VIB = section("VIBRATIONAL_ANALYSIS", ["DX 0.001", "NPROC_REP 1"], 0)
TEMPLATE = cp2k_input("{project}", "{run}", "{method}", "{coords}", print_level="LOW",
                      between="\n".join(MOTION + VIB) + "\n", charge=False, se_cutoffs=False,
                      scf=("EPS_SCF 1.0E-9", "MAX_SCF 500"), abc="20 20 20", after_coords="{kinds}\n")


def kinds(atoms):
    out = []
    for el in sorted({a[0] for a in atoms}):
        elem = " ELEMENT H" if el == "D" else ""
        out.append(f"    &KIND {el}\n     {elem}\n      MASS {MASS[el]}\n    &END KIND")
    return "\n".join(out)


def run(project, run_type, method, atoms, work):
    coords = "\n".join(f"{a[0]} {a[1]:.10f} {a[2]:.10f} {a[3]:.10f}" for a in atoms)
    text = TEMPLATE.format(project=project, run=run_type, method=method, coords=coords, kinds=kinds(atoms))
    inp = os.path.join(work, project + ".inp")
    with open(inp, "w") as f:
        f.write(text)
    log = os.path.join(work, project + ".log")
    subprocess.run(["cp2k.psmp", "-i", inp, "-o", log], cwd=work, check=True,
                   env=dict(os.environ, OMP_NUM_THREADS="1"))
    return log


def last_frame(xyz, n):
    lines = open(xyz).read().splitlines()
    frame = lines[-n:]
    return [(w[0], float(w[1]), float(w[2]), float(w[3])) for w in (l.split() for l in frame)]


def main():
    work = sys.argv[1] if len(sys.argv) > 1 else "/tmp/karvo_cp2k_vib"
    os.makedirs(work, exist_ok=True)
    version = subprocess.run(["cp2k.psmp", "--version"], capture_output=True, text=True).stdout.splitlines()[0]
    out = [f"# {version}, one thread; GEO_OPT BFGS MAX_FORCE 1.0E-6 EPS_SCF 1.0E-9, VIBRATIONAL_ANALYSIS DX 0.001",
           "# case method; then atoms (symbol x y z, Angstrom); then 'freq' and the frequencies in cm-1"]
    for method in ("AM1", "PM6"):
        for name, atoms in MOLECULES.items():
            project = f"{name}_{method.lower()}"
            run(project + "_opt", "GEO_OPT", method, atoms, work)
            opt = last_frame(os.path.join(work, project + "_opt-pos-1.xyz"), len(atoms))
            opt = [(a[0], *o[1:]) for a, o in zip(atoms, opt)]
            log = run(project + "_vib", "VIBRATIONAL_ANALYSIS", method, opt, work)
            freqs = []
            for line in open(log):
                if "VIB|Frequency" in line:
                    freqs += [float(v) for v in re.findall(r"-?\d+\.\d+", line)]
            out.append(f"case {name} {method}")
            out += [f"{a[0]} {a[1]:.10f} {a[2]:.10f} {a[3]:.10f}" for a in opt]
            out.append("freq " + " ".join(f"{v:.3f}" for v in freqs))
            print(out[-1 - len(opt) - 1], freqs, flush=True)
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "cp2k_frequencies.txt"), "w") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
