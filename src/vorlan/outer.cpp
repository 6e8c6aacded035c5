// Terms of atom pairs beyond the near cut-off: far pairs as damped point
// charges (outer1), intermediate pairs as charges and s-p dipoles (outer2).
#include <cmath>

#include "integrals/integrals.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "vorlan/vorlan.h"

namespace karvo {
namespace {

constexpr int diagonal[9] = {1, 3, 6, 10, 15, 21, 28, 36, 45};

double half_over(double x) { return x > 0.0 ? 0.5 / x : 0.0; }

void clear(View1<double> e1b, View1<double> e2a) {
  for (int k = 1; k <= 45; ++k) e1b(k) = e2a(k) = 0.0;
}

// Electron-core terms and core-core energy of a point-charge interaction g.
void point_terms(int ni, int nj, double g, View1<double> e1b, View1<double> e2a, double& enuc) {
  using parameters_c::tore;
  for (int d : diagonal) {
    e1b(d) = -g * tore(nj);
    e2a(d) = -g * tore(ni);
  }
  enuc = tore(ni) * tore(nj) * g;
}

// Image offsets of the unit cell, called as f(x) with x = the translation.
template <typename F>
void for_images(F&& f) {
  const auto& t = common_arrays_c::tvec;
  for (int l1 = -molkst_c::l1u; l1 <= molkst_c::l1u; ++l1)
    for (int l2 = -molkst_c::l2u; l2 <= molkst_c::l2u; ++l2)
      for (int l3 = -molkst_c::l3u; l3 <= molkst_c::l3u; ++l3) {
        double x[3];
        for (int k = 0; k < 3; ++k) x[k] = l1 * t(k + 1, 1) + l2 * t(k + 1, 2) + l3 * t(k + 1, 3);
        f(x);
      }
}

// Charge-charge integral ri1 and the s-p dipole vectors dj (of the second
// atom, with the first's charge) and di of an intermediate pair along x.
// Outside PM7 the three integrals it needs are those of reppd, from the
// same operations, without the other nineteen.
void charge_dipole(int ni, int nj, const double x[3], double& ri1, double dj[3], double di[3]) {
  const double r = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
  double ri[22], gab;
  if (molkst_c::method_pm7) {
    reppd(ni, nj, r, View1<double>(ri, 22), gab);
  } else {
    using namespace parameters_c;
    const double a0 = funcon_c::fpc(3), e = funcon_c::fpc(4);
    const double rb = r / a0;
    auto rho = [](double v) { return v > 0.0 ? 0.5 / v : 0.0; };
    auto sq = [](double v) { return v * v; };
    auto t = [rb](double z, double a) { return 1.0 / std::sqrt((rb + z) * (rb + z) + 0.0 * 0.0 + a); };
    const double r0a = rho(am(ni)), r1a = rho(ad(ni)), r0b = rho(am(nj)), r1b = rho(ad(nj));
    const double da = dd(ni), db = dd(nj);
    ri[0] = e * t(0.0, sq(r0a + r0b));
    ri[1] = ri[4] = 0.0;
    if (natorb(ni) > 1) ri[1] = -(e / 2.0 * (t(da, sq(r1a + r0b)) - t(-da, sq(r1a + r0b))));
    if (natorb(nj) > 1) ri[4] = -(e / 2.0 * (t(-db, sq(r0a + r1b)) - t(db, sq(r0a + r1b))));
  }
  double u[3] = {x[0] / r, x[1] / r, x[2] / r};
  if (std::fabs(u[2]) > 0.99999999) u[2] = u[2] > 0.0 ? 1.0 : -1.0;
  ri1 = ri[0];
  for (int k = 0; k < 3; ++k) {
    dj[k] = -u[k] * ri[4];
    di[k] = -u[k] * ri[1];
  }
}

}  // namespace

void outer1(int ni, int nj, const double* xi, const double* xj, View1<double> w, int& kr, View1<double> e1b,
            View1<double> e2a, double& enuc, bool periodic, bool semidr) {
  const double a0 = funcon_c::fpc(3), ev = funcon_c::fpc(4);
  clear(e1b, e2a);
  const bool orbitals = parameters_c::natorb(ni) * parameters_c::natorb(nj) != 0;
  if (periodic) {
    double sum = 0.0;
    for_images([&](const double* t) {
      double r2 = 0.0;
      for (int k = 0; k < 3; ++k) r2 += (xj[k] + t[k] - xi[k]) * (xj[k] + t[k] - xi[k]);
      sum += a0 * ev / trunk(std::sqrt(r2));
    });
    w(1) = sum;
    point_terms(ni, nj, sum, e1b, e2a, enuc);
    if (orbitals) kr += 1;
    return;
  }
  double r2 = 0.0;
  for (int k = 0; k < 3; ++k) r2 += (xi[k] - xj[k]) * (xi[k] - xj[k]);
  const double r = std::sqrt(r2);
  const double rho = half_over(parameters_c::am(ni)) + half_over(parameters_c::am(nj));
  double g = ev / std::sqrt(rho * rho + r2 / (a0 * a0));
  if (molkst_c::method_pm7) {
    double pc = 0.0, weight = 0.0;
    to_point(r, pc, weight);
    g = weight * g + (1.0 - weight) * pc;
  }
  point_terms(ni, nj, g, e1b, e2a, enuc);
  if (!semidr) {
    w(1) = g;
    if (orbitals) kr += 1;
  }
}

void outer2(int ni, int nj, const double* xi, const double* xj, View1<double> w, int& kr, View1<double> e1b,
            View1<double> e2a, double& enuc, bool periodic, bool semidr) {
  using parameters_c::natorb;
  const double zi = parameters_c::tore(ni), zj = parameters_c::tore(nj);
  const bool pi = natorb(ni) > 1, pj = natorb(nj) > 1;
  const int count = 1 + (pj ? 3 : 0) + (pi ? 3 : 0);
  const bool orbitals = natorb(ni) * natorb(nj) != 0;
  clear(e1b, e2a);
  // Adds the terms of one pair geometry x = xi - xj; keep: into w as well.
  auto add = [&](const double x[3], bool with_d, bool keep) {
    double ri1, dj[3], di[3];
    charge_dipole(ni, nj, x, ri1, dj, di);
    e1b(1) -= ri1 * zj;
    e2a(1) -= ri1 * zi;
    if (keep) w(1) += ri1;
    // One atom's s-p dipole (d) in the other's core charge z: the electron-core
    // vector e of the atom, its stored values from w(first).
    auto dipole_side = [&](View1<double> e, double z, const double* d, int n, int first) {
      e(2) -= z * d[0];
      e(4) -= z * d[1];
      e(7) -= z * d[2];
      for (int q : {3, 6, 10}) e(q) -= ri1 * z;
      if (with_d && n > 4)
        for (int q : {15, 21, 28, 36, 45}) e(q) -= ri1 * z;
      if (keep)
        for (int k = 0; k < 3; ++k) w(first + k) += d[k];
    };
    if (pj) dipole_side(e2a, zi, dj, natorb(nj), 2);
    if (pi) dipole_side(e1b, zj, di, natorb(ni), pj ? 5 : 2);
    return ri1;
  };
  if (periodic) {
    for (int k = 1; k <= count; ++k) w(k) = 0.0;
    for_images([&](const double* t) {
      const double x[3] = {xi[0] + t[0] - xj[0], xi[1] + t[1] - xj[1], xi[2] + t[2] - xj[2]};
      add(x, false, true);
    });
    enuc = w(1) * zi * zj;
    if (orbitals) kr += count;
    return;
  }
  const bool keep = !semidr;
  if (keep)
    for (int k = 1; k <= count; ++k) w(k) = 0.0;
  const double x[3] = {xi[0] - xj[0], xi[1] - xj[1], xi[2] - xj[2]};
  const double ri1 = add(x, true, keep);
  enuc = ri1 * zi * zj;
  if (keep && orbitals) kr += count;
}

}  // namespace karvo
