// Geometries in the Z-matrix form of ab-initio programs: element, atom
// numbers and values, any value a symbol defined in one or two blocks after
// the atoms (a symbol used twice ties the coordinates).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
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

constexpr double deg = 0.017453292519943;
constexpr double rad = 57.29577951308232;
constexpr int max_lines = 900;

// This reader's element symbols (98 "CF", 100 "FM", 101 "MD" differ from elemnt).
const char* const symbols[107] = {
    "H ", "HE", "LI", "BE", "B ", "C ", "N ", "O ", "F ", "NE", "NA", "MG", "AL", "SI", "P ", "S ", "CL", "AR",
    "K ", "CA", "SC", "TI", "V ", "CR", "MN", "FE", "CO", "NI", "CU", "ZN", "GA", "GE", "AS", "SE", "BR", "KR",
    "RB", "SR", "Y ", "ZR", "NB", "MO", "TC", "RU", "RH", "PD", "AG", "CD", "IN", "SN", "SB", "TE", "I ", "XE",
    "CS", "BA", "LA", "CE", "PR", "ND", "PM", "SM", "EU", "GD", "TB", "DY", "HO", "ER", "TM", "YB", "LU", "HF",
    "TA", "W ", "RE", "OS", "IR", "PT", "AU", "HG", "TL", "PB", "BI", "PO", "AT", "RN", "FR", "RA", "AC", "TH",
    "PA", "U ", "NP", "PU", "AM", "CM", "BK", "CF", "XX", "FM", "MD", "CB", "++", " +", "--", " -", "TV"};

void write(const std::string& t) { files::write_line(chanel_c::iw, t); }

// Start positions (1-based) of the words of s: a word starts at a non-blank
// character after a blank or at the first character.
std::vector<int> word_starts(const std::string& s) {
  std::vector<int> w;
  for (int i = 1; i <= static_cast<int>(s.size()); ++i)
    if (s[i - 1] != ' ' && (i == 1 || s[i - 2] == ' ')) w.push_back(i);
  return w;
}

bool letter(char c) { return c >= 'A' && c <= 'Z'; }

// Whether a line (upper case, its symbol ending before position e) has the
// form of a definition: a symbol that begins with a letter, an optional
// "=", one number and nothing more.
bool definition_form(const std::string& s, int b, int e) {
  if (!letter(s[static_cast<std::size_t>(b - 1)])) return false;
  std::size_t i = static_cast<std::size_t>(e - 1);
  while (i < s.size() && s[i] == ' ') ++i;
  if (i < s.size() && s[i] == '=') ++i;
  while (i < s.size() && s[i] == ' ') ++i;
  std::size_t j = i;
  while (j < s.size() && s[j] != ' ') ++j;
  if (j == i) return false;
  const std::string number = s.substr(i, j - i);
  char* end = nullptr;
  (void)std::strtod(number.c_str(), &end);
  if (end != number.c_str() + number.size()) return false;
  while (j < s.size() && s[j] == ' ') ++j;
  return j == s.size();
}

// The first word of t (up to the next blank).
std::string first_word(const std::string& t) {
  const std::size_t b = t.find_first_not_of(' ');
  if (b == std::string::npos) return std::string();
  const std::size_t e = t.find(' ', b);
  return t.substr(b, e == std::string::npos ? std::string::npos : e - b);
}

}  // namespace

void getval(std::string_view text, double& value, std::string& symbol) {
  const std::string t = sub(text, 1, 80);
  if (letter(t[0]) || letter(t[1])) {
    int e = index(t, " ");
    if (e == 0) e = 80;
    symbol = fixed(t.substr(0, static_cast<std::size_t>(e)), 12);
    value = -999.0;
  } else {
    value = reada(t, 1);
    symbol = std::string(12, ' ');
  }
}

void xxx(char letter_, int i, int j, int k, int l, std::string& name) {
  std::string r(1, letter_);
  for (int v : {i, j, k, l})
    if (v != 0) r += std::to_string(v);
  name = fixed(r, name.size());
}

void getgeg(int iread, View1<int> labels, View2<double> geo, View2<int> lopt, View1<int> na, View1<int> nb,
            View1<int> nc) {
  using namespace molkst_c;
  using common_arrays_c::atmass;
  using common_arrays_c::loc;
  using common_arrays_c::simbol;
  using common_arrays_c::txtatm;
  using common_arrays_c::xparam;
  using symmetry_c::idepfn;
  using symmetry_c::locdep;
  using symmetry_c::locpar;

  long capacity = std::min<long>(max_lines, static_cast<long>(txtatm.size()));
  for (long e : {labels.n, geo.cols, lopt.cols, na.n, nb.n, nc.n, static_cast<long>(atmass.size())})
    capacity = std::min(capacity, e);
  const long var_capacity = std::min<long>({loc.extent(2), static_cast<long>(xparam.size()), static_cast<long>(simbol.size())});
  const long dep_capacity = std::min<long>({static_cast<long>(locpar.size()), static_cast<long>(idepfn.size()),
                                            static_cast<long>(locdep.size())});

  if (capacity >= 1) na(1) = nb(1) = nc(1) = 0;
  if (capacity >= 2) nb(2) = nc(2) = 0;
  if (capacity >= 3) nc(3) = 0;
  std::vector<std::string> field;  // 3 per atom: the symbol as written, blank for a number
  int faults = 0;
  int real = 0;
  int longest = 0;
  int natom = 0;
  std::string line;
  while (natom < capacity) {
    const int i = natom + 1;
    geo(1, i) = geo(2, i) = geo(3, i) = 0.0;
    if (files::read_line(iread, line, 400) != 0 || len_trim(line) == 0) break;
    const int open = index(line, "(");
    txtatm(i) = std::string(41, ' ');
    if (open > 0) {
      int close = index_from(line, ")", open);
      if (close == 0) close = static_cast<int>(line.size());
      txtatm(i) = fixed(sub(line, open, close), 41);
      longest = std::max(longest, std::min(close - open + 1, 41));
      line = sub(line, 1, open - 1) + sub(line, close + 1);
    }
    std::string s = upper(sub(line, 1, 80));
    const std::vector<int> w = word_starts(s);
    const auto word = [&](int k) { return k <= static_cast<int>(w.size()) ? sub(s, w[k - 1], 80) : std::string(80, ' '); };
    const std::string e3 = sub(word(1), 1, 3);
    int e = 0;
    for (int k = 1; k <= 107 && e == 0; ++k) {
      const std::string sym = symbols[k - 1];
      const std::string want = sym[1] == ' ' ? std::string(1, sym[0]) + " " : sym + " ";
      // " +" and " -" are the one-character words "+" and "-"
      const std::string key = sym[0] == ' ' ? std::string(1, sym[1]) + " " : want;
      if (sub(e3, 1, static_cast<int>(key.size())) == key) e = k;
    }
    if (e == 0 && e3[0] == 'X') e = 99;
    if (e == 0) {
      write(" ELEMENT NOT RECOGNIZED: " + e3);
      ++faults;
    }
    labels(i) = e;
    if (e != 99 && e < 107 && e > 0) {
      ++real;
      atmass(real) = parameters_c::ams(e);
    }
    field.resize(3 * static_cast<std::size_t>(i), std::string(12, ' '));
    const auto fld = [&](int j) -> std::string& { return field[3 * static_cast<std::size_t>(i - 1) + (j - 1)]; };
    // Atoms 2, 3 and 4 on need 3, 5 and 7 words for their connectivity and values.
    const int needed = i == 1 ? 1 : std::min(2 * i - 1, 7);
    if (static_cast<int>(w.size()) < needed) {
      write(" ATOM" + fmt::I(i, 4) + " HAS TOO FEW WORDS FOR ITS COORDINATES: " +
            files::printable(trim(sub(s, 1, 80))));
      ++faults;
    } else {
      // (A reference may be written as an atom's label, C1 for atom 1.)
      bool reported = false;
      for (int j = 1; j <= std::min(i - 1, 3); ++j) {
        (j == 1 ? na : j == 2 ? nb : nc)(i) = nint(reada(s, w[static_cast<std::size_t>(2 * j - 1)]));
        getval(word(2 * j + 1), geo(j, i), fld(j));
        // A value is a symbol or a number as written: what is neither is not
        // read as some other number.
        const std::string t = first_word(word(2 * j + 1));
        if (reported || !trim(fld(j)).empty() || written_number(t)) continue;
        write(" ATOM" + fmt::I(i, 4) + " HAS A COORDINATE THAT IS NOT A NUMBER: " + files::printable(t));
        reported = true;
        ++faults;
      }
    }
    natom = i;
  }
  natoms = natom;
  // Every fault below is reported once the block has been read to its end
  // (unless the atom lines filled the arrays): the next data set can then be
  // read, also after a first data set.
  const bool read_through = natom < capacity;

  // Definitions.
  std::vector<int> used(3 * static_cast<std::size_t>(std::max(natoms, 0)), -1);
  nvar = 0;
  ndep = 0;
  int first_block = -1;
  bool second = false;
  bool full_reported = false;
  bool negative_first = false;  // a symbol first used with a minus sign
  int block_lines = 0;          // lines read of the current block of definitions
  const auto full = [&](const char* what) {
    if (!full_reported)
      write(std::string(" TOO MANY ") + what + " IN THE DEFINITIONS: THE REST ARE NOT STORED");
    full_reported = true;
    ++faults;
  };
  for (;;) {
    const int st = files::read_line(iread, line, 400);
    if (st != 0) break;
    if (len_trim(line) == 0) {
      if (second) break;
      bool undefined = false;
      for (int i = 1; i <= natoms && !undefined; ++i)
        for (int j = 1; j <= 3; ++j)
          if (geo(j, i) < -998.0) undefined = true;
      if (!undefined) break;
      first_block = nvar;
      second = true;
      block_lines = 0;
      continue;
    }
    std::string s = upper(sub(line, 1, 80));
    int b = 1;
    while (b <= 80 && s[b - 1] == ' ') ++b;
    int e = b;
    while (e <= 80 && s[e - 1] != ' ' && s[e - 1] != '=') ++e;
    const std::string sym = sub(s, b, std::min(e - 1, b + 12));
    // A block that begins with a line that names no symbol of the atom
    // lines and does not have the form of a definition is not there: the
    // definitions have ended, and the line is left to what follows, the
    // next data set.  (Within a block such a line is a fault, as it was.)
    if (block_lines++ == 0) {
      bool named = false;
      for (const std::string& f : field)
        if (trim(f) == sym || trim(f) == "-" + sym) named = true;
      if (!named && !definition_form(s, b, e)) {
        files::backspace_unit(iread);
        break;
      }
    }
    // After a fault that ends reading the rest of the block is only passed over.
    if (negative_first) continue;
    const double value = reada(s, e);
    {
      // The value: the word after the symbol (and its "="), a number as written.
      std::size_t v = static_cast<std::size_t>(e - 1);
      while (v < s.size() && s[v] == ' ') ++v;
      if (v < s.size() && s[v] == '=') ++v;
      const std::string t = first_word(s.substr(std::min(v, s.size())));
      if (t.empty()) {
        write(" THE FOLLOWING SYMBOL HAS NO VALUE:" + files::printable(sym));
        ++faults;
      } else if (!written_number(t)) {
        write(" THE FOLLOWING SYMBOL HAS A VALUE THAT IS NOT A NUMBER:" + files::printable(sym) + " = " +
              files::printable(t));
        ++faults;
      }
    }
    bool twice = false;
    int matches = 0;
    int first_atom = 0, first_coord = 0;
    for (int i = 1; i <= natoms && !negative_first; ++i)
      for (int j = 1; j <= 3; ++j) {
        const std::string f = trim(field[3 * static_cast<std::size_t>(i - 1) + (j - 1)]);
        const bool negative = f == "-" + sym;
        if (f != sym && !negative) continue;
        int& u = used[3 * static_cast<std::size_t>(i - 1) + (j - 1)];
        if (u != -1) twice = true;
        geo(j, i) = value;
        ++u;
        if (matches++ == 0) {
          if (negative) {
            write(" NEGATIVE SYMBOLICS MUST BE PRECEEDED BY  THE POSITIVE EQUIVALENT");
            write(" FAULTY SYMBOLIC:  " + files::printable(sub(f, 1, 10)));
            negative_first = true;
            break;
          }
          first_atom = i;
          first_coord = j;
          if (nvar >= var_capacity) {
            full("VARIABLES");
            continue;
          }
          ++nvar;
          loc(1, nvar) = i;
          loc(2, nvar) = j;
          xparam(nvar) = value;
          simbol(nvar) = fixed(f, 10);
        } else {
          if (ndep >= dep_capacity) {
            full("DEPENDENCES");
            continue;
          }
          ++ndep;
          locpar(ndep) = first_atom;
          locdep(ndep) = i;
          if (negative) {
            idepfn(ndep) = 14;
            if (first_coord != 3) {
              write(" ONLY DIHEDRAL SYMBOLICS ");
              write(" CAN BE PRECEEDED BY A ");
              write(" \"-\" SIGN");
              ++faults;
            }
          } else {
            idepfn(ndep) = first_coord;
          }
        }
      }
    if (negative_first) continue;
    if (twice) {
      write(" THE FOLLOWING SYMBOL HAS BEEN DEFINED MORE THAN ONCE:" + files::printable(sym));
      ++faults;
    }
    if (matches == 0) {
      write(" THE FOLLOWING SYMBOLIC WAS NOT USED:" + files::printable(sym));
      ++faults;
    }
  }
  if (negative_first) {
    karend("NEGATIVE SYMBOLICS MUST BE PRECEEDED BY THE POSITIVE EQUIVALENT");
    readmo_c::passed_over = read_through;
    return;
  }
  int undefined = 0;
  for (int i = 1; i <= natoms; ++i)
    for (int j = 1; j <= 3; ++j)
      if (geo(j, i) < -998.0 && coordinate_in_range(geo(j, i))) {
        ++undefined;
      } else if (!coordinate_in_range(geo(j, i))) {
        write(" ATOM" + fmt::I(i, 4) + " HAS A COORDINATE OUT OF RANGE");
        ++faults;
      }
  if (undefined > 0) write(fmt::I(undefined, 4) + " GEOMETRY VARIABLES WERE NOT DEFINED");
  faults += undefined;
  if (faults != 0) {
    write(" THE GEOMETRY DATA-SET CONTAINED" + fmt::I(faults, 3) + " ERRORS");
    karend("THE GEOMETRY DATA-SET CONTAINED ERRORS");
    readmo_c::passed_over = read_through;
    return;
  }
  if (second) nvar = first_block;
  // References to lines that cannot give a position (later lines in
  // internal coordinates, a missing or repeated reference) end the job.
  if (!connectivity_well_defined(na, nb, nc)) {
    readmo_c::passed_over = read_through;
    return;
  }
  // Variables in atom order, coordinate order within an atom.
  for (int i = 1; i <= nvar; ++i) {
    int best = i;
    for (int j = i + 1; j <= nvar; ++j)
      if (4 * loc(1, j) + loc(2, j) < 4 * loc(1, best) + loc(2, best)) best = j;
    if (best != i) {
      std::swap(loc(1, i), loc(1, best));
      std::swap(loc(2, i), loc(2, best));
      std::swap(xparam(i), xparam(best));
      std::swap(simbol(i), simbol(best));
    }
  }
  for (int i = nvar + 1; i <= std::min<long>(loc.extent(2), 3L * natoms); ++i) loc(1, i) = loc(2, i) = 0;
  for (int i = 1; i <= nvar; ++i)
    if (loc(2, i) != 1) xparam(i) *= deg;
  for (int i = 1; i <= natoms; ++i) {
    geo(2, i) *= deg;
    geo(3, i) *= deg;
  }
  ltxt = std::string(1, static_cast<char>(longest));
  for (int i = 1; i <= natoms; ++i) lopt(1, i) = lopt(2, i) = lopt(3, i) = 0;
  for (int i = 1; i <= nvar; ++i) lopt(loc(2, i), loc(1, i)) = 1;
}

void geoutg(int iprt) {
  using namespace molkst_c;
  using namespace common_arrays_c;
  using symmetry_c::idepfn;
  using symmetry_c::locdep;
  using symmetry_c::locpar;
  if (natoms < 1) return;

  // 1. Geometry preparation.
  bool cartesian = false;
  for (int i = 2; i <= natoms; ++i)
    if (na(i) == 0) cartesian = true;
  if (cartesian) {
    bool all = true;
    for (int i = 2; i <= natoms; ++i)
      if (na(i) != 0) all = false;
    if (all) {
      for (int i = 1; i <= natoms; ++i)
        for (int j = 1; j <= 3; ++j) coord(j, i) = geo(j, i);
    } else {
      // A mixed geometry: the positions of every line come from the conversion,
      // which leaves out dummy atoms; their lines go too.
      gmetry(geo, coord);
      if (karerr) return;
      int m = 0;
      for (int i = 1; i <= natoms; ++i) {
        if (labels(i) == 99) continue;
        ++m;
        labels(m) = labels(i);
        txtatm(m) = txtatm(i);
      }
      natoms = m;
    }
    xyzint(coord, natoms, na, nb, nc, 1.0, geo);
    nvar = 0;
    for (int i = 1; i <= natoms; ++i)
      for (int j = 1; j <= std::min(i - 1, 3); ++j) {
        ++nvar;
        loc(1, nvar) = i;
        loc(2, nvar) = j;
        simbol(nvar) = "---------";
      }
  } else {
    for (int i = 4; i <= natoms; ++i) {
      double a = geo(2, i) * rad, d = geo(3, i) * rad;
      a -= 360.0 * std::trunc(a / 360.0);
      if (a < 0.0) a += 360.0;
      if (a > 180.0) {
        d += 180.0;
        a = 360.0 - a;
      }
      // into (-180, 180]; a value within 1e-7 degree of -180 is written as 180
      d -= 360.0 * std::floor((d + 180.0) / 360.0);
      if (d < -180.0 + 1e-7) d += 360.0;
      geo(2, i) = a * deg;
      geo(3, i) = d * deg;
    }
  }

  // 2. Codes: -1 fixed, -2 variable, m copy of atom m, -m minus atom m's dihedral.
  std::vector<int> code(3 * static_cast<std::size_t>(natoms), -1);
  const auto cd = [&](int j, int i) -> int& { return code[3 * static_cast<std::size_t>(i - 1) + (j - 1)]; };
  for (int v = 1; v <= nvar; ++v)
    if (loc(1, v) >= 1 && loc(1, v) <= natoms) cd(loc(2, v), loc(1, v)) = -2;
  // (Dependences of Cartesian coordinates say nothing about the new Z-matrix.)
  for (int k = 1; k <= (cartesian ? 0 : ndep); ++k) {
    if (locdep(k) < 1 || locdep(k) > natoms) continue;
    if (idepfn(k) == 14)
      cd(3, locdep(k)) = -locpar(k);
    else if (idepfn(k) >= 1 && idepfn(k) <= 3)
      cd(idepfn(k), locdep(k)) = locpar(k);
  }

  // 3. Text fields.
  std::vector<std::string> text(3 * static_cast<std::size_t>(natoms), std::string(14, ' '));
  const auto tx = [&](int j, int i) -> std::string& { return text[3 * static_cast<std::size_t>(i - 1) + (j - 1)]; };
  const auto fixed_field = [&](int j, int i) {
    return fmt::F(j == 1 ? geo(j, i) : geo(j, i) * rad, 12, 6) + "  ";
  };
  std::vector<std::string> names;  // name fields of the variables, in order
  std::vector<std::pair<int, int>> where;
  const auto taken = [&](const std::string& n) {
    return std::any_of(names.begin(), names.end(), [&](const std::string& f) { return trim_both(f) == trim_both(n); });
  };
  // The user's names first, so that a generated name avoids them.
  // (A variable without a name of its own holds the filler, or nothing.)
  const auto generated = [](const std::string& sb) { return trim(sb).empty() || trim(sb) == "---------"; };
  std::vector<std::string> user;
  for (int v = 1; v <= nvar; ++v)
    if (!generated(simbol(v))) user.push_back(trim_both(sub(simbol(v), simbol(v)[0] == '-' ? 2 : 1, 10)));
  int counter = 0;
  for (int i = 1; i <= natoms; ++i)
    for (int j = 1; j <= 3; ++j) {
      const int c = cd(j, i);
      if (c == -1) {
        tx(j, i) = fixed_field(j, i);
      } else if (c == -2) {
        ++counter;
        std::string name(11, ' ');
        const std::string& sb = simbol(std::min(counter, nvar));
        if (generated(sb)) {
          const char l = j == 1 ? 'r' : j == 2 ? 'a' : 'd';
          std::string full(40, ' ');
          xxx(l, i, na(i), j >= 2 ? nb(i) : 0, j == 3 ? nc(i) : 0, full);
          const std::string want = trim(full);
          const auto clash = [&](const std::string& n) {
            return taken(n) || std::find(user.begin(), user.end(), n) != user.end();
          };
          std::string n = want;
          for (int k = 1; n.size() > 11 || clash(n); ++k) n = std::string(1, l) + "_" + std::to_string(counter) + (k > 1 ? "_" + std::to_string(k) : "");
          name = fixed(n, 11);
        } else {
          name = fixed(sub(sb, sb[0] == '-' ? 2 : 1, 10), 11);
        }
        tx(j, i) = "   " + name;
        names.push_back(tx(j, i));
        where.emplace_back(i, j);
      } else if (c > 0) {
        tx(j, i) = c < i ? tx(j, c) : fixed_field(j, i);
      } else {
        const int m = -c;
        if (m < i && cd(3, m) == -2) {
          tx(j, i) = tx(3, m);
          tx(j, i)[2] = '-';
        } else {
          tx(j, i) = fixed_field(j, i);
        }
      }
    }

  // 4. Atom lines.
  // An atom's text up to its ")" (PDB labels carry record columns after it);
  // the field is wide enough for the longest text present (not ltxt, which
  // only a Z-matrix input sets), so that none is cut.
  const auto text_of = [&](int i) {
    const std::string t = trim(txtatm(i));
    const int close = index(t, ")");
    return index(t, "(") > 0 && close > 0 ? t.substr(0, static_cast<std::size_t>(close)) : t;
  };
  int longest_text = 0;
  for (int i = 1; i <= natoms; ++i) longest_text = std::max(longest_text, static_cast<int>(text_of(i).size()));
  const int width = std::max(longest_text + 2, 4);
  for (int i = 1; i <= natoms; ++i) {
    std::string el = labels(i) >= 1 && labels(i) <= 107 ? elemts_c::elemnt(labels(i)) : std::string("  ");
    if (labels(i) == 99) el[0] = ' ';
    std::string s = " " + fixed(el + text_of(i), static_cast<std::size_t>(width));
    if (i >= 2) s += fmt::I(na(i), 4) + tx(1, i);
    if (i >= 3) s += fmt::I(nb(i), 4) + tx(2, i);
    if (i >= 4) s += fmt::I(nc(i), 4) + tx(3, i) + fmt::I(0, 4);
    files::write_line(iprt, s);
  }
  // 5, 6. Definitions, bonds first, then angles, then dihedrals.
  files::write_line(iprt, "");
  for (int kind = 1; kind <= 3; ++kind)
    for (std::size_t v = 0; v < names.size(); ++v) {
      if (where[v].second != kind) continue;
      const int i = where[v].first;
      const double value = kind == 1 ? geo(1, i) : geo(kind, i) * rad;
      files::write_line(iprt, names[v] + fmt::F(value, 12, 6));
    }
}

}  // namespace karvo
