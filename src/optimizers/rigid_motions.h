// The rigid-body motions of an all-Cartesian problem: the directions along
// which the heat does not change at all (translations, and for a molecule the
// rotations; a solid whose cell is held fixed has translations alone).
#pragma once

#include "modules/array.h"

namespace karvo {

// True when the variables are the x, y, z of every real atom, in order, and
// the geometry is Cartesian.
bool all_cartesian_variables();

// An orthonormal basis t(1..n, 1..count) of the rigid-body motions of the
// atoms at the Cartesian variables x (n = 3 atoms); rotations only for a
// molecule, and of those only the independent ones (two for a linear
// molecule).  Returns the count.
int rigid_motions(const Array1<double>& x, int n, Array2<double>& t);

// v minus its components along the count orthonormal columns of t.
void remove_rigid_motions(Array1<double>& v, int n, const Array2<double>& t, int count);

}  // namespace karvo
