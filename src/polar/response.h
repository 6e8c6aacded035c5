// Matrix kernels of the time-dependent Hartree-Fock response.  Every matrix
// is square n x n over orbitals, column by column (View2 with leading
// dimension n); see polar_c.h for the conventions.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo {

using Square = View2<double>;
using ConstSquare = View2<const double>;

// c = alpha op(a) op(b) + beta c for square n x n matrices, op "N" or "T";
// k the inner dimension (columns of op(a)), m x n the result.
void square_product(const char* ta, const char* tb, int m, int n, int k, double alpha, const double* a, int lda,
                    const double* b, int ldb, double beta, double* c, int ldc);

// ---- first order ----

// Dipole operator along ixyz (bohr): positions on the diagonal of every
// orbital of an atom, the s-p length dd between its s and p orbitals.
void hmuf(Square h, int ixyz, View2<const double> coord, View1<const int> nfirst, View1<const int> nlast,
          View1<const int> nat, int n, int numat);
// b = cvec^T a cvec.
void transf(ConstSquare a, Square b, ConstSquare cvec, int n);
// First-order coefficients from the perturbation g (M.O. basis, hartree) at
// the photon energy omega; diff the largest change against uold, iconv set
// to -1 when diff < tol; uold becomes u.  A denominator near zero or a value
// that is not finite ends the job (karerr).
void makeuf(Square u, Square uold, ConstSquare g, View1<const double> eig, int& iconv, int n, int nocc, double& diff,
            double tol);
// First-order density (A.O. basis) pt and half of it pa from u.
void densf(ConstSquare u, ConstSquare cvec, Square pt, Square pa, int n, int nocc, Square work);
// One-centre two-electron terms of the response density (eV) added to f:
// s-p atoms from their one-centre integrals; atoms with d orbitals take
// theirs in ffreq2, from the integral list as the SCF's Fock matrix does.
void ffreq1(Square f, ConstSquare pt, ConstSquare pa, ConstSquare pb, int n);
// Two-centre Coulomb and exchange terms of pt from the integral list w (eV),
// and the one-centre terms of atoms with d orbitals.
void ffreq2(Square f, ConstSquare pt, View1<const double> w);

// alpha at the photon energy omega (polar_c): first-order solutions for the
// three field directions, written to the scratch records of the mode (0 static,
// 1 at omega, 2 at 2 omega, 3 at 3 omega); w1..w8 work matrices.
void alphaf(int mode, double atol, int maxita, Square w1, Square w2, Square w3, Square w4, Square w5, Square w6,
            Square w7, Square w8, ConstSquare cvec, View1<const double> w);

// ---- second order (mode: 0 static, 1 second harmonic, 2 Pockels, 3 rectification) ----

// t = m2 m3 - m3 m2 + m4 m1 - m1 m4
void tf(ConstSquare m1, ConstSquare m2, ConstSquare m3, ConstSquare m4, Square t, int n);
// Product part of the second-order density from two first-order coefficient matrices.
void bdenin(Square o, ConstSquare u1, ConstSquare u2, ConstSquare c, int n, int nocc);
// p = 2 [a + C (U N - N U) C^T], q = p / 2.
void bdenup(ConstSquare a, ConstSquare u, ConstSquare c, Square p, Square q, int n, int nocc);
// Second-order coefficients; conv set to -1 when diff < tol, uold becomes u.
// A resonance or a value that is not finite ends the job.
void bmakuf(ConstSquare ua, ConstSquare ub, Square u, ConstSquare x, Square uold, ConstSquare g,
            View1<const double> eps, int& conv, int n, int nocc, double& diff, int mode, double& umax, double tol);
// Occupied-block Lagrangian e and k = Ua Ub + Ub Ua - Uab.
void epsab(Square e, View1<const double> eps, ConstSquare g, ConstSquare ga, ConstSquare gb, ConstSquare ua,
           ConstSquare ub, ConstSquare uab, Square k, int n, int nocc, int mode);
// a = a / hartree + b
void hplusf(Square a, ConstSquare b, int n);
// -Tr(a b)
double aval(ConstSquare a, ConstSquare b, int n);
void zerom(Square a, int n);
// mode 2 or 3: a = x b^T; otherwise a = b.
void fhpatn(Square a, ConstSquare b, int n, int mode, double x);

// beta at omega by second-order iterations: betaf for iwflb 0 (static) and
// 1 (second harmonic), six pairs; beopor for 2 (Pockels) and 3 (optical
// rectification), nine pairs.  m: 13 work matrices.
void betaf(int iwflb, int maxitu, double btol, Square* m, ConstSquare cvec, View1<const double> w);
void beopor(int iwflb, int maxitu, double btol, Square* m, ConstSquare cvec, View1<const double> w);

// beta from first-order solutions only (m: 12 work matrices): second
// harmonic (records at omega and 2 omega), Pockels and optical rectification
// (records at 0 and omega).  The trace forms (p, q) = (n, o) or (o, n):
// trudgu 2 Tr(Pp A^T Pq B Pq C), trugud 2 Tr(Pp A Pq B Pq C^T),
// trugdu 2 Tr(Pp A Pq B^T Pq C); betall and betal1 one tensor element.
void nonbet(Square* m);
// The average lines of beta_vector and beta_magnitude (polar_c): x, y, z, then
// the length; tag after the letter, unit after each value.
void beta_average_lines(const char* tag, const char* unit);
void nonope(Square* m);
void nonor(Square* m);
double trudgu(ConstSquare a, ConstSquare b, ConstSquare c, int p, int q, int ld);
double trugud(ConstSquare a, ConstSquare b, ConstSquare c, int p, int q, int ld);
double trugdu(ConstSquare a, ConstSquare b, ConstSquare c, int p, int q, int ld);
double betall(ConstSquare v, ConstSquare h, ConstSquare u1, ConstSquare g1, ConstSquare u2, ConstSquare g2, int o,
              int n);
double betal1(ConstSquare v, ConstSquare h, ConstSquare u1, ConstSquare g1, ConstSquare u2, ConstSquare g2, int o,
              int n);

// gamma at omega from stored solutions (m: 9 work matrices): optical Kerr
// effect, intensity-dependent refractive index, dc field-induced second
// harmonic and third harmonic generation.
void ngoke(int igam, Square* m);
void ngidri(Square* m);
void ngefis(Square* m);
void ngamtg(Square* m);

// Checks of an update of response coefficients: take_update fails (and ends
// the job) on a value that is not finite, else gives the largest change
// against uold and the largest element, and copies u into uold;
// near_resonance is true (and ends the job) when a denominator is below 1 meV.
bool take_update(ConstSquare u, Square uold, int n, double& diff, double& umax);
bool near_resonance(double d1, double d2);

// Message and end of job for a response that failed (divergence, resonance,
// a value that is not finite).
void polarizability_failed();
// Message and end of job for a response that stopped at its iteration
// limit (the option that sets the limit named): it is not printed as a
// result, nor is anything built on it.
void property_not_converged(const std::string& what, const char* option, int limit);

}  // namespace karvo
