// Point-charge limit of the pair integrals: the point-charge repulsion and
// the PM7 weight, the distance switch of solids, the point-charge form of a
// pair and its blend with the NDDO values.
#include <climits>
#include <cmath>

#include "integrals/integrals.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/text.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {
namespace {

// Distance switch of the current calculation.
int icalcn = INT_MIN;
double c0 = 0.0, c1 = 0.0, c2 = 0.0, cap = 0.0;
bool switch_ok = false;

// Coefficients of the switch, once per calculation.  A non-positive
// cut-off would divide by zero: it is reported and ends the job, and the
// distance is then left unswitched.
void set_switch() {
  using namespace molkst_c;
  if (numcal == icalcn) return;
  icalcn = numcal;
  cupper = cutofp;
  clower = 2.0 * cutofp / 3.0 < 13.0 ? 2.0 * cutofp / 3.0 : 13.0;
  switch_ok = cutofp > 0.0;
  if (!switch_ok) {
    files::write_line(chanel_c::iw, " CUTOFP must be a positive distance; the value given is " +
                                        trim_both(fmt::G(cutofp, 12, 5)));
    karend("CUTOFP must be a positive distance");
    return;
  }
  double u = cupper, l = clower;
  c2 = -1.0 / (2.0 * (u - l));
  c1 = u / (u - l);
  c0 = -l * l / (2.0 * (u - l));
  cap = c2 * u * u + c1 * u + c0;
}

double switched(double r) {
  if (!switch_ok || r <= molkst_c::clower) return r;
  if (r <= molkst_c::cupper) return c2 * r * r + c1 * r + c0;
  return cap;
}

}  // namespace

void to_point(double r, double& pc, double& w) {
  using namespace molkst_c;
  pc = funcon_c::fpc(4) * funcon_c::fpc(3) / r;
  w = r >= trunc_1 ? 0.0 : 1.0 - std::exp(-trunc_2 * (r - trunc_1) * (r - trunc_1));
}

double trunk(double r) {
  set_switch();
  return switched(r);
}

void point(double& r, int ni, int nj, View1<double> w, int& n, View1<double> e1b, View1<double> e2a,
           double& enuc) {
  using parameters_c::natorb;
  using parameters_c::tore;
  set_switch();
  r = switched(r);
  double pc = funcon_c::fpc(4) * funcon_c::fpc(3) / r;
  int ma = natorb(ni), mb = natorb(nj);
  int da = ma * (ma + 1) / 2, db = mb * (mb + 1) / 2;
  n = da * db;
  for (int k = 1; k <= n; ++k) w(k) = 0.0;
  for (int i = 1; i <= ma; ++i)
    for (int k = 1; k <= mb; ++k) w((i * (i + 1) / 2 - 1) * db + k * (k + 1) / 2) = pc;
  for (int k = 1; k <= da; ++k) e1b(k) = 0.0;
  for (int k = 1; k <= db; ++k) e2a(k) = 0.0;
  for (int i = 1; i <= ma; ++i) e1b(i * (i + 1) / 2) = -tore(nj) * pc;
  for (int i = 1; i <= mb; ++i) e2a(i * (i + 1) / 2) = -tore(ni) * pc;
  enuc = tore(ni) * tore(nj) * pc;
}

void nddo_to_point(View1<double> w, View1<double> e1b, View1<double> e2a, double& enuc, double r, int ni, int nj) {
  using parameters_c::natorb;
  double f;
  if (molkst_c::method_pm7) {
    double pc;
    to_point(r, pc, f);
  } else {
    if (r < 3.0) return;
    f = std::exp(-0.025 * (r - 3.0) * (r - 3.0));
  }
  static double pw[2025], p1[45], p2[45];
  double rp = r, pe;
  int n;
  point(rp, ni, nj, View1<double>(pw, 2025), n, View1<double>(p1, 45), View1<double>(p2, 45), pe);
  const double g = 1.0 - f;
  for (int k = 1; k <= n; ++k) w(k) = w(k) * f + pw[k - 1] * g;
  int ma = natorb(ni), mb = natorb(nj);
  for (int k = 1; k <= ma * (ma + 1) / 2; ++k) e1b(k) = e1b(k) * f + p1[k - 1] * g;
  for (int k = 1; k <= mb * (mb + 1) / 2; ++k) e2a(k) = e2a(k) * f + p2[k - 1] * g;
  enuc = enuc * f + pe * g;
}

void reset_point_state() { icalcn = INT_MIN; }

}  // namespace karvo
