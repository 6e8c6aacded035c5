// Symmetry constraints: a coordinate of a dependent atom follows a
// coordinate of a reference atom through a numbered symmetry function.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

// Angles handled here are in radians: haddon builds its fixed offsets from pi, and maksym wraps
// dihedrals by multiples of 2 pi.
constexpr double pi = 3.14159265358979323846;

// Descriptions of the functions: rows 1-19 for an internal-coordinate
// reference atom, row 19 + n for function n with a Cartesian one.
const char* const descriptions[38] = {
    " BOND LENGTH    IS SET EQUAL TO THE REFERENCE BOND LENGTH",
    " BOND ANGLE     IS SET EQUAL TO THE REFERENCE BOND ANGLE",
    " DIHEDRAL ANGLE IS SET EQUAL TO THE REFERENCE DIHEDRAL ANGLE",
    " DIHEDRAL ANGLE VARIES AS  90 DEGREES - REFERENCE DIHEDRAL",
    " DIHEDRAL ANGLE VARIES AS  90 DEGREES + REFERENCE DIHEDRAL",
    " DIHEDRAL ANGLE VARIES AS 120 DEGREES - REFERENCE DIHEDRAL",
    " DIHEDRAL ANGLE VARIES AS 120 DEGREES + REFERENCE DIHEDRAL",
    " DIHEDRAL ANGLE VARIES AS 180 DEGREES - REFERENCE DIHEDRAL",
    " DIHEDRAL ANGLE VARIES AS 180 DEGREES + REFERENCE DIHEDRAL",
    " DIHEDRAL ANGLE VARIES AS 240 DEGREES - REFERENCE DIHEDRAL",
    " DIHEDRAL ANGLE VARIES AS 240 DEGREES + REFERENCE DIHEDRAL",
    " DIHEDRAL ANGLE VARIES AS 270 DEGREES - REFERENCE DIHEDRAL",
    " DIHEDRAL ANGLE VARIES AS 270 DEGREES + REFERENCE DIHEDRAL",
    " DIHEDRAL ANGLE VARIES AS - REFERENCE DIHEDRAL",
    " BOND LENGTH VARIES AS HALF THE REFERENCE BOND LENGTH",
    " BOND ANGLE VARIES AS HALF THE REFERENCE BOND ANGLE",
    " BOND ANGLE VARIES AS 180 DEGREES - REFERENCE BOND ANGLE",
    " DO NOT USE - USE SYMMETY FUNCTION 19 INSTEAD",
    " BOND LENGTH IS A MULTIPLE OF THE REFERENCE BOND LENGTH",
    " X COORDINATE IS SET EQUAL TO   THE REFERENCE X COORDINATE",
    " Y COORDINATE IS SET EQUAL TO   THE REFERENCE Y COORDINATE",
    " Z COORDINATE IS SET EQUAL TO   THE REFERENCE Z COORDINATE",
    " X COORDINATE IS SET EQUAL TO - THE REFERENCE X COORDINATE",
    " Y COORDINATE IS SET EQUAL TO - THE REFERENCE Y COORDINATE",
    " Z COORDINATE IS SET EQUAL TO - THE REFERENCE Z COORDINATE",
    " X COORDINATE IS SET EQUAL TO   THE REFERENCE Y COORDINATE",
    " Y COORDINATE IS SET EQUAL TO   THE REFERENCE Z COORDINATE",
    " Z COORDINATE IS SET EQUAL TO   THE REFERENCE X COORDINATE",
    " X COORDINATE IS SET EQUAL TO - THE REFERENCE Y COORDINATE",
    " Y COORDINATE IS SET EQUAL TO - THE REFERENCE Z COORDINATE",
    " Z COORDINATE IS SET EQUAL TO - THE REFERENCE X COORDINATE",
    " X COORDINATE IS SET EQUAL TO   THE REFERENCE Z COORDINATE",
    " Y COORDINATE IS SET EQUAL TO   THE REFERENCE X COORDINATE",
    " Z COORDINATE IS SET EQUAL TO   THE REFERENCE Y COORDINATE",
    " X COORDINATE IS SET EQUAL TO - THE REFERENCE Z COORDINATE",
    " Y COORDINATE IS SET EQUAL TO - THE REFERENCE X COORDINATE",
    " Z COORDINATE IS SET EQUAL TO - THE REFERENCE Y COORDINATE",
    " NOT USED",
};


// A multiplier close to the square root of a fraction with denominator up to 24 becomes exact.
double snap_multiplier(double m) {
  // Small denominators are tried first, so the simplest fraction within 0.0001 of m squared wins.
  // For m = 0.57735 the square is about 0.33333; l = 1 and l = 2 miss a whole number by about
  // 0.33, l = 3 gives 0.99999, and the result is sqrt(1/3) = 0.57735027.
  for (int l = 1; l <= 24; ++l) {
    const double v = m * m * l;
    const double w = std::round(v);
    if (std::fabs(w - v) < 0.0001 * l) return std::sqrt(w / l);
  }
  return m;
}

void heading() {
  using chanel_c::iw;
  files::write_line(iw, "");
  files::write_line(iw, "");
  files::write_line(iw, "");
  files::write_line(iw, "     PARAMETER DEPENDENCE DATA");
  files::write_line(iw, "");
  files::write_line(iw, "        REFERENCE ATOM      FUNCTION NO.    DEPENDENT ATOM(S)");
}

// One line of the dependence table; with_multiplier for function 19.
void print_line(int ref, int fn, bool with_multiplier, double m, const std::vector<int>& deps) {
  using chanel_c::iw;
  // Both layouts end the first dependent atom in column 48 (13 + 13 + 13 + 9 with a multiplier, 13
  // + 19 + 16 without). Continuation lines reach the same column with 43 blanks and a field of 5,
  // so these widths must change together.
  std::string s = fmt::I(ref, 13);
  if (with_multiplier)
    s += fmt::I(fn, 13) + fmt::F(m, 13, 8) + fmt::I(deps.empty() ? 0 : deps[0], 9);
  else
    s += fmt::I(fn, 19) + fmt::I(deps.empty() ? 0 : deps[0], 16);
  std::size_t k = 1;
  // A line holds seven dependent atoms, the first of them already placed above; 16 atoms therefore
  // print as 7, 7 and 2.
  for (; k < deps.size() && k < 7; ++k) s += fmt::I(deps[k], 5);
  files::write_line(iw, s);
  int continuation = 0;
  while (k < deps.size()) {
    s = std::string(43, ' ');
    for (int c = 0; c < 7 && k < deps.size(); ++c, ++k) s += fmt::I(deps[k], 5);
    files::write_line(iw, s);
    if (++continuation % 10 == 0 && k < deps.size()) files::write_line(iw, "");
  }
}

void descriptions_heading() {
  using chanel_c::iw;
  files::write_line(iw, "");
  files::write_line(iw, std::string(10, ' ') + "   DESCRIPTIONS OF THE FUNCTIONS USED");
  files::write_line(iw, "");
}

// The answer decides which of two meanings a function number has, both in getsym and in haddon. It
// indexes na directly, so getsym checks the range of the reference atom first.
bool cartesian_atom(int atom) { return common_arrays_c::na(atom) == 0; }

// A faulty line of the block: the rest of the block is passed over.
void refuse(const std::string& written, const std::string& text) {
  files::write_line(chanel_c::iw, written);
  karend(text);
  skip_block(chanel_c::ir);
}

}  // namespace

// Fills the parallel lists of reference atom, function and dependent atom, one entry per dependent
// atom, and prints them as a table. If ndep is already positive the lists are printed and no input
// is read. Otherwise lines are read until an end mark; a refused line stores nothing, but entries
// from earlier lines stay.
void getsym(Array1<int>& locpar, Array1<int>& idepfn, Array1<int>& locdep, Array1<double>& depmul) {
  using namespace molkst_c;
  using chanel_c::iw;
  heading();
  if (ndep > 0) {
    // Dependences made by another reader: print them, read nothing.
    int k = 1;
    while (k <= ndep) {
      std::vector<int> deps;
      // Neighbouring entries with the same reference atom and function share one table line; the
      // same pair further down starts a new one. The run includes entry k itself, so k moves on at
      // every pass.
      int j = k;
      while (j <= ndep && locpar(j) == locpar(k) && idepfn(j) == idepfn(k)) deps.push_back(locdep(j++));
      print_line(locpar(k), idepfn(k), false, 0.0, deps);
      k = j;
    }
    descriptions_heading();
    return;
  }
  // The lists are filled side by side, so the shortest of them sets the limit.
  const int capacity = static_cast<int>(std::min({locpar.size(), idepfn.size(), locdep.size(), depmul.size()}));
  if (depmul.size() > 0) depmul(1) = 0.0;
  // Multipliers are packed: depmul has one entry per function 19 dependence, not one per
  // dependence. With functions 1, 19, 19 the multipliers sit in depmul(1) and depmul(2), and
  // symtry counts them off in the same order.
  int n19 = 0;
  bool used[38] = {};
  std::string buf;
  double value[40];
  while (files::read_line(chanel_c::ir, buf, 400) == 0) {
    int count = 0;
    nuchar(buf, len_trim(buf), value, count);
    // Fewer than three numbers, or a zero in third place, ends the block. The third number is the
    // multiplier for function 19 and the first dependent atom otherwise.
    if (count < 3 || std::fabs(value[2]) < 1e-20) break;
    const int ref = nint(value[0]);
    const int fn = nint(value[1]);
    // The later tests look up na for the reference atom, so they run only when this range test has
    // passed.
    bool faulty = ref < 1 || ref > natoms;
    if (!faulty && fn == 19 && cartesian_atom(ref)) {
      refuse(" Atom " + std::to_string(ref) + " is Cartesian.  Function 19 cannot be used here.", "Error in Symmetry Data");
      return;
    }
    if (!faulty && fn == 18 && !cartesian_atom(ref)) {
      refuse(" Atom " + std::to_string(ref) + " is internal.  Function 18 cannot be used here.", "Error in Symmetry Data");
      return;
    }
    double m = 0.0;
    int first = 2;
    if (fn == 19) {
      m = snap_multiplier(value[2]);
      first = 3;
    }
    std::vector<int> deps;
    for (int k = first; k < count; ++k) {
      const int d = nint(value[k]);
      // A zero ends the list of dependent atoms, and numbers after it are ignored.
      if (d == 0) break;
      if (d < 1 || d > natoms) faulty = true;
      deps.push_back(d);
    }
    // Printing comes before the refusals below, so the output shows the line that caused them.
    print_line(ref, fn, fn == 19, m, deps);
    // The index matches the rows of descriptions: function 4 marks row index 3 for an internal
    // reference atom and 22 for a Cartesian one.
    if (!faulty && fn >= 1 && fn <= 19) used[cartesian_atom(ref) ? fn + 18 : fn - 1] = true;
    if (faulty) {
      refuse(" A SYMMETRY FUNCTION IS USED TO DEFINE A NON-EXISTENT ATOM",
             " A SYMMETRY FUNCTION IS USED TO DEFINE A NON-EXISTENT ATOM");
      return;
    }
    // The whole line is tested before its first entry is stored, so a line is never stored in
    // part.
    if (ndep + static_cast<int>(deps.size()) > capacity) {
      refuse(" TOO MANY SYMMETRY DEPENDENCES: AT MOST " + std::to_string(capacity) + " ARE ALLOWED",
             "TOO MANY SYMMETRY DEPENDENCES");
      return;
    }
    for (int d : deps) {
      ++ndep;
      locpar(ndep) = ref;
      idepfn(ndep) = fn;
      locdep(ndep) = d;
      if (fn == 19) depmul(++n19) = m;
    }
  }
  descriptions_heading();
  for (int n = 1; n <= 19; ++n)
    if (used[n - 1]) files::write_line(iw, fmt::I(n, 4) + "     " + fixed(descriptions[n - 1], 60));
  for (int n = 1; n <= 18; ++n)
    if (used[n + 18]) files::write_line(iw, fmt::I(n, 4) + "     " + fixed(descriptions[n + 18], 60));
}

// Returns in l which coordinate of the dependent atom is set and in w its new value, computed from
// the three coordinates of atom loc. The same m means different things for internal and Cartesian
// reference atoms. An undefined m leaves w and l untouched, so the caller must test for the error
// before using them.
void haddon(double& w, int& l, int m, int loc, View2<const double> geo, double depmul) {
  if (m < 1 || m > 19) {
    using chanel_c::iw;
    files::write_line(iw, "");
    files::write_line(iw, "");
    files::write_line(iw, "");
    files::write_line(iw, std::string(10, ' ') + "UNDEFINED SYMMETRY FUNCTION" + fmt::I(m, 3) + " USED");
    karend("UNDEFINED SYMMETRY FUNCTION USED");
    return;
  }
  const double g1 = geo(1, loc), g2 = geo(2, loc), g3 = geo(3, loc);
  if (!cartesian_atom(loc)) {
    switch (m) {
      case 1: l = 1, w = g1; break;
      case 2: l = 2, w = g2; break;
      case 3: l = 3, w = g3; break;
      // The offsets are in radians: a reference dihedral of 30 degrees (pi/6) gives 60 degrees
      // (pi/3) here and 120 degrees with function 5.
      case 4: l = 3, w = pi / 2 - g3; break;
      case 5: l = 3, w = pi / 2 + g3; break;
      case 6: l = 3, w = 2 * pi / 3 - g3; break;
      case 7: l = 3, w = 2 * pi / 3 + g3; break;
      case 8: l = 3, w = pi - g3; break;
      case 9: l = 3, w = pi + g3; break;
      case 10: l = 3, w = 4 * pi / 3 - g3; break;
      case 11: l = 3, w = 4 * pi / 3 + g3; break;
      case 12: l = 3, w = 3 * pi / 2 - g3; break;
      case 13: l = 3, w = 3 * pi / 2 + g3; break;
      case 14: l = 3, w = -g3; break;
      case 15: l = 1, w = g1 / 2; break;
      case 16: l = 2, w = g2 / 2; break;
      case 17: l = 2, w = pi - g2; break;
      default: l = 1, w = g1 * depmul; break;  // 18 and 19
    }
    return;
  }
  // Functions come in groups of three, setting x, y and z in turn: 1 to 3 copy, 7 to 9 take y, z,
  // x and 13 to 15 take z, x, y, with the negated form of each group three numbers later. For a
  // reference at (1, 2, 3), function 8 gives y = 3 and function 16 gives x = -3.
  switch (m) {
    case 1: l = 1, w = g1; break;
    case 2: l = 2, w = g2; break;
    case 3: l = 3, w = g3; break;
    case 4: l = 1, w = -g1; break;
    case 5: l = 2, w = -g2; break;
    case 6: l = 3, w = -g3; break;
    case 7: l = 1, w = g2; break;
    case 8: l = 2, w = g3; break;
    case 9: l = 3, w = g1; break;
    case 10: l = 1, w = -g2; break;
    case 11: l = 2, w = -g3; break;
    case 12: l = 3, w = -g1; break;
    case 13: l = 1, w = g3; break;
    case 14: l = 2, w = g1; break;
    case 15: l = 3, w = g2; break;
    case 16: l = 1, w = -g3; break;
    case 17: l = 2, w = -g1; break;
    default: l = 3, w = -g2; break;  // 18 and 19
  }
}

// Applies the dependences in list order and writes straight into geo, so a later entry that refers
// to an atom changed by an earlier one sees the new value. Reordering the list can change the
// result.
void symtry() {
  using namespace symmetry_c;
  using common_arrays_c::geo;
  int j = 0;
  for (int k = 1; k <= molkst_c::ndep; ++k) {
    double m = 0.0;
    if (idepfn(k) == 19) m = depmul(++j);
    double w = 0.0;
    int l = 1;
    haddon(w, l, idepfn(k), locpar(k), geo, m);
    // Leaving before the assignment matters: after a failure w and l still hold 0 and 1, which
    // would zero the first coordinate of the dependent atom.
    if (molkst_c::karerr) return;
    geo(l, locdep(k)) = w;
  }
}

// Finds optimized coordinates of the same kind with equal values, or dihedrals with opposite ones,
// ties them to the first of their set and removes them from the parameter list. It replaces any
// earlier dependences, shortens loc and xparam, and uses xyzt as scratch space, which needs room
// for nvar values.
void maksym(Array2<int>& loc, Array1<double>& xparam, Array1<double>& xyzt) {
  using namespace molkst_c;
  using namespace symmetry_c;
  using common_arrays_c::na;
  // Atom 1 is not tested, and a zero in na is accepted for the last atom. With five atoms, na(3) =
  // 0 is refused but na(5) = 0 alone passes.
  for (int i = 2; i <= natoms; ++i) {
    if (na(i) != 0) continue;
    if (i < natoms) {
      files::write_line(chanel_c::iw, " For AUTOSYM to work, geometry must be in internal coordinates.");
      karend("For AUTOSYM to work, geometry must be in internal coordinates");
      return;
    }
    break;
  }
  if (nvar == 0) {
    ndep = 0;
    return;
  }
  const double twopi = 2 * pi;
  // Dihedrals are brought to within half a turn of zero, in xparam itself, so that equal
  // directions compare equal: 350 degrees becomes -10.
  for (int i = 1; i <= nvar; ++i)
    if (loc(2, i) == 3) xparam(i) -= twopi * std::round(xparam(i) / twopi);
  for (int i = 1; i <= nvar; ++i) xyzt(i) = xparam(i);
  // This mark lies below the -10000 limit tested in the loops, which no real parameter may reach.
  constexpr double taken = -100000.0;
  int n = 0;
  for (int i = 1; i <= nvar; ++i) {
    if (xyzt(i) < -10000.0) continue;
    for (int j = i + 1; j <= nvar; ++j) {
      if (loc(2, j) != loc(2, i) || xyzt(j) < -10000.0) continue;
      // A parameter tied here is marked and can no longer act as a reference, so chains of
      // dependences cannot form and each reference stays a free parameter.
      if (std::fabs(xyzt(i) - xyzt(j)) < 0.001) {
        xyzt(j) = taken;
        ++n;
        locpar(n) = loc(1, i);
        // Coordinate kinds 1, 2 and 3 double as function numbers, since functions 1 to 3 copy the
        // length, angle and dihedral.
        idepfn(n) = loc(2, i);
        locdep(n) = loc(1, j);
      }
    }
    // Opposite values tie only dihedrals: for lengths and angles function 14
    // would set the dependent atom's dihedral instead.
    if (loc(2, i) != 3) continue;
    for (int j = i + 1; j <= nvar; ++j) {
      if (loc(2, j) != 3 || xyzt(j) < -10000.0) continue;
      if (std::fabs(xyzt(i) + xyzt(j)) < 0.001) {
        xyzt(j) = taken;
        ++n;
        locpar(n) = loc(1, i);
        idepfn(n) = 14;
        locdep(n) = loc(1, j);
      }
    }
  }
  ndep = n;
  int kept = 0;
  // Compacts the lists in place. The write position never passes the read position, so no entry is
  // overwritten before it is read; five parameters with two tied leave three.
  for (int i = 1; i <= nvar; ++i) {
    if (xyzt(i) < -10000.0) continue;
    ++kept;
    loc(1, kept) = loc(1, i);
    loc(2, kept) = loc(2, i);
    xparam(kept) = xparam(i);
  }
  nvar = kept;
}

}  // namespace karvo
