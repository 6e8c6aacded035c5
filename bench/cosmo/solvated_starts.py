#!/usr/bin/env python3
"""Optimisations in water from perturbed starts: how they end.

Eleven small neutral molecules (the first seven at the geometries of the
heats set, tests/jobs/heats), AM1 and PM6, EPS=78.4 GNORM=1 from
Cartesian starts with every coordinate moved at random by up to 0.1 A
(seeded).  One line per run: molecule, method, start, end ("conv": the
gradient test passed; "trust": the trust radius ran out; "other"), the
final gradient norm, the final heat and the cycles; then the counts.

usage: bench/cosmo/solvated_starts.py [karvo binary] [seed] [starts per molecule and method]
"""
import collections
import concurrent.futures as cf
import os
import random
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from common import output_of  # noqa: E402

MOLECULES = {
    "water": "O 0 0 0; H 0 0 0.957; H -0.926517 0 -0.239614",
    "ammonia": "N 0 0 0; H 0 0 1.012; H -0.969316 0 -0.290809; H 0.378742 0.892260 -0.290809",
    "methanol": "C 0 0 0; O 0 0 1.427; H 0.904458 0 1.736665; H -1.028024 0 -0.37417; "
    "H 0.514012 -0.890295 -0.37417; H 0.514012 0.890295 -0.37417",
    "formaldehyde": "C 0 0 0; O 0 0 1.205; H -0.944231 0 -0.585448; H 0.944231 0 -0.585448",
    "acetone": "C 0 0 0; O 0 0 1.213; C -1.290437 0 -0.803226; C 1.290437 0 -0.803226; H -2.148196 0 -0.130657; "
    "H -1.336305 0.887039 -1.435015; H -1.336305 -0.887039 -1.435015; H 2.148196 0 -0.130657; "
    "H 1.336305 -0.887039 -1.435015; H 1.336305 0.887039 -1.435015",
    "methylamine": "C 0 0 0; N 0 0 1.471; H 0.947268 0 1.821405; H -0.278535 0.905392 1.821405; "
    "H 0.544247 0.838066 -0.442820; H 0.471925 -0.926206 -0.337756; H -1.038080 0.054403 -0.337756",
    "acetonitrile": "C 0 0 0; C 0 0 1.458; N 0 0 2.615; H 1.040676 0 -0.368523; H -0.520338 -0.901252 -0.368523; "
    "H -0.520338 0.901252 -0.368523",
    "acetic acid": "C 0.0731 -0.0821 -0.0294; C 1.5380 0.0125 -0.0466; O 2.0769 1.0655 -0.0504; "
    "O 2.2212 -1.2470 0.0866; H 3.0044 -0.9778 -0.0435; H -0.3751 1.0173 0.0618; H -0.4329 -0.4464 0.8068; "
    "H -0.3427 -0.4353 -0.9141",
    "acetamide": "C 0.98872 -0.08615 0.01972; C 2.49009 -0.05224 0.03673; N 3.11035 -1.13519 -0.50652; "
    "O 3.13380 0.87927 0.50400; H 0.61048 -1.00321 -0.44031; H 0.61853 0.76944 -0.55163; "
    "H 0.61853 -0.03255 1.04713; H 2.61713 -1.92257 -0.90149; H 4.12218 -1.14157 -0.50972",
    "dimethyl ether": "C 0.89564 -0.07285 -0.02749; O 2.33361 -0.10223 0.01358; C 2.86058 -0.88903 1.09685; "
    "H 0.69577 0.56420 -0.89797; H 0.49160 0.37846 0.88282; H 0.49294 -1.07752 -0.18289; "
    "H 3.94421 -0.79173 0.95605; H 2.55093 -1.93351 1.00299; H 2.55686 -0.47188 2.06091",
    "ethanol": "C -1.1879 -0.3829 0; C 0 0.5526 0; O 1.1867 -0.2472 0; H 1.9565 0.3371 0; H -2.1234 0.1799 0; "
    "H -1.1643 -1.0231 0.8838; H -1.1643 -1.0231 -0.8838; H -0.0245 1.2050 0.8869; H -0.0245 1.2050 -0.8869",
}


def optimise(binary, method, atoms):
    out = output_of(binary, f"{method} EPS=78.4 GNORM=1", atoms, 6)
    end = "conv" if "IS LESS THAN CUTOFF" in out else "trust" if "TRUST RADIUS NOW LESS THAN" in out else "other"
    norm = re.findall(r"GRADIENT NORM\s+=\s+(\S+)", out)
    heat = re.findall(r"FINAL HEAT OF FORMATION =\s+(\S+)", out)
    cycles = len(re.findall(r"^ CYCLE:", out, re.M))
    return end, float(norm[-1]) if norm else -1.0, float(heat[-1]) if heat else 0.0, cycles


if __name__ == "__main__":
    binary = sys.argv[1] if len(sys.argv) > 1 else "build/release/karvo"
    seed = int(sys.argv[2]) if len(sys.argv) > 2 else 1
    per = int(sys.argv[3]) if len(sys.argv) > 3 else 20
    random.seed(seed)
    tasks = []
    for name, text in MOLECULES.items():
        atoms = [(f[0], float(f[1]), float(f[2]), float(f[3])) for f in (a.split() for a in text.split(";"))]
        for method in ("AM1", "PM6"):
            for s in range(per):
                start = [(el, x + random.uniform(-0.1, 0.1), y + random.uniform(-0.1, 0.1), z + random.uniform(-0.1, 0.1))
                         for el, x, y, z in atoms]
                tasks.append((name, method, s, start))
    with cf.ThreadPoolExecutor(6) as pool:
        ends = list(pool.map(lambda t: optimise(binary, t[1], t[3]), tasks))
    count, cycles = collections.Counter(), 0
    for (name, method, s, _), (end, norm, heat, n) in zip(tasks, ends):
        print(f"{name:15s} {method} {s:3d} {end:6s} {norm:9.4f} {heat:12.5f} {n:5d}")
        count[end] += 1
        cycles += n
    print(f"# {sum(count.values())} runs: " + ", ".join(f"{k} {v}" for k, v in sorted(count.items())) + f"; {cycles} cycles")
