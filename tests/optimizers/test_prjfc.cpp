// The projection of translations and rotations out of a Cartesian Hessian:
// the mass-weighted rigid motions become null vectors, for a general, a
// planar and a linear arrangement; in a solid whose cell is held fixed the
// translations alone.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "optimizers/ef_routines.h"

namespace karvo {
namespace {

TEST(Prjfc, RigidMotionsAreProjectedOut) {
  using common_arrays_c::atmass;
  struct Case {
    const char* name;
    std::vector<double> xyz, mass;
    int rotations;  // independent rotations of the arrangement
  } cases[] = {
      {"general", {0, 0, 0, 1.4, 0, 0, 1.57, 0.98, 0, -0.25, -0.59, -0.70}, {16.0, 16.0, 1.008, 1.008}, 3},
      {"planar", {0, 0, 0, 1.2, 0, 0, -0.6, 0.9, 0, -0.6, -0.9, 0}, {12.0, 16.0, 1.008, 1.008}, 3},
      {"linear", {0, 0, 0, 1.15, 0, 0, -1.07, 0, 0}, {12.0, 14.0, 1.008}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int na = static_cast<int>(c.mass.size()), n = 3 * na;
    molkst_c::karerr = false;
    atmass.deallocate();
    atmass.allocate(na);
    for (int a = 1; a <= na; ++a) atmass(a) = c.mass[a - 1];
    Array1<double> x(n), h(n * n);
    for (int i = 1; i <= n; ++i) x(i) = c.xyz[i - 1];
    // a symmetric, positive Hessian with couplings between all coordinates
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) h((j - 1) * n + i) = (i == j ? 500.0 : 0.0) + 10.0 * std::cos(0.7 * i + 1.3 * j) *
                                                                                   std::cos(0.7 * j + 1.3 * i);
    prjfc(h, x, n);
    ASSERT_FALSE(molkst_c::karerr);
    // mass-weighted translations sqrt(m_a) e_k and rotations sqrt(m_a) (e_k x r_a)
    double cm[3] = {0, 0, 0}, total = 0;
    for (int a = 0; a < na; ++a) {
      total += c.mass[a];
      for (int k = 0; k < 3; ++k) cm[k] += c.mass[a] * c.xyz[3 * a + k];
    }
    for (double& v : cm) v /= total;
    std::vector<std::vector<double>> motions;
    for (int k = 0; k < 3; ++k) {
      std::vector<double> t(n, 0.0);
      for (int a = 0; a < na; ++a) t[3 * a + k] = std::sqrt(c.mass[a]);
      motions.push_back(t);
      std::vector<double> r(n, 0.0);
      for (int a = 0; a < na; ++a) {
        const double d[3] = {c.xyz[3 * a] - cm[0], c.xyz[3 * a + 1] - cm[1], c.xyz[3 * a + 2] - cm[2]};
        const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
        r[3 * a + k2] = std::sqrt(c.mass[a]) * d[k1];
        r[3 * a + k1] = -std::sqrt(c.mass[a]) * d[k2];
      }
      motions.push_back(r);
    }
    for (const std::vector<double>& v : motions) {
      double norm = 0.0, image = 0.0;
      for (double e : v) norm += e * e;
      if (norm < 1.0e-12) continue;  // no rotation about the axis of a linear arrangement
      for (int i = 1; i <= n; ++i) {
        double s = 0.0;
        for (int j = 1; j <= n; ++j) s += h((j - 1) * n + i) * v[j - 1];
        image += s * s;
      }
      EXPECT_LT(std::sqrt(image / norm), 1.0e-6);
    }
  }
  atmass.deallocate();
}

// The atoms of a polymer with its cell held fixed: turning them changes the
// heat, so the rotations keep their curvature and the translations go.
TEST(Prjfc, FixedCellKeepsRotations) {
  using common_arrays_c::atmass;
  const std::vector<double> xyz = {0, 0, 0, 1.3, 0.88, 0.03, 2.56, 0.02, -0.02, -0.05, -0.62, 0.88};
  const std::vector<double> mass = {12.0, 12.0, 12.0, 1.008};
  const int na = 4, n = 12;
  molkst_c::karerr = false;
  molkst_c::id = 1;
  atmass.deallocate();
  atmass.allocate(na);
  for (int a = 1; a <= na; ++a) atmass(a) = mass[a - 1];
  Array1<double> x(n), h(n * n);
  for (int i = 1; i <= n; ++i) x(i) = xyz[i - 1];
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) h((j - 1) * n + i) = i == j ? 500.0 : 0.0;
  prjfc(h, x, n);
  molkst_c::id = 0;
  ASSERT_FALSE(molkst_c::karerr);
  // |H v| / |v| for a motion v
  auto curvature = [&](const std::vector<double>& v) {
    double norm = 0.0, image = 0.0;
    for (double e : v) norm += e * e;
    for (int i = 1; i <= n; ++i) {
      double s = 0.0;
      for (int j = 1; j <= n; ++j) s += h((j - 1) * n + i) * v[j - 1];
      image += s * s;
    }
    return std::sqrt(image / norm);
  };
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    std::vector<double> t(n, 0.0), r(n, 0.0);
    for (int a = 0; a < na; ++a) {
      t[3 * a + k] = std::sqrt(mass[a]);
      const int k1 = (k + 1) % 3, k2 = (k + 2) % 3;
      r[3 * a + k2] = xyz[3 * a + k1];
      r[3 * a + k1] = -xyz[3 * a + k2];
    }
    EXPECT_LT(curvature(t), 1.0e-6);
    EXPECT_GT(curvature(r), 100.0);
  }
  atmass.deallocate();
}

}  // namespace
}  // namespace karvo
