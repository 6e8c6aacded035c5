// Runs that must end, within their CPU time, with their message and an
// exit status that tells a script what happened (0 every job completed, 1
// a job ended with an error, 2 the input could not be read): a second run
// of a job name that is running, links in the place of the job's files, a
// full disk, a folder that may not be written, damaged or endless named
// files, dots in folder names, the command line's options, and no argument
// with an open standard input.  No row may write a file outside the job's own.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "main/main.h"
#include "modules/files.h"
#include "program_run.h"

namespace fs = std::filesystem;
using namespace karvo::test_support;

namespace {

using Texts = std::vector<std::string>;

const std::string first = "PM6 1SCF\nfirst\nruns before the hostile one\nH 0 0 0\nH 0.75 0 0\n\n";
const std::string last = "PM6 1SCF\nlast\n still runs after the hostile one\nH 0 0 0\nH 0.76 0 0\n\n";
const std::string water = "PM6 1SCF\nwater\n\nO 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n\n";
// A job with a long output (about 20 kB), for a file-size limit to cut.
const std::string benzene =
    "PM6 1SCF VECTORS DENSITY\nbenzene\n\nC 0 0 0\nC 1.39 0 0\nC 2.08 1.2 0\nC 1.39 2.41 0\nC 0 2.41 0\n"
    "C -0.69 1.2 0\nH -0.54 -0.94 0\nH 1.93 -0.94 0\nH 3.16 1.2 0\nH 1.93 3.35 0\nH -0.54 3.35 0\nH -1.77 1.2 0\n\n";
const std::string victim_text = "a file that is not the job's\n";

enum class How {
  exec,         // the program, standard input at its end
  open_stdin,   // the program, standard input a pipe that stays open and silent
  nobody,       // the program as a user without root's rights (skipped when that cannot be had)
  small_files,  // the program's entry in a child whose files may not grow past 12000 bytes
};

struct Ended {
  int status = -1;  // exit status, -1 when killed
  double cpu_seconds = 0;
  std::string out, err;
};

// Runs the program in `dir` with `args`, its output streams caught beside
// the folder, under a CPU limit of 30 s (see BoundedRun).
Ended run(const fs::path& dir, const std::vector<std::string>& args, How how) {
  const std::string out_name = (dir.parent_path() / "stdout.txt").string();
  const std::string err_name = (dir.parent_path() / "stderr.txt").string();
  int pipe_fd[2] = {-1, -1};
  if (how == How::open_stdin && ::pipe(pipe_fd) != 0) return {};
  BoundedRun child(30, [&] {
    if (::chdir(dir.c_str()) != 0) ::_exit(100);
    const int in = how == How::open_stdin ? pipe_fd[0] : ::open("/dev/null", O_RDONLY);
    const int out = ::open(out_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    const int err = ::open(err_name.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    if (in < 0 || out < 0 || err < 0) ::_exit(101);
    ::dup2(in, 0);
    ::dup2(out, 1);
    ::dup2(err, 2);
    if (how == How::nobody) {
      const passwd* pw = ::getpwnam("nobody");
      if (!pw || ::setgid(pw->pw_gid) != 0 || ::setuid(pw->pw_uid) != 0) ::_exit(102);
    }
    std::vector<char*> argv;
    std::string program = KARVO_BINARY;
    argv.push_back(program.data());
    std::vector<std::string> a = args;
    for (auto& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    if (how == How::small_files) {
      // A disk that fills: writes past the limit fail (EFBIG) instead of
      // ending the process, and a failed write is tried again twice, at once.
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit lim{12000, 12000};
      ::setrlimit(RLIMIT_FSIZE, &lim);
      karvo::files::write_retries = 2;
      karvo::files::write_retry_pause = 0;
      ::_exit(karvo::run_program(static_cast<int>(argv.size()) - 1, argv.data()));
    }
    ::execv(KARVO_BINARY, argv.data());
    // (a build under a folder that user nobody may not enter)
    ::_exit(how == How::nobody ? 104 : 103);
  });
  if (pipe_fd[0] >= 0) ::close(pipe_fd[0]);
  Ended e;
  const int ws = child.wait();
  if (pipe_fd[1] >= 0) ::close(pipe_fd[1]);
  e.cpu_seconds = child.cpu_seconds;
  e.status = WIFEXITED(ws) ? WEXITSTATUS(ws) : -1;
  e.out = slurp(out_name);
  e.err = slurp(err_name);
  return e;
}

void write(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// A holder of the job name "job" in the folder, as a running first run has it.
pid_t holder = -1;
void hold_job_in(const fs::path& dir) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  holder = ::fork();
  if (holder == 0) {
    const int st = karvo::files::hold_job((dir / "job.out").string());
    char c = st == 0 ? 'y' : 'n';
    if (::write(ready[1], &c, 1) != 1) ::_exit(1);
    ::pause();
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(c, 'y');
}

// The program started on job.kar in the folder, not waited for.
pid_t start_program(const fs::path& dir) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    if (::chdir(dir.c_str()) != 0 || null < 0) ::_exit(100);
    ::dup2(null, 0);
    ::dup2(null, 1);
    ::dup2(null, 2);
    ::execl(KARVO_BINARY, KARVO_BINARY, "job.kar", static_cast<char*>(nullptr));
    ::_exit(103);
  }
  return pid;
}

// Whether the process takes a lock on a file (seen in /proc/locks) before it ends.
bool wait_for_lock_of(pid_t pid) {
  const std::string mark = " " + std::to_string(pid) + " ";
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(wall_backstop(30));
  while (std::chrono::steady_clock::now() < end) {
    std::ifstream in("/proc/locks");
    std::string l;
    while (std::getline(in, l))
      if (l.find("FLOCK") != std::string::npos && l.find(mark) != std::string::npos) return true;
    if (::waitpid(pid, nullptr, WNOHANG) == pid) return false;
    ::usleep(500);
  }
  return false;
}

// Every binary record of a density file: its values (after the counts of
// the first record) made NaN, its size and framing kept.
void poison_density(const fs::path& p) {
  std::string b = slurp(p);
  ASSERT_GT(b.size(), 24u);
  std::size_t at = 0;
  bool first_record = true;
  const double nan = std::nan("");
  while (at + 8 <= b.size()) {
    std::uint32_t n;
    std::memcpy(&n, b.data() + at, 4);
    std::size_t from = at + 4 + (first_record ? 8 : 0);
    for (std::size_t k = from; k + 8 <= at + 4 + n; k += 8) std::memcpy(b.data() + k, &nan, 8);
    at += 8 + n;
    first_record = false;
  }
  write(p, b);
}

struct Row {
  const char* name;
  std::function<void(const fs::path&)> setup;  // in the job's folder, before the run
  std::vector<std::string> args;               // the command line
  How how;
  int status;
  Texts err;     // in the standard error stream
  Texts out;     // in the job's output file, in order (empty: not read)
  Texts absent;  // in neither
  bool last_runs;
  std::string std_out;  // in the standard output ("" : nothing asked)
  std::function<void(const fs::path&, const Ended&)> check;  // anything else
};

const std::string out_link_msg = "is a link (or one of several names of a file): KARVO writes no file through a link.";

std::vector<Row> rows() {
  const Texts none;
  return {
      // A second run of a job name that is running does not start, and
      // leaves the first run's output alone; once the first run is gone
      // (killed, its lock dropped by the kernel) the job runs.
      {"second_run_of_a_running_job",
       [](const fs::path& d) {
         write(d / "job.kar", first + last);
         write(d / "job.out", "the first run's output\n");
         hold_job_in(d);
       },
       {"job.kar"}, How::exec, 1,
       {" Job \"job\" is already running: a second run of it does not start."}, {}, none, false, "",
       [](const fs::path& d, const Ended&) {
         EXPECT_EQ(slurp(d / "job.out"), "the first run's output\n");
         ::kill(holder, SIGKILL);
         ::waitpid(holder, nullptr, 0);
         const Ended again = run(d, {"job.kar"}, How::exec);
         EXPECT_EQ(again.status, 0) << again.err;
         expect_last_data_set_runs(lines_of(slurp(d / "job.out")), slurp(d / "job.out"));
         // Two runs of the program: the second, started while the first
         // holds the name (stopped there), refuses; the first then ends
         // with every data set run and an output of its own alone.
         std::string many;
         for (int k = 0; k < 200; ++k) many += first;
         write(d / "job.kar", many + last);
         const pid_t a = start_program(d);
         ASSERT_GT(a, 0);
         if (!wait_for_lock_of(a)) {
           ::waitpid(a, nullptr, 0);
           GTEST_SKIP() << "the first run ended before its lock was seen";
         }
         ::kill(a, SIGSTOP);
         const Ended b = run(d, {"job.kar"}, How::exec);
         ::kill(a, SIGCONT);
         int ws = 0;
         ::waitpid(a, &ws, 0);
         EXPECT_EQ(b.status, 1);
         EXPECT_NE(b.err.find(" Job \"job\" is already running"), std::string::npos) << b.err;
         EXPECT_TRUE(WIFEXITED(ws) && WEXITSTATUS(ws) == 0) << ws;
         const OutputText o{lines_of(slurp(d / "job.out")), slurp(d / "job.out")};
         EXPECT_EQ(o.count(" == KARVO DONE =="), 201);
         EXPECT_EQ(o.text.find('\0'), std::string::npos);
         expect_last_data_set_runs(o.lines, "");
       }},
      // Links in the place of the job's files are never followed.
      {"output_file_a_link",
       [](const fs::path& d) {
         write(d / "job.kar", first + last);
         fs::create_symlink("../outside/victim", d / "job.out");
       },
       {"job.kar"}, How::exec, 1, {"File \"job.out\" " + out_link_msg, "the run does not start"}, {}, none, false,
       "", nullptr},
      {"archive_a_link",
       [](const fs::path& d) {
         write(d / "job.kar", first + last);
         fs::create_symlink("../outside/victim", d / "job.arc");
       },
       {"job.kar"}, How::exec, 1, {"File \"job.arc\" " + out_link_msg}, {" == KARVO DONE =="}, none, true, "",
       nullptr},
      {"archive_a_second_name",
       [](const fs::path& d) {
         write(d / "job.kar", first + last);
         fs::create_hard_link(d / ".." / "outside" / "victim", d / "job.arc");
       },
       {"job.kar"}, How::exec, 1, {"File \"job.arc\" " + out_link_msg}, {" == KARVO DONE =="}, none, true, "",
       nullptr},
      {"working_copy_a_link",
       [](const fs::path& d) {
         write(d / "job.kar", first + last);
         fs::create_symlink("../outside/victim", d / "job.temp");
       },
       {"job.kar"}, How::exec, 0, {}, {" == KARVO DONE =="}, none, true, "",
       [](const fs::path& d, const Ended&) { EXPECT_TRUE(fs::is_symlink(d / "job.temp")); }},
      // A full disk: the write is tried again a bounded number of times,
      // then the run ends with its message; the first job's files stay.
      {"full_disk", [](const fs::path& d) { write(d / "job.kar", water + benzene + last); }, {"job.kar"},
       How::small_files, 1,
       {"  2 File \"job.out\" is unavailable for use", "  1 File \"job.out\" is unavailable for use",
        "Job abandoned due to output file being unavailable", "Writing the file \"job.out\" failed"},
       {" water", " == KARVO DONE =="}, {" still runs after the hostile one"}, false, "",
       [](const fs::path& d, const Ended&) {
         // The first job's archive entry, written before the disk filled, stays.
         EXPECT_NE(slurp(d / "job.arc").find(" water"), std::string::npos) << slurp(d / "job.arc");
       }},
      // A folder that may not be written: said on the standard error stream.
      {"read_only_folder",
       [](const fs::path& d) {
         write(d / "job.kar", first + last);
         fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
       },
       {"job.kar"}, How::nobody, 1,
       {" The output file \"job.out\" cannot be written (permission denied): the run does not start."}, {}, none,
       false, "", nullptr},
      // A density file of the right size full of NaN is corrupt.
      {"density_of_nan",
       [](const fs::path& d) {
         write(d / "job.kar", "PM6 1SCF DENOUT\nwriter\n\nH 0 0 0\nH 0.75 0 0\n\n");
         ASSERT_EQ(run(d, {"job.kar"}, How::exec).status, 0);
         poison_density(d / "job.den");
         write(d / "job.kar", "PM6 1SCF OLDENS\nreader\n\nH 0 0 0\nH 0.75 0 0\n\n" + last);
       },
       {"job.kar"}, How::exec, 1, {}, {" reader", " Density Restart File missing or corrupt", " == KARVO DONE =="},
       none, true, "",
       [](const fs::path& d, const Ended&) {
         // Only the last data set reaches a field: the reader's job ends at the density.
         const OutputText o{lines_of(slurp(d / "job.out")), slurp(d / "job.out")};
         EXPECT_EQ(o.count("SCF FIELD WAS ACHIEVED"), 1) << o.text;
       }},
      // A FIFO as the potential's restart file is refused, not waited on.
      {"esp_restart_a_fifo",
       [](const fs::path& d) {
         write(d / "job.kar", "PM6 1SCF ESP ESPRST\nesp\n\nO 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n\n" + last);
         ASSERT_EQ(::mkfifo((d / "job.esr").c_str(), 0600), 0);
       },
       {"job.kar"}, How::exec, 0, {},
       {" ESPRST: the potential restart file job.esr cannot be opened; the potential is computed afresh",
        " == KARVO DONE =="},
       none, true, "", nullptr},
      // Only the file name's own suffix makes the job name.
      {"dot_in_a_folder_name",
       [](const fs::path& d) {
         fs::create_directory(d / "my.data");
         write(d / "my.data" / "job.kar", first + last);
       },
       {"my.data/job.kar"}, How::exec, 0, {}, {}, none, false, "",
       [](const fs::path& d, const Ended&) {
         EXPECT_TRUE(fs::exists(d / "my.data" / "job.out"));
         expect_last_data_set_runs(lines_of(slurp(d / "my.data" / "job.out")), slurp(d / "my.data" / "job.out"));
       }},
      {"archive_suffix_in_a_folder_name",
       [](const fs::path& d) {
         fs::create_directory(d / "x.arc.d");
         write(d / "x.arc.d" / "job.kar", first + last);
       },
       {"x.arc.d/job.kar"}, How::exec, 0, {}, {}, {"The data set was defined as an ARC file"}, false, "",
       [](const fs::path& d, const Ended&) {
         EXPECT_TRUE(fs::exists(d / "x.arc.d" / "job.out"));
         expect_last_data_set_runs(lines_of(slurp(d / "x.arc.d" / "job.out")), slurp(d / "x.arc.d" / "job.out"));
       }},
      {"pointer_into_a_dotted_folder",
       [](const fs::path& d) {
         fs::create_directory(d / "my.kar.d");
         write(d / "my.kar.d" / "job.dat", first + last);
         write(d / "job.kar", "DATA=" + (d / "my.kar.d" / "job.dat").string() + " (the jobs)\n");
       },
       {"job.kar"}, How::exec, 0, {}, {" == KARVO DONE =="}, none, true, "", nullptr},
      // Exit statuses.
      {"missing_data_set", nullptr, {"job.kar"}, How::exec, 2,
       {"The input data file \"job\" does not exist."}, {}, none, false, "", nullptr},
      {"unreadable_data_set", [](const fs::path& d) { fs::create_directory(d / "job.kar"); }, {"job.kar"}, How::exec,
       2, {" Data file: 'job.kar' exists, but it cannot be opened."}, {}, none, false, "", nullptr},
      {"a_job_ends_with_an_error",
       [](const fs::path& d) { write(d / "job.kar", first + "PM6 1SCF DOUBLET\nbad\n\nH 0 0 0\nH 0.75 0 0\n\n" + last); }, {"job.kar"},
       How::exec, 1, {}, {" == KARVO DONE ==", "DOUBLET SPECIFIED WITH EVEN NUMBER OF ELECTRONS", " == KARVO DONE =="},
       none, true, "", nullptr},
      {"every_job_completes", [](const fs::path& d) { write(d / "job.kar", first + last); }, {"job.kar"}, How::exec,
       0, {}, {" == KARVO DONE =="}, none, true, "", nullptr},
      // No argument: the usage, and no wait for a reply that never comes.
      {"no_argument_open_stdin", nullptr, {}, How::open_stdin, 2,
       {" KARVO takes one argument, the name of the data set to run"}, {}, {" Press (return) to continue"}, false, "",
       nullptr},
      // The command line's options.
      {"option_h", nullptr, {"-h"}, How::exec, 0, {}, {}, none, false,
       " KARVO takes one argument, the name of the data set to run", nullptr},
      {"option_help", nullptr, {"--help"}, How::exec, 0, {}, {}, none, false,
       " KARVO takes one argument, the name of the data set to run", nullptr},
      {"option_version", nullptr, {"--version"}, How::exec, 0, {}, {}, none, false, "KARVO2009 (Version: 11.366)",
       nullptr},
      {"option_unknown", nullptr, {"--verbose"}, How::exec, 2,
       {" Unknown option \"--verbose\"", " KARVO takes one argument, the name of the data set to run"}, {}, none,
       false, "", [](const fs::path&, const Ended& e) { EXPECT_EQ(e.out, ""); }},
  };
}

class RunEnds : public ::testing::TestWithParam<Row> {};

TEST_P(RunEnds, WithinSecondsWithItsMessageAndStatus) {
  const Row& r = GetParam();
  const fs::path top = scratch_folder("karvo_ends_", r.name, "run");
  fs::remove_all(top);
  const fs::path dir = top / "job", outside = top / "outside";
  fs::create_directories(dir);
  fs::create_directories(outside);
  write(outside / "victim", victim_text);
  if (r.how == How::nobody && ::geteuid() == 0) {
    // The folders must be reachable for the other user.
    fs::permissions(top, fs::perms::all);
    fs::permissions(outside, fs::perms::all);
  }
  if (r.setup) r.setup(dir);
  if (HasFatalFailure()) return;
  if (r.how == How::nobody && ::geteuid() == 0 && !::getpwnam("nobody")) GTEST_SKIP() << "no user nobody";
  const std::vector<fs::path> before = [&] {
    std::vector<fs::path> v;
    for (auto& e : fs::recursive_directory_iterator(dir)) v.push_back(e.path());
    return v;
  }();

  const Ended e = run(dir, r.args, r.how);
  if (r.how == How::nobody && e.status == 102) GTEST_SKIP() << "cannot become user nobody";
  if (r.how == How::nobody && e.status == 104) GTEST_SKIP() << "user nobody cannot run " << KARVO_BINARY;
  if (r.how == How::nobody && ::geteuid() != 0 && ::access(dir.c_str(), W_OK) == 0)
    GTEST_SKIP() << "this user may write to a read-only folder";

  EXPECT_EQ(e.status, r.status) << "after " << e.cpu_seconds << " s of CPU time\n" << e.err;
  for (const char* bad : {"runtime error", "AddressSanitizer", "terminate called"})
    EXPECT_EQ(e.err.find(bad), std::string::npos) << e.err;
  for (const std::string& t : r.err) EXPECT_NE(e.err.find(t), std::string::npos) << "stderr lacks [" << t << "]\n" << e.err;
  const std::string output = slurp(dir / "job.out");
  if (!r.out.empty()) expect_in_order(lines_of(output), r.out, output);
  for (const std::string& t : r.absent) {
    EXPECT_EQ(e.err.find(t), std::string::npos) << t;
    EXPECT_EQ(output.find(t), std::string::npos) << t;
  }
  if (r.last_runs) expect_last_data_set_runs(lines_of(output), output);
  if (!r.std_out.empty()) {
    EXPECT_NE(e.out.find(r.std_out), std::string::npos) << e.out;
  }
  EXPECT_EQ(output.find('\0'), std::string::npos);
  // Nothing outside the job's own files was written, and no working copy
  // is left; a run that started nothing made no file.
  EXPECT_EQ(slurp(outside / "victim"), victim_text);
  for (auto& f : fs::recursive_directory_iterator(dir)) {
    const std::string n = f.path().filename().string();
    EXPECT_TRUE(n.rfind("job.", 0) == 0 || fs::is_directory(f.path()))
        << f.path();
    EXPECT_FALSE(n.size() > 5 && n.substr(n.size() - 5) == ".temp" && !fs::is_symlink(f.path())) << f.path();
  }
  if (r.args.empty() || r.args[0][0] == '-' || r.how == How::nobody) {
    std::vector<fs::path> after;
    for (auto& f : fs::recursive_directory_iterator(dir)) after.push_back(f.path());
    EXPECT_EQ(after, before) << "a file was made";
  }
  if (r.check) r.check(dir, e);
  fs::permissions(dir, fs::perms::all);
  if (!HasFailure()) fs::remove_all(top);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunEnds, ::testing::ValuesIn(rows()),
                         [](const ::testing::TestParamInfo<Row>& i) { return std::string(i.param.name); });

}  // namespace
