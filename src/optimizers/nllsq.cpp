// NLLSQ: a stationary point by minimising the sum of squares of the
// gradient, with a Jacobian model kept as Q R and updated by Broyden's rule.
#include <algorithm>
#include <cmath>
#include <new>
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
#include "optimizers/nllsq_routines.h"
#include "optimizers/optimizers.h"
#include "optimizers/progress.h"
#include "optimizers/restart_file.h"
#include "optimizers/rigid_motions.h"
#include "optimizers/search_end.h"

namespace karvo {
namespace {

using namespace molkst_c;

// Drives the gradient to zero by treating it as a system of equations and minimising its sum of
// squares. Each cycle of nllsq picks a direction, either a damped Gauss-Newton step from the
// factors Q and R or a reflected one, and hands it to locmin. A step that does not raise the sum
// updates the factors; a worse one is undone. parsav carries the factors, gradient and counters
// across a restart, with iiium_saved holding nscf in element 1 and the call count in element 5.
Iiium iiium_saved = [] {
  Iiium v;
  v.fill(0);
  return v;
}();

// The rotation that takes (b, a) to (h, 0): h carries the sign of the larger
// entry when signed, otherwise h >= 0.
void radius(double b, double a, bool signed_, double& h, double& c, double& s) {
  // Dividing by the larger entry keeps the squares from overflowing. For b = 3 and a = 4, h is 5,
  // c is 0.6 and s is 0.8. Two zeros would give 0 / 0, so the callers skip a rotation whose a is
  // zero.
  if (std::fabs(a) < std::fabs(b))
    h = (signed_ ? b : std::fabs(b)) * std::sqrt((a / b) * (a / b) + 1.0);
  else
    h = (signed_ ? a : std::fabs(a)) * std::sqrt((b / a) * (b / a) + 1.0);
  c = b / h;
  s = a / h;
}

}  // namespace

void reset_nllsq_state() { iiium_saved.fill(0); }

void nllsq() {
  using common_arrays_c::grad;
  using common_arrays_c::xparam;
  int n = nvar, m = nvar;
  Array2<double> q, r;
  try {
    q.allocate_fill(0.0, n, n);
    r.allocate_fill(0.0, n, n);
  } catch (const std::bad_alloc&) {
    put("  Unable to allocate memory for Hessian matrices in NLLSQ");
    karend(" Unable to allocate memory for Hessian matrices in NLLSQ");
    return;
  }
  Iiium& iiium = iiium_saved;
  const bool restart = has_keyword(" RESTART");
  int cycles = 100000;
  if (has_keyword(" CYCLES")) cycles = nint(keyword_value(" CYCLES"));
  iflepo = 10;
  double tolerg = 0.4;
  if (has_keyword(" GNORM")) {
    tolerg = keyword_value(" GNORM");
    // A GNORM below 0.01 is raised to 0.01 unless LET is given; the value is compared with the
    // norm of the gradient, not with its square.
    if (tolerg < 0.01 && !has_keyword(" LET")) {
      put("");
      put("  GNORM HAS BEEN SET TOO LOW, RESET TO 0.01");
      tolerg = 0.01;
    }
  }
  double tlast = tleft;
  last = 0;
  tleft = tleft + time0 - second(2);
  for (int i = 1; i <= static_cast<int>(grad.size()); ++i) grad(i) = 0.0;
  Array1<double> p(n), xold(n), f(n), qtf(n), w(n), t(n), x(n);
  for (auto* a : {&p, &xold, &f, &qtf, &w, &t, &x}) a->fill(0.0);
  auto norm_x = [&] { return std::sqrt(dot(xparam, xparam, n)); };
  double ssq = 0.0, alpha = 0.0, tprev = 0.0;
  int ncalls = 0;
  if (!restart) {
    compfg(xparam, true, escf, true, grad, true);
    if (karerr) return;
    ssq = dot(grad, grad, n);
    // The Jacobian model starts as the unit matrix, so the first undamped direction would be minus
    // the gradient.
    for (int i = 1; i <= n; ++i) q(i, i) = r(i, i) = 1.0;
    alpha = 100.0 * (0.001 + 1.0e-6 * norm_x());
    ncalls = 1;
    tprev = second(2);
  } else {
    parsav(0, n, m, q, r, grad, x, iiium);
    if (karerr) return;
    nscf = iiium(1);
    ncalls = iiium(5);
    for (int i = 1; i <= n; ++i) xparam(i) = x(i);
    ssq = dot(grad, grad, n);
    // A restart has no earlier step length to build on; the lower limit applied before locmin
    // turns this zero into 0.001 / pn.
    alpha = 0.0;
    tprev = second(2);
    if (has_keyword(" 1SCF")) {
      iflepo = 13;
      last = 1;
      return;
    }
    // the heat of the restored point, which the record does not hold
    compfg(xparam, true, escf, true, grad, false);
    if (karerr) return;
  }
  // The gradient test of NLLSQ: the norm of the gradient, as GNORM is read.
  auto gradient_small = [&] { return std::sqrt(ssq) < tolerg; };
  // The end of the search at its point, converged or not.
  auto finish = [&] { end_gradient_norm_search(xparam, n, escf, std::sqrt(ssq), tolerg, 10); };
  // With every atom's x, y, z a variable the gradient does not change along
  // a rigid-body motion: the search directions are kept clear of them.
  const bool cartesian = all_cartesian_variables() && numat > 1;
  Array2<double> rigid;
  int icyc = 0, k4 = 0, north = 0, j = 1;
  double pprev = 0.0, dt = 0.0;
  bool dumped = false;
  char txt = 'S';
  ProgressWatch watch(std::sqrt(ssq), patience_of(n));
  do {
    ++icyc;
    ++k4;
    // Three Gauss-Newton cycles are followed by one reflected direction, and a failed line search
    // sets k4 to 4 to bring that on at once. north grows over successive failures and returns to
    // zero with a Gauss-Newton step. With n = 3 the search gives up at the third reflected
    // direction in a row, before trying it.
    if (k4 > 3) {
      // a direction orthogonal to the last one
      if (++j > n) j = 2;
      if (++north >= n) {
        put(" " + fmt::X(5) + "ATTEMPT TO GO DOWNHILL IS UNSUCCESSFUL AFTER" + fmt::I(n, 5) + fmt::X(5) +
            "ORTHOGONAL SEARCHES");
        return finish();
      }
      const double rr = pprev, p1 = p(1), pj = j <= n ? p(j) : 0.0;
      p(1) = (p1 + rr * (p1 >= 0.0 ? 1.0 : -1.0)) * pj;
      for (int i = 2; i <= n; ++i) p(i) *= pj;
      if (j <= n) p(j) -= (std::fabs(p1) + rr) * rr;
      k4 = 0;
    } else {
      // damped Gauss-Newton direction from the factors
      for (int i = 1; i <= n; ++i) {
        double s = 0.0;
        for (int k = 1; k <= n; ++k) s -= q(k, i) * grad(k);
        qtf(i) = s;
      }
      Array2<double> tri(n, n);
      tri.fill(0.0);
      for (int i = 1; i <= n; ++i)
        for (int k = i; k <= n; ++k) tri(i, k) = r(i, k);
      // Adds a multiple of the unit matrix below R and rotates it away row by row, which solves
      // the least-squares problem with ssq times the squared length of p added. The damping
      // therefore fades as the gradient does. The work is done in tri because r must stay intact
      // for the Broyden update.
      const double damp = std::sqrt(ssq);
      Array1<double> row(n);
      for (int k = 1; k <= n; ++k) {
        row.fill(0.0);
        row(k) = damp;
        double z = 0.0;
        for (int i = k; i <= n; ++i) {
          const double a = row(i), b = tri(i, i);
          if (a == 0.0) continue;
          double h, c, s;
          radius(b, a, true, h, c, s);
          tri(i, i) = h;
          for (int l = i + 1; l <= n; ++l) {
            const double u = tri(i, l), v = row(l);
            tri(i, l) = c * u + s * v;
            row(l) = c * v - s * u;
          }
          const double u = qtf(i);
          qtf(i) = c * u + s * z;
          z = c * z - s * u;
        }
      }
      // Back substitution from the last row up, since each p(i) needs the later ones. A zero pivot
      // gives a zero component instead of a division by zero.
      for (int i = n; i >= 1; --i) {
        double s = qtf(i);
        for (int l = i + 1; l <= n; ++l) s -= tri(i, l) * p(l);
        p(i) = tri(i, i) != 0.0 ? s / tri(i, i) : 0.0;
      }
      north = 0;
    }
    // The inner call fills rigid and gives its count before the removal starts. This precedes the
    // size test below because the removal may leave almost nothing of p.
    if (cartesian) remove_rigid_motions(p, n, rigid, rigid_motions(xparam, n, rigid));
    double sum = 0.0;
    for (int i = 1; i <= n; ++i) sum += std::fabs(p(i));
    if (sum < 1.0e-20) {
      put(" SYSTEM DOES NOT APPEAR TO BE OPTIMIZABLE.");
      put(" THIS CAN HAPPEN IF (A) IT WAS OPTIMIZED TO BEGIN WITH");
      put(" OR                 (B) IT IS NEITHER A GROUND NOR A TRANSITION STATE");
      geout(1);
      karend("SYSTEM DOES NOT APPEAR TO BE OPTIMIZABLE.");
      return;
    }
    const double psq = std::max(1.0e-20, dot(p, p, n));
    const double pn = std::sqrt(psq);
    alpha = std::min(alpha, 1.0e20);
    // Rescales alpha so that alpha times the length of p carries over from the earlier step: a
    // length of 2 with alpha 0.5 and a new length of 4 give 0.25. The next line sets a floor,
    // where a displacement under 1.0e-4 becomes 0.001.
    if (icyc > 1) alpha = 1.0e20 * std::min(1.0e10, 1.0e-20 * pprev * alpha / pn);
    if (pn * alpha < 1.0e-4) alpha = 0.001 / pn;
    std::copy_n(xparam.data(), n, xold.data());
    const double ssqold = ssq, pkeep = pprev, heat_old = escf;
    pprev = pn;
    locmin(n, xparam, n, p, ssq, alpha, f, ncalls);
    if (karerr) return;
    // locmin returns its best trial even when that is worse than the start. grad needs no
    // restoring because locmin wrote the new gradient to f, and the factors have not been touched
    // yet.
    if (ssq > ssqold) {
      // element by element: xparam keeps its size for the next data set
      std::copy_n(xold.data(), n, xparam.data());
      ssq = ssqold;
      escf = heat_old;
      pprev = pkeep;
      k4 = 4;
    } else {
      // Broyden's update of J = Q R
      for (int i = 1; i <= n; ++i) {
        double s = 0.0;
        for (int k = i; k <= n; ++k) s += r(i, k) * p(k);
        w(i) = s;
      }
      // v is the part of the gradient change that the old model missed, divided by alpha times p
      // squared. Adding v times p transposed makes the new J reproduce the observed change for the
      // step alpha times p. grad(i) is replaced only after the difference has used it.
      const double d = alpha * std::max(1.0e-20, dot(p, p, n));
      Array1<double> v(n);
      for (int i = 1; i <= n; ++i) {
        double qw = 0.0;
        for (int k = 1; k <= n; ++k) qw += q(i, k) * w(k);
        v(i) = ((f(i) - grad(i)) - alpha * qw) / d;
        grad(i) = f(i);
      }
      for (int i = 1; i <= n; ++i) {
        double s = 0.0;
        for (int k = 1; k <= n; ++k) s += q(k, i) * v(k);
        t(i) = s;
      }
      // Rotates t from the bottom up until only t(1) is left, applying the same rotations to Q and
      // R so that their product is unchanged. R gains one diagonal below the main one.
      for (int i = n; i >= 2; --i) {
        if (t(i) == 0.0) {
          r(i, i - 1) = 0.0;
          continue;
        }
        double h, c, s;
        radius(t(i - 1), t(i), false, h, c, s);
        t(i - 1) = h;
        for (int k = 1; k <= n; ++k) {
          const double a = q(k, i - 1), b = q(k, i);
          q(k, i - 1) = c * a + s * b;
          q(k, i) = c * b - s * a;
        }
        // The new subdiagonal entry needs the old diagonal value, so it is computed before the
        // next line scales that value.
        r(i, i - 1) = -s * r(i - 1, i - 1);
        r(i - 1, i - 1) *= c;
        for (int k = i; k <= n; ++k) {
          const double a = r(i - 1, k), b = r(i, k);
          r(i - 1, k) = c * a + s * b;
          r(i, k) = c * b - s * a;
        }
      }
      // With t reduced to its first element, the whole correction falls on the first row of R. The
      // sweep after it clears the subdiagonal and makes R triangular again for the next cycle.
      for (int k = 1; k <= n; ++k) r(1, k) += t(1) * p(k);
      for (int i = 1; i < n; ++i) {
        if (r(i + 1, i) == 0.0) continue;
        double h, c, s;
        radius(r(i, i), r(i + 1, i), false, h, c, s);
        r(i, i) = h;
        r(i + 1, i) = 0.0;
        for (int k = i + 1; k <= n; ++k) {
          const double a = r(i, k), b = r(i + 1, k);
          r(i, k) = c * a + s * b;
          r(i + 1, k) = c * b - s * a;
        }
        for (int k = 1; k <= n; ++k) {
          const double a = q(k, i), b = q(k, i + 1);
          q(k, i) = c * a + s * b;
          q(k, i + 1) = c * b - s * a;
        }
      }
      if (std::sqrt(d) <= 1.0e-12 * norm_x() + 1.0e-10) {
        // the steps have stopped: converged only if the gradient is small too
        put(" TEST ON xparam SATISFIED, NUMBER OF FUNCTION CALLS = " + fmt::I(ncalls, 5));
        return finish();
      }
      if (gradient_small()) {
        put(" TEST ON SSQ SATISFIED, NUMBER OF FUNCTION CALLS = " + fmt::I(ncalls, 5));
        return finish();
      }
    }
    const double now = second(2);
    dt = now - tprev;
    tprev = now;
    tleft -= dt;
    if (tleft < 0.0) tleft = -0.1;
    double tl = 0.0;
    prttim(tleft, tl, txt);
    // The flag comes from the previous cycle's dump, so the restart message replaces the progress
    // line one cycle after the write.
    if (!dumped) {
      line = fixed(" CYCLE:" + fmt::I(icyc, 6) + " TIME:" + fmt::F(std::min(dt, 9999.99), 8, 3) + " TIME LEFT:" +
                       fmt::F(tl, 6, 2) + std::string(1, txt) + "  GRAD.:" +
                       fmt::F(std::min(std::sqrt(ssq), 999999.999), 10, 3) + " HEAT:" + fmt::G(escf, 14, 7),
                   400);
      put(trim(line));
      if (chanel_c::log) files::write_line(chanel_c::ilog, trim(line));
      to_screen(line);
    } else {
      put("  RESTART FILE WRITTEN,     TIME LEFT:" + fmt::F(tl, 6, 2) + std::string(1, txt) + "  GRAD.:" +
          fmt::F(std::sqrt(ssq), 10, 3) + " HEAT:" + fmt::G(escf, 14, 7));
      dumped = false;
    }
    flush_progress();
    // Dumps once more than tdump has been used since the last dump, or every cycle when tdump is
    // zero or negative. The counters must be put into iiium first, as a restart takes them from
    // there.
    if (tlast - tleft > tdump || tdump <= 0.0) {
      x = xparam;
      iiium(1) = nscf;
      iiium(5) = ncalls;
      parsav(2, n, m, q, r, grad, x, iiium);
      tlast = tleft;
      if (karerr) return;
      dumped = restart_file::last_dump_written();
    }
    if (watch.stalled(std::sqrt(ssq))) {
      no_progress("NLLSQ", watch.patience());
      return finish();
    }
  } while (tleft > 2.0 * dt && icyc < cycles);
  // Time up, or the cycle limit: the state goes to the restart file and the
  // final print is skipped.
  const bool time_up = !(tleft > 2.0 * dt);
  if (!time_up) cycle_limit_reached();
  iiium(5) = ncalls;
  x = xparam;
  iiium(1) = nscf;
  parsav(time_up ? 1 : 3, n, m, q, r, grad, x, iiium);
  if (karerr) return;
  iflepo = -1;
  note_job_not_converged();
}

}  // namespace karvo
