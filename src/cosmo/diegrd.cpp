// Derivatives of the solvation energy with the atom positions, at the
// screening charges of the last Fock build: the solute potential at the
// segments and the segments' interaction, through every way the cavity
// follows the atoms (segments with their atoms, the frames turning with
// their nearest atoms, the closure pieces with the atoms of their arcs,
// the areas and fine points with both).
#include <cmath>
#include <vector>

#include "cosmo/cavity.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

namespace {

// The slope at rv (the point less the atom) of the potential of atom j's
// core and one-centre distributions (nj orbitals) at their charges.
void potential_slope(const double* rv, int nj, int j, double* g) {
  using namespace cosmo_c;
  const double r2 = rv[0] * rv[0] + rv[1] * rv[1] + rv[2] * rv[2];
  const double r1 = std::sqrt(r2), r3 = 1.0 / (r2 * r1), r5 = r3 / r2, r7 = r5 / r2;
  if (nj < 1) {
    // A core without orbitals: a point charge at the atom.
    const double z = parameters_c::tore(common_arrays_c::nat(j));
    for (int c = 0; c < 3; ++c) g[c] = -z * rv[c] * r3;
    return;
  }
  const double* q = &qdenet(idenat(j), 3) - 1;  // q[e], e = 1 .. n(n+1)/2
  double mono = q[1];
  if (nj == 9) mono += q[15] + q[21] + q[28] + q[36] + q[45];
  for (int c = 0; c < 3; ++c) g[c] = -mono * rv[c] * r3;
  if (nj < 4) return;
  const int z = common_arrays_c::nat(j);
  const double dd = parameters_c::dd(z) * funcon_c::fpc(3), qq = parameters_c::qq(z) * funcon_c::fpc(3);
  const double q2 = qq * qq;
  const double dip[3] = {q[2], q[4], q[7]}, quad[3] = {q[3], q[6], q[10]};
  for (int a = 0; a < 3; ++a) {
    // s-p dipole along axis a.
    for (int c = 0; c < 3; ++c) g[c] += dip[a] * dd * ((c == a ? r3 : 0.0) - 3.0 * rv[a] * rv[c] * r5);
    // p-p along axis a: charge plus quadrupole.
    for (int c = 0; c < 3; ++c)
      g[c] += quad[a] * (-rv[c] * r3 +
                         q2 * ((c == a ? 6.0 * rv[a] * r5 : 0.0) + 3.0 * rv[c] * r5 - 15.0 * rv[a] * rv[a] * rv[c] * r7));
  }
  // Off-diagonal p-p pairs: (x, y), (x, z), (y, z).
  const int off[3][3] = {{5, 0, 1}, {8, 0, 2}, {9, 1, 2}};
  for (const auto& o : off) {
    const double qe = q[o[0]];
    const int a = o[1], b = o[2];
    for (int c = 0; c < 3; ++c)
      g[c] += qe * 3.0 * q2 * (((c == a ? rv[b] : 0.0) + (c == b ? rv[a] : 0.0)) * r5 - 5.0 * rv[a] * rv[b] * rv[c] * r7);
  }
}

// The sum of a(p) a(q) / |p - q| over the fine points p of segment k and q
// of segment l (q before p when l is k), c times its derivatives with the
// points' positions and weights added to their entries of g.
double fine_sum(const std::vector<cavity::Fine>& fine, cavity::Adjoints& g, int k, int l, double c) {
  double s = 0.0;
  for (long p = g.at[k - 1]; p < g.at[k]; ++p) {
    const cavity::Fine& u = fine[static_cast<std::size_t>(p)];
    double* fp = &g.fine[4 * static_cast<std::size_t>(p)];
    for (long q = g.at[l - 1]; q < (l == k ? p : g.at[l]); ++q) {
      const cavity::Fine& v = fine[static_cast<std::size_t>(q)];
      double* fq = &g.fine[4 * static_cast<std::size_t>(q)];
      const double d[3] = {u.x - v.x, u.y - v.y, u.z - v.z};
      const double inv = 1.0 / std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
      s += u.a * v.a * inv;
      fp[3] += c * v.a * inv;
      fq[3] += c * u.a * inv;
      const double t = c * u.a * v.a * inv * inv * inv;
      for (int e = 0; e < 3; ++e) fp[e] -= t * d[e], fq[e] += t * d[e];
    }
  }
  return s;
}

}  // namespace

void diegrd(Array2<double>& dxyz) {
  using namespace cosmo_c;
  using common_arrays_c::coord;
  if (fepsi == 0.0) return;  // no dielectric: no screening charges to move
  const double kc = funcon_c::fpc(3) * funcon_c::fpc(4) * funcon_c::fpc(9), ka = kc / fepsi;
  const int numat = molkst_c::numat, n = nps;
  const cavity::Work& w = cavity::built;
  if (w.numat != numat || static_cast<int>(w.pend.size()) < n + 1) return;  // no cavity of this geometry

  // Fine points of every segment.
  cavity::Adjoints g;
  g.centre.assign(3 * static_cast<std::size_t>(n), 0.0);
  g.area.assign(static_cast<std::size_t>(n), 0.0);
  std::vector<cavity::Fine> fine;
  if (!cavity::all_fine(w, n, fine, g.at)) return;
  g.fine.assign(4 * fine.size(), 0.0);

  // The solute's potential at the segments: kc q(k) phi(k), phi from every
  // atom's cores and one-centre distributions.
  for (int i = 1; i <= n; ++i) {
    const double qi = kc * qscnet(i, 3);
    double* ci = &g.centre[3 * static_cast<std::size_t>(i - 1)];
    for (int j = 1; j <= numat; ++j) {
      const int nj = common_arrays_c::nlast(j) - common_arrays_c::nfirst(j) + 1;
      const double rv[3] = {cosurf(1, i) - coord(1, j), cosurf(2, i) - coord(2, j), cosurf(3, i) - coord(3, j)};
      double gv[3];
      potential_slope(rv, nj, j, gv);
      for (int c = 0; c < 3; ++c) {
        ci[c] += qi * gv[c];
        dxyz(c + 1, j) -= qi * gv[c];
      }
    }
  }

  // The segments' interaction 0.5 kc/fepsi q.A.q: pairs closer than the
  // near distance and each segment with itself through their fine points,
  // A(k, l) = sum a(p) a(q) / |p - q| / (area(k) area(l)) (and the points'
  // own terms on the diagonal), the others as point charges at their centres.
  for (int k = 1; k <= n; ++k) {
    const double qk = qscnet(k, 3), ak = cosurf(4, k);
    {
      const double c = 0.5 * ka * qk * qk / (ak * ak);
      double s = 2.0 * fine_sum(fine, g, k, k, 2.0 * c);
      for (long p = g.at[k - 1]; p < g.at[k]; ++p) {
        const double a = fine[static_cast<std::size_t>(p)].a;
        s += 3.7221530869015833 * std::pow(a, 1.5);
        g.fine[4 * static_cast<std::size_t>(p) + 3] += c * 1.5 * 3.7221530869015833 * std::sqrt(a);
      }
      g.area[static_cast<std::size_t>(k - 1)] -= 2.0 * c * s / ak;
    }
    double* ck = &g.centre[3 * static_cast<std::size_t>(k - 1)];
    for (int l = 1; l < k; ++l) {
      const double ql = qscnet(l, 3), al = cosurf(4, l);
      const double d[3] = {cosurf(1, k) - cosurf(1, l), cosurf(2, k) - cosurf(2, l), cosurf(3, k) - cosurf(3, l)};
      const double r2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
      if (r2 > disex2) {
        double* cl = &g.centre[3 * static_cast<std::size_t>(l - 1)];
        const double t = ka * qk * ql / (r2 * std::sqrt(r2));
        for (int e = 0; e < 3; ++e) ck[e] -= t * d[e], cl[e] += t * d[e];
        continue;
      }
      const double c = ka * qk * ql / (ak * al), s = fine_sum(fine, g, k, l, c);
      g.area[static_cast<std::size_t>(k - 1)] -= c * s / ak;
      g.area[static_cast<std::size_t>(l - 1)] -= c * s / al;
    }
  }
  cavity::pull_back(w, g, dxyz);
}

}  // namespace karvo
