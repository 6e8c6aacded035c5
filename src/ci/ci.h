// Configuration interaction: microstates over an active space of M.O.s,
// their matrix, the states with spins, labels and transition dipoles, and
// the density and matrix pieces of the chosen state.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// C.I. energy of the chosen state relative to the reference configuration
// (eV), from the M.O.s in c and eigs; with numat = 0 only releases its
// arrays.  Failures end the job and return 0.
double meci();

// Release the C.I. arrays and counts, as every job ends.
void release_ci_arrays();

// Add the density change of the chosen C.I. state to p (at most once per
// SCF: a second call before the next C.I. does nothing).
void mecip();

// Orbital energies e corrected for the reference occupation, the reference
// energy g and the diagonal of every microstate relative to it, from the
// active-orbital energies eps and the integrals xy.
void mecid(View1<const double> eps, double& g, View1<double> e, View1<double> diag, const Array<double, 4>& xy);

// n and m of "C.I.=(n,m)" in the keyword line: n after the parenthesis, m
// after the first comma of the eleven characters from "C.I.=(".  False
// (n, m untouched) without that keyword.
bool ci_window(int& n, int& m);

// Placements of nels electrons of one spin in nmos M.O.s, columns of
// iperm; ncol: capacity on entry, columns kept on return; limci: largest
// sum of occupation differences from the first column (0: no limit).
void perm(View2<int> iperm, int nels, int nmos, int& ncol, int limci);

// Integrals over the active M.O.s (columns of c1) into xy, and those with
// one index over all M.O.s (columns of c2) into dijkl; w1..w3 one-centre
// pair vectors of lm61 values.
void ijkl(View2<const double> c1, View2<const double> c2, int nelec, int nmos, Array3<double>& dijkl,
          View1<double> w1, View1<double> w2, View1<double> w3, Array<double, 4>& xy);
// y(kl) = d(kl) sum over (me) of (kl|me) f(me) x(me) over the molecule's
// one-centre pairs.
void partxy(View1<const double> x, View1<double> y, View1<const double> w);
// The two-centre block of partxy for the later atom A and atom B: w starts
// at the block (pa x pb values, pairs of A slow), pos advances by pa * pb;
// ya, yb accumulate.
void formxy(View1<const double> w, int& pos, View1<double> ya, View1<double> yb, View1<const double> xa, int pa,
            View1<const double> xb, int pb);

// Energy of the microstate (alpha, beta) with orbital energies e.
double diagi(View1<const int> alpha, View1<const int> beta, View1<const double> e, const Array<double, 4>& xy,
             int nmos);
// The packed C.I. matrix over the lab microstates of meci_c, diagonal
// diag, and the spin-exchange partners in ispqr.
void mecih(View1<const double> diag, View1<double> matrix, int nmos, int lab, const Array<double, 4>& xy);
// Elements between microstates I (row) and J differing by one alpha, one
// beta, two alpha, one alpha and one beta, or two beta electrons.
double aababc(View1<const int> ia, View1<const int> ib, View1<const int> ja, int nmos, const Array<double, 4>& xy);
double babbbc(View1<const int> ia, View1<const int> ib, View1<const int> jb, int nmos, const Array<double, 4>& xy);
double aabacd(View1<const int> ia, View1<const int> ib, View1<const int> ja, View1<const int> jb, int nmos,
              const Array<double, 4>& xy);
double aabbcd(View1<const int> ia, View1<const int> ib, View1<const int> ja, View1<const int> jb, int nmos,
              const Array<double, 4>& xy);
double babbcd(View1<const int> ia, View1<const int> ib, View1<const int> ja, View1<const int> jb, int nmos,
              const Array<double, 4>& xy);

// Squared transition-dipole components, oscil(1..3, b), between every
// computed state b and the root set kroot .. kroot + nstate - 1, summed
// over the root set ((e Angstrom)^2; a state's own term is left out);
// cact: the active M.O.s, vectors: the state vectors.
void ciosci(View2<const double> cact, int kroot, View2<double> oscil, View1<const double> vectors);

}  // namespace karvo
