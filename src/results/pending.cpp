// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "results/results.h"

namespace karvo {

void writmo() {}
void chrge(View1<double> p, View1<double> q) {
  using namespace common_arrays_c;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    double s = 0.0;
    for (int j = nfirst(i); j <= nlast(i); ++j) s += p(j * (j + 1) / 2);
    q(i) = s;
  }
}
void vecprt(View1<double>, int) {}
void matout(View2<double>, View1<double>, int, int, int) {}

}  // namespace karvo
