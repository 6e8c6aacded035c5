// Geometry output: the table on the output file, and the data-set form that
// the geometry reader reads back (archive, restart dumps, faulty geometries).
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "geometry/symmetry_c.h"
#include "input/input.h"
#include "input/keywords.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"
#include "paths/maps_c.h"
#include "results/results.h"

namespace karvo {
namespace {

bool real_atom(int label) { return label != 99 && label != 107; }

// Mass as written into the symbol text: 8 wide, 6 - log10(mass) decimals,
// trailing zeros and leading blanks dropped.
std::string mass_text(double mass) {
  const double a = std::fabs(mass);
  int d = 6;
  if (a > 0.0 && std::isfinite(a)) d = 6 - static_cast<int>(std::log10(a));
  d = std::clamp(d, 0, 7);
  std::string s = fmt::F(mass, 8, d);
  int e = static_cast<int>(s.size());
  while (e > 0 && s[e - 1] == '0') --e;
  s = s.substr(0, static_cast<std::size_t>(e));
  return trim_both(s);
}

// Angle folding of the output: bond angles 0 to 180, dihedrals in (-180, 180].
void fold(double& theta, double& phi) {
  theta -= 360.0 * std::trunc(theta / 360.0);
  if (theta < -1e-6) theta += 360.0;
  if (theta > 180.000001) {
    phi += 180.0;
    theta = 360.0 - theta;
  }
  if (phi >= 0.0)
    phi -= 360.0 * std::trunc(phi / 360.0 - 1e-9 + 0.499999999);
  else
    phi -= 360.0 * std::trunc(phi / 360.0 - 1e-9 - 0.499999999);
}

}  // namespace

void geout(int iprt) {
  using namespace molkst_c;
  using namespace common_arrays_c;
  using elemts_c::elemnt;
  using parameters_c::ams;
  const bool table = iprt == 1;
  const int unit = table ? chanel_c::iw : std::abs(iprt);

  // Angle factor and atom count.
  double factor = 57.29577951308232;
  const bool coord_kw = has_keyword(" COORD") || has_keyword("VELO");
  if (coord_kw && !has_keyword(" 0SCF")) factor = 1.0;
  if (coord_kw && has_keyword(" 0SCF")) natoms = numat;

  const char* opt = table ? " *" : "+1";
  const char* fixed_flag = table ? "  " : "+0";
  const char* path = table ? " +" : "-1";

  bool cartesian = true;
  for (int i = 1; i <= natoms; ++i)
    if (na(i) > 0) cartesian = false;
  const bool set_up = nat.allocated() && nat.size() > 0 && nat(1) != 0;
  bool mass_column = false;
  if (!table && set_up)
    for (int i = 1; i <= numat; ++i)
      if (std::fabs(ams(nat(i)) - atmass(i)) > 1e-6) mass_column = true;

  // Value formats: internal output, lengths F13.8 and angles F13.7;
  // Cartesian output F13.8, or F14.8 when a coordinate is below -99.99.
  int w_len = 13, d_len = 8, w_ang = 13, d_ang = 7;
  if (cartesian) {
    double lowest = 0.0;
    for (int i = 1; i <= natoms; ++i)
      for (int j = 1; j <= 3; ++j) lowest = std::min(lowest, geo(j, i));
    w_len = w_ang = lowest < -99.99 ? 14 : 13;
    d_ang = 8;
  }
  // Every value keeps a blank before it, however large (a coordinate of
  // 1,000 Angstrom or more would join the flag before it, or overflow its
  // field, and the archive would not read back): the field widens to the
  // largest value.
  for (int i = 1; i <= natoms; ++i) w_len = fmt::fitting_width(geo.ptr(1, i), cartesian ? 3 : 1, w_len, d_len);
  if (cartesian) w_ang = w_len;

  // Preamble.
  if (!table && iprt > 1) {
    const int stored = all_comments.allocated() ? static_cast<int>(all_comments.size()) : 0;
    for (int i = 1; i <= std::min(ncomments, stored); ++i)
      files::write_line(unit, files::printable(sub(all_comments(i), 1, std::max(1, len_trim(all_comments(i))))));
    wrttxt(iprt);
  }
  if (table && !cartesian) {
    int w = std::max(maxtxt + 2, 9) - (maxtxt == 0 ? 1 : 0);
    std::string a(static_cast<std::size_t>(w / 2), ' '), b(static_cast<std::size_t>((w + 1) / 2), ' ');
    files::write_line(unit, "  ATOM" + a + "CHEMICAL " + b + " BOND LENGTH      BOND ANGLE     TWIST ANGLE ");
    files::write_line(unit, " NUMBER" + a + "SYMBOL   " + b + "(ANGSTROMS)      (DEGREES)       (DEGREES) ");
    files::write_line(unit, "   (I)       " + std::string(static_cast<std::size_t>(w), ' ') +
                                "      NA:I           NB:NA:I    " + "   NC:NB:NA:I " + "      NA    NB    NC ");
  } else if (table) {
    const int v = maxtxt / 2 + 1, u = maxtxt == 0 ? 6 : v;
    const std::string sv(static_cast<std::size_t>(v), ' '), su(static_cast<std::size_t>(u), ' ');
    files::write_line(unit, "   ATOM " + sv + " CHEMICAL  " + su + "  X               Y               Z");
    files::write_line(unit, "  NUMBER " + sv + " SYMBOL" + su + "(ANGSTROMS)     (ANGSTROMS)     (ANGSTROMS)");
    files::write_line(unit, "");
  }

  // Net charges of the real atoms when there is a density matrix.
  // (Only for a molecule that has been set up: the populations need its orbital ranges.)
  Array1<double> charge(std::max(natoms, numat));
  charge.fill(0.0);
  // (And only from a density sized for this molecule's storage: one left
  // by an earlier data set of another size is not its density.)
  const long needed = molkst_c::vorlan ? molkst_c::mpack : static_cast<long>(norbs) * (norbs + 1) / 2;
  if (!table && set_up && p.allocated() && numat > 0 && static_cast<long>(p.size()) >= needed) {
    chrge(p, charge);
    for (int i = 1; i <= numat; ++i) charge(i) = parameters_c::tore(nat(i)) - charge(i);
  }

  int nreal = 0;
  int cursor = 1;
  for (int i = 1; i <= natoms; ++i) {
    const int label = labels(i);
    if (real_atom(label)) ++nreal;
    // Flags.
    const char* flag[3] = {fixed_flag, fixed_flag, fixed_flag};
    for (int j = 1; j <= 3; ++j)
      if (cursor <= nvar && loc(1, cursor) == i && loc(2, cursor) == j) {
        flag[j - 1] = opt;
        ++cursor;
      }
    auto mark_path = [&](int atom, int param) {
      if (atom == i && param >= 1 && param <= 3) flag[param - 1] = path;
    };
    mark_path(maps_c::latom, maps_c::lparam);
    mark_path(maps_c::latom1, maps_c::lpara1);
    mark_path(maps_c::latom2, maps_c::lpara2);

    // Values.
    double v1 = geo(1, i), v2 = geo(2, i), v3 = geo(3, i);
    const bool internal = na(i) > 0;
    if (internal) {
      v2 *= factor;
      v3 *= factor;
      fold(v2, v3);
    }

    // Symbol text: element, label, cut after the first ")".
    if (label < 1 || label > 107) continue;
    const std::string atom_label = i <= static_cast<int>(txtatm.size()) ? files::printable(txtatm(i)) : std::string();
    std::string symbol = elemnt(label) + fixed(atom_label, 41) + "  ";
    int close = index(symbol, ")");
    if (close > 0) symbol = fixed(symbol.substr(0, static_cast<std::size_t>(close)), symbol.size());
    const double mass = real_atom(label) && nreal >= 1 && nreal <= static_cast<int>(atmass.size()) ? atmass(nreal) : 0.0;
    if (label == 1 && std::fabs(mass - 2.014) < 0.001) symbol[1] = 'D';
    if (label == 1 && std::fabs(mass - 3.016) < 0.001) symbol[1] = 'T';

    // Field width.
    int w, pad = 0;
    if (table) {
      w = std::max(maxtxt + 3, 9);
    } else if (nreal == 0 || !set_up) {
      w = std::max(maxtxt + 2, 4);
    } else {
      w = std::max(maxtxt + 2, 4) + (mass_column ? 8 : 0);
      if (real_atom(label) && std::fabs(mass - ams(label)) > 1e-6) {
        std::string m = mass_text(mass);
        int open = index(symbol, "(");
        if (open == 0)
          symbol = fixed(trim(symbol) + m, symbol.size() + m.size());
        else
          symbol = symbol.substr(0, static_cast<std::size_t>(open - 1)) + m + symbol.substr(static_cast<std::size_t>(open - 1));
      }
      pad = std::max(8 - w, 0);
    }
    {
      const std::string head = sub(symbol, 1, w);
      if (index(head, "(") > 0 && index(head, ")") == 0 && at(symbol, w + 1) == ')') ++w;
    }
    if (label == 0 || !(i <= static_cast<int>(l_atom.size()) && l_atom(i))) continue;

    const std::string sym = sub(symbol, 1, w);
    const std::string f1 = fmt::F(v1, w_len, d_len), f2 = fmt::F(v2, w_ang, d_ang), f3 = fmt::F(v3, w_ang, d_ang);
    std::string s = table ? fmt::I(i, 6) + std::string(6, ' ') : std::string(" ");
    s += sym + f1 + " " + flag[0] + f2 + " " + flag[1] + f3 + " " + flag[2];
    if (internal) s += fmt::I(na(i), 6) + fmt::I(nb(i), 6) + fmt::I(nc(i), 6);
    if (!table) {
      const double qi = nreal >= 1 && nreal <= static_cast<int>(charge.size()) ? charge(nreal) : 0.0;
      if (!real_atom(label)) {
        if (!internal) s += " ";
      } else if (internal) {
        s += std::string(static_cast<std::size_t>(pad + 1), ' ') + fmt::F(qi, 8, 4);
      } else {
        s += std::string(static_cast<std::size_t>(pad + 19), ' ') + fmt::F(qi, 8, 4);
      }
    }
    files::write_line(unit, s);
  }
  if (table) return;

  // Ending of the data-set form: the blank line, the dependences, the pi bonds.
  files::write_line(unit, "");
  if (ndep > 0) {
    using namespace symmetry_c;
    int k = 1, n19 = 0;
    while (k <= ndep) {
      const int fn = idepfn(k);
      double m = 0.0;
      if (fn == 19) m = depmul(n19 + 1);
      int j = k;
      int n19_group = 0;
      std::string s = fmt::I(locpar(k), 4) + fmt::I(fn, 3);
      if (fn == 19) s += fmt::F(m, 13, 9);
      while (j <= ndep && j - k < 10 && locpar(j) == locpar(k) && idepfn(j) == fn) {
        if (fn == 19 && std::fabs(depmul(n19 + n19_group + 1) - m) > 1e-10) break;
        if (fn == 19) ++n19_group;
        s += fmt::I(locdep(j), 5);
        ++j;
      }
      n19 += n19_group;
      files::write_line(unit, s);
      k = j;
    }
    files::write_line(unit, "");
  }
  if (has_keyword(" SETPI") && pibonds.allocated() && numat > 0) {
    const int n = static_cast<int>(pibonds.extent(2));
    for (int k = 1; k <= std::min(numat, n) && pibonds(1, k) != 0; ++k)
      files::write_line(unit, fmt::I(pibonds(1, k), 6) + fmt::I(pibonds(2, k), 6) +
                                  (k == 1 ? "  User-supplied pi bonds" : ""));
  }
}

}  // namespace karvo
