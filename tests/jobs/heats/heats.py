#!/usr/bin/env python3
"""Heats of formation of the molecules in molecules.txt with CP2K, and the
KARVO data sets and expectations that compare against them.

    heats.py cp2k [METHOD ...]   run CP2K (by hand only, never in CI) and write
                                 reference_<method>.txt and cp2k_parameters_<method>.txt
    heats.py exact [METHOD ...]  run CP2K again (by hand only) with its core Hamiltonian
                                 and density printed, and write overlaps_<method>.txt:
                                 per molecule the change of CP2K's heat of formation
                                 when its resonance integrals, built from STO-6G
                                 expansions, are replaced by the exact Slater overlaps
    heats.py jobs                write <method>_<molecule>.kar for every method with a
                                 reference file, and the expectations file expect.pending
                                 (rename it to expect to make the comparison a job test);
                                 the expected heat is CP2K's plus its overlap change
    heats.py h2                  the AM1 scan of H2 from 0.60 to 0.80 Angstrom: CP2K's
                                 values into ../am1_h2/reference.txt (by hand only), and
                                 the data sets and expect.pending there

CP2K runs on one thread with tight SCF convergence, no periodicity and
integral cut-offs far beyond the molecules, so that its numbers are those
of the isolated molecule.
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


CP2K_INPUT = cp2k_input("{name}", "ENERGY", "{method}", "{coords}", print_level="MEDIUM", print_kinds=True)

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


# ---------------------------------------------------------------------------
# Exact overlaps of Slater orbitals.  CP2K expands every Slater orbital in six
# Gaussians for its overlaps; the methods are defined with the Slater
# functions themselves.  To first order in the change of the resonance
# integrals H(mu,nu) = S(mu,nu) (beta_mu + beta_nu) / 2 between atoms, the
# energy changes by sum P(mu,nu) dH(mu,nu) over both triangles, P being
# CP2K's converged density (the energy is stationary in the density).

BOHR = 0.5291772083  # Angstrom
EV = 23.060529  # kcal/mol
ELEMENTS = {"H": 1, "C": 6, "N": 7, "O": 8, "F": 9, "P": 15, "S": 16, "Cl": 17, "Br": 35, "I": 53}
# principal quantum number of the s, p and d shells
SHELL_N = {"H": 1, "C": 2, "N": 2, "O": 2, "F": 2, "P": 3, "S": 3, "Cl": 3, "Br": 4, "I": 5}
PARAMETERS = os.path.join(HERE, "..", "..", "..", "data", "parameters")


def published_parameters(method):
    rows = {}
    with open(os.path.join(PARAMETERS, "%s-elements.csv" % method.lower())) as f:
        names = f.readline().strip().split(",")
        for line in f:
            v = dict(zip(names, (float(x) for x in line.strip().split(","))))
            rows[int(v["z"])] = v
    return rows


def gauss_legendre(n):
    xs, ws = [], []
    for i in range(1, n + 1):
        x = math.cos(math.pi * (i - 0.25) / (n + 0.5))
        for _ in range(100):
            p0, p1 = 1.0, x
            for k in range(2, n + 1):
                p0, p1 = p1, ((2 * k - 1) * x * p1 - (k - 1) * p0) / k
            dp = n * (x * p1 - p0) / (x * x - 1)
            dx = p1 / dp
            x -= dx
            if abs(dx) < 1e-15:
                break
        xs.append(x)
        ws.append(2 / ((1 - x * x) * dp * dp))
    return list(zip(xs, ws))


GRID = gauss_legendre(96)


def theta(l, m, c):
    """Polar factor of the real spherical harmonic (l, |m|), normalised with
    its azimuthal factor 1/sqrt(2 pi) (m = 0) or cos(m phi)/sqrt(pi)."""
    s = math.sqrt(max(0.0, 1.0 - c * c))
    if l == 0:
        return 1 / math.sqrt(2)
    if l == 1:
        return math.sqrt(1.5) * c if m == 0 else math.sqrt(0.75) * s
    return (math.sqrt(5 / 8) * (3 * c * c - 1), math.sqrt(15 / 4) * s * c, math.sqrt(15 / 16) * s * s)[m]


def local_overlaps(shells_a, shells_b, r):
    """Overlaps in the pair's own frame (z from A to B, distance r in bohr):
    {(la, lb, m): S} for the shells (l, n, exponent) of each atom."""
    # the integrand falls as exp(-(za + zb) r lambda / 2): cut where it is gone
    zmin = min(z for _, _, z in shells_a) + min(z for _, _, z in shells_b)
    top = 1 + 80.0 / (0.5 * zmin * r)
    out = {}
    keys = [(la, lb, m) for la, _, _ in shells_a for lb, _, _ in shells_b for m in range(min(la, lb) + 1)]
    for key in keys:
        out[key] = 0.0
    for xl, wl in GRID:
        lam = 1 + (top - 1) * (xl + 1) / 2
        for mu, wm in GRID:
            ra, rb = r * (lam + mu) / 2, r * (lam - mu) / 2
            ca, cb = (1 + lam * mu) / (lam + mu), (lam * mu - 1) / (lam - mu)
            w = wl * wm * (top - 1) / 2 * (r / 2) ** 3 * (lam * lam - mu * mu)
            fa = {l: (2 * z) ** (n + 0.5) / math.sqrt(math.factorial(2 * n)) * ra ** (n - 1) * math.exp(-z * ra)
                  for l, n, z in shells_a}
            fb = {l: (2 * z) ** (n + 0.5) / math.sqrt(math.factorial(2 * n)) * rb ** (n - 1) * math.exp(-z * rb)
                  for l, n, z in shells_b}
            for la, lb, m in keys:
                out[(la, lb, m)] += w * fa[la] * theta(la, m, ca) * fb[lb] * theta(lb, m, cb)
    return out


# Real orbitals as CP2K orders them: s; p-1 = y, p0 = z, p+1 = x; d-2 = xy,
# d-1 = yz, d0 = z2, d+1 = xz, d+2 = x2-y2.  Each is (l, m, kind) in a frame:
# kind +1 the cos(m phi) partner, -1 the sin(m phi) partner.
ORBITALS = [(0, 0, 1), (1, 1, -1), (1, 0, 1), (1, 1, 1), (2, 2, -1), (2, 1, -1), (2, 0, 1), (2, 1, 1), (2, 2, 1)]


P_AXIS = {(1, -1): 1, (0, 1): 2, (1, 1): 0}  # p orbital (m, kind): its Cartesian axis


def quadratic(m, kind):
    """A d orbital's angular part as a symmetric 3 x 3 form, all five with
    the same factor and so the same norm (1/2)."""
    q = [[0.0] * 3 for _ in range(3)]
    if (m, kind) == (2, -1):
        q[0][1] = q[1][0] = 0.5
    elif (m, kind) == (1, -1):
        q[1][2] = q[2][1] = 0.5
    elif m == 0:
        q[0][0] = q[1][1] = -1 / (2 * math.sqrt(3))
        q[2][2] = 1 / math.sqrt(3)
    elif (m, kind) == (1, 1):
        q[0][2] = q[2][0] = 0.5
    else:
        q[0][0], q[1][1] = 0.5, -0.5
    return q


def frame(a, b):
    """Axes x, y, z of the pair frame (z from A to B), in molecular coordinates."""
    d = [b[k] - a[k] for k in range(3)]
    r = math.sqrt(sum(x * x for x in d))
    ez = [x / r for x in d]
    t = [1.0, 0.0, 0.0] if abs(ez[0]) < 0.9 else [0.0, 1.0, 0.0]
    dot = sum(t[k] * ez[k] for k in range(3))
    ex = [t[k] - dot * ez[k] for k in range(3)]
    n = math.sqrt(sum(x * x for x in ex))
    ex = [x / n for x in ex]
    ey = [ez[1] * ex[2] - ez[2] * ex[1], ez[2] * ex[0] - ez[0] * ex[2], ez[0] * ex[1] - ez[1] * ex[0]]
    return [ex, ey, ez], r


def in_frame(orbital, axes):
    """Coefficients of a molecular-frame orbital on the pair frame's orbitals
    of the same l: {(m, kind): c}."""
    l, m, kind = orbital
    if l == 0:
        return {(0, 1): 1.0}
    if l == 1:
        # r_i = sum_k r'_k axes[k][i]
        i = P_AXIS[(m, kind)]
        return {mk: axes[k][i] for mk, k in P_AXIS.items()}
    # the form in pair coordinates, F^T Q F with F's columns the axes, on the
    # pair frame's five forms
    q = quadratic(m, kind)
    fq = [[sum(axes[i][u] * q[u][v] * axes[j][v] for u in range(3) for v in range(3)) for j in range(3)]
          for i in range(3)]
    return {(o[1], o[2]): 2 * sum(fq[i][j] * quadratic(o[1], o[2])[i][j] for i in range(3) for j in range(3))
            for o in ORBITALS if o[0] == 2}


def molecular_overlaps(el_a, el_b, pa, pb, xa, xb):
    """Overlap of every orbital of A with every orbital of B in the
    molecular frame, CP2K's orbital order; xa, xb in Angstrom."""
    def shells(el, p):
        n = SHELL_N[el]
        s = [(0, n, p["zs"])]
        if p["zp"] > 0:
            s.append((1, n, p["zp"]))
        if p["zd"] > 0:
            s.append((2, n, p["zd"]))
        return s
    sa, sb = shells(el_a, pa), shells(el_b, pb)
    axes, r = frame(xa, xb)
    loc = local_overlaps(sa, sb, r / BOHR)
    na = {1: 1, 2: 4, 3: 9}[len(sa)]
    nb = {1: 1, 2: 4, 3: 9}[len(sb)]
    ca = [in_frame(ORBITALS[i], axes) for i in range(na)]
    cb = [in_frame(ORBITALS[j], axes) for j in range(nb)]
    out = [[0.0] * nb for _ in range(na)]
    for i in range(na):
        li = ORBITALS[i][0]
        for j in range(nb):
            lj = ORBITALS[j][0]
            t = 0.0
            for (m1, k1), c1 in ca[i].items():
                c2 = cb[j].get((m1, k1))
                if c2:
                    t += c1 * c2 * loc[(li, lj, m1)]
            out[i][j] = t
    return out


def cp2k_matrix(text, heading, last=False):
    """A matrix printed by CP2K: {(i, j): value} and the orbital labels
    {i: (atom, element)}."""
    parts = text.split(heading)
    block = parts[-1 if last else 1]
    labels, m, cols = {}, {}, None
    for line in block.splitlines():
        f = line.split()
        if not f:
            continue
        if all(x.isdigit() for x in f):
            cols = [int(x) for x in f]
            continue
        if len(f) < 5 or not f[0].isdigit() or not f[1].isdigit():
            break
        i = int(f[0])
        labels[i] = (int(f[1]), f[2])
        for c, v in zip(cols, f[4:]):
            m[(i, c)] = m[(c, i)] = float(v)
    return labels, m


def overlap_change(method, atoms, text):
    """kcal/mol to add to CP2K's heat of formation for exact overlaps, and
    the largest relative change of a resonance integral above 0.1 eV."""
    par = published_parameters(method)
    labels, h = cp2k_matrix(text, " CORE HAMILTONIAN MATRIX")
    _, p = cp2k_matrix(text, " DENSITY MATRIX", last=True)
    first = {}
    for i in sorted(labels):
        first.setdefault(labels[i][0], i)
    change, largest = 0.0, 0.0
    for a in range(len(atoms)):
        for b in range(a + 1, len(atoms)):
            ea, eb = atoms[a][0], atoms[b][0]
            pa, pb = par[ELEMENTS[ea]], par[ELEMENTS[eb]]
            s = molecular_overlaps(ea, eb, pa, pb, atoms[a][1:], atoms[b][1:])
            beta = lambda pr, i: (pr["betas"], pr["betap"], pr["betad"])[ORBITALS[i][0]]
            for i in range(len(s)):
                for j in range(len(s[0])):
                    mu, nu = first[a + 1] + i, first[b + 1] + j
                    exact = s[i][j] * (beta(pa, i) + beta(pb, j)) / 2
                    change += 2 * p[(mu, nu)] * (exact - h[(mu, nu)])
                    if abs(exact) > 0.1:
                        largest = max(largest, abs(h[(mu, nu)] - exact) / abs(exact))
    return change * EV, largest


CP2K_PRINT = """    &PRINT
      &AO_MATRICES
        CORE_HAMILTONIAN
        DENSITY
        NDIGITS 12
      &END AO_MATRICES
    &END PRINT
    &POISSON"""


def run_exact(methods):
    env = dict(os.environ, OMP_NUM_THREADS="1")
    mols = dict(molecules())
    for method in methods:
        rows = []
        ref = {l.split()[0]: float(l.split()[1]) for l in open(os.path.join(HERE, "reference_%s.txt" % method.lower()))
               if l.strip() and not l.startswith("#")}
        with tempfile.TemporaryDirectory() as work:
            for name in ref:
                atoms = mols[name]
                coords = "\n".join("      %-2s %12.6f %12.6f %12.6f" % a for a in atoms)
                inp = os.path.join(work, name + ".inp")
                out = os.path.join(work, name + ".out")
                with open(inp, "w") as f:
                    f.write(CP2K_INPUT.format(name=name, method=method, coords=coords).replace("    &POISSON",
                                                                                             CP2K_PRINT))
                subprocess.run(["cp2k", "-i", inp, "-o", out], cwd=work, env=env, check=False,
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                text = open(out).read()
                hof = float(re.search(NUMBERS["hof"], text).group(1))
                if abs(hof - ref[name]) > 1e-6:
                    print("%s %s: CP2K gives %.8f, the reference %.8f" % (method, name, hof, ref[name]), file=sys.stderr)
                change, largest = overlap_change(method, atoms, text)
                rows.append((name, change, largest))
                print("%s %-26s %10.5f kcal/mol  largest relative change %.1e" % (method, name, change, largest))
        with open(os.path.join(HERE, "overlaps_%s.txt" % method.lower()), "w") as f:
            f.write("# %s: change of CP2K's heat of formation (kcal/mol) when its STO-6G resonance integrals are\n"
                    "# replaced by exact Slater overlaps, to first order with CP2K's density (heats.py exact);\n"
                    "# the largest relative change of a resonance integral above 0.1 eV\n" % method)
            for r in rows:
                f.write("%-24s %12.5f %10.1e\n" % r)


# Terms of the methods that CP2K's implementation leaves out, added to its
# heats: PM6's carbon-carbon triple-bond term, 6 kcal/mol for every
# two-coordinate carbon triple-bonded to a carbon.
METHOD_TERMS = {("PM6", "acetylene"): 12.0}


def overlap_changes(method):
    path = os.path.join(HERE, "overlaps_%s.txt" % method.lower())
    if not os.path.exists(path):
        return {}
    return {l.split()[0]: float(l.split()[1]) for l in open(path) if l.strip() and not l.startswith("#")}


def write_jobs():
    mols = dict(molecules())
    expect = ["# KARVO against CP2K: heats of formation at fixed geometries, CP2K's value plus its change for\n"
              "# exact Slater overlaps (overlaps_<method>.txt; see README.md and heats.py) and the method\n"
              "# terms CP2K leaves out (METHOD_TERMS in heats.py)"]
    for method in METHODS:
        ref = os.path.join(HERE, "reference_%s.txt" % method.lower())
        if not os.path.exists(ref):
            continue
        exact = overlap_changes(method)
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
            expected = float(hof) + exact.get(name, 0.0) + METHOD_TERMS.get((method, name), 0.0)
            expect.append("number FINAL HEAT OF FORMATION = %.5f %g" % (expected, TOLERANCE[method]))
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
            expect.append("number ELECTRONIC ENERGY       = -40.848183 0.000005")
        else:
            expect.append("number FINAL HEAT OF FORMATION = %.5f 0.01" % float(hof))
    with open(os.path.join(folder, "expect.pending"), "w") as f:
        f.write("\n".join(expect) + "\n")


if __name__ == "__main__":
    if len(sys.argv) >= 2 and sys.argv[1] == "cp2k":
        run_cp2k([m.upper() for m in sys.argv[2:]] or METHODS)
    elif len(sys.argv) >= 2 and sys.argv[1] == "exact":
        run_exact([m.upper() for m in sys.argv[2:]] or METHODS)
    elif len(sys.argv) == 2 and sys.argv[1] == "jobs":
        write_jobs()
    elif len(sys.argv) == 2 and sys.argv[1] == "h2":
        h2_scan()
    else:
        print(__doc__)
        sys.exit(1)
