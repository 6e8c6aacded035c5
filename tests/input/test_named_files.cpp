// Files named by a data set that no reader can finish, or that hold no text:
// devices without an end (/dev/zero, /dev/urandom), a FIFO no one writes to,
// a socket, a directory, a 20 MB file without a line end, a file of every
// byte value, and a name made of bytes that are not text.  For every way a
// data set names a file to read, each must end its job at once with the
// message for a file that cannot be opened or is missing (or for what the
// file holds), the data set after it must still run, and the output must
// stay a text file.  A hang is caught at the run's CPU limit, a wait (a
// reader blocked on the FIFO) at its wall-clock backstop (see BoundedRun).
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"

namespace fs = std::filesystem;
using namespace karvo::test_support;

namespace {

enum Kind { zero, urandom, fifo, socket_file, directory, big, binary, odd_name, kinds };
const char* const kind_names[kinds] = {"zero", "urandom", "fifo", "socket", "directory", "big", "binary", "odd_name"};

using Texts = std::vector<std::string>;

struct Named {
  const char* name;
  // Keyword line(s) of the hostile data set; "@" stands for the file's name.
  // With whole_input, the text is the whole input file.
  const char* keywords;
  // Where the hostile file stands: "./X" (named in the keywords) or the
  // job's own file of that name.
  const char* file;
  bool whole_input;
  Texts refused;    // a device, FIFO or socket (the file exists, but is refused)
  Texts directory;  // a directory of that name
  Texts big;        // 20 MB of zero bytes, no line end
  Texts binary;     // every byte value
  Texts odd_name;   // a name of bytes that are not text, with no such file (empty: the name is fixed)
};

// What the messages show of 60 and 9 bytes that are not text, and of the odd name.
const std::string Q60(60, '?'), Q9(9, '?'), shown_odd = "./X" + std::string(2, '?');

const Named cases[] = {
    {"data", "DATA=@\n", "./X", true,
     {" Data file: './X' exists, but it cannot be opened."},
     {" Data file: './X' exists, but it cannot be opened.", " ('./X' is a folder, not a data set.)"},
     {" The data file './X' holds one line: a data set is a keyword line, two title lines and a geometry."},
     {"  UNRECOGNIZED ELEMENT NAME: (" + std::string(2, '?') + ")"},
     {" Data file: '" + shown_odd + "', named by DATA=, does not exist."}},
    {"command_line", "", "job.kar", true,
     {" Data file: 'job.kar' exists, but it cannot be opened."},
     {" Data file: 'job.kar' exists, but it cannot be opened.", " ('job.kar' is a folder, not a data set.)"},
     {" The data file 'job.kar' holds one line: a data set is a keyword line, two title lines and a geometry."},
     {"  UNRECOGNIZED ELEMENT NAME: (" + std::string(2, '?') + ")"},
     {}},
    {"setup", "PM6 1SCF SETUP=@", "./X", false,
     {" COULD NOT OPEN SETUP FILE: ./X"},
     {" SETUP FILE MISSING, EMPTY OR CORRUPT", " (Setup file name: './X')"},
     {"The line of the SETUP file is 20971520 characters long; only 241 are read"},
     {"UNRECOGNIZED KEY-WORDS: ( " + Q9 + ")"},
     {" SETUP FILE MISSING, EMPTY OR CORRUPT", " (Setup file name: '" + shown_odd + "')"}},
    // On a continuation line a SETUP file that cannot be read adds nothing.
    {"setup_continued", "PM6 1SCF +\nSETUP=@", "./X", false,
     {"SETUP=./X", " == KARVO DONE =="},
     {"SETUP=./X", " == KARVO DONE =="},
     {"The line of the SETUP file is 20971520 characters long; only 241 are read"},
     {"UNRECOGNIZED KEY-WORDS: ( " + Q9 + ")"},
     {"SETUP=" + shown_odd, " == KARVO DONE =="}},
    {"external", "PM6 1SCF EXTERNAL=@", "./X", false,
     {" EXTERNAL file \"./X\" could not be opened", " (The EXTERNAL file exists, but could not be read)"},
     {" EXTERNAL file: './X' does not exist!", " (but folder: './' does exist.)"},
     {" EXTERNAL parameter type: '" + Q60 + "' unrecognized"},
     {" EXTERNAL parameter type: '" + Q9 + "' unrecognized"},
     {" EXTERNAL file: '" + shown_odd + "' does not exist!"}},
    {"setpi", "PM6 0SCF SETPI=@", "./X", false,
     {" Pi-bond file './X' does not exist. (required by SETPI=./X)"},
     {" Pi-bond file './X' does not exist. (required by SETPI=./X)"},
     {" pi bond between atoms    0 and    0 is impossible - atom number too small"},
     {" pi bond between atoms    0 and    0 is impossible - atom number too small"},
     {" Pi-bond file '" + shown_odd + "' does not exist. (required by SETPI=" + shown_odd + ")"}},
    // The reference geometry of GEO_REF (the hostile data set's four-word lines are all optimised).
    {"geo_ref", "PM6 1SCF XYZ GEO_REF=\"@\"", "./X", false,
     {"Problem opening file ./X"},
     {"File ./X does not exist."},
     {" File' ./X' is faulty"},
     {"Fault detected in GEO_REF data set: './X'"},
     {"File " + shown_odd + " does not exist."}},
    {"density", "PM6 1SCF OLDENS", "job.den", false,
     {" Density Restart File missing or corrupt"},
     {" Density Restart File missing or corrupt"},
     {" Density Restart File missing or corrupt"},
     {" Density Restart File missing or corrupt"},
     {}},
    {"restart", "PM6 1SCF RESTART", "job.res", false,
     {" RESTART file missing or corrupt"},
     {" RESTART file missing or corrupt"},
     {" RESTART file missing or corrupt"},
     {" RESTART file missing or corrupt"},
     {}},
};

struct Case {
  const Named* row;
  Kind kind;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.row->name << " with " << kind_names[c.kind]; }

const Texts& expected(const Case& c) {
  switch (c.kind) {
    case directory: return c.row->directory;
    case big: return c.row->big;
    case binary: return c.row->binary;
    case odd_name: return c.row->odd_name;
    default: return c.row->refused;
  }
}

std::vector<Case> all_cases() {
  std::vector<Case> v;
  for (const Named& r : cases)
    for (int k = 0; k < kinds; ++k)
      if (!expected({&r, static_cast<Kind>(k)}).empty()) v.push_back({&r, static_cast<Kind>(k)});
  return v;
}

// Makes the hostile file of the kind at p.
bool make(Kind kind, const fs::path& p) {
  std::error_code ec;
  switch (kind) {
    case zero: fs::create_symlink("/dev/zero", p, ec); return !ec;
    case urandom: fs::create_symlink("/dev/urandom", p, ec); return !ec;
    case fifo: return ::mkfifo(p.c_str(), 0600) == 0;
    case socket_file: {
      sockaddr_un a{};
      a.sun_family = AF_UNIX;
      if (p.string().size() >= sizeof a.sun_path) return false;
      std::strcpy(a.sun_path, p.c_str());
      const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
      const bool ok = s >= 0 && ::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
      if (s >= 0) ::close(s);
      return ok;
    }
    case directory: return fs::create_directory(p, ec);
    case big: {
      std::ofstream out(p, std::ios::binary);
      const std::string block(1 << 20, '\0');
      for (int k = 0; k < 20; ++k) out.write(block.data(), static_cast<std::streamsize>(block.size()));
      return static_cast<bool>(out);
    }
    case binary: {
      std::ofstream out(p, std::ios::binary);
      for (int r = 0; r < 4; ++r)
        for (int b = 0; b < 256; ++b) out.put(static_cast<char>(b));
      return static_cast<bool>(out);
    }
    default: return true;  // odd_name: nothing of that name
  }
}

std::string replaced(std::string text, const std::string& name) {
  for (std::size_t p; (p = text.find('@')) != std::string::npos;) text.replace(p, 1, name);
  return text;
}

class NamedFile : public ::testing::TestWithParam<Case> {};

// The exit status: 2 where the data set itself cannot be read, 0 where the
// file adds nothing and every job completes, 1 where a job ends with an
// error message.
int exit_status_of(const Case& c) {
  const bool unreadable_text = c.kind == big || c.kind == binary;
  if (c.row->whole_input) return c.kind == binary ? 1 : 2;
  if (std::string(c.row->name) == "setup_continued") return unreadable_text ? 1 : 0;
  return 1;
}

TEST_P(NamedFile, EndsItsJobWithItsMessageAndTheNextDataSetRuns) {
  const Named& r = *GetParam().row;
  const Kind kind = GetParam().kind;
  const fs::path work = fs::temp_directory_path() / ("karvo_" + std::to_string(::getpid()) + "_" + r.name + "_" + kind_names[kind]);
  fs::remove_all(work);
  fs::create_directories(work);
  const std::string name = kind == odd_name ? std::string("./X\x01\xff") : std::string(r.file);
  ASSERT_TRUE(make(kind, work / name)) << (work / name);
  if (!(r.whole_input && std::string(r.file) == "job.kar")) {
    std::ofstream in(work / "job.kar", std::ios::binary);
    if (r.whole_input) {
      in << replaced(r.keywords, name);
    } else {
      in << "PM6 1SCF\nfirst\nruns before the hostile one\nH 0 0 0\nH 0.75 0 0\n\n"
         << replaced(r.keywords, name) << "\nhostile\nnames a file\nH 0 0 0\nH 0.74 0 0\n\n"
         << "PM6 1SCF\nlast\n still runs after the hostile one\nH 0 0 0\nH 0.76 0 0\n\n";
    }
  }
  const std::string cmd = "cd '" + work.string() + "' && '" + KARVO_BINARY +
                          "' job.kar < /dev/null > stdout.txt 2> stderr.txt";
  const int rc = run_bounded(cmd, 30);
  const std::string out = slurp(work / "job.out"), err = slurp(work / "stderr.txt");
  expect_clean_end(rc, err, exit_status_of(GetParam()));
  // The messages, in order, in the output file and the standard error stream.
  expect_in_order(lines_of(out + "\n" + err), expected(GetParam()), out + err);
  if (!r.whole_input) expect_last_data_set_runs(lines_of(out), out);
  // Still a text file.
  for (unsigned char c : out)
    if (!(c >= 32 && c <= 126) && c != '\t' && c != '\r' && c != '\n') {
      ADD_FAILURE() << "byte " << static_cast<int>(c) << " in the output\n" << out;
      break;
    }
  fs::remove_all(work);
}

std::string name_of(const ::testing::TestParamInfo<Case>& info) {
  return std::string(info.param.row->name) + "_" + kind_names[info.param.kind];
}

INSTANTIATE_TEST_SUITE_P(Kinds, NamedFile, ::testing::ValuesIn(all_cases()), name_of);

// The docked reference of GEO_REF goes to the reference's name ending in
// ".new".  Only a regular file (or a new one) is written there: not a FIFO,
// not a device behind a link, nor another file through a link; and a
// reference whose name already ends in ".new" is not written over (the
// result gets ".new" once more).
TEST(GeoRefResult, IsWrittenOnlyToARegularFileAndNeverOverTheReference) {
  const std::string reference = " 0SCF\nthe reference\n \nH 0 0 0\nH 0.74 0 0\n\n";
  const struct {
    const char* tag;
    const char* name;    // the reference
    const char* result;  // the file the docked reference goes to, or nullptr
  } rows[] = {
      {"fifo", "ref.kar", nullptr},
      {"device", "ref.kar", nullptr},
      {"link", "ref.kar", nullptr},
      {"self", "ref.new", "ref.new.new"},
      {"plain", "ref.kar", "ref.new"},
  };
  for (const auto& r : rows) {
    const fs::path work = fs::temp_directory_path() / ("karvo_" + std::to_string(::getpid()) + "_geo_ref_" + r.tag);
    fs::remove_all(work);
    fs::create_directories(work / "my dir");
    std::ofstream(work / "my dir" / r.name, std::ios::binary) << reference;
    if (std::string(r.tag) == "fifo") {
      ASSERT_EQ(::mkfifo((work / "my dir" / "ref.new").c_str(), 0600), 0);
    }
    if (std::string(r.tag) == "device") fs::create_symlink("/dev/null", work / "my dir" / "ref.new");
    // A link to a file that is not the job's: it must stay as it is.
    if (std::string(r.tag) == "link") {
      std::ofstream(work / "other", std::ios::binary) << "not the job's\n";
      fs::create_symlink("../other", work / "my dir" / "ref.new");
    }
    std::ofstream(work / "job.kar", std::ios::binary)
        << "PM6 1SCF XYZ GEO_REF=\"./my dir/" << r.name << "\"\nhostile\nnames a reference\nH 0 0 0\nH 0.75 0 0\n\n"
        << "PM6 1SCF\nlast\n still runs after the hostile one\nH 0 0 0\nH 0.76 0 0\n\n";
    const std::string cmd = "cd '" + work.string() + "' && '" + KARVO_BINARY +
                            "' job.kar < /dev/null > stdout.txt 2> stderr.txt";
    const int rc = run_bounded(cmd, 30);
    const std::string out = slurp(work / "job.out");
    // (a result that could not be written makes the run's status 1)
    expect_clean_end(rc, slurp(work / "stderr.txt"), r.result ? 0 : 1);
    expect_last_data_set_runs(lines_of(out), out);
    SCOPED_TRACE(r.tag);
    EXPECT_EQ(slurp(work / "my dir" / r.name), reference);
    if (r.result) {
      EXPECT_NE(out.find("    './my dir/" + std::string(r.result) + "'"), std::string::npos) << out;
      EXPECT_NE(slurp(work / "my dir" / r.result).find(" names a reference"), std::string::npos);
    } else {
      EXPECT_NE(out.find(" The file \"./my dir/ref.new\" cannot be written ("), std::string::npos) << out;
      EXPECT_FALSE(fs::is_regular_file(fs::symlink_status(work / "my dir" / "ref.new")));
      if (std::string(r.tag) == "link") {
        EXPECT_EQ(slurp(work / "other"), "not the job's\n");
      }
    }
    fs::remove_all(work);
  }
}

}  // namespace
