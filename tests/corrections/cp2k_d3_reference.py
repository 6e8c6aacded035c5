#!/usr/bin/env python3
"""Reference numbers of the DFT-D3 dispersion from CP2K, run by hand.

Not part of the test suite: run it where CP2K 2023.1 (Debian packages cp2k
and cp2k-data) is installed, then commit the file it writes,
tests/corrections/cp2k_d3_reference.csv, which the unit tests read.

For each system CP2K runs PM6 twice, with and without &SE DISPERSION
(DISPERSION_PARAMETER_FILE /usr/share/cp2k/dftd3.dat, DISPERSION_RADIUS 80,
D3_SCALING 1.0 1.56 1.009).  The energy is its "Dispersion energy [eV]" line,
the gradient of the dispersion energy the difference of the two force
tables (hartree/bohr).  CP2K has no hydrogen-bond term, so these are
-(s6 E6 + s18 E8) alone.

Usage:  python3 tests/corrections/cp2k_d3_reference.py [scratch folder]
"""

import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "cp2k_d3_reference.csv")
SYMBOL = {1: "H", 6: "C", 7: "N", 8: "O", 9: "F", 14: "Si", 15: "P", 16: "S", 17: "Cl", 30: "Zn", 35: "Br",
          53: "I"}


def pairs():
    return [("pair_%s" % SYMBOL[z], [(z, 0.0, 0.0, 0.0), (z, 0.0, 0.0, 4.0)]) for z in
            (1, 6, 7, 8, 9, 14, 15, 16, 17, 35, 53, 30)]


def methane(c, flip):
    s = 1.09 / math.sqrt(3.0)
    sign = -1.0 if flip else 1.0
    return [(6, c[0], c[1], c[2])] + [(1, c[0] + sign * a * s, c[1] + sign * b * s, c[2] + sign * d * s)
                                       for a, b, d in ((1, 1, 1), (-1, -1, 1), (-1, 1, -1), (1, -1, -1))]


def benzene():
    atoms = []
    for k in range(6):
        t = math.pi / 3.0 * k
        atoms.append((6, 1.39 * math.cos(t), 1.39 * math.sin(t), 0.0))
    for k in range(6):
        t = math.pi / 3.0 * k
        atoms.append((1, 2.48 * math.cos(t), 2.48 * math.sin(t), 0.0))
    return atoms


def molecules():
    water = [(8, -1.551007, -0.114520, 0.0), (1, -1.934259, 0.762503, 0.0), (1, -0.599677, 0.040712, 0.0),
             (8, 1.350625, 0.111469, 0.0), (1, 1.680398, -0.373741, -0.758561),
             (1, 1.680398, -0.373741, 0.758561)]
    formaldehyde_ammonia = [(8, 0.0, 0.0, 0.0), (6, 0.0, 0.0, 1.21), (1, 0.0, 0.94, 1.79), (1, 0.0, -0.94, 1.79),
                            (7, 0.3, 0.1, -3.05), (1, 0.2, 0.05, -2.04), (1, 1.22, -0.25, -3.3),
                            (1, -0.35, -0.55, -3.45)]
    return [("methane_dimer", methane((0.0, 0.0, 0.0), False) + methane((0.2, 0.1, 3.7), True)),
            ("benzene", benzene()), ("formaldehyde_ammonia", formaldehyde_ammonia), ("water_dimer", water)]


def cp2k_input(name, atoms, dispersion):
    se = ["        DISPERSION T", "        DISPERSION_PARAMETER_FILE /usr/share/cp2k/dftd3.dat",
          "        DISPERSION_RADIUS 80", "        D3_SCALING 1.0 1.56 1.009"] if dispersion else []
    coords = ["%s %.10f %.10f %.10f" % (SYMBOL[z], x, y, w) for z, x, y, w in atoms]
    return "\n".join(["&GLOBAL", "  PROJECT %s" % name, "  RUN_TYPE ENERGY_FORCE", "  PRINT_LEVEL MEDIUM",
                      "&END GLOBAL", "&FORCE_EVAL", "  METHOD QS", "  &DFT", "    &QS", "      METHOD PM6",
                      "      &SE"] + se + ["      &END SE", "    &END QS", "    &SCF", "      MAX_SCF 300",
                                           "      EPS_SCF 1.0E-9", "    &END SCF", "    &POISSON",
                                           "      PERIODIC NONE", "      POISSON_SOLVER MT", "    &END POISSON",
                                           "  &END DFT", "  &SUBSYS", "    &CELL", "      ABC 30 30 30",
                                           "      PERIODIC NONE", "    &END CELL", "    &COORD"] + coords +
                     ["    &END COORD", "  &END SUBSYS", "  &PRINT", "    &FORCES ON", "    &END FORCES",
                      "  &END PRINT", "&END FORCE_EVAL", ""])


def run(folder, name, atoms, dispersion):
    tag = "%s_%s" % (name, "d3" if dispersion else "plain")
    inp = os.path.join(folder, tag + ".inp")
    with open(inp, "w") as f:
        f.write(cp2k_input(tag, atoms, dispersion))
    env = dict(os.environ, OMP_NUM_THREADS="1")
    text = subprocess.run(["cp2k.psmp", "-i", inp], cwd=folder, env=env, capture_output=True, text=True).stdout
    energy = None
    m = re.search(r"Dispersion energy \[eV\]:\s+(\S+)", text)
    if m:
        energy = float(m.group(1))
    forces = []
    block = text.split("ATOMIC FORCES in [a.u.]")[-1].splitlines()
    for line in block:
        w = line.split()
        if len(w) == 6 and w[0].isdigit():
            forces.append([float(v) for v in w[3:6]])
        if line.startswith(" SUM OF ATOMIC FORCES"):
            break
    return energy, forces


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/tmp/karvo_cp2k_d3"
    os.makedirs(folder, exist_ok=True)
    version = subprocess.run(["cp2k.psmp", "--version"], capture_output=True, text=True).stdout.splitlines()[0]
    lines = ["# DFT-D3 dispersion from %s (Debian cp2k 2023.1), PM6, &SE DISPERSION T," % version.strip(),
             "# DISPERSION_PARAMETER_FILE /usr/share/cp2k/dftd3.dat, DISPERSION_RADIUS 80, D3_SCALING 1.0 1.56 1.009.",
             "# Written by tests/corrections/cp2k_d3_reference.py.  energy: the Dispersion energy line (eV);",
             "# atom: element, x, y, z (Angstrom), gradient of the dispersion energy (hartree/bohr) = forces",
             "# without minus forces with DISPERSION (molecules only).",
             "kind,system,z,x,y,z_coord,value_or_gx,gy,gz"]
    for name, atoms in pairs() + molecules():
        e, fd = run(folder, name, atoms, True)
        grad = not name.startswith("pair_")
        if grad:
            _, f0 = run(folder, name, atoms, False)
        lines.append("energy,%s,,,,,%.14f,," % (name, e))
        for k, (z, x, y, w) in enumerate(atoms):
            g = ["", "", ""]
            if grad:
                g = ["%.8f" % (f0[k][c] - fd[k][c]) for c in range(3)]
            lines.append("atom,%s,%d,%.10f,%.10f,%.10f,%s,%s,%s" % (name, z, x, y, w, g[0], g[1], g[2]))
        print(name, e)
    with open(OUT, "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
