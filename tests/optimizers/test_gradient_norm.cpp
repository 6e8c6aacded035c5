// NLLSQ and SIGMA, the gradient-norm minimisers: the transition states of
// eigenvector following, the stop and the resume, restart files that do not
// fit, and whole jobs whose end says what happened.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "opt_fixture.h"
#include "program_run.h"
#include "test_name.h"

namespace karvo::opt_test {
namespace {

const char* hcn = "C\nN  1.17 1\nH  1.20 1  70.0 1  0.0 0  1 2\n";
const char* ammonia_planar = "N\nH  1.00 1\nH  1.00 1  117.0 1  0.0 0  1 2\nH  1.00 1  117.0 1  160.0 1  1 2 3\n";

class GradientNormTest : public OptTest {
 public:
  // The same stationary point within the tolerances of the minima.
  void expect_same_point(const Result& r, const Result& ref) {
    EXPECT_NEAR(r.heat, ref.heat, 0.002);
    for (int i = 1; i <= numat; ++i)
      for (int j = 1; j < i; ++j) EXPECT_NEAR(distance(r, i, j), distance(ref, i, j), 0.001) << i << " " << j;
    for (int k = 2; k <= numat; ++k)
      for (int l = 2; l < k; ++l) EXPECT_NEAR(angle(r, k, 1, l), angle(ref, k, 1, l), 0.1);
  }
};

TEST_F(GradientNormTest, BothReachTheTransitionStatesOfEigenvectorFollowing) {
  for (const char* geometry : {hcn, ammonia_planar}) {
    SCOPED_TRACE(geometry);
    const Result ts = optimise("AM1 TS GNORM=0.01", geometry);
    ASSERT_EQ(ts.code, 15);
    const std::size_t from = output().size();
    // PRECISE: at GNORM=0.01 the noise the default SCF criterion leaves in
    // the gradient stops NLLSQ short (0.12) with some BLAS kernels.
    const Result r = optimise("AM1 NLLSQ GNORM=0.01 PRECISE", geometry);
    ASSERT_FALSE(r.failed);
    EXPECT_EQ(r.code, 10);
    EXPECT_NE(said_since(from).find(" TEST ON SSQ SATISFIED, NUMBER OF FUNCTION CALLS = "), std::string::npos);
    expect_same_point(r, ts);
    const Result sigma = optimise("AM1 SIGMA GNORM=0.01 PRECISE", geometry);
    ASSERT_FALSE(sigma.failed);
    EXPECT_EQ(sigma.code, 11);
    expect_same_point(sigma, ts);
  }
}

// Every atom's x, y, z a variable: the gradient does not change along a
// rigid-body motion, so neither minimiser may search along one (the atoms
// drifted away or flew apart).  Each ends where eigenvector following does
// (methanol starts near the eclipsed transition state of its methyl turn),
// near its start, and reports an optimised geometry only when its own
// gradient test passed.
TEST_F(GradientNormTest, CartesianStartsStayTogether) {
  struct Case {
    const char* name;
    const char* reference;
    std::string geometry;
  } cases[] = {
      {"water", "", "O 0.0 1 0.0 1 0.0 1\nH 0.99 1 0.05 1 0.0 1\nH -0.30 1 0.92 1 0.08 1\n"},
      {"methanol", " TS",
       "C 0.0 1 0.0 1 0.0 1\nO 1.42 1 0.02 1 0.01 1\nH 1.75 1 0.90 1 0.05 1\nH -0.38 1 1.03 1 0.02 1\n"
       "H -0.37 1 -0.52 1 0.89 1\nH -0.36 1 -0.50 1 -0.90 1\n"},
      {"ethane", "",
       "C 0.0 1 0.0 1 0.0 1\nC 1.54 1 0.02 1 0.01 1\nH -0.38 1 1.03 1 0.02 1\nH -0.37 1 -0.52 1 0.89 1\n"
       "H -0.36 1 -0.50 1 -0.90 1\nH 1.91 1 -1.00 1 0.02 1\nH 1.90 1 0.54 1 0.90 1\nH 1.92 1 0.52 1 -0.88 1\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result ef = optimise(std::string("AM1 PRECISE GNORM=0.05") + c.reference, c.geometry);
    ASSERT_FALSE(ef.failed);
    for (const char* method : {"SIGMA", "NLLSQ"}) {
      SCOPED_TRACE(method);
      const std::size_t from = output().size();
      const Result r = optimise(std::string("AM1 PRECISE GNORM=0.05 ") + method, c.geometry);
      ASSERT_FALSE(r.failed);
      EXPECT_NEAR(r.heat, ef.heat, 0.01);
      for (int a = 1; a <= numat; ++a)
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(r.xyz[3 * (a - 1) + k], ef.xyz[3 * (a - 1) + k], 0.1);
      double largest = 0.0;
      for (int i = 1; i <= nvar; ++i) largest = std::max(largest, std::fabs(grad(i)));
      const int converged = std::string(method) == "SIGMA" ? 11 : 10;
      if (r.code == converged) {
        EXPECT_LT(largest, 0.05);
      } else {
        EXPECT_EQ(r.code, 9);
        EXPECT_NE(said_since(from).find(" IS ABOVE THE CUTOFF  0.05000"), std::string::npos);
        EXPECT_NE(said_since(from).find("TO GO ON, RUN AGAIN FROM THIS GEOMETRY"), std::string::npos);
      }
    }
  }
}

TEST_F(GradientNormTest, SigmaStoppedInsideItsMatrixResumesAtTheNextRow) {
  const Result ref = optimise("AM1 SIGMA GNORM=0.01", hcn);
  // CYCLES=0: rows 1 and 2, then the record
  const std::size_t from = output().size();
  const Result stopped = optimise("AM1 SIGMA GNORM=0.01 CYCLES=0", hcn);
  EXPECT_EQ(stopped.code, -1);
  // named as the limit of cycles it is, not as the time running out
  EXPECT_NE(said_since(from).find("     EXCESS NUMBER OF OPTIMIZATION CYCLES"), std::string::npos);
  EXPECT_NE(said_since(from).find(" - THE CALCULATION IS BEING DUMPED TO DISK"), std::string::npos);
  EXPECT_EQ(said_since(from).find("TIME UP"), std::string::npos);
  const std::size_t again = output().size();
  const Result resumed = optimise("AM1 SIGMA GNORM=0.01 RESTART", hcn);
  ASSERT_FALSE(resumed.failed);
  EXPECT_NE(said_since(again).find(" RESTARTING AT POINT  3"), std::string::npos);
  EXPECT_EQ(resumed.code, 11);
  EXPECT_NEAR(resumed.heat, ref.heat, 0.001);
  for (std::size_t i = 0; i < ref.x.size(); ++i) EXPECT_NEAR(resumed.x[i], ref.x[i], 0.0005);
  EXPECT_EQ(optimise("AM1 SIGMA RESTART 1SCF", hcn).code, 13);
}

TEST_F(GradientNormTest, SigmaFaultyRestartFilesEndTheJob) {
  optimise("AM1 SIGMA CYCLES=0", ammonia_planar);
  const std::string other = test_support::slurp(path("job.res"));
  optimise("AM1 SIGMA CYCLES=0", hcn);
  const std::vector<std::string> recs = records(test_support::slurp(path("job.res")));
  ASSERT_EQ(recs.size(), 6u);
  struct Case {
    std::string name, bytes, message;
  } cases[] = {
      {"another molecule", other, "Restart file read in does not match current data set"},
      {"cut after record 1", recs[0], "NO RESTART FILE EXISTS!"},
      {"cut after record 3", recs[0] + recs[1] + recs[2], "PROBLEMS READING RESTART FILE"},
      {"cut inside record 6", recs[0] + recs[1] + recs[2] + recs[3] + recs[4] + recs[5].substr(0, 20),
       "PROBLEMS READING RESTART FILE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("job.res", c.bytes);
    const std::size_t from = output().size();
    const Result r = optimise("AM1 SIGMA RESTART", hcn);
    EXPECT_TRUE(r.failed);
    EXPECT_NE(said_since(from).find(c.message), std::string::npos) << said_since(from);
    karerr = false;
  }
}

TEST_F(GradientNormTest, NllsqSettings) {
  struct Case {
    const char* keys;
    bool reset;
  } cases[] = {{"AM1 NLLSQ GNORM=0.005", true}, {"AM1 NLLSQ GNORM=0.005 LET", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const std::size_t from = output().size();
    const Result r = optimise(c.keys, hcn);
    ASSERT_FALSE(r.failed);
    EXPECT_EQ(said_since(from).find("  GNORM HAS BEEN SET TOO LOW, RESET TO 0.01") != std::string::npos, c.reset);
    for (double g : std::vector<double>(grad.data(), grad.data() + nvar)) EXPECT_LT(std::fabs(g), c.reset ? 0.01 : 0.005);
  }
  // CYCLES=3: 3 cycles
  const std::size_t from = output().size();
  EXPECT_EQ(optimise("AM1 NLLSQ CYCLES=3", hcn).code, -1);
  const std::string text = said_since(from);
  EXPECT_NE(text.find(" CYCLE:     3 "), std::string::npos);
  EXPECT_EQ(text.find(" CYCLE:     4 "), std::string::npos);
  EXPECT_NE(text.find("     EXCESS NUMBER OF OPTIMIZATION CYCLES"), std::string::npos);
  EXPECT_NE(text.find(" - THE CALCULATION IS BEING DUMPED TO DISK"), std::string::npos);
  EXPECT_EQ(text.find("TIME UP"), std::string::npos);
}

TEST_F(GradientNormTest, NllsqStoppedByCyclesResumes) {
  const Result ref = optimise("AM1 NLLSQ GNORM=0.01", hcn);
  const Result stopped = optimise("AM1 NLLSQ GNORM=0.01 CYCLES=3", hcn);
  EXPECT_EQ(stopped.code, -1);
  ASSERT_TRUE(std::filesystem::exists(path("job.res")));
  const Result resumed = optimise("AM1 NLLSQ GNORM=0.01 RESTART", hcn);
  ASSERT_FALSE(resumed.failed);
  EXPECT_EQ(resumed.code, 10);
  EXPECT_NEAR(resumed.heat, ref.heat, 0.001);
  for (std::size_t i = 0; i < ref.x.size(); ++i) EXPECT_NEAR(resumed.x[i], ref.x[i], 0.0005);
  // with 1SCF the restored point ends the job at once
  const Result once = optimise("AM1 NLLSQ RESTART 1SCF", hcn);
  EXPECT_EQ(once.code, 13);
}

TEST_F(GradientNormTest, NllsqFaultyRestartFiles) {
  optimise("AM1 NLLSQ CYCLES=1", ammonia_planar);
  const std::string ammonia = test_support::slurp(path("job.res"));
  optimise("AM1 NLLSQ CYCLES=1", hcn);
  const std::vector<std::string> recs = records(test_support::slurp(path("job.res")));
  ASSERT_EQ(recs.size(), 3u);
  const std::string mismatch = " Restart file read in does not match current data set";
  struct Case {
    std::string name, bytes, message;
  } cases[] = {
      {"another molecule", ammonia, mismatch},
      {"cut after record 1", recs[0], "Restart file is currupt"},
      {"cut after record 2", recs[0] + recs[1], "Restart file is currupt"},
      {"record 3 of another size", recs[0] + recs[1] + std::string("\x08\0\0\0\0\0\0\0\0\0\0\0\x08\0\0\0", 16),
       mismatch},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    write_file("job.res", c.bytes);
    const std::size_t from = output().size();
    const Result r = optimise("AM1 NLLSQ RESTART", hcn);
    EXPECT_TRUE(r.failed);
    EXPECT_NE(said_since(from).find(c.message), std::string::npos) << said_since(from);
    karerr = false;
  }
}

// Whole jobs from PM6 minima with every bond 5, 10 or 30 % long (the
// Cartesian coordinates scaled about the first atom), each under a CPU
// bound: the end says which test ended the search, "OPTIMIZED" only with
// the printed gradient norm below GNORM, the heat and gradient norm printed
// are those a converged 1SCF of the archived geometry gives (where its SCF
// has one solution), and the exit status is 1 for a search that did not
// converge.  (Before: "OPTIMIZED" at 1.1-2.2 times GNORM, a stalled SIGMA
// ran 100,001 cycles and then said "TIME UP" with its two days left, a
// cycle limit said "TIME UP", and every end exited 0.)  The other
// optimisers and FORCE end the same way: stopped by CYCLES= or T=, or at
// a gradient test not passed, they exit 1 and name RESTART where they
// wrote a restart file (before: EF, BFGS, L-BFGS, TS and FORCE exited 0,
// EF named no RESTART, a BFGS cycle limit said "TIME UP"); a final SCF
// stopped at its iteration limit is reported failed, not "SCF FIELD WAS
// ACHIEVED" (before: exit 0).  T=0.001 is spent before the first cycle
// ends on any machine; FORCE keeps ten seconds in hand, so T=1 stops it
// after its first row.
struct JobEnd {
  const char* name;
  const char* keys;
  const char* geometry;
  double cutoff;                  // the GNORM of the job
  int status;                     // 0 converged, 1 not
  std::vector<std::string> said;  // in this order
  bool single_point = true;       // a 1SCF of the archived geometry is compared
  int cpu_seconds = 120;          // the CPU bound of the run
};

const char* formamide_105 =
    "C 0.00000 1 0.00000 1 0.0 1\nO 1.27880 1 0.00000 1 0.0 1\nN -0.72944 1 1.27060 1 0.0 1\n"
    "H -0.65646 1 -0.95015 1 0.0 1\nH -0.20034 1 2.18768 1 0.0 1\nH -1.77923 1 1.33844 1 0.0 1\n";
const char* methanol_110 =
    "C 0.00000 1 0.00000 1 0.00000 1\nO 1.57718 1 0.00000 1 0.00000 1\nH 1.94260 1 1.01090 1 0.00000 1\n"
    "H -0.28446 1 -1.17392 1 0.00000 1\nH -0.41998 1 0.53361 1 -0.99396 1\nH -0.41998 1 0.53361 1 0.99396 1\n";
const char* formamide_130 =
    "C 0.00000 1 0.00000 1 0.0 1\nO 1.58327 1 0.00000 1 0.0 1\nN -0.90311 1 1.57313 1 0.0 1\n"
    "H -0.81276 1 -1.17637 1 0.0 1\nH -0.24804 1 2.70855 1 0.0 1\nH -2.20285 1 1.65711 1 0.0 1\n";

const std::string sigma_done = "    GEOMETRY OPTIMIZED USING POWSQ. GRADIENT NORM MINIMIZED";
const std::string nllsq_done = "    GEOMETRY OPTIMIZED USING NLLSQ. GRADIENT NORM MINIMIZED";
const std::string not_done = "    A FAILURE HAS OCCURRED, TREAT RESULTS WITH CAUTION!!";
const std::string cycles = "     EXCESS NUMBER OF OPTIMIZATION CYCLES";
const std::string dumped = " - THE CALCULATION IS BEING DUMPED TO DISK";
const std::string not_passed = "    GRADIENT TEST NOT PASSED, BUT FURTHER WORK NOT JUSTIFIED";
const std::string no_time = "     NOT ENOUGH TIME FOR ANOTHER CYCLE";
const std::string scf_failed = "     ++++----**** FAILED TO ACHIEVE SCF. ****----++++";
// Water near its PM6 minimum (FORCE needs a small gradient).
const char* water = "O\nH  0.9496 1\nH  0.9496 1  107.7 1  0.0 0  1 2\n";
// Cyanoacetylene with its bonds about 30 % long: a slow SCF, near its
// criterion but not at it after the 12 cycles of ITRY=12 (on every kernel
// from ITRY=11 to 14).
const char* cyanoacetylene_130 =
    "H 0.0 0 0.0 0 0.000 1\nC 0.0 0 0.0 0 1.400 1\nC 0.0 0 0.0 0 2.970 1\nC 0.0 0 0.0 0 4.760 1\n"
    "N 0.0 0 0.0 0 6.270 1\n";

const JobEnd job_ends[] = {
    {"SigmaConverges", "PM6 SIGMA PRECISE GNORM=0.05", formamide_105, 0.05, 0, {sigma_done}},
    {"SigmaConvergesAtTheDefault", "PM6 SIGMA", methanol_110, 0.4, 0, {sigma_done}},
    {"NllsqConverges", "PM6 NLLSQ PRECISE GNORM=0.05", methanol_110, 0.05, 0,
     {" TEST ON SSQ SATISFIED", nllsq_done}},
    {"NllsqConvergesAtTheDefault", "PM6 NLLSQ", formamide_105, 0.4, 0, {" TEST ON SSQ SATISFIED", nllsq_done}},
    // Formamide stretched by 30 % stalls at a gradient norm of 56.6 under
    // every BLAS kernel (stretched acetonitrile, cheaper, breaks out of its
    // stall under some); far from any minimum, no 1SCF is compared.  Its
    // cycles are dear under the sanitizers (about 160 s of CPU time).
    {"SigmaStalls", "PM6 SIGMA", formamide_130, 0.4, 1,
     {"     SIGMA HAS MADE NO PROGRESS IN", " IS ABOVE THE CUTOFF  0.40000", not_done}, false, 600},
    // Below the gradient's own noise (0.002-0.004 here) no line search finds
    // a way down, on every kernel, within a second.
    {"NllsqFindsNoWayDown", "PM6 NLLSQ PRECISE LET GNORM=0.0001", formamide_105, 0.0001, 1,
     {"     ATTEMPT TO GO DOWNHILL IS UNSUCCESSFUL AFTER", " IS ABOVE THE CUTOFF  0.00010", not_done}},
    {"SigmaCycleLimit", "PM6 SIGMA CYCLES=1", formamide_105, 0.4, 1, {cycles, dumped}},
    {"NllsqCycleLimit", "PM6 NLLSQ CYCLES=2", formamide_105, 0.4, 1, {" CYCLE:     2 ", cycles, dumped}},
    {"EfCycleLimit", "PM6 EF CYCLES=2", formamide_105, 0.4, 1, {cycles, dumped}},
    {"TsCycleLimit", "PM6 TS CYCLES=2", hcn, 0.4, 1, {cycles, dumped}},
    {"BfgsCycleLimit", "PM6 BFGS CYCLES=2", formamide_105, 0.4, 1, {cycles, dumped}},
    {"LbfgsCycleLimit", "PM6 LBFGS CYCLES=2", formamide_105, 0.4, 1,
     {"NUMBER OF CYCLES EXCEEDED.  NOW GOING TO FINAL", dumped}},
    {"EfTimeUp", "PM6 EF T=0.001", formamide_105, 0.4, 1, {no_time, dumped}},
    {"BfgsTimeUp", "PM6 BFGS T=0.001", formamide_105, 0.4, 1,
     {"THERE IS NOT ENOUGH TIME FOR ANOTHER CYCLE", " - - - - - - - TIME UP - - - - - - -", dumped}},
    {"ForceTimeUp", "PM6 FORCE T=1", water, 0.4, 1,
     {" - - - - - - - TIME UP - - - - - - -", " RESTART USING KEY-WORD \"RESTART\""}},
    // At the gradient's noise at the default SCF criterion (0.02-0.05) the
    // heat stops changing on every kernel; no 1SCF is compared.
    {"EfNotPassed", "PM6 EF LET GNORM=0.001", formamide_105, 0.001, 1,
     {" IS ABOVE THE CUTOFF  0.00100", not_passed}, false},
    {"BfgsNotPassed", "PM6 BFGS LET GNORM=0.001", formamide_105, 0.001, 1,
     {" IS ABOVE THE CUTOFF  0.00100", not_passed}, false},
    {"ScfAtItsLimit", "PM6 1SCF SCFCRT=1.D-10 ITRY=12", cyanoacetylene_130, 0.4, 1,
     {"UNABLE TO ACHIEVE SELF-CONSISTENCE, JOB CONTINUING", not_done, scf_failed}},
};

void PrintTo(const JobEnd& c, std::ostream* os) { *os << c.name; }

class GradientNormJob : public testing::TestWithParam<JobEnd> {};

// The first number after `label` on the last line holding it; NaN when none.
double last_number(const test_support::OutputText& o, const std::string& label) {
  double v = NAN;
  for (const std::string& l : o.lines) {
    const std::size_t at = l.find(label);
    if (at != std::string::npos) std::istringstream(l.substr(at + label.size())) >> v;
  }
  return v;
}

test_support::OutputText output_of(const std::filesystem::path& file) {
  test_support::OutputText o;
  o.text = test_support::slurp(file);
  o.lines = test_support::lines_of(o.text);
  return o;
}

TEST_P(GradientNormJob, TheEndSaysWhatHappened) {
  const JobEnd& c = GetParam();
  const auto dir = test_support::scratch_folder("karvo_opt_", test_support::test_name(), "job");
  const int rc =
      test_support::run_program(dir, "job", std::string(c.keys) + "\nend\n\n" + c.geometry, c.cpu_seconds);
  test_support::expect_clean_end(rc, test_support::slurp(dir / "job.err"), c.status);
  const test_support::OutputText out = output_of(dir / "job.out");
  // (shown on failure: the end of the output, not its cycle lines)
  const std::string end = out.text.substr(out.text.size() - std::min<std::size_t>(out.text.size(), 4000));
  test_support::expect_in_order(out.lines, c.said, end);
  const bool timed = std::string(c.keys).find(" T=") != std::string::npos;
  if (!timed) {
    EXPECT_FALSE(out.has("TIME UP"));
  }
  const bool optimized = out.has("GEOMETRY OPTIMIZED USING") || out.has("GEOMETRY OPTIMISED USING");
  EXPECT_EQ(optimized, c.status == 0);
  if (out.has("FAILED TO ACHIEVE SCF")) {
    EXPECT_FALSE(out.has("SCF FIELD WAS ACHIEVED"));
  }
  // a stop that wrote its restart file says so
  if (std::find(c.said.begin(), c.said.end(), dumped) != c.said.end() || timed) {
    EXPECT_TRUE(std::filesystem::exists(dir / "job.res"));
  }
  if (out.has(" FINAL HEAT OF FORMATION =")) {
    const double heat = last_number(out, " FINAL HEAT OF FORMATION =");
    const double norm = last_number(out, " GRADIENT NORM           =");
    if (optimized)
      EXPECT_LT(norm, c.cutoff);
    else
      EXPECT_GE(norm, c.cutoff);
    if (c.single_point) {
      // a converged single point of the archived geometry
      const std::vector<std::string> arc = test_support::lines_of(test_support::slurp(dir / "job.arc"));
      std::size_t i = 0;
      while (i < arc.size() && arc[i].find("FINAL GEOMETRY OBTAINED") == std::string::npos) ++i;
      ASSERT_LT(i + 4, arc.size());
      std::string geometry;
      for (i += 4; i < arc.size() && arc[i].find_first_not_of(' ') != std::string::npos; ++i)
        geometry += arc[i] + "\n";
      const bool precise = std::string(c.keys).find("PRECISE") != std::string::npos;
      const std::string keys = std::string("PM6 1SCF GRAD SCFCRT=1.D-10") + (precise ? " PRECISE" : "");
      const int rc1 = test_support::run_program(dir, "scf", keys + "\narchived geometry\n\n" + geometry, 120);
      test_support::expect_clean_end(rc1, test_support::slurp(dir / "scf.err"));
      const test_support::OutputText one = output_of(dir / "scf.out");
      EXPECT_NEAR(last_number(one, " FINAL HEAT OF FORMATION ="), heat, 0.001);
      EXPECT_NEAR(last_number(one, " GRADIENT NORM           ="), norm, 0.01 + 0.002 * norm);
    }
  }
  std::filesystem::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Starts, GradientNormJob, testing::ValuesIn(job_ends),
                         [](const testing::TestParamInfo<JobEnd>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace karvo::opt_test
