// What the C.I. driver keeps from one call to the next: the settings read
// once per calculation, the alpha and beta strings, and per-call work.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::meci_run {
inline int icalcn = -1;  // numcal at the last keyword reading
inline bool first1 = false;
inline bool geook = false, lspin1 = false, prnt2 = false, debug = false, large = false;
inline bool peci = false, cis = false, cisd = false, cisdt = false;
inline int limci = 0, mdim = 0, lroot = 1;
inline std::string root_ir = "XXXX";
inline bool sing = false, doub = false, trip = false, quar = false, quin = false, sext = false, octe = false,
            none = false;
inline int smult = -1;
inline double xx = 0.0;  // active electrons
inline int ne = 0;       // active electrons of the reference occupation
inline int kroot = 0;    // the chosen state
// Strings of each spin, their counts and electrons.
inline Array2<int> nperma, npermb;
inline int lima = 0, limb = 0, nupp = 0, ndown = 0;
inline bool getmic = false;
// Per call: active M.O. energies, spin terms, transition dipoles, the
// copy of the symmetry indices.
inline Array1<double> eiga, spin;
inline Array2<double> oscil;
inline Array1<int> nfa;
inline double eref = 0.0;  // reference energy of the last call
// The density change of the current states has been added to p.
inline bool density_added = false;
}  // namespace karvo::meci_run

namespace karvo {
// Microstates read after the MICROS heading of the data set (lab of them);
// false when the job was ended.
bool read_microstates(bool print);
// nalmat and the spin term of every microstate of meci_c.
void microstate_terms();
// S^2 of the state with coefficients c(0..lab-1), from the spin terms and
// the spin-exchange partners that the matrix builder listed.
double state_s2(const double* c);
// e(i) = eps(i) less the interaction of M.O. i with the reference
// occupation of the active space.
void bare_energies(View1<const double> eps, View1<double> e, const Array<double, 4>& xy);
// Energy of the reference occupation of the active space, from the bare
// energies e.
double reference_energy(View1<const double> e, const Array<double, 4>& xy);
}  // namespace karvo
