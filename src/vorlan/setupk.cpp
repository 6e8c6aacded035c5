// Atoms carried by the first nocc occupied LMOs, ascending, into kopt
// (ended by a 0 when fewer than numat).
#include "modules/molkst_c.h"
#include "vorlan/vorlan.h"
#include "vorlan/vorlan_c.h"

namespace karvo {

void setupk(int nocc) {
  using namespace vorlan_c;
  const int numat = molkst_c::numat;
  for (int a = 1; a <= numat; ++a) kopt(a) = 0;
  for (int k = 1; k <= nocc; ++k)
    for (int a = 1; a <= ncf(k); ++a) kopt(icocc(nncf(k) + a)) = 1;
  int n = 0;
  for (int a = 1; a <= numat; ++a)
    if (kopt(a) == 1) kopt(++n) = a;
  if (n < numat) kopt(n + 1) = 0;
}

}  // namespace karvo
