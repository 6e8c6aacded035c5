#include "modules/memory.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/format.h"
#include "numerics/blas.h"

namespace karvo {
namespace {

// A value of /proc/meminfo in bytes, -1 when not there.
double meminfo(const char* key) {
  std::FILE* f = std::fopen("/proc/meminfo", "r");
  if (!f) return -1.0;
  char line[256];
  double v = -1.0;
  const std::size_t n = std::strlen(key);
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, key, n) == 0 && line[n] == ':') {
      v = std::strtod(line + n + 1, nullptr) * 1024.0;
      break;
    }
  std::fclose(f);
  return v;
}

// Bytes of address space mapped by the process now.
double mapped_now() {
  std::FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0.0;
  double pages = 0.0;
  if (std::fscanf(f, "%lf", &pages) != 1) pages = 0.0;
  std::fclose(f);
  return pages * static_cast<double>(::sysconf(_SC_PAGESIZE));
}

std::string megabytes(double bytes) {
  const double mb = bytes / 1.0e6;
  return mb < 1.0e8 ? fmt::F(mb, 12, 1) + " MB" : std::string(" more than 1.0E+08 MB");
}

// The library's work area is 128 MiB; the probe asks a little more.
constexpr std::size_t blas_work_area = (128u << 20) + (2u << 20);

}  // namespace

double memory_available() {
  double room = 1.0e300;
  const double avail = meminfo("MemAvailable");
  if (avail >= 0.0) room = avail + std::max(0.0, meminfo("SwapFree"));
  rlimit r{};
  if (::getrlimit(RLIMIT_AS, &r) == 0 && r.rlim_cur != RLIM_INFINITY)
    room = std::min(room, std::max(0.0, static_cast<double>(r.rlim_cur) - mapped_now()));
  return room;
}

bool memory_fits(double bytes, std::string_view what, std::string_view hint) {
  const double room = memory_available();
  if (bytes <= room) return true;
  const std::string t = " Not enough memory for " + std::string(what);
  files::write_line(chanel_c::iw, "");
  files::write_line(chanel_c::iw, t);
  files::write_line(chanel_c::iw, " Memory needed, estimated:  " + megabytes(bytes));
  files::write_line(chanel_c::iw, " Memory available:          " + megabytes(room));
  if (!hint.empty()) files::write_line(chanel_c::iw, " " + std::string(hint));
  files::write_line(chanel_c::iw, "");
  karend(t);
  return false;
}

bool reserve_blas_work_area() {
  static bool reserved = false;
  if (reserved) return true;
  void* probe = std::malloc(blas_work_area);
  if (!probe) {
    const std::string t = " Not enough memory for the work area of the linear-algebra library";
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, t);
    files::write_line(chanel_c::iw, " It needs about" + fmt::I(static_cast<long long>(blas_work_area >> 20), 4) +
                                        " MB; raise the memory limit (ulimit -v) and run the job again");
    files::write_line(chanel_c::iw, "");
    karend(t);
    return false;
  }
  std::free(probe);
  // A product large enough for the library's blocked path (small ones go
  // without the work area): it takes the area now, while there is room, and
  // keeps it for later calls.
  const int n = 256;
  std::vector<double> a(3 * static_cast<std::size_t>(n) * n, 0.0);
  double* m = a.data();
  const double one = 1.0, zero = 0.0;
  dgemm_("N", "N", &n, &n, &n, &one, m, &n, m + n * n, &n, &zero, m + 2 * n * n, &n, 1, 1);
  reserved = true;
  return true;
}

}  // namespace karvo
