// State of the localized-orbital SCF read by other subsystems.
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
// Residues: residue of each real atom (0 none), first atom of each residue,
// residue of each atom (negative backbone, positive side chain, 0 none),
// four-character residue names.
inline Array1<int> at_res, res_start, iopt;
inline Array1<std::string> allres;
// Partial gradient of the RAPID option: mode 0 full gradient, -1 store the
// frozen part, 1 use it; jopt the atoms being optimised (increasing);
// part_dxyz the frozen part (3 x numat l123).
inline int mode = 0;
inline Array1<int> jopt;
inline Array2<double> part_dxyz;
}  // namespace karvo::vorlan_c
