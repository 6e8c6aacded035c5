// Molecular set-up: real atoms, orbital ranges and counts, electrons and
// spin state, starting density, empirical formula, point group and the
// peptide-linkage data of the job.
#include <algorithm>
#include <climits>
#include <cmath>
#include <new>
#include <string>
#include <vector>

#include "geometry/cell_list.h"
#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "geometry/symmetry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "main/setup.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/memory.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "parameters/parameters.h"
#include "perception/perception.h"
#include "results/results.h"

namespace karvo {
namespace {

using namespace molkst_c;
using namespace setup_lines;

const std::string ten(10, ' ');

// Refusal with a text printed after two empty lines, indented by ten blanks.
void refuse_indented(const std::string& text) {
  empty_lines(2);
  out(ten + text);
  karend(text);
}

// A count as a run-state integer: counts beyond its range are held at the
// largest value, so that the array sizing fails cleanly instead of wrapping.
int held(long long v) { return static_cast<int>(std::min<long long>(v, INT_MAX - 2025)); }

// The matrices of a calculation over all orbitals at once, before any is
// allocated: the packed ones (one-electron, densities, Fock, the density
// histories; three more for UHF), the square ones (vectors, and two of the
// eigensolver's), the two-electron integrals (twice for a solid).  A job
// that cannot have them, or whose packed matrices pass the int range, ends.
bool conventional_memory_fits(int n, long long pairs) {
  const double packed = 0.5 * n * (n + 1.0), square = static_cast<double>(n) * n;
  const double two_electron = (static_cast<double>(pairs) + 2025.0) * (id > 0 ? 2.0 : 1.0);
  const double bytes = 8.0 * ((uhf ? 10.0 : 7.0) * packed + (uhf ? 4.0 : 3.0) * square + two_electron);
  const char* hint = "Use keyword VORLAN for a system of this size, or run the job where more memory is available.";
  if (packed > INT_MAX - 2025.0 || static_cast<double>(pairs) > INT_MAX - 2025.0) {
    const std::string t = " The system is too large for a calculation over all its orbitals at once";
    out("");
    out(t);
    out(" Orbitals:" + fmt::I(n, 9) + "   memory needed, estimated:" + fmt::F(bytes / 1.0e6, 14, 1) + " MB");
    out(" " + std::string(hint));
    out("");
    karend(t);
    return false;
  }
  return memory_fits(bytes, "the matrices of this calculation", hint);
}

// Values as fixed point, 8 wide with 3 decimals, ten to a line.
void print_values(const Array1<double>& v, int n) {
  std::string l;
  for (int i = 1; i <= n; ++i) {
    l += fmt::F(v(i), 8, 3);
    if (i % 10 == 0 || i == n) {
      out(l);
      l.clear();
    }
  }
}

// Starting diagonal density of the real atoms for a system of this charge.
void starting_density(int charge) {
  using namespace common_arrays_c;
  using parameters_c::tore;
  const double y = charge / (norbs + 1.0e-10);
  for (int i = 1; i <= norbs; ++i) pdiag(i) = 0.0;
  for (int i = 1; i <= numat; ++i) {
    const int el = nat(i), f = nfirst(i), n = nlast(i) - nfirst(i) + 1;
    const double t = tore(el);
    if (n == 1) {
      pdiag(f) = t - y;
    } else if (n == 4) {
      for (int k = f; k < f + 4; ++k) pdiag(k) = t / 4.0 - y;
    } else if (n == 9) {
      const bool main_group = el <= 20 || (el >= 31 && el <= 38) || (el >= 49 && el <= 56);
      const bool transition = !main_group && el <= 98;
      if (main_group) {
        for (int k = f; k < f + 4; ++k) pdiag(k) = t / 4.0 - y;
        for (int k = f + 4; k < f + 9; ++k) pdiag(k) = -y;
      } else if (transition) {
        const double e = t - 9.0 * y;
        pdiag(f) = std::clamp(e, 0.0, 2.0);
        if (e - 2.0 > 0.0)
          for (int k = f + 4; k < f + 9; ++k) pdiag(k) = std::clamp(0.2 * (e - 2.0), 0.0, 2.0);
        if (e - 12.0 > 0.0)
          for (int k = f + 1; k < f + 4; ++k) pdiag(k) = (e - 12.0) / 3.0;
      }
    }
  }
}

// Input line (dummy atoms and translation vectors counted) of real atom k.
int input_number(int k) {
  int seen = 0;
  for (int i = 1; i <= natoms; ++i) {
    int el = common_arrays_c::labels(i);
    if (el == 99 || el == 107) continue;
    if (++seen == k) return i;
  }
  return k;
}

}  // namespace

void moldat(int mode) {
  using namespace common_arrays_c;
  using namespace parameters_c;
  const bool quiet = mode == 1;
  const bool debug = has_keyword("MOLDAT");

  int charge = 0;
  if (int i = find_keyword(keywrd, " CHARGE="); i > 0) {
    charge = nint(keyword_number(keywrd, i));
    old_chrge = charge;
  }
  if (uss(1) > -1.0) {
    const std::string t = "THE HAMILTONIAN REQUESTED IS NOT AVAILABLE IN THIS PROGRAM";
    out("  " + t);
    karend(t);
    return;
  }

  // Orbital basis of each element.
  for (int el = 1; el <= 100; ++el) {
    dorbs(el) = zd(el) > 1.0e-8;
    natorb(el) = dorbs(el) ? 9 : zp(el) > 1.0e-20 ? 4 : zs(el) > 1.0e-20 ? 1 : 0;
  }
  // Point charges and translation vectors have no orbitals; the capping
  // atom has an s orbital when the method gives it an exponent.
  for (int el = 101; el <= 107; ++el) {
    dorbs(el) = false;
    natorb(el) = 0;
  }
  natorb(102) = zs(102) > 1.0e-20 ? 1 : 0;

  // Real atoms and their orbitals.
  double electrons = -charge;
  int ndorbs = 0, next = 1;
  numat = 0;
  for (int i = 1; i <= natoms; ++i) {
    const int el = labels(i);
    if (el == 99 || el == 107) continue;
    ++numat;
    nat(numat) = el;
    nfirst(numat) = next;
    const int n = natorb(el);
    nlast(numat) = next + n - 1;
    for (int k = 0; k < n; ++k) uspd(next + k) = k == 0 ? uss(el) : k < 4 ? upp(el) : udd(el);
    next += n;
    electrons += tore(el);
    if (n == 9) ndorbs += 5;
  }

  // An atom has no vibrations, but with THERMO its translational table is
  // still wanted.
  if (numat == 1 && has_keyword("FORCE") && !has_keyword("THERMO")) {
    empty_lines(3);
    out("      A SINGLE ATOM HAS NO VIBRATIONAL MODES");
    karend("A SINGLE ATOM HAS NO VIBRATIONAL MODES");
    return;
  }
  if (!quiet) refer();
  gmetry(geo, coord);
  if (!quiet) {
    empiri();
    out("");
    out(trim(formula));
    out("");
  }
  if (karerr) return;

  // The closest pair, when closer than the check distance: the first pair
  // in the order i, then j < i, of the smallest distance, among pairs with
  // at least one atom below element 103, and pairs of point charges that
  // coincide (their repulsion has no value there).  Only pairs within that distance
  // can matter, so they are found through a cell list.  The table of all
  // distances is made only for its print.
  const View2<const double> xyz(coord.data(), 3, numat);
  const bool print_table = !quiet && has_keyword("PRTINT");
  Array1<double> distances;
  if (print_table) {
    try {
      distances.allocate(static_cast<long>(numat) * (numat + 1) / 2);
    } catch (const std::bad_alloc&) {
      const std::string t = " The interatomic distance array could not be assigned";
      out(t);
      karend(t);
      return;
    }
    for (int i = 1; i <= numat; ++i)
      for (int j = 1; j <= i; ++j) distances(ipack(i, j)) = distance(xyz, i, j);
  }
  constexpr double check = 0.2;
  double closest = 100.0;
  int close_i = 0, close_j = 0;
  {
    const CellList cells(xyz, numat, 1.0);
    std::vector<int> near;
    for (int i = 1; i <= numat; ++i) {
      const double p[3] = {coord(1, i), coord(2, i), coord(3, i)};
      cells.near(p, check, near);
      for (int j : near) {
        if (j >= i) break;
        const double r = distance(xyz, i, j);
        if (r < check && r < closest && (nat(i) < 103 || nat(j) < 103 || r < 0.0001)) {
          closest = r;
          close_i = i;
          close_j = j;
        }
      }
    }
  }

  // The bond search of a solid runs over the images of this job's cell, so
  // the cell is set up first (a molecule has no images).
  setcup();
  if (karerr) return;
  set_up_dentate();

  if (id == 0 && (!vorlan || numat < 200)) {
    symtrz(c, pdiag, 1, false);
    if (karerr) return;
    if (!quiet) {
      empty_lines(2);
      out("      MOLECULAR POINT GROUP   :   " + fixed(symmetry_c::name, 4));
    }
  }
  mol_weight = 0.0;
  for (int i = 1; i <= numat; ++i) mol_weight += atmass(i);

  // Orbital-pair counts of the two-electron integral store.
  long long h = 0, l = 0, m = 0;
  for (int i = 1; i <= natoms; ++i) {
    const int el = labels(i);
    if (el <= 0 || el == 99 || el == 107) continue;
    const int n = natorb(el);
    h += n == 1;
    l += n == 4;
    m += n == 9;
  }
  ispd = static_cast<int>(m);
  long long pairs = 2025 * m * (m + 1) / 2 + 100 * l * (l + 1) / 2 + h * (h + 1) / 2 + 450 * m * l + 45 * h * m +
                    10 * h * l + 10;
  if (id > 0) pairs += 2025 * m + 100 * l + h;
  n2elec = held(pairs);

  if (m > 0 && has_keyword(" ESP")) {
    line = fixed(" The ESP method does not work with 'd' orbitals", 400);
    refuse_indented(trim(line));
    if (method_pm6) out(ten + " (If possible, use MNDO, AM1, or PM3, with a 1SCF to prevent geometry changes)");
    return;
  }
  lm61 = held(45 * m + 10 * l + h);
  norbs = numat > 0 ? nlast(numat) : 0;
  if (has_keyword(" GRAPH") && norbs > 9500) {
    line = fixed(" The system is too large for 'GRAPH' to be used.", 400);
    refuse_indented(trim(line));
    out("");
    return;
  }
  mpack = has_keyword(" 0SCF") ? 1 : held(static_cast<long long>(norbs) * (norbs + 1) / 2);

  // A count of electrons below zero leaves no system to compute, whether a
  // charge or negative point charges take them away (with 0SCF, as for the
  // other electron-count checks, nothing is refused).
  if (electrons < 0.0 && !has_keyword(" 0SCF")) {
    double from_charges = 0.0;
    for (int i = 1; i <= numat; ++i)
      if (point_charge(nat(i))) from_charges += tore(nat(i));
    empty_lines(2);
    out(ten + "IMPOSSIBLE CHARGE ON SYSTEM");
    out(ten + "CHARGE ON SYSTEM:        " + fmt::I(charge, 11));
    out(ten + "ELECTRONS OF ITS ATOMS:  " + fmt::I(nint(electrons + charge), 11));
    if (from_charges != 0.0) out(ten + "OF THESE, POINT CHARGES: " + fmt::I(nint(from_charges), 11));
    karend("IMPOSSIBLE CHARGE ON SYSTEM");
    return;
  }
  set_up_occupancy(electrons, quiet);
  if (karerr) return;
  if (!quiet && !has_keyword(" 0SCF") && !vorlan && !conventional_memory_fits(norbs, pairs)) return;
  starting_density(charge);
  set_up_peptide(charge, quiet);
  if (karerr) return;

  if (!quiet && has_keyword("PRTINT")) {
    empty_lines(2);
    out(ten + "  INTERATOMIC DISTANCES");
    vecprt(distances, numat);
  }

  if ((closest < check && !has_keyword("GEO-OK")) || closest < 0.0001) {
    const int later = input_number(close_i), earlier = input_number(close_j);
    empty_lines(2);
    out("   ATOMS" + fmt::I(later, 6) + " AND" + fmt::I(earlier, 6) + " ARE SEPARATED BY" + fmt::F(closest, 8, 4) +
        " ANGSTROMS.");
    out("   TO CONTINUE CALCULATION SPECIFY \"GEO-OK\"");
    out("");
    out("   NOTE THAT THE ATOM NUMBERS CORRESPOND TO THE");
    out("   'CARTESIAN COORDINATES' ATOM LIST.");
    if (!has_keyword(" 0SCF")) {
      if (closest < 0.0001)
        karend("GEOMETRY IN ERROR, FIX FAULT BEFORE CONTINUING. Atoms:" + fmt::I(later, 6) + " and" +
               fmt::I(earlier, 6));
      else
        karend("GEOMETRY IN ERROR.  TO CONTINUE CALCULATION SPECIFY 'GEO-OK'.");
      return;
    }
  }

  if (debug) {
    out("   NUMBER OF REAL ATOMS:" + fmt::I(numat, 4));
    out("   NUMBER OF ORBITALS:  " + fmt::I(norbs, 4));
    out("   NUMBER OF D ORBITALS:" + fmt::I(ndorbs, 4));
    out("   TOTAL NO. OF ATOMS:  " + fmt::I(natoms, 4));
    out("   ONE-ELECTRON DIAGONAL TERMS");
    out("");
    print_values(uspd, norbs);
    out("   INITIAL P FOR ALL ATOMIC ORBITALS");
    out("");
    print_values(pdiag, norbs);
  }
}

void empiri() {
  using common_arrays_c::nat;
  // Carbon, hydrogen, nitrogen and oxygen lead; other elements follow in
  // the order they first appear.
  std::vector<int> element = {6, 1, 7, 8}, count = {0, 0, 0, 0};
  for (int i = 1; i <= numat; ++i) {
    auto p = std::find(element.begin(), element.end(), nat(i));
    if (p != element.end()) {
      ++count[p - element.begin()];
    } else {
      element.push_back(nat(i));
      count.push_back(1);
    }
  }
  std::vector<std::string> groups;
  for (std::size_t k = 0; k < element.size(); ++k)
    if (count[k] > 0)
      groups.push_back(trim(adjustl(elemts_c::elemnt(element[k]))) + (count[k] >= 2 ? std::to_string(count[k]) : "") +
                       " ");
  const std::string tail = "  =" + fmt::I(numat, 6) + " atoms";
  std::string text = ten + " Empirical Formula: ";
  for (const auto& g : groups) text += g;
  if (len_trim(text) + tail.size() > 100) {
    // Too many elements for the line: keep those that fit and mark the cut.
    text = ten + " Empirical Formula: ";
    for (const auto& g : groups) {
      if (text.size() + g.size() + 3 + tail.size() > 100) break;
      text += g;
    }
    text += "...";
  }
  formula = fixed(trim(text) + tail, 100);
}

}  // namespace karvo
