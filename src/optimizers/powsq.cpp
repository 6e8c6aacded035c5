// SIGMA: the stationary point nearest the start by minimising the norm of
// the gradient, from a finite-difference matrix of gradient derivatives.
#include <cmath>
#include <string>

#include "input/input.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/funcon_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "optimizers/optimizers.h"
#include "optimizers/progress.h"
#include "optimizers/restart_file.h"
#include "optimizers/rigid_motions.h"
#include "optimizers/search_end.h"
#include "optimizers/sigma_routines.h"
#include "results/results.h"

namespace karvo {
namespace {

using namespace molkst_c;

struct Saved {
  int icalcn = -1;
  bool restrt = false, scf1 = false, times = false, resfil = false, debug = false;
  int maxcyc = 100000, icyc = 0, iloop = 1;
  double time2 = 0.0, tlast = 0.0, rho2 = 1.0e-4, tol2 = 0.4, xinc = 0.0;
  Fixed1<int, 9> ipow;
  char txt = 'S';
} v;

// A gradient, eight values a line, the first line led by its label and the
// others by three blanks.
void gradient_lines(const std::string& label, const Array1<double>& g, int n) {
  std::string t = label;
  for (int i = 1; i <= n; ++i) {
    t += fmt::F(g(i), 9, 4);
    if (i % 8 == 0 || i == n) {
      put(t);
      t = fmt::X(3);
    }
  }
}

void matrix_print(const char* title, const Array2<double>& h, int n) {
  put("");
  put("");
  put(fmt::X(10) + title);
  for (int j = 1; j <= n; ++j) {
    std::string t;
    for (int i = 1; i <= n; ++i) {
      t += fmt::F(h(i, j), 10, 4);
      if (i % 8 == 0 || i == n) {
        put(t);
        t.clear();
      }
    }
  }
}

}  // namespace

void reset_powsq_state() { v = Saved{}; }

void powsq() {
  using common_arrays_c::gmin1;
  using common_arrays_c::gnext1;
  using common_arrays_c::grad;
  using common_arrays_c::xparam;
  const int n = nvar;
  {
    const double t = second(1);
    tleft = tleft + time0 - t;
  }
  if (v.icalcn != numcal) {
    v = Saved{};
    v.icalcn = numcal;
    v.ipow.fill(0);
    v.restrt = has_keyword(" RESTART");
    if (has_keyword(" CYCLES")) v.maxcyc = nint(keyword_value(" CYCLES"));
    v.scf1 = has_keyword(" 1SCF");
    v.time2 = second(1);
    v.times = has_keyword(" TIME");
    v.tlast = tleft;
    v.tol2 = has_keyword(" PREC") ? 0.01 : 0.4;
    if (has_keyword(" GNORM")) {
      v.tol2 = keyword_value(" GNORM");
      if (!has_keyword(" LET") && v.tol2 < 0.01) {
        put("");
        put("  GNORM HAS BEEN SET TOO LOW, RESET TO 0.01");
        v.tol2 = 0.01;
      }
    }
    v.xinc = 0.01 * funcon_c::fpc(3);
    v.debug = has_keyword(" POWSQ");
    last = 0;
    gnext1.deallocate();
    gmin1.deallocate();
    gnext1.allocate_fill(0.0, std::max(n, 1));
    gmin1.allocate_fill(0.0, std::max(n, 1));
  }
  Array2<double> h(n, n), p(n, n), vec(n, n);
  Array1<double> b(static_cast<long>(n) * (n + 1) / 2), eig(n), q(n), r(n), s(n), u(n), w(n), sig(n), packed;
  for (auto* a : {&h, &p, &vec}) a->fill(0.0);
  for (auto* a : {&b, &eig, &q, &r, &s, &u, &w, &sig}) a->fill(0.0);
  double alpha = 0.0, amin = 0.0, anext = 0.0, gnorm_best = 0.0, dt = 0.0;
  const bool cartesian = all_cartesian_variables() && numat > 1;
  Array2<double> rigid;
  int nrigid = 0;
  // The heat of the point xparam as the search has it.
  double heat_best = 0.0;
  // A single evaluation, no search: 1SCF, or nothing to optimise.
  auto final_point = [&] {
    grad.fill(0.0);
    last = 1;
    compfg(xparam, true, escf, true, grad, true);
    if (karerr) return;
    iflepo = v.scf1 ? 13 : 11;
  };
  // The end of the search at its best point, converged or not.
  auto finish = [&] { end_gradient_norm_search(xparam, n, heat_best, gnorm_best, v.tol2, 11); };
  auto dump = [&](int mode, int row) {
    v.ipow(9) = mode;
    v.ipow(3) = v.icyc;
    v.ipow(8) = nscf;
    powsav(h, gmin1, xparam, b, row, p, v.ipow);
  };
  // Time up (mode 1) or the cycle limit (mode 3): the state goes to the
  // restart file and the final print is skipped.
  auto stop_and_dump = [&](bool time_up, int row) {
    if (!time_up) cycle_limit_reached();
    dump(time_up ? 1 : 3, row);
    if (karerr) return;
    iflepo = -1;
    note_job_not_converged();
  };
  if (v.restrt) {
    v.ipow(9) = 0;
    powsav(h, gmin1, xparam, b, v.iloop, p, v.ipow);
    if (karerr) return;
    v.icyc = v.ipow(3);
    if (v.scf1) return final_point();
    nscf = v.ipow(8);
    for (int i = 1; i <= n; ++i) grad(i) = gmin1(i);
    std::string t = " XPARAM";
    for (int i = 1; i <= n; ++i) {
      t += fmt::F(xparam(i), 10, 6);
      if (i % 6 == 0 || i == n) {
        put(t);
        t.clear();
      }
    }
    put("");
    put("");
    put(v.iloop >= 1 ? fmt::X(10) + " RESTARTING AT POINT" + fmt::I(v.iloop, 3)
                     : fmt::X(10) + "RESTARTING IN OPTIMISATION ROUTINES");
    // the heat of the restored point, which the record does not hold
    compfg(xparam, true, escf, true, grad, false);
    if (karerr) return;
    heat_best = escf;
  }
  if (v.debug) {
    put(" XPARAM");
    std::string t;
    for (int i = 1; i <= n; ++i) {
      t += fmt::I(common_arrays_c::loc(1, i), 3) + fmt::I(common_arrays_c::loc(2, i), 3) + fmt::F(xparam(i), 10, 4);
      if (i % 5 == 0 || i == n) {
        put(t);
        t.clear();
      }
    }
  }
  if (!v.restrt) {
    grad.fill(0.0);
    compfg(xparam, true, escf, true, grad, true);
    if (karerr) return;
    heat_best = escf;
  }
  // Nothing to optimise (every flag 0): the starting point is the result,
  // reported as the other optimisers report it (the search below needs at
  // least one variable).
  if (n == 0) {
    final_point();
    if (!karerr) iflepo = 16;
    return;
  }
  if (v.debug) {
    put(" STARTING GRADIENTS");
    gradient_lines("   ", grad, n);
  }
  gnorm_best = std::sqrt(dot(grad, grad, n));
  for (int i = 1; i <= n; ++i) gnext1(i) = gmin1(i) = grad(i);
  int first_cycle = 0;
  if (v.iloop >= 0) {
    const int first_row = v.iloop;
    for (int i = v.iloop; i <= n; ++i) {
      const double t0 = second(1);
      xparam(i) += v.xinc;
      compfg(xparam, true, escf, true, grad, true);
      if (karerr) return;
      if (v.scf1) return final_point();
      if (v.debug) gradient_lines(fmt::I(i, 3), grad, n);
      grad(i) += 1.0e-5;
      xparam(i) -= v.xinc;
      for (int j = 1; j <= n; ++j) h(i, j) = -(grad(j) - gnext1(j)) / v.xinc;
      if (chanel_c::iw0 >= 0) to_screen(fixed(fmt::I(i, 5) + " of" + fmt::I(n, 4) + " steps completed", 400));
      const double t1 = second(2);
      v.time2 = t1;
      dt = t1 - t0;
      tleft -= dt;
      if (tleft < 0.0) tleft = -0.1;
      if (v.times) put(" TIME FOR STEP:" + fmt::F(dt, 8, 3) + " LEFT" + fmt::F(tleft, 8, 3));
      if (v.tlast - tleft > tdump) {
        v.tlast = tleft;
        dump(2, i);
        if (karerr) return;
        v.resfil = restart_file::last_dump_written();
      }
      if (tleft < 2.0 * dt || i - first_row > v.maxcyc) return stop_and_dump(tleft < 2.0 * dt, i);
      v.iloop = i + 1;
    }
    if (v.debug) matrix_print("UN-NORMALIZED HESSIAN MATRIX", h, n);
    for (int i = 1; i <= n; ++i) {
      double sum = 0.0;
      for (int j = 1; j <= n; ++j) sum += h(i, j) * h(i, j);
      sig(i) = sum > 0.0 ? 1.0 / std::sqrt(sum) : 1.0;
      for (int j = 1; j <= n; ++j) h(i, j) *= sig(i);
    }
    if (v.debug) matrix_print("HESSIAN MATRIX", h, n);
    p.fill(0.0);
    for (int i = 1; i <= n; ++i) p(i, i) = 2.0 * sig(i);
    dt *= 4.0;
    v.iloop = -99;
    first_cycle = v.icyc;
  }
  ProgressWatch watch(gnorm_best, patience_of(n));
  for (;;) {
    if (v.tlast - tleft > tdump) {
      v.tlast = tleft;
      dump(2, v.iloop);
      if (karerr) return;
      v.resfil = restart_file::last_dump_written();
    }
    if (tleft < 2.0 * dt || v.icyc - first_cycle > v.maxcyc) return stop_and_dump(tleft < 2.0 * dt, v.iloop);
    for (int i = 1, k = 0; i <= n; ++i) {
      for (int j = 1; j <= i; ++j) {
        double sum = 0.0;
        for (int l = 1; l <= n; ++l) sum += h(i, l) * h(j, l);
        b(++k) = sum;
      }
      double sum = 0.0;
      for (int j = 1; j <= n; ++j) sum += h(i, j) * gmin1(j);
      q(i) = sum;
    }
    if (v.debug) {
      put("");
      put(fmt::X(10) + "P MATRIX IN POWSQ");
      vecprt(b, n);
    }
    // With every atom's x, y, z a variable the gradient does not change
    // along a rigid-body motion, so the matrix says nothing there and a
    // step along it drifts or (for a rotation taken linearly) pulls the
    // atoms apart: such steps are made costly here and removed below.
    if (cartesian) {
      nrigid = rigid_motions(xparam, n, rigid);
      double mean = 0.0;
      for (int i = 1; i <= n; ++i) mean += b(i * (i + 1) / 2) / n;
      Array1<double> c(n);
      for (int k = 1; k <= nrigid; ++k) {
        // the rigid part of the step p r, as a row acting on r
        double size = 0.0;
        for (int i = 1; i <= n; ++i) {
          double sum = 0.0;
          for (int l = 1; l <= n; ++l) sum += rigid(l, k) * p(l, i);
          c(i) = sum;
          size += sum * sum;
        }
        if (size <= 0.0) continue;
        for (int i = 1, ij = 0; i <= n; ++i)
          for (int j = 1; j <= i; ++j) b(++ij) += mean * c(i) * c(j) / size;
      }
    }
    packed = b;
    rsp(packed, n, n, eig, vec);
    if (eig(1) < v.rho2) {
      for (int i = 1; i <= n; ++i) r(i) = vec(i, 1);
    } else {
      for (int i = 1, k = 0; i <= n; ++i)
        for (int j = 1; j <= i; ++j) {
          double sum = 0.0;
          for (int l = 1; l <= n; ++l) sum += vec(i, l) * vec(j, l) / eig(l);
          b(++k) = sum;
        }
      supdot(r, b, q, n);
    }
    for (int i = 1; i <= n; ++i) {
      double sum = 0.0;
      for (int j = 1; j <= n; ++j) sum += p(i, j) * r(j);
      s(i) = sum;
    }
    if (nrigid > 0) remove_rigid_motions(s, n, rigid, nrigid);
    if (v.debug) {
      put(" SEARCH VECTOR");
      std::string t;
      for (int i = 1; i <= n; ++i) {
        t += fmt::F(s(i), 10, 5);
        if (i % 8 == 0 || i == n) {
          put(t);
          t.clear();
        }
      }
    }
    // A matrix that has lost all information gives no direction: end at
    // the best point so far rather than step into undefined values.
    for (int i = 1; i <= n; ++i)
      if (!std::isfinite(s(i))) {
        put("");
        put(fmt::X(5) + "SIGMA HAS NO SEARCH DIRECTION LEFT (ITS MATRIX HAS LOST ALL INFORMATION)");
        return finish();
      }
    const Array1<double> x_before = xparam, g_before = gmin1;
    escf = heat_best;
    search(xparam, alpha, s, n, gnorm_best, escf, amin, anext);
    if (karerr) return;
    heat_best = escf;
    // A search that found nothing better goes back to its start; the
    // gradients it met along the line still teach the matrix, but the
    // gradient of the point is the one it started from.
    bool back = true;
    for (int i = 1; i <= n && back; ++i) back = xparam(i) == x_before(i);
    // The gradient test: the norm at the point, as GNORM is read.
    const Array1<double>& g_point = back ? g_before : gmin1;
    if (std::sqrt(dot(g_point, g_point, n)) < v.tol2) return finish();
    if (n == 1) {
      put("");
      put(fmt::X(5) + "THE ONE LINE SEARCH OF SIGMA DID NOT REACH THE GRADIENT CRITERION");
      return finish();
    }
    // Replace one row by what the search learned along s; nothing is
    // learned when both points of the line coincide.
    if (amin != anext) {
      for (int i = 1; i <= n; ++i) u(i) = (gmin1(i) - gnext1(i)) / (amin - anext);
      const double ug = dot(u, gmin1, n), gg = dot(gmin1, gmin1, n);
      for (int i = 1; i <= n; ++i) w(i) = u(i) - (gg > 0.0 ? ug / gg : 0.0) * gmin1(i);
      const double ww = dot(w, w, n);
      if (ww > 0.0) {
        const double c = 1.0 / std::sqrt(ww);
        for (int i = 1; i <= n; ++i) {
          s(i) *= c;
          w(i) *= c;
        }
        int k = 1;
        double big = -1.0e20;
        for (int i = 1; i <= n; ++i)
          if (std::fabs(q(i) * r(i)) > big) {
            big = std::fabs(q(i) * r(i));
            k = i;
          }
        for (int j = 1; j <= n; ++j) {
          h(k, j) = -w(j);
          p(j, k) = s(j) / funcon_c::fpc(3);
        }
      }
    }
    if (back) gmin1 = g_before;
    for (int i = 1; i <= n; ++i) gnext1(i) = gmin1(i);
    const double now = second(2);
    dt = now - v.time2;
    v.time2 = now;
    tleft -= dt;
    if (tleft < 0.0) tleft = -0.1;
    ++v.icyc;
    double tl = 0.0;
    prttim(tleft, tl, v.txt);
    const std::string tail = fmt::F(tl, 6, 2) + std::string(1, v.txt) + "  GRAD.:" +
                             fmt::F(std::min(gnorm_best, 999999.999), 10, 3) + " HEAT:" + fmt::G(escf, 14, 7);
    if (!v.resfil) {
      line = fixed(" CYCLE:" + fmt::I(v.icyc, 6) + " TIME:" + fmt::F(std::min(dt, 9999.99), 8, 3) + " TIME LEFT:" + tail,
                   400);
    } else {
      line = fixed("  RESTART FILE WRITTEN,     TIME LEFT:" + tail, 400);
      v.resfil = false;
    }
    put(trim(line));
    if (chanel_c::log) files::write_line(chanel_c::ilog, trim(line));
    to_screen(trim(line));
    flush_progress();
    if (v.times) put(" TIME FOR STEP:" + fmt::F(dt, 8, 3) + " LEFT" + fmt::F(tleft, 8, 3));
    if (watch.stalled(gnorm_best)) {
      no_progress("SIGMA", watch.patience());
      return finish();
    }
  }
}

}  // namespace karvo
