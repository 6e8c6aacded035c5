#!/usr/bin/env python3
"""CP2K reference numbers for the path and grid tests.  Run by hand only
(never in CI), one thread:

    paths_cp2k.py torsions   butane C-C-C-C at 0, 30, ..., 180 degrees and
                             ethane H-C-C-H at 60 (staggered) and 0 (eclipsed):
                             GEO_OPT with the dihedral held by a TORSION colvar
                             restraint of K 10 Hartree/rad^2, then one energy at
                             the optimum; writes torsions_am1.txt
    paths_cp2k.py grid OUT   single points at the geometries of the water grid
                             printed in OUT, KARVO's output of
                             ../../jobs/path_water_grid/water.kar; writes grid_am1.txt

The starting geometries are the Z-matrices of the butane data sets in
../../jobs/path_butane_list and of the ethane path in ../test_paths.cpp (same
bond lengths and angles, the driven dihedral set to the target).  Every heat is given with the
change that exact Slater overlaps make to CP2K's heat (its resonance
integrals come from STO-6G expansions), from heats.py.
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
sys.path.insert(0, os.path.join(HERE, "..", "..", "optimizers", "cp2k"))
import minima  # noqa: E402

RAD = math.pi / 180.0


def zmatrix_to_xyz(lines):
    """lines: (element, r, angle deg, dihedral deg, na, nb, nc) with 1-based references."""
    xyz = []
    for k, (el, r, a, d, na, nb, nc) in enumerate(lines):
        if k == 0:
            p = (0.0, 0.0, 0.0)
        elif k == 1:
            p = (xyz[na - 1][1] + r, xyz[na - 1][2], xyz[na - 1][3])
        else:
            A = xyz[na - 1][1:]
            B = xyz[nb - 1][1:]
            if k == 2:
                C = (B[0], B[1] + 1.0, B[2])
                d = 0.0
            else:
                C = xyz[nc - 1][1:]
            p = place(A, B, C, r, a * RAD, d * RAD)
        xyz.append((el, *p))
    return xyz


def sub(u, v):
    return [u[i] - v[i] for i in range(3)]


def cross(u, v):
    return [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]


def unit(u):
    n = math.sqrt(sum(x * x for x in u))
    return [x / n for x in u]


def place(A, B, C, r, theta, phi):
    """Atom at distance r from A, angle theta with B, dihedral phi with C."""
    bc = unit(sub(A, B))
    n = unit(cross(sub(B, C), bc))
    m = cross(n, bc)
    d2 = [-r * math.cos(theta), r * math.sin(theta) * math.cos(phi), r * math.sin(theta) * math.sin(phi)]
    return tuple(A[i] + d2[0] * bc[i] + d2[1] * m[i] + d2[2] * n[i] for i in range(3))


def dihedral(xyz, i, j, k, l):
    p = [xyz[n - 1][1:] for n in (i, j, k, l)]
    b0, b1, b2 = sub(p[0], p[1]), sub(p[2], p[1]), sub(p[3], p[2])
    b1u = unit(b1)
    v = [b0[q] - sum(b0[t] * b1u[t] for t in range(3)) * b1u[q] for q in range(3)]
    w = [b2[q] - sum(b2[t] * b1u[t] for t in range(3)) * b1u[q] for q in range(3)]
    x = sum(v[q] * w[q] for q in range(3))
    y = sum(cross(b1u, v)[q] * w[q] for q in range(3))
    return math.degrees(math.atan2(y, x))


def butane(phi):
    return [("C", 0, 0, 0, 0, 0, 0), ("C", 1.52, 0, 0, 1, 0, 0), ("C", 1.52, 112.0, 0, 2, 1, 0),
            ("C", 1.52, 112.0, phi, 3, 2, 1),
            ("H", 1.10, 110.0, 60.0, 1, 2, 3), ("H", 1.10, 110.0, 180.0, 1, 2, 3),
            ("H", 1.10, 110.0, 300.0, 1, 2, 3),
            ("H", 1.10, 109.0, 120.0, 2, 3, 1), ("H", 1.10, 109.0, 240.0, 2, 3, 1),
            ("H", 1.10, 109.0, 120.0, 3, 2, 4), ("H", 1.10, 109.0, 240.0, 3, 2, 4),
            ("H", 1.10, 110.0, 60.0, 4, 3, 2), ("H", 1.10, 110.0, 180.0, 4, 3, 2),
            ("H", 1.10, 110.0, 300.0, 4, 3, 2)]


def ethane(phi):
    return [("C", 0, 0, 0, 0, 0, 0), ("C", 1.52, 0, 0, 1, 0, 0),
            ("H", 1.10, 110.0, 0, 1, 2, 0), ("H", 1.10, 110.0, phi, 2, 1, 3),
            ("H", 1.10, 110.0, 120.0, 1, 2, 3), ("H", 1.10, 110.0, 240.0, 1, 2, 3),
            ("H", 1.10, 110.0, 120.0, 2, 1, 4), ("H", 1.10, 110.0, 240.0, 2, 1, 4)]


RESTRAINT = """    &COLVAR
      &TORSION
        ATOMS {atoms}
      &END TORSION
    &END COLVAR
"""
# GEO_OPT as for the optimiser tests, with the dihedral restrained
MOTION = minima.OPT.replace("&MOTION\n", """&MOTION
  &CONSTRAINT
    &COLLECTIVE
      COLVAR 1
      INTERMOLECULAR
      TARGET {target}
      &RESTRAINT
        K 10.0
      &END RESTRAINT
    &END COLLECTIVE
  &END CONSTRAINT
""")


def version():
    v = subprocess.run(["cp2k", "--version"], capture_output=True, text=True).stdout.splitlines()
    return " ".join(l.strip() for l in v[:2])


def run(work, name, text):
    env = dict(os.environ, OMP_NUM_THREADS="1")
    inp, out = os.path.join(work, name + ".inp"), os.path.join(work, name + ".out")
    open(inp, "w").write(text)
    subprocess.run(["cp2k.psmp", "-i", inp, "-o", out], cwd=work, env=env, check=False,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return open(out).read()


def coords(atoms):
    return "\n".join("      %-2s %14.8f %14.8f %14.8f" % a for a in atoms)


def energy(work, name, atoms):
    text = run(work, name + "_e", heats.CP2K_INPUT.format(name=name + "_e", method="AM1", coords=coords(atoms))
               .replace("    &POISSON", heats.CP2K_PRINT))
    hof = float(re.search(heats.NUMBERS["hof"], text).group(1))
    change, _ = heats.overlap_change("AM1", atoms, text)
    return hof, change


def restrained_minimum(work, name, atoms, quad, target):
    text = heats.CP2K_INPUT.format(name=name, method="AM1", coords=coords(atoms))
    text = text.replace("RUN_TYPE ENERGY", "RUN_TYPE GEO_OPT")
    text = text.replace("    &COORD", RESTRAINT.format(atoms=" ".join(map(str, quad))) + "    &COORD")
    text += MOTION.format(target="%.10f" % (target * RAD))
    log = run(work, name, text)
    if "GEOMETRY OPTIMIZATION COMPLETED" not in log:
        print("%s: not converged" % name, file=sys.stderr)
    lines = open(os.path.join(work, name + "-pos-1.xyz")).read().splitlines()
    final = [(l.split()[0], *(float(v) for v in l.split()[1:4])) for l in lines[-len(atoms):]]
    hof, change = energy(work, name, final)
    return final, hof, change


def torsions():
    rows = []
    with tempfile.TemporaryDirectory() as work:
        for phi in range(0, 181, 30):
            atoms = zmatrix_to_xyz(butane(phi))
            final, hof, change = restrained_minimum(work, "butane%d" % phi, atoms, (1, 2, 3, 4), phi)
            got = dihedral(final, 1, 2, 3, 4)
            rows.append(("butane", phi, got, hof, change))
            print(rows[-1], flush=True)
        for phi in (60, 0):
            atoms = zmatrix_to_xyz(ethane(phi))
            final, hof, change = restrained_minimum(work, "ethane%d" % phi, atoms, (3, 1, 2, 4), phi)
            got = dihedral(final, 3, 1, 2, 4)
            rows.append(("ethane", phi, got, hof, change))
            print(rows[-1], flush=True)
    with open(os.path.join(HERE, "torsions_am1.txt"), "w") as f:
        f.write("# AM1 minima with one dihedral held (TORSION colvar RESTRAINT K 10 Hartree/rad^2) from %s,\n"
                "# one thread, GEO_OPT BFGS MAX_FORCE 1e-6, EPS_SCF 1e-9, then one energy (paths_cp2k.py torsions)\n"
                "# molecule, target dihedral (deg), dihedral reached (deg), heat of formation (kcal/mol),\n"
                "# change for exact Slater overlaps (kcal/mol)\n" % version())
        for r in rows:
            f.write("%-8s %5d %12.5f %16.8f %10.5f\n" % r)


def grid(out_file):
    """Geometries printed after each ' :' line of the final grid pass: water
    as O / H r1 / H r2 angle, in data-set form."""
    lines = open(out_file).read().splitlines()
    points = []
    for i, l in enumerate(lines):
        if l.startswith("       FIRST VARIABLE   SECOND VARIABLE FUNCTION"):
            f = lines[i + 1].split()
            geo = []
            k = i + 2
            while len(geo) < 3:
                t = lines[k].split()
                k += 1
                if t and t[0] in ("O", "H"):
                    geo.append(t)
            r1, r2 = float(geo[1][1]), float(geo[2][1])
            ang = float(geo[2][3])
            points.append((float(f[1]), float(f[2]), float(f[3]), r1, r2, ang))
    rows = []
    with tempfile.TemporaryDirectory() as work:
        for n, (a, b, h, r1, r2, ang) in enumerate(points):
            atoms = zmatrix_to_xyz([("O", 0, 0, 0, 0, 0, 0), ("H", r1, 0, 0, 1, 0, 0),
                                    ("H", r2, ang, 0, 1, 2, 0)])
            hof, change = energy(work, "w%d" % n, atoms)
            rows.append((a, b, ang, h, hof, change))
            print(rows[-1], flush=True)
    with open(os.path.join(HERE, "grid_am1.txt"), "w") as f:
        f.write("# AM1 single points from %s, one thread, EPS_SCF 1e-9, at the geometries of the water grid\n"
                "# (paths_cp2k.py grid): first O-H, second O-H (Angstrom), H-O-H angle (deg) as KARVO printed\n"
                "# them, KARVO's heat, CP2K's heat, change of CP2K's heat for exact Slater overlaps (kcal/mol)\n"
                % version())
        for r in rows:
            f.write("%9.5f %9.5f %10.4f %14.6f %16.8f %10.5f\n" % r)


if __name__ == "__main__":
    if sys.argv[1:2] == ["torsions"]:
        torsions()
    elif sys.argv[1:2] == ["grid"]:
        grid(sys.argv[2])
    else:
        sys.exit(__doc__)
