// Near-atom searches of the structure check over a cell list: for a
// molecule the atoms themselves, for a polymer, layer or solid also their
// images in the neighbouring cells (at most one cell along each vector).
#pragma once

#include <vector>

#include "geometry/cell_list.h"
#include "modules/array.h"

namespace karvo {

class NearAtoms {
 public:
  // The atoms of `members` (real-atom numbers), cells of edge `width`.
  NearAtoms(const std::vector<int>& members, double width);
  // Members with an image within (a little more than) r of point p, each
  // once, ascending.
  void within(const double p[3], double r, std::vector<int>& out) const;
  // Squared distance from atom i to the nearest image of atom j.
  double dist2(int i, int j) const;
  // A reach from point p within which every member lies.
  double span(const double p[3]) const;

 private:
  std::vector<double> xyz_;  // 3 per point
  std::vector<int> atom_;    // atom of each point
  std::vector<double> shifts_;
  CellList cells_;
  double lo_[3] = {0, 0, 0}, hi_[3] = {0, 0, 0}, shift_ = 0.0;
};

}  // namespace karvo
