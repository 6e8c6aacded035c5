// Screening charges of the cores and the electrons in the core Hamiltonian,
// the core-core energy and the Fock matrix; the dielectric energy.
#include <algorithm>
#include <cmath>
#include <vector>

#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

namespace {
double ke() { return funcon_c::fpc(3) * funcon_c::fpc(4); }

// Potential phi at the segments from the one-centre charges q.
void potential_of(const double* q, double* phi) {
  using namespace cosmo_c;
  const int lm61 = molkst_c::lm61;
  for (int k = 1; k <= nps; ++k) {
    const double* b = &bmat(1, k);
    double s = 0.0;
    for (int i = 0; i < lm61; ++i) s += b[i] * q[i];
    phi[k - 1] = s;
  }
}

// Screening charges q = -fepsi A^-1 phi.
void screen_of(const double* phi, double* q) {
  using namespace cosmo_c;
  if (nps == 0) return;
  coscl2(View1<const double>(amat), View1<const int>(nsetf), View1<double>(q, nps), View1<const double>(phi, nps), nps);
  for (int k = 0; k < nps; ++k) q[k] *= -fepsi;
}

// The one-centre matrix elements -ke B q of the screening charges q
// subtracted from m.
void subtract_of(View1<double> m, const double* q) {
  using namespace cosmo_c;
  const int lm61 = molkst_c::lm61;
  std::vector<double> s(static_cast<std::size_t>(lm61), 0.0);
  for (int k = 1; k <= nps; ++k) {
    const double* b = &bmat(1, k);
    for (int i = 0; i < lm61; ++i) s[i] += b[i] * q[k - 1];
  }
  const double f = ke();
  for (int i = 1; i <= lm61; ++i) m(ipiden(i)) -= f * s[i - 1];
}

// The same for column col of the solvation arrays (whose columns may be
// empty: no distributions for a lone ion, no segments without a cavity).
double* column(Array2<double>& a, int col) { return a.data() + static_cast<std::size_t>(col - 1) * a.extent(1); }
void potential(int col) { potential_of(column(cosmo_c::qdenet, col), column(cosmo_c::phinet, col)); }
void screen(int col) { screen_of(column(cosmo_c::phinet, col), column(cosmo_c::qscnet, col)); }
void subtract_term(View1<double> m, int col) { subtract_of(m, column(cosmo_c::qscnet, col)); }
}  // namespace

void addnuc() {
  using namespace cosmo_c;
  using common_arrays_c::nat;
  for (int i = 1; i <= molkst_c::lm61; ++i) qdenet(i, 1) = 0.0;
  for (int a = 1; a <= molkst_c::numat; ++a)
    if (common_arrays_c::nlast(a) >= common_arrays_c::nfirst(a))  // an atom without orbitals has no distribution
      qdenet(idenat(a), 1) = parameters_c::tore(nat(a));
  potential(1);
  // A core without orbitals (a point charge, a sparkle) has no row of B: its
  // potential at the segments is that of a point charge at the atom.
  for (int a = 1; a <= molkst_c::numat; ++a) {
    if (common_arrays_c::nlast(a) >= common_arrays_c::nfirst(a)) continue;
    const double z = parameters_c::tore(nat(a));
    if (z == 0.0) continue;
    const double r[3] = {common_arrays_c::coord(1, a), common_arrays_c::coord(2, a), common_arrays_c::coord(3, a)};
    for (int k = 1; k <= nps; ++k) {
      const double dx = cosurf(1, k) - r[0], dy = cosurf(2, k) - r[1], dz = cosurf(3, k) - r[2];
      phinet(k, 1) += z / std::sqrt(dx * dx + dy * dy + dz * dz);
    }
  }
  screen(1);
  double s = 0.0;
  for (int k = 1; k <= nps; ++k) s += qscnet(k, 1) * phinet(k, 1);
  molkst_c::enuclr += 0.5 * ke() * s;
  // Until the first Fock build (never, without electrons) the totals are those of the cores.
  for (int i = 1; i <= molkst_c::lm61; ++i) qdenet(i, 3) = qdenet(i, 1);
  for (int a = 1; a <= molkst_c::numat; ++a) qscat(a) = 0.0;
  for (int k = 1; k <= nps; ++k) {
    phinet(k, 3) = phinet(k, 1);
    qscnet(k, 3) = qscnet(k, 1);
    qscat(iatsp(k)) += qscnet(k, 1);
  }
  ediel = 0.5 * ke() * s;
}

void addhcr() { subtract_term(View1<double>(common_arrays_c::h), 1); }

void addfck(View1<double> f, View1<const double> ptot) {
  using namespace cosmo_c;
  for (int a = 1; a <= molkst_c::numat; ++a) qscat(a) = 0.0;
  for (int i = 1; i <= molkst_c::lm61; ++i) {
    qdenet(i, 2) = gden(i) * ptot(ipiden(i));
    qdenet(i, 3) = qdenet(i, 1) + qdenet(i, 2);
  }
  potential(2);
  for (int k = 1; k <= nps; ++k) phinet(k, 3) = phinet(k, 1) + phinet(k, 2);
  screen(2);
  double s = 0.0;
  for (int k = 1; k <= nps; ++k) {
    qscnet(k, 3) = qscnet(k, 1) + qscnet(k, 2);
    qscat(iatsp(k)) += qscnet(k, 3);
    s += phinet(k, 3) * qscnet(k, 3);
  }
  ediel = 0.5 * ke() * s;
  subtract_term(f, 2);
}

void addfck_response(View1<double> f, View1<const double> dp) {
  using namespace cosmo_c;
  if (nps <= 0) return;
  const int lm61 = molkst_c::lm61;
  std::vector<double> q(static_cast<std::size_t>(std::max(lm61, 1))), phi(static_cast<std::size_t>(nps)),
      qs(static_cast<std::size_t>(nps));
  for (int i = 1; i <= lm61; ++i) q[static_cast<std::size_t>(i - 1)] = gden(i) * dp(ipiden(i));
  potential_of(q.data(), phi.data());
  screen_of(phi.data(), qs.data());
  subtract_of(f, qs.data());
}

double cosmo_resolution() {
  using namespace cosmo_c;
  if (!useps || nps <= 0 || !qscnet.allocated() || !phinet.allocated() || !nar_csm.allocated()) return 0.0;
  const double kcal = 0.5 * ke() * funcon_c::fpc(9);
  double most = 0.0;
  for (int k = 1; k <= nps; ++k)
    most = std::max(most, std::fabs(kcal * qscnet(k, 3) * phinet(k, 3)) / std::max(nar_csm(k), 1));
  return 2.0 * most;
}

}  // namespace karvo
