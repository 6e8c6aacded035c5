// Diagonal force constants over the coordinates in which the data set gave
// its geometry: the Cartesian matrix projected onto each coordinate.
#include <string>

#include "auxfile/to_screen_c.h"
#include "geometry/elemts_c.h"
#include "gradients/gradients.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "vibrations/vibrations.h"

namespace karvo {

namespace {
void out(const std::string& s) { files::write_line(chanel_c::iw, s); }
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
  const int ncart = 3 * numat;
  fcint.deallocate();
  fcint.allocate_fill(0.0, 3, std::max(natoms_in, 1));
  int real = 0;
  for (int i = 1; i <= natoms_in; ++i) {
    if (labels(i) == 99) continue;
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
  Array1<double> row(std::max(ncart, 1));
  for (int k = 1; k <= nvar; ++k) {
    int ncol = 0;
    jcarin(xparam, 1.0e-7, true, row, ncol, k, k);
    if (molkst_c::karerr) break;
    for (int i = 1; i <= ncart; ++i) row(i) *= 5.0e6;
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
    if (labels(i) == 99) continue;
    ++atom;
    const int el = nat(atom);
    out(fmt::I(i, 7) + std::string(6, ' ') + (el >= 1 && el <= 107 ? elemts_c::elemnt(el) : std::string("  ")) +
        fmt::F(fcint(1, i), 16, 6) + fmt::F(fcint(2, i), 16, 6) + fmt::F(fcint(3, i), 16, 6));
  }
  to_screen("To_file: Internal Force Constants");
  fcint.deallocate();
}

}  // namespace karvo
