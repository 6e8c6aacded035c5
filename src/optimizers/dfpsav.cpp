// The restart record of the BFGS optimiser and of the grid and path jobs.
#include <string>

#include "geometry/geometry.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "optimizers/bfgs_routines.h"
#include "optimizers/ef_c.h"
#include "optimizers/restart_file.h"
#include "paths/maps_c.h"
#include "results/results.h"
#include "scf/scf.h"

namespace karvo {
namespace {

using namespace molkst_c;
using chanel_c::iw;
using files::Record;
using files::RecordReader;
namespace rf = restart_file;

int dfpsav_numcal = -1;

void ten(const std::string& t) { put(fmt::X(10) + t); }

// Ends the job, the text printed after two blank lines.
void corrupt(const std::string& t) {
  put("");
  put("");
  ten(t);
  karend(t);
}

// The two geometries of a SADDLE job, as data sets that might restart it.
void saddle_data_sets() {
  using namespace common_arrays_c;
  put("");
  put("");
  ten(" NO RESTART EXISTS FOR SADDLE");
  put("");
  ten(" HERE IS A DATA-FILE FILES THAT MIGHT BE SUITABLE");
  ten(" FOR RESTARTING THE CALCULATION");
  put("");
  put("");
  put("");
  put(trim(keywrd));
  put(trim(koment));
  put(trim(title));
  for (ef_c::iloop = 1; ef_c::iloop <= 2; ++ef_c::iloop) {
    geout(-iw);
    if (ef_c::iloop == 1)
      for (int i = 1; i <= natoms; ++i) {
        for (int k = 1; k <= 3; ++k) geo(k, i) = geoa(k, i);
        na(i) = 0;
      }
  }
  put("");
  put("");
  put("");
  ten("CALCULATION TERMINATED HERE");
  karend("NO RESTART EXISTS FOR SADDLE. ");
}

}  // namespace

void reset_dfpsav_state() { dfpsav_numcal = -1; }

void dfpsav(double& totime, Array1<double>& xparam, Array1<double>& gd, Array1<double>& xlast, double& funct,
            Dfp9i& mdfp, Dfp9r& xdfp) {
  using common_arrays_c::errfn;
  using common_arrays_c::grad;
  using common_arrays_c::hesinv;
  using common_arrays_c::profil;
  const bool first = dfpsav_numcal != numcal;
  dfpsav_numcal = numcal;
  const std::size_t n = static_cast<std::size_t>(nvar), npack = n * (n + 1) / 2;
  const bool path = maps_c::latom != 0, step = contains(keywrd, "STEP"), grid = contains(keywrd, "STEP1");
  if (static_cast<std::size_t>(errfn.size()) < n) {
    Array1<double> e(static_cast<long>(n));
    e.fill(0.0);
    for (long i = 1; i <= static_cast<long>(errfn.size()); ++i) e(i) = errfn(i);
    errfn = e;
  }
  if (mdfp(9) != 0) {
    // The final record: 1 at the time limit, 3 at the cycle limit.
    if (mdfp(9) == 1 || mdfp(9) == 3) {
      if (mdfp(9) == 1) {
        put("");
        put("");
        ten("- - - - - - - TIME UP - - - - - - -");
        put("");
        put("");
        if (has_keyword(" SADDLE")) return saddle_data_sets();
      }
      rf::dump_notice();
      put("");
      put("");
      ten("CURRENT VALUE OF HEAT OF FORMATION =" + fmt::F(funct, 12, 6));
      rf::report_vorlan_gradient();
      geout(iw);
    }
    std::vector<Record> r;
    r.emplace_back().i4(norbs).i4(numat).r8s(xparam.data(), n).r8s(gd.data(), n);
    Record& r2 = r.emplace_back();
    for (int k = 1; k <= 9; ++k) r2.i4(mdfp(k));
    for (int k = 1; k <= 9; ++k) r2.r8(xdfp(k));
    r2.r8(totime).r8(funct);
    r.emplace_back().r8s(xlast.data(), n).r8s(grad.data(), n);
    r.emplace_back().r8s(hesinv.data(), npack);
    rf::add_path_records(r);
    r.emplace_back().r8s(errfn.data(), n);
    if (!rf::dump(r) && (mdfp(9) == 1 || mdfp(9) == 3)) karend(rf::cannot_write);
    return;
  }
  // Restore.
  if (first) {
    put("");
    put("");
    ten(" RESTORING DATA FROM DISK");
    put("");
  }
  if (!rf::open_to_restore()) return corrupt("NO RESTART FILE EXISTS!");
  RecordReader rec;
  const std::string mismatch = " Restart file read in does not match current data set";
  const char* bad = "RESTART FILE EXISTS, BUT IS CORRUPT";
  // Takes the next record of exactly `bytes` bytes; otherwise ends the job
  // with the message of an unreadable record (or of a mismatch).  The
  // record before it must have been taken apart whole, every real finite.
  auto take = [&](std::size_t bytes, const char* unreadable) {
    if (!rec.whole()) {
      rf::close();
      corrupt(bad);
      return false;
    }
    switch (rf::next(rec, bytes)) {
      case rf::Got::ok:
        return true;
      case rf::Got::mismatch:
        rf::close();
        put(" " + mismatch);
        karend(mismatch);
        return false;
      case rf::Got::unreadable:
        rf::close();
        corrupt(unreadable);
        return false;
    }
    return false;
  };
  if (!take(rf::i4s(2) + rf::r8s(2 * n), bad)) return;
  std::int32_t orbitals = 0, atoms = 0;
  rec.i4(orbitals);
  rec.i4(atoms);
  if (orbitals != norbs || atoms != numat) {
    rf::close();
    put(" " + mismatch);
    karend(mismatch);
    return;
  }
  rec.r8s(xparam.data(), n);
  rec.r8s(gd.data(), n);
  if (!take(rf::i4s(9) + rf::r8s(11), "NO RESTART FILE EXISTS!")) return;
  std::int32_t m[9];
  rec.i4s(m, 9);
  for (int k = 1; k <= 9; ++k) mdfp(k) = m[k - 1];
  for (int k = 1; k <= 9; ++k) rec.r8(xdfp(k));
  rec.r8(totime);
  rec.r8(funct);
  // The SCFs done are a count; the record was written by a final dump (1
  // at the time limit, 3 at the cycle limit) or a periodic one (2).
  if (!rec.whole() || m[4] < 0 || m[8] < 1 || m[8] > 3) {
    rf::close();
    return corrupt(bad);
  }
  if (first) {
    ten("FUNCTION =" + fmt::F(funct, 13, 6));
    put("");
    put("");
  }
  if (!take(rf::r8s(2 * n), bad)) return;
  rec.r8s(xlast.data(), n);
  rec.r8s(grad.data(), n);
  if (!take(rf::r8s(npack), bad)) return;
  rec.r8s(hesinv.data(), npack);
  if (!rec.whole()) {
    rf::close();
    return corrupt(bad);
  }
  den_in_out(0);
  if (karerr) return rf::close();
  if (path && !step) {
    if (ef_c::alparm.size() != 3 * n) ef_c::alparm.allocate_fill(0.0, 3, nvar);
    if (!take(rf::r8s(3 * n), bad)) return;
    rec.r8s(ef_c::alparm.data(), 3 * n);
    if (!take(rf::i4s(1) + rf::r8s(3), bad)) return;
    std::int32_t l = 0;
    rec.i4(l);
    ef_c::iloop = l;
    rec.r8(ef_c::x0);
    rec.r8(ef_c::x1);
    rec.r8(ef_c::x2);
  } else if (path) {
    if (!take(rf::i4s(1), bad)) return;
    std::int32_t k = 0;
    rec.i4(k);
    if (!take(rf::r8s(1), bad)) return;
    rec.r8(maps_c::rxn_coord);
    // (a negative count is refused by the length test; the profile is
    // made room for once its record has the length)
    if (!take(k < 0 ? static_cast<std::size_t>(-1) : rf::r8s(static_cast<std::size_t>(k)), bad)) return;
    maps_c::kloop = k;
    if (static_cast<long>(profil.size()) < k) profil.allocate_fill(0.0, k);
    rec.r8s(profil.data(), static_cast<std::size_t>(k));
  }
  if (grid) {
    if (!take(rf::i4s(5), bad)) return;
    std::int32_t v[5];
    rec.i4s(v, 5);
    if (!take(rf::r8s(2), bad)) return;
    rec.r8(maps_c::rxn_coord1);
    rec.r8(maps_c::rxn_coord2);
    if (!take(v[0] < 0 ? static_cast<std::size_t>(-1) : rf::r8s(static_cast<std::size_t>(v[0])), bad)) return;
    maps_c::ijlp = v[0];
    maps_c::ilp = v[1];
    maps_c::jlp = v[2];
    maps_c::jlp1 = v[3];
    maps_c::ione = v[4];
    if (static_cast<long>(maps_c::surf.size()) < v[0]) maps_c::surf.allocate_fill(0.0, v[0]);
    rec.r8s(maps_c::surf.data(), static_cast<std::size_t>(v[0]));
  }
  if (!take(rf::r8s(n), bad)) return;
  rec.r8s(errfn.data(), n);
  rf::close();
  if (!rec.whole()) corrupt(bad);
}

}  // namespace karvo
