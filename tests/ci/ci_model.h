// Model active spaces for the C.I. tests: random integrals with the
// eightfold symmetry, microstates from the strings of each spin with the
// excitation selections, and an independent Hamiltonian and S^2 built
// from creation and annihilation operators on spin-orbital bit strings.
#pragma once

#include <cmath>
#include <cstdint>
#include <map>
#include <random>
#include <vector>

#include "ci/ci.h"
#include "ci/meci_c.h"
#include "ci/meci_state.h"
#include "modules/array.h"

namespace karvo::ci_test {

// Integrals (ij|kl) with the eightfold symmetry, a dominant Coulomb part.
inline void random_integrals(int n, std::mt19937& g, Array<double, 4>& xy) {
  std::uniform_real_distribution<double> u(-0.5, 0.5);
  xy.allocate_fill(0.0, n, n, n, n);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j)
      for (int k = 1; k <= n; ++k)
        for (int l = 1; l <= k; ++l) {
          if (ipack(i, j) < ipack(k, l)) continue;
          double v = u(g);
          if (i == j && k == l) v += 5.0;
          xy(i, j, k, l) = xy(j, i, k, l) = xy(i, j, l, k) = xy(j, i, l, k) = v;
          xy(k, l, i, j) = xy(l, k, i, j) = xy(k, l, j, i) = xy(l, k, j, i) = v;
        }
}

enum class Selection { full, cis, cisd, cisdt, peci };

// Microstates of nupp alpha and ndown beta electrons in nmos M.O.s with
// the selection; into meci_c (microa, microb, lab, nalmat, spin terms).
inline void make_microstates(int nmos, int nupp, int ndown, Selection sel) {
  using namespace meci_c;
  const int limci = sel == Selection::cis ? 2 : sel == Selection::cisd || sel == Selection::peci ? 4
                    : sel == Selection::cisdt ? 6 : 0;
  auto binom = [](int n, int k) {
    double f = 1.0;
    for (int i = 1; i <= k; ++i) f = f * (n - k + i) / i;
    return static_cast<int>(std::lround(f));
  };
  int la = binom(nmos, nupp), lb = binom(nmos, ndown);
  Array2<int> sa(nmos, la), sb(nmos, lb);
  perm(sa, nupp, nmos, la, limci);
  perm(sb, ndown, nmos, lb, limci);
  std::vector<std::pair<int, int>> kept;
  for (int i = 1; i <= la; ++i)
    for (int j = 1; j <= lb; ++j) {
      int d = 0;
      for (int m = 1; m <= nmos; ++m) d += std::abs(sa(m, i) - sa(m, 1)) + std::abs(sb(m, j) - sb(m, 1));
      if (sel == Selection::peci && d > 2) {
        bool same = true;
        for (int m = 1; m <= nmos; ++m) same = same && sa(m, i) == sb(m, j);
        if (!same) continue;
      }
      if (limci == 0 || d <= limci) kept.emplace_back(i, j);
    }
  meci_c::nmos = nmos;
  lab = static_cast<int>(kept.size());
  microa.allocate(nmos, lab);
  microb.allocate(nmos, lab);
  for (int m = 1; m <= lab; ++m)
    for (int q = 1; q <= nmos; ++q) {
      microa(q, m) = sa(q, kept[m - 1].first);
      microb(q, m) = sb(q, kept[m - 1].second);
    }
  nalmat.allocate(lab);
  meci_run::spin.allocate(lab);
  meci_run::xx = nupp + ndown;
  microstate_terms();
  ispqr.allocate_fill(-99999, lab, nmeci + 1);
}

// Spin-orbital bits in the order alpha 1, beta 1, alpha 2, ...
inline std::uint32_t bits_of(int m) {
  std::uint32_t b = 0;
  for (int q = 1; q <= meci_c::nmos; ++q) {
    if (meci_c::microa(q, m)) b |= 1u << (2 * (q - 1));
    if (meci_c::microb(q, m)) b |= 1u << (2 * (q - 1) + 1);
  }
  return b;
}

// a_p or a+_p on a determinant: false when the result vanishes.
inline bool annihilate(std::uint32_t& d, int p, double& sign) {
  if (!(d >> p & 1u)) return false;
  if (__builtin_popcount(d & ((1u << p) - 1u)) % 2) sign = -sign;
  d &= ~(1u << p);
  return true;
}
inline bool create(std::uint32_t& d, int p, double& sign) {
  if (d >> p & 1u) return false;
  if (__builtin_popcount(d & ((1u << p) - 1u)) % 2) sign = -sign;
  d |= 1u << p;
  return true;
}

// Dense matrices (lab x lab, by columns) of H - g and S^2 over the
// microstates of meci_c: one-electron part h, two-electron part xy.
inline void independent(const std::vector<double>& h, const Array<double, 4>& xy, double g, std::vector<double>& hm,
                        std::vector<double>& s2) {
  using namespace meci_c;
  const int n = nmos;
  std::map<std::uint32_t, int> index;
  for (int m = 1; m <= lab; ++m) index[bits_of(m)] = m;
  hm.assign(static_cast<std::size_t>(lab) * lab, 0.0);
  s2.assign(static_cast<std::size_t>(lab) * lab, 0.0);
  auto add = [&](std::vector<double>& mat, int col, std::uint32_t d, double v) {
    auto it = index.find(d);
    if (it != index.end()) mat[static_cast<std::size_t>(col - 1) * lab + it->second - 1] += v;
  };
  const int ns = 2 * n;
  auto orb = [](int p) { return p / 2 + 1; };
  auto spin_of = [](int p) { return p % 2; };
  for (int col = 1; col <= lab; ++col) {
    const std::uint32_t d0 = bits_of(col);
    add(hm, col, d0, -g);
    // One-electron part.
    for (int p = 0; p < ns; ++p)
      for (int q = 0; q < ns; ++q) {
        if (spin_of(p) != spin_of(q)) continue;
        std::uint32_t d = d0;
        double sg = 1.0;
        if (!annihilate(d, q, sg) || !create(d, p, sg)) continue;
        add(hm, col, d, sg * h[static_cast<std::size_t>((orb(q) - 1) * n + orb(p) - 1)]);
      }
    // Two-electron part: 1/2 sum (pq|rs) a+p a+r a_s a_q.
    for (int p = 0; p < ns; ++p)
      for (int q = 0; q < ns; ++q) {
        if (spin_of(p) != spin_of(q)) continue;
        for (int r = 0; r < ns; ++r)
          for (int s = 0; s < ns; ++s) {
            if (spin_of(r) != spin_of(s)) continue;
            std::uint32_t d = d0;
            double sg = 1.0;
            if (!annihilate(d, q, sg) || !annihilate(d, s, sg) || !create(d, r, sg) || !create(d, p, sg)) continue;
            add(hm, col, d, 0.5 * sg * xy(orb(p), orb(q), orb(r), orb(s)));
          }
      }
    // S^2 = S- S+ + Sz (Sz + 1).
    int na = 0, nb = 0;
    for (int p = 0; p < ns; ++p)
      if (d0 >> p & 1u) (spin_of(p) == 0 ? na : nb)++;
    const double sz = 0.5 * (na - nb);
    add(s2, col, d0, sz * (sz + 1.0));
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        std::uint32_t d = d0;
        double sg = 1.0;
        // S+ = sum a+_ja a_jb, then S- = sum a+_ib a_ia.
        if (!annihilate(d, 2 * (j - 1) + 1, sg) || !create(d, 2 * (j - 1), sg)) continue;
        if (!annihilate(d, 2 * (i - 1), sg) || !create(d, 2 * (i - 1) + 1, sg)) continue;
        add(s2, col, d, sg);
      }
  }
}

}  // namespace karvo::ci_test
