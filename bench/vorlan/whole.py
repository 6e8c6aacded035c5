#!/usr/bin/env python3
"""VORLAN whole-run benchmark: "PM6 1SCF VORLAN TIMES" from the start of the
job to its end (set-up included), two builds side by side.

    whole.py KARVO [BEFORE] [DIR] [--series=water,alkane,helix,droplet] [--sizes=1000,5000] [--repeat=N]

Series and their sizes (atoms, about): water boxes tiled from GROMACS's
spc216.gro (216 SPC waters, 18.62 Angstrom edge; Debian package
gromacs-data) in 1 to 80 copies, 1.3k to 52k atoms; all-trans n-alkanes
(bench/scf/bench.py) of 1k to 50k atoms; alpha-helical polyalanines
(scaling.py) of 1k to 50k atoms; water droplets on a 3.1 Angstrom grid
(bench/setup/bench.py) of 1k to 50k atoms.

For each structure KARVO and, when given, BEFORE (the build before a
change) run at the same time, one thread each, so that both see the same
load.  Each prints: atoms, SCF cycles, the TIMES intervals summed by phase
(before HCORE, HCORE, the Fock builds, the annihilation, the density), CPU
seconds (user + system of the whole process, /usr/bin/time -v) and the peak
resident memory, and the heat of formation; with two builds also the
difference of the heats per atom (kcal/mol).  Then, per build, the log-log
slopes against atoms of each phase, of the whole CPU and of the memory.
With --repeat=N each structure runs N times (both builds together each
time) and each build's fastest run is shown: on a shared machine the load
only ever adds time, and the short runs of small structures are the most
at its mercy.  DIR defaults to ./vorlan_whole.
"""
import math
import os
import re
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from droplet import SPC216, read_gro  # noqa: E402
import importlib.util  # noqa: E402

from scaling import command_line, droplet, helix, slope, write  # noqa: E402  (droplet: bench/setup/bench.py)


def _load(path, name):
    spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


alkane_chain = _load(os.path.join(HERE, "..", "scf", "bench.py"), "scf_bench").alkane

ENV = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")
# Tiles of the water box (copies along x, y, z) and the sizes of the others.
TILES = {2: (2, 1, 1), 4: (2, 2, 1), 8: (2, 2, 2), 16: (4, 2, 2), 27: (3, 3, 3), 48: (4, 4, 3), 80: (5, 4, 4)}
SIZES = [1000, 2000, 5000, 10000, 17000, 31000, 52000]
PHASES = (("before", ("Before HCORE",)), ("hcore", ("AFTER HCORE",)),
          ("fock", ("After BUILDF in MAKV", "After BUILDF in ITER", "After HELEC  in ITER")),
          ("diagg", ("AFTER DIAGG1 IN ITER", "AFTER DIAGG2 IN ITER")),
          ("density", ("After DENSIT in ITER", "After CNVG   in ITER")))


def water_box(n_atoms):
    """The copies of spc216.gro whose atom count is nearest n_atoms, as a box."""
    if not os.path.exists(SPC216):
        sys.exit("%s is missing (Debian package gromacs-data)" % SPC216)
    atoms, edge = read_gro(SPC216)
    copies = min(TILES, key=lambda c: abs(c * len(atoms) - n_atoms))
    a, b, c = TILES[copies]
    return [(el, x[0] + i * edge, x[1] + j * edge, x[2] + k * edge)
            for i in range(a) for j in range(b) for k in range(c) for el, x in atoms]


def alkane(n_atoms):
    return [(el, x, y, z) for el, (x, y, z) in alkane_chain(max(1, round((n_atoms - 2) / 3)))]


SERIES = {"water": water_box, "alkane": alkane, "helix": helix, "droplet": droplet}


def parse(text):
    def total(*labels):
        return sum(float(x) for lab in labels
                   for x in re.findall(r"^ *%s +INTERVAL: *(\S+)" % re.escape(lab), text, re.M | re.I))

    heat = re.search(r"FINAL HEAT OF FORMATION = +(\S+)", text)
    cycles = len(re.findall(r"^ *After CNVG +in ITER", text, re.M))
    return cycles, {name: total(*labels) for name, labels in PHASES}, float(heat.group(1)) if heat else float("nan")


def start(karvo, folder, name):
    return subprocess.Popen(["/usr/bin/time", "-v", karvo, name + ".kar"], cwd=folder, env=ENV,
                            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)


def finish(p, folder, name):
    err = p.communicate()[1]
    cpu = sum(float(x) for x in re.findall(r"(?:User|System) time \(seconds\): ([0-9.]+)", err))
    m = re.search(r"Maximum resident set size \(kbytes\): (\d+)", err)
    path = os.path.join(folder, name + ".out")
    text = open(path, errors="replace").read() if os.path.exists(path) else ""
    cycles, parts, heat = parse(text)
    return {"cpu": cpu, "mb": int(m.group(1)) / 1024.0 if m else float("nan"), "cycles": cycles,
            "parts": parts, "heat": heat}


def builds_and_folder(usage, default_folder):
    """KARVO [BEFORE] [DIR] --name=value: the builds (after, and before when
    given), the work folder and the options."""
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    if not args:
        sys.exit(usage)
    builds = [("after", os.path.abspath(args[0]))]
    if len(args) > 1 and os.path.isfile(args[1]):
        builds.append(("before", os.path.abspath(args[1])))
        args.pop(1)
    sys.argv = [sys.argv[0]] + args + [o for o in sys.argv[1:] if o.startswith("--")]
    _, folder, opts = command_line(usage, default_folder)
    return builds, folder, opts


def main():
    builds, folder, opts = builds_and_folder(__doc__, "vorlan_whole")
    sizes = [int(x) for x in opts["sizes"].split(",")] if "sizes" in opts else SIZES
    kinds = opts.get("series", "water,alkane,helix,droplet").split(",")
    print("BLAS and OpenMP threads: 1; load average %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
    for kind in kinds:
        print("%s series, PM6 1SCF VORLAN TIMES, whole runs" % kind)
        print("%6s %-6s %4s %8s %8s %8s %8s %8s %9s %9s %16s %10s" % (
            "atoms", "build", "cyc", "b.HCORE", "HCORE", "fock", "diagg", "density", "CPU s", "peak MB", "heat",
            "d/atom"))
        rows = {b: [] for b, _ in builds}
        for n in sizes:
            atoms = SERIES[kind](n)
            procs = []
            for b, karvo in builds:
                name = "%s_%d_%s" % (kind, len(atoms), b)
                write(folder, name, atoms, "PM6 1SCF VORLAN TIMES")
                procs.append((b, name, start(karvo, folder, name)))
            got = {b: finish(p, folder, name) for b, name, p in procs}
            # --repeat=N: the structure N times, each build's fastest run
            # kept (the load of a shared machine only ever adds time).
            for _ in range(int(opts.get("repeat", "1")) - 1):
                again = [(b, name, start(karvo, folder, name)) for (b, karvo), (_, name, _) in zip(builds, procs)]
                for b, name, p in again:
                    r = finish(p, folder, name)
                    if r["cpu"] < got[b]["cpu"]:
                        got[b] = r
            for b, _ in builds:
                r = got[b]
                rows[b].append((len(atoms), r))
                d = (r["heat"] - got["before"]["heat"]) / len(atoms) if "before" in got else float("nan")
                print("%6d %-6s %4d %8.2f %8.2f %8.2f %8.2f %8.2f %9.1f %9.1f %16.5f %10.1e" % (
                    len(atoms), b, r["cycles"], r["parts"]["before"], r["parts"]["hcore"], r["parts"]["fock"],
                    r["parts"]["diagg"], r["parts"]["density"], r["cpu"], r["mb"], r["heat"], d), flush=True)
        for b, _ in builds:
            rs = rows[b]
            if len(rs) < 2:
                continue
            xs = [a for a, _ in rs]

            def s(values):
                ok = [(x, v) for x, v in zip(xs, values) if v > 0]
                return slope([x for x, _ in ok], [v for _, v in ok]) if len(ok) > 1 else float("nan")

            print("log-log slopes against atoms, %s: %s, CPU %.2f, memory %.2f, cycles %.2f" % (
                b, ", ".join("%s %.2f" % (p, s([r["parts"][p] for _, r in rs])) for p, _ in PHASES),
                s([r["cpu"] for _, r in rs]), s([r["mb"] for _, r in rs]), s([r["cycles"] for _, r in rs])))
        print(flush=True)


if __name__ == "__main__":
    main()
