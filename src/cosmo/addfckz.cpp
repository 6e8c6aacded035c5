// Solvent terms of runs with localized orbitals.  At every Fock build the
// potential of cores and electrons together is taken at the segments, the
// screening charges are solved for by conjugate gradients, their potential
// at the one-centre distributions is subtracted from the Fock matrix, and
// solv_energy is what the heat of formation must gain so that the solvent
// contributes exactly the dielectric energy.  Up to max_direct_atoms atoms
// the sums are direct; above, the fast multipole method on the atom tree.
#include <algorithm>
#include <cmath>
#include <complex>

#include "cosmo/afmm.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "cosmo/linear_cosmo.h"
#include "cosmo/linear_terms.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

namespace {

namespace cc = cosmo_c;
namespace cm = cosmo_mini;
namespace lc = linear_cosmo;
namespace ca = common_arrays_c;

int orbitals(int a) { return ca::nlast(a) - ca::nfirst(a) + 1; }

// v(e) += sum over the segments of atom b of q(s) B_e(a, s), e = 1..m(a).
void screening_potential(int a, int b, double* v) {
  const int n = orbitals(a), m = n * (n + 1) / 2;
  const double atom[3] = {ca::coord(1, a), ca::coord(2, a), ca::coord(3, a)};
  double bv[45];
  for (int s = lc::npoints(b); s < lc::npoints(b + 1); ++s) {
    const double point[3] = {cc::cosurf(1, s), cc::cosurf(2, s), cc::cosurf(3, s)};
    get_bvec(point, atom, n, ca::nat(a), bv);
    const double q = cc::qscnet(s, 2);
    for (int e = 0; e < m; ++e) v[e] += q * bv[e];
  }
}

// y(distributions of a) += potential of the segments of the atoms of a list.
void add_from(int a, int list, int count, View1<double> y) {
  double v[45] = {};
  for (int k = 0; k < count; ++k) screening_potential(a, afmm_mod::points_index(list + k), v);
  const int n = orbitals(a);
  for (int e = 1; e <= n * (n + 1) / 2; ++e) y(lc::iatom_pos(a) + e) += v[e - 1];
}

}  // namespace

void get_bvec(const double* point, const double* atom, int norb, int element, double* b) {
  const double bohr = funcon_c::fpc(3);
  const double x = point[0] - atom[0], y = point[1] - atom[1], z = point[2] - atom[2];
  const double r2 = x * x + y * y + z * z, r = std::sqrt(r2);
  const double r1 = 1.0 / r, r3 = r1 / r2, r5 = r3 / r2;
  const int m = norb * (norb + 1) / 2;
  for (int e = 0; e < m; ++e) b[e] = 0.0;
  if (norb < 1) return;  // no orbitals, no distributions
  b[0] = r1;
  if (norb < 4) return;
  const double dd = parameters_c::dd(element) * bohr, qq = parameters_c::qq(element) * bohr, q2 = qq * qq;
  b[1] = dd * x * r3;
  b[2] = r1 + q2 * (3.0 * x * x * r5 - r3);
  b[3] = dd * y * r3;
  b[4] = 3.0 * q2 * x * y * r5;
  b[5] = r1 + q2 * (3.0 * y * y * r5 - r3);
  b[6] = dd * z * r3;
  b[7] = 3.0 * q2 * x * z * r5;
  b[8] = 3.0 * q2 * y * z * r5;
  b[9] = r1 + q2 * (3.0 * z * z * r5 - r3);
  if (norb == 9)
    for (int e : {15, 21, 28, 36, 45}) b[e - 1] = r1;
}

void addnucz() {
  using namespace cosmo_c;
  for (int s = 1; s <= nps; ++s) phinet(s, 1) = qscnet(s, 1) = 0.0;
  for (int i = 1; i <= molkst_c::lm61; ++i) qdenet(i, 1) = 0.0;
  for (int a = 1; a <= molkst_c::numat; ++a) qdenet(idenat(a), 1) = parameters_c::tore(ca::nat(a));
}

void addfckz() {
  using namespace cosmo_c;
  const int numat = molkst_c::numat, lm61 = molkst_c::lm61;
  const double ke = funcon_c::fpc(3) * funcon_c::fpc(4);
  auto& p = ca::p;
  auto& f = ca::f;
  const bool tree = numat > lc::max_direct_atoms;
  for (int a = 1; a <= numat; ++a) qscat(a) = 0.0;
  View1<double> phi(&phinet(1, 2), nps), x(&qscnet(1, 2), nps);
  for (int s = 1; s <= nps; ++s) phi(s) = 0.0;

  // Potential of cores and electrons at the segments.
  if (nps > 0 && !tree) {
    for (int s = 1; s <= nps; ++s) {
      double v = 0.0;
      for (int a = 1; a <= numat; ++a) {
        double d2 = 0.0;
        for (int c = 1; c <= 3; ++c) d2 += (cosurf(c, s) - ca::coord(c, a)) * (cosurf(c, s) - ca::coord(c, a));
        v += parameters_c::tore(ca::nat(a)) / std::sqrt(d2);
      }
      phinet(s, 1) = v;
    }
    bpnew_vec(phi);
    for (int s = 1; s <= nps; ++s) {
      phi(s) += phinet(s, 1);
      phinet(s, 1) = 0.0;
    }
  } else if (nps > 0) {
    // Far boxes see each atom's net charge (kept in q_vec), atomic dipole
    // and quadrupole (density_multipoles).
    for (int a = 1; a <= numat; ++a) {
      double q = parameters_c::tore(ca::nat(a));
      for (int k = 1; k <= orbitals(a); ++k) q -= p(lc::ijbo_diag(a) + k * (k + 1) / 2);
      cm::q_vec(a) = q;
    }
    int status = 0;
    set_tesselation(lc::atom_handle, status);
    afmm(ca::coord.data(), 3, View1<const double>(cm::q_vec.data(), numat), phi, nps, bp_dir_int, bz_mult_int,
         density_multipoles);
  }
  for (int s = 1; s <= nps; ++s) phinet(s, 3) = phi(s);

  // Screening charges: A x = phi, from the previous solution on the same cavity.
  if (nps > 0) {
    if (cm::new_surface) {
      cgm_solve(x, nps, phi, cm::r_vec, cm::p_vec, cm::q_vec, cm::z_vec, cm::m_vec, true, true);
    } else {
      // With fepsi = 0 the stored charges say nothing of x: start from zero.
      for (int s = 1; s <= nps; ++s) x(s) = fepsi != 0.0 ? x(s) / (-fepsi) : 0.0;
      cgm_solve(x, nps, phi, cm::r_vec, cm::p_vec, cm::q_vec, cm::z_vec, cm::m_vec, false, false);
    }
  }
  cm::new_surface = false;
  double sum = 0.0;
  for (int s = 1; s <= nps; ++s) {
    qscnet(s, 2) = -fepsi * qscnet(s, 2);
    qscnet(s, 3) = qscnet(s, 1) + qscnet(s, 2);
    qscat(iatsp(s)) += qscnet(s, 3);
    sum += phinet(s, 3) * qscnet(s, 3);
  }
  ediel = 0.5 * ke * sum;

  // Fock term: the potential of the screening charges at every distribution.
  double e = 0.0;
  if (!tree) {
    if (nps > 0)
      for (int a = 1; a <= numat; ++a) {
        double v[45] = {};
        for (int b = 1; b <= numat; ++b) screening_potential(a, b, v);
        const int n = orbitals(a);
        for (int k = 1; k <= n * (n + 1) / 2; ++k) {
          const long at = lc::ijbo_diag(a) + k;
          f(at) -= ke * v[k - 1];
          e += gden(lc::iatom_pos(a) + k) * p(at) * (-ke * v[k - 1]);
        }
      }
  } else {
    int status = 0;
    set_tesselation(lc::atom_handle, status);
    View1<double> y(&qdenet(1, 2), lm61);
    afmm(ca::coord.data(), 3, View1<const double>(x), y, lm61, fock_dir_int, fock_mult_int, sphere_f_multipoles);
    for (int i = 1; i <= lm61; ++i) {
      f(ipiden(i)) -= ke * qdenet(i, 2);
      e -= ke * qdenet(i, 2) * p(ipiden(i)) * gden(i);
    }
  }
  solv_energy = ediel + 0.5 * e;
  for (int i = 1; i <= lm61; ++i) {
    qdenet(i, 2) = gden(i) * p(ipiden(i));
    qdenet(i, 3) = qdenet(i, 1) + qdenet(i, 2);
  }
}

void fock_dir_int(int list1, int count1, int list2, int count2, const double*, int, View1<const double>,
                  View1<double> y, bool same_box) {
  using afmm_mod::points_index;
  if (same_box) {
    for (int k = 0; k < count1; ++k) add_from(points_index(list1 + k), list1, count1, y);
    return;
  }
  for (int k = 0; k < count1; ++k) add_from(points_index(list1 + k), list2, count2, y);
  for (int k = 0; k < count2; ++k) add_from(points_index(list2 + k), list1, count1, y);
}

void fock_mult_int(int list, int count, const afmm_mod::expansion& local_exp, int p, double cx, double cy, double cz,
                   const afmm_mod::real_table& y_norm, afmm_mod::real_table& pmn, const double*, int,
                   View1<const double>, View1<double> y) {
  const double a0 = funcon_c::fpc(3);
  for (int k = 0; k < count; ++k) {
    const int a = afmm_mod::points_index(list + k);
    const int n = orbitals(a);
    if (n < 4) {
      const double v = local_exp_value(local_exp, p, ca::coord(1, a) - cx, ca::coord(2, a) - cy,
                                       ca::coord(3, a) - cz, y_norm, pmn);
      for (int o = 1; o <= n; ++o) y(lc::iatom_pos(a) + o * (o + 1) / 2) += v;
      continue;
    }
    // As the B elements weigh them: the potential at the atom for the
    // charges, dd times its gradient for the s-p dipoles, qq^2 times its
    // second derivatives for the p-p quadrupoles.
    double v, g[3], h[3][3];
    local_exp_derivatives(local_exp, p, ca::coord(1, a) - cx, ca::coord(2, a) - cy, ca::coord(3, a) - cz, y_norm,
                          v, g, h);
    const double dd = parameters_c::dd(ca::nat(a)) * a0, qq = parameters_c::qq(ca::nat(a)) * a0;
    const int at = lc::iatom_pos(a);
    for (int o = 1; o <= n; ++o) y(at + o * (o + 1) / 2) += v;
    for (int i = 0; i < 3; ++i) {
      const int mu = i + 2;
      y(at + mu * (mu - 1) / 2 + 1) += dd * g[i];
      for (int j = 0; j <= i; ++j) y(at + mu * (mu - 1) / 2 + j + 2) += qq * qq * h[i][j];
    }
  }
}

void sphere_f_multipoles(double cx, double cy, double cz, int list, int count, afmm_mod::real_table& pmn,
                         const afmm_mod::real_table& y_norm, const double*, int, View1<const double>,
                         afmm_mod::expansion& mpole, int p) {
  using cplx = std::complex<double>;
  p = std::min(p, afmm_mod::order);
  for (int k = 0; k < count; ++k) {
    const int a = afmm_mod::points_index(list + k);
    for (int s = lc::npoints(a); s < lc::npoints(a + 1); ++s) {
      const double dx = cc::cosurf(1, s) - cx, dy = cc::cosurf(2, s) - cy, dz = cc::cosurf(3, s) - cz;
      const double rxy = std::sqrt(dx * dx + dy * dy), rho = std::sqrt(rxy * rxy + dz * dz);
      double ct = rho > 0.0 ? dz / rho : 1.0;
      get_legendre(p, ct, pmn);
      const cplx e1 = rxy > 0.0 ? cplx(dx / rxy, -dy / rxy) : cplx(1.0, 0.0);  // e^{-i phi}
      double rn = cc::qscnet(s, 2);
      for (int n = 0; n <= p; ++n) {
        cplx em(1.0, 0.0);
        for (int m = 0; m <= n; ++m) {
          mpole(m, n) += rn * y_norm(m, n) * pmn(m, n) * em;
          em *= e1;
        }
        rn *= rho;
      }
    }
  }
  for (int n = 1; n <= p; ++n)
    for (int m = 1; m <= n; ++m) mpole(-m, n) = std::conj(mpole(m, n));
}

void am1dft_solve(View1<double> x, View1<const double> b, int n) {
  cgm_solve(x, n, b, cosmo_mini::r_vec, cosmo_mini::p_vec, cosmo_mini::q_vec, cosmo_mini::z_vec, cosmo_mini::m_vec,
            false, false);
}

}  // namespace karvo
