// State of the data-set reader kept between its steps and from one data
// set to the next.
#pragma once

#include <string>

#include "modules/array.h"

namespace karvo::readmo_c {

// " INT " was given with the last geometry in the program's own form
// (false for a Gaussian-style geometry); true at the start of the run.
inline bool int_ = true;
// XYZ, IRC or DRC requested for the current data set.
inline bool cartesian = false;
// The current geometry came from PDB records.
inline bool pdb = false;
// Date and time at which the current data set was read.
inline std::string idate = std::string(24, ' ');
// Values stored in maps_c::react for the path coordinate, and the unit
// factor of the values read for it (degrees to radians for an angle of an
// atom in internal coordinates, else 1).
inline int ireact = 0;
inline double path_unit = 1.0;
// The keyword and title reader met the end of the input (rather than a
// faulty keyword line).
inline bool end_of_input = false;
// The geometry arrays hold a geometry that was read in full (a geometry
// whose reading failed is left half-read, and OLDGEO may not take it up).
inline bool old_geometry = false;
// The current data set was read in full and refused for what it asks, not
// for its reading (its keywords, its restart file's variables record, a
// geometry of dummy atoms alone): the reader has passed over all of it, so
// the next data set can be read even when this one is the first.
inline bool passed_over = false;
// Where the current data set begins in the working copy (its first keyword
// line): the blocks that a job reads later (AIDER, MICROS) are looked for
// from here, so that a later data set does not find an earlier one's.
inline long data_set_start = 0;
// Where the current data set's geometry ends in the working copy: the
// heading of its MICROS block is looked for from here (a title line that
// holds the word is not the heading).
inline long geometry_end = 0;
// Work vector of AUTOSYM, one value per variable.
inline Array1<double> xyzt;

}  // namespace karvo::readmo_c
