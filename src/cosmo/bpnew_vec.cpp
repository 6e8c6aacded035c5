// Potential of the atoms at the segments of the linear-scaling cavity: the
// core charge and the one-centre density of each atom's diagonal block,
// through the same multipole elements as the dense B matrix.
#include <cmath>
#include <vector>

#include "cosmo/cosmo_c.h"
#include "cosmo/linear_cosmo.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "numerics/vector_paths.h"

namespace karvo {

namespace {

namespace cc = cosmo_c;
namespace ca = common_arrays_c;

// Potential of atom k at a point: its core (with core set) less the
// contribution of its one-centre density elements, packed by rows.
double atom_potential(int k, const double point[3], bool core) {
  double e[3];
  double r2 = 0.0;
  for (int c = 1; c <= 3; ++c) {
    e[c - 1] = point[c - 1] - ca::coord(c, k);
    r2 += e[c - 1] * e[c - 1];
  }
  const double r = std::sqrt(r2), ri = 1.0 / r;
  for (double& v : e) v *= ri;
  const int el = ca::nat(k);
  const double a0 = funcon_c::fpc(3);
  const double dd = parameters_c::dd(el) * a0, qq2 = parameters_c::qq(el) * a0 * parameters_c::qq(el) * a0;
  const int norb = ca::nlast(k) - ca::nfirst(k) + 1;
  const long base = linear_cosmo::ijbo_diag(k);
  double pot = core ? parameters_c::tore(el) * ri : 0.0;
  long idx = 0;
  for (int mu = 1; mu <= norb; ++mu)
    for (int nu = 1; nu <= mu; ++nu) {
      ++idx;
      double bel = 0.0;
      if (mu == 1) {
        bel = ri;
      } else if (mu <= 4 && nu == 1) {
        bel = e[mu - 2] * dd * ri * ri;
      } else if (mu <= 4) {
        const double delta = mu == nu ? 1.0 : 0.0;
        bel = (3.0 * e[mu - 2] * e[nu - 2] - delta) * qq2 * ri * ri * ri + delta * ri;
      } else if (mu == nu) {
        bel = ri;
      }
      if (bel != 0.0) pot -= (mu == nu ? 1.0 : 2.0) * ca::p(base + idx) * bel;
    }
  return pot;
}

}  // namespace

// The segment centres as three plain arrays, so the loops over the segments
// of one atom run over unit strides.
void segment_centres(std::vector<double>& x, std::vector<double>& y, std::vector<double>& z) {
  const int nps = cc::nps;
  x.resize(nps);
  y.resize(nps);
  z.resize(nps);
  for (int s = 1; s <= nps; ++s) {
    x[s - 1] = cc::cosurf(1, s);
    y[s - 1] = cc::cosurf(2, s);
    z[s - 1] = cc::cosurf(3, s);
  }
}

namespace {

// out(s) += the electronic potential at every segment s of an atom at
// (ax, ay, az) with `orbitals` 1 (s), 4 (s, p) or 9 (s, p, d) orbitals, c its
// density elements with the off-diagonal ones doubled, and with the core
// given also core(s) += tore/r.  The terms are those of atom_potential in
// the order of the packed triangle, each formed as there (the zero terms of
// the off-diagonal elements left out), so that the sums are the same to the
// last bit.
template <int orbitals, bool with_core>
[[gnu::always_inline]] inline void atom_at_segments(int nps, const double* sx, const double* sy, const double* sz,
                                                    double ax, double ay, double az, double tore, double dd,
                                                    double qq2, const double* c, double* core, double* out) {
  for (int s = 0; s < nps; ++s) {
    const double dx = sx[s] - ax, dy = sy[s] - ay, dz = sz[s] - az;
    const double r = std::sqrt(dx * dx + dy * dy + dz * dz), ri = 1.0 / r;
    if constexpr (with_core) core[s] += tore / r;
    double pot = 0.0;
    pot -= c[0] * ri;
    if constexpr (orbitals > 1) {
      const double e0 = dx * ri, e1 = dy * ri, e2 = dz * ri;
      pot -= c[1] * (e0 * dd * ri * ri);
      pot -= c[2] * ((3.0 * e0 * e0 - 1.0) * qq2 * ri * ri * ri + ri);
      pot -= c[3] * (e1 * dd * ri * ri);
      pot -= c[4] * (3.0 * e1 * e0 * qq2 * ri * ri * ri);
      pot -= c[5] * ((3.0 * e1 * e1 - 1.0) * qq2 * ri * ri * ri + ri);
      pot -= c[6] * (e2 * dd * ri * ri);
      pot -= c[7] * (3.0 * e2 * e0 * qq2 * ri * ri * ri);
      pot -= c[8] * (3.0 * e2 * e1 * qq2 * ri * ri * ri);
      pot -= c[9] * ((3.0 * e2 * e2 - 1.0) * qq2 * ri * ri * ri + ri);
    }
    if constexpr (orbitals == 9) {
      pot -= c[14] * ri;
      pot -= c[20] * ri;
      pot -= c[27] * ri;
      pot -= c[35] * ri;
      pot -= c[44] * ri;
    }
    out[s] += pot;
  }
}

KARVO_VECTOR_BODY void atom_at_segments_impl(int orbitals, int nps, const double* sx, const double* sy, const double* sz,
                                        double ax, double ay, double az, double tore, double dd, double qq2,
                                        const double* c, double* core, double* out) {
  if (orbitals == 1 && core)
    atom_at_segments<1, true>(nps, sx, sy, sz, ax, ay, az, tore, dd, qq2, c, core, out);
  else if (orbitals == 1)
    atom_at_segments<1, false>(nps, sx, sy, sz, ax, ay, az, tore, dd, qq2, c, core, out);
  else if (orbitals == 4 && core)
    atom_at_segments<4, true>(nps, sx, sy, sz, ax, ay, az, tore, dd, qq2, c, core, out);
  else if (orbitals == 4)
    atom_at_segments<4, false>(nps, sx, sy, sz, ax, ay, az, tore, dd, qq2, c, core, out);
  else if (core)
    atom_at_segments<9, true>(nps, sx, sy, sz, ax, ay, az, tore, dd, qq2, c, core, out);
  else
    atom_at_segments<9, false>(nps, sx, sy, sz, ax, ay, az, tore, dd, qq2, c, core, out);
}
KARVO_AVX2_KERNEL(void, atom_at_segments, (int orbitals, int nps, const double* sx, const double* sy, const double* sz, double ax, double ay, double az, double tore, double dd, double qq2, const double* c, double* core, double* out), (orbitals, nps, sx, sy, sz, ax, ay, az, tore, dd, qq2, c, core, out))

// out(s) += the electronic potential of atom k at the n points (sx, sy, sz)
// and, with core given, core(s) += its core's tore/r.
void add_atom_at(int k, int n, const double* sx, const double* sy, const double* sz, double* core, double* out) {
  const int el = ca::nat(k), norb = ca::nlast(k) - ca::nfirst(k) + 1;
  const double ax = ca::coord(1, k), ay = ca::coord(2, k), az = ca::coord(3, k);
  const double tore = parameters_c::tore(el);
  if (norb != 1 && norb != 4 && norb != 9) {
    for (int s = 0; s < n; ++s) {
      const double point[3] = {sx[s], sy[s], sz[s]};
      out[s] += atom_potential(k, point, false);
    }
    if (core)
      for (int s = 0; s < n; ++s) {
        const double dx = sx[s] - ax, dy = sy[s] - ay, dz = sz[s] - az;
        core[s] += tore / std::sqrt(dx * dx + dy * dy + dz * dz);
      }
    return;
  }
  // Density elements of the atom's diagonal block, off-diagonal ones doubled.
  const long base = linear_cosmo::ijbo_diag(k);
  double c[45];
  for (int mu = 1, idx = 0; mu <= norb; ++mu)
    for (int nu = 1; nu <= mu; ++nu, ++idx) c[idx] = (mu == nu ? 1.0 : 2.0) * ca::p(base + idx + 1);
  const double a0 = funcon_c::fpc(3);
  const double dd = parameters_c::dd(el) * a0, qq2 = parameters_c::qq(el) * a0 * parameters_c::qq(el) * a0;
  atom_at_segments(norb, n, sx, sy, sz, ax, ay, az, tore, dd, qq2, c, core, out);
}

// y(segments) += potential of the atoms, cores included.
void atoms_at_segments(const std::vector<int>& atoms, const std::vector<int>& segments, View1<double> y) {
  if (atoms.empty() || segments.empty()) return;
  static std::vector<double> sx, sy, sz, core, out;
  const int n = static_cast<int>(segments.size());
  sx.resize(n);
  sy.resize(n);
  sz.resize(n);
  core.assign(n, 0.0);
  out.assign(n, 0.0);
  for (int k = 0; k < n; ++k) {
    sx[k] = cc::cosurf(1, segments[k]);
    sy[k] = cc::cosurf(2, segments[k]);
    sz[k] = cc::cosurf(3, segments[k]);
  }
  for (int a : atoms) add_atom_at(a, n, sx.data(), sy.data(), sz.data(), core.data(), out.data());
  for (int k = 0; k < n; ++k) y(segments[k]) += core[k] + out[k];
}

}  // namespace

void direct_atom_potential(double* core, View1<double> v) {
  const int nps = cc::nps, numat = molkst_c::numat;
  for (int s = 1; s <= nps; ++s) v(s) = 0.0;
  if (core)
    for (int s = 0; s < nps; ++s) core[s] = 0.0;
  if (nps <= 0) return;
  std::vector<double> sx, sy, sz;
  segment_centres(sx, sy, sz);
  for (int k = 1; k <= numat; ++k) add_atom_at(k, nps, sx.data(), sy.data(), sz.data(), core, v.data());
}

void bpnew_vec(View1<double> v) { direct_atom_potential(nullptr, v); }

void atom_tree_points(int list, int count, std::vector<int>& atoms, std::vector<int>& segments) {
  const int numat = molkst_c::numat;
  atoms.clear();
  segments.clear();
  for (int k = 0; k < count; ++k) {
    const int j = afmm_mod::points_index(list + k);
    if (j <= numat)
      atoms.push_back(j);
    else
      segments.push_back(j - numat);
  }
}

void bp_dir_int(int list1, int count1, int list2, int count2, const double*, int, View1<const double>,
                View1<double> y, bool same_box) {
  atom_segment_pairs(list1, count1, list2, count2, same_box,
                     [&](const std::vector<int>& atoms, const std::vector<int>& segments) {
                       atoms_at_segments(atoms, segments, y);
                     });
}

void bz_mult_int(int list, int count, const afmm_mod::atom_expansion& local_exp, int p, double cx, double cy,
                 double cz, const afmm_mod::atom_real_table& y_norm, afmm_mod::atom_real_table& pmn, const double*,
                 int, View1<const double>, View1<double> y) {
  const int numat = molkst_c::numat;
  for (int i = 0; i < count; ++i) {
    const int s = afmm_mod::points_index(list + i) - numat;
    if (s < 1) continue;
    y(s) += local_exp_value(local_exp, p, cc::cosurf(1, s) - cx, cc::cosurf(2, s) - cy, cc::cosurf(3, s) - cz, y_norm,
                            pmn);
  }
}

}  // namespace karvo
