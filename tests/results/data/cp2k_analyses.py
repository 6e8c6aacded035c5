#!/usr/bin/env python3
"""Reference numbers for the population, bond-order, bond-frame, energy-split
and reactivity analyses, from CP2K's semi-empirical wavefunctions.

    cp2k_analyses.py run      run CP2K (by hand only, never in CI or a test)
                              and write cp2k_analyses.txt
    cp2k_analyses.py kar DIR  write the KARVO data sets of the molecules

CP2K 2023.1 (Debian package, OMP_NUM_THREADS=1) prints for semi-empirical
runs its density matrix over the orthogonal atomic orbitals (&AO_MATRICES
DENSITY), its orbitals (&MO with ADDED_MOS), the net charges of its
"POPULATION ANALYSIS" (the diagonal of that density) and the energy terms.
From those this script forms, independently of KARVO:

- bond orders B(A,B) = sum of P(k,l)^2 over k on A, l on B, and valences
  V(A) = 2 q(A) - sum of P(k,l)^2 over k, l on A;
- for molecules whose bond of interest lies along z, the pi part of that bond
  order: the sum of P(k,l)^2 over the px, py orbitals of both atoms;
- superdelocalizabilities and frontier shares of the heavy atoms from the
  orbitals and their energies (eV, CP2K's Hartree 27.21138386 eV);
- the energies: core-core repulsion, the core Hamiltonian energy sum P H and
  the two-electron integral energy.
"""
import os
import re
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
HARTREE = 27.21138386  # CP2K's value, eV

# Cartesian geometries, Angstrom.  Bonds of the pi analysis lie along z.
MOLECULES = {
    "water": [("O", 0.0, 0.0, 0.0), ("H", 0.96, 0.0, 0.0), ("H", -0.2403648, 0.9294217, 0.0)],
    "methanol": [("C", 0.0, 0.0, 0.0), ("O", 1.42, 0.0, 0.0), ("H", 1.74, 0.9, 0.0),
                 ("H", -0.36, -1.02, 0.0), ("H", -0.36, 0.51, 0.88), ("H", -0.36, 0.51, -0.88)],
    "ethane": [("C", 0.0, 0.0, 0.0), ("C", 0.0, 0.0, 1.53),
               ("H", 1.02, 0.0, -0.39), ("H", -0.51, 0.8834, -0.39), ("H", -0.51, -0.8834, -0.39),
               ("H", -1.02, 0.0, 1.92), ("H", 0.51, -0.8834, 1.92), ("H", 0.51, 0.8834, 1.92)],
    "ethylene": [("C", 0.0, 0.0, 0.0), ("C", 0.0, 0.0, 1.33),
                 ("H", 0.92, 0.0, -0.55), ("H", -0.92, 0.0, -0.55),
                 ("H", 0.92, 0.0, 1.88), ("H", -0.92, 0.0, 1.88)],
    "acetylene": [("C", 0.0, 0.0, 0.0), ("C", 0.0, 0.0, 1.20), ("H", 0.0, 0.0, -1.06), ("H", 0.0, 0.0, 2.26)],
    "formaldehyde": [("C", 0.0, 0.0, 0.0), ("O", 0.0, 0.0, 1.21), ("H", 0.94, 0.0, -0.58), ("H", -0.94, 0.0, -0.58)],
    "benzene": [(el, r * c, r * s, 0.0) for el, r in (("C", 1.39), ("H", 2.47))
                for c, s in ((1.0, 0.0), (0.5, 0.8660254037844386), (-0.5, 0.8660254037844386),
                             (-1.0, 0.0), (-0.5, -0.8660254037844386), (0.5, -0.8660254037844386))],
}
# Benzene with its atoms in ring order: C1..C6 then H1..H6 (above).
RUNS = [("PM6", m) for m in MOLECULES] + [("AM1", m) for m in ("water", "methanol", "benzene")]

# The CP2K input of the heats-of-formation references (40 Angstrom cell, no
# periodicity, integral cut-offs far beyond the molecules), with the density
# matrix and the orbitals printed.
sys.path.insert(0, os.path.join(HERE, "..", "..", "jobs", "heats"))
from heats import CP2K_INPUT as HEATS_INPUT, cp2k_matrix  # noqa: E402

CP2K_INPUT = HEATS_INPUT.replace("EPS_SCF 1.0E-9", "EPS_SCF 1.0E-10\n      ADDED_MOS 40").replace(
    "    &POISSON", """    &PRINT
      &AO_MATRICES
        DENSITY
        NDIGITS 12
      &END AO_MATRICES
      &MO
        EIGENVALUES
        EIGENVECTORS
        OCCUPATION_NUMBERS
        NDIGITS 12
      &END MO
    &END PRINT
    &POISSON""", 1)

P_ORDER = {"s": 0, "px": 1, "py": 2, "pz": 3}


def orbital_label(label):
    """CP2K's orbital label (1s, 2py, ...) as s, px, py, pz."""
    return re.sub(r"^\d+", "", label)


def density(text):
    """The last density matrix: {(i, j): value} and {i: (atom, orbital)}."""
    _, m = cp2k_matrix(text, " DENSITY MATRIX", last=True)
    labels = {}
    for line in text.split(" DENSITY MATRIX")[-1].splitlines():
        f = re.match(r"\s+(\d+)\s+(\d+)\s+\w+\s+(\d[spdf]\w*)\s", line)
        if f:
            labels[int(f.group(1))] = (int(f.group(2)), orbital_label(f.group(3)))
    return labels, m


def orbitals(text):
    """Eigenvalues (eV), occupations and coefficients {(orbital row, mo): c}."""
    eig, occ, coef = {}, {}, {}
    lines = [l[4:] for l in text.splitlines() if l.startswith(" MO|")]
    cols, stage = None, 0
    for l in lines:
        f = l.split()
        if not f or "EIGENVALUES" in l or "E(Fermi)" in l or "Band gap" in l:
            continue
        if all(x.isdigit() for x in f):
            cols, stage = [int(x) for x in f], 1
            continue
        if cols is None:
            continue
        if stage == 1:
            for c, v in zip(cols, f):
                eig[c] = float(v) * HARTREE
            stage = 2
        elif stage == 2:
            for c, v in zip(cols, f):
                occ[c] = float(v)
            stage = 3
        else:
            i = int(f[0])
            for c, v in zip(cols, f[4:]):
                coef[(i, c)] = float(v)
    return eig, occ, coef


def analyse(name, atoms, text):
    rows = []
    labels, p = density(text)
    n = len(labels)
    on = {a: [i for i in labels if labels[i][0] == a] for a in range(1, len(atoms) + 1)}
    q = {a: sum(p[(k, k)] for k in on[a]) for a in on}
    for a in on:
        rows.append(("charge", a, 0, float(re.findall(r"^\s+%d\s+\w+\s+\d+\s+\S+\s+(\S+)" % a,
                                                      text.split("POPULATION ANALYSIS")[-1], re.M)[0])))
        rows.append(("valence", a, 0, 2 * q[a] - sum(p[(k, l)] ** 2 for k in on[a] for l in on[a])))
        for b in on:
            if b < a:
                rows.append(("bond", a, b, sum(p[(k, l)] ** 2 for k in on[a] for l in on[b])))
    if name in ("ethylene", "acetylene", "ethane"):
        pi = [k for k in on[1] + on[2] if labels[k][1] in ("px", "py")]
        rows.append(("pi", 2, 1, sum(p[(k, l)] ** 2 for k in pi if labels[k][0] == 1
                                     for l in pi if labels[l][0] == 2)))
        sg = [k for k in on[1] + on[2] if labels[k][1] == "pz"]
        rows.append(("psigma", 2, 1, p[(sg[0], sg[1])] ** 2))
    eig, occ, coef = orbitals(text)
    nocc = sum(1 for k in occ if occ[k] > 1.5)
    homo, lumo = eig[nocc], eig[nocc + 1]
    alpha = 0.5 * (homo + lumo)
    rows += [("ehomo", 0, 0, homo), ("elumo", 0, 0, lumo)]
    nmo = max(eig)
    for a in on:
        if atoms[a - 1][0] == "H":
            continue
        dn = -2 * sum(coef[(r, j)] ** 2 / (eig[j] - alpha) for r in on[a] for j in range(nocc + 1, nmo + 1))
        de = 2 * sum(coef[(r, i)] ** 2 / (eig[i] - alpha) for r in on[a] for i in range(1, nocc + 1))
        pis = -4 * sum(coef[(r, i)] ** 2 * coef[(r, j)] ** 2 / (eig[j] - eig[i]) for r in on[a]
                       for i in range(1, nocc + 1) for j in range(nocc + 1, nmo + 1))
        rows += [("dn", a, 0, dn), ("de", a, 0, de), ("pis", a, 0, pis)]
        for k, mo in enumerate((nocc - 1, nocc, nocc + 1, nocc + 2)):
            rows.append(("share%d" % (k + 1), a, 0, 100 * sum(coef[(r, mo)] ** 2 for r in on[a])))
    if nmo < n:
        print("%s: only %d of %d orbitals printed" % (name, nmo, n), file=sys.stderr)
    for key, label in (("corecore", "Core-core repulsion energy"), ("coreham", "Core Hamiltonian energy"),
                       ("twoel", "Two-electron integral energy"), ("total", "Total energy")):
        rows.append((key, 0, 0, float(re.search(r"%s \[eV\]:\s+(\S+)" % label, text).group(1))))
    return rows


def run():
    version = subprocess.run(["cp2k", "--version"], capture_output=True, text=True).stdout.splitlines()
    version = " ".join(l.strip() for l in version[:2])
    env = dict(os.environ, OMP_NUM_THREADS="1")
    out_rows = []
    with tempfile.TemporaryDirectory() as work:
        for method, name in RUNS:
            atoms = MOLECULES[name]
            coords = "\n".join("      %-2s %14.8f %14.8f %14.8f" % a for a in atoms)
            # CP2K appends to an output file that exists: one file per run.
            inp = os.path.join(work, "%s_%s.inp" % (method, name))
            out = os.path.join(work, "%s_%s.out" % (method, name))
            with open(inp, "w") as f:
                f.write(CP2K_INPUT.format(name="%s_%s" % (method, name), method=method, coords=coords))
            subprocess.run(["cp2k", "-i", inp, "-o", out], cwd=work, env=env, check=False,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            text = open(out).read()
            if "SCF run converged" not in text:
                print("%s %s: not converged" % (method, name), file=sys.stderr)
                continue
            for r in analyse(name, atoms, text):
                out_rows.append((method, name) + r)
    with open(os.path.join(HERE, "cp2k_analyses.txt"), "w") as f:
        f.write("# From %s, OMP_NUM_THREADS=1, EPS_SCF 1e-10, non-periodic 40 A cell.\n" % version)
        f.write("# Made by cp2k_analyses.py from CP2K's density matrix, orbitals, populations and energies.\n")
        f.write("# method molecule quantity atom-a atom-b value (energies in eV)\n")
        for r in out_rows:
            f.write("%-4s %-13s %-9s %3d %3d %20.10f\n" % r)


def kar(directory):
    for name, atoms in MOLECULES.items():
        with open(os.path.join(directory, name + ".kar"), "w") as f:
            f.write("PM6 1SCF\n%s\n\n" % name)
            for el, x, y, z in atoms:
                f.write("%-2s %14.8f 1 %14.8f 1 %14.8f 1\n" % (el, x, y, z))
            f.write("\n")


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "run":
        run()
    elif len(sys.argv) >= 3 and sys.argv[1] == "kar":
        kar(sys.argv[2])
    else:
        print(__doc__)
