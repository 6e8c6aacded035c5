// External parameter files: single parameters of the loaded method
// replaced by values read from text files named by EXTERNAL=.
#include <cmath>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "parameters/element_symbols.h"
#include "parameters/parameters.h"

namespace karvo {
namespace {

using common_arrays_c::ijpars;
using common_arrays_c::parsij;
using molkst_c::lpars;

constexpr int initial_capacity = 5000;


// Room for one more entry: the store grows instead of overflowing.
bool make_room() {
  // The store is full when lpars equals its capacity; it then doubles, 5000 to 10000. The new
  // arrays are filled before they replace the old ones, so a failed allocation leaves the entries
  // intact.
  long capacity = parsij.allocated() ? static_cast<long>(parsij.size()) : 0;
  if (lpars < capacity) return true;
  try {
    long bigger = capacity > 0 ? 2 * capacity : initial_capacity;
    Array2<int> ij(5, bigger);
    Array1<double> values(bigger);
    ij.fill(0);
    values.fill(0.0);
    for (int k = 1; k <= lpars; ++k) {
      for (int r = 1; r <= 5; ++r) ij(r, k) = ijpars(r, k);
      values(k) = parsij(k);
    }
    ijpars = std::move(ij);
    parsij = std::move(values);
  } catch (const std::bad_alloc&) {
    // The message goes out here; callers need only pass the false on and stop.
    memory_error("datin");
    return false;
  }
  return true;
}

// Entry number by element code and type, for the entries of this call.
std::map<long, int> entry_of;
// Types run to 37, below 64, so no two code and type pairs share a key: code 208 with type 34
// gives 64 * 208 + 34 = 13346.
long entry_key(int code, int type) { return 64L * code + type; }

// Store an entry, replacing an earlier one of the same element code and type.
bool store(int code, int type, double value) {
  // A repeated parameter keeps its entry number and takes the new value, so the last line read
  // wins, also across files.
  auto it = entry_of.find(entry_key(code, type));
  if (it != entry_of.end()) {
    parsij(it->second) = value;
    return true;
  }
  // Room must be made before lpars is raised: make_room compares the old count with the capacity
  // and copies exactly that many entries.
  if (!make_room()) return false;
  ++lpars;
  entry_of[entry_key(code, type)] = lpars;
  ijpars(1, lpars) = code;
  ijpars(2, lpars) = type;
  parsij(lpars) = value;
  return true;
}

// PARn value (n = 1..12) stands for Gaussian parameter FNij of the dummy
// element: i = 1 + (n-1) mod 3, j = 1 + (n-1) div 3.
void expand_par(std::string& text) {
  // PAR5 becomes FN22: i = 1 + 4 mod 3 = 2 and j = 1 + 4 div 3 = 2. Text without a number from 1
  // to 12 after PAR is left unchanged.
  int p = index(text, "PAR");
  if (p == 0) return;
  auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  char d1 = at(text, p + 3), d2 = at(text, p + 4);
  if (!is_digit(d1)) return;
  int n = d1 - '0';
  if (is_digit(d2)) n = 10 * n + (d2 - '0');
  if (n < 1 || n > 12) return;
  int i = 1 + (n - 1) % 3, j = 1 + (n - 1) / 3;
  // Position p + 5 is just past a two-digit number, or past the one character that follows a
  // single digit. XX is the symbol of element 99, so the line then reads like any other.
  text = "FN" + std::to_string(10 * i + j) + " XX " + sub(text, p + 5);
}

// The first three words, the type and the element each followed by three blanks.
std::string normalise(std::string_view text) {
  // The blanks matter to the searches that follow: type names are padded to five characters ("ZS"
  // needs three blanks after it), and symbols to two, so that " H " does not match HE. Words after
  // the third are dropped and can serve as remarks. "USS H -11.4" becomes "USS   H   -11.4".
  std::vector<std::string> words;
  std::string w;
  for (char c : text) {
    if (c != ' ') {
      w += c;
    } else if (!w.empty()) {
      words.push_back(w);
      w.clear();
    }
  }
  if (!w.empty()) words.push_back(w);
  std::string out;
  for (std::size_t k = 0; k < words.size() && k < 3; ++k) out += (k > 0 ? "   " : "") + words[k];
  return fixed(out, 60);
}

// Symbol k (as " " + symbol) found in text: its position, else 0.
int symbol_at(std::string_view text, int k) { return index(text, " " + parameter_symbols(k)); }

// Seven characters hold a five-character type name and the two-character partner of a pair.
std::string row_text(std::string_view label, int element, double value) {
  return std::string(12, ' ') + fixed(label, 7) + std::string(7, ' ') + parameter_symbols(element) +
         fmt::F(value, 16, 6);
}

// Reads one file; returns the number of parameter lines taken, or -1 when
// the job has to end (the message is written).
int read_file(const std::string& name) {
  const int iext = chanel_c::iext;
  // Counts lines, not entries: a line that replaces an earlier value counts too.
  int taken = 0;
  std::string raw;
  while (files::read_line(iext, raw) == 0) {
    std::string text = upper(fixed(raw, 60));
    for (char& c : text)
      if (c == '\t') c = ' ';
    // A blank line ends the file, and so does END anywhere in the first 60 characters, even inside
    // a longer word. Lines after that are not read.
    if (len_trim(text) == 0 || index(text, "END") > 0) break;
    if (text[0] == '*') continue;
    expand_par(text);
    const std::string norm = normalise(text);
    int type = 0;
    // The first match in table order wins. FN33 stands in the table at 30 and 36, so it is always
    // read as type 30.
    for (int t = 1; t <= 37 && type == 0; ++t)
      if (index(norm, parameters_c::partyp(t)) > 0) type = t;
    if (type == 0) {
      std::string m = " EXTERNAL parameter type: '" + trim(files::printable(norm)) + "' unrecognized";
      files::write_line(chanel_c::iw, m);
      karend(m);
      return -1;
    }
    int partner = 0;
    // The partner of a pair is joined to the type name, as in ALPB_O, and is looked for in the
    // three characters after the underscore. It stays 100 if none of the first 99 symbols fits.
    if (type == 34 || type == 35) {
      int p = index(norm, parameters_c::partyp(type));
      const std::string probe = " " + sub(norm, p + 5, p + 7);
      partner = 100;
      for (int k = 1; k <= 99; ++k) {
        if (index(probe, " " + parameter_symbols(k)) > 0) {
          partner = k;
          break;
        }
      }
    }
    // symbol_at asks for a blank before the symbol, so the type name in column 1 cannot be taken
    // for an element. The position found is kept as the start for reading the number, past digits
    // in the type name such as those of FN12.
    int element = 0, position = 0;
    for (int k = 1; k <= 100 && element == 0; ++k) {
      int p = symbol_at(norm, k);
      if (p > 0) element = k, position = p + 1;
    }
    if (element == 0) {
      std::string m = " EXTERNAL element type: '" + trim(files::printable(norm)) + "' unrecognized";
      files::write_line(chanel_c::iw, m);
      karend(m);
      return -1;
    }
    double value = reada(norm, position);
    // Anything smaller than 1e-7 in size, zero and tiny negative values included, is stored as
    // +1e-7.
    if (std::abs(value) < 1e-7) value = 1e-7;
    int code = element;
    // The smaller number goes first, so both orders of a pair give one code: H with O is 200 * 1 +
    // 8 = 208. Element numbers here end at 100, so update can split the code by division and
    // remainder.
    if (partner > 0) code = 200 * std::min(element, partner) + std::max(element, partner);
    if (!store(code, type, value)) return -1;
    ++taken;
  }
  return taken;
}

}  // namespace

// Works in two stages: all files are read into the store, then the entries are printed and
// applied. An early return therefore leaves the parameter tables untouched.
void datin(int iw) {
  const std::string& key = molkst_c::keywrd;
  // With 0SCF or RESEQ, a file that cannot be opened or holds no parameters does not end the job.
  // A file that does not exist still does.
  const bool quiet_end = has_keyword(" 0SCF") || has_keyword(" RESEQ");
  // Count and index are cleared together; a leftover index would make store write to entries that
  // no longer count.
  lpars = 0;
  entry_of.clear();
  if (!make_room()) return;

  // File names: the text after EXTERNAL= (or PARAMS=), as typed, quoted (a
  // name with blanks) or up to the next blank, split at ";" into at most
  // eleven names, each of which may be quoted.
  int at_key = index(key, "EXTERNAL="), start = 0;
  if (at_key > 0) {
    start = at_key + 9;
  } else {
    at_key = index(key, "PARAMS=");
    if (at_key > 0) start = at_key + 7;
  }
  std::string list;
  if (start > 0) {
    const int end = start > static_cast<int>(key.size()) ? start - 1 : file_name_end(key, start, true);
    // The text is taken from the keyword on, so the name starts at start - at_key + 1: character
    // 10 after EXTERNAL= and 8 after PARAMS=.
    list = unquoted(sub(as_typed(sub(key, at_key, end)), start - at_key + 1));
  }
  std::vector<std::string> names;
  // Ten splits at most; whatever is left, further semicolons included, becomes the last name.
  // Names are cut to 60 characters.
  for (int split = 0; split < 10; ++split) {
    int p = index(list, ";");
    if (p == 0) break;
    names.push_back(unquoted(trim(fixed(sub(list, 1, p - 1), 60))));
    list = sub(list, p + 1);
  }
  names.push_back(unquoted(trim(fixed(list, 60))));

  const int iext = chanel_c::iext;
  for (std::size_t n = 0; n < names.size(); ++n) {
    const std::string name = file_to_read(names[n]);
    const std::string shown = files::printable(names[n]);
    if (!files::file_exists(name)) {
      const std::string m = " EXTERNAL file: '" + shown + "' does not exist!";
      files::write_line(iw, "");
      files::write_line(iw, "");
      files::write_line(iw, std::string(10, ' ') + m);
      // Looks for the last slash of either kind, so that the message can tell a wrong file name
      // from a wrong folder.
      int slash = std::max(index_back(name, "/"), index_back(name, "\\"));
      if (slash > 0) {
        std::string folder = sub(name, 1, slash);
        if (files::path_exists(folder))
          files::write_line(iw, std::string(10, ' ') + " (but folder: '" + files::printable(folder) + "' does exist.)");
      }
      files::write_line(iw, "");
      files::write_line(iw, "");
      files::write_line(iw, "");
      karend(m);
      return;
    }
    if (files::open_to_read(iext, name) != 0) {
      // Once an earlier file has given parameters, a file that fails to open ends the reading, and
      // the job goes on with what it has.
      if (lpars > 0) break;
      if (n == 0) {
        const std::string m = " EXTERNAL file \"" + shown + "\" could not be opened";
        const std::string reason = files::file_exists(name) ? " (The EXTERNAL file exists, but could not be read)"
                                                            : " (The EXTERNAL file does not exist)";
        files::write_line(iw, m);
        files::write_line(iw, reason);
        if (!quiet_end) {
          karend(m);
          karend(reason);
        }
      }
      continue;
    }
    int taken = read_file(name);
    files::close_unit(iext);
    // read_file has already reported the error and asked for the end of the job.
    if (taken < 0) return;
    if (taken > 0) {
      files::write_line(iw, " Parameters read in from file: \"" + shown + "\"");
    } else {
      files::write_line(iw, " No parameters read in from \"" + shown + "\"");
      if (!quiet_end) karend(" No parameters read in from '" + shown + "'");
    }
  }
  files::close_unit(iext);
  write_params(iw);
  // Factor 0.0 makes update replace the old value. Of all types only 37 can call karend in update,
  // hence the test on that type alone.
  for (int k = 1; k <= lpars; ++k) {
    update(ijpars(2, k), ijpars(1, k), parsij(k), 0.0);
    if (molkst_c::karerr && ijpars(2, k) == 37) return;
  }
}

// The static flag prints the heading once per run, and only when there is a row to go under it.
void write_params(int iw) {
  static bool heading_written = false;
  std::map<long, int> entry;
  for (int k = 1; k <= lpars; ++k) entry[entry_key(ijpars(1, k), ijpars(2, k))] = k;
  // Entries are numbered from 1, so 0 can mean that there is none.
  auto find = [&](int code, int type) {
    auto it = entry.find(entry_key(code, type));
    return it == entry.end() ? 0 : it->second;
  };
  auto print = [&](const std::string& line) {
    if (!heading_written) {
      heading_written = true;
      files::write_line(iw, "");
      files::write_line(iw, "");
      files::write_line(iw, std::string(8, ' ') + " Parameters read in");
      files::write_line(iw, "");
      files::write_line(iw, std::string(5, ' ') + " Parameter Type  Element    Parameter");
    }
    files::write_line(iw, line);
  };
  for (int e = 1; e <= 107; ++e) {
    for (int t = 1; t <= 37; ++t) {
      // Type 35 is printed beside its type 34 partner below, and read_file does not produce type
      // 36.
      if (t == 35 || t == 36) continue;
      if (t == 34) {
        // Pairs under the heavier element, partner by partner.
        for (int j = 1; j <= 98; ++j)
          for (int pt : {34, 35})
            if (int k = find(200 * j + e, pt)) print(row_text(parameters_c::partyp(pt) + parameter_symbols(j), e, parsij(k)));
        continue;
      }
      int k = find(e, t);
      if (k == 0) continue;
      // Types 22 to 33 map to PAR1 to PAR12, so type 25 prints as PAR4.
      if (e == 99 && t >= 22 && t <= 33) {
        // Gaussians of the dummy element in the PAR notation.
        int n = t - 21;
        // The blanks and the dropped first character of the number make the row 44 characters
        // long, like those of row_text, so the values line up.
        print(std::string(12, ' ') + "PAR" + std::to_string(n) + std::string(n < 10 ? 13 : 12, ' ') +
              fmt::F(parsij(k), 16, 6).substr(1));
      } else {
        print(row_text(parameters_c::partyp(t), e, parsij(k)));
      }
    }
  }
}

// The new value is old * factor + value: factor 0 replaces and factor 1 adds. For types 34 and 35
// ni is a pair code, otherwise an element number.
void update(int itype, int ni, double value, double factor) {
  using namespace parameters_c;
  auto set = [&](double& x) { x = x * factor + value; };
  if (itype == 34 || itype == 35) {
    // Undoes the code made in read_file: 208 gives i = 1 and j = 8. Codes that do not split into
    // two numbers from 1 to 100 are ignored.
    int i = ni / 200, j = ni % 200;
    if (i < 1 || i > 100 || j < 1 || j > 100) return;
    auto& table = itype == 34 ? alpb : xfac;
    set(table(j, i));
    // Both halves are kept equal, so a lookup gives the same value in either order of the
    // elements.
    table(i, j) = table(j, i);
    return;
  }
  if (ni < 1 || ni > 107) return;
  if (itype >= 22 && itype <= 33) {
    // The array changes fastest: type 26 gives 4 mod 3 = 1, guess2, and k = 1 + 4 div 3 = 2, which
    // is FN22.
    int array = (itype - 22) % 3, k = 1 + (itype - 22) / 3;
    set((array == 0 ? guess1 : array == 1 ? guess2 : guess3)(ni, k));
    return;
  }
  switch (itype) {
    case 2: set(upp(ni)); break;
    case 3: set(udd(ni)); break;
    case 4: set(zs(ni)); break;
    case 5: set(zp(ni)); break;
    case 6: set(zd(ni)); break;
    case 7: set(betas(ni)); break;
    case 8: set(betap(ni)); break;
    case 9: set(betad(ni)); break;
    case 10: set(gss(ni)); break;
    case 11: set(gsp(ni)); break;
    case 12: set(gpp(ni)); break;
    case 13: set(gp2(ni)); break;
    case 14: set(hsp(ni)); break;
    case 15:
      set(f0sd_store(ni));
      // A replacement also goes to the working value. The store has to be set with it, because
      // calpar zeroes f0sd wherever f0sd_store is below 1e-20; g2sd follows the same rule.
      if (factor < 1e-20) f0sd(ni) = value;
      break;
    case 16:
      set(g2sd_store(ni));
      if (factor < 1e-20) g2sd(ni) = value;
      break;
    case 17: set(pocord(ni)); break;
    case 18: set(alp(ni)); break;
    case 19: set(zsn(ni)); break;
    case 20: set(zpn(ni)); break;
    case 21: set(zdn(ni)); break;
    case 37: {
      // Values arrive as reals, so the count is rounded to the nearest integer. Only 1, 4 and 9
      // are accepted, and nine is what marks an atom as having d orbitals.
      natorb(ni) = static_cast<int>(std::lround(value));
      dorbs(ni) = natorb(ni) == 9;
      if (natorb(ni) != 1 && natorb(ni) != 4 && natorb(ni) != 9) {
        const std::string m = " UNACCEPTABLE VALUE FOR NO. OF ORBITALS ON ATOM";
        for (int i = 0; i < 3; ++i) files::write_line(chanel_c::iw, "");
        files::write_line(chanel_c::iw, std::string(10, ' ') + m);
        karend(m);
      }
      break;
    }
    // Type 1, USS, has no case of its own and is handled here.
    default: set(uss(ni)); break;
  }
}

}  // namespace karvo
