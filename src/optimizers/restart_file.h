// The restart file <job>.res of the optimisers: a dump is written whole to a
// temporary file renamed over the old one, so a job killed while writing
// keeps its previous record; a restore opens the file read-only and takes
// each record only when its length is exactly what the current data set
// would write, so nothing is ever read past an array.
#pragma once

#include <cstddef>
#include <vector>

#include "modules/files.h"

namespace karvo::restart_file {

// Writes the records and, on success, the density file beside them.
// False (after the line " Cannot write restart file", and the run then
// ends with status 1) when a record could not be written; the previous file
// is then left as it was.
bool dump(const std::vector<files::Record>& records);
// Whether the last dump was written: the progress line after a periodic
// dump says "RESTART FILE WRITTEN" only then.
bool last_dump_written();
// Text of the failure of a dump, for the job end of a final dump.
inline constexpr const char* cannot_write = "Cannot write restart file";

// Opens the restart file for a restore; false when it cannot be opened.
bool open_to_restore();
enum class Got { ok, mismatch, unreadable };
// The next record, required to hold exactly `bytes` bytes.
Got next(files::RecordReader& rec, std::size_t bytes);
// The next record whatever its length (a record whose length fixes the rest).
Got next_any(files::RecordReader& rec);
void close();

// The records of the path and grid jobs that a dump carries (none for a
// plain optimisation): for a path coordinate either its profile (keyword
// text STEP) or its extrapolation coefficients; then, with STEP1, the grid
// counters and surface.
void add_path_records(std::vector<files::Record>& records);

// In a VORLAN run whose keyword line holds " GRADI", the table of the
// variables and their gradients under "CURRENT  POINT  AND  DERIVATIVES".
void report_vorlan_gradient();
// The notice of a final dump: how to resume the job.
void dump_notice();

// Byte counts of the items of a record.
constexpr std::size_t i4s(std::size_t n) { return 4 * n; }
constexpr std::size_t r8s(std::size_t n) { return 8 * n; }

}  // namespace karvo::restart_file
