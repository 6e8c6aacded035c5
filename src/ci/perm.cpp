// Microstates: the strings of each spin, and microstates read from the
// data set after a MICROS heading.
#include <limits>
#include <string>
#include <vector>

#include "ci/ci.h"
#include "ci/meci_c.h"
#include "ci/meci_state.h"
#include "input/input.h"
#include "input/keywords.h"
#include "input/readmo_c.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {
namespace {

struct Strings {
  View2<int> iperm;
  int nels, nmos, capacity, limci, count;
  std::vector<int> occ;
};

// Place electron e (0-based) after orbital `after`; a full placement is
// written into the next column.
void rperm(Strings& s, int e, int after) {
  if (s.count >= s.capacity) return;
  if (e == s.nels) {
    const int col = s.count + 1;
    for (int m = 1; m <= s.nmos; ++m) s.iperm(m, col) = 0;
    for (int o : s.occ) s.iperm(o, col) = 1;
    if (s.limci != 0 && col > 1) {
      int d = 0;
      for (int m = 1; m <= s.nmos; ++m) d += std::abs(s.iperm(m, col) - s.iperm(m, 1));
      if (d > s.limci) return;
    }
    ++s.count;
    return;
  }
  for (int o = after + 1; o <= s.nmos - (s.nels - e - 1); ++o) {
    s.occ[e] = o;
    rperm(s, e + 1, o);
    if (s.count >= s.capacity) return;
  }
}

void missing_block() {
  const std::string t = "MICROSTATES SPECIFIED BY KEYWORDS BUT MISSING FROM DATA";
  files::write_line(chanel_c::iw, " " + t);
  karend(t);
}

// A faulty MICROS block: the line and the job end.
void refuse(const std::string& t) {
  files::write_line(chanel_c::iw, " " + t);
  karend(t);
}

// Next line of the working copy, its first 80 characters upper-cased;
// false at the end of the file.
bool next_line(std::string& line) {
  if (files::read_line(chanel_c::ir, line) != 0) return false;
  if (line.size() > 400) line.resize(400);
  upcase(line, 80);
  return true;
}

// Whether a line of the block is a microstate of nmos M.O.s: after any
// blanks, 2 nmos digits 0 or 1 (the alpha M.O.s, then the beta ones), and
// nothing after them.
bool microstate_line(const std::string& line, int nmos) {
  const std::size_t b = line.find_first_not_of(' ');
  if (b == std::string::npos) return false;
  const std::size_t e = line.find_last_not_of(' ');
  if (e - b + 1 != 2 * static_cast<std::size_t>(nmos)) return false;
  for (std::size_t i = b; i <= e; ++i)
    if (line[i] != '0' && line[i] != '1') return false;
  return true;
}

// After a refused block of n microstates: the working copy goes where an
// accepted block would have ended, after its n lines and the blank line
// that follows them, so that a data set right after the block is still read.
void pass_counted_block(long block, int n) {
  const int ir = chanel_c::ir;
  files::reposition(ir, block);
  std::string l;
  for (int k = 0; k < n; ++k)
    if (files::read_line(ir, l) != 0) return;
  if (files::read_line(ir, l) == 0 && len_trim(l) > 0) files::backspace_unit(ir);
}

// The lines of the block after its heading, counted before anything is
// sized by MICROS=n: n lines, then any further lines of occupations alone
// (more microstates than the count), up to the blank line that ends the
// block or the next data set's keyword line.  A block that does not hold
// n microstates ends the job, the working copy after the block; one that
// does is read from its first line.
bool block_holds_the_count(int n) {
  const int ir = chanel_c::ir;
  const long block = files::position(ir);
  bool at_end = false;
  const int held = static_cast<int>(micros_block_lines(ir, n, at_end));  // (at most the lines of the file)
  if (at_end && held < n) {
    missing_block();
    return false;
  }
  if (held != n) {
    refuse("MICROS=" + trim_both(fmt::ld(n)) + " BUT THE BLOCK HOLDS " + trim_both(fmt::ld(held)) +
           " MICROSTATES: GIVE THE NUMBER OF ITS LINES");
    return false;
  }
  files::reposition(ir, block);
  return true;
}

}  // namespace

void perm(View2<int> iperm, int nels, int nmos, int& ncol, int limci) {
  Strings s{iperm, nels, nmos, ncol, limci, 0, std::vector<int>(std::max(nels, 0))};
  if (nels >= 0 && nels <= nmos) rperm(s, 0, 0);
  ncol = s.count;
}

bool read_microstates(bool print) {
  using namespace meci_c;
  const int iw = chanel_c::iw;
  // The count is the number of MICROS=n: a number further on in the
  // keyword line belongs to another keyword.
  const int k = find_keyword(molkst_c::keywrd, "MICROS");
  const bool counted = at(molkst_c::keywrd, k + 6) == '=';
  lab = counted ? nint(keyword_number(molkst_c::keywrd, k + 7)) : 0;
  if (print) files::write_line(iw, "    MICROSTATES READ IN");
  // The heading of the block is looked for after the current data set's
  // geometry (the file's first block belongs to the first data set, and a
  // title line may hold the word).  Once read, the working copy stays after
  // it, so that the next data set is read from its keyword line; without a
  // block it goes back to where the reader was.
  const long resume = files::position(chanel_c::ir);
  files::reposition(chanel_c::ir, readmo_c::geometry_end);
  std::string line;
  bool found = false;
  for (int n = 0; n < 1000 && !found; ++n) {
    if (!next_line(line)) break;
    found = contains(line, "MICRO");
  }
  if (!found) {
    files::reposition(chanel_c::ir, resume);
    missing_block();
    return false;
  }
  if (lab < 1) {
    // The block is not a data set: its lines of occupations are passed over.
    bool at_end = false;
    micros_block_lines(chanel_c::ir, std::numeric_limits<long>::max(), at_end);
    refuse("MICROS NEEDS THE NUMBER OF MICROSTATES IN THE BLOCK: GIVE IT AS MICROS=N");
    return false;
  }
  const long block = files::position(chanel_c::ir);
  if (!block_holds_the_count(lab)) return false;
  microa.deallocate();
  microb.deallocate();
  microa.allocate_fill(0, nmos, lab);
  microb.allocate_fill(0, nmos, lab);
  int previous = meci_run::ne;
  for (int m = 1; m <= lab; ++m) {
    next_line(line);  // (counted above)
    if (!microstate_line(line, nmos)) {
      refuse("MICROSTATE " + trim_both(fmt::ld(m)) + " ('" + files::printable(trim_both(line)) + "') IS NOT " +
             trim_both(fmt::ld(2 * nmos)) + " DIGITS 0 OR 1: ONE FOR EACH OF THE " + trim_both(fmt::ld(nmos)) +
             " ACTIVE M.O.S, ALPHA THEN BETA");
      pass_counted_block(block, lab);
      return false;
    }
    // The first digit present marks the first column.
    int s = 0;
    const int i0 = index(line, "0"), i1 = index(line, "1");
    if (i0 > 0 && i1 > 0)
      s = std::min(i0, i1) - 1;
    else if (i0 > 0 || i1 > 0)
      s = std::max(i0, i1) - 1;
    int count = 0;
    for (int i = 1; i <= nmos; ++i) {
      microa(i, m) = at(line, s + i) == '1' ? 1 : 0;
      microb(i, m) = at(line, s + nmos + i) == '1' ? 1 : 0;
      count += microa(i, m) + microb(i, m);
    }
    if (print) {
      std::string rec;
      int n = 0;
      auto put = [&](int v) {
        rec += fmt::I(v, 3);
        if (++n % 20 == 0) {
          files::write_line(iw, rec);
          rec.clear();
        }
      };
      for (int i = 1; i <= nmos; ++i) put(microa(i, m));
      for (int i = 1; i <= nmos; ++i) put(microb(i, m));
      if (!rec.empty()) files::write_line(iw, rec);
    }
    // One C.I. holds one number of electrons.
    if (m > 1 && count != previous) {
      refuse("MICROSTATE " + trim_both(fmt::ld(m)) + " HOLDS " + trim_both(fmt::ld(count)) +
             " ELECTRONS, MICROSTATE 1 HOLDS " + trim_both(fmt::ld(previous)) +
             ": ALL MICROSTATES MUST HOLD THE SAME NUMBER OF ELECTRONS");
      pass_counted_block(block, lab);
      return false;
    }
    if (count != previous) {
      meci_run::xx = count;
      files::write_line(iw, "");
      files::write_line(iw, std::string(10, ' ') + "NUMBER OF ELECTRONS IN C.I. REDEFINED TO:" + fmt::I(count, 4));
      files::write_line(iw, "");
      previous = count;
    }
    // A microstate given twice would make the matrix wrong.
    for (int t = 1; t < m; ++t) {
      bool same = true;
      for (int i = 1; i <= nmos && same; ++i) same = microa(i, t) == microa(i, m) && microb(i, t) == microb(i, m);
      if (same) {
        files::write_line(iw, " MICROSTATE" + fmt::I(m, 5) + " IS THE SAME AS MICROSTATE" + fmt::I(t, 5));
        karend("A MICROSTATE IS GIVEN TWICE IN THE MICROS DATA");
        pass_counted_block(block, lab);  // the rest of the block is not a data set
        return false;
      }
    }
  }
  // The blank line that ends the block.
  if (next_line(line) && len_trim(line) > 0) files::backspace_unit(chanel_c::ir);
  return true;
}

}  // namespace karvo
