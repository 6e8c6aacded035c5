#!/usr/bin/env python3
"""MNDO-d core-core repulsion of Na-Cl and Mg-O 6 A apart, in closed form from
the data files: Za Zb gamma (1 + exp(-alp_a R) + exp(-alp_b R)), gamma =
e / sqrt(R^2 + (rho_a + rho_b)^2) in bohr, with rho the tabulated core additive
term (core-terms.csv) where there is one and e / (2 gss) otherwise (e = 27.21 eV,
a0 = 0.529167 A, the program's constants). Neither pair has a pair parameter."""
import csv
import math
import os

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "data", "parameters")
E, A0, R = 27.21, 0.529167, 6.0
rows = {int(r["z"]): r for r in csv.DictReader(open(os.path.join(DATA, "mndod-elements.csv")))}
poc = {int(r["z"]): float(r["pocord"]) for r in csv.DictReader(open(os.path.join(DATA, "core-terms.csv")))
       if r["method"] == "mndod"}


def rho(z):
    return poc.get(z, 0.5 * E / float(rows[z]["gss"]))


for name, a, b, za, zb in (("na_cl", 11, 17, 1, 7), ("mg_o", 12, 8, 2, 6)):
    gamma = E / math.sqrt((R / A0) ** 2 + (rho(a) + rho(b)) ** 2)
    alp = lambda z: float(rows[z]["alp"])  # noqa: E731
    print(name, "%.5f" % (za * zb * gamma * (1 + math.exp(-alp(a) * R) + math.exp(-alp(b) * R))))
