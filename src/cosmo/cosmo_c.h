// Continuum solvation state read by the SCF, gradients, C.I. and the final print.
//
// Settings come from the keyword check (fepsi, nspa) and from cosini; the
// cavity (segments, closure, area, volume, the factor of A) from the cavity
// builder; the potentials and charges from the core and Fock terms.  Arrays
// are allocated per calculation by cosini (the matrices by the cavity and
// B-matrix builders, sized from the segment count) and freed by free_arrays.
#pragma once

#include "modules/array.h"

namespace karvo::cosmo_c {

// Settings and counts.
inline double fepsi = 0.0;   // dielectric screening factor (eps - 1)/(eps + 0.5)
inline double fnsq = 0.0;    // optical screening factor (n**2 - 1)/(n**2 + 0.5)
inline double rsolv = 1.3;   // solvent radius, Angstrom
inline double disex2 = 0.0;  // squared centre distance below which segments interact through their points
inline int nspa = 42;        // segments per non-hydrogen sphere (rounded by cosini)
inline int nppa = 1082;      // size of the basis point set
inline Fixed1<int, 2> n0;    // segments per non-hydrogen sphere, per hydrogen sphere
inline int lenabc = 0;       // capacity of the per-segment arrays
inline int nps = 0;          // segments of the current cavity
inline int ioldcv = 0;       // cavity variant: nonzero skips the closure
inline int nipc = 0;         // closure pairs in isude
inline double area = 0.0;    // cavity area, square Angstrom
inline double cosvol = 0.0;  // cavity volume, cubic Angstrom
inline double ediel = 0.0;   // dielectric energy, eV
inline double solv_energy = 0.0;  // solvation energy added to the heat in VORLAN runs, eV

// Flags.
inline bool iseps = false;  // solvation requested
inline bool useps = false;  // solvation terms active in the one-electron and Fock matrices
inline bool noeps = false;  // the solvent-free SCF of the calculation is still to be done
inline bool lpka = false;   // a pKa evaluation is running

// Per segment (capacity lenabc; the lenabc+1 arrays have a spare element).
inline Array2<double> cosurf;  // (4, lenabc): x, y, z of the centre and the area
inline Array1<int> iatsp;      // atom of each segment
inline Array1<int> nar_csm;    // basis points of each segment
inline Array1<int> nsetf;      // start of a segment's point list; k(k-1)/2 once A is factorised
inline Array2<double> phinet;  // (lenabc+1, 3): potential from the cores, the electrons, total
inline Array2<double> qscnet;  // (lenabc+1, 3): screening charges, columns as phinet

// Per atom.
inline Array1<double> srad;   // sphere radius (without rsolv)
inline Array1<double> arat;   // segment area of each atom
inline Array1<double> qscat;  // screening charge of each atom
inline Array1<int> idenat;    // first one-centre density element of each atom
inline Array2<int> isude;     // (2, 30 numat): atom pairs of the closure

// One-centre density elements (lm61).
inline Array1<int> ipiden;     // position in the packed density (or the atom-pair storage)
inline Array1<double> gden;    // -1 diagonal, -2 off-diagonal
inline Array2<double> qdenet;  // (lm61, 3): charges, columns as phinet

// Matrices (not in VORLAN runs).
inline Array1<double> amat;  // Cholesky factor of A, packed by rows, 1/L(k,k) on the diagonal
inline Array2<double> bmat;  // (lm61, nps): potential at a segment from a unit one-centre charge
inline Array1<double> cmat;  // packed solvent matrix between one-centre distributions (zero)

// Point sets: unit vectors and solid-angle weights.
inline Fixed2<double, 4, 1082> dirvec;  // the basis points
inline Fixed2<double, 4, 1152> dirsm;   // n0(1) non-hydrogen then n0(2) hydrogen segment directions

// Frees every array of the module.
inline void free_arrays() {
  cosurf.deallocate();
  iatsp.deallocate();
  nar_csm.deallocate();
  nsetf.deallocate();
  phinet.deallocate();
  qscnet.deallocate();
  srad.deallocate();
  arat.deallocate();
  qscat.deallocate();
  idenat.deallocate();
  isude.deallocate();
  ipiden.deallocate();
  gden.deallocate();
  qdenet.deallocate();
  amat.deallocate();
  bmat.deallocate();
  cmat.deallocate();
}

}  // namespace karvo::cosmo_c
