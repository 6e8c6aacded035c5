// Auxiliary and exchange output files.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Auxiliary-file writers, current and older layout.
void current_version(std::string_view message);
void version0(std::string_view message);
// SYBYL file <job>.syb from the net charges, total charge, ionization potential and dipole.
void mpcsyb(View1<const double> q, int charge, double ip, double dipole);
// Mulliken populations and charges; a negative mode prints them without the SYBYL file.
void mpcpop(int mode);

}  // namespace karvo
