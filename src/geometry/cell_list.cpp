// Cell lists of atom positions.
#include "geometry/cell_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace karvo {

// Sorts atoms into occupied grid cells once, in the constructor, and answers reach queries from
// the result. Sorting pairs of packed cell key and atom number puts each cell's atoms side by side
// in ascending order; keys_ and start_ then mark where each group begins in atoms_. A query runs
// from near through around to visit, which turns the box into cells with the same index function
// that placed the atoms.
bool CellList::finite(View2<const double> coord, int i) {
  return std::isfinite(coord(1, i)) && std::isfinite(coord(2, i)) && std::isfinite(coord(3, i));
}

std::int64_t CellList::index(double x, int k) const {
  const double t = (x - origin_[k]) / width_;
  // The negated test also catches NaN, for which a plain t < 0 would be false.
  if (!(t >= 0.0)) return 0;  // below the grid, or not a number
  // Clamping comes before the cast, which is undefined for values out of range, and keeps the
  // index within the 21 bits key gives each axis.
  if (t >= static_cast<double>(cells_per_axis)) return cells_per_axis;
  return static_cast<std::int64_t>(t);
}

CellList::CellList(View2<const double> coord, int n, double width) : width_(width) {
  for (int k = 0; k < 3; ++k) {
    double lo = 0.0;
    bool any = false;
    for (int i = 1; i <= n; ++i) {
      const double x = coord(k + 1, i);
      // Skipping non-finite values keeps one infinite coordinate from ruining the origin of all
      // the others.
      if (std::isfinite(x) && (!any || x < lo)) {
        lo = x;
        any = true;
      }
    }
    origin_[k] = lo;
  }
  std::vector<std::pair<std::uint64_t, int>> order(static_cast<std::size_t>(std::max(n, 0)));
  for (int i = 1; i <= n; ++i) {
    std::int64_t c[3];
    for (int k = 0; k < 3; ++k) {
      c[k] = index(coord(k + 1, i), k);
      low_[k] = i == 1 ? c[k] : std::min(low_[k], c[k]);
      high_[k] = i == 1 ? c[k] : std::max(high_[k], c[k]);
    }
    order[i - 1] = {key(c[0], c[1], c[2]), i};
  }
  std::sort(order.begin(), order.end());
  atoms_.reserve(order.size());
  for (std::size_t s = 0; s < order.size(); ++s) {
    if (s == 0 || order[s].first != order[s - 1].first) {
      keys_.push_back(order[s].first);
      start_.push_back(static_cast<int>(s));
    }
    atoms_.push_back(order[s].second);
  }
  // Closing entry, so that start_[c + 1] exists for the last cell too: sorted keys 5, 5, 9 give
  // keys_ {5, 9} and start_ {0, 2, 3}.
  start_.push_back(static_cast<int>(atoms_.size()));
}

std::size_t CellList::first_cell(std::uint64_t k) const {
  return static_cast<std::size_t>(std::lower_bound(keys_.begin(), keys_.end(), k) - keys_.begin());
}

void CellList::around(const double p[3], double r, std::vector<int>& out) const {
  out.clear();
  double lo[3], hi[3];
  for (int k = 0; k < 3; ++k) {
    // The margin covers the rounding of the distance and of the bounds.
    const double m = r * (1.0 + 1.0e-6) + 1.0e-12 * (1.0 + std::fabs(p[k]));
    lo[k] = p[k] - m;
    hi[k] = p[k] + m;
  }
  visit(lo, hi, [&](int a) { out.push_back(a); });
}

void CellList::near(const double p[3], double r, std::vector<int>& out, const std::vector<int>& also) const {
  around(p, r, out);
  std::sort(out.begin(), out.end());
  if (!also.empty()) {
    // An offset, not an iterator, because the insert may reallocate out.
    const auto mid = static_cast<std::ptrdiff_t>(out.size());
    out.insert(out.end(), also.begin(), also.end());
    std::inplace_merge(out.begin(), out.begin() + mid, out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
  }
}

}  // namespace karvo
