#!/usr/bin/env python3
"""RAPID benchmark: one water near the centre of a water droplet optimised
(PM6 VORLAN, eigenvector following) with RAPID beside the same optimisation
without it.

    rapid.py KARVO [DIR] [--waters=333] [--gnorms=10,5,2,1] [--cycles=1,2,3|all]
             [--droplet=liquid|grid] [--eps=78.4] [--jobs=1] [--checks-only]

Prints for each run the atoms, SCF calculations, CPU seconds, CPU per
evaluation and peak memory (/usr/bin/time -v); then, for geometries on the
way of the RAPID optimisation and at its end, the RAPID heat beside the full
VORLAN heat of the same geometry (1SCF).  The geometries on the way are
those where the gradient norm first falls below the given values (runs with
GNORM=g) and those reached after the given numbers of optimisation cycles
(runs with CYCLES=n, all: after every step); a GNORM run ends with a
final print and archive there, a CYCLES run prints the geometry reached,
whose RAPID heat the cycle lines of the whole run give.  --checks-only
leaves out the timed runs beside RAPID.  The droplet is cut from an
equilibrated liquid (droplet.liquid_droplet, hydrogen-bonded as a user would
have it) or, with --droplet=grid, made of waters on a grid turned at random
(droplet.droplet).  --eps puts every run in a solvent of that dielectric
constant.  Every KARVO run uses one thread; --jobs runs that many of the
checks side by side.  DIR defaults to ./vorlan_rapid.
"""
import concurrent.futures
import importlib.util
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from droplet import droplet, liquid_droplet  # noqa: E402

# The timed run of the VORLAN benchmark beside this one.
_spec = importlib.util.spec_from_file_location("vorlan_bench", os.path.join(HERE, "bench.py"))
vorlan_bench = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(vorlan_bench)


def write(folder, name, keys, atoms, flagged):
    with open(os.path.join(folder, name + ".kar"), "w") as f:
        f.write("%s\nwater droplet, %d atoms\nRAPID benchmark\n" % (keys, len(atoms)))
        for k, (el, (x, y, z)) in enumerate(atoms):
            fl = 1 if k < flagged else 0
            f.write("%-2s %12.6f %d %12.6f %d %12.6f %d\n" % (el, x, fl, y, fl, z, fl))
        f.write("\n")


def run(karvo, folder, name):
    """Heat, SCF count, CPU seconds, peak MB and median optimisation cycle."""
    heat, cpu, mem = vorlan_bench.run(karvo, folder, name)
    nscf, cycles = None, []
    with open(os.path.join(folder, name + ".out")) as f:
        for line in f:
            if line.startswith(" CYCLE:"):
                cycles.append(float(line.split()[3]))
            if "SCF CALCULATIONS" in line:
                nscf = int(line.split()[-1])
    cycles.sort()
    median = cycles[len(cycles) // 2] if cycles else float("nan")
    return heat, nscf, cpu, mem, median


def atom_lines(lines):
    """Atoms of geometry lines (element, x, flag, y, flag, z, flag, ...)."""
    atoms = []
    for line in lines:
        t = line.split()
        if len(t) < 7:
            break
        atoms.append((t[0], (float(t[1]), float(t[3]), float(t[5]))))
    return atoms


def final_geometry(folder, name):
    """Atom lines of the archive's final geometry."""
    text = open(os.path.join(folder, name + ".arc")).read().split("FINAL GEOMETRY OBTAINED")[1]
    return atom_lines(text.split("\n")[4:])


def current_geometry(folder, name):
    """The geometry an optimisation stopped by CYCLES=n prints: the point
    its n-th step reached (after the keyword line and two titles)."""
    text = open(os.path.join(folder, name + ".out")).read().split("CURRENT VALUE OF GEOMETRY")[1]
    return atom_lines(text.split("\n")[5:])


def cycle_heats(folder, name):
    """HEAT of every CYCLE line (as rounded there): entry n is the heat of the
    point reached by step n (entry 0 that of the start)."""
    heats = []
    with open(os.path.join(folder, name + ".out")) as f:
        for line in f:
            if line.startswith(" CYCLE:"):
                heats.append(float(line.split("HEAT:")[1]))
    return heats


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("--")]
    opts = dict(o[2:].split("=", 1) for o in sys.argv[1:] if o.startswith("--") and "=" in o)
    karvo = os.path.abspath(args[0])
    folder = os.path.abspath(args[1] if len(args) > 1 else "vorlan_rapid")
    waters = int(opts.get("waters", "333"))
    gnorms = [float(s) for s in opts.get("gnorms", "10,5,2,1").split(",") if s]
    cycles = [int(s) for s in opts.get("cycles", "").split(",") if s and s != "all"]
    jobs = int(opts.get("jobs", "1"))
    base = "PM6 VORLAN" + (" EPS=" + opts["eps"] if "eps" in opts else "")
    os.makedirs(folder, exist_ok=True)
    atoms = (droplet if opts.get("droplet", "liquid") == "grid" else liquid_droplet)(waters)
    write(folder, "single", base + " 1SCF", atoms, 0)
    write(folder, "rapid", base + " RAPID", atoms, 3)
    write(folder, "full", base, atoms, 3)
    rapid = run(karvo, folder, "rapid")
    if "--checks-only" not in sys.argv:
        single = run(karvo, folder, "single")
        full = run(karvo, folder, "full")
        print("%d atoms; one full SCF (1SCF): %.2f s, %.1f MB" % (len(atoms), single[2], single[3]))
        print("%-6s %14s %5s %9s %9s %10s %11s %9s" % ("run", "final heat", "SCFs", "CPU s", "CPU/SCF", "excl. 1st",
                                                        "cycle med.", "MB"))
        for label, r in (("RAPID", rapid), ("full", full)):
            heat, nscf, cpu, mem, median = r
            print("%-6s %14.5f %5d %9.2f %9.3f %10.3f %11.3f %9.1f" % (label, heat, nscf, cpu, cpu / nscf,
                                                                      (cpu - single[2]) / max(nscf - 1, 1), median,
                                                                      mem))
        print("step ratio full/RAPID: %.1f (CPU per SCF beyond the first), %.1f (median optimisation cycle)" %
              (((full[2] - single[2]) / max(full[1] - 1, 1)) / ((rapid[2] - single[2]) / max(rapid[1] - 1, 1)),
               full[4] / rapid[4]))
        print()
    heats = cycle_heats(folder, "rapid")

    def check(stop):
        """SCFs, RAPID heat, full heat and largest move at a stop keyword."""
        name = "rapid_" + stop.replace("=", "").lower() if stop else "rapid"
        if stop:
            write(folder, name, base + " RAPID " + stop, atoms, 3)
            heat, nscf = run(karvo, folder, name)[:2]
        else:
            heat, nscf = rapid[:2]
        if stop.startswith("CYCLES="):
            # No final print: the heat of the point is that of the next cycle line of the whole run.
            geometry = current_geometry(folder, name)
            heat, nscf = heats[int(stop[7:])], None
        else:
            geometry = final_geometry(folder, name)
        write(folder, name + "_check", base + " 1SCF", geometry, 0)
        full_heat = run(karvo, folder, name + "_check")[0]
        moved = max(sum((a[1][m] - b[1][m]) ** 2 for m in range(3)) ** 0.5 for a, b in zip(atoms[:3], geometry[:3]))
        return nscf, heat, full_heat, moved

    # Every step's point when --cycles=all (the cycle lines of the whole run but the first).
    cycles = list(range(1, len(heats))) if opts.get("cycles") == "all" else cycles
    stops = ["GNORM=%g" % g for g in gnorms] + ["CYCLES=%d" % n for n in cycles] + [""]
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        results = list(pool.map(check, stops))
    print("%-10s %5s %14s %14s %9s %9s" % ("stop", "SCFs", "RAPID heat", "full VORLAN", "excess", "moved A"))
    for stop, (nscf, heat, full_heat, moved) in zip(stops, results):
        print("%-10s %5s %14.5f %14.5f %9.4f %9.3f" % (stop or "end", nscf or "-", heat, full_heat, heat - full_heat,
                                                       moved))
    if cycles:
        print("(after CYCLES=n the RAPID heat is the cycle line's, as rounded there)")

if __name__ == "__main__":
    main()
