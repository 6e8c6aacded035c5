// Normal modes and frequencies from the Cartesian force-constant matrix:
// repair, mass weighting, rigid-body shift, diagonalisation, and per mode
// the frequency, reduced and effective mass and travel.
#include <algorithm>
#include <cmath>
#include <string>

#include "auxfile/to_screen_c.h"
#include "geometry/symmetry.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "numerics/numerics.h"
#include "results/results.h"
#include "vibrations/vibrations.h"

namespace karvo {

namespace {
inline long ipk(long i, long j) { return i >= j ? i * (i - 1) / 2 + j : j * (j - 1) / 2 + i; }
}  // namespace

void atom_block_norms(View1<const double> f, int n, View1<double> out) {
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= i; ++j) {
      double s = 0.0;
      for (int k = 1; k <= 3; ++k)
        for (int l = 1; l <= 3; ++l) {
          const long ii = 3 * (i - 1) + k, jj = 3 * (j - 1) + l;
          if (i == j && jj > ii) continue;
          const double v = f(ii * (ii - 1) / 2 + jj);
          s += (i == j && ii != jj ? 2.0 : 1.0) * v * v;
        }
      out(static_cast<long>(i) * (i - 1) / 2 + j) = std::sqrt(s);
    }
}

void frame(View1<double> fmatrx, int numat, int weighted) {
  using common_arrays_c::atmass;
  using common_arrays_c::coord;
  const int n3 = 3 * numat;
  double a = 0.0, b = 0.0, c = 0.0;
  Fixed2<double, 3, 3> rot;
  Fixed1<double, 3> moments;
  axis(a, b, c, rot, moments);
  Array2<double> vib(n3, 6);
  vib.fill(0.0);
  for (int i = 1; i <= numat; ++i) {
    const double s = weighted == 1 ? std::sqrt(atmass(i)) : 1.0;
    double r[3];
    for (int k = 0; k < 3; ++k)
      r[k] = rot(1, k + 1) * coord(1, i) + rot(2, k + 1) * coord(2, i) + rot(3, k + 1) * coord(3, i);
    const int o = 3 * (i - 1);
    for (int k = 1; k <= 3; ++k) vib(o + k, k) = s;
    const double rv[3][3] = {{0.0, r[2], -r[1]}, {r[2], 0.0, -r[0]}, {r[1], -r[0], 0.0}};
    for (int k = 0; k < 3; ++k)
      for (int l = 1; l <= 3; ++l)
        vib(o + l, 4 + k) = s * (rot(l, 1) * rv[k][0] + rot(l, 2) * rv[k][1] + rot(l, 3) * rv[k][2]);
  }
  // Orthonormal rigid-body vectors: rotations about the centre of mass are
  // not orthogonal to the translations in the unweighted form, and the
  // rotation about a linear molecule's axis has (near) zero length; such a
  // vector is left out rather than scaled by an infinite factor.
  const int nrigid = molkst_c::id != 0 ? 3 : 6;
  double sums[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  double longest = 0.0;
  for (int k = 1; k <= nrigid; ++k) {
    double len = 0.0;
    for (int i = 1; i <= n3; ++i) len += vib(i, k) * vib(i, k);
    longest = std::max(longest, len);
  }
  for (int k = 1; k <= nrigid; ++k) {
    for (int l = 1; l < k; ++l) {
      if (sums[l - 1] == 0.0) continue;
      double d = 0.0;
      for (int i = 1; i <= n3; ++i) d += vib(i, l) * vib(i, k);
      for (int i = 1; i <= n3; ++i) vib(i, k) -= d * vib(i, l);
    }
    double len = 0.0;
    for (int i = 1; i <= n3; ++i) len += vib(i, k) * vib(i, k);
    if (len < 1.0e-8 * longest) continue;
    const double s = 1.0 / std::sqrt(len);
    for (int i = 1; i <= n3; ++i) vib(i, k) *= s;
    sums[k - 1] = 1.0;
  }
  for (int k = 0; k < 6; ++k) {
    const double shift = 40000.0 + 100.0 * (k + 1);
    const double f = sums[k] * sums[k] * shift;
    if (f == 0.0) continue;
    for (int i = 1; i <= n3; ++i) {
      const double vi = vib(i, k + 1) * f;
      if (vi == 0.0) continue;
      for (int j = 1; j <= i; ++j) fmatrx(i * (i - 1) / 2 + j) += vi * vib(j, k + 1);
    }
  }
}

void freqcy(Array1<double>& fmatrx, Array1<double>& freq, Array1<double>& travel, bool cartesian,
            Array2<double>& dipder, Array1<double>& symwork, Array1<double>& fcopy, bool no_sym) {
  using common_arrays_c::atmass;
  using funcon_c::fpc;
  using to_screen_c::cnorml;
  using to_screen_c::redmas;
  const int nvar = molkst_c::nvar;
  const int numat = molkst_c::numat;
  const long np = static_cast<long>(nvar) * (nvar + 1) / 2;
  View2<double> modes(cnorml.data(), nvar, nvar);
  // Repair: each atom's own 3 x 3 block becomes minus the (symmetrised) sum
  // of its blocks with the other atoms, so that every row sums to zero
  // component by component, as translational invariance demands; this is
  // unchanged by the point-group operations, so it and the symmetrisation
  // agree (a repair of the diagonal elements alone does not when an
  // operation mixes x, y and z, and the two then drive each other away).
  if (!no_sym && !has_keyword(" NOSYM")) {
    const int na = nvar / 3;
    for (int pass = 1; pass <= 20; ++pass) {
      double total = 0.0;
      for (int a = 1; a <= na; ++a) {
        double d[3][3] = {};
        for (int b = 1; b <= na; ++b) {
          if (b == a) continue;
          for (int p = 1; p <= 3; ++p)
            for (int q = 1; q <= 3; ++q) d[p - 1][q - 1] += fmatrx(ipk(3 * (a - 1) + p, 3 * (b - 1) + q));
        }
        for (int p = 1; p <= 3; ++p)
          for (int q = 1; q <= p; ++q) {
            double& f = fmatrx(ipk(3 * (a - 1) + p, 3 * (a - 1) + q));
            const double v = -0.5 * (d[p - 1][q - 1] + d[q - 1][p - 1]);
            total += std::fabs(f - v);
            f = v;
          }
      }
      symt(fmatrx, dipder, symwork);
      if (total < 1.0e-6) break;
    }
  }
  if (has_keyword(" FREQCY")) {
    files::write_line(chanel_c::iw, " SYMMETRIZED HESSIAN MATRIX");
    const int na = nvar / 3;
    atom_block_norms(fmatrx, na, cnorml);
    vecprt(cnorml, -na);
  }
  Array1<double> w(nvar);
  // Weights by the atom of each variable (its own map when the data set's
  // variables are kept).
  for (int i = 1; i <= nvar; ++i)
    w(i) = 1.0 / std::sqrt(atmass(no_sym ? common_arrays_c::loc(1, i) : (i + 2) / 3));
  for (int i = 1; i <= nvar; ++i)
    for (int j = 1; j <= i; ++j) {
      const long ij = i * static_cast<long>(i - 1) / 2 + j;
      fcopy(ij) = fmatrx(ij) * 1.0e5;
      fmatrx(ij) *= w(i) * w(j);
    }
  if (!no_sym) frame(fmatrx, numat, 1);
  rsp(fmatrx, nvar, nvar, freq, cnorml);
  phase_lock(modes, nvar);
  if (cartesian && nvar == 3 * numat) symtrz(modes, freq, 2, true);
  for (int m = 1; m <= nvar; ++m) {
    double e = freq(m);
    e -= 100.0 * std::trunc((e + 50.0) * 0.01);
    e *= 1.0e5;
    double rm = 0.0;
    for (int a = 1; a <= nvar / 3; ++a) {
      double s = 0.0;
      for (int k = 1; k <= 3; ++k) s += modes(3 * (a - 1) + k, m) * modes(3 * (a - 1) + k, m);
      rm += atmass(a) * s * s;
    }
    double k = 0.0;
    for (int i = 1; i <= nvar; ++i) {
      double row = 0.0;
      for (int j = 1; j <= nvar; ++j) row += fcopy(ipk(i, j)) * modes(j, m);
      k += row * modes(i, m);
    }
    redmas(m, 1) = rm;
    redmas(m, 2) = e == 0.0 ? 0.0 : std::fabs(k / e);
    double f = std::sqrt(std::fabs(e) * fpc(10)) / (2.0 * M_PI * fpc(8));
    if (e < 0.0) f = -f;
    freq(m) = f;
    double t = 0.0;
    if (std::fabs(k) * 1.0e20 > std::fabs(f))
      t = std::sqrt(std::fabs(f / (k * 1.0e-5))) * std::sqrt(1.0e11 * fpc(8) * 2.0 * fpc(6));
    travel(m) = t > 1.0 ? 0.0 : t;
  }
  if (cartesian) {
    for (int m = 1; m <= nvar; ++m) {
      for (int i = 1; i <= nvar; ++i) modes(i, m) *= w(i);
      double sum = 0.0;
      for (int a = 1; a <= nvar / 3; ++a) {
        double s = 0.0;
        for (int k = 1; k <= 3; ++k) s += modes(3 * (a - 1) + k, m) * modes(3 * (a - 1) + k, m);
        sum += std::sqrt(s);
      }
      if (sum > 0.0)
        for (int i = 1; i <= nvar; ++i) modes(i, m) /= sum;
    }
    for (long ij = 1; ij <= np; ++ij) fmatrx(ij) = fcopy(ij) * 1.0e-5;
  } else {
    for (int i = 1; i <= nvar; ++i)
      for (int j = 1; j <= i; ++j) {
        const long ij = i * static_cast<long>(i - 1) / 2 + j;
        fmatrx(ij) = fcopy(ij) * 1.0e-5 * w(i) * w(j);
      }
  }
}

}  // namespace karvo
