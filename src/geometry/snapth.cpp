// SNAP: an angle typed with few digits becomes the nearby angle whose
// squared cosine is a small exact fraction (109.47 -> arccos(-1/3)).
#include <cmath>

#include "geometry/geometry.h"

namespace karvo {

double snapth(double theta) {
  const double c = std::cos(theta);
  const double sign = theta >= 0.0 ? 1.0 : -1.0;
  const double pi = 3.14159265358979323846;
  if (std::fabs(c) < 1e-4) return std::fabs(theta) >= pi ? sign * pi / 2 + pi : sign * pi / 2;
  const double x = std::fabs(1.0 / c);
  for (int i = 1; i <= 7; ++i) {
    const double y = i * x * x;
    const double n = std::round(y);
    if (std::fabs(n - y) < 0.005) {
      const double cs = std::copysign(std::sqrt(i / n), c);
      const long half_turns = static_cast<long>(std::fabs(theta) / pi);
      return half_turns % 2 == 0 ? sign * std::acos(cs) : sign * (6.283185307179586 - std::acos(cs));
    }
  }
  return theta;
}

}  // namespace karvo
