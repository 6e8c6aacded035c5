// State of the eigenvector-following optimiser shared by its routines and
// read by the path drivers and the unit-cell summary.
#pragma once

#include "modules/array.h"

namespace karvo::ef_c {
inline double ddx = 0.0;     // length of the step last formed
inline int ef_mode = 0;      // mode followed in a transition-state search; 0 none
inline int iprnt = 0;        // print level 0..5
inline int negreq = 0;       // 1 transition state, 0 minimum
inline int nstep = 0;        // cycles done, counting those before a restart
inline double omin = 0.0;    // least overlap of the followed mode with its predecessor
inline double rmin = 0.0, rmax = 0.0;  // acceptable ratio of actual to predicted change
inline double skal = 0.0;    // scale applied to the last step
inline double xlamd = 0.0, xlamd0 = 0.0;  // shifts of the last step
inline Array2<double> alparm;  // (3, nvar) path-extrapolation coefficients
inline int iloop = 0;          // path-point counter
inline double x0 = 0.0, x1 = 0.0, x2 = 0.0;  // path-coordinate values
// Hessian backup of the driver, kept across calls of one calculation.
inline Array1<double> bmat;
}  // namespace karvo::ef_c
