#!/usr/bin/env python3
"""Cartesian geometry lines with PDB-style labels from the ATOM/HETATM
records of a PDB file: label "(", serial (columns 3-7), "+" at the last
atom of a chain (8), residue name (9-11), residue number (12-15), ")".

usage: pdb_to_kar.py file.pdb [keywords] > file.kar
Options: --shuffle SEED   write the atoms in a random order (fixed seed)
         --sort-x         write the atoms sorted by x
         --renumber N     residue numbers start at N
         --no-hydrogens   leave out the hydrogen atoms
"""
import random
import sys


def atoms(path):
    out = []
    for line in open(path):
        if line.startswith("TER") and out:
            out[-1]["end"] = True
        if not line.startswith(("ATOM", "HETATM")):
            continue
        el = line[76:78].strip() or line[12:14].strip().lstrip("0123456789")[:1]
        out.append({"el": el.capitalize(), "serial": int(line[6:11]), "res": line[17:20],
                    "num": int(line[22:26]), "x": float(line[30:38]), "y": float(line[38:46]),
                    "z": float(line[46:54]), "end": False})
    if out:
        out[-1]["end"] = True
    return out


def main():
    args = sys.argv[1:]
    opts = {}
    while args and args[0].startswith("--"):
        key = args.pop(0)
        opts[key] = args.pop(0) if key in ("--shuffle", "--renumber") else True
    path = args.pop(0)
    keywords = " ".join(args) if args else "PM6 0SCF CHARGES"
    a = atoms(path)
    if "--renumber" in opts:
        first = a[0]["num"]
        for t in a:
            t["num"] = t["num"] - first + int(opts["--renumber"])
    if "--no-hydrogens" in opts:
        a = [t for t in a if t["el"] != "H"]
        if a:
            a[-1]["end"] = True
    if "--shuffle" in opts:
        random.Random(int(opts["--shuffle"])).shuffle(a)
    if "--sort-x" in opts:
        a.sort(key=lambda t: t["x"])
    print(keywords)
    print(path.split("/")[-1])
    print()
    for t in a:
        label = "( %5d%s%3s%4d)" % (t["serial"] % 100000, "+" if t["end"] else " ", t["res"], t["num"])
        print("%-2s%s %10.3f 1 %10.3f 1 %10.3f 1" % (t["el"], label, t["x"], t["y"], t["z"]))
    print()


main()
