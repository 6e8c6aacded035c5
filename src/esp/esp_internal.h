// Helpers shared by the routines of the electrostatic-potential code.
#pragma once

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "esp/esp_c.h"
#include "modules/array.h"

namespace karvo {

// One shell of points on the spheres of radius r(i) around the atoms at
// xyz (the atoms of common_arrays_c::nat), dens points per square
// Angstrom, less those inside a neighbouring sphere; emit receives each
// point and returns false to stop.  A crowded atom (over 200 neighbours)
// ends the job with `crowded`; a sphere of no points (a radius below 0.01
// Angstrom, the program's zero, or fewer than one point at dens) with
// "VECTOR LENGTH OF ZERO IN SURFAC" and its cause, in words of `layer`
// (the layer's number and its scale, from layer_scale); false then.
// The most points one sphere of a shell gives (its points are spread
// evenly; a denser sphere is held to this many).
inline constexpr int max_sphere_points = 1000;
struct PointLayer {
  int number;         // from 1
  std::string scale;  // layer_scale's words
};
bool shell_points(View2<const double> xyz, View1<const double> r, int n, double dens, std::string_view crowded,
                  const PointLayer& layer, const std::function<bool(const double*)>& emit);
// The scale of the radii of layer `layer` (from 1), SCALE= raised by
// SCINCR= for each layer after the first, as a message names it:
// "SCALE=1.400", or "(SCALE=1.400 plus 3 x SCINCR=-0.500)" for the fourth.
std::string layer_scale(int layer, double scale, double scincr);
// NSURF= layers of points: below 1 none are made, and the job ends (after
// "No points were made for the <fit> fit; no charges are fitted") naming
// NSURF; false then.
bool layers_asked(int nsurf, std::string_view fit);

// Williams radius (Angstrom) of element z, 0 where none is known.
double williams_radius(int z);
// Van der Waals radius (Angstrom) of element z, 0 where none is known.
double vdw_radius(int z);
// eq(i, j): atoms i and j are mapped onto each other by the point group of
// the n atoms at xyz (every atom is equivalent to itself).
void equivalent_atoms(View2<const double> xyz, int n, Array2<bool>& eq);
// Every non-zero charge becomes its own sign times the mean magnitude of the
// charges of the atoms equivalent to it, the means taken from q as given.
void average_charges(View1<double> q, const Array2<bool>& eq, int n);

// The constraint rows of a charge fit (each one value per atom) with their
// targets, reduced to an independent set: a row that is zero or a
// combination of earlier rows (the dipole rows of a planar or linear
// molecule) is not kept.  consistent is false when such a row asks for a
// value the kept rows do not give (by more than target_tol).
struct FitConstraints {
  std::vector<bool> kept;
  bool consistent = true;
};
// Printed when the dipole asked for cannot be given by the charges.
inline constexpr const char* dipole_not_reproduced =
    " The dipole asked for points off the plane or line of the atoms: that part of it is not fitted"
    " (check DIPX=, DIPY=, DIPZ=)";
FitConstraints independent_constraints(const std::vector<std::vector<double>>& rows,
                                       const std::vector<double>& targets, double target_tol);

// F_m(t), m = 0..mmax (mmax at most 2): a seven-term Taylor expansion about
// the nearest point of the table fv, or the asymptotic form beyond tf.
inline void boys_table(double t, int mmax, double* f) {
  using esp_c::fac;
  using esp_c::fv;
  using esp_c::tf;
  constexpr double pi = 3.14159265358979323846;
  if (t > tf(mmax + 1)) {
    const double s = std::sqrt(pi / t);
    f[0] = 0.5 * s;
    if (mmax >= 1) f[1] = 0.25 * s / t;
    if (mmax >= 2) f[2] = 0.375 * s / (t * t);
    return;
  }
  const int i = static_cast<int>(20.0 * t + 0.5);
  const double d = 0.05 * i - t;
  double pw[7];
  pw[0] = 1.0;
  for (int k = 1; k < 7; ++k) pw[k] = pw[k - 1] * d;
  for (int m = 0; m <= mmax; ++m) {
    if (m < 2 && t > tf(m + 1)) {
      const double s = std::sqrt(pi / t);
      f[m] = m == 0 ? 0.5 * s : 0.25 * s / t;
      continue;
    }
    double s = 0.0;
    for (int k = 6; k >= 0; --k) s += fv(m + k, i) * pw[k] * fac(k + 1);
    f[m] = s;
  }
}

// Exact potential (atomic units) at the points xyz (bohr, three a point) of
// the cores and the valence density p of the grid code (coord in bohr).
void grid_potential(const std::vector<double>& xyz, std::vector<float>& v);

// Screening constants of the PMEP model (1/Angstrom, Angstrom); zero for
// elements the model does not cover.
void mep_screening(int z, double& alpw, double& aw);
// The diagonal density blocks of the atoms, atom after atom, each its lower
// triangle by rows (the layout pmepco reads).
void atom_blocks(Array1<double>& pb);
// Charges and RMS deviation (kcal/mol) of the last MEP charge fit.
inline std::vector<double> last_mep_charges;
inline double last_mep_rms = 0.0;

// The density of the grid code over the non-orthogonal Slater basis into
// p (off-diagonal elements doubled), and coord turned into bohr.
void grid_density();
// The coarse grid (bohr) around coord, i fastest: its box lo..hi.
void coarse_grid(double* lo, double* hi, std::vector<double>& xyz);
// The seven-term model fitted to the potentials v at the points xyz;
// coef(1..7 numat), returns the window's upper bound on |v|.
double fit_grid_model(const std::vector<double>& xyz, const std::vector<float>& v, std::vector<float>& coef);

// The reordered Gaussian basis of the ESP potential (s functions, then px,
// py, pz) in esp_c from the atoms in co and the expansion tables of icd
// Gaussians; false (job ended) when an element needs a row they lack.
bool esp_basis();

// The Boys table fv and the reciprocal factorials (once per potential calculation).
void boys_tables();

}  // namespace karvo
