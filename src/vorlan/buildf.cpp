// Fock matrix of a VORLAN run in the atom-pair storage: h plus the
// two-electron terms of p, full NDDO terms for near pairs, charge and
// dipole electrostatics beyond the near cut-off.
#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

#include <unistd.h>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#elif defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "integrals/integrals.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/memory.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "results/results.h"
#include "vorlan/pair_kernels.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"
#include "numerics/vector_paths.h"

namespace karvo {
namespace {

Fixed1<double, 2025> wjloc;
Fixed1<double, 45> e1b, e2a;

double half_over(double x) { return x > 0.0 ? 0.5 / x : 0.0; }

// half_over(am) of each element, taken once per Fock build: the monopole of
// every far pair needs it for both atoms.
double half_am[108];
void take_half_am() {
  for (int e = 1; e <= 107; ++e) half_am[e] = half_over(parameters_c::am(e));
}

// Monopole value u and, for intermediate pairs, the dipole coefficients ci
// (i's s-p distributions with j's charge) and cj of a pair computed from its
// geometry; as outer1 and outer2 store them.
void electrostatics(int i, int j, bool dipoles, double& u, double ci[3], double cj[3]) {
  using namespace parameters_c;
  const auto& coord = common_arrays_c::coord;
  const int ni = common_arrays_c::nat(i), nj = common_arrays_c::nat(j);
  const double a0 = funcon_c::fpc(3), ev = funcon_c::fpc(4);
  double x[3];
  for (int k = 0; k < 3; ++k) x[k] = coord(k + 1, i) - coord(k + 1, j);
  const double r2 = x[0] * x[0] + x[1] * x[1] + x[2] * x[2], big_r = std::sqrt(r2);
  const double rho = half_am[ni] + half_am[nj];
  u = ev / std::sqrt(rho * rho + r2 / (a0 * a0));
  double point = 0.0, weight = 1.0;
  if (molkst_c::method_pm7) {
    to_point(big_r, point, weight);
    u = (1.0 - weight) * point + weight * u;
  }
  if (!dipoles) return;
  double e[3] = {x[0] / big_r, x[1] / big_r, x[2] / big_r};
  if (std::fabs(e[2]) > 0.99999999) e[2] = e[2] > 0.0 ? 1.0 : -1.0;
  const double r = big_r / a0;
  auto dipole = [&](double d, double g) {
    return 0.5 / std::sqrt((r - d) * (r - d) + g * g) - 0.5 / std::sqrt((r + d) * (r + d) + g * g);
  };
  // The s-p dipole of atom i in the field of j's charge, and of j in i's.
  const double vi = -ev * weight * dipole(dd(ni), half_over(ad(ni)) + half_over(am(nj)));
  const double vj = ev * weight * dipole(dd(nj), half_over(am(ni)) + half_over(ad(nj)));
  for (int k = 0; k < 3; ++k) {
    ci[k] = vi * e[k];
    cj[k] = vj * e[k];
  }
}

// The same values for atom i with atoms 1..n at once, for molecules outside
// PM7 (whose point-charge blend stays with electrostatics): u[j] for every
// j, and the dipole coefficients for the intermediate partners listed in
// mid[0..nmid-1] (dip[6 q .. 6 q + 5]: ci, then cj).  The same operations in
// the same order as electrostatics, in loops free of calls and branches, so
// that they run several pairs at once.
struct PairField {
  std::vector<double> x, y, z, ham, had, dd, u, dip;
  std::vector<int> mid;
  void take_atoms() {
    using namespace parameters_c;
    const int numat = molkst_c::numat;
    for (auto* v : {&x, &y, &z, &ham, &had, &dd, &u}) v->assign(static_cast<std::size_t>(numat) + 1, 0.0);
    mid.assign(static_cast<std::size_t>(numat) + 1, 0);
    dip.assign(6 * (static_cast<std::size_t>(numat) + 1), 0.0);
    for (int j = 1; j <= numat; ++j) {
      const int e = common_arrays_c::nat(j);
      x[j] = common_arrays_c::coord(1, j);
      y[j] = common_arrays_c::coord(2, j);
      z[j] = common_arrays_c::coord(3, j);
      ham[j] = half_am[e];
      had[j] = half_over(ad(e));
      dd[j] = parameters_c::dd(e);
    }
  }
};
PairField field;

#if defined(__x86_64__) && defined(__GNUC__)
// Four pairs at a time in the lanes of AVX2 registers (the same correctly
// rounded operations in the same order, no fused multiply-add); they return
// where the narrower loops go on.
__attribute__((target("avx2"))) int monopoles_avx2(int i, int n) {
  const double a0 = funcon_c::fpc(3), ev = funcon_c::fpc(4), a02 = a0 * a0;
  const double *x = field.x.data(), *y = field.y.data(), *z = field.z.data(), *ham = field.ham.data();
  double* u = field.u.data();
  const __m256d vxi = _mm256_set1_pd(field.x[i]), vyi = _mm256_set1_pd(field.y[i]), vzi = _mm256_set1_pd(field.z[i]);
  const __m256d vhi = _mm256_set1_pd(field.ham[i]), vev = _mm256_set1_pd(ev), va02 = _mm256_set1_pd(a02);
  int j = 1;
  for (; j + 3 <= n; j += 4) {
    const __m256d r2 = pair_kernels::squared_distances(vxi, vyi, vzi, x, y, z, j);
    _mm256_storeu_pd(u + j, pair_kernels::monopoles(r2, vhi, ham, j, vev, va02));
  }
  return j;
}

__attribute__((target("avx2"))) inline __m256d pot4(__m256d r, __m256d d, __m256d g) {
  const __m256d half = _mm256_set1_pd(0.5);
  const __m256d g2 = _mm256_mul_pd(g, g), rm = _mm256_sub_pd(r, d), rp = _mm256_add_pd(r, d);
  return _mm256_sub_pd(_mm256_div_pd(half, _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(rm, rm), g2))),
                       _mm256_div_pd(half, _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(rp, rp), g2))));
}

__attribute__((target("avx2"))) inline __m256d gather4(const double* v, const int* at) {
  return _mm256_setr_pd(v[at[0]], v[at[1]], v[at[2]], v[at[3]]);
}

__attribute__((target("avx2"))) int dipoles_avx2(int i, int nmid) {
  const double a0 = funcon_c::fpc(3), ev = funcon_c::fpc(4), weight = 1.0;
  const double *x = field.x.data(), *y = field.y.data(), *z = field.z.data();
  const double *ham = field.ham.data(), *had = field.had.data(), *dd = field.dd.data();
  const int* mid = field.mid.data();
  double* dip = field.dip.data();
  const __m256d one = _mm256_set1_pd(1.0), edge = _mm256_set1_pd(0.99999999);
  const __m256d sign = _mm256_set1_pd(-0.0), va0 = _mm256_set1_pd(a0);
  const __m256d vvi = _mm256_set1_pd(-ev * weight), vvj = _mm256_set1_pd(ev * weight);
  const __m256d vdi = _mm256_set1_pd(field.dd[i]), vhadi = _mm256_set1_pd(field.had[i]);
  const __m256d vhami = _mm256_set1_pd(field.ham[i]);
  const __m256d vxi = _mm256_set1_pd(field.x[i]), vyi = _mm256_set1_pd(field.y[i]), vzi = _mm256_set1_pd(field.z[i]);
  int q = 0;
  for (; q + 3 < nmid; q += 4) {
    const int* at = mid + q;
    const __m256d d0 = _mm256_sub_pd(vxi, gather4(x, at)), d1 = _mm256_sub_pd(vyi, gather4(y, at));
    const __m256d d2 = _mm256_sub_pd(vzi, gather4(z, at));
    const __m256d big_r =
        _mm256_sqrt_pd(_mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(d0, d0), _mm256_mul_pd(d1, d1)), _mm256_mul_pd(d2, d2)));
    const __m256d e0 = _mm256_div_pd(d0, big_r), e1 = _mm256_div_pd(d1, big_r);
    __m256d e2 = _mm256_div_pd(d2, big_r);
    const __m256d at_edge = _mm256_cmp_pd(_mm256_andnot_pd(sign, e2), edge, _CMP_GT_OQ);
    e2 = _mm256_or_pd(_mm256_andnot_pd(at_edge, e2), _mm256_and_pd(at_edge, _mm256_or_pd(_mm256_and_pd(sign, e2), one)));
    const __m256d r = _mm256_div_pd(big_r, va0);
    const __m256d gi = _mm256_add_pd(vhadi, gather4(ham, at)), gj = _mm256_add_pd(vhami, gather4(had, at));
    const __m256d vi = _mm256_mul_pd(vvi, pot4(r, vdi, gi)), vj = _mm256_mul_pd(vvj, pot4(r, gather4(dd, at), gj));
    const __m256d c[6] = {_mm256_mul_pd(vi, e0), _mm256_mul_pd(vi, e1), _mm256_mul_pd(vi, e2),
                          _mm256_mul_pd(vj, e0), _mm256_mul_pd(vj, e1), _mm256_mul_pd(vj, e2)};
    double lanes[6][4];
    for (int k = 0; k < 6; ++k) _mm256_storeu_pd(lanes[k], c[k]);
    double* o = dip + 6 * q;
    for (int l = 0; l < 4; ++l)
      for (int k = 0; k < 6; ++k) o[6 * l + k] = lanes[k][l];
  }
  return q;
}
bool have_avx2() {
  static const bool yes = use_avx2();
  return yes;
}
#endif

void monopoles(int i, int n) {
  const double a0 = funcon_c::fpc(3), ev = funcon_c::fpc(4), a02 = a0 * a0;
  const double xi = field.x[i], yi = field.y[i], zi = field.z[i], hi = field.ham[i];
  const double *x = field.x.data(), *y = field.y.data(), *z = field.z.data(), *ham = field.ham.data();
  double* u = field.u.data();
  int j = 1;
#if defined(__x86_64__) && defined(__GNUC__)
  if (have_avx2()) j = monopoles_avx2(i, n);
#endif
#if defined(__SSE2__)
  const __m128d vxi = _mm_set1_pd(xi), vyi = _mm_set1_pd(yi), vzi = _mm_set1_pd(zi), vhi = _mm_set1_pd(hi);
  const __m128d vev = _mm_set1_pd(ev), va02 = _mm_set1_pd(a02);
  for (; j + 1 <= n; j += 2) {
    const __m128d d0 = _mm_sub_pd(vxi, _mm_loadu_pd(x + j)), d1 = _mm_sub_pd(vyi, _mm_loadu_pd(y + j));
    const __m128d d2 = _mm_sub_pd(vzi, _mm_loadu_pd(z + j));
    const __m128d r2 = _mm_add_pd(_mm_add_pd(_mm_mul_pd(d0, d0), _mm_mul_pd(d1, d1)), _mm_mul_pd(d2, d2));
    const __m128d rho = _mm_add_pd(vhi, _mm_loadu_pd(ham + j));
    _mm_storeu_pd(u + j, _mm_div_pd(vev, _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(rho, rho), _mm_div_pd(r2, va02)))));
  }
#endif
  for (; j <= n; ++j) {
    const double d0 = xi - x[j], d1 = yi - y[j], d2 = zi - z[j];
    const double r2 = d0 * d0 + d1 * d1 + d2 * d2;
    const double rho = hi + ham[j];
    u[j] = ev / std::sqrt(rho * rho + r2 / a02);
  }
}

void dipoles(int i, int nmid) {
  const double a0 = funcon_c::fpc(3), ev = funcon_c::fpc(4), weight = 1.0;
  const double xi = field.x[i], yi = field.y[i], zi = field.z[i];
  const double ddi = field.dd[i], hadi = field.had[i], hami = field.ham[i];
  const double *x = field.x.data(), *y = field.y.data(), *z = field.z.data();
  const double *ham = field.ham.data(), *had = field.had.data(), *dd = field.dd.data();
  const int* mid = field.mid.data();
  double* dip = field.dip.data();
  int q = 0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (have_avx2()) q = dipoles_avx2(i, nmid);
#endif
#if defined(__SSE2__)
  const __m128d half = _mm_set1_pd(0.5), one = _mm_set1_pd(1.0), edge = _mm_set1_pd(0.99999999);
  const __m128d sign = _mm_set1_pd(-0.0), va0 = _mm_set1_pd(a0);
  const __m128d vvi = _mm_set1_pd(-ev * weight), vvj = _mm_set1_pd(ev * weight);
  const __m128d vdi = _mm_set1_pd(ddi), vhadi = _mm_set1_pd(hadi), vhami = _mm_set1_pd(hami);
  auto pot = [&](__m128d r, __m128d d, __m128d g) {
    const __m128d g2 = _mm_mul_pd(g, g), rm = _mm_sub_pd(r, d), rp = _mm_add_pd(r, d);
    return _mm_sub_pd(_mm_div_pd(half, _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(rm, rm), g2))),
                      _mm_div_pd(half, _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(rp, rp), g2))));
  };
  for (; q + 1 < nmid; q += 2) {
    const int j0 = mid[q], j1 = mid[q + 1];
    const __m128d d0 = _mm_sub_pd(_mm_set1_pd(xi), _mm_set_pd(x[j1], x[j0]));
    const __m128d d1 = _mm_sub_pd(_mm_set1_pd(yi), _mm_set_pd(y[j1], y[j0]));
    const __m128d d2 = _mm_sub_pd(_mm_set1_pd(zi), _mm_set_pd(z[j1], z[j0]));
    const __m128d big_r =
        _mm_sqrt_pd(_mm_add_pd(_mm_add_pd(_mm_mul_pd(d0, d0), _mm_mul_pd(d1, d1)), _mm_mul_pd(d2, d2)));
    const __m128d e0 = _mm_div_pd(d0, big_r), e1 = _mm_div_pd(d1, big_r);
    __m128d e2 = _mm_div_pd(d2, big_r);
    const __m128d at_edge = _mm_cmpgt_pd(_mm_andnot_pd(sign, e2), edge);
    e2 = _mm_or_pd(_mm_andnot_pd(at_edge, e2), _mm_and_pd(at_edge, _mm_or_pd(_mm_and_pd(sign, e2), one)));
    const __m128d r = _mm_div_pd(big_r, va0);
    const __m128d gi = _mm_add_pd(vhadi, _mm_set_pd(ham[j1], ham[j0]));
    const __m128d gj = _mm_add_pd(vhami, _mm_set_pd(had[j1], had[j0]));
    const __m128d vi = _mm_mul_pd(vvi, pot(r, vdi, gi)), vj = _mm_mul_pd(vvj, pot(r, _mm_set_pd(dd[j1], dd[j0]), gj));
    const __m128d c[6] = {_mm_mul_pd(vi, e0), _mm_mul_pd(vi, e1), _mm_mul_pd(vi, e2),
                          _mm_mul_pd(vj, e0), _mm_mul_pd(vj, e1), _mm_mul_pd(vj, e2)};
    double* o = dip + 6 * q;
    for (int k = 0; k < 6; ++k) {
      _mm_storel_pd(o + k, c[k]);
      _mm_storeh_pd(o + 6 + k, c[k]);
    }
  }
#endif
  for (; q < nmid; ++q) {
    const int j = mid[q];
    const double d0 = xi - x[j], d1 = yi - y[j], d2 = zi - z[j];
    const double big_r = std::sqrt(d0 * d0 + d1 * d1 + d2 * d2);
    const double e0 = d0 / big_r, e1 = d1 / big_r;
    double e2 = d2 / big_r;
    if (std::fabs(e2) > 0.99999999) e2 = e2 > 0.0 ? 1.0 : -1.0;
    const double r = big_r / a0;
    const double gi = hadi + ham[j], di = ddi, gj = hami + had[j], dj = dd[j];
    const double pi = 0.5 / std::sqrt((r - di) * (r - di) + gi * gi) - 0.5 / std::sqrt((r + di) * (r + di) + gi * gi);
    const double pj = 0.5 / std::sqrt((r - dj) * (r - dj) + gj * gj) - 0.5 / std::sqrt((r + dj) * (r + dj) + gj * gj);
    const double vi = -ev * weight * pi, vj = ev * weight * pj;
    double* o = dip + 6 * q;
    o[0] = vi * e0;
    o[1] = vi * e1;
    o[2] = vi * e2;
    o[3] = vj * e0;
    o[4] = vj * e1;
    o[5] = vj * e2;
  }
}

// The near pairs' two-electron integrals of one geometry, as rotate gives
// them, pair after pair in the walk's order (t(i) t(j) each), kept from one
// Fock build to the next when they fit in the budget; the key tells the
// geometry, atoms and storage they belong to.
struct KeptIntegrals {
  std::vector<double> w;
  std::vector<double> xyz;
  std::vector<int> atoms;
  int numcal = -1, numat = -1;
  long mpack = -1, pairs = -1;
  bool valid = false;
  bool matches() const {
    using common_arrays_c::coord;
    using common_arrays_c::nat;
    const int n = molkst_c::numat;
    if (!valid || numcal != molkst_c::numcal || numat != n || mpack != molkst_c::mpack || pairs != vorlan_c::ij_dim)
      return false;
    for (int i = 1; i <= n; ++i) {
      if (atoms[i - 1] != nat(i)) return false;
      for (int k = 0; k < 3; ++k)
        if (xyz[3 * (i - 1) + k] != coord(k + 1, i)) return false;
    }
    return true;
  }
};
KeptIntegrals kept;

double kept_budget() {
  if (kept_integral_limit > 0.0) return kept_integral_limit;
  const long pages = sysconf(_SC_PHYS_PAGES), size = sysconf(_SC_PAGE_SIZE);
  if (pages <= 0 || size <= 0) return 0.0;
  // An eighth of the physical memory, and no more than half of what is
  // still available (the job's own arrays have been made).
  return std::min(0.125 * static_cast<double>(pages) * static_cast<double>(size), 0.5 * memory_available());
}

// The kept integrals of the present geometry, filled when they are missing
// or belong to another; nullptr when they do not fit (the build then
// recomputes them pair by pair).
template <typename Offset>
const KeptIntegrals* kept_integrals(Offset offset) {
  using common_arrays_c::coord;
  using common_arrays_c::nat;
  using vorlan_c::iorbs;
  if (kept.matches()) return &kept;
  kept.valid = false;
  const int numat = molkst_c::numat;
  long total = 0;
  for (int i = 1; i <= numat; ++i) {
    const int ti = iorbs(i) * (iorbs(i) + 1) / 2;
    if (ti == 0) continue;
    for (int j = 1; j < i; ++j)
      if (iorbs(j) > 0 && offset(j, i) >= 0) total += static_cast<long>(ti) * (iorbs(j) * (iorbs(j) + 1) / 2);
  }
  if (8.0 * static_cast<double>(total) > kept_budget() || total > std::numeric_limits<int>::max() - 2025L) {
    release_kept_integrals();
    return nullptr;
  }
  try {
    kept.w.resize(static_cast<std::size_t>(total));
    kept.xyz.resize(3 * static_cast<std::size_t>(numat));
    kept.atoms.resize(static_cast<std::size_t>(numat));
  } catch (const std::bad_alloc&) {
    release_kept_integrals();
    return nullptr;
  }
  long at = 0;
  const View1<double> local(wjloc.data(), 2025);
  for (int i = 1; i <= numat; ++i) {
    const int ti = iorbs(i) * (iorbs(i) + 1) / 2;
    if (ti == 0) continue;
    for (int j = 1; j < i; ++j) {
      const int tj = iorbs(j) * (iorbs(j) + 1) / 2;
      if (tj == 0 || offset(j, i) < 0) continue;
      int kk = 1;
      double enuc = 0.0;
      rotate(nat(i), nat(j), coord.ptr(1, i), coord.ptr(1, j), local, kk, View1<double>(e1b.data(), 45),
             View1<double>(e2a.data(), 45), enuc);
      std::copy(wjloc.data(), wjloc.data() + ti * tj, kept.w.data() + at);
      at += ti * tj;
    }
  }
  for (int i = 1; i <= numat; ++i) {
    kept.atoms[i - 1] = nat(i);
    for (int k = 0; k < 3; ++k) kept.xyz[3 * (i - 1) + k] = coord(k + 1, i);
  }
  kept.numcal = molkst_c::numcal;
  kept.numat = numat;
  kept.mpack = molkst_c::mpack;
  kept.pairs = vorlan_c::ij_dim;
  kept.valid = true;
  return &kept;
}

// The terms of atom i (N orbitals) with its far and intermediate partners
// j, j + 1, ... up to the first near one (or past jmax), as the general walk
// below adds them: i's diagonal and s-p elements in locals, each partner's
// block of fown added to in place.  Returns the first partner not taken.
template <int N, typename Offset>
int distant_run(int i, int j, int jmax, double* fii, const double* pii, double* fown, const double* pown,
                const long* at, const Array1<double>& pop, int& next_mid, Offset offset) {
  using vorlan_c::iorbs;
  constexpr int diag[4] = {0, 2, 5, 9}, sp[3] = {1, 3, 6};
  double d[N], e[3] = {0.0, 0.0, 0.0};
  for (int m = 0; m < N; ++m) d[m] = fii[diag[m]];
  if (N > 1)
    for (int k = 0; k < 3; ++k) e[k] = fii[sp[k]];
  const double pop_i = pop(i);
  for (; j <= jmax; ++j) {
    const int nj = iorbs(j);
    if (nj == 0) continue;
    const long code = offset(j, i);
    if (code >= 0) break;
    const double u = field.u[j], pop_j = pop(j);
    double* fjj = fown + at[j];
    for (int m = 0; m < N; ++m) d[m] += u * pop_j;
    for (int m = 1; m <= nj; ++m) fjj[m * (m + 1) / 2 - 1] += u * pop_i;
    if (code != -2) continue;
    const double* o = &field.dip[6 * static_cast<std::size_t>(next_mid++)];
    if (N > 1) {
      double dot = 0.0;
      for (int k = 0; k < 3; ++k) {
        e[k] += o[k] * pop_j;
        dot += o[k] * pii[sp[k]];
      }
      for (int m = 1; m <= nj; ++m) fjj[m * (m + 1) / 2 - 1] += 2.0 * dot;
    }
    if (nj > 1) {
      const double* pjj = pown + at[j];
      double dot = 0.0;
      for (int k = 0; k < 3; ++k) {
        fjj[sp[k]] += o[k + 3] * pop_i;
        dot += o[k + 3] * pjj[sp[k]];
      }
      for (int m = 0; m < N; ++m) d[m] += 2.0 * dot;
    }
  }
  for (int m = 0; m < N; ++m) fii[diag[m]] = d[m];
  if (N > 1)
    for (int k = 0; k < 3; ++k) fii[sp[k]] = e[k];
  return j;
}

// Two-electron terms into f; offset(i, j) the block offset or class code
// (either order; read as offset(j, i), which runs along the table for j).
template <typename Offset>
void two_electron(Array1<double>& f, Array1<double>& pop, Array1<double>& wj, Array1<double>& wx, Array1<double>& sq,
                  int mode, int molecule, Offset offset) {
  using namespace vorlan_c;
  using common_arrays_c::coord;
  using common_arrays_c::nat;
  using common_arrays_c::p;
  const int numat = molkst_c::numat, mpack = molkst_c::mpack;
  chrge_for_vorlan(p, pop);
  take_half_am();
  if (mode == -1)
    for (int k = 1; k <= mpack; ++k) f(k) = -f(k);
  for (int i = 1; i <= numat; ++i) {
    const int n = iorbs(i);
    const long o = offset(i, i);
    for (int r = 1; r <= n; ++r)
      for (int s = 1; s <= n; ++s)
        sq((i - 1) * 81 + (r - 1) * n + s) = p(o + (r >= s ? r * (r - 1) / 2 + s : s * (s - 1) / 2 + r));
  }
  const View1<const double> vj(wj), vx(wx);
  // Atoms of the reduced set (kopt, ascending, 0-terminated) in modes -1, 1.
  std::vector<char> in_set(static_cast<std::size_t>(numat) + 1, 0);
  if (mode != 0)
    for (std::size_t k = 1; k <= kopt.size() && kopt(k) > 0; ++k) in_set[kopt(k)] = 1;
  // The atoms' own blocks of f, gathered into one short array for the walk
  // over all pairs below (which adds to two of them for every pair) and put
  // back after it; own[i] the offset in f, at[i] that in the short array.
  // The atoms' own blocks of p are read from such an array too.
  std::vector<long> own(static_cast<std::size_t>(numat) + 1, 0), at(static_cast<std::size_t>(numat) + 1, 0);
  long total = 0;
  for (int i = 1; i <= numat; ++i) {
    own[i] = offset(i, i);
    at[i] = total;
    total += iorbs(i) * (iorbs(i) + 1) / 2;
  }
  std::vector<double> fown(static_cast<std::size_t>(total) + 1, 0.0), pown(static_cast<std::size_t>(total) + 1, 0.0);
  for (int i = 1; i <= numat; ++i)
    for (int k = 0; k < iorbs(i) * (iorbs(i) + 1) / 2; ++k) {
      fown[at[i] + k] = f(own[i] + 1 + k);
      pown[at[i] + k] = p(own[i] + 1 + k);
    }
  // Far and intermediate pairs of molecules outside PM7: their values for
  // each atom i taken together before the walk over its partners.
  const bool together = semidr && molecule == 1 && !molkst_c::method_pm7;
  if (together) field.take_atoms();
  // A full build of a molecule reads the near pairs' integrals from the kept
  // ones (the same values rotate gives) when they fit.
  const KeptIntegrals* store = direct && molecule == 1 && mode == 0 ? kept_integrals(offset) : nullptr;
  const View1<const double> stored = store ? View1<const double>(store->w.data(), static_cast<long>(store->w.size()))
                                           : View1<const double>(wjloc.data(), 2025);
  long next_kept = 0;
  int kr = 0;
  for (int i = 1; i <= numat; ++i) {
    const int ni = iorbs(i), ti = ni * (ni + 1) / 2;
    const bool i_active = in_set[i] != 0;
    if (ni == 0) continue;
    double* fii = &fown[at[i]];
    const double* pii = &pown[at[i]];
    const int jmax = molecule == 1 ? i - 1 : i;
    int next_mid = 0;
    if (together) {
      monopoles(i, jmax);
      int nmid = 0;
      // The intermediate partners in the walk's order (it skips atoms
      // without orbitals, such as point charges).
      for (int j = 1; j <= jmax; ++j)
        if (iorbs(j) > 0 && offset(j, i) == -2) field.mid[nmid++] = j;
      dipoles(i, nmid);
    }
    // A full build walks each run of far and intermediate partners with
    // the elements of i's block that they add to held apart: the same terms
    // in the same order, for atoms with one or four orbitals.
    const bool runs = together && mode == 0 && (ni == 1 || ni == 4);
    for (int j = 1; j <= jmax; ++j) {
      if (runs) {
        j = ni == 1 ? distant_run<1>(i, j, jmax, fii, pii, fown.data(), pown.data(), at.data(), pop, next_mid, offset)
                    : distant_run<4>(i, j, jmax, fii, pii, fown.data(), pown.data(), at.data(), pop, next_mid, offset);
        if (j > jmax) break;
      }
      const int nj = iorbs(j), tj = nj * (nj + 1) / 2;
      const bool j_active = in_set[j] != 0;
      if (nj == 0) continue;
      const bool active = mode == 0 || i_active || j_active;
      const long code = offset(j, i);
      double* fjj = &fown[at[j]];
      if (code < 0) {
        const bool pi = ni > 1, pj = nj > 1, middle = code == -2;
        if (active) {
          double u = 0.0, ci[3] = {0.0, 0.0, 0.0}, cj[3] = {0.0, 0.0, 0.0};
          if (together) {
            u = field.u[j];
            if (middle) {
              const double* o = &field.dip[6 * static_cast<std::size_t>(next_mid)];
              for (int k = 0; k < 3; ++k) {
                ci[k] = o[k];
                cj[k] = o[k + 3];
              }
            }
          } else if (semidr) {
            electrostatics(i, j, middle, u, ci, cj);
          } else {
            u = vj(kr + 1);
            if (middle) {
              int q = kr + 2;
              if (pj)
                for (int k = 0; k < 3; ++k) cj[k] = vj(q++);
              if (pi)
                for (int k = 0; k < 3; ++k) ci[k] = vj(q++);
            }
          }
          for (int m = 1; m <= ni; ++m) fii[m * (m + 1) / 2 - 1] += u * pop(j);
          for (int m = 1; m <= nj; ++m) fjj[m * (m + 1) / 2 - 1] += u * pop(i);
          if (middle) {
            // s-p dipole of each atom with the other's electron population.
            const double* pjj = &pown[at[j]];
            if (pi) {
              double dot = 0.0;
              for (int k = 0; k < 3; ++k) {
                const int q = (k + 2) * (k + 1) / 2;  // (p, s) elements 2, 4, 7
                fii[q] += ci[k] * pop(j);
                dot += ci[k] * pii[q];
              }
              for (int m = 1; m <= nj; ++m) fjj[m * (m + 1) / 2 - 1] += 2.0 * dot;
            }
            if (pj) {
              double dot = 0.0;
              for (int k = 0; k < 3; ++k) {
                const int q = (k + 2) * (k + 1) / 2;
                fjj[q] += cj[k] * pop(i);
                dot += cj[k] * pjj[q];
              }
              for (int m = 1; m <= ni; ++m) fii[m * (m + 1) / 2 - 1] += 2.0 * dot;
            }
          }
        }
        if (!semidr) kr += 1 + (middle ? (pi ? 3 : 0) + (pj ? 3 : 0) : 0);
        if (middle) ++next_mid;
        continue;
      }
      long kept_at = 0;
      if (store) {
        kept_at = next_kept;
        next_kept += ti * tj;
      }
      if (active) {
        View1<const double> cj_w = vj, cx_w = vx;
        int k0 = kr;
        if (store) {
          cj_w = cx_w = stored;
          k0 = static_cast<int>(kept_at);
        } else if (direct) {
          int kk = 1;
          const View1<double> local(wjloc.data(), 2025);
          double enuc = 0.0;
          rotate(nat(i), nat(j), coord.ptr(1, i), coord.ptr(1, j), local, kk, View1<double>(e1b.data(), 45),
                 View1<double>(e2a.data(), 45), enuc);
          cj_w = cx_w = View1<const double>(wjloc.data(), 2025);
          k0 = 0;
        }
        const bool self = j == i;
        double* fij = self ? fii : &f(code + 1);
        const double* pjj = &pown[at[j]];
        const double* pij = &p(code + 1);
        if (ni > 5 || nj > 5 || self || (ni == 1) != (nj == 1)) {
          focd2z(ni, nj, fii, fjj, fij, pii, pjj, pij, cj_w, cx_w, self, k0);
        } else if (ni == 1) {
          const double g = cj_w(k0 + 1), gx = cx_w(k0 + 1);
          fii[0] += g * pjj[0];
          fjj[0] += g * pii[0];
          fij[0] -= 0.5 * gx * pij[0];
        } else {
          const double* block = cj_w.data() + k0;
          jab_for_vorlan(&sq((i - 1) * 81 + 1), &sq((j - 1) * 81 + 1), block, fii, fjj);
          kab_for_vorlan(pij, cx_w.data() + k0, fij);
        }
      }
      if (!direct) kr += ti * tj;
    }
    if (!direct) fock1_for_vorlan(fii, pii, vj, kr, ni, ti);
  }
  for (int i = 1; i <= numat; ++i)
    for (int k = 0; k < iorbs(i) * (iorbs(i) + 1) / 2; ++k) f(own[i] + 1 + k) = fown[at[i] + k];
  if (direct) {
    kr = 0;
    for (int i = 1; i <= numat; ++i) {
      const int ni = iorbs(i);
      if (ni == 0) continue;
      const long o = own[i];
      fock1_for_vorlan(&f(o + 1), &p(o + 1), vj, kr, ni, ni * (ni + 1) / 2);
    }
  }
  if (mode == -1)
    for (int k = 1; k <= mpack; ++k) f(k) = -f(k);
  // The solvent's term for the density of the moment; a stored part (mode
  // -1) is taken from a build without it.
  if (cosmo_c::useps && mode != -1) addfckz();
}

}  // namespace

void release_kept_integrals() {
  kept = KeptIntegrals();
}

void fz2n(Array1<double>& f, Array1<double>& pop, Array1<double>& wj, Array1<double>& wx, Array1<double>& sq,
          int mode, int molecule) {
  two_electron(f, pop, wj, wx, sq, mode, molecule, [](int i, int j) { return static_cast<long>(vorlan_c::nijbo(i, j)); });
}

void fz2(Array1<double>& f, Array1<double>& pop, Array1<double>& wj, Array1<double>& wx, Array1<double>& sq,
         int mode, int molecule) {
  two_electron(f, pop, wj, wx, sq, mode, molecule, [](int i, int j) { return ijbo(i, j); });
}

void fock2z(Array1<double>& f, Array1<double>& pop, Array1<double>& wj, Array1<double>& wx, Array1<double>& sq,
            int mode, int molecule) {
  if (vorlan_c::lijbo)
    fz2n(f, pop, wj, wx, sq, mode, molecule);
  else
    fz2(f, pop, wj, wx, sq, mode, molecule);
}

void buildf(Array1<double>& fout, Array1<double>& part, int mode) {
  using common_arrays_c::h;
  Array1<double> pop, sq;
  try {
    pop.allocate(molkst_c::numat);
    sq.allocate(81L * molkst_c::numat);
  } catch (const std::bad_alloc&) {
    memory_error("buildf");
    return;
  }
  const int mpack = molkst_c::mpack;
  if (mode == 0)
    for (int k = 1; k <= mpack; ++k) fout(k) = h(k);
  else if (mode == 1)
    for (int k = 1; k <= mpack; ++k) fout(k) = part(k) + h(k);
  else
    for (int k = 1; k <= mpack; ++k) fout(k) = part(k) - h(k);
  if (molkst_c::id == 0)
    fock2z(fout, pop, common_arrays_c::w, common_arrays_c::w, sq, mode, 1);
  else
    fock2z(fout, pop, common_arrays_c::w, common_arrays_c::wk, sq, mode, 0);
}

void reset_buildf_state() { kept = KeptIntegrals{}; }

}  // namespace karvo
