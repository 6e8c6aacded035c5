// Occupancy following (FILL=): keep the orbital most like the reference
// orbital occupied.
#include <cmath>
#include <utility>

#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "scf/scf.h"

namespace karvo {
namespace {
// Kept between calls: a call with jfill below 1 fills it, and later calls compare orbitals with
// it.
Array1<double> reference;
}  // namespace

// On entry jfill = -5 stores column 5 as the reference and returns 5; 0, or a magnitude above n,
// returns 0.
void swap(View1<double> c, int n, int mdim, int nclose, int& jfill) {
  auto C = [&](int i, int j) -> double& { return c(i + static_cast<long>(mdim) * (j - 1)); };
  auto overlap = [&](int k) {
    double d = 0.0;
    for (int i = 1; i <= n; ++i) d += reference(i) * C(i, k);
    return std::fabs(d);
  };
  if (jfill < 1) {
    jfill = -jfill;
    if (jfill < 1 || jfill > n) {
      jfill = 0;
      return;
    }
    reference.allocate(n);
    for (int i = 1; i <= n; ++i) reference(i) = C(i, jfill);
    return;
  }
  if (!reference.allocated() || static_cast<int>(reference.size()) < n || jfill > n) return;
  // For orthonormal orbitals the squared overlaps sum to at most 1, so only one can exceed
  // 1/sqrt(2).
  if (overlap(jfill) <= 0.707106781187) {
    double best = 0.0;
    int kbest = 1, found = 0;
    for (int k = 1; k <= n && found == 0; ++k) {
      const double d = overlap(k);
      if (d > best) {
        best = d;
        kbest = k;
      }
      if (d > 0.707106781187) found = k;
    }
    // The slightly lower limit accepts a near tie, such as 0.707103, before the caution is
    // printed.
    for (int k = 1; k <= n && found == 0; ++k)
      if (overlap(k) > 0.7071) found = k;
    if (found == 0) {
      files::write_line(chanel_c::iw, "");
      files::write_line(chanel_c::iw, " CAUTION !!! SUM IN SWAP VERY SMALL, SUMMAX =" + fmt::F(best, 10, 5) +
                                          " JFILL=" + fmt::I(kbest, 3));
      found = kbest;
    }
    jfill = found;
  }
  // Nothing to exchange with when no orbital is doubly occupied.
  if (jfill <= nclose || nclose < 1) return;
  // Only the coefficient columns are exchanged; jfill still gives the column the orbital came
  // from.
  for (int i = 1; i <= n; ++i) std::swap(C(i, jfill), C(i, nclose));
}

}  // namespace karvo
