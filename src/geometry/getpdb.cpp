// Protein-data-bank records: ATOM and HETATM records read into the geometry
// (each record's identifying text kept as the atom's label) and the
// geometry written back as records.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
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

namespace karvo {
namespace {

void write(const std::string& t) { files::write_line(chanel_c::iw, t); }

// The built-in species: symbol and element number (X a hydrogen, L ignored).
const struct {
  const char* symbol;
  int z;
} species[] = {{"H ", 1},  {"LI", 3},  {"BE", 4},  {"B ", 5},  {"C ", 6},  {"N ", 7},  {"O ", 8},  {"F ", 9},
               {"NA", 11}, {"MG", 12}, {"AL", 13}, {"SI", 14}, {"P ", 15}, {"S ", 16}, {"CL", 17}, {"K ", 19},
               {"CA", 20}, {"ZN", 30}, {"GA", 31}, {"GE", 32}, {"AS", 33}, {"SE", 34}, {"BR", 35}, {"CD", 48},
               {"IN", 49}, {"SN", 50}, {"SB", 51}, {"TE", 52}, {"I ", 53}, {"HG", 80}, {"TL", 81}, {"PB", 82},
               {"BI", 83}, {"X ", 1},  {"L ", 0},  {"FE", 26}};
constexpr int max_keyword_species = 38;
constexpr int max_unrecognised = 20;

bool blank_digit_or_point(char c) { return c == ' ' || (c >= '0' && c <= '9') || c == '.'; }
bool blank_or_digit(char c) { return c == ' ' || (c >= '0' && c <= '9'); }

struct Species {
  std::string symbol;  // two characters
  int z;
};

// The species of PDB(...): false when the keyword is malformed.
bool keyword_species(std::vector<Species>& list) {
  const std::string& k = molkst_c::keywrd;
  const int p = index(k, " PDB(");
  if (p == 0) return true;
  const int close = index_from(k, ")", p);
  if (close == 0) return false;
  int i = p + 4;  // at "("
  while (i < close) {
    std::string sym = sub(k, i + 1, i + 2);
    if (sym[1] == ':') sym[1] = ' ';
    const int colon = index_from(k, ":", i + 1);
    if (colon == 0 || colon > close) return false;
    double v = keyword_number(sub(k, 1, close - 1), colon + 1);
    const int z = static_cast<int>(v + (v < 0 ? -0.5 : 0.5));
    if (z < 0 || z > 107 || static_cast<int>(list.size()) >= max_keyword_species) return false;
    list.push_back({sym, z});
    int comma = index_from(k, ",", i + 1);
    if (comma == 0 || comma > close) break;
    i = comma;
  }
  return true;
}

void alternative_report(const std::string& key, int count, const std::string& record) {
  const std::string t = "The data set contains alternative location indicators.  Keyword " + key + " must be used";
  write(" The data set contains alternative location" + std::string(" indicators.  Keyword ") + key + " must be used");
  write(fmt::ld(count) + " lines have been read in");
  write(" Faulty line:" + files::printable(trim(record)));
  karend(t);
}

}  // namespace

void getpdb() {
  using namespace molkst_c;
  using namespace common_arrays_c;
  const int ir = chanel_c::ir;
  std::vector<Species> extra;
  if (!keyword_species(extra)) {
    write(fmt::ld("KEYWORD PDB IS INCORRECT"));
    karend("KEYWORD PDB IS INCORRECT");
  }
  const int a = index(keywrd, " ALT_A="), r = index(keywrd, " ALT_R=");
  const char alt = a > 0 ? at(keywrd, a + 7) : ' ';
  const char ins = r > 0 ? at(keywrd, r + 7) : '9';
  natoms = 0;
  numat = 0;
  maxtxt = 16;
  std::vector<std::string> unknown;
  std::string chains;
  bool new_chain = true;
  const long capacity = std::min<long>({static_cast<long>(txtatm.size()), static_cast<long>(labels.size()),
                                        geo.extent(2), lopt.extent(2), static_cast<long>(na.size()),
                                        static_cast<long>(atmass.size())});
  bool full = false;
  int bad_atom = 0;  // the first atom with a coordinate that cannot be used
  std::string bad_word, bad_what, bad_line;
  int count = 0;
  // The blank line after the first atom record ends the block, also when no
  // record gave an atom (a later data set is not read as more records).
  bool records = false;
  std::string line;
  while (files::read_line(ir, line, 400) == 0) {
    ++count;
    if (records && len_trim(line) == 0) break;
    const bool hetatm = sub(line, 1, 6) == "HETATM";
    if (sub(line, 1, 3) == "TER") new_chain = true;
    if (sub(line, 1, 4) != "ATOM" && !hetatm) continue;
    records = true;
    if (at(line, 17) != ' ') {
      if (a == 0) alternative_report("ALT_A", count, line);
      if (at(line, 17) != alt) continue;
    }
    if (at(line, 27) != ' ') {
      if (r == 0) alternative_report("ALT_R", count, line);
      if (at(line, 27) != ins) continue;
    }
    if (natoms >= capacity) {
      full = true;
      break;
    }
    ++natoms;
    const int i = natoms;
    std::string s = upper(sub(line, 1, 80));
    std::replace(s.begin(), s.end(), ',', ' ');
    if (new_chain) {
      new_chain = false;
      // (A blank identifier is not recorded: it would split the CHAINS keyword.)
      chains += trim_both(at(s, 21) == ' ' ? sub(s, 22, 22) : sub(s, 21, 22));
      if (i > 1) txtatm(i - 1)[7] = '+';
    }
    std::string t(41, ' ');
    t[0] = '(';
    set_sub(t, 3, 7, sub(s, 7, 11));
    set_sub(t, 9, 11, sub(s, 18, 20));
    set_sub(t, 12, 15, sub(s, 23, 26));
    t[15] = ')';
    t[16] = (at(s, 13) >= '0' && at(s, 13) <= '9') ? at(s, 13) : ' ';
    t[17] = at(s, 16);
    t[18] = hetatm ? 'J' : at(s, 15);
    set_sub(t, 20, 41, sub(s, 5, 26));
    txtatm(i) = t;
    // Element symbol: columns 77-78, else from the atom name.
    std::string e = sub(s, 77, 78) + " ";
    if (blank_digit_or_point(e[0])) e = e.substr(1) + " ";
    if (blank_digit_or_point(e[0])) {
      e = sub(s, 13, 14) + " ";
      if (!hetatm && e[0] == 'H') {
        e = "H  ";
      } else {
        if (blank_or_digit(e[0])) e = e.substr(1) + " ";
        if (blank_or_digit(e[1])) e[1] = ' ';
      }
    }
    const std::string key = e.substr(0, 2);
    int z = -1;
    for (const auto& x : extra)
      if (x.symbol == key) {
        z = x.z;
        break;
      }
    if (z < 0)
      for (const auto& x : species)
        if (key == x.symbol) {
          z = x.z;
          break;
        }
    if (z < 0) {
      --natoms;
      if (std::find(unknown.begin(), unknown.end(), key) == unknown.end() &&
          static_cast<int>(unknown.size()) < max_unrecognised) {
        unknown.push_back(key);
        write("  UNRECOGNIZED SPECIES: (" + files::printable(trim(key)) + ")" + files::printable(e.substr(trim(key).size())) +
              " ON LINE" + fmt::I(count, 6));
      }
      continue;
    }
    if (z == 0) {
      --natoms;
      continue;
    }
    if (z == 99) z = 1;
    ++numat;
    labels(i) = z;
    atmass(i) = parameters_c::ams(z);
    // Each coordinate from its own columns (31-38, 39-46, 47-54), a number as
    // written: a field that is not one is not read as the next number of the line.
    for (int j = 1; j <= 3; ++j) {
      const std::string field = trim_both(sub(s, 23 + 8 * j, 30 + 8 * j));
      const bool number = written_number(field);
      geo(j, i) = number ? reada(field, 1) : 0.0;
      if (bad_atom == 0 && (!number || !coordinate_in_range(geo(j, i)))) {
        bad_atom = i;
        bad_word = field;
        bad_what = number ? "a coordinate out of range" : "a coordinate that is not a number";
        bad_line = line;
      }
    }
    lopt(1, i) = lopt(2, i) = lopt(3, i) = 1;
    na(i) = nb(i) = nc(i) = 0;
  }
  if (bad_atom != 0) {
    write(" Atom" + fmt::I(bad_atom, 5) + " has " + bad_what + ": '" + files::printable(bad_word) + "'");
    write(" Line :'" + files::printable(trim(bad_line)) + "'");
    karend("GEOMETRY IS FAULTY");
    readmo_c::passed_over = !full;  // the records have been read to their end
    return;
  }
  if (full) {
    write(" THE PDB FILE HOLDS MORE ATOMS THAN THE GEOMETRY CAN HOLD (" + fmt::I(capacity, 7) + ")");
    karend("THE PDB FILE HOLDS MORE ATOMS THAN THE GEOMETRY CAN HOLD");
    return;
  }
  if (!unknown.empty()) {
    write(fmt::ld("THE SPECIES THAT WERE NOT RECOGNIZED CAN BE"));
    write(fmt::ld("RECOGNIZED BY USING THE FOLLOWING KEYWORD"));
    write("");
    std::string k = " PDB(";
    for (std::size_t j = 0; j < unknown.size(); ++j)
      k += files::printable(trim(unknown[j])) + ":Z" + (j + 1 < unknown.size() ? "," : ")");
    write(k);
    write("");
    write(fmt::ld("WHERE 'Z' IS/ARE ATOMIC NUMBERS"));
    karend(" UNRECOGNIZED ELEMENT ");
  }
  if (has_keyword(" NORES") && !chains.empty()) {
    // The chain letters as a keyword, in place of any CHAIN word typed.
    int p = index(keywrd, "CHAIN");
    while (p > 0) {
      int e = index_from(keywrd, " ", p);
      if (e == 0 || e > p + 50) e = std::min<int>(p + 50, static_cast<int>(keywrd.size()) + 1);
      keywrd = fixed(sub(keywrd, 1, p - 1) + sub(keywrd, e), keywrd.size());
      p = index(keywrd, "CHAIN");
    }
    const std::string word = "CHAINS=(" + chains + ")";
    const int end = len_trim(keywrd);
    if (end + 1 + static_cast<int>(word.size()) <= static_cast<int>(keywrd.size()))
      set_sub(keywrd, end + 2, end + 1 + static_cast<int>(word.size()), word);
    else
      write(" THE KEYWORD LINE HAS NO ROOM FOR " + files::printable(word));
    if (natoms > 0) txtatm(natoms)[7] = '+';
  }
  if (!has_keyword(" INT")) {
    na1 = 99;
    return;
  }
  for (int i = 1; i <= natoms; ++i)
    for (int j = 1; j <= 3; ++j) coord(j, i) = geo(j, i);
  xyzint(coord, natoms, na, nb, nc, 57.29577951308232, geo);
  if (natoms >= 1) lopt(1, 1) = lopt(2, 1) = lopt(3, 1) = 0;
  if (natoms >= 2) lopt(2, 2) = lopt(3, 2) = 0;
  if (natoms >= 3) lopt(3, 3) = 0;
  if (natoms > 2 && (std::fabs(geo(2, 3)) < 0.0001 || std::fabs(geo(2, 3) - 180.0) < 0.0001)) {
    write(" DUE TO PROGRAM BUG, THE FIRST THREE ATOMS MUST NOT LIE IN A STRAIGHT LINE.");
    karend("FIRST 3 ATOMS MUST NOT LIE IN A LINE.");
    return;
  }
  for (int i = 1; i <= natoms; ++i) {
    geo(2, i) *= 0.017453292519943;
    geo(3, i) *= 0.017453292519943;
  }
  na1 = 0;
}

bool pdbout(int iprt) {
  using namespace molkst_c;
  using namespace common_arrays_c;
  if (!finite_result("coordinates of the PDB file", coord.data(), 3L * numat, 8, 3)) return false;
  const int unit = iprt == 1 ? chanel_c::iw : std::abs(iprt);
  const auto put = [&](const std::string& t) { files::write_line(unit, t); };
  if (ncomments < 1) {
    put("HEADER");
  } else {
    if (index(all_comments(1), "HEADER") == 0) put("HEADER");
    for (int k = 1; k <= ncomments && k <= static_cast<int>(all_comments.size()); ++k)
      put(trim_both(sub(all_comments(k), 2)));
  }
  const bool nores = has_keyword(" NORES");
  std::vector<std::string> ids;
  const int ch = index(keywrd, " CHAINS");
  if (ch > 0) {
    int p = index_from(keywrd, "(", ch);
    for (int k = p + 1; p > 0 && k <= static_cast<int>(keywrd.size()) && ids.size() < 27; ++k) {
      const char c = keywrd[static_cast<std::size_t>(k - 1)];
      if (c < 'A' || c > 'Z') break;
      ids.push_back(std::string(" ") + c);
    }
  }
  if (ids.empty()) {
    for (char c = 'A'; c <= 'Z'; ++c) ids.push_back(std::string(" ") + c);
    for (char f : {'A', 'B', 'C'})
      for (char c = 'A'; c <= (f == 'C' ? 'V' : 'Z'); ++c) ids.push_back(std::string(1, f) + c);
  }
  std::size_t chain = 0;
  char big = ' ';
  int wraps = 0;
  for (int i = 1; i <= numat; ++i) {
    std::string& t = txtatm(i);
    if (t.size() < 41) t.resize(41, ' ');
    const bool het = t[18] == 'J';
    const char l = (!het && t[18] == 'V') ? ' ' : t[18];
    if (i >= 202) {
      if (t[11] >= '1' && t[11] <= '8') {
        big = t[11];
      } else if (sub(t, 13, 15) == "  0" && sub(txtatm(i - 1), 13, 15) != "000") {
        ++wraps;
        big = static_cast<char>('0' + wraps % 10);
      }
      if (wraps > 0) {
        if (t[12] == ' ') t[12] = '0';
        if (t[13] == ' ') t[13] = '0';
      }
    }
    const std::string& sym = elemts_c::elemnt(std::clamp(nat(i), 1, 107));
    const bool one = sym[0] == ' ';
    const std::string e = one ? std::string(1, sym[1]) : std::string(1, sym[0]) + to_upper(sym[1]);
    const std::string xyz_tail = fmt::F(coord(2, i), 8, 3) + fmt::F(coord(3, i), 8, 3) + "  1.00  0.00      PROT" + fmt::I(i, 5);
    std::string s;
    if (nores) {
      s = (het ? "HETATM" + sub(t, 22, 41) : "ATOM" + sub(t, 20, 41)) + fmt::F(coord(1, i), 12, 3) + xyz_tail;
    } else if (het) {
      const std::string name = one ? "  " + e + "   " : " " + e + "   ";
      s = "HETATM" + fmt::I(i, 5) + name + sub(t, 9, 11) + "  " + sub(t, 12, 15) + " " + fmt::F(coord(1, i), 11, 3) +
          xyz_tail;
    } else {
      const std::string name = one ? std::string(" ") + t[16] + e + l + t[17] + " " : std::string(1, t[16]) + e + l + t[17] + " ";
      s = "ATOM  " + fmt::I(i, 5) + name + sub(t, 9, 11) + ids[chain % ids.size()] + big + sub(t, 13, 15) + " " +
          fmt::F(coord(1, i), 11, 3) + xyz_tail;
    }
    put(s);
    if (t[7] == '+') {
      put("TER");
      ++chain;
    }
  }
  return true;
}

}  // namespace karvo
