#!/usr/bin/env python3
"""Writes the built-in parameter tables of KARVO from the data files.

Reads data/parameters/*.csv and writes src/parameters/generated_*.h/.cpp:
one module per method (the arrays that the loader copies into the working
parameter set, and the method's diatomic pair routine), the three sparkle
modules, and the fixed per-element data (occupations, masses, atomic heats,
covalent radii).

Run from anywhere:  python3 tools/gen_parameters.py
The output is committed; re-run after changing a data file or this script.
"""

import csv
import os
import sys

TOP = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DATA = os.path.join(TOP, "data", "parameters")
OUT = os.path.join(TOP, "src", "parameters")

# Working arrays that come from the element files, in file-column order.
COLUMNS = ["uss", "upp", "udd", "zs", "zp", "zd", "zsn", "zpn", "zdn",
           "betas", "betap", "betad", "gss", "gsp", "gpp", "gp2", "hsp",
           "f0sd", "g2sd", "alp"]
# Arrays of every method table besides those: the core additive terms come
# from their own file (CORE_TERMS), no data file holds polvol.
EXTRA = ["pocord", "polvol"]
CORE_TERMS = "core-terms.csv"
GAUSS_COLUMNS = [("fn1%d" % k, "fn2%d" % k, "fn3%d" % k) for k in (1, 2, 3, 4)]


def span(*parts):
    """Element numbers from ints and (first, last) ranges."""
    out = []
    for p in parts:
        if isinstance(p, tuple):
            out.extend(range(p[0], p[1] + 1))
        else:
            out.append(p)
    return sorted(set(out))


POINT_IONS = [100, 101, 103, 104, 105, 106]

# Per method: the module, the table name of each working array (None where
# the method does not define the parameter), the elements the method covers
# and those with d shells, and the values that the method's definition fixes
# beyond the data files (they hold over the files).
METHODS = [
    dict(key="mndo", module="parameters_for_mndo_c", csv="mndo-elements.csv",
         names=dict(uss="ussm", upp="uppm", udd="uddm", zs="zsm", zp="zpm", zd="zdm",
                    zsn="zsnm", zpn="zpnm", zdn="zdnm", betas="betasm", betap="betapm",
                    betad="betadm", gss="gssm", gsp="gspm", gpp="gppm", gp2="gp2m",
                    hsp="hspm", alp="alpm", f0sd="f0sdm", g2sd="g2sdm", pocord="pocm",
                    polvol="polvolm"),
         gauss=("guesm1", "guesm2", "guesm3"),
         coverage=span((1, 24), (26, 38), 40, 42, (46, 56), 78, (80, 83), 90, 102),
         dshell=span((21, 24), (26, 29), 40, 42, 46, 47, 78, 102),
         pairs="alpb_and_xfac_mndo", pair_file=None,
         stated={"alp": {z: "1.5" for z in POINT_IONS}},
         stated_pairs=[(3, 1, "1.574938", "1.267656"), (11, 1, "2.509533", "10.000001"),
                       (26, 26, "2.94173", "1.107774")]),
    dict(key="am1", module="parameters_for_am1_c", csv="am1-elements.csv",
         names=dict(uss="ussam1", upp="uppam1", udd="uddam1", zs="zsam1", zp="zpam1",
                    zd="zdam1", zsn="zsnam1", zpn="zpnam1", zdn="zdnam1", betas="betasa",
                    betap="betapa", betad="betada", gss="gssam1", gsp="gspam1",
                    gpp="gppam1", gp2="gp2am1", hsp="hspam1", alp="alpam1",
                    f0sd="f0sdam1", g2sd="g2sdam1", pocord=None, polvol="polvolam1"),
         gauss=("guesa1", "guesa2", "guesa3"),
         coverage=span((1, 4), (6, 20), (30, 38), 42, (49, 56), (80, 83), 102),
         dshell=span(42, 102),
         pairs="alpb_and_xfac_am1", pair_file=None, stated={},
         stated_pairs=[(3, 1, "2.975116", "10.000006"), (42, 1, "2.24", "1.0"),
                       (55, 55, "0.994764", "3.263516")]),
    dict(key="pm3", module="parameters_for_pm3_c", csv="pm3-elements.csv",
         names=dict(uss="usspm3", upp="upppm3", udd=None, zs="zspm3", zp="zppm3", zd=None,
                    zsn=None, zpn=None, zdn=None, betas="betasp", betap="betapp",
                    betad=None, gss="gsspm3", gsp="gsppm3", gpp="gpppm3", gp2="gp2pm3",
                    hsp="hsppm3", alp="alppm3", f0sd=None, g2sd=None, pocord=None,
                    polvol="polvolpm3"),
         gauss=("guesp1", "guesp2", "guesp3"),
         coverage=span((1, 20), (30, 38), (48, 56), (80, 83), 102),
         dshell=[],
         pairs="alpb_and_xfac_pm3", pair_file=None, stated={},
         stated_pairs=[(11, 1, "1.800472", "3.171946"), (19, 1, "1.027701", "0.893642")]),
    dict(key="pm6", module="parameters_for_pm6_c", csv="pm6-elements.csv",
         names=dict(uss="uss6", upp="upp6", udd="udd6", zs="zs6", zp="zp6", zd="zd6",
                    zsn="zsn6", zpn="zpn6", zdn="zdn6", betas="betas6", betap="betap6",
                    betad="betad6", gss="gss6", gsp="gsp6", gpp="gpp6", gp2="gp26",
                    hsp="hsp6", alp="alp6", f0sd="f0sd6", g2sd="g2sd6", pocord="poc_6",
                    polvol="polvo6"),
         gauss=("gues61", "gues62", "gues63"),
         coverage=span((1, 57), (71, 83), 90, 98),
         dshell=span((13, 17), (21, 29), 33, 35, (39, 47), 51, 53, 57, (71, 79)),
         pairs="alpb_and_xfac_pm6", pair_file="pm6-pairs.csv",
         stated={"uss": {98: "-3.0"}, "gss": {98: "12.0"},
                 "alp": {85: "3.0", 87: "3.0", **{z: "1.5" for z in POINT_IONS}}},
         # Constants of method terms held in the Gaussian row of element 99.
         constants_file="pm6-method-constants.csv",
         stated_pairs=[]),
    dict(key="pm7", module="parameters_for_pm7_c", csv=None,
         names=dict(uss="uss7", upp="upp7", udd="udd7", zs="zs7", zp="zp7", zd="zd7",
                    zsn="zsn7", zpn="zpn7", zdn="zdn7", betas="betas7", betap="betap7",
                    betad="betad7", gss="gss7", gsp="gsp7", gpp="gpp7", gp2="gp27",
                    hsp="hsp7", alp="alp7", f0sd="f0sd7", g2sd="g2sd7", pocord="poc_7",
                    polvol="polvo7"),
         gauss=("gues71", "gues72", "gues73"),
         coverage=span((1, 57), (71, 83), 90, 98),
         dshell=span((13, 17), (21, 29), 33, 35, (39, 47), 51, 53, 57, (71, 79), 81),
         pairs="alpb_and_xfac_pm7", pair_file=None,
         stated={"uss": {98: "-3.0"}, "gss": {98: "12.0"},
                 "alp": {85: "3.0", 87: "3.0", **{z: "1.5" for z in POINT_IONS}}},
         # Constants of the dispersion and hydrogen-bond terms, held in the
         # Gaussian row of element 99: (array, k, value).
         stated_gauss=[(2, 2, "15.450118"), (3, 2, "1.226593"), (1, 3, "2.286419"),
                       (2, 3, "-0.171271"), (3, 3, "-0.098822")],
         stated_pairs=[(1, 1, "4.051163", "2.845627"), (6, 1, "1.038716", "0.204582"),
                       (7, 1, "1.049958", "0.173966"), (8, 1, "1.50803", "0.160602"),
                       (6, 6, "2.655746", "0.937818"), (7, 7, "2.786676", "0.86343"),
                       (8, 8, "2.457135", "0.356439"), (14, 8, "1.935275", "0.701936"),
                       (6, 2, "3.042705", "3.213971"), (57, 1, "1.073406", "0.399521"),
                       (87, 7, "2.21881", "1.01263"), (87, 9, "2.21881", "1.01263"),
                       (87, 17, "1.57966", "0.76156"), (87, 87, "1.57966", "0.76156")]),
    dict(key="rm1", module="parameters_for_rm1_c", csv="rm1-elements.csv",
         names=dict(uss="ussrm1", upp="upprm1", udd=None, zs="zsrm1", zp="zprm1", zd=None,
                    zsn=None, zpn=None, zdn=None, betas="betasrm1", betap="betaprm1",
                    betad=None, gss="gssrm1", gsp="gsprm1", gpp="gpprm1", gp2="gp2rm1",
                    hsp="hsprm1", alp="alprm1", f0sd=None, g2sd=None, pocord=None,
                    polvol=None),
         gauss=("guess1rm1", "guess2rm1", "guess3rm1"),
         coverage=span(1, (6, 9), (15, 17), 35, 53, 102),
         dshell=[],
         pairs=None, pair_file=None, stated={}, stated_pairs=[]),
    dict(key="mndod", module="parameters_for_mndod_c", csv="mndod-elements.csv",
         names=dict(uss="ussd", upp="uppd", udd="uddd", zs="zsd", zp="zpd", zd="zdd",
                    zsn="zsnd", zpn="zpnd", zdn="zdnd", betas="betasd", betap="betapd",
                    betad="betadd", gss="gssd", gsp="gspd", gpp="gppd", gp2="gp2d",
                    hsp="hspd", alp="alpd", f0sd=None, g2sd=None, pocord="poc_d",
                    polvol=None),
         gauss=None,
         coverage=span((1, 17), 30, 35, 48, 53, 80),
         dshell=span((13, 17), 35, 53),
         pairs="alpb_and_xfac_mndod", pair_file=None, stated={},
         stated_pairs=[(11, 1, "1.05225212", "1.0"), (11, 6, "1.05225212", "1.0"),
                       (12, 1, "1.35052992", "1.0"), (12, 6, "1.48172071", "1.0"),
                       (16, 12, "1.48172071", "1.0"), (13, 1, "1.38788", "1.0"),
                       (13, 6, "1.38788", "1.0"), (13, 13, "1.38788", "1.0")]),
]

SPARKLES = [
    dict(key="am1", module="parameters_for_am1_sparkles_c", alp="alpam1sp", gss="gssam1sp",
         gauss=("guesam1sp1", "guesam1sp2", "guesam1sp3"), k=4),
    dict(key="pm3", module="parameters_for_pm3_sparkles_c", alp="alppm3sp", gss="gsspm3sp",
         gauss=("guespm3sp1", "guespm3sp2", "guespm3sp3"), k=4),
    dict(key="pm6", module="parameters_for_pm6_sparkles_c", alp="alp6sp", gss="gss6sp",
         gauss=("gues6sp1", "gues6sp2", "gues6sp3"), k=2),
]

# Atomic heats that the fixed data state beyond the data file.
STATED_HEATS = {1: "52.102", 6: "170.89", 102: "207.0"}

BANNER = ("// Generated by tools/gen_parameters.py from data/parameters; do not edit.\n"
          "// Re-run the script after changing a data file.\n")


class DataError(Exception):
    pass


def literal(text):
    """A C++ double literal with exactly the digits of the data file."""
    t = text.strip()
    float(t)
    if not any(c in t for c in ".eE"):
        t += ".0"
    return t


def read_rows(name):
    with open(os.path.join(DATA, name), newline="") as f:
        return list(csv.DictReader(f))


def nonzero(text):
    return float(text) != 0.0


def element_values(method):
    """Per working array: {z: literal}; per Gaussian (a, k): {z: literal}."""
    values = {c: {} for c in COLUMNS + EXTRA}
    gauss = {}
    dropped = []
    if method["csv"]:
        for row in read_rows(method["csv"]):
            z = int(row["z"])
            if z not in method["coverage"]:
                dropped.append(z)
                continue
            for c in COLUMNS:
                if not nonzero(row[c]):
                    continue
                if method["names"][c] is None:
                    raise DataError("%s: element %d has %s, which the method does not define"
                                    % (method["csv"], z, c))
                if c == "zd" and z not in method["dshell"]:
                    raise DataError("%s: element %d has a d shell the method does not list"
                                    % (method["csv"], z))
                values[c][z] = literal(row[c])
            for k, cols in enumerate(GAUSS_COLUMNS, start=1):
                for a, c in enumerate(cols, start=1):
                    if nonzero(row[c]):
                        if method["gauss"] is None:
                            raise DataError("%s: element %d has Gaussians" % (method["csv"], z))
                        gauss.setdefault((a, k), {})[z] = literal(row[c])
    for z, v in core_terms().get(method["key"], {}).items():
        if method["names"]["pocord"] is None:
            raise DataError("%s: %s has core additive terms, which the method does not define"
                            % (CORE_TERMS, method["key"]))
        if z not in method["coverage"]:
            raise DataError("%s: %s does not cover element %d" % (CORE_TERMS, method["key"], z))
        values["pocord"][z] = v
    for c, table in method["stated"].items():
        for z, v in table.items():
            values[c][z] = literal(v)
    for a, k, v in method.get("stated_gauss", []):
        gauss.setdefault((a, k), {})[99] = literal(v)
    if method.get("constants_file"):
        for r in read_rows(method["constants_file"]):
            gauss.setdefault((int(r["array"]), int(r["k"])), {})[99] = literal(r["value"])
    return values, gauss, dropped


def core_terms():
    """Per method key: {z: literal} of the tabulated core additive terms."""
    terms = {}
    keys = {m["key"] for m in METHODS}
    for r in read_rows(CORE_TERMS):
        key, z = r["method"].strip(), int(r["z"])
        if key not in keys:
            raise DataError("%s: unknown method %s" % (CORE_TERMS, key))
        if z in terms.setdefault(key, {}):
            raise DataError("%s: %s element %d twice" % (CORE_TERMS, key, z))
        if nonzero(r["pocord"]):
            terms[key][z] = literal(r["pocord"])
    return terms


def pair_rows(method):
    rows = {}
    if method["pair_file"]:
        for r in read_rows(method["pair_file"]):
            i, j = int(r["z1"]), int(r["z2"])
            if i < j:
                raise DataError("%s: pair (%d, %d) not stored heavier first" % (method["pair_file"], i, j))
            if (i, j) in rows:
                raise DataError("%s: pair (%d, %d) twice" % (method["pair_file"], i, j))
            rows[(i, j)] = (literal(r["alpb"]), literal(r["xfac"]))
    for i, j, a, x in method["stated_pairs"]:
        rows[(i, j)] = (literal(a), literal(x))
    for (i, j) in rows:
        if not (1 <= j <= i <= 100):
            raise DataError("pair (%d, %d) outside the pair tables" % (i, j))
    return [(i, j, rows[(i, j)][0], rows[(i, j)][1]) for (i, j) in sorted(rows)]


def entries(table, per_line=4):
    """Lines of {z, value} entries."""
    items = ["{%d, %s}" % (z, table[z]) for z in sorted(table)]
    lines = []
    for n in range(0, len(items), per_line):
        lines.append("    " + ", ".join(items[n:n + per_line]) + ",")
    return lines


def per_element_definition(name, table):
    if not table:
        return ["constinit const E107 %s{};" % name]
    return ["constinit const E107 %s = per_element({" % name] + entries(table) + ["});"]


def gauss_definition(name, a, gauss, k_max):
    items = []
    for k in range(1, k_max + 1):
        for z, v in sorted(gauss.get((a, k), {}).items()):
            items.append("{%d, %d, %s}" % (z, k, v))
    kind = "Gauss%d" % k_max
    if not items:
        return ["constinit const %s %s{};" % (kind, name)]
    lines = ["constinit const %s %s = per_element_gauss<%d>({" % (kind, name, k_max)]
    for n in range(0, len(items), 4):
        lines.append("    " + ", ".join(items[n:n + 4]) + ",")
    return lines + ["});"]


def method_header_lines(m):
    lines = ["namespace %s {" % m["module"]]
    names = [m["names"][c] for c in COLUMNS + EXTRA if m["names"][c]]
    for n in range(0, len(names), 8):
        lines.append("extern const E107 " + ", ".join(names[n:n + 8]) + ";")
    if m["gauss"]:
        lines.append("extern const Gauss4 " + ", ".join(m["gauss"]) + ";")
    if m["key"] in ("pm6", "pm7"):
        lines.append("// Pair set of the method: clears alpb and xfac and stores its pairs.")
        lines.append("void %s();" % m["pairs"])
    lines.append("}  // namespace %s" % m["module"])
    return lines


def write(name, text):
    path = os.path.join(OUT, name)
    with open(path, "w") as f:
        f.write(text)


def write_header():
    out = [BANNER.rstrip("\n"),
           "// Built-in method tables, read only by the parameter loader.",
           "#pragma once", "",
           "#include <initializer_list>", "",
           "#include \"modules/array.h\"", "",
           "namespace karvo {", "",
           "using E107 = Fixed1<double, 107>;",
           "using Gauss4 = Fixed2<double, 107, 4>;",
           "using Gauss2 = Fixed2<double, 107, 2>;", "",
           "// One table entry: element number and value.",
           "struct ElementValue {", "  int z;", "  double value;", "};",
           "// A Gaussian entry: element number, Gaussian number and value.",
           "struct GaussValue {", "  int z;", "  int k;", "  double value;", "};",
           "// One pair of a diatomic set, stored at (heavier, lighter).",
           "struct PairRow {", "  int i;", "  int j;", "  double alpb;", "  double xfac;", "};", "",
           "// Per-element table from its non-zero entries.",
           "constexpr E107 per_element(std::initializer_list<ElementValue> list) {",
           "  E107 t{};",
           "  for (const auto& e : list) t.v[e.z - 1] = e.value;",
           "  return t;",
           "}",
           "template <long K>",
           "constexpr Fixed2<double, 107, K> per_element_gauss(std::initializer_list<GaussValue> list) {",
           "  Fixed2<double, 107, K> t{};",
           "  for (const auto& e : list) t.v[(e.z - 1) + 107 * (e.k - 1)] = e.value;",
           "  return t;",
           "}", "",
           "// Clears both pair tables of the working set and stores the rows.",
           "void store_pair_set(const PairRow* rows, int count);", ""]
    out.append("// Pair sets of the methods outside the PM6 family (RM1 has none).")
    for m in METHODS:
        if m["pairs"] and m["key"] not in ("pm6", "pm7"):
            out.append("void %s();" % m["pairs"])
    out.append("")
    for m in METHODS:
        out.extend(method_header_lines(m))
        out.append("")
    out.append("// Sparkle models of the lanthanides: ion cores without orbitals.")
    for s in SPARKLES:
        out.append("namespace %s {" % s["module"])
        out.append("extern const E107 %s, %s;" % (s["alp"], s["gss"]))
        out.append("extern const Gauss%d %s;" % (s["k"], ", ".join(s["gauss"])))
        out.append("}  // namespace %s" % s["module"])
    out += ["", "}  // namespace karvo", ""]
    write("generated_tables.h", "\n".join(out))


def write_method(m):
    values, gauss, dropped = element_values(m)
    out = [BANNER.rstrip("\n"),
           "#include \"parameters/generated_tables.h\"", "",
           "namespace karvo {", "namespace %s {" % m["module"], ""]
    for c in COLUMNS + EXTRA:
        name = m["names"][c]
        if name:
            out.extend(per_element_definition(name, values[c]))
    if m["gauss"]:
        out.append("")
        for a, name in enumerate(m["gauss"], start=1):
            out.extend(gauss_definition(name, a, gauss, 4))
    out.append("")
    if m["pairs"]:
        rows = pair_rows(m)
        in_module = m["key"] in ("pm6", "pm7")
        if not in_module:
            out.append("}  // namespace %s" % m["module"])
            out.append("")
        out.append("namespace {")
        out.append("// %d pairs (i, j, alpb, xfac)." % len(rows))
        out.append("constexpr PairRow pairs[] = {")
        for i, j, a, x in rows:
            out.append("    {%d, %d, %s, %s}," % (i, j, a, x))
        out.append("};")
        out.append("}  // namespace")
        out.append("")
        out.append("void %s() { store_pair_set(pairs, static_cast<int>(sizeof(pairs) / sizeof(pairs[0]))); }"
                   % m["pairs"])
        out.append("")
        if in_module:
            out.append("}  // namespace %s" % m["module"])
    else:
        out.append("}  // namespace %s" % m["module"])
    out += ["}  // namespace karvo", ""]
    write("generated_%s.cpp" % m["key"], "\n".join(out))
    return dropped


def write_sparkles():
    out = [BANNER.rstrip("\n"),
           "// The data files hold no sparkle set yet: every table is zero, so no",
           "// lanthanide becomes a sparkle.",
           "#include \"parameters/generated_tables.h\"", "", "namespace karvo {", ""]
    for s in SPARKLES:
        out.append("namespace %s {" % s["module"])
        out.append("constinit const E107 %s{}, %s{};" % (s["alp"], s["gss"]))
        out.append("constinit const Gauss%d %s;" % (s["k"], ", ".join(n + "{}" for n in s["gauss"])))
        out.append("}  // namespace %s" % s["module"])
    out += ["", "}  // namespace karvo", ""]
    write("generated_sparkles.cpp", "\n".join(out))


def write_fixed_data():
    rows = read_rows("element-data.csv")
    if [int(r["z"]) for r in rows] != list(range(1, 108)):
        raise DataError("element-data.csv must list elements 1 to 107 in order")
    heats = {}
    for r in read_rows("atomic-heats.csv"):
        if nonzero(r["eheat_kcal_per_mol"]):
            heats[int(r["z"])] = literal(r["eheat_kcal_per_mol"])
    for z, v in STATED_HEATS.items():
        heats[z] = literal(v)

    def int_table(name, col):
        vals = [r[col].strip() for r in rows]
        for v in vals:
            int(v)
        lines = ["constinit const Fixed1<int, 107> %s = {{" % name]
        for n in range(0, 107, 20):
            lines.append("    " + ", ".join(vals[n:n + 20]) + ",")
        return lines + ["}};"]

    out = [BANNER.rstrip("\n"),
           "// Fixed per-element data: ground-state valence occupations, atomic",
           "// masses, experimental heats of formation of the atoms, covalent radii.",
           "#include \"modules/parameters_c.h\"",
           "#include \"parameters/generated_tables.h\"", "",
           "namespace karvo::parameters_c {", ""]
    out += int_table("ios", "ios") + int_table("iop", "iop") + int_table("iod", "iod")
    out.append("")
    out += per_element_definition("ams", {int(r["z"]): literal(r["ams"]) for r in rows if nonzero(r["ams"])})
    out += per_element_definition("eheat", heats)
    out += per_element_definition("covalent_atom_radius",
                                  {int(r["z"]): literal(r["covalent_radius"]) for r in rows})
    out.append("// The data files hold no heats of the sparkle lanthanides yet.")
    out.append("constinit const Fixed1<double, 15> eheat_sparkles{};")
    out += ["", "}  // namespace karvo::parameters_c", ""]
    write("generated_fixed_data.cpp", "\n".join(out))


def main():
    try:
        write_header()
        for m in METHODS:
            dropped = write_method(m)
            if dropped:
                print("%s: left out elements the method does not cover: %s"
                      % (m["csv"], ", ".join(map(str, dropped))))
        write_sparkles()
        write_fixed_data()
    except (DataError, ValueError, KeyError) as e:
        print("gen_parameters: %s" % e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
