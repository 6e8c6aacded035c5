// How the gradient-norm searches (SIGMA, NLLSQ) end: the watch on their
// progress, the stops they name, and the verdict on the point they reach.
#pragma once

#include <algorithm>

#include "modules/array.h"

namespace karvo {

// Fed the gradient norm of a search's best point after each cycle, says
// when that norm has not fallen by a thousandth for `patience` cycles in a
// row.
class ProgressWatch {
 public:
  ProgressWatch(double norm, int patience) : reference_(norm), patience_(patience) {}
  bool stalled(double norm) {
    if (norm < (1.0 - 1.0e-3) * reference_) {
      reference_ = norm;
      since_ = 0;
      return false;
    }
    return ++since_ >= patience_;
  }
  int patience() const { return patience_; }

 private:
  double reference_;
  int patience_, since_ = 0;
};

// The cycles a search of n variables may go without progress: time for its
// matrix to learn each direction several times (a search that converges
// has gone up to 3 n cycles without progress before it moved on).
inline int patience_of(int n) { return std::max(100, 5 * n); }

// The stop of a search that made no progress, with the name of the
// optimiser.
void no_progress(const char* method, int cycles);

// The stop at the limit of cycles (CYCLES=, or the optimiser's own).
void cycle_limit_reached();

// The end of a search at its point x: the final evaluation (last = 1) of
// the heat into escf and the gradient into grad, from an SCF started as a
// single point's is and converged, so that what is printed is what a 1SCF
// of the printed geometry gives; when that SCF reaches another solution
// than the search had there (heat, norm) both are said.  Then the verdict
// from the gradient norm of that evaluation: below `cutoff`, iflepo =
// `converged`; otherwise 9, the norm against the cutoff and what to try
// (the final print counts that verdict as not converged).
void end_gradient_norm_search(Array1<double>& x, int n, double heat, double norm, double cutoff, int converged);

}  // namespace karvo
