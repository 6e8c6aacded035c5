// Times the COSMO cavity alone on an all-trans n-alkane: the surface of the
// gas-phase area print (no A matrix), and with the solvent the surface, the
// factor of A and the B matrix.  Usage:
//   bench_cosmo ATOMS [solvent]
// Prints atoms, segments, area, volume and CPU seconds.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"

namespace {

// z is the atomic number and w the third coordinate, which is zero for the carbons.
struct Atom {
  int z;
  double x, y, w;
};

// C(n)H(2n+2), as bench/esp/alkane.py builds it.
std::vector<Atom> alkane(int n) {
  // Half the tetrahedral angle, in radians. Neighbouring carbons then differ by dx = 1.249 and dy
  // = 0.883, which restores the bond length of 1.53.
  const double cc = 1.53, ch = 1.09, half = 109.47 * M_PI / 360.0;
  const double dx = cc * std::sin(half), dy = cc * std::cos(half);
  std::vector<Atom> a;
  for (int i = 0; i < n; ++i) a.push_back({6, i * dx, (dy / 2) * (i % 2 ? 1 : -1), 0.0});
  // Each carbon gets two hydrogens above and below the chain's plane, on the outer side of its
  // bend: s is the sign of the carbon's y.
  const double hz = ch * std::sin(54.75 * M_PI / 180), hy = ch * std::cos(54.75 * M_PI / 180);
  for (int i = 0; i < n; ++i) {
    const double s = a[i].y > 0 ? 1 : -1;
    a.push_back({1, a[i].x, a[i].y + s * hy, hz});
    a.push_back({1, a[i].x, a[i].y + s * hy, -hz});
  }
  // The two end hydrogens lie in the plane where the next carbon of the zigzag would be. For n = 1
  // both passes use the same carbon, and the opposite signs complete methane.
  for (int k = 0; k < 2; ++k) {
    const int i = k == 0 ? 0 : n - 1;
    const double sign = k == 0 ? -1 : 1, s = a[i].y > 0 ? 1 : -1;
    a.push_back({1, a[i].x + sign * ch * std::sin(half), a[i].y - s * ch * std::cos(half), 0.0});
  }
  return a;
}

double cpu() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv) {
  using namespace karvo;
  if (argc < 2) {
    std::fprintf(stderr, "usage: bench_cosmo ATOMS [solvent]\n");
    return 1;
  }
  const int atoms = std::atoi(argv[1]);
  const bool solvent = argc > 2 && std::strcmp(argv[2], "solvent") == 0;
  // An alkane has 3n + 2 atoms, so the request is rounded down: 100 gives 32 carbons and 98 atoms.
  // Anything below 8 gives methane.
  const std::vector<Atom> mol = alkane(std::max((atoms - 2) / 3, 1));
  const int n = static_cast<int>(mol.size());
  files::open_unit(chanel_c::iw, "/dev/null", "unknown");
  molkst_c::numat = n;
  molkst_c::keywrd = fixed(solvent ? " PM6 1SCF EPS=78.4" : " PM6 1SCF", 241);
  funcon_c::fpc(3) = 0.5291772083;
  funcon_c::fpc(4) = 27.2113834;
  using namespace common_arrays_c;
  coord.allocate(3, n);
  nat.allocate(n);
  nfirst.allocate(n);
  nlast.allocate(n);
  int orb = 0, lm61 = 0;
  for (int i = 1; i <= n; ++i) {
    coord(1, i) = mol[i - 1].x, coord(2, i) = mol[i - 1].y, coord(3, i) = mol[i - 1].w;
    nat(i) = mol[i - 1].z;
    // Hydrogen has one orbital, carbon four. lm61 adds up the packed one-centre blocks, 1 or 10
    // elements each: methane has 8 orbitals and lm61 = 14.
    const int k = nat(i) == 1 ? 1 : 4;
    nfirst(i) = orb + 1;
    orb += k;
    nlast(i) = orb;
    lm61 += k * (k + 1) / 2;
  }
  molkst_c::norbs = orb;
  molkst_c::lm61 = lm61;
  parameters_c::dd(6) = 0.8;
  parameters_c::qq(6) = 0.7;
  cosmo_c::iseps = solvent;
  // This is (eps - 1) / (eps + 0.5) for the EPS=78.4 in the keywords; change both together.
  cosmo_c::fepsi = 77.4 / 78.9;
  cosmo_c::nspa = 42;
  const double t0 = cpu();
  cosini();
  coscav();
  const double t1 = cpu();
  if (solvent) mkbmat();
  const double t2 = cpu();
  // A failure only adds this message: the result line is still printed and the exit code stays 0.
  if (molkst_c::karerr) std::fprintf(stderr, "failed\n");
  std::printf("%6d %7d %10.2f %10.2f %8.3f %8.3f\n", n, cosmo_c::nps, cosmo_c::area, cosmo_c::cosvol, t1 - t0, t2 - t1);
  return 0;
}
