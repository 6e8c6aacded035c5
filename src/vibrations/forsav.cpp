// Restart record of the force-constant matrix: the rows built so far, the
// dipole derivatives, the geometry and the bookkeeping needed to resume.
#include <cstdio>
#include <string>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "scf/scf.h"
#include "vibrations/vibrations.h"

namespace karvo {

namespace {

void out(const std::string& s) { files::write_line(chanel_c::iw, s); }

void mismatch() {
  out(" Restart file read in does not match current data set");
  karend(" Restart file read in does not match current data set");
}

void insufficient() {
  for (const char* l : {"INSUFFICIENT DATA ON DISK FILES FOR A FORCE CALCULATION",
                        "RESTART. PERHAPS THIS STARTED OF AS A FORCE CALCULATION ",
                        "BUT THE GEOMETRY HAD TO BE OPTIMIZED FIRST, IN WHICH CASE ",
                        "REMOVE THE KEY-WORD \"FORCE\"."})
    out(std::string(10, ' ') + l);
  karend("INSUFFICIENT DATA ON DISK FILES FOR A FORCE CALCULATION RESTART");
}

// One record of exactly n reals.
bool read_reals(int unit, double* v, std::size_t n) {
  files::RecordReader r;
  if (files::read_record(unit, r) != 0 || r.size() != 8 * n) return false;
  return r.r8s(v, n);
}

}  // namespace

// The value of row on entry selects the direction: 0 reads the restart file and sets the arguments
// from it, any other value writes them out. Failures go through karend and an ordinary return, so
// the caller has to test for them.
void forsav(double& time, Array2<double>& dipder, int& row, Array1<double>& fmatrx, Array2<double>& coord, int nvar,
            double& ref_heat, Array1<double>& vectors, int& counter, Array1<double>& spare) {
  using molkst_c::norbs;
  using molkst_c::numat;
  const int ires = chanel_c::ires;
  const std::string name = trim(chanel_c::restart_fn);
  const std::size_t n = static_cast<std::size_t>(nvar);
  const std::size_t npack = n * (n + 1) / 2;
  if (files::is_open(ires)) files::close_unit(ires);
  if (row == 0) {
    if (!files::file_exists(name)) {
      out(" RESTART file does not exist");
      karend("RESTART file does not exist");
      return;
    }
    if (files::open_to_read(ires, name, "unformatted") != 0) {
      out(" Fatal error in trying to open RESTART file");
      karend("Fatal error in trying to open RESTART file");
      return;
    }
    // Record 1: an unreadable one counts as a record of another system.
    files::RecordReader r;
    std::int32_t irow = -1, iatoms = -1, iorbs = -1;
    double t = 0.0, heat = 0.0;
    // The 28 bytes are time (8), row (4), heat (8), atoms (4) and orbitals (4), read in the order
    // in which the dump below writes them.
    bool ok = files::read_record(ires, r) == 0 && r.size() == 28 && r.r8(t) && r.i4(irow) && r.r8(heat) &&
              r.i4(iatoms) && r.i4(iorbs);
    if (!ok || iatoms != numat || iorbs != norbs) {
      files::close_unit(ires);
      mismatch();
      return;
    }
    if (irow < 0 || irow > nvar) {
      files::close_unit(ires);
      insufficient();
      return;
    }
    time = t;
    // row has to be set before the next reads, because the length of the dipole record depends on
    // it: 4 finished rows mean 12 reals. The range check above keeps that length within the array.
    row = irow;
    ref_heat = heat;
    files::RecordReader r6;
    std::int32_t cnt = 0;
    ok = read_reals(ires, coord.data(), n) && read_reals(ires, fmatrx.data(), npack) &&
         read_reals(ires, dipder.data(), 3 * static_cast<std::size_t>(row)) &&
         read_reals(ires, vectors.data(), n * n) && files::read_record(ires, r6) == 0 && r6.size() == 4 + 8 * n &&
         r6.i4(cnt) && r6.r8s(spare.data(), n);
    if (!ok) {
      files::close_unit(ires);
      // Some arrays may already be overwritten at this point; a row of 0 marks that no finished
      // rows were recovered.
      row = 0;
      insufficient();
      return;
    }
    counter = cnt;
    return;
  }
  // A time carrying an added 1.0e7 is stored without it: 10000250 becomes 250. As time is a
  // reference, the caller's value changes too.
  if (time > 1.0e7) time -= 1.0e7;
  // Write beside the old file and rename it over: a stop during the dump
  // leaves the last complete one.
  const std::string scratch = name + ".tmp";
  const char* const fatal = "Fatal error in trying to open RESTART file";
  if (const int status = files::open_unit(ires, scratch, "replace", "unformatted"); status != 0) {
    say_unwritable(fatal, scratch, status);
    karend(fatal);
    return;
  }
  files::Record r1, r2, r3, r4, r5, r6;
  r1.r8(time).i4(row).r8(ref_heat).i4(numat).i4(norbs);
  r2.r8s(coord.data(), n);
  r3.r8s(fmatrx.data(), npack);
  r4.r8s(dipder.data(), 3 * static_cast<std::size_t>(row));
  r5.r8s(vectors.data(), n * n);
  r6.i4(counter).r8s(spare.data(), n);
  int st = 0;
  // The first failing status is kept and the remaining records are skipped, so a later success
  // cannot hide it.
  for (const files::Record* r : {&r1, &r2, &r3, &r4, &r5, &r6}) st = st != 0 ? st : files::write_record(ires, *r);
  bool flushed = files::flush_unit(ires);
  files::close_unit(ires);
  if (st != 0 || !flushed || std::rename(scratch.c_str(), name.c_str()) != 0) {
    files::delete_file(scratch);
    say_unwritable(fatal, name, 0);  // (opened: what has the name says why)
    karend(fatal);
    return;
  }
  // Reached only once the new file has taken the old one's name; each failure above returns first.
  den_in_out(1);
}

}  // namespace karvo
