// The routines of eigenvector following and the driver state they share.
#pragma once

#include "modules/array.h"

namespace karvo {

// Settings and counters of the driver, kept across its calls within one
// calculation (efstr sets them up).
struct EfSettings {
  int ihess = 0;        // cycles since the Hessian was last computed
  int ntime = 0;        // periodic dumps written
  int iloop = 1;        // > 0 restart inside the Hessian, <= 0 inside the optimisation
  int igthes = 0;       // start Hessian: 0 diagonal, 1 one-sided, 2 from disk, 3 central, 4 continue
  int mxstep = 2000;    // cycle limit
  int ireclc = 999999;  // recompute the Hessian every this many cycles
  int iupd = 2;         // update: 0 none, 1 Powell, 2 BFGS
  double dmax = 0.2, ddmax = 0.5, ddmin = 1.0e-4;  // trust radius and its bounds
  double tol2 = 1.0;    // gradient-norm criterion
  double time1 = 0.0, time2 = 0.0;
  double odmax = 0.0, odd = 0.0, oolde = 0.0;  // the last accepted step, for the undo path
  bool scf1 = false, lupd = true, ldump = false, rrscal = false, donr = true;
};

// Arrays of the driver that travel to the restart record (the Hessian is
// common_arrays_c::hesinv, its backup ef_c::bmat).
struct EfArrays {
  Array1<double> uc;     // eigenvector backup, nvar * nvar
  Array1<double> oldf;   // previous gradient
  Array1<double> d;      // step
  Array1<double> vmode;  // followed mode
};

using Ipow = Fixed1<int, 9>;

void efstr(Array1<double>& xparam, double& escf, EfSettings& s, int& nvar, EfArrays& a);
// ipow(9) 1 (final) or 2 (periodic) writes the record, anything else reads it.
void efsav(double& tt0, double& funct, Array1<double>& grad, Array1<double>& xparam, int& iloop, Ipow& ipow,
           EfArrays& a);
void gethes(Array1<double>& xparam, int igthes, int& iloop, EfArrays& a, double& escf);
void updhes(int nvar, int iupd, const Array1<double>& oldf, const Array1<double>& d);
void prjfc(Array1<double>& hess, const Array1<double>& xparam, int nvar);
void prthes(const Array1<double>& eigval, int nvar, const Array1<double>& hess, const Array1<double>& u);
void formd(const Array1<double>& eigval, const Array1<double>& fx, int nvar, double dmax, double ddmin, bool ts,
           bool& lorjk, bool rrscal, bool donr, const Array1<double>& u, Array1<double>& d, Array1<double>& vmode);
void overlp(double dmax, double ddmin, int& newmode, int nvar, bool& lorjk, const Array1<double>& u,
            Array1<double>& vmode);

}  // namespace karvo
