// Checks of a run of the program as a separate process: its files read
// back, a normal end, texts found in order, and the last data set run.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace karvo::test_support {

inline std::string slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> v;
  std::stringstream ss(text);
  std::string l;
  while (std::getline(ss, l)) v.push_back(l);
  return v;
}

// A normal end with the exit status given (0 every job completed, 1 a job
// ended with an error message, 2 the input could not be read), and no
// sanitizer, bounds or exception report.
inline void expect_clean_end(int rc, const std::string& err, int status = 0) {
  EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == status)
      << "exit status " << (WIFEXITED(rc) ? WEXITSTATUS(rc) : -1) << ", expected " << status << " (wait status " << rc
      << ")\n"
      << err;
  for (const char* bad : {"internal error", "runtime error", "AddressSanitizer", "terminate called"})
    EXPECT_EQ(err.find(bad), std::string::npos) << err;
}

// Lines holding the texts, one after another, in this order.
inline void expect_in_order(const std::vector<std::string>& lines, const std::vector<std::string>& texts,
                            const std::string& shown) {
  std::size_t at = 0;
  for (const std::string& want : texts) {
    auto it = std::find_if(lines.begin() + static_cast<long>(at), lines.end(),
                           [&](const std::string& l) { return l.find(want) != std::string::npos; });
    EXPECT_NE(it, lines.end()) << "lacks, in order: [" << want << "]\n" << shown;
    if (it != lines.end()) at = static_cast<std::size_t>(it - lines.begin()) + 1;
  }
}

// The data set titled " still runs after the hostile one" is printed as
// read, and its job ends like the others.
inline void expect_last_data_set_runs(const std::vector<std::string>& lines, const std::string& shown) {
  auto last = std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find(" still runs after the hostile one") == 0; });
  ASSERT_NE(last, lines.end()) << shown;
  EXPECT_NE(std::find(last, lines.end(), " == KARVO DONE =="), lines.end());
}

// The output file of a run: its text and its lines.
struct OutputText {
  std::vector<std::string> lines;
  std::string text;
  bool has(const std::string& t) const { return text.find(t) != std::string::npos; }
  int count(const std::string& t) const {
    int n = 0;
    for (const auto& l : lines)
      if (l.find(t) != std::string::npos) ++n;
    return n;
  }
};

// A scratch folder of the running test, named after it and the process.
inline std::filesystem::path scratch_folder(const std::string& prefix, const std::string& name,
                                            const std::string& tag) {
  std::filesystem::path d = std::filesystem::temp_directory_path() /
                            (prefix + name + "_" + tag + "_" + std::to_string(::getpid()));
  std::filesystem::create_directories(d);
  return d;
}

// ---- runs with their CPU time bounded ------------------------------------
//
// A hang check bounds CPU time: a run that goes on computing is stopped
// when it has used its CPU limit, however busy the machine is with other
// work.  The wall clock is only a backstop, for a run that waits without
// computing (a FIFO no one writes to, a lock that is held): many times the
// CPU limit, so that the sanitizer build on a machine kept busy with twice
// as many processes as it has processors does not reach it.  No test holds
// a run to a wall-clock time: speed belongs in bench/.
//
// The test watches the run's CPU time in /proc rather than setting a limit
// of the kernel (RLIMIT_CPU, `ulimit -t`): under such a limit the kernel
// counts a process's CPU clock only at its scheduler ticks, so that the
// program reads a short step as taking no time at all and prints otherwise
// than it does in a user's run (FORCE then leaves out its timings).
inline int wall_backstop(int cpu_seconds) { return 60 + 5 * cpu_seconds; }

// CPU time (user and system, seconds) of a process and of its descendants
// that are still there, each with the time of the children it has waited
// for: the whole of what the process and its descendants have used.
inline double tree_cpu_seconds(pid_t pid) {
  static const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
  const std::string proc = "/proc/" + std::to_string(pid);
  double t = 0;
  std::ifstream stat(proc + "/stat");
  std::string line;
  std::getline(stat, line);
  if (const auto name_end = line.rfind(')'); name_end != std::string::npos) {
    std::istringstream in(line.substr(name_end + 1));
    std::string field;
    for (int k = 3; k <= 13; ++k) in >> field;  // the fields before utime
    long long utime = 0, stime = 0, cutime = 0, cstime = 0;
    in >> utime >> stime >> cutime >> cstime;
    t = static_cast<double>(utime + stime + cutime + cstime) / tick;
  }
  std::error_code ec;
  for (const auto& task : std::filesystem::directory_iterator(proc + "/task", ec)) {
    std::ifstream children(task.path() / "children");
    for (pid_t c; children >> c;) t += tree_cpu_seconds(c);
  }
  return t;
}

// A child process in a process group of its own, its CPU time bounded:
// past its CPU limit, or past the wall-clock backstop, the whole group is
// killed.  The destructor kills a run that still goes on (a test that
// failed before it waited).
class BoundedRun {
 public:
  // `child` runs in the forked process and replaces it with the program
  // (or ends it with _exit).
  BoundedRun(int cpu_seconds, const std::function<void()>& child)
      : cpu_limit_(cpu_seconds), start_(std::chrono::steady_clock::now()) {
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setpgid(0, 0);
      child();
      ::_exit(127);
    }
    if (pid_ > 0) ::setpgid(pid_, pid_);
  }
  // `sh -c command`, its standard input /dev/null where it does not say otherwise.
  BoundedRun(const std::string& command, int cpu_seconds)
      : BoundedRun(cpu_seconds, [&command] {
          const int null = ::open("/dev/null", O_RDONLY);
          if (null >= 0) ::dup2(null, 0);
          ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        }) {}
  BoundedRun(const BoundedRun&) = delete;
  BoundedRun& operator=(const BoundedRun&) = delete;
  ~BoundedRun() {
    if (pid_ > 0 && !ended_) stop();
  }

  pid_t pid() const { return pid_; }

  // Whether the run still goes on: false once it has ended (it is then
  // reaped) or has been stopped at its CPU limit or at the backstop.
  bool running() {
    if (pid_ <= 0 || ended_) return false;
    if (reap(WNOHANG)) return false;
    const double used = tree_cpu_seconds(pid_);
    if (used > cpu_limit_) {
      stop();
      over_cpu_ = true;
      cpu_seconds = std::max(cpu_seconds, used);
    } else if (std::chrono::steady_clock::now() > start_ + std::chrono::seconds(wall_backstop(cpu_limit_))) {
      stop();
      backstop_ = true;
      cpu_seconds = std::max(cpu_seconds, used);
    }
    return !ended_;
  }

  // Waits for the end.  The wait status, as std::system gives it.  A run
  // stopped at its CPU limit or at the backstop is a failure of the test.
  int wait() {
    auto pause = std::chrono::milliseconds(1);
    while (running()) {
      std::this_thread::sleep_for(pause);
      pause = std::min(pause * 2, std::chrono::milliseconds(20));
    }
    if (over_cpu_)
      ADD_FAILURE() << "stopped at its limit of " << cpu_limit_ << " s of CPU time, after " << wall_seconds
                    << " s: the run does not end";
    if (backstop_)
      ADD_FAILURE() << "stopped after " << wall_seconds << " s of wall-clock time, " << cpu_seconds
                    << " s of CPU time: the run waits on something";
    return status;
  }

  int status = -1;         // the wait status
  double cpu_seconds = 0;  // user and system time of the run
  double wall_seconds = 0;

 private:
  void stop() {
    ::kill(-pid_, SIGKILL);
    ::kill(pid_, SIGKILL);
    reap(0);
  }

  bool reap(int options) {
    int ws = 0;
    rusage ru{};
    const pid_t r = ::wait4(pid_, &ws, options, &ru);
    if (r == 0) return false;
    ended_ = true;
    if (r == pid_) {
      status = ws;
      cpu_seconds = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
                    1e-6 * static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec);
    }
    wall_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return true;
  }

  pid_t pid_ = -1;
  int cpu_limit_;
  std::chrono::steady_clock::time_point start_;
  bool ended_ = false, over_cpu_ = false, backstop_ = false;
};

// Runs `command` with `sh -c` under a CPU limit of `cpu_seconds`; the wait
// status, as std::system gives it.
inline int run_bounded(const std::string& command, int cpu_seconds) {
  BoundedRun r(command, cpu_seconds);
  return r.wait();
}

// Runs the program on `text` as <dir>/<name>.kar, its standard error into
// <dir>/<name>.err; the folder stays, so that a following run finds the
// files this one left.  With cpu_s, a run that would hang is stopped after
// that much CPU time (timeout_s is the wall-clock backstop).  The exit
// status of the shell.
inline int run_program(const std::filesystem::path& dir, const std::string& name, const std::string& text,
                       int cpu_seconds) {
  std::ofstream(dir / (name + ".kar")) << text;
  const std::string cmd = "cd '" + dir.string() + "' && '" + KARVO_BINARY + "' " + name +
                          ".kar < /dev/null > /dev/null 2> " + name + ".err";
  return run_bounded(cmd, cpu_seconds);
}

}  // namespace karvo::test_support
