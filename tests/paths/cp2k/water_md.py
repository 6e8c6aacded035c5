#!/usr/bin/env python3
"""Classical dynamics of water (AM1) with CP2K, for the DRC comparison.
Run by hand only (never in CI):

    water_md.py

The start is CP2K's AM1 minimum of water (../../optimizers/cp2k/minima_am1.txt).
The velocities put about 2 kcal/mol into the O-H stretches: each hydrogen
moves along its bond (3.6e5 and 2.2e5 cm/s), the oxygen takes the recoil,
and the rigid-body motion (linear and angular momentum) is projected out
with the program's masses (H 1.0079, O 15.999).  CP2K (one thread) runs NVE
dynamics with a step of 0.05 fs for 50 fs, EPS_SCF 1e-10, non-periodic as in
the heats tests, with the masses set in &KIND MASS.  water_md.txt receives
the coordinates, the velocities in the DRC convention (cm/s, the atoms move
by minus the vector) and, at every femtosecond, the change of the potential
energy from the start (kcal/mol) and the two O-H distances (Angstrom).
"""
import math
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "jobs", "heats"))
import heats  # noqa: E402

sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from cp2k_input import mass_kinds  # noqa: E402

MASS = {"O": 15.999, "H": 1.0079}
HARTREE_KCAL = 627.5094740631  # CODATA 2018 Hartree in kcal/mol
BOHR = 0.529177210903
AU_TIME = 2.4188843265857e-17  # s
STEP_FS = 0.05
STEPS = 1000


def water_minimum():
    path = os.path.join(HERE, "..", "..", "optimizers", "cp2k", "minima_am1.txt")
    lines = [l for l in open(path) if not l.startswith("#")]
    for i, l in enumerate(lines):
        w = l.split()
        if w and w[0] == "water":
            return [(a.split()[0], *map(float, a.split()[1:4])) for a in lines[i + 1:i + 1 + int(w[3])]]
    raise SystemExit("no water in minima_am1.txt")


def velocities(atoms):
    """Physical velocities (cm/s): stretches, no linear or angular momentum."""
    o = atoms[0][1:]
    v = [[0.0] * 3 for _ in atoms]
    for k, speed in ((1, 3.6e5), (2, 2.2e5)):
        d = [atoms[k][1 + i] - o[i] for i in range(3)]
        r = math.sqrt(sum(x * x for x in d))
        v[k] = [speed * x / r for x in d]
    m = [MASS[a[0]] for a in atoms]
    x = [list(a[1:]) for a in atoms]
    mt = sum(m)
    for i in range(3):  # linear momentum
        vc = sum(m[a] * v[a][i] for a in range(3)) / mt
        for a in range(3):
            v[a][i] -= vc
    com = [sum(m[a] * x[a][i] for a in range(3)) / mt for i in range(3)]
    r = [[x[a][i] - com[i] for i in range(3)] for a in range(3)]

    def cross(p, q):
        return [p[1] * q[2] - p[2] * q[1], p[2] * q[0] - p[0] * q[2], p[0] * q[1] - p[1] * q[0]]

    lvec = [0.0] * 3
    inertia = [[0.0] * 3 for _ in range(3)]
    for a in range(3):
        c = cross(r[a], v[a])
        rr = sum(t * t for t in r[a])
        for i in range(3):
            lvec[i] += m[a] * c[i]
            for j in range(3):
                inertia[i][j] += m[a] * ((rr if i == j else 0.0) - r[a][i] * r[a][j])
    omega = solve(inertia, lvec)
    for a in range(3):
        w = cross(omega, r[a])
        for i in range(3):
            v[a][i] -= w[i]
    return v


def solve(a, b):
    """Least-squares solve of a 3x3 system (the inertia tensor of a planar
    molecule is regular)."""
    n = 3
    m = [row[:] + [b[i]] for i, row in enumerate(a)]
    for c in range(n):
        p = max(range(c, n), key=lambda r: abs(m[r][c]))
        m[c], m[p] = m[p], m[c]
        for r in range(n):
            if r != c and m[c][c] != 0.0:
                f = m[r][c] / m[c][c]
                m[r] = [m[r][k] - f * m[c][k] for k in range(n + 1)]
    return [m[i][n] / m[i][i] if m[i][i] != 0.0 else 0.0 for i in range(n)]


MD = """&MOTION
  &MD
    ENSEMBLE NVE
    STEPS {steps}
    TIMESTEP {step}
  &END MD
  &PRINT
    &TRAJECTORY
      &EACH
        MD 20
      &END EACH
    &END TRAJECTORY
  &END PRINT
&END MOTION
"""


def main():
    version = subprocess.run(["cp2k", "--version"], capture_output=True, text=True).stdout.splitlines()
    version = " ".join(l.strip() for l in version[:2])
    atoms = water_minimum()
    v = velocities(atoms)
    ke = 0.5 * sum(MASS[a[0]] * sum(c * c for c in v[i]) for i, a in enumerate(atoms)) / 4.184e10
    coords = "\n".join("      %-2s %14.8f %14.8f %14.8f" % a for a in atoms)
    # cm/s to bohr per atomic time unit
    to_au = 1.0e-2 / (BOHR * 1.0e-10 / AU_TIME)
    vel = "\n".join("      %18.12e %18.12e %18.12e" % tuple(c * to_au for c in row) for row in v)
    kinds = mass_kinds((el, "%.4f" % MASS[el]) for el in ("O", "H"))
    text = heats.CP2K_INPUT.format(name="water_md", method="AM1", coords=coords)
    text = text.replace("RUN_TYPE ENERGY", "RUN_TYPE MD").replace("EPS_SCF 1.0E-9", "EPS_SCF 1.0E-10")
    text = text.replace("    &CELL", "    &VELOCITY\n" + vel + "\n    &END VELOCITY\n" + kinds + "    &CELL")
    text += MD.format(steps=STEPS, step=STEP_FS)
    env = dict(os.environ, OMP_NUM_THREADS="1")
    with tempfile.TemporaryDirectory() as work:
        open(os.path.join(work, "water_md.inp"), "w").write(text)
        subprocess.run(["cp2k.psmp", "-i", "water_md.inp", "-o", "water_md.out"], cwd=work, env=env, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        energies = {}
        for line in open(os.path.join(work, "water_md-1.ener")):
            if line.startswith("#"):
                continue
            w = line.split()
            energies[int(w[0])] = float(w[4])  # potential energy, Hartree
        frames = []
        lines = open(os.path.join(work, "water_md-pos-1.xyz")).read().splitlines()
        for k in range(0, len(lines), 5):
            step = int(lines[k + 1].split("i =")[1].split(",")[0])
            xyz = [list(map(float, l.split()[1:4])) for l in lines[k + 2:k + 5]]
            frames.append((step, xyz))
    e0 = energies[0]

    def dist(p, q):
        return math.sqrt(sum((p[i] - q[i]) ** 2 for i in range(3)))

    with open(os.path.join(HERE, "water_md.txt"), "w") as f:
        f.write("# %s, one thread: AM1 water, MD ENSEMBLE NVE, TIMESTEP %.2f fs, EPS_SCF 1e-10,\n"
                "# masses O 15.999, H 1.0079 (water_md.py); kinetic energy at the start %.4f kcal/mol\n"
                % (version, STEP_FS, ke))
        f.write("# start: element, x, y, z (Angstrom), then the velocity in the DRC convention (cm/s):\n")
        for a, row in zip(atoms, v):
            f.write("atom %-2s %14.8f %14.8f %14.8f %16.4f %16.4f %16.4f\n" % (a + tuple(-c for c in row)))
        f.write("# time (fs), change of the potential energy (kcal/mol), r(O-H1), r(O-H2) (Angstrom)\n")
        for step, xyz in frames:
            f.write("%7.2f %12.6f %10.6f %10.6f\n" % (step * STEP_FS, (energies[step] - e0) * HARTREE_KCAL,
                                                    dist(xyz[0], xyz[1]), dist(xyz[0], xyz[2])))
    print("kinetic energy %.4f kcal/mol, %d frames" % (ke, len(frames)))


if __name__ == "__main__":
    main()
