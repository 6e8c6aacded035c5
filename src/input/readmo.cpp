// Reading one data set: keyword and title lines, the geometry in the form
// it comes in, the symmetry block, the optimisation flags and variables,
// the path points and the pi-bond list, with the checks of each.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <new>
#include <string>

#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "input/readmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "paths/maps_c.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::ir;
using chanel_c::iw;

void write(const std::string& t) { files::write_line(iw, t); }
void fatal(const std::string& written, const std::string& text) {
  write(written);
  karend(text);
}
const std::string ten(10, ' ');
constexpr double reader_deg = 0.017453292519943;  // the geometry reader's degrees to radians

// How reading a data set ended.
enum class Read { ok, end_of_input, failed, stop_run };

// Blocks of the current data set not read yet.  When the data set fails,
// they are passed over, so that the next data set is read from its start.
struct Owed {
  bool geometry = false, symmetry = false, path = false, pi = false;
} owed;

// The word of the keyword SETPI (SETPI or SETPI=name); empty without it.
std::string setpi_word() {
  const int i = find_keyword(keywrd, " SETPI");
  if (i == 0) return std::string();
  int e = find_keyword(keywrd, " ", i + 6);
  if (e == 0) e = 242;
  return sub(keywrd, i + 1, e - 1);
}

// Whether the pi-bond list stands in the data set (SETPI without a file name).
bool pi_list_in_data_set() {
  const std::string w = setpi_word();
  return !w.empty() && index(w, "=") == 0;
}

// Whether path points follow the geometry: a coordinate flagged -1 that is
// not in a grid, and no STEP= or POINT=.
bool path_points_follow() {
  if (has_keyword(" STEP=") || has_keyword(" POINT=") || has_keyword(" STEP1")) return false;
  int n = 0;
  for (int i = 1; i <= natoms; ++i)
    for (int j = 1; j <= 3; ++j)
      if (common_arrays_c::lopt(j, i) < 0) ++n;
  return n >= 1;
}

// The reference derivatives of AIDER follow the data set's blocks (the
// gradient code reads them from the data-set file itself): a line that
// holds the word AIDER alone, then 3 natoms - 6 numbers (1 for up to two
// atoms) over as many lines as needed, ended by a blank line.  Passed over
// before the next data set is read, so that they are not taken for it.
void pass_aider_block() {
  std::string l;
  if (files::read_line(ir, l) != 0) return;
  if (trim_both(upper(l)) != "AIDER") {
    files::backspace_unit(ir);
    return;
  }
  const long n = natoms < 1 ? std::numeric_limits<long>::max() : natoms <= 2 ? 1 : 3L * natoms - 6;
  long items = 0;
  while (items < n) {
    if (files::read_line(ir, l) != 0 || len_trim(l) == 0) return;  // the end of the block
    for (char& c : l)
      if (c == ',' || c == '\t') c = ' ';
    for (std::size_t at = l.find_first_not_of(' '); at != std::string::npos; at = l.find_first_not_of(' ', l.find(' ', at)))
      ++items;
  }
  if (files::read_line(ir, l) == 0 && len_trim(l) > 0) files::backspace_unit(ir);
}

// Whether a line begins with a number, as a line of path points does.
bool begins_with_a_number(const std::string& l) {
  int place = 0;
  const std::string w = word_not_a_number(upper(l), &place);
  return w.empty() || place > 1;
}

// Whether the next line of the working copy may be a line of path points
// (it stays to be read): when the points are missing, the next data set
// follows.
bool points_follow() {
  const long at = files::position(ir);
  std::string l;
  const bool points = files::read_line(ir, l, 400) == 0 && (len_trim(l) == 0 || begins_with_a_number(l));
  files::reposition(ir, at);
  return points;
}

void pass_owed_blocks() {
  for (bool* b : {&owed.geometry, &owed.symmetry, &owed.path, &owed.pi})
    if (*b) {
      if (b == &owed.path && !points_follow()) continue;
      skip_block(ir);
      *b = false;
    }
}

// The microstates of MICROS follow the data set's blocks: a heading that
// holds the word MICRO, then one line per microstate (MICROS=n of them),
// ended by a blank line.  A job reads them itself; when the data set is
// refused before its job runs they are passed over here, so that they are
// not taken for the next data set.
void pass_micros_block() {
  const int k = find_keyword(keywrd, "MICROS");
  if (k == 0) return;
  std::string l;
  if (files::read_line(ir, l) != 0) return;
  // (a line with "=" is the next data set's keyword line, MICROS=n there)
  if (!contains(upper(l), "MICRO") || contains(l, "=")) {
    files::backspace_unit(ir);
    return;
  }
  // Without a usable count the block runs to its blank line.
  long n = at(keywrd, k + 6) == '=' ? nint(keyword_number(keywrd, k + 7)) : 0;
  if (n < 1) n = std::numeric_limits<long>::max();
  bool at_end = false;
  micros_block_lines(ir, n, at_end);
}

// A line that does not begin with a blank gets one: the characters up to
// the first one followed by two blanks move one place right, at most up to
// position `last` (the character there is lost).
void lead_blank(std::string& s, int last) {
  if (s.empty() || s[0] == ' ') return;
  int p = 1;
  while (!(at(s, p + 1) == ' ' && at(s, p + 2) == ' ')) ++p;
  // (A line that fills its whole field moves up to its end: the last
  // character falls off.)
  const int end = std::min({p + 1, last, static_cast<int>(s.size())});
  s = " " + s.substr(0, static_cast<std::size_t>(end - 1)) + s.substr(static_cast<std::size_t>(end));
}

// ECHO: the input as it stands, at most 1000 lines of 80 columns.
bool echo_input() {
  // Refused before the input is rewound: a rewind here would start the
  // input over again at every later data set.
  if (!isok || numcal > 1) {
    fatal(" ECHO is not allowed at this point", "ECHO is not allowed at this point");
    return false;
  }
  files::rewind_unit(ir);
  isok = false;
  std::string l;
  for (int n = 0; n < 1000 && files::read_line(ir, l, 80) == 0; ++n) {
    int len = 1;
    for (int c = 80; c >= 2; --c)
      if (l[static_cast<std::size_t>(c - 1)] != ' ') {
        len = c;
        break;
      }
    std::string t = l.substr(0, static_cast<std::size_t>(len));
    for (auto& ch : t)
      if (static_cast<unsigned char>(ch) < 32) ch = '*';
    if (files::write_line(iw, " " + files::printable(t)) != 0) break;
  }
  files::rewind_unit(ir);
  gettxt();
  return !karerr;
}

// ---- Optimisation flags and the variable vector ----

// Coordinate set on the dependent atom by each symmetry function: entries
// 1-19 for an internal-coordinate reference atom, 20-38 for a Cartesian one.
constexpr int idepco[38] = {1, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 1, 2, 2, 0, 1,
                            1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 1, 2, 3, 0};

// NOOPT and OPT, with or without an element: " NOOPT-CL" fixes the
// chlorine atoms, " OPT-H" frees the hydrogen atoms.
void element_flags(const char* key, int from, int blanked, int two_letter, int one_letter, int plain, int value) {
  using namespace common_arrays_c;
  std::string l = fixed(keywrd, 400);
  for (;;) {
    const int i = index(l, key);
    if (i == 0) return;
    int b = index_from(l, " ", i + from);
    const int e = b == 0 ? 400 : b - 1;
    const int len = e - i;
    blank(l, i, i + blanked - 1);
    std::string symbol;
    if (len == two_letter)
      symbol = std::string(1, at(l, e - 1)) + to_lower(at(l, e));
    else if (len == one_letter)
      symbol = std::string(" ") + at(l, e);
    if (!symbol.empty()) {
      for (int k = 1; k <= 99; ++k)
        if (elemts_c::elemnt(k) == symbol) {
          for (int a = 1; a <= natoms; ++a)
            if (labels(a) == k) lopt(1, a) = lopt(2, a) = lopt(3, a) = value;
          break;
        }
    } else if (plain == 0 || len == plain) {
      for (int a = 1; a <= natoms; ++a) lopt(1, a) = lopt(2, a) = lopt(3, a) = value;
    }
  }
}

// The variables from the flags above `threshold`, in geometry-line order.
// With `find_path`, also the path coordinate (flag -1) or the two
// coordinates of a grid.
bool build_variables(int threshold, bool find_path) {
  using namespace common_arrays_c;
  nvar = 0;
  for (long k = 1; k <= loc.extent(2); ++k) loc(1, k) = loc(2, k) = 0;
  bool marked = false;
  if (find_path) numat = 0;
  for (int i = 1; i <= natoms; ++i) {
    if (find_path && labels(i) != 99 && labels(i) != 107) ++numat;
    for (int j = 1; j <= 3; ++j) {
      const int f = lopt(j, i);
      if (f > threshold) {
        ++nvar;
        loc(1, nvar) = i;
        loc(2, nvar) = j;
        xparam(nvar) = geo(j, i);
      } else if (f < 0 && find_path) {
        if (!marked) {
          marked = true;
          maps_c::latom = i;
          maps_c::lparam = j;
          readmo_c::path_unit = (j > 1 && na(i) > 0) ? 0.01745329252 : 1.0;
          maps_c::react.deallocate();
          maps_c::react.allocate(4000);
          maps_c::react(1) = geo(j, i);
          readmo_c::ireact = 1;
        } else if (has_keyword(" STEP1")) {
          maps_c::latom1 = maps_c::latom;
          maps_c::lpara1 = maps_c::lparam;
          maps_c::latom2 = i;
          maps_c::lpara2 = j;
          maps_c::latom = 0;
          marked = false;
        } else {
          fatal(" ONLY ONE REACTION COORDINATE PERMITTED", "ONLY ONE REACTION COORDINATE PERMITTED");
          return false;
        }
      }
    }
  }
  return true;
}

bool restart_variables() {
  using namespace common_arrays_c;
  const std::string& name = chanel_c::restart_fn;
  bool ok = false;
  // The file is only read: a missing restart file is not created.
  if (files::open_to_read(chanel_c::ires, name, "unformatted") == 0) {
    files::rewind_unit(chanel_c::ires);
    files::RecordReader rec;
    std::int32_t a = 0, b = 0;
    ok = files::read_record(chanel_c::ires, rec) == 0 && rec.i4(a) && rec.i4(b) &&
         rec.r8s(xparam.data(), static_cast<std::size_t>(std::max(nvar, 0)));
  }
  if (!ok) {
    fatal(" " + std::string(" RESTART file missing or corrupt"), " RESTART file missing or corrupt");
    readmo_c::passed_over = true;
    return false;
  }
  for (int v = 1; v <= nvar; ++v) geo(loc(2, v), loc(1, v)) = xparam(v);
  return true;
}

bool flags_and_variables() {
  using namespace common_arrays_c;
  using namespace symmetry_c;
  if (find_keyword(keywrd, "INVERT") > 0) {
    nvar = 0;
    for (int i = 1; i <= natoms; ++i)
      for (int j = 1; j <= 3; ++j) {
        if (lopt(j, i) == 1)
          lopt(j, i) = 0;
        else if (lopt(j, i) == 0)
          lopt(j, i) = 1;
      }
  }
  if (has_keyword(" SYMM") || has_keyword(" SYM ") || ndep > 0) {
    owed.symmetry = false;
    getsym(locpar, idepfn, locdep, depmul);
    if (karerr) return false;
    if (readmo_c::cartesian || readmo_c::int_) {
      const std::string t = " SYMMETRY CANNOT BE USED WHEN COORDINATE SYSTEMS ARE CHANGED";
      write(" " + t);
      ndep = 0;
      if (!has_keyword(" IRC") && !has_keyword(" DRC")) {
        if (has_keyword(" XYZ")) write(std::string(13, ' ') + "(Remove either SYMMETRY or XYZ)");
        if (readmo_c::int_) write(std::string(13, ' ') + "(Remove either SYMMETRY or INT)");
        karend(t);
        return false;
      }
    }
  }
  if (has_keyword(" NOOPT")) element_flags(" NOOPT", 4, 7, 8, 7, 0, 0);
  if (has_keyword(" OPT")) element_flags(" OPT", 2, 5, 6, 5, 3, 1);
  // Dependent coordinates are not variables.  The flag cleared is the one
  // that the function sets, by the kind of its reference atom.
  for (int d = 1; d <= ndep; ++d) {
    const int fn = idepfn(d);
    if (fn < 1 || fn > 19) continue;
    const int c = idepco[(na(locpar(d)) == 0 ? 19 : 0) + fn - 1];
    if (c > 0) lopt(c, locdep(d)) = 0;
  }
  if (ndep > 0) {
    symtry();
    if (karerr) return false;
  }
  maps_c::latom = 0;
  if (nvar == 0) {
    if (!build_variables(0, true)) return false;
  } else {
    numat = natoms;
  }
  if (find_keyword(keywrd, "MINI") == 0) {
    nl_atoms = numat;
    l_atom.fill(true);
  } else {
    l_atom.fill(false);
    for (int v = 1; v <= nvar; ++v) l_atom(loc(1, v)) = true;
    nl_atoms = 0;
    for (int i = 1; i <= std::min<long>(numat, l_atom.size()); ++i)
      if (l_atom(i)) ++nl_atoms;
    if (!build_variables(1, false)) return false;
  }
  // A DRC reads its own restart records.
  if (has_keyword(" RESTART") && !has_keyword(" IRC") && !has_keyword(" DRC") && find_keyword(keywrd, "FORCE") == 0 &&
      !has_keyword(" THERMO"))
    if (!restart_variables()) return false;
  if (maps_c::latom != 0) {
    if (has_keyword(" NLLSQ")) {
      fatal(" NLLSQ USED WITH REACTION PATH; THIS OPTION IS NOT ALLOWED",
            "NLLSQ USED WITH REACTION PATH; THIS OPTION IS NOT ALLOWED");
      return false;
    }
    if (has_keyword(" SIGMA")) {
      fatal(" SIGMA USED WITH REACTION PATH; THIS OPTION IS NOT ALLOWED",
            "SIGMA USED WITH REACTION PATH; THIS OPTION IS NOT ALLOWED");
      return false;
    }
  }
  return true;
}

// ---- Path points and pi bonds ----

bool path_points() {
  using maps_c::react;
  owed.path = false;
  if (maps_c::latom == 0 || has_keyword(" STEP1")) return true;
  // A path in fixed steps has no list (one of STEP= and POINT= alone is
  // refused by the keyword check).
  if (has_keyword(" STEP=") || has_keyword(" POINT=")) {
    if (keyword_value(" POINT=") < 0.0) {
      fatal(" THE NUMBER OF POINTS (POINT=) OF A PATH CANNOT BE NEGATIVE",
            "THE NUMBER OF POINTS (POINT=) OF A PATH CANNOT BE NEGATIVE");
      return false;
    }
    return true;
  }
  const double u = readmo_c::path_unit;
  int& n = readmo_c::ireact;
  // react holds the value in the geometry, the points and the end marker.
  const int most = static_cast<int>(react.size()) - 1;
  std::string l, not_points;
  double value[40];
  for (long at = files::position(ir); files::read_line(ir, l, 400) == 0; at = files::position(ir)) {
    // A line that does not begin with a number is no line of points (the
    // next data set's keyword line, when the points are missing): it is
    // left to be read.
    if (len_trim(l) > 0 && !begins_with_a_number(l)) {
      not_points = l;
      files::reposition(ir, at);
      break;
    }
    int count = 0;
    nuchar(l, len_trim(l), value, count);
    if (count == 0) break;
    int place = 0;
    if (const std::string w = word_not_a_number(upper(l), &place); !w.empty()) {
      const std::string t = " POINT" + fmt::I(n + place - 1, 6) + " ON THE REACTION COORDINATE IS NOT A NUMBER: '" +
                            files::printable(w) + "'";
      fatal(t, trim_both(t));
      skip_block(ir);
      return false;
    }
    for (int k = 0; k < count; ++k) {
      if (!std::isfinite(value[k])) {
        const std::string t = " POINT" + fmt::I(n, 6) + " ON THE REACTION COORDINATE IS OUT OF RANGE";
        fatal(t, trim_both(t));
        skip_block(ir);
        return false;
      }
      if (n + 1 > most) {
        const std::string t = " TOO MANY POINTS SUPPLIED FOR REACTION PATH: AT MOST " + std::to_string(most - 1) + " ARE ALLOWED";
        fatal(t, trim_both(t));
        skip_block(ir);
        return false;
      }
      react(n + 1) = u * value[k];
      // The points are also compared as typed: the value in the geometry was
      // turned into radians with a factor that differs from u in the 12th digit.
      const double typed = n == 1 && u != 1.0 ? react(1) / reader_deg : react(n) / u;
      if (std::fabs(react(n + 1) - react(n)) < 1.0e-12 || std::fabs(value[k] - typed) < 1.0e-12) {
        write("");
        write("");
        write("");
        write(" TWO ADJACENT POINTS ARE IDENTICAL:  " + fmt::F(react(n + 1) / u, 7, 3) + "  " + fmt::F(react(n) / u, 7, 3));
        write(" THIS IS NOT ALLOWED IN A PATH CALCULATION");
        karend("TWO ADJACENT POINTS ARE IDENTICAL: THIS IS NOT ALLOWED IN A PATH CALCULATION");
        skip_block(ir);
        return false;
      }
      ++n;
    }
  }
  const double w = (maps_c::lparam > 1 && common_arrays_c::na(maps_c::latom) > 0) ? 57.29577951308232 : 1.0;
  if (has_keyword(" 0SCF")) return true;
  if (n < 2) {
    write("");
    write("");
    write(ten + " NO POINTS SUPPLIED FOR REACTION PATH");
    if (!not_points.empty())
      write(ten + " (The line after the geometry is not a line of points: '" + files::printable(trim_both(not_points)) + "')");
    write("");
    write("");
    write(ten + " GEOMETRY AS READ IN IS AS FOLLOWS");
    common_arrays_c::xparam(1) = -1.0;
    geout(1);
    karend("NO POINTS SUPPLIED FOR REACTION PATH");
    return false;
  }
  write("");
  write("");
  write(ten + " POINTS ON REACTION COORDINATE");
  for (int k = 1; k <= n; k += 8) {
    std::string s = ten;
    for (int j = k; j <= std::min(n, k + 7); ++j) s += fmt::F(react(j) * w, 8, 2);
    write(s);
  }
  react(n + 1) = -1.0e12;
  return true;
}

bool pi_bonds() {
  using common_arrays_c::labels;
  using common_arrays_c::pibonds;
  owed.pi = false;
  const std::string word = setpi_word();
  if (word.empty()) return true;
  pibonds.deallocate();
  pibonds.allocate(2, std::max(numat, 0));
  pibonds.fill(0);
  int unit = ir;
  constexpr int pi_file = 27;
  {
    const int eq = index(word, "=");
    if (eq > 0) {
      const std::string name = unquoted(sub(as_typed(trim(word)), eq + 1));
      if (files::open_to_read(pi_file, file_to_read(name)) != 0) {
        const std::string shown = files::printable(name);
        const std::string t = " Pi-bond file '" + shown + "' does not exist. (required by SETPI=" + shown + ")";
        write("");
        write("");
        write(ten + t);
        write("");
        karend(t);
        return false;
      }
      files::rewind_unit(pi_file);
      unit = pi_file;
    }
  }
  int n = 0;
  std::string l;
  auto done = [&](bool ok) {
    if (unit == pi_file)
      files::close_unit(pi_file);
    else if (!ok && len_trim(l) > 0)
      skip_block(ir);  // the rest of the list
    return ok;
  };
  while (files::read_line(unit, l, 400) == 0 && len_trim(l) > 0) {
    int p = 1;
    while (l[static_cast<std::size_t>(p - 1)] == ' ') ++p;
    const int a = nint(reada(l, p));
    int q = index_from(l, " ", p);
    const int b = nint(reada(l, q == 0 ? 401 : q));
    ++n;
    std::string problem;
    if (a > numat || b > numat)
      problem = " is impossible - atom number too large";
    else if (a < 1 || b < 1)
      problem = " is impossible - atom number too small";
    if (!problem.empty()) {
      const std::string t = " pi bond between atoms" + fmt::I(a, 5) + " and" + fmt::I(b, 5) + problem;
      fatal(t, t);
      return done(false);
    }
    if (n > pibonds.extent(2)) {
      const std::string t = " Too many pi bonds: at most " + std::to_string(pibonds.extent(2)) + " can be given";
      fatal(t, trim_both(t));
      return done(false);
    }
    pibonds(1, n) = a;
    pibonds(2, n) = b;
  }
  if (n == 0) {
    write("");
    write(std::string(11, ' ') + "Keyword SETPI used, but no pi bonds specified");
    web_message(iw, "SETPI.html");
    if (!has_keyword(" 0SCF") && !has_keyword(" RESEQ")) {
      karend("Keyword SETPI used, but no pi bonds specified");
      return done(false);
    }
    return done(true);
  }
  write("");
  write(std::string(11, ' ') + "Keyword SETPI used, pi bonds specified are:");
  write("");
  write(std::string(12, ' ') + "   Bond No.          Atom    to    Atom");
  for (int k = 1; k <= n; ++k) {
    const int a = pibonds(1, k), b = pibonds(2, k);
    write(std::string(12, ' ') + fmt::I(k, 7) + std::string(12, ' ') + elemts_c::elemnt(labels(a)) + fmt::I(a, 5) +
          "   -   " + elemts_c::elemnt(labels(b)) + fmt::I(b, 5));
  }
  return done(true);
}

// ---- The geometry ----

// Step G of the reading: the geometry in whichever form it comes.  Sets
// `again` when the keyword lines are to be read once more (an archive
// file, or a geometry to be read as a Gaussian-style Z-matrix).
// A geometry read in full that holds no real atom, only dummy atoms,
// translation vectors and point charges: nothing can be computed, and the
// data set was read.
bool no_real_atom() {
  using common_arrays_c::labels;
  for (int i = 1; i <= molkst_c::natoms; ++i)
    if (labels(i) != 99 && labels(i) != 107 && !point_charge(labels(i))) return false;
  return molkst_c::natoms > 0;
}

bool any_point_charge() {
  for (int i = 1; i <= molkst_c::natoms; ++i)
    if (point_charge(common_arrays_c::labels(i))) return true;
  return false;
}

Read read_geometry(bool& gaussian, bool& again) {
  using namespace common_arrays_c;
  again = false;
  if (has_keyword(" OLDGEO")) {
    // The geometry left by the previous calculation, when there is one.
    const bool none = numcal == 1 || natoms < 1;
    if (none || !readmo_c::old_geometry) {
      const std::string t = none ? " Keyword OLDGEO cannot be used in the first calculation - there is no old geometry"
                                 : " Keyword OLDGEO cannot be used here - the previous geometry was faulty";
      write("");
      write("");
      write(ten + t);
      to_screen(t);
      karend(t);
      return Read::failed;
    }
    return Read::ok;
  }
  readmo_c::old_geometry = false;  // until this geometry has been read in full
  nvar = 0;
  ndep = 0;
  if (gaussian || has_keyword(" AIGIN")) {
    readmo_c::int_ = false;
    getgeg(ir, labels, geo, lopt, na, nb, nc);
    if (karerr) return Read::failed;  // (passed_over says whether the block was read)
    if (readmo_c::cartesian) {
      fatal(" CARTESIAN CALCULATION NOT ALLOWED WITH GAUSSIAN INPUT", "CARTESIAN CALCULATION NOT ALLOWED WITH GAUSSIAN INPUT");
      return Read::failed;
    }
    if (nvar == 0)
      for (int i = 1; i <= natoms; ++i) lopt(1, i) = lopt(2, i) = lopt(3, i) = 0;
  } else {
    const long geometry_start = files::position(ir);
    getgeo(ir, labels, geo, coord, lopt, na, nb, nc, readmo_c::int_);
    if (natoms == -2) {
      // PDB records: the first data set's are read from the start of the
      // input, a later data set's from the start of its own geometry (the
      // start of the input would give the first data set's records again).
      if (numcal > 1)
        files::reposition(ir, geometry_start);
      else
        files::rewind_unit(ir);
      getpdb();
      readmo_c::pdb = true;
      if (karerr) return Read::failed;
    }
    if (natoms == -3) {
      again = true;
      return Read::ok;
    }
    if (karerr) {
      // (translation vectors alone are refused as the geometry is converted)
      // (a coordinate that cannot be used is reported once the block has
      // been read, which the reader then says in passed_over)
      readmo_c::passed_over = readmo_c::passed_over || no_real_atom();
      return Read::failed;
    }
    if (has_keyword(" SNAP") && natoms >= 1)
      for (int i = 1; i <= natoms; ++i)
        if (na(i) != 0) {
          geo(2, i) = snapth(geo(2, i));
          geo(3, i) = snapth(geo(3, i));
          if (karerr) return Read::failed;
        }
    if (natoms < 0) {
      // Not in the program's own form: a Gaussian-style Z-matrix.
      if (numcal == 1) files::rewind_unit(ir);
      if (!isok) {
        fatal(" Use AIGIN to allow more geometries to be used", "Use AIGIN to allow more geometries to be used");
        return Read::stop_run;
      }
      isok = false;
      // Only the first calculation can read its data set again from the
      // start; later ones cannot go back.
      if (numcal > 1) {
        write("");
        write("   GAUSSIAN INPUT REQUIRES STAND-ALONE JOB");
        write("");
        write("   OR KEYWORD \"AIGIN\"");
        karend("GAUSSIAN INPUT REQUIRES STAND-ALONE JOB OR KEYWORD \"AIGIN\"");
        return Read::failed;
      }
      gaussian = true;
      again = true;
      return Read::ok;
    }
  }
  if (natoms == 0) {
    // Also in a later data set: the job ends, the next data set still runs.
    fatal("NO ATOMS IN SYSTEM", "NO ATOMS IN SYSTEM");
    return Read::failed;
  }
  // Dummy atoms, translation vectors and point charges alone: nothing to
  // compute either.
  if (no_real_atom()) {
    write("NO ATOMS IN SYSTEM");
    fatal(any_point_charge() ? " (The geometry holds only point charges, dummy atoms and translation vectors.)"
                             : " (The geometry holds only dummy atoms and translation vectors.)",
          "NO ATOMS IN SYSTEM");
    readmo_c::passed_over = true;
    return Read::failed;
  }
  return Read::ok;
}

Read read_data_set() {
  using namespace common_arrays_c;
  nvar = 0;
  ndep = 0;
  // The cell images of the previous job do not apply to this data set: its
  // geometry is measured as in a first job until its own cell is set up.
  clear_cell_images();
  try {
    if (!lopt.allocated()) lopt.allocate(3, std::max(maxatoms, 0));
  } catch (const std::bad_alloc&) {
    memory_error("readmo");
    return Read::failed;
  }
  // Every line is printed until the MINI set is known.
  if (l_atom.allocated()) l_atom.fill(true);
  readmo_c::pdb = false;
  // (keywrd still holds the previous data set's keyword line)
  if (numcal > 1 && index(keywrd, "AIDER") > 0) pass_aider_block();
  bool gaussian = false;
  bool oldgeo = false;
  for (;;) {
    keywrd = std::string(241, ' ');
    readmo_c::data_set_start = std::max(files::position(ir), 0L);
    gettxt();
    owed = Owed{};
    if (karerr) {
      if (readmo_c::end_of_input) return Read::end_of_input;
      // A refused keyword line: its text lines are passed; the geometry and
      // the blocks the keywords ask for are passed over.
      owed = {true, has_keyword(" SYMM") || has_keyword(" SYM "), false, pi_list_in_data_set()};
      return Read::failed;
    }
    // (The leading blank first, so that ECHO typed first on the line is found too.)
    lead_blank(keywrd, 241);
    owed = {!has_keyword(" OLDGEO"), has_keyword(" SYMM") || has_keyword(" SYM "), false, pi_list_in_data_set()};
    if (has_keyword(" ECHO") && !echo_input()) return Read::failed;
    lead_blank(keywrd, 241);
    lead_blank(koment, len_trim(koment) + 1);
    lead_blank(title, len_trim(title) + 1);
    // (also the two coordinates of a grid: an earlier data set's grid would
    // mark them as path coordinates in this one's geometry prints)
    maps_c::latom = maps_c::lparam = 0;
    maps_c::latom1 = maps_c::lpara1 = maps_c::latom2 = maps_c::lpara2 = 0;
    readmo_c::cartesian = has_keyword(" XYZ") || has_keyword(" IRC") || has_keyword(" DRC");
    oldgeo = has_keyword(" OLDGEO");
    bool again = false;
    owed.geometry = false;  // the geometry readers pass over what they leave of a faulty block
    const Read r = read_geometry(gaussian, again);
    if (r != Read::ok) return r;
    readmo_c::old_geometry = true;
    if (!again) break;
  }
  readmo_c::geometry_end = std::max(files::position(ir), 0L);
  owed.symmetry = owed.symmetry && ndep == 0;
  owed.path = path_points_follow();
  if (has_keyword(" NORES") && !readmo_c::pdb && !oldgeo) {
    const std::string t = "NORES can only be used when the geometry is in PDB format.";
    fatal(t, t);  // reported again after the keyword glossary
  }
  if (has_keyword(" FORCE") && natoms >= 1 && labels(natoms) == 107) {
    const int k = std::min(na(natoms), natoms);
    for (int i = 1; i <= k; ++i)
      if (labels(i) == 99) {
        write(" NO DUMMY ATOMS ALLOWED BEFORE TRANSLATION");
        write(" ATOM IN A FORCE CALCULATION");
        karend("NO DUMMY ATOMS ALLOWED BEFORE TRANSLATION ATOM IN A FORCE CALCULATION");
        return Read::failed;
      }
  }
  calculation_heading();
  if (karerr) return Read::failed;
  if (!flags_and_variables() || !path_points()) return Read::failed;
  geometry_reports();
  if (karerr) return Read::failed;
  if (!pi_bonds()) return Read::failed;
  reference_geometry();
  if (karerr) return Read::failed;
  if (has_keyword(" AUTOSYM")) {
    readmo_c::xyzt.deallocate();
    readmo_c::xyzt.allocate(std::max(nvar, 1));
    maksym(loc, xparam, readmo_c::xyzt);
    if (karerr) return Read::failed;
  }
  closing_checks();
  return karerr ? Read::failed : Read::ok;
}

}  // namespace

void skip_block(int unit) {
  std::string l;
  while (files::read_line(unit, l) == 0 && len_trim(l) > 0) {
  }
}

long micros_block_lines(int unit, long n, bool& at_end) {
  std::string l;
  long held = 0;
  at_end = false;
  for (;;) {
    if (files::read_line(unit, l) != 0) {
      at_end = true;
      return held;
    }
    if (len_trim(l) == 0) return held;
    // (microstates beyond the count belong to the block too)
    if (held >= n && l.find_first_not_of("01 ") != std::string::npos) {
      files::backspace_unit(unit);
      return held;
    }
    ++held;
  }
}

void readmo() {
  readmo_c::passed_over = false;
  // (The archive search of an empty first geometry raises numcal.)
  const bool first = numcal == 1;
  switch (read_data_set()) {
    case Read::ok:
      break;
    case Read::end_of_input:
    case Read::stop_run:
      natoms = 0;
      break;
    case Read::failed:
      // A faulty data set is passed over and skipped; after the first, the
      // job driver ends the run only when no atoms are left at all.
      pass_owed_blocks();
      pass_micros_block();
      if (natoms == 0 && !first) natoms = -1;
      break;
  }
}

void flag_consistency() {
  if (has_keyword(" 0SCF")) return;
  const int n = nvar, m = 3 * numat - 6;
  if (n == 0 || n >= m || !readmo_c::int_) return;
  if (!readmo_c::cartesian) {
    if (has_keyword(" 1SCF") && !has_keyword(" GRAD")) return;
    write("");
    write("");
    write(ten + " CARTESIAN COORDINATES READ IN, AND CALCULATION ");
    write(ten + "TO BE RUN IN INTERNAL COORDINATES, ");
    write(ten + "BUT NOT ALL COORDINATES MARKED FOR OPTIMISATION");
    write("");
    write("");
    write(ten + "KARVO, BY DEFAULT, USES INTERNAL COORDINATES");
    write(ten + "TO SPECIFY CARTESIAN COORDINATES USE KEY-WORD :XYZ:");
    write(ten + "YOUR CURRENT CHOICE OF KEY-WORDS INVOLVES A LOGICALLY");
    write(ten + "ABSURD CHOICE SO THE CALCULATION IS TERMINATED AT THIS POINT");
  } else {
    if (has_keyword(" IRC") || has_keyword(" DRC") || has_keyword(" 1SCF")) return;
    write("");
    write("");
    write(ten + " INTERNAL COORDINATES READ IN, AND CALCULATION ");
    write(ten + "TO BE RUN IN CARTESIAN COORDINATES, ");
    write(ten + "BUT NOT ALL COORDINATES MARKED FOR OPTIMISATION");
    write("");
    write("");
    write(ten + " THIS INVOLVES A LOGICALLY ABSURD CHOICE");
    write(ten + " SO THE CALCULATION IS TERMINATED AT THIS POINT");
  }
  karend("INCONSISTENT USE OF OPTIMIZATION FLAGS");
}

}  // namespace karvo
