// Dispersion and hydrogen-bond corrections.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "modules/array.h"

namespace karvo {

// Bond-specific corrections (kcal/mol): 6 per two-coordinate carbon
// triple-bonded to carbon; the nitrogen planarity term and its value for one
// centre (nitrogen i bonded to j, k, l); the Si-O-H angle term and its value
// for one centre.
double c_triple_bond_c();
double nsp2_atom_correction(View2<const double> xyz, int i, int j, int k, int l);
double si_o_h_bond_correction(View2<const double> xyz, int s, int o, int h);
double nsp2_correction();
double si_o_h_correction();
// The centres of those two terms, from the bond lists: each nitrogen with
// three bonded atoms, fewer than two of them hydrogen (the nitrogen and
// its bonded atoms in list order), and each oxygen bonded to a silicon and
// a hydrogen (the last of each in its list: silicon, oxygen, hydrogen).
std::vector<std::array<int, 4>> nsp2_centres();
std::vector<std::array<int, 3>> si_o_h_centres();

// Dispersion, hydrogen-bond and halogen-bond correction (kcal/mol) of the
// PM6-D/H variants, PM6-D3 and PM7; with grad its Cartesian gradient is added
// to dxyz (kcal/mol per Angstrom).
void h_bond_correction(double& energy, bool grad);
// An atom list "(1-12,20)" of the method word: the listed atoms in set_a,
// all others in set_b, both ascending.  A number outside 1..numat ends the
// job (karerr).
void select_atoms(std::string_view text, int length, Array1<int>& set_a, int& nsa, Array1<int>& set_b, int& nsb);
// Damped pairwise dispersion (kcal/mol) over the pairs (list1(a), list2(b)):
// all of them with allpairs, else b > a (one list twice).
void pm6_dh_dispersion(double& energy, View1<const int> list1, View1<const int> list2, int count1, int count2,
                       bool allpairs);
// Whether element z has damped-dispersion parameters.
bool dispersion_parameters(int z);
// Dispersion energy of one pair of atoms (kcal/mol, before the overall
// scale), r in Angstrom, and its derivative with respect to r.
double dispersion_pair(int i, int j, double r, double& de_dr);

// The hydrogen-bond triples X-H...Y of set A (nsb = 0) or between sets A
// and B, into three columns of hblist; a full list ends the job (karerr).
void all_h_bonds(View1<int> col_x, View1<int> col_h, View1<int> col_y, int nsa, int nsb, int max, int& npairs);
void find_h__y_bonds(View1<const int> donors, int ndon, View1<const int> acceptors, int nacc,
                     View1<const int> hydrogens, int nh, View1<int> col_x, View1<int> col_h, View1<int> col_y, int max,
                     int& npairs);

// DH+ model: each listed pair completed with the reference atoms of donor
// and acceptor and the exclusion mark (columns 2-4, 6-8, 10; neighbour
// counts in na, nb); and the energy of one pair (kcal/mol).
void complete_dh_plus_pairs(Array2<int>& hblist, int npairs, Array1<int>& na, Array1<int>& nb);
double eh_plus(int pair, const Array2<int>& hblist, const Array1<int>& na, const Array1<int>& nb);
// PM6-DH2 term of the triple X-H...Y with the net charges of H and Y
// (kcal/mol; EC + ER); atoms (room for 5) and natoms receive the atoms it
// depends on.  The acceptor parameter a (bohr^2) of atom y.
double ec_plus_er(int x, int h, int y, double qh, double qy, double& ec, double& er, int* atoms, int& natoms);
double dh2_acceptor_parameter(int y);
// Halogen-bond energy (kcal/mol) of all Cl, Br, I with all N, O; with grad
// its gradient is added to dxyz.
double halogen_bond_energy(bool grad);
// Simple hydrogen-bond term of PM6-D3 (bohr, hartree): eabh the energy of
// one triple A...H...B, hbsimple the sum over the system (g, hartree/bohr,
// cleared and filled with want_gradient).
void eabh(int a, int b, int h, View2<const double> xyz, double r0, double scale, double& e);
void hbsimple(int n, View1<const int> iz, View2<double> xyz, double hbscale, double& ehb, bool want_gradient,
              View2<double> g);
// DFT-D3 dispersion with the simple hydrogen-bond term (kcal/mol; with
// want_gradient its gradient is added to dxyz).  The routines below work in
// bohr and hartree on the reference tables unpacked by copyc6 and setr0ab.
void dftd3(double& e, bool want_gradient, Array2<double>& dxyz);
void copyc6();
void limit(int& code_i, int& code_j, int& k_i, int& k_j);
void setr0ab(double bohr);
void ncoord(int n, View1<const int> iz, View2<const double> xyz, View1<double> cn);
double getc6(int zi, int zj, double cni, double cnj);
void edisp(int n, View1<const int> iz, View2<const double> xyz, double& e6, double& e8);
// Adds the gradient of -(s6 E6 + s18 E8) to g (hartree/bohr).
void gdisp(int n, View1<const int> iz, View2<const double> xyz, View2<double> g);
// Coordination numbers with dcn(c, i) = dCN(i)/dx_c(i) and dcnn(c, i, k) =
// dCN(i)/dx_c(k); the derivative of C6 of pair (i, j) by the coordinates of k.
void ncoorda(int n, View1<const int> iz, View2<const double> xyz, View1<double> cn, Array2<double>& dcn,
             Array3<double>& dcnn);
void anagrdc6(int n, View1<const double> cn, const Array2<double>& dcn, const Array3<double>& dcnn,
              View1<const int> iz, int i, int j, int k, double gc6[3]);
// An angle (radians) brought into [-pi, pi].
inline double wrap_angle(double x) {
  constexpr double pi = 3.14159265358979323846;
  if (x < -pi) x += 2.0 * pi;
  if (x > pi) x -= 2.0 * pi;
  return x;
}
// While it lives, the angle routines measure the coordinates as given (in a
// solid they would take each atom pair at its nearest image).
struct PlainCoordinates {
  int id;
  PlainCoordinates();
  ~PlainCoordinates();
};
// Angle i-j-k at j and torsion i-j-k-l (radians) of the plain coord.
double angle(int i, int j, int k);
double torsion(int i, int j, int k, int l);
// A smooth lower limit a of x, over the width 2b.
double truncation(double x, double a, double b);

// Geometry of the corrections.  distance: plain coordinates; connected:
// whether the nearest-image squared distance is below limit2, leaving the
// vector in vab, its image in cell_ijk and the distance in rab.
double distance(int i, int j);
double bonding(int i, int j, const Fixed1<double, 94>& radii);
bool connected(int i, int j, double limit2);
// Column of dxyz that holds atom k in the cell image (c1, c2, c3).
long image_column(int k, int c1, int c2, int c3);

}  // namespace karvo
