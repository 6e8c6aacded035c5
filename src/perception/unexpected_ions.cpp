// Atoms whose formal charge is not that of an ordinary ion: a charge the
// structure check would give the system from them is never applied unasked.
#include <algorithm>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "perception/perception.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

// Whether an atom i of element z with formal charge q and `bonds` bonding
// elements (sigma and pi) of the Lewis structure is an ordinary ion: a
// cation of group 15 to 17 with as many bonds as its charge plus its
// ordinary valence (ammonium, imidazolium, oxonium, and the central atom of
// phosphate or sulfate drawn with single bonds), an oxygen or sulfur with
// one bond (carboxylate, phosphate, sulfate, thiolate), four-bonded boron,
// the carbon between the nitrogen atoms of guanidinium or imidazolium, a
// lone halide, oxide or sulfide anion or alkali or alkaline-earth cation,
// a point charge, or any atom outside the main groups.
bool ordinary_ion(int i, int q, int bonds) {
  using common_arrays_c::ibonds;
  using common_arrays_c::nat;
  using common_arrays_c::nbonds;
  const int z = nat(i);
  if (q == 0 || !parameters_c::main_group(z)) return true;
  // A point charge (no orbitals) carries its core charge by definition.
  if (common_arrays_c::nlast(i) < common_arrays_c::nfirst(i) && q == nint(parameters_c::tore(z))) return true;
  if (z == 1) return false;
  if (z == 6) {
    int nitrogens = 0;
    for (int m = 1; m <= nbonds(i); ++m) nitrogens += nat(ibonds(m, i)) == 7 ? 1 : 0;
    return q == 1 && nbonds(i) == 3 && nitrogens >= 2;
  }
  const int v = nint(parameters_c::tore(z));
  if (bonds == 0) return (q > 0 && (v == 1 || v == 2) && q == v) || ((v == 6 || v == 7) && q == v - 8);
  if (q > 0) return v >= 5 && bonds == q + 8 - v;
  if (q == -1) return (v == 6 && bonds == 1) || (v == 3 && bonds == 4);
  return false;
}

}  // namespace

std::vector<int> unexpected_ions(const Array1<int>& charge) {
  using molkst_c::numat;
  std::vector<int> bonds(static_cast<std::size_t>(numat) + 1, 0), found;
  for (int k = 1; k <= vorlan_c::lewis_tot; ++k) {
    const int a = vorlan_c::lewis_elem(1, k), b = vorlan_c::lewis_elem(2, k);
    if (a < 1 || b < 1 || a > numat || b > numat) continue;
    ++bonds[a];
    ++bonds[b];
  }
  for (int i = 1; i <= numat; ++i)
    if (!ordinary_ion(i, charge(i), bonds[i])) found.push_back(i);
  return found;
}

void report_unexpected_ions(const std::vector<int>& atoms, const Array1<int>& charge, int computed) {
  using common_arrays_c::nat;
  using common_arrays_c::nbonds;
  const std::string ten(10, ' ');
  put("");
  put(ten + " The Lewis structure would give the system a charge of" + fmt::I(computed, 4) +
      " from atoms that are no ordinary ions");
  put(ten + " (carbocations, carbanions or atoms of unexpected valency):");
  put("");
  put(ten + "   Atom  Type  Charge  Neighbours");
  const int shown = std::min(static_cast<int>(atoms.size()), 50);
  for (int n = 0; n < shown; ++n) {
    const int i = atoms[static_cast<std::size_t>(n)];
    put(ten + fmt::I(i, 7) + "    " + elemts_c::elemnt(nat(i)) + fmt::I(charge(i), 6) + fmt::I(nbonds(i), 8));
  }
  if (static_cast<int>(atoms.size()) > shown)
    put(ten + " ... and" + fmt::I(static_cast<int>(atoms.size()) - shown, 6) + " more");
  put("");
  put(ten + " The charge is not applied.  If it is right, give it with CHARGE=; if the Lewis structure is wrong,");
  put(ten + " correct it with SETPI; if hydrogen atoms are missing, add them.");
  if (!molkst_c::karerr)
    karend("The structure check found carbocations, carbanions or atoms of unexpected valency: give CHARGE=, "
         "use SETPI, or add the missing hydrogen atoms");
}

}  // namespace karvo
