// Overlap and resonance integrals.
#include <gtest/gtest.h>

#include <cmath>

#include "integrals/integrals.h"
#include "modules/funcon_c.h"
#include "modules/parameters_c.h"
#include "nddo_setup.h"
#include "rotation.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using testing::Method;

double a0() { return funcon_c::fpc(3); }

// B_k(x) by Simpson quadrature of exp(-x s) s^k over [-1, 1].
double b_exact(double x, int k) {
  const int n = 4000;
  double h = 2.0 / n, sum = 0.0;
  for (int i = 0; i <= n; ++i) {
    double s = -1.0 + i * h;
    double wgt = (i == 0 || i == n) ? 1.0 : (i % 2 ? 4.0 : 2.0);
    sum += wgt * std::exp(-x * s) * std::pow(s, k);
  }
  return sum * h / 3.0;
}

TEST(Overlap, BFunctionsInEveryRange) {
  for (double x : {0.0, 5e-7, -0.3, 0.5, 0.8, -1.0, 1.6, 2.0, -2.7, 3.0, 3.0000001, -4.5, 9.0}) {
    double bf[13];
    bfn(x, View1<double>(bf, 13));
    for (int k = 0; k <= 12; ++k) {
      double ref = b_exact(x, k);
      EXPECT_NEAR(bf[k], ref, 1e-5 * std::max(1.0, std::fabs(ref))) << "x " << x << " k " << k;
    }
  }
}

// The closed forms of the light atoms equal the general formula (whose
// short series for B_k at |x| near 1 are good to about 1e-6).
TEST(Overlap, ClosedFormsEqualGeneralFormula) {
  testing::load_method(Method::pm6);
  using parameters_c::npq;
  struct Case {
    int ni, nj;
    double zs1, zp1, zs2, zp2;
  };
  const Case cases[] = {
      {1, 1, 1.2, 0.0, 1.5, 0.0},   {1, 6, 1.2, 0.0, 1.8, 1.6},   {6, 1, 1.8, 1.6, 1.2, 0.0},
      {1, 14, 1.1, 0.0, 1.7, 1.3},  {14, 1, 1.7, 1.3, 1.1, 0.0},  {6, 8, 1.8, 1.6, 2.7, 2.3},
      {8, 6, 2.7, 2.3, 1.8, 1.6},   {7, 7, 2.2, 2.0, 2.2, 2.0},   {6, 14, 1.8, 1.6, 1.7, 1.3},
      {15, 8, 2.0, 1.7, 2.7, 2.3},  {14, 17, 1.7, 1.3, 2.4, 2.1}, {16, 16, 2.2, 1.9, 2.2, 1.9},
      {3, 9, 0.9, 2.9, 3.7, 3.0}};
  for (const Case& c : cases)
    for (double r : {0.9, 1.7, 3.1}) {
      double s[27];
      diat2(c.ni, c.zs1, c.zp1, r, c.nj, c.zs2, c.zp2, View1<double>(s, 27), a0());
      int na = npq(c.ni, 1), nb = npq(c.nj, 1);
      auto general = [&](int i, int j, int mu) {
        double ua = i == 1 ? c.zs1 : c.zp1, ub = j == 1 ? c.zs2 : c.zp2;
        return ss(std::max(i, na), std::max(j, nb), i, j, mu, ua, ub, r, a0());
      };
      bool pa = c.ni > 1, pb = c.nj > 1;
      EXPECT_NEAR(s[0], general(1, 1, 1), 2e-6) << c.ni << "-" << c.nj << " at " << r;
      if (pb) {
        EXPECT_NEAR(s[3], general(1, 2, 1), 2e-6) << c.ni << "-" << c.nj << " s-p at " << r;
      }
      if (pa) {
        EXPECT_NEAR(s[1], general(2, 1, 1), 2e-6) << c.ni << "-" << c.nj << " p-s at " << r;
      }
      if (pa && pb) {
        EXPECT_NEAR(s[4], general(2, 2, 1), 2e-6) << c.ni << "-" << c.nj << " pp sigma at " << r;
        EXPECT_NEAR(s[13], general(2, 2, 2), 2e-6) << c.ni << "-" << c.nj << " pp pi at " << r;
      }
    }
}

TEST(Overlap, PairAlongTheAxis) {
  testing::load_method(Method::mndo);
  using namespace parameters_c;
  const double up[3] = {0.0, 0.0, 1.2}, down[3] = {0.0, 0.0, -1.2};
  double di[81];
  // s of carbon with p-sigma of oxygen, general formula.
  double s = ss(2, 2, 1, 2, 1, zs(6), zp(8), 1.2, a0());
  diat(6, 8, up, View2<double>(di, 9, 9));
  EXPECT_NEAR(di[0 + 9 * 3], -s, 1e-10);  // (s, pz)
  EXPECT_NEAR(di[0 + 9 * 1], 0.0, 1e-14);
  diat(6, 8, down, View2<double>(di, 9, 9));
  EXPECT_NEAR(di[0 + 9 * 3], s, 1e-10);
}

TEST(Overlap, CappedBondCutOff) {
  testing::load_method(Method::mndo);
  using namespace parameters_c;
  zs(102) = 1.5;
  betas(102) = -7.0;
  natorb(102) = 1;
  const double xi[3] = {0.0, 0.0, 0.0}, near[3] = {0.3, 0.0, 1.79 * std::sqrt(1 - 0.09 / (1.79 * 1.79))},
               far[3] = {0.0, 1.81, 0.0};
  double di[81];
  h1elec(6, 102, xi, near, View2<double>(di, 9, 9));
  EXPECT_LT(di[0], -0.1);
  h1elec(102, 6, near, xi, View2<double>(di, 9, 9));
  EXPECT_LT(di[0], -0.1);
  h1elec(6, 102, xi, far, View2<double>(di, 9, 9));
  for (double v : di) EXPECT_EQ(v, 0.0);
  // The general long-range cut-off.
  vorlan_c::cutofs = 1.0;
  const double two[3] = {0.0, 0.0, 1.01};
  h1elec(6, 8, xi, two, View2<double>(di, 9, 9));
  for (double v : di) EXPECT_EQ(v, 0.0);
}

TEST(Overlap, ResonanceIsOverlapTimesMeanBeta) {
  testing::load_method(Method::pm6);
  using namespace parameters_c;
  const double xi[3] = {0.1, -0.2, 0.3}, xj[3] = {1.4, 0.9, -0.5};
  double v[3] = {xj[0] - xi[0], xj[1] - xi[1], xj[2] - xi[2]};
  double s[81], h[81];
  diat(1, 22, v, View2<double>(s, 9, 9));
  h1elec(1, 22, xi, xj, View2<double>(h, 9, 9));
  const double beta_ti[9] = {betas(22), betap(22), betap(22), betap(22), betad(22),
                             betad(22), betad(22), betad(22), betad(22)};
  for (int j = 0; j < 9; ++j) {
    EXPECT_NEAR(h[9 * j], s[9 * j] * 0.5 * (betas(1) + beta_ti[j]), 1e-12);
    EXPECT_NE(h[9 * j], 0.0);
    // Hydrogen has one orbital: only the first row is non-zero.
    for (int i = 1; i < 9; ++i) EXPECT_EQ(h[i + 9 * j], 0.0);
  }
}

// The overlap block transforms with the orbitals when the pair is rotated.
TEST(Overlap, RotationCovariance) {
  struct Case {
    Method m;
    int ni, nj;
  };
  for (const Case& c : {Case{Method::am1, 6, 8}, Case{Method::pm6, 1, 17}, Case{Method::pm6, 6, 22},
                        Case{Method::pm6, 22, 16}, Case{Method::mndod, 17, 16}}) {
    testing::load_method(c.m);
    const double v[3] = {0.7, -1.1, 1.3};
    testing::Mat3 q = testing::rotation(0.3, 1.0, -0.6, 2.1);
    double qv[3], u[9][9], s[81], sq[81];
    testing::apply(q, v, qv);
    testing::orbital_rotation(q, u);
    diat(c.ni, c.nj, v, View2<double>(s, 9, 9));
    diat(c.ni, c.nj, qv, View2<double>(sq, 9, 9));
    int na = parameters_c::natorb(c.ni), nb = parameters_c::natorb(c.nj);
    for (int i = 0; i < na; ++i)
      for (int j = 0; j < nb; ++j) {
        double x = 0.0;
        for (int a = 0; a < na; ++a)
          for (int b = 0; b < nb; ++b) x += u[i][a] * s[a + 9 * b] * u[j][b];
        EXPECT_NEAR(sq[i + 9 * j], x, 1e-9) << testing::method_name(c.m) << " " << c.ni << "-" << c.nj << " (" << i
                                            << ", " << j << ")";
      }
  }
}

}  // namespace
}  // namespace karvo

namespace karvo {
namespace {

// Gauss-Legendre rule of n points on [-1, 1].
void gauss_legendre(int n, double* x, double* w) {
  for (int i = 0; i < n; ++i) {
    double z = std::cos(3.141592653589793 * (i + 0.75) / (n + 0.5)), dp = 0.0;
    for (int it = 0; it < 100; ++it) {
      double p0 = 1.0, p1 = z;
      for (int k = 2; k <= n; ++k) {
        double p2 = ((2 * k - 1) * z * p1 - (k - 1) * p0) / k;
        p0 = p1;
        p1 = p2;
      }
      dp = n * (z * p1 - p0) / (z * z - 1.0);
      double dz = p1 / dp;
      z -= dz;
      if (std::fabs(dz) < 1e-16) break;
    }
    x[i] = z;
    w[i] = 2.0 / ((1.0 - z * z) * dp * dp);
  }
}

// A Slater function n, l, m (m = 0, 1, 2 of cosine type) with exponent z.
struct Sto {
  int n, l, m;
  double z;
};

// Normalised angular factor of the real harmonic (l, m) at cos(theta) = c
// (the cos(m phi) factor apart).
double theta_part(int l, int m, double c) {
  const double pi = 3.141592653589793;
  double s = std::sqrt(std::max(0.0, 1.0 - c * c));
  switch (l * 10 + m) {
    case 0: return std::sqrt(1.0 / (4 * pi));
    case 10: return std::sqrt(3.0 / (4 * pi)) * c;
    case 11: return std::sqrt(3.0 / (4 * pi)) * s;
    case 20: return std::sqrt(5.0 / (16 * pi)) * (3 * c * c - 1);
    case 21: return std::sqrt(15.0 / (4 * pi)) * s * c;
    default: return std::sqrt(15.0 / (16 * pi)) * s * s;
  }
}

// Overlap of a on the origin with b at distance r (bohr) along +z, both in
// the molecular axes, by quadrature in elliptical coordinates.
double overlap_by_quadrature(const Sto& a, const Sto& b, double r) {
  if (a.m != b.m) return 0.0;
  const int np = 48;
  double x[np], w[np];
  gauss_legendre(np, x, w);
  auto fact = [](int k) { return std::tgamma(k + 1.0); };
  double na = std::pow(2 * a.z, a.n + 0.5) / std::sqrt(fact(2 * a.n));
  double nb = std::pow(2 * b.z, b.n + 0.5) / std::sqrt(fact(2 * b.n));
  double phi = a.m == 0 ? 2 * 3.141592653589793 : 3.141592653589793;
  // mu from 1 to 1 + 80 / c in panels, c the decay rate in mu.
  double c = 0.5 * (a.z + b.z) * r, top = 80.0 / c;
  const int panels = 12;
  double sum = 0.0;
  for (int p = 0; p < panels; ++p)
    for (int i = 0; i < np; ++i) {
      double mu = 1.0 + top * (p + 0.5 * (x[i] + 1.0)) / panels, wm = w[i] * 0.5 * top / panels;
      for (int j = 0; j < np; ++j) {
        double nu = x[j];
        double ra = 0.5 * r * (mu + nu), rb = 0.5 * r * (mu - nu);
        double ca = (1 + mu * nu) / (mu + nu), cb = (mu * nu - 1) / (mu - nu);
        double f = (mu * mu - nu * nu) * std::pow(ra, a.n - 1) * std::pow(rb, b.n - 1) *
                   std::exp(-a.z * ra - b.z * rb) * theta_part(a.l, a.m, ca) * theta_part(b.l, b.m, cb);
        sum += wm * w[j] * f;
      }
    }
  return na * nb * r * r * r / 8.0 * phi * sum;
}

// The overlaps of diat (closed forms and the general formula) equal the
// overlap integrals computed by quadrature.
TEST(Overlap, AgreesWithQuadrature) {
  struct Case {
    Method m;
    int ni, nj;
    double r;
  };
  // Molecular orbitals along z with their (l, m): s, pz, px, dz2, dxz, dx2-y2.
  struct Orb {
    int index, l, m;
  };
  const Orb orbs[] = {{1, 0, 0}, {4, 1, 0}, {2, 1, 1}, {7, 2, 0}, {6, 2, 1}, {5, 2, 2}};
  for (const Case& c : {Case{Method::am1, 8, 1, 0.96}, Case{Method::am1, 6, 8, 1.2}, Case{Method::pm6, 14, 17, 2.1},
                        Case{Method::pm6, 22, 16, 2.3}, Case{Method::mndod, 17, 16, 2.0}}) {
    testing::load_method(c.m);
    using namespace parameters_c;
    const double v[3] = {0.0, 0.0, c.r};
    double di[81];
    diat(c.ni, c.nj, v, View2<double>(di, 9, 9));
    auto sto = [](int e, const Orb& o) {
      double z = o.l == 0 ? zs(e) : o.l == 1 ? zp(e) : zd(e);
      return Sto{npq(e, o.l + 1), o.l, o.m, z};
    };
    for (const Orb& oa : orbs)
      for (const Orb& ob : orbs) {
        if (oa.index > natorb(c.ni) || ob.index > natorb(c.nj)) continue;
        double ref = overlap_by_quadrature(sto(c.ni, oa), sto(c.nj, ob), c.r / a0());
        EXPECT_NEAR(di[(oa.index - 1) + 9 * (ob.index - 1)], ref, 2e-6)
            << testing::method_name(c.m) << " " << c.ni << "-" << c.nj << " orbitals " << oa.index << ", " << ob.index;
      }
  }
}

}  // namespace
}  // namespace karvo
