#!/usr/bin/env python3
"""VORLAN scaling benchmark: "PM6 1SCF VORLAN TIMES" on spherical water
droplets (3D) of about 1k, 2k, 4k, 8k, 16k and 24k atoms and on alpha-helical
polyalanines H-(Ala)n-OH (1D) of about 1k, 2k, 4k, 8k, 16k and 20k atoms, with
the conventional SCF ("PM6 1SCF") beside it at 1k and 2k atoms.

    scaling.py KARVO [DIR] [--sizes=1000,2000] [--series=droplet,helix] [--no-conventional]
               [--conventional-only]

For each structure it prints atoms and orbitals; the near, intermediate and
far pair counts at the default cut-offs (12 and 30 Angstrom, counted by
pairs.cpp beside this script, compiled on first use with c++ -O2); SCF cycles,
total CPU, CPU per cycle and its split from the TIMES lines of the SCF
(density: "After DENSIT" and "After CNVG"; Fock build: "After BUILDF" and
"After HELEC"; diagg1; diagg2); the peak resident memory, and that less the
4*numat^2 bytes of the full pair table.  Then the log-log slopes of CPU per
cycle and of memory without the table against atoms.  CPU is user + system
time and memory the peak resident set from /usr/bin/time -v, on one thread
(OPENBLAS_NUM_THREADS=1).  DIR defaults to ./vorlan_scaling.
"""
import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "setup"))
from bench import droplet  # noqa: E402  (the water droplets of the set-up benchmark)

DROPLETS = [1000, 2000, 4000, 8000, 16000, 24000]
HELICES = [1000, 2000, 4000, 8000, 16000, 20000]
CONVENTIONAL = [1000, 2000]
NEAR, FAR = 12.0, 30.0  # default cut-offs, Angstrom
ORBITALS = {"H": 1, "C": 4, "N": 4, "O": 4}
ENV = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")


def place(a, b, c, bond, angle, torsion):
    """Atom d bonded to c, angle b-c-d and torsion a-b-c-d (degrees)."""
    def sub(u, v):
        return [u[k] - v[k] for k in range(3)]

    def cross(u, v):
        return [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]]

    def unit(u):
        l = math.sqrt(sum(x * x for x in u))
        return [x / l for x in u]

    bc = unit(sub(c, b))
    n = unit(cross(sub(b, a), bc))
    m = cross(n, bc)
    th, ph = math.radians(angle), math.radians(torsion)
    d2 = [-bond * math.cos(th), bond * math.sin(th) * math.cos(ph), bond * math.sin(th) * math.sin(ph)]
    return tuple(c[k] + d2[0] * bc[k] + d2[1] * m[k] + d2[2] * n[k] for k in range(3))


def polyalanine(n, phi, psi, omega):
    """H-(Ala)n-OH with the backbone angles phi, psi, omega (degrees), 10n + 3 atoms."""
    out = []
    N = (0.0, 0.0, 0.0)
    CA = (1.458, 0.0, 0.0)
    C = place((0.0, 1.0, 0.0), N, CA, 1.525, 111.2, -60.0)
    out += [("N", N), ("H", place(C, CA, N, 1.01, 109.5, 60.0)), ("H", place(C, CA, N, 1.01, 109.5, 180.0))]
    for i in range(n):
        if i > 0:
            N = place(prev_n, prev_ca, C, 1.329, 116.2, psi)
            CA2 = place(prev_ca, C, N, 1.458, 121.7, omega)
            out += [("N", N), ("H", place(prev_ca, C, N, 1.01, 119.0, 0.0))]
            C2 = place(C, N, CA2, 1.525, 111.2, phi)
            CA, C = CA2, C2
        CB = place(C, N, CA, 1.53, 110.5, -122.5)
        out += [("C", CA), ("H", place(C, N, CA, 1.09, 109.5, 117.0)), ("C", CB)]
        out += [("H", place(N, CA, CB, 1.09, 109.5, t)) for t in (60.0, 180.0, 300.0)]
        out += [("C", C), ("O", place(N, CA, C, 1.23, 120.5, psi + 180.0))]
        prev_n, prev_ca = N, CA
    oh = place(prev_n, prev_ca, C, 1.34, 114.0, psi)
    out += [("O", oh), ("H", place(prev_ca, C, oh, 0.97, 107.0, 180.0))]
    return out


def helix(n_atoms):
    """H-(Ala)n-OH as an alpha helix (phi -57, psi -47, omega 180), n = n_atoms/10."""
    n = max(1, round((n_atoms - 2) / 10))
    return [(el, x, y, z) for el, (x, y, z) in polyalanine(n, -57.0, -47.0, 180.0)]


def write(folder, name, atoms, keywords, title="VORLAN scaling benchmark"):
    with open(os.path.join(folder, name + ".kar"), "w") as f:
        f.write("%s\n%s, %d atoms\n%s\n" % (keywords, name, len(atoms), title))
        for el, x, y, z in atoms:
            f.write("%-2s %12.6f %12.6f %12.6f\n" % (el, x, y, z))
        f.write("\n")


def pair_counts(atoms):
    exe = os.path.join(ENV.get("TMPDIR", "/tmp"), "karvo_vorlan_pairs_%d" % os.getuid())
    src = os.path.join(HERE, "pairs.cpp")
    if not os.path.exists(exe) or os.path.getmtime(exe) < os.path.getmtime(src):
        subprocess.run(["c++", "-O2", "-o", exe, src], check=True)
    text = "".join("%.6f %.6f %.6f\n" % (x, y, z) for _, x, y, z in atoms)
    out = subprocess.run([exe, str(NEAR), str(FAR)], input=text, capture_output=True, text=True, check=True)
    return [int(v) for v in out.stdout.split()]


def timed(karvo, folder, name):
    p = subprocess.run(["/usr/bin/time", "-v", karvo, name + ".kar"], cwd=folder, env=ENV,
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    cpu = sum(float(x) for x in re.findall(r"(?:User|System) time \(seconds\): ([0-9.]+)", p.stderr))
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", p.stderr)
    text = open(os.path.join(folder, name + ".out"), errors="replace").read()
    heat = re.search(r"FINAL HEAT OF FORMATION = +(\S+)", text)
    return cpu, int(m.group(1)) / 1024.0 if m else float("nan"), heat.group(1) if heat else "?", text


def split(text):
    """Cycles and seconds per step of the SCF from the TIMES lines."""
    def total(*labels):
        return sum(float(x) for lab in labels
                   for x in re.findall(r"^ *%s +INTERVAL: *(\S+)" % re.escape(lab), text, re.M | re.I))

    cycles = len(re.findall(r"^ *After CNVG +in ITER", text, re.M))
    return cycles, {"density": total("After DENSIT in ITER", "After CNVG   in ITER"),
                    "fock": total("After BUILDF in ITER", "After HELEC  in ITER"),
                    "diagg1": total("AFTER DIAGG1 IN ITER"), "diagg2": total("AFTER DIAGG2 IN ITER")}


def slope(xs, ys):
    lx, ly = [math.log(x) for x in xs], [math.log(y) for y in ys]
    mx, my = sum(lx) / len(lx), sum(ly) / len(ly)
    return sum((a - mx) * (b - my) for a, b in zip(lx, ly)) / sum((a - mx) ** 2 for a in lx)


def series(karvo, folder, kind, make, sizes, conventional, vorlan=True):
    print("%s series, PM6 1SCF VORLAN TIMES" % kind)
    print("%6s %7s %10s %10s %11s %5s %8s %8s %8s %8s %8s %8s %8s %8s %15s" % (
        "atoms", "orbs", "near", "interm.", "far", "cyc", "CPU s", "s/cycle", "density", "fock", "diagg1",
        "diagg2", "peak MB", "-table", "heat"))
    rows = []
    for n in sizes if vorlan else []:
        atoms = make(n)
        name = "%s_%d" % (kind, len(atoms))
        write(folder, name, atoms, "PM6 1SCF VORLAN TIMES")
        near, mid, far = pair_counts(atoms)
        cpu, mb, heat, text = timed(karvo, folder, name)
        cycles, parts = split(text)
        table = 4.0 * len(atoms) ** 2 / 2 ** 20
        per = sum(parts.values()) / cycles if cycles else float("nan")
        rows.append((len(atoms), per, mb - table))
        print("%6d %7d %10d %10d %11d %5d %8.1f %8.3f %8.1f %8.1f %8.1f %8.1f %8.1f %8.1f %15s" % (
            len(atoms), sum(ORBITALS[a[0]] for a in atoms), near, mid, far, cycles, cpu, per, parts["density"],
            parts["fock"], parts["diagg1"], parts["diagg2"], mb, mb - table, heat), flush=True)
    if len(rows) > 1:
        print("log-log slope against atoms: CPU per cycle %.2f, memory without the table %.2f" % (
            slope([r[0] for r in rows], [r[1] for r in rows]), slope([r[0] for r in rows], [r[2] for r in rows])))
    for n in [s for s in sizes if s in CONVENTIONAL] if conventional else []:
        atoms = make(n)
        name = "%s_%d_conventional" % (kind, len(atoms))
        write(folder, name, atoms, "PM6 1SCF")
        cpu, mb, heat, _ = timed(karvo, folder, name)
        print("  conventional SCF, %d atoms: %.1f s, %.1f MB, heat %s" % (len(atoms), cpu, mb, heat), flush=True)
    print()


def command_line(usage, default_folder):
    """KARVO's path, the work folder (made if missing) and the --name=value
    options (a bare --name maps to "") of a benchmark's command line."""
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    opts = dict(o[2:].split("=", 1) if "=" in o else (o[2:], "") for o in sys.argv[1:] if o.startswith("--"))
    if not args:
        sys.exit(usage)
    folder = os.path.abspath(args[1] if len(args) > 1 else default_folder)
    os.makedirs(folder, exist_ok=True)
    return os.path.abspath(args[0]), folder, opts


def main():
    karvo, folder, opts = command_line(__doc__, "vorlan_scaling")
    wanted = {int(x) for x in opts["sizes"].split(",")} if "sizes" in opts else None
    kinds = opts.get("series", "droplet,helix").split(",")
    print("BLAS and OpenMP threads: 1; load average %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
    for kind, make, sizes in (("droplet", droplet, DROPLETS), ("helix", helix, HELICES)):
        if kind in kinds:
            series(karvo, folder, kind, make, sorted(wanted) if wanted else sizes,
                   "no-conventional" not in opts, "conventional-only" not in opts)


if __name__ == "__main__":
    main()
