// The polarizability scratch file: logical records of response matrices,
// each spread over consecutive fixed-length physical records of 1023 values,
// with a directory in physical record 1.
#include <algorithm>
#include <string>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/text.h"
#include "polar/polar.h"
#include "results/print.h"

namespace karvo {
namespace {

using print::out;
constexpr int records = 145;

// Stores the next free physical record, then the start and the length of every logical record.
// openda reads them back in this same order.
bool write_directory() {
  using namespace chanel_c;
  files::Record r;
  r.i4(irecst);
  for (int k = 1; k <= records; ++k) r.i4(ioda(k));
  for (int k = 1; k <= records; ++k) r.i4(ifilen(k));
  return files::write_direct(idaf, 1, r) == 0;
}

void file_failure(const std::string& what) {
  const std::string m = " Unable to " + what + " the polarizability scratch file " + trim(chanel_c::pol_fn);
  out(m);
  karend(m);
}

// Must run before ioda(k) or ifilen(k) is touched, as k indexes both tables directly.
bool record_in_range(int k) {
  if (k >= 1 && k <= records) return true;
  const std::string m = " Polarizability scratch file: record number" + fmt::I(k, 5) + " is outside 1 to 145";
  out(m);
  karend(m);
  return false;
}

}  // namespace

// Mode 0 starts an empty directory; other modes take over the one stored in physical record 1.
void openda(int mode) {
  using namespace chanel_c;
  idaf = 17;
  irecln = 1023;
  if (files::open_direct(idaf, pol_fn, 8 * static_cast<std::size_t>(irecln)) != 0) {
    file_failure("open");
    return;
  }
  if (mode == 0) {
    // A start of -1 marks a record as never written; dawrit and daread both test for a value of 0
    // or less.
    for (int k = 1; k <= records; ++k) ioda(k) = -1;
    // Data begins at physical record 2, behind the directory.
    irecst = 2;
    if (!write_directory()) file_failure("write");
    return;
  }
  files::RecordReader r;
  std::int32_t v = 0;
  bool ok = files::read_direct(idaf, 1, r) == 0 && r.i4(v);
  irecst = v;
  // The comma makes this two assignments: the status goes to ok, then the value to the table. The
  // first failed read ends both loops.
  for (int k = 1; ok && k <= records; ++k) ok = r.i4(v), ioda(k) = v;
  for (int k = 1; ok && k <= records; ++k) ok = r.i4(v), ifilen(k) = v;
  if (!ok) file_failure("read");
}

// The first write of k reserves space at the end of the file. Later writes reuse that space and
// must have the same length, or they could run into the next record.
void dawrit(const double* v, int len, int k) {
  using namespace chanel_c;
  if (!record_in_range(k)) return;
  const bool fresh = ioda(k) <= 0;
  if (fresh) {
    ioda(k) = irecst;
    ifilen(k) = len;
    // Rounds up to whole physical records: 1023 values take 1, 1024 take 2.
    irecst += (len - 1) / irecln + 1;
  } else if (len != ifilen(k)) {
    const std::string m = " DAWRIT HAS REQUESTED A RECORD WITH LENGTH DIFFERENT THAN BEFORE - ABORT FORCED.";
    out(m);
    out(" DAF RECORD " + fmt::I(k, 5) + " NEW LENGTH =" + fmt::I(len, 5) + " OLD LENGTH =" + fmt::I(ifilen(k), 5));
    karend(m);
    return;
  }
  long physical = ioda(k);
  for (int first = 0; first < len; first += irecln, ++physical) {
    files::Record r;
    r.r8s(v + first, static_cast<std::size_t>(std::min(irecln, len - first)));
    if (files::write_direct(idaf, physical, r) != 0) {
      file_failure("write");
      return;
    }
  }
  // Rewriting an existing record changes neither its start nor its length, so the directory is
  // saved only after a first write.
  if (fresh && !write_directory()) file_failure("write");
}

// len must match the length written. After a failure v may be unfilled or partly filled, so
// callers have to look at the job's error flag.
void daread(double* v, int len, int k) {
  using namespace chanel_c;
  if (!record_in_range(k)) return;
  if (ioda(k) <= 0) {
    out(" *** ERROR ***, ATTEMPT TO READ A DAF RECORD THAT WAS NEVER WRITTEN. NREC,LEN=" + fmt::I(k, 5) + fmt::I(len, 10));
    karend("*** ERROR ***, ATTEMPT TO READ A DAF RECORD THAT WAS NEVER WRITTEN");
    return;
  }
  long physical = ioda(k);
  // The last piece may be short: 1600 values are read as 1023 and then 577.
  for (int first = 0; first < len; first += irecln, ++physical) {
    files::RecordReader r;
    if (files::read_direct(idaf, physical, r) != 0 ||
        !r.r8s(v + first, static_cast<std::size_t>(std::min(irecln, len - first)))) {
      file_failure("read");
      return;
    }
  }
}

}  // namespace karvo
