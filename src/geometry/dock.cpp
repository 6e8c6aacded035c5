// Two Cartesian geometries of the same atoms: how far apart they are, and
// one turned and moved to lie as close as possible to the other.
#include <cmath>
#include <string>

#include "geometry/elemts_c.h"
#include "geometry/geometry.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"

namespace karvo {

// Compares two geometries whose atoms are paired by index. geo_diff only measures, leaving geo and
// geoa as they are, while dock overwrites a and leaves b alone. dock first shifts a to its own
// centroid, then turns it about the origin in ever smaller steps; b is not shifted, so the closest
// fit needs a b already centred there.
void geo_diff(double& total, double& squares, int& n) {
  using namespace common_arrays_c;
  total = squares = 0.0;
  n = 0;
  bool first = true;
  for (int i = 1; i <= molkst_c::numat; ++i) {
    double d2 = 0.0;
    for (int j = 1; j <= 3; ++j) d2 += (geo(j, i) - geoa(j, i)) * (geo(j, i) - geoa(j, i));
    const double d = std::sqrt(d2);
    n = i;
    squares += d2;
    total += d;
    if (d > 1.0) {
      const int iw = chanel_c::iw;
      if (first) {
        files::write_line(iw, "");
        files::write_line(iw, "        Atoms that move a lot");
        files::write_line(iw, "");
        files::write_line(iw, "          Atom      Movement");
      }
      first = false;
      files::write_line(iw, fmt::I(i, 11) + " " + elemts_c::elemnt(nat(i)) + fmt::F(d, 12, 2));
    }
  }
}

void dock(View2<double> a, View2<const double> b, double& fit) {
  const int n = molkst_c::numat;
  double centre[3] = {0.0, 0.0, 0.0};
  for (int i = 1; i <= n; ++i)
    for (int j = 0; j < 3; ++j) centre[j] += a(j + 1, i);
  for (int i = 1; i <= n && n > 0; ++i)
    for (int j = 0; j < 3; ++j) a(j + 1, i) -= centre[j] / n;
  const auto sum = [&] {
    double s = 0.0;
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= 3; ++j) s += (b(j, i) - a(j, i)) * (b(j, i) - a(j, i));
    return s;
  };
  double s_now = sum();
  const int planes[3][2] = {{1, 2}, {1, 3}, {2, 3}};
  // Steps of 16, 4, 1, 1/4 and 1/16 degrees, each tried in all three coordinate planes before the
  // next finer one.
  for (int power = 2; power >= -2; --power) {
    const double delta = std::pow(4.0, power) * 0.017453292519943295;
    const double c = std::cos(delta);
    // fabs guards the root against a tiny negative rounding result; s is not const because
    // changing its sign reverses the turn.
    double s = std::sqrt(std::fabs(1.0 - c * c));
    for (const auto& p : planes) {
      const int u = p[0], v = p[1];
      const auto turn = [&] {
        for (int i = 1; i <= n; ++i) {
          const double x = a(u, i), y = a(v, i);
          a(u, i) = c * x + s * y;
          a(v, i) = c * y - s * x;
        }
      };
      for (int trial = 1; trial <= 10; ++trial) {
        turn();
        const double s_new = sum();
        if (s_new > s_now) {
          // Suppose the sum is 5.0 and trial 1 gives 5.3: the sign flips, trial 2 returns to 5.0
          // and trial 3 goes the other way. If that gives 5.2, the sign flips again and the turn
          // is undone, so s_now still holds the matching 5.0.
          s = -s;
          if (trial > 1) {
            turn();  // undo the last turn; the plane is done
            break;
          }
          s_now = s_new;  // the next trial turns back and on the other way
        } else {
          s_now = s_new;
        }
      }
    }
  }
  fit = std::sqrt(s_now);
}

}  // namespace karvo
