// File channels by unit number.
//
// Every file of a job is reached through its unit number (see chanel_c):
// open by name with a status, read and write in sequence, rewind,
// backspace, end-file, close with or without deletion.  Unit 0 is the
// standard error stream, 5 standard input and 6 standard output; they are
// always open.
//
// Sequential semantics follow the Fortran rules the program's logic relies
// on: a write after opening, rewinding or reading ends the file at the
// record written (the rest of an old file is cut off).
//
// Unformatted files share one framing: each record is preceded and followed
// by its byte count as a 4-byte little-endian integer; integers are 4 bytes,
// reals 8, logicals 4 (1 true, 0 false).  Record / RecordReader build and
// take apart one record.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace karvo::files {

// Fortran-style open.  status: "old", "new", "unknown", "replace", "scratch";
// form: "formatted" or "unformatted"; position: "asis"/"rewind" or "append";
// action: "readwrite", "read" or "write".  Returns 0 on success, otherwise a
// non-zero status (1 does not exist, 2 permission denied, 3 already
// exists, 4 other failure).  An already open unit is closed first.
int open_unit(int unit, std::string_view name, std::string_view status = "unknown",
              std::string_view form = "formatted", std::string_view position = "asis",
              std::string_view action = "readwrite");
void close_unit(int unit, bool delete_file = false);
bool is_open(int unit);
std::string unit_name(int unit);
// Whether a file (not a directory) of that name exists.
bool file_exists(std::string_view name);
// Whether the name names anything (file or directory).
bool path_exists(std::string_view name);
bool delete_file(std::string_view name);
// Whether a file may be written under that name without harm: nothing has
// the name yet, or a regular file does (not a directory, device, FIFO or
// socket, which a write would block on or act on).
bool writable_name(std::string_view name);
// Why a file of that name could not be opened for writing, as a phrase in
// parentheses with a blank before it (" (a folder has that name)"), from the
// status of open_unit and what has the name now; empty when nothing tells.
std::string why_unwritable(std::string_view name, int status);
// Whether two names lead to the same existing file.
bool same_file(std::string_view a, std::string_view b);

// Open for reading a file that a data set names (a data file, SETUP,
// EXTERNAL and pi-bond files, the density and restart files): every such
// reader opens through here.  Only a regular file is opened.  A directory,
// device, FIFO or socket is refused before any open, since reading one may
// never reach an end of line or of file, or may wait for a writer forever.
// Returns 0 when open (read-only), 1 when nothing has that name, 2 when
// permission is denied, 5 when the name is not a regular file, 4 on any
// other failure.  An already open unit is closed first.
int open_to_read(int unit, std::string_view name, std::string_view form = "formatted");

// Text taken from an input file, fit to be echoed in a message or the
// output: every byte outside printable ASCII (blank to tilde) becomes "?".
std::string printable(std::string_view text);

void rewind_unit(int unit);
// The place of the next read of a unit (-1 when it is not open), and the
// return to such a place.
long position(int unit);
void reposition(int unit, long where);
// Step back over the last record read or written.
void backspace_unit(int unit);
// Cut the file at the current position.
void endfile_unit(int unit);
// Push written data to disk; returns false when that fails (or any write
// to the unit failed before).
bool flush_unit(int unit);

// Formatted records.  read_line returns 0, -1 at end of file, >0 on error;
// the line has its end-of-line characters (LF, CR LF) removed.
int read_line(int unit, std::string& line);
// Read a line and pad/cut it to `width` characters.
int read_line(int unit, std::string& line, std::size_t width);
// Write one record; returns 0 or a non-zero status.
int write_line(int unit, std::string_view text);

// Unformatted records.
class Record {
 public:
  Record& i4(std::int32_t v);
  Record& r8(double v);
  Record& l4(bool v);
  Record& r8s(const double* v, std::size_t n);
  Record& i4s(const std::int32_t* v, std::size_t n);
  Record& chars(std::string_view s, std::size_t n);
  const std::vector<unsigned char>& bytes() const { return b_; }

 private:
  std::vector<unsigned char> b_;
};

class RecordReader {
 public:
  RecordReader() = default;
  explicit RecordReader(std::vector<unsigned char> b) : b_(std::move(b)) {}
  // Each getter returns false (and leaves the value) when the record is too
  // short, or (r8, r8s) a real is not finite: no file the program writes
  // holds a NaN or an infinity.  A real that is not finite is still passed
  // over, so that the items after it are read from their places.
  bool i4(std::int32_t& v);
  bool r8(double& v);
  bool l4(bool& v);
  bool r8s(double* v, std::size_t n);
  bool i4s(std::int32_t* v, std::size_t n);
  bool chars(std::string& s, std::size_t n);
  std::size_t size() const { return b_.size(); }
  std::size_t remaining() const { return b_.size() - pos_; }
  std::vector<unsigned char>& raw() { return b_; }
  // Whether the record was taken apart whole: every getter so far found its
  // value, and nothing is left over (a reader that holds no record yet is).
  bool whole() const { return sound_ && pos_ == b_.size(); }

 private:
  bool take(void* dst, std::size_t n);
  std::vector<unsigned char> b_;
  std::size_t pos_ = 0;
  bool sound_ = true;  // no getter has failed
};

int write_record(int unit, const Record& rec);
// Reads the next record; 0 ok, -1 end of file, >0 a corrupt or short record.
int read_record(int unit, RecordReader& rec);

// Direct-access unformatted files: fixed-length records of reclen bytes,
// numbered from 1, no framing.  open_direct opens (or creates) the file as
// open_unit with status "unknown" does, and returns its status.  A record
// written is padded with zeros to reclen; reading gives reclen bytes, and
// fails (non-zero) when the record lies beyond the end of the file.
int open_direct(int unit, std::string_view name, std::size_t reclen);
int write_direct(int unit, long record, const Record& rec);
int read_direct(int unit, long record, RecordReader& rec);

// Close every open unit (end of the program); the job's hold is let go.
// False when a file written in the run could not be written in full, or a
// file was not written because a link stood in its place.
bool close_all();

// The run's hold on its job name.  The output file is opened (created new
// when missing, never through a link) and locked for the whole run; the
// kernel lets go of the lock when the process ends, however it ends, so a
// run that was killed never blocks the next one.  Returns 0 when held, 7
// when another run holds it, otherwise an open_unit status.
int hold_job(std::string_view output_name);
void release_job();

// A new file made for the unit under a name no other file has: `stem`,
// six random characters and `suffix` (the working copy of the data set).
// Returns 0 and the name, or an open_unit status.
int open_unique(int unit, std::string_view stem, std::string_view suffix, std::string& name);

// Writes that fail.  The first failure of a unit (its errno) is kept until
// the unit is closed; 0 when every write so far reached the file.
int write_error(int unit);
// Name and errno of a unit whose writes failed, or an empty name.
std::string failed_unit(int& error);
// How often, and how many seconds apart, a failed write is tried again
// before the run ends.
inline int write_retries = 6;
inline unsigned write_retry_pause = 5;
// Whether a write that failed with this errno may succeed when tried
// again later (the file held elsewhere for a while, an interrupted call);
// a full disk or quota, a file-size limit, an input-output error or a
// file system that may not be written stay as they are.
bool retry_may_help(int error);

}  // namespace karvo::files
