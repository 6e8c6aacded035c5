// Continuum solvation state read by the SCF, gradients, C.I. and the final print.
#pragma once

#include "modules/array.h"

namespace karvo::cosmo_c {
inline bool iseps = false;   // solvation requested
inline bool useps = false;   // solvation terms active in the one-electron and Fock matrices
inline bool noeps = false;   // the solvent-free SCF of the calculation is still to be done
inline double solv_energy = 0.0;
inline bool lpka = false;
inline double fepsi = 0.0;   // (eps - 1)/(eps + 0.5)
inline double ediel = 0.0;   // dielectric energy, eV
inline double area = 0.0;    // cavity area, square Angstrom
inline double cosvol = 0.0;  // cavity volume, cubic Angstrom
inline int nspa = 42;
inline Array1<double> abcmat, amat, arat, bh, bmat, cmat, cosurf, gden, phinet, qden, qdenet, qscat,
    qscnet, srad, sude, xsp;
inline Array1<int> iatsp, idenat, ipiden, isude, nn, nset, nsetf;
}  // namespace karvo::cosmo_c
