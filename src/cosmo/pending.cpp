// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "cosmo/cosmo.h"
#include "main/main.h"

namespace karvo {

void cosini() { not_available("Solvation (EPS=)"); }
void ini_linear_cosmo() {}
void coscav() {}
void mkbmat() {}
void coscavz(Array2<double>&, Array1<int>&) {}
void coswrt() {}
void addnuc() {}
void addhcr() {}
void addfck(View1<double>, View1<const double>) {}
void addnucz() {}
void addfckz() {}
void diegrd(Array2<double>&) { not_available("The solvation gradient (EPS=)"); }

}  // namespace karvo
