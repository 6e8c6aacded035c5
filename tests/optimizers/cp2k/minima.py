#!/usr/bin/env python3
"""Optimised geometries of small molecules with CP2K, for the optimiser
tests.  Run by hand only (never in CI):

    minima.py [METHOD ...]     AM1 and PM6 by default

For each molecule of MOLECULES, taken from ../../jobs/heats/molecules.txt,
the start is that geometry with every coordinate moved by
0.03 sin(1.7 i + 0.9 k) Angstrom (atom i, axis k, counted from 0).  CP2K
(one thread) optimises it with GEO_OPT/BFGS to MAX_FORCE 1e-6, RMS_FORCE
5e-7, MAX_DR 1e-5, RMS_DR 5e-6, EPS_SCF 1e-9, non-periodic as in the heats
tests; then one more energy at the optimised geometry gives, through
heats.py, the change of the heat of formation when CP2K's STO-6G resonance
integrals are replaced by exact Slater overlaps.  minima_<method>.txt
receives per molecule the optimised heat, the overlap change and the
optimised Cartesian coordinates.
"""
import math
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "jobs", "heats"))
import heats  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from cp2k_input import geo_opt  # noqa: E402

# rings, torsions and multiple bonds; PM6 leaves out what it treats with a
# bond term CP2K lacks (a C-C triple bond, a nitrogen with three
# neighbours of which fewer than two are hydrogen)
MOLECULES = ["water", "ammonia", "formaldehyde", "methanol", "hydrogen_peroxide", "hydrogen_cyanide",
             "chloromethane", "fluoromethane", "methanethiol", "benzene"]

OPT = geo_opt("BFGS", "2000", "1.0E-6", "5.0E-7", "1.0E-5", "5.0E-6")


def start(atoms):
    return [(el, *(c + 0.03 * math.sin(1.7 * i + 0.9 * k) for k, c in enumerate(xyz)))
            for i, (el, *xyz) in enumerate(atoms)]


def last_geometry(xyz_file, n):
    lines = open(xyz_file).read().splitlines()
    block = lines[-n:]
    return [(l.split()[0], *(float(v) for v in l.split()[1:4])) for l in block]


def main(methods):
    version = subprocess.run(["cp2k", "--version"], capture_output=True, text=True).stdout.splitlines()
    version = " ".join(l.strip() for l in version[:2])
    env = dict(os.environ, OMP_NUM_THREADS="1")
    mols = dict(heats.molecules())
    for method in methods:
        rows = []
        with tempfile.TemporaryDirectory() as work:
            for name in MOLECULES:
                atoms = start(mols[name])
                coords = "\n".join("      %-2s %14.8f %14.8f %14.8f" % a for a in atoms)
                inp = os.path.join(work, name + ".inp")
                out = os.path.join(work, name + ".out")
                text = heats.CP2K_INPUT.format(name=name, method=method, coords=coords)
                text = text.replace("RUN_TYPE ENERGY", "RUN_TYPE GEO_OPT") + OPT
                open(inp, "w").write(text)
                subprocess.run(["cp2k", "-i", inp, "-o", out], cwd=work, env=env, check=False,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                log = open(out).read()
                if "GEOMETRY OPTIMIZATION COMPLETED" not in log:
                    print("%s %s: not converged" % (method, name), file=sys.stderr)
                    continue
                final = last_geometry(os.path.join(work, name + "-pos-1.xyz"), len(atoms))
                # one more energy at the optimum with the matrices printed
                coords = "\n".join("      %-2s %14.8f %14.8f %14.8f" % a for a in final)
                inp = os.path.join(work, name + "_energy.inp")
                out = os.path.join(work, name + "_energy.out")
                open(inp, "w").write(heats.CP2K_INPUT.format(name=name, method=method, coords=coords)
                                     .replace("    &POISSON", heats.CP2K_PRINT))
                subprocess.run(["cp2k", "-i", inp, "-o", out], cwd=work, env=env, check=False,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                text = open(out).read()
                hof = float(re.search(heats.NUMBERS["hof"], text).group(1))
                change, _ = heats.overlap_change(method, final, text)
                rows.append((name, hof, change, final))
                print("%s %-20s %14.6f %10.5f" % (method, name, hof, change))
        with open(os.path.join(HERE, "minima_%s.txt" % method.lower()), "w") as f:
            f.write("# %s minima from %s, one thread: GEO_OPT BFGS, MAX_FORCE 1e-6, RMS_FORCE 5e-7,\n"
                    "# MAX_DR 1e-5, RMS_DR 5e-6, EPS_SCF 1e-9 (minima.py)\n"
                    "# molecule, heat of formation (kcal/mol), change for exact Slater overlaps (kcal/mol),\n"
                    "# atom count, then the optimised Cartesian coordinates (Angstrom)\n" % (method, version))
            for name, hof, change, final in rows:
                f.write("%s %.8f %.6f %d\n" % (name, hof, change, len(final)))
                for a in final:
                    f.write("  %-2s %14.8f %14.8f %14.8f\n" % a)


if __name__ == "__main__":
    main([m.upper() for m in sys.argv[1:]] or ["AM1", "PM6"])
