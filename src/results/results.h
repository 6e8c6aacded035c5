// Results, population analysis and printing.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Final results print of the job, with its archive entry and PDB file.
// A verdict short of its test (see ends_short_of_test) and a final SCF that
// stopped unconverged at its iteration limit count the job as failed.
void writmo();
// Whether the end an optimiser reports in iflepo (the code of its
// termination message) came before its test was met: the line search that
// failed twice, the counts exceeded, the gradient test not passed, a
// failure, the NLLSQ cycles exceeded (and the message of a bug).
bool ends_short_of_test(int iflepo);
// The ionization potential of the current orbitals (the highest occupied
// level, also in UHF; half the open shell's self-repulsion added for one
// open level with C.I.), eV.
double ionization_potential();
// Connect the archive unit: the first time in a run the file is emptied,
// later (after it was closed) entries are added; false when it cannot be opened.
bool connect_archive();
// Opens the archive unit on the named file (open_unit's status and
// position).  When it cannot be opened the jobs go on without it: the run
// says so once on the standard error stream and ends with status 1.
bool open_archive_unit(const std::string& name, std::string_view status, std::string_view position = "asis");
// Forget the archive's run state (the file opened, the calculation it was
// opened in), as at the start of a run; for tests that run several runs.
void reset_archive_state();

// Electron population of each real atom: the sum of the diagonal density
// elements of its orbitals (packed density, or atom-pair blocks in VORLAN runs).
void chrge(View1<const double> p, View1<double> q);
void chrge_for_vorlan(View1<const double> p, View1<double> q);

// Print a packed lower triangle of order |n| with atom, orbital or plain labels.
void vecprt(View1<const double> a, int n);
void vecprt_for_vorlan(View1<const double> a, int n);
// Print columns 1..nc and rows 1..|nr| of a (leading dimension ndim), the
// value b(k) above column k.
void matout(View2<const double> a, View1<const double> b, int nc, int nr, int ndim);
// Print vectors with their values and symmetry labels; kind 2 molecular
// orbitals (a window around the highest occupied one), 4 C.I. vectors,
// 5 normal modes.
void matou1(View2<const double> a, View1<const double> b, int nc, int nr, int nb, int kind);

// Dipole moment (debye) from the density and the net charges q; mode 1 prints
// the table.  dipvec receives the vector in force-constant runs.
double dipole(View1<const double> p, Array2<double>& coord, View1<double> dipvec, int mode);
double dipole_for_vorlan(View1<double> dipvec, int mode);

// Size of the molecule along three perpendicular directions, printed on channel iprt.
void dimens(Array2<double>& coord, int iprt);

// Gradients of the variables atom by atom; net charge and gradient norms per residue.
void prtgra();
void modchg();
void modgra();

// pKa of the hydroxyl hydrogens: atoms and values in pKa order, atoms and
// values in atom order, and the count of the pKa-ordered entries.
void prtpka(Array1<int>& ipka_sorted, Array1<double>& pka_sorted, Array1<int>& ipka_unsorted,
            Array1<double>& pka_unsorted, int& no_pka);
// Load the pKa parameter set into the working parameters; the coefficients
// of pKa = c1 q + c2 r + c3.
void parameters_for_pka(double& c1, double& c2, double& c3);

// Analyses chosen by keywords in the final print.
void mullik();
// Overlap of the atomic orbitals (packed) rebuilt from the resonance
// integrals of the one-electron matrix h.
void mullik_overlap(View1<const double> h, View1<double> s);
// Forget what the analyses keep between calls (the graphics file's
// calculation and flags), as at the start of a run.
void reset_analyses_state();
void reset_dipole_state();
void bonds();
void bonds_for_vorlan();
// Spin density of the open-shell orbitals nclose+1..nopen, each occupied by
// fract, packed over n orbitals into s.
void dopen(View2<const double> c, int ldc, int n, int nclose, int nopen, double fract, View1<double> s);
void local(View2<double> c, int nocc, View1<double> eig, int mode, std::string_view label);
// Mix each set of equivalent localized orbitals (columns of l) so that the
// Fock operator of the canonical orbitals c0 and energies eig is diagonal
// over the set.
void resolv(View2<double> l, View2<const double> c0, int n, View1<const double> eig, int nocc);
void enpart();
void denrot();
// The class matrix of the bond frames (packed, order returned): the squared
// density elements of each pair turned into its bond frame, summed by s, p
// and d sigma, pi and delta classes, row sums on the diagonal.
int bond_class_matrix(Array1<double>& y);
void denrot_for_vorlan();
void molval(View2<const double> c, View1<const double> p, double rhfuhf);
void superd(View2<const double> c, View1<const double> eig, int norbs, int nelecs, int numat, View1<const int> nat);

}  // namespace karvo
