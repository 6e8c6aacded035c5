// Dipole of the current density and geometry after a field calculation, and
// the empirical polarizability-volume correction of the parameter set.
#include <algorithm>
#include <cmath>

#include "geometry/geometry.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "polar/polar.h"
#include "results/results.h"
#include "vorlan/vorlan.h"

namespace karvo {
namespace {

// Kept for one static polarizability job: the total mass and whether the
// molecule carries a net charge (then the dipole is taken about the centre
// of mass, recomputed at every call).
struct DipindJob {
  bool first = true;
  double mass = 0.0;
  bool charged = false;
} job;

// The last dipole by parts (columns: point charges, hybridisation, total),
// components in rows 1 to 3 and the length in row 4.
Fixed2<double, 4, 3> parts;

}  // namespace

void dipind_new_job() { job = DipindJob{}; }

void dipind(Fixed1<double, 3>& d) {
  using namespace common_arrays_c;
  using molkst_c::numat;
  using parameters_c::tore;
  const double a0 = funcon_c::fpc(3);
  const double hybrid = 2.0e-10 * a0 * funcon_c::fpc(8) * funcon_c::fpc(1);

  Array1<double> qn(numat);
  if (molkst_c::vorlan)
    chrge_for_vorlan(p, qn);
  else
    chrge(p, qn);
  for (int a = 1; a <= numat; ++a) qn(a) = tore(nat(a)) - qn(a);
  Array2<double> r(3, std::max(molkst_c::natoms, numat));
  gmetry(geo, r);

  if (job.first) {
    job.first = false;
    job.mass = 0.0;
    double total = 0.0;
    for (int a = 1; a <= numat; ++a) {
      job.mass += parameters_c::ams(nat(a));
      total += qn(a);
    }
    job.charged = std::fabs(total) > 0.5;
  }
  if (job.charged && job.mass > 0.0) {
    double centre[3] = {0.0, 0.0, 0.0};
    for (int a = 1; a <= numat; ++a)
      for (int k = 0; k < 3; ++k) centre[k] += parameters_c::ams(nat(a)) * r(k + 1, a);
    for (int a = 1; a <= numat; ++a)
      for (int k = 0; k < 3; ++k) r(k + 1, a) -= centre[k] / job.mass;
  }

  Fixed2<double, 4, 3>& t = parts;
  t.fill(0.0);
  for (int a = 1; a <= numat; ++a) {
    const int ia = nfirst(a);
    const int kmax = std::min(nlast(a) - ia, 3);
    for (int k = 1; k <= kmax; ++k) {
      const double psp = molkst_c::vorlan ? p(ijbo(a, a) + k * (k + 1) / 2 + 1) : p(ipack(ia + k, ia));
      t(k, 2) -= hybrid * parameters_c::dd(nat(a)) * psp;
    }
    for (int k = 1; k <= 3; ++k) t(k, 1) += 4.803 * qn(a) * r(k, a);
  }
  for (int k = 1; k <= 3; ++k) t(k, 3) = t(k, 1) + t(k, 2);
  for (int j = 1; j <= 3; ++j) t(4, j) = std::sqrt(t(1, j) * t(1, j) + t(2, j) * t(2, j) + t(3, j) * t(3, j));
  for (int k = 1; k <= 3; ++k) d(k) = -t(k, 3);
}

double pol_vol(double a) {
  using parameters_c::polvol;
  const double a0 = funcon_c::fpc(3);
  double v = a * a0 * a0 * a0;
  if (polvol(99) > 1.0e-4) {
    v = v * polvol(99) + polvol(100);
    for (int i = 1; i <= molkst_c::numat; ++i) v += polvol(common_arrays_c::labels(i));
  }
  return v / (a0 * a0 * a0);
}

}  // namespace karvo
