// Fock matrix of a VORLAN run in the atom-pair storage: h plus the
// two-electron terms of p, full NDDO terms for near pairs, charge and
// dipole electrostatics beyond the near cut-off.
#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "integrals/integrals.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "results/results.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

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
  std::vector<long> own(static_cast<std::size_t>(numat) + 1, 0), at(static_cast<std::size_t>(numat) + 1, 0);
  long total = 0;
  for (int i = 1; i <= numat; ++i) {
    own[i] = offset(i, i);
    at[i] = total;
    total += iorbs(i) * (iorbs(i) + 1) / 2;
  }
  std::vector<double> fown(static_cast<std::size_t>(total) + 1, 0.0);
  for (int i = 1; i <= numat; ++i)
    for (int k = 0; k < iorbs(i) * (iorbs(i) + 1) / 2; ++k) fown[at[i] + k] = f(own[i] + 1 + k);
  int kr = 0;
  for (int i = 1; i <= numat; ++i) {
    const int ni = iorbs(i), ti = ni * (ni + 1) / 2;
    const bool i_active = in_set[i] != 0;
    if (ni == 0) continue;
    const long oii = own[i];
    double* fii = &fown[at[i]];
    const double* pii = &p(oii + 1);
    const int jmax = molecule == 1 ? i - 1 : i;
    for (int j = 1; j <= jmax; ++j) {
      const int nj = iorbs(j), tj = nj * (nj + 1) / 2;
      const bool j_active = in_set[j] != 0;
      if (nj == 0) continue;
      const bool active = mode == 0 || i_active || j_active;
      const long code = offset(j, i);
      const long ojj = own[j];
      double* fjj = &fown[at[j]];
      if (code < 0) {
        const bool pi = ni > 1, pj = nj > 1, middle = code == -2;
        if (active) {
          double u = 0.0, ci[3] = {0.0, 0.0, 0.0}, cj[3] = {0.0, 0.0, 0.0};
          if (semidr) {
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
            const double* pjj = &p(ojj + 1);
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
        continue;
      }
      if (active) {
        View1<const double> cj_w = vj, cx_w = vx;
        int k0 = kr;
        if (direct) {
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
        const double* pjj = &p(ojj + 1);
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

}  // namespace karvo
