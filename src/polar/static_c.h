// Results of the last static polarizability job, as printed: dipoles from the
// energy and the dipole expansions (a.u., sign of -mu), the two tensors
// (packed lower triangles, a.u., volume correction applied) and their
// averages.  valid is false when the job stopped before its print.
#pragma once

#include "modules/array.h"

namespace karvo::static_c {

inline bool valid = false;
inline Fixed1<double, 3> mu_e, mu_d;
inline Fixed1<double, 6> alpha_e, alpha_d;
inline double average_e = 0.0, average_d = 0.0;

}  // namespace karvo::static_c
