// Geometry routines that the molecular set-up and the energy hub call and
// that the geometry subsystem does not declare yet.  Their least forms are
// in pending_hub.cpp; this header goes when geometry.h declares them.
#pragma once

#include <string>

#include "geometry/symmetry.h"
#include "modules/array.h"

namespace karvo {

// Unit-cell set-up of polymers, layers and crystals.
void setcup();
// Length, area or volume of the first nvecs translation vectors.
double volume(const Fixed2<double, 3, 3>& vecs, int nvecs);
// Dihedral angle i-j-k-l of the points xyz(:, i..l), radians, 0 to 2 pi.
void dihed(View2<double> xyz, int i, int j, int k, int l, double& angle);

}  // namespace karvo
