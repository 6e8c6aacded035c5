// Bond lists of the real atoms from covalent radii; a molecule's near pairs
// come from a cell list.
#include <algorithm>
#include <vector>

#include "geometry/cell_list.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "perception/perception.h"

namespace karvo {

void set_up_dentate() {
  using namespace common_arrays_c;
  using molkst_c::numat;
  nbonds.fill(0);
  ibonds.fill(0);
  const bool periodic = molkst_c::id != 0;
  auto add_bond = [&](int i, int j, double r2, double limit) {
    if (r2 < limit * limit && nbonds(i) < 15 && nbonds(j) < 15) {
      ++nbonds(i);
      ++nbonds(j);
      ibonds(nbonds(i), i) = j;
      ibonds(nbonds(j), j) = i;
    }
  };
  if (!periodic) {
    // The pairs (i, j < i) within bonding reach, in the order i, then j:
    // the cap of 15 partners makes the order matter.  Atoms of ordinary
    // radius are found through a cell list; the few of a very large one
    // (the lanthanide sparkles reach everything) are tried with every atom.
    constexpr double ordinary = 3.0;
    double rmax = 0.0;
    std::vector<int> wide;
    for (int i = 1; i <= numat; ++i) {
      const double r = parameters_c::covalent_atom_radius(nat(i));
      if (r > ordinary)
        wide.push_back(i);
      else
        rmax = std::max(rmax, r);
    }
    const View2<const double> xyz(coord.data(), 3, numat);
    const CellList cells(xyz, numat, std::max(2.2 * rmax, 0.5));
    std::vector<int> near;
    for (int i = 1; i <= numat; ++i) {
      ibonds(1, i) = i;  // overwritten by the first partner
      const double ri = parameters_c::covalent_atom_radius(nat(i));
      if (ri > ordinary) {
        near.resize(i - 1);
        for (int j = 1; j < i; ++j) near[j - 1] = j;
      } else {
        const double p[3] = {coord(1, i), coord(2, i), coord(3, i)};
        cells.near(p, 1.1 * (ri + rmax), near, wide);
      }
      for (int j : near) {
        if (j >= i) break;
        const double dx = coord(1, j) - coord(1, i), dy = coord(2, j) - coord(2, i), dz = coord(3, j) - coord(3, i);
        add_bond(i, j, dx * dx + dy * dy + dz * dz, 1.1 * (ri + parameters_c::covalent_atom_radius(nat(j))));
      }
    }
    return;
  }
  const int l1 = molkst_c::l1u, l2 = molkst_c::l2u, l3 = molkst_c::l3u;
  for (int i = 1; i <= numat; ++i) {
    ibonds(1, i) = i;  // overwritten by the first partner
    const double ri = parameters_c::covalent_atom_radius(nat(i));
    for (int j = 1; j < i; ++j) {
      double r2 = 1.0e6;
      for (int a = -l1; a <= l1; ++a)
        for (int b = -l2; b <= l2; ++b)
          for (int c = -l3; c <= l3; ++c) {
            double s = 0.0;
            for (int k = 1; k <= 3; ++k) {
              const double d = coord(k, j) + a * tvec(k, 1) + b * tvec(k, 2) + c * tvec(k, 3) - coord(k, i);
              s += d * d;
            }
            r2 = std::min(r2, s);
          }
      add_bond(i, j, r2, 1.1 * (ri + parameters_c::covalent_atom_radius(nat(j))));
    }
  }
}

}  // namespace karvo
