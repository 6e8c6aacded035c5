// Whole energies of small molecules against CP2K: the two-electron,
// electron-core, resonance and core-core terms of every method in an SCF.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "mini_scf.h"
#include "modules/funcon_c.h"
#include "nddo_setup.h"

namespace karvo {
namespace {

using testing::Method;

// Each data line is one case: method, name, atom count, atoms, then the total and core energies
// expected. A case loads its method's parameters, sets two constants, derives the dependent
// parameters and runs a closed-shell SCF, whose energies are compared. Parameters and constants
// are globals, so every case sets them afresh.
TEST(Cp2k, MoleculeEnergies) {
  const std::map<std::string, Method> methods = {{"MNDO", Method::mndo}, {"AM1", Method::am1},
                                                 {"PM3", Method::pm3},   {"RM1", Method::rm1},
                                                 {"PM6", Method::pm6},   {"MNDOD", Method::mndod}};
  std::ifstream in(std::string(KARVO_SOURCE_DIR) + "/tests/integrals/data/cp2k-energies.txt");
  ASSERT_TRUE(in.good());
  std::string line;
  int count = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream s(line);
    std::string method, name;
    int n;
    s >> method >> name >> n;
    std::vector<testing::Atom> atoms(n);
    for (auto& a : atoms) s >> a.z >> a.x[0] >> a.x[1] >> a.x[2];
    double total, core;
    s >> total >> core;
    // A failed extraction leaves the stream failed, so this single check covers every field read
    // above.
    ASSERT_TRUE(s) << line;
    testing::load_method(methods.at(method));
    // Set between loading and deriving, so that the derived terms and the integrals share the same
    // constants.
    funcon_c::fpc(3) = 0.52917720859;
    funcon_c::fpc(4) = 27.21138386;
    testing::derive_parameters();
    testing::ScfResult r = testing::closed_shell_scf(atoms);
    ASSERT_TRUE(r.converged) << method << " " << name;
    EXPECT_NEAR(r.core, core, 3e-7 * std::fabs(core) + 1e-6) << method << " " << name;
    // At a total of -500 the allowance is 2e-5 * 500 + 1e-4 = 0.0101.
    EXPECT_NEAR(r.total(), total, 2e-5 * std::fabs(total) + 1e-4) << method << " " << name;
    ++count;
  }
  EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace karvo
