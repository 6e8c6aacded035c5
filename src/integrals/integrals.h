// NDDO integrals: overlap and resonance integrals, two-electron and
// electron-core integrals of atom pairs, core-core repulsion, their
// point-charge limit, periodic image sums, and the tables and one-centre
// set-up of the multipole model with d orbitals.
//
// Distances in Angstrom and energies in eV unless said otherwise; positions
// are three doubles.  Charge distributions of an atom are numbered as the
// lower triangle of its orbitals (s, px, py, pz, dx2-y2, dxz, dz2, dyz, dxy)
// by rows; a pair block holds A's distribution as the slow index.
#pragma once

#include "modules/array.h"

namespace karvo {

// Overlap and resonance integrals.

// Resonance block smat (9 x 9, rows the orbitals of ni) of the pair at xi, xj.
void h1elec(int ni, int nj, const double* xi, const double* xj, View2<double> smat);
// Forget the calculation whose settings h1elec, point and solrot read (for
// drivers that run several inputs in one process).
void reset_h1elec_state();
void reset_point_state();
void reset_solrot_state();
// Overlap matrix di (9 x 9) in the molecular frame; xj is the vector from
// the first atom to the second.
void diat(int ni, int nj, const double* xj, View2<double> di);
// Rotation coefficients c(l, k, n) (75 values, 3 x 5 x 5) of shell l,
// molecular component k and local component n for the vector (x, y, z);
// r its length.
void coe(double x, double y, double z, int norbi, int norbj, View1<double> c, double& r);
// Local overlap of Slater functions (na, la - 1, ua) and (nb, lb - 1, ub)
// for |m| = m - 1 at distance r (Angstrom); a0 the Bohr radius.
double ss(int na, int nb, int la, int lb, int m, double ua, double ub, double r, double a0);
// bf(1..13) = B_0(x) .. B_12(x).
void bfn(double x, View1<double> bf);
// Closed-form sigma and pi sp overlaps of two light atoms into the local
// block s(3, 3, 3) (27 values).
void diat2(int ni, double zsi, double zpi, double r, int nj, double zsj, double zpj, View1<double> s, double a0);
// Auxiliary integrals of case ii of diat2 (rab in bohr) into overlaps_c.
void set(double s1, double s2, int na, int nb, double rab, int ii);

// Two-electron and electron-core integrals.

// Pair block of atoms ni, nj at w (d_A x d_B values), kr advanced by its
// size; e1b (45) attraction of A's distributions to B's core, e2a (45) of
// B's to A's; enuc the core-core repulsion.
void rotate(int ni, int nj, const double* xi, const double* xj, View1<double> w, int& kr, View1<double> e1b,
            View1<double> e2a, double& enuc);
// The 22 local sp two-electron integrals ri at distance r, and the core
// (ss|ss) integral gab.
void reppd(int ni, int nj, double r, View1<double> ri, double& gab);
// Rows 1-4 of the local core integrals core(10, 2); r in bohr.
void spcore(int ni, int nj, double r, Fixed2<double, 10, 2>& core);
// Adds the rotated core integrals of mndod_c::cored into the packed triangle
// h: rows ia..ib for A, jc..jd for B.
void elenuc(int ia, int ib, int jc, int jd, View1<double> h);
// One-centre block (d x d) of element ni at w; kr advanced by d*d.
void wstore(View1<double> w, int& kr, int ni, int d);
// Body of the pair integrals (rotate without its coincident-atom case).
void rotatd(int ni, int nj, const double* xi, const double* xj, View1<double> w, int& kr, double& enuc);
// Local frame, rotation coefficients and product tables of the pair; r the
// length of xj - xi.
void rotmat(int ni, int nj, const double* xi, const double* xj, double& r);
// Local two-electron integrals rep (491) and rows 5-10 of core; r in bohr.
void reppd2(int ni, int nj, double r, View1<const double> ri, View1<double> rep, Fixed2<double, 10, 2>& core);
// Multipole integral (in hartree) of A's local distribution ij with B's kl
// (packed local numbers; 0 stands for the atom's core); r in bohr.
double rijkl(int ni, int nj, int ij, int kl, double r);
// Interaction of multipoles of orders l1, l2 and component |m| with charge
// separations da, db and squared additive term a, at r (bohr).
double charg(double r, int l1, int l2, int m, double da, double db, double a);
// First half of the rotation (over B's distributions) of the local
// integrals rep, for d_A and d_B distributions.
void tx(int da, int db, View1<const double> rep);

// Core-core repulsion; r in bohr on entry, in Angstrom on return.
void ccrep(int ni, int nj, double& r, double& enuc, double gab);

// Point-charge limit.

// pc = e^2/r (eV) and w, the PM7 weight of the NDDO value, at r.
void to_point(double r, double& pc, double& w);
// The capped distance of the point-charge switch of solids.
double trunk(double r);
// Point-charge form of a pair: r replaced by the capped distance, block w of
// n values, e1b, e2a and enuc.
void point(double& r, int ni, int nj, View1<double> w, int& n, View1<double> e1b, View1<double> e2a,
           double& enuc);
// Blend of a pair's integrals with their point-charge form at r.
void nddo_to_point(View1<double> w, View1<double> e1b, View1<double> e2a, double& enuc, double r, int ni, int nj);

// Periodic image sums: Coulomb-type block wj and exchange-type block wk.
void solrot(int ni, int nj, const double* xi, const double* xj, View1<double> wj, View1<double> wk, int& kr,
            View1<double> e1b, View1<double> e2a, double& enuc);

// Tables and one-centre set-up of the multipole model.

// Factorial and binomial tables.
void fbx();
// Charge-distribution tables of the d-orbital integrals.
void fordd();
// Additive terms, charge separations and d one-centre integrals of the
// elements, after the derived parameters of the job.
void inid();
void aijm(int ni);
void ddpo(int ni);
void inighd(int ni);
// The twelve Slater-Condon radial integrals of element ni (eV).
void scprm(int ni, double& f0dd, double& f2dd, double& f4dd, double& r0sd, double& r2sd, double& f0pd,
           double& f2pd, double& g1pd, double& g3pd, double& q1, double& q2, double& q3);
// Radial integral R^k of Slater functions (na, ea) (nb, eb) | (nc, ec) (nd, ed), eV.
double rsc(int k, int na, double ea, int nb, double eb, int nc, double ec, int nd, double ed);

}  // namespace karvo
