// Run state of the current job: keyword and title lines, counts, method
// flags, results of the last evaluation, control values of the job loop.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::molkst_c {

// Keyword and text lines (fixed-length fields, blank-padded).
inline std::string keywrd = std::string(241, ' ');
inline Fixed1<std::string, 6> refkey = [] {
  Fixed1<std::string, 6> r;
  for (int i = 1; i <= 6; ++i) r(i) = std::string(241, ' ');
  return r;
}();
inline std::string koment = std::string(241, ' ');
inline std::string title = std::string(241, ' ');
inline std::string line = std::string(400, ' ');
inline std::string formula = std::string(100, ' ');
inline std::string jobnam = std::string(240, ' ');
inline std::string verson = "00.000X";
inline std::string dh = std::string(4, ' ');
inline int maxtxt = 0;
inline std::string ltxt = " ";
inline int ncomments = 0;

// Counts of the system.
inline int natoms = 0;
inline int numat = 0;
inline int maxatoms = 0;
inline int norbs = 0;
inline int mpack = 0;
inline int n2elec = 0;
inline int lm61 = 0;
inline int ispd = 0;
inline int nelecs = 0;
inline int nclose = 0;
inline int nopen = 0;
inline int nalpha = 0, nbeta = 0;
inline int nalpha_open = 0, nbeta_open = 0;
inline double fract = 0.0;
inline int msdel = 0;
inline int old_chrge = 0;
inline int nvar = 0;
inline int ndep = 0;
inline int id = 0;
inline int l11 = 0, l21 = 0, l31 = 0;
inline int l1u = 0, l2u = 0, l3u = 0;
inline int l123 = 1;
inline Fixed1<int, 3> mers;
inline int nl_atoms = 0;
inline int na1 = 0;

// Method and wavefunction flags.
inline bool uhf = false, rhf = false;
inline bool method_mndo = false, method_am1 = false, method_pm3 = false, method_rm1 = false,
            method_mndod = false, method_pm6 = false, method_pm7 = false;
inline bool method_pm6_dh2 = false, method_pm6_dh_plus = false;
inline bool method_pm6_plus = false;
inline bool vorlan = false;
inline bool lxfac = false;
inline Fixed1<bool, 20> mm_corrections;
inline bool gui = true;

// Results of the current evaluation.
inline double escf = 0.0;
inline double elect = 0.0;
inline double enuclr = 0.0;
inline double atheat = 0.0;
inline double emin = 0.0;
inline double gnorm = 0.0;
inline double e_disp = 0.0, e_hb = 0.0;
inline double zpe = 0.0;
inline double mol_weight = 0.0;
inline double ux = 0.0, uy = 0.0, uz = 0.0;
inline double ss2 = 0.0, sz = 0.0;
inline double stress = 0.0;
inline double density = 0.0;
inline double pressure = 0.0;
inline Fixed1<double, 3> press;
inline Fixed1<double, 3> efield;
inline double rab = 0.0;
inline double cosine = 0.0;

// Control of the job.
inline bool karerr = false;
inline int numcal = 0;
inline int step_num = 0;
inline int iflepo = 0;
inline int iscf = 0;
inline int last = 0;
inline int nscf = 0;
// Cycles of the last SCF (every pass of it counted).
inline int scf_cycles = 0;
inline bool limscf = false;
inline bool isok = true;
inline double time0 = 0.0;
inline double tleft = 0.0;
inline double tdump = 0.0;
inline int no_pka = 0;
inline int lpars = 0;
inline double trunc_1 = 7.0, trunc_2 = 0.22;
inline double cutofp = 30.0;
inline double clower = 0.0, cupper = 0.0;
inline double step = 0.0;
inline int run = 1;
inline int itemp_1 = 0, itemp_2 = 0;
inline double temp_1 = 0.0, temp_2 = 0.0, rjkab1 = 0.0;

}  // namespace karvo::molkst_c
