#!/usr/bin/env python3
"""Cartesian gradients of a few molecules from CP2K, for comparison with
KARVO's (by hand only, never in CI or a test).

    cp2k_gradients.py        run CP2K (cp2k.psmp, one thread) on the molecules below
                             and write cp2k_gradients.txt: per molecule and method
                             the gradient -force x 1185.8210 (Hartree/bohr to
                             kcal/mol/Angstrom), atom by atom

The geometries are those of tests/gradients/test_molecules.cpp.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "jobs", "heats"))
import heats  # noqa: E402

TO_KCAL_ANGSTROM = 1185.8210

MOLECULES = {
    "water": ([("O", 0.0, 0.0, 0.0), ("H", 0.98, 0.05, -0.03), ("H", -0.27, 0.93, 0.08)], 0, 1),
    "ethanol": ([("C", -0.05, 0.02, 0.01), ("C", 1.55, -0.03, 0.04), ("O", 2.02, 1.30, -0.05),
                 ("H", -0.42, -1.05, 0.06), ("H", -0.40, 0.50, 0.93), ("H", -0.38, 0.55, -0.88),
                 ("H", 1.90, -0.55, 0.95), ("H", 1.88, -0.60, -0.80), ("H", 2.98, 1.25, 0.02)], 0, 1),
    "sulfur_dioxide": ([("S", 0.0, 0.0, 0.0), ("O", 1.48, 0.05, 0.0), ("O", -0.45, 1.38, 0.07)], 0, 1),
    "ammonium": ([("N", 0.0, 0.0, 0.0), ("H", 1.05, 0.02, 0.0), ("H", -0.33, 0.98, 0.05),
                  ("H", -0.35, -0.49, 0.86), ("H", -0.36, -0.47, -0.90)], 1, 1),
    "methyl": ([("C", 0.0, 0.0, 0.05), ("H", 1.10, 0.0, 0.0), ("H", -0.52, 0.93, -0.03),
                ("H", -0.55, -0.92, 0.02)], 0, 2),
}
RUNS = [("water", "PM6"), ("water", "AM1"), ("ethanol", "PM6"), ("ethanol", "AM1"),
        ("sulfur_dioxide", "PM6"), ("ammonium", "PM6"), ("methyl", "PM6"), ("methyl", "AM1")]

# The input of the heats of formation, with forces, charge, spin and UKS.
INPUT = (heats.CP2K_INPUT.replace("RUN_TYPE ENERGY\n", "RUN_TYPE ENERGY_FORCE\n")
         .replace("CHARGE 0\n    MULTIPLICITY 1\n", "CHARGE {charge}\n    MULTIPLICITY {multiplicity}\n    {uks}\n")
         .replace("&END FORCE_EVAL", "  &PRINT\n    &FORCES ON\n    &END FORCES\n  &END PRINT\n&END FORCE_EVAL"))


def forces(text):
    block = text.split("ATOMIC FORCES in [a.u.]")[-1]
    rows = re.findall(r"^\s+\d+\s+\d+\s+\S+\s+(\S+)\s+(\S+)\s+(\S+)\s*$", block, re.M)
    return [tuple(float(v) for v in r) for r in rows]


def main():
    version = subprocess.run(["cp2k.psmp", "--version"], capture_output=True, text=True).stdout.splitlines()
    version = " ".join(l.strip() for l in version[:2])
    env = dict(os.environ, OMP_NUM_THREADS="1")
    lines = ["# Cartesian gradients (kcal/mol/Angstrom) = -force x %.4f, from %s," % (TO_KCAL_ANGSTROM, version),
             "# one thread, EPS_SCF 1e-9; molecule method, then one line per atom: element gx gy gz"]
    with tempfile.TemporaryDirectory() as work:
        for name, method in RUNS:
            atoms, charge, multiplicity = MOLECULES[name]
            coords = "\n".join("      %-2s %12.6f %12.6f %12.6f" % a for a in atoms)
            inp = os.path.join(work, "%s_%s.inp" % (name, method))
            out = inp[:-4] + ".out"
            with open(inp, "w") as f:
                f.write(INPUT.format(name=name, method=method, charge=charge, multiplicity=multiplicity,
                                     uks="UKS" if multiplicity > 1 else "", coords=coords))
            subprocess.run(["cp2k.psmp", "-i", inp, "-o", out], cwd=work, env=env, check=False)
            text = open(out).read() if os.path.exists(out) else ""
            f = forces(text)
            if "SCF run converged" not in text or len(f) != len(atoms):
                print("%s %s: no converged forces" % (name, method), file=sys.stderr)
                continue
            lines.append("%s %s" % (name, method))
            for (el, *_), g in zip(atoms, f):
                lines.append("  %-2s %14.6f %14.6f %14.6f" % (el, *(-TO_KCAL_ANGSTROM * v for v in g)))
    with open(os.path.join(HERE, "cp2k_gradients.txt"), "w") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
