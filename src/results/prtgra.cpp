// Gradients of the variables atom by atom, and net charges and gradient
// norms per residue of a biomolecule.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "results/print.h"
#include "results/results.h"
#include "vorlan/vorlan_c.h"

namespace karvo {
namespace {

using print::out;

using print::symbol;

}  // namespace

// Walks the atoms and the variable list side by side and prints one row for each atom that has
// variables and passes the gradient threshold. Coordinates that are not variables show a dash in
// both the gradient and the geometry columns.
void prtgra() {
  using namespace common_arrays_c;
  using molkst_c::maxtxt;
  using molkst_c::natoms;
  using molkst_c::nvar;
  bool any_internal = false, all_internal = true;
  // Atom 1 is not looked at, so a geometry can count as fully internal even when na(1) is 0.
  for (int i = 2; i <= natoms; ++i) {
    if (na(i) != 0)
      any_internal = true;
    else
      all_internal = false;
  }
  const std::string& k = molkst_c::keywrd;
  // A negative threshold lets through each atom with at least one variable, since the largest
  // absolute gradient is never below 0. Without these keywords an atom needs a component above
  // 0.1.
  const double threshold = (contains(k, " GRAD=") || contains(k, "DERIV") || contains(k, " GRAD")) ? -0.1 : 0.1;
  // The heading is as wide as the longest label; labels may be up to 38
  // characters, so the blank field is built to measure.
  const std::string a(static_cast<std::size_t>(maxtxt == 0 ? 1 : maxtxt + 3), ' ');
  if (natoms < 2 || !any_internal) {
    out("       " + a + "     Cartesian Gradients         Cartesian Coordinates          |Gradient|");
    out("  Atom " + a + "     X        Y        Z        X          Y          Z");
  } else if (all_internal) {
    out("  Atom " + a + "         Gradients                      Geometry    ");
    out("  Atom " + a + "    Bond    Angle  Dihedral    Bond       Angle    Dihedral");
  } else {
    out("  Atom " + a + "         Gradients                      Geometry                  |Grad|");
  }
  out("");
  // kv only moves on when variable kv matches the atom and coordinate at hand. The variables must
  // therefore be stored by rising atom, then rising coordinate; one out of order would block all
  // that follow it.
  int kv = 1;
  for (int i = 1; i <= natoms; ++i) {
    bool var[3] = {false, false, false};
    double g[3] = {0.0, 0.0, 0.0}, v[3] = {0.0, 0.0, 0.0};
    double largest = 0.0;
    int nvars = 0;
    for (int j = 1; j <= 3; ++j) {
      if (kv <= nvar && loc(1, kv) == i && loc(2, kv) == j) {
        var[j - 1] = true;
        g[j - 1] = grad(kv);
        v[j - 1] = xparam(kv);
        // Angles and dihedrals of atoms in internal coordinates are held in radians and shown in
        // degrees; bond lengths (j = 1) and Cartesian values pass unchanged.
        if (j > 1 && na(i) != 0) v[j - 1] = v[j - 1] * 180.0 / 3.14159265358979;
        largest = std::max(largest, std::fabs(g[j - 1]));
        ++nvars;
        ++kv;
      }
    }
    if (nvars == 0 || largest <= threshold) continue;
    std::string label = " " + symbol(labels(i));
    if (maxtxt != 0) {
      label += " " + sub(txtatm(i), 1, maxtxt) + " ";
      if (maxtxt < 15) label = fixed(label, 20);
    }
    std::string row = fmt::I(i, 5) + label;
    for (int j = 0; j < 3; ++j) row += var[j] ? fmt::F(g[j], 9, 3) : "     -   ";
    for (int j = 0; j < 3; ++j) row += var[j] ? fmt::F(v[j], 11, 5) : "     -     ";
    // The norm is given only for a Cartesian atom with all three coordinates variable; lengths and
    // angles have different units and cannot be joined in one.
    if (na(i) == 0 && nvars == 3) row += fmt::F(std::sqrt(g[0] * g[0] + g[1] * g[1] + g[2] * g[2]), 12, 3);
    out(row);
  }
  out("");
}

void modchg() {
  using namespace common_arrays_c;
  using vorlan_c::nres;
  if (!q.allocated()) {
    out("Density matrix is not available.  Run a 1SCF.");
    return;
  }
  // Slot 0 collects atoms whose residue number is 0. It keeps them out of the residues and is not
  // printed.
  std::vector<double> sum(static_cast<std::size_t>(std::max(nres, 0)) + 1, 0.0);
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const int r = vorlan_c::at_res(i);
    if (r >= 0 && r <= nres) sum[r] += q(i);
  }
  out("");
  out("             NET CHARGE ON RESIDUES");
  out("");
  out("     Residue        Charge");
  out("");
  for (int r = 1; r <= nres; ++r) {
    const int first = vorlan_c::res_start(r);
    if (first <= 0) continue;
    const std::string& t = txtatm(first);
    std::string l = std::string(6, ' ') + fixed(sub(t, 9, 11) + " " + sub(t, 13, 15), 7) + fmt::F(sum[r], 14, 3);
    if (sum[r] > 0.5)
      l += " CATION";
    else if (sum[r] < -0.5)
      l += " ANION";
    out(l);
  }
  out("");
}

// Adds up squared gradient components, first by atom and then by residue part, and takes roots
// only at the end, so each bin holds the norm over all its atoms.
void modgra() {
  using namespace common_arrays_c;
  using vorlan_c::iopt;
  using vorlan_c::nres;
  const int natoms = molkst_c::natoms;
  std::vector<double> per_atom(static_cast<std::size_t>(natoms) + 1, 0.0);
  for (int k = 1; k <= molkst_c::nvar; ++k) {
    const int i = loc(1, k);
    if (i >= 1 && i <= natoms) per_atom[i] += grad(k) * grad(k);
  }
  // Bins by signed residue: -r backbone, +r side chain, 0 neither.
  std::vector<double> bin(2 * static_cast<std::size_t>(std::max(nres, 0)) + 1, 0.0);
  // Shifts the signed residue to an index from 0: with nres = 2, residues -2, 0 and 2 use slots 0,
  // 2 and 4.
  auto b = [&](int r) -> double& { return bin[static_cast<std::size_t>(r + nres)]; };
  for (int i = 1; i <= natoms; ++i)
    if (labels(i) < 99 && std::abs(iopt(i)) <= nres) b(iopt(i)) += per_atom[i];
  double total = 0.0;
  for (double& v : bin) {
    v = std::sqrt(v);
    total += v;
  }
  out("");
  // The total also holds bin 0, which has no row in the table below.
  if (total < 0.5) {
    out("             ALL GRADIENTS FOR ALL BACKBONES PLUS SIDE CHAINS ARE VERY SMALL");
    out("");
    return;
  }
  out("             GRADIENTS FOR ALL BACKBONES");
  out("");
  out("     Residue        Backbone    Side-Chain      Total");
  for (int r = 1; r <= nres; ++r) {
    const std::string name = r <= static_cast<int>(vorlan_c::allres.size()) ? vorlan_c::allres(r) : "";
    // The last column adds the two norms and is not a joint norm: 3 and 4 give 7, not 5.
    out(fmt::I(r, 7) + "  " + fixed(name, 4) + fmt::F(b(-r), 14, 3) + fmt::F(b(r), 13, 3) + fmt::F(b(-r) + b(r), 13, 3));
  }
  out("");
}

}  // namespace karvo
