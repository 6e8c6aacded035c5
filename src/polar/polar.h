// Polarizabilities and hyperpolarizabilities.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void polar();

// Finite-field static polarizability job (keyword STATIC) and its field steps.
void static_polarizability();
void ffhpol();

// Dipole of the current density and geometry, Debye, sign reversed (d = -mu);
// a charged molecule's about its centre of mass.  dipind_new_job forgets the
// mass and charge kept from the previous job.
void dipind(Fixed1<double, 3>& d);
void dipind_new_job();
// The scratch file of response matrices (unit idaf, file pol_fn): mode 0
// starts an empty directory, any other mode reloads it from the file.
// Logical records k = 1..145 of len values.
void openda(int mode);
void dawrit(const double* v, int len, int k);
void daread(double* v, int len, int k);

// A polarizability (a.u.) with the parameter set's volume correction applied.
double pol_vol(double a);

}  // namespace karvo
