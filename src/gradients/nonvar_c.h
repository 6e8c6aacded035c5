// Orbital blocks of the analytical gradient of half-electron and C.I.
// wavefunctions: the closed, open and virtual M.O.s, the pairs of M.O.s in
// different blocks (the orbital rotations that change the SCF energy), and
// the Fock elements within one block that the C.I. energy depends on.
#pragma once

#include <cmath>

#include "modules/array.h"

namespace karvo::nonvar_c {

// Pairs of M.O.s in different blocks: upper (less occupied) M.O., lower
// M.O., and the class (1 open-closed, 2 virtual-closed, 3 virtual-open),
// first the open-closed pairs, then virtual-closed, then virtual-open, the
// lower M.O. outer.
inline int minear = 0;
inline Array2<int> inter;  // (3, minear)
// Fock elements within a block that involve an active M.O.: (i, j) of
// each; the last nmos are the diagonal elements of the active M.O.s.
inline int ninear = 0;
inline Array2<int> active;  // (2, ninear)
// The coordinate being relaxed (debug prints).
inline int coordinate = 0;

// Occupancy factor 1/(n_lower - n_upper) of a pair class.  An open shell
// of occupancy 2 or 0 (possible with C.I.) takes 0.001 in place of the
// vanishing difference, so that its pairs stay finite; any other
// occupancy keeps the exact difference, which the response equations need
// (0.001 added there would put the gradient of a doublet 0.01
// kcal/mol/Angstrom off).
inline double occupancy_factor(int cls, double fract) {
  if (cls == 2) return 0.5;
  const double dn = cls == 1 ? 2.0 - fract : fract;
  return 1.0 / (std::fabs(dn) < 1.0e-3 ? dn + 0.001 : dn);
}

}  // namespace karvo::nonvar_c
