// Derivatives of the solvation energy with the atom positions, at the
// screening charges of the last Fock build, every segment moving with its
// atom: segment-segment interactions, the areas the closure pairs expose
// and the solute potential at the segments.
#include <cmath>
#include <vector>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

double segment_self_interaction(int k) {
  using namespace cosmo_c;
  const bool stored = adiag.allocated() && static_cast<int>(adiag.size()) >= nps;
  return stored ? adiag(k) : 3.7221530869015833 / std::sqrt(cosurf(4, k));
}

void diegrd(Array2<double>& dxyz) {
  using namespace cosmo_c;
  using common_arrays_c::coord;
  if (fepsi == 0.0) return;  // no dielectric: no screening charges to move
  const double kc = funcon_c::fpc(3) * funcon_c::fpc(4) * funcon_c::fpc(9);
  const int numat = molkst_c::numat;

  for (int i = 2; i <= nps; ++i) {
    const int ai = iatsp(i);
    const double qi = qscnet(i, 3);
    for (int j = 1; j < i; ++j) {
      const int aj = iatsp(j);
      if (aj == ai) continue;
      const double d[3] = {cosurf(1, j) - cosurf(1, i), cosurf(2, j) - cosurf(2, i), cosurf(3, j) - cosurf(3, i)};
      const double r2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
      const double t = -kc * qi * qscnet(j, 3) / (fepsi * r2 * std::sqrt(r2));
      for (int c = 0; c < 3; ++c) {
        dxyz(c + 1, ai) -= d[c] * t;
        dxyz(c + 1, aj) += d[c] * t;
      }
    }
  }

  // Closure term: as two atoms part, each exposes more area (sude holds the
  // rates), shared among its segments by their areas.  A segment's
  // self-interaction A(k,k) goes as its area to the power -1/2, so at fixed
  // screening charges the energy 0.5 kc/fepsi q.A.q changes by
  // -0.25 kc/fepsi sum over the atom's segments of q(k)^2 A(k,k) / arat
  // times the rate.
  std::vector<double> self(static_cast<std::size_t>(numat) + 1, 0.0);
  for (int k = 1; k <= nps; ++k) self[iatsp(k)] += qscnet(k, 3) * qscnet(k, 3) * segment_self_interaction(k) / fepsi;
  for (int p = 1; p <= nipc; ++p) {
    const int a = isude(1, p), b = isude(2, p);
    const double d[3] = {coord(1, b) - coord(1, a), coord(2, b) - coord(2, a), coord(3, b) - coord(3, a)};
    const double r = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double u = -0.25 * kc * (self[a] * sude(1, p) / arat(a) + self[b] * sude(2, p) / arat(b)) / r;
    for (int c = 0; c < 3; ++c) {
      dxyz(c + 1, a) -= d[c] * u;
      dxyz(c + 1, b) += d[c] * u;
    }
  }

  for (int i = 1; i <= nps; ++i) {
    const int ai = iatsp(i);
    const double qi = kc * qscnet(i, 3);
    for (int j = 1; j <= numat; ++j) {
      if (j == ai) continue;
      const int n = common_arrays_c::nlast(j) - common_arrays_c::nfirst(j) + 1;
      const double rv[3] = {cosurf(1, i) - coord(1, j), cosurf(2, i) - coord(2, j), cosurf(3, i) - coord(3, j)};
      const double r2 = rv[0] * rv[0] + rv[1] * rv[1] + rv[2] * rv[2];
      const double r1 = std::sqrt(r2), r3 = 1.0 / (r2 * r1), r5 = r3 / r2, r7 = r5 / r2;
      if (n < 1) {
        // A core without orbitals: a point charge at the atom.
        const double z = parameters_c::tore(common_arrays_c::nat(j));
        for (int c = 0; c < 3; ++c) {
          dxyz(c + 1, ai) -= qi * z * rv[c] * r3;
          dxyz(c + 1, j) += qi * z * rv[c] * r3;
        }
        continue;
      }
      const double* q = &qdenet(idenat(j), 3) - 1;  // q[e], e = 1 .. n(n+1)/2
      double mono = q[1];
      if (n == 9) mono += q[15] + q[21] + q[28] + q[36] + q[45];
      double g[3];
      for (int c = 0; c < 3; ++c) g[c] = -mono * rv[c] * r3;
      if (n >= 4) {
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
            g[c] += qe * 3.0 * q2 *
                    (((c == a ? rv[b] : 0.0) + (c == b ? rv[a] : 0.0)) * r5 - 5.0 * rv[a] * rv[b] * rv[c] * r7);
        }
      }
      for (int c = 0; c < 3; ++c) {
        dxyz(c + 1, ai) += qi * g[c];
        dxyz(c + 1, j) -= qi * g[c];
      }
    }
  }
}

}  // namespace karvo
