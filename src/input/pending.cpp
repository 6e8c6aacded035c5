// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

void reference_geometry() {
  using molkst_c::keywrd;
  int i = find_keyword(keywrd, " GEO_REF");
  if (i == 0) return;
  if (find_keyword(keywrd, " 0SCF") > 0) {
    blank(keywrd, i, i + 7);
    return;
  }
  not_available("GEO_REF (a reference geometry)");
}

}  // namespace karvo
