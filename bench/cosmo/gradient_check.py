#!/usr/bin/env python3
"""The printed gradient in water against central differences of the heat.

For six molecules near their gas-phase minima (PM6 and AM1, each at its
own method's minimum, turned away from the axes) a 1SCF GRAD PRECISE in
water (EPS=78.4, SCFCRT=1.D-12) is compared, component by component, with
central differences of the heat printed by COMPFG (17 figures) at steps of
5e-5, 1e-4, 2e-4, 5e-4 and 1e-3 Angstrom.  A component is judged only
where the heat is smooth: where the differences at 5e-5, 2e-4, 5e-4 and
1e-3 agree within 0.005 kcal/mol/A ("long"), or, for more components,
where those at 5e-5, 1e-4 and 2e-4 agree ("short").  Printed per molecule:
the smooth components, the largest |printed - difference(5e-5)| over them,
the largest relative error among those above 0.1 kcal/mol/A, and the net
force and torque (about the centroid) of the printed gradient.

usage: bench/cosmo/gradient_check.py [karvo binary] [EPS=78.4 | other solvent keywords]
"""
import concurrent.futures as cf
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common import output_of  # noqa: E402

STEPS = (5e-5, 1e-4, 2e-4, 5e-4, 1e-3)
LONG, SHORT = (0, 2, 3, 4), (0, 1, 2)
TOL = 0.005

MINIMA = {
    "PM6": {
        "dimethyl ether": "C 0.89564 -0.07285 -0.02749; O 2.33361 -0.10223 0.01358; C 2.86058 -0.88903 1.09685; "
        "H 0.69577 0.5642 -0.89797; H 0.4916 0.37846 0.88282; H 0.49294 -1.07752 -0.18289; "
        "H 3.94421 -0.79173 0.95605; H 2.55093 -1.93351 1.00299; H 2.55686 -0.47188 2.06091",
        "acetonitrile": "C 0.3152 -0.2041 0.1059; C 1.6196 -0.5566 0.6103; N 2.6653 -0.8392 1.0146; "
        "H 0.3567 0.0871 -0.9597; H -0.3941 -1.0479 0.1887; H -0.1193 0.6464 0.6624",
        "pyrrole": "C 0.9866 -0.3584 -0.8683; C 1.1810 0.6088 0.1612; C 0.1571 0.4489 1.0948; "
        "N -0.6612 -0.5988 0.6561; C -0.1534 -1.0963 -0.5499; H 1.6097 -0.4882 -1.7292; "
        "H 1.9745 1.3264 0.2024; H -0.0323 0.9893 2.0017; H -1.4754 -0.9365 1.1272; "
        "H -0.6143 -1.9065 -1.0806",
        "water": "O 0.3020 -0.2025 0.1078; H 1.1700 -0.4296 0.4168; H -0.2979 -0.3086 0.8353",
        "formaldehyde": "C 0.2971 -0.1992 0.0989; O 1.3922 -0.4952 0.5223; H -0.5993 -0.2306 0.7310; "
        "H 0.1408 0.1167 -0.9403",
        "methanol": "C 0.2939 -0.1927 0.0776; O 1.5784 -0.5486 0.6060; H 2.2589 -0.4652 -0.0904; "
        "H -0.3825 -0.3224 0.9329; H 0.0149 -0.8696 -0.7358; H 0.2934 0.8500 -0.2547",
    },
    "AM1": {
        "dimethyl ether": "C 0.9192 -0.0753 -0.0234; O 2.3358 -0.1006 0.0109; C 2.8483 -0.8772 1.0800; "
        "H 0.6706 0.5668 -0.9047; H 0.5103 0.3723 0.9160; H 0.5100 -1.1066 -0.1615; "
        "H 3.9591 -0.8022 0.9749; H 2.5164 -1.9410 0.9886; H 2.5181 -0.4601 2.0634",
        "acetonitrile": "C 0.3107 -0.2029 0.1041; C 1.6124 -0.5547 0.6074; N 2.6645 -0.8390 1.0143; "
        "H 0.3806 0.0876 -0.9755; H -0.3875 -1.0737 0.1995; H -0.1064 0.6599 0.6842",
        "pyrrole": "C 0.9924 -0.3585 -0.8745; C 1.1875 0.6141 0.1623; C 0.1524 0.4420 1.0917; "
        "N -0.6619 -0.5990 0.6553; C -0.1553 -1.0921 -0.5437; H 1.6169 -0.4992 -1.7504; "
        "H 1.9869 1.3454 0.2162; H -0.0571 0.9785 2.0163; H -1.4641 -0.9319 1.1184; "
        "H -0.6375 -1.9156 -1.0690",
        "water": "O 0.2993 -0.1991 0.0972; H 1.1654 -0.4356 0.4407; H -0.2823 -0.3163 0.8536",
        "formaldehyde": "C 0.2928 -0.1980 0.0972; O 1.4028 -0.4980 0.5265; H -0.6165 -0.2286 0.7339; "
        "H 0.1310 0.1220 -0.9538",
        "methanol": "C 0.3114 -0.1982 0.0868; O 1.5742 -0.5488 0.6080; H 2.2139 -0.4519 -0.1068; "
        "H -0.4014 -0.3212 0.9406; H 0.0232 -0.8776 -0.7539; H 0.3055 0.8629 -0.2675",
    },
}


def atoms_of(text):
    return [(f[0], float(f[1]), float(f[2]), float(f[3])) for f in (a.split() for a in text.split(";"))]


def run(binary, keys, atoms):
    out = output_of(binary, keys, atoms)
    heat = float(re.findall(r"HEAT OF FORMATION\s+(-?\d+\.\d+(?:[EeDd][-+]?\d+)?)\s*$", out, re.M)[-1])
    grad = []
    if "FINAL  POINT  AND  DERIVATIVES" in out:
        tail = out.split("FINAL  POINT  AND  DERIVATIVES")[1]
        grad = [float(v) for v in re.findall(r"CARTESIAN [XYZ]\s+\S+\s+(\S+)\s+KCAL", tail)]
    return heat, grad


def check(binary, method, atoms, solvent):
    keys = f"{method} {solvent} 1SCF PRECISE SCFCRT=1.D-12 COMPFG"
    _, g = run(binary, keys + " GRAD", atoms)
    jobs = {}
    with cf.ThreadPoolExecutor(6) as pool:
        for i in range(len(atoms)):
            for c in range(3):
                for h in STEPS:
                    for s in (1, -1):
                        a = [list(t) for t in atoms]
                        a[i][c + 1] += s * h
                        jobs[(i, c, h, s)] = pool.submit(run, binary, keys, a)
    e = {k: v.result()[0] for k, v in jobs.items()}
    rows = []
    for i in range(len(atoms)):
        for c in range(3):
            d = [(e[(i, c, h, 1)] - e[(i, c, h, -1)]) / (2 * h) for h in STEPS]
            rows.append((g[3 * i + c], d))
    n = len(atoms)
    centre = [sum(a[c + 1] for a in atoms) / n for c in range(3)]
    force = [sum(g[3 * i + c] for i in range(n)) for c in range(3)]
    torque = [0.0, 0.0, 0.0]
    for i, a in enumerate(atoms):
        r = [a[c + 1] - centre[c] for c in range(3)]
        f = g[3 * i:3 * i + 3]
        for c in range(3):
            torque[c] += r[(c + 1) % 3] * f[(c + 2) % 3] - r[(c + 2) % 3] * f[(c + 1) % 3]
    return rows, math.sqrt(sum(x * x for x in force)), math.sqrt(sum(x * x for x in torque))


def judged(rows, which):
    smooth = [(p, d) for p, d in rows if max(d[k] for k in which) - min(d[k] for k in which) <= TOL]
    if not smooth:
        return 0, 0.0, 0.0
    largest = max(abs(p - d[0]) for p, d in smooth)
    rel = [abs(p - d[0]) / abs(d[0]) for p, d in smooth if abs(d[0]) > 0.1]
    return len(smooth), largest, max(rel) if rel else 0.0


if __name__ == "__main__":
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/release/karvo"
    solvent = sys.argv[2] if len(sys.argv) > 2 else "EPS=78.4"
    print("| method | molecule | long smooth | largest | rel. | short smooth | largest | rel. | net force | net torque |")
    print("|---|---|---|---|---|---|---|---|---|---|")
    for method, molecules in MINIMA.items():
        for name, text in molecules.items():
            rows, force, torque = check(binary, method, atoms_of(text), solvent)
            a, b = judged(rows, LONG), judged(rows, SHORT)
            print(f"| {method} | {name} | {a[0]}/{len(rows)} | {a[1]:.4f} | {100 * a[2]:.1f} % | "
                  f"{b[0]}/{len(rows)} | {b[1]:.4f} | {100 * b[2]:.1f} % | {force:.4f} | {torque:.4f} |", flush=True)
