// Force constants, vibrations and thermochemistry.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/array.h"

namespace karvo {

// The FORCE job (also THERMO, DFORCE, IRC= from a normal mode).
void force();
// Rotational symmetry number of point group igroup (1 outside 1..60).
int rotational_symmetry_number(int igroup);

// Cartesian force-constant matrix (packed, millidynes/Angstrom) and dipole
// derivatives from central differences of gradients; nvib := -1 when the
// job stopped early with a restart dump.
void fmat(Array1<double>& fmatrx, int& nvib, double time_scf, double time_grad, Array2<double>& dipder,
          double& ref_heat, Array1<double>& ref_vectors, bool no_sym);
// Restart record of the force matrix: row = 0 reads it back, row > 0
// writes it (row = the last complete row).
void forsav(double& time, Array2<double>& dipder, int& row, Array1<double>& fmatrx, Array2<double>& coord, int nvar,
            double& ref_heat, Array1<double>& vectors, int& counter, Array1<double>& spare);

// Principal axes (rot, columns by increasing moment) and moments (amu
// Angstrom^2, zero below 3e-4) of the current coordinates, which are
// centred at the centre of mass unless NOREOR or FORCETS; the molecular
// weight and rotational data are printed once per calculation, and only
// then are a, b, c (cm-1, a the largest moment's) set.
void axis(double& a, double& b, double& c, Fixed2<double, 3, 3>& rot, Fixed1<double, 3>& moments);
// Forget the calculation whose first call axis has seen.
void reset_axis_state();
// Rotational constants (cm-1) of principal moments in amu Angstrom^2, smallest
// moment first; a zero moment gives 0.
void constants_of_moments(const Fixed1<double, 3>& moments, double& a, double& b, double& c);

// Normal modes and frequencies of the packed Cartesian matrix; cartesian
// asks for modes with a total motion of 1 Angstrom, otherwise mass-weighted
// ones.  fcopy receives the repaired matrix in dynes/cm.
void freqcy(Array1<double>& fmatrx, Array1<double>& freq, Array1<double>& travel, bool cartesian,
            Array2<double>& dipder, Array1<double>& symwork, Array1<double>& fcopy, bool no_sym);
// Frobenius norms of the 3 x 3 atom blocks of a packed matrix over 3 n
// coordinates, packed over the n atoms.
void atom_block_norms(View1<const double> f, int n, View1<double> out);
// Add the six rigid-body projectors, shifted to 40100..40600, to a packed
// matrix over 3 numat coordinates (weighted = 1: mass-weighted vectors).
void frame(View1<double> fmatrx, int numat, int weighted);
// Make the first element of largest magnitude of each of the n columns of
// the n x n matrix vecs positive.
void phase_lock(View2<double> vecs, int n);

// Temperatures of the thermochemistry table from THERMO(t1,t2,step): 298 K
// first, then the requested ones.
std::vector<double> thermo_temperatures();
// Partition functions, enthalpy, heat capacity and entropy of the ideal-gas
// rigid rotor and harmonic oscillator over the temperatures.
void thermo(double a, double b, double c, bool linear, double sym, View1<double> freq, int nvib, double heat);

// Description of the first nvib modes by the atom pairs carrying their energy.
void anavib(View1<const double> freq, View1<const double> dipt, int nvar, View2<const double> modes,
            View1<double> pair_dist, int nvib, View1<const double> fmatrx, View1<double> pair_energy);
// Bonding radius of an element (Angstrom) for the description of vibrations.
double bonding_radius(int element);
// Atoms i > j of packed pair index p = (i-1)(i-2)/2 + j.
void pair_of_index(long p, int& i, int& j);

// Force constants over the data set's coordinates from the Cartesian
// matrix fcart (packed, dynes/cm).
void intfc(View1<const double> fcart, Array1<double>& xparam, const Array2<double>& geo_in, const Array1<int>& na_in,
           const Array1<int>& nb_in, const Array1<int>& nc_in, const Array1<int>& labels_in, int natoms_in);

}  // namespace karvo
