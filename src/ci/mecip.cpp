// The density of the chosen C.I. state, and the pieces the analytical
// C.I. gradient needs to rebuild the C.I. matrix from derivative terms.
#include <cstdlib>
#include <vector>

#include "ci/ci.h"
#include "ci/meci_c.h"
#include "ci/meci_state.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "numerics/numerics.h"

namespace karvo {

// Adds to the packed density p the change that the C.I. makes to it, and prepares the energies
// that the C.I. starts from. mecip averages the vectors of the root set into deltap over the
// active M.O.s, then carries it to atomic orbitals with the columns of c above nelec. mecid runs
// bare_energies before reference_energy and diagi, since both work from the bare energies in e. A
// set density_added makes mecip return at once, so p takes the change once.
void mecip() {
  using namespace meci_c;
  // The final print and a FORCE job's energy hub both ask; the change is
  // added once per C.I.
  if (meci_run::density_added || lab < 1 || nstate < 1 || !vectci.allocated()) return;
  meci_run::density_added = true;
  const int norbs = molkst_c::norbs;
  for (int m = 1; m <= nmos; ++m) {
    // Starting at minus the reference leaves only the change: with occa 0.5 and a single
    // microstate holding one electron in m, -1 + 1 = 0.
    deltap(m, m) = -2.0 * occa(m);
    for (int n = 1; n < m; ++n) deltap(m, n) = 0.0;
  }
  auto vec = [&](int kk, int s) { return vectci(static_cast<long>(kk - 1) * lab + s); };
  for (int s = 1; s <= lab; ++s)
    for (int t = 1; t <= s; ++t) {
      if (nalmat(s) != nalmat(t)) continue;
      int da = 0, db = 0;
      for (int m = 1; m <= nmos; ++m) {
        da += std::abs(microa(m, s) - microa(m, t));
        db += std::abs(microb(m, s) - microb(m, t));
      }
      // A one-electron density has no element between microstates that differ by two electrons (da
      // + db = 4).
      if (da + db > 2) continue;
      double w = 0.0;
      for (int kk = 1; kk <= nstate; ++kk) w += vec(kk, s) * vec(kk, t);
      w /= nstate;
      if (da == 2 || db == 2) {
        const Array2<int>& moved = da == 2 ? microa : microb;
        int i = 0, j = 0;
        for (int m = 1; m <= nmos; ++m)
          if (moved(m, s) != moved(m, t)) (i == 0 ? i : j) = m;
        // Phase in the order alpha 1, beta 1, alpha 2: an alpha electron going from i to j passes
        // beta i, a beta electron passes alpha j. An alpha move from 1 to 3 past beta 1 and a
        // filled M.O. 2 gives n = 3, so a minus sign.
        int n = da == 2 ? microb(i, s) : microa(j, s);
        for (int m = i + 1; m < j; ++m) n += microa(m, s) + microb(m, s);
        deltap(j, i) += (n % 2 == 0 ? 1.0 : -1.0) * w;
      } else if (da == 0 && db == 0) {
        for (int m = 1; m <= nmos; ++m) deltap(m, m) += (microa(m, s) + microb(m, s)) * w;
      }
    }
  // The product below takes the full square, and only the lower triangle was summed.
  for (int m = 1; m <= nmos; ++m)
    for (int n = 1; n < m; ++n) deltap(n, m) = deltap(m, n);
  // Back to atomic orbitals.
  using common_arrays_c::c;
  using common_arrays_c::p;
  std::vector<double> cact(static_cast<std::size_t>(norbs) * nmos), w(static_cast<std::size_t>(norbs) * nmos);
  for (int m = 1; m <= nmos; ++m)
    for (int mu = 1; mu <= norbs; ++mu) cact[static_cast<std::size_t>(m - 1) * norbs + mu - 1] = c(mu, nelec + m);
  std::vector<double> dp(deltap.data(), deltap.data() + static_cast<std::size_t>(nmos) * nmos);
  if (nmos > 0)
    mxm(View1<const double>(cact.data(), static_cast<long>(cact.size())), norbs,
        View1<const double>(dp.data(), static_cast<long>(dp.size())), nmos, View1<double>(w.data(), static_cast<long>(w.size())),
        nmos);
  for (int mu = 1; mu <= norbs; ++mu)
    for (int nu = 1; nu <= mu; ++nu) {
      double s = 0.0;
      for (int m = 1; m <= nmos; ++m)
        s += w[static_cast<std::size_t>(m - 1) * norbs + mu - 1] * cact[static_cast<std::size_t>(m - 1) * norbs + nu - 1];
      p(ipack(mu, nu)) += s;
    }
}

// occa counts electrons per spin, hence 2J - K. For one M.O. with occa 0.5, e = eps - 0.5 J.
void bare_energies(View1<const double> eps, View1<double> e, const Array<double, 4>& xy) {
  using namespace meci_c;
  for (int i = 1; i <= nmos; ++i) {
    double x = eps(i);
    for (int j = 1; j <= nmos; ++j) x -= (2.0 * xy(i, i, j, j) - xy(i, j, i, j)) * occa(j);
    e(i) = x;
  }
}

double reference_energy(View1<const double> e, const Array<double, 4>& xy) {
  using namespace meci_c;
  double g = 0.0;
  for (int i = 1; i <= nmos; ++i) {
    // For i = j, 2J - K is just J, and the pair counts once.
    g += 2.0 * occa(i) * e(i) + occa(i) * occa(i) * xy(i, i, i, i);
    for (int j = i + 1; j <= nmos; ++j) g += 2.0 * occa(i) * occa(j) * (2.0 * xy(i, i, j, j) - xy(i, j, i, j));
  }
  return g;
}

void mecid(View1<const double> eps, double& g, View1<double> e, View1<double> diag, const Array<double, 4>& xy) {
  using namespace meci_c;
  g = 0.0;
  if (nmos >= 1) {
    bare_energies(eps, e, xy);
    g = reference_energy(e, xy);
  }
  const int n = std::max(nmos, 1);
  // Energies are relative to g, so a microstate equal to a doubly occupied reference gets 0.
  for (int s = 1; s <= lab; ++s)
    diag(s) = nmos < 1 ? 0.0
                       : diagi(View1<const int>(&microa(1, s), n), View1<const int>(&microb(1, s), n), e, xy, nmos) - g;
}

}  // namespace karvo
