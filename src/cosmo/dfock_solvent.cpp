// Derivative of the solvent's part of the Fock matrix with one atom
// coordinate at a frozen density, the segments moving with their atoms as
// the solvent gradient takes them (segment pairs on different atoms as
// point charges, the self-interaction with the area the closure pairs
// expose).  The non-variational gradients (C.I., half-electron) need it:
// the orbitals respond to the moving cavity.
#include <algorithm>
#include <cmath>
#include <vector>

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
  const int numat = molkst_c::numat, lm61 = molkst_c::lm61, c = axis - 1;
  const double ke = funcon_c::fpc(3) * funcon_c::fpc(4);
  // d(B q)/dx at fixed q, and d(phi)/dx at the fixed charges.
  std::vector<double> dbq(static_cast<std::size_t>(std::max(lm61, 1)), 0.0), dphi(static_cast<std::size_t>(nps), 0.0);
  // The B elements are smooth at the segments' distances: their derivative
  // by central differences of the same elements.
  const double h = 1.0e-5;
  double bp[45], bm[45];
  for (int k = 1; k <= nps; ++k) {
    const int ak = iatsp(k);
    const double s[3] = {cosurf(1, k), cosurf(2, k), cosurf(3, k)};
    for (int j = 1; j <= numat; ++j) {
      // The segment and the distribution move apart only when one of
      // their atoms is the one that moves.
      if ((j == atom) == (ak == atom)) continue;
      const double sign = j == atom ? -1.0 : 1.0;
      const double r[3] = {s[0] - coord(1, j), s[1] - coord(2, j), s[2] - coord(3, j)};
      const int n = nlast(j) - nfirst(j) + 1;
      if (n < 1) {
        // A core without orbitals: a point charge at the atom.
        const double z = parameters_c::tore(common_arrays_c::nat(j));
        const double r2 = r[0] * r[0] + r[1] * r[1] + r[2] * r[2];
        dphi[static_cast<std::size_t>(k - 1)] -= sign * z * r[c] / (r2 * std::sqrt(r2));
        continue;
      }
      double up[3] = {r[0], r[1], r[2]}, down[3] = {r[0], r[1], r[2]};
      up[c] += h;
      down[c] -= h;
      const double zero[3] = {0.0, 0.0, 0.0};
      get_bvec(up, zero, n, common_arrays_c::nat(j), bp);
      get_bvec(down, zero, n, common_arrays_c::nat(j), bm);
      const int first = idenat(j), m = n * (n + 1) / 2;
      double d = 0.0;
      for (int e = 0; e < m; ++e) {
        const double g = sign * (bp[e] - bm[e]) / (2.0 * h);
        d += g * qdenet(first + e, 3);
        dbq[static_cast<std::size_t>(first + e - 1)] += g * qscnet(k, 3);
      }
      dphi[static_cast<std::size_t>(k - 1)] += d;
    }
  }
  // fepsi d(phi) + d(A) q.
  std::vector<double> v(static_cast<std::size_t>(nps));
  for (int k = 1; k <= nps; ++k) {
    const int ak = iatsp(k);
    double s = fepsi * dphi[static_cast<std::size_t>(k - 1)];
    for (int l = 1; l <= nps; ++l) {
      const int al = iatsp(l);
      if (al == ak || (ak != atom && al != atom)) continue;
      const double d[3] = {cosurf(1, k) - cosurf(1, l), cosurf(2, k) - cosurf(2, l), cosurf(3, k) - cosurf(3, l)};
      const double r2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
      const double g = d[c] / (r2 * std::sqrt(r2));
      s += (ak == atom ? -g : g) * qscnet(l, 3);
    }
    v[static_cast<std::size_t>(k - 1)] = s;
  }
  for (int p = 1; p <= nipc; ++p) {
    const int a = isude(1, p), b = isude(2, p);
    if (atom != a && atom != b) continue;
    const double d[3] = {coord(1, b) - coord(1, a), coord(2, b) - coord(2, a), coord(3, b) - coord(3, a)};
    const double r = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double dr = (atom == b ? 1.0 : -1.0) * d[c] / r;
    const double rate_a = sude(1, p) / arat(a), rate_b = sude(2, p) / arat(b);
    for (int k = 1; k <= nps; ++k) {
      const int ak = iatsp(k);
      if (ak != a && ak != b) continue;
      v[static_cast<std::size_t>(k - 1)] +=
          -0.5 * segment_self_interaction(k) * (ak == a ? rate_a : rate_b) * dr * qscnet(k, 3);
    }
  }
  // d(q) = -A^-1 (fepsi d(phi) + d(A) q): the solve gives A^-1 (...), its sign is taken below.
  std::vector<double> dq(static_cast<std::size_t>(nps));
  coscl2(View1<const double>(amat), View1<const int>(nsetf), View1<double>(dq.data(), nps),
         View1<const double>(v.data(), nps), nps);
  // d(F) = -ke (d(B) q + B d(q)) on the one-centre distributions.
  for (int k = 1; k <= nps; ++k) {
    const double* b = &bmat(1, k);
    const double x = dq[static_cast<std::size_t>(k - 1)];
    for (int i = 0; i < lm61; ++i) dbq[static_cast<std::size_t>(i)] -= b[i] * x;
  }
  for (int i = 1; i <= lm61; ++i) f(ipiden(i)) -= ke * dbq[static_cast<std::size_t>(i - 1)];
}

}  // namespace karvo
