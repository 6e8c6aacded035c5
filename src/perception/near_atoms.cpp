/*
 * Finds the members of a fixed atom list that lie near a point, including their translated images
 * in periodic systems. The constructor stores the members once for each translation and sorts
 * these points into cells; within asks the cells and turns point numbers back into atom numbers. A
 * caller can enlarge the reach until it exceeds span, and takes exact distances from dist2.
 * Coordinates are copied for the search but read afresh by dist2, so the object must be rebuilt
 * when atoms move.
 */
#include "perception/near_atoms.h"

#include <algorithm>
#include <cmath>

#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"

namespace karvo {

NearAtoms::NearAtoms(const std::vector<int>& members, double width) {
  using common_arrays_c::coord;
  using common_arrays_c::tvec;
  const int l1 = molkst_c::id >= 1 ? std::min(molkst_c::l1u, 1) : 0;
  const int l2 = molkst_c::id >= 2 ? std::min(molkst_c::l2u, 1) : 0;
  const int l3 = molkst_c::id >= 3 ? std::min(molkst_c::l3u, 1) : 0;
  // Up to one cell each way is taken along each periodic direction: one translation without
  // periodicity, at most 27 with three directions.
  for (int a = -l1; a <= l1; ++a)
    for (int b = -l2; b <= l2; ++b)
      for (int c = -l3; c <= l3; ++c)
        for (int k = 1; k <= 3; ++k) {
          double s = 0.0;
          if (molkst_c::id >= 1) s += a * tvec(k, 1);
          if (molkst_c::id >= 2) s += b * tvec(k, 2);
          if (molkst_c::id >= 3) s += c * tvec(k, 3);
          shifts_.push_back(s);
        }
  const std::size_t images = shifts_.size() / 3;
  double lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
  bool any = false;
  for (std::size_t m = 0; m < images; ++m)
    for (int j : members) {
      atom_.push_back(j);
      for (int k = 0; k < 3; ++k) {
        const double x = coord(k + 1, j) + shifts_[3 * m + k];
        xyz_.push_back(x);
        // Coordinates that are not finite are kept out of the box, which would otherwise make
        // every span useless.
        if (std::isfinite(x)) {
          lo[k] = any ? std::min(lo[k], x) : x;
          hi[k] = any ? std::max(hi[k], x) : x;
        }
      }
      any = true;
    }
  const int n = static_cast<int>(atom_.size());
  cells_ = CellList(View2<const double>(xyz_.data(), 3, n), n, std::max(width, 0.5));
  double longest = 0.0;
  for (std::size_t m = 0; m < images; ++m)
    longest = std::max(longest, std::sqrt(shifts_[3 * m] * shifts_[3 * m] + shifts_[3 * m + 1] * shifts_[3 * m + 1] +
                                          shifts_[3 * m + 2] * shifts_[3 * m + 2]));
  for (int k = 0; k < 3; ++k) {
    lo_[k] = lo[k];
    hi_[k] = hi[k];
  }
  shift_ = longest;
}

void NearAtoms::within(const double p[3], double r, std::vector<int>& out) const {
  cells_.near(p, r, out);
  if (shifts_.size() > 3) {
    // Several images of one atom can be in reach, so duplicates are removed after the numbers are
    // translated.
    for (int& a : out) a = atom_[static_cast<std::size_t>(a - 1)];
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  } else {
    for (int& a : out) a = atom_[static_cast<std::size_t>(a - 1)];
  }
}

double NearAtoms::span(const double p[3]) const {
  // The largest offset times sqrt(3) bounds the length without squaring
  // it, so that far points give a large reach, not an infinite one.
  double e = 0.0;
  for (int k = 0; k < 3; ++k) e = std::max({e, std::fabs(p[k] - lo_[k]), std::fabs(p[k] - hi_[k])});
  return 1.7320508075688772 * e + shift_ + 1.0;
}

double NearAtoms::dist2(int i, int j) const {
  using common_arrays_c::coord;
  // The nearest image counts. A sum that is not a number fails the comparison in std::min and
  // leaves this large value.
  double best = 1.0e30;
  for (std::size_t m = 0; m < shifts_.size() / 3; ++m) {
    double s = 0.0;
    for (int k = 1; k <= 3; ++k) {
      const double d = coord(k, j) + shifts_[3 * m + k - 1] - coord(k, i);
      s += d * d;
    }
    best = std::min(best, s);
  }
  return best;
}

}  // namespace karvo
