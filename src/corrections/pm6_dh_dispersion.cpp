// Damped pairwise dispersion of PM6-D, PM6-DH2, PM6-DH+, PM6-D2X, PM6-DH2X
// and PM7: -C6/r^6 with a Fermi damping, from per-element radii, C6 and
// effective electron numbers.
#include <cmath>
#include <string>

#include "corrections/corrections.h"
#include "corrections/corrections_c.h"
#include "geometry/elemts_c.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

// Per element 1..86: van der Waals radius (pm), C6 (J nm^6 mol^-1), effective
// number of electrons; elements not listed have no parameters.
struct Element {
  int z;
  double r, c6, n;
};
constexpr Element listed[] = {{1, 156.0, 0.16, 0.80},  {2, 140.0, 0.084, 1.42}, {5, 180.0, 5.79, 2.16},
                              {6, 170.0, 1.65, 2.50},  {7, 155.0, 1.11, 2.82},  {8, 152.0, 0.70, 3.15},
                              {9, 147.0, 0.57, 3.48},  {10, 154.0, 0.45, 3.81}, {15, 180.0, 3.25, 4.50},
                              {16, 180.0, 5.79, 4.80}, {17, 175.0, 5.97, 5.10}, {18, 188.0, 3.71, 5.40},
                              {27, 140.0, 0.04, 2.90}, {35, 185.0, 11.6, 6.00}, {36, 202.0, 4.47, 6.30},
                              {53, 198.0, 25.8, 6.95}, {54, 216.0, 16.5, 7.25}};

struct Tables {
  // A zero in one of these tables marks an element without parameters, and dispersion_parameters
  // reads it that way.
  Fixed1<double, 86> r, c6, n;
  Tables() {
    for (const Element& e : listed) {
      r(e.z) = e.r;
      c6(e.z) = e.c6;
      n(e.z) = e.n;
    }
  }
};
// The tables are built on the first call and then shared by dispersion_parameters and the pair
// tables of dispersion_pair.
const Tables& tables() {
  static const Tables t;
  return t;
}

}  // namespace

// The range test must come first, because the tables have entries for 1 to 86 only and the later
// terms index them. Lithium (3), for example, is in range but not listed, so it gives false.
bool dispersion_parameters(int z) {
  const Tables& t = tables();
  return z >= 1 && z <= 86 && t.r(z) != 0.0 && t.c6(z) != 0.0 && t.n(z) != 0.0;
}

namespace {

struct Damping {
  double alpha, s, cscale;
};
// alpha sets the steepness of the damping and s stretches the contact distance. cscale multiplies
// the finished sum in pm6_dh_dispersion; dispersion_pair leaves it out.
Damping damping() {
  using namespace parameters_c;
  if (molkst_c::method_pm7) return {guess2(99, 2), guess3(99, 2), guess1(99, 3)};
  return {20.0, 1.04, 0.89};
}

void box(const char* middle) {
  const int iw = chanel_c::iw;
  files::write_line(iw, "          *********************************************");
  files::write_line(iw, "          *                                           *");
  files::write_line(iw, middle);
  files::write_line(iw, "          *                                           *");
  files::write_line(iw, "          *********************************************");
}

// Squared distance of i and j (Angstrom^2), over the cell images of a solid.
double pair_distance2(int i, int j) {
  if (molkst_c::id == 0) {
    const double r = distance(i, j);
    return r * r;
  }
  // In a solid the distance is read back from molkst_c::rab after the call, so no other use of rab
  // may come between these two lines.
  connected(i, j, 1.0e300);
  return molkst_c::rab * molkst_c::rab;
}

}  // namespace

// Takes r in Angstrom and returns kcal/mol, with de_dr per Angstrom. Both atoms must have passed
// dispersion_parameters and r must be positive, since r0 and r are divisors here.
double dispersion_pair(int i, int j, double r, double& de_dr) {
  // Pair values by kind of atom: the element, or 87 for a four-bonded carbon
  // (C6 0.95 in place of 1.65).
  struct PairTables {
    Fixed2<double, 87, 87> c6, r0;
    PairTables() {
      const Tables& t = tables();
      for (int a = 1; a <= 87; ++a)
        for (int b = 1; b <= 87; ++b) {
          const int za = a == 87 ? 6 : a, zb = b == 87 ? 6 : b;
          const double ci = a == 87 ? 0.95 : t.c6(za), cj = b == 87 ? 0.95 : t.c6(zb);
          const double ni = t.n(za), nj = t.n(zb), ri = t.r(za), rj = t.r(zb);
          // Without this skip, two elements with no C6 would give 0/0 in the combination rule.
          if (ci == 0.0 || cj == 0.0 || ni == 0.0 || nj == 0.0 || ri == 0.0 || rj == 0.0) continue;
          // For two atoms of one kind this mean reduces to the C6 of that kind: cbrt(c^4 n^2) /
          // cbrt(c n^2) = c.
          c6(a, b) =
              2.0 * std::cbrt(ci * ci * cj * cj * ni * nj) / (std::cbrt(ci * nj * nj) + std::cbrt(cj * ni * ni));
          // The mean is weighted towards the larger radius, and the division by 1000 turns pm into
          // nm. Two hydrogens give 2 * 156 / 1000 = 0.312 nm.
          r0(a, b) = 2.0 * (ri * ri * ri + rj * rj * rj) / (ri * ri + rj * rj) / 1000.0;
        }
    }
  };
  static const PairTables pairs;
  auto kind = [](int atom) {
    const int z = common_arrays_c::nat(atom);
    return z == 6 && common_arrays_c::nbonds(atom) == 4 ? 87 : z;
  };
  const int ki = kind(i), kj = kind(j);
  const double c6 = pairs.c6(ki, kj), r0 = pairs.r0(ki, kj);
  const Damping d = damping();
  const double x = r * 0.1;
  // At x = s r0 the exponential is 1 and the damping one half. For two hydrogens with s = 1.04
  // that is 0.3245 nm; shorter distances are damped more strongly.
  const double ex = std::exp(-d.alpha * (x / (d.s * r0) - 1.0));
  const double x2 = x * x;
  const double e = -c6 / (x2 * x2 * x2) / (1.0 + ex) / 4184.0;
  // This is e times its logarithmic derivative: -6/x from the power law plus the damping part. The
  // final 0.1 is dx/dr, from nm back to Angstrom.
  de_dr = e * (-6.0 / x + d.alpha / (d.s * r0) * ex / (1.0 + ex)) * 0.1;
  return e;
}

void pm6_dh_dispersion(double& energy, View1<const int> list1, View1<const int> list2, int count1, int count2,
                       bool allpairs) {
  using namespace common_arrays_c;
  // The missing-parameter messages appear once per calculation: icalcn_disp takes the value of
  // numcal at the end of this routine, so later calls with the same numcal stay silent.
  const bool first_call = molkst_c::numcal != corrections_c::icalcn_disp;
  bool reported[111] = {};
  bool warned = false;
  energy = 0.0;
  for (int a = 1; a <= count1; ++a) {
    const int i = list1(a), zi = nat(i);
    if (!dispersion_parameters(zi)) {
      if (!molkst_c::method_pm7 && first_call && zi >= 1 && zi <= 86 && !reported[zi]) {
        if (!warned) {
          for (int k = 0; k < 3; ++k) files::write_line(chanel_c::iw, "");
          box("          *                 WARNING                   *");
          files::write_line(chanel_c::iw, "");
          warned = true;
        }
        reported[zi] = true;
        files::write_line(chanel_c::iw,
                          "          Dispersion parameters missing for " + trim_both(elemts_c::atom_names(zi)));
      }
      continue;
    }
    // Without allpairs the inner loop starts behind a, which counts a pair once if both lists are
    // the same. With allpairs the whole of list2 is paired with each atom of list1, except the
    // atom itself.
    for (int b = allpairs ? 1 : a + 1; b <= count2; ++b) {
      const int j = list2(b);
      if (j == i || !dispersion_parameters(nat(j))) continue;
      const double d2 = pair_distance2(i, j);
      // The cutoff is 100 Angstrom, compared as a square.
      if (d2 >= 10000.0) continue;
      double de;
      energy += dispersion_pair(i, j, std::sqrt(d2), de);
    }
  }
  energy *= damping().cscale;
  corrections_c::icalcn_disp = molkst_c::numcal;
  if (warned) {
    files::write_line(chanel_c::iw, "");
    box("          *              END OF WARNING               *");
    files::write_line(chanel_c::iw, "");
  }
}

}  // namespace karvo
