// Pieces shared by the path and grid jobs.
#pragma once

#include <string>
#include <string_view>

#include "modules/files.h"

namespace karvo::path_support {

// Switches the screen channel off for a run (unless `keep`) and sets it
// back as it was on every way out.
struct ScreenOff {
  int kept;
  explicit ScreenOff(bool keep = false);
  ~ScreenOff();
  bool was_on() const { return kept >= 0; }
};

// The rounded value after " BIGCYCLES", otherwise 100000.
int point_budget();
// True when the percentage of `done` points out of `total`, as the screen
// shows it, differs from `last`, which then takes it.
bool percent_moved(int done, int total, int& last);
// Blanks `width` characters of the keyword line from the first `word`
// onwards, so that later points neither restart nor read old data.
void blank_keyword(std::string_view word, int width);
// Multiplier from internal units (radians) to printed ones (degrees) of
// value `index` of geometry line `line`: angles are printed in degrees.
double print_factor(int line, int index);
// Opens the trajectory file afresh.
void open_trajectory();
// The archive file rewritten from its start for the table of a path or a
// grid: its two heading lines, the keyword and title lines and the time.
void rewrite_archive(const std::string& heading, const std::string& kind, const std::string& time_label,
                     double elapsed);
// The restart file opened and its first record read, which must be that of
// this data set (atoms, orbitals and the variables).  `other`: the file is
// of another data set, said in the output and the job ended; `missing` and
// `unreadable` are for the caller to report; the file stays open after `ok`.
enum class First { ok, missing, unreadable, other };
First first_record(files::RecordReader& rec);
// Resumes a job whose points are optimised by the line-search optimiser: its
// dump gives the variables and the counters of the path or grid (`hesinv`
// must be allocated first), and `elapsed` the time used before it.
void read_flepo_dump(double& elapsed);
// One frame of the trajectory file: the flagged atoms at their current
// Cartesian coordinates.
void trajectory_frame();
// The optimisation of a point by EF or else BFGS, in the bonding of the
// geometry it reaches; its heat into `heat`.
void optimise_point(bool use_ef, double& heat);

}  // namespace karvo::path_support
