// Path and grid state.
#pragma once

#include "modules/array.h"

namespace karvo::maps_c {
inline int latom = 0, lparam = 0;
inline int latom1 = 0, lpara1 = 0, latom2 = 0, lpara2 = 0;
inline Array1<double> react;
inline double rxn_coord = 1.0e9;
// Kept whole in the restart records of the optimisers.
inline int kloop = 0;                  // profil entries stored
inline int ijlp = 0, ilp = 0, jlp = 0, jlp1 = 0, ione = 0;  // grid counters (ijlp: surf entries)
inline double rxn_coord1 = 0.0, rxn_coord2 = 0.0;
inline Array1<double> surf;
// Reported DRC or IRC point: kinetic energy (energy lost in an IRC) and potential energy, kcal/mol.
inline double ekin = 0.0, rc_escf = 0.0;
// Its geometry (3, numat, Angstrom) and net atomic charges: the records of
// the auxiliary file are those of the reported point, not of the point the
// dynamics computed last.
inline Array2<double> rc_xyz;
inline Array1<double> rc_charges;
// Its orbitals and their energies (c, eigs; cb, eigb in UHF) from an SCF of
// its geometry, when rc_orbitals is set (only while its records are
// written).
inline bool rc_orbitals = false;
inline Array2<double> rc_c, rc_cb;
inline Array1<double> rc_eigs, rc_eigb;
}  // namespace karvo::maps_c
