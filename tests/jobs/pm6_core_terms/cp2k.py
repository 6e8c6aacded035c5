#!/usr/bin/env python3
"""PM6 of the elements with a tabulated core additive term (Sc, Fe, Ni, Y,
La, Lu): the molecules and two-atom pairs of this test, and CP2K's figures
for them.

    cp2k.py jobs    write the KARVO data sets <name>.kar
    cp2k.py cp2k    run CP2K (by hand only, never in CI) on the same
                    geometries and write reference_cp2k.txt: per job its heat
                    of formation (kcal/mol) and core-core repulsion (eV)
    cp2k.py closed  print the closed form of the core-core repulsion of the
                    two-metal pairs, the figures the test expects

CP2K's resonance integrals use STO-6G fits of the Slater overlaps, so its
heats differ from ours by up to a few tenths of a kcal/mol; its core-core
repulsions use no overlaps and agree to the printed digits.

Two metals that PM6 gives no pair parameters (Fe-Ni, Y-La) are the exception:
PM6 screens such a pair as Zi Zj g (1 + 10 exp(-2.18 R)), with 3.0 in place of
2.18 when a lanthanide is in the pair, g = e/sqrt((R/a0)^2 + (pi + pj)^2) the
core integral of the two core additive terms; CP2K takes a pair missing from
its table as one of zero pair factor and gives Zi Zj g alone. Both add the
short-range term 1e-8/s^12, s = R/(Zi^0.3333 + Zj^0.3333), below s = 3.
"""
import math
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))
from cp2k_input import cp2k_input  # noqa: E402


# The metals with a tabulated core additive term: element number and core charge.
NUMBER = {"Sc": 21, "Fe": 26, "Ni": 28, "Y": 39, "La": 57, "Lu": 71}
CORE = {"Sc": 3, "Fe": 8, "Ni": 10, "Y": 3, "La": 3, "Lu": 3}
# Two of them that PM6 gives no pair parameters, and their distance (A).
METAL_PAIRS = (("Fe", "Ni", 3.0), ("Y", "La", 4.0))


def ring(el, r, z, n, phase=0.0):
    return [(el, r * math.cos(phase + 2 * math.pi * k / n), r * math.sin(phase + 2 * math.pi * k / n), z)
            for k in range(n)]


def molecules():
    """(name, title, atoms, odd number of electrons)."""
    s3 = math.sqrt(3.0)
    nico4 = [("Ni", 0.0, 0.0, 0.0)]
    for sx, sy, sz in ((1, 1, 1), (-1, -1, 1), (-1, 1, -1), (1, -1, -1)):
        nico4.append(("C", sx * 1.82 / s3, sy * 1.82 / s3, sz * 1.82 / s3))
        nico4.append(("O", sx * 2.97 / s3, sy * 2.97 / s3, sz * 2.97 / s3))
    rc = 1.43 / (2 * math.sin(math.pi / 5))
    ferrocene = [("Fe", 0.0, 0.0, 0.0)]
    for z in (1.66, -1.66):
        ferrocene += ring("C", rc, z, 5) + ring("H", rc + 1.08, z, 5)
    feco5 = [("Fe", 0.0, 0.0, 0.0), ("C", 0.0, 0.0, 1.81), ("O", 0.0, 0.0, 2.96),
             ("C", 0.0, 0.0, -1.81), ("O", 0.0, 0.0, -2.96)]
    feco5 += [a for pair in zip(ring("C", 1.81, 0.0, 3), ring("O", 2.96, 0.0, 3)) for a in pair]
    sccl3 = [("Sc", 0.0, 0.0, 0.0)] + ring("Cl", 2.28, 0.0, 3)
    out = [("nickel_tetracarbonyl", "Ni(CO)4, Td, Ni-C 1.82, C-O 1.15 A", nico4, False),
           ("ferrocene", "ferrocene, D5h, Fe-ring centre 1.66, C-C 1.43, C-H 1.08 A", ferrocene, False),
           ("iron_pentacarbonyl", "Fe(CO)5, D3h, Fe-C 1.81, C-O 1.15 A", feco5, False),
           ("scandium_trichloride", "ScCl3, D3h, Sc-Cl 2.28 A", sccl3, False)]
    for el, n in CORE.items():
        out.append(("%s_c" % el.lower(), "%s-C at 8 A, core-core repulsion" % el,
                    [(el, 0.0, 0.0, 0.0), ("C", 0.0, 0.0, 8.0)], (n + 4) % 2 == 1))
    for a, b, r in METAL_PAIRS:
        out.append(("%s_%s" % (a.lower(), b.lower()), "%s-%s at %g A, core-core repulsion" % (a, b, r),
                    [(a, 0.0, 0.0, 0.0), (b, 0.0, 0.0, r)], (CORE[a] + CORE[b]) % 2 == 1))
    return out


def closed_form():
    """The PM6 core-core repulsion (eV) of each pair of METAL_PAIRS from the
    tabulated core additive terms of data/parameters/core-terms.csv."""
    ev, a0 = 27.2113834, 0.5291772083
    po = {}
    with open(os.path.join(HERE, "..", "..", "..", "data", "parameters", "core-terms.csv")) as f:
        for line in f.read().splitlines()[1:]:
            method, z, value = line.split(",")
            if method == "pm6":
                po[int(z)] = float(value)
    for a, b, r in METAL_PAIRS:
        za, zb = NUMBER[a], NUMBER[b]
        e0 = CORE[a] * CORE[b] * ev / math.sqrt((r / a0) ** 2 + (po[za] + po[zb]) ** 2)
        k = 3.0 if 57 <= za <= 71 or 57 <= zb <= 71 else 2.18
        s = r / (za ** 0.3333 + zb ** 0.3333)
        short = min(1e-8 / s ** 12, 1e5) if s < 3 else 0.0
        print("%s-%s %g A: PM6 %.5f eV, without the 10 exp(-%.2f R) term (CP2K's) %.5f eV"
              % (a, b, r, e0 * (1 + 10 * math.exp(-k * r)) + short, k, e0 + short))


def write_jobs():
    for name, title, atoms, _ in molecules():
        with open(os.path.join(HERE, name + ".kar"), "w") as f:
            f.write("PM6 1SCF\n%s\nPM6 single point at a fixed geometry\n" % title)
            for el, x, y, z in atoms:
                f.write("%-2s %12.6f %12.6f %12.6f\n" % (el, x, y, z))


def run_cp2k():
    version = subprocess.run(["cp2k", "--version"], capture_output=True, text=True).stdout.splitlines()
    version = next((l.strip() for l in version if "CP2K version" in l), "CP2K")
    rows = []
    env = dict(os.environ, OMP_NUM_THREADS="1")
    with tempfile.TemporaryDirectory() as work:
        for name, _, atoms, odd in molecules():
            coords = "\n".join("      %s %.6f %.6f %.6f" % a for a in atoms)
            text = cp2k_input(name, "ENERGY", "PM6", coords, print_level="MEDIUM")
            if odd:  # the core-core repulsion does not depend on the charge
                text = text.replace("CHARGE 0", "CHARGE 1")
            inp, out = os.path.join(work, name + ".inp"), os.path.join(work, name + ".out")
            with open(inp, "w") as f:
                f.write(text)
            subprocess.run(["cp2k", "-i", inp, "-o", out], cwd=work, env=env, check=False)
            res = open(out).read() if os.path.exists(out) else ""
            hof = re.findall(r"Heat of formation \[kcal/mol\]:\s+(\S+)", res)
            core = re.findall(r"Core-core repulsion energy \[eV\]:\s+(\S+)", res)
            pair = len(atoms) == 2  # the heat of a pair 8 A apart is of no interest
            rows.append((name, "%.5f" % float(hof[-1]) if hof and not pair else "-",
                         "%.5f" % float(core[-1]) if core else "none"))
    with open(os.path.join(HERE, "reference_cp2k.txt"), "w") as f:
        f.write("# %s, PM6, the geometries of cp2k.py: heat of formation (kcal/mol) of the\n"
                "# molecules, core-core repulsion (eV); 'none': CP2K failed there.\n" % version)
        f.write("# %-26s %18s %18s\n" % ("name", "heat", "core-core"))
        for r in rows:
            f.write("%-28s %18s %18s\n" % r)


if __name__ == "__main__":
    {"jobs": write_jobs, "cp2k": run_cp2k, "closed": closed_form}[sys.argv[1]]()
