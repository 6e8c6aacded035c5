// The linear constraints of a charge fit reduced to an independent set.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "esp/esp_internal.h"

namespace karvo {

FitConstraints independent_constraints(const std::vector<std::vector<double>>& rows,
                                       const std::vector<double>& targets, double target_tol) {
  FitConstraints out;
  out.kept.assign(rows.size(), false);
  double scale = 0.0;
  for (const auto& r : rows) {
    double s = 0.0;
    for (double v : r) s += v * v;
    scale = std::max(scale, std::sqrt(s));
  }
  // Modified Gram-Schmidt: u holds the orthonormal rows of the kept
  // constraints and tu what each of them asks of the charges.
  std::vector<std::vector<double>> u;
  std::vector<double> tu;
  for (std::size_t j = 0; j < rows.size(); ++j) {
    std::vector<double> r = rows[j];
    double implied = 0.0, t = targets[j];
    for (std::size_t k = 0; k < u.size(); ++k) {
      double c = 0.0;
      for (std::size_t i = 0; i < r.size(); ++i) c += r[i] * u[k][i];
      for (std::size_t i = 0; i < r.size(); ++i) r[i] -= c * u[k][i];
      implied += c * tu[k];
      t -= c * tu[k];
    }
    double s = 0.0;
    for (double v : r) s += v * v;
    s = std::sqrt(s);
    if (s <= 1.0e-6 * scale) {
      // A combination of the kept rows: the charges give it the value the
      // kept rows imply, which may not be the one asked for.
      if (std::fabs(implied - targets[j]) > target_tol) out.consistent = false;
      continue;
    }
    for (double& v : r) v /= s;
    u.push_back(std::move(r));
    tu.push_back(t / s);
    out.kept[j] = true;
  }
  return out;
}

}  // namespace karvo
