// State of the POLAR job shared by its solvers and tensor routines: the
// photon energy of the response being computed and the average
// polarizability of the last first-order solution.
//
// Response matrices are square norbs x norbs arrays over the molecular
// orbitals, column by column, neither packed nor symmetrised; orbitals
// 1..nclose are occupied.  They pass between routines only through the
// numbered records of the scratch file (openda, dawrit, daread).
#pragma once

#include "modules/array.h"

namespace karvo::polar_c {

inline double omega = 0.0;   // photon energy, eV; 0 for static quantities
inline double alpavg = 0.0;  // isotropic average polarizability, a.u.
// allalp(e, d): dipole response along e to a field along d, a.u., of the
// last first-order solution.
inline Fixed2<double, 3, 3> allalp;
// beta(i, a, b) of the last first-hyperpolarizability tensor (a.u.), its
// vector part and the length of that.
inline Array3<double> beta = [] {
  Array3<double> b;
  b.allocate_fill(0.0, 3, 3, 3);
  return b;
}();
inline Fixed1<double, 3> beta_vector;
// gamma(a, b, c, d) of the elements the last second-hyperpolarizability
// routine computed (a.u.) and its average.
inline Array<double, 4> gamma = [] {
  Array<double, 4> g;
  g.allocate_fill(0.0, 3, 3, 3, 3);
  return g;
}();
inline double gamma_average = 0.0;
inline double beta_magnitude = 0.0;

}  // namespace karvo::polar_c
