// Settings of eigenvector following from the keyword line, and its
// restart record.
#include <algorithm>
#include <climits>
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
#include "optimizers/ef_c.h"
#include "optimizers/ef_routines.h"
#include "optimizers/restart_file.h"
#include "paths/maps_c.h"
#include "results/results.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;
using files::Record;
using files::RecordReader;
namespace rf = restart_file;

int efstr_numcal = -1;  // numcal of the last set-up: a second one in the same calculation takes the repeat defaults

// Ends the job: the line printed, the job ended with the text.
void refuse(const std::string& printed, const std::string& ended) {
  // A refusal does not unwind the callers, so each of them returns right after it. efstr learns of
  // a refusal inside efsav by testing karerr.
  put(printed);
  karend(ended);
}
// A message in free form (one more leading blank), the job ended with the
// text without its own leading blank.
void refuse(const std::string& t) { refuse(" " + t, trim_both(t)); }

// These three tests decide which optional records efsav expects between the geometry and the
// counters. The first two exclude each other, and the grid test is made separately after them.
// They have to agree with what rf::add_path_records writes for the same keywords, or the record
// lengths no longer match.
bool path_step_records() { return maps_c::latom != 0 && contains(keywrd, "STEP"); }
bool path_alparm_records() { return maps_c::latom != 0 && !contains(keywrd, "STEP"); }
bool grid_records() { return contains(keywrd, "STEP1"); }

}  // namespace

// With -1 stored, the next efstr takes the first-time defaults, as long as numcal itself is not
// -1.
void reset_ef_settings_state() { efstr_numcal = -1; }

// Settings are built in layers: plain defaults, then the TS defaults, then single keywords that
// override either, then checks on the combined result. A restart comes last because it replaces
// counters and moves time0. The order matters: a TS default set after the keywords would wipe out
// what the user asked for.
void efstr(Array1<double>& xparam, double& escf, EfSettings& s, int& nvar, EfArrays& a) {
  using ef_c::ef_mode;
  using ef_c::iprnt;
  // The sign is dropped in the caller's variable too. This parameter hides the module's nvar,
  // which is the one efsav sizes its records by.
  nvar = std::abs(nvar);
  const bool repeat = efstr_numcal == numcal;
  efstr_numcal = numcal;
  s = EfSettings{};
  // A repeat set-up within one calculation gets a smaller upper bound on the trust radius and a
  // new Hessian every 10 cycles, where the first practically never recomputes it.
  s.ddmax = repeat ? 0.1 : 0.5;
  s.ireclc = repeat ? 10 : 999999;
  ef_mode = 0;
  ef_c::negreq = 0;
  ef_c::rmin = 0.0;
  ef_c::rmax = 1000.0;
  limscf = true;
  const bool ts = has_keyword(" TS");
  if (ts) {
    s.igthes = 1;
    s.iupd = 1;
    s.dmax = 0.1;
    s.ddmax = 0.3;
    ef_mode = 1;
    ef_c::negreq = 1;
    ef_c::rmax = 4.0;
    ef_c::omin = 0.8;
    limscf = false;
  }
  s.lupd = !has_keyword(" NOUPD");
  s.scf1 = has_keyword(" 1SCF");
  s.rrscal = has_keyword(" RSCAL");
  s.donr = !has_keyword(" NONR");
  iprnt = 0;
  // The print level is clamped to 0..5, so PRNT=9 gives 5. A cycle limit of 0 raises it to 3
  // unless PRNT= was given.
  if (has_keyword(" PRNT=")) iprnt = std::min(5, std::max(0, nint(keyword_value(" PRNT="))));
  if (has_keyword(" CYCLES=")) {
    s.mxstep = nint(keyword_value(" CYCLES="));
    if (s.mxstep == 0 && !has_keyword(" PRNT=")) iprnt = 3;
  }
  if (has_keyword(" RECALC=")) s.ireclc = nint(keyword_value(" RECALC="));
  if (has_keyword(" IUPD=")) s.iupd = nint(keyword_value(" IUPD="));
  if (has_keyword(" MODE=")) ef_mode = nint(keyword_value(" MODE="));
  if (has_keyword(" DDMIN=")) s.ddmin = keyword_value(" DDMIN=");
  if (has_keyword(" DMAX=")) s.dmax = keyword_value(" DMAX=");
  if (has_keyword(" DDMAX=")) s.ddmax = keyword_value(" DDMAX=");
  // For id of 0, 1, 2 and 3 the criterion is 1, 1, 3 and 5, and PREC cuts it to a twentieth, so 5
  // becomes 0.25. GNORM= replaces the result altogether, and only such a value can be low enough
  // to meet the 0.01 floor below.
  s.tol2 = id == 0 ? 1.0 : 2.0 * id - 1.0;
  if (find_keyword(keywrd, "PREC") > 0) s.tol2 *= 0.05;
  if (has_keyword(" GNORM=")) s.tol2 = keyword_value(" GNORM=");
  if (!has_keyword(" LET") && s.tol2 < 0.01) {
    put("");
    put("  GNORM HAS BEEN SET TOO LOW, RESET TO 0.01");
    put("");
    put("  SPECIFY LET AS KEYWORD TO ALLOW GNORM LESS THAN 0.01");
    s.tol2 = 0.01;
  }
  if (has_keyword(" HESS=")) s.igthes = nint(keyword_value(" HESS="));
  if (has_keyword(" RMIN=")) ef_c::rmin = keyword_value(" RMIN=");
  if (has_keyword(" RMAX=")) ef_c::rmax = keyword_value(" RMAX=");
  if (has_keyword(" OMIN=")) ef_c::omin = keyword_value(" OMIN=");
  // Both times are taken before a restart shifts time0 back.
  s.time1 = s.time2 = time0;
  // These checks follow the keywords because IUPD= and HESS= can undo the TS defaults, which by
  // themselves pass both tests.
  if (ts && s.iupd == 2) return refuse(" TS SEARCH AND BFGS UPDATE WILL NOT WORK");
  if (ts && s.igthes == 0) return refuse(" TS SEARCH REQUIRE BETTER THAN DIAGONAL HESSIAN");
  // Only 0 to 3 may be requested. The value 4 means a Hessian to be continued and is set further
  // down, after a record has been read.
  if (s.igthes < 0 || s.igthes > 3) {
    return refuse("  UNRECOGNIZED HESS OPTION" + fmt::ld(s.igthes), "UNRECOGNIZED HESS OPTION" + fmt::ld(s.igthes));
  }
  if (ef_c::omin < 0.0 || ef_c::omin > 1.0) {
    return refuse("  OMIN MUST BE BETWEEN 0 AND 1" + fmt::ld(ef_c::omin),
                  "OMIN MUST BE BETWEEN 0 AND 1" + fmt::ld(ef_c::omin));
  }
  ef_c::nstep = 0;
  if (has_keyword(" RESTART")) {
    Ipow ipow;
    // A zero in ipow(9) makes efsav read instead of write.
    ipow.fill(0);
    double t = 0.0;
    // efsav overwrites ef_mode with the recorded one, so the mode chosen for this run is kept
    // aside and put back.
    const int mode = ef_mode;
    efsav(t, escf, common_arrays_c::grad, xparam, s.iloop, ipow, a);
    if (karerr) return;
    ef_mode = mode;
    // Moving time0 back by the recorded time makes the earlier run count as used. Whole millions
    // of seconds are taken out first: t = 2000350 moves time0 back by 350.
    time0 = time0 - t + 1.0e6 * std::trunc(t / 1.0e6);
    // The steps already done are also added to the cycle limit at the end, so the limit counts new
    // cycles: 2000 with 150 done becomes 2150.
    ef_c::nstep = ipow(2);
    if (s.iloop > 0) {
      s.igthes = 4;
      put(fmt::X(10) + "RESTARTING HESSIAN AT POINT" + fmt::I(s.iloop, 4));
      if (ef_c::nstep != 0) put(fmt::X(10) + "IN OPTIMIZATION STEP" + fmt::I(ef_c::nstep, 4));
    } else {
      put("");
      put("");
      put(fmt::X(10) + "RESTARTING OPTIMIZATION AT STEP" + fmt::I(ef_c::nstep, 6));
    }
  }
  // (a limit past the range of an int is no limit)
  s.mxstep = static_cast<int>(std::min<long long>(INT_MAX, static_cast<long long>(s.mxstep) + ef_c::nstep));
}

// Writing and reading are mirror images: the order and length of the records in the two halves
// must change together. Nothing stores the number of variables as such; the exact length asked for
// in each take is what ties a record to it.
void efsav(double& tt0, double& funct, Array1<double>& grad, Array1<double>& xparam, int& iloop, Ipow& ipow,
           EfArrays& a) {
  using common_arrays_c::hesinv;
  using common_arrays_c::profil;
  const std::size_t n = static_cast<std::size_t>(nvar);
  // The Hessian and its backup are stored as full squares, uc as npack values only. For n = 3 that
  // is 9 and 6.
  const std::size_t n2 = n * n, npack = n * (n + 1) / 2;
  if (ipow(9) == 1 || ipow(9) == 2) {
    if (ipow(9) == 1) {
      rf::dump_notice();
      put("");
      put("");
      put(fmt::X(10) + "CURRENT VALUE OF GRADIENT NORM =" + fmt::F(std::sqrt(dot(grad, grad, nvar)), 12, 6));
      rf::report_vorlan_gradient();
      put("");
      put(fmt::X(10) + "CURRENT VALUE OF GEOMETRY");
      put("");
      geout(iw);
    }
    // The SCF count travels in slot 8 of ipow and is put back into nscf on reading.
    ipow(8) = nscf;
    std::vector<Record> r;
    r.emplace_back().i4(numat).i4(norbs).r8s(xparam.data(), n);
    rf::add_path_records(r);
    Record& r8 = r.emplace_back();
    for (int k = 1; k <= 9; ++k) r8.i4(ipow(k));
    // With the nine ipow values this makes 11 integers and 2 reals. The reader finds iloop at v[9]
    // and nstep at v[10].
    r8.i4(iloop).i4(ef_c::nstep).r8(funct).r8(tt0);
    r.emplace_back().r8s(grad.data(), n);
    r.emplace_back().r8s(hesinv.data(), n2);
    r.emplace_back().r8s(ef_c::bmat.data(), n2);
    r.emplace_back().r8s(a.oldf.data(), n).r8s(a.d.data(), n).r8s(a.vmode.data(), n);
    r.emplace_back().r8(ef_c::ddx).i4(ef_c::ef_mode).i4(ef_c::nstep).i4(ef_c::negreq);
    r.emplace_back().r8s(a.uc.data(), npack);
    // A failed write ends the job only for the final record; after a failed periodic one the
    // calculation goes on.
    if (!rf::dump(r) && ipow(9) == 1) karend(rf::cannot_write);
    return;
  }
  // Restore.
  if (!rf::open_to_restore()) {
    refuse(" Restart file either does not exist or is not available for reading",
           "Restart file either does not exist or is not available for reading");
    return;
  }
  // bad stands for a record of another data set, corrupt for a damaged one. Once either is set,
  // take refuses every later record, so the reads below can follow one another without a test
  // after each.
  RecordReader rec;
  bool bad = false, corrupt = false;
  // Takes the next record of exactly `bytes` bytes; false (and the reason
  // noted) otherwise.  The record before it must have been taken apart
  // whole, every real of it finite.
  auto take = [&](std::size_t bytes) {
    if (!rec.whole()) corrupt = true;
    if (bad || corrupt) return false;
    switch (rf::next(rec, bytes)) {
      case rf::Got::ok:
        return true;
      case rf::Got::mismatch:
        bad = true;
        return false;
      case rf::Got::unreadable:
        corrupt = true;
        return false;
    }
    return false;
  };
  // A mismatch takes precedence over damage in the message.
  auto fail = [&] {
    rf::close();
    if (bad)
      refuse(" Restart file read in does not match current data set",
             " Restart file read in does not match current data set");
    else
      refuse(" Restart file is currupt", "Restart file is currupt");
  };
  std::int32_t atoms = 0, orbitals = 0;
  if (take(rf::i4s(2) + rf::r8s(n))) {
    rec.i4(atoms);
    rec.i4(orbitals);
    rec.r8s(xparam.data(), n);
    if (atoms != numat || orbitals != norbs) bad = true;
  }
  if (bad || corrupt) return fail();
  if (path_step_records()) {
    std::int32_t k = 0;
    if (take(rf::i4s(1))) rec.i4(k);
    if (take(rf::r8s(1))) rec.r8(maps_c::rxn_coord);
    // The count is checked before the cast to size_t, which would turn a negative one into a huge
    // length.
    if (!bad && !corrupt && k < 0) bad = true;
    // (the profile is made room for once its record has the length)
    if (!bad && !corrupt && take(rf::r8s(static_cast<std::size_t>(k)))) {
      maps_c::kloop = k;
      if (static_cast<long>(profil.size()) < k) profil.allocate_fill(0.0, k);
      rec.r8s(profil.data(), static_cast<std::size_t>(k));
    }
  } else if (path_alparm_records()) {
    if (!ef_c::alparm.allocated() || ef_c::alparm.size() != 3 * n) ef_c::alparm.allocate_fill(0.0, 3, nvar);
    if (take(rf::r8s(3 * n))) rec.r8s(ef_c::alparm.data(), 3 * n);
    if (take(rf::i4s(1) + rf::r8s(3))) {
      std::int32_t l = 0;
      rec.i4(l);
      ef_c::iloop = l;
      rec.r8(ef_c::x0);
      rec.r8(ef_c::x1);
      rec.r8(ef_c::x2);
    }
  }
  if (grid_records()) {
    std::int32_t v[5] = {0, 0, 0, 0, 0};
    if (take(rf::i4s(5))) rec.i4s(v, 5);
    if (take(rf::r8s(2))) {
      rec.r8(maps_c::rxn_coord1);
      rec.r8(maps_c::rxn_coord2);
    }
    // v[0] is the number of surf values in the next record, so it gets the same check as the
    // profile length. The grid counters are set only when that record has the right length.
    if (!bad && !corrupt && v[0] < 0) bad = true;
    if (!bad && !corrupt && take(rf::r8s(static_cast<std::size_t>(v[0])))) {
      maps_c::ijlp = v[0];
      maps_c::ilp = v[1];
      maps_c::jlp = v[2];
      maps_c::jlp1 = v[3];
      maps_c::ione = v[4];
      if (static_cast<long>(maps_c::surf.size()) < v[0]) maps_c::surf.allocate_fill(0.0, v[0]);
      rec.r8s(maps_c::surf.data(), static_cast<std::size_t>(v[0]));
    }
  }
  if (bad || corrupt) return fail();
  if (take(rf::i4s(11) + rf::r8s(2))) {
    std::int32_t v[11];
    rec.i4s(v, 11);
    // The steps done (written twice) and the SCFs are counts; a point above
    // 0 is the variable of a Hessian being made.
    if (v[1] < 0 || v[10] != v[1] || v[7] < 0 || v[9] > nvar) corrupt = true;
    for (int k = 1; k <= 9; ++k) ipow(k) = v[k - 1];
    iloop = v[9];
    ef_c::nstep = v[10];
    rec.r8(funct);
    rec.r8(tt0);
    nscf = ipow(8);
    // The totals are printed only if the counters made sense and both reals were finite.
    if (!corrupt && rec.whole()) {
      put("");
      put("");
      put(fmt::X(10) + "TOTAL TIME USED SO FAR:" + fmt::F(tt0, 13, 2) + " SECONDS");
      if (std::fabs(funct) > 1.0e-20) put(fmt::X(10) + "              FUNCTION:" + fmt::F(funct, 17, 6));
    }
  }
  if (take(rf::r8s(n))) rec.r8s(grad.data(), n);
  if (take(rf::r8s(n2))) rec.r8s(hesinv.data(), n2);
  if (take(rf::r8s(n2))) rec.r8s(ef_c::bmat.data(), n2);
  if (take(rf::r8s(3 * n))) {
    rec.r8s(a.oldf.data(), n);
    rec.r8s(a.d.data(), n);
    rec.r8s(a.vmode.data(), n);
  }
  if (take(rf::r8s(1) + rf::i4s(3))) {
    std::int32_t v[3];
    rec.r8(ef_c::ddx);
    rec.i4s(v, 3);
    // The steps once more; a minimum (0) or a transition state (1) is sought.
    if (v[1] != ef_c::nstep || (v[2] != 0 && v[2] != 1)) corrupt = true;
    ef_c::ef_mode = v[0];
    ef_c::nstep = v[1];
    ef_c::negreq = v[2];
  }
  if (take(rf::r8s(npack))) rec.r8s(a.uc.data(), npack);
  // take inspects the record before it, so the last one has to be inspected here.
  if (!rec.whole()) corrupt = true;
  rf::close();
  // By now xparam, the counters and the arrays may be partly overwritten, so a caller must not go
  // on with them after a failure.
  if (bad || corrupt) return fail();
}

}  // namespace karvo
