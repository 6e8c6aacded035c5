// The limited-memory optimiser, driving the L-BFGS-B library by reverse
// communication, and its restart record.
#include <array>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "cosmo/cosmo.h"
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
#include "optimizers/best_point.h"
#include "optimizers/ef_c.h"
#include "optimizers/lbfgs_routines.h"
#include "optimizers/measured_change.h"
#include "optimizers/optimizers.h"
#include "optimizers/progress.h"
#include "optimizers/restart_file.h"
#include "results/results.h"

// The Fortran library returns after each request and says in task what it wants next. The last two
// arguments are the lengths Fortran expects for character arguments; task and csave are 60
// characters, padded with blanks.
extern "C" void setulb_(int* n, int* m, double* x, double* l, double* u, int* nbd, double* f, double* g,
                        double* factr, double* pgtol, double* wa, int* iwa, char* task, int* iprint, char* csave,
                        int* lsave, int* isave, double* dsave, std::size_t task_len, std::size_t csave_len);

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;
namespace rf = restart_file;

// The number of corrections the library keeps. It sets the size of wa, so a dump made with another
// value fails library_state_fits, unless its task is START.
constexpr int history_length = 12;

void ten(const std::string& t) { put(fmt::X(10) + t); }

// Whether the library's state read back can be handed to it: what it
// indexes its arrays with must lie in them.  The places of its work arrays
// (isave 1..16) are what the library set from n and m at its start; the
// index and bound lists (iwa) hold variables 1..n (0 unused) and bound
// states -1..3; its counters (isave 22..44) hold the head, column count and
// tail of its history (0..m), the free, active and entering variable
// counts (0..n) and the leaving index (0..n+1); the task is one a dump is
// made at.  A dump made before the first call (task START) holds nothing the
// library takes: it sets everything up afresh.
bool library_state_fits(const Array1<double>& wa, const Array1<int>& iwa, const LbfgsState& st) {
  if (st.task.compare(0, 5, "START") == 0) return true;
  const long n = nvar, m = history_length;
  // Lengths of the work arrays in the order they lie in wa. They add up to the workspace allocated
  // in lbfgs: for n = 3, 72 + 1584 + 15 + 96 = 1767 numbers.
  const std::array<long, 13> sizes = {m * n, m * n, m * m, m * m, m * m, 4 * m * m, 4 * m * m, n, n, n, n, n, 8 * m};
  const int* isave = st.isave.data();
  if (isave[0] != m * n || isave[1] != m * m || isave[2] != 4 * m * m) return false;
  long at = 1;
  for (std::size_t k = 0; k < sizes.size(); ++k) {
    if (isave[3 + k] != at) return false;
    at += sizes[k];
  }
  if (at - 1 != static_cast<long>(wa.size()) || static_cast<long>(iwa.size()) != 3 * n) return false;
  for (long i = 1; i <= n; ++i)
    if (iwa(i) < 0 || iwa(i) > n || iwa(n + i) < -1 || iwa(n + i) > 3 || iwa(2 * n + i) < 0 || iwa(2 * n + i) > n)
      return false;
  const int* local = isave + 21;  // the library's own counters
  for (int k : {5, 6, 7})
    if (local[k] < 0 || local[k] > m) return false;
  for (int k : {16, 17, 19})
    if (local[k] < 0 || local[k] > n) return false;
  if (local[18] < 0 || local[18] > n + 1) return false;
  return st.task.compare(0, 2, "FG") == 0 || st.task.compare(0, 5, "NEW_X") == 0;
}

}  // namespace

// Writes the restart record if mode is 1, otherwise reads it back into the arguments and into
// xparam, grad and nscf. A read that fails may already have overwritten part of these, so they
// must not be used after it.
bool lbfsav(double& totime, int mode, Array1<double>& wa, Array1<int>& iwa, LbfgsState& st, int& count,
            double& funct) {
  using common_arrays_c::grad;
  using common_arrays_c::xparam;
  const std::size_t n = static_cast<std::size_t>(nvar);
  // Expected size of the third record. It must agree with the fields put into r3 and with the
  // reads further down: 120 is the two 60-character strings, 4 and 44 are the library's flags and
  // integers.
  const std::size_t third = rf::r8s(wa.size()) + rf::i4s(iwa.size()) + 120 + rf::i4s(4 + 44) + rf::r8s(29) +
                            rf::i4s(1) + rf::r8s(1) + rf::i4s(1) + rf::r8s(1);
  if (mode == 1) {
    std::vector<files::Record> r;
    r.emplace_back().i4(numat).i4(norbs).r8s(xparam.data(), n);
    r.emplace_back().r8s(grad.data(), grad.size());
    files::Record& r3 = r.emplace_back();
    r3.r8s(wa.data(), wa.size()).i4s(iwa.data(), iwa.size()).chars(st.task, 60).chars(st.csave, 60);
    for (int v : st.lsave) r3.l4(v != 0);
    r3.i4s(st.isave.data(), 44).r8s(st.dsave.data(), 29).i4(count).r8(funct).i4(nscf).r8(totime);
    return rf::dump(r);
  }
  put("");
  put("");
  ten(" RESTORING DATA FROM DISK");
  put("");
  const std::string mismatch = " Restart file read in does not match current data set";
  auto refuse_mismatch = [&] {
    rf::close();
    put(" " + mismatch);
    karend(mismatch);
  };
  auto end = [&](const char* t) {
    rf::close();
    put("");
    put("");
    ten(t);
    karend(t);
  };
  if (!rf::open_to_restore()) {
    end("NO RESTART FILE EXISTS!");
    return false;
  }
  const char* corrupt = "RESTART FILE EXISTS, BUT IS CORRUPT";
  files::RecordReader rec;
  // The record length depends on nvar, so a file for another number of variables is refused before
  // xparam is touched; atoms and orbitals are compared before it too.
  if (rf::next(rec, rf::i4s(2) + rf::r8s(n)) != rf::Got::ok) return refuse_mismatch(), false;
  std::int32_t atoms = 0, orbitals = 0;
  rec.i4(atoms);
  rec.i4(orbitals);
  if (atoms != numat || orbitals != norbs) return refuse_mismatch(), false;
  rec.r8s(xparam.data(), n);
  if (!rec.whole()) return end(corrupt), false;
  switch (rf::next(rec, rf::r8s(grad.size()))) {
    case rf::Got::ok:
      break;
    case rf::Got::mismatch:
      return refuse_mismatch(), false;
    case rf::Got::unreadable:
      return end("NO RESTART FILE EXISTS!"), false;
  }
  rec.r8s(grad.data(), grad.size());
  if (!rec.whole()) return end(corrupt), false;
  switch (rf::next(rec, third)) {
    case rf::Got::ok:
      break;
    case rf::Got::mismatch:
      return refuse_mismatch(), false;
    case rf::Got::unreadable:
      return end(corrupt), false;
  }
  rec.r8s(wa.data(), wa.size());
  rec.i4s(iwa.data(), iwa.size());
  rec.chars(st.task, 60);
  rec.chars(st.csave, 60);
  for (int& v : st.lsave) {
    bool b = false;
    rec.l4(b);
    v = b ? 1 : 0;
  }
  rec.i4s(st.isave.data(), 44);
  rec.r8s(st.dsave.data(), 29);
  std::int32_t c = 0, s = 0;
  rec.i4(c);
  count = c;
  rec.r8(funct);
  rec.i4(s);
  nscf = s;
  rec.r8(totime);
  rf::close();
  if (!rec.whole() || c < 0 || s < 0 || !library_state_fits(wa, iwa, st)) return end(corrupt), false;
  totime = std::fmod(totime, 1.0e7);
  ten("TOTAL TIME USED SO FAR:" + fmt::F(totime, 13, 2) + " SECONDS");
  put("");
  return true;
}

// Shortens the step from previous to x in two stages. Once count exceeds 1, the whole step is
// scaled to at most twice the root mean square of recorded lengths, and at most 2; then each
// coordinate is held to 0.2 either way. The history is a ring of ten lengths: count 9 fills slot
// 10, count 10 slot 1.
void lbfgs_limit_step(Array1<double>& x, const Array1<double>& previous, int n, Fixed1<double, 10>& history,
                      int count) {
  if (count > 1) {
    double s = 0.0;
    for (int i = 1; i <= n; ++i) s += (x(i) - previous(i)) * (x(i) - previous(i));
    s = std::sqrt(s);
    const int k = std::min(n, 10);
    double h = 0.0;
    for (int i = 1; i <= k; ++i) h += history(i) * history(i);
    // With recorded lengths of 0.1 throughout, the limit is 0.2, and a step of 0.5 is scaled by
    // 0.4.
    const double largest = 2.0 * std::min(1.0, std::sqrt(h / k));
    if (s > largest) {
      for (int i = 1; i <= n; ++i) x(i) = previous(i) + (largest / s) * (x(i) - previous(i));
      s = largest;
    }
    history(count % 10 + 1) = s;
  }
  for (int i = 1; i <= n; ++i) {
    const double d = x(i) - previous(i);
    if (d > 0.2) x(i) = previous(i) + 0.2;
    if (d < -0.2) x(i) = previous(i) - 0.2;
  }
}

// Minimises the heat over xparam. The library asks for a heat and gradient with FG and reports an
// accepted point with NEW_X; the loop evaluates, dumps and decides when to stop. The outcome is
// left in iflepo: 3 for a gradient below target, 8 for a stationary heat, 9 for a library message,
// -1 for time or cycles used up.
void lbfgs(Array1<double>& xparam, double& escf) {
  using common_arrays_c::grad;
  int n = nvar;
  int m = history_length;
  const bool times = has_keyword(" TIMES");
  for (int i = 1; i <= static_cast<int>(grad.size()); ++i) grad(i) = 0.0;
  Array1<double> wa, lower, upper, previous, gsave;
  Array1<int> iwa, nbd;
  BestPoint best;
  try {
    // the workspace the library documents, (2m + 5) n + 11 m^2 + 8 m
    wa.allocate_fill(0.0, (2 * m + 5) * static_cast<long>(n) + 11 * m * m + 8 * m);
    iwa.allocate_fill(0, 3 * n);
    lower.allocate_fill(0.0, n);
    upper.allocate_fill(0.0, n);
    // Zero tells the library that a variable has no bounds, so lower and upper have no effect.
    nbd.allocate_fill(0, n);
    previous.allocate_fill(0.0, n);
    gsave.allocate_fill(0.0, n);
    best.allocate(n);
  } catch (const std::bad_alloc&) {
    memory_error("mod_lbfgs");
    return;
  }
  static LbfgsState st;
  st = LbfgsState{};
  st.task = fixed(" Unused", 60);
  st.csave = fixed(" Unused", 60);
  Fixed1<double, 10> history;
  history.fill(1.0);
  ef_c::nstep = 0;
  int maxcyc = 100000;
  if (has_keyword(" CYCLES")) maxcyc = nint(keyword_value(" CYCLES"));
  // With id = 3 the target is 5, and PREC lowers it to 1; a GNORM value replaces either.
  double target = id == 0 ? 1.0 : 2.0 * id - 1.0;
  if (find_keyword(keywrd, "PREC") > 0) target *= 0.2;
  if (has_keyword(" GNORM=")) {
    target = keyword_value(" GNORM=");
    if (!has_keyword(" LET") && target < 0.01) {
      put("");
      put("  GNORM HAS BEEN SET TOO LOW, RESET TO 0.01");
      target = 0.01;
    }
  }
  double tclock = second(2);
  tleft = tleft - tclock + time0;
  int count = 0;
  double totime = 0.0;
  if (has_keyword(" RESTART")) {
    lbfsav(totime, 0, wa, iwa, st, count, escf);
    if (karerr) return;
    // Moving time0 back by the time already used makes second(1) - time0 give the total including
    // the earlier runs.
    time0 -= totime;
    if (has_keyword(" 1SCF")) {
      compfg(xparam, true, escf, true, grad, has_keyword(" GRAD") || find_keyword(keywrd, "DERIV") > 0);
      iflepo = 1;
      return;
    }
  } else {
    st.task = fixed("START", 60);
  }
  double reference = 1.0e6, cycmx = 0.0;
  int stationary = 0;
  double tlast = tleft;
  // CYCLES limits the cycles of this run, while count itself goes on from the restart file.
  const int count0 = count;
  bool time_exit = false, cycle_exit = false;
  bool restored = false;
  auto restore_best = [&] {
    best.restore(escf, xparam, n);
    restored = true;
  };
  if (tleft < 0.0) time_exit = true;
  // In a solvent the search is given the heat its gradients measure from the
  // start of each line search, blind to the steps of the cavity's make-up.
  Array1<double> x0(n), g0(n), step(n);
  double fed = escf, f0 = 0.0;
  bool started = false;
  // Records the point, gradient and fed heat where a line search begins; later heats are f0 plus
  // the change measured from here. Taking f0 from fed, not escf, keeps the values continuous from
  // one line search to the next.
  auto line_starts_here = [&] {
    x0 = xparam;
    g0 = grad;
    f0 = fed;
    started = true;
  };
  int iprint = -1;
  // Zero tolerances put the library's own convergence tests practically out of play, so the tests
  // in this loop decide when to stop.
  double factr = 0.0, pgtol = 0.0;
  while (!time_exit && !cycle_exit) {
    if (count - count0 >= maxcyc) {
      cycle_exit = true;
      break;
    }
    previous = xparam;
    if (times) timer(" Before SETULB");
    setulb_(&n, &m, xparam.data(), lower.data(), upper.data(), nbd.data(), &fed, grad.data(), &factr, &pgtol,
            wa.data(), iwa.data(), st.task.data(), &iprint, st.csave.data(), st.lsave.data(), st.isave.data(),
            st.dsave.data(), 60, 60);
    // The next line search starts at the point this one accepted.
    if (started && st.task.compare(0, 5, "NEW_X") == 0) line_starts_here();
    if (times) timer(" AFTER SETULB");
    // The library keeps the function value of the previous iteration in dsave(2). Raised this far
    // it makes the last drop look large, so the library's test on the reduction of the function
    // does not end the run.
    st.dsave[1] += 10000.0;
    if (st.task.compare(0, 2, "FG") == 0) {
      // The step is cut before compfg so that heat and gradient belong to the point handed back to
      // the library.
      lbfgs_limit_step(xparam, previous, n, history, count);
      compfg(xparam, true, escf, true, grad, true);
      if (karerr) return;
      if (times) timer(" AFTER COMPFG");
      fed = escf;
      if (cosmo_resolution() > 0.0) {
        if (!started) line_starts_here();
        for (int i = 1; i <= n; ++i) step(i) = xparam(i) - x0(i);
        fed = f0 + measured_change(g0, grad, step, n);
      }
      // The reference moves only on a drop of at least 1e-7, so tiny drops add up until they
      // count. The tenth stationary cycle in a row stops the search if gnorm, not yet updated for
      // this cycle, is below 1; otherwise the 901st does.
      if (reference - escf < 1.0e-7) {
        ++stationary;
        if (stationary > 900 || (stationary > 9 && gnorm < 1.0)) {
          put("");
          put("");
          put(" HEAT OF FORMATION IS ESSENTIALLY STATIONARY");
          // a stop, not the gradient test of the geometry
          iflepo = 8;
          if (best.heat < escf) restore_best();
          gradient_test_not_passed(std::sqrt(dot(grad, grad, n)), target,
                                   "TO GO ON, RUN AGAIN FROM THIS GEOMETRY");
          break;
        }
      } else {
        reference = escf;
        stationary = 0;
      }
      ++count;
      const double now = second(2);
      double tcycle = now - tclock;
      tclock = now;
      cycmx = std::max(cycmx, tcycle);
      bool dumped = false;
      // A dump is made once the time left has fallen by more than tdump since the last one, or in
      // each cycle if tdump is not positive.
      if (tlast - (tleft - tcycle) > tdump || tdump <= 0.0) {
        tlast -= tcycle;
        tleft -= tcycle;
        totime = second(1) - time0;
        dumped = lbfsav(totime, 1, wa, iwa, st, count, escf);
        if (karerr) return;
        tlast = tleft;
      }
      tleft = std::max(0.0, tleft - tcycle);
      gnorm = std::sqrt(dot(grad, grad, n));
      if (escf < best.heat) best.keep(escf, xparam, n);
      ++ef_c::nstep;
      print_geometry_cycle(dumped, count, tcycle, escf);
      if (gnorm < target) {
        iflepo = 3;
        break;
      }
    } else if (st.task.compare(0, 5, "NEW_X") != 0) {
      put(" L-BFGS Message:" + trim(st.task));
      iflepo = 9;
      break;
    }
    // The margin is half as much again as the longest cycle so far: after a cycle of 40 s the
    // search stops with less than 60 s left.
    if (tleft < 1.5 * cycmx) time_exit = true;
  }
  if (time_exit || cycle_exit) {
    if (time_exit) {
      put(fmt::X(20) + "THERE IS NOT ENOUGH TIME FOR ANOTHER CYCLE");
      put(fmt::X(30) + "NOW GOING TO FINAL");
    } else {
      put("");
      put(fmt::X(20) + "NUMBER OF CYCLES EXCEEDED.  NOW GOING TO FINAL");
      put("");
    }
    rf::dump_notice();
    totime = second(1) - time0;
    // Unlike a dump during the search, this one ends the job with an error if it fails, as an
    // unconverged run can be taken up again only from its record.
    if (!lbfsav(totime, 1, wa, iwa, st, count, escf)) {
      karend(rf::cannot_write);
      return;
    }
    iflepo = -1;
    note_job_not_converged();
  }
  // Final stage.  A point that met the gradient test is kept: a lower heat
  // met earlier had a gradient above the cutoff.
  if (escf > best.heat && !has_keyword(" LET") && !restored && iflepo != 3) restore_best();
  if (restored && iflepo == -1) {
    // With time or cycles used up no further SCF is run; the best point is written straight into
    // geo through loc.
    for (int i = 1; i <= n; ++i) common_arrays_c::geo(common_arrays_c::loc(2, i), common_arrays_c::loc(1, i)) = xparam(i);
    if (ndep != 0) symtry();
  } else if (restored) {
    put(" Starting final SCF to re-set LMO's, geometry, etc.");
    to_screen(" Starting final SCF to re-set LMO's, geometry, etc.");
    last = 1;
    compfg(xparam, true, escf, true, grad, false);
    if (karerr) return;
    put("");
    put("");
    ten("CURRENT BEST VALUE OF HEAT OF FORMATION =" + fmt::F(escf, 14, 6));
    geout(iw);
  } else if (!vorlan) {
    last = 1;
    compfg(xparam, true, escf, true, grad, false);
    if (karerr) return;
  }
  if (iflepo == -1) {
    ten("CURRENT VALUE OF HEAT OF FORMATION =" + fmt::F(escf, 14, 6));
    rf::report_vorlan_gradient();
    geout(iw);
  }
}

}  // namespace karvo
