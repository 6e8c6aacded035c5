// The atoms' one-centre densities in the far field of the atom tree.  In
// the B elements a unit charge in a one-centre distribution is a point
// charge (s-s, the diagonal p-p and d-d), a point dipole of length dd (s-p)
// or a point quadrupole of length qq (p-p) at its atom.  Far boxes therefore
// see each atom as its net charge, atomic dipole and atomic quadrupole (not
// as the net charge alone, which loses the dipoles of polar groups), and the
// Fock term of each distribution takes the potential, the field or the
// field gradient of the far screening charges at its atom.  Both sides use
// the same expansions, so energy and Fock matrix stay consistent.
#include <algorithm>
#include <complex>

#include "cosmo/afmm.h"
#include "cosmo/linear_cosmo.h"
#include "cosmo/linear_terms.h"
#include "modules/common_arrays_c.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"

namespace karvo {

namespace {

using cplx = std::complex<double>;
namespace ca = common_arrays_c;

// A polynomial of the offset with its first and second derivatives at one point.
struct jet {
  cplx v;
  cplx g[3] = {};
  cplx h[3][3] = {};
};

jet operator*(const jet& a, const jet& b) {
  jet c;
  c.v = a.v * b.v;
  for (int i = 0; i < 3; ++i) {
    c.g[i] = a.v * b.g[i] + b.v * a.g[i];
    for (int j = 0; j < 3; ++j) c.h[i][j] = a.v * b.h[i][j] + b.v * a.h[i][j] + a.g[i] * b.g[j] + a.g[j] * b.g[i];
  }
  return c;
}

jet lin(double s, const jet& a, double t, const jet& b) {
  jet c;
  c.v = s * a.v + t * b.v;
  for (int i = 0; i < 3; ++i) {
    c.g[i] = s * a.g[i] + t * b.g[i];
    for (int j = 0; j < 3; ++j) c.h[i][j] = s * a.h[i][j] + t * b.h[i][j];
  }
  return c;
}

// R(n, m) = rho^n y_norm(m, n) P_n^m(cos theta) e^{i m phi} at (dx, dy, dz),
// n = 0..p, m = 0..n, built in Cartesian form: (-1)^m (2m-1)!! (x + iy)^m on
// the diagonal, then the Legendre recurrence in n with rho^2 = x^2 + y^2 + z^2.
template <int P>
void solid_harmonics(int p, double dx, double dy, double dz, const afmm_mod::real_table_of<P>& y_norm,
                     jet r[P + 1][P + 1]) {
  jet x, y, z, one, w;
  x.v = dx;
  x.g[0] = 1.0;
  y.v = dy;
  y.g[1] = 1.0;
  z.v = dz;
  z.g[2] = 1.0;
  one.v = 1.0;
  w = x;  // x + iy
  w.v += cplx(0.0, dy);
  w.g[1] = cplx(0.0, 1.0);
  const jet rho2 = lin(1.0, lin(1.0, x * x, 1.0, y * y), 1.0, z * z);
  jet diag = one;
  double dfact = 1.0;
  for (int m = 0; m <= p; ++m) {
    if (m > 0) {
      diag = diag * w;
      dfact *= -(2.0 * m - 1.0);
    }
    jet s[P + 1];
    s[m] = lin(dfact, diag, 0.0, diag);
    if (m + 1 <= p) s[m + 1] = lin(2.0 * m + 1.0, z * s[m], 0.0, one);
    for (int n = m + 2; n <= p; ++n)
      s[n] = lin((2.0 * n - 1.0) / (n - m), z * s[n - 1], -(n - 1.0 + m) / (n - m), rho2 * s[n - 2]);
    for (int n = m; n <= p; ++n) r[n][m] = lin(y_norm(m, n), s[n], 0.0, one);
  }
}

}  // namespace

template <int P>
void local_exp_derivatives(const afmm_mod::expansion_of<P>& local_exp, int p, double dx, double dy, double dz,
                           const afmm_mod::real_table_of<P>& y_norm, double& value, double grad[3], double hess[3][3]) {
  p = std::min(p, P);
  jet r[P + 1][P + 1];
  solid_harmonics<P>(p, dx, dy, dz, y_norm, r);
  jet sum;
  for (int n = 0; n <= p; ++n)
    for (int m = 0; m <= n; ++m) {
      const cplx c = (m == 0 ? 1.0 : 2.0) * local_exp(m, n);
      sum.v += c * r[n][m].v;
      for (int i = 0; i < 3; ++i) {
        sum.g[i] += c * r[n][m].g[i];
        for (int j = 0; j < 3; ++j) sum.h[i][j] += c * r[n][m].h[i][j];
      }
    }
  value = sum.v.real();
  for (int i = 0; i < 3; ++i) {
    grad[i] = sum.g[i].real();
    for (int j = 0; j < 3; ++j) hess[i][j] = sum.h[i][j].real();
  }
}

template <int P>
void add_point_multipoles(afmm_mod::expansion_of<P>& mpole, int p, double dx, double dy, double dz, double charge,
                          const double dipole[3], const double quadrupole[3][3],
                          const afmm_mod::real_table_of<P>& y_norm) {
  p = std::min(p, P);
  jet r[P + 1][P + 1];
  solid_harmonics<P>(p, dx, dy, dz, y_norm, r);
  for (int n = 0; n <= p; ++n)
    for (int m = 0; m <= n; ++m) {
      // Moments of a point charge are conj R(n, m) of its offset; those of a
      // dipole and a quadrupole are its derivatives along them.
      cplx s = charge * r[n][m].v;
      for (int i = 0; i < 3; ++i) {
        s += dipole[i] * r[n][m].g[i];
        for (int j = 0; j < 3; ++j) s += quadrupole[i][j] * r[n][m].h[i][j];
      }
      mpole(m, n) += std::conj(s);
    }
}

template void local_exp_derivatives<afmm_mod::order>(const afmm_mod::expansion&, int, double, double, double,
                                                     const afmm_mod::real_table&, double&, double[3], double[3][3]);
template void local_exp_derivatives<afmm_mod::atom_order>(const afmm_mod::atom_expansion&, int, double, double, double,
                                                          const afmm_mod::atom_real_table&, double&, double[3],
                                                          double[3][3]);
template void add_point_multipoles<afmm_mod::order>(afmm_mod::expansion&, int, double, double, double, double,
                                                    const double[3], const double[3][3], const afmm_mod::real_table&);
template void add_point_multipoles<afmm_mod::atom_order>(afmm_mod::atom_expansion&, int, double, double, double,
                                                         double, const double[3], const double[3][3],
                                                         const afmm_mod::atom_real_table&);

void density_multipoles(double cx, double cy, double cz, int list, int count, afmm_mod::atom_real_table&,
                        const afmm_mod::atom_real_table& y_norm, const double*, int, View1<const double>,
                        afmm_mod::atom_expansion& mpole, int p) {
  const double a0 = funcon_c::fpc(3);
  for (int k = 0; k < count; ++k) {
    const int a = afmm_mod::points_index(list + k);
    if (a > molkst_c::numat) continue;  // a segment
    const int el = ca::nat(a), norb = ca::nlast(a) - ca::nfirst(a) + 1;
    const long base = linear_cosmo::ijbo_diag(a);
    // Distribution (mu, nu) of the lower triangle by rows is element base + mu(mu-1)/2 + nu.
    auto pel = [&](int mu, int nu) { return ca::p(base + mu * (mu - 1) / 2 + nu); };
    double charge = parameters_c::tore(el);
    for (int o = 1; o <= norb; ++o) charge -= pel(o, o);
    double dipole[3] = {}, quadrupole[3][3] = {};
    if (norb >= 4) {
      const double dd = parameters_c::dd(el) * a0, qq = parameters_c::qq(el) * a0;
      for (int i = 0; i < 3; ++i) {
        dipole[i] = -2.0 * dd * pel(i + 2, 1);
        for (int j = 0; j < 3; ++j) quadrupole[i][j] = -qq * qq * pel(std::max(i, j) + 2, std::min(i, j) + 2);
      }
    }
    add_point_multipoles(mpole, p, ca::coord(1, a) - cx, ca::coord(2, a) - cy, ca::coord(3, a) - cz, charge, dipole,
                         quadrupole, y_norm);
  }
  p = std::min(p, afmm_mod::atom_order);
  for (int n = 1; n <= p; ++n)
    for (int m = 1; m <= n; ++m) mpole(-m, n) = std::conj(mpole(m, n));
}

}  // namespace karvo
