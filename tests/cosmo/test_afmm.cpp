// Fast multipole method: tables and Legendre functions, the trees and their
// lists, each translation against direct evaluation, the whole method
// against the direct Coulomb sum, and the capacity of the lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "cosmo/afmm.h"
#include "cosmo/afmm_coulomb.h"
#include "cosmo/linear_terms.h"

namespace karvo::afmm_test {
namespace {

using namespace afmm_mod;
using cplx = std::complex<double>;

// One tree over the given points under handle 1, made current.
void build(const std::vector<double>& xyz, double box_size, int per_box, int levels, int& status) {
  afmm_ini();
  int handles[2] = {0, 0};
  const int n = static_cast<int>(xyz.size() / 3);
  prepare_tesselations(n, 0, View1<int>(handles, 2), 2, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(handles[0], 1);
  ASSERT_EQ(handles[1], 2);
  divide_box(xyz.data(), 3, n, box_size, per_box, levels, 1, status);
  if (status != 0) return;
  set_tesselation(1, status);
}

// The points of box k.
std::vector<int> points_of(int k) {
  std::vector<int> v;
  for (int a = 0; a < b(k).npts; ++a) v.push_back(points_index(b(k).first_point + a));
  return v;
}

// Re sum_{n<=p} sum_m M_n^m Y_n^m / r^(n+1) at (dx, dy, dz) from the centre.
double multipole_value(const expansion& mp, int p, double dx, double dy, double dz) {
  const double r = std::sqrt(dx * dx + dy * dy + dz * dz);
  double ct = dz / r;
  real_table pm;
  get_legendre(3, ct, pm);
  const double phi = std::atan2(dy, dx);
  double v = 0.0;
  for (int n = 0; n <= p; ++n)
    for (int m = -n; m <= n; ++m)
      v += (mp(m, n) * (y_norm(m, n) * pm(m, n) * std::polar(1.0, m * phi))).real() / std::pow(r, n + 1);
  return v;
}

double potential_at(const double* at, const std::vector<int>& sources, const std::vector<double>& xyz,
                    const std::vector<double>& q) {
  double v = 0.0;
  for (int j : sources) {
    const double* r = &xyz[3 * (j - 1)];
    v += q[j - 1] / std::sqrt((at[0] - r[0]) * (at[0] - r[0]) + (at[1] - r[1]) * (at[1] - r[1]) +
                              (at[2] - r[2]) * (at[2] - r[2]));
  }
  return v;
}

TEST(AfmmTables, FactorialsNormalisationAndLegendre) {
  afmm_ini();
  const double f[7] = {1, 1, 2, 6, 24, 120, 720};
  for (int k = 0; k <= 6; ++k) EXPECT_EQ(fact(k), f[k]);
  EXPECT_EQ(amn(0, 0), 1.0);
  EXPECT_DOUBLE_EQ(amn(1, 1), -1.0 / std::sqrt(2.0));
  EXPECT_DOUBLE_EQ(amn(-3, 3), -1.0 / std::sqrt(720.0));
  EXPECT_DOUBLE_EQ(amn(0, 2), 1.0 / 2.0);
  EXPECT_DOUBLE_EQ(y_norm(2, 3), std::sqrt(1.0 / 120.0));
  EXPECT_DOUBLE_EQ(y_norm(-1, 2), std::sqrt(1.0 / 6.0));
  EXPECT_EQ(y_norm(3, 2), 0.0);
  // The functions carry (-1)^m against the library's, which has no such factor.
  for (double x : {-1.0, -0.7, -0.2, 0.0, 0.3, 0.99, 1.0}) {
    real_table pm;
    double xc = x;
    get_legendre(3, xc, pm);
    EXPECT_EQ(xc, x);
    for (int n = 0; n <= 3; ++n)
      for (int m = 0; m <= n; ++m) {
        const double ref = (m % 2 ? -1.0 : 1.0) * std::assoc_legendre(n, m, x);
        EXPECT_NEAR(pm(m, n), ref, 1e-13) << "x " << x << " n " << n << " m " << m;
        EXPECT_EQ(pm(-m, n), pm(m, n));
      }
  }
  // Beyond +-1 the argument is clamped and handed back.
  for (double x : {1.5, -2.0}) {
    real_table pm;
    double xc = x;
    get_legendre(3, xc, pm);
    EXPECT_EQ(xc, x > 0 ? 1.0 : -1.0);
    EXPECT_EQ(pm(1, 1), 0.0);
    EXPECT_EQ(pm(3, 3), 0.0);
    EXPECT_EQ(pm(0, 3), xc);
  }
}

TEST(AfmmTree, DepthFromTheArguments) {
  const afmm_coulomb::random_charges pts(1000, 20.0, -1.0, 7);
  struct Case {
    double box_size;
    int per_box, given, levels;
  } cases[] = {
      {1.0, 10, 0, 4},   // min(log2(10/1) + 1, log8(100) + 2) = 4.2
      {1.0, 10, 2, 4},   // a count below 3 is computed
      {4.0, 10, 0, 3},   // 2.3 raised to 3
      {1.0, 10, 6, 6},   // 3 or more is used as given
      {0.1, 1, 0, 5},    // log8(1000) + 2 = 5.3
      {1.0, 2000, 0, 3}, // the count term is negative
  };
  for (const Case& c : cases) {
    int status = 0;
    build(pts.xyz, c.box_size, c.per_box, c.given, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(tess(1).d.extent(1), c.levels) << c.box_size << " " << c.per_box << " " << c.given;
    EXPECT_LE(nlev, c.levels);
    EXPECT_EQ(level(nlev + 1), nbox + 1);
  }
  // Points of no extent: three levels, all boxes at one centre.
  const std::vector<double> same = {1, 2, 3, 1, 2, 3, 1, 2, 3};
  int status = 0;
  build(same, 1.0, 1, 0, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(tess(1).d.extent(1), 3);
  EXPECT_EQ(nlev, 3);
  EXPECT_EQ(nbox, 3);
  EXPECT_EQ(b(3).npts, 3);
}

TEST(AfmmTree, SplittingPlanesAndPointOrder) {
  // Centre (0, 0, 0); a coordinate equal to the centre's goes to the upper side,
  // and each partition puts the upper points in reverse order.
  const std::vector<double> xyz = {-1, -1, -1, 1, 1, 1, 0, -0.5, -0.5, -0.5, 0, -0.5, 0.1, 0.9, 0.9};
  int status = 0;
  build(xyz, 1.0, 1, 3, status);
  ASSERT_EQ(status, 0);
  ASSERT_GE(level(2), 5);
  const struct {
    double cx, cy, cz;
    std::vector<int> points;
  } boxes[] = {{-0.5, -0.5, -0.5, {1}}, {-0.5, 0.5, -0.5, {4}}, {0.5, -0.5, -0.5, {3}}, {0.5, 0.5, 0.5, {5, 2}}};
  EXPECT_EQ(level(2), 5);
  for (int k = 1; k <= 4; ++k) {
    EXPECT_EQ(b(k).centre(1), boxes[k - 1].cx) << k;
    EXPECT_EQ(b(k).centre(2), boxes[k - 1].cy) << k;
    EXPECT_EQ(b(k).centre(3), boxes[k - 1].cz) << k;
    EXPECT_EQ(points_of(k), boxes[k - 1].points) << k;
    EXPECT_EQ(b(k).parent, 0);
    EXPECT_EQ(b(k).box_level, 1);
  }
  // Only box 4 holds more than one point: its children at +-1/4.
  ASSERT_EQ(b(4).nchild, 2);
  EXPECT_EQ(b(b(4).child(1)).centre(1), 0.25);
  EXPECT_EQ(points_of(b(4).child(1)), std::vector<int>{5});
  EXPECT_EQ(b(b(4).child(2)).centre(1), 0.75);
  EXPECT_EQ(nlev, 2);
}

// Every ordered pair of distinct points must be summed exactly once: by the
// pair walk, or through one interaction-list entry between an ancestor (or
// the leaf) of the one and an ancestor (or the leaf) of the other.
void expect_each_pair_once(int n) {
  std::vector<int> leaf(n + 1, 0);
  for (int k = 1; k <= nbox; ++k)
    if (b(k).nchild == 0)
      for (int p : points_of(k)) leaf[p] = k;
  std::map<std::pair<int, int>, int> walked;
  static std::map<std::pair<int, int>, int>* sink;
  sink = &walked;
  const auto visit = [](int l1, int n1, int l2, int n2, const double*, int, bool same, bool, long& count) {
    for (int a = 0; a < n1; ++a)
      for (int c = 0; c < (same ? a : n2); ++c) {
        const int i = points_index(l1 + a), j = points_index(l2 + c);
        ++(*sink)[{std::min(i, j), std::max(i, j)}];
        ++count;
      }
  };
  std::vector<double> none(3 * n, 0.0);
  const long count = count_short_ints(none.data(), 3, visit, false);
  long total = 0;
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      if (i == j) continue;
      int covered = 0;
      const auto it = walked.find({std::min(i, j), std::max(i, j)});
      if (it != walked.end()) covered += it->second;
      for (int ai = leaf[i]; ai > 0; ai = b(ai).parent)
        for (int aj = leaf[j]; aj > 0; aj = b(aj).parent)
          for (int f = 1; f <= b(ai).nfar; ++f) covered += b(ai).far(f) == aj;
      ASSERT_EQ(covered, 1) << "points " << i << " " << j;
      total += i < j && it != walked.end();
    }
  EXPECT_EQ(count, total);
}

TEST(AfmmTree, NearAndInteractionLists) {
  // Few points: one level, no interaction lists, every pair walked.
  {
    const afmm_coulomb::random_charges pts(10, 20.0, -1.0, 3);
    int status = 0;
    build(pts.xyz, 1.0, 10, 0, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(nlev, 1);
    for (int k = 1; k <= nbox; ++k) EXPECT_EQ(b(k).nfar, 0);
    expect_each_pair_once(10);
  }
  // A dense cluster in a sparse cloud: leaves on every level, leaves beside
  // boxes with children.
  std::vector<double> xyz = afmm_coulomb::random_charges(150, 20.0, -1.0, 11).xyz;
  const std::vector<double> cluster = afmm_coulomb::random_charges(250, 3.0, -1.0, 12).xyz;
  for (size_t k = 0; k < cluster.size(); ++k) xyz.push_back(cluster[k] + 2.0);
  int status = 0;
  build(xyz, 0.1, 4, 6, status);
  ASSERT_EQ(status, 0);
  ASSERT_EQ(nlev, 6);
  int leaf_beside_parent = 0;
  for (int k = 1; k <= nbox; ++k) {
    const box_rec& bk = b(k);
    for (int q = 1; q <= bk.nnear; ++q) {
      const box_rec& bq = b(bk.near(q));
      EXPECT_EQ(bq.box_level, bk.box_level);
      if (q > 1) {
        EXPECT_LT(bk.near(q - 1), bk.near(q));
      }
      // Two leaves meet from the higher-numbered one only.
      if (bk.nchild == 0 && bq.nchild == 0) {
        EXPECT_LT(bk.near(q), k);
      }
      if (bk.nchild == 0 && bq.nchild > 0) {
        ++leaf_beside_parent;
        bool back = false;
        for (int r = 1; r <= bq.nnear; ++r) back = back || bq.near(r) == k;
        EXPECT_TRUE(back);
      }
    }
  }
  EXPECT_GT(leaf_beside_parent, 0);
  expect_each_pair_once(400);
}

TEST(AfmmTree, SelectingTrees) {
  afmm_ini();
  int handles[3];
  int status = 0;
  prepare_tesselations(5, 8, View1<int>(handles, 3), 3, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(max_tess, 3);
  EXPECT_EQ(current_tess, 0);
  EXPECT_EQ(points_index.size(), 8u);
  const std::vector<double> xyz = {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 4};
  divide_box(xyz.data(), 3, 5, 1.0, 1, 3, 1, status);
  ASSERT_EQ(status, 0);
  set_tesselation(1, status);
  ASSERT_EQ(status, 0);
  const std::vector<int> order1(points_index.begin(), points_index.begin() + 5);
  // A tree that was prepared but never built leaves the point order alone.
  set_tesselation(2, status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(current_tess, 2);
  EXPECT_EQ(nbox, 0);
  EXPECT_EQ(std::vector<int>(points_index.begin(), points_index.begin() + 5), order1);
  // A handle out of range changes nothing.
  for (int h : {0, 4}) {
    set_tesselation(h, status);
    EXPECT_EQ(status, -1);
    EXPECT_EQ(current_tess, 2);
  }
  divide_box(xyz.data(), 2, 5, 1.0, 1, 3, 1, status);
  EXPECT_EQ(status, -10);
  divide_box(xyz.data(), 3, 5, 1.0, 1, 3, 4, status);
  EXPECT_EQ(status, -1);
}

TEST(AfmmTree, ListCapacity) {
  // Boxes far narrower than the adjacency tolerance make every box a
  // neighbour of every other: the lists would outgrow their room.
  const afmm_coulomb::random_charges tiny(600, 1.0e-4, -1.0, 5);
  int status = 0;
  build(tiny.xyz, 1.0, 1, 4, status);
  EXPECT_EQ(status, -3);
  EXPECT_EQ(tess(1).nbox, 0);
  // Coincident points split to the depth given, one box a level: the box
  // store follows the boxes made, not 8^levels.
  std::vector<double> same;
  for (int k = 0; k < 40; ++k) same.insert(same.end(), {1.0, 1.0, 1.0});
  build(same, 1.0, 10, 40, status);
  ASSERT_EQ(status, 0);
  EXPECT_EQ(nlev, 40);
  EXPECT_EQ(nbox, 40);
}

// rms of (value - reference) over the samples, and of the reference.
struct Rms {
  double e = 0.0, s = 0.0;
  long n = 0;
  void add(double v, double ref) {
    e += (v - ref) * (v - ref);
    s += ref * ref;
    ++n;
  }
  double relative() const { return std::sqrt(e / s); }
};

TEST(AfmmTranslations, EachAgainstDirectEvaluation) {
  const afmm_coulomb::random_charges pts(2000, 20.0, -1.0, 21);
  int status = 0;
  build(pts.xyz, 1.0, 10, 0, status);
  ASSERT_EQ(status, 0);
  ASSERT_GE(nlev, 4);
  const double* xyz = pts.xyz.data();

  // Multipole to multipole is exact to order 3: every box with children has
  // the moments of its own points about its centre.
  afmm_step1(xyz, 3, pts.x(), nullptr);
  int translated = 0;
  Rms far_moments[4];
  for (int k = level(2); k <= nbox; ++k) {
    const box_rec& bk = b(k);
    if (bk.nchild == 0) continue;
    ++translated;
    expansion direct;
    normal_multipoles(bk.centre(1), bk.centre(2), bk.centre(3), bk.first_point, bk.npts, pmn, y_norm, xyz, 3,
                      pts.x(), direct, 3);
    double scale = 0.0;
    for (int n = 0; n <= 3; ++n)
      for (int m = -n; m <= n; ++m) scale = std::max(scale, std::abs(direct(m, n)) * std::pow(d(bk.box_level), -n));
    for (int n = 0; n <= 3; ++n)
      for (int m = -n; m <= n; ++m)
        ASSERT_LT(std::abs(bk.mpole(m, n) - direct(m, n)) * std::pow(d(bk.box_level), -n), 1e-12 * scale)
            << "box " << k << " n " << n << " m " << m;
    // The expansion at two box edges from the centre, cut at each order.
    const std::vector<int> own = points_of(k);
    for (int s = 0; s < 6; ++s) {
      double at[3] = {bk.centre(1), bk.centre(2), bk.centre(3)};
      at[s % 3] += (s < 3 ? 2.0 : -2.0) * d(bk.box_level);
      const double ref = potential_at(at, own, pts.xyz, pts.q);
      for (int p = 0; p <= 3; ++p)
        far_moments[p].add(multipole_value(bk.mpole, p, at[0] - bk.centre(1), at[1] - bk.centre(2),
                                           at[2] - bk.centre(3)),
                           ref);
    }
  }
  EXPECT_GT(translated, 8);
  for (int p = 1; p <= 3; ++p) EXPECT_LT(far_moments[p].relative(), 0.6 * far_moments[p - 1].relative()) << p;
  EXPECT_LT(far_moments[3].relative(), 0.01);

  // Multipole to local: after that pass alone a box's local expansion holds
  // the field of the boxes of its interaction list.
  afmm_step2();
  Rms local[4];
  int targets = 0;
  for (int k = level(2); k <= nbox; ++k) {
    const box_rec& bk = b(k);
    if (bk.nfar == 0) continue;
    ++targets;
    // At the centre the local expansion is the sum of the sources' order-3
    // multipole expansions there.
    double at_centre = 0.0;
    for (int f = 1; f <= bk.nfar; ++f) {
      const box_rec& bs = b(bk.far(f));
      at_centre += multipole_value(bs.mpole, 3, bk.centre(1) - bs.centre(1), bk.centre(2) - bs.centre(2),
                                   bk.centre(3) - bs.centre(3));
    }
    ASSERT_NEAR(bk.local_exp(0, 0).real(), at_centre, 1e-12 * std::max(1.0, std::fabs(at_centre))) << k;
    std::vector<int> sources;
    for (int f = 1; f <= bk.nfar; ++f)
      for (int p : points_of(bk.far(f))) sources.push_back(p);
    for (int i : points_of(k)) {
      const double* at = xyz + 3 * (i - 1);
      const double ref = potential_at(at, sources, pts.xyz, pts.q);
      for (int p = 0; p <= 3; ++p)
        local[p].add(local_exp_value(bk.local_exp, p, at[0] - bk.centre(1), at[1] - bk.centre(2),
                                     at[2] - bk.centre(3), y_norm, pmn),
                     ref);
    }
  }
  EXPECT_GT(targets, 100);
  // The source moments enter L_j up to order 3 - j only, so the last order
  // gains least.
  for (int p = 1; p <= 3; ++p) EXPECT_LT(local[p].relative(), (p == 3 ? 0.95 : 0.5) * local[p - 1].relative()) << p;
  EXPECT_LT(local[3].relative(), 0.02);

  // Local to local is exact to order 3: what a child gains is its parent's
  // expansion, moved to the child's centre.
  std::vector<expansion> before(nbox + 1);
  for (int k = 1; k <= nbox; ++k) before[k] = b(k).local_exp;
  afmm_step35();
  int shifted = 0;
  for (int k = level(2); k <= nbox; ++k) {
    const box_rec& bk = b(k);
    if (bk.box_level < 3) continue;
    const box_rec& bq = b(bk.parent);
    if (std::abs(bq.local_exp(0, 0)) == 0.0) continue;
    ++shifted;
    for (int i : points_of(k)) {
      const double* at = xyz + 3 * (i - 1);
      const double gained = local_exp_value(bk.local_exp, 3, at[0] - bk.centre(1), at[1] - bk.centre(2),
                                            at[2] - bk.centre(3), y_norm, pmn) -
                            local_exp_value(before[k], 3, at[0] - bk.centre(1), at[1] - bk.centre(2),
                                            at[2] - bk.centre(3), y_norm, pmn);
      const double parent = local_exp_value(bq.local_exp, 3, at[0] - bq.centre(1), at[1] - bq.centre(2),
                                            at[2] - bq.centre(3), y_norm, pmn);
      ASSERT_NEAR(gained, parent, 1e-11 * std::max(1.0, std::fabs(parent))) << "box " << k << " point " << i;
    }
  }
  EXPECT_GT(shifted, 100);
}

// Point dipoles and quadrupoles (the atoms' one-centre densities in the far
// field): their moments give their exact potential far away, and the value,
// gradient and Hessian of a local expansion are those of its value.
TEST(AfmmPointMultipoles, MomentsAndDerivatives) {
  afmm_ini();
  const double d[3] = {0.4, -0.3, 0.5}, mu[3] = {0.3, -0.7, 0.2};
  const double t[3][3] = {{0.2, -0.1, 0.05}, {-0.1, -0.4, 0.3}, {0.05, 0.3, 0.1}};
  const double none[3] = {}, zero[3][3] = {};
  // The charge alone has the moments of normal_multipoles.
  expansion charge, all;
  add_point_multipoles(charge, 3, d[0], d[1], d[2], 0.8, none, zero, y_norm);
  const std::vector<double> at = {d[0], d[1], d[2]};
  const double q = 0.8;
  int status = 0;
  build(at, 1.0, 10, 3, status);
  ASSERT_EQ(status, 0);
  expansion ref;
  normal_multipoles(0.0, 0.0, 0.0, 1, 1, pmn, y_norm, at.data(), 3, View1<const double>(&q, 1), ref, 3);
  for (int n = 0; n <= 3; ++n)
    for (int m = 0; m <= n; ++m) EXPECT_LT(std::abs(charge(m, n) - ref(m, n)), 1e-14) << n << " " << m;
  add_point_multipoles(all, 3, d[0], d[1], d[2], 0.8, mu, t, y_norm);
  for (int n = 1; n <= 3; ++n)
    for (int m = 1; m <= n; ++m) all(-m, n) = std::conj(all(m, n));
  // Far away the expansion is the sources' potential, to the order-3 cut.
  for (const auto& x : std::vector<std::vector<double>>{{9.0, 4.0, -5.0}, {-3.0, 10.0, 2.0}, {0.5, -1.0, -11.0}}) {
    double r[3], r2 = 0.0;
    for (int i = 0; i < 3; ++i) {
      r[i] = x[i] - d[i];
      r2 += r[i] * r[i];
    }
    const double rr = std::sqrt(r2);
    double v = 0.8 / rr;
    for (int i = 0; i < 3; ++i) {
      v += mu[i] * r[i] / (r2 * rr);
      for (int j = 0; j < 3; ++j) v += t[i][j] * (3.0 * r[i] * r[j] - (i == j ? r2 : 0.0)) / (r2 * r2 * rr);
    }
    const double dipole_part = 0.05 * std::fabs(v - 0.8 / rr);
    EXPECT_NEAR(multipole_value(all, 3, x[0], x[1], x[2]), v, std::min(2e-4 * std::fabs(v), dipole_part));
  }
  // Derivatives of a local expansion against differences of its value.
  expansion le;
  for (int n = 0; n <= 3; ++n)
    for (int m = 0; m <= n; ++m) le(m, n) = cplx(std::cos(1.0 + n + 2.0 * m), m == 0 ? 0.0 : std::sin(3.0 * n - m));
  for (int n = 1; n <= 3; ++n)
    for (int m = 1; m <= n; ++m) le(-m, n) = std::conj(le(m, n));
  const double p0[3] = {0.7, -0.4, 1.1}, h = 1e-4;
  double v, g[3], hs[3][3];
  local_exp_derivatives(le, 3, p0[0], p0[1], p0[2], y_norm, v, g, hs);
  auto value = [&](double dx, double dy, double dz) {
    return local_exp_value(le, 3, p0[0] + dx, p0[1] + dy, p0[2] + dz, y_norm, pmn);
  };
  EXPECT_NEAR(v, value(0.0, 0.0, 0.0), 1e-13);
  for (int i = 0; i < 3; ++i) {
    double e[3] = {}, f[3] = {};
    e[i] = h;
    EXPECT_NEAR(g[i], (value(e[0], e[1], e[2]) - value(-e[0], -e[1], -e[2])) / (2.0 * h), 1e-7) << i;
    for (int j = 0; j < 3; ++j) {
      f[0] = e[0];
      f[1] = e[1];
      f[2] = e[2];
      f[j] += h;
      const double pp = value(f[0], f[1], f[2]);
      f[i] -= 2.0 * h;
      const double mp = value(f[0], f[1], f[2]);
      f[j] -= 2.0 * h;
      const double mm = value(f[0], f[1], f[2]);
      f[i] += 2.0 * h;
      const double pm = value(f[0], f[1], f[2]);
      EXPECT_NEAR(hs[i][j], (pp - mp - pm + mm) / (4.0 * h * h), 1e-5) << i << " " << j;
    }
  }
}

TEST(AfmmAccuracy, RandomChargesInACube) {
  // 20 Angstrom cube, box-size argument 1 Angstrom, 10 points a box.
  struct Case {
    int n;
    double lo, bound;
  } cases[] = {{1000, -1.0, 1.5e-2}, {10000, -1.0, 1.5e-2}, {1000, 0.0, 1.0e-3},
               {10000, 0.0, 1.0e-3},  {10, -1.0, 1e-14}};
  afmm_coulomb::kept = 3;
  for (const Case& c : cases) {
    const afmm_coulomb::random_charges pts(c.n, 20.0, c.lo, 100 + c.n);
    int status = 0;
    build(pts.xyz, 1.0, 10, 0, status);
    ASSERT_EQ(status, 0);
    std::vector<double> y(c.n), ref(c.n);
    afmm(pts.xyz.data(), 3, pts.x(), View1<double>(y.data(), c.n), c.n, afmm_coulomb::near_pairs,
         afmm_coulomb::evaluate);
    afmm_coulomb::direct(pts.xyz.data(), 3, c.n, pts.x(), View1<double>(ref.data(), c.n));
    double err, size;
    afmm_coulomb::rms(y, ref, err, size);
    EXPECT_LT(err, c.bound * size) << c.n << " points, charges from " << c.lo;
  }
}

TEST(AfmmAccuracy, ErrorFallsWithTheOrderKept) {
  const int n = 3000;
  const afmm_coulomb::random_charges pts(n, 20.0, -1.0, 31);
  int status = 0;
  build(pts.xyz, 1.0, 10, 0, status);
  ASSERT_EQ(status, 0);
  std::vector<double> y(n), ref(n);
  afmm_coulomb::direct(pts.xyz.data(), 3, n, pts.x(), View1<double>(ref.data(), n));
  double previous = 1e300;
  for (int p = 0; p <= 3; ++p) {
    afmm_coulomb::kept = p;
    afmm(pts.xyz.data(), 3, pts.x(), View1<double>(y.data(), n), n, afmm_coulomb::near_pairs,
         afmm_coulomb::evaluate, afmm_coulomb::moments);
    double err, size;
    afmm_coulomb::rms(y, ref, err, size);
    EXPECT_LT(err / size, (p == 3 ? 0.9 : 0.6) * previous) << "order " << p;
    previous = err / size;
  }
  // The whole method at the atom tree's order (measured: 6.0e-4 against
  // 5.4e-3 at order 3).
  afmm_coulomb::kept = afmm_mod::atom_order;
  afmm_atom_order(pts.xyz.data(), 3, pts.x(), View1<double>(y.data(), n), n, afmm_coulomb::near_pairs,
                  afmm_coulomb::evaluate, afmm_coulomb::atom_order_moments);
  double err, size;
  afmm_coulomb::rms(y, ref, err, size);
  EXPECT_LT(err / size, 0.2 * previous);
  afmm_coulomb::kept = 3;
}

}  // namespace
}  // namespace karvo::afmm_test
