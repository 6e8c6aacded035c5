// Bond-specific empirical corrections of the PM6-type methods and PM7: the
// nitrogen planarity term, the carbon-carbon triple-bond term and the
// Si-O-H angle term, in kcal/mol.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "corrections/corrections.h"
#include "geometry/geometry.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {
namespace {

// Selects centres from the bond lists and sums an empirical energy over them from the coordinates
// in coord. The nitrogen and Si-O-H terms first collect their atoms, then evaluate a function for
// one centre; the triple-bond term counts as it goes. Bond lists must match the geometry
// beforehand. The nitrogen and triple-bond sums are zero unless method_pm6_plus is set; the Si-O-H
// sum makes no such test.
double dist2(View2<const double> xyz, int a, int b) {
  double s = 0.0;
  for (int k = 1; k <= 3; ++k) {
    const double d = xyz(k, a) - xyz(k, b);
    s += d * d;
  }
  return s;
}

}  // namespace

// The angles at i come from the law of cosines, and what they lack of a full turn measures
// pyramidality. A planar centre gives the full -0.5; tetrahedral angles lack 0.551 rad and give
// about -0.002.
double nsp2_atom_correction(View2<const double> xyz, int i, int j, int k, int l) {
  const double rij = std::sqrt(dist2(xyz, i, j)), rik = std::sqrt(dist2(xyz, i, k)), ril = std::sqrt(dist2(xyz, i, l));
  const double rjk2 = dist2(xyz, j, k), rjl2 = dist2(xyz, j, l), rkl2 = dist2(xyz, k, l);
  // The ratios stay inside [-1, 1] for three atoms around one nitrogen; the
  // limit only guards against rounding.
  auto angle = [](double c) { return std::acos(std::clamp(c, -1.0, 1.0)); };
  const double akl = angle((rik * rik + ril * ril - rkl2) / (2.0 * rik * ril));
  const double ajl = angle((ril * ril + rij * rij - rjl2) / (2.0 * rij * ril));
  const double ajk = angle((rik * rik + rij * rij - rjk2) / (2.0 * rik * rij));
  return -0.5 * std::exp(-10.0 * (6.283185307179586 - akl - ajl - ajk));
}

std::vector<std::array<int, 4>> nsp2_centres() {
  using namespace common_arrays_c;
  std::vector<std::array<int, 4>> centres;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    if (nat(i) != 7 || nbonds(i) != 3) continue;
    int hydrogens = 0;
    for (int m = 1; m <= 3; ++m)
      if (nat(ibonds(m, i)) == 1) ++hydrogens;
    if (hydrogens < 2) centres.push_back({i, ibonds(1, i), ibonds(2, i), ibonds(3, i)});
  }
  return centres;
}

std::vector<std::array<int, 3>> si_o_h_centres() {
  using namespace common_arrays_c;
  std::vector<std::array<int, 3>> centres;
  for (int o = 1; o <= molkst_c::numat; ++o) {
    if (nat(o) != 8) continue;
    int si = 0, h = 0;
    for (int m = 1; m <= nbonds(o); ++m) {
      const int j = ibonds(m, o);
      if (nat(j) == 14) si = j;
      if (nat(j) == 1) h = j;
    }
    // Atom numbers start at 1, so 0 means not found; an oxygen yields at most one centre.
    if (si > 0 && h > 0) centres.push_back({si, o, h});
  }
  return centres;
}

double nsp2_correction() {
  if (!molkst_c::method_pm6_plus || molkst_c::numat < 1) return 0.0;
  double sum = 0.0;
  for (const auto& [i, j, k, l] : nsp2_centres()) sum += nsp2_atom_correction(common_arrays_c::coord, i, j, k, l);
  return sum;
}

double c_triple_bond_c() {
  using namespace common_arrays_c;
  if (!molkst_c::method_pm6_plus || molkst_c::numat < 1) return 0.0;
  int count = 0;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    if (nat(i) != 6 || nbonds(i) != 2) continue;
    double d = 10.0;
    bool carbon = false;
    for (int m = 1; m <= 2; ++m) {
      const int j = ibonds(m, i);
      if (nat(j) == 6) {
        d = std::min(d, dist2(coord, i, j));
        carbon = true;
      }
    }
    // d is a squared distance, so the limit is about 1.28 Angstrom: 1.20 (1.44) counts, 1.34
    // (1.80) does not. Both carbons of acetylene pass, giving 12 kcal/mol.
    if (carbon && d <= 1.65) ++count;
  }
  return 6.0 * count;
}

double si_o_h_bond_correction(View2<const double> xyz, int s, int o, int h) {
  double theta = 0.0;
  bangle(xyz, s, o, h, theta);
  const double x = dist2(xyz, o, s) - 2.89, y = dist2(xyz, o, h) - 1.0;
  // The reference angle is 125 degrees in radians; 115 degrees gives 15 * 0.1745^2 = 0.46 before
  // damping.
  const double d = theta - 2.1816615649929116;
  // Bonds shorter than 1.7 (Si-O) or 1.0 (O-H) leave the term undamped; longer ones switch it off
  // quickly.
  return 15.0 * d * d * std::exp(-33.0 * std::max(0.0, x)) * std::exp(-68.0 * std::max(0.0, y));
}

double si_o_h_correction() {
  double sum = 0.0;
  for (const auto& [s, o, h] : si_o_h_centres()) sum += si_o_h_bond_correction(common_arrays_c::coord, s, o, h);
  return sum;
}

}  // namespace karvo
