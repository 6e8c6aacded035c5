// Bonding radii and metal flags of the structure check, by element number.
#pragma once

#include "modules/array.h"

namespace karvo::mod_atomradii {
// Covalent radii (Angstrom, 999 = unknown), elements 1..106.
extern const Fixed1<double, 106> atom_radius_covalent;
// Elements treated as fully ionised metals; METAL= adds to them for the run.
extern Fixed1<bool, 106> is_metal;
}  // namespace karvo::mod_atomradii
