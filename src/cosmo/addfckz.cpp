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
#include <vector>

#include "cosmo/afmm.h"
#include "cosmo/cosmo.h"
#include "cosmo/cosmo_c.h"
#include "cosmo/linear_cosmo.h"
#include "cosmo/linear_terms.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "numerics/vector_paths.h"

namespace karvo {

namespace {

namespace cc = cosmo_c;
namespace cm = cosmo_mini;
namespace lc = linear_cosmo;
namespace ca = common_arrays_c;

int orbitals(int a) { return ca::nlast(a) - ca::nfirst(a) + 1; }

// Atoms at a time in the direct Fock term: each lane one atom, so that
// every atom's sums still run over the segments in order.
constexpr int lanes = 4;

// V_e(a) = sum over all segments s of q(s) B_e(a, s) for the atoms of one
// orbital count (sp: 4 or 9 orbitals, the ten s-p elements; else the s-s
// element alone), ten values an atom into v, in the list's order.  Each
// element is formed as get_bvec forms it, so the sums are those of
// screening_potential to the last bit.
template <bool sp>
[[gnu::always_inline]] inline void screening_at_atoms(const std::vector<int>& atoms, const std::vector<double>& sx,
                                                      const std::vector<double>& sy, const std::vector<double>& sz,
                                                      const double* q, double* v) {
  const int count = static_cast<int>(atoms.size()), nps = static_cast<int>(sx.size());
  const double bohr = funcon_c::fpc(3);
  for (int c0 = 0; c0 < count; c0 += lanes) {
    double ax[lanes], ay[lanes], az[lanes], dd[lanes] = {}, q2[lanes] = {};
    for (int j = 0; j < lanes; ++j) {
      const int a = atoms[std::min(c0 + j, count - 1)];
      ax[j] = ca::coord(1, a);
      ay[j] = ca::coord(2, a);
      az[j] = ca::coord(3, a);
      if (sp) {
        dd[j] = parameters_c::dd(ca::nat(a)) * bohr;
        const double qq = parameters_c::qq(ca::nat(a)) * bohr;
        q2[j] = qq * qq;
      }
    }
    double acc[10][lanes] = {};
    for (int s = 0; s < nps; ++s) {
      const double px = sx[s], py = sy[s], pz = sz[s], qs = q[s];
      for (int j = 0; j < lanes; ++j) {
        const double x = px - ax[j], y = py - ay[j], z = pz - az[j];
        const double r2 = x * x + y * y + z * z, r = std::sqrt(r2);
        const double r1 = 1.0 / r;
        acc[0][j] += qs * r1;
        if constexpr (sp) {
          const double r3 = r1 / r2, r5 = r3 / r2;
          acc[1][j] += qs * (dd[j] * x * r3);
          acc[2][j] += qs * (r1 + q2[j] * (3.0 * x * x * r5 - r3));
          acc[3][j] += qs * (dd[j] * y * r3);
          acc[4][j] += qs * (3.0 * q2[j] * x * y * r5);
          acc[5][j] += qs * (r1 + q2[j] * (3.0 * y * y * r5 - r3));
          acc[6][j] += qs * (dd[j] * z * r3);
          acc[7][j] += qs * (3.0 * q2[j] * x * z * r5);
          acc[8][j] += qs * (3.0 * q2[j] * y * z * r5);
          acc[9][j] += qs * (r1 + q2[j] * (3.0 * z * z * r5 - r3));
        }
      }
    }
    for (int j = 0; j < lanes && c0 + j < count; ++j)
      for (int e = 0; e < 10; ++e) v[10 * static_cast<std::size_t>(c0 + j) + e] = acc[e][j];
  }
}

KARVO_VECTOR_BODY void screening_at_atoms_impl(bool sp, const std::vector<int>& atoms, const std::vector<double>& sx,
                                          const std::vector<double>& sy, const std::vector<double>& sz,
                                          const double* q, double* v) {
  if (sp)
    screening_at_atoms<true>(atoms, sx, sy, sz, q, v);
  else
    screening_at_atoms<false>(atoms, sx, sy, sz, q, v);
}
KARVO_AVX2_KERNEL(void, screening_at_atoms, (bool sp, const std::vector<int>& atoms, const std::vector<double>& sx, const std::vector<double>& sy, const std::vector<double>& sz, const double* q, double* v), (sp, atoms, sx, sy, sz, q, v))

// V_e(a) of the distributions of the given atoms, from the screening
// charges q at the points (sx, sy, sz), added to y[i - 1] for distribution i.
void add_screening_potential(const std::vector<int>& atoms, const std::vector<double>& sx,
                             const std::vector<double>& sy, const std::vector<double>& sz, const double* q,
                             double* y) {
  static std::vector<int> s_atoms, sp_atoms;
  static std::vector<double> vs, vsp;
  s_atoms.clear();
  sp_atoms.clear();
  for (int a : atoms)
    if (orbitals(a) > 0) (orbitals(a) >= 4 ? sp_atoms : s_atoms).push_back(a);
  vs.resize(10 * s_atoms.size());
  vsp.resize(10 * sp_atoms.size());
  screening_at_atoms(false, s_atoms, sx, sy, sz, q, vs.data());
  screening_at_atoms(true, sp_atoms, sx, sy, sz, q, vsp.data());
  auto put = [&](const std::vector<int>& list, const std::vector<double>& v) {
    for (std::size_t k = 0; k < list.size(); ++k) {
      const int a = list[k], n = orbitals(a);
      double* out = &y[lc::iatom_pos(a)];
      const double* in = &v[10 * k];
      if (n == 1) {
        out[0] += in[0];
        continue;
      }
      for (int e = 0; e < 10; ++e) out[e] += in[e];
      // The diagonal d-d elements are 1/r like the s-s one.
      if (n == 9)
        for (int e : {15, 21, 28, 36, 45}) out[e - 1] += in[0];
    }
  };
  put(s_atoms, vs);
  put(sp_atoms, vsp);
}

// V_e(a) of every distribution of every atom (screening charges q over all
// segments) into y, laid out as the one-centre distributions.
void direct_screening_potential(const double* q, std::vector<double>& y) {
  const int numat = molkst_c::numat;
  std::vector<double> sx, sy, sz;
  segment_centres(sx, sy, sz);
  std::vector<int> atoms(numat);
  for (int a = 1; a <= numat; ++a) atoms[a - 1] = a;
  y.assign(static_cast<std::size_t>(molkst_c::lm61) + 1, 0.0);
  add_screening_potential(atoms, sx, sy, sz, q, &y[1]);
}

// y(distributions of the atoms) += potential of the screening charges at the segments.
void screening_at(const std::vector<int>& atoms, const std::vector<int>& segments, View1<double> y) {
  if (atoms.empty() || segments.empty()) return;
  static std::vector<double> sx, sy, sz, q;
  const std::size_t n = segments.size();
  sx.resize(n);
  sy.resize(n);
  sz.resize(n);
  q.resize(n);
  for (std::size_t k = 0; k < n; ++k) {
    const int s = segments[k];
    sx[k] = cc::cosurf(1, s);
    sy[k] = cc::cosurf(2, s);
    sz[k] = cc::cosurf(3, s);
    q[k] = cc::qscnet(s, 2);
  }
  add_screening_potential(atoms, sx, sy, sz, q.data(), y.data());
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
  for (int a = 1; a <= molkst_c::numat; ++a)
    if (ca::nlast(a) >= ca::nfirst(a))  // an atom without orbitals has no distribution
      qdenet(idenat(a), 1) = parameters_c::tore(ca::nat(a));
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
    direct_atom_potential(&phinet(1, 1), phi);
    for (int s = 1; s <= nps; ++s) {
      phi(s) += phinet(s, 1);
      phinet(s, 1) = 0.0;
    }
  } else if (nps > 0) {
    atom_tree_potential(phi);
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
    if (nps > 0) {
      std::vector<double> v;
      direct_screening_potential(x.data(), v);
      for (int a = 1; a <= numat; ++a) {
        const int n = orbitals(a);
        for (int k = 1; k <= n * (n + 1) / 2; ++k) {
          const long at = lc::ijbo_diag(a) + k;
          const double va = v[static_cast<std::size_t>(lc::iatom_pos(a)) + k];
          f(at) -= ke * va;
          e += gden(lc::iatom_pos(a) + k) * p(at) * (-ke * va);
        }
      }
    }
  } else {
    atom_tree_screening(View1<double>(&qdenet(1, 2), lm61));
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

void atom_tree_potential(View1<double> phi) {
  int status = 0;
  set_tesselation(lc::atom_handle, status);
  afmm_atom_order(lc::atom_tree_xyz.data(), 3, View1<const double>(), phi, cosmo_c::nps, bp_dir_int, bz_mult_int,
                  density_multipoles);
}

void atom_tree_screening(View1<double> v) {
  int status = 0;
  set_tesselation(lc::atom_handle, status);
  afmm_atom_order(lc::atom_tree_xyz.data(), 3, View1<const double>(), v, molkst_c::lm61, fock_dir_int,
                  fock_mult_int, sphere_f_multipoles);
}

void fock_dir_int(int list1, int count1, int list2, int count2, const double*, int, View1<const double>,
                  View1<double> y, bool same_box) {
  atom_segment_pairs(list1, count1, list2, count2, same_box,
                     [&](const std::vector<int>& atoms, const std::vector<int>& segments) {
                       screening_at(atoms, segments, y);
                     });
}

void fock_mult_int(int list, int count, const afmm_mod::atom_expansion& local_exp, int p, double cx, double cy,
                   double cz, const afmm_mod::atom_real_table& y_norm, afmm_mod::atom_real_table& pmn, const double*,
                   int, View1<const double>, View1<double> y) {
  const double a0 = funcon_c::fpc(3);
  for (int k = 0; k < count; ++k) {
    const int a = afmm_mod::points_index(list + k);
    if (a > molkst_c::numat) continue;  // a segment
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

void sphere_f_multipoles(double cx, double cy, double cz, int list, int count, afmm_mod::atom_real_table& pmn,
                         const afmm_mod::atom_real_table& y_norm, const double*, int, View1<const double>,
                         afmm_mod::atom_expansion& mpole, int p) {
  using cplx = std::complex<double>;
  p = std::min(p, afmm_mod::atom_order);
  for (int k = 0; k < count; ++k) {
    const int s = afmm_mod::points_index(list + k) - molkst_c::numat;
    if (s < 1) continue;  // an atom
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
  for (int n = 1; n <= p; ++n)
    for (int m = 1; m <= n; ++m) mpole(-m, n) = std::conj(mpole(m, n));
}

void am1dft_solve(View1<double> x, View1<const double> b, int n) {
  cgm_solve(x, n, b, cosmo_mini::r_vec, cosmo_mini::p_vec, cosmo_mini::q_vec, cosmo_mini::z_vec, cosmo_mini::m_vec,
            false, false);
}

}  // namespace karvo
