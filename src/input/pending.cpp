// Least form of the data-set reader: keyword and title lines, then
// Cartesian geometry lines (symbol x y z) up to the blank line that ends them.
#include <string>

#include "geometry/elemts_c.h"
#include "input/input.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/parameters_c.h"
#include "modules/text.h"

namespace karvo {

void readmo() {
  using namespace molkst_c;
  using namespace common_arrays_c;
  gettxt();
  if (karerr) {
    natoms = 0;
    return;
  }
  if (keywrd[0] != ' ') keywrd = fixed(" " + keywrd, 241);
  natoms = 0;
  numat = 0;
  nvar = 0;
  std::string l;
  while (files::read_line(chanel_c::ir, l) == 0 && len_trim(l) > 0) {
    if (natoms >= maxatoms) continue;
    std::string w = upper(trim_both(l));
    std::string s = w.substr(0, w.find(' '));
    int el = 0;
    for (int k = 1; k <= 107 && el == 0; ++k)
      if (upper(trim_both(elemts_c::elemnt(k))) == s) el = k;
    ++natoms;
    labels(natoms) = el;
    double v[40];
    int n = 0;
    std::string rest = w.substr(s.size());
    nuchar(rest, static_cast<int>(rest.size()), v, n);
    for (int j = 1; j <= 3; ++j) geo(j, natoms) = j <= n ? v[j - 1] : 0.0;
    na(natoms) = nb(natoms) = nc(natoms) = 0;
    if (el != 99 && el != 107) {
      ++numat;
      nat(numat) = el;
      atmass(numat) = el > 0 ? parameters_c::ams(el) : 0.0;
      for (int j = 1; j <= 3; ++j) coord(j, numat) = geo(j, natoms);
    }
  }
  calculation_heading();
}

}  // namespace karvo
