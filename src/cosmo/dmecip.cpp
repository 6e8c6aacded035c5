// Solvation in configuration interaction: the solvent matrix over the
// one-centre distributions, and the correction of every C.I. root for the
// optical (fast) response of the solvent to the density change the root
// brings, with the refractive-index factor fnsq.
#include <algorithm>
#include <vector>

#include "ci/meci_c.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "numerics/numerics.h"

namespace karvo {

void ciint(View1<const double> v, View1<double> w) {
  using cosmo_c::cmat;
  const long n = molkst_c::lm61;
  for (long i = 1; i <= n; ++i) w(i) = 0.0;
  if (!cmat.allocated()) return;
  for (long k = 1; k <= n; ++k) {
    const long row = k * (k - 1) / 2;
    for (long j = 1; j < k; ++j) {
      w(j) += v(k) * cmat(row + j);
      w(k) += cmat(row + j) * v(j);
    }
    w(k) += cmat(row + k) * v(k);
  }
}

void dmecip(View2<const double> c, View2<double> d, View2<double> cd, View1<double> eig, View1<double> vectci,
            View1<const double> conf) {
  using namespace cosmo_c;
  namespace mc = meci_c;
  const int lab = mc::lab, nmos = mc::nmos, norbs = molkst_c::norbs, nstate = std::max(mc::nstate, 1);
  if (lab < 1 || nmos < 1 || nps < 1) return;
  const double ke = funcon_c::fpc(3) * funcon_c::fpc(4);
  // Only the roots the C.I. has vectors for.
  const int roots = mc::labsiz > 0 ? std::min(mc::labsiz, lab) : lab;
  const View2<const double> act(&c(1, mc::nelec + 1), c.ld, nmos);
  std::vector<double> w(static_cast<std::size_t>(lab) * lab);
  // Work vectors: the charges of the density change, their potential and screening
  // (the core columns of the solvation arrays stay as they are).
  std::vector<double> dq(static_cast<std::size_t>(std::max(molkst_c::lm61, 1)), 0.0), phi(static_cast<std::size_t>(nps)),
      x(static_cast<std::size_t>(nps));
  for (int r = 1; r <= roots; ++r) {
    for (int m = 1; m <= lab; ++m) vectci(m) = conf(static_cast<long>(r - 1) * lab + m);
    for (int j = 1; j <= lab; ++j)
      for (int k = 1; k <= j; ++k) {
        double s = 0.0;
        for (int v = 1; v <= nstate; ++v)
          s += vectci(static_cast<long>(v - 1) * lab + j) * vectci(static_cast<long>(v - 1) * lab + k);
        w[static_cast<std::size_t>(j - 1) * lab + k - 1] = s / nstate;
      }
    for (int m = 1; m <= nmos; ++m)
      for (int n = 1; n <= nmos; ++n) d(m, n) = m == n ? -2.0 * mc::occa(m) : 0.0;
    for (int j = 1; j <= lab; ++j)
      for (int k = 1; k <= j; ++k) {
        if (mc::nalmat(j) != mc::nalmat(k)) continue;
        const double wjk = w[static_cast<std::size_t>(j - 1) * lab + k - 1];
        if (j == k) {
          for (int m = 1; m <= nmos; ++m) d(m, m) += (mc::microa(m, j) + mc::microb(m, j)) * wjk;
          continue;
        }
        int da[3], db[3], na = 0, nb = 0;
        for (int m = 1; m <= nmos && na + nb <= 2; ++m) {
          if (mc::microa(m, j) != mc::microa(m, k)) da[std::min(na++, 2)] = m;
          if (mc::microb(m, j) != mc::microb(m, k)) db[std::min(nb++, 2)] = m;
        }
        if (na + nb != 2 || (na != 2 && nb != 2)) continue;
        const int p = na == 2 ? da[0] : db[0], q = na == 2 ? da[1] : db[1];
        int t = na == 2 ? mc::microb(p, j) : mc::microa(q, j);
        for (int m = p + 1; m < q; ++m) t += mc::microa(m, j) + mc::microb(m, j);
        d(q, p) += (t % 2 == 0 ? 1.0 : -1.0) * wjk;
      }
    for (int p = 1; p <= nmos; ++p)
      for (int q = p + 1; q <= nmos; ++q) d(p, q) = d(q, p);
    // cd = C_act d.
    for (int m = 1; m <= nmos; ++m)
      for (int i = 1; i <= norbs; ++i) {
        double s = 0.0;
        for (int n = 1; n <= nmos; ++n) s += act(i, n) * d(n, m);
        cd(i, m) = s;
      }
    // One-centre charges of the density change (an off-diagonal pair holds
    // both of its elements), their potential and screening.
    int l = 0;
    for (int a = 1; a <= molkst_c::numat; ++a) {
      const int f = common_arrays_c::nfirst(a), n = common_arrays_c::nlast(a) - f + 1;
      for (int mu = 1; mu <= n; ++mu)
        for (int nu = 1; nu <= mu; ++nu) {
          double s = 0.0;
          for (int m = 1; m <= nmos; ++m) s += cd(f + mu - 1, m) * act(f + nu - 1, m);
          dq[static_cast<std::size_t>(l++)] = mu == nu ? s : 2.0 * s;
        }
    }
    for (int k = 1; k <= nps; ++k) {
      double s = 0.0;
      for (int i = 1; i <= molkst_c::lm61; ++i) s += bmat(i, k) * dq[static_cast<std::size_t>(i - 1)];
      phi[static_cast<std::size_t>(k - 1)] = s;
    }
    coscl2(View1<const double>(amat), View1<const int>(nsetf), View1<double>(x.data(), nps),
           View1<const double>(phi.data(), nps), nps);
    double e = 0.0;
    for (int k = 0; k < nps; ++k) e += x[static_cast<std::size_t>(k)] * phi[static_cast<std::size_t>(k)];
    eig(r) -= 0.5 * ke * fnsq * e;
  }
  for (int m = 1; m <= lab; ++m) vectci(m) = conf(m);
}

}  // namespace karvo
