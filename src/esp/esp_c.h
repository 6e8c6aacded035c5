// State of the electrostatic-potential job: settings, the point store,
// potentials, fit results and the work arrays of the Gaussian integrals.
#pragma once

#include "modules/array.h"

namespace karvo::esp_c {

// Settings, counts and results.
inline double scale = 1.4;   // radius scale factor of the current shell
inline int layer = 1;        // the current shell's layer number, from 1
inline double scale0 = 1.4;  // SCALE=, the first layer's factor
inline double scincr = 0.2;  // SCINCR=, added for each later layer
inline double den = 1.0;     // surface points per square Angstrom
inline double dens = 1.0;    // copy of den taken by the shell generator
inline int nesp = 0;         // points in potpt
inline int iz = 0;           // total charge imposed on the fit
inline int idip = 0;         // 1: dipole constraints
inline double dx = 0.0, dy = 0.0, dz = 0.0;  // target dipole, Debye
inline double cf = 0.0;      // Debye per electron-bohr
inline double rms = 0.0, rrms = 0.0;
inline int icd = 6;          // Gaussians per Slater orbital
inline int npr = 0;          // primitives
inline int ncc = 0;          // contracted functions
inline int is_esp = 0;       // s primitives
inline int ip = 0;           // primitives in the reordered list
inline int ipx = 0;          // primitives per p block
inline int ipe = 0;          // last px primitive
inline int isc = 0;          // s functions

// 0! .. 7!, replaced once per run by their reciprocals.
inline Fixed1<double, 8> fac = [] {
  Fixed1<double, 8> t;
  double f = 1.0;
  for (int k = 1; k <= 8; ++k) {
    t(k) = f;
    f *= k;
  }
  return t;
}();
// Arguments above which F0, F1, F2 take their asymptotic forms.
inline const Fixed1<double, 3> tf = [] {
  Fixed1<double, 3> t;
  t(1) = 33.0;
  t(2) = 37.0;
  t(3) = 41.0;
  return t;
}();
// Cartesian powers of s, px, py, pz, dxx, dyy, dzz, dxy, dxz, dyz; the i*
// tables hold four times them.
inline const int jxn[10] = {0, 1, 0, 0, 2, 0, 0, 1, 1, 0};
inline const int jyn[10] = {0, 0, 1, 0, 0, 2, 0, 1, 0, 1};
inline const int jzn[10] = {0, 0, 0, 1, 0, 0, 2, 0, 1, 1};
inline const int ixn[10] = {0, 4, 0, 0, 8, 0, 0, 4, 4, 0};
inline const int iyn[10] = {0, 0, 4, 0, 0, 8, 0, 4, 0, 4};
inline const int izn[10] = {0, 0, 0, 4, 0, 0, 8, 0, 4, 4};

// Double factorials dex(-1..10) and the Boys table fv(m, i) = F_m(0.05 i).
inline Array1<double> dex = [] {
  Array1<double> a;
  a.allocate_range({{-1, 10}});
  return a;
}();
inline Array2<double> fv = [] {
  Array2<double> a;
  a.allocate_range({{0, 8}, {0, 820}});
  return a;
}();

// Per-job arrays (setup_esp).  The point store grows as points are added.
inline Array2<double> potpt;              // (3, capacity), Angstrom
inline Array1<double> es, esp_array;      // (capacity), atomic units
inline Array2<double> co;                 // (3, numat), Angstrom
inline Array1<double> rad;                // (numat)
inline Array1<double> b_esp;              // (numat + 4)
inline Array1<double> qsc;                // (numat)
inline Array1<double> cc, ex;             // (6 norbs)
inline Array2<double> cen;                // (6 norbs, 3), bohr
inline Array2<int> iam;                   // (6 norbs, 2)
inline Array1<int> ind, itemp;            // (6 norbs)
inline Array1<double> temp;               // (6 norbs)
inline Array1<int> indc;                  // (norbs)
inline Array2<double> ovl, cespm2, cespm; // (norbs, norbs)
inline Array1<double> cespml, cesp;       // (norbs * norbs)
inline Array2<double> espi;               // (norbs, norbs)
inline Array2<double> f0, f1, ce, u_esp, exs, expn, rnai, rnai1, rnai2, ewcx, ewcy, ewcz, exsr;  // (6 norbs, 6)
inline Array1<double> dx_array, dy_array, dz_array, td;  // (6 norbs)
inline Array1<int> ird;                   // (6 norbs)
inline Array2<bool> cequiv;               // (numat, numat), charge averaging
// Pair arrays of the p-p phase, allocated and freed there.
inline Array1<double> pf0, pf1, pf2, pexs, pce, pexpn, ptd, pewcx, pewcy, pewcz;

}  // namespace karvo::esp_c
