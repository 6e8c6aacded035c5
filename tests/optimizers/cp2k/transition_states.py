#!/usr/bin/env python3
"""Transition states of HCN -> HNC and of the inversion of ammonia with
CP2K, for the optimiser tests.  Run by hand only (never in CI):

    transition_states.py [METHOD ...]     AM1 and PM6 by default

CP2K (one thread) refines each start of STARTS with GEO_OPT TYPE
TRANSITION_STATE, METHOD DIMER, OPTIMIZER CG with a two-point line search
in the outer CG and in the dimer's rotation CG (the only line search this
CP2K accepts there), the dimer started along the expected mode.  At the
result a VIBRATIONAL_ANALYSIS run gives the frequencies, of which exactly
one must be imaginary (CP2K prints it as negative), and one more energy
with the matrices printed gives, through heats.py, the change of the heat
of formation when CP2K's STO-6G resonance integrals are replaced by exact
Slater overlaps.  ts_<method>.txt receives per point the heat, the overlap
change, the imaginary frequency and the Cartesian coordinates.
"""
import math
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "jobs", "heats"))
import heats  # noqa: E402

D = math.radians


# HCN bent to H-C-N 70 degrees, the dimer along H moving round C; ammonia a
# shallow pyramid (H-N-H 117 degrees), the dimer along the umbrella
def hcn():
    atoms = [("C", 0.0, 0.0, 0.0), ("N", 0.0, 0.0, 1.17), ("H", 1.20 * math.sin(D(70)), 0.0, 1.20 * math.cos(D(70)))]
    mode = [(0.0, 0.0, 0.0), (0.0, 0.0, 0.0), (-math.cos(D(70)), 0.0, math.sin(D(70)))]
    return atoms, mode


def ammonia():
    # pyramid angle (from the axis) for H-N-H = 117 degrees
    half = math.asin(math.sin(D(117) / 2) / math.sin(D(60)))
    atoms = [("N", 0.0, 0.0, 0.0)]
    for k in range(3):
        phi = D(120 * k)
        atoms.append(("H", math.sin(half) * math.cos(phi), math.sin(half) * math.sin(phi), -math.cos(half)))
    mode = [(0.0, 0.0, 1.0)] + [(0.0, 0.0, -1.0 / 3.0)] * 3
    return atoms, mode


STARTS = {"hcn_hnc": hcn, "ammonia_inversion": ammonia}

TS = """&MOTION
  &GEO_OPT
    TYPE TRANSITION_STATE
    OPTIMIZER CG
    MAX_ITER 2000
    MAX_FORCE 1.0E-6
    RMS_FORCE 5.0E-7
    MAX_DR 1.0E-5
    RMS_DR 5.0E-6
    &CG
      &LINE_SEARCH
        TYPE 2PNT
      &END LINE_SEARCH
    &END CG
    &TRANSITION_STATE
      METHOD DIMER
      &DIMER
        DR 1.0E-4
        ANGLE_TOLERANCE [deg] 0.5
        &ROT_OPT
          OPTIMIZER CG
          MAX_ITER 100
          &CG
            &LINE_SEARCH
              TYPE 2PNT
            &END LINE_SEARCH
          &END CG
        &END ROT_OPT
        &DIMER_VECTOR
{mode}
        &END DIMER_VECTOR
      &END DIMER
    &END TRANSITION_STATE
  &END GEO_OPT
&END MOTION
"""

VIB = """&VIBRATIONAL_ANALYSIS
  DX 0.001
  NPROC_REP 1
&END VIBRATIONAL_ANALYSIS
"""


def last_geometry(xyz_file, n):
    lines = open(xyz_file).read().splitlines()
    return [(l.split()[0], *(float(v) for v in l.split()[1:4])) for l in lines[-n:]]


def cp2k(work, name, text, env):
    inp, out = os.path.join(work, name + ".inp"), os.path.join(work, name + ".out")
    open(inp, "w").write(text)
    subprocess.run(["cp2k.psmp", "-i", inp, "-o", out], cwd=work, env=env, check=False, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    return open(out).read()


def coordinates(atoms):
    return "\n".join("      %-2s %14.8f %14.8f %14.8f" % a for a in atoms)


def main(methods, keep=None):
    version = subprocess.run(["cp2k.psmp", "--version"], capture_output=True, text=True).stdout.splitlines()
    version = " ".join(l.strip() for l in version[:2])
    env = dict(os.environ, OMP_NUM_THREADS="1")
    for method in methods:
        rows = []
        with tempfile.TemporaryDirectory() as tmp:
            work = keep or tmp
            for name, make in STARTS.items():
                atoms, mode = make()
                vector = "\n".join("          %14.8f %14.8f %14.8f" % m for m in mode)
                text = heats.CP2K_INPUT.format(name=name, method=method, coords=coordinates(atoms))
                text = text.replace("RUN_TYPE ENERGY", "RUN_TYPE GEO_OPT") + TS.format(mode=vector)
                log = cp2k(work, name, text, env)
                if "GEOMETRY OPTIMIZATION COMPLETED" not in log:
                    print("%s %s: not converged" % (method, name), file=sys.stderr)
                    continue
                final = last_geometry(os.path.join(work, name + "-pos-1.xyz"), len(atoms))
                text = heats.CP2K_INPUT.format(name=name + "_vib", method=method, coords=coordinates(final))
                log = cp2k(work, name + "_vib", text.replace("RUN_TYPE ENERGY", "RUN_TYPE VIBRATIONAL_ANALYSIS") + VIB,
                           env)
                freqs = [float(v) for line in re.findall(r"VIB\|Frequency \(cm\^-1\)(.*)", log) for v in line.split()]
                imaginary = [f for f in freqs if f < 0.0]
                if len(imaginary) != 1:
                    print("%s %s: frequencies %s" % (method, name, freqs), file=sys.stderr)
                    continue
                text = heats.CP2K_INPUT.format(name=name + "_energy", method=method, coords=coordinates(final))
                log = cp2k(work, name + "_energy", text.replace("    &POISSON", heats.CP2K_PRINT), env)
                hof = float(re.search(heats.NUMBERS["hof"], log).group(1))
                change, _ = heats.overlap_change(method, final, log)
                rows.append((name, hof, change, imaginary[0], final))
                print("%s %-20s %14.6f %10.5f %10.2f  %s" % (method, name, hof, change, imaginary[0], freqs))
        with open(os.path.join(HERE, "ts_%s.txt" % method.lower()), "w") as f:
            f.write("# %s transition states from %s, one thread: GEO_OPT TRANSITION_STATE, DIMER, CG with\n"
                    "# 2PNT line searches, MAX_FORCE 1e-6, RMS_FORCE 5e-7, MAX_DR 1e-5, RMS_DR 5e-6, EPS_SCF 1e-9;\n"
                    "# VIBRATIONAL_ANALYSIS DX 0.001 (transition_states.py)\n"
                    "# point, heat of formation (kcal/mol), change for exact Slater overlaps (kcal/mol),\n"
                    "# the one imaginary frequency (cm-1, as negative), atom count, then the Cartesian coordinates\n"
                    "# (Angstrom)\n" % (method, version))
            for name, hof, change, freq, final in rows:
                f.write("%s %.8f %.6f %.2f %d\n" % (name, hof, change, freq, len(final)))
                for a in final:
                    f.write("  %-2s %14.8f %14.8f %14.8f\n" % a)


if __name__ == "__main__":
    main([m.upper() for m in sys.argv[1:]] or ["AM1", "PM6"], os.environ.get("KEEP"))
