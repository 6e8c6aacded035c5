// The step of eigenvector following: Newton-Raphson, P-RFO or QA/TRIM
// within the trust radius, and the choice of the mode to follow.
#include <cmath>
#include <string>

#include "geometry/geometry.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "optimizers/ef_c.h"
#include "optimizers/ef_routines.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;
using ef_c::iprnt;

// Each holds the numcal of the last call; a different numcal marks the first call of a new
// calculation.
int formd_numcal = -1, overlp_numcal = -1;
// Length of the step formed last, taken before any scaling to dmax; it outlives the call and caps
// a later shifted step at twice its value.
double store_ddx = 0.0;
double eigit = 0.0;

}  // namespace

void reset_formd_state() {
  formd_numcal = overlp_numcal = -1;
  store_ddx = eigit = 0.0;
}

// Picks the mode to follow and copies its eigenvector into vmode for the next comparison. The
// first call of a calculation takes ef_mode as given; later calls take the eigenvector that
// overlaps vmode most. When lorjk comes back true, newmode and vmode are unchanged, so a repeated
// call still compares with the old mode.
void overlp(double dmax, double ddmin, int& newmode, int n, bool& lorjk, const Array1<double>& u,
            Array1<double>& vmode) {
  int it = 0;
  lorjk = false;
  if (numcal != overlp_numcal) {
    overlp_numcal = numcal;
    it = ef_c::ef_mode;
    if (n < ef_c::ef_mode) {
      put(" ERROR!! MODE IS LARGER THAN NVAR" + fmt::ld(ef_c::ef_mode));
      karend("ERROR!! MODE IS LARGER THAN NVAR");
      return;
    }
    if (iprnt > 0) {
      put(fmt::X(5) + "HESSIAN MODE FOLLOWING SWITCHED ON");
      put("     FOLLOWING MODE " + fmt::I(it, 3));
    }
  } else {
    double best = -1.0;
    for (int j = 1; j <= n; ++j) {
      double o = 0.0;
      for (int i = 1; i <= n; ++i) o += u((j - 1) * n + i) * vmode(i);
      // The sign of an eigenvector is arbitrary, so an overlap of -0.98 is as good a match as
      // 0.98.
      o = std::fabs(o);
      if (o > best) {
        best = o;
        it = j;
      }
    }
    if (iprnt >= 1) put(fmt::X(5) + "OVERLAP OF CURRENT MODE" + fmt::I(it, 3) + " WITH PREVIOUS MODE IS " + fmt::F(best, 6, 3));
    if (best < ef_c::omin) {
      // A poor match rejects the step only while the trust radius is above ddmin; otherwise the
      // best match is accepted, however poor.
      if (dmax > ddmin) {
        lorjk = true;
        if (iprnt >= 1) put(fmt::X(5) + "OVERLAP LESS THAN OMIN" + fmt::F(ef_c::omin, 6, 3) + " REJECTING PREVIOUS STEP");
        return;
      }
      if (iprnt >= 1) {
        put(fmt::X(5) + "OVERLAP LESS THAN OMIN" + fmt::F(ef_c::omin, 6, 3) + " BUT TRUST RADIUS" + fmt::F(dmax, 6, 3) +
            " IS LESS THAN DDMIN" + fmt::F(ddmin, 6, 3));
        put(fmt::X(5) + " ACCEPTING STEP");
      }
    }
  }
  for (int i = 1; i <= n; ++i) vmode(i) = u((it - 1) * n + i);
  newmode = it;
}

// Builds d as a sum over the eigenvectors, each weighted by f(i) / (shift - b(i)), where f is the
// gradient in the eigenvector basis. The shift is lambda0 for the followed mode and lambda for the
// others. The code relies on b being in ascending order. The step length, scaling factor and
// shifts are left in ef_c.
void formd(const Array1<double>& b, const Array1<double>& f, int n, double dmax, double ddmin, bool ts, bool& lorjk,
           bool rrscal, bool donr, const Array1<double>& u, Array1<double>& d, Array1<double>& vmode) {
  using ef_c::ddx;
  lorjk = false;
  if (numcal != formd_numcal) {
    formd_numcal = numcal;
    store_ddx = 0.0;
    d.fill(0.0);
  }
  ef_c::skal = 1.0;
  double lambda = 0.0, lambda0 = 0.0;
  bool rscal = rrscal;
  int it = 0;
  if (ts) {
    it = 1;
    if (ef_c::ef_mode != 0) {
      int newmode = 0;
      overlp(dmax, ddmin, newmode, n, lorjk, u, vmode);
      if (karerr || lorjk) return;
      if (newmode != ef_c::ef_mode && iprnt >= 1)
        put(fmt::X(5) + "WARNING! MODE SWITCHING. WAS FOLLOWING MODE " + fmt::I(ef_c::ef_mode, 3) +
            " NOW FOLLOWING MODE " + fmt::I(newmode, 3));
      ef_c::ef_mode = newmode;
      it = newmode;
    }
    eigit = b(it);
    if (eigit == 0.0) {
      if (3 * numat - 5 >= n) {
        put(" At least one force constant is exactly zero");
        karend(" At least one force constant is exactly zero");
        return;
      }
      put(fmt::X(5) + " Too many variables. By definition, at least one force constant is exactly zero");
      put(fmt::X(5) + " and the lowest force constant is not negative.");
      put(fmt::X(5) + " Number of variables = " + fmt::I(n, 5));
      put(fmt::X(5) + " Number of atoms     = " + fmt::I(numat, 5));
      if (n != 3 * numat) {
        karend(" Too many variables. By definition, at least one force constant is exactly zero");
      } else {
        put(fmt::X(5) + " (If coordinates are Cartesian, convert to internal coordinates and re-run.)");
        karend(" Too many variables. (If coordinates are Cartesian, convert to internal coordinates and re-run.)");
      }
      return;
    }
    if (iprnt >= 1) {
      put("");
      put(fmt::X(5) + "TS MODE IS NUMBER" + fmt::I(it, 3) + " WITH EIGENVALUE" + fmt::F(eigit, 9, 1));
      put(fmt::X(5) + "AND COMPONENTS");
      put("");
      std::string t = fmt::X(5);
      for (int i = 1; i <= n; ++i) {
        t += fmt::F(u((it - 1) * n + i), 9, 4);
        if (i % 8 == 0 || i == n) {
          put(t);
          t = fmt::X(5);
        }
      }
    }
  }
  int jt = 1;
  // Zero eigenvalues are passed over, so bmin is the first nonzero one outside the followed mode;
  // if there is none, jt stays 1.
  for (int i = 1; i <= n; ++i)
    if (i != it && b(i) != 0.0) {
      jt = i;
      break;
    }
  const double bmin = b(jt);
  // The search for lambda may come within tol of the pole at bmin and go down to -big; w sets the
  // width of the first bracket. For bmin = 0.5 they are 1e-11, 1e6 and 0.5.
  const double tol = std::max(1.0e-12 * std::fabs(bmin), 1.0e-11);
  const double big = 1000.0 * std::max(std::fabs(bmin), 1000.0);
  const double w = bmin > 0.0 ? bmin : 0.05;
  bool zero = false;
  auto zero_divide = [&] {
    put(" CALCULATION IS TERMINATED TO AVOID ZERO DIVIDE");
    karend("in FORMD");
  };
  // The secular function of the minimised modes, and the squared step length less DMAX^2.
  auto secular = [&](double x) {
    // Below bmin this falls steadily as x rises towards the pole, so it changes sign there at most
    // once, at the wanted lambda.
    double s = -x;
    for (int i = 1; i <= n; ++i)
      if (i != it) {
        if (x - b(i) == 0.0) {
          zero = true;
          return 0.0;
        }
        s += f(i) * f(i) / (x - b(i));
      }
    return s;
  };
  auto length = [&](double x) {
    double s = -dmax * dmax;
    for (int i = 1; i <= n; ++i) {
      // The followed mode is shifted by lambda0 = -x, and -x - b(i) has the same square as x +
      // b(i), so one unknown serves both kinds of mode.
      const double den = i == it ? x + b(i) : x - b(i);
      if (den == 0.0) {
        zero = true;
        return 0.0;
      }
      s += (f(i) / den) * (f(i) / den);
    }
    return s;
  };
  auto bisect_fail = [&](double lo, double hi, const double* mid, double flo, double fhi) {
    std::string t = " TOO MANY ITERATIONS IN LAMDA BISECT" + fmt::ld(lo) + fmt::ld(hi);
    if (mid) t += fmt::ld(*mid);
    put(t + fmt::ld(flo) + fmt::ld(fhi));
    karend("TOO MANY ITERATIONS IN LAMDA BISECT IN EF");
  };
  // Root of fn below bmin, bracketed from a start point.  Returns 1 found,
  // 0 bracketing gave up (both bounds reached), -1 job ended.
  auto root = [&](auto fn, double start, bool limited, double& x) -> int {
    double lower = start - w, upper = start + 0.5 * w;
    bool floor = false, ceiling = false;
    for (int iter = 1;; ++iter) {
      const double fl = fn(lower), fu = fn(upper);
      if (zero) return -1;
      if (fl * fu < 0.0) break;
      // Each widening doubles the distance of lower from bmin and halves that of upper. With bmin
      // = -0.1 and start = -0.15 the bracket goes from -0.2 and -0.125 to -0.3 and -0.1125.
      const double l2 = 2.0 * lower - bmin;
      if (l2 <= -big) floor = true;
      lower = std::max(l2, -big);
      upper += 0.5 * (bmin - upper);
      if (std::fabs(bmin - upper) <= tol) {
        ceiling = true;
        upper = bmin - tol;
      }
      files::flush_unit(iw);
      if (floor && ceiling) {
        put(" NUMERICAL PROBLEMS IN BRACKETING LAMDA" + fmt::ld(bmin) + fmt::ld(lower) + fmt::ld(upper) +
            fmt::ld(fn(lower)) + fmt::ld(fn(upper)));
        put("  GOING FOR FIXED LEVEL SHIFTED NR STEP...");
        return 0;
      }
      if (limited && iter >= 1000) {
        bisect_fail(lower, upper, nullptr, fl, fu);
        return -1;
      }
      if (iter > 1000000) return 0;
    }
    double previous = 0.0;
    for (int iter = 1; iter <= 1000; ++iter) {
      x = 0.5 * (lower + upper);
      const double fl = fn(lower), fm = fn(x), fu = fn(upper);
      if (zero) return -1;
      if (std::fabs(previous - x) < 1.0e-8) return 1;
      if (iter == 1000) {
        bisect_fail(lower, upper, &x, fl, fu);
        return -1;
      }
      // The half with the sign change is kept. If fm is exactly zero neither bound moves, so the
      // next midpoint is the same and the loop returns it.
      if (fu * fm < 0.0) lower = x;
      if (fm * fl < 0.0) upper = x;
      previous = x;
    }
    return -1;
  };
  enum class Next { prfo, form, trim };
  Next next = Next::prfo;
  // A pure Newton-Raphson step needs a Hessian of the right curvature: bmin not negative and, for
  // a transition state, a negative followed mode. Both shifts are still zero at this point.
  const bool try_nr = ts ? (eigit < 0.0 && bmin >= 0.0 && donr) : (donr && bmin >= 0.0);
  if (try_nr) {
    if (iprnt >= 1)
      put(ts ? " TS SEARCH, CORRECT HESSIAN, TRYING PURE NR STEP" : " MIN SEARCH, CORRECT HESSIAN, TRYING PURE NR STEP");
    next = Next::form;
  }
  // The usual order is Newton-Raphson, P-RFO, QA/TRIM, moving on when a step exceeds dmax. A
  // failed bracketing in P-RFO also leads to QA/TRIM. If rscal is set, an overlong P-RFO step is
  // scaled, not replaced.
  for (int pass = 0; pass < 100; ++pass) {
    if (next == Next::prfo) {
      if (ts) {
        // This is the upper root of x*x - eigit*x - f(it)*f(it) = 0, which leads uphill along the
        // mode. With eigit = -3 and f(it) = 2 it is 0.5 * (-3 + 5) = 1, and the step becomes 2 /
        // (1 + 3) = 0.5.
        lambda0 = 0.5 * (eigit + std::sqrt(eigit * eigit + 4.0 * f(it) * f(it)));
        if (iprnt >= 1) put(" LAMDA THAT MAXIMIZES ALONG TS MODES =   " + fmt::F(lambda0, 15, 5));
      }
      const double start = bmin <= 0.0 ? bmin - 0.05 : lambda;
      double x = 0.0;
      const int got = root(secular, start, true, x);
      if (zero) return zero_divide();
      if (got < 0) return;
      if (got == 0) {
        next = Next::trim;
        continue;
      }
      lambda = x;
    } else if (next == Next::trim) {
      double start = bmin <= 0.0 ? bmin - 0.05 : 0.0;
      if (ts && -eigit < bmin) start = -(0.05 + eigit);
      double x = 0.0;
      const int got = root(length, start, false, x);
      if (zero) return zero_divide();
      if (got < 0) return;
      if (got == 0) {
        lambda = bmin - 10.0;
        lambda0 = eigit + 10.0;
      } else {
        lambda = x;
        lambda0 = -x;
      }
      rscal = true;
    }
    // The step for lambda and lambda0.
    if (iprnt >= 1) put(" LAMDA THAT MINIMIZES ALONG ALL MODES =  " + fmt::F(lambda, 17, 9));
    d.fill(0.0);
    for (int i = 1; i <= n; ++i) {
      double t = 0.0;
      if (i == it) {
        if (std::fabs(lambda0 - b(it)) < 1.0e-9) {
          put(" TS FAILED TO LOCATE TRANSITION STATE");
          put("");
          put(fmt::X(10) + "CURRENT VALUE OF geo");
          put("");
          geout(iw);
          karend("TS FAILED TO LOCATE TRANSITION STATE");
          return;
        }
        t = f(it) / (lambda0 - b(it));
      } else if (lambda != 0.0 || std::fabs(b(i)) >= 0.01) {
        // With lambda at zero, a mode whose eigenvalue is below 0.01 in size is left out, as
        // dividing by it could make the step huge.
        if (lambda - b(i) == 0.0) return zero_divide();
        t = f(i) / (lambda - b(i));
      }
      if (iprnt >= 5) put("FORMD, DELTA STEP" + fmt::I(i, 4) + fmt::F(t, 16, 11));
      for (int k = 1; k <= n; ++k) d(k) += t * u((i - 1) * n + k);
    }
    const double sk = std::sqrt(dot(d, d, n));
    if (lambda == 0.0) {
      ddx = sk;
      if (lambda0 == 0.0 && iprnt >= 1) put(" PURE NR-STEP HAS LENGTH" + fmt::F(ddx, 10, 5));
    } else {
      // The sum is zero for QA/TRIM, where lambda0 = -lambda, which tells the two kinds of step
      // apart.
      const double s = std::fabs(lambda0 + lambda);
      if (s > 1.0e-20 && store_ddx <= 1.0e-9) {
        ddx = sk;
      } else if (sk > 2.0 * store_ddx) {
        const double scale = 2.0 * store_ddx / sk;
        for (int k = 1; k <= n; ++k) d(k) *= scale;
        ddx = 2.0 * store_ddx;
      } else {
        ddx = sk;
      }
      if (iprnt >= 1) put((s > 1.0e-20 ? " P-RFO-STEP   HAS LENGTH" : " QA/TRIM-STEP HAS LENGTH") + fmt::F(ddx, 10, 5));
    }
    store_ddx = ddx;
    // The small margin lets through a QA/TRIM step, whose length meets dmax only to the accuracy
    // of the bisection.
    if (ddx < dmax + 1.0e-6) {
      ef_c::xlamd = lambda;
      ef_c::xlamd0 = lambda0;
      return;
    }
    if (lambda == 0.0 && lambda0 == 0.0) {
      next = Next::prfo;
      continue;
    }
    if (rscal) {
      if (sk == 0.0) return zero_divide();
      ef_c::skal = dmax / sk;
      for (int k = 1; k <= n; ++k) d(k) *= ef_c::skal;
      ddx = std::sqrt(dot(d, d, n));
      if (iprnt >= 1) put(fmt::X(5) + "CALCULATED STEP SIZE TOO LARGE, SCALED WITH" + fmt::F(ef_c::skal, 9, 5));
      ef_c::xlamd = lambda;
      ef_c::xlamd0 = lambda0;
      return;
    }
    next = Next::trim;
  }
}

}  // namespace karvo
