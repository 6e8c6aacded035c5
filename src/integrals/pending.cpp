// Least forms of routines of this subsystem that are not built yet: each
// does what its callers need of it and no more; a job kind that needs the
// real routine ends with a message.
#include <cmath>

#include "integrals/integrals.h"
#include "modules/funcon_c.h"

namespace karvo {

void fbx() {}
void fordd() {}
void inid() {}

// The radial integral in full (the derived parameters need its value);
// factorials and binomials are formed here until the integral tables exist.
double rsc(int k, int na, double ea, int nb, double eb, int nc, double ec, int nd, double ed) {
  auto fact = [](int n) {
    double f = 1.0;
    for (int i = 2; i <= n; ++i) f *= i;
    return f;
  };
  auto binom = [&](int n, int r) { return (r < 0 || r > n) ? 0.0 : fact(n) / (fact(r) * fact(n - r)); };
  const int n1 = na + nb, n2 = nc + nd, n = n1 + n2;
  const double e1 = ea + eb, e2 = ec + ed, eps = e1 + e2;
  const int m = n2 - k;
  const double a = std::log(ea), b = std::log(eb), c = std::log(ec), d = std::log(ed);
  const double p = std::exp(0.5 * (a + b + c + d) + (n + 2) * 0.6931471805599453 - n * std::log(eps) + na * a +
                            nb * b + nc * c + nd * d);
  const double norm = fact(n - 1) / std::sqrt(fact(2 * na) * fact(2 * nb) * fact(2 * nc) * fact(2 * nd));
  const double step = eps / e2;
  double q = 1.0 / eps;
  double s1 = 0.0;
  for (int i = 1; i <= m; ++i) {
    q *= step;
    s1 += (binom(m - 1, i - 1) - binom(n2 + k, i - 1)) * q / binom(n - 1, i - 1);
  }
  double s2 = 0.0;
  for (int i = m + 1; i <= n2 + k + 1; ++i) {
    q *= step;
    s2 += binom(n2 + k, i - 1) * q / binom(n - 1, i - 1);
  }
  const double t = std::exp(n * std::log(eps) - (n1 - k) * std::log(e1) - (n2 + k + 1) * std::log(e2));
  return norm * funcon_c::fpc(4) * p * (s1 + t / binom(n - 1, n2 + k) - s2);
}

}  // namespace karvo
