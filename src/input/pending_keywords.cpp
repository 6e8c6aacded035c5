// Least forms of the heading, keyword check and geometry reports of a data set.
#include "input/input.h"
#include "modules/molkst_c.h"
#include "modules/text.h"

namespace karvo {

void calculation_heading() {
  using namespace molkst_c;
  // Method flags: PM6 unless another method is named.
  method_mndo = index(keywrd, " MNDO ") > 0;
  method_am1 = index(keywrd, " AM1") > 0;
  method_pm3 = index(keywrd, " PM3") > 0;
  method_rm1 = index(keywrd, " RM1") > 0;
  method_mndod = index(keywrd, " MNDOD") > 0;
  method_pm7 = index(keywrd, " PM7") > 0;
  method_pm6 = !(method_mndo || method_am1 || method_pm3 || method_rm1 || method_mndod || method_pm7);
}
void geometry_reports() {}
void closing_checks() {}

}  // namespace karvo
