/*
 * Writes and reads back a sequence of unformatted records on the single unit ires. A dump goes to
 * a side file that takes the real name only once its records are written and flushed, and the
 * outcome is kept for the progress line. A restore calls open_to_restore, then next or next_any in
 * the order the records were dumped, then close. Dump and restore cannot overlap, since each first
 * closes the unit if it is open.
 */
#include "optimizers/restart_file.h"

#include <cstdio>
#include <string>

#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "optimizers/ef_c.h"
#include "paths/maps_c.h"
#include "input/keywords.h"
#include "main/main.h"
#include "modules/format.h"
#include "results/results.h"
#include "scf/scf.h"

namespace karvo::restart_file {

using chanel_c::ires;

namespace {
bool written = false;
}  // namespace

bool last_dump_written() { return written; }

bool dump(const std::vector<files::Record>& records) {
  written = false;
  if (files::is_open(ires)) files::close_unit(ires);
  const std::string name = trim(chanel_c::restart_fn);
  const std::string temporary = name + ".new";
  const int status = files::open_unit(ires, temporary, "replace", "unformatted", "asis", "write");
  bool ok = status == 0;
  for (const files::Record& r : records)
    if (ok) ok = files::write_record(ires, r) == 0;
  if (ok) ok = files::flush_unit(ires);
  files::close_unit(ires, !ok);
  const bool renamed = ok && std::rename(temporary.c_str(), name.c_str()) == 0;
  if (!renamed) {
    if (files::file_exists(temporary)) files::delete_file(temporary);
    // A nonzero status means the side file never opened, so it is the one named; after a failed
    // write, flush or rename the restart file is named instead.
    say_unwritable(cannot_write, status == 0 ? name : temporary, status);
    note_file_unwritten();  // (a periodic dump: the job goes on)
    return false;
  }
  den_in_out(1);
  written = true;
  return true;
}

bool open_to_restore() {
  if (files::is_open(ires)) files::close_unit(ires);
  if (files::open_to_read(ires, chanel_c::restart_fn, "unformatted") != 0) return false;
  files::rewind_unit(ires);
  return true;
}

Got next_any(files::RecordReader& rec) {
  return files::read_record(ires, rec) == 0 ? Got::ok : Got::unreadable;
}

// The length is checked on the record held in rec, before the caller copies anything into its own
// arrays.
Got next(files::RecordReader& rec, std::size_t bytes) {
  if (next_any(rec) != Got::ok) return Got::unreadable;
  return rec.size() == bytes ? Got::ok : Got::mismatch;
}

void close() { files::close_unit(ires); }

void report_vorlan_gradient() {
  if (!molkst_c::vorlan || !has_keyword(" GRADI")) return;
  put("");
  put("");
  put("");
  put(fmt::X(7) + "CURRENT  POINT  AND  DERIVATIVES");
  put("");
  prtgra();
}

void dump_notice() {
  put("");
  put("");
  put(fmt::X(10) + " - THE CALCULATION IS BEING DUMPED TO DISK");
  put(fmt::X(10) + "   RESTART IT USING THE KEYWORD \"RESTART\"");
}

void add_path_records(std::vector<files::Record>& r) {
  const std::string& k = molkst_c::keywrd;
  const std::size_t n = static_cast<std::size_t>(molkst_c::nvar);
  if (maps_c::latom != 0) {
    // STEP is also part of the text STEP1, so a STEP1 job with latom set writes this group and the
    // grid group below.
    if (contains(k, "STEP")) {
      r.emplace_back().i4(maps_c::kloop);
      r.emplace_back().r8(maps_c::rxn_coord);
      // Without the max, a negative kloop would turn into a huge unsigned count.
      r.emplace_back().r8s(common_arrays_c::profil.data(), static_cast<std::size_t>(std::max(0, maps_c::kloop)));
    } else {
      r.emplace_back().r8s(ef_c::alparm.data(), 3 * n);
      r.emplace_back().i4(ef_c::iloop).r8(ef_c::x0).r8(ef_c::x1).r8(ef_c::x2);
    }
  }
  if (contains(k, "STEP1")) {
    r.emplace_back().i4(maps_c::ijlp).i4(maps_c::ilp).i4(maps_c::jlp).i4(maps_c::jlp1).i4(maps_c::ione);
    r.emplace_back().r8(maps_c::rxn_coord1).r8(maps_c::rxn_coord2);
    r.emplace_back().r8s(maps_c::surf.data(), static_cast<std::size_t>(std::max(0, maps_c::ijlp)));
  }
}

}  // namespace karvo::restart_file
