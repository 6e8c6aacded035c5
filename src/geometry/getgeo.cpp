// The geometry block of a data set in the program's own line form: element,
// optional label, three values each with its optimisation flag, and the
// connectivity NA NB NC.  Also recognises PDB records and archive files.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "geometry/geometry.h"
#include "input/input.h"
#include "input/keywords.h"
#include "input/readmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "paths/maps_c.h"

namespace karvo {
namespace {

constexpr double deg = 0.017453292519943;  // degrees to radians, as the reader has always used it

// The reader's own symbols: upper case, a one-letter symbol followed by a blank.
const char* const symbols[107] = {
    "H ", "HE", "LI", "BE", "B ", "C ", "N ", "O ", "F ", "NE", "NA", "MG", "AL", "SI", "P ", "S ", "CL", "AR",
    "K ", "CA", "SC", "TI", "V ", "CR", "MN", "FE", "CO", "NI", "CU", "ZN", "GA", "GE", "AS", "SE", "BR", "KR",
    "RB", "SR", "Y ", "ZR", "NB", "MO", "TC", "RU", "RH", "PD", "AG", "CD", "IN", "SN", "SB", "TE", "I ", "XE",
    "CS", "BA", "LA", "CE", "PR", "ND", "PM", "SM", "EU", "GD", "TB", "DY", "HO", "ER", "TM", "YB", "LU", "HF",
    "TA", "W ", "RE", "OS", "IR", "PT", "AU", "HG", "TL", "PB", "BI", "PO", "AT", "RN", "FR", "RA", "AC", "TH",
    "PA", "U ", "NP", "PU", "AM", "CM", "BK", "MI", "XX", "+T", "-T", "CB", "++", "+ ", "--", "- ", "TV"};

// Whether every word of a line (separated by blanks, commas or tabs) is a number.
bool numbers_only(const std::string& l) {
  std::string t = l;
  for (char& c : t)
    if (c == ',' || c == '\t') c = ' ';
  std::istringstream words(t);
  std::string w;
  while (words >> w) {
    char* end = nullptr;
    (void)std::strtod(w.c_str(), &end);
    if (end != w.c_str() + w.size()) return false;
  }
  return true;
}

// After the last velocity line: a blank line that closes the block belongs
// to it; anything else is the start of the next data set.
void close_velocity_block(int iread) {
  std::string l;
  if (files::read_line(iread, l, 400) == 0 && len_trim(l) > 0) files::backspace_unit(iread);
}

// The words of a geometry line (see step "words" of the reader).
struct Words {
  std::vector<int> start;  // 1-based start positions
  int past = 1;            // one past the last non-blank character
  int count() const { return static_cast<int>(start.size()); }
  // Start of word k (1-based); one past the line when there is no such word.
  int at(int k) const { return k <= count() ? start[static_cast<std::size_t>(k - 1)] : past; }
};

Words split(const std::string& s) {
  Words w;
  const int last = len_trim(s);
  w.past = last + 1;
  int first = 1;
  while (first <= last && s[first - 1] == ' ') ++first;
  bool after_separator = true, dash = false;
  int dash_at = 0;
  for (int i = first; i <= last; ++i) {
    const char c = s[i - 1];
    if (c == ' ') {
      after_separator = true;
      dash = false;
      continue;
    }
    if (c == '-' && !after_separator) {
      const char before = karvo::at(s, i - 1);
      if (before != 'D' && before != 'E') {
        // a separating "-": the next word starts at it, so that it keeps its sign
        after_separator = true;
        dash = true;
        dash_at = i;
        continue;
      }
    }
    if (after_separator) {
      w.start.push_back(dash ? dash_at : i);
      after_separator = false;
      dash = false;
    }
  }
  return w;
}

// Text of word k: from its start to the blank that ends it (or the next word).
std::string word_text(const std::string& s, const Words& w, int k) {
  if (k > w.count()) return std::string();
  const int b = w.at(k);
  int e = index_from(s, " ", b);
  if (e == 0) e = static_cast<int>(s.size()) + 1;
  if (k < w.count()) e = std::min(e, w.at(k + 1));
  return sub(s, b, e - 1);
}

double number(const std::string& s, const Words& w, int k) { return reada(s, w.at(k)); }

void write(const std::string& t) { files::write_line(chanel_c::iw, t); }

// The geometry as read so far, for the messages of a faulty geometry.
void print_faulty() {
  common_arrays_c::atmass(1) = -1.0;
  common_arrays_c::nat(1) = 0;
  write(" GEOMETRY IS FAULTY.  GEOMETRY READ IN IS");
  geout(chanel_c::iw);
  karend("GEOMETRY IS FAULTY");
}

// Rows of the lines read before a faulty one; the reader then answers 0 atoms.
void listing(View1<int> labels, View2<double> geo, View2<int> lopt, View1<int> na, View1<int> nb, View1<int> nc) {
  write(" DATA CURRENTLY READ IN ARE ");
  for (int k = 1; k <= molkst_c::natoms; ++k) {
    std::string s = fmt::I(labels(k), 4) + "  ";
    for (int j = 1; j <= 3; ++j) {
      double v = geo(j, k);
      if (na(k) > 0 && j > 1) v /= deg;
      s += fmt::F(v, 10, 5) + "  " + fmt::I(lopt(j, k), 2) + "  ";
    }
    s += fmt::I(na(k), 2) + " " + fmt::I(nb(k), 2) + " " + fmt::I(nc(k), 2) + " ";
    write(s);
  }
  molkst_c::natoms = 0;
}

// Search an archive file for the start of its data set (a blank first line
// in the first data set of a run); -3 in natoms when it is found.  When
// there is none, the geometry is empty: natoms stays 0 and the caller says
// so.
void archive_search(int iread) {
  files::rewind_unit(iread);
  std::string s;
  for (int n = 0; n < 10000; ++n) {
    int st = files::read_line(iread, s);
    if (st < 0) return;
    if (st > 0) {
      write(" DATA CURRENTLY READ IN ARE ");
      molkst_c::natoms = 0;
      return;
    }
    if (contains(s, "FINAL GEOMETRY OBTAINED") || contains(s, "GEOMETRY IN CARTESIAN COORDINATE") ||
        contains(s, "GEOMETRY IN KARVO Z-MATRIX"))
      break;
  }
  files::write_line(0, "The data set was defined as a KARVO input data file");
  files::write_line(0, "but it appears to an archive file");
  files::write_line(0, "An attempt will be made to read it as an .ARC file");
  molkst_c::natoms = -3;
}

// Report of a line whose connectivity cannot define a position.
void ill_defined(int k, View1<int> na, View1<int> nb, View1<int> nc) {
  const int n = molkst_c::natoms;
  const int m = std::max({k, na(k), nb(k), nc(k)});
  const int w = 1 + static_cast<int>(std::lround(std::log10(static_cast<double>(m) + 1.0)));
  auto I = [w](int v) { return fmt::I(v, w); };
  const std::string ten(10, ' ');
  write("");
  write("");
  write(ten + " ATOM NUMBER " + I(k) + " IS ILL-DEFINED");
  write("");
  write(ten + " Connectivity of atom " + I(k) + ": NA=" + I(na(k)) + ", NB=" + I(nb(k)) + ", NC=" + I(nc(k)));
  const int refs[3] = {na(k), nb(k), nc(k)};
  const char* names[3] = {" NA", " NB", " NC"};
  for (int r = 0; r < 3; ++r)
    if (refs[r] > k && refs[r] <= n && na(refs[r]) != 0) {
      write("");
      write(ten + names[r] + " is defined using internal coordinates");
    }
  web_message(chanel_c::iw, "geometry_specification.html");
  write("");
  write("  GEOMETRY READ IN");
  write("");
  common_arrays_c::nat.fill(0);
  geout(chanel_c::iw);
  karend("Error in READMO");
  molkst_c::numat = 0;
  molkst_c::natoms = 0;
}

// Whether line k's connectivity names lines that can give it a position.
bool well_defined(int k, View1<int> na, View1<int> nb, View1<int> nc) {
  const int n = molkst_c::natoms;
  const int a = na(k), b = nb(k), c = nc(k);
  if (a < 0 || a > n || b < 0 || b > n || c < 0 || c > n) return false;
  if (a == b) return false;
  if (k >= 3 && (a == c || b == c)) return false;
  if (k > 3 && b * c == 0) return false;
  for (int r : {a, b, c})
    if (r >= k && na(r) != 0) return false;
  return true;
}

// The first number of the block that cannot be used: a coordinate word
// that is not a number as written (no digit of its own, which would take
// the next number of the line, or more than a number, such as 0.96X or
// 1.2.3), a coordinate beyond the range of the reals, a mass that is not a
// positive real, a connectivity word that is not a whole number.  Reported
// once the block has ended, so that the lines of other geometry forms are
// still recognised.
struct BadValue {
  int line = 0;
  std::string what, word, raw;
  void set(int i, const char* what_, const std::string& word_, const std::string& as_read) {
    line = i;
    what = what_;
    word = word_;
    raw = as_read;
  }
  // The atom, the word and the line, before the geometry read so far.
  void say() const {
    write(" Atom" + fmt::I(line, 5) + " has " + what + ": '" + files::printable(word) + "'");
    write(" Line :'" + files::printable(trim(raw)) + "'");
    write("");
  }
  void check(const std::string& s, const Words& w, int k, double value, int i, const std::string& as_read) {
    if (k > w.count()) return;  // no such word: the value is 0
    const std::string t = word_text(s, w, k);
    if (!written_number(t))
      set(i, "a coordinate that is not a number", t, as_read);
    else if (!coordinate_in_range(value))
      set(i, "a coordinate out of range", t, as_read);
  }
};

void fatal(const std::string& written, const std::string& text) {
  write(written);
  karend(text);
}

}  // namespace

std::string word_not_a_number(std::string_view line, int* place) {
  std::string t(line);
  for (char& c : t)
    if (c == ',' || c == '\t') c = ' ';
  std::istringstream words(t);
  std::string w;
  for (int k = 1; words >> w; ++k)
    if (!written_number(w)) {
      if (place) *place = k;
      return w;
    }
  return std::string();
}

bool connectivity_well_defined(View1<int> na, View1<int> nb, View1<int> nc) {
  for (int k = 2; k <= molkst_c::natoms; ++k)
    if (na(k) != 0 && !well_defined(k, na, nb, nc)) {
      ill_defined(k, na, nb, nc);
      return false;
    }
  return true;
}

void getgeo(int iread, View1<int> labels, View2<double> geo, View2<double> coord, View2<int> lopt, View1<int> na,
            View1<int> nb, View1<int> nc, bool& int_) {
  using namespace molkst_c;
  using common_arrays_c::atmass;
  using common_arrays_c::txtatm;
  using chanel_c::iw;

  // Keyword switches.
  const bool turning = (has_keyword(" IRC") || has_keyword(" DRC")) && !has_keyword(" FORCETS");
  const bool cartesian = has_keyword(" XYZ") || has_keyword("SADDLE");
  int_ = has_keyword(" INT ");
  const bool old_convention = has_keyword(" KARVO");
  const bool velocities = has_keyword(" VELO");
  const bool mini = has_keyword(" MINI");

  // Lines this call can hold.
  long capacity = static_cast<long>(txtatm.size());
  for (long e : {labels.n, geo.cols, lopt.cols, na.n, nb.n, nc.n, coord.cols, static_cast<long>(atmass.size())})
    if (e > 0) capacity = std::min(capacity, e);

  maxtxt = 0;
  {
    auto& simbol = common_arrays_c::simbol;
    const long n = std::min(3L * std::max(natoms, 0), static_cast<long>(simbol.size()));
    for (long k = 1; k <= n; ++k) simbol(k) = "--------- ";
  }
  natoms = 0;
  numat = 0;
  bool turning_message = true, stop = false, ended = false;
  BadValue bad, stopped;
  std::string raw, s;
  while (true) {
    const int st = files::read_line(iread, raw, 400);
    if (st < 0) {
      ended = true;
      break;
    }
    if (st > 0) return listing(labels, geo, lopt, na, nb, nc);
    if (len_trim(raw) == 0) {
      if (natoms > 0) {
        ended = true;
        break;
      }
      if (numcal == 1) {
        numcal = 2;
        archive_search(iread);
      }
      // An empty geometry: no atoms, for the caller to report.
      return;
    }
    if (natoms >= capacity) {
      write("");
      write("");
      write(std::string(10, ' ') + " Maximum number of atoms exceeded");
      write(std::string(10, ' ') + " Maximum allowed:" + fmt::I(capacity, 6));
      karend(" Maximum number of atoms exceeded");
      skip_block(iread);
      return;
    }
    const int line_no = natoms + 1;
    // Label in parentheses.
    s = raw;
    txtatm(line_no) = std::string(41, ' ');
    {
      const int open = index(s, "("), close = index(s, ")");
      if (open > 0 && close == 0) {
        write(" Atom" + fmt::I(line_no, 5) + " has an opening parenthesis but no closing parenthesis");
        write(" Line :'" + files::printable(trim(raw)) + "'");
        write("");
        print_faulty();
        skip_block(iread);
        return;
      }
      if (open > 0) {
        const std::string label = sub(s, open, close);
        const int len = static_cast<int>(label.size());
        if (len > 38) {
          const std::string indent(static_cast<std::size_t>(open), ' ');
          write(" Atom labels must not exceed 38 characters");
          write(indent + "                1         2         3         4");
          write(indent + "       1234567890123456789012345678901234567890");
          write("Line :\"" + files::printable(trim(raw)) + "\"");
          write("");
          print_faulty();
          skip_block(iread);
          return;
        }
        txtatm(line_no) = fixed(label, 41);
        maxtxt = std::max(maxtxt, len);
        s = fixed(sub(s, 1, open - 1) + sub(s, close + 1), 120);
      }
    }
    upcase(s, len_trim(s));
    for (auto& c : s)
      if (c == ',') c = ' ';
    const Words w = split(s);

    // Element: an atomic number, or a symbol with an optional mass.
    std::string word = sub(s, w.at(1), w.at(2) - 1);
    if (trim(word) == "+3") word = "+T";
    if (trim(word) == "-3") word = "-T";
    std::string element = fixed(word, 2);
    int label = 0;
    double mass = 0.0;
    if (element[0] >= '0' && element[0] <= '9') {
      label = nint(number(s, w, 1));
      if (label == 0) {
        ended = true;
        break;
      }
      if (label > 107) {
        write("  ILLEGAL ATOMIC NUMBER");
        listing(labels, geo, lopt, na, nb, nc);
        return skip_block(iread);
      }
    } else {
      const double v = reada(word, 1);
      if (std::fabs(v) >= 1e-15) {
        mass = v;
        if (element[1] >= '0' && element[1] <= '9') element[1] = ' ';
      }
      if (element[0] == '-' && element[1] != '-' && element[1] != 'T') element[1] = ' ';
      for (int k = 1; k <= 107; ++k)
        if (element == symbols[k - 1]) {
          label = k;
          break;
        }
      if (label == 0) {
        if (element[0] == 'X') {
          label = 99;
        } else if (element == "D ") {
          label = 1;
          mass = 2.014;
        } else if (element == "T ") {
          label = 1;
          mass = 3.016;
        } else {
          write("  UNRECOGNIZED ELEMENT NAME: (" + files::printable(element) + ")");
          listing(labels, geo, lopt, na, nb, nc);
          return skip_block(iread);
        }
      }
    }

    // The new line.
    natoms = line_no;
    const int i = natoms;
    nb(i) = nc(i) = 0;
    if (label != 99) {
      ++numat;
      atmass(numat) = mass != 0.0 ? mass : parameters_c::ams(label);
    }
    // (A number after a dummy-atom symbol, as in X5, is not a mass.)
    labels(i) = label;
    if (bad.line == 0 && !(mass >= 0.0 && std::isfinite(mass))) bad.set(i, "a mass out of range", trim(word), raw);

    // Values and flags.
    if (w.count() == 4) {
      for (int j = 1; j <= 3; ++j) {
        geo(j, i) = number(s, w, j + 1);
        lopt(j, i) = 1;
        if (bad.line == 0) bad.check(s, w, j + 1, geo(j, i), i, raw);
      }
    } else {
      for (int j = 1; j <= 3; ++j) {
        geo(j, i) = number(s, w, 2 * j);
        if (bad.line == 0) bad.check(s, w, 2 * j, geo(j, i), i, raw);
      }
      if (turning && !mini) {
        for (int j = 1; j <= 3; ++j) lopt(j, i) = at(s, w.at(2 * j + 1)) == 'T' ? 1 : 0;
        if (lopt(1, i) == 1 && turning_message) {
          turning_message = false;
          write(" IN DRC MONITOR POTENTIAL ENERGY TURNING POINTS");
        }
      } else {
        for (int j = 1; j <= 3; ++j) {
          lopt(j, i) = nint(number(s, w, 2 * j + 1));
          const char c = at(s, w.at(2 * j + 1));
          // (a letter ends the lines of this form; on the first line, of a
          // PDB file or a Gaussian-style Z-matrix, it says so on the next)
          if (c >= 'A' && c <= 'Z' && 2 * j + 1 <= w.count()) {
            BadValue& b = natoms > 1 ? stopped : bad;
            if (b.line == 0) b.set(i, "an optimisation flag that is not a number", word_text(s, w, 2 * j + 1), raw);
            stop = stop || natoms > 1;
          }
          // a flag that begins with digits is read as written (1X was 1)
          const std::string t = word_text(s, w, 2 * j + 1);
          if (bad.line == 0 && 2 * j + 1 <= w.count() && !(c >= 'A' && c <= 'Z') && !written_number(t))
            bad.set(i, "an optimisation flag that is not a number", t, raw);
        }
      }
    }

    // Connectivity.  (A word 8 with a point is the charge column of an
    // archive's Cartesian line.)
    double v = contains(word_text(s, w, 8), ".") ? 0.0 : number(s, w, 8);
    na(i) = i == 1 ? 0 : nint(v);
    if (bad.line == 0 && w.count() != 4)
      for (int k = 8; k <= (na(i) > 0 ? 10 : 8); ++k) {
        const std::string t = word_text(s, w, k);
        if (k <= w.count() && !written_whole(t) && !(k == 8 && contains(t, "."))) {
          bad.set(i, "a connectivity that is not an atom number", t, raw);
          break;
        }
      }
    if (old_convention && i == 2) {
      na(2) = 1;
    } else if (old_convention && i == 3 && na(3) == 0) {
      geo(2, 3) *= deg;
      geo(3, 3) = 0.0;
      na(3) = 2;
      nb(3) = 1;
      lopt(3, 3) = 0;
    } else {
      bool converted = false;
      if (na(i) > 0) {
        nb(i) = nint(number(s, w, 9));
        nc(i) = nint(number(s, w, 10));
        geo(2, i) *= deg;
        geo(3, i) *= deg;
        converted = true;
      }
      if (i == 3) {
        // Third-line short forms; the bond angle is converted once in every case.
        if (lopt(3, 3) == 2) {
          na(3) = 1;
          nb(3) = 2;
          if (!converted) geo(2, 3) *= deg;
          geo(3, 3) = 0.0;
          lopt(3, 3) = 0;
        } else if (lopt(3, 3) == 1 && word_text(s, w, 6) == "2") {
          if (!converted) geo(2, 3) *= deg;
          geo(3, 3) = 0.0;
          na(3) = 2;
          nb(3) = 1;
          lopt(3, 3) = 0;
        }
      }
    }
    if (stop) break;
    if (!(mini || (lopt(1, i) < 2 && lopt(2, i) < 2 && lopt(3, i) < 2) || natoms < 2)) {
      for (int j = 3; j >= 1; --j)
        if (lopt(j, i) >= 2) stopped.set(i, "an optimisation flag that is not 1, 0 or -1", word_text(s, w, 2 * j + 1), raw);
      break;
    }
  }

  if (!ended) {
    // The lines stopped looking like geometry lines.
    const std::string up = upper(raw);
    if (contains(up, "ATOM") || contains(up, "HETATM")) {
      natoms = -2;
      return;
    }
    bool whole = true;
    for (int k = 2; k <= natoms && whole; ++k)
      for (int j = 1; j <= 3; ++j)
        if (std::fabs(geo(j, k) - std::round(geo(j, k))) > 1e-5) whole = false;
    if (whole) {
      natoms = -1;
      return;
    }
    // (the word that ended the geometry, when a flag did)
    if (stopped.line > 0) stopped.say();
    print_faulty();
    skip_block(iread);
    return;
  }
  if (natoms == 0) return;  // the input ended before a geometry line: no atoms
  if (bad.line > 0) {
    bad.say();
    print_faulty();
    readmo_c::passed_over = true;  // the block has been read to its end
    return;
  }

  // Labels to a common width.
  if (maxtxt > 0)
    for (int k = 1; k <= natoms; ++k) {
      std::string& t = txtatm(k);
      if (len_trim(t) == 0) {
        t = std::string(41, ' ');
        t[0] = '(';
        t[static_cast<std::size_t>(maxtxt - 1)] = ')';
      } else {
        const int close = index(t, ")");
        if (close > 0 && close < maxtxt) {
          t[static_cast<std::size_t>(close - 1)] = ' ';
          t[static_cast<std::size_t>(maxtxt - 1)] = ')';
        }
      }
    }
  na(1) = nb(1) = nc(1) = 0;
  if (natoms >= 2) nb(2) = nc(2) = 0;
  if (natoms >= 3) nc(3) = 0;

  // Velocities.
  if (velocities) {
    bool internal = false;
    for (int k = 1; k <= natoms; ++k)
      if (na(k) != 0) internal = true;
    if ((internal || (has_keyword(" INT ") && !has_keyword(" LET"))) && !has_keyword(" 0SCF")) {
      fatal(" COORDINATES MUST BE CARTESIAN WHEN VELOCITY VECTOR IS USED.",
            "COORDINATES MUST BE CARTESIAN WHEN VELOCITY VECTOR IS USED.");
      return;
    }
    auto& react = maps_c::react;
    react.deallocate();
    react.allocate(3 * natoms);
    double value[40];
    std::string vl;
    // After a faulty velocity line k: the velocity lines after it, and the
    // blank line that closes them, are passed over, so that the next data
    // set is read from its start.  (A blank line met before the last of them
    // closes the block.)
    const auto pass_rest = [&](int k) {
      for (int r = k + 1; r <= natoms; ++r)
        if (files::read_line(iread, vl, 400) != 0 || len_trim(vl) == 0) return;
      close_velocity_block(iread);
    };
    for (int k = 1; k <= natoms; ++k) {
      int count = 0;
      const bool got = files::read_line(iread, vl, 400) == 0;
      if (got) nuchar(vl, len_trim(vl), value, count);
      if (count != 3) {
        write("");
        write(std::string(10, ' ') + "  THERE MUST BE EXACTLY THREE VELOCITY DATA PER LINE");
        karend("THERE MUST BE EXACTLY THREE VELOCITY DATA PER LINE.");
        // A line of numbers is a velocity line: the rest of the block goes
        // with it.  A line of other words ends a block that was too short:
        // it is left to the next data set.  (A blank line closed the block.)
        if (got && len_trim(vl) > 0) {
          if (numbers_only(vl))
            pass_rest(k);
          else
            files::backspace_unit(iread);
        }
        return;
      }
      if (const std::string w = word_not_a_number(upper(vl)); !w.empty()) {
        write("");
        write(std::string(10, ' ') + "  VELOCITY ON LINE" + fmt::I(k, 6) + " IS NOT A NUMBER: '" + files::printable(w) + "'");
        karend("VELOCITY IS NOT A NUMBER.");
        pass_rest(k);
        return;
      }
      if (!std::isfinite(value[0]) || !std::isfinite(value[1]) || !std::isfinite(value[2])) {
        write("");
        write(std::string(10, ' ') + "  VELOCITY OUT OF RANGE ON LINE" + fmt::I(k, 6));
        karend("VELOCITY OUT OF RANGE.");
        pass_rest(k);
        return;
      }
      for (int j = 1; j <= 3; ++j) react(3 * (k - 1) + j) = value[j - 1];
    }
    close_velocity_block(iread);
  }

  // Checks per line: translation vectors last, connectivity that defines a
  // position.  (Before any conversion: gmetry relies on them.)
  bool tv_seen = false;
  int tv_count = 0;
  for (int k = 1; k <= natoms; ++k) {
    if (labels(k) == 107) {
      tv_seen = true;
      ++tv_count;
    } else if (tv_seen && labels(k) < 99) {
      fatal(" TRANSLATION VECTORS MUST BE AT THE END OF THE DATA SET",
            "TRANSLATION VECTORS MUST BE AT THE END OF THE DATA SET");
      return;
    }
    if (k > 1 && na(k) != 0 && !well_defined(k, na, nb, nc)) return ill_defined(k, na, nb, nc);
  }
  if (tv_count > 3) {
    fatal(" NO MORE THAN THREE TRANSLATION VECTORS ARE ALLOWED", "NO MORE THAN THREE TRANSLATION VECTORS ARE ALLOWED");
    return;
  }

  // Reaction-coordinate runs: Cartesian, with the connectivity kept for the trajectory.
  if (turning) {
    if (natoms != numat) {
      fatal("  Only real atoms are allowed in IRC and DRC calculations.",
            "Only real atoms are allowed in IRC and DRC calculations.");
      return;
    }
    gmetry(geo, coord);
    if (karerr) return;
    xyzint(coord, numat, na, nb, nc, 1.0, geo);
    for (int k = 1; k <= numat; ++k)
      for (int j = 1; j <= 3; ++j) geo(j, k) = coord(j, k);
    auto& store = common_arrays_c::na_store;
    const long n = std::min(static_cast<long>(store.size()), na.n > 0 ? na.n : static_cast<long>(store.size()));
    for (long k = 1; k <= n; ++k) store(k) = na(k);
    for (int k = 1; k <= numat; ++k) na(k) = 0;
  }

  // Conversion.
  gmetry(geo, coord);
  if (karerr) return;
  const bool automatic_internal = has_keyword(" 0SCF") && !(cartesian || int_ || has_keyword(" RESTART") || has_keyword(" RESID") ||
                                                     has_keyword(" GEO_REF"));
  if (cartesian || int_ || automatic_internal) {
    long sum = 0;
    for (int k = 1; k <= natoms; ++k)
      for (int j = 1; j <= 3; ++j) sum += lopt(j, k);
    int m = 0;
    for (int k = 1; k <= natoms; ++k) {
      if (labels(k) == 99) continue;
      ++m;
      labels(m) = labels(k);
      txtatm(m) = txtatm(k);
      for (int j = 1; j <= 3; ++j) lopt(j, m) = lopt(j, k);
      na(m) = 0;
    }
    for (int k = 1; k <= numat; ++k)
      for (int j = 1; j <= 3; ++j) geo(j, k) = coord(j, k);
    if (3L * numat - 6 <= sum)
      for (int k = 1; k <= std::min(3, m); ++k)
        for (int j = 1; j <= 3; ++j) lopt(j, k) = 1;
    natoms = numat;
    if (has_keyword("SADDLE"))
      for (int k = 1; k <= natoms; ++k)
        for (int j = 1; j <= 3; ++j) lopt(j, k) = 1;
  }
  if (int_ || automatic_internal) {
    xyzint(coord, numat, na, nb, nc, 1.0, geo);
    for (int j = 1; j <= 3; ++j) lopt(j, 1) = 0;
    if (natoms >= 2) lopt(2, 2) = lopt(3, 2) = 0;
    if (natoms >= 3) lopt(3, 3) = 0;
  }
}

}  // namespace karvo
