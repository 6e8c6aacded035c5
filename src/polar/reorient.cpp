// Geometry preparation shared by the POLAR and STATIC jobs.
#include "polar/reorient.h"

#include <string>

#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "results/print.h"
#include "vibrations/vibrations.h"

namespace karvo {

using print::out;

// Works on coord as it stands, so coord must be filled first; geo receives the turned positions as
// well, while na is left for cartesian_real_atoms to clear.
void reorient_to_principal_axes() {
  using namespace common_arrays_c;
  using molkst_c::numat;
  double a = 0.0, b = 0.0, c = 0.0;
  Fixed2<double, 3, 3> r;
  Fixed1<double, 3> moments;
  axis(a, b, c, r, moments);
  out("");
  out(" ROTATION MATRIX FOR ORIENTATION OF MOLECULE:");
  out("");
  for (int i = 1; i <= 3; ++i) out(std::string(5, ' ') + fmt::F(r(i, 1), 12, 6) + fmt::F(r(i, 2), 12, 6) + fmt::F(r(i, 3), 12, 6));
  // Applies the transpose of r, so the columns of r are the new axes. The result goes through y
  // because each new component needs all three old ones.
  auto turn = [&](double* x) {
    double y[3];
    for (int j = 1; j <= 3; ++j) y[j - 1] = r(1, j) * x[0] + r(2, j) * x[1] + r(3, j) * x[2];
    for (int j = 0; j < 3; ++j) x[j] = y[j];
  };
  for (int i = 1; i <= numat; ++i) {
    turn(coord.ptr(1, i));
    for (int k = 1; k <= 3; ++k) geo(k, i) = coord(k, i);
  }
  out("");
  out("");
  out(std::string(10, ' ') + "CARTESIAN COORDINATES ");
  out("");
  const int w = fmt::fitting_width(coord.data(), 3L * numat, 10, 4);
  const std::string gap(static_cast<std::size_t>(w - 1), ' ');
  out("    NO.       ATOM" + gap + "X" + gap + "Y" + gap + "Z");
  out("");
  for (int i = 1; i <= numat; ++i) {
    if (nat(i) == 99 || nat(i) == 107) continue;
    out(fmt::I(i, 6) + std::string(8, ' ') + print::symbol(nat(i)) + std::string(4, ' ') + fmt::F(coord(1, i), w, 4) +
        fmt::F(coord(2, i), w, 4) + fmt::F(coord(3, i), w, 4));
  }
  if (molkst_c::id > 0) {
    // The same rotation as for the atoms, or cell and contents would no longer match.
    for (int k = 1; k <= molkst_c::id; ++k) turn(&tvec(1, k));
    out("");
    out(" NEW TRANSLATION VECTOR:");
    std::string l = " ";
    int on_line = 0;
    for (int k = 1; k <= molkst_c::id; ++k)
      for (int j = 1; j <= 3; ++j) {
        l += fmt::F(tvec(j, k), 15, 5);
        // Three vectors fill one line of nine exactly; one or two leave 3 or 6 values for the
        // flush after the loop.
        if (++on_line == 9) {
          out(l);
          l.clear();
          on_line = 0;
        }
      }
    if (on_line > 0) out(l);
  }
}

void cartesian_real_atoms() {
  using namespace common_arrays_c;
  using namespace molkst_c;
  for (int i = 1; i <= natoms; ++i) na(i) = 0;
  ndep = 0;
  int k = 0;
  double sum[3] = {0.0, 0.0, 0.0};
  for (int i = 1; i <= natoms; ++i) {
    // Labels are packed in place, safe because k never passes i: 6, 99, 1 becomes 6, 1. coord is
    // read at k, not i, so it must already hold the real atoms without gaps.
    if (labels(i) == 99 || labels(i) == 107) continue;
    ++k;
    labels(k) = labels(i);
    for (int j = 1; j <= 3; ++j) {
      geo(j, k) = coord(j, k);
      sum[j - 1] += coord(j, k);
    }
  }
  numat = natoms = k;
  nvar = 0;
  // Without real atoms the mean below would divide by zero.
  if (k == 0) return;
  for (int i = 1; i <= k; ++i)
    for (int j = 1; j <= 3; ++j) geo(j, i) -= sum[j - 1] / k;
}

}  // namespace karvo
