// State of the dispersion and hydrogen-bond corrections kept from one call
// to the next (reset with the run state).
#pragma once

#include <vector>

#include "modules/array.h"

namespace karvo::corrections_c {

// Covalent radii (Angstrom) of elements 1 to 94 as published for DFT-D3.
inline constexpr double covrad_listed[94] = {
    0.32, 0.46, 1.20, 0.94, 0.77, 0.75, 0.71, 0.63, 0.64, 0.67, 1.40, 1.25, 1.13, 1.04, 1.10, 1.02, 0.99, 0.96, 1.76,
    1.54, 1.33, 1.22, 1.21, 1.10, 1.07, 1.04, 1.00, 0.99, 1.01, 1.09, 1.12, 1.09, 1.15, 1.10, 1.14, 1.17, 1.89, 1.67,
    1.47, 1.39, 1.32, 1.24, 1.15, 1.13, 1.13, 1.08, 1.15, 1.23, 1.28, 1.26, 1.26, 1.23, 1.32, 1.31, 2.09, 1.76, 1.62,
    1.47, 1.58, 1.57, 1.56, 1.55, 1.51, 1.52, 1.51, 1.50, 1.49, 1.49, 1.48, 1.53, 1.46, 1.37, 1.31, 1.23, 1.18, 1.16,
    1.11, 1.12, 1.13, 1.32, 1.30, 1.30, 1.36, 1.31, 1.38, 1.42, 2.01, 1.81, 1.67, 1.58, 1.52, 1.53, 1.54, 1.55};

// The radii of the bond tests: 4/3 of the listed ones, made from them at the
// first call of a run (so a reset run state never scales twice).
inline Fixed1<double, 94> covrad;
inline bool first = true;

// Driver: numcal at the last call, the terms chosen, the atom sets and the
// hydrogen-bond pairs of the last rebuild, and the coordinates it was made
// at.
inline int icalcn = 0;
inline std::vector<double> lists_made_at;
inline bool l_disp = false, l_h_bonds = false, dh_plus = false, d2x = false, d3 = false, twosets = false;
inline int nsa = 0, nsb = 0, max_h_bonds = 0, nrpairs = 0;
// Halogen index (Cl 1, Br 2, I 3) and acceptor index (N 1, O 2) by element.
inline Fixed1<int, 107> ix, joorn;
// Bonded neighbours kept for the donor and the acceptor of each DH+ pair.
inline Array1<int> nrbondsa, nrbondsb;

// Dispersion term: numcal at its last call.
inline int icalcn_disp = 0;

// DFT-D3: the reference tables are unpacked once per run.
inline bool d3_ready = false;

// The triple-bond term that atheat holds (kcal/mol), counted with the bond
// lists in force.
inline double triple_bond_heat = 0.0;

// Clears everything above (the run state as the program starts).
void reset();

}  // namespace karvo::corrections_c

namespace karvo::corrections_c::dftd3_c {

// The reference tables unpacked (once per run): C6 of element pair
// (zi, zj) and reference points (ki, kj) with the two reference coordination
// numbers, -1 where there are no data; the number of reference points of
// each element; R0 of each pair and the covalent radii in bohr; the factors
// Q(Z) = sqrt(0.5 r4/r2 sqrt(Z)); the hartree in kcal/mol.
inline std::vector<double> c6ab;
inline Fixed1<int, 94> mxc;
inline Fixed2<double, 94, 94> r0ab;
inline Fixed1<double, 94> rcov, r2r4;
// Reference coordination number of point k of element Z (the same in every
// row that holds it).
inline Fixed2<double, 5, 94> cnref;
inline double autokcal = 0.0, rthr2 = 0.0;
inline long c6_index(int zi, int zj, int ki, int kj, int component) {
  return ((((component - 1) * 5L + (kj - 1)) * 5 + (ki - 1)) * 94 + (zj - 1)) * 94 + (zi - 1);
}

}  // namespace karvo::corrections_c::dftd3_c
