// Coulomb sums through the fast multipole method, for its tests and its
// benchmark: y(i) = sum over j != i of x(j)/|r_i - r_j|, with callbacks that
// read the kept order from this namespace (they take no context).
#pragma once

#include <cmath>
#include <random>
#include <vector>

#include "cosmo/afmm.h"
#include "cosmo/linear_terms.h"

namespace karvo::afmm_coulomb {

// Highest order of the leaf moments and of the local expansions evaluated:
// below 3 the whole method is cut at that order.
inline int kept = 3;

inline double distance(const double* coord, int ld, int i, int j) {
  const double* a = coord + static_cast<long>(i - 1) * ld;
  const double* c = coord + static_cast<long>(j - 1) * ld;
  return std::sqrt((a[0] - c[0]) * (a[0] - c[0]) + (a[1] - c[1]) * (a[1] - c[1]) + (a[2] - c[2]) * (a[2] - c[2]));
}

inline void near_pairs(int list1, int count1, int list2, int count2, const double* coord, int ld,
                       View1<const double> x, View1<double> y, bool same_box) {
  using afmm_mod::points_index;
  for (int a = 0; a < count1; ++a) {
    const int i = points_index(list1 + a);
    const int nb = same_box ? a : count2;
    for (int c = 0; c < nb; ++c) {
      const int j = points_index(list2 + c);
      const double r = distance(coord, ld, i, j);
      y(i) += x(j) / r;
      y(j) += x(i) / r;
    }
  }
}

template <int P = afmm_mod::order>
void evaluate(int list, int count, const afmm_mod::expansion_of<P>& local_exp, int, double cx, double cy, double cz,
              const afmm_mod::real_table_of<P>& y_norm, afmm_mod::real_table_of<P>& pmn, const double* coord, int ld,
              View1<const double>, View1<double> y) {
  for (int a = 0; a < count; ++a) {
    const int i = afmm_mod::points_index(list + a);
    const double* r = coord + static_cast<long>(i - 1) * ld;
    y(i) += local_exp_value(local_exp, kept, r[0] - cx, r[1] - cy, r[2] - cz, y_norm, pmn);
  }
}

inline void moments(double cx, double cy, double cz, int list, int count, afmm_mod::real_table& pmn,
                    const afmm_mod::real_table& y_norm, const double* coord, int ld, View1<const double> x,
                    afmm_mod::expansion& mpole, int) {
  normal_multipoles(cx, cy, cz, list, count, pmn, y_norm, coord, ld, x, mpole, kept);
}

// The same moments to the atom tree's order, as point charges.
inline void atom_order_moments(double cx, double cy, double cz, int list, int count, afmm_mod::atom_real_table&,
                               const afmm_mod::atom_real_table& y_norm, const double* coord, int ld,
                               View1<const double> x, afmm_mod::atom_expansion& mpole, int) {
  const double none[3] = {}, zero[3][3] = {};
  for (int a = 0; a < count; ++a) {
    const int i = afmm_mod::points_index(list + a);
    const double* r = coord + static_cast<long>(i - 1) * ld;
    add_point_multipoles(mpole, kept, r[0] - cx, r[1] - cy, r[2] - cz, x(i), none, zero, y_norm);
  }
  for (int n = 1; n <= kept; ++n)
    for (int m = 1; m <= n; ++m) mpole(-m, n) = std::conj(mpole(m, n));
}

inline void direct(const double* coord, int ld, int n, View1<const double> x, View1<double> y) {
  for (int i = 1; i <= n; ++i) y(i) = 0.0;
  for (int i = 2; i <= n; ++i)
    for (int j = 1; j < i; ++j) {
      const double r = distance(coord, ld, i, j);
      y(i) += x(j) / r;
      y(j) += x(i) / r;
    }
}

// n points uniform in a cube of the given edge (columns of ld = 3) and
// charges uniform in [lo, 1].
struct random_charges {
  std::vector<double> xyz, q;
  random_charges(int n, double edge, double lo, unsigned seed) : xyz(3 * static_cast<size_t>(n)), q(n) {
    std::mt19937_64 gen(seed);
    std::uniform_real_distribution<double> u(0.0, 1.0);
    for (double& v : xyz) v = edge * u(gen);
    for (double& v : q) v = lo + (1.0 - lo) * u(gen);
  }
  View1<const double> x() const { return View1<const double>(q.data(), static_cast<long>(q.size())); }
};

// rms of (y - ref) and of ref.
inline void rms(const std::vector<double>& y, const std::vector<double>& ref, double& err, double& size) {
  double e = 0.0, s = 0.0;
  for (size_t i = 0; i < y.size(); ++i) {
    e += (y[i] - ref[i]) * (y[i] - ref[i]);
    s += ref[i] * ref[i];
  }
  err = std::sqrt(e / y.size());
  size = std::sqrt(s / y.size());
}

}  // namespace karvo::afmm_coulomb
