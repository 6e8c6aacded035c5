#include "modules/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace karvo::files {
namespace {

enum class LastOp { none, read, write };

struct Unit {
  std::FILE* f = nullptr;
  std::string name;
  bool formatted = true;
  bool scratch = false;
  bool readonly = false;
  LastOp last = LastOp::none;
};

std::map<int, Unit>& units() {
  static std::map<int, Unit> u;
  return u;
}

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
  if (op == LastOp::write && u.last != LastOp::write) {
    // Sequential write: the record written becomes the last one.
    long pos = std::ftell(u.f);
    if (pos >= 0) {
      std::fflush(u.f);
      if (ftruncate(fileno(u.f), pos) != 0) { /* leave the tail; the write still happens */
      }
      std::fseek(u.f, pos, SEEK_SET);
    }
  }
  u.last = op;
}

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

std::string clean_name(std::string_view name) {
  auto e = name.find_last_not_of(' ');
  if (e == std::string_view::npos) return std::string();
  auto b = name.find_first_not_of(' ');
  return std::string(name.substr(b, e - b + 1));
}

}  // namespace

bool file_exists(std::string_view name) {
  std::string n = clean_name(name);
  if (n.empty()) return false;
  struct stat st;
  return ::stat(n.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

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

bool writable_name(std::string_view name) {
  std::string n = clean_name(name);
  if (n.empty()) return false;
  struct stat st;
  if (::stat(n.c_str(), &st) != 0) return errno == ENOENT;
  return S_ISREG(st.st_mode);
}

bool same_file(std::string_view a, std::string_view b) {
  std::string x = clean_name(a), y = clean_name(b);
  struct stat sa, sb;
  if (x.empty() || y.empty() || ::stat(x.c_str(), &sa) != 0 || ::stat(y.c_str(), &sb) != 0) return false;
  return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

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
  if (scratch) {
    f = std::tmpfile();
  } else if (eq_nocase(status, "old")) {
    if (!exists) return 1;
    f = std::fopen(name.c_str(), readonly ? "rb" : "r+b");
    if (!f && !readonly && errno == EACCES) f = std::fopen(name.c_str(), "rb"), readonly = (f != nullptr);
  } else if (eq_nocase(status, "new")) {
    if (exists) return 3;
    f = std::fopen(name.c_str(), "w+b");
  } else if (eq_nocase(status, "replace")) {
    f = std::fopen(name.c_str(), "w+b");
  } else {  // unknown
    if (readonly) {
      if (!exists) return 1;
      f = std::fopen(name.c_str(), "rb");
    } else {
      f = std::fopen(name.c_str(), exists ? "r+b" : "w+b");
      if (!f && exists && errno == EACCES) {
        f = std::fopen(name.c_str(), "rb");
        readonly = f != nullptr;
      }
    }
  }
  if (!f) return errno == EACCES ? 2 : 4;
  Unit u;
  u.f = f;
  u.name = name;
  u.formatted = !eq_nocase(form, "unformatted");
  u.scratch = scratch;
  u.readonly = readonly;
  if (eq_nocase(position, "append")) std::fseek(f, 0, SEEK_END);
  units()[unit] = u;
  return 0;
}

void close_unit(int unit, bool del) {
  if (is_standard(unit)) {
    std::fflush(standard(unit));
    return;
  }
  auto& m = units();
  auto it = m.find(unit);
  if (it == m.end()) return;
  if (it->second.f) std::fclose(it->second.f);
  if (del && !it->second.name.empty()) std::remove(it->second.name.c_str());
  m.erase(it);
}

bool is_open(int unit) { return is_standard(unit) || find(unit) != nullptr; }

std::string unit_name(int unit) {
  Unit* u = find(unit);
  return u ? u->name : std::string();
}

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

void reposition(int unit, long where) {
  Unit* u = find(unit);
  if (!u || where < 0) return;
  std::fflush(u->f);
  std::fseek(u->f, where, SEEK_SET);
  u->last = LastOp::none;
}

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
    std::fseek(u->f, p + 1, SEEK_SET);
  } else {
    unsigned char b[4];
    if (pos < 8) {
      std::rewind(u->f);
    } else {
      std::fseek(u->f, pos - 4, SEEK_SET);
      if (std::fread(b, 1, 4, u->f) != 4) {
        std::rewind(u->f);
      } else {
        std::uint32_t n = static_cast<std::uint32_t>(b[0]) | (static_cast<std::uint32_t>(b[1]) << 8) |
                          (static_cast<std::uint32_t>(b[2]) << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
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

bool flush_unit(int unit) {
  if (is_standard(unit)) return std::fflush(standard(unit)) == 0;
  Unit* u = find(unit);
  if (!u) return true;
  return std::fflush(u->f) == 0 && !std::ferror(u->f);
}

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
  if (!text.empty() && std::fwrite(text.data(), 1, text.size(), f) != text.size()) return 1;
  if (std::fputc('\n', f) == EOF) return 1;
  return 0;
}

// ---- unformatted records ----

Record& Record::i4(std::int32_t v) {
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
Record& Record::chars(std::string_view s, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i) b_.push_back(static_cast<unsigned char>(i < s.size() ? s[i] : ' '));
  return *this;
}

bool RecordReader::take(void* dst, std::size_t n) {
  if (pos_ + n > b_.size()) return false;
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
  std::memcpy(&v, &u, 8);
  return true;
}
bool RecordReader::l4(bool& v) {
  std::int32_t i;
  if (!i4(i)) return false;
  v = i != 0;
  return true;
}
bool RecordReader::r8s(double* v, std::size_t n) {
  if (pos_ + 8 * n > b_.size()) return false;
  for (std::size_t i = 0; i < n; ++i) r8(v[i]);
  return true;
}
bool RecordReader::i4s(std::int32_t* v, std::size_t n) {
  if (pos_ + 4 * n > b_.size()) return false;
  for (std::size_t i = 0; i < n; ++i) i4(v[i]);
  return true;
}
bool RecordReader::chars(std::string& s, std::size_t n) {
  if (pos_ + n > b_.size()) return false;
  s.assign(reinterpret_cast<const char*>(b_.data() + pos_), n);
  pos_ += n;
  return true;
}

int write_record(int unit, const Record& rec) {
  Unit* u = find(unit);
  if (!u || u->readonly || u->formatted) return 3;
  switch_to(*u, LastOp::write);
  std::uint32_t n = static_cast<std::uint32_t>(rec.bytes().size());
  unsigned char len[4] = {static_cast<unsigned char>(n & 0xff), static_cast<unsigned char>((n >> 8) & 0xff),
                          static_cast<unsigned char>((n >> 16) & 0xff), static_cast<unsigned char>((n >> 24) & 0xff)};
  if (std::fwrite(len, 1, 4, u->f) != 4) return 1;
  if (n && std::fwrite(rec.bytes().data(), 1, n, u->f) != n) return 1;
  if (std::fwrite(len, 1, 4, u->f) != 4) return 1;
  return 0;
}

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
  const auto offset = static_cast<long long>(record - 1) * static_cast<long long>(reclen);
  if (fseeko(u->f, static_cast<off_t>(offset), SEEK_SET) != 0) return nullptr;
  return u->f;
}
}  // namespace

int open_direct(int unit, std::string_view name, std::size_t reclen) {
  direct_lengths().erase(unit);
  if (reclen == 0) return 4;
  const int status = open_unit(unit, name, "unknown", "unformatted");
  if (status == 0) direct_lengths()[unit] = reclen;
  return status;
}

int write_direct(int unit, long record, const Record& rec) {
  std::size_t reclen = 0;
  std::FILE* f = seek_direct(unit, record, reclen);
  if (!f || rec.bytes().size() > reclen) return 4;
  std::vector<unsigned char> b = rec.bytes();
  b.resize(reclen, 0);
  if (std::fwrite(b.data(), 1, reclen, f) != reclen) return 2;
  return std::fflush(f) == 0 ? 0 : 2;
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

void close_all() {
  auto& m = units();
  for (auto& [k, u] : m)
    if (u.f) std::fclose(u.f);
  m.clear();
  std::fflush(stdout);
  std::fflush(stderr);
}

}  // namespace karvo::files
