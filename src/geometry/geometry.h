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

}  // namespace karvo
