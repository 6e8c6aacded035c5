#!/usr/bin/env python3
"""Heats of formation of the molecules in molecules.txt with CP2K, and the
KARVO data sets and expectations that compare against them.

    heats.py cp2k [METHOD ...]   run CP2K (by hand only, never in CI) and write
                                 reference_<method>.txt and cp2k_parameters_<method>.txt
    heats.py jobs                write <method>_<molecule>.kar for every method with a
                                 reference file, and the expectations file expect.pending
                                 (rename it to expect to make the comparison a job test)
    heats.py h2                  the AM1 scan of H2 from 0.60 to 0.80 Angstrom: CP2K's
                                 values into ../am1_h2/reference.txt (by hand only), and
                                 the data sets and expect.pending there

CP2K runs on one thread with tight SCF convergence, no periodicity and
integral cut-offs far beyond the molecules, so that its numbers are those
of the isolated molecule.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
METHODS = ["MNDO", "AM1", "PM3", "RM1", "PM6"]
# Agreement asked for: parameters shared by both programs.
TOLERANCE = {"MNDO": 0.01, "AM1": 0.01, "PM3": 0.01, "RM1": 0.01, "PM6": 0.1}


def molecules():
    out, name, atoms = [], None, []
    for line in open(os.path.join(HERE, "molecules.txt")):
        line = line.strip()
        if line.startswith("#"):
            continue
        if not line:
            if name:
                out.append((name, atoms))
            name, atoms = None, []
        elif name is None:
            name = line
        else:
            el, x, y, z = line.split()
            atoms.append((el, float(x), float(y), float(z)))
    if name:
        out.append((name, atoms))
    return out


CP2K_INPUT = """&GLOBAL
  PROJECT {name}
  RUN_TYPE ENERGY
  PRINT_LEVEL MEDIUM
&END GLOBAL
&FORCE_EVAL
  METHOD QS
  &DFT
    CHARGE 0
    MULTIPLICITY 1
    &QS
      METHOD {method}
      &SE
        &COULOMB
          CUTOFF 100.0
        &END COULOMB
        &EXCHANGE
          CUTOFF 100.0
        &END EXCHANGE
      &END SE
    &END QS
    &SCF
      SCF_GUESS ATOMIC
      EPS_SCF 1.0E-9
      MAX_SCF 1000
    &END SCF
    &POISSON
      PERIODIC NONE
      PSOLVER MT
    &END POISSON
  &END DFT
  &SUBSYS
    &PRINT
      &KINDS
        SE_PARAMETERS
      &END KINDS
    &END PRINT
    &CELL
      ABC 40.0 40.0 40.0
      PERIODIC NONE
    &END CELL
    &COORD
{coords}
    &END COORD
  &END SUBSYS
&END FORCE_EVAL
"""

NUMBERS = {
    "hof": r"Heat of formation \[kcal/mol\]:\s+(\S+)",
    "elect": r"Electronic energy \[eV\]:\s+(\S+)",
    "core": r"Core-core repulsion energy \[eV\]:\s+(\S+)",
}


def parameter_blocks(text):
    """The printed parameter block of each element: from its heading to the
    next line that is not indented (blank lines inside are kept)."""
    blocks, current = [], None
    for line in text.splitlines():
        if line.startswith(" Semi empirical parameters:"):
            current = [line]
            blocks.append(current)
        elif current is not None:
            if line.strip() and not line.startswith("     "):
                current = None
            else:
                current.append(line)
    return [(b[0].split()[-1], "\n".join(b).rstrip()) for b in blocks]


def run_cp2k(methods):
    version = subprocess.run(["cp2k", "--version"], capture_output=True, text=True).stdout.splitlines()
    version = " ".join(l.strip() for l in version[:2])
    env = dict(os.environ, OMP_NUM_THREADS="1")
    for method in methods:
        rows, params = [], {}
        with tempfile.TemporaryDirectory() as work:
            for name, atoms in molecules():
                coords = "\n".join("      %-2s %12.6f %12.6f %12.6f" % a for a in atoms)
                inp = os.path.join(work, name + ".inp")
                out = os.path.join(work, name + ".out")
                with open(inp, "w") as f:
                    f.write(CP2K_INPUT.format(name=name, method=method, coords=coords))
                subprocess.run(["cp2k", "-i", inp, "-o", out], cwd=work, env=env, check=False)
                text = open(out).read() if os.path.exists(out) else ""
                got = {k: re.search(v, text) for k, v in NUMBERS.items()}
                if "SCF run converged" not in text or not all(got.values()):
                    print("%s %s: no converged result" % (method, name), file=sys.stderr)
                    continue
                rows.append((name, *(float(got[k].group(1)) for k in ("hof", "elect", "core"))))
                for element, block in parameter_blocks(text):
                    params.setdefault(element, block)
        with open(os.path.join(HERE, "reference_%s.txt" % method.lower()), "w") as f:
            f.write("# %s heats of formation from %s, one thread, EPS_SCF 1e-9\n" % (method, version))
            f.write("# molecule  heat of formation (kcal/mol)  electronic energy (eV)  core-core repulsion (eV)\n")
            for r in rows:
                f.write("%-24s %18.8f %20.8f %20.8f\n" % r)
        with open(os.path.join(HERE, "cp2k_parameters_%s.txt" % method.lower()), "w") as f:
            f.write("# %s parameters as printed by %s\n\n" % (method, version))
            for element in sorted(params):
                f.write(params[element] + "\n\n")


def write_jobs():
    mols = dict(molecules())
    expect = ["# KARVO against CP2K: heats of formation at fixed geometries (see heats.py)"]
    for method in METHODS:
        ref = os.path.join(HERE, "reference_%s.txt" % method.lower())
        if not os.path.exists(ref):
            continue
        for line in open(ref):
            if line.startswith("#") or not line.strip():
                continue
            name, hof = line.split()[:2]
            job = "%s_%s" % (method.lower(), name)
            with open(os.path.join(HERE, job + ".kar"), "w") as f:
                f.write("%s 1SCF\n%s, %s single point\nat the fixed geometry of molecules.txt\n" % (method, name, method))
                for el, x, y, z in mols[name]:
                    f.write("%-2s %12.6f %12.6f %12.6f\n" % (el, x, y, z))
                f.write("\n")
            expect.append("run %s.kar" % job)
            expect.append("in %s.out" % job)
            expect.append("number FINAL HEAT OF FORMATION = %.5f %g" % (float(hof), TOLERANCE[method]))
    with open(os.path.join(HERE, "expect.pending"), "w") as f:
        f.write("\n".join(expect) + "\n")


def h2_scan():
    """AM1 H2 at 0.60, 0.61, ..., 0.80 and 0.677 Angstrom.  The published
    AM1 minimum is -5.18 kcal/mol near 0.677 A; at 0.74 A the electronic
    energy is -40.848183 eV and the heat of formation -3.688 kcal/mol."""
    folder = os.path.join(HERE, "..", "am1_h2")
    os.makedirs(folder, exist_ok=True)
    distances = [0.60 + 0.01 * i for i in range(21)] + [0.677]
    ref = os.path.join(folder, "reference.txt")
    if not os.path.exists(ref):
        version = subprocess.run(["cp2k", "--version"], capture_output=True, text=True).stdout.splitlines()[0].strip()
        env = dict(os.environ, OMP_NUM_THREADS="1")
        with tempfile.TemporaryDirectory() as work, open(ref, "w") as f:
            f.write("# AM1 H2 from %s: distance (A), heat of formation (kcal/mol), electronic energy (eV)\n" % version)
            for r in distances:
                coords = "      H 0.0 0.0 0.0\n      H 0.0 0.0 %.4f" % r
                with open(os.path.join(work, "h2.inp"), "w") as g:
                    g.write(CP2K_INPUT.format(name="h2", method="AM1", coords=coords))
                out = os.path.join(work, "h2_%.3f.out" % r)
                subprocess.run(["cp2k", "-i", "h2.inp", "-o", out], cwd=work, env=env, check=False)
                text = open(out).read()
                f.write("%.3f %16.8f %16.8f\n" % (r, float(re.search(NUMBERS["hof"], text).group(1)),
                                                   float(re.search(NUMBERS["elect"], text).group(1))))
    expect = ["# AM1 H2: the published minimum and the values at 0.74 A; the scan against CP2K (see ../heats/heats.py)"]
    for line in open(ref):
        if line.startswith("#"):
            continue
        r, hof, elect = line.split()
        job = "h2_%s" % r.replace(".", "")
        with open(os.path.join(folder, job + ".kar"), "w") as f:
            f.write("AM1 1SCF\nH2 at %s Angstrom, AM1\nsingle point\nH 0.0 0.0 0.0\nH 0.0 0.0 %s\n\n" % (r, r))
        expect += ["run %s.kar" % job, "in %s.out" % job]
        if r == "0.677":
            expect.append("number FINAL HEAT OF FORMATION = -5.18 0.005")
        elif r == "0.740":
            expect.append("number FINAL HEAT OF FORMATION = -3.688 0.0005")
            expect.append("number ELECTRONIC ENERGY = -40.848183 0.000005")
        else:
            expect.append("number FINAL HEAT OF FORMATION = %.5f 0.01" % float(hof))
    with open(os.path.join(folder, "expect.pending"), "w") as f:
        f.write("\n".join(expect) + "\n")


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "cp2k":
        run_cp2k([m.upper() for m in sys.argv[2:]] or METHODS)
    elif len(sys.argv) == 2 and sys.argv[1] == "jobs":
        write_jobs()
    elif len(sys.argv) == 2 and sys.argv[1] == "h2":
        h2_scan()
    else:
        print(__doc__)
        sys.exit(1)
