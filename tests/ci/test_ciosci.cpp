// The dipole operator of the transition dipoles on one atom with d
// orbitals: every s-p and p-d pair, each component.
#include <gtest/gtest.h>

#include <cmath>

#include "ci/ci.h"
#include "ci/meci_c.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {
namespace {

// Checks the dipole integrals between two orbitals of one atom by giving ciosci a two-state
// problem whose only transition goes from one chosen orbital to the other. The parameters of one
// element are overwritten with round numbers so that the integrals have closed forms, and the
// shared arrays describe a single atom with nine orbitals. All of this is module state, so the old
// parameters are put back and the arrays freed at the end.
double fact(int n) { return n <= 1 ? 1.0 : n * fact(n - 1); }

TEST(Ciosci, OneCentreDipoleOfEveryOrbitalPair) {
  using namespace common_arrays_c;
  const int z = 22;  // n(p) = 4, n(d) = 3
  const double zp = 1.5, zd = 2.0, dd = 0.5, a0 = 0.529177;
  const double saved[4] = {funcon_c::fpc(3), parameters_c::zp(z), parameters_c::zd(z), parameters_c::dd(z)};
  funcon_c::fpc(3) = a0;
  parameters_c::zp(z) = zp;
  parameters_c::zd(z) = zd;
  parameters_c::dd(z) = dd;
  // Integral of r between normalised Slater functions with n = 4 and n = 3: the powers of r give
  // 8!/(zp + zd)^9, the norms give 2^(4.5 + 3.5) = 2^8 over sqrt(8! 6!), and 1/sqrt(5) is angular.
  const double f = a0 * fact(8) * std::pow(2.0, 8) * std::pow(zp, 4.5) * std::pow(zd, 3.5) /
                   (std::pow(zp + zd, 9) * std::sqrt(5.0) * std::sqrt(fact(8) * fact(6)));
  const double k = 1.0 / std::sqrt(3.0), t = 2.0 / std::sqrt(3.0);
  molkst_c::numat = 1;
  molkst_c::norbs = 9;
  nat.allocate_fill(z, 1);
  nfirst.allocate_fill(1, 1);
  nlast.allocate_fill(9, 1);
  coord.allocate(3, 1);
  coord(1, 1) = 0.3, coord(2, 1) = -0.2, coord(3, 1) = 0.1;  // orthogonal orbitals: no position term
  // Orbitals: 1 s, 2-4 p(x, y, z), 5-9 d(x2-y2, xz, z2, yz, xy).
  struct Case {
    int a, b, comp;
    double value;
  } cases[] = {{1, 2, 1, dd * a0}, {1, 3, 2, dd * a0}, {1, 4, 3, dd * a0}, {2, 5, 1, f},  {2, 7, 1, -k * f},
               {3, 5, 2, -f},      {3, 7, 2, -k * f},  {4, 7, 3, t * f},   {3, 9, 1, f},  {2, 9, 2, f},
               {4, 6, 1, f},       {2, 6, 3, f},       {4, 8, 2, f},       {3, 8, 3, f},  {2, 3, 1, 0.0}};
  using namespace meci_c;
  nmos = 2;
  lab = 2;
  labsiz = 2;
  nstate = 1;
  microa.allocate(2, 2);
  microb.allocate_fill(0, 2, 2);
  microa(1, 1) = 1, microa(2, 1) = 0, microa(1, 2) = 0, microa(2, 2) = 1;
  Array1<double> vectors(4);
  // The unit matrix makes state 1 the microstate with its electron in M.O. 1 and state 2 the one
  // in M.O. 2, so column 2 of osc holds the square of a single orbital integral.
  vectors(1) = 1, vectors(2) = 0, vectors(3) = 0, vectors(4) = 1;
  for (const Case& c : cases) {
    Array2<double> cact(9, 2), osc(3, 6);
    cact.fill(0.0);
    cact(c.a, 1) = 1.0;
    cact(c.b, 2) = 1.0;
    ciosci(cact, 1, osc, vectors);
    for (int comp = 1; comp <= 3; ++comp)
      EXPECT_NEAR(osc(comp, 2), comp == c.comp ? c.value * c.value : 0.0, 1e-12)
          << "orbitals " << c.a << ", " << c.b << ", component " << comp;
    EXPECT_EQ(osc(1, 1) + osc(2, 1) + osc(3, 1), 0.0);  // the root itself
  }
  nat.deallocate();
  nfirst.deallocate();
  nlast.deallocate();
  coord.deallocate();
  microa.deallocate();
  microb.deallocate();
  molkst_c::numat = 0;
  funcon_c::fpc(3) = saved[0];
  parameters_c::zp(z) = saved[1];
  parameters_c::zd(z) = saved[2];
  parameters_c::dd(z) = saved[3];
}

}  // namespace
}  // namespace karvo
