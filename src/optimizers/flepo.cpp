// The BFGS (or DFP) optimiser with a line search.
#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/geometry.h"
#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "optimizers/bfgs_routines.h"
#include "optimizers/optimizers.h"
#include "optimizers/progress.h"
#include "optimizers/restart_file.h"
#include "optimizers/search_end.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;

// Settings and per-calculation values, kept across calls.
struct Settings {
  // No calculation has been set up while this is -1; flepo compares it with numcal to decide
  // whether to rebuild all the settings.
  int icalcn = -1;
  // sfact is the number of longest cycles that must still fit into the time left, and einc the
  // energy change that counts as progress while the gradient is being reduced.
  double rst = -1.0, sfact = 1.5, dell = 0.01, einc = 0.3;
  // nrst limits the cycles between rebuilds for DFP only; igg1 is the number of attempts at the
  // gradient before giving up.
  int nrst = 30, igg1 = 3, maxcyc = 100000;
  double tolerg = 1.0, tolrg = 1.0, tolerx = 1.0e-4, delhof = 1.0e-3, tolerf = 2.0e-3, rootv = 1.0, herbert = 5.0;
  bool restart = false, shortcut = true, geook = false, saddle = false, ldfp = false, debug = false, gnorm_given = false;
  double tlast = 0.0, tclock = 0.0;
  double drop = 1.0e15, peters = 1.0e15, del = 0.01;
} set;

double norm(const Array1<double>& v, int n) { return std::sqrt(dot(v, v, n)); }


// A gradient list, six values a line.
void print_vector(const Array1<double>& v, int n) {
  for (int i = 1; i <= n; i += 6) {
    std::string t;
    for (int k = i; k <= std::min(n, i + 5); ++k) t += fmt::F(v(k), 12, 6);
    put(t);
  }
}

// The detailed print's blocks of six variables: index, variables,
// gradient and direction.
void print_blocks(const Array1<double>& x, const Array1<double>& g, const Array1<double>& p, int n) {
  for (int i = 1; i <= n; i += 6) {
    const int last = std::min(n, i + 5);
    std::string index = " " + fmt::X(3) + "I" + fmt::X(9), xs = "XPARAM(I)", gs = "GRAD  (I)", ps = "PVECT (I)";
    for (int k = i; k <= last; ++k) {
      index += fmt::X(8) + fmt::I(k, 3);
      xs += fmt::X(2) + fmt::F(x(k), 9, 4);
      gs += fmt::F(g(k), 10, 4);
      ps += fmt::F(p(k), 10, 6);
    }
    put("");
    put("");
    put(index);
    put(xs);
    put(gs);
    put(ps);
  }
}

}  // namespace

void reset_dfpsav_state();
void reset_linmin_state();
// The state of the restart and line-search routines is reset along with the settings, so that none
// of the three carries values over from an earlier job.
void reset_flepo_state() {
  set = Settings{};
  reset_dfpsav_state();
  reset_linmin_state();
}

// Each cycle updates or rebuilds the inverse Hessian, forms a direction from it, searches along
// that line with linmin, recomputes the gradient and applies the stopping tests. Settings are made
// once per numcal and kept for later calls, while the cycle counters start afresh on each call.
// The outcome is left in iflepo, with -1 for a run cut short by time or the cycle limit. karerr is
// tested after calls that can end the job.
void flepo(Array1<double>& xparam, int nvar, double& funct) {
  using common_arrays_c::grad;
  using common_arrays_c::hesinv;
  const int n = nvar;
  const long npack = static_cast<long>(n) * (n + 1) / 2;
  // At least one element is allocated, so the work arrays exist even with no variables.
  const long m = std::max(n, 1);
  Array1<double> xlast(m), glast(m), xd(m), gd(m), pvect(m), s(m), y(m), hy(m), scratch(m);
  for (auto* a : {&xlast, &glast, &xd, &gd, &pvect, &s, &y, &hy, &scratch}) a->fill(0.0);
  Dfp9i mdfp;
  Dfp9r xdfp;
  mdfp.fill(0);
  xdfp.fill(0.0);
  double totime = 0.0;
  emin = 0.0;
  const bool first = set.icalcn != numcal;
  if (first) {
    set = Settings{};
    set.icalcn = numcal;
    hesinv.deallocate();
    // hesinv holds the lower triangle packed by rows: element (i, j) with j <= i sits at i(i-1)/2
    // + j, and the diagonal at i(i+1)/2.
    hesinv.allocate_fill(0.0, std::max(npack, 1L));
    const bool prec = find_keyword(keywrd, "PREC") > 0;
    set.tolerg = 1.0;
    if (prec) set.tolerg = 0.2;
    // FORCE is looked at after PREC, so with both the tolerance is 0.1.
    if (find_keyword(keywrd, "FORCE") > 0) set.tolerg = 0.1;
    double cnst = 1.0;
    // The limit on the gradient norm grows with the square root of the number of variables: 25
    // variables and a tolerance of 1 allow a norm of 5. The small addend hardly changes it.
    set.rootv = std::sqrt(n + 0.00001);
    set.gnorm_given = find_keyword(keywrd, "GNORM=") > 0;
    if (set.gnorm_given) {
      // A given GNORM= applies to the norm itself, so rootv becomes 1. The factor 1e-20 makes the
      // tests on X, on the heat and on the predicted drop practically unreachable, which leaves
      // the gradient to decide.
      cnst = 1.0e-20;
      set.rootv = 1.0;
      set.tolerg = keyword_value("GNORM=");
      if (!has_keyword(" LET") && set.tolerg < 0.01) {
        put("");
        put("  GNORM HAS BEEN SET TOO LOW, RESET TO 0.01");
        set.tolerg = 0.01;
      }
    }
    set.tolerx = 0.0001 * cnst;
    set.delhof = 0.001 * cnst;
    set.tolerf = 0.002 * cnst;
    // The unscaled tolerance is kept because the SADDLE branch below recomputes tolerg from it on
    // later calls; scaling tolerg itself would compound.
    set.tolrg = set.tolerg;
    if (prec) {
      set.tolerx *= 0.01;
      set.delhof *= 0.01;
      set.tolerf *= 0.01;
      set.einc *= 0.01;
    }
    set.herbert = 5.0 * set.tolerg * set.rootv;
    if (has_keyword(" CYCLES")) set.maxcyc = nint(keyword_value(" CYCLES"));
    set.restart = find_keyword(keywrd, "RESTAR") > 0;
    set.shortcut = find_keyword(keywrd, "NOMALU") == 0;
    set.geook = find_keyword(keywrd, "GEO-OK") > 0;
    set.saddle = find_keyword(keywrd, "SADDLE") > 0;
    set.ldfp = find_keyword(keywrd, "DFP") > 0;
    set.debug = find_keyword(keywrd, "FLEPO") > 0;
    set.tlast = tleft;
    set.tclock = second(2);
    // The time spent between time0 and now is charged here; from then on only the time since
    // tclock is subtracted.
    tleft = tleft + time0 - set.tclock;
    if (set.restart) {
      // Slot 9 is the mode that dump sets to a nonzero value for writing; zero asks for the record
      // to be read.
      mdfp(9) = 0;
      dfpsav(totime, xparam, gd, xlast, funct, mdfp, xdfp);
      if (karerr) return;
      totime = std::fmod(totime, 1.0e6);
      nscf = mdfp(5);
      // time0 goes back by the time of the earlier run, so that later totals include it. Of the
      // recorded reals, only a nonzero drop and a positive del replace the defaults.
      time0 -= totime;
      set.drop = xdfp(4) != 0.0 ? xdfp(4) : set.drop;
      if (xdfp(5) > 0.0) set.del = xdfp(5);
      put("");
      put("");
      put(fmt::X(10) + "TOTAL TIME USED SO FAR:" + fmt::F(totime, 13, 2) + " SECONDS");
      if (has_keyword(" 1SCF")) {
        last = 1;
        compfg(xparam, true, funct, true, grad, has_keyword(" GRAD"));
        iflepo = 13;
        return;
      }
    }
  }
  const bool minprt = !set.saddle;
  // Entry values.
  double alpha = 1.0, pnlast = 1.0, cos = 0.0, cycmx = 0.0;
  limscf = true;
  // irepet = 1 makes the first cycle build a fresh diagonal, whatever hesinv holds on entry.
  int jcyc = 0, irepet = 1, jnrst = 0, ncount = 1;
  totime = 0.0;
  // The final point's heat and gradient are those of its own SCF (the last
  // gradient may have been formed with the density of a line-search point).
  auto final_point = [&](int code) {
    last = 1;
    compfg(xparam, true, funct, true, grad, true);
    gnorm = norm(grad, n);
    iflepo = code;
    emin = 0.0;
  };
  // The restart record: 1 final, 2 periodic.
  auto dump = [&](int mode) {
    mdfp(1) = jcyc;
    mdfp(2) = jnrst;
    mdfp(3) = ncount;
    mdfp(4) = irepet;
    mdfp(5) = nscf;
    mdfp(9) = mode;
    xdfp(1) = alpha;
    xdfp(2) = cos;
    xdfp(3) = pnlast;
    xdfp(4) = set.drop;
    xdfp(5) = set.del;
    xdfp(6) = set.peters;
    xdfp(7) = cycmx;
    totime = second(1) - time0;
    xdfp(8) = totime;
    dfpsav(totime, xparam, gd, xlast, funct, mdfp, xdfp);
  };
  auto say = [&](const std::string& t) {
    if (minprt) put(t);
  };
  if (!set.gnorm_given && set.saddle) {
    // The criterion follows the gradient left from before this call, less 3 and at most 10: a norm
    // of 8 gives 5 times the base tolerance, a norm of 20 gives 10 times. At 1 or below tolerg is
    // left as it is.
    const double g = std::min(10.0, (n >= 1 ? norm(grad, n) : gnorm) - 3.0);
    gnorm = g;
    if (g > 1.0) set.tolerg = set.tolrg * g;
    put(" GRADIENT CRITERION IN FLEPO =" + fmt::F(set.tolerg, 10, 3));
  }
  // With a single variable there is no direction to choose, so one line search along a fixed step
  // of 0.01 does the whole job and the gradient is set to zero before the final evaluation.
  if (n == 1) {
    pvect(1) = 0.01;
    alpha = 1.0;
    bool okf = false;
    int ic = 2;
    linmin(xparam, alpha, pvect, n, funct, okf, ic, 0.0);
    if (karerr) return;
    put(" ONLY ONE VARIABLE, THEREFORE ENERGY A MINIMUM");
    last = 1;
    grad(1) = 0.0;
    compfg(xparam, true, funct, true, grad, has_keyword(" GRAD"));
    if (karerr) return;
    iflepo = 14;
    emin = 0.0;
    if (second(1) - time0 > tleft) {
      dump(1);
      if (karerr) return;
      iflepo = -1;
      note_job_not_converged();
    }
    return;
  }
  compfg(xparam, true, funct, true, grad, true);
  if (karerr) return;
  // This code stands when there are no variables to optimise; every later exit that finishes
  // normally replaces it.
  iflepo = 16;
  if (n == 0) return;
  gnorm = norm(grad, n);
  std::copy_n(grad.data(), n, glast.data());
  // The starting geometry is accepted on the bare tolerance, without the rootv factor used after a
  // line search.
  if (gnorm < set.tolerg) {
    compfg(xparam, true, funct, true, grad, set.restart);
    iflepo = 2;
    emin = 0.0;
    return;
  }
  {
    const double t = second(2);
    tleft -= t - set.tclock;
    set.tclock = t;
  }
  double gnormr = gnorm, eref = 1.0e6;
  int igg = 1, nstat = 0, ntrigger = 0;
  for (;;) {
    ++jcyc;
    ++jnrst;
    // A rebuild is due on the first cycle, after a failed line search, and for DFP once 30 cycles
    // have passed since the last.
    bool rebuild = irepet == 1 || cos <= set.rst || (set.ldfp && jnrst >= set.nrst);
    if (!rebuild) {
      // update of the inverse Hessian
      for (int i = 1; i <= n; ++i) {
        s(i) = xparam(i) - xlast(i);
        y(i) = grad(i) - glast(i);
      }
      supdot(hy, hesinv, y, n);
      const double yhy = dot(hy, y, n), sy = dot(s, y, n);
      // Both formulas divide by sy, and DFP by yhy too, so a zero in either falls back to a
      // rebuild.
      if (sy == 0.0 || yhy == 0.0) {
        rebuild = true;
      } else {
        const double f = 1.0 + yhy / sy;
        for (int i = 1, k = 0; i <= n; ++i)
          for (int j = 1; j <= i; ++j) {
            // k runs through the packed triangle in storage order: (1,1), (2,1), (2,2), (3,1) and
            // so on. Only the lower half is updated, as the matrix is symmetric.
            ++k;
            if (set.ldfp)
              hesinv(k) += s(i) * s(j) / sy - hy(i) * hy(j) / yhy;
            else
              hesinv(k) += -hy(j) * s(i) / sy - hy(i) * s(j) / sy + f * s(i) * s(j) / sy;
          }
      }
    }
    if (rebuild) {
      double fd = 0.0;
      for (;;) {
        // Every variable is moved by del against the sign of its gradient, so one extra evaluation
        // gives a curvature estimate for all of them and perhaps a lower point.
        for (int i = 1; i <= n; ++i) xd(i) = grad(i) >= 0.0 ? xparam(i) - set.del : xparam(i) + set.del;
        compfg(xd, true, fd, true, gd, true);
        if (karerr) return;
        const double gd_norm = norm(gd, n);
        // The probe is rejected if the gradient grew more than tenfold from a norm above 20 in the
        // third cycle or later; GEO-OK turns this off. Each rejection cuts del by ten. From 0.01,
        // probes at 0.01, 0.001 and 0.0001 may fail before the next value, 0.00001, falls below
        // the limit and the job ends.
        if (set.geook || !(gd_norm / gnorm > 10.0 && gnorm > 20.0 && jcyc >= 3)) break;
        set.del /= 10.0;
        if (set.del < 5.0e-5) {
          put(" GRADIENTS OF OLD GEOMETRY, GNORM=" + fmt::F(gnorm, 13, 6));
          print_vector(grad, n);
          put(" GRADIENTS OF NEW GEOMETRY, GNORM=" + fmt::F(gd_norm, 13, 6));
          print_vector(gd, n);
          put("");
          put("");
          put("");
          put(fmt::X(20) + "CALCULATION ABANDONED AT THIS POINT!");
          put("");
          put("");
          put(fmt::X(10) + " SMALL CHANGES IN INTERNAL ");
          put("");
          put("COORDINATES ARE   ");
          put(fmt::X(10) + " CAUSING A LARGE CHANGE IN THE DISTANCE BETWEEN");
          put(fmt::X(10) + " CHEMICALLY-BOUND ATOMS. THE GEOMETRY OPTIMIZATION");
          put(fmt::X(10) + " PROCEDURE WOULD LIKELY PRODUCE INCORRECT RESULTS");
          geout(1);
          karend("CALCULATION ABANDONED IN FLEPO");
          return;
        }
      }
      ++ncount;
      hesinv.fill(0.0);
      const bool lower = fd < funct;
      double sum = 0.0;
      int positive = 0;
      for (int i = 1; i <= n; ++i) {
        const double si = xparam(i) - xd(i);
        double di = grad(i) - gd(i);
        // A tiny gradient change is replaced by +0.001, which avoids a division by almost zero.
        if (std::fabs(di) < 0.001) di = 0.001;
        const double gi = lower ? gd(i) : grad(i);
        // The estimate is displacement over gradient change, capped so that a positive element
        // moves its variable by at most 0.1. With x - xd = 0.01, gradients 4 and 3.5 and no lower
        // energy, the ratio is 0.02 and the cap 0.025, so 0.02 is kept.
        const double v = std::min(si / di, 0.1 / std::max(1.0, std::fabs(gi)));
        hesinv(static_cast<long>(i) * (i + 1) / 2) = v;
        if (v > 0.0) {
          sum += v;
          ++positive;
        }
      }
      // A negative curvature would send the step uphill, so it is replaced by the mean of the
      // positive ones: 0.02, 0.04 and -0.01 become 0.02, 0.04 and 0.03. Without a positive one
      // there is no mean to use.
      if (positive > 0)
        for (int i = 1; i <= n; ++i) {
          double& v = hesinv(static_cast<long>(i) * (i + 1) / 2);
          if (v < 0.0) v = sum / positive;
        }
      // jnrst = 0 marks a fresh diagonal for the rest of this cycle: alpha starts at 1, Herbert's
      // test is skipped, and a failed line search ends the run.
      jnrst = 0;
      irepet = 0;
      if (jcyc == 1) cosine = 1.0;
      if (lower) {
        if (set.debug) put(" FUNCTION VALUE=" + fmt::F(funct, 13, 7) + " IS BEING REPLACED BY VALUE=" + fmt::F(fd, 13, 7));
        funct = fd;
        // element by element: the shared arrays keep their size for the next data set
        std::copy_n(xd.data(), n, xparam.data());
        std::copy_n(gd.data(), n, grad.data());
        gnorm = norm(grad, n);
        if (gnormr < 1.0e-10) gnormr = gnorm;
      } else {
        if (set.debug) put(" FUNCTION VALUE=" + fmt::F(funct, 13, 7) + "  WILL NOT BE REPLACED BY VALUE=" + fmt::F(fd, 13, 7));
        cosine = 1.0;
      }
    }
    // Direction.
    supdot(pvect, hesinv, grad, n);
    const double plength = norm(pvect, n);
    const double old_length = pnlast;
    // The step may grow by at most half over the last one: after a length of 0.2, a new one of 0.5
    // is cut to 0.3.
    if (plength > 1.5 * pnlast && plength > 0.0)
      for (int i = 1; i <= n; ++i) pvect(i) *= 1.5 * pnlast / plength;
    pnlast = norm(pvect, n);
    // Taken before the direction is reversed, q equals the slope of the energy along the final
    // pvect and is negative when that points downhill.
    const double q = -dot(pvect, grad, n);
    for (int i = 1; i <= n; ++i) pvect(i) = -pvect(i);
    cos = pnlast * gnorm > 0.0 ? q / (-pnlast * gnorm) : 0.0;
    if (set.debug) {
      put(" AT THE BEGINNING OF CYCLE" + fmt::I(jcyc, 5) + "  THE FUNCTION VALUE IS " + fmt::F(funct, 13, 6));
      put("  THE CURRENT POINT IS ...");
      put("  GRADIENT NORM = " + fmt::F(gnorm, 10, 4) + "  ANGLE COSINE =" + fmt::F(cos, 10, 4));
      print_blocks(xparam, grad, pvect, n);
    }
    // alpha is rescaled so that alpha times the length stays what it was: 1.2 with a length of 0.2
    // becomes 0.8 with 0.3.
    alpha = jnrst == 0 ? 1.0 : (pnlast > 0.0 ? alpha * old_length / pnlast : alpha);
    std::copy_n(xparam.data(), n, xlast.data());
    std::copy_n(grad.data(), n, glast.data());
    set.drop = std::fabs(alpha * q);
    if (set.debug) put(" -ALPHA.P.G =" + fmt::F(-set.drop, 18, 6));
    if (gnorm <= set.herbert && jnrst != 0 && set.drop < set.delhof) {
      if (minprt) {
        put("");
        put("");
        put(fmt::X(10) + "HERBERTS TEST SATISFIED - GEOMETRY OPTIMIZED");
      }
      return final_point(3);
    }
    // Energy and alpha are saved for the case that the line search finds nothing lower; xlast and
    // glast hold the matching point and gradient.
    const double fbefore = funct, abefore = alpha;
    bool okf = false;
    int ic = 2;
    linmin(xparam, alpha, pvect, n, funct, okf, ic, -std::fabs(q));
    if (karerr) return;
    // After more than 10 counted cycles, or when a norm below 40 has fallen under 0.33 of its
    // reference (30 down to 9, say), compfg is given a zeroed gradient. gnormr = 0 makes the norm
    // that follows the new reference.
    if (ntrigger > 10 || (gnorm < 40.0 && gnormr > 0.0 && gnorm / gnormr < 0.33)) {
      grad.fill(0.0);
      ntrigger = 0;
      gnormr = 0.0;
    }
    ++ntrigger;
    if (set.shortcut) {
      // The energy of this evaluation is thrown away, so funct stays the value linmin returned.
      // With NOMALU it is recomputed instead.
      double e = 0.0;
      compfg(xparam, ic != 1, e, true, grad, true);
    } else {
      compfg(xparam, true, funct, true, grad, true);
    }
    if (karerr) return;
    ++ncount;
    gnorm = norm(grad, n);
    if (gnormr < 1.0e-10) gnormr = gnorm;
    if (!okf) {
      // The old point is restored and a rebuild requested for the next cycle. If the diagonal was
      // already fresh, another rebuild has nothing new to offer and the run ends with code 4.
      irepet = 1;
      if (minprt) {
        put("");
        put(fmt::X(20) + "NO POINT LOWER IN ENERGY THAN THE STARTING POINT");
        put(fmt::X(20) + "COULD BE FOUND IN THE LINE MINIMIZATION");
      }
      funct = fbefore;
      alpha = abefore;
      std::copy_n(xlast.data(), n, xparam.data());
      std::copy_n(glast.data(), n, grad.data());
      gnorm = norm(grad, n);
      if (jnrst == 0) {
        put(" ");
        put("");
        put(fmt::X(20) + "SINCE COS WAS JUST RESET,THE SEARCH IS BEING ENDED");
        return final_point(4);
      }
      if (set.debug) put(fmt::X(20) + "COS WILL BE RESET AND ANOTHER ATTEMPT MADE");
      cos = 0.0;
    } else {
      const double xn = norm(xparam, n);
      const double tx = xn > 0.0 ? std::fabs(alpha * pnlast) / xn : std::fabs(alpha * pnlast);
      const double tf = std::fabs(fbefore - funct);
      // A cycle counts as stationary unless its starting energy is at least 1e-7 below the
      // reference. The eleventh in a row ends the run.
      if (eref - fbefore >= 1.0e-7) {
        eref = fbefore;
        nstat = 0;
      } else if (++nstat > 10) {
        put("");
        put("");
        put(" HEAT OF FORMATION IS ESSENTIALLY STATIONARY");
        // a stop, not the gradient test of the geometry
        final_point(8);
        gradient_test_not_passed(gnorm, set.tolerg, "TO GO ON, RUN AGAIN FROM THIS GEOMETRY, OR USE EF");
        return;
      }
      if (set.debug) {
        put(" NUMBER OF COUNTS =" + fmt::I(ncount, 6) + " COS    =" + fmt::F(cos, 11, 4));
        put(" ABSOLUTE  CHANGE IN X     =" + fmt::F(xn * tx, 13, 6) + " ALPHA  =" + fmt::F(alpha, 11, 4));
        put(" PREDICTED CHANGE IN F     =" + fmt::G(-set.drop, 11, 4) + " ACTUAL =" + fmt::G(-tf, 11, 4));
        put(" GRADIENT NORM             =" + fmt::G(gnorm, 11, 4));
      }
      const char* passed = nullptr;
      if (tx <= set.tolerx)
        passed = " TEST ON X SATISFIED";
      else if (tf <= set.tolerf)
        passed = " HEAT OF FORMATION TEST SATISFIED";
      else if (gnorm <= set.tolerg * set.rootv)
        passed = " TEST ON GRADIENT SATISFIED";
      if (passed) {
        say(passed);
        bool peters = true;
        // Passing one of the three tests is not enough: no single gradient component may exceed
        // tolerg either, or the search goes on.
        for (int i = 1; i <= n; ++i)
          if (std::fabs(grad(i)) > set.tolerg) peters = false;
        if (peters) {
          say(" PETERS TEST SATISFIED");
          return final_point(6);
        }
        ++igg;
        if (igg <= 1) {
          set.peters = funct;
          cos = 0.0;
        }
        if (minprt) {
          put(fmt::X(20) + "HOWEVER, A COMPONENT OF GRADIENT IS LARGER THAN" + fmt::F(set.tolerg, 6, 2));
          put("");
        }
        // While peters still has its initial 1e15, the first pass resets igg to 0. The next makes
        // it 1 and records the energy; if that then stays within einc, igg goes through 2 and 3,
        // and 4 ends the run. A larger change starts the count again.
        if (std::fabs(funct - set.peters) > set.einc) igg = 0;
        if (igg > set.igg1) {
          put(fmt::X(10) + "THERE HAVE BEEN" + fmt::I(set.igg1, 2) + " ATTEMPTS TO REDUCE THE GRADIENT.");
          put(fmt::X(10) + "DURING THESE ATTEMPTS THE ENERGY DROPPED BY LESS THAN" + fmt::F(set.einc, 4, 1) +
              " KCAL/MOLE");
          put(fmt::X(10) + "FURTHER CALCULATION IS NOT JUSTIFIED AT THIS TIME.");
          if (find_keyword(keywrd, "PREC") == 0) put(" TO CONTINUE, START AGAIN WITH THE WORD \"PRECISE\"");
          return final_point(8);
        }
      }
    }
    // Probe step for the next rebuild.
    const double e = std::fabs(fbefore - funct);
    if (e > 10.0) cos = 0.0;
    // The probe displacement follows the last energy change: 0.002 up to 1, 0.005 above 1 and 0.01
    // above 5.
    set.del = 0.002;
    if (e > 1.0) set.del = set.dell * 0.5;
    if (e > 5.0) set.del = set.dell;
    // Timing, dumps and the progress line.
    const double now = second(2);
    double tcycle = now - set.tclock;
    set.tclock = now;
    if (tcycle < 1.0e5) cycmx = std::max(cycmx, tcycle);
    tleft -= tcycle;
    if (tleft < 0.0) tleft = -0.1;
    if (tcycle > 1.0e5) tcycle = 0.0;
    bool dumped = false;
    // A periodic dump; with DUMP=0 after every cycle.
    if (set.tlast - tleft > tdump || tdump <= 0.0) {
      dump(2);
      if (karerr) return;
      set.tlast = tleft;
      dumped = restart_file::last_dump_written();
    }
    if (minprt) {
      double value = 0.0;
      char txt = 'S';
      prttim(tleft, value, txt);
      const std::string tail = fmt::F(value, 6, 2) + std::string(1, txt) +
                               "  GRAD.:" + fmt::F(std::min(gnorm, 999999.999), 10, 3);
      const std::string normal = " CYCLE:" + fmt::I(jcyc, 6) + " TIME:" + fmt::F(std::min(tcycle, 9999.99), 8, 3) +
                                 " TIME LEFT:" + tail + " HEAT:" + fmt::G(funct, 14, 7);
      put(dumped ? " RESTART FILE WRITTEN,      TIME LEFT:" + tail + " HEAT:" + fmt::G(funct, 13, 7) : normal);
      if (chanel_c::log) files::write_line(chanel_c::ilog, normal);
      flush_progress();
    }
    // With a longest cycle of 40 seconds the run stops once 60 or fewer are left. Cycles whose
    // line search failed count towards the cycle limit too.
    if (tleft <= set.sfact * cycmx || jcyc >= set.maxcyc) {
      // (the record of a cycle limit, mode 3, is printed as the time's is,
      // without "TIME UP")
      const bool time_up = tleft <= set.sfact * cycmx;
      if (time_up) {
        put(fmt::X(20) + "THERE IS NOT ENOUGH TIME FOR ANOTHER CYCLE");
        put(fmt::X(30) + "NOW GOING TO FINAL");
      } else {
        cycle_limit_reached();
      }
      dump(time_up ? 1 : 3);
      if (karerr) return;
      iflepo = -1;
      note_job_not_converged();
      return;
    }
  }
}

}  // namespace karvo
