// Reaction paths, grids and dynamics.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

void react1();
void grid();
void paths();
void pathk();
void drc(Array1<double>& start, Array1<double>& force);

}  // namespace karvo
