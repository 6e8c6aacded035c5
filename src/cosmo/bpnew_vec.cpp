// Potential of the atoms at the segments of the linear-scaling cavity: the
// core charge and the one-centre density of each atom's diagonal block,
// through the same multipole elements as the dense B matrix.
#include <cmath>

#include "cosmo/cosmo_c.h"
#include "cosmo/linear_cosmo.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

namespace {

namespace cc = cosmo_c;
namespace ca = common_arrays_c;

// Potential of atom k at segment s: its core (with core set) less the
// contribution of its one-centre density elements, packed by rows.
double atom_potential(int k, int s, bool core) {
  double e[3];
  double r2 = 0.0;
  for (int c = 1; c <= 3; ++c) {
    e[c - 1] = cc::cosurf(c, s) - ca::coord(c, k);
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

// y(segments of atom a) += potential of atom k.
void add_atom(int a, int k, View1<double> y) {
  for (int s = linear_cosmo::npoints(a); s < linear_cosmo::npoints(a + 1); ++s) y(s) += atom_potential(k, s, true);
}

}  // namespace

void bp_dir_int(int list1, int count1, int list2, int count2, const double*, int, View1<const double>,
                View1<double> y, bool same_box) {
  using afmm_mod::points_index;
  if (same_box) {
    for (int i = 0; i < count1; ++i)
      for (int j = 0; j < count1; ++j) add_atom(points_index(list1 + i), points_index(list1 + j), y);
    return;
  }
  for (int i = 0; i < count1; ++i)
    for (int j = 0; j < count2; ++j) {
      const int a = points_index(list1 + i), k = points_index(list2 + j);
      add_atom(a, k, y);
      add_atom(k, a, y);
    }
}

void bz_mult_int(int list, int count, const afmm_mod::expansion& local_exp, int p, double cx, double cy, double cz,
                 const afmm_mod::real_table& y_norm, afmm_mod::real_table& pmn, const double*, int,
                 View1<const double>, View1<double> y) {
  for (int i = 0; i < count; ++i) {
    const int a = afmm_mod::points_index(list + i);
    for (int s = linear_cosmo::npoints(a); s < linear_cosmo::npoints(a + 1); ++s)
      y(s) += local_exp_value(local_exp, p, cc::cosurf(1, s) - cx, cc::cosurf(2, s) - cy, cc::cosurf(3, s) - cz,
                              y_norm, pmn);
  }
}

void bpnew_vec(View1<double> v) {
  for (int s = 1; s <= cc::nps; ++s) v(s) = 0.0;
  const int numat = molkst_c::numat;
  for (int k = 1; k <= numat; ++k)
    for (int s = 1; s <= cc::nps; ++s) v(s) += atom_potential(k, s, false);
}

}  // namespace karvo
