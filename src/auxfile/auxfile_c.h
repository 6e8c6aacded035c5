// State of the auxiliary-file writers kept across their calls: the channel,
// the options and widths the header of a calculation sets, and the run-long
// flags of the progress and orbital blocks.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::auxfile_c {

// Width and decimals of a real field.
struct Real {
  int w = 0, d = 0;
};

inline constexpr int hook = 50;  // the auxiliary file
inline bool new_calcn = true;    // the next message opens a calculation
inline bool failed = false;      // the file could not be created: nothing more is written
// Set around a trial whose failure is not the job's (its messages are dropped).
inline bool muted = false;
inline int opt_hook = 50;        // channel of the progress blocks
inline bool compressed = false;
inline int moa_lower = 1, moa_upper = 0, mob_lower = 1, mob_upper = 0;
inline bool lnmoas = false, lnmobs = false;
inline Real fmt7p4{7, 4}, fmt8p4{8, 4}, fmt9p3{9, 3}, fmt9p4{9, 4}, fmt9p5{9, 5}, fmt10p4{10, 4}, fmt13p5{13, 5},
    fmt13p6{13, 6};
// Count widths (zero-padded digits) of arrays over atoms, coordinates, orbitals, orbital pairs.
inline int atoms = 4, paras = 4, orbs = 4, orbs2 = 6;
inline std::string idate = std::string(24, ' ');
inline Fixed1<double, 9> bi;  // accumulators of the speed test
// Progress blocks: no banner yet in this run.
inline bool first_progress = true;
// Orbital vectors: the previous calculation wrote every orbital (or none came yet).
inline bool all_mos_before = true;

// Older layout.
inline bool v0_first = true;  // no progress block yet in this run
inline int v0_opt_hook = 50;
inline bool lmo_alpha = true;

}  // namespace karvo::auxfile_c
