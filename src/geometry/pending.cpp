// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include "geometry/geometry.h"
#include "geometry/symmetry.h"

namespace karvo {

void geout(int) {}
void geoutg(int) {}
void pdbout(int) {}

// Characters of C.I. states: the identity only, so that states stay unnamed.
double charst(View2<const double>, View1<const int>, int, int c, const Mat3&, int, bool&) { return c == 1 ? 1.0 : 0.0; }

}  // namespace karvo
