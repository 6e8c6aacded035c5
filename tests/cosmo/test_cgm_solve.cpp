// The screening-charge solver of the linear-scaling cavity: conjugate
// gradients against a dense solve (direct sums and the segment tree), the
// tolerance rule, the block preconditioner and its fallback, and the
// potential of the atoms at the segments.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "cosmo/linear_cosmo.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "numerics/blas.h"
#include "test_name.h"

namespace karvo::cgm_test {
namespace {

namespace cc = cosmo_c;
namespace cm = cosmo_mini;
namespace lc = linear_cosmo;
namespace ca = common_arrays_c;

struct Fine {
  double x, y, z, w;
};

// A cavity of atoms of radius r along a wavy line: 12 segment directions a
// sphere, each exposed basis point given to the nearest direction; frames
// are the identity and there is no closure.  Also its fine points, for the
// dense matrix.
struct Cavity {
  int n = 0;
  std::vector<std::vector<Fine>> fine;

  Cavity(int natoms, double spacing, double r, double disex2) {
    molkst_c::numat = natoms;
    molkst_c::karerr = false;
    ca::coord.allocate(3, natoms);
    for (int a = 1; a <= natoms; ++a) {
      ca::coord(1, a) = (a - 1) * spacing;
      ca::coord(2, a) = 0.4 * std::sin(1.3 * a);
      ca::coord(3, a) = 0.3 * std::cos(0.7 * a);
    }
    cc::srad.allocate_fill(r, natoms);
    dvfill(1082, View2<double>(cc::dirvec.data(), 4, 1082));
    Fixed2<double, 4, 12> dirs;
    dvfill(12, View2<double>(dirs.data(), 4, 12));
    cm::tm.allocate_fill(0.0, 3, 3, natoms);
    for (int a = 1; a <= natoms; ++a)
      for (int k = 1; k <= 3; ++k) cm::tm(k, k, a) = 1.0;
    const int cap = 12 * natoms;
    cc::lenabc = cap;
    cc::cosurf.allocate(4, cap);
    cc::iatsp.allocate(cap + 1);
    cc::nar_csm.allocate(cap + 1);
    cc::nsetf.allocate(cap + 1);
    lc::nset.allocate(1082 * natoms);
    lc::npoints.allocate(natoms + 1);
    lc::nipsrs.deallocate();
    cc::ioldcv = 1;
    cc::disex2 = disex2;
    int start = 1;
    for (int a = 1; a <= natoms; ++a) {
      lc::npoints(a) = n + 1;
      std::vector<std::vector<int>> lists(12);
      for (int l = 1; l <= 1082; ++l) {
        double p[3];
        for (int c = 1; c <= 3; ++c) p[c - 1] = ca::coord(c, a) + r * cc::dirvec(c, l);
        bool buried = false;
        for (int j = 1; j <= natoms; ++j) {
          if (j == a) continue;
          double d2 = 0.0;
          for (int c = 1; c <= 3; ++c) d2 += (p[c - 1] - ca::coord(c, j)) * (p[c - 1] - ca::coord(c, j));
          buried = buried || d2 < r * r;
        }
        if (buried) continue;
        int best = 0;
        double g = -2.0;
        for (int s = 1; s <= 12; ++s) {
          const double d =
              dirs(1, s) * cc::dirvec(1, l) + dirs(2, s) * cc::dirvec(2, l) + dirs(3, s) * cc::dirvec(3, l);
          if (d > g) {
            g = d;
            best = s;
          }
        }
        lists[best - 1].push_back(l);
      }
      for (const std::vector<int>& list : lists) {
        if (list.empty()) continue;
        ++n;
        cc::iatsp(n) = a;
        cc::nsetf(n) = start;
        cc::nar_csm(n) = static_cast<int>(list.size());
        double sum[3] = {0, 0, 0}, area = 0.0;
        std::vector<Fine> f;
        for (int l : list) {
          lc::nset(start++) = l;
          const double w = cc::dirvec(4, l) * r * r;
          for (int c = 1; c <= 3; ++c) sum[c - 1] += w * cc::dirvec(c, l);
          area += w;
          f.push_back({ca::coord(1, a) + r * cc::dirvec(1, l), ca::coord(2, a) + r * cc::dirvec(2, l),
                       ca::coord(3, a) + r * cc::dirvec(3, l), w});
        }
        const double len = std::sqrt(sum[0] * sum[0] + sum[1] * sum[1] + sum[2] * sum[2]);
        for (int c = 1; c <= 3; ++c) cc::cosurf(c, n) = ca::coord(c, a) + r * sum[c - 1] / len;
        cc::cosurf(4, n) = area;
        fine.push_back(f);
      }
    }
    lc::npoints(natoms + 1) = n + 1;
    cc::nps = n;
    // The solver's stores, as the cavity builder sizes them.
    cm::iblock_pos.allocate(natoms);
    long total = 0;
    lc::max_block_size = 0;
    for (int a = 1; a <= natoms; ++a) {
      const int k = lc::npoints(a + 1) - lc::npoints(a);
      cm::iblock_pos(a) = static_cast<int>(total + 1);
      total += static_cast<long>(k) * (k + 1) / 2;
      lc::max_block_size = std::max(lc::max_block_size, k);
    }
    cm::m_vec.allocate(total);
    cm::a_block.allocate_fill(0.0, lc::max_block_size, lc::max_block_size);
    cm::a_diag.allocate(n);
    cm::a_part.deallocate();
    for (Array1<double>* v : {&cm::r_vec, &cm::p_vec, &cm::z_vec, &cm::q_vec}) v->allocate(std::max(n, natoms));
  }

  // The dense A of the same elements.
  std::vector<double> dense() const {
    std::vector<double> a(static_cast<size_t>(n) * n);
    auto pair = [&](const std::vector<Fine>& u, const std::vector<Fine>& v, bool self) {
      double s = 0.0;
      for (size_t p = 0; p < u.size(); ++p) {
        if (self) s += 3.7221530869015833 * std::pow(u[p].w, 1.5);
        for (size_t q = 0; q < (self ? p : v.size()); ++q)
          s += (self ? 2.0 : 1.0) * u[p].w * v[q].w /
               std::sqrt((u[p].x - v[q].x) * (u[p].x - v[q].x) + (u[p].y - v[q].y) * (u[p].y - v[q].y) +
                         (u[p].z - v[q].z) * (u[p].z - v[q].z));
      }
      return s;
    };
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= i; ++j) {
        double d2 = 0.0;
        for (int c = 1; c <= 3; ++c)
          d2 += (cc::cosurf(c, i) - cc::cosurf(c, j)) * (cc::cosurf(c, i) - cc::cosurf(c, j));
        double e;
        if (i == j)
          e = pair(fine[i - 1], fine[i - 1], true) / (cc::cosurf(4, i) * cc::cosurf(4, i));
        else if (d2 <= cc::disex2)
          e = pair(fine[i - 1], fine[j - 1], false) / (cc::cosurf(4, i) * cc::cosurf(4, j));
        else
          e = 1.0 / std::sqrt(d2);
        a[(i - 1) + static_cast<size_t>(n) * (j - 1)] = a[(j - 1) + static_cast<size_t>(n) * (i - 1)] = e;
      }
    return a;
  }

  // Potential of alternating point charges on the atoms at the segment centres.
  std::vector<double> rhs() const {
    std::vector<double> b(n, 0.0);
    for (int i = 1; i <= n; ++i)
      for (int a = 1; a <= molkst_c::numat; ++a) {
        double d2 = 0.0;
        for (int c = 1; c <= 3; ++c) d2 += (cc::cosurf(c, i) - ca::coord(c, a)) * (cc::cosurf(c, i) - ca::coord(c, a));
        b[i - 1] += (a % 2 ? 0.6 : -0.4) / std::sqrt(d2);
      }
    return b;
  }
};

std::vector<double> dense_solve(std::vector<double> a, std::vector<double> b) {
  const int n = static_cast<int>(b.size()), one = 1;
  std::vector<int> ipiv(n);
  int info = 0;
  dgesv_(&n, &one, a.data(), &n, ipiv.data(), b.data(), &n, &info);
  EXPECT_EQ(info, 0);
  return b;
}

// Lines written to the output file while f runs.
template <typename F>
std::vector<std::string> output_of(F f) {
  const std::string name =
      (std::filesystem::temp_directory_path() / ("karvo_" + test_support::test_name() + ".out")).string();
  files::open_unit(chanel_c::iw, name, "replace");
  f();
  files::close_unit(chanel_c::iw);
  std::vector<std::string> lines;
  std::ifstream in(name);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  std::filesystem::remove(name);
  return lines;
}

void solve(std::vector<double>& x, const std::vector<double>& b, bool start, bool renew) {
  const int n = cc::nps;
  cgm_solve(View1<double>(x.data(), n), n, View1<const double>(b.data(), n), cm::r_vec, cm::p_vec, cm::q_vec,
            cm::z_vec, cm::m_vec, start, renew);
}

double max_residual(const std::vector<double>& a, const std::vector<double>& x, const std::vector<double>& b) {
  const size_t n = b.size();
  double e = 0.0;
  for (size_t i = 0; i < n; ++i) {
    double s = b[i];
    for (size_t j = 0; j < n; ++j) s -= a[i + n * j] * x[j];
    e = std::max(e, std::fabs(s));
  }
  return e;
}

struct Sizes {
  int saved_segments = lc::max_direct_segments;
  ~Sizes() { lc::max_direct_segments = saved_segments; }
};

TEST(CgmSolve, MatchesTheDenseSolve) {
  Sizes keep;
  for (const bool tree : {false, true}) {
    Cavity cav(10, 2.4, 1.6, 4.0);
    ASSERT_GT(cav.n, 60);
    const std::vector<double> a = cav.dense(), b = cav.rhs();
    const std::vector<double> ref = dense_solve(a, b);
    if (tree) {
      // The segment tree on a surface above the (lowered) size switch.
      lc::max_direct_segments = 40;
      int handles[2], status = 0;
      prepare_tesselations(molkst_c::numat, cav.n, View1<int>(handles, 2), 2, status);
      ASSERT_EQ(status, 0);
      lc::surface_handle = handles[1];
      afmm_ini();
      divide_box(cc::cosurf.data(), 4, cav.n, std::sqrt(cc::disex2), 20, 0, lc::surface_handle, status);
      ASSERT_EQ(status, 0);
      // Every near pair lies in one leaf or in two adjacent ones.
      set_tesselation(lc::surface_handle, status);
      long direct = 0;
      simulate_aq_vec(false, direct);
      EXPECT_GT(direct, cav.n);
      EXPECT_EQ(count_short_ints(cc::cosurf.data(), 4, simulate_aq_dir_int, false), direct);
    }
    lc::c_proc = 0.9;
    std::vector<double> x(cav.n, 0.0);
    const auto lines = output_of([&] { solve(x, b, true, true); });
    EXPECT_TRUE(lines.empty()) << lines[0];
    double e = 0.0, s = 0.0, bx = 0.0, bref = 0.0;
    for (int i = 0; i < cav.n; ++i) {
      e += (x[i] - ref[i]) * (x[i] - ref[i]);
      s += ref[i] * ref[i];
      bx += b[i] * x[i];
      bref += b[i] * ref[i];
    }
    if (!tree) {
      EXPECT_LT(max_residual(a, x, b), 1e-6);
      EXPECT_LT(std::sqrt(e / s), 1e-5);
      // The direct product is the dense one.
      std::vector<double> y(cav.n);
      aq_vec(cav.n, View1<const double>(ref.data(), cav.n), View1<double>(y.data(), cav.n), cm::a_diag);
      for (int i = 0; i < cav.n; ++i) EXPECT_NEAR(y[i], b[i], 1e-10 * std::fabs(b[i]) + 1e-12) << i;
    } else {
      // Near field exact, far field to order 3.
      EXPECT_EQ(afmm_mod::current_tess, lc::surface_handle);
      EXPECT_LT(std::sqrt(e / s), 1e-4);
      EXPECT_NEAR(bx / bref, 1.0, 1e-5);
    }
  }
}

// The direct product and the preconditioner read the near elements through
// an index made with them, and the product takes rows in blocks; both give
// what the plain pair loop gives (the one used when the near elements are
// only counted), to the last bit, also for surfaces whose rows do not fill
// the last block.
TEST(CgmSolve, IndexedDirectSumsAreThePairLoop) {
  for (const int natoms : {1, 3, 10, 11}) {
    SCOPED_TRACE(natoms);
    Cavity cav(natoms, 2.4, 1.6, 4.0);
    const int n = cav.n;
    std::vector<double> x(n, 0.0), b = cav.rhs();
    lc::c_proc = 0.0;
    solve(x, b, true, true);
    const std::vector<double> indexed_m(cm::m_vec.data(), cm::m_vec.data() + cm::m_vec.size());
    for (int i = 0; i < n; ++i) x[i] = std::sin(1.7 * i) - 0.3;
    std::vector<double> indexed(n), plain(n);
    aq_vec(n, View1<const double>(x.data(), n), View1<double>(indexed.data(), n), cm::a_diag);
    long count = 0;
    simulate_aq_vec(false, count);  // counting forgets the index, not the elements
    EXPECT_EQ(count, static_cast<long>(cm::a_part.size()));
    aq_vec(n, View1<const double>(x.data(), n), View1<double>(plain.data(), n), cm::a_diag);
    for (int i = 0; i < n; ++i) EXPECT_EQ(indexed[i], plain[i]) << i;
    precondition(n, cm::a_diag, cm::m_vec, molkst_c::numat);
    for (std::size_t k = 0; k < indexed_m.size(); ++k) EXPECT_EQ(indexed_m[k], cm::m_vec(k + 1)) << k;
  }
}

TEST(CgmSolve, ToleranceAndZeroResidual) {
  Sizes keep;
  Cavity cav(6, 2.4, 1.6, 4.0);
  const std::vector<double> a = cav.dense(), b = cav.rhs();
  std::vector<double> x(cav.n, 0.0);
  lc::c_proc = 0.9;  // 1e-6
  solve(x, b, true, true);
  EXPECT_LT(max_residual(a, x, b), 1e-6);
  // A later solve on the same cavity keeps the tighter tolerance.
  lc::c_proc = 0.0;
  std::fill(x.begin(), x.end(), 0.0);
  solve(x, b, false, false);
  EXPECT_LT(max_residual(a, x, b), 1e-6);
  // A zero right-hand side from a zero start is solved as it stands.
  const std::vector<double> zero(cav.n, 0.0);
  std::fill(x.begin(), x.end(), 0.0);
  const auto lines = output_of([&] { solve(x, zero, false, false); });
  EXPECT_TRUE(lines.empty());
  for (double v : x) EXPECT_EQ(v, 0.0);
  // With start set the caller's x is replaced by M b.
  std::fill(x.begin(), x.end(), 1.0e6);
  solve(x, b, true, false);
  EXPECT_LT(max_residual(a, x, b), 1e-6);
}

TEST(CgmSolve, BlockPreconditioner) {
  Cavity cav(4, 2.4, 1.6, 4.0);
  const std::vector<double> a = cav.dense(), b = cav.rhs();
  std::vector<double> x(cav.n, 0.0);
  lc::c_proc = 0.0;
  solve(x, b, true, true);
  // Each atom's block is the inverse of A restricted to its segments.
  for (int at = 1; at <= 4; ++at) {
    const int f = lc::npoints(at), k = lc::npoints(at + 1) - f;
    ASSERT_GT(k, 1);
    auto block = [&](int i, int j) {
      const int hi = std::max(i, j), lo = std::min(i, j);
      return cm::m_vec(cm::iblock_pos(at) + hi * (hi - 1) / 2 + lo - 1);
    };
    for (int i = 1; i <= k; ++i)
      for (int j = 1; j <= k; ++j) {
        double s = 0.0;
        for (int l = 1; l <= k; ++l) s += block(i, l) * a[(f + l - 2) + static_cast<size_t>(cav.n) * (f + j - 2)];
        EXPECT_NEAR(s, i == j ? 1.0 : 0.0, 1e-10) << "atom " << at << " " << i << " " << j;
      }
  }

  // Two segments of one atom 0.01 Angstrom apart, beyond the near distance:
  // the block is not positive definite, and its diagonal stands in for it.
  Cavity one(1, 0.0, 1.0, 0.0);
  cc::nps = 2;
  cc::nar_csm(1) = cc::nar_csm(2) = 1;
  cc::nsetf(1) = 1;
  cc::nsetf(2) = 2;
  lc::nset(1) = 1;
  lc::nset(2) = 500;
  for (int c = 1; c <= 3; ++c) cc::cosurf(c, 1) = cc::cosurf(c, 2) = 1.0 / std::sqrt(3.0);
  cc::cosurf(1, 2) += 0.01;
  cc::cosurf(4, 1) = cc::cosurf(4, 2) = 1.0;
  lc::npoints(2) = 3;
  cm::iblock_pos(1) = 1;
  std::vector<double> diag(2);
  const int segs[2] = {1, 2};
  amat_diag(2, View1<const int>(segs, 2), View1<double>(diag.data(), 2));
  cm::a_diag(1) = diag[0];
  cm::a_diag(2) = diag[1];
  const auto lines = output_of([&] { precondition(2, cm::a_diag, cm::m_vec, 1); });
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0], "  Error in decomposition of atom            1  =            2");
  EXPECT_FALSE(molkst_c::karerr);
  EXPECT_DOUBLE_EQ(cm::m_vec(1), 1.0 / diag[0]);
  EXPECT_EQ(cm::m_vec(2), 0.0);
  EXPECT_DOUBLE_EQ(cm::m_vec(3), 1.0 / diag[1]);
  // The lone basis point: 2.1 sqrt(pi) w^1.5 over the segment area squared.
  EXPECT_NEAR(diag[0], 3.7221530869015833 * std::pow(cc::dirvec(4, 1), 1.5), 1e-15);
}

TEST(CgmSolve, PotentialOfTheAtomsAtTheSegments) {
  // One oxygen-like atom with s and p orbitals and two segments on opposite
  // sides.  A spherical density gives the same potential everywhere at one
  // distance; an s-p element flips sign with the side.
  Cavity cav(1, 0.0, 2.0, 0.0);
  cc::nps = 2;
  for (int c = 1; c <= 3; ++c) cc::cosurf(c, 1) = cc::cosurf(c, 2) = ca::coord(c, 1) = 0.0;
  cc::cosurf(3, 1) = 2.0;
  cc::cosurf(3, 2) = -2.0;
  lc::npoints(2) = 3;
  ca::nat.allocate_fill(8, 1);
  ca::nfirst.allocate_fill(1, 1);
  ca::nlast.allocate_fill(4, 1);
  lc::ijbo_diag.allocate_fill(0, 1);
  funcon_c::fpc(3) = 0.529177;
  parameters_c::tore(8) = 6.0;
  parameters_c::dd(8) = 0.5;
  parameters_c::qq(8) = 0.4;
  ca::p.allocate_fill(0.0, 10);
  ca::p(1) = 1.8;                                // s s
  ca::p(3) = ca::p(6) = ca::p(10) = 1.4;         // px px, py py, pz pz
  std::vector<double> v(2);
  bpnew_vec(View1<double>(v.data(), 2));
  EXPECT_NEAR(v[0], -(1.8 + 3 * 1.4) / 2.0, 1e-14);
  EXPECT_NEAR(v[1], v[0], 1e-14);
  ca::p(7) = 0.3;  // s pz
  bpnew_vec(View1<double>(v.data(), 2));
  const double sp = 2 * 0.3 * 0.5 * 0.529177 / 4.0;
  EXPECT_NEAR(v[0], -(1.8 + 3 * 1.4) / 2.0 - sp, 1e-14);
  EXPECT_NEAR(v[1], -(1.8 + 3 * 1.4) / 2.0 + sp, 1e-14);
  // The near-pair callback with the same-box flag adds the core.  The atom
  // tree's points are the atom (1) and the segments (2, 3); a leaf of all
  // three, and then the atom and the segments in two lists.
  int handles[1], status = 0;
  prepare_tesselations(3, 0, View1<int>(handles, 1), 1, status);
  ASSERT_EQ(status, 0);
  for (int k = 1; k <= 3; ++k) afmm_mod::points_index(k) = k;
  std::vector<double> y(2, 0.0);
  bp_dir_int(1, 3, 1, 3, ca::coord.data(), 3, View1<const double>(), View1<double>(y.data(), 2), true);
  EXPECT_NEAR(y[0], 6.0 / 2.0 + v[0], 1e-14);
  EXPECT_NEAR(y[1], 6.0 / 2.0 + v[1], 1e-14);
  afmm_mod::points_index(1) = 3;
  afmm_mod::points_index(3) = 1;
  bp_dir_int(3, 1, 1, 2, ca::coord.data(), 3, View1<const double>(), View1<double>(y.data(), 2), false);
  EXPECT_NEAR(y[0], 2.0 * (6.0 / 2.0 + v[0]), 1e-14);
  EXPECT_NEAR(y[1], 2.0 * (6.0 / 2.0 + v[1]), 1e-14);
}

}  // namespace
}  // namespace karvo::cgm_test
