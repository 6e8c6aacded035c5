// The run stopped by a signal (SIGTERM, SIGINT, SIGHUP): the handler only
// notes the signal; the run ends at its next check (the CPU clock, the
// start of a data set) with a line in the output file and on the standard
// error stream, its working copy and stop file removed, every file written
// so far kept (a restart file is only ever replaced whole), and the exit
// status 128 + the signal.  A run that reaches no check within a few
// seconds (a long SCF), or a second signal, ends in the handler itself with
// only what is safe there: the same line written straight to the files,
// the same files removed.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <string>

#include "main/main.h"
#include "modules/chanel_c.h"
#include "modules/files.h"
#include "modules/text.h"

namespace karvo {
namespace {

volatile std::sig_atomic_t pending = 0;
volatile std::sig_atomic_t names_ready = 0;
// How long a noted signal waits for a check before the handler ends the run.
constexpr unsigned fallback_seconds = 2;

// The names the handler may need, copied where it can read them safely.
constexpr std::size_t name_room = 1024;
char output_name[name_room], working_name[name_room], stop_name[name_room], restart_new[name_room],
    density_new[name_room];

const char* signal_name(int sig) {
  switch (sig) {
    case SIGTERM:
      return "SIGTERM";
    case SIGINT:
      return "SIGINT";
    case SIGHUP:
      return "SIGHUP";
    default:
      return "a signal";
  }
}

// The line that says so (with its leading blank, no end of line), built
// with what a handler may call.
std::size_t stop_line(int sig, char* buf, std::size_t room) {
  std::size_t n = 0;
  auto put = [&](const char* s) {
    for (; *s != '\0' && n + 1 < room; ++s) buf[n++] = *s;
  };
  put(" Run stopped by the signal ");
  put(signal_name(sig));
  put(": the job being run did not end, and no data set after it was run.");
  buf[n] = '\0';
  return n;
}

void copy_name(char* to, const std::string& from) {
  const std::string n = trim(from);
  const std::size_t k = n.size() < name_room ? n.size() : 0;  // (a name too long is not kept)
  std::memcpy(to, n.data(), k);
  to[k] = '\0';
}

void write_all(int fd, const char* p, std::size_t n) {
  while (n > 0) {
    const ssize_t w = ::write(fd, p, n);
    if (w <= 0) return;
    p += w;
    n -= static_cast<std::size_t>(w);
  }
}

// The end in the handler: async-signal-safe calls only.
[[noreturn]] void end_in_handler(int sig) {
  char line[256];
  const std::size_t n = stop_line(sig, line, sizeof line);
  write_all(2, line, n);
  write_all(2, "\n", 1);
  if (names_ready) {
    std::atomic_signal_fence(std::memory_order_acquire);
    if (output_name[0] != '\0') {
      const int fd = ::open(output_name, O_WRONLY | O_APPEND | O_NOFOLLOW | O_CLOEXEC);
      if (fd >= 0) {
        struct stat st;
        char last = '\n';
        if (::fstat(fd, &st) == 0 && st.st_size > 0 && ::pread(fd, &last, 1, st.st_size - 1) != 1) last = '\n';
        if (last != '\n') write_all(fd, "\n", 1);
        write_all(fd, "\n", 1);
        write_all(fd, line, n);
        write_all(fd, "\n", 1);
        ::close(fd);
      }
    }
    for (const char* f : {working_name, stop_name, restart_new, density_new})
      if (f[0] != '\0') ::unlink(f);
  }
  ::_exit(128 + sig);
}

extern "C" void on_stop_signal(int sig) {
  if (pending != 0) end_in_handler(sig);  // a second signal
  pending = sig;
  ::alarm(fallback_seconds);
}

extern "C" void on_fallback_alarm(int) {
  if (pending != 0) end_in_handler(static_cast<int>(pending));
}

}  // namespace

void install_stop_signals() {
  struct sigaction sa;
  std::memset(&sa, 0, sizeof sa);
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sa.sa_handler = on_stop_signal;
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&sa.sa_mask, sig);
  sigaddset(&sa.sa_mask, SIGALRM);
  for (int sig : {SIGTERM, SIGINT, SIGHUP}) ::sigaction(sig, &sa, nullptr);
  sa.sa_handler = on_fallback_alarm;
  ::sigaction(SIGALRM, &sa, nullptr);
}

void note_run_files() {
  names_ready = 0;
  std::atomic_signal_fence(std::memory_order_release);
  copy_name(output_name, files::is_open(chanel_c::iw) || files::file_exists(chanel_c::output_fn) ? chanel_c::output_fn
                                                                                                 : std::string());
  copy_name(working_name, chanel_c::input_fn);
  copy_name(stop_name, chanel_c::end_fn);
  copy_name(restart_new, trim(chanel_c::restart_fn) + ".new");
  copy_name(density_new, trim(chanel_c::density_fn) + ".new");
  std::atomic_signal_fence(std::memory_order_release);
  names_ready = 1;
}

void stop_if_signalled() {
  const int sig = static_cast<int>(pending);
  if (sig == 0) return;
  ::alarm(0);  // the handler's own end is not needed now
  char line[256];
  stop_line(sig, line, sizeof line);
  if (files::is_open(chanel_c::iw)) {
    files::write_line(chanel_c::iw, "");
    files::write_line(chanel_c::iw, line);
  }
  files::write_line(0, line);
  // The working copy, the stop file and a restart or density file being
  // written go; what was written whole stays.
  files::close_unit(chanel_c::ir, true);
  if (files::is_open(chanel_c::iend)) files::close_unit(chanel_c::iend, true);
  if (len_trim(chanel_c::end_fn) > 0) {
    for (const std::string& f : {trim(chanel_c::end_fn), trim(chanel_c::restart_fn) + ".new",
                                 trim(chanel_c::density_fn) + ".new"})
      if (files::file_exists(f)) files::delete_file(f);
  }
  files::close_all();
  ::_exit(128 + sig);
}

}  // namespace karvo
