// Line minimisation along a direction by parabolic interpolation with
// extrapolation.
#include <cmath>
#include <string>

#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "optimizers/bfgs_routines.h"

namespace karvo {
namespace {

using namespace molkst_c;

// Looks for a low energy along pvect by fitting a parabola through three points and putting each
// new trial in the place of one of them. linmin makes two trial steps, labels the points L, C and
// R, then loops until the step, the energy change or the trial count ends it. exchng records the
// lowest trial, and finish copies it back into xparam, funct and alpha. The limits held here are
// chosen on the first call of a calculation and stay until numcal changes.
struct Settings {
  int icalcn = -1;
  double xmaxm = 0.4, ftol = 0.001, tol = 0.5, deltol = 1.0e-4;
  int maxlin = 15;
  bool debug = false;
} set;

}  // namespace

void reset_linmin_state() { set = Settings{}; }

// A one-way copy, not a swap: a, c, x and t overwrite b, d, y and s. The same routine saves the
// best point and brings it back, so the argument order decides which.
void exchng(double a, double& b, double c, double& d, const Array1<double>& x, Array1<double>& y, double t, double& s,
            int n) {
  b = a;
  d = c;
  s = t;
  for (int i = 1; i <= n; ++i) y(i) = x(i);
}

void linmin(Array1<double>& xparam, double& alpha, Array1<double>& pvect, int n, double& funct, bool& okf, int& ic,
            double dott) {
  if (set.icalcn != numcal) {
    set.icalcn = numcal;
    const bool prec = find_keyword(keywrd, "PREC") > 0;
    set.xmaxm = 0.4;
    if (n > 1) {
      set.ftol = 0.001;
      set.tol = find_keyword(keywrd, "NOMA") > 0 ? 0.1 : 0.5;
      set.deltol = 1.0e-4;
      set.maxlin = 15;
    } else {
      set.ftol = prec ? 1.0e-6 : 1.0e-4;
      set.tol = prec ? 0.0 : 0.0005;
      set.deltol = 1.0e-5;
      set.maxlin = 50;
      pvect(1) = 0.01;
    }
    set.debug = find_keyword(keywrd, "LINMIN") > 0;
    alpha = 1.0;
    cosine = 99.99;
  }
  Array1<double> x0 = xparam, xbest = xparam, scratch(std::max(n, 1));
  scratch.fill(0.0);
  double pmax = 0.0;
  for (int i = 1; i <= n; ++i) pmax = std::max(pmax, std::fabs(pvect(i)));
  // The step that moves the largest component by xmaxm: with pmax at 2 it is 0.4 / 2 = 0.2. A zero
  // direction gets a huge limit instead of a division by zero.
  const double smax = pmax > 0.0 ? set.xmaxm / pmax : 1.0e10;
  auto energy = [&](double a, double& e) {
    for (int i = 1; i <= n; ++i) xparam(i) = x0(i) + a * pvect(i);
    compfg(xparam, true, e, true, scratch, false);
    return !karerr;
  };
  if (n == 1) {
    compfg(xparam, true, funct, true, scratch, false);
    if (karerr) return;
  }
  const double f0 = funct;
  double x[4] = {0.0, 0.0, 0.0, 0.0}, y[4] = {0.0, f0, 0.0, 0.0};
  // Must be read before finish sets ic to 1. With ic at 1 on entry and at least two variables, the
  // first trial is accepted whatever its energy.
  const bool accept_first = ic == 1 && n >= 2;
  double fbest = 0.0, abest = 0.0, flast = 0.0, dummy = 0.0;
  // Records the point just evaluated when it is the lowest.
  auto better = [&](double e, double a) {
    if (e < fbest) exchng(e, fbest, 0.0, dummy, xparam, xbest, a, abest, n);
  };
  auto finish = [&] {
    ic = 1;
    const double dl = flast - f0, db = fbest - f0;
    exchng(fbest, funct, 0.0, dummy, xbest, xparam, abest, alpha, n);
    // If the last trial gained less than half as much as the best one, the best point is evaluated
    // again. Its energy is dropped, so the call serves what an evaluation leaves behind. Gains of
    // 2 (best) and 0.5 (last) give -0.5 > -1, and the call is made.
    if (dl != 0.0 && dl > 0.5 * db) {
      double e = 0.0;
      compfg(xparam, true, e, true, scratch, false);
      if (karerr) return;
    }
    okf = accept_first || funct < f0;
    if (funct < f0 && alpha < 0.0) {
      alpha = -alpha;
      for (int i = 1; i <= n; ++i) pvect(i) = -pvect(i);
    }
  };
  const double alpha1 = std::min(1.0, smax);
  x[2] = alpha1;
  if (!energy(alpha1, y[2])) return;
  flast = y[2];
  exchng(y[2], fbest, 0.0, dummy, xparam, xbest, alpha1, abest, n);
  if (accept_first) return finish();
  // With several variables the second trial is the minimum of the parabola that has value f0 and
  // slope dott at the start and passes through the first trial. For alpha1 = 1, dott = -2 and an
  // energy change of -0.5 this is 2 / 3 = 0.667.
  double alpha2;
  if (n == 1)
    alpha2 = y[2] < f0 ? 2.0 * alpha1 : -alpha1;
  else
    alpha2 = std::min(2.0, -alpha1 * alpha1 * dott / (2.0 * ((y[2] - f0) - alpha1 * dott)));
  okf = okf || y[2] < f0;
  if (set.tol > 0.3 && okf && alpha2 < 2.0) return finish();
  x[3] = alpha2;
  int L, C, R;
  if (alpha2 <= 1.0) {
    L = 3;
    C = 1;
    R = 2;
  } else {
    L = 1;
    C = 2;
    R = 3;
  }
  if (!energy(alpha2, funct)) return;
  y[3] = funct;
  flast = funct;
  better(funct, alpha2);
  okf = okf || y[3] < f0;
  // The debug print: the three points (to the output file after the
  // second trial, to the screen channel always) and each new point.
  auto points = [&](bool to_output) {
    const char* name[4] = {"", "     LEFT   ", "     CENTER ", "     RIGHT  "};
    const int order[4] = {0, L, C, R};
    for (int k = 1; k <= 3; ++k) {
      const std::string line =
          name[k] + fmt::F(x[order[k]], 17, 8) + fmt::F(y[order[k]], 17, 7) + fmt::F(y[order[k]] - f0, 17, 7);
      if (to_output) put(line);
      to_screen(line);
    }
  };
  auto new_point = [&](double a, double e) {
    std::string line = "     NEW    " + fmt::F(a, 17, 8) + fmt::F(e, 17, 7) + fmt::F(e - f0, 17, 7);
    if (n == 1) {
      // the variable itself, in degrees when it is an angle of an atom given by internal coordinates
      using common_arrays_c::loc;
      const bool angle = loc(2, 1) > 1 && common_arrays_c::na(loc(1, 1)) > 0;
      line += fmt::F(angle ? xparam(1) * 180.0 / M_PI : xparam(1), 17, 8);
    }
    to_screen(line);
  };
  if (set.debug) {
    put(" ---QLINMN ");
    to_screen(" ---QLINMN ");
    points(true);
  }
  if (set.maxlin < 3) return finish();
  int count = 3, nr = 0;
  double a = 0.0;
  for (;;) {
    const double d3 = (x[2] - x[3]) * (x[3] - x[1]) * (x[1] - x[2]);
    if (!(std::fabs(d3) > set.deltol)) break;
    const double c = -(y[3] * (x[1] - x[2]) + y[2] * (x[3] - x[1]) + y[1] * (x[2] - x[3])) / d3;
    double d;
    if (c > 0.0) {
      // For x = 0, 1, 2 and y = 4, 1, 2, d3 is 2, c is 2 and the minimum v is 1.25. d is counted
      // from the previous trial a, not from the start.
      const double v = -((y[1] - y[2]) / (x[1] - x[2]) - (x[1] + x[2]) * c) / (2.0 * c);
      d = v - a;
      if (std::fabs(d) > 2.0 * smax) d = std::copysign(2.0 * smax, d) * (1.0 + 0.01 * (2.0 * smax / d));
    } else {
      // The parabola has no minimum, so the target lies beyond the lower end by twice its distance
      // from the centre: a centre at 1 and a lower end at 2 give 4.
      const double xlow = y[L] < y[R] ? x[L] : x[R];
      d = 3.0 * xlow - 2.0 * x[C] - a;
      if (std::fabs(d) > smax) d = std::copysign(smax, d) * (1.0 + 0.01 * (smax / d));
    }
    a += d;
    alpha = a;
    for (int i = 1; i <= 3; ++i)
      if (std::fabs(a - x[i]) < (x[i] + 1.0) * set.tol && okf) return finish();
    const double previous = flast;
    if (!energy(a, funct)) return;
    flast = funct;
    better(funct, a);
    okf = okf || funct < f0;
    if (set.debug) {
      points(false);
      new_point(a, funct);
    }
    if (std::fabs(previous - funct) < set.ftol && okf) return finish();
    int slot;
    // Drops the end that the new point makes least useful. After five replacements of R in a row,
    // nr forces one of L, so that a far left point cannot stay in the fit for good.
    if (a > x[R] || (x[C] < a && funct < y[C]) || ((x[L] < a && a < x[C] && funct > y[C]) || nr > 4)) {
      slot = L;
      nr = 0;
    } else {
      slot = R;
      ++nr;
    }
    x[slot] = a;
    y[slot] = funct;
    sort_labels(x, L, C, R);
    if (++count > set.maxlin) break;
  }
  finish();
}

}  // namespace karvo
