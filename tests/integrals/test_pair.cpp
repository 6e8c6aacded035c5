// Two-electron and electron-core integrals of atom pairs.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "integrals/integrals.h"
#include "integrals/mndod_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "nddo_setup.h"
#include "rotation.h"

namespace karvo {
namespace {

using testing::Method;

struct Pair {
  double w[2025];
  double e1b[45], e2a[45];
  double enuc = 0.0;
  int n = 0;  // values written
  int da = 0, db = 0;
  double at(int p, int q) const { return w[(p - 1) * db + q - 1]; }
};

Pair run(int ni, int nj, const double* xi, const double* xj) {
  Pair p;
  for (double& x : p.w) x = 7.0;
  int kr = 1;
  rotate(ni, nj, xi, xj, View1<double>(p.w, 2025), kr, View1<double>(p.e1b, 45), View1<double>(p.e2a, 45), p.enuc);
  p.n = kr - 1;
  int na = parameters_c::natorb(ni), nb = parameters_c::natorb(nj);
  p.da = na * (na + 1) / 2;
  p.db = nb * (nb + 1) / 2;
  return p;
}

// Weights of the packed distributions of a density: P(mu, nu), doubled off
// the diagonal.
void weights(const double p[9][9], int n, double* w) {
  int k = 0;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j <= i; ++j) w[k++] = p[i][j] * (i == j ? 1.0 : 2.0);
}

struct Energies {
  double two, one, core;
};

Energies energies(const Pair& r, int na, int nb, const double pa[9][9], const double pb[9][9]) {
  double wa[45], wb[45];
  weights(pa, na, wa);
  weights(pb, nb, wb);
  Energies e{0.0, 0.0, r.enuc};
  for (int p = 1; p <= r.da; ++p)
    for (int q = 1; q <= r.db; ++q) e.two += wa[p - 1] * wb[q - 1] * r.at(p, q);
  for (int p = 0; p < r.da; ++p) e.one += wa[p] * r.e1b[p];
  for (int q = 0; q < r.db; ++q) e.one += wb[q] * r.e2a[q];
  return e;
}

struct PairCase {
  Method m;
  int ni, nj;
  int borrowed = 0;  // an element taken from the PM6 rows
};

void load(const PairCase& c) {
  testing::load_method(c.m);
  if (c.borrowed == 0) return;
  testing::borrow_element(Method::pm6, c.borrowed);
  testing::derive_parameters();
}

// s-p and s-p-d pairs of every method that has them.
const PairCase invariance_cases[] = {
    {Method::mndo, 1, 6},   {Method::mndo, 6, 8},   {Method::am1, 1, 7},    {Method::am1, 8, 6},
    {Method::pm3, 1, 8},    {Method::pm3, 7, 6},    {Method::rm1, 1, 6},    {Method::rm1, 8, 7},
    {Method::pm6, 1, 6},    {Method::pm6, 6, 8},    {Method::pm6, 1, 22},   {Method::pm6, 6, 22},
    {Method::pm6, 22, 16},  {Method::pm6, 17, 16},  {Method::pm6, 22, 22},  {Method::pm6, 2, 17},
    {Method::pm7, 1, 8},    {Method::pm7, 8, 6},    {Method::pm7, 22, 6},   {Method::pm7, 16, 22},
    {Method::mndod, 1, 6},  {Method::mndod, 6, 8},  {Method::mndod, 6, 17}, {Method::mndod, 17, 16},
    {Method::mndod, 1, 16},
    // MNDO and AM1 carry d orbitals for transition metals (titanium here).
    {Method::mndo, 6, 22, 22},  {Method::am1, 22, 8, 22},  {Method::am1, 22, 22, 22},
};

TEST(Pair, RotationalInvariance) {
  std::mt19937 gen(12345);
  for (const PairCase& c : invariance_cases) {
    load(c);
    int na = parameters_c::natorb(c.ni), nb = parameters_c::natorb(c.nj);
    const double xi[3] = {0.2, -0.4, 0.1};
    for (double len : {1.3, 2.6}) {
      double v[3] = {0.6, -0.3, 0.74};
      double s = len / std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
      double xj[3];
      for (int k = 0; k < 3; ++k) xj[k] = xi[k] + v[k] * s;
      Pair ref = run(c.ni, c.nj, xi, xj);
      for (int trial = 0; trial < 3; ++trial) {
        testing::Mat3 q = testing::rotation(0.4 + trial, -1.0, 0.5 * trial - 0.2, 0.7 + 1.9 * trial);
        double vi[3], vj[3], u[9][9];
        testing::apply(q, xi, vi);
        testing::apply(q, xj, vj);
        testing::orbital_rotation(q, u);
        Pair rot = run(c.ni, c.nj, vi, vj);
        double pa[9][9], pb[9][9], qa[9][9], qb[9][9];
        testing::random_density(gen, na, pa);
        testing::random_density(gen, nb, pb);
        testing::rotate_density(u, na, pa, qa);
        testing::rotate_density(u, nb, pb, qb);
        Energies e0 = energies(ref, na, nb, pa, pb), e1 = energies(rot, na, nb, qa, qb);
        const char* name = testing::method_name(c.m);
        EXPECT_NEAR(e1.two, e0.two, 1e-9 * (1 + std::fabs(e0.two))) << name << " " << c.ni << "-" << c.nj;
        EXPECT_NEAR(e1.one, e0.one, 1e-9 * (1 + std::fabs(e0.one))) << name << " " << c.ni << "-" << c.nj;
        EXPECT_NEAR(e1.core, e0.core, 1e-10 * (1 + std::fabs(e0.core))) << name << " " << c.ni << "-" << c.nj;
      }
    }
  }
}

// Exchanging the atoms transposes the block and exchanges the
// electron-core vectors.
TEST(Pair, ExchangeOfTheAtoms) {
  for (const PairCase& c : invariance_cases) {
    load(c);
    const double xi[3] = {0.2, -0.4, 0.1}, xj[3] = {1.1, 0.5, -0.9};
    Pair ab = run(c.ni, c.nj, xi, xj), ba = run(c.nj, c.ni, xj, xi);
    const char* name = testing::method_name(c.m);
    ASSERT_EQ(ab.n, ba.n);
    for (int p = 1; p <= ab.da; ++p)
      for (int q = 1; q <= ab.db; ++q)
        ASSERT_NEAR(ab.at(p, q), ba.at(q, p), 1e-10) << name << " " << c.ni << "-" << c.nj << " (" << p << "|" << q
                                                     << ")";
    for (int p = 0; p < ab.da; ++p) EXPECT_NEAR(ab.e1b[p], ba.e2a[p], 1e-10) << name << " " << c.ni << "-" << c.nj;
    for (int q = 0; q < ab.db; ++q) EXPECT_NEAR(ab.e2a[q], ba.e1b[q], 1e-10) << name << " " << c.ni << "-" << c.nj;
    EXPECT_NEAR(ab.enuc, ba.enuc, 1e-10);
  }
}

TEST(Pair, BlockSizes) {
  testing::load_method(Method::pm6);
  const double xi[3] = {0.0, 0.0, 0.0}, xj[3] = {0.0, 1.5, 0.9};
  EXPECT_EQ(run(6, 6, xi, xj).n, 100);
  EXPECT_EQ(run(6, 22, xi, xj).n, 450);
  EXPECT_EQ(run(22, 1, xi, xj).n, 45);
  EXPECT_EQ(run(22, 22, xi, xj).n, 2025);
  EXPECT_EQ(run(1, 1, xi, xj).n, 1);
  // A pair without d orbitals uses only the sp local integrals: its block
  // does not depend on the d tables.
  Pair c = run(6, 8, xi, xj);
  EXPECT_EQ(c.n, 100);
  EXPECT_EQ(c.w[100], 7.0);
}

// Coincident atoms write a full block of zeros and advance the position.
TEST(Pair, CoincidentAtoms) {
  testing::load_method(Method::pm6);
  const double xi[3] = {1.0, 2.0, 3.0}, xj[3] = {1.002, 2.002, 3.002};
  Pair p = run(6, 22, xi, xj);
  EXPECT_EQ(p.n, 450);
  for (int k = 0; k < 450; ++k) ASSERT_EQ(p.w[k], 0.0);
  EXPECT_EQ(p.w[450], 7.0);
  for (int k = 0; k < 45; ++k) {
    EXPECT_EQ(p.e1b[k], 0.0);
    EXPECT_EQ(p.e2a[k], 0.0);
  }
  EXPECT_EQ(p.enuc, 0.0);
  // Just beyond the threshold the integrals are made.
  const double xk[3] = {1.004, 2.003, 3.0};
  EXPECT_GT(run(6, 22, xi, xk).w[0], 1.0);
}

// Along +z the molecular block is the local one with sigma = z, pi = x,
// pi' = y.
TEST(Pair, LocalFrameAlongZ) {
  testing::load_method(Method::am1);
  const double xi[3] = {0.0, 0.0, 0.0}, xj[3] = {0.0, 0.0, 1.25};
  double ri[22], gab;
  reppd(6, 8, 1.25, View1<double>(ri, 22), gab);
  Pair p = run(6, 8, xi, xj);
  // Distributions: 1 ss, 2 px s, 3 px px, 6 py py, 5 py px, 7 pz s, 10 pz pz.
  EXPECT_NEAR(p.at(1, 1), ri[0], 1e-12);
  EXPECT_NEAR(p.at(7, 1), ri[1], 1e-12);
  EXPECT_NEAR(p.at(10, 1), ri[2], 1e-12);
  EXPECT_NEAR(p.at(3, 1), ri[3], 1e-12);
  EXPECT_NEAR(p.at(1, 7), ri[4], 1e-12);
  EXPECT_NEAR(p.at(7, 7), ri[5], 1e-12);
  EXPECT_NEAR(p.at(2, 2), ri[6], 1e-12);
  EXPECT_NEAR(p.at(1, 10), ri[10], 1e-12);
  EXPECT_NEAR(p.at(1, 6), ri[11], 1e-12);
  EXPECT_NEAR(p.at(10, 10), ri[15], 1e-12);
  EXPECT_NEAR(p.at(3, 3), ri[18], 1e-12);
  EXPECT_NEAR(p.at(3, 6), ri[20], 1e-12);
  EXPECT_NEAR(p.at(5, 5), ri[21], 1e-12);
  EXPECT_NEAR(p.at(8, 8), ri[19], 1e-12);  // (pz px|pz px) = (sigma pi|sigma pi)
  EXPECT_NEAR(p.at(2, 1), 0.0, 1e-14);
  // Invariance about the axis: (pi pi|pi pi) - (pi pi|pi' pi') = 2 (pi pi'|pi pi').
  EXPECT_NEAR(ri[18] - ri[20], 2.0 * ri[21], 1e-12);
}

TEST(Pair, LongRangeLimits) {
  const double xi[3] = {0.0, 0.0, 0.0};
  testing::load_method(Method::am1);
  const double far[3] = {0.0, 0.0, 80.0};
  Pair p = run(6, 8, xi, far);
  double pc = funcon_c::fpc(4) * funcon_c::fpc(3) / 80.0;
  for (int a : {1, 3, 6, 10})
    for (int b : {1, 3, 6, 10}) EXPECT_NEAR(p.at(a, b), pc, 2e-3 * pc);
  EXPECT_LT(std::fabs(p.at(7, 1)), 1e-2 * pc);  // a dipole falls off as 1/R^2

  // PM7 beyond 7 Angstrom: point charges exactly, everything else zero.
  testing::load_method(Method::pm7);
  for (int nj : {8, 22}) {
    const double x8[3] = {0.0, 4.0, 7.0};
    double r = std::sqrt(65.0);
    Pair q = run(6, nj, xi, x8);
    double pc7 = funcon_c::fpc(4) * funcon_c::fpc(3) / r;
    int nb = parameters_c::natorb(nj);
    for (int a = 1; a <= 4; ++a)
      for (int b = 1; b <= nb; ++b)
        for (int c = 1; c <= a; ++c)
          for (int d = 1; d <= b; ++d) {
            double v = q.at(ipack(a, c), ipack(b, d));
            bool monopole = a == c && b == d;
            if (monopole)
              EXPECT_NEAR(v, pc7, 1e-12) << nj;
            else
              EXPECT_NEAR(v, 0.0, 1e-12) << nj;
          }
    for (int a = 1; a <= 4; ++a) EXPECT_NEAR(q.e1b[ipack(a, a) - 1], -parameters_c::tore(nj) * pc7, 1e-12);
    EXPECT_NEAR(q.e1b[1], 0.0, 1e-12);
  }
}

// In PM7 the (d d | p p) diagonal integrals of a transition metal with an sp
// atom average to (ss|ss).
TEST(Pair, Pm7TransitionMetalMeans) {
  if (parameters_c::iod(22) == 0) GTEST_SKIP() << "ground-state occupations not loaded";
  testing::load_method(Method::pm7);
  const double xi[3] = {0.0, 0.0, 0.0}, xj[3] = {0.5, 1.2, -0.8};
  Pair p = run(22, 6, xi, xj);
  double sum = 0.0, sum5 = 0.0;
  for (int d : {15, 21, 28, 36, 45}) {
    for (int q : {3, 6, 10}) sum += p.at(d, q);
    sum5 += p.at(d, 1);
  }
  EXPECT_NEAR(sum / 15.0, p.at(1, 1), 1e-12);
  EXPECT_NEAR(sum5 / 5.0, p.at(1, 1), 1e-12);
}

TEST(Pair, OneCentreBlocks) {
  testing::load_method(Method::pm6);
  using namespace parameters_c;
  double w[2025];
  int kr = 1;
  wstore(View1<double>(w, 2025), kr, 6, 10);
  EXPECT_EQ(kr, 101);
  auto at = [&](int d, int r, int c) { return w[(c - 1) * d + r - 1]; };
  EXPECT_EQ(at(10, 1, 1), gss(6));
  EXPECT_EQ(at(10, 6, 1), gsp(6));
  EXPECT_EQ(at(10, 1, 10), gsp(6));
  EXPECT_EQ(at(10, 3, 3), gpp(6));
  EXPECT_EQ(at(10, 3, 10), gp2(6));
  EXPECT_EQ(at(10, 7, 7), hsp(6));
  EXPECT_EQ(at(10, 9, 9), 0.5 * (gpp(6) - gp2(6)));
  EXPECT_EQ(at(10, 2, 1), 0.0);
  kr = 1;
  wstore(View1<double>(w, 2025), kr, 22, 45);
  EXPECT_EQ(kr, 2026);
  for (int r = 1; r <= 45; ++r)
    for (int c = 1; c <= 45; ++c) ASSERT_EQ(at(45, r, c), at(45, c, r));
  for (int d : {15, 21, 28, 36, 45}) EXPECT_EQ(at(45, d, d), mndod_c::repd(29, 22));
  EXPECT_GT(mndod_c::repd(29, 22), 1.0);
}

// A crystal blends the pair's integrals with their point-charge values
// beyond 3 Angstrom (not in PM7).
TEST(Pair, CrystalBlend) {
  testing::load_method(Method::pm6);
  molkst_c::cutofp = 30.0;
  const double xi[3] = {0.0, 0.0, 0.0};
  for (double z : {2.5, 4.0, 9.0}) {
    const double xj[3] = {0.0, 0.3, z};
    double r = std::sqrt(0.09 + z * z);
    molkst_c::id = 0;
    Pair mol = run(6, 8, xi, xj);
    molkst_c::id = 3;
    Pair cry = run(6, 8, xi, xj);
    double f = r < 3.0 ? 1.0 : std::exp(-0.025 * (r - 3.0) * (r - 3.0));
    double pc = funcon_c::fpc(4) * funcon_c::fpc(3) / r;  // below clower the distance is unchanged
    EXPECT_NEAR(cry.at(1, 1), mol.at(1, 1) * f + pc * (1 - f), 1e-10);
    EXPECT_NEAR(cry.at(7, 1), mol.at(7, 1) * f, 1e-10);
    EXPECT_NEAR(cry.enuc, mol.enuc * f + 24.0 * pc * (1 - f), 1e-9);
    EXPECT_NEAR(cry.e1b[0], mol.e1b[0] * f - 6.0 * pc * (1 - f), 1e-10);
  }
  molkst_c::id = 0;
}

}  // namespace
}  // namespace karvo
