// Method parameters: loading a method's set, external files, derived parameters, printing and references.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Load the working parameter set of the method chosen by the keyword line
// and choose the physical constants.  (The routine's name is a C++ keyword,
// hence the underscore.)
void switch_();
// Apply the external parameter files named by EXTERNAL=.
void datin(int channel);
// Derived parameters of the elements present.
void calpar();
// Literature references of the method and elements; reports missing parameters.
void refer();
// Table of the parameter values in use (HCORE).
void prtpar();
// Parameter-development value returned by the hub with XFAC.
double xfac_value();
// Table " Parameters used" of the parameters in use for the elements present.
void write_paras_used(int channel);

}  // namespace karvo
