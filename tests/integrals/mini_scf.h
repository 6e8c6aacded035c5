// A small closed-shell SCF over the NDDO integrals of a few atoms, to compare
// whole energies with an independent program.
#pragma once

#include <vector>

namespace karvo::testing {

struct Atom {
  int z;
  double x[3];
};

struct ScfResult {
  bool converged = false;
  double electronic = 0.0;  // eV
  double core = 0.0;        // core-core repulsion, eV
  double total() const { return electronic + core; }
};

// RHF energy of the molecule with the current parameters; electrons = the
// sum of the core charges minus charge.
ScfResult closed_shell_scf(const std::vector<Atom>& atoms, int charge = 0);

}  // namespace karvo::testing
