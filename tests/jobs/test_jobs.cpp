// Runs every whole-job test under tests/jobs (see README.md there).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "program_run.h"
#include "test_name.h"
#include "text_compare.h"

namespace fs = std::filesystem;
using karvo::test_support::line_contains;
using karvo::test_support::same_line;

namespace {

// The folder named by KARVO_JOB, or every folder.
std::vector<std::string> job_dirs() {
  // The name from KARVO_JOB is not checked here; the test itself fails when that folder has no
  // expect file. An empty variable counts as unset.
  std::vector<std::string> out;
  if (const char* one = std::getenv("KARVO_JOB"); one && *one) {
    out.push_back(one);
    return out;
  }
  fs::path root = fs::path(KARVO_SOURCE_DIR) / "tests" / "jobs";
  for (auto& e : fs::directory_iterator(root))
    if (e.is_directory() && fs::exists(e.path() / "expect")) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<std::string> read_lines(const fs::path& p) {
  std::vector<std::string> v;
  // A file that cannot be opened gives an empty list, the same as an empty file, so callers that
  // care test for existence themselves.
  std::ifstream in(p, std::ios::binary);
  std::string l;
  while (std::getline(in, l)) v.push_back(l);
  return v;
}

std::string rtrim(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\r')) s.pop_back();
  return s;
}

// First number after `text` on a line; NaN when absent.
double number_after(const std::string& line, const std::string& text) {
  auto p = line.find(text);
  if (p == std::string::npos) return NAN;
  std::string rest = line.substr(p + text.size());
  // A sign or point starts a number only if strtod accepts what follows: in " - 5.2" the lone
  // minus is passed over and 5.2 is returned. Digits inside a word count too, so "E2 7" gives 2.
  for (std::size_t i = 0; i < rest.size(); ++i) {
    char c = rest[i];
    if ((c >= '0' && c <= '9') || ((c == '-' || c == '+' || c == '.') && i + 1 < rest.size())) {
      char* end = nullptr;
      double v = std::strtod(rest.c_str() + i, &end);
      if (end != rest.c_str() + i) return v;
    }
  }
  return NAN;
}

class Job : public ::testing::TestWithParam<std::string> {};

// The expect file serves twice: first its run and status lines drive the program in a scratch copy
// of the folder, then its other lines are checked in order against a current output file. The
// checks on output use EXPECT, so one failed check does not hide the later ones.
TEST_P(Job, Output) {
  const std::string name = GetParam();
  fs::path src = fs::path(KARVO_SOURCE_DIR) / "tests" / "jobs" / name;
  ASSERT_TRUE(fs::exists(src / "expect")) << "no job folder " << name;
  // The process id keeps concurrent test processes out of each other's folder; leftovers under the
  // same name are cleared first.
  fs::path work = fs::temp_directory_path() / ("karvo_job_" + name + "_" + std::to_string(::getpid()));
  fs::remove_all(work);
  fs::create_directories(work);
  for (auto& e : fs::directory_iterator(src))
    fs::copy(e.path(), work / e.path().filename(), fs::copy_options::recursive);

  std::vector<std::string> expect = read_lines(src / "expect");
  for (auto& l : expect)
    if (l.rfind("pending", 0) == 0) GTEST_SKIP() << l;
  // The runs, each with the exit status it must end with: 0, or what the
  // last "status" line before its "run" line says (before the first "run"
  // line, or without one, for every run).
  std::vector<std::string> runs;
  std::vector<int> statuses;
  int status = 0;
  for (auto& l : expect) {
    if (l.rfind("status ", 0) == 0) status = std::stoi(l.substr(7));
    if (l == "run" || l.rfind("run ", 0) == 0) {
      runs.push_back(l.size() > 4 ? l.substr(4) : "");
      statuses.push_back(status);
    }
  }
  // Without run lines each .kar file of the folder is run, in name order, all expecting the last
  // status given.
  if (runs.empty()) {
    for (auto& e : fs::directory_iterator(src))
      if (e.path().extension() == ".kar") runs.push_back(e.path().filename().string());
    std::sort(runs.begin(), runs.end());
    statuses.assign(runs.size(), status);
  }
  ASSERT_FALSE(runs.empty()) << "no data set in " << name;
  std::string err_text;
  for (std::size_t k = 0; k < runs.size(); ++k) {
    const std::string& r = runs[k];
    const int status = statuses[k];
    // The paths are quoted for the shell but r is not, so a run line can hold several arguments.
    // Each run overwrites stderr.txt, which is why its text is gathered in err_text.
    std::string cmd = "cd '" + work.string() + "' && '" + KARVO_BINARY + "' " + r +
                      " < /dev/null > stdout.txt 2> stderr.txt";
    // A hang check: the slowest run, the polyacetylene cell's EF of
    // opt_distorted_starts (1,070 cycles), takes about 220 s of CPU time
    // under the sanitizers and 270 s beside twice as many busy processes as
    // cores (a loaded core gives less per second of CPU time).
    int rc = karvo::test_support::run_bounded(cmd, 900);
    // WEXITSTATUS has a meaning only after a normal exit, so a run ended by a signal fails
    // whatever status was expected.
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == status)
        << "karvo " << r << " exited with " << (WIFEXITED(rc) ? WEXITSTATUS(rc) : -1) << " (wait status " << rc
        << "), expected " << status;
    std::ifstream e(work / "stderr.txt");
    std::stringstream ss;
    ss << e.rdbuf();
    err_text += ss.str();
  }
  // Until an "in" line names another file, the checks read the first run's output: water.kar gives
  // water.out.
  fs::path current = work / (fs::path(runs[0]).stem().string() + ".out");
  std::vector<std::string> lines = read_lines(current);
  // First line that "order" and "before" may look at; each match moves it on, and "in" resets it.
  std::size_t order_pos = 0;
  for (auto& raw : expect) {
    if (raw.empty() || raw[0] == '#' || raw == "run" || raw.rfind("run ", 0) == 0 || raw.rfind("status ", 0) == 0)
      continue;
    auto sp = raw.find(' ');
    std::string key = raw.substr(0, sp);
    std::string arg = sp == std::string::npos ? "" : raw.substr(sp + 1);
    auto any = [&](auto pred) { return std::any_of(lines.begin(), lines.end(), pred); };
    if (key == "in") {
      current = work / arg;
      lines = read_lines(current);
      order_pos = 0;
      EXPECT_TRUE(fs::exists(current)) << arg << " was not written";
    } else if (key == "contains") {
      EXPECT_TRUE(any([&](const std::string& l) { return line_contains(l, arg); }))
          << current.filename() << " lacks: [" << arg << "]";
    } else if (key == "line") {
      EXPECT_TRUE(any([&](const std::string& l) { return same_line(rtrim(arg), rtrim(l), true); }))
          << current.filename() << " lacks the line: [" << arg << "]";
    } else if (key == "absent") {
      EXPECT_FALSE(any([&](const std::string& l) { return l.find(arg) != std::string::npos; }))
          << current.filename() << " has: [" << arg << "]";
    } else if (key == "count") {
      auto s2 = arg.find(' ');
      int n = std::stoi(arg.substr(0, s2));
      std::string text = arg.substr(s2 + 1);
      long c = std::count_if(lines.begin(), lines.end(),
                             [&](const std::string& l) { return line_contains(l, text); });
      EXPECT_EQ(c, n) << current.filename() << ": count of [" << text << "]";
    } else if (key == "order") {
      bool found = false;
      for (std::size_t i = order_pos; i < lines.size(); ++i)
        if (line_contains(lines[i], arg)) {
          // Searching resumes after the match, so two equal order lines need two separate lines in
          // the file; a failed search leaves the position alone.
          order_pos = i + 1;
          found = true;
          break;
        }
      EXPECT_TRUE(found) << current.filename() << ": [" << arg << "] not found in order";
    } else if (key == "number" || key == "before") {
      // TEXT VALUE TOL: the last two words are the value and the tolerance
      auto p2 = arg.find_last_of(' ');
      // For "TOTAL ENERGY -12.5 0.01", p2 is the blank before 0.01 and p1 the one before -12.5,
      // leaving TOTAL ENERGY as the text.
      auto p1 = arg.find_last_of(' ', p2 - 1);
      std::string text = arg.substr(0, p1);
      double want = std::stod(arg.substr(p1 + 1, p2 - p1 - 1));
      double tol = std::stod(arg.substr(p2 + 1));
      double got = NAN;
      if (key == "number") {
        for (auto& l : lines) {
          if (l.find(text) != std::string::npos) {
            got = number_after(l, text);
            // The first line holding the text decides, even when no number follows and got stays
            // NaN.
            break;
          }
        }
      } else {
        // The last table row (a line led by an integer) before the next
        // line holding TEXT, as `order` finds it: the number after the
        // row's leading integer.
        std::size_t i = order_pos;
        while (i < lines.size() && !line_contains(lines[i], text)) ++i;
        EXPECT_LT(i, lines.size()) << current.filename() << ": [" << text << "] not found in order";
        // Walks back from the line above TEXT, not past order_pos, and does nothing when TEXT was
        // not found.
        for (std::size_t k = i; k-- > order_pos && i < lines.size();) {
          std::istringstream row(lines[k]);
          long lead = 0;
          std::string rest;
          // The blank after the integer rules out a line led by a decimal: 12.5 reads as 12 and
          // stops at the point. A row "3 -1.25 0.4" gives -1.25.
          if (row >> lead && row.peek() == ' ' && std::getline(row, rest)) {
            got = number_after(rest, "");
            break;
          }
        }
        // If TEXT was missing, the position moves to the end of the file, so later searches from
        // it fail too.
        order_pos = std::min(i + 1, lines.size());
      }
      EXPECT_FALSE(std::isnan(got)) << current.filename() << ": no number after [" << text << "]";
      EXPECT_NEAR(got, want, tol) << current.filename() << ": [" << text << "]";
    } else if (key == "agree") {
      // TEXT TOL: the lines holding TEXT, two at least, have the same first
      // number after TEXT within TOL
      auto p = arg.find_last_of(' ');
      std::string text = arg.substr(0, p);
      double tol = std::stod(arg.substr(p + 1));
      std::vector<double> got;
      for (auto& l : lines)
        if (l.find(text) != std::string::npos) got.push_back(number_after(l, text));
      EXPECT_GE(got.size(), 2u) << current.filename() << ": fewer than two lines hold [" << text << "]";
      for (double g : got) {
        EXPECT_FALSE(std::isnan(g)) << current.filename() << ": no number after [" << text << "]";
        // Each value is held against the first, so two others may differ by up to twice TOL.
        EXPECT_NEAR(g, got.front(), tol) << current.filename() << ": [" << text << "]";
      }
    } else if (key == "stderr") {
      EXPECT_NE(err_text.find(arg), std::string::npos) << "stderr lacks: [" << arg << "]";
    } else if (key == "exists") {
      EXPECT_TRUE(fs::exists(work / arg)) << arg;
    } else if (key == "missing") {
      EXPECT_FALSE(fs::exists(work / arg)) << arg;
    } else if (key == "same") {
      // FILE1 FILE2: the same lines, apart from dates and CPU times
      auto sp2 = arg.find(' ');
      std::string a = arg.substr(0, sp2), b = sp2 == std::string::npos ? "" : arg.substr(sp2 + 1);
      auto steady = [&](const std::string& f) {
        static const std::regex date("[A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9][0-9] [0-9:]{8} [0-9]{4}");
        std::vector<std::string> v = read_lines(work / f);
        for (auto& l : v) {
          // A line with " TIME" is masked whole, so nothing else on it is compared.
          if (l.find(" TIME") != std::string::npos) l = "<time>";
          l = std::regex_replace(l, date, "<date>");
        }
        return v;
      };
      // read_lines gives an empty list for a missing file, so two missing files would otherwise
      // compare as equal.
      EXPECT_TRUE(fs::exists(work / a) && fs::exists(work / b)) << a << " or " << b << " was not written";
      const std::string diff = karvo::test_support::text_diff(steady(a), steady(b), true);
      EXPECT_TRUE(diff.empty()) << a << " and " << b << " differ:\n" << diff;
    } else {
      // A misspelt key fails the case rather than being skipped.
      ADD_FAILURE() << "unknown expectation: " << raw;
    }
  }
  if (!HasFailure()) fs::remove_all(work);
}

// job_dirs is evaluated when the cases are registered, so setting KARVO_JOB from within a test has
// no effect.
INSTANTIATE_TEST_SUITE_P(All, Job, ::testing::ValuesIn(job_dirs()), karvo::test_support::ParamName());

}  // namespace
