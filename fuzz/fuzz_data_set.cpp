// libFuzzer target: the bytes are a data set.  Each input is written to a
// scratch data-set file and run through the job driver in this process as
// the job it asks for (SCF, optimisers, FORCE, paths, C.I., COSMO, ESP,
// POLAR, ...), within the driver's limits that keep every input short (see
// DriverLimits: at most 12 atoms, larger systems running as geometry-only
// jobs, and a second of CPU time for all the data sets of an input), and a
// C.I. of at most 300 configurations.  Any crash, sanitizer report, bounds
// fault, process exit or hang (more than 30 s of CPU time for one input,
// see watch_for_hangs) is a finding; files the input names may be devices,
// FIFOs or directories (see place_named_files).
//
//   karvo_fuzz -dict=fuzz/karvo.dict CORPUS_DIR SEED_DIRS...
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "ci/meci_c.h"
#include "input/input.h"
#include "main/main.h"
#include "modules/files.h"
#include "modules/molkst_c.h"

namespace fs = std::filesystem;

namespace {

// The scratch folder of this process and the data-set file in it (all the
// job's files are named after it, so they land there too).
fs::path scratch;
std::string data_set;
fs::path home;  // the folder the fuzzer was started in

void remove_scratch() {
  std::error_code ec;
  if (!scratch.empty()) fs::remove_all(scratch, ec);
}

// Empty the scratch folder, so that no file of an earlier input (stop file,
// SETUP file, restart file, output) changes what this one does.
void empty_scratch() {
  std::error_code ec;
  for (auto& e : fs::directory_iterator(scratch, ec)) fs::remove_all(e.path(), ec);
}

// Files a job looks for in the scratch folder (the default SETUP file, the
// density and restart files), made afresh for each input as one of the
// things a reader must refuse rather than wait on: nothing, a FIFO no one
// writes to, a link to an endless device, or a directory.  The choice comes
// from the input's bytes, so a replay of an input meets the same files.
void place_named_files(const std::uint8_t* data, std::size_t size) {
  std::uint32_t h = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
  std::error_code ec;
  for (const char* name : {"SETUP", "fuzz.den", "fuzz.res"}) {
    const fs::path p = scratch / name;
    switch (h % 4) {
      case 1: ::mkfifo(p.c_str(), 0600); break;
      case 2: fs::create_symlink("/dev/zero", p, ec); break;
      case 3: fs::create_directory(p, ec); break;
      default: break;
    }
    h /= 4;
  }
}

// The hang check: an input that takes more than hang_cpu_seconds of CPU
// time ends the process with this message and an abort, which the fuzzer
// reports as a crash, the input kept.  CPU time, so that a machine busy
// with other work does not turn a slow input into a finding (libFuzzer's
// own -timeout counts wall-clock time: tools/test.sh gives it only as a
// backstop, for an input that waits without computing).  Within the limits
// above an input takes at most a few seconds under the sanitizers (the
// slowest of tests/fuzz_regressions, timeout-472c..., 3 s, and 5 s on a
// machine busy with other work).  A
// thread of its own reads the clock: a CPU-time timer or limit would make
// the kernel count the process's CPU clock only at its scheduler ticks, and
// the program would then read its short steps as taking no time.
constexpr double hang_cpu_seconds = 30.0;
std::atomic<double> input_cpu_start{-1.0};  // the CPU time at the start of the input; -1 between inputs

double process_cpu_seconds() {
  timespec ts;
  ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + 1.0e-9 * static_cast<double>(ts.tv_nsec);
}

void watch_for_hangs() {
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    const double start = input_cpu_start.load();
    if (start >= 0.0 && process_cpu_seconds() - start > hang_cpu_seconds) {
      std::fprintf(stderr, "karvo_fuzz: the input took more than %.0f s of CPU time (a hang)\n", hang_cpu_seconds);
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  std::string t = (fs::temp_directory_path() / "karvo_fuzz_XXXXXX").string();
  if (!::mkdtemp(t.data())) {
    std::perror("karvo_fuzz: mkdtemp");
    std::abort();
  }
  scratch = t;
  data_set = (scratch / "fuzz.kar").string();
  std::atexit(remove_scratch);
  std::thread(watch_for_hangs).detach();
  // Each input runs in the scratch folder (files a job names without a
  // folder land there), and the fuzzer writes a crash or hang input while
  // the job runs: its paths are made absolute first.
  home = fs::current_path();
  for (int i = 1; i < *argc; ++i)
    for (const std::string flag : {"-artifact_prefix=", "-exact_artifact_path="}) {
      const std::string a = (*argv)[i];
      if (a.rfind(flag, 0) != 0 || (a.size() > flag.size() && a[flag.size()] == '/')) continue;
      static std::deque<std::string> kept;  // their texts stay where they are
      kept.push_back(flag + (home / "").string() + a.substr(flag.size()));
      (*argv)[i] = kept.back().data();
    }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace karvo;
  input_cpu_start = process_cpu_seconds();
  reset_run_state();
  fs::current_path(scratch);
  empty_scratch();
  place_named_files(data, size);
  {
    std::ofstream out(data_set, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  static char program[] = "karvo";
  static char* argv[] = {program, nullptr, nullptr};
  argv[1] = data_set.data();
  program_argc = 2;
  program_argv = argv;
  std::string date;
  getdatestamp(date, molkst_c::verson);
  driver_limits.active = true;
  // At most 300 C.I. configurations (the program allows 1200): a C.I. of
  // 1200 takes tens of seconds under the sanitizers; the cut to the
  // lowest configurations and the refusal of too many are reached alike.
  meci_c::maxci = 300;
  run_karvo();
  files::close_all();
  fs::current_path(home);
  input_cpu_start = -1.0;
  return 0;
}
