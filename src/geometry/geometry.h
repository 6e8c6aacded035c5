// Geometry, coordinates, symmetry and solids.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Print the geometry (channel iw: table; other channels: data-set form).
void geout(int iprt);
// Gaussian-style Z-matrix output.
void geoutg(int iprt);
// PDB output.
void pdbout(int iprt);
// Cartesian coordinates of the real atoms from the geometry.
void gmetry(Array2<double>& geo, Array2<double>& coord);
// Impose the symmetry dependences on geo.
void symtry();

}  // namespace karvo
