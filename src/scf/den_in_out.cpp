// The density file <job>.den: the packed alpha density (and the beta
// density in UHF runs), unformatted or, with DENOUTF, as free-format text.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "input/keywords.h"
#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/common_arrays_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "modules/molkst_c.h"
#include "modules/text.h"
#include "scf/scf.h"
#include "vorlan/vorlan.h"

namespace karvo {
namespace {

using chanel_c::iden;

// Free-format numbers of the text form, read as one stream per write.
class TokenStream {
 public:
  explicit TokenStream(int unit) : unit_(unit) {}
  // Reads on across line ends and skips blank lines, so a number's position on a line does not
  // matter; false means that no further line could be read.
  bool next(std::string& token) {
    for (;;) {
      while (pos_ < line_.size() && (line_[pos_] == ' ' || line_[pos_] == ',' || line_[pos_] == '\t')) ++pos_;
      if (pos_ < line_.size()) {
        std::size_t end = pos_;
        while (end < line_.size() && line_[end] != ' ' && line_[end] != ',' && line_[end] != '\t') ++end;
        token = line_.substr(pos_, end - pos_);
        pos_ = end;
        return true;
      }
      if (files::read_line(unit_, line_) != 0) return false;
      pos_ = 0;
    }
  }
  bool integer(std::int32_t& v) {
    std::string t;
    if (!next(t)) return false;
    char* end = nullptr;
    errno = 0;
    long x = std::strtol(t.c_str(), &end, 10);
    // The whole token must be a number that fits 32 bits: "12x" and 3000000000 are both refused.
    // errno was cleared above because strtol reports overflow through it.
    if (end == t.c_str() || *end != '\0' || errno != 0 || x < INT32_MIN || x > INT32_MAX) return false;
    v = static_cast<std::int32_t>(x);
    return true;
  }
  bool real(double& v) {
    std::string t;
    if (!next(t)) return false;
    // strtod knows no Fortran D exponent, so 0.5D+00 is read as 0.5E+00.
    for (auto& ch : t)
      if (ch == 'D' || ch == 'd') ch = 'E';
    char* end = nullptr;
    v = std::strtod(t.c_str(), &end);
    // (no density the program writes holds a NaN or an infinity)
    return end != t.c_str() && *end == '\0' && std::isfinite(v);
  }
  // Fills a from its first element on; after a failure the elements read so far stay overwritten.
  bool reals(Array1<double>& a, long n) {
    for (long i = 1; i <= n; ++i)
      if (!real(a(i))) return false;
    return true;
  }
  // The next read starts on a new line.
  void end_of_write() { line_.clear(), pos_ = 0; }

 private:
  int unit_;
  std::string line_;
  std::size_t pos_ = 0;
};

// line comes in holding whatever must precede the first value, so the two counts share a line with
// the first four alpha densities. Ten values give lines of 4, 4 and 2; failures collect in status.
void write_values(const Array1<double>& a, long n, std::string line, int& status) {
  int on_line = 0;
  for (long i = 1; i <= n; ++i) {
    line += fmt::ld(a(i));
    if (++on_line == 4) {
      status |= files::write_line(iden, line);
      line.clear();
      on_line = 0;
    }
  }
  if (!line.empty()) status |= files::write_line(iden, line);
}

void write_file(bool text) {
  using common_arrays_c::pa;
  using common_arrays_c::pb;
  const long mpack = molkst_c::mpack;
  // Written whole to a temporary file renamed over the old one, so that a
  // job killed while writing keeps the density of its previous dump.
  const std::string name = trim(chanel_c::density_fn);
  const std::string temporary = name + ".new";
  int status = files::open_unit(iden, temporary, "replace", text ? "formatted" : "unformatted");
  if (status == 0) {
    files::rewind_unit(iden);
    if (text) {
      write_values(pa, mpack, fmt::ld(molkst_c::norbs) + fmt::ld(molkst_c::numat), status);
      if (molkst_c::uhf) write_values(pb, mpack, "", status);
    } else {
      files::Record r1;
      r1.i4(molkst_c::norbs).i4(molkst_c::numat).r8s(pa.data(), static_cast<std::size_t>(mpack));
      status |= files::write_record(iden, r1);
      if (molkst_c::uhf) {
        files::Record r2;
        r2.r8s(pb.data(), static_cast<std::size_t>(mpack));
        status |= files::write_record(iden, r2);
      }
    }
    // Buffered output may fail only here, so the flush has to be checked before the rename
    // replaces the previous dump.
    if (!files::flush_unit(iden)) status = 1;
    files::close_unit(iden, status != 0);
    // The file takes its real name only once it is complete and closed; a failed rename counts as
    // a failed write and is reported below.
    if (status == 0 && std::rename(temporary.c_str(), name.c_str()) != 0) status = 1;
  }
  if (status != 0) {
    if (files::file_exists(temporary)) files::delete_file(temporary);
    files::write_line(chanel_c::iw, " Cannot write density matrix to file");
    karend(" Cannot write density matrix to file");
  }
}

// Outcome of one reading attempt.
enum class Read { ok, mismatch, error, beta_error };

// Reads straight into pa and pb, so a failed attempt can leave them partly overwritten; den_in_out
// forms p only after ok. The unit is left open on return and the caller closes it.
Read read_file(bool text) {
  using common_arrays_c::pa;
  using common_arrays_c::pb;
  const long mpack = molkst_c::mpack;
  if (files::open_to_read(iden, chanel_c::density_fn, text ? "formatted" : "unformatted") != 0)
    return Read::error;
  files::rewind_unit(iden);
  std::int32_t norbs_read = 0, numat_read = 0;
  bool have_norbs = false, have_numat = false, have_pa = false;
  TokenStream in(iden);
  files::RecordReader rec;
  if (text) {
    have_norbs = in.integer(norbs_read);
    have_numat = have_norbs && in.integer(numat_read);
    have_pa = have_numat && in.reals(pa, mpack);
  } else if (files::read_record(iden, rec) == 0) {
    have_norbs = rec.i4(norbs_read);
    have_numat = have_norbs && rec.i4(numat_read);
    have_pa = have_numat && rec.r8s(pa.data(), static_cast<std::size_t>(mpack)) && rec.whole();
  }
  // An orbital count outside 1..99999 is no count at all: a corrupt file.
  if (have_norbs && (norbs_read < 1 || norbs_read > 99999)) return Read::error;
  // Tested before have_pa, since a file for another system can also run short or have a record of
  // the wrong length and would then be called corrupt.
  if (have_norbs && (norbs_read != molkst_c::norbs || (have_numat && numat_read != molkst_c::numat)))
    return Read::mismatch;
  if (!have_pa) return Read::error;
  // Without UHF only the alpha part is read, even if a beta part follows.
  if (molkst_c::uhf) {
    bool have_pb = false;
    if (text) {
      // write_values starts the beta density on a new line, so what is left of the current line is
      // dropped.
      in.end_of_write();
      have_pb = in.reals(pb, mpack);
    } else if (files::read_record(iden, rec) == 0) {
      have_pb = rec.r8s(pb.data(), static_cast<std::size_t>(mpack)) && rec.whole();
    }
    if (!have_pb) return Read::beta_error;
  }
  return Read::ok;
}

void report(std::string_view output_and_screen) {
  files::write_line(chanel_c::iw, output_and_screen);
  to_screen(output_and_screen);
}

}  // namespace

// Mode 0 reads the density and forms p; other modes write pa, and pb under UHF. With vorlan set,
// pinout takes over the call.
void den_in_out(int mode) {
  using common_arrays_c::p;
  using common_arrays_c::pa;
  using common_arrays_c::pb;
  if (molkst_c::vorlan) {
    pinout(mode);
    return;
  }
  const bool text = has_keyword(" DENOUTF");
  if (files::is_open(iden)) files::close_unit(iden);
  if (mode != 0) {
    write_file(text);
    return;
  }
  Read outcome = read_file(text);
  files::close_unit(iden);
  if (outcome == Read::error) {
    // The file may come from a job with the other DENOUTF setting, so the other form is tried
    // once. A mismatch or a missing beta part does not lead here, as the counts were readable in
    // the first form.
    outcome = read_file(!text);
    files::close_unit(iden);
  }
  switch (outcome) {
    case Read::mismatch:
      files::write_line(chanel_c::iw, "  Density file read in does not match current data set");
      karend(" Density file read in does not match current data set");
      return;
    case Read::error:
      report(" Density Restart File missing or corrupt");
      karend("Density Restart File missing or corrupt");
      return;
    case Read::beta_error:
      report(" Beta Density Restart File missing or corrupt");
      report(" (Most likely the previous job did not use UHF)");
      karend("Beta Density Restart File missing or corrupt");
      return;
    case Read::ok:
      break;
  }
  // p is the total packed density: alpha plus beta, or twice alpha when one density serves both
  // spins, so 0.75 in pa gives 1.5.
  const long mpack = molkst_c::mpack;
  if (molkst_c::uhf)
    for (long i = 1; i <= mpack; ++i) p(i) = pa(i) + pb(i);
  else
    for (long i = 1; i <= mpack; ++i) p(i) = 2.0 * pa(i);
}

}  // namespace karvo
