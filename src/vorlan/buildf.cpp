// Fock matrix of a VORLAN run in the atom-pair storage: h plus the
// two-electron terms of p, full NDDO terms for near pairs, charge and
// dipole electrostatics beyond the near cut-off.
#include <algorithm>
#include <cmath>
#include <cstdint>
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
#include "integrals/overlaps_c.h"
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
  // The sweep's: populations (0 for atoms without orbitals), each atom's
  // potential v and s-p elements e (3 per atom) from its far and
  // intermediate pairs, its s-p density elements psp (3 per atom, 0 for an
  // atom with s alone).
  std::vector<double> pm, v, e, psp;
  void take_atoms() {
    using namespace parameters_c;
    const int numat = molkst_c::numat;
    for (auto* a : {&x, &y, &z, &ham, &had, &dd, &u}) a->assign(static_cast<std::size_t>(numat) + 1, 0.0);
    mid.assign(static_cast<std::size_t>(numat) + 5, 0);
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
  // The sweep's arrays for the populations pop and the atoms' own blocks of
  // the density (pown, atom a's from at[a]).
  void take_populations(const Array1<double>& pop, const std::vector<double>& pown, const std::vector<long>& at) {
    using vorlan_c::iorbs;
    const std::size_t n = static_cast<std::size_t>(molkst_c::numat) + 1;
    pm.assign(n, 0.0);
    v.assign(n, 0.0);
    e.assign(3 * n, 0.0);
    psp.assign(3 * n, 0.0);
    for (int a = 1; a <= molkst_c::numat; ++a) {
      if (iorbs(a) > 0) pm[a] = pop(a);
      if (iorbs(a) > 1)
        for (int k = 0; k < 3; ++k) psp[3 * a + k] = pown[at[a] + (k + 2) * (k + 1) / 2];
    }
  }
};
PairField field;

// The sums of a row's dipole terms (dipole_terms), four partial sums each,
// partner q into sum q mod 4: i's s-p elements e and potential d.
struct DipoleSums {
  double e[3][4] = {};
  double d[4] = {};
};

#if defined(__x86_64__) && defined(__GNUC__)
// Four pairs at a time in the lanes of AVX2 registers (the same correctly
// rounded operations in the same order, no fused multiply-add, except for
// the far pairs' values, within three units of their last place); they
// return where the narrower loops go on.
__attribute__((target("avx2,fma"))) int monopoles_avx2(int i, int n) {
  const double a0 = funcon_c::fpc(3), ev = funcon_c::fpc(4), a02 = a0 * a0;
  const double *x = field.x.data(), *y = field.y.data(), *z = field.z.data(), *ham = field.ham.data();
  double* u = field.u.data();
  const __m256d vxi = _mm256_set1_pd(field.x[i]), vyi = _mm256_set1_pd(field.y[i]), vzi = _mm256_set1_pd(field.z[i]);
  const __m256d vhi = _mm256_set1_pd(field.ham[i]), vev = _mm256_set1_pd(ev), inv_a02 = _mm256_set1_pd(1.0 / a02);
  int j = 1;
  for (; j + 3 <= n; j += 4) {
    const __m256d r2 = pair_kernels::squared_distances(vxi, vyi, vzi, x, y, z, j);
    _mm256_storeu_pd(u + j, _mm256_mul_pd(vev, pair_kernels::inverse_roots(pair_kernels::monopole_squares(r2, vhi, ham, j, inv_a02))));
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

// Fused: each block's terms taken at once into sums (as dipole_terms takes
// them), in place of the coefficients stored in dip.
template <bool Fused>
__attribute__((target("avx2"))) int dipoles_avx2(int i, int nmid, bool pi, DipoleSums* sums) {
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
  const double *pm = field.pm.data(), *psp = field.psp.data();
  double *v = field.v.data(), *e = field.e.data();
  const __m256d two = _mm256_set1_pd(2.0), vpop_i = _mm256_set1_pd(field.pm[i]);
  const __m256d psp_i[3] = {_mm256_set1_pd(field.psp[3 * static_cast<std::size_t>(i)]),
                            _mm256_set1_pd(field.psp[3 * static_cast<std::size_t>(i) + 1]),
                            _mm256_set1_pd(field.psp[3 * static_cast<std::size_t>(i) + 2])};
  __m256d e_i[3] = {_mm256_setzero_pd(), _mm256_setzero_pd(), _mm256_setzero_pd()}, d_i = _mm256_setzero_pd();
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
    if (Fused) {
      double lanes[4];
      if (pi) {
        const __m256d pm_j = gather4(pm, at);
        for (int k = 0; k < 3; ++k) e_i[k] = _mm256_add_pd(e_i[k], _mm256_mul_pd(c[k], pm_j));
        const __m256d dot = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(c[0], psp_i[0]), _mm256_mul_pd(c[1], psp_i[1])),
                                          _mm256_mul_pd(c[2], psp_i[2]));
        _mm256_storeu_pd(lanes, _mm256_mul_pd(two, dot));
        for (int l = 0; l < 4; ++l) v[at[l]] += lanes[l];
      }
      __m256d g[3];
      for (int k = 0; k < 3; ++k) {
        _mm256_storeu_pd(lanes, _mm256_mul_pd(c[k + 3], vpop_i));
        for (int l = 0; l < 4; ++l) e[3 * static_cast<std::size_t>(at[l]) + k] += lanes[l];
        g[k] = _mm256_setr_pd(psp[3 * static_cast<std::size_t>(at[0]) + k], psp[3 * static_cast<std::size_t>(at[1]) + k],
                              psp[3 * static_cast<std::size_t>(at[2]) + k], psp[3 * static_cast<std::size_t>(at[3]) + k]);
      }
      const __m256d dot = _mm256_add_pd(_mm256_add_pd(_mm256_mul_pd(c[3], g[0]), _mm256_mul_pd(c[4], g[1])),
                                        _mm256_mul_pd(c[5], g[2]));
      d_i = _mm256_add_pd(d_i, _mm256_mul_pd(two, dot));
      continue;
    }
    double lanes[6][4];
    for (int k = 0; k < 6; ++k) _mm256_storeu_pd(lanes[k], c[k]);
    double* o = dip + 6 * q;
    for (int l = 0; l < 4; ++l)
      for (int k = 0; k < 6; ++k) o[6 * l + k] = lanes[k][l];
  }
  if (Fused) {
    for (int k = 0; k < 3; ++k) _mm256_storeu_pd(sums->e[k], e_i[k]);
    _mm256_storeu_pd(sums->d, d_i);
  }
  return q;
}
bool have_avx2() {
  static const bool yes = use_avx2() && __builtin_cpu_supports("fma");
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

void dipoles(int i, int q0, int nmid) {
  const double a0 = funcon_c::fpc(3), ev = funcon_c::fpc(4), weight = 1.0;
  const double xi = field.x[i], yi = field.y[i], zi = field.z[i];
  const double ddi = field.dd[i], hadi = field.had[i], hami = field.ham[i];
  const double *x = field.x.data(), *y = field.y.data(), *z = field.z.data();
  const double *ham = field.ham.data(), *had = field.had.data(), *dd = field.dd.data();
  const int* mid = field.mid.data();
  double* dip = field.dip.data();
  int q = q0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (have_avx2() && q0 == 0) q = dipoles_avx2<false>(i, nmid, false, nullptr);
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

// The far and intermediate pairs (i, j), j = 1..jmax, of a full build of a
// molecule in one sweep over contiguous arrays: the point-charge value u of
// each pair (as electrostatics gives it), u pop(j) summed for i (eight partial sums, pair j into sum
// (j - 1) mod 8, then added pairwise), u pop(i) added to j's potential
// v[j], and the intermediate partners listed (in mid, ascending) for their
// dipole terms.  codes[j] the pair's class: a near pair (>= 0) takes no
// part and is listed in near; -2 an intermediate pair; -1 a far pair, or
// with by_distance an intermediate one within cutof1 (as the pair lists
// class it).  The vector forms take the same operations in the same order,
// u apart (within three units of its last place, without the divider).
struct Sweep {
  const int* codes = nullptr;
  bool by_distance = false;
  double cut1 = 0.0, pop_i = 0.0;
  double ev = funcon_c::fpc(4), a02 = funcon_c::fpc(3) * funcon_c::fpc(3);
  int nmid = 0, nnear = 0;
  // The row's lists of intermediate and near partners; the vector forms'
  // sums of u / ev times pop(j) by lane (raw) and the plain form's of u
  // pop(j) (acc).
  int *mid = nullptr, *near = nullptr;
  double raw[8] = {}, acc[8] = {};
};

inline void sweep_pair(Sweep& s, int i, int j) {
  const int code = s.codes[j];
  if (code >= 0) {
    s.near[s.nnear++] = j;
    return;
  }
  const double d0 = field.x[i] - field.x[j], d1 = field.y[i] - field.y[j], d2 = field.z[i] - field.z[j];
  const double r2 = d0 * d0 + d1 * d1 + d2 * d2;
  const double rho = field.ham[i] + field.ham[j];
  const double u = s.ev / std::sqrt(rho * rho + r2 / s.a02);
  s.acc[(j - 1) & 7] += u * field.pm[j];
  field.v[j] += u * s.pop_i;
  if (code == -2 || (s.by_distance && r2 <= s.cut1)) s.mid[s.nmid++] = j;
}

#if defined(__x86_64__) && defined(__GNUC__)
// A row's pointers and list counts in members that stay in registers (the
// lists' stores could alias those of field), for the vector forms.
struct SweepRow {
  const double *x, *y, *z, *ham, *pm;
  const int* codes;
  double* v;
  int *mid, *near;
  int nmid, nnear;
  explicit SweepRow(const Sweep& s)
      : x(field.x.data()), y(field.y.data()), z(field.z.data()), ham(field.ham.data()), pm(field.pm.data()),
        codes(s.codes), v(field.v.data()), mid(s.mid), near(s.near), nmid(s.nmid), nnear(s.nnear) {}
  // The marked partners of pairs base..base+63 onto the lists, ascending.
  void take(int base, std::uint64_t marks_mid, std::uint64_t marks_near) {
    for (; marks_mid != 0; marks_mid &= marks_mid - 1) mid[nmid++] = base + __builtin_ctzll(marks_mid);
    for (; marks_near != 0; marks_near &= marks_near - 1) near[nnear++] = base + __builtin_ctzll(marks_near);
  }
  void counts_into(Sweep& s) const {
    s.nmid = nmid;
    s.nnear = nnear;
  }
};

// A row's sweep in AVX2 registers.  With the table a pair's class is its
// code (-2 intermediate); with the lists (ByDistance) the codes are near
// (>= 0) or -1, and an intermediate pair is one within cutof1.  The
// point-charge values come from inverse_roots, ev taken into i's population
// and the row's sums: few enough constants for the registers, so that the
// sums never leave them.
template <bool ByDistance>
struct SweepAvx2 : SweepRow {
  using SweepRow::SweepRow;
  __m256d vxi, vyi, vzi, vhi, vpi, inv_a02, vcut;
  __m256i none, middle;
  // Pairs j..j+3 into the four partial sums sum; the intermediate and near
  // ones marked in bits at..at+3 of marks_mid and marks_near.
  __attribute__((target("avx2,fma"), always_inline)) inline void four(int j, __m256d& sum, int at, std::uint64_t& marks_mid,
                                                                      std::uint64_t& marks_near) {
    const __m256i code = _mm256_cvtepi32_epi64(_mm_loadu_si128(reinterpret_cast<const __m128i*>(codes + j)));
    const __m256d is_near = _mm256_castsi256_pd(_mm256_cmpgt_epi64(code, none));
    const __m256d r2 = pair_kernels::squared_distances(vxi, vyi, vzi, x, y, z, j);
    const __m256d u = pair_kernels::inverse_roots(pair_kernels::monopole_squares(r2, vhi, ham, j, inv_a02));
    sum = _mm256_add_pd(sum, _mm256_andnot_pd(is_near, _mm256_mul_pd(u, _mm256_loadu_pd(pm + j))));
    _mm256_storeu_pd(v + j, _mm256_add_pd(_mm256_loadu_pd(v + j), _mm256_andnot_pd(is_near, _mm256_mul_pd(u, vpi))));
    const __m256d coded = ByDistance ? _mm256_cmp_pd(r2, vcut, _CMP_LE_OQ)
                                     : _mm256_castsi256_pd(_mm256_cmpeq_epi64(code, middle));
    const unsigned listed = _mm256_movemask_pd(is_near);
    const unsigned dipoles = _mm256_movemask_pd(_mm256_andnot_pd(is_near, coded));
    marks_mid |= std::uint64_t{dipoles} << at;
    marks_near |= std::uint64_t{listed} << at;
  }
};

// The pairs j0 <= j < j1 of whole blocks of eight, then of four, onto the
// row's sums and lists; returns the first pair not taken.
template <bool ByDistance>
__attribute__((target("avx2,fma"))) int sweep_avx2(Sweep& s, int i, int j0, int j1) {
  SweepAvx2<ByDistance> k(s);
  k.vxi = _mm256_set1_pd(k.x[i]);
  k.vyi = _mm256_set1_pd(k.y[i]);
  k.vzi = _mm256_set1_pd(k.z[i]);
  k.vhi = _mm256_set1_pd(k.ham[i]);
  k.vpi = _mm256_set1_pd(s.ev * s.pop_i);
  k.inv_a02 = _mm256_set1_pd(1.0 / s.a02);
  k.vcut = _mm256_set1_pd(s.cut1);
  k.none = _mm256_set1_epi64x(-1);
  k.middle = _mm256_set1_epi64x(-2);
  __m256d lo = _mm256_loadu_pd(s.raw), hi = _mm256_loadu_pd(s.raw + 4);
  // Runs of 64 pairs, their marks taken onto the lists after each (no
  // branch on them in the run), then the blocks left.
  int j = j0;
  for (; j + 64 <= j1; j += 64) {
    std::uint64_t marks_mid = 0, marks_near = 0;
    for (int at = 0; at < 64; at += 8) {
      k.four(j + at, lo, at, marks_mid, marks_near);
      k.four(j + at + 4, hi, at + 4, marks_mid, marks_near);
    }
    k.take(j, marks_mid, marks_near);
  }
  std::uint64_t marks_mid = 0, marks_near = 0;
  const int base = j;
  for (; j + 8 <= j1; j += 8) {
    k.four(j, lo, j - base, marks_mid, marks_near);
    k.four(j + 4, hi, j + 4 - base, marks_mid, marks_near);
  }
  if (j + 4 <= j1) {
    k.four(j, lo, j - base, marks_mid, marks_near);
    j += 4;
  }
  k.take(base, marks_mid, marks_near);
  _mm256_storeu_pd(s.raw, lo);
  _mm256_storeu_pd(s.raw + 4, hi);
  k.counts_into(s);
  return j;
}

// The same sweep eight pairs at a time in AVX-512 registers, lane l of the
// sum holding the pairs j = l + 1 (mod 8) as acc does.
// (GCC's AVX-512 headers warn of their own undefined vectors.)
#pragma GCC diagnostic push
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
template <bool ByDistance>
struct SweepAvx512 : SweepRow {
  using SweepRow::SweepRow;
  __m512d vxi, vyi, vzi, vhi, vpi, inv_a02, vcut, sum;
  __m512i none, middle;
  __attribute__((target("avx512f"), always_inline)) inline void eight(int j, int at, std::uint64_t& marks_mid,
                                                                       std::uint64_t& marks_near) {
    const __m512i code = _mm512_cvtepi32_epi64(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(codes + j)));
    const __mmask8 is_near = _mm512_cmpgt_epi64_mask(code, none);
    const __m512d r2 = pair_kernels::squared_distances(vxi, vyi, vzi, _mm512_loadu_pd(x + j), _mm512_loadu_pd(y + j),
                                                       _mm512_loadu_pd(z + j));
    const __m512d u =
        pair_kernels::inverse_roots(pair_kernels::monopole_squares(r2, vhi, _mm512_loadu_pd(ham + j), inv_a02));
    const __mmask8 far = static_cast<__mmask8>(~is_near);
    sum = _mm512_mask_add_pd(sum, far, sum, _mm512_mul_pd(u, _mm512_loadu_pd(pm + j)));
    const __m512d vj = _mm512_loadu_pd(v + j);
    _mm512_storeu_pd(v + j, _mm512_mask_add_pd(vj, far, vj, _mm512_mul_pd(u, vpi)));
    const __mmask8 coded = ByDistance ? _mm512_cmp_pd_mask(r2, vcut, _CMP_LE_OQ) : _mm512_cmpeq_epi64_mask(code, middle);
    marks_mid |= std::uint64_t{static_cast<unsigned>(coded & far)} << at;
    marks_near |= std::uint64_t{static_cast<unsigned>(is_near)} << at;
  }
};

template <bool ByDistance>
__attribute__((target("avx512f"))) int sweep_avx512(Sweep& s, int i, int j0, int j1) {
  SweepAvx512<ByDistance> k(s);
  k.vxi = _mm512_set1_pd(k.x[i]);
  k.vyi = _mm512_set1_pd(k.y[i]);
  k.vzi = _mm512_set1_pd(k.z[i]);
  k.vhi = _mm512_set1_pd(k.ham[i]);
  k.vpi = _mm512_set1_pd(s.ev * s.pop_i);
  k.inv_a02 = _mm512_set1_pd(1.0 / s.a02);
  k.vcut = _mm512_set1_pd(s.cut1);
  k.sum = _mm512_loadu_pd(s.raw);
  k.none = _mm512_set1_epi64(-1);
  k.middle = _mm512_set1_epi64(-2);
  int j = j0;
  for (; j + 64 <= j1; j += 64) {
    std::uint64_t marks_mid = 0, marks_near = 0;
    for (int at = 0; at < 64; at += 8) k.eight(j + at, at, marks_mid, marks_near);
    k.take(j, marks_mid, marks_near);
  }
  std::uint64_t marks_mid = 0, marks_near = 0;
  const int base = j;
  for (; j + 8 <= j1; j += 8) k.eight(j, j - base, marks_mid, marks_near);
  k.take(base, marks_mid, marks_near);
  _mm512_storeu_pd(s.raw, k.sum);
  k.counts_into(s);
  return j;
}

// Rows rows[0..Rows-1] over columns j0 <= j < j1 (whole blocks of eight)
// whose pairs with them are all far (none listed, none within cutof1): the
// sweep's values, sums and potentials in its order, without its classes
// and lists, the columns loaded once for all the rows.
template <int Rows>
__attribute__((target("avx512f"))) void far_rows_avx512(Sweep* const* s, const int* rows, int j0, int j1) {
  const double *x = field.x.data(), *y = field.y.data(), *z = field.z.data(), *ham = field.ham.data(),
               *pm = field.pm.data();
  double* v = field.v.data();
  const __m512d inv_a02 = _mm512_set1_pd(1.0 / s[0]->a02);
  __m512d vxi[Rows], vyi[Rows], vzi[Rows], vhi[Rows], vpi[Rows], sum[Rows];
  for (int r = 0; r < Rows; ++r) {
    const int i = rows[r];
    vxi[r] = _mm512_set1_pd(x[i]);
    vyi[r] = _mm512_set1_pd(y[i]);
    vzi[r] = _mm512_set1_pd(z[i]);
    vhi[r] = _mm512_set1_pd(ham[i]);
    vpi[r] = _mm512_set1_pd(s[r]->ev * s[r]->pop_i);
    sum[r] = _mm512_loadu_pd(s[r]->raw);
  }
  for (int j = j0; j + 8 <= j1; j += 8) {
    const __m512d xj = _mm512_loadu_pd(x + j), yj = _mm512_loadu_pd(y + j), zj = _mm512_loadu_pd(z + j);
    const __m512d hj = _mm512_loadu_pd(ham + j), pj = _mm512_loadu_pd(pm + j);
    __m512d vj = _mm512_loadu_pd(v + j);
    for (int r = 0; r < Rows; ++r) {
      const __m512d r2 = pair_kernels::squared_distances(vxi[r], vyi[r], vzi[r], xj, yj, zj);
      const __m512d u = pair_kernels::inverse_roots(pair_kernels::monopole_squares(r2, vhi[r], hj, inv_a02));
      sum[r] = _mm512_add_pd(sum[r], _mm512_mul_pd(u, pj));
      vj = _mm512_add_pd(vj, _mm512_mul_pd(u, vpi[r]));
    }
    _mm512_storeu_pd(v + j, vj);
  }
  for (int r = 0; r < Rows; ++r) _mm512_storeu_pd(s[r]->raw, sum[r]);
}
#pragma GCC diagnostic pop
bool have_avx512() {
  static const bool yes = use_avx512();
  return yes;
}
#endif

// The pairs j0 <= j < j1 of row i onto its sums and lists.
void sweep(Sweep& s, int i, int j0, int j1) {
  int j = j0;
#if defined(__x86_64__) && defined(__GNUC__)
  if (have_avx512())
    j = s.by_distance ? sweep_avx512<true>(s, i, j0, j1) : sweep_avx512<false>(s, i, j0, j1);
  else if (have_avx2())
    j = s.by_distance ? sweep_avx2<true>(s, i, j0, j1) : sweep_avx2<false>(s, i, j0, j1);
#endif
  for (; j < j1; ++j) sweep_pair(s, i, j);
}
// The row's sum for i.
double row_sum(const Sweep& s) {
  double t[8];
  for (int l = 0; l < 8; ++l) t[l] = s.ev * s.raw[l] + s.acc[l];
  return ((t[0] + t[1]) + (t[2] + t[3])) + ((t[4] + t[5]) + (t[6] + t[7]));
}

// The sweeps of the rows of a block: sixteen consecutive atoms, their pairs
// with the atoms before the block swept together in runs of 1024 columns,
// which stay in the cache while each row takes them (row by row the columns
// of a large molecule come from memory again for every row); each row then
// sweeps the pairs within the block and is finished in turn.  Each pair is
// taken once and each row's partners in ascending order, as row by row.
constexpr int block_rows = 16, run_columns = 1024;
// The columns in chunks of 64 (chunk c: atoms 64 c + 1 .. 64 c + 64, whole
// chunks only) and the box of each, so that a block can tell the chunks
// whose pairs with all its rows are far.
constexpr int chunk_columns = 64;
struct ChunkBoxes {
  std::vector<double> lo, hi;  // x, y, z of chunk c at 3 c
  int n = 0;
  void take(int numat) {
    n = numat / chunk_columns;
    lo.assign(3 * static_cast<std::size_t>(n), 0.0);
    hi.assign(3 * static_cast<std::size_t>(n), 0.0);
    for (int c = 0; c < n; ++c) box(c * chunk_columns + 1, (c + 1) * chunk_columns, &lo[3 * c], &hi[3 * c]);
  }
  // The box of atoms j0..j1.
  static void box(int j0, int j1, double* l, double* h) {
    const double* xyz[3] = {field.x.data(), field.y.data(), field.z.data()};
    for (int k = 0; k < 3; ++k) {
      l[k] = h[k] = xyz[k][j0];
      for (int j = j0 + 1; j <= j1; ++j) {
        l[k] = std::min(l[k], xyz[k][j]);
        h[k] = std::max(h[k], xyz[k][j]);
      }
    }
  }
  // The least squared distance between chunk c's box and the box (l, h).
  double gap2(int c, const double* l, const double* h) const {
    double d2 = 0.0;
    for (int k = 0; k < 3; ++k) {
      const double g = std::max({0.0, lo[3 * c + k] - h[k], l[k] - hi[3 * c + k]});
      d2 += g * g;
    }
    return d2;
  }
};
// A row's sweep, its lists, and with the pair lists the class of each
// partner (near ones only, the others -1).
struct BlockRow {
  Sweep s;
  std::vector<int> mid, near, classes, listed_atoms;
  std::vector<long> listed_codes;
};
struct Block {
  std::vector<BlockRow> rows;
  int first = 0;
};

// The dipole terms of row i's intermediate partners mid[q0..nmid-1] (their
// coefficients in dip) into sums: the s-p dipole of i with each partner's
// population into i's s-p elements and that partner's potential, the
// partner's with i's population into its s-p elements and i's potential.
// An atom with s alone has no dipole coefficients and s-p densities of 0.
void dipole_terms(int i, int q0, int nmid, bool pi, DipoleSums& sums) {
  const double pop_i = field.pm[i], *psp_i = &field.psp[3 * static_cast<std::size_t>(i)];
  for (int q = q0; q < nmid; ++q) {
    const int j = field.mid[q], lane = q & 3;
    const double* o = &field.dip[6 * static_cast<std::size_t>(q)];
    if (pi) {
      double dot = 0.0;
      for (int k = 0; k < 3; ++k) {
        sums.e[k][lane] += o[k] * field.pm[j];
        dot += o[k] * psp_i[k];
      }
      field.v[j] += 2.0 * dot;
    }
    double* e_j = &field.e[3 * static_cast<std::size_t>(j)];
    const double* psp_j = &field.psp[3 * static_cast<std::size_t>(j)];
    double dot = 0.0;
    for (int k = 0; k < 3; ++k) {
      e_j[k] += o[k + 3] * pop_i;
      dot += o[k + 3] * psp_j[k];
    }
    sums.d[lane] += 2.0 * dot;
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

// The near partners j < i of atom i, ascending, and their block offsets,
// as ijbo classes them: down the table's column, or from i's pair lists
// (a listed partner within cutof2; any other one is not near).
template <typename Offset>
void near_partners(int i, Offset offset, std::vector<int>& atoms, std::vector<long>& codes) {
  using namespace vorlan_c;
  atoms.clear();
  codes.clear();
  if (lijbo && nijbo.allocated()) {
    table_column_partners(i, [](int code) { return code >= 0; }, atoms, codes);
    return;
  }
  if (lijbo) {  // every pair near
    for (int j = 1; j < i; ++j) {
      atoms.push_back(j);
      codes.push_back(offset(j, i));
    }
    return;
  }
  for (int q = iij(i); q < numij(i); ++q) {
    const int j = ijall(q);
    const double r2 = vorlan_pair_r2(j, i);
    if (j < i && !(r2 > overlaps_c::cutof1) && !(r2 > overlaps_c::cutof2)) {
      atoms.push_back(j);
      codes.push_back(iijj(q));
    }
  }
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
  std::vector<int> atoms;
  std::vector<long> codes;
  for (int i = 1; i <= numat; ++i) {
    const int ti = iorbs(i) * (iorbs(i) + 1) / 2;
    if (ti == 0) continue;
    near_partners(i, offset, atoms, codes);
    for (int j : atoms) total += static_cast<long>(ti) * (iorbs(j) * (iorbs(j) + 1) / 2);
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
    near_partners(i, offset, atoms, codes);
    for (int j : atoms) {
      const int tj = iorbs(j) * (iorbs(j) + 1) / 2;
      if (tj == 0) continue;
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
  // A full build of a molecule with a pair index sweeps the far and
  // intermediate pairs of each atom at once, into each atom's potential
  // and s-p elements (added to its block after the walk).
  const bool swept = together && mode == 0 && (!lijbo || nijbo.allocated());
  if (swept) field.take_populations(pop, pown, at);
  static Block block;
  // With the lists and AVX-512: of the chunks before a block, those whose
  // pairs with all its rows are far (no listed partner in them, and their
  // boxes apart by more than cutof1 with a margin far beyond the rounding
  // of a squared distance).
  static ChunkBoxes chunks;
  static std::vector<char> all_far;
  bool lean = false;
#if defined(__x86_64__) && defined(__GNUC__)
  lean = swept && !lijbo && have_avx512();
#endif
  if (lean) chunks.take(numat);
  if (swept) {
    block.rows.resize(block_rows);
    block.first = 0;
    for (BlockRow& r : block.rows) {
      r.mid.assign(static_cast<std::size_t>(numat) + 5, 0);
      r.near.assign(static_cast<std::size_t>(numat) + 5, 0);
      if (!lijbo) r.classes.assign(static_cast<std::size_t>(numat) + 1, -1);
    }
  }
  // The rows first..first+15 of the block of atom i set up and swept over
  // the atoms before the block.
  auto start_block = [&](int i) {
    block.first = (i - 1) / block_rows * block_rows + 1;
    const int last = std::min(block.first + block_rows - 1, numat);
    for (int a = block.first; a <= last; ++a) {
      if (iorbs(a) == 0) continue;
      BlockRow& r = block.rows[a - block.first];
      Sweep& s = r.s;
      s = Sweep();
      s.pop_i = pop(a);
      s.cut1 = overlaps_c::cutof1;
      s.mid = r.mid.data();
      s.near = r.near.data();
      if (lijbo) {
        s.codes = nijbo.ptr(1, a) - 1;
      } else {
        // Listed partners within cutof2 are near, the others classed by
        // their distance, as ijbo gives them.
        s.by_distance = true;
        s.codes = r.classes.data();
        near_partners(a, offset, r.listed_atoms, r.listed_codes);
        for (std::size_t q = 0; q < r.listed_atoms.size(); ++q)
          r.classes[r.listed_atoms[q]] = static_cast<int>(r.listed_codes[q]);
      }
    }
    Sweep* active[block_rows];
    int rows[block_rows], nrows = 0;
    for (int a = block.first; a <= last; ++a)
      if (iorbs(a) > 0) {
        active[nrows] = &block.rows[a - block.first].s;
        rows[nrows++] = a;
      }
    if (lean) {
      double l[3], h[3];
      ChunkBoxes::box(block.first, last, l, h);
      const int n = std::min(chunks.n, (block.first - 1) / chunk_columns);
      all_far.assign(static_cast<std::size_t>(n), 0);
      for (int c = 0; c < n; ++c) all_far[c] = chunks.gap2(c, l, h) > overlaps_c::cutof1 * (1.0 + 1.0e-6);
      for (int q = 0; q < nrows; ++q)
        for (int j : block.rows[rows[q] - block.first].listed_atoms)
          if ((j - 1) / chunk_columns < n) all_far[(j - 1) / chunk_columns] = 0;
    }
    auto far_chunk = [&](int j) {
      const int c = (j - 1) / chunk_columns;
      return lean && c < static_cast<int>(all_far.size()) && all_far[c] != 0;
    };
    for (int j0 = 1; j0 < block.first; j0 += run_columns) {
      const int j1 = std::min(j0 + run_columns, block.first);
      // Stretches of far chunks and of the others, each taken by the rows in
      // turn: a column's potential takes the rows in order and each row its
      // columns in order, as row by row over the run.
      for (int ja = j0; ja < j1;) {
        const bool far = far_chunk(ja);
        int jb = ja;
        while (jb < j1 && far_chunk(jb) == far) jb = std::min(jb + chunk_columns, j1);
        if (!far) {
          for (int q = 0; q < nrows; ++q) sweep(*active[q], rows[q], ja, jb);
        } else {
#if defined(__x86_64__) && defined(__GNUC__)
          int q = 0;
          for (; q + 2 <= nrows; q += 2) far_rows_avx512<2>(active + q, rows + q, ja, jb);
          if (q < nrows) far_rows_avx512<1>(active + q, rows + q, ja, jb);
#endif
        }
        ja = jb;
      }
    }
  };
  // A full build of a molecule reads the near pairs' integrals from the kept
  // ones (the same values rotate gives) when they fit.
  const KeptIntegrals* store = direct && molecule == 1 && mode == 0 ? kept_integrals(offset) : nullptr;
  const View1<const double> stored = store ? View1<const double>(store->w.data(), static_cast<long>(store->w.size()))
                                           : View1<const double>(wjloc.data(), 2025);
  long next_kept = 0;
  int kr = 0;
  // The terms of near pair (i, j) (j <= i, block at code), in the walk's
  // order (the kept integrals and w are read in it).
  auto near_pair = [&](int i, int j, long code, bool active) {
    const int ni = iorbs(i), ti = ni * (ni + 1) / 2, nj = iorbs(j), tj = nj * (nj + 1) / 2;
    double* fii = &fown[at[i]];
    double* fjj = &fown[at[j]];
    const double* pii = &pown[at[i]];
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
      if (ni > 5 || nj > 5 || self || ((ni == 1) != (nj == 1) && cj_w.data() != cx_w.data())) {
        focd2z(ni, nj, fii, fjj, fij, pii, pjj, pij, cj_w, cx_w, self, k0);
      } else if ((ni == 1) != (nj == 1) && cj_w.data() == cx_w.data()) {
        sps_for_vorlan(ni, pii, pjj, pij, cj_w.data() + k0, fii, fjj, fij);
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
  };
  for (int i = 1; i <= numat; ++i) {
    const int ni = iorbs(i), ti = ni * (ni + 1) / 2;
    const bool i_active = in_set[i] != 0;
    if (ni == 0) continue;
    double* fii = &fown[at[i]];
    const double* pii = &pown[at[i]];
    const int jmax = molecule == 1 ? i - 1 : i;
    if (swept) {
      // Far and intermediate partners in one sweep, then the near ones.
      if (block.first == 0 || i >= block.first + block_rows) start_block(i);
      BlockRow& r = block.rows[i - block.first];
      Sweep& s = r.s;
      sweep(s, i, block.first, jmax + 1);
      const double row = row_sum(s);
      // The dipole routines read the row's intermediate partners from field.
      field.mid.swap(r.mid);
      int nmid = 0;
      for (int q = 0; q < s.nmid; ++q)
        if (iorbs(field.mid[q]) > 0) field.mid[nmid++] = field.mid[q];
      // Their dipole terms: whole blocks of four at once where AVX2 runs,
      // the same sums in the same order.
      DipoleSums sums;
      int q = 0;
#if defined(__x86_64__) && defined(__GNUC__)
      if (have_avx2()) q = dipoles_avx2<true>(i, nmid, ni > 1, &sums);
#endif
      dipoles(i, q, nmid);
      dipole_terms(i, q, nmid, ni > 1, sums);
      auto total = [](const double* x) { return (x[0] + x[1]) + (x[2] + x[3]); };
      field.v[i] += row;
      field.v[i] += total(sums.d);
      for (int k = 0; k < 3; ++k) field.e[3 * static_cast<std::size_t>(i) + k] += total(sums.e[k]);
      for (int q = 0; q < s.nnear; ++q) {
        const int j = r.near[q];
        if (iorbs(j) > 0) near_pair(i, j, s.codes[j], true);
      }
      field.mid.swap(r.mid);
      if (!lijbo)
        for (int j : r.listed_atoms) r.classes[j] = -1;
      if (!direct) fock1_for_vorlan(fii, pii, vj, kr, ni, ti);
      continue;
    }
    int next_mid = 0;
    if (together) {
      monopoles(i, jmax);
      int nmid = 0;
      // The intermediate partners in the walk's order (it skips atoms
      // without orbitals, such as point charges).
      for (int j = 1; j <= jmax; ++j)
        if (iorbs(j) > 0 && offset(j, i) == -2) field.mid[nmid++] = j;
      dipoles(i, 0, nmid);
    }
    for (int j = 1; j <= jmax; ++j) {
      const int nj = iorbs(j);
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
      near_pair(i, j, code, active);
    }
    if (!direct) fock1_for_vorlan(fii, pii, vj, kr, ni, ti);
  }
  if (swept)
    for (int a = 1; a <= numat; ++a) {
      double* faa = &fown[at[a]];
      for (int m = 1; m <= iorbs(a); ++m) faa[m * (m + 1) / 2 - 1] += field.v[a];
      if (iorbs(a) > 1)
        for (int k = 0; k < 3; ++k) faa[(k + 2) * (k + 1) / 2] += field.e[3 * static_cast<std::size_t>(a) + k];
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
