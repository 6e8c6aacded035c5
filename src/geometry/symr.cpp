// Symmetry operations of the force calculation: atom maps of the group,
// rows of the force matrix generated from symmetry-equivalent atoms, and
// the symmetrisation of the finished matrix and dipole derivatives.
#include <algorithm>
#include <cmath>
#include <new>
#include <string>

#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "numerics/numerics.h"

namespace karvo {
namespace {

namespace sc = symmetry_c;

Mat3 operation(int k) {
  Mat3 m;
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) m(i, j) = sc::r(i, j, k);
  return m;
}

// Element (i, j) of the packed symmetric matrix.
inline double& packed(View1<double> f, int i, int j) { return i >= j ? f(ipack(i, j)) : f(ipack(j, i)); }

// The 3 x 3 block of rows of atom a and columns of atom b.
Mat3 block(View1<double> f, int a, int b) {
  Mat3 m;
  for (int q = 1; q <= 3; ++q)
    for (int p = 1; p <= 3; ++p) m(p, q) = packed(f, 3 * a - 3 + p, 3 * b - 3 + q);
  return m;
}

Mat3 dipole_block(View2<double> dipole, int a) {
  Mat3 m;
  for (int q = 1; q <= 3; ++q)
    for (int p = 1; p <= 3; ++p) m(p, q) = dipole(p, 3 * a - 3 + q);
  return m;
}

void scale(Mat3& m, double x) {
  for (int q = 1; q <= 3; ++q)
    for (int p = 1; p <= 3; ++p) m(p, q) *= x;
}

void fault(const char* text) {
  files::write_line(chanel_c::iw, text);
  files::write_line(chanel_c::iw, "  ADD KEYWORD ' NOSYM' AND RE-RUN");
}


// Sum over the atoms of the squared distance between the image of each atom
// under operation a (applied as a x) and the atom it maps onto.
double misfit(const Mat3& a, View2<double> coord, int n, int e) {
  double s = 0.0;
  for (int i = 1; i <= n; ++i) {
    const int j = sc::ipo(i, e);
    for (int p = 1; p <= 3; ++p) {
      const double y = a(p, 1) * coord(1, i) + a(p, 2) * coord(2, i) + a(p, 3) * coord(3, i);
      s += (y - coord(p, j)) * (y - coord(p, j));
    }
  }
  return s;
}

// Operation e made the orthogonal matrix, of the same determinant, that best
// maps every atom onto its image (the quaternion of the largest eigenvalue of
// Horn's matrix).  The point-group search accepts an element within 0.1
// Angstrom, so in the input's own orientation (NOREOR) an axis can be degrees
// off the molecule's: rows supplied and the matrix averaged with it then
// moved frequencies by several cm-1.  An operation that already maps the
// atoms (to 1e-6 Angstrom) is kept as found, so is one the fit does not
// better: a linear molecule leaves the turn about its axis open.
void fit_operation(int e, View2<double> coord, int n) {
  Mat3 a;
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) a(i, j) = sc::r(j, i, e);
  const double found = misfit(a, coord, n, e);
  if (found < 1.0e-12) return;
  const double det = a(1, 1) * (a(2, 2) * a(3, 3) - a(3, 2) * a(2, 3)) - a(1, 2) * (a(2, 1) * a(3, 3) - a(3, 1) * a(2, 3)) +
                     a(1, 3) * (a(2, 1) * a(3, 2) - a(3, 1) * a(2, 2));
  const double sign = det < 0.0 ? -1.0 : 1.0;
  double m[3][3] = {};
  for (int i = 1; i <= n; ++i) {
    const int j = sc::ipo(i, e);
    for (int p = 0; p < 3; ++p)
      for (int q = 0; q < 3; ++q) m[p][q] += coord(p + 1, i) * sign * coord(q + 1, j);
  }
  Array1<double> h(10), eig(4), vec(16);
  h(1) = m[0][0] + m[1][1] + m[2][2];
  h(2) = m[1][2] - m[2][1];
  h(3) = m[0][0] - m[1][1] - m[2][2];
  h(4) = m[2][0] - m[0][2];
  h(5) = m[0][1] + m[1][0];
  h(6) = -m[0][0] + m[1][1] - m[2][2];
  h(7) = m[0][1] - m[1][0];
  h(8) = m[2][0] + m[0][2];
  h(9) = m[1][2] + m[2][1];
  h(10) = -m[0][0] - m[1][1] + m[2][2];
  rsp(h, 4, 4, eig, vec);
  const double w = vec(13), x = vec(14), y = vec(15), z = vec(16);
  const double qq = w * w + x * x + y * y + z * z;
  if (!(qq > 0.5)) return;
  Mat3 fit;
  fit(1, 1) = w * w + x * x - y * y - z * z;
  fit(1, 2) = 2.0 * (x * y - w * z);
  fit(1, 3) = 2.0 * (x * z + w * y);
  fit(2, 1) = 2.0 * (x * y + w * z);
  fit(2, 2) = w * w - x * x + y * y - z * z;
  fit(2, 3) = 2.0 * (y * z - w * x);
  fit(3, 1) = 2.0 * (x * z - w * y);
  fit(3, 2) = 2.0 * (y * z + w * x);
  fit(3, 3) = w * w - x * x - y * y + z * z;
  scale(fit, sign / qq);
  if (misfit(fit, coord, n, e) >= found) return;
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) sc::r(j, i, e) = fit(i, j);
}

}  // namespace

double operation_rms(View2<double> coord, int n, int k) {
  Mat3 a;
  for (int p = 1; p <= 3; ++p)
    for (int q = 1; q <= 3; ++q) a(p, q) = sc::r(q, p, k);
  return std::sqrt(misfit(a, coord, n, k) / n);
}

Mat3 operation_product(int i, int j) {
  Mat3 p;
  for (int b = 1; b <= 3; ++b)
    for (int a = 1; a <= 3; ++a)
      p(a, b) = sc::r(a, 1, j) * sc::r(1, b, i) + sc::r(a, 2, j) * sc::r(2, b, i) + sc::r(a, 3, j) * sc::r(3, b, i);
  return p;
}

bool is_operation(const Mat3& p, int k) {
  double diff = 0.0;
  for (int b = 1; b <= 3; ++b)
    for (int a = 1; a <= 3; ++a) diff += std::fabs(p(a, b) - sc::r(a, b, k));
  return diff < 0.01;
}

void symopr(int n, View2<double> coord, int mode, const Mat3& r) {
  for (int a = 1; a <= n; ++a) {
    double x = coord(1, a), y = coord(2, a), z = coord(3, a);
    for (int i = 1; i <= 3; ++i)
      coord(i, a) = mode >= 0 ? r(1, i) * x + r(2, i) * y + r(3, i) * z : r(i, 1) * x + r(i, 2) * y + r(i, 3) * z;
  }
}

void mat33(const Mat3& r, const Mat3& a, Mat3& result) {
  Mat3 t;
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) t(i, j) = r(i, 1) * a(1, j) + r(i, 2) * a(2, j) + r(i, 3) * a(3, j);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) result(i, j) = t(i, 1) * r(j, 1) + t(i, 2) * r(j, 2) + t(i, 3) * r(j, 3);
}

void symr() {
  const int n = molkst_c::numat;
  auto& coord = common_arrays_c::coord;
  try {
    sc::ipo.deallocate();
    sc::ipo.allocate(std::max(n, 1), 120);
  } catch (const std::bad_alloc&) {
    memory_error("symr");
    return;
  }
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) sc::r(i, j, 1) = i == j ? 1.0 : 0.0;
  for (int i = 1; i <= n; ++i) sc::ipo(i, 1) = i;

  double centre[3] = {0.0, 0.0, 0.0};
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 3; ++k) centre[k - 1] += coord(k, i);
  if (n > 0)
    for (int i = 1; i <= n; ++i)
      for (int k = 1; k <= 3; ++k) coord(k, i) -= centre[k - 1] / n;

  bool failed = false;
  sc::nent = 1;
  for (int c = 2; c <= std::min(sc::nclass, 7); ++c) {
    const int e = ++sc::nent;
    for (int j = 1; j <= 3; ++j)
      for (int i = 1; i <= 3; ++i) sc::r(i, j, e) = sc::elem(j, i, c);
    for (int i = 1; i <= n; ++i) {
      double y[3];
      for (int k = 1; k <= 3; ++k)
        y[k - 1] = sc::elem(k, 1, c) * coord(1, i) + sc::elem(k, 2, c) * coord(2, i) + sc::elem(k, 3, c) * coord(3, i);
      int image = 0, hits = 0;
      for (int j = 1; j <= n; ++j)
        if (std::fabs(y[0] - coord(1, j)) + std::fabs(y[1] - coord(2, j)) + std::fabs(y[2] - coord(3, j)) < 0.6) {
          if (image == 0) image = j;
          ++hits;
        }
      if (hits > 1) {
        fault("  ONE ATOM MAPS ONTO TWO DIFFERENT ATOMIC CENTERS");
        failed = true;
        break;
      }
      if (hits == 0) {
        fault("  ONE ATOM MAPS ONTO NO OTHER ATOM ");
        failed = true;
        break;
      }
      sc::ipo(i, e) = image;
    }
    if (!failed) fit_operation(e, coord, n);
  }
  if (failed) {
    files::write_line(chanel_c::iw, " PROBLEM IN SYMR");
    karend("PROBLEM IN SYMR");
    return;
  }
  sc::nsym = sc::nent;
  symp();
}

void symp() {
  const int n = molkst_c::numat;
  for (int i = 2; i <= sc::nsym && sc::nsym < 120; ++i)
    for (int j = 2; j <= sc::nsym && sc::nsym < 120; ++j) {
      const Mat3 p = operation_product(i, j);
      bool fresh = true;
      for (int k = 1; k <= sc::nsym && fresh; ++k) fresh = !is_operation(p, k);
      if (!fresh) continue;
      const int k = ++sc::nsym;
      for (int b = 1; b <= 3; ++b)
        for (int a = 1; a <= 3; ++a) sc::r(a, b, k) = p(a, b);
      for (int a = 1; a <= n; ++a) sc::ipo(a, k) = sc::ipo(sc::ipo(a, j), i);
    }
  files::write_line(chanel_c::iw, "");
  files::write_line(chanel_c::iw, "    FOR POINT-GROUP " + sc::name.substr(0, 4) + " THERE ARE " + fmt::I(sc::nsym, 3) +
                                      " UNIQUE SYMMETRY FUNCTIONS.");
  files::write_line(chanel_c::iw, "");
}

void sympop(View1<double> fmat, int b, int& skip, View2<double> dipole) {
  skip = 0;
  for (int k = 1; k <= sc::nsym; ++k)
    if (sc::ipo(b, k) < b) {
      symh(fmat, dipole, b, k, sc::ipo);
      skip = 3;
      return;
    }
}

void symh(View1<double> fmat, View2<double> dipole, int b, int k, const Array2<int>& ipo) {
  const int n = molkst_c::numat;
  const int d = ipo(b, k);
  const Mat3 rk = operation(k);
  Mat3 t;
  // b's share of the rows of the later atoms.  A block whose atoms are
  // both complete holds twice the force constants.
  for (int c = n; c >= b + 1; --c) {
    const int e = ipo(c, k);
    Mat3 s = block(fmat, e, d);
    if (e < b) scale(s, 0.5);
    mat33(rk, s, t);
    for (int q = 1; q <= 3; ++q)
      for (int p = 1; p <= 3; ++p) fmat(ipack(3 * c - 3 + p, 3 * b - 3 + q)) = t(p, q);
  }
  Mat3 s = block(fmat, d, d);
  scale(s, 0.5);
  mat33(rk, s, t);
  for (int p = 1; p <= 3; ++p)
    for (int q = 1; q <= p; ++q) fmat(ipack(3 * b - 3 + p, 3 * b - 3 + q)) = t(p, q);
  mat33(rk, dipole_block(dipole, d), t);
  for (int q = 1; q <= 3; ++q)
    for (int p = 1; p <= 3; ++p) dipole(p, 3 * b - 3 + q) = t(p, q);
  // The rows of b now hold one share of each element: double them.
  for (int i = 3 * b - 2; i <= 3 * b; ++i)
    for (int j = 1; j <= i; ++j) fmat(ipack(i, j)) *= 2.0;
}

void symt(View1<double> fmat, View2<double> dipole, View1<double> work) {
  if (sc::nsym < 2) return;
  const int n = molkst_c::numat;
  const long len = ipack(3 * n, 3 * n);
  for (long l = 1; l <= len; ++l) work(l) = 0.0;
  Array2<double> acc;
  try {
    acc.allocate(3, 3 * n);
  } catch (const std::bad_alloc&) {
    memory_error("symt");
    return;
  }
  acc.fill(0.0);
  Mat3 t;
  for (int k = 1; k <= sc::nsym; ++k) {
    const Mat3 rk = operation(k);
    for (int i = 1; i <= n; ++i) {
      const int ii = sc::ipo(i, k);
      for (int j = 1; j < i; ++j) {
        mat33(rk, block(fmat, ii, sc::ipo(j, k)), t);
        for (int q = 1; q <= 3; ++q)
          for (int p = 1; p <= 3; ++p) work(ipack(3 * i - 3 + p, 3 * j - 3 + q)) += t(p, q);
      }
      mat33(rk, block(fmat, ii, ii), t);
      for (int p = 1; p <= 3; ++p)
        for (int q = 1; q <= p; ++q) work(ipack(3 * i - 3 + p, 3 * i - 3 + q)) += t(p, q);
      mat33(rk, dipole_block(dipole, ii), t);
      for (int q = 1; q <= 3; ++q)
        for (int p = 1; p <= 3; ++p) acc(p, 3 * i - 3 + q) += t(p, q);
    }
  }
  for (long l = 1; l <= len; ++l) fmat(l) = work(l) / sc::nsym;
  for (int q = 1; q <= 3 * n; ++q)
    for (int p = 1; p <= 3; ++p) dipole(p, q) = acc(p, q) / sc::nsym;
}

}  // namespace karvo
