// A data set set up in process as the job driver does it, then optimised:
// the heat, the geometry and the termination code of the result, and a
// central-difference Hessian of the program's own gradient at any point.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gradients/job_fixture.h"
#include "input/keywords.h"
#include "main/main.h"
#include "main/setup.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "optimizers/optimizers.h"

namespace karvo::opt_test {

using namespace molkst_c;
using namespace common_arrays_c;

// What an optimisation left.
struct Result {
  double heat = 0.0;
  int code = 0;      // iflepo
  bool failed = false;
  std::vector<double> x;  // the variables
  std::vector<double> xyz;  // Cartesian coordinates of the real atoms
};

// The records of an unformatted file, each with its framing.
inline std::vector<std::string> records(const std::string& bytes) {
  std::vector<std::string> v;
  std::size_t at = 0;
  while (at + 4 <= bytes.size()) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    const std::size_t n = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::size_t>(b[3]) << 24);
    v.push_back(bytes.substr(at, n + 8));
    at += n + 8;
  }
  return v;
}

class OptTest : public gradient_test::JobTest {
 public:
  void SetUp() override {
    gradient_test::JobTest::SetUp();
    reset_optimizer_state();
    reset_clock_state();
    chanel_c::density_fn = fixed(path("job.den"), 241);
    chanel_c::end_fn = fixed(path("job.end"), 241);
    chanel_c::restart_fn = fixed(path("job.res"), 241);
  }
  void TearDown() override {
    compfg_trace = nullptr;
    files::close_unit(chanel_c::iend);
    files::close_unit(chanel_c::iden);
    gradient_test::JobTest::TearDown();
  }

  // What the output file received since a position of it.
  std::string said_since(std::size_t from) const { return output().substr(std::min(from, output().size())); }

  // Sets up the data set with the keywords and runs the optimiser the
  // driver would choose for them (EF here unless told otherwise).
  Result optimise(const std::string& keys, const std::string& geometry, const std::string& rest = "",
                  const std::function<void()>& before = {}) {
    Result r;
    if (!job(keys, geometry, rest)) {
      r.failed = true;
      return r;
    }
    tleft = 1.0e6;
    tdump = 7200.0;
    time0 = second(1);
    iflepo = 0;
    if (before) before();
    run_optimiser();
    r.failed = karerr;
    r.code = iflepo;
    r.heat = escf;
    r.x.assign(xparam.data(), xparam.data() + nvar);
    r.xyz.assign(coord.data(), coord.data() + 3 * numat);
    return r;
  }

  // The optimiser the job driver chooses for the keywords.
  void run_optimiser() {
    if (has_keyword(" NLLSQ"))
      nllsq();
    else if (has_keyword(" SIGMA"))
      powsq();
    else if (has_keyword(" BFGS") || has_keyword(" DFP") || nvar == 1)
      flepo(xparam, nvar, escf);
    else if (has_keyword(" LBFGS"))
      lbfgs(xparam, escf);
    else
      ef(xparam, escf);
  }

  double distance(const Result& r, int i, int j) const {
    double s = 0.0;
    for (int k = 0; k < 3; ++k) s += std::pow(r.xyz[3 * (i - 1) + k] - r.xyz[3 * (j - 1) + k], 2);
    return std::sqrt(s);
  }
  // Angle i-j-k in degrees.
  double angle(const Result& r, int i, int j, int k) const {
    double a[3], b[3];
    for (int c = 0; c < 3; ++c) {
      a[c] = r.xyz[3 * (i - 1) + c] - r.xyz[3 * (j - 1) + c];
      b[c] = r.xyz[3 * (k - 1) + c] - r.xyz[3 * (j - 1) + c];
    }
    const double ab = a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
    const double na = std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
    const double nb = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2]);
    return std::acos(std::max(-1.0, std::min(1.0, ab / (na * nb)))) * 180.0 / M_PI;
  }
  // Torsion i-j-k-l in degrees, -180 to 180.
  double dihedral(const Result& r, int i, int j, int k, int l) const {
    auto at = [&](int a, int c) { return r.xyz[3 * (a - 1) + c]; };
    double b1[3], b2[3], b3[3];
    for (int c = 0; c < 3; ++c) {
      b1[c] = at(j, c) - at(i, c);
      b2[c] = at(k, c) - at(j, c);
      b3[c] = at(l, c) - at(k, c);
    }
    auto cross = [](const double* a, const double* b, double* o) {
      o[0] = a[1] * b[2] - a[2] * b[1];
      o[1] = a[2] * b[0] - a[0] * b[2];
      o[2] = a[0] * b[1] - a[1] * b[0];
    };
    double n1[3], n2[3], m[3];
    cross(b1, b2, n1);
    cross(b2, b3, n2);
    cross(n1, n2, m);
    const double nb2 = std::sqrt(b2[0] * b2[0] + b2[1] * b2[1] + b2[2] * b2[2]);
    const double x = n1[0] * n2[0] + n1[1] * n2[1] + n1[2] * n2[2];
    const double y = (m[0] * b2[0] + m[1] * b2[1] + m[2] * b2[2]) / nb2;
    return std::atan2(y, x) * 180.0 / M_PI;
  }

  // Eigenvalues, ascending, of the central-difference Hessian of the
  // gradient at the variables x.
  std::vector<double> hessian_eigenvalues(const std::vector<double>& x, double h = 1.0e-3) {
    const int n = nvar;
    std::vector<std::vector<double>> H(n, std::vector<double>(n));
    for (int i = 0; i < n; ++i) {
      std::vector<double> v = x, gp, gm;
      v[i] = x[i] + h;
      heat(v, &gp);
      v[i] = x[i] - h;
      heat(v, &gm);
      for (int j = 0; j < n; ++j) H[i][j] = (gp[j] - gm[j]) / (2.0 * h);
    }
    Array1<double> packed(n * (n + 1) / 2), e(n), vec(n * n);
    for (int i = 0, k = 0; i < n; ++i)
      for (int j = 0; j <= i; ++j) packed(++k) = 0.5 * (H[i][j] + H[j][i]);
    rsp(packed, n, n, e, vec);
    return std::vector<double>(e.data(), e.data() + n);
  }
};

}  // namespace karvo::opt_test
