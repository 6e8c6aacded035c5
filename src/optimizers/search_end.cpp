// The stops and the verdict of the gradient-norm searches.
#include "optimizers/search_end.h"

#include <cmath>

#include "input/keywords.h"
#include "main/main.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "optimizers/progress.h"
#include "scf/scf.h"

namespace karvo {

void no_progress(const char* method, int cycles) {
  put("");
  put(fmt::X(5) + method + " HAS MADE NO PROGRESS IN" + fmt::I(cycles, 6) +
      " CYCLES (THE GRADIENT NORM FELL BY LESS THAN 0.1 %)");
}

void cycle_limit_reached() {
  put("");
  put(fmt::X(5) + "EXCESS NUMBER OF OPTIMIZATION CYCLES");
}

void end_gradient_norm_search(Array1<double>& x, int n, double heat, double norm, double cutoff, int converged) {
  using common_arrays_c::grad;
  using namespace molkst_c;
  last = 1;
  // The SCF from the starting density finds the solution a single point
  // finds (OLDENS: the first SCF read its density from the file, which the
  // dumps have since rewritten) ...
  if (!has_keyword(" OLDENS")) {
    scf_start_afresh();
    compfg(x, true, escf, true, grad, false);
    if (karerr) return;
  }
  // ... and goes on to the converged SCF, whose gradient is the one printed
  // (at the criterion of the search, 1.0e-7, a fresh SCF's gradient is up
  // to 0.004 kcal/Angstrom away: HCN 0.0101 in place of 0.0061).
  const ConvergedScf converged_scf;
  grad.fill(0.0);
  compfg(x, true, escf, true, grad, true);
  if (karerr) return;
  const double now = std::sqrt(dot(grad, grad, n));
  const bool other_solution = std::fabs(escf - heat) > 1.0e-3;
  if (other_solution) {
    put("");
    put(fmt::X(5) + "AN SCF STARTED AFRESH AT THIS GEOMETRY REACHES ANOTHER SOLUTION THAN THE SEARCH HAD:");
    put(fmt::X(5) + "HEAT" + fmt::F(escf, 14, 5) + " KCAL/MOL AND GRADIENT NORM" + fmt::F(now, 12, 5) +
        " IN PLACE OF" + fmt::F(heat, 14, 5) + " AND" + fmt::F(norm, 12, 5));
  }
  if (now < cutoff) {
    iflepo = converged;
    return;
  }
  iflepo = 9;
  if (!other_solution && norm < cutoff) {
    put("");
    put(fmt::X(5) + "THE SEARCH'S GRADIENT NORM," + fmt::F(norm, 10, 5) + ", CAME FROM LESS CLOSELY CONVERGED SCFS");
  }
  gradient_test_not_passed(now, cutoff,
                           "TO GO ON, RUN AGAIN FROM THIS GEOMETRY, OR USE TS (TRANSITION STATE) OR EF (MINIMUM)");
}

}  // namespace karvo
