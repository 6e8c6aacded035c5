// The atoms a RAPID step moves: those of the optimisation variables and of
// the symmetry-dependent coordinates, and from the second selection of a
// calculation on also their bonded neighbours; with mode -1 every atom.
#include <vector>

#include "geometry/symmetry_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

int icalcn = -1;

}  // namespace

void reset_picopt_state() { icalcn = -1; }

void picopt(int mode) {
  using namespace common_arrays_c;
  using molkst_c::natoms;
  using molkst_c::numat;
  using vorlan_c::jopt;
  using vorlan_c::numred;
  // Flags by input atom: 0 fixed, 1 moving (a neighbour), 2 moving (own
  // coordinate).
  std::vector<int> flag(static_cast<std::size_t>(natoms > 0 ? natoms : 0) + 1, mode == -1 ? 1 : 0);
  if (mode != -1) {
    for (int v = 1; v <= molkst_c::nvar; ++v) flag[loc(1, v)] = 2;
    for (int d = 1; d <= molkst_c::ndep; ++d) flag[symmetry_c::locdep(d)] = 2;
    // From input atoms to real atoms: dummy atoms are dropped.
    int real = 0;
    for (int a = 1; a <= natoms; ++a)
      if (labels(a) != 99) flag[++real] = flag[a];
    if (icalcn == molkst_c::numcal && nbonds.allocated())
      for (int a = 1; a <= numat; ++a)
        if (flag[a] == 2)
          for (int k = 1; k <= nbonds(a); ++k)
            if (int b = ibonds(k, a); b >= 1 && b <= numat && flag[b] == 0) flag[b] = 1;
  }
  icalcn = molkst_c::numcal;
  numred = 0;
  for (int a = 1; a <= numat; ++a)
    if (flag[a] != 0) jopt(++numred) = a;
  // The rest of the list is cleared: readers that walk all of it stop at 0.
  for (int k = numred + 1; k <= static_cast<int>(jopt.size()); ++k) jopt(k) = 0;
}

}  // namespace karvo
