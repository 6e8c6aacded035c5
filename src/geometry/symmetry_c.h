// Symmetry dependences, operations, atom maps, point group and labels.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::symmetry_c {
// Symmetry dependences.
inline Array1<double> depmul;
inline Array1<int> locpar, idepfn, locdep;

// Point-group detection.  elem(:, :, slot): one 3 x 3 operation per slot;
// during detection slot i holds test operation i, afterwards slot c holds
// class c of the group found.  ielem: 1 when the operation of the slot maps
// the molecule onto itself.  jelem(slot, atom): the image of the atom.
// cub: the cubic tilt of the C3 and S6 matrices.
inline Array3<double> elem = Array3<double>(3, 3, 20);
inline Fixed1<int, 20> ielem;
inline Array2<int> jelem;
inline Fixed2<double, 3, 3> cub;

// The group found: library number, name, classes (identity + generators),
// representations, representation names jx, operation code of each class
// jy, characters group(representation, class).
inline int igroup = 1;
inline std::string name = "C1  ";
inline int nclass = 1;
inline int nirred = 1;
inline Fixed1<std::string, 24> jx;
inline Fixed1<int, 8> jy;
inline Array2<double> group = Array2<double>(20, 5);

// Operations of the full group for the force matrix: r(:, :, k) is the
// transpose of the position matrix of operation k (k = 1 the identity),
// ipo(atom, k) the image of the atom; nsym operations, the first nent
// taken from elem.
inline Array3<double> r = Array3<double>(3, 3, 120);
inline Array2<int> ipo;
inline int nsym = 0;
inline int nent = 0;

// Labels: representation name and running number of each vector.
inline Array1<int> jndex;
inline Array1<std::string> namo;
// Label of the electronic state (state_irred_rep blank when none applies).
inline int state_qn = 0;
inline std::string state_spin = std::string(8, ' ');
inline std::string state_irred_rep = std::string(4, ' ');
}  // namespace karvo::symmetry_c
