// Gradients of the terms the energy hub adds outside the electronic
// structure: the peptide torsion, the PM6 nitrogen and PM7 Si-O-H terms (by
// central differences of their own energy functions) and the GEO_REF
// restraint (analytically).  Every derivative goes to the atom's
// central-cell column.
#include <cmath>

#include "corrections/corrections.h"
#include "geometry/geometry.h"
#include "gradients/gradients.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/molmec_c.h"

namespace karvo {
namespace {

long central_column(int a) {
  return static_cast<long>(a - 1) * molkst_c::l123 + (molkst_c::l123 + 1) / 2;
}

// Adds to dxyz the central difference of energy() for the coordinates of atom a.
template <typename E>
void differentiate(Array2<double>& coord, Array2<double>& dxyz, int a, E energy) {
  const long col = central_column(a);
  for (int m = 1; m <= 3; ++m) {
    const double x = coord(m, a);
    coord(m, a) = x - 1.0e-8;
    const double e1 = energy();
    coord(m, a) = x + 1.0e-8;
    const double e2 = energy();
    coord(m, a) = x;
    dxyz(m, col) += (e2 - e1) / 2.0e-8;
  }
}

}  // namespace

void correction_gradients(Array2<double>& coord, Array2<double>& dxyz) {
  using namespace common_arrays_c;
  using molmec_c::nhco;
  const View2<const double> xyz(coord);
  for (int k = 1; k <= molmec_c::nnhco; ++k) {
    auto torsion = [&] {
      double phi = 0.0;
      dihed(xyz, nhco(1, k), nhco(2, k), nhco(3, k), nhco(4, k), phi);
      return molmec_c::htype * std::sin(phi) * std::sin(phi);
    };
    for (int t = 1; t <= 4; ++t) differentiate(coord, dxyz, nhco(t, k), torsion);
  }
  if (molkst_c::method_pm6 && molkst_c::mm_corrections(1)) {
    for (const auto& centre : nsp2_centres()) {
      auto term = [&] { return nsp2_atom_correction(xyz, centre[0], centre[1], centre[2], centre[3]); };
      for (int a : centre) differentiate(coord, dxyz, a, term);
    }
  }
  if (molkst_c::method_pm7 && molkst_c::mm_corrections(2)) {
    for (const auto& centre : si_o_h_centres()) {
      auto term = [&] { return si_o_h_bond_correction(xyz, centre[0], centre[1], centre[2]); };
      for (int a : centre) differentiate(coord, dxyz, a, term);
    }
  }
}

void restraint_gradient(Array2<double>& dxyz) {
  using namespace common_arrays_c;
  if (!geoa.allocated()) return;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const long col = central_column(i);
    for (int k = 1; k <= 3; ++k) dxyz(k, col) += 2.0 * molkst_c::density * (geo(k, i) - geoa(k, i));
  }
}

}  // namespace karvo
