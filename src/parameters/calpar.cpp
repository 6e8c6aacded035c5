// Derived parameters: isolated-atom energies, multipole charge separations
// and additive terms of the NDDO multipole model.
#include <algorithm>
#include <cmath>
#include <string>

#include "input/keywords.h"
#include "integrals/integrals.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "parameters/parameters.h"

namespace karvo {
namespace {

using namespace parameters_c;

// Principal quantum number of the valence shell used for the multipole
// distances (neon counts as n = 2 here, unlike its s shell).
int nspqn(int e) {
  if (e <= 2) return 1;
  if (e <= 10) return 2;
  if (e <= 18) return 3;
  if (e <= 36) return 4;
  if (e <= 54) return 5;
  if (e <= 86) return 6;
  return 0;
}

// Secant search for the y with f(y) = target; at most five updates, stopping
// early when the two function values no longer differ.
template <typename F>
double secant(F f, double target, double y1) {
  double y2 = y1 + 0.04;
  for (int update = 0; update < 5; ++update) {
    double f1 = f(y1);
    double diff = f(y2) - f1;
    if (std::abs(diff) < 1e-25) break;
    double y3 = y1 + (y2 - y1) * (target - f1) / diff;
    y1 = y2;
    y2 = y3;
  }
  return y2;
}

}  // namespace

void sp_two_electron() {
  for (int e = 1; e <= 80; ++e) {
    if (main_group(e) || zsn(e) < 1e-4 || zpn(e) < 1e-4) continue;
    // The s and p shells share one principal quantum number.
    int n = nspqn(e);
    double s = zsn(e), p = zpn(e);
    gss(e) = rsc(0, n, s, n, s, n, s, n, s);
    gsp(e) = rsc(0, n, s, n, s, n, p, n, p);
    hsp(e) = rsc(1, n, s, n, p, n, s, n, p) / 3.0;
    double r0 = rsc(0, n, p, n, p, n, p, n, p);
    double r2 = rsc(2, n, p, n, p, n, p, n, p);
    gpp(e) = r0 + 0.16 * r2;
    gp2(e) = r0 - 0.08 * r2;
  }
}

void calpar() {
  const double ev = funcon_c::fpc(4);
  sp_two_electron();
  for (E107* a : {&eisol, &dd, &qq, &am, &ad, &aq}) a->fill(0.0);
  for (int e = 2; e <= 97; ++e) {
    if (zs(e) < 1e-4 && zp(e) < 1e-4) continue;
    const double ns = ios(e), np = iop(e), nd = iod(e);
    zp(e) = std::max(zp(e), 0.3);
    hsp(e) = std::max(hsp(e), 1e-7);
    const double hpp = std::max(0.1, 0.5 * (gpp(e) - gp2(e)));
    const double pm = std::min(np, 6.0 - np);
    const double t = pm * (pm - 1.0);
    eisol(e) = ns * uss(e) + np * upp(e) + nd * udd(e) + std::max(ns - 1.0, 0.0) * gss(e) + ns * np * gsp(e) +
               (np * (np - 1.0) / 2.0 + 0.25 * t) * gp2(e) - 0.25 * t * gpp(e) - 0.5 * ns * np * hsp(e);

    const int n = nspqn(e);
    const double z1 = zs(e), z2 = zp(e);
    dd(e) = (2 * n + 1) * std::pow(4.0 * z1 * z2, n + 0.5) / std::pow(z1 + z2, 2 * n + 2) / std::sqrt(3.0);
    qq(e) = std::sqrt((4.0 * n * n + 6.0 * n + 2.0) / 20.0) / z2;

    const double d = dd(e), q = qq(e);
    ad(e) = secant([d](double y) { return 0.5 * (y - 1.0 / std::sqrt(1.0 / (y * y) + 4.0 * d * d)); },
                   hsp(e) / ev, std::pow(hsp(e) / (ev * d * d), 1.0 / 3.0));
    aq(e) = secant(
        [q](double y) {
          return 0.25 * (y + 1.0 / std::sqrt(8.0 * q * q + 1.0 / (y * y))) -
                 0.5 / std::sqrt(4.0 * q * q + 1.0 / (y * y));
        },
        hpp / ev, std::pow(16.0 * hpp / (48.0 * ev * q * q * q * q), 0.2));
    am(e) = gss(e) / ev;
  }
  for (int e = 1; e <= 107; ++e)
    if (am(e) < 1e-20) am(e) = gss(e) > 1e-20 ? gss(e) / ev : 1.0;
  eisol(1) = uss(1);
  am(1) = ad(1) = aq(1) = gss(1) / ev;
  for (int e = 1; e <= 100; ++e) {
    if (f0sd_store(e) < 1e-20) f0sd(e) = 0.0;
    if (g2sd_store(e) < 1e-20) g2sd(e) = 0.0;
  }
  inid();
  // The capping atom has a vanishing monopole additive term.
  am(102) = 1e-10;
  if (find_keyword(molkst_c::keywrd, " DEP ") > 0) {
    std::string num = molkst_c::method_pm7 ? "7" : "6";
    std::string file_name = fixed("parameters_for_PM" + num + "_C.cpp", 120);
    create_parameters_for_pmx_c(file_name, num);
  }
}

}  // namespace karvo
