// Geometry routines that the molecular set-up, the energy hub and the final
// print call and that the geometry subsystem does not declare yet.  Their least forms are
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
// Apply the 3 x 3 matrix r to the n vectors (columns of xyz): with mode >= 0
// each v becomes (r(:,1).v, r(:,2).v, r(:,3).v), with mode < 0 r.v.
void symopr(int n, View2<double> xyz, int mode, const Fixed2<double, 3, 3>& r);
// Unit-cell lines of solids; each writes nothing when the channel is negative.
void write_unit_cell_hof(int channel);
void write_cell(int channel);
void write_pressure(int channel);

namespace symmetry_c {
// Name of the point group found by symtrz ("????" until one is found).
inline std::string name = "????";
// Label of the electronic state (state_irred_rep blank when none applies).
inline int state_qn = 0;
inline std::string state_spin = std::string(8, ' ');
inline std::string state_irred_rep = std::string(4, ' ');
}  // namespace symmetry_c

}  // namespace karvo
