// Work data and cut-offs of the overlap integrals, and the Gaussian
// expansions of the Slater orbitals used by the electrostatic-potential code.
#pragma once

#include "modules/array.h"

namespace karvo::overlaps_c {

// Auxiliary integrals A_k and B_k, k = 0..6 (a(1) = A_0), left by the last
// call of set(); sa, sb its two exponents (sa on the lighter atom); isp and
// ips tell which slot of the local block receives an s-p integral.
inline Fixed1<double, 7> a, b;
inline double sa = 0.0, sb = 0.0;
inline int isp = 1, ips = 2;

// fact(k) = (k - 1)!, k = 1..18.
inline const Fixed1<double, 18> fact = [] {
  Fixed1<double, 18> t;
  t(1) = 1.0;
  for (int k = 2; k <= 16; ++k) t(k) = t(k - 1) * (k - 1);
  t(17) = 2.092278989e13;
  t(18) = 3.556874281e14;
  return t;
}();

// Squared distances (Angstrom^2): beyond cutof1 overlaps are zero; cutof2
// is a second cut-off used by the callers.  Set by the callers before any
// integral is made.
inline double cutof1 = 225.0;
inline double cutof2 = 1.0e10;

// Gaussian expansions of the Slater orbitals (electrostatic-potential code):
// allz(k, n, l), allc(k, n, l) for Gaussian k, principal number n, l = 1 s,
// 2 p; ccc(j, k), zzz(j, k) for shell j of the current molecule.
inline Array3<double> allz = Array3<double>(6, 6, 2);
inline Array3<double> allc = Array3<double>(6, 6, 2);
inline Array2<double> ccc = Array2<double>(60, 6);
inline Array2<double> zzz = Array2<double>(60, 6);

}  // namespace karvo::overlaps_c
