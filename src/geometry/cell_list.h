// Atoms sorted into a grid of cubic cells, so that the atoms near a point are
// found without visiting all others.  Only occupied cells are kept, so a
// sparse or widely spread system costs no more than a compact one.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "modules/array.h"

namespace karvo {

// Distance between atoms i and j of xyz (column per atom), in the one form
// that the tables and near-pair searches of the set-up share.
inline double distance(View2<const double> xyz, int i, int j) {
  const double dx = xyz(1, i) - xyz(1, j), dy = xyz(2, i) - xyz(2, j), dz = xyz(3, i) - xyz(3, j);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

class CellList {
 public:
  CellList() = default;
  // Atoms 1..n of coord (column per atom), cells of edge width (> 0).
  CellList(View2<const double> coord, int n, double width);

  // Calls f(atom) for every atom of the cells that the box lo..hi touches
  // (a superset of the atoms inside it); nothing when a bound is not a
  // number.  The order is cell by cell, each cell's atoms ascending.
  template <typename F>
  void visit(const double lo[3], const double hi[3], F&& f) const {
    std::int64_t a[3], b[3];
    for (int k = 0; k < 3; ++k) {
      if (lo[k] != lo[k] || hi[k] != hi[k]) return;
      a[k] = std::max(index(lo[k], k), low_[k]);
      b[k] = std::min(index(hi[k], k), high_[k]);
      if (a[k] > b[k]) return;
    }
    if (static_cast<double>(b[1] - a[1] + 1) * static_cast<double>(b[2] - a[2] + 1) > static_cast<double>(keys_.size())) {
      // More rows of cells than occupied cells: go through those instead.
      for (std::size_t c = 0; c < keys_.size(); ++c) {
        const std::int64_t x = keys_[c] & cells_per_axis, y = keys_[c] >> 21 & cells_per_axis, z = keys_[c] >> 42;
        if (x >= a[0] && x <= b[0] && y >= a[1] && y <= b[1] && z >= a[2] && z <= b[2])
          for (int s = start_[c]; s < start_[c + 1]; ++s) f(atoms_[s]);
      }
      return;
    }
    for (std::int64_t z = a[2]; z <= b[2]; ++z)
      for (std::int64_t y = a[1]; y <= b[1]; ++y) {
        const std::uint64_t last = key(b[0], y, z);
        for (std::size_t c = first_cell(key(a[0], y, z)); c < keys_.size() && keys_[c] <= last; ++c)
          for (int s = start_[c]; s < start_[c + 1]; ++s) f(atoms_[s]);
      }
  }

  // The atoms of the cells within reach r of point p (a little more, so
  // that every atom whose computed distance from p is at most r is in),
  // and the atoms of `also` (ascending), in ascending order.
  void near(const double p[3], double r, std::vector<int>& out, const std::vector<int>& also = {}) const;
  // The same atoms (without `also`) in the cells' order, unsorted.
  void around(const double p[3], double r, std::vector<int>& out) const;

  // True when every coordinate of atom i is a finite number.
  static bool finite(View2<const double> coord, int i);

 private:
  static constexpr std::int64_t cells_per_axis = (std::int64_t{1} << 21) - 1;
  double origin_[3] = {0.0, 0.0, 0.0}, width_ = 1.0;
  std::int64_t low_[3] = {0, 0, 0}, high_[3] = {-1, -1, -1};  // occupied range of each axis
  std::vector<std::uint64_t> keys_;                           // occupied cells, ascending
  std::vector<int> start_;                                    // atoms_ of cell c: start_[c] .. start_[c+1]-1
  std::vector<int> atoms_;

  // Cell index along axis k: non-decreasing in x, held to the grid.
  std::int64_t index(double x, int k) const;
  static std::uint64_t key(std::int64_t x, std::int64_t y, std::int64_t z) {
    return static_cast<std::uint64_t>(x) | static_cast<std::uint64_t>(y) << 21 | static_cast<std::uint64_t>(z) << 42;
  }
  std::size_t first_cell(std::uint64_t k) const;
};

}  // namespace karvo
