#!/usr/bin/env python3
"""FORCE frequencies in several orientations of the same molecule, beside
second differences of the program's own heat of formation along each normal
mode, and the time of the FORCE jobs with two builds.

    orientation.py freq KARVO [EXTRA]     for each molecule: its stationary point
                                          (EF or TS, PRECISE, tight), FORCE in the
                                          axes it chooses and FORCE NOREOR in seven
                                          random turns of the input (EXTRA added to
                                          the keywords, e.g. SCFCRT=1.D-11), the
                                          spread of each frequency over the turns,
                                          and the frequency from second differences
                                          of the heat along the mode
    orientation.py time BEFORE AFTER      CPU seconds of the FORCE jobs (best of three)
                                          with the two builds, side by side

One core (OPENBLAS_NUM_THREADS=1).  Scratch files go to ./orientation_work.

The stationary point is read from the optimisation's archive (eight
decimals: the four of the printed coordinates leave a gradient norm of 0.06,
which moves a torsion by several cm-1).  The second difference: the
mass-weighted normal vector L of FORCE NOREOR at that point (in its own
orientation), Cartesian steps s L_a / sqrt(m_a), heats from 1SCF with
SCFCRT=1.D-12 (read in kJ/mol, the more digits); the curvature
(E(s) + E(-s) - 2 E(0)) / s^2 at s = 0.04, 0.08, 0.12 and 0.16 (Angstrom
amu^1/2), fitted to c0 + a s^2 + b s^4 (steps 0.03 to 0.15 give the same
within 0.01 cm-1; at 0.02 and 0.04 the printed digits of the heat cost up
to 0.2 cm-1).  This is the Rayleigh quotient of the mode, so the 4
decimals of the printed vector are ample.
"""
import math
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common import run  # noqa: E402

os.environ.update(OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")

WORK = os.path.abspath("orientation_work")
ENV = dict(os.environ, OPENBLAS_NUM_THREADS="1", OPENBLAS_CORETYPE=os.environ.get("OPENBLAS_CORETYPE", "Haswell"))
MASS = {"H": 1.0079, "C": 12.011, "N": 14.007, "O": 15.999}

# name, method keywords, optimiser keywords, start (Cartesian)
MOLECULES = [
    ("ammonia", "AM1", "EF", [("N", (0.0, 0.0, 0.07)), ("H", (0.94, 0.0, -0.27)), ("H", (-0.47, 0.81, -0.27)),
                              ("H", (-0.47, -0.81, -0.27))]),
    ("hnc", "AM1", "EF", [("H", (-0.99, 0.02, 0.0)), ("N", (0.0, 0.0, 0.0)), ("C", (1.17, 0.01, 0.0))]),
    ("ch3", "AM1 UHF DOUBLET", "EF", [("C", (0.0, 0.0, 0.02)), ("H", (1.08, 0.0, 0.0)), ("H", (-0.54, 0.93, 0.0)),
                                      ("H", (-0.54, -0.93, 0.0))]),
    ("hcn_ts", "AM1", "TS", [("C", (0.0, 0.0, 0.0)), ("N", (1.18, 0.0, 0.0)), ("H", (0.55, 1.05, 0.0))]),
    ("formaldehyde", "PM6", "EF", [("C", (0.0, 0.0, 0.0)), ("O", (1.21, 0.0, 0.0)), ("H", (-0.55, 0.94, 0.0)),
                                   ("H", (-0.55, -0.94, 0.01))]),
    # molecules with low torsions (H2O2's PM6 minimum is trans, the optimiser stops near it)
    ("h2o2", "PM6", "EF", [("O", (0.0, 0.0, 0.0)), ("O", (1.45, 0.0, 0.0)), ("H", (-0.30, 0.92, 0.0)),
                           ("H", (1.75, -0.15, 0.91))]),
    ("dimethyl_ether", "PM6", "EF", [("C", (0.89564, -0.07285, -0.02749)), ("O", (2.33361, -0.10223, 0.01358)),
                                     ("C", (2.86058, -0.88903, 1.09685)), ("H", (0.69577, 0.56420, -0.89797)),
                                     ("H", (0.49160, 0.37846, 0.88282)), ("H", (0.49294, -1.07752, -0.18289)),
                                     ("H", (3.94421, -0.79173, 0.95605)), ("H", (2.55093, -1.93351, 1.00299)),
                                     ("H", (2.55686, -0.47188, 2.06091))]),
    ("ethane", "PM6", "EF", [("C", (0.0, 0.0, 0.765)), ("C", (0.0, 0.0, -0.765)), ("H", (1.02, 0.0, 1.16)),
                             ("H", (-0.51, 0.883, 1.16)), ("H", (-0.51, -0.883, 1.16)), ("H", (-1.02, 0.0, -1.16)),
                             ("H", (0.51, -0.883, -1.16)), ("H", (0.51, 0.883, -1.16))]),
    ("methanol", "PM6", "EF", [("C", (0.0, 0.0, 0.0)), ("O", (1.42, 0.0, 0.0)), ("H", (1.75, 0.9, 0.0)),
                               ("H", (-0.36, -1.03, 0.0)), ("H", (-0.36, 0.51, 0.89)), ("H", (-0.36, 0.51, -0.89))]),
    ("hydrazine", "PM6", "EF", [("N", (0.0, 0.0, 0.0)), ("N", (1.45, 0.0, 0.0)), ("H", (-0.35, 0.95, 0.1)),
                                ("H", (-0.35, -0.4, 0.85)), ("H", (1.8, -0.95, 0.1)), ("H", (1.8, 0.1, -0.95))]),
]

# Euler angles (degrees) of the turned copies: random (uniform over the
# sphere, seed 47, rounded to 0.1 degree)
TURNS = [(126.7, 98.0, 163.3), (123.6, 88.6, 141.3), (14.7, 99.4, 8.5), (36.9, 118.2, 347.6),
         (173.4, 84.6, 330.3), (323.5, 82.2, 82.8), (188.4, 106.4, 344.8)]


def rotate(atoms, turn):
    a, b, c = (math.radians(t) for t in turn)
    ca, sa, cb, sb, cc, sc = math.cos(a), math.sin(a), math.cos(b), math.sin(b), math.cos(c), math.sin(c)
    r = [[ca * cc - sa * cb * sc, -ca * sc - sa * cb * cc, sa * sb],
         [sa * cc + ca * cb * sc, -sa * sc + ca * cb * cc, -ca * sb],
         [sb * sc, sb * cc, cb]]
    return [(e, tuple(sum(r[i][k] * p[k] for k in range(3)) + 0.3 * (i + 1) for i in range(3))) for e, p in atoms]


def data_set(keys, atoms, flag=1):
    lines = [keys, "orientation", ""]
    lines += ["%-2s %16.10f %d %16.10f %d %16.10f %d" % (e, x, flag, y, flag, z, flag) for e, (x, y, z) in atoms]
    return "\n".join(lines) + "\n\n"


def job(karvo, name, text):
    os.makedirs(WORK, exist_ok=True)
    with open(os.path.join(WORK, name + ".kar"), "w") as f:
        f.write(text)
    subprocess.run([karvo, name + ".kar"], cwd=WORK, env=ENV, capture_output=True)
    return open(os.path.join(WORK, name + ".out")).read()


def cartesian_block(text, heading):
    """The atoms of the last block under heading (NO. ATOM X Y Z)."""
    at = text.rfind(heading)
    atoms = []
    for line in text[at:].splitlines()[1:]:
        w = line.split()
        if len(w) == 5 and w[0].isdigit():
            atoms.append((w[1], (float(w[2]), float(w[3]), float(w[4]))))
        elif atoms and not line.strip():
            break
    return atoms


def archived_geometry(path):
    """The atoms of the final geometry of an archive (Cartesian, flags after each coordinate)."""
    text = open(path).read()
    atoms = []
    for line in text[text.rfind("FINAL GEOMETRY OBTAINED"):].splitlines()[4:]:
        w = line.split()
        if len(w) < 7:
            break
        atoms.append((w[0], (float(w[1]), float(w[3]), float(w[5]))))
    return atoms


def stationary_point(karvo, name, method, kind, start):
    job(karvo, name + "_opt", data_set("%s %s GNORM=0.001 LET PRECISE SCFCRT=1.D-12" % (method, kind), start))
    return archived_geometry(os.path.join(WORK, name + "_opt.arc"))


def frequencies(text):
    return [float(x) for line in re.findall(r"^ FREQ\(I\)(.*)$", text, re.M) for x in line.split()]


def modes(text, count):
    """Orientation of FORCE and its mass-weighted normal vectors (genuine modes)."""
    atoms = cartesian_block(text, "ORIENTATION OF MOLECULE IN FORCE CALCULATION")
    n = 3 * len(atoms)
    at = text.find("MASS-WEIGHTED COORDINATE ANALYSIS")
    vectors = []
    rows = []
    for line in text[at:].splitlines():
        m = re.match(r"^   [xyz] +[A-Z][a-z]? +\d+((?: +-?\d+\.\d+)+)$", line)
        if m:
            rows.append([float(v) for v in m.group(1).split()])
            if len(rows) == n:
                vectors += [[r[k] for r in rows] for k in range(len(rows[0]))]
                rows = []
        if "DESCRIPTION OF VIBRATIONS" in line or len(vectors) >= count:
            break
    return atoms, vectors[:count]


def heat(karvo, method, atoms, tag):
    text = job(karvo, "sd_" + tag, data_set("%s 1SCF SCFCRT=1.D-12" % method, atoms, 0))
    kj = re.search(r"FINAL HEAT OF FORMATION = +-?\d+\.\d+ KCAL/MOL = +(-?\d+\.\d+)", text).group(1)
    return float(kj) / 4.184


def fit_zero(values, steps):
    """c0 of the least-squares fit of c0 + a s^2 + b s^4 to the values."""
    rows = [[1.0, s * s, s ** 4] for s in steps]
    m = [[sum(r[i] * r[j] for r in rows) for j in range(3)] for i in range(3)]
    b = [sum(r[i] * v for r, v in zip(rows, values)) for i in range(3)]
    for i in range(3):
        for j in range(i + 1, 3):
            f = m[j][i] / m[i][i]
            m[j] = [x - f * y for x, y in zip(m[j], m[i])]
            b[j] -= f * b[i]
    x = [0.0, 0.0, 0.0]
    for i in (2, 1, 0):
        x[i] = (b[i] - sum(m[i][k] * x[k] for k in range(i + 1, 3))) / m[i][i]
    return x[0]


def second_difference(karvo, method, atoms, vector):
    norm = math.sqrt(sum(v * v for v in vector))
    vector = [v / norm for v in vector]
    e0 = heat(karvo, method, atoms, "0")

    def curvature(s):
        e = []
        for sign in (1, -1):
            moved = [(el, tuple(p[k] + sign * s * vector[3 * a + k] / math.sqrt(MASS[el]) for k in range(3)))
                     for a, (el, p) in enumerate(atoms)]
            e.append(heat(karvo, method, moved, "d"))
        return (e[0] + e[1] - 2.0 * e0) / (s * s)

    steps = (0.04, 0.08, 0.12, 0.16)
    c = fit_zero([curvature(s) for s in steps], steps)
    # kcal/mol/(A^2 amu) to s^-2, then to cm-1
    w2 = c * 4184.0 / 6.02214076e23 / 1.0e-20 / 1.66053906660e-27
    return math.copysign(math.sqrt(abs(w2)) / (2.0 * math.pi * 2.99792458e10), w2)


def freq(karvo, extra):
    for name, method, kind, start in MOLECULES:
        atoms = stationary_point(karvo, name, method, kind, start)
        linear = name == "hnc"
        count = 3 * len(atoms) - (5 if linear else 6)
        axes = frequencies(job(karvo, name + "_axes", data_set("%s FORCE LARGE %s" % (method, extra), atoms)))[:count]
        keys = "%s FORCE LARGE NOREOR %s" % (method, extra)
        table = [frequencies(job(karvo, "%s_%d" % (name, i), data_set(keys, rotate(atoms, turn))))[:count]
                 for i, turn in enumerate(TURNS)]
        _, vectors = modes(job(karvo, name + "_input", data_set(keys, atoms)), count)
        sd = [second_difference(karvo, method, atoms, v) for v in vectors]
        print("%s (%s %s), %s" % (name, method, kind, keys))
        for k in range(count):
            col = [row[k] for row in table]
            print("  mode %d: own axes %9.2f  turned %s  spread %.2f  second differences %.2f" %
                  (k + 1, axes[k], " ".join("%9.2f" % x for x in col), max(col) - min(col), sd[k]))
        sys.stdout.flush()


def time(before, after):
    print("%-14s %10s %10s %7s" % ("job", "before s", "after s", "ratio"))
    for name, method, kind, start in MOLECULES:
        atoms = stationary_point(after, name, method, kind, start)
        # twenty copies of the data set in one file, for a measurable time
        text = data_set("%s FORCE" % method, rotate(atoms, TURNS[1])) * 20
        with open(os.path.join(WORK, "t_%s.kar" % name), "w") as f:
            f.write(text)
        s = []
        for karvo in (before, after):
            s.append(min(run(karvo, WORK, "t_" + name)[0] for _ in range(3)))
        print("%-14s %10.3f %10.3f %7.2f" % (name + " x20", s[0], s[1], s[1] / s[0] if s[0] > 0 else float("nan")))
    # larger molecules, as found
    for label, keys, atoms in larger():
        with open(os.path.join(WORK, "t_%s.kar" % label), "w") as f:
            f.write(data_set(keys, atoms, 0).replace("orientation", label))
        s = [min(run(k, WORK, "t_" + label)[0] for _ in range(3)) for k in (before, after)]
        print("%-14s %10.3f %10.3f %7.2f" % (label, s[0], s[1], s[1] / s[0] if s[0] > 0 else float("nan")))


def larger():
    """Benzene and the 20- and 50-atom alkanes of bench/scf, FORCE LET: larger SCFs."""
    sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scf"))
    from bench import alkane  # noqa: E402
    r, h = 1.39, 2.47
    benzene = [("C", (r * math.cos(k * math.pi / 3), r * math.sin(k * math.pi / 3), 0.0)) for k in range(6)]
    benzene += [("H", (h * math.cos(k * math.pi / 3), h * math.sin(k * math.pi / 3), 0.0)) for k in range(6)]
    return [("benzene", "PM6 FORCE LET", benzene), ("alkane_20", "PM6 FORCE LET", alkane(6)),
            ("alkane_50", "PM6 FORCE LET", alkane(16))]


def main():
    if len(sys.argv) >= 3 and sys.argv[1] == "freq":
        freq(os.path.abspath(sys.argv[2]), " ".join(sys.argv[3:]))
    elif len(sys.argv) == 4 and sys.argv[1] == "time":
        os.makedirs(WORK, exist_ok=True)
        time(os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]))
    else:
        print(__doc__)
        sys.exit(1)


if __name__ == "__main__":
    main()
