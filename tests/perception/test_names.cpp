// PDB-style labels of the residue naming, checked atom by atom against the
// names of the PDB file the atoms came from.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "perception/perception.h"
#include "proteins.h"
#include "vorlan/vorlan_c.h"

using namespace karvo;

namespace {

struct Named {
  std::string name, res;
  int num;
};

std::vector<Named> pdb_names(const std::string& path) {
  std::vector<Named> v;
  std::ifstream in(path);
  std::string l;
  while (std::getline(in, l)) {
    if (l.rfind("ATOM", 0) != 0 && l.rfind("HETATM", 0) != 0) continue;
    // PDB records have fixed columns, so the fields are cut out by offset; splitting at blanks
    // would fail where neighbouring fields touch.
    std::string n = l.substr(12, 4);
    n.erase(0, n.find_first_not_of(' '));
    n.erase(n.find_last_not_of(' ') + 1);
    v.push_back({n, l.substr(17, 3), std::stoi(l.substr(22, 4))});
  }
  return v;
}

// The structure check of a geometry-only job, run in the test's process
// (its report goes nowhere).
void check(const std::vector<test_support::Atom>& atoms, const std::string& keywords) {
  using namespace common_arrays_c;
  test_support::load_molecule(atoms, keywords);
  for (int e : {1, 6, 7, 8, 16}) {
    // Valence electrons of the neutral atom: 1 for H, 4 for C, 5 for N, and 6 for both O and S.
    // These must be set before the loop below, which sums them and sizes the orbital ranges from
    // natorb.
    parameters_c::tore(e) = e == 1 ? 1.0 : e == 16 ? 6.0 : e - 2.0;
    parameters_c::natorb(e) = e == 1 ? 1 : 4;
  }
  int orbital = 1, valence = 0;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    // Orbital ranges are 1-based, inclusive and contiguous: a carbon followed by a hydrogen gets 1
    // to 4 and then 5 to 5.
    nfirst(i) = orbital;
    nlast(i) = orbital + parameters_c::natorb(nat(i)) - 1;
    orbital = nlast(i) + 1;
    valence += static_cast<int>(parameters_c::tore(nat(i)));
  }
  molkst_c::norbs = orbital - 1;
  molkst_c::nelecs = valence;
  molkst_c::maxatoms = molkst_c::numat + 5;
  geochk();
}

}  // namespace

TEST(ResidueNames, LabelsOf1VIIAreItsPdbNames) {
  const std::string path = test_support::data_path("1vii.pdb");
  const auto names = pdb_names(path);
  // START_RES=(41) makes the numbering begin where the PDB file does, so the labels can be
  // compared with p.num directly.
  check(test_support::read_atoms(path), "0SCF RESI START_RES=(41)");
  ASSERT_FALSE(molkst_c::karerr);
  EXPECT_EQ(molkst_c::maxtxt, 16);
  EXPECT_EQ(vorlan_c::nres, 36);
  int heavy = 0;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // txtatm counts from 1 and names from 0; the comparison relies on both readers keeping the
    // file's atom order.
    const std::string& t = common_arrays_c::txtatm(static_cast<int>(i) + 1);
    const Named& p = names[i];
    // "(" + atom number, residue name, mark, residue number + ")" + H number, branch, letter
    ASSERT_EQ(t[0], '(') << t;
    EXPECT_EQ(t.substr(8, 3), p.res) << "atom " << i + 1 << " " << t;
    EXPECT_EQ(std::stoi(t.substr(12, 3)), p.num) << "atom " << i + 1 << " " << t;
    if (p.name[0] == 'H') continue;
    ++heavy;
    const std::string greek = t.substr(16, 3);
    if (p.name == "N" || p.name == "C") {
      EXPECT_EQ(greek, "   ") << p.name << " " << p.num;
    } else if (p.name == "O" || p.name == "OXT") {
      // Either oxygen of the terminal carboxylate, residue 76, may carry the TX mark, so both
      // spellings pass there.
      EXPECT_TRUE(greek == "   " || (p.num == 76 && greek == " TX")) << p.name << " " << p.num << " '" << greek << "'";
    } else if (p.name == "CA") {
      EXPECT_EQ(greek[2], 'A') << p.num;
    } else {
      // The second character of the PDB name is the position letter: CG1 must give G in the last
      // label column. The branch digit is not compared.
      EXPECT_EQ(greek[2], p.name[1]) << p.name << " " << p.res << " " << p.num << " '" << greek << "'";
    }
  }
  EXPECT_GT(heavy, 250);
  setup_karvo_arrays(0, 0);
}

// Starts are stored one below the number given, and -2 ends the list: (1 10) gives 0, 9, -2. The
// blank flag of a chain is true when a space follows its number and false for a hyphen or the last
// number.
TEST(ResidueNames, ChainStartsFromStartRes) {
  int start[100];
  bool blank[100];
  struct Case {
    const char* keywords;
    std::vector<int> starts;
    std::vector<bool> blanks;
    bool accepted;
  } cases[] = {
      {" START_RES=(1 10) ", {0, 9, -2}, {true, false, false}, true},
      {" START_RES=(1-10 20) ", {0, 9, 19, -2}, {false, true, false, false}, true},
      {" START_RES=(41) ", {40, -2}, {false, false}, true},
      {" START_RES=(-2) ", {-3, -2}, {false, false}, true},
      {" START_RES=(-3) ", {}, {}, false},
      {" 0SCF ", {-2}, {false}, true},
  };
  for (const auto& c : cases) {
    // The flag is global, so a rejected case would otherwise spoil the check of the next one.
    molkst_c::karerr = false;
    EXPECT_EQ(start_residues(std::string(c.keywords) + std::string(200, ' '), start, blank), c.accepted) << c.keywords;
    EXPECT_EQ(molkst_c::karerr, !c.accepted) << c.keywords;
    for (std::size_t k = 0; k < c.starts.size(); ++k) {
      EXPECT_EQ(start[k], c.starts[k]) << c.keywords << " chain " << k + 1;
      EXPECT_EQ(blank[k], c.blanks[k]) << c.keywords << " chain " << k + 1;
    }
  }
  molkst_c::karerr = false;
}
