// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "cosmo/cosmo.h"
#include "main/main.h"

namespace karvo {

void cosini() { not_available("Solvation (EPS=)"); }
void ini_linear_cosmo() {}
void coscav() {}
PairAreas ansude(double, double, double, double) { return {}; }
void coscl1(View1<double>, View1<int>, int, int& status) { status = 0; }
void coscl2(View1<const double>, View1<const int>, View1<double>, View1<const double>, int) {}
void mkbmat() {}
void coscavz(Array2<double>&, Array1<int>&) {}
void coswrt() {}
void addnuc() {}
void addhcr() {}
void addfck(View1<double>, View1<const double>) {}
void diegrd(Array2<double>&) { not_available("The solvation gradient (EPS=)"); }
void ciint(View1<const double>, View1<double> w) {
  for (long i = 1; i <= w.n; ++i) w(i) = 0.0;
}
void dmecip(View2<const double>, View2<double>, View2<double>, View1<double>, View1<double>, View1<const double>) {}

}  // namespace karvo
