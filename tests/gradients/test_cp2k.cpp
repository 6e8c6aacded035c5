// Against an independent program: CP2K's PM6 and AM1 gradients of the
// molecules of data/cp2k_gradients.txt (run by hand with
// data/cp2k_gradients.py).  CP2K builds its resonance integrals from
// STO-6G expansions of the Slater orbitals, so the raw gradients differ by
// up to 0.15 kcal/mol/Angstrom.
#include <array>
#include <fstream>
#include <map>
#include <sstream>

#include "job_fixture.h"

namespace karvo::gradient_test {
namespace {

// Reads reference gradients from a text file into one block per molecule and method, then runs the
// same method on the same geometry and compares component by component. The molecule's name links
// the two sides: it selects the geometry and the extra keywords from the map below. Atoms are
// matched by position alone, so the file's rows must follow the atom order of the geometry
// strings.
struct Reference {
  std::string molecule, method;
  std::vector<std::array<double, 3>> g;
};

// The first column decides what a line is: a non-blank character opens a new block, a blank marks
// an atom row of the latest block. A header must therefore come before the first atom row, as
// out.back() needs an element. A file that can't be opened gives an empty list.
std::vector<Reference> references() {
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/gradients/data/cp2k_gradients.txt");
  std::vector<Reference> out;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    if (line[0] != ' ') {
      out.push_back({});
      s >> out.back().molecule >> out.back().method;
    } else {
      std::string el;
      std::array<double, 3> g{};
      s >> el >> g[0] >> g[1] >> g[2];
      out.back().g.push_back(g);
    }
  }
  return out;
}

// Each name maps to extra keywords and a geometry; the keywords start with a blank because they
// are appended directly to the method's line.
const std::map<std::string, std::pair<std::string, std::string>> molecules = {
    {"water", {"", "O 0.0 1 0.0 1 0.0 1\nH 0.98 1 0.05 1 -0.03 1\nH -0.27 1 0.93 1 0.08 1\n"}},
    {"ethanol",
     {"", "C -0.05 1 0.02 1 0.01 1\nC 1.55 1 -0.03 1 0.04 1\nO 2.02 1 1.30 1 -0.05 1\nH -0.42 1 -1.05 1 0.06 1\n"
          "H -0.40 1 0.50 1 0.93 1\nH -0.38 1 0.55 1 -0.88 1\nH 1.90 1 -0.55 1 0.95 1\nH 1.88 1 -0.60 1 -0.80 1\n"
          "H 2.98 1 1.25 1 0.02 1\n"}},
    {"sulfur_dioxide", {"", "S 0.0 1 0.0 1 0.0 1\nO 1.48 1 0.05 1 0.0 1\nO -0.45 1 1.38 1 0.07 1\n"}},
    {"ammonium",
     {" CHARGE=1", "N 0.0 1 0.0 1 0.0 1\nH 1.05 1 0.02 1 0.0 1\nH -0.33 1 0.98 1 0.05 1\nH -0.35 1 -0.49 1 0.86 1\n"
                   "H -0.36 1 -0.47 1 -0.90 1\n"}},
    {"methyl",
     {" UHF", "C 0.0 1 0.0 1 0.05 1\nH 1.10 1 0.0 1 0.0 1\nH -0.52 1 0.93 1 -0.03 1\nH -0.55 1 -0.92 1 0.02 1\n"}},
};

class Cp2k : public JobTest {};

TEST_F(Cp2k, RawGradientsAgree) {
  const std::vector<Reference> refs = references();
  // Without this count an empty or shortened list would pass with few or no comparisons.
  ASSERT_EQ(refs.size(), 8u);
  for (const auto& r : refs) {
    SCOPED_TRACE(r.molecule + " " + r.method);
    const auto& m = molecules.at(r.molecule);
    ASSERT_TRUE(job(r.method + " 1SCF PRECISE SCFCRT=1.D-10" + m.first, m.second));
    const std::vector<double> g = gradient();
    ASSERT_FALSE(karerr);
    // Keeps the indexing below in range: three variables for each reference row.
    ASSERT_EQ(static_cast<int>(r.g.size()) * 3, nvar);
    for (int a = 0; a < numat; ++a)
      for (int k = 0; k < 3; ++k) EXPECT_NEAR(g[3 * a + k], r.g[a][k], 0.2) << a + 1 << " " << k + 1;
  }
}

}  // namespace
}  // namespace karvo::gradient_test
