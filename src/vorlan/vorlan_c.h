// State of the localized-orbital SCF read by other subsystems; the
// structure check leaves its Lewis structure and residues here.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::vorlan_c {
inline int nres = 0;
inline bool rapid = false;
// Squared distance (Angstrom^2) beyond which resonance integrals are zero;
// set by the one-electron set-up of each calculation.
inline double cutofs = 10000.0;
// Orbitals of each atom in the atom-pair storage (1, 4 or 9).
inline Array1<int> iorbs;
// Localized orbitals: occupied and virtual counts.
inline int noccupied = 0, nvirtual = 0;
// Per-atom lists of the structure check (maxatoms entries): formal charge;
// unplaced valence electrons, later the real-atom number of each line;
// free orbitals, later the residue number of each atom (-100000 none).
inline Array1<int> ions, iz, ib;
// Lewis elements (a, b): a bond a-b, a lone pair (a, 0), an empty orbital
// (0, b), a provisional mark (-a, 0); lewis_tot of them.  icharges counts
// the atoms whose label carries a charge sign.
inline Array2<int> lewis_elem;
inline int lewis_tot = 0, icharges = 0;
// Residues: residue of each real atom (0 none), first atom (nitrogen) of
// each residue index, residue of each atom (negative backbone, positive
// side chain, 0 none), four-character residue names by residue number
// (-2..2000), backbone angles phi, psi, omega (degrees) by residue index,
// backbone atoms N, CA, C by residue number.
inline Array1<int> at_res, res_start, iopt;
inline Array1<std::string> allres;
inline Array2<double> angles;
inline Array2<int> bbone;
inline const char* const tyres[23] = {"GLY", "ALA", "VAL", "LEU", "ILE", "SER", "THR", "ASP", "ASN", "LYS", "GLU", "GLN",
                                      "ARG", "HIS", "PHE", "CYS", "TRP", "TYR", "MET", "PRO", "PRO", "PRO", "UNK"};
// Working fields of the residue search: backbone of the current residue
// (CA, C, O, next N), nitrogens of the current and next residue, residue
// type found (1..23), XENO entry matched, XENO entries (C, N, O, S counts
// and names; entry 1 is the empty one).
inline int nbackb[4] = {0, 0, 0, 0};
inline int iatom = 0, jatom = 0, k = 0, loop = 0, mxeno = 1;
inline int nxeno[11][4] = {};
inline std::string txeno[11];
// Partial gradient of the RAPID option: mode 0 full gradient, -1 store the
// frozen part, 1 use it; jopt the atoms being optimised (increasing);
// part_dxyz the frozen part (3 x numat l123).
inline int mode = 0;
inline Array1<int> jopt;
inline Array2<double> part_dxyz;
}  // namespace karvo::vorlan_c
