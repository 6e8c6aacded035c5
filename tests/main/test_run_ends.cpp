// Runs that must end, within their CPU time, with their message and an
// exit status that tells a script what happened (0 every job completed, 1
// a job ended with an error, 2 the input could not be read): a second run
// of a job name that is running, links in the place of the job's files, a
// full disk or a file-size limit, a folder or an archive that may not be
// written, damaged or endless named files and restart records, dots in
// folder names, the command line's options, and no argument with an open
// standard input.  No row may write a file outside the job's own.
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
#include <cstdint>
#include <cstdio>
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
  file_limit,   // the program under the same limit (ulimit -f), the signal at its default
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
    if (how == How::file_limit) {
      ::signal(SIGXFSZ, SIG_DFL);
      rlimit lim{12000, 12000};
      ::setrlimit(RLIMIT_FSIZE, &lim);
    }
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
// the first record) made NaN (or `value`), its size and framing kept.
void poison_density(const fs::path& p, double value = std::nan("")) {
  std::string b = slurp(p);
  ASSERT_GT(b.size(), 24u);
  std::size_t at = 0;
  bool first_record = true;
  const double nan = value;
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

// A damage of a restart or density file, in one of its records (1 the
// first): the real at byte `at` of the record (counted from its end when
// negative) made a NaN or an infinity, the integer there made `value`, the
// file cut in the middle of the record, or the record made one real longer
// (its framing kept).  The reader must end the job with its own message.
struct Damage {
  int record;
  long at;
  enum What { nan, inf, integer, cut, longer } what;
  int value;
  std::string message;
};

void damage(const fs::path& p, const Damage& d) {
  std::string b = slurp(p);
  std::size_t start = 0, n = 0;
  for (int k = 1;; ++k) {
    ASSERT_LE(start + 8, b.size()) << "no record " << d.record << " in " << p;
    std::uint32_t len;
    std::memcpy(&len, b.data() + start, 4);
    if (k == d.record) {
      n = len;
      break;
    }
    start += 8 + len;
  }
  const std::size_t first = start + 4, at = d.at < 0 ? first + n - static_cast<std::size_t>(-d.at) : first + d.at;
  const double nan = std::nan(""), inf = HUGE_VAL;
  const std::int32_t v = d.value;
  switch (d.what) {
    case Damage::nan:
      std::memcpy(b.data() + at, &nan, 8);
      break;
    case Damage::inf:
      std::memcpy(b.data() + at, &inf, 8);
      break;
    case Damage::integer:
      std::memcpy(b.data() + at, &v, 4);
      break;
    case Damage::cut:
      b.resize(first + n / 2);
      break;
    case Damage::longer: {
      const std::uint32_t len = static_cast<std::uint32_t>(n + 8);
      b.insert(first + n, std::string(8, '\0'));
      std::memcpy(b.data() + start, &len, 4);
      std::memcpy(b.data() + first + n + 8, &len, 4);
      break;
    }
  }
  write(p, b);
}

// The writer's data set run, its file kept as job.pristine; then the file
// damaged and the reader's data set, with the last one after it, made the
// job.
std::function<void(const fs::path&)> damaged(const std::string& writer, const std::string& reader,
                                              const std::string& file, const Damage& d) {
  return [=](const fs::path& dir) {
    write(dir / "job.kar", writer);
    // (a search stopped by its cycle limit ends with status 1, its file written)
    const Ended w = run(dir, {"job.kar"}, How::exec);
    ASSERT_LE(w.status, 1) << w.err;
    ASSERT_TRUE(fs::exists(dir / file));
    fs::copy_file(dir / file, dir / "job.pristine", fs::copy_options::overwrite_existing);
    damage(dir / file, d);
    write(dir / "job.kar", reader + last);
  };
}

// Each further damage of the same file ends the reader's job the same way:
// its message, exit status 1, and the last data set runs.
std::function<void(const fs::path&, const Ended&)> each_refused(const std::string& file, std::vector<Damage> more) {
  return [=](const fs::path& dir, const Ended&) {
    for (const Damage& d : more) {
      SCOPED_TRACE("record " + std::to_string(d.record) + " at " + std::to_string(d.at) + ", kind " +
                   std::to_string(static_cast<int>(d.what)));
      fs::copy_file(dir / "job.pristine", dir / file, fs::copy_options::overwrite_existing);
      damage(dir / file, d);
      const Ended e = run(dir, {"job.kar"}, How::exec);
      EXPECT_EQ(e.status, 1) << e.err;
      const std::string out = slurp(dir / "job.out");
      expect_in_order(lines_of(out), {d.message, " still runs after the hostile one", " == KARVO DONE =="}, out);
    }
  };
}

// A density in its text form (the orbital and atom counts, then the
// values) with its first value replaced by `value`.
std::string first_density_value_made(std::string text, const std::string& value) {
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    at = text.find_first_not_of(" \n", at);
    if (k < 2) at = text.find_first_of(" \n", at);
  }
  return text.replace(at, text.find_first_of(" \n", at) - at, value);
}

// The restart files' writers and readers: water stopped after three cycles
// (EF, BFGS, L-BFGS), HCN after one (SIGMA, NLLSQ), the angle path over a
// list stopped after two points; each resumed with RESTART.
const std::string bent_water = "\n\nO\nH  1.10 1\nH  0.90 1  130.0 1  0.0 0  1 2\n\n";
const std::string bent_hcn = "\n\nC\nN  1.17 1\nH  1.20 1  70.0 1  0.0 0  1 2\n\n";
const std::string angle_path = "\n\nO\nH  0.96 1\nH  0.96 1  100.0 -1  0.0 0  1 2\n\n110 120 130\n\n";
const std::string ef_currupt = "Restart file is currupt";
const std::string bfgs_corrupt = "RESTART FILE EXISTS, BUT IS CORRUPT";
const std::string variables_corrupt = " RESTART file missing or corrupt";
const std::string sigma_corrupt = "PROBLEMS READING RESTART FILE";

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
  bool makes_nothing = false;  // the run leaves the folder as it found it
};

// The run's own words for a first data set without atoms.
const Texts no_atoms_said = {" Data set exists, but does not contain any atoms.",
                             "     (Check the first few lines of the data-set for an extra blank line.",
                             "      If there is an extra line, delete it and re-submit.)"};
const std::string rest_not_run =
    " The first data set could not be read: the run ends here, and the data sets after it were not run.";
Texts with(Texts a, const std::string& b) {
  a.push_back(b);
  return a;
}
const std::string dummies_said = " (The geometry holds only dummy atoms and translation vectors.)";
const std::string point_charges_said = " (The geometry holds only point charges, dummy atoms and translation vectors.)";
const std::string only_dummies = "PM6 1SCF\ndummies\n\nXX 0 0 0\nXX 1 0 0\n\n";
// PDB records of lone pairs only, which give no atom.
const std::string lone_pairs =
    "ATOM      1  L   MET A  41       1.177 -10.035  -3.493  1.00  2.04           L\n"
    "ATOM      2  L   MET A  41       2.177 -10.035  -3.493  1.00  2.04           L\n";
// Only the first and the last data set reach a field.
void two_fields(const fs::path& d, const Ended&) {
  const OutputText o{lines_of(slurp(d / "job.out")), slurp(d / "job.out")};
  EXPECT_EQ(o.count("SCF FIELD WAS ACHIEVED"), 2) << o.text;
}

// The data set run once, its archive kept as job.before, and its output
// and the data set gone: what is left is an archive to read back.
void write_archive(const fs::path& d, const std::string& jobs) {
  write(d / "job.kar", jobs);
  const Ended w = run(d, {"job.kar"}, How::exec);
  ASSERT_EQ(w.status, 0) << w.err;
  fs::copy_file(d / "job.arc", d / "job.before", fs::copy_options::overwrite_existing);
  fs::remove(d / "job.out");
  fs::remove(d / "job.kar");
}
const std::string archive_moved =
    "\" is the job's archive: the archive of this run is written to \"job.new.arc\".";
// The archive read is as it was, each of its `jobs` ran once, and the new
// archive holds the same heats.
std::function<void(const fs::path&, const Ended&)> archive_kept(int jobs) {
  return [jobs](const fs::path& d, const Ended&) {
    EXPECT_EQ(slurp(d / "job.arc"), slurp(d / "job.before"));
    const OutputText o{lines_of(slurp(d / "job.out")), slurp(d / "job.out")};
    EXPECT_EQ(o.count(" == KARVO DONE =="), jobs) << o.text;
    const OutputText a{lines_of(slurp(d / "job.new.arc")), slurp(d / "job.new.arc")};
    EXPECT_EQ(a.count("FINAL GEOMETRY OBTAINED"), jobs) << a.text;
    // (a geometry optimised again from its archived form may move the heat in its last digits)
    const auto heats = [](const std::string& text) {
      std::vector<double> v;
      for (const auto& l : lines_of(text))
        if (const auto at = l.find("HEAT OF FORMATION       ="); at != std::string::npos)
          v.push_back(std::stod(l.substr(at + 26)));
      return v;
    };
    const std::vector<double> was = heats(slurp(d / "job.before")), now = heats(a.text);
    ASSERT_EQ(now.size(), was.size()) << a.text;
    for (std::size_t k = 0; k < was.size(); ++k) EXPECT_NEAR(now[k], was[k], 0.01) << a.text;
  };
}

// A data set in the folder job.d, run from the folder above it: the files
// its lines name are beside it, and its output is there.
const std::string formaldehyde = "C 0 0 0\nO 1.22 0 0\nH -0.55 0.94 0\nH -0.55 -0.94 0\n\n";
const std::string water_atoms = water.substr(water.find("O 0"));
void in_job_d(const fs::path& d, const std::string& data_set, const std::vector<std::pair<std::string, std::string>>& files) {
  fs::create_directories(d / "job.d");
  write(d / "job.d" / "job.kar", data_set);
  for (const auto& f : files) {
    fs::create_directories((d / "job.d" / f.first).parent_path());
    write(d / "job.d" / f.first, f.second);
  }
}
std::function<void(const fs::path&, const Ended&)> job_d_out(Texts want) {
  return [want](const fs::path& d, const Ended&) {
    const std::string out = slurp(d / "job.d" / "job.out");
    expect_in_order(lines_of(out), want, out);
  };
}
// A file that a keyword names and the run writes: refused before anything
// is written, the file as it was.
std::string named_by(const std::string& file, const std::string& key, const std::string& job_file) {
  return "The file \"" + file + "\", named by " + key + ", is the job's file \"" + job_file +
         "\", which the run writes: the run does not start.";
}
std::function<void(const fs::path&, const Ended&)> kept(const std::string& file, const std::string& text) {
  return [file, text](const fs::path& d, const Ended&) {
    EXPECT_EQ(slurp(d / file), text);
  };
}
const std::string no_archive_said = "but it does not appear to an archive file";
const std::string geometry_only = "0SCF\nwater, its geometry alone\n\n" + water_atoms;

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
      // An archive that cannot be written: the jobs run, the run says so
      // once on the standard error stream and ends with status 1.
      {"archive_of_another_user",
       [](const fs::path& d) {
         write(d / "job.kar", first + last);
         write(d / "job.arc", "an archive of another user\n");
         fs::permissions(d / "job.arc", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         // (an output of an earlier run of the user's own, in a folder the user may write)
         write(d / "job.out", "");
         const passwd* pw = ::getpwnam("nobody");
         if (::geteuid() == 0 && pw) {
           ASSERT_EQ(::chown((d / "job.out").c_str(), pw->pw_uid, pw->pw_gid), 0);
         }
         fs::permissions(d, fs::perms::all);
       },
       {"job.kar"}, How::nobody, 1,
       {" Could not open archive file, run continuing.",
        "    The archive \"job.arc\" cannot be written (permission denied); the results are in the output file."},
       {" Could not open archive file, run continuing.", " == KARVO DONE ==",
        " Could not open archive file, run continuing.", " == KARVO DONE =="},
       none, true, "",
       [](const fs::path& d, const Ended& e) {
         EXPECT_EQ(slurp(d / "job.arc"), "an archive of another user\n");
         EXPECT_EQ(lines_of(e.err).size(), 2u) << e.err;
       }},
      {"archive_a_folder",
       [](const fs::path& d) {
         write(d / "job.kar", first + last);
         fs::create_directory(d / "job.arc");
       },
       {"job.kar"}, How::exec, 1,
       {" Could not open archive file, run continuing.",
        "    The archive \"job.arc\" cannot be written (a folder has that name); the results are in the output file."},
       {" == KARVO DONE ==", " == KARVO DONE =="}, none, true, "",
       [](const fs::path& d, const Ended&) { EXPECT_TRUE(fs::is_empty(d / "job.arc")); }},
      {"working_copy_a_link",
       [](const fs::path& d) {
         write(d / "job.kar", first + last);
         fs::create_symlink("../outside/victim", d / "job.temp");
       },
       {"job.kar"}, How::exec, 0, {}, {" == KARVO DONE =="}, none, true, "",
       [](const fs::path& d, const Ended&) { EXPECT_TRUE(fs::is_symlink(d / "job.temp")); }},
      // A full disk: waiting cannot mend it, so the write is not tried
      // again as if the file were in use elsewhere; the run ends at once
      // with its message, and the first job's files stay.
      {"full_disk", [](const fs::path& d) { write(d / "job.kar", water + benzene + last); }, {"job.kar"},
       How::small_files, 1, {"Writing the file \"job.out\" failed (File too large): the run ends here."},
       {" water", " == KARVO DONE =="},
       {" still runs after the hostile one", "is unavailable for use", "in use elsewhere", "Job abandoned"}, false, "",
       [](const fs::path& d, const Ended&) {
         // The first job's archive entry, written before the disk filled, stays.
         EXPECT_NE(slurp(d / "job.arc").find(" water"), std::string::npos) << slurp(d / "job.arc");
       }},
      // The same under a file-size limit, the program itself taking care of
      // the signal: the write fails, and the full disk's path follows.
      {"file_size_limit", [](const fs::path& d) { write(d / "job.kar", water + benzene + last); }, {"job.kar"},
       How::file_limit, 1,
       {"Writing the file \"job.out\" failed (File too large)", "raise the file-size limit (ulimit -f) and re-submit."},
       {" water", " == KARVO DONE =="}, {" still runs after the hostile one", "in use elsewhere"}, false, "",
       [](const fs::path& d, const Ended&) {
         EXPECT_NE(slurp(d / "job.arc").find(" water"), std::string::npos) << slurp(d / "job.arc");
       }},
      // The working copy of the data set past the limit (blank lines are
      // copied too, where data follow them): the run does not start, and
      // leaves no copy.
      {"file_size_limit_working_copy",
       [](const fs::path& d) { write(d / "job.kar", first + std::string(60, '\n') + last); }, {"job.kar"},
       How::file_limit, 1, {"The run-time temporary file \"job.", "\" cannot be written to."},
       {" The run-time temporary file \"job."}, {" == KARVO DONE =="}, false, "", nullptr},
      // ... also when only the tail of the copy, still in the stream's
      // buffer at the end of the data set, passes it (12,101 bytes: the
      // blank line after the last data set is not copied).
      {"full_disk_working_copy_tail",
       [](const fs::path& d) { write(d / "job.kar", first + std::string(39, '\n') + last); }, {"job.kar"},
       How::small_files, 1, {"The run-time temporary file \"job.", "\" cannot be written to."},
       {" The run-time temporary file \"job."}, {" == KARVO DONE =="}, false, "", nullptr},
      // The limit met by the other files of a job: the auxiliary file ends
      // the run as the output does; a restart or density file that cannot be
      // written ends its job, and the next data set runs.
      {"file_size_limit_aux",
       [](const fs::path& d) {
         write(d / "job.kar", "PM6 1SCF AUX(PRECISION=9)" + benzene.substr(benzene.find('\n')) + last);
       },
       {"job.kar"}, How::file_limit, 1, {"Writing the file \"job.aux\" failed (File too large)"},
       {" == KARVO DONE ==", " Writing the file \"job.aux\" failed (File too large): the run ends here."},
       {" still runs after the hostile one"}, false, "", nullptr},
      {"file_size_limit_restart_file",
       [](const fs::path& d) { write(d / "job.kar", "PM6 CYCLES=1 XYZ" + benzene.substr(benzene.find('\n')) + last); },
       {"job.kar"}, How::file_limit, 1, {}, {" Cannot write restart file", " == KARVO DONE =="}, none, true, "",
       [](const fs::path& d, const Ended&) {
         EXPECT_FALSE(fs::exists(d / "job.res"));
         EXPECT_FALSE(fs::exists(d / "job.res.new"));
       }},
      // (a periodic dump that cannot be written lets its job go on, and
      // the run still ends with status 1)
      {"file_size_limit_periodic_restart_file",
       [](const fs::path& d) {
         write(d / "job.kar",
               "PM6 DUMP=0.001 XYZ NOXYZ GNORM=1\nethane, a dump every cycle\n\nC 0 0 0\nC 1.54 0 0\nH -0.36 1.03 0\n"
               "H -0.36 -0.51 0.89\nH -0.36 -0.51 -0.89\nH 1.9 -1.03 0\nH 1.9 0.51 0.89\nH 1.9 0.51 -0.89\n\n" +
                   last);
       },
       {"job.kar"}, How::file_limit, 1, {},
       {" Cannot write restart file", " FINAL HEAT OF FORMATION =", " == KARVO DONE =="}, none, true, "", nullptr},
      {"file_size_limit_density_file",
       [](const fs::path& d) {
         std::string chlorine = "PM6 1SCF DENOUT NOXYZ\nfour chlorine molecules, 72 orbitals\n\n";
         for (int k = 0; k < 4; ++k)
           chlorine += "Cl " + std::to_string(4 * k) + " 0 0\nCl " + std::to_string(4 * k) + " 1.99 0\n";
         write(d / "job.kar", chlorine + "\n" + last);
       },
       {"job.kar"}, How::file_limit, 1, {}, {" Cannot write density matrix to file", " == KARVO DONE =="}, none, true,
       "",
       [](const fs::path& d, const Ended&) {
         EXPECT_FALSE(fs::exists(d / "job.den"));
         EXPECT_FALSE(fs::exists(d / "job.den.new"));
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
      // ... and so is one whose record holds a value more than its counts say.
      {"density_record_too_long",
       damaged("PM6 1SCF DENOUT\nwriter\n\nH 0 0 0\nH 0.75 0 0\n\n", "PM6 1SCF OLDENS\nreader\n\nH 0 0 0\nH 0.75 0 0\n\n",
               "job.den", {1, 0, Damage::longer, 0, ""}),
       {"job.kar"}, How::exec, 1, {}, {" reader", " Density Restart File missing or corrupt", " == KARVO DONE =="},
       none, true, "", nullptr},
      // The text form of the density: a value that is not finite is damage.
      {"density_text_of_nan",
       [](const fs::path& d) {
         write(d / "job.kar", "PM6 1SCF DENOUTF\nwriter\n\nH 0 0 0\nH 0.75 0 0\n\n");
         ASSERT_EQ(run(d, {"job.kar"}, How::exec).status, 0);
         fs::copy_file(d / "job.den", d / "job.pristine");
         write(d / "job.den", first_density_value_made(slurp(d / "job.pristine"), "nan"));
         write(d / "job.kar", "PM6 1SCF OLDENS DENOUTF\nreader\n\nH 0 0 0\nH 0.75 0 0\n\n" + last);
       },
       {"job.kar"}, How::exec, 1, {}, {" reader", " Density Restart File missing or corrupt", " == KARVO DONE =="},
       {"NaN"}, true, "",
       [](const fs::path& d, const Ended&) {
         for (const char* bad : {"inf", "-infinity", "1e400"}) {
           write(d / "job.den", first_density_value_made(slurp(d / "job.pristine"), bad));
           const Ended e = run(d, {"job.kar"}, How::exec);
           EXPECT_EQ(e.status, 1) << bad;
           const std::string out = slurp(d / "job.out");
           expect_in_order(lines_of(out), {" Density Restart File missing or corrupt", " still runs after the hostile one"},
                           out);
         }
       }},
      // A restart record of an optimiser or a path holding a value that is
      // not finite, cut short, or with a count no run writes: the job ends
      // with the reader's message, and the next data set runs.  (A NaN in
      // the Hessian once moved the EF path: 45.6 for 19.7 kcal/mol/A at cycle 5.)
      {"restart_hessian_of_nan",
       damaged("AM1 GNORM=0.01 CYCLES=3\nwater, three cycles" + bent_water,
               "AM1 GNORM=0.01 RESTART\nwater, resumed" + bent_water, "job.res", {4, -8, Damage::nan, 0, ef_currupt}),
       {"job.kar"}, How::exec, 1, {}, {" " + ef_currupt, " == KARVO DONE =="}, {" CYCLE:"}, true, "",
       each_refused("job.res", {{1, -8, Damage::nan, 0, variables_corrupt},
                                {1, 0, Damage::cut, 0, variables_corrupt},
                                {2, -8, Damage::inf, 0, ef_currupt},      // time used
                                {2, 4, Damage::integer, -1, ef_currupt},  // steps done
                                {2, 40, Damage::integer, 4, ef_currupt},  // the steps' second copy
                                {2, 36, Damage::integer, 9, ef_currupt},  // a Hessian row past the variables
                                {3, 0, Damage::nan, 0, ef_currupt},       // gradient
                                {3, 0, Damage::cut, 0, ef_currupt},
                                {4, 0, Damage::inf, 0, ef_currupt},
                                {5, -8, Damage::nan, 0, ef_currupt},      // B matrix
                                {6, 0, Damage::nan, 0, ef_currupt},
                                {7, 0, Damage::nan, 0, ef_currupt},       // trust radius
                                {7, 12, Damage::integer, 7, ef_currupt},  // the steps' third copy
                                {7, 16, Damage::integer, 2, ef_currupt},  // minimum or transition state
                                {8, -8, Damage::inf, 0, ef_currupt},
                                {8, 0, Damage::cut, 0, ef_currupt}})},
      {"restart_bfgs_hessian_of_nan",
       damaged("AM1 BFGS GNORM=0.01 CYCLES=2\nwater, two cycles" + bent_water,
               "AM1 BFGS GNORM=0.01 RESTART\nwater, resumed" + bent_water, "job.res",
               {4, -8, Damage::nan, 0, bfgs_corrupt}),
       {"job.kar"}, How::exec, 1, {}, {" " + bfgs_corrupt, " == KARVO DONE =="}, {" CYCLE:"}, true, "",
       each_refused("job.res", {{1, 8, Damage::nan, 0, variables_corrupt},
                                {1, -8, Damage::nan, 0, bfgs_corrupt},        // gradient of the geometry record
                                {2, 16, Damage::integer, -1, bfgs_corrupt},   // SCFs done
                                {2, 32, Damage::integer, 0, bfgs_corrupt},    // dump kind
                                {2, -8, Damage::nan, 0, bfgs_corrupt},        // heat
                                {2, 0, Damage::cut, 0, "NO RESTART FILE EXISTS!"},
                                {3, 0, Damage::nan, 0, bfgs_corrupt},
                                {3, -8, Damage::inf, 0, bfgs_corrupt},
                                {5, 0, Damage::nan, 0, bfgs_corrupt},
                                {5, 0, Damage::cut, 0, bfgs_corrupt}})},
      // (the library's work array with a NaN crashed the run)
      {"restart_lbfgs_work_array_of_nan",
       damaged("AM1 LBFGS GNORM=0.01 CYCLES=3\nwater, three cycles" + bent_water,
               "AM1 LBFGS GNORM=0.01 RESTART\nwater, resumed" + bent_water, "job.res",
               {3, 0, Damage::nan, 0, bfgs_corrupt}),
       {"job.kar"}, How::exec, 1, {}, {" " + bfgs_corrupt, " == KARVO DONE =="}, {" CYCLE:"}, true, "",
       each_refused("job.res", {{1, -8, Damage::nan, 0, variables_corrupt},
                                {2, 0, Damage::nan, 0, bfgs_corrupt},  // gradient
                                {2, 0, Damage::cut, 0, "NO RESTART FILE EXISTS!"},
                                {3, -8, Damage::inf, 0, bfgs_corrupt},  // time used
                                {3, -24, Damage::integer, -5, bfgs_corrupt},  // evaluations done
                                // (the library's state of three variables, twelve steps kept)
                                {3, -604, Damage::integer, 99, bfgs_corrupt},  // a variable of its index list
                                {3, -568, Damage::integer, 0x41414141, bfgs_corrupt},  // its task
                                {3, -420, Damage::integer, 0, bfgs_corrupt},    // the place of a work array
                                {3, -328, Damage::integer, 500, bfgs_corrupt},  // the head of its history
                                {3, 0, Damage::cut, 0, bfgs_corrupt}})},
      // (row 0 of the Hessian was written outside it)
      {"restart_sigma_row_0",
       damaged("AM1 SIGMA GNORM=0.01 CYCLES=1\nHCN, one cycle" + bent_hcn,
               "AM1 SIGMA GNORM=0.01 RESTART\nHCN, resumed" + bent_hcn, "job.res",
               {2, 36, Damage::integer, 0, sigma_corrupt}),
       {"job.kar"}, How::exec, 1, {}, {" " + sigma_corrupt, " == KARVO DONE =="}, none, true, "",
       each_refused("job.res", {{2, 36, Damage::integer, 9, sigma_corrupt},  // a row past the variables
                                {2, 28, Damage::integer, -1, sigma_corrupt},  // SCFs done
                                {2, 32, Damage::integer, 0, sigma_corrupt},   // dump kind
                                {2, 8, Damage::integer, -4, sigma_corrupt},   // cycles done
                                {3, 0, Damage::nan, 0, sigma_corrupt},
                                {4, -8, Damage::nan, 0, sigma_corrupt},
                                {5, 0, Damage::inf, 0, sigma_corrupt},
                                {6, 0, Damage::nan, 0, sigma_corrupt},
                                {6, 0, Damage::cut, 0, sigma_corrupt}})},
      {"restart_nllsq_matrix_of_nan",
       damaged("AM1 NLLSQ GNORM=0.01 CYCLES=1\nHCN, one cycle" + bent_hcn,
               "AM1 NLLSQ GNORM=0.01 RESTART\nHCN, resumed" + bent_hcn, "job.res",
               {2, 0, Damage::nan, 0, ef_currupt}),
       {"job.kar"}, How::exec, 1, {}, {" " + ef_currupt, " == KARVO DONE =="}, none, true, "",
       each_refused("job.res", {{1, 8, Damage::nan, 0, variables_corrupt},
                                {1, 60, Damage::nan, 0, ef_currupt},         // gradient
                                {1, 36, Damage::integer, -1, ef_currupt},    // SCFs done
                                {1, 52, Damage::integer, -1, ef_currupt},    // calls made
                                {3, -8, Damage::inf, 0, ef_currupt},
                                {3, 0, Damage::cut, 0, ef_currupt}})},
      {"restart_path_of_nan",
       damaged("AM1 GNORM=0.05 BIGCYCLES=2\nwater, two points of the angle" + angle_path,
               "AM1 GNORM=0.05 RESTART\nwater, the angle resumed" + angle_path, "job.res",
               {2, 0, Damage::nan, 0, "Restart file is corrupt!"}),
       {"job.kar"}, How::exec, 1, {}, {"Restart file is corrupt!", " == KARVO DONE =="}, none, true, "",
       each_refused("job.res", {{3, -8, Damage::nan, 0, "Restart file is corrupt!"},
                                {3, 0, Damage::integer, 9, "Restart file is corrupt!"},  // a point past the list
                                {3, 0, Damage::cut, 0, "Restart file is corrupt!"},
                                {6, -8, Damage::nan, 0, ef_currupt},  // the optimiser's Hessian
                                {8, 0, Damage::inf, 0, ef_currupt}})},
      // A density of 1e308 is read (it is finite), and the SCF's heat
      // overflows: the job ends with what is not finite, never "SCF FIELD
      // WAS ACHIEVED" and a heat of NaN.
      {"density_overflowing_the_scf",
       [](const fs::path& d) {
         write(d / "job.kar", "PM6 1SCF DENOUT\nwriter\n\n" + water.substr(water.find("O 0")));
         ASSERT_EQ(run(d, {"job.kar"}, How::exec).status, 0);
         poison_density(d / "job.den", 1.0e308);
         write(d / "job.kar", "PM6 1SCF OLDENS\nreader\n\n" + water.substr(water.find("O 0")) + last);
       },
       {"job.kar"}, How::exec, 1, {},
       {" reader", " The heat of formation at SCF iteration", " == KARVO DONE =="}, {"NaN KCAL/MOL"}, true, "",
       [](const fs::path& d, const Ended&) {
         const OutputText o{lines_of(slurp(d / "job.out")), slurp(d / "job.out")};
         EXPECT_EQ(o.count("is not a finite number"), 1) << o.text;
         EXPECT_EQ(o.count("SCF FIELD WAS ACHIEVED"), 1) << o.text;
         EXPECT_EQ(o.count("FINAL HEAT OF FORMATION"), 1) << o.text;
       }},
      // A FIFO as the potential's restart file is refused, not waited on,
      // neither read nor written.
      {"esp_restart_a_fifo",
       [](const fs::path& d) {
         write(d / "job.kar", "PM6 1SCF ESP ESPRST\nesp\n\nO 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n\n" + last);
         ASSERT_EQ(::mkfifo((d / "job.esr").c_str(), 0600), 0);
       },
       {"job.kar"}, How::exec, 1,
       {" The file \"job.esr\" cannot be written (it is not a regular file); the job goes on without it."},
       {" ESPRST: the potential restart file job.esr cannot be opened; the potential is computed afresh",
        " The file \"job.esr\" cannot be written (it is not a regular file); the job goes on without it.",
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
      // An input that cannot be read says what is wrong on the standard
      // error stream and makes no file.
      {"missing_data_set", nullptr, {"job.kar"}, How::exec, 2,
       {"The input data file \"job.kar\" does not exist."}, {}, none, false, "", nullptr, true},
      {"missing_data_set_extension_alone", nullptr, {".kar"}, How::exec, 2,
       {"The input data file \".kar\" does not exist."}, {}, none, false, "", nullptr, true},
      {"missing_data_set_in_upper_case", [](const fs::path& d) { write(d / "job.kar", first + last); }, {"job.KAR"},
       How::exec, 2, {"The input data file \"job.KAR\" does not exist."}, {}, none, false, "", nullptr, true},
      {"missing_data_set_bare_name", nullptr, {"job"}, How::exec, 2,
       {"The input data file \"job\" does not exist."}, {}, none, false, "", nullptr, true},
      {"unreadable_data_set", [](const fs::path& d) { fs::create_directory(d / "job.kar"); }, {"job.kar"}, How::exec,
       2, {" Data file: 'job.kar' exists, but it cannot be opened.", " ('job.kar' is a folder, not a data set.)"}, {},
       none, false, "", nullptr, true},
      {"data_set_a_folder_bare_name", [](const fs::path& d) { fs::create_directory(d / "job"); }, {"job"}, How::exec, 2,
       {" Data file: 'job' exists, but it cannot be opened.", " ('job' is a folder, not a data set.)"},
       {}, {"does not exist"}, false, "", nullptr, true},
      {"empty_argument", [](const fs::path& d) { write(d / "job.kar", first + last); }, {""}, How::exec, 2,
       {" The name of the data set is empty: nothing was run.",
        " KARVO takes one argument, the name of the data set to run"},
       {}, none, false, "", nullptr, true},
      {"name_ending_in_a_dot", [](const fs::path& d) { write(d / "job.kar", first + last); }, {"job."}, How::exec, 2,
       {"The input data file \"job.\" does not exist."}, {}, none, false, "", nullptr, true},
      {"empty_data_set", [](const fs::path& d) { write(d / "job.kar", ""); }, {"job.kar"}, How::exec, 2,
       {" INPUT FILE MISSING OR EMPTY", "    (The data file 'job.kar' holds no data set.)"}, {}, none, false, "",
       nullptr, true},
      {"data_set_of_blank_and_comment_lines",
       [](const fs::path& d) { write(d / "job.kar", "* a comment\n\n\t\n   \n* another\n\n"); }, {"job.kar"}, How::exec,
       2, {" INPUT FILE MISSING OR EMPTY", "    (The data file 'job.kar' holds no data set.)"},
       {}, {"does not contain any atoms"}, false, "", nullptr, true},
      {"one_keyword_line_without_its_end", [](const fs::path& d) { write(d / "job.kar", "PM6 1SCF"); }, {"job.kar"},
       How::exec, 2,
       {" The data file 'job.kar' holds one line: a data set is a keyword line, two title lines and a geometry."}, {},
       {"INPUT FILE PATH MUST BE DEFINED"}, false, "", nullptr, true},
      {"one_continued_keyword_line", [](const fs::path& d) { write(d / "job.kar", "PM6 +\n"); }, {"job.kar"},
       How::exec, 2,
       {" The data file 'job.kar' holds one line: a data set is a keyword line, two title lines and a geometry."}, {},
       {"INPUT FILE PATH MUST BE DEFINED"}, false, "", nullptr, true},
      {"two_lines", [](const fs::path& d) { write(d / "job.kar", "PM6 1SCF\nwater\n"); }, {"job.kar"}, How::exec, 2,
       {" The data file 'job.kar' holds two lines: a data set is a keyword line, two title lines and a geometry."}, {},
       none, false, "", nullptr, true},
      {"pointer_to_a_missing_file",
       [](const fs::path& d) { write(d / "job.kar", "DATA=" + (d / "job.none.kar").string() + "\n"); }, {"job.kar"},
       How::exec, 2, {"', named by DATA=, does not exist."}, {}, {"exists, but it cannot be opened"}, false, "",
       nullptr, true},
      {"pointer_to_a_folder",
       [](const fs::path& d) {
         fs::create_directory(d / "job.d");
         write(d / "job.kar", "DATA=" + (d / "job.d").string() + "\n");
       },
       {"job.kar"}, How::exec, 2, {"' exists, but it cannot be opened.", "' is a folder, not a data set.)"}, {}, none,
       false, "", nullptr, true},
      {"pointer_loop",
       [](const fs::path& d) {
         write(d / "job.kar", "DATA=" + (d / "job.two.kar").string() + "\n");
         write(d / "job.two.kar", "DATA=" + (d / "job.kar").string() + "\n");
       },
       {"job.kar"}, How::exec, 2,
       {"/job.kar', a data file read before: the data files name each other and hold no data set."}, {},
       {"INPUT FILE MISSING OR EMPTY"}, false, "", nullptr, true},
      // Blank, comment and tab lines after the last data set are no data set.
      {"blank_lines_after_the_last_data_set",
       [](const fs::path& d) { write(d / "job.kar", first + last + "\n\n\n"); }, {"job.kar"}, How::exec, 0, {},
       {" == KARVO DONE ==", " == KARVO DONE =="}, {"NO ATOMS IN SYSTEM"}, true, "", nullptr},
      {"blank_comment_and_tab_lines_after_the_last_data_set",
       [](const fs::path& d) { write(d / "job.kar", first + last + "\n* the end\n\t\n \t \n\r\n\n"); }, {"job.kar"},
       How::exec, 0, {}, {" == KARVO DONE ==", " == KARVO DONE =="}, {"NO ATOMS IN SYSTEM", "extra data"}, true, "",
       nullptr},
      {"blank_lines_after_a_single_data_set",
       [](const fs::path& d) { write(d / "job.kar", water + "\n\n\n\n\n\n"); }, {"job.kar"}, How::exec, 0, {},
       {" water", " == KARVO DONE =="}, {"NO ATOMS IN SYSTEM"}, false, "", nullptr},
      // A job's archive reads back as its job alone; the run's own archive
      // goes to job.new.arc, and the archive read stays as it was.
      {"archive_read_back",
       [](const fs::path& d) { write_archive(d, water); }, {"job.arc"}, How::exec, 0, {},
       {archive_moved, " == KARVO DONE =="}, {"NO ATOMS IN SYSTEM", "UNRECOGNIZED ELEMENT NAME"}, false, "",
       archive_kept(1)},
      {"archive_with_a_comment_of_the_user",
       [](const fs::path& d) {
         write_archive(d, water);
         write(d / "job.arc", "* my note on this geometry\n" + slurp(d / "job.arc"));
         fs::copy_file(d / "job.arc", d / "job.before", fs::copy_options::overwrite_existing);
       },
       {"job.arc"}, How::exec, 0, {}, {archive_moved, " == KARVO DONE =="}, {"NO ATOMS IN SYSTEM"}, false, "",
       archive_kept(1)},
      {"archive_of_three_jobs",
       [](const fs::path& d) {
         write_archive(d, first + "PM6 1SCF XYZ AIGOUT\nwater\n\nO 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n\n" +
                              "PM6 SYMMETRY GNORM=1\nsymmetric water\n\nO\nH 0.96 1\nH 0.96 0 104.5 1 0 0 1 2\n\n"
                              "2 1 3\n\n");
       },
       {"job.arc"}, How::exec, 0, {}, {archive_moved, " == KARVO DONE ==", " == KARVO DONE ==", " == KARVO DONE =="},
       {"NO ATOMS IN SYSTEM", "UNRECOGNIZED ELEMENT NAME"}, false, "", archive_kept(3)},
      {"archive_named_by_a_pointer",
       [](const fs::path& d) {
         write_archive(d, water);
         write(d / "job.kar", "DATA=" + (d / "job.arc").string() + "\n");
       },
       {"job.kar"}, How::exec, 0, {}, {archive_moved, " == KARVO DONE =="}, {"NO ATOMS IN SYSTEM"}, false, "",
       archive_kept(1)},
      // A pointer to another file of the job is refused: nothing is written over it.
      {"pointer_to_the_jobs_output",
       [](const fs::path& d) {
         write(d / "job.out", water);
         write(d / "job.kar", "DATA=" + (d / "job.out").string() + "\n");
       },
       {"job.kar"}, How::exec, 2, {"\" is the job's file \"job.out\", which the run writes: the run does not start."},
       {}, none, false, "",
       [](const fs::path& d, const Ended&) { EXPECT_EQ(slurp(d / "job.out"), water); }, true},
      // A relative name in a data file is taken from that file's folder:
      // DATA= (in a chain, from the folder of the pointer that holds it;
      // quoted, a name with blanks), and the files that keywords name.
      {"names_beside_the_data_file",
       [](const fs::path& d) {
         in_job_d(d, "DATA=./job.e/job.ptr\n",
                  {{"job.e/job.ptr", "DATA=\"./job.my data\" (a name with a blank)\n"},
                   {"job.e/job.my data", "1SCF SETUP=job.set\nwater\n\n" + water_atoms},
                   {"job.e/job.set", "PM3\n"}});
       },
       {"job.d/job.kar"}, How::exec, 0, {}, {}, {"SETUP FILE MISSING"}, false, "",
       job_d_out({" *  PM3      - The PM3 Hamiltonian to be used", " == KARVO DONE =="})},
      {"external_beside_the_data_file",
       [](const fs::path& d) {
         in_job_d(d, "PM6 1SCF EXTERNAL=job.par\nformaldehyde\n\n" + formaldehyde, {{"job.par", "USS H -11.5\n"}});
       },
       {"job.d/job.kar"}, How::exec, 0, {}, {}, none, false, "",
       job_d_out({" Parameters read in from file: \"job.par\"", " == KARVO DONE =="})},
      {"setpi_beside_the_data_file",
       [](const fs::path& d) {
         in_job_d(d, "PM6 VORLAN 1SCF SETPI=job.pi\nformaldehyde\n\n" + formaldehyde, {{"job.pi", "1 2\n"}});
       },
       {"job.d/job.kar"}, How::exec, 0, {}, {}, none, false, "",
       job_d_out({"Keyword SETPI used, pi bonds specified are:", " == KARVO DONE =="})},
      {"geo_ref_beside_the_data_file",
       [](const fs::path& d) {
         in_job_d(d, "PM6 1SCF GEO_REF=\"./job.ref\"\nwater\n\n" + water_atoms, {{"job.ref", water}});
       },
       {"job.d/job.kar"}, How::exec, 0, {}, {}, none, false, "",
       job_d_out({"Difference to Geo-Ref:", " == KARVO DONE =="})},
      // A quoted name with blanks is read whole (a file named by its first
      // word stands in the way).
      {"quoted_names_with_blanks",
       [](const fs::path& d) {
         write(d / "job.my setup", "PM3 VORLAN SETPI=\"job.my bonds\" EXTERNAL=\"job.my params\"\n");
         write(d / "job.my bonds", "1 2\n");
         write(d / "job.my params", "USS H -11.5\n");
         write(d / "job.my", "PM6\n");
         write(d / "job.kar", "1SCF SETUP=\"job.my setup\"\nformaldehyde\n\n" + formaldehyde);
       },
       {"job.kar"}, How::exec, 0, {},
       {" *  PM3      - The PM3 Hamiltonian to be used", "Keyword SETPI used, pi bonds specified are:",
        " Parameters read in from file: \"job.my params\"", " == KARVO DONE =="},
       {"UNRECOGNIZED KEY-WORDS", "SETUP FILE MISSING"}, false, "", nullptr},
      // A file that a keyword names for a job to read and that the run
      // writes is refused before anything is written.
      {"setup_names_the_jobs_archive",
       [](const fs::path& d) {
         write(d / "job.arc", "PM6\n");
         write(d / "job.kar", "1SCF SETUP=job.arc\nwater\n\n" + water_atoms);
       },
       {"job.kar"}, How::exec, 1, {named_by("job.arc", "SETUP=", "job.arc")}, {}, none, false, "",
       kept("job.arc", "PM6\n"), true},
      {"geo_ref_in_a_later_data_set_names_the_jobs_output",
       [](const fs::path& d) {
         write(d / "job.out", water);
         write(d / "job.kar", first + "PM6 1SCF GEO_REF=\"./job.out\"\nwater\n\n" + water_atoms);
       },
       {"job.kar"}, How::exec, 1, {named_by("./job.out", "GEO_REF=", "job.out")}, {}, none, false, "",
       kept("job.out", water), true},
      {"setup_file_names_the_jobs_aux",
       [](const fs::path& d) {
         write(d / "job.set", "EXTERNAL=job.par;job.aux\n");
         write(d / "job.par", "USS H -11.5\n");
         write(d / "job.kar", "PM6 1SCF SETUP=job.set\nwater\n\n" + water_atoms);
       },
       {"job.kar"}, How::exec, 1, {named_by("job.aux", "EXTERNAL=", "job.aux")}, {}, none, false, "", nullptr, true},
      {"setpi_names_the_jobs_log",
       [](const fs::path& d) { write(d / "job.kar", "PM6 VORLAN 1SCF SETPI=\"job.log\"\nformaldehyde\n\n" + formaldehyde); },
       {"job.kar"}, How::exec, 1, {named_by("job.log", "SETPI=", "job.log")}, {}, none, false, "", nullptr, true},
      // The archive of a job that wrote its geometry alone reads back as
      // its job, alone or among others, without a notice that it is none.
      {"archive_of_a_geometry_only_job",
       [](const fs::path& d) { write_archive(d, geometry_only); },
       {"job.arc"}, How::exec, 0, {}, {archive_moved, " water, its geometry alone", " == KARVO DONE =="},
       {no_archive_said}, false, "", nullptr},
      {"archive_with_a_geometry_only_job_among_others",
       [](const fs::path& d) { write_archive(d, first + geometry_only + last); },
       {"job.arc"}, How::exec, 0, {},
       {archive_moved, " == KARVO DONE ==", " water, its geometry alone", " == KARVO DONE ==", " == KARVO DONE =="},
       {no_archive_said, "NO ATOMS IN SYSTEM"}, true, "", nullptr},
      {"a_job_ends_with_an_error",
       [](const fs::path& d) { write(d / "job.kar", first + "PM6 1SCF DOUBLET\nbad\n\nH 0 0 0\nH 0.75 0 0\n\n" + last); }, {"job.kar"},
       How::exec, 1, {}, {" == KARVO DONE ==", "DOUBLET SPECIFIED WITH EVEN NUMBER OF ELECTRONS", " == KARVO DONE =="},
       none, true, "", nullptr},
      {"every_job_completes", [](const fs::path& d) { write(d / "job.kar", first + last); }, {"job.kar"}, How::exec,
       0, {}, {" == KARVO DONE =="}, none, true, "", nullptr},
      // A first data set without atoms stops the run, saying so on the
      // standard error stream; a later one ends its own job only.
      {"first_data_set_without_atoms", [](const fs::path& d) { write(d / "job.kar", "PM6 1SCF\nno atoms\ntitle\n\n"); },
       {"job.kar"}, How::exec, 1, no_atoms_said, {"NO ATOMS IN SYSTEM"}, {rest_not_run}, false, "", nullptr},
      {"first_data_set_ends_after_its_title",
       [](const fs::path& d) { write(d / "job.kar", "PM6 1SCF\nno atoms\ntitle\n"); }, {"job.kar"}, How::exec, 1,
       no_atoms_said, {"NO ATOMS IN SYSTEM"}, none, false, "", nullptr},
      {"first_geometry_begins_with_a_blank_line",
       [](const fs::path& d) { write(d / "job.kar", "PM6 1SCF\nno atoms\ntitle\n\nO 0 0 0\n\n" + last); },
       {"job.kar"}, How::exec, 1, with(no_atoms_said, rest_not_run), {"NO ATOMS IN SYSTEM", rest_not_run},
       {"INPUT FILE PATH MUST BE DEFINED", " still runs after the hostile one"}, false, "", nullptr},
      // A first data set that cannot be read ends the run, saying that the
      // data sets after it were not run (when there are any).
      {"first_data_set_faulty_geometry",
       [](const fs::path& d) {
         write(d / "job.kar", "PM6 1SCF\nfaulty\n\nO 0 0 0\nH 0.96 0 0 1 2 3 4 5 6 7\nH 0 0 xyz\n\n" + last);
       },
       {"job.kar"}, How::exec, 1, {rest_not_run}, {rest_not_run}, {" still runs after the hostile one"}, false, "",
       nullptr},
      {"first_data_set_setup_file_missing",
       [](const fs::path& d) { write(d / "job.kar", "PM6 1SCF SETUP=job.none\nsetup\n\n" + water.substr(water.find("O 0")) + last); },
       {"job.kar"}, How::exec, 1, {" SETUP FILE MISSING, EMPTY OR CORRUPT", rest_not_run},
       {" SETUP FILE MISSING, EMPTY OR CORRUPT", rest_not_run}, {" still runs after the hostile one"}, false, "", nullptr},
      {"first_data_set_four_keyword_lines",
       [](const fs::path& d) {
         write(d / "job.kar", "PM6 +\n1SCF +\nCHARGE=0 +\nXYZ\ntitle\n\n" + water.substr(water.find("O 0")) + last);
       },
       {"job.kar"}, How::exec, 1, {rest_not_run}, {" A maximum of three lines of keywords are allowed.", rest_not_run},
       {" still runs after the hostile one"}, false, "", nullptr},
      {"first_data_set_without_atoms_then_more",
       [](const fs::path& d) { write(d / "job.kar", "PM6 1SCF\nno atoms\ntitle\n\n" + last); }, {"job.kar"}, How::exec,
       1, with(no_atoms_said, rest_not_run), {"NO ATOMS IN SYSTEM", rest_not_run}, {" still runs after the hostile one"},
       false, "", nullptr},
      {"later_data_set_without_atoms",
       [](const fs::path& d) { write(d / "job.kar", first + "PM6 1SCF\nno atoms\ntitle\n\n" + last); }, {"job.kar"},
       How::exec, 1, {}, {" == KARVO DONE ==", "NO ATOMS IN SYSTEM", " == KARVO DONE =="}, {"does not contain any atoms"},
       true, "", nullptr},
      {"last_data_set_ends_after_its_title",
       [](const fs::path& d) { write(d / "job.kar", first + "PM6 1SCF\nno atoms\ntitle\n"); }, {"job.kar"},
       How::exec, 1, {}, {" == KARVO DONE ==", "NO ATOMS IN SYSTEM"}, {"does not contain any atoms"}, false, "",
       nullptr},
      {"later_pdb_records_without_atoms",
       [](const fs::path& d) { write(d / "job.kar", first + "PM6 1SCF\nlone pairs\n\n" + lone_pairs + "\n" + last); },
       {"job.kar"}, How::exec, 1, {}, {" == KARVO DONE ==", "NO ATOMS IN SYSTEM", " == KARVO DONE =="}, none, true, "",
       nullptr},
      // Dummy atoms and translation vectors alone: nothing to compute.
      {"only_dummy_atoms", [](const fs::path& d) { write(d / "job.kar", first + only_dummies + last); }, {"job.kar"},
       How::exec, 1, {}, {" == KARVO DONE ==", "NO ATOMS IN SYSTEM", dummies_said, " == KARVO DONE =="}, none, true,
       "", two_fields},
      {"only_dummy_atoms_in_internal_coordinates",
       [](const fs::path& d) {
         write(d / "job.kar", first + "PM6 1SCF\ndummies\n\nXX\nXX 1.0 1 0 0 0 0 1\nXX 1.0 1 90 1 0 0 1 2\n\n" + last);
       },
       {"job.kar"}, How::exec, 1, {}, {" == KARVO DONE ==", "NO ATOMS IN SYSTEM", dummies_said, " == KARVO DONE =="},
       none, true, "", two_fields},
      {"dummy_atom_and_a_translation_vector",
       [](const fs::path& d) { write(d / "job.kar", first + "PM6 1SCF\ndummy\n\nXX 0 0 0\nTv 5 0 0\n\n" + last); },
       {"job.kar"}, How::exec, 1, {}, {" == KARVO DONE ==", "NO ATOMS IN SYSTEM", dummies_said, " == KARVO DONE =="},
       none, true, "", two_fields},
      {"only_translation_vectors",
       [](const fs::path& d) {
         write(d / "job.kar", first + "PM6 1SCF\ncell\n\nTv 5 0 0\nTv 0 5 0\nTv 0 0 5\n\n" + last);
       },
       {"job.kar"}, How::exec, 1, {},
       {" == KARVO DONE ==", " SOLIDS WITHOUT ATOMS ARE NOT ALLOWED.", " == KARVO DONE =="}, none, true, "",
       two_fields},
      // Point charges (sparkles) are no atoms: alone, with or without
      // dummy atoms, they are refused as dummy atoms alone are; with atoms,
      // they may not take the count of electrons below zero, nor coincide.
      {"only_point_charges",
       [](const fs::path& d) { write(d / "job.kar", first + "PM6 1SCF\ncharges\n\n++ 0 0 0\n-- 0 0 0\n\n" + last); },
       {"job.kar"}, How::exec, 1, {},
       {" == KARVO DONE ==", "NO ATOMS IN SYSTEM", point_charges_said, " == KARVO DONE =="}, none, true, "", two_fields},
      {"one_point_charge_and_a_dummy_atom",
       [](const fs::path& d) { write(d / "job.kar", first + "PM6 1SCF CHARGE=-1\ncharge\n\n- 0 0 0\nXX 1 0 0\n\n" + last); },
       {"job.kar"}, How::exec, 1, {},
       {" == KARVO DONE ==", "NO ATOMS IN SYSTEM", point_charges_said, " == KARVO DONE =="}, none, true, "", two_fields},
      {"point_charges_take_the_electrons_below_zero",
       [](const fs::path& d) {
         write(d / "job.kar", first + "PM6 1SCF\nH2, two -2 charges\n\nH 0 0 0\nH 0.74 0 0\n-- 20 0 0\n-- -20 0 0\n\n" + last);
       },
       {"job.kar"}, How::exec, 1, {},
       {" == KARVO DONE ==", "          IMPOSSIBLE CHARGE ON SYSTEM", "          CHARGE ON SYSTEM:                  0",
        "          ELECTRONS OF ITS ATOMS:           -2", "          OF THESE, POINT CHARGES:          -4",
        " == KARVO DONE =="},
       {"FINAL HEAT OF FORMATION =        878"}, true, "", two_fields},
      // A count of zero electrons is a system of cores alone, whose
      // gradient is that of their repulsion (it was left at zero: the
      // optimisation stopped at once, "GRADIENTS WERE INITIALLY ACCEPTABLY
      // SMALL", with the protons 0.74 A apart).
      {"point_charges_take_the_electrons_to_zero",
       [](const fs::path& d) {
         write(d / "job.kar", first + "PM6 EF CHARGE=1\nH2 and a -1 charge: no electrons\n\nH 0 0 0\nH 0.74 0 0\n- 20 0 0\n\n" + last);
       },
       {"job.kar"}, How::exec, 0, {},
       {" == KARVO DONE ==", "    GEOMETRY OPTIMISED USING EIGENVECTOR FOLLOWING (EF).", " == KARVO DONE =="},
       {"GRADIENTS WERE INITIALLY ACCEPTABLY SMALL"}, true, "", nullptr},
      {"coincident_point_charges",
       [](const fs::path& d) {
         write(d / "job.kar",
               first + "PM6 1SCF CHARGE=4 GEO-OK\nH2, two +2 charges at one point\n\nH 0 0 0\nH 0.74 0 0\n++ 3 0 0\n++ 3 0 0\n\n" +
                   last);
       },
       {"job.kar"}, How::exec, 1, {},
       {" == KARVO DONE ==", "   ATOMS     4 AND     3 ARE SEPARATED BY  0.0000 ANGSTROMS.", " == KARVO DONE =="}, none,
       true, "", two_fields},
      // (read in full: the next data set runs, also after a first one)
      {"first_data_set_only_dummy_atoms", [](const fs::path& d) { write(d / "job.kar", only_dummies + last); },
       {"job.kar"}, How::exec, 1, {}, {"NO ATOMS IN SYSTEM", dummies_said, " == KARVO DONE =="}, none, true, "",
       nullptr},
      {"first_data_set_only_translation_vectors",
       [](const fs::path& d) { write(d / "job.kar", "PM6 1SCF\ncell\n\nTv 5 0 0\nTv 0 5 0\nTv 0 0 5\n\n" + last); },
       {"job.kar"}, How::exec, 1, {}, {" SOLIDS WITHOUT ATOMS ARE NOT ALLOWED.", " == KARVO DONE =="}, none, true, "",
       nullptr},
      // Solvent settings that end a solvated job are not used in the gas
      // phase: the trial set-up for the cavity's area lines fails quietly
      // and the jobs complete (their failure made the run's status 1).
      {"solvent_settings_in_the_gas_phase",
       [](const fs::path& d) {
         write(d / "job.kar", first + "PM6 1SCF N**2=-1\nwater\n\nO 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n\n" +
                                  "PM6 1SCF NSPA=812\nwater\n\nO 0 0 0\nH 0.96 0 0\nH -0.24 0.93 0\n\n" + last);
       },
       {"job.kar"}, How::exec, 0, {}, {" == KARVO DONE ==", " == KARVO DONE ==", " == KARVO DONE ==", " == KARVO DONE =="},
       {"CANNOT BE NEGATIVE", "CHOSE NSPA"}, true, "", nullptr},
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
      // A second data set's name is refused, not passed over; nothing runs.
      {"two_data_sets",
       [](const fs::path& d) {
         write(d / "job.kar", first + last);
         write(d / "job.second.kar", first + last);
       },
       {"job.kar", "job.second.kar"}, How::exec, 2,
       {" KARVO runs one data set at a time: \"job.kar\" was not run, nor \"job.second.kar\"",
        " KARVO takes one argument, the name of the data set to run"},
       {}, none, false, "",
       [](const fs::path& d, const Ended& e) {
         EXPECT_EQ(e.out, "");
         EXPECT_FALSE(fs::exists(d / "job.out"));
         EXPECT_FALSE(fs::exists(d / "job.second.out"));
       }},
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
  if (r.args.empty() || (!r.args[0].empty() && r.args[0][0] == '-') || r.how == How::nobody || r.makes_nothing) {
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

// A run stopped by SIGTERM, SIGINT or SIGHUP: a line in the output and on
// the standard error stream says so, the working copy and the stop file
// are gone, a restart file written is whole (a RESTART run reads it), no
// later data set runs, and the exit status is 128 + the signal.  The
// signal is sent once the output shows the job under way: FORCE's steps
// (the run stops at its next check), an SCF of 216 waters 1.5 s of CPU time
// after its coordinates (no check for minutes: the handler ends the run),
// an EF search that dumps every cycle.
std::string alkane(const std::string& keys) {
  std::string s = keys + "\nhexadecane\n\n";
  char l[96];
  for (int i = 0; i < 16; ++i) {
    const double x = 1.27 * i, y = i % 2 == 0 ? 0.0 : 0.86, h = y + (i % 2 == 0 ? -0.63 : 0.63);
    std::snprintf(l, sizeof l, "C %.4f %.4f 0\nH %.4f %.4f 0.89\nH %.4f %.4f -0.89\n", x, y, x, h, x, h);
    s += l;
  }
  return s + "H -1.0 -0.5 0\nH 20.32 0.5 0\n\n";
}
std::string waters(int side) {
  std::string s = "PM6 1SCF\nwaters\n\n";
  char l[160];
  for (int i = 0; i < side; ++i)
    for (int j = 0; j < side; ++j)
      for (int k = 0; k < side; ++k) {
        const double x = 3.1 * i, y = 3.1 * j, z = 3.1 * k;
        std::snprintf(l, sizeof l, "O %.3f %.3f %.3f\nH %.3f %.3f %.3f\nH %.3f %.3f %.3f\n", x, y, z, x + 0.957, y, z,
                      x - 0.24, y + 0.927, z);
        s += l;
      }
  return s + "\n";
}

struct Stop {
  const char* name;
  int sig;
  std::string input;
  std::string under_way;  // in the output once the job computes
  bool restart;           // a restart file is written: it must read back
  double cpu_after = 0;   // CPU seconds of the run after that, before the signal
};

class StoppedBySignal : public ::testing::TestWithParam<Stop> {};

TEST_P(StoppedBySignal, SaysSoRemovesItsWorkingFilesAndExits128PlusTheSignal) {
  const Stop& c = GetParam();
  const fs::path dir = scratch_folder("karvo_signal_", c.name, "run");
  for (auto& f : fs::directory_iterator(dir)) fs::remove_all(f.path());
  write(dir / "job.kar", c.input + last);
  BoundedRun child(300, [&] {
    if (::chdir(dir.c_str()) != 0 || !std::freopen("/dev/null", "r", stdin) || !std::freopen("stdout.txt", "w", stdout) ||
        !std::freopen("stderr.txt", "w", stderr))
      ::_exit(126);
    ::execl(KARVO_BINARY, KARVO_BINARY, "job.kar", static_cast<char*>(nullptr));
    ::_exit(127);
  });
  bool under_way = false;
  while (!under_way && child.running()) {
    under_way = slurp(dir / "job.out").find(c.under_way) != std::string::npos &&
                (!c.restart || fs::exists(dir / "job.res"));
    if (!under_way) ::usleep(2000);
  }
  ASSERT_TRUE(under_way) << "the run ended before it could be stopped\n" << slurp(dir / "job.out");
  for (const double from = tree_cpu_seconds(child.pid()); child.running() && tree_cpu_seconds(child.pid()) < from + c.cpu_after;)
    ::usleep(2000);
  ASSERT_EQ(::kill(child.pid(), c.sig), 0);
  const int ws = child.wait();
  EXPECT_TRUE(WIFEXITED(ws) && WEXITSTATUS(ws) == 128 + c.sig) << "wait status " << ws;
  const std::string said = std::string(" Run stopped by the signal ") +
                           (c.sig == SIGTERM ? "SIGTERM" : c.sig == SIGINT ? "SIGINT" : "SIGHUP") +
                           ": the job being run did not end, and no data set after it was run.";
  const std::string err = slurp(dir / "stderr.txt");
  EXPECT_NE(err.find(said), std::string::npos) << err;
  std::vector<std::string> out = lines_of(slurp(dir / "job.out"));
  while (!out.empty() && out.back().find_first_not_of(' ') == std::string::npos) out.pop_back();
  ASSERT_FALSE(out.empty());
  EXPECT_EQ(out.back(), said);
  for (const auto& l : out) EXPECT_NE(l, " still runs after the hostile one");
  for (auto& f : fs::directory_iterator(dir)) {
    const std::string n = f.path().filename().string();
    EXPECT_FALSE(n.size() > 5 && n.substr(n.size() - 5) == ".temp") << n;
    EXPECT_FALSE(n.size() > 4 && n.substr(n.size() - 4) == ".new") << n;
    EXPECT_NE(n, "job.end");
  }
  if (c.restart) {
    // (the search resumed from the file for two more cycles)
    write(dir / "job.kar", alkane("PM6 DUMP=0.001 XYZ GNORM=0.01 RESTART CYCLES=2"));
    const int again = run_bounded("cd '" + dir.string() + "' && '" + KARVO_BINARY + "' job.kar >/dev/null 2>&1", 300);
    EXPECT_TRUE(WIFEXITED(again) && WEXITSTATUS(again) <= 1) << again;
    const std::string o = slurp(dir / "job.out");
    EXPECT_NE(o.find("RESTARTING OPTIMIZATION AT STEP"), std::string::npos) << o;
    EXPECT_EQ(o.find("currupt"), std::string::npos) << o;
  }
  if (!HasFailure()) fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(
    Signals, StoppedBySignal,
    ::testing::Values(Stop{"force_sigterm", SIGTERM, alkane("PM6 FORCE LET"), " STEP:", false},
                      Stop{"force_sigint", SIGINT, alkane("PM6 FORCE LET"), " STEP:", false},
                      Stop{"force_sighup", SIGHUP, alkane("PM6 FORCE LET"), " STEP:", false},
                      Stop{"long_scf_sigterm", SIGTERM, waters(6), "CARTESIAN COORDINATES", false, 1.5},
                      Stop{"optimisation_dumping_sigterm", SIGTERM, alkane("PM6 DUMP=0.001 XYZ GNORM=0.01"), " CYCLE:",
                           true}),
    [](const ::testing::TestParamInfo<Stop>& i) { return std::string(i.param.name); });

}  // namespace
