// Bonding radius of every real atom: the element defaults, changed by
// VDWM(symbol=value;...), with METAL=(...) atoms and elements marked -1
// (fully ionised, no covalent bonds).
#include <string>

#include "geometry/elemts_c.h"
#include "input/input.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "perception/mod_atomradii.h"
#include "perception/perception.h"

namespace karvo {

// Upper-case two-character symbols of elements 1..102 as the two keywords
// name them ("C ", "CL", "+3").
std::string radius_symbol(int e) {
  if (e == 98) return "CF";
  if (e == 99) return "XX";
  if (e == 100) return "+3";
  if (e == 101) return "-3";
  if (e == 102) return "CB";
  std::string s = adjustl(elemts_c::elemnt(e));
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return s;
}

void extvdw_for_vorlan(Array1<double>& radii, const Fixed1<double, 106>& defaults) {
  using molkst_c::keywrd;
  using molkst_c::numat;
  using mod_atomradii::is_metal;
  const auto& nat = common_arrays_c::nat;
  std::string txt_rad(80, ' ');
  int p = index(keywrd, " METAL");
  if (p > 0) {
    const int j = index_from(keywrd, ")", p);
    txt_rad = fixed(j > 0 ? sub(keywrd, p, j + 1) : std::string(" "), 80);
    const std::string list = sub(txt_rad, 7);
    for (int e = 1; e <= 83; ++e)
      if (!is_metal(e) && index(list, radius_symbol(e)) > 0) is_metal(e) = true;
  }
  p = index(keywrd, " VDWM(");
  if (p > 0) {
    // Separators become ";" and the list starts with one, so that every key
    // reads ";symbol=".  A list already starting with ";" gains nothing, so
    // repeated checks of one keyword line leave it as it is.
    const char first = at(keywrd, p + 6);
    if (first != ':' && first != ';') {
      keywrd.insert(static_cast<std::size_t>(p + 5), 1, ':');
      keywrd.resize(241);
    }
    const int close = index_from(keywrd, ")", p + 6);
    const int last = close > 0 ? std::min(close + 1, static_cast<int>(keywrd.size())) : static_cast<int>(keywrd.size());
    for (int k = p + 6; k <= last; ++k)
      if (keywrd[k - 1] == ':' || keywrd[k - 1] == ',') keywrd[k - 1] = ';';
  }
  double vdw[103];
  for (int e = 1; e <= 102; ++e)
    vdw[e] = wrdkey(keywrd, "VDWM(", ";" + trim(radius_symbol(e)) + "=", defaults(e));
  for (int i = 1; i <= numat; ++i) {
    const int e = nat(i);
    if (e >= 1 && e <= 102 && vdw[e] > 900.0) {
      const std::string s = radius_symbol(e);
      files::write_line(chanel_c::iw, " MISSING VAN DER WAALS RADIUS FOR " + s);
      files::write_line(chanel_c::iw, "  To correct this, add keyword 'VDWM(:" + trim(s) + "=n.nn)'");
      karend("MISSING VAN DER WAALS RADIUS FOR " + s);
      return;
    }
  }
  for (int e = 1; e <= 102; ++e)
    if (is_metal(e)) vdw[e] = -1.0;
  for (int i = 1; i <= numat; ++i) radii(i) = nat(i) >= 1 && nat(i) <= 102 ? vdw[nat(i)] : -1.0;
  if (len_trim(txt_rad) == 0) return;
  const int n = len_trim(txt_rad);
  for (int k = 1; k <= n; ++k) {
    if (txt_rad[k - 1] < '1' || txt_rad[k - 1] > '9') continue;
    const int a = nint(keyword_number(txt_rad, k));
    if (a >= 1 && a <= numat) radii(a) = -1.0;
    for (int m = k; m <= n && txt_rad[m - 1] >= '0' && txt_rad[m - 1] <= '9'; ++m) txt_rad[m - 1] = ' ';
  }
}

}  // namespace karvo
