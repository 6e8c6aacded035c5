// Configuration interaction state: the active space, its microstates and
// integrals, the states and the vectors of the chosen root.  The gradient
// code, the symmetry labels and the auxiliary file read it too.
#pragma once

#include "modules/array.h"

namespace karvo::meci_c {
inline int maxci = 1200;  // largest number of microstates; a full C.I. is cut to it
inline int nmeci = 22;    // largest active space
inline int nelec = 0;     // M.O.s below the active space (all doubly occupied)
inline int nmos = 0;      // active M.O.s
inline int lab = 0;       // microstates
inline int labsiz = 0;    // states computed (vectors in conf)
inline int nstate = 0;    // vectors of the root set in vectci
inline int k = 0;         // first state above the root set, then the state table's counter
inline int iiloop = 0, jloop = 0, is = 0;  // bookkeeping of the matrix builder
inline Array1<double> occa;                // (nmos) reference occupation per spin
inline Array2<int> microa, microb;         // (nmos, lab) alpha and beta occupations
inline Array1<int> nalmat;                 // (lab) alpha electrons of each microstate
inline Array<double, 4> xy;                // (nmos, nmos, nmos, nmos) (ij|kl), eV
inline Array3<double> dijkl;               // (norbs, nmos, nmos(nmos+1)/2) (ak|hj)
inline Array2<double> rjkab, rjkaa;        // (nmos, nmos) J and J - K
inline Array1<double> eig;                 // (lab + 1) state energies, ascending
inline Array1<double> conf;                // (lab * lab) state vectors, one per lab values
inline Array1<int> ispin;                  // (lab) 1 singlet .. 9 nonet, 10 undetermined, 0 not analysed
inline Array2<int> ispqr;                  // (lab, partners + 1) spin-exchange partners
inline Array1<double> vectci;              // vectors of the root set, lab values each
inline Array2<double> deltap;              // (nmos, nmos) active-space density change
inline Array1<double> cdiag;              // (lab) diagonal energies of the microstates
inline Array1<int> nbo;  // belongs to the analytical C.I. gradient
}  // namespace karvo::meci_c
