// The test proteins of tests/perception/data as elements and coordinates,
// with the bond lists that Open Babel 3.1.1 gives for them.
#pragma once

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo::test_support {

struct Atom {
  int el;
  double x, y, z;
};

// Gives the atomic number as table index plus one: "C" sits at index 5 and returns 6. Lowering the
// second letter lets an upper-case "MG" match "Mg". The table ends at sulfur, so a heavier element
// or an empty symbol returns 0.
inline int element_number(std::string s) {
  static const char* const t[] = {"H", "He", "Li", "Be", "B", "C", "N", "O", "F", "Ne", "Na", "Mg", "Al", "Si", "P", "S"};
  if (s.size() == 2) s[1] = static_cast<char>(std::tolower(s[1]));
  for (int i = 0; i < 16; ++i)
    if (s == t[i]) return i + 1;
  return 0;
}

inline std::string data_path(const std::string& name) {
  return std::string(KARVO_SOURCE_DIR) + "/tests/perception/data/" + name;
}

// ATOM and HETATM records of a PDB file, or the atoms of an XYZ file.
inline std::vector<Atom> read_atoms(const std::string& path) {
  std::vector<Atom> v;
  std::ifstream in(path);
  std::string line;
  const bool xyz = path.size() > 4 && path.substr(path.size() - 4) == ".xyz";
  for (int n = 0; std::getline(in, line); ++n) {
    if (xyz) {
      // The first two lines of an XYZ file are the atom count and the title.
      if (n < 2) continue;
      std::istringstream s(line);
      std::string sym;
      Atom a{};
      if (s >> sym >> a.x >> a.y >> a.z) v.push_back({element_number(sym), a.x, a.y, a.z});
    } else if (line.rfind("ATOM", 0) == 0 || line.rfind("HETATM", 0) == 0) {
      // Columns 77 and 78 hold the symbol right-justified, so carbon arrives as " C" and loses its
      // blank below. A line too short for them gives element 0.
      std::string sym = line.size() >= 78 ? line.substr(76, 2) : "";
      sym.erase(0, sym.find_first_not_of(' '));
      // std::stod throws on a blank coordinate field, so a malformed record stops the test.
      v.push_back({element_number(sym), std::stod(line.substr(30, 8)), std::stod(line.substr(38, 8)),
                   std::stod(line.substr(46, 8))});
    }
  }
  return v;
}

// Bonds as (smaller, larger) atom numbers.
inline std::set<std::pair<int, int>> read_bonds(const std::string& path) {
  std::set<std::pair<int, int>> b;
  std::ifstream in(path);
  // Ordering each pair makes "3 1" and "1 3" the same entry. A file that cannot be opened gives an
  // empty set.
  int i, j;
  while (in >> i >> j) b.insert({std::min(i, j), std::max(i, j)});
  return b;
}

// A molecule of real atoms only, blank labels, keyword line " keywords".
inline void load_molecule(const std::vector<Atom>& m, const std::string& keywords) {
  using namespace common_arrays_c;
  const int n = static_cast<int>(m.size());
  // The arrays must be sized before the loop below writes to them.
  setup_karvo_arrays(n + 5, 1);
  molkst_c::numat = molkst_c::natoms = n;
  molkst_c::id = 0;
  molkst_c::maxtxt = 0;
  // Clears a fault left by an earlier molecule, so that karerr afterwards speaks for this one.
  molkst_c::karerr = false;
  molkst_c::keywrd = std::string(241, ' ');
  // Overwrites as many blanks as it inserts, which keeps the line at 241 characters.
  molkst_c::keywrd.replace(0, keywords.size() + 1, " " + keywords);
  for (int i = 1; i <= n; ++i) {
    nat(i) = labels(i) = m[i - 1].el;
    coord(1, i) = m[i - 1].x;
    coord(2, i) = m[i - 1].y;
    coord(3, i) = m[i - 1].z;
    txtatm(i) = std::string(41, ' ');
  }
}

struct Protein {
  const char* name;
  std::string atoms, bonds;
};

// The order matters to callers that index the list: the cell-list test takes entry 3 for
// interleukin-2.
inline std::vector<Protein> test_proteins() {
  return {{"1VII", data_path("1vii.pdb"), data_path("1vii.bonds")},
          {"1A1P", data_path("1a1p.pdb"), data_path("1a1p.bonds")},
          {"2BEG", data_path("2beg.xyz"), data_path("2beg.bonds")},
          {"IL-2", std::string(KARVO_SOURCE_DIR) + "/tests/main/data/interleukin2.xyz", data_path("il2.bonds")}};
}

}  // namespace karvo::test_support
