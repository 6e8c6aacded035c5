#!/usr/bin/env python3
"""VORLAN gradient benchmark: "PM6 1SCF GRAD VORLAN TIMES", two builds one
after the other (one thread each), on the structures of whole.py.

    gradient.py KARVO [BEFORE] [DIR] [--series=water,alkane] [--sizes=5184,17496]

For each structure and build: atoms, the CPU seconds of the gradient (the
TIMES interval "AFTER DERIV": the Cartesian pair terms and the Jacobian of
the variables), of the whole process (user + system, /usr/bin/time -v),
the peak resident memory and the heat of formation; with two builds also
the heat difference per atom (kcal/mol) and the largest difference of the
printed Cartesian gradients (kcal/mol/Angstrom, 3 decimals).  The builds
run one at a time, so that two large jobs never share the machine.
DIR defaults to ./vorlan_gradient.
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from scaling import write  # noqa: E402
from whole import SERIES, builds_and_folder, finish, start  # noqa: E402

KEYWORDS = "PM6 1SCF GRAD VORLAN TIMES"


def gradients(folder, name):
    """The printed Cartesian gradients, by atom."""
    path = os.path.join(folder, name + ".out")
    text = open(path, errors="replace").read() if os.path.exists(path) else ""
    deriv = re.findall(r"^ *AFTER DERIV +INTERVAL: *(\S+)", text, re.M)
    table = text.split("FINAL  POINT  AND  DERIVATIVES")[-1] if "FINAL  POINT" in text else ""
    # Rows: number, symbol, three gradients, three coordinates, |gradient|.
    row = re.compile(r"^ *(\d+) *[A-Z][a-z]? +(-?\d+\.\d+) +(-?\d+\.\d+) +(-?\d+\.\d+)(?: +-?\d+\.\d+){4} *$")
    got = {}
    for line in table.splitlines():
        m = row.match(line)
        if m:
            got[int(m.group(1))] = tuple(float(v) for v in m.groups()[1:])
        elif got:
            break
    return sum(float(x) for x in deriv), got


def main():
    builds, folder, opts = builds_and_folder(__doc__, "vorlan_gradient")
    sizes = [int(x) for x in opts.get("sizes", "5184,17496").split(",")]
    kinds = opts.get("series", "water,alkane").split(",")
    print("BLAS and OpenMP threads: 1; load average %s" % " ".join(open("/proc/loadavg").read().split()[:3]))
    print("%s, the builds one after the other" % KEYWORDS)
    print("%-7s %6s %-6s %9s %9s %9s %16s %10s %10s" % (
        "series", "atoms", "build", "grad s", "CPU s", "peak MB", "heat", "d/atom", "max dG"))
    for kind in kinds:
        for n in sizes:
            atoms = SERIES[kind](n)
            got = {}
            for b, karvo in builds:
                name = "%s_%d_%s" % (kind, len(atoms), b)
                write(folder, name, atoms, KEYWORDS)
                r = finish(start(karvo, folder, name), folder, name)
                r["grad"], r["g"] = gradients(folder, name)
                got[b] = r
            for b, _ in builds:
                r = got[b]
                d = dg = float("nan")
                if "before" in got:
                    d = (r["heat"] - got["before"]["heat"]) / len(atoms)
                    g0 = got["before"]["g"]
                    if r["g"] and len(r["g"]) == len(g0):
                        dg = max(abs(u - v) for a in r["g"] for u, v in zip(r["g"][a], g0[a]))
                print("%-7s %6d %-6s %9.2f %9.1f %9.1f %16.5f %10.1e %10.3f" % (
                    kind, len(atoms), b, r["grad"], r["cpu"], r["mb"], r["heat"], d, dg), flush=True)


if __name__ == "__main__":
    main()
