// Continuum solvation (COSMO): settings, cavity, screening charges in the
// core Hamiltonian and Fock matrix, gradient, C.I. terms and the surface file.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Once per calculation: settings from the keyword line, radii, point sets,
// the per-calculation arrays and the one-centre density map.
void cosini();
// Radii in use: the built-in table edited by VDW(...) of the keyword line.
void extvdw(View1<double> radii, View1<const double> defaults);
// Geodesic unit-sphere points with solid-angle weights (summing to 4 pi) in
// points(1:4, 1:n); n must be 10*3**k*m**2+2 with k = 0 or 1.
void dvfill(int n, View2<double> points);

// The cavity of the current geometry: segments, closure, area, volume and,
// when solvation is requested, the Cholesky factor of A.
void coscav();
// The closure of two spheres: pair areas, band areas, d(pair area)/d(distance)
// and the triple-point factor.
struct PairAreas {
  double pi, pj, bi, bj, dpi, dpj, c;
};
PairAreas ansude(double ri, double rj, double d, double rs);
// Cholesky factor of the packed matrix a (lower triangle by rows) in place,
// 1/L(k,k) on the diagonal; rowoff(k) = k(k-1)/2; status -1 after a negative pivot.
void coscl1(View1<double> a, View1<int> rowoff, int n, int& status);
// x = A^-1 y with the factor of coscl1.
void coscl2(View1<const double> a, View1<const int> rowoff, View1<double> x, View1<const double> y, int n);

// Potential at every segment from every one-centre distribution.
void mkbmat();
// Solvation core term added to enuclr (after all pairs of hcore).
void addnuc();
// Solvation one-electron term added to the diagonal of h.
void addhcr();
// Solvation term of the total density ptot added to the Fock matrix f.
void addfck(View1<double> f, View1<const double> ptot);
// The solvent's (static) response to a density change dp added to f: the
// electrons' part alone, linear in dp, with the converged state's charges,
// potentials and dielectric energy left as they are.
void addfck_response(View1<double> f, View1<const double> dp);
// Solvation terms of a VORLAN run: the core part into h and enuclr (atom-pair
// storage), and the density part into f, with solv_energy.
void addnucz();
void addfckz();
// How finely the solvated heat of the current cavity is resolved, kcal/mol:
// twice the largest share of a segment's dielectric energy that one of its
// surface points carries.  As atoms move, points flip between buried and free
// and the heat steps by about that much; 0 without a solvent.
double cosmo_resolution();
// The cavity of the current geometry kept, carried to the geometry in coord
// with the choices of its build (no surface point flips; A and B to match),
// and put back with its potentials once the atoms are back where they were.
void keep_cavity();
void move_cavity();
void restore_cavity();
// Solvation derivatives added to the Cartesian gradient dxyz.
void diegrd(Array2<double>& dxyz);
// The derivative of the solvent's one-centre Fock elements with coordinate
// axis (1..3) of atom at the frozen density, added to the packed matrix f.
void dfock_solvent(int atom, int axis, View1<double> f);

// w = C v over the one-centre distributions.
void ciint(View1<const double> v, View1<double> w);
// Correction of the C.I. roots eig for the optical response of the solvent.
// c: M.O.s (norbs rows); d: nmos x nmos work; cd: norbs x nmos work;
// vectci and conf as the C.I. keeps them (lab values per vector).
void dmecip(View2<const double> c, View2<double> d, View2<double> cd, View1<double> eig, View1<double> vectci,
            View1<const double> conf);

// Ends the job with a message of the solvation model, written to the
// output file too when the solvent is in the calculation (the end-of-job
// text reaches only the auxiliary file); the gas-phase area print fails quietly.
void cosmo_fail(std::string_view message);

// Write the COSMO surface file <job>.cos.
void coswrt();

// Runs with localized orbitals.
void ini_linear_cosmo();
void coscavz(Array2<double>& coord, Array1<int>& nat);

}  // namespace karvo
