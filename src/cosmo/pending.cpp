// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "cosmo/cosmo.h"
#include "main/main.h"

namespace karvo {

void ini_linear_cosmo() {}
void coscavz(Array2<double>&, Array1<int>&) {}
void coswrt() {}
void diegrd(Array2<double>&) { not_available("The solvation gradient (EPS=)"); }
void ciint(View1<const double>, View1<double> w) {
  for (long i = 1; i <= w.n; ++i) w(i) = 0.0;
}
void dmecip(View2<const double>, View2<double>, View2<double>, View1<double>, View1<double>, View1<const double>) {}

}  // namespace karvo
