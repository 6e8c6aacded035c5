// Closed-form areas of two overlapping spheres with the solvent band
// between them, and the derivatives of the pair areas with the distance.
#include <cmath>

#include "cosmo/cosmo.h"

namespace karvo {

PairAreas ansude(double ri, double rj, double d, double rs) {
  constexpr double pi = 3.14159265358979323846;
  const double bri = ri + rs, brj = rj + rs;
  const double ci = (d * d + bri * bri - brj * brj) / (2.0 * d * bri);
  const double cj = (d * d + brj * brj - bri * bri) / (2.0 * d * brj);
  const double dci = (d * d - bri * bri + brj * brj) / (2.0 * bri * d * d);
  const double dcj = (d * d - brj * brj + bri * bri) / (2.0 * brj * d * d);
  const double si = std::sqrt(std::max(1.0 - ci * ci, 0.0)), sj = std::sqrt(std::max(1.0 - cj * cj, 0.0));
  const double dsi = si > 0.0 ? -ci * dci / si : 0.0, dsj = sj > 0.0 ? -cj * dcj / sj : 0.0;
  const double fi = (1.0 - std::cos(pi * si)) / 2.0, fj = (1.0 - std::cos(pi * sj)) / 2.0;
  const double dfi = 0.5 * pi * std::sin(pi * si) * dsi, dfj = 0.5 * pi * std::sin(pi * sj) * dsj;
  const double g = ci + cj, dg = dci + dcj;

  // J and M with their derivatives.
  const double ja = fj * rs * g, jb = si * ri - fj * rj * sj;
  const double ma = fi * rs * g, mb = sj * rj - fi * ri * si;
  const double jj = std::sqrt(ja * ja + jb * jb), mm = std::sqrt(ma * ma + mb * mb);
  const double dja = rs * (dfj * g + fj * dg), djb = dsi * ri - rj * (dfj * sj + fj * dsj);
  const double dma = rs * (dfi * g + fi * dg), dmb = dsj * rj - ri * (dfi * si + fi * dsi);
  const double djj = jj > 0.0 ? (ja * dja + jb * djb) / jj : 0.0;
  const double dmm = mm > 0.0 ? (ma * dma + mb * dmb) / mm : 0.0;

  PairAreas r{};
  r.bi = pi * ri * si * jj;
  r.bj = pi * rj * sj * mm;
  r.pi = pi * ri * (2.0 * ri * (1.0 + ci) + si * jj);
  r.pj = pi * rj * (2.0 * rj * (1.0 + cj) + sj * mm);
  r.dpi = pi * ri * (2.0 * ri * dci + dsi * jj + si * djj);
  r.dpj = pi * rj * (2.0 * rj * dcj + dsj * mm + sj * dmm);
  const double den = std::sqrt(rs * rs * g * g + (si * ri - sj * rj) * (si * ri - sj * rj));
  r.c = den > 0.0 ? 0.5 * (jj + mm) / den : 0.0;
  return r;
}

}  // namespace karvo
