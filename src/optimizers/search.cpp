// Line search of SIGMA for the lowest gradient norm, and its restart record.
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
#include "optimizers/restart_file.h"
#include "optimizers/sigma_routines.h"
#include "scf/scf.h"

namespace karvo {
namespace {

using namespace molkst_c;
namespace rf = restart_file;

// Kept between calls and renewed when numcal changes. tiny is the relative and tolerg the absolute
// limit on the projected gradient that ends a search; looks counts evaluations over the whole
// calculation, not per search.
struct Settings {
  int icalcn = -1;
  bool debug = false;
  double tiny = 0.1, tolerg = 0.02;
  int looks = 0;
} set;

// Prints six values a line, the first line led by the label: n = 8 gives lines of 6 and 2, and n =
// 0 prints nothing, not even the label.
void six(const std::string& label, const Array1<double>& v, int n) {
  std::string t = label;
  for (int i = 1; i <= n; ++i) {
    t += fmt::F(v(i), 12, 6);
    if (i % 6 == 0 || i == n) {
      put(t);
      t.clear();
    }
  }
}

}  // namespace

void reset_search_state() { set = Settings{}; }

// Looks for the step alpha along s at which the gradient has no component left along the starting
// gradient g0, by secant steps on G = g.g0. It returns the point of lowest norm met, while gmin1
// with amin and gnext1 with anext hold two gradients of the line and their steps, from which powsq
// updates its matrix. On entry gmin1 must be the gradient at x, and gmin its norm.
void search(Array1<double>& x, double& alpha, const Array1<double>& s, int n, double& gmin, double& funct, double& amin,
            double& anext) {
  using common_arrays_c::gmin1;
  using common_arrays_c::gnext1;
  if (set.icalcn != numcal) {
    set = Settings{};
    set.icalcn = numcal;
    set.debug = contains(keywrd, "LINMIN");
    alpha = 0.1;
  }
  Array1<double> g0 = gmin1, xmin = x, xref = x, g(n);
  for (int i = 1; i <= n; ++i) gnext1(i) = gmin1(i);
  // alpha carries over from the previous search as the first trial step; its size is cut to 0.2
  // and its sign kept.
  if (std::fabs(alpha) > 0.2) alpha = std::copysign(0.2, alpha);
  if (set.debug) {
    six(" SEARCH DIRECTION VECTOR\n", s, n);
    six(" INITIAL GRADIENT VECTOR\n", gmin1, n);
  }
  const double G0 = dot(g0, g0, n);
  if (set.debug) put(" GRADIENT AT START OF SEARCH:" + fmt::F(std::sqrt(G0), 16, 6));
  // End a is the start of the line. The huge gb marks end b as not yet evaluated, so the first
  // look normally replaces b.
  double sa = 0.0, ga = G0, sb = 0.0, gb = 1.0e9, best = 1.0e9;
  amin = 0.0;
  bool improved = false;  // some point of the line beat the norm at entry
  const double heat_in = funct;
  double heat_min = funct;
  for (int look = 1;; ++look) {
    for (int i = 1; i <= n; ++i) x(i) = xref(i) + alpha * s(i);
    g.fill(0.0);
    compfg(x, true, funct, true, g, true);
    // x is still the trial point here, so the caller must test karerr before using it.
    if (karerr) return;
    ++set.looks;
    const double G = dot(g, g0, n), norm = std::sqrt(dot(g, g, n));
    if (set.debug)
      put(" LOOKS" + fmt::I(set.looks, 3) + " ALPHA =" + fmt::F(alpha, 12, 6) + " GRADIENT" + fmt::F(norm, 12, 3) +
          " G  =" + fmt::F(G, 16, 6));
    // best starts at 1.0e9, not at the entry norm, so gmin1 can take the gradient of a point worse
    // than the start. That point is not returned, as xmin changes only when norm is below gmin.
    if (norm < best) {
      best = norm;
      // The older gradient moves to gnext1 only if the two steps differ by more than 0.01, which
      // keeps the divisor amin - anext in powsq from becoming tiny.
      if (std::fabs(amin - alpha) > 0.01) {
        anext = amin;
        for (int i = 1; i <= n; ++i) gnext1(i) = gmin1(i);
      }
      amin = alpha;
      if (norm < gmin) {
        xmin = x;
        heat_min = funct;
        improved = true;
      }
      for (int i = 1; i <= n; ++i) gmin1(i) = g(i);
      gmin = std::min(gmin, norm);
    }
    // With a zero starting gradient G / G0 is not a number and its test fails; G is then zero too,
    // and the tolerg test ends the loop.
    if (look >= 10 || std::fabs(G / G0) < set.tiny || std::fabs(G) < set.tolerg) break;
    // Gives up when the new G is no smaller than both ends, unless the ends have the same sign and
    // G has the opposite one.
    if (std::max(std::fabs(ga), std::fabs(gb)) <= std::fabs(G) && (ga * gb <= 0.0 || ga * G >= 0.0)) break;
    // The end with the larger projection is replaced, so the two smaller ones guide the next step.
    if (std::fabs(gb) < std::fabs(ga)) {
      sa = alpha;
      ga = G;
    } else {
      sb = alpha;
      gb = G;
    }
    // With G0 = 100 at step 0 and G = 60 at step 0.1, ratio is 100 / 40 = 2.5 and the next alpha
    // 0.25. G = 80 would give 5, cut to 3, so alpha 0.3.
    double ratio = ga / (ga - gb);
    if (std::fabs(ratio) > 3.0) ratio = std::copysign(3.0, ratio);
    alpha = sa + ratio * (sb - sa);
  }
  x = xmin;
  if (set.debug) {
    put(" AT EXIT FROM SEARCH");
    six(" XPARAM", x, n);
    six(" GNEXT1", gnext1, n);
    six(" GMIN1 ", gmin1, n);
    put(" AMIN, ANEXT,GMIN" + fmt::F(amin, 12, 6) + fmt::F(anext, 12, 6) + fmt::F(gmin, 12, 6));
  }
  // Back to the start when nothing on the line beat it (a test on the norms
  // themselves would compare two roundings of the same sum); the heat is
  // that of the point returned.
  if (!improved) x = xref;
  funct = improved ? heat_min : heat_in;
}

// Restores when ipow(9) is 0 and dumps otherwise: 1 and 3 are final dumps, 2 a periodic one. A
// restore fills the arrays record by record, so a refusal part way leaves the earlier ones
// overwritten.
void powsav(Array2<double>& h, Array1<double>& gmin, Array1<double>& xparam, Array1<double>& b, int& iloop,
            Array2<double>& p, Fixed1<int, 9>& ipow) {
  using common_arrays_c::aicorr;
  const int n = nvar;
  const std::size_t nn = static_cast<std::size_t>(n), n2 = nn * nn, npack = nn * (nn + 1) / 2;
  const bool aider = contains(keywrd, "AIDER");
  // Padded with zeros to n values, because the AIDER record is written and read with exactly that
  // length.
  if (aider && static_cast<long>(aicorr.size()) < n) {
    Array1<double> a(n);
    a.fill(0.0);
    for (long i = 1; i <= static_cast<long>(aicorr.size()); ++i) a(i) = aicorr(i);
    aicorr = a;
  }
  if (ipow(9) != 0) {
    const bool final_dump = ipow(9) == 1 || ipow(9) == 3;
    if (final_dump) {
      if (ipow(9) == 1) {
        put("");
        put("");
        put(fmt::X(10) + "- - - - - - - TIME UP - - - - - - -");
      }
      put("");
      put("");
      put(fmt::X(10) + " - THE CALCULATION IS BEING DUMPED TO DISK");
      put(fmt::X(10) + "   RESTART IT USING THE KEY-WORD \"RESTART\"");
      put("");
      put("");
      put(fmt::X(10) + "CURRENT VALUE OF GRADIENT NORM =" + fmt::F(std::sqrt(dot(gmin, gmin, n)), 12, 6));
      for (int i = 1; i <= n; ++i) common_arrays_c::geo(common_arrays_c::loc(2, i), common_arrays_c::loc(1, i)) = xparam(i);
      if (ndep != 0) symtry();
      put("");
      put(fmt::X(10) + "CURRENT VALUE OF GEOMETRY");
      put("");
      geout(chanel_c::iw);
    }
    // Order and lengths must match the restore below. For n = 3 the records hold 32, 40, 24, 72,
    // 72 and 48 bytes, b being a packed triangle of 6 reals.
    std::vector<files::Record> r;
    r.emplace_back().i4(numat).i4(norbs).r8s(xparam.data(), nn);
    files::Record& r2 = r.emplace_back();
    for (int k = 1; k <= 9; ++k) r2.i4(ipow(k));
    r2.i4(iloop);
    r.emplace_back().r8s(gmin.data(), nn);
    r.emplace_back().r8s(h.data(), n2);
    r.emplace_back().r8s(p.data(), n2);
    r.emplace_back().r8s(b.data(), npack);
    if (aider) r.emplace_back().r8s(aicorr.data(), nn);
    // A failed periodic dump lets the run go on; a failed final dump ends the job.
    if (!rf::dump(r) && final_dump) karend(rf::cannot_write);
    return;
  }
  put("");
  put("");
  put(fmt::X(10) + " RESTORING DATA FROM DISK");
  put("");
  // A record that cannot be read ends the job with its text.
  auto end = [](const char* t) {
    rf::close();
    put("");
    put("");
    put(fmt::X(10) + t);
    karend(t);
  };
  const std::string mismatch = " Restart file read in does not match current data set";
  auto refuse = [&] {
    rf::close();
    put(" " + mismatch);
    karend(mismatch);
  };
  if (!rf::open_to_restore()) return end("NO RESTART FILE EXISTS!");
  files::RecordReader rec;
  // Each record: exactly its length, else the mismatch; unreadable, the
  // text.  The record before it must have been taken apart whole, every
  // real finite.
  auto take = [&](std::size_t bytes, const char* unreadable) {
    if (!rec.whole()) {
      end("PROBLEMS READING RESTART FILE");
      return false;
    }
    switch (rf::next(rec, bytes)) {
      case rf::Got::ok:
        return true;
      case rf::Got::mismatch:
        refuse();
        return false;
      case rf::Got::unreadable:
        end(unreadable);
        return false;
    }
    return false;
  };
  const char* problems = "PROBLEMS READING RESTART FILE";
  if (!take(rf::i4s(2) + rf::r8s(nn), problems)) return;
  std::int32_t atoms = 0, orbitals = 0;
  rec.i4(atoms);
  rec.i4(orbitals);
  // Compared before xparam is read, so a file of another system with the same record length
  // changes nothing.
  if (atoms != numat || orbitals != norbs) return refuse();
  rec.r8s(xparam.data(), nn);
  if (!take(rf::i4s(10), "NO RESTART FILE EXISTS!")) return;
  std::int32_t v[10];
  rec.i4s(v, 10);
  // The cycles and SCFs done are counts, the record was written by a final
  // dump (1 time up, 3 the cycle limit) or a periodic one (2), and the point
  // is the row of the Hessian being made, or negative once it was made.
  if (v[2] < 0 || v[7] < 0 || v[8] < 1 || v[8] > 3 || v[9] == 0 || v[9] > n)
    return end(problems);
  // v counts from 0 and ipow from 1, so v[2], v[7] and v[8] above are ipow(3), ipow(8) and
  // ipow(9).
  for (int k = 1; k <= 9; ++k) ipow(k) = v[k - 1];
  iloop = v[9];
  if (!take(rf::r8s(nn), problems)) return;
  rec.r8s(gmin.data(), nn);
  if (!take(rf::r8s(n2), problems)) return;
  rec.r8s(h.data(), n2);
  if (!take(rf::r8s(n2), problems)) return;
  rec.r8s(p.data(), n2);
  if (!rec.whole()) return end(problems);
  put(fmt::X(10) + "FUNCTION =" + fmt::F(std::sqrt(dot(gmin, gmin, n)), 13, 6));
  put("");
  put("");
  if (!take(rf::r8s(npack), problems)) return;
  rec.r8s(b.data(), npack);
  if (aider) {
    if (!take(rf::r8s(nn), problems)) return;
    rec.r8s(aicorr.data(), nn);
  }
  if (!rec.whole()) return end(problems);
  rf::close();
  den_in_out(0);
  if (karerr) return;
  // The row dumped was complete, so a dump at row 4 resumes at 5. The -99 of a finished matrix
  // becomes -98, still negative, and powsq skips building it.
  ++iloop;
}

}  // namespace karvo
