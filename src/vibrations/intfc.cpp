// Diagonal force constants over the coordinates in which the data set gave
// its geometry: the Cartesian matrix projected onto each coordinate.
#include <algorithm>
#include <string>

#include "auxfile/to_screen_c.h"
#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "gradients/gradients.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "numerics/numerics.h"
#include "vibrations/vibrations.h"

namespace karvo {

namespace {
void out(const std::string& s) { files::write_line(chanel_c::iw, s); }

// Rotation r with b_i - cb = r (a_i - ca) in the least-squares sense, for
// two copies of the same atoms (the quaternion of the largest eigenvalue of
// Horn's 4 x 4 matrix).
void best_rotation(const Array2<double>& a, const Array2<double>& b, int n, double r[3][3]) {
  double ca[3] = {0, 0, 0}, cb[3] = {0, 0, 0};
  for (int i = 1; i <= n; ++i)
    for (int k = 0; k < 3; ++k) {
      ca[k] += a(k + 1, i) / n;
      cb[k] += b(k + 1, i) / n;
    }
  double m[3][3] = {};
  for (int i = 1; i <= n; ++i)
    for (int p = 0; p < 3; ++p)
      for (int q = 0; q < 3; ++q) m[p][q] += (a(p + 1, i) - ca[p]) * (b(q + 1, i) - cb[q]);
  const double sxx = m[0][0], sxy = m[0][1], sxz = m[0][2], syx = m[1][0], syy = m[1][1], syz = m[1][2],
               szx = m[2][0], szy = m[2][1], szz = m[2][2];
  const double nmat[4][4] = {{sxx + syy + szz, syz - szy, szx - sxz, sxy - syx},
                             {syz - szy, sxx - syy - szz, sxy + syx, szx + sxz},
                             {szx - sxz, sxy + syx, -sxx + syy - szz, syz + szy},
                             {sxy - syx, szx + sxz, syz + szy, -sxx - syy + szz}};
  Array1<double> packed(10), eig(4), vec(16);
  for (int i = 0, k = 1; i < 4; ++i)
    for (int j = 0; j <= i; ++j) packed(k++) = nmat[i][j];
  rsp(packed, 4, 4, eig, vec);
  const double q0 = vec(13), qx = vec(14), qy = vec(15), qz = vec(16);
  r[0][0] = q0 * q0 + qx * qx - qy * qy - qz * qz;
  r[0][1] = 2 * (qx * qy - q0 * qz);
  r[0][2] = 2 * (qx * qz + q0 * qy);
  r[1][0] = 2 * (qx * qy + q0 * qz);
  r[1][1] = q0 * q0 - qx * qx + qy * qy - qz * qz;
  r[1][2] = 2 * (qy * qz - q0 * qx);
  r[2][0] = 2 * (qx * qz - q0 * qy);
  r[2][1] = 2 * (qy * qz + q0 * qx);
  r[2][2] = q0 * q0 - qx * qx - qy * qy + qz * qz;
}
}  // namespace

void intfc(View1<const double> fcart, Array1<double>& xparam, const Array2<double>& geo_in, const Array1<int>& na_in,
           const Array1<int>& nb_in, const Array1<int>& nc_in, const Array1<int>& labels_in, int natoms_in) {
  using namespace common_arrays_c;
  using molkst_c::numat;
  using molkst_c::nvar;
  using to_screen_c::fcint;
  nvar = 0;
  molkst_c::l1u = molkst_c::l2u = molkst_c::l3u = 0;
  // The data set's own lines, with their dummy atoms.
  molkst_c::natoms = natoms_in;
  bool cartesian = true;
  for (int i = 1; i <= natoms_in; ++i) {
    na(i) = na_in(i);
    nb(i) = nb_in(i);
    nc(i) = nc_in(i);
    labels(i) = labels_in(i);
    for (int k = 1; k <= 3; ++k) geo(k, i) = geo_in(k, i);
    if (na_in(i) != 0) cartesian = false;
  }
  fcint.deallocate();
  fcint.allocate_fill(0.0, 3, std::max(natoms_in, 1));
  int real = 0;
  // Translation vectors of a solid are not coordinates of the matrix.
  for (int i = 1; i <= natoms_in; ++i) {
    if (labels(i) == 99 || labels(i) == 107) continue;
    ++real;
    const int ncoord = cartesian ? 3 : std::min(i - 1, 3);
    for (int c = 1; c <= ncoord; ++c) {
      ++nvar;
      loc(1, nvar) = i;
      loc(2, nvar) = c;
      xparam(nvar) = geo(c, i);
    }
  }
  numat = real;
  const int ncart = 3 * numat;
  out("");
  if (cartesian) {
    out(std::string(10, ' ') + " FORCE CONSTANT IN CARTESIAN COORDINATES (Millidynes/A)");
    out("");
    out("    ATOM   CHEMICAL       X               Y               Z");
    out("   NUMBER   SYMBOL  FORCE CONSTANT  FORCE CONSTANT  FORCE CONSTANT");
  } else {
    out(std::string(10, ' ') + " FORCE CONSTANT IN INTERNAL COORDINATES (Millidynes/A)");
    out("");
    out("    ATOM   CHEMICAL  BOND LENGTH      BOND ANGLE     TWIST ANGLE");
    out("   NUMBER   SYMBOL  FORCE CONSTANT  FORCE CONSTANT  FORCE CONSTANT");
  }
  out("");
  molkst_c::l123 = 1;
  // jcarin works in the frame in which the data set's geometry is built;
  // the matrix is in the frame of the force calculation (rebuilt and
  // centred): turn each row into that frame.
  Array2<double> built(3, std::max(natoms_in, 1)), matrix_frame(3, std::max(numat, 1));
  gmetry(geo, built);
  for (int i = 1; i <= numat; ++i)
    for (int k = 1; k <= 3; ++k) matrix_frame(k, i) = coord(k, i);
  double r[3][3];
  best_rotation(built, matrix_frame, numat, r);
  Array1<double> row(std::max(ncart, 1));
  for (int k = 1; k <= nvar; ++k) {
    int ncol = 0;
    jcarin(xparam, 1.0e-7, true, row, ncol, k, k);
    if (molkst_c::karerr) break;
    for (int i = 1; i <= ncart; ++i) row(i) *= 5.0e6;
    for (int a = 0; a < numat; ++a) {
      const double v[3] = {row(3 * a + 1), row(3 * a + 2), row(3 * a + 3)};
      for (int p = 0; p < 3; ++p) row(3 * a + p + 1) = r[p][0] * v[0] + r[p][1] * v[1] + r[p][2] * v[2];
    }
    double f = 0.0;
    for (int i = 1; i <= ncart; ++i) {
      double s = 0.0;
      for (int j = 1; j <= ncart; ++j) s += fcart(i >= j ? i * (i - 1L) / 2 + j : j * (j - 1L) / 2 + i) * row(j);
      f += s * row(i);
    }
    fcint(loc(2, k), loc(1, k)) = f * 1.0e-5;
  }
  // One line per geometry line of a real atom, numbered as in the data set.
  int atom = 0;
  for (int i = 1; i <= natoms_in; ++i) {
    if (labels(i) == 99 || labels(i) == 107) continue;
    ++atom;
    const int el = nat(atom);
    out(fmt::I(i, 7) + std::string(6, ' ') + (el >= 1 && el <= 107 ? elemts_c::elemnt(el) : std::string("  ")) +
        fmt::F(fcint(1, i), 16, 6) + fmt::F(fcint(2, i), 16, 6) + fmt::F(fcint(3, i), 16, 6));
  }
  to_screen("To_file: Internal Force Constants");
  fcint.deallocate();
}

}  // namespace karvo
