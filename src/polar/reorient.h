// Geometry preparation shared by the POLAR and STATIC jobs.
#pragma once

#include "modules/array.h"

namespace karvo {

// Turn coord (and the translation vectors) to the principal axes of inertia,
// printing the rotation matrix and the new coordinates.
void reorient_to_principal_axes();

// Make the geometry plain Cartesian coordinates of the real atoms, centred
// on their mean position: dummy atoms and translation vectors are dropped,
// na, nvar and ndep become 0.
void cartesian_real_atoms();

}  // namespace karvo
