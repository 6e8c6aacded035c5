// Geometry routines that the molecular set-up and the energy hub call and
// that the geometry subsystem does not declare yet.  Their least forms are
// in pending_hub.cpp; this header goes when geometry.h declares them.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo {

// Point group of the current geometry and, when wanted, symmetry labels
// of the vectors (itype 1 orbitals, 2 vibrations, 3 C.I. states).
void symtrz(View2<double> vects, View1<double> eigs, int itype, bool wanted);
// Unit-cell set-up of polymers, layers and crystals.
void setcup();
// Length, area or volume of the first nvecs translation vectors.
double volume(const Fixed2<double, 3, 3>& vecs, int nvecs);
// Dihedral angle i-j-k-l of the points xyz(:, i..l), radians, 0 to 2 pi.
void dihed(View2<double> xyz, int i, int j, int k, int l, double& angle);

namespace symmetry_c {
// Name of the point group found by symtrz ("????" until one is found).
inline std::string name = "????";
}  // namespace symmetry_c

}  // namespace karvo
