/*
 * Keeps a table of numbered units, each a C stream with its name and mode, and moves text lines,
 * length-framed binary records and fixed-length direct records through them. An opening checks the
 * name and then the descriptor it got before the stream enters the table; reading and writing look
 * the unit up there by number. The first write error stays with its unit, and closing passes it on
 * to one record for the run. The job's lock on its output file is held apart from the units, and
 * close_all ends both, reports whether all went well and clears the record for the next run.
 */
#include "modules/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>

namespace karvo::files {
namespace {

// After none (just opened or positioned) either direction may follow without another seek.
enum class LastOp { none, read, write };

// Units are copied by value and have no destructor that closes the stream: close_unit must do that
// before the entry goes.
struct Unit {
  std::FILE* f = nullptr;
  std::string name;
  bool formatted = true;
  bool scratch = false;
  // Set too when a file asked for writing could only be opened for reading; writes then return 3.
  bool readonly = false;
  int error = 0;  // errno of the first failed write
  LastOp last = LastOp::none;
};

std::map<int, Unit>& units() {
  // Built at the first call, so it is ready whenever it is needed. A map's entries do not move
  // when others are added or erased, so the pointers that find hands out last until their own unit
  // is closed.
  static std::map<int, Unit> u;
  return u;
}

// The first file whose writes failed, found as it was closed.
std::pair<std::string, int>& closed_failure() {
  static std::pair<std::string, int> c;
  return c;
}

// Standard error, input and output under their usual Fortran numbers. They are answered from here
// and not from the table, so no error number is kept for them.
bool is_standard(int unit) { return unit == 0 || unit == 5 || unit == 6; }

std::FILE* standard(int unit) {
  if (unit == 0) return stderr;
  if (unit == 5) return stdin;
  return stdout;
}

Unit* find(int unit) {
  auto& u = units();
  auto it = u.find(unit);
  if (it == u.end() || !it->second.f) return nullptr;
  return &it->second;
}

// C streams need a seek between reading and writing.
void switch_to(Unit& u, LastOp op) {
  if (u.last != op && u.last != LastOp::none) std::fseek(u.f, 0, SEEK_CUR);
  // Only the first write after a read or a positioning cuts the file; later ones go straight on. A
  // 100-byte file read up to byte 40 and then written is cut to 40 bytes first, and an existing
  // file opened at its start loses its old contents at the first write. Direct records do not come
  // through here, since the cut would destroy the records behind.
  if (op == LastOp::write && u.last != LastOp::write) {
    // Sequential write: the record written becomes the last one.
    long pos = std::ftell(u.f);
    // A pipe or terminal has no position (-1) and is left alone. The flush comes before the cut so
    // that no buffered bytes land behind it later.
    if (pos >= 0) {
      std::fflush(u.f);
      if (ftruncate(fileno(u.f), pos) != 0) { /* leave the tail; the write still happens */
      }
      std::fseek(u.f, pos, SEEK_SET);
    }
  }
  u.last = op;
}

// Folds the ASCII letters only, whatever the locale.
bool eq_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

// Names come padded with blanks to a fixed width: "  a b  " gives "a b", with the inner blank
// kept, and a name all blank gives an empty string, which the callers test for.
std::string clean_name(std::string_view name) {
  auto e = name.find_last_not_of(' ');
  if (e == std::string_view::npos) return std::string();
  auto b = name.find_first_not_of(' ');
  return std::string(name.substr(b, e - b + 1));
}

}  // namespace

// Follows links: a link to a file counts, one that leads nowhere does not. Devices and FIFOs count
// as well; only a folder is left out.
bool file_exists(std::string_view name) {
  std::string n = clean_name(name);
  if (n.empty()) return false;
  struct stat st;
  return ::stat(n.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// Counts folders too; open_unit tells a folder by this being true while file_exists is false.
bool path_exists(std::string_view name) {
  std::string n = clean_name(name);
  if (n.empty()) return false;
  struct stat st;
  return ::stat(n.c_str(), &st) == 0;
}

bool delete_file(std::string_view name) {
  std::string n = clean_name(name);
  return !n.empty() && std::remove(n.c_str()) == 0;
}

// Looks at the name itself, not through a link, and asks what open_own asks: a regular file with
// one name, or no file yet. A failure other than "no such file" counts as not writable.
bool writable_name(std::string_view name) {
  std::string n = clean_name(name);
  if (n.empty()) return false;
  struct stat st;
  if (::lstat(n.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode) && st.st_nlink == 1;
}

// Takes the status numbers of open_own and gives a text with a leading blank, to be appended to a
// message, or nothing when no reason is found. The link test must come before stat, which would
// look through the link.
std::string why_unwritable(std::string_view name, int status) {
  if (status == 2) return " (permission denied)";
  const std::string n = clean_name(name);
  struct stat st;
  if (status == 6 || (!n.empty() && ::lstat(n.c_str(), &st) == 0 && S_ISLNK(st.st_mode))) return " (a link has that name)";
  if (n.empty() || ::stat(n.c_str(), &st) != 0) return "";
  if (S_ISDIR(st.st_mode)) return " (a folder has that name)";
  if (!S_ISREG(st.st_mode)) return " (it is not a regular file)";
  return "";
}

// Compares device and inode, so two spellings of a path, a link or a second name are all
// recognised. A file that does not exist is the same as none.
bool same_file(std::string_view a, std::string_view b) {
  std::string x = clean_name(a), y = clean_name(b);
  struct stat sa, sb;
  if (x.empty() || y.empty() || ::stat(x.c_str(), &sa) != 0 || ::stat(y.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// Returns 0 when open, 1 missing, 2 permission denied, 5 not a regular file, 4 for a standard unit
// or another failure. What the unit had open before is closed even when the new opening then
// fails.
int open_to_read(int unit, std::string_view name_in, std::string_view form) {
  if (is_standard(unit)) return 4;
  close_unit(unit, false);
  std::string name = clean_name(name_in);
  if (name.empty()) return 1;
  // Decided from the name alone: opening a FIFO for reading waits for a
  // writer, and opening some devices does things of its own.
  struct stat st;
  if (::stat(name.c_str(), &st) != 0) return errno == EACCES ? 2 : 1;
  if (!S_ISREG(st.st_mode)) return 5;
  // Should the name have been replaced since, the non-blocking open still
  // returns at once and the test of what was opened refuses it.
  int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == EACCES ? 2 : 4;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return 5;
  }
  // The non-blocking flag was wanted for the opening only; the reads that follow are to be
  // ordinary ones.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags != -1) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  std::FILE* f = ::fdopen(fd, "rb");
  if (!f) {
    ::close(fd);
    return 4;
  }
  Unit u;
  u.f = f;
  u.name = name;
  u.formatted = !eq_nocase(form, "unformatted");
  u.readonly = true;
  units()[unit] = u;
  return 0;
}

std::string printable(std::string_view text) {
  std::string s(text);
  for (char& c : s)
    if (static_cast<unsigned char>(c) < 32 || static_cast<unsigned char>(c) > 126) c = '?';
  return s;
}

namespace {

// Names already reported as links, so that a file opened again and again
// (a trajectory, the stop file) is reported once.
std::set<std::string>& reported_links() {
  // Emptied by close_all, which also returns false when there is a name in it.
  static std::set<std::string> s;
  return s;
}

// Hands back 6 whether or not the message was printed, so that callers can return it directly.
int refuse_link(const std::string& name) {
  if (reported_links().insert(name).second) {
    write_line(0, " File \"" + printable(name) +
                      "\" is a link (or one of several names of a file): KARVO writes no file through a link.");
    write_line(0, "    Remove it, or give the job another name, and re-submit.");
  }
  return 6;
}

// Opens a file of the job's for writing (and reading) under its own name,
// never through a link: a missing file is created new, an existing one must
// be a regular file with that name alone.  The file is emptied when
// `empty`.  Returns 0 with the stream set, 1 when it is missing and may not
// be created, 2 permission denied, 3 it exists and must be new, 4 not a
// regular file or another failure, 6 a link.
int open_own(const std::string& name, bool create, bool must_be_new, bool empty, std::FILE*& f) {
  // The name may appear or vanish between the look and the open; one more round looks afresh, and
  // a second change gives 4.
  for (int attempt = 0; attempt < 2; ++attempt) {
    struct stat st;
    const bool exists = ::lstat(name.c_str(), &st) == 0;
    if (!exists && errno != ENOENT) return errno == EACCES ? 2 : 4;
    if (exists) {
      if (S_ISLNK(st.st_mode)) return refuse_link(name);
      if (!S_ISREG(st.st_mode)) return 4;
      if (must_be_new) return 3;
    } else if (!create) {
      return 1;
    }
    int flags = O_RDWR | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC;
    // O_EXCL makes the open fail if another process has created the name since the look, instead
    // of taking over its file.
    if (!exists) flags |= O_CREAT | O_EXCL;
    const int fd = ::open(name.c_str(), flags, 0666);
    if (fd < 0) {
      if (errno == EEXIST || (errno == ENOENT && exists)) continue;  // the name changed meanwhile
      if (errno == ELOOP) return refuse_link(name);
      return errno == EACCES || errno == EROFS || errno == EPERM ? 2 : 4;
    }
    // Asked of the descriptor, which can not be swapped as the name can.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
      ::close(fd);
      return 4;
    }
    if (st.st_nlink > 1) {
      ::close(fd);
      return refuse_link(name);
    }
    // Emptied only after the tests, not by O_TRUNC at the open, so that a refused file keeps its
    // contents.
    if (empty && ::ftruncate(fd, 0) != 0) {
      ::close(fd);
      return 4;
    }
    const int fl = ::fcntl(fd, F_GETFL);
    if (fl != -1) ::fcntl(fd, F_SETFL, fl & ~O_NONBLOCK);
    // This mode neither creates nor empties. From here on the stream owns the descriptor, and
    // fclose closes both.
    f = ::fdopen(fd, "r+b");
    if (!f) {
      ::close(fd);
      return 4;
    }
    return 0;
  }
  return 4;
}

}  // namespace

// Status "old" needs an existing file, "new" a missing one, "replace" empties it, and any other
// opens or creates it; an unnamed file is allowed only as scratch. Returns 0 or the numbers of
// open_own, and those of open_to_read when the action is "read".
int open_unit(int unit, std::string_view name_in, std::string_view status, std::string_view form,
              std::string_view position, std::string_view action) {
  if (is_standard(unit)) return 0;
  close_unit(unit, false);
  std::string name = clean_name(name_in);
  bool scratch = eq_nocase(status, "scratch");
  if (name.empty() && !scratch) return 4;
  bool exists = !name.empty() && file_exists(name);
  if (!name.empty() && path_exists(name) && !exists) return 4;  // a directory
  bool readonly = eq_nocase(action, "read");
  std::FILE* f = nullptr;
  int st = 0;
  if (scratch) {
    f = std::tmpfile();
    if (!f) return 4;
  } else if (readonly) {
    // Reading may follow a link; only an existing regular file is opened.
    return open_to_read(unit, name, form);
  } else {
    const bool old = eq_nocase(status, "old");
    st = open_own(name, !old, eq_nocase(status, "new"), eq_nocase(status, "replace"), f);
    if (st == 2 && exists && (old || !eq_nocase(status, "replace"))) {
      // A file that may be read but not written is opened for reading.
      f = std::fopen(name.c_str(), "rb");
      readonly = f != nullptr;
      st = f ? 0 : 2;
    }
    if (st != 0) return st;
  }
  Unit u;
  u.f = f;
  u.name = name;
  u.formatted = !eq_nocase(form, "unformatted");
  u.scratch = scratch;
  u.readonly = readonly;
  // At the end, the cut made before the first write takes nothing away.
  if (eq_nocase(position, "append")) std::fseek(f, 0, SEEK_END);
  units()[unit] = u;
  return 0;
}

// With del the file is removed by name after closing. Write errors of deleted, scratch and
// read-only units do not matter to the run and are not passed on.
void close_unit(int unit, bool del) {
  if (is_standard(unit)) {
    std::fflush(standard(unit));
    return;
  }
  auto& m = units();
  auto it = m.find(unit);
  if (it == m.end()) return;
  Unit& u = it->second;
  if (u.f) {
    const bool written = !u.readonly && !u.scratch && !del;
    // Buffered text may fail to reach the disk only now, so both the flush and the close are
    // tested. EIO stands in where errno was left at zero, because 0 means no error.
    if (written && std::fflush(u.f) != 0 && u.error == 0) u.error = errno ? errno : EIO;
    if (std::fclose(u.f) != 0 && written && u.error == 0) u.error = errno ? errno : EIO;
    if (written && u.error != 0 && closed_failure().first.empty()) closed_failure() = {u.name, u.error};
  }
  if (del && !u.name.empty()) std::remove(u.name.c_str());
  // Last, since u refers into this entry.
  m.erase(it);
}

bool is_open(int unit) { return is_standard(unit) || find(unit) != nullptr; }

std::string unit_name(int unit) {
  Unit* u = find(unit);
  return u ? u->name : std::string();
}

// A write that comes next starts at position 0 and so empties the file first.
void rewind_unit(int unit) {
  Unit* u = find(unit);
  if (!u) return;
  std::fflush(u->f);
  std::rewind(u->f);
  u->last = LastOp::none;
}

long position(int unit) {
  Unit* u = find(unit);
  if (!u) return -1;
  std::fflush(u->f);
  return std::ftell(u->f);
}

// A negative place is ignored, so the -1 that position gives for a closed unit may be passed back.
void reposition(int unit, long where) {
  Unit* u = find(unit);
  if (!u || where < 0) return;
  std::fflush(u->f);
  std::fseek(u->f, where, SEEK_SET);
  u->last = LastOp::none;
}

// Goes back one record, or to the start when there is none before. For the text "ab\ncd\n" at
// position 6, the newline at 5 is skipped, the scan stops at the newline at 2, and the unit stands
// at 3, before "cd".
void backspace_unit(int unit) {
  Unit* u = find(unit);
  if (!u) return;
  std::fflush(u->f);
  long pos = std::ftell(u->f);
  if (pos <= 0) {
    std::rewind(u->f);
    u->last = LastOp::none;
    return;
  }
  if (u->formatted) {
    // Skip the newline that ends the previous record, then find the one before it.
    long p = pos - 1;
    std::fseek(u->f, p, SEEK_SET);
    int c = std::fgetc(u->f);
    if (c == '\n') --p;
    while (p >= 0) {
      std::fseek(u->f, p, SEEK_SET);
      c = std::fgetc(u->f);
      if (c == '\n') break;
      --p;
    }
    // When no newline was met p is -1, which gives the start of the file.
    std::fseek(u->f, p + 1, SEEK_SET);
  } else {
    unsigned char b[4];
    // Even an empty record takes 8 bytes, its two length words.
    if (pos < 8) {
      std::rewind(u->f);
    } else {
      std::fseek(u->f, pos - 4, SEEK_SET);
      if (std::fread(b, 1, 4, u->f) != 4) {
        std::rewind(u->f);
      } else {
        std::uint32_t n = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                          (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        // The length word behind the data leads back to the start: at position 24, a length of 16
        // gives 24 - 8 - 16 = 0.
        long start = pos - 8 - static_cast<long>(n);
        std::fseek(u->f, start < 0 ? 0 : start, SEEK_SET);
      }
    }
  }
  u->last = LastOp::none;
}

void endfile_unit(int unit) {
  Unit* u = find(unit);
  if (!u || u->readonly) return;
  std::fflush(u->f);
  long pos = std::ftell(u->f);
  if (pos >= 0 && ftruncate(fileno(u->f), pos) == 0) std::fseek(u->f, pos, SEEK_SET);
  u->last = LastOp::none;
}

// A noted error stays, so once a write has failed this is false until the unit is closed. A unit
// that is not open has nothing to lose and gives true.
bool flush_unit(int unit) {
  if (is_standard(unit)) return std::fflush(standard(unit)) == 0;
  Unit* u = find(unit);
  if (!u) return true;
  if (std::fflush(u->f) != 0 && u->error == 0) u->error = errno ? errno : EIO;
  if (std::ferror(u->f) && u->error == 0) u->error = EIO;
  return u->error == 0;
}

// Tells passing conditions (busy, interrupted, no locks left) from lasting ones such as a full
// disk.
bool retry_may_help(int error) {
  return error == EAGAIN || error == EWOULDBLOCK || error == EINTR || error == EBUSY || error == ETXTBSY ||
         error == ENOLCK;
}

int write_error(int unit) {
  Unit* u = find(unit);
  return u ? u->error : 0;
}

// A failure noted at closing comes first; otherwise the open units are flushed in turn, so that
// errors still hidden in a buffer show. An empty name with error 0 means that none was found.
std::string failed_unit(int& error) {
  if (!closed_failure().first.empty()) {
    error = closed_failure().second;
    return closed_failure().first;
  }
  for (auto& [k, u] : units()) {
    if (!u.f || u.readonly) continue;
    flush_unit(k);
    if (u.error != 0 && !u.scratch) {
      error = u.error;
      return u.name;
    }
  }
  error = 0;
  return std::string();
}

// Returns 0 with a line, -1 at the end, 1 on a read error, 2 when not open and 3 for an
// unformatted unit. A last line without newline still counts: "abc" at the end gives 0, and the
// next call -1.
int read_line(int unit, std::string& line) {
  std::FILE* f;
  if (is_standard(unit)) {
    f = standard(unit);
  } else {
    Unit* u = find(unit);
    if (!u) return 2;
    if (!u->formatted) return 3;
    switch_to(*u, LastOp::read);
    f = u->f;
  }
  line.clear();
  int c;
  bool any = false;
  while ((c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') break;
    line.push_back(static_cast<char>(c));
  }
  if (!any) return std::ferror(f) ? 1 : -1;
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return 0;
}

// Pads or cuts to the width: with 5, "abc" becomes "abc  " and "abcdef" becomes "abcde".
int read_line(int unit, std::string& line, std::size_t width) {
  int st = read_line(unit, line);
  if (st == 0) line.resize(width, ' ');
  return st;
}

int write_line(int unit, std::string_view text) {
  std::FILE* f;
  if (is_standard(unit)) {
    f = standard(unit);
  } else {
    Unit* u = find(unit);
    if (!u) return 2;
    if (u->readonly || !u->formatted) return 3;
    switch_to(*u, LastOp::write);
    f = u->f;
  }
  if ((!text.empty() && std::fwrite(text.data(), 1, text.size(), f) != text.size()) || std::fputc('\n', f) == EOF) {
    // Only the first error is kept, as later ones tend to follow from it.
    if (Unit* u = find(unit); u && u->error == 0) u->error = errno ? errno : EIO;
    return 1;
  }
  return 0;
}

// ---- unformatted records ----

Record& Record::i4(std::int32_t v) {
  // Lowest byte first on any machine: 258 is stored as 02 01 00 00. Unsigned, so that negative
  // values shift as plain bits.
  std::uint32_t u = static_cast<std::uint32_t>(v);
  for (int k = 0; k < 4; ++k) b_.push_back(static_cast<unsigned char>((u >> (8 * k)) & 0xff));
  return *this;
}
Record& Record::r8(double v) {
  std::uint64_t u;
  std::memcpy(&u, &v, 8);
  for (int k = 0; k < 8; ++k) b_.push_back(static_cast<unsigned char>((u >> (8 * k)) & 0xff));
  return *this;
}
Record& Record::l4(bool v) { return i4(v ? 1 : 0); }
Record& Record::r8s(const double* v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) r8(v[i]);
  return *this;
}
Record& Record::i4s(const std::int32_t* v, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) i4(v[i]);
  return *this;
}
// Always n bytes: a longer text is cut, a shorter one filled with blanks.
Record& Record::chars(std::string_view s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) b_.push_back(static_cast<unsigned char>(i < s.size() ? s[i] : ' '));
  return *this;
}

// When too little is left nothing is copied and the position stays; sound_ goes false and is not
// set again here, so a failure is remembered across later reads.
bool RecordReader::take(void* dst, std::size_t n) {
  if (pos_ + n > b_.size()) return sound_ = false;
  std::memcpy(dst, b_.data() + pos_, n);
  pos_ += n;
  return true;
}
bool RecordReader::i4(std::int32_t& v) {
  unsigned char b[4];
  if (!take(b, 4)) return false;
  std::uint32_t u = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                    (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
  v = static_cast<std::int32_t>(u);
  return true;
}
bool RecordReader::r8(double& v) {
  unsigned char b[8];
  if (!take(b, 8)) return false;
  std::uint64_t u = 0;
  for (int k = 7; k >= 0; --k) u = (u << 8) | b[k];
  double d;
  std::memcpy(&d, &u, 8);
  // No file the program writes holds a NaN or an infinity: one is damage.
  if (!std::isfinite(d)) return sound_ = false;
  v = d;
  return true;
}
bool RecordReader::l4(bool& v) {
  std::int32_t i;
  if (!i4(i)) return false;
  // Anything but zero is true, not only the 1 that Record writes.
  v = i != 0;
  return true;
}
bool RecordReader::r8s(double* v, std::size_t n) {
  if (pos_ + 8 * n > b_.size()) return sound_ = false;
  // Past a value that is not finite too, so that what follows in the
  // record is read from its place.
  bool all = true;
  // r8 stands before && so that it is called for each element even after a failure.
  for (std::size_t i = 0; i < n; ++i) all = r8(v[i]) && all;
  return all;
}
bool RecordReader::i4s(std::int32_t* v, std::size_t n) {
  // Tested for the whole run at once, so a short record leaves v untouched.
  if (pos_ + 4 * n > b_.size()) return sound_ = false;
  for (std::size_t i = 0; i < n; ++i) i4(v[i]);
  return true;
}
bool RecordReader::chars(std::string& s, std::size_t n) {
  if (pos_ + n > b_.size()) return sound_ = false;
  s.assign(reinterpret_cast<const char*>(b_.data() + pos_), n);
  pos_ += n;
  return true;
}

// Frames the data with its length before and behind, 12 bytes of data taking 20 in the file;
// backspace_unit and read_record depend on both. Returns 3 when the unit does not suit and 1 when
// the write fails.
int write_record(int unit, const Record& rec) {
  Unit* u = find(unit);
  if (!u || u->readonly || u->formatted) return 3;
  switch_to(*u, LastOp::write);
  std::uint32_t n = static_cast<std::uint32_t>(rec.bytes().size());
  unsigned char len[4] = {static_cast<unsigned char>(n & 0xff), static_cast<unsigned char>((n >> 8) & 0xff),
                          static_cast<unsigned char>((n >> 16) & 0xff), static_cast<unsigned char>((n >> 24) & 0xff)};
  if (std::fwrite(len, 1, 4, u->f) != 4 || (n && std::fwrite(rec.bytes().data(), 1, n, u->f) != n) ||
      std::fwrite(len, 1, 4, u->f) != 4) {
    if (u->error == 0) u->error = errno ? errno : EIO;
    return 1;
  }
  return 0;
}

// Returns -1 at a clean end, 2 for a damaged or cut record, 3 when the unit does not suit; rec
// changes only on success.
int read_record(int unit, RecordReader& rec) {
  Unit* u = find(unit);
  if (!u || u->formatted) return 3;
  switch_to(*u, LastOp::read);
  unsigned char len[4];
  std::size_t got = std::fread(len, 1, 4, u->f);
  if (got == 0) return -1;
  if (got != 4) return 2;
  std::uint32_t n = static_cast<std::uint32_t>(len[0]) | (static_cast<std::uint32_t>(len[1]) << 8) |
                    (static_cast<std::uint32_t>(len[2]) << 16) | (static_cast<std::uint32_t>(len[3]) << 24);
  // A record can not be longer than what is left of the file.
  long here = std::ftell(u->f);
  std::fseek(u->f, 0, SEEK_END);
  long end = std::ftell(u->f);
  std::fseek(u->f, here, SEEK_SET);
  // Tested before the buffer is made, so that a damaged length can not ask for gigabytes: a length
  // of 100 with 50 bytes left needs 104 and is refused.
  if (here < 0 || end < 0 || static_cast<long long>(n) + 4 > static_cast<long long>(end - here)) return 2;
  std::vector<unsigned char> b(n);
  if (n && std::fread(b.data(), 1, n, u->f) != n) return 2;
  unsigned char tail[4];
  if (std::fread(tail, 1, 4, u->f) != 4 || std::memcmp(tail, len, 4) != 0) return 2;
  rec = RecordReader(std::move(b));
  return 0;
}

namespace {
// Record lengths of the units opened for direct access.
std::map<int, std::size_t>& direct_lengths() {
  static std::map<int, std::size_t> m;
  return m;
}
// The unit's file positioned at the start of a record; null when the unit
// is not open for direct access or the record number is below 1.
std::FILE* seek_direct(int unit, long record, std::size_t& reclen) {
  Unit* u = find(unit);
  auto it = direct_lengths().find(unit);
  if (!u || it == direct_lengths().end() || record < 1) return nullptr;
  reclen = it->second;
  u->last = LastOp::none;
  // Records count from 1: number 3 of length 512 starts at byte 1024. Worked out in 64 bits, so
  // large files do not overflow it.
  const auto offset = static_cast<long long>(record - 1) * static_cast<long long>(reclen);
  if (fseeko(u->f, static_cast<off_t>(offset), SEEK_SET) != 0) return nullptr;
  return u->f;
}
}  // namespace

int open_direct(int unit, std::string_view name, std::size_t reclen) {
  // Forgotten first, so that a failed opening leaves no old length behind.
  direct_lengths().erase(unit);
  if (reclen == 0) return 4;
  const int status = open_unit(unit, name, "unknown", "unformatted");
  if (status == 0) direct_lengths()[unit] = reclen;
  return status;
}

// A shorter record is filled with zero bytes to the full length; a longer one is refused with 4
// before anything is written. The flush makes a full disk show in this call, as 2.
int write_direct(int unit, long record, const Record& rec) {
  std::size_t reclen = 0;
  std::FILE* f = seek_direct(unit, record, reclen);
  if (!f || rec.bytes().size() > reclen) return 4;
  std::vector<unsigned char> b = rec.bytes();
  b.resize(reclen, 0);
  if (std::fwrite(b.data(), 1, reclen, f) != reclen || std::fflush(f) != 0) {
    if (Unit* u = find(unit); u && u->error == 0) u->error = errno ? errno : EIO;
    return 2;
  }
  return 0;
}

int read_direct(int unit, long record, RecordReader& rec) {
  std::size_t reclen = 0;
  std::FILE* f = seek_direct(unit, record, reclen);
  if (!f) return 4;
  std::vector<unsigned char> b(reclen);
  if (std::fread(b.data(), 1, reclen, f) != reclen) return 2;
  rec = RecordReader(std::move(b));
  return 0;
}

bool close_all() {
  auto& m = units();
  while (!m.empty()) close_unit(m.begin()->first, false);
  const bool out_ok = std::fflush(stdout) == 0;
  std::fflush(stderr);
  // After the units are closed, because release_job judges the output by its size and buffered
  // text must be in the file by then.
  release_job();
  const bool ok = closed_failure().first.empty() && reported_links().empty() && out_ok;
  closed_failure() = {};
  reported_links().clear();
  return ok;
}

namespace {
int job_hold = -1;       // descriptor of the locked output file
bool hold_made = false;  // the file did not exist before the hold
std::string hold_name;
}  // namespace

// Returns 0 with the lock held, 7 when another run holds it, or the numbers of open_own. The lock
// goes with the descriptor kept in job_hold and lasts until release_job closes it or the process
// ends.
int hold_job(std::string_view output_name) {
  release_job();
  const std::string name = clean_name(output_name);
  if (name.empty()) return 4;
  for (int attempt = 0; attempt < 5; ++attempt) {
    struct stat before;
    const bool existed = ::lstat(name.c_str(), &before) == 0;
    std::FILE* f = nullptr;
    const int st = open_own(name, true, false, false, f);
    if (st != 0) return st;
    // The copy shares the open file with the stream, so closing the stream leaves it usable for
    // the lock.
    const int fd = ::dup(fileno(f));
    std::fclose(f);
    if (fd < 0) return 4;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int e = errno;
      ::close(fd);
      return e == EWOULDBLOCK ? 7 : 4;
    }
    // The lock counts only on the file that has the name now: a run that
    // ended may have removed the file it made between our open and lock.
    struct stat held, now;
    if (::fstat(fd, &held) == 0 && ::lstat(name.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
        held.st_ino == now.st_ino) {
      job_hold = fd;
      hold_made = !existed;
      hold_name = name;
      return 0;
    }
    ::close(fd);
  }
  return 4;
}

// Does nothing without a hold, so it may be called again at will.
void release_job() {
  if (job_hold < 0) return;
  // An output file that the hold made and that nothing was written to goes
  // again (a run that could not start leaves no empty output behind).
  struct stat held, now;
  // The device and inode are compared so that another file which has since taken the name is not
  // removed.
  if (hold_made && ::fstat(job_hold, &held) == 0 && held.st_size == 0 && ::lstat(hold_name.c_str(), &now) == 0 &&
      held.st_dev == now.st_dev && held.st_ino == now.st_ino)
    ::unlink(hold_name.c_str());
  ::close(job_hold);
  job_hold = -1;
  hold_made = false;
}

// Stem "job" and suffix ".tmp" give "job.XXXXXX.tmp"; mkostemps replaces the six X in place and
// creates the file, so pattern then holds the real name. The caller's name is set only on success,
// and an opened file that gets no stream is removed again.
int open_unique(int unit, std::string_view stem, std::string_view suffix, std::string& name) {
  close_unit(unit, false);
  std::string pattern = clean_name(stem) + ".XXXXXX" + std::string(suffix);
  const int fd = ::mkostemps(pattern.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
  if (fd < 0) return errno == EACCES || errno == EROFS || errno == EPERM ? 2 : 4;
  std::FILE* f = ::fdopen(fd, "w+b");
  if (!f) {
    ::close(fd);
    ::unlink(pattern.c_str());
    return 4;
  }
  Unit u;
  u.f = f;
  u.name = pattern;
  units()[unit] = u;
  name = pattern;
  return 0;
}

}  // namespace karvo::files
