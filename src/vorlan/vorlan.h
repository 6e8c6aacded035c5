// VORLAN localized-orbital SCF.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void set_up_vorlan_arrays();
void delete_vorlan_arrays();
void picopt(int mode);
void set_up_rapid();
void density_for_vorlan(Array1<double>& p, int mode, int nocc, Array1<double>& pa);
void hcore_for_vorlan();
void iter_for_vorlan(double& elect);
// Elements of the atom-pair storage before the block of atoms i and j
// (either order); -1 beyond the first cut-off, -2 beyond the second or unlisted.
long ijbo(int i, int j);
// Re-localize the "OCCUPIED" or "VIRTUAL" localized orbitals.
void local_for_vorlan(std::string_view label);
// Print the occupied and virtual localized orbitals.
void prtlmo();
// Canonical orbitals from the localized ones (printed when prt is true).
void eigen(bool store, bool prt);
// Localized orbitals of a VORLAN run from (mode 0) or to the density file.
void pinout(int mode);

}  // namespace karvo
