// Derivative of the solvent's part of the Fock matrix with one atom
// coordinate at a frozen density, the cavity following the atoms as the
// solvent gradient takes it (segments with their atoms and turning frames,
// closure pieces with their arcs, areas and fine points with both).  The
// non-variational gradients (C.I., half-electron) need it: the orbitals
// respond to the moving cavity.
#include <algorithm>
#include <cmath>
#include <vector>

#include "cosmo/cavity.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "cosmo/linear_terms.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

void dfock_solvent(int atom, int axis, View1<double> f) {
  using namespace cosmo_c;
  using common_arrays_c::coord;
  using common_arrays_c::nfirst;
  using common_arrays_c::nlast;
  if (fepsi == 0.0 || nps <= 0) return;
  const cavity::Work& w = cavity::built;
  if (w.numat != molkst_c::numat || static_cast<int>(w.pend.size()) < nps + 1) return;
  const int numat = molkst_c::numat, lm61 = molkst_c::lm61, n = nps, c0 = axis - 1;
  const double ke = funcon_c::fpc(3) * funcon_c::fpc(4);
  cavity::Rates t;
  cavity::rates(w, atom, axis, t);
  std::vector<char> moved(static_cast<std::size_t>(n) + 1, 0);
  for (int k : t.moved) moved[k] = 1;

  // d(B q)/dx at fixed q, and d(phi)/dx at the fixed charges: each segment
  // moves against each atom's distributions by its own rate less the atom's.
  std::vector<double> dbq(static_cast<std::size_t>(std::max(lm61, 1)), 0.0), dphi(static_cast<std::size_t>(n), 0.0);
  // The B elements are smooth at the segments' distances: their derivative
  // by central differences of the same elements along the relative motion.
  const double h = 1.0e-5;
  double bp[45], bm[45];
  for (int k = 1; k <= n; ++k) {
    const double* dc = &t.centre[3 * static_cast<std::size_t>(k - 1)];
    for (int j = 1; j <= numat; ++j) {
      double v[3] = {dc[0], dc[1], dc[2]};
      if (j == atom) v[c0] -= 1.0;
      if (v[0] == 0.0 && v[1] == 0.0 && v[2] == 0.0) continue;
      const double r[3] = {cosurf(1, k) - coord(1, j), cosurf(2, k) - coord(2, j), cosurf(3, k) - coord(3, j)};
      const int nj = nlast(j) - nfirst(j) + 1;
      if (nj < 1) {
        // A core without orbitals: a point charge at the atom.
        const double z = parameters_c::tore(common_arrays_c::nat(j));
        const double r2 = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
        dphi[static_cast<std::size_t>(k - 1)] -= z * (r[0] * v[0] + r[1] * v[1] + r[2] * v[2]) / (r2 * std::sqrt(r2));
        continue;
      }
      const double up[3] = {r[0] + h * v[0], r[1] + h * v[1], r[2] + h * v[2]},
                   down[3] = {r[0] - h * v[0], r[1] - h * v[1], r[2] - h * v[2]};
      const double zero[3] = {0.0, 0.0, 0.0};
      get_bvec(up, zero, nj, common_arrays_c::nat(j), bp);
      get_bvec(down, zero, nj, common_arrays_c::nat(j), bm);
      const int first = idenat(j), m = nj * (nj + 1) / 2;
      double d = 0.0;
      for (int e = 0; e < m; ++e) {
        const double g = (bp[e] - bm[e]) / (2.0 * h);
        d += g * qdenet(first + e, 3);
        dbq[static_cast<std::size_t>(first + e - 1)] += g * qscnet(k, 3);
      }
      dphi[static_cast<std::size_t>(k - 1)] += d;
    }
  }

  // fepsi d(phi) + d(A) q, d(A) over the pairs with a moving segment: near
  // pairs and each segment with itself through their fine points, the
  // others as point charges.
  std::vector<cavity::Fine> fine;
  std::vector<long> at;
  if (!cavity::all_fine(w, n, fine, at)) return;
  std::vector<double> v(static_cast<std::size_t>(n));
  for (int k = 1; k <= n; ++k) v[static_cast<std::size_t>(k - 1)] = fepsi * dphi[static_cast<std::size_t>(k - 1)];
  // d(sum a(p) a(q) / |p - q|) over the fine points of segments k and l (p < q when k = l).
  auto fine_rate = [&](int k, int l, double& sum) {
    double d = 0.0;
    sum = 0.0;
    for (long p = t.at[k - 1]; p < t.at[k]; ++p) {
      const cavity::Fine& u = fine[static_cast<std::size_t>(p)];
      const double* du = &t.fine[4 * static_cast<std::size_t>(p)];
      for (long q = t.at[l - 1]; q < (k == l ? p : t.at[l]); ++q) {
        const cavity::Fine& x = fine[static_cast<std::size_t>(q)];
        const double* dx = &t.fine[4 * static_cast<std::size_t>(q)];
        const double e[3] = {u.x - x.x, u.y - x.y, u.z - x.z};
        const double inv = 1.0 / std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
        const double de = e[0] * (du[0] - dx[0]) + e[1] * (du[1] - dx[1]) + e[2] * (du[2] - dx[2]);
        sum += u.a * x.a * inv;
        d += (du[3] * x.a + u.a * dx[3]) * inv - u.a * x.a * de * inv * inv * inv;
      }
    }
    return d;
  };
  for (int k : t.moved) {
    const double ak = cosurf(4, k), dak = t.area[static_cast<std::size_t>(k - 1)];
    {
      double s = 0.0;
      double ds = 2.0 * fine_rate(k, k, s);
      s *= 2.0;
      for (long p = t.at[k - 1]; p < t.at[k]; ++p) {
        const double a = fine[static_cast<std::size_t>(p)].a;
        s += 3.7221530869015833 * std::pow(a, 1.5);
        ds += 1.5 * 3.7221530869015833 * std::sqrt(a) * t.fine[4 * static_cast<std::size_t>(p) + 3];
      }
      v[static_cast<std::size_t>(k - 1)] += (ds / (ak * ak) - 2.0 * s * dak / (ak * ak * ak)) * qscnet(k, 3);
    }
    const double* dk = &t.centre[3 * static_cast<std::size_t>(k - 1)];
    for (int l = 1; l <= n; ++l) {
      if (l == k || (moved[l] != 0 && l < k)) continue;  // each pair once
      const double* dl = &t.centre[3 * static_cast<std::size_t>(l - 1)];
      const double d[3] = {cosurf(1, k) - cosurf(1, l), cosurf(2, k) - cosurf(2, l), cosurf(3, k) - cosurf(3, l)};
      const double r2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
      double da;
      if (r2 > disex2) {
        da = -(d[0] * (dk[0] - dl[0]) + d[1] * (dk[1] - dl[1]) + d[2] * (dk[2] - dl[2])) / (r2 * std::sqrt(r2));
      } else {
        const double al = cosurf(4, l), dal = t.area[static_cast<std::size_t>(l - 1)];
        double s = 0.0;
        const double ds = fine_rate(k, l, s);
        da = ds / (ak * al) - s / (ak * al) * (dak / ak + dal / al);
      }
      v[static_cast<std::size_t>(k - 1)] += da * qscnet(l, 3);
      v[static_cast<std::size_t>(l - 1)] += da * qscnet(k, 3);
    }
  }
  // d(q) = -A^-1 (fepsi d(phi) + d(A) q): the solve gives A^-1 (...), its sign is taken below.
  std::vector<double> dq(static_cast<std::size_t>(n));
  coscl2(View1<const double>(amat), View1<const int>(nsetf), View1<double>(dq.data(), n),
         View1<const double>(v.data(), n), n);
  // d(F) = -ke (d(B) q + B d(q)) on the one-centre distributions.
  for (int k = 1; k <= n; ++k) {
    const double* b = &bmat(1, k);
    const double x = dq[static_cast<std::size_t>(k - 1)];
    for (int i = 0; i < lm61; ++i) dbq[static_cast<std::size_t>(i)] -= b[i] * x;
  }
  for (int i = 1; i <= lm61; ++i) f(ipiden(i)) -= ke * dbq[static_cast<std::size_t>(i - 1)];
}

}  // namespace karvo
