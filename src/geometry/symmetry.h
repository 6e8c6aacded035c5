// Point groups, character tables, symmetry labels and the symmetry
// operations of the force matrix.
#pragma once

#include <vector>

#include "modules/array.h"

namespace karvo {

using Mat3 = Fixed2<double, 3, 3>;

// The one entry for the point group and symmetry labels.  vects: column
// vectors (orbitals, normal modes, or the active orbitals for states);
// eigs: one value per vector, ascending; itype 1 orbitals, 2 vibrations,
// 3 C.I. states; wanted: label the vectors.  With itype 2 and wanted
// false the group's operations are left in the input axes for the force
// calculation.  Sets symmetry_c name, igroup, namo, jndex, ...
void symtrz(View2<const double> vects, View1<const double> eigs, int itype, bool wanted);

// Point-group detection on coord(3, numat), a copy owned by the caller:
// centres it, leaves it in the input axes, returns the orientation r
// (columns: the symmetry axes in the input frame) and names the group.
void molsym(View2<double> coord, int& ierr, Mat3& r);
// Test of operation slot io with a tolerance on each component; nfix
// counts the atoms that are their own image.
void chi(double toler, View2<const double> coord, int io, int& nfix);
// Matrix of test operation code (1..20) into elem(:, :, slot).
void bldsym(int code, int slot);
// elem(:, :, slot) := a elem(:, :, slot) a^T.
void mult33(const Mat3& a, int slot);
// Turn the symmetry frame in the plane of its axes i and j.
void rotmol(int n, View2<double> coord, double s, double c, int i, int j, Mat3& r);
// Orientation of a spherical top; may clear spherical, may end the job.
void plato(View2<double> coord, Mat3& r, bool& spherical);
// Standard orientation of cubic and icosahedral molecules, cubic tilt.
void orient(int n, View2<double> coord, Mat3& r);
// Operations and atom maps of the identified group; ierr = 5 when one
// of them does not map the molecule onto itself.
void makopr(int n, View2<double> coord, int& ierr, Mat3& r);

// Identification of the group from ielem and its character table.
void cartab();
// Forget the keywords cartab read for the current calculation.
void reset_cartab_state();

// Labelling of n-component vectors (m: size of the character store).
void symoir(int itype, View2<const double> vects, View1<const double> eigs, int n, const Mat3& r, int m);
// Orbital i (column of vects) in the symmetry axes, u, and moved by the
// operation of class c, v (both 1..n).
void orbital_images(View2<const double> vects, View1<const int> codes, int i, int c, const Mat3& r, int n,
                    bool& rebuild, std::vector<double>& u, std::vector<double>& v);
// Character of vector i under class c (orbitals; normal modes).
double charmo(View2<const double> vects, View1<const int> codes, int i, int c, const Mat3& r, int n, bool& rebuild);
double charvi(View2<const double> vects, int i, int c, const Mat3& r, int n);
// Character of C.I. state i under class c; i = -1 releases its work space.
double charst(View2<const double> vects, View1<const int> codes, int i, int c, const Mat3& r, int n, bool& rebuild);
// d functions of an atom: h := the d part in the symmetry axes, d := h
// moved by the operation of class c.
void dtrans(View1<double> d, View1<double> h, int c, bool& rebuild, const Mat3& r);
// 5 x 5 matrix of the d functions for the axes in the columns of s, into
// t(:, :, k); the third column of s becomes the cross product of the first two.
void dtran2(Mat3& s, Array3<double>& t, int k);

// Vectors v (3 x n, in place): R^T v for mode >= 0, R v for mode < 0.
void symopr(int n, View2<double> coord, int mode, const Mat3& r);
// result := r a r^T.
void mat33(const Mat3& r, const Mat3& a, Mat3& result);
// Operations and atom maps of the force calculation, closed into the group.
void symr();
void symp();
// Root mean square distance between each atom's image under operation k
// and the atom it maps onto.
double operation_rms(View2<double> coord, int n, int k);
// Operation j, then operation i (the stored matrices are transposes).
Mat3 operation_product(int i, int j);
// Whether p is operation k (its elements within 0.01 in sum).
bool is_operation(const Mat3& p, int k);
// Rows of atom b generated from a lower atom; skip := 3 when done, else 0.
void sympop(View1<double> fmat, int b, int& skip, View2<double> dipole);
void symh(View1<double> fmat, View2<double> dipole, int b, int k, const Array2<int>& ipo);
// Average of the force matrix and dipole derivatives over the group.
void symt(View1<double> fmat, View2<double> dipole, View1<double> work);

}  // namespace karvo
