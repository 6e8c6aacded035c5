// Least form of the data-set reader: keyword and title lines, then the
// geometry lines are counted up to the blank line that ends them.
#include <string>

#include "input/input.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

void readmo() {
  using namespace molkst_c;
  gettxt();
  if (karerr) {
    natoms = 0;
    return;
  }
  if (keywrd[0] != ' ') keywrd = fixed(" " + keywrd, 241);
  natoms = 0;
  std::string l;
  while (files::read_line(chanel_c::ir, l) == 0 && len_trim(l) > 0) ++natoms;
  numat = 0;
  nvar = 0;
}

}  // namespace karvo
