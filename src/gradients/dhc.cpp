// Energy of one atom pair with fixed density blocks: the resonance,
// electron-core, two-electron and core-core terms of a two-atom system,
// combined as in the SCF energy.
#include <climits>
#include <cmath>

#include "gradients/gradients.h"
#include "integrals/integrals.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "scf/scf.h"
#include "gradients/state.h"

namespace karvo {
namespace {

// Settings of the calculation and the decisions of the last mode-1 call.
int icalcn = INT_MIN;
double cutof = 0.0;
bool ignor1 = false, lpoint = false;

// Work storage, reused for every pair.
double h[171], f[171], w[2025], wk[2025], e1b[45], e2a[45];
Fixed2<double, 9, 9> shmat;

}  // namespace

void dhc(View1<const double> p, View1<const double> pa, View1<const double> pb, const Fixed2<double, 3, 2>& xyz,
         const Fixed1<int, 2>& ni, int if1, int il1, int if2, int il2, double& energy, int mode, bool exchange) {
  using molkst_c::id;
  const bool solid = id != 0;
  if (molkst_c::numcal != icalcn) {
    icalcn = molkst_c::numcal;
    const double c = 2.0 * molkst_c::cutofp / 3.0;
    cutof = std::min(196.0, c * c);
    ignor1 = lpoint = false;
  }
  const int m1 = il1 - if1 + 1, m2 = il2 - if2 + 1, m = m1 + m2;
  const double* x1 = &xyz(1, 1);
  const double* x2 = &xyz(1, 2);
  double r2 = 0.0;
  for (int k = 0; k < 3; ++k) r2 += (x1[k] - x2[k]) * (x1[k] - x2[k]);
  if (mode == 1 && solid) ignor1 = r2 > 225.0;
  const int mpack = m * (m + 1) / 2;
  for (int k = 0; k < mpack; ++k) h[k] = f[k] = 0.0;
  // Resonance block: row m1 + r, column c.
  if (!(solid && ignor1) && ni(1) != 102 && ni(2) != 102) {
    h1elec(ni(1), ni(2), x1, x2, View2<double>(shmat.data(), 9, 9));
    for (int r = 1; r <= m2; ++r) {
      const int row = (m1 + r) * (m1 + r - 1) / 2;
      for (int c = 1; c <= m1; ++c) h[row + c - 1] = f[row + c - 1] = shmat(c, r);
    }
  }
  // Two-electron and core terms, atom 2 first.
  if (mode == 1 && solid) lpoint = r2 > cutof;
  int kr = 1;
  double enuc = 0.0;
  const View1<double> vw(w, 2025), ve1b(e1b, 45), ve2a(e2a, 45);
  if (solid && lpoint) {
    double r = std::sqrt(r2);
    point(r, ni(2), ni(1), vw, kr, ve2a, ve1b, enuc);
  } else {
    rotate(ni(2), ni(1), x2, x1, vw, kr, ve2a, ve1b, enuc);
  }
  const int n_int = (m1 * (m1 + 1) / 2) * (m2 * (m2 + 1) / 2);
  // A solid's fock2 takes exchange from wk (a molecule's from w, always).
  if (solid)
    for (int k = 0; k < n_int; ++k) wk[k] = exchange ? w[k] : 0.0;
  int q = 0;
  for (int a = 1; a <= m1; ++a)
    for (int b = 1; b <= a; ++b, ++q) {
      h[a * (a - 1) / 2 + b - 1] += e1b[q];
      f[a * (a - 1) / 2 + b - 1] += e1b[q];
    }
  q = 0;
  for (int a = m1 + 1; a <= m; ++a)
    for (int b = m1 + 1; b <= a; ++b, ++q) {
      h[a * (a - 1) / 2 + b - 1] += e2a[q];
      f[a * (a - 1) / 2 + b - 1] += e2a[q];
    }
  const Fixed1<int, 2> first{{1, m1 + 1}}, last{{m1, m}};
  const View1<const int> vf(first.data(), 2), vl(last.data(), 2);
  const View1<double> vh(h, mpack), vfk(f, mpack);
  const View1<const double> cw(w, 2025), cwk(wk, 2025);
  int two = -2;
  fock2(vfk, p, pa, cw, cw, cwk, two, vf, vl, 1);
  double elect = helect(m, pa, vh, vfk);
  if (molkst_c::uhf) {
    for (int k = 0; k < mpack; ++k) f[k] = h[k];
    two = -2;
    fock2(vfk, p, pb, cw, cw, cwk, two, vf, vl, 1);
    elect += helect(m, pb, vh, vfk);
  } else {
    elect *= 2.0;
  }
  energy = elect + enuc;
}

void reset_dhc_state() { icalcn = INT_MIN; }

}  // namespace karvo
