// Geometry, coordinates, symmetry and solids.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// ---- Geometry input and output ----

// A coordinate as read (Angstroms or degrees) that a structure can hold:
// finite and within a million in size.  Every geometry reader refuses the
// others, so that no search over the atoms spans an absurd distance.
inline bool coordinate_in_range(double v) { return v >= -1.0e6 && v <= 1.0e6; }
// The first word of a line of values (words separated by blanks, commas or
// tabs: velocities, points of a path) that is not a number as written,
// with its place among the words (from 1) in `place`; empty when every word
// is one.
std::string word_not_a_number(std::string_view line, int* place = nullptr);

// Element numbers of the point charges (sparkles of +3, -3, +2, +1, -2 and
// -1): ions without orbitals, which add no atom a calculation could hold.
inline bool point_charge(int element) { return element == 100 || element == 101 || (element >= 103 && element <= 106); }

// Read the geometry block of a data set from channel iread.  The result
// code is left in molkst_c::natoms: > 0 lines read, 0 faulty or empty (a
// faulty block ends the job with its message; an empty one is left to the
// caller to report),
// -1 not in the program's own form (Gaussian style), -2 PDB records,
// -3 an archive file whose data set begins further on.
void getgeo(int iread, View1<int> labels, View2<double> geo, View2<double> coord, View2<int> lopt, View1<int> na,
            View1<int> nb, View1<int> nc, bool& int_);
// Print the geometry: iprt = 1 the table on the output file; any other
// value the data-set form on channel |iprt| (with comments, keyword and
// title lines first when iprt > 1).
void geout(int iprt);
// Whether every line's connectivity names lines that can give it a
// position; the first that does not is reported as ill-defined and the job
// ends.
bool connectivity_well_defined(View1<int> na, View1<int> nb, View1<int> nc);
// Gaussian-style Z-matrix input and output.
void getgeg(int iread, View1<int> labels, View2<double> geo, View2<int> lopt, View1<int> na, View1<int> nb,
            View1<int> nc);
void geoutg(int iprt);
// One value field of a Z-matrix atom line: a number, or a symbol (value -999).
void getval(std::string_view text, double& value, std::string& symbol);
// Name of a variable: the letter and the atom numbers that are not 0, the
// whole cut or padded to the length of name.
void xxx(char letter, int i, int j, int k, int l, std::string& name);
// Cell and pressure lines of polymers, layers and solids; each writes
// nothing when the channel is negative.
void write_unit_cell_hof(int channel);
void write_cell(int channel);
// Forget the step of the last cell line on the screen (a new data set).
void reset_write_cell_state();
void write_pressure(int channel);
// Formula units in the cell: from Z= and MERS=, else from the element counts.
int formula_units();
// PDB input and output.
void getpdb();
// pdbout: false (the job ended, nothing written) when a coordinate does not
// fit its columns of the record (-999.999 to 9999.999 Angstrom): a wider
// field would move the columns that PDB readers take the values from.
bool pdbout(int iprt);
// ---- Coordinates ----

// Cartesian coordinates of the real atoms from the geometry lines.
void gmetry(View2<double> geo, View2<double> coord);
// Forget which calculation had its system kind printed (for drivers that
// run several inputs in one process).
void reset_system_print();
// Internal coordinates of atoms 1..numat of xyz; na, nb, nc = 0 are chosen.
// Angles are multiplied by degree.
void xyzint(View2<const double> xyz, int numat, View1<int> na, View1<int> nb, View1<int> nc, double degree,
            View2<double> geo);
// Angle at atom j between atoms i and k, radians (nearest images in solids).
void bangle(View2<const double> xyz, int i, int j, int k, double& angle);
// Dihedral i-j-k-l, radians, 0 to 2 pi (nearest images in solids).
void dihed(View2<const double> xyz, int i, int j, int k, int l, double& angle);
// Minus the angle that turns plane vector (a1, a2) into (b1, b2); the
// inputs are normalised in place.
void dang(double& a1, double& a2, double& b1, double& b2, double& angle);
// Snapped angle of the keyword SNAP.
double snapth(double theta);
// NEWGEO: marked backbone carbon and nitrogen atoms become Cartesian.
void newflg();
// Distances of the real atoms of geo from geoa: their sum, the sum of their
// squares and the number of atoms; atoms moved more than 1 A are listed.
void geo_diff(double& total, double& squares, int& n);
// Move a to its centroid and turn it in steps to lie closest to b; fit is
// the root of the sum of squared distances afterwards.
void dock(View2<double> a, View2<const double> b, double& fit);

// ---- Unit cells ----

// Images and cut-off of a polymer, layer or crystal.
void setcup();
// Whether the cell of the current tvec keeps to the limits the input is held
// to (always for a molecule); a cell past them ends the job with its reason.
bool cell_within_limits();
// No cell images: the state of a molecule, and of a job whose cell is not set up yet.
void clear_cell_images();
// Length, area or volume of the cell of n translation vectors.
double volume(const Fixed2<double, 3, 3>& tvec, int n);
// Print n vectors as fractional coefficients of the cell's vectors (crystals).
void xyzcry(const Fixed2<double, 3, 3>& tvec, int n, View2<double> vectors, int channel);

// ---- Symmetry constraints ----

// Read (ndep = 0) or print (ndep > 0) the symmetry dependences.
void getsym(Array1<int>& locpar, Array1<int>& idepfn, Array1<int>& locdep, Array1<double>& depmul);
// Impose the dependences on geo.
void symtry();
// Value and coordinate (1..3) set by symmetry function m from reference atom loc.
void haddon(double& w, int& l, int m, int loc, View2<const double> geo, double depmul);
// AUTOSYM: tie optimisation variables of equal or opposite value.
void maksym(Array2<int>& loc, Array1<double>& xparam, Array1<double>& xyzt);

}  // namespace karvo
