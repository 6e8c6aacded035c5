// Results, population analysis and printing.
#pragma once

#include <string>
#include <string_view>

#include "modules/array.h"

namespace karvo {

// Final results print and archive file.
void writmo();
// Atomic electron populations from the packed density p.
void chrge(View1<double> p, View1<double> q);
// Print a packed lower triangle of order n.
void vecprt(View1<double> a, int n);
// Print nc columns and nr rows of a (leading dimension ndim).
void matout(View2<double> a, View1<double> b, int nc, int nr, int ndim);

}  // namespace karvo
