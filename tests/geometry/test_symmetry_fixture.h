// Molecules, run state and output capture for the symmetry tests.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

#include "ci/meci_c.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "modules/chanel_c.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"

namespace karvo::symtest {

// Builds small test molecules in their own axes, rotates and shifts them, and loads them into the
// global run state from which symtrz finds a point group. A molecule can go from a builder through
// moved() to set_molecule(), and group_of() does the last step and the search in one call.
// invariant_force_matrix() reads its atoms from that same state, so a molecule must be set first;
// its packed result is in the form modes() takes. expect_complete_labels() then checks the names
// and set numbers held in symmetry_c. Setting a molecule replaces the previous one.
struct Atom {
  int el;  // element number
  double x, y, z;
};
using Molecule = std::vector<Atom>;

inline double mass_of(int z) {
  switch (z) {
    case 1:
      return 1.00794;
    case 6:
      return 12.011;
    case 7:
      return 14.0067;
    case 8:
      return 15.9994;
    case 9:
      return 18.9984;
    case 10:
      return 20.1797;
    case 16:
      return 32.065;
    case 17:
      return 35.453;
    case 35:
      return 79.904;
    default:
      // Elements not listed get twice their atomic number, e.g. 28.0 for 14. Equal elements still
      // get equal masses, which is what equivalent atoms need.
      return 2.0 * z;
  }
}

// Takes the elements row by row, so a call reads like the written matrix. Exactly nine values are
// needed, since the iterator is not checked against the end.
inline Mat3 matrix(std::initializer_list<double> rows) {
  Mat3 m;
  auto it = rows.begin();
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) m(i, j) = *it++;
  return m;
}
inline Mat3 product(const Mat3& a, const Mat3& b) {
  Mat3 c;
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) c(i, j) = a(i, 1) * b(1, j) + a(i, 2) * b(2, j) + a(i, 3) * b(3, j);
  return c;
}
// With zz = -1 the rotation is combined with a reflection in the xy plane: t = pi then gives
// diag(-1, -1, -1), the inversion.
inline Mat3 about_z(double t, double zz = 1.0) {
  return matrix({std::cos(t), -std::sin(t), 0, std::sin(t), std::cos(t), 0, 0, 0, zz});
}
// A fixed general rotation (Euler angles z-y-z).
inline Mat3 tumble(double a = 0.3, double b = 1.1, double c = -0.7) {
  Mat3 ry = matrix({std::cos(b), 0, std::sin(b), 0, 1, 0, -std::sin(b), 0, std::cos(b)});
  // Acting on a column vector, the rightmost factor works first: c about z, then b about y, then a
  // about z.
  return product(about_z(a), product(ry, about_z(c)));
}
inline Atom apply(const Mat3& q, const Atom& a) {
  return {a.el, q(1, 1) * a.x + q(1, 2) * a.y + q(1, 3) * a.z, q(2, 1) * a.x + q(2, 2) * a.y + q(2, 3) * a.z,
          q(3, 1) * a.x + q(3, 2) * a.y + q(3, 3) * a.z};
}
// Rotates about the origin before shifting, so dx, dy and dz are along the final axes. Atom order
// is kept.
inline Molecule moved(const Molecule& m, const Mat3& q, double dx = 1.5, double dy = -2.0, double dz = 0.7) {
  Molecule out;
  for (const Atom& a : m) {
    Atom b = apply(q, a);
    out.push_back({b.el, b.x + dx, b.y + dy, b.z + dz});
  }
  return out;
}

// Molecules in their own axes.
inline Molecule ring(int el, int n, double r, double z, double start_deg = 0.0) {
  Molecule m;
  for (int k = 0; k < n; ++k) {
    double t = (start_deg + 360.0 * k / n) * std::numbers::pi / 180.0;
    m.push_back({el, r * std::cos(t), r * std::sin(t), z});
  }
  return m;
}
// The left operand is taken by value and extended, so the caller's molecule is unchanged and its
// atoms come first in the result.
inline Molecule operator+(Molecule a, const Molecule& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
inline Molecule water() { return {{8, 0, 0, 0.1173}, {1, 0, 0.7572, -0.4692}, {1, 0, -0.7572, -0.4692}}; }
inline Molecule formaldehyde() {
  return {{6, 0, 0, 0}, {8, 0, 0, 1.208}, {1, 0, 0.943, -0.587}, {1, 0, -0.943, -0.587}};
}
inline Molecule ammonia() { return Molecule{{7, 0, 0, 0.0}} + ring(1, 3, 0.9377, -0.3816); }
inline Molecule methane() {
  const double h = 0.629;
  // The hydrogens sit on alternate corners of a cube, those with an even number of minus signs;
  // the C-H length is 0.629 * sqrt(3), about 1.089.
  return {{6, 0, 0, 0}, {1, h, h, h}, {1, h, -h, -h}, {1, -h, h, -h}, {1, -h, -h, h}};
}
inline Molecule sf6() {
  const double d = 1.564;
  return {{16, 0, 0, 0}, {9, d, 0, 0}, {9, -d, 0, 0}, {9, 0, d, 0}, {9, 0, -d, 0}, {9, 0, 0, d}, {9, 0, 0, -d}};
}
// Carbon and hydrogen atoms alternate, so that equivalent atoms are not
// consecutive.
inline Molecule benzene() {
  // Both rings start at angle 0, so h[k] lies radially outside c[k], at 2.481 - 1.397 = 1.084 from
  // it.
  Molecule c = ring(6, 6, 1.397, 0.0), h = ring(1, 6, 2.481, 0.0), m;
  for (int k = 0; k < 6; ++k) {
    m.push_back(c[k]);
    m.push_back(h[k]);
  }
  return m;
}
inline Molecule ethylene() {
  return {{6, 0.6695, 0, 0},       {6, -0.6695, 0, 0},      {1, 1.2321, 0.9289, 0},
          {1, 1.2321, -0.9289, 0}, {1, -1.2321, 0.9289, 0}, {1, -1.2321, -0.9289, 0}};
}
inline Molecule ethane() {
  // The 60 degree start puts the lower hydrogens at 60, 180 and 300, between the upper ones at 0,
  // 120 and 240: the staggered form.
  return Molecule{{6, 0, 0, 0.768}, {6, 0, 0, -0.768}} + ring(1, 3, 1.0192, 1.1573) + ring(1, 3, 1.0192, -1.1573, 60.0);
}

// Truncated icosahedron with bonds of 1.455 (pentagons) and 1.391 Angstrom.
inline Molecule c60() {
  const double phi = (1.0 + std::sqrt(5.0)) / 2.0;
  // The twelve vertices of an icosahedron with edge 2, from the cyclic permutations of (0, ±1,
  // ±phi).
  std::vector<std::array<double, 3>> v;
  for (double s1 : {-1.0, 1.0})
    for (double s2 : {-1.0, 1.0}) {
      v.push_back({0, s1, s2 * phi});
      v.push_back({s1, s2 * phi, 0});
      v.push_back({s2 * phi, 0, s1});
    }
  // Each edge is cut at fraction t from both ends. Two cuts around one vertex are 2 * t * scale =
  // 1.455 apart, and the middle piece of the edge is 2 * scale * (1 - 2t) = 1.391; t is about
  // 0.338.
  const double t = 1.0 / (2.0 + 1.391 / 1.455), scale = 1.455 / (2.0 * t);
  Molecule m;
  for (std::size_t i = 0; i < v.size(); ++i)
    for (std::size_t j = 0; j < v.size(); ++j) {
      double d2 = 0.0;
      for (int k = 0; k < 3; ++k) d2 += (v[i][k] - v[j][k]) * (v[i][k] - v[j][k]);
      // Squared distance 4 picks neighbouring vertices. Ordered pairs are wanted, as (i, j) and
      // (j, i) give the two cuts of one edge: 12 vertices with 5 neighbours make 60 atoms.
      if (i == j || std::fabs(d2 - 4.0) > 1e-9) continue;
      double p[3];
      for (int k = 0; k < 3; ++k) p[k] = scale * (v[i][k] + t * (v[j][k] - v[i][k]));
      m.push_back({6, p[0], p[1], p[2]});
    }
  return m;
}

// Run state of a molecule of real atoms with `orbitals` functions each
// (0: no orbitals).
inline void set_molecule(const Molecule& m, const std::vector<int>& orbitals = {}) {
  namespace ca = common_arrays_c;
  const int n = static_cast<int>(m.size());
  molkst_c::numat = n;
  molkst_c::natoms = n;
  molkst_c::karerr = false;
  // The geometry arrays as the run has them, the lines Cartesian.
  setup_karvo_arrays(n, 1);
  ca::lopt.allocate_fill(0, 3, n);
  ca::nbonds.fill(0);
  ca::ibonds.fill(0);
  int norbs = 0;
  for (int a = 1; a <= n; ++a) {
    const Atom& t = m[a - 1];
    ca::coord(1, a) = t.x;
    ca::coord(2, a) = t.y;
    ca::coord(3, a) = t.z;
    ca::nat(a) = t.el;
    ca::labels(a) = t.el;
    ca::geo(1, a) = t.x;
    ca::geo(2, a) = t.y;
    ca::geo(3, a) = t.z;
    ca::na(a) = ca::nb(a) = ca::nc(a) = 0;
    ca::atmass(a) = mass_of(t.el);
    int k = orbitals.empty() ? 0 : orbitals[a - 1];
    // Orbital ranges are 1-based and inclusive. Counts {4, 1, 1} give 1-4, 5-5 and 6-6; a count of
    // 0 leaves nlast = nfirst - 1, an empty range.
    ca::nfirst(a) = norbs + 1;
    norbs += k;
    ca::nlast(a) = norbs;
  }
  molkst_c::norbs = norbs;
  meci_c::lab = 0;
  meci_c::maxci = 0;
}

// The added blank gives the first keyword a blank in front of it, like those that follow.
inline void set_keywords(const std::string& k) { molkst_c::keywrd = fixed(" " + k, 241); }

// Point group of the molecule as symtrz finds it.
inline std::string group_of(const Molecule& m) {
  // Loads the molecule without orbitals, so a test that needs orbital ranges must call
  // set_molecule again afterwards.
  set_molecule(m);
  symtrz(View2<const double>(), View1<const double>(), 1, false);
  return trim(symmetry_c::name);
}

// The output file of a test, read back.
struct Output {
  std::string path;
  // Every instance opens the same unit iw, so only one should be alive at a time.
  explicit Output(const std::string& name) : path(name + ".out") { files::open_unit(chanel_c::iw, path, "replace"); }
  ~Output() { files::close_unit(chanel_c::iw, true); }
  std::vector<std::string> lines() {
    // The unit is still open for writing, so buffered text must reach the file before the separate
    // stream reads it.
    files::flush_unit(chanel_c::iw);
    std::vector<std::string> out;
    std::ifstream in(path);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
};

// A force matrix (packed, order 3 numat) with the symmetry of the current
// molecule: pair springs and a tether of every atom to the centroid, each
// depending only on distances and elements.
inline std::vector<double> invariant_force_matrix() {
  namespace ca = common_arrays_c;
  const int n = molkst_c::numat, m = 3 * n;
  std::vector<double> k(static_cast<std::size_t>(m) * m, 0.0);
  // One-based access to the full square matrix, stored by columns.
  auto at = [&](int i, int j) -> double& { return k[(i - 1) + static_cast<std::size_t>(m) * (j - 1)]; };
  auto add_block = [&](int a, int b, const double blk[3][3], double sign) {
    for (int p = 1; p <= 3; ++p)
      for (int q = 1; q <= 3; ++q) at(3 * a - 3 + p, 3 * b - 3 + q) += sign * blk[p - 1][q - 1];
  };
  double c[3] = {0, 0, 0};
  // The unweighted mean of the positions, which a symmetry operation leaves in place because it
  // only permutes the atoms.
  for (int a = 1; a <= n; ++a)
    for (int i = 1; i <= 3; ++i) c[i - 1] += ca::coord(i, a) / n;
  for (int a = 1; a <= n; ++a) {
    for (int b = a + 1; b <= n; ++b) {
      double d[3], r = 0.0;
      for (int i = 0; i < 3; ++i) {
        d[i] = ca::coord(i + 1, b) - ca::coord(i + 1, a);
        r += d[i] * d[i];
      }
      r = std::sqrt(r);
      // s is the stiffness along the pair and t the smaller one across it. The element factors are
      // symmetric in a and b: for C and H, 1.6 * 1.1 = 1.76 before the decay with distance.
      const double s = (1.0 + 0.1 * ca::nat(a)) * (1.0 + 0.1 * ca::nat(b)) * std::exp(-0.5 * r), t = 0.3 * s;
      double blk[3][3];
      for (int p = 0; p < 3; ++p)
        for (int q = 0; q < 3; ++q) blk[p][q] = (s - t) * d[p] * d[q] / (r * r) + (p == q ? t : 0.0);
      // Plus on the diagonal blocks and minus on the off-diagonal ones makes a pair's energy
      // depend only on relative displacement, so moving both atoms together costs nothing.
      add_block(a, a, blk, 1.0);
      add_block(b, b, blk, 1.0);
      add_block(a, b, blk, -1.0);
      add_block(b, a, blk, -1.0);
    }
    double u[3], rho = 0.0;
    for (int i = 0; i < 3; ++i) {
      u[i] = ca::coord(i + 1, a) - c[i];
      rho += u[i] * u[i];
    }
    rho = std::sqrt(rho);
    double blk[3][3];
    // An atom at the centroid, such as the carbon of methane, has no radial direction; the test on
    // rho avoids dividing by zero and leaves it an equal tether in all directions. The tether also
    // gives overall translations and rotations nonzero eigenvalues.
    for (int p = 0; p < 3; ++p)
      for (int q = 0; q < 3; ++q)
        blk[p][q] = (p == q ? 0.5 + 0.05 * ca::nat(a) : 0.0) + (rho > 1e-8 ? 0.7 * u[p] * u[q] / (rho * rho) : 0.0);
    add_block(a, a, blk, 1.0);
  }
  std::vector<double> packed;
  // Lower triangle by rows, (1,1), (2,1), (2,2) and so on: m(m+1)/2 values, 45 for water.
  for (int i = 1; i <= m; ++i)
    for (int j = 1; j <= i; ++j) packed.push_back(at(i, j));
  return packed;
}

// Normal modes and eigenvalues of a packed matrix of order m.
inline void modes(std::vector<double> packed, int m, Array2<double>& vec, Array1<double>& eig) {
  vec.allocate(m, m);
  eig.allocate(m);
  // The view refers to this function's own copy of packed, so the caller's matrix stays intact
  // whatever rsp does to its input.
  rsp(View1<double>(packed.data(), static_cast<long>(packed.size())), m, m, eig, vec);
}

// Every vector is named, and each set has as many vectors as its
// representation has dimensions.
inline void expect_complete_labels(int nvec, const std::string& what) {
  namespace sc = symmetry_c;
  // members counts vectors per pair of set number and representation, at 25 * set + k. This needs
  // nirred below 25 and set numbers no greater than nvec; k = 0 is kept for "not found".
  std::vector<int> members(static_cast<std::size_t>(25 * (nvec + 1)), 0), dimension(25, 0);
  for (int i = 1; i <= nvec; ++i) {
    int k = 0;
    for (int j = 1; j <= sc::nirred && k == 0; ++j)
      if (upper(sc::namo(i)) == upper(fixed(sc::jx(j), 4))) k = j;
    ASSERT_NE(k, 0) << what << ": vector " << i << " is \"" << sc::namo(i) << "\"";
    // The first column of the character table belongs to the identity, whose character is the
    // dimension of the representation.
    dimension[k] = static_cast<int>(std::lround(sc::group(k, 1)));
    ++members[static_cast<std::size_t>(25 * sc::jndex(i) + k)];
  }
  for (int j = 1; j <= nvec; ++j)
    for (int k = 1; k <= sc::nirred; ++k) {
      int c = members[static_cast<std::size_t>(25 * j + k)];
      // Pairs that do not occur are passed over. One set number may serve several representations,
      // each counted by itself, so a threefold one must show 3 vectors in each of its sets.
      if (c != 0) {
        EXPECT_EQ(c, dimension[k]) << what << ": set " << j << " of " << sc::jx(k);
      }
    }
}

}  // namespace karvo::symtest
