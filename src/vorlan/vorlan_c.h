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
}  // namespace karvo::vorlan_c
