// Line search that lowers the sum of squares of the gradient, and the
// restart record of the least-squares minimiser.
#include <cmath>
#include <string>

#include "geometry/geometry.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "numerics/numerics.h"
#include "optimizers/bfgs_routines.h"
#include "optimizers/nllsq_routines.h"
#include "optimizers/restart_file.h"

namespace karvo {
namespace {

using namespace molkst_c;
namespace rf = restart_file;

// Steps along p to lower the sum of squares of the gradient, and saves or restores the minimiser's
// state. locmin brackets with two trials, then moves by parabolic fits, while keep_if_best holds
// the variables, gradient, step and heat of the lowest trial for the copy back at the end. parsav
// writes and reads one fixed sequence of records, so its two halves must change together. After a
// failed evaluation or restore both return early, and the caller has to test karerr before it uses
// the results.
struct Settings {
  int icalcn = -1;
  double scale = 1.0, first = 0.005, relative = 1.0e-5, absolute = 0.01, projected = 0.0002;
  int evaluations = 30;
  bool print = false;
} set;

}  // namespace

void reset_locmin_state() { set = Settings{}; }

void locmin(int m, Array1<double>& x, int n, Array1<double>& p, double& ssq, double& alpha, Array1<double>& f,
            int& ncalls) {
  (void)m;
  if (set.icalcn != numcal) {
    set = Settings{};
    set.icalcn = numcal;
    set.print = find_keyword(keywrd, "LINMIN") > 0;
  }
  // The floor keeps step0 finite when p is zero. With pmax at 0.5, step0 is 0.005 / 0.5 = 0.01,
  // which moves the largest component by 0.005.
  double pmax = 1.0e-11;
  for (int i = 1; i <= n; ++i) pmax = std::max(pmax, std::fabs(p(i)));
  const double step0 = set.first / (pmax * set.scale);
  const double f0 = ssq;
  double A[4] = {0.0, 0.0, 0.0, 0.0}, F[4] = {0.0, f0, 0.0, 0.0};
  // the best point of the line: its variables, residuals, step and heat
  Array1<double> xbest = x, fbest = f;
  double best = 0.0, abest = 0.0, hbest = escf;
  // Moves relative to where x stands now, not to the start of the line, so acur has to follow x
  // exactly for the later steps to land where A says.
  auto move = [&](double by) {
    for (int i = 1; i <= n; ++i) x(i) += set.scale * by * p(i);
  };
  // Overwrites escf and f as well as returning the sum of squares. The 0.0 returned on failure
  // would pass for a perfect point, so karerr is tested before the value is used.
  auto evaluate = [&] {
    compfg(x, true, escf, true, f, true);
    return karerr ? 0.0 : dot(f, f, n);
  };
  // The first trial is stored without comparison because best holds no value yet. The starting
  // point is not a candidate, so ssq can come back higher than it went in; nllsq tests for that
  // and restores its old point.
  auto keep_if_best = [&](double v, double a, bool always) {
    if (always || v < best) {
      exchng(v, best, escf, hbest, x, xbest, a, abest, n);
      fbest = f;
    }
  };
  auto point = [&](const char* name, double a, double v) {
    put(fmt::X(5) + name + fmt::F(a, 19, 6) + fmt::F(std::sqrt(std::max(0.0, v)), 19, 6));
  };
  A[2] = std::min(step0, 0.25 * alpha);
  move(A[2]);
  F[2] = evaluate();
  if (karerr) return;
  keep_if_best(F[2], A[2], true);
  int L, C, R;
  // A lower first trial doubles the step, giving points at 0, a and 2a; otherwise the search looks
  // behind the start, giving -a, 0 and a. The labels L, C and R follow that order.
  if (F[2] < F[1]) {
    A[3] = 2.0 * A[2];
    L = 1;
    C = 2;
    R = 3;
  } else {
    A[3] = -A[2];
    L = 3;
    C = 1;
    R = 2;
  }
  move(A[3] - A[2]);
  F[3] = evaluate();
  if (karerr) return;
  keep_if_best(F[3], A[3], false);
  bool improved = F[3] < f0;
  ncalls += 2;
  double acur = A[3], bound = step0, fprev = F[3];
  if (set.print) {
    put(" ---LOCMIN");
    point("LEFT   ", A[1], F[1]);
    point("CENTER ", A[2], F[2]);
    point("RIGHT  ", A[3], F[3]);
    put(" ");
  }
  for (int c = 3; c <= set.evaluations; ++c) {
    // The reach beyond the bracket grows threefold each pass: 3 times step0 on the first, 9 times
    // on the second. It limits a fitted minimum, but not the extrapolation used when kappa is not
    // positive.
    bound *= 3.0;
    double d1 = A[2] - A[3], d2 = A[3] - A[1], d3 = A[1] - A[2];
    if (d1 == 0.0) d1 = 1.0e-20;
    if (d2 == 0.0) d2 = 1.0e-20;
    if (d3 == 0.0) d3 = 1.0e-20;
    const double kappa = -(d1 * F[1] + d2 * F[2] + d3 * F[3]) / (d1 * d2 * d3);
    double step;
    if (kappa > 0.0) {
      const double v = -((F[1] - F[2]) / d3 - (A[1] + A[2]) * kappa) / (2.0 * kappa);
      const double delta = v - acur;
      if (delta == 0.0) break;
      const double limit = delta > 0.0 ? A[R] + bound : A[L] - bound;
      step = std::fabs(delta) <= std::fabs(limit - acur) ? delta : limit - acur;
    } else {
      const double a = F[L] < F[R] ? A[L] : A[R];
      step = 3.0 * a - 2.0 * A[C] - acur;
    }
    const double anew = acur + step;
    // Stops before evaluating once the largest change of a variable would be under 0.0002. The
    // first pass is exempt, so at least one fitted point is tried unless the fit lands on the
    // current one.
    if (c > 3 && std::fabs(step * set.scale * pmax) < set.projected) {
      if (set.print) put(" EXIT DUE TO SMALL PROJECTED STEP");
      break;
    }
    move(step);
    const double fnew = evaluate();
    if (karerr) return;
    keep_if_best(fnew, anew, false);
    if (fnew < f0) improved = true;
    ++ncalls;
    if (set.print) {
      point("LEFT   ", A[L], F[L]);
      point("CENTER ", A[C], F[C]);
      point("RIGHT  ", A[R], F[R]);
      point("NEW    ", anew, fnew);
      put(" ");
    }
    // Gives up when the centre is still the start and a trial close to it brings too little. With
    // 1.1 at both ends and 1 at the centre, a new value of 1.08 or more ends the search.
    if (std::fabs(A[C]) <= 1.0e-10 && std::fabs(anew) / (std::fabs(A[L]) + 1.0e-15) <= 0.3333 &&
        0.5 * F[C] <= 2.5 * fnew - F[L] - F[R])
      break;
    const double ratio = fprev != 0.0 ? fnew / fprev : 0.0;
    if (set.print) put(" F/FLAST" + fmt::F(ratio, 13, 6));
    fprev = fnew;
    if (improved && ratio > 0.995) {
      if (std::fabs(anew - acur) <= set.relative * std::fabs(acur + anew) + set.absolute) {
        if (set.print) put(" EXIT AS STEP IS ABSOLUTELY SMALL ");
        break;
      }
      // The bottom counts as reached when the new value nearly repeats one of the three points, to
      // within 5% of the gain so far. From f0 = 10 with a best of 6, that is a gap under 0.2.
      const double closest = std::min({std::fabs(fnew - F[1]), std::fabs(fnew - F[2]), std::fabs(fnew - F[3])});
      if (closest < 0.05 * (f0 - best)) {
        if (set.print) put(" EXIT DUE TO HAVING REACHED BOTTOM");
        break;
      }
    }
    acur = anew;
    const int slot = (anew > A[R] || (A[C] < anew && fnew < F[C]) || (A[L] < anew && anew < A[C] && fnew > F[C])) ? L : R;
    A[slot] = anew;
    F[slot] = fnew;
    sort_labels(A, L, C, R);
  }
  exchng(best, ssq, hbest, escf, xbest, x, abest, alpha, n);
  f = fbest;
  // Both signs are turned together, so alpha times p is still the step taken. The caller's
  // Jacobian update uses this p and alpha and needs them to agree.
  if (alpha < 0.0) {
    alpha = -alpha;
    for (int i = 1; i <= n; ++i) p(i) = -p(i);
  }
}

void parsav(int mode, int& n, int& m, Array2<double>& q, Array2<double>& r, Array1<double>& g, Array1<double>& x,
            Iiium& iiium) {
  using common_arrays_c::aicorr;
  using common_arrays_c::errfn;
  const bool aider = contains(keywrd, "AIDER");
  const std::size_t nn = static_cast<std::size_t>(n);
  // square blocks of matrices whose leading dimension may be larger
  auto block = [](Array2<double>& a, int rows, int cols, std::vector<double>& v, bool out) {
    if (out) v.assign(static_cast<std::size_t>(rows) * cols, 0.0);
    for (int j = 1, k = 0; j <= cols; ++j)
      for (int i = 1; i <= rows; ++i, ++k) {
        if (out)
          v[k] = a(i, j);
        else
          a(i, j) = v[k];
      }
  };
  // The dump and the restore handle n values through data(), so shorter arrays are lengthened
  // first, keeping their contents and filling the rest with zeros.
  auto ensure = [&](Array1<double>& a) {
    if (static_cast<long>(a.size()) < n) {
      Array1<double> b(n);
      b.fill(0.0);
      for (long i = 1; i <= static_cast<long>(a.size()); ++i) b(i) = a(i);
      a = b;
    }
  };
  if (aider) {
    ensure(aicorr);
    ensure(errfn);
  }
  if (mode != 0) {
    const bool final_dump = mode == 1 || mode == 3;
    if (final_dump) {
      if (mode == 1) {
        put("");
        put("");
        put(fmt::X(10) + "- - - - - - - TIME UP - - - - - - -");
      }
      put("");
      put("");
      put(fmt::X(10) + " - THE CALCULATION IS BEING DUMPED TO DISK");
      put(fmt::X(10) + "   RESTART IT USING THE KEY-WORD \"RESTART\"");
      put("");
      put(fmt::X(10) + "CURRENT VALUE OF GEOMETRY");
      put("");
      // the point dumped, not the last one the line search tried
      for (int i = 1; i <= n; ++i) common_arrays_c::geo(common_arrays_c::loc(2, i), common_arrays_c::loc(1, i)) = x(i);
      if (ndep != 0) symtry();
      geout(chanel_c::iw);
    }
    std::vector<files::Record> rec;
    files::Record& r1 = rec.emplace_back();
    // The restore reads these fields in this same order: atom and orbital counts, variables, m,
    // six counters, gradient, n. The packed q and r follow as records of their own, then the two
    // AIDER arrays.
    r1.i4(numat).i4(norbs).r8s(x.data(), nn).i4(m);
    for (int k = 1; k <= 6; ++k) r1.i4(iiium(k));
    r1.r8s(g.data(), nn).i4(n);
    std::vector<double> v;
    block(q, m, m, v, true);
    rec.emplace_back().r8s(v.data(), v.size());
    block(r, n, n, v, true);
    rec.emplace_back().r8s(v.data(), v.size());
    if (aider) {
      rec.emplace_back().r8s(aicorr.data(), nn);
      rec.emplace_back().r8s(errfn.data(), nn);
    }
    // A failed write ends the job just for the final dumps. For a periodic dump the run goes on,
    // and nllsq asks last_dump_written whether it succeeded.
    if (!rf::dump(rec) && final_dump) karend(rf::cannot_write);
    return;
  }
  auto fail = [](const std::string& printed, const std::string& ended) {
    rf::close();
    put(printed);
    karend(ended);
  };
  const std::string mismatch = " Restart file read in does not match current data set";
  if (!rf::open_to_restore())
    return fail("  Restart file either does not exist or is not available for reading",
                "Restart file either does not exist or is not available for reading");
  files::RecordReader rec;
  // The expected size is ten integers (two counts, m, six counters and n) and two arrays of n
  // reals. Checking it first rejects a record for another number of variables before x or g is
  // filled.
  if (rf::next(rec, rf::i4s(2 + 1 + 6 + 1) + rf::r8s(2 * nn)) != rf::Got::ok) return fail(" " + mismatch, mismatch);
  std::int32_t atoms = 0, orbitals = 0, mr = 0, nr = 0, iv[6];
  rec.i4(atoms);
  rec.i4(orbitals);
  if (atoms != numat || orbitals != norbs) return fail(" " + mismatch, mismatch);
  rec.r8s(x.data(), nn);
  rec.i4(mr);
  rec.i4s(iv, 6);
  rec.r8s(g.data(), nn);
  rec.i4(nr);
  if (mr != m || nr != n) return fail(" " + mismatch, mismatch);
  const std::string currupt = "Restart file is currupt";
  // Every real finite; the SCFs and the calls made are counts.
  if (!rec.whole() || iv[0] < 0 || iv[4] < 0) return fail("  " + currupt, currupt);
  for (int k = 1; k <= 6; ++k) iiium(k) = iv[k - 1];
  std::vector<double> v;
  // On false, fail has already closed the file and reported the error, so the caller just returns.
  // q must be read before r, as they were written.
  auto matrix = [&](Array2<double>& a, int rows) {
    switch (rf::next(rec, rf::r8s(static_cast<std::size_t>(rows) * rows))) {
      case rf::Got::ok:
        v.assign(static_cast<std::size_t>(rows) * rows, 0.0);
        if (!rec.r8s(v.data(), v.size())) {
          fail("  " + currupt, currupt);
          return false;
        }
        block(a, rows, rows, v, false);
        return true;
      case rf::Got::mismatch:
        fail(" " + mismatch, mismatch);
        return false;
      case rf::Got::unreadable:
        fail("  " + currupt, currupt);
        return false;
    }
    return false;
  };
  if (!matrix(q, m) || !matrix(r, n)) return;
  if (aider)
    for (Array1<double>* a : {&aicorr, &errfn}) {
      switch (rf::next(rec, rf::r8s(nn))) {
        case rf::Got::ok:
          if (!rec.r8s(a->data(), nn)) return fail("  " + currupt, currupt);
          break;
        case rf::Got::mismatch:
          return fail(" " + mismatch, mismatch);
        case rf::Got::unreadable:
          return fail("  " + currupt, currupt);
      }
    }
  rf::close();
}

}  // namespace karvo
