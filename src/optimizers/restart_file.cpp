#include "optimizers/restart_file.h"

#include <cstdio>
#include <string>

#include "modules/chanel_c.h"
#include "modules/text.h"
#include "scf/scf.h"

namespace karvo::restart_file {

using chanel_c::ires;

bool dump(const std::vector<files::Record>& records) {
  if (files::is_open(ires)) files::close_unit(ires);
  const std::string name = trim(chanel_c::restart_fn);
  const std::string temporary = name + ".new";
  bool ok = files::open_unit(ires, temporary, "replace", "unformatted", "asis", "write") == 0;
  for (const files::Record& r : records)
    if (ok) ok = files::write_record(ires, r) == 0;
  if (ok) ok = files::flush_unit(ires);
  files::close_unit(ires, !ok);
  if (ok) ok = std::rename(temporary.c_str(), name.c_str()) == 0;
  if (!ok) {
    files::delete_file(temporary);
    files::write_line(chanel_c::iw, std::string(" ") + cannot_write);
    return false;
  }
  den_in_out(1);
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

Got next(files::RecordReader& rec, std::size_t bytes) {
  if (next_any(rec) != Got::ok) return Got::unreadable;
  return rec.size() == bytes ? Got::ok : Got::mismatch;
}

void close() { files::close_unit(ires); }

}  // namespace karvo::restart_file
