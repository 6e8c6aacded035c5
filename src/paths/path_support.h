// Pieces shared by the path and grid jobs.
#pragma once

#include <string>
#include <string_view>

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
// Blanks `width` characters of the keyword line from the first `word`
// onwards, so that later points neither restart nor read old data.
void blank_keyword(std::string_view word, int width);
// Multiplier from internal units (radians) to printed ones (degrees) of
// value `index` of geometry line `line`: angles are printed in degrees.
double print_factor(int line, int index);
// Opens the trajectory file afresh.
void open_trajectory();
// One frame of the trajectory file: the flagged atoms at their current
// Cartesian coordinates.
void trajectory_frame();

}  // namespace karvo::path_support
