#!/usr/bin/env python3
"""Writes the fuzzer's dictionary (fuzz/karvo.dict) from the sources.

Tokens:
  - every keyword the program tests for: the string literals handed to the
    keyword searches (has, index, contains, myword, glossary, ...) and the
    literals of the keyword tables in src/;
  - the element symbols of the element table (src/geometry/elemts_c.h), as
    printed (He) and upper case (HE), and a few with a mass (C13);
  - the words that shape a data set: continuation marks, DATA=, SETUP=,
    labels, archive headings, PDB records, some hostile numbers and the
    names of files that are not text (devices, a directory).

Run it after keywords are added: python3 fuzz/make_dict.py
"""
import pathlib
import re

TOP = pathlib.Path(__file__).resolve().parent.parent
SRC = TOP / "src"
OUT = TOP / "fuzz" / "karvo.dict"

# A keyword test literal: optional leading blank, an upper-case word that may
# hold digits, '-', '_', '.', '+', '(' and end in '=' or a blank.
KEYWORD = re.compile(r'^ ?[A-Z0-9][A-Z0-9_.+()\-]*[A-Z0-9_.+()=\-]? ?$')
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Calls whose literal arguments are keyword tests.
SEARCH = re.compile(r"\b(?:has|has_keyword|find_keyword|keyword_value|glossary|index|index_from|contains|myword)\s*\(")

# A row of a keyword table: {" LITERAL", "glossary line"}.
TABLE_ROW = re.compile(r'^\s*\{\s*"')

STRUCTURE = [
    "\n", "\n\n", "\r\n", "\t", " +\n", "&\n", " + ", "*", "*\n", "DATA=", "DATA=/", "DATA=./",
    "SETUP", "SETUP=",
    # Names of files that are not text files: a reader must refuse them, not wait.
    "/dev/zero", "/dev/urandom", "/dev/null", "/tmp/", "/", "DATA=/dev/zero", "SETUP=/dev/zero",
    "EXTERNAL=/dev/zero", "SETPI=/DEV/ZERO",
    "(", ")", "(CA)", "=", ",", "0", "1", "-1", "2", "+1", "+0",
    " 1 ", " 0 ", " -1 ", " 1 2 3", " 2 1", " 3 2 1",
    "1e400", "-1e400", "1E-400", "NaN", "nan", "inf", "1.2.3", "1.5-1", "1D2", ".5", "-.5", "999999",
    "2147483648", "-2147483649", "1E", "1E+", "\x00", "\xff",
    "FINAL GEOMETRY OBTAINED", "GEOMETRY IN CARTESIAN COORDINATE", "GEOMETRY IN KARVO Z-MATRIX",
    "ATOM  ", "HETATM", "TER", "END",
]


def keyword_literals():
    found = set()
    for path in sorted(SRC.rglob("*.cpp")):
        if path.name.startswith("generated_"):
            continue
        for line in path.read_text(errors="replace").splitlines():
            if not (SEARCH.search(line) or TABLE_ROW.match(line)):
                continue
            for lit in LITERAL.findall(line):
                if KEYWORD.match(lit) and re.search(r"[A-Z]", lit) and len(lit.strip()) >= 2:
                    found.add(lit)
    return found


def element_symbols():
    text = (SRC / "geometry" / "elemts_c.h").read_text()
    table = text[text.index("elemnt"):]
    table = table[: table.index("};")]
    symbols = []
    for s in LITERAL.findall(table):
        s = s.strip()
        if s:
            symbols.append(s)
    out = set()
    for s in symbols:
        out.add(s)
        out.add(s.upper())
    out.update({"D", "T", "X", "+T", "-T", "C13", "CL37"})
    return out


def escape(s):
    r = []
    for ch in s:
        c = ord(ch)
        if ch == "\\":
            r.append("\\\\")
        elif ch == '"':
            r.append('\\"')
        elif 32 <= c < 127:
            r.append(ch)
        else:
            r.append("\\x%02X" % c)
    return '"' + "".join(r) + '"'


def main():
    tokens = []
    seen = set()
    for group in (sorted(keyword_literals()), sorted(element_symbols()), STRUCTURE):
        for t in group:
            if t not in seen:
                seen.add(t)
                tokens.append(t)
    with open(OUT, "w") as f:
        f.write("# Dictionary of the fuzz target: keywords, element symbols and the words\n")
        f.write("# that shape a data set.  Written by fuzz/make_dict.py; do not edit.\n")
        for t in tokens:
            f.write(escape(t) + "\n")
    print("%d tokens written to %s" % (len(tokens), OUT.relative_to(TOP)))


if __name__ == "__main__":
    main()
