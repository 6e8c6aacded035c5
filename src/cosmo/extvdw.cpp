// Sphere radii in use: the built-in table, edited by VDW(symbol:radius,...)
// of the keyword line.
#include <cctype>
#include <string>

#include "cosmo/cosmo.h"
#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "parameters/element_symbols.h"

namespace karvo {

namespace {
// Upper-case symbol an element is given by in VDW(...), blank-padded to two
// characters; elements 103 to 107 have none.
std::string vdw_symbol(int e) {
  if (e >= 103) return "";
  if (e == 98) return "CF";
  if (e == 102) return "CB";
  return parameter_symbols(e);
}
}  // namespace

void extvdw(View1<double> radii, View1<const double> defaults) {
  using molkst_c::keywrd;
  const auto at = keywrd.find(" VDW(");
  long first = 0, last = -1;  // the list, from the character after "(" up to and including ")"
  if (at != std::string::npos) {
    const std::size_t open = at + 4;
    if (open + 1 < keywrd.size() && keywrd[open + 1] != ':') {
      keywrd.insert(open + 1, 1, ':');
      keywrd.resize(241);
    }
    auto close = keywrd.find(')', open + 1);
    const std::size_t end = close == std::string::npos ? keywrd.size() - 1 : std::min(close + 1, keywrd.size() - 1);
    for (std::size_t i = open + 1; i <= end; ++i)
      if (keywrd[i] == ':' || keywrd[i] == ',') keywrd[i] = ';';
    first = static_cast<long>(open + 1);
    const auto stop = keywrd.find(") ", open + 1);
    last = stop == std::string::npos ? static_cast<long>(keywrd.size()) - 1 : static_cast<long>(stop);
  }
  for (int e = 1; e <= 107; ++e) {
    radii(e) = defaults(e);
    if (last < first) continue;
    const std::string sym = trim(vdw_symbol(e));
    if (sym.empty()) continue;
    // Whole symbols only: ";C" must not be taken from ";CL".
    const std::string key = ";" + sym;
    for (auto p = keywrd.find(key, first); p != std::string::npos && static_cast<long>(p) < last;
         p = keywrd.find(key, p + 1)) {
      const std::size_t after = p + key.size();
      if (after < keywrd.size() && std::isalpha(static_cast<unsigned char>(keywrd[after]))) continue;
      radii(e) = keyword_number(keywrd, static_cast<int>(after) + 1);
      break;
    }
  }
  for (int i = 1; i <= molkst_c::numat; ++i) {
    const int e = common_arrays_c::nat(i);
    if (e > 102 || radii(e) <= 900.0) continue;
    const std::string two = vdw_symbol(e);
    files::write_line(chanel_c::iw, " MISSING VAN DER WAALS RADIUS " + two);
    files::write_line(chanel_c::iw, "  To correct this, add keyword 'VDW(:" + trim(two) + "=n.nn)'");
    karend("MISSING VAN DER WAALS RADIUS" + two);
    return;
  }
}

}  // namespace karvo
