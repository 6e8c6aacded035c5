// Eigenvector following: minima and transition states.
#include <cmath>
#include <new>
#include <string>

#include "cosmo/cosmo.h"
#include "geometry/geometry.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "optimizers/best_point.h"
#include "optimizers/ef_c.h"
#include "optimizers/ef_routines.h"
#include "optimizers/measured_change.h"
#include "optimizers/optimizers.h"
#include "optimizers/progress.h"
#include "optimizers/restart_file.h"
#include "optimizers/rigid_motions.h"
#include "paths/maps_c.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;
using common_arrays_c::hesinv;

// State of the driver kept across its calls.
struct Saved {
  // ef compares this with numcal to decide whether its setup must run again; -1 is the state after
  // a reset as well.
  int icalcn = -1;
  // Stays true until gethes has made a start Hessian, so later calls of the same calculation go on
  // with the Hessian they find in hesinv.
  bool newhes = true;
  bool let = false, saddle = false;
  EfSettings s;
  EfArrays a;
};
Saved& saved() {
  static Saved v;
  return v;
}

// Reached when ef has too many variables or an allocation throws. It ends the job through karend
// but returns normally, so ef has to leave straight after it.
void memory_message() {
  for (const char* t : {"Insufficient memory to run EF", " ", "The L-BFGS geometry optimizer uses less memory",
                        "To use the L-BFGS geometry optimizer, add LBFGS to the keyword line"})
    put(fmt::X(4) + t);
  karend("Insufficient memory to run EF");
}

// Writes the variables into the geometry and applies the symmetry.
void to_geometry(const Array1<double>& x) {
  using common_arrays_c::geo;
  using common_arrays_c::loc;
  // loc(1, i) is the atom and loc(2, i) the coordinate of variable i. The dependent coordinates
  // are derived from these values, so symtry has to follow the loop.
  for (int i = 1; i <= nvar; ++i) geo(loc(2, i), loc(1, i)) = x(i);
  if (ndep != 0) symtry();
}

}  // namespace

void reset_ef_settings_state();
void reset_ef_hessian_state();
void reset_formd_state();
void reset_flepo_state();
void reset_locmin_state();
void reset_nllsq_state();
void reset_search_state();
void reset_powsq_state();

// Assigning a new Saved puts icalcn back to -1, which sends the next ef call through its full
// setup even if numcal has a value used before.
void reset_optimizer_state() {
  saved() = Saved{};
  ef_c::ddx = ef_c::omin = ef_c::rmin = ef_c::rmax = ef_c::skal = ef_c::xlamd = ef_c::xlamd0 = 0.0;
  ef_c::ef_mode = ef_c::iprnt = ef_c::negreq = ef_c::nstep = ef_c::iloop = 0;
  ef_c::x0 = ef_c::x1 = ef_c::x2 = 0.0;
  maps_c::kloop = maps_c::ijlp = maps_c::ilp = maps_c::jlp = maps_c::jlp1 = maps_c::ione = 0;
  maps_c::rxn_coord1 = maps_c::rxn_coord2 = maps_c::ekin = maps_c::rc_escf = 0.0;
  maps_c::surf.deallocate();
  reset_ef_settings_state();
  reset_ef_hessian_state();
  reset_formd_state();
  reset_flepo_state();
  reset_locmin_state();
  reset_nllsq_state();
  reset_search_state();
  reset_powsq_state();
}

void ef(Array1<double>& xparam, double& escf) {
  using common_arrays_c::grad;
  Saved& v = saved();
  EfSettings& s = v.s;
  EfArrays& a = v.a;
  const int n = nvar;
  if (n > 7996) return memory_message();
  const long n2 = static_cast<long>(n) * n;
  // Working arrays of the call.
  Array1<double> u, packed, b, bb, f, fb, oldfb;
  BestPoint best;
  try {
    u.allocate_fill(0.0, n2);
    packed.allocate_fill(0.0, static_cast<long>(n) * (n + 1) / 2);
    b.allocate_fill(0.0, n);
    bb.allocate_fill(0.0, n);
    f.allocate_fill(0.0, n);
    fb.allocate_fill(0.0, n);
    oldfb.allocate_fill(0.0, n);
    best.allocate(n);
  } catch (const std::bad_alloc&) {
    return memory_message();
  }
  // No step has been taken in this call yet, so the update count starts at zero and the first
  // cycle skips updhes, which would otherwise pair the new gradient with an old a.oldf and a.d.
  s.ihess = 0;
  ef_c::nstep = 0;
  Ipow ipow;
  ipow.fill(0);
  bool first_call = false;
  // Setup runs for a new calculation, and also when the shared hesinv has a size other than n2.
  // Otherwise the Hessian, the settings and the step arrays of the previous call are carried on.
  if (v.icalcn != numcal || static_cast<long>(hesinv.size()) != n2) {
    v.newhes = true;
    try {
      hesinv.deallocate();
      hesinv.allocate_fill(0.0, n2);
      ef_c::bmat.allocate_fill(0.0, n2);
      a.uc.allocate_fill(0.0, n2);
      a.oldf.allocate_fill(0.0, n);
      a.d.allocate_fill(0.0, n);
      a.vmode.allocate_fill(0.0, n);
    } catch (const std::bad_alloc&) {
      return memory_message();
    }
    int nv = n;
    efstr(xparam, escf, s, nv, a);
    if (karerr) return;
    v.let = has_keyword(" LET");
    v.saddle = has_keyword(" SADDLE");
    first_call = true;
  }
  const bool ts = ef_c::negreq == 1;
  for (int i = 1; i <= n; ++i) grad(i) = 0.0;
  last = 1;
  s.time1 = second(1);
  compfg(xparam, true, escf, true, grad, true);
  if (karerr) return;
  // Root of the sum of squares, not divided by n: components 3 and 4 give 5. The gradient tests
  // compare this value with s.tol2.
  auto norm = [&](const Array1<double>& x) { return std::sqrt(dot(x, x, n)); };
  // A single evaluation is all that is wanted here. v.icalcn is not set on this path, so a
  // following call does the setup again.
  if (s.scf1) {
    gnorm = norm(grad);
    iflepo = 1;
    return;
  }
  // The start point already passes the gradient test, so no Hessian is made. newhes keeps its
  // value, and a later call that does need to step can still build the start Hessian.
  if (norm(grad) < s.tol2) {
    iflepo = 2;
    last = 1;
    v.icalcn = numcal;
    return;
  }
  last = 0;
  double tstart = 0.0;
  // gethes may do more than fill hesinv: with a diagonal start in a periodic system it can also
  // move xparam, escf and grad to a lower point.
  if (v.newhes && s.iloop > 0) {
    gethes(xparam, s.igthes, s.iloop, a, escf);
    if (karerr) return;
    v.newhes = false;
  }
  // Far above the heats expected, so that the first pass of the stationarity test takes the
  // current heat as its reference.
  double reference = 1.0e9;
  int stationary = 0;
  double factor = 1.0;
  iflepo = 0;
  v.icalcn = numcal;
  double tcycle = 0.0;
  enum class Exit { converged, stationary, radius, time_or_cycles };
  Exit exit = Exit::converged;
  // Restores the best point when it is better than the current one.
  auto restore_best = [&] {
    const bool better = ef_c::ef_mode != 0 ? best.gnorm < gnorm : best.heat < escf;
    if (better) best.restore(escf, xparam, n);
  };
  // Writes the restart record; `kind` 2 for a periodic dump, 1 for the last.
  auto save = [&](int kind) {
    ipow(1) = s.ihess;
    ipow(9) = kind;
    ipow(2) = ef_c::nstep;
    double used = second(1) - time0;
    int loop = -ef_c::nstep;
    efsav(used, escf, grad, xparam, loop, ipow, a);
  };
  // One pass is one cycle: update the Hessian, test for an end, diagonalise, then try steps in the
  // inner loop until one is accepted or the previous one is undone. Leaving the inner loop starts
  // the next cycle unless finished is set.
  for (;;) {
    // Copies for the undo path.
    ef_c::bmat = hesinv;
    // At this point u, b, f and a.oldf still belong to the previous cycle and hesinv has not been
    // updated, so the copies describe the state from which the last step was made.
    a.uc = u;
    bb = b;
    fb = f;
    oldfb = a.oldf;
    // After ireclc updates the Hessian is computed afresh from column 1, by one-sided differences
    // unless two-sided ones were chosen. Setting ihess to zero also skips the update below, as the
    // new matrix already belongs to this point.
    if (s.ihess >= s.ireclc) {
      s.iloop = 1;
      s.ihess = 0;
      if (s.igthes != 3) s.igthes = 1;
      gethes(xparam, s.igthes, s.iloop, a, escf);
      if (karerr) return;
    }
    if (s.ihess > 0) {
      // In a solvent the gradient steps too as cavity points flip: in a
      // minimisation a gradient change against the step (no positive
      // curvature along it) is such a step, and the BFGS update would turn it
      // into a huge negative or a vanishing curvature.
      bool jump = false;
      if (!ts && s.iupd == 2 && cosmo_resolution() > 0.0) {
        double yd = 0.0;
        // grad is that of the new point and a.oldf that of the old one. This holds only because
        // a.oldf is overwritten further down, after the update.
        for (int i = 1; i <= n; ++i) yd += (grad(i) - a.oldf(i)) * a.d(i);
        jump = yd <= 0.0;
      }
      if (!jump) updhes(n, s.iupd, a.oldf, a.d);
      if (karerr) return;
    }
    if (ef_c::iprnt >= 2) {
      geout(iw);
      std::string t = " XPARAM ";
      put(t);
      t.clear();
      for (int i = 1; i <= n; ++i) {
        t += fmt::I(common_arrays_c::loc(1, i), 3) + fmt::I(common_arrays_c::loc(2, i), 3) + fmt::F(xparam(i), 10, 4);
        if (i % 5 == 0 || i == n) {
          put(t);
          t.clear();
        }
      }
      put(" grad");
      for (int i = 1; i <= n; i += 8) {
        t = fmt::X(3);
        for (int k = i; k <= std::min(n, i + 7); ++k) t += fmt::F(grad(k), 11, 5);
        put(t);
      }
    }
    // best.keep copies the module's gnorm and grad, so the norm must be renewed before it is
    // called. The trust-radius rule below also reads this value, the norm at the start of the
    // step.
    gnorm = norm(grad);
    {
      const double t = second(2);
      s.time2 = t;
      tcycle = std::max(0.0, t - s.time1);
      tleft -= tcycle;
      if (tleft < 0.0) tleft = -0.1;
      s.time1 = t;
    }
    // Stops unless there is time for two more cycles as long as the last: with 50 s left and a
    // cycle of 30 s, 50 < 60 ends the run.
    const bool out_of_time = tleft < 2.0 * (tcycle + tstart);
    if (first_call || (!v.saddle && tcycle > 0.5)) print_geometry_cycle(s.ldump, ef_c::nstep + 1, tcycle, escf);
    if (out_of_time) {
      exit = Exit::time_or_cycles;
      break;
    }
    if (ef_c::ef_mode != 0 ? gnorm < best.gnorm : escf < best.heat) best.keep(escf, xparam, n);
    // The cycle is counted before its step is made, which is why an undo has to take one off
    // nstep.
    ++s.ihess;
    ++ef_c::nstep;
    if (gnorm < s.tol2) {
      put("");
      put(fmt::X(5) + "RMS GRADIENT =" + fmt::F(gnorm, 9, 5) + "  IS LESS THAN CUTOFF =" + fmt::F(s.tol2, 9, 5));
      put("");
      put("");
      exit = Exit::converged;
      break;
    }
    if (ef_c::nstep > 5) {
      if (ef_c::ef_mode == 0) {
        // A fall of at least 1.0e-5 below the reference resets the count, and a rise of more than
        // 1.0 sets it to 1. Otherwise the count grows: from zero, ten flat cycles bring it to 10,
        // and with gnorm below 0.1 the eleventh ends the run.
        const double delta = reference - escf;
        if (delta >= 1.0e-5) {
          reference = escf;
          stationary = 0;
        } else if (escf - reference > 1.0) {
          stationary = 1;
        } else if (stationary > 900 || (gnorm < 0.1 && stationary > 9)) {
          put("");
          put("");
          put(" HEAT OF FORMATION IS ESSENTIALLY STATIONARY");
          exit = Exit::stationary;
          break;
        } else {
          ++stationary;
        }
      }
      const double gg = dot(grad, grad, n), go = dot(a.oldf, a.oldf, n);
      // Cosine of the angle between this gradient and the last, taken before a.oldf is replaced.
      // While it stays above 0.9 the steps are stretched more each cycle, 1.5 then 2.25, and one
      // lower value brings the factor back to 1.
      const double c = gg * go > 0.0 ? dot(grad, a.oldf, n) / std::sqrt(gg * go) : 0.0;
      factor = c > 0.9 ? factor * 1.5 : 1.0;
    }
    // The gradient at the start of the step serves three later uses: the next Hessian update, the
    // measured change in a solvent, and putting grad back after a rejected step.
    a.oldf = grad;
    // prjfc reads xparam as three Cartesian coordinates per atom, so it must not be called with
    // internal coordinates or a partly fixed geometry.
    if (numat > 2 && all_cartesian_variables()) {
      prjfc(hesinv, xparam, n);
      if (karerr) return;
    }
    // Only the lower triangle is packed, row by row: (1,1), (2,1), (2,2), (3,1) and so on. This
    // relies on hesinv being symmetric.
    for (int i = 1, k = 0; i <= n; ++i)
      for (int j = 1; j <= i; ++j) packed(++k) = hesinv((j - 1) * static_cast<long>(n) + i);
    rsp(packed, n, n, b, u);
    // Motions removed by the projection come out as rounding noise about zero. Made exactly zero,
    // they get no gradient component in f below.
    for (int i = 1; i <= n; ++i)
      if (std::fabs(b(i)) < 1.0e-6) b(i) = 0.0;
    if (ef_c::iprnt > 2) prthes(b, n, hesinv, u);
    if (s.mxstep == 0) {
      ef_c::nstep = 0;
      exit = Exit::time_or_cycles;
      break;
    }
    int negative = 0;
    for (int i = 1; i <= n; ++i)
      if (b(i) < 0.0) ++negative;
    if (ef_c::iprnt >= 1) {
      std::string t = fmt::X(10) + "HESSIAN HAS" + fmt::I(negative, 3) + " NEGATIVE EIGENVALUE(S)";
      for (int i = 1; i <= negative; ++i) {
        if (i > 1 && (i - 1) % 6 == 0) {
          put(t);
          t.clear();
        }
        t += fmt::F(b(i), 7, 1);
      }
      put("");
      put(t);
      put("");
    }
    // Gradient along each eigenvector, column i of u starting at (i - 1) * n + 1. The predicted
    // change and formd both work in this basis.
    for (int i = 1; i <= n; ++i) {
      double c = 0.0;
      if (b(i) != 0.0)
        for (int k = 1; k <= n; ++k) c += u((i - 1) * n + k) * grad(k);
      f(i) = c;
    }
    // Kept outside the inner loop because each trial overwrites escf, while all trials of a cycle
    // must be compared with the same starting heat.
    const double heat_before = escf;
    bool finished = false;
    for (;;) {
      bool undo = false;
      formd(b, f, n, s.dmax, s.ddmin, ts, undo, s.rrscal, s.donr, u, a.d, a.vmode);
      if (karerr) return;
      if (undo) {
        if (ef_c::iprnt >= 1) put("      NOW UNDOING PREVIOUS STEP");
        // Takes back the last accepted step with the values stored when it was accepted, and a.d
        // must still hold that step. The radius then becomes half the smaller of the old radius
        // and the old step length: 0.3 and 0.2 give 0.1.
        s.dmax = s.odmax;
        ef_c::ddx = s.odd;
        escf = s.oolde;
        hesinv = ef_c::bmat;
        u = a.uc;
        b = bb;
        f = fb;
        a.oldf = oldfb;
        for (int i = 1; i <= n; ++i) xparam(i) -= a.d(i);
        to_geometry(xparam);
        s.odd = ef_c::ddx;
        s.dmax = s.odmax = 0.5 * std::min(s.dmax, ef_c::ddx);
        --ef_c::nstep;
        if (s.ddmin > s.dmax) {
          exit = Exit::radius;
          finished = true;
          break;
        }
        if (ef_c::iprnt >= 1) put("      FINISH UNDOING, NOW GOING FOR NEW STEP");
        break;
      }
      for (int i = 1; i <= n; ++i) {
        a.d(i) *= factor;
        xparam(i) += a.d(i);
      }
      to_geometry(xparam);
      // Predicted change of the quadratic model, summed over the modes. With f = 2, b = 10, a
      // shift of 0 and skal = 1, t is -0.2 and the mode adds -0.2 * (2 - 1) = -0.2. Modes whose
      // shift lies within 0.01 of the eigenvalue are left out, as the quotient would blow up.
      double depre = 0.0;
      const int tsmode = ts ? (ef_c::ef_mode != 0 ? ef_c::ef_mode : 1) : 0;
      for (int i = 1; i <= n; ++i) {
        const double lam = i == tsmode ? ef_c::xlamd0 : ef_c::xlamd;
        if (std::fabs(lam - b(i)) >= 0.01) {
          const double t = ef_c::skal * f(i) / (lam - b(i));
          depre += t * (f(i) + 0.5 * b(i) * t);
        }
      }
      // Within the resolution of the solvent's heat the ratio says nothing.
      double downhill = 0.0;
      // Must be formed before grad is cleared for the evaluation that follows.
      for (int i = 1; i <= n; ++i) downhill += grad(i) * a.d(i);
      double floor = !ts && downhill < 0.0 && depre < 0.0 ? cosmo_resolution() : 0.0;
      for (int i = 1; i <= n; ++i) grad(i) = 0.0;
      compfg(xparam, true, escf, true, grad, true);
      if (karerr) return;
      const bool solvent = !ts && cosmo_resolution() > 0.0;
      const double deact = escf - heat_before;
      // In a minimisation in a solvent the step is judged by the change its
      // end gradients measure, blind to the steps of the cavity's make-up.
      const double judged = solvent ? measured_change(a.oldf, grad, a.d, n) : deact;
      // The resolution is read again after the evaluation at the new point, and the coarser of the
      // two values counts.
      if (floor > 0.0) floor = std::max(floor, cosmo_resolution());
      const double tol = std::max(0.01, floor);
      if (depre == 0.0) {
        put(" CALCULATION IS TERMINATED TO AVOID ZERO DIVIDE");
        karend("in EF");
        return;
      }
      const double ratio = judged / depre;
      if (ef_c::iprnt >= 1) {
        put("       HoF         ACTUAL,  PREDICTED ENERGY CHANGE, RATIO");
        put(fmt::F(escf, 14, 7) + fmt::F(deact, 14, 7) + fmt::F(depre, 20, 7) + fmt::F(ratio, 13, 7));
      }
      // A ratio out of range rejects the step only if the predicted or the judged change exceeds
      // tol. With -0.002 predicted, 0.004 judged and tol at 0.01, the step is accepted whatever
      // the ratio.
      bool reject = (ratio < ef_c::rmin || ratio > ef_c::rmax) && (std::fabs(depre) > tol || std::fabs(judged) > tol);
      if (reject) {
        if (ef_c::iprnt >= 1)
          put(" UNACCEPTABLE RATIO, REJECTING STEP, REDUCING DMAX TO" +
              fmt::F(std::max(s.ddmin, 0.5 * std::min(s.dmax, ef_c::ddx)), 7, 4));
        if (std::fabs(s.dmax - s.ddmin) < 1.0e-20) {
          if (ef_c::iprnt >= 1) put(" NEW TRUST RADIUS WOULD BE BELOW DDMIN ACCEPTING STEP ANYWAY");
          reject = false;
        }
        if (v.let) reject = false;
      }
      if (reject) {
        // Back at the point of the step: its gradient, not the trial's, is
        // the one the next trial step is judged by (downhill or not).
        for (int i = 1; i <= n; ++i) {
          xparam(i) -= a.d(i);
          grad(i) = a.oldf(i);
        }
        to_geometry(xparam);
        // The step length enters because a step can be shorter than the radius: with dmax 0.2 and
        // ddx 0.1, halving dmax alone would allow the same step again, while this gives 0.05. The
        // next trial reuses b, f and u unchanged.
        s.dmax = 0.5 * std::min(s.dmax, ef_c::ddx);
        if (s.ddmin > s.dmax) {
          exit = Exit::radius;
          finished = true;
          break;
        }
        continue;
      }
      if (ef_c::iprnt >= 1) put(fmt::X(5) + "STEPSIZE USED IS" + fmt::F(ef_c::ddx, 9, 5));
      if (ef_c::iprnt > 1) {
        put(" CALCULATED STEP");
        for (int i = 1; i <= n; i += 8) {
          std::string t = fmt::X(3);
          for (int k = i; k <= std::min(n, i + 7); ++k) t += fmt::F(a.d(k), 10, 6);
          put(t);
        }
      }
      // Stored before the radius is changed below, since an undo in the next cycle needs the
      // radius, length and heat that belonged to this step.
      s.odmax = s.dmax;
      s.odd = ef_c::ddx;
      s.oolde = heat_before;
      if (s.lupd) {
        const double r = ratio;
        const bool noise = floor > 0.01 && std::fabs(depre) <= tol && std::fabs(judged) <= tol;
        // The radius follows the ratio only when the changes are large enough to mean something.
        // At ratio 1 with ddx = dmax = 0.1 both enlargements apply, giving 0.2, before the limits
        // ddmin and ddmax. In the other case the radius is merely kept at 0.1 or more.
        if (!noise && (gnorm > 5.0 || std::fabs(depre) > 0.01 || std::fabs(judged) > 0.01)) {
          if (ts) {
            if (r <= 0.1 || r >= 3.0) s.dmax = 0.5 * std::min(s.dmax, ef_c::ddx);
            if (r >= 0.75 && r <= 4.0 / 3.0 && ef_c::ddx > s.dmax - 1.0e-6) s.dmax *= std::sqrt(2.0);
          } else {
            if (r >= 3.0) s.dmax = 0.5 * std::min(s.dmax, ef_c::ddx);
            if (r >= 0.5 && ef_c::ddx > s.dmax - 1.0e-6) s.dmax *= std::sqrt(2.0);
          }
          if (std::fabs(r - 1.0) < 0.1) s.dmax *= std::sqrt(2.0);
          s.dmax = std::min(std::max(s.dmax, s.ddmin), s.ddmax);
        } else {
          s.dmax = std::max(s.dmax, 0.1);
        }
      }
      if (ef_c::iprnt >= 1) put(fmt::X(5) + "NEW TRUST RADIUS = " + fmt::F(s.dmax, 7, 5));
      if (s.ddmin > s.dmax) {
        exit = Exit::radius;
        finished = true;
        break;
      }
      if (ef_c::nstep >= s.mxstep) {
        exit = Exit::time_or_cycles;
        finished = true;
        break;
      }
      // Periodic dump; with DUMP=0 after every cycle.
      const double since = s.time2 - time0;
      // Number of whole dump intervals elapsed: with tdump 600 and 1500 s used, k is 2, so a dump
      // is due if ntime is below 2, and the next one comes after 1800 s.
      const int k = tdump > 0.0 ? static_cast<int>(since / tdump) : s.ntime + 1;
      if (s.ntime < k) {
        s.ntime = std::max(s.ntime + 1, k);
        save(2);
        if (karerr) return;
        s.ldump = restart_file::last_dump_written();
      } else {
        s.ldump = false;
      }
      break;
    }
    if (finished) break;
  }
  if (exit == Exit::time_or_cycles) {
    if (tleft < 2.0 * tcycle) {
      put("");
      put(fmt::X(5) + "NOT ENOUGH TIME FOR ANOTHER CYCLE");
    }
    if (ef_c::nstep >= s.mxstep) {
      put("");
      put(fmt::X(5) + "EXCESS NUMBER OF OPTIMIZATION CYCLES");
    }
    // The record holds the current point, not the best one, so that a restart goes on along the
    // same path with the matching Hessian.
    save(1);
    if (karerr) return;
    iflepo = -1;
    note_job_not_converged();
    return;
  }
  if (exit == Exit::radius) {
    put("");
    put(fmt::X(5) + "TRUST RADIUS NOW LESS THAN " + fmt::F(s.ddmin, 7, 5) + " OPTIMIZATION TERMINATING");
    put(fmt::X(5) + " THE GEOMETRY MAY NOT BE COMPLETELY OPTIMIZED");
    put(fmt::X(5) + " (TO CONTINUE, ADD 'LET DDMIN=0.0' TO THE KEYWORD LINE)");
    restore_best();
  }
  // Only a passed gradient test is reported as an optimised geometry.
  iflepo = exit == Exit::converged ? 15 : 8;
  last = 1;
  // Evaluates the point that is returned, which restore_best may just have changed, so heat and
  // gradient agree with xparam.
  compfg(xparam, true, escf, true, grad, false);
  if (karerr || exit == Exit::converged) return;
  gradient_test_not_passed(norm(grad), s.tol2,
                           "TO GO ON, RUN AGAIN FROM THIS GEOMETRY, OR WITH HESS=1 (A COMPUTED START HESSIAN)");
}

}  // namespace karvo
