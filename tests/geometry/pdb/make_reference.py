#!/usr/bin/python3
"""Run by hand (never in CI): Biopython 1.80 (Debian python3-biopython) and
Open Babel 3.1.1 (Debian openbabel) references for the PDB tests.

For every entry here (ATOM/HETATM/TER/END records of the files that Debian's
pymol-data 2.5.0 ships) writes <entry>.atoms: one line per atom that
Biopython reads, "serial element residue-name residue-number chain"
(3al1 with the alternate location A, as ALT_A=A reads it).

With KARVO=path/to/karvo it also runs KARVO (0SCF PDBOUT NORES) on each
entry and checks the written records (in a scratch folder) by
hand against Open Babel (same atoms, same order, coordinates within 1e-3)
and Biopython (same residues and chains), printing what it finds.
"""
import os, subprocess, sys, tempfile, warnings
from Bio.PDB import PDBParser
from Bio import BiopythonWarning

warnings.simplefilter("ignore", BiopythonWarning)
entries = ["1hpv", "1tii", "il2", "3al1", "names", "pept", "tiny"]


def atoms(path, alt="A"):
    s = PDBParser(QUIET=True).get_structure("x", path)
    out = []
    for a in s[0].get_atoms():
        if a.is_disordered():
            a = a.disordered_get(alt) if alt in a.disordered_get_id_list() else None
            if a is None:
                continue
        elif a.get_altloc() not in (" ", alt):
            continue
        r = a.get_parent()
        out.append((a.serial_number, a.element.upper(), r.get_resname(), r.id[1], r.get_parent().id))
    return sorted(out)


def residues(path):
    s = PDBParser(QUIET=True).get_structure("x", path)
    return [(r.get_parent().id, r.id[1], r.get_resname()) for r in s[0].get_residues()]


for e in entries:
    with open(e + ".atoms", "w") as f:
        for a in atoms(e + ".pdb"):
            f.write("%d %s %s %d %s\n" % a)
    print(e, len(atoms(e + ".pdb")), "atoms")

karvo = os.environ.get("KARVO")
if karvo:
    for e in entries:
        d = tempfile.mkdtemp()
        keys = " 0SCF PDBOUT NORES" + (" ALT_A=A" if e == "3al1" else "")
        with open(os.path.join(d, "j.kar"), "w") as f:
            f.write(keys + "\n" + e + "\nwritten back\n" + open(e + ".pdb").read())
        subprocess.run([os.path.abspath(karvo), "j.kar"], cwd=d, stdout=subprocess.DEVNULL)
        written = open(os.path.join(d, "j.pdb")).read()
        xyz = subprocess.run(["obabel", "-ipdb", os.path.join(d, "j.pdb"), "-oxyz"], capture_output=True, text=True)
        ob = [l.split() for l in xyz.stdout.splitlines()[2:]]
        ours = [l for l in written.splitlines() if l.startswith(("ATOM", "HETATM"))]
        cut = [(26, 38), (38, 46), (46, 54)]
        worst = max(abs(float(l[cut[k][0]:cut[k][1]]) - float(o[1 + k])) for l, o in zip(ours, ob) for k in range(3))
        same_bio = residues(os.path.join(d, "j.pdb")) == residues(e + ".pdb")
        given = [l for l in open(e + ".pdb") if l.startswith(("ATOM", "HETATM")) and l[16] in " A"]
        cols = len(given) == len(ours) and all(a[:26] == b[:26] for a, b in zip(ours, given))
        print(e, "obabel atoms", len(ob), "ours", len(ours), "worst coordinate", worst,
              "biopython residues same", same_bio, "columns 1-26 same", cols)
