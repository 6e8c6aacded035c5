#!/usr/bin/env python3
"""SCF benchmark: PM6 single points on all-trans n-alkanes of 50, 101, 200,
401, 800 and 1,601 atoms, KARVO and CP2K side by side.

    bench.py run KARVO [DIR]       both programs on every size, one after the other
    bench.py karvo KARVO [DIR]     KARVO only
    bench.py cp2k [DIR]            CP2K only
    bench.py inputs [DIR]          only write the data sets and CP2K inputs

Options (before the command): --sizes 50,800 keeps the sizes listed (atoms).

For each size it prints atoms, orbitals, SCF cycles, CPU seconds and peak
memory of each program, the time ratio KARVO/CP2K, and the split of KARVO's
time (integrals, Fock builds, full and pseudo-diagonalisations, density,
final diagonalisation and the rest), taken from a second KARVO run with the
timing keywords.  Both run on one thread (OPENBLAS_NUM_THREADS=1,
OMP_NUM_THREADS=1).  CP2K (cp2k.psmp, PM6, default SCF settings) gets a
non-periodic cell fitted to the molecule: its extent plus 20 Angstrom on each
axis.  DIR defaults to ./alkanes.
"""
import math
import os
import re
import subprocess
import sys

CARBONS = [16, 33, 66, 133, 266, 533]  # 50, 101, 200, 401, 800, 1601 atoms
MARGIN = 20.0  # Angstrom added to the molecule's extent on each axis


def alkane(n):
    """All-trans CnH2n+2: C-C 1.53 A, C-H 1.09 A, tetrahedral angles."""
    half = math.radians(112.0) / 2.0
    dx, dy = 1.53 * math.sin(half), 1.53 * math.cos(half)
    carbons = [(dx * i, dy * (i % 2), 0.0) for i in range(n)]
    atoms = [("C", c) for c in carbons]

    def unit(v):
        l = math.sqrt(sum(x * x for x in v))
        return [x / l for x in v]

    def add(c, v, s):
        return tuple(c[k] + s * v[k] for k in range(3))

    for i, c in enumerate(carbons):
        neighbours = [carbons[j] for j in (i - 1, i + 1) if 0 <= j < n]
        bonds = [unit([nb[k] - c[k] for k in range(3)]) for nb in neighbours]
        if len(bonds) == 2:
            # Two hydrogens in the plane that bisects the C-C-C angle.
            u = unit([-(bonds[0][k] + bonds[1][k]) for k in range(3)])
            a = math.radians(107.0) / 2.0
            for s in (1.0, -1.0):
                atoms.append(("H", add(c, [math.cos(a) * u[0], math.cos(a) * u[1], s * math.sin(a)], 1.09)))
        else:
            # A methyl group: three hydrogens around the axis of the C-C bond.
            d = [-x for x in bonds[0]]
            e1 = unit([-d[1], d[0], 0.0])
            e2 = [d[1] * e1[2] - d[2] * e1[1], d[2] * e1[0] - d[0] * e1[2], d[0] * e1[1] - d[1] * e1[0]]
            ct, st = 1.0 / 3.0, math.sqrt(8.0) / 3.0
            for phi in (0.0, 120.0, 240.0):
                p = math.radians(phi)
                v = [ct * d[k] + st * (math.cos(p) * e1[k] + math.sin(p) * e2[k]) for k in range(3)]
                atoms.append(("H", add(c, v, 1.09)))
    return atoms


def name_of(n):
    return "alkane_%d" % (3 * n + 2)


def write_karvo(folder, n, atoms, keywords):
    with open(os.path.join(folder, "%s%s.kar" % (name_of(n), "_split" if "TIMES" in keywords else "")), "w") as f:
        f.write("%s\nC%dH%d, all-trans, PM6 single point\nSCF benchmark\n" % (keywords, n, 2 * n + 2))
        for el, (x, y, z) in atoms:
            f.write("%-2s %12.6f %12.6f %12.6f\n" % (el, x, y, z))
        f.write("\n")


def write_inputs(folder, carbons):
    os.makedirs(folder, exist_ok=True)
    for n in carbons:
        atoms = alkane(n)
        write_karvo(folder, n, atoms, "PM6 1SCF PL")
        write_karvo(folder, n, atoms, "PM6 1SCF PL ITER TIMES")
        # The cell: the molecule centred in its extent plus the margin.
        lo = [min(xyz[k] for _, xyz in atoms) for k in range(3)]
        hi = [max(xyz[k] for _, xyz in atoms) for k in range(3)]
        cell = [hi[k] - lo[k] + MARGIN for k in range(3)]
        shift = [0.5 * cell[k] - 0.5 * (lo[k] + hi[k]) for k in range(3)]
        coords = "\n".join("      %-2s %12.6f %12.6f %12.6f" % (el, *(xyz[k] + shift[k] for k in range(3)))
                           for el, xyz in atoms)
        with open(os.path.join(folder, name_of(n) + ".inp"), "w") as f:
            f.write(CP2K.format(name=name_of(n), coords=coords, a=cell[0], b=cell[1], c=cell[2]))


CP2K = """&GLOBAL
  PROJECT {name}
  RUN_TYPE ENERGY
&END GLOBAL
&FORCE_EVAL
  METHOD QS
  &DFT
    &QS
      METHOD PM6
    &END QS
    &POISSON
      PERIODIC NONE
      PSOLVER MT
    &END POISSON
  &END DFT
  &SUBSYS
    &CELL
      ABC {a:.3f} {b:.3f} {c:.3f}
      PERIODIC NONE
    &END CELL
    &COORD
{coords}
    &END COORD
  &END SUBSYS
&END FORCE_EVAL
"""

ENV = dict(os.environ, OPENBLAS_NUM_THREADS="1", OMP_NUM_THREADS="1")


def timed(cmd, cwd):
    """CPU seconds (user + system) and peak memory (MB) of a command, from /usr/bin/time."""
    r = subprocess.run(["/usr/bin/time", "-f", "TIME %U %S %M"] + cmd, cwd=cwd, env=ENV, capture_output=True,
                       text=True)
    m = re.search(r"TIME (\S+) (\S+) (\S+)", r.stderr)
    if not m:
        return float("nan"), float("nan")
    return float(m.group(1)) + float(m.group(2)), float(m.group(3)) / 1024.0


def karvo_split(text):
    """Seconds per step from the timing lines of a run with ITER TIMES."""
    def total(label):
        return sum(float(x) for x in re.findall(r"^  %s +INTERVAL: *(\S+)" % re.escape(label), text, re.M))

    def clock(label):  # the running total at the line
        m = re.findall(r"^  %s +INTERVAL: *\S+ INTEGRAL: *(\S+)" % re.escape(label), text, re.M)
        return float(m[-1]) if m else 0.0

    ints = total(" AFTER HCORE")
    scf = clock("AFTER  ITER") - clock(" AFTER HCORE")
    parts = {"integrals": ints, "fock": total("AFTER FOCKS"), "rsp": total("AFTER RSP"),
             "diag": total("AFTER DIAG"), "density": total("AFTER DENSIT") + total("AFTER CNVG")}
    parts["rest of SCF"] = scf - sum(v for k, v in parts.items() if k != "integrals")
    # A pseudo-diagonalisation cycle prints both lines.
    ndiag = len(re.findall(r"^  AFTER DIAG ", text, re.M))
    return parts, len(re.findall(r"^  AFTER RSP ", text, re.M)) - ndiag, ndiag


def run_karvo(karvo, folder, carbons):
    rows = {}
    for n in carbons:
        name = name_of(n)
        seconds, peak = timed([karvo, name + ".kar"], folder)
        text = open(os.path.join(folder, name + ".out")).read()
        cycles = re.findall(r" ITERATION +(\d+)", text)
        heat = re.search(r"FINAL HEAT OF FORMATION = +(\S+)", text)
        timed([karvo, name + "_split.kar"], folder)
        split = karvo_split(open(os.path.join(folder, name + "_split.out")).read())
        rows[n] = (cycles[-1] if cycles else "?", seconds, peak, heat.group(1) if heat else "?", split)
        print("  KARVO %5d atoms: %8.2f s %8.1f MB" % (3 * n + 2, seconds, peak), flush=True)
    return rows


def run_cp2k(folder, carbons):
    rows = {}
    for n in carbons:
        name = name_of(n)
        seconds, peak = timed(["cp2k.psmp", "-i", name + ".inp", "-o", name + ".cp2k.out"], folder)
        text = open(os.path.join(folder, name + ".cp2k.out")).read()
        m = re.search(r"SCF run converged in +(\d+) steps", text)
        e = re.search(r"ENERGY\| Total FORCE_EVAL \( QS \) energy \[a\.u\.\]: +(\S+)", text)
        rows[n] = (m.group(1) if m else "not converged", seconds, peak, e.group(1) if e else "?")
        print("  CP2K  %5d atoms: %8.2f s %8.1f MB" % (3 * n + 2, seconds, peak), flush=True)
    return rows


def report(carbons, karvo, cp2k):
    print()
    print("%6s %8s | %6s %9s %9s %14s | %6s %9s %9s | %7s" % (
        "atoms", "orbitals", "cycles", "KARVO s", "KARVO MB", "heat kcal/mol", "cycles", "CP2K s", "CP2K MB",
        "ratio"))
    for n in carbons:
        k = karvo.get(n)
        c = cp2k.get(n)
        left = "%6s %9.2f %9.1f %14s" % k[:4] if k else "%6s %9s %9s %14s" % ("", "", "", "")
        right = "%6s %9.2f %9.1f" % c[:3] if c else "%6s %9s %9s" % ("", "", "")
        ratio = "%7.3f" % (k[1] / c[1]) if k and c and c[1] > 0 else ""
        print("%6d %8d | %s | %s | %s" % (3 * n + 2, 6 * n + 2, left, right, ratio))
    if karvo:
        print()
        print("KARVO's split (seconds, from the run with ITER TIMES; rsp = full diagonalisations, the final one")
        print("included, diag = pseudo-diagonalisations; the rest: energies, convergers, prints):")
        keys = ["integrals", "fock", "rsp", "diag", "density", "rest of SCF"]
        print("%6s %s %10s %10s" % ("atoms", " ".join("%11s" % k for k in keys), "full diags", "pseudo"))
        for n in carbons:
            if n in karvo:
                parts, nrsp, ndiag = karvo[n][4]
                print("%6d %s %10d %10d" % (3 * n + 2, " ".join("%11.2f" % parts[k] for k in keys), nrsp, ndiag))


def main(args):
    carbons = CARBONS
    if args[:1] == ["--sizes"] and len(args) >= 2:
        wanted = {int(x) for x in args[1].split(",")}
        carbons = [n for n in CARBONS if 3 * n + 2 in wanted]
        args = args[2:]
    if not args:
        print(__doc__)
        return 1
    cmd = args[0]
    if cmd == "inputs":
        write_inputs(args[1] if len(args) > 1 else "alkanes", carbons)
        return 0
    if cmd in ("run", "karvo") and len(args) >= 2:
        karvo, folder = os.path.abspath(args[1]), args[2] if len(args) > 2 else "alkanes"
    elif cmd == "cp2k":
        karvo, folder = None, args[1] if len(args) > 1 else "alkanes"
    else:
        print(__doc__)
        return 1
    write_inputs(folder, carbons)
    print("BLAS and OpenMP threads: 1")
    krows = run_karvo(karvo, folder, carbons) if karvo else {}
    crows = run_cp2k(folder, carbons) if cmd in ("run", "cp2k") else {}
    report(carbons, krows, crows)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
