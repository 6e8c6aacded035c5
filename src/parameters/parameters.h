// Method parameters: loading a method's set, external files, derived
// parameters, printing and references.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Load the working parameter set of the method chosen by the method flags,
// its diatomic pair tables and, with SPARK, the sparkle lanthanides; choose
// the physical constants.  (The routine's name is a C++ keyword, hence the
// underscore.)  Ends the job when the loaded set has no hydrogen.
void switch_();
// Elements 85 and 87 as the pseudo-elements of core charge -0.5 and +0.5.
void fractional_metal_ion();

// Apply the external parameter files named by EXTERNAL= (or PARAMS=).
void datin(int iw);
// Table of the entries read from external files.
void write_params(int iw);
// Working entry x of parameter type itype and element code ni becomes
// x * factor + value.
void update(int itype, int ni, double value, double factor);

// Derived parameters: isolated-atom energies, multipole distances and
// additive terms, then the d-orbital one-centre set-up.
void calpar();
// One-centre sp integrals of the transition metals from their internal exponents.
void sp_two_electron();

// Literature references of the elements present; ends the job when an
// element has no parameters.
void refer();

// Table of the parameter values in use (HCORE).
void prtpar();
// One row of that table, written only when |value| > 1e-5.
void printp(int ni, std::string_view type, double value, std::string_view text);
// The "Parameters used" table that ends an archive entry.
void write_paras_used(int iunit);

// Parameter-development value returned by the hub with XFAC.
double xfac_value();
// The working set written as parameter source (DEP).
void create_parameters_for_pmx_c(std::string_view file_name, std::string_view num);

}  // namespace karvo
