// Channel numbers and file names of the job.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::chanel_c {

inline int iw = 26;      // output file
inline int ir = 25;      // working copy of the data set
inline int iarc = 12;    // archive
inline int ires = 9;     // restart (unformatted)
inline int iden = 10;    // density (unformatted)
inline int ilog = 31;    // log
inline int iend = 4;     // stop file
inline int igpt = 13;    // graphics
inline int isyb = 16;    // SYBYL
inline int iesp = 21;    // electrostatic potential
inline int iesr = 15;    // electrostatic potential restart
inline int iump = 20;    // grid plot
inline int imep = 22;    // potential map
inline int ixyz = 23;    // trajectory
inline int ibrz = 18;    // Brillouin zone
inline int iwc = 30;     // COSMO surface
inline int idaf = 29;    // polarizability scratch (17 once opened)
inline int isetup = 27;  // SETUP file
inline int iext = 14;    // external parameter files
inline int iparsrc = 24; // parameter source written with DEP
inline int lbfgs_it = 28;
inline int iscr = 3;     // scratch, deleted when closed
inline int ifiles_1 = 1;
inline int iw0 = -1;     // screen channel; below 0 means off

inline int irecln = 1023;
inline Fixed1<int, 950> ioda;
inline Fixed1<int, 950> ifilen;
inline int irecst = 0;
inline bool log = false;

inline std::string job_fn = std::string(241, ' ');
inline std::string input_fn = std::string(241, ' '), output_fn = std::string(241, ' '),
                   restart_fn = std::string(241, ' '), density_fn = std::string(241, ' '),
                   log_fn = std::string(241, ' '), end_fn = std::string(241, ' '),
                   archive_fn = std::string(241, ' '), brillouin_fn = std::string(241, ' '),
                   esp_fn = std::string(241, ' '), ump_fn = std::string(241, ' '),
                   mep_fn = std::string(241, ' '), pol_fn = std::string(241, ' '),
                   gpt_fn = std::string(241, ' '), esr_fn = std::string(241, ' '),
                   xyz_fn = std::string(241, ' '), syb_fn = std::string(241, ' '),
                   cosmo_fn = std::string(241, ' ');

}  // namespace karvo::chanel_c
