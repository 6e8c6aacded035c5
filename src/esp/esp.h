// Electrostatic potential and surfaces: ESP charges fitted on van der Waals
// shells or a Williams grid, the potential grid file, and the PMEP model
// with its plane maps and charges.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Analyses run by the job driver after the final print.
void esp();
void pmep();

// Storage of the ESP job (mode 1 makes it for the current molecule).
void setup_esp(int mode);
// Append a point (Angstrom) to the point store, which grows as needed.
void add_esp_point(double x, double y, double z);

// Surface points.
void surfac();
void pdgrid();
// n unit vectors in u (3 per vector); n returns the number made.
void genun(View1<double> u, int& n);
bool collid(const double* point, double probe, View2<const double> cnbr, View1<const double> rnbr, int nnbr,
            int shape);
double dist2(const double* a, const double* b);

// Gaussian expansions of the valence Slater orbitals (three or six Gaussians).
void setup3();
void setupg();
// Boys function F_m(t); odd double factorial; overlap row of contracted function i.
void fsub(int m, double t, double& f);
double dex2(int m);
void ovlp(int i);

// Potential at the points and the charge fit.
void elesn();
void naicas();
void naicap();
void potcal();
void espfit();

// Potential grid file and its numerical pieces.
void new_esp();
void get_minus_point_five_overlap(View2<double> r);
void rys(double x, int n, double* u, double* w);
void vint(double& xint, double& yint, double& zint, int ni, int nj, double px, double py, double pz, double ax,
          double ay, double az, double bx, double by, double bz, double s);
void evec(float* v, double x, double y, double z, const double* xyz, int n);

// PMEP model.
void pmepco(View1<const double> pb, View1<const double> dist, const double* point, double& pot,
            View2<const double> coord, int lb, int iflag);
void drotat(int ni, const double* xi, const double* xj, double* e1b, double& enuc, double rij);
void mepchg(View2<const double> coord, View2<const double> points, int npts);
void mepmap(View2<double> coord);
void meprot(View2<double> coord, double* r0, double (&t)[3][3], double& xmax, double& ymax, int& icase, double step,
            View2<double> c, double& z0, int& iback);
void grids(View2<const double> coord, Array2<double>& points, int& npts);
void surfa(View2<const double> coord, Array2<double>& points, int& npts);

}  // namespace karvo
