// Reaction paths, grids and dynamics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modules/array.h"
#include "modules/files.h"

namespace karvo {

void react1();
void grid();
void paths();
void pathk();

// DRC or IRC run.  start: the velocities of the data set (VELO), or the
// normal modes by columns of 3 numat rows (IRC=n starts along column |n|);
// its first 3 numat values are work space.  freqs: the frequencies of the
// modes (cm-1).
void drc(Array1<double>& start, Array1<double>& freqs);

// Print control of a DRC or IRC: called after every step with the step to
// the next point (s), the coordinates, the reference coordinates, the
// kinetic energy (energy lost in an IRC), a value only recorded, the total
// energy (set at the first call), the velocities, the watched internal
// coordinates (atom, kind) and their count, and whether the
// potential-energy turning points are analysed.  With molkst_c::escf below
// -1e8 it only appends its restart records to *dump.
void prtdrc(double deltt, View1<const double> xparam, View1<double> ref, double ekin, double& grtot, double& etot,
            View1<const double> velo, const Array2<int>& mcoprt, int ncoprt, bool parmax,
            std::vector<files::Record>* dump = nullptr);
// Reads the print control's records from the open restart file (after the
// driver's), for its first call; false when one is missing or of another length.
bool prtdrc_read_restart();
// Parabola a + b t + c t^2 through (0, f0), (t1, f1), (t2, f2).
void quadr(double f0, double f1, double f2, double t1, double t2, double& a, double& b, double& c);
// One reported point, at offset t on the parabolas of the last three points.
void drcout(const Array2<double>& xyz3, const Array2<double>& geo3, const Array2<double>& vel3, int nvar, double time,
            const double* escf3, const double* ekin3, const double* etot3, const double* xtot3, int iloop,
            const Array1<double>& charges, double t, const std::string& text1, const std::string& text2, int atom,
            int& itemp_1);
// Trajectory file: mode 1 appends a frame of xyz (3 numat values), mode 2
// rewrites the frames written so far in reverse order.
void write_trajectory(const Array1<double>& xyz, int mode, const Array1<double>& charges, double escf, double ekin,
                      double time, double xtot);

// The memories of the dynamics printers, as at the start of a run.
void reset_prtdrc_state();
void reset_drcout_state();
void reset_trajectory_state();

}  // namespace karvo
